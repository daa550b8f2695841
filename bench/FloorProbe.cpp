// The floor for the start-up benchmark: a bare Qt Widgets program with the main window's size, menu bar
// and pictures, and nothing else (no window model, no translations, no icon). Its menu bar uses the
// font the program shows it in, so that both windows have the same size.
#include "ProbeSignal.h"

#include <QApplication>
#include <QFontDatabase>
#include <QImageReader>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QVBoxLayout>

namespace {

class Client : public QWidget {
public:
    explicit Client(QWidget* parent)
        : QWidget(parent), background_(QImageReader(":/pictures/form1_background.jpg").read()) {
        setFixedSize(782, 405);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), QColor(0, 255, 255));
        p.drawImage(0, 0, background_);
    }

private:
    QImage background_;
};

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    for (const char* family : {"Liberation Sans", "DejaVu Sans"})
        if (QFontDatabase::hasFamily(QString::fromLatin1(family))) {
            QFont font(QString::fromLatin1(family));
            font.setPointSizeF(8.25);
            QApplication::setFont(font);
            break;
        }
    QWidget window;
    window.setWindowTitle(QStringLiteral("Главное меню"));
    auto* layout = new QVBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    auto* bar = new QMenuBar(&window);
    bar->setNativeMenuBar(false);
    QMenu* info = bar->addMenu(QStringLiteral("Справочник"));
    QMenu* formulas = info->addMenu(QStringLiteral("Формулы"));
    for (const char* item : {"Фунты-килограммы", "Перевод скорости", "Расчет расстояния", "Закон Ома",
                             "Соединение проводников", "Кроссворд"})
        formulas->addAction(QString::fromUtf8(item));
    info->addAction(QStringLiteral("Ученые"));
    bar->addAction(QStringLiteral("Собери картинку"));
    bar->addAction(QStringLiteral("Об авторах"));
    bar->addAction(QStringLiteral("Выход"));
    layout->setMenuBar(bar);

    auto* client = new Client(&window);
    layout->addWidget(client);
    auto* collage = new QLabel(client);
    collage->setScaledContents(true);
    collage->setGeometry(232, 32, 537, 353);
    collage->setPixmap(QPixmap::fromImage(QImageReader(":/pictures/form1_collage.jpg").read()));

    orv::bench::FirstPaint probe;
    probe.arm([&] { return &window; }, [] { orv::bench::reportAndExit(0, orv::bench::monotonicNs()); });
    app.installEventFilter(&probe);
    window.show();
    return app.exec();
}
