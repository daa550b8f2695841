// A random walk through the whole program on the real Qt widgets: thousands of user actions chosen by
// a seeded generator, with the program's invariants checked after every one. The seed is printed so a
// failure can be replayed: ORVENTA_WALK_SEED=<seed> ORVENTA_WALK_ACTIONS=<count>.
#include "Printers.h"

#include "Form10.h"
#include "Form11.h"
#include "Form12.h"
#include "Form5.h"
#include "Form7.h"
#include "Form8.h"
#include "Form9.h"
#include "NumericInput.h"
#include "Program.h"
#include "QtPlatform.h"
#include "WindowView.h"
#include "WindowTable.h"
#include "frm2.h"
#include "frmInf.h"
#include "frmcrv.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <deque>
#include <map>
#include <memory>
#include <random>

using namespace orv;

namespace {

// This default is odd, so a run without the environment variable walks under the Russian comma
// locale; the decimal point is exercised only when an even seed is given.
constexpr std::uint64_t kDefaultSeed = 20261221;
constexpr int kDefaultActions = 3000;

// An unset, empty, negative or non-numeric variable makes toULongLong() clear ok, and the fallback
// is used. A plain 0 parses, so it counts as a given value.
std::uint64_t envNumber(const char* name, std::uint64_t fallback) {
    bool ok = false;
    const qulonglong v = qEnvironmentVariable(name).toULongLong(&ok);
    return ok ? v : fallback;
}

// The time of day comes from the walk, so the shuffles and draws that seed from it replay too.
class WalkPlatform : public QtPlatform {
public:
    explicit WalkPlatform(double timeOfDay) : time_(timeOfDay) {}
    // The clock stands still for the platform's whole life; a new time is drawn only when
    // restart() builds the next platform.
    double timeOfDay() override { return time_; }

private:
    double time_;
};

// A replay needs the same draws in the same order. One draw added, removed or moved changes every
// later choice for a given seed. The distributions are built afresh for each draw and carry no
// state over. Their mapping is left to the standard library, so a seed replays the same walk only
// with the same library implementation.
class Rng {
public:
    explicit Rng(std::uint64_t seed) : g_(seed) {}
    // Gives 0 to n - 1, so below(5) yields 0 to 4. For n of 1 or less it returns 0 without using
    // up a draw, which also keeps an invalid range away from the distribution.
    int below(int n) { return n <= 1 ? 0 : int(std::uniform_int_distribution<int>(0, n - 1)(g_)); }
    bool chance(double p) { return std::uniform_real_distribution<double>(0, 1)(g_) < p; }
    // The vector must not be empty, because below(0) gives 0 and element 0 would then be read. The
    // result refers into the vector and lives no longer than it does.
    template <class T> const T& pick(const std::vector<T>& v) { return v[std::size_t(below(int(v.size())))]; }
    std::uint64_t next() { return g_(); }

private:
    std::mt19937_64 g_;
};

// A key as a keyboard delivers it.
struct Key {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    // The characters the key event carries; empty for keys such as the arrows, which type nothing.
    QString text;
    // The label used in the log, needed where the text is empty or not printable.
    QString name;
};

// The table is drawn from evenly, so an entry's weight is the number of times it is listed: a
// digit, comma, period, Enter or Backspace stands twice where most others stand once. Changing the
// order or the count changes what an old seed types.
std::vector<Key> keyTable() {
    std::vector<Key> keys;
    // A printable key names itself; only keys with blank, control or empty text pass a name of
    // their own.
    const auto plain = [&](Qt::Key k, QString text, QString name = {}) {
        keys.push_back({k, Qt::NoModifier, text, name.isEmpty() ? text : name});
    };
    // Qt numbers its digit keys consecutively, so '7' becomes Key_0 + 7.
    for (char d = '0'; d <= '9'; ++d)
        for (int twice = 0; twice < 2; ++twice) // digits come often
            plain(Qt::Key(Qt::Key_0 + (d - '0')), QString(QChar(d)));
    // The letters e and d serve as exponent marks in samples such as 1e3 and 1d2 in randomText(),
    // so typed keys can form such numbers too.
    for (char l : {'a', 'e', 'd', 'x', 'z'})
        plain(Qt::Key(Qt::Key_A + (l - 'a')), QString(QChar(l)));
    keys.push_back({Qt::Key_E, Qt::ShiftModifier, "E", "E"});
    keys.push_back({Qt::Key_D, Qt::ShiftModifier, "D", "D"});
    // Qt's letter keys carry the code of the upper-case letter. The same rule is applied to
    // Cyrillic: 'к' (U+043A) is sent as key U+041A, while the text keeps the lower-case letter.
    // Letters that repeat in the string come up more often.
    for (QChar c : QStringLiteral("килограмсекундджоульньютонтрКЖ"))
        plain(Qt::Key(c.toUpper().unicode()), QString(c));
    plain(Qt::Key_Minus, "-");
    plain(Qt::Key_Plus, "+");
    plain(Qt::Key_Comma, ",");
    plain(Qt::Key_Comma, ",");
    plain(Qt::Key_Period, ".");
    plain(Qt::Key_Period, ".");
    plain(Qt::Key_Space, " ", "Space");
    plain(Qt::Key_Return, "\r", "Enter");
    plain(Qt::Key_Return, "\r", "Enter");
    plain(Qt::Key_Backspace, "\b", "Backspace");
    plain(Qt::Key_Backspace, "\b", "Backspace");
    plain(Qt::Key_Delete, QString(QChar(127)), "Delete");
    plain(Qt::Key_Left, {}, "Left");
    plain(Qt::Key_Right, {}, "Right");
    plain(Qt::Key_Home, {}, "Home");
    plain(Qt::Key_End, {}, "End");
    plain(Qt::Key_Tab, "\t", "Tab");
    // With Ctrl held, a letter's text is its control character, counted from 1 for A: V is the
    // 22nd letter, so its text is character 22.
    for (auto [k, letter] :
         {std::pair{Qt::Key_V, 'V'}, {Qt::Key_C, 'C'}, {Qt::Key_X, 'X'}, {Qt::Key_A, 'A'}, {Qt::Key_Z, 'Z'}})
        keys.push_back({k, Qt::ControlModifier, QString(QChar(letter - 'A' + 1)),
                        QStringLiteral("Ctrl+") + QChar(letter)});
    // A second entry doubles the weight of pasting from the keyboard.
    keys.push_back({Qt::Key_V, Qt::ControlModifier, QString(QChar(22)), "Ctrl+V"});
    return keys;
}

// Texts for pastes and names: numbers of the reading grammar, values at and beyond the data limits,
// and text that holds no number at all.
QString randomText(Rng& r) {
    // Many samples sit in pairs on either side of a limit: 32767 and 32768 for 16-bit integers,
    // 3.4e38 and 3.5e38 for single precision, 1e308 and 1e309 for double precision. 1e-46 and
    // 1e-400 lie below the smallest single and double. The list is picked by index, so a new entry
    // changes what old seeds paste.
    static const std::vector<QString> fixed = {"",
                                               "0",
                                               "-0",
                                               ".",
                                               "-",
                                               "+",
                                               ",",
                                               "5.",
                                               ".5",
                                               "2,5",
                                               "12.5.3",
                                               "1e3",
                                               "1E-3",
                                               "1d2",
                                               "2D+2",
                                               "1e",
                                               "32767",
                                               "32768",
                                               "-32768",
                                               "-32769",
                                               "65536",
                                               "1e38",
                                               "3.4e38",
                                               "3.5e38",
                                               "1e39",
                                               "1e308",
                                               "1e309",
                                               "1e-46",
                                               "1e-400",
                                               "1e999999999",
                                               "-1e999999999",
                                               "0.004",
                                               "0.005",
                                               "1234.5",
                                               "999999999",
                                               "1 2",
                                               "\t7\n",
                                               "abc",
                                               "12abc",
                                               "секунда",
                                               "килограмм",
                                               "Ньютон",
                                               "NaN",
                                               "inf",
                                               "0x1F",
                                               "&H10",
                                               "   ",
                                               "0000000000000000000000000000000000000000001",
                                               "1" + QString(400, '0'),
                                               "0." + QString(400, '0') + "1",
                                               QString(5000, '9'),
                                               QString(300, u'ж')};
    // Six texts in ten come from the list; the rest are 1 to 12 random characters.
    if (r.chance(0.6))
        return r.pick(fixed);
    // The digits are repeated so that about three characters in four are digits and many of the
    // strings come close to being numbers.
    static const QString alphabet =
        QStringLiteral("0123456789012345678901234567890123456789.,-+eEdD \tabcжя");
    QString s;
    for (int n = r.below(12) + 1; n > 0; --n)
        s += alphabet[r.below(int(alphabet.size()))];
    return s;
}

// Captions in the model break lines with a carriage return, while the label on screen holds a line
// feed. The copy is converted so that the two can be compared.
QString shown(QString s) {
    return s.replace(QChar(13), QChar(10));
}

QString describe(const Control& c) {
    return QStringLiteral("%1.%2").arg(windowClassName(c.form().windowClass()), c.displayName());
}

// The result texts of one calculator, as a pattern over its literals and formatted numbers.
QRegularExpression resultPattern(std::initializer_list<QString> alternatives) {
    // Each alternative is already a pattern, so literal text must come through lit(). An empty
    // alternative lets the label be blank.
    QStringList parts;
    for (const QString& a : alternatives)
        parts << a;
    // The group makes both anchors apply to every alternative. Without it, ^ would bind only to
    // the first and $ only to the last, and a caption with extra text around a valid one could
    // match.
    return QRegularExpression(QStringLiteral("^(?:") + parts.join(u'|') + QStringLiteral(")$"));
}

// Keeps punctuation literal: the full stop that ends a message then matches a full stop and not
// any character.
QString lit(const QString& s) {
    return QRegularExpression::escape(s);
}

// A Qt message handler is a plain function without an object, so the handler that Walk's
// constructor replaced has to be kept in a global.
QtMessageHandler gPreviousHandler = nullptr;

// The offscreen platform notes every raise it cannot do; thousands of them would bury a failure.
void quietHandler(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    // Only a warning with this wording is dropped; everything else goes on to the previous
    // handler.
    if (type == QtWarningMsg && message.contains(QLatin1String("This plugin does not support")))
        return;
    if (gPreviousHandler)
        gPreviousHandler(type, context, message);
}

// Drives one seeded walk. run() repeats act(), settle() and checkInvariants(), and replaces the
// program whenever an action has ended it. Handlers that open a modal box block inside act(), so a
// zero-interval timer calls answerModal() from the box's own event loop. The checks report through
// fail(), which keeps the first failure, and run() turns that into one test failure with the last
// logged actions.
class Walk {
public:
    // The order matters: the locale is set before buildPatterns() reads its decimal separator, and
    // the timer runs before restart(), so a box opened while the program starts would get its
    // answer instead of blocking the test.
    Walk(std::uint64_t seed, int actions) : seed_(seed), actions_(actions), rng_(seed), keys_(keyTable()) {
        gPreviousHandler = qInstallMessageHandler(quietHandler);
        // A comma locale on odd seeds: the results must follow the decimal separator either way.
        comma_ = seed % 2 == 1;
        QLocale::setDefault(comma_ ? QLocale(QLocale::Russian, QLocale::Russia)
                                   : QLocale(QLocale::English, QLocale::UnitedStates));
        buildPatterns();
        // With interval 0 the timer fires on each pass of whatever event loop is running,
        // including the nested loop of a modal box.
        answerer_.setInterval(0);
        QObject::connect(&answerer_, &QTimer::timeout, [this] { answerModal(); });
        answerer_.start();
        restart();
    }
    // The timer stops first because its callback uses the members torn down next. The program goes
    // before the platform it holds a reference to, and settle() runs deferred deletions between
    // the two.
    ~Walk() {
        answerer_.stop();
        program_.reset();
        settle();
        platform_.reset();
        settle();
        // Puts back the locale that main() pinned, so tests that run later do not inherit the
        // walk's.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        qInstallMessageHandler(gPreviousHandler);
    }

    void run() {
        QElapsedTimer clock;
        clock.start();
        // step_ is one past the last action when the loop ends. If action 57 breaks an invariant,
        // the increment makes it 58 before the condition stops the loop, so step_ - 1 gives 57,
        // the count a replay needs.
        for (step_ = 1; step_ <= actions_ && failure_.isEmpty(); ++step_) {
            act();
            settle();
            // The end state has to be checked before restart(), which discards the program and the
            // platform being examined. The fresh program then goes through checkInvariants() in
            // the same step.
            if (program_->ended()) {
                checkEnded();
                note(QStringLiteral("the program ended; a fresh one starts"));
                ++restarts_;
                restart();
            }
            checkInvariants();
        }
        QStringList on;
        for (auto [w, n] : actionsOn_)
            on << QStringLiteral("%1 %2").arg(windowClassName(w)).arg(n);
        std::printf(
            "random walk: %d actions in %.1f s, %d fresh programs, %d boxes answered, %d tiles moved, "
            "%d wins, best crossword score %d; actions on %s\n",
            step_ - 1, clock.elapsed() / 1000.0, restarts_, boxesAnswered_, tilesMoved_, wins_, bestScore_,
            qPrintable(on.join(QStringLiteral(", "))));
        std::fflush(stdout);
        if (!failure_.isEmpty()) {
            QString trail;
            for (const QString& line : log_)
                trail += QStringLiteral("  ") + line + u'\n';
            // The replay line stops at the failing action, so the replayed walk ends where this
            // one broke.
            ADD_FAILURE() << "invariant broken after action " << step_ - 1
                          << " (replay: ORVENTA_WALK_SEED=" << seed_ << " ORVENTA_WALK_ACTIONS=" << step_ - 1
                          << "):\n  " << failure_.toStdString() << "\nlast actions:\n"
                          << trail.toStdString();
        }
    }

private:
    // ---- the program and its windows

    void restart() {
        // The old program goes before its platform, with its deferred deletions run in between.
        // The new platform gets a time of day in whole hundredths: a draw of 8639999 becomes
        // 86399.99, the last hundredth before midnight.
        program_.reset();
        settle();
        platform_.reset();
        // Seconds since midnight, whole hundredths as the time of day gives them.
        platform_ = std::make_unique<WalkPlatform>(double(rng_.below(8640000)) / 100.0);
        program_ = std::make_unique<Program>(*platform_, makeWindowTable());
        // These three describe the program just discarded, so they are reset before the new one
        // starts.
        scoreTyped_ = false;
        crosswordLoaded_ = false;
        // The empty name counts as known from the start, so a verdict given before the pupil has a
        // name is accepted.
        quizNames_ = {QString()};
        program_->start();
        settle();
    }

    static void settle() {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        // processEvents() alone can leave objects passed to deleteLater() alive. Sending their
        // deletion events here keeps closed windows from turning up among the top-level widgets
        // that the checks examine.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The list follows the order of the window classes and not the stacking on screen, so a draw
    // from it can be repeated.
    std::vector<Form*> visibleForms() const {
        std::vector<Form*> v;
        for (int i = 0; i < kWindowCount; ++i)
            if (Form* f = program_->existing(WindowClass(i)); f && f->loaded() && f->visible())
                v.push_back(f);
        return v;
    }

    // Gives null both for a window that does not exist and for one that exists but is not loaded,
    // so a check can skip either with a single test.
    template <class T> T* loaded() const {
        T* f = program_->existing<T>();
        return f && f->loaded() ? f : nullptr;
    }

    QWidget* top(const Form& f) const { return platform_->windowWidget(f); }

    // Widgets of a visible window that a pupil could reach with the mouse.
    std::vector<Control*> reachable(Form& f, std::initializer_list<ControlKind> kinds) const {
        // Visibility is asked relative to the window, so only a control hidden itself or by a
        // parent inside the window is left out. Disabled controls stay in, since a pupil can click
        // those as well.
        std::vector<Control*> v;
        for (Control* c : f.controls())
            if (std::find(kinds.begin(), kinds.end(), c->kind()) != kinds.end())
                if (QWidget* w = platform_->widget(*c); w && w->isVisibleTo(top(f)))
                    v.push_back(c);
        return v;
    }

    void note(const QString& line) {
        // Actions are noted before they run where possible, so that the log already names the
        // action when a box or a failure comes out of it.
        log_.push_back(QStringLiteral("#%1 %2").arg(step_).arg(line));
        // Only the last 40 lines are kept, which bounds the trail printed on failure.
        if (log_.size() > 40)
            log_.pop_front();
    }

    // ---- actions

    // The window acted on: mostly the active one, where a pupil's attention is, else any visible one.
    Form* chooseWindow() {
        const auto forms = visibleForms();
        if (forms.empty())
            return nullptr;
        // When none of the program's visible windows is the active one, the loop finds nothing and
        // the even choice below decides.
        if (rng_.chance(0.6))
            for (Form* f : forms)
                if (top(*f) == QApplication::activeWindow())
                    return f;
        return rng_.pick(forms);
    }

    void act() {
        // The name is recorded before the action because the action may change it, while a verdict
        // already on screen still carries the old one.
        if (const frm2* quiz = program_->existing<frm2>())
            quizNames_.insert(quiz->strName);
        Form* f = chooseWindow();
        if (!f)
            return fail(QStringLiteral("no window is visible while the program runs"));
        // Counted per window for the closing summary, which shows how evenly the walk spread.
        ++actionsOn_[f->windowClass()];
        struct Choice {
            // A share relative to the sum of the offered weights, not a percentage.
            int weight;
            void (Walk::*run)(Form&);
        };
        // Only what the window offers: a pupil does not click where there is no button.
        std::vector<Choice> choices = {{15, &Walk::pressClient}, {3, &Walk::closeWindow}, {2, &Walk::wait}};
        if (f->hasMenu())
            choices.push_back({14, &Walk::menuItem});
        if (!reachable(*f, {ControlKind::CommandButton, ControlKind::CheckBox, ControlKind::OptionButton})
                 .empty())
            choices.push_back({22, &Walk::click});
        if (!reachable(*f, {ControlKind::TextBox}).empty()) {
            choices.push_back({26, &Walk::type});
            choices.push_back({8, &Walk::paste});
        }
        if (f->windowClass() == WindowClass::frmcrv)
            choices.push_back({10, &Walk::typeCrosswordWord});
        // The board window gets a second entry for presses, which raises their weight from 15 to
        // 55 so that tiles move often.
        if (f->windowClass() == WindowClass::Form10) {
            choices.push_back({40, &Walk::pressClient});
            choices.push_back({3, &Walk::arrangeBoardNearlySolved});
        }
        int total = 0;
        for (const Choice& c : choices)
            total += c.weight;
        // The draw walks down the list, taking off each weight it passes. With only the three
        // basic choices the total is 20; a draw of 16 passes the 15 of pressClient(), leaves 1,
        // and lands within the 3 of closeWindow().
        int r = rng_.below(total);
        for (const Choice& c : choices) {
            if (r < c.weight) {
                (this->*c.run)(*f);
                return;
            }
            r -= c.weight;
        }
    }

    void menuItem(Form& f) {
        std::vector<MenuItem*> items;
        for (Control* c : f.controls())
            if (c->kind() == ControlKind::MenuItem)
                items.push_back(static_cast<MenuItem*>(c));
        if (items.empty())
            return;
        // The exit item, once picked, is drawn again three times in four, and that draw may land
        // on it again. Among eight items its chance falls from 1/8 to about 4 in 100.
        MenuItem* item = rng_.pick(items);
        // "Выход" ends the walk's program; it is chosen less often, so that the walk gets deep.
        if (item->name() == QLatin1String("exit") && rng_.chance(0.75))
            item = rng_.pick(items);
        QAction* a = platform_->action(*item);
        if (!a)
            return fail(QStringLiteral("menu item %1 has no action").arg(describe(*item)));
        // The note comes first because trigger() runs the handler at once: it may show a modal
        // box, close this window or end the program before it returns. Nothing after it may touch
        // f.
        note(QStringLiteral("menu %1 \"%2\"").arg(describe(*item), item->caption()));
        a->trigger();
    }

    // Presses one reachable button, at a random point at least two pixels inside its edge unless
    // it is a radio button. Disabled buttons are clicked too and marked in the log;
    // checkControls() then still demands that model and view agree.
    void click(Form& f) {
        const auto controls =
            reachable(f, {ControlKind::CommandButton, ControlKind::CheckBox, ControlKind::OptionButton});
        if (controls.empty())
            return;
        Control* c = rng_.pick(controls);
        auto* w = qobject_cast<QAbstractButton*>(platform_->widget(*c));
        if (!w)
            return fail(QStringLiteral("%1 has no button").arg(describe(*c)));
        // A radio button takes clicks on its indicator and caption only.
        const QPoint at = qobject_cast<QRadioButton*>(w)
                              ? QPoint(6, w->height() / 2)
                              : QPoint(2 + rng_.below(std::max(1, w->width() - 4)),
                                       2 + rng_.below(std::max(1, w->height() - 4)));
        note(QStringLiteral("click %1%2")
                 .arg(describe(*c), w->isEnabled() ? QString() : QStringLiteral(" (disabled)")));
        // Decided before the click, because the click may unload the window and the control could
        // not be asked afterwards.
        const bool check =
            c->form().windowClass() == WindowClass::frmcrv && c->name() == QLatin1String("Command1");
        QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, at);
        if (check && failure_.isEmpty())
            checkScore();
    }

    // The box is written only when the window has a reachable text box. Callers test the returned
    // line edit, which is null when there is none or when the widget is of another type, before
    // they use the box.
    QLineEdit* pickBox(Form& f, TextBox** box) {
        const auto boxes = reachable(f, {ControlKind::TextBox});
        if (boxes.empty())
            return nullptr;
        *box = static_cast<TextBox*>(rng_.pick(boxes));
        return qobject_cast<QLineEdit*>(platform_->widget(**box));
    }

    // The click lands anywhere along the box, so the text cursor starts at varying places in the
    // text.
    void focusByMouse(QLineEdit* e) {
        QTest::mouseClick(e, Qt::LeftButton, Qt::NoModifier,
                          QPoint(1 + rng_.below(std::max(1, e->width() - 2)), e->height() / 2));
    }

    // Once text may have gone into the score box by hand, checkCrossword() can no longer judge it.
    // The mark lasts until the next score check, a reload of the window or a new program.
    void markScoreBox(const TextBox& box) {
        if (box.form().windowClass() == WindowClass::frmcrv && box.name() == QLatin1String("TextBox37"))
            scoreTyped_ = true;
    }

    void type(Form& f) {
        TextBox* box = nullptr;
        // A key's handler may destroy the widget; the guarded pointer then becomes null and the
        // loop below sees it.
        QPointer<QLineEdit> e = pickBox(f, &box);
        if (!e)
            return;
        markScoreBox(*box);
        const bool byMouse = rng_.chance(0.5);
        // The pointers stay valid because keys_ is not changed after construction. All keys are
        // drawn before the first is sent, so the number of draws does not depend on how early
        // typing stops.
        std::vector<const Key*> keys;
        for (int n = rng_.below(8) + 1; n > 0; --n)
            keys.push_back(&rng_.pick(keys_));
        QStringList names;
        for (const Key* k : keys)
            names << k->name;
        note(QStringLiteral("type [%1] into %2%3")
                 .arg(names.join(u' '), describe(*box),
                      byMouse ? QStringLiteral(" after a click") : QString()));
        if (byMouse)
            focusByMouse(e);
        // The null test has to come first, since the visibility test reads through the same
        // pointer.
        for (const Key* k : keys) {
            // A key may close the window (Enter runs a handler) or end the program.
            if (!e || program_->ended() || !e->isVisible())
                break;
            QTest::sendKeyEvent(QTest::Click, e.data(), k->key, k->text, k->modifiers);
        }
    }

    void paste(Form& f) {
        TextBox* box = nullptr;
        QLineEdit* e = pickBox(f, &box);
        if (!e)
            return;
        markScoreBox(*box);
        // The text and both options are drawn up front, whichever way the text then goes in.
        const QString text = randomText(rng_);
        const bool replace = rng_.chance(0.3);
        const bool viaClipboard = rng_.chance(0.5);
        note(QStringLiteral("paste \"%1\" into %2 (%3%4)")
                 .arg(text.left(40), describe(*box),
                      viaClipboard ? QStringLiteral("paste") : QStringLiteral("insert"),
                      replace ? QStringLiteral(", over the whole text") : QString()));
        // Both ways of inserting replace the selected text, so selecting everything first is all
        // that overwriting takes.
        if (replace)
            e->selectAll();
        if (viaClipboard) {
            QApplication::clipboard()->setText(text);
            e->paste();
        } else {
            e->insert(text);
        }
    }

    void pressClient(Form& form) {
        Form* f = &form;
        QWidget* client = platform_->clientWidget(*f);
        if (!client)
            return fail(QStringLiteral("%1 has no client area").arg(windowClassName(f->windowClass())));
        // A client area without width or height gives coordinate 0, because below() accepts a
        // range of nothing.
        QPoint at(rng_.below(client->width()), rng_.below(client->height()));
        if (f->windowClass() == WindowClass::Form10 && rng_.chance(0.6)) {
            // Mostly a tile beside the empty cell, so that the board moves.
            const Board& b = static_cast<Form10*>(f)->board;
            // An empty corner cell has two neighbours, an edge cell three and an inner cell four,
            // so the list has something to pick from as long as the empty cell is on the board.
            std::vector<QPoint> beside; // column, row
            for (auto [dr, dc] : {std::pair{0, 1}, {0, -1}, {1, 0}, {-1, 0}})
                if (Pole::onBoard(b.emptyRow + dr, b.emptyCol + dc))
                    beside.emplace_back(b.emptyCol + dc, b.emptyRow + dr);
            const QPoint cell = rng_.pick(beside);
            // Cells count from 1, so the middle of column 3 lies 2.5 cell widths from the left.
            // The board measures in twips, hence the division to get pixels.
            at = QPoint(int((cell.x() - 0.5) * b.cellWidth / kTwipsPerPixel),
                        int((cell.y() - 0.5) * b.cellHeight / kTwipsPerPixel));
        }
        // Buttons and modifiers are weighted by repetition as well: three presses in five use the
        // left button, and half carry no modifier.
        static const Qt::MouseButton buttons[] = {Qt::LeftButton, Qt::LeftButton, Qt::LeftButton,
                                                  Qt::RightButton, Qt::MiddleButton};
        static const Qt::KeyboardModifiers modifiers[] = {Qt::NoModifier,      Qt::NoModifier,
                                                          Qt::NoModifier,      Qt::ShiftModifier,
                                                          Qt::ControlModifier, Qt::AltModifier};
        const Qt::MouseButton button = buttons[rng_.below(5)];
        const Qt::KeyboardModifiers mods = modifiers[rng_.below(6)];
        // The press goes to whatever lies there, and on up to the client area if that ignores it.
        QPointer<QWidget> target = client->childAt(at);
        // childAt() finds nothing where the client area is bare, and the press then goes to the
        // client area itself.
        if (!target)
            target = client;
        note(QStringLiteral("press button %1 at %2,%3 on %4 (%5)")
                 .arg(int(button))
                 .arg(at.x())
                 .arg(at.y())
                 .arg(windowClassName(f->windowClass()),
                      target == client ? QStringLiteral("client area") : target->metaObject()->className()));
        const QPoint local = target->mapFrom(client, at);
        Board* board = f->windowClass() == WindowClass::Form10 ? &static_cast<Form10*>(f)->board : nullptr;
        // Copied before the press, because the handler changes the board in place. For other
        // windows the pair is a placeholder that is not read.
        const auto emptyBefore =
            board ? std::pair{board->emptyRow, board->emptyCol} : std::pair<std::int16_t, std::int16_t>{};
        QTest::mousePress(target.data(), button, mods, local);
        // The form is looked up again before the board is read: if the press led to the form being
        // destroyed, the board pointer would dangle. A moved empty cell means that a tile slid.
        if (board && program_->existing<Form10>() &&
            emptyBefore != std::pair{board->emptyRow, board->emptyCol})
            ++tilesMoved_;
        // The release is skipped when the press destroyed the widget it went to.
        if (target)
            QTest::mouseRelease(target.data(), button, mods, local);
    }

    void closeWindow(Form& f) {
        note(QStringLiteral("close %1 from its title bar").arg(windowClassName(f.windowClass())));
        top(f)->close();
    }

    // Runs the event loop for 20 to 149 ms so that the program's own timers can tick. The window
    // is not needed; the parameter only fits the signature shared by all choices.
    void wait(Form&) {
        const int ms = 20 + rng_.below(130);
        note(QStringLiteral("wait %1 ms").arg(ms));
        QTest::qWait(ms);
    }

    // The letters of one word, cell by cell with a click each, mostly right.
    void typeCrosswordWord(Form& f) {
        // The cast is valid because act() offers this choice for the crossword window alone.
        auto& form = static_cast<frmcrv&>(f);
        const CrosswordWord& word = kCrosswordWords[std::size_t(rng_.below(int(kCrosswordWords.size())))];
        const QString answer = QString::fromUtf8(word.answer);
        QString typed;
        int i = 0;
        // Entries of zero or less mark no cell and use up no letter. A positive entry numbers a
        // letter cell from 1, so entry 5 addresses letterCells[4], and i moves on only for these.
        for (std::int8_t n : word.cells) {
            if (n <= 0)
                continue;
            QChar letter = answer[i++];
            // About one letter in fourteen is swapped for one from this set. The swap may happen
            // to give the right letter, so a word with a swap can still be correct.
            if (rng_.chance(0.07))
                letter = QStringLiteral("аоеКc ")[rng_.below(6)];
            typed += letter;
            QPointer<QLineEdit> e =
                qobject_cast<QLineEdit*>(platform_->widget(*form.c().letterCells[std::size_t(n - 1)]));
            if (!e)
                break;
            QTest::mouseClick(e.data(), Qt::LeftButton, Qt::NoModifier,
                              QPoint(e->width() / 2, e->height() / 2));
            // The cell may already hold a letter from an earlier attempt or a crossing word, so it
            // is emptied first. Each key may destroy the widget, hence the test between them.
            QTest::keyClick(e.data(), Qt::Key_A, Qt::ControlModifier);
            if (e)
                QTest::keyClick(e.data(), Qt::Key_Backspace);
            if (e)
                QTest::sendKeyEvent(QTest::Click, e.data(), Qt::Key(letter.toUpper().unicode()),
                                    QString(letter), Qt::NoModifier);
        }
        // Noted last, unlike other actions, because the letters really typed are known only after
        // the loop.
        note(QStringLiteral("type the crossword word \"%1\" as \"%2\"").arg(answer, typed));
    }

    // Set-up, not a pupil's action: the board one slide from solved, so that the win box comes up.
    void arrangeBoardNearlySolved(Form& f) {
        auto& form = static_cast<Form10&>(f);
        Board& b = form.board;
        // Fills the cells row by row, so row 2, column 3 gets 7. The last cell briefly holds 16;
        // both branches below overwrite it, leaving 0 to 15 once each.
        for (int r = 1; r <= 4; ++r)
            for (int c = 1; c <= 4; ++c)
                b.pole(r, c) = std::int16_t(4 * (r - 1) + c);
        // Either 15 sits one place too far right with the gap at row 4, column 3, or 12 sits one
        // place too low with the gap at row 3, column 4. The two cases need a sideways and an
        // upward slide.
        if (rng_.chance(0.5)) {
            b.pole(4, 4) = 15;
            b.pole(4, 3) = 0;
            // The recorded empty position must name the cell that holds 0, or checkBoard() reports
            // it.
            b.emptyRow = 4;
            b.emptyCol = 3;
        } else {
            b.pole(4, 4) = 12;
            b.pole(3, 4) = 0;
            b.emptyRow = 3;
            b.emptyCol = 4;
        }
        note(QStringLiteral("arrange the board one slide from solved"));
        form.showPole();
    }

    // ---- modal boxes

    void answerModal() {
        QWidget* m = QApplication::activeModalWidget();
        if (!m) {
            // Forgetting the box lets the next one count as new.
            modal_ = nullptr;
            return;
        }
        if (m != modal_) {
            // A generator of the box's own, so that the walk's choices do not depend on how many
            // polls the box sees.
            modal_ = m;
            // The count is raised before the multiplication, so the first box already mixes in a
            // nonzero value and each box gets its own sequence. The product may wrap, which is
            // well defined for unsigned numbers.
            boxRng_ = std::make_unique<Rng>(seed_ ^ (0x9E3779B97F4A7C15ULL * std::uint64_t(++boxes_)));
            pollsLeft_ = boxRng_->below(6);
            pollsSeen_ = 0;
        }
        // A box that does not react to its answers would keep its nested loop, and so the test,
        // running forever. After 10000 polls it becomes a failure and is closed.
        if (++pollsSeen_ > 10000) {
            fail(QStringLiteral("a modal box could not be answered"));
            m->close();
            return;
        }
        // With 2 polls left, two polls pass and the third answers. The counter then stays at or
        // below zero, so a box that is still open is tried again on each later poll.
        if (pollsLeft_-- > 0)
            return; // paints and timer ticks go on under the box first
        Rng& r = *boxRng_;
        if (auto* box = qobject_cast<QMessageBox*>(m)) {
            const auto buttons = box->buttons();
            if (buttons.isEmpty())
                return fail(QStringLiteral("a message box without buttons"));
            QAbstractButton* b = buttons[r.below(int(buttons.size()))];
            // The comparison adds 1 for a box with this title, which is how the wins in the
            // summary are counted.
            wins_ += box->windowTitle() == QStringLiteral("Пазлы по физике");
            // The note is written before the click, since the click normally closes the box and
            // may destroy it.
            note(QStringLiteral("answer the box \"%1\" with %2").arg(box->text().left(40), b->text()));
            ++boxesAnswered_;
            QTest::mouseClick(b, Qt::LeftButton);
        } else if (auto* dlg = qobject_cast<QInputDialog*>(m)) {
            // The names include blanks, markup, a quote, a tab, 300 letters and percent signs,
            // which would be changed by any code that used a name as a format string or as rich
            // text.
            static const std::vector<QString> names = {"",
                                                       "Маша",
                                                       "Иван Петров",
                                                       "  ",
                                                       "O'Neil",
                                                       "<b>жирный</b>",
                                                       "%1 %2",
                                                       QString(300, u'я'),
                                                       "Имя\tс табом"};
            // One answer in four cancels, one types the name key by key and ends with Return, and
            // two set the text directly and accept.
            const int how = r.below(4);
            ++boxesAnswered_;
            if (how == 0) {
                note(QStringLiteral("cancel the input box"));
                dlg->reject();
                return;
            }
            const QString name = r.pick(names);
            // Both arguments are filled in by one call, so a name such as "%1 %2" is logged as it
            // stands. Chained calls would replace the markers inside the name.
            note(QStringLiteral("answer the input box with \"%1\"%2")
                     .arg(name.left(40), how == 1 ? " typed" : ""));
            if (how == 1) {
                if (auto* e = dlg->findChild<QLineEdit*>())
                    for (QChar ch : name)
                        QTest::sendKeyEvent(QTest::Click, e, Qt::Key(ch.toUpper().unicode()), QString(ch),
                                            Qt::NoModifier);
                QTest::keyClick(dlg, Qt::Key_Return);
            } else {
                dlg->setTextValue(name);
                dlg->accept();
            }
        } else {
            fail(QStringLiteral("an unknown modal window %1").arg(m->metaObject()->className()));
            // Closing the window lets the action blocked behind it return, so that run() can
            // report the failure.
            m->close();
        }
    }

    // ---- invariants

    void fail(const QString& what) {
        // Only the first failure is kept, since later ones may merely follow from it.
        if (failure_.isEmpty())
            failure_ = what;
    }

    // Records a failure without leaving the caller, so checks after it still run. The message is
    // built even when the check passes, so its arguments must be valid in both cases.
    void expect(bool ok, const QString& what) {
        if (!ok)
            fail(what);
    }

    // Tooltips and popups such as open menus may rightly be on screen without belonging to a
    // window of the model.
    static bool isWindowOfItsOwn(const QWidget* w) {
        const Qt::WindowType t = w->windowType();
        return t != Qt::ToolTip && t != Qt::Popup;
    }

    void checkEnded() {
        for (QWidget* w : QApplication::topLevelWidgets())
            expect(!(w->isVisible() && isWindowOfItsOwn(w)),
                   QStringLiteral("after the end, \"%1\" is still visible").arg(w->windowTitle()));
        for (int i = 0; i < kWindowCount; ++i)
            if (const Form* f = program_->existing(WindowClass(i)))
                expect(
                    !f->loaded(),
                    QStringLiteral("after the end, %1 is still loaded").arg(windowClassName(WindowClass(i))));
        // Ending must also reach the platform, since in a real run that request is what stops the
        // application.
        expect(platform_->quitRequested(), QStringLiteral("the program ended without asking to quit"));
    }

    void checkInvariants() {
        if (!failure_.isEmpty())
            return;
        // Every window of the view belongs to a loaded window of the model, one per class, and a loaded
        // window is visible exactly when the model says so.
        QSet<const QWidget*> views;
        for (int i = 0; i < kWindowCount; ++i) {
            const auto w = WindowClass(i);
            const Form* f = program_->existing(w);
            // The view is looked up even for a window that is not loaded, because a view left
            // behind is one of the faults tested for. Where the model has no window, there is
            // nothing to look up.
            QWidget* t = f ? top(*f) : nullptr;
            if (!f || !f->loaded()) {
                expect(!t, QStringLiteral("%1 is not loaded but has a view").arg(windowClassName(w)));
                continue;
            }
            if (!t) {
                fail(QStringLiteral("%1 is loaded but has no view").arg(windowClassName(w)));
                continue;
            }
            views.insert(t);
            expect(t->isVisible() == f->visible(),
                   QStringLiteral("%1: the model says %2, the view shows %3")
                       .arg(windowClassName(w), f->visible() ? "visible" : "hidden",
                            t->isVisible() ? "it" : "nothing"));
        }
        // The loop above goes from model to view; this one goes back. A window view must be among
        // those collected even when hidden, while other widgets matter only when visible.
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (dynamic_cast<WindowView*>(w))
                expect(views.contains(w),
                       QStringLiteral("a view \"%1\" outlives its window").arg(w->windowTitle()));
            else if (w->isVisible() && isWindowOfItsOwn(w))
                fail(QStringLiteral("a stray window \"%1\" (%2) is visible")
                         .arg(w->windowTitle(), w->metaObject()->className()));
        }
        // Windows without a view are skipped, as they were reported above and checkControls()
        // needs the view.
        for (int i = 0; i < kWindowCount; ++i)
            if (Form* f = program_->existing(WindowClass(i)); f && f->loaded() && top(*f))
                checkControls(*f);
        checkBoard();
        checkCrossword();
        checkResults();
        checkCredits();
        checkGallery();
        checkQuiz();
    }

    // The view mirrors the model: texts, captions, values, visibility and enabled state.
    void checkControls(Form& f) {
        QWidget* t = top(f);
        for (Control* c : f.controls()) {
            QWidget* w = platform_->widget(*c);
            // Menu items are represented by actions, and timers have nothing to show, so neither
            // is compared with a widget.
            if (c->kind() == ControlKind::MenuItem || c->kind() == ControlKind::Timer) {
                continue;
            }
            if (!w) {
                fail(QStringLiteral("%1 has no widget").arg(describe(*c)));
                return;
            }
            // Visibility and enabled state are asked relative to the window, so the controls of a
            // loaded but hidden window can be compared with the model as well.
            expect(w->isVisibleTo(t) == c->effectivelyVisible(),
                   QStringLiteral("%1: visible %2 in the model, %3 in the view")
                       .arg(describe(*c))
                       .arg(c->effectivelyVisible())
                       .arg(w->isVisibleTo(t)));
            expect(w->isEnabledTo(t) == c->effectivelyEnabled(),
                   QStringLiteral("%1: enabled %2 in the model, %3 in the view")
                       .arg(describe(*c))
                       .arg(c->effectivelyEnabled())
                       .arg(w->isEnabledTo(t)));
            // Each cast relies on the platform giving a control kind its matching widget: a line
            // edit for a text box, a label for captions and pictures, a button for check boxes and
            // options.
            switch (c->kind()) {
            case ControlKind::TextBox: {
                const QString view = static_cast<QLineEdit*>(w)->text(),
                              model = static_cast<TextBox*>(c)->text();
                expect(view == model, QStringLiteral("%1: \"%2\" in the model, \"%3\" in the view")
                                          .arg(describe(*c), model.left(60), view.left(60)));
                break;
            }
            case ControlKind::Label:
                expect(
                    static_cast<QLabel*>(w)->text() == shown(static_cast<Label*>(c)->caption()),
                    QStringLiteral("%1: the label shows another caption than the model's").arg(describe(*c)));
                break;
            case ControlKind::Image:
            case ControlKind::PictureBox: {
                // A picture decoded only when first shown must be there once it is.
                const bool shows = !static_cast<QLabel*>(w)->pixmap().isNull();
                // A hidden control may still lack its decoded picture, so one is demanded only
                // while the control is visible. The second check has no such condition: with no
                // picture set, nothing may be shown.
                const bool should = c->effectivelyVisible() && !c->settings().picture.isEmpty();
                expect(!should || shows,
                       QStringLiteral("%1 is visible without its picture").arg(describe(*c)));
                expect(!(shows && c->settings().picture.isEmpty()),
                       QStringLiteral("%1 shows a picture it no longer has").arg(describe(*c)));
                break;
            }
            case ControlKind::CheckBox:
                // Any value other than 0 counts as checked.
                expect(static_cast<QAbstractButton*>(w)->isChecked() ==
                           (static_cast<CheckBox*>(c)->value() != 0),
                       QStringLiteral("%1: the button's state differs from the value").arg(describe(*c)));
                break;
            case ControlKind::OptionButton:
                expect(static_cast<QAbstractButton*>(w)->isChecked() ==
                           static_cast<OptionButton*>(c)->value(),
                       QStringLiteral("%1: the option's state differs from the value").arg(describe(*c)));
                break;
            default:
                break;
            }
        }
    }

    void checkBoard() {
        // The board is checked for as long as the form exists, even when the window is not loaded.
        const Form10* f = program_->existing<Form10>();
        if (!f)
            return;
        const Board& b = f->board;
        std::array<int, 16> seen{};
        for (int r = 1; r <= 4; ++r)
            for (int c = 1; c <= 4; ++c) {
                // The range is tested before the tile is used as an index into seen, and the check
                // stops at the first bad tile.
                const int t = b.pole(r, c);
                if (t < 0 || t > 15)
                    return fail(QStringLiteral("the board holds %1 at %2,%3").arg(t).arg(r).arg(c));
                ++seen[std::size_t(t)];
            }
        // Each of 0 to 15 must appear exactly once, so a slide that copies a tile instead of
        // swapping it shows up as one value held twice and another missing.
        for (int t = 0; t < 16; ++t)
            expect(seen[std::size_t(t)] == 1,
                   QStringLiteral("the board holds %1 %2 times").arg(t).arg(seen[std::size_t(t)]));
        // The position is tested before the cell is read, so a position off the board is reported
        // without reading outside it.
        expect(Pole::onBoard(b.emptyRow, b.emptyCol) && b.pole(b.emptyRow, b.emptyCol) == 0,
               QStringLiteral("the empty cell is not at %1,%2").arg(b.emptyRow).arg(b.emptyCol));
    }

    // The score the check must write: the five words built from the cells, compared exactly.
    int referenceScore(frmcrv& form) const {
        // Counts the words whose cells spell the answer exactly. Letter case matters, and an empty
        // cell or one with two letters spoils each word that crosses it.
        int score = 0;
        for (const CrosswordWord& word : kCrosswordWords) {
            QString built;
            for (std::int8_t n : word.cells)
                if (n > 0)
                    built += form.c().letterCells[std::size_t(n - 1)]->text();
            score += built == QString::fromUtf8(word.answer);
        }
        return score;
    }

    void checkScore() {
        // The window is fetched afresh because the click that led here may have closed it, in
        // which case there is no score to compare.
        frmcrv* f = loaded<frmcrv>();
        if (!f || !f->visible())
            return;
        const QString text = f->c().TextBox37.text();
        const int expected = referenceScore(*f);
        bestScore_ = std::max(bestScore_, expected);
        // The check has overwritten whatever was typed into the box, so checkCrossword() may judge
        // it again.
        scoreTyped_ = false;
        expect(text == QString::number(expected),
               QStringLiteral("the check wrote \"%1\" for a score of %2").arg(text).arg(expected));
    }

    void checkCrossword() {
        frmcrv* f = loaded<frmcrv>();
        if (!f) {
            // Remembers that the window went away, so that its next appearance is treated as a
            // fresh one whose score box nobody has typed into.
            crosswordLoaded_ = false;
            return;
        }
        if (!crosswordLoaded_) {
            crosswordLoaded_ = true;
            scoreTyped_ = false;
        }
        if (scoreTyped_)
            return; // the pupil may type into the score box; the next check replaces it
        const QString text = f->c().TextBox37.text();
        static const QRegularExpression score(QStringLiteral("^[0-5]$"));
        // The box holds either nine spaces, from before any check, or one digit, as there are five
        // words to get right.
        expect(text == QString(9, u' ') || score.match(text).hasMatch(),
               QStringLiteral("the score box holds \"%1\"").arg(text));
    }

    void buildPatterns() {
        // Taken from the default locale at the time of the walk's construction; the locale must
        // not change afterwards, or the patterns stop fitting the results.
        const QString sep = lit(QString(QLocale().decimalPoint()));
        // Exactly two decimals, such as 2,50 under the comma locale.
        const QString n00 = QStringLiteral("-?\\d+") + sep + QStringLiteral("\\d\\d");
        const QString whole = QStringLiteral("-?\\d+");
        // Either a plain number such as 12 or 12,5, or an exponent form with one digit before the
        // separator and at least two in the exponent, such as 1,5E-07.
        const QString general = QStringLiteral("-?(?:\\d+(?:%1\\d+)?|\\d(?:%1\\d+)?E[-+]\\d\\d+)").arg(sep);
        const QString tooLarge = lit(kNumberTooLarge), resultTooLarge = lit(kResultTooLarge);
        patterns_[WindowClass::Form7] = resultPattern(
            {"", lit("Ток: ") + n00 + lit(" А"), lit("Напряжение: ") + n00 + lit(" В"),
             lit("Сопротивление: ") + n00 + lit(" Ом"), lit("Сопротивление не должно быть равно нулю."),
             lit("Ток не должен быть равен нулю."), lit("Нужно ввести исходные данные в оба поля."), tooLarge,
             resultTooLarge});
        patterns_[WindowClass::Form8] =
            resultPattern({"", lit("Сопротивление цепи: ") + n00 + lit(" ") + "(?:Ом|кОм)",
                           lit("Нужно задать величину хотя бы одного сопротивления."),
                           lit("Сумма сопротивлений не должна быть равна нулю."), tooLarge, resultTooLarge});
        patterns_[WindowClass::Form9] =
            resultPattern({"", general + lit(" ф - это ") + general + lit(" кг"), tooLarge});
        patterns_[WindowClass::Form11] =
            resultPattern({"", lit(" Нужно ввести скорость "),
                           whole + lit(" м/сек - это ") + general + lit(" км/ч"), tooLarge});
        // This caption spans three lines and is matched as the model stores it, with carriage
        // returns, so it must not go through shown() first.
        patterns_[WindowClass::Form12] =
            resultPattern({"",
                           lit("Дистанция: ") + whole + lit(" м\rВремя: ") + whole + lit(" мин ") + general +
                               lit(" сек \rСкорость: ") + n00 + lit(" км/час"),
                           lit("Нужно задать дистанцию и время."), lit("Слишком большое число минут."),
                           lit("Время не должно быть равно нулю."), tooLarge, resultTooLarge});
    }

    void checkResult(WindowClass w, const QString& caption) {
        // Every class passed here needs an entry from buildPatterns(). A missing one would be
        // created as an empty pattern, which matches any caption and would hide a wrong result.
        expect(patterns_[w].match(caption).hasMatch(),
               QStringLiteral("%1's result label holds \"%2\"").arg(windowClassName(w), caption));
        // A point between two digits, as in 2.50, means that a number was formatted without regard
        // to the comma locale.
        static const QRegularExpression pointNumber(QStringLiteral("\\d\\.\\d"));
        if (comma_ && pointNumber.match(caption).hasMatch())
            fail(QStringLiteral("%1's result uses \".\" under a comma locale: \"%2\"")
                     .arg(windowClassName(w), caption));
    }

    void checkResults() {
        if (auto* f = loaded<Form7>())
            checkResult(WindowClass::Form7, f->c().Label3.caption());
        if (auto* f = loaded<Form8>())
            checkResult(WindowClass::Form8, f->c().Label4.caption());
        if (auto* f = loaded<Form9>())
            checkResult(WindowClass::Form9, f->c().Label2.caption());
        if (auto* f = loaded<Form11>())
            checkResult(WindowClass::Form11, f->c().Label3.caption());
        if (auto* f = loaded<Form12>())
            checkResult(WindowClass::Form12, f->c().Label5.caption());
    }

    void checkCredits() {
        // The caption must be a prefix of the full text; an empty caption passes too.
        if (auto* f = loaded<frmInf>())
            expect(f->strText.startsWith(f->c().statusbar.caption()),
                   QStringLiteral("the credits show \"%1\", not a start of the text")
                       .arg(f->c().statusbar.caption()));
    }

    // At most one physicist is up in the gallery, portrait and biography together.
    void checkGallery() {
        auto* f = loaded<Form5>();
        if (!f)
            return;
        auto& k = f->c();
        // A portrait and its biography share an index in these two arrays, so the order must
        // match. The loop below runs to kPhysicistCount, which must not exceed their length.
        const Image* portraits[] = {&k.Image1, &k.Image2, &k.Image3, &k.Image4, &k.Image5,
                                    &k.Image6, &k.Image7, &k.Image8, &k.Image9};
        const Label* biographies[] = {&k.Label1, &k.Label2, &k.Label3, &k.Label4, &k.Label5,
                                      &k.Label6, &k.Label7, &k.Label8, &k.Label9};
        int up = 0;
        for (int i = 0; i < kPhysicistCount; ++i) {
            expect(portraits[i]->visible() == biographies[i]->visible(),
                   QStringLiteral("the gallery shows portrait %1 and biography %1 apart").arg(i + 1));
            up += portraits[i]->visible();
        }
        // None at all is allowed as well.
        expect(up <= 1, QStringLiteral("the gallery shows %1 physicists at once").arg(up));
    }

    void checkQuiz() {
        auto* f = loaded<frm2>();
        if (!f)
            return;
        // Physicists count from 1, and 0 is accepted in addition.
        expect(f->intRnd >= 0 && f->intRnd <= kPhysicistCount,
               QStringLiteral("the quiz drew %1").arg(f->intRnd));
        // The verdict names the pupil as the quiz knew them at the check: a name it has had.
        quizNames_.insert(f->strName);
        const QString result = f->c().lblRezult.caption();
        bool known = result.isEmpty();
        // The verdict must match, spaces included, one of the two sentences with any name recorded
        // so far. It is put together by concatenation because a name may hold percent markers,
        // which QString::arg() could replace.
        for (const QString& name : quizNames_)
            known =
                known ||
                result == QStringLiteral("Верно! Вы умница  и хорошо знаете ученых-физиков ") + name + " !" ||
                result == QStringLiteral("Не верно! Учите физику!!! ") + name + " !";
        expect(known, QStringLiteral("the quiz's verdict reads \"%1\"").arg(result));
        const QString shownPortrait = f->c().imgRnd.picture();
        // From here the same flag tells whether the picture is known: either none is shown, or it
        // is one of the quiz portraits.
        known = shownPortrait.isEmpty();
        for (int n = 1; n <= kPhysicistCount; ++n)
            known = known || shownPortrait == quizPhysicist(n).portrait;
        expect(known, QStringLiteral("the quiz shows the picture \"%1\"").arg(shownPortrait));
    }

    std::uint64_t seed_;
    int actions_;
    // Used by the actions and by restart(), not by the answers to modal boxes, which draw from
    // boxRng_.
    Rng rng_;
    std::vector<Key> keys_;
    bool comma_ = false;
    // Declared before the program so that, even in default destruction order, the program that
    // refers to it would go first.
    std::unique_ptr<WalkPlatform> platform_;
    std::unique_ptr<Program> program_;
    QTimer answerer_;
    // Becomes null when the box is destroyed, so a later box at the same address is not taken for
    // the old one.
    QPointer<QWidget> modal_;
    std::unique_ptr<Rng> boxRng_;
    // Runs on across restarts, so that no two boxes of a walk share a multiplier.
    int boxes_ = 0;
    int pollsLeft_ = 0;
    int pollsSeen_ = 0;
    std::map<WindowClass, QRegularExpression> patterns_;
    std::map<WindowClass, int> actionsOn_;
    QSet<QString> quizNames_;
    bool scoreTyped_ = false;
    bool crosswordLoaded_ = false;
    int step_ = 0;
    int restarts_ = 0;
    int boxesAnswered_ = 0;
    int tilesMoved_ = 0;
    int wins_ = 0;
    int bestScore_ = 0;
    // Empty while all invariants hold; once set, it ends the walk after the current step.
    QString failure_;
    std::deque<QString> log_;
};

} // namespace

TEST(RandomWalk, EveryInvariantHoldsAfterEveryAction) {
    const std::uint64_t seed = envNumber("ORVENTA_WALK_SEED", kDefaultSeed);
    const int actions = int(envNumber("ORVENTA_WALK_ACTIONS", kDefaultActions));
    // Printed and flushed before the walk begins, so the seed is known even if the process crashes
    // on the way.
    std::printf(
        "random walk: seed %llu, %d actions (replay: ORVENTA_WALK_SEED=%llu ORVENTA_WALK_ACTIONS=%d)\n",
        static_cast<unsigned long long>(seed), actions, static_cast<unsigned long long>(seed), actions);
    std::fflush(stdout);
    // The temporary lives until run() has returned; its destructor then restores the locale and
    // the message handler.
    Walk(seed, actions).run();
}
