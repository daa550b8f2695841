#include "frm2.h"

#include <cassert>
#include <cmath>

namespace orv {

QString frm2::motto() {
    return QString(5, u' ') + u'"' + QStringLiteral("Существует лишь то, что можно измерить.") + u'"' +
           QString(46, u' ') + QStringLiteral("Макс Планк.");
}

namespace {
// What the greeting says after "Здравствуйте " and the name; no-break spaces (\u00A0) keep "№ 12"
// and each "(9 «А» класс)" on one line, and the dash from starting a line.
QString greeting() {
    return QStringLiteral(" ! Мы рады приветствовать в нашем проекте''. Приложение представляет собой "
                          "познавательную игру ''Тамбрикс''.") +
           u' ' +
           QStringLiteral("Проект сделали ученики гимназии №\u00A012 Иван Петров (9\u00A0«А»\u00A0класс) "
                          "и Анна Смирнова (9\u00A0«Б»\u00A0класс). Руководитель проекта\u00A0— Елена "
                          "Викторовна Кузнецова, учитель физики и информатики.");
}
} // namespace

Image& frm2Controls::img(int n) {
    Image* const store[] = {&img1, &img2, &img3, &img4, &img5, &img6, &img7, &img8, &img9};
    assert(n >= 1 && n <= kPhysicistCount);
    return *store[n - 1];
}

void frm2::Check1_Click() {
    // Resetting the box runs this handler again, nested: one press draws twice, and the second draw shows.
    if (c().Check1.value() == 1)
        c().Check1.setValue(0);
    c().txtOtv.setText(QString());
    c().lblRezult.setCaption(QString());
    randomize();
    // In double precision r * 9 + 1 stays below 10 for every r below 1.
    intRnd = std::int16_t(std::floor(double(rnd()) * 9 + 1));
    c().imgRnd.setPicture(c().img(intRnd).picture());
}

void frm2::Check2_Click() {
    if (c().Check2.value() == 1)
        c().Check2.setValue(0);
    strOtv = c().txtOtv.text();
    if (intRnd >= 1 && intRnd <= kPhysicistCount)
        blnRezult = strOtv == quizPhysicist(intRnd).surname;
    c().lblRezult.setCaption((blnRezult ? QStringLiteral("Верно! Вы умница  и хорошо знаете ученых-физиков ")
                                        : QStringLiteral("Не верно! Учите физику!!! ")) +
                             strName + QStringLiteral(" !"));
}

void frm2::Check3_Click() {
    // The reset below comes back here nested, with the box already up: that run does nothing.
    if (c().Check3.value() != 1)
        return;
    c().Check3.setValue(0);
    strName = inputBox(QStringLiteral("Введите своё имя"), QStringLiteral("Имя"));
    msgBox(QStringLiteral("Здравствуйте ") + strName + greeting());
}

void frm2::Проект_Click(std::int16_t) {
    switchShowFirst(WindowClass::Form5);
}

} // namespace orv
