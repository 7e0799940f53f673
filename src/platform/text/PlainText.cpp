/*
 * Keeps text literal by fixing the format of labels and escaping tooltips that Qt would take for
 * rich text.
 */
#include "PlainText.h"

#include <QLabel>
#include <QString>
#include <QTextDocument>

using namespace Qt::Literals::StringLiterals;

QLabel *PlainText::label(QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText);
    return label;
}

QString PlainText::toolTip(const QString &text)
{
    if (!Qt::mightBeRichText(text))
        return text;
    // The paragraph tag makes Qt read the tip as rich text, which turns the escapes back into the
    // original characters.
    return u"<p style=\"white-space:pre-wrap\">"_s + text.toHtmlEscaped() + u"</p>"_s;
}

void PlainText::setToolTip(QWidget *widget, const QString &text)
{
    widget->setToolTip(toolTip(text));
    widget->setAccessibleDescription(text);
}
