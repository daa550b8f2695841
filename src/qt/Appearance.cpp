#include "Appearance.h"

#include "Pictures.h"

#include <QFontDatabase>
#include <QHash>
#include <QImageReader>
#include <QPainter>

#include <algorithm>

namespace orv {

QRect pixelRect(const Control& c) {
    return QRect(twipsToPixels(c.left()), twipsToPixels(c.top()), twipsToPixels(c.width()),
                 twipsToPixels(c.height()));
}

QString shownText(QString s) {
    return s.replace(QChar(13), QChar(10));
}

QString installedFamily(const QString& family) {
    // Lower-case name to the installed family's own spelling, without the "[foundry]" that the list
    // adds where two foundries make one family; the set of fonts does not change in a run.
    static const QHash<QString, QString> installed = [] {
        QHash<QString, QString> h;
        for (QString f : QFontDatabase::families()) {
            if (const qsizetype at = f.indexOf(QLatin1String(" [")); at > 0 && f.endsWith(QLatin1Char(']')))
                f.truncate(at);
            h.insert(f.toLower(), f);
        }
        return h;
    }();
    if (installed.contains(family.toLower()))
        return family;
    for (const QString& s : QFont::substitutes(family))
        if (auto it = installed.find(s.toLower()); it != installed.end())
            return *it;
    return family;
}

QFont toQFont(const Font& f) {
    // Asking Qt for a family that is not installed makes it sort every font on the machine for a
    // fallback (tens of milliseconds per family); the substitute is named directly instead.
    QFont q(installedFamily(f.family));
    q.setPointSizeF(f.size);
    q.setWeight(QFont::Weight(f.weight));
    return q;
}

namespace {

// An icon-format picture is drawn at the platform's standard icon size: the file's image of that size,
// else the nearest larger one scaled down, else the largest smaller one scaled up.
QImage iconPicture(const QString& path) {
    constexpr int kIconSize = 32;
    QImageReader reader(QStringLiteral(":/") + path);
    QImage exact, larger, smaller;
    do {
        const QImage img = reader.read();
        if (img.isNull())
            continue;
        const int side = std::max(img.width(), img.height());
        if (img.width() == kIconSize && img.height() == kIconSize) {
            if (exact.isNull())
                exact = img;
        } else if (side > kIconSize) {
            if (larger.isNull() || side < std::max(larger.width(), larger.height()))
                larger = img;
        } else if (smaller.isNull() || side > std::max(smaller.width(), smaller.height())) {
            smaller = img;
        }
    } while (reader.jumpToNextImage());
    if (!exact.isNull())
        return exact;
    const QImage& near = larger.isNull() ? smaller : larger;
    return near.isNull() ? near
                         : near.scaled(kIconSize, kIconSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

} // namespace

QImage loadBackground(const QString& path) {
    return path.endsWith(QLatin1String(".ico")) ? iconPicture(path) : loadPicture(path);
}

QPixmap picturePixmap(const QString& path) {
    return QPixmap::fromImage(loadBackground(path));
}

// A small square within a square.
QCursor iconCursor() {
    QPixmap pm(32, 32);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::white);
    p.drawRect(8, 8, 16, 16);
    p.drawRect(13, 13, 6, 6);
    p.end();
    return QCursor(pm, 16, 16);
}

QIcon loadIcon(const QString& path) {
    QIcon icon;
    QImageReader reader(QStringLiteral(":/") + path);
    do {
        const QImage img = reader.read();
        if (!img.isNull())
            icon.addPixmap(QPixmap::fromImage(img));
    } while (reader.jumpToNextImage());
    return icon;
}

} // namespace orv
