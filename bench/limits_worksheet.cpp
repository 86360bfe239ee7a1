// Renders a worksheet of generated limit and continuity questions to PNG
// files so that a person can look over the questions, their choices, the
// graphs (windows, open and closed dots, asymptotes) and the answer key:
// "Continuity" at each preset, with the blank graph (the function drawn in
// the answer key) and with the graph of the function, in both formats, from
// a fixed seed; then "Limits by direct evaluation" at each preset in the
// same three forms, and "Limits at kinks and jumps" likewise with the
// exponential kind alone, then "Limits at removable discontinuities" of
// every family, "Limits at infinity" at each preset, then "Limits at
// essential discontinuities" at each preset with the blank graph, with the
// graph of the function and as multiple choice.
//
//   limits_worksheet [output prefix] [--seed N] [--dpi N] [--answers]
//
// Writes <prefix>-1.png, <prefix>-2.png, ... one per page. The program sets
// QT_QPA_PLATFORM=offscreen itself unless another platform is chosen.

#include "page_images.h"

#include "document/MAppContext.h"
#include "document/MDocument.h"
#include "document/MHeading.h"
#include "document/MQuestion.h"
#include "generators/limits/MContinuityTRGenerator.h"
#include "generators/limits/MLimitsAtHolesTRVGenerator.h"
#include "generators/limits/MLimitsAtInfinityTRVGenerator.h"
#include "generators/limits/MLimitsAtKinksJumpsTRVGenerator.h"
#include "generators/limits/MLimitsAtVerticalAsymptotesTRVGenerator.h"
#include "generators/limits/MLimitsBasicTRVGenerator.h"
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
    QString prefix = QStringLiteral("limits");
    int dpi = 96;
    unsigned seed = 516;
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
    heading.Title = "Quiz: Limits and continuity";
    document.setHeading(heading);

    // Continuity: each preset (complexity) as free response with the blank
    // graph, then with the graph of the function, then as multiple choice.
    for (int complexity = 0; complexity < 3; ++complexity) {
        auto* blank = new MContinuityTRGenerator;
        blank->record.m_nComplexity = complexity;
        blank->record.m_bBlankGraph = 1;
        document.appendSet(fill(blank, 2, false));
        auto* drawn = new MContinuityTRGenerator;
        drawn->record.m_nComplexity = complexity;
        drawn->record.m_bBlankGraph = 1;
        drawn->record.m_bFunctionGraph = 1;
        document.appendSet(fill(drawn, 3, false));
        auto* choices = new MContinuityTRGenerator;
        choices->record.m_nComplexity = complexity;
        document.appendSet(fill(choices, 3, true));
    }

    // Limits by direct evaluation: each preset with the blank graph, with
    // the graph of the function, and as multiple choice.
    const int basicPresets[3][6] = {{1, 1, 0, 0, 0, 0}, {0, 0, 1, 1, 0, 0}, {0, 0, 0, 0, 1, 1}};
    for (const auto& kinds : basicPresets) {
        for (int form = 0; form < 3; ++form) {
            auto* set = new MLimitsBasicTRVGenerator;
            MLimitsBasicTRVOptionsRecord& r = set->record;
            r.m_bConstant = kinds[0];
            r.m_bLinear = kinds[1];
            r.m_bPolynomial = kinds[2];
            r.m_bRadical = kinds[3];
            r.m_bRational = kinds[4];
            r.m_bTrig = kinds[5];
            r.m_bBlankGraph = form < 2 ? 1 : 0;
            r.m_bFunctionGraph = form == 1 ? 1 : 0;
            document.appendSet(fill(set, 2, form == 2));
        }
    }

    // Limits at kinks and jumps: each preset with the blank graph and with
    // the graph of the function, the exponential kind alone, and as
    // multiple choice.
    const int kinkPresets[3][2] = {{0, 0}, {1, 2}, {2, 2}};
    for (const auto& preset : kinkPresets) {
        for (int form = 0; form < 3; ++form) {
            auto* set = new MLimitsAtKinksJumpsTRVGenerator;
            set->record.m_nLimitSides = preset[0];
            set->record.m_nJumpOrKink = preset[1];
            set->record.m_bBlankGraph = form < 2 ? 1 : 0;
            set->record.m_bFunctionGraph = form == 1 ? 1 : 0;
            document.appendSet(fill(set, 2, form == 2));
        }
    }
    auto* exponential = new MLimitsAtKinksJumpsTRVGenerator;
    exponential->record.m_bAbsoluteValue = exponential->record.m_bGreatestInteger = 0;
    exponential->record.m_bPiecewise = 0;
    exponential->record.m_bExponential = 1;
    exponential->record.m_nLimitSides = 2;
    exponential->record.m_bBlankGraph = exponential->record.m_bFunctionGraph = 1;
    document.appendSet(fill(exponential, 2, false));

    // Limits at removable discontinuities: each preset with the blank graph
    // and with the graph of the function, the piecewise family, the square
    // roots (whose window starts at 0), and the two hidden trigonometric
    // families as multiple choice.
    const int holePresets[3][4] = {{1, 0, 0, 0}, {0, 1, 1, 0}, {0, 0, 0, 1}};
    for (const auto& preset : holePresets) {
        for (int form = 0; form < 2; ++form) {
            auto* set = new MLimitsAtHolesTRVGenerator;
            set->record.rational = preset[0];
            set->record.radicals = preset[1];
            set->record.complexFraction = preset[2];
            set->record.trigonometric = preset[3];
            set->record.provideGraph = 1;
            set->record.graphOfFunction = form;
            document.appendSet(fill(set, 2, false));
        }
    }
    auto* holePieces = new MLimitsAtHolesTRVGenerator;
    holePieces->record.rational = 0;
    holePieces->record.piecewise = 1;
    holePieces->record.provideGraph = holePieces->record.graphOfFunction = 1;
    document.appendSet(fill(holePieces, 2, false));
    auto* roots = new MLimitsAtHolesTRVGenerator;
    roots->record.rational = 0;
    roots->record.radicals = 1;
    roots->record.provideGraph = roots->record.graphOfFunction = 1;
    document.appendSet(fill(roots, 4, false));
    auto* hiddenTrig = new MLimitsAtHolesTRVGenerator;
    hiddenTrig->record.rational = 0;
    hiddenTrig->record.trigScaled = hiddenTrig->record.trigCombined = 1;
    hiddenTrig->record.provideGraph = hiddenTrig->record.graphOfFunction = 1;
    document.appendSet(fill(hiddenTrig, 4, true));

    // Limits at infinity: each preset with the blank graph and with the
    // graph of the function, and as multiple choice.
    const int infinityPresets[3][9] = {{1, 0, 0, 0, 1, 1, 0, 0, 0},
                                       {0, 1, 0, 0, 0, 0, 0, 0, 0},
                                       {0, 0, 1, 1, 0, 0, 1, 1, 1}};
    for (const auto& families : infinityPresets) {
        for (int form = 0; form < 3; ++form) {
            auto* set = new MLimitsAtInfinityTRVGenerator;
            MLimitsAtInfinityTRVOptionsRecord& r = set->record;
            int* flags[9] = {&r.rationalLimit,  &r.radicalQuotientLimit, &r.logExpLimit,
                             &r.trigLimit,      &r.polynomialInfinite,   &r.rationalInfinite,
                             &r.logExpInfinite, &r.trigInfinite,         &r.trigOscillates};
            for (int i = 0; i < 9; ++i)
                *flags[i] = families[i];
            r.provideGraph = form < 2 ? 1 : 0;
            r.graphOfFunction = form == 1 ? 1 : 0;
            document.appendSet(fill(set, form == 2 ? 3 : 4, form == 2));
        }
    }
    // The trigonometric families, drawn in radians in the fixed window.
    auto* trigInfinity = new MLimitsAtInfinityTRVGenerator;
    trigInfinity->record.rationalLimit = 0;
    trigInfinity->record.polynomialInfinite = trigInfinity->record.rationalInfinite = 0;
    trigInfinity->record.trigLimit = trigInfinity->record.trigInfinite = 1;
    trigInfinity->record.trigOscillates = 1;
    trigInfinity->record.provideGraph = trigInfinity->record.graphOfFunction = 1;
    document.appendSet(fill(trigInfinity, 6, false));
    // Limits at essential discontinuities: each preset with the blank graph
    // (the function drawn in the answer key), with the graph of the
    // function, and as multiple choice.
    const int asymptotePresets[3][3] = {{0, 0, 0}, {2, 2, 0}, {2, 2, 1}};
    for (const auto& preset : asymptotePresets) {
        for (int form = 0; form < 3; ++form) {
            auto* set = new MLimitsAtVerticalAsymptotesTRVGenerator;
            set->record.sideMode = preset[0];
            set->record.existenceMode = preset[1];
            set->record.trigonometric = preset[2];
            set->record.provideGraph = form < 2 ? 1 : 0;
            set->record.graphOfFunction = form == 1 ? 1 : 0;
            document.appendSet(fill(set, form == 1 ? 3 : 2, form == 2));
        }
    }

    document.renumber();
    document.setAnswersRevealed(answers);
    if (!writePageImages(document, prefix, dpi))
        return 1;
    appContext().shutdown();
    releaseMathFonts();
    return 0;
}
