/*
 * Draws frames and simple shapes as widgets. FrameView renders into a pixmap and stores a snapshot
 * of its size, text, font, palette and state; later paint events just copy the pixmap until the
 * snapshot differs. ShapeView draws straight from the model's settings at each paint event and
 * gets its colours through the window view, so both must exist as long as it paints. The first
 * ShapeView registers a factory that recognises shapes by a dynamic property.
 */
#include "DrawnViews.h"

#include "WindowView.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QPainter>

#include <algorithm>

namespace orv {

namespace {

const char* const kGraphicRole = "orvGraphic";

// Assistive technology sees a drawn shape as a graphic, not as an empty pane.
QAccessibleInterface* graphicAccessible(const QString&, QObject* object) {
    auto* w = qobject_cast<QWidget*>(object);
    if (w && w->property(kGraphicRole).toBool())
        return new QAccessibleWidget(w, QAccessible::Graphic);
    return nullptr;
}

} // namespace

void FrameView::paintEvent(QPaintEvent*) {
    const qreal ratio = devicePixelRatioF();
    const Drawn now{rect(),       isEnabled(),          title(), palette().cacheKey(),
                    font().key(), autoFillBackground(), ratio};
    if (cache_.isNull() || now != drawn_) {
        // The pixmap is sized in device pixels but painted in logical ones: at ratio 2 a 100 by 50
        // frame gets 200 by 100 pixels.
        cache_ = QPixmap(size() * ratio);
        cache_.setDevicePixelRatio(ratio);
        // Over the frame's own background, as on the screen, so the drawing blends the same.
        const QColor back = palette().color(backgroundRole());
        cache_.fill(autoFillBackground() ? back : QColor(Qt::transparent));
        QPainter p(&cache_);
        const QFontMetrics fm(font());
        // With a 13-pixel font and a frame 60 high, middle is 6: the dark rectangle runs from row
        // 6 to 58 and the light one from 7 to 59, the last row.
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
            const int textWidth = std::min(fm.horizontalAdvance(title()), width() - 2 * indent);
            const QRect textRect(indent, 0, textWidth, fm.height());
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

ShapeView::ShapeView(WindowView& view, Shape& shape, QWidget* parent)
    : QWidget(parent), view_(view), shape_(shape) {
    static const bool installed = (QAccessible::installFactory(graphicAccessible), true);
    (void)installed;
    setProperty(kGraphicRole, true);
    // Clicks on a shape go to the widget beneath it.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAccessibleName(shape.displayName());
}

void ShapeView::paintEvent(QPaintEvent*) {
    const Settings& s = shape_.settings();
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // Half a pixel in, so the one-pixel antialiased outline falls on whole pixels and stays inside
    // the widget.
    QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    if (s.shape == ShapeKind::Circle || s.shape == ShapeKind::Square || s.shape == ShapeKind::RoundedSquare) {
        // The largest centred square: a 40 by 24 widget leaves 39 by 23, so d is 23 and the left
        // edge is 20 - 11.5 = 8.5.
        const qreal d = std::min(r.width(), r.height());
        r = QRectF(r.center().x() - d / 2, r.center().y() - d / 2, d, d);
    }
    p.setPen(QPen(view_.color(s.borderColor, Color::system(8)), 1));
    p.setBrush(s.fillColor.isNone() ? QBrush(Qt::NoBrush) : QBrush(view_.color(s.fillColor, s.fillColor)));
    switch (s.shape) {
    case ShapeKind::Rectangle:
    case ShapeKind::Square:
        p.drawRect(r);
        break;
    case ShapeKind::RoundedRectangle:
    case ShapeKind::RoundedSquare: {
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

} // namespace orv
