#pragma once

#include "Control.h"

#include <QGroupBox>
#include <QPixmap>
#include <QWidget>

namespace orv {

class WindowView;

// A frame: an etched rectangle whose top line runs through the middle of the caption, broken behind
// it. The drawing is kept while nothing it depends on changes, so showing a window again draws no text.
class FrameView : public QGroupBox {
  public:
    using QGroupBox::QGroupBox;

  protected:
    void paintEvent(QPaintEvent*) override;

  private:
    struct Drawn {
        QRect rect;
        bool enabled = true;
        QString text;
        qint64 palette = 0;
        QString font;
        bool filled = false;
        qreal ratio = 1;
        bool operator==(const Drawn&) const = default;
    };
    Drawn drawn_;
    QPixmap cache_;
};

// A drawn shape: rectangle, rounded rectangle, oval or circle, filled and outlined.
class ShapeView : public QWidget {
  public:
    ShapeView(WindowView& view, Shape& shape, QWidget* parent);

  protected:
    void paintEvent(QPaintEvent*) override;

  private:
    WindowView& view_;
    Shape& shape_;
};

} // namespace orv
