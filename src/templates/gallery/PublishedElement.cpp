/*
 * Writes the elements of a board as one compact JSON array. listJson calls toJson for each element
 * in list order, and toJson adds the keys its kind needs to a set shared by all kinds.
 */
#include "PublishedElement.h"

#include "GalleryElement.h"

#include <QJsonArray>
#include <QJsonDocument>

using namespace Qt::Literals::StringLiterals;

QJsonObject PublishedElement::toJson(const QString &boardUid) const
{
    // Numbers stay JSON numbers rather than text; one that is not finite would be written as null.
    QJsonObject object {
        { u"xpos"_s, x },
        { u"ypos"_s, y },
        { u"width"_s, width },
        { u"height"_s, height },
        { u"rotation"_s, rotation },
        { u"depth"_s, depth },
        { u"name"_s, name },
        { u"template"_s, boardUid },
    };
    switch (kind) {
    case Kind::Picture:
        object.insert(u"type"_s, GalleryElement::pictureType.toString());
        object.insert(u"typeSymbol"_s, typeSymbol);
        object.insert(u"source"_s, source);
        // The server's table has text columns for every element; a picture fills them with blanks.
        object.insert(u"fontFamily"_s, u" "_s);
        // The size is a number for texts, so its filler is 0 and not a blank.
        object.insert(u"fontSize"_s, 0);
        object.insert(u"color"_s, u" "_s);
        break;
    case Kind::Text:
        object.insert(u"type"_s, GalleryElement::textType.toString());
        // A text travels under "source", the key that holds a picture's address; "type" tells the
        // two apart.
        object.insert(u"source"_s, source);
        object.insert(u"fontFamily"_s, fontFamily);
        object.insert(u"fontWeight"_s, fontWeight);
        object.insert(u"fontStyle"_s, fontStyle);
        object.insert(u"fontSize"_s, fontSize);
        object.insert(u"color"_s, color);
        break;
    case Kind::Voice:
        // A voice record stays on the device: only its place travels, and readers skip it.
        break;
    }
    return object;
}

QByteArray PublishedElement::listJson(const QList<PublishedElement> &elements, const QString &boardUid)
{
    // Voice elements are appended as well, without a "type", so the array is as long as the list;
    // an empty list gives "[]".
    QJsonArray list;
    for (const PublishedElement &element : elements)
        list.append(element.toJson(boardUid));
    return QJsonDocument(list).toJson(QJsonDocument::Compact);
}
