#pragma once

#include "CatalogueAffirmation.h"
#include "CatalogueSymbol.h"
#include "platform/device/Settings.h"
#include "platform/text/LocalizedStrings.h"
#include "stores/OptionsStore.h"
#include "stores/OwnSymbolsStore.h"
#include "stores/OwnTextsStore.h"
#include "stores/RecordsStore.h"
#include "widgets/ScreenHost.h"

#include <QImage>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QVariantMap>

#include <functional>
#include <memory>
#include <optional>

class AsyncConnection;
class BoardElement;
class Clock;
class DeviceServices;
class MainWindow;
class ShareService;
class ViewNavigator;

// The application object: one per run, the single holder of the state that every screen reads and
// writes (edition constants, service addresses, the two database connections, the catalogues, the
// mirror of the options row, the current board, the stage size, the daily offer). It also runs the
// start-up: copying and opening the databases, reading the catalogues and the options, and showing
// the main menu. Screens reach it through instance().
class Main final : public QObject, public ScreenHost
{
    Q_OBJECT
    Q_PROPERTY(double depthCount READ depthCount WRITE setDepthCount NOTIFY depthCountChanged)

public:
    explicit Main(const Settings &settings, QObject *parent = nullptr);
    // With the settings of Settings::defaultFile().
    Main();
    ~Main() override;

    static Main *instance();
    // A text of the resource bundle by key (the key itself while no bundle is loaded).
    static QString text(const QString &key);

    // Why the install folder cannot serve this run, or an empty text when it can: the texts of the
    // language must read and name the databases, and the install folder must hold them.
    QString installProblem() const;

    // Registers every screen of the app with the navigator.
    using ScreenCatalogue = std::function<void(ViewNavigator &)>;
    // Runs the start-up: the splash, the screens of catalogue, the edition values, the databases,
    // the catalogues, the options row and the main menu.
    void start(const ScreenCatalogue &catalogue);
    // The catalogues and the options row have been read (or could not be): what the main menu
    // opens needs them.
    bool hasStarted() const;
    // Runs action once start-up has read them, at once when it has; not at all when receiver goes
    // first.
    void whenStarted(QObject *receiver, std::function<void()> action);

    // The edition.
    QString OS;
    QString LOCALE_DIR;
    QString STORE;
    QString APP_ID;
    QString APP_URL;
    const QString AD_ID_ADV = QStringLiteral("12");

    // Service addresses.
    QString AD_XML_URL;
    QString AD_IMAGE_URL;
    QString ASSETS_URL;
    QString GALLERY_URL;
    QString QX2_URL;

    // The main database and the user database (voice records).
    AsyncConnection *conn = nullptr;
    AsyncConnection *connUser = nullptr;

    // The catalogues, read once at start.
    QList<CatalogueSymbol> dp;
    QList<CatalogueAffirmation> dp2;

    // The options row, the own texts, the own symbols and the voice records, each kept in memory
    // together with its table.
    OptionsStore &options() const { return *m_options; }
    OwnTextsStore &ownTexts() const { return *m_ownTexts; }
    OwnSymbolsStore &ownSymbols() const { return *m_ownSymbols; }
    RecordsStore &records() const { return *m_records; }

    // The current board: its live elements in the order added, the descriptors of a stored board to
    // build, the template it came from ("" for a new board) and the picture saved last.
    QList<BoardElement *> objects;
    // Replaces the board by an empty one; its elements are deleted.
    void clearObjects();
    QList<QVariantMap> links;
    QString currTemplate;
    // The ready templates of the last template listing.
    QStringList listTemplates;
    QImage bd;

    // The daily new-symbol offer.
    QString startTitle;
    QString startImage;
    QString startDesc;

    // Reference stage of the ready templates, and the stage, recorded once.
    int templateWidth = 1024;
    int templateHeght = 768;
    std::optional<double> wStage;
    std::optional<double> hStage;

    // The star vote being sent, 1 to 5; 0 for none.
    int currRating = 0;
    bool shareServiceStarted = false;

    // The highest depth handed out on the board.
    double depthCount() const { return m_depthCount; }
    void setDepthCount(double depth);

    // The DPI class of the run: 160, 240 or 320.
    int applicationDPI() const;

    const Settings &settings() const { return m_settings; }
    LocalizedStrings &strings() { return m_strings; }
    MainWindow *window() const;
    ViewNavigator *navigator() const;
    DeviceServices &device() const { return *m_device; }
    void setDeviceServices(std::unique_ptr<DeviceServices> services);
    // The device's sharing service (e-mail, the social network, the microblog).
    ShareService &share() const { return *m_share; }
    void setShareService(std::unique_ptr<ShareService> service);
    // The time of day as the app reads it.
    const Clock &clock() const { return *m_clock; }
    void setClock(std::unique_ptr<Clock> clock);

    // No readable main database could be had, or a user database could (the user is told of a
    // failure, and of a working database that had to be made afresh, once the main menu shows).
    bool mainDatabaseFailed() const { return m_mainDatabaseFailed; }
    bool userDatabaseReady() const { return m_userDatabaseReady; }

    QString bundleText(const QString &key) const override;
    bool isIosEdition() const override;
    QString homeScreen() const override;
    QString helpScreen() const override;

signals:
    void depthCountChanged();
    // Start-up has read the catalogues and the options row, once the first screen was drawn.
    void startupFinished();
    // The user database's open has ended, well or not.
    void userDatabaseOpened(bool ok);
    // The main menu has reached the screen, drawn for the first time after the splash, if any.
    // It shows before start-up has read the catalogues and the options.
    void mainMenuDrawn();
    // The main menu shows, the splash has gone and start-up has read what the menu opens.
    void mainMenuShown();

private:
    void applyEditionValues();
    void openMainDatabase();
    void windowDrawn();
    void addedToStage();
    void openUserDB();
    void readSymbols();
    void readAffirmations();
    void readOptions();
    void finishStartup();
    void announceMainMenu();
    void tellUser(const QString &message);
    void showNotices();

    Settings m_settings;
    LocalizedStrings m_strings;
    std::unique_ptr<DeviceServices> m_device;
    std::unique_ptr<ShareService> m_share;
    std::unique_ptr<Clock> m_clock;
    std::unique_ptr<OptionsStore> m_options;
    std::unique_ptr<OwnTextsStore> m_ownTexts;
    std::unique_ptr<OwnSymbolsStore> m_ownSymbols;
    std::unique_ptr<RecordsStore> m_records;
    QPointer<MainWindow> m_window;
    double m_depthCount = 0;
    bool m_mainDatabaseFailed = false;
    bool m_userDatabaseReady = false;
    bool m_stringsLoaded = false;
    bool m_started = false;
    bool m_splashGone = false;
    bool m_menuAnnounced = false;
    bool m_windowDrawn = false;
    bool m_mainDatabaseOpen = false;
    bool m_menuShown = false;
    QStringList m_notices;
};
