// The board model alone: shuffle, moves, win test and press mapping, with a host that records.
#include "Printers.h"

#include "Board.h"
#include "Random.h"
#include "SolvedPole.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <deque>
#include <vector>

using namespace orv;

namespace {

// Records what the board asks of its window, and whether the board was solved at the win question.
struct Host : BoardHost {
    // The board takes its host by reference, so this pointer back can be set only once both exist.
    // Only winQuestion reads it, so a test that never restores the solved order through a move can
    // leave it null.
    Board* board = nullptr;
    QStringList log;
    std::deque<bool> answers; // empty: No
    void showPole() override { log << "showPole"; }
    bool winQuestion() override {
        // Finish is evaluated while the question is being asked, so the entry records whether the
        // tiles had already moved by then.
        log << (board->Finish() ? "win (solved)" : "win (not solved)");
        if (answers.empty())
            return false;
        const bool a = answers.front();
        answers.pop_front();
        return a;
    }
};

// Draws from a script, then from a cycle through the four directions; counts every draw.
struct Script {
    std::vector<float> values;
    int drawn = 0;
    float operator()() {
        const int i = drawn++;
        // Past the script, the index goes on counting from the first draw: after six scripted
        // values the next draw is number 6, and 6 % 4 / 4 gives 0.5.
        if (i < int(values.size()))
            return values[size_t(i)];
        return float(i % 4) / 4;
    }
};

using test::solved;

// Parity of the permutation of the sixteen cells in row order, the empty cell counted as 16.
int permutationParity(const Pole& p) {
    std::vector<int> v;
    for (int r = 1; r <= 4; ++r)
        for (int c = 1; c <= 4; ++c)
            v.push_back(p(r, c) == 0 ? 16 : p(r, c));
    // A pair counts when the larger number stands first. The solved order reads 1 to 16 and has no
    // such pair, so its parity is 0.
    int inversions = 0;
    for (size_t i = 0; i < v.size(); ++i)
        for (size_t j = i + 1; j < v.size(); ++j)
            inversions += v[i] > v[j];
    return inversions % 2;
}

struct Seeded {
    Host host;
    Random random;
    // The lambda holds this object's address, so a Seeded must stay where it was built. The board
    // comes after host and random because it refers to both.
    Board board{host, [this] { return random.next(); }};
    explicit Seeded(double seed) {
        host.board = &board;
        random.seed(seed);
        board.cellWidth = 2250;
        board.cellHeight = 1496;
    }
    // The board stores the empty cell's coordinates beside the tiles, so a test that replaces the
    // pole must set all three together.
    void setSolved() {
        board.pole = solved();
        board.emptyCol = 4;
        board.emptyRow = 4;
    }
};

} // namespace

TEST(Board, NewGameLeavesASolvablePermutationThenRedraws) {
    std::vector<Pole> games;
    for (double seed : {0.0, 1.5, 3600.25, 43200.0, 86399.99}) {
        SCOPED_TRACE(seed);
        Seeded s(seed);
        s.board.emptyCol = 1; // not read: the shuffle starts at the solved order's empty cell
        s.board.emptyRow = 2;
        s.board.newGame();
        EXPECT_EQ(s.host.log, QStringList({"showPole"}));
        std::vector<int> seen;
        for (int r = 1; r <= 4; ++r)
            for (int c = 1; c <= 4; ++c)
                seen.push_back(s.board.pole(r, c));
        // Sorted, the cells must read 0 to 15: no tile lost or doubled, and exactly one empty
        // cell.
        std::sort(seen.begin(), seen.end());
        for (int k = 0; k < 16; ++k)
            ASSERT_EQ(seen[size_t(k)], k);
        EXPECT_EQ(s.board.pole(s.board.emptyRow, s.board.emptyCol), 0);
        // The empty cell starts at row 4, column 4, a sum of 8, and each slide changes the sum by
        // one. After 160 slides, an even number, the sum is even again.
        EXPECT_EQ((s.board.emptyRow + s.board.emptyCol) % 2, 0);
        // Legal slides only: the permutation's parity matches the empty cell's distance from its corner.
        EXPECT_EQ(permutationParity(s.board.pole), (8 - s.board.emptyRow - s.board.emptyCol) % 2);
        Seeded again(seed);
        again.board.newGame();
        EXPECT_EQ(again.board.pole, s.board.pole) << "a seed replays its shuffle";
        games.push_back(s.board.pole);
    }
    EXPECT_NE(games[0], games[1]);
    EXPECT_NE(games[2], games[3]);
}

TEST(Board, MixerCountsOnlyAcceptedMovesInTheirDirections) {
    Host host;
    // From the corner: right and down are discarded; then left, right, left, up, and 78 pairs of down, up.
    Script draws{{0.0f, 0.5f, 0.25f, 0.0f, 0.25f, 0.75f}};
    // The six values above hold four accepted moves, and 78 pairs add 156, which makes the 160 at
    // which the shuffle stops.
    for (int i = 0; i < 78; ++i) {
        draws.values.push_back(0.5f);
        draws.values.push_back(0.75f);
    }
    // Captured by reference, so that the count of draws can be read from the script afterwards.
    Board board{host, [&] { return draws(); }};
    host.board = &board;
    board.pole = solved();
    // A misleading start on purpose: from row 1, column 1 the first draw, right, would be a legal
    // move and the count of 162 would not come out.
    board.emptyCol = 1;
    board.emptyRow = 1;
    board.mixer();
    EXPECT_EQ(draws.drawn, 162) << "160 accepted moves and 2 discarded draws";
    EXPECT_EQ(board.emptyCol, 3);
    EXPECT_EQ(board.emptyRow, 3);
    // Left slides 15 into the corner, right and left undo and repeat that, and up drops 11 into
    // row 4, column 3. The down and up pairs then cancel out, leaving the empty cell at row 3,
    // column 3.
    Pole expected = solved();
    expected(4, 4) = 15;
    expected(4, 3) = 11;
    expected(3, 3) = 0;
    EXPECT_EQ(board.pole, expected);
    EXPECT_TRUE(host.log.isEmpty()) << "the shuffle draws nothing itself";
}

TEST(Board, TheLargestDrawBelowOneIsStillADirection) {
    Host host;
    Script draws;
    for (int i = 0; i < 80; ++i) {
        // Four times this value is still just below 4, so rounding down gives the last direction.
        // Rounding to nearest would give a fifth one, and the discarded draws would push the count
        // past 160.
        draws.values.push_back(std::nextafter(1.0f, 0.0f)); // up
        draws.values.push_back(0.5f);                       // down
    }
    Board board{host, [&] { return draws(); }};
    board.pole = solved();
    board.mixer();
    EXPECT_EQ(draws.drawn, 160) << "no draw of the script is discarded";
    EXPECT_EQ(board.pole, solved());
    EXPECT_EQ(board.emptyCol, 4);
    EXPECT_EQ(board.emptyRow, 4);
}

// Positions are given column first, as fMove takes them, while the pole is indexed row first.
struct Press {
    const char* name;
    std::int16_t emptyCol, emptyRow;
    std::int16_t cx, cy;
    bool moves;
};
// GoogleTest finds this overload by argument type and prints the case's name in place of its raw
// bytes.
void PrintTo(const Press& p, std::ostream* os) {
    *os << p.name;
}

class BoardMove : public ::testing::TestWithParam<Press> {};

TEST_P(BoardMove, SlidesOnlyTheTileBesideTheEmptyCell) {
    const Press& p = GetParam();
    Seeded s(1);
    s.setSolved();
    // Take the empty cell to its place by swapping it with the tile there.
    std::swap(s.board.pole(p.emptyRow, p.emptyCol), s.board.pole(4, 4));
    s.board.emptyCol = p.emptyCol;
    s.board.emptyRow = p.emptyRow;
    // Copied after the setup swap, so it is the position the press really meets.
    const Pole before = s.board.pole;
    s.board.fMove(p.cx, p.cy);
    if (!p.moves) {
        EXPECT_EQ(s.board.pole, before);
        EXPECT_EQ(s.board.emptyCol, p.emptyCol);
        EXPECT_EQ(s.board.emptyRow, p.emptyRow);
        EXPECT_TRUE(s.host.log.isEmpty());
        return;
    }
    EXPECT_EQ(s.board.pole(p.emptyRow, p.emptyCol), before(p.cy, p.cx));
    EXPECT_EQ(s.board.pole(p.cy, p.cx), 0);
    EXPECT_EQ(s.board.emptyCol, p.cx);
    EXPECT_EQ(s.board.emptyRow, p.cy);
    // A single entry also shows that no win question followed, since none of these slides ends in
    // the solved order.
    EXPECT_EQ(s.host.log, QStringList({"showPole"}));
}

// The lambda turns each name into part of the test's name, so names must be unique and made of
// characters GoogleTest accepts there.
INSTANTIATE_TEST_SUITE_P(
    Presses, BoardMove,
    ::testing::Values(Press{"Left", 4, 4, 3, 4, true}, Press{"Above", 4, 4, 4, 3, true},
                      Press{"Diagonal", 4, 4, 3, 3, false}, Press{"TwoAway", 4, 4, 2, 4, false},
                      Press{"TheEmptyCell", 4, 4, 4, 4, false}, Press{"FarCorner", 4, 4, 1, 1, false},
                      Press{"RightOfTheTopLeftCorner", 1, 1, 2, 1, true},
                      Press{"BelowTheTopLeftCorner", 1, 1, 1, 2, true},
                      // Cells off the board, which a naive neighbour test would take for moves.
                      Press{"ColumnFive", 4, 1, 5, 1, false}, Press{"RowFive", 1, 4, 1, 5, false},
                      Press{"ColumnZero", 1, 2, 0, 2, false}, Press{"RowZero", 2, 1, 2, 0, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Board, RestoringTheSolvedOrderAsksAfterTheRedrawAndYesStartsANewGame) {
    Seeded s(7);
    s.setSolved();
    s.host.answers = {true};
    s.board.fMove(3, 4);
    s.board.fMove(4, 4);
    // Two slides redraw once each, the second restores the order and asks, and the last redraw
    // belongs to the new game.
    EXPECT_EQ(s.host.log, QStringList({"showPole", "showPole", "win (solved)", "showPole"}));
    EXPECT_NE(s.board.pole, solved()) << "Yes shuffles";
    EXPECT_EQ(s.board.pole(s.board.emptyRow, s.board.emptyCol), 0);
}

TEST(Board, NoLeavesTheBoardSolvedAndTheNextRestoreAsksAgain) {
    Seeded s(7);
    s.setSolved();
    s.board.fMove(4, 3);
    s.board.fMove(4, 4);
    EXPECT_EQ(s.board.pole, solved());
    s.board.fMove(3, 4);
    s.board.fMove(4, 4);
    EXPECT_EQ(s.host.log.count("win (solved)"), 2);
    // Four slides give four redraws, and the two restores add one question each. No answers are
    // queued, so the host says No both times.
    EXPECT_EQ(s.host.log.size(), 6);
    EXPECT_EQ(s.board.pole, solved());
}

TEST(Board, FinishLooksAtTilesOneToFifteenInRowOrder) {
    Host host;
    Board board{host, [] { return 0.0f; }};
    board.pole = solved();
    EXPECT_TRUE(board.Finish());
    std::swap(board.pole(4, 2), board.pole(4, 3));
    EXPECT_FALSE(board.Finish()) << "14 and 15 swapped";
    board.pole = solved();
    std::swap(board.pole(1, 1), board.pole(1, 2));
    EXPECT_FALSE(board.Finish()) << "the first cell wrong";
    board.pole = solved();
    std::swap(board.pole(1, 1), board.pole(4, 4));
    EXPECT_FALSE(board.Finish()) << "the empty cell in the first cell";
}

// The edges of the cells decide these cases: 4487 / 1496 is just under 3 and gives row 3, while
// 4488 is exactly 3 and gives row 4. 5984 is four full heights and falls off the board. -15 must
// be rounded down to -1, since cutting it to 0 would land in column 1. 1e30 fits no integer type,
// so it has to be refused rather than wrapped into a row.
TEST(Board, PressMappingFloorsEachQuotientAndIgnoresPositionsOffTheBoard) {
    Host host;
    Board board{host, [] { return 0.0f; }};
    board.cellWidth = 2250;
    board.cellHeight = 1496;
    struct Case {
        float x, y;
        std::optional<Board::Cell> cell;
    };
    const Case cases[] = {
        {0, 0, Board::Cell{1, 1}},    {2249, 0, Board::Cell{1, 1}},    {2250, 0, Board::Cell{2, 1}},
        {8985, 0, Board::Cell{4, 1}}, {0, 4487, Board::Cell{1, 3}},    {0, 4488, Board::Cell{1, 4}},
        {0, 5970, Board::Cell{1, 4}}, {8985, 5970, Board::Cell{4, 4}}, {0, 5984, std::nullopt},
        {9000, 0, std::nullopt},      {10245, 6345, std::nullopt},     {-15, 0, std::nullopt},
        {0, 1e30f, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << ", " << c.y);
        const auto cell = board.pressCell(c.x, c.y);
        // Has to be an ASSERT: the lines below read both optionals after testing only one of them.
        ASSERT_EQ(cell.has_value(), c.cell.has_value());
        if (cell) {
            EXPECT_EQ(cell->col, c.cell->col);
            EXPECT_EQ(cell->row, c.cell->row);
        }
    }
}
