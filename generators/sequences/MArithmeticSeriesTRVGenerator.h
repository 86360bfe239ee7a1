#pragma once

#include "Common/composite/MSummation.h"
#include "Common/expression/MExpression.h"
#include "document/MRecordTopic.h"
#include "generators/sequences/MArithmeticSequence.h"
#include "generators/sequences/MArithmeticSeriesTRVOptions.h"

// "Arithmetic series": evaluate a finite arithmetic series, or find its
// number of terms, from the related sequence, sigma notation, its end
// terms, its first term and difference, or its beginning.
class MArithmeticSeriesTRVGenerator
    : public MRecordTopic<MArithmeticSeriesOptionsRecord, MArithmeticSeriesTRVOptions>
{
    M_DECLARE_SERIAL(MArithmeticSeriesTRVGenerator)

public:
    static constexpr int kKindCode = 543;

    MArithmeticSeriesTRVGenerator();
    ~MArithmeticSeriesTRVGenerator() override;

    void buildQuestion(bool variant) override;
    void updateDirections() override;
    MMathList makeWrongAnswer() override;

    // Whether n terms of a series from its first term with the difference,
    // summing to n a + n (n - 1) d / 2, are the only positive whole count
    // with that sum (the count a number-of-terms question asks for). With
    // endTerms the givens are the first and last terms and the sum.
    static bool countIsUnique(double first, double difference, int count, bool endTerms);

private:
    MMathList questionText();

    // The question being made.
    MArithmeticSeriesOptionsRecord m_options;
    MArithmeticSequence m_sequence;
    MSummation m_series;
    MExpression m_beginning;
    MExpression m_value;
    // The value the wrong choices walk from, one after the other.
    MExpression m_walkValue;
    char m_indexLetter = 'k';
    int m_firstIndex = 1;
    int m_lastIndex = 1;
    int m_termCount = 1;
    bool m_givenSigma = false;
    bool m_givenRelatedSequence = false;
    bool m_givenEndTerms = false;
    bool m_givenFirstTermAndDifference = false;
    bool m_givenBeginning = false;
};
