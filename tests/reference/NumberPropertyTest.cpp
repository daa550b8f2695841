// Properties of the number rules over generated inputs: the parse against a reference of its own,
// rounding half to even into 16 bits over the whole range and beyond, and the two result formats
// under both decimal separators.
#include "NumericInput.h"
#include "Separators.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

#include <cerrno>
#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <random>
#include <string>

using namespace orv;
using orv::test::LocaleScope;
using orv::test::separators;

namespace {

constexpr std::uint64_t kSeed = 7321;

class Gen {
public:
    explicit Gen(std::uint64_t seed) : g_(seed) {}
    int below(int n) { return int(std::uniform_int_distribution<int>(0, n - 1)(g_)); }
    bool chance(double p) { return std::uniform_real_distribution<double>(0, 1)(g_) < p; }
    QChar digit() { return QChar(u'0' + below(10)); }
    QString digits(int n) {
        QString s;
        for (int i = 0; i < n; ++i)
            s += digit();
        return s;
    }
    std::mt19937_64& raw() { return g_; }

private:
    std::mt19937_64 g_;
};

// The leading number of a text, read by the rules as written: blanks (space, tab, line feed) do not
// count wherever they stand; then a sign, digits with at most one point, and an exponent that counts
// only with a digit after its letter and sign. No digit before the end: 0. Beyond the double range:
// nothing.
std::optional<double> referenceParse(const QString& text) {
    std::string s;
    for (QChar c : text)
        if (c != u' ' && c != u'\t' && c != u'\n')
            s += c.unicode() < 128 ? char(c.unicode()) : '#';
    std::size_t i = 0;
    std::string number;
    if (i < s.size() && (s[i] == '+' || s[i] == '-'))
        number += s[i++];
    int digits = 0;
    bool point = false;
    for (; i < s.size(); ++i) {
        if (s[i] >= '0' && s[i] <= '9')
            ++digits;
        else if (s[i] == '.' && !point)
            point = true;
        else
            break;
        number += s[i];
    }
    if (digits == 0)
        return 0.0;
    if (i < s.size() && std::string_view("eEdD").find(s[i]) != std::string_view::npos) {
        std::size_t j = i + 1;
        std::string exponent = "e";
        if (j < s.size() && (s[j] == '+' || s[j] == '-'))
            exponent += s[j++];
        const std::size_t first = j;
        while (j < s.size() && s[j] >= '0' && s[j] <= '9')
            exponent += s[j++];
        if (j > first)
            number += exponent;
    }
    errno = 0;
    const double v = std::strtod(number.c_str(), nullptr);
    if (errno == ERANGE && std::isinf(v))
        return std::nullopt;
    return v;
}

// A text of the reading grammar, with blanks thrown in anywhere and whatever may follow a number.
QString grammarText(Gen& g) {
    QString t;
    if (g.chance(0.7))
        t += g.chance(0.5) ? u'-' : u'+';
    const int wholeLength = g.chance(0.02) ? 300 + g.below(100) : g.below(g.chance(0.3) ? 3 : 12);
    QString whole = g.digits(wholeLength);
    if (g.chance(0.15))
        whole.prepend(QString(g.below(30), u'0'));
    t += whole;
    if (g.chance(0.6)) {
        t += u'.';
        t += g.chance(0.02) ? QString(320 + g.below(40), u'0') + g.digits(3) : g.digits(g.below(12));
    }
    if (g.chance(0.5)) {
        t += QStringLiteral("eEdD")[g.below(4)];
        if (g.chance(0.6))
            t += g.chance(0.5) ? u'-' : u'+';
        const int kind = g.below(4);
        if (kind == 0)
            t += QString::number(280 + g.below(60)); // around the ends of the double range
        else if (kind == 1)
            t += g.digits(g.below(3));
        else if (kind == 2)
            t += g.digits(10 + g.below(15)); // far beyond any range
        else
            t += QString::number(g.below(40));
    }
    static const QString tails[] = {"",    "",   "",  ",5", ".3", ".", "e5", "E",       "d-", "abc",
                                    "\r1", "-2", "+", "..", "ж",  "1", "x1", "\u00A02", "٣"};
    t += tails[g.below(int(std::size(tails)))];
    for (int n = g.below(5); n > 0; --n)
        t.insert(g.below(int(t.size()) + 1), QStringLiteral(" \t\n")[g.below(3)]);
    return t;
}

TEST(NumberProperties, TheParseAgreesWithAReferenceOverTheGrammar) {
    Gen g(kSeed);
    int beyond = 0, zeros = 0;
    for (int n = 0; n < 60000; ++n) {
        const QString text = grammarText(g);
        const std::optional<double> expected = referenceParse(text);
        const std::optional<double> got = leadingNumber(text);
        beyond += !expected;
        zeros += expected == 0.0;
        if (got != expected) {
            ADD_FAILURE() << "text \"" << text.left(120).toStdString() << "\" (" << text.size()
                          << " characters) reads " << (got ? std::to_string(*got) : "nothing")
                          << ", expected " << (expected ? std::to_string(*expected) : "nothing");
            return;
        }
    }
    // The generator reaches both ends of the range, not only ordinary numbers.
    EXPECT_GT(beyond, 100);
    EXPECT_GT(zeros, 100);
}

// Round half to even, by hand: the whole number below, and one up past the half or at a half with
// an odd number below.
std::optional<std::int16_t> referenceRound16(double v) {
    if (!std::isfinite(v))
        return std::nullopt;
    const double below = std::floor(v);
    const double rest = v - below;
    double r = below;
    if (rest > 0.5 || (rest == 0.5 && std::fmod(below, 2.0) != 0))
        r = below + 1;
    if (r < -32768 || r > 32767)
        return std::nullopt;
    return std::int16_t(r);
}

TEST(NumberProperties, RoundingHalfToEvenCoversThe16BitRangeAndItsEdges) {
    // Every half and whole step from beyond -32768 to beyond 32767, and the values just beside
    // each half.
    for (int k = -2 * 32770; k <= 2 * 32770; ++k) {
        const double v = k / 2.0;
        for (double x : {v, std::nextafter(v, -INFINITY), std::nextafter(v, INFINITY)})
            if (toInteger16(x) != referenceRound16(x)) {
                ADD_FAILURE() << "value " << x;
                return;
            }
        // The same through a box's text.
        const QString text = QString::number(v, 'f', 1);
        if (readInteger16(text) != referenceRound16(v)) {
            ADD_FAILURE() << "text " << text.toStdString();
            return;
        }
    }
    Gen g(kSeed);
    std::uniform_real_distribution<double> wide(-1e6, 1e6);
    for (int n = 0; n < 20000; ++n) {
        const double v = wide(g.raw());
        ASSERT_EQ(toInteger16(v), referenceRound16(v)) << v;
    }
    for (double v : {double(NAN), double(INFINITY), -double(INFINITY), DBL_MAX, -DBL_MAX, 1e10})
        EXPECT_EQ(toInteger16(v), std::nullopt) << v;
}

// Floats of every magnitude and sign, halves of cents, short decimals and the ends of the range.
std::vector<float> generatedFloats(Gen& g, int count) {
    std::vector<float> v = {0.0f,    -0.0f,          FLT_MAX, -FLT_MAX,   FLT_MIN,    FLT_TRUE_MIN,
                            0.005f,  0.015f,         0.125f,  9999999.0f, 9999999.5f, 10000000.0f,
                            0.0001f, 0.00009999999f, 1e7f,    99.995f};
    std::uniform_real_distribution<double> exponent(-46, 38.5), unit(0, 1);
    while (int(v.size()) < count) {
        const int kind = g.below(4);
        float x = 0;
        if (kind == 0)
            x = float(std::pow(10.0, exponent(g.raw())));
        else if (kind == 1)
            x = float((g.below(2000000) + 0.5) / 100.0); // half a cent, as near as a float gets
        else if (kind == 2)
            x = float(g.below(1000000) / std::pow(10.0, g.below(6)));
        else
            x = float(unit(g.raw()) * std::pow(10.0, g.below(9)));
        if (std::isfinite(x))
            v.push_back(g.chance(0.3) ? -x : x);
    }
    return v;
}

// The text's number with "." for the separator.
long double readBack(QString text, const QString& separator) {
    return std::strtold(text.replace(separator, QStringLiteral(".")).toStdString().c_str(), nullptr);
}

TEST(NumberProperties, TwoDecimalsRoundToTheNearestCentUnderBothSeparators) {
    Gen g(kSeed);
    const std::vector<float> values = generatedFloats(g, 40000);
    for (const auto& sep : separators()) {
        LocaleScope scope(sep.locale);
        const QString point = sep.locale.decimalPoint();
        const QRegularExpression shape(QStringLiteral("^-?\\d+") + QRegularExpression::escape(point) +
                                       QStringLiteral("\\d\\d$"));
        for (float v : values) {
            const QString text = format00(v);
            SCOPED_TRACE(std::string(sep.name) + " " + std::to_string(double(v)) + " -> " +
                         text.toStdString());
            ASSERT_TRUE(shape.match(text).hasMatch());
            // The float's exact value in cents (long double holds it exactly), and the float's
            // spacing there: digits finer than that are the implementation's to choose.
            const long double cents = static_cast<long double>(v) * 100;
            const long double spacing = (std::nextafter(std::fabs(v), INFINITY) - std::fabs(v)) * 100.0L;
            const long double got = readBack(text, point) * 100;
            ASSERT_LE(std::fabs(got - cents), 0.5L + spacing + std::fabs(cents) * 1e-15L);
            // Where the float is finer than a cent and not within its precision of a half, the
            // nearest cent is the only answer.
            if (spacing < 0.05L && std::fabs(cents - std::floor(cents) - 0.5L) > spacing) {
                ASSERT_EQ(std::round(got), std::round(cents));
            }
            if (std::round(got) != 0) {
                ASSERT_EQ(text.startsWith(u'-'), v < 0);
            }
        }
    }
}

TEST(NumberProperties, TheGeneralFormatKeepsSevenSignificantDigitsUnderBothSeparators) {
    Gen g(kSeed + 1);
    const std::vector<float> values = generatedFloats(g, 40000);
    for (const auto& sep : separators()) {
        LocaleScope scope(sep.locale);
        const QString point = QRegularExpression::escape(sep.locale.decimalPoint());
        const QRegularExpression fixed(QStringLiteral("^-?(\\d+)(?:%1(\\d*[1-9]))?$").arg(point));
        const QRegularExpression exponent(
            QStringLiteral("^-?([1-9])(?:%1(\\d*[1-9]))?E[-+]\\d\\d+$").arg(point));
        for (float v : values) {
            QString text = formatGeneral(v);
            SCOPED_TRACE(std::string(sep.name) + " " + std::to_string(double(v)) + " -> " +
                         text.toStdString());
            const auto f = fixed.match(text), e = exponent.match(text);
            ASSERT_TRUE(f.hasMatch() || e.hasMatch()) << "no trailing zeros, no lone separator, no grouping";
            if (v == 0) {
                ASSERT_EQ(text, "0");
                continue;
            }
            const long double a = std::fabs(static_cast<long double>(v));
            const int magnitude = int(std::floor(std::log10(a)));
            // Half a unit of the seventh significant digit, and a float's spacing near a half.
            const long double half = 0.5L * std::pow(10.0L, magnitude - 6);
            const long double spacing = std::nextafter(std::fabs(v), INFINITY) - std::fabs(v);
            const long double got = std::fabs(
                readBack(text.replace(QLatin1Char('E'), QLatin1Char('e')), sep.locale.decimalPoint()));
            ASSERT_LE(std::fabs(got - a), half * (1 + 1e-9L) + spacing);
            ASSERT_EQ(text.startsWith(u'-'), v < 0);
            // Exponent notation from ten million on and below a ten-thousandth, fixed between.
            ASSERT_EQ(e.hasMatch(), got >= 1e7L || got < 1e-4L);
            if (f.hasMatch()) {
                QString significant = f.captured(1) + f.captured(2);
                while (significant.startsWith(u'0'))
                    significant.remove(0, 1);
                ASSERT_LE(significant.size(), 7);
            } else {
                ASSERT_LE(e.captured(2).size(), 6);
            }
        }
    }
}

TEST(NumberProperties, ShortDecimalsAndWholeNumbersComeBackAsTyped) {
    Gen g(kSeed + 2);
    for (const auto& sep : separators()) {
        LocaleScope scope(sep.locale);
        // Up to six significant digits survive a float exactly.
        for (int n = 0; n < 20000; ++n) {
            const int digits = 1 + g.below(6);
            const QString mantissa = QString::number(1 + g.below(9)) + g.digits(digits - 1);
            const int decimals = g.below(std::min(digits, 4) + 1);
            QString decimal = mantissa;
            if (decimals > 0)
                decimal.insert(decimal.size() - decimals, u'.');
            while (decimal.contains(u'.') && (decimal.endsWith(u'0') || decimal.endsWith(u'.')))
                decimal.chop(1);
            if (decimal.startsWith(u'.'))
                decimal.prepend(u'0');
            const float v = std::strtof(decimal.toStdString().c_str(), nullptr);
            const QString expected = QString(decimal).replace(u'.', sep.locale.decimalPoint());
            ASSERT_EQ(formatGeneral(v), expected) << sep.name;
            ASSERT_EQ(formatGeneral(-v), u'-' + expected) << sep.name;
        }
        // Whole numbers of 16 bits: their digits only, never a group separator.
        for (int k = -32768; k <= 32767; ++k)
            if (formatGeneral(std::int16_t(k)) != QString::number(k)) {
                ADD_FAILURE() << sep.name << " " << k << " -> "
                              << formatGeneral(std::int16_t(k)).toStdString();
                break;
            }
    }
}

} // namespace
