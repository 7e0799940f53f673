#pragma once

#include "TextStyle.h"

#include <QString>
#include <QVariantMap>

// The record of a text on its way between the screens that offer texts, the style screen and the
// editor: whether it is a new text or an element's ("typeSymbol" "new", or "old" with the element's
// "uid"), the text, its style and, for an element, its effect. Colours travel as "0x" and six
// hexadecimal digits; the editor also takes decimal digits and numbers.
class TextStyleRecord final
{
public:
    TextStyleRecord() = delete;

    static inline const QString kindKey = QStringLiteral("typeSymbol");
    static inline const QString uidKey = QStringLiteral("uid");
    static inline const QString textKey = QStringLiteral("text");
    static inline const QString familyKey = QStringLiteral("fontValue");
    static inline const QString weightKey = QStringLiteral("fontWeight");
    static inline const QString styleKey = QStringLiteral("fontStyle");
    static inline const QString sizeKey = QStringLiteral("sizeValue");
    static inline const QString colorKey = QStringLiteral("colorStringValue");
    static inline const QString effectTypeKey = QStringLiteral("filtertype");
    static inline const QString effectColorKey = QStringLiteral("filtercolor");
    static inline const QString effectSizeKey = QStringLiteral("filtersize");
    static inline const QString effectKnockoutKey = QStringLiteral("filternok");

    // The effect an element's record carries: "none", "shadow" or "glow", colour, strength, knockout.
    struct Effect
    {
        QString type;
        quint32 color = 0;
        double size = 0;
        bool knockout = false;
    };

    // A text for a new element, to be styled.
    static QVariantMap forNewText(const QString &text);
    // The record of an element's text, with its style and effect, to be styled again.
    static QVariantMap forElement(
        const QString &uid, const QString &text, const TextStyle &style, const Effect &effect);

    static bool isNew(const QVariantMap &record);
    static QString uid(const QVariantMap &record);
    static QString text(const QVariantMap &record);

    // The style the record gives; a key it lacks keeps the value of base, or reads as empty (no
    // family, weight or style, size 0, black).
    static TextStyle style(const QVariantMap &record, const TextStyle &base);
    static TextStyle style(const QVariantMap &record);
    static void setStyle(QVariantMap &record, const TextStyle &style);
    static void setFamily(QVariantMap &record, const QString &family);
    static void setWeight(QVariantMap &record, const QString &weight);
    static void setStyleName(QVariantMap &record, const QString &style);
    static void setSize(QVariantMap &record, int size);
    static void setColor(QVariantMap &record, quint32 rgb);
    static void setText(QVariantMap &record, const QString &text);
};
