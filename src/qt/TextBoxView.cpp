#include "TextBoxView.h"

#include "Program.h"
#include "WindowView.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QPointer>

#include <algorithm>

namespace orv {

TypedKey typedKey(int key, Qt::KeyboardModifiers modifiers, const QString& text) {
    const auto code = [](int c) { return TypedKey{KeyTyping::Code, std::int16_t(c)}; };
    const Qt::KeyboardModifiers held = modifiers & ~(Qt::KeypadModifier | Qt::GroupSwitchModifier);
    // Alt chooses menus and the system key belongs to the window manager: neither types.
    if (held & (Qt::AltModifier | Qt::MetaModifier))
        return {};
    const bool ctrl = held & Qt::ControlModifier;
    switch (key) {
    case Qt::Key_Backspace:
        return code(ctrl ? 127 : 8);
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return code(ctrl ? 10 : 13);
    case Qt::Key_Escape:
        return code(27);
    case Qt::Key_Tab:
    case Qt::Key_Backtab: // moves the focus
    case Qt::Key_Delete:
        return {};
    default:
        break;
    }
    if (ctrl) {
        // The key, not its text, decides: with Ctrl the keyboard's layout gives the Latin letter's key.
        if (key >= Qt::Key_A && key <= Qt::Key_Z)
            return code(key - Qt::Key_A + 1); // Ctrl+C is 3, Ctrl+H 8, Ctrl+M 13, Ctrl+V 22
        switch (key) {
        case Qt::Key_BracketLeft:
            return code(27);
        case Qt::Key_Backslash:
            return code(28);
        case Qt::Key_BracketRight:
            return code(29);
        case Qt::Key_AsciiCircum:
            return code(30);
        case Qt::Key_Underscore:
            return code(31);
        case Qt::Key_Space:
            return code(32);
        default:
            return {}; // Ctrl with a digit or a sign types nothing, whatever text X11 gives it
        }
    }
    // Any other key types its text, unless that is a control character: on X11 Delete carries "\x7f".
    const bool control =
        std::any_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 32 || c.unicode() == 127; });
    if (text.isEmpty() || control)
        return {};
    return {KeyTyping::Text};
}

namespace {

// The same key without its text, for a key that types nothing, so that none of its text gets in.
QKeyEvent keyAlone(const QKeyEvent& k) {
    return QKeyEvent(k.type(), k.key(), k.modifiers(), k.nativeScanCode(), k.nativeVirtualKey(),
                     k.nativeModifiers(), QString(), k.isAutoRepeat(), k.count());
}

} // namespace

bool PlatformKeys::eventFilter(QObject* watched, QEvent* e) {
    auto* edit = qobject_cast<QLineEdit*>(watched);
    if (e->type() != QEvent::KeyPress || !edit)
        return false;
    auto* k = static_cast<QKeyEvent*>(e);
    const TypedKey typing = typedKey(k->key(), k->modifiers(), k->text());
    if (typing.kind == KeyTyping::Code && typing.code == 8) {
        edit->backspace();
        return true;
    }
    if (typing.kind == KeyTyping::Nothing && !k->text().isEmpty()) {
        QKeyEvent plain = keyAlone(*k);
        QCoreApplication::sendEvent(edit, &plain);
        k->setAccepted(plain.isAccepted());
        return true;
    }
    return false;
}

TextBoxView::TextBoxView(WindowView& view, TextBox& box, QWidget* parent)
    : QLineEdit(parent), view_(view), box_(box) {}

void TextBoxView::keyPressEvent(QKeyEvent* e) {
    if (!view_.alive())
        return;
    const TypedKey typing = typedKey(e->key(), e->modifiers(), e->text());
    if (typing.kind == KeyTyping::Nothing) {
        // The key's ordinary effect.
        QKeyEvent plain = keyAlone(*e);
        QLineEdit::keyPressEvent(&plain);
        e->setAccepted(plain.isAccepted());
        return;
    }
    if (typing.kind == KeyTyping::Text) {
        const QString text = e->text();
        const std::optional<QString> kept = typed(text);
        if (!kept)
            return;
        e->accept();
        if (*kept == text)
            QLineEdit::keyPressEvent(e);
        else if (!kept->isEmpty())
            insert(*kept);
        return;
    }
    QPointer<TextBoxView> self(this);
    const std::int16_t code = view_.form().program().userKeyPress(box_, typing.code);
    if (!self || !view_.alive())
        return;
    e->accept();
    // What the box does with the code it is handed.
    if (code == 8)
        backspace(); // also when Ctrl+H typed it
    else if (code >= 32 && code != 127)
        insert(QString(QChar(char16_t(code))));
    // The key's own effect: Ctrl+C copies, Ctrl+V pastes, Ctrl+Backspace deletes a word.
    else if (code == typing.code && code != 13 && code != 10)
        QLineEdit::keyPressEvent(e);
    // Dropped, Enter handed on, or another control code: nothing to insert.
}

void TextBoxView::inputMethodEvent(QInputMethodEvent* e) {
    // Committed text is typed text: it passes KeyPress as keys do; the text being composed does not.
    if (!view_.alive() || e->commitString().isEmpty()) {
        QLineEdit::inputMethodEvent(e);
        return;
    }
    const std::optional<QString> kept = typed(e->commitString());
    if (!kept)
        return;
    QInputMethodEvent filtered(e->preeditString(), e->attributes());
    filtered.setCommitString(*kept, e->replacementStart(), e->replacementLength());
    QLineEdit::inputMethodEvent(&filtered);
    e->accept();
}

std::optional<QString> TextBoxView::typed(const QString& text) {
    QPointer<TextBoxView> self(this);
    QString kept;
    for (QChar unit : text) {
        const std::int16_t code = view_.form().program().userKeyPress(box_, std::int16_t(unit.unicode()));
        if (!self || !view_.alive())
            return std::nullopt;
        if (code != 0 && (code >= 32 || code < 0))
            kept += QChar(char16_t(code));
    }
    // A box with a length limit takes what still fits, never half of a character beyond 16 bits.
    qsizetype room =
        box_.maxLength() > 0 ? box_.maxLength() - this->text().size() + selectedText().size() : kept.size();
    QString fitting;
    for (qsizetype i = 0; i < kept.size(); ++i) {
        const QChar u = kept.at(i);
        if (u.isHighSurrogate() && i + 1 < kept.size() && kept.at(i + 1).isLowSurrogate()) {
            if (room >= 2) {
                fitting += kept.mid(i, 2);
                room -= 2;
            }
            ++i;
        } else if (!u.isSurrogate() && room >= 1) {
            fitting += u;
            --room;
        }
    }
    return fitting;
}

} // namespace orv
