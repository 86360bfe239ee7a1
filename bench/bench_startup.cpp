// How long until the program is idle after it starts, against its main
// window alone and a bare toolkit window? Each run is three fresh
// processes, timed by this driver from the start of the process to the
// moment the process reports that its event loop first waits with a main
// window shown (startup_idle.h):
// - the program: its own main (runProgram), over a settings store, data
//   folders and home of its own;
// - the main window alone, shown over the shell's sandbox as bench_page_view
//   shows it (no network context, no proxy, no online session);
// - startup_bare: a toolkit window, linking the toolkit only.
// They alternate, so load on the machine falls on all three.
//
//   bench_startup [--runs N]
//
// Not a Google Benchmark program: a start-up happens once per process.

#include "app/ApplicationStartup.h"
#include "app/MainWindow.h"
#include "shell_sandbox.h"
#include "startup_idle.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

struct Timing
{
    double fromSpawn = -1.0; // starting the process to its "idle" line
    double fromMain = -1.0;  // as the process counts it, from its main
};

// Both times in ms; negative when the process never said it was idle.
Timing timeToIdle(const QString& program, const QStringList& arguments,
                  const QProcessEnvironment& environment)
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::SeparateChannels);
    QElapsedTimer clock;
    clock.start();
    process.start(program, arguments);
    QByteArray output;
    while (!output.contains('\n') && process.waitForReadyRead(60000))
        output += process.readAllStandardOutput();
    const double ms = double(clock.nsecsElapsed()) / 1e6;
    process.waitForFinished(10000);
    if (process.state() != QProcess::NotRunning) {
        process.kill();
        process.waitForFinished(5000);
    }
    Timing timing;
    if (output.startsWith("idle ")) {
        timing.fromSpawn = ms;
        timing.fromMain = output.mid(5).trimmed().toDouble();
    }
    return timing;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n == 0 ? 0.0 : (n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2.0);
}

int drive(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    int runs = 9;
    const QStringList args = app.arguments();
    const int at = args.indexOf(QStringLiteral("--runs"));
    if (at >= 0 && at + 1 < args.size())
        runs = std::max(1, args.at(at + 1).toInt());

    const QString self = QFileInfo(QCoreApplication::applicationFilePath()).absoluteFilePath();
    const QString bare = QFileInfo(self).dir().filePath(QStringLiteral("startup_bare"));
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    if (!environment.contains(QStringLiteral("QT_QPA_PLATFORM")))
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));

    std::vector<double> program;
    std::vector<double> alone;
    std::vector<double> window;
    std::vector<double> programMain;
    std::vector<double> aloneMain;
    std::vector<double> windowMain;
    for (int i = 0; i < runs; ++i) {
        // A settings store of its own each run: a first start, as the
        // teacher's program meets it after installing.
        QTemporaryDir scratch;
        QProcessEnvironment child = environment;
        child.insert(QStringLiteral("XDG_CONFIG_HOME"), scratch.filePath(QStringLiteral("config")));
        child.insert(QStringLiteral("XDG_DATA_HOME"), scratch.filePath(QStringLiteral("data")));
        child.insert(QStringLiteral("XDG_CACHE_HOME"), scratch.filePath(QStringLiteral("cache")));
        child.insert(QStringLiteral("HOME"), scratch.path());
        const Timing p = timeToIdle(self, {QStringLiteral("--child")}, child);
        const Timing a = timeToIdle(self, {QStringLiteral("--window")}, child);
        const Timing w = timeToIdle(bare, {}, child);
        std::printf("run %2d  from start: program %7.1f  main window %7.1f  bare %6.1f ms   "
                    "from main: %7.1f  %7.1f  %6.1f ms\n",
                    i + 1, p.fromSpawn, a.fromSpawn, w.fromSpawn, p.fromMain, a.fromMain,
                    w.fromMain);
        if (p.fromSpawn > 0 && a.fromSpawn > 0 && w.fromSpawn > 0) {
            program.push_back(p.fromSpawn);
            alone.push_back(a.fromSpawn);
            window.push_back(w.fromSpawn);
            programMain.push_back(p.fromMain);
            aloneMain.push_back(a.fromMain);
            windowMain.push_back(w.fromMain);
        }
    }
    const auto line = [](const char* label, const std::vector<double>& p,
                         const std::vector<double>& a, const std::vector<double>& w) {
        const double mp = median(p);
        const double ma = median(a);
        const double mw = median(w);
        std::printf("median %-11s program %7.1f  main window %7.1f  bare %6.1f ms   "
                    "program / main window %.2f   program / bare %.2f\n",
                    label, mp, ma, mw, ma > 0 ? mp / ma : 0.0, mw > 0 ? mp / mw : 0.0);
    };
    line("from start", program, alone, window);
    line("from main", programMain, aloneMain, windowMain);
    return program.empty() ? 1 : 0;
}

void preRoutine()
{
    startup_idle::watchForIdle();
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc > 1 && std::strcmp(argv[1], "--child") == 0) {
        startup_idle::sinceMain().start();
        qAddPreRoutine(preRoutine);
        int childArgc = 1;
        return runProgram(childArgc, argv);
    }
    if (argc > 1 && std::strcmp(argv[1], "--window") == 0) {
        startup_idle::sinceMain().start();
        qAddPreRoutine(preRoutine);
        ShellSandbox sandbox(argv[0]);
        MainWindow window;
        appContext().setMainWindow(&window);
        window.resize(1280, 860);
        window.show();
        return QApplication::exec();
    }
    return drive(argc, argv);
}
