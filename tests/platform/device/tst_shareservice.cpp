/*
 * Runs DesktopShareService against substitutes for the outside world: a shell script for the mail
 * program, a callback that records addresses for the browser, and temporary folders for storage
 * and pictures. init builds a new service before each test or data row and cleanup drops it, so a
 * test begins with no opened pages and a browser that succeeds. The tests attach a QSignalSpy,
 * make the call and then wait for the result signal. Where the spy is compared with 0 straight
 * after the call, that shows the result was not emitted inside it. What the mail script received
 * is read back from its arguments file.
 */
#include "platform/device/DesktopShareService.h"
#include "platform/storage/Storage.h"
#include "support/TestSupport.h"
#include "support/TmpfsMount.h"

#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QUrlQuery>

#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace {

// A stand-in for xdg-email: it writes the arguments it was given, each ended by a NUL byte, to a
// file beside it and ends with the given status.
class FakeMailProgram final
{
public:
    explicit FakeMailProgram(int exitCode = 0)
    {
        QFile script(path());
        script.open(QIODevice::WriteOnly);
        // The shell sees printf '%s\0', so a blank, quote or newline inside an argument survives:
        // a NUL byte cannot occur in one and is a sure separator. The redirection belongs to the
        // whole loop and creates the file even when there are no arguments, which ran() relies on.
        script.write("#!/bin/sh\nfor argument in \"$@\"; do printf '%s\\0' \"$argument\"; done > '"
            + QFile::encodeName(argumentsFile()) + "'\nexit " + QByteArray::number(exitCode) + "\n");
        // Closing flushes the text to disk before the script is used; a system may also refuse to
        // execute a file that is still open for writing.
        script.close();
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    QString path() const { return m_dir.filePath(u"xdg-email"_s); }
    QString argumentsFile() const { return m_dir.filePath(u"arguments"_s); }
    bool ran() const { return QFile::exists(argumentsFile()); }
    QStringList arguments() const
    {
        QFile file(argumentsFile());
        if (!file.open(QIODevice::ReadOnly))
            return {};
        QStringList arguments;
        // Two arguments arrive as "a", NUL, "b", NUL and split into "a", "b" and an empty piece
        // after the last NUL. removeLast() drops that piece, while an argument that is itself
        // empty stays in the list. An empty file splits into one empty piece and so gives an empty
        // list.
        for (const QByteArray &argument : file.readAll().split('\0'))
            arguments.append(QString::fromUtf8(argument));
        arguments.removeLast();
        return arguments;
    }
    QString folder() const { return m_dir.path(); }

private:
    // Deletes the script and its arguments file with this object, so a test must keep the object
    // alive until the mail result has come and the arguments are read.
    QTemporaryDir m_dir;
};

// The tests compare only the size of this picture with the written file, since JPEG does not keep
// pixel values exactly.
QImage boardPicture()
{
    QImage picture(320, 240, QImage::Format_RGB32);
    picture.fill(QColor(0x14, 0xB8, 0xA6));
    return picture;
}

} // namespace

// The desktop's sharing service: the mail program it runs and what it hands over, the web pages
// it opens, and that every result comes after the call, never during it.
class ShareServiceTest final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QCoreApplication::setApplicationName(u"quentaro"_s); }
    void init()
    {
        m_storage = std::make_unique<TestSupport::TemporaryStorage>();
        m_opened.clear();
        m_openSucceeds = true;
        // The callback reads m_openSucceeds when it is called, not when it is made, so a test can
        // still change the outcome after init.
        m_service = std::make_unique<DesktopShareService>(
            [this](const QString &url) {
                m_opened.append(url);
                return m_openSucceeds;
            },
            u"https://quentaro.example.com"_s);
        // The folder is only named here, not created; the service has to make it when it writes
        // the first picture.
        m_service->setPicturesFolder(m_pictures.filePath(u"Quentaro"_s));
    }
    void cleanup()
    {
        // The service goes before the temporary storage it works in.
        m_service.reset();
        m_storage.reset();
        // m_pictures lives as long as the whole test object. Without this removal, the pictures of
        // earlier rows would add to the count of exactly one file in the posting test.
        QDir(m_pictures.filePath(u"Quentaro"_s)).removeRecursively();
    }

    // Texts that a shell would read as commands go to the program as they stand.
    void aMailGoesToTheMailProgramWithThePictureAttached()
    {
        FakeMailProgram program;
        m_service->setMailProgram(program.path());
        QSignalSpy finished(m_service.get(), &ShareService::mailFinished);
        const QString body = u"It's $(touch pwned) `touch pwned` ; rm -rf pwned && echo \"hi\" > pwned | x"_s;
        m_service->openMailComposer(
            u"My board & me"_s, u"ann.lee@example.com"_s, body, false, boardPicture());
        // No event loop has run since the call, so a result here could only have come from inside
        // it. The next line runs the loop until the result arrives or the wait times out.
        QCOMPARE(finished.size(), 0);
        QTRY_COMPARE(finished.size(), 1);
        QCOMPARE(finished.first().first().value<ShareService::MailResult>(), ShareService::MailResult::Sent);

        const QStringList arguments = program.arguments();
        // One for --utf8, two each for the subject, the body and the attachment, and one for the
        // recipient: 1 + 2 + 2 + 2 + 1 = 8.
        QCOMPARE(arguments.size(), 8);
        QCOMPARE(arguments.mid(0, 5),
            (QStringList { u"--utf8"_s, u"--subject"_s, u"My board & me"_s, u"--body"_s, body }));
        QCOMPARE(arguments.at(5), u"--attach"_s);
        QCOMPARE(arguments.at(7), u"ann.lee@example.com"_s);
        // The full path is not known beforehand, so its folder, file name and picture size are
        // checked one by one.
        const QString attachment = arguments.at(6);
        QVERIFY2(Storage::staysInside(
                     Storage::storagePath(DesktopShareService::attachmentFolder).value(), attachment),
            qPrintable(attachment));
        QCOMPARE(QFileInfo(attachment).fileName(), u"goal-board.jpg"_s);
        QCOMPARE(QImageReader(attachment).size(), boardPicture().size());
        // Every command in the body would leave a file named pwned in the folder it ran in, so
        // both the script's folder and the test's own working folder are searched.
        QCOMPARE(QDir(program.folder()).entryList({ u"pwned*"_s }), QStringList());
        QCOMPARE(QDir::current().entryList({ u"pwned*"_s }), QStringList());
    }

    void aMailProgramThatFailsOrIsMissingIsAFailedMail_data()
    {
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<bool>("missing");
        QTest::newRow("no mail program set up") << 3 << false;
        QTest::newRow("the action failed") << 4 << false;
        // The exit code has no effect in this row, because the path given to the service names a
        // file that does not exist.
        QTest::newRow("no xdg-email at all") << 0 << true;
    }
    void aMailProgramThatFailsOrIsMissingIsAFailedMail()
    {
        QFETCH(int, exitCode);
        QFETCH(bool, missing);
        FakeMailProgram program(exitCode);
        m_service->setMailProgram(missing ? program.folder() + u"/none"_s : program.path());
        QSignalSpy finished(m_service.get(), &ShareService::mailFinished);
        m_service->openMailComposer(u"s"_s, u"ab@cd.ef"_s, u"b"_s, false, boardPicture());
        QTRY_COMPARE(finished.size(), 1);
        QCOMPARE(
            finished.first().first().value<ShareService::MailResult>(), ShareService::MailResult::Failed);
        // QTRY_COMPARE stops waiting at the first result. Another 50 ms of event loop gives a
        // second one time to show up, so that one call is seen to give one result.
        QTest::qWait(50);
        QCOMPARE(finished.size(), 1);
    }

    // xdg-email takes an argument that begins with "-" for an option and one with "mailto:" as an
    // address of its own, which could attach any file.
    void aRecipientTheProgramWouldMisreadIsRefused_data()
    {
        QTest::addColumn<QString>("recipient");
        // Each row needs a rule of its own: the first two contain an @ and no blank, so looking
        // for those alone would let them through.
        QTest::newRow("an option") << u"--attach=/etc/passwd@x.org"_s;
        QTest::newRow("a mailto address") << u"mailto:ab@cd.ef?attach=/etc/passwd"_s;
        QTest::newRow("a blank") << u"ab cd@ef.gh"_s;
        QTest::newRow("no @") << u"abcd.ef"_s;
        QTest::newRow("empty") << QString();
    }
    void aRecipientTheProgramWouldMisreadIsRefused()
    {
        QFETCH(QString, recipient);
        FakeMailProgram program;
        m_service->setMailProgram(program.path());
        QSignalSpy finished(m_service.get(), &ShareService::mailFinished);
        m_service->openMailComposer(u"s"_s, recipient, u"b"_s, false, boardPicture());
        QTRY_COMPARE(finished.size(), 1);
        QCOMPARE(
            finished.first().first().value<ShareService::MailResult>(), ShareService::MailResult::Failed);
        // The script would have ended with 0, so Failed came from the service itself, and the
        // absent arguments file shows that the script never started.
        QVERIFY(!program.ran());
    }

    void aFullStorageIsAFailedMailAndRunsNothing()
    {
        if (!TmpfsMount::runningAsRoot())
            QSKIP("mounting a small file system needs root");
        const QString folder = Storage::storagePath(DesktopShareService::attachmentFolder).value();
        // The 16384-byte file system is mounted over the attachment folder itself, so it has to be
        // in place before the service writes there.
        const TmpfsMount full(folder, 16 * 1024);
        QVERIFY2(full.isMounted(), qPrintable(full.errorString()));
        FakeMailProgram program;
        m_service->setMailProgram(program.path());
        QSignalSpy finished(m_service.get(), &ShareService::mailFinished);
        // Nearly two million varied pixels compress badly and far exceed 16 KiB as a JPEG, where a
        // picture of one colour might fit. The pixel at x = 3, y = 2 gets red 111 ^ 22 = 121,
        // green 6 and blue 9; qRgb keeps the low eight bits of larger values.
        QImage noisy(1600, 1200, QImage::Format_RGB32);
        for (int y = 0; y < noisy.height(); ++y) {
            for (int x = 0; x < noisy.width(); ++x)
                noisy.setPixel(x, y, qRgb((x * 37) ^ (y * 11), (x * y) & 0xFF, (x + y * 3) & 0xFF));
        }
        m_service->openMailComposer(u"s"_s, u"ab@cd.ef"_s, u"b"_s, false, noisy);
        QTRY_COMPARE(finished.size(), 1);
        QCOMPARE(
            finished.first().first().value<ShareService::MailResult>(), ShareService::MailResult::Failed);
        QVERIFY(!program.ran());
    }

    void settingUpRemovesTheAttachmentsOfEarlierRuns()
    {
        FakeMailProgram program;
        m_service->setMailProgram(program.path());
        QSignalSpy finished(m_service.get(), &ShareService::mailFinished);
        m_service->openMailComposer(u"s"_s, u"ab@cd.ef"_s, u"b"_s, false, boardPicture());
        QTRY_COMPARE(finished.size(), 1);
        const QString attachment = program.arguments().at(6);
        // The attachment outlives the mail result and is cleared by setUp(), which init does not
        // call.
        QVERIFY(QFile::exists(attachment));
        m_service->setUp();
        QVERIFY(!QFile::exists(attachment));
    }

    // Each row: which network, whether the browser opens, and the page it is given.
    void aPostOpensTheNetworksPageWithTheMessage_data()
    {
        QTest::addColumn<bool>("microblog");
        QTest::addColumn<bool>("opens");
        QTest::newRow("social network") << false << true;
        QTest::newRow("social network, no browser") << false << false;
        QTest::newRow("microblog") << true << true;
        QTest::newRow("microblog, no browser") << true << false;
    }
    void aPostOpensTheNetworksPageWithTheMessage()
    {
        QFETCH(bool, microblog);
        QFETCH(bool, opens);
        m_openSucceeds = opens;
        QSignalSpy social(m_service.get(), &ShareService::socialNetworkResult);
        QSignalSpy sheet(m_service.get(), &ShareService::postSheetFinished);
        // Left unencoded, the & would end the query item and the # would begin the fragment, so
        // the message would come back cut short.
        const QString message = u"Mine & yours = 100% #goals + more?"_s;
        if (microblog)
            m_service->openPostSheet(message, boardPicture());
        else
            m_service->postPhoto(message, boardPicture());
        // The result may come on either signal, so the two counts are added; the sum must go from
        // 0 to 1 whichever network the row uses.
        QCOMPARE(social.size() + sheet.size(), 0);
        QTRY_COMPARE(social.size() + sheet.size(), 1);
        if (microblog) {
            QCOMPARE(sheet.first().first().value<ShareService::SheetResult>(),
                opens ? ShareService::SheetResult::Finished : ShareService::SheetResult::Failed);
        } else {
            QCOMPARE(social.first().first().value<ShareService::SocialResult>(),
                opens ? ShareService::SocialResult::DialogFinished
                      : ShareService::SocialResult::DialogFailed);
        }

        // The page is asked for once even in the rows where the browser fails; the callback's
        // false is what turns the result into a failure.
        QCOMPARE(m_opened.size(), 1);
        // Strict parsing gives an empty QUrl for an address with characters that are not allowed,
        // where the tolerant mode would repair it and hide a missing encoding.
        const QUrl page(m_opened.first(), QUrl::StrictMode);
        QCOMPARE(page.scheme(), u"https"_s);
        const QUrlQuery query(page);
        if (microblog) {
            QCOMPARE(page.host(), u"twitter.com"_s);
            QCOMPARE(query.queryItemValue(u"text"_s, QUrl::FullyDecoded), message);
        } else {
            QCOMPARE(page.host(), u"www.facebook.com"_s);
            QCOMPARE(query.queryItemValue(u"quote"_s, QUrl::FullyDecoded), message);
            QCOMPARE(query.queryItemValue(u"u"_s, QUrl::FullyDecoded), u"https://quentaro.example.com"_s);
        }
        // The picture waits in the Pictures folder for the page.
        const QDir pictures(m_pictures.filePath(u"Quentaro"_s));
        const QStringList files = pictures.entryList({ u"*.jpg"_s }, QDir::Files);
        QCOMPARE(files.size(), 1);
        QCOMPARE(QImageReader(pictures.filePath(files.first())).size(), boardPicture().size());
    }

    void aPictureThatCannotBeWrittenOpensNoPage()
    {
        // A file where the folder should be.
        QFile blocker(m_pictures.filePath(u"blocked"_s));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        // No folder can be made below a plain file, so writing the picture fails. The browser
        // would have succeeded, so the failure and the empty m_opened show that the picture is
        // written before a page is opened.
        m_service->setPicturesFolder(blocker.fileName() + u"/Quentaro"_s);
        QSignalSpy sheet(m_service.get(), &ShareService::postSheetFinished);
        m_service->openPostSheet(u"m"_s, boardPicture());
        QTRY_COMPARE(sheet.size(), 1);
        QCOMPARE(sheet.first().first().value<ShareService::SheetResult>(), ShareService::SheetResult::Failed);
        QVERIFY(m_opened.isEmpty());
    }

    // The browser keeps the log-in to the network.
    void theDesktopIsLoggedInAndALogInSucceedsLater()
    {
        // True before logIn() has been called at all; logIn() still reports through the signal,
        // after it has returned.
        QVERIFY(m_service->isLoggedIn());
        QSignalSpy social(m_service.get(), &ShareService::socialNetworkResult);
        m_service->logIn({ u"publish_stream"_s });
        QCOMPARE(social.size(), 0);
        QTRY_COMPARE(social.size(), 1);
        QCOMPARE(
            social.first().first().value<ShareService::SocialResult>(), ShareService::SocialResult::LoggedIn);
    }

private:
    std::unique_ptr<TestSupport::TemporaryStorage> m_storage;
    std::unique_ptr<DesktopShareService> m_service;
    QTemporaryDir m_pictures;
    QStringList m_opened;
    bool m_openSucceeds = true;
};

QTEST_MAIN(ShareServiceTest)
#include "tst_shareservice.moc"
