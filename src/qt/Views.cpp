/*
 * Shows a form of the model as Qt widgets and reports what the user does back to the form's
 * program. WindowView builds the menu, the client area and the control widgets from the settings,
 * then registers itself with the form; later the model's changes arrive through controlChanged and
 * windowChanged. Maps from model objects to widgets, timers and actions join the two sides. A call
 * into the program may close the window, so alive_, cleared by detach, is checked before the form
 * is used again.
 */
#include "Views.h"

#include "Pictures.h"
#include "Program.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QBitmap>
#include <QCloseEvent>
#include <QFontDatabase>
#include <QGroupBox>
#include <QIcon>
#include <QImageReader>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWindow>

#include <limits>

namespace orv {

namespace {

// Model positions are in twips relative to the container, and a Qt child is placed relative to its
// parent widget, so no offset is added.
QRect pixelRect(const Control& c) {
    return QRect(twipsToPixels(c.left()), twipsToPixels(c.top()), twipsToPixels(c.width()),
                 twipsToPixels(c.height()));
}

// Shown texts break lines at a single carriage return.
QString shownText(QString s) { return s.replace(QChar(13), QChar(10)); }

} // namespace

// Gives the name back as it came if it is installed in whatever case, else the first installed
// substitute in its own spelling, else the name unchanged, which leaves the fallback to Qt. The
// first call reads the font database, so the application object must exist by then.
QString installedFamily(const QString& family) {
    // Lower-case name to the installed family's own spelling, without the "[foundry]" that the list
    // adds where two foundries make one family; the set of fonts does not change in a run.
    static const QHash<QString, QString> installed = [] {
        QHash<QString, QString> h;
        for (QString f : QFontDatabase::families()) {
            // "Name [foundry]" is stored under "name" with the value "Name"; at > 0 keeps a name
            // from being cut to nothing.
            if (const qsizetype at = f.indexOf(QLatin1String(" ["));
                at > 0 && f.endsWith(QLatin1Char(']')))
                f.truncate(at);
            h.insert(f.toLower(), f);
        }
        return h;
    }();
    if (installed.contains(family.toLower()))
        return family;
    for (const QString& s : QFont::substitutes(family))
        if (auto it = installed.find(s.toLower()); it != installed.end())
            return *it;
    return family;
}

namespace {

QFont toQFont(const Font& f) {
    // Asking Qt for a family that is not installed makes it sort every font on the machine for a
    // fallback (tens of milliseconds per family); the substitute is named directly instead.
    QFont q(installedFamily(f.family));
    // Qt refuses a point size of zero or less, so the model's size must be positive. The weight
    // goes over unconverted and is read on Qt's scale, where 400 is normal and 700 bold.
    q.setPointSizeF(f.size);
    q.setWeight(QFont::Weight(f.weight));
    return q;
}

// An icon-format picture is drawn at the platform's standard icon size: the file's image of that size,
// else the nearest larger one scaled down, else the largest smaller one scaled up.
QImage iconPicture(const QString& path) {
    constexpr int kIconSize = 32;
    QImageReader reader(QStringLiteral(":/") + path);
    // With images of 16, 24, 48 and 64 pixels, larger ends as the 48 one and is scaled down; with
    // just 16 and 24, smaller ends as the 24 one and is scaled up.
    QImage exact, larger, smaller;
    do {
        const QImage img = reader.read();
        // In a do-while loop continue goes to the condition, so an image that cannot be read is
        // passed over and the next one is tried.
        if (img.isNull())
            continue;
        // An image is judged by its longer side, so one of 32 by 16 is not exact and counts as
        // smaller.
        const int side = std::max(img.width(), img.height());
        if (img.width() == kIconSize && img.height() == kIconSize) {
            // An icon file may hold several images of one size; the first of 32 by 32 wins.
            if (exact.isNull())
                exact = img;
        } else if (side > kIconSize) {
            if (larger.isNull() || side < std::max(larger.width(), larger.height()))
                larger = img;
        } else if (smaller.isNull() || side > std::max(smaller.width(), smaller.height())) {
            smaller = img;
        }
    } while (reader.jumpToNextImage());
    if (!exact.isNull())
        return exact;
    // Both are null when nothing could be read; the null image is then returned unscaled.
    const QImage& near = larger.isNull() ? smaller : larger;
    return near.isNull() ? near
                         : near.scaled(kIconSize, kIconSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

// A background picture, at its own pixel size; an icon file at the standard icon size.
QImage loadBackground(const QString& path) {
    // The comparison is case-sensitive: the path must end in lower-case ".ico" to be treated as an
    // icon.
    return path.endsWith(QLatin1String(".ico")) ? iconPicture(path) : loadPicture(path);
}

QPixmap picturePixmap(const QString& path) {
    return QPixmap::fromImage(loadBackground(path));
}

// The icon-shaped mouse pointer: a small square within a square.
QCursor iconCursor() {
    // drawRect covers one pixel more than the given size, so the outer square spans 8 to 24 and
    // the inner one 13 to 19. Both centre on 16, the hot spot.
    QPixmap pm(32, 32);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::white);
    p.drawRect(8, 8, 16, 16);
    p.drawRect(13, 13, 6, 6);
    // The painter must let go of the pixmap before the cursor is made from it.
    p.end();
    return QCursor(pm, 16, 16);
}

// Name of the dynamic property that ShapeView sets on itself and graphicAccessible looks for.
const char* const kGraphicRole = "orvGraphic";

// Assistive technology sees a drawn shape as a graphic, not as an empty pane.
QAccessibleInterface* graphicAccessible(const QString&, QObject* object) {
    // The factory is asked about other objects too; returning null leaves those to Qt's remaining
    // factories.
    auto* w = qobject_cast<QWidget*>(object);
    if (w && w->property(kGraphicRole).toBool())
        return new QAccessibleWidget(w, QAccessible::Graphic);
    return nullptr;
}

// A frame: an etched rectangle whose top line runs through the middle of the caption, broken behind
// it. The drawing is kept while nothing it depends on changes, so showing a window again draws no text.
class FrameView : public QGroupBox {
public:
    using QGroupBox::QGroupBox;

protected:
    // Renders into cache_ when the snapshot differs from the last one and then copies the cache to
    // the screen, so an unchanged frame costs one pixmap copy.
    void paintEvent(QPaintEvent*) override {
        const qreal ratio = devicePixelRatioF();
        const Drawn now{rect(),       isEnabled(),         title(), palette().cacheKey(),
                        font().key(), autoFillBackground(), ratio};
        if (cache_.isNull() || now != drawn_) {
            // Device pixels, so the drawing stays sharp on a dense screen; the ratio set next lets
            // the painter go on in logical coordinates.
            cache_ = QPixmap(size() * ratio);
            cache_.setDevicePixelRatio(ratio);
            // Over the frame's own background, as on the screen, so the drawing blends the same.
            const QColor back = palette().color(backgroundRole());
            cache_.fill(autoFillBackground() ? back : QColor(Qt::transparent));
            QPainter p(&cache_);
            const QFontMetrics fm(font());
            // The top line starts at half the text height, level with the middle of the caption.
            // The box is 2 smaller each way because drawRect adds one pixel and the light copy is
            // shifted by another.
            const int middle = fm.height() / 2;
            // A dark line with a light one beside it, one pixel down and right.
            const QRect box(0, middle, width() - 2, height() - middle - 2);
            const QPalette& system = QApplication::palette();
            p.setPen(system.color(QPalette::Dark));
            p.drawRect(box);
            p.setPen(system.color(QPalette::Light));
            p.drawRect(box.translated(1, 1));
            if (!title().isEmpty()) {
                constexpr int indent = 8, pad = 2;
                // A long caption is cut so that 8 pixels stay free at both ends: in a frame 100
                // wide it gets at most 84.
                const int textWidth = std::min(fm.horizontalAdvance(title()), width() - 2 * indent);
                const QRect textRect(indent, 0, textWidth, fm.height());
                // Wipes out both etched lines behind the caption and 2 pixels to either side, so
                // it must come after the rectangles and before the text.
                p.fillRect(textRect.adjusted(-pad, 0, pad, 0), back);
                p.setFont(font());
                p.setPen(palette().color(foregroundRole()));
                p.drawText(textRect, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine | Qt::TextShowMnemonic,
                           title());
            }
            drawn_ = now;
        }
        QPainter(this).drawPixmap(0, 0, cache_);
    }

private:
    // What the cached drawing was made from. A new input to the drawing needs a field here, or the
    // frame keeps showing its old picture; the defaulted comparison then takes the field in by
    // itself.
    struct Drawn {
        QRect rect;
        bool enabled = true;
        QString text;
        // The palette's cache key, which changes when the palette is modified, stands in for
        // comparing its colours one by one.
        qint64 palette = 0;
        QString font;
        bool filled = false;
        // Makes the frame redraw when the window moves to a screen of another pixel density.
        qreal ratio = 1;
        bool operator==(const Drawn&) const = default;
    };
    Drawn drawn_;
    QPixmap cache_;
};

// A graphical button or a check box in push-button style: its face is filled flat in its own colour
// (the palette's Button) inside the platform's 3D edge, where the style would shade it with a gradient.
// Only the drawing is its own; clicks, keys, tooltips and accessibility stay those of the base button.
template <class Base> class FaceButton : public Base {
public:
    using Base::Base;

protected:
    // The base class is a template parameter, so its members have to be reached through this-> for
    // the compiler to look them up there.
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        const QPalette& pal = this->palette();
        const QRect r = this->rect();
        // For a checkable button the pressed look lasts as long as it is checked.
        const bool down = this->isDown() || this->isChecked();
        p.fillRect(r, pal.color(QPalette::Button));
        drawEdge(p, r, down);

        // The edge takes two pixels and one stays free. When down, the content moves one pixel
        // right and down with the sunken edge.
        QRect inner = r.adjusted(3, 3, -3, -3);
        if (down)
            inner.translate(1, 1);
        const QString text = this->text();
        const QPixmap picture = this->icon().isNull() ? QPixmap() : this->icon().pixmap(this->iconSize());
        // Logical size, so a dense pixmap takes the room it fills on the screen; without a picture
        // it is 0 by 0 and drops out of the sum below.
        const QSize pictureSize = picture.deviceIndependentSize().toSize();
        constexpr int flags = Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap | Qt::TextShowMnemonic;
        const int textHeight =
            text.isEmpty() ? 0 : this->fontMetrics().boundingRect(inner, flags, text).height();
        // The gap counts just when both parts are there. In a face 80 high, a 48-pixel picture and
        // a 13-pixel caption give y = 3 + (74 - 48 - 2 - 13) / 2 = 8, and the caption starts at
        // 58.
        const int gap = (!picture.isNull() && textHeight > 0) ? 2 : 0;
        // The picture centred, the caption below it; the two together centred in the face.
        int y = inner.top() + (inner.height() - pictureSize.height() - gap - textHeight) / 2;
        if (!picture.isNull()) {
            p.drawPixmap(inner.left() + (inner.width() - pictureSize.width()) / 2, y, picture);
            y += pictureSize.height() + gap;
        }
        if (textHeight > 0) {
            const QRect textRect(inner.left(), y, inner.width(), textHeight);
            if (this->isEnabled()) {
                p.setPen(pal.color(QPalette::ButtonText));
            } else { // engraved, as the platform greys a caption
                // The light copy goes down first, one pixel off, so that the dark text drawn last
                // lies over it.
                p.setPen(pal.color(QPalette::Light));
                p.drawText(textRect.translated(1, 1), flags, text);
                p.setPen(pal.color(QPalette::Dark));
            }
            p.drawText(textRect, flags, text);
        }
        if (this->hasFocus()) {
            // A dotted rectangle that inverts what lies under it, so it shows on every face colour.
            p.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
            p.setPen(QPen(Qt::white, 1, Qt::DotLine));
            p.setBrush(Qt::NoBrush);
            // An outline reaches one pixel beyond the rectangle's size, so 3 and -4 leave the same
            // three pixels free on all sides.
            p.drawRect(r.adjusted(3, 3, -4, -4));
        }
    }

private:
    // Two lines on each side: light at the top and left and dark at the bottom and right when up,
    // sunken when pressed.
    static void drawEdge(QPainter& p, const QRect& r, bool down) {
        // The application's palette, not the button's: a button with a face colour of its own
        // keeps the standard edge.
        const QPalette pal = QApplication::palette();
        const QColor highlight = pal.color(QPalette::Light), light = pal.color(QPalette::Midlight);
        const QColor shadow = pal.color(QPalette::Dark), darkShadow = pal.color(QPalette::Shadow);
        // Draws one ring. The second pair of lines overwrites the bottom-left and top-right corner
        // pixels, so the order of the pairs shows.
        const auto frame = [&p](const QRect& f, const QColor& topLeft, const QColor& bottomRight) {
            p.setPen(topLeft);
            p.drawLine(f.topLeft(), f.topRight());
            p.drawLine(f.topLeft(), f.bottomLeft());
            p.setPen(bottomRight);
            p.drawLine(f.bottomLeft(), f.bottomRight());
            p.drawLine(f.topRight(), f.bottomRight());
        };
        if (down) {
            frame(r, shadow, highlight);
            frame(r.adjusted(1, 1, -1, -1), darkShadow, light);
        } else {
            frame(r, highlight, darkShadow);
            frame(r.adjusted(1, 1, -1, -1), light, shadow);
        }
    }
};

// A drawn shape: rectangle, rounded rectangle, oval or circle, filled and outlined.
class ShapeView : public QWidget {
public:
    // Keeps references, not copies: the shape's settings are read afresh at each paint, and the
    // view and the shape must live as long as it paints.
    ShapeView(WindowView& view, Shape& shape, QWidget* parent) : QWidget(parent), view_(view), shape_(shape) {
        // A static local, so the factory is installed once, when the first shape is made, however
        // many follow.
        static const bool installed = (QAccessible::installFactory(graphicAccessible), true);
        (void)installed;
        setProperty(kGraphicRole, true);
        // Shapes do not take clicks; the press reaches what lies below, such as the client area
        // with its userMouseDown.
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAccessibleName(shape.displayName());
    }

protected:
    void paintEvent(QPaintEvent*) override {
        const Settings& s = shape_.settings();
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        // A one-pixel pen is centred on the outline. Moved in by half a pixel, it covers whole
        // pixels and is not clipped at the widget's border.
        QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
        if (s.shape == ShapeKind::Circle || s.shape == ShapeKind::Square || s.shape == ShapeKind::RoundedSquare) {
            // These kinds use the largest centred square. A widget of 60 by 30 leaves 59 by 29, so
            // d is 29 and the left edge is 30 - 14.5 = 15.5.
            const qreal d = std::min(r.width(), r.height());
            r = QRectF(r.center().x() - d / 2, r.center().y() - d / 2, d, d);
        }
        p.setPen(QPen(view_.color(s.borderColor, Color::system(8)), 1));
        // No fill colour means an open outline with what lies behind showing through. The fallback
        // argument plays no part, since the colour is set in that branch.
        p.setBrush(s.fillColor.isNone() ? QBrush(Qt::NoBrush) : QBrush(view_.color(s.fillColor, s.fillColor)));
        switch (s.shape) {
        case ShapeKind::Rectangle:
        case ShapeKind::Square:
            p.drawRect(r);
            break;
        case ShapeKind::RoundedRectangle:
        case ShapeKind::RoundedSquare: {
            // The corner grows with the shape: a sixth of the shorter side, so 10 for one of 60 by
            // 90.
            const qreal radius = std::min(r.width(), r.height()) / 6;
            p.drawRoundedRect(r, radius, radius);
            break;
        }
        case ShapeKind::Oval:
        case ShapeKind::Circle:
            p.drawEllipse(r);
            break;
        }
    }

private:
    WindowView& view_;
    Shape& shape_;
};

// Enter on a focused push button presses it, as Space does; a check box keeps to Space.
class EnterPresses : public QObject {
public:
    using QObject::QObject;

protected:
    // Returning true ends the event here, so the button's own key handling does not see this
    // Enter. The cast is unchecked: install the filter on a QAbstractButton and nothing else.
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (e->type() != QEvent::KeyPress)
            return false;
        auto* k = static_cast<QKeyEvent*>(e);
        // Enter on the number pad carries the keypad modifier, which is therefore masked out; with
        // Shift, Ctrl or Alt the key passes through.
        if ((k->key() != Qt::Key_Return && k->key() != Qt::Key_Enter) ||
            (k->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
            return false;
        // Auto-repeats are swallowed but do not click, so holding Enter does not fire the command
        // again and again.
        if (!k->isAutoRepeat())
            static_cast<QAbstractButton*>(watched)->click();
        return true;
    }
};

} // namespace

// All images of an icon file, so the window system can pick the size it needs.
QIcon loadIcon(const QString& path) {
    // Stays a null icon when the file is missing or unreadable; single unreadable images are left
    // out.
    QIcon icon;
    QImageReader reader(QStringLiteral(":/") + path);
    do {
        const QImage img = reader.read();
        if (!img.isNull())
            icon.addPixmap(QPixmap::fromImage(img));
    } while (reader.jumpToNextImage());
    return icon;
}

// The background is decoded once here and kept, so repainting does not read the picture again.
ClientArea::ClientArea(WindowView& view, QWidget* parent) : QWidget(parent), view_(view) {
    const WindowSettings& w = view.form().window().settings();
    if (!w.picture.isEmpty())
        background_ = loadBackground(w.picture);
}

// Reached from windowChanged when the form's surface was drawn on. While userPaint runs inside
// paintEvent the call is ignored: that paint copies the surface anyway, and update() here would
// ask for another paint, which would call userPaint again, without end.
void ClientArea::surfaceChanged() {
    if (painting_)
        return;
    // Tells the next paintEvent that the surface is up to date and need only be copied.
    surfaceFresh_ = true;
    update();
}

// Layers the back colour, the background picture and then the form's surface. A paint that follows
// surfaceChanged copies the surface as it is; one asked for by the window system has the program
// redraw it first through userPaint.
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
            painting_ = true;
            form.program().userPaint(form);
            painting_ = false;
        }
        // The mark serves one paint. A later one without a surfaceChanged before it asks the
        // program again. The view is checked once more because userPaint may have closed the
        // window.
        surfaceFresh_ = false;
        if (view_.alive())
            p.drawImage(0, 0, form.surface());
    }
}

void ClientArea::mousePressEvent(QMouseEvent* e) {
    if (!view_.alive())
        return;
    // The model's button numbers are 1, 2 for right and 4 for middle; a button that is neither
    // right nor middle is reported as 1.
    std::int16_t button = 1;
    if (e->button() == Qt::RightButton)
        button = 2;
    else if (e->button() == Qt::MiddleButton)
        button = 4;
    // A bit mask, so the keys add up: Shift with Ctrl is 3, Ctrl with Alt is 6.
    std::int16_t shift = 0;
    if (e->modifiers() & Qt::ShiftModifier)
        shift |= 1;
    if (e->modifiers() & Qt::ControlModifier)
        shift |= 2;
    if (e->modifiers() & Qt::AltModifier)
        shift |= 4;
    // Rounded down to a whole pixel before scaling, so a press at 10.7 is reported as 10 times
    // kTwipsPerPixel, the near edge of that pixel.
    const QPointF pos = e->position();
    view_.form().program().userMouseDown(view_.form(), button, shift, float(std::floor(pos.x()) * kTwipsPerPixel),
                                         float(std::floor(pos.y()) * kTwipsPerPixel));
}

TextBoxView::TextBoxView(WindowView& view, TextBox& box, QWidget* parent)
    : QLineEdit(parent), view_(view), box_(box) {}

// Turns the key into a character code or a text, passes it to the program's KeyPress and then does
// what the answer says: keep, replace or drop. Keys without a character skip KeyPress. Code 0
// stands for "no character" on the way in and "dropped" on the way out.
void TextBoxView::keyPressEvent(QKeyEvent* e) {
    if (!view_.alive())
        return;
    const int key = e->key();
    const bool ctrl = e->modifiers() & Qt::ControlModifier;
    const QString text = e->text();
    std::int16_t code = 0;
    if (key == Qt::Key_Backspace)
        code = ctrl ? 127 : 8;
    else if (ctrl && key >= Qt::Key_A && key <= Qt::Key_Z)
        code = std::int16_t(key - Qt::Key_A + 1); // Ctrl+C is 3, Ctrl+V 22, Ctrl+X 24
    else if (key == Qt::Key_Return || key == Qt::Key_Enter)
        code = 13;
    else if (text.size() == 1 && (text.at(0).unicode() < 32 || text.at(0).unicode() == 127))
        code = std::int16_t(text.at(0).unicode());
    else if (!text.isEmpty() && key != Qt::Key_Delete) {
        // Text may hold more than one code unit, so it takes its own path through typed and is
        // finished here.
        const std::optional<QString> kept = typed(text);
        if (!kept)
            return;
        e->accept();
        // Unchanged text goes to the line edit as the original event, keeping its normal handling;
        // changed text has to be inserted by hand, and empty text means that all of it was
        // refused.
        if (*kept == text)
            QLineEdit::keyPressEvent(e);
        else if (!kept->isEmpty())
            insert(*kept);
        return;
    }
    if (code == 0) { // keys without a character keep their ordinary effect
        QLineEdit::keyPressEvent(e);
        return;
    }
    // Kept to tell later whether the handler changed the code.
    const std::int16_t original = code;
    // The handler can run arbitrary program code, even close this window. The guarded pointer
    // turns null if the widget is destroyed, and it is tested before a member is touched.
    QPointer<TextBoxView> self(this);
    code = view_.form().program().userKeyPress(box_, code);
    if (!self || !view_.alive())
        return;
    e->accept();
    if (code == 0 || code == 13)
        return; // dropped, or Enter handed on: nothing to insert
    // An unchanged code keeps the key's own effect. A changed one is inserted as a character if it
    // is 32 or more: Ctrl+A sends 1, and a handler that answers 65 gets an "A". Other changed
    // codes insert nothing.
    if (code == original)
        QLineEdit::keyPressEvent(e); // the box's own handling: Backspace, Ctrl+V, Ctrl+Backspace
    else if (code >= 32)
        insert(QString(QChar(char16_t(code))));
}

void TextBoxView::inputMethodEvent(QInputMethodEvent* e) {
    // Committed text is typed text: it passes KeyPress as keys do; the text being composed does not.
    if (!view_.alive() || e->commitString().isEmpty()) {
        QLineEdit::inputMethodEvent(e);
        return;
    }
    // No value means that the window went away during KeyPress, so the event is left alone and the
    // box is not touched.
    const std::optional<QString> kept = typed(e->commitString());
    if (!kept)
        return;
    // The commit string is replaced in a fresh event that carries over the composed text, its
    // attributes and the replacement range, so the composition goes on undisturbed.
    QInputMethodEvent filtered(e->preeditString(), e->attributes());
    filtered.setCommitString(*kept, e->replacementStart(), e->replacementLength());
    QLineEdit::inputMethodEvent(&filtered);
    e->accept();
}

// Sends the text through KeyPress one code unit at a time, collects the answers and cuts the
// result to the room left. Empty optional: the window is gone. Empty string: nothing is to be
// inserted.
std::optional<QString> TextBoxView::typed(const QString& text) {
    QPointer<TextBoxView> self(this);
    QString kept;
    for (QChar unit : text) {
        // KeyPress works on signed 16-bit codes, so units from 0x8000 up turn negative: 0xAC00
        // becomes -21504. The cast back to char16_t restores them.
        const std::int16_t code = view_.form().program().userKeyPress(box_, std::int16_t(unit.unicode()));
        if (!self || !view_.alive())
            return std::nullopt;
        // Drops 0 and the control codes 1 to 31, but keeps negative codes, which are the upper
        // half of the 16-bit range.
        if (code != 0 && (code >= 32 || code < 0))
            kept += QChar(char16_t(code));
    }
    // A box with a length limit takes what still fits, never half of a character beyond 16 bits.
    qsizetype room = box_.maxLength() > 0 ? box_.maxLength() - this->text().size() + selectedText().size()
                                          : kept.size();
    // Selected text will be replaced, so it counts as room: a limit of 10 with 9 characters, 3 of
    // them selected, leaves 10 - 9 + 3 = 4. Without a limit the room is the text's own length.
    QString fitting;
    for (qsizetype i = 0; i < kept.size(); ++i) {
        const QChar u = kept.at(i);
        // A pair needs two places and is taken whole or skipped; with one place left a later
        // single unit can still fit. A lone half, as when the handler dropped the other one, is
        // left out.
        if (u.isHighSurrogate() && i + 1 < kept.size() && kept.at(i + 1).isLowSurrogate()) {
            if (room >= 2) {
                fitting += kept.mid(i, 2);
                room -= 2;
            }
            ++i;
        } else if (!u.isSurrogate() && room >= 1) {
            fitting += u;
            --room;
        }
    }
    return fitting;
}

// The line edit handles the focus first, so the program's handler finds the box already focused
// and may safely move the focus on.
void TextBoxView::focusInEvent(QFocusEvent* e) {
    QLineEdit::focusInEvent(e);
    if (view_.alive())
        view_.form().program().userFocus(box_);
}

// Builds in a fixed order: window flags and font, menu bar, client area, controls, stacking, tab
// order, and registration with the form last. Later steps look up what earlier ones put into
// widgets_.
WindowView::WindowView(Form& form) : QWidget(nullptr), form_(form) {
    const WindowSettings& w = form.window().settings();
    // CustomizeWindowHint turns off the default title bar set, so the window shows just the
    // buttons named here and below.
    Qt::WindowFlags flags = Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                            Qt::WindowCloseButtonHint;
    // A tool window is what keeps the form out of the taskbar.
    flags |= (!w.showInTaskbar) ? Qt::Tool : Qt::Window;
    if (w.minButton)
        flags |= Qt::WindowMinimizeButtonHint;
    if (w.maxButton)
        flags |= Qt::WindowMaximizeButtonHint;
    setWindowFlags(flags);
    // Closing must not delete the view; its life is ended by QtPlatform, through destroyView or
    // its destructor.
    setAttribute(Qt::WA_DeleteOnClose, false);
    setWindowTitle(w.caption);
    setAccessibleName(w.caption);
    if (!w.icon.isEmpty())
        setWindowIcon(loadIcon(w.icon));
    if (w.font.isSet())
        setFont(toQFont(w.font));
    if (w.mousePointer == MousePointer::Icon)
        setCursor(iconCursor());

    // One filter serves the command buttons of the window and must exist before buildControl
    // installs it.
    enterPresses_ = new EnterPresses(this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // The window follows the size of its content and cannot be resized by the user; a new fixed
    // size on client_ is enough to resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    if (form.hasMenu()) {
        menuBar_ = new QMenuBar(this);
        // Keeps the bar inside the window on desktops with a global menu, since menuBarHeight is
        // counted in when the window is placed.
        menuBar_->setNativeMenuBar(false);
        // The platform's menu font, regular, whatever font the window gives its controls; every
        // property is set, so none is inherited from the window.
        QFont menuFont = QApplication::font(menuBar_);
        menuFont.setWeight(QFont::Normal);
        menuFont.setResolveMask(QFont::AllPropertiesResolved);
        menuBar_->setFont(menuFont);
        layout->setMenuBar(menuBar_);
        buildMenu();
    }
    client_ = new ClientArea(*this, this);
    client_->setFixedSize(twipsToPixels(w.clientWidth), twipsToPixels(w.clientHeight));
    layout->addWidget(client_);

    // A container has to come before its contents in this list: a control whose container has no
    // widget yet is put into the client area instead.
    for (Control* c : form.controls()) {
        if (c->kind() == ControlKind::MenuItem)
            continue;
        QWidget* parent = client_;
        if (c->container())
            parent = widgets_.value(c->container(), client_);
        if (QWidget* cw = buildControl(*c, parent))
            widgets_.insert(c, cw);
    }
    // Raising reorders siblings, so it waits until the widgets exist; the client area and each
    // frame are ordered separately.
    stack(client_);
    for (Control* c : form.controls())
        if (c->kind() == ControlKind::Frame)
            stack(widgets_.value(c));

    // Focus order follows the layout's tab order.
    QWidget* previous = nullptr;
    // Links neighbours in pairs: for A, B and C it sets A before B, then B before C. Controls
    // without a widget, such as timers, are passed over without breaking the chain.
    for (Control* c : form.tabOrder())
        if (QWidget* cw = widgets_.value(c)) {
            if (previous)
                QWidget::setTabOrder(previous, cw);
            previous = cw;
        }
    form.setView(this);
}

// After detach the form may already be gone, so it is touched only while the view is still alive.
WindowView::~WindowView() {
    if (alive_)
        form_.setView(nullptr);
}

Program& WindowView::program() const { return form_.program(); }

// Cuts the view off from the model before deletion. The widget can live on until the event loop
// deletes it; meanwhile alive_ makes its handlers do nothing and the stopped timers stay quiet.
void WindowView::detach() {
    alive_ = false;
    form_.setView(nullptr);
    for (QTimer* t : timers_)
        t->stop();
}

// The fallback stands in for a colour the settings leave unset, and the program turns the chosen
// one, system colours included, into RGB.
QColor WindowView::color(Color c, Color fallback) const {
    return QColor(form_.program().resolve(c.isNone() ? fallback : c));
}

// Uses the size hint rather than the actual height, so it is right before the window is first
// shown; 0 without a menu.
int WindowView::menuBarHeight() const { return menuBar_ ? menuBar_->sizeHint().height() : 0; }

// Walks the controls once, so a parent item must be listed before its children; an item whose
// parent is not in menus yet lands on the bar itself.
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
            // An item with children is stored through its menu's action, so lookups in actions_
            // work the same for submenus and plain items. It gets no click handler.
            actions_.insert(&item, m->menuAction());
        } else {
            QAction* a = parentMenu ? parentMenu->addAction(item.caption()) : menuBar_->addAction(item.caption());
            actions_.insert(&item, a);
            // The handler holds a reference to the item, which must outlive the connection; with
            // this as context Qt drops the connection when the view is destroyed.
            connect(a, &QAction::triggered, this, [this, &item] {
                if (alive_)
                    program().userClick(item);
            });
        }
    }
}

// A control without a font of its own inherits that of its parent widget, and so the window's.
void WindowView::applyFont(QWidget* w, const Control& c) {
    if (c.settings().font.isSet())
        w->setFont(toQFont(c.settings().font));
}

// Makes the widget for the control's kind and wires its signals to the program, then runs the
// shared steps at the end that fill in geometry, colours and content. Timers and menu items give
// null: they have no widget.
QWidget* WindowView::buildControl(Control& c, QWidget* parent) {
    const Settings& s = c.settings();
    QWidget* w = nullptr;
    switch (c.kind()) {
    case ControlKind::Label: {
        auto* l = new QLabel(parent);
        // Captions are shown literally, even if they look like markup.
        l->setTextFormat(Qt::PlainText);
        l->setWordWrap(true);
        // With a frame QLabel would otherwise add an indent of its own and push the text away from
        // the edge.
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
        // Without stretch the picture keeps its size at the top left corner and is cut off at the
        // label's edge.
        l->setScaledContents(s.stretch);
        l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        if (s.border == Border::Sunken) {
            l->setFrameStyle(QFrame::Panel | QFrame::Sunken);
            l->setLineWidth(2);
        } else if (s.border == Border::Single) {
            l->setFrameStyle(QFrame::Box | QFrame::Plain);
        }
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
        // textChanged also fires for text set by code; updateContent blocks it there, so what
        // arrives here is an edit made in the box.
        connect(t, &QLineEdit::textChanged, this, [this, &box](const QString& text) {
            if (alive_)
                program().userTextEdited(box, text);
        });
        w = t;
        break;
    }
    case ControlKind::CommandButton: {
        QAbstractButton* b = nullptr;
        // A picture calls for a tool button, which can set the caption under the icon; without one
        // a push button is used.
        if (!s.picture.isEmpty()) {
            auto* tb = s.graphical ? new FaceButton<QToolButton>(parent) : new QToolButton(parent);
            tb->setToolButtonStyle(s.caption.isEmpty() ? Qt::ToolButtonIconOnly : Qt::ToolButtonTextUnderIcon);
            const QPixmap pm = picturePixmap(s.picture);
            tb->setIcon(QIcon(pm));
            // The icon size is the picture's own, so the icon is not scaled down to the style's
            // default.
            tb->setIconSize(pm.size());
            tb->setAutoRaise(false);
            b = tb;
            // With no caption to read out, the tooltip becomes the button's accessible name.
            if (s.caption.isEmpty())
                b->setAccessibleName(s.toolTip);
        } else {
            b = s.graphical ? new FaceButton<QPushButton>(parent) : new QPushButton(parent);
            static_cast<QPushButton*>(b)->setAutoDefault(false);
        }
        // A tool button by default takes focus by Tab alone; this lets a click focus it too, as
        // with a push button.
        b->setFocusPolicy(Qt::StrongFocus);
        b->installEventFilter(enterPresses_);
        connect(b, &QAbstractButton::clicked, this, [this, &c] {
            if (alive_)
                program().userClick(c);
        });
        w = b;
        break;
    }
    case ControlKind::CheckBox: {
        auto* b = s.graphical ? new FaceButton<QPushButton>(parent) : new QPushButton(parent);
        b->setCheckable(true);
        b->setAutoDefault(false);
        // clicked comes from a press and not from setChecked, so a value set by the model in
        // updateContent does not return as a click.
        connect(b, &QAbstractButton::clicked, this, [this, &c] {
            if (alive_)
                program().userClick(c);
        });
        w = b;
        break;
    }
    case ControlKind::OptionButton: {
        // Radio buttons with the same parent widget exclude one another, so the container decides
        // which options form a group.
        auto* r = new QRadioButton(parent);
        connect(r, &QAbstractButton::clicked, this, [this, &c] {
            if (alive_)
                program().userClick(c);
        });
        w = r;
        break;
    }
    case ControlKind::Frame:
        w = new FrameView(parent);
        break;
    case ControlKind::Timer: {
        // A timer without a handler gets no QTimer; controlChanged then finds nothing in timers_
        // and leaves it at that.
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
    // Must come before the calls below, which find the widget through this map and would otherwise
    // do nothing.
    widgets_.insert(&c, w);
    applyFont(w, c);
    if (!s.toolTip.isEmpty())
        w->setToolTip(s.toolTip);
    updateGeometry(c);
    applyColors(c);
    updateContent(c);
    w->setEnabled(s.enabled);
    w->setVisible(s.visible);
    return w;
}

// Drawn controls listed earlier lie above later ones; windowed controls lie above all.
void WindowView::stack(QWidget* parent) {
    // raise() puts a widget on top of its siblings, so the one raised last wins. For drawn A and B
    // and a windowed T the calls are B, A, T, which leaves T on top, then A, then B.
    const auto& controls = form_.controls();
    for (auto it = controls.rbegin(); it != controls.rend(); ++it)
        if (QWidget* w = widgets_.value(*it); w && w->parentWidget() == parent && !(*it)->isWindowed())
            w->raise();
    // Forward order here: among windowed controls the later one lies above the earlier.
    for (Control* c : controls)
        if (QWidget* w = widgets_.value(c); w && w->parentWidget() == parent && c->isWindowed())
            w->raise();
}

void WindowView::applyColors(Control& c) {
    QWidget* w = widgets_.value(&c);
    if (!w)
        return;
    const Settings& s = c.settings();
    // Starts from the widget's current palette, so roles that are not set below keep their
    // colours.
    QPalette pal = w->palette();
    switch (c.kind()) {
    case ControlKind::Label:
        pal.setColor(QPalette::WindowText, color(s.foreColor, Color::system(8)));
        pal.setColor(QPalette::Window, color(s.backColor, Color::system(15)));
        // A transparent label is left unfilled, and its parent shows through.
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
        // A line edit draws with Text and Base, not with WindowText and Window.
        pal.setColor(QPalette::Text, color(s.foreColor, Color::system(8)));
        pal.setColor(QPalette::Base, color(s.backColor, Color::system(5)));
        break;
    case ControlKind::CommandButton:
    case ControlKind::CheckBox:
        // Only a graphical button shows a face colour of its own.
        if (s.graphical && !s.backColor.isNone())
            pal.setColor(QPalette::Button, color(s.backColor, Color::system(15)));
        if (!s.foreColor.isNone())
            pal.setColor(QPalette::ButtonText, color(s.foreColor, Color::system(8)));
        break;
    default:
        break;
    }
    w->setPalette(pal);
}

// Runs after a control's visibility changed, since showing a container can bring its pictures into
// view as well.
void WindowView::showHiddenPictures() {
    // A copy, because updateContent removes controls from hiddenPictures_ while the loop runs.
    const QList<Control*> waiting(hiddenPictures_.begin(), hiddenPictures_.end());
    for (Control* c : waiting)
        if (c->effectivelyVisible())
            updateContent(*c);
}

void WindowView::updateGeometry(Control& c) {
    if (QWidget* w = widgets_.value(&c))
        w->setGeometry(pixelRect(c));
}

// Brings caption, picture or value from the settings to the widget; used both when building and
// after a change in the model.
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
            hiddenPictures_.insert(&c);
            break;
        }
        hiddenPictures_.remove(&c);
        // An empty picture name clears the label.
        static_cast<QLabel*>(w)->setPixmap(s.picture.isEmpty() ? QPixmap() : picturePixmap(s.picture));
        break;
    case ControlKind::TextBox: {
        auto* t = static_cast<QLineEdit*>(w);
        // While the user types, the model's echo of the edit comes back here with the same text;
        // leaving it alone keeps the cursor where it is.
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
        // Any value other than 0 counts as checked.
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

// Entry point for the model's changes to a control. Properties without a case of their own go to
// updateContent, which rereads the settings.
void WindowView::controlChanged(Control& c, Prop p) {
    if (!alive_)
        return;
    if (c.kind() == ControlKind::Timer) {
        if (QTimer* t = timers_.value(&c)) {
            // start() on a running timer begins the interval anew, so a change to an enabled timer
            // also resets its countdown.
            t->setInterval(c.settings().interval);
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
        showHiddenPictures();
        break;
    case Prop::Enabled:
        w->setEnabled(c.enabled());
        break;
    case Prop::Geometry:
        updateGeometry(c);
        break;
    case Prop::Focus:
        // A hidden window takes no focus now; showWindow calls focusActive, which picks up the
        // form's active control.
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
                // A screen reader is told of the new text; with none active the event is not made
                // at all.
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
        // The layout's fixed-size constraint makes the window follow the client area.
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
    // A second hide keeps the place from the first, since a hidden window's position is not taken.
    if (isVisible())
        keptPlace_ = pos();
    hide();
}

void WindowView::showAtKeptPlace() {
    if (keptPlace_) {
        move(*keptPlace_);
        // pos() includes the window frame, so the native window, where one exists already, is
        // given the frame's position too.
        if (QWindow* w = windowHandle())
            w->setFramePosition(*keptPlace_);
    }
    show();
}

void WindowView::closeEvent(QCloseEvent* e) {
    // The model decides: the close box unloads this window only.
    e->ignore();
    // The program may hide or unload the window from here. destroyView deletes the view later, so
    // this handler can still return into it.
    if (alive_)
        program().userClose(form_);
}

} // namespace orv
