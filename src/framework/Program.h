#pragma once

#include "Control.h"
#include "Form.h"
#include "Platform.h"
#include "Random.h"
#include "Types.h"

#include <array>
#include <functional>
#include <memory>

namespace orv {

// The running program: the window table, the default instances, the one random generator,
// and the entry points through which the platform delivers the user's actions.
class Program {
public:
    using Factory = std::function<std::unique_ptr<Form>(Program&)>;
    using WindowTable = std::array<Factory, kWindowCount>;

    Program(Platform& platform, WindowTable table);
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;
    ~Program();

    Platform& platform() const { return platform_; }
    static QString title() { return QStringLiteral("Орвента"); }
    QRgb resolve(Color c) const;

    // The default instance, created (and initialised) on first reference.
    Form& instance(WindowClass w);
    template <class T>
    T& instance() {
        return static_cast<T&>(instance(T::kClass));
    }
    // The instance if it exists, without creating it.
    Form* existing(WindowClass w) const { return instances_[int(w)].get(); }
    template <class T>
    T* existing() const {
        return static_cast<T*>(existing(T::kClass));
    }

    // The four window operations.
    void show(WindowClass w);
    void hide(WindowClass w);
    void unload(WindowClass w);
    [[noreturn]] void endProgram();

    MsgResult msgBox(const QString& prompt, MsgButtons buttons, const QString& title);
    QString inputBox(const QString& prompt, const QString& title);

    Random& random() { return random_; }

    // Entry points: each runs one user action or platform event to its end.
    void start();
    void userClick(Control& c);
    // A typed character: the code as the handler leaves it (0: nothing to insert).
    std::int16_t userKeyPress(TextBox& box, std::int16_t code);
    void userTextEdited(TextBox& box, const QString& text);
    void userFocus(Control& c);
    void userClose(Form& form);
    void userMouseDown(Form& form, std::int16_t button, std::int16_t shift, float x, float y);
    void userPaint(Form& form);
    void userTimer(Timer& timer);

    // Scripted typing, key by key as a user at the end of the text would: "\b" is Backspace,
    // "\r" Enter; each character passes KeyPress first.
    void userType(TextBox& box, const QString& keys);
    // A paste through the context menu: inserted at the end, unfiltered.
    void userPaste(TextBox& box, const QString& text);

    bool ended() const { return ended_; }
    bool modalOpen() const { return modalDepth_ > 0; }
    bool anyLoaded() const;
    bool anyVisible() const;

private:
    friend class Form;
    friend class Control;
    template <class F>
    void entry(bool isInput, F&& f);
    void load(Form& f);
    // The first control in focus order that can take the focus.
    void chooseFocus(Form& f);
    void finish();
    void raiseClick(Control& c);
    bool canTakeInput(const Control& c) const;

    Platform& platform_;
    WindowTable table_;
    std::array<std::unique_ptr<Form>, kWindowCount> instances_;
    Random random_;
    int depth_ = 0;
    int modalDepth_ = 0;
    bool ended_ = false;
};

} // namespace orv
