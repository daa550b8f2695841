// The main menu, authors and credits windows, the three menu bars, and every navigation step.
#include "Scripted.h"

#include "Form1.h"
#include "Form4.h"
#include "frmInf.h"

using namespace orv;

namespace {

// Only the operations on windows, without the loadings they cause (nor the unloadings of the end).
QStringList steps(const QStringList& log) {
    // Once the program quits, its windows are unloaded too. Those lines are dropped, while an
    // "unload Form1" in a log without "quit" is a step of its own and kept.
    const bool ended = log.contains("quit");
    QStringList out;
    for (const QString& line : log)
        if (line.startsWith("show ") || line.startsWith("hide ") || line == "quit" ||
            (line.startsWith("unload ") && !ended))
            out << line;
    return out;
}

struct MenuRow {
    const char* name;
    // -1 for an item that isn't in a control array.
    int index;
    // Empty for an item in the menu bar itself.
    const char* parent;
    const char* caption;
};

void expectMenu(Form& f, const std::vector<MenuRow>& rows) {
    std::vector<Control*> items;
    for (Control* c : f.controls())
        if (c->kind() == ControlKind::MenuItem)
            items.push_back(c);
    // Stops before the loop, which uses the same position in both lists. It leaves only this
    // helper, so the caller goes on to the next window.
    ASSERT_EQ(items.size(), rows.size()) << windowClassName(f.windowClass());
    for (size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(rows[i].name);
        EXPECT_EQ(items[i]->name(), rows[i].name);
        EXPECT_EQ(items[i]->index(), rows[i].index);
        // An item without a container gives an empty name, which matches the empty parent in the
        // row.
        EXPECT_EQ(items[i]->container() ? items[i]->container()->name() : QString(), rows[i].parent);
        EXPECT_EQ(static_cast<MenuItem*>(items[i])->caption(), rows[i].caption);
    }
}

// Builds the ten rows common to the three copies, then adds what differs: 12 rows for Form1 and
// Form4, 13 for Form3. Items are compared by position, so the order of the additions matters.
std::vector<MenuRow> menuOf(MenuCopy copy) {
    const bool f1 = copy == MenuCopy::Form1;
    std::vector<MenuRow> rows = {
        {"info", 2, "", "Справочник"},
        {"formul", -1, "info", "Формулы"},
        {"funt", -1, "formul", "Фунты-килограммы"},
        {"speed", -1, "formul", "Перевод скорости"},
        {"dist", -1, "formul", "Расчет расстояния"},
        {"om", -1, "formul", "Закон Ома"},
        {"prov", -1, "formul", f1 ? "Соединение проводников" : "Сопротивление проводников"},
        {"crv", -1, "formul", "Кроссворд"},
        {"science", -1, "info", "Ученые"},
        {"game", 3, "", f1 ? "Собери картинку" : "Физический пазл"},
    };
    if (copy == MenuCopy::Form3)
        rows.push_back({"nas", -1, "game", "Назад"});
    // The authors' window has an item for the credits where the others have the one that leads to
    // it.
    if (copy == MenuCopy::Form4)
        rows.push_back({"avt", -1, "", "Авторы проекта"});
    else
        rows.push_back({"creators", 4, "", "Об авторах"});
    rows.push_back({"exit", 5, "", "Выход"});
    return rows;
}

} // namespace

TEST(NavigationMenu, EachWindowCarriesItsOwnCopy) {
    test::ScriptedProgram p;
    expectMenu(p.program->instance(WindowClass::Form1), menuOf(MenuCopy::Form1));
    // Form1 is up from the start; the other two are shown before their menus are read.
    p.program->show(WindowClass::Form3);
    expectMenu(p.program->instance(WindowClass::Form3), menuOf(MenuCopy::Form3));
    p.program->show(WindowClass::Form4);
    expectMenu(p.program->instance(WindowClass::Form4), menuOf(MenuCopy::Form4));
}

struct Step {
    WindowClass from;
    const char* control;
    // What steps() must return after the click, in this order.
    QStringList expected;
};
// Googletest finds this by argument type, so it must stay in the namespace of Step. A failure then
// names the step, such as "Form1.funt", instead of dumping bytes.
void PrintTo(const Step& s, std::ostream* os) { *os << windowClassName(s.from) << '.' << QString(s.control).toStdString(); }

// Every navigation step of the program, with the order of its two operations.
class NavigationStep : public ::testing::TestWithParam<Step> {};

TEST_P(NavigationStep, TakesItsOperationsInOrder) {
    const Step& s = GetParam();
    test::ScriptedProgram p;
    Program& program = *p.program;
    program.show(s.from);
    // Start from the chosen window alone on the screen, the others hidden but loaded.
    for (int i = 0; i < kWindowCount; ++i)
        if (WindowClass(i) != s.from)
            program.hide(WindowClass(i));
    Control& c = test::control(program.instance(s.from), s.control);
    // Drops the start and the preparations, so only the click's own operations are compared.
    p.clearLog();
    program.userClick(c);
    EXPECT_EQ(steps(p.platform.log), s.expected);
}

namespace {
// For a step that opens a window and leaves the current one on screen.
QStringList sideStep(const char* target) { return {QString("show ") + target}; }
// For a step that changes windows. The order is part of the check: some steps hide first, others
// show first.
QStringList pair(const char* first, const char* then) { return {first, then}; }

// Gives 38 steps: seven for each of the three menus, then 17 single ones.
std::vector<Step> allSteps() {
    std::vector<Step> v;
    const std::pair<const char*, const char*> reference[] = {{"funt", "Form9"}, {"speed", "Form11"},
                                                             {"dist", "Form12"}, {"om", "Form7"},
                                                             {"prov", "Form8"}, {"crv", "frmcrv"}};
    for (WindowClass from : {WindowClass::Form1, WindowClass::Form3, WindowClass::Form4}) {
        for (auto [item, target] : reference)
            v.push_back({from, item, sideStep(target)});
        // Only "quit" is expected, because steps() leaves out the unloadings that follow it.
        v.push_back({from, "exit", {"quit"}});
    }
    v.push_back({WindowClass::Form3, "nas", sideStep("Form1")});
    v.push_back({WindowClass::Form4, "avt", sideStep("frmInf")});
    v.push_back({WindowClass::Form10, "картинка", sideStep("frm3")});
    // Here the main menu hides before the gallery shows, while the same item in Form3 and Form4
    // shows it first.
    v.push_back({WindowClass::Form1, "science", pair("hide Form1", "show Form5")});
    v.push_back({WindowClass::Form1, "game", pair("show Form3", "hide Form1")});
    v.push_back({WindowClass::Form1, "creators", pair("show Form4", "hide Form1")});
    v.push_back({WindowClass::Form3, "science", pair("show Form5", "hide Form3")});
    v.push_back({WindowClass::Form3, "creators", pair("show Form4", "hide Form3")});
    v.push_back({WindowClass::Form3, "Command1", pair("hide Form3", "show Form10")});
    v.push_back({WindowClass::Form4, "science", pair("show Form5", "hide Form4")});
    v.push_back({WindowClass::Form4, "game", pair("show Form3", "hide Form4")});
    v.push_back({WindowClass::Form5, "Back", pair("hide Form5", "show Form1")});
    v.push_back({WindowClass::Form5, "Флаги", pair("show frm2", "hide Form5")});
    v.push_back({WindowClass::frm2, "Проект", pair("show Form5", "hide frm2")});
    v.push_back({WindowClass::Form10, "Back", pair("hide Form10", "show Form3")});
    v.push_back({WindowClass::frmcrv, "Command2", pair("show Form1", "hide frmcrv")});
    // Unloads the main menu and leaves its own window open, so no "quit" follows.
    v.push_back({WindowClass::Form12, "Command2", {"unload Form1"}});
    return v;
}

std::string stepName(const ::testing::TestParamInfo<Step>& info) {
    std::string n = std::string(windowClassName(info.param.from)) + "_" + QString(info.param.control).toStdString();
    // Names must be unique, and Cyrillic ones of equal length would all turn into the same row of
    // underscores; the index tells them apart.
    n += "_" + std::to_string(info.index);
    std::string out;
    // Googletest takes only ASCII letters, digits and underscores. The loop goes byte by byte, so
    // a Cyrillic letter becomes two underscores. The cast is needed because isalnum is undefined
    // for negative values.
    for (char ch : n)
        out += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
    return out;
}
} // namespace

INSTANTIATE_TEST_SUITE_P(All, NavigationStep, ::testing::ValuesIn(allSteps()), stepName);

TEST(Navigation, GalleryBackShowsTheMainMenuAfterItWasUnloaded) {
    test::ScriptedProgram p;
    Program& program = *p.program;
    program.show(WindowClass::Form12);
    program.userClick(test::control(program.instance(WindowClass::Form12), "Command2")); // "Завершить"
    EXPECT_FALSE(program.instance(WindowClass::Form1).loaded());
    // A second press with Form1 already unloaded must do no harm and must not bring it back.
    program.userClick(test::control(program.instance(WindowClass::Form12), "Command2"));
    program.show(WindowClass::Form5);
    p.clearLog();
    program.userClick(test::control(program.instance(WindowClass::Form5), "Back"));
    // Compares the full log, not steps(), to see that the main menu is loaded again between the
    // two operations.
    EXPECT_EQ(p.platform.log, QStringList({"hide Form5", "load Form1", "show Form1"}));
}

TEST(Navigation, ClosingTheMainMenuLeavesAnOpenCalculatorRunning) {
    test::ScriptedProgram p;
    Program& program = *p.program;
    program.userClick(test::control(program.instance(WindowClass::Form1), "om"));
    program.userClose(program.instance(WindowClass::Form1));
    // The program ends with its last open window, whichever that is; the main menu has no special
    // part.
    EXPECT_FALSE(program.ended());
    program.userClose(program.instance(WindowClass::Form7));
    EXPECT_TRUE(program.ended());
}

TEST(ShellTexts, HaveTheirLengths) {
    test::ScriptedProgram p;
    Form4& authors = p.window<Form4>();
    frmInf& credits = p.window<frmInf>();
    EXPECT_EQ(authors.c().Label1.caption().size(), 169);
    EXPECT_EQ(credits.c().t1.text().size(), 173);
    EXPECT_EQ(credits.c().window.caption().size(), 33);
}

// The credits box, its button pressed and its ticks delivered by hand.
struct Credits : ::testing::Test {
    test::ScriptedProgram p;
    // Set once the window has been reached through the menus. It stays usable after the window is
    // closed, as the last test shows.
    frmInf* box = nullptr;
    void SetUp() override {
        Program& program = *p.program;
        program.userClick(p.window<Form1>().c().menu.creators.operator*());
        program.userClick(*p.window<Form4>().c().menu.avt);
        box = &p.window<frmInf>();
        ASSERT_TRUE(box->visible());
    }
    void press() { p.program->userClick(box->c().Комманда1); }
    // Time doesn't pass by itself here: the timer fires only when a test calls this.
    void tick(int n = 1) {
        for (int i = 0; i < n; ++i)
            p.platform.tick(*p.program);
    }
    QString typed() { return box->c().statusbar.caption(); }
    bool typing() { return box->c().timer1.enabled(); }
};

TEST_F(Credits, TypesOneCharacterPerTickAndStopsAfterTheLast) {
    const QString text = box->c().t1.text();
    EXPECT_FALSE(typing());
    press();
    EXPECT_TRUE(typing());
    tick(3);
    EXPECT_EQ(typed(), text.left(3));
    // With the three ticks before, this makes one tick for each character of the text.
    tick(int(text.size()) - 3);
    EXPECT_EQ(typed(), text);
    EXPECT_TRUE(typing()) << "the tick after the last character stops the timer";
    tick();
    EXPECT_FALSE(typing());
    EXPECT_EQ(typed(), text);
}

TEST_F(Credits, AnEmptyTextClearsTheLabelAndStopsAtTheFirstTick) {
    press();
    // Leaves something in the label, so that the next press can be seen to clear it.
    tick(5);
    p.program->userPaste(box->c().t1, "");
    box->c().t1.setText("");
    press();
    EXPECT_EQ(typed(), "");
    // With no characters to type, the first tick is already the one that stops the timer.
    tick();
    EXPECT_FALSE(typing());
}

TEST_F(Credits, ASecondPressStartsAgainWithTheCurrentText) {
    press();
    tick(10);
    box->c().t1.setText("Новый");
    EXPECT_EQ(typed().size(), 10) << "an edit counts only from the next press";
    // The new text has only five characters, so an eleventh proves that the typing goes on from
    // the text taken at the press.
    tick();
    EXPECT_EQ(typed().size(), 11);
    press();
    EXPECT_EQ(typed(), "");
    tick(5);
    EXPECT_EQ(typed(), "Новый");
    // The first tick stops the timer; the second finds it stopped and changes nothing.
    tick(2);
    EXPECT_FALSE(typing());
    press();
    tick();
    EXPECT_EQ(typed(), "Н") << "a press after the end types again from the start";
}

TEST_F(Credits, ClosingResetsTheBoxToItsLayout) {
    // An edited text and a half-typed label with the timer running: all three must be back at
    // their start after the window is closed and opened again.
    box->c().t1.setText("Другой");
    press();
    tick(3);
    p.program->userClose(*box);
    EXPECT_FALSE(box->loaded());
    p.program->userClick(*p.window<Form4>().c().menu.avt);
    EXPECT_EQ(typed(), "");
    EXPECT_FALSE(typing());
    EXPECT_EQ(box->c().t1.text().size(), 173);
}
