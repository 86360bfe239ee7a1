#pragma once

#include "Common/containers/MMathList.h"
#include "document/MRecordTopic.h"
#include "generators/probability/MCombinationsTRVOptions.h"

#include <QList>
#include <QStringList>

// "Combinations": list every combination of a small set of items, or
// evaluate comb(n, r), alone or in a sum, product or quotient with an
// integer. Wrong answers: the permutations of the same items (a listing with
// arrangements missing too), the permutation count, and counts near the
// answer.
class MCombinationsTRVGenerator
    : public MRecordTopic<MCombinationsTRVOptionsRecord, MCombinationsTRVOptions>
{
    M_DECLARE_SERIAL(MCombinationsTRVGenerator)

public:
    static constexpr int kKindCode = 574;
    // Draws of n and r before the question is made anew.
    static constexpr int kSizeDraws = 10000;

    MCombinationsTRVGenerator();
    ~MCombinationsTRVGenerator() override;

    void buildQuestion(bool variant) override;
    void updateDirections() override;
    MMathList makeWrongAnswer() override;

    // The current question's state, for its checks.
    int itemCount() const { return m_itemCount; }
    int taken() const { return m_taken; }
    int answerValue() const { return m_answerValue; }
    int expressionKind() const { return m_expressionKind; }
    int expressionOperand() const { return m_operand; }
    const QStringList& items() const { return m_items; }

private:
    void buildListing(const MCombinationsTRVOptionsRecord& options);
    void buildEvaluation(const MCombinationsTRVOptionsRecord& options);

    QStringList m_items;
    int m_itemCount = 0;
    int m_taken = 0;
    int m_answerValue = 0;
    int m_sizeValue = 0;
    // -1 the plain count, else 0 sum, 1 product, 2 quotient.
    int m_expressionKind = -1;
    int m_operand = 0;
};
