#pragma once

#include "Types.h"

#include <QImage>
#include <QSize>
#include <QString>

#include <cstdint>
#include <functional>

namespace orv {

class Form;
class Control;

enum class ControlKind { Label, TextBox, CommandButton, CheckBox, OptionButton, Frame, Image, PictureBox, Shape, Timer, MenuItem };

// Which setting of a control or window changed, for the view.
enum class Prop { Caption, Visible, Enabled, Value, Picture, Geometry, Border, Focus, Timer, Colors, Surface };

// A click handler receives the control-array index of its control (-1 outside an array).
using Handler = std::function<void(std::int16_t index)>;
using KeyHandler = std::function<void(std::int16_t& KeyAscii)>;

// Every setting that a layout table gives for a control; each kind reads the ones it has.
// Designated initialisers must name them in this order.
struct Settings {
    QString name;
    int index = -1;              // member of a control array when >= 0
    Control* container = nullptr; // frame, or parent menu item
    QString caption;             // caption, or the text of a text box
    int left = 0, top = 0, width = 0, height = 0;
    int tabIndex = -1;           // focus order; -1 keeps layout order
    bool visible = true;
    bool enabled = true;
    Font font;                   // empty: the window's font
    Color foreColor;             // none: the platform's default
    Color backColor;             // none: the platform's default
    bool transparent = false;    // labels: paint no background
    Align alignment = Align::Left;
    Border border = Border::None;
    QString picture;             // resource path, e.g. "pictures/board.jpg"
    bool stretch = false;        // image views: scale the picture to the box
    bool autoSize = false;       // picture boxes: size to the picture
    QString toolTip;
    int maxLength = 0;           // text boxes: 0 is unlimited
    int value = 0;               // check box 0/1; option button 1 when chosen
    bool graphical = false;      // buttons and check boxes: graphical (push-button) style
    ShapeKind shape = ShapeKind::Rectangle;
    Color fillColor;             // shapes: none is a transparent fill
    Color borderColor;           // shapes: none is the window-text colour
    int interval = 0;            // timers, milliseconds
    Handler onClick;
    KeyHandler onKeyPress;
    Handler onChange;
    Handler onTimer;
};

// One control of a loaded window. It lives exactly as long as the window is loaded.
class Control {
public:
    Control(ControlKind kind, Settings s);
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;
    virtual ~Control() = default;

    ControlKind kind() const { return kind_; }
    Form& form() const { return *form_; }
    const Settings& settings() const { return s_; }
    const QString& name() const { return s_.name; }
    int index() const { return s_.index; }
    Control* container() const { return s_.container; }
    // "Name" or "Name(i)", for logs and accessibility.
    QString displayName() const;

    int left() const { return s_.left; }
    int top() const { return s_.top; }
    int width() const { return s_.width; }
    int height() const { return s_.height; }
    void move(int left, int top, int width, int height);
    void setWidth(int w) { move(s_.left, s_.top, w, s_.height); }
    void setHeight(int h) { move(s_.left, s_.top, s_.width, h); }

    bool visible() const { return s_.visible; }
    void setVisible(bool v);
    bool enabled() const { return s_.enabled; }
    void setEnabled(bool e);
    // Visible and enabled together with every container up to the window.
    bool effectivelyVisible() const;
    bool effectivelyEnabled() const;
    // Left and top relative to the window's client area.
    int absoluteLeft() const;
    int absoluteTop() const;

    // Controls that are windows of their own lie above the drawn ones.
    bool isWindowed() const;
    bool takesFocus() const;
    void setFocus();

protected:
    void changed(Prop p);
    Settings s_;

private:
    friend class Program;
    ControlKind kind_;
    Form* form_;
};

class Label : public Control {
public:
    explicit Label(Settings s) : Control(ControlKind::Label, std::move(s)) {}
    const QString& caption() const { return s_.caption; }
    void setCaption(const QString& c);
};

class TextBox : public Control {
public:
    explicit TextBox(Settings s) : Control(ControlKind::TextBox, std::move(s)) {}
    const QString& text() const { return s_.caption; }
    // Raises Change when the text differs.
    void setText(const QString& t);
    int maxLength() const { return s_.maxLength; }

private:
    friend class Program;
    // Text edited by the user in the view: the view already shows it.
    void userEdited(const QString& t);
};

class CommandButton : public Control {
public:
    explicit CommandButton(Settings s) : Control(ControlKind::CommandButton, std::move(s)) {}
    const QString& caption() const { return s_.caption; }
    void setCaption(const QString& c);
};

class CheckBox : public Control {
public:
    explicit CheckBox(Settings s) : Control(ControlKind::CheckBox, std::move(s)) {}
    int value() const { return s_.value; }
    // A changed value raises Click at once, nested, before this returns.
    void setValue(int v);
    const QString& caption() const { return s_.caption; }
};

class OptionButton : public Control {
public:
    explicit OptionButton(Settings s) : Control(ControlKind::OptionButton, std::move(s)) {}
    bool value() const { return s_.value != 0; }
    // Choosing one clears the others of its group and raises Click.
    void setValue(bool v);
    const QString& caption() const { return s_.caption; }
};

class Frame : public Control {
public:
    explicit Frame(Settings s) : Control(ControlKind::Frame, std::move(s)) {}
    const QString& caption() const { return s_.caption; }
};

class Image : public Control {
public:
    explicit Image(Settings s) : Control(ControlKind::Image, std::move(s)) {}
    const QString& picture() const { return s_.picture; }
    void setPicture(const QString& p);
};

class PictureBox : public Control {
public:
    explicit PictureBox(Settings s);
    const QString& picture() const { return s_.picture; }
    // The decoded picture, for copies onto a window's canvas.
    QImage image() const;
    void setAutoSize(bool a);
    Border borderStyle() const { return s_.border; }
    void setBorderStyle(Border b);
};

class Shape : public Control {
public:
    explicit Shape(Settings s) : Control(ControlKind::Shape, std::move(s)) {}
};

class Timer : public Control {
public:
    explicit Timer(Settings s) : Control(ControlKind::Timer, std::move(s)) {}
    int interval() const { return s_.interval; }
};

class MenuItem : public Control {
public:
    explicit MenuItem(Settings s) : Control(ControlKind::MenuItem, std::move(s)) {}
    const QString& caption() const { return s_.caption; }
    MenuItem* parentItem() const { return static_cast<MenuItem*>(s_.container); }
    bool hasChildren() const;
};

// The window's own settings, the first entry of every layout.
struct WindowSettings {
    QString caption;
    Placement placement = Placement::WindowSystem;
    int left = 0, top = 0; // client-area corner on the screen, for a fixed place
    int clientWidth = 0, clientHeight = 0;
    Color backColor = Color::system(15);
    QString picture;       // background picture, drawn unscaled at the top-left
    QString icon;
    BorderStyle border = BorderStyle::FixedSingle;
    bool minButton = false;
    bool maxButton = false;
    bool showInTaskbar = true;
    Font font;             // empty: the platform's default dialog font
    DrawMode drawMode = DrawMode::CopyPen;
    MousePointer mousePointer = MousePointer::Default;
};

class Window {
public:
    explicit Window(WindowSettings s);
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    const WindowSettings& settings() const { return s_; }
    Form& form() const { return *form_; }
    const QString& caption() const { return s_.caption; }
    // Client area in twips.
    int scaleWidth() const { return s_.clientWidth; }
    int scaleHeight() const { return s_.clientHeight; }
    // Outer size in twips: the client area plus frame, title bar and menu bar.
    int width() const;
    int height() const;
    void setWidth(int w);
    void setHeight(int h);

private:
    WindowSettings s_;
    Form* form_;
};

} // namespace orv
