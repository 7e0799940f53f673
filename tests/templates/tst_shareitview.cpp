/*
 * Drives the share screen with a service that records what it is handed instead of sending it. A
 * test starts the app, may set a board picture, opens the screen and taps a button, then reads the
 * recorded mails, posts and sheets. The other direction is played by the tests themselves: they
 * emit the service's result signals and look at which message is open. Both directions are checked
 * without waiting, so a call has to be recorded within the tap and a message has to open within
 * the signal.
 */
#include "platform/navigation/ViewNavigator.h"
#include "platform/pictures/BitmapImage.h"
#include "platform/pictures/PictureLoader.h"
#include "shell/Main.h"
#include "shell/MainWindow.h"
#include "support/AppFixture.h"
#include "support/TestSupport.h"
#include "templates/share/ShareItView.h"
#include "widgets/BackButton.h"
#include "widgets/ImageButton.h"
#include "widgets/OneButtonAlert.h"

#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QTest>

#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace {

// A board picture that no shipped file looks like.
QImage savedBoard()
{
    QImage board(512, 384, QImage::Format_RGB32);
    board.fill(QColor(0xFB, 0x71, 0x85));
    return board;
}

// A board as the editor saves one: a background, two pictures and an affirmation.
QImage composedBoard(const QSize &size)
{
    // Scaling with the default mode ignores the proportions, so the background fills exactly the
    // requested size.
    QImage board = PictureLoader::shared().loadLocal(u"en/bg/5.jpg"_s).scaled(size);
    QPainter painter(&board);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // Places and sizes are fractions of the board, so the composition looks alike on each screen.
    // At 800 x 480 the pictures are 160 pixels square at x = 100 and x = 500, and the writing is
    // 40 pixels high.
    const int side = size.height() / 3;
    painter.drawImage(QRect(size.width() / 8, size.height() / 6, side, side),
        PictureLoader::shared().loadLocal(u"en/symbols/1/1f3e1.png"_s));
    painter.drawImage(QRect(size.width() * 5 / 8, size.height() / 5, side, side),
        PictureLoader::shared().loadLocal(u"en/symbols/3/1f48e.png"_s));
    QFont font(u"DejaVu Serif"_s);
    font.setPixelSize(size.height() / 12);
    font.setItalic(true);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(QColor(0x6D, 0x28, 0xD9));
    painter.drawText(QRect(0, size.height() * 2 / 3, size.width(), size.height() / 4), Qt::AlignCenter,
        u"I am grateful for every day"_s);
    return board;
}

// The message open over the screens now, or none.
OneButtonAlert *openMessage()
{
    // The cast gives null both when nothing is open and when the topmost pop-up is of another
    // class, so a test for no message means no message of this kind on top.
    return qobject_cast<OneButtonAlert *>(PopUpContainer::topOpen());
}

} // namespace

// The share screen: the address rule, what it hands the sharing service, the service set up once a
// run, and the messages of the service's results.
class ShareItViewTest final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QCoreApplication::setApplicationName(u"quentaro"_s); }
    // A new app and a new recording service for each test and each data row, so the counts start
    // from zero and the set-up flag from false.
    void init() { m_fixture = std::make_unique<AppFixture>(); }
    void cleanup() { m_fixture.reset(); }

    void theAddressRule_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("valid");
        QTest::newRow("the shortest that passes") << u"ab@cd.ef"_s << true;
        QTest::newRow("capital letters") << u"AB@CD.EF"_s << true;
        QTest::newRow("a digit after the last dot, two letters after it") << u"ab@cd.9xy"_s << true;
        QTest::newRow("dots on both sides") << u"ann.lee@mail.example.co.uk"_s << true;
        QTest::newRow("digits, _ and - where they may stand") << u"a_1-b@_x-2.y_z.io"_s << true;
        QTest::newRow("one character before the @") << u"a@cd.ef"_s << false;
        QTest::newRow("one character between the @ and the only dot") << u"ab@c.ef"_s << false;
        QTest::newRow("the last two not both letters") << u"ab@cd.e1"_s << false;
        QTest::newRow("one letter at the end") << u"ab@cd.e"_s << false;
        QTest::newRow("begins with a digit") << u"1b@cd.ef"_s << false;
        QTest::newRow("begins with _") << u"_b@cd.ef"_s << false;
        QTest::newRow("a +") << u"a+b@cd.ef"_s << false;
        QTest::newRow("a blank") << u"ab c@cd.ef"_s << false;
        QTest::newRow("a blank at the end") << u"ab@cd.ef "_s << false;
        // In common regular expressions a closing $ also matches just before a final line break. A
        // rule that relied on it would accept this text, so the row keeps the end of the address
        // strict.
        QTest::newRow("a line break at the end") << u"ab@cd.ef\n"_s << false;
        QTest::newRow("no dot after the @") << u"ab@cdef"_s << false;
        QTest::newRow("the dot right after the @") << u"ab@.cdef"_s << false;
        QTest::newRow("two @") << u"ab@cd@ef.gh"_s << false;
        QTest::newRow("a letter that is not Latin") << u"åb@cd.ef"_s << false;
        QTest::newRow("a letter that is not Latin at the end") << u"ab@cd.eé"_s << false;
        QTest::newRow("empty") << QString() << false;
    }
    void theAddressRule()
    {
        QFETCH(QString, address);
        QFETCH(bool, valid);
        QCOMPARE(ShareItView::isValidEmail(address), valid);
    }

    // The shortest text the rule takes has eight characters, so refusing texts under five never
    // refuses one that it takes: no text of seven characters or fewer passes.
    void noTextShorterThanEightPasses_data()
    {
        QTest::addColumn<QString>("address");
        // The parts are shortened in different ways, to a total of six or seven characters. Each
        // text also serves as the name of its row.
        for (const QString &text :
            { u"a@b.cd"_s, u"ab@c.de"_s, u"ab@cd.e"_s, u"a@bc.de"_s, u"ab@cde"_s, u"ab@c.d"_s, u"abc@d.e"_s })
            QTest::newRow(qPrintable(text)) << text;
    }
    void noTextShorterThanEightPasses()
    {
        QFETCH(QString, address);
        // Guards the table itself: a row of eight or more characters would say nothing about the
        // claim.
        QVERIFY(address.size() < 8);
        QVERIFY(!ShareItView::isValidEmail(address));
    }

    void aMailGoesWithTheSubjectBodyRecipientAndBoard()
    {
        start();
        m_fixture->app().bd = savedBoard();
        ShareItView *share = open();
        type(share, u"ann.lee@example.com"_s);
        TestSupport::tap(share->sendButton());
        QCOMPARE(m_fixture->share().mails.size(), 1);
        const RecordingShareService::Mail &mail = m_fixture->share().mails.first();
        QCOMPARE(mail.subject, Main::text(u"MY_MV"_s));
        QCOMPARE(mail.recipient, u"ann.lee@example.com"_s);
        // The mail's body is the fixed text, sent as plain text and not as HTML. The typed address
        // goes in as the recipient only.
        QCOMPARE(mail.body, Main::text(u"POSTED_URL"_s));
        QVERIFY(!mail.html);
        QCOMPARE(mail.picture, savedBoard());
        // Handing over a mail shows nothing. A message comes only with the service's result, which
        // has not been sent here.
        QVERIFY(!openMessage());
        // Enter in the address sends too.
        QTest::keyClick(share->urlText(), Qt::Key_Return);
        QCOMPARE(m_fixture->share().mails.size(), 2);
    }

    // Before any board has been saved, the splash picture goes, decoded.
    void withoutABoardTheSplashPictureGoes()
    {
        start();
        ShareItView *share = open();
        type(share, u"ab@cd.ef"_s);
        TestSupport::tap(share->sendButton());
        QCOMPARE(m_fixture->share().mails.size(), 1);
        const QImage splash = PictureLoader::shared().loadLocal(u"en/images/splash.jpg"_s);
        // Two null pictures compare equal, so without this check a splash picture that failed to
        // load could make the comparisons below pass.
        QVERIFY(!splash.isNull());
        QCOMPARE(m_fixture->share().mails.first().picture, splash);
        // The preview shows the same picture that is sent, so the user sees what will go out.
        QCOMPARE(share->preview()->picture(), splash);
    }

    // The second text has four characters and the third has eleven but no dot after the @. The
    // user gets the same message for all three, whichever test refused the address.
    void aRefusedAddressIsToldAndNothingGoes_data()
    {
        QTest::addColumn<QString>("address");
        QTest::newRow("empty") << QString();
        QTest::newRow("under five characters") << u"a@bc"_s;
        QTest::newRow("fails the rule") << u"ann@example"_s;
    }
    void aRefusedAddressIsToldAndNothingGoes()
    {
        QFETCH(QString, address);
        start();
        ShareItView *share = open();
        type(share, address);
        TestSupport::tap(share->sendButton());
        QVERIFY(m_fixture->share().mails.isEmpty());
        OneButtonAlert *message = openMessage();
        QVERIFY(message);
        // The open message has to be the screen's own one and not another pop-up of the same
        // class.
        QCOMPARE(message, share->messageAlert());
        QCOMPARE(message->titleText(), Main::text(u"NOT_VALID_EMAIL"_s));
        QCOMPARE(message->labelText(), Main::text(u"NOT_VALID_EMAIL_TEXT"_s));
        QCOMPARE(message->firstBtnText(), u"OK"_s);
    }

    // The second share screen of a run uses the first one's set-up, and its mail's result shows.
    void theServiceIsSetUpOncePerRun()
    {
        start();
        // The flag belongs to the app object and not to the screen, so it outlasts the first share
        // screen. It turns true when that screen is opened, before any button is tapped.
        QVERIFY(!m_fixture->app().shareServiceStarted);
        ShareItView *first = open();
        QVERIFY(m_fixture->app().shareServiceStarted);
        QCOMPARE(m_fixture->share().setUps, 1);
        const QStringList init { m_fixture->app().settings().facebookAppId, QString() };
        QCOMPARE(m_fixture->share().socialNetworkInits, QList<QStringList> { init });
        TestSupport::tap(first->backButton());
        QCOMPARE(m_fixture->topName(), u"FirstView"_s);

        ShareItView *second = open();
        QVERIFY(second != first);
        QCOMPARE(m_fixture->share().setUps, 1);
        QCOMPARE(m_fixture->share().socialNetworkInits.size(), 1);
        type(second, u"ab@cd.ef"_s);
        TestSupport::tap(second->sendButton());
        // Both share screens exist at this point. The result has to open the message of the second
        // one and leave that of the first closed, although the service was set up while the first
        // was shown.
        emit m_fixture->share().mailFinished(ShareService::MailResult::Sent);
        QVERIFY(second->messageAlert()->isOpen());
        QVERIFY(!first->messageAlert()->isOpen());
        QCOMPARE(second->messageAlert()->titleText(), Main::text(u"SENDING"_s));
        QCOMPARE(second->messageAlert()->labelText(), Main::text(u"MAIL_SENT"_s));
    }

    void onlyASentMailIsTold_data()
    {
        QTest::addColumn<int>("result");
        QTest::addColumn<bool>("told");
        QTest::newRow("sent") << int(ShareService::MailResult::Sent) << true;
        QTest::newRow("cancelled") << int(ShareService::MailResult::Cancelled) << false;
        QTest::newRow("failed") << int(ShareService::MailResult::Failed) << false;
        QTest::newRow("saved") << int(ShareService::MailResult::Saved) << false;
    }
    void onlyASentMailIsTold()
    {
        QFETCH(int, result);
        QFETCH(bool, told);
        start();
        open();
        // No mail was handed over in this test. The message depends on the result alone, and the
        // results for a cancelled, failed or saved mail open none.
        emit m_fixture->share().mailFinished(ShareService::MailResult(result));
        QCOMPARE(openMessage() != nullptr, told);
    }

    // A result that comes once the share screen is covered shows over the screen in front.
    void aResultShowsOverTheScreenInFront()
    {
        start();
        open();
        m_fixture->navigator()->pushView(u"FirstView"_s);
        emit m_fixture->share().postSheetFinished(ShareService::SheetResult::Finished);
        OneButtonAlert *message = openMessage();
        QVERIFY(message);
        // The message has to belong to the screen in front. Opened on the covered share screen, it
        // would go unseen.
        QCOMPARE(message->owner(), m_fixture->top());
        QCOMPARE(message->labelText(), Main::text(u"SUCCESS_POST"_s));
    }

    void theSocialNetworkPostsAtOnceWhenLoggedIn()
    {
        start();
        m_fixture->app().bd = savedBoard();
        // With the log-in already in place a single tap posts straight away, and no log-in is
        // asked for.
        m_fixture->share().loggedIn = true;
        TestSupport::tap(open()->socialNetworkButton());
        QVERIFY(m_fixture->share().logIns.isEmpty());
        QCOMPARE(m_fixture->share().photoPosts.size(), 1);
        QCOMPARE(m_fixture->share().photoPosts.first().message, Main::text(u"POSTED_URL"_s));
        QCOMPARE(m_fixture->share().photoPosts.first().picture, savedBoard());
    }

    // Each step: the result the service sends, and the posts there are afterwards.
    void theSocialNetworkLogsInFirstAndPostsOnce()
    {
        start();
        m_fixture->app().bd = savedBoard();
        RecordingShareService &service = m_fixture->share();
        ShareItView *share = open();
        TestSupport::tap(share->socialNetworkButton());
        // The tap asks for a log-in with one permission and keeps the post waiting; nothing is
        // posted until the service reports the log-in.
        QCOMPARE(service.logIns, QList<QStringList> { { u"publish_stream"_s } });
        QVERIFY(service.photoPosts.isEmpty());
        emit service.socialNetworkResult(ShareService::SocialResult::LoggedIn);
        QCOMPARE(service.photoPosts.size(), 1);
        QCOMPARE(service.photoPosts.first().picture, savedBoard());
        // The waiting post was used up by the first report, so a second one must not post the
        // board again.
        emit service.socialNetworkResult(ShareService::SocialResult::LoggedIn);
        QCOMPARE(service.photoPosts.size(), 1);

        // A cancelled log-in posts nothing, then or at a later log-in.
        TestSupport::tap(share->socialNetworkButton());
        // Cancelling drops the waiting post. If it were kept, the log-in reported next would
        // publish a picture that the user had decided against.
        emit service.socialNetworkResult(ShareService::SocialResult::LogInCancelled);
        emit service.socialNetworkResult(ShareService::SocialResult::LoggedIn);
        QCOMPARE(service.photoPosts.size(), 1);
        // The network's other results show nothing.
        for (const auto result : { ShareService::SocialResult::DialogFinished,
                 ShareService::SocialResult::DialogFailed, ShareService::SocialResult::DialogCancelled,
                 ShareService::SocialResult::LogInFailed, ShareService::SocialResult::LoggedOut })
            emit service.socialNetworkResult(result);
        QVERIFY(!openMessage());
    }

    // A cancelled sheet is reported with the same error as a failed one, unlike a cancelled mail,
    // which shows nothing.
    void theMicroblogSheetAndItsResults_data()
    {
        QTest::addColumn<int>("result");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("text");
        QTest::newRow("finished") << int(ShareService::SheetResult::Finished) << u"SENDING"_s
                                  << u"SUCCESS_POST"_s;
        QTest::newRow("cancelled") << int(ShareService::SheetResult::Cancelled) << u"ERROR"_s
                                   << u"ERROR_TW"_s;
        QTest::newRow("failed") << int(ShareService::SheetResult::Failed) << u"ERROR"_s << u"ERROR_TW"_s;
    }
    void theMicroblogSheetAndItsResults()
    {
        QFETCH(int, result);
        QFETCH(QString, title);
        QFETCH(QString, text);
        start();
        ShareItView *share = open();
        TestSupport::tap(share->microblogButton());
        QCOMPARE(m_fixture->share().postSheets.size(), 1);
        QCOMPARE(m_fixture->share().postSheets.first().message, Main::text(u"POSTED_URL"_s));
        // No board was set in this test, and a picture is handed over all the same.
        QVERIFY(!m_fixture->share().postSheets.first().picture.isNull());
        emit m_fixture->share().postSheetFinished(ShareService::SheetResult(result));
        QCOMPARE(openMessage(), share->messageAlert());
        QCOMPARE(share->messageAlert()->titleText(), Main::text(title));
        QCOMPARE(share->messageAlert()->labelText(), Main::text(text));
    }

    // The screen stays alive while covered and keeps the typed address.
    void theTypedAddressStays()
    {
        start();
        ShareItView *share = open();
        type(share, u"ab@cd.ef"_s);
        // Another screen covers the share screen and is removed again. The same object has to come
        // back with its text, so the address need not be typed twice.
        m_fixture->navigator()->pushView(u"InfornationView1"_s, QVariantMap { { u"page"_s, 5 } });
        m_fixture->navigator()->popView();
        QCOMPARE(m_fixture->top(), share);
        QCOMPARE(share->urlText()->text(), u"ab@cd.ef"_s);
    }

    void screens_data() { TestSupport::addDpiClassRows(240); }
    void screens()
    {
        QFETCH(QSize, screen);
        QFETCH(double, density);
        QFETCH(int, dpi);
        start(TestSupport::testSettings(screen, density));
        QCOMPARE(m_fixture->app().applicationDPI(), dpi);
        // The board is composed at the size of the screen under test, so that the saved pictures
        // show a realistic preview.
        m_fixture->app().bd = composedBoard(screen);
        ShareItView *share = open();
        QWidget *window = m_fixture->app().window();
        // An empty text means that none of the four widgets lies off the screen. Comparing texts
        // instead of a yes or no lets a failure print what was found.
        QCOMPARE(TestSupport::offScreen(window,
                     { share->urlText(), share->sendButton(), share->socialNetworkButton(),
                         share->microblogButton() }),
            QString());
        QCOMPARE(
            share->socialNetworkButton()->imageDisplay()->width(), ImageButton::pictureWidth(dpi, false));
        type(share, u"ann.lee@example.com"_s);
        TestSupport::saveScreen(window, u"share-"_s + QString::number(dpi));
        share->urlText()->setText(u"ann.lee@example"_s);
        TestSupport::tap(share->sendButton());
        TestSupport::saveScreen(window, u"share-invalid-"_s + QString::number(dpi));
    }

private:
    void start(const Settings &settings = TestSupport::testSettings())
    {
        QVERIFY(m_fixture->start(settings));
        QVERIFY(m_fixture->activateWindow());
    }
    ShareItView *open()
    {
        auto *share
            = m_fixture->open<ShareItView>(u"ShareItView"_s, QVariantMap { { u"fileName"_s, u"x.jpg"_s } });
        return share;
    }
    static void type(ShareItView *share, const QString &text)
    {
        TestSupport::tap(share->urlText());
        // Selecting first makes the typed characters replace what the field held. An empty text
        // types nothing and so deletes nothing, which means it fits only a field that is already
        // empty.
        share->urlText()->selectAll();
        QTest::keyClicks(share->urlText(), text);
        // The keys go in one at a time, so this confirms that the field took each of them, odd
        // characters included, before the test relies on the address.
        QCOMPARE(share->urlText()->text(), text);
    }

    std::unique_ptr<AppFixture> m_fixture;
};

QTEST_MAIN(ShareItViewTest)
#include "tst_shareitview.moc"
