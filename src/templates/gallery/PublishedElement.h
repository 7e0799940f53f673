#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QString>

// One element of the board being published, as the element list sends it. Geometry is in the
// publisher's stage pixels.
struct PublishedElement
{
    enum class Kind
    {
        Picture,
        Text,
        Voice
    };

    Kind kind = Kind::Picture;
    // Picture: "global" or "my".
    QString typeSymbol;
    // Picture: its address (for an uploaded own picture, the address of the uploaded copy). Text: the
    // text.
    QString source;
    // Text: family, weight, style, size in pixels and colour text.
    QString fontFamily;
    QString fontWeight;
    QString fontStyle;
    double fontSize = 0;
    QString color;
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
    double rotation = 0;
    double depth = 0;
    QString name;

    // The object the server keeps for this element, tagged with the board uid of the publication.
    QJsonObject toJson(const QString &boardUid) const;
    // The JSON array text of the whole list, in board order.
    static QByteArray listJson(const QList<PublishedElement> &elements, const QString &boardUid);
};
