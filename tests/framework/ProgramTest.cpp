// The window model's rules, on two small windows of the test's own.
#include "Printers.h"
#include "Canvas.h"
#include "Program.h"
#include "ScriptedPlatform.h"

#include <gtest/gtest.h>

using namespace orv;

namespace {

struct MainControls;
struct OtherControls;

// Stands in the start-up slot of the window table.
class MainWin : public FormOf<MainWin, MainControls> {
public:
    static constexpr WindowClass kClass = WindowClass::Form1;
    explicit MainWin(Program& p) : FormOf(p, kClass) {}
    void Form_Initialize() override { ++initialized; }
    void Form_Load() override { ++loads; }
    // Defined after MainControls, because c().Check1 needs the complete type.
    void Check1_Click();
    // The second trace entry must never appear: endProgram() leaves the handler instead of
    // returning to it.
    void End_Click() {
        trace << "before end";
        endProgram();
        trace << "after end";
    }
    // The entry after the box shows that the handler resumes once the box has been answered.
    void Ask_Click() {
        answer = msgBox("Первая\rвторая", MsgButtons::YesNo);
        trace << "after box";
    }
    void Name_Click() { name = inputBox("Введите", "Имя"); }
    void Go_Click() { switchHideFirst(WindowClass::Form3); }
    void Timer1_Timer() { ++ticks; }
    // The key comes by reference: setting it to 0 swallows it, and another value replaces the
    // character typed.
    void Text1_KeyPress(std::int16_t& k) {
        if (k == '-')
            k = 0;
        else if (k == ',')
            k = '.';
    }

    // These records lie in the window object, not in its controls, so they survive an unload and
    // can count across loadings.
    int initialized = 0, loads = 0, ticks = 0;
    QStringList trace;
    // Starts at a value other than the scripted No, so the test can tell that the answer was
    // stored.
    MsgResult answer = MsgResult::Ok;
    // Differs from the empty string that a cancelled input box returns.
    QString name = "unset";
};

struct MainControls {
    MainWin& f;
    Window window{{.caption = "Main", .clientWidth = 3000, .clientHeight = 1500}};
    CheckBox Check1{{.name = "Check1", .graphical = true, .onClick = f.on(&MainWin::Check1_Click)}};
    CommandButton End{{.name = "End", .onClick = f.on(&MainWin::End_Click)}};
    CommandButton Ask{{.name = "Ask", .onClick = f.on(&MainWin::Ask_Click)}};
    CommandButton Name{{.name = "Name", .onClick = f.on(&MainWin::Name_Click)}};
    CommandButton Go{{.name = "Go", .onClick = f.on(&MainWin::Go_Click)}};
    Timer Timer1{{.name = "Timer1", .interval = 50, .onTimer = f.on(&MainWin::Timer1_Timer)}};
    // The layout text has six characters against a maxLength of 4, and it comes back whole after a
    // reload; the limit is tested on typed input.
    TextBox Text1{{.name = "Text1", .caption = "layout", .maxLength = 4, .onKeyPress = f.onKey(&MainWin::Text1_KeyPress)}};
};

// Records the value before and after the reset, so the trace shows how the nested run lies inside
// the outer one.
void MainWin::Check1_Click() {
    trace << QStringLiteral("click %1").arg(c().Check1.value());
    if (c().Check1.value() == 1)
        c().Check1.setValue(0);
    trace << QStringLiteral("end %1").arg(c().Check1.value());
}

// A second window that draws on itself, in whiteness mode.
class OtherWin : public FormOf<OtherWin, OtherControls> {
public:
    static constexpr WindowClass kClass = WindowClass::Form3;
    explicit OtherWin(Program& p) : FormOf(p, kClass) {}
    // Touches a control, which needs the window loaded, so the load happens while Initialize is
    // still running.
    void Form_Initialize() override;
    bool drawsOnItself() const override { return true; }
    void Form_Paint() override { ++paints; }
    void Form_MouseDown(std::int16_t b, std::int16_t, float x, float y) override { presses << QPointF(x, y);
        (void)b;
    }
    void Back_Click() { switchShowFirst(WindowClass::Form1); }
    int paints = 0;
    QList<QPointF> presses;
};

struct OtherControls {
    OtherWin& f;
    // 1500 units make 100 pixels, 15 units to a pixel; the drawing test below relies on that ratio
    // and on the blue back colour.
    Window window{{.caption = "Other", .clientWidth = 1500, .clientHeight = 1500, .backColor = Color::rgb(0, 0, 255),
                   .drawMode = DrawMode::Whiteness}};
    // Covers 0 to 300 both ways, the area in which the mouse test expects a press to be kept from
    // the window.
    CommandButton Back{{.name = "Back", .left = 0, .top = 0, .width = 300, .height = 300,
                        .onClick = f.on(&OtherWin::Back_Click)}};
};

void OtherWin::Form_Initialize() { c().Back.setCaption("touched in Initialize"); }

// Fills two entries of the table only, so the tests may not navigate to any other window class.
Program::WindowTable table() {
    Program::WindowTable t;
    t[int(WindowClass::Form1)] = [](Program& p) { return std::make_unique<MainWin>(p); };
    t[int(WindowClass::Form3)] = [](Program& p) { return std::make_unique<OtherWin>(p); };
    return t;
}

// A new platform and program for each test. The platform is declared first because the program is
// built on it, and it is therefore also destroyed last.
struct Model : ::testing::Test {
    ScriptedPlatform platform;
    Program program{platform, table()};
    MainWin& main() { return program.instance<MainWin>(); }
    OtherWin& other() { return program.instance<OtherWin>(); }
    void SetUp() override { program.start(); }
};

} // namespace

// The null pointer shows that start-up does not even create the second window, let alone load it.
TEST_F(Model, StartsWithOnlyTheFirstWindowLoadedAndShown) {
    EXPECT_EQ(platform.log, QStringList({"load Form1", "show Form1"}));
    EXPECT_EQ(main().initialized, 1);
    EXPECT_EQ(main().loads, 1);
    EXPECT_EQ(program.existing(WindowClass::Form3), nullptr);
}

// Unloading throws away the controls' state but keeps the window object: "typed" is gone, while
// the counters carry on from the first loading.
TEST_F(Model, InitializeRunsOncePerRunAndLoadAtEachLoading) {
    main().c().Text1.setText("typed");
    program.userClick(main().c().Go); // keeps Form3 visible, so the program runs on
    program.unload(WindowClass::Form1);
    program.show(WindowClass::Form1);
    EXPECT_EQ(main().initialized, 1);
    EXPECT_EQ(main().loads, 2);
    EXPECT_EQ(main().c().Text1.text(), "layout") << "controls return to their layout settings";
}

// Form3 appears in the log as loaded once: showing it uses the loading that Initialize already
// caused. The caption set there survives the showing.
TEST_F(Model, InitializeMayLoadItsOwnWindowBeforeItIsShown) {
    platform.log.clear();
    program.userClick(main().c().Go);
    EXPECT_EQ(platform.log, QStringList({"hide Form1", "load Form3", "show Form3"}));
    EXPECT_EQ(other().c().Back.caption(), "touched in Initialize");
}

// The reverse order of the switch from Form1, which hides first. No load entry may appear for
// Form1, since it was merely hidden.
TEST_F(Model, SwitchesKeepTheirOrderAndHiddenWindowsStayLoaded) {
    program.userClick(main().c().Go);
    platform.log.clear();
    program.userClick(other().c().Back);
    EXPECT_EQ(platform.log, QStringList({"show Form1", "hide Form3"}));
    EXPECT_TRUE(other().loaded());
    EXPECT_FALSE(other().visible());
}

// The log must hold neither a load nor a show, and the changed text proves that the controls were
// not rebuilt.
TEST_F(Model, ShowingAVisibleWindowOnlyBringsItToTheFront) {
    main().c().Text1.setText("kept");
    platform.log.clear();
    program.show(WindowClass::Form1);
    EXPECT_EQ(platform.log, QStringList({"raise Form1"}));
    EXPECT_EQ(main().c().Text1.text(), "kept");
}

// Both windows are loaded when the program ends, so the test covers the unloading of a window
// other than the one whose handler is running.
TEST_F(Model, EndingUnwindsTheRunningHandlerAtOnce) {
    program.userClick(main().c().Go);
    program.show(WindowClass::Form1);
    program.userClick(main().c().End);
    EXPECT_EQ(main().trace, QStringList({"before end"}));
    EXPECT_TRUE(program.ended());
    EXPECT_TRUE(platform.quitCalled);
    EXPECT_FALSE(main().loaded());
    EXPECT_FALSE(other().loaded());
    program.userClick(main().c().Ask); // nothing is delivered any more
    EXPECT_TRUE(platform.boxes.empty());
}

// The outer run logs "click 1" and resets the box; the nested run logs "click 0" and "end 0"
// before setValue returns; then the outer run logs its own "end 0".
TEST_F(Model, CodeThatResetsACheckBoxRunsItsClickNested) {
    program.userClick(main().c().Check1);
    EXPECT_EQ(main().trace, QStringList({"click 1", "click 0", "end 0", "end 0"}));
    EXPECT_EQ(main().c().Check1.value(), 0);
}

TEST_F(Model, MessageBoxTakesTheApplicationTitleAndBlocksInput) {
    platform.msgAnswers = {MsgResult::No};
    int clicksDuringBox = 0;
    // Runs while the box is open. The trace is still empty then, because Ask_Click writes its
    // entry after the answer, so a count of 0 means that the click on Check1 was not delivered.
    platform.whileModal = [&] {
        program.userClick(main().c().Check1); // dropped: the box is modal
        clicksDuringBox = int(main().trace.size());
        program.userPaint(main());            // paint requests still arrive
    };
    program.userClick(main().c().Ask);
    ASSERT_EQ(platform.boxes.size(), 1u);
    EXPECT_EQ(platform.boxes[0].title, "Орвента");
    EXPECT_EQ(platform.boxes[0].prompt, "Первая\rвторая");
    EXPECT_EQ(platform.boxes[0].buttons, MsgButtons::YesNo);
    EXPECT_EQ(clicksDuringBox, 0);
    EXPECT_EQ(main().answer, MsgResult::No);
    EXPECT_EQ(main().trace, QStringList({"after box"}));
}

TEST_F(Model, InputBoxReturnsTheTextOrEmptyWhenCancelled) {
    // The answers are used in order; nullopt stands for a cancelled box.
    platform.inputAnswers = {QString("Маша"), std::nullopt};
    program.userClick(main().c().Name);
    EXPECT_EQ(main().name, "Маша");
    program.userClick(main().c().Name);
    EXPECT_EQ(main().name, "");
    EXPECT_EQ(platform.boxes[1].title, "Имя");
}

// Form3 is opened first so that a visible window remains when Form1 is unloaded. Each tick() call
// fires the timer once: two calls give 2, the one after the unload adds nothing, and the one after
// the reload gives 3.
TEST_F(Model, TimersTickOnlyWhileTheirWindowIsLoaded) {
    program.userClick(main().c().Go);
    program.show(WindowClass::Form1);
    platform.tick(program);
    platform.tick(program);
    EXPECT_EQ(main().ticks, 2);
    program.unload(WindowClass::Form1);
    platform.tick(program);
    EXPECT_EQ(main().ticks, 2);
    program.show(WindowClass::Form1); // the next loading sets the timer up again
    platform.tick(program);
    EXPECT_EQ(main().ticks, 3);
}

TEST_F(Model, ClosingTheLastWindowEndsTheProgram) {
    program.userClose(main());
    EXPECT_TRUE(program.ended());
    EXPECT_TRUE(platform.quitCalled);
}

// What counts is visibility, not loading: Form1 is still loaded but hidden, and that does not keep
// the program running.
TEST_F(Model, ClosingTheLastVisibleWindowEndsItWhileHiddenOnesStayLoaded) {
    program.userClick(main().c().Go); // Form1 hidden, Form3 visible
    program.userClose(other());
    EXPECT_TRUE(program.ended());
}

// The counterpart of the previous test: Form3 is still visible, so the program goes on.
TEST_F(Model, ClosingOneOfTwoVisibleWindowsUnloadsOnlyThatOne) {
    program.userClick(main().c().Go);
    program.show(WindowClass::Form1);
    program.userClose(main());
    EXPECT_FALSE(program.ended());
    EXPECT_FALSE(main().loaded());
    EXPECT_TRUE(other().visible());
}

TEST_F(Model, KeyPressDecidesWhatTheBoxReceives) {
    TextBox& box = main().c().Text1;
    box.setText("");
    // Step by step: "1", then the comma turned into "1.", the minus swallowed, "1.2", the
    // backspace back to "1.", and "1.3".
    program.userType(box, "1,-2\b3");
    EXPECT_EQ(box.text(), "1.3");
    // The 4 brings the text to the limit of four characters; 5 and 6 are dropped.
    program.userType(box, "456");
    EXPECT_EQ(box.text(), "1.34") << "maximum length";
    // The box is already full, so the paste has no room.
    program.userPaste(box, "-9");
    EXPECT_EQ(box.text(), "1.34");
}

TEST_F(Model, MousePressesOverAControlDoNotReachTheWindow) {
    program.userClick(main().c().Go);
    // Positions use the layout's units: (150, 150) lies inside the Back button, (600, 450) outside
    // it. One recorded press, the second, is expected.
    program.userMouseDown(other(), 1, 0, 150, 150); // on the button
    program.userMouseDown(other(), 2, 0, 600, 450);
    ASSERT_EQ(other().presses.size(), 1);
    EXPECT_EQ(other().presses[0], QPointF(600, 450));
}

TEST_F(Model, WhitenessDrawsWhiteAndCopiesStayUntouched) {
    program.userClick(main().c().Go);
    OtherWin& w = other();
    ASSERT_EQ(w.surface().size(), QSize(100, 100));
    EXPECT_EQ(w.surface().pixel(50, 50), qRgb(0, 0, 255)) << "starts in the back colour";
    QImage picture(40, 40, QImage::Format_RGB32);
    picture.fill(qRgb(255, 0, 0));
    // One green pixel in a red picture marks the offset: with the source starting at pixel 10,
    // picture pixel (20, 20) has to land on (10, 10).
    picture.setPixel(20, 20, qRgb(0, 255, 0));
    Canvas canvas = w.canvas();
    canvas.paintPicture(picture, 0, 0, 300, 300, 150, 150); // pixels 10..29 of the picture to 0..19
    EXPECT_EQ(w.surface().pixel(10, 10), qRgb(0, 255, 0));
    EXPECT_EQ(w.surface().pixel(0, 0), qRgb(255, 0, 0));
    EXPECT_EQ(w.surface().pixel(20, 20), qRgb(0, 0, 255));
    // Black is requested, but the draw mode turns it white. The outline runs from pixel 40 to 60,
    // and the check at x = 60 shows that the far edge is included.
    canvas.box(600, 600, 900, 900, Color::rgb(0, 0, 0));
    EXPECT_EQ(w.surface().pixel(40, 40), qRgb(255, 255, 255));
    EXPECT_EQ(w.surface().pixel(60, 50), qRgb(255, 255, 255));
    EXPECT_EQ(w.surface().pixel(50, 50), qRgb(0, 0, 255)) << "an outline does not fill";
    // Covers pixels 80 to 90, so (85, 85) lies inside and (91, 91) just beyond.
    canvas.fillBox(1200, 1200, 1350, 1350, Color::rgb(0, 0, 0));
    EXPECT_EQ(w.surface().pixel(85, 85), qRgb(255, 255, 255));
    EXPECT_EQ(w.surface().pixel(91, 91), qRgb(0, 0, 255));
}

TEST(RandomGenerator, StaysInTheUnitIntervalAndReplaysFromItsSeed) {
    Random a, b;
    a.seed(3600.25);
    b.seed(3600.25);
    for (int i = 0; i < 100000; ++i) {
        const float x = a.next();
        ASSERT_GE(x, 0.0f);
        ASSERT_LT(x, 1.0f);
        // The quiz picks a portrait with r * 9 + 1, so a result of 10 would run past its nine
        // portraits. Here the sum is taken in single precision, where rounding is coarser.
        ASSERT_LT(std::floor(x * 9 + 1), 10.0f);
        ASSERT_EQ(x, b.next());
    }
    // Only b gets the new seed; a runs on from the old one, so the two sequences should now
    // differ.
    b.seed(3600.5);
    int same = 0;
    for (int i = 0; i < 100; ++i)
        same += a.next() == b.next();
    // Leaves room for a few chance matches among the 100 pairs.
    EXPECT_LT(same, 5);
}
