/*
 * Opens each screen by name in a freshly started app and works the action bar it shares with the
 * other screens. The data function lists every screen once per edition, with what to hand it, what
 * to put in the database first and what to expect of its two buttons. The test then goes from the
 * screen to its help page and back, and only after that taps the back button, because that tap
 * leaves the screen. Where the tap led is read from the names on the navigator's stack.
 */
#include "platform/navigation/ActionBar.h"
#include "platform/navigation/View.h"
#include "platform/navigation/ViewNavigator.h"
#include "platform/pictures/BitmapImage.h"
#include "platform/popups/PopUpContainer.h"
#include "shell/InfornationView1.h"
#include "shell/Main.h"
#include "support/AppFixture.h"
#include "support/TestSupport.h"
#include "widgets/BackButton.h"
#include "widgets/HelpButton.h"

#include <QLabel>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

// The back and help buttons of every screen that has them, in both editions: the back button's
// label and where it goes, and the page of help it opens.
class ScreenButtonsTest final : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before each data row and cleanup after it, also when the row failed, so
    // no row sees the view stack or the database rows of the one before.
    void init() { m_fixture = std::make_unique<AppFixture>(); }
    void cleanup() { m_fixture.reset(); }

    // The values streamed into a row must follow the order and the types of these columns, since
    // QFETCH looks them up by name and type.
    void backAndHelp_data()
    {
        QTest::addColumn<QString>("os");
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QVariant>("request");
        // A statement that makes what the screen needs, run before it opens.
        QTest::addColumn<QString>("prepare");
        // Whether the back button goes home on Android (else it goes back in both editions).
        QTest::addColumn<bool>("homeOnAndroid");
        // The page of help, none for a screen without a help button.
        QTest::addColumn<int>("helpPage");
        // An invalid variant, typed so that it fits the request column: the screen is opened
        // without data.
        const QVariant none;
        const QVariant text
            = QVariantMap { { u"typeSymbol"_s, u"new"_s }, { u"text"_s, u"I am grateful"_s } };
        const QVariant saved = QVariantMap { { u"fileName"_s, u"board.jpg"_s }, { u"url"_s, QString() },
            { u"nativePath"_s, QString() } };
        for (const QString &os : { u"android"_s, u"ios"_s }) {
            const QByteArray edition = os.toUtf8();
            // Starts a row named after the edition and the screen, such as "android backgrounds",
            // and returns it for the values to be streamed in.
            const auto row = [&](const char *name) -> QTestData & {
                return QTest::addRow("%s %s", edition.constData(), name);
            };
            row("backgrounds") << os << u"BackGroundImage"_s << none << QString() << true << 2;
            row("add menu") << os << u"SecondView"_s << none << QString() << true << 2;
            // A help page of -1 means that no help button may be visible.
            row("categories") << os << u"CategoryView"_s
                              << QVariant(QVariantMap { { u"tip"_s, u"newAff"_s } }) << QString() << true
                              << -1;
            row("symbols") << os << u"SymbolsView"_s << QVariant(QVariantMap { { u"text"_s, u"Home"_s } })
                           << QString() << true << 2;
            row("affirmations") << os << u"Affirm"_s
                                << QVariant(QVariantMap { { u"text"_s, u"Self-love"_s } }) << QString()
                                << true << 2;
            row("own texts") << os << u"MyAffirm"_s << none
                             << u"INSERT INTO myaffirm (text) VALUES ('I am here')"_s << true << 4;
            row("text style") << os << u"FontView"_s << text << QString() << false << 4;
            row("own symbols")
                << os << u"MySymbolsView"_s << none
                << u"INSERT INTO usersymbols (source) VALUES ('app-storage:/mysymbols/my1.png')"_s << true
                << 3;
            row("web address") << os << u"WebSymbolsView"_s << none << QString() << false << 3;
            row("options") << os << u"OptionsView"_s << none << QString() << true << -1;
            row("help topics") << os << u"InfornationView"_s << none << QString() << false << -1;
            row("help page") << os << u"InfornationView1"_s << QVariant(QVariantMap { { u"page"_s, 3 } })
                             << QString() << false << -1;
            row("other apps") << os << u"AdvView"_s << none << QString() << false << -1;
            row("share") << os << u"ShareItView"_s << none << QString() << true << -1;
            row("templates menu") << os << u"TemplateView"_s << none << QString() << true << -1;
            row("template list") << os << u"OpenListView"_s
                                 << QVariant(QVariantMap { { u"type"_s, u"global"_s } }) << QString() << true
                                 << 6;
            row("after save") << os << u"SaveTemplateView"_s << saved << QString() << true << 5;
            row("template form") << os << u"SaveFieldView"_s
                                 << QVariant(
                                        QVariantMap { { u"image"_s, QString() }, { u"info"_s, u"new"_s } })
                                 << QString() << true << 5;
        }
    }
    void backAndHelp()
    {
        QFETCH(QString, os);
        QFETCH(QString, screen);
        QFETCH(QVariant, request);
        QFETCH(QString, prepare);
        QFETCH(bool, homeOnAndroid);
        QFETCH(int, helpPage);
        QVERIFY(m_fixture->start(TestSupport::editionSettings(os)));
        QVERIFY(m_fixture->activateWindow());
        // Runs after start and before open: the statement needs the running app's database, and
        // the screen should find the row when it opens.
        if (!prepare.isEmpty())
            QVERIFY(m_fixture->execute(prepare));
        View *view = m_fixture->open(screen, request);
        QCOMPARE(view->viewName(), screen);
        // A message the screen opens as it shows (the after-save screen's congratulation) is read
        // and closed first, each time.
        const auto readMessage = [] {
            // Closes the topmost message, if there is one, then lets events run until no popup is
            // open. With none open it succeeds at once.
            if (PopUpContainer *message = PopUpContainer::topOpen())
                message->close();
            return QTest::qWaitFor([] { return !PopUpContainer::topOpen(); });
        };
        QVERIFY(readMessage());

        // Both buttons sit in the shared action bar while their screen shows.
        ActionBar *bar = m_fixture->navigator()->actionBar();
        auto *help = bar->findChild<HelpButton *>();
        if (helpPage < 0) {
            // A help button that is present but hidden passes as well as none at all.
            QVERIFY(!help || !help->isVisible());
        } else {
            QVERIFY(help && help->isVisible());
            TestSupport::tap(help);
            QCOMPARE(m_fixture->topName(), u"InfornationView1"_s);
            // The whole map is compared: for "backgrounds" it must be page 2 and nothing else.
            QCOMPARE(m_fixture->top()->data(), QVariant(QVariantMap { { u"page"_s, helpPage } }));
            // The page itself shows: its title, its picture and its text.
            auto *page = qobject_cast<InfornationView1 *>(m_fixture->top());
            QVERIFY(page);
            QCOMPARE(bar->titleText(), Main::text(InfornationView1::titleKey(helpPage, os == u"ios")));
            // The text may arrive after the page shows, so the label is read only once loading is
            // reported.
            QTRY_VERIFY(page->textLoaded());
            QVERIFY(!page->message()->text().isEmpty());
            QVERIFY(page->img()->isLoaded());
            // Popped directly, not by the back button, whose tap is checked below for the screen
            // itself.
            m_fixture->navigator()->popView();
            QCOMPARE(m_fixture->topName(), screen);
            // The screen shows again here and may open its message a second time, which would be
            // in the way of the next tap.
            QVERIFY(readMessage());
        }

        auto *back = bar->findChild<BackButton *>();
        QVERIFY(back && back->isVisible());
        QCOMPARE(back->text(), TestSupport::backLabel(os));
        TestSupport::tap(back);
        // Going home puts a new FirstView on top and keeps the rest: "android backgrounds" ends as
        // FirstView, BackGroundImage, FirstView. Going back removes the screen, so "ios
        // backgrounds" ends as FirstView alone.
        const QStringList after = homeOnAndroid && os == u"android"
            ? QStringList { u"FirstView"_s, screen, u"FirstView"_s }
            : QStringList { u"FirstView"_s };
        QCOMPARE(m_fixture->navigator()->viewNames(), after);
    }

private:
    std::unique_ptr<AppFixture> m_fixture;
};

QTEST_MAIN(ScreenButtonsTest)
#include "tst_screenbuttons.moc"
