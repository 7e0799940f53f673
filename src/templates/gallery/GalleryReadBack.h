#pragma once

#include <QList>
#include <QString>

#include <optional>

struct GalleryBoard;
struct GalleryElement;

// How a published board is put onto the reader's stage: positions and sizes scale from the
// publisher's stage, picture sources and the background become paths or addresses of this app.
class GalleryReadBack final
{
public:
    GalleryReadBack() = delete;

    // Width factor and height factor: the reader's stage over the publisher's.
    struct Scale
    {
        double width = 1;
        double height = 1;
    };

    // One element to rebuild, with the values the editor builds it from.
    struct Element
    {
        enum class Kind
        {
            Picture,
            Text
        };
        Kind kind = Kind::Picture;
        // Text: its text.
        QString text;
        // Picture: its kind and where it loads from.
        QString typeSymbol;
        QString source;
        double x = 0;
        double y = 0;
        double width = 0;
        double height = 0;
        double rotation = 0;
        // Text: family, weight, style, size in the reader's pixels, colour text.
        QString fontValue;
        QString fontWeight;
        QString fontStyle;
        double sizeValue = 0;
        QString color;
        double depth = 0;
        QString name;
    };

    struct Board
    {
        QList<Element> elements;
        // The highest depth of the rebuilt elements, at least 0.
        double depthCount = 0;
    };

    // The factors for a board read on a stage of wStage x hStage; nullopt when the board's size is
    // not a pair of positive numbers or so small that a factor is not finite.
    static std::optional<Scale> scale(const GalleryBoard &board, double wStage, double hStage);

    // The host part of the gallery's address: the text after the scheme.
    static QString galleryHost(const QString &galleryUrl);
    // Where a published picture loads from: an uploaded own picture (an address on the gallery's
    // host) or a catalogue path of either language as it is, anything else in the reader's language
    // folder. Only web addresses and plain relative paths are kept: a local file is never named.
    static QString pictureSource(const QString &source, const QString &galleryUrl, const QString &localeDir);
    // The board's background picture: a shipped background ("icon" in the text) moves into the
    // reader's language folder; "" stays ""; a local file gives "" (no picture).
    static QString backgroundImage(const QString &bgimage, const QString &localeDir);

    // The elements that are rebuilt (texts and pictures, in published order) and the highest depth;
    // nullopt when a rebuilt element's number is missing or not a finite number, also once scaled.
    static std::optional<Board> open(const QList<GalleryElement> &items, const Scale &scale,
        const QString &galleryUrl, const QString &localeDir);
};
