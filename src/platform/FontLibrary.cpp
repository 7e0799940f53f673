/*
 * Registers the fonts named in a list file with Qt and remembers which family name Qt gave each.
 * Lookups made before registration, or for names not in the list, use the name as it is.
 */
#include "FontLibrary.h"

#include <QFile>
#include <QFontDatabase>
#include <QHash>

#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace {

QHash<QString, QString> &registeredFamilies()
{
    static QHash<QString, QString> families;
    return families;
}

} // namespace

int FontLibrary::registerAppFonts(const QString &installDir)
{
    QFile list(installDir + u"/fonts/fonts.txt"_s);
    if (!list.open(QIODevice::ReadOnly | QIODevice::Text))
        return 0;
    int registered = 0;
    const QStringList lines = QString::fromUtf8(list.readAll()).split(u'\n', Qt::SkipEmptyParts);
    for (const QString &line : lines) {
        if (line.startsWith(u'#'))
            continue;
        // Fields are separated by tabs: the first is the app's family name, the fourth the font's
        // file name; shorter lines are skipped.
        const QStringList fields = line.split(u'\t');
        if (fields.size() < 4)
            continue;
        const int id = QFontDatabase::addApplicationFont(installDir + u"/fonts/"_s + fields.at(3).trimmed());
        if (id < 0)
            continue;
        ++registered;
        const QStringList families = QFontDatabase::applicationFontFamilies(id);
        if (!families.isEmpty()) {
            // Faces of one family share a key, so the last one registered sets the name.
            registeredFamilies().insert(fields.at(0), families.first());
            // Lets a QFont made directly with the app's name find the family too.
            QFont::insertSubstitution(fields.at(0), families.first());
        }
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
    // Qt needs a size above zero: 0.4 rounds to 0 and becomes 1.
    font.setPixelSize(qMax(1, int(std::lround(pixelSize))));
    font.setBold(weight == u"bold");
    font.setItalic(style == u"italic");
    return font;
}
