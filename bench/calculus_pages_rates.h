#pragma once

// The pages of "Instantaneous rates of change" and "Average rates of
// change" in the derivative and integral worksheet: each preset with the
// blank graph (the function and the line drawn in the answer key), with the
// graph of the function, and as multiple choice.

#include "document/MDocument.h"
#include "document/MQuestion.h"
#include "generators/calculus/MDifferentiationInstROCTRVGenerator.h"
#include "generators/calculus/MDifferentiationSecantsTRVGenerator.h"

namespace rates_pages {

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

// Easy, Medium and Hard: quadratic, rational, complexity.
constexpr int kPresets[3][3] = {{1, 0, 0}, {0, 1, 0}, {1, 1, 1}};

template <class Set> void addRatesSets(MDocument& document)
{
    for (const auto& preset : kPresets) {
        for (int form = 0; form < 3; ++form) {
            auto* set = new Set;
            set->record.quadratic = preset[0];
            set->record.rational = preset[1];
            set->record.complexity = preset[2];
            set->record.notation = 2;
            set->record.provideGraph = form < 2 ? 1 : 0;
            set->record.graphOfFunction = form == 1 ? 1 : 0;
            document.appendSet(fill(set, 2, form == 2));
        }
    }
}

} // namespace rates_pages

// Both rates-of-change topics, every preset, graphs on and multiple choice.
inline void addRatesOfChangePages(MDocument& document)
{
    rates_pages::addRatesSets<MDifferentiationInstROCTRVGenerator>(document);
    rates_pages::addRatesSets<MDifferentiationSecantsTRVGenerator>(document);
}
