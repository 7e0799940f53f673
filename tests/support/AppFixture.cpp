/*
 * Starts and closes an app for a test and gives the test ways to drive it and look behind it.
 * start() builds the app, puts recording services in it and waits until it is up; the navigation
 * helpers and the execute functions need that to have happened. Statements run on the app's own
 * connections, while mainDatabase() and userDatabase() open the same files on separate named
 * connections that close() removes.
 */
#include "AppFixture.h"

#include "platform/navigation/View.h"
#include "platform/navigation/ViewNavigator.h"
#include "platform/popups/PopUpSkin.h"
#include "platform/storage/AsyncConnection.h"
#include "platform/storage/Storage.h"
#include "shell/Main.h"
#include "shell/MainWindow.h"
#include "shell/ScreenNames.h"

#include <QTest>

#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace {

// The name of the connection mainDatabase() opens, closed with the app.
QString checkConnection()
{
    // Connection names are shared by the whole process, so the two checking connections need
    // different ones.
    return u"check"_s;
}

QString checkUserConnection()
{
    return u"checkUser"_s;
}

} // namespace

AppFixture::AppFixture()
{
    PopUpSkin::setFadeDuration(0);
}

AppFixture::~AppFixture()
{
    close();
}

void AppFixture::close()
{
    // The app owns both recorders, so the plain pointers to them are cleared as soon as it is
    // gone.
    m_app.reset();
    m_device = nullptr;
    m_share = nullptr;
    // Removing a name that was never added does nothing, so close() can run in a test and again
    // from the destructor. Queries and database copies on these connections should be gone by now.
    QSqlDatabase::removeDatabase(checkConnection());
    QSqlDatabase::removeDatabase(checkUserConnection());
}

bool AppFixture::start(const Settings &settings)
{
    // Without this reset the new app would be built while the old one still had the storage open,
    // since the assignment below destroys the old one last.
    m_app.reset();
    m_app = std::make_unique<Main>(settings);
    auto device = std::make_unique<RecordingDeviceServices>();
    // The pointer is taken before ownership moves to the app. Both services are in place before
    // the start, so requests made during it are recorded too.
    m_device = device.get();
    m_app->setDeviceServices(std::move(device));
    auto share = std::make_unique<RecordingShareService>();
    m_share = share.get();
    m_app->setShareService(std::move(share));
    return TestSupport::startAndWait(*m_app);
}

ViewNavigator *AppFixture::navigator() const
{
    return m_app->navigator();
}

View *AppFixture::top() const
{
    return m_app->navigator()->activeView();
}

QString AppFixture::topName() const
{
    return top()->viewName();
}

View *AppFixture::open(const QString &name, const QVariant &request, int settleMs)
{
    m_app->navigator()->pushView(name, request);
    if (settleMs > 0)
        QTest::qWait(settleMs);
    return top();
}

void AppFixture::standInForEditor()
{
    // A bare screen: it keeps its request, as the navigator gave it.
    m_app->navigator()->registerView(ScreenNames::transformView, [] { return new View; });
}

bool AppFixture::activateWindow()
{
    m_app->window()->activateWindow();
    return QTest::qWaitForWindowActive(m_app->window());
}

bool AppFixture::execute(const QString &statement)
{
    // Shared with the handler, which may still run after a wait that gave up.
    auto done = std::make_shared<bool>(false);
    m_app->conn->execute(statement, {}, m_app.get(), [done](const SqlResult &result) { *done = result.ok; });
    // A statement that fails leaves the flag false, so the false result comes only after the full
    // waiting time.
    return QTest::qWaitFor([done] { return *done; });
}

bool AppFixture::executeOnUser(const QString &statement, const QVariantList &values)
{
    auto done = std::make_shared<bool>(false);
    m_app->connUser->execute(
        statement, values, m_app.get(), [done](const SqlResult &result) { *done = result.ok; });
    return QTest::qWaitFor([done] { return *done; });
}

QSqlDatabase AppFixture::mainDatabase()
{
    // An existing connection is reused, because adding the same name again would replace it under
    // any query still using it.
    QSqlDatabase db = QSqlDatabase::contains(checkConnection())
        ? QSqlDatabase::database(checkConnection())
        : QSqlDatabase::addDatabase(u"QSQLITE"_s, checkConnection());
    db.setDatabaseName(Storage::storagePath(Main::text(u"DB_MAIN_PATH"_s)).value_or(QString()));
    if (!db.isOpen())
        db.open();
    return db;
}

QSqlDatabase AppFixture::userDatabase()
{
    QSqlDatabase db = QSqlDatabase::contains(checkUserConnection())
        ? QSqlDatabase::database(checkUserConnection())
        : QSqlDatabase::addDatabase(u"QSQLITE"_s, checkUserConnection());
    db.setDatabaseName(Storage::storagePath(Main::text(u"DB_USER_PATH"_s)).value_or(QString()));
    if (!db.isOpen())
        db.open();
    return db;
}
