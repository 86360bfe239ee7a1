// Renders a worksheet of generated sequence, series and induction questions
// to PNG files so that a person can look over the questions, their choices
// and the answer key: every topic of the family with its dialog's defaults
// and each preset, alternately as multiple choice and free response, and
// the induction proofs of every kind of statement, from a fixed seed.
//
//   sequences_worksheet [output prefix] [--seed N] [--dpi N] [--answers]
//
// Writes <prefix>-1.png, <prefix>-2.png, ... one per page (questions, then
// the answer key). The program sets QT_QPA_PLATFORM=offscreen itself unless
// another platform is chosen.

#include "page_images.h"

#include "document/MAppContext.h"
#include "document/MDocument.h"
#include "document/MHeading.h"
#include "document/MQuestion.h"
#include "generators/sequences/MArithmeticSequencesTRVGenerator.h"
#include "generators/sequences/MGeometricSequencesTRVGenerator.h"
#include "generators/sequences/MGeometricSeriesTRVGenerator.h"
#include "generators/sequences/MSequenceMeanTRVGenerator.h"
#include "generators/sequences/MFunctionsAsInfiniteSeriesGenerator.h"
#include "generators/sequences/MArithmeticSeriesTRVGenerator.h"
#include "generators/sequences/MGeneralSequencesTRVGenerator.h"
#include "generators/sequences/MGeneralSeriesTRVGenerator.h"
#include "generators/sequences/MInductionGenerator.h"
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

// The topic with its defaults (preset 0) or one of the dialog's presets.
template <class Set, class Dialog> Set* withPreset(int preset, int count, bool multipleChoice)
{
    auto* set = new Set;
    if (Dialog* dialog = set->dialog()) {
        set->optionsToDialog();
        if (preset == 1)
            dialog->setEasyOptions();
        else if (preset == 2)
            dialog->setMediumOptions();
        else if (preset == 3)
            dialog->setHardOptions();
        dialog->record.normalise();
        dialog->answerFormatIndex = multipleChoice ? 1 : 0;
        set->dialogToOptions();
    }
    return fill(set, count, multipleChoice);
}

template <class Set, class Dialog> void everyPreset(MDocument& document, int count)
{
    for (int preset = 0; preset < 4; ++preset)
        document.appendSet(withPreset<Set, Dialog>(preset, count, preset % 2 == 1));
}

} // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    applicationLog().setMinimumLevel(4);
    QString prefix = QStringLiteral("sequences");
    int dpi = 96;
    unsigned seed = 541;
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
    heading.Title = "Sequences, Series and Induction";
    document.setHeading(heading);
    everyPreset<MArithmeticSequencesTRVGenerator, MArithmeticSequencesTRVOptions>(document, 3);
    everyPreset<MGeneralSequencesTRVGenerator, MGeneralSequencesTRVOptions>(document, 3);
    everyPreset<MArithmeticSeriesTRVGenerator, MArithmeticSeriesTRVOptions>(document, 3);
    everyPreset<MGeneralSeriesTRVGenerator, MGeneralSeriesTRVOptions>(document, 3);
    everyPreset<MGeometricSequencesTRVGenerator, MGeometricSequencesTRVOptions>(document, 3);
    everyPreset<MGeometricSeriesTRVGenerator, MGeometricSeriesTRVOptions>(document, 3);
    everyPreset<MSequenceMeanTRVGenerator, MSequenceMeanTRVOptions>(document, 3);
    // The infinite kinds, which no preset chooses.
    for (int kind = 2; kind <= 4; ++kind) {
        auto* infinite = new MGeometricSeriesTRVGenerator;
        infinite->record.seriesKind = kind;
        infinite->optionsToDialog();
        document.appendSet(fill(infinite, 3, kind != 3));
    }
    // Power series: the presets (the hard one graphs with a blank graph),
    // then the kinds and options they leave out.
    everyPreset<MFunctionsAsInfiniteSeriesGenerator, MFunctionsAsInfiniteSeriesOptions>(document,
                                                                                        3);
    const struct
    {
        int kind;
        bool otherBases, graph, blank, multipleChoice;
    } powerKinds[] = {{0, false, false, false, true}, {0, false, true, false, false},
                      {0, false, true, true, false},  {2, false, false, false, false},
                      {4, true, false, false, true},  {5, false, false, false, true},
                      {5, true, false, false, true},  {6, false, false, false, false},
                      {6, true, false, false, true},  {7, false, false, false, false},
                      {7, true, false, false, true}};
    for (const auto& k : powerKinds) {
        auto* power = new MFunctionsAsInfiniteSeriesGenerator;
        power->record.m_nKind = k.kind;
        power->record.m_bOtherBases = k.otherBases;
        power->record.m_bGraphPartialSum = k.graph;
        power->record.m_bBlankGraph = k.blank;
        power->multipleChoice = k.multipleChoice ? 1 : 0;
        power->optionsToDialog();
        document.appendSet(fill(power, k.graph ? 2 : 3, k.multipleChoice));
    }
    // Induction: a proof of each kind of statement, then the steps alone.
    for (int type = 0; type < 3; ++type) {
        auto* proof = new MInductionGenerator;
        proof->record.statementType = type;
        proof->optionsToDialog();
        document.appendSet(fill(proof, 1, false));
    }
    auto* steps = new MInductionGenerator;
    steps->record.writeProof = false;
    steps->record.writeAnchorStep = true;
    steps->record.writeHypothesis = true;
    steps->record.writeInductiveStep = true;
    steps->record.statementType = MInductionOptionsRecord::kDivisibility;
    steps->optionsToDialog();
    document.appendSet(fill(steps, 2, false));
    document.renumber();
    document.setAnswersRevealed(answers);

    if (!writePageImages(document, prefix, dpi))
        return 1;
    appContext().shutdown();
    releaseMathFonts();
    return 0;
}
