/*
 * Runs the portrait quiz from three check boxes that act as push buttons. Check1 draws a number
 * into intRnd and copies that portrait from nine hidden images into imgRnd; Check2 compares the
 * typed surname with the one belonging to intRnd and writes the verdict to lblRezult; Check3 asks
 * for the name with which the verdict ends. The state these steps share lies in the frm2 object,
 * while frm2Controls lays out the elements and binds their clicks. A draw has to come before a
 * check for the answer to be compared at all.
 */
#pragma once

#include "Form.h"
#include "Physicists.h"

#include <QString>

namespace orv {

struct frm2Controls;

// The portrait quiz: draws one of the gallery's portraits at random, judges the surname typed for it,
// and greets the pupil by the name asked for on demand.
class frm2 : public FormOf<frm2, frm2Controls> {
public:
    static constexpr WindowClass kClass = WindowClass::frm2;
    explicit frm2(Program& p) : FormOf(p, kClass) {}

    // The number is floor(r * 9 + 1) for a random r from 0 up to but not including 1: r = 0.5
    // gives 5.5 and so 5, the portrait of gallery slot 2. The old answer and verdict are cleared
    // so that they cannot be taken for the new portrait's.
    void Check1_Click();
    // The comparison is exact, capitals and spaces included. Resetting the box re-enters this
    // handler too, so one press is judged twice, with the same result.
    void Check2_Click();
    // Overwrites strName with whatever the input box returns; a cancelled box returns an empty
    // string, so cancelling also wipes a name given earlier.
    void Check3_Click();
    // Shows the gallery first and hides this window after it; Index is ignored.
    void Проект_Click(std::int16_t Index);

    // Caption of the frame's label.
    static QString motto();

    std::int16_t intRnd = 0; // portrait drawn last, 1 to 9; 0 before the first draw of the run
    // The answer as it stood at the last check; later typing leaves it alone until the next one.
    QString strOtv;
    QString strName;
    // Recomputed at every check once a portrait has been drawn. Before that it keeps this initial
    // false, which selects the negative verdict.
    bool blnRezult = false;
};

struct frm2Controls {
    frm2& f;
    Window window{{.caption = "Тамбрикс",
                   .placement = Placement::CenterScreen,
                   .clientWidth = 12705,
                   .clientHeight = 8085,
                   .backColor = Color::rgb(0, 255, 0),
                   .icon = "icons/quiz.ico",
                   .minButton = true,
                   .maxButton = true,
                   .font = {"MS Sans Serif", 8.25, 700},
                   .mousePointer = MousePointer::Icon}};
    // Declared ahead of Label3 and Image1, whose settings point to it as their container, because
    // members are built in declaration order.
    Frame Frame1{{.name = "Frame1", .caption = "Учите физику!!!", .left = 4560, .top = 0, .width = 8175,
                  .height = 5655, .foreColor = Color::system(8), .backColor = Color::system(5)}};
    Label Label3{{.name = "Label3", .container = &Frame1, .caption = frm2::motto(), .left = 1560, .top = 360,
                  .width = 4815, .height = 495, .foreColor = Color::rgb(0, 0, 255),
                  .backColor = Color::rgb(255, 128, 0)}};
    Image Image1{{.name = "Image1", .container = &Frame1, .left = 120, .top = 1080, .width = 7920,
                  .height = 4440, .picture = "pictures/atom.jpg", .stretch = true}};
    // A backdrop that reaches 120 beyond Check1 on all four sides, as Shape2 does for Check2; move
    // or resize each pair together.
    Shape Shape1{{.name = "Shape1", .left = 1200, .top = 120, .width = 2535, .height = 975,
                  .shape = ShapeKind::RoundedRectangle, .fillColor = Color::rgb(0, 0, 255)}};
    CheckBox Check1{{.name = "Check1", .caption = "Выбери портрет учёного", .left = 1320, .top = 240,
                     .width = 2295, .height = 735, .tabIndex = 1, .foreColor = Color::rgb(0, 0, 255),
                     .backColor = Color::rgb(255, 255, 128), .graphical = true,
                     .onClick = f.on(&frm2::Check1_Click)}};
    // The portrait the pupil sees, without a picture until the first draw.
    Image imgRnd{{.name = "imgRnd", .left = 720, .top = 1440, .width = 3495, .height = 4095,
                  .stretch = true}};
    // Tab index 0 puts the answer box first in the tab order. The tooltip asks for a capital
    // initial because the surname is compared letter for letter.
    TextBox txtOtv{{.name = "txtOtv", .left = 960, .top = 5760, .width = 2775, .height = 615, .tabIndex = 0,
                    .font = {"MS Sans Serif", 8.25, 400}, .alignment = Align::Center,
                    .toolTip = "Введите ответ с заглавной буквы"}};
    Label Label1{{.name = "Label1", .caption = "Введите фамилию", .left = 1200, .top = 6480, .width = 2295,
                  .height = 975, .font = {"MS Sans Serif", 9.75, 700}, .transparent = true,
                  .alignment = Align::Center}};
    Label lblRezult{{.name = "lblRezult", .left = 4440, .top = 5760, .width = 2775, .height = 615,
                     .foreColor = Color::rgb(0, 0, 192), .backColor = Color::system(14),
                     .alignment = Align::Center}};
    Label Label2{{.name = "Label2", .caption = "Результат", .left = 7440, .top = 5880, .width = 1815,
                  .height = 495, .font = {"MS Sans Serif", 9.75, 700}, .transparent = true,
                  .alignment = Align::Center}};
    Shape Shape2{{.name = "Shape2", .left = 4440, .top = 6720, .width = 2655, .height = 975,
                  .shape = ShapeKind::RoundedRectangle, .fillColor = Color::rgb(0, 0, 255)}};
    CheckBox Check2{{.name = "Check2", .caption = "Проверь себя", .left = 4560, .top = 6840, .width = 2415,
                     .height = 735, .tabIndex = 2, .font = {"Century", 9.75, 700},
                     .foreColor = Color::rgb(0, 0, 192), .backColor = Color::rgb(255, 255, 128),
                     .graphical = true, .onClick = f.on(&frm2::Check2_Click)}};
    Shape Shape3{{.name = "Shape3", .left = 7440, .top = 6720, .width = 2415, .height = 975,
                  .shape = ShapeKind::Oval, .fillColor = Color::rgb(255, 128, 0),
                  .borderColor = Color::rgb(255, 255, 255)}};
    CheckBox Check3{{.name = "Check3", .caption = "Регистрация", .left = 7920, .top = 6840, .width = 1575,
                     .height = 735, .tabIndex = 3, .foreColor = Color::rgb(255, 255, 255),
                     .backColor = Color::rgb(255, 128, 0), .toolTip = "Зарегистрируйтесь в нашем проекте.",
                     .graphical = true, .onClick = f.on(&frm2::Check3_Click)}};
    // The nine store images share the name img and differ by index. They stay hidden and only lend
    // their pictures to imgRnd, so their own positions and sizes do not affect what is shown. The
    // order is the quiz's: img1 holds gallery slot 4, img9 slot 3. img(n) lists them by hand, so
    // an image added here has to be added there too.
    Image img1{{.name = "img", .index = 1, .left = 840, .top = 1560, .width = 3015, .height = 3855,
                .visible = false, .picture = quizPhysicist(1).portrait, .stretch = true}};
    Image img2{{.name = "img", .index = 2, .left = 840, .top = 1560, .width = 3135, .height = 3855,
                .visible = false, .picture = quizPhysicist(2).portrait, .stretch = true}};
    Image img3{{.name = "img", .index = 3, .left = 960, .top = 1680, .width = 3015, .height = 3855,
                .visible = false, .picture = quizPhysicist(3).portrait, .stretch = true}};
    Image img4{{.name = "img", .index = 4, .left = 720, .top = 1680, .width = 3255, .height = 3855,
                .visible = false, .picture = quizPhysicist(4).portrait, .stretch = true}};
    Image img5{{.name = "img", .index = 5, .left = 720, .top = 1440, .width = 3375, .height = 3855,
                .visible = false, .picture = quizPhysicist(5).portrait, .stretch = true}};
    Image img6{{.name = "img", .index = 6, .left = 840, .top = 1440, .width = 3135, .height = 3975,
                .visible = false, .picture = quizPhysicist(6).portrait, .stretch = true}};
    Image img7{{.name = "img", .index = 7, .left = 840, .top = 1440, .width = 3135, .height = 3975,
                .visible = false, .picture = quizPhysicist(7).portrait, .stretch = true}};
    Image img8{{.name = "img", .index = 8, .left = 840, .top = 1440, .width = 3135, .height = 4095,
                .visible = false, .picture = quizPhysicist(8).portrait, .stretch = true}};
    Image img9{{.name = "img", .index = 9, .left = 960, .top = 1560, .width = 3135, .height = 3855,
                .visible = false, .picture = quizPhysicist(9).portrait, .stretch = true}};
    Timer Timer1{{.name = "Timer1", .interval = 80}};
    Timer Timer2{{.name = "Timer2", .enabled = false, .interval = 100}};
    MenuItem Проект{{.name = "Проект", .index = 1, .caption = "назад", .onClick = f.on(&frm2::Проект_Click)}};

    // The element of the portrait store with index n, 1 to 9.
    Image& img(int n);
};

} // namespace orv
