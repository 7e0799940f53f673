/*
 * Plays generated tones through a SoundPlayer and checks, by its ended and failed signals,
 * isPlaying() and playbackCount(), which playback is the current one and when an end is reported.
 * A new storage and a new player are set up for each test and each data row, so neither passes
 * from one to the next. Tones are written into the storage first and mostly reach the player as
 * storage URLs. Tests that need a sound to play skip themselves where there is no audio output,
 * while the one for unplayable sounds runs everywhere.
 */
#include "platform/sound/SoundPlayer.h"
#include "platform/storage/StorageUrl.h"
#include "support/TestSupport.h"
#include "support/ToneMp3.h"

#include <QAudioDevice>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMediaDevices>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace Qt::Literals::StringLiterals;

class TestSoundPlayer final : public QObject
{
    Q_OBJECT

private:
    // Writes a file into the storage's records folder and returns its storage URL.
    QString storeRecord(const QString &name, const QByteArray &content)
    {
        const QString folder = m_storage->storageDir() + u"/records"_s;
        QDir().mkpath(folder);
        QFile file(folder + u'/' + name);
        // Empty content passes, as writing nothing returns 0, the size asked for: the "empty file"
        // row gets the URL of a real file of zero bytes. On return the file goes out of scope,
        // which closes it and writes out what it buffered, before the caller plays it.
        if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
            return QString();
        return StorageUrl::fromRelativePath(u"records/"_s + name);
    }

    QString storeTone(const QString &name, double seconds)
    {
        const QByteArray mp3 = TestSupport::toneMp3(seconds, 440);
        return mp3.isEmpty() ? QString() : storeRecord(name, mp3);
    }

    // QSKIP returns from the function it stands in, so each test asks this itself instead of
    // leaving the skip to a helper.
    static bool hasAudioOutput() { return !QMediaDevices::audioOutputs().isEmpty(); }

private slots:
    void initTestCase() { QCoreApplication::setApplicationName(u"quentaro"_s); }
    void init()
    {
        m_storage = std::make_unique<TestSupport::TemporaryStorage>();
        m_player = std::make_unique<SoundPlayer>();
    }
    // Runs after a failed check too, when a sound may still be playing. The player goes first, so
    // that it never outlives the storage its sounds come from.
    void cleanup()
    {
        m_player.reset();
        m_storage.reset();
    }

    void aRecordPlaysToItsEnd()
    {
        if (!hasAudioOutput())
            QSKIP("No audio output device: start the PulseAudio test rig (scripts/test) to play sounds.");
        const QString url = storeTone(u"myVoice1.mp3"_s, 0.6);
        QVERIFY(!url.isEmpty());
        QSignalSpy ended(m_player.get(), &SoundPlayer::ended);
        QSignalSpy failed(m_player.get(), &SoundPlayer::failed);
        QElapsedTimer clock;
        // Started before play(), so the time to open the output counts as well. A tone of 600 ms
        // must take at least 450 ms: a player that reported the end once the file was merely read
        // would fail.
        clock.start();
        QVERIFY(m_player->play(url));
        QVERIFY(m_player->isPlaying());
        QVERIFY(ended.wait(10000));
        // The sound went through the output at its own pace.
        QVERIFY2(clock.elapsed() >= 450, qPrintable(QString::number(clock.elapsed())));
        QCOMPARE(ended.count(), 1);
        QCOMPARE(failed.count(), 0);
        QVERIFY(!m_player->isPlaying());
        QCOMPARE(m_player->playbackCount(), 0);
    }

    void aLocalPathPlaysToo()
    {
        if (!hasAudioOutput())
            QSKIP("No audio output device: start the PulseAudio test rig (scripts/test) to play sounds.");
        const QString url = storeTone(u"tone.mp3"_s, 0.3);
        const std::optional<QString> path = StorageUrl::toFilePath(url);
        QVERIFY(path);
        QCOMPARE(SoundPlayer::fileFor(*path), path);
        QSignalSpy ended(m_player.get(), &SoundPlayer::ended);
        QVERIFY(m_player->play(*path));
        QVERIFY(ended.wait(10000));
    }

    void aSoundThatCannotBePlayedReportsNoEnd_data()
    {
        // The rows name a kind, not a URL: this function runs before init(), when there is no
        // storage yet to write a record into.
        QTest::addColumn<QString>("kind");
        QTest::newRow("not a sound") << u"garbage"_s;
        QTest::newRow("empty file") << u"empty"_s;
        QTest::newRow("missing file") << u"missing"_s;
        QTest::newRow("web address") << u"web"_s;
        QTest::newRow("storage URL leaving the storage") << u"escape"_s;
        QTest::newRow("relative path") << u"relative"_s;
    }
    void aSoundThatCannotBePlayedReportsNoEnd()
    {
        QFETCH(QString, kind);
        QString url;
        if (kind == u"garbage") {
            QByteArray noise(20000, '\0');
            // Gives the same bytes on each run: 13, 151, 38 and so on, all from 0 to 250. The
            // value 255, with which an MP3 frame header begins, cannot occur, so no frame is found
            // by chance.
            for (qsizetype i = 0; i < noise.size(); ++i)
                noise[i] = char((i * 7919 + 13) % 251);
            url = storeRecord(u"myVoice2.mp3"_s, noise);
        } else if (kind == u"empty") {
            url = storeRecord(u"myVoice3.mp3"_s, QByteArray());
        } else if (kind == u"missing") {
            url = StorageUrl::fromRelativePath(u"records/myVoice4.mp3"_s);
        } else if (kind == u"web") {
            url = u"http://127.0.0.1:9/records/myVoice5.mp3"_s;
        } else if (kind == u"escape") {
            url = StorageUrl::prefix() + u"../../myVoice6.mp3"_s;
        } else {
            url = u"records/myVoice7.mp3"_s;
        }
        QSignalSpy ended(m_player.get(), &SoundPlayer::ended);
        QSignalSpy failed(m_player.get(), &SoundPlayer::failed);
        m_player->play(url);
        // wait() counts only what arrives after it has started. The failure must therefore come
        // from the event loop once play() has returned, even for an address refused at once; a
        // signal sent from within play() would time out here.
        QVERIFY(failed.wait(10000));
        QCOMPARE(failed.count(), 1);
        QVERIFY(!m_player->isPlaying());
        QCOMPARE(m_player->playbackCount(), 0);
        QTest::qWait(500);
        QCOMPARE(ended.count(), 0);
    }

    void aPlaybackThatCannotBeMadeDoesNotStopTheCurrentOne()
    {
        if (!hasAudioOutput())
            QSKIP("No audio output device: start the PulseAudio test rig (scripts/test) to play sounds.");
        const QString url = storeTone(u"long.mp3"_s, 1.0);
        QSignalSpy ended(m_player.get(), &SoundPlayer::ended);
        QVERIFY(m_player->play(url));
        // The refusal shows in the return value. The first tone must stay the current playback,
        // and the end awaited below is its own.
        QVERIFY(!m_player->play(u"http://127.0.0.1:9/other.mp3"_s));
        QVERIFY(m_player->isPlaying());
        QVERIFY(ended.wait(10000));
    }

    void stopEndsTheCurrentPlaybackWithoutAnEnd()
    {
        if (!hasAudioOutput())
            QSKIP("No audio output device: start the PulseAudio test rig (scripts/test) to play sounds.");
        // Far longer than the waits below, so that no end can come from the sound itself, however
        // slowly a loaded machine starts it.
        const QString url = storeTone(u"long.mp3"_s, 60.0);
        QSignalSpy ended(m_player.get(), &SoundPlayer::ended);
        QVERIFY(m_player->play(url));
        QTest::qWait(300);
        m_player->stop();
        QVERIFY(!m_player->isPlaying());
        QCOMPARE(m_player->playbackCount(), 0);
        QTest::qWait(2000);
        QCOMPARE(ended.count(), 0);
        // Stopping with nothing playing does nothing.
        m_player->stop();
        QCOMPARE(ended.count(), 0);
    }

    void theEndOfAnOlderPlaybackStopsTheCurrentOne()
    {
        if (!hasAudioOutput())
            QSKIP("No audio output device: start the PulseAudio test rig (scripts/test) to play sounds.");
        const QString shortOne = storeTone(u"short.mp3"_s, 0.5);
        // Far longer than the wait below: an end within it is the short one's.
        const QString longOne = storeTone(u"long.mp3"_s, 60.0);
        QSignalSpy ended(m_player.get(), &SoundPlayer::ended);
        QVERIFY(m_player->play(shortOne));
        QVERIFY(m_player->play(longOne));
        // The older playback is not stopped by the newer one.
        QCOMPARE(m_player->playbackCount(), 2);
        // After about half a second the short tone ends, and the count falls from 2 to 0, not to
        // 1, because the long one is stopped with it. The stopped one adds no second end, which
        // the later wait of 4 seconds checks.
        QVERIFY(ended.wait(20000));
        QVERIFY(!m_player->isPlaying());
        QCOMPARE(m_player->playbackCount(), 0);
        QTest::qWait(4000);
        QCOMPARE(ended.count(), 1);
    }

    void stopLeavesAnOlderPlaybackToItsEnd()
    {
        if (!hasAudioOutput())
            QSKIP("No audio output device: start the PulseAudio test rig (scripts/test) to play sounds.");
        const QString older = storeTone(u"older.mp3"_s, 0.8);
        const QString newer = storeTone(u"newer.mp3"_s, 3.0);
        QSignalSpy ended(m_player.get(), &SoundPlayer::ended);
        QVERIFY(m_player->play(older));
        QVERIFY(m_player->play(newer));
        m_player->stop();
        // isPlaying() speaks for the current playback alone, playbackCount() for all: the older
        // tone still sounds here, so the one is false while the other is 1.
        QVERIFY(!m_player->isPlaying());
        QCOMPARE(m_player->playbackCount(), 1);
        QVERIFY(ended.wait(10000));
        QCOMPARE(ended.count(), 1);
        QCOMPARE(m_player->playbackCount(), 0);
    }

private:
    std::unique_ptr<TestSupport::TemporaryStorage> m_storage;
    std::unique_ptr<SoundPlayer> m_player;
};

QTEST_MAIN(TestSoundPlayer)
#include "tst_soundplayer.moc"
