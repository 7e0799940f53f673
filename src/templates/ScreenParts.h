#pragma once

#include <QString>

class ImageButton;
class QFont;
class QLabel;
class QPushButton;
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
    // A form's wide main button with the text of textKey.
    static QPushButton *wideButton(QWidget *parent, const QString &name, const QString &textKey);
    // Draws the rounded card of a list's row over the whole of row.
    static void paintRowCard(QWidget *row);
};
