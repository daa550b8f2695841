/*
 * Turns the typed speed into one sentence in Label3, which also carries both refusals, so a click
 * leaves a single message there.
 */
#include "Form11.h"

#include "NumericInput.h"

namespace orv {

void Form11::Command1_Click() {
    if (c().Text1.text().isEmpty()) {
        c().Label3.setCaption(" Нужно ввести скорость ");
        return;
    }
    // The empty box is already answered above, so a missing value here gets the too-large message.
    const std::optional<std::int16_t> metresPerSecond = readInteger16(c().Text1.text());
    if (!metresPerSecond) {
        c().Label3.setCaption(kNumberTooLarge);
        return;
    }
    // A 16-bit speed times 3.6 always fits a float.
    const auto kilometresPerHour = static_cast<float>(*metresPerSecond * 3.6);
    // An entry of 10 gives 10 * 3.6 = 36 as the second figure.
    c().Label3.setCaption(formatGeneral(*metresPerSecond) + " м/сек - это " +
                          formatGeneral(kilometresPerHour) + " км/ч");
}

void Form11::Text1_KeyPress(std::int16_t& KeyAscii) {
    NumericKeyFilter(KeyAscii, c().Text1.text(), Digits::Whole);
}

} // namespace orv
