#pragma once

#include "Common/containers/MMathList.h"
#include "Common/expression/MExpression.h"
#include "document/MRecordTopic.h"
#include "generators/limits/MLimitsAtInfinityTRVOptions.h"

// "Limits at infinity": the limit of a function of x as x goes to plus or
// minus infinity, from one of nine families: four with a finite limit
// (rational, quotients with a square or cube root, exponential and
// logarithmic, trigonometric), four that grow without bound (polynomial,
// rational, exponential, a line times or over a cosine of 1/x) and one that
// oscillates.
class MLimitsAtInfinityTRVGenerator
    : public MRecordTopic<MLimitsAtInfinityTRVOptionsRecord, MLimitsAtInfinityTRVOptions>
{
    M_DECLARE_SERIAL(MLimitsAtInfinityTRVGenerator)

public:
    static constexpr int kKindCode = 521;
    static constexpr int kGraphSize = 2880;
    static constexpr int kFreeResponseSpace = 1300;
    static constexpr int kMultipleChoiceSpace = 400;
    static constexpr int kDrawAttempts = 100;

    // The families, numbered by their flags.
    enum Family
    {
        kRationalLimit = 0,
        kRadicalQuotientLimit,
        kLogExpLimit,
        kTrigLimit,
        kPolynomialInfinite,
        kRationalInfinite,
        kLogExpInfinite,
        kTrigInfinite,
        kTrigOscillates
    };

    MLimitsAtInfinityTRVGenerator();
    ~MLimitsAtInfinityTRVGenerator() override;

    void buildQuestion(bool variant) override;
    void updateDirections() override;
    MMathList makeWrongAnswer() override;

    // The text of a limit that does not exist because f oscillates (two
    // blanks after the first full stop).
    static const char* oscillates() { return "Does not exist.  Oscillates."; }

    // The quotient of sqrt(a x^2 + k) and b x + p (over it when rootOnTop,
    // under it otherwise) and its limit at plus or minus infinity.
    static void rootQuotient(int a, int k, int b, int p, bool rootOnTop, bool minusInfinity,
                             MExpression& f, MExpression& limit);

    // --- the current question, for the tests ---
    int family() const { return m_family; }
    // The branch of the family's chain that built f (0 the first).
    int branch() const { return m_branch; }
    bool towardMinusInfinity() const { return m_minusInfinity; }
    const MExpression& function() const { return m_function; }
    const MExpression& limitValue() const { return m_limit; }
    double centreX() const { return m_cx; }
    double centreY() const { return m_cy; }
    // The window of the last graph (x from, x to, y from, y to) and its x
    // unit kind (1 whole numbers, 3 radians); the question keeps only the
    // drawing.
    const int* graphWindow() const { return m_window; }
    int graphXUnits() const { return m_xUnits; }

private:
    void buildRationalLimit();
    bool buildRadicalQuotient();
    void buildLogExpLimit();
    void buildTrigLimit();
    bool buildPolynomial();
    void buildRationalInfinite();
    void buildLogExpInfinite();
    void buildTrigInfinite();
    void buildOscillating();
    bool isTrigFamily() const;
    void buildGraph(const MLimitsAtInfinityTRVOptionsRecord& o);

    int m_family = 0;
    int m_branch = 0;
    bool m_minusInfinity = false;
    int m_attempt = 1;
    double m_cx = 0.0;
    double m_cy = 0.0;
    int m_window[4] = {0, 0, 0, 0};
    int m_xUnits = 1;
    MExpression m_function;
    MExpression m_limit;
};
