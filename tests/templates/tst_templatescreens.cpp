/*
 * Drives the template screens through a running app: each test starts an AppFixture, puts rows and
 * picture files in the storage, opens a screen by name with a request map, taps its widgets and
 * checks the next screen, the database and the state in Main. Main's currTemplate and
 * listTemplates are what link the screens: the lists and the board set them, and the after-save
 * screen chooses its buttons from them. Listing, deleting and saving finish later, so their
 * results are polled with the QTRY macros, while what a tap does at once is checked directly. A
 * test must start the fixture before it touches the app or the database.
 */
#include "TemplateTesting.h"
#include "editor/DesignScene.h"
#include "editor/MyImage.h"
#include "editor/TransformView.h"
#include "platform/device/DeviceScreen.h"
#include "platform/navigation/ViewNavigator.h"
#include "platform/pictures/BitmapImage.h"
#include "platform/storage/AsyncConnection.h"
#include "platform/storage/Storage.h"
#include "platform/storage/StorageUrl.h"
#include "shell/Main.h"
#include "shell/MainWindow.h"
#include "support/AppFixture.h"
#include "support/TestSupport.h"
#include "templates/screens/GlobalOpenListItems.h"
#include "templates/screens/OpenListItems.h"
#include "templates/screens/OpenListView.h"
#include "templates/screens/SaveFieldView.h"
#include "templates/screens/SaveTemplateView.h"
#include "templates/screens/TemplateView.h"
#include "templates/store/TemplateElementRow.h"
#include "templates/store/TemplateStore.h"
#include "widgets/AlertPanel.h"
#include "widgets/ImageButton.h"
#include "widgets/OneButtonAlert.h"
#include "widgets/TwoButtonAlert.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <memory>

using namespace Qt::Literals::StringLiterals;
using namespace TemplateTesting;
using Row = TemplateElementRow;

namespace {

// Gives one element row as a template's own table holds it: a picture of 128 by 128, unrotated and
// without a filter. Just the position and the depth vary, since these are what the tests look for
// again on the opened board.
QVariantMap pictureRow(double x, double y, int depth)
{
    return { { Row::typeKey, u"MyImage"_s }, { Row::typeSymbolKey, u"global"_s },
        { Row::sourceKey, u"en/symbols/1/1f3e0.png"_s }, { Row::xKey, x }, { Row::yKey, y },
        { Row::widthKey, 128 }, { Row::heightKey, 128 }, { Row::rotationKey, 0 }, { Row::depthKey, depth },
        { Row::nameKey, u"img1"_s }, { Row::filterTypeKey, u"none"_s }, { Row::filterColorKey, 0 },
        { Row::filterKnockoutKey, u"false"_s }, { Row::filterSizeKey, 0 } };
}

// A board picture in the storage, as the editor saves one.
QString boardPicture(const QString &name, const QColor &colour)
{
    // QImage::save does not create folders, so the folder has to exist first; mkpath also succeeds
    // when it is already there.
    QDir().mkpath(Storage::storageDir() + u"/boards"_s);
    QImage picture(400, 300, QImage::Format_RGB32);
    picture.fill(colour);
    picture.save(Storage::storageDir() + u"/boards/"_s + name, "JPEG");
    // The result is a storage URL, the form in which the tests hand a picture to a screen or a
    // row. StorageUrl::toFilePath turns it back when a test has to look for the file itself.
    return StorageUrl::fromRelativePath(u"boards/"_s + name);
}

// Reads the names from the labels of the row widgets, from top to bottom, so a comparison covers
// both what is shown and its order. An empty list gives an empty result.
QStringList names(OpenListView *view)
{
    QStringList shown;
    for (int i = 0; i < view->list()->count(); ++i)
        shown.append(view->row(i)->nameLabel()->text());
    return shown;
}

} // namespace

// The templates menu, the template list, the after-save screen and the template form, as a user
// meets them.
class TestTemplateScreens final : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before the first init, so the application name is set before any fixture is built.
    void initTestCase() { QCoreApplication::setApplicationName(u"quentaro"_s); }
    // Qt Test calls this before every test function and again for every data row, so no row sees
    // the database or the Main of the one before. The fixture is only built here; the test starts
    // it, which lets screensAtEachDpiClass choose its own settings.
    void init() { m_fixture = std::make_unique<AppFixture>(); }
    void cleanup() { m_fixture.reset(); }

    // The button column holds object names for findChild. The gallery row expects an invalid
    // QVariant, meaning that screen is opened without data, while the two lists share one screen
    // and differ just in the type they are sent.
    void theMenuLeadsToItsThreeDestinations_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QVariant>("request");
        QTest::newRow("ready") << u"readyBtn"_s << u"OpenListView"_s
                               << QVariant(QVariantMap { { u"type"_s, u"global"_s } });
        QTest::newRow("gallery") << u"galleryBtn"_s << u"UsersTemplates"_s << QVariant();
        QTest::newRow("own") << u"myBtn"_s << u"OpenListView"_s
                             << QVariant(QVariantMap { { u"type"_s, u"my"_s } });
    }
    void theMenuLeadsToItsThreeDestinations()
    {
        QFETCH(QString, button);
        QFETCH(QString, screen);
        QFETCH(QVariant, request);
        start();
        auto *menu = m_fixture->open<TemplateView>(u"TemplateView"_s);
        QCOMPARE(menu->title(), Main::text(u"TITLE_TEMPLATES_CATEGORY"_s));
        const QList<QPushButton *> order { menu->readyButton(), menu->galleryButton(), menu->myButton() };
        // Compares the positions on the screen, not the order of creation; two buttons at the same
        // height would fail.
        QVERIFY(order.at(0)->y() < order.at(1)->y() && order.at(1)->y() < order.at(2)->y());
        TestSupport::tap(menu->findChild<QPushButton *>(button));
        QCOMPARE(m_fixture->topName(), screen);
        QCOMPARE(m_fixture->top()->data(), request);
    }

    // The ids go in unsorted, so the expected order cannot come from the order of insertion. Own
    // templates 3, 12, 7 show as 12, 7, 3. Ready ones 10, 2, 9, 1 show as 1, 2, 9, 10, which also
    // tells a numeric order from a textual one, where 10 would come before 2.
    void theListsGoInTheirOrders_data()
    {
        QTest::addColumn<int>("global");
        QTest::addColumn<QList<int>>("ids");
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("own, newest first")
            << 0 << QList<int> { 3, 12, 7 } << QStringList { u"t12"_s, u"t7"_s, u"t3"_s };
        QTest::newRow("ready, as they ship")
            << 1 << QList<int> { 10, 2, 9, 1 } << QStringList { u"t1"_s, u"t2"_s, u"t9"_s, u"t10"_s };
    }
    void theListsGoInTheirOrders()
    {
        QFETCH(int, global);
        QFETCH(QList<int>, ids);
        QFETCH(QStringList, shown);
        start();
        // A started app already has ready templates in its database, so they are cleared to leave
        // just the rows inserted below.
        QVERIFY(m_fixture->execute(u"DELETE FROM globalmaps"_s));
        // The id is padded to two digits within the uid: 3 gives Uid03A and 12 gives Uid12A.
        for (int id : ids)
            insertTemplate(
                id, global, u"Uid%1A"_s.arg(QString::number(id).rightJustified(2, u'0')), u"t%1"_s.arg(id));
        // The other kind holds one, which neither list shows.
        insertTemplate(50, 1 - global, u"Other1"_s, u"other"_s);
        // The ready case sends a type that is neither of the menu's two, so it also checks that
        // any such word leads to the ready list and that "my" is what selects the own one.
        auto *view = m_fixture->open<OpenListView>(
            u"OpenListView"_s, OpenListView::requestFor(global ? u"anything"_s : u"my"_s));
        QCOMPARE(view->title(), Main::text(u"TITLE_TEMPLATES"_s));
        QTRY_COMPARE(names(view), shown);
        // The row class tells the kinds apart: the cast succeeds for an own row, which has the
        // delete cross, and gives null for a ready one.
        QCOMPARE(bool(qobject_cast<OpenListItems *>(view->row(0))), global == 0);
        // Every ready template listed, in table order.
        QStringList ready;
        // For an own listing this stays empty, so the check below then requires listTemplates to
        // be empty. For the ready listing the ids are sorted first: 10, 2, 9, 1 become Uid01A,
        // Uid02A, Uid09A, Uid10A.
        if (global) {
            std::sort(ids.begin(), ids.end());
            for (int id : ids)
                ready.append(u"Uid%1A"_s.arg(QString::number(id).rightJustified(2, u'0')));
        }
        QCOMPARE(m_fixture->app().listTemplates, ready);
    }

    // Follows listTemplates through three listings in one app: a ready listing fills it, an own
    // listing with nothing to show leaves it alone, and an own listing with a template empties it.
    // The after-save screen depends on this list to recognise a ready template.
    void listTemplatesFollowsEachListing()
    {
        start();
        Main &app = m_fixture->app();
        QVERIFY(m_fixture->execute(u"DELETE FROM globalmaps"_s));
        insertTemplate(1, 1, u"Ready1"_s, u"r1"_s);
        insertTemplate(2, 1, u"Ready2"_s, u"r2"_s);
        auto *view = m_fixture->open<OpenListView>(u"OpenListView"_s, OpenListView::requestFor(u"global"_s));
        QTRY_COMPARE(app.listTemplates, (QStringList { u"Ready1"_s, u"Ready2"_s }));
        // No own templates yet: the list stays as it was, and a new board is offered.
        m_fixture->open(u"OpenListView"_s, OpenListView::requestFor(u"my"_s));
        auto *own = qobject_cast<OpenListView *>(m_fixture->top());
        // The question appears only once the listing has come back empty, so the pointer is tested
        // before it is used on each poll.
        QTRY_VERIFY(own->question() && own->question()->isOpen());
        QCOMPARE(app.listTemplates, (QStringList { u"Ready1"_s, u"Ready2"_s }));
        // The first button of this question leads to FirstView; the second, tapped at the end of
        // anOwnTemplateOpensAndIsDeletedAfterTheQuestion, leads to SecondView.
        TestSupport::tap(own->question()->firstButton());
        QCOMPARE(m_fixture->topName(), u"FirstView"_s);
        insertTemplate(3, 0, u"Mine01"_s, u"mine"_s);
        m_fixture->open(u"OpenListView"_s, OpenListView::requestFor(u"my"_s));
        QTRY_COMPARE(qobject_cast<OpenListView *>(m_fixture->top())->list()->count(), 1);
        QVERIFY(app.listTemplates.isEmpty());
        Q_UNUSED(view);
    }

    void aReadyRowShowsItsPreviewFromTheLanguageFolder()
    {
        start();
        QVERIFY(m_fixture->execute(u"DELETE FROM globalmaps"_s));
        // One template has a background picture and the other has none, so both the prefixed path
        // and the empty one can be checked.
        insertTemplate(
            1, 1, u"Ready1"_s, u"With picture"_s, { pictureRow(100, 200, 4) }, u"bg/5.jpg"_s, u"bg/3.jpg"_s);
        insertTemplate(2, 1, u"Ready2"_s, u"Plain"_s, { pictureRow(100, 200, 2) }, u"bg/6.jpg"_s, QString());
        auto *view = m_fixture->open<OpenListView>(u"OpenListView"_s, OpenListView::requestFor(u"global"_s));
        QTRY_COMPARE(view->list()->count(), 2);
        // The row puts the language folder before the stored path: bg/5.jpg becomes en/bg/5.jpg.
        // An empty background must stay empty, as the second row shows, and not turn into a bare
        // folder name.
        QCOMPARE(view->row(0)->data().value(u"image"_s).toString(), u"en/bg/5.jpg"_s);
        QCOMPARE(view->row(0)->data().value(u"bgimage"_s).toString(), u"en/bg/3.jpg"_s);
        QVERIFY(!view->row(0)->preview().isNull());
        QCOMPARE(view->row(0)->dateLabel()->text(), Main::text(u"WISHES_COME_TRUE"_s) + u"1 May 2030"_s);
        QCOMPARE(view->row(1)->data().value(u"bgimage"_s).toString(), QString());

        // Opened: the background picture goes, the picture scaled by the stage.
        TestSupport::tapRow(view->list(), 1);
        // Row 1 is Ready2, since ready templates are listed by rising id. Its empty background is
        // then looked for in the options row and in the board view, and its uid in currTemplate.
        QTRY_COMPARE(m_fixture->topName(), u"TransformView"_s);
        Main &app = m_fixture->app();
        QCOMPARE(app.options().row().bgImage, QString());
        QCOMPARE(app.currTemplate, u"Ready2"_s);
        QCOMPARE(app.objects.size(), 1);
        auto *picture = qobject_cast<MyImage *>(app.objects.first());
        // The stored source already begins with en/, and opening a ready template puts the
        // language folder before it once more, hence en/en/.
        QCOMPARE(picture->source(), u"en/en/symbols/1/1f3e0.png"_s);
        // The counter takes the depth of the picture in the row, 2, and not the number of objects,
        // which is 1.
        QCOMPARE(app.depthCount(), 2.0);
        QCOMPARE(static_cast<TransformView *>(m_fixture->top())->bgImage, QString());
    }

    // Goes through one own list to its end: a deletion declined, one confirmed, the remaining
    // template opened, and then the last one deleted. The steps build on each other, so their
    // order matters.
    void anOwnTemplateOpensAndIsDeletedAfterTheQuestion()
    {
        start();
        Main &app = m_fixture->app();
        QVERIFY(m_fixture->execute(u"DELETE FROM globalmaps"_s));
        // Each template gets its own picture file, so the test can tell that a deletion removes
        // the file of its own template and leaves the other.
        const QString keptPicture = boardPicture(u"kept.jpg"_s, Qt::darkCyan);
        const QString doomedPicture = boardPicture(u"doomed.jpg"_s, Qt::darkMagenta);
        insertTemplate(
            1, 0, u"Keep01"_s, u"Keep"_s, { pictureRow(10, 20, 5), pictureRow(300, 20, 6) }, keptPicture);
        insertTemplate(2, 0, u"Doom01"_s, u"Doomed"_s, { pictureRow(10, 20, 1) }, doomedPicture);
        auto *view = m_fixture->open<OpenListView>(u"OpenListView"_s, OpenListView::requestFor(u"my"_s));
        QTRY_COMPARE(names(view), (QStringList { u"Doomed"_s, u"Keep"_s }));
        QTRY_VERIFY(!view->row(0)->preview().isNull());

        // The cross asks first; declined, nothing goes and rows open again.
        auto *doomed = qobject_cast<OpenListItems *>(view->row(0));
        TestSupport::tap(doomed->deleteButton());
        // deletedRaw is set for as long as a deletion is being asked about or carried out.
        // Declining clears it at once; after a confirmation it is cleared when the work is done.
        QVERIFY(view->deletedRaw());
        QVERIFY(doomed->isMarked());
        QCOMPARE(m_fixture->top(), view);
        QCOMPARE(view->question()->labelText(), Main::text(u"WND_TEMPL_DELETING_TEXT"_s) + u"Doomed?"_s);
        TestSupport::saveScreen(app.window(), u"templates-own-delete-question"_s);
        TestSupport::tap(view->question()->firstButton());
        QVERIFY(!view->deletedRaw());
        QCOMPARE(names(view), (QStringList { u"Doomed"_s, u"Keep"_s }));
        QVERIFY(tables().contains(u"Doom01"_s));

        // The row is fetched again and the earlier pointer is not used, so the test does not count
        // on the same widget outliving the declined question.
        TestSupport::tap(qobject_cast<OpenListItems *>(view->row(0))->deleteButton());
        TestSupport::tap(view->question()->secondButton());
        // Waits for the end of the deletion, because the checks below look at its three traces:
        // the row in the list, the table named after the uid, and the picture file.
        QTRY_VERIFY(!view->deletedRaw());
        QTRY_COMPARE(names(view), QStringList { u"Keep"_s });
        QVERIFY(!tables().contains(u"Doom01"_s));
        QVERIFY(!QFile::exists(*StorageUrl::toFilePath(doomedPicture)));
        QVERIFY(QFile::exists(*StorageUrl::toFilePath(keptPicture)));

        TestSupport::tapRow(view->list(), 0);
        QTRY_COMPARE(m_fixture->topName(), u"TransformView"_s);
        QCOMPARE(app.currTemplate, u"Keep01"_s);
        QCOMPARE(app.objects.size(), 2);
        // The counter ends at the larger of the stored depths 5 and 6, while the number of objects
        // is 2.
        QCOMPARE(app.depthCount(), 6.0);
        QCOMPARE(app.objects.at(1)->pos(), QPointF(300, 20));

        // The last one deleted, the list offers a new board.
        m_fixture->navigator()->popView();
        QCOMPARE(m_fixture->top(), view);
        // The list is filled again after the return, so the row is awaited before its cross is
        // tapped.
        QTRY_COMPARE(view->list()->count(), 1);
        TestSupport::tap(qobject_cast<OpenListItems *>(view->row(0))->deleteButton());
        TestSupport::tap(view->question()->secondButton());
        // question() serves both the delete question and the offer of a new board, so an open
        // question is not enough proof; the poll waits until the text is that of the offer.
        QTRY_VERIFY(
            view->question() && view->question()->labelText() == Main::text(u"WND_TEMPL_CREATION_TEXT"_s));
        TestSupport::tap(view->question()->secondButton());
        QCOMPARE(m_fixture->topName(), u"SecondView"_s);
        // Starting a new board must clear the uid of Keep01, which was still current from opening
        // it; a later save would otherwise be taken for one of that template.
        QCOMPARE(app.currTemplate, QString());
    }

    // The new button shows when the board came from a template, that is, when currTemplate is not
    // empty. The old button shows unless currTemplate is in listTemplates, so a ready template is
    // never offered for overwriting. With Ready1 listed, Ready1 gives new alone, Mine01 gives
    // both, and an empty uid gives old alone.
    void theAfterSaveScreenOffersTheTemplateButtonsOfItsBoard_data()
    {
        QTest::addColumn<QString>("currTemplate");
        QTest::addColumn<QStringList>("listTemplates");
        QTest::addColumn<bool>("newShown");
        QTest::addColumn<bool>("oldShown");
        QTest::addColumn<QString>("oldInfo");
        QTest::newRow("a new board") << QString() << QStringList { u"Ready1"_s } << false << true << u"new"_s;
        QTest::newRow("from a ready template")
            << u"Ready1"_s << QStringList { u"Ready0"_s, u"Ready1"_s } << true << false << QString();
        QTest::newRow("from an own template")
            << u"Mine01"_s << QStringList { u"Ready1"_s } << true << true << u"old"_s;
        QTest::newRow("own, no listing yet") << u"Mine01"_s << QStringList() << true << true << u"old"_s;
    }
    void theAfterSaveScreenOffersTheTemplateButtonsOfItsBoard()
    {
        QFETCH(QString, currTemplate);
        QFETCH(QStringList, listTemplates);
        QFETCH(bool, newShown);
        QFETCH(bool, oldShown);
        QFETCH(QString, oldInfo);
        // The rule is checked by itself first, without an app; the rest of the test checks that
        // the screen obeys it.
        QCOMPARE(SaveTemplateView::buttonsFor(currTemplate, listTemplates),
            (SaveTemplateView::Buttons { newShown, oldShown }));
        start();
        Main &app = m_fixture->app();
        // Both values are put in place before the screen opens, because the buttons it shows
        // depend on them.
        app.currTemplate = currTemplate;
        app.listTemplates = listTemplates;
        const QString url = boardPicture(u"saved.jpg"_s, Qt::darkBlue);
        auto *view = m_fixture->open<SaveTemplateView>(u"SaveTemplateView"_s,
            QVariantMap { { u"fileName"_s, u"saved.jpg"_s }, { u"url"_s, url },
                { u"nativePath"_s, u"/x/saved.jpg"_s } });
        QCOMPARE(view->newButton()->isVisible(), newShown);
        QCOMPARE(view->oldButton()->isVisible(), oldShown);
        QVERIFY(view->congratulation()->isOpen());
        QCOMPARE(view->congratulation()->labelText(), Main::text(u"WND_CONGRAT_STORED"_s));
        QTRY_VERIFY(view->preview()->isLoaded());
        TestSupport::tap(view->congratulation()->panelBox());
        QVERIFY(!view->congratulation()->isOpen());
        if (newShown) {
            TestSupport::tap(view->newButton());
            QCOMPARE(m_fixture->topName(), u"SaveFieldView"_s);
            // The new button asks for the new state even when the board came from an own template,
            // so that template is left as it is.
            QCOMPARE(m_fixture->top()->request(), SaveFieldView::requestFor(url, false));
            m_fixture->navigator()->popView();
            // Coming back congratulates again.
            QVERIFY(view->congratulation()->isOpen());
            TestSupport::tap(view->congratulation()->panelBox());
        }
        if (oldShown) {
            // The old state starts writing as soon as its form opens, as
            // theOldStateOverwritesAtOnceAndLeadsBackToTheBoard shows. This makes sure the write
            // finds no Mine01 header.
            QVERIFY(m_fixture->execute(u"DELETE FROM globalmaps WHERE uid = 'Mine01'"_s));
            TestSupport::tap(view->oldButton());
            QCOMPARE(m_fixture->topName(), u"SaveFieldView"_s);
            // On a new board the old button sends "new", because there is no template to
            // overwrite; for an own template it sends "old".
            QCOMPARE(m_fixture->top()->request().value(u"info"_s).toString(), oldInfo);
            QCOMPARE(m_fixture->top()->request().value(u"image"_s).toString(), url);
        }
    }

    void theAfterSaveScreenRatesAndShares()
    {
        start();
        const QString url = boardPicture(u"shared.jpg"_s, Qt::darkGreen);
        // The map is kept in a variable because the share screen must receive exactly what this
        // screen was opened with, all three entries included.
        const QVariantMap saved { { u"fileName"_s, u"shared.jpg"_s }, { u"url"_s, url },
            { u"nativePath"_s, u"/n"_s } };
        auto *view = m_fixture->open<SaveTemplateView>(u"SaveTemplateView"_s, saved);
        TestSupport::tap(view->congratulation()->panelBox());
        TestSupport::tap(view->rateButton());
        // value(0) gives an empty string when no link was opened, so the comparison fails cleanly
        // and nothing is read past the end of the list.
        QCOMPARE(
            m_fixture->device().openedUrls.value(0), u"market://details?id=air."_s + m_fixture->app().APP_ID);
        TestSupport::tap(view->shareButton());
        QCOMPARE(m_fixture->topName(), u"ShareItView"_s);
        QCOMPARE(m_fixture->top()->request(), saved);
    }

    // The rows stand on both sides of each limit: a name may have 3 to 55 units and a description
    // up to 155. The name is tested first, so 56 with a description of 200 reports the name. The
    // message is a text key, and an empty one means the entries are accepted.
    void theFormTestsItsEntriesInOrder_data()
    {
        QTest::addColumn<int>("nameLength");
        QTest::addColumn<int>("descLength");
        QTest::addColumn<QString>("message");
        QTest::newRow("name of 2") << 2 << 0 << u"TOO_SHORT_NAME"_s;
        QTest::newRow("name of 3") << 3 << 0 << QString();
        QTest::newRow("name of 55") << 55 << 10 << QString();
        QTest::newRow("name of 56") << 56 << 0 << u"TOO_LONG_NAME"_s;
        QTest::newRow("name of 56, description of 200") << 56 << 200 << u"TOO_LONG_NAME"_s;
        QTest::newRow("description of 155") << 10 << 155 << QString();
        QTest::newRow("description of 156") << 10 << 156 << u"TOO_LONG_DESC"_s;
        QTest::newRow("no name") << 0 << 0 << u"TOO_SHORT_NAME"_s;
    }
    void theFormTestsItsEntriesInOrder()
    {
        QFETCH(int, nameLength);
        QFETCH(int, descLength);
        QFETCH(QString, message);
        const QString name(nameLength, u'n');
        const QString desc(descLength, u'd');
        // Tests the rule without a form. In the second call the one-unit letter and the two-unit
        // one make 1 + 2 = 3, the shortest name accepted.
        QCOMPARE(SaveFieldView::entriesProblem(name, desc), message);
        // Lengths are in 16-bit units: a letter outside the first plane counts twice.
        QCOMPARE(SaveFieldView::entriesProblem(u"a\U0001F31F"_s, QString()), QString());

        start();
        auto *form
            = m_fixture->open<SaveFieldView>(u"SaveFieldView"_s, SaveFieldView::requestFor(QString(), false));
        QCOMPARE(form->state(), u"new"_s);
        form->nameMap()->setText(name);
        form->descMap()->setPlainText(desc);
        TestSupport::tap(form->saveButton());
        // Accepted entries are written to the database first, so the congratulation is awaited. A
        // refusal is decided before any writing, so its alert must be open right after the tap.
        if (message.isEmpty()) {
            QTRY_VERIFY(form->message()->isOpen());
            QCOMPARE(form->message()->titleText(), Main::text(u"WND_CONGRAT"_s));
            // Counts own templates only, since the ready ones that come with the app are still in
            // the table.
            QCOMPARE(rows(u"SELECT * FROM globalmaps WHERE global = 0"_s).size(), 1);
            return;
        }
        QVERIFY(form->message()->isOpen());
        QCOMPARE(form->message()->titleText(), Main::text(u"ALERT"_s));
        QCOMPARE(form->message()->labelText(), Main::text(message));
        TestSupport::tap(form->message()->panelBox());
        QCOMPARE(m_fixture->top(), form);
        // Closing the alert must leave both entries as typed, so that the user can correct them,
        // and nothing may have reached the database.
        QCOMPARE(form->nameMap()->text(), name);
        QCOMPARE(form->descMap()->toPlainText(), desc);
        QVERIFY(rows(u"SELECT * FROM globalmaps WHERE global = 0"_s).isEmpty());
    }

    // Blanks count towards the length and are not trimmed: three of them just reach the minimum
    // and are stored as they are.
    void aNameOfThreeBlanksIsStoredAndTheCongratulationLeadsHome()
    {
        start();
        auto *form = m_fixture->open<SaveFieldView>(
            u"SaveFieldView"_s, SaveFieldView::requestFor(boardPicture(u"b.jpg"_s, Qt::red), false));
        form->nameMap()->setText(u"   "_s);
        form->dt()->setDate(QDate(2031, 6, 15));
        // The label follows the date editor, and its text is also what the header row stores as
        // the date.
        QCOMPARE(form->dateText()->text(), u"15 June 2031"_s);
        TestSupport::tap(form->saveButton());
        QTRY_VERIFY(form->message()->isOpen());
        QCOMPARE(form->message()->labelText(), Main::text(u"WND_CONGRAT_SAVED"_s));
        const QVariantMap header = rows(u"SELECT * FROM globalmaps WHERE global = 0"_s).value(0);
        QCOMPARE(header.value(u"name"_s).toString(), u"   "_s);
        QCOMPARE(header.value(u"date"_s).toString(), u"15 June 2031"_s);
        // Closing the congratulation leads to FirstView, whereas closing an alert about a refused
        // entry or a failed write stays on the form.
        TestSupport::tap(form->message()->panelBox());
        QCOMPARE(m_fixture->topName(), u"FirstView"_s);
    }

    void withThePublishSwitchOnThePublishScreenFollows()
    {
        start();
        auto *form
            = m_fixture->open<SaveFieldView>(u"SaveFieldView"_s, SaveFieldView::requestFor(QString(), false));
        form->nameMap()->setText(u"Summer"_s);
        form->descMap()->setPlainText(u"Sea and sun"_s);
        TestSupport::tap(form->publishBtn());
        QVERIFY(form->publishBtn()->isChecked());
        TestSupport::tap(form->saveButton());
        // The template is written before the publish screen comes up, which is why the rows can be
        // counted further down without waiting.
        QTRY_COMPARE(m_fixture->topName(), u"PublishView"_s);
        QCOMPARE(m_fixture->top()->request(),
            (QVariantMap { { u"date"_s, form->dateText()->text() }, { u"title"_s, u"Summer"_s },
                { u"desc"_s, u"Sea and sun"_s } }));
        QVERIFY(!form->message()->isOpen());
        // Back from the publish screen the entries stand, and saving again writes another template.
        m_fixture->navigator()->popView();
        QCOMPARE(form->nameMap()->text(), u"Summer"_s);
        TestSupport::tap(form->saveButton());
        QTRY_COMPARE(m_fixture->topName(), u"PublishView"_s);
        // Names need not be unique: the second save in the new state adds a header row beside the
        // first.
        QCOMPARE(rows(u"SELECT * FROM globalmaps WHERE name = 'Summer'"_s).size(), 2);
    }

    void aFailedWriteIsToldAndTheEntriesStay()
    {
        start();
        // The trigger makes SQLite abort each insert into globalmaps, so the write fails at its
        // header row while the database stays open and readable.
        QVERIFY(m_fixture->execute(u"CREATE TRIGGER refuse BEFORE INSERT ON globalmaps "
                                   "BEGIN SELECT RAISE(ABORT, 'full'); END"_s));
        auto *form
            = m_fixture->open<SaveFieldView>(u"SaveFieldView"_s, SaveFieldView::requestFor(QString(), false));
        form->nameMap()->setText(u"Will fail"_s);
        TestSupport::tap(form->saveButton());
        QTRY_VERIFY(form->message()->isOpen());
        QCOMPARE(form->message()->titleText(), Main::text(u"ERROR"_s));
        QCOMPARE(form->message()->labelText(), Main::text(u"TEMPLATE_SAVE_ERROR"_s));
        // The wait alert may be missing or merely hidden; both count as gone.
        QVERIFY(!form->findChild<QWidget *>(u"waitAlert"_s)
            || !form->findChild<QWidget *>(u"waitAlert"_s)->isVisible());
        // The flag has to be cleared after a failure too, because a save tapped while it is set
        // does nothing.
        QVERIFY(!form->isWriting());
        TestSupport::tap(form->message()->panelBox());
        QCOMPARE(m_fixture->top(), form);
        QCOMPARE(form->nameMap()->text(), u"Will fail"_s);
    }

    void aSecondTapWhileTheWriteRunsDoesNothingMore()
    {
        start();
        auto *form
            = m_fixture->open<SaveFieldView>(u"SaveFieldView"_s, SaveFieldView::requestFor(QString(), false));
        form->nameMap()->setText(u"Once"_s);
        // Invoked from the object's own thread, click() runs at once. The second click therefore
        // follows without the test returning to the event loop, while the first write is still
        // under way.
        QMetaObject::invokeMethod(form->saveButton(), "click");
        QVERIFY(form->isWriting());
        QMetaObject::invokeMethod(form->saveButton(), "click");
        QTRY_VERIFY(form->message()->isOpen());
        QCOMPARE(rows(u"SELECT * FROM globalmaps WHERE name = 'Once'"_s).size(), 1);
    }

    // In the old state the form needs no entries and no tap: opening it writes the current board
    // over the template named by currTemplate, so that uid must be set first.
    void theOldStateOverwritesAtOnceAndLeadsBackToTheBoard()
    {
        start();
        Main &app = m_fixture->app();
        insertTemplate(30, 0, u"Mine01"_s, u"Mine"_s, { pictureRow(1, 1, 1), pictureRow(2, 2, 2) });
        app.currTemplate = u"Mine01"_s;
        const QString url = boardPicture(u"new.jpg"_s, Qt::yellow);
        auto *form = m_fixture->open<SaveFieldView>(u"SaveFieldView"_s, SaveFieldView::requestFor(url, true));
        QCOMPARE(form->state(), u"old"_s);
        QVERIFY(form->isWriting());
        QTRY_VERIFY(!form->isWriting());
        QCOMPARE(form->oldLabel()->text(), Main::text(u"TEMPLATE_OVERWRITTEN"_s));
        // The board has no objects at this moment, so overwriting empties the table that held two
        // pictures. The header row stays and takes the new picture URL.
        QVERIFY(rows(u"SELECT * FROM `Mine01`"_s).isEmpty());
        QCOMPARE(rows(u"SELECT image FROM globalmaps WHERE uid = 'Mine01'"_s)
                     .value(0)
                     .value(u"image"_s)
                     .toString(),
            url);
        QVERIFY(!form->message()->isOpen());
        // Back from the help page, it saves the board of that moment again.
        TestSupport::tap(form->helpButton());
        // A board with one new symbol is opened on top of the help page, so two pops are needed to
        // get back to the form. Its return starts another save, and the table then holds that one
        // symbol.
        auto *editorBoard = m_fixture->open<TransformView>(u"TransformView"_s);
        editorBoard->createNewSymbol(u"en/symbols/1/1f3e0.png"_s, u"global"_s);
        m_fixture->navigator()->popView();
        m_fixture->navigator()->popView();
        QCOMPARE(m_fixture->top(), form);
        QTRY_COMPARE(rows(u"SELECT * FROM `Mine01`"_s).size(), 1);
        TestSupport::tap(form->returnButton());
        QCOMPARE(m_fixture->topName(), u"TransformView"_s);
        // The board is opened without data, unlike the request maps that the other screens are
        // sent.
        QVERIFY(!m_fixture->top()->hasData());
    }

    // Takes each screen of the templates once per density class, checking the sizes that depend on
    // the dpi and saving a picture of each step.
    void screensAtEachDpiClass_data() { TestSupport::addDpiClassRows(240); }
    void screensAtEachDpiClass()
    {
        QFETCH(QSize, screen);
        QFETCH(double, density);
        QFETCH(int, dpi);
        // Starts the fixture with the screen of this data row, so the common start() is not used
        // here.
        QVERIFY(m_fixture->start(TestSupport::testSettings(screen, density)));
        QCOMPARE(DeviceScreen::applicationDpi(), dpi);
        Main &app = m_fixture->app();
        QVERIFY(m_fixture->activateWindow());
        // Keeps the pictures of the classes apart: at 160 dpi the menu is saved as
        // templates-menu-160.
        const QString suffix = u"-"_s + QString::number(dpi);

        m_fixture->open(u"TemplateView"_s);
        TestSupport::saveScreen(app.window(), u"templates-menu"_s + suffix);

        auto *ready = m_fixture->open<OpenListView>(u"OpenListView"_s, OpenListView::requestFor(u"global"_s));
        // The table is not cleared in this test, so these are the ready templates that come with
        // the app.
        QTRY_VERIFY(ready->list()->count() > 0);
        QTRY_VERIFY(!ready->row(0)->preview().isNull());
        QCOMPARE(ready->row(0)->previewLabel()->height(), GlobalOpenListItems::pictureHeight(dpi));
        TestSupport::saveScreen(app.window(), u"templates-ready-list"_s + suffix);
        // Each ready template as it opens on the board, scaled to this screen.
        QVERIFY(ready->list()->count() >= 6);
        for (int i = 0; i < ready->list()->count(); ++i) {
            // Read before the tap, while the list is on top; it then names the saved picture and,
            // with the element, the failure message.
            const QString uid = ready->row(i)->data().value(u"uid"_s).toString();
            TestSupport::tapRow(ready->list(), i);
            QTRY_COMPARE(m_fixture->topName(), u"TransformView"_s);
            auto *board = static_cast<TransformView *>(m_fixture->top());
            // The elements are measured only once the board is shown, and the picture is saved
            // after that.
            QTRY_VERIFY(TestSupport::boardShown(*board));
            QVERIFY(board->elementsInArea().size() >= 3);
            for (BoardElement *element : board->elementsInArea()) {
                // mapRectToScene gives the upright box around the element after its position,
                // scale and rotation, so a turned element is measured by its full reach.
                const QRectF box = element->mapRectToScene(element->boundingRect());
                // The whole box must lie within the scene, with 20 units of play on each side. An
                // element may overhang the edge a little but not be lost outside it.
                QVERIFY2(board->scene()->sceneRect().adjusted(-20, -20, 20, 20).contains(box),
                    qPrintable(uid + u" "_s + element->name()));
            }
            TestSupport::saveScreen(app.window(), u"template-"_s + uid + suffix);
            m_fixture->navigator()->popView();
            QTRY_COMPARE(m_fixture->top(), ready);
        }

        // One own template beside the ready ones, which the own list must leave out, so exactly
        // one row is expected.
        insertTemplate(100, 0, u"Mine01"_s, u"Summer by the sea"_s, { pictureRow(10, 10, 1) },
            boardPicture(u"own.jpg"_s, QColor(0x0E, 0xA5, 0xE9)));
        auto *own = m_fixture->open<OpenListView>(u"OpenListView"_s, OpenListView::requestFor(u"my"_s));
        QTRY_COMPARE(own->list()->count(), 1);
        QTRY_VERIFY(!own->row(0)->preview().isNull());
        QCOMPARE(qobject_cast<OpenListItems *>(own->row(0))->deleteButton()->width(),
            OpenListItems::crossSide(dpi));
        TestSupport::saveScreen(app.window(), u"templates-own-list"_s + suffix);

        // With an own template current, the after-save screen is saved with both of its template
        // buttons showing.
        app.currTemplate = u"Mine01"_s;
        const QString url = boardPicture(u"after.jpg"_s, QColor(0xF5, 0x9E, 0x0B));
        auto *after = m_fixture->open<SaveTemplateView>(
            u"SaveTemplateView"_s, QVariantMap { { u"fileName"_s, u"after.jpg"_s }, { u"url"_s, url } });
        // The 160 dpi class has a different text for this label from all the others.
        QCOMPARE(
            after->congLabel()->text(), Main::text(dpi == 160 ? u"RATE_THE_APP"_s : u"WND_CONGRAT_LABEL"_s));
        QTRY_VERIFY(after->preview()->isLoaded());
        TestSupport::saveScreen(app.window(), u"templates-after-save-congratulation"_s + suffix);
        TestSupport::tap(after->congratulation()->panelBox());
        TestSupport::saveScreen(app.window(), u"templates-after-save"_s + suffix);

        auto *form
            = m_fixture->open<SaveFieldView>(u"SaveFieldView"_s, SaveFieldView::requestFor(url, false));
        form->nameMap()->setText(u"My best year"_s);
        form->descMap()->setPlainText(u"Health, a home by the sea and time for the people I love."_s);
        TestSupport::saveScreen(app.window(), u"templates-form"_s + suffix);
        // Two letters are one short of the minimum, which brings up the alert for the next
        // picture.
        form->nameMap()->setText(u"Me"_s);
        TestSupport::tap(form->saveButton());
        TestSupport::saveScreen(app.window(), u"templates-form-too-short"_s + suffix);
        TestSupport::tap(form->message()->panelBox());

        auto *old = m_fixture->open<SaveFieldView>(u"SaveFieldView"_s, SaveFieldView::requestFor(url, true));
        // This form overwrites Mine01 as it opens; the wait lets the picture show the finished
        // state.
        QTRY_VERIFY(!old->isWriting());
        TestSupport::saveScreen(app.window(), u"templates-form-overwritten"_s + suffix);
    }

private:
    // Stands outside the private slots, so Qt Test does not run it as a test of its own.
    void start() { QVERIFY(m_fixture->start()); }

    std::unique_ptr<AppFixture> m_fixture;
};

// Supplies main(), which creates the application object and runs the slots above. The moc file is
// included after it because a class with Q_OBJECT is defined in a .cpp file, and its generated
// code needs the full class.
QTEST_MAIN(TestTemplateScreens)
#include "tst_templatescreens.moc"
