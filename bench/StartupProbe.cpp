// The program's own start-up, as app/main.cpp runs it, ended right after the main window's first paint.
// With a window class name as its argument, it then opens that window and reports how long it took
// from the call to its first delivered paint: a first opening with everything still cold.
#include "ProbeSignal.h"

#include "Program.h"
#include "QtPlatform.h"
#include "WindowTable.h"

#include <QApplication>

#include <cstring>
#include <optional>

namespace {
std::optional<orv::WindowClass> windowNamed(const char* name) {
    for (int i = 0; i < orv::kWindowCount; ++i)
        if (std::strcmp(orv::windowClassName(orv::WindowClass(i)), name) == 0)
            return orv::WindowClass(i);
    return std::nullopt;
}
} // namespace

int main(int argc, char** argv) {
    std::optional<orv::WindowClass> second;
    if (argc > 1 && !(second = windowNamed(argv[1])))
        return 2;
    QApplication app(argc, argv);
    app.setApplicationName(orv::Program::title());
    orv::QtPlatform::setUpApplication(QStringLiteral("icons/form1.ico"));
    orv::QtPlatform platform;
    orv::Program program(platform, orv::makeWindowTable());

    orv::bench::FirstPaint probe;
    const auto top = [&](orv::WindowClass w) {
        return [&platform, &program, w]() -> QWidget* {
            const orv::Form* f = program.existing(w);
            return f ? platform.windowWidget(*f) : nullptr;
        };
    };
    long long begin = 0;
    probe.arm(top(orv::WindowClass::Form1), [&] {
        if (!second)
            orv::bench::reportAndExit(0, orv::bench::monotonicNs());
        probe.arm(top(*second), [&] { orv::bench::reportAndExit(begin, orv::bench::monotonicNs()); });
        begin = orv::bench::monotonicNs();
        program.show(*second);
    });
    app.installEventFilter(&probe);
    program.start();
    if (program.ended())
        return 1;
    return app.exec();
}
