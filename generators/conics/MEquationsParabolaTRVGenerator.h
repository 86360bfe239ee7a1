#pragma once

#include "Common/relations/MEquation.h"
#include "document/MRecordTopic.h"
#include "generators/conics/MEquationsParabolaTRVOptions.h"
#include "graphics/conics/MParabola.h"

// "Parabolas, writing equations": facts about a parabola (an equation in
// another form, vertex and focus, directrix, an intercept, points, a graph
// or words) and its equation to write in one chosen form. Wrong choices are
// the answer with its numbers changed or the equation of a nearby parabola,
// never the answer's parabola again.
class MEquationsParabolaTRVGenerator
    : public MRecordTopic<MEquationsParabolaTRVOptionsRecord, MEquationsParabolaTRVOptions>
{
    M_DECLARE_SERIAL(MEquationsParabolaTRVGenerator)

public:
    static constexpr int kKindCode = 531;
    // Two inches square.
    static constexpr double kGraphSize = 2880;
    // Redraws of a parabola whose vertex sits on the axis it crosses, and of
    // an "any equation" kind equal to the asked form, before the question
    // is drawn again from the start.
    static constexpr int kMaxRedraws = 200;
    // Perturbations of the answer before a nearby parabola is used instead.
    static constexpr int kMaxPerturbTries = 10;

    // The description texts of the given kinds and the forms.
    static const char* const kGivenDescriptions[17];
    static const char* const kFormTexts[5];

    MEquationsParabolaTRVGenerator();
    ~MEquationsParabolaTRVGenerator() override;

    void buildQuestion(bool variant) override;
    void updateDirections() override;
    MMathList makeWrongAnswer() override;

    // The question's facts for the drawn kind.
    MMathList givenFacts() const;
    // The parabola's equation in the asked form, as shown; with store it
    // becomes the answer equation the wrong answers start from.
    MMathList answerEquation(const MParabola& parabola, bool store);
    // The equation of the parabola in a form (0 to 4).
    static MEquation equationInForm(const MParabola& parabola, int form);

    const MParabola& parabola() const { return m_parabola; }
    const MEquation& answerEquationValue() const { return m_equation; }
    int drawnKind() const { return m_kind; }

private:
    // Draws the parabola for the drawn kind; false when no fitting one was
    // found within the bound.
    bool chooseParabola();
    MMathList shown(const MEquation& equation, bool mayUseFunctionNotation) const;

    MParabola m_parabola;
    MEquation m_equation;
    MEquationsParabolaTRVOptionsRecord m_options;
    int m_kind = 8;
};
