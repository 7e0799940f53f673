#pragma once

#include <QCache>
#include <QImage>
#include <QString>

#include <optional>

// Decoded pictures by source, shared by the components of one kind so that a picture shown again is
// not read or fetched again. The least recently used pictures go first once the budget is spent.
class PictureCache final
{
public:
    explicit PictureCache(qsizetype maxBytes = 64 * 1024 * 1024);

    std::optional<QImage> find(const QString &source) const;
    void insert(const QString &source, const QImage &picture);
    void clear() { m_pictures.clear(); }
    qsizetype count() const { return m_pictures.count(); }
    qsizetype usedBytes() const { return m_pictures.totalCost(); }

private:
    mutable QCache<QString, QImage> m_pictures;
};
