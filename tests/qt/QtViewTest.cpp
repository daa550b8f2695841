// The Qt view on the offscreen platform: real widgets, real key and mouse events.
#include "Printers.h"

#include "Pictures.h"
#include "Program.h"
#include "QtPlatform.h"
#include "Scripted.h"
#include "WindowTable.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>

#include <gtest/gtest.h>

using namespace orv;

namespace {

// Drives the Qt view through real widgets, with one fixture around a small window made for the
// purpose and one around the complete window table. The small window's handlers write what reached
// them into plain fields, so a test can send a key or click to a widget and then compare the
// widget, the model control and that record. Both fixtures declare the platform before the program
// that uses it, and SetUp starts the program before a widget is asked for. A message box blocks
// the click that opens it, so its answer is queued beforehand on a zero timer, which fires inside
// the box's own event loop.
struct ProbeControls;

// A window of the test's own, with a filtering text box and a self-resetting check box.
class Probe : public FormOf<Probe, ProbeControls> {
public:
    // The probe stands in the program as Form1, which goes with the fixture putting its factory in
    // slot 0 of the window table.
    static constexpr WindowClass kClass = WindowClass::Form1;
    explicit Probe(Program& p) : FormOf(p, kClass) {}
    // The code comes by reference and is an answer as well: whatever the handler leaves in k is
    // what the box gets, and 0 drops the character. Typing "1,2a-." therefore records six codes
    // but leaves "1.2.", since the comma turns into a point and the letter and the minus become 0.
    // Code 8 has to pass, or Backspace would stop working.
    void Text1_KeyPress(std::int16_t& k) {
        codes << k;
        if (k == ',')
            k = '.';
        else if (!(k >= '0' && k <= '9') && k != '.' && k != 8)
            k = 0;
    }
    // Defined below ProbeControls, because its body reaches into the controls and needs that type
    // complete.
    void Check1_Click();
    // msgBox returns only when the box has been answered, so `answer` is already set when the
    // simulated click on Ask returns.
    void Ask_Click() { answer = msgBox("Цель достигнута!\rЕше раз?", askWith, "Пазлы по физике"); }
    void Push_Click() { ++pushes; }
    // Codes as they arrived, noted before the filter changes them; a comma is kept here as a
    // comma.
    QList<int> codes;
    MsgButtons askWith = MsgButtons::YesNo;
    int pushes = 0;
    QStringList trace;
    // Starts as Ok, which a Yes/No box cannot give, so a test of such a box cannot pass on the
    // initial value.
    MsgResult answer = MsgResult::Ok;
};

// The reference f must stay the first member: members are initialised in order of declaration, and
// the controls below bind their handlers through it. Text2 and Text3 have no key handler on
// purpose, to show how an unfiltered box behaves.
struct ProbeControls {
    Probe& f;
    // Layout units, not pixels. The crossword's 10590 units go with 706 pixels, which is 15 units
    // to a pixel, so this client area comes to 300 by 200 pixels.
    Window window{{.caption = "Проба", .clientWidth = 4500, .clientHeight = 3000}};
    TextBox Text1{{.name = "Text1", .left = 150, .top = 150, .width = 1500, .height = 300, .tabIndex = 0,
                   .onKeyPress = f.onKey(&Probe::Text1_KeyPress)}};
    TextBox Text2{{.name = "Text2", .left = 150, .top = 600, .width = 1500, .height = 300, .tabIndex = 1}};
    // The limit counts UTF-16 units: room for one plain letter and one surrogate pair, which is
    // what the test with the emoji relies on.
    TextBox Text3{{.name = "Text3", .left = 1800, .top = 600, .width = 1500, .height = 300, .maxLength = 3}};
    CommandButton Push{{.name = "Push", .caption = "Раз", .left = 2550, .top = 1050, .width = 600, .height = 450,
                        .onClick = f.on(&Probe::Push_Click)}};
    // As a graphical check box it is realised as a QPushButton, which is why the tests cast its
    // widget to that class.
    CheckBox Check1{{.name = "Check1", .caption = "Нажми", .left = 150, .top = 1050, .width = 1500, .height = 450,
                     .graphical = true, .onClick = f.on(&Probe::Check1_Click)}};
    CommandButton Ask{{.name = "Ask", .caption = "?", .left = 1800, .top = 1050, .width = 600, .height = 450,
                       .onClick = f.on(&Probe::Ask_Click)}};
    Label Label1{{.name = "Label1", .caption = "раз\rдва", .left = 150, .top = 1650, .width = 1500, .height = 600}};
};

// The value has already changed when this runs. Setting it back to 0 calls the handler again
// before setValue returns, so one click leaves "click 1", "click 0" in the trace; the inner call
// sees 0 and sets nothing, which ends the recursion.
void Probe::Check1_Click() {
    trace << QStringLiteral("click %1").arg(c().Check1.value());
    if (c().Check1.value() == 1)
        c().Check1.setValue(0);
}

// Each test gets a new platform and program. The table is built by a lambda called on the spot and
// is given a factory in slot 0 only, so no other window should be shown from these tests.
struct QtProbe : ::testing::Test {
    QtPlatform platform;
    Program program{platform, [] {
                        Program::WindowTable t;
                        t[0] = [](Program& p) { return std::make_unique<Probe>(p); };
                        return t;
                    }()};
    Probe& probe() { return program.instance<Probe>(); }
    // Gives null if the widget is of another class, hence the ASSERT_TRUE where a test first
    // depends on it.
    QLineEdit* edit(TextBox& b) { return qobject_cast<QLineEdit*>(platform.widget(b)); }
    void SetUp() override { program.start(); }
};

} // namespace

TEST_F(QtProbe, TypedKeysPassKeyPressBeforeTheBoxTakesThem) {
    QLineEdit* e = edit(probe().c().Text1);
    ASSERT_TRUE(e);
    QTest::keyClicks(e, "1,2a-.");
    EXPECT_EQ(e->text(), "1.2.");
    EXPECT_EQ(probe().c().Text1.text(), "1.2.") << "the model follows the box";
    QTest::keyClick(e, Qt::Key_Backspace);
    EXPECT_EQ(probe().c().Text1.text(), "1.2");
    // With Ctrl held a letter arrives as its place in the alphabet: V is 22, C is 3, X is 24;
    // Return is 13. The filter sets all four to 0, so neither the shortcuts nor Return touch the
    // text.
    QTest::keyClick(e, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(e, Qt::Key_C, Qt::ControlModifier);
    QTest::keyClick(e, Qt::Key_X, Qt::ControlModifier);
    QTest::keyClick(e, Qt::Key_Return);
    EXPECT_EQ(probe().codes.mid(probe().codes.size() - 4), QList<int>({22, 3, 24, 13}));
    EXPECT_EQ(e->text(), "1.2");
    QTest::keyClick(e, Qt::Key_Left); // no character: straight to the box
    // Six typed characters, one Backspace and the four control codes make 11; an arrow key would
    // make it 12 if it went through the handler.
    EXPECT_EQ(probe().codes.size(), 11);
}

// Text that is pasted never becomes key presses, so letters and the minus get in, yet the model
// still has to follow the widget. Text2 has no handler to swallow code 22, so there Ctrl+V reaches
// the line edit's own shortcut.
TEST_F(QtProbe, APasteIsNotFilteredAndTheModelSeesIt) {
    QLineEdit* e = edit(probe().c().Text1);
    QApplication::clipboard()->setText("-abc");
    e->paste();
    EXPECT_EQ(probe().c().Text1.text(), "-abc");
    QLineEdit* other = edit(probe().c().Text2);
    QTest::keyClick(other, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(other->text(), "-abc") << "an unfiltered box keeps its own Ctrl+V";
}

// The opposite direction to typing: the model is changed and the widget must show it at once, with
// no event loop run in between.
TEST_F(QtProbe, CodeSetsTextAndTheViewFollows) {
    probe().c().Text1.setText("42");
    EXPECT_EQ(edit(probe().c().Text1)->text(), "42");
    auto* label = qobject_cast<QLabel*>(platform.widget(probe().c().Label1));
    ASSERT_TRUE(label);
    EXPECT_EQ(label->text(), "раз\nдва") << "a carriage return breaks the line";
}

// The button must not be left pressed in: the handler resets the value while the click is still
// being handled, and the widget and the model both have to end at 0.
TEST_F(QtProbe, AClickOnACheckBoxThatResetsItselfRunsNestedAndLeavesItUp) {
    auto* button = qobject_cast<QPushButton*>(platform.widget(probe().c().Check1));
    ASSERT_TRUE(button);
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(probe().trace, QStringList({"click 1", "click 0"}));
    EXPECT_FALSE(button->isChecked());
    EXPECT_EQ(probe().c().Check1.value(), 0);
}

TEST_F(QtProbe, MessageBoxIsModalWithYesAsDefault) {
    QString text, title;
    bool yesIsDefault = false;
    // Has to be queued before the click. It cannot fire until events are processed, which happens
    // once the box runs its loop, and by then the box is the active modal widget.
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_TRUE(box);
        text = box->text();
        title = box->windowTitle();
        yesIsDefault = box->defaultButton() == box->button(QMessageBox::Yes);
        box->button(QMessageBox::No)->click();
    });
    // Blocks until the timer's callback has pressed No, so the captured locals are still alive
    // when written and are filled in when the checks below run.
    QTest::mouseClick(qobject_cast<QPushButton*>(platform.widget(probe().c().Ask)), Qt::LeftButton);
    EXPECT_EQ(text, "Цель достигнута!\nЕше раз?");
    EXPECT_EQ(title, "Пазлы по физике");
    EXPECT_TRUE(yesIsDefault);
    EXPECT_EQ(probe().answer, MsgResult::No);
}

TEST_F(QtProbe, OnlyItsTwoButtonsAnswerAYesNoBox) {
    for (auto [button, answer] : {std::pair{QMessageBox::Yes, MsgResult::Yes}, {QMessageBox::No, MsgResult::No}}) {
        SCOPED_TRACE(int(answer));
        bool openAfterEscapeAndClose = false;
        // The init-capture copies the structured binding into an ordinary variable, because before
        // C++20 a lambda could not capture a binding by name.
        QTimer::singleShot(0, [&, button = button] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_TRUE(box);
            QTest::keyClick(box, Qt::Key_Escape);
            box->close(); // what the title bar's close box asks
            // Both conditions count: the box must still be on screen and still hold the modal
            // state after Escape and a close request. Only then does the button pressed next give
            // the answer.
            openAfterEscapeAndClose = box->isVisible() && QApplication::activeModalWidget() == box;
            box->button(button)->click();
        });
        QTest::mouseClick(qobject_cast<QPushButton*>(platform.widget(probe().c().Ask)), Qt::LeftButton);
        EXPECT_TRUE(openAfterEscapeAndClose);
        EXPECT_EQ(probe().answer, answer);
    }
}

TEST_F(QtProbe, AnOkBoxClosesWithEnterEscapeOrItsCloseBox) {
    probe().askWith = MsgButtons::Ok;
    const std::function<void(QMessageBox*)> ways[] = {
        [](QMessageBox* box) { QTest::keyClick(box, Qt::Key_Return); },
        [](QMessageBox* box) { QTest::keyClick(box, Qt::Key_Escape); },
        [](QMessageBox* box) { box->close(); },
    };
    for (std::size_t i = 0; i < std::size(ways); ++i) {
        SCOPED_TRACE(i);
        // An Ok box has no No button, so finding Ok afterwards proves that this round wrote the
        // answer and not the round before.
        probe().answer = MsgResult::No;
        bool closed = false;
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_TRUE(box);
            ways[i](box);
            closed = !box->isVisible();
            // If the way under test did not close the box, Ok is pressed here, so that the modal
            // loop ends and the test fails instead of hanging.
            if (!closed)
                box->button(QMessageBox::Ok)->click();
        });
        QTest::mouseClick(qobject_cast<QPushButton*>(platform.widget(probe().c().Ask)), Qt::LeftButton);
        EXPECT_TRUE(closed);
        EXPECT_EQ(probe().answer, MsgResult::Ok);
    }
}

TEST_F(QtProbe, TheWinBoxIsWideEnoughForItsTitle) {
    int width = 0, need = 0;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_TRUE(box);
        QFont bold = QApplication::font();
        bold.setPointSize(9);
        bold.setBold(true);
        // The allowance grows with the font: at a height of 14 pixels it is 4 * (14 + 4) + 10 = 82
        // pixels on top of the width of the title text.
        const QFontMetrics fm(bold);
        // The title in a bold caption font, beside the title bar's icon and its three buttons, with
        // a margin.
        need = fm.horizontalAdvance(box->windowTitle()) + 4 * (fm.height() + 4) + 10;
        width = box->width();
        box->button(QMessageBox::Yes)->click();
    });
    QTest::mouseClick(qobject_cast<QPushButton*>(platform.widget(probe().c().Ask)), Qt::LeftButton);
    EXPECT_GE(width, need);
}

// Return, the keypad's Enter and the space bar each press the push button once, giving 3. The
// check box is a QPushButton too, so Enter has to be kept from it specially; space toggles it and
// sets off the same nested pair of calls as a mouse click.
TEST_F(QtProbe, EnterOnAFocusedButtonPressesItButACheckBoxTakesOnlySpace) {
    auto* push = qobject_cast<QPushButton*>(platform.widget(probe().c().Push));
    auto* check = qobject_cast<QPushButton*>(platform.widget(probe().c().Check1));
    ASSERT_TRUE(push && check);
    push->setFocus();
    QTest::keyClick(push, Qt::Key_Return);
    QTest::keyClick(push, Qt::Key_Enter, Qt::KeypadModifier);
    QTest::keyClick(push, Qt::Key_Space);
    EXPECT_EQ(probe().pushes, 3);
    check->setFocus();
    QTest::keyClick(check, Qt::Key_Return);
    EXPECT_TRUE(probe().trace.isEmpty()) << "Enter does not toggle a check box";
    QTest::keyClick(check, Qt::Key_Space);
    EXPECT_EQ(probe().trace, QStringList({"click 1", "click 0"}));
}

// An input method delivers a whole string in one event, which must still go through the handler
// character by character: seven codes arrive and "1.2" remains. Ctrl+Backspace arrives as 127, not
// 8, so the filter drops it and no word is deleted.
TEST_F(QtProbe, CommittedAndCtrlBackspaceCharactersPassTheFilter) {
    QLineEdit* e = edit(probe().c().Text1);
    e->setFocus();
    QInputMethodEvent commit;
    commit.setCommitString("abc-1,2");
    QApplication::sendEvent(e, &commit);
    EXPECT_EQ(e->text(), "1.2");
    EXPECT_EQ(probe().codes, QList<int>({'a', 'b', 'c', '-', '1', ',', '2'}));
    QTest::keyClick(e, Qt::Key_Backspace, Qt::ControlModifier);
    EXPECT_EQ(probe().codes.last(), 127);
    EXPECT_EQ(e->text(), "1.2") << "the filter dropped Ctrl+Backspace";
}

TEST_F(QtProbe, AnUnfilteredBoxTakesACharacterBeyond16BitsWholeWhereItHasRoom) {
    const QString emoji = QString::fromUtf8("\xF0\x9F\x98\x80");
    // The event carries no key code, only the text, so that both halves of the surrogate pair
    // arrive in one key press.
    auto type = [&](QLineEdit* e, const QString& text) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, text);
        QApplication::sendEvent(e, &press);
    };
    QLineEdit* unlimited = edit(probe().c().Text2);
    type(unlimited, emoji);
    EXPECT_EQ(unlimited->text(), emoji);
    EXPECT_EQ(probe().c().Text2.text(), emoji);
    // The letter takes one unit and the first emoji two, which fills the limit of 3; the second
    // emoji must then be refused as a whole.
    QLineEdit* three = edit(probe().c().Text3);
    type(three, "a");
    type(three, emoji);
    type(three, emoji);
    EXPECT_EQ(three->text(), "a" + emoji) << "no room for a second one, and never half of it";
}

// QLineEdit by itself stops at 32767 characters, so 40000 shows that the view lifts that limit
// when the layout gives none.
TEST_F(QtProbe, ABoxWithoutALengthLimitHasNone) {
    const QString longText(40000, QChar('7'));
    probe().c().Text1.setText(longText);
    QLineEdit* e = edit(probe().c().Text1);
    EXPECT_EQ(e->text().size(), 40000);
    // Puts the cursor behind the last character without selecting, so the typed 8 is appended and
    // replaces nothing.
    e->end(false);
    QTest::keyClicks(e, "8");
    EXPECT_EQ(probe().c().Text1.text(), longText + "8");
}

// Closing the only window unloads it, and with no window left loaded the program ends and asks the
// platform to quit.
TEST_F(QtProbe, TheCloseBoxUnloadsAndTheLastCloseEndsTheProgram) {
    QWidget* top = platform.windowWidget(probe());
    ASSERT_TRUE(top);
    EXPECT_EQ(top->accessibleName(), "Проба");
    top->close();
    EXPECT_FALSE(probe().loaded());
    EXPECT_TRUE(program.ended());
    EXPECT_TRUE(platform.quitRequested());
    // Deferred deletions wait for an event loop, and none runs here, so they are delivered by hand
    // before the remaining top-level widgets are examined.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    for (QWidget* w : QApplication::topLevelWidgets())
        EXPECT_FALSE(w->isVisible()) << w->windowTitle().toStdString();
}

// The whole program on Qt.
struct QtProgram : ::testing::Test {
    QtPlatform platform;
    Program program{platform, makeWindowTable()};
    void SetUp() override { program.start(); }
    // Runs while platform and program still exist, and carries out any deletion still waiting, so
    // that no widget of this test lives on into the next.
    void TearDown() override { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
};

TEST_F(QtProgram, AMenuActionReachesItsHandler) {
    Form& main = program.instance(WindowClass::Form1);
    QAction* about = nullptr;
    // Menu items are listed among the form's controls and found by name. The static_cast holds
    // because "creators" is a menu item; the null check below catches a name that is gone.
    for (Control* c : main.controls())
        if (c->name() == "creators")
            about = platform.action(static_cast<MenuItem&>(*c));
    ASSERT_TRUE(about);
    about->trigger();
    EXPECT_TRUE(platform.windowWidget(program.instance(WindowClass::Form4))->isVisible());
    EXPECT_FALSE(platform.windowWidget(main)->isVisible());
}

// The sizes are pixels of the client area, not of the whole window. For the crossword, 10590 by
// 6360 layout units at 15 to the pixel give the 706 by 424 listed here.
TEST_F(QtProgram, EveryWindowOpensAtItsLayoutsClientSize) {
    const std::pair<WindowClass, QSize> sizes[] = {
        {WindowClass::Form1, {782, 405}},  {WindowClass::Form3, {972, 488}},  {WindowClass::Form4, {878, 363}},
        {WindowClass::Form5, {1101, 558}}, {WindowClass::Form7, {201, 222}},  {WindowClass::Form12, {283, 237}},
        {WindowClass::Form11, {275, 146}}, {WindowClass::Form10, {600, 399}}, {WindowClass::Form8, {229, 326}},
        {WindowClass::Form9, {286, 186}},  {WindowClass::frm2, {847, 539}},   {WindowClass::frm3, {554, 362}},
        {WindowClass::frmcrv, {706, 424}}, {WindowClass::frmInf, {396, 196}}};
    for (auto [w, size] : sizes) {
        SCOPED_TRACE(windowClassName(w));
        program.show(w);
        Form& f = program.instance(w);
        QWidget* client = platform.clientWidget(f);
        ASSERT_TRUE(client);
        EXPECT_EQ(client->size(), size);
        EXPECT_TRUE(platform.windowWidget(f)->isVisible());
        EXPECT_EQ(platform.windowWidget(f)->windowTitle(), f.window().caption());
    }
}

TEST_F(QtProgram, TheMenuBarKeepsThePlatformsMenuFontUnderABoldWindowFont) {
    program.show(WindowClass::frm2);
    QWidget* top = platform.windowWidget(program.instance(WindowClass::frm2));
    // A precondition: child widgets inherit their parent's font, so only under a bold window can
    // the menu bar show that it keeps its own.
    ASSERT_EQ(top->font().weight(), QFont::Bold);
    auto* bar = top->findChild<QMenuBar*>();
    ASSERT_TRUE(bar);
    const QFont menu = QApplication::font("QMenuBar");
    EXPECT_EQ(bar->font().weight(), QFont::Normal);
    EXPECT_EQ(bar->font().family(), menu.family());
    EXPECT_EQ(bar->font().pointSizeF(), menu.pointSizeF());
}

namespace {

// The colour that covers most of a button's face, inside its edge and focus mark, as "#rrggbb".
QString faceColour(QWidget* w) {
    // The widget is painted into an image, so this sees the finished face with pictures and text.
    // The outer five pixels are left out, and the mask removes the alpha byte so that equal
    // colours are counted together.
    const QImage img = w->grab().toImage();
    QHash<QRgb, int> count;
    for (int y = 5; y < img.height() - 5; ++y)
        for (int x = 5; x < img.width() - 5; ++x)
            ++count[img.pixel(x, y) & 0xffffff];
    // Starting from black needs no special case: if black does not occur, its count is 0 and the
    // first entry wins. value() looks up without inserting, so the hash does not change while it
    // is being walked. On a widget too small to have an inner area the result is black.
    QRgb best = 0;
    for (auto it = count.cbegin(); it != count.cend(); ++it)
        if (it.value() > count.value(best))
            best = it.key();
    return QColor(best).name();
}

} // namespace

TEST_F(QtProgram, GraphicalButtonsShowTheirOwnFaceColourFlat) {
    const struct {
        WindowClass window;
        const char* control;
        Color face;
    } cases[] = {
        {WindowClass::frm2, "Check3", Color::rgb(255, 128, 0)},     // check box in push-button style
        {WindowClass::frm2, "Check1", Color::rgb(255, 255, 128)},   // the same, the focus on it
        {WindowClass::frmcrv, "Command2", Color::rgb(0, 192, 192)}, // push button
        {WindowClass::frmcrv, "Command1", Color::system(13)},
        {WindowClass::frmInf, "Комманда1", Color::bgr(0x000080FF)}, // with an icon picture
        {WindowClass::Form3, "Command1", Color::system(0)},         // with a picture and a caption
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.control);
        program.show(c.window);
        QWidget* w = platform.widget(test::control(program.instance(c.window), c.control));
        ASSERT_TRUE(w);
        // System colours have no fixed value of their own, so the program resolves the expected
        // colour; Color::rgb(255, 128, 0), for one, must come out as "#ff8000".
        EXPECT_EQ(faceColour(w), QColor(program.resolve(c.face)).name());
    }
}

TEST_F(QtProgram, AGraphicalButtonLooksSunkenWhenDownOrCheckedAndMarksTheFocus) {
    program.show(WindowClass::frm2);
    auto* b = qobject_cast<QAbstractButton*>(
        platform.widget(test::control(program.instance(WindowClass::frm2), "Check3")));
    ASSERT_TRUE(b);
    const auto lightness = [](const QImage& img, int x, int y) {
        return QColor(img.pixel(x, y)).lightness();
    };
    QImage up = b->grab().toImage();
    // Light falls from the top left: a raised button has its first pixel lighter than its last, a
    // sunken one the other way round.
    EXPECT_GT(lightness(up, 0, 0), lightness(up, up.width() - 1, up.height() - 1)) << "raised";
    // The first round holds the button down unchecked, the second checks it without holding it, so
    // each state alone must give the sunken edge. The face must keep its colour in both.
    for (bool checked : {false, true}) {
        b->setDown(!checked);
        b->setChecked(checked);
        const QImage img = b->grab().toImage();
        EXPECT_LT(lightness(img, 0, 0), lightness(img, img.width() - 1, img.height() - 1)) << "sunken";
        EXPECT_EQ(faceColour(b), "#ff8000");
    }
    b->setDown(false);
    b->setChecked(false);

    // The focus mark: a dotted line inside the edge, in a colour other than the face's.
    const auto marked = [b] {
        // Counts the pixels along the fourth row, corners left out, that are not in the face
        // colour. Without the focus there are none; since the mark is dotted, only part of the row
        // changes, so more than 10 is asked for and no exact number.
        const QImage img = b->grab().toImage();
        int odd = 0;
        for (int x = 4; x < img.width() - 4; ++x)
            odd += QColor(img.pixel(x, 3)) != QColor(255, 128, 0);
        return odd;
    };
    EXPECT_EQ(marked(), 0);
    QWidget* top = platform.windowWidget(program.instance(WindowClass::frm2));
    // A widget has the keyboard focus only in the active window; without this step setFocus would
    // merely be remembered and hasFocus would stay false.
    QApplication::setActiveWindow(top);
    ASSERT_TRUE(QTest::qWaitForWindowActive(top));
    b->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(b->hasFocus());
    EXPECT_GT(marked(), 10);
}

// The picture brings its own background, which must blend into the face around it. JPEG shifts
// colours a little, so the three channel differences may add up to 6: differences of 2, 1 and 2
// pass, while 3, 3 and 1 do not.
TEST_F(QtProgram, TheStartButtonsPictureLiesOnTheButtonsOwnFace) {
    program.show(WindowClass::Form3);
    QWidget* w = platform.widget(test::control(program.instance(WindowClass::Form3), "Command1"));
    const QColor face(faceColour(w));
    const QImage picture = loadPicture("pictures/atom_button.jpg");
    for (QPoint corner : {QPoint(0, 0), QPoint(picture.width() - 1, 0), QPoint(0, picture.height() - 1),
                          QPoint(picture.width() - 1, picture.height() - 1)}) {
        const QColor ground = picture.pixelColor(corner);
        EXPECT_LE(std::abs(ground.red() - face.red()) + std::abs(ground.green() - face.green()) +
                      std::abs(ground.blue() - face.blue()),
                  6)
            << ground.name().toStdString() << " on " << face.name().toStdString();
    }
}
