/*
 * Shows one loaded window of the program's model as Qt widgets and carries events both ways. The
 * constructor builds the menu, one widget or timer per control, the stacking and the focus order
 * from the form, and registers with the form last. From then on model changes arrive through
 * controlChanged and windowChanged, which reread the settings and push them into the widgets,
 * while clicks, typing, ticks, focus and closing go to the Program's user... methods. The alive_
 * flag is shared by both directions: once detach has cleared it, the form may be gone, so handlers
 * test it before they touch the model.
 */
#include "WindowView.h"

#include "Appearance.h"
#include "ButtonViews.h"
#include "DrawnViews.h"
#include "Program.h"
#include "TextBoxView.h"

#include <QAccessible>
#include <QApplication>
#include <QCloseEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QProxyStyle>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionMenuItem>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWindow>

#include <cmath>
#include <limits>

namespace orv {

namespace {

// The application's style, but that the menu bar's current item shows highlighted also before its
// menu opens: the item that F10 or Alt chose, and the item under the mouse, as the platform shows
// them; the style alone highlights only an open menu's item.
class MenuBarStyle : public QProxyStyle {
  public:
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
        if (element == CE_MenuBarItem && (option->state & State_Selected)) {
            if (const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option)) {
                // The option arrives const and belongs to the menu bar, so the extra state goes
                // into a copy. State_Sunken is what styles paint as an item with its menu open.
                QStyleOptionMenuItem chosen(*item);
                chosen.state |= State_Sunken;
                QProxyStyle::drawControl(element, &chosen, painter, widget);
                return;
            }
        }
        QProxyStyle::drawControl(element, option, painter, widget);
    }
};

} // namespace

// The background is loaded once, here. Without a picture the image stays null, which paintEvent
// tests before drawing it.
ClientArea::ClientArea(WindowView& view, QWidget* parent) : QWidget(parent), view_(view) {
    const WindowSettings& w = view.form().window().settings();
    if (!w.picture.isEmpty())
        background_ = loadBackground(w.picture);
}

// Reached from windowChanged when the window's drawing has changed. A change made while paintEvent
// has the window redraw itself is ignored: that paint draws the surface anyway, and an update()
// here would ask for another paint each time, without end.
void ClientArea::surfaceChanged() {
    if (painting_)
        return;
    // Tells the next paintEvent that the surface already holds the new drawing, so that it copies
    // it without calling userPaint again.
    surfaceFresh_ = true;
    update();
}

// Paints from the back forward: colour, picture, then the window's own surface. Only the last
// involves the program's code, and only when the paint did not come from surfaceChanged.
void ClientArea::paintEvent(QPaintEvent*) {
    if (!view_.alive())
        return;
    Form& form = view_.form();
    QPainter p(this);
    p.fillRect(rect(), view_.color(form.window().settings().backColor, Color::system(15)));
    if (!background_.isNull())
        p.drawImage(0, 0, background_);
    if (form.drawsOnItself()) {
        // A request from the window system: the window redraws itself first.
        if (!surfaceFresh_) {
            // Set just around userPaint, so that surface notices raised by the drawing itself are
            // dropped in surfaceChanged.
            painting_ = true;
            form.program().userPaint(form);
            painting_ = false;
        }
        // One notice covers one paint. The next paint, unless surfaceChanged ran again before it,
        // has the window redraw itself.
        surfaceFresh_ = false;
        // userPaint runs program code that may have detached this view, so alive_ is tested again
        // before the form's surface is read. The view object itself must outlive that call.
        if (view_.alive())
            p.drawImage(0, 0, form.surface());
    }
}

// Turns a press into the model's numbers: a button code of 1, 2 or 4, a bit mask of modifier keys,
// and a position in twips. Any button other than right or middle counts as 1.
void ClientArea::mousePressEvent(QMouseEvent* e) {
    if (!view_.alive())
        return;
    std::int16_t button = 1;
    if (e->button() == Qt::RightButton)
        button = 2;
    else if (e->button() == Qt::MiddleButton)
        button = 4;
    // The bits add up: Shift with Alt gives 1 + 4 = 5, all three keys give 7.
    std::int16_t shift = 0;
    if (e->modifiers() & Qt::ShiftModifier)
        shift |= 1;
    if (e->modifiers() & Qt::ControlModifier)
        shift |= 2;
    if (e->modifiers() & Qt::AltModifier)
        shift |= 4;
    // The position is cut to a whole pixel before the scaling, so 10.7 becomes 10 pixels and then
    // 10 * kTwipsPerPixel.
    const QPointF pos = e->position();
    view_.form().program().userMouseDown(view_.form(), button, shift,
                                         float(std::floor(pos.x()) * kTwipsPerPixel),
                                         float(std::floor(pos.y()) * kTwipsPerPixel));
}

WindowView::WindowView(Form& form) : QWidget(nullptr), form_(form) {
    const WindowSettings& w = form.window().settings();
    // CustomizeWindowHint switches off the default title bar hints, so the window gets just the
    // buttons named here and below.
    Qt::WindowFlags flags =
        Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    flags |= (!w.showInTaskbar) ? Qt::Tool : Qt::Window;
    if (w.minButton)
        flags |= Qt::WindowMinimizeButtonHint;
    if (w.maxButton)
        flags |= Qt::WindowMaximizeButtonHint;
    setWindowFlags(flags);
    // Closing must not delete the widget, because closeEvent leaves the decision to the model.
    setAttribute(Qt::WA_DeleteOnClose, false);
    setWindowTitle(w.caption);
    setAccessibleName(w.caption);
    if (!w.icon.isEmpty())
        setWindowIcon(loadIcon(w.icon));
    if (w.font.isSet())
        setFont(toQFont(w.font));
    if (w.mousePointer == MousePointer::Icon)
        setCursor(iconCursor());

    // Both filters must exist before the control loop below, since buildControl installs them on
    // buttons and option buttons. As children of the window they are deleted with it.
    enterPresses_ = new EnterPresses(this);
    optionArrows_ = new OptionArrows(this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // The window always takes the size its layout asks for. The client area's fixed size therefore
    // sets the window's size, with the menu bar added, and windowChanged need only resize the
    // client area.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    if (form.hasMenu()) {
        menuBar_ = new QMenuBar(this);
        // Keeps the bar inside this window on every platform, as menuBarHeight and enterMenuBar
        // expect.
        menuBar_->setNativeMenuBar(false);
        // The platform's menu font, regular, whatever font the window gives its controls; every
        // property is set, so none is inherited from the window.
        QFont menuFont = QApplication::font(menuBar_);
        menuFont.setWeight(QFont::Normal);
        menuFont.setResolveMask(QFont::AllPropertiesResolved);
        menuBar_->setFont(menuFont);
        // Made without a base style, the proxy follows the application's style. setStyle does not
        // take ownership, so the menu bar is made the parent to have the style deleted with it.
        auto* style = new MenuBarStyle;
        style->setParent(menuBar_);
        menuBar_->setStyle(style);
        layout->setMenuBar(menuBar_);
        buildMenu();
    }
    client_ = new ClientArea(*this, this);
    client_->setFixedSize(twipsToPixels(w.clientWidth), twipsToPixels(w.clientHeight));
    layout->addWidget(client_);

    // A container has to come before its contents in the form's list, because the parent widget is
    // looked up among those already built. A control whose container has no widget yet lands
    // directly on the client area.
    for (Control* c : form.controls()) {
        if (c->kind() == ControlKind::MenuItem)
            continue;
        QWidget* parent = client_;
        if (c->container())
            parent = widgets_.value(c->container(), client_);
        if (QWidget* cw = buildControl(*c, parent))
            widgets_.insert(c, cw);
    }
    // Stacking waits until all the widgets exist, since raise() only orders siblings that are
    // already there. Each frame orders its own children separately.
    stack(client_);
    for (Control* c : form.controls())
        if (c->kind() == ControlKind::Frame)
            stack(widgets_.value(c));

    // Focus order follows the layout's tab order.
    QWidget* previous = nullptr;
    // setTabOrder links pairs, so the order A, B, C becomes A to B and B to C. Controls without a
    // widget are passed over and do not break the chain.
    for (Control* c : form.tabOrder())
        if (QWidget* cw = widgets_.value(c)) {
            if (previous)
                QWidget::setTabOrder(previous, cw);
            previous = cw;
        }
    // Registered last, so that the model cannot send changes to a half-built view.
    form.setView(this);
}

// After detach the form may already be destroyed, so it is touched only while the view is still
// alive.
WindowView::~WindowView() {
    if (alive_)
        form_.setView(nullptr);
}

Program& WindowView::program() const {
    return form_.program();
}

// The widgets stay in place but fall silent: signals that still arrive find alive_ false and stop
// there. The form must still exist during this call, as setView is called on it.
void WindowView::detach() {
    alive_ = false;
    form_.setView(nullptr);
    for (QTimer* t : timers_)
        t->stop();
}

QColor WindowView::color(Color c, Color fallback) const {
    return QColor(form_.program().resolve(c.isNone() ? fallback : c));
}

// Uses the size hint rather than the current height, so the answer does not depend on the layout
// having placed the bar yet. It is 0 for a window without a menu.
int WindowView::menuBarHeight() const {
    return menuBar_ ? menuBar_->sizeHint().height() : 0;
}

// Builds the menu tree in one pass, so a parent item has to precede its children in the form's
// list. An item whose parent is not among the menus built so far goes straight onto the menu bar,
// as top-level items do.
void WindowView::buildMenu() {
    QHash<const Control*, QMenu*> menus;
    for (Control* c : form_.controls()) {
        if (c->kind() != ControlKind::MenuItem)
            continue;
        auto& item = static_cast<MenuItem&>(*c);
        QMenu* parentMenu = menus.value(item.parentItem());
        if (item.hasChildren()) {
            QMenu* m = parentMenu ? parentMenu->addMenu(item.caption()) : menuBar_->addMenu(item.caption());
            menus.insert(&item, m);
            // A submenu is represented by its menu's own action, so action() answers for items
            // with and without children alike.
            actions_.insert(&item, m->menuAction());
        } else {
            QAction* a =
                parentMenu ? parentMenu->addAction(item.caption()) : menuBar_->addAction(item.caption());
            actions_.insert(&item, a);
            connect(a, &QAction::triggered, this, [this, &item] {
                if (alive_)
                    program().userClick(item);
            });
        }
    }
}

// A control without a font of its own is left alone and so inherits the window's font.
void WindowView::applyFont(QWidget* w, const Control& c) {
    if (c.settings().font.isSet())
        w->setFont(toQFont(c.settings().font));
}

// Creates the widget for one control, wires its signals to the Program and brings it to the
// model's current state. Timers and menu items have no widget and give null.
QWidget* WindowView::buildControl(Control& c, QWidget* parent) {
    const Settings& s = c.settings();
    QWidget* w = nullptr;
    switch (c.kind()) {
    case ControlKind::Label: {
        auto* l = new QLabel(parent);
        l->setTextFormat(Qt::PlainText);
        l->setWordWrap(true);
        l->setIndent(0);
        Qt::Alignment a = Qt::AlignTop;
        a |= s.alignment == Align::Center ? Qt::AlignHCenter
                                          : (s.alignment == Align::Right ? Qt::AlignRight : Qt::AlignLeft);
        l->setAlignment(a);
        if (s.border == Border::Single)
            l->setFrameStyle(QFrame::Box | QFrame::Plain);
        w = l;
        break;
    }
    case ControlKind::Image: {
        auto* l = new QLabel(parent);
        l->setScaledContents(s.stretch);
        l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        if (s.border == Border::Sunken) {
            l->setFrameStyle(QFrame::Panel | QFrame::Sunken);
            l->setLineWidth(2);
        } else if (s.border == Border::Single) {
            l->setFrameStyle(QFrame::Box | QFrame::Plain);
        }
        // A picture has no text for assistive tools to read, so the control's display name stands
        // in.
        l->setAccessibleName(c.displayName());
        w = l;
        break;
    }
    case ControlKind::PictureBox: {
        auto* l = new QLabel(parent);
        l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        l->setAutoFillBackground(true);
        l->setAccessibleName(c.displayName());
        w = l;
        break;
    }
    case ControlKind::Shape:
        w = new ShapeView(*this, static_cast<Shape&>(c), parent);
        break;
    case ControlKind::TextBox: {
        auto* t = new TextBoxView(*this, static_cast<TextBox&>(c), parent);
        // No limit in the layout is no limit, not the widget's own default.
        t->setMaxLength(s.maxLength > 0 ? s.maxLength : std::numeric_limits<int>::max());
        if (s.alignment == Align::Center)
            t->setAlignment(Qt::AlignCenter);
        t->setAccessibleName(c.displayName());
        auto& box = static_cast<TextBox&>(c);
        // Reports edits to the model. Text that the model itself sets does not come back this way,
        // because updateContent blocks the signal while setting it.
        connect(t, &QLineEdit::textChanged, this, [this, &box](const QString& text) {
            if (alive_)
                program().userTextEdited(box, text);
        });
        w = t;
        break;
    }
    case ControlKind::CommandButton: {
        QAbstractButton* b = nullptr;
        if (!s.picture.isEmpty()) {
            auto* tb = s.graphical ? new FaceButton<QToolButton>(parent) : new QToolButton(parent);
            tb->setToolButtonStyle(s.caption.isEmpty() ? Qt::ToolButtonIconOnly
                                                       : Qt::ToolButtonTextUnderIcon);
            const QPixmap pm = picturePixmap(s.picture);
            tb->setIcon(QIcon(pm));
            // Without this the icon would be scaled down to the style's default icon size.
            tb->setIconSize(pm.size());
            tb->setAutoRaise(false);
            b = tb;
            if (s.caption.isEmpty())
                b->setAccessibleName(s.toolTip);
        } else {
            b = s.graphical ? new FaceButton<QPushButton>(parent) : new QPushButton(parent);
            static_cast<QPushButton*>(b)->setAutoDefault(false);
        }
        // A tool button by default takes the focus from Tab only. With this, a click focuses both
        // kinds of button.
        b->setFocusPolicy(Qt::StrongFocus);
        b->installEventFilter(enterPresses_);
        w = b;
        break;
    }
    case ControlKind::CheckBox: {
        auto* b = s.graphical ? new FaceButton<QPushButton>(parent) : new QPushButton(parent);
        b->setCheckable(true);
        b->setAutoDefault(false);
        w = b;
        break;
    }
    case ControlKind::OptionButton: {
        auto* r = new QRadioButton(parent);
        r->installEventFilter(optionArrows_);
        w = r;
        break;
    }
    case ControlKind::Frame:
        w = new FrameView(parent);
        break;
    case ControlKind::Timer: {
        // A timer without a handler gets no QTimer at all, and controlChanged then finds none to
        // adjust.
        if (s.onTimer) {
            auto* t = new QTimer(this);
            t->setInterval(s.interval);
            auto& timer = static_cast<Timer&>(c);
            connect(t, &QTimer::timeout, this, [this, &timer] {
                if (alive_)
                    program().userTimer(timer);
            });
            timers_.insert(&c, t);
            if (s.enabled)
                t->start();
        }
        return nullptr;
    }
    case ControlKind::MenuItem:
        return nullptr;
    }
    // Has to come before the update calls below, which find the widget through this map.
    widgets_.insert(&c, w);
    // Covers command buttons, check boxes and option buttons. Qt emits clicked for activation but
    // not for setChecked, so a value set by the model does not return as a click.
    if (auto* b = qobject_cast<QAbstractButton*>(w))
        connect(b, &QAbstractButton::clicked, this, [this, &c] {
            if (alive_)
                program().userClick(c);
        });
    // Only the kinds that can take the focus ever see a focus-in.
    controls_.insert(w, &c);
    // Qt runs the filter installed last first, so this one sees events before enterPresses_ or
    // optionArrows_. It passes them on.
    w->installEventFilter(this);
    applyFont(w, c);
    if (!s.toolTip.isEmpty())
        w->setToolTip(s.toolTip);
    updateGeometry(c);
    applyColors(c);
    updateContent(c);
    w->setEnabled(s.enabled);
    // Shown last, once place, colours and content are set.
    w->setVisible(s.visible);
    return w;
}

// Drawn controls listed earlier lie above later ones; windowed controls lie above all.
void WindowView::stack(QWidget* parent) {
    const auto& controls = form_.controls();
    // The widget raised last ends on top, so walking backwards leaves the first listed drawn
    // control uppermost. With drawn A, B and windowed W, X in the list, B and A are raised, then W
    // and X: from bottom to top B, A, W, X.
    for (auto it = controls.rbegin(); it != controls.rend(); ++it)
        if (QWidget* w = widgets_.value(*it); w && w->parentWidget() == parent && !(*it)->isWindowed())
            w->raise();
    // Walked forwards, so among windowed controls, unlike drawn ones, the later listed lies above.
    for (Control* c : controls)
        if (QWidget* w = widgets_.value(c); w && w->parentWidget() == parent && c->isWindowed())
            w->raise();
}

void WindowView::applyColors(Control& c) {
    QWidget* w = widgets_.value(&c);
    if (!w)
        return;
    const Settings& s = c.settings();
    // Starts from the widget's present palette, so roles not set below keep their colours.
    QPalette pal = w->palette();
    switch (c.kind()) {
    case ControlKind::Label:
        pal.setColor(QPalette::WindowText, color(s.foreColor, Color::system(8)));
        pal.setColor(QPalette::Window, color(s.backColor, Color::system(15)));
        // A transparent label leaves its background unpainted, and what lies under it shows
        // through.
        w->setAutoFillBackground(!s.transparent);
        break;
    case ControlKind::OptionButton:
    case ControlKind::Frame:
    case ControlKind::PictureBox:
        pal.setColor(QPalette::WindowText, color(s.foreColor, Color::system(8)));
        pal.setColor(QPalette::Window, color(s.backColor, Color::system(15)));
        w->setAutoFillBackground(true);
        break;
    case ControlKind::TextBox:
        pal.setColor(QPalette::Text, color(s.foreColor, Color::system(8)));
        pal.setColor(QPalette::Base, color(s.backColor, Color::system(5)));
        break;
    case ControlKind::CommandButton:
    case ControlKind::CheckBox:
        // Only a graphical button shows a face colour of its own.
        if (s.graphical && !s.backColor.isNone())
            pal.setColor(QPalette::Button, color(s.backColor, Color::system(15)));
        // Without a colour of its own the caption keeps the colour the palette already has.
        if (!s.foreColor.isNone())
            pal.setColor(QPalette::ButtonText, color(s.foreColor, Color::system(8)));
        break;
    default:
        break;
    }
    w->setPalette(pal);
}

void WindowView::showHiddenPictures() {
    // Works on a copy, because updateContent takes each decoded picture out of hiddenPictures_
    // during the loop.
    const QList<Control*> waiting(hiddenPictures_.begin(), hiddenPictures_.end());
    for (Control* c : waiting)
        if (c->effectivelyVisible())
            updateContent(*c);
}

void WindowView::updateGeometry(Control& c) {
    if (QWidget* w = widgets_.value(&c))
        w->setGeometry(pixelRect(c));
}

// Brings caption, picture or value up to date from the settings, whichever the kind has. It serves
// the first build, later changes and pictures that have just come into view.
void WindowView::updateContent(Control& c) {
    QWidget* w = widgets_.value(&c);
    if (!w)
        return;
    const Settings& s = c.settings();
    switch (c.kind()) {
    case ControlKind::Label:
        static_cast<QLabel*>(w)->setText(shownText(s.caption));
        break;
    case ControlKind::Image:
    case ControlKind::PictureBox:
        if (c.kind() == ControlKind::PictureBox)
            static_cast<QLabel*>(w)->setFrameStyle(s.border == Border::None ? QFrame::NoFrame
                                                                            : QFrame::Panel | QFrame::Sunken);
        // A hidden picture is decoded when it is first shown: the gallery and the quiz keep nine
        // portraits each hidden, and decoding them all would slow their first opening.
        if (!s.picture.isEmpty() && !c.effectivelyVisible()) {
            // Only remembered here. showHiddenPictures comes back for it after a visibility
            // change.
            hiddenPictures_.insert(&c);
            break;
        }
        // Also reached by a hidden control whose picture was emptied: it is cleared at once and no
        // longer waits.
        hiddenPictures_.remove(&c);
        static_cast<QLabel*>(w)->setPixmap(s.picture.isEmpty() ? QPixmap() : picturePixmap(s.picture));
        break;
    case ControlKind::TextBox: {
        auto* t = static_cast<QLineEdit*>(w);
        // When the user's own typing comes back through the model the texts are equal. Setting the
        // text again would throw the cursor to the start at each keystroke.
        if (t->text() != s.caption) {
            const QSignalBlocker block(t);
            t->setText(s.caption);
            t->setCursorPosition(0); // text set by code shows from its start
        }
        break;
    }
    case ControlKind::CommandButton:
        static_cast<QAbstractButton*>(w)->setText(s.caption);
        break;
    case ControlKind::CheckBox:
    case ControlKind::OptionButton: {
        auto* b = static_cast<QAbstractButton*>(w);
        const QSignalBlocker block(b);
        b->setText(s.caption);
        // Any value but 0 shows as checked, so 1 and 2 look the same.
        b->setChecked(s.value != 0);
        break;
    }
    case ControlKind::Frame:
        static_cast<QGroupBox*>(w)->setTitle(s.caption);
        break;
    default:
        break;
    }
}

void WindowView::controlChanged(Control& c, Prop p) {
    if (!alive_)
        return;
    // Timers come first because they have no widget and would be dropped by the lookup below.
    if (c.kind() == ControlKind::Timer) {
        if (QTimer* t = timers_.value(&c)) {
            t->setInterval(c.settings().interval);
            // Starting a running QTimer begins its interval anew. A change that comes 300 ms into
            // a 1000 ms interval puts the next tick 1000 ms after the change, not 700.
            if (c.enabled())
                t->start();
            else
                t->stop();
        }
        return;
    }
    QWidget* w = widgets_.value(&c);
    if (!w)
        return;
    switch (p) {
    case Prop::Visible:
        w->setVisible(c.visible());
        // Showing a container can bring pictures inside it into view, so all the waiting pictures
        // are checked, not just this control.
        showHiddenPictures();
        break;
    case Prop::Enabled:
        w->setEnabled(c.enabled());
        break;
    case Prop::Geometry:
        updateGeometry(c);
        break;
    case Prop::Focus:
        // A hidden window leaves its widgets' focus alone. focusActive later takes it from the
        // model's active control.
        if (isVisible())
            w->setFocus(Qt::OtherFocusReason);
        break;
    case Prop::Colors:
        applyColors(c);
        break;
    default:
        updateContent(c);
        if (c.kind() == ControlKind::Label || c.kind() == ControlKind::TextBox)
            if (QAccessible::isActive()) {
                // The event names only the widget, and a screen reader then asks for the new text
                // itself. It is sent only while such a tool is active.
                QAccessibleEvent ev(w, QAccessible::NameChanged);
                QAccessible::updateAccessibility(&ev);
            }
        break;
    }
}

void WindowView::windowChanged(Prop p) {
    if (!alive_)
        return;
    const WindowSettings& w = form_.window().settings();
    switch (p) {
    case Prop::Geometry:
        // The layout's fixed size constraint makes the whole window follow.
        client_->setFixedSize(twipsToPixels(w.clientWidth), twipsToPixels(w.clientHeight));
        break;
    case Prop::Surface:
        client_->surfaceChanged();
        break;
    case Prop::Caption:
        setWindowTitle(w.caption);
        setAccessibleName(w.caption);
        break;
    default:
        break;
    }
}

void WindowView::focusActive() {
    if (Control* c = form_.activeControl())
        if (QWidget* w = widgets_.value(c))
            w->setFocus(Qt::ActiveWindowFocusReason);
}

void WindowView::hideKeepingPlace() {
    // Only a visible window has a place worth keeping, so hiding it a second time does not
    // overwrite the first place. For a top-level widget pos() includes the frame, which matches
    // setFramePosition below.
    if (isVisible())
        keptPlace_ = pos();
    hide();
}

// Before the first hide there is no kept place, and the window manager chooses. The place is set
// on the widget and, once a native window exists, on that too, before the window is mapped.
void WindowView::showAtKeptPlace() {
    if (keptPlace_) {
        move(*keptPlace_);
        if (QWindow* w = windowHandle())
            w->setFramePosition(*keptPlace_);
    }
    show();
}

bool WindowView::eventFilter(QObject* watched, QEvent* e) {
    // However a control came by the focus (Tab, a click, a move by the program), the model knows it
    // and gives it back when the window is shown again.
    if (e->type() == QEvent::FocusIn && alive_)
        if (Control* c = controls_.value(static_cast<QWidget*>(watched)))
            program().userFocus(*c);
    // The base class returns false, so the widget still receives its focus event.
    return QWidget::eventFilter(watched, e);
}

void WindowView::keyPressEvent(QKeyEvent* e) {
    // F10, which no control takes, enters the menu bar as Alt does.
    if (menuBar_ && e->key() == Qt::Key_F10 && (e->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        e->accept();
        // enterMenuBar works as a toggle, so a held key would flip the menu bar in and out.
        // Repeats are accepted but do nothing.
        if (!e->isAutoRepeat())
            enterMenuBar();
        return;
    }
    QWidget::keyPressEvent(e);
}

void WindowView::enterMenuBar() {
    // The menu bar's own keyboard mode, entered (or left) the way the Alt key does it: Alt pressed
    // and released alone, which the menu bar watches for on its window.
    QKeyEvent press(QEvent::ShortcutOverride, Qt::Key_Alt, Qt::NoModifier);
    // sendEvent delivers before it returns, so the events can live on the stack and the press is
    // handled before the release is sent.
    QCoreApplication::sendEvent(this, &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Alt, Qt::NoModifier);
    QCoreApplication::sendEvent(this, &release);
}

void WindowView::closeEvent(QCloseEvent* e) {
    // The model decides: the close box unloads this window only.
    e->ignore();
    // With the event ignored, the window stays open until the model hides or destroys it. A
    // detached view has no model left to ask.
    if (alive_)
        program().userClose(form_);
}

} // namespace orv
