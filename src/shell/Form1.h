/*
 * Sets up a window made of a background, a collage and the navigation menu; it has no handlers of
 * its own, since NavigationMenu answers the menu's clicks through its reference to the owner.
 */
#pragma once

#include "Form.h"
#include "NavigationMenu.h"

namespace orv {

struct Form1Controls;

// The main menu window: the program starts here, and its menu bar leads everywhere.
class Form1 : public FormOf<Form1, Form1Controls> {
public:
    static constexpr WindowClass kClass = WindowClass::Form1;
    explicit Form1(Program& p) : FormOf(p, kClass) {}
};

struct Form1Controls {
    Form1& f;
    Window window{{.caption = "Главное меню",
                   .clientWidth = 11730,
                   .clientHeight = 6075,
                   .backColor = Color::bgr(0x00FFFF00),
                   .picture = "pictures/form1_background.jpg",
                   .icon = "icons/form1.ico"}};
    // Declared after f, which it keeps by reference. This copy has creators but neither nas nor
    // avt.
    NavigationMenu menu{f, MenuCopy::Form1};
    Image Image1{{.name = "Image1", .left = 3480, .top = 480, .width = 8055, .height = 5295,
                  .picture = "pictures/form1_collage.jpg", .stretch = true}};
};

} // namespace orv
