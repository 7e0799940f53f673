/*
 * Tells which kind of editor request a record is, and builds such records for callers. The
 * builders and formOf share the same key constants, so a record made here is recognised there.
 */
#include "EditorRequest.h"

#include "TextStyleRecord.h"

#include <QVariantMap>

#include <array>

EditorRequest::Form EditorRequest::formOf(const QVariant &data)
{
    // The array order is the precedence: a request holding both "newsymbol" and "symbol" is
    // AddOwnSymbol. Looping over the map instead would follow the keys' sort order.
    static const std::array<std::pair<QString, Form>, 6> order { {
        { audioKey, Form::AddVoice },
        { newTemplateKey, Form::OpenTemplate },
        { ownSymbolKey, Form::AddOwnSymbol },
        { dailySymbolKey, Form::AddDailySymbol },
        { symbolKey, Form::AddCatalogueSymbol },
        { TextStyleRecord::kindKey, Form::TextStyle },
    } };
    // Data that is not a map converts to an empty one, which ends as None.
    const QVariantMap request = data.toMap();
    for (const auto &[key, form] : order) {
        const auto found = request.constFind(key);
        if (found != request.constEnd() && found->isValid() && !found->isNull())
            return form;
    }
    return Form::None;
}

QVariantMap EditorRequest::addOwnSymbol(const QString &storageUrl)
{
    return { { ownSymbolKey, storageUrl } };
}

QVariantMap EditorRequest::addVoice(const QString &url, const QString &name)
{
    return { { audioKey, url }, { audioNameKey, name } };
}

QVariantMap EditorRequest::addDailySymbol(const QString &address, int width, int height, const QString &text)
{
    return { { dailySymbolKey, address }, { dailyWidthKey, width }, { dailyHeightKey, height },
        { dailyTextKey, text } };
}

QVariantMap EditorRequest::addCatalogueSymbol(const QString &path, const std::optional<QString> &category)
{
    QVariantMap request { { symbolKey, path } };
    // Without a category the key is left out entirely, while an empty category is still stored.
    if (category)
        request.insert(categoryKey, *category);
    return request;
}
