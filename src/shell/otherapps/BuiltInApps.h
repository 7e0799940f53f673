#pragma once

#include "AdvItem.h"

#include <QList>

#include <optional>

// The lists of the maker's other apps that ship with the app, one for each edition, shown when the
// feed cannot be had. Their icons lie in the install folder.
class BuiltInApps final
{
public:
    BuiltInApps() = delete;

    static QList<AdvItem> otherappsACenAnd();
    static QList<AdvItem> otherappsACenIos();
    static QList<AdvItem> otherappsACenAmazon();
    static QList<AdvItem> otherappsACruAnd();
    static QList<AdvItem> otherappsACruIos();

    // The list of an edition's language and store; none for a pair without one.
    static std::optional<QList<AdvItem>> forEdition(const QString &localeDir, const QString &store);
};
