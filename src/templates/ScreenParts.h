#pragma once

#include <QString>

class ImageButton;
class OneButtonAlert;
class QFont;
class QLabel;
class QWidget;

// The parts the templates' screens build alike: the labels and buttons of their rows and forms, and
// the card a row is drawn on.
class ScreenParts final
{
public:
    ScreenParts() = delete;

    // A label of a row that shows a text from outside as it stands, in font and color, and lets
    // taps through to its row.
    static QLabel *rowText(QWidget *parent, const QString &name, const QFont &font, const QString &color);
    // A picture button with the icon of the install folder's "icons/", named for screen readers by
    // the text of labelKey, as large as its picture.
    static ImageButton *pictureButton(
        QWidget *parent, const QString &name, const QString &icon, const QString &labelKey);
    // The caption of a form's entry, with the text of textKey.
    static QLabel *caption(QWidget *parent, const QString &textKey);
    // Shows title and text in the screen's one message, with the button "OK", over owner; a message
    // that is open already takes the new texts rather than a second one opening over it.
    static void tell(OneButtonAlert *message, QWidget *owner, const QString &title, const QString &text);
    // Draws the rounded card of a list's row over the whole of row.
    static void paintRowCard(QWidget *row);
};
