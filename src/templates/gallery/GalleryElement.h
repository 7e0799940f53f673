#pragma once

#include <QString>
#include <QStringView>

// One element of a published board as the server returns it, every value a text. Positions and
// sizes are in the publisher's stage pixels.
struct GalleryElement
{
    // The types of the elements that travel with their content.
    static constexpr QStringView textType = u"MyTextArea";
    static constexpr QStringView pictureType = u"MyImage";

    // "MyTextArea", "MyImage", or anything else (a voice element has none) for an element that is
    // not rebuilt.
    QString type;
    // A text's text, or a picture's address.
    QString source;
    // A picture's kind: "global" for a catalogue picture, "my" for an own picture.
    QString typeSymbol;
    QString xpos;
    QString ypos;
    QString width;
    QString height;
    QString rotation;
    QString fontFamily;
    QString fontWeight;
    QString fontStyle;
    QString fontSize;
    QString color;
    QString depth;
    QString name;
};
