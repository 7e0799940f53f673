/*
 * Builds the app's font and style sheet from sizes given for a 160 density, scaled by
 * DeviceScreen. Both ask FontLibrary for the family, so the fonts must be registered first or the
 * plain name is used.
 */
#include "Theme.h"

#include "DeviceScreen.h"
#include "FontLibrary.h"

using namespace Qt::Literals::StringLiterals;

QFont Theme::font(double pixelsAt160, bool bold)
{
    QFont font(FontLibrary::qtFamily(u"Verdana"_s));
    font.setPixelSize(qMax(1, DeviceScreen::scaled(pixelsAt160)));
    font.setBold(bold);
    return font;
}

// Sizes and family are fixed when this is called; a sheet already set does not follow a later
// change of scale.
QString Theme::styleSheet()
{
    // The stated return type makes a finished string; a deduced one could be a QStringBuilder that
    // refers to temporaries already gone.
    const auto px
        = [](double at160) -> QString { return QString::number(DeviceScreen::scaled(at160)) + u"px"_s; };
    const QString family = FontLibrary::qtFamily(u"Verdana"_s);
    // The arguments fill %1 to %9 in order, so %5 is px(16) in both paddings. The role selectors
    // match a dynamic property, and a widget whose role changes later must be polished again.
    return uR"(
QWidget { font-family: "%1"; font-size: %2; }
QPushButton {
    color: white; background: #334155; border: none; border-radius: %3;
    padding: %4 %5; min-height: %6;
}
QPushButton:pressed { background: #1E293B; }
QPushButton:disabled { color: #64748B; background: #1E293B; }
QPushButton[role="primary"] { background: #14B8A6; font-weight: bold; }
QPushButton[role="primary"]:pressed { background: #0F8F82; }
QPushButton[role="danger"] { background: #E11D48; font-weight: bold; }
QPushButton[role="danger"]:pressed { background: #9F1239; }
QPushButton[role="actionBar"] {
    background: transparent; border: %7 solid #475569; border-radius: %8; padding: %9 %5; min-height: 0;
}
QPushButton[role="actionBar"]:pressed { background: #334155; }
QPushButton[role="alert"] {
    color: #0F766E; background: #F1F5F9; font-weight: bold; border-radius: %8;
}
QPushButton[role="alert"]:pressed { background: #CBD5E1; }
QPushButton[role="alertPrimary"] { background: #14B8A6; font-weight: bold; border-radius: %8; }
QPushButton[role="alertPrimary"]:pressed { background: #0F8F82; }
QLineEdit, QTextEdit, QPlainTextEdit {
    color: #0F172A; background: white; border: %7 solid #94A3B8; border-radius: %8; padding: %9;
    selection-background-color: #14B8A6;
}
QLineEdit:focus, QTextEdit:focus, QPlainTextEdit:focus { border-color: #14B8A6; }
QToolTip { color: #0F172A; background: #F8FAFC; border: 1px solid #94A3B8; }
)"_s.arg(family, px(16), px(10), px(8), px(16), px(40), px(1), px(6), px(4));
}
