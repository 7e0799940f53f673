/*
 * Tests the pickers of DeviceServices by driving the real QFileDialog they open. A test calls
 * pickFromGallery or chooseFile with a parent window, a receiver and a callback, finds the open
 * dialog among the application's windows, then accepts or rejects it in code and looks at what the
 * callback was given. init points HOME at a temporary folder with one picture in it, so the result
 * does not depend on the user's own files, and cleanup puts HOME back.
 */
#include "platform/device/DeviceServices.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <optional>

using namespace Qt::Literals::StringLiterals;

namespace {

// The file dialog open now, if any.
QFileDialog *openDialog()
{
    // A dialog with a parent is still a window of its own, so it is in this list. The visibility
    // check passes over one that was closed but not yet deleted.
    const QList<QWidget *> windows = QApplication::topLevelWidgets();
    for (QWidget *window : windows) {
        auto *dialog = qobject_cast<QFileDialog *>(window);
        if (dialog && dialog->isVisible())
            return dialog;
    }
    return nullptr;
}

} // namespace

// The desktop's pickers: the gallery as a picture dialog on the Pictures folder, and a file dialog
// with the title, the one filter and the folder it is given. Both leave the interface running while
// they are open, and answer only a receiver that is still there.
class TestDeviceServices final : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        QVERIFY(m_home.isValid());
        m_previousHome = qgetenv("HOME");
        // HOME has to be changed before a picker is opened, because the Pictures folder is looked
        // up below it. The old value is kept for cleanup, as the environment belongs to the whole
        // process.
        qputenv("HOME", QFile::encodeName(m_home.path()));
        QVERIFY(QDir(m_home.path()).mkpath(u"Pictures"_s));
        m_window = std::make_unique<QWidget>();
        m_window->resize(400, 300);
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        m_picture = m_home.filePath(u"Pictures/sea.jpg"_s);
        QImage sea(40, 30, QImage::Format_RGB32);
        sea.fill(Qt::blue);
        QVERIFY(sea.save(m_picture, "JPEG"));
    }
    void cleanup()
    {
        // A test that fails halfway returns with its dialog still open. It is closed here before
        // its parent window is destroyed, so that the next test does not find it.
        if (QFileDialog *dialog = openDialog())
            dialog->reject();
        m_window.reset();
        qputenv("HOME", m_previousHome);
    }

    void theFilterNamesItsPatterns_data()
    {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("patterns");
        QTest::addColumn<QString>("filter");
        QTest::newRow("two patterns") << u"JPEGs"_s << u"*.jpg;*.jpeg"_s << u"JPEGs (*.jpg *.jpeg)"_s;
        QTest::newRow("one pattern") << u"PNGs"_s << u"*.png"_s << u"PNGs (*.png)"_s;
        // Splitting at the semicolons gives an empty part, *.jpg and two more empty parts; the
        // empty ones must not leave spaces in the filter.
        QTest::newRow("empty parts") << u"JPEGs"_s << u";*.jpg;;"_s << u"JPEGs (*.jpg)"_s;
    }
    void theFilterNamesItsPatterns()
    {
        QFETCH(QString, label);
        QFETCH(QString, patterns);
        QFETCH(QString, filter);
        QCOMPARE(DeviceServices::nameFilter(label, patterns), filter);
    }

    void aFileDialogShowsWhatItIsGivenAndHandsOverTheChoice()
    {
        DeviceServices device;
        QObject receiver;
        std::optional<QString> chosen;
        const DeviceServices::FileChoice choice { u"Choose a picture"_s, u"JPEGs"_s, u"*.jpg;*.jpeg"_s,
            m_home.filePath(u"Pictures"_s) };
        device.chooseFile(
            m_window.get(), choice, &receiver, [&chosen](const QString &path) { chosen = path; });
        QFileDialog *dialog = openDialog();
        QVERIFY(dialog);
        // It does not hold the interface: the call has returned with the dialog open.
        QVERIFY(!chosen);
        QCOMPARE(dialog->windowTitle(), u"Choose a picture"_s);
        QCOMPARE(dialog->nameFilters(), QStringList { u"JPEGs (*.jpg *.jpeg)"_s });
        // Canonical paths are compared because the temporary folder may be reached through a
        // symbolic link, which would make equal folders differ as text.
        QCOMPARE(
            QDir(dialog->directory()).canonicalPath(), QDir(m_home.filePath(u"Pictures"_s)).canonicalPath());
        QCOMPARE(dialog->fileMode(), QFileDialog::ExistingFile);
        QCOMPARE(dialog->parentWidget(), m_window.get());
        dialog->selectFile(m_picture);
        // QFileDialog declares accept() as protected while it is public in QDialog. The call
        // through the base class compiles, and as the method is virtual, the file dialog's own
        // version runs.
        static_cast<QDialog *>(dialog)->accept();
        QCOMPARE(chosen, std::optional<QString>(m_picture));
        QTRY_VERIFY(!openDialog());
    }

    void aCancelledOrOrphanedPickerAnswersNothing_data()
    {
        QTest::addColumn<bool>("gallery");
        QTest::addColumn<bool>("cancel");
        QTest::newRow("gallery cancelled") << true << true;
        QTest::newRow("gallery, receiver gone") << true << false;
        QTest::newRow("file dialog cancelled") << false << true;
        QTest::newRow("file dialog, receiver gone") << false << false;
    }
    void aCancelledOrOrphanedPickerAnswersNothing()
    {
        QFETCH(bool, gallery);
        QFETCH(bool, cancel);
        DeviceServices device;
        auto receiver = std::make_unique<QObject>();
        int answers = 0;
        const auto count = [&answers](const QString &) { ++answers; };
        if (gallery)
            device.pickFromGallery(m_window.get(), u"Your gallery"_s, receiver.get(), count);
        else
            device.chooseFile(m_window.get(),
                { u"Choose a picture"_s, u"JPEGs"_s, u"*.jpg"_s, m_home.path() }, receiver.get(), count);
        QFileDialog *dialog = openDialog();
        QVERIFY(dialog);
        if (cancel) {
            dialog->reject();
        } else {
            // The receiver goes while the dialog is open, and a valid file is then accepted. A
            // count of 0 thus shows that the missing receiver, not a missing choice, held the
            // answer back.
            receiver.reset();
            dialog->selectFile(m_picture);
            static_cast<QDialog *>(dialog)->accept();
        }
        QCOMPARE(answers, 0);
        // Closing may be completed by the event loop, so this check is repeated for a while
        // instead of made once.
        QTRY_VERIFY(!openDialog());
    }

    void theGalleryIsThePicturesFolder()
    {
        DeviceServices device;
        QVERIFY(device.offersGalleryPicker());
        QObject receiver;
        QString picked;
        device.pickFromGallery(
            m_window.get(), u"Your gallery"_s, &receiver, [&picked](const QString &path) { picked = path; });
        QFileDialog *dialog = openDialog();
        QVERIFY(dialog);
        QCOMPARE(dialog->windowTitle(), u"Your gallery"_s);
        QCOMPARE(
            QDir(dialog->directory()).canonicalPath(), QDir(m_home.filePath(u"Pictures"_s)).canonicalPath());
        // Pictures of every kind the app reads.
        for (const QString &pattern : { u"*.jpg"_s, u"*.jpeg"_s, u"*.png"_s })
            QVERIFY(dialog->nameFilters().join(u' ').contains(pattern));
        dialog->selectFile(m_picture);
        static_cast<QDialog *>(dialog)->accept();
        QCOMPARE(picked, m_picture);
    }

private:
    QTemporaryDir m_home;
    QByteArray m_previousHome;
    std::unique_ptr<QWidget> m_window;
    QString m_picture;
};

QTEST_MAIN(TestDeviceServices)
#include "tst_deviceservices.moc"
