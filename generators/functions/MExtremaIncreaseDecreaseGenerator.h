#pragma once

#include "Common/containers/MMathList.h"
#include "Common/expression/MExpression.h"
#include "document/MPresetSubKind.h"
#include "document/MRecordTopic.h"
#include "generators/functions/MExtremaIncreaseDecreaseOptions.h"

class MOrderedPair;

// "Extrema, intervals of increase and decrease": a random function of x
// shown as a graph, an equation or both; the student approximates its
// relative (and on request absolute) extrema, its intervals of increase and
// decrease, or both. The answer comes from the function and its derivative
// by the calculus toolkit; wrong choices are the answers of other random
// functions drawn with the same options.
class MExtremaIncreaseDecreaseGenerator
    : public MRecordTopic<MExtremaIncreaseDecreaseOptionsRecord, MExtremaIncreaseDecreaseOptions>
{
    M_DECLARE_SERIAL(MExtremaIncreaseDecreaseGenerator)

public:
    static constexpr int kKindCode = 599;
    static constexpr int kGraphSize = 2880;
    static constexpr int kMultipleChoiceSpace = 400;
    static constexpr int kSpaceBelowAnswer = 1000;

    // What the toolkit finds of a function: the eight lists of the answer.
    struct Analysis
    {
        MMathList relativeMinima, relativeMaxima;
        MMathList relativeOnlyMinima, relativeOnlyMaxima;
        MMathList absoluteMinima, absoluteMaxima;
        MMathList increasing, decreasing;
    };

    MExtremaIncreaseDecreaseGenerator();
    ~MExtremaIncreaseDecreaseGenerator() override;

    void buildQuestion(bool variant) override;
    void updateDirections() override;
    MMathList makeWrongAnswer() override;

    // One random function of the variable, of a family the options allow;
    // false when the toolkit found none.
    static bool randomFunction(const MExtremaIncreaseDecreaseOptionsRecord& options,
                               const MExpression& variable, MExpression& out);
    // The extrema and intervals of f (simplified), from its derivative.
    static Analysis analyse(const MExpression& f);
    // Both coordinates rounded half away from zero to tenths; infinite ends
    // kept.
    static MOrderedPair roundedPair(const MOrderedPair& pair);
    // The answer text of the analysis for what is asked.
    static MMathList buildAnswer(const MExtremaIncreaseDecreaseOptionsRecord& options,
                                 const Analysis& analysis);
    // The directions of the options.
    static const char* directionsFor(const MExtremaIncreaseDecreaseOptionsRecord& options);

    // The function of the current question (simplified), for the tests.
    const MExpression& function() const { return m_function; }

    // Random functions tried for a wrong choice whose numbers are written
    // as the answer's are.
    static constexpr int kFormatTries = 16;

private:
    MExpression m_function;
};

M_DECLARE_PRESET_SUBKIND(MFunctionsIncreaseDecreaseGenerator, MExtremaIncreaseDecreaseGenerator);
