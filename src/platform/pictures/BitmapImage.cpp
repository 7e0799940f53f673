#include "BitmapImage.h"

#include "PictureLoader.h"

#include <QPainter>

BitmapImage::BitmapImage(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void BitmapImage::setSource(const QString &source)
{
    m_source = source;
    const quint64 generation = ++m_generation;
    if (source.isEmpty()) {
        show(QImage());
        return;
    }
    PictureLoader::shared().load(source, m_cache, this, [this, generation](const QImage &picture) {
        // A later source replaced this one while it loaded.
        if (generation != m_generation)
            return;
        show(picture);
        if (picture.isNull())
            emit ioError();
        else
            emit ready();
    });
}

void BitmapImage::setPicture(const QImage &picture)
{
    m_source.clear();
    ++m_generation;
    show(picture);
    if (!picture.isNull())
        emit ready();
}

void BitmapImage::show(const QImage &picture)
{
    m_picture = picture;
    m_scaled = QPixmap();
    updateGeometry();
    update();
}

void BitmapImage::setScaleMode(ScaleMode mode)
{
    m_scaleMode = mode;
    m_scaled = QPixmap();
    update();
}

void BitmapImage::setSmooth(bool smooth)
{
    m_smooth = smooth;
    m_scaled = QPixmap();
    update();
}

QRectF BitmapImage::pictureRect(const QRectF &box) const
{
    if (m_picture.isNull() || box.isEmpty())
        return box;
    if (m_scaleMode == ScaleMode::Stretch)
        return box;
    const QSizeF natural = m_picture.size();
    const QSizeF fitted = natural.scaled(box.size(),
        m_scaleMode == ScaleMode::Letterbox ? Qt::KeepAspectRatio : Qt::KeepAspectRatioByExpanding);
    return QRectF(box.center().x() - fitted.width() / 2, box.center().y() - fitted.height() / 2,
        fitted.width(), fitted.height());
}

void BitmapImage::paintPicture(QPainter &painter, const QRectF &box) const
{
    if (m_picture.isNull() || box.isEmpty())
        return;
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform, m_smooth);
    if (m_scaleMode == ScaleMode::Zoom)
        painter.setClipRect(box, Qt::IntersectClip);
    const QRectF target = pictureRect(box);
    // Smooth downscaling of a large picture is costly; keep the result for the size it was made for.
    const QSize pixels = (target.size() * painter.device()->devicePixelRatioF()).toSize();
    if (m_smooth && pixels.width() < m_picture.width() && pixels.height() > 0) {
        if (m_scaledFor != pixels || m_scaled.isNull()) {
            m_scaled = QPixmap::fromImage(
                m_picture.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
            m_scaled.setDevicePixelRatio(painter.device()->devicePixelRatioF());
            m_scaledFor = pixels;
        }
        painter.drawPixmap(target.topLeft(), m_scaled);
    } else {
        painter.drawImage(target, m_picture);
    }
    painter.restore();
}

QSize BitmapImage::sizeHint() const
{
    return m_picture.isNull() ? QSize(0, 0) : m_picture.size();
}

void BitmapImage::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    paintPicture(painter, rect());
}
