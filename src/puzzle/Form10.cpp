#include "Form10.h"

#include "Canvas.h"

#include <cmath>

namespace orv {

namespace {
// Rounds half to even, as the default floating-point rounding mode does.
std::int16_t roundHalfEven16(double v) {
    return std::int16_t(std::nearbyint(v));
}
} // namespace

void Form10::Form_Initialize() {
    PictureBox& picture = c().Picture1;
    // In this order: the box sized to its picture with its border, then the border removed.
    picture.setVisible(false);
    picture.setAutoSize(true);
    picture.setBorderStyle(Border::None);
    board.cellHeight = roundHalfEven16(picture.height() / 4.0);
    board.cellWidth = roundHalfEven16(picture.width() / 4.0);
    // The client area below the menu bar takes exactly the picture's size.
    window().setWidth(window().width() - window().scaleWidth() + picture.width());
    window().setHeight(window().height() - window().scaleHeight() + picture.height());
    randomize();
    board.newGame();
}

void Form10::Form_Paint() {
    showPole();
}

void Form10::Form_MouseDown(std::int16_t, std::int16_t, float X, float Y) {
    // Every button alike; a press beside the board (a window at its layout size) is ignored.
    if (const auto cell = board.pressCell(X, Y))
        board.fMove(cell->col, cell->row);
}

void Form10::Back_Click(std::int16_t) {
    switchHideFirst(WindowClass::Form3);
}

void Form10::картинка_Click() {
    sideStep(WindowClass::frm3);
}

void Form10::showPole() {
    Canvas canvas = this->canvas();
    const QImage picture = c().Picture1.image();
    const Color back = window().settings().backColor;
    const int w = board.cellWidth, h = board.cellHeight;
    for (int r = 1; r <= 4; ++r)
        for (int col = 1; col <= 4; ++col) {
            const auto x = std::int16_t((col - 1) * w);
            const auto y = std::int16_t((r - 1) * h);
            const int t = board.pole(r, col);
            if (t != 0)
                canvas.paintPicture(picture, x, y, w, h, float((t - 1) % 4 * w), float((t - 1) / 4 * h));
            else
                canvas.fillBox(x, y, x + w, y + h, back);
            // Black, but the whiteness draw mode makes every outline and the empty cell white.
            canvas.box(x, y, x + w, y + h, Color::rgb(0, 0, 0));
        }
}

bool Form10::winQuestion() {
    if (msgBox(QStringLiteral("Цель достигнута!") + QChar(13) + QStringLiteral("Еше раз?"), MsgButtons::YesNo,
               QStringLiteral("Пазлы по физике")) == MsgResult::Yes)
        return true;
    unload(WindowClass::Form1);
    return false;
}

} // namespace orv
