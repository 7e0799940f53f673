#pragma once

#include <QColor>
#include <QFont>
#include <QIcon>
#include <QString>

// The app's colours, fonts and the style sheet of its standard controls, sized by the DPI class.
class Theme final
{
public:
    Theme() = delete;

    static QColor accent() { return QColor(0x14, 0xB8, 0xA6); }
    static QColor accentPressed() { return QColor(0x0F, 0x8F, 0x82); }
    static QColor sky() { return QColor(0x0E, 0xA5, 0xE9); }
    static QColor warm() { return QColor(0xFB, 0x71, 0x85); }
    static QColor amber() { return QColor(0xF5, 0x9E, 0x0B); }
    static QColor actionBar() { return QColor(0x1E, 0x29, 0x3B); }
    static QColor actionBarEdge() { return QColor(0x33, 0x41, 0x55); }
    static QColor slate() { return QColor(0x1E, 0x29, 0x3B); }
    static QColor mutedText() { return QColor(0x94, 0xA3, 0xB8); }
    static QColor panel() { return QColor(0xFF, 0xFF, 0xFF); }
    static QColor panelText() { return QColor(0x1E, 0x29, 0x3B); }

    // One of the app's icons by its file name in the install folder's "icons"; an empty icon when
    // the file is missing.
    static QIcon icon(const QString &fileName);

    // The interface font ("Verdana") at a size given for DPI class 160.
    static QFont font(double pixelsAt160, bool bold = false);
    // The style sheet of buttons and inputs, for the current DPI class. It sets no fonts, so a
    // widget's own font holds; the application's font is font(16).
    static QString styleSheet();
};
