// Renders a worksheet of generated polynomial questions to PNG files so that
// a person can look over the questions, their choices and the answer key:
// "Dividing polynomial functions" with each preset, in fraction and in
// polynomial form and as the synthetic-division sub-kind; "The Remainder
// Theorem and bounds of real zeros" with each of its four problems and its
// two sub-kinds; "Writing polynomial functions and conjugate roots" with
// each preset, with a leading coefficient of 1 and as the conjugate-roots
// sub-kind; "Complex zeros and The Fundamental Theorem of Algebra" with each
// preset, with every part asked and as each of its five sub-kinds; free
// response and multiple choice, from a fixed seed.
//
//   polynomials_worksheet [output prefix] [--seed N] [--dpi N] [--answers]
//
// Writes <prefix>-1.png, <prefix>-2.png, ... one per page (questions, then
// the answer key). The program sets QT_QPA_PLATFORM=offscreen itself unless
// another platform is chosen.

#include "page_images.h"

#include "document/MAppContext.h"
#include "document/MDocument.h"
#include "document/MHeading.h"
#include "document/MQuestion.h"
#include "generators/polynomials/MDividePolyTRVGenerator.h"
#include "generators/polynomials/MPolynomialFunctionsTRVGenerator.h"
#include "generators/polynomials/MRemainderTheoremTRVGenerator.h"
#include "generators/polynomials/MWritingPolyFunctionsTRVGenerator.h"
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

// A set made with a preset of its dialog.
template <class Set, class Options>
Set* withPreset(int count, bool multipleChoice, void (Options::*preset)())
{
    auto* set = new Set;
    if (Options* dialog = set->dialog()) {
        (dialog->*preset)();
        set->dialogToOptions();
    }
    return fill(set, count, multipleChoice);
}

// A set of a sub-kind, created by its class name.
template <class Set> Set* subKind(const char* name, int count, bool multipleChoice)
{
    const CRuntimeClass* record = CRuntimeClass::FromName(name);
    auto* set = record ? dynamic_cast<Set*>(record->CreateObject()) : nullptr;
    return set ? fill(set, count, multipleChoice) : nullptr;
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
    unsigned seed = 5012;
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
    heading.Title = "Quiz: Dividing Polynomials and Their Zeros";
    document.setHeading(heading);

    using Divide = MDividePolyTRVGenerator;
    using DivideOptions = MDividePolyTRVOptions;
    document.appendSet(withPreset<Divide, DivideOptions>(4, true, &DivideOptions::setEasyOptions));
    document.appendSet(
        withPreset<Divide, DivideOptions>(4, false, &DivideOptions::setMediumOptions));
    document.appendSet(withPreset<Divide, DivideOptions>(3, true, &DivideOptions::setHardOptions));
    auto* polynomialForm = new Divide;
    polynomialForm->record.m_nAnswerForm = MDividePolyTRVOptionsRecord::kPolynomialForm;
    polynomialForm->record.m_bDivisorDegree2 = true;
    document.appendSet(fill(polynomialForm, 4, true));
    document.appendSet(subKind<Divide>("MSyntheticDivisionTRVGenerator", 4, false));

    using Remainder = MRemainderTheoremTRVGenerator;
    for (int complexity = 0; complexity < 4; ++complexity) {
        auto* set = new Remainder;
        set->record.m_nComplexity = complexity;
        set->record.m_bAllStandardForm = complexity != 1;
        document.appendSet(fill(set, 4, complexity % 2 == 0));
    }
    document.appendSet(subKind<Remainder>("MSyntheticSubstitutionTRVGenerator", 4, false));
    document.appendSet(subKind<Remainder>("MPolynomialRealZeroBoundsTRVGenerator", 4, true));

    using Writing = MWritingPolyFunctionsTRVGenerator;
    using WritingOptions = MWritingPolyFunctionsTRVOptions;
    document.appendSet(
        withPreset<Writing, WritingOptions>(4, true, &WritingOptions::setEasyOptions));
    document.appendSet(
        withPreset<Writing, WritingOptions>(4, false, &WritingOptions::setMediumOptions));
    document.appendSet(
        withPreset<Writing, WritingOptions>(4, true, &WritingOptions::setHardOptions));
    auto* leadingOne = new Writing;
    leadingOne->record.coefficientForm = MWritingPolyFunctionsTRVOptionsRecord::kLeadingOne;
    leadingOne->record.useIrrational = 1;
    document.appendSet(fill(leadingOne, 4, false));
    document.appendSet(subKind<Writing>("MPolyConjugateRootsTRVGenerator", 4, false));

    using Zeros = MPolynomialFunctionsTRVGenerator;
    using ZerosOptions = MPolynomialFunctionsTRVOptions;
    document.appendSet(withPreset<Zeros, ZerosOptions>(4, false, &ZerosOptions::setEasyOptions));
    document.appendSet(withPreset<Zeros, ZerosOptions>(3, true, &ZerosOptions::setMediumOptions));
    document.appendSet(withPreset<Zeros, ZerosOptions>(4, false, &ZerosOptions::setHardOptions));
    auto* everyPart = new Zeros;
    {
        MPolynomialFunctionsTRVOptionsRecord& r = everyPart->record;
        r.stateComplexCount = r.statePossibleReal = r.statePossibleImaginary = 1;
        r.stateSignCounts = r.statePossibleRational = r.stateBound = 1;
        r.factorCompletely = 1;
    }
    document.appendSet(fill(everyPart, 3, false));
    for (const char* name :
         {"MConjugateRootTheoremTRVGenerator", "MDescartesRuleOfSignsTRVGenerator",
          "MPolynomialEquationsTRVGenerator", "MRationalRootTheoremTRVGenerator",
          "MFundamentalTheoremAlgebraTRVGenerator"})
        document.appendSet(subKind<Zeros>(name, 3, false));
    document.renumber();
    document.setAnswersRevealed(answers);

    if (!writePageImages(document, prefix, dpi))
        return 1;
    appContext().shutdown();
    releaseMathFonts();
    return 0;
}
