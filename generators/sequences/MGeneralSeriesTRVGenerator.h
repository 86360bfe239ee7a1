#pragma once

#include "Common/composite/MSummation.h"
#include "Common/expression/MExpression.h"
#include "document/MRecordTopic.h"
#include "generators/sequences/MGeneralSeriesTRVOptions.h"

// "General series": series in sigma notation whose term is a formula in the
// index, to expand into a sum, to evaluate, or to write in sigma notation.
class MGeneralSeriesTRVGenerator
    : public MRecordTopic<MGeneralSeriesOptionsRecord, MGeneralSeriesTRVOptions>
{
    M_DECLARE_SERIAL(MGeneralSeriesTRVGenerator)

public:
    static constexpr int kKindCode = 546;

    MGeneralSeriesTRVGenerator();
    ~MGeneralSeriesTRVGenerator() override;

    void buildQuestion(bool variant) override;
    void updateDirections() override;
    MMathList makeWrongAnswer() override;

private:
    // A new term formula and index range.
    void drawGeneralTerm();
    // A term that divides by the index starts at 1 to 5 and keeps at
    // least four terms.
    void applyStartCorrection();
    void setSeries();
    MMathList answerText() const;
    void addTypicalMistakeChoices();

    // The question being made; the wrong choices change it in place.
    MGeneralSeriesOptionsRecord m_options;
    MExpression m_generalTerm;
    MSummation m_series;
    int m_firstIndex = 1;
    int m_lastIndex = 1;
    int m_savedFirstIndex = 1;
    int m_savedLastIndex = 1;
    // The term divides by the index (1/k, c/k, k + 1/k).
    bool m_dividesByIndex = false;
    MExpression m_indexVariable;
    MExpression m_expandedSum;
    MExpression m_seriesValue;
};
