#pragma once

#include <QByteArray>
#include <QEvent>
#include <QFile>
#include <QObject>
#include <QTimer>
#include <QWidget>

#include <ctime>
#include <functional>
#include <unistd.h>

namespace orv::bench {

inline long long monotonicNs() {
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<long long>(ts.tv_sec) * 1000000000LL + ts.tv_nsec;
}

// The peak resident memory of this process since its exec, in KiB. (The rusage of a spawned child
// would also count the spawning benchmark's own pages: Linux carries the parent's high-water mark
// into the child across exec.)
inline long long peakResidentKiB() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (QByteArray line; !(line = status.readLine()).isEmpty();)
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong();
    return 0;
}

// Writes "begin end peak" to the benchmark that spawned this probe (the descriptor named by
// ORV_PROBE_FD): the measured span in CLOCK_MONOTONIC nanoseconds (begin 0: from the spawn) and
// the peak memory in KiB. Then ends the process at once, so teardown is not measured.
[[noreturn]] inline void reportAndExit(long long begin, long long end) {
    const QByteArray fd = qgetenv("ORV_PROBE_FD");
    if (!fd.isEmpty()) {
        const QByteArray text = QByteArray::number(begin) + ' ' + QByteArray::number(end) + ' ' +
                                QByteArray::number(peakResidentKiB()) + '\n';
        const ssize_t written = write(fd.toInt(), text.constData(), size_t(text.size()));
        (void)written;
    }
    _exit(0);
}

// Calls back once, right after the first paint of a top-level window has been delivered.
class FirstPaint : public QObject {
public:
    FirstPaint() = default;
    // `window` names the top-level widget to watch (null while it does not exist yet).
    void arm(std::function<QWidget*()> window, std::function<void()> painted) {
        window_ = std::move(window);
        painted_ = std::move(painted);
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (!window_ || e->type() != QEvent::Paint || !o->isWidgetType())
            return false;
        QWidget* top = window_();
        if (!top || static_cast<QWidget*>(o)->window() != top)
            return false;
        window_ = nullptr;
        // The paint pass over the whole window ends before a zero timer fires.
        QTimer::singleShot(0, this, [f = std::move(painted_)] { f(); });
        return false;
    }

private:
    std::function<QWidget*()> window_;
    std::function<void()> painted_;
};

} // namespace orv::bench
