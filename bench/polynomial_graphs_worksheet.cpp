// Renders a worksheet of generated polynomial and rational-function
// questions to PNG files so that a person can look over the questions,
// their choices and the answer key: "Graphs, real zeros, and end behavior
// of polynomial functions" with each preset, as graphs and as statements,
// with its two sub-kinds; "Graphs of rational functions" with each preset
// and with every property in text; "Rational equations" with each preset;
// "Polynomial inequalities" and "Rational
// inequalities" with each preset and with every form, from a fixed seed.
//
//   polynomial_graphs_worksheet [output prefix] [--seed N] [--dpi N] [--answers]
//
// Writes <prefix>-1.png, <prefix>-2.png, ... one per page (questions, then
// the answer key). The program sets QT_QPA_PLATFORM=offscreen itself unless
// another platform is chosen.

#include "page_images.h"

#include "document/MAppContext.h"
#include "document/MDocument.h"
#include "document/MHeading.h"
#include "document/MQuestion.h"
#include "generators/polynomials/MGraphPolyFunctionsTRVGenerator.h"
#include "generators/polynomials/MGraphRationalTRVGenerator.h"
#include "generators/polynomials/MPolynomialInequalitiesGenerator.h"
#include "generators/polynomials/MRationalEquationsTRVGenerator.h"
#include "generators/polynomials/MRationalInequalitiesGenerator.h"
#include "object/CObject.h"
#include "object/MLogFile.h"
#include "util/core/MathFonts.h"
#include "util/core/Random.h"

#include <QApplication>
#include <QString>

namespace {

// Fills the set with `count` questions in the answer format.
template <class Set> Set* fill(Set* set, int count, bool multipleChoice)
{
    for (int attempt = 0; attempt < 20 * count && set->questionCount() < count; ++attempt) {
        MQuestion* q = set->produceQuestion();
        if (q && !set->addQuestion(q))
            delete q;
    }
    set->setAnswerFormat(multipleChoice ? MQuestion::kMultipleChoice : MQuestion::kFreeResponse);
    return set;
}

// A set of the topic made with a preset of its dialog.
template <class Set, class Options>
Set* withPreset(Set* set, void (Options::*preset)(), int count, bool multipleChoice)
{
    if (Options* dialog = set->dialog()) {
        (dialog->*preset)();
        dialog->answerFormatIndex = multipleChoice ? 1 : 0;
        set->dialogToOptions();
    }
    return fill(set, count, multipleChoice);
}

template <class Set> Set* created(const char* className)
{
    const CRuntimeClass* record = CRuntimeClass::FromName(className);
    return record ? dynamic_cast<Set*>(record->CreateObject()) : nullptr;
}

} // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    applicationLog().setMinimumLevel(4);
    QString prefix = QStringLiteral("polynomials");
    int dpi = 96;
    unsigned seed = 5011;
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
    heading.Title = "Quiz: Polynomial and Rational Functions";
    document.setHeading(heading);

    // Polynomial graphs: each preset (the medium one as multiple choice),
    // every statement in text, a free-hand graph with statements, and the
    // two sub-kinds.
    using GraphOptions = MGraphPolyFunctionsTRVOptions;
    for (auto preset : {&GraphOptions::setEasyOptions, &GraphOptions::setMediumOptions,
                        &GraphOptions::setHardOptions})
        document.appendSet(withPreset(new MGraphPolyFunctionsTRVGenerator, preset, 2,
                                      preset == &GraphOptions::setMediumOptions));
    auto* statements = new MGraphPolyFunctionsTRVGenerator;
    statements->record.graphFunction = 0;
    statements->record.provideBlankGraph = 0;
    statements->record.stateTurns = statements->record.findZeros = 1;
    statements->record.stateCrosses = statements->record.stateBounces = 1;
    statements->record.describeEndBehavior = 1;
    statements->optionsToDialog();
    document.appendSet(fill(statements, 3, true));
    auto* freeHand = new MGraphPolyFunctionsTRVGenerator;
    freeHand->record.provideBlankGraph = 0;
    freeHand->record.stateTurns = freeHand->record.findZeros = 1;
    freeHand->optionsToDialog();
    document.appendSet(fill(freeHand, 2, false));
    for (const char* subKind :
         {"MPolynomialEndBehaviorTRVGenerator", "MPolynomialRealZerosTRVGenerator"})
        if (auto* set = created<MGraphPolyFunctionsTRVGenerator>(subKind))
            document.appendSet(fill(set, 3, true));

    // Rational graphs: each preset (the medium one as multiple choice), then
    // every property in text with the graph given, simple and general.
    using RationalOptions = MGraphRationalTRVOptions;
    for (auto preset : {&RationalOptions::setEasyOptions, &RationalOptions::setMediumOptions,
                        &RationalOptions::setHardOptions})
        document.appendSet(withPreset(new MGraphRationalTRVGenerator, preset, 2,
                                      preset == &RationalOptions::setMediumOptions));
    for (int complexity : {0, 1}) {
        auto* properties = new MGraphRationalTRVGenerator;
        MGraphRationalTRVOptionsRecord& r = properties->record;
        r.complexity = complexity;
        r.graphFunction = 0;
        r.provideBlankGraph = 0;
        r.provideFunctionGraph = 1;
        r.findDiscontinuities = r.findDomain = r.describeVerticalAsymptotes = 1;
        r.findEndBehaviorAsymptote = 1;
        properties->optionsToDialog();
        document.appendSet(fill(properties, 2, complexity == 1));
    }

    // Rational equations: each preset, the hard one as multiple choice.
    using EquationOptions = MRationalEquationsTRVOptions;
    for (auto preset : {&EquationOptions::setEasyOptions, &EquationOptions::setMediumOptions,
                        &EquationOptions::setHardOptions})
        document.appendSet(withPreset(new MRationalEquationsTRVGenerator, preset, 4,
                                      preset == &EquationOptions::setHardOptions));

    // Polynomial inequalities: each preset, then every degree.
    using PolyOptions = MPolynomialInequalitiesOptions;
    for (auto preset : {&PolyOptions::setEasyOptions, &PolyOptions::setMediumOptions,
                        &PolyOptions::setHardOptions})
        document.appendSet(withPreset(new MPolynomialInequalitiesGenerator, preset, 3,
                                      preset != &PolyOptions::setEasyOptions));
    auto* quintics = new MPolynomialInequalitiesGenerator;
    quintics->record.useQuadratic = false;
    quintics->record.useQuartic = quintics->record.useQuintic = true;
    quintics->optionsToDialog();
    document.appendSet(fill(quintics, 3, true));

    // Rational inequalities: every form, with fractions and repeats where
    // they can be.
    for (int complexity = 0; complexity < MRationalInequalitiesOptionsRecord::kFormCount;
         ++complexity) {
        auto* rational = new MRationalInequalitiesGenerator;
        rational->record.complexity = complexity;
        rational->record.allowFractions = complexity % 2 == 1;
        rational->record.allowMultiplicities = true;
        rational->record.normalise();
        rational->optionsToDialog();
        document.appendSet(fill(rational, 3, complexity % 2 == 0));
    }
    document.renumber();
    document.setAnswersRevealed(answers);

    if (!writePageImages(document, prefix, dpi))
        return 1;
    appContext().shutdown();
    releaseMathFonts();
    return 0;
}
