// Speed and memory of the program as a pupil meets it: start-up against a bare Qt floor, the first
// opening and a new showing of every window, a key through a calculator's filter, a puzzle press with
// its redraw and a crossword check. All on the real Qt widgets.
#include "Pictures.h"
#include "ProbeSignal.h"
#include "Program.h"
#include "QtPlatform.h"
#include "WindowTable.h"

#include "Form10.h"
#include "Form7.h"
#include "frmcrv.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDeadlineTimer>
#include <QLineEdit>
#include <QTest>

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

extern char** environ;

using namespace orv;

namespace {

// ---- Start-up, in child processes ------------------------------------------------------------------

std::filesystem::path benchDir() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

struct Run {
    bool ok = false;
    double ms = 0;        // from the spawn (or the probe's own start mark) to the first delivered paint
    double maxRssMiB = 0; // peak resident memory of the child, as it reports it
};

// Spawns one probe; it reports through a pipe the moment of its first paint, or the begin and end of
// what it measured itself, and exits.
Run spawnProbe(const std::string& path, const std::string& argument = {}) {
    Run run;
    int fds[2];
    if (pipe(fds) != 0)
        return run;
    fcntl(fds[0], F_SETFD, FD_CLOEXEC);
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e)
        if (std::strncmp(*e, "ORV_PROBE_FD=", 13) != 0)
            env.emplace_back(*e);
    env.push_back("ORV_PROBE_FD=" + std::to_string(fds[1]));
    std::vector<char*> envp;
    for (auto& s : env)
        envp.push_back(s.data());
    envp.push_back(nullptr);
    std::string arg0 = path, arg1 = argument;
    char* argv[] = {arg0.data(), argument.empty() ? nullptr : arg1.data(), nullptr};

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const long long t0 = bench::monotonicNs();
    const int rc = posix_spawn(&pid, path.c_str(), &actions, nullptr, argv, envp.data());
    posix_spawn_file_actions_destroy(&actions);
    close(fds[1]);
    if (rc != 0) {
        close(fds[0]);
        return run;
    }
    std::string line;
    char buf[64];
    for (ssize_t n; (n = read(fds[0], buf, sizeof buf)) > 0;)
        line.append(buf, size_t(n));
    close(fds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    long long begin = 0, end = 0, peakKiB = 0;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 ||
        std::sscanf(line.c_str(), "%lld %lld %lld", &begin, &end, &peakKiB) != 3)
        return run;
    if (begin == 0)
        begin = t0;
    run.ok = end > begin && peakKiB > 0;
    run.ms = double(end - begin) / 1e6;
    run.maxRssMiB = double(peakKiB) / 1024.0;
    return run;
}

double median(std::vector<double> v) {
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// The program and the floor, alternately, in each iteration; the iteration's time is the program's.
void StartUp(benchmark::State& state) {
    const std::string program = (benchDir() / "orv_startup_probe").string();
    const std::string floor = (benchDir() / "orv_floor_probe").string();
    // Warm the page cache and the font caches for both before anything is measured.
    if (!spawnProbe(program).ok || !spawnProbe(floor).ok) {
        state.SkipWithError("a start-up probe did not reach its first paint");
        return;
    }
    std::vector<double> pTime, fTime, pMem, fMem;
    bool programFirst = true;
    for (auto _ : state) {
        Run p, f;
        if (programFirst) {
            p = spawnProbe(program);
            f = spawnProbe(floor);
        } else {
            f = spawnProbe(floor);
            p = spawnProbe(program);
        }
        programFirst = !programFirst;
        if (!p.ok || !f.ok) {
            state.SkipWithError("a start-up probe did not reach its first paint");
            return;
        }
        state.SetIterationTime(p.ms / 1000.0);
        pTime.push_back(p.ms);
        fTime.push_back(f.ms);
        pMem.push_back(p.maxRssMiB);
        fMem.push_back(f.maxRssMiB);
    }
    const double pt = median(pTime), ft = median(fTime), pm = median(pMem), fm = median(fMem);
    state.counters["program_ms"] = pt;
    state.counters["floor_ms"] = ft;
    state.counters["time_ratio"] = ft > 0 ? pt / ft : 0;
    state.counters["program_MiB"] = pm;
    state.counters["floor_MiB"] = fm;
    state.counters["memory_ratio"] = fm > 0 ? pm / fm : 0;
}

bool registered(WindowClass w) {
    return bool(makeWindowTable()[int(w)]);
}

// A window opened right after start-up in a fresh process: nothing decoded, no font loaded but the
// main window's. The time runs from the call that shows it to its first delivered paint.
void FirstOpeningCold(benchmark::State& state, WindowClass w) {
    if (!registered(w)) {
        state.SkipWithError("window not in the table yet");
        return;
    }
    const std::string probe = (benchDir() / "orv_startup_probe").string();
    std::vector<double> time, mem;
    for (auto _ : state) {
        const Run r = spawnProbe(probe, windowClassName(w));
        if (!r.ok) {
            state.SkipWithError("the window was not painted");
            return;
        }
        state.SetIterationTime(r.ms / 1000.0);
        time.push_back(r.ms);
        mem.push_back(r.maxRssMiB);
    }
    // The median resists the odd slow spawn on a shared machine.
    state.counters["median_ms"] = median(time);
    state.counters["peak_MiB"] = median(mem);
}

// ---- In-process, on the real widgets ----------------------------------------------------------------

// Notes the first paint of one top-level window after it is armed; the window is named by a
// function, since a window's widget exists only once the window is loaded.
class PaintWatch : public QObject {
public:
    PaintWatch() { qApp->installEventFilter(this); }
    ~PaintWatch() override { qApp->removeEventFilter(this); }
    void arm(std::function<QWidget*()> top) {
        top_ = std::move(top);
        painted_ = false;
    }
    // Runs the event loop until the armed window has been painted (a paint pass ends before the
    // next round of events).
    bool wait() {
        const QDeadlineTimer deadline(2000);
        while (!painted_ && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents);
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        return painted_;
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (!painted_ && e->type() == QEvent::Paint && top_ && o->isWidgetType())
            if (QWidget* top = top_(); top && static_cast<QWidget*>(o)->window() == top)
                painted_ = true;
        return false;
    }

private:
    std::function<QWidget*()> top_;
    bool painted_ = false;
};

void settle() {
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// A whole program started into its main menu, with nothing decoded yet.
struct Session {
    QtPlatform platform;
    std::unique_ptr<Program> program;
    PaintWatch watch;

    Session() {
        clearPictureCache();
        program = std::make_unique<Program>(platform, makeWindowTable());
        watch.arm(topOf(WindowClass::Form1));
        program->start();
        watch.wait();
    }
    ~Session() {
        program.reset();
        settle();
    }
    std::function<QWidget*()> topOf(WindowClass w) {
        return [this, w]() -> QWidget* {
            const Form* f = program->existing(w);
            return f ? platform.windowWidget(*f) : nullptr;
        };
    }
    // Shows a window and waits for its first paint.
    bool open(WindowClass w) {
        watch.arm(topOf(w));
        program->show(w);
        return watch.wait();
    }
};

// Showing a window of a fresh program: its instance, its load, its view and its first paint.
void FirstOpening(benchmark::State& state, WindowClass w) {
    if (!registered(w)) {
        state.SkipWithError("window not in the table yet");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        auto s = std::make_unique<Session>();
        state.ResumeTiming();
        const bool ok = s->open(w);
        state.PauseTiming();
        s.reset();
        state.ResumeTiming();
        if (!ok) {
            state.SkipWithError("the window was not painted");
            return;
        }
    }
}

// Showing a loaded window again after it was hidden.
void ShowAgain(benchmark::State& state, WindowClass w) {
    if (!registered(w)) {
        state.SkipWithError("window not in the table yet");
        return;
    }
    Session s;
    if (!s.open(w)) {
        state.SkipWithError("the window was not painted");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        s.program->hide(w);
        settle();
        state.ResumeTiming();
        if (!s.open(w)) {
            state.SkipWithError("the window was not painted");
            return;
        }
    }
}

// One digit typed into Ohm's law's voltage box: the key event, the filter, the insertion, the model.
void CalculatorKey(benchmark::State& state) {
    if (!registered(WindowClass::Form7)) {
        state.SkipWithError("window not in the table yet");
        return;
    }
    Session s;
    s.open(WindowClass::Form7);
    auto& form = s.program->instance<Form7>();
    auto* box = qobject_cast<QLineEdit*>(s.platform.widget(form.c().Text1));
    if (!box) {
        state.SkipWithError("no text box");
        return;
    }
    int typed = 0;
    for (auto _ : state) {
        if (++typed == 200) {
            state.PauseTiming();
            box->clear();
            typed = 0;
            state.ResumeTiming();
        }
        QTest::keyClick(box, Qt::Key_7);
    }
    if (form.c().Text1.text().isEmpty())
        state.SkipWithError("the key did not reach the box");
}

// A tile beside the empty cell pressed on the real board, and the board's redraw painted.
void PuzzlePress(benchmark::State& state) {
    if (!registered(WindowClass::Form10)) {
        state.SkipWithError("window not in the table yet");
        return;
    }
    Session s;
    s.open(WindowClass::Form10);
    auto& form = s.program->instance<Form10>();
    Board& board = form.board;
    QWidget* client = s.platform.clientWidget(form);
    QWidget* top = s.platform.windowWidget(form);
    for (auto _ : state) {
        state.PauseTiming();
        // A neighbour of the empty cell whose move does not finish the picture (which asks a question).
        const int er = board.emptyRow, ec = board.emptyCol;
        int row = 0, col = 0;
        for (auto [dr, dc] : {std::pair{0, 1}, {0, -1}, {1, 0}, {-1, 0}}) {
            if (!Pole::onBoard(er + dr, ec + dc))
                continue;
            Pole next = board.pole;
            std::swap(next(er, ec), next(er + dr, ec + dc));
            Pole solved;
            for (int i = 0; i < 15; ++i)
                solved(i / 4 + 1, i % 4 + 1) = std::int16_t(i + 1);
            if (next == solved)
                continue;
            row = er + dr;
            col = ec + dc;
            break;
        }
        const QPoint at(int(((col - 0.5) * board.cellWidth) / kTwipsPerPixel),
                        int(((row - 0.5) * board.cellHeight) / kTwipsPerPixel));
        s.watch.arm([top] { return top; });
        state.ResumeTiming();
        QTest::mousePress(client, Qt::LeftButton, Qt::NoModifier, at);
        const bool painted = s.watch.wait();
        state.PauseTiming();
        QTest::mouseRelease(client, Qt::LeftButton, Qt::NoModifier, at);
        const bool moved = board.emptyRow == row && board.emptyCol == col;
        state.ResumeTiming();
        if (!painted || !moved) {
            state.SkipWithError("the press did not move a tile and redraw");
            return;
        }
    }
}

// The crossword's check over a filled grid, clicked on the real button.
void CrosswordCheck(benchmark::State& state) {
    if (!registered(WindowClass::frmcrv)) {
        state.SkipWithError("window not in the table yet");
        return;
    }
    Session s;
    s.open(WindowClass::frmcrv);
    auto& form = s.program->instance<frmcrv>();
    for (const CrosswordWord& word : kCrosswordWords) {
        const QString answer = QString::fromUtf8(word.answer);
        int i = 0;
        for (std::int8_t n : word.cells)
            if (n > 0)
                form.c().letterCells[std::size_t(n - 1)]->setText(answer.mid(i++, 1));
    }
    auto* button = qobject_cast<QAbstractButton*>(s.platform.widget(form.c().Command1));
    if (!button) {
        state.SkipWithError("no check button");
        return;
    }
    for (auto _ : state)
        button->click();
    state.counters["score"] = form.c().TextBox37.text().trimmed().toInt();
}

const WindowClass kOthers[] = {
    WindowClass::Form3,  WindowClass::Form4,  WindowClass::Form5, WindowClass::Form7, WindowClass::Form12,
    WindowClass::Form11, WindowClass::Form10, WindowClass::Form8, WindowClass::Form9, WindowClass::frm2,
    WindowClass::frm3,   WindowClass::frmcrv, WindowClass::frmInf};

void registerAll() {
    benchmark::RegisterBenchmark("StartUp", StartUp)
        ->Iterations(30)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
    for (WindowClass w : kOthers)
        benchmark::RegisterBenchmark((std::string("FirstOpening/") + windowClassName(w)).c_str(),
                                     FirstOpening, w)
            ->Unit(benchmark::kMillisecond);
    for (WindowClass w : kOthers)
        benchmark::RegisterBenchmark((std::string("FirstOpeningCold/") + windowClassName(w)).c_str(),
                                     FirstOpeningCold, w)
            ->Iterations(10)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
    for (WindowClass w : kOthers)
        benchmark::RegisterBenchmark((std::string("ShowAgain/") + windowClassName(w)).c_str(), ShowAgain, w)
            ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("CalculatorKey", CalculatorKey)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("PuzzlePress", PuzzlePress)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("CrosswordCheck", CrosswordCheck)->Unit(benchmark::kMicrosecond);
}

QtMessageHandler gDefaultHandler = nullptr;

// The offscreen platform's notes on what it cannot do (raise, size hints) would bury the report.
void quietHandler(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type != QtFatalMsg && type != QtCriticalMsg &&
        (message.contains(QLatin1String("does not support")) ||
         message.contains(QLatin1String("XDG_RUNTIME_DIR"))))
        return;
    if (gDefaultHandler)
        gDefaultHandler(type, context, message);
}

} // namespace

int main(int argc, char** argv) {
    gDefaultHandler = qInstallMessageHandler(quietHandler);
    // The offscreen platform unless the caller names one (e.g. QT_QPA_PLATFORM=xcb with a display);
    // the start-up probes inherit the choice.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    app.setApplicationName(Program::title());
    QtPlatform::setUpApplication(QStringLiteral("icons/form1.ico"));
    registerAll();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
