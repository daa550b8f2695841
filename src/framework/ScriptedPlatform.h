#pragma once

#include "Platform.h"

#include <QString>
#include <QStringList>

#include <deque>
#include <functional>
#include <optional>

namespace orv {

class Program;
class Timer;

// A platform without a display, for tests: it records what the program asks of it
// ("show Form5", "hide Form1", "msgbox Пазлы по физике: ..."), answers the modal boxes
// from queues, and fires timer ticks when the test says so.
class ScriptedPlatform : public Platform {
public:
    struct Box {
        QString prompt;
        QString title;
        MsgButtons buttons = MsgButtons::Ok;
        bool input = false;
    };

    void createView(Form& form) override;
    void destroyView(Form& form) override;
    void showWindow(Form& form, bool place) override;
    void raiseWindow(Form& form) override;
    void hideWindow(Form& form) override;
    MsgResult messageBox(const QString& prompt, MsgButtons buttons, const QString& title) override;
    std::optional<QString> inputBox(const QString& prompt, const QString& title) override;
    double timeOfDay() override { return timeOfDay_; }
    void quit() override;
    QRgb systemColor(int index) override;
    QSize frameExtra(const Form& form) override;

    // Delivers one tick to every enabled timer of every loaded window.
    void tick(Program& program);

    QStringList log;               // window operations, boxes and quit, in order
    std::vector<Box> boxes;        // every modal box shown
    std::deque<MsgResult> msgAnswers;                // empty: Ok or Yes
    std::deque<std::optional<QString>> inputAnswers; // empty: cancelled
    std::function<void()> whileModal; // runs while a box is open (say, a paint request)
    double timeOfDay_ = 43200.0;
    bool quitCalled = false;
};

} // namespace orv
