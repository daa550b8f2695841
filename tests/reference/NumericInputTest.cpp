// The calculators' number rules: the key filter, the leading-number parse, the conversions and the formats.
#include "Printers.h"
#include "Separators.h"

#include "NumericInput.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>

using namespace orv;
using orv::test::LocaleScope;
using orv::test::separators;
using orv::test::withSeparator;

namespace {

// One key press: the kind of box, its text, the code going in and the code expected back.
struct KeyCase {
    const char* name;
    Digits digits;
    const char* text; // the box's text before the key
    int code;
    // 0 means the key is dropped. A code may also come back changed: a comma, 44, returns as a
    // point, 46.
    int expected;
    bool withEnterAction = false;
};

// Backspace, 8, passes even in an empty box, while the control codes of Ctrl+C, Ctrl+V and Ctrl+X
// are dropped like any other character. The filter is given the text but no selection, so an
// existing point blocks a second one even if the user is about to replace it.
const KeyCase kKeyCases[] = {
    {"digit in a decimal box", Digits::Decimal, "12", '7', '7'},
    {"digit in a whole box", Digits::Whole, "12", '0', '0'},
    {"Backspace in an empty box", Digits::Decimal, "", 8, 8},
    {"Backspace in an empty whole box", Digits::Whole, "", 8, 8},
    {"comma becomes a point", Digits::Decimal, "3", ',', '.'},
    {"first point passes", Digits::Decimal, "3", '.', '.'},
    {"leading point passes", Digits::Decimal, "", '.', '.'},
    {"second comma dropped", Digits::Decimal, "3.", ',', 0},
    {"second point dropped", Digits::Decimal, "3.", '.', 0},
    {"a point anywhere blocks, selected or not", Digits::Decimal, "1.5", '.', 0},
    {"comma in a whole box", Digits::Whole, "3", ',', 0},
    {"point in a whole box", Digits::Whole, "3", '.', 0},
    {"minus", Digits::Decimal, "", '-', 0},
    {"minus in a whole box", Digits::Whole, "", '-', 0},
    {"plus", Digits::Decimal, "", '+', 0},
    {"letter", Digits::Decimal, "1", 'e', 0},
    {"blank", Digits::Whole, "1", ' ', 0},
    {"Cyrillic letter", Digits::Decimal, "", 0x0431, 0},
    {"Ctrl+C", Digits::Decimal, "1", 3, 0},
    {"Ctrl+V", Digits::Decimal, "1", 22, 0},
    {"Ctrl+X", Digits::Whole, "1", 24, 0},
    {"Enter with an action is kept", Digits::Decimal, "1", 13, 13, true},
    {"Enter without an action is dropped", Digits::Whole, "1", 13, 0},
};

} // namespace

TEST(NumericKeyFilter, LetsThroughOnlyWhatTheBoxTakes) {
    for (const KeyCase& k : kKeyCases) {
        SCOPED_TRACE(k.name);
        // The filter takes the code by reference and rewrites it, so each row needs its own 16-bit
        // variable.
        std::int16_t code = std::int16_t(k.code);
        int actions = 0;
        // Left empty, this stands for a box without an Enter action; Enter is then dropped.
        std::function<void()> onEnter;
        if (k.withEnterAction)
            onEnter = [&] { ++actions; };
        NumericKeyFilter(code, k.text, k.digits, onEnter);
        EXPECT_EQ(code, k.expected);
        // The action runs exactly once, and only for Enter in a box that has one.
        EXPECT_EQ(actions, k.code == 13 && k.withEnterAction ? 1 : 0);
    }
}

// The action reads code through its capture while the filter is still running, so it shows that
// Enter has not been cleared by then. Starting seen at -1 tells an action that never ran from one
// that saw 0.
TEST(NumericKeyFilter, RunsTheEnterActionBeforeHandingTheCodeOn) {
    std::int16_t code = 13;
    std::int16_t seen = -1;
    NumericKeyFilter(code, "", Digits::Whole, [&] { seen = code; });
    EXPECT_EQ(seen, 13);
    EXPECT_EQ(code, 13);
}

namespace {

// Two outcomes must stay apart: a text without a number reads as 0.0, while a number too large for
// a double has no value at all.
struct ParseCase {
    const char* text;
    std::optional<double> value;
};

// A 1 and 399 zeros, or 1e399, while a double ends near 1.8e308. It must be defined above the
// table, which keeps a pointer into this string.
const std::string kDigits400 = "1" + std::string(399, '0');

// Blanks are skipped wherever they stand, so "1 2" is 12 and "1 e 3" is 1000. A comma ends the
// number: "1,5" is 1. An exponent letter, D as well as E, counts only with a digit to follow, so
// "1e+" is 1. Too small a number becomes 0, too large a one gives nothing.
const ParseCase kParseCases[] = {
    {"", 0.0},
    {".", 0.0},
    {".5", 0.5},
    {"5.", 5.0},
    {"12.5.3", 12.5},
    {"1,5", 1.0},
    {"12abc", 12.0},
    {"abc", 0.0},
    {"007", 7.0},
    {"1e3", 1000.0},
    {"1 2", 12.0},
    {" \t\n- 3", -3.0},
    {"+7", 7.0},
    {"-.5", -0.5},
    {"-", 0.0},
    {"- x", 0.0},
    {"1D2", 100.0},
    {"1d-2", 0.01},
    {"2.5E+1", 25.0},
    {"1 e 3", 1000.0},
    {"1e", 1.0},
    {"1e+", 1.0},
    {"1ex3", 1.0},
    {"1.5e3.2", 1500.0},
    {"5-3", 5.0},
    {"0e99999", 0.0},
    {"1e-400", 0.0},
    {"0.0001e-330", 0.0},
    {"1.7976931348623157e308", DBL_MAX},
    {"1e400", std::nullopt},
    {"-1e400", std::nullopt},
    {"1e99999999999999999999", std::nullopt},
    {kDigits400.c_str(), std::nullopt},
};

} // namespace

TEST(LeadingNumber, ReadsTheNumberAtTheStartOfTheText) {
    for (const ParseCase& p : kParseCases) {
        SCOPED_TRACE(p.text);
        EXPECT_EQ(leadingNumber(p.text), p.value);
    }
}

TEST(Conversions, SinglePrecisionKeepsItsRange) {
    EXPECT_EQ(toSingle(3.6), 3.6f);
    EXPECT_EQ(toSingle(-2.5), -2.5f);
    EXPECT_EQ(toSingle(1e-50), 0.0f) << "too small for a float: zero";
    // Makes sure there is a value before the next line dereferences it.
    ASSERT_TRUE(toSingle(1e-40));
    EXPECT_NE(*toSingle(1e-40), 0.0f) << "still a (denormal) float";
    EXPECT_EQ(toSingle(3.4e38), 3.4e38f);
    // The largest float is 0x1.fffffep+127, and 0x1.ffffffp+127 lies exactly halfway to 2^128. The
    // double just below that midpoint still rounds down; the midpoint itself ties to even, goes up
    // to 2^128 and is out of range.
    EXPECT_EQ(toSingle(std::nextafter(0x1.ffffffp+127, 0.0)), FLT_MAX) << "rounds down to the largest float";
    EXPECT_EQ(toSingle(0x1.ffffffp+127), std::nullopt) << "rounds up beyond it";
    EXPECT_EQ(toSingle(3.5e38), std::nullopt);
    EXPECT_EQ(toSingle(-1e39), std::nullopt);
    EXPECT_EQ(toSingle(DBL_MAX), std::nullopt);
}

// The range is judged after rounding. 32767.5 goes to the even 32768 and is refused, whereas
// -32768.5 goes to the even -32768 and is kept; -32768.6 rounds to -32769 and is refused.
TEST(Conversions, WholeNumbersRoundHalfToEvenWithin16Bits) {
    // clang-format off
    const std::pair<double, std::optional<std::int16_t>> cases[] = {
        {0.4, 0},        {0.5, 0},          {1.5, 2},        {2.5, 2},        {3.5, 4},
        {-2.5, -2},      {-3.5, -4},        {12.5, 12},      {13.5, 14},      {32767, 32767},
        {32767.4, 32767}, {32767.5, std::nullopt}, {32768, std::nullopt}, {-32768, -32768},
        {-32768.5, -32768}, {-32768.6, std::nullopt}, {-32769, std::nullopt}, {1e300, std::nullopt},
    };
    // clang-format on
    for (auto [v, expected] : cases) {
        SCOPED_TRACE(v);
        EXPECT_EQ(toInteger16(v), expected);
    }
}

// Either step can fail: "32768" parses but does not fit 16 bits, while "1e400" already fails in
// the parse.
TEST(Conversions, ReadingABoxChainsTheParseAndTheConversion) {
    EXPECT_EQ(readInteger16("2.5"), 2);
    EXPECT_EQ(readInteger16("3.5"), 4);
    EXPECT_EQ(readInteger16("0.5"), 0);
    EXPECT_EQ(readInteger16("32767"), 32767);
    EXPECT_EQ(readInteger16("32768"), std::nullopt);
    EXPECT_EQ(readInteger16("1e400"), std::nullopt);
    EXPECT_EQ(readSingle("12.3456789"), 12.3456789f);
    EXPECT_EQ(readSingle("1" + QString(39, u'0')), std::nullopt) << "40 digits lie beyond a float";
    EXPECT_EQ(readSingle("1e400"), std::nullopt);
}

// The middle dot in the table marks where each locale's separator goes. Halves go up, not to even:
// 0.125 gives 0.13. The float 2.675f is slightly below 2.675, yet gives 2.68, because rounding
// works on its short decimal form. A negative that rounds to zero loses its sign.
TEST(Formats, PatternWithTwoDecimalsUsesTheRegionalSeparator) {
    // clang-format off
    const std::pair<float, const char*> cases[] = {
        {3.0f, "3·00"},       {3.14159f, "3·14"},   {1234.5f, "1234·50"},  {0.004f, "0·00"},
        {0.006f, "0·01"},     {2.5f, "2·50"},       {-2000.0f, "-2000·00"}, {999.999f, "1000·00"},
        {-0.001f, "0·00"},    {-0.0f, "0·00"},      {99.995f, "100·00"},   {123456789.0f, "123456790·00"},
        // Halves are rounded up on the decimal that the float stands for.
        {0.125f, "0·13"},     {2.675f, "2·68"},     {FLT_MAX, "340282350000000000000000000000000000000·00"},
    };
    // clang-format on
    for (const auto& sep : separators()) {
        // format00 is given no locale, so the separator reaches it only through this scope, which
        // must stay alive during the inner loop.
        LocaleScope scope(sep.locale);
        for (auto [v, text] : cases) {
            SCOPED_TRACE(std::string(sep.name) + " " + text);
            EXPECT_EQ(format00(v), withSeparator(text, sep.locale));
        }
    }
}

// Exponent form starts at ten million and again below 0.0001. Leading zeros do not count towards
// the seven digits: 0.000123456789 keeps 1234568. Floats of this size are whole numbers, so
// 9999999.5f is already 10000000 before formatting and prints as 1E+07.
TEST(Formats, GeneralFormatHasSevenSignificantDigitsAndTheRegionalSeparator) {
    // clang-format off
    const std::pair<float, const char*> cases[] = {
        {3.6f, "3·6"},           {36.0f, "36"},           {0.5f, "0·5"},          {-0.5f, "-0·5"},
        {12.3456789f, "12·34568"}, {117961.2f, "117961·2"}, {0.45359237f, "0·4535924"}, {1234567.0f, "1234567"},
        {12345678.0f, "1·234568E+07"}, {1e7f, "1E+07"},   {0.0001f, "0·0001"},   {0.00001f, "1E-05"},
        {3e38f, "3E+38"},        {0.0f, "0"},             {-0.0f, "0"},         {9999999.5f, "1E+07"},
        {float(4.5359237), "4·535924"}, {0.000123456789f, "0·0001234568"}, {1.5e-45f, "1E-45"},
    };
    // clang-format on
    for (const auto& sep : separators()) {
        LocaleScope scope(sep.locale);
        for (auto [v, text] : cases) {
            SCOPED_TRACE(std::string(sep.name) + " " + text);
            EXPECT_EQ(formatGeneral(v), withSeparator(text, sep.locale));
        }
        // The casts pass 16-bit whole numbers instead of floats; their digits must come out the
        // same under each separator.
        EXPECT_EQ(formatGeneral(std::int16_t(-32768)), "-32768");
        EXPECT_EQ(formatGeneral(std::int16_t(1000)), "1000") << "no thousands separator";
    }
}
