#pragma once

#include "Types.h"

#include <QImage>

namespace orv {

class Form;

// Drawing on a window in twips, the window's scale, honouring its draw mode.
// Everything lands in the window's surface, which the view shows.
class Canvas {
public:
    explicit Canvas(Form& form) : form_(form) {}

    // Copies the rectangle (sx, sy, w, h) of a picture to (x, y) at the same size.
    void paintPicture(const QImage& picture, float x, float y, float w, float h, float sx, float sy);
    // A filled box from (x1, y1) to (x2, y2), both corners included.
    void fillBox(float x1, float y1, float x2, float y2, Color c);
    // The outline of that box, one pixel wide.
    void box(float x1, float y1, float x2, float y2, Color c);

private:
    QRgb penColor(Color c) const;
    Form& form_;
};

} // namespace orv
