/*
 * Starts the app on its main menu and follows the ways out of it: the back key, the exit screen,
 * the menu's buttons and the screens they open. The fixture stands between the test and the
 * device, recording exit requests and opened addresses, so leaving the app can be counted without
 * ending the test. Most checks compare the navigator's stack of view names, which shows whether a
 * screen was pushed, popped or created anew.
 */
#include "platform/navigation/ActionBar.h"
#include "platform/navigation/View.h"
#include "platform/navigation/ViewNavigator.h"
#include "platform/pictures/BitmapImage.h"
#include "shell/ExitView.h"
#include "shell/FirstView.h"
#include "shell/Main.h"
#include "shell/MainWindow.h"
#include "support/AppFixture.h"
#include "support/TestSupport.h"
#include "widgets/BackButton.h"
#include "widgets/ImageButton.h"

#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace Qt::Literals::StringLiterals;

class TestMainMenu final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QCoreApplication::setApplicationName(u"quentaro"_s); }
    // Each test function and each data row gets a fixture of its own, so exit requests and opened
    // addresses are counted from the start.
    void init() { m_fixture = std::make_unique<AppFixture>(); }
    void cleanup() { m_fixture.reset(); }

    void theBackKeyOpensTheExitScreenAndNeverLeaves_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("device back key") << int(Qt::Key_Back);
        QTest::newRow("escape on a desktop") << int(Qt::Key_Escape);
    }
    void theBackKeyOpensTheExitScreenAndNeverLeaves()
    {
        QFETCH(int, key);
        start();
        QVERIFY(m_fixture->activateWindow());
        // The key goes to the window as a real key event, so its whole path through the window to
        // the navigator is covered; other tests call backKeyPressed directly. The window has to be
        // active first.
        QTest::keyClick(m_fixture->app().window(), Qt::Key(key));
        QCOMPARE(m_fixture->topName(), u"ExitView"_s);
        QCOMPARE(m_fixture->device().exitRequests, 0);
        QCOMPARE(m_fixture->navigator()->actionBar()->titleText(), Main::text(u"APP_EXIT"_s));
    }

    void cancelReturnsToTheSameMenuAndBackOpensANewOne()
    {
        start();
        View *menu = m_fixture->top();
        m_fixture->navigator()->backKeyPressed();
        auto *exit = qobject_cast<ExitView *>(m_fixture->top());
        QVERIFY(exit);
        TestSupport::tap(exit->cancelButton());
        // Comparing the pointer, not the name, proves that cancel popped back to the existing
        // menu; the length of 1 shows that the exit screen has left the stack.
        QCOMPARE(m_fixture->top(), menu);
        QCOMPARE(m_fixture->navigator()->length(), 1);

        m_fixture->navigator()->backKeyPressed();
        // A new exit screen was pushed, so the pointer has to be fetched again; the earlier one
        // belonged to the popped view.
        exit = qobject_cast<ExitView *>(m_fixture->top());
        QCOMPARE(exit->backButton()->text(), Main::text(u"BACK_BTN_ANDROID"_s));
        TestSupport::tap(exit->backButton());
        // Unlike cancel, back pushes: the stack grows from FirstView, ExitView to FirstView,
        // ExitView, FirstView, and the menu on top is a different object.
        QCOMPARE(m_fixture->navigator()->viewNames(),
            (QStringList { u"FirstView"_s, u"ExitView"_s, u"FirstView"_s }));
        QVERIFY(m_fixture->top() != menu);
    }

    void theExitScreenLeavesOrRates()
    {
        start();
        m_fixture->navigator()->backKeyPressed();
        auto *exit = qobject_cast<ExitView *>(m_fixture->top());
        TestSupport::tap(exit->rateButton());
        // Rating opens the store page by the app's id with the prefix "air." and must not count as
        // leaving, so the exit requests stay at 0 until the exit button is tapped.
        QCOMPARE(m_fixture->device().openedUrls,
            QStringList { u"market://details?id=air."_s + m_fixture->app().APP_ID });
        QCOMPARE(m_fixture->device().exitRequests, 0);
        TestSupport::tap(exit->exitButton());
        QCOMPARE(m_fixture->device().exitRequests, 1);
    }

    void theMenuOpensItsScreensWithoutARequest_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("screen");
        QTest::newRow("new board") << u"newBoardBtn"_s << u"SecondView"_s;
        QTest::newRow("templates") << u"templatesBtn"_s << u"TemplateView"_s;
        QTest::newRow("options") << u"optionsBtn"_s << u"OptionsView"_s;
        QTest::newRow("help") << u"helpBtn"_s << u"InfornationView"_s;
        QTest::newRow("other apps") << u"otherAppsBtn"_s << u"AdvView"_s;
    }
    void theMenuOpensItsScreensWithoutARequest()
    {
        QFETCH(QString, button);
        QFETCH(QString, screen);
        start();
        auto *control = m_fixture->top()->findChild<QAbstractButton *>(button);
        QVERIFY(control && control->isVisible());
        TestSupport::tap(control);
        QCOMPARE(m_fixture->topName(), screen);
        // The menu passes no data to the screen it opens, unlike the help topics, which send a
        // page.
        QVERIFY(!m_fixture->top()->hasData());
        // The screen shows its title and leads back.
        QVERIFY(!m_fixture->navigator()->actionBar()->titleText().isEmpty());
        // The button is looked up in the action bar by its type, so the same check serves all five
        // screens whatever their class.
        auto *back = m_fixture->navigator()->actionBar()->findChild<BackButton *>();
        TestSupport::tap(back);
        QCOMPARE(m_fixture->topName(), u"FirstView"_s);
    }

    void aNewBoardForgetsTheTemplateButKeepsTheBoard()
    {
        start();
        m_fixture->app().currTemplate = u"A1B2C3"_s;
        // A stand-in for an element: the menu must leave the collection as it is, not look into it.
        auto *element = reinterpret_cast<BoardElement *>(quintptr(0x10));
        m_fixture->app().objects.append(element);
        m_fixture->app().links.append(QVariantMap { { u"type"_s, u"MyImage"_s } });
        m_fixture->app().setDepthCount(7);
        TestSupport::tap(static_cast<FirstView *>(m_fixture->top())->newBoardButton());
        QCOMPARE(m_fixture->app().currTemplate, QString());
        // Only the pointer values are compared; the element itself is never read.
        QCOMPARE(m_fixture->app().objects, QList<BoardElement *> { element });
        QCOMPARE(m_fixture->app().links.size(), 1);
        QCOMPARE(m_fixture->app().depthCount(), 7.0);
        // The made-up pointer has to leave the collection before the fixture is torn down, so that
        // nothing there can treat it as a real object.
        m_fixture->app().objects.clear();
        QCOMPARE(m_fixture->topName(), u"SecondView"_s);
    }

    void theExitButtonLeavesAtOnce()
    {
        start();
        auto *menu = static_cast<FirstView *>(m_fixture->top());
        QVERIFY(menu->exitButton()->isVisible());
        TestSupport::tap(menu->exitButton());
        QCOMPARE(m_fixture->device().exitRequests, 1);
    }

    void theOtherEditionHasNoExitButtonAndNoBackKeyOfItsOwn()
    {
        start(TestSupport::editionSettings(u"ios"_s));
        auto *menu = static_cast<FirstView *>(m_fixture->top());
        QCOMPARE(m_fixture->navigator()->actionBar()->titleText(), Main::text(u"APP_NAME_IOS"_s));
        QVERIFY(!menu->exitButton()->isVisible());
        // The menu claims the back key only in the edition that has an exit screen behind it; here
        // it declines, and the navigator decides.
        QVERIFY(!menu->handlesBackKey());
        // The navigator's own default applies: on the last screen that leaves the app.
        m_fixture->navigator()->backKeyPressed();
        QCOMPARE(m_fixture->topName(), u"FirstView"_s);
        QCOMPARE(m_fixture->device().exitRequests, 1);
    }

    void activatingTheMenuAgainChangesNothing()
    {
        start();
        m_fixture->navigator()->pushView(u"OptionsView"_s);
        // Popping OptionsView activates the first menu a second time. If that repeated its set-up,
        // the back key might push more than one exit screen or the exit button might move to
        // another parent; the two checks below rule this out.
        m_fixture->navigator()->popView();
        m_fixture->navigator()->backKeyPressed();
        QCOMPARE(m_fixture->navigator()->viewNames(), (QStringList { u"FirstView"_s, u"ExitView"_s }));
        auto *menu = m_fixture->navigator()->viewAt(0);
        QCOMPARE(static_cast<FirstView *>(menu)->exitButton()->parent(), menu);
    }

    void everyScreenNameOpens()
    {
        start();
        const QStringList names { u"SecondView"_s, u"TemplateView"_s, u"OptionsView"_s, u"InfornationView"_s,
            u"InfornationView1"_s, u"AdvView"_s, u"TransformView"_s, u"CategoryView"_s, u"SymbolsView"_s,
            u"Affirm"_s, u"MyAffirm"_s, u"MySymbolsView"_s, u"WebSymbolsView"_s, u"CropImage"_s,
            u"RecordsList"_s, u"RecordView"_s, u"BackGroundImage"_s, u"FontView"_s, u"StartView"_s,
            u"SaveTemplateView"_s, u"SaveFieldView"_s, u"OpenListView"_s, u"UsersTemplates"_s,
            u"PublishView"_s, u"ShareItView"_s, u"ExitView"_s };
        for (const QString &name : names) {
            QVERIFY2(m_fixture->navigator()->isRegistered(name), qPrintable(name));
            // Screens are pushed one upon another without popping, and without data, so each must
            // open with no request and on top of whatever came before it.
            m_fixture->navigator()->pushView(name);
            QCOMPARE(m_fixture->topName(), name);
            // Every screen but the editor and the crop editor has a title; those two use the whole
            // screen.
            if (name == u"TransformView" || name == u"CropImage")
                QVERIFY(!m_fixture->navigator()->actionBar()->isVisible());
            else
                QVERIFY(!m_fixture->navigator()->actionBar()->titleText().isEmpty());
        }
        // Asked at the end, when the texts for all the screens above have been looked up; a
        // failure lists the missing keys, separated by spaces.
        QVERIFY2(m_fixture->app().strings().missingKeys().isEmpty(),
            qPrintable(m_fixture->app().strings().missingKeys().join(u' ')));
    }

    void screens_data() { TestSupport::addDpiClassRows(); }
    void screens()
    {
        QFETCH(QSize, screen);
        QFETCH(double, density);
        QFETCH(int, dpi);
        start(TestSupport::testSettings(screen, density));
        QCOMPARE(m_fixture->app().applicationDPI(), dpi);
        QWidget *window = m_fixture->app().window();
        QCOMPARE(window->size(), screen);
        auto *menu = static_cast<FirstView *>(m_fixture->top());
        // Every control of the menu lies wholly on the screen.
        for (QWidget *control :
            { static_cast<QWidget *>(menu->newBoardButton()), static_cast<QWidget *>(menu->templatesButton()),
                static_cast<QWidget *>(menu->optionsButton()), static_cast<QWidget *>(menu->helpButton()),
                static_cast<QWidget *>(menu->otherAppsButton()) }) {
            // The control's corner is mapped to window coordinates, because its own position is
            // relative to its parent; the whole rectangle must then lie inside the window.
            const QRect onScreen(control->mapTo(window, QPoint(0, 0)), control->size());
            QVERIFY2(window->rect().contains(onScreen), qPrintable(control->objectName()));
        }
        // The picture width must follow the dpi class of the row, not just fit on the screen.
        QCOMPARE(menu->optionsButton()->imageDisplay()->width(), ImageButton::pictureWidth(dpi, false));
        TestSupport::saveScreen(window, u"main-menu-"_s + QString::number(dpi));
        m_fixture->navigator()->backKeyPressed();
        TestSupport::saveScreen(window, u"exit-screen-"_s + QString::number(dpi));
    }

private:
    // Rows that need another edition, screen size or density pass their own settings; the default
    // gives the edition with the exit screen and the exit button.
    void start(const Settings &settings = TestSupport::testSettings())
    {
        QVERIFY(m_fixture->start(settings));
    }

    std::unique_ptr<AppFixture> m_fixture;
};

QTEST_MAIN(TestMainMenu)
#include "tst_mainmenu.moc"
