#pragma once

class QLabel;
class QString;
class QWidget;

// Shows text from outside the app (a server, a file, the database, the user) as it stands. Qt reads
// a text that looks like markup as rich text, which would let the text change how it looks and make
// the label load whatever file or address an <img> in it names.
class PlainText final
{
public:
    PlainText() = delete;

    // A label that never reads its text as markup.
    static QLabel *label(QWidget *parent);

    // A tooltip has no format setting: it shows its text as rich text when Qt::mightBeRichText says
    // so. Such a text goes escaped, in a paragraph that keeps its spaces and line breaks, so the tip
    // shows it literally; any other text goes as it is.
    static QString toolTip(const QString &text);
    // Gives widget text as its tooltip, and as its accessible description, which a screen reader
    // would otherwise take from the tooltip with the escapes.
    static void setToolTip(QWidget *widget, const QString &text);
};
