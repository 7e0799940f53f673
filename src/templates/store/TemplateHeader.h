#pragma once

#include <QString>

// The columns of a template's header row in table globalmaps: one row per template, own or ready.
class TemplateHeader final
{
public:
    TemplateHeader() = delete;

    // The kinds, as column "global" holds them.
    enum class Kind
    {
        Own = 0,
        Ready = 1,
    };

    static inline const QString idKey = QStringLiteral("id");
    static inline const QString nameKey = QStringLiteral("name");
    static inline const QString descKey = QStringLiteral("desc");
    // The preview: an own template's board picture (a storage URL), a ready one's path inside the
    // language folder.
    static inline const QString imageKey = QStringLiteral("image");
    // The name of the template's own table.
    static inline const QString uidKey = QStringLiteral("uid");
    static inline const QString globalKey = QStringLiteral("global");
    // The wish date as the template form wrote it.
    static inline const QString dateKey = QStringLiteral("date");
    static inline const QString bgImageKey = QStringLiteral("bgimage");
    static inline const QString bgColorKey = QStringLiteral("bgcolor");

    // The lengths, in 16-bit text units, that an own template's name and description keep to.
    static constexpr int shortestName = 3;
    static constexpr int longestName = 55;
    static constexpr int longestDesc = 155;
};
