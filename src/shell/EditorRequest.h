#pragma once

#include <QVariant>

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
        AddCatalogueSymbol, // "symbol": a catalogue picture's path
        TextStyle, // "typeSymbol": a styled text, "new" or an existing one to restyle
    };

    EditorRequest() = delete;
    static Form formOf(const QVariant &data);
};
