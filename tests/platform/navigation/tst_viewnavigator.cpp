/*
 * Checks how ViewNavigator keeps its stack of views: pushing, popping, building ahead, rebuilding,
 * the back key and the controls in the action bar. init makes a new window and navigator and
 * registers two factories, "Kept" and "Rebuilt", whose ProbeViews differ in lifetime. A ProbeView
 * records its activations, data and back keys, while g_created counts the views built; the tests
 * compare these with the navigator's own state. Activation is expected before pushView or popView
 * returns, so most checks follow the call directly, but a discarded view is deleted later and its
 * end is waited for.
 */
#include "platform/navigation/ActionBar.h"
#include "platform/navigation/BackKeyEvent.h"
#include "platform/navigation/View.h"
#include "platform/navigation/ViewNavigator.h"
#include "platform/popups/PopUpContainer.h"
#include "platform/popups/PopUpSkin.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <functional>
#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace {

// Kept outside the views because some of them are deleted before a test reads the count. It rises
// when a view is built, even if that view is never shown, and init sets it back to 0.
int g_created = 0;

// A view that counts its activations and can act on them.
class ProbeView final : public View
{
public:
    explicit ProbeView(Lifetime lifetime)
    {
        setLifetime(lifetime);
        ++g_created;
    }

    int activations = 0;
    // Holds what data() returned at each activation, so a later setData() leaves the earlier
    // entries as they were.
    QList<QVariant> dataSeen;
    // Runs inside activate(), after the count has gone up, so a handler sees activations == 1
    // during the first activation.
    std::function<void(ProbeView &)> onActivate;
    bool cancelBack = false;
    int backKeys = 0;

    void backKeyPressed(BackKeyEvent &event) override
    {
        // Counted before the choice, so a cancelled key counts too and a test can tell "cancelled"
        // from "never asked".
        ++backKeys;
        if (cancelBack)
            event.preventDefault();
    }

protected:
    void activate() override
    {
        ++activations;
        dataSeen.append(data());
        if (onActivate)
            onActivate(*this);
    }
};

// The cast is unchecked and holds only because every factory in these tests builds a ProbeView.
ProbeView *probe(View *view)
{
    return static_cast<ProbeView *>(view);
}

} // namespace

class TestViewNavigator final : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        g_created = 0;
        // With no fade to wait for, the pop-up test can check the state directly after each back
        // key.
        PopUpSkin::setFadeDuration(0);
        m_window = std::make_unique<QWidget>();
        m_window->resize(400, 600);
        // The window is the navigator's parent and deletes it, so cleanup only has to reset the
        // window.
        m_navigator = new ViewNavigator(m_window.get());
        m_navigator->resize(400, 600);
        m_navigator->registerView(u"Kept"_s, [] { return new ProbeView(View::Lifetime::KeptWhileCovered); });
        m_navigator->registerView(
            u"Rebuilt"_s, [] { return new ProbeView(View::Lifetime::RebuiltWhenShown); });
        // isVisible() is true only when all the parents are shown as well, so the visibility
        // checks need the window up.
        m_window->show();
    }
    void cleanup() { m_window.reset(); }

    void pushCreatesANewViewEachTimeAndActivatesIt()
    {
        QSignalSpy activated(m_navigator, &ViewNavigator::viewActivated);
        m_navigator->pushView(u"Kept"_s);
        View *first = m_navigator->activeView();
        m_navigator->pushView(u"Kept"_s);
        View *second = m_navigator->activeView();
        // Both views are still alive here, as the first one is kept while covered, so different
        // pointers mean two separate views.
        QVERIFY(first && second && first != second);
        QCOMPARE(m_navigator->length(), 2);
        QCOMPARE(activated.count(), 2);
        QCOMPARE(probe(second)->activations, 1);
        QVERIFY(!first->isVisible());
        QVERIFY(second->isVisible());
        QCOMPARE(first->viewName(), u"Kept"_s);
    }

    // A view may be built straight into the navigator, and is then shown and activated the same way.
    void aHostedViewIsBuiltInsideTheNavigator()
    {
        QWidget *parentAtBirth = nullptr;
        // This factory takes the host widget as a parameter, unlike those in init. It writes to a
        // local variable by reference, so the name may be pushed only while this test function is
        // running.
        m_navigator->registerView(u"Hosted"_s, [&parentAtBirth](QWidget *host) {
            auto *view = new ProbeView(View::Lifetime::KeptWhileCovered);
            view->setParent(host);
            parentAtBirth = view->parentWidget();
            return view;
        });
        m_navigator->pushView(u"Hosted"_s);
        View *view = m_navigator->activeView();
        QVERIFY(view);
        QVERIFY(parentAtBirth);
        QVERIFY(m_navigator->isAncestorOf(parentAtBirth));
        // The push leaves the view under the parent it was built with.
        QCOMPARE(view->parentWidget(), parentAtBirth);
        QVERIFY(view->isVisible());
        QCOMPARE(probe(view)->activations, 1);
        QCOMPARE(view->viewName(), u"Hosted"_s);
    }

    // A view built ahead stays hidden and inactive until its push, which shows that very view; a push
    // with a request, or a later one, builds its own.
    void aPreparedViewIsTheOneTheNextPushShows()
    {
        m_navigator->prepareView(u"Kept"_s);
        QCOMPARE(g_created, 1);
        QCOMPARE(m_navigator->length(), 0);
        // A prepared view is not on the stack, so neither length() nor activeView() reveals it; it
        // is found as a descendant of the navigator.
        const QList<ProbeView *> built = m_navigator->findChildren<ProbeView *>();
        QCOMPARE(built.size(), 1);
        ProbeView *prepared = built.first();
        QVERIFY(!prepared->isVisible());
        QCOMPARE(prepared->activations, 0);
        // Asked again before its push, nothing more is built.
        m_navigator->prepareView(u"Kept"_s);
        QCOMPARE(g_created, 1);

        // The count of built views runs 1 after preparing, 2 after this push with a request, still
        // 2 when the plain push takes the prepared view, and 3 when the next plain push finds none
        // left.
        m_navigator->pushView(u"Kept"_s, QVariantMap { { u"tip"_s, u"newAff"_s } });
        QVERIFY(m_navigator->activeView() != prepared);
        QCOMPARE(g_created, 2);
        m_navigator->pushView(u"Kept"_s);
        QCOMPARE(m_navigator->activeView(), prepared);
        QCOMPARE(g_created, 2);
        QVERIFY(prepared->isVisible());
        QCOMPARE(prepared->activations, 1);
        QCOMPARE(prepared->viewName(), u"Kept"_s);
        m_navigator->pushView(u"Kept"_s);
        QCOMPARE(g_created, 3);
    }

    void popShowsTheKeptViewAgainAndActivatesIt()
    {
        m_navigator->pushView(u"Kept"_s, QVariantMap { { u"tip"_s, u"newSymbol"_s } });
        QPointer<View> bottom = m_navigator->activeView();
        m_navigator->pushView(u"Kept"_s);
        QPointer<View> top = m_navigator->activeView();
        m_navigator->popView();
        QCOMPARE(m_navigator->activeView(), bottom.data());
        // One activation came from the push and one from the return. The second sees the same
        // request, so being covered does not lose it.
        QCOMPARE(probe(bottom)->activations, 2);
        QCOMPARE(probe(bottom)->dataSeen.last().toMap().value(u"tip"_s), u"newSymbol"_s);
        QVERIFY(bottom->isVisible());
        // The popped view goes once the current event is handled.
        QTRY_VERIFY(top.isNull());
    }

    void rebuiltViewsAreMadeAgainFromTheirRequest()
    {
        m_navigator->pushView(u"Rebuilt"_s, QVariantMap { { u"tip"_s, u"newAff"_s } });
        QPointer<View> original = m_navigator->activeView();
        m_navigator->pushView(u"Kept"_s);
        // Being covered is enough to delete this view, though not at once. Its place on the stack
        // remains, which is why viewAt(0) is null rather than the view above it.
        QTRY_VERIFY(original.isNull());
        QCOMPARE(m_navigator->viewAt(0), nullptr);
        m_navigator->popView();
        View *again = m_navigator->activeView();
        QVERIFY(again);
        // The first Rebuilt view, the Kept one and the Rebuilt view made again give 3. The last is
        // a new object, so its own activation count starts over at 1 while the request comes from
        // the stack.
        QCOMPARE(g_created, 3);
        QCOMPARE(probe(again)->activations, 1);
        QCOMPARE(again->request().value(u"tip"_s), u"newAff"_s);
    }

    // hasData() separates a push without a request from one with an empty map; request() alone is
    // not enough, as the map is empty in the second case too.
    void noRequestIsNotAnEmptyRequest()
    {
        m_navigator->pushView(u"Kept"_s);
        QVERIFY(!m_navigator->activeView()->hasData());
        m_navigator->pushView(u"Kept"_s, QVariantMap());
        QVERIFY(m_navigator->activeView()->hasData());
        QVERIFY(m_navigator->activeView()->request().isEmpty());
    }

    void aViewDropsItsRequestForGood()
    {
        m_navigator->pushView(u"Kept"_s, QVariantMap { { u"symbol"_s, u"en/symbols/1/1f3e0.png"_s } });
        View *view = m_navigator->activeView();
        // An invalid QVariant clears the request. The return from the covering view must not bring
        // back the one given at the push, so the second activation sees invalid data.
        view->setData(QVariant());
        m_navigator->pushView(u"Kept"_s);
        m_navigator->popView();
        QCOMPARE(probe(view)->activations, 2);
        QVERIFY(!probe(view)->dataSeen.last().isValid());
    }

    void changesAskedForDuringAnActivationWaitForIt()
    {
        m_navigator->registerView(u"Forwarding"_s, [] {
            auto *view = new ProbeView(View::Lifetime::KeptWhileCovered);
            // The push happens while the navigator is still activating this view. The condition
            // limits it to the first activation, so coming back to the view would not push again.
            view->onActivate = [](ProbeView &self) {
                if (self.activations == 1)
                    self.navigator()->pushView(u"Kept"_s);
            };
            return view;
        });
        QStringList order;
        connect(m_navigator, &ViewNavigator::viewActivated, this,
            [&](View *view) { order.append(view->viewName()); });
        m_navigator->pushView(u"Forwarding"_s);
        // Had the inner push run at once, Kept would have been reported before Forwarding. Both
        // are done when the outer pushView returns, with no event loop needed.
        QCOMPARE(order, (QStringList { u"Forwarding"_s, u"Kept"_s }));
        QCOMPARE(m_navigator->viewNames(), (QStringList { u"Forwarding"_s, u"Kept"_s }));
    }

    void backKeyPopsUnlessTheViewCancelsIt()
    {
        m_navigator->pushView(u"Kept"_s);
        m_navigator->pushView(u"Kept"_s);
        ProbeView *top = probe(m_navigator->activeView());
        top->cancelBack = true;
        m_navigator->backKeyPressed();
        // The cancelled key reached the view, yet the stack stays at 2; with cancelBack off, the
        // next key takes it to 1.
        QCOMPARE(top->backKeys, 1);
        QCOMPARE(m_navigator->length(), 2);
        top->cancelBack = false;
        m_navigator->backKeyPressed();
        QCOMPARE(m_navigator->length(), 1);
    }

    void backKeyOnTheLastViewAsksToLeave()
    {
        QSignalSpy leave(m_navigator, &ViewNavigator::exitRequested);
        m_navigator->pushView(u"Kept"_s);
        m_navigator->backKeyPressed();
        // The navigator only sends the signal and keeps the last view; leaving is up to whoever
        // listens.
        QCOMPARE(leave.count(), 1);
        QCOMPARE(m_navigator->length(), 1);
    }

    void backKeyClosesACalloutAndLeavesModalPopUpsOpen()
    {
        m_navigator->pushView(u"Kept"_s);
        m_navigator->pushView(u"Kept"_s);
        PopUpContainer modal;
        modal.open(m_navigator->activeView(), true);
        // While a modal pop-up is open the key does nothing: it neither closes the pop-up nor pops
        // the view below. The pop-up is then closed by hand so that it cannot hold back the next
        // key.
        m_navigator->backKeyPressed();
        QVERIFY(modal.isOpen());
        QCOMPARE(m_navigator->length(), 2);
        modal.close();

        PopUpContainer callout;
        QSignalSpy closed(&callout, &PopUpContainer::closed);
        callout.open(m_navigator->activeView(), false);
        m_navigator->backKeyPressed();
        QVERIFY(!callout.isOpen());
        QCOMPARE(closed.count(), 1);
        // Closing by the back key counts as giving up, so commit is false. The callout uses up the
        // key, and the stack stays at 2.
        QVERIFY(!closed.first().first().value<PopUpCloseEvent>().commit);
        QCOMPARE(m_navigator->length(), 2);
    }

    void theActionBarShowsTheActiveViewsControls()
    {
        m_navigator->registerView(u"Titled"_s, [] {
            auto *view = new ProbeView(View::Lifetime::KeptWhileCovered);
            view->setTitle(u"Categories"_s);
            auto *back = new QPushButton(u"Back"_s);
            back->setObjectName(u"backBtn"_s);
            view->setNavigationContent({ back });
            return view;
        });
        m_navigator->registerView(u"Bare"_s, [] {
            auto *view = new ProbeView(View::Lifetime::KeptWhileCovered);
            view->setActionBarVisible(false);
            return view;
        });
        m_navigator->pushView(u"Titled"_s);
        ActionBar *bar = m_navigator->actionBar();
        QVERIFY(bar->isVisible());
        QCOMPARE(bar->titleText(), u"Categories"_s);
        // The button is found below the bar, not below the view that was given it: the active
        // view's controls move into the bar and return to the view when it is covered.
        auto *back = bar->findChild<QPushButton *>(u"backBtn"_s);
        QVERIFY(back && back->isVisible());

        m_navigator->pushView(u"Bare"_s);
        QVERIFY(!bar->isVisible());
        // The covered view keeps its button, hidden.
        QCOMPARE(back->parent(), m_navigator->viewAt(0));
        QVERIFY(!back->isVisible());

        m_navigator->popView();
        QVERIFY(bar->isVisible());
        QVERIFY(back->isVisible());
        // A change made while active shows at once.
        m_navigator->activeView()->setTitle(u"Symbols"_s);
        QCOMPARE(bar->titleText(), u"Symbols"_s);
    }

    void unknownNamesPushNothing()
    {
        m_navigator->pushView(u"Kept"_s);
        // Has to come before the push, and the text must match exactly; the test also fails if the
        // warning never comes.
        QTest::ignoreMessage(QtWarningMsg, "ViewNavigator: no view is registered as Nowhere");
        m_navigator->pushView(u"Nowhere"_s);
        QCOMPARE(m_navigator->length(), 1);
    }

    void theLastViewIsNeverPopped()
    {
        m_navigator->pushView(u"Kept"_s);
        m_navigator->popView();
        QCOMPARE(m_navigator->length(), 1);
        QVERIFY(m_navigator->activeView());
    }

private:
    std::unique_ptr<QWidget> m_window;
    // Owned by m_window, so it is valid only between init and cleanup.
    ViewNavigator *m_navigator = nullptr;
};

QTEST_MAIN(TestViewNavigator)
#include "tst_viewnavigator.moc"
