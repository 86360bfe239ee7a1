// Renders a worksheet of generated polar questions to PNG files so that a
// person can look over the questions, their choices, figures and the answer
// key: "Complex numbers in polar form" at each preset and every narrower
// topic, its graphs with and without the blank graph, and "Polar
// coordinates" of every kind with and without the blank graphs, from a
// fixed seed.
//
//   polar_worksheet [output prefix] [--seed N] [--dpi N] [--answers]
//
// Writes <prefix>-1.png, <prefix>-2.png, ... one per page. The program sets
// QT_QPA_PLATFORM=offscreen itself unless another platform is chosen.

#include "page_images.h"

#include "document/MAppContext.h"
#include "document/MDocument.h"
#include "document/MHeading.h"
#include "document/MQuestion.h"
#include "generators/polar/MPolarComplexNumbersGenerator.h"
#include "generators/polar/MPolarCoordinatesGenerator.h"
#include "object/MLogFile.h"
#include "util/core/MathFonts.h"
#include "util/core/Random.h"

#include <QApplication>
#include <QString>

namespace {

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

} // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    applicationLog().setMinimumLevel(4);
    QString prefix = QStringLiteral("polar");
    int dpi = 96;
    unsigned seed = 509;
    bool answers = false;
    for (int i = 1; i < argc; ++i) {
        const QString arg = QString::fromLocal8Bit(argv[i]);
        if (arg == "--dpi" && i + 1 < argc)
            dpi = QString::fromLocal8Bit(argv[++i]).toInt();
        else if (arg == "--seed" && i + 1 < argc)
            seed = QString::fromLocal8Bit(argv[++i]).toUInt();
        else if (arg == "--answers")
            answers = true;
        else
            prefix = arg;
    }
    runtimeSrand(seed);

    MDocument& document = appContext().document();
    MHeading heading = document.heading();
    heading.Title = "Quiz: Polar Coordinates";
    document.setHeading(heading);

    // Complex numbers: the easy, medium and hard presets, every narrower
    // topic (the graphs with the blank graph under the red point), and the
    // graphs in polar form as multiple choice (their choices are graphs).
    const int presets[3][4] = {{1, 1, 0, 0}, {2, 2, 2, 2}, {0, 0, 2, 6}};
    for (const auto& p : presets) {
        auto* set = new MPolarComplexNumbersGenerator;
        set->record.givenForm = p[0];
        set->record.answerForm = p[1];
        set->record.units = p[2];
        set->record.complexity = p[3];
        document.appendSet(fill(set, 3, false));
    }
    for (const char* name :
         {"MPolarComplexNumbersAbsoluteValueGenerator", "MPolarComplexNumbersGraphGenerator",
          "MPolarComplexNumbersConvertGenerator", "MPolarComplexNumbersMultiplyGenerator",
          "MPolarComplexNumbersDivideGenerator", "MPolarComplexNumbersPowerGenerator",
          "MPolarComplexNumbersRootGenerator"}) {
        auto* set = static_cast<MPolarComplexNumbersGenerator*>(
            CRuntimeClass::FromName(name)->CreateObject());
        document.appendSet(fill(set, 2, false));
    }
    auto* polarGraphs = new MPolarComplexNumbersGenerator;
    polarGraphs->record.complexity = 1;
    polarGraphs->record.givenForm = 1;
    polarGraphs->record.answerForm = 1;
    document.appendSet(fill(polarGraphs, 2, true));
    auto* polarRoots = new MPolarComplexNumbersGenerator;
    polarRoots->record.complexity = 6;
    polarRoots->record.answerForm = 1;
    document.appendSet(fill(polarRoots, 2, true));

    // Polar coordinates: the easy, medium and hard presets, then every kind
    // with negative radii and angles, with the blank graphs (plotting also
    // without), and the distances in each answer form.
    const int coordinatePresets[3][2] = {{2, 0}, {2, 2}, {1, 3}};
    for (const auto& p : coordinatePresets) {
        auto* set = new MPolarCoordinatesGenerator;
        set->record.units = p[0];
        set->record.complexity = p[1];
        document.appendSet(fill(set, 3, false));
    }
    for (int kind = 0; kind <= 4; ++kind) {
        auto* set = new MPolarCoordinatesGenerator;
        set->record.complexity = kind;
        set->record.allowNegativeDistances = true;
        set->record.allowNegativeAngles = true;
        document.appendSet(fill(set, 2, kind == 1 || kind == 3));
    }
    auto* plotChoices = new MPolarCoordinatesGenerator;
    plotChoices->record.provideGraph = false;
    document.appendSet(fill(plotChoices, 2, true));
    for (int form = 0; form < 3; ++form) {
        auto* distances = new MPolarCoordinatesGenerator;
        distances->record.complexity = 4;
        distances->record.answers = form;
        distances->record.provideGraph = false;
        document.appendSet(fill(distances, 2, form == 2));
    }

    document.renumber();
    document.setAnswersRevealed(answers);
    if (!writePageImages(document, prefix, dpi))
        return 1;
    appContext().shutdown();
    releaseMathFonts();
    return 0;
}
