#pragma once

// The worksheet pages of "Definition of the derivative" and "Motion along a
// line": every preset, free response and multiple choice, the motion topic
// also with blank graphs and with the graph of s.

#include "document/MDocument.h"
#include "document/MQuestion.h"
#include "generators/calculus/MDiffAppMotionLineTRVGenerator.h"
#include "generators/calculus/MDifferentiationDefinitionTRVGenerator.h"

namespace calculus_pages_derivatives {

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

} // namespace calculus_pages_derivatives

inline void addDerivativePages(MDocument& document)
{
    using calculus_pages_derivatives::fill;

    // Definition of the derivative: Easy (lines), Medium (a x^2 + c), Hard
    // (full quadratics, square roots and constants over lines), each free
    // response in one notation and as multiple choice in the other.
    const int definitionPresets[3][5] = {{1, 0, 0, 0, 0}, {0, 1, 0, 0, 0}, {0, 0, 1, 1, 1}};
    for (const auto& kinds : definitionPresets) {
        for (int form = 0; form < 2; ++form) {
            auto* set = new MDifferentiationDefinitionTRVGenerator;
            for (int i = 0; i < 5; ++i)
                *set->record.kindField(i) = kinds[i];
            set->record.notation = form == 0 ? 0 : 1;
            document.appendSet(fill(set, form == 0 ? 3 : 2, form == 1));
        }
    }
    auto* either = new MDifferentiationDefinitionTRVGenerator;
    either->record.notation = 2;
    either->record.linear = 0;
    either->record.squareRoot = 1;
    document.appendSet(fill(either, 3, false));

    // Motion along a line: Easy (quadratics, the velocity function), Medium
    // (cubics), Hard (cubics, the velocity at a time), each with blank
    // graphs (s and v drawn in the answer key), with the graph of s, and as
    // multiple choice; then quartics with the graph of s.
    const int motionPresets[3][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 1, 0, 1}};
    for (const auto& preset : motionPresets) {
        for (int form = 0; form < 3; ++form) {
            auto* set = new MDiffAppMotionLineTRVGenerator;
            set->record.quadratic = preset[0];
            set->record.cubic = preset[1];
            set->record.quartic = preset[2];
            set->record.complexity = preset[3];
            set->record.provideGraph = form < 2 ? 1 : 0;
            set->record.graphOfFunction = form == 1 ? 1 : 0;
            document.appendSet(fill(set, 2, form == 2));
        }
    }
    auto* quartics = new MDiffAppMotionLineTRVGenerator;
    quartics->record.quadratic = 0;
    quartics->record.quartic = 1;
    quartics->record.provideGraph = quartics->record.graphOfFunction = 1;
    document.appendSet(fill(quartics, 2, false));
}
