/*
 * Lays out the Ohm's law window and wires its controls to the form's handlers. The controls struct
 * keeps a reference to the form and builds the callbacks from it, while the form reaches the
 * controls through c(). The initial state has to match what the option handlers would set, since
 * captions, selection and formula depend on one another.
 */
#pragma once

#include "Form.h"

namespace orv {

// Declared ahead because the base takes it as a template argument, while its definition needs the
// complete Form7 for the handler pointers.
struct Form7Controls;

// Ohm's law: the pupil picks the quantity to compute and types the other two.
class Form7 : public FormOf<Form7, Form7Controls> {
public:
    static constexpr WindowClass kClass = WindowClass::Form7;
    explicit Form7(Program& p) : FormOf(p, kClass) {}

    void Calculate();
    void Command1_Click();
    void Option1_Click();
    void Option2_Click();
    void Option3_Click();
    void Text1_KeyPress(std::int16_t& KeyAscii);
    void Text2_KeyPress(std::int16_t& KeyAscii);
};

struct Form7Controls {
    // Stays first: members are initialized in declaration order, and the callbacks below use f.
    Form7& f;
    Window window{{.caption = "Закон Ома",
                   .placement = Placement::Fixed,
                   .left = 2745,
                   .top = 2130,
                   .clientWidth = 3015,
                   .clientHeight = 3330,
                   .backColor = Color::system(13),
                   .icon = "icons/form7.ico"}};
    // Selected at the start, so the initial captions of Label1 and Label2 are the ones
    // Option1_Click sets.
    OptionButton Option1{{.name = "Option1", .caption = "Ток", .left = 240, .top = 240, .width = 1575, .height = 255,
                          .tabIndex = 0, .value = 1, .onClick = f.on(&Form7::Option1_Click)}};
    OptionButton Option2{{.name = "Option2", .caption = "Напряжение", .left = 240, .top = 600, .width = 1575,
                          .height = 255, .tabIndex = 1, .onClick = f.on(&Form7::Option2_Click)}};
    OptionButton Option3{{.name = "Option3", .caption = "Сопротивление", .left = 240, .top = 960, .width = 1575,
                          .height = 255, .tabIndex = 2, .onClick = f.on(&Form7::Option3_Click)}};
    Label Label1{{.name = "Label1", .caption = "Напряжение (Вольт):", .left = 240, .top = 1440, .width = 1695,
                  .height = 255, .tabIndex = 3}};
    Label Label2{{.name = "Label2", .caption = "Сопротивление (Ом):", .left = 240, .top = 1800, .width = 1695,
                  .height = 255, .tabIndex = 4}};
    TextBox Text1{{.name = "Text1", .left = 2040, .top = 1440, .width = 735, .height = 285, .tabIndex = 5,
                   .onKeyPress = f.onKey(&Form7::Text1_KeyPress)}};
    TextBox Text2{{.name = "Text2", .left = 2040, .top = 1800, .width = 735, .height = 285, .tabIndex = 6,
                   .onKeyPress = f.onKey(&Form7::Text2_KeyPress)}};
    CommandButton Command1{{.name = "Command1", .caption = "Вычислить", .left = 240, .top = 2160, .width = 1215,
                            .height = 375, .tabIndex = 7, .onClick = f.on(&Form7::Command1_Click)}};
    // Starts without a caption and takes both results and error messages.
    Label Label3{{.name = "Label3", .left = 240, .top = 2640, .width = 2535, .height = 495, .tabIndex = 8}};
};

} // namespace orv
