#pragma once

#include "Common/containers/MMathList.h"
#include "Common/expression/MExpression.h"
#include "document/MRecordTopic.h"
#include "generators/functions/MFunctionOperationsTRVOptions.h"

#include <map>

// "Operations": two functions f and g and one of six operations on them
// (sum, difference, product, quotient, composition, linear combination),
// written as a new rule, evaluated at a number or at an expression; or the
// reverse task, a function h to be written as a composition f(g(x)) of two
// functions, neither the identity.
class MFunctionOperationsTRVGenerator
    : public MRecordTopic<MFunctionOperationsTRVOptionsRecord, MFunctionOperationsTRVOptions>
{
    M_DECLARE_SERIAL(MFunctionOperationsTRVGenerator)

public:
    static constexpr int kKindCode = 590;
    static constexpr int kMultipleChoiceSpace = 400;
    // Redraws of rules and argument before the question is made anew.
    static constexpr int kMaxDraws = 200;
    // Passes of the decomposition candidates before the question is made
    // anew (a pass adds one random pair).
    static constexpr int kMaxCachePasses = 40;
    static constexpr int kDecompositionMark = 314159;
    static constexpr int kLargestNumber = 200;
    enum Operation
    {
        Addition,
        Subtraction,
        Multiplication,
        Division,
        Composition,
        Combination,
    };

    MFunctionOperationsTRVGenerator();
    ~MFunctionOperationsTRVGenerator() override;

    void buildQuestion(bool variant) override;
    void updateDirections() override;
    MMathList makeWrongAnswer() override;

    // A copy of outer with x replaced by inner.
    static MExpression compose(const MExpression& outer, const MExpression& inner);
    // The two lines f(x) = outer and g(x) = inner.
    static MMathList pairList(const MExpression& outer, const MExpression& inner);
    // A reciprocal piece k/x + c or x/k + c, its two look-alikes appended.
    static MExpression reciprocalPiece(std::vector<MExpression>& lookAlikes);

    // The decomposition candidates of the last such question, by the
    // fingerprint of what they compose to.
    const std::map<int, MMathList>& decompositionCache() const { return m_decompositionCache; }
    int operation() const { return m_operation; }
    // Where the current question evaluates the operation, and the factors
    // of a linear combination (read by the tests).
    const MExpression& argument() const { return m_argument; }
    int coefficientA() const { return m_coefficientA; }
    int coefficientB() const { return m_coefficientB; }

private:
    // --- combining (varieties 0 to 2) ---
    bool drawCombineQuestion(const MFunctionOperationsTRVOptionsRecord& options);
    void drawRules();
    static MExpression randomRule(int type, const MExpression& x);
    void drawArgument();
    MExpression randomArgument(bool number, const MExpression& avoid,
                               const MExpression& letter) const;
    MMathList questionList() const;
    MMathList computeAnswer();
    void addSpecialWrongChoices();
    bool orderMatters() const;

    // --- decomposition (variety 3) ---
    bool drawDecompositionQuestion();
    void drawDecompositionPair(MExpression& outer, MExpression& inner,
                               std::vector<MExpression>& outerLookAlikes);
    MExpression linearPiece() const;
    static MExpression rootPiece();
    static MExpression powerPiece();
    static MExpression exponentialPiece();

    int m_complexity = 0;
    bool m_onNames = true;
    int m_operation = 0;
    int m_coefficientA = 1;
    int m_coefficientB = 1;
    bool m_composeWithSelf = false;
    MExpression m_firstName;
    MExpression m_secondName;
    MExpression m_variable;
    MExpression m_argumentVariable;
    MExpression m_argument;
    MExpression m_firstRule;
    MExpression m_secondRule;
    MExpression m_answer;
    bool m_tooLarge = false;
    bool m_undefined = false;
    MExpression m_slope;
    MExpression m_intercept;
    std::map<int, MMathList> m_decompositionCache;
};
