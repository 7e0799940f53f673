/*
 * Works the effects callout through its own controls and checks two things side by side: the
 * filter fields kept on the element and the FilterEffect that draws them. selectedPicture() is the
 * common start, with one picture placed, selected and its callout open. The fields are what lasts:
 * the drawn effect can be taken off and built again from them when another editor takes over the
 * board. Further tests follow what goes on beyond one editor screen, namely a playing record and
 * an offer that comes up later. The audio tests are skipped where there is no sound output.
 */
#include "EditorFixture.h"
#include "editor/ColorPicker.h"
#include "editor/EffectsCallout.h"
#include "editor/MyAudio.h"
#include "editor/MyImage.h"
#include "editor/MyTextAreaMXML.h"
#include "platform/device/Clock.h"
#include "platform/navigation/ViewNavigator.h"
#include "platform/pictures/BitmapImage.h"
#include "platform/pictures/FilterEffect.h"
#include "platform/popups/CalloutContainer.h"
#include "platform/sound/SoundPlayer.h"
#include "platform/storage/Storage.h"
#include "platform/storage/StorageUrl.h"
#include "shell/MainWindow.h"
#include "support/FakeHttpServer.h"
#include "support/ToneMp3.h"
#include "widgets/ImageButton.h"

#include <QAudioDevice>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QMediaDevices>
#include <QPointer>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSlider>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

// A clock that stands still at the given time, so that a value stored from it can be compared
// exactly.
class FixedClock final : public Clock
{
public:
    explicit FixedClock(qint64 now) : m_now(now) { }
    qint64 nowMs() const override { return m_now; }

private:
    qint64 m_now;
};

// Null when the element has no effect or one of another class, so it also serves as the check that
// a filter is drawn at all.
FilterEffect *effectOf(BoardElement *element)
{
    return qobject_cast<FilterEffect *>(element->graphicsEffect());
}

} // namespace

class TestEffects final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QCoreApplication::setApplicationName(u"quentaro"_s); }
    void init() { m_fixture = std::make_unique<EditorFixture>(); }
    void cleanup() { m_fixture.reset(); }

    void theCalloutShowsTheElementsEffectAndChangesNothing()
    {
        Main &app = m_fixture->app();
        // One saved element with a glow already on it. The list has to be filled before the editor
        // opens, because the board is built from it then. The colour is a plain number, 255, which
        // is pure blue, and the knockout flag is the text "false", which must not count as set
        // just for not being empty.
        app.links = { QVariantMap { { u"type"_s, u"MyTextArea"_s }, { u"x"_s, 100 }, { u"y"_s, 100 },
            { u"width"_s, 300 }, { u"height"_s, 60 }, { u"rotation"_s, 0 }, { u"depth"_s, 1 },
            { u"name"_s, u"taX"_s }, { u"text"_s, u"Shine"_s }, { u"fontValue"_s, u"Verdana"_s },
            { u"fontWeight"_s, u"bold"_s }, { u"fontStyle"_s, u"normal"_s }, { u"sizeValue"_s, 30 },
            { u"color"_s, u"0"_s }, { u"filtertype"_s, u"glow"_s }, { u"filtercolor"_s, 255 },
            { u"filtersize"_s, 12 }, { u"filternok"_s, u"false"_s } } };
        TransformView *editor = m_fixture->openEditor(QVariantMap { { u"newTemplate"_s, u"new"_s } });
        auto *text = static_cast<MyTextAreaMXML *>(app.objects.first());
        QVERIFY(effectOf(text));
        // Checked before the callout opens, so that the effect is known to come from the saved
        // fields and not from the controls.
        QCOMPARE(effectOf(text)->parameters(), FilterEffect::glow(12, QColor(0, 0, 255)));
        m_fixture->tap(centreOf(text));
        editor->openEffects();
        QVERIFY(editor->filterWnd()->isOpen());
        QVERIFY(editor->filterWnd()->glowRadio()->isChecked());
        QCOMPARE(editor->filterWnd()->effectSlider()->value(), 12);
        QCOMPARE(editor->filterWnd()->effectColorPicker()->color(), quint32(255));
        QVERIFY(!editor->filterWnd()->knockCheck()->isChecked());
        // Filling the controls changes their values, and a change made by the user is applied at
        // once. These two checks prove that the filling is not taken for such a change and written
        // back to the element.
        QCOMPARE(text->filtertype, u"glow"_s);
        QCOMPARE(effectOf(text)->parameters(), FilterEffect::glow(12, QColor(0, 0, 255)));
    }

    void theControlsApplyAtOnce_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("value");
        QTest::addColumn<bool>("knockout");
        QTest::newRow("shadow 10") << u"shadow"_s << 10 << false;
        // A size of 0 is still a shadow: the element keeps its effect, with distance and blur both
        // 0, unlike the choice of none.
        QTest::newRow("shadow 0") << u"shadow"_s << 0 << false;
        QTest::newRow("glow 10 knocked out") << u"glow"_s << 10 << true;
    }
    void theControlsApplyAtOnce()
    {
        QFETCH(QString, kind);
        QFETCH(int, value);
        QFETCH(bool, knockout);
        TransformView *editor = selectedPicture();
        auto *picture = static_cast<MyImage *>(editor->selected());
        // The colour is picked while no effect is chosen yet. It has to be kept and used by the
        // kind tapped next.
        editor->filterWnd()->effectColorPicker()->setColor(0xFF0000);
        TestSupport::tap(
            kind == u"glow" ? editor->filterWnd()->glowRadio() : editor->filterWnd()->shadowRadio());
        if (knockout)
            TestSupport::tap(editor->filterWnd()->knockCheck());
        // Every step of the slider shows on the element.
        editor->filterWnd()->effectSlider()->setValue(value + 3);
        QCOMPARE(picture->filtersize, double(value + 3));
        editor->filterWnd()->effectSlider()->setValue(value);
        QCOMPARE(picture->filtertype, kind);
        QCOMPARE(picture->filtersize, double(value));
        QCOMPARE(picture->filternok, knockout);
        QCOMPARE(picture->filtercolor, quint32(0xFF0000));
        // What is drawn is derived from the one slider value. A shadow of 10 lies 10 px away with
        // a blur of 5 and strength 1. A glow of 10 has a blur of 20 and strength 4.
        const FilterEffect::Parameters drawn = effectOf(picture)->parameters();
        if (kind == u"shadow") {
            QCOMPARE(drawn.kind, FilterEffect::Kind::DropShadow);
            QCOMPARE(drawn.distance, double(value));
            QCOMPARE(drawn.blurX, value * 0.5);
            QCOMPARE(drawn.blurY, value * 0.5);
            QCOMPARE(drawn.strength, 1.0);
        } else {
            QCOMPARE(drawn.kind, FilterEffect::Kind::Glow);
            QCOMPARE(drawn.blurX, value * 2.0);
            QCOMPARE(drawn.strength, value * 0.4);
        }
        QCOMPARE(drawn.knockout, knockout);
        QCOMPARE(drawn.color, QColor(255, 0, 0));
        QCOMPARE(drawn.alpha, 1.0);
    }

    void noneKeepsTheOtherFieldsAndClearResetsAll()
    {
        TransformView *editor = selectedPicture();
        auto *picture = static_cast<MyImage *>(editor->selected());
        editor->filterWnd()->effectColorPicker()->setColor(0x00FF00);
        TestSupport::tap(editor->filterWnd()->glowRadio());
        TestSupport::tap(editor->filterWnd()->knockCheck());
        editor->filterWnd()->effectSlider()->setValue(7);
        // None takes the drawing off the element but leaves size, colour and knockout in its
        // fields, so that choosing a kind again can go on from them.
        TestSupport::tap(editor->filterWnd()->noneRadio());
        QCOMPARE(picture->filtertype, u"none"_s);
        QVERIFY(!picture->graphicsEffect());
        QCOMPARE(picture->filtersize, 7.0);
        QCOMPARE(picture->filtercolor, quint32(0x00FF00));
        QVERIFY(picture->filternok);

        TestSupport::tap(editor->filterWnd()->glowRadio());
        QVERIFY(effectOf(picture));
        // Clearing differs from none: it also sets size, colour and knockout back and closes the
        // callout.
        editor->cancelEffects();
        QCOMPARE(picture->filtertype, u"none"_s);
        QCOMPARE(picture->filtersize, 0.0);
        QCOMPARE(picture->filtercolor, quint32(0));
        QVERIFY(!picture->filternok);
        QVERIFY(!picture->graphicsEffect());
        QVERIFY(!editor->filterWnd()->isOpen());
    }

    void theCalloutActsOnlyWhileOpen()
    {
        TransformView *editor = selectedPicture();
        auto *picture = static_cast<MyImage *>(editor->selected());
        TestSupport::tap(editor->filterWnd()->shadowRadio());
        editor->filterWnd()->effectSlider()->setValue(5);
        // Selecting another element closes the callout; its controls then change nothing.
        m_fixture->openEditor(EditorFixture::symbolRequest(u"en/symbols/2/2708-fe0f.png"_s));
        // The request opened a new editor screen, so the callout checked from here on is the one
        // of that screen. The first picture stays on the board and its pointer stays good.
        editor = m_fixture->editor();
        BoardElement *other = m_fixture->app().objects.last();
        // Away from the first picture at (40, 40), so that the tap hits the new one.
        other->setPos(300, 300);
        m_fixture->tap(centreOf(other));
        QVERIFY(!editor->filterWnd()->isOpen());
        // Set on a closed callout. The first picture must keep its 5, and the newly selected one
        // must not get an effect.
        editor->filterWnd()->effectSlider()->setValue(20);
        QCOMPARE(picture->filtersize, 5.0);
        QCOMPARE(static_cast<MyImage *>(other)->filtertype, u"none"_s);
    }

    void aTakeOverDrawsTheEffectsAgain()
    {
        TransformView *editor = selectedPicture();
        auto *picture = static_cast<MyImage *>(editor->selected());
        TestSupport::tap(editor->filterWnd()->glowRadio());
        editor->filterWnd()->effectSlider()->setValue(6);
        // Qt deletes the old effect here, but the element's fields still say glow and 6. Only an
        // editor that draws from the fields brings it back.
        picture->setGraphicsEffect(nullptr);
        m_fixture->openEditor();
        QVERIFY(effectOf(picture));
        // No colour was picked in this test, so the glow is rebuilt in the starting colour, black.
        QCOMPARE(effectOf(picture)->parameters(), FilterEffect::glow(6, QColor(Qt::black)));
    }

    void theEndOfASoundShowsThePlayButtonAgain()
    {
        if (QMediaDevices::audioOutputs().isEmpty())
            QSKIP("no audio output: the test script starts a PulseAudio daemon with a null sink");
        // Half a second is short enough to wait for. An empty address means that the record could
        // not be written.
        const QString url = storedRecord(u"myVoice5.mp3"_s, 0.5);
        QVERIFY(!url.isEmpty());
        TransformView *editor
            = m_fixture->openEditor(QVariantMap { { u"audio"_s, url }, { u"name"_s, u"Calm"_s } });
        auto *voice = static_cast<MyAudio *>(m_fixture->app().objects.first());
        QSignalSpy ended(editor->player(), &SoundPlayer::ended);
        // The middle of the play button: the inner space and half the button's width from the left
        // edge, and half the element's height down.
        const QPointF button = voice->mapToScene(
            QPointF(MyAudio::innerSpace + voice->playBtn()->width() / 2.0, voice->height() / 2));
        m_fixture->tap(button);
        // While the record plays the same button offers to stop it, so the picture on it changes
        // with isPlaying in both directions.
        QVERIFY(voice->isPlaying);
        QCOMPARE(voice->playBtn()->imageDisplay()->source(), u"icons/stop_sound.png"_s);
        QVERIFY(ended.wait(10000));
        QVERIFY(!voice->isPlaying);
        QCOMPARE(voice->playBtn()->imageDisplay()->source(), u"icons/play_sound.png"_s);
    }

    // Leaving the editor by the back key does not end a record that plays.
    void aRecordPlaysOnWhenTheBackKeyLeavesTheEditor()
    {
        if (QMediaDevices::audioOutputs().isEmpty())
            QSKIP("no audio output: the test script starts a PulseAudio daemon with a null sink");
        // Longer than the record of the test before, so that it is still playing once the back key
        // has been handled.
        const QString url = storedRecord(u"myVoice6.mp3"_s, 1.5);
        QVERIFY(!url.isEmpty());
        QVERIFY(m_fixture->activateWindow());
        // Guarded pointers turn null when their object dies. Here they tell the two lifetimes
        // apart: the editor screen has to go, while its player has to live on.
        QPointer<TransformView> editor
            = m_fixture->openEditor(QVariantMap { { u"audio"_s, url }, { u"name"_s, u"Calm"_s } });
        auto *voice = static_cast<MyAudio *>(m_fixture->app().objects.first());
        m_fixture->tap(voice->mapToScene(
            QPointF(MyAudio::innerSpace + voice->playBtn()->width() / 2.0, voice->height() / 2)));
        QPointer<SoundPlayer> player = editor->player();
        QVERIFY(player->isPlaying());

        QTest::keyClick(m_fixture->app().window(), Qt::Key_Escape);
        QCOMPARE(m_fixture->topName(), u"FirstView"_s);
        // The screen is deleted only some time after it leaves the stack, so the check waits while
        // events are handled.
        QTRY_VERIFY(editor.isNull());
        QVERIFY(player);
        QVERIFY(player->isPlaying());
        // The record has to play to its own end, which shows that it was neither stopped nor
        // paused along with the screen.
        QSignalSpy ended(player.data(), &SoundPlayer::ended);
        QVERIFY(ended.wait(10000));
        // Every editor screen plays through the same player, so a later one can stop what plays.
        TransformView *next = m_fixture->openEditor();
        QCOMPARE(next->player(), player.data());
    }

    // The offer comes up over whatever screen shows by then: the user went on to the catalogue, or
    // left the editor by the back key, within the three seconds.
    void aDueOfferComesUpOverTheScreenShowingThen_data()
    {
        QTest::addColumn<bool>("backKey");
        QTest::addColumn<QStringList>("screens");
        // The expected stack from bottom to top, with the offer's StartView last. After the back
        // key the editor is missing from it, because it was removed and not covered.
        QTest::newRow("on to the catalogue")
            << false << QStringList { u"FirstView"_s, u"TransformView"_s, u"CategoryView"_s, u"StartView"_s };
        QTest::newRow("back by the back key") << true << QStringList { u"FirstView"_s, u"StartView"_s };
    }
    void aDueOfferComesUpOverTheScreenShowingThen()
    {
        QFETCH(bool, backKey);
        QFETCH(QStringList, screens);
        FakeHttpServer server;
        QVERIFY(server.listen());
        // The offer is served by a local server, so title and request can be checked without the
        // network.
        server.reply("POST", "/getnewsymbol.php",
            FakeHttpResponse { 200, "application/json",
                "{\"title\": \"Sunrise\", \"atlas\": \"http://127.0.0.1:9/sun.png\", \"desc\": \"A new "
                "day\"}",
                false });
        // The server's address is known only once it listens, and the app takes its settings when
        // it is built. So the fixture made by init() is thrown away and built again with them.
        Settings settings = TestSupport::testSettings();
        settings.assetsUrl = server.baseUrl();
        m_fixture.reset();
        m_fixture = std::make_unique<EditorFixture>(settings);
        // Set before the editor opens, so that the visit is stamped with this time. The app takes
        // ownership of the clock.
        m_fixture->app().setClock(std::make_unique<FixedClock>(qint64(1767000000000)));
        QVERIFY(m_fixture->activateWindow());
        QPointer<TransformView> editor = m_fixture->openEditor();
        if (backKey) {
            QTest::keyClick(m_fixture->app().window(), Qt::Key_Escape);
            QCOMPARE(m_fixture->topName(), u"FirstView"_s);
            // The editor screen is gone, not merely covered.
            QTRY_VERIFY(editor.isNull());
        } else {
            // The way of a user to the catalogue: the button opens the items callout, and the
            // symbols button in it is found by its object name.
            TestSupport::tap(editor->itemsButton());
            TestSupport::tap(editor->itemsWnd()->findChild<ImageButton *>(u"symbolsItemBtn"_s));
            QCOMPARE(m_fixture->topName(), u"CategoryView"_s);
        }
        // Twice the three seconds after which the offer is due, to leave room for the request and
        // a slow machine.
        QTRY_COMPARE_WITH_TIMEOUT(m_fixture->topName(), u"StartView"_s, 6000);
        QCOMPARE(m_fixture->app().navigator()->viewNames(), screens);
        QCOMPARE(m_fixture->app().startTitle, u"Sunrise"_s);
        // The stored visit is the clock's time less 1000000000000: 1767000000000 becomes
        // 767000000000, as text.
        QCOMPARE(m_fixture->app().options().row().LAST_VISIT, u"767000000000"_s);
        // One request in all: leaving the editor must neither drop the question nor ask it twice.
        QCOMPARE(server.requests.size(), 1);
        QCOMPARE(server.requests.first().target, QByteArray("/getnewsymbol.php?lang=en"));
    }

    void screens_data() { TestSupport::addDpiClassRows(240); }
    void screens()
    {
        QFETCH(QSize, screen);
        QFETCH(double, density);
        QFETCH(int, dpi);
        m_fixture.reset();
        m_fixture = std::make_unique<EditorFixture>(TestSupport::testSettings(screen, density));
        Main &app = m_fixture->app();
        QVERIFY(TestSupport::setOptions(app, { { u"bgimage"_s, u"en/bg/2.jpg"_s } }));
        // The order of the requests gives the indexes below: house 0, apple 1 and text 2.
        m_fixture->openEditor(EditorFixture::symbolRequest(u"en/symbols/1/1f3e0.png"_s));
        m_fixture->openEditor(EditorFixture::symbolRequest(u"en/symbols/5/1f34e.png"_s));
        m_fixture->openEditor(EditorFixture::textRequest(u"Home is where I bloom"_s, dpi == 160 ? 16 : 28));
        TransformView *editor = m_fixture->editor();
        const QSizeF area = editor->areaSize();
        auto *house = static_cast<MyImage *>(app.objects.at(0));
        auto *apple = static_cast<MyImage *>(app.objects.at(1));
        auto *text = static_cast<MyTextAreaMXML *>(app.objects.at(2));
        house->setPos(area.width() * 0.15, area.height() * 0.2);
        apple->setPos(area.width() * 0.55, area.height() * 0.2);
        text->setPos(area.width() * 0.2, area.height() * 0.65);
        QTRY_VERIFY(TestSupport::boardShown(*editor));
        // Styles one element as a user would. The tap selects it and closes the callout left open
        // by the element before, so the callout is opened anew each time. It has to be open before
        // the controls are touched, because closed they change nothing.
        const auto styleOf = [&](BoardElement *element, QRadioButton *kind, int value, quint32 color) {
            m_fixture->tap(centreOf(element));
            editor->openEffects();
            editor->filterWnd()->effectColorPicker()->setColor(color);
            TestSupport::tap(kind);
            editor->filterWnd()->effectSlider()->setValue(value);
        };
        styleOf(house, editor->filterWnd()->shadowRadio(), 10, 0x334155);
        styleOf(text, editor->filterWnd()->glowRadio(), 6, 0xFFFFFF);
        styleOf(apple, editor->filterWnd()->glowRadio(), 8, 0xF59E0B);
        TestSupport::saveScreen(app.window(), u"editor-effects-"_s + QString::number(dpi));
        // Saving leads to another screen, and the board's picture is taken from app.bd only after
        // that screen is up.
        TestSupport::tap(editor->saveButton());
        QTRY_COMPARE(m_fixture->topName(), u"SaveTemplateView"_s);
        app.bd.save(TestSupport::saveScreen(app.window(), u"saved-board-"_s + QString::number(dpi)));
        // Saving the board must leave the effects on the elements themselves.
        QVERIFY(effectOf(house) && effectOf(text) && effectOf(apple));
    }

private:
    // A picture on the board, selected, with its effects callout open.
    TransformView *selectedPicture()
    {
        TransformView *editor = m_fixture->openEditor(EditorFixture::symbolRequest());
        // A new fixture starts with an empty board, so the first element is the one just
        // requested. Callers rely on this and must not add anything before.
        BoardElement *picture = m_fixture->app().objects.first();
        picture->setPos(40, 40);
        m_fixture->tap(centreOf(picture));
        // Goes through the buttons a user would tap, while other tests call openEffects()
        // directly. Both ways have to end in the same open callout.
        TestSupport::tap(editor->optionButton());
        TestSupport::tap(editor->filtersButton());
        // The test macros leave their function with a plain return, which does not fit one that
        // returns a pointer. So a failure is only reported here, and the caller's own checks then
        // fail.
        if (!editor->filterWnd()->isOpen())
            qWarning("the effects callout did not open");
        return editor;
    }

    // A voice record of seconds written into the storage as name; its storage URL, or none.
    static QString storedRecord(const QString &name, double seconds)
    {
        // The folder may not exist yet, and opening a file does not create it; mkpath() is content
        // if it is already there.
        QDir().mkpath(Storage::storageDir() + u"/records"_s);
        QFile file(Storage::storageDir() + u"/records/"_s + name);
        const QByteArray tone = TestSupport::toneMp3(seconds);
        // Flushing is part of the check, because a full disk may show only when the buffer is
        // written out. On any failure the result is an empty string, which callers test before
        // using it.
        if (!file.open(QIODevice::WriteOnly) || file.write(tone) != tone.size() || !file.flush())
            return QString();
        // The address is built from the path relative to the storage folder, the form in which an
        // audio request names its record.
        return StorageUrl::fromRelativePath(u"records/"_s + name);
    }

    std::unique_ptr<EditorFixture> m_fixture;
};

QTEST_MAIN(TestEffects)
#include "tst_effects.moc"
