#pragma once

#include "FilteredElement.h"
#include "shell/TextStyle.h"

// A text on the board: an affirmation or a caption, wrapped within its width and centred, in one of
// the three families. Five plain fields mirror its style; updateStyle() fills them.
class MyTextAreaMXML final : public FilteredElement
{
    Q_OBJECT

public:
    explicit MyTextAreaMXML(QGraphicsItem *parent = nullptr);

    Kind kind() const override { return Kind::Text; }
    // The text with its mirror fields, as updateStyle() last filled them.
    ElementContent content() const override;

    QString text() const { return m_text; }
    void setText(const QString &text);
    const TextStyle &textStyle() const { return m_style; }
    void setTextStyle(const TextStyle &style);

    // Copies the current style into the mirror fields.
    void updateStyle();

    // The mirror of the style: the size cut to a whole number, the family, weight, style and the
    // colour as decimal digits.
    int sizeValue = 0;
    QString fontValue;
    QString fontWeight;
    QString fontStyle;
    QString colorStringValue;

    // The height the text needs when wrapped within width.
    double measuredHeight(double width) const;

    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

protected:
    QVariant itemChange(GraphicsItemChange change, const QVariant &value) override;

private:
    void remeasure();

    QString m_text;
    TextStyle m_style;
    bool m_created = false;
};
