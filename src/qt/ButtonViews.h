#pragma once

#include <QAbstractButton>
#include <QObject>

namespace orv {

// Draws a graphical button's face: filled flat in its own colour (the palette's Button) inside the
// platform's 3D edge, where the style would shade it with a gradient; picture centred, caption below.
void paintFace(QAbstractButton& b);

// A graphical button or a check box in push-button style, drawn by paintFace. Only the drawing is its
// own; clicks, keys, tooltips and accessibility stay those of the base button.
template <class Base> class FaceButton : public Base {
  public:
    using Base::Base;

  protected:
    void paintEvent(QPaintEvent*) override { paintFace(*this); }
};

// Enter on a focused push button presses it, as Space does; a check box keeps to Space.
class EnterPresses : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* watched, QEvent* e) override;
};

// Arrow keys step the choice through an option group, as the platform's do: Right and Down to the
// next option, Left and Up to the one before, round from the last to the first and back.
class OptionArrows : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* watched, QEvent* e) override;
};

} // namespace orv
