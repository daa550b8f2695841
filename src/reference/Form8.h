/*
 * Lays out the two-resistor calculator, in which one button handler does the arithmetic and the
 * two option handlers just clear the previous answer. The selected option decides how
 * Command1_Click combines the boxes: 6 and 3 Ohm give 9 in series and 18 / 9 = 2 in parallel.
 * Results from 1000 Ohm up are shown in kilohms, so 600 and 900 in series appear as 1.50.
 */
#pragma once

#include "Form.h"

namespace orv {

struct Form8Controls;

// The total resistance of two resistors in series or in parallel. Its boxes take any text.
class Form8 : public FormOf<Form8, Form8Controls> {
public:
    static constexpr WindowClass kClass = WindowClass::Form8;
    explicit Form8(Program& p) : FormOf(p, kClass) {}

    void Command1_Click();
    // Clearing Label4 keeps a result for one connection type from standing beside the other.
    void Option1_Click();
    void Option2_Click();
};

struct Form8Controls {
    Form8& f;
    Window window{{.caption = "Сопротивление электрической цепи",
                   .clientWidth = 3435,
                   .clientHeight = 4890,
                   .backColor = Color::system(13),
                   .icon = "icons/form8.ico"}};
    Label Label1{{.name = "Label1",
                  .caption = "Программа вычисляет сопротивление электрической цепи, состоящей из двух резисторов.",
                  .left = 240, .top = 120, .width = 2895, .height = 615, .tabIndex = 0}};
    Label Label2{{.name = "Label2", .caption = "Сопротивление R1 (Ом):", .left = 240, .top = 960, .width = 1935,
                  .height = 255, .tabIndex = 1}};
    Label Label3{{.name = "Label3", .caption = "Сопротивление R2 (Ом):", .left = 240, .top = 1440, .width = 1935,
                  .height = 255, .tabIndex = 2}};
    // No key handler is attached, so the reading rules deal with whatever is typed: "1 000" gives
    // 1000, and "12,5" gives 12 because the comma ends the number.
    TextBox Text1{{.name = "Text1", .left = 2280, .top = 960, .width = 855, .height = 285, .tabIndex = 3}};
    TextBox Text2{{.name = "Text2", .left = 2280, .top = 1440, .width = 855, .height = 285, .tabIndex = 4}};
    Frame Frame1{{.name = "Frame1", .caption = "Тип соединения:", .left = 240, .top = 1920, .width = 2895,
                  .height = 1215, .tabIndex = 5}};
    // Selected at the start. Command1_Click tests this option alone and treats any other state as
    // parallel.
    OptionButton Option1{{.name = "Option1", .container = &Frame1, .caption = "Последовательное", .left = 240,
                          .top = 360, .width = 1935, .height = 255, .tabIndex = 6, .value = 1,
                          .onClick = f.on(&Form8::Option1_Click)}};
    OptionButton Option2{{.name = "Option2", .container = &Frame1, .caption = "Параллельное", .left = 240,
                          .top = 720, .width = 1695, .height = 255, .tabIndex = 7,
                          .onClick = f.on(&Form8::Option2_Click)}};
    CommandButton Command1{{.name = "Command1", .caption = "Вычислить", .left = 240, .top = 3240, .width = 1215,
                            .height = 375, .tabIndex = 8, .onClick = f.on(&Form8::Command1_Click)}};
    Label Label4{{.name = "Label4", .left = 360, .top = 3840, .width = 2655, .height = 735, .tabIndex = 9}};
};

} // namespace orv
