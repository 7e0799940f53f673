// quentaro-assetgen: renders the pictures of the app's read-only install folder. The build runs one
// command per group of outputs so that each group is redone only when its own inputs change.

#include "AppIconPainter.h"
#include "AssetVerifier.h"
#include "AtomicWriter.h"
#include "BackgroundPainter.h"
#include "CatalogueBuilder.h"
#include "EmojiPainter.h"
#include "HelpPainter.h"
#include "IconRenderer.h"
#include "PictureFonts.h"
#include "SplashPainter.h"
#include "TaskPool.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QSet>
#include <QThread>

#include <cstdio>

using namespace Qt::Literals::StringLiterals;

namespace {
constexpr int JpegQuality = 88;

void printErrors(const QStringList &errors)
{
    for (const QString &error : errors)
        std::fprintf(stderr, "quentaro-assetgen: error: %s\n", qUtf8Printable(error));
}

// Turns a list of errors into the exit code: 0 with the summary on stdout when the list is empty,
// otherwise 1 with one line per error on stderr. The summary is dropped on failure, which is why
// callers that already hold an error pass {} for it.
int finish(const QStringList &errors, const QString &summary)
{
    if (!errors.isEmpty()) {
        printErrors(errors);
        return 1;
    }
    std::printf("quentaro-assetgen: %s\n", qUtf8Printable(summary));
    return 0;
}

// Registers a font file with the application and returns its family name, or an empty string.
QString addFont(const QString &path, QString *error)
{
    const int id = QFontDatabase::addApplicationFont(path);
    // addApplicationFont returns -1 for a file it cannot load, and that id must not be used for a
    // family lookup. A file that loads but lists no family ends in the same error.
    const QStringList families = id < 0 ? QStringList() : QFontDatabase::applicationFontFamilies(id);
    if (families.isEmpty()) {
        *error = u"cannot load the font %1"_s.arg(path);
        return {};
    }
    return families.first();
}

int catalogue(const QCommandLineParser &args, const QString &emojiFamily, int jobs)
{
    const QString out = args.value(u"out"_s);
    const EmojiPainter painter(emojiFamily);
    CatalogueBuilder builder(painter, out);
    QString error;
    // The || stops at the first failure, so the icon list is read only after the database was, and
    // error holds the message of whichever step failed.
    if (!builder.readDatabase(args.value(u"db"_s), &error)
        || !builder.readAffirmationIcons(args.value(u"affirmation-icons"_s), &error)) {
        return finish({ error }, {});
    }
    return finish(builder.build(jobs), u"catalogue pictures are in %1"_s.arg(out));
}

int backgrounds(const QCommandLineParser &args, int jobs)
{
    const QString out = args.value(u"out"_s);
    TaskPool pool(jobs);
    for (int n = 1; n <= BackgroundPainter::Count; ++n) {
        // Jobs start only in run(), after the loop has ended, so n and out are copied into the
        // job. For n = 3 and the folder "bg" it writes bg/3.jpg.
        pool.add([n, out] {
            QString error;
            const QString path = u"%1/%2.jpg"_s.arg(out).arg(n);
            if (!AtomicWriter::writeJpeg(path, BackgroundPainter::paint(n), JpegQuality, &error))
                return error;
            return QString();
        });
    }
    return finish(pool.run(), u"%1 backgrounds are in %2"_s.arg(BackgroundPainter::Count).arg(out));
}

// Gathers all font problems before any drawing, so one run names each bad file and each absent
// family, then draws the splash and help pages in parallel.
int pictures(const QCommandLineParser &args, const QString &emojiFamily, int jobs)
{
    const QString out = args.value(u"out"_s);
    const QStringList fontFiles = args.values(u"font"_s);
    QSet<QString> families;
    QStringList errors;
    for (const QString &file : fontFiles) {
        QString error;
        const QString family = addFont(file, &error);
        if (family.isEmpty())
            errors.append(error);
        families.insert(family);
    }
    // Qt silently substitutes another face for an unknown family, so without this check the
    // pictures could be drawn in the wrong font and the command would still succeed.
    for (const QString &needed : PictureFonts::all()) {
        if (!families.contains(needed))
            errors.append(u"no --font file gives the family \"%1\""_s.arg(needed));
    }
    if (!errors.isEmpty())
        return finish(errors, {});

    // The jobs below borrow this painter by reference. It stays valid because pool.run() returns
    // only after they have all finished, so it has to live in the scope that calls run().
    const EmojiPainter emoji(emojiFamily);
    TaskPool pool(jobs);
    pool.add([&emoji, out] {
        QString error;
        const QImage splash = SplashPainter(emoji).paint(&error);
        // The text in error decides whether the picture is written, and the same string then
        // carries a write failure. A picture that could not be painted leaves the previous file
        // alone.
        if (error.isEmpty())
            AtomicWriter::writeJpeg(out + u"/splash.jpg"_s, splash, JpegQuality, &error);
        return error.isEmpty() ? QString() : u"splash.jpg: "_s + error;
    });
    for (int page = 1; page <= HelpPainter::Count; ++page) {
        pool.add([&emoji, out, page] {
            QString error;
            const QImage picture = HelpPainter(emoji).paint(page, &error);
            if (error.isEmpty())
                AtomicWriter::writeJpeg(u"%1/ins%2.jpg"_s.arg(out).arg(page), picture, JpegQuality, &error);
            // Both values go in through one arg() call, so a "%1" inside the error text, from a
            // file path for instance, is not taken for a placeholder. A failure on page 2 reads
            // "ins2.jpg: " and the error.
            return error.isEmpty() ? QString() : u"ins%1.jpg: %2"_s.arg(QString::number(page), error);
        });
    }
    return finish(pool.run(), u"splash and help pictures are in %1"_s.arg(out));
}

int icons(const QCommandLineParser &args, int jobs)
{
    const QString out = args.value(u"out"_s);
    QStringList sources = args.positionalArguments().mid(1);
    if (args.isSet(u"list"_s)) {
        QFile list(args.value(u"list"_s));
        if (!list.open(QIODevice::ReadOnly | QIODevice::Text))
            return finish({ u"cannot read %1: %2"_s.arg(list.fileName(), list.errorString()) }, {});
        while (!list.atEnd()) {
            const QString line = QString::fromUtf8(list.readLine()).trimmed();
            if (!line.isEmpty())
                sources.append(line);
        }
    }

    QSet<QString> expected;
    TaskPool pool(jobs);
    for (const QString &svg : std::as_const(sources)) {
        // completeBaseName cuts only at the last dot, so art/a.b.svg becomes a.b.png. The names
        // collected in expected decide below which files survive the clean-up, so every output of
        // this command has to be inserted there.
        const QString name = QFileInfo(svg).completeBaseName() + u".png"_s;
        expected.insert(name);
        const QString path = out + u'/' + name;
        pool.add([svg, path] {
            QString error;
            IconRenderer::render(svg, path, &error);
            return error;
        });
    }
    // Without an SVG source the app icon is drawn here.
    const QString appIcon = u"_114.png"_s;
    // The set already holds the names of all sources, so a given _114.svg takes precedence and
    // this job is not added, which keeps two jobs from writing the same file.
    if (!expected.contains(appIcon)) {
        expected.insert(appIcon);
        const QString path = out + u'/' + appIcon;
        pool.add([path] {
            QString error;
            AtomicWriter::writePng(path, AppIconPainter::paint(), &error);
            return error;
        });
    }
    // After any failure the clean-up is skipped, and the old pictures stay until a run succeeds.
    const QStringList errors = pool.run();
    if (errors.isEmpty()) {
        // Drop pictures whose source was removed, so the install folder holds only what is built.
        QDir folder(out);
        // Only PNGs directly in the folder are looked at, not subfolders or JPEGs. Any that
        // another step puts here would be deleted, since this run knows only its own names.
        for (const QString &file : folder.entryList({ u"*.png"_s }, QDir::Files)) {
            if (!expected.contains(file))
                folder.remove(file);
        }
    }
    return finish(errors, u"%1 icons are in %2"_s.arg(expected.size()).arg(out));
}
// The app icon at every size of the desktop's icon theme, laid out as the theme's folders are
// ("48x48/apps/quentaro.png"), for the install to copy under share/icons/hicolor.
int appIcons(const QCommandLineParser &args, int jobs)
{
    const QString out = args.value(u"out"_s);
    TaskPool pool(jobs);
    // Empty parts are skipped: "16,,48," gives 16 and 48.
    const QStringList sizes = args.value(u"sizes"_s).split(u',', Qt::SkipEmptyParts);
    for (const QString &text : sizes) {
        bool ok = false;
        const int size = text.toInt(&ok);
        // toInt fails on text such as "48px", and the range 16 to 1024 includes both ends.
        // Returning here leaves the jobs queued so far unstarted, so one bad size means no icon is
        // written, though folders of earlier sizes may exist.
        if (!ok || size < 16 || size > 1024)
            return finish({ u"not an icon size: %1"_s.arg(text) }, {});
        const QString folder = u"%1/%2x%2/apps"_s.arg(out).arg(size);
        if (!QDir().mkpath(folder))
            return finish({ u"cannot make %1"_s.arg(folder) }, {});
        pool.add([folder, size] {
            QString error;
            AtomicWriter::writePng(folder + u"/quentaro.png"_s, AppIconPainter::paint(size), &error);
            return error;
        });
    }
    return finish(pool.run(), u"%1 app icons are in %2"_s.arg(sizes.size()).arg(out));
}
} // namespace

// Returns 2 for an unknown command, a missing option or an output folder that cannot be made;
// otherwise the code comes from finish(). verify is handled first because it does not need --out,
// which the other commands share.
int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(u"quentaro-assetgen"_s);

    QCommandLineParser args;
    args.setApplicationDescription(
        u"Renders the pictures of Quentaro's install folder.\n\n"
        "Commands:\n"
        "  catalogue    symbol pictures and affirmation category icons\n"
        "               (--db, --affirmation-icons, --emoji-font, --out)\n"
        "  backgrounds  the board backgrounds 1.jpg to 17.jpg (--out)\n"
        "  pictures     splash.jpg and the help pictures ins1.jpg to ins6.jpg\n"
        "               (--emoji-font, --font for each text face, --out)\n"
        "  icons        one PNG per SVG given as arguments or in --list, and the\n"
        "               app icon _114.png when no _114.svg is given (--out)\n"
        "  appicons     the app icon for the desktop's icon theme (--sizes, --out)\n"
        "  verify       checks a finished install folder (--assets, --icon-sources)"_s);
    args.addHelpOption();
    args.addPositionalArgument(
        u"command"_s, u"catalogue, backgrounds, pictures, icons, appicons or verify"_s);
    args.addOptions({
        { u"out"_s, u"Folder to write into (created when missing)."_s, u"dir"_s },
        { u"db"_s, u"The built main database holding the symbols and affirm tables."_s, u"file"_s },
        { u"affirmation-icons"_s, u"TSV of category_id and emoji code points."_s, u"file"_s },
        { u"emoji-font"_s, u"The colour emoji font file."_s, u"file"_s },
        { u"font"_s, u"A text font file for the pictures (repeatable)."_s, u"file"_s },
        { u"list"_s, u"File naming one SVG source per line."_s, u"file"_s },
        { u"assets"_s, u"The install folder to verify."_s, u"dir"_s },
        { u"icon-sources"_s, u"Folder of the SVG icons whose PNG sizes verify checks."_s, u"dir"_s },
        { u"jobs"_s, u"Number of rendering threads (default: all cores)."_s, u"n"_s },
        { u"sizes"_s, u"Icon sizes in pixels, separated by commas."_s, u"list"_s },
    });
    args.process(app);

    const QStringList positional = args.positionalArguments();
    const QString command = positional.value(0);
    // Reports every absent option of a command in one message, such as "missing option --db,
    // --affirmation-icons". An option given with an empty value counts as missing too.
    auto require = [&args](std::initializer_list<QString> names) {
        QStringList missing;
        for (const QString &name : names) {
            if (args.value(name).isEmpty())
                missing.append(u"--"_s + name);
        }
        if (!missing.isEmpty())
            printErrors({ u"missing option %1"_s.arg(missing.join(u", "_s)) });
        return missing.isEmpty();
    };
    if (command == u"verify"_s) {
        if (!require({ u"assets"_s }))
            return 2;
        const QString assets = args.value(u"assets"_s);
        return finish(
            AssetVerifier(assets, args.value(u"icon-sources"_s)).verify(), u"%1 is complete"_s.arg(assets));
    }

    // Text that is not a number gives 0, which TaskPool raises to one thread.
    const int jobs = args.isSet(u"jobs"_s) ? args.value(u"jobs"_s).toInt() : QThread::idealThreadCount();
    // The order matters: the folder is made only after --out is known to be non-empty.
    if (!require({ u"out"_s }) || !QDir().mkpath(args.value(u"out"_s)))
        return 2;

    QString emojiFamily;
    if (command == u"catalogue"_s || command == u"pictures"_s) {
        if (!require({ u"emoji-font"_s }))
            return 2;
        QString error;
        emojiFamily = addFont(args.value(u"emoji-font"_s), &error);
        if (emojiFamily.isEmpty())
            return finish({ error }, {});
    }

    if (command == u"catalogue"_s)
        return require({ u"db"_s, u"affirmation-icons"_s }) ? catalogue(args, emojiFamily, jobs) : 2;
    if (command == u"backgrounds"_s)
        return backgrounds(args, jobs);
    if (command == u"pictures"_s)
        return pictures(args, emojiFamily, jobs);
    if (command == u"icons"_s)
        return icons(args, jobs);
    if (command == u"appicons"_s)
        return require({ u"sizes"_s }) ? appIcons(args, jobs) : 2;
    printErrors({ u"unknown command \"%1\"; see --help"_s.arg(command) });
    return 2;
}
