/*
 * Opens the app's alert pop-ups over a running screen, taps at them and checks when they close and
 * with which answer. init() starts a new AppFixture for each test and keeps its top view in
 * m_screen; cleanup() takes the app down again. Tests that look at an answer attach a QSignalSpy
 * to the closed signal before they tap, and answerOf() then reads "first", "second" or nothing out
 * of the caught event. The last test starts the app again for each screen size, opens the three
 * kinds of pop-up in turn and saves pictures of them.
 */
#include "platform/navigation/View.h"
#include "platform/navigation/ViewNavigator.h"
#include "shell/Main.h"
#include "shell/MainWindow.h"
#include "support/AppFixture.h"
#include "support/TestSupport.h"
#include "widgets/AlertPanel.h"
#include "widgets/MyAlert.h"
#include "widgets/OneButtonAlert.h"
#include "widgets/TwoButtonAlert.h"
#include "widgets/WaitAlert.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace {

// Gives a null string when nothing was caught, so a pop-up that failed to close shows up as a
// failed comparison and not as a crash in first(). Only the first close is read; tests that care
// about repeats compare the count as well.
QString answerOf(const QSignalSpy &spy)
{
    return spy.isEmpty() ? QString() : spy.first().first().value<PopUpCloseEvent>().answer();
}

} // namespace

class TestAlerts final : public QObject
{
    Q_OBJECT

private slots:
    // Runs once, before the first init(), so the fixtures all start under this application name.
    void initTestCase() { QCoreApplication::setApplicationName(u"quentaro"_s); }
    void init()
    {
        m_fixture = std::make_unique<AppFixture>();
        QVERIFY(m_fixture->start());
        // Has to follow start(), as the view belongs to the running app. The pointer is read anew
        // for each test because cleanup() destroys the fixture it came from.
        m_screen = m_fixture->top();
    }
    void cleanup() { m_fixture.reset(); }

    // Except for "corner", the values are object names that the test looks up with findChild().
    void aMessageClosesWhereverItsPanelIsTapped_data()
    {
        QTest::addColumn<QString>("where");
        QTest::newRow("title") << u"titleDisplay"_s;
        QTest::newRow("message") << u"messageDisplay"_s;
        QTest::newRow("button text") << u"firstBtn"_s;
        QTest::newRow("panel corner") << u"corner"_s;
    }
    void aMessageClosesWhereverItsPanelIsTapped()
    {
        QFETCH(QString, where);
        OneButtonAlert alert(m_screen);
        alert.setTitleText(u"Attention"_s);
        alert.setLabelText(u"Nothing was found."_s);
        alert.setFirstBtnText(u"OK"_s);
        QSignalSpy closed(&alert, &PopUpContainer::closed);
        alert.open(m_screen, true);
        QWidget *panel = alert.panelBox();
        // Taps are given in window coordinates, so each point is mapped from the panel or from the
        // child's centre. The corner point lies 4 pixels inside the panel, away from the texts and
        // the button, which shows that the bare panel closes the message too.
        const QPoint target = where == u"corner" ? panel->mapTo(panel->window(), QPoint(4, 4))
                                                 : panel->findChild<QWidget *>(where)->mapTo(panel->window(),
                                                     panel->findChild<QWidget *>(where)->rect().center());
        TestSupport::tapWindowAt(m_fixture->app().window(), target);
        // Exactly one close: the button lies inside a panel that also reacts to taps, and the two
        // together must not report one tap twice.
        QCOMPARE(closed.count(), 1);
        QCOMPARE(answerOf(closed), u"first"_s);
        QVERIFY(!alert.isVisible());
    }

    void aMessageStaysOpenWhenTheLayerIsTapped()
    {
        OneButtonAlert alert(m_screen);
        alert.setTitleText(u"Attention"_s);
        alert.setFirstBtnText(u"OK"_s);
        QSignalSpy closed(&alert, &PopUpContainer::closed);
        alert.open(m_screen, true);
        TestSupport::tapWindowAt(m_fixture->app().window(), QPoint(5, 5));
        // The second tap mirrors the first, 5 pixels in from the right and bottom edges, so both
        // land on the layer around the panel.
        TestSupport::tapWindowAt(m_fixture->app().window(),
            QPoint(m_fixture->app().window()->width() - 5, m_fixture->app().window()->height() - 5));
        QCOMPARE(closed.count(), 0);
        QVERIFY(alert.isOpen());
    }

    void aQuestionAnswersByItsTwoButtons_data()
    {
        QTest::addColumn<bool>("second");
        QTest::newRow("first declines") << false;
        QTest::newRow("second accepts") << true;
    }
    void aQuestionAnswersByItsTwoButtons()
    {
        QFETCH(bool, second);
        TwoButtonAlert question(m_screen);
        question.setTitleText(u"Delete"_s);
        question.setLabelText(u"Delete this text?"_s);
        question.setFirstBtnText(Main::text(u"CANCEL"_s));
        // The second button has its text without any call to set it; the first one was given its
        // text above.
        QCOMPARE(question.secondButton()->text(), u"OK"_s);
        QSignalSpy closed(&question, &PopUpContainer::closed);
        question.open(m_screen, true);
        TestSupport::tap(second ? question.secondButton() : question.firstButton());
        QCOMPARE(closed.count(), 1);
        QCOMPARE(answerOf(closed), second ? u"second"_s : u"first"_s);
    }

    // Unlike a one-button message, a question must get a definite choice, so its panel, its title
    // and the layer around it all leave it open.
    void aQuestionIgnoresTapsBesideItsButtons()
    {
        TwoButtonAlert question(m_screen);
        question.setTitleText(u"Delete"_s);
        question.setLabelText(u"Delete this text?"_s);
        QSignalSpy closed(&question, &PopUpContainer::closed);
        question.open(m_screen, true);
        QWidget *panel = question.panelBox();
        TestSupport::tapWindowAt(m_fixture->app().window(), panel->mapTo(panel->window(), QPoint(6, 6)));
        TestSupport::tapWindowAt(m_fixture->app().window(),
            panel->mapTo(panel->window(), panel->findChild<QLabel *>(u"titleDisplay"_s)->pos()));
        TestSupport::tapWindowAt(m_fixture->app().window(), QPoint(5, 5));
        QCOMPARE(closed.count(), 0);
        QVERIFY(question.isOpen());
    }

    // The pop-ups that screens open for one answer: over the screen, modal, with the usual buttons,
    // and gone once answered.
    void aToldMessageIsGoneOnceClosed()
    {
        // The QPointer turns null when the pop-up is destroyed, which is how the end of this test
        // can see that it is gone.
        QPointer<OneButtonAlert> message
            = OneButtonAlert::tell(m_screen, u"Attention"_s, u"<b>Not</b> bold"_s);
        QVERIFY(message && message->isOpen() && message->isModal());
        QCOMPARE(message->titleText(), u"Attention"_s);
        // The tags come back as plain characters, so the text is stored just as it was passed in.
        QCOMPARE(message->labelText(), u"<b>Not</b> bold"_s);
        QCOMPARE(message->firstBtnText(), u"OK"_s);
        QSignalSpy closed(message.data(), &PopUpContainer::closed);
        TestSupport::tap(message->panelBox());
        // The spy keeps its own copy of the signal's arguments, so the answer can be read whether
        // or not the message still exists.
        QCOMPARE(answerOf(closed), u"first"_s);
        // Retries while events are processed, since the pop-up may be deleted only after the tap
        // has returned.
        QTRY_VERIFY(!message);
    }

    // Calling the other data function fills this test's own table with the same two rows: false
    // taps the first button, true the second.
    void anAskedQuestionBringsItsAnswerAndIsGone_data() { aQuestionAnswersByItsTwoButtons_data(); }
    void anAskedQuestionBringsItsAnswerAndIsGone()
    {
        QFETCH(bool, second);
        QPointer<TwoButtonAlert> question
            = TwoButtonAlert::ask(m_screen, u"Delete"_s, u"Delete this text?"_s);
        QVERIFY(question && question->isOpen() && question->isModal());
        QCOMPARE(question->titleText(), u"Delete"_s);
        QCOMPARE(question->labelText(), u"Delete this text?"_s);
        // Here ask() has to supply both button texts itself, as the caller passes only a title and
        // a question.
        QCOMPARE(question->firstButton()->text(), Main::text(u"CANCEL"_s));
        QCOMPARE(question->secondButton()->text(), u"OK"_s);
        QSignalSpy closed(question.data(), &PopUpContainer::closed);
        TestSupport::tap(second ? question->secondButton() : question->firstButton());
        QCOMPARE(answerOf(closed), second ? u"second"_s : u"first"_s);
        QTRY_VERIFY(!question);
    }

    void theWaitLayerClosesOnlyWhenItsOwnerSays()
    {
        WaitAlert wait(m_screen);
        QSignalSpy closed(&wait, &PopUpContainer::closed);
        wait.open(m_screen, true);
        // One tap goes to the layer near the corner and one to the middle of the window; neither
        // may close the pop-up.
        for (const QPoint &where : { QPoint(5, 5), m_fixture->app().window()->rect().center() })
            TestSupport::tapWindowAt(m_fixture->app().window(), where);
        // Pop-ups close without fading here: a close would have come with the taps' events.
        QCoreApplication::processEvents();
        QVERIFY(wait.isOpen());
        QCOMPARE(closed.count(), 0);
        wait.close();
        QCOMPARE(closed.count(), 1);
        // A close by the owner still sends the signal, but its event carries no answer, which
        // tells it apart from a tapped button.
        QVERIFY(!closed.first().first().value<PopUpCloseEvent>().hasAnswer());
    }

    void theLayerDimsTheScreenUnlessTheHostHasNoBackgroundColour()
    {
        const QPoint corner(3, m_fixture->app().window()->height() - 3);
        // Sampled before any pop-up opens. The point near the bottom left corner is compared with
        // itself later, so the test doesn't depend on what the screen shows there.
        const QColor under = m_fixture->app().window()->grab().toImage().pixelColor(corner);
        OneButtonAlert alert(m_screen);
        alert.setTitleText(u"Attention"_s);
        alert.open(m_screen, true);
        QVERIFY(static_cast<MyAlert *>(alert.skin())->bgFill().has_value());
        const QColor dimmed = m_fixture->app().window()->grab().toImage().pixelColor(corner);
        // Each compared channel must drop to about half, as under a half-transparent black layer:
        // a red of 200 may become 97 to 103. The margin of 3 absorbs rounding in the blending.
        QVERIFY(qAbs(dimmed.red() - under.red() / 2) <= 3 && qAbs(dimmed.blue() - under.blue() / 2) <= 3);
        // Closed before the next pop-up opens, or its layer would still darken the pixel that is
        // compared below.
        alert.close();

        OneButtonAlert plain(m_screen);
        plain.setBackgroundColor(std::nullopt);
        plain.open(m_screen, true);
        QVERIFY(!static_cast<MyAlert *>(plain.skin())->bgFill().has_value());
        // No margin here: without a background colour the pixel must be exactly as it was before.
        QCOMPARE(m_fixture->app().window()->grab().toImage().pixelColor(corner), under);
    }

    void aKeptMessageOpensAgainWithItsLastTexts()
    {
        OneButtonAlert alert(m_screen);
        alert.setTitleText(u"First"_s);
        alert.open(m_screen, true);
        TestSupport::tap(alert.panelBox());
        // The label changes while the alert is closed. The next open() must show it, together with
        // the title that was set before the first one.
        alert.setLabelText(u"Second text"_s);
        alert.open(m_screen, true);
        QVERIFY(alert.isOpen());
        QCOMPARE(alert.panelBox()->title(), u"First"_s);
        QCOMPARE(alert.panelBox()->message(), u"Second text"_s);
    }

    void screens_data() { TestSupport::addDpiClassRows(); }
    void screens()
    {
        QFETCH(QSize, screen);
        QFETCH(double, density);
        QFETCH(int, dpi);
        // Starts the fixture a second time, after init(), with the settings of this row. The test
        // therefore asks for top() again and doesn't use m_screen, which was read before this
        // start.
        QVERIFY(m_fixture->start(TestSupport::testSettings(screen, density)));
        QCOMPARE(m_fixture->app().applicationDPI(), dpi);
        View *menu = m_fixture->top();
        // Keeps the pictures of the rows apart: a dpi of 240 gives alert-one-button-240.
        const QString suffix = QString::number(dpi);

        OneButtonAlert message(menu);
        message.setTitleText(Main::text(u"ALERT"_s));
        message.setLabelText(Main::text(u"NOTHING_FOUND"_s));
        message.setFirstBtnText(u"OK"_s);
        message.open(menu, true);
        QVERIFY(message.panelBox()->width() <= screen.width());
        TestSupport::saveScreen(m_fixture->app().window(), u"alert-one-button-"_s + suffix);
        // Each pop-up is closed before the next one opens, so that a saved picture shows just one.
        message.close();

        TwoButtonAlert question(menu);
        question.setTitleText(Main::text(u"WND_AFF_DELET"_s));
        question.setLabelText(Main::text(u"WND_AFF_DELET_TEXT"_s));
        question.setFirstBtnText(Main::text(u"CANCEL"_s));
        question.open(menu, true);
        // bottom() is the last row inside the panel, hence the strict comparison: a panel at y 700
        // with a height of 100 has its bottom at 799 and still fits a height of 800.
        QVERIFY(question.panelBox()->geometry().bottom() < screen.height());
        TestSupport::saveScreen(m_fixture->app().window(), u"alert-two-buttons-"_s + suffix);
        question.close();

        WaitAlert wait(menu);
        wait.open(menu, true);
        TestSupport::saveScreen(m_fixture->app().window(), u"alert-wait-"_s + suffix);
        wait.close();
        // Asked last, when the texts above have been looked up, so a key without a string fails
        // the test here.
        QVERIFY(m_fixture->app().strings().missingKeys().isEmpty());
    }

private:
    std::unique_ptr<AppFixture> m_fixture;
    // Not owned; valid only while the fixture that returned it is running.
    View *m_screen = nullptr;
};

QTEST_MAIN(TestAlerts)
#include "tst_alerts.moc"
