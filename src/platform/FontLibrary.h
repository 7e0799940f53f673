#pragma once

#include <QFont>
#include <QString>

// The three font families of boards and screens, "Verdana", "Times" and "Courier", each with four
// faces, shipped in the install folder (fonts/fonts.txt lists them) and registered at start.
class FontLibrary final
{
public:
    FontLibrary() = delete;

    // Registers every face listed in <installDir>/fonts/fonts.txt; returns how many were registered.
    static int registerAppFonts(const QString &installDir);
    // The family name Qt knows for one of the three app families; other names pass unchanged.
    static QString qtFamily(const QString &family);
    // The face for a family, a weight ("normal"/"bold") and a style ("normal"/"italic").
    static QFont font(const QString &family, const QString &weight, const QString &style, double pixelSize);
};
