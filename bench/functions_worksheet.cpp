// Renders a worksheet of generated function questions to PNG files so that
// a person can look over the questions, their choices and the answer key:
// "Inverses" of every variety (the graphing one with its blank grid),
// "Operations" of every variety, decompositions included,
// "Transformations of graphs" of every kind of question with each
// sub-kind, "Extrema, intervals of increase and decrease" given a graph,
// an equation or both, "Power functions" in text and sketched, and
// "Graphing Piecewise Functions" of two and three pieces, from a fixed seed.
//
//   functions_worksheet [output prefix] [--seed N] [--dpi N] [--answers]
//
// Writes <prefix>-1.png, <prefix>-2.png, ... one per page. The program sets
// QT_QPA_PLATFORM=offscreen itself unless another platform is chosen.

#include "page_images.h"

#include "document/MAppContext.h"
#include "document/MDocument.h"
#include "document/MHeading.h"
#include "document/MQuestion.h"
#include "generators/functions/MExtremaIncreaseDecreaseGenerator.h"
#include "generators/functions/MFunctionInverseTRVGenerator.h"
#include "generators/functions/MFunctionOperationsTRVGenerator.h"
#include "generators/functions/MPiecewiseFunctionsGenerator.h"
#include "generators/functions/MPowerFunctionsGenerator.h"
#include "generators/functions/MTransformationsOfGraphsGenerator.h"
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

// A set created by class name (a sub-kind carries its presets).
template <class Set> Set* byName(const char* name)
{
    return dynamic_cast<Set*>(CRuntimeClass::FromName(name)->CreateObject());
}

} // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    applicationLog().setMinimumLevel(4);
    QString prefix = QStringLiteral("functions");
    int dpi = 96;
    unsigned seed = 590;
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
    heading.Title = "Quiz: Functions";
    document.setHeading(heading);

    // Inverses: each variety; the graphing one with and without its grid.
    for (int variety = 0; variety < 3; ++variety) {
        auto* inverses = new MFunctionInverseTRVGenerator;
        inverses->record.complexity = variety;
        inverses->record.provideGraph = 0;
        document.appendSet(fill(inverses, 4, variety != 1));
    }
    auto* gridded = new MFunctionInverseTRVGenerator;
    gridded->record.complexity = 2;
    document.appendSet(fill(gridded, 2, false));

    // Operations: every variety, the decompositions as multiple choice.
    for (int complexity = 0; complexity < 4; ++complexity) {
        auto* operations = new MFunctionOperationsTRVGenerator;
        operations->record.complexity = complexity;
        operations->record.notation = 2;
        operations->record.normalise();
        document.appendSet(fill(operations, 4, complexity != 0));
    }

    // Transformations: every kind of question with every parent, the
    // sketches with a blank grid; then each sub-kind.
    for (int complexity = 0; complexity < 6; ++complexity) {
        auto* transformations = new MTransformationsOfGraphsGenerator;
        transformations->record.fxGreatestInteger = true;
        transformations->record.complexity = complexity;
        transformations->record.provideGraph = complexity == 3;
        document.appendSet(fill(transformations, 3, complexity % 2 == 0));
    }
    for (const char* name :
         {"MTransformationsOfGraphsTranslationsGenerator",
          "MTransformationsOfGraphsDilationsGenerator",
          "MTransformationsOfGraphsReflectionsGenerator"})
        document.appendSet(fill(byName<MTransformationsOfGraphsGenerator>(name), 3, true));

    // Extrema: what is asked, given a graph, an equation or both, told
    // apart as relative and absolute once; then the sub-kind.
    for (int given = 0; given < 3; ++given) {
        auto* extrema = new MExtremaIncreaseDecreaseGenerator;
        extrema->record.m_nGiven = given;
        extrema->record.m_nFind = 2 - given;
        extrema->record.m_nNotation = given;
        extrema->record.m_bDifferentiateExtrema = given == 1;
        document.appendSet(fill(extrema, 3, given != 2));
    }
    document.appendSet(
        fill(byName<MExtremaIncreaseDecreaseGenerator>("MFunctionsIncreaseDecreaseGenerator"), 2,
             false));

    // Power functions: every kind of exponent, properties in text, then
    // sketched with a blank grid as multiple choice.
    auto* properties = new MPowerFunctionsGenerator;
    properties->record.negativeInteger = properties->record.positiveRational = true;
    properties->record.negativeRational = properties->record.constants = true;
    properties->record.sketchGraph = false;
    properties->record.normalise();
    document.appendSet(fill(properties, 4, false));
    auto* sketches = new MPowerFunctionsGenerator;
    sketches->record.positiveRational = true;
    document.appendSet(fill(sketches, 2, true));

    // Piecewise functions: two pieces from the easy families with a blank
    // grid, then three pieces with gaps and one-point pieces from every
    // family as multiple choice.
    auto* twoPieces = new MPiecewiseFunctionsGenerator;
    twoPieces->record.threePieces = false;
    document.appendSet(fill(twoPieces, 2, false));
    auto* threePieces = new MPiecewiseFunctionsGenerator;
    threePieces->record.twoPieces = false;
    threePieces->record.useLogarithmic = true;
    threePieces->record.allowGaps = threePieces->record.allowPointDomains = true;
    threePieces->record.provideBlankGraph = false;
    document.appendSet(fill(threePieces, 2, true));

    document.renumber();
    document.setAnswersRevealed(answers);
    if (!writePageImages(document, prefix, dpi))
        return 1;
    appContext().shutdown();
    releaseMathFonts();
    return 0;
}
