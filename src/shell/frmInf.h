/*
 * Types a text into a label one character per timer tick. A press of the button hands the text of
 * t1 to go1, which empties the label, keeps the text in strText and starts the timer. Each tick
 * then lengthens the label's caption by one character, until a tick finds it as long as strText
 * and stops the timer. The caption is the only record of how far the typing has got.
 */
#pragma once

#include "Form.h"

#include <QVariant>

namespace orv {

struct frmInfControls;

// The credits box: types the credits sentence into a label like a typewriter.
class frmInf : public FormOf<frmInf, frmInfControls> {
public:
    static constexpr WindowClass kClass = WindowClass::frmInf;
    explicit frmInf(Program& p) : FormOf(p, kClass) {}

    // A call while typing is under way starts again from the first character, since the caption is
    // emptied and strText replaced before the next tick reads them.
    void go1(const QVariant& lab);
    void Комманда1_Click();
    // For "abc" the ticks show "a", "ab" and "abc", and a fourth one stops the timer. An empty
    // text stops it on the first tick.
    void timer1_Timer();

    // The whole text being typed.
    QString strText;
};

struct frmInfControls {
    frmInf& f;
    Window window{{.caption = "Гимназия № 12 города Новосибирска",
                   .placement = Placement::Fixed,
                   .left = 7320,
                   .top = 1560,
                   .clientWidth = 5940,
                   .clientHeight = 2940,
                   .backColor = Color::bgr(0x000080FF),
                   .picture = "icons/backpack.ico",
                   .icon = "icons/info_i.ico",
                   .font = {"Segoe Print", 9, 400}}};
    CommandButton Комманда1{{.name = "Комманда1", .left = 3840, .top = 240, .width = 615, .height = 615,
                             .tabIndex = 1, .backColor = Color::bgr(0x000080FF), .picture = "icons/roadsign.ico",
                             .toolTip = "Нажмите для просмотра", .graphical = true,
                             .onClick = f.on(&frmInf::Комманда1_Click)}};
    // No-break spaces (\u00A0) keep "№ 12" and each "(9 «А» класс)" on one line where the text is typed.
    TextBox t1{{.name = "t1",
                .caption = "Программу написали ученики гимназии №\u00A012 Иван Петров "
                           "(9\u00A0«А»\u00A0класс) и Анна Смирнова (9\u00A0«Б»\u00A0класс) под руководством "
                           "Елены Викторовны Кузнецовой — учителя физики и информатики.",
                .left = 960, .top = 240, .width = 2535, .height = 285, .tabIndex = 0,
                .font = {"MS Sans Serif", 8.25, 400}}};
    Timer timer1{{.name = "timer1", .enabled = false, .interval = 50, .onTimer = f.on(&frmInf::timer1_Timer)}};
    Label Label1{{.name = "Label1", .caption = "Жми сюда", .left = 3600, .top = 0, .width = 1095, .height = 255,
                  .transparent = true, .alignment = Align::Center}};
    Shape Shape1{{.name = "Shape1", .left = 3600, .top = 120, .width = 1095, .height = 855,
                  .shape = ShapeKind::Circle, .fillColor = Color::bgr(0x000080FF),
                  .borderColor = Color::bgr(0x000080FF)}};
    // The length of this caption is the typing position, so other code that writes here while the
    // timer runs changes where typing goes on.
    Label statusbar{{.name = "statusbar", .left = 120, .top = 1080, .width = 4725, .height = 1695,
                     .font = {"MS Sans Serif", 8.25, 400}, .foreColor = Color::bgr(0x00FF0000),
                     .backColor = Color::bgr(0x0080FFFF), .alignment = Align::Center}};
};

} // namespace orv
