/*
 * Describes a crossword as a table of words plus a grid of text boxes, and connects the two by box
 * number. Command1_Click follows each word's cell numbers through letterCells, joins the texts and
 * compares them with the answer, so the table, the grid positions and the pointer array have to
 * stay in step. The number labels and clues take their captions from the same table. Because
 * letterCells points at members of its own struct, a copied struct would still point at the boxes
 * of the original.
 */
#pragma once

#include "Form.h"

#include <array>
#include <cstdint>

namespace orv {

// One word of the crossword: its letter cells by text-box number in reading order (0 ends the
// list), the answer it must spell exactly, and the captions of its number label and its clue.
struct CrosswordWord {
    // Numbers start at 1, which leaves 0 free as the end mark; shorter lists are filled with zeros
    // by aggregate initialization. A nine-letter word fills the array and needs no end mark.
    std::array<std::int8_t, 9> cells;
    // Compared as UTF-8 with exact equality, so a capital letter or an added blank makes the word
    // count as wrong.
    const char* answer;
    const char* number;
    const char* clue;
};

// The five words, scored in this order. TextBox6, 12, 16 and 19 are shared by two words each;
// TextBox23 is the one cell that takes more than one character.
inline constexpr std::array<CrosswordWord, 5> kCrosswordWords{{
    {{1, 2, 3, 4, 5, 6, 7}, "секунда", "1", "1. Единица измерения времени"},
    {{6, 8, 9, 10, 11, 12}, "джоуль", " 2", "2. Единица измерения работы, энергии"},
    {{22, 19, 23, 16, 24, 25, 26, 27, 28}, "килограмм", " 3", "       3. Единица измерения массы"},
    {{18, 19, 20, 21}, "литр", " 4", "4. Одна из единиц измерения объема"},
    {{13, 12, 14, 15, 16, 17}, "ньютон", " 5", "       5. Единица измерения силы"},
}};

struct frmcrvControls;

// The units crossword: five unit names typed letter by letter into a grid, and a check that
// writes how many of them are right.
class frmcrv : public FormOf<frmcrv, frmcrvControls> {
public:
    static constexpr WindowClass kClass = WindowClass::frmcrv;
    explicit frmcrv(Program& p) : FormOf(p, kClass) {}

    // Counts the correct words afresh on each click. A wrong letter in a shared cell costs both
    // words: TextBox16 is the fourth letter of one and the fifth of another.
    void Command1_Click();
    void Command2_Click();
};

struct frmcrvControls {
    // A letter cell on the 11 x 11 grid: a 375-twip box at a 360-twip pitch, so neighbours
    // share their one-pixel edge.
    static Settings cell(int number, int row, int column, int tabIndex, int maxLength = 1) {
        // TextBox16 at row 5, column 8 gets left 960 + 2880 = 3840 and top 960 + 1800 = 2760. Its
        // right edge is 4215 while the next column starts at 4200, which gives the 15-twip
        // overlap.
        return {.name = QStringLiteral("TextBox%1").arg(number), .left = 960 + 360 * column,
                .top = 960 + 360 * row, .width = 375, .height = 375, .tabIndex = tabIndex,
                .maxLength = maxLength};
    }
    static inline const Font kSansBold{"MS Sans Serif", 9.75, 700};
    static inline const Font kNumberFont{"Cambria", 15.75, 700};
    static constexpr Color kClueBack = Color::rgb(255, 128, 0);

    // Declared before the controls because the button callbacks are built from it.
    frmcrv& f;
    Window window{{.caption = "Кроссворд",
                   .placement = Placement::CenterScreen,
                   .clientWidth = 10590,
                   .clientHeight = 6360,
                   .backColor = Color::rgb(0, 255, 0),
                   .icon = "icons/crossword.ico"}};
    Label Label1{{.name = "Label1", .caption = QString(27, u' ') + "Кроссворд", .left = 2280, .top = 240,
                  .width = 5775, .height = 495, .font = {"Georgia", 14.25, 700},
                  .foreColor = Color::rgb(0, 0, 255), .transparent = true}};
    // Left 600 is one 360 pitch before column 0, so the number stands in front of TextBox1, where
    // the first word starts across.
    Label Label2{{.name = "Label2", .caption = kCrosswordWords[0].number, .left = 600, .top = 960, .width = 375,
                  .height = 375, .font = {"Courier", 15, 700}, .foreColor = Color::rgb(0, 255, 0)}};
    // Left 2760 is column 5 and top 600 is one pitch above row 0: the number sits over TextBox6,
    // from which the second word runs down.
    Label Label3{{.name = "Label3", .caption = kCrosswordWords[1].number, .left = 2760, .top = 600, .width = 375,
                  .height = 375, .font = kNumberFont, .foreColor = Color::rgb(0, 255, 0)}};
    // The three labels named Label4 are told apart by index. This one is at column 8, row 1,
    // directly above TextBox22.
    Label Label4_0{{.name = "Label4", .index = 0, .caption = kCrosswordWords[2].number, .left = 3840, .top = 1320,
                    .width = 375, .height = 375, .font = kNumberFont, .foreColor = Color::rgb(0, 192, 0)}};
    Label Label4_1{{.name = "Label4", .index = 1, .caption = kCrosswordWords[3].number, .left = 3240, .top = 2040,
                    .width = 285, .height = 405, .font = kNumberFont, .foreColor = Color::rgb(0, 192, 0)}};
    // Column 3, row 5: just before TextBox13, the first letter of the fifth word.
    Label Label4_2{{.name = "Label4", .index = 2, .caption = kCrosswordWords[4].number, .left = 2040, .top = 2760,
                    .width = 375, .height = 375, .font = kNumberFont, .foreColor = Color::rgb(0, 192, 0)}};
    Label Label5{{.name = "Label5", .caption = "  Вопросы.", .left = 6840, .top = 1080, .width = 1575, .height = 495,
                  .font = {"MS Sans Serif", 13.5, 700}, .foreColor = Color::rgb(0, 0, 255), .transparent = true}};
    // The clue labels follow the table order, so reordering kCrosswordWords would also need the
    // number labels moved to other cells.
    Label Label6{{.name = "Label6", .caption = kCrosswordWords[0].clue, .left = 6120, .top = 1560, .width = 3735,
                  .height = 255, .font = kSansBold, .backColor = kClueBack}};
    Label Label7{{.name = "Label7", .caption = kCrosswordWords[1].clue, .left = 5640, .top = 1920, .width = 4575,
                  .height = 255, .font = kSansBold, .backColor = kClueBack}};
    Label Label8{{.name = "Label8", .caption = kCrosswordWords[2].clue, .left = 5880, .top = 2280, .width = 4215,
                  .height = 255, .font = kSansBold, .backColor = kClueBack}};
    Label Label9{{.name = "Label9", .caption = kCrosswordWords[3].clue, .left = 5640, .top = 2640, .width = 4575,
                  .height = 255, .font = kSansBold, .backColor = kClueBack}};
    Label Label10{{.name = "Label10", .caption = kCrosswordWords[4].clue, .left = 5880, .top = 3000, .width = 4215,
                   .height = 255, .font = kSansBold, .backColor = kClueBack}};
    // Tab order: TextBox5 is passed over until after the two buttons.
    TextBox TextBox1{cell(1, 0, 0, 0)};
    TextBox TextBox2{cell(2, 0, 1, 1)};
    TextBox TextBox3{cell(3, 0, 2, 2)};
    TextBox TextBox4{cell(4, 0, 3, 3)};
    TextBox TextBox5{cell(5, 0, 4, 29)};
    // The last-but-one letter of the first word and the first of the second, so the grid turns
    // downward here.
    TextBox TextBox6{cell(6, 0, 5, 4)};
    TextBox TextBox7{cell(7, 0, 6, 5)};
    TextBox TextBox8{cell(8, 1, 5, 6)};
    TextBox TextBox9{cell(9, 2, 5, 7)};
    TextBox TextBox10{cell(10, 3, 5, 8)};
    TextBox TextBox11{cell(11, 4, 5, 9)};
    // Ends the second word and is also the second letter of the fifth, which starts one column to
    // the left in TextBox13.
    TextBox TextBox12{cell(12, 5, 5, 10)};
    TextBox TextBox13{cell(13, 5, 4, 11)};
    TextBox TextBox14{cell(14, 5, 6, 12)};
    TextBox TextBox15{cell(15, 5, 7, 13)};
    TextBox TextBox16{cell(16, 5, 8, 14)};
    TextBox TextBox17{cell(17, 5, 9, 15)};
    TextBox TextBox18{cell(18, 3, 7, 16)};
    // Second letter of both the third and the fourth word, where column 8 crosses row 3.
    TextBox TextBox19{cell(19, 3, 8, 17)};
    TextBox TextBox20{cell(20, 3, 9, 18)};
    TextBox TextBox21{cell(21, 3, 10, 19)};
    // Top of the third word, which runs down column 8 from row 2 to row 10 through cells 19, 23
    // and 16.
    TextBox TextBox22{cell(22, 2, 8, 20)};
    // Its whole text goes into the third word, so a second character typed here makes that word
    // fail.
    TextBox TextBox23{cell(23, 4, 8, 21, 0)}; // the one cell without a length limit
    TextBox TextBox24{cell(24, 6, 8, 22)};
    TextBox TextBox25{cell(25, 7, 8, 23)};
    TextBox TextBox26{cell(26, 8, 8, 24)};
    TextBox TextBox27{cell(27, 9, 8, 25)};
    TextBox TextBox28{cell(28, 10, 8, 26)};
    // Tab index 27 follows the 26 of TextBox28, so the check comes right after the last cell.
    CommandButton Command1{{.name = "Command1", .caption = "Проверка", .left = 6960, .top = 3360, .width = 1575,
                            .height = 495, .tabIndex = 27, .backColor = Color::system(13), .graphical = true,
                            .onClick = f.on(&frmcrv::Command1_Click)}};
    // Receives the score, 0 to 5, which replaces the initial blanks. It is not part of letterCells
    // and never enters a word.
    TextBox TextBox37{{.name = "TextBox37", .caption = QString(9, u' '), .left = 7320, .top = 4200, .width = 975,
                       .height = 525, .tabIndex = 30, .font = kSansBold, .foreColor = Color::system(1)}};
    CommandButton Command2{{.name = "Command2", .caption = "Выход", .left = 7080, .top = 5040, .width = 1455,
                            .height = 495, .tabIndex = 28, .backColor = Color::rgb(0, 192, 192), .graphical = true,
                            .onClick = f.on(&frmcrv::Command2_Click)}};
    Image Image1{{.name = "Image1", .left = 240, .top = 1440, .width = 2400, .height = 1125,
                  .picture = "pictures/crossword_motor.jpg"}};
    Image Image2{{.name = "Image2", .left = 4440, .top = 3360, .width = 1335, .height = 2400,
                  .picture = "pictures/crossword_jar.jpg"}};
    Image Image3{{.name = "Image3", .left = 1200, .top = 3480, .width = 2325, .height = 2400,
                  .picture = "pictures/crossword_bulb.jpg", .stretch = true}};

    // The letter cells by number: letterCells[n - 1] is TextBox<n>.
    std::array<TextBox*, 28> letterCells{
        &TextBox1,  &TextBox2,  &TextBox3,  &TextBox4,  &TextBox5,  &TextBox6,  &TextBox7,
        &TextBox8,  &TextBox9,  &TextBox10, &TextBox11, &TextBox12, &TextBox13, &TextBox14,
        &TextBox15, &TextBox16, &TextBox17, &TextBox18, &TextBox19, &TextBox20, &TextBox21,
        &TextBox22, &TextBox23, &TextBox24, &TextBox25, &TextBox26, &TextBox27, &TextBox28};
};

} // namespace orv
