#pragma once

// The pages of "Approximating area under a curve" and "Area under a curve by
// limit of sums" in the calculus worksheet: every preset and every rule, free
// response and multiple choice, with the blank graph (the curve and
// rectangles drawn in the answer key) and with the graph of the function and
// its rectangles.

#include "document/MDocument.h"
#include "document/MQuestion.h"
#include "generators/calculus/MIntegrationAreaByLimitsTRVGenerator.h"
#include "generators/calculus/MIntegrationRiemannTRVGenerator.h"

namespace calculus_pages {

// Fills the set with `count` questions in the answer format.
template <class Set> Set* fillIntegrals(Set* set, int count, bool multipleChoice)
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

} // namespace calculus_pages

inline void addIntegralPages(MDocument& document)
{
    using calculus_pages::fillIntegrals;
    // Approximating area: the three presets with left endpoints, then each
    // other rule over every family with the exact area; forms 0 blank
    // graph, 1 graph of the function and rectangles, 2 multiple choice
    // with the graph of the function.
    struct RiemannPage
    {
        int complexity, sumMethod, exactArea, linear, quadratic, rational;
    };
    const RiemannPage riemann[] = {
        {0, 0, 0, 1, 0, 0}, {1, 0, 0, 0, 1, 0}, {2, 0, 0, 0, 1, 0}, {1, 1, 1, 1, 1, 1},
        {2, 2, 0, 1, 1, 1}, {0, 3, 1, 0, 1, 0}, {1, 4, 0, 0, 1, 1}, {2, 5, 1, 1, 1, 1},
    };
    for (const RiemannPage& p : riemann) {
        for (int form = 0; form < 3; ++form) {
            auto* set = new MIntegrationRiemannTRVGenerator;
            MIntegrationRiemannTRVOptionsRecord& r = set->record;
            r.complexity = p.complexity;
            r.sumMethod = p.sumMethod;
            r.exactArea = p.exactArea;
            r.linear = p.linear;
            r.quadratic = p.quadratic;
            r.rational = p.rational;
            r.provideGraph = 1;
            r.graphOfFunction = form == 0 ? 0 : 1;
            document.appendSet(fillIntegrals(set, 2, form == 2));
        }
    }
    // Area by limit of sums: each skill (the presets' sum, limit and upper
    // sum, then the lower sum and the plain area) with two terms, the area
    // skills with each graph and with the working.
    for (int type = 0; type <= 4; ++type) {
        const bool area = MIntegrationAreaByLimitsTRVOptionsRecord::isAreaType(type);
        for (int form = 0; form < 3; ++form) {
            auto* set = new MIntegrationAreaByLimitsTRVGenerator;
            MIntegrationAreaByLimitsTRVOptionsRecord& r = set->record;
            r.problemType = type;
            r.cubic = 1;
            r.numberOfTerms = 2;
            r.startAtZero = type == 4 ? 2 : 0;
            r.provideGraph = area ? 1 : 0;
            r.graphOfFunction = area && form > 0 ? 1 : 0;
            r.showWork = form == 1 ? 1 : 0;
            document.appendSet(fillIntegrals(set, 2, form == 2));
        }
    }
}
