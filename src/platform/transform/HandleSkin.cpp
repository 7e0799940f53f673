/*
 * Loads a handle's picture once, when the skin is made, through a cache that the handle skins
 * share, and paints it scaled to the handle's square. A null picture draws nothing.
 */
#include "HandleSkin.h"

#include "HandleControl.h"
#include "platform/pictures/PictureCache.h"
#include "platform/pictures/PictureLoader.h"

#include <QPainter>

namespace {

PictureCache &handlePictures()
{
    // Built on the first call and kept until the program ends.
    static PictureCache cache(4 * 1024 * 1024);
    return cache;
}

} // namespace

HandleSkin::HandleSkin(const QString &picture, const QString &initialState)
    : m_picture(PictureLoader::shared().loadLocal(picture, &handlePictures()))
    , m_state(initialState)
{ }

void HandleSkin::paint(QPainter &painter, const HandleControl &handle) const
{
    if (m_picture.isNull())
        return;
    const qreal side = handle.side();
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRectF(-side / 2, -side / 2, side, side), m_picture);
}
