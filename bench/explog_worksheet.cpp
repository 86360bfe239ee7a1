// Renders a worksheet of generated exponential and logarithm questions to
// PNG files so that a person can look over the questions, their choices and
// the answer key: every topic of the chapter's functions with each of its
// presets (the graph topics with blank grids and red overlays, and with the
// characteristics described), the condensing sub-kind, and the equation
// topics and compound interest with each preset (compound interest also
// with every quantity asked for), alternately free response and multiple
// choice, from a fixed seed.
//
//   explog_worksheet [output prefix] [--seed N] [--dpi N] [--answers]
//
// Writes <prefix>-1.png, <prefix>-2.png, ... one per page. The program sets
// QT_QPA_PLATFORM=offscreen itself unless another platform is chosen.

#include "page_images.h"

#include "document/MAppContext.h"
#include "document/MDocument.h"
#include "document/MHeading.h"
#include "document/MQuestion.h"
#include "generators/explog/MCompoundInterestGenerator.h"
#include "generators/explog/MEvaluateLogsTRVGenerator.h"
#include "generators/explog/MExponentialEquationsNoLogsTRVGenerator.h"
#include "generators/explog/MExponentialEquationsTRVGenerator.h"
#include "generators/explog/MGraphExponentialTRVGenerator.h"
#include "generators/explog/MGraphLogsTRVGenerator.h"
#include "generators/explog/MLogEquationsHardTRVGenerator.h"
#include "generators/explog/MLogEquationsSimpleTRVGenerator.h"
#include "generators/explog/MLogGameTRVGenerator.h"
#include "generators/explog/MLogInversesTRVGenerator.h"
#include "generators/explog/MLogPropertiesTRVGenerator.h"
#include "generators/explog/MRewritingLogsTRVGenerator.h"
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

// A set of the topic made with each preset of its dialog, the medium one as
// multiple choice.
template <class Set, class Options> void addPresets(MDocument& document, int count)
{
    for (auto preset : {&Options::setEasyOptions, &Options::setMediumOptions,
                        &Options::setHardOptions}) {
        auto* set = new Set;
        const bool multipleChoice = preset == &Options::setMediumOptions;
        if (Options* dialog = set->dialog()) {
            (dialog->*preset)();
            dialog->answerFormatIndex = multipleChoice ? 1 : 0;
            set->dialogToOptions();
        }
        document.appendSet(fill(set, count, multipleChoice));
    }
}

} // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    applicationLog().setMinimumLevel(4);
    QString prefix = QStringLiteral("explog");
    int dpi = 96;
    unsigned seed = 584;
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
    heading.Title = "Quiz: Exponential and Logarithmic Functions";
    document.setHeading(heading);

    addPresets<MGraphExponentialTRVGenerator, MGraphExponentialTRVOptions>(document, 2);
    // Described characteristics, as a sketch with a grid and as equations.
    for (int complexity : {0, 1}) {
        auto* described = new MGraphExponentialTRVGenerator;
        described->record.describeCharacteristics = 1;
        described->record.complexityIndex = complexity;
        described->record.negativeCoefficients = 1;
        described->record.shiftLeftRight = 1;
        described->record.shiftUpDown = 1;
        described->record.notationIndex = complexity;
        described->record.normalise();
        described->multipleChoice = complexity;
        described->optionsToDialog();
        document.appendSet(fill(described, 2, complexity == 1));
    }
    addPresets<MEvaluateLogsTRVGenerator, MEvaluateLogsTRVOptions>(document, 6);
    addPresets<MGraphLogsTRVGenerator, MGraphLogsTRVOptions>(document, 2);
    auto* domainRange = new MGraphLogsTRVGenerator;
    domainRange->record.complexity = MGraphLogsOptionsRecord::kDomainRange;
    domainRange->record.notation = 1;
    domainRange->record.normalise();
    domainRange->multipleChoice = 1;
    domainRange->optionsToDialog();
    document.appendSet(fill(domainRange, 3, true));
    addPresets<MLogInversesTRVGenerator, MLogInversesTRVOptions>(document, 4);
    addPresets<MLogPropertiesTRVGenerator, MLogPropertiesTRVOptions>(document, 4);
    auto* condense = new MCondenseLogsTRVGenerator;
    condense->applyPresets();
    document.appendSet(fill(condense, 4, false));
    addPresets<MLogGameTRVGenerator, MLogGameTRVOptions>(document, 3);
    addPresets<MExponentialEquationsNoLogsTRVGenerator, MExponentialEquationsNoLogsTRVOptions>(
        document, 4);
    addPresets<MRewritingLogsTRVGenerator, MRewritingLogsTRVOptions>(document, 4);
    addPresets<MExponentialEquationsTRVGenerator, MExponentialEquationsTRVOptions>(document, 4);
    addPresets<MLogEquationsHardTRVGenerator, MLogEquationsHardTRVOptions>(document, 4);
    addPresets<MLogEquationsSimpleTRVGenerator, MLogEquationsSimpleTRVOptions>(document, 4);
    addPresets<MCompoundInterestGenerator, MCompoundInterestOptions>(document, 2);
    // Compound interest asked for the rate and for the principal, with
    // hundredths of a percent.
    for (int solveFor : {2, 3}) {
        auto* interest = new MCompoundInterestGenerator;
        interest->record.solveFor = solveFor;
        interest->record.continuous = solveFor == 2 ? 0 : 1;
        interest->record.nonIntegerRates = 1;
        interest->multipleChoice = solveFor == 3 ? 1 : 0;
        interest->optionsToDialog();
        document.appendSet(fill(interest, 2, solveFor == 3));
    }
    document.renumber();
    document.setAnswersRevealed(answers);

    if (!writePageImages(document, prefix, dpi))
        return 1;
    appContext().shutdown();
    releaseMathFonts();
    return 0;
}
