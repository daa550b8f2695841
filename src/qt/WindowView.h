#pragma once

#include "Control.h"
#include "Form.h"

#include <QHash>
#include <QImage>
#include <QSet>
#include <QWidget>

#include <optional>

class QAction;
class QMenuBar;
class QTimer;

namespace orv {

class Program;
class WindowView;

// The client area: back colour, background picture and the window's own drawing, under the controls.
class ClientArea : public QWidget {
  public:
    ClientArea(WindowView& view, QWidget* parent);
    void surfaceChanged();

  protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;

  private:
    WindowView& view_;
    QImage background_;
    bool surfaceFresh_ = false;
    bool painting_ = false;
};

// The top-level widget of one loaded window.
class WindowView : public QWidget, public ViewObserver {
  public:
    explicit WindowView(Form& form);
    ~WindowView() override;

    Form& form() const { return form_; }
    Program& program() const;
    bool alive() const { return alive_; }
    // The model is about to destroy the window: stop talking to it.
    void detach();

    ClientArea* client() const { return client_; }
    QWidget* widget(const Control& c) const { return widgets_.value(&c); }
    QAction* action(const Control& c) const { return actions_.value(&c); }
    QColor color(Color c, Color fallback) const;
    int menuBarHeight() const;
    void focusActive();
    // Hiding remembers the screen place, so that showing again puts the window back there: a window
    // manager places a window that it mapped afresh at every mapping.
    void hideKeepingPlace();
    void showAtKeptPlace();

    void controlChanged(Control& c, Prop p) override;
    void windowChanged(Prop p) override;

  protected:
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

  private:
    void buildMenu();
    QWidget* buildControl(Control& c, QWidget* parent);
    void stack(QWidget* parent);
    void applyFont(QWidget* w, const Control& c);
    void applyColors(Control& c);
    void updateContent(Control& c);
    void updateGeometry(Control& c);
    void showHiddenPictures();
    void enterMenuBar();

    Form& form_;
    bool alive_ = true;
    QMenuBar* menuBar_ = nullptr;
    ClientArea* client_ = nullptr;
    QObject* enterPresses_ = nullptr;
    QObject* optionArrows_ = nullptr;
    QHash<const Control*, QWidget*> widgets_;
    QHash<const Control*, QAction*> actions_;
    // The control that each widget shows.
    QHash<const QWidget*, Control*> controls_;
    QHash<const Control*, QTimer*> timers_;
    // Pictures of hidden controls, not decoded yet.
    QSet<Control*> hiddenPictures_;
    // The frame's top-left when the window was last hidden.
    std::optional<QPoint> keptPlace_;
};

} // namespace orv
