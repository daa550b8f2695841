// On a real X server with a window manager: where a window stands when it is shown again.
#include "Desktop.h"

using namespace orv;
using namespace orv::test;

namespace {

// What the pupil does by dragging the title bar: the window manager moves the window.
void dragTo(xcb_window_t w, QPoint p) {
    const uint32_t values[] = {uint32_t(p.x()), uint32_t(p.y())};
    xcb_configure_window(connection(), w, XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y, values);
    xcb_flush(connection());
}

struct Case {
    const char* name;
    WindowClass window;
    std::vector<Step> open;        // from the start, until the window is up
    std::vector<Step> awayAndBack; // steps that hide it and show it again
};

const Case kCases[] = {
    {"main menu: puzzle, then its Back",
     WindowClass::Form1,
     {},
     {{WindowClass::Form1, "game"}, {WindowClass::Form3, "nas"}}},
    {"puzzle title: start, then the board's Back",
     WindowClass::Form3,
     {{WindowClass::Form1, "game"}},
     {{WindowClass::Form3, "Command1"}, {WindowClass::Form10, "Back"}}},
    {"gallery: the quiz, then its Back",
     WindowClass::Form5,
     {{WindowClass::Form1, "science"}},
     {{WindowClass::Form5, "Флаги"}, {WindowClass::frm2, "Проект"}}},
    {"authors: the gallery, the main menu, the authors again",
     WindowClass::Form4,
     {{WindowClass::Form1, "creators"}},
     {{WindowClass::Form4, "science"}, {WindowClass::Form5, "Back"}, {WindowClass::Form1, "creators"}}},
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
