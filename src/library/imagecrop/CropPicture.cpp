/*
 * Fits a picture into the widget, composes an image of the whole widget with the picture centred
 * in it, and repaints from that image. setPicture() and resizeEvent() both end in render(), which
 * keeps the composed image and the picture's rectangle in step with the widget's size.
 */
#include "CropPicture.h"

#include <QPaintEvent>
#include <QPainter>

CropPicture::CropPicture(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("img"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

QRect CropPicture::fitted(const QSize &picture, const QSize &area)
{
    if (picture.isEmpty() || area.isEmpty())
        return {};
    // A 4000 x 3000 picture in a 1280 x 800 area becomes 1066 x 800 and lands at (107, 0).
    const QSize size = picture.width() <= area.width() && picture.height() <= area.height()
        ? picture
        : picture.scaled(area, Qt::KeepAspectRatio);
    return QRect(QPoint((area.width() - size.width()) / 2, (area.height() - size.height()) / 2), size);
}

void CropPicture::setPicture(const QImage &picture)
{
    // Only what the screen can show is kept: a large photo takes no more memory than the screen.
    const QRect place = fitted(picture.size(), size());
    // While the widget has no size the picture is kept as it came, and render() fits it when a
    // resize follows.
    m_picture = place.isEmpty() || place.size() == picture.size()
        ? picture
        : picture.scaled(place.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    render();
}

void CropPicture::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    render();
}

void CropPicture::render()
{
    m_pictureRect = fitted(m_picture.size(), size());
    if (m_picture.isNull() || size().isEmpty()) {
        m_shown = QImage();
        update();
        return;
    }
    m_shown = QImage(size(), QImage::Format_ARGB32_Premultiplied);
    m_shown.fill(Qt::transparent);
    QPainter painter(&m_shown);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(m_pictureRect, m_picture);
    painter.end();
    update();
}

void CropPicture::paintEvent(QPaintEvent *event)
{
    if (m_shown.isNull())
        return;
    QPainter painter(this);
    painter.drawImage(event->rect(), m_shown, event->rect());
}
