// The units crossword: its grid, the check and its score, the way back to the main menu,
// and typing into the real cells.
#include "Scripted.h"

#include "Form1.h"
#include "Form4.h"
#include "QtPlatform.h"
#include "frmcrv.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegion>
#include <QScreen>
#include <QTest>

#include <map>

using namespace orv;

namespace {

// Checks the crossword window first on a scripted platform, where typing and clicks go straight to
// the program and window calls are logged, and then as Qt widgets with painted pixels and key
// events. Cells are addressed by the number in their control's name, and the solved grid, the
// drawn grid and the score cases share that numbering. The scripted fixture opens the window
// through the main menu's own item, fills cells by typing, and reads the score from TextBox37
// after pressing Command1. Leaving by Command2 only hides the window and keeps its letters, while
// closing it unloads it, and several tests turn on that difference.
TextBox& box(frmcrv& f, int number) {
    const QString name = QStringLiteral("TextBox%1").arg(number);
    for (Control* c : f.controls())
        if (c->name() == name)
            return static_cast<TextBox&>(*c);
    // A reference has to be returned, so a number without a box ends the whole run and not just
    // this test.
    ADD_FAILURE() << "no " << name.toStdString();
    std::abort();
}

// The solved grid, cell by cell.
const std::map<int, QString> kSolved = {{1, "с"},  {2, "е"},  {3, "к"},  {4, "у"},  {5, "н"},  {6, "д"},
                                        {7, "а"},  {8, "ж"},  {9, "о"},  {10, "у"}, {11, "л"}, {12, "ь"},
                                        {13, "н"}, {14, "ю"}, {15, "т"}, {16, "о"}, {17, "н"}, {18, "л"},
                                        {19, "и"}, {20, "т"}, {21, "р"}, {22, "к"}, {23, "л"}, {24, "г"},
                                        {25, "р"}, {26, "а"}, {27, "м"}, {28, "м"}};

// The reference f is bound before the window is opened and stays valid when it is closed: the form
// object outlives loading and unloading, so tests may go on asking it for its state.
struct Crossword : ::testing::Test {
    test::ScriptedProgram p;
    frmcrv& f = p.window<frmcrv>();
    // The crv item of the main menu or of the authors window.
    void open(Form& from) {
        // Any form that is not Form4 is cast to Form1, so only these two may be passed in.
        NavigationMenu& menu = from.windowClass() == WindowClass::Form4 ? static_cast<Form4&>(from).c().menu
                                                                        : static_cast<Form1&>(from).c().menu;
        p.program->userClick(menu.crv);
    }
    void SetUp() override { open(p.window<Form1>()); }
    // Typed text goes behind what a box already holds, and most cells take a single character, so
    // this expects the cells to be empty.
    void fill(const std::map<int, QString>& cells) {
        for (const auto& [n, text] : cells)
            p.program->userType(box(f, n), text);
    }
    QString check() {
        p.program->userClick(f.c().Command1);
        return f.c().TextBox37.text();
    }
};

TEST_F(Crossword, OpensWithEmptyCellsNineBlanksAndTheFocusInTheFirstCell) {
    EXPECT_TRUE(f.visible());
    EXPECT_EQ(f.window().caption(), "Кроссворд");
    EXPECT_EQ(f.window().settings().placement, Placement::CenterScreen);
    // At 15 units to the pixel this is the 706 by 424 client area that the Qt test measures.
    EXPECT_EQ(f.window().scaleWidth(), 10590);
    EXPECT_EQ(f.window().scaleHeight(), 6360);
    for (int n = 1; n <= 28; ++n)
        EXPECT_EQ(box(f, n).text(), "") << n;
    EXPECT_EQ(f.c().TextBox37.text(), "         ");
    EXPECT_EQ(f.activeControl(), &f.c().TextBox1);
}

TEST_F(Crossword, CellsLieOnTheGridAndTakeOneCharacterButTextBox23) {
    // Row by row as the grid is drawn; 0 is background.
    const int grid[11][11] = {
        {1, 2, 3, 4, 5, 6, 7, 0, 0, 0, 0},   {0, 0, 0, 0, 0, 8, 0, 0, 0, 0, 0},
        {0, 0, 0, 0, 0, 9, 0, 0, 22, 0, 0},  {0, 0, 0, 0, 0, 10, 0, 18, 19, 20, 21},
        {0, 0, 0, 0, 0, 11, 0, 0, 23, 0, 0}, {0, 0, 0, 0, 13, 12, 14, 15, 16, 17, 0},
        {0, 0, 0, 0, 0, 0, 0, 0, 24, 0, 0},  {0, 0, 0, 0, 0, 0, 0, 0, 25, 0, 0},
        {0, 0, 0, 0, 0, 0, 0, 0, 26, 0, 0},  {0, 0, 0, 0, 0, 0, 0, 0, 27, 0, 0},
        {0, 0, 0, 0, 0, 0, 0, 0, 28, 0, 0},
    };
    for (int r = 0; r < 11; ++r)
        for (int c = 0; c < 11; ++c)
            if (const int n = grid[r][c]) {
                SCOPED_TRACE(n);
                TextBox& b = box(f, n);
                // Cells are 360 units apart but 375 wide, so neighbours overlap by 15 units and
                // their edges fall together. TextBox22, in row 2 and column 8 counted from 0, has
                // its left at 960 + 2880 = 3840 and its top at 960 + 720 = 1680.
                EXPECT_EQ(b.left(), 960 + 360 * c);
                EXPECT_EQ(b.top(), 960 + 360 * r);
                EXPECT_EQ(b.width(), 375);
                EXPECT_EQ(b.height(), 375);
                // A limit of 0 means no limit, so TextBox23 alone takes more than one character.
                EXPECT_EQ(b.maxLength(), n == 23 ? 0 : 1);
            }
}

// The order differs from the numbering in one place: TextBox5 comes after both buttons, just
// before the score box, so Tab goes from TextBox4 straight to TextBox6.
TEST_F(Crossword, TabOrderPassesOverTextBox5UntilAfterTheButtons) {
    QStringList order;
    for (Control* c : f.tabOrder())
        order << c->name();
    QStringList expected = {"TextBox1", "TextBox2", "TextBox3", "TextBox4"};
    for (int n = 6; n <= 28; ++n)
        expected << QStringLiteral("TextBox%1").arg(n);
    expected += QStringList{"Command1", "Command2", "TextBox5", "TextBox37"};
    EXPECT_EQ(order, expected);
}

// One filling of the grid with its expected score. The solution has five words, and cells 6, 12,
// 16 and 19 each belong to two of them, so a wrong letter there costs two points: 5 becomes 3.
struct ScoreCase {
    const char* name;
    bool solved;                  // start from the solved grid, else from empty cells
    std::map<int, QString> cells; // typed over the start (an empty text clears the cell)
    int score;
};

// Letters must match exactly, so a capital, a Latin look-alike or an added blank loses the word.
// The two cases with "лог" show that a word is compared as the joined text of its cells: with
// cells 16 and 24 empty the long word still reads "килограмм" and counts, while "ньютон" lacks its
// "о"; with them filled it is the other way round. Both give 4.
TEST(CrosswordCheck, CountsTheWordsSpelledExactly) {
    const ScoreCase cases[] = {
        {"all empty", false, {}, 0},
        {"all right", true, {}, 5},
        {"only word 4", false, {{18, "л"}, {19, "и"}, {20, "т"}, {21, "р"}}, 1},
        {"capital first letter", true, {{1, "С"}}, 4},
        {"word in capitals", true, {{1, "С"}, {2, "Е"}, {3, "К"}, {4, "У"}, {5, "Н"}, {7, "А"}}, 4},
        {"latin c for с", true, {{1, "c"}}, 4},
        {"latin o for о", true, {{9, "o"}}, 4},
        {"wrong shared TextBox6", true, {{6, "т"}}, 3},
        {"missing shared TextBox6", true, {{6, ""}}, 3},
        {"wrong shared TextBox12", true, {{12, "ъ"}}, 3},
        {"wrong shared TextBox16", true, {{16, "а"}}, 3},
        {"wrong shared TextBox19", true, {{19, "й"}}, 3},
        {"blank in a cell", true, {{28, " "}}, 4},
        {"blank after the letter in TextBox23", true, {{23, "л "}}, 4},
        {"лог in TextBox23 and its neighbours empty", true, {{23, "лог"}, {16, ""}, {24, ""}}, 4},
        {"лог in TextBox23 with its neighbours filled", true, {{23, "лог"}}, 4},
        {"one wrong letter in every word", true, {{1, "ц"}, {9, "а"}, {25, "л"}, {21, "т"}, {17, "м"}}, 0},
    };
    for (const ScoreCase& k : cases) {
        SCOPED_TRACE(k.name);
        // Each case gets a program of its own, so no letters or score carry over from the one
        // before.
        test::ScriptedProgram q;
        q.program->userClick(q.window<Form1>().c().menu.crv);
        frmcrv& w = q.window<frmcrv>();
        if (k.solved)
            for (const auto& [n, text] : kSolved)
                q.program->userType(box(w, n), text);
        for (const auto& [n, text] : k.cells) {
            TextBox& b = box(w, n);
            // Types one backspace for each character present and then the new text. A cell holding
            // "с" gets a backspace and "С"; an empty replacement just leaves the cell cleared.
            // Without the backspaces a full cell would refuse the new letter.
            q.program->userType(b, QString(b.text().size(), u'\b') + text);
        }
        const QString expected = QString::number(k.score);
        q.program->userClick(w.c().Command1);
        EXPECT_EQ(w.c().TextBox37.text(), expected);
        q.program->userClick(w.c().Command1);
        EXPECT_EQ(w.c().TextBox37.text(), expected) << "a second press scores afresh";
        EXPECT_TRUE(q.platform.boxes.empty());
    }
}

TEST_F(Crossword, TheScoreBoxIsNeverReadAndIsReplacedWhole) {
    p.program->userType(f.c().TextBox37, "5");
    // The box starts with nine blanks and typing adds to the end, so the 5 stands behind them
    // until the check overwrites the whole text.
    EXPECT_EQ(f.c().TextBox37.text(), "         5");
    EXPECT_EQ(check(), "0");
    fill(kSolved);
    // The box holds the "0" of the last check; the backspace removes it and other text takes its
    // place, which must not affect the next score.
    p.program->userType(f.c().TextBox37, "\b3 и ещё");
    EXPECT_EQ(check(), "5");
    p.program->userType(box(f, 1), "\b");
    EXPECT_EQ(check(), "4") << "the cells as they stand now";
}

TEST_F(Crossword, ExitShowsTheMainMenuFirstAndTheHiddenCrosswordKeepsItsLetters) {
    fill({{1, "с"}, {23, "лог"}});
    check();
    p.clearLog();
    p.program->userClick(f.c().Command2);
    // The main menu is still visible under the crossword: showing it only brings it forward.
    EXPECT_EQ(p.platform.log, QStringList({"raise Form1", "hide frmcrv"}));
    EXPECT_TRUE(p.window<Form1>().visible());
    EXPECT_TRUE(f.loaded());
    EXPECT_FALSE(f.visible());

    open(p.window<Form1>());
    EXPECT_TRUE(f.visible());
    EXPECT_EQ(box(f, 1).text(), "с");
    EXPECT_EQ(box(f, 23).text(), "лог");
    // One letter and "лог" complete no word, so the score was 0, and it comes back along with the
    // letters.
    EXPECT_EQ(f.c().TextBox37.text(), "0");
}

TEST_F(Crossword, ExitFromACrosswordOpenedInTheAuthorsWindowLeavesThatWindowAsItWas) {
    // Leaves the crossword that SetUp opened from the main menu, so that it can be opened afresh
    // from the authors window.
    p.program->userClick(f.c().Command2);
    p.program->userClick(*p.window<Form1>().c().menu.creators);
    Form4& authors = p.window<Form4>();
    ASSERT_TRUE(authors.visible());
    // With the main menu hidden, leaving the crossword has to show it, and so the log says "show"
    // where the test before had "raise".
    ASSERT_FALSE(p.window<Form1>().visible());
    open(authors);
    p.clearLog();
    p.program->userClick(f.c().Command2);
    EXPECT_EQ(p.platform.log, QStringList({"show Form1", "hide frmcrv"}));
    EXPECT_TRUE(authors.visible());
}

TEST_F(Crossword, ExitLoadsAnUnloadedMainMenuAfresh) {
    p.program->userClose(p.window<Form1>());
    ASSERT_FALSE(p.window<Form1>().loaded());
    // The program ends only when no window is left loaded, and the crossword, still open, keeps it
    // going after the main menu is closed.
    ASSERT_FALSE(p.program->ended()) << "the crossword is still loaded";
    p.clearLog();
    p.program->userClick(f.c().Command2);
    // The order matters: the main menu is loaded and on screen before the crossword disappears.
    EXPECT_EQ(p.platform.log, QStringList({"load Form1", "show Form1", "hide frmcrv"}));
}

// Unlike leaving by Command2, closing throws the controls' state away; the same form object then
// loads again with empty cells and the nine blanks.
TEST_F(Crossword, ClosingUnloadsAndTheNextOpeningStartsFromTheLayout) {
    fill(kSolved);
    check();
    p.program->userClose(f);
    EXPECT_FALSE(f.loaded());
    open(p.window<Form1>());
    EXPECT_EQ(box(f, 6).text(), "");
    EXPECT_EQ(f.c().TextBox37.text(), "         ");
}

// The rectangle of the pixels of `image` that differ from `ground`.
QRect ink(const QImage& image, QRgb ground) {
    // Starts as a null rectangle, which uniting with the first differing pixel replaces. An image
    // all in the ground colour therefore returns an empty one, which the caller checks for.
    QRect r;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != ground)
                r |= QRect(x, y, 1, 1);
    return r;
}

// On the Qt platform with the program's fonts: each number label shows its whole digit in the part
// of the label that no letter cell covers, and the five digits stand equally tall.
TEST(CrosswordOnQt, EachNumberStandsWholeWhereNoCellCoversItsLabel) {
    QtPlatform::setUpApplication();
    QtPlatform platform;
    Program program(platform, makeWindowTable());
    program.start();
    program.show(WindowClass::frmcrv);
    frmcrv& f = program.instance<frmcrv>();
    // Both images are brought to the same pixel format, so that comparing them below is a matter
    // of pixels alone.
    const QImage shown = platform.clientWidget(f)->grab().toImage().convertToFormat(QImage::Format_RGB32);
    int lowest = 1000, tallest = 0;
    for (Label* number : {&f.c().Label2, &f.c().Label3, &f.c().Label4_0, &f.c().Label4_1, &f.c().Label4_2}) {
        SCOPED_TRACE(number->caption().toStdString());
        auto* label = qobject_cast<QLabel*>(platform.widget(*number));
        ASSERT_TRUE(label);
        const QRect box = label->geometry();
        // What is left of the label once every letter cell is cut out, in the coordinates of the
        // client area that the labels and cells share.
        QRegion uncovered(box);
        for (TextBox* cell : f.c().letterCells)
            uncovered -= platform.widget(*cell)->geometry();

        // The same label with room to spare: its text drawn whole, on one line.
        QLabel whole;
        // The copy must agree with the label in everything that affects drawing, or its digit
        // would differ in shape or place from the one in the window.
        whole.setFont(label->font());
        whole.setPalette(label->palette());
        whole.setAutoFillBackground(true);
        whole.setWordWrap(label->wordWrap());
        whole.setAlignment(label->alignment());
        whole.setIndent(label->indent());
        whole.setText(label->text());
        // Forty pixels more in each direction keep the digit from being clipped, so its true
        // extent can be measured.
        whole.resize(box.size() + QSize(40, 40));
        const QImage drawn = whole.grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QRgb ground = label->palette().color(QPalette::Window).rgb();
        const QRect digit = ink(drawn, ground);
        ASSERT_FALSE(digit.isEmpty());
        // Moves the digit from the copy's coordinates to the window's. This fits as long as the
        // text is set from the top left, because the extra room lies to the right and below.
        const QRect placed = digit.translated(box.topLeft());
        // Something remains of the difference as soon as any part of the digit's rectangle sticks
        // out of the label or lies under a cell.
        EXPECT_TRUE((QRegion(placed) - uncovered).isEmpty())
            << "ink " << placed.left() << ".." << placed.right() << " x " << placed.top() << ".."
            << placed.bottom();
        // Having room is not enough: the pixels on the window must equal those of the unclipped
        // copy.
        EXPECT_TRUE(shown.copy(placed) == drawn.copy(digit)) << "the window shows the digit otherwise";
        lowest = std::min(lowest, digit.height());
        tallest = std::max(tallest, digit.height());
    }
    EXPECT_LE(tallest - lowest, 1) << "digits from " << lowest << " to " << tallest << " px tall";
}

// The crossword as real widgets on the offscreen platform.
struct QtCrossword : ::testing::Test {
    QtPlatform platform;
    Program program{platform, makeWindowTable()};
    // Starts the program and shows the crossword while the fixture is being constructed, so
    // platform and program have to be declared above it.
    frmcrv& f = [this]() -> frmcrv& {
        program.start();
        program.show(WindowClass::frmcrv);
        return program.instance<frmcrv>();
    }();
    QLineEdit* edit(TextBox& b) { return qobject_cast<QLineEdit*>(platform.widget(b)); }
    // Real key presses, one per character (QTest::keyClicks cannot send Cyrillic text).
    static void typeKeys(QWidget* w, const QString& keys) {
        // The key code is left unknown and the text carries the character, since Cyrillic letters
        // have no key code to go by here.
        for (QChar ch : keys)
            QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(ch), Qt::NoModifier);
    }
    void TearDown() override { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
};

TEST_F(QtCrossword, CellsTakeOneTypedCharacterAndTextBox23AnyNumber) {
    QLineEdit* first = edit(f.c().TextBox1);
    QLineEdit* open = edit(f.c().TextBox23);
    ASSERT_TRUE(first && open);
    typeKeys(first, "сек");
    EXPECT_EQ(first->text(), "с");
    EXPECT_EQ(f.c().TextBox1.text(), "с");
    typeKeys(open, "лог ");
    EXPECT_EQ(open->text(), "лог ");
    EXPECT_EQ(f.c().TextBox23.text(), "лог ");
    // The cell is full after one letter, so it must be emptied before the capital can go in.
    QTest::keyClick(first, Qt::Key_Backspace);
    typeKeys(first, "С");
    EXPECT_EQ(f.c().TextBox1.text(), "С");

    QTest::mouseClick(qobject_cast<QPushButton*>(platform.widget(f.c().Command1)), Qt::LeftButton);
    EXPECT_EQ(edit(f.c().TextBox37)->text(), "0");
}

TEST_F(QtCrossword, OpensCentredAtItsSizeAndTabSkipsTextBox5) {
    QWidget* top = platform.windowWidget(f);
    ASSERT_TRUE(top && top->isVisible());
    EXPECT_EQ(platform.clientWidget(f)->size(), QSize(706, 424));
    const QRect screen = top->screen()->availableGeometry();
    // Two pixels are allowed in all, since halving odd widths and heights rounds the centres.
    EXPECT_LE((top->frameGeometry().center() - screen.center()).manhattanLength(), 2);

    QApplication::setActiveWindow(top);
    // The application has a focus widget only while one of its windows is active, so the focus
    // checks below must wait for this.
    ASSERT_TRUE(QTest::qWaitForWindowActive(top));
    EXPECT_EQ(QApplication::focusWidget(), edit(f.c().TextBox1));
    QLineEdit* fourth = edit(f.c().TextBox4);
    fourth->setFocus();
    QTest::keyClick(fourth, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), edit(f.c().TextBox6));
    QWidget* exitButton = platform.widget(f.c().Command2);
    exitButton->setFocus();
    QTest::keyClick(exitButton, Qt::Key_Tab);
    // The scripted tab order at work in Qt: TextBox5 follows Command2.
    EXPECT_EQ(QApplication::focusWidget(), edit(f.c().TextBox5));
}

TEST_F(QtCrossword, ExitAndANewOpeningKeepTheTypedLetters) {
    typeKeys(edit(f.c().TextBox6), "д");
    typeKeys(edit(f.c().TextBox23), "лог");
    QTest::mouseClick(qobject_cast<QPushButton*>(platform.widget(f.c().Command1)), Qt::LeftButton);

    QTest::mouseClick(qobject_cast<QPushButton*>(platform.widget(f.c().Command2)), Qt::LeftButton);
    Form& main = program.instance(WindowClass::Form1);
    EXPECT_TRUE(platform.windowWidget(main)->isVisible());
    EXPECT_FALSE(platform.windowWidget(f)->isVisible());

    // Opens the crossword again through the main menu's action, as a user would, so that the
    // hidden window is shown once more and not loaded anew.
    platform.action(static_cast<Form1&>(main).c().menu.crv)->trigger();
    ASSERT_TRUE(platform.windowWidget(f)->isVisible());
    EXPECT_EQ(edit(f.c().TextBox6)->text(), "д");
    EXPECT_EQ(edit(f.c().TextBox23)->text(), "лог");
    EXPECT_EQ(edit(f.c().TextBox37)->text(), "0");
}

} // namespace
