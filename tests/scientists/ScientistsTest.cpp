// The scientists gallery and the portrait quiz: the nine physicists, the gallery's pairs of portrait
// and biography, the quiz's draws, verdicts and greeting, and how both windows keep their state.
#include "Scripted.h"

#include "Form1.h"
#include "Form5.h"
#include "Physicists.h"
#include "QtPlatform.h"
#include "Random.h"
#include "frm2.h"

#include <QImageReader>
#include <QLabel>
#include <QRegularExpression>

#include <cmath>
#include <set>

using namespace orv;

namespace {

// The gallery's eighteen switchable controls that are visible, as "Name(index)".
QStringList shownPairs(Form5& g) {
    // The names come in the order of g.controls(), and the tests compare against {portrait,
    // biography}, so they also rely on images standing before labels there. Image10 is left out
    // because it stays visible whatever pair is chosen and would otherwise turn up in each list.
    QStringList shown;
    for (Control* c : g.controls())
        if ((c->kind() == ControlKind::Image || c->kind() == ControlKind::Label) && c->name() != "Image10" &&
            c->visible())
            shown << c->displayName();
    return shown;
}

// One row of the gallery's slot table.
struct Slot {
    // Counts from 1 and is the number passed to physicist(); the row itself sits at kSlots[k - 1].
    int k;
    const char* button; // with its control-array index
    const char* portrait;
    const char* biography;
    QSize pixels;
    const char* format;
    int quizPortrait; // img(n) that holds the same picture
};

// Rows must stay sorted by k, since tests index them with k - 1. A button's index is k - 1 and a
// portrait's is k, but the biography indexes and the quiz numbers follow no such rule, so they
// have to be written out: slot 2 pairs Image2(2) with Label2(8) and is img(5) in the quiz.
const Slot kSlots[] = {
    {1, "Command2(0)", "Image1(1)", "Label1(0)", {299, 401}, "jpeg", 6},
    {2, "Command3(1)", "Image2(2)", "Label2(8)", {300, 333}, "jpeg", 5},
    {3, "Command4(2)", "Image3(3)", "Label3(2)", {300, 314}, "jpeg", 9},
    {4, "Command5(3)", "Image4(4)", "Label4(1)", {235, 311}, "jpeg", 1},
    {5, "Command6(4)", "Image5(5)", "Label5(7)", {228, 314}, "jpeg", 2},
    {6, "Command7(5)", "Image6(6)", "Label6(6)", {336, 448}, "jpeg", 3},
    {7, "Command8(6)", "Image7(7)", "Label7(5)", {336, 411}, "jpeg", 4},
    {8, "Command9(7)", "Image8(8)", "Label8(3)", {256, 448}, "gif", 8},
    {9, "Command10(8)", "Image9(9)", "Label9(4)", {360, 489}, "jpeg", 7},
};

// The program started into the main menu, with the gallery opened from its menu.
struct Gallery : ::testing::Test {
    test::ScriptedProgram p;
    Program& program = *p.program;
    Form5& gallery() { return p.window<Form5>(); }
    frm2& quiz() { return p.window<frm2>(); }
    void press(const QString& control) { program.userClick(test::control(gallery(), control)); }
    void SetUp() override { program.userClick(p.window<Form1>().c().menu.science); }
};

} // namespace

TEST(Physicists, SurnamesAreSingleCapitalisedRussianWords) {
    // One capital and four to seven small letters, so five to eight in all: "Попов" is the
    // shortest that passes and "Максвелл" is as long as allowed. Ё and ё are listed apart because
    // they lie outside the ranges А-Я and а-я in Unicode.
    const QRegularExpression word(QStringLiteral("^[А-ЯЁ][а-яё]{4,7}$"));
    std::set<QString> seen;
    for (int k = 1; k <= kPhysicistCount; ++k) {
        const QString& s = physicist(k).surname;
        EXPECT_TRUE(word.match(s).hasMatch()) << s.toStdString();
        // insert() reports false in second for a surname already seen. The surname is also the
        // quiz's expected answer, so a duplicate would let one answer fit two portraits.
        EXPECT_TRUE(seen.insert(s).second) << s.toStdString();
    }
}

TEST(Physicists, BiographiesOpenWithTheFullNameAndTheYears) {
    struct Row {
        const char* fullName;
        const char* years;
    };
    // rows[k - 1] belongs to physicist(k), so the order here is the order of the gallery's slots.
    // The array needs a row for each number up to kPhysicistCount, or the loop below reads past
    // its end.
    const Row rows[] = {{"Исаак Ньютон", "1643–1727"},          {"Галилео Галилей", "1564–1642"},
                        {"Блез Паскаль", "1623–1662"},          {"Майкл Фарадей", "1791–1867"},
                        {"Джеймс Клерк Максвелл", "1831–1879"}, {"Александр Степанович Попов", "1859–1906"},
                        {"Игорь Васильевич Курчатов", "1903–1960"}, {"Альберт Эйнштейн", "1879–1955"},
                        {"Алессандро Вольта", "1745–1827"}};
    for (int k = 1; k <= kPhysicistCount; ++k) {
        SCOPED_TRACE(k);
        const Physicist& who = physicist(k);
        const QString fullName = QString::fromUtf8(rows[k - 1].fullName);
        // The blank in front makes the surname a whole last word: "Исаак Ньютон" has to end with "
        // Ньютон", not merely with the same letters.
        EXPECT_TRUE(fullName.endsWith(' ' + who.surname));
        // The opening is matched to the character, for example "Исаак Ньютон (1643–1727) — ", with
        // an en dash between the years and an em dash after the bracket.
        EXPECT_TRUE(who.biography.startsWith(fullName + " (" + QString::fromUtf8(rows[k - 1].years) + ") — "))
            << who.biography.left(40).toStdString();
        // QString::size() counts UTF-16 units, so a Cyrillic letter counts as one here, not as the
        // two bytes it takes in UTF-8.
        EXPECT_GE(who.biography.size(), 315);
        EXPECT_LE(who.biography.size(), 602);
        EXPECT_FALSE(who.biography.contains('\r') || who.biography.contains('\n'));
    }
}

TEST_F(Gallery, FirstOpeningShowsOnlyTheCartoonAndTheButtons) {
    Form5& g = gallery();
    ASSERT_TRUE(g.visible());
    EXPECT_FALSE(p.window<Form1>().visible());
    EXPECT_TRUE(shownPairs(g).isEmpty());
    EXPECT_TRUE(g.c().Image10.visible());
    for (const Slot& s : kSlots)
        EXPECT_TRUE(test::control(g, s.button).visible()) << s.button;
    EXPECT_EQ(g.activeControl(), &g.c().Command2);
}

TEST_F(Gallery, EachButtonShowsExactlyItsOwnPair) {
    // Left to right, then the same button again, then from the last slot back to the first.
    std::vector<int> order = {1, 2, 3, 4, 5, 6, 7, 8, 9, 9, 1, 9};
    for (int k : order) {
        const Slot& s = kSlots[k - 1];
        SCOPED_TRACE(s.button);
        press(s.button);
        // The whole list is compared, so a portrait or biography left over from the previous
        // button fails the test just as a missing one does.
        EXPECT_EQ(shownPairs(gallery()), QStringList({s.portrait, s.biography}));
        EXPECT_TRUE(gallery().c().Image10.visible());
        EXPECT_EQ(static_cast<CommandButton&>(test::control(gallery(), s.button)).caption(),
                  physicist(k).surname);
        EXPECT_EQ(static_cast<Label&>(test::control(gallery(), s.biography)).caption(),
                  physicist(k).biography);
        EXPECT_EQ(static_cast<Image&>(test::control(gallery(), s.portrait)).picture(), physicist(k).portrait);
    }
}

namespace {
// Records the order in which a window's controls change.
struct ChangeLog : ViewObserver {
    QStringList changes;
    void controlChanged(Control& c, Prop p) override {
        // Other properties are ignored, so the log holds nothing but switches on and off, each
        // with the state the control has at the moment of the call.
        if (p == Prop::Visible)
            changes << c.displayName() + (c.visible() ? " on" : " off");
    }
    void windowChanged(Prop) override {}
};
} // namespace

TEST_F(Gallery, PortraitsAreWrittenBeforeBiographiesEachInNameOrder) {
    // Slot 2 is chosen before the observer is attached, so the log starts empty and records only
    // the move from slot 2 to slot 4.
    press("Command3");
    ChangeLog log;
    gallery().setView(&log);
    press("Command5"); // Label4 has a lower index than Label2, but comes later by name
    // The log is a local object, so the window must let go of it before the test ends; otherwise
    // it would keep a pointer to a destroyed observer.
    gallery().setView(nullptr);
    EXPECT_EQ(log.changes, QStringList({"Image2(2) off", "Image4(4) on", "Label2(8) off", "Label4(1) on"}));
}

TEST_F(Gallery, TheChoiceSurvivesBackAndTheQuiz) {
    // Command8 is slot 7, hence the pair Image7(7) and Label7(5) expected after each return.
    press("Command8");
    const QStringList pair = {"Image7(7)", "Label7(5)"};
    press("Back");
    EXPECT_TRUE(p.window<Form1>().visible());
    EXPECT_FALSE(gallery().visible());
    program.userClick(p.window<Form1>().c().menu.science);
    EXPECT_EQ(shownPairs(gallery()), pair);
    press("Флаги");
    EXPECT_TRUE(quiz().visible());
    EXPECT_FALSE(gallery().visible());
    program.userClick(quiz().c().Проект);
    EXPECT_TRUE(gallery().visible());
    EXPECT_FALSE(quiz().visible());
    EXPECT_EQ(shownPairs(gallery()), pair);
}

TEST_F(Gallery, BackLeadsToTheMainMenuFromTheAuthorsWindow) {
    press("Back");
    program.userClick(*p.window<Form1>().c().menu.creators);
    Form& authors = program.instance(WindowClass::Form4);
    ASSERT_TRUE(authors.visible());
    // The gallery is entered from the authors' window this time. Back must still bring up Form1
    // rather than the window it was opened from, and the authors' window stays loaded but hidden.
    program.userClick(test::control(authors, "science"));
    press("Back");
    EXPECT_TRUE(p.window<Form1>().visible());
    EXPECT_TRUE(authors.loaded());
    EXPECT_FALSE(authors.visible());
}

TEST_F(Gallery, TheCloseBoxResetsIt) {
    press("Command6");
    program.show(WindowClass::Form1); // another window stays up, so the program runs on
    program.userClose(gallery());
    // Closing unloads the window, while Back only hides it. That is why the pair is gone after
    // this reopening but survives in the test of Back and the quiz.
    EXPECT_FALSE(gallery().loaded());
    program.userClick(p.window<Form1>().c().menu.science);
    EXPECT_TRUE(gallery().visible());
    EXPECT_TRUE(shownPairs(gallery()).isEmpty());
}

// Both windows show the same nine pictures: quiz portrait n is gallery slot k, and its expected answer
// is the caption of slot k's button.
TEST_F(Gallery, EachQuizPortraitIsAGalleryPortraitAnsweredByItsCaption) {
    for (const Slot& s : kSlots) {
        SCOPED_TRACE(s.button);
        const auto& portrait = static_cast<Image&>(test::control(gallery(), s.portrait));
        EXPECT_EQ(quiz().c().img(s.quizPortrait).picture(), portrait.picture());
        EXPECT_EQ(quiz().c().img(s.quizPortrait).displayName(), QString("img(%1)").arg(s.quizPortrait));
        // A picture is named by its path in the Qt resources, so ":/" in front makes it readable.
        // Format and size are taken from the stored image itself, not from the control that shows
        // it.
        QImageReader reader(":/" + portrait.picture());
        EXPECT_EQ(reader.format(), s.format);
        EXPECT_EQ(reader.size(), s.pixels);
    }
    // The nine pictures differ, so no two portraits can be mistaken for one another by the store.
    std::set<QString> pictures;
    for (int n = 1; n <= kPhysicistCount; ++n)
        pictures.insert(quiz().c().img(n).picture());
    EXPECT_EQ(pictures.size(), 9u);
}

namespace {

// A clock that moves on at every reading, to tell the quiz's two seeds apart.
struct MovingClock : ScriptedPlatform {
    double next = 1000.0;
    std::vector<double> readings;
    double timeOfDay() override {
        readings.push_back(next);
        // exchange() hands out the old value and stores the new one, so successive readings are
        // 1000, 1001, 1002. The list of readings lets a test count how often the clock was asked.
        return std::exchange(next, next + 1.0);
    }
};

// The quiz opened from the gallery, its generator seeded from the scripted time of day.
struct Quiz : Gallery {
    void SetUp() override {
        // The gallery has to be open first, because the quiz is reached through a button on it.
        Gallery::SetUp();
        press("Флаги");
        ASSERT_TRUE(quiz().visible());
    }
    frm2Controls& q() { return quiz().c(); }
    // Presses "Выбери портрет учёного" at successive times of day until portrait n comes.
    void draw(int n) {
        for (int i = 0; i < 1000; ++i) {
            // The time must differ at each try: the draw is seeded from it, and the same time
            // brings the same portrait again, so a fixed value would loop to the failure below.
            p.platform.timeOfDay_ = 30000.0 + i;
            program.userClick(q().Check1);
            if (quiz().intRnd == n)
                return;
        }
        // FAIL() leaves only this function; the calling test records the failure and goes on with
        // whatever portrait came last.
        FAIL() << "portrait " << n << " never drawn";
    }
    void answer(const QString& text) {
        // The box is emptied first so that it ends up holding the typed text alone, whatever an
        // earlier answer left in it.
        q().txtOtv.setText(QString());
        program.userType(q().txtOtv, text);
        program.userClick(q().Check2);
    }
    QString verdict() { return q().lblRezult.caption(); }
};

// Both texts end in a blank because the verdict is built as text, name, " !". With no name
// entered, two blanks therefore stand before the last mark. The double blank after "умница" is
// part of the expected text as well.
const QString kRight = QStringLiteral("Верно! Вы умница  и хорошо знаете ученых-физиков ");
const QString kWrong = QStringLiteral("Не верно! Учите физику!!! ");

} // namespace

TEST_F(Quiz, FirstOpeningComesFromTheLayout) {
    EXPECT_TRUE(q().imgRnd.picture().isEmpty());
    EXPECT_TRUE(q().txtOtv.text().isEmpty());
    EXPECT_TRUE(verdict().isEmpty());
    EXPECT_EQ(quiz().activeControl(), &q().txtOtv);
    // Zero means that nothing has been drawn yet; portraits are numbered from 1.
    EXPECT_EQ(quiz().intRnd, 0);
    for (int n = 1; n <= kPhysicistCount; ++n)
        EXPECT_FALSE(q().img(n).visible());
    const QString motto = q().Label3.caption();
    // The last eleven characters are taken from the caption itself, so the comparison fixes the
    // quotation, the blanks and the total length but not those letters. The two checks below add
    // that they end in a full stop and do not begin with a blank, which makes the run of 46 blanks
    // exact.
    EXPECT_EQ(motto, QString(5, ' ') + "\"Существует лишь то, что можно измерить.\"" + QString(46, ' ') +
                         motto.right(11));
    EXPECT_TRUE(motto.endsWith('.'));
    EXPECT_FALSE(motto.right(11).startsWith(' '));
}

TEST_F(Quiz, ACheckBeforeAnyDrawIsWrongWhateverTheBoxHolds) {
    // The list includes the empty text, which must not pass as a match while no portrait is drawn,
    // and real surnames, which would be right for some portrait.
    const QStringList answers = {"", "Ньютон", "Эйнштейн", "Вольта"};
    for (const QString& a : answers) {
        SCOPED_TRACE(a.toStdString());
        answer(a);
        EXPECT_EQ(verdict(), kWrong + " !");
        EXPECT_EQ(quiz().strOtv, a);
        EXPECT_FALSE(quiz().blnRezult);
    }
}

TEST_F(Quiz, OnePressSeedsAndDrawsTwiceAndShowsTheSecondDraw) {
    MovingClock clock;
    // A program of its own is needed because the fixture's clock stands still between settings,
    // and two seeds from the same time could not be told apart.
    Program own(clock, makeWindowTable());
    own.start();
    frm2& f = own.instance<frm2>();
    own.show(WindowClass::frm2);
    own.userClick(f.c().Check1);
    // Exactly two readings also shows that starting the program and opening the window do not
    // consult the clock.
    ASSERT_EQ(clock.readings, std::vector<double>({1000.0, 1001.0}));
    Random second;
    second.seed(1001.0);
    // The expected number comes from a fresh generator seeded with the second reading alone. A
    // random value of 0.5 gives 0.5 * 9 + 1 = 5.5 and so portrait 5; values from 0 up to but not
    // including 1 cover 1 to 9.
    const int expected = int(std::floor(double(second.next()) * 9 + 1));
    EXPECT_EQ(f.intRnd, expected);
    EXPECT_EQ(f.c().imgRnd.picture(), f.c().img(expected).picture());
    EXPECT_EQ(f.c().Check1.value(), 0);
}

TEST_F(Quiz, DrawsStayWithinTheNinePortraitsAndReachThemAll) {
    std::set<int> drawn;
    for (int i = 0; i < 300; ++i) {
        // The last step is 299 * 287.3 = 85902.7, just short of the 86400 seconds in a day, so the
        // seeds are spread over nearly the whole day.
        p.platform.timeOfDay_ = i * 287.3;
        program.userClick(q().Check1);
        const int n = quiz().intRnd;
        ASSERT_GE(n, 1);
        ASSERT_LE(n, 9);
        EXPECT_EQ(q().imgRnd.picture(), q().img(n).picture());
        drawn.insert(n);
    }
    EXPECT_EQ(drawn.size(), 9u);
}

TEST_F(Quiz, EveryDrawEmptiesTheAnswerAndTheVerdictEvenForTheSamePortrait) {
    p.platform.timeOfDay_ = 5000.0;
    program.userClick(q().Check1);
    const int first = quiz().intRnd;
    answer("Курчатов");
    ASSERT_FALSE(verdict().isEmpty());
    program.userClick(q().Check1); // the same time of day brings the same portrait
    EXPECT_EQ(quiz().intRnd, first);
    EXPECT_TRUE(q().txtOtv.text().isEmpty());
    EXPECT_TRUE(verdict().isEmpty());
    EXPECT_EQ(quiz().strOtv, "Курчатов"); // the data of the last check stay
}

TEST_F(Quiz, TheExpectedAnswerOfEachPortraitIsTheGalleryCaption) {
    for (const Slot& s : kSlots) {
        SCOPED_TRACE(s.button);
        draw(s.quizPortrait);
        answer(static_cast<CommandButton&>(test::control(gallery(), s.button)).caption());
        EXPECT_EQ(verdict(), kRight + " !");
        EXPECT_TRUE(quiz().blnRezult);
    }
}

TEST_F(Quiz, OnlyTheExactSurnameIsRight) {
    draw(6); // Newton
    struct Case {
        const char* name;
        QString text;
        bool right;
    };
    // The order matters for the last row: it follows several wrong answers and shows that a wrong
    // verdict does not stick to the portrait.
    const Case cases[] = {
        {"exact", "Ньютон", true},
        {"lower case", "ньютон", false},
        {"upper case", "НЬЮТОН", false},
        {"leading blank", " Ньютон", false},
        {"trailing blank", "Ньютон ", false},
        {"another portrait's surname", "Галилей", false},
        {"empty", "", false},
        {"exact again after a wrong one", "Ньютон", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        answer(c.text);
        EXPECT_EQ(verdict(), (c.right ? kRight : kWrong) + " !");
        EXPECT_EQ(q().txtOtv.text(), c.text); // kept, to be mended
    }
}

TEST_F(Quiz, NoneOfTheThreeBoxesStaysDown) {
    // Check3 asks for a name when pressed, so an answer is queued before the loop reaches it.
    p.platform.inputAnswers.push_back(QString("Оля"));
    for (CheckBox* box : {&q().Check1, &q().Check2, &q().Check3}) {
        SCOPED_TRACE(box->name().toStdString());
        program.userClick(*box);
        EXPECT_EQ(box->value(), 0);
    }
}

TEST_F(Quiz, RegistrationAsksTheNameOnceAndGreetsWithIt) {
    p.platform.inputAnswers.push_back(QString("Маша"));
    program.userClick(q().Check3);
    ASSERT_EQ(p.platform.boxes.size(), 2u);
    const auto& ask = p.platform.boxes[0];
    EXPECT_TRUE(ask.input);
    EXPECT_EQ(ask.prompt, "Введите своё имя");
    EXPECT_EQ(ask.title, "Имя");
    const auto& hello = p.platform.boxes[1];
    EXPECT_FALSE(hello.input);
    EXPECT_EQ(hello.buttons, MsgButtons::Ok);
    EXPECT_EQ(hello.title, "Орвента");
    const QString opening = "Здравствуйте Маша ! Мы рады приветствовать в нашем проекте''. Приложение "
                            "представляет собой познавательную игру ''Тамбрикс''. ";
    EXPECT_TRUE(hello.prompt.startsWith(opening)) << hello.prompt.toStdString();
    const QString rest = hello.prompt.mid(opening.size());
    // Counts full stops followed by a blank or by the end of the text, so a stop inside a word or
    // number is not taken for the end of a sentence.
    EXPECT_EQ(rest.count(QRegularExpression("[.] |[.]$")), 2) << rest.toStdString(); // two sentences
    for (const char* part : {"Иван Петров (9\u00A0«А»\u00A0класс)", "Анна Смирнова (9\u00A0«Б»\u00A0класс)",
                             "Елена Викторовна Кузнецова", "физики"})
        EXPECT_TRUE(rest.contains(QString::fromUtf8(part))) << part;
    EXPECT_EQ(quiz().strName, "Маша");
}

TEST_F(Quiz, ACancelledNameLeavesTwoBlanksBeforeTheExclamationMark) {
    p.platform.inputAnswers.push_back(QString("Петя"));
    program.userClick(q().Check3);
    program.userClick(q().Check3); // cancelled: the name is emptied again
    // Each press brings two boxes, the question and the greeting, so the greeting after the
    // cancelled question is number 3. With an empty name, the blank before it and the blank before
    // "!" meet.
    ASSERT_EQ(p.platform.boxes.size(), 4u);
    EXPECT_TRUE(p.platform.boxes[3].prompt.startsWith("Здравствуйте  ! Мы рады"));
    EXPECT_TRUE(quiz().strName.isEmpty());
    draw(2);
    answer("Максвелл");
    EXPECT_EQ(verdict(), kRight + " !");
}

TEST_F(Quiz, ANameEnteredAfterAVerdictEndsOnlyTheNextOne) {
    draw(8);
    answer("Эйнштейн");
    const QString before = verdict();
    p.platform.inputAnswers.push_back(QString("Коля"));
    program.userClick(q().Check3);
    EXPECT_EQ(verdict(), before);
    // The answer is unchanged, yet the verdict now carries the name: the name is read when the
    // check is made, not when it is entered.
    program.userClick(q().Check2);
    EXPECT_EQ(verdict(), kRight + "Коля !");
    // One letter differs, и in place of й, which is enough to make the answer wrong.
    answer("Эйнштеин");
    EXPECT_EQ(verdict(), kWrong + "Коля !");
}

TEST_F(Quiz, EnterInTheAnswerBoxDoesNotCheck) {
    draw(3);
    // The carriage return stands for the Enter key. It must neither end up in the box nor set off
    // a check, so the verdict stays empty.
    program.userType(q().txtOtv, "Попов\r");
    EXPECT_EQ(q().txtOtv.text(), "Попов");
    EXPECT_TRUE(verdict().isEmpty());
}

TEST_F(Quiz, BackAndAgainKeepsPortraitAnswerVerdictAndName) {
    p.platform.inputAnswers.push_back(QString("Аня"));
    program.userClick(q().Check3);
    draw(4);
    answer("Курчатов");
    const QString picture = q().imgRnd.picture();
    // This leads back to the gallery, which has to be up again before its button can reopen the
    // quiz.
    program.userClick(q().Проект);
    EXPECT_FALSE(quiz().visible());
    press("Флаги");
    EXPECT_TRUE(quiz().visible());
    EXPECT_EQ(q().imgRnd.picture(), picture);
    EXPECT_EQ(q().txtOtv.text(), "Курчатов");
    EXPECT_EQ(verdict(), kRight + "Аня !");
    EXPECT_EQ(quiz().strName, "Аня");
}

TEST_F(Quiz, TheCloseBoxKeepsTheDrawnPortraitForTheNextCheck) {
    draw(9); // Pascal
    program.show(WindowClass::Form1); // another window stays up, so the program runs on
    program.userClose(quiz());
    ASSERT_FALSE(quiz().loaded());
    program.userClick(p.window<Form1>().c().menu.science);
    press("Флаги");
    // Reopening restores the controls from the layout, so the picture is empty, but intRnd
    // outlives the unloading. The check goes by that number and not by the picture, hence
    // "Паскаль" is still right.
    EXPECT_TRUE(q().imgRnd.picture().isEmpty());
    EXPECT_EQ(quiz().intRnd, 9);
    answer("Паскаль");
    EXPECT_EQ(verdict(), kRight + " !");
}

// On the Qt platform with the program's fonts: each biography fits its box.
TEST(GalleryOnQt, EachBiographyFitsItsBox) {
    // Qt needs its application object before a widget can be created, so this comes ahead of the
    // platform and the program.
    QtPlatform::setUpApplication();
    QtPlatform platform;
    Program program(platform, makeWindowTable());
    program.start();
    program.show(WindowClass::Form5);
    Form5& g = program.instance<Form5>();
    for (const Slot& s : kSlots) {
        SCOPED_TRACE(s.biography);
        // The cast yields null if the control is not backed by a QLabel, and the assertion then
        // stops the test before the pointer is used. No slot has been pressed, so the labels are
        // measured while their controls are still switched off.
        auto* label = qobject_cast<QLabel*>(platform.widget(test::control(g, s.biography)));
        ASSERT_TRUE(label);
        // The fit depends on the font, so size and weight are checked first; a smaller or lighter
        // face could make a text fit that would overflow in 12 point bold.
        EXPECT_EQ(label->font().pointSizeF(), 12.0);
        EXPECT_EQ(label->font().weight(), QFont::Bold);
        // heightForWidth() gives the height the text needs once wrapped to the label's present
        // width; anything above the label's own height would be cut off.
        EXPECT_LE(label->heightForWidth(label->width()), label->height())
            << "needs " << label->heightForWidth(label->width()) << " px of " << label->height();
    }
}
