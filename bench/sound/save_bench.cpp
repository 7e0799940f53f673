// Measures the save of a voice record as the recorder does it: a take of 60 seconds (and one of 300
// seconds, for the memory), rendered with the save's echo one chunk per 10 ms tick, encoded as MP3
// in the encoder's steps, named after the clock and written with its sync, on the real recorder
// screen of a started app, from the tap on Save until the naming pop-up opens. Its floor is the least
// the same save can take: the number of 10 ms ticks the render needs times 10 ms, plus encoding the
// same PCM with libmp3lame alone in a bare loop. Goals: at most 1.1 times the floor; no gap over
// 50 ms between two ticks of a 1 ms timer, which stands for the interface's events, while it saves;
// and the memory the save adds (the highest resident size seen at those ticks, less the size before)
// grows with the take by at most 12 bytes per recorded frame.
#include "BareLame.h"
#include "app/ViewCatalog.h"
#include "library/voice/OnOffSwitch.h"
#include "library/voice/RecordNameAlert.h"
#include "library/voice/RecordView.h"
#include "platform/device/DeviceServices.h"
#include "platform/navigation/ViewNavigator.h"
#include "platform/sound/Microphone.h"
#include "platform/sound/Mixer.h"
#include "platform/sound/PcmRender.h"
#include "platform/sound/WavWriter.h"
#include "platform/storage/StorageUrl.h"
#include "shell/Main.h"
#include "support/BenchSupport.h"
#include "widgets/ImageButton.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtEndian>

#include <cmath>
#include <cstdio>
#include <malloc.h>
#include <numbers>

namespace {

constexpr int rate = 44100;

// A voice-like take: a wavering tone with pauses.
QByteArray takeSamples(int seconds)
{
    const qint64 frames = qint64(seconds) * rate;
    QByteArray samples(qsizetype(frames) * 2, Qt::Uninitialized);
    for (qint64 i = 0; i < frames; ++i) {
        const double t = double(i) / rate;
        const double voice = std::sin(2 * std::numbers::pi * 180 * t) * std::max(0.0, std::sin(1.3 * t))
            + 0.3 * std::sin(2 * std::numbers::pi * 1270 * t) * std::sin(3 * t);
        qToLittleEndian(qint16(9000 * voice), samples.data() + 2 * i);
    }
    return samples;
}

// The microphone, standing in with a take made beforehand, as the device would deliver it.
class FixedTake final : public Microphone
{
public:
    FixedTake(const QByteArray &samples, QObject *parent) : Microphone(parent), m_samples(samples) { }
    bool start() override
    {
        m_capturing = true;
        return true;
    }
    void stop() override
    {
        m_capturing = false;
        emit takeDelivered(takeWav(m_samples));
    }
    bool isCapturing() const override { return m_capturing; }
    int activityLevel() const override { return 0; }

private:
    QByteArray m_samples;
    bool m_capturing = false;
};

class BenchDevice final : public DeviceServices
{
public:
    QByteArray take;
    Microphone *makeMicrophone(QObject *parent) override { return new FixedTake(take, parent); }
};

// A figure of the process's memory status, in bytes.
qint64 statusBytes(const char *field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(field))
            return line.mid(qsizetype(qstrlen(field))).trimmed().split(' ').first().toLongLong() * 1024;
    }
    return 0;
}

struct Save
{
    double ms = 0;
    double longestGapMs = 0;
    double gapAtMs = 0;
    qint64 addedBytes = 0;
};

Save saveOnce(RecordView *view)
{
    QEventLoop loop;
    QTimer ticker;
    ticker.setTimerType(Qt::PreciseTimer);
    ticker.setInterval(1);
    QElapsedTimer clock;
    qint64 last = 0;
    qint64 longest = 0;
    qint64 longestAt = 0;
    const qint64 before = statusBytes("VmRSS:");
    qint64 peak = before;
    QObject::connect(&ticker, &QTimer::timeout, &loop, [&] {
        const qint64 now = clock.nsecsElapsed();
        if (now - last > longest)
            longestAt = last;
        longest = std::max(longest, now - last);
        last = now;
        peak = std::max(peak, statusBytes("VmRSS:"));
        if (view->state() == RecordView::State::Naming || view->state() == RecordView::State::Recorded)
            loop.quit();
    });
    clock.start();
    ticker.start();
    view->saveButton()->click();
    loop.exec();
    Save save { double(clock.nsecsElapsed()) / 1e6, double(longest) / 1e6, double(longestAt) / 1e6,
        peak - before };
    if (qEnvironmentVariableIsSet("QUENTARO_BENCH_GAPS"))
        std::printf(
            "save of %.0f ms: longest gap %.1f ms at %.0f ms\n", save.ms, save.longestGapMs, save.gapAtMs);
    if (view->state() != RecordView::State::Naming) {
        std::printf("The save failed.\n");
        std::exit(1);
    }
    // Cancelled: the take stays for the next round; its file goes.
    QFile::remove(StorageUrl::toFilePath(view->recordURL()).value_or(QString()));
    view->namingPopUp()->cancelButton()->click();
    return save;
}

double floorMs(const QByteArray &samples, qsizetype &mp3Bytes)
{
    const std::optional<Sound> take = Sound::fromWav(Microphone::takeWav(samples));
    std::unique_ptr<Mixer> mix = RecordView::saveChain(*take, true);
    QByteArray pcm = PcmRender::renderAll(*mix);
    const double ticks = double(PcmRender::chunkCount(take->frameCount())) * 10;
    return ticks + Bench::bareLame(WavWriter::wav(pcm), mp3Bytes);
}

} // namespace

int main(int argc, char *argv[])
{
    // Large blocks always come from the system and go back to it when freed, so that the memory of
    // each save is its own and not hidden in memory an earlier round left to the allocator.
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
    Bench::runHeadless(QUENTARO_BUILD_ASSETS_DIR);
    QTemporaryDir home;
    qputenv("XDG_DATA_HOME", home.path().toUtf8());
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("quentaro"));
    const int rounds = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 5;

    Settings settings;
    settings.splashMinimumMs = 0;
    settings.assetsUrl = QStringLiteral("http://127.0.0.1:9");
    Main app(settings);
    auto device = std::make_unique<BenchDevice>();
    BenchDevice *bench = device.get();
    app.setDeviceServices(std::move(device));
    QEventLoop ready;
    QObject::connect(&app, &Main::mainMenuShown, &ready, &QEventLoop::quit);
    app.start(ViewCatalog::registerAll);
    ready.exec();
    QElapsedTimer wait;
    wait.start();
    while (!app.userDatabaseReady() && wait.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);

    const auto recorderWith = [&](const QByteArray &samples) {
        bench->take = samples;
        app.navigator()->pushView(QStringLiteral("RecordView"));
        auto *view = qobject_cast<RecordView *>(app.navigator()->activeView());
        view->echoSwitch()->setChecked(true);
        view->recordButton()->click();
        view->recordButton()->click();
        return view;
    };

    const QByteArray minute = takeSamples(60);
    qsizetype floorBytes = 0;
    QList<double> floors;
    for (int round = 0; round < rounds; ++round)
        floors.append(floorMs(minute, floorBytes));
    // Each save on a fresh recorder screen, as the user makes it: record, then save.
    const auto freshSave = [&](const QByteArray &samples) {
        RecordView *view = recorderWith(samples);
        const Save save = saveOnce(view);
        app.navigator()->popView();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return save;
    };
    QList<double> times;
    QList<qint64> added60;
    double longestGap = 0;
    for (int round = 0; round < rounds; ++round) {
        const Save save = freshSave(minute);
        times.append(save.ms);
        added60.append(save.addedBytes);
        longestGap = std::max(longestGap, save.longestGapMs);
    }
    const Save long300 = freshSave(takeSamples(300));
    longestGap = std::max(longestGap, long300.longestGapMs);

    const double floor = Bench::median(floors);
    const double time = Bench::median(times);
    const double ratio = time / floor;
    std::sort(added60.begin(), added60.end());
    const qint64 added = added60.at(added60.size() / 2);
    const double perFrame = double(long300.addedBytes - added) / double((300 - 60) * rate);
    std::printf("Saving a 60 s take with the echo, %d rounds, median\n\n", rounds);
    std::printf("| step | median |\n| --- | --- |\n");
    std::printf("| floor: %lld ticks of 10 ms and libmp3lame alone | %.0f ms |\n",
        qlonglong(PcmRender::chunkCount(qint64(60) * rate)), floor);
    std::printf("| the recorder's save | %.0f ms (%.3f x) |\n\n", time, ratio);
    std::printf("Longest gap between two 1 ms ticks while saving: %.1f ms\n", longestGap);
    std::printf(
        "Memory the save adds: %.1f MB for 60 s, %.1f MB for 300 s: %.2f bytes per recorded frame\n\n",
        double(added) / 1e6, double(long300.addedBytes) / 1e6, perFrame);
    std::printf(
        "Goals: at most 1.1 times the floor: %s; no gap over 50 ms: %s; at most 12 bytes per frame: %s\n",
        ratio <= 1.1 ? "met" : "NOT met", longestGap <= 50 ? "met" : "NOT met",
        perFrame <= 12 ? "met" : "NOT met");
    return 0;
}
