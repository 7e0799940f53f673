#pragma once

#include "EmojiPainter.h"

#include <QList>
#include <QMap>
#include <QSet>
#include <QString>
#include <QStringList>

// Produces the catalogue pictures: one per row of `symbols` and one icon per affirmation category,
// all drawn from emoji sequences, under <out>/<category_id>/.
class CatalogueBuilder
{
public:
    static constexpr int PictureSize = 128;

    CatalogueBuilder(const EmojiPainter &painter, QString outputDir);

    bool readDatabase(const QString &databasePath, QString *error);
    bool readAffirmationIcons(const QString &tsvPath, QString *error);

    // Renders everything and removes pictures left over from rows that no longer exist.
    QStringList build(int threads);

private:
    struct Picture
    {
        QString category;
        QString file;
        QString sequence;
        QString origin;
    };

    static bool isCategoryId(const QString &text);
    void prune() const;

    const EmojiPainter &m_painter;
    QString m_outputDir;
    QList<Picture> m_pictures;
    QStringList m_errors;
    QMap<QString, QString> m_affirmationCategories;
    QMap<QString, QString> m_affirmationIcons;
    QSet<QString> m_expected;
};
