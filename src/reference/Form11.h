/*
 * Pairs a class that holds the event handlers with a struct that holds the controls and their
 * layout. The struct refers back to the class to bind the key event of the text box and the click
 * of the button.
 */
#pragma once

#include "Form.h"

namespace orv {

// Declared early because FormOf takes it as a template argument, while its definition needs
// Form11's handlers and so comes after the class.
struct Form11Controls;

// Metres per second to kilometres per hour, for whole speeds.
class Form11 : public FormOf<Form11, Form11Controls> {
public:
    static constexpr WindowClass kClass = WindowClass::Form11;
    explicit Form11(Program& p) : FormOf(p, kClass) {}

    void Command1_Click();
    void Text1_KeyPress(std::int16_t& KeyAscii);
};

struct Form11Controls {
    // Must stay first: members are initialised in declaration order, and Text1 and Command1 call
    // through f to bind their handlers.
    Form11& f;
    Window window{{.caption = "Скорость",
                   .clientWidth = 4125,
                   .clientHeight = 2190,
                   .backColor = Color::rgb(0, 192, 192),
                   .icon = "icons/form11.ico"}};
    Label Label1{{.name = "Label1",
                  .caption = "Программа пересчитает скорость из \"м/сек\" в \"км/ч\". Введите скорость (целое "
                             "число) и щелкните на кнопке Пересчет.",
                  .left = 240, .top = 120, .width = 3615, .height = 615, .tabIndex = 0}};
    Label Label2{{.name = "Label2", .caption = "Скорость (м/сек)", .left = 240, .top = 960, .width = 1455,
                  .height = 255, .tabIndex = 1}};
    TextBox Text1{{.name = "Text1", .left = 1800, .top = 840, .width = 855, .height = 375, .tabIndex = 2,
                   .onKeyPress = f.onKey(&Form11::Text1_KeyPress)}};
    CommandButton Command1{{.name = "Command1", .caption = "Пересчет", .left = 2880, .top = 840, .width = 975,
                            .height = 375, .tabIndex = 3, .onClick = f.on(&Form11::Command1_Click)}};
    // Starts without a caption; Command1_Click fills it.
    Label Label3{{.name = "Label3", .left = 240, .top = 1440, .width = 3495, .height = 495, .tabIndex = 4}};
};

} // namespace orv
