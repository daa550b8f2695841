/*
 * Solves Ohm's law for the selected quantity. The option handlers relabel the two boxes, and
 * Calculate reads the boxes by the same selection, so captions and formulas have to change
 * together. The button and Enter in the second box both lead to Calculate, which leaves either a
 * result or a message in Label3.
 */
#include "Form7.h"

#include "NumericInput.h"

#include <cmath>

namespace orv {

void Form7::Calculate() {
    const std::optional<float> first = readSingle(c().Text1.text());
    const std::optional<float> second = readSingle(c().Text2.text());
    // An empty optional means a number beyond the single range; text without a number reads as 0
    // and goes on to the tests below.
    if (!first || !second) {
        c().Label3.setCaption(kNumberTooLarge);
        return;
    }
    float value = 0;
    const char* quantity = nullptr;
    const char* unit = nullptr;
    if (c().Option1.value()) {
        const float U = *first, R = *second;
        // Without this test 5 / 0 would become infinity and be reported as a result that is too
        // large.
        if (R == 0) {
            c().Label3.setCaption("Сопротивление не должно быть равно нулю.");
            return;
        }
        value = U / R;
        quantity = "Ток: ";
        unit = " А";
    } else if (c().Option2.value()) {
        const float I = *first, R = *second;
        value = R * I;
        quantity = "Напряжение: ";
        unit = " В";
    } else {
        const float U = *first, I = *second;
        if (I == 0) {
            c().Label3.setCaption("Ток не должен быть равен нулю.");
            return;
        }
        value = U / I;
        quantity = "Сопротивление: ";
        unit = " Ом";
    }
    // Single-precision arithmetic overflows to infinity.
    if (!std::isfinite(value)) {
        c().Label3.setCaption(kResultTooLarge);
        return;
    }
    // With 5 V and 2 Ohm the value 2.5 is written as 2.50, using the locale's decimal separator.
    c().Label3.setCaption(quantity + format00(value) + unit);
}

void Form7::Command1_Click() {
    if (!c().Text1.text().isEmpty() && !c().Text2.text().isEmpty())
        Calculate();
    else
        c().Label3.setCaption("Нужно ввести исходные данные в оба поля.");
}

void Form7::Option1_Click() {
    c().Label1.setCaption("Напряжение (Вольт):");
    c().Label2.setCaption("Сопротивление (Ом):");
    c().Label3.setCaption(QString());
}

void Form7::Option2_Click() {
    c().Label1.setCaption("Ток (Ампер):");
    c().Label2.setCaption("Сопротивление (Ом):");
    c().Label3.setCaption(QString());
}

void Form7::Option3_Click() {
    c().Label1.setCaption("Напряжение (Вольт):");
    c().Label2.setCaption("Ток (Ампер):");
    c().Label3.setCaption(QString());
}

void Form7::Text1_KeyPress(std::int16_t& KeyAscii) {
    NumericKeyFilter(KeyAscii, c().Text1.text(), Digits::Decimal, [this] { c().Text2.setFocus(); });
}

void Form7::Text2_KeyPress(std::int16_t& KeyAscii) {
    // Enter calculates directly, not through Command1_Click, so an empty box counts as 0 here.
    NumericKeyFilter(KeyAscii, c().Text2.text(), Digits::Decimal, [this] { Calculate(); });
}

} // namespace orv
