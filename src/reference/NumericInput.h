#pragma once

#include <QString>

#include <cstdint>
#include <functional>
#include <optional>

namespace orv {

// The number rules of the calculators: what a key may put into a box, how a box's text becomes a
// number of its type, and how numbers are written into a result label.

// What a filtered box takes besides digits and Backspace: nothing, or one decimal point.
enum class Digits { Whole, Decimal };

// The KeyPress rule of a filtered box. `text` is the box's text before the key. Enter runs
// `onEnter` and is then handed on to the box; without an Enter action, Enter is dropped.
void NumericKeyFilter(std::int16_t& KeyAscii, const QString& text, Digits digits,
                      const std::function<void()>& onEnter = {});

// The number at the start of a text ("." the only decimal point; blanks, tabs and line feeds
// skipped anywhere; exponent E or D); 0 when there is none. Empty beyond the double range.
std::optional<double> leadingNumber(const QString& text);
// The nearest single-precision value; empty beyond the single range.
std::optional<float> toSingle(double v);
// Rounded half to even; empty outside -32768..32767.
std::optional<std::int16_t> toInteger16(double v);

// A box's text read as its type, by the three rules above.
std::optional<float> readSingle(const QString& text);
std::optional<std::int16_t> readInteger16(const QString& text);

// The pattern "0.00" and the general number format (seven significant digits, exponent notation
// from 10^7 and below 10^-4), with the decimal separator of QLocale(). Both take finite values only.
QString format00(float v);
QString formatGeneral(float v);
QString formatGeneral(std::int16_t v);

// What a result label says when a value lies beyond the range of its type.
inline constexpr char kNumberTooLarge[] = "Слишком большое число.";
inline constexpr char kResultTooLarge[] = "Результат слишком велик.";

} // namespace orv
