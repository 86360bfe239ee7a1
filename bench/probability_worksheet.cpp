// Renders a worksheet of generated probability and counting questions to PNG
// files so that a person can look over the questions, their choices and the
// answer key: "Combinations" and "Permutations" listed at every size and
// counted with expressions, and letter arrangements of words, "The Binomial Theorem" of
// every complexity, sample spaces written out and counted, and the word
// problems on independence and on mutually exclusive events, from a fixed
// seed.
//
//   probability_worksheet [output prefix] [--seed N] [--dpi N] [--answers]
//
// Writes <prefix>-1.png, <prefix>-2.png, ... one per page. The program sets
// QT_QPA_PLATFORM=offscreen itself unless another platform is chosen.

#include "page_images.h"

#include "document/MAppContext.h"
#include "document/MDocument.h"
#include "document/MHeading.h"
#include "document/MQuestion.h"
#include "generators/probability/MBinomialTheoremTRVGenerator.h"
#include "generators/probability/MCombinationsTRVGenerator.h"
#include "generators/probability/MCombinatoricsProbabilityTRVGenerator.h"
#include "generators/probability/MCombinatoricsWordProblemsTRVGenerator.h"
#include "generators/probability/MPermutationsTRVGenerator.h"
#include "generators/probability/MProbabilityIndependenceWordProblemsTRVGenerator.h"
#include "generators/probability/MProbabilityIndependentDependentTRVGenerator.h"
#include "generators/probability/MProbabilityMutuallyExclusiveTRVGenerator.h"
#include "generators/probability/MProbabilitySampleSpaceWordProblemsTRVGenerator.h"
#include "generators/probability/MProbabilityMutuallyExclusiveWordProblemsTRVGenerator.h"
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
    QString prefix = QStringLiteral("probability");
    int dpi = 96;
    unsigned seed = 567;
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
    heading.Title = "Quiz: Probability and Counting";
    document.setHeading(heading);

    // Combinations: listings of every size, multiple choice for the small
    // ones; then counting as the medium and hard presets have it.
    for (int size = 0; size < 4; ++size) {
        auto* listing = new MCombinationsTRVGenerator;
        listing->record.complexity = 0;
        listing->record.size = size;
        document.appendSet(fill(listing, 2, size < 2));
    }
    for (int preset = 0; preset < 2; ++preset) {
        auto* counting = new MCombinationsTRVGenerator;
        counting->record.complexity = 1;
        counting->record.size = preset == 0 ? 6 : 9;
        counting->record.expressions = preset;
        document.appendSet(fill(counting, 4, preset == 1));
        auto* free = new MCombinationsTRVGenerator;
        free->record = counting->record;
        document.appendSet(fill(free, 3, preset == 0));
    }

    // Permutations: listings of every size, counting with expressions, and
    // words that never, sometimes and always repeat a letter.
    for (int size = 0; size < 4; ++size) {
        auto* listing = new MPermutationsTRVGenerator;
        listing->record.complexity = 0;
        listing->record.size = size;
        document.appendSet(fill(listing, 2, size % 2 == 0));
    }
    auto* evaluations = new MPermutationsTRVGenerator;
    evaluations->record.size = 6;
    evaluations->record.expressions = 1;
    document.appendSet(fill(evaluations, 4, true));
    for (int repeat = 0; repeat < 3; ++repeat) {
        auto* arrangements = new MPermutationsTRVGenerator;
        arrangements->record.complexity = 2;
        arrangements->record.size = 3 * repeat + 1;
        arrangements->record.repeatLetters = repeat;
        document.appendSet(fill(arrangements, 4, repeat != 1));
    }

    // The binomial theorem: coefficients, terms and expansions, from one
    // letter and a number to two letters with coefficients and exponents.
    for (int complexity = 0; complexity < 3; ++complexity)
        for (int variables : {0, 2}) {
            auto* binomial = new MBinomialTheoremTRVGenerator;
            binomial->record.complexity = complexity;
            binomial->record.variables = variables;
            binomial->record.exponents = variables;
            binomial->record.coefficients = 2 - variables / 2;
            binomial->record.minPower = 0;
            binomial->record.maxPower = complexity == 2 ? 2 : 5;
            document.appendSet(fill(binomial, 3, variables == 2));
        }

    // Independent and dependent events: each complexity, with complements
    // and unions, in words and symbols, fractions and decimals.
    for (int complexity = 0; complexity < 3; ++complexity) {
        auto* events = new MProbabilityIndependentDependentTRVGenerator;
        events->record.complexity = complexity;
        events->record.ruleConditional = 1;
        events->record.allowComplement = events->record.allowUnion = 1;
        events->record.notation = complexity == 1;
        events->record.numberFormat = complexity == 2;
        events->record.normalise();
        document.appendSet(fill(events, 4, complexity != 2));
    }

    // Mutually exclusive events: each complexity with every rule and
    // complements.
    for (int complexity = 0; complexity < 3; ++complexity) {
        auto* exclusive = new MProbabilityMutuallyExclusiveTRVGenerator;
        exclusive->record.complexity = complexity;
        exclusive->record.ruleAnd = exclusive->record.ruleConditional = 1;
        exclusive->record.allowComplement = 1;
        exclusive->record.notation = complexity == 2;
        exclusive->record.numberFormat = complexity == 1;
        exclusive->record.normalise();
        document.appendSet(fill(exclusive, 4, complexity != 2));
    }

    // Sample spaces: one and two stages in set notation (two-stage sets run
    // over two or three lines), then every number of stages counted.
    for (int stages = 0; stages < 3; ++stages)
        for (int complexity = stages == 2 ? 1 : 0; complexity < 2; ++complexity) {
            auto* spaces = new MProbabilitySampleSpaceWordProblemsTRVGenerator;
            spaces->record.stages = stages;
            spaces->record.complexity = complexity;
            document.appendSet(fill(spaces, stages == 1 && complexity == 0 ? 6 : 4,
                                    complexity == 0 || stages == 2));
        }
    // Two-stage sets in the answer key.
    auto* writtenSpaces = new MProbabilitySampleSpaceWordProblemsTRVGenerator;
    writtenSpaces->record.stages = 1;
    document.appendSet(fill(writtenSpaces, 3, false));
    // Independence word problems: each preset's stories, two trials and
    // more, as free response and as multiple choice.
    for (int preset = 0; preset < 3; ++preset) {
        auto* stories = new MProbabilityIndependenceWordProblemsTRVGenerator;
        stories->record.numEvents = preset;
        stories->record.complexity = preset == 0 ? 0 : 2 - preset % 2;
        document.appendSet(fill(stories, 4, preset != 1));
    }

    // Mutually exclusive events, word problems: each preset, and stories
    // that overlap only, as free response and as multiple choice.
    for (int preset = 0; preset < 4; ++preset) {
        auto* stories = new MProbabilityMutuallyExclusiveWordProblemsTRVGenerator;
        stories->record.events = preset == 3 ? 1 : 2;
        stories->record.complexity = preset == 3 ? 2 : preset;
        document.appendSet(fill(stories, 4, preset % 2 == 0));
    }

    // Probability with permutations and combinations: every kind (the
    // presets are kinds 0, 1 and 3), the exact fraction shown on every other
    // one, and "Any" as free response.
    for (int kind = 0; kind < MCombinatoricsProbabilityTRVOptionsRecord::kKindCount; ++kind) {
        auto* selections = new MCombinatoricsProbabilityTRVGenerator;
        selections->record.problemKind = kind;
        selections->record.showExactAnswer = kind % 2;
        document.appendSet(fill(selections, 2, kind != 7));
    }

    // Permutations vs combinations: each complexity (the easy, hard and
    // medium presets) with both kinds, and each kind alone.
    for (int complexity = 0; complexity < 3; ++complexity) {
        auto* stories = new MCombinatoricsWordProblemsTRVGenerator;
        stories->record.complexity = complexity;
        document.appendSet(fill(stories, 4, complexity != 2));
    }
    for (int type = 0; type < 2; ++type) {
        auto* stories = new MCombinatoricsWordProblemsTRVGenerator;
        stories->record.type = type;
        document.appendSet(fill(stories, 2, type == 0));
    }

    document.renumber();
    document.setAnswersRevealed(answers);
    if (!writePageImages(document, prefix, dpi))
        return 1;
    appContext().shutdown();
    releaseMathFonts();
    return 0;
}
