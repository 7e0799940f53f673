/*
 * Gives tests a controlled environment, ways to operate the widgets and ways to look at the
 * result. The storage and install helpers redirect the app through environment variables and put
 * the earlier values back when destroyed, so they must exist before the app looks up its folders.
 * Taps go through the window to whichever widget lies at the point, and waits run the event loop
 * so that answers, timers and paints can arrive.
 */
#include "TestSupport.h"

#include "app/ViewCatalog.h"
#include "editor/Callout.h"
#include "editor/ColorPicker.h"
#include "editor/DesignScene.h"
#include "editor/MyImage.h"
#include "editor/TransformView.h"
#include "platform/storage/AsyncConnection.h"
#include "shell/Main.h"
#include "shell/MainWindow.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>
#include <QTextDocument>
#include <QWidget>

#include <sys/inotify.h>
#include <unistd.h>

using namespace Qt::Literals::StringLiterals;

namespace TestSupport {

TemporaryStorage::TemporaryStorage() : m_previous(qgetenv("XDG_DATA_HOME"))
{
    qputenv("XDG_DATA_HOME", QFile::encodeName(m_home.path()));
}

TemporaryStorage::~TemporaryStorage()
{
    qputenv("XDG_DATA_HOME", m_previous);
}

QString TemporaryStorage::storageDir() const
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

// m_dir is declared before m_path, so its folder exists when the initialiser asks for the path.
InstallCopy::InstallCopy(const QString &folder)
    : m_path(folder.isEmpty() ? m_dir.path() : folder), m_previous(qgetenv("QUENTARO_ASSETS"))
{
    const QString from = builtAssets();
    QDirIterator files(from, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString source = files.next();
        // Cutting off the source folder leaves the relative part with its leading slash: from "/a"
        // the file "/a/db/x" becomes m_path + "/db/x".
        const QString target = m_path + source.mid(from.size());
        QDir().mkpath(QFileInfo(target).absolutePath());
        QFile::copy(source, target);
        // QFile::copy() carries the source's permissions over, so a read-only shipped file would
        // otherwise stay read-only in the copy.
        QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner);
    }
    qputenv("QUENTARO_ASSETS", QFile::encodeName(m_path));
}

InstallCopy::~InstallCopy()
{
    qputenv("QUENTARO_ASSETS", m_previous);
}

WatchedPicture::WatchedPicture(const QString &path)
    : m_path(path.isEmpty() ? m_folder.filePath(u"named.png"_s) : path)
{
    QImage magenta(40, 40, QImage::Format_RGB32);
    magenta.fill(Qt::magenta);
    if (!QDir().mkpath(QFileInfo(m_path).absolutePath()) || !magenta.save(m_path))
        return;
    // The watch starts after the picture is saved, so writing it here does not count as an
    // opening.
    m_inotify = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (m_inotify >= 0)
        m_watch = inotify_add_watch(m_inotify, QFile::encodeName(m_path).constData(), IN_OPEN | IN_ACCESS);
}

WatchedPicture::~WatchedPicture()
{
    if (m_inotify >= 0)
        close(m_inotify);
}

// Reading takes the waiting events out of the queue, so a second call reports only what happened
// since. The descriptor is non-blocking: with no event the read fails at once and the answer is
// false. A watch that could not be set also gives false, hence isReady() has to be checked first.
bool WatchedPicture::wasOpened()
{
    alignas(inotify_event) char events[4096];
    return m_inotify >= 0 && read(m_inotify, events, sizeof events) > 0;
}

QString builtAssets()
{
    return QStringLiteral(QUENTARO_BUILD_ASSETS_DIR);
}

QString sourceDir()
{
    return QStringLiteral(QUENTARO_SOURCE_DIR);
}

Settings testSettings(const QSize &screen, double density)
{
    Settings settings;
    settings.splashMinimumMs = 0;
    settings.screenSize = screen;
    settings.screenDensity = density;
    // Nothing under test may reach outside this machine.
    settings.adXmlUrl = u"http://127.0.0.1:9/xml/"_s;
    settings.adImageUrl = u"http://127.0.0.1:9/xml/icons/"_s;
    settings.assetsUrl = u"http://127.0.0.1:9"_s;
    settings.galleryUrl = u"http://127.0.0.1:9"_s;
    return settings;
}

Settings editionSettings(const QString &os)
{
    Settings settings = testSettings();
    settings.os = os;
    return settings;
}

QString backLabel(const QString &os)
{
    return Main::text(os == u"ios" ? u"BACK_BTN_IOS"_s : u"BACK_BTN_ANDROID"_s);
}

void addDpiClassRows(int highestDpi)
{
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<double>("density");
    QTest::addColumn<int>("dpi");
    QTest::newRow("160") << QSize(800, 480) << 96.0 << 160;
    if (highestDpi >= 240)
        QTest::newRow("240") << QSize(1024, 768) << 96.0 << 240;
    if (highestDpi >= 320)
        QTest::newRow("320") << QSize(1280, 800) << 320.0 << 320;
}

bool startAndWait(Main &app, int timeoutMs)
{
    // The spy is connected before start(), because a signal emitted during that call would be
    // missed by a later one, and the wait would then run to its timeout.
    QSignalSpy shown(&app, &Main::mainMenuShown);
    app.start(ViewCatalog::registerAll);
    if (shown.isEmpty() && !shown.wait(timeoutMs))
        return false;
    // Let the first paint of the menu happen.
    QTest::qWait(10);
    return true;
}

bool setOptions(Main &app, const QVariantMap &columns)
{
    // Both lists are filled in one pass, so the placeholders and values keep the same order:
    // columns a and b give "a = ?, b = ?". Column names go into the SQL as they are, while values
    // are bound. At least one column is needed, as an empty SET is not valid SQL.
    QStringList assignments;
    QVariantList values;
    for (auto column = columns.cbegin(); column != columns.cend(); ++column) {
        assignments.append(column.key() + u" = ?"_s);
        values.append(column.value());
    }
    // Shared ownership lets an answer that comes after the wait has timed out still write to live
    // memory. The empty optional means no answer yet, as distinct from a failed one.
    auto written = std::make_shared<std::optional<bool>>();
    app.conn->execute(u"UPDATE options SET "_s + assignments.join(u", "_s) + u" WHERE id = 1"_s, values, &app,
        [written](const SqlResult &result) { *written = result.ok; });
    if (!QTest::qWaitFor([written] { return written->has_value(); }) || !**written)
        return false;
    auto read = std::make_shared<std::optional<bool>>();
    app.options().read(&app, [read](bool ok) { *read = ok; });
    return QTest::qWaitFor([read] { return read->has_value(); }) && **read;
}

// An empty board without a background counts as shown, since there is nothing left to wait for. An
// element still fading, even at opacity 0.99, makes the answer false.
bool boardShown(const TransformView &editor)
{
    const QList<BoardElement *> elements = editor.elementsInArea();
    const bool whole = std::all_of(elements.cbegin(), elements.cend(), [](const BoardElement *element) {
        const auto *picture = qobject_cast<const MyImage *>(element);
        return element->opacity() == 1.0 && (!picture || picture->isLoaded());
    });
    return whole && (editor.bgImage.isEmpty() || editor.scene()->hasBackgroundPicture());
}

void tapWindowAt(QWidget *window, const QPoint &windowPos)
{
    // childAt() passes over hidden children, and gives null where the window itself lies bare.
    QWidget *target = window->childAt(windowPos);
    if (!target)
        target = window;
    const QPoint local = target->mapFrom(window, windowPos);
    QTest::mousePress(target, Qt::LeftButton, Qt::NoModifier, local);
    QTest::mouseRelease(target, Qt::LeftButton, Qt::NoModifier, local);
}

void tap(QWidget *widget, const QPoint &pos)
{
    const QPoint local = pos == QPoint(-1, -1) ? widget->rect().center() : pos;
    // Going through the window means that a widget covering this point gets the tap instead, as it
    // would under a finger.
    tapWindowAt(widget->window(), widget->mapTo(widget->window(), local));
}

void tapRow(QListView *list, int row)
{
    const QModelIndex index = list->model()->index(row, 0);
    // Scrolling comes first because visualRect() depends on the scroll position; its coordinates
    // belong to the viewport, which is why that is tapped rather than the list.
    list->scrollTo(index);
    tap(list->viewport(), list->visualRect(index).center());
}

void pickColour(ColorPicker *picker, const QString &digits)
{
    tap(picker);
    QLineEdit *input = picker->callout()->hexInput();
    input->selectAll();
    QTest::keyClicks(input, digits);
    QTest::keyClick(input, Qt::Key_Return);
    // A failing QVERIFY records the failure and leaves this function only; the calling test
    // carries on.
    QVERIFY(!picker->callout()->isOpen());
}

QString shownText(const QLabel *label)
{
    const Qt::TextFormat format = label->textFormat();
    // Automatic format is decided by the same Qt check that QLabel uses, so plain text containing
    // a stray "<" is not parsed needlessly.
    if (format == Qt::PlainText || (format == Qt::AutoText && !Qt::mightBeRichText(label->text())))
        return label->text();
    QTextDocument document;
    if (format == Qt::MarkdownText)
        document.setMarkdown(label->text());
    else
        document.setHtml(label->text());
    return document.toPlainText();
}

QLabel *hoverForToolTip(QWidget *widget, const QPoint &pos)
{
    QTest::mouseMove(widget, pos);
    // The tip comes after the mouse has rested a while; a second move wakes it in case the first
    // one only entered the widget.
    QTest::mouseMove(widget, pos + QPoint(1, 0));
    const auto tip = [] {
        for (QWidget *top : QApplication::topLevelWidgets()) {
            // Qt shows a tooltip in a top-level label of its own with this object name, so it is
            // not found among the widget's children.
            if (top->objectName() == u"qtooltip_label" && top->isVisible())
                return qobject_cast<QLabel *>(top);
        }
        return static_cast<QLabel *>(nullptr);
    };
    if (!QTest::qWaitFor([&tip] { return tip() != nullptr; }, 5000))
        return nullptr;
    return tip();
}

namespace {

QString screenFile(const QString &name)
{
    QString folder = qEnvironmentVariable("QUENTARO_SCREENS");
    if (folder.isEmpty())
        folder = QStringLiteral(QUENTARO_SCREENS_DIR);
    QDir().mkpath(folder);
    return folder + u'/' + name + u".png"_s;
}

} // namespace

QString offScreen(const QWidget *window, const QList<QWidget *> &controls)
{
    for (const QWidget *control : controls) {
        // The whole rectangle must fit: in a window 800 wide, a control at x 780 with width 30
        // reaches 810 and is reported. Unnamed controls get a placeholder, as an empty text means
        // that all fit.
        if (!window->rect().contains(QRect(control->mapTo(window, QPoint(0, 0)), control->size())))
            return control->objectName().isEmpty() ? u"(unnamed)"_s : control->objectName();
    }
    return QString();
}

QString saveScreen(QWidget *widget, const QString &name)
{
    const QString file = screenFile(name);
    widget->grab().save(file);
    return file;
}

QString saveScreen(QWidget *widget, const QString &name, const QRect &area, int zoom)
{
    const QString file = screenFile(name);
    // The area is clipped to the widget. Fast transformation repeats pixels without smoothing, so
    // at zoom 3 a part of 40 by 20 becomes 120 by 60 with hard edges.
    const QPixmap part = widget->grab(area.intersected(widget->rect()));
    (zoom > 1 ? part.scaled(part.size() * zoom, Qt::KeepAspectRatio, Qt::FastTransformation) : part)
        .save(file);
    return file;
}

} // namespace TestSupport
