#pragma once

// The whole program on a real X server with a window manager, and what the tests read from the server.
#include "Scripted.h"

#include "QtPlatform.h"

#include <QAbstractButton>
#include <QAction>
#include <QGuiApplication>
#include <QTest>
#include <QWidget>

#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>
#include <optional>

namespace orv::test {

inline xcb_connection_t* connection() {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

inline xcb_window_t rootWindow() {
    return xcb_setup_roots_iterator(xcb_get_setup(connection())).data->root;
}

// Whether a window manager has announced itself on the root window.
inline bool windowManagerRunning() {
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
inline std::optional<QPoint> screenPlace(xcb_window_t w) {
    xcb_connection_t* c = connection();
    auto* attrs = xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, w), nullptr);
    const bool viewable = attrs && attrs->map_state == XCB_MAP_STATE_VIEWABLE;
    free(attrs);
    if (!viewable)
        return std::nullopt;
    auto* at =
        xcb_translate_coordinates_reply(c, xcb_translate_coordinates(c, w, rootWindow(), 0, 0), nullptr);
    if (!at)
        return std::nullopt;
    const QPoint p(at->dst_x, at->dst_y);
    free(at);
    return p;
}

// The place once the window manager has finished with the window: mapped, and still for a while.
inline std::optional<QPoint> settledPlace(xcb_window_t w) {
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

struct Step {
    WindowClass window;
    const char* control;
};

// A fresh program on the desktop, started into the main menu.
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
    Control& controlOf(const Step& s) {
        return test::control(program->instance(s.window), QString::fromUtf8(s.control));
    }
    // The pupil chooses a menu item or presses a button.
    void press(const Step& s) {
        Control& c = controlOf(s);
        if (c.kind() == ControlKind::MenuItem)
            platform.action(static_cast<MenuItem&>(c))->trigger();
        else
            qobject_cast<QAbstractButton*>(platform.widget(c))->click();
    }
    xcb_window_t windowOf(WindowClass w) {
        return xcb_window_t(platform.windowWidget(program->instance(w))->winId());
    }
};

} // namespace orv::test
