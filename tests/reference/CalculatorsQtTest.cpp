// The calculators on the real Qt widgets: real keys typed into real text boxes.
#include "Printers.h"

#include "Form11.h"
#include "Form12.h"
#include "Form7.h"
#include "Form8.h"
#include "Form9.h"
#include "Program.h"
#include "QtPlatform.h"
#include "WindowTable.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

using namespace orv;

namespace {

// Works the calculator windows the way a user does, with keys typed into Qt line edits and clicks
// on real buttons, and reads the results from the labels on screen. open() shows a window and
// returns its form, and the helpers lead from a control of the model to the widget that stands for
// it, so a test can compare both sides. The calculators differ in which keys they filter and in
// what Enter does, and the tests pin that down window by window. SetUp must have started the
// program before open() is called.
struct QtCalculators : ::testing::Test {
    QtPlatform platform;
    Program program{platform, makeWindowTable()};

    void SetUp() override { program.start(); }
    // Delivers pending deletions while the platform and the program are still alive, as no event
    // loop runs between tests.
    void TearDown() override { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    template <class T> T& open() {
        program.show(T::kClass);
        return program.instance<T>();
    }
    QLineEdit* edit(const TextBox& b) const { return qobject_cast<QLineEdit*>(platform.widget(b)); }
    QAbstractButton* button(const CommandButton& b) const {
        return qobject_cast<QAbstractButton*>(platform.widget(b));
    }
    // What the user sees, which is not the model's caption letter for letter: line breaks are
    // stored as carriage returns and shown as newlines.
    QString shown(const Label& l) const { return qobject_cast<QLabel*>(platform.widget(l))->text(); }
    // The control whose widget has the focus within its window.
    QWidget* focused(const Form& f) const { return platform.windowWidget(f)->focusWidget(); }
};

} // namespace

TEST_F(QtCalculators, OhmsLawTakesOnePointAndEnterMovesOnThenComputes) {
    Form7& f = open<Form7>();
    QLineEdit* text1 = edit(f.c().Text1);
    QLineEdit* text2 = edit(f.c().Text2);
    ASSERT_TRUE(text1 && text2);
    QTest::keyClicks(text1, "3,");
    EXPECT_EQ(text1->text(), "3.") << "a comma arrives as a point";
    // The box already holds "3.", so of these six characters only the 5 gets through.
    QTest::keyClicks(text1, ",.-a 5");
    EXPECT_EQ(text1->text(), "3.5") << "a second point, a minus, a letter and a blank are dropped";
    EXPECT_EQ(f.c().Text1.text(), "3.5");
    QTest::keyClick(text1, Qt::Key_Return);
    EXPECT_EQ(focused(f), text2);
    // The focus must move in the model as well as in Qt, or the program and the screen would
    // disagree on the active box.
    EXPECT_EQ(f.activeControl(), &f.c().Text2);
    EXPECT_EQ(text1->text(), "3.5") << "Enter inserts nothing";
    EXPECT_EQ(shown(f.c().Label3), "");
    QTest::keyClicks(text2, "7");
    QTest::keyClick(text2, Qt::Key_Enter);
    // 3.5 divided by 7 is 0.5, written with two decimals. The keypad's Enter counts the same as
    // Return.
    EXPECT_EQ(shown(f.c().Label3), "Ток: 0.50 А");
    EXPECT_EQ(text2->text(), "7");
}

TEST_F(QtCalculators, PoundsButtonFollowsTheBoxAndBackspaceWorksInAnEmptyBox) {
    Form9& f = open<Form9>();
    QLineEdit* box = edit(f.c().Text1);
    QAbstractButton* convert = button(f.c().Command1);
    ASSERT_TRUE(box && convert);
    // The button is enabled only while the box holds text, and is followed here through empty,
    // filled, emptied again and filled.
    EXPECT_FALSE(convert->isEnabled());
    EXPECT_EQ(focused(f), box) << "the disabled button cannot take the first focus";
    QTest::keyClick(box, Qt::Key_Backspace);
    EXPECT_EQ(box->text(), "");
    EXPECT_FALSE(convert->isEnabled());
    QTest::keyClicks(box, "1");
    EXPECT_TRUE(convert->isEnabled());
    QTest::keyClick(box, Qt::Key_Backspace);
    EXPECT_FALSE(convert->isEnabled());
    QTest::keyClicks(box, "2,5");
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_EQ(shown(f.c().Label2), "") << "Enter presses nothing";
    QTest::mouseClick(convert, Qt::LeftButton);
    // The result corresponds to 0.4535924 kg to the pound: 2.5 * 0.4535924 = 1.133981.
    EXPECT_EQ(shown(f.c().Label2), "2.5 ф - это 1.133981 кг");
}

// The filter looks for a point in all of the text and ignores the selection. The typed point is
// therefore refused even though it would have replaced the only other one, and the selection
// survives for the 7 to replace.
TEST_F(QtCalculators, TheWholeTextIsSearchedForAPointWhateverIsSelected) {
    Form9& f = open<Form9>();
    QLineEdit* box = edit(f.c().Text1);
    QTest::keyClicks(box, "1.5");
    box->selectAll();
    QTest::keyClick(box, '.');
    EXPECT_EQ(box->text(), "1.5");
    QTest::keyClick(box, '7');
    EXPECT_EQ(box->text(), "7") << "a digit replaces the selection";
    EXPECT_EQ(f.c().Text1.text(), "7");
}

TEST_F(QtCalculators, CtrlVPastesNothingInAFilteredBoxButTheContextMenuPasteIsNotFiltered) {
    Form11& f = open<Form11>();
    QLineEdit* box = edit(f.c().Text1);
    QApplication::clipboard()->setText("-12.5");
    // Reaches the handler as code 22, which the digit filter drops, so the box's own paste never
    // runs.
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(box->text(), "");
    QTest::keyClicks(box, ".,-");
    EXPECT_EQ(box->text(), "") << "a whole-number box takes no point";
    box->paste();
    EXPECT_EQ(f.c().Text1.text(), "-12.5");
    QTest::mouseClick(button(f.c().Command1), Qt::LeftButton);
    // The pasted fraction is cut off before the calculation: -12 * 3.6 = -43.2.
    EXPECT_EQ(shown(f.c().Label3), "-12 м/сек - это -43.2 км/ч");
}

TEST_F(QtCalculators, ResistorBoxesTakeEveryKeyAndTheirOwnCtrlV) {
    Form8& f = open<Form8>();
    QLineEdit* r1 = edit(f.c().Text1);
    QTest::keyClicks(r1, "-2,5a");
    EXPECT_EQ(r1->text(), "-2,5a");
    QApplication::clipboard()->setText("50");
    QTest::keyClick(edit(f.c().Text2), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(f.c().Text2.text(), "50");
    QTest::keyClick(r1, Qt::Key_Return);
    EXPECT_EQ(shown(f.c().Label4), "") << "Enter computes nothing";
    QTest::mouseClick(button(f.c().Command1), Qt::LeftButton);
    // The first text counts only as far as it reads as a number, so "-2,5a" is -2; the resistances
    // are added: -2 + 50 = 48.
    EXPECT_EQ(shown(f.c().Label4), "Сопротивление цепи: 48.00 Ом");
}

TEST_F(QtCalculators, DistanceEnterWalksTheBoxesToTheButtonAndTheNextEnterPressesIt) {
    Form12& f = open<Form12>();
    EXPECT_EQ(focused(f), edit(f.c().Text1));
    QTest::keyClicks(edit(f.c().Text1), "1,000");
    QTest::keyClick(edit(f.c().Text1), Qt::Key_Return);
    EXPECT_EQ(focused(f), edit(f.c().Text2));
    QTest::keyClicks(edit(f.c().Text2), "1");
    QTest::keyClick(edit(f.c().Text2), Qt::Key_Return);
    EXPECT_EQ(focused(f), edit(f.c().Text3));
    QTest::keyClicks(edit(f.c().Text3), "0,5");
    QTest::keyClick(edit(f.c().Text3), Qt::Key_Return);
    // Enter in the last box only hands the focus to the button; it takes a second Enter, sent to
    // the button itself, to compute.
    EXPECT_EQ(focused(f), button(f.c().Command1));
    EXPECT_EQ(shown(f.c().Label5), "") << "Enter in the seconds box does not press the button";
    QTest::keyClick(button(f.c().Command1), Qt::Key_Return);
    // 1000 m in 60.5 s is 16.529 m/s, and times 3.6 that is 59.50 km/h. The model's caption keeps
    // its carriage returns, the label below shows newlines.
    EXPECT_EQ(f.c().Label5.caption(), "Дистанция: 1000 м\rВремя: 1 мин 0.5 сек \rСкорость: 59.50 км/час");
    EXPECT_EQ(shown(f.c().Label5), "Дистанция: 1000 м\nВремя: 1 мин 0.5 сек \nСкорость: 59.50 км/час");
}
