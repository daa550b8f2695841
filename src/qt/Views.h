#pragma once

#include "Control.h"
#include "Form.h"

#include <QHash>
#include <QIcon>
#include <QImage>
#include <QLineEdit>
#include <QPointer>
#include <QSet>
#include <QWidget>

#include <optional>

class QAction;
class QMenuBar;
class QTimer;

namespace orv {

class Program;

// Every image of a built-in icon file, so the window system picks the size it needs.
QIcon loadIcon(const QString& path);
class WindowView;

// The installed family that shows `family`: itself, or its first installed substitute
// (QFont::insertSubstitutions), or, when neither is there, the name unchanged.
QString installedFamily(const QString& family);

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

// A text box: every typed character goes through the model's KeyPress before the box takes it.
class TextBoxView : public QLineEdit {
public:
    TextBoxView(WindowView& view, TextBox& box, QWidget* parent);

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void inputMethodEvent(QInputMethodEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;

private:
    // Typed text, code unit by code unit through KeyPress: what the handler leaves, as far as the
    // box has room, a character beyond 16 bits only whole. Nothing when the window went away meanwhile.
    std::optional<QString> typed(const QString& text);

    WindowView& view_;
    TextBox& box_;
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

private:
    void buildMenu();
    QWidget* buildControl(Control& c, QWidget* parent);
    void stack(QWidget* parent);
    void applyFont(QWidget* w, const Control& c);
    void applyColors(Control& c);
    void updateContent(Control& c);
    void updateGeometry(Control& c);
    void showHiddenPictures();

    Form& form_;
    bool alive_ = true;
    QMenuBar* menuBar_ = nullptr;
    ClientArea* client_ = nullptr;
    QObject* enterPresses_ = nullptr;
    QHash<const Control*, QWidget*> widgets_;
    QHash<const Control*, QAction*> actions_;
    QHash<const Control*, QTimer*> timers_;
    // Pictures of hidden controls, not decoded yet.
    QSet<Control*> hiddenPictures_;
    // The frame's top-left when the window was last hidden.
    std::optional<QPoint> keptPlace_;
};

} // namespace orv
