// How long does a hard proof question of "Fundamental Identities" or
// "Multiple-Angle Identities" take on a generation worker? The first
// question of a fresh set builds the expression pool and searches with
// nothing remembered; a later one reuses both (what its engine remembers). Each is timed whole (the
// set's own path, produceQuestion) and, on an engine driven the way the
// topic drives it, split into the pool, the search (pair draws and proof
// searches) and the proof's texts.
//
//   identity_proofs [--seed N] [--later N]
//
// Every run happens on a new thread with a new set; --later sets how many
// questions follow the first (timed one by one, median reported).

#include "document/MAppContext.h"
#include "document/MQuestion.h"
#include "generators/identities/MFundmentalIdentitiesGenerator.h"
#include "generators/identities/MMultipleAngleIdentitiesGenerator.h"
#include "generators/identities/MTrigIdentityEngine.h"
#include "object/MLogFile.h"
#include "util/core/MathFonts.h"
#include "util/core/Random.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QString>

#include <ctime>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

namespace {

double secondsSince(const QElapsedTimer& timer)
{
    return double(timer.nsecsElapsed()) / 1e9;
}

// Processor time of the calling thread: what a question costs whatever else
// runs on the machine.
double threadSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

double median(std::vector<double> values)
{
    if (values.empty())
        return 0.0;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

struct Phases
{
    double pool = 0.0;
    double search = 0.0;
    double texts = 0.0;
    int lines = 0;
    bool made = false;
};

// How a topic drives the engine for its hardest proofs.
struct Topic
{
    const char* name;
    std::function<MGenerator*()> makeSet;
    std::function<void(MTrigIdentityEngine&)> loadTables;
    int minimumLines;
    int maximumLines;
    // A derivation the topic keeps.
    std::function<bool(const MTrigIdentityEngine&, const MTrigIdentityDerivation&)> keeps;
    // The category asked of each draw.
    int category;
    // Derivations drawn for one question at most.
    int maxDerivations;
};

std::vector<Topic> topics()
{
    return {
        {"Fundamental identities",
         [] {
             auto* set = new MFundmentalIdentitiesGenerator;
             set->record.complexity = MFundmentalIdentitiesOptionsRecord::kProveHarder;
             return set;
         },
         [](MTrigIdentityEngine& engine) { engine.loadFundamentalIdentities(); }, 4, 5,
         [](const MTrigIdentityEngine&, const MTrigIdentityDerivation&) { return true; },
         MTrigIdentityCategory::kPythagorean, 1},
        {"Multiple-angle identities",
         [] {
             auto* set = new MMultipleAngleIdentitiesGenerator;
             set->record.complexity = MMultipleAngleOptionsRecord::kVerifyHard;
             return set;
         },
         [](MTrigIdentityEngine& engine) { engine.loadMultipleAngleIdentities(); }, 5, 6,
         // A double-angle or power-reducing step.
         [](const MTrigIdentityEngine& engine, const MTrigIdentityDerivation& derivation) {
             return engine.usesCategory(derivation, 7001) || engine.usesCategory(derivation, 7005);
         },
         0, MMultipleAngleIdentitiesGenerator::kMaxDerivations},
    };
}

// One proof on the engine: the pool grown as before each question, the
// topic's derivations drawn until one is kept, then its texts written again
// to time them alone.
Phases proofOn(MTrigIdentityEngine& engine, const Topic& topic)
{
    Phases phases;
    QElapsedTimer timer;
    timer.start();
    engine.growPool();
    phases.pool = secondsSince(timer);
    engine.setStepRange(topic.minimumLines, topic.maximumLines);
    MTrigIdentityDerivation derivation;
    timer.restart();
    for (int draw = 0; draw < topic.maxDerivations && !phases.made; ++draw) {
        if (!engine.randomDerivation(derivation, topic.category))
            break;
        phases.made = topic.keeps(engine, derivation);
    }
    const double searchAndTexts = secondsSince(timer);
    timer.restart();
    engine.writeStepTexts(derivation);
    phases.texts = secondsSince(timer);
    phases.search = std::max(0.0, searchAndTexts - phases.texts);
    phases.lines = derivation.count();
    return phases;
}

void runOnWorker(const std::function<void()>& work)
{
    std::thread worker(work);
    worker.join();
}

} // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    applicationLog().setMinimumLevel(4);
    unsigned seed = 562;
    int later = 9;
    for (int i = 1; i + 1 < argc; i += 2) {
        const QString arg = QString::fromLocal8Bit(argv[i]);
        if (arg == "--seed")
            seed = QString::fromLocal8Bit(argv[i + 1]).toUInt();
        else if (arg == "--later")
            later = std::max(1, QString::fromLocal8Bit(argv[i + 1]).toInt());
    }

    bool allMade = true;
    for (const Topic& topic : topics()) {
        // The whole question through the set, first and later.
        double firstQuestion = 0.0;
        double firstProcessor = 0.0;
        std::vector<double> laterQuestions;
        std::vector<double> laterProcessor;
        runOnWorker([&] {
            runtimeSrand(seed);
            std::unique_ptr<MGenerator> set(topic.makeSet());
            QElapsedTimer timer;
            for (int i = 0; i <= later; ++i) {
                timer.restart();
                const double processorBefore = threadSeconds();
                std::unique_ptr<MQuestion> q(set->produceQuestion());
                const double seconds = secondsSince(timer);
                const double processor = threadSeconds() - processorBefore;
                allMade = allMade && q != nullptr;
                if (i == 0) {
                    firstQuestion = seconds;
                    firstProcessor = processor;
                } else {
                    laterQuestions.push_back(seconds);
                    laterProcessor.push_back(processor);
                }
            }
        });

        // The same split into its phases on a second fresh worker.
        Phases first;
        std::vector<Phases> next;
        runOnWorker([&] {
            runtimeSrand(seed);
            MTrigIdentityEngine engine;
            topic.loadTables(engine);
            first = proofOn(engine, topic);
            for (int i = 0; i < later; ++i)
                next.push_back(proofOn(engine, topic));
        });
        std::vector<double> pool, search, texts;
        for (const Phases& p : next) {
            pool.push_back(p.pool);
            search.push_back(p.search);
            texts.push_back(p.texts);
            allMade = allMade && p.made;
        }
        allMade = allMade && first.made;

        std::printf("%s, hardest proofs, seed %u, on a worker thread\n", topic.name, seed);
        std::printf("%-28s %11s %11s %11s %11s %11s\n", "", "question", "its cpu", "pool", "search",
                    "texts");
        std::printf("%-28s %8.1f ms %8.1f ms %8.1f ms %8.1f ms %8.2f ms  (%d lines)\n",
                    "first (nothing remembered)", 1e3 * firstQuestion, 1e3 * firstProcessor,
                    1e3 * first.pool, 1e3 * first.search, 1e3 * first.texts, first.lines);
        std::printf("%-28s %8.1f ms %8.1f ms %8.1f ms %8.1f ms %8.2f ms\n",
                    qPrintable(QString("later, median of %1").arg(later)),
                    1e3 * median(laterQuestions), 1e3 * median(laterProcessor), 1e3 * median(pool),
                    1e3 * median(search), 1e3 * median(texts));
    }
    if (!allMade)
        std::printf("a question or derivation was refused within its bounds\n");
    appContext().shutdown();
    releaseMathFonts();
    return allMade ? 0 : 1;
}
