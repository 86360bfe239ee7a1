#pragma once

#include "Common/composite/MSummation.h"
#include "Common/expression/MExpression.h"
#include "document/MRecordTopic.h"
#include "generators/sequences/MGeometricSequence.h"
#include "generators/sequences/MGeometricSeriesTRVOptions.h"

// "Geometric series": evaluate a finite series or find its number of terms,
// decide whether an infinite series converges, evaluate it, or find its
// ratio from the first term and the sum.
class MGeometricSeriesTRVGenerator
    : public MRecordTopic<MGeometricSeriesOptionsRecord, MGeometricSeriesTRVOptions>
{
    M_DECLARE_SERIAL(MGeometricSeriesTRVGenerator)

public:
    static constexpr int kKindCode = 544;
    // The largest number a term or a value holds.
    static constexpr double kValueBound = 1000000;

    MGeometricSeriesTRVGenerator();
    ~MGeometricSeriesTRVGenerator() override;

    void buildQuestion(bool variant) override;
    void updateDirections() override;
    MMathList makeWrongAnswer() override;

private:
    // One try at the sequence and the series; false when it fails a check.
    bool drawSeries(bool wishConverges);
    MMathList questionText() const;
    bool infiniteKind() const;
    // A first term and a ratio both above 0.
    bool positiveTerms() const;
    // A value offered as a sum: for positive terms, a negative one turned
    // positive.
    MExpression plausible(const MExpression& value) const;

    // The question being made.
    MGeometricSeriesOptionsRecord m_options;
    MGeometricSequence m_sequence;
    MSummation m_series;
    MExpression m_beginning;
    MExpression m_value;
    // The value the wrong choices walk from, one after the other.
    MExpression m_walkValue;
    char m_indexLetter = 'k';
    int m_termCount = 1;
    bool m_converges = false;
    bool m_givenSigma = false;
    bool m_givenRelatedSequence = false;
    bool m_givenBeginning = false;
    bool m_positiveTerms = false;
};
