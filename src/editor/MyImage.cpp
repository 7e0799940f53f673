#include "MyImage.h"

#include "platform/pictures/PictureCache.h"
#include "platform/pictures/PictureLoader.h"

#include <QPainter>

namespace {
// A picture that cannot be loaded still takes room on the board, so it can be seen and deleted.
constexpr QSizeF missingPictureSize(128, 128);
} // namespace

MyImage::MyImage(QGraphicsItem *parent) : FilteredElement(parent)
{ }

PictureCache &MyImage::s_c()
{
    static PictureCache cache(128 * 1024 * 1024);
    return cache;
}

ElementContent MyImage::content() const
{
    ElementContent content;
    content.typeSymbol = typeSymbol;
    content.source = m_source;
    content.effect = effect();
    return content;
}

void MyImage::setSource(const QString &source)
{
    m_source = source;
    PictureLoader::shared().load(source, &s_c(), this, [this, source](const QImage &picture) {
        if (source != m_source)
            return;
        // Kept premultiplied, so that neither a frame nor the saved board converts it again; the
        // cache keeps that form for the next element of the same picture.
        const QImage drawn = PictureLoader::forDrawing(picture);
        if (drawn.format() != picture.format())
            s_c().insert(source, drawn);
        show(drawn);
    });
}

void MyImage::show(const QImage &picture)
{
    m_picture = picture;
    m_failed = picture.isNull();
    setNaturalSize(m_failed ? missingPictureSize : QSizeF(picture.size()));
    update();
    emit pictureReady();
}

void MyImage::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    const QRectF box = boundingRect();
    if (m_failed) {
        painter->setPen(QPen(QColor(0x94, 0xA3, 0xB8), 2, Qt::DashLine));
        painter->setBrush(QColor(0xF1, 0xF5, 0xF9, 160));
        painter->drawRect(box.adjusted(1, 1, -1, -1));
        return;
    }
    if (m_picture.isNull())
        return;
    painter->setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter->drawImage(box, m_picture);
}
