/*
 * Paints the face of a graphical button and turns Enter and the arrow keys into clicks. paintFace
 * layers the flat fill, the two-line edge, the picture with its caption and the focus rectangle,
 * in that order, from the button's current state. The two event filters keep no state of their
 * own: they look at key presses without Shift, Ctrl or Alt and return false to let other events
 * through. Both act through click(), so the button's own clicked signal carries the result on.
 */
#include "ButtonViews.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QRadioButton>

namespace orv {

namespace {

// Two lines on each side: light at the top and left and dark at the bottom and right when up,
// sunken when pressed.
void drawEdge(QPainter& p, const QRect& r, bool down) {
    const QPalette pal = QApplication::palette();
    const QColor highlight = pal.color(QPalette::Light), light = pal.color(QPalette::Midlight);
    const QColor shadow = pal.color(QPalette::Dark), darkShadow = pal.color(QPalette::Shadow);
    // The bottom and right lines come second, so the two corner pixels they share with the top and
    // left lines take the bottomRight colour.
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

} // namespace

void paintFace(QAbstractButton& b) {
    QPainter p(&b);
    const QPalette& pal = b.palette();
    const QRect r = b.rect();
    // A checked button stays drawn as pressed, which is how a check box in push-button style shows
    // its state.
    const bool down = b.isDown() || b.isChecked();
    p.fillRect(r, pal.color(QPalette::Button));
    drawEdge(p, r, down);

    QRect inner = r.adjusted(3, 3, -3, -3);
    if (down)
        inner.translate(1, 1);
    const QString text = b.text();
    const QPixmap picture = b.icon().isNull() ? QPixmap() : b.icon().pixmap(b.iconSize());
    const QSize pictureSize = picture.deviceIndependentSize().toSize();
    constexpr int flags = Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap | Qt::TextShowMnemonic;
    const int textHeight = text.isEmpty() ? 0 : b.fontMetrics().boundingRect(inner, flags, text).height();
    // For a face 60 pixels high with a 32-pixel picture and a 13-pixel caption, inner is 54 high
    // from 3, so y is 3 + (54 - 32 - 2 - 13) / 2 = 6 and the caption starts at 40.
    const int gap = (!picture.isNull() && textHeight > 0) ? 2 : 0;
    // The picture centred, the caption below it; the two together centred in the face.
    int y = inner.top() + (inner.height() - pictureSize.height() - gap - textHeight) / 2;
    if (!picture.isNull()) {
        p.drawPixmap(inner.left() + (inner.width() - pictureSize.width()) / 2, y, picture);
        y += pictureSize.height() + gap;
    }
    if (textHeight > 0) {
        const QRect textRect(inner.left(), y, inner.width(), textHeight);
        if (b.isEnabled()) {
            p.setPen(pal.color(QPalette::ButtonText));
        } else { // engraved, as the platform greys a caption
            p.setPen(pal.color(QPalette::Light));
            p.drawText(textRect.translated(1, 1), flags, text);
            p.setPen(pal.color(QPalette::Dark));
        }
        p.drawText(textRect, flags, text);
    }
    if (b.hasFocus()) {
        // A dotted rectangle that inverts what lies under it, so it shows on every face colour.
        p.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
        p.setPen(QPen(Qt::white, 1, Qt::DotLine));
        p.setBrush(Qt::NoBrush);
        p.drawRect(r.adjusted(3, 3, -4, -4));
    }
}

bool EnterPresses::eventFilter(QObject* watched, QEvent* e) {
    if (e->type() != QEvent::KeyPress)
        return false;
    auto* k = static_cast<QKeyEvent*>(e);
    if ((k->key() != Qt::Key_Return && k->key() != Qt::Key_Enter) ||
        (k->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return false;
    // A held key repeats; the repeats are swallowed without a click, so one long press counts
    // once.
    if (!k->isAutoRepeat())
        static_cast<QAbstractButton*>(watched)->click();
    return true;
}

bool OptionArrows::eventFilter(QObject* watched, QEvent* e) {
    if (e->type() != QEvent::KeyPress)
        return false;
    auto* k = static_cast<QKeyEvent*>(e);
    if ((k->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return false;
    bool forward = true;
    switch (k->key()) {
    case Qt::Key_Right:
    case Qt::Key_Down:
        break;
    case Qt::Key_Left:
    case Qt::Key_Up:
        forward = false;
        break;
    default:
        return false;
    }
    // The group is the options in the same container; the focus chain runs round in tab order.
    auto* from = static_cast<QWidget*>(watched);
    const auto step = [forward](QWidget* w) {
        return forward ? w->nextInFocusChain() : w->previousInFocusChain();
    };
    // Stops at the first usable option or back at the start. With A, B and C in a group and B
    // disabled, Down goes from A to C and then round to A.
    for (QWidget* w = step(from); w && w != from; w = step(w)) {
        auto* option = qobject_cast<QRadioButton*>(w);
        if (option && option->parentWidget() == from->parentWidget() && option->isVisible() &&
            option->isEnabled()) {
            // Focus moves first, so the next arrow key starts from the new option; click() then
            // checks it and sends clicked, which setChecked would not.
            option->setFocus(Qt::TabFocusReason);
            option->click();
            break;
        }
    }
    return true;
}

} // namespace orv
