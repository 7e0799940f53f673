#pragma once

#include <QString>
#include <QVariantMap>

// The request with which a screen opens the catalogue's category screen: which catalogue to browse,
// the symbols or the affirmations.
class CatalogueRequest final
{
public:
    CatalogueRequest() = delete;

    static inline const QString catalogueKey = QStringLiteral("tip");
    // The values of the key, which are also the names of the add menu's two catalogue tiles.
    static inline const QString symbols = QStringLiteral("newSymbol");
    static inline const QString affirmations = QStringLiteral("newAff");

    static QVariantMap of(const QString &catalogue) { return { { catalogueKey, catalogue } }; }
    static bool listsSymbols(const QVariantMap &request)
    {
        return request.value(catalogueKey).toString() == symbols;
    }
};
