#pragma once

#include "document/MRecordTopic.h"
#include "generators/trigequations/MMoreTrigEquationsOptions.h"
#include "generators/trigequations/MTrigEquationsGeneratorBase.h"

// "Equations and Multiple-Angle Identities": equations in theta with a
// double-angle or half-angle identity, solved on one period, and equations
// in x with a sum-to-product identity (then perhaps factoring), answered
// with all solutions in general form.
class MMoreTrigEquationsGenerator
    : public MRecordTopic<MMoreTrigEquationsOptionsRecord, MMoreTrigEquationsOptions>,
      public MTrigEquationsGeneratorBase
{
    M_DECLARE_SERIAL(MMoreTrigEquationsGenerator)

public:
    static constexpr int kKindCode = 566;
    // Redraws of one form before the question is made again.
    static constexpr int kMaxDraws = 1000;

    MMoreTrigEquationsGenerator();
    ~MMoreTrigEquationsGenerator() override;

    void buildQuestion(bool variant) override;
    void updateDirections() override;

    // The kind of the last question, 1 to 4; variants keep it.
    int questionKind = 1;
    // 1 only theta kinds enabled, 2 only x kinds, 3 both.
    int intervalMode = 3;

    // The kinds' makers; false at a draw bound.
    bool makeDoubleAngleEquation();
    bool makeHalfAngleEquation();
    bool makeSumToProductEquation();
    bool makeSumToProductFactorEquation();
    // A wrong general solution set, offered as a deferred wrong answer;
    // false when none other than the answer came within the draw bound.
    bool addWrongGeneralSolutionSets();

    // The half-angle case's polynomial in x = cos theta (cases 1 to 6) for
    // the coefficients a, b, c, simplified, with cos theta put for x.
    static MExpression halfAnglePolynomial(int kase, const MExpression& a, const MExpression& b,
                                           const MExpression& c);

private:
    // p, q (one parity, different), h and e as multiples of x, and F.
    struct SumParts
    {
        int p = 2;
        int q = 4;
        MExpression h;
        MExpression e;
        int f = 1;
    };
    static SumParts drawSumParts();
    static bool isXKind(int kind) { return kind >= 3; }

    MMoreTrigEquationsOptionsRecord m_options;
    // The question's answer, against which variant answers are checked.
    MSolutionSet m_answer;
};
