/*
 * Draws pictures, filled boxes and outlines into a window's surface image, taking twips and
 * converting corners to pixels. Each drawing method returns early if the surface is null;
 * otherwise it paints, ends its painter and then tells the window that its surface changed. The
 * two box methods take their colour through penColor(), while paintPicture() copies the picture's
 * own pixels.
 */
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
    // The destination is converted corner by corner and the copy takes its pixel size, so neighbouring
    // tiles meet without gaps or stale rows wherever in the picture each one comes from.
    const int x0 = twipsToPixels(x), y0 = twipsToPixels(y);
    const QRect source(twipsToPixels(sx), twipsToPixels(sy), twipsToPixels(x + w) - x0,
                       twipsToPixels(y + h) - y0);
    QPainter p(&form_.surface_);
    p.drawImage(QPoint(x0, y0), picture, source);
    p.end();
    form_.notifyWindow(Prop::Surface);
}

void Canvas::fillBox(float x1, float y1, float x2, float y2, Color c) {
    if (form_.surface_.isNull())
        return;
    QPainter p(&form_.surface_);
    // A QRect made from two points includes both, so corners at pixels 2 and 5 fill four pixels
    // across, not three.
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
    // Each side is a rectangle whose two points share a coordinate, which makes it exactly one
    // pixel thick.
    p.fillRect(QRect(QPoint(l, t), QPoint(r, t)), pen);
    p.fillRect(QRect(QPoint(l, b), QPoint(r, b)), pen);
    p.fillRect(QRect(QPoint(l, t), QPoint(l, b)), pen);
    p.fillRect(QRect(QPoint(r, t), QPoint(r, b)), pen);
    p.end();
    form_.notifyWindow(Prop::Surface);
}

} // namespace orv
