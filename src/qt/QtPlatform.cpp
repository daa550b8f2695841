#include "QtPlatform.h"

#include "Program.h"
#include "Views.h"

#include <QApplication>
#include <QFont>
#include <QInputDialog>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QStyleFactory>
#include <QTime>
#include <QTranslator>

namespace orv {

QtPlatform::QtPlatform() = default;

QtPlatform::~QtPlatform() {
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

void QtPlatform::createView(Form& form) { views_.insert(&form, new WindowView(form)); }

void QtPlatform::destroyView(Form& form) {
    WindowView* v = views_.take(&form);
    if (!v)
        return;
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
    }
    v->show();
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
        v->hide();
}

namespace {
QString shown(QString s) { return s.replace(QChar(13), QChar(10)); }
} // namespace

MsgResult QtPlatform::messageBox(const QString& prompt, MsgButtons buttons, const QString& title) {
    QMessageBox box;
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
    if (dlg.exec() != QDialog::Accepted)
        return std::nullopt;
    return dlg.textValue();
}

double QtPlatform::timeOfDay() { return QTime::currentTime().msecsSinceStartOfDay() / 1000.0; }

void QtPlatform::quit() {
    quitRequested_ = true;
    // Queued, so that it also ends a loop that has not started yet.
    QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
}

QRgb QtPlatform::systemColor(int index) {
    const QPalette pal = QApplication::palette();
    switch (index) {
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
    return QSize(0, v ? v->menuBarHeight() : 0);
}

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
