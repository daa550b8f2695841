#include "NumericInput.h"

#include <QLocale>

#include <algorithm>
#include <cassert>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>

namespace orv {

void NumericKeyFilter(std::int16_t& KeyAscii, const QString& text, Digits digits,
                      const std::function<void()>& onEnter) {
    if ((KeyAscii >= '0' && KeyAscii <= '9') || KeyAscii == 8)
        return;
    if (KeyAscii == ',' || KeyAscii == '.') {
        if (digits == Digits::Whole) {
            KeyAscii = 0;
            return;
        }
        KeyAscii = '.';
        // The whole text counts, whatever is selected: a point about to be replaced still blocks.
        if (text.contains(u'.'))
            KeyAscii = 0;
        return;
    }
    if (KeyAscii == 13) {
        if (onEnter)
            onEnter();
        else
            KeyAscii = 0;
        return;
    }
    KeyAscii = 0;
}

namespace {

bool isBlank(char16_t c) {
    return c == u' ' || c == u'\t' || c == u'\n';
}
bool isDigit(char16_t c) {
    return c >= u'0' && c <= u'9';
}

// Reads the number's pieces with blanks skipped wherever they stand.
class Scanner {
public:
    explicit Scanner(const QString& t) : t_(t) {}
    char16_t peek() {
        while (i_ < t_.size() && isBlank(t_[i_].unicode()))
            ++i_;
        return i_ < t_.size() ? t_[i_].unicode() : u'\0';
    }
    void next() { ++i_; }

private:
    const QString& t_;
    qsizetype i_ = 0;
};

} // namespace

std::optional<double> leadingNumber(const QString& text) {
    Scanner s(text);
    bool negative = false;
    if (s.peek() == u'+' || s.peek() == u'-') {
        negative = s.peek() == u'-';
        s.next();
    }
    std::string whole, fraction;
    bool point = false;
    for (char16_t c = s.peek();; c = s.peek()) {
        if (isDigit(c))
            (point ? fraction : whole) += char(c);
        else if (c == u'.' && !point)
            point = true;
        else
            break;
        s.next();
    }
    if (whole.empty() && fraction.empty())
        return 0.0;

    // An exponent counts only when a digit follows its letter; reading ends there either way.
    std::string exponent;
    bool expNegative = false;
    if (const char16_t e = s.peek(); e == u'e' || e == u'E' || e == u'd' || e == u'D') {
        s.next();
        if (s.peek() == u'+' || s.peek() == u'-') {
            expNegative = s.peek() == u'-';
            s.next();
        }
        for (; isDigit(s.peek()); s.next())
            exponent += char(s.peek());
    }

    std::string number = negative ? "-" : "";
    number += whole.empty() ? "0" : whole;
    if (!fraction.empty())
        number += "." + fraction;
    if (!exponent.empty())
        number += (expNegative ? "e-" : "e") + exponent;
    double v = 0;
    if (std::from_chars(number.data(), number.data() + number.size(), v).ec == std::errc())
        return v;

    // Out of range: too small for a double reads as zero, too large is beyond the data limit.
    long long magnitude = 0; // decimal exponent of the first significant digit
    if (const auto first = whole.find_first_not_of('0'); first != std::string::npos) {
        magnitude = static_cast<long long>(whole.size() - first) - 1;
    } else {
        const auto firstFraction = fraction.find_first_not_of('0');
        if (firstFraction == std::string::npos)
            return negative ? -0.0 : 0.0;
        magnitude = -static_cast<long long>(firstFraction) - 1;
    }
    long long e = 0;
    for (char d : exponent)
        e = std::min(e * 10 + (d - '0'), 1'000'000'000LL);
    magnitude += expNegative ? -e : e;
    if (magnitude < 0)
        return negative ? -0.0 : 0.0;
    return std::nullopt;
}

std::optional<float> toSingle(double v) {
    // The largest float plus half its spacing: from here on the rounding leaves the float range.
    constexpr double kBeyondSingle = 0x1.ffffffp+127;
    if (!(std::fabs(v) < kBeyondSingle))
        return std::nullopt;
    return static_cast<float>(v);
}

std::optional<std::int16_t> toInteger16(double v) {
    const double r = std::nearbyint(v); // the default rounding: half to even
    if (!(r >= -32768.0 && r <= 32767.0))
        return std::nullopt;
    return static_cast<std::int16_t>(r);
}

std::optional<float> readSingle(const QString& text) {
    const std::optional<double> v = leadingNumber(text);
    return v ? toSingle(*v) : std::nullopt;
}

std::optional<std::int16_t> readInteger16(const QString& text) {
    const std::optional<double> v = leadingNumber(text);
    return v ? toInteger16(*v) : std::nullopt;
}

namespace {

QString withLocalePoint(QString s) {
    return s.replace(u'.', QLocale().decimalPoint());
}

// A float as the decimal it stands for: its shortest round-trip digits, value 0.digits × 10^point.
// Rounding these digits, rather than the float's binary value, writes 4.5359235f as 4.535924.
struct Decimal {
    bool negative = false;
    std::string digits; // no leading zeros; empty for zero
    int point = 0;

    explicit Decimal(float v) {
        assert(std::isfinite(v));
        char buf[32];
        const auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific);
        std::string s(buf, r.ptr); // d.ddde±x
        negative = s.front() == '-';
        if (negative)
            s.erase(0, 1);
        const auto e = s.find('e');
        digits = s.substr(0, 1) + (e > 2 ? s.substr(2, e - 2) : std::string());
        point = std::stoi(s.substr(e + 1)) + 1;
        trim();
    }
    bool isZero() const { return digits.empty(); }
    // Keeps the first `keep` digits, rounding half up on the decimal digits.
    void round(int keep) {
        if (keep >= int(digits.size()))
            return;
        if (keep < 0) {
            digits.clear();
            return;
        }
        const bool up = digits[std::size_t(keep)] >= '5';
        digits.resize(std::size_t(keep));
        if (up) {
            int i = keep - 1;
            for (; i >= 0 && digits[std::size_t(i)] == '9'; --i)
                digits[std::size_t(i)] = '0';
            if (i < 0) {
                digits.insert(digits.begin(), '1');
                ++point;
            } else {
                ++digits[std::size_t(i)];
            }
        }
        trim();
    }
    // The digit at a place: 0 is the first digit before the point, -1 the first after it.
    char at(int place) const {
        const int i = point - 1 - place;
        return i >= 0 && i < int(digits.size()) ? digits[std::size_t(i)] : '0';
    }
    // Fixed notation with `decimals` digits after the point (-1: as many as there are).
    std::string fixed(int decimals) const {
        std::string out;
        for (int place = std::max(point - 1, 0); place >= 0; --place)
            out += at(place);
        const int last = decimals >= 0 ? decimals : std::max(int(digits.size()) - point, 0);
        if (last > 0) {
            out += '.';
            for (int place = -1; place >= -last; --place)
                out += at(place);
        }
        return out;
    }

private:
    void trim() {
        while (!digits.empty() && digits.back() == '0')
            digits.pop_back();
        if (digits.empty())
            negative = false; // no "-0"
    }
};

} // namespace

QString format00(float v) {
    Decimal d(v);
    d.round(d.point + 2);
    return withLocalePoint(QString::fromStdString((d.negative ? "-" : "") + d.fixed(2)));
}

QString formatGeneral(float v) {
    Decimal d(v);
    d.round(7);
    if (d.isZero())
        return QStringLiteral("0");
    const int exponent = d.point - 1;
    std::string out = d.negative ? "-" : "";
    if (exponent < -4 || exponent >= 7) {
        out += d.digits.substr(0, 1);
        if (d.digits.size() > 1)
            out += "." + d.digits.substr(1);
        const int e = std::abs(exponent);
        out += std::string(exponent < 0 ? "E-" : "E+") + (e < 10 ? "0" : "") + std::to_string(e);
    } else {
        out += d.fixed(-1);
    }
    return withLocalePoint(QString::fromStdString(out));
}

QString formatGeneral(std::int16_t v) {
    return QString::number(v);
}

} // namespace orv
