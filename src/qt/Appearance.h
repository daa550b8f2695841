#pragma once

#include "Control.h"

#include <QCursor>
#include <QFont>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QRect>
#include <QString>

namespace orv {

// How the views turn the layouts' units, texts, fonts and pictures into Qt's.

QRect pixelRect(const Control& c);
// Shown texts break lines at a single carriage return.
QString shownText(QString s);

// The installed family that shows `family`: itself, or its first installed substitute
// (QFont::insertSubstitutions), or, when neither is there, the name unchanged.
QString installedFamily(const QString& family);
QFont toQFont(const Font& f);

// Every image of a built-in icon file, so the window system picks the size it needs.
QIcon loadIcon(const QString& path);
// A background picture, at its own pixel size; an icon file at the standard icon size.
QImage loadBackground(const QString& path);
QPixmap picturePixmap(const QString& path);
// The icon-shaped mouse pointer.
QCursor iconCursor();

} // namespace orv
