#pragma once

#include "Common/expression/MExpression.h"
#include "document/MRecordTopic.h"
#include "generators/sequences/MGeometricSequence.h"
#include "generators/sequences/MGeometricSequencesTRVOptions.h"

// "Geometric sequences": given four terms, a formula, two terms or a term
// and the ratio, find the ratio, terms and formulas, or tell whether a run
// of terms is geometric at all.
class MGeometricSequencesTRVGenerator
    : public MRecordTopic<MGeometricSequencesOptionsRecord, MGeometricSequencesTRVOptions>
{
    M_DECLARE_SERIAL(MGeometricSequencesTRVGenerator)

public:
    static constexpr int kKindCode = 542;
    // The largest term a question shows or asks for.
    static constexpr double kTermBound = 1000000;

    MGeometricSequencesTRVGenerator();
    ~MGeometricSequencesTRVGenerator() override;

    void buildQuestion(bool variant) override;
    void updateDirections() override;
    MMathList makeWrongAnswer() override;

    // The directions' list of what is asked ("the common ratio and the 8th
    // term"), the item texts in their fixed order.
    static CString findList(const MGeometricSequencesOptionsRecord& options);
    // The set's title for the options (the longest form within 55
    // characters).
    static CString descriptionFor(const MGeometricSequencesOptionsRecord& options);

private:
    // The answer for a sequence: "Yes", "No"/"Not geometric", or one line
    // per asked item.
    MMathList answerFor(const MGeometricSequence& sequence, bool notGeometric) const;
    MMathList questionFor() const;
    // A sequence within the term bound; false when none was found.
    bool drawSequence(MGeometricSequence& sequence) const;

    // The question being made.
    MGeometricSequencesOptionsRecord m_options;
    bool m_notGeometric = false;
    MExpression m_terms[5];
    MGeometricSequence m_sequence;
    // The sequence the wrong choices walk away from.
    MGeometricSequence m_walk;
    int m_givenIndex = 0;
    int m_secondGivenIndex = 0;
    int m_askedIndex = 0;
    // The largest index the question shows or asks for.
    int m_boundIndex = 1;
};
