/*
 * Builds the data the gallery tests work with: settings aimed at a test server, element objects in
 * JSON, boards on that server and picture files in the app's storage. The element builders fix
 * what tests seldom need to vary, such as font and rotation, and take geometry from the caller.
 * They only return objects; addBoards() and ownPicture() change the server and the disk.
 */
#include "GalleryTesting.h"

#include "platform/storage/Storage.h"
#include "platform/storage/StorageUrl.h"
#include "support/GalleryServer.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QImage>
#include <QPainter>

using namespace Qt::Literals::StringLiterals;

namespace GalleryTesting {

Settings settingsFor(const GalleryServer &server, const QSize &screen, double density)
{
    Settings settings = TestSupport::testSettings(screen, density);
    settings.galleryUrl = server.baseUrl();
    return settings;
}

QJsonObject text(const QString &text, double x, double y, double width, double height, double fontSize,
    double depth, const QString &name)
{
    return QJsonObject { { u"type"_s, u"MyTextArea"_s }, { u"source"_s, text },
        { u"fontFamily"_s, u"Times"_s }, { u"fontWeight"_s, u"bold"_s }, { u"fontStyle"_s, u"italic"_s },
        { u"fontSize"_s, fontSize }, { u"color"_s, u"0x0F766E"_s }, { u"xpos"_s, x }, { u"ypos"_s, y },
        { u"width"_s, width }, { u"height"_s, height }, { u"rotation"_s, 10 }, { u"depth"_s, depth },
        { u"name"_s, name } };
}

// The font and colour keys are present here too, filled with a blank or 0, so a picture carries
// them just as a text does.
QJsonObject picture(const QString &source, const QString &typeSymbol, double x, double y, double width,
    double height, double depth, const QString &name)
{
    return QJsonObject { { u"type"_s, u"MyImage"_s }, { u"source"_s, source },
        { u"typeSymbol"_s, typeSymbol }, { u"fontFamily"_s, u" "_s }, { u"fontSize"_s, 0 },
        { u"color"_s, u" "_s }, { u"xpos"_s, x }, { u"ypos"_s, y }, { u"width"_s, width },
        { u"height"_s, height }, { u"rotation"_s, -20 }, { u"depth"_s, depth }, { u"name"_s, name } };
}

// A voice has neither type nor source, and its size and name are fixed, so two voices on one board
// share the name.
QJsonObject voice(double x, double y, double depth)
{
    return QJsonObject { { u"xpos"_s, x }, { u"ypos"_s, y }, { u"width"_s, 60 }, { u"height"_s, 60 },
        { u"rotation"_s, 0 }, { u"depth"_s, depth }, { u"name"_s, u"audio1"_s } };
}

QStringList addBoards(GalleryServer &server, int count, const QList<double> &ratings)
{
    QStringList ids;
    for (int i = 0; i < count; ++i) {
        QMap<QString, QString> board { { u"title"_s, u"Board %1"_s.arg(i + 1) } };
        // Ratings may be fewer than boards: with count 3 and one rating, "Board 1" gets it and the
        // other two have no rating key at all.
        if (i < ratings.size())
            board.insert(u"rating"_s, QString::number(ratings.at(i)));
        ids.append(server.addBoard(board));
    }
    return ids;
}

QString ownPicture(const QString &fileName, const QColor &colour, const QSize &size)
{
    QDir().mkpath(Storage::storageDir() + u"/mysymbols"_s);
    QImage picture(size, QImage::Format_ARGB32);
    // The ellipse leaves the corners transparent, so a format with alpha such as PNG keeps a shape
    // that differs from its bounding box.
    picture.fill(Qt::transparent);
    {
        // The block ends the painter before the image is saved, so that painting is finished by
        // then.
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setBrush(colour);
        painter.setPen(Qt::NoPen);
        painter.drawEllipse(QRectF(QPointF(0, 0), QSizeF(size)));
    }
    const QString path = Storage::storageDir() + u"/mysymbols/"_s + fileName;
    // A picture that cannot be written aborts the whole test program, so a test does not go on
    // with a URL that leads to no file.
    if (!picture.save(path))
        qFatal("could not write %s", qPrintable(path));
    return StorageUrl::fromRelativePath(u"mysymbols/"_s + fileName);
}

} // namespace GalleryTesting
