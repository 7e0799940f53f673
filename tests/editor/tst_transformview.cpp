/*
 * Drives the board editor the way a finger and a keyboard would and checks what ends up on the
 * board, on screen and in the navigation stack. A test usually opens an editor through the fixture
 * with a request map, taps or drags at scene positions or on widgets, then reads the elements in
 * `app.objects` and the state of the editor. The elements belong to the app's board and outlive a
 * single editor, so opening a second editor in the same test continues with the board the first
 * one left. Order matters throughout: options and stored descriptors are set before the editor
 * that should read them is opened, and an element is tapped before anything that acts on the
 * selection.
 */
#include "EditorFixture.h"
#include "editor/CustomUITransformTool.h"
#include "editor/DesignScene.h"
#include "editor/EffectsCallout.h"
#include "editor/MyAudio.h"
#include "editor/MyImage.h"
#include "editor/MyTextAreaMXML.h"
#include "platform/device/DeviceScreen.h"
#include "platform/navigation/ViewNavigator.h"
#include "platform/pictures/BitmapImage.h"
#include "platform/popups/CalloutContainer.h"
#include "platform/popups/PopUpContainer.h"
#include "platform/transform/HandleControl.h"
#include "platform/transform/TransformToolSkin.h"
#include "shell/MainWindow.h"
#include "widgets/ImageButton.h"
#include "widgets/TwoButtonAlert.h"

#include <QApplication>
#include <QGraphicsProxyWidget>
#include <QGraphicsView>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

// Picks an element by its type, so a test need not know its index. With several matches the last
// one in the list wins, and with no match the result is null, so callers that cannot be sure check
// it before use.
template<typename T> T *only(const QList<BoardElement *> &elements)
{
    T *found = nullptr;
    for (BoardElement *element : elements) {
        if (auto *typed = qobject_cast<T *>(element))
            found = typed;
    }
    return found;
}

} // namespace

// Qt Test runs the private slots as tests in the order of declaration. A slot ending in `_data` is
// not a test itself: it supplies the rows with which the slot of the same name is run.
class TestTransformView final : public QObject
{
    Q_OBJECT

private slots:
    // Runs once, ahead of the first `init()`, so the name is already set when the first fixture is
    // built.
    void initTestCase() { QCoreApplication::setApplicationName(u"quentaro"_s); }
    // Runs before each test function and again before each data row, so no board, option or
    // navigation state carries over from one row to the next.
    void init() { m_fixture = std::make_unique<EditorFixture>(); }
    // Also runs after a failed check, because a failing QVERIFY or QCOMPARE only returns from the
    // test function. Nothing a test does needs undoing by hand.
    void cleanup() { m_fixture.reset(); }

    void aCataloguePictureLandsNearTheCentre()
    {
        Main &app = m_fixture->app();
        app.setDepthCount(4);
        TransformView *editor = m_fixture->openEditor(EditorFixture::symbolRequest());
        const QSizeF area = editor->areaSize();
        QCOMPARE(app.objects.size(), 1);
        auto *picture = qobject_cast<MyImage *>(app.objects.first());
        QVERIFY(picture);
        // A position is the top left corner, so centring a 128 by 128 picture takes half of its
        // size, 64, off the middle of the area. In an area of 800 by 600 that gives (336, 236).
        QCOMPARE(picture->pos(), QPointF(area.width() / 2 - 64, area.height() / 2 - 64));
        QCOMPARE(picture->size(), QSizeF(128, 128));
        QCOMPARE(picture->typeSymbol, u"global"_s);
        QCOMPARE(picture->source(), u"en/symbols/1/1f3e0.png"_s);
        // A new element goes on top by raising the app's counter and taking the new value: the
        // counter starts at 4 here, so both the picture and the counter end at 5.
        QCOMPARE(picture->depth(), 5.0);
        QCOMPARE(app.depthCount(), 5.0);
        QCOMPARE(picture->rotation(), 0.0);
        QCOMPARE(picture->minimumSize(), QSizeF(20, 20));
        // The size check makes sure that something follows the prefix. Names have to tell elements
        // apart, because a restyled text is found again by its name.
        QVERIFY(picture->name().startsWith(u"img"_s) && picture->name().size() > 3);
        // The request has been used up by now. If it stayed, coming back to this screen would add
        // the picture a second time.
        QVERIFY(!editor->hasData());
    }

    void aNewTextFollowsTheWidthRule()
    {
        TransformView *editor = m_fixture->openEditor(EditorFixture::textRequest(u"I am calm."_s, 28));
        const QSizeF area = editor->areaSize();
        auto *text = only<MyTextAreaMXML>(m_fixture->app().objects);
        QVERIFY(text);
        // The text has 10 characters and a size of 28, and 10 times 28 is 280.
        QCOMPARE(text->width(), 280.0);
        // Only the horizontal direction is centred, with 140 as half of 280. Vertically the top
        // edge of the text sits on the middle line.
        QCOMPARE(text->pos(), QPointF(area.width() / 2 - 140, area.height() / 2));
        // The height depends on the font metrics of the machine, so only a lower bound is checked:
        // more than the bare letter size.
        QVERIFY(text->height() > 28);
        QCOMPARE(text->sizeValue, 28);
        // Black is held as the decimal string "0" here, not in the 0x form that the style editor
        // is sent.
        QCOMPARE(text->colorStringValue, u"0"_s);
        QCOMPARE(text->fontValue, u"Verdana"_s);
        QVERIFY(text->name().startsWith(u"ta"_s));
    }

    void aVoiceRecordAndTheDailyPicture()
    {
        TransformView *editor = m_fixture->openEditor(QVariantMap {
            { u"audio"_s, u"app-storage:/records/myVoice1.mp3"_s }, { u"name"_s, u"Morning"_s } });
        const QSizeF area = editor->areaSize();
        auto *voice = only<MyAudio>(m_fixture->app().objects);
        QVERIFY(voice);
        QCOMPARE(voice->pathToSound, u"app-storage:/records/myVoice1.mp3"_s);
        QCOMPARE(voice->nameSound(), u"Morning"_s);
        // The offset is the same 64 as for a 128 px picture, although this element has a width of
        // its own, so its middle need not be the middle of the area.
        QCOMPARE(voice->pos(), QPointF(area.width() / 2 - 64, area.height() / 2 - 64));
        // There has to be width left for the name once the button and the space on both of its
        // sides are taken off.
        QVERIFY(voice->width() > voice->playBtn()->width() + 2 * MyAudio::innerSpace);

        // This second editor opens on the same board, so the voice element is still there. Picture
        // and caption are therefore looked up by type, not by index.
        m_fixture->openEditor(
            QVariantMap { { u"newweb"_s, u"en/symbols/5/1f34e.png"_s }, { u"newwebwidth"_s, 300 },
                { u"newwebheight"_s, 100 }, { u"newwebtext"_s, u"An apple a day"_s } });
        auto *daily = only<MyImage>(m_fixture->app().objects);
        auto *caption = only<MyTextAreaMXML>(m_fixture->app().objects);
        QVERIFY(daily && caption);
        // Half of the requested 300 by 100 is taken off the middle. `area` was measured in the
        // first editor, so the check relies on both editors having the same size.
        QCOMPARE(daily->pos(), QPointF(area.width() / 2 - 150, area.height() / 2 - 50));
        QCOMPARE(daily->typeSymbol, u"my"_s);
        QCOMPARE(caption->text(), u"An apple a day"_s);
        // The caption's size follows the screen and not the request: an area 600 px high gives 30.
        QCOMPARE(caption->textStyle().size, area.height() * 0.05);
        QCOMPARE(caption->textStyle().family, u"Verdana"_s);
        // The caption lies over the picture, so a lower depth would hide it.
        QVERIFY(caption->depth() > daily->depth());
    }

    // The daily picture's address comes from a server: the editor loads it from the web only, never
    // from a file it names.
    void theDailyPictureIsNeverTakenFromAFile()
    {
        // The picture file really exists and can be watched for being opened. With a missing file,
        // a picture that fails to load would prove nothing.
        TestSupport::WatchedPicture named;
        QVERIFY(named.isReady());
        // Two ways to name a local picture: a full file URL, and a relative path of the kind that
        // catalogue pictures use and that does load when it comes from the catalogue.
        for (const QString &address :
            { QUrl::fromLocalFile(named.path()).toString(), u"en/symbols/5/1f34e.png"_s }) {
            m_fixture->openEditor(QVariantMap { { u"newweb"_s, address }, { u"newwebwidth"_s, 40 },
                { u"newwebheight"_s, 40 }, { u"newwebtext"_s, u"Not from here"_s } });
            // Each round adds a picture and then its caption, so the new picture is the last but
            // one. `value()` gives null for an index outside the list, which turns an unexpectedly
            // short board into a failed check instead of a crash.
            auto *daily = qobject_cast<MyImage *>(
                m_fixture->app().objects.value(m_fixture->app().objects.size() - 2));
            QVERIFY(daily);
            // The address goes into the failure message, since both rounds share this line.
            QVERIFY2(!daily->isLoaded(), qPrintable(address));
        }
        // Checked on top of `isLoaded()`, because a file could be opened and then rejected without
        // the picture ever counting as loaded.
        QVERIFY(!named.wasOpened());
    }

    void theFirstKeyAloneIsActedOnAndThenDropped()
    {
        // A QVariantMap is sorted by key, so the first key is the lowest in sort order and not the
        // one inserted first. Here "audio" is inserted last and is still the one acted on.
        QVariantMap both = EditorFixture::symbolRequest();
        both.insert(u"audio"_s, u"app-storage:/records/x.mp3"_s);
        TransformView *editor = m_fixture->openEditor(both);
        QCOMPARE(m_fixture->app().objects.size(), 1);
        QVERIFY(qobject_cast<MyAudio *>(m_fixture->app().objects.first()));
        // Back to the same screen: nothing is added again.
        m_fixture->app().navigator()->pushView(u"OptionsView"_s);
        m_fixture->app().navigator()->popView();
        // The same editor object comes back, so this is a return to an existing screen and not a
        // fresh one with an empty request.
        QCOMPARE(m_fixture->editor(), editor);
        QCOMPARE(m_fixture->app().objects.size(), 1);
    }

    void everyEditorTakesTheBoardOverOnce()
    {
        TransformView *first = m_fixture->openEditor(EditorFixture::symbolRequest());
        BoardElement *picture = m_fixture->app().objects.first();
        TransformView *second = m_fixture->openEditor();
        // A graphics item can be in one scene at a time, so taking the board over moves the
        // elements out of the earlier editor. That is why the first editor's area is empty here.
        QCOMPARE(picture->scene(), second->scene());
        QVERIFY(first->elementsInArea().isEmpty());
        m_fixture->app().navigator()->popView();
        // Going back works in the other direction too: the editor that becomes active again pulls
        // the elements into its own scene.
        QCOMPARE(picture->scene(), first->scene());
        m_fixture->app().navigator()->pushView(u"OptionsView"_s);
        m_fixture->app().navigator()->popView();
        // Leaving and returning once more must neither lose the picture nor list it twice.
        QCOMPARE(first->elementsInArea(), QList<BoardElement *> { picture });
        QCOMPARE(m_fixture->app().objects.size(), 1);
        // Only the screen that holds the element answers its touches.
        QSignalSpy touches(picture, &BoardElement::pressed);
        m_fixture->tap(centreOf(picture));
        QCOMPARE(touches.count(), 1);
        QCOMPARE(first->selected(), picture);
    }

    void aTakeOverUnlocks()
    {
        m_fixture->openEditor(EditorFixture::symbolRequest());
        auto *picture = static_cast<MyImage *>(m_fixture->app().objects.first());
        // The lock is set directly on the element, without the editor's lock button, so the test
        // depends on nothing but the take-over that follows.
        picture->blocked = true;
        m_fixture->openEditor();
        QVERIFY(!picture->blocked);
    }

    void touchesBringToTheFrontUnlessLocked()
    {
        m_fixture->openEditor(EditorFixture::symbolRequest());
        TransformView *editor
            = m_fixture->openEditor(EditorFixture::symbolRequest(u"en/symbols/1/1f511.png"_s));
        Main &app = m_fixture->app();
        auto *bottom = static_cast<MyImage *>(app.objects.at(0));
        // Both pictures land in the centre, one over the other. Moving the lower one away makes
        // sure the tap reaches it and not the one above.
        bottom->setPos(20, 20);
        // The counts below are relative to this value, because opening the two pictures has
        // already raised the counter.
        const double before = app.depthCount();
        m_fixture->tap(centreOf(bottom));
        QCOMPARE(app.depthCount(), before + 1);
        QCOMPARE(bottom->depth(), app.depthCount());
        QCOMPARE(editor->selected(), bottom);
        QVERIFY(editor->optionButton()->isVisible());
        // Touching the selected picture again raises it again.
        m_fixture->tap(centreOf(bottom));
        QCOMPARE(app.depthCount(), before + 2);

        // `lockItem()` is a toggle on the selected element: this call locks it, and the same call
        // at the end of the test unlocks it.
        editor->lockItem();
        QVERIFY(bottom->blocked);
        QCOMPARE(editor->lockButton()->imageDisplay()->source(), u"icons/609-lock.png"_s);
        // Read after locking, so the comparison below shows only what the drag does to the depth.
        const double lockedDepth = bottom->depth();
        m_fixture->drag(centreOf(bottom), centreOf(bottom) + QPointF(40, 30));
        QCOMPARE(bottom->depth(), lockedDepth);
        // A locked element keeps its place in the stack but can still be moved: (20, 20) plus the
        // drag of (40, 30) gives (60, 50).
        QCOMPARE(bottom->pos(), QPointF(60, 50));
        editor->lockItem();
        QCOMPARE(editor->lockButton()->imageDisplay()->source(), u"icons/unlock.png"_s);
    }

    void aStoredBoardIsBuiltFromItsDescriptors()
    {
        Main &app = m_fixture->app();
        // Higher than any depth in the descriptors below. If the elements took new depths instead
        // of their stored ones, the counter would move past 9.
        app.setDepthCount(9);
        // The values are mixed on purpose in type and notation: numbers with fractions, a colour
        // as a hex string, and the knockout flag once as a string and once as a Boolean. The last
        // two entries have an unknown type and no type at all.
        app.links = {
            QVariantMap { { u"type"_s, u"MyTextArea"_s }, { u"x"_s, 10 }, { u"y"_s, 20 }, { u"width"_s, 300 },
                { u"height"_s, 80 }, { u"rotation"_s, 15 }, { u"depth"_s, 3 }, { u"name"_s, u"taA"_s },
                { u"text"_s, u"It's \"mine\""_s }, { u"fontValue"_s, u"Courier"_s },
                { u"fontWeight"_s, u"bold"_s }, { u"fontStyle"_s, u"italic"_s }, { u"sizeValue"_s, 30.5 },
                { u"color"_s, u"0xff0000"_s }, { u"filtertype"_s, u"glow"_s }, { u"filtercolor"_s, 255.9 },
                { u"filtersize"_s, 12 }, { u"filternok"_s, u"true"_s } },
            QVariantMap { { u"type"_s, u"MyImage"_s }, { u"x"_s, 100 }, { u"y"_s, 200 }, { u"width"_s, 50 },
                { u"height"_s, 60 }, { u"rotation"_s, -30 }, { u"depth"_s, 7 }, { u"name"_s, u"imgB"_s },
                { u"typeSymbol"_s, u"global"_s }, { u"source"_s, u"en/symbols/1/1f3e0.png"_s },
                { u"filternok"_s, true } },
            QVariantMap { { u"type"_s, u"MyAudio"_s }, { u"x"_s, 5 }, { u"y"_s, 6 }, { u"width"_s, 200 },
                { u"height"_s, 90 }, { u"rotation"_s, 0 }, { u"depth"_s, 2 }, { u"name"_s, u"stored"_s },
                { u"pathToSound"_s, u"app-storage:/records/r.mp3"_s }, { u"nameSound"_s, u"Hello"_s } },
            QVariantMap { { u"type"_s, u"Sticker"_s }, { u"x"_s, 1 } },
            QVariantMap { { u"x"_s, 1 } },
        };
        m_fixture->openEditor(QVariantMap { { u"newTemplate"_s, u"new"_s } });
        // Five descriptors give three elements: the unknown type and the entry without a type are
        // skipped, and they do not stop the others from being built.
        QCOMPARE(app.objects.size(), 3);
        // Building reads the descriptors and leaves the list as it was, skipped entries included.
        QCOMPARE(app.links.size(), 5);
        QCOMPARE(app.depthCount(), 9.0);

        auto *text = only<MyTextAreaMXML>(app.objects);
        QCOMPARE(text->pos(), QPointF(10, 20));
        QCOMPARE(text->size(), QSizeF(300, 80));
        QCOMPARE(text->rotation(), 15.0);
        QCOMPARE(text->depth(), 3.0);
        QCOMPARE(text->name(), u"taA"_s);
        QCOMPARE(text->text(), u"It's \"mine\""_s);
        // The extra parentheses keep the macro from splitting its arguments at the commas inside
        // the braces.
        QCOMPARE(text->textStyle(), (TextStyle { u"Courier"_s, u"bold"_s, u"italic"_s, 30.5, 0xFF0000 }));
        // The colour is kept as a decimal string whatever notation it was stored in: 0xff0000 is
        // 255 times 65536, which is 16711680.
        QCOMPARE(text->colorStringValue, u"16711680"_s);
        QCOMPARE(text->filtertype, u"glow"_s);
        // The fraction is cut off and not rounded: 255.9 becomes 255, not 256.
        QCOMPARE(text->filtercolor, quint32(255));
        QCOMPARE(text->filtersize, 12.0);
        // The string "true" switches the knockout on. The picture below carries a Boolean true and
        // stays without one.
        QVERIFY(text->filternok);

        auto *picture = only<MyImage>(app.objects);
        QCOMPARE(picture->size(), QSizeF(50, 60));
        QCOMPARE(picture->rotation(), -30.0);
        QCOMPARE(picture->typeSymbol, u"global"_s);
        QCOMPARE(picture->name(), u"imgB"_s);
        // Without effect keys: no effect; a Boolean true is no knockout.
        QCOMPARE(picture->filtertype, u"none"_s);
        QVERIFY(!picture->filternok);

        auto *voice = only<MyAudio>(app.objects);
        QCOMPARE(voice->pathToSound, u"app-storage:/records/r.mp3"_s);
        QCOMPARE(voice->nameSound(), u"Hello"_s);
        QCOMPARE(voice->size(), QSizeF(200, 90));
        // Unlike the text and the picture, a voice element does not take over its stored name. The
        // descriptor says "stored", and the element still gets a name with its own prefix.
        QVERIFY(voice->name().startsWith(u"audio"_s));
    }

    void anEmptyStoredBoardBuildsNothing()
    {
        // No descriptors were set, and the fixture is fresh, so the request finds an empty list.
        m_fixture->openEditor(QVariantMap { { u"newTemplate"_s, u"new"_s } });
        QVERIFY(m_fixture->app().objects.isEmpty());
    }

    void aStyledTextComesBackByItsName()
    {
        m_fixture->openEditor(EditorFixture::textRequest(u"Grateful"_s, 28));
        auto *text = only<MyTextAreaMXML>(m_fixture->app().objects);
        text->setPos(40, 50);
        const QSizeF size = text->size();
        QVariantMap record = EditorFixture::textRequest(u"Grateful today"_s, 40);
        // "old" together with a uid marks the request as a change to an existing text. The uid is
        // the element's name, and the new values are written into that element, so the `text`
        // pointer stays valid.
        record.insert(u"typeSymbol"_s, u"old"_s);
        record.insert(u"uid"_s, text->name());
        record.insert(u"fontValue"_s, u"Times"_s);
        record.insert(u"colorStringValue"_s, u"0x00ff00"_s);
        record.insert(u"filtertype"_s, u"shadow"_s);
        record.insert(u"filtersize"_s, 8);
        // The decimal form of 0xff0000.
        record.insert(u"filtercolor"_s, 16711680);
        record.insert(u"filternok"_s, false);
        m_fixture->openEditor(record);
        QCOMPARE(m_fixture->app().objects.size(), 1);
        QCOMPARE(text->text(), u"Grateful today"_s);
        QCOMPARE(text->textStyle().family, u"Times"_s);
        QCOMPARE(text->textStyle().color, quint32(0x00FF00));
        QCOMPARE(text->sizeValue, 40);
        QCOMPARE(text->filtertype, u"shadow"_s);
        // Place and width belong to the board and not to the style record. They stay as they were
        // although the text is longer and its size goes from 28 to 40.
        QCOMPARE(text->pos(), QPointF(40, 50));
        QCOMPARE(text->width(), size.width());

        // A name that no element has must leave the text that is on the board alone.
        record.insert(u"uid"_s, u"taNOBODY"_s);
        record.insert(u"text"_s, u"lost"_s);
        m_fixture->openEditor(record);
        QCOMPARE(text->text(), u"Grateful today"_s);
    }

    void editingATextOpensTheStyleEditorWithItsOldRecord_data()
    {
        QTest::addColumn<QString>("color");
        QTest::addColumn<QString>("sent");
        QTest::newRow("red") << u"0xff0000"_s << u"0xff0000"_s;
        // A decimal colour is rewritten as 0x and six hex digits, padded with zeros: 255 is 0xff
        // and is sent as 0x0000ff.
        QTest::newRow("blue") << u"255"_s << u"0x0000ff"_s;
        QTest::newRow("black") << u"0x000000"_s << u"0x000000"_s;
    }
    // Covers the outward half of restyling: the request handed to the style screen carries the
    // keys that the editor understands when such a record comes back.
    void editingATextOpensTheStyleEditorWithItsOldRecord()
    {
        QFETCH(QString, color);
        QFETCH(QString, sent);
        QVariantMap request = EditorFixture::textRequest(u"Brave"_s, 28);
        request.insert(u"colorStringValue"_s, color);
        m_fixture->openEditor(request);
        auto *text = only<MyTextAreaMXML>(m_fixture->app().objects);
        m_fixture->doubleTap(centreOf(text));
        QCOMPARE(m_fixture->topName(), u"FontView"_s);
        const QVariantMap record = m_fixture->app().navigator()->activeView()->request();
        QCOMPARE(record.value(u"typeSymbol"_s), u"old"_s);
        // The name is what leads the changed style back to this element.
        QCOMPARE(record.value(u"uid"_s), text->name());
        QCOMPARE(record.value(u"text"_s), u"Brave"_s);
        QCOMPARE(record.value(u"sizeValue"_s).toInt(), 28);
        QCOMPARE(record.value(u"colorStringValue"_s).toString(), sent);
        QCOMPARE(record.value(u"fontValue"_s), u"Verdana"_s);
        QCOMPARE(record.value(u"filtertype"_s), u"none"_s);
        QCOMPARE(record.value(u"filternok"_s), QVariant(false));
    }

    void cloningMakesAFreshCopy()
    {
        TransformView *editor = m_fixture->openEditor(EditorFixture::symbolRequest());
        auto *picture = static_cast<MyImage *>(m_fixture->app().objects.first());
        // Size, rotation and position are all moved off their defaults, so a copy that took over
        // any of them would fail one of the checks below.
        picture->setSize(QSizeF(300, 300));
        picture->setRotation(20);
        picture->setPos(10, 10);
        // Cloning works on the selection, so the picture has to be selected first.
        m_fixture->tap(centreOf(picture));
        editor->cloneSelected();
        QCOMPARE(m_fixture->app().objects.size(), 2);
        auto *copy = static_cast<MyImage *>(m_fixture->app().objects.last());
        // The copy is placed like a new catalogue picture, with the default size and no rotation,
        // and shares only what it shows with the original.
        QCOMPARE(copy->size(), QSizeF(128, 128));
        QCOMPARE(copy->rotation(), 0.0);
        QCOMPARE(
            copy->pos(), QPointF(editor->areaSize().width() / 2 - 64, editor->areaSize().height() / 2 - 64));
        QCOMPARE(copy->typeSymbol, picture->typeSymbol);
        // The selection stays on the original, so a second clone would again be made from it.
        QCOMPARE(editor->selected(), picture);
    }

    void theDeleteButtonRemovesTheSelection()
    {
        TransformView *editor = m_fixture->openEditor(EditorFixture::symbolRequest());
        // A QPointer turns null when its object is deleted. It can be tested after the tap, where
        // a plain pointer would dangle.
        QPointer<BoardElement> picture = m_fixture->app().objects.first();
        m_fixture->tap(centreOf(picture));
        QSignalSpy deletes(editor->tool(), &CustomUITransformTool::deleteTarget);
        HandleControl *button = editor->tool()->skin()->deleteButton();
        // The button's own origin, mapped to the scene, follows the tool wherever the selection
        // has put it.
        const QPointF at = button->mapToScene(QPointF(0, 0));
        m_fixture->tap(at);
        QCOMPARE(deletes.count(), 1);
        // The element is destroyed by the time the tap returns, not merely taken off the board.
        QVERIFY(picture.isNull());
        QVERIFY(m_fixture->app().objects.isEmpty());
        QVERIFY(!editor->tool()->isVisible());
        QVERIFY(!editor->optionButton()->isVisible());
        // A new editor takes over what the board holds, so this shows that the deleted picture
        // does not come back.
        m_fixture->openEditor();
        QVERIFY(m_fixture->app().objects.isEmpty());
    }

    void theWayHomeAsksFirst_data()
    {
        QTest::addColumn<bool>("confirm");
        QTest::newRow("OK empties the board") << true;
        QTest::newRow("cancel keeps it") << false;
    }
    void theWayHomeAsksFirst()
    {
        QFETCH(bool, confirm);
        TransformView *editor = m_fixture->openEditor(EditorFixture::symbolRequest());
        // This overload of tapping works on a widget. The fixture's `tap()` takes a scene position
        // and is used for elements.
        TestSupport::tap(editor->homeButton());
        auto *question = qobject_cast<TwoButtonAlert *>(PopUpContainer::topOpen());
        QVERIFY(question);
        QCOMPARE(question->labelText(), Main::text(u"GOTO_MAIN"_s));
        // The second button is the confirming one, the first one cancels.
        TestSupport::tap(confirm ? question->secondButton() : question->firstButton());
        // Both rows share this check: the board is empty exactly when the question was confirmed.
        QCOMPARE(m_fixture->app().objects.isEmpty(), confirm);
        QCOMPARE(m_fixture->topName(), confirm ? u"FirstView"_s : u"TransformView"_s);
        if (confirm) {
            m_fixture->openEditor();
            QVERIFY(m_fixture->editor()->elementsInArea().isEmpty());
        }
    }

    // With the home question open, the keyboard cannot reach the editor's buttons beneath it.
    void theHomeQuestionKeepsTheKeysFromTheEditor()
    {
        // Key presses go to the focus widget, and a widget only has the focus in an active window.
        QVERIFY(m_fixture->activateWindow());
        TransformView *editor = m_fixture->openEditor(EditorFixture::symbolRequest());
        QSignalSpy saves(editor->saveButton(), &ImageButton::clicked);
        QSignalSpy adds(editor->itemsButton(), &ImageButton::clicked);
        TestSupport::tap(editor->homeButton());
        auto *question = qobject_cast<TwoButtonAlert *>(PopUpContainer::topOpen());
        QVERIFY(question);
        QSet<QWidget *> reached;
        // Eight steps are more than the question has buttons, so the focus has to wrap round
        // inside it, which is where it could escape to the editor.
        for (int step = 0; step < 8; ++step) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QWidget *focused = QApplication::focusWidget();
            QVERIFY2(focused == question || question->isAncestorOf(focused),
                qPrintable(focused ? focused->objectName() : u"nothing"_s));
            reached.insert(focused);
        }
        // Without this, a focus stuck on a single widget would also pass the loop above.
        QVERIFY(reached.contains(question->firstButton()) && reached.contains(question->secondButton()));
        // Space answers the question with the button that has the focus, and presses nothing beneath.
        while (QApplication::focusWidget() != question->firstButton())
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        // Closing may need a few turns of the event loop, so the condition is polled for a while
        // instead of being read once.
        QTRY_VERIFY(!question->isOpen());
        QCOMPARE(saves.count(), 0);
        QCOMPARE(adds.count(), 0);
        // The first button cancels, so the editor stays on top and the picture on the board.
        QCOMPARE(m_fixture->topName(), u"TransformView"_s);
        QCOMPARE(m_fixture->app().objects.size(), 1);
    }

    void theAddCalloutLeadsToSixScreens_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("screen");
        // An empty tip stands for a screen that is opened without any request.
        QTest::addColumn<QString>("tip");
        QTest::newRow("symbols") << u"symbolsItemBtn"_s << u"CategoryView"_s << u"newSymbol"_s;
        QTest::newRow("own symbols") << u"mySymbolsItemBtn"_s << u"MySymbolsView"_s << QString();
        QTest::newRow("affirmations") << u"affItemBtn"_s << u"CategoryView"_s << u"newAff"_s;
        QTest::newRow("own affirmations") << u"myAffItemBtn"_s << u"MyAffirm"_s << QString();
        QTest::newRow("voice records") << u"voiceItemBtn"_s << u"RecordsList"_s << QString();
        QTest::newRow("background") << u"bgItemBtn"_s << u"BackGroundImage"_s << QString();
    }
    void theAddCalloutLeadsToSixScreens()
    {
        QFETCH(QString, button);
        QFETCH(QString, screen);
        QFETCH(QString, tip);
        TransformView *editor = m_fixture->openEditor();
        TestSupport::tap(editor->itemsButton());
        QVERIFY(editor->itemsWnd()->isOpen());
        // The buttons are found by their object names, so the names in the data rows must match
        // those set in the callout.
        auto *control = editor->itemsWnd()->findChild<ImageButton *>(button);
        QVERIFY(control);
        TestSupport::tap(control);
        // Choosing an entry closes the callout, so it is not left open when the user comes back.
        QVERIFY(!editor->itemsWnd()->isOpen());
        QCOMPARE(m_fixture->topName(), screen);
        View *top = m_fixture->app().navigator()->activeView();
        // The two catalogue entries lead to the same screen, and only the tip in the request tells
        // them apart.
        QCOMPARE(top->hasData(), !tip.isEmpty());
        if (!tip.isEmpty())
            QCOMPARE(top->request().value(u"tip"_s).toString(), tip);
    }

    void theOptionsCalloutFitsTheSelection()
    {
        m_fixture->openEditor(EditorFixture::textRequest(u"Bold move"_s));
        TransformView *editor = m_fixture->openEditor(EditorFixture::symbolRequest());
        auto *picture = only<MyImage>(m_fixture->app().objects);
        auto *text = only<MyTextAreaMXML>(m_fixture->app().objects);
        // Moves the picture off the text, so that each of them can be tapped on its own.
        picture->setPos(10, 10);
        m_fixture->tap(centreOf(picture));
        TestSupport::tap(editor->optionButton());
        QVERIFY(editor->optionsWnd()->isOpen());
        // A picture can be cloned but not edited, and a text the other way round. The callout has
        // to be fitted to the selection each time it opens.
        QVERIFY(editor->cloneButton()->isVisible() && !editor->editButton()->isVisible());
        // The lock button leaves the callout open.
        TestSupport::tap(editor->lockButton());
        QVERIFY(editor->optionsWnd()->isOpen());
        QVERIFY(picture->blocked);
        m_fixture->tap(centreOf(text));
        QVERIFY(!editor->optionsWnd()->isOpen());
        TestSupport::tap(editor->optionButton());
        QVERIFY(editor->editButton()->isVisible() && !editor->cloneButton()->isVisible());
        TestSupport::tap(editor->editButton());
        QCOMPARE(m_fixture->topName(), u"FontView"_s);
    }

    // The options button leaves no other callout of the editor open beneath its own.
    void theOptionsButtonClosesTheAddAndEffectsCallouts()
    {
        QVERIFY(m_fixture->activateWindow());
        TransformView *editor = m_fixture->openEditor(EditorFixture::symbolRequest());
        // The options button only shows for a selected element, so the picture is selected first.
        m_fixture->tap(centreOf(m_fixture->app().objects.first()));
        TestSupport::tap(editor->optionButton());
        TestSupport::tap(editor->filtersButton());
        QVERIFY(editor->filterWnd()->isOpen());
        QVERIFY(!editor->optionsWnd()->isOpen());
        TestSupport::tap(editor->optionButton());
        QVERIFY(editor->optionsWnd()->isOpen());
        QVERIFY(!editor->filterWnd()->isOpen());

        TestSupport::tap(editor->itemsButton());
        QVERIFY(editor->itemsWnd()->isOpen());
        TestSupport::tap(editor->optionButton());
        QVERIFY(editor->optionsWnd()->isOpen());
        QVERIFY(!editor->itemsWnd()->isOpen());
        // Compares the whole list of open pop-ups, so any other one left open would fail here as
        // well.
        QCOMPARE(PopUpContainer::openPopUps(), QList<PopUpContainer *> { editor->optionsWnd() });
    }

    // Coming back to the editor unlocks the element still selected there, and the lock button says so.
    void theLockButtonShowsTheLockOfTheElementTakenBack()
    {
        QVERIFY(m_fixture->activateWindow());
        TransformView *editor = m_fixture->openEditor(EditorFixture::symbolRequest());
        auto *picture = static_cast<MyImage *>(m_fixture->app().objects.first());
        m_fixture->tap(centreOf(picture));
        TestSupport::tap(editor->optionButton());
        TestSupport::tap(editor->lockButton());
        QVERIFY(picture->blocked);
        QCOMPARE(editor->lockButton()->imageDisplay()->source(), u"icons/609-lock.png"_s);

        // To the catalogue and back by the back key.
        TestSupport::tap(editor->itemsButton());
        TestSupport::tap(editor->itemsWnd()->findChild<ImageButton *>(u"symbolsItemBtn"_s));
        QCOMPARE(m_fixture->topName(), u"CategoryView"_s);
        // Escape acts as the back key and returns to the editor beneath the catalogue.
        QTest::keyClick(m_fixture->app().window(), Qt::Key_Escape);
        QCOMPARE(m_fixture->editor(), editor);
        // The selection survives the trip while the lock does not, so the button's picture has to
        // be brought up to date without a new selection.
        QCOMPARE(editor->selected(), picture);
        QVERIFY(!picture->blocked);
        TestSupport::tap(editor->optionButton());
        QVERIFY(editor->optionsWnd()->isOpen());
        QCOMPARE(editor->lockButton()->imageDisplay()->source(), u"icons/unlock.png"_s);
        // One tap locks it again.
        TestSupport::tap(editor->lockButton());
        QVERIFY(picture->blocked);
        QCOMPARE(editor->lockButton()->imageDisplay()->source(), u"icons/609-lock.png"_s);
    }

    // The play button stays in the middle of the element's height, whatever size the element takes.
    void aVoiceElementsPlayButtonStaysCentred()
    {
        QVERIFY(m_fixture->activateWindow());
        TransformView *editor = m_fixture->openEditor(
            QVariantMap { { u"audio"_s, u"app-storage:/records/myVoice9.mp3"_s }, { u"name"_s, u"Hi"_s } });
        auto *voice = only<MyAudio>(m_fixture->app().objects);
        voice->setPos(200, 200);
        // Works out the expected centre from the element's present size and position at each call,
        // so it also holds after the drag below has changed the height.
        const auto buttonCentre = [voice] {
            return voice->mapToScene(
                QPointF(MyAudio::innerSpace + voice->playBtn()->width() / 2.0, voice->height() / 2));
        };
        // A quarter of the width to the right of the centre, away from the button at the left
        // edge, so the tap selects the element without playing it.
        m_fixture->tap(centreOf(voice) + QPointF(voice->width() / 4, 0));
        QCOMPARE(editor->selected(), voice);
        // The finger drags the free corner down by 90 px.
        const double before = voice->height();
        HandleControl *corner = editor->tool()->skin()->bottomRightControl();
        const QPointF grip = corner->mapToScene(QPointF(0, 0));
        m_fixture->drag(grip, grip + QPointF(0, 90));
        QCOMPARE(voice->height(), before + 90);
        // The button is a widget inside the scene. Its real place is read through its proxy,
        // independently of the expected centre worked out above.
        const QGraphicsProxyWidget *proxy = voice->playBtn()->graphicsProxyWidget();
        const QRectF button = proxy->mapRectToScene(proxy->boundingRect());
        QCOMPARE(button.center().y(), buttonCentre().y());
        QCOMPARE(button.left(), voice->x() + MyAudio::innerSpace);

        // A tap in the middle of the button plays the record.
        QSignalSpy requests(voice, &MyAudio::playSound);
        m_fixture->tap(buttonCentre());
        QCOMPARE(requests.count(), 1);
        QVERIFY(voice->isPlaying);
    }

    void aVoiceElementPlaysAndStops()
    {
        m_fixture->openEditor(EditorFixture::symbolRequest());
        TransformView *editor = m_fixture->openEditor(
            QVariantMap { { u"audio"_s, u"app-storage:/records/myVoice9.mp3"_s }, { u"name"_s, u"Hi"_s } });
        auto *voice = only<MyAudio>(m_fixture->app().objects);
        auto *picture = only<MyImage>(m_fixture->app().objects);
        picture->setPos(10, 10);
        // Well away from the picture, so neither element covers the other for the taps.
        voice->setPos(400, 300);
        m_fixture->tap(centreOf(picture));
        QVERIFY(editor->optionButton()->isVisible());

        QSignalSpy requests(voice, &MyAudio::playSound);
        const QPointF onButton = voice->mapToScene(
            QPointF(MyAudio::innerSpace + voice->playBtn()->width() / 2.0, voice->height() / 2));
        // The same button starts and stops: the first tap asks for the record, the second asks for
        // silence.
        for (int i = 0; i < 2; ++i)
            m_fixture->tap(onButton);
        QCOMPARE(requests.count(), 2);
        // The signal carries the path when playing starts and the word "stop" when it ends, under
        // the same event type, so a receiver has to look at the data to tell them apart.
        QCOMPARE(
            requests.at(0).first().value<PlaySoundEvent>().data(), u"app-storage:/records/myVoice9.mp3"_s);
        QCOMPARE(requests.at(1).first().value<PlaySoundEvent>().data(), u"stop"_s);
        QCOMPARE(requests.at(0).first().value<PlaySoundEvent>().type(), u"dataLoaded"_s);
        QVERIFY(!voice->isPlaying);
        QCOMPARE(voice->playBtn()->imageDisplay()->source(), u"icons/play_sound.png"_s);
        // The taps selected the voice element, which has no options.
        QCOMPARE(editor->selected(), voice);
        // It was visible for the picture before, so this shows that changing the selection hides
        // it again.
        QVERIFY(!editor->optionButton()->isVisible());
        const PlaySoundEvent copy = requests.at(0).first().value<PlaySoundEvent>().clone();
        QCOMPARE(copy.data(), u"app-storage:/records/myVoice9.mp3"_s);
        QVERIFY(!copy.bubbles() && !copy.cancelable());
    }

    void theBackgroundFollowsTheOptions_data()
    {
        QTest::addColumn<QString>("color");
        QTest::newRow("hex") << u"0xffffff"_s;
        // The same white as in the hex row: 0xffffff is 16777215.
        QTest::newRow("decimal") << u"16777215"_s;
    }
    void theBackgroundFollowsTheOptions()
    {
        QFETCH(QString, color);
        QVERIFY(TestSupport::setOptions(m_fixture->app(), { { u"bgcolor"_s, color } }));
        TransformView *editor = m_fixture->openEditor();
        QCOMPARE(editor->backgroundcolorInt, quint32(0xFFFFFF));
        // The number is normalised, but the string stays in the notation in which it was set.
        QCOMPARE(editor->backgroundcolorString, color);
        QCOMPARE(editor->scene()->backgroundColor(), quint32(0xFFFFFF));
        QVERIFY(!editor->scene()->hasBackgroundPicture());
        QVERIFY(TestSupport::setOptions(m_fixture->app(), { { u"bgimage"_s, u"en/bg/5.jpg"_s } }));
        m_fixture->openEditor();
        // The options are read when an editor opens, so the check goes to the newest editor and
        // not to the one opened before the picture was set.
        QVERIFY(m_fixture->editor()->scene()->hasBackgroundPicture());
    }

    void noGuidelinesWhenTheyAreOff()
    {
        // Set before any editor opens. The two pictures that follow give the tool a second element
        // that it could draw guidelines for, so an empty list comes from the option and not from a
        // lack of neighbours.
        QVERIFY(TestSupport::setOptions(m_fixture->app(), { { u"gardline"_s, u"no"_s } }));
        m_fixture->openEditor(EditorFixture::symbolRequest());
        TransformView *editor = m_fixture->openEditor(EditorFixture::symbolRequest());
        BoardElement *second = m_fixture->app().objects.last();
        second->setPos(10, 10);
        m_fixture->tap(centreOf(second));
        QVERIFY(!editor->useGuides);
        QVERIFY(editor->tool()->guidelines().isEmpty());
    }

    void aTapOnAnEmptySpotClearsTheSelection()
    {
        TransformView *editor = m_fixture->openEditor(EditorFixture::symbolRequest());
        BoardElement *picture = m_fixture->app().objects.first();
        m_fixture->tap(centreOf(picture));
        QVERIFY(editor->tool()->isVisible());
        // The picture lies near the centre, so a point close to the corner hits no element.
        m_fixture->tap(QPointF(3, 3));
        QVERIFY(!editor->selected());
        QVERIFY(!editor->tool()->isVisible());
        QVERIFY(!editor->optionButton()->isVisible());
    }

private:
    // Owned here and replaced for each run. Pointers to an editor or an element must not be kept
    // beyond a single test.
    std::unique_ptr<EditorFixture> m_fixture;
};

// Creates the QApplication that the widgets need before any test runs. The moc file is included
// below because the class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(TestTransformView)
#include "tst_transformview.moc"
