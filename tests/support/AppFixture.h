#pragma once

#include "shell/Main.h"
#include "support/RecordingDeviceServices.h"
#include "support/RecordingShareService.h"
#include "support/TestSupport.h"

#include <QSqlDatabase>
#include <QVariant>

#include <memory>

class View;
class ViewNavigator;

// What a test of the running app stands on: a fresh private storage folder for the test and, once
// started, an app on it whose device and sharing requests are recorded and whose pop-ups open and
// close without fading. The app goes first, then the test's own connection to its database, then
// the storage.
class AppFixture
{
public:
    AppFixture();
    ~AppFixture();
    AppFixture(const AppFixture &) = delete;
    AppFixture &operator=(const AppFixture &) = delete;

    // Starts an app on settings and waits for its main menu; an app started before is closed first
    // and the new one finds the storage as the old one left it.
    bool start(const Settings &settings = TestSupport::testSettings());
    // Closes the started app as a user leaving it would, with the test's own connections to its
    // databases; the storage stays as the app left it.
    void close();

    // The started app and what it asked of the device.
    Main &app() const { return *m_app; }
    RecordingDeviceServices &device() const { return *m_device; }
    RecordingShareService &share() const { return *m_share; }
    ViewNavigator *navigator() const;
    View *top() const;
    QString topName() const;

    // Pushes the screen registered as name with request (none when invalid), lets settleMs pass when
    // given, and returns the screen on top.
    View *open(const QString &name, const QVariant &request = QVariant(), int settleMs = 0);
    template<typename Screen>
    Screen *open(const QString &name, const QVariant &request = QVariant(), int settleMs = 0)
    {
        return qobject_cast<Screen *>(open(name, request, settleMs));
    }

    // The editor acts on its request and drops it; this puts a stand-in in its place that keeps what
    // the screen under test sent it.
    void standInForEditor();
    // Brings the app's window to the front; true once it has the keyboard.
    bool activateWindow();
    // Runs statement on the app's main connection and waits for it; true once it ran without an error.
    bool execute(const QString &statement);
    // The same on the user database's connection, with values bound to the statement.
    bool executeOnUser(const QString &statement, const QVariantList &values = {});

    // The app's main database opened a second time, as another program would read it.
    static QSqlDatabase mainDatabase();
    // The same for the user database.
    static QSqlDatabase userDatabase();

private:
    TestSupport::TemporaryStorage m_storage;
    std::unique_ptr<Main> m_app;
    RecordingDeviceServices *m_device = nullptr;
    RecordingShareService *m_share = nullptr;
};
