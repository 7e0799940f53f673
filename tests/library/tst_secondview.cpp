/*
 * Checks the menu of six tiles that leads to the catalogues, the user's own items, the voice
 * records and the background. Each test calls start(), which runs the app and registers the
 * catalogue screens, and then reaches the menu through open() or, in one case, through the main
 * menu's button. Taps are judged by the navigator: which screens are on its stack, and whether the
 * top one got a request. The layout is measured at several screen sizes, and m_fixture is built
 * anew for each test and data row.
 */
#include "library/CatalogueScreens.h"
#include "library/CategoryView.h"
#include "library/SecondView.h"
#include "platform/device/DeviceScreen.h"
#include "platform/navigation/ActionBar.h"
#include "platform/navigation/ViewNavigator.h"
#include "shell/FirstView.h"
#include "shell/Main.h"
#include "shell/MainWindow.h"
#include "support/AppFixture.h"
#include "support/TestSupport.h"
#include "widgets/BackButton.h"

#include <QAbstractButton>
#include <QListView>
#include <QPushButton>
#include <QTest>

#include <memory>

using namespace Qt::Literals::StringLiterals;

class TestSecondView final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QCoreApplication::setApplicationName(u"quentaro"_s); }
    void init() { m_fixture = std::make_unique<AppFixture>(); }
    void cleanup() { m_fixture.reset(); }

    void theMenuHasSixTilesInOrder()
    {
        start();
        SecondView *menu = open();
        QCOMPARE(menu->title(), Main::text(u"TITLE_ITEMS"_s));
        QCOMPARE(m_fixture->navigator()->actionBar()->titleText(), Main::text(u"TITLE_ITEMS"_s));
        const QList<QAbstractButton *> tiles = menu->menuButtons();
        QStringList identifiers;
        QStringList names;
        for (QAbstractButton *tile : tiles) {
            identifiers.append(tile->objectName());
            names.append(tile->accessibleName());
            QVERIFY(tile->isVisible());
        }
        // The object names are what the other tests use to find a tile, so renaming one breaks
        // those lookups as well.
        QCOMPARE(identifiers,
            (QStringList {
                u"newSymbol"_s, u"mySymbols"_s, u"newAff"_s, u"myAff"_s, u"records"_s, u"background"_s }));
        QCOMPARE(names,
            (QStringList { Main::text(u"ADD_SYMBOLS"_s), Main::text(u"ADD_MYSYMBOLS"_s),
                Main::text(u"ADD_AFF"_s), Main::text(u"ADD_MYAFF"_s), Main::text(u"ADD_VOICE"_s),
                Main::text(u"ADD_BG"_s) }));
        // Read in order, the tiles go along the rows.
        for (int i = 1; i < tiles.size(); ++i) {
            // Either the next tile lies in a lower row, or it shares the row and starts to the
            // right of the one before. Overlapping neighbours in a row fail.
            const QRect before = tiles.at(i - 1)->geometry();
            const QRect after = tiles.at(i)->geometry();
            QVERIFY(
                after.top() > before.top() || (after.top() == before.top() && after.left() > before.right()));
        }
    }

    void eachTileOpensItsScreen_data()
    {
        QTest::addColumn<QString>("tile");
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QVariant>("request");
        // Both catalogue tiles open CategoryView, so the tip in the request is all that tells the
        // two rows apart.
        QTest::newRow("symbol catalogue")
            << u"newSymbol"_s << u"CategoryView"_s << QVariant(QVariantMap { { u"tip"_s, u"newSymbol"_s } });
        // An invalid QVariant stands for no request and is checked through hasData() below.
        QTest::newRow("own symbols") << u"mySymbols"_s << u"MySymbolsView"_s << QVariant();
        QTest::newRow("affirmation catalogue")
            << u"newAff"_s << u"CategoryView"_s << QVariant(QVariantMap { { u"tip"_s, u"newAff"_s } });
        QTest::newRow("own affirmations") << u"myAff"_s << u"MyAffirm"_s << QVariant();
        QTest::newRow("voice records") << u"records"_s << u"RecordsList"_s << QVariant();
        QTest::newRow("background") << u"background"_s << u"BackGroundImage"_s << QVariant();
    }
    void eachTileOpensItsScreen()
    {
        QFETCH(QString, tile);
        QFETCH(QString, screen);
        QFETCH(QVariant, request);
        start();
        SecondView *menu = open();
        auto *button = menu->findChild<QAbstractButton *>(tile);
        QVERIFY(button);
        TestSupport::tap(button);
        // The whole stack is compared, so a screen opened twice or one that replaced the menu
        // would fail.
        QCOMPARE(
            m_fixture->navigator()->viewNames(), (QStringList { u"FirstView"_s, u"SecondView"_s, screen }));
        // Own screens get no request at all, not an empty one.
        QCOMPARE(m_fixture->top()->hasData(), request.isValid());
        if (request.isValid())
            QCOMPARE(m_fixture->top()->data(), request);
        // The menu stays alive under the screen it opened and shows again on the way back.
        m_fixture->navigator()->popView();
        // The same pointer is expected, not just another SecondView, so the menu must not be
        // rebuilt on return.
        QCOMPARE(m_fixture->top(), menu);
    }

    void bothCatalogueTilesOpenTheCategoryScreenOfTheirCatalogue()
    {
        start();
        SecondView *menu = open();
        TestSupport::tap(menu->findChild<QAbstractButton *>(u"newSymbol"_s));
        auto *symbols = qobject_cast<CategoryView *>(m_fixture->top());
        QVERIFY(symbols && symbols->listsSymbols());
        // The first category shown has to be that of the first entry in dp; the affirmations are
        // compared with dp2 in the same way.
        QCOMPARE(symbols->categoryList()->model()->index(0, 0).data().toString(),
            m_fixture->app().dp.first().category);
        m_fixture->navigator()->popView();
        TestSupport::tap(menu->findChild<QAbstractButton *>(u"newAff"_s));
        auto *affirmations = qobject_cast<CategoryView *>(m_fixture->top());
        QVERIFY(affirmations && !affirmations->listsSymbols());
        QCOMPARE(affirmations->categoryList()->model()->index(0, 0).data().toString(),
            m_fixture->app().dp2.first().category);
    }

    void theMainMenuOpensIt()
    {
        start();
        // A marker value, there only so that the check at the end can see it being cleared.
        m_fixture->app().currTemplate = u"X1Y2Z3"_s;
        auto *main = qobject_cast<FirstView *>(m_fixture->top());
        QVERIFY(main);
        TestSupport::tap(main->newBoardButton());
        QVERIFY(qobject_cast<SecondView *>(m_fixture->top()));
        QVERIFY(!m_fixture->top()->hasData());
        // Opening the menu for a new board has to forget the template chosen before.
        QCOMPARE(m_fixture->app().currTemplate, QString());
    }

    void theDeviceBackKeyGoesToTheScreenBefore()
    {
        start();
        open();
        m_fixture->navigator()->backKeyPressed();
        QCOMPARE(m_fixture->navigator()->viewNames(), QStringList { u"FirstView"_s });
    }

    void screens_data()
    {
        TestSupport::addDpiClassRows(240);
        // The only row added here by hand: taller than wide, to check the layout with two columns.
        QTest::newRow("portrait 240") << QSize(768, 1024) << 240.0 << 240;
    }
    void screens()
    {
        QFETCH(QSize, screen);
        QFETCH(double, density);
        QFETCH(int, dpi);
        start(TestSupport::testSettings(screen, density));
        QCOMPARE(m_fixture->app().applicationDPI(), dpi);
        SecondView *menu = open();
        QWidget *window = m_fixture->app().window();
        // Six tiles make two rows of three on a wide screen and three rows of two on a tall one.
        const int columns = screen.width() > screen.height() ? 3 : 2;
        const QList<QAbstractButton *> tiles = menu->menuButtons();
        for (int i = 0; i < tiles.size(); ++i) {
            QAbstractButton *tile = tiles.at(i);
            // Tile positions are relative to their parent, so they are mapped to the window first.
            const QRect onScreen(tile->mapTo(window, QPoint(0, 0)), tile->size());
            QVERIFY2(window->rect().contains(onScreen), qPrintable(tile->objectName()));
            // Big tiles, all of one size, in rows of three (two on a tall screen).
            QVERIFY(qAbs(tile->width() - tiles.first()->width()) <= 1);
            // One pixel of difference is allowed, since a width or height may not divide evenly
            // among the tiles.
            QVERIFY(qAbs(tile->height() - tiles.first()->height()) <= 1);
            QVERIFY(tile->width() >= DeviceScreen::scaled(110));
            // i - i % columns is the first tile of the same row: with three columns tile 5 is
            // compared with tile 3, with two columns with tile 4.
            QCOMPARE(tile->geometry().top(), tiles.at(i - i % columns)->geometry().top());
            for (QAbstractButton *other : tiles) {
                if (other != tile)
                    QVERIFY(!other->geometry().intersects(tile->geometry()));
            }
        }
        QString name = u"add-menu-"_s + QString::number(dpi);
        // Keeps the portrait picture from overwriting the wide one of the same dpi.
        if (screen.width() < screen.height())
            name += u"-portrait"_s;
        TestSupport::saveScreen(window, name);
    }

private:
    void start(const Settings &settings = TestSupport::testSettings())
    {
        QVERIFY(m_fixture->start(settings));
        // Done after the fixture has started and before any tap, because the tiles ask for their
        // screens by name.
        CatalogueScreens::registerAll(*m_fixture->navigator());
    }

    // Opens the menu without a request, just as the main menu does.
    SecondView *open() { return m_fixture->open<SecondView>(u"SecondView"_s, QVariant(), 10); }

    // Owns the app, so tiles and screens taken from it are valid only until cleanup().
    std::unique_ptr<AppFixture> m_fixture;
};

// The .moc include below is needed because the Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(TestSecondView)
#include "tst_secondview.moc"
