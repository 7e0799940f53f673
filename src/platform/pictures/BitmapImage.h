#pragma once

#include <QImage>
#include <QPixmap>
#include <QWidget>

#include <future>

class PictureCache;

// A picture component: shows a picture loaded from a path, a storage URL or a web address (or given
// directly) and reports the picture's natural size once it has loaded.
class BitmapImage : public QWidget
{
    Q_OBJECT

public:
    enum class ScaleMode
    {
        Stretch, // fills the box, aspect not kept
        Letterbox, // the whole picture fits, aspect kept, centred
        Zoom, // the box is covered, aspect kept, the overflow cut off
    };

    explicit BitmapImage(QWidget *parent = nullptr);

    QString source() const { return m_source; }
    // Starts loading source; an empty text clears the picture.
    void setSource(const QString &source);
    // Shows a picture held in memory; source() becomes empty.
    void setPicture(const QImage &picture);
    const QImage &picture() const { return m_picture; }
    bool isLoaded() const { return !m_picture.isNull(); }

    // The picture's natural size in pixels, 0 while nothing has loaded.
    int sourceWidth() const { return m_picture.width(); }
    int sourceHeight() const { return m_picture.height(); }

    ScaleMode scaleMode() const { return m_scaleMode; }
    void setScaleMode(ScaleMode mode);
    bool smooth() const { return m_smooth; }
    void setSmooth(bool smooth);
    // The cache the component loads through; none by default.
    void setCache(PictureCache *cache) { m_cache = cache; }

    // Where the picture lands inside box for the current scale mode.
    QRectF pictureRect(const QRectF &box) const;
    // Draws the picture into box as the component would.
    void paintPicture(QPainter &painter, const QRectF &box) const;

    QSize sizeHint() const override;

signals:
    // A picture has loaded; its natural size is known.
    void ready();
    // The source could not be loaded or decoded.
    void ioError();

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void show(const QImage &picture);
    // The size in pixels that drawing into box at ratio scales the picture down to, smoothly; an
    // empty size when it draws the picture as it is.
    QSize smoothSize(const QRectF &box, qreal ratio) const;
    // Starts scaling the picture down to the size drawing into the whole component needs, on a
    // worker, once the component has its size, so that its paint finds it made.
    void scaleAhead();

    QString m_source;
    QImage m_picture;
    PictureCache *m_cache = nullptr;
    ScaleMode m_scaleMode = ScaleMode::Letterbox;
    bool m_smooth = true;
    quint64 m_generation = 0;
    mutable QPixmap m_scaled;
    mutable QSize m_scaledFor;
    mutable std::shared_future<QImage> m_scaling;
    mutable QSize m_scalingFor;
};
