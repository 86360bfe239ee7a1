// How long does each identity question take, topic by topic? Every
// registered identity topic is made with its defaults and each preset, free
// response and multiple choice, and asked for `seeds` seeded questions each,
// on this thread, the way the seeded question dump makes them. Per topic it
// prints how long a question kept the caller waiting: mean, median, 99th
// percentile, the slowest and how many took over 0.5 s; then the processor
// time of a question on all threads (mean and 99th percentile: a search
// spreads its rewriting over the processors the pool can spare, so the
// wait is shorter than the work on a machine with several), and the
// process's resident memory after the topic and its peak so far. Run it
// under `taskset -c 0` for one processor's wait.
//
//   identity_timing [--seeds N] [--only TEXT] [--fresh] [--dump] [--each]
//
// --only keeps the topic classes whose names contain TEXT; --fresh makes a
// new set for every question (what a seed makes from a fresh generator);
// --dump prints every question (its markup and the hash of its record)
// instead of the figures, so two builds can be compared line by line;
// --each prints every question's time as well (with what a fundamental
// identities set's engine remembers, and the resident memory).

#include "document/MAppContext.h"
#include "document/MExpQuestion.h"
#include "document/MGenerator.h"
#include "generators/identities/MFundmentalIdentitiesGenerator.h"
#include "generators/identities/MTrigIdentityEngine.h"
#include "object/CArchive.h"
#include "object/MLogFile.h"
#include "util/core/AllocatorTuning.h"
#include "util/core/Cores.h"
#include "util/core/MathFonts.h"
#include "util/core/Random.h"

#include "support/registered_topics.h"

#include <QApplication>
#include <QBuffer>
#include <QCryptographicHash>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTextStream>

#include <ctime>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace {

double clockSeconds(clockid_t clock)
{
    timespec t{};
    clock_gettime(clock, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

// VmRSS or VmHWM of this process in MB; 0 where /proc is not there.
double memoryMb(const char* field)
{
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly))
        return 0.0;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith(field))
            return line.mid(int(qstrlen(field)) + 1).trimmed().split(' ').value(0).toDouble() /
                   1024.0;
    }
    return 0.0;
}

QString describe(MQuestion* made)
{
    auto* question = dynamic_cast<MExpQuestion*>(made);
    if (!question)
        return made ? QString("not an MExpQuestion") : QString("no question");
    QString line = question->questionMarkup().toQString();
    line.replace('\n', "\\n");
    QBuffer buffer;
    buffer.open(QIODevice::ReadWrite);
    {
        CArchive ar(&buffer, CArchive::store);
        ar.WriteObject(made);
        ar.Close();
    }
    return line + " #" +
           QString::fromLatin1(
               QCryptographicHash::hash(buffer.data(), QCryptographicHash::Sha1).toHex().left(16));
}

double percentile(const std::vector<double>& sorted, double p)
{
    if (sorted.empty())
        return 0.0;
    const size_t at = std::min(sorted.size() - 1, size_t(p * double(sorted.size() - 1) + 0.5));
    return sorted[at];
}

} // namespace

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // The heap as the program sets it at startup: what a teacher waits for
    // includes no trimming the program would not do.
    keepFreedMemoryForReuse();
    applicationLog().setMinimumLevel(4);
    int seeds = 40;
    std::string only = "Identit";
    bool fresh = false;
    bool dump = false;
    bool each = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--seeds" && i + 1 < argc)
            seeds = std::max(1, std::atoi(argv[++i]));
        else if (arg == "--only" && i + 1 < argc)
            only = argv[++i];
        else if (arg == "--fresh")
            fresh = true;
        else if (arg == "--dump")
            dump = true;
        else if (arg == "--each")
            each = true;
    }
    QTemporaryDir dir;
    applicationLog().setPath(CString(dir.filePath("debug.log")));
    QSettings::setDefaultFormat(QSettings::IniFormat);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, dir.path());

    QTextStream out(stdout);
    out.setCodec("UTF-8");
    if (!dump) {
        std::printf("%d seeds of each preset and format, %d processors%s\n", seeds, usableCores(),
                    fresh ? ", a new set for every question" : "");
        std::printf("%-46s %5s %44s %17s\n", "", "", "wait for a question", "processor time");
        std::printf("%-46s %5s %8s %8s %8s %8s %6s %8s %8s %7s %7s\n", "topic", "count", "mean",
                    "p50", "p99", "max", ">0.5s", "mean", "p99", "RSS MB", "peak MB");
    }
    std::vector<double> all;
    std::vector<double> allWork;
    bool allMade = true;
    for (const std::string& name : registeredTopicClasses()) {
        if (name.find(only) == std::string::npos)
            continue;
        std::vector<double> times;
        std::vector<double> work;
        for (int preset = 0; preset < 4; ++preset) {
            for (int multipleChoice = 0; multipleChoice < 2; ++multipleChoice) {
                std::unique_ptr<MGenerator> set = makeTopicSet(name, preset, multipleChoice != 0);
                if (!set)
                    continue;
                for (int seed = 1; seed <= seeds; ++seed) {
                    if (fresh && seed > 1)
                        set = makeTopicSet(name, preset, multipleChoice != 0);
                    runtimeSrand(unsigned(seed));
                    randomtesting::seedEngines(quint32(seed), quint32(seed) + 1000u);
                    const double before = clockSeconds(CLOCK_MONOTONIC);
                    const double workBefore = clockSeconds(CLOCK_PROCESS_CPUTIME_ID);
                    std::unique_ptr<MQuestion> question(set->produceQuestion());
                    times.push_back(clockSeconds(CLOCK_MONOTONIC) - before);
                    work.push_back(clockSeconds(CLOCK_PROCESS_CPUTIME_ID) - workBefore);
                    allMade = allMade && question != nullptr;
                    if (each && !dump) {
                        const auto* fundamental =
                            dynamic_cast<const MFundmentalIdentitiesGenerator*>(set.get());
                        const MTrigIdentityEngine* engine =
                            fundamental ? fundamental->engine() : nullptr;
                        std::printf("  %s preset %d mc %d seed %d: %.1f ms (processor %.1f ms), "
                                    "%zu remembered, %.0f MB\n",
                                    name.c_str(), preset, multipleChoice, seed, 1e3 * times.back(),
                                    1e3 * work.back(), engine ? engine->memoEntryCount() : 0,
                                    memoryMb("VmRSS:"));
                    }
                    if (dump) {
                        out << QString::fromStdString(name) << " preset " << preset << " mc "
                            << multipleChoice << " seed " << seed << ": "
                            << describe(question.get()) << "\n";
                    }
                }
            }
        }
        if (dump || times.empty())
            continue;
        all.insert(all.end(), times.begin(), times.end());
        allWork.insert(allWork.end(), work.begin(), work.end());
        std::sort(times.begin(), times.end());
        std::sort(work.begin(), work.end());
        const auto mean = [](const std::vector<double>& list) {
            double sum = 0.0;
            for (double t : list)
                sum += t;
            return sum / double(list.size());
        };
        const long slow = std::count_if(times.begin(), times.end(), [](double t) { return t > 0.5; });
        std::printf("%-46s %5zu %5.1f ms %5.1f ms %5.1f ms %5.0f ms %6ld %5.1f ms %5.1f ms %7.0f "
                    "%7.0f\n",
                    name.c_str(), times.size(), 1e3 * mean(times), 1e3 * percentile(times, 0.5),
                    1e3 * percentile(times, 0.99), 1e3 * times.back(), slow, 1e3 * mean(work),
                    1e3 * percentile(work, 0.99), memoryMb("VmRSS:"), memoryMb("VmHWM:"));
        std::fflush(stdout);
    }
    if (!dump && !all.empty()) {
        std::sort(all.begin(), all.end());
        std::sort(allWork.begin(), allWork.end());
        std::printf("%-46s %5zu %8s %5.1f ms %5.1f ms %5.0f ms %6s %8s %5.1f ms\n", "all",
                    all.size(), "", 1e3 * percentile(all, 0.5), 1e3 * percentile(all, 0.99),
                    1e3 * all.back(), "", "", 1e3 * percentile(allWork, 0.99));
    }
    if (!allMade)
        std::printf("a question was refused\n");
    out.flush();
    appContext().shutdown();
    releaseMathFonts();
    return allMade ? 0 : 1;
}
