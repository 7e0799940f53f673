/*
 * Tests the help screens on two levels. The static functions that turn a page value into a title
 * key, a picture path and a text path are checked by table without starting the app; the other
 * tests start it through a fixture, open a page or the topic list, and compare the widgets with
 * those same functions and with the installed text files. Page values travel as QVariant, so a
 * number and its text form must lead to the same result. Pages load their text with a delay, which
 * is why opening one includes waiting for it.
 */
#include "platform/navigation/ActionBar.h"
#include "platform/navigation/ViewNavigator.h"
#include "platform/pictures/BitmapImage.h"
#include "platform/storage/TextFile.h"
#include "shell/InfornationView.h"
#include "shell/InfornationView1.h"
#include "shell/Main.h"
#include "shell/MainWindow.h"
#include "support/AppFixture.h"
#include "support/TestSupport.h"
#include "widgets/BackButton.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <memory>

using namespace Qt::Literals::StringLiterals;

// The help topics and the help page: which title, picture and text a page shows, whether it is
// asked for by number or by text, and the ways out.
class HelpTest final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QCoreApplication::setApplicationName(u"quentaro"_s); }
    // Runs before each test function and again before each data row, so the app, its settings and
    // its stack of screens never carry over from one row to the next.
    void init() { m_fixture = std::make_unique<AppFixture>(); }
    void cleanup() { m_fixture.reset(); }

    void thePageTable_data()
    {
        QTest::addColumn<QVariant>("page");
        QTest::addColumn<bool>("ios");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("picture");
        QTest::addColumn<QString>("text");
        // The typed parameters turn plain ints and literals into QVariant and QString before they
        // are streamed. QTest compares the type of each streamed value with that of its column, so
        // a bare 1 would not fit the QVariant column.
        const auto row = [](const char *name, const QVariant &page, bool ios, const QString &title,
                             const QString &picture, const QString &text) {
            QTest::newRow(name) << page << ios << title << picture << text;
        };
        row("1", 1, false, u"HOW_WORK_HELP"_s, u"en/images/ins1.jpg"_s, u"en/txt/1.txt"_s);
        row("2", 2, false, u"NEW_CREATION_HELP_ANDROID"_s, u"en/images/ins2.jpg"_s, u"en/txt/2.txt"_s);
        row("2 on ios", 2, true, u"NEW_CREATION_HELP_IOS"_s, u"en/images/ins2.jpg"_s, u"en/txt/2.txt"_s);
        row("3", 3, false, u"NEW_SYMBOL_HELP"_s, u"en/images/ins3.jpg"_s, u"en/txt/3.txt"_s);
        row("4", 4, true, u"NEW_AFF_HELP"_s, u"en/images/ins4.jpg"_s, u"en/txt/4.txt"_s);
        row("5", 5, false, u"NEW_TEMPLATE_HELP"_s, u"en/images/ins5.jpg"_s, u"en/txt/5.txt"_s);
        row("6", 6, false, u"FROM_TEMPLATE_HELP_ANDROID"_s, u"en/images/ins6.jpg"_s, u"en/txt/6.txt"_s);
        row("6 on ios", 6, true, u"FROM_TEMPLATE_HELP_IOS"_s, u"en/images/ins6.jpg"_s, u"en/txt/6.txt"_s);
        // Page 7 is the exception to the picture pattern: it takes an icon whose path does not
        // depend on the locale, while its text follows the usual pattern.
        row("7", 7, false, u"AUTHORSHIP_HELP"_s, u"/icons/_114.png"_s, u"en/txt/7.txt"_s);
        row("7 as text", u"7"_s, false, u"AUTHORSHIP_HELP"_s, u"/icons/_114.png"_s, u"en/txt/7.txt"_s);
        row("3 as text", u"3"_s, false, u"NEW_SYMBOL_HELP"_s, u"en/images/ins3.jpg"_s, u"en/txt/3.txt"_s);
        // A value outside the pages falls back to the title of page 1, but the paths are still
        // built from the value itself: 9 gives ins9.jpg and 9.txt, x gives insx.jpg and x.txt.
        row("outside the pages", 9, false, u"HOW_WORK_HELP"_s, u"en/images/ins9.jpg"_s, u"en/txt/9.txt"_s);
        row("zero", 0, false, u"HOW_WORK_HELP"_s, u"en/images/ins0.jpg"_s, u"en/txt/0.txt"_s);
        row("not a number", u"x"_s, false, u"HOW_WORK_HELP"_s, u"en/images/insx.jpg"_s, u"en/txt/x.txt"_s);
    }
    void thePageTable()
    {
        QFETCH(QVariant, page);
        QFETCH(bool, ios);
        QFETCH(QString, title);
        QFETCH(QString, picture);
        QFETCH(QString, text);
        QCOMPARE(InfornationView1::titleKey(page, ios), title);
        QCOMPARE(InfornationView1::picturePath(page, u"en"_s), picture);
        QCOMPARE(InfornationView1::textPath(page, u"en"_s), text);
    }

    void theOtherEditionsEnglishNamesItsProduct_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("os");
        QTest::addColumn<QString>("shown");
        const QString text = u"Quentaro helps. quentaro, Quentaros and QUENTARO."_s;
        // The name is replaced by case and also inside a longer word: Quentaros becomes Morvales,
        // while quentaro and QUENTARO stay. The two rows below show that both conditions are
        // needed, the locale en and the system ios.
        QTest::newRow("en, ios") << u"en"_s << u"ios"_s
                                 << u"Morvale helps. quentaro, Morvales and QUENTARO."_s;
        QTest::newRow("en, android") << u"en"_s << u"android"_s << text;
        QTest::newRow("ru, ios") << u"ru"_s << u"ios"_s << text;
    }
    void theOtherEditionsEnglishNamesItsProduct()
    {
        QFETCH(QString, locale);
        QFETCH(QString, os);
        QFETCH(QString, shown);
        QCOMPARE(
            InfornationView1::shownText(u"Quentaro helps. quentaro, Quentaros and QUENTARO."_s, locale, os),
            shown);
    }

    // Page 7 by number and by text shows the same; every page shows its shipped text unchanged.
    void aPageShowsItsTitlePictureAndText_data()
    {
        QTest::addColumn<QVariant>("page");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("text");
        QTest::newRow("7") << QVariant(7) << u"AUTHORSHIP_HELP"_s << u"en/txt/7.txt"_s;
        QTest::newRow("7 as text") << QVariant(u"7"_s) << u"AUTHORSHIP_HELP"_s << u"en/txt/7.txt"_s;
        QTest::newRow("2") << QVariant(2) << u"NEW_CREATION_HELP_ANDROID"_s << u"en/txt/2.txt"_s;
    }
    void aPageShowsItsTitlePictureAndText()
    {
        QFETCH(QVariant, page);
        QFETCH(QString, title);
        QFETCH(QString, text);
        start();
        InfornationView1 *help = openPage(page);
        QCOMPARE(m_fixture->navigator()->actionBar()->titleText(), Main::text(title));
        QCOMPARE(help->img()->source(), InfornationView1::picturePath(page, u"en"_s));
        QVERIFY(help->img()->isLoaded());
        QVERIFY(help->img()->isVisible());
        const auto shipped = TextFile::readInstalled(text);
        // Makes sure that the shipped text really holds the product name; without it, the
        // comparison below could not show that this edition leaves the name alone.
        QVERIFY(shipped && shipped->contains(u"Quentaro"_s));
        QCOMPARE(help->message()->text(), *shipped);
        // Plain text format keeps QLabel from reading anything in the file as markup.
        QCOMPARE(help->message()->textFormat(), Qt::PlainText);
    }

    void theOtherEditionShowsItsOwnProductName()
    {
        start(TestSupport::editionSettings(u"ios"_s));
        InfornationView1 *help = openPage(1);
        QVERIFY(!help->message()->text().isEmpty());
        QVERIFY(!help->message()->text().contains(u"Quentaro"_s));
        // The replacement works on the temporary string held by the returned optional, which lives
        // until the end of the whole comparison. The expected text is thus built from the
        // installed file and not from the page.
        QCOMPARE(help->message()->text(),
            TextFile::readInstalled(u"en/txt/1.txt"_s)->replace(u"Quentaro"_s, u"Morvale"_s));
    }

    // A page with no files, or one whose value would name a file elsewhere, shows no picture and
    // no text.
    void aPageWithoutFilesShowsNothing_data()
    {
        QTest::addColumn<QVariant>("page");
        QTest::newRow("9") << QVariant(9);
        // Put into the usual pattern, this value would give en/txt/../strings.txt, which is a path
        // outside the txt folder.
        QTest::newRow("a path out of the folder") << QVariant(u"../strings"_s);
        QTest::newRow("empty") << QVariant(QString());
    }
    void aPageWithoutFilesShowsNothing()
    {
        QFETCH(QVariant, page);
        start();
        InfornationView1 *help = openPage(page);
        QCOMPARE(m_fixture->navigator()->actionBar()->titleText(), Main::text(u"HOW_WORK_HELP"_s));
        QVERIFY(!help->img()->isLoaded());
        QVERIFY(!help->img()->isVisible());
        // The title is still that of page 1, so an unusable value leaves an open, empty page
        // rather than a failure to open.
        QCOMPARE(help->message()->text(), QString());
    }

    // Home opens a new main menu; back goes to the screen that asked for the page, in both editions.
    void homeAndBack_data()
    {
        QTest::addColumn<QString>("os");
        QTest::newRow("android") << u"android"_s;
        QTest::newRow("ios") << u"ios"_s;
    }
    void homeAndBack()
    {
        QFETCH(QString, os);
        start(TestSupport::editionSettings(os));
        m_fixture->navigator()->pushView(u"SecondView"_s);
        InfornationView1 *help = openPage(2);
        TestSupport::tap(help->homeButton());
        // Home pushes a second FirstView on top and leaves the help page below it. That is why one
        // popView brings back the same page, whose back button can then be tested.
        QCOMPARE(m_fixture->navigator()->viewNames(),
            (QStringList { u"FirstView"_s, u"SecondView"_s, u"InfornationView1"_s, u"FirstView"_s }));
        m_fixture->navigator()->popView();
        QCOMPARE(help->backButton()->text(), TestSupport::backLabel(os));
        TestSupport::tap(help->backButton());
        QCOMPARE(m_fixture->topName(), u"SecondView"_s);
    }

    // The page is read again at every showing.
    void aPageShownAgainReadsItsTextAgain()
    {
        start();
        InfornationView1 *help = openPage(4);
        m_fixture->navigator()->pushView(u"OptionsView"_s);
        QVERIFY(!help->isActive());
        // Emptying the label while the page is hidden makes the check meaningful: the text can
        // only be there again if the page has read it anew. The same view object is kept under
        // OptionsView, so the pointer stays good after the pop.
        help->message()->clear();
        m_fixture->navigator()->popView();
        // The reading finishes some time after the page is shown, so the flag is polled before the
        // text is compared.
        QTRY_VERIFY(help->textLoaded());
        QCOMPARE(help->message()->text(), *TextFile::readInstalled(u"en/txt/4.txt"_s));
    }

    // The topics in order, each opening its page by its number as a text.
    void theTopicsOpenTheirPages()
    {
        start();
        auto *topics = openTopics();
        QCOMPARE(m_fixture->navigator()->actionBar()->titleText(), Main::text(u"INSTRUCTIONS"_s));
        for (int page = 1; page <= InfornationView::PAGE_COUNT; ++page) {
            QPushButton *button = topics->topicButton(page);
            QVERIFY(button && button->isVisible());
            // The object name carries the page number: the button named 3 sends the text "3" as
            // its page, not the int 3, as the comparison of the view's data below requires.
            QCOMPARE(button->objectName(), QString::number(page));
            QCOMPARE(button->text(), Main::text(InfornationView1::titleKey(page, false)));
            TestSupport::tap(button);
            QCOMPARE(m_fixture->topName(), u"InfornationView1"_s);
            QCOMPARE(
                m_fixture->top()->data(), QVariant(QVariantMap { { u"page"_s, QString::number(page) } }));
            QCOMPARE(m_fixture->navigator()->actionBar()->titleText(),
                Main::text(InfornationView1::titleKey(page, false)));
            m_fixture->navigator()->popView();
            // The same topics object must come back, since the loop goes on using its buttons for
            // the next page.
            QCOMPARE(m_fixture->top(), topics);
        }
    }

    void theTopicsLabelPagesTwoAndSixByEdition_data()
    {
        QTest::addColumn<QString>("os");
        QTest::newRow("android") << u"android"_s;
        QTest::newRow("ios") << u"ios"_s;
    }
    void theTopicsLabelPagesTwoAndSixByEdition()
    {
        QFETCH(QString, os);
        start(TestSupport::editionSettings(os));
        auto *topics = openTopics();
        const bool ios = os == u"ios";
        QCOMPARE(topics->newBoardBtn()->text(), Main::text(InfornationView1::titleKey(2, ios)));
        QCOMPARE(topics->newTemplateBtn()->text(), Main::text(InfornationView1::titleKey(6, ios)));
        QCOMPARE(topics->backButton()->text(), TestSupport::backLabel(os));
        TestSupport::tap(topics->backButton());
        QCOMPARE(m_fixture->navigator()->viewNames(), QStringList { u"FirstView"_s });
    }

    void screens_data() { TestSupport::addDpiClassRows(240); }
    void screens()
    {
        QFETCH(QSize, screen);
        QFETCH(double, density);
        QFETCH(int, dpi);
        start(TestSupport::testSettings(screen, density));
        QCOMPARE(m_fixture->app().applicationDPI(), dpi);
        QWidget *window = m_fixture->app().window();
        InfornationView *topics = openTopics();
        QList<QWidget *> buttons;
        for (int page = 1; page <= InfornationView::PAGE_COUNT; ++page)
            buttons.append(topics->topicButton(page));
        // The helper reports what it finds as a string, so an empty string is the passing result
        // and a failure prints the culprits.
        QCOMPARE(TestSupport::offScreen(window, buttons), QString());
        TestSupport::saveScreen(window, u"help-topics-"_s + QString::number(dpi));
        for (int page = 1; page <= InfornationView::PAGE_COUNT; ++page) {
            // Pages are opened straight from the navigator with the number as a text, the form in
            // which the topic buttons send it, and popped again so that the next one starts from
            // the topics.
            InfornationView1 *help = openPage(QString::number(page));
            QVERIFY(help->img()->isVisible());
            QCOMPARE(TestSupport::offScreen(window, { help->img() }), QString());
            TestSupport::saveScreen(window, u"help-page-%1-%2"_s.arg(page).arg(dpi));
            m_fixture->navigator()->popView();
        }
    }

private:
    // The window is activated as well, after the app has started; the default settings give the
    // edition with the Android titles.
    void start(const Settings &settings = TestSupport::testSettings())
    {
        QVERIFY(m_fixture->start(settings));
        QVERIFY(m_fixture->activateWindow());
    }
    // Goes through the help button of the screen on top, so it must be called while the main menu
    // is showing. The cast gives null if another screen opened.
    InfornationView *openTopics()
    {
        TestSupport::tap(m_fixture->top()->findChild<QAbstractButton *>(u"helpBtn"_s));
        return qobject_cast<InfornationView *>(m_fixture->top());
    }
    // Opens a page on top of the current screen and returns it only once it has settled; null
    // means that it did not open or did not settle in time.
    InfornationView1 *openPage(const QVariant &page)
    {
        auto *help
            = m_fixture->open<InfornationView1>(u"InfornationView1"_s, QVariantMap { { u"page"_s, page } });
        // Read, and laid out: the text as high as its lines.
        const auto shown = [help] {
            // A loaded text is not enough, because layout follows later. A non-empty label must
            // also have reached the height its wrapped lines need at its present width, or
            // positions and visibility would be checked too early. An empty text has no height to
            // wait for.
            const QLabel *message = help->message();
            return help->textLoaded()
                && (message->text().isEmpty()
                    || message->height() >= message->heightForWidth(message->width()));
        };
        // Waiting runs the event loop, which lets the loading and the layout go on; the pointer is
        // tested first because the condition uses it.
        if (help && !QTest::qWaitFor(shown))
            return nullptr;
        return help;
    }

    std::unique_ptr<AppFixture> m_fixture;
};

// Widgets need a full application object, which this macro creates before the test class runs.
QTEST_MAIN(HelpTest)
#include "tst_help.moc"
