#include "Form8.h"

#include "NumericInput.h"

#include <cmath>

namespace orv {

void Form8::Command1_Click() {
    // Both boxes are read before anything is tested; R1 stays in double precision.
    const std::optional<double> R1 = leadingNumber(c().Text1.text());
    const std::optional<float> R2 = readSingle(c().Text2.text());
    if (!R1 || !R2) {
        c().Label4.setCaption(kNumberTooLarge);
        return;
    }
    if (*R1 == 0 && *R2 == 0) {
        c().Label4.setCaption("Нужно задать величину хотя бы одного сопротивления.");
        return;
    }
    double total = 0;
    if (c().Option1.value()) {
        total = *R1 + *R2;
    } else {
        const double product = *R1 * *R2;
        const double sum = *R1 + *R2;
        if (!std::isfinite(product)) {
            c().Label4.setCaption(kNumberTooLarge);
            return;
        }
        if (sum == 0) {
            c().Label4.setCaption("Сумма сопротивлений не должна быть равна нулю.");
            return;
        }
        total = product / sum;
    }
    std::optional<float> value = toSingle(total);
    if (!value) {
        c().Label4.setCaption(kResultTooLarge);
        return;
    }
    // The unit is chosen on the signed total, before it is brought to two decimals.
    const char* unit = " Ом";
    if (*value >= 1000) {
        value = static_cast<float>(*value / 1000.0);
        unit = " кОм";
    }
    c().Label4.setCaption("Сопротивление цепи: " + format00(*value) + unit);
}

void Form8::Option1_Click() {
    c().Label4.setCaption(QString());
}

void Form8::Option2_Click() {
    c().Label4.setCaption(QString());
}

} // namespace orv
