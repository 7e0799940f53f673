/*
 * Reads a tab-separated font list, registers the files of families the system lacks, and keeps the
 * resolved name of each listed family in a map that font lookups read. The registration can run on
 * a thread of its own. The map has no lock, so lookups belong after waitForAppFonts() has
 * returned, and the system fonts hook has to be set before registration starts.
 */
#include "FontLibrary.h"

#include <QFile>
#include <QFontDatabase>
#include <QHash>

#include <cmath>
#include <thread>
#include <utility>

using namespace Qt::Literals::StringLiterals;

namespace {

QHash<QString, QString> &registeredFamilies()
{
    static QHash<QString, QString> families;
    return families;
}

void (*g_waitForSystemFonts)() = nullptr;

// The registration started ahead; a run that ends early waits for it.
struct AheadRegistration
{
    std::thread thread;
    // Destroying a std::thread that is still joinable ends the process, so it is joined first.
    ~AheadRegistration() { FontLibrary::waitForAppFonts(); }
};

AheadRegistration &aheadRegistration()
{
    static AheadRegistration registration;
    return registration;
}

} // namespace

void FontLibrary::setSystemFontsLoader(void (*waitUntilLoaded)())
{
    g_waitForSystemFonts = waitUntilLoaded;
}

void FontLibrary::registerAppFontsAhead(const QString &installDir)
{
    std::thread &thread = aheadRegistration().thread;
    // A thread that has finished stays joinable until it is joined, so a repeated call before the
    // wait starts nothing.
    if (!thread.joinable())
        thread = std::thread([installDir] { registerAppFonts(installDir); });
}

void FontLibrary::waitForAppFonts()
{
    if (std::thread &thread = aheadRegistration().thread; thread.joinable())
        thread.join();
}

int FontLibrary::registerAppFonts(const QString &installDir)
{
    // Taking the hook out while reading it means a later registration does not wait again.
    if (const auto wait = std::exchange(g_waitForSystemFonts, nullptr))
        wait();
    QFile list(installDir + u"/fonts/fonts.txt"_s);
    if (!list.open(QIODevice::ReadOnly | QIODevice::Text))
        return 0;
    // Lines: family, weight, style, file, and the family name the file's faces carry.
    QHash<QString, QStringList> filesOf;
    QHash<QString, QString> faceFamilyOf;
    const QStringList lines = QString::fromUtf8(list.readAll()).split(u'\n', Qt::SkipEmptyParts);
    for (const QString &line : lines) {
        const QStringList fields = line.split(u'\t');
        if (line.startsWith(u'#') || fields.size() < 5)
            continue;
        filesOf[fields.at(0)].append(fields.at(3).trimmed());
        // One name is kept per family; if its lines differ, the last one wins.
        faceFamilyOf.insert(fields.at(0), fields.at(4).trimmed());
    }

    int registered = 0;
    for (auto family = filesOf.cbegin(); family != filesOf.cend(); ++family) {
        // With four files listed and two styles known to the system, 2 < 4 holds and all four
        // files are registered; with four styles known, none is read.
        QString resolved = faceFamilyOf.value(family.key());
        // Reading a font file costs far more than asking the system, which usually has these faces.
        if (QFontDatabase::styles(resolved).size() < family.value().size()) {
            for (const QString &file : family.value()) {
                const int id = QFontDatabase::addApplicationFont(installDir + u"/fonts/"_s + file);
                // A file Qt cannot load is skipped and not counted; the others still go on.
                if (id < 0)
                    continue;
                ++registered;
                const QStringList names = QFontDatabase::applicationFontFamilies(id);
                // The name Qt read from the file replaces the listed one, since lookups must use
                // the name Qt knows.
                if (!names.isEmpty())
                    resolved = names.first();
            }
        }
        registeredFamilies().insert(family.key(), resolved);
        // A QFont built directly from the listed name then reaches the resolved family too.
        QFont::insertSubstitution(family.key(), resolved);
    }
    return registered;
}

QString FontLibrary::qtFamily(const QString &family)
{
    return registeredFamilies().value(family, family);
}

QFont FontLibrary::font(const QString &family, const QString &weight, const QString &style, double pixelSize)
{
    QFont font(qtFamily(family));
    // Qt refuses pixel sizes of zero or less: 0.3 rounds to 0 and is raised to 1, while 12.5
    // becomes 13.
    font.setPixelSize(qMax(1, int(std::lround(pixelSize))));
    font.setBold(weight == u"bold");
    font.setItalic(style == u"italic");
    return font;
}
