#pragma once

#include "Common/expression/MExpression.h"
#include "document/MRecordTopic.h"
#include "generators/explog/MLogGameTRVOptions.h"

#include <deque>

// "Writing logs in terms of others": the logarithms of three small numbers
// to one base are given, as rough decimals or as capital letters, and the
// logarithm of a product or quotient of them (and of the base) is to be
// written with them by the product, quotient and power rules.
class MLogGameTRVGenerator : public MRecordTopic<MLogGameTRVOptionsRecord, MLogGameTRVOptions>
{
    M_DECLARE_SERIAL(MLogGameTRVGenerator)

public:
    static constexpr int kKindCode = 589;
    // Redraws of the givens, a number or a target before the question is
    // made again.
    static constexpr int kMaxDraws = 2000;

    MLogGameTRVGenerator();
    ~MLogGameTRVGenerator() override;

    void buildQuestion(bool variant) override;
    void updateDirections() override;
    MMathList makeWrongAnswer() override;

    // The question being made.
    int base = 10;
    int givenCount = 3;
    // u, v, w and, fourth, the base.
    int numbers[4] = {0, 0, 0, 0};
    // The values of their logarithms as given (the base's 1).
    MExpression givenValues[4];
    MExpression target;
    MExpression questionLog;
    MExpression answer;

    // The most factors (exponents counted) in a product of the given
    // numbers and the base that is taken as a way to the answer: as many
    // as the largest target has.
    static constexpr int kDerivationFactors = 4;
    // Targets drawn for one set of givens before the givens are drawn
    // again.
    static constexpr int kTargetRedraws = 50;

private:
    bool drawGivens();
    // Whether every way of making the question's number from the given
    // numbers and the base, their rounded logarithms added up, comes to
    // the answer.
    bool everyDerivationGivesTheAnswer() const;
    bool buildTarget();
    MExpression withValues(MExpression e) const;
    MMathList givensList() const;
    void addValueChoices();
    // A choice of the value: with rough decimal givens, the number to tenths
    // with its tenths written; with letters, the expression.
    MMathList shownValue(const MExpression& e) const;

    MLogGameTRVOptionsRecord m_options;
    // Stand-ins "a" to "d" for the numbers while a target is built.
    MExpression m_letters[4];
    // Wrong choices made together, handed out one at a time.
    std::deque<MMathList> m_pending;
    // log_b of the question's number, and the answer to it.
    double m_questionValue = 0;
    MExpression m_key;
};
