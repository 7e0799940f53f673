/*
 * Decodes and scales pictures either on pool threads, through prepare(), or on the calling thread,
 * through picture(), and keeps the results under one key per source, size and fit. Both paths meet
 * in m_underWay, guarded by m_mutex: no entry means nobody has the job, false means it is queued,
 * true means a worker is making it. Decoding runs with the mutex released, so a slow file does not
 * hold up other callers.
 */
#include "ScaledPictureCache.h"

#include "PictureLoader.h"

#include <QMutexLocker>
#include <QThread>

using namespace Qt::Literals::StringLiterals;

ScaledPictureCache::ScaledPictureCache(qsizetype maxBytes, QObject *parent)
    : QObject(parent), m_pictures(maxBytes)
{
    // Half of the cores at most, so that the interface and the rest of the app keep theirs.
    m_workers.setMaxThreadCount(qBound(1, QThread::idealThreadCount() / 2, 4));
}

ScaledPictureCache::~ScaledPictureCache()
{
    m_workers.clear();
    m_workers.waitForDone();
}

// The fit is part of the key: "a.png" at 40 x 30 gives "a.png", a line break and "40x30c" for
// Cover, "40x30i" for Inside.
QString ScaledPictureCache::keyOf(const QString &source, const QSize &pixels, Fit fit)
{
    return source + u'\n' + QString::number(pixels.width()) + u'x' + QString::number(pixels.height())
        + (fit == Fit::Cover ? u"c"_s : u"i"_s);
}

QImage ScaledPictureCache::make(const QString &file, const QSize &pixels, Fit fit)
{
    const QImage picture = PictureLoader::decodeFile(file);
    if (picture.isNull() || pixels.isEmpty())
        return {};
    // A 400 x 200 picture asked for at 100 x 100 becomes 100 x 50 for Inside and 200 x 100 for
    // Cover.
    return picture.scaled(pixels, fit == Fit::Cover ? Qt::KeepAspectRatioByExpanding : Qt::KeepAspectRatio,
        Qt::SmoothTransformation);
}

// Call with m_mutex held. A null picture is kept too, at cost 1, so an unreadable source is not
// decoded again while its entry lasts.
void ScaledPictureCache::keep(const QString &key, const QImage &picture)
{
    if (!m_pictures.contains(key))
        m_pictures.insert(key, new QImage(picture), qMax<qsizetype>(1, picture.sizeInBytes()));
}

void ScaledPictureCache::prepare(const QString &source, const QSize &pixels, Fit fit)
{
    const QString key = keyOf(source, pixels, fit);
    {
        const QMutexLocker lock(&m_mutex);
        if (m_pictures.contains(key) || m_underWay.contains(key))
            return;
        m_underWay.insert(key, false);
    }
    // The file is found here: the workers only read it.
    const QString file = PictureLoader::localFile(source).value_or(QString());
    m_workers.start([this, key, source, file, pixels, fit] {
        {
            const QMutexLocker lock(&m_mutex);
            // Made meanwhile by the thread that asked for it first.
            if (!m_underWay.contains(key))
                return;
            m_underWay[key] = true;
        }
        const QImage picture = file.isEmpty() ? QImage() : make(file, pixels, fit);
        {
            const QMutexLocker lock(&m_mutex);
            m_underWay.remove(key);
            keep(key, picture);
            m_done.wakeAll();
        }
        // Queued, so that made() is emitted from the event loop of the cache's own thread, not on
        // this worker.
        QMetaObject::invokeMethod(
            this, [this, source] { emit made(source); }, Qt::QueuedConnection);
    });
}

QImage ScaledPictureCache::picture(const QString &source, const QSize &pixels, Fit fit)
{
    const QString key = keyOf(source, pixels, fit);
    {
        QMutexLocker lock(&m_mutex);
        // A worker making it now is done sooner than a start from nothing here.
        while (m_underWay.value(key, false))
            m_done.wait(&m_mutex);
        // Can miss even after the wait, since QCache drops a picture that costs more than its
        // whole budget; it is then made below.
        if (const QImage *made = m_pictures.object(key))
            return *made;
        // Still waiting for a worker: made here, and the worker passes it by.
        m_underWay.remove(key);
    }
    const auto file = PictureLoader::localFile(source);
    const QImage picture = file ? make(*file, pixels, fit) : QImage();
    const QMutexLocker lock(&m_mutex);
    keep(key, picture);
    return picture;
}

bool ScaledPictureCache::isMade(const QString &source, const QSize &pixels, Fit fit) const
{
    const QMutexLocker lock(&m_mutex);
    return m_pictures.contains(keyOf(source, pixels, fit));
}

qsizetype ScaledPictureCache::count() const
{
    const QMutexLocker lock(&m_mutex);
    return m_pictures.count();
}

void ScaledPictureCache::clear()
{
    // Wait before taking the mutex: a running worker needs it to finish. Dropped jobs leave their
    // false entries behind, which would make prepare() skip those pictures.
    m_workers.clear();
    m_workers.waitForDone();
    const QMutexLocker lock(&m_mutex);
    m_underWay.clear();
    m_pictures.clear();
}
