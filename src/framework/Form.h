#pragma once

#include "Control.h"
#include "Types.h"

#include <QImage>

#include <memory>
#include <vector>

namespace orv {

class Program;
class Canvas;

// What the view of a loaded window is told when the model changes.
class ViewObserver {
public:
    virtual ~ViewObserver() = default;
    virtual void controlChanged(Control& c, Prop p) = 0;
    virtual void windowChanged(Prop p) = 0;
};

// Base of every window class: its default instance's own data live in the subclass,
// its controls only while the window is loaded.
class Form {
public:
    Form(Program& program, WindowClass cls);
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;
    virtual ~Form();

    WindowClass windowClass() const { return cls_; }
    Program& program() const { return program_; }
    bool loaded() const { return loaded_; }
    bool visible() const { return visible_; }

    // Referring to the window loads it, as referring to any of its controls does.
    Window& window();
    // The loaded window's controls in layout order (empty while not loaded).
    const std::vector<Control*>& controls() const { return controls_; }
    // Focusable controls in focus order.
    std::vector<Control*> tabOrder() const;
    Control* activeControl() const { return active_; }
    bool hasMenu() const;

    // The window's own drawing, in client-area pixels; null unless the window draws.
    const QImage& surface() const { return surface_; }
    Canvas canvas();

    // Events the framework raises on the window.
    virtual void Form_Initialize() {}
    virtual void Form_Load() {}
    virtual void Form_Paint() {}
    virtual void Form_MouseDown(std::int16_t Button, std::int16_t Shift, float X, float Y);
    // Whether the window draws on itself (and so has a Paint handler and a surface).
    virtual bool drawsOnItself() const { return false; }

    // Binds a handler of the window class for a layout table.
    template <class F>
    Handler on(void (F::*m)()) {
        F* self = static_cast<F*>(this);
        return [self, m](std::int16_t) { (self->*m)(); };
    }
    template <class F>
    Handler on(void (F::*m)(std::int16_t)) {
        F* self = static_cast<F*>(this);
        return [self, m](std::int16_t index) { (self->*m)(index); };
    }
    template <class F>
    KeyHandler onKey(void (F::*m)(std::int16_t&)) {
        F* self = static_cast<F*>(this);
        return [self, m](std::int16_t& code) { (self->*m)(code); };
    }

    ViewObserver* view() const { return view_; }
    void setView(ViewObserver* v) { view_ = v; }

    // The window operations, as handlers use them.
    void show(WindowClass target);
    void hide(); // a window only ever hides itself
    void unload(WindowClass target);
    [[noreturn]] void endProgram();
    // Switches and the side step of the navigation table.
    void switchHideFirst(WindowClass target);
    void switchShowFirst(WindowClass target);
    void sideStep(WindowClass target) { show(target); }
    MsgResult msgBox(const QString& prompt, MsgButtons buttons = MsgButtons::Ok, const QString& title = {});
    QString inputBox(const QString& prompt, const QString& title);
    float rnd();
    void randomize();

protected:
    void ensureLoaded();

private:
    friend class Program;
    friend class Control;
    friend class Window;
    friend class Canvas;
    virtual void buildControls() = 0;
    virtual void destroyControls() = 0;
    void registerControl(Control* c) { controls_.push_back(c); }
    void registerWindow(Window* w) { window_ = w; }
    void notify(Control& c, Prop p);
    void notifyWindow(Prop p);
    void resizeSurface();

    Program& program_;
    WindowClass cls_;
    bool loaded_ = false;
    bool visible_ = false;
    bool placed_ = false; // placed since its last loading
    Window* window_ = nullptr;
    std::vector<Control*> controls_;
    Control* active_ = nullptr;
    QImage surface_;
    ViewObserver* view_ = nullptr;
};

// A window class with its layout: ControlsT holds every control as a typed member,
// built at each loading and destroyed at unloading.
template <class Derived, class ControlsT>
class FormOf : public Form {
public:
    // The loaded window's controls (loading it when needed).
    ControlsT& c() {
        ensureLoaded();
        return *controls_;
    }

protected:
    using Form::Form;

private:
    void buildControls() override { controls_ = std::make_unique<ControlsT>(static_cast<Derived&>(*this)); }
    void destroyControls() override { controls_.reset(); }
    std::unique_ptr<ControlsT> controls_;
};

} // namespace orv
