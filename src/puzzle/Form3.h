#pragma once

#include "Form.h"
#include "NavigationMenu.h"

namespace orv {

struct Form3Controls;

// The puzzle's title window: the atom drawing, the button that starts the game and its own menu bar.
class Form3 : public FormOf<Form3, Form3Controls> {
public:
    static constexpr WindowClass kClass = WindowClass::Form3;
    explicit Form3(Program& p) : FormOf(p, kClass) {}

    // The title window vanishes before the board comes up.
    void Command1_Click() { switchHideFirst(WindowClass::Form10); }
};

struct Form3Controls {
    Form3& f;
    Window window{{.caption = "Физический пазл.",
                   .clientWidth = 14580,
                   .clientHeight = 7320,
                   .backColor = Color::system(1),
                   .icon = "icons/form3.ico"}};
    NavigationMenu menu{f, MenuCopy::Form3};
    CommandButton Command1{{.name = "Command1", .caption = "Начать игру", .left = 6480, .top = 1560,
                            .width = 1935, .height = 1575, .tabIndex = 0, .font = {"Segoe UI Black", 11.25, 900},
                            .backColor = Color::system(0), .picture = "pictures/atom_button.jpg",
                            .graphical = true, .onClick = f.on(&Form3::Command1_Click)}};
    // Larger than the client area: its right and bottom edges are cut off.
    Image Image1{{.name = "Image1", .left = 0, .top = 0, .width = 14655, .height = 8055,
                  .picture = "pictures/atom.jpg", .stretch = true}};
};

} // namespace orv
