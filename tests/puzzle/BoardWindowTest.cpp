// The puzzle's windows: the board window on the scripted platform and on Qt, the title and sample windows.
#include "Scripted.h"

#include "Form1.h"
#include "Form10.h"
#include "Form3.h"
#include "Pictures.h"
#include "QtPlatform.h"
#include "Random.h"
#include "SolvedPole.h"
#include "frm3.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

using namespace orv;

namespace {

// qRgb sets full alpha, as pixel() does for an RGB32 image, so whole values can be compared.
constexpr QRgb kWhite = qRgb(255, 255, 255);

using test::solved;

// Tiles 15 down to 1, so that every tile stands away from its solved row.
Pole reversed() {
    Pole p;
    for (int r = 1; r <= 4; ++r)
        for (int c = 1; c <= 4; ++c)
            p(r, c) = std::int16_t(16 - (4 * (r - 1) + c));
    return p;
}

// Sets the tiles and the empty cell's coordinates together, because moves rely on both agreeing.
// It redraws nothing, so a test must paint or press before it looks at the surface.
void place(Board& b, const Pole& p) {
    b.pole = p;
    for (int r = 1; r <= 4; ++r)
        for (int c = 1; c <= 4; ++c)
            if (p(r, c) == 0) {
                b.emptyRow = std::int16_t(r);
                b.emptyCol = std::int16_t(c);
            }
}

// Checks a drawing of the board: each tile's inside copied from its solved place in the picture,
// the empty cell white, every cell's left and top edges (and any edge inside the image) white.
void expectDrawn(const QImage& image, const Board& b) {
    const QImage picture = loadPicture("pictures/board.jpg").convertToFormat(QImage::Format_RGB32);
    // A failed ASSERT leaves only this helper; the calling test goes on.
    ASSERT_FALSE(picture.isNull());
    // Wrong pixels are counted and only the first is described, so that a shifted drawing gives
    // one failure instead of thousands.
    int wrong = 0;
    QString first;
    auto check = [&](int x, int y, QRgb expected, const char* what) {
        // Points outside the image pass. On the fitted board the right edge of column 4 is x = 600
        // in an image 600 pixels wide, so that line cannot be seen.
        if (x >= image.width() || y >= image.height() || image.pixel(x, y) == expected)
            return;
        if (wrong++ == 0)
            first = QStringLiteral("%1 at %2,%3").arg(what).arg(x).arg(y);
    };
    for (int r = 1; r <= 4; ++r)
        for (int c = 1; c <= 4; ++c) {
            // The multiple is converted, not the single cell: 1496 twips is no whole number of
            // pixels at 15 twips each, and adding up rounded heights would drift away from the
            // drawn lines.
            const int l = twipsToPixels((c - 1) * b.cellWidth), t = twipsToPixels((r - 1) * b.cellHeight);
            const int rt = twipsToPixels(c * b.cellWidth), bt = twipsToPixels(r * b.cellHeight);
            const int tile = b.pole(r, c);
            // Tile 7 comes from (7 - 1) % 4 = 2 cells across and (7 - 1) / 4 = 1 cell down in the
            // picture. For the empty cell the results mean nothing, and the check below takes
            // white without reading the picture.
            const int sl = twipsToPixels((tile - 1) % 4 * b.cellWidth);
            const int st = twipsToPixels((tile - 1) / 4 * b.cellHeight);
            // Starts one pixel in, because the first row and column of a cell belong to the white
            // lines. The source is offset by the same amount, so the lines cover the picture and
            // do not push it aside.
            for (int y = t + 1; y < bt; ++y)
                for (int x = l + 1; x < rt; ++x)
                    check(x, y, tile ? picture.pixel(sl + x - l, st + y - t) : kWhite,
                          tile ? "tile" : "empty");
            for (int y = t; y <= bt; ++y) {
                check(l, y, kWhite, "line");
                check(rt, y, kWhite, "line");
            }
            for (int x = l; x <= rt; ++x) {
                check(x, t, kWhite, "line");
                check(x, bt, kWhite, "line");
            }
        }
    EXPECT_EQ(wrong, 0) << "first wrong pixel: " << first.toStdString();
}

// The board one slide from solved: tile 12 below the empty cell.
Pole oneFromSolved() {
    Pole p = solved();
    std::swap(p(3, 4), p(4, 4));
    return p;
}

// Answering No matters: a Yes could start a further shuffle and put the replay out of step with
// the program.
struct NullHost : BoardHost {
    void showPole() override {}
    bool winQuestion() override { return false; }
};

// The shuffles that the program's generator gives after the board seeds it at this time of day.
struct Replay {
    NullHost host;
    Random random;
    Board board{host, [this] { return random.next(); }};
    explicit Replay(double timeOfDay) { random.seed(timeOfDay); }
    // The generator carries on from one call to the next, so the second call gives the program's
    // second shuffle, provided that the program has not seeded again.
    Pole next() {
        board.newGame();
        return board.pole;
    }
};

struct PuzzleWindows : ::testing::Test {
    static constexpr double kTime = 3723.25;
    test::ScriptedProgram p{false};
    // Refers into p, which therefore has to be declared first.
    Program& program = *p.program;

    void SetUp() override {
        // The clock is fixed before the program runs, so that a Replay seeded with kTime yields
        // the very shuffles the board will make.
        p.platform.timeOfDay_ = kTime;
        program.start();
    }
    Form10& form() { return p.window<Form10>(); }
    Board& board() { return form().board; }
    void openTitle() { program.userClick(p.window<Form1>().c().menu.game); }
    void startGame() { program.userClick(p.window<Form3>().c().Command1); }
    void openBoard() {
        openTitle();
        startGame();
        ASSERT_TRUE(form().visible());
    }
    // A press in the middle of a cell, in whole pixels as the view gives them.
    void press(int col, int row, std::int16_t button = 1) {
        // Column 2, row 3 gives x = 225 * 15 = 3375 and y = 250 * 15 = 3750. Divided by 2250 and
        // 1496 these are 1.5 and about 2.5, well inside the cell although a row is slightly less
        // than 100 pixels high.
        program.userMouseDown(form(), button, 0, float(((col - 1) * 150 + 75) * kTwipsPerPixel),
                              float(((row - 1) * 100 + 50) * kTwipsPerPixel));
    }
};

} // namespace

TEST_F(PuzzleWindows, StartGameCreatesTheBoardFittedToItsPictureAndShuffledFromTheTimeOfDay) {
    openTitle();
    p.clearLog();
    startGame();
    EXPECT_EQ(p.platform.log, QStringList({"hide Form3", "load Form10", "show Form10"}))
        << "the board is created after the title window has vanished";
    Form10& f = form();
    const PictureBox& picture = f.c().Picture1;
    EXPECT_FALSE(picture.visible());
    EXPECT_EQ(picture.borderStyle(), Border::None);
    EXPECT_EQ(QSize(picture.width(), picture.height()), QSize(9000, 5985));
    EXPECT_EQ(board().cellWidth, 2250);
    // 5985 / 4 is 1496.25 and the fraction is dropped, so the four rows cover 5984 twips and leave
    // one over.
    EXPECT_EQ(board().cellHeight, 1496);
    EXPECT_EQ(QSize(f.window().scaleWidth(), f.window().scaleHeight()), QSize(9000, 5985));
    EXPECT_EQ(f.surface().size(), QSize(600, 399));
    Replay replay(kTime);
    EXPECT_EQ(board().pole, replay.next());
}

TEST_F(PuzzleWindows, PaintDrawsTilesFromTheirSourceCornersWithWhiteLines) {
    openBoard();
    program.userPaint(form());
    {
        SCOPED_TRACE("the shuffled board");
        expectDrawn(form().surface(), board());
    }
    for (const Pole& position : {reversed(), solved()}) {
        // Placing the tiles changes no pixels, so the paint that follows has to draw the new
        // position in full.
        place(board(), position);
        program.userPaint(form());
        expectDrawn(form().surface(), board());
    }
    // The solved order never shows the picture's bottom-right piece.
    EXPECT_EQ(form().surface().pixel(520, 350), kWhite);
}

TEST_F(PuzzleWindows, EveryButtonSlidesATileAndTheDrawingFollowsAtOnce) {
    openBoard();
    place(board(), solved());
    // Tile 15 slides right, 11 slides down and 10 slides right, so the empty cell goes from the
    // corner to row 3, column 2. Each press uses a different button value, and no paint is
    // requested before the drawing is checked.
    press(3, 4, 2);
    EXPECT_EQ(board().pole(4, 4), 15);
    press(3, 3, 4);
    EXPECT_EQ(board().pole(4, 3), 11);
    press(2, 3, 1);
    EXPECT_EQ(board().pole(3, 3), 10);
    EXPECT_EQ(board().emptyCol, 2);
    expectDrawn(form().surface(), board());
    press(4, 4); // not beside the empty cell
    EXPECT_EQ(board().pole(4, 4), 15);
}

TEST_F(PuzzleWindows, AWinAnsweredYesShufflesAgainWithoutReseeding) {
    openBoard();
    Replay replay(kTime);
    // Drops the shuffle made when the board was created, so that the next one is the shuffle after
    // the win.
    replay.next();
    place(board(), oneFromSolved());
    p.platform.msgAnswers = {MsgResult::Yes};
    p.clearLog();
    press(4, 4);
    ASSERT_EQ(p.platform.boxes.size(), 1u);
    const auto& box = p.platform.boxes[0];
    EXPECT_EQ(box.prompt, QStringLiteral("Цель достигнута!\rЕше раз?"));
    EXPECT_EQ(box.title, "Пазлы по физике");
    EXPECT_EQ(box.buttons, MsgButtons::YesNo);
    // Had the board seeded itself again at the same fixed time, its opening shuffle would have
    // come back and this would differ.
    EXPECT_EQ(board().pole, replay.next());
    expectDrawn(form().surface(), board());
    EXPECT_TRUE(p.window<Form1>().loaded());
}

TEST_F(PuzzleWindows, AWinAnsweredNoUnloadsTheMainMenuAndPlayGoesOn) {
    openBoard();
    place(board(), oneFromSolved());
    // One answer for each of the three wins in this test.
    p.platform.msgAnswers = {MsgResult::No, MsgResult::No, MsgResult::No};
    p.clearLog();
    press(4, 4);
    EXPECT_EQ(p.platform.log,
              QStringList({"msgbox Пазлы по физике: Цель достигнута!\rЕше раз?", "unload Form1"}));
    EXPECT_FALSE(p.window<Form1>().loaded());
    EXPECT_TRUE(form().visible());
    EXPECT_EQ(board().pole, solved());
    // From the solved order this brings tile 12 down into the corner, and the next press sends it
    // back up and restores the order.
    press(4, 3);
    press(4, 4);
    EXPECT_EQ(p.platform.boxes.size(), 2u) << "sliding away and back asks again";
    EXPECT_EQ(p.platform.log.count("unload Form1"), 1) << "nothing to unload the second time";
    // The main menu loaded again through the title window is unloaded again.
    program.userClick(form().c().Back);
    program.userClick(*p.window<Form3>().c().menu.nas);
    ASSERT_TRUE(p.window<Form1>().loaded());
    // Back only hid the board window, so the tiles still stand solved, and one slide out and back
    // is enough for a third win.
    startGame();
    press(3, 4);
    press(4, 4);
    EXPECT_EQ(p.platform.log.count("unload Form1"), 2);
    // Unloading the main menu must not stop the program while the board is in use.
    EXPECT_FALSE(program.ended());
}

TEST_F(PuzzleWindows, WhileTheWinBoxIsOpenPaintShowsTheSolvedBoardAndPressesDoNothing) {
    openBoard();
    place(board(), oneFromSolved());
    p.platform.msgAnswers = {MsgResult::No};
    QImage during;
    // Runs while the message box is open. The press is on tile 12, right above the empty corner,
    // so it would be a legal slide if it reached the board.
    p.platform.whileModal = [&] {
        program.userPaint(form());
        during = form().surface().copy();
        press(4, 3);
    };
    press(4, 4);
    // The callback refers to a local image, while the platform belongs to the fixture and outlives
    // this body.
    p.platform.whileModal = nullptr;
    // A second box would mean that the press made during the first one had got through.
    EXPECT_EQ(p.platform.boxes.size(), 1u);
    EXPECT_EQ(board().pole, solved());
    ASSERT_FALSE(during.isNull());
    expectDrawn(during, board());
}

TEST_F(PuzzleWindows, BackThenStartGameShowsTheSamePosition) {
    openBoard();
    // Presses the tile beside the empty cell in its row: column 2 if the cell is in column 1,
    // otherwise the column to its left. The position then differs from the opening shuffle, so a
    // repeated shuffle from the same seed would be noticed.
    press(board().emptyCol == 1 ? 2 : board().emptyCol - 1, board().emptyRow);
    const Pole before = board().pole;
    const QImage drawn = form().surface().copy();
    p.clearLog();
    program.userClick(form().c().Back);
    EXPECT_EQ(p.platform.log, QStringList({"hide Form10", "show Form3"}));
    p.clearLog();
    startGame();
    EXPECT_EQ(p.platform.log, QStringList({"hide Form3", "show Form10"}))
        << "no new creation, no new shuffle";
    EXPECT_EQ(board().pole, before);
    program.userPaint(form());
    EXPECT_EQ(form().surface(), drawn);
}

TEST_F(PuzzleWindows, SampleItemOpensTheSampleBesideAnUnchangedBoard) {
    openBoard();
    const Pole before = board().pole;
    p.clearLog();
    program.userClick(form().c().картинка);
    // No hide entry for Form10: the sample opens as an additional window.
    EXPECT_EQ(p.platform.log, QStringList({"load frm3", "show frm3"}));
    EXPECT_TRUE(form().visible());
    EXPECT_EQ(board().pole, before);
}

TEST_F(PuzzleWindows, AfterACloseTheBoardComesBackAtLayoutSizeAndIgnoresPressesBesideIt) {
    openTitle();
    program.userClick(*p.window<Form3>().c().menu.nas); // the main menu stays visible beside the game
    startGame();
    program.userClose(form());
    ASSERT_FALSE(program.ended());
    EXPECT_FALSE(form().loaded());
    openTitle();
    p.clearLog();
    startGame();
    EXPECT_EQ(p.platform.log, QStringList({"hide Form3", "load Form10", "show Form10"}));
    Form10& f = form();
    // The board itself covers 9000 by 5984 twips, so this size leaves a strip on the right and one
    // below where a press hits no cell.
    EXPECT_EQ(QSize(f.window().scaleWidth(), f.window().scaleHeight()), QSize(10260, 6360));
    const PictureBox& picture = f.c().Picture1;
    EXPECT_TRUE(picture.visible());
    EXPECT_EQ(QRect(picture.left(), picture.top(), picture.width(), picture.height()),
              QRect(0, 120, 2415, 1935));
    EXPECT_EQ(board().cellWidth, 2250) << "Initialize does not run again";

    // The empty cell at the right edge: a naive neighbour test would take column 5 for a move.
    Pole p1 = solved();
    // Tile 4 goes to the corner and the empty cell to the end of row 1, next to the strip on the
    // right.
    std::swap(p1(1, 4), p1(4, 4));
    place(board(), p1);
    program.userPaint(f);
    expectDrawn(f.surface(), board());
    // Pixel 650, 410 lies beyond the 600 by 399 pixels of the board, so the drawing must leave the
    // background there.
    EXPECT_EQ(f.surface().pixel(650, 410), program.resolve(Color::system(5)));
    // 9300 / 2250 is a little over 4, which would be column 5 in row 1, one step from the empty
    // cell.
    program.userMouseDown(f, 1, 0, 9300, 750);
    EXPECT_EQ(board().pole, p1);
    // The same at the bottom edge, for row 5.
    Pole p2 = solved();
    std::swap(p2(4, 1), p2(4, 4));
    place(board(), p2);
    // 6090 / 1496 is a little over 4, which would be row 5 in column 1, right below the empty
    // cell.
    program.userMouseDown(f, 1, 0, 1125, 6090);
    EXPECT_EQ(board().pole, p2);
    // A press over the visible picture box belongs to the box, not to the board.
    Pole p3 = solved();
    std::swap(p3(1, 2), p3(4, 4));
    place(board(), p3);
    // The box spans 0 to 2415 across and 120 to 2055 down. The point inside it would map to column
    // 1, row 1, beside the empty cell, so only the box keeps tile 1 from sliding.
    program.userMouseDown(f, 1, 0, 1125, 750);
    EXPECT_EQ(board().pole, p3);
    // Counterpart to the press before it: outside the box the board still answers, and tile 6
    // slides up into row 1.
    program.userMouseDown(f, 1, 0, 3000, 2250); // column 2, row 2, beside the box
    EXPECT_EQ(board().pole(1, 2), 6);
}

TEST_F(PuzzleWindows, TheSampleIsTheBoardsPhotographInsideItsBorder) {
    const Image& sample = p.window<frm3>().c().Image1;
    // The control is four pixels larger than its picture in each direction, which leaves two on
    // every side for the border.
    const QSize px = pictureSize(sample.picture());
    EXPECT_EQ(QSize(sample.width(), sample.height()),
              QSize(px.width() + 4, px.height() + 4) * kTwipsPerPixel);
    EXPECT_FALSE(sample.settings().stretch);
    // The same photograph at two sizes: the board's picture scaled down matches the sample closely.
    const QImage small = loadPicture("pictures/board.jpg")
                             .scaled(px, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                             .convertToFormat(QImage::Format_RGB32);
    const QImage shown = loadPicture(sample.picture()).convertToFormat(QImage::Format_RGB32);
    double diff = 0;
    for (int y = 0; y < px.height(); y += 3)
        for (int x = 0; x < px.width(); x += 3)
            diff += std::abs(qGray(small.pixel(x, y)) - qGray(shown.pixel(x, y)));
    // The divisor is never below the number of samples: a width of 7 takes 3 samples and 7 / 3 + 1
    // is 3, while a width of 6 takes 2 and is divided by 3. The mean grey difference may reach
    // almost 12 of 255, since the two files were not scaled alike.
    EXPECT_LT(diff / ((px.width() / 3 + 1) * (px.height() / 3 + 1)), 12.0);
}

// The board on Qt: real widgets, real mouse presses and a real modal box.
struct QtBoard : ::testing::Test {
    // Declared before the program that uses it, so it is also destroyed after it.
    QtPlatform platform;
    Program program{platform, makeWindowTable()};
    void SetUp() override { program.start(); }
    // Widgets given to deleteLater wait for an event loop that the test never returns to, so their
    // deletion is forced here while the platform still exists.
    void TearDown() override { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
};

TEST_F(QtBoard, TheFittedBoardRepaintsWhileTheWinBoxIsOpen) {
    program.userClick(program.instance<Form1>().c().menu.game);
    QTest::mouseClick(platform.widget(program.instance<Form3>().c().Command1), Qt::LeftButton);
    Form10& f = program.instance<Form10>();
    QWidget* top = platform.windowWidget(f);
    QWidget* client = platform.clientWidget(f);
    ASSERT_TRUE(top && client);
    EXPECT_TRUE(top->isVisible());
    EXPECT_EQ(client->size(), QSize(600, 399));
    EXPECT_TRUE(top->windowFlags().testFlag(Qt::Tool)) << "no taskbar button";
    EXPECT_FALSE(top->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));

    place(f.board, oneFromSolved());
    client->grab(); // the last drawing has been shown; the next repaint asks the window
    QImage during;
    bool asked = false;
    // Queued before the click, because the click does not return until the box is closed. The
    // timer fires inside the box's own event loop.
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        // A failure here leaves only the lambda, so the flag checked after the click tells whether
        // the box was really examined.
        ASSERT_TRUE(box);
        asked = true;
        // The first grab uses up the drawing made by the slide; the second makes the window paint
        // again with the box still open.
        client->grab();
        during = client->grab().toImage().convertToFormat(QImage::Format_RGB32);
        box->button(QMessageBox::No)->click();
    });
    // Pixel 525, 350 is the middle of column 4, row 4, where tile 12 waits below the empty cell.
    QTest::mouseClick(client, Qt::RightButton, {}, QPoint(450 + 75, 300 + 50));
    EXPECT_TRUE(asked);
    EXPECT_EQ(f.board.pole, solved());
    ASSERT_FALSE(during.isNull());
    expectDrawn(during, f.board);
    EXPECT_FALSE(program.instance<Form1>().loaded());
}
