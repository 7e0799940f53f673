#include "Settings.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>
#include <QUrl>

#include <optional>

using namespace Qt::Literals::StringLiterals;

namespace {

// Bounds of the numbers: a splash of at most 10 s, a device screen of 240 to 4096 pixels a side
// (the window and every board picture are that large), and a density of 50 to 1000 dots per inch
// (0 asks the real screen).
constexpr int splashLongestMs = 10000;
constexpr int screenSideSmallest = 240;
constexpr int screenSideLargest = 4096;
constexpr double densityLowest = 50;
constexpr double densityHighest = 1000;

void refuse(const QString &key, const QString &text, const QString &allowed, const QString &kept)
{
    qWarning("quentaro: the setting %s=%s is refused (%s); %s is used", qPrintable(key), qPrintable(text),
        qPrintable(allowed), qPrintable(kept));
}

// The value of key as it stands in the file, when it is there; a value with a comma, which
// QSettings takes for a list, stays whole.
std::optional<QString> rawValue(const QSettings &ini, const QString &key)
{
    if (!ini.contains(key))
        return std::nullopt;
    const QVariant value = ini.value(key);
    if (value.typeId() == QMetaType::QStringList)
        return value.toStringList().join(u", "_s);
    return value.toString().trimmed();
}

void readText(const QSettings &ini, const QString &key, QString &value)
{
    if (ini.contains(key))
        value = ini.value(key).toString();
}

// An address of one of schemes with a host, such as the app asks a server at or opens in the browser
// or the store; anything else (a file, another program's scheme, no host) is refused.
void readAddress(const QSettings &ini, const QString &key, const QStringList &schemes, QString &value)
{
    if (!ini.contains(key))
        return;
    // An address with a comma, which QSettings takes for a list, is put together again as it stood.
    const QVariant read = ini.value(key);
    const QString text
        = (read.typeId() == QMetaType::QStringList ? read.toStringList().join(u',') : read.toString())
              .trimmed();
    const QUrl address(text, QUrl::StrictMode);
    if (address.isValid() && schemes.contains(address.scheme().toLower()) && !address.host().isEmpty())
        value = text;
    else
        refuse(key, text, u"an address of "_s + schemes.join(u", "_s) + u" with a host"_s, value);
}

// One of choices; any other text is refused.
void readChoice(const QSettings &ini, const QString &key, const QStringList &choices, QString &value)
{
    const auto text = rawValue(ini, key);
    if (!text)
        return;
    if (choices.contains(*text))
        value = *text;
    else
        refuse(key, *text, u"one of "_s + choices.join(u", "_s), value);
}

// A plain folder name: letters, digits, "_" and "-", nothing that could name another folder.
void readFolderName(const QSettings &ini, const QString &key, QString &value)
{
    static const QRegularExpression plain(u"^[A-Za-z0-9_-]{1,32}$"_s);
    const auto text = rawValue(ini, key);
    if (!text)
        return;
    if (plain.match(*text).hasMatch())
        value = *text;
    else
        refuse(key, *text, u"a plain folder name"_s, value);
}

void readInt(const QSettings &ini, const QString &key, int least, int most, int &value)
{
    const auto text = rawValue(ini, key);
    if (!text)
        return;
    bool ok = false;
    const qlonglong read = text->toLongLong(&ok);
    if (ok && read >= least && read <= most)
        value = int(read);
    else
        refuse(key, *text, u"a whole number from %1 to %2"_s.arg(least).arg(most), QString::number(value));
}

// A density of the screen, or 0 for the real screen's.
void readDensity(const QSettings &ini, const QString &key, double &value)
{
    const auto text = rawValue(ini, key);
    if (!text)
        return;
    bool ok = false;
    const double read = text->toDouble(&ok);
    // Written this way round so that a NaN fails too.
    if (ok && (read == 0 || (read >= densityLowest && read <= densityHighest)))
        value = read;
    else
        refuse(key, *text, u"0 or a number from %1 to %2"_s.arg(densityLowest).arg(densityHighest),
            QString::number(value));
}

} // namespace

Settings::Settings(const QString &iniFile)
{
    if (iniFile.isEmpty() || !QFileInfo::exists(iniFile))
        return;
    const QSettings ini(iniFile, QSettings::IniFormat);

    readChoice(ini, u"edition/os"_s, { u"android"_s, u"ios"_s }, os);
    readFolderName(ini, u"edition/locale"_s, localeDir);
    readChoice(ini, u"edition/store"_s, { u"google"_s, u"apple"_s, u"amazon"_s }, store);
    readText(ini, u"edition/app_id"_s, appId);
    const QStringList web { u"http"_s, u"https"_s };
    const QStringList storePage { u"http"_s, u"https"_s, u"market"_s };
    readAddress(ini, u"edition/app_url"_s, storePage, appUrl);

    readAddress(ini, u"services/ad_xml_url"_s, web, adXmlUrl);
    readAddress(ini, u"services/ad_image_url"_s, web, adImageUrl);
    readAddress(ini, u"services/assets_url"_s, web, assetsUrl);
    readAddress(ini, u"services/gallery_url"_s, web, galleryUrl);
    readAddress(ini, u"services/maker_site_url"_s, web, makerSiteUrl);
    readAddress(ini, u"services/picture_search_url"_s, web, pictureSearchUrl);
    readText(ini, u"services/facebook_app_id"_s, facebookAppId);

    readAddress(ini, u"store_pages/apple_en"_s, storePage, secondAppPages.appleEn);
    readAddress(ini, u"store_pages/apple_ru"_s, storePage, secondAppPages.appleRu);
    readAddress(ini, u"store_pages/google_en"_s, storePage, secondAppPages.googleEn);
    readAddress(ini, u"store_pages/google_ru"_s, storePage, secondAppPages.googleRu);
    readAddress(ini, u"store_pages/amazon"_s, storePage, secondAppPages.amazon);

    readInt(ini, u"startup/splash_minimum_ms"_s, 0, splashLongestMs, splashMinimumMs);

    int width = screenSize.width();
    int height = screenSize.height();
    readInt(ini, u"screen/width"_s, screenSideSmallest, screenSideLargest, width);
    readInt(ini, u"screen/height"_s, screenSideSmallest, screenSideLargest, height);
    screenSize = QSize(width, height);
    readDensity(ini, u"screen/density"_s, screenDensity);
}

QString Settings::defaultFile()
{
    const QString fromEnvironment = qEnvironmentVariable("QUENTARO_CONFIG");
    if (!fromEnvironment.isEmpty())
        return fromEnvironment;
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    return folder.isEmpty() ? QString() : folder + u"/quentaro.ini"_s;
}
