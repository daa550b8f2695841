/*
 * Shows one physicist's portrait and biography at a time. The numbered button handlers pass a
 * fixed slot to showSlot, which sets the visibility of every pair, so the result does not depend
 * on what was shown before.
 */
#include "Form5.h"

namespace orv {

// Button numbers run one ahead of slots: Command2 shows slot 1 and Command10 slot 9.
void Form5::Command2_Click(std::int16_t) {
    showSlot(1);
}
void Form5::Command3_Click(std::int16_t) {
    showSlot(2);
}
void Form5::Command4_Click(std::int16_t) {
    showSlot(3);
}
void Form5::Command5_Click(std::int16_t) {
    showSlot(4);
}
void Form5::Command6_Click(std::int16_t) {
    showSlot(5);
}
void Form5::Command7_Click(std::int16_t) {
    showSlot(6);
}
void Form5::Command8_Click(std::int16_t) {
    showSlot(7);
}
void Form5::Command9_Click(std::int16_t) {
    showSlot(8);
}
void Form5::Command10_Click(std::int16_t) {
    showSlot(9);
}

// Slots count from 1, so slot 3 shows array element 2; a value outside 1 to 9 would hide every
// pair.
void Form5::showSlot(int slot) {
    Form5Controls& k = c();
    // All eighteen flags, every time, portraits first: no earlier choice can leave a second pair up.
    Image* const portraits[] = {&k.Image1, &k.Image2, &k.Image3, &k.Image4, &k.Image5,
                                &k.Image6, &k.Image7, &k.Image8, &k.Image9};
    Label* const biographies[] = {&k.Label1, &k.Label2, &k.Label3, &k.Label4, &k.Label5,
                                  &k.Label6, &k.Label7, &k.Label8, &k.Label9};
    for (int i = 0; i < kPhysicistCount; ++i)
        portraits[i]->setVisible(i + 1 == slot);
    for (int i = 0; i < kPhysicistCount; ++i)
        biographies[i]->setVisible(i + 1 == slot);
}

void Form5::Back_Click(std::int16_t) {
    switchHideFirst(WindowClass::Form1);
}

void Form5::Флаги_Click() {
    switchShowFirst(WindowClass::frm2);
}

} // namespace orv
