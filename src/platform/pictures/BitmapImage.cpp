/*
 * Loads a picture asynchronously, draws it by the scale mode and keeps a smoothly reduced copy for
 * repaints at the same size. Each new picture passes through show(), which drops that copy and the
 * pending job. scaleAhead() starts the reduction on a pool thread, and paintPicture() takes the
 * result if it is ready or scales on the spot. Both get the size from smoothSize(), which is how a
 * paint recognises the job made for it.
 */
#include "BitmapImage.h"

#include "PictureLoader.h"

#include <QPainter>
#include <QThreadPool>

BitmapImage::BitmapImage(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void BitmapImage::setSource(const QString &source)
{
    m_source = source;
    // An empty source takes a new number too, so a load still under way cannot bring back a
    // cleared picture.
    const quint64 generation = ++m_generation;
    if (source.isEmpty()) {
        show(QImage());
        return;
    }
    PictureLoader::shared().load(source, m_cache, this, [this, generation](const QImage &picture) {
        // A later source replaced this one while it loaded.
        if (generation != m_generation)
            return;
        // Shown before the signals, so their receivers already see the new picture and its size.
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
    // Outdates a load still under way, which would otherwise replace this picture on arrival.
    ++m_generation;
    show(picture);
    if (!picture.isNull())
        emit ready();
}

void BitmapImage::show(const QImage &picture)
{
    m_picture = picture;
    m_scaled = QPixmap();
    // Dropping the future does not stop the worker; its result is just never read.
    m_scaling = {};
    updateGeometry();
    update();
    if (isVisible())
        scaleAhead();
}

void BitmapImage::setScaleMode(ScaleMode mode)
{
    m_scaleMode = mode;
    // A running job stays: its result depends on picture and size alone, so it still serves if the
    // new mode needs that size.
    m_scaled = QPixmap();
    update();
    if (isVisible())
        scaleAhead();
}

void BitmapImage::setSmooth(bool smooth)
{
    m_smooth = smooth;
    m_scaled = QPixmap();
    update();
    if (isVisible())
        scaleAhead();
}

QSize BitmapImage::smoothSize(const QRectF &box, qreal ratio) const
{
    if (!m_smooth || m_picture.isNull() || box.isEmpty())
        return {};
    const QSize pixels = (pictureRect(box).size() * ratio).toSize();
    // A 4000 x 3000 picture letterboxed into 400 x 400 at ratio 2 needs 800 x 600 pixels; one 600
    // wide would not shrink, so the size is empty.
    return pixels.width() < m_picture.width() && pixels.height() > 0 ? pixels : QSize();
}

void BitmapImage::scaleAhead()
{
    const QSize pixels = smoothSize(rect(), devicePixelRatioF());
    if (pixels.isEmpty() || (!m_scaled.isNull() && pixels == m_scaledFor)
        || (m_scaling.valid() && pixels == m_scalingFor))
        return;
    // The job holds the promise and its own picture, never the widget, so the widget may be
    // destroyed while it runs.
    auto scaled = std::make_shared<std::promise<QImage>>();
    m_scaling = scaled->get_future().share();
    m_scalingFor = pixels;
    QThreadPool::globalInstance()->start([picture = m_picture, pixels, scaled] {
        scaled->set_value(picture.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    });
}

void BitmapImage::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    scaleAhead();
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
    // In Zoom, a 200 x 100 picture in a 100 x 100 box at the origin starts at x = 50 - 100 = -50;
    // paintPicture() clips the overflow.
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
    const QSize pixels = smoothSize(box, painter.device()->devicePixelRatioF());
    if (!pixels.isEmpty()) {
        if (m_scaledFor != pixels || m_scaled.isNull()) {
            // Made ahead when it is ready; else at once rather than waiting for a busy worker.
            const bool ahead = m_scaling.valid() && m_scalingFor == pixels
                && m_scaling.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
            m_scaled = QPixmap::fromImage(ahead
                    ? m_scaling.get()
                    : m_picture.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
            // Taken or overtaken, the job for this size has no further use.
            if (m_scalingFor == pixels)
                m_scaling = {};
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
