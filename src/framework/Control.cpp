/*
 * Keeps the state of a window and its controls and reports changes to the form they belong to.
 * Each new control or window takes that form from gBuilding and registers with it, so gBuilding
 * has to be set before one is constructed. A setter typically returns at once when the value is
 * unchanged; otherwise it stores the value, reports the property and, where there is a handler,
 * calls it last, so the handler sees the new state.
 */
#include "Control.h"

#include "Form.h"
#include "Pictures.h"
#include "Program.h"

#include <cassert>

namespace orv {

// The window whose layout is being built; set by the program around a loading.
Form* gBuilding = nullptr;

Control::Control(ControlKind kind, Settings s) : s_(std::move(s)), kind_(kind), form_(gBuilding) {
    assert(form_ && "controls are made only while their window is loading");
    // Runs before the derived class is constructed, so at this point the form can keep the pointer
    // but must not use the object as a TextBox or other derived type.
    form_->registerControl(this);
}

QString Control::displayName() const {
    // A negative index marks a control outside an array: "Text1" with index 2 gives "Text1(2)",
    // with index -1 just "Text1".
    return s_.index >= 0 ? QStringLiteral("%1(%2)").arg(s_.name).arg(s_.index) : s_.name;
}

void Control::changed(Prop p) { form_->notify(*this, p); }

void Control::move(int left, int top, int width, int height) {
    if (left == s_.left && top == s_.top && width == s_.width && height == s_.height)
        return;
    s_.left = left;
    s_.top = top;
    s_.width = width;
    s_.height = height;
    changed(Prop::Geometry);
}

void Control::setVisible(bool v) {
    if (v == s_.visible)
        return;
    s_.visible = v;
    changed(Prop::Visible);
}

void Control::setEnabled(bool e) {
    if (e == s_.enabled)
        return;
    s_.enabled = e;
    changed(Prop::Enabled);
}

bool Control::effectivelyVisible() const {
    // The climb starts at the control itself, so one hidden container hides everything nested in
    // it.
    for (const Control* c = this; c; c = c->container())
        if (!c->visible())
            return false;
    return true;
}

bool Control::effectivelyEnabled() const {
    for (const Control* c = this; c; c = c->container())
        if (!c->enabled())
            return false;
    return true;
}

int Control::absoluteLeft() const {
    // Positions are relative to the container and add up outwards: left 100 in a frame at 200
    // gives 300. A menu item's container is its parent menu, not a place, so it adds nothing.
    return s_.left + (s_.container && kind_ != ControlKind::MenuItem ? s_.container->absoluteLeft() : 0);
}

int Control::absoluteTop() const {
    return s_.top + (s_.container && kind_ != ControlKind::MenuItem ? s_.container->absoluteTop() : 0);
}

bool Control::isWindowed() const {
    switch (kind_) {
    case ControlKind::TextBox:
    case ControlKind::CommandButton:
    case ControlKind::CheckBox:
    case ControlKind::OptionButton:
    case ControlKind::Frame:
    case ControlKind::PictureBox:
        return true;
    default:
        return false;
    }
}

bool Control::takesFocus() const {
    switch (kind_) {
    case ControlKind::TextBox:
    case ControlKind::CommandButton:
    case ControlKind::CheckBox:
    case ControlKind::OptionButton:
        return effectivelyVisible() && effectivelyEnabled();
    default:
        return false;
    }
}

void Control::setFocus() {
    form_->active_ = this;
    changed(Prop::Focus);
}

void Label::setCaption(const QString& c) {
    if (c == s_.caption)
        return;
    s_.caption = c;
    changed(Prop::Caption);
}

void TextBox::setText(const QString& t) {
    if (t == s_.caption)
        return;
    // Stored before onChange runs, so a handler that sets the same text again stops at the check
    // above instead of recursing.
    s_.caption = t;
    changed(Prop::Caption);
    if (s_.onChange)
        s_.onChange(std::int16_t(s_.index));
}

// Unlike setText(), stores the text without calling changed(), but still runs onChange.
void TextBox::userEdited(const QString& t) {
    if (t == s_.caption)
        return;
    s_.caption = t;
    if (s_.onChange)
        s_.onChange(std::int16_t(s_.index));
}

void CommandButton::setCaption(const QString& c) {
    if (c == s_.caption)
        return;
    s_.caption = c;
    changed(Prop::Caption);
}

void CheckBox::setValue(int v) {
    if (v == s_.value)
        return;
    s_.value = v;
    changed(Prop::Value);
    if (s_.onClick)
        s_.onClick(std::int16_t(s_.index));
}

void OptionButton::setValue(bool v) {
    if (int(v) == s_.value)
        return;
    // Only options in the same container exclude each other. The old choice is cleared and
    // reported first, without its onClick; then this one is set and reported, and its onClick runs
    // when the group is already consistent.
    if (v)
        for (Control* c : form().controls())
            if (c != this && c->kind() == ControlKind::OptionButton && c->container() == container() &&
                c->settings().value) {
                auto* o = static_cast<OptionButton*>(c);
                o->s_.value = 0;
                o->changed(Prop::Value);
            }
    s_.value = int(v);
    changed(Prop::Value);
    if (v && s_.onClick)
        s_.onClick(std::int16_t(s_.index));
}

void Image::setPicture(const QString& p) {
    if (p == s_.picture)
        return;
    s_.picture = p;
    changed(Prop::Picture);
}

namespace {
// A picture box's single border takes two pixels on each side.
constexpr int kPictureBorderTwips = 2 * kTwipsPerPixel;
} // namespace

PictureBox::PictureBox(Settings s) : Control(ControlKind::PictureBox, std::move(s)) {
    if (s_.autoSize)
        setAutoSize(true);
}

QImage PictureBox::image() const { return loadPicture(s_.picture); }

void PictureBox::setAutoSize(bool a) {
    // There is no early return for an unchanged flag: the constructor and setBorderStyle() call
    // this with it already set, just to measure again.
    s_.autoSize = a;
    if (!a)
        return;
    const QSize px = pictureSize(s_.picture);
    // The border counts on both sides: at two pixels each, a picture 100 pixels wide needs a box
    // of 104.
    const int frame = s_.border == Border::None ? 0 : 2 * kPictureBorderTwips;
    move(s_.left, s_.top, px.width() * kTwipsPerPixel + frame, px.height() * kTwipsPerPixel + frame);
}

void PictureBox::setBorderStyle(Border b) {
    if (b == s_.border)
        return;
    s_.border = b;
    changed(Prop::Border);
    if (s_.autoSize)
        setAutoSize(true);
}

bool MenuItem::hasChildren() const {
    // No list of children is kept; a submenu is found by searching the form's controls for items
    // that name this one as container.
    for (const Control* c : form().controls())
        if (c->kind() == ControlKind::MenuItem && c->container() == this)
            return true;
    return false;
}

Window::Window(WindowSettings s) : s_(std::move(s)), form_(gBuilding) {
    assert(form_ && "a window is made only while it is loading");
    form_->registerWindow(this);
}

int Window::width() const {
    return s_.clientWidth + form_->program().platform().frameExtra(*form_).width() * kTwipsPerPixel;
}

int Window::height() const {
    return s_.clientHeight + form_->program().platform().frameExtra(*form_).height() * kTwipsPerPixel;
}

void Window::setWidth(int w) {
    // The inverse of width(): only the client size is stored, so the frame is taken off here and
    // added back there.
    const int client = w - form_->program().platform().frameExtra(*form_).width() * kTwipsPerPixel;
    if (client == s_.clientWidth)
        return;
    s_.clientWidth = client;
    form_->resizeSurface();
    form_->notifyWindow(Prop::Geometry);
}

void Window::setHeight(int h) {
    const int client = h - form_->program().platform().frameExtra(*form_).height() * kTwipsPerPixel;
    if (client == s_.clientHeight)
        return;
    s_.clientHeight = client;
    form_->resizeSurface();
    form_->notifyWindow(Prop::Geometry);
}

} // namespace orv
