/*
 * Checks a folder of generated assets and returns a list of problems, empty when all is well.
 * verify() runs the checks one after another; each adds its messages to m_problems and carries on,
 * so one run reports as much as it can. The expected sizes come from the painters' own constants,
 * the catalogue pictures from the rows of db/main.db, and the icon sizes from the SVG sources when
 * their folder is given.
 */
#include "AssetVerifier.h"

#include "AppIconPainter.h"
#include "BackgroundPainter.h"
#include "CatalogueBuilder.h"
#include "HelpPainter.h"
#include "IconRenderer.h"
#include "ImageEffects.h"
#include "SplashPainter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QImageReader>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

using namespace Qt::Literals::StringLiterals;

// The folder of icon sources may be empty; checkIcons() then looks at the app icon alone.
AssetVerifier::AssetVerifier(QString assetsDir, QString iconSourcesDir)
    : m_dir(std::move(assetsDir)), m_iconSources(std::move(iconSourcesDir))
{ }

// The problems and the count of checks are not cleared here, so a second call on the same object
// adds to the results of the first.
QStringList AssetVerifier::verify()
{
    checkDatabases();
    for (int n = 1; n <= BackgroundPainter::Count; ++n)
        checkPicture(
            u"en/bg/%1.jpg"_s.arg(n), QSize(BackgroundPainter::Width, BackgroundPainter::Height), false);
    checkPicture(u"en/images/splash.jpg"_s, QSize(SplashPainter::Size, SplashPainter::Size), false);
    for (int n = 1; n <= HelpPainter::Count; ++n)
        checkPicture(u"en/images/ins%1.jpg"_s.arg(n), QSize(HelpPainter::Width, HelpPainter::Height), false);
    checkIcons();
    checkFonts();
    checkFile(u"en/strings.properties"_s);
    for (int page = 1; page <= 7; ++page)
        checkFile(u"en/txt/%1.txt"_s.arg(page));
    checkFile(u"en/symbols/emoji-copyright.txt"_s);
    if (m_checked == 0)
        m_problems.append(u"nothing was checked in %1"_s.arg(m_dir));
    return m_problems;
}

// Tests only that a regular file with some content exists; what it contains is not looked at.
void AssetVerifier::checkFile(const QString &relative)
{
    ++m_checked;
    const QFileInfo info(m_dir + u'/' + relative);
    if (!info.isFile() || info.size() == 0)
        m_problems.append(u"%1 is missing or empty"_s.arg(relative));
}

// With transparent set, the picture must also pass the checks for catalogue pictures further down;
// otherwise being readable and of the right size is enough.
void AssetVerifier::checkPicture(const QString &relative, const QSize &size, bool transparent)
{
    ++m_checked;
    QImageReader reader(m_dir + u'/' + relative);
    const QImage image = reader.read();
    if (image.isNull()) {
        m_problems.append(u"%1 cannot be read: %2"_s.arg(relative, reader.errorString()));
        return;
    }
    // A wrong size doesn't end the check, so a catalogue picture can be reported for its size and
    // its background in one run.
    if (image.size() != size) {
        m_problems.append(u"%1 is %2 x %3, expected %4 x %5"_s.arg(relative)
                              .arg(image.width())
                              .arg(image.height())
                              .arg(size.width())
                              .arg(size.height()));
    }
    if (!transparent)
        return;
    // Catalogue pictures sit on any background: they need an alpha channel, clear corners and a glyph.
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    const bool clearCorners = qAlpha(argb.pixel(0, 0)) == 0 && qAlpha(argb.pixel(argb.width() - 1, 0)) == 0
        && qAlpha(argb.pixel(0, argb.height() - 1)) == 0
        && qAlpha(argb.pixel(argb.width() - 1, argb.height() - 1)) == 0;
    // The format is asked of the picture as it was read, because the converted copy has an alpha
    // channel in any case. The next test wants at least a 25th of the area visible: 400 pixels for
    // a picture of 100 x 100.
    if (!image.hasAlphaChannel() || !clearCorners)
        m_problems.append(u"%1 has no transparent background"_s.arg(relative));
    else if (ImageEffects::visiblePixels(argb, 8) < argb.width() * argb.height() / 25)
        m_problems.append(u"%1 is nearly blank"_s.arg(relative));
}

void AssetVerifier::checkDatabases()
{
    // Both databases use this connection name in turn, so the first must be removed before the
    // second is added.
    const QString connection = u"verify-main"_s;
    {
        // The inner block makes the query and the database handle go out of scope before
        // removeDatabase(), which must not be called while either still uses the connection.
        QSqlDatabase db = QSqlDatabase::addDatabase(u"QSQLITE"_s, connection);
        db.setDatabaseName(m_dir + u"/db/main.db"_s);
        // Read-only, so that a missing file fails to open; by default SQLite would create an empty
        // one.
        db.setConnectOptions(u"QSQLITE_OPEN_READONLY"_s);
        QSqlQuery query(db);
        if (!db.open()) {
            m_problems.append(u"db/main.db cannot be opened: %1"_s.arg(db.lastError().text()));
        } else {
            QStringList pictures;
            if (!query.exec(u"SELECT category_id, file FROM symbols"_s))
                m_problems.append(u"db/main.db: %1"_s.arg(query.lastError().text()));
            // After a failed query next() returns false, so the loop is skipped. A row with
            // category 3 and file 12.png gives en/symbols/3/12.png.
            while (query.next())
                pictures.append(
                    u"en/symbols/%1/%2"_s.arg(query.value(0).toString(), query.value(1).toString()));
            if (!query.exec(u"SELECT DISTINCT category_id FROM affirm"_s))
                m_problems.append(u"db/main.db: %1"_s.arg(query.lastError().text()));
            // Each category that has texts in affirm must have a picture 1.png, whether or not
            // symbols lists it.
            while (query.next())
                pictures.append(u"en/symbols/%1/1.png"_s.arg(query.value(0).toString()));
            if (pictures.isEmpty())
                m_problems.append(u"db/main.db has no catalogue rows"_s);
            for (const QString &picture : std::as_const(pictures)) {
                const int side = CatalogueBuilder::PictureSize;
                checkPicture(picture, QSize(side, side), true);
            }
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(connection);
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(u"QSQLITE"_s, connection);
        db.setDatabaseName(m_dir + u"/db/user.db"_s);
        db.setConnectOptions(u"QSQLITE_OPEN_READONLY"_s);
        QSqlQuery query(db);
        ++m_checked;
        // The order matters: each step runs only if the one before it succeeded, and the count is
        // read only after next() has moved to the row. All failures share one message.
        if (!db.open() || !query.exec(u"SELECT count(*) FROM sqlite_master WHERE type = 'table'"_s)
            || !query.next() || query.value(0).toInt() == 0) {
            m_problems.append(u"db/user.db is missing or has no tables"_s);
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(connection);
}

// The SVG files decide what is expected: for each one there must be a PNG of the same base name,
// in the size the SVG declares.
void AssetVerifier::checkIcons()
{
    const QString appIcon = u"icons/_114.png"_s;
    QSet<QString> checked;
    if (!m_iconSources.isEmpty()) {
        const QDir sources(m_iconSources);
        for (const QString &svg : sources.entryList({ u"*.svg"_s }, QDir::Files)) {
            QString error;
            const QSize size = IconRenderer::declaredSize(sources.filePath(svg), &error);
            // Without a usable size there is nothing to compare with, so the reason is reported
            // and the PNG is left out of checked.
            if (size.isEmpty()) {
                m_problems.append(error);
                continue;
            }
            const QString png = u"icons/"_s + QFileInfo(svg).completeBaseName() + u".png"_s;
            checkPicture(png, size, false);
            checked.insert(png);
        }
    }
    // The app icon is checked here against its painter's size unless an SVG of the same name has
    // already covered it.
    if (!checked.contains(appIcon))
        checkPicture(appIcon, QSize(AppIconPainter::Size, AppIconPainter::Size), false);
}

// Each line of the table has five fields separated by tabs: family, weight, style, font file, and
// the family name that the font itself must report. Loading the fonts needs a running
// QGuiApplication.
void AssetVerifier::checkFonts()
{
    ++m_checked;
    QFile table(m_dir + u"/fonts/fonts.txt"_s);
    if (!table.open(QIODevice::ReadOnly | QIODevice::Text)) {
        m_problems.append(u"fonts/fonts.txt cannot be read"_s);
        return;
    }
    const QSet<QString> families = { u"Verdana"_s, u"Times"_s, u"Courier"_s };
    const QSet<QString> weights = { u"normal"_s, u"bold"_s };
    const QSet<QString> styles = { u"normal"_s, u"italic"_s };
    QSet<QString> faces;
    while (!table.atEnd()) {
        const QString line = QString::fromUtf8(table.readLine()).trimmed();
        if (line.isEmpty())
            continue;
        const QStringList fields = line.split(u'\t');
        if (fields.size() != 5 || !families.contains(fields[0]) || !weights.contains(fields[1])
            || !styles.contains(fields[2])) {
            m_problems.append(u"fonts/fonts.txt: bad line \"%1\""_s.arg(line));
            continue;
        }
        // Counted before the font is loaded, so an unusable file is reported by itself and doesn't
        // also lower the number of faces.
        faces.insert(fields[0] + u' ' + fields[1] + u' ' + fields[2]);
        const QString file = m_dir + u"/fonts/"_s + fields[3];
        const int id = QFontDatabase::addApplicationFont(file);
        if (id < 0)
            m_problems.append(u"fonts/%1 is not a usable font"_s.arg(fields[3]));
        else if (!QFontDatabase::applicationFontFamilies(id).contains(fields[4]))
            m_problems.append(u"fonts/%1 is not of the family %2"_s.arg(fields[3], fields[4]));
    }
    // 3 families x 2 weights x 2 styles make 12. Only these values get into the set and duplicates
    // collapse, so 12 means that every combination is there, while 12 lines with one repeated give
    // 11.
    if (faces.size() != 12)
        m_problems.append(u"fonts/fonts.txt lists %1 distinct faces, expected 12"_s.arg(faces.size()));
    checkFile(u"fonts/dejavu-copyright.txt"_s);
    checkFile(u"fonts/liberation-copyright.txt"_s);
}
