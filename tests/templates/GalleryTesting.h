#pragma once

#include "platform/device/Settings.h"

#include <QColor>
#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QSize>
#include <QString>

class GalleryServer;

// What the gallery tests share: an app whose gallery is the test server, elements as the server
// keeps them, and own pictures in the storage as the crop editor writes them.
namespace GalleryTesting {

// Settings of an app under test on screen whose gallery is server.
Settings settingsFor(const GalleryServer &server, const QSize &screen = QSize(1024, 768), double density = 0);

// Elements as a publisher uploads them (geometry in its stage's pixels).
QJsonObject text(const QString &text, double x, double y, double width, double height, double fontSize,
    double depth, const QString &name = QStringLiteral("taA"));
QJsonObject picture(const QString &source, const QString &typeSymbol, double x, double y, double width,
    double height, double depth, const QString &name = QStringLiteral("imgA"));
QJsonObject voice(double x, double y, double depth);

// Boards of another user with the given titles, newest last; each with a rating when given.
QStringList addBoards(GalleryServer &server, int count, const QList<double> &ratings = {});

// A picture file written into the storage's own-pictures folder under fileName (PNG or JPEG by its
// name), and its storage URL.
QString ownPicture(const QString &fileName, const QColor &colour, const QSize &size = QSize(90, 60));

} // namespace GalleryTesting
