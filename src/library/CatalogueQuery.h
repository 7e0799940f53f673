#pragma once

#include "shell/CatalogueAffirmation.h"
#include "shell/CatalogueSymbol.h"

#include <QList>
#include <QString>

// The rules of the catalogue browser, worked out in memory over the catalogues the app read at
// start: the category lists (one entry per run of equal names), the records of one category and
// the search. The functions that pick records give their positions in the catalogue, in catalogue
// order, so a list is made in one pass and its rows read the records they show.
class CatalogueQuery final
{
public:
    CatalogueQuery() = delete;

    // One row of a category list.
    struct CategoryEntry
    {
        QString category;
        // Path of the category's icon under the install folder.
        QString image;

        bool operator==(const CategoryEntry &) const = default;
    };

    // The path of a symbol's picture under the install folder: "<language>/symbols/<category_id>/<file>".
    static QString picturePath(const CatalogueSymbol &symbol, const QString &localeDir);
    // The icon of an affirmation's category: "<language>/symbols/<category_id>/1.png".
    static QString categoryIcon(const CatalogueAffirmation &affirmation, const QString &localeDir);

    // One entry per run of records with the same category name, in the order the runs begin; each
    // entry's icon comes from the first record of its run.
    static QList<CategoryEntry> symbolCategories(
        const QList<CatalogueSymbol> &symbols, const QString &localeDir);
    static QList<CategoryEntry> affirmationCategories(
        const QList<CatalogueAffirmation> &affirmations, const QString &localeDir);

    // Every record whose category name equals category exactly, wherever it stands.
    static QList<qsizetype> symbolsOfCategory(const QList<CatalogueSymbol> &symbols, const QString &category);
    static QList<qsizetype> affirmationsOfCategory(
        const QList<CatalogueAffirmation> &affirmations, const QString &category);

    // The text a search looks in: name, desc and tags joined by single spaces, lower-cased; for an
    // affirmation its text, lower-cased.
    static QString searchedText(const CatalogueSymbol &symbol);
    static QString searchedText(const CatalogueAffirmation &affirmation);

    // Whether a searched text holds a lower-cased query as a substring: the matcher of the searches
    // below, which lower each record's text as they go. An empty query is held by every text.
    static bool textHolds(QStringView searchedText, QStringView loweredQuery);

    // Every record whose searched text holds the query, lower-cased but otherwise as typed (not
    // trimmed, not split into words), as a substring. An empty query matches every record.
    static QList<qsizetype> searchSymbols(const QList<CatalogueSymbol> &symbols, const QString &query);
    static QList<qsizetype> searchAffirmations(
        const QList<CatalogueAffirmation> &affirmations, const QString &query);
};
