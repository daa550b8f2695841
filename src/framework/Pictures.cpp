/*
 * Reads pictures and their sizes from the built-in resources through two separate caches, of which
 * clearPictureCache empties just the decoded images.
 */
#include "Pictures.h"

#include <QHash>
#include <QImageReader>

namespace orv {

namespace {
QString resourcePath(const QString& path) { return QStringLiteral(":/") + path; }

QHash<QString, QImage>& decoded() {
    static QHash<QString, QImage> cache;
    return cache;
}
} // namespace

QImage loadPicture(const QString& path) {
    auto& cache = decoded();
    if (path.isEmpty())
        return {};
    auto it = cache.find(path);
    // A failed read is cached as a null image, so a wrong path is not tried again until the cache
    // is cleared.
    if (it == cache.end())
        it = cache.insert(path, QImageReader(resourcePath(path)).read());
    return *it;
}

QSize pictureSize(const QString& path) {
    static QHash<QString, QSize> cache;
    if (path.isEmpty())
        return {};
    auto it = cache.find(path);
    if (it == cache.end())
        it = cache.insert(path, QImageReader(resourcePath(path)).size());
    return *it;
}

void clearPictureCache() { decoded().clear(); }

} // namespace orv
