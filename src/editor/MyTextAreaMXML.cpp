/*
 * Keeps a wrapped, centred text and its box in step. A change of text, style or width ends in
 * remeasure(), which gives the base class a new natural size. Painting uses the same font, padding
 * and flags as measuring, so the drawn lines break where the measured ones did. The public mirror
 * fields change only when updateStyle() runs, and content() reads the style from them, not from
 * m_style.
 */
#include "MyTextAreaMXML.h"

#include "platform/text/FontLibrary.h"

#include <QFontMetricsF>
#include <QGraphicsScene>
#include <QPainter>

#include <cmath>

namespace {

constexpr double padding = 4;
constexpr int textFlags = Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap;

QFont fontOf(const TextStyle &style)
{
    return FontLibrary::font(style.family, style.weight, style.style, style.size);
}

} // namespace

MyTextAreaMXML::MyTextAreaMXML(QGraphicsItem *parent) : FilteredElement(parent)
{
    connect(this, &QGraphicsObject::widthChanged, this, &MyTextAreaMXML::remeasure);
}

ElementContent MyTextAreaMXML::content() const
{
    ElementContent content;
    content.text = m_text;
    content.fontValue = fontValue;
    content.fontWeight = fontWeight;
    content.fontStyle = fontStyle;
    content.sizeValue = sizeValue;
    content.colorStringValue = colorStringValue;
    content.effect = effect();
    return content;
}

void MyTextAreaMXML::setText(const QString &text)
{
    m_text = text;
    remeasure();
    update();
}

void MyTextAreaMXML::setTextStyle(const TextStyle &style)
{
    m_style = style;
    remeasure();
    update();
}

void MyTextAreaMXML::updateStyle()
{
    // The fraction is dropped, not rounded: a size of 23.9 is mirrored as 23.
    sizeValue = int(std::trunc(m_style.size));
    fontValue = m_style.family;
    fontWeight = m_style.weight;
    fontStyle = m_style.style;
    colorStringValue = QString::number(m_style.color);
}

double MyTextAreaMXML::measuredHeight(double width) const
{
    const QFontMetricsF metrics(fontOf(m_style));
    // At least one unit is left to wrap in: a width of 100 gives 92, and a width of 8 or less
    // gives 1.
    const double inner = std::max(1.0, width - 2 * padding);
    // An empty text is measured as one space, so that its box keeps the height of a line.
    const QString shown = m_text.isEmpty() ? QStringLiteral(" ") : m_text;
    return std::ceil(metrics.boundingRect(QRectF(0, 0, inner, 1e6), textFlags, shown).height()) + 2 * padding;
}

void MyTextAreaMXML::remeasure()
{
    // A text given a width and no height takes the height its wrapped lines need.
    setNaturalSize(QSizeF(width(), measuredHeight(width())));
}

QVariant MyTextAreaMXML::itemChange(GraphicsItemChange change, const QVariant &value)
{
    // Placing the element for the first time completes its creation: its mirror is filled once then.
    if (change == ItemSceneHasChanged && !m_created && value.value<QGraphicsScene *>()) {
        m_created = true;
        updateStyle();
    }
    return FilteredElement::itemChange(change, value);
}

void MyTextAreaMXML::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    painter->setFont(fontOf(m_style));
    painter->setPen(QColor::fromRgb(m_style.color & 0xFFFFFF));
    painter->drawText(boundingRect().adjusted(padding, padding, -padding, -padding), textFlags, m_text);
}
