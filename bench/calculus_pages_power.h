#pragma once

// The pages of "Power rule for differentiation" and "Indefinite integrals"
// in the derivative and integral worksheet: every preset, free response and
// multiple choice, then the kinds that no control shows.

#include "document/MDocument.h"
#include "document/MQuestion.h"
#include "generators/calculus/MDifferentiationPowerRuleTRVGenerator.h"
#include "generators/calculus/MIntegrationIndefiniteTRVGenerator.h"

namespace calculus_pages_power {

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

} // namespace calculus_pages_power

inline void addPowerRuleAndIndefiniteIntegralPages(MDocument& document)
{
    using calculus_pages_power::fill;
    // Power rule: Easy, Medium, Hard (complexity, integer and rational
    // exponents, constants), each in both formats.
    const int powerPresets[3][4] = {{0, 1, 0, 1}, {1, 1, 0, 0}, {1, 0, 1, 0}};
    int notation = 0;
    for (const auto& p : powerPresets) {
        for (int multipleChoice = 0; multipleChoice < 2; ++multipleChoice) {
            auto* set = new MDifferentiationPowerRuleTRVGenerator;
            auto& r = set->record;
            r.complexity = p[0];
            r.integerExponents = p[1];
            r.rationalExponents = p[2];
            r.constantTerms = p[3];
            r.notation = notation++ % 3;
            document.appendSet(fill(set, 3, multipleChoice != 0));
        }
    }
    // Three terms of the hidden kinds, both forms of the answer.
    auto* hidden = new MDifferentiationPowerRuleTRVGenerator;
    hidden->record.complexity = 2;
    hidden->record.negativeExponents = hidden->record.radicalPowers = 1;
    hidden->record.reciprocalPowers = hidden->record.rationalCoefficients = 1;
    hidden->record.answerForm = 2;
    document.appendSet(fill(hidden, 3, false));
    auto* hiddenChoices = new MDifferentiationPowerRuleTRVGenerator;
    hiddenChoices->record = hidden->record;
    hiddenChoices->record.notation = 1;
    document.appendSet(fill(hiddenChoices, 3, true));

    // Indefinite integrals: Easy, Medium, Hard, each in both formats.
    const int integralPresets[3][3] = {{0, 1, 0}, {1, 1, 0}, {1, 0, 1}};
    for (const auto& p : integralPresets) {
        for (int multipleChoice = 0; multipleChoice < 2; ++multipleChoice) {
            auto* set = new MIntegrationIndefiniteTRVGenerator;
            auto& r = set->record;
            r.complexity = p[0];
            r.integerExponents = p[1];
            r.rationalExponents = p[2];
            document.appendSet(fill(set, 3, multipleChoice != 0));
        }
    }
    // The hidden kinds, three terms, the integrand combined.
    auto* combined = new MIntegrationIndefiniteTRVGenerator;
    combined->record.complexity = 2;
    combined->record.negativeExponents = combined->record.radicalPowers = 1;
    combined->record.combineIntegrand = 2;
    document.appendSet(fill(combined, 3, false));
    auto* combinedChoices = new MIntegrationIndefiniteTRVGenerator;
    combinedChoices->record = combined->record;
    document.appendSet(fill(combinedChoices, 3, true));
}
