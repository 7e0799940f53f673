// quentaro-templategen: renders the preview of every ready template as a user first sees it: the app
// is started on the reference screen of 1024 x 768, the template is opened from the ready list into
// the editor, and the design area is drawn as the board is saved, then made smaller.

#include "shell/Main.h"

#include "app/ViewCatalog.h"
#include "editor/BoardPicture.h"
#include "editor/DesignScene.h"
#include "editor/MyImage.h"
#include "editor/TransformView.h"
#include "platform/navigation/ViewNavigator.h"
#include "shell/EditorRequest.h"
#include "shell/ScreenNames.h"
#include "templates/store/TemplateListItem.h"
#include "templates/store/TemplateStore.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QImageWriter>
#include <QSaveFile>
#include <QTemporaryDir>

#include <cstdio>
#include <functional>

using namespace Qt::Literals::StringLiterals;

namespace {

// Scaling to a width keeps the proportions, so a board of 1024 x 768 would become 480 x 360.
constexpr int previewWidth = 480;
constexpr int jpegQuality = 88;

int fail(const QString &message)
{
    std::fprintf(stderr, "quentaro-templategen: error: %s\n", qUtf8Printable(message));
    return 1;
}

// Runs the event loop until condition holds; false when it did not within the time.
bool waitFor(const std::function<bool()> &condition, int ms = 20000)
{
    // The condition is tested before the deadline, so one that already holds returns at once, and
    // one that turns true during the last pass still counts. Each pass handles pending events for
    // up to 20 ms, so timers and signals go on while this waits.
    QDeadlineTimer deadline(ms);
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return true;
}

// Every picture of the board and the background have been decoded.
bool boardLoaded(const TransformView &editor)
{
    // Elements that are not a MyImage cast to null and count as ready, so a board without pictures
    // passes this loop.
    for (BoardElement *element : editor.elementsInArea()) {
        if (auto *picture = qobject_cast<MyImage *>(element); picture && !picture->isLoaded())
            return false;
    }
    // A background is waited for only when bgImage names one; a board without it would otherwise
    // run into the time limit.
    return editor.bgImage.isEmpty() || editor.scene()->hasBackgroundPicture();
}

// Shrinks the board and replaces the file in one step. QSaveFile collects the data in a temporary
// file that only commit() moves to path, so a failed write leaves an earlier preview as it was.
// The RGB32 conversion drops the alpha channel, which JPEG cannot hold.
bool writePreview(const QImage &board, const QString &path, QString *error)
{
    const QImage preview = board.scaledToWidth(previewWidth, Qt::SmoothTransformation);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        *error = file.errorString();
        return false;
    }
    QImageWriter writer(&file, "JPEG");
    writer.setQuality(jpegQuality);
    if (!writer.write(preview.convertToFormat(QImage::Format_RGB32)) || !file.commit()) {
        *error = u"cannot write %1"_s.arg(path);
        return false;
    }
    return true;
}

} // namespace

// One app and one store serve all templates, which are handled in turn. The first failure ends the
// run with exit code 1 and keeps the previews already written.
int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(u"quentaro-templategen"_s);
    QCommandLineParser args;
    args.setApplicationDescription(u"Renders the previews of Quentaro's ready templates."_s);
    args.addHelpOption();
    args.addOptions({ { u"assets"_s, u"The install folder the build made."_s, u"folder"_s },
        { u"out"_s, u"Where the previews go (the language folder's templates/)."_s, u"folder"_s } });
    args.process(application);
    const QString out = args.value(u"out"_s);
    if (!args.isSet(u"assets"_s) || out.isEmpty())
        return fail(u"--assets and --out are needed"_s);

    // The app runs on the built install folder with a storage of its own that nothing keeps.
    QTemporaryDir storage;
    // Set before Main is constructed, so none of its code can run with the user's own folders.
    // storage is declared before app and is therefore deleted after it.
    qputenv("QUENTARO_ASSETS", QFile::encodeName(args.value(u"assets"_s)));
    qputenv("XDG_DATA_HOME", QFile::encodeName(storage.path()));
    qputenv("QUENTARO_CONFIG", QFile::encodeName(storage.filePath(u"none.ini"_s)));
    Settings settings;
    settings.splashMinimumMs = 0;
    settings.screenSize = QSize(1024, 768);
    // Both URLs point at the local machine, so requests built from them do not leave it.
    settings.assetsUrl = u"http://127.0.0.1:9"_s;
    settings.galleryUrl = u"http://127.0.0.1:9"_s;
    Main app(settings);
    if (const QString problem = app.installProblem(); !problem.isEmpty())
        return fail(problem);
    bool shown = false;
    // Connected before start(), so the signal is not missed even when it is emitted during that
    // call.
    QObject::connect(&app, &Main::mainMenuShown, &app, [&shown] { shown = true; });
    app.start(ViewCatalog::registerAll);
    if (!waitFor([&shown] { return shown; }))
        return fail(u"the app did not start"_s);

    TemplateStore store(*app.conn);
    std::optional<QList<QVariantMap>> headers;
    bool listed = false;
    // The answer arrives through a callback: listed marks that it came, and headers tells what it
    // was. No value and an empty list both count as failure below.
    store.list(TemplateHeader::Kind::Ready, &app, [&](const std::optional<QList<QVariantMap>> &rows) {
        headers = rows;
        listed = true;
    });
    if (!waitFor([&listed] { return listed; }) || !headers || headers->isEmpty())
        return fail(u"the main database lists no ready templates"_s);
    if (!QDir().mkpath(out))
        return fail(u"cannot make %1"_s.arg(out));

    const TemplateElementRow::Scale scale { *app.wStage / app.templateWidth,
        *app.hStage / app.templateHeght };
    for (const QVariantMap &header : TemplateListItem::sorted(*headers, TemplateHeader::Kind::Ready)) {
        const QVariantMap item
            = TemplateListItem::fromHeader(header, TemplateHeader::Kind::Ready, app.LOCALE_DIR);
        const QString uid = item.value(TemplateHeader::uidKey).toString();
        std::optional<bool> opened;
        // opened has three states: empty while no answer has come, then true or false. A refusal
        // therefore ends the wait at once instead of using up the time limit.
        store.open(item, TemplateHeader::Kind::Ready, scale, &app, [&opened](bool ok) { opened = ok; });
        if (!waitFor([&opened] { return opened.has_value(); }) || !*opened)
            return fail(u"cannot open the template %1"_s.arg(uid));
        app.navigator()->pushView(
            ScreenNames::transformView, QVariantMap { { EditorRequest::newTemplateKey, u"new"_s } });
        // The cast gives null when some other view is active, so editor is tested before the
        // waiting lambda dereferences it.
        auto *editor = qobject_cast<TransformView *>(app.navigator()->activeView());
        if (!editor || !waitFor([editor] { return boardLoaded(*editor); }))
            return fail(u"the template %1 did not load on the board"_s.arg(uid));
        const QSizeF area = editor->areaSize();
        const QImage board = BoardPicture::render(*editor->scene(), area.width(), area.height());
        QString error;
        const QString file = out + u'/' + uid + u".jpg"_s;
        if (!writePreview(board, file, &error))
            return fail(error);
        std::printf("quentaro-templategen: %s\n", qUtf8Printable(file));
    }
    return 0;
}
