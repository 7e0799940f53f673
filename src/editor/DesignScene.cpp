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
    m_covering = QImage();
    update();
}

void DesignScene::drawBackground(QPainter *painter, const QRectF &rect)
{
    const QRectF area = sceneRect();
    if (m_picture.isNull()) {
        painter->fillRect(rect.intersected(area), QColor::fromRgb(m_color));
        return;
    }
    // The picture covers the area whatever its shape; what overflows is cut off evenly. It is scaled
    // once for the area's size, not at every drawing.
    if (m_covering.isNull() || m_coveringFor != area.size()) {
        const QSize cover
            = QSizeF(m_picture.size()).scaled(area.size(), Qt::KeepAspectRatioByExpanding).toSize();
        const QImage scaled = m_picture.scaled(cover, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        const QPoint offset(
            (cover.width() - int(area.width())) / 2, (cover.height() - int(area.height())) / 2);
        // Opaque, so it is copied onto the board rather than blended.
        m_covering = scaled.copy(QRect(offset, area.size().toSize())).convertToFormat(QImage::Format_RGB32);
        m_coveringFor = area.size();
    }
    painter->drawImage(area.topLeft(), m_covering);
}

void DesignScene::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    QGraphicsScene::mousePressEvent(event);
    if (!event->isAccepted())
        emit emptyTapped();
}
