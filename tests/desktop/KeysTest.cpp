// On a real X server with a window manager: keys sent through the X server, as a keyboard sends them,
// so that each carries the text that X11 gives it (Delete "\x7f", Ctrl+H "\x08", Alt+A "a").
#include "Desktop.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMessageBox>
#include <QTimer>
#include <QWindow>

#include <xcb/xtest.h>

#include <functional>
#include <map>
#include <sstream>
#include <string>

using namespace orv;
using namespace orv::test;

namespace {

// Tests the condition before the clock, so one that already holds returns at once. The wait
// between tests runs the event loop; a plain sleep would keep the awaited events from being
// handled.
bool waitFor(const std::function<bool()>& done, int ms = 3000) {
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > ms)
            return false;
        QTest::qWait(5);
    }
    return true;
}

// Counts the key and button releases that reach the program's windows from the X server, so that the
// test knows when what it sent has been handled: events reach the program in the order they were sent.
class Releases : public QObject {
  public:
    // Installed on the application object, the filter sees the events of every object in the main
    // thread, whichever window has the focus.
    Releases() { qApp->installEventFilter(this); }
    ~Releases() override { qApp->removeEventFilter(this); }
    int count = 0;

  protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        // Qt hands a key or mouse event to the QWindow first and then to widgets; counting at the
        // QWindow alone counts each release once. Spontaneous events are those from the window
        // system, so releases made inside the program are left out.
        if (o->isWindowType() && e->spontaneous() &&
            (e->type() == QEvent::KeyRelease || e->type() == QEvent::MouseButtonRelease))
            ++count;
        // Returning false lets the event go on to its receiver, so counting does not alter what is
        // tested.
        return false;
    }
};

// The keyboard and the mouse, through the X server's XTest extension.
class Devices {
  public:
    Devices() {
        xcb_connection_t* c = connection();
        const xcb_setup_t* setup = xcb_get_setup(c);
        // Both ends of the range are valid keycodes, hence the + 1: 8 to 255 would be 248 keys.
        const int first = setup->min_keycode, count = setup->max_keycode - setup->min_keycode + 1;
        auto* map = xcb_get_keyboard_mapping_reply(c, xcb_get_keyboard_mapping(c, first, count), nullptr);
        if (!map)
            return;
        // The reply is one flat array with perKey symbols for each keycode, so key k starts at k *
        // perKey, and the symbol there is the unshifted one. Where several keys give the same
        // symbol, the lowest keycode is kept.
        const int perKey = map->keysyms_per_keycode;
        const xcb_keysym_t* syms = xcb_get_keyboard_mapping_keysyms(map);
        // A key's unshifted symbol, so that no modifier is needed but those the test names.
        for (int k = 0; k < count; ++k)
            if (const xcb_keysym_t s = syms[k * perKey]; s != 0 && !keys_.count(s))
                keys_[s] = xcb_keycode_t(first + k);
        // The symbols lie inside the reply, so it is released only after the loop has copied what
        // it needs.
        free(map);
    }

    // Presses and releases each key of a list such as "Home shift+End Delete", one key at a time.
    void type(const std::string& keys) {
        std::istringstream list(keys);
        for (std::string key; list >> key;) {
            std::vector<xcb_keycode_t> held;
            // Takes the modifiers off the front: "shift+End" puts the code of "shift" in held and
            // leaves "End" as the key. The test at > 0 lets a "+" in first place stand for the key
            // itself.
            for (std::string::size_type at; (at = key.find('+')) != std::string::npos && at > 0;) {
                held.push_back(code(key.substr(0, at)));
                key.erase(0, at + 1);
            }
            const xcb_keycode_t k = code(key);
            // Taken before anything is sent. Each modifier and the key give one release, so
            // "shift+End" raises the count by 2.
            const int expected = releases_.count + int(held.size()) + 1;
            for (xcb_keycode_t m : held)
                fake(XCB_KEY_PRESS, m);
            fake(XCB_KEY_PRESS, k);
            fake(XCB_KEY_RELEASE, k);
            // Modifiers go up after the key, last pressed first, so that the key's press and
            // release both happen while they are held.
            for (auto m = held.rbegin(); m != held.rend(); ++m)
                fake(XCB_KEY_RELEASE, *m);
            // xcb only queues requests; the flush sends them before the wait begins.
            xcb_flush(connection());
            // Waiting here lets one key take effect, a focus move included, before the next is
            // sent. A failed assertion leaves this function only, not the test that called it.
            ASSERT_TRUE(waitFor([&] { return releases_.count >= expected; }))
                << "key " << key << " not delivered";
        }
    }

    // A left click in the middle of a widget.
    void click(QWidget* w) {
        const std::optional<QPoint> origin = screenPlace(xcb_window_t(w->window()->winId()));
        ASSERT_TRUE(origin);
        // Adds the widget's centre within its window to the window's place on the screen: a window
        // at (100, 50) and a centre at (40, 20) give (140, 70).
        const QPoint at = *origin + w->mapTo(w->window(), w->rect().center());
        const int expected = releases_.count + 1;
        // The pointer is moved first because a button press lands wherever the pointer is. The
        // motion is not counted, so a click adds just one release. Detail 0 makes the coordinates
        // absolute.
        xcb_test_fake_input(connection(), XCB_MOTION_NOTIFY, 0, XCB_CURRENT_TIME, rootWindow(),
                            int16_t(at.x()), int16_t(at.y()), 0);
        fake(XCB_BUTTON_PRESS, 1);
        fake(XCB_BUTTON_RELEASE, 1);
        xcb_flush(connection());
        ASSERT_TRUE(waitFor([&] { return releases_.count >= expected; })) << "click not delivered";
    }

  private:
    xcb_keycode_t code(const std::string& name) {
        static const std::map<std::string, xcb_keysym_t> named = {
            {"BackSpace", 0xff08}, {"Tab", 0xff09}, {"Return", 0xff0d}, {"Escape", 0xff1b}, {"Home", 0xff50},
            {"Left", 0xff51},      {"Up", 0xff52},  {"Right", 0xff53},  {"Down", 0xff54},   {"End", 0xff57},
            {"KP_Delete", 0xff9f}, {"F10", 0xffc7}, {"shift", 0xffe1},  {"ctrl", 0xffe3},   {"alt", 0xffe9},
            {"Delete", 0xffff},    {"period", '.'}, {"comma", ','},     {"space", ' '}};
        const auto it = named.find(name);
        // A one-character name is its own symbol, as X numbers printable ASCII by character code.
        // Other unknown names give 0, which the constructor keeps out of keys_, so the lookup
        // reports them.
        const xcb_keysym_t sym =
            it != named.end() ? it->second : xcb_keysym_t(name.size() == 1 ? name[0] : 0);
        const auto key = keys_.find(sym);
        EXPECT_TRUE(key != keys_.end()) << "no key gives " << name;
        return key != keys_.end() ? key->second : 0;
    }
    // Only queues the event, without delay; the caller has to flush.
    static void fake(uint8_t type, uint8_t detail) {
        xcb_test_fake_input(connection(), type, detail, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
    }

    std::map<xcb_keysym_t, xcb_keycode_t> keys_;
    Releases releases_;
};

struct KeysOnDesktop : OnDesktop {
    std::unique_ptr<Devices> devices;

    void SetUp() override {
        OnDesktop::SetUp();
        devices = std::make_unique<Devices>();
    }
    void TearDown() override {
        // Removes the event filter before the program and its windows are taken down.
        devices.reset();
        OnDesktop::TearDown();
    }
    // Opens a window and waits until it stands on the screen and has the keyboard.
    Form& open(WindowClass window, const std::vector<Step>& steps) {
        // The steps are triggered inside the program, not sent through the X server; only the keys
        // and clicks of Devices take that way.
        for (const Step& s : steps)
            press(s);
        Form& f = program->instance(window);
        settledPlace(windowOf(window));
        QWidget* top = platform.windowWidget(f);
        // EXPECT and not ASSERT, because a fatal assertion cannot be used in a function that
        // returns a value.
        EXPECT_TRUE(waitFor([top] { return top->isActiveWindow(); }))
            << "the window has not got the keyboard";
        return f;
    }
    QWidget* widgetOf(Form& f, const char* name) {
        return platform.widget(test::control(f, QString::fromUtf8(name)));
    }
    // The focus where it is expected; focus moves are asynchronous on X, so with a little time.
    bool focusComesTo(QWidget* w) {
        return waitFor([w] { return QApplication::focusWidget() == w; }, 1500);
    }
};

// Rows fill these fields by position, so their order matters; focus comes last so that most rows
// can leave it out.
struct BoxCase {
    const char* name;
    WindowClass window;
    const char* menuItem; // the main menu's item that opens the window
    const char* box;
    // Set by the program and not typed, so it may hold what the box's filter would refuse, such as
    // the blank in "12 34".
    const char* before;
    // A list in the form that Devices::type reads.
    const char* keys;
    const char* after;
    const char* focus = nullptr; // where the focus is afterwards, when not in the box
};

// Form11's Text1 takes whole numbers through a filter, Form7's Text1 decimals, and Form8's Text1 has
// no filter.
const BoxCase kBoxCases[] = {
    {"Delete at the start, filtered", WindowClass::Form11, "speed", "Text1", "123", "Home Delete", "23"},
    {"Delete at the start, decimal", WindowClass::Form7, "om", "Text1", "1.5", "Home Delete", ".5"},
    {"Delete at the start, unfiltered", WindowClass::Form8, "prov", "Text1", "123", "Home Delete", "23"},
    {"Shift+End, Delete, filtered", WindowClass::Form11, "speed", "Text1", "123", "Home shift+End Delete",
     ""},
    {"Shift+End, Delete, unfiltered", WindowClass::Form8, "prov", "Text1", "123", "Home shift+End Delete",
     ""},
    {"keypad Delete, filtered", WindowClass::Form11, "speed", "Text1", "123", "Home KP_Delete", "23"},
    {"keypad Delete, unfiltered", WindowClass::Form8, "prov", "Text1", "123", "Home KP_Delete", "23"},
    {"Shift+Delete cuts, filtered", WindowClass::Form11, "speed", "Text1", "123",
     "End shift+Home shift+Delete", ""},
    {"Shift+Delete cuts, decimal", WindowClass::Form7, "om", "Text1", "2.5", "End shift+Left shift+Delete",
     "2."},
    {"Shift+Delete cuts, unfiltered", WindowClass::Form8, "prov", "Text1", "123",
     "End shift+Home shift+Delete", ""},
    {"Ctrl+Delete deletes a word, filtered", WindowClass::Form11, "speed", "Text1", "12 34",
     "Home ctrl+Delete", "34"},
    {"Ctrl+Delete deletes a word, unfiltered", WindowClass::Form8, "prov", "Text1", "12 34",
     "Home ctrl+Delete", "34"},
    {"Backspace at the end, filtered", WindowClass::Form11, "speed", "Text1", "123", "End BackSpace", "12"},
    {"Backspace at the end, unfiltered", WindowClass::Form8, "prov", "Text1", "123", "End BackSpace", "12"},
    {"Ctrl+Backspace is dropped, filtered", WindowClass::Form11, "speed", "Text1", "12 34",
     "End ctrl+BackSpace", "12 34"},
    {"Ctrl+Backspace is dropped, decimal", WindowClass::Form7, "om", "Text1", "12 34", "End ctrl+BackSpace",
     "12 34"},
    {"Ctrl+Backspace deletes a word, unfiltered", WindowClass::Form8, "prov", "Text1", "12 34",
     "End ctrl+BackSpace", "12 "},
    {"Ctrl+H deletes like Backspace, filtered", WindowClass::Form11, "speed", "Text1", "123", "End ctrl+h",
     "12"},
    {"Ctrl+H deletes like Backspace, unfiltered", WindowClass::Form8, "prov", "Text1", "123", "End ctrl+h",
     "12"},
    {"Ctrl+H deletes the selection", WindowClass::Form11, "speed", "Text1", "123",
     "End shift+Left shift+Left ctrl+h", "1"},
    {"a digit over a selection, filtered", WindowClass::Form11, "speed", "Text1", "123", "Home shift+End 7",
     "7"},
    {"a digit over a selection, unfiltered", WindowClass::Form8, "prov", "Text1", "123", "Home shift+End 7",
     "7"},
    {"a letter and a point in a whole-number box", WindowClass::Form11, "speed", "Text1", "12",
     "End a period", "12"},
    {"a letter and a point, unfiltered", WindowClass::Form8, "prov", "Text1", "12", "End a period", "12a."},
    {"a comma becomes the one point, decimal", WindowClass::Form7, "om", "Text1", "3",
     "End comma comma period", "3."},
    {"Ctrl with a digit and Alt with a letter type nothing", WindowClass::Form8, "prov", "Text1", "12",
     "End ctrl+8 ctrl+1 alt+a", "12"},
    {"Ctrl with a digit and Alt with a letter type nothing, filtered", WindowClass::Form11, "speed", "Text1",
     "12", "End ctrl+8 ctrl+1 alt+a", "12"},
    {"Ctrl+Space types a blank, unfiltered", WindowClass::Form8, "prov", "Text1", "12", "End ctrl+space",
     "12 "},
    {"Enter is dropped where it has no action", WindowClass::Form11, "speed", "Text1", "12", "End Return",
     "12"},
    {"Enter moves the focus on", WindowClass::Form7, "om", "Text1", "1", "End Return", "1", "Text2"},
    {"Ctrl+M is Enter", WindowClass::Form7, "om", "Text1", "1", "End ctrl+m", "1", "Text2"},
};

} // namespace

TEST_F(KeysOnDesktop, KeysInTextBoxesDoWhatThePlatformsKeysDo) {
    for (const BoxCase& k : kBoxCases) {
        SCOPED_TRACE(k.name);
        // Each row gets a fresh program, so no text or focus carries over. The first pass discards
        // the program that the framework set up, and the framework takes down the last one.
        TearDown();
        SetUp();
        Form& f = open(k.window, {{WindowClass::Form1, k.menuItem}});
        auto& box = static_cast<TextBox&>(test::control(f, QString::fromUtf8(k.box)));
        auto* edit = qobject_cast<QLineEdit*>(platform.widget(box));
        ASSERT_TRUE(edit);
        box.setText(QString::fromUtf8(k.before));
        // The click gives the box the focus but leaves the cursor at no chosen place; that is why
        // every row's keys begin with Home or End.
        devices->click(edit);
        ASSERT_TRUE(focusComesTo(edit));
        devices->type(k.keys);
        // The widget and the TextBox are both read, so an edit that reaches only one of them fails
        // the row.
        EXPECT_EQ(edit->text().toStdString(), k.after);
        EXPECT_EQ(box.text().toStdString(), k.after);
        EXPECT_TRUE(focusComesTo(k.focus ? widgetOf(f, k.focus) : edit))
            << "focus expected on " << (k.focus ? k.focus : k.box);
    }
}

TEST_F(KeysOnDesktop, ArrowKeysStepTheChoiceRoundAnOptionGroup) {
    Form& f = open(WindowClass::Form7, {{WindowClass::Form1, "om"}});
    // Sets the starting point for the table below, where each step goes on from the one before.
    // From Option3, Right wraps to Option1; later, Left from Option1 wraps back to Option3.
    devices->click(widgetOf(f, "Option3"));
    const struct {
        const char* key;
        const char* chosen;
    } steps[] = {{"Right", "Option1"}, {"Right", "Option2"}, {"Left", "Option1"}, {"Left", "Option3"},
                 {"Down", "Option1"},  {"Up", "Option3"},    {"Up", "Option2"}};
    for (const auto& s : steps) {
        SCOPED_TRACE(std::string(s.key) + " to " + s.chosen);
        devices->type(s.key);
        EXPECT_TRUE(static_cast<OptionButton&>(test::control(f, QString::fromUtf8(s.chosen))).value());
        EXPECT_TRUE(focusComesTo(widgetOf(f, s.chosen)));
    }
}

TEST_F(KeysOnDesktop, F10EntersTheMenuBar) {
    // No steps are needed, as the program starts in this window.
    open(WindowClass::Form1, {});
    devices->type("F10 Down Return Return");
    EXPECT_TRUE(waitFor([this] {
        // Looked up anew on each poll, since the form may not exist until the last Enter has been
        // handled.
        const Form* pounds = program->existing(WindowClass::Form9);
        return pounds && pounds->visible();
    })) << "F10, Down, Enter, Enter did not open the pounds calculator";
}

TEST_F(KeysOnDesktop, AWindowShownAgainGivesTheFocusBackToTheControlThatHadIt) {
    Form& quiz = open(WindowClass::frm2, {{WindowClass::Form1, "science"}, {WindowClass::Form5, "Флаги"}});
    ASSERT_TRUE(focusComesTo(widgetOf(quiz, "txtOtv")));
    // Moves the focus off txtOtv, where the window puts it on opening; otherwise the final check
    // could not tell a restored focus from a first one.
    devices->type("Tab Tab");
    QWidget* check = widgetOf(quiz, "Check2");
    ASSERT_TRUE(focusComesTo(check)) << "Tab, Tab did not reach the button";
    // Leaves the quiz for Form5 and comes back. Neither press uses the mouse, so no click moves
    // the focus on the way.
    press({WindowClass::frm2, "Проект"});
    press({WindowClass::Form5, "Флаги"});
    ASSERT_TRUE(quiz.visible());
    EXPECT_TRUE(focusComesTo(check));
}

TEST_F(KeysOnDesktop, TheInputBoxTakesTheSameKeys) {
    Form& quiz = open(WindowClass::frm2, {{WindowClass::Form1, "science"}, {WindowClass::Form5, "Флаги"}});
    // The boxes are modal: each is answered from inside its own loop, by a timer that looks for it.
    QString name, greeting;
    QTimer answer;
    answer.setInterval(50);
    QObject::connect(&answer, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        // Keys sent through the X server go to the active window, so a box that is not yet active
        // is left for a later tick.
        if (!modal || !modal->isActiveWindow())
            return;
        // A null name means that nothing has been typed yet; it keeps a later tick from typing
        // again while the input box is still closing.
        if (auto* edit = modal->findChild<QLineEdit*>(); edit && edit->hasFocus() && name.isNull()) {
            // The three letters give "abc", Ctrl+H takes off the "c", and Alt+X adds nothing,
            // which leaves "ab".
            devices->type("a b c ctrl+h alt+x");
            // Read before Return is sent, because Return closes the box that the edit belongs to.
            name = edit->text();
            devices->type("Return");
        } else if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            greeting = box->text();
            // The stopped timer is the signal that both boxes have been answered; the wait after
            // the click looks for it.
            answer.stop();
            box->accept();
        }
    });
    // Started before the click, because handling the click enters the modal loops and the test
    // cannot go on until the boxes are closed.
    answer.start();
    devices->click(widgetOf(quiz, "Check3"));
    EXPECT_TRUE(waitFor([&] { return !answer.isActive(); }));
    answer.stop();
    EXPECT_EQ(name.toStdString(), "ab");
    EXPECT_TRUE(greeting.startsWith(QStringLiteral("Здравствуйте ab"))) << greeting.toStdString();
}
