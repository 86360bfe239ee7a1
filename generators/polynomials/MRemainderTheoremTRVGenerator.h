#pragma once

#include "Common/numbers/MIntegerPolynomial.h"
#include "document/MPresetSubKind.h"
#include "document/MRecordTopic.h"
#include "generators/polynomials/MRemainderTheoremTRVOptions.h"

#include <vector>

// "The Remainder Theorem and bounds of real zeros": f(k), the remainder of
// f(x) divided by x - k, whether the bound tests show k to be an upper or a
// lower bound of the real zeros, or an interval holding them all. f is a
// product of linear factors and of quadratics with irrational or no real
// zeros, so its zeros mix all three kinds.
class MRemainderTheoremTRVGenerator
    : public MRecordTopic<MRemainderTheoremTRVOptionsRecord, MRemainderTheoremTRVOptions>
{
    M_DECLARE_SERIAL(MRemainderTheoremTRVGenerator)

public:
    static constexpr int kKindCode = 5013;
    // Draws of a factor, a test value or a wrong interval before the
    // question starts again.
    static constexpr int kMaxDraws = 1000;

    MRemainderTheoremTRVGenerator();
    ~MRemainderTheoremTRVGenerator() override;

    void buildQuestion(bool variant) override;
    void updateDirections() override;
    MMathList makeWrongAnswer() override;

    int numberSize() const;

    // The interval answer's items: "[", a, ", ", b, "]".
    static MMathList intervalList(int a, int b);

private:
    bool buildPolynomial(int s);
    bool multiplyByLinear(MIntegerPolynomial& f, int s);
    bool multiplyByQuadratic(MIntegerPolynomial& f, int s, bool realZeros);
    bool chooseTestValue(int s);
    bool findZeroLimits();
    MMathList makeQuestionList() const;
    MMathList makeAnswerList() const;

    MRemainderTheoremTRVOptionsRecord m_options;
    MIntegerPolynomial polynomial;
    int targetDegree = 0;
    bool missingPowers = false;
    int testValue = 0;
    std::vector<double> realZeros;
    int lowerLimit = 0;
    int upperLimit = 0;
};

M_DECLARE_PRESET_SUBKIND(MSyntheticSubstitutionTRVGenerator, MRemainderTheoremTRVGenerator);
M_DECLARE_PRESET_SUBKIND(MPolynomialRealZeroBoundsTRVGenerator, MRemainderTheoremTRVGenerator);
