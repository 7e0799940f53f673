/*
 * Turns the theme's fixed choices into Qt objects: icons read through the picture loader, the
 * interface font, and one style sheet for the standard controls. Lengths go through
 * DeviceScreen::scaled(), so fonts and sheet follow the DPI class in force at the moment of the
 * call. Nothing is cached here: what a widget has already been given stays as it was until it is
 * set again.
 */
#include "Theme.h"

#include "DeviceScreen.h"
#include "platform/pictures/PictureLoader.h"
#include "platform/storage/Storage.h"
#include "platform/text/FontLibrary.h"

#include <QPixmap>

using namespace Qt::Literals::StringLiterals;

QIcon Theme::icon(const QString &fileName)
{
    const QImage picture = PictureLoader::shared().loadLocal(u"icons/"_s + fileName);
    // QPixmap needs a running QGuiApplication, so icons can't be made in static initialisers.
    return picture.isNull() ? QIcon() : QIcon(QPixmap::fromImage(picture));
}

QFont Theme::font(double pixelsAt160, bool bold)
{
    QFont font(FontLibrary::qtFamily(u"Verdana"_s));
    // Qt rejects a pixel size of 0 or less, so a tiny size that scales to 0 becomes 1. Pixels are
    // used, not points, because the length is already scaled and points would bring in the
    // screen's DPI again.
    font.setPixelSize(qMax(1, DeviceScreen::scaled(pixelsAt160)));
    font.setBold(bold);
    return font;
}

QString Theme::styleSheet()
{
    // The @name@ marks are placeholders filled in below. A role is a dynamic property on the
    // button; a role rule overrides just what it names, so "actionBar" drops the minimum height
    // yet keeps the white text. Qt matches properties when it polishes a widget, so set the role
    // before that.
    QString sheet = uR"(
QPushButton {
    color: white; background: #334155; border: none; border-radius: @radius@;
    padding: @padY@ @padX@; min-height: @height@;
}
QPushButton:pressed { background: #1E293B; }
QPushButton:disabled { color: #64748B; background: #1E293B; }
QPushButton[role="primary"] { background: #14B8A6; font-weight: bold; }
QPushButton[role="primary"]:pressed { background: #0F8F82; }
QPushButton[role="danger"] { background: #E11D48; font-weight: bold; }
QPushButton[role="danger"]:pressed { background: #9F1239; }
QPushButton[role="actionBar"] {
    background: transparent; border: @line@ solid #475569; border-radius: @small@; padding: @tight@ @padX@;
    min-height: 0;
}
QPushButton[role="actionBar"]:pressed { background: #334155; }
QPushButton[role="alert"] {
    color: #0F766E; background: #F1F5F9; font-weight: bold; border-radius: @small@;
}
QPushButton[role="alert"]:pressed { background: #CBD5E1; }
QPushButton[role="alertPrimary"] { background: #14B8A6; font-weight: bold; border-radius: @small@; }
QPushButton[role="alertPrimary"]:pressed { background: #0F8F82; }
QLineEdit, QTextEdit, QPlainTextEdit {
    color: #0F172A; background: white; border: @line@ solid #94A3B8; border-radius: @small@; padding: @tight@;
    selection-background-color: #14B8A6;
}
QLineEdit:focus, QTextEdit:focus, QPlainTextEdit:focus { border-color: #14B8A6; }
QToolTip { color: #0F172A; background: #F8FAFC; border: 1px solid #94A3B8; }
QRadioButton, QCheckBox { spacing: @small@; }
QRadioButton::indicator, QCheckBox::indicator {
    width: @mark@; height: @mark@; border: @thick@ solid #94A3B8; background: transparent;
}
QRadioButton::indicator { border-radius: @roundMark@; }
QCheckBox::indicator { border-radius: @tight@; }
QRadioButton::indicator:checked, QCheckBox::indicator:checked { background: #14B8A6; border-color: #5EEAD4; }
QCheckBox::indicator:checked { image: url("@tick@"); }
QRadioButton::indicator:disabled, QCheckBox::indicator:disabled { border-color: #475569; }
)"_s;
    // Lengths are given for DPI class 160 and drawn at the class of the run.
    const std::pair<const char16_t *, double> lengths[] = {
        { u"@radius@", 10 },
        { u"@padY@", 8 },
        { u"@padX@", 16 },
        { u"@height@", 40 },
        { u"@line@", 1 },
        { u"@small@", 6 },
        { u"@tight@", 4 },
        { u"@mark@", 16 },
        // Half the mark with its border, so that the radio's mark is round.
        { u"@roundMark@", 10 },
        { u"@thick@", 2 },
    };
    // The closing @ keeps one token from matching inside another, so the order of the table
    // doesn't matter. At class 160 the radio mark is 16 wide plus a border of 2 on both sides, 20
    // in all, hence its radius of 10.
    for (const auto &[token, length] : lengths)
        sheet.replace(QString::fromUtf16(token), QString::number(DeviceScreen::scaled(length)) + u"px"_s);
    // A ticked box shows its tick, not only its colour.
    sheet.replace(u"@tick@"_s, Storage::installDir() + u"/icons/check.png"_s);
    return sheet;
}
