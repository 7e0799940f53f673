#pragma once

#include <QFont>
#include <QString>

// The three font families of boards and screens, "Verdana", "Times" and "Courier", each with four
// faces, shipped in the install folder (fonts/fonts.txt lists them). A family whose four faces the
// system already has is used from there; otherwise its shipped files are registered at start.
class FontLibrary final
{
public:
    FontLibrary() = delete;

    // The system's font configuration, the longest step before any text can be laid out, may be
    // loaded ahead by another thread of the process; waitUntilLoaded returns once it is.
    // registerAppFonts() waits for it first, as two loads at once would each load it whole.
    static void setSystemFontsLoader(void (*waitUntilLoaded)());
    // Starts registerAppFonts(installDir) on a thread of its own, unless it has been started.
    static void registerAppFontsAhead(const QString &installDir);
    // Returns once the registration started ahead has ended (at once when none was started).
    static void waitForAppFonts();
    // Makes every family listed in <installDir>/fonts/fonts.txt available; returns how many shipped
    // files had to be registered.
    static int registerAppFonts(const QString &installDir);
    // The family name Qt knows for one of the three app families; other names pass unchanged.
    static QString qtFamily(const QString &family);
    // The face for a family, a weight ("normal"/"bold") and a style ("normal"/"italic").
    static QFont font(const QString &family, const QString &weight, const QString &style, double pixelSize);
};
