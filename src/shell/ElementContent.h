#pragma once

#include <QString>

#include <optional>

// What a board element holds besides its place, size, turn, depth and name, as the stores and the
// publisher read it without knowing the element's class: a picture's kind and source, a text with
// the mirror of its style, a voice record's address and name, and the effect of a picture or text.
struct ElementContent
{
    // The effect of a picture or a text: "none", "shadow" or "glow", its colour (24-bit RGB), its
    // strength (the slider's value) and knockout.
    struct Effect
    {
        QString type = QStringLiteral("none");
        quint32 color = 0;
        double size = 0;
        bool knockout = false;
    };

    // A picture: "global" (catalogue) or "my" (own or web picture), and where it loads from.
    QString typeSymbol;
    QString source;

    // A text: the text, and its style as the element's mirror fields hold it (family, weight, style,
    // the size cut to a whole number, the colour as decimal digits).
    QString text;
    QString fontValue;
    QString fontWeight;
    QString fontStyle;
    int sizeValue = 0;
    QString colorStringValue;

    // A voice record: its storage URL and the name it shows.
    QString pathToSound;
    QString nameSound;

    // Pictures and texts only.
    std::optional<Effect> effect;
};
