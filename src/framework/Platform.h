#pragma once

#include "Types.h"

#include <QSize>
#include <QString>

#include <optional>

namespace orv {

class Form;

// What the window model needs of the platform it runs on.
class Platform {
public:
    virtual ~Platform() = default;

    // Builds the view of a window that has just been loaded (still invisible) / removes it.
    virtual void createView(Form& form) = 0;
    virtual void destroyView(Form& form) = 0;
    // Makes the window visible and active; `place` asks for its first placement.
    virtual void showWindow(Form& form, bool place) = 0;
    virtual void raiseWindow(Form& form) = 0;
    virtual void hideWindow(Form& form) = 0;

    // Modal boxes: the caller waits inside; paint requests are still delivered.
    virtual MsgResult messageBox(const QString& prompt, MsgButtons buttons, const QString& title) = 0;
    // The typed text, or nothing when cancelled.
    virtual std::optional<QString> inputBox(const QString& prompt, const QString& title) = 0;

    // Seconds since midnight.
    virtual double timeOfDay() = 0;
    virtual void quit() = 0;
    virtual QRgb systemColor(int index) = 0;
    // Outer size minus client size of a window, in pixels (frame, title bar, menu bar).
    virtual QSize frameExtra(const Form& form) = 0;
};

} // namespace orv
