#include "TextBoxView.h"

#include "Program.h"
#include "WindowView.h"

#include <QKeyEvent>
#include <QPointer>

namespace orv {

TextBoxView::TextBoxView(WindowView& view, TextBox& box, QWidget* parent)
    : QLineEdit(parent), view_(view), box_(box) {}

void TextBoxView::keyPressEvent(QKeyEvent* e) {
    if (!view_.alive())
        return;
    const int key = e->key();
    const bool ctrl = e->modifiers() & Qt::ControlModifier;
    const QString text = e->text();
    std::int16_t code = 0;
    if (key == Qt::Key_Backspace)
        code = ctrl ? 127 : 8;
    else if (ctrl && key >= Qt::Key_A && key <= Qt::Key_Z)
        code = std::int16_t(key - Qt::Key_A + 1); // Ctrl+C is 3, Ctrl+V 22, Ctrl+X 24
    else if (key == Qt::Key_Return || key == Qt::Key_Enter)
        code = 13;
    else if (text.size() == 1 && (text.at(0).unicode() < 32 || text.at(0).unicode() == 127))
        code = std::int16_t(text.at(0).unicode());
    else if (!text.isEmpty() && key != Qt::Key_Delete) {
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
    if (code == 0) { // keys without a character keep their ordinary effect
        QLineEdit::keyPressEvent(e);
        return;
    }
    const std::int16_t original = code;
    QPointer<TextBoxView> self(this);
    code = view_.form().program().userKeyPress(box_, code);
    if (!self || !view_.alive())
        return;
    e->accept();
    if (code == 0 || code == 13)
        return; // dropped, or Enter handed on: nothing to insert
    if (code == original)
        QLineEdit::keyPressEvent(e); // the box's own handling: Backspace, Ctrl+V, Ctrl+Backspace
    else if (code >= 32)
        insert(QString(QChar(char16_t(code))));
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

void TextBoxView::focusInEvent(QFocusEvent* e) {
    QLineEdit::focusInEvent(e);
    if (view_.alive())
        view_.form().program().userFocus(box_);
}

} // namespace orv
