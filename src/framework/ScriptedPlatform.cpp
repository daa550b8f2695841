/*
 * Turns window requests into log lines and answers modal boxes at once from queues filled
 * beforehand, so a run needs neither a display nor a player. Both box methods record the box, run
 * whileModal, then take the front answer, or a default once the queue is empty. Timers fire only
 * through tick, which collects them from the loaded windows and hands them to the Program.
 */
#include "ScriptedPlatform.h"

#include "Form.h"
#include "Program.h"

namespace orv {

namespace {
QString op(const char* what, const Form& f) { return QString::fromLatin1(what) + ' ' + windowClassName(f.windowClass()); }
} // namespace

void ScriptedPlatform::createView(Form& form) { log << op("load", form); }
void ScriptedPlatform::destroyView(Form& form) { log << op("unload", form); }
void ScriptedPlatform::showWindow(Form& form, bool) { log << op("show", form); }
void ScriptedPlatform::raiseWindow(Form& form) { log << op("raise", form); }
void ScriptedPlatform::hideWindow(Form& form) { log << op("hide", form); }

MsgResult ScriptedPlatform::messageBox(const QString& prompt, MsgButtons buttons, const QString& title) {
    boxes.push_back({prompt, title, buttons, false});
    log << QStringLiteral("msgbox ") + title + QStringLiteral(": ") + prompt;
    if (whileModal)
        whileModal();
    MsgResult r = buttons == MsgButtons::Ok ? MsgResult::Ok : MsgResult::Yes;
    // Looked at after whileModal, so the hook can still queue the answer to the box that is open.
    if (!msgAnswers.empty()) {
        r = msgAnswers.front();
        msgAnswers.pop_front();
    }
    return r;
}

std::optional<QString> ScriptedPlatform::inputBox(const QString& prompt, const QString& title) {
    boxes.push_back({prompt, title, MsgButtons::Ok, true});
    log << QStringLiteral("inputbox ") + title + QStringLiteral(": ") + prompt;
    if (whileModal)
        whileModal();
    std::optional<QString> r;
    if (!inputAnswers.empty()) {
        r = inputAnswers.front();
        inputAnswers.pop_front();
    }
    return r;
}

void ScriptedPlatform::quit() {
    quitCalled = true;
    log << QStringLiteral("quit");
}

QRgb ScriptedPlatform::systemColor(int index) {
    // The classic desktop colours.
    switch (index) {
    case 0: return qRgb(200, 200, 200);
    case 1: return qRgb(58, 110, 165);
    case 5: return qRgb(255, 255, 255);
    case 8: return qRgb(0, 0, 0);
    case 13: return qRgb(10, 36, 106);
    case 14: return qRgb(255, 255, 255);
    case 15: return qRgb(212, 208, 200);
    default: return qRgb(0, 0, 0);
    }
}

// Fixed allowances in pixels: 6 x 25 for a plain window, 6 x 45 for one with a menu bar.
QSize ScriptedPlatform::frameExtra(const Form& form) { return QSize(6, 25 + (form.hasMenu() ? 20 : 0)); }

void ScriptedPlatform::tick(Program& program) {
    std::vector<Timer*> timers;
    for (int i = 0; i < kWindowCount; ++i)
        if (Form* f = program.existing(WindowClass(i)); f && f->loaded())
            for (Control* c : f->controls())
                if (c->kind() == ControlKind::Timer && c->enabled())
                    timers.push_back(static_cast<Timer*>(c));
    // Fired after the search is complete, so a window that a timer handler loads gets its first
    // tick at the next call.
    for (Timer* t : timers)
        program.userTimer(*t);
}

} // namespace orv
