/*
 * Lays out the pounds-to-kilograms window and connects the box to two handlers: one filters keys
 * before they reach the text, the other updates the button after the text changes. The button
 * handler then reads the box and writes to Label2.
 */
#pragma once

#include "Form.h"

namespace orv {

struct Form9Controls;

// Pounds to kilograms; the button is usable only while the box holds text.
class Form9 : public FormOf<Form9, Form9Controls> {
public:
    static constexpr WindowClass kClass = WindowClass::Form9;
    explicit Form9(Program& p) : FormOf(p, kClass) {}

    void Form_Initialize() override;
    void Command1_Click();
    void Text1_Change();
    // Passes no Enter action to the filter, so Enter is dropped and the conversion is started from
    // the button.
    void Text1_KeyPress(std::int16_t& KeyAscii);
};

struct Form9Controls {
    Form9& f;
    Window window{{.caption = "Фунты-Килограммы",
                   .clientWidth = 4290,
                   .clientHeight = 2790,
                   .backColor = Color::system(13),
                   .icon = "icons/form9.ico"}};
    // The comma this caption asks for is turned into a point by the key filter, which is what the
    // number reader expects.
    Label Label1{{.name = "Label1",
                  .caption = "Введите вес в фунтах и щелкните на кнопке Пересчет. Для отделения дробной части от "
                             "целой используйте запятую.",
                  .left = 240, .top = 120, .width = 3855, .height = 735, .tabIndex = 0}};
    CommandButton Command1{{.name = "Command1", .caption = "Пересчет", .left = 2880, .top = 960, .width = 1215,
                            .height = 375, .tabIndex = 1, .onClick = f.on(&Form9::Command1_Click)}};
    TextBox Text1{{.name = "Text1", .left = 240, .top = 960, .width = 2295, .height = 285, .tabIndex = 2,
                   .onKeyPress = f.onKey(&Form9::Text1_KeyPress), .onChange = f.on(&Form9::Text1_Change)}};
    Label Label2{{.name = "Label2", .left = 240, .top = 1560, .width = 2415, .height = 855, .tabIndex = 3}};
};

} // namespace orv
