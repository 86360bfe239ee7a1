#pragma once

#include "document/MRecordTopic.h"
#include "generators/trigequations/MTrigEquationsGeneratorBase.h"
#include "generators/trigequations/MTrigEquationsOptions.h"

// "Equations with factoring and fundamental identities": one equation in
// theta, solved on one period, built to yield to one technique: square
// roots, a common factor, a trinomial, a Pythagorean identity, or squaring
// both sides (whose extraneous roots are removed from the answer).
class MTrigEquationsGenerator
    : public MRecordTopic<MTrigEquationsOptionsRecord, MTrigEquationsOptions>,
      public MTrigEquationsGeneratorBase
{
    M_DECLARE_SERIAL(MTrigEquationsGenerator)

public:
    static constexpr int kKindCode = 565;
    // Redraws of a factor pair before the question is made again.
    static constexpr int kMaxDraws = 1000;

    MTrigEquationsGenerator();
    ~MTrigEquationsGenerator() override;

    void buildQuestion(bool variant) override;
    void updateDirections() override;

    // The kind of the last question, 1 to 5.
    int questionKind = 1;

    // The template selector of the ratio boxes: -1 both, -3 reciprocal
    // only, -2 basic only.
    static int selectorFor(const MTrigEquationsOptionsRecord& options);

    // The kinds' makers: each sets the factored and display forms and ends
    // with buildEquation; false at a draw bound.
    bool makeSquareRootEquation();
    bool makeCommonFactorEquation();
    bool makeTrinomialEquation();
    bool makePythagoreanEquation();
    bool makeSquareBothSidesEquation();

private:
    // Two linear templates of one function whose product is a trinomial
    // without a root, into factoredForm; false at the draw bound.
    bool drawTrinomial(int function);
    MTrigEquationsOptionsRecord m_options;
};
