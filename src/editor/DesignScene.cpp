#include "DesignScene.h"

#include <QGraphicsSceneMouseEvent>
#include <QPainter>

DesignScene::DesignScene(QObject *parent) : QGraphicsScene(parent)
{
    setItemIndexMethod(QGraphicsScene::NoIndex);
}

void DesignScene::setBackgroundColor(quint32 color)
{
    m_color = color & 0xFFFFFF;
    update();
}

void DesignScene::setBackgroundPicture(const QImage &picture)
{
    m_picture = picture;
    update();
}

void DesignScene::drawBackground(QPainter *painter, const QRectF &rect)
{
    const QRectF area = sceneRect();
    painter->fillRect(rect.intersected(area), QColor::fromRgb(m_color));
    if (m_picture.isNull())
        return;
    // The picture covers the area whatever its shape; what overflows is cut off evenly.
    const QSizeF cover = QSizeF(m_picture.size()).scaled(area.size(), Qt::KeepAspectRatioByExpanding);
    const QRectF target(area.center().x() - cover.width() / 2, area.center().y() - cover.height() / 2,
        cover.width(), cover.height());
    painter->save();
    painter->setClipRect(area);
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    painter->drawImage(target, m_picture);
    painter->restore();
}

void DesignScene::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    QGraphicsScene::mousePressEvent(event);
    if (!event->isAccepted())
        emit emptyTapped();
}
