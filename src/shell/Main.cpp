#include "Main.h"

#include "BoardElement.h"
#include "CustomRuntimeDPIProvider.h"
#include "FirstView.h"
#include "MainWindow.h"
#include "ScreenNames.h"
#include "platform/device/Clock.h"
#include "platform/device/DesktopShareService.h"
#include "platform/device/DeviceScreen.h"
#include "platform/device/DeviceServices.h"
#include "platform/device/Theme.h"
#include "platform/navigation/FirstPaint.h"
#include "platform/navigation/SplashScreen.h"
#include "platform/navigation/View.h"
#include "platform/navigation/ViewNavigator.h"
#include "platform/pictures/PictureLoader.h"
#include "platform/storage/AsyncConnection.h"
#include "platform/storage/Storage.h"
#include "platform/storage/WorkingDatabase.h"
#include "platform/text/FontLibrary.h"
#include "widgets/OneButtonAlert.h"

#include <QApplication>
#include <QFileInfo>

using namespace Qt::Literals::StringLiterals;

namespace {

Main *g_instance = nullptr;

// The tables without which a working database is taken as unreadable.
QStringList mainDatabaseTables()
{
    return { u"symbols"_s, u"affirm"_s, u"options"_s, u"myaffirm"_s, u"usersymbols"_s, u"globalmaps"_s };
}

QStringList userDatabaseTables()
{
    return { u"records"_s };
}

// The rows of a result as catalogue records, in the order returned.
template<typename Record> QList<Record> recordsOf(const SqlResult &result)
{
    QList<Record> records;
    records.reserve(result.rows.size());
    for (const QVariantMap &row : result.rows)
        records.append(Record::fromRow(row));
    return records;
}

} // namespace

Main::Main() : Main(Settings(Settings::defaultFile()))
{ }

Main::Main(const Settings &settings, QObject *parent)
    : QObject(parent)
    , m_settings(settings)
    , m_device(std::make_unique<DeviceServices>())
    , m_share(std::make_unique<DesktopShareService>(
          [this](const QString &url) { return m_device->openUrl(url); }, settings.makerSiteUrl))
    , m_clock(std::make_unique<Clock>())
{
    Q_ASSERT_X(!g_instance, "Main", "one application object per run");
    g_instance = this;
    if (QCoreApplication::applicationName().isEmpty() || QCoreApplication::applicationName() != u"quentaro")
        QCoreApplication::setApplicationName(u"quentaro"_s);

    OS = settings.os;
    LOCALE_DIR = settings.localeDir;
    STORE = settings.store;
    APP_ID = settings.appId;
    APP_URL = settings.appUrl;
    AD_XML_URL = settings.adXmlUrl;
    AD_IMAGE_URL = settings.adImageUrl;
    ASSETS_URL = settings.assetsUrl;
    GALLERY_URL = settings.galleryUrl;

    DeviceScreen::setResolution(settings.screenSize);
    DeviceScreen::setDensity(settings.screenDensity);
    DeviceScreen::setApplicationDpi(CustomRuntimeDPIProvider().runtimeDPI());

    if (const auto bundle = Storage::installPath(LOCALE_DIR + u"/strings.properties"_s))
        m_stringsLoaded = m_strings.load(*bundle);

    conn = new AsyncConnection(this);
    connUser = new AsyncConnection(this);
    m_options = std::make_unique<OptionsStore>(*conn);
    m_ownTexts = std::make_unique<OwnTextsStore>(*conn);
    m_ownSymbols = std::make_unique<OwnSymbolsStore>(*conn);
    m_records = std::make_unique<RecordsStore>(*connUser);
}

QString Main::installProblem() const
{
    const QString install = Storage::installDir();
    const QString bundle = LOCALE_DIR + u"/strings.properties"_s;
    if (!m_stringsLoaded) {
        return u"cannot start: the texts of the language \"%1\" cannot be read from %2 in the install folder "
               "%3. The install folder is missing, incomplete or lacks this language; QUENTARO_ASSETS "
               "names the install folder, and the setting edition/locale the language."_s.arg(
                   LOCALE_DIR, bundle, install);
    }
    for (const QString &key : { u"DB_MAIN_PATH"_s, u"DB_USER_PATH"_s }) {
        if (!m_strings.contains(key) || m_strings.text(key).isEmpty())
            return u"cannot start: the texts %1 in the install folder %2 lack %3"_s.arg(bundle, install, key);
        const QString database = m_strings.text(key);
        const auto shipped = Storage::installPath(database);
        if (!shipped || !QFileInfo(*shipped).isFile())
            return u"cannot start: the install folder %1 lacks the database %2"_s.arg(install, database);
    }
    return {};
}

Main::~Main()
{
    // The editor screens give the board's elements back when they go; the board goes last.
    delete m_window;
    clearObjects();
    if (g_instance == this)
        g_instance = nullptr;
}

void Main::clearObjects()
{
    const QList<BoardElement *> elements = std::exchange(objects, {});
    qDeleteAll(elements);
}

Main *Main::instance()
{
    return g_instance;
}

QString Main::text(const QString &key)
{
    return g_instance ? g_instance->m_strings.text(key) : key;
}

void Main::setDepthCount(double depth)
{
    if (m_depthCount == depth)
        return;
    m_depthCount = depth;
    emit depthCountChanged();
}

int Main::applicationDPI() const
{
    return DeviceScreen::applicationDpi();
}

MainWindow *Main::window() const
{
    return m_window;
}

ViewNavigator *Main::navigator() const
{
    return m_window ? m_window->navigator() : nullptr;
}

void Main::setDeviceServices(std::unique_ptr<DeviceServices> services)
{
    if (services)
        m_device = std::move(services);
}

void Main::setShareService(std::unique_ptr<ShareService> service)
{
    if (service)
        m_share = std::move(service);
}

void Main::setClock(std::unique_ptr<Clock> clock)
{
    if (clock)
        m_clock = std::move(clock);
}

QString Main::bundleText(const QString &key) const
{
    return m_strings.text(key);
}

bool Main::isIosEdition() const
{
    return OS == u"ios";
}

QString Main::homeScreen() const
{
    return ScreenNames::firstView;
}

QString Main::helpScreen() const
{
    return ScreenNames::helpPage;
}

void Main::start(const ScreenCatalogue &catalogue)
{
    // The main menu's pictures are decoded and the fonts set up (unless the app began that already)
    // on threads of their own while the main database opens on another; the fonts are ready before
    // any text is laid out, and the menu takes each picture as it is decoded.
    PictureLoader::shared().decodeAhead(FirstView::pictures());
    FontLibrary::registerAppFontsAhead(Storage::installDir());
    applyEditionValues();
    openMainDatabase();
    FontLibrary::waitForAppFonts();
    // The splash covers the black window until the main menu is ready.
    if (qobject_cast<QApplication *>(QCoreApplication::instance())) {
        QApplication::setFont(Theme::font(16));
        qApp->setStyleSheet(Theme::styleSheet());
    }
    m_window = new MainWindow(m_settings.screenSize);
    m_window->setWindowTitle(text(OS == u"ios" ? u"APP_NAME_IOS"_s : u"APP_NAME_ANDROID"_s));
    catalogue(*m_window->navigator());
    connect(
        m_window->navigator(), &ViewNavigator::exitRequested, this, [this] { m_device->exitApplication(); });
    connect(m_window->splash(), &SplashScreen::finished, this, [this] {
        m_splashGone = true;
        // Under a splash the menu reaches the screen once the splash has gone.
        if (m_settings.splashMinimumMs > 0)
            FirstPaint::watch(navigator()->activeView(), [this] { emit mainMenuDrawn(); });
        announceMainMenu();
    });
    connect(this, &Main::mainMenuShown, this, [this] {
        m_menuShown = true;
        showNotices();
    });
    // The window's icon matters only to a desktop's task bar; it is read once the menu shows.
    connect(
        this, &Main::mainMenuShown, m_window,
        [window = m_window] { window->setWindowIcon(Theme::icon(u"_114.png"_s)); }, Qt::QueuedConnection);
    // A splash of no minimum time is no splash at all.
    if (m_settings.splashMinimumMs > 0) {
        m_window->splash()->start(
            Storage::installPath(LOCALE_DIR + u"/images/splash.jpg"_s).value_or(QString()),
            m_settings.splashMinimumMs);
    }
    // The main menu needs nothing of the databases: it is shown with the window, while the
    // catalogues and the options are read behind it. What it opens waits for them (whenStarted).
    m_window->navigator()->pushView(ScreenNames::firstView);
    // The window keeps the keyboard focus to itself until the user moves it, as when the menu came
    // after the window had been shown: no button of the menu takes it with the window's activation.
    m_window->setFocus(Qt::OtherFocusReason);
    m_window->show();
    // The splash, when there is one, goes once its time is up.
    m_window->splash()->dismiss();
    // What the first screen does not need waits until that screen has been drawn (the splash when
    // there is one, else the menu), so that nothing comes before its paint: the user database, and
    // the reads of the main one once it is open.
    QWidget *first = m_settings.splashMinimumMs > 0 ? static_cast<QWidget *>(m_window->splash())
                                                    : navigator()->activeView();
    FirstPaint::watch(first, [this] { windowDrawn(); });
}

void Main::windowDrawn()
{
    if (m_settings.splashMinimumMs <= 0)
        emit mainMenuDrawn();
    m_windowDrawn = true;
    addedToStage();
    if (m_mainDatabaseFailed)
        finishStartup();
    else if (m_mainDatabaseOpen)
        readSymbols();
}

bool Main::hasStarted() const
{
    return m_started;
}

void Main::whenStarted(QObject *receiver, std::function<void()> action)
{
    if (m_started) {
        action();
        return;
    }
    connect(this, &Main::startupFinished, receiver, std::move(action), Qt::SingleShotConnection);
}

void Main::applyEditionValues()
{
    if (LOCALE_DIR == u"ru") {
        templateWidth = 540;
        templateHeght = 310;
    }
    const StorePages &pages = m_settings.secondAppPages;
    const bool russian = LOCALE_DIR == u"ru";
    if (STORE == u"apple")
        QX2_URL = russian ? pages.appleRu : pages.appleEn;
    else if (STORE == u"google")
        QX2_URL = russian ? pages.googleRu : pages.googleEn;
    else
        QX2_URL = pages.amazon;
}

void Main::openMainDatabase()
{
    WorkingDatabase::open(*conn, text(u"DB_MAIN_PATH"_s), mainDatabaseTables(), this,
        [this](const WorkingDatabase::Result &result) {
            if (result.outcome == WorkingDatabase::Outcome::Failed) {
                qWarning("quentaro: the main database cannot be used: %s", qPrintable(result.error));
                m_mainDatabaseFailed = true;
                tellUser(text(u"DB_MAIN_FAILED"_s));
                if (m_windowDrawn)
                    finishStartup();
                return;
            }
            if (result.outcome == WorkingDatabase::Outcome::Recovered) {
                qWarning("quentaro: %s could not be read (%s) and was kept as %s", qPrintable(result.file),
                    qPrintable(result.error), qPrintable(result.setAside));
                tellUser(text(u"DB_MAIN_RESTORED"_s));
            }
            m_mainDatabaseOpen = true;
            if (m_windowDrawn)
                readSymbols();
        });
}

void Main::addedToStage()
{
    if (wStage)
        return;
    wStage = m_window ? m_window->width() : m_settings.screenSize.width();
    hStage = m_window ? m_window->height() : m_settings.screenSize.height();
    openUserDB();
}

void Main::openUserDB()
{
    WorkingDatabase::open(*connUser, text(u"DB_USER_PATH"_s), userDatabaseTables(), this,
        [this](const WorkingDatabase::Result &result) {
            m_userDatabaseReady = result.outcome != WorkingDatabase::Outcome::Failed;
            if (!m_userDatabaseReady) {
                qWarning("quentaro: the user database cannot be used: %s", qPrintable(result.error));
                tellUser(text(u"DB_USER_FAILED"_s));
            } else if (result.outcome == WorkingDatabase::Outcome::Recovered) {
                qWarning("quentaro: %s could not be read (%s) and was kept as %s", qPrintable(result.file),
                    qPrintable(result.error), qPrintable(result.setAside));
                tellUser(text(u"DB_USER_RESTORED"_s));
            }
            emit userDatabaseOpened(m_userDatabaseReady);
        });
}

// A message of start-up waits for the main menu to show, then comes over whatever screen is on top.
void Main::tellUser(const QString &message)
{
    m_notices.append(message);
    showNotices();
}

void Main::showNotices()
{
    View *over = m_menuShown && navigator() ? navigator()->activeView() : nullptr;
    if (!over)
        return;
    for (const QString &message : std::exchange(m_notices, {})) {
        auto *notice = new OneButtonAlert(over);
        notice->setTitleText(text(u"ALERT"_s));
        notice->setLabelText(message);
        notice->setFirstBtnText(u"OK"_s);
        connect(notice, &PopUpContainer::closed, notice, &QObject::deleteLater);
        notice->open(over, true);
    }
}

// Each read goes on to the next in its result handler; a failed read leaves its catalogue empty and
// the chain goes on, so the main menu always comes.
void Main::readSymbols()
{
    conn->execute(u"SELECT * FROM symbols"_s, {}, this, [this](const SqlResult &result) {
        if (result.ok && !result.rows.isEmpty())
            dp = recordsOf<CatalogueSymbol>(result);
        readAffirmations();
    });
}

void Main::readAffirmations()
{
    conn->execute(u"SELECT * FROM affirm"_s, {}, this, [this](const SqlResult &result) {
        if (result.ok && !result.rows.isEmpty())
            dp2 = recordsOf<CatalogueAffirmation>(result);
        readOptions();
    });
}

void Main::readOptions()
{
    m_options->read(this, [this](bool) { finishStartup(); });
}

void Main::finishStartup()
{
    if (m_started)
        return;
    m_started = true;
    emit startupFinished();
    announceMainMenu();
}

void Main::announceMainMenu()
{
    if (!m_splashGone || !m_started || m_menuAnnounced)
        return;
    m_menuAnnounced = true;
    emit mainMenuShown();
}
