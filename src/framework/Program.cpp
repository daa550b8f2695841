/*
 * Runs the life cycle of the windows and carries platform events to their handlers. User actions
 * and events that run handlers go through entry, which counts nesting in depth_, refuses
 * everything once the program has ended and refuses input while a modal box is open. A handler
 * ends the program by throwing EndSignal, which unwinds to the nearest entry and leads to finish;
 * finish also follows when the outermost entry returns with no window loaded. Form instances last
 * as long as the Program, while loading and unloading build and destroy just their controls and
 * view.
 */
#include "Program.h"

#include "Canvas.h"

#include <algorithm>

namespace orv {

extern Form* gBuilding;

namespace {
// Thrown by endProgram; caught only by the entry points, so the rest of the running handler never runs.
struct EndSignal {};

// Keeps the count of open modal boxes right whichever way the box is left.
struct ModalScope {
    explicit ModalScope(int& depth) : depth_(depth) { ++depth_; }
    ~ModalScope() { --depth_; }
    int& depth_;
};
} // namespace

Program::Program(Platform& platform, WindowTable table) : platform_(platform), table_(std::move(table)) {}

Program::~Program() {
    // Views go before the instances whose controls they show.
    for (auto& f : instances_)
        if (f && f->loaded_)
            platform_.destroyView(*f);
}

QRgb Program::resolve(Color c) const {
    return c.toRgb([this](int i) { return platform_.systemColor(i); });
}

Form& Program::instance(WindowClass w) {
    auto& slot = instances_[int(w)];
    if (!slot) {
        // The slot is filled before Form_Initialize runs, so code in it that refers to the same
        // window class finds this instance instead of creating a second one.
        slot = table_[int(w)](*this);
        slot->Form_Initialize();
    }
    return *slot;
}

void Program::load(Form& f) {
    // Building one window may load another, so the outer form is put back afterwards.
    Form* outer = gBuilding;
    gBuilding = &f;
    f.buildControls();
    gBuilding = outer;
    f.loaded_ = true;
    f.placed_ = false;
    f.resizeSurface();
    f.active_ = nullptr;
    chooseFocus(f);
    // The view comes after the controls and the focus choice but before Form_Load, whose changes
    // can then reach it.
    platform_.createView(f);
    f.Form_Load();
}

void Program::chooseFocus(Form& f) {
    f.active_ = nullptr;
    for (Control* c : f.tabOrder())
        if (c->takesFocus()) {
            f.active_ = c;
            return;
        }
}

void Program::show(WindowClass w) {
    if (!table_[int(w)])
        return; // a window that this build does not have yet
    Form& f = instance(w);
    if (!f.loaded_)
        load(f);
    // Tested after loading because Form_Load may already have shown the window, which then only
    // needs raising.
    if (f.visible_) {
        platform_.raiseWindow(f);
        return;
    }
    f.visible_ = true;
    // True for the first showing since loading; a window that is hidden and shown again is not
    // placed anew.
    const bool place = !f.placed_;
    f.placed_ = true;
    // Set-up may have disabled or hidden the control chosen at loading.
    if (place && (!f.active_ || !f.active_->takesFocus()))
        chooseFocus(f);
    platform_.showWindow(f, place);
}

void Program::hide(WindowClass w) {
    Form* f = existing(w);
    if (!f || !f->loaded_ || !f->visible_)
        return;
    f->visible_ = false;
    platform_.hideWindow(*f);
}

// The view goes first because it shows the controls, and the raw pointers into the controls are
// cleared before destroyControls frees them. The form instance remains, so data held in the
// subclass survive until the next load.
void Program::unload(WindowClass w) {
    Form* f = existing(w);
    if (!f || !f->loaded_)
        return;
    platform_.destroyView(*f);
    f->view_ = nullptr;
    f->visible_ = false;
    f->loaded_ = false;
    f->active_ = nullptr;
    f->controls_.clear();
    f->window_ = nullptr;
    f->surface_ = QImage();
    f->destroyControls();
}

void Program::endProgram() { throw EndSignal{}; }

MsgResult Program::msgBox(const QString& prompt, MsgButtons buttons, const QString& title) {
    MsgResult r;
    {
        ModalScope scope(modalDepth_);
        r = platform_.messageBox(prompt, buttons, title.isEmpty() ? Program::title() : title);
    }
    // A timer or paint handler can end the program under the open box. Throwing here stops the
    // waiting handler from carrying on with windows that are already unloaded.
    if (ended_)
        throw EndSignal{}; // the program ended while the box was open
    return r;
}

QString Program::inputBox(const QString& prompt, const QString& title) {
    std::optional<QString> r;
    {
        ModalScope scope(modalDepth_);
        r = platform_.inputBox(prompt, title);
    }
    if (ended_)
        throw EndSignal{};
    // Cancelling and confirming an empty text both give an empty string, so callers cannot tell
    // them apart.
    return r.value_or(QString());
}

template <class F>
void Program::entry(bool isInput, F&& f) {
    if (ended_ || (isInput && modalDepth_ > 0))
        return;
    ++depth_;
    try {
        f();
    } catch (const EndSignal&) {
        --depth_;
        finish();
        return;
    }
    --depth_;
    // Only the outermost entry checks for remaining windows. If a click handler waits in a box at
    // depth 1 and a timer unloads the last window at depth 2, the program ends when the click
    // handler returns.
    if (depth_ == 0 && !anyLoaded())
        finish();
}

void Program::finish() {
    if (ended_)
        return;
    // Set before unloading, so that a second call returns at once and events arriving during the
    // unloading are refused.
    ended_ = true;
    for (auto& f : instances_)
        if (f && f->loaded_)
            unload(f->cls_);
    platform_.quit();
}

bool Program::anyLoaded() const {
    return std::any_of(instances_.begin(), instances_.end(), [](const auto& f) { return f && f->loaded_; });
}

bool Program::anyVisible() const {
    return std::any_of(instances_.begin(), instances_.end(), [](const auto& f) { return f && f->visible_; });
}

bool Program::canTakeInput(const Control& c) const {
    const Form& f = c.form();
    if (!f.loaded_ || !f.visible_)
        return false;
    return c.effectivelyVisible() && c.effectivelyEnabled();
}

void Program::raiseClick(Control& c) {
    if (const Handler& h = c.settings().onClick)
        h(std::int16_t(c.index()));
}

void Program::start() {
    entry(false, [this] { show(WindowClass::Form1); });
}

void Program::userClick(Control& c) {
    entry(true, [&] {
        if (!canTakeInput(c))
            return;
        switch (c.kind()) {
        case ControlKind::CheckBox: {
            auto& box = static_cast<CheckBox&>(c);
            c.form().active_ = &c;
            // Toggled directly rather than through setValue, which raises Click itself; the
            // handler is called once, below, and already sees the new value.
            box.s_.value = box.s_.value ? 0 : 1;
            box.changed(Prop::Value);
            raiseClick(c);
            break;
        }
        case ControlKind::OptionButton:
            c.form().active_ = &c;
            // setValue clears the rest of the group and raises Click, so no raiseClick follows.
            static_cast<OptionButton&>(c).setValue(true);
            break;
        case ControlKind::CommandButton:
            c.form().active_ = &c;
            raiseClick(c);
            break;
        case ControlKind::MenuItem:
            if (!static_cast<MenuItem&>(c).hasChildren())
                raiseClick(c);
            break;
        default:
            break;
        }
    });
}

std::int16_t Program::userKeyPress(TextBox& box, std::int16_t code) {
    entry(true, [&] {
        if (!canTakeInput(box)) {
            code = 0;
            return;
        }
        box.form().active_ = &box;
        if (const KeyHandler& h = box.settings().onKeyPress)
            h(code);
    });
    // When entry refuses the key, the lambda never runs and code still holds the typed character,
    // so the refusal has to be turned into 0 here. The same applies if the handler ended the
    // program.
    return ended_ || modalDepth_ > 0 ? std::int16_t(0) : code;
}

void Program::userTextEdited(TextBox& box, const QString& text) {
    // Passed as a non-input event, so it is accepted even under a modal box: the view already
    // shows the text and the model must follow.
    entry(false, [&] { box.userEdited(text); });
}

void Program::userFocus(Control& c) {
    if (!ended_ && c.form().loaded_)
        c.form().active_ = &c;
}

void Program::userClose(Form& form) {
    if (ended_ || modalDepth_ > 0)
        return;
    entry(true, [&] { unload(form.cls_); });
    // A pupil is never left with an invisible process: closing the last visible window ends the program.
    if (!ended_ && !anyVisible())
        finish();
}

void Program::userMouseDown(Form& form, std::int16_t button, std::int16_t shift, float x, float y) {
    entry(true, [&] {
        if (!form.loaded_ || !form.visible_)
            return;
        for (const Control* c : form.controls_) {
            if (c->kind() == ControlKind::MenuItem || c->kind() == ControlKind::Timer || !c->effectivelyVisible())
                continue;
            const int l = c->absoluteLeft(), t = c->absoluteTop();
            // The right and bottom edges are exclusive: left 120 and width 600 cover x from 120 up
            // to, but not including, 720. Disabled controls block the press too; hidden ones let
            // it through.
            if (x >= l && x < l + c->width() && y >= t && y < t + c->height())
                return; // the press belongs to the control
        }
        form.Form_MouseDown(button, shift, x, y);
    });
}

void Program::userPaint(Form& form) {
    entry(false, [&] {
        if (form.loaded_)
            form.Form_Paint();
    });
}

void Program::userTimer(Timer& timer) {
    entry(false, [&] {
        // Being loaded and enabled is enough, so timers keep firing while their window is hidden
        // or a modal box is open.
        if (timer.form().loaded_ && timer.enabled())
            if (const Handler& h = timer.settings().onTimer)
                h(std::int16_t(timer.index()));
    });
}

namespace {
// Compares addresses without touching the control, which may have been destroyed when a handler
// unloaded the window.
bool stillLoaded(const Form& f, const Control* c) {
    return f.loaded() && std::find(f.controls().begin(), f.controls().end(), c) != f.controls().end();
}
} // namespace

void Program::userType(TextBox& box, const QString& keys) {
    // Taken before any handler runs, because the form outlives an unload and the box does not.
    Form& form = box.form();
    for (QChar ch : keys) {
        if (ended_ || !stillLoaded(form, &box))
            return;
        const std::int16_t code = userKeyPress(box, std::int16_t(ch.unicode()));
        if (code == 0 || !stillLoaded(form, &box))
            continue;
        QString text = box.text();
        if (code == 8)
            text.chop(1);
        else if (code < 32)
            continue; // Enter and control codes insert nothing
        else if (box.maxLength() == 0 || text.size() < box.maxLength())
            text += QChar(char16_t(code));
        // Backspace in an empty box and a character beyond the limit change nothing and raise no
        // Change. With a limit of 3, typing "cd" after "ab" gives "abc" and drops the "d".
        if (text == box.text())
            continue;
        userTextEdited(box, text);
        // userEdited assumes that the view shows the text already, which is not so for scripted
        // typing, so the view is told here.
        if (stillLoaded(form, &box))
            box.changed(Prop::Caption);
    }
}

void Program::userPaste(TextBox& box, const QString& text) {
    if (ended_ || modalDepth_ > 0 || !canTakeInput(box))
        return;
    QString next = box.text() + text;
    if (box.maxLength() > 0)
        next.truncate(std::max(box.maxLength(), int(box.text().size())));
    userTextEdited(box, next);
}

} // namespace orv
