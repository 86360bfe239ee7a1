#pragma once

#include "Common/expression/MExpression.h"
#include "Common/relations/MEquation.h"
#include "document/MRecordTopic.h"
#include "generators/sequences/MArithmeticSequence.h"
#include "generators/sequences/MGeneralSequencesTRVOptions.h"
#include "generators/sequences/MGeometricSequence.h"

// "General sequences": a sequence shown by five terms or a formula; the
// question asks its kind, terms, a formula or whether it converges.
class MGeneralSequencesTRVGenerator
    : public MRecordTopic<MGeneralSequencesOptionsRecord, MGeneralSequencesTRVOptions>
{
    M_DECLARE_SERIAL(MGeneralSequencesTRVGenerator)

public:
    static constexpr int kKindCode = 545;
    static constexpr int kTermCount = 10;
    // No shown or asked term of a geometric sequence beyond this size.
    static constexpr double kLargestTerm = 800000;

    enum Kind
    {
        kArithmetic = 0,
        kGeometric = 1,
        kNeither = 2,
    };

    MGeneralSequencesTRVGenerator();
    ~MGeneralSequencesTRVGenerator() override;

    // A geometric sequence converges when its ratio lies strictly between
    // -1 and 1.
    static bool ratioConverges(const MExpression& ratio);

    void buildQuestion(bool variant) override;
    void updateDirections() override;
    MMathList makeWrongAnswer() override;

private:
    // Draws a sequence of the current kind into the terms (count of them),
    // the formula and the divergence flag; false when no draw fitted.
    bool drawSequence(int count);
    void rebuildFormula();
    MMathList questionText() const;
    MMathList answerText() const;
    MMathList recursiveDefinitionText() const;

    // The question being made; the wrong answers change it in place.
    MGeneralSequencesOptionsRecord m_options;
    MExpression m_terms[kTermCount];
    MEquation m_formula;
    int m_kind = kArithmetic;
    int m_divergent = 0;
    MArithmeticSequence m_arithmetic;
    MGeometricSequence m_geometric;
};
