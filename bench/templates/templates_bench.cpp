// bench_templates [rounds]: the template store's write and opening against their floors.
//
// Write: a board of 100 elements (60 pictures, 30 texts, 10 voice records) stored as a new template by
// the app's store, through the app's connection (one statement at a time on its worker thread, each
// started from the result of the one before, in one transaction), against the same statements run
// back to back in one transaction by bare QtSql on the interface thread, on a copy of the same
// database file with the same settings.
// Open: the stored template read and turned into descriptors by the store, then the editor pushed to
// build it, against the editor pushed to build the same 100 descriptors put into memory directly.

#include "app/ViewCatalog.h"
#include "editor/MyAudio.h"
#include "editor/MyImage.h"
#include "editor/MyTextAreaMXML.h"
#include "editor/TransformView.h"
#include "platform/navigation/ViewNavigator.h"
#include "platform/storage/AsyncConnection.h"
#include "platform/storage/StorageUrl.h"
#include "shell/EditorRequest.h"
#include "shell/Main.h"
#include "shell/ScreenNames.h"
#include "support/BenchSupport.h"
#include "templates/store/TemplateElementRow.h"
#include "templates/store/TemplateStore.h"
#include "templates/store/TemplateTable.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <cstdio>
#include <functional>

using namespace Qt::Literals::StringLiterals;

namespace {

void waitFor(const std::function<bool()> &condition)
{
    QDeadlineTimer deadline(30000);
    while (!condition() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    if (!condition())
        qFatal("timed out");
}

void buildBoard(TransformView *editor)
{
    for (int i = 0; i < 100; ++i) {
        BoardElement *element = nullptr;
        if (i % 10 < 6) {
            element = editor->createNewSymbol(u"en/symbols/1/1f3e1.png"_s, u"global"_s);
        } else if (i % 10 < 9) {
            element = editor->addNewAff(QVariantMap { { u"typeSymbol"_s, u"new"_s },
                { u"text"_s, u"I am calm and grateful, day %1"_s.arg(i) }, { u"sizeValue"_s, 24 },
                { u"fontValue"_s, u"Times"_s }, { u"colorStringValue"_s, u"0x0f766e"_s } });
        } else {
            element = editor->insertSound(
                QVariantMap { { u"audio"_s, StorageUrl::fromRelativePath(u"records/v.mp3"_s) },
                    { u"name"_s, u"Voice %1"_s.arg(i) } });
        }
        element->setPos(7.5 * i, 5.25 * i);
        element->setRotation(i % 30);
    }
}

} // namespace

int main(int argc, char *argv[])
{
    Bench::runHeadless(QUENTARO_BUILD_ASSETS_DIR);
    QTemporaryDir storage;
    qputenv("XDG_DATA_HOME", QFile::encodeName(storage.path()));
    QApplication application(argc, argv);
    QApplication::setApplicationName(u"quentaro"_s);
    const int rounds = argc > 1 ? std::max(1, atoi(argv[1])) : 21;

    Settings settings;
    settings.splashMinimumMs = 0;
    settings.assetsUrl = u"http://127.0.0.1:9"_s;
    Main app(settings);
    bool shown = false;
    QObject::connect(&app, &Main::mainMenuShown, &app, [&shown] { shown = true; });
    app.start(ViewCatalog::registerAll);
    waitFor([&shown] { return shown; });

    app.navigator()->pushView(ScreenNames::transformView);
    buildBoard(static_cast<TransformView *>(app.navigator()->activeView()));
    TemplateStore store(*app.conn);

    // The floor's database: a copy of the app's working file, written by bare QtSql.
    const QString floorFile = storage.filePath(u"floor.db"_s);
    QFile::copy(app.conn->file(), floorFile);
    QSqlDatabase floor = QSqlDatabase::addDatabase(u"QSQLITE"_s, u"floor"_s);
    floor.setDatabaseName(floorFile);
    floor.open();
    QList<QVariantList> rows;
    for (const BoardElement *element : std::as_const(app.objects))
        rows.append(TemplateElementRow::values(*element, TemplateElementRow::FilterSize::WithFraction));

    QList<double> written;
    QList<double> bare;
    QVariantMap header;
    for (int round = 0; round < rounds; ++round) {
        QElapsedTimer timer;
        timer.start();
        std::optional<bool> done;
        store.createTable({ u"Bench"_s, u"d"_s, u"1 May 2030"_s, QString() }, app.objects,
            { QString(), u"0xffffff"_s }, &app, [&done](bool ok) { done = ok; });
        waitFor([&done] { return done.has_value(); });
        written.append(timer.nsecsElapsed() / 1e6);

        timer.restart();
        const QString name = u"Fl%1"_s.arg(QString::number(round).rightJustified(4, u'0'));
        QSqlQuery query(floor);
        query.exec(u"BEGIN IMMEDIATE"_s);
        query.exec(TemplateTable::takenNamesStatement());
        while (query.next()) { }
        query.exec(*TemplateTable::createStatement(name));
        const QString insert = *TemplateTable::insertStatement(name);
        for (const QVariantList &row : std::as_const(rows)) {
            query.prepare(insert);
            for (const QVariant &value : row)
                query.addBindValue(value);
            query.exec();
        }
        query.prepare(u"INSERT INTO globalmaps (name, \"desc\", image, uid, global, date, bgimage, bgcolor) "
                      "VALUES (?, ?, ?, ?, ?, ?, ?, ?)"_s);
        for (const QVariant &value : QVariantList {
                 u"Bench"_s, u"d"_s, QString(), name, 0, u"1 May 2030"_s, QString(), u"0xffffff"_s })
            query.addBindValue(value);
        query.exec();
        query.exec(u"COMMIT"_s);
        bare.append(timer.nsecsElapsed() / 1e6);
    }

    // The last template written, opened again and again.
    std::optional<QList<QVariantMap>> headers;
    store.list(TemplateHeader::Kind::Own, &app, [&headers](const std::optional<QList<QVariantMap>> &found) {
        headers = found.value_or(QList<QVariantMap>());
    });
    waitFor([&headers] { return headers.has_value(); });
    header = headers->last();
    QList<double> opened;
    QList<double> built;
    QList<QVariantMap> descriptors;
    // Both sides start from the same state: no board, no editor above the first, nothing left to
    // delete.
    const auto settle = [&app] {
        while (app.navigator()->activeView()->viewName() == ScreenNames::transformView
            && app.navigator()->length() > 2)
            app.navigator()->popView();
        app.clearObjects();
        app.links.clear();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    };
    for (int round = 0; round < rounds; ++round) {
        settle();
        QElapsedTimer timer;
        timer.start();
        std::optional<bool> done;
        store.open(header, TemplateHeader::Kind::Own, {}, &app, [&done](bool ok) { done = ok; });
        waitFor([&done] { return done.has_value(); });
        app.navigator()->pushView(
            ScreenNames::transformView, QVariantMap { { EditorRequest::newTemplateKey, u"new"_s } });
        opened.append(timer.nsecsElapsed() / 1e6);
        if (app.objects.size() != 100)
            qFatal("the board has %lld elements", qlonglong(app.objects.size()));
        descriptors = app.links;

        settle();
        timer.restart();
        app.links = descriptors;
        app.navigator()->pushView(
            ScreenNames::transformView, QVariantMap { { EditorRequest::newTemplateKey, u"new"_s } });
        built.append(timer.nsecsElapsed() / 1e6);
    }

    const double write = Bench::median(written);
    const double writeFloor = Bench::median(bare);
    const double open = Bench::median(opened);
    const double openFloor = Bench::median(built);
    std::printf("write 100 elements: store %.2f ms, bare QtSql %.2f ms: %.2f x (goal at most 1.5 x)\n", write,
        writeFloor, write / writeFloor);
    std::printf("open 100 elements: store and editor %.2f ms, editor from memory %.2f ms: %.2f x (goal at "
                "most 1.3 x)\n",
        open, openFloor, open / openFloor);
    return 0;
}
