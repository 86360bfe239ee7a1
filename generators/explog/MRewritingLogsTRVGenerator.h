#pragma once

#include "Common/expression/MExpression.h"
#include "document/MRecordTopic.h"
#include "generators/explog/MRewritingLogsTRVOptions.h"

// "Exponents and logarithms": a triple b^y = x, numeric or with letters,
// shown as log_b(x) = y to be rewritten as b^y = x, or the other way. The
// wrong choices put the three members in the wrong places.
class MRewritingLogsTRVGenerator
    : public MRecordTopic<MRewritingLogsTRVOptionsRecord, MRewritingLogsTRVOptions>
{
    M_DECLARE_SERIAL(MRewritingLogsTRVGenerator)

public:
    static constexpr int kKindCode = 594;
    // Redraws of an algebraic triple before the question is made again.
    static constexpr int kMaxDraws = 2000;

    MRewritingLogsTRVGenerator();
    ~MRewritingLogsTRVGenerator() override;

    void buildQuestion(bool variant) override;
    void updateDirections() override;
    MMathList makeWrongAnswer() override;

    // The equation of the arrangement (p, q, r) in the answer's form: p^q = r,
    // or log_p(r) = q.
    MMathList rewrittenEquation(const MExpression& p, const MExpression& q,
                                const MExpression& r) const;

    // The question's triple: base^exponent = argument.
    MExpression base, exponent, argument;

private:
    bool buildTriple();
    // Arrangements 2 to 6 of (b, y, x).
    MMathList arrangement(int k, const MExpression& b, const MExpression& y,
                          const MExpression& x) const;

    MRewritingLogsTRVOptionsRecord m_options;
};
