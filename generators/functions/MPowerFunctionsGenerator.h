#pragma once

#include "Common/containers/MMathList.h"
#include "Common/expression/MExpression.h"
#include "document/MRecordTopic.h"
#include "generators/functions/MPowerFunctionsOptions.h"

// "Power functions": f(x) = k x^p with k > 0 and a rational p of one of ten
// kinds (even or odd integers, fractions odd over odd, even over odd, odd
// over even, each positive or negative). The student determines the asked
// properties and may sketch the graph; wrong choices are the complete
// answers of power functions of other kinds.
class MPowerFunctionsGenerator
    : public MRecordTopic<MPowerFunctionsOptionsRecord, MPowerFunctionsOptions>
{
    M_DECLARE_SERIAL(MPowerFunctionsGenerator)

public:
    static constexpr int kKindCode = 5009;
    static constexpr int kDraws = 200;

    MPowerFunctionsGenerator();
    ~MPowerFunctionsGenerator() override;

    void buildQuestion(bool variant) override;
    void updateDirections() override;

    // The power of a kind (0-9), drawn, with its sign.
    static MExpression drawPower(int kind);
    // The constant of variation for a kind and its power (unsigned).
    static MExpression drawConstant(int kind, const MExpression& unsignedPower);
    // The answer lines of a kind for the options (variant: the look-alike
    // intercepts and discontinuities may stand in).
    MMathList answerLines(const MPowerFunctionsOptionsRecord& options, int kind,
                          const MExpression& power, const MExpression& constant,
                          const MExpression& body, bool variant) const;
    static const char* directionsFor(const MPowerFunctionsOptionsRecord& options,
                                     const char* previous);

    int lastKind() const { return m_lastKind; }

private:
    int m_lastKind = 0;
};
