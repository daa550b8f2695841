#pragma once

#include "Form.h"

namespace orv {

struct frm3Controls;

// The sample picture: the board's photograph whole, so the player sees what the tiles should make.
class frm3 : public FormOf<frm3, frm3Controls> {
public:
    static constexpr WindowClass kClass = WindowClass::frm3;
    explicit frm3(Program& p) : FormOf(p, kClass) {}
};

struct frm3Controls {
    frm3& f;
    Window window{{.caption = "Картинка пазла.",
                   .clientWidth = 8310,
                   .clientHeight = 5430,
                   .backColor = Color::system(5),
                   .picture = "pictures/frm3_background.jpg",
                   .icon = "icons/sample.ico"}};
    // The picture at its own size plus the sunken border's two pixels on each side.
    Image Image1{{.name = "Image1", .left = 840, .top = 480, .width = 6780, .height = 4530,
                  .border = Border::Sunken, .picture = "pictures/sample.jpg"}};
};

} // namespace orv
