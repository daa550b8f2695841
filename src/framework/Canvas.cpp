#include "Canvas.h"

#include "Form.h"
#include "Program.h"

#include <QPainter>

namespace orv {

QRgb Canvas::penColor(Color c) const {
    if (form_.window().settings().drawMode == DrawMode::Whiteness)
        return qRgb(255, 255, 255);
    return form_.program().resolve(c);
}

void Canvas::paintPicture(const QImage& picture, float x, float y, float w, float h, float sx, float sy) {
    if (form_.surface_.isNull() || picture.isNull())
        return;
    // Both rectangles are converted corner by corner, so neighbouring tiles meet without gaps.
    const int sx0 = twipsToPixels(sx), sy0 = twipsToPixels(sy);
    const QRect source(sx0, sy0, twipsToPixels(sx + w) - sx0, twipsToPixels(sy + h) - sy0);
    QPainter p(&form_.surface_);
    p.drawImage(QPoint(twipsToPixels(x), twipsToPixels(y)), picture, source);
    p.end();
    form_.notifyWindow(Prop::Surface);
}

void Canvas::fillBox(float x1, float y1, float x2, float y2, Color c) {
    if (form_.surface_.isNull())
        return;
    QPainter p(&form_.surface_);
    p.fillRect(QRect(QPoint(twipsToPixels(x1), twipsToPixels(y1)), QPoint(twipsToPixels(x2), twipsToPixels(y2))),
               QColor(penColor(c)));
    p.end();
    form_.notifyWindow(Prop::Surface);
}

void Canvas::box(float x1, float y1, float x2, float y2, Color c) {
    if (form_.surface_.isNull())
        return;
    const int l = twipsToPixels(x1), t = twipsToPixels(y1), r = twipsToPixels(x2), b = twipsToPixels(y2);
    const QColor pen(penColor(c));
    QPainter p(&form_.surface_);
    p.fillRect(QRect(QPoint(l, t), QPoint(r, t)), pen);
    p.fillRect(QRect(QPoint(l, b), QPoint(r, b)), pen);
    p.fillRect(QRect(QPoint(l, t), QPoint(l, b)), pen);
    p.fillRect(QRect(QPoint(r, t), QPoint(r, b)), pen);
    p.end();
    form_.notifyWindow(Prop::Surface);
}

} // namespace orv
