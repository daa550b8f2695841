// The five formula calculators on the scripted platform: their result texts, validation texts and data
// limits.
#include "Scripted.h"
#include "Separators.h"

#include "Form11.h"
#include "Form12.h"
#include "Form7.h"
#include "Form8.h"
#include "Form9.h"

using namespace orv;
using orv::test::LocaleScope;
using orv::test::separators;
using orv::test::withSeparator;

namespace {

// Puts a text into a box: key by key through its KeyPress, or, with the prefix "paste:", through the
// context menu, unfiltered.
void fill(Program& program, TextBox& box, const char* text) {
    // Decoded from UTF-8 before the prefix is cut off, so mid(6) counts characters: "paste:" is
    // six long. A "\r" or "\b" inside a typed text acts as Enter or Backspace.
    const QString t = QString::fromUtf8(text);
    if (t.startsWith("paste:"))
        program.userPaste(box, t.mid(6));
    else
        program.userType(box, t);
}

// Expected when an input does not fit the type it is read into. That limit differs by box: 16
// bits, a float or a double.
const char* const kTooLarge = "Слишком большое число.";
// Expected when the inputs fit but the computed value does not fit a float.
const char* const kResultTooLarge = "Результат слишком велик.";

// Runs every case of a table under both kinds of regional settings, each in a fresh program.
template <class Case, class Run> void forEachCase(const std::vector<Case>& cases, Run run) {
    for (const auto& sep : separators()) {
        // Set before the program is created and kept until all cases have run, so both the parsing
        // of the input and the formatting of the result happen under this locale.
        LocaleScope scope(sep.locale);
        for (const Case& c : cases) {
            // Names the separator and the case in a failure message, since all cases share the
            // same assertions.
            SCOPED_TRACE(std::string(sep.name) + ": " + c.name);
            // A new program for each case, so no text, chosen option or earlier result carries
            // over.
            test::ScriptedProgram p;
            run(p, c, sep.locale);
        }
    }
}

} // namespace


namespace {
// How the calculation is started. The two ways differ: the button first demands a text in both
// boxes, while Enter in the second box computes at once and takes an empty box as zero.
enum class Via { Button, Enter };

// One calculation. The option decides what the two texts mean: voltage and resistance for 1,
// current and resistance for 2, voltage and current for 3.
struct OhmCase {
    const char* name;
    // Counted from 1, like the option buttons' names.
    int option;
    const char* text1;
    const char* text2;
    Via via;
    // The raised dot marks the decimal separator and is replaced by that of the current locale
    // before the comparison.
    const char* expected;
};

// The limits follow from single precision, whose largest value is about 3.4e38. 1e39 is refused as
// an input, while 3e38 is accepted but 3e38 * 2 = 6e38 is refused as a result. At the other end,
// 1e-50 becomes 0 as a float and so counts as a zero resistance. A lone point is a text, so it
// passes the check for empty boxes, and its value is 0. With both boxes empty, Enter gives 0 V for
// the voltage but a zero divisor for the other two options.
const std::vector<OhmCase> kOhmCases = {
    {"current", 1, "12", "4", Via::Button, "Ток: 3·00 А"},
    {"voltage", 2, "2", "3.5", Via::Button, "Напряжение: 7·00 В"},
    {"resistance", 3, "10", "3", Via::Button, "Сопротивление: 3·33 Ом"},
    {"current by Enter", 1, "1", "3", Via::Enter, "Ток: 0·33 А"},
    {"zero dividend", 1, "0", "5", Via::Button, "Ток: 0·00 А"},
    {"voltage from zero", 2, "0", "5", Via::Button, "Напряжение: 0·00 В"},
    {"pasted negative", 1, "paste:-12", "4", Via::Button, "Ток: -3·00 А"},
    {"zero resistance", 1, "5", "0", Via::Button, "Сопротивление не должно быть равно нулю."},
    {"zero resistance 0.0", 1, "5", "0.0", Via::Button, "Сопротивление не должно быть равно нулю."},
    {"zero resistance lone point", 1, "5", ".", Via::Button, "Сопротивление не должно быть равно нулю."},
    {"resistance too small for a float", 1, "5", "paste:1e-50", Via::Button,
     "Сопротивление не должно быть равно нулю."},
    {"zero current", 3, "5", "0", Via::Button, "Ток не должен быть равен нулю."},
    {"first box empty", 1, "", "5", Via::Button, "Нужно ввести исходные данные в оба поля."},
    {"second box empty", 2, "5", "", Via::Button, "Нужно ввести исходные данные в оба поля."},
    {"lone point counts as text", 1, ".", "2", Via::Button, "Ток: 0·00 А"},
    {"both empty, Enter, current", 1, "", "", Via::Enter, "Сопротивление не должно быть равно нулю."},
    {"both empty, Enter, voltage", 2, "", "", Via::Enter, "Напряжение: 0·00 В"},
    {"both empty, Enter, resistance", 3, "", "", Via::Enter, "Ток не должен быть равен нулю."},
    {"first input beyond a float", 1, "1000000000000000000000000000000000000000", "1", Via::Button,
     kTooLarge},
    {"second input beyond a float", 2, "1", "paste:1e39", Via::Button, kTooLarge},
    {"input beyond a double", 3, "paste:1e400", "1", Via::Button, kTooLarge},
    {"product beyond a float", 2, "paste:3e38", "2", Via::Button, kResultTooLarge},
    {"quotient beyond a float", 1, "paste:3e38", "0.5", Via::Button, kResultTooLarge},
    {"quotient by a tiny divisor", 3, "paste:1e30", "paste:1e-30", Via::Button, kResultTooLarge},
};
} // namespace

TEST(OhmsLaw, WritesTheResultOrTheValidationText) {
    forEachCase(kOhmCases, [](test::ScriptedProgram& p, const OhmCase& k, const QLocale& locale) {
        Program& program = *p.program;
        program.show(WindowClass::Form7);
        Form7& f = p.window<Form7>();
        OptionButton* options[] = {&f.c().Option1, &f.c().Option2, &f.c().Option3};
        // Chosen before the boxes are filled and the result is computed, because a click on an
        // option empties the result.
        program.userClick(*options[k.option - 1]);
        fill(program, f.c().Text1, k.text1);
        fill(program, f.c().Text2, k.text2);
        // The Enter goes into the second box, since in the first one it only moves the focus.
        if (k.via == Via::Enter)
            program.userType(f.c().Text2, "\r");
        else
            program.userClick(f.c().Command1);
        EXPECT_EQ(f.c().Label3.caption(), withSeparator(k.expected, locale));
    });
}

// The Cyrillic letters look just like the Latin A and B, so a mix-up would not show on the screen
// or in the source. The escapes U+0410 and U+0412 pin down which ones are meant.
TEST(OhmsLaw, UnitLettersAreCyrillic) {
    test::ScriptedProgram p;
    p.program->show(WindowClass::Form7);
    Form7& f = p.window<Form7>();
    p.program->userType(f.c().Text1, "12");
    p.program->userType(f.c().Text2, "4\r");
    EXPECT_EQ(f.c().Label3.caption(), QString::fromUtf16(u"Ток: 3.00 \u0410"));
    p.program->userClick(f.c().Option2);
    p.program->userClick(f.c().Command1);
    // The same two texts under the second option: 12 * 4 = 48.
    EXPECT_EQ(f.c().Label3.caption(), QString::fromUtf16(u"Напряжение: 48.00 \u0412"));
}

TEST(OhmsLaw, OpensOnCurrentAndAnOptionChangesTheCaptionsAndEmptiesTheResult) {
    test::ScriptedProgram p;
    Program& program = *p.program;
    program.show(WindowClass::Form7);
    Form7& f = p.window<Form7>();
    EXPECT_TRUE(f.c().Option1.value());
    EXPECT_EQ(f.activeControl(), &f.c().Option1);
    // Text and Enter go in together: the digits stay in the box, and the Enter is consumed by the
    // focus move.
    program.userType(f.c().Text1, "10\r");
    EXPECT_EQ(f.activeControl(), &f.c().Text2) << "Enter in the first box moves the focus";
    EXPECT_EQ(f.c().Text1.text(), "10");
    EXPECT_EQ(f.c().Label3.caption(), "") << "and computes nothing";
    program.userType(f.c().Text2, "4\r");
    EXPECT_EQ(f.c().Text2.text(), "4");
    EXPECT_EQ(f.c().Label3.caption(), "Ток: 2.50 А");

    // Starts with the third option because the first is already chosen when the window opens, so
    // every click in the loop changes the choice. With 10 and 4 in the boxes, the results are 10 /
    // 4, 10 * 4 and 10 / 4 again.
    const struct {
        OptionButton& option;
        const char* label1;
        const char* label2;
        const char* result;
    } rows[] = {{f.c().Option3, "Напряжение (Вольт):", "Ток (Ампер):", "Сопротивление: 2.50 Ом"},
                {f.c().Option2, "Ток (Ампер):", "Сопротивление (Ом):", "Напряжение: 40.00 В"},
                {f.c().Option1, "Напряжение (Вольт):", "Сопротивление (Ом):", "Ток: 2.50 А"}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.result);
        program.userClick(r.option);
        EXPECT_EQ(f.c().Label1.caption(), r.label1);
        EXPECT_EQ(f.c().Label2.caption(), r.label2);
        // Emptied by the option click alone. The two inputs below are kept, so the next press of
        // the button computes with them under the new meaning.
        EXPECT_EQ(f.c().Label3.caption(), "");
        EXPECT_EQ(f.c().Text1.text(), "10");
        EXPECT_EQ(f.c().Text2.text(), "4");
        program.userClick(f.c().Command1);
        EXPECT_EQ(f.c().Label3.caption(), r.result);
    }
}

TEST(OhmsLaw, ALimitLeavesTheWindowWorking) {
    test::ScriptedProgram p;
    Program& program = *p.program;
    program.show(WindowClass::Form7);
    Form7& f = p.window<Form7>();
    // Pasted because the filter would drop the letter e.
    program.userPaste(f.c().Text1, "1e39");
    program.userType(f.c().Text2, "2\r");
    EXPECT_EQ(f.c().Label3.caption(), kTooLarge);
    // Set from code, which replaces the whole text without passing through KeyPress; 8 / 2 = 4
    // then shows that the earlier limit left nothing behind.
    f.c().Text1.setText("8");
    program.userClick(f.c().Command1);
    EXPECT_EQ(f.c().Label3.caption(), "Ток: 4.00 А");
    EXPECT_FALSE(program.ended());
}


namespace {
// One conversion; the expected text repeats the number as it was read, not as it was typed.
struct PoundCase {
    const char* name;
    const char* text;
    const char* expected;
};

// Both numbers are written with up to seven significant digits and without trailing zeros: 10
// pounds give 4.535924, and 0 stays a plain 0. The repeated number shows what the filter let
// through: "1.5.5" loses its second point and becomes 1.55. A text without a number counts as 0
// and is no error. The long case is a 1 with 39 zeros, thus 1e39 and above the largest float.
const std::vector<PoundCase> kPoundCases = {
    {"one pound", "1", "1 ф - это 0·4535924 кг"},
    {"ten pounds", "10", "10 ф - это 4·535924 кг"},
    {"typed with a comma", "2,5", "2·5 ф - это 1·133981 кг"},
    {"lone point", ".", "0 ф - это 0 кг"},
    {"a second point is dropped", "1.5.5", "1·55 ф - это 0·7030681 кг"},
    {"Enter is dropped", "3\r", "3 ф - это 1·360777 кг"},
    {"pasted text without a number", "paste:abc", "0 ф - это 0 кг"},
    {"40 digits, beyond a float", "1000000000000000000000000000000000000000", kTooLarge},
    {"pasted, beyond a double", "paste:1e400", kTooLarge},
};
} // namespace

TEST(Pounds, WritesPoundsAndKilogramsInTheGeneralFormat) {
    forEachCase(kPoundCases, [](test::ScriptedProgram& p, const PoundCase& k, const QLocale& locale) {
        p.program->show(WindowClass::Form9);
        Form9& f = p.window<Form9>();
        // At least one character has to reach the box, because the button is disabled while it is
        // empty.
        fill(*p.program, f.c().Text1, k.text);
        p.program->userClick(f.c().Command1);
        EXPECT_EQ(f.c().Label2.caption(), withSeparator(k.expected, locale));
    });
}

TEST(Pounds, TheButtonFollowsTheBoxFromItsFirstShowingToAReload) {
    test::ScriptedProgram p;
    Program& program = *p.program;
    program.show(WindowClass::Form9);
    Form9& f = p.window<Form9>();
    // The first of two starting states: creating the instance disables the button, and from then
    // on the box's content decides.
    EXPECT_FALSE(f.c().Command1.enabled()) << "disabled when the instance is created";
    EXPECT_EQ(f.activeControl(), &f.c().Text1);
    EXPECT_EQ(f.c().Text1.text(), "");
    program.userType(f.c().Text1, "\b");
    EXPECT_FALSE(f.c().Command1.enabled()) << "Backspace in the empty box";
    program.userType(f.c().Text1, "1");
    EXPECT_TRUE(f.c().Command1.enabled());
    program.userType(f.c().Text1, "\b");
    EXPECT_FALSE(f.c().Command1.enabled());
    program.userType(f.c().Text1, "5\r");
    EXPECT_EQ(f.c().Label2.caption(), "") << "Enter presses nothing";

    // Closing unloads the window but keeps the instance, so the reference f stays valid and refers
    // to the window shown again below.
    program.userClose(f);
    program.show(WindowClass::Form9);
    EXPECT_TRUE(f.c().Command1.enabled()) << "the layout's state: Initialize does not run again";
    // The enabled button can take the focus now, so the window no longer opens on the text box as
    // it did the first time.
    EXPECT_EQ(f.activeControl(), &f.c().Command1);
    EXPECT_EQ(f.c().Text1.text(), "");
    // Possible only after a reload: the box is empty but the button is enabled, and the empty text
    // is converted as 0.
    program.userClick(f.c().Command1);
    EXPECT_EQ(f.c().Label2.caption(), "0 ф - это 0 кг");
}


namespace {
// One conversion of a whole speed in metres per second.
struct SpeedCase {
    const char* name;
    const char* text;
    const char* expected;
};

const std::vector<SpeedCase> kSpeedCases = {
    {"empty box", "", " Нужно ввести скорость "},
    {"ten", "10", "10 м/сек - это 36 км/ч"},
    {"one", "1", "1 м/сек - это 3·6 км/ч"},
    {"largest", "32767", "32767 м/сек - это 117961·2 км/ч"},
    {"points, minus and Enter are dropped", "1.-5,\r", "15 м/сек - это 54 км/ч"},
    {"pasted text without a number", "paste:abc", "0 м/сек - это 0 км/ч"},
    {"pasted 12.5 rounds to even", "paste:12.5", "12 м/сек - это 43·2 км/ч"},
    {"pasted 13.5 rounds to even", "paste:13.5", "14 м/сек - это 50·4 км/ч"},
    {"pasted smallest", "paste:-32768", "-32768 м/сек - это -117964·8 км/ч"},
    {"beyond 16 bits", "32768", kTooLarge},
    {"pasted, beyond 16 bits below", "paste:-32769", kTooLarge},
    {"pasted, beyond a double", "paste:1e400", kTooLarge},
};
} // namespace

TEST(Speed, ConvertsAWholeSpeed) {
    forEachCase(kSpeedCases, [](test::ScriptedProgram& p, const SpeedCase& k, const QLocale& locale) {
        p.program->show(WindowClass::Form11);
        Form11& f = p.window<Form11>();
        EXPECT_EQ(f.activeControl(), &f.c().Text1);
        fill(*p.program, f.c().Text1, k.text);
        // Checked before the click, since one of the cases types an Enter and it must not start
        // the calculation.
        EXPECT_EQ(f.c().Label3.caption(), "") << "Enter presses nothing";
        p.program->userClick(f.c().Command1);
        EXPECT_EQ(f.c().Label3.caption(), withSeparator(k.expected, locale));
    });
}


namespace {
// One run of the distance calculator; an empty text leaves that box untouched.
struct DistanceCase {
    const char* name;
    const char* distance;
    const char* minutes;
    const char* seconds;
    const char* expected; // "\r" is the label's line break
};

// Expected when the distance is zero or when minutes and seconds are both zero, with an empty box
// counting as zero.
const char* const kNoData = "Нужно задать дистанцию и время.";

// Distance and minutes are 16-bit integers, and so are the minutes turned into seconds: 546 * 60 =
// 32760 fits, 547 * 60 = 32820 does not. Numbers are range-checked before missing data is
// reported, so 40000 minutes with empty boxes is called too large. Seconds are a float and are
// shown as given: 90 is not carried into the minutes, yet the speed uses it, 100 / 90 * 3.6 = 4.
// One minute and -60 seconds are both non-zero, so that case passes the check for missing data and
// fails on the total of 0.
const std::vector<DistanceCase> kDistanceCases = {
    {"a kilometre a minute", "1000", "1", "0",
     "Дистанция: 1000 м\rВремя: 1 мин 0 сек \rСкорость: 60·00 км/час"},
    {"a sprint", "100", "0", "9,58", "Дистанция: 100 м\rВремя: 0 мин 9·58 сек \rСкорость: 37·58 км/час"},
    {"half a second", "1", "0", "0.5", "Дистанция: 1 м\rВремя: 0 мин 0·5 сек \rСкорость: 7·20 км/час"},
    {"seconds are not rounded", "100", "0", "0.4",
     "Дистанция: 100 м\rВремя: 0 мин 0·4 сек \rСкорость: 900·00 км/час"},
    {"seconds are not carried", "100", "0", "90",
     "Дистанция: 100 м\rВремя: 0 мин 90 сек \rСкорость: 4·00 км/час"},
    {"seconds in single precision", "100", "0", "12.3456789",
     "Дистанция: 100 м\rВремя: 0 мин 12·34568 сек \rСкорость: 29·16 км/час"},
    {"pasted negative distance", "paste:-100", "", "10",
     "Дистанция: -100 м\rВремя: 0 мин 10 сек \rСкорость: -36·00 км/час"},
    {"most minutes", "32767", "546", "0", "Дистанция: 32767 м\rВремя: 546 мин 0 сек \rСкорость: 3·60 км/час"},
    {"points in the whole boxes are dropped", "1.0,0", "1.", "",
     "Дистанция: 100 м\rВремя: 1 мин 0 сек \rСкорость: 6·00 км/час"},
    {"no distance", "0", "1", "0", kNoData},
    {"no time", "100", "0", "0", kNoData},
    {"time boxes empty", "100", "", "", kNoData},
    {"all empty", "", "", "", kNoData},
    {"distance beyond 16 bits", "32768", "1", "0", kTooLarge},
    {"minutes beyond 16 bits, the rest empty", "", "40000", "", kTooLarge},
    {"seconds beyond a float", "1", "0", "paste:1e39", kTooLarge},
    {"minutes in seconds beyond 16 bits", "32767", "547", "0", "Слишком большое число минут."},
    {"pasted negative minutes beyond", "1", "paste:-547", "0", "Слишком большое число минут."},
    {"zero time", "1", "1", "paste:-60", "Время не должно быть равно нулю."},
    {"speed beyond a float", "1", "0", "paste:1e-40", kResultTooLarge},
};
} // namespace

TEST(Distance, WritesThreeLinesOrTheValidationText) {
    forEachCase(kDistanceCases, [](test::ScriptedProgram& p, const DistanceCase& k, const QLocale& locale) {
        p.program->show(WindowClass::Form12);
        Form12& f = p.window<Form12>();
        // A typed separator is treated by box: the distance and minutes boxes drop it, so "1.0,0"
        // becomes 100, while the seconds box turns a comma into a point, so "9,58" becomes 9.58.
        fill(*p.program, f.c().Text1, k.distance);
        fill(*p.program, f.c().Text2, k.minutes);
        fill(*p.program, f.c().Text3, k.seconds);
        p.program->userClick(f.c().Command1);
        EXPECT_EQ(f.c().Label5.caption(), withSeparator(k.expected, locale));
    });
}

TEST(Distance, EnterMovesTheFocusDownToTheButtonWithoutPressingIt) {
    test::ScriptedProgram p;
    Program& program = *p.program;
    program.show(WindowClass::Form12);
    Form12& f = p.window<Form12>();
    EXPECT_EQ(f.activeControl(), &f.c().Text1);
    // Each Enter moves the focus one box further, and the last one stops on the button.
    program.userType(f.c().Text1, "1000\r");
    EXPECT_EQ(f.activeControl(), &f.c().Text2);
    program.userType(f.c().Text2, "1\r");
    EXPECT_EQ(f.activeControl(), &f.c().Text3);
    program.userType(f.c().Text3, "0\r");
    EXPECT_EQ(f.activeControl(), &f.c().Command1);
    // The button has the focus but was not pressed, so there is still no result although all three
    // boxes are filled.
    EXPECT_EQ(f.c().Label5.caption(), "");
    EXPECT_EQ(QStringList({f.c().Text1.text(), f.c().Text2.text(), f.c().Text3.text()}),
              QStringList({"1000", "1", "0"}));
}

TEST(Distance, FinishUnloadsTheMainMenuAndKeepsThisWindowAsItIs) {
    test::ScriptedProgram p;
    Program& program = *p.program;
    program.show(WindowClass::Form12);
    Form12& f = p.window<Form12>();
    program.userType(f.c().Text1, "1");
    // The minutes box is left empty on purpose: it counts as zero, and one second is enough for a
    // result.
    program.userType(f.c().Text3, "1");
    program.userClick(f.c().Command1);
    // Kept for the comparison after the second button, which must not touch the result.
    const QString result = f.c().Label5.caption();
    program.userClick(f.c().Command2);
    EXPECT_FALSE(program.instance(WindowClass::Form1).loaded());
    EXPECT_TRUE(f.visible());
    EXPECT_EQ(f.c().Text1.text(), "1");
    EXPECT_EQ(f.c().Label5.caption(), result);
    // The program goes on although its main window is unloaded, because this window is still open.
    EXPECT_FALSE(program.ended());
}


namespace {
// One total of two resistors, in series unless parallel is set.
struct ResistorCase {
    const char* name;
    const char* r1;
    // Read as a float, while the first resistor is read as a double, so the same text can be
    // accepted in one box and refused in the other.
    const char* r2;
    bool parallel;
    const char* expected; // after "Сопротивление цепи: ", unless it is a validation text
};

// Expected when both values are zero, which includes empty boxes and texts that do not begin with
// a number.
const char* const kNoResistance = "Нужно задать величину хотя бы одного сопротивления.";

// From 1000 up the total is divided by 1000 and written in kilo-ohms. The unit is chosen from the
// unrounded total, so 999.999 stays in ohms and prints as 1000.00, and -2000 stays in ohms because
// it is below the threshold. In parallel the total is r1 * r2 / (r1 + r2): 100 and 50 give 5000 /
// 150 = 33.33. R1 may be 1e39, and with 1 beside it the total is 1, but 1e300 * 1e10 exceeds even
// a double and is reported as a too large input. A 5 and a -5 fail only in parallel, where their
// sum is the divisor.
const std::vector<ResistorCase> kResistorCases = {
    {"series", "100", "50", false, "150·00 Ом"},
    {"parallel", "100", "50", true, "33·33 Ом"},
    {"kilo-ohms", "2200", "", false, "2·20 кОм"},
    {"parallel equal", "1000", "1000", true, "500·00 Ом"},
    {"series kilo-ohms", "1500", "1500", false, "3·00 кОм"},
    {"exactly 1000", "1000", "", false, "1·00 кОм"},
    {"unit chosen before rounding", "999.999", "", false, "1000·00 Ом"},
    {"negative total", "-2000", "0", false, "-2000·00 Ом"},
    {"no R1, parallel", "", "5", true, "0·00 Ом"},
    {"no R1, series", "0", "5", false, "5·00 Ом"},
    {"opposite, series", "5", "-5", false, "0·00 Ом"},
    {"a comma ends the number", "2,5", "", false, "2·00 Ом"},
    {"digits before letters", "12abc", "", false, "12·00 Ом"},
    {"R1 beyond a float stays a double", "1e39", "1", true, "1·00 Ом"},
    {"both empty, series", "", "", false, kNoResistance},
    {"both empty, parallel", "", "", true, kNoResistance},
    {"letters only", "abc", "xyz", false, kNoResistance},
    {"zero divisor", "5", "-5", true, "Сумма сопротивлений не должна быть равна нулю."},
    {"R2 beyond a float", "1", "1e39", false, kTooLarge},
    {"R1 beyond a double", "1e400", "1", false, kTooLarge},
    {"product beyond a double", "1e300", "1e10", true, kTooLarge},
    {"total beyond a float", "1e300", "", false, kResultTooLarge},
};
} // namespace

TEST(Resistors, WritesTheTotalWithItsUnitOrTheValidationText) {
    forEachCase(kResistorCases, [](test::ScriptedProgram& p, const ResistorCase& k, const QLocale& locale) {
        p.program->show(WindowClass::Form8);
        Form8& f = p.window<Form8>();
        fill(*p.program, f.c().Text1, k.r1);
        fill(*p.program, f.c().Text2, k.r2);
        EXPECT_EQ(f.c().Text1.text(), k.r1) << "no filter: every character reaches the box";
        // The series option is already chosen when the window opens, so only a parallel case needs
        // a click.
        if (k.parallel)
            p.program->userClick(f.c().Option2);
        p.program->userClick(f.c().Command1);
        QString expected = withSeparator(k.expected, locale);
        // Tells results from validation texts by their ending: "кОм" also ends with "Ом", while
        // the validation texts end with a full stop and are compared as they are.
        if (expected.endsWith("Ом"))
            expected.prepend("Сопротивление цепи: ");
        EXPECT_EQ(f.c().Label4.caption(), expected);
    });
}

TEST(Resistors, AnOptionEmptiesTheResultAndEnterComputesNothing) {
    test::ScriptedProgram p;
    Program& program = *p.program;
    program.show(WindowClass::Form8);
    Form8& f = p.window<Form8>();
    EXPECT_EQ(f.activeControl(), &f.c().Text1);
    EXPECT_TRUE(f.c().Option1.value());
    // The Enters are typed in both boxes, to show that neither of them starts the calculation.
    program.userType(f.c().Text1, "100\r");
    program.userType(f.c().Text2, "50\r");
    EXPECT_EQ(f.c().Label4.caption(), "");
    program.userClick(f.c().Command1);
    EXPECT_EQ(f.c().Label4.caption(), "Сопротивление цепи: 150.00 Ом");
    program.userClick(f.c().Option2);
    // The click empties the old total, which was computed for the other circuit, and the new one
    // appears only after the button: 100 * 50 / 150 = 33.33.
    EXPECT_EQ(f.c().Label4.caption(), "");
    EXPECT_EQ(f.c().Text1.text(), "100");
    EXPECT_EQ(f.c().Text2.text(), "50");
    program.userClick(f.c().Command1);
    EXPECT_EQ(f.c().Label4.caption(), "Сопротивление цепи: 33.33 Ом");
    // Unlike an option click, a change of the text does not touch the label, so it can show a
    // total that no longer matches the boxes.
    program.userType(f.c().Text2, "0");
    EXPECT_EQ(f.c().Label4.caption(), "Сопротивление цепи: 33.33 Ом") << "editing keeps the earlier result";
}
