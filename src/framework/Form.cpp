/*
 * Implements a window's side of the program by forwarding the operations a handler calls to the
 * shared Program and by loading the window when it is first needed. Asking for the window or its
 * canvas goes through ensureLoaded, and Program::load then builds the controls that tabOrder and
 * hasMenu read. Model changes travel the other way, through notify and notifyWindow to the view
 * when one is attached.
 */
#include "Form.h"

#include "Canvas.h"
#include "Program.h"

#include <algorithm>

namespace orv {

Form::Form(Program& program, WindowClass cls) : program_(program), cls_(cls) {}

Form::~Form() = default;

Window& Form::window() {
    ensureLoaded();
    return *window_;
}

void Form::ensureLoaded() {
    // Program::load sets loaded_ before it calls Form_Load, so a Form_Load that uses its own
    // window or controls does not load it again.
    if (!loaded_)
        program_.load(*this);
}

std::vector<Control*> Form::tabOrder() const {
    std::vector<Control*> order;
    for (Control* c : controls_)
        if (c->kind() == ControlKind::TextBox || c->kind() == ControlKind::CommandButton ||
            c->kind() == ControlKind::CheckBox || c->kind() == ControlKind::OptionButton)
            order.push_back(c);
    // Stability keeps layout order among equal indexes: 2, -1, 0, -1 becomes -1, -1, 0, 2, with
    // the two -1 entries in their original order.
    std::stable_sort(order.begin(), order.end(), [](const Control* a, const Control* b) {
        return a->settings().tabIndex < b->settings().tabIndex;
    });
    return order;
}

bool Form::hasMenu() const {
    return std::any_of(controls_.begin(), controls_.end(),
                       [](const Control* c) { return c->kind() == ControlKind::MenuItem; });
}

Canvas Form::canvas() {
    ensureLoaded();
    return Canvas(*this);
}

void Form::Form_MouseDown(std::int16_t, std::int16_t, float, float) {}

void Form::show(WindowClass target) { program_.show(target); }
void Form::hide() { program_.hide(cls_); }
void Form::unload(WindowClass target) { program_.unload(target); }
void Form::endProgram() { program_.endProgram(); }

void Form::switchHideFirst(WindowClass target) {
    hide();
    show(target);
}

void Form::switchShowFirst(WindowClass target) {
    show(target);
    hide();
}

MsgResult Form::msgBox(const QString& prompt, MsgButtons buttons, const QString& title) {
    return program_.msgBox(prompt, buttons, title);
}

QString Form::inputBox(const QString& prompt, const QString& title) { return program_.inputBox(prompt, title); }

float Form::rnd() { return program_.random().next(); }

void Form::randomize() { program_.random().seed(program_.platform().timeOfDay()); }

void Form::notify(Control& c, Prop p) {
    if (view_)
        view_->controlChanged(c, p);
}

void Form::notifyWindow(Prop p) {
    if (view_)
        view_->windowChanged(p);
}

void Form::resizeSurface() {
    if (!drawsOnItself() || !window_)
        return;
    const QSize size(twipsToPixels(window_->scaleWidth()), twipsToPixels(window_->scaleHeight()));
    // An unchanged size keeps the existing drawing; a new size discards it and starts from a
    // surface filled with the back colour.
    if (surface_.size() == size)
        return;
    QImage next(size, QImage::Format_RGB32);
    next.fill(program_.resolve(window_->settings().backColor));
    surface_ = std::move(next);
}

} // namespace orv
