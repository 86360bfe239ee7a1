#pragma once

#include "Common/containers/MMathList.h"
#include "document/MRecordTopic.h"
#include "generators/probability/MPermutationsTRVOptions.h"

#include <QStringList>

// "Permutations": list every permutation of a small set of items, evaluate
// perm(n, r), alone or in a sum, product or quotient with an integer, or
// count the distinct arrangements of the letters of a word. Wrong answers:
// the combinations of the same items (and the listing with arrangements
// missing), the combination count, the arrangements over the letters'
// multiplicities, and counts near the answer.
class MPermutationsTRVGenerator
    : public MRecordTopic<MPermutationsTRVOptionsRecord, MPermutationsTRVOptions>
{
    M_DECLARE_SERIAL(MPermutationsTRVGenerator)

public:
    static constexpr int kKindCode = 573;
    // Draws of n and r (and of a word) before the question is made anew.
    static constexpr int kSizeDraws = 10000;

    MPermutationsTRVGenerator();
    ~MPermutationsTRVGenerator() override;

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
    void buildListing(const MPermutationsTRVOptionsRecord& options);
    void buildEvaluation(const MPermutationsTRVOptionsRecord& options);
    void buildWordQuestion(const MPermutationsTRVOptionsRecord& options);

    QStringList m_items;
    int m_itemCount = 0;
    int m_taken = 0;
    int m_answerValue = 0;
    int m_sizeValue = 0;
    // -1 the plain count, else 0 sum, 1 product, 2 quotient.
    int m_expressionKind = -1;
    int m_operand = 0;
};
