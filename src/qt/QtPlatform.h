#pragma once

#include "Platform.h"

#include <QHash>

class QAction;
class QWidget;

namespace orv {

class Control;
class Form;
class MenuItem;
class Program;
class WindowView;

// The platform on Qt 6 Widgets: one top-level widget per loaded window, one widget per control.
class QtPlatform : public Platform {
public:
    QtPlatform();
    ~QtPlatform() override;

    // Fonts, style, translations and the program's icon: call once after the QApplication exists.
    static void setUpApplication(const QString& programIcon = {});

    void createView(Form& form) override;
    void destroyView(Form& form) override;
    void showWindow(Form& form, bool place) override;
    void raiseWindow(Form& form) override;
    void hideWindow(Form& form) override;
    MsgResult messageBox(const QString& prompt, MsgButtons buttons, const QString& title) override;
    std::optional<QString> inputBox(const QString& prompt, const QString& title) override;
    double timeOfDay() override;
    void quit() override;
    QRgb systemColor(int index) override;
    QSize frameExtra(const Form& form) override;

    // The widgets that show a loaded window and its controls (for tests and tools).
    QWidget* windowWidget(const Form& form) const;
    QWidget* clientWidget(const Form& form) const;
    QWidget* widget(const Control& c) const;
    QAction* action(const MenuItem& item) const;

    bool quitRequested() const { return quitRequested_; }

private:
    QHash<const Form*, WindowView*> views_;
    bool quitRequested_ = false;
};

} // namespace orv
