#pragma once

#include <QString>
#include <QVariant>

#include <optional>

// The request record with which a screen opens the editor. Its first key present (and not null), in
// the order below, decides what the editor does; the other keys are not looked at.
class EditorRequest final
{
public:
    enum class Form
    {
        None, // no request, or none of the keys: the board is shown again
        AddVoice, // "audio": a voice record's storage URL, with "name"
        OpenTemplate, // "newTemplate": build the board from Main's links
        AddOwnSymbol, // "newsymbol": an own picture's storage URL
        AddDailySymbol, // "newweb": the daily picture's address, with its size and description
        AddCatalogueSymbol, // "symbol": a catalogue picture's path, with the "category" it was chosen in
        TextStyle, // "typeSymbol" of a text style record: a styled text, new or one to restyle
    };

    static inline const QString audioKey = QStringLiteral("audio");
    static inline const QString audioNameKey = QStringLiteral("name");
    static inline const QString newTemplateKey = QStringLiteral("newTemplate");
    static inline const QString ownSymbolKey = QStringLiteral("newsymbol");
    static inline const QString dailySymbolKey = QStringLiteral("newweb");
    static inline const QString dailyWidthKey = QStringLiteral("newwebwidth");
    static inline const QString dailyHeightKey = QStringLiteral("newwebheight");
    static inline const QString dailyTextKey = QStringLiteral("newwebtext");
    static inline const QString symbolKey = QStringLiteral("symbol");
    static inline const QString categoryKey = QStringLiteral("category");

    EditorRequest() = delete;
    static Form formOf(const QVariant &data);

    // Adds an own picture by the storage URL of its file.
    static QVariantMap addOwnSymbol(const QString &storageUrl);
    // Adds a voice record: its storage URL and its name.
    static QVariantMap addVoice(const QString &url, const QString &name);
    // Adds the daily picture at address, of its natural size, with its description as a caption.
    static QVariantMap addDailySymbol(const QString &address, int width, int height, const QString &text);
    // Adds a catalogue picture; category is the one it was chosen in, none for a search.
    static QVariantMap addCatalogueSymbol(const QString &path, const std::optional<QString> &category);
};
