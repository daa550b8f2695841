#pragma once

#include <QImage>
#include <QSize>
#include <QString>

namespace orv {

// Built-in pictures by resource path ("pictures/board.jpg"), decoded once on first use.
QImage loadPicture(const QString& path);
// The pixel size, read from the file's header without decoding it.
QSize pictureSize(const QString& path);
// Forgets every decoded picture, so that a benchmark's next program decodes them afresh.
void clearPictureCache();

} // namespace orv
