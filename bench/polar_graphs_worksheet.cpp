// Renders a worksheet of generated polar-graph questions to PNG files so that
// a person can look over the curves, the blank grids with the answer drawn
// over them, the small answer graphs with their labels, and the answer key:
// "Graphs of polar equations" at each preset, each curve family alone, in
// degrees and in radians; "Polar forms of conic sections" at each preset,
// each conic alone with its graph, and each given form; from a fixed seed.
//
//   polar_graphs_worksheet [output prefix] [--seed N] [--dpi N] [--answers]
//   polar_graphs_worksheet --timing [--runs N] [--threads N] [--questions N]
//
// Writes <prefix>-1.png, <prefix>-2.png, ... one per page. With --timing it
// draws nothing and instead makes 40 questions of each topic at its Hard
// preset, multiple choice, on the thread pool (2 threads), and reports the
// median of several runs and the slowest topic; the goal is under 1 s per
// topic in the release build. The program sets QT_QPA_PLATFORM=offscreen
// itself unless another platform is chosen.

#include "page_images.h"
#include "trig_sets.h"

#include "document/MAppContext.h"
#include "document/MDocument.h"
#include "document/MHeading.h"
#include "document/MQuestion.h"
#include "generators/polar/MPolarConicsGenerator.h"
#include "generators/polar/MPolarGraphingGenerator.h"
#include "object/MLogFile.h"
#include "util/core/MathFonts.h"
#include "util/core/Random.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QString>
#include <QThreadPool>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

const char* const kTimedTopics[] = {"MPolarGraphingGenerator", "MPolarConicsGenerator"};

// Fills the set with `count` questions in the answer format.
template <class Set> Set* fill(Set* set, int count, bool multipleChoice)
{
    set->multipleChoice = multipleChoice ? 1 : 0;
    set->optionsToDialog();
    for (int attempt = 0; attempt < 20 * count && set->questionCount() < count; ++attempt) {
        MQuestion* q = set->produceQuestion();
        if (q && !set->addQuestion(q))
            delete q;
    }
    set->setAnswerFormat(multipleChoice ? MQuestion::kMultipleChoice : MQuestion::kFreeResponse);
    return set;
}

// A set of the class at a preset (0 easy, 1 medium, 2 hard) through its
// dialog; null when the build does not register it.
MGenerator* presetSet(const char* name, int preset)
{
    const CRuntimeClass* type = CRuntimeClass::FromName(name);
    if (!type)
        return nullptr;
    auto* set = dynamic_cast<MGenerator*>(type->CreateObject());
    if (!set)
        return nullptr;
    if (MQueryOptions* dialog = set->ensureOptions()) {
        set->optionsToDialog();
        if (preset == 0)
            dialog->setEasyOptions();
        else if (preset == 1)
            dialog->setMediumOptions();
        else
            dialog->setHardOptions();
        // The record's normalising applies the dialog's rules.
        set->dialogToOptions();
    }
    return set;
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

int timing(int runs, int threads, int questions)
{
    QThreadPool::globalInstance()->setMaxThreadCount(threads);
    runtimeSrand(511);
    std::printf("%d Hard questions of each polar topic, multiple choice, %d pool threads, "
                "median of %d runs\n",
                questions, threads, runs);
    bool ok = true;
    const char* slowest = nullptr;
    double slowestMs = 0;
    for (const char* name : kTimedTopics) {
        std::vector<double> totals;
        int made = 0;
        for (int r = 0; r < runs; ++r) {
            std::unique_ptr<MGenerator> set(presetSet(name, 2));
            if (!set)
                break;
            set->setAnswerFormat(MQuestion::kMultipleChoice);
            QElapsedTimer clock;
            clock.start();
            made = generateOnPool({set.get()}, questions);
            totals.push_back(double(clock.nsecsElapsed()) / 1e6);
            if (made != questions)
                break;
        }
        if (totals.empty())
            continue;
        const double ms = median(totals);
        std::printf("%-36s %3d questions  %6.0f ms\n", name, made, ms);
        ok = ok && made == questions;
        if (ms > slowestMs) {
            slowestMs = ms;
            slowest = name;
        }
    }
    if (slowest)
        std::printf("slowest: %s, %.0f ms; goal under 1000 ms\n", slowest, slowestMs);
    std::fflush(stdout);
    return ok && slowestMs < 1000 ? 0 : 1;
}

} // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    applicationLog().setMinimumLevel(4);
    QString prefix = QStringLiteral("polar-graphs");
    int dpi = 96;
    unsigned seed = 511;
    bool answers = false;
    bool timed = false;
    int runs = 5;
    int threads = 2;
    int questions = 40;
    for (int i = 1; i < argc; ++i) {
        const QString arg = QString::fromLocal8Bit(argv[i]);
        const bool hasValue = i + 1 < argc;
        if (arg == "--dpi" && hasValue)
            dpi = QString::fromLocal8Bit(argv[++i]).toInt();
        else if (arg == "--seed" && hasValue)
            seed = QString::fromLocal8Bit(argv[++i]).toUInt();
        else if (arg == "--runs" && hasValue)
            runs = std::max(1, QString::fromLocal8Bit(argv[++i]).toInt());
        else if (arg == "--threads" && hasValue)
            threads = std::max(1, QString::fromLocal8Bit(argv[++i]).toInt());
        else if (arg == "--questions" && hasValue)
            questions = std::max(1, QString::fromLocal8Bit(argv[++i]).toInt());
        else if (arg == "--answers")
            answers = true;
        else if (arg == "--timing")
            timed = true;
        else
            prefix = arg;
    }
    if (timed) {
        const int result = timing(runs, threads, questions);
        appContext().shutdown();
        releaseMathFonts();
        return result;
    }
    runtimeSrand(seed);

    MDocument& document = appContext().document();
    MHeading heading = document.heading();
    heading.Title = "Quiz: Polar Graphs";
    document.setHeading(heading);

    // Graphs of polar equations: the three presets (easy and hard give a
    // graph, medium an equation with a blank grid and the answer over it),
    // then each family alone with every task: given an equation in degrees
    // with the small answer graph, and given a graph in radians.
    for (int preset = 0; preset < 3; ++preset) {
        auto* set =
            static_cast<MPolarGraphingGenerator*>(presetSet("MPolarGraphingGenerator", preset));
        document.appendSet(fill(set, 2, preset == 2));
    }
    for (int kind = 0; kind < 6; ++kind) {
        for (int given = 0; given < 2; ++given) {
            auto* set = new MPolarGraphingGenerator;
            MPolarGraphingOptionsRecord& r = set->record;
            r.typeSimpleCircle = kind == 0;
            r.typeCircle = kind == 1;
            r.typeLimacon = kind == 2;
            r.typeRose = kind == 3;
            r.typeLemniscate = kind == 4;
            r.typeSpiral = kind == 5;
            r.units = given == 0 && kind != 5 ? 0 : 1;
            r.given = given;
            r.identifyType = r.identifyAxisOfSymmetry = r.findZerosAndMaxRValues = true;
            r.findEquation = given == 1;
            r.graphEquation = given == 0;
            r.provideGraph = false;
            document.appendSet(fill(set, 2, false));
        }
    }

    // Polar conics: the three presets, then each conic alone graphed from
    // its equation (degrees for the ellipse), then the eccentricity with
    // the vertices, as multiple choice.
    for (int preset = 0; preset < 3; ++preset) {
        auto* set = static_cast<MPolarConicsGenerator*>(presetSet("MPolarConicsGenerator", preset));
        document.appendSet(fill(set, 2, false));
    }
    for (int type = 0; type < 3; ++type) {
        auto* set = new MPolarConicsGenerator;
        MPolarConicsOptionsRecord& r = set->record;
        r.typeEllipse = type == 0;
        r.typeParabola = type == 1;
        r.typeHyperbola = type == 2;
        r.units = type == 0 ? 0 : 1;
        r.complexity = 0;
        r.provideGraph = type != 1;
        document.appendSet(fill(set, 2, false));
    }
    auto* vertices = new MPolarConicsGenerator;
    vertices->record.complexity = 3;
    vertices->record.findEccentricity = false;
    vertices->record.findEquation = true;
    vertices->record.graphEquation = false;
    vertices->record.provideGraph = false;
    document.appendSet(fill(vertices, 3, true));

    document.renumber();
    document.setAnswersRevealed(answers);
    if (!writePageImages(document, prefix, dpi))
        return 1;
    appContext().shutdown();
    releaseMathFonts();
    return 0;
}
