// On a real X server with a window manager: where a window stands when it is shown again.
#include "Scripted.h"

#include "QtPlatform.h"

#include <QAbstractButton>
#include <QAction>
#include <QGuiApplication>
#include <QTest>
#include <QWidget>

#include <xcb/xcb.h>

#include <memory>
#include <optional>

using namespace orv;

namespace {

xcb_connection_t* connection() {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

xcb_window_t rootWindow() { return xcb_setup_roots_iterator(xcb_get_setup(connection())).data->root; }

// Whether a window manager has announced itself on the root window.
bool windowManagerRunning() {
    xcb_connection_t* c = connection();
    const char name[] = "_NET_SUPPORTING_WM_CHECK";
    auto* atom = xcb_intern_atom_reply(c, xcb_intern_atom(c, 1, sizeof name - 1, name), nullptr);
    if (!atom)
        return false;
    auto* prop = xcb_get_property_reply(
        c, xcb_get_property(c, 0, rootWindow(), atom->atom, XCB_ATOM_WINDOW, 0, 1), nullptr);
    const bool running = prop && xcb_get_property_value_length(prop) > 0;
    free(prop);
    free(atom);
    return running;
}

// Where the window's client area stands on the screen, as the X server has it; nothing while unmapped.
std::optional<QPoint> screenPlace(xcb_window_t w) {
    xcb_connection_t* c = connection();
    auto* attrs = xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, w), nullptr);
    const bool viewable = attrs && attrs->map_state == XCB_MAP_STATE_VIEWABLE;
    free(attrs);
    if (!viewable)
        return std::nullopt;
    auto* at = xcb_translate_coordinates_reply(c, xcb_translate_coordinates(c, w, rootWindow(), 0, 0), nullptr);
    if (!at)
        return std::nullopt;
    const QPoint p(at->dst_x, at->dst_y);
    free(at);
    return p;
}

// The place once the window manager has finished with the window: mapped, and still for a while.
std::optional<QPoint> settledPlace(xcb_window_t w) {
    std::optional<QPoint> last;
    int still = 0;
    for (int i = 0; i < 100 && still < 4; ++i) {
        QTest::qWait(50);
        const std::optional<QPoint> now = screenPlace(w);
        still = (now && now == last) ? still + 1 : 0;
        last = now;
    }
    return still >= 4 ? last : std::nullopt;
}

// What the pupil does by dragging the title bar: the window manager moves the window.
void dragTo(xcb_window_t w, QPoint p) {
    const uint32_t values[] = {uint32_t(p.x()), uint32_t(p.y())};
    xcb_configure_window(connection(), w, XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y, values);
    xcb_flush(connection());
}

struct Step {
    WindowClass window;
    const char* control;
};

struct Case {
    const char* name;
    WindowClass window;
    std::vector<Step> open;         // from the start, until the window is up
    std::vector<Step> awayAndBack;  // steps that hide it and show it again
};

const Case kCases[] = {
    {"main menu: puzzle, then its Back", WindowClass::Form1, {},
     {{WindowClass::Form1, "game"}, {WindowClass::Form3, "nas"}}},
    {"puzzle title: start, then the board's Back", WindowClass::Form3, {{WindowClass::Form1, "game"}},
     {{WindowClass::Form3, "Command1"}, {WindowClass::Form10, "Back"}}},
    {"gallery: the quiz, then its Back", WindowClass::Form5, {{WindowClass::Form1, "science"}},
     {{WindowClass::Form5, "Флаги"}, {WindowClass::frm2, "Проект"}}},
    {"authors: the gallery, the main menu, the authors again", WindowClass::Form4,
     {{WindowClass::Form1, "creators"}},
     {{WindowClass::Form4, "science"}, {WindowClass::Form5, "Back"}, {WindowClass::Form1, "creators"}}},
};

struct OnDesktop : ::testing::Test {
    QtPlatform platform;
    std::unique_ptr<Program> program;

    void SetUp() override {
        ASSERT_TRUE(connection()) << "not on an X server";
        for (int i = 0; i < 100 && !windowManagerRunning(); ++i)
            QTest::qWait(50);
        ASSERT_TRUE(windowManagerRunning()) << "no window manager";
        program = std::make_unique<Program>(platform, makeWindowTable());
        program->start();
    }
    void TearDown() override {
        program.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // The pupil chooses a menu item or presses a button.
    void press(const Step& s) {
        Form& f = program->instance(s.window);
        Control& c = test::control(f, QString::fromUtf8(s.control));
        if (c.kind() == ControlKind::MenuItem)
            platform.action(static_cast<MenuItem&>(c))->trigger();
        else
            qobject_cast<QAbstractButton*>(platform.widget(c))->click();
    }
    xcb_window_t windowOf(WindowClass w) {
        return xcb_window_t(platform.windowWidget(program->instance(w))->winId());
    }
};

} // namespace

TEST_F(OnDesktop, AWindowShownAgainStandsWhereItWasAlsoAfterADrag) {
    for (const Case& k : kCases) {
        for (const bool dragged : {false, true}) {
            SCOPED_TRACE(std::string(k.name) + (dragged ? ", dragged first" : ""));
            TearDown();
            SetUp();
            for (const Step& s : k.open)
                press(s);
            const xcb_window_t w = windowOf(k.window);
            std::optional<QPoint> before = settledPlace(w);
            ASSERT_TRUE(before);
            if (dragged) {
                // Somewhere else on the screen, where the window manager would not put it by itself.
                dragTo(w, *before + QPoint(before->x() > 200 ? -97 : 97, before->y() > 200 ? -61 : 61));
                const std::optional<QPoint> moved = settledPlace(w);
                ASSERT_TRUE(moved);
                ASSERT_NE(*moved, *before) << "the drag moved nothing";
                before = moved;
            }
            for (const Step& s : k.awayAndBack)
                press(s);
            ASSERT_TRUE(program->instance(k.window).visible());
            EXPECT_EQ(settledPlace(windowOf(k.window)), before);
        }
    }
}
