/*
 * Works out an average speed from a distance and a time split into minutes and seconds. The click
 * handler reads the three boxes, refuses unusable input with a message in Label5, and otherwise
 * writes a three-line result to the same label. The key filters are given callbacks that lead the
 * focus from Text1 through Text2 and Text3 to Command1.
 */
#include "Form12.h"

#include "NumericInput.h"

namespace orv {

void Form12::Command1_Click() {
    // All three boxes are read before anything is tested.
    const std::optional<std::int16_t> distance = readInteger16(c().Text1.text());
    const std::optional<std::int16_t> minutes = readInteger16(c().Text2.text());
    const std::optional<float> seconds = readSingle(c().Text3.text());
    if (!distance || !minutes || !seconds) {
        c().Label5.setCaption(kNumberTooLarge);
        return;
    }
    if ((*seconds == 0 && *minutes == 0) || *distance == 0) {
        c().Label5.setCaption("Нужно задать дистанцию и время.");
        return;
    }
    // The product has to fit 16 bits: 546 minutes give 32760, but 547 give 32820, past 32767, and
    // are refused.
    const std::optional<std::int16_t> minutesInSeconds = toInteger16(*minutes * 60);
    if (!minutesInSeconds) {
        c().Label5.setCaption("Слишком большое число минут.");
        return;
    }
    const double kilometres = *distance / 1000.0;
    // For 1000 m in 2 min 30 s this is 150 / 3600 h, and 1 km divided by it gives 24 km/h.
    const double hours = (*minutesInSeconds + double(*seconds)) / 3600;
    // Guards the division below. The earlier test checks the two parts separately, so 1 minute and
    // -60 seconds would pass it and still add up to 0.
    if (hours == 0) {
        c().Label5.setCaption("Время не должно быть равно нулю.");
        return;
    }
    const std::optional<float> speed = toSingle(kilometres / hours);
    if (!speed) {
        c().Label5.setCaption(kResultTooLarge);
        return;
    }
    const QString CR(QChar(13)); // a single carriage return breaks the label's lines
    const QString distanceLine = "Дистанция: " + formatGeneral(*distance) + " м" + CR;
    const QString timeLine =
        "Время: " + formatGeneral(*minutes) + " мин " + formatGeneral(*seconds) + " сек " + CR;
    c().Label5.setCaption(distanceLine + timeLine + "Скорость: " + format00(*speed) + " км/час");
}

void Form12::Command2_Click() {
    unload(WindowClass::Form1);
}

void Form12::Text1_KeyPress(std::int16_t& KeyAscii) {
    NumericKeyFilter(KeyAscii, c().Text1.text(), Digits::Whole, [this] { c().Text2.setFocus(); });
}

void Form12::Text2_KeyPress(std::int16_t& KeyAscii) {
    NumericKeyFilter(KeyAscii, c().Text2.text(), Digits::Whole, [this] { c().Text3.setFocus(); });
}

void Form12::Text3_KeyPress(std::int16_t& KeyAscii) {
    NumericKeyFilter(KeyAscii, c().Text3.text(), Digits::Decimal, [this] { c().Command1.setFocus(); });
}

} // namespace orv
