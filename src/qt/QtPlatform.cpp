#include "QtPlatform.h"

#include "Program.h"
#include "Appearance.h"
#include "TextBoxView.h"
#include "WindowView.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFont>
#include <QGridLayout>
#include <QKeyEvent>
#include <QInputDialog>
#include <QLineEdit>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QStyleFactory>
#include <QTime>
#include <QTranslator>

#include <algorithm>

namespace orv {

QtPlatform::QtPlatform() = default;

QtPlatform::~QtPlatform() {
    // Detaching clears the form's pointer to its view, so the forms still in the table must be
    // alive at this point.
    for (WindowView* v : views_) {
        v->detach();
        delete v;
    }
}

void QtPlatform::setUpApplication(const QString& programIcon) {
    if (!programIcon.isEmpty())
        QApplication::setWindowIcon(loadIcon(programIcon));
    // Fallbacks of the same kind, with Cyrillic glyphs, for the fonts the layouts name.
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                               {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    QFont::insertSubstitutions(QStringLiteral("Segoe Print"),
                               {QStringLiteral("Comfortaa"), QStringLiteral("Andika"), QStringLiteral("DejaVu Sans")});
    QFont::insertSubstitutions(QStringLiteral("Comic Sans MS"),
                               {QStringLiteral("Comfortaa"), QStringLiteral("Andika"), QStringLiteral("DejaVu Sans")});
    QFont::insertSubstitutions(QStringLiteral("Segoe UI Black"),
                               {QStringLiteral("Noto Sans Black"), QStringLiteral("DejaVu Sans")});
    QFont::insertSubstitutions(QStringLiteral("Century"), {QStringLiteral("C059"), QStringLiteral("Old Standard TT"),
                                                           QStringLiteral("DejaVu Serif")});
    QFont::insertSubstitutions(QStringLiteral("Georgia"), {QStringLiteral("PT Serif"), QStringLiteral("Noto Serif"),
                                                           QStringLiteral("DejaVu Serif")});
    // The crossword's numbers: a narrow serif, so that " 4" stands whole in the 16 pixels its cell
    // leaves of its label, and a mono face whose 15-pt digits stand as tall as its 15.75-pt ones.
    QFont::insertSubstitutions(
        QStringLiteral("Cambria"),
        {QStringLiteral("Liberation Serif"), QStringLiteral("Nimbus Roman"), QStringLiteral("DejaVu Serif")});
    QFont::insertSubstitutions(QStringLiteral("Courier"),
                               {QStringLiteral("DejaVu Sans Mono"), QStringLiteral("Liberation Mono"),
                                QStringLiteral("Nimbus Mono PS")});
    // The platform's default dialog font.
    QFont dialog(installedFamily(QStringLiteral("MS Sans Serif")));
    dialog.setPointSizeF(8.25);
    QApplication::setFont(dialog);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setQuitOnLastWindowClosed(false);
    // Russian texts for the platform's own menus and buttons, where the translations are installed.
    auto* qt = new QTranslator(qApp);
    if (qt->load(QLocale(QLocale::Russian), QStringLiteral("qtbase"), QStringLiteral("_"),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(qt);
}

// The view's constructor reports itself to the form. A second call for the same form needs
// destroyView first, because insert would replace the table's pointer to the earlier widget.
void QtPlatform::createView(Form& form) { views_.insert(&form, new WindowView(form)); }

void QtPlatform::destroyView(Form& form) {
    // Leaves the table at once, so further calls for this form find no view even though the widget
    // still exists.
    WindowView* v = views_.take(&form);
    if (!v)
        return;
    // Comes before the delayed deletion: until the event loop removes the widget, its handlers
    // must not reach the form.
    v->detach();
    v->hide();
    // Later: the view may be inside one of its own signals right now.
    v->deleteLater();
}

void QtPlatform::showWindow(Form& form, bool place) {
    WindowView* v = views_.value(&form);
    if (!v)
        return;
    const WindowSettings& w = form.window().settings();
    if (place) {
        v->adjustSize();
        const QSize size = v->sizeHint();
        if (w.placement == Placement::Fixed) {
            // The stored place is that of the client area, below the menu bar.
            v->setGeometry(QRect(QPoint(twipsToPixels(w.left), twipsToPixels(w.top) - v->menuBarHeight()), size));
        } else if (w.placement == Placement::CenterScreen) {
            const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
            v->setGeometry(QRect(screen.center() - QPoint(size.width() / 2, size.height() / 2), size));
        }
        v->show();
    } else {
        v->showAtKeptPlace();
    }
    v->raise();
    v->activateWindow();
    v->focusActive();
}

void QtPlatform::raiseWindow(Form& form) {
    if (WindowView* v = views_.value(&form)) {
        v->raise();
        v->activateWindow();
    }
}

void QtPlatform::hideWindow(Form& form) {
    if (WindowView* v = views_.value(&form))
        v->hideKeepingPlace();
}

namespace {
QString shown(QString s) { return s.replace(QChar(13), QChar(10)); }

// A message box as the platform's: a Yes/No box has no cancel, so neither Escape nor the close box
// answers it; the box is wide enough for its whole title in the title bar.
class MessageBox : public QMessageBox {
public:
    explicit MessageBox(bool mustAnswer) : mustAnswer_(mustAnswer) {}

    void fitTitle() {
        // Title bars use a bold font about the size of the dialog font, or a little larger.
        QFont bold = QApplication::font();
        bold.setPointSizeF(std::max(bold.pointSizeF(), 9.0));
        bold.setBold(true);
        const QFontMetrics fm(bold);
        // The title bar also holds the window's icon and up to three buttons, each about a square of
        // its height, and a margin at both ends.
        const int bar = fm.height() + 6;
        const int need = fm.horizontalAdvance(windowTitle()) + 5 * bar;
        if (auto* grid = qobject_cast<QGridLayout*>(layout()))
            grid->addItem(new QSpacerItem(need, 0, QSizePolicy::Fixed, QSizePolicy::Minimum), grid->rowCount(), 0, 1,
                          grid->columnCount());
    }

protected:
    void keyPressEvent(QKeyEvent* e) override {
        if (mustAnswer_ && e->matches(QKeySequence::Cancel)) {
            e->accept();
            return;
        }
        QMessageBox::keyPressEvent(e);
    }
    void closeEvent(QCloseEvent* e) override {
        if (mustAnswer_) {
            e->ignore();
            return;
        }
        QMessageBox::closeEvent(e);
    }

private:
    bool mustAnswer_;
};
} // namespace

MsgResult QtPlatform::messageBox(const QString& prompt, MsgButtons buttons, const QString& title) {
    MessageBox box(buttons == MsgButtons::YesNo);
    box.setWindowTitle(title);
    box.setTextFormat(Qt::PlainText);
    box.setText(shown(prompt));
    box.setIcon(QMessageBox::NoIcon);
    box.setWindowModality(Qt::ApplicationModal);
    if (buttons == MsgButtons::YesNo) {
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(QMessageBox::Yes);
        box.button(QMessageBox::Yes)->setText(QStringLiteral("Да"));
        box.button(QMessageBox::No)->setText(QStringLiteral("Нет"));
    } else {
        box.setStandardButtons(QMessageBox::Ok);
        box.button(QMessageBox::Ok)->setText(QStringLiteral("ОК"));
    }
    // The platform's box buttons carry no pictures.
    for (QAbstractButton* b : box.buttons())
        b->setIcon(QIcon());
    box.fitTitle();
    const int r = box.exec();
    if (buttons == MsgButtons::Ok)
        return MsgResult::Ok;
    return r == QMessageBox::Yes ? MsgResult::Yes : MsgResult::No;
}

std::optional<QString> QtPlatform::inputBox(const QString& prompt, const QString& title) {
    QInputDialog dlg;
    dlg.setWindowTitle(title);
    dlg.setLabelText(shown(prompt));
    dlg.setTextValue(QString());
    dlg.setOkButtonText(QStringLiteral("ОК"));
    dlg.setCancelButtonText(QStringLiteral("Отмена"));
    dlg.setWindowModality(Qt::ApplicationModal);
    PlatformKeys keys;
    for (QLineEdit* edit : dlg.findChildren<QLineEdit*>())
        edit->installEventFilter(&keys);
    if (dlg.exec() != QDialog::Accepted)
        return std::nullopt;
    return dlg.textValue();
}

// A quarter of a second past noon is 43200250 milliseconds and gives 43200.25.
double QtPlatform::timeOfDay() { return QTime::currentTime().msecsSinceStartOfDay() / 1000.0; }

void QtPlatform::quit() {
    // Set at once, so quitRequested() already answers true before the queued call has run.
    quitRequested_ = true;
    // Queued, so that it also ends a loop that has not started yet.
    QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
}

QRgb QtPlatform::systemColor(int index) {
    // Read anew at each call, so the answers follow a change of the application's palette.
    const QPalette pal = QApplication::palette();
    switch (index) {
    // A little darker than the button face: the factor 108 divides the brightness by 1.08.
    case 0: return pal.color(QPalette::Button).darker(108).rgb();
    case 1: return qRgb(58, 110, 165); // no palette role is the desktop's
    case 5: return pal.color(QPalette::Base).rgb();
    case 8: return pal.color(QPalette::Text).rgb();
    case 13: return pal.color(QPalette::Highlight).rgb();
    case 14: return pal.color(QPalette::HighlightedText).rgb();
    case 15: return pal.color(QPalette::Button).rgb();
    default: return pal.color(QPalette::WindowText).rgb();
    }
}

QSize QtPlatform::frameExtra(const Form& form) {
    const WindowView* v = views_.value(&form);
    // Only the menu bar is counted; the window system's own frame is left out.
    return QSize(0, v ? v->menuBarHeight() : 0);
}

// value() gives null for a form that has no view, and the lookups below test for that before they
// use it.
QWidget* QtPlatform::windowWidget(const Form& form) const { return views_.value(&form); }

QWidget* QtPlatform::clientWidget(const Form& form) const {
    const WindowView* v = views_.value(&form);
    return v ? v->client() : nullptr;
}

QWidget* QtPlatform::widget(const Control& c) const {
    const WindowView* v = views_.value(&c.form());
    return v ? v->widget(c) : nullptr;
}

QAction* QtPlatform::action(const MenuItem& item) const {
    const WindowView* v = views_.value(&item.form());
    return v ? v->action(item) : nullptr;
}

} // namespace orv
