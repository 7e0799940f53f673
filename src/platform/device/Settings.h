#pragma once

#include <QSize>
#include <QString>

// The second app's store pages, one per store and language, from which start-up picks one.
struct StorePages
{
    QString appleEn;
    QString appleRu;
    QString googleEn;
    QString googleRu;
    QString amazon;
};

// Edition constants, service addresses and device settings. Every value has a default here;
// an INI file (QUENTARO_CONFIG, else quentaro.ini in the user's config folder) can override any.
class Settings final
{
public:
    Settings() = default;
    // Reads the overrides from iniFile; a missing or empty file leaves the defaults.
    explicit Settings(const QString &iniFile);

    // The INI file the app reads at start: QUENTARO_CONFIG when set, else the standard location.
    static QString defaultFile();

    QString os = QStringLiteral("android");
    QString localeDir = QStringLiteral("en");
    QString store = QStringLiteral("google");
    QString appId = QStringLiteral("app.quentaro.board");
    QString appUrl = QStringLiteral("https://apps.apple.com/app/morvale/id1000000001");

    QString adXmlUrl = QStringLiteral("http://feed.quentaro.example.com/xml/");
    QString adImageUrl = QStringLiteral("http://feed.quentaro.example.com/xml/icons/");
    QString assetsUrl = QStringLiteral("http://assets.quentaro.example.com");
    QString galleryUrl = QStringLiteral("http://gallery.quentaro.example.com");
    QString makerSiteUrl = QStringLiteral("https://quentaro.example.com");
    QString pictureSearchUrl = QStringLiteral("https://duckduckgo.com/?ia=images&iax=images&q=");
    QString facebookAppId = QStringLiteral("100000000000001");

    StorePages secondAppPages {
        QStringLiteral("https://apps.apple.com/app/pellune/id1000000002"),
        QStringLiteral("https://apps.apple.com/ru/app/pellune/id1000000003"),
        QStringLiteral("market://details?id=air.app.pellune.board"),
        QStringLiteral("market://details?id=air.app.pellune.board.ru"),
        QStringLiteral("https://www.amazon.com/dp/B000000001"),
    };

    // The splash picture shows at least this long.
    int splashMinimumMs = 2000;
    // The main window stands for the device screen: this is its resolution.
    QSize screenSize { 1024, 768 };
    // Dots per inch of the device screen; 0 asks the real screen.
    double screenDensity = 0;
};
