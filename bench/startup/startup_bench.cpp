// Measures the time from starting the app's process until its main menu has reached the window (with
// no splash wait and the shipped catalogue), against the same for a bare Qt window that draws a line
// of text, as every screen of the app does. Both are ready once their first paint has reached the
// exposed window. Each is started many times, alternating, and the medians are compared: the goal is
// at most 1.3 times the window with text.
#include "support/BenchSupport.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>

namespace {

// Wall-clock milliseconds from starting program until it says "ready" (its first screen has reached
// the window); -1 when it never does or does not end well afterwards.
double timeOne(const QString &program, const QStringList &arguments, const QProcessEnvironment &environment)
{
    QProcess process;
    process.setProcessEnvironment(environment);
    QElapsedTimer clock;
    clock.start();
    process.start(program, arguments);
    double ready = -1;
    QByteArray said;
    while (ready < 0 && process.waitForReadyRead(60000)) {
        said += process.readAllStandardOutput();
        if (said.startsWith("ready"))
            ready = double(clock.nsecsElapsed()) / 1e6;
    }
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit
        || process.exitCode() != 0)
        return -1;
    return ready;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    const int rounds = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 40;

    QTemporaryDir home;
    QFile config(home.filePath(QStringLiteral("quentaro.ini")));
    if (!config.open(QIODevice::WriteOnly))
        return 1;
    config.write("[startup]\nsplash_minimum_ms=0\n");
    config.close();

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    if (!environment.contains(QStringLiteral("QT_QPA_PLATFORM")))
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("QUENTARO_CONFIG"), config.fileName());
    environment.remove(QStringLiteral("QUENTARO_ASSETS"));

    // Another build of the app may be named, to compare it with this one's window.
    const QString app = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QStringLiteral(QUENTARO_APP_BINARY);
    const QString bare = QStringLiteral(QUENTARO_BARE_BINARY);
    const QStringList appArguments { QStringLiteral("--exit-when-ready") };

    QList<double> firstRuns;
    QList<double> laterRuns;
    QList<double> bareRuns;
    QList<double> textRuns;
    for (int round = 0; round < rounds; ++round) {
        // A new user: the databases are copied into an empty storage.
        QTemporaryDir fresh;
        QProcessEnvironment firstStart = environment;
        firstStart.insert(QStringLiteral("XDG_DATA_HOME"), fresh.path());
        const double first = timeOne(app, appArguments, firstStart);
        // The same user again: the storage holds the databases already.
        const double later = timeOne(app, appArguments, firstStart);
        const double window = timeOne(bare, {}, environment);
        const double text = timeOne(bare, { QStringLiteral("--with-text") }, environment);
        if (first < 0 || later < 0 || window < 0 || text < 0) {
            std::fprintf(stderr, "a start failed in round %d\n", round);
            return 1;
        }
        firstRuns.append(first);
        laterRuns.append(later);
        bareRuns.append(window);
        textRuns.append(text);
    }

    const double textMedian = Bench::median(textRuns);
    const double firstMedian = Bench::median(firstRuns);
    const double laterMedian = Bench::median(laterRuns);
    std::printf("starts per program: %d\n", rounds);
    std::printf("bare Qt window:            %7.1f ms (median)\n", Bench::median(bareRuns));
    std::printf("same drawing a text label: %7.1f ms (median)\n", textMedian);
    std::printf("app, first start:          %7.1f ms (median), %.2f x the window with text\n", firstMedian,
        firstMedian / textMedian);
    std::printf("app, later start:          %7.1f ms (median), %.2f x the window with text\n", laterMedian,
        laterMedian / textMedian);
    std::printf("goal: at most 1.30 x the window with text: %s\n",
        std::max(firstMedian, laterMedian) <= 1.3 * textMedian ? "met" : "NOT met");
    return 0;
}
