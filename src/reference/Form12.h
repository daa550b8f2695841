/*
 * Lays out the average speed window and ties its events to the handlers of the class. The controls
 * struct is built around a reference to the form, through which the text boxes and buttons bind
 * their handlers. Some controls sit directly in the window, while the time inputs name a frame as
 * their container.
 */
#pragma once

#include "Form.h"

namespace orv {

// An incomplete type is enough for the base class argument; the definition below needs the
// complete Form12 to take the addresses of its handlers.
struct Form12Controls;

// The average speed over a distance covered in minutes and seconds.
class Form12 : public FormOf<Form12, Form12Controls> {
public:
    static constexpr WindowClass kClass = WindowClass::Form12;
    explicit Form12(Program& p) : FormOf(p, kClass) {}

    void Command1_Click();
    void Command2_Click();
    void Text1_KeyPress(std::int16_t& KeyAscii);
    void Text2_KeyPress(std::int16_t& KeyAscii);
    void Text3_KeyPress(std::int16_t& KeyAscii);
};

struct Form12Controls {
    // Keep this ahead of the controls: their initialisers call f.onKey and f.on, and members are
    // initialised in declaration order.
    Form12& f;
    Window window{{.caption = "Расстояние",
                   .clientWidth = 4245,
                   .clientHeight = 3555,
                   .backColor = Color::system(13),
                   .icon = "icons/form12.ico"}};
    Label Label1{{.name = "Label1",
                  .caption = "Программа вычисляет скорость, с которой тело прошло данное расстояние за "
                             "определенный промежуток времени",
                  .left = 240, .top = 120, .width = 3495, .height = 615, .tabIndex = 0}};
    Label Label2{{.name = "Label2", .caption = "Дистанция (м)", .left = 240, .top = 960, .width = 1335,
                  .height = 255, .tabIndex = 1}};
    TextBox Text1{{.name = "Text1", .left = 1680, .top = 840, .width = 735, .height = 375, .tabIndex = 2,
                   .onKeyPress = f.onKey(&Form12::Text1_KeyPress)}};
    // Label3, Label4, Text2 and Text3 store the address of this member, so a copy of the struct
    // would still point at the original's frame. Their positions count from the frame: a left of
    // 120 measured from the window would fall outside it, as the frame itself starts at 240.
    Frame Frame1{{.name = "Frame1", .caption = "Время", .left = 240, .top = 1320, .width = 2295, .height = 1335,
                  .tabIndex = 3}};
    Label Label3{{.name = "Label3", .container = &Frame1, .caption = "Минут", .left = 120, .top = 360,
                  .width = 735, .height = 255, .tabIndex = 4}};
    Label Label4{{.name = "Label4", .container = &Frame1, .caption = "Секунд", .left = 120, .top = 840,
                  .width = 735, .height = 255, .tabIndex = 5}};
    TextBox Text2{{.name = "Text2", .container = &Frame1, .left = 960, .top = 360, .width = 735, .height = 315,
                   .tabIndex = 6, .onKeyPress = f.onKey(&Form12::Text2_KeyPress)}};
    TextBox Text3{{.name = "Text3", .container = &Frame1, .left = 960, .top = 840, .width = 735, .height = 315,
                   .tabIndex = 7, .onKeyPress = f.onKey(&Form12::Text3_KeyPress)}};
    // Empty at first; Command1_Click writes either a refusal or the three-line result here.
    Label Label5{{.name = "Label5", .left = 240, .top = 2760, .width = 3735, .height = 615, .tabIndex = 8}};
    // The tab indices of Text1, Text2, Text3 and this button rise as 2, 6, 7 and 9, matching the
    // order in which the key handlers pass the focus on. Keep the two in step when adding a
    // control.
    CommandButton Command1{{.name = "Command1", .caption = "Вычислить", .left = 2760, .top = 1440, .width = 1215,
                            .height = 375, .tabIndex = 9, .onClick = f.on(&Form12::Command1_Click)}};
    CommandButton Command2{{.name = "Command2", .caption = "Завершить", .left = 2760, .top = 1920, .width = 1215,
                            .height = 375, .tabIndex = 10, .onClick = f.on(&Form12::Command2_Click)}};
};

} // namespace orv
