/*
 * Describes a window as data: a frame, a navigation menu, one label and three pictures, each set
 * up by its member initialiser. Form4 adds no handlers of its own, so its actions are those of the
 * menu. Form4Controls is declared ahead of its definition because Form4's base class takes it as
 * an argument, while the controls hold a reference back to the form.
 */
#pragma once

#include "Form.h"
#include "NavigationMenu.h"

namespace orv {

struct Form4Controls;

// The authors window: the two pupil authors greet the reader beside their photographs.
class Form4 : public FormOf<Form4, Form4Controls> {
public:
    static constexpr WindowClass kClass = WindowClass::Form4;
    explicit Form4(Program& p) : FormOf(p, kClass) {}
};

struct Form4Controls {
    Form4& f;
    Window window{{.caption = "Авторы проекта.",
                   .clientWidth = 13170,
                   .clientHeight = 5445,
                   .backColor = Color::bgr(0x00FFFF00),
                   .icon = "icons/form4.ico"}};
    // Stays below f, which it is built from. This copy has avt, but neither nas nor creators.
    NavigationMenu menu{f, MenuCopy::Form4};
    // A no-break space (\u00A0) keeps "№ 12" on one line.
    Label Label1{{.name = "Label1",
                  .caption = "Привет! Мы, Иван Петров и Анна Смирнова, учимся в гимназии №\u00A012. "
                             "Слева Иван, справа Анна. Это наша первая программа в среде разработки. "
                             "Надеемся, что она вам понравится!",
                  .left = 4920, .top = 840, .width = 4335, .height = 2775,
                  .font = {"Comic Sans MS", 11.25, 700},
                  .foreColor = Color::system(15),
                  .transparent = true,
                  .border = Border::Single}};
    Image Image1{{.name = "Image1", .index = 1, .left = 480, .top = 600, .width = 3855, .height = 3975,
                  .picture = "pictures/author_left.jpg", .stretch = true}};
    Image Image2{{.name = "Image2", .index = 0, .left = 9840, .top = 480, .width = 3015, .height = 4095,
                  .picture = "pictures/author_right.jpg", .stretch = true}};
    // Label1 spans 4920 to 9255 across and 840 to 3615 down, inside this picture's 4680 to 9420
    // and 480 to 3900. The label is transparent, so move or resize the two together.
    Image Image3{{.name = "Image3", .left = 4680, .top = 480, .width = 4740, .height = 3420,
                  .picture = "pictures/authors_snow.jpg", .stretch = true}};
};

} // namespace orv
