#pragma once

#include "Board.h"
#include "Form.h"

namespace orv {

struct Form10Controls;

// The puzzle board window: draws the board cut from its picture and hands presses to the board.
class Form10 : public FormOf<Form10, Form10Controls>, private BoardHost {
public:
    static constexpr WindowClass kClass = WindowClass::Form10;
    explicit Form10(Program& p) : FormOf(p, kClass) {}

    bool drawsOnItself() const override { return true; }
    void Form_Initialize() override;
    void Form_Paint() override;
    void Form_MouseDown(std::int16_t Button, std::int16_t Shift, float X, float Y) override;
    void Back_Click(std::int16_t Index);
    void картинка_Click();
    void showPole() override;

    // Lives with the instance: it survives hiding and unloading.
    Board board{*this, [this] { return rnd(); }};

private:
    bool winQuestion() override;
};

struct Form10Controls {
    Form10& f;
    Window window{{.caption = "Орвента",
                   .placement = Placement::Fixed,
                   .left = 5295,
                   .top = 3420,
                   .clientWidth = 10260,
                   .clientHeight = 6360,
                   .backColor = Color::system(5),
                   .icon = "icons/board.ico",
                   .border = BorderStyle::FixedDialog,
                   .showInTaskbar = false,
                   .drawMode = DrawMode::Whiteness}};
    // The source of the tile copies; hidden and fitted to its picture when the window is created.
    PictureBox Picture1{{.name = "Picture1", .left = 0, .top = 120, .width = 2415, .height = 1935,
                         .border = Border::Single, .picture = "pictures/board.jpg"}};
    MenuItem Back{{.name = "Back", .index = 1, .caption = "Назад", .onClick = f.on(&Form10::Back_Click)}};
    MenuItem картинка{{.name = "картинка", .caption = "Образец картинки", .onClick = f.on(&Form10::картинка_Click)}};
};

} // namespace orv
