#pragma once

#include "Common/containers/MMathList.h"
#include "Common/expression/MExpression.h"
#include "Common/relations/MEquation.h"
#include "Common/relations/MSolutionSet.h"

#include <vector>

class MDeferredChoicesGenerator;

// What the two harder trig-equation topics share: a topic's maker sets the
// factored form (what is solved) and the display form (what the student
// sees, equal to it by an identity, or after squaring); this turns them into
// the question's equation and its answer, cut to one period with the values
// that fail the shown equation removed, and offers wrong solution sets.
//
// The second base of the topics; the topic's constructor points
// signatureSlot at its first signature int and owner at itself.
class MTrigEquationsGeneratorBase
{
public:
    MTrigEquationsGeneratorBase();

    // Solves the factored form into solutions, stores its hash and builds
    // the equation from the display form, with up to maxExtraTerms like
    // terms added to both sides. solved tells whether the solver answered.
    void buildEquation(int maxExtraTerms);
    // The angle unit on every node of both sides of the equation.
    void applyUnits();
    // All solutions (covered ones removed, n terms last), or one period with
    // the values that fail the shown equation removed; the unfiltered set
    // may be offered as a wrong answer.
    void finishSolutions(bool restricted);
    // One wrong solution set, offered as a deferred wrong answer: some of
    // the answer's values and perhaps some special angles. False when none
    // other than the answer was found within the draw bound.
    bool addWrongSolutionSets(bool allowEmpty);
    // When no wrong set offered for this build shows as many values as the
    // answer, written alike, one that does: the answer with one value moved
    // by a special angle. Offered as a deferred wrong answer; false when
    // none was needed or none was found within the draw bound.
    bool addWrongSetLikeAnswer();

    // Draws of one wrong set before the maker gives up.
    static constexpr int kMaxWrongSetDraws = 1000;
    static constexpr int kMaxLikeAnswerDraws = 40;

    MExpression factoredForm;
    MExpression displayForm;
    MEquation equation;
    MSolutionSet solutions;
    MSolutionSet failingSolutions;
    int angleUnitCode = MExpression::AngleDegrees;
    bool buildingVariant = false;
    int* signatureSlot = nullptr;
    MDeferredChoicesGenerator* owner = nullptr;
    // The last buildEquation's solver answered with a listed set.
    bool solved = false;

protected:
    bool degrees() const { return angleUnitCode != MExpression::AngleRadians; }
    // The set as a choice shows it: its values as measures in degrees when
    // the topic works in degrees.
    MMathList shownSet(const MSolutionSet& set) const;
    // Offers a sorted copy of the set as a deferred wrong answer.
    void offerSet(MSolutionSet set);
    // The general-solution dress of unrestricted answers: covered ones
    // removed, simplified, mixed numbers in degrees, n terms last.
    void formatGeneralSolutions(MSolutionSet& set) const;

private:
    // The sets offered since the owner's deferred choices were last
    // cleared (the framework clears them before each build).
    std::vector<MSolutionSet> m_offered;
};
