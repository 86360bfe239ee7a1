#pragma once

#include "Common/containers/MMathList.h"
#include "Common/expression/MExpression.h"
#include "document/MRecordTopic.h"
#include "generators/calculus/MDifferentiationDefinitionTRVOptions.h"

#include <vector>

// "Definition of the derivative": a linear function, a quadratic, the square
// root of a line or a constant over a line, whose derivative the student
// finds from the definition. The answer is dy/dx = ... or f'(x) = ...; the
// wrong choices are the typical wrong derivatives of the expression engine
// (its error codes from 301 on).
class MDifferentiationDefinitionTRVGenerator
    : public MRecordTopic<MDifferentiationDefinitionTRVOptionsRecord,
                          MDifferentiationDefinitionTRVOptions>
{
    M_DECLARE_SERIAL(MDifferentiationDefinitionTRVGenerator)

public:
    static constexpr int kKindCode = 524;
    static constexpr int kMultipleChoiceSpace = 400;
    static constexpr int kSpaceBelowAnswer = 1000;
    // The error codes of the term, power and root rules; past the last one
    // the engine gives the true derivative only.
    static constexpr int kFirstErrorCode = 301;
    static constexpr int kLastErrorCode = 399;
    static constexpr int kWrongChoices = 4;
    // Kinds, in the order of the options.
    static constexpr int kLinear = 0;
    static constexpr int kPureQuadratic = 1;
    static constexpr int kFullQuadratic = 2;
    static constexpr int kSquareRoot = 3;
    static constexpr int kRational = 4;

    MDifferentiationDefinitionTRVGenerator();
    ~MDifferentiationDefinitionTRVGenerator() override;

    void buildQuestion(bool variant) override;
    void updateDirections() override;
    MMathList makeWrongAnswer() override;

    static CString directionsFor(const MDifferentiationDefinitionTRVOptionsRecord& options);

    // The answer line: f'(x) = d (Lagrange) or dy/dx = d (Leibniz).
    static MMathList answerLine(bool lagrange, const MExpression& derivative);
    // g simplified for showing as a derivative: radicals, not fractional
    // powers, for the square-root kind.
    static MExpression shownDerivative(MExpression d, int kind);

    // Up to four wrong choices for the function g: its derivatives by the
    // error codes 301 to 399 in order, each unlike the answer and the
    // earlier ones in value; fewer when those codes give no more.
    static std::vector<MMathList> wrongDerivativeChoices(const MExpression& g, int kind,
                                                         bool lagrange, const MMathList& answer);

    // --- the current question, for the tests ---
    int kind() const { return m_kind; }
    bool lagrange() const { return m_lagrange; }
    const MExpression& function() const { return m_function; }
    const MExpression& derivative() const { return m_derivative; }

private:
    bool drawFunction();

    int m_kind = kLinear;
    bool m_lagrange = false;
    MExpression m_function;
    MExpression m_derivative;
};
