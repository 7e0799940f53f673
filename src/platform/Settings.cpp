/*
 * Overlays the built-in defaults with values from an INI file, and finds that file when none is
 * named. Each reader leaves its field alone when the key is missing, so a file needs to hold only
 * what it changes.
 */
#include "Settings.h"

#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

using namespace Qt::Literals::StringLiterals;

namespace {

// A key that is present but empty does replace the default, with an empty text.
void readText(const QSettings &ini, const QString &key, QString &value)
{
    if (ini.contains(key))
        value = ini.value(key).toString();
}

void readInt(const QSettings &ini, const QString &key, int &value)
{
    // Turns true only for a value that is a number; a missing key or a text such as "12px" keeps
    // the default.
    bool ok = false;
    const int read = ini.value(key).toInt(&ok);
    if (ok)
        value = read;
}

void readDouble(const QSettings &ini, const QString &key, double &value)
{
    bool ok = false;
    const double read = ini.value(key).toDouble(&ok);
    if (ok)
        value = read;
}

} // namespace

Settings::Settings(const QString &iniFile)
{
    if (iniFile.isEmpty() || !QFileInfo::exists(iniFile))
        return;
    const QSettings ini(iniFile, QSettings::IniFormat);

    // The part before the slash is the INI section: this is the key os under [edition].
    readText(ini, u"edition/os"_s, os);
    readText(ini, u"edition/locale"_s, localeDir);
    readText(ini, u"edition/store"_s, store);
    readText(ini, u"edition/app_id"_s, appId);
    readText(ini, u"edition/app_url"_s, appUrl);

    readText(ini, u"services/ad_xml_url"_s, adXmlUrl);
    readText(ini, u"services/ad_image_url"_s, adImageUrl);
    readText(ini, u"services/assets_url"_s, assetsUrl);
    readText(ini, u"services/gallery_url"_s, galleryUrl);
    readText(ini, u"services/maker_site_url"_s, makerSiteUrl);
    readText(ini, u"services/picture_search_url"_s, pictureSearchUrl);
    readText(ini, u"services/facebook_app_id"_s, facebookAppId);

    readText(ini, u"store_pages/apple_en"_s, secondAppPages.appleEn);
    readText(ini, u"store_pages/apple_ru"_s, secondAppPages.appleRu);
    readText(ini, u"store_pages/google_en"_s, secondAppPages.googleEn);
    readText(ini, u"store_pages/google_ru"_s, secondAppPages.googleRu);
    readText(ini, u"store_pages/amazon"_s, secondAppPages.amazon);

    readInt(ini, u"startup/splash_minimum_ms"_s, splashMinimumMs);

    // Both start from the default, so a file may give just one side. The size is taken only if
    // both are positive: width 0 with height 600 changes neither.
    int width = screenSize.width();
    int height = screenSize.height();
    readInt(ini, u"screen/width"_s, width);
    readInt(ini, u"screen/height"_s, height);
    if (width > 0 && height > 0)
        screenSize = QSize(width, height);
    readDouble(ini, u"screen/density"_s, screenDensity);
}

// The environment variable wins, and an empty one counts as unset. An empty result means no file,
// which the constructor accepts.
QString Settings::defaultFile()
{
    const QString fromEnvironment = qEnvironmentVariable("QUENTARO_CONFIG");
    if (!fromEnvironment.isEmpty())
        return fromEnvironment;
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    return folder.isEmpty() ? QString() : folder + u"/quentaro.ini"_s;
}
