#pragma once

#include "Control.h"

#include <QLineEdit>

#include <cstdint>
#include <optional>

namespace orv {

class WindowView;

// What a key press types, as the platform's keyboard has it: a character code that KeyPress sees, its
// text (passed to KeyPress code unit by code unit), or nothing (the key keeps its ordinary effect).
enum class KeyTyping { Nothing, Code, Text };
struct TypedKey {
    KeyTyping kind = KeyTyping::Nothing;
    std::int16_t code = 0;
};
TypedKey typedKey(int key, Qt::KeyboardModifiers modifiers, const QString& text);

// The same keys for a box that has no KeyPress of its own (the input box's): a key that types nothing
// inserts nothing, and Ctrl+H deletes like Backspace.
class PlatformKeys : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* watched, QEvent* e) override;
};

// A text box: every typed character goes through the model's KeyPress before the box takes it.
class TextBoxView : public QLineEdit {
  public:
    TextBoxView(WindowView& view, TextBox& box, QWidget* parent);

  protected:
    void keyPressEvent(QKeyEvent* e) override;
    void inputMethodEvent(QInputMethodEvent* e) override;

  private:
    // Typed text, code unit by code unit through KeyPress: what the handler leaves, as far as the
    // box has room, a character beyond 16 bits only whole. Nothing when the window went away meanwhile.
    std::optional<QString> typed(const QString& text);

    WindowView& view_;
    TextBox& box_;
};

} // namespace orv
