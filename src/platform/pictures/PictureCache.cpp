/*
 * Keeps decoded pictures in a QCache that counts each one's bytes, at least 1, and skips null
 * ones, so a failed decode stays a miss.
 */
#include "PictureCache.h"

PictureCache::PictureCache(qsizetype maxBytes) : m_pictures(maxBytes)
{ }

std::optional<QImage> PictureCache::find(const QString &source) const
{
    if (const QImage *picture = m_pictures.object(source))
        return *picture;
    return std::nullopt;
}

void PictureCache::insert(const QString &source, const QImage &picture)
{
    if (picture.isNull())
        return;
    m_pictures.insert(source, new QImage(picture), qMax<qsizetype>(1, picture.sizeInBytes()));
}
