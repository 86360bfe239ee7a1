#pragma once

#include "Common/expression/MExpression.h"
#include "document/MRecordTopic.h"
#include "generators/sequences/MArithmeticSequence.h"
#include "generators/sequences/MArithmeticSequencesTRVOptions.h"

// "Arithmetic sequences": given four terms, a formula, two terms or a term
// and the difference, find the difference, terms and formulas, or tell
// whether a run of terms is arithmetic at all.
class MArithmeticSequencesTRVGenerator
    : public MRecordTopic<MArithmeticSequencesOptionsRecord, MArithmeticSequencesTRVOptions>
{
    M_DECLARE_SERIAL(MArithmeticSequencesTRVGenerator)

public:
    static constexpr int kKindCode = 541;

    MArithmeticSequencesTRVGenerator();
    ~MArithmeticSequencesTRVGenerator() override;

    void buildQuestion(bool variant) override;
    void updateDirections() override;
    MMathList makeWrongAnswer() override;

    // The directions' list of what is asked ("the common difference and the
    // 52nd term"), the item texts in their fixed order.
    static CString findList(const MArithmeticSequencesOptionsRecord& options);
    // The set's title for the options (the longest form within 55
    // characters).
    static CString descriptionFor(const MArithmeticSequencesOptionsRecord& options);

private:
    // The answer for a sequence: "Yes", "No"/"Not arithmetic", or one line
    // per asked item.
    MMathList answerFor(const MArithmeticSequence& sequence, bool notArithmetic) const;
    MMathList questionFor() const;

    // The question being made.
    MArithmeticSequencesOptionsRecord m_options;
    bool m_notArithmetic = false;
    MExpression m_terms[5];
    MArithmeticSequence m_sequence;
    // The sequence the wrong choices walk away from.
    MArithmeticSequence m_walk;
    int m_givenIndex = 0;
    int m_secondGivenIndex = 0;
    int m_askedIndex = 0;
};
