/*
 * Opens pop-ups and callouts on an 800 by 480 window and checks what they report, what they cover
 * and what still gets through to the window beneath. Every test starts with a new window holding
 * two buttons: as a rule a pop-up opens on one, and taps or keys aimed at the other show whether
 * it blocks them. Results come from signal spies, the application's focus widget and pixels
 * grabbed from the window. Fading is off unless a test turns it on, so a closing can be checked
 * right after close() without running the event loop.
 */
#include "platform/popups/CalloutContainer.h"
#include "platform/popups/PopUpContainer.h"
#include "platform/popups/PopUpSkin.h"
#include "support/TestSupport.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace {

// Reads the event out of the first argument of the recorded emission at index. The index must be
// below the spy's count, so callers compare the count first.
PopUpCloseEvent closeEventOf(const QSignalSpy &spy, int index = 0)
{
    return spy.at(index).first().value<PopUpCloseEvent>();
}

} // namespace

class TestPopUps final : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // The duration is static and outlasts a test. Setting it here undoes the 120 of the fading
        // test even when that test stops halfway at a failed check.
        PopUpSkin::setFadeDuration(0);
        m_window = std::make_unique<QWidget>();
        m_window->resize(800, 480);
        m_beneath = new QPushButton(u"beneath"_s, m_window.get());
        // The two buttons do not overlap. A tap at the centre of this one, (109, 39), is far from
        // m_owner at x 300 to 399 and y 200 to 239, and from callouts placed below it.
        m_beneath->setGeometry(10, 10, 200, 60);
        m_owner = new QPushButton(u"owner"_s, m_window.get());
        m_owner->setGeometry(300, 200, 100, 40);
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    }
    // An opened pop-up becomes a child of the window. Those the tests keep on the stack are gone
    // before this runs, so the window does not delete them a second time.
    void cleanup() { m_window.reset(); }

    void closesWithItsCommitAndData()
    {
        PopUpContainer popUp;
        QSignalSpy opened(&popUp, &PopUpContainer::opened);
        QSignalSpy closed(&popUp, &PopUpContainer::closed);
        popUp.open(m_owner, true);
        QCOMPARE(opened.count(), 1);
        QVERIFY(popUp.isOpen() && popUp.isVisible());
        // The pop-up fills the whole window, although the owner it was opened on is only 100 by
        // 40.
        QCOMPARE(popUp.geometry(), m_window->rect());
        QCOMPARE(PopUpContainer::topOpen(), &popUp);

        popUp.close(true, u"second"_s);
        QCOMPARE(closed.count(), 1);
        QVERIFY(closeEventOf(closed).commit);
        QCOMPARE(closeEventOf(closed).answer(), u"second"_s);
        QVERIFY(!popUp.isVisible());
        QCOMPARE(PopUpContainer::topOpen(), nullptr);
        // A second close of a closed pop-up reports nothing.
        popUp.close(true, u"first"_s);
        QCOMPARE(closed.count(), 1);
    }

    // One object goes through two openings, and a single spy records both closings. The plain
    // close() reports an event without an answer, and the later one carries only its own "first".
    void aKeptPopUpOpensAgain()
    {
        PopUpContainer popUp;
        QSignalSpy closed(&popUp, &PopUpContainer::closed);
        popUp.open(m_owner, true);
        popUp.close();
        popUp.open(m_owner, true);
        QVERIFY(popUp.isOpen() && popUp.isVisible());
        popUp.close(false, u"first"_s);
        QCOMPARE(closed.count(), 2);
        QVERIFY(!closeEventOf(closed, 0).hasAnswer());
        QCOMPARE(closeEventOf(closed, 1).answer(), u"first"_s);
    }

    void aModalPopUpTakesEveryTouchBeneathIt()
    {
        QSignalSpy clicks(m_beneath, &QPushButton::clicked);
        PopUpContainer popUp;
        popUp.open(m_owner, true);
        TestSupport::tapWindowAt(m_window.get(), m_beneath->geometry().center());
        QCOMPARE(clicks.count(), 0);
        popUp.close();
        // The same tap as before, now with the pop-up closed. Its click proves that the point does
        // hit the button, so the earlier count of 0 was not a miss.
        TestSupport::tapWindowAt(m_window.get(), m_beneath->geometry().center());
        QCOMPARE(clicks.count(), 1);
    }

    // No key reaches the screen beneath a modal pop-up: Tab and Shift+Tab go round the pop-up's own
    // controls, focus given to a control beneath comes back, and Space presses nothing beneath.
    void aModalPopUpKeepsTheKeyboardFocus_data()
    {
        QTest::addColumn<int>("buttons");
        QTest::newRow("a question with two buttons") << 2;
        // With only a label inside there is nothing to tab to, yet the focus still has to stay in
        // the pop-up.
        QTest::newRow("a wait with no control") << 0;
    }
    void aModalPopUpKeepsTheKeyboardFocus()
    {
        QFETCH(int, buttons);
        m_window->activateWindow();
        // QApplication::focusWidget() is null while no window of the program is active, so the
        // focus checks below depend on this wait.
        QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
        // Gives the focus a known place to return to, which is checked after the pop-up closes.
        m_beneath->setFocus(Qt::TabFocusReason);
        QSignalSpy beneathClicks(m_beneath, &QPushButton::clicked);
        QSignalSpy ownerClicks(m_owner, &QPushButton::clicked);
        PopUpContainer popUp;
        auto *column = new QVBoxLayout(popUp.contentGroup());
        QList<QPushButton *> controls;
        for (int i = 0; i < buttons; ++i) {
            controls.append(new QPushButton(u"Answer %1"_s.arg(i + 1), popUp.contentGroup()));
            column->addWidget(controls.last());
        }
        if (controls.isEmpty())
            column->addWidget(new QLabel(u"Please wait"_s, popUp.contentGroup()));
        popUp.open(m_owner, true);
        // No focus at all counts as outside. The pop-up itself counts as inside, so the row
        // without buttons can pass, as a QLabel takes no focus by default.
        const auto focusInside = [&popUp] {
            QWidget *focused = QApplication::focusWidget();
            return focused && (focused == &popUp || popUp.isAncestorOf(focused));
        };
        QVERIFY(focusInside());

        QSet<QWidget *> reached;
        for (int step = 0; step < 7; ++step) {
            // Steps 2 and 5 go backwards, the others forwards. If the two buttons are the only
            // stops, the focus has to wrap round the ends in both directions.
            const bool back = step % 3 == 2;
            QTest::keyClick(
                QApplication::focusWidget(), Qt::Key_Tab, back ? Qt::ShiftModifier : Qt::NoModifier);
            QVERIFY2(focusInside(), qPrintable(u"step %1"_s.arg(step)));
            reached.insert(QApplication::focusWidget());
            // Space clicks a focused QPushButton. Had the focus slipped out, one of the two spies
            // on the buttons beneath would count it; the pop-up's own buttons have nothing
            // connected.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        }
        QCOMPARE(beneathClicks.count(), 0);
        QCOMPARE(ownerClicks.count(), 0);
        for (QPushButton *control : std::as_const(controls))
            QVERIFY(reached.contains(control));

        // A program that gives a control beneath the focus does not take it out of the pop-up.
        m_beneath->setFocus(Qt::OtherFocusReason);
        QVERIFY(focusInside());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        QCOMPARE(beneathClicks.count(), 0);

        // Once the pop-up has closed, the focus is back where it was and the keys work there again.
        popUp.close();
        QCOMPARE(QApplication::focusWidget(), m_beneath);
        QTest::keyClick(m_beneath, Qt::Key_Space);
        QCOMPARE(beneathClicks.count(), 1);
    }

    // A callout that is not modal leaves the keyboard free.
    void aCalloutThatIsNotModalLeavesTheFocusFree()
    {
        m_window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
        CalloutContainer callout;
        auto *inside = new QPushButton(u"Inside"_s, callout.contentGroup());
        (new QVBoxLayout(callout.contentGroup()))->addWidget(inside);
        callout.open(m_owner, false);
        // The same call that a modal pop-up answers by taking the focus back; here the focus must
        // stay where it was put.
        m_beneath->setFocus(Qt::OtherFocusReason);
        QCOMPARE(QApplication::focusWidget(), m_beneath);
        QVERIFY(callout.isOpen());
    }

    void aCalloutOpensBesideItsOwnerAndLeavesTheRestTouchable()
    {
        CalloutContainer callout;
        auto *content = new QLabel(u"Callout content"_s, callout.contentGroup());
        content->setFixedSize(150, 80);
        (new QVBoxLayout(callout.contentGroup()))->addWidget(content);
        callout.setPosition(CalloutContainer::Horizontal::Start, CalloutContainer::Vertical::After);
        // Start lines up the left edges and After puts the panel under the owner. For the owner at
        // (300, 200), 100 by 40, bottom() is 239, so the panel begins at (300, 240).
        callout.open(m_owner, false);
        const QRect panel = callout.panelGeometry();
        QCOMPARE(panel.left(), m_owner->geometry().left());
        QCOMPARE(panel.top(), m_owner->geometry().bottom() + 1);
        // Only a lower bound, since the layout may add margins round the 150 wide label.
        QVERIFY(panel.width() >= 150);

        QSignalSpy clicks(m_beneath, &QPushButton::clicked);
        TestSupport::tapWindowAt(m_window.get(), m_beneath->geometry().center());
        QCOMPARE(clicks.count(), 1);
        // The tap outside reached its button and did not dismiss the callout.
        QVERIFY(callout.isOpen());
    }

    void aCalloutStaysOnTheScreen_data()
    {
        QTest::addColumn<QRect>("owner");
        // The positions travel through the table as plain ints and are cast back to their enums
        // before setPosition().
        QTest::addColumn<int>("horizontal");
        QTest::addColumn<int>("vertical");
        // The owner's lower edge is the window's lower edge, so content 160 high has no room under
        // it and the panel must be moved.
        QTest::newRow("after, at the bottom edge")
            << QRect(600, 440, 100, 40) << int(CalloutContainer::Horizontal::After)
            << int(CalloutContainer::Vertical::After);
        // The owner sits in the corner, with no space above it or to its left.
        QTest::newRow("before, at the top left")
            << QRect(0, 0, 40, 40) << int(CalloutContainer::Horizontal::Before)
            << int(CalloutContainer::Vertical::Before);
    }
    void aCalloutStaysOnTheScreen()
    {
        QFETCH(QRect, owner);
        QFETCH(int, horizontal);
        QFETCH(int, vertical);
        m_owner->setGeometry(owner);
        CalloutContainer callout;
        auto *content = new QLabel(u"x"_s, callout.contentGroup());
        content->setFixedSize(220, 160);
        (new QVBoxLayout(callout.contentGroup()))->addWidget(content);
        callout.setPosition(CalloutContainer::Horizontal(horizontal), CalloutContainer::Vertical(vertical));
        callout.open(m_owner, false);
        QVERIFY2(m_window->rect().contains(callout.panelGeometry()), "the panel left the screen");
    }

    // No position is set, so this also pins the default: the panel starts at (300, 240), under the
    // owner's left edge. The widget itself spans the window and takes the tap, while
    // panelGeometry() covers just the panel.
    void aModalCalloutCoversTheScreenButPlacesItsPanelBesideTheOwner()
    {
        CalloutContainer callout;
        auto *content = new QLabel(u"x"_s, callout.contentGroup());
        content->setFixedSize(120, 60);
        (new QVBoxLayout(callout.contentGroup()))->addWidget(content);
        callout.open(m_owner, true);
        QCOMPARE(callout.geometry(), m_window->rect());
        QCOMPARE(callout.panelGeometry().topLeft(), QPoint(m_owner->x(), m_owner->geometry().bottom() + 1));
        QSignalSpy clicks(m_beneath, &QPushButton::clicked);
        TestSupport::tapWindowAt(m_window.get(), m_beneath->geometry().center());
        QCOMPARE(clicks.count(), 0);
    }

    void closingFadesBeforeItReports()
    {
        PopUpSkin::setFadeDuration(120);
        PopUpContainer popUp;
        popUp.setBackgroundColor(QColor(Qt::black));
        popUp.setBackgroundAlpha(0.5);
        QSignalSpy closed(&popUp, &PopUpContainer::closed);
        popUp.open(m_owner, true);
        // Waits for the opening fade to finish, so that the time measured below belongs to the
        // closing alone.
        QTRY_COMPARE(popUp.skin()->currentState(), u"normal"_s);
        QElapsedTimer fade;
        fade.start();
        popUp.close(true, u"first"_s);
        // Nothing may be reported inside close() itself. This also matters for the wait below,
        // which only notices a signal emitted after it begins.
        QCOMPARE(closed.count(), 0);
        QVERIFY(popUp.isVisible());
        QVERIFY(closed.wait(2000));
        // The limit lies 20 ms under the set duration, which leaves room for coarse timers.
        QVERIFY(fade.elapsed() >= 100);
        QVERIFY(!popUp.isVisible());
        QCOMPARE(popUp.skin()->currentState(), u"closed"_s);
    }

    void aDisabledPopUpIsDrawnAtHalfAlpha()
    {
        // The point (400, 100) lies outside both buttons, so it shows the bare window background.
        const QColor under = m_window->grab().toImage().pixelColor(400, 100);
        PopUpContainer popUp;
        popUp.setBackgroundColor(QColor(Qt::black));
        // A fully opaque background leaves the disabled state as the only reason for anything to
        // show through. A red value of 240 beneath should come out near 120, with 117 to 123
        // accepted.
        popUp.setBackgroundAlpha(1.0);
        popUp.setEnabled(false);
        popUp.open(m_owner, true);
        QCOMPARE(popUp.skin()->currentState(), u"disabled"_s);
        const QColor dimmed = m_window->grab().toImage().pixelColor(400, 100);
        // Opaque black drawn at alpha 0.5 halves what lies beneath.
        QVERIFY2(qAbs(dimmed.red() - under.red() / 2) <= 3,
            qPrintable(u"%1 over %2"_s.arg(dimmed.red()).arg(under.red())));
        // Enabling must take effect while the pop-up is open, without opening it again.
        popUp.setEnabled(true);
        QCOMPARE(popUp.skin()->currentState(), u"normal"_s);
        QCOMPARE(m_window->grab().toImage().pixelColor(400, 100), QColor(Qt::black));
    }

    void anOpenPopUpGoesWithTheScreenThatMadeIt()
    {
        auto *screen = new QWidget(m_window.get());
        QPointer<PopUpContainer> popUp = new PopUpContainer(screen);
        popUp->open(screen, true);
        // While open, the pop-up belongs to the window and no longer to the screen that made it.
        // Deleting the screen therefore does not remove it through Qt's parent ownership; the
        // pop-up has to follow by itself.
        QCOMPARE(popUp->parentWidget(), m_window.get());
        delete screen;
        // Retries while events run, so the pop-up may go a little later than its screen.
        QTRY_VERIFY(popUp.isNull());
        QCOMPARE(PopUpContainer::topOpen(), nullptr);
        QSignalSpy clicks(m_beneath, &QPushButton::clicked);
        TestSupport::tapWindowAt(m_window.get(), m_beneath->geometry().center());
        QCOMPARE(clicks.count(), 1);
    }

    void aPopUpOfAGoneOwnerGoesWithIt()
    {
        auto *creator = new QWidget(m_window.get());
        QPointer<PopUpContainer> popUp = new PopUpContainer(creator);
        popUp->open(m_owner, true);
        popUp->close();
        // Closing hands the pop-up back to its creator. Deleting the creator then destroys it at
        // once as a child, which is why the next check needs no retry.
        QCOMPARE(popUp->parentWidget(), creator);
        delete creator;
        QVERIFY(popUp.isNull());
    }

private:
    // Owns both buttons below, whose pointers are valid only from init() until cleanup().
    std::unique_ptr<QWidget> m_window;
    QPushButton *m_beneath = nullptr;
    QPushButton *m_owner = nullptr;
};

QTEST_MAIN(TestPopUps)
#include "tst_popups.moc"
