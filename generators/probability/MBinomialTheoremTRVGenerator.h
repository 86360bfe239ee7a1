#pragma once

#include "Common/containers/MMathList.h"
#include "Common/expression/MExpression.h"
#include "document/MRecordTopic.h"
#include "generators/probability/MBinomialTheoremTRVOptions.h"

// "The Binomial Theorem": one power (A + B)^n of monomials, n from 2 to 7;
// the coefficient of a named term, the k-th term, or the whole expansion.
// Wrong answers: the coefficients of neighbouring and mirrored terms (on
// the asked term's powers when a term is asked), the term without its
// binomial coefficient, expansions with the wrong coefficients, then small
// changes of the answer that wander step by step.
class MBinomialTheoremTRVGenerator
    : public MRecordTopic<MBinomialTheoremTRVOptionsRecord, MBinomialTheoremTRVOptions>
{
    M_DECLARE_SERIAL(MBinomialTheoremTRVGenerator)

public:
    static constexpr int kKindCode = 576;
    // Draws of two different coefficients before the question is made anew.
    static constexpr int kCoefficientDraws = 200;

    MBinomialTheoremTRVGenerator();
    ~MBinomialTheoremTRVGenerator() override;

    void buildQuestion(bool variant) override;
    void updateDirections() override;
    MMathList makeWrongAnswer() override;

    // The coefficient drawn for a power: 2-10 for 2, 2-5 for 3, 2-4 for 4,
    // 2-3 for 5, 2 for 6 and 7.
    static int coefficientForPower(int n);
    // The k-th term of (a + b)^n, simplified.
    static MExpression nthTerm(const MExpression& a, const MExpression& b, int n, int k);

    // The current question, for its checks.
    int power() const { return m_power; }
    int termNumber() const { return m_term; }
    const MExpression& firstTerm() const { return m_a; }
    const MExpression& secondTerm() const { return m_b; }

private:
    bool drawBinomial(const MBinomialTheoremTRVOptionsRecord& o);
    MMathList answerList(int complexity, int k, bool store);
    MExpression wrongExpansion(int kind) const;
    // The j-th term's answer as a wrong choice.
    MMathList neighbourChoice(int complexity, int j);
    void addPlannedWrongAnswers(int complexity);

    int m_power = 2;
    int m_term = 1;
    int m_complexity = 1;
    MExpression m_a;
    MExpression m_b;
    MExpression m_stored;
};
