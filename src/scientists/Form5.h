/*
 * Lays out a window in which nine surname buttons stand above nine hidden pairs of portrait and
 * biography, all filled from the physicist table by slot number, 1 to 9. Form5 declares the click
 * handlers; Form5Controls holds the window's elements and binds their clicks to those handlers
 * through f.on, so a click goes from a button to the handler of its own slot. Control names and
 * indexes count on scales that differ from the slots, so the number passed to physicist() is what
 * pairs a button, a portrait and a text.
 */
#pragma once

#include "Form.h"
#include "Physicists.h"

namespace orv {

// Declared ahead because the base class takes it as a template argument. The definition has to
// follow Form5, since its initializers take the addresses of Form5's handlers.
struct Form5Controls;

// The scientists gallery: a row of nine surnames; each shows its physicist's portrait, framed by the
// cartoon, and the biography beside it. Which of them is visible is the window's whole state.
class Form5 : public FormOf<Form5, Form5Controls> {
public:
    static constexpr WindowClass kClass = WindowClass::Form5;
    explicit Form5(Program& p) : FormOf(p, kClass) {}

    // The handlers are public because Form5Controls, a separate struct, takes their addresses. The
    // number in a handler's name is its slot plus one: Command2_Click belongs to slot 1,
    // Command10_Click to slot 9.
    void Command2_Click(std::int16_t Index);
    void Command3_Click(std::int16_t Index);
    void Command4_Click(std::int16_t Index);
    void Command5_Click(std::int16_t Index);
    void Command6_Click(std::int16_t Index);
    void Command7_Click(std::int16_t Index);
    void Command8_Click(std::int16_t Index);
    void Command9_Click(std::int16_t Index);
    void Command10_Click(std::int16_t Index);
    // Bound to a menu item rather than a button, yet with the same Index parameter; f.on accepts
    // handlers with and without it, as the next declaration shows.
    void Back_Click(std::int16_t Index);
    void Флаги_Click();

private:
    // Private, unlike the handlers: no control binds to it directly.
    void showSlot(int slot);
};

struct Form5Controls {
    // Has to stay ahead of the controls: members are initialized in declaration order, and the
    // buttons and menu items call f.on while they are being built.
    Form5& f;
    Window window{{.caption = "Ученые - физики.",
                   .clientWidth = 16515,
                   .clientHeight = 8370,
                   .backColor = Color::rgb(255, 128, 0),
                   .icon = "icons/form5.ico"}};
    // The button of slot k has index k - 1 and left edge 960 + 1560 * (k - 1), so slot 2 stands at
    // 2520. With a width of 1335 this leaves 225 between neighbours, and tabIndex follows the same
    // order from left to right. If slots are reordered, caption, handler and position have to be
    // kept in step.
    CommandButton Command2{{.name = "Command2", .index = 0, .caption = physicist(1).surname,
                            .left = 960, .top = 480, .width = 1335, .height = 495, .tabIndex = 0,
                            .onClick = f.on(&Form5::Command2_Click)}};
    CommandButton Command3{{.name = "Command3", .index = 1, .caption = physicist(2).surname,
                            .left = 2520, .top = 480, .width = 1335, .height = 495, .tabIndex = 1,
                            .onClick = f.on(&Form5::Command3_Click)}};
    CommandButton Command4{{.name = "Command4", .index = 2, .caption = physicist(3).surname,
                            .left = 4080, .top = 480, .width = 1335, .height = 495, .tabIndex = 2,
                            .onClick = f.on(&Form5::Command4_Click)}};
    CommandButton Command5{{.name = "Command5", .index = 3, .caption = physicist(4).surname,
                            .left = 5640, .top = 480, .width = 1335, .height = 495, .tabIndex = 3,
                            .onClick = f.on(&Form5::Command5_Click)}};
    CommandButton Command6{{.name = "Command6", .index = 4, .caption = physicist(5).surname,
                            .left = 7200, .top = 480, .width = 1335, .height = 495, .tabIndex = 4,
                            .onClick = f.on(&Form5::Command6_Click)}};
    CommandButton Command7{{.name = "Command7", .index = 5, .caption = physicist(6).surname,
                            .left = 8760, .top = 480, .width = 1335, .height = 495, .tabIndex = 5,
                            .onClick = f.on(&Form5::Command7_Click)}};
    CommandButton Command8{{.name = "Command8", .index = 6, .caption = physicist(7).surname,
                            .left = 10320, .top = 480, .width = 1335, .height = 495, .tabIndex = 6,
                            .onClick = f.on(&Form5::Command8_Click)}};
    CommandButton Command9{{.name = "Command9", .index = 7, .caption = physicist(8).surname,
                            .left = 11880, .top = 480, .width = 1335, .height = 495, .tabIndex = 7,
                            .onClick = f.on(&Form5::Command9_Click)}};
    // The last slot: 960 + 1560 * 8 = 13440, and the right edge at 14775 stays inside the client
    // width of 16515.
    CommandButton Command10{{.name = "Command10", .index = 8, .caption = physicist(9).surname,
                             .left = 13440, .top = 480, .width = 1335, .height = 495, .tabIndex = 8,
                             .onClick = f.on(&Form5::Command10_Click)}};
    // The portraits start hidden, so the window opens with no physicist chosen. Here name, index
    // and slot agree, unlike the buttons and labels. Each rectangle has its own size and stretch
    // fits the picture into it, so a replacement of other proportions is distorted unless width
    // and height change with it.
    Image Image1{{.name = "Image1", .index = 1, .left = 10800, .top = 1560, .width = 3735, .height = 4815,
                  .visible = false, .picture = physicist(1).portrait, .stretch = true}};
    Image Image2{{.name = "Image2", .index = 2, .left = 10440, .top = 1440, .width = 4455, .height = 4815,
                  .visible = false, .picture = physicist(2).portrait, .stretch = true}};
    Image Image3{{.name = "Image3", .index = 3, .left = 10800, .top = 1440, .width = 3855, .height = 4815,
                  .visible = false, .picture = physicist(3).portrait, .stretch = true}};
    Image Image4{{.name = "Image4", .index = 4, .left = 10680, .top = 1560, .width = 3975, .height = 4575,
                  .visible = false, .picture = physicist(4).portrait, .stretch = true}};
    Image Image5{{.name = "Image5", .index = 5, .left = 10680, .top = 1440, .width = 3855, .height = 4815,
                  .visible = false, .picture = physicist(5).portrait, .stretch = true}};
    Image Image6{{.name = "Image6", .index = 6, .left = 10680, .top = 1440, .width = 3975, .height = 5055,
                  .visible = false, .picture = physicist(6).portrait, .stretch = true}};
    Image Image7{{.name = "Image7", .index = 7, .left = 10680, .top = 1560, .width = 3855, .height = 4695,
                  .visible = false, .picture = physicist(7).portrait, .stretch = true}};
    Image Image8{{.name = "Image8", .index = 8, .left = 10920, .top = 1560, .width = 3375, .height = 4815,
                  .visible = false, .picture = physicist(8).portrait, .stretch = true}};
    Image Image9{{.name = "Image9", .index = 9, .left = 10680, .top = 1560, .width = 3735, .height = 4815,
                  .visible = false, .picture = physicist(9).portrait, .stretch = true}};
    // The label indexes do not follow the slots: slots 1 to 9 carry 0, 8, 2, 1, 7, 6, 5, 3, 4.
    // Index = slot - 1 holds for slots 1 and 3 alone, so a biography has to be found by name, not
    // by a computed index.
    Label Label1{{.name = "Label1", .index = 0, .caption = physicist(1).biography, .left = 1080, .top = 1440,
                  .width = 5055, .height = 3735, .visible = false, .font = {"MS Sans Serif", 12, 700},
                  .backColor = Color::rgb(255, 192, 128)}};
    Label Label2{{.name = "Label2", .index = 8, .caption = physicist(2).biography, .left = 960, .top = 1320,
                  .width = 5775, .height = 2655, .visible = false, .font = {"MS Sans Serif", 12, 700},
                  .backColor = Color::rgb(255, 255, 128)}};
    // The widest biography: its right edge, 960 + 8895 = 9855, stops just short of the cartoon at
    // 9960. A longer text has to grow downwards.
    Label Label3{{.name = "Label3", .index = 2, .caption = physicist(3).biography, .left = 960, .top = 1320,
                  .width = 8895, .height = 1695, .visible = false, .font = {"MS Sans Serif", 12, 700},
                  .backColor = Color::rgb(255, 255, 128)}};
    Label Label4{{.name = "Label4", .index = 1, .caption = physicist(4).biography, .left = 1080, .top = 1320,
                  .width = 8775, .height = 3015, .visible = false, .font = {"MS Sans Serif", 12, 700},
                  .backColor = Color::rgb(255, 255, 128)}};
    Label Label5{{.name = "Label5", .index = 7, .caption = physicist(5).biography, .left = 960, .top = 1440,
                  .width = 5295, .height = 4455, .visible = false, .font = {"MS Sans Serif", 12, 700},
                  .backColor = Color::rgb(255, 255, 128)}};
    Label Label6{{.name = "Label6", .index = 6, .caption = physicist(6).biography, .left = 960, .top = 1320,
                  .width = 8655, .height = 3015, .visible = false, .font = {"MS Sans Serif", 12, 700},
                  .backColor = Color::rgb(255, 255, 128)}};
    Label Label7{{.name = "Label7", .index = 5, .caption = physicist(7).biography, .left = 960, .top = 1320,
                  .width = 5175, .height = 3375, .visible = false, .font = {"MS Sans Serif", 12, 700},
                  .backColor = Color::rgb(255, 255, 128)}};
    Label Label8{{.name = "Label8", .index = 3, .caption = physicist(8).biography, .left = 960, .top = 1320,
                  .width = 7455, .height = 2055, .visible = false, .font = {"MS Sans Serif", 12, 700},
                  .backColor = Color::rgb(255, 192, 128)}};
    Label Label9{{.name = "Label9", .index = 4, .caption = physicist(9).biography, .left = 960, .top = 1320,
                  .width = 7695, .height = 3495, .visible = false, .font = {"MS Sans Serif", 12, 700},
                  .backColor = Color::rgb(255, 224, 192)}};
    // Not hidden at the start, unlike the portraits. It spans 9960 to 15285 across and 1080 to
    // 6855 down, which encloses all nine portrait rectangles; the widest, Image2, runs from 10440
    // to 14895. A portrait enlarged past these bounds would break out of its frame.
    Image Image10{{.name = "Image10", .left = 9960, .top = 1080, .width = 5325, .height = 5775,
                   .picture = "pictures/gallery_cartoon.jpg", .stretch = true}};
    MenuItem Back{{.name = "Back", .index = 1, .caption = "Назад", .onClick = f.on(&Form5::Back_Click)}};
    MenuItem Флаги{{.name = "Флаги", .caption = "Проверь себя!", .onClick = f.on(&Form5::Флаги_Click)}};
};

} // namespace orv
