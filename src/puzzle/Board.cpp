#include "Board.h"

#include <cmath>
#include <cstdlib>

namespace orv {

void Board::newGame() {
    for (int r = 1; r <= 4; ++r)
        for (int c = 1; c <= 4; ++c)
            pole(r, c) = std::int16_t(4 * (r - 1) + c);
    pole(4, 4) = 0;
    mixer();
    host_.showPole();
}

void Board::mixer() {
    // The shuffle always starts from the solved order's empty cell.
    int x = 4, y = 4;
    for (int moves = 0; moves < 160;) {
        // In double precision the draw stays within 1..4 even for the largest number below 1.
        const int d = int(std::floor(double(rnd_()) * 4 + 1));
        int nx = x, ny = y;
        switch (d) {
        case 1:
            nx = x + 1;
            break;
        case 2:
            nx = x - 1;
            break;
        case 3:
            ny = y + 1;
            break;
        case 4:
            ny = y - 1;
            break;
        default:
            continue;
        }
        if (!Pole::onBoard(ny, nx))
            continue; // a discarded draw does not count
        pole(y, x) = pole(ny, nx);
        pole(ny, nx) = 0;
        x = nx;
        y = ny;
        ++moves;
    }
    emptyCol = std::int16_t(x);
    emptyRow = std::int16_t(y);
}

void Board::fMove(std::int16_t cx, std::int16_t cy) {
    // A cell off the board (a press beside the board of a window at its layout size) is no move.
    if (!Pole::onBoard(cy, cx))
        return;
    const bool beside =
        (std::abs(cx - emptyCol) == 1 && cy == emptyRow) || (std::abs(cy - emptyRow) == 1 && cx == emptyCol);
    if (!beside)
        return;
    pole(emptyRow, emptyCol) = pole(cy, cx);
    pole(cy, cx) = 0;
    emptyCol = cx;
    emptyRow = cy;
    host_.showPole();
    if (Finish() && host_.winQuestion())
        newGame();
}

bool Board::Finish() const {
    int r = 1, c = 1;
    for (int k = 1; k <= 15; ++k) {
        if (pole(r, c) != k)
            return false;
        if (c < 4) {
            ++c;
        } else {
            c = 1;
            ++r;
        }
    }
    return true;
}

std::optional<Board::Cell> Board::pressCell(float X, float Y) const {
    const double col = std::floor(double(X) / cellWidth) + 1;
    const double row = std::floor(double(Y) / cellHeight) + 1;
    // Checked before the conversion, so no position can overflow the 16-bit cell numbers.
    if (!(col >= 1 && col <= 4 && row >= 1 && row <= 4))
        return std::nullopt;
    return Cell{std::int16_t(col), std::int16_t(row)};
}

} // namespace orv
