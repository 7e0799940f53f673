// The settings file: whatever it holds, every edition constant is one of its choices, the language a
// plain folder name, every number within its bounds, and every address a web address with a host
// (store pages also market addresses); what is refused keeps its default.
#include "platform/device/Settings.h"

#include "support/FuzzSupport.h"

#include <QFile>
#include <QRegularExpression>
#include <QUrl>

#include <cmath>

using namespace Qt::Literals::StringLiterals;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // A file of its own for every input: QSettings keeps what it read of a file by its name.
    static int count = 0;
    const QString file = Fuzz::storageDir() + u"/settings-%1.ini"_s.arg(++count);
    {
        QFile ini(file);
        if (!ini.open(QIODevice::WriteOnly)
            || ini.write(reinterpret_cast<const char *>(data), qint64(size)) != qint64(size))
            Fuzz::fail("the settings file is written", file);
    }
    const Settings settings(file);
    QFile::remove(file);

    static const QRegularExpression folderName(u"^[A-Za-z0-9_-]{1,32}$"_s);
    FUZZ_CHECK(settings.os == u"android" || settings.os == u"ios", settings.os);
    FUZZ_CHECK(settings.store == u"google" || settings.store == u"apple" || settings.store == u"amazon",
        settings.store);
    FUZZ_CHECK(folderName.match(settings.localeDir).hasMatch(), settings.localeDir);
    FUZZ_CHECK(settings.splashMinimumMs >= 0 && settings.splashMinimumMs <= 10000,
        QString::number(settings.splashMinimumMs));
    FUZZ_CHECK(settings.screenSize.width() >= 240 && settings.screenSize.width() <= 4096,
        QString::number(settings.screenSize.width()));
    FUZZ_CHECK(settings.screenSize.height() >= 240 && settings.screenSize.height() <= 4096,
        QString::number(settings.screenSize.height()));
    FUZZ_CHECK(
        settings.screenDensity == 0 || (settings.screenDensity >= 50 && settings.screenDensity <= 1000),
        QString::number(settings.screenDensity));
    const auto hasHostAndScheme = [](const QString &text, bool storePage) {
        const QUrl address(text, QUrl::StrictMode);
        const QString scheme = address.scheme().toLower();
        return address.isValid() && !address.host().isEmpty()
            && (scheme == u"http" || scheme == u"https" || (storePage && scheme == u"market"));
    };
    for (const QString &address : { settings.adXmlUrl, settings.adImageUrl, settings.assetsUrl,
             settings.galleryUrl, settings.makerSiteUrl, settings.pictureSearchUrl })
        FUZZ_CHECK(hasHostAndScheme(address, false), address);
    const StorePages &pages = settings.secondAppPages;
    for (const QString &address :
        { settings.appUrl, pages.appleEn, pages.appleRu, pages.googleEn, pages.googleRu, pages.amazon })
        FUZZ_CHECK(hasHostAndScheme(address, true), address);
    return 0;
}
