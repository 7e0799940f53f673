#include "EditorRequest.h"

#include "TextStyleRecord.h"

#include <QVariantMap>

#include <array>

using namespace Qt::Literals::StringLiterals;

EditorRequest::Form EditorRequest::formOf(const QVariant &data)
{
    static const std::array<std::pair<QString, Form>, 6> order { {
        { u"audio"_s, Form::AddVoice },
        { u"newTemplate"_s, Form::OpenTemplate },
        { u"newsymbol"_s, Form::AddOwnSymbol },
        { u"newweb"_s, Form::AddDailySymbol },
        { u"symbol"_s, Form::AddCatalogueSymbol },
        { TextStyleRecord::kindKey, Form::TextStyle },
    } };
    const QVariantMap request = data.toMap();
    for (const auto &[key, form] : order) {
        const auto found = request.constFind(key);
        if (found != request.constEnd() && found->isValid() && !found->isNull())
            return form;
    }
    return Form::None;
}
