/*
 * Drives the publish screen by taps on its widgets, with a local server that keeps the requests it
 * receives. A test starts the app with settings made for that server, places elements through the
 * editor, sets the board picture in the app object, opens the publish screen with a request and
 * taps its button. It then waits for either the result pop-up or the message pop-up and compares
 * what the server recorded with what was on the board. The elements live on the editor's board, so
 * the editor has to be opened before the publish screen. Failures are arranged on the server
 * before the tap, as the first request may leave at once.
 */
#include "GalleryTesting.h"
#include "editor/MyImage.h"
#include "editor/TransformView.h"
#include "platform/device/DeviceScreen.h"
#include "platform/navigation/ViewNavigator.h"
#include "platform/storage/Storage.h"
#include "platform/storage/StorageUrl.h"
#include "shell/EditorRequest.h"
#include "shell/Main.h"
#include "shell/MainWindow.h"
#include "shell/TextStyleRecord.h"
#include "support/AppFixture.h"
#include "support/GalleryServer.h"
#include "support/TestSupport.h"
#include "templates/gallery/PublishedPost.h"
#include "templates/publish/Publication.h"
#include "templates/publish/PublishView.h"
#include "widgets/AlertPanel.h"
#include "widgets/BackButton.h"
#include "widgets/OneButtonAlert.h"
#include "widgets/TwoButtonAlert.h"
#include "widgets/WaitAlert.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <memory>

using namespace Qt::Literals::StringLiterals;
using Failure = GalleryServer::Failure;

namespace {

// The constants stand in the order in which a full publication requests them. The symbol path is
// requested once for each own picture on the board, and not at all when there is none. The step
// counts in the failure table follow from this order.
const QString checkPath = u"/checkserver.php"_s;
const QString symbolPath = u"/savesymbol.php"_s;
const QString listPath = u"/savedb.php"_s;
const QString picturePath = u"/saveimage.php"_s;
const QString postPath = u"/makepost.php"_s;

// Title and date can be replaced by the caller; the description is fixed. Its ampersand would
// separate two fields in a URL-encoded form if it went out unescaped, so comparing the received
// fields tests the escaping too.
QVariantMap publishRequest(const QString &title = u"My best year"_s, const QString &date = u"1 June 2027"_s)
{
    return { { u"date"_s, date }, { u"title"_s, title }, { u"desc"_s, u"Health & a home by the sea"_s } };
}

QImage savedBoard()
{
    QImage board(1000, 700, QImage::Format_RGB32);
    board.fill(QColor(0xFE, 0xF3, 0xC7));
    // The painter is a temporary that ends with this statement, so the painting is finished before
    // the picture is returned.
    QPainter(&board).fillRect(100, 100, 300, 200, QColor(0x0E, 0xA5, 0xE9));
    return board;
}

// The whole element list travels as JSON text in a single form field. A missing field or broken
// JSON gives an empty array here, so a test notices it through its comparison of size or content.
QJsonArray elementList(const FakeHttpRequest &request)
{
    return QJsonDocument::fromJson(request.formValue(u"symbols"_s).toUtf8()).array();
}

} // namespace

// The publish screen against the test gallery: its form's tests, the five steps of a publication,
// the own pictures that go up and those that never do, and every way a publication fails.
class TestPublishView final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QCoreApplication::setApplicationName(u"quentaro"_s); }
    void init()
    {
        // The server has to listen before a test starts the app, because the settings handed to
        // the app are made from the running server.
        m_server = std::make_unique<GalleryServer>();
        QVERIFY(m_server->listen());
        m_fixture = std::make_unique<AppFixture>();
    }
    void cleanup()
    {
        // The app goes first, so that no screen or running request outlives the server it talks
        // to.
        m_fixture.reset();
        m_server.reset();
    }

    // Rows sit on both sides of each limit: a title of 55 passes and 56 fails, a description of
    // 155 passes and 156 fails, an author of 12 passes and 13 fails. Rows with several faults fix
    // the order of the tests, since only the first fault is expected: title before description,
    // description before author, author before the empty board. Two empty keys stand for a form
    // that passes.
    void theFormTestsItsEntriesInOrder_data()
    {
        QTest::addColumn<int>("title");
        QTest::addColumn<int>("desc");
        QTest::addColumn<int>("author");
        QTest::addColumn<int>("elements");
        QTest::addColumn<QString>("titleKey");
        QTest::addColumn<QString>("textKey");
        QTest::newRow("all wrong: the title first")
            << 56 << 200 << 0 << 0 << u"ALERT"_s << u"TOO_LONG_NAME"_s;
        QTest::newRow("title of 55") << 55 << 0 << 3 << 1 << QString() << QString();
        QTest::newRow("title of 2") << 2 << 0 << 3 << 1 << u"ALERT"_s << u"TOO_SHORT_NAME"_s;
        QTest::newRow("title of 2, description of 156")
            << 2 << 156 << 3 << 1 << u"ALERT"_s << u"TOO_SHORT_NAME"_s;
        QTest::newRow("description of 155") << 10 << 155 << 3 << 1 << QString() << QString();
        // The missing author is a second fault here. The expected key shows that the description
        // is tested before it.
        QTest::newRow("description of 156") << 10 << 156 << 0 << 1 << u"ALERT"_s << u"TOO_LONG_DESC"_s;
        QTest::newRow("author of 12") << 10 << 0 << 12 << 1 << QString() << QString();
        // The board is empty as well, so this row also shows that the author is tested before the
        // element count.
        QTest::newRow("author of 13") << 10 << 0 << 13 << 0 << u"ALERT"_s << u"TOO_LONG_USERNAME"_s;
        QTest::newRow("no author") << 10 << 0 << 0 << 0 << u"ALERT"_s << u"TOO_SHORT_USERNAME"_s;
        QTest::newRow("an empty board") << 10 << 0 << 5 << 0 << u"ERROR"_s << u"BOARD_NO_SYMBOL"_s;
    }
    void theFormTestsItsEntriesInOrder()
    {
        QFETCH(int, title);
        QFETCH(int, desc);
        QFETCH(int, author);
        QFETCH(int, elements);
        QFETCH(QString, titleKey);
        QFETCH(QString, textKey);
        // The rule is called by itself first, and then the same entries are put into the form. A
        // screen that hands the rule the wrong field or a wrong element count fails in the second
        // half even though the first half passes.
        const auto problem = PublishView::publishProblem(
            QString(title, u't'), QString(desc, u'd'), QString(author, u'a'), elements);
        QCOMPARE(problem.has_value(), !textKey.isEmpty());
        if (problem)
            QCOMPARE(*problem, (PublishView::Problem { titleKey, textKey }));

        start();
        TransformView *editor = openEditor();
        for (int i = 0; i < elements; ++i)
            editor->createNewSymbol(u"en/symbols/1/1f3e0.png"_s, u"global"_s);
        // The publication takes the board picture from this member of the app object, not from the
        // editor, so each test that publishes sets it.
        m_fixture->app().bd = savedBoard();
        PublishView *view = openPublish();
        view->nameMap()->setText(QString(title, u't'));
        view->descMap()->setPlainText(QString(desc, u'd'));
        view->authorInput()->setText(QString(author, u'a'));
        TestSupport::tap(view->publishButton());
        if (textKey.isEmpty()) {
            // The steps run asynchronously, so success is waited for. A refusal further down is
            // checked without waiting, because the form decides within the tap.
            QTRY_VERIFY(view->result()->isOpen());
            return;
        }
        QVERIFY(view->message()->isOpen());
        // The wait pop-up does not even exist yet: it is made only once a form has passed its
        // tests. A null pointer therefore proves that no publication was begun.
        QVERIFY(!view->waitAlert());
        QCOMPARE(view->message()->titleText(), Main::text(titleKey));
        QCOMPARE(view->message()->labelText(), Main::text(textKey));
        QCOMPARE(view->message()->firstBtnText(), u"OK"_s);
        // Tapping the pop-up's box dismisses it. The user must be back on the same screen with the
        // entries kept, so that only the faulty one has to be corrected.
        TestSupport::tap(view->message()->panelBox());
        QCOMPARE(m_fixture->top(), view);
        QCOMPARE(view->nameMap()->text(), QString(title, u't'));
        // Lets the event loop run for a moment, so that a request sent by mistake reaches the
        // server. Without it the list would be empty even if one were on its way.
        QTest::qWait(50);
        QVERIFY(m_server->requests().isEmpty());
    }

    void aPublicationGoesInFiveSteps()
    {
        start();
        Main &app = m_fixture->app();
        TransformView *editor = openEditor();
        // The pictures are made in the order A, B, C but placed on the board as B, A, C. The
        // expected upload order can therefore come only from the board, not from file names or
        // creation times.
        const QString first = GalleryTesting::ownPicture(u"myAAA.png"_s, Qt::red);
        const QString second = GalleryTesting::ownPicture(u"myBBB.jpg"_s, Qt::green);
        const QString third = GalleryTesting::ownPicture(u"myCCC.png"_s, Qt::blue);
        editor->createNewSymbol(u"en/symbols/1/1f3e0.png"_s, u"global"_s);
        // Both numbers have exact binary values and a fraction. They can be compared without
        // tolerance, and a position rounded to whole pixels on its way would be noticed.
        editor->createNewSymbol(second, u"my"_s)->setPos(30.5, 40.25);
        // The text holds an ampersand and a tag on purpose. It has to arrive in the list character
        // for character, neither taken as markup nor escaped.
        editor->addNewAff(QVariantMap { { TextStyleRecord::kindKey, u"new"_s },
            { TextStyleRecord::textKey, u"I am calm & <b>grateful</b>"_s }, { TextStyleRecord::sizeKey, 30 },
            { TextStyleRecord::familyKey, u"Courier"_s }, { TextStyleRecord::colorKey, u"0x0f766e"_s } });
        editor->createNewSymbol(first, u"my"_s)->setRotation(33);
        editor->createNewSymbol(third, u"my"_s);
        app.bd = savedBoard();
        app.options().showBackground(u"en/bg/4.jpg"_s, u"0xFEF3C7"_s);

        PublishView *view = openPublish();
        QCOMPARE(view->title(), Main::text(u"TITLE_PUBLICATION"_s));
        QCOMPARE(view->nameMap()->text(), u"My best year"_s);
        QCOMPARE(view->descMap()->toPlainText(), u"Health & a home by the sea"_s);
        QCOMPARE(view->dateMap()->text(), u"1 June 2027"_s);
        QCOMPARE(view->postTag(), PublishedPost::deviceTag());
        view->authorInput()->setText(u"Ann Lee"_s);
        // Both boxes start out checked, so one tap clears this one. The post then has to carry one
        // true and one false, which would show the two fields being swapped.
        TestSupport::tap(view->allowUseTemplate());
        QVERIFY(view->allowComment()->isChecked());
        QVERIFY(!view->allowUseTemplate()->isChecked());
        TestSupport::tap(view->publishButton());
        // The pop-up has to be open as soon as the tap is over; it is not waited for. It covers
        // the form while the steps run.
        QVERIFY(view->waitAlert() && view->waitAlert()->isOpen());
        QTRY_VERIFY(view->result()->isOpen());
        // The pop-up may be closed or already deleted by now, so both are accepted; the pointer is
        // tested before it is used.
        QVERIFY(!view->waitAlert() || !view->waitAlert()->isOpen());

        // The steps one after another; the own pictures in board order, before the element list.
        QStringList paths;
        for (const FakeHttpRequest &request : m_server->requests())
            paths.append(QString::fromUtf8(request.path()));
        QCOMPARE(paths,
            (QStringList { checkPath, symbolPath, symbolPath, symbolPath, listPath, picturePath, postPath }));
        const QList<FakeHttpRequest> uploads = m_server->requestsTo(symbolPath);
        const QStringList names { u"myBBB.jpg"_s, u"myAAA.png"_s, u"myCCC.png"_s };
        for (int i = 0; i < 3; ++i) {
            // The name goes in the address's query and the file itself is the request body. The
            // bytes are compared with the file on disk, so a picture that was decoded and encoded
            // again would fail.
            QCOMPARE(uploads.at(i).queryValue(u"imgname"_s), u"uploads/symbols/"_s + names.at(i));
            QCOMPARE(uploads.at(i).body, fileOf(names.at(i)));
            QCOMPARE(m_server->file(u"/uploads/symbols/"_s + names.at(i)), fileOf(names.at(i)));
        }

        const QJsonArray list = elementList(m_server->requestsTo(listPath).first());
        QCOMPARE(list.size(), 5);
        // Each element carries the uid of this showing, and the post sends the same uid in a field
        // of its own. That is what ties the separately sent list to its post.
        for (const QJsonValue &element : list)
            QCOMPARE(element.toObject().value(u"template"_s).toString(), view->uId());
        // A picture that comes with the app keeps its relative path. An own picture's source is
        // replaced by its address on the server, which is why the uploads have to come before the
        // list.
        QCOMPARE(list.at(0)[u"source"_s].toString(), u"en/symbols/1/1f3e0.png"_s);
        QCOMPARE(list.at(0)[u"typeSymbol"_s].toString(), u"global"_s);
        QCOMPARE(list.at(1)[u"source"_s].toString(), m_server->baseUrl() + u"/uploads/symbols/myBBB.jpg"_s);
        QCOMPARE(list.at(1)[u"typeSymbol"_s].toString(), u"my"_s);
        QCOMPARE(list.at(1)[u"xpos"_s].toDouble(), 30.5);
        QCOMPARE(list.at(1)[u"ypos"_s].toDouble(), 40.25);
        QCOMPARE(list.at(2)[u"type"_s].toString(), u"MyTextArea"_s);
        QCOMPARE(list.at(2)[u"source"_s].toString(), u"I am calm & <b>grateful</b>"_s);
        QCOMPARE(list.at(2)[u"fontFamily"_s].toString(), u"Courier"_s);
        QCOMPARE(list.at(2)[u"fontSize"_s].toDouble(), 30.0);
        QCOMPARE(list.at(3)[u"rotation"_s].toDouble(), 33.0);
        QCOMPARE(list.at(3)[u"source"_s].toString(), m_server->baseUrl() + u"/uploads/symbols/myAAA.png"_s);
        QCOMPARE(list.at(4)[u"source"_s].toString(), m_server->baseUrl() + u"/uploads/symbols/myCCC.png"_s);
        // The list keeps the order of the app's objects: entry i has to be object i under the same
        // name.
        for (int i = 0; i < 5; ++i)
            QCOMPARE(list.at(i)[u"name"_s].toString(), app.objects.at(i)->name());

        // The board picture at 0.7 of the one saved, and the post that names it.
        const FakeHttpRequest picture = m_server->requestsTo(picturePath).first();
        QImage uploadedBoard;
        QVERIFY(uploadedBoard.loadFromData(picture.body, "JPEG"));
        // Each side 0.7 times the saved board's, cut to a whole number.
        QCOMPARE(uploadedBoard.size(), QSize(int(1000 * 0.7), int(700 * 0.7)));
        const FakeHttpRequest post = m_server->requestsTo(postPath).first();
        // The picture's address is built from the name used in the picture step, so the post has
        // to point to the very file that was just uploaded. The two check boxes are sent as the
        // words true and false.
        const QMap<QString, QString> expected { { u"lang"_s, u"en"_s },
            { u"imgpath"_s,
                u"http://"_s + m_server->host() + u"/uploads/boards/"_s + picture.queryValue(u"imgname"_s)
                    + u".jpg"_s },
            { u"title"_s, u"My best year"_s }, { u"desc"_s, u"Health & a home by the sea"_s },
            { u"tags"_s, PublishedPost::deviceTag() }, { u"comments"_s, u"true"_s },
            { u"template"_s, u"false"_s }, { u"author"_s, u"Ann Lee"_s }, { u"datewish"_s, u"1 June 2027"_s },
            { u"bgimage"_s, u"en/bg/4.jpg"_s }, { u"bgcolor"_s, u"0xFEF3C7"_s }, { u"uid"_s, view->uId() },
            { u"width"_s, QString::number(*app.wStage) }, { u"height"_s, QString::number(*app.hStage) } };
        // The whole map is compared, so a field too many fails just as a missing one does, while
        // the order of the fields plays no part.
        QMap<QString, QString> sent;
        for (const auto &[name, value] : post.formFields())
            sent.insert(name, value);
        QCOMPARE(sent, expected);

        // The congratulation offers the new post's page.
        QCOMPARE(view->result()->titleText(), Main::text(u"WND_CONGRAT"_s));
        QCOMPARE(view->result()->labelText(), Main::text(u"WND_CONGRAT_TEXT"_s));
        QCOMPARE(view->result()->firstBtnText(), Main::text(u"CLOSE"_s));
        QCOMPARE(view->result()->secondBtnText(), Main::text(u"OPEN"_s));
        TestSupport::saveScreen(app.window(), u"publish-published"_s);
        // The second button opens the address of the newest post on the server and then leaves for
        // the first screen.
        TestSupport::tap(view->result()->secondButton());
        QCOMPARE(m_fixture->device().openedUrls,
            QStringList { m_server->baseUrl() + u"/?p="_s + m_server->posts().last().id() });
        QCOMPARE(m_fixture->topName(), u"FirstView"_s);
    }

    void theUidIsKeptWithinAShowingAndDrawnAnewForTheNext()
    {
        start();
        TransformView *editor = openEditor();
        editor->createNewSymbol(u"en/symbols/1/1f3e0.png"_s, u"global"_s);
        m_fixture->app().bd = savedBoard();
        PublishView *view = openPublish();
        const QString uid = view->uId();
        QVERIFY(!uid.isEmpty());
        // The first try fails at its post; the second, in the same showing, goes through.
        m_server->fail(postPath, Failure::ErrorStatus, 1);
        TestSupport::tap(view->publishButton());
        QTRY_VERIFY(view->message()->isOpen());
        TestSupport::tap(view->message()->panelBox());
        TestSupport::tap(view->publishButton());
        QTRY_VERIFY(view->result()->isOpen());
        const QList<FakeHttpRequest> lists = m_server->requestsTo(listPath);
        // A new try starts again from the status check instead of going on at the failed post,
        // hence two checks and two lists. Both lists carry the uid read before the first tap, so
        // the server can tell that they belong to the same publication.
        QCOMPARE(lists.size(), 2);
        for (const FakeHttpRequest &list : lists)
            QCOMPARE(elementList(list).at(0)[u"template"_s].toString(), uid);
        QCOMPARE(m_server->requestsTo(postPath).last().formValue(u"uid"_s), uid);
        QCOMPARE(m_server->requestsTo(checkPath).size(), 2);

        // Closed without opening the page: home, nothing opened. Shown again: a new uid, the
        // request's texts again, the author kept.
        view->authorInput()->setText(u"Kim"_s);
        view->nameMap()->setText(u"Typed over"_s);
        TestSupport::tap(view->result()->firstButton());
        QCOMPARE(m_fixture->topName(), u"FirstView"_s);
        QVERIFY(m_fixture->device().openedUrls.isEmpty());
        // The first screen was put on top of the publish screen, so removing it shows the same
        // object again. That makes it a second showing: the title typed over above is replaced by
        // the request's, while the author stays.
        m_fixture->navigator()->popView();
        QCOMPARE(m_fixture->top(), view);
        QVERIFY(view->uId() != uid);
        QCOMPARE(view->nameMap()->text(), u"My best year"_s);
        QCOMPARE(view->authorInput()->text(), u"Kim"_s);
    }

    void aStatusOtherThanOkStopsBeforeAnyUpload()
    {
        start();
        TransformView *editor = openEditor();
        // An own picture is on the board, so there would be something to upload. A single recorded
        // request then proves that the status alone stopped the publication.
        editor->createNewSymbol(GalleryTesting::ownPicture(u"myAAA.png"_s, Qt::red), u"my"_s);
        m_fixture->app().bd = savedBoard();
        m_server->status = u"closed"_s;
        PublishView *view = openPublish();
        TestSupport::tap(view->publishButton());
        QTRY_VERIFY(view->message()->isOpen());
        QCOMPARE(view->message()->titleText(), Main::text(u"ERROR"_s));
        // The reply arrived in good order and only its status was wrong, so the message is the
        // plain text, with no network description after it.
        QCOMPARE(view->message()->labelText(), Main::text(u"ERROR_CON_SERVER"_s));
        QVERIFY(!view->waitAlert() || !view->waitAlert()->isOpen());
        QCOMPARE(m_server->requests().size(), 1);
        QCOMPARE(view->nameMap()->text(), u"My best year"_s);
    }

    // A plus sign at the end of the message key means that a network description follows the text.
    // It stands on the rows where the connection was dropped or an error status came back. A reply
    // that arrived but cannot be used, being cut off, empty, too long, endless or without
    // variables, gives the plain text. The last column counts the distinct steps reached,
    // including the one that failed.
    void everyFailureClosesTheWaitPopUp_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("failure");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("sent");
        const QString network = u"ioErrorHandler: "_s;
        QTest::newRow("check: dropped") << checkPath << int(Failure::Drop) << u"ERROR_CON_SERVER+"_s << 1;
        QTest::newRow("check: error status")
            << checkPath << int(Failure::ErrorStatus) << u"ERROR_CON_SERVER+"_s << 1;
        QTest::newRow("check: no variables")
            << checkPath << int(Failure::NotXml) << u"ERROR_CON_SERVER"_s << 1;
        QTest::newRow("own picture: error status")
            << symbolPath << int(Failure::ErrorStatus) << u"PUBLISH_ERROR+"_s << 2;
        QTest::newRow("own picture: too long a reply")
            << symbolPath << int(Failure::Huge) << u"PUBLISH_ERROR"_s << 2;
        QTest::newRow("element list: error status")
            << listPath << int(Failure::ErrorStatus) << u"PUBLISH_ERROR+"_s << 3;
        QTest::newRow("board picture: no variables")
            << picturePath << int(Failure::NotXml) << u"PUBLISH_ERROR"_s << 4;
        QTest::newRow("board picture: cut off")
            << picturePath << int(Failure::Truncated) << u"PUBLISH_ERROR"_s << 4;
        QTest::newRow("post: empty") << postPath << int(Failure::Empty) << u"PUBLISH_ERROR"_s << 5;
        QTest::newRow("post: never ending") << postPath << int(Failure::Endless) << u"PUBLISH_ERROR"_s << 5;
        QTest::newRow("post: dropped") << postPath << int(Failure::Drop) << u"PUBLISH_ERROR+"_s << 5;
    }
    void everyFailureClosesTheWaitPopUp()
    {
        QFETCH(QString, path);
        QFETCH(int, failure);
        QFETCH(QString, message);
        QFETCH(int, sent);
        start();
        TransformView *editor = openEditor();
        // One own picture makes each of the five steps take place. Without it the upload would be
        // left out and the later counts would be one lower.
        editor->createNewSymbol(GalleryTesting::ownPicture(u"myAAA.png"_s, Qt::red), u"my"_s);
        m_fixture->app().bd = savedBoard();
        m_server->fail(path, Failure(failure));
        PublishView *view = openPublish();
        TestSupport::tap(view->publishButton());
        QVERIFY(view->waitAlert()->isOpen());
        // The usual limit of these waiting macros is five seconds. The longer one leaves room for
        // failures that take time to show, such as a reply that does not end.
        QTRY_VERIFY_WITH_TIMEOUT(view->message()->isOpen(), 20000);
        QVERIFY(!view->waitAlert() || !view->waitAlert()->isOpen());
        QVERIFY(!view->result()->isOpen());
        QCOMPARE(view->message()->titleText(), Main::text(u"ERROR"_s));
        // For example, "PUBLISH_ERROR+" loses its last character to become the key PUBLISH_ERROR.
        // The label then has to start with that text and "ioErrorHandler: ". Only the start is
        // compared, because the rest is the description of the particular network error.
        const bool described = message.endsWith(u'+');
        const QString text = Main::text(described ? message.chopped(1) : message);
        if (described)
            QVERIFY2(view->message()->labelText().startsWith(text + u"ioErrorHandler: "_s),
                qPrintable(view->message()->labelText()));
        else
            QCOMPARE(view->message()->labelText(), text);
        // Nothing after the step that failed (a dropped connection may be tried once more by the
        // network layer, never by the app).
        QStringList steps;
        // Each path is counted once, in order of first arrival. With the element list failing, the
        // steps are check, own picture and list, which makes three even if one of them arrived
        // twice.
        for (const FakeHttpRequest &request : m_server->requests()) {
            const QString step = QString::fromUtf8(request.path());
            if (!steps.contains(step))
                steps.append(step);
        }
        QCOMPARE(steps.size(), sent);
        QCOMPARE(steps.last(), path);
        // The publication has to be over and not merely hidden behind the message, since the user
        // may tap the button again straight away.
        QVERIFY(!view->publication()->isRunning());
        TestSupport::tap(view->message()->panelBox());
        QCOMPARE(m_fixture->top(), view);
    }

    void aRefusedConnectionIsTold()
    {
        start();
        openEditor()->createNewSymbol(u"en/symbols/1/1f3e0.png"_s, u"global"_s);
        m_fixture->app().bd = savedBoard();
        // Set after the app has started, so its settings still name this server but a connection
        // to it is turned down. The failure comes before any reply, and the message carries the
        // network description.
        m_server->setRefusing(true);
        PublishView *view = openPublish();
        TestSupport::tap(view->publishButton());
        QTRY_VERIFY(view->message()->isOpen());
        QVERIFY(view->message()->labelText().startsWith(
            Main::text(u"ERROR_CON_SERVER"_s) + u"ioErrorHandler: "_s));
        QVERIFY(!view->waitAlert() || !view->waitAlert()->isOpen());
    }

    void anOwnPictureThatCannotBeReadStopsThePublication()
    {
        start();
        TransformView *editor = openEditor();
        editor->createNewSymbol(GalleryTesting::ownPicture(u"myAAA.png"_s, Qt::red), u"my"_s);
        const QString gone = GalleryTesting::ownPicture(u"myGONE.png"_s, Qt::blue);
        editor->createNewSymbol(gone, u"my"_s);
        // The file is removed only after its element is on the board, so the publication is the
        // first to find out that it is gone.
        QVERIFY(QFile::remove(Storage::storageDir() + u"/mysymbols/myGONE.png"_s));
        m_fixture->app().bd = savedBoard();
        PublishView *view = openPublish();
        TestSupport::tap(view->publishButton());
        QTRY_VERIFY(view->message()->isOpen());
        // The text differs from the one for a failed upload: the fault is in a local file, not in
        // the connection.
        QCOMPARE(view->message()->labelText(), Main::text(u"PUBLISH_SYMBOL_ERROR"_s));
        QVERIFY(!view->waitAlert() || !view->waitAlert()->isOpen());
        // The first went up; nothing after the one that could not be read.
        QCOMPARE(m_server->requestsTo(symbolPath).size(), 1);
        QVERIFY(m_server->requestsTo(listPath).isEmpty());
    }

    void picturesFromElsewhereAreSentAsTheyCame()
    {
        start();
        TransformView *editor = openEditor();
        // A picture of a board opened from the gallery, and sources made to lead out of the storage.
        TestSupport::WatchedPicture outside(Storage::storageDir() + u"/../outside/secret.png"_s);
        QVERIFY(outside.isReady());
        const QString fromGallery = m_server->baseUrl() + u"/uploads/symbols/myOTHER.png"_s;
        // Resolved against the storage folder, the first ".." leaves mysymbols and the second
        // leaves the storage itself, so the path ends at the watched file. It begins like an own
        // picture's address, so comparing the beginning alone would not tell them apart.
        const QString upwards = StorageUrl::prefix() + u"mysymbols/../../outside/secret.png"_s;
        const QString absolute = StorageUrl::prefix() + u"mysymbols/"_s + outside.path();
        const QString otherScheme = u"file:///nowhere/myAAA.png"_s;
        // All four are placed with the type of an own picture, so only their source can keep them
        // from being uploaded.
        for (const QString &source : { fromGallery, upwards, absolute, otherScheme })
            editor->createNewSymbol(source, u"my"_s);
        m_fixture->app().bd = savedBoard();
        PublishView *view = openPublish();
        TestSupport::tap(view->publishButton());
        // Such sources do not stop the publication. They are left out of the uploads and go into
        // the list unchanged, in contrast to an own picture that cannot be read.
        QTRY_VERIFY(view->result()->isOpen());
        QVERIFY(m_server->requestsTo(symbolPath).isEmpty());
        QVERIFY(!outside.wasOpened());
        const QJsonArray list = elementList(m_server->requestsTo(listPath).first());
        QCOMPARE(list.size(), 4);
        QCOMPARE(list.at(0)[u"source"_s].toString(), fromGallery);
        QCOMPARE(list.at(1)[u"source"_s].toString(), upwards);
        QCOMPARE(list.at(2)[u"source"_s].toString(), absolute);
        QCOMPARE(list.at(3)[u"source"_s].toString(), otherScheme);
    }

    void anOwnPictureThatLinksOutOfItsFolderIsNeverRead()
    {
        start();
        TransformView *editor = openEditor();
        TestSupport::WatchedPicture outside;
        QVERIFY(outside.isReady());
        // No own picture is made in this test, so the folder may not exist yet, and making a link
        // does not create it.
        QDir().mkpath(Storage::storageDir() + u"/mysymbols"_s);
        // The first argument is the file pointed to, the second the name of the link. The name is
        // a plain one inside the folder, so the path looks right and only following the link shows
        // that it leads elsewhere.
        QVERIFY(QFile::link(outside.path(), Storage::storageDir() + u"/mysymbols/myLINK.png"_s));
        editor->createNewSymbol(StorageUrl::fromRelativePath(u"mysymbols/myLINK.png"_s), u"my"_s);
        m_fixture->app().bd = savedBoard();
        PublishView *view = openPublish();
        TestSupport::tap(view->publishButton());
        QTRY_VERIFY(view->message()->isOpen());
        // The address has the form of an own picture's, so this is treated as one that cannot be
        // read and stops the publication, rather than going into the list as it is.
        QCOMPARE(view->message()->labelText(), Main::text(u"PUBLISH_SYMBOL_ERROR"_s));
        QVERIFY(m_server->requestsTo(symbolPath).isEmpty());
        QVERIFY(!outside.wasOpened());
    }

    void aBoardOfAVoiceRecordAloneIsPublished()
    {
        start();
        TransformView *editor = openEditor();
        // The record counts as an element, so the test for an empty board lets it through. In the
        // list it has only the eight common keys: no source and no type, and its audio address is
        // not sent.
        editor->insertSound(QVariantMap {
            { EditorRequest::audioKey, StorageUrl::fromRelativePath(u"records/myVoice1.mp3"_s) },
            { EditorRequest::audioNameKey, u"Morning"_s } });
        m_fixture->app().bd = savedBoard();
        PublishView *view = openPublish(publishRequest(u"Voice"_s, QString()));
        TestSupport::tap(view->publishButton());
        QTRY_VERIFY(view->result()->isOpen());
        const QJsonArray list = elementList(m_server->requestsTo(listPath).first());
        QCOMPARE(list.size(), 1);
        QStringList keys = list.at(0).toObject().keys();
        // Sorted so that the comparison does not depend on the order in which the keys are handed
        // out.
        std::sort(keys.begin(), keys.end());
        QCOMPARE(keys,
            (QStringList { u"depth"_s, u"height"_s, u"name"_s, u"rotation"_s, u"template"_s, u"width"_s,
                u"xpos"_s, u"ypos"_s }));
        QVERIFY(m_server->requestsTo(symbolPath).isEmpty());
        // An empty wish date goes empty.
        QCOMPARE(m_server->requestsTo(postPath).first().formValue(u"datewish"_s), QString());
    }

    void aPageThatIsNoWebAddressIsNotOpened()
    {
        start();
        openEditor()->createNewSymbol(u"en/symbols/1/1f3e0.png"_s, u"global"_s);
        m_fixture->app().bd = savedBoard();
        // The server names a page with a file address in its reply. The publication itself still
        // counts as done, but the screen keeps no address, so the button that would open the page
        // only leads back to the first screen.
        m_server->postAddress = u"file:///etc/passwd"_s;
        PublishView *view = openPublish();
        TestSupport::tap(view->publishButton());
        QTRY_VERIFY(view->result()->isOpen());
        QVERIFY(view->resultUrl().isEmpty());
        TestSupport::tap(view->result()->secondButton());
        QVERIFY(m_fixture->device().openedUrls.isEmpty());
        QCOMPARE(m_fixture->topName(), u"FirstView"_s);
    }

    // The two editions go back differently. On android the first screen is put on top and the
    // publish screen stays beneath it, which gives three entries; on ios the publish screen is
    // removed and one entry is left.
    void theBackButtonFollowsTheEdition_data()
    {
        QTest::addColumn<QString>("os");
        QTest::addColumn<QStringList>("after");
        QTest::newRow("android") << u"android"_s
                                 << QStringList { u"FirstView"_s, u"PublishView"_s, u"FirstView"_s };
        QTest::newRow("ios") << u"ios"_s << QStringList { u"FirstView"_s };
    }
    void theBackButtonFollowsTheEdition()
    {
        QFETCH(QString, os);
        // The settings are changed before the start, which is why this test does not use the
        // common start helper.
        Settings settings = GalleryTesting::settingsFor(*m_server);
        settings.os = os;
        QVERIFY(m_fixture->start(settings));
        QVERIFY(m_fixture->activateWindow());
        auto *view = m_fixture->open<PublishView>(u"PublishView"_s, publishRequest());
        QCOMPARE(view->backButton()->text(), TestSupport::backLabel(os));
        TestSupport::tap(view->backButton());
        QTEST(m_fixture->navigator()->viewNames(), "after");
    }

    void screensAtEachDpiClass_data() { TestSupport::addDpiClassRows(); }
    void screensAtEachDpiClass()
    {
        QFETCH(QSize, screen);
        QFETCH(double, density);
        QFETCH(int, dpi);
        QVERIFY(m_fixture->start(GalleryTesting::settingsFor(*m_server, screen, density)));
        QCOMPARE(DeviceScreen::applicationDpi(), dpi);
        QVERIFY(m_fixture->activateWindow());
        Main &app = m_fixture->app();
        openEditor()->createNewSymbol(u"en/symbols/1/1f3e0.png"_s, u"global"_s);
        app.bd = savedBoard();
        PublishView *view = openPublish();
        view->authorInput()->setText(u"Mia"_s);
        // Everything of the form can be reached on the screen.
        QVERIFY(view->publishButton()->isVisible());
        const QString suffix = u"-"_s + QString::number(dpi);
        TestSupport::saveScreen(app.window(), u"publish"_s + suffix);
        // The reply to the check is held back by 400 milliseconds, once. Otherwise the publication
        // could be over before the picture of the wait pop-up is taken.
        m_server->slowMs = 400;
        m_server->fail(checkPath, Failure::Slow, 1);
        TestSupport::tap(view->publishButton());
        TestSupport::saveScreen(app.window(), u"publish-wait"_s + suffix);
        QTRY_VERIFY(view->result()->isOpen());
        TestSupport::saveScreen(app.window(), u"publish-result"_s + suffix);
        TestSupport::tap(view->result()->firstButton());
        QCOMPARE(m_fixture->topName(), u"FirstView"_s);
        // Back to the same publish screen, where the tap below is followed by a picture without
        // any wait.
        m_fixture->navigator()->popView();
        view->authorInput()->setText(u"Me"_s);
        TestSupport::tap(view->publishButton());
        TestSupport::saveScreen(app.window(), u"publish-too-short"_s + suffix);
    }

private:
    void start() { QVERIFY(m_fixture->start(GalleryTesting::settingsFor(*m_server))); }
    TransformView *openEditor()
    {
        auto *editor = m_fixture->open<TransformView>(u"TransformView"_s);
        // QVERIFY leaves its function with a plain return, which a function returning a pointer
        // does not allow. The lambda gives it a void function to leave; the failure is recorded
        // all the same.
        [&] { QVERIFY(editor); }();
        return editor;
    }
    PublishView *openPublish(const QVariantMap &request = publishRequest())
    {
        auto *view = m_fixture->open<PublishView>(u"PublishView"_s, request);
        [&] { QVERIFY(view); }();
        return view;
    }
    // Own pictures are looked up in the mysymbols folder of the storage. A file that cannot be
    // opened gives an empty array, which does not match an upload that has content.
    static QByteArray fileOf(const QString &name)
    {
        QFile file(Storage::storageDir() + u"/mysymbols/"_s + name);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Declared before the fixture, so that even without cleanup the members would be destroyed in
    // the same order: app first, server last.
    std::unique_ptr<GalleryServer> m_server;
    std::unique_ptr<AppFixture> m_fixture;
};

// Supplies the main function with the application object that widgets need. The class is declared
// in a source file, so its generated meta-object code has to be included after it.
QTEST_MAIN(TestPublishView)
#include "tst_publishview.moc"
