/*
 * Converts pounds to kilograms on a button click, with the button's enabled state following the
 * text of the box.
 */
#include "Form9.h"

#include "NumericInput.h"

namespace orv {

namespace {
// The international pound.
constexpr double kKilogramsPerPound = 0.45359237;
} // namespace

void Form9::Form_Initialize() {
    // Text1_Change has not run yet, so the state for an empty box is set here.
    c().Command1.setEnabled(false);
}

void Form9::Command1_Click() {
    const std::optional<float> pounds = readSingle(c().Text1.text());
    if (!pounds) {
        c().Label2.setCaption(kNumberTooLarge);
        return;
    }
    // Below 1, the factor keeps every product within the single range.
    const auto kilograms = static_cast<float>(double(*pounds) * kKilogramsPerPound);
    // For 10 pounds the label shows 4.535924 kilograms, seven significant digits.
    c().Label2.setCaption(formatGeneral(*pounds) + " ф - это " + formatGeneral(kilograms) + " кг");
}

void Form9::Text1_Change() {
    c().Command1.setEnabled(!c().Text1.text().isEmpty());
}

void Form9::Text1_KeyPress(std::int16_t& KeyAscii) {
    NumericKeyFilter(KeyAscii, c().Text1.text(), Digits::Decimal);
}

} // namespace orv
