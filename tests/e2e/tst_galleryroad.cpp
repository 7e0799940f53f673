/*
 * Drives two app instances, one after the other, through real taps, drags and key presses against
 * one local gallery server. The first makes a board and publishes it; what it measured there is
 * copied into local variables before it is torn down. The second finds the board on the server and
 * opens it, and its elements are compared with those copies, multiplied by the ratio of the two
 * stages. Each step needs the screen the step before led to, so a failed check ends the whole
 * test.
 */
#include "editor/Callout.h"
#include "editor/FontView.h"
#include "editor/MyImage.h"
#include "editor/MyTextAreaMXML.h"
#include "editor/TransformView.h"
#include "library/Affirm.h"
#include "library/CategoryView.h"
#include "library/MySymbolsView.h"
#include "library/imagecrop/CropImage.h"
#include "platform/navigation/ViewNavigator.h"
#include "platform/pictures/BitmapImage.h"
#include "platform/popups/CalloutContainer.h"
#include "platform/storage/StorageUrl.h"
#include "shell/FirstView.h"
#include "shell/Main.h"
#include "shell/MainWindow.h"
#include "support/AppFixture.h"
#include "support/GalleryServer.h"
#include "support/TestSupport.h"
#include "templates/online/PostItemRenderer.h"
#include "templates/online/PostList.h"
#include "templates/online/ReviewAlert.h"
#include "templates/online/StarRating.h"
#include "templates/online/Star_small.h"
#include "templates/online/UsersTemplates.h"
#include "templates/publish/PublishView.h"
#include "templates/screens/SaveFieldView.h"
#include "templates/screens/SaveTemplateView.h"
#include "templates/screens/TemplateView.h"
#include "widgets/AlertPanel.h"
#include "widgets/ImageButton.h"
#include "widgets/OneButtonAlert.h"
#include "widgets/TwoButtonAlert.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QFile>
#include <QGraphicsView>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace {

// An element as it stood on the publisher's board.
struct Placed
{
    QPointF pos;
    QSizeF size;
    double rotation = 0;
};

// Copies the values out, so that they can still be compared when the element and its app are gone.
Placed placed(const BoardElement *element)
{
    return { element->pos(), element->size(), element->rotation() };
}

// The tolerance is absolute, so it also works for coordinates at or close to zero, where a
// relative comparison of doubles would be too strict.
bool near(double a, double b)
{
    return std::abs(a - b) < 1e-6;
}

} // namespace

// The road of a board to the online gallery and back: made with an own picture cut from a photo and
// a styled affirmation, stored and published on a large screen; then, by another user on a small
// screen, found in the gallery, voted for, commented on and opened in the editor, where its elements
// stand where they stood, scaled to that screen.
class TestGalleryRoad final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QCoreApplication::setApplicationName(u"quentaro"_s); }

    void aBoardGoesToTheGalleryAndComesBackOnAnotherScreen()
    {
        // Declared before both fixtures and so destroyed after them: the board published by the
        // first app must still be there for the second.
        GalleryServer server;
        QVERIFY(server.listen());
        QTemporaryDir pictures;
        const QString photo = pictures.filePath(u"sunset.jpg"_s);
        QImage sunset(500, 400, QImage::Format_RGB32);
        sunset.fill(QColor(0xF9, 0x73, 0x16));
        QVERIFY(sunset.save(photo, "JPEG", 95));

        // These carry what the first app showed over to the checks on the second.
        Placed pictureWas;
        Placed textWas;
        QString text;
        int fontSize = 0;
        QSize pictureNatural;
        QByteArray ownFile;
        QString ownName;
        double wWas = 0;
        double hWas = 0;
        {
            // The block ends the first app, with its window and storage objects, before the second
            // fixture is made.
            AppFixture fixture;
            Settings settings = TestSupport::testSettings(QSize(1024, 768));
            // Has to be set before start, which takes the settings.
            settings.galleryUrl = server.baseUrl();
            QVERIFY(fixture.start(settings));
            QVERIFY(fixture.activateWindow());
            Main &app = fixture.app();
            ViewNavigator *stack = app.navigator();
            // Asks the stack each time, because nearly every tap changes the active view. The
            // casts on its result are unchecked and rely on the expected screen being on top.
            const auto top = [stack] { return stack->activeView(); };
            wWas = *app.wStage;
            hWas = *app.hStage;

            // A new board, and an own picture cut from the photo.
            TestSupport::tap(static_cast<FirstView *>(top())->newBoardButton());
            QCOMPARE(top()->viewName(), u"SecondView"_s);
            TestSupport::tap(top()->findChild<QAbstractButton *>(u"mySymbols"_s));
            QCOMPARE(top()->viewName(), u"MySymbolsView"_s);
            auto *symbols = static_cast<MySymbolsView *>(top());
            TwoButtonAlert *invitation = nullptr;
            // The assignment is repeated at each poll until the question exists, which leaves the
            // pointer set for the tap below.
            QTRY_VERIFY((invitation = symbols->question()));
            TestSupport::tap(invitation->secondButton());
            QTRY_COMPARE(top()->viewName(), u"CropImage"_s);
            // Hands the photo to the app through the fixture's device, in place of a picker of the
            // system.
            QVERIFY(fixture.device().pick(photo));
            TestSupport::tap(static_cast<CropImage *>(top())->saveButton());
            QTRY_COMPARE(top()->viewName(), u"TransformView"_s);
            auto *editor = static_cast<TransformView *>(top());
            QCOMPARE(app.objects.size(), 1);
            auto *picture = qobject_cast<MyImage *>(app.objects.first());
            QVERIFY(picture && picture->typeSymbol == u"my");
            // The natural size is read only after loading, as it comes from the decoded picture.
            QTRY_VERIFY(picture->isLoaded());
            pictureNatural = picture->naturalSize();
            const auto relative = StorageUrl::relativePath(picture->source());
            QVERIFY(relative && relative->startsWith(u"mysymbols/"_s));
            // The prefix "mysymbols/" has ten characters, so "mysymbols/my1.png" would leave
            // "my1.png". The gallery is later asked for the file under this name.
            ownName = relative->mid(10);
            QFile file(*StorageUrl::toFilePath(picture->source()));
            QVERIFY(file.open(QIODevice::ReadOnly));
            // The exact bytes are kept to show that the upload was not encoded again.
            ownFile = file.readAll();

            // Dragged to the upper left.
            QWidget *area = editor->designArea()->viewport();
            // The scene point is used as a viewport point without mapping, which holds only while
            // the view shows the scene unscaled and unscrolled.
            const QPointF grab = picture->mapToScene(picture->boundingRect().center());
            QTest::mousePress(area, Qt::LeftButton, {}, grab.toPoint());
            // Ten moves of (-24, -17) add up to (-240, -170), the point of the release, so the
            // release itself adds no further movement.
            for (int step = 1; step <= 10; ++step)
                QTest::mouseMove(area, (grab + QPointF(-24, -17) * step).toPoint());
            QTest::mouseRelease(area, Qt::LeftButton, {}, (grab + QPointF(-240, -170)).toPoint());
            pictureWas = placed(picture);

            // An affirmation from the catalogue, styled bold.
            TestSupport::tap(editor->itemsButton());
            TestSupport::tap(editor->itemsWnd()->findChild<QAbstractButton *>(u"affItemBtn"_s));
            TestSupport::tapRow(static_cast<CategoryView *>(top())->categoryList(), 0);
            TestSupport::tapRow(static_cast<Affirm *>(top())->symbolsList(), 0);
            QCOMPARE(top()->viewName(), u"FontView"_s);
            auto *style = static_cast<FontView *>(top());
            // Read before saving, while the style screen is still the active one.
            text = style->textExample()->toPlainText();
            TestSupport::tap(style->boldButton());
            TestSupport::tap(style->saveButton());
            QTRY_COMPARE(top()->viewName(), u"TransformView"_s);
            // Fetched again from the stack, as the way through the catalogue may have ended on
            // another editor object than the one it began with.
            editor = static_cast<TransformView *>(top());
            QCOMPARE(app.objects.size(), 2);
            // The board keeps the order in which elements were added: the picture is first, the
            // affirmation last. The second app's checks count on the same order.
            auto *affirmation = qobject_cast<MyTextAreaMXML *>(app.objects.last());
            QVERIFY(affirmation);
            textWas = placed(affirmation);
            fontSize = affirmation->sizeValue;

            // Saved, stored as a template with the publish switch on, and published.
            QTRY_VERIFY(TestSupport::boardShown(*editor));
            TestSupport::tap(editor->saveButton());
            QTRY_COMPARE(top()->viewName(), u"SaveTemplateView"_s);
            auto *saved = static_cast<SaveTemplateView *>(top());
            // The congratulation has to open and be tapped away before the button of the screen
            // beneath it is used.
            QTRY_VERIFY(saved->congratulation()->isOpen());
            TestSupport::tap(saved->congratulation()->panelBox());
            TestSupport::tap(saved->oldButton());
            auto *form = static_cast<SaveFieldView *>(top());
            // The tap gives the field the focus before the keys are sent.
            TestSupport::tap(form->nameMap());
            QTest::keyClicks(form->nameMap(), u"Sunset year"_s);
            TestSupport::tap(form->descMap());
            QTest::keyClicks(form->descMap(), u"Evenings by the sea"_s);
            // With this switch on, saving the form leads on to PublishView.
            TestSupport::tap(form->publishBtn());
            TestSupport::tap(form->saveButton());
            QTRY_COMPARE(top()->viewName(), u"PublishView"_s);
            auto *publish = static_cast<PublishView *>(top());
            QCOMPARE(publish->nameMap()->text(), u"Sunset year"_s);
            publish->authorInput()->selectAll();
            TestSupport::tap(publish->authorInput());
            // Emptied first, so that a name already filled in cannot mix with the typed one.
            publish->authorInput()->clear();
            QTest::keyClicks(publish->authorInput(), u"Lena"_s);
            TestSupport::saveScreen(app.window(), u"gallery-road-publish"_s);
            TestSupport::tap(publish->publishButton());
            QTRY_VERIFY(publish->result()->isOpen());
            TestSupport::tap(publish->result()->secondButton());
            QCOMPARE(top()->viewName(), u"FirstView"_s);
            QCOMPARE(fixture.device().openedUrls.size(), 1);
            QVERIFY(fixture.device().openedUrls.first().startsWith(server.baseUrl() + u"/?p="_s));
        }

        // The gallery holds the board, its own picture and its element list.
        QCOMPARE(server.posts().size(), 1);
        const GalleryServer::Post &post = server.posts().first();
        QCOMPARE(post.board.value(u"title"_s), u"Sunset year"_s);
        QCOMPARE(post.board.value(u"author"_s), u"Lena"_s);
        // The picture must lie on the server under its own file name, byte for byte as it was cut.
        QCOMPARE(server.file(u"/uploads/symbols/"_s + ownName), ownFile);
        QCOMPARE(server.elements(post.uid()).size(), 2);

        // Another user, on a smaller screen.
        AppFixture fixture;
        Settings settings = TestSupport::testSettings(QSize(800, 480), 96);
        settings.galleryUrl = server.baseUrl();
        QVERIFY(fixture.start(settings));
        QVERIFY(fixture.activateWindow());
        Main &app = fixture.app();
        ViewNavigator *stack = app.navigator();
        const auto top = [stack] { return stack->activeView(); };
        TestSupport::tap(top()->findChild<QAbstractButton *>(u"templatesBtn"_s));
        TestSupport::tap(static_cast<TemplateView *>(top())->galleryButton());
        QCOMPARE(top()->viewName(), u"UsersTemplates"_s);
        auto *gallery = static_cast<UsersTemplates *>(top());
        // The list is filled from the server's answer, so the row can be asked for only after the
        // wait.
        QTRY_COMPARE(gallery->boardsList()->count(), 1);
        PostItemRenderer *row = gallery->boardsList()->showRow(0);
        QCOMPARE(row->nameLabel()->text(), u"Sunset year"_s);
        QCOMPARE(row->descLabel()->text(), u"Evenings by the sea"_s);
        QCOMPARE(row->authorLabel()->text(), u"Lena"_s);
        QTRY_VERIFY(row->imageMap()->isLoaded());
        TestSupport::saveScreen(app.window(), u"gallery-road-list"_s);

        // Four stars and a comment.
        TestSupport::tap(row->reviewButton());
        TestSupport::tap(gallery->alert5()->starRatingBox()->star(4));
        gallery->alert5()->userName()->setText(u"Tom"_s);
        TestSupport::tap(gallery->alert5()->userReview());
        QTest::keyClicks(gallery->alert5()->userReview(), u"Makes me want the sea too"_s);
        TestSupport::tap(gallery->alert5()->okButton());
        // The thanks appear once the review has been sent, so the server's votes and comments are
        // checked after this wait and not before.
        QTRY_VERIFY(gallery->message()->isOpen());
        QCOMPARE(gallery->message()->labelText(), Main::text(u"THANKYOU_REVIEW"_s));
        TestSupport::tap(gallery->message()->panelBox());
        QCOMPARE(server.posts().first().votes, QList<int> { 4 });
        QCOMPARE(server.posts().first().comments.size(), 1);
        QCOMPARE(server.posts().first().comments.first().text, u"Makes me want the sea too"_s);
        // Shown again, the board carries its stars.
        stack->pushView(u"InfornationView1"_s, QVariantMap { { u"page"_s, 1 } });
        stack->popView();
        QTRY_COMPARE(gallery->postsAC().value(0).rating, u"4"_s);
        // The row is taken anew, since the one from before the reload may no longer be the one on
        // show.
        row = gallery->boardsList()->showRow(0);
        // A rating of 4 fills the stars at 0 to 3 and leaves the one at 4 empty.
        for (int i = 0; i < 5; ++i)
            QCOMPARE(row->stars().at(i)->state(), i < 4 ? Star::State::Full : Star::State::Empty);

        // Opened in the editor: the elements stand where they stood, scaled to this screen.
        TestSupport::tap(row->openButton());
        QTRY_COMPARE(top()->viewName(), u"TransformView"_s);
        auto *editor = static_cast<TransformView *>(top());
        QCOMPARE(app.objects.size(), 2);
        QCOMPARE(app.currTemplate, QString());
        // The ratios come from the stage sizes the two apps report, not from the screen sizes in
        // their settings.
        const double wCoeff = *app.wStage / wWas;
        const double hCoeff = *app.hStage / hWas;
        // Without a real reduction in both directions, the checks below could pass with no scaling
        // done at all.
        QVERIFY(wCoeff < 1 && hCoeff < 1);
        auto *picture = qobject_cast<MyImage *>(app.objects.first());
        QVERIFY(picture);
        // The element now points to the gallery's copy, not to a file in the first user's storage.
        QCOMPARE(picture->source(), server.baseUrl() + u"/uploads/symbols/"_s + ownName);
        // Positions scale by each axis, but both sides of the size by the width ratio, which keeps
        // the proportions. With ratios of 0.75 and 0.6, a 200 by 160 picture at (100, 50) belongs
        // at (75, 30) with 150 by 120.
        QVERIFY(near(picture->x(), pictureWas.pos.x() * wCoeff));
        QVERIFY(near(picture->y(), pictureWas.pos.y() * hCoeff));
        QVERIFY(near(picture->width(), pictureWas.size.width() * wCoeff));
        QVERIFY(near(picture->height(), pictureWas.size.height() * wCoeff));
        // The own picture comes from the gallery, as it was cut.
        QTRY_VERIFY(picture->isLoaded());
        // Scaling changes the element's size on the board, never the pixels of its picture.
        QCOMPARE(picture->naturalSize(), pictureNatural);
        auto *affirmation = qobject_cast<MyTextAreaMXML *>(app.objects.last());
        QVERIFY(affirmation);
        QCOMPARE(affirmation->text(), text);
        QCOMPARE(affirmation->fontWeight, u"bold"_s);
        QVERIFY(near(affirmation->x(), textWas.pos.x() * wCoeff));
        QVERIFY(near(affirmation->y(), textWas.pos.y() * hCoeff));
        QVERIFY(near(affirmation->width(), textWas.size.width() * wCoeff));
        // The font size is cut to a whole number, not rounded: 30 at a ratio of 0.79 is 23.7 and
        // gives 23.
        QCOMPARE(affirmation->sizeValue, int(fontSize * wCoeff));
        QTRY_VERIFY(TestSupport::boardShown(*editor));
        TestSupport::saveScreen(app.window(), u"gallery-road-opened"_s);
    }
};

QTEST_MAIN(TestGalleryRoad)
#include "tst_galleryroad.moc"
