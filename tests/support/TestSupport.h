#pragma once

#include "platform/device/Settings.h"

#include <QPoint>
#include <QSize>
#include <QString>
#include <QTemporaryDir>

class ColorPicker;
class Main;
class TransformView;
class QLabel;
class QListView;
class QWidget;

namespace TestSupport {

// A fresh, empty private storage for one test: XDG_DATA_HOME points at a temporary folder while
// the object lives.
class TemporaryStorage final
{
public:
    TemporaryStorage();
    ~TemporaryStorage();
    // The app's own storage folder inside it.
    QString storageDir() const;

private:
    QTemporaryDir m_home;
    QByteArray m_previous;
};

// A writable copy of the install folder the build made, used as the install folder while the object
// lives, so a test can replace a shipped database or remove a file.
class InstallCopy final
{
public:
    // Copies into a fresh temporary folder, or into folder when given (which then stays).
    explicit InstallCopy(const QString &folder = QString());
    ~InstallCopy();
    QString path() const { return m_path; }
    QString file(const QString &relativePath) const { return m_path + u'/' + relativePath; }

private:
    QTemporaryDir m_dir;
    QString m_path;
    QByteArray m_previous;
};

// A picture file that the app must never read (one named by markup or by an address from a server),
// and whether anything has opened it since it was made. Without a path it lies in a temporary
// folder of its own.
class WatchedPicture final
{
public:
    explicit WatchedPicture(const QString &path = QString());
    ~WatchedPicture();
    WatchedPicture(const WatchedPicture &) = delete;
    WatchedPicture &operator=(const WatchedPicture &) = delete;

    QString path() const { return m_path; }
    // The picture was written and is being watched.
    bool isReady() const { return m_watch >= 0; }
    bool wasOpened();

private:
    QTemporaryDir m_folder;
    QString m_path;
    int m_inotify = -1;
    int m_watch = -1;
};

// The install folder the build made.
QString builtAssets();
// The project's source folder.
QString sourceDir();

// Settings for an app under test: no splash wait, the given device screen.
Settings testSettings(const QSize &screen = QSize(1024, 768), double density = 0);
// The same, on the default screen, for the edition os ("android" or "ios").
Settings editionSettings(const QString &os);
// What the back button reads in the edition os.
QString backLabel(const QString &os);

// The columns "screen", "density" and "dpi" and one row per DPI class (160, 240, 320) up to
// highestDpi, for tests that look at a screen at every class.
void addDpiClassRows(int highestDpi = 320);

// Starts app and waits until its main menu shows.
bool startAndWait(Main &app, int timeoutMs = 15000);
// Writes columns of the app's options row into its database and has the app read the row again,
// as a start of the app finds it; true once both are done.
bool setOptions(Main &app, const QVariantMap &columns);
// Whether the editor shows its board whole: every element faded in, every picture and the
// background picture decoded.
bool boardShown(const TransformView &editor);

// A press and release at pos of the widget that a finger at windowPos of window would hit.
void tapWindowAt(QWidget *window, const QPoint &windowPos);
// A press and release at the centre (or pos) of widget, delivered as a real touch would be.
void tap(QWidget *widget, const QPoint &pos = QPoint(-1, -1));
// A tap on the middle of the row of list, scrolled into view first.
void tapRow(QListView *list, int row);
// Opens the palette of picker, types the hex digits over the code and confirms them with Enter.
void pickColour(ColorPicker *picker, const QString &digits);

// The text label shows, as a reader sees it: read as markup where the label reads it so.
QString shownText(const QLabel *label);
// Rests the mouse on widget at pos until its tooltip shows; the tip's label, or none.
QLabel *hoverForToolTip(QWidget *widget, const QPoint &pos);

// The name of the first of controls that does not lie wholly in window, or an empty text when all
// of them do.
QString offScreen(const QWidget *window, const QList<QWidget *> &controls);

// Saves a PNG of widget as <screens>/<name>.png for people to look at; returns the file.
QString saveScreen(QWidget *widget, const QString &name);
// The same for the part of widget within area, drawn zoom times larger so that details show.
QString saveScreen(QWidget *widget, const QString &name, const QRect &area, int zoom = 1);

} // namespace TestSupport
