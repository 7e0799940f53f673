#pragma once

#include <QCache>
#include <QHash>
#include <QImage>
#include <QMutex>
#include <QObject>
#include <QSize>
#include <QString>
#include <QThreadPool>
#include <QWaitCondition>

// Pictures of local sources (as PictureLoader names them) decoded and scaled smoothly to the size
// they are shown at, keeping their shape. Lists ask for the pictures of their rows ahead of showing
// them; worker threads decode and scale those, so that scrolling to a row for the first time finds
// its picture made. A picture asked for before it is made is made at once, the same way (or, when a
// worker is making it already, taken from that worker once it is done), so what a row shows never
// depends on how far the workers have come.
class ScaledPictureCache final : public QObject
{
    Q_OBJECT

public:
    enum class Fit
    {
        // Inside the size, the whole picture shown.
        Inside,
        // Covering the size; what overflows is for the caller to cut off.
        Cover,
    };

    explicit ScaledPictureCache(qsizetype maxBytes, QObject *parent = nullptr);
    ~ScaledPictureCache() override;

    // Has the picture made on a worker thread, unless it is made or on its way; made() follows.
    void prepare(const QString &source, const QSize &pixels, Fit fit);
    // The picture, made now when it is not made yet; a null picture when the source cannot be read.
    QImage picture(const QString &source, const QSize &pixels, Fit fit);
    bool isMade(const QString &source, const QSize &pixels, Fit fit) const;
    qsizetype count() const;
    // Forgets every picture, once the work under way has ended.
    void clear();

signals:
    // A picture asked for with prepare() has been made; delivered on the thread the cache lives in.
    void made(const QString &source);

private:
    static QString keyOf(const QString &source, const QSize &pixels, Fit fit);
    static QImage make(const QString &file, const QSize &pixels, Fit fit);
    void keep(const QString &key, const QImage &picture);

    mutable QMutex m_mutex;
    QCache<QString, QImage> m_pictures;
    // The pictures handed to the workers, and whether a worker is making each one now.
    QHash<QString, bool> m_underWay;
    QWaitCondition m_done;
    QThreadPool m_workers;
};
