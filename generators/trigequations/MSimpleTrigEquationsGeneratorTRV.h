#pragma once

#include "Common/relations/MSolutionSet.h"
#include "document/MRecordTopic.h"
#include "generators/trigequations/MSimpleTrigEquationsOptionsTRV.h"
#include "generators/trigequations/SimpleTrigEquationDraw.h"

#include <vector>

// "Simple trig equations": a coefficient times one trigonometric function of
// a linear argument, plus a constant, equal to a number; solved in one of
// five intervals or in general form. The wrong choices are subsets of the
// answer mixed with the solutions of similar equations.
class MSimpleTrigEquationsGeneratorTRV
    : public MRecordTopic<MSimpleTrigEquationsOptionsRecord, MSimpleTrigEquationsOptionsTRV>
{
    M_DECLARE_SERIAL(MSimpleTrigEquationsGeneratorTRV)

public:
    static constexpr int kKindCode = 564;
    // Redraws of one equation, distractor or wrong set before the question
    // is made again.
    static constexpr int kMaxDraws = 1000;
    // Draws of a wrong set as large as the answer before the usual wrong
    // set is taken instead.
    static constexpr int kMaxLikeAnswerDraws = 40;

    MSimpleTrigEquationsGeneratorTRV();
    ~MSimpleTrigEquationsGeneratorTRV() override;

    void buildQuestion(bool variant) override;
    void updateDirections() override;
    MMathList makeWrongAnswer() override;

    // The interval and the answer format applied to a set in place.
    void restrictAndFormatSolutions(MSolutionSet& set) const;
    // The set restricted, formatted and sorted, as a one-item list.
    MMathList makeAnswerList(MSolutionSet set) const;
    // One wrong set; extraGeneral adds one general solution of a fixed
    // list. An empty list at the draw bound (restart is then set).
    MMathList makeWrongSolutionSet(bool extraGeneral);
    // A wrong set of as many values as the answer, drawn from the answer's
    // and the distractors' values, whose numbers are written in the given
    // format; empty when none was found within the draw bound.
    MMathList wrongSetLikeAnswer(const CString& format) const;
    // For the last wrong choice shown, a set like the answer when no other
    // wrong choice is (wrongSetLikeAnswer); otherwise empty.
    MMathList makeWrongAnswerLikeAnswer() const;

    // The last drawn equation.
    MSimpleTrigEquationParts parts;
    int functionIndex = 0;
    bool exactValues = true;
    // The solutions; after the distractor pool, the answer's and the
    // distractors.
    MSolutionSet solutions;
    int correctCount = 0;
    // The answer as shown.
    MSolutionSet answer;

private:
    bool buildEquationQuestion();
    MMathList buildShownEquation();
    bool buildDistractorPool();
    bool degrees() const { return m_options.unitIndex == 0; }
    // The set as a choice shows it: measures in degrees carry the sign.
    MMathList shownSet(const MSolutionSet& set) const;

    MSimpleTrigEquationsOptionsRecord m_options;
    // The wrong candidates of this build, to tell the choices they filled.
    std::vector<MMathList> m_offered;
};
