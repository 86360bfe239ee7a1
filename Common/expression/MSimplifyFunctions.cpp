// Passes of absolute values, trigonometric functions and the other function
// nodes, and the absolute-value removal that limits use.

#include "Common/composite/MEvaluation.h"
#include "Common/expression/MExpression.h"
#include "Common/expression/MSimplifyOptions.h"
#include "Common/expression/TrigValues.h"
#include "Common/numbers/MNumber.h"
#include "util/core/NumericHelpers.h"

#include <cmath>
#include <utility>

namespace {

// An argument this close to 0 at the approached point of a two-sided limit
// may have either sign on the two sides.
constexpr double kLimitZeroTolerance = 1e-9;

// The node becomes value; its angle unit stays.
void becomeValue(MExpression& node, MExpression value)
{
    // The unit is read first because the assignment replaces the node's fields. Marking the node
    // unsimplified lets the next pass work on the value.
    const int unit = node.angleUnit();
    node = std::move(value);
    node.setDisplayCode(unit, true);
    node.markUnsimplified();
}

// Shared by resolveAbsoluteValuesAt and the two-sided limit, which leaves an
// absolute value whose argument is about 0 for substitution to decide.
bool resolveAbsoluteValues(MExpression& node, char symbol, double value, bool keepNearZero)
{
    // An absolute value whose argument evaluates at symbol = value becomes its argument, negated
    // when the value is below 0. Example: |x − 3| at x = 1 gives −2, so the node becomes −1·(x −
    // 3). The call does not descend into the argument it keeps.
    if (node.nodeType() == MExpression::AbsoluteValue && node.childCount() == 1) {
        double v = 0.0;
        // A failed evaluation reports no change for this node only; its siblings are still visited
        // by the caller's loop.
        if (!node.child(0)->evaluate(v, symbol, value))
            return false;
        if (keepNearZero && std::fabs(v) < kLimitZeroTolerance)
            return false;
        MExpression argument = *node.child(0);
        if (v < 0.0)
            argument = MExpression(-1) * argument;
        becomeValue(node, std::move(argument));
        return true;
    }
    // Not an absolute value: every child is visited, and the node is marked unsimplified if any of
    // them changed.
    bool changed = false;
    for (int i = 0; i < node.childCount(); ++i) {
        if (resolveAbsoluteValues(*node.child(i), symbol, value, keepNearZero))
            changed = true;
    }
    if (changed)
        node.markUnsimplified();
    return changed;
}

} // namespace

// ---- Absolute values ------------------------------------------------------

void MExpression::flattenNestedAbs()
{
    // Repeatedly lifts the inner node into place, so ||x|| and |||x||| both end as |x|.
    if (m_nodeType != AbsoluteValue || childCount() != 1)
        return;
    bool changed = false;
    while (child(0)->nodeType() == AbsoluteValue && child(0)->childCount() == 1) {
        replaceByChild(0);
        changed = true;
    }
    if (changed)
        markUnsimplified();
}

// Order matters. A cheap sign check runs before the argument is simplified. Then come the
// argument's pass, clearing on an illegal argument, sign fixing for a numeric argument, and a
// second sign check, since simplifying can expose a form such as x^2. Otherwise the absolute value
// stays.
void MExpression::simplifyAbs(MSimplifyOptions* options)
{
    if (m_nodeType != AbsoluteValue || childCount() != 1)
        return;
    flattenNestedAbs();
    if (child(0)->isNonNegative()) {
        replaceByChild(0);
        markUnsimplified();
        simplifyStandardNode(options);
        return;
    }
    child(0)->simplifyStandardNode(options);
    if (!child(0)->isLegal()) {
        clear();
        return;
    }
    double value = 0.0;
    // A numeric argument settles the sign: a negative one is negated and simplified, and the bars
    // are dropped either way.
    if (child(0)->evaluate(value)) {
        if (value < 0.0) {
            MExpression negated = MExpression(-1) * *child(0);
            negated.simplifyStandardNode(options);
            *child(0) = std::move(negated);
        }
        replaceByChild(0);
        markUnsimplified();
        return;
    }
    if (child(0)->isNonNegative()) {
        replaceByChild(0);
        markUnsimplified();
    }
}

// Unlike simplifyAbs, there is no sign check before the argument's factoring pass. Like factors
// are combined before the sign tests.
void MExpression::simplifyAbsFactored(MSimplifyOptions* options)
{
    if (m_nodeType != AbsoluteValue || childCount() != 1)
        return;
    flattenNestedAbs();
    child(0)->simplifyFactoringNode(options);
    if (!child(0)->isLegal()) {
        clear();
        return;
    }
    child(0)->combineLikeFactors(options);
    double value = 0.0;
    if (child(0)->evaluate(value)) {
        if (value < 0.0) {
            MExpression negated = MExpression(-1) * *child(0);
            negated.simplifyStandardNode(options);
            *child(0) = std::move(negated);
        }
        replaceByChild(0);
        markUnsimplified();
        return;
    }
    if (child(0)->isNonNegative()) {
        replaceByChild(0);
        markUnsimplified();
    }
}

namespace {

// A term with a negative or imaginary coefficient, or a product with such a
// term among its factors.
bool hasNegativeConstantFactor(const MExpression& e)
{
    // Imaginary coefficients count too, so an even root of such a radicand is not taken as
    // non-negative.
    auto negativeTerm = [](const MExpression& t) {
        if (t.nodeType() != MExpression::TermNode)
            return false;
        const MNumber c = t.term().coefficient();
        return c.isImaginary() || c.toDouble() < 0.0;
    };
    if (negativeTerm(e))
        return true;
    if (e.nodeType() != MExpression::Product)
        return false;
    for (int i = 0; i < e.childCount(); ++i) {
        if (negativeTerm(*e.child(i)))
            return true;
    }
    return false;
}

} // namespace

// Answers true only when non-negativity is proved, so false means "not known". Example: x^2 is
// true through its even exponent, x^3 only if x itself is.
bool MExpression::isNonNegative() const
{
    int n = 0;
    switch (m_nodeType) {
    case Sum:
    case Product:
    case Quotient:
        // A node with no children proves nothing.
        if (childCount() == 0)
            return false;
        for (int i = 0; i < childCount(); ++i) {
            if (!child(i)->isNonNegative())
                return false;
        }
        return true;
    case Power:
        if (childCount() != 2)
            return false;
        return child(0)->isNonNegative() || (child(1)->getInteger(n) && n % 2 == 0);
    case AbsoluteValue:
    case Factorial:
    case Permutations:
    case Combinations:
    case Norm:
        return true;
    case TermNode:
        return m_term.isNeverNegative();
    case Root:
        if (childCount() != 2)
            return false;
        // An even root is real and non-negative only for a real radicand:
        // one with a negative or imaginary constant factor is imaginary
        // (the root of -4x is 2i times the root of x).
        return child(1)->isNonNegative() ||
               (child(0)->getInteger(n) && n % 2 == 0 && !hasNegativeConstantFactor(*child(1)));
    // A logarithm counts only when it evaluates to a number of at least 0; one holding a variable
    // answers false.
    case Logarithm: {
        double value = 0.0;
        return evaluate(value) && value >= 0.0;
    }
    case GreatestInteger:
        // The floor of a non-negative argument is non-negative.
        return childCount() == 1 && child(0)->isNonNegative();
    default:
        return false;
    }
}

// ---- Trigonometric functions ------------------------------------------------

void MExpression::simplifyTrig(MSimplifyOptions* options)
{
    // Relies on Sine to Cotangent being consecutive node types. Children are simplified before an
    // exact value is sought, and only on a legal node.
    if (m_nodeType < Sine || m_nodeType > Cotangent)
        return;
    simplifyChildren(options);
    if (isLegal())
        exactTrigNode();
}

// In degrees any variable rules the argument out; in radians the test is a zero variableCount with
// these flags. Any other unit never qualifies.
bool MExpression::hasExactAngleArgument() const
{
    if (childCount() != 1)
        return false;
    const MExpression* argument = child(0);
    if (m_angleUnit == AngleDegrees)
        return !argument->hasAnyVariable(false);
    if (m_angleUnit == AngleRadians)
        return argument->variableCount(false, true) == 0;
    return false;
}

// exactTrigValue is always given degrees, so a radian argument is converted first. Example:
// sin(π/6) is looked up at 30. When no exact value is found, the node stays as it is.
void MExpression::exactTrigNode()
{
    if (m_nodeType < Sine || m_nodeType > Cotangent || !hasExactAngleArgument())
        return;
    double value = 0.0;
    if (!child(0)->evaluate(value) || !std::isfinite(value))
        return;
    if (m_angleUnit == AngleRadians)
        value = radiansToDegrees(value);
    MExpression exact;
    if (exactTrigValue(trigFunctionIndex(m_nodeType), &exact, value, true))
        becomeValue(*this, std::move(exact));
}

void MExpression::simplifyInverseTrig(MSimplifyOptions* options)
{
    // The inverse functions are two separate consecutive runs of node types.
    const bool inverse = (m_nodeType >= InverseSine && m_nodeType <= InverseTangent) ||
                         (m_nodeType >= InverseSecant && m_nodeType <= InverseCotangent);
    if (!inverse)
        return;
    simplifyChildren(options);
    if (isLegal())
        exactInverseTrigNode();
}

// The angle found is in degrees. In degrees it becomes a rounded integer, such as 30; in radians
// it becomes the matching radian expression. Other units, or an argument with a variable, leave
// the node alone.
void MExpression::exactInverseTrigNode()
{
    const bool inverse = (m_nodeType >= InverseSine && m_nodeType <= InverseTangent) ||
                         (m_nodeType >= InverseSecant && m_nodeType <= InverseCotangent);
    if (!inverse || childCount() != 1 || child(0)->hasAnyVariable(false))
        return;
    if (m_angleUnit != AngleDegrees && m_angleUnit != AngleRadians)
        return;
    double angle = 0.0;
    if (!exactInverseTrigAngle(trigFunctionIndex(m_nodeType), &angle, *child(0), nullptr))
        return;
    if (m_angleUnit == AngleDegrees)
        becomeValue(*this, MExpression(roundToInt(angle)));
    else
        becomeValue(*this, degreesToRadianExpression(angle));
}

// ---- Floor ----------------------------------------------------------------

void MExpression::simplifyFloor(MSimplifyOptions* options)
{
    // A numeric floor is folded first. Then a floor around an argument proved whole is dropped,
    // e.g. ⌊n!⌋ becomes n!, while ⌊x⌋ stays.
    if (m_nodeType != GreatestInteger)
        return;
    simplifyChildren(options);
    if (!isLegal())
        return;
    foldFloor();
    if (m_nodeType == GreatestInteger && childCount() == 1 && child(0)->isIntegerValued()) {
        replaceByChild(0);
        markUnsimplified();
    }
}

void MExpression::simplifyFloorFactored(MSimplifyOptions* options)
{
    if (m_nodeType != GreatestInteger)
        return;
    simplifyChildrenFactored(options);
    if (!isLegal())
        return;
    foldFloor();
    if (m_nodeType == GreatestInteger && childCount() == 1 && child(0)->isIntegerValued()) {
        replaceByChild(0);
        markUnsimplified();
    }
}

// The whole floor node is evaluated and rounded. The magnitude bound keeps the result within int.
void MExpression::foldFloor()
{
    if (m_nodeType != GreatestInteger || childCount() != 1)
        return;
    double value = 0.0;
    // A value beyond the integer range stays a floor.
    if (evaluate(value) && std::isfinite(value) && std::fabs(value) < 2147483647.0)
        becomeValue(*this, MExpression(roundToInt(value)));
}

// A structural proof for sums, products, powers and absolute values, whose children must all be
// whole. Quotients and other nodes fall to a numeric check on a copy, which accepts a value within
// isNearlyInteger's tolerance of a whole number. Example: 2^3 is true, 2^(-1) false.
bool MExpression::isIntegerValued() const
{
    switch (m_nodeType) {
    case Power:
        // 2^(-1) is not whole although both parts are.
        if (hasNegativeExponent())
            return false;
        [[fallthrough]];
    case Sum:
    case Product:
    case AbsoluteValue:
        if (childCount() == 0)
            return false;
        for (int i = 0; i < childCount(); ++i) {
            if (!child(i)->isIntegerValued())
                return false;
        }
        return true;
    case GreatestInteger:
    case Factorial:
    case Permutations:
    case Combinations:
        return true;
    case TermNode:
        return m_term.isRealIntegerConstant();
    default: {
        if (!isLegal())
            return false;
        const MExpression copy(*this);
        double value = 0.0;
        return copy.evaluate(value) && isNearlyInteger(value, 400);
    }
    }
}

// ---- Factorial, permutations, combinations --------------------------------

bool MExpression::foldFactorial()
{
    // Folds only an argument that reads as an integer. A result of zero or less leaves the node,
    // and simplifyFactorial then simplifies the argument instead.
    if (m_nodeType != Factorial || childCount() != 1)
        return false;
    int n = 0;
    if (!child(0)->getIntegerValue(n))
        return false;
    const int value = factorial(n);
    if (value <= 0)
        return false;
    becomeValue(*this, MExpression(value));
    return true;
}

bool MExpression::foldPermutation()
{
    if (m_nodeType != Permutations || childCount() != 2)
        return false;
    int n = 0;
    int r = 0;
    if (!child(0)->getIntegerValue(n) || !child(1)->getIntegerValue(r))
        return false;
    // Same rule as foldFactorial: a count of zero or less leaves the node unfolded.
    const int value = permutationCount(n, r);
    if (value <= 0)
        return false;
    becomeValue(*this, MExpression(value));
    return true;
}

bool MExpression::foldCombination()
{
    if (m_nodeType != Combinations || childCount() != 2)
        return false;
    int n = 0;
    int r = 0;
    if (!child(0)->getIntegerValue(n) || !child(1)->getIntegerValue(r))
        return false;
    // Same rule: a coefficient of zero or less is not folded.
    const int value = binomialCoefficient(n, r);
    if (value <= 0)
        return false;
    becomeValue(*this, MExpression(value));
    return true;
}

// Children are simplified only when folding fails. A folded node is marked unsimplified by
// becomeValue for a later pass.
void MExpression::simplifyFactorial(MSimplifyOptions* options)
{
    if (m_nodeType == Factorial && !foldFactorial())
        simplifyChildren(options);
}

void MExpression::simplifyPermutation(MSimplifyOptions* options)
{
    if (m_nodeType == Permutations && !foldPermutation())
        simplifyChildren(options);
}

void MExpression::simplifyCombination(MSimplifyOptions* options)
{
    if (m_nodeType == Combinations && !foldCombination())
        simplifyChildren(options);
}

void MExpression::simplifyFactorialFactored(MSimplifyOptions* options)
{
    if (m_nodeType == Factorial && !foldFactorial())
        simplifyChildrenFactored(options);
}

void MExpression::simplifyPermutationFactored(MSimplifyOptions* options)
{
    if (m_nodeType == Permutations && !foldPermutation())
        simplifyChildrenFactored(options);
}

void MExpression::simplifyCombinationFactored(MSimplifyOptions* options)
{
    if (m_nodeType == Combinations && !foldCombination())
        simplifyChildrenFactored(options);
}

// ---- Norm and evaluation bar ----------------------------------------------

// The norm of a vector becomes the vector's magnitude, which then gets the
// node's pass; other norms simplify their argument (which may turn out to be
// a vector).
void MExpression::simplifyNorm(MSimplifyOptions* options)
{
    // Tries the magnitude before and after simplifying the argument, since simplifying may turn it
    // into a vector.
    if (m_nodeType != Norm)
        return;
    if (normToMagnitude()) {
        simplifyStandardNode(options);
        return;
    }
    simplifyChildren(options);
    if (normToMagnitude())
        simplifyStandardNode(options);
}

// Unlike simplifyNorm, it does not retry the magnitude after the argument's pass.
void MExpression::simplifyNormFactored(MSimplifyOptions* options)
{
    if (m_nodeType != Norm)
        return;
    if (normToMagnitude()) {
        simplifyFactoringNode(options);
        return;
    }
    simplifyChildrenFactored(options);
}

// An evaluation bar that can be evaluated becomes its value expression (the
// difference of the body at the two bounds) and gets the node's pass.
void MExpression::simplifyEvaluation(MSimplifyOptions* options)
{
    // Needs an evaluation record that can evaluate and does. takeFrom then replaces the node with
    // the difference at the bounds.
    MExpression value;
    if (m_nodeType != EvaluationNode || !m_evaluation || !m_evaluation->canEvaluate() ||
        !m_evaluation->evaluate(value))
        return;
    takeFrom(value);
    markUnsimplified();
    simplifyStandardNode(options);
}

void MExpression::simplifyEvaluationFactored(MSimplifyOptions* options)
{
    MExpression value;
    if (m_nodeType != EvaluationNode || !m_evaluation || !m_evaluation->canEvaluate() ||
        !m_evaluation->evaluate(value))
        return;
    takeFrom(value);
    markUnsimplified();
    simplifyFactoringNode(options);
}

// ---- Leibniz derivative ---------------------------------------------------

// A derivative of order 1 to 9 in a plain variable is carried out. A
// function without a derivative (|x| and the like) keeps its notation rather
// than turning the whole expression illegal.
static void differentiateLeibnizFunction(MExpression& node, MSimplifyOptions* options)
{
    // Child 0 is the order, child 1 the function, child 2 the variable. Differentiation works on a
    // copy, so a failure at any step keeps the original notation. Example: order 2 on x^3 gives
    // 3x^2, then 6x.
    if (node.nodeType() != MExpression::LeibnizDerivative || node.childCount() != 3)
        return;
    const MExpression* variable = node.child(2);
    int order = 0;
    if (!variable->isPlainVariable(false, false) || !node.child(0)->getIntegerValue(order) ||
        order < 1 || order > 9)
        return;
    const MVariableFactor& factor = variable->term().variables().at(0);
    if (factor.hasSubscript())
        return;
    MExpression result(*node.child(1));
    for (int k = 0; k < order; ++k) {
        if (!result.differentiate(factor.symbol(), 0) || !result.isWellFormed())
            return;
    }
    node.takeFrom(result);
    node.markUnsimplified();
    node.simplifyStandardNode(options);
}

void MExpression::simplifyLeibniz(MSimplifyOptions* options)
{
    if (m_nodeType != LeibnizDerivative)
        return;
    // Children are simplified first so the order can read as an integer. Merging comes before
    // differentiating, so nested derivatives in one variable are carried out together.
    simplifyChildren(options);
    if (!isLegal())
        return;
    mergeNestedLeibniz();
    differentiateLeibnizFunction(*this, options);
}

// Merges one level per call, and only when both variables are equivalent. Example: d/dx of d²f/dx²
// becomes order 1 + 2 of f.
bool MExpression::mergeNestedLeibniz()
{
    if (m_nodeType != LeibnizDerivative || childCount() != 3)
        return false;
    MExpression* inner = child(1);
    if (inner->nodeType() != LeibnizDerivative || inner->childCount() != 3 ||
        !inner->child(2)->isEquivalent(*child(2)))
        return false;
    MExpression order = *child(0);
    order += *inner->child(0);
    MExpression function = *inner->child(1);
    *child(0) = std::move(order);
    *child(1) = std::move(function);
    markUnsimplified();
    return true;
}

// ---- Limits ---------------------------------------------------------------

bool MExpression::resolveLimitAbsoluteValues()
{
    // Child 0 names the variable (a zivodiVariable of 0 means none), child 1 is the point, and an
    // optional child 3 of −1 or 1 picks a side. One-sided limits shift the point by 0.000001
    // toward that side, so |x| as x tends to 0 from the left becomes −x.
    if (m_nodeType != Limit || childCount() < 3)
        return false;
    const char symbol = child(0)->zivodiVariable();
    if (symbol == 0)
        return false;
    double value = 0.0;
    if (!child(1)->evaluate(value))
        return false;
    if (childCount() >= 4) {
        if (child(3)->isEquivalent(MExpression(-1)))
            value -= 0.000001;
        else if (child(3)->isEquivalent(MExpression(1)))
            value += 0.000001;
    }
    return resolveAbsoluteValues(*this, symbol, value, isTwoSidedLimit());
}

// Near-zero arguments are resolved too; an argument of exactly 0 is kept unnegated.
bool MExpression::resolveAbsoluteValuesAt(char symbol, double value)
{
    return resolveAbsoluteValues(*this, symbol, value, false);
}

// out gets the replacement unsimplified. Only a copy, forced to an unsimplified state so the pass
// runs, is simplified and checked.
bool MExpression::replacementIsWellFormed(const MExpression& what, const MExpression& with,
                                          MExpression& out) const
{
    out = *this;
    out.replaceFactor(what, with);
    MExpression check(out);
    check.setSimplifiedState(NotSimplified, false);
    check.simplifyStandardNode(nullptr);
    return check.isWellFormed();
}
