#pragma once

#include <array>
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <utility>

namespace orv {

// What the board needs of the window that shows it.
class BoardHost {
public:
    // Draws all sixteen cells from the board data.
    virtual void showPole() = 0;
    // The question asked when the picture is complete; true when the player wants another game.
    virtual bool winQuestion() = 0;

protected:
    ~BoardHost() = default;
};

// The sixteen cells, addressed (row, column), both 1..4: the tile number, or 0 for the empty cell.
class Pole {
public:
    static bool onBoard(int row, int col) { return row >= 1 && row <= 4 && col >= 1 && col <= 4; }
    std::int16_t& operator()(int row, int col) { return cells_[at(row, col)]; }
    std::int16_t operator()(int row, int col) const { return cells_[at(row, col)]; }
    bool operator==(const Pole&) const = default;

private:
    static std::size_t at(int row, int col) {
        assert(onBoard(row, col));
        return std::size_t((row - 1) * 4 + (col - 1));
    }
    std::array<std::int16_t, 16> cells_{};
};

// The 4 x 4 sliding puzzle: fifteen tiles and one empty cell, the shuffle, the moves and the win test.
// It draws nothing itself; the host redraws and asks the win question.
class Board {
public:
    // A source of pseudo-random numbers in [0, 1).
    using Rnd = std::function<float()>;
    struct Cell {
        std::int16_t col;
        std::int16_t row;
        bool operator==(const Cell&) const = default;
    };

    Board(BoardHost& host, Rnd rnd) : host_(host), rnd_(std::move(rnd)) {}

    std::int16_t cellHeight = 0; // twips
    std::int16_t cellWidth = 0;  // twips
    Pole pole;
    std::int16_t emptyCol = 0;
    std::int16_t emptyRow = 0;

    // The solved order, shuffled, then drawn.
    void newGame();
    // 160 random slides of the empty cell, starting where the solved order has it.
    void mixer();
    // A press on the cell in column cx, row cy: slides that tile when it lies beside the empty cell.
    void fMove(std::int16_t cx, std::int16_t cy);
    // Whether tiles 1 to 15 stand in row order.
    bool Finish() const;
    // The cell under a press at X, Y (twips from the client area's top-left), or none off the board.
    std::optional<Cell> pressCell(float X, float Y) const;

private:
    BoardHost& host_;
    Rnd rnd_;
};

} // namespace orv
