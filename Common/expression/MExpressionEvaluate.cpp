// Numeric evaluation of expression trees, and the small numeric services on
// top of it: the largest number of a tree, rounding a tree to its value,
// decimals that show fewer digits than they hold, and the jumps of a curve
// between two sample points.
//
// Graph sampling, root tests and answer checks evaluate thousands of times,
// so evaluation walks the tree in place and allocates nothing. A value that
// is not finite anywhere in the tree (an overflow, the NaN of a negative base
// to a fractional power) counts as no value.

#include "Common/composite/MEvaluation.h"
#include "Common/composite/MExpVector.h"
#include "Common/composite/MIntegral.h"
#include "Common/composite/MMatrix.h"
#include "Common/composite/MSummation.h"
#include "Common/composite/MVectorVar.h"
#include "Common/expression/MExpression.h"
#include "Common/numbers/MNumber.h"
#include "Common/numbers/MVariableFactor.h"
#include "util/core/NumericHelpers.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <utility>

namespace {

constexpr double kPi = 3.141592653589793;

bool isNearlyZero(double x)
{
    return nearlyEqual(x, 0.0, 4);
}

bool isWholeNumber(double x)
{
    return isNearlyInteger(x, 400);
}

// The value of a term: coefficient x e^k x pi^m x value^n, n the exponent of
// the symbol, taken as MTerm::evaluate takes it (on the normalized term) but
// without building the normalized copy: like factors are merged by adding
// their exponents, a positive power of i is folded into the coefficient, and
// a zero coefficient is 0 whatever its variables. False for an imaginary or
// undefined result, a subscripted variable, any other variable, and merged
// exponents that leave the 32-bit range.
bool evaluateTerm(const MTerm& term, double& out, char symbol, double value)
{
    const MNumber coefficient = term.coefficient();
    if (coefficient.isUndefined()) {
        return false;
    }
    if (coefficient.isZero()) {
        out = 0.0;
        return true;
    }
    qint64 eExponent = 0;
    qint64 piExponent = 0;
    qint64 symbolExponent = 0;
    qint64 iExponent = 0;
    const MVariableList& variables = term.variables();
    for (int i = 0; i < variables.count(); ++i) {
        const MVariableFactor& factor = variables.at(i);
        if (factor.hasSubscript()) {
            if (factor.exponent() != 0) {
                return false;
            }
            continue;
        }
        const char name = factor.symbol();
        if (name == 'e') {
            eExponent += factor.exponent();
        } else if (name == MSymbol::Pi) {
            piExponent += factor.exponent();
        } else if (name == 'i') {
            iExponent += factor.exponent();
        } else if (symbol != 0 && name == symbol) {
            symbolExponent += factor.exponent();
        } else if (factor.exponent() != 0) {
            return false;
        }
    }
    for (const qint64 exponent : {eExponent, piExponent, symbolExponent, iExponent}) {
        if (exponent < std::numeric_limits<qint32>::min() ||
            exponent > std::numeric_limits<qint32>::max()) {
            return false;
        }
    }
    // A negative power of i stays a variable, which has no value.
    if (iExponent < 0) {
        return false;
    }
    const qint64 quarterTurns = iExponent + (coefficient.isImaginary() ? 1 : 0);
    if (quarterTurns % 2 != 0) {
        return false;
    }
    double result = coefficient.toDouble();
    if (quarterTurns % 4 == 2) {
        result = -result;
    }
    if (eExponent != 0) {
        result *= std::exp(static_cast<double>(eExponent));
    }
    if (piExponent != 0) {
        result *= std::pow(kPi, static_cast<double>(piExponent));
    }
    if (symbolExponent != 0) {
        result *= std::pow(value, static_cast<double>(symbolExponent));
    }
    out = result;
    return true;
}

double power(double base, double exponent, bool& ok)
{
    ok = true;
    if (isNearlyZero(base) && isNearlyZero(exponent)) {
        ok = false;
        return 0.0;
    }
    if (nearlyEqual(exponent, 1.0, 4)) {
        return base;
    }
    if (exponent < 0) {
        if (isNearlyZero(base)) {
            ok = false;
            return 0.0;
        }
        base = 1.0 / base;
        exponent = -exponent;
    }
    if (base < 0) {
        // A fraction with an odd denominator has a real odd root.
        int numerator = 0;
        int denominator = 0;
        if (approximateFraction(exponent, numerator, denominator) && denominator % 2 != 0 &&
            denominator >= 3 && denominator <= 99) {
            const double root = -std::pow(-base, 1.0 / denominator);
            return std::pow(root, static_cast<double>(numerator));
        }
    }
    return std::pow(base, exponent);
}

double root(double index, double radicand, bool& ok)
{
    ok = false;
    if (isNearlyZero(index) || index < 0) {
        return 0.0;
    }
    const int whole = isWholeNumber(index) ? roundToInt(index) : 0;
    const bool odd = whole % 2 != 0;
    if (!odd && radicand < 0) {
        return 0.0;
    }
    ok = true;
    if (odd && radicand < 0) {
        return -std::pow(-radicand, 1.0 / index);
    }
    return std::pow(radicand, 1.0 / index);
}

} // namespace

bool MExpression::evaluate(double& out, char symbol, double value) const
{
    double result = 0.0;
    const MExpression* first = m_children.at(0);
    const MExpression* second = m_children.at(1);
    double a = 0.0;
    double b = 0.0;
    bool ok = true;

    switch (m_nodeType) {
    case TermNode:
        if (!evaluateTerm(m_term, result, symbol, value)) {
            return false;
        }
        break;
    case Sum:
        for (int i = 0; i < m_children.count(); ++i) {
            if (!m_children.at(i)->evaluate(a, symbol, value)) {
                return false;
            }
            result += a;
        }
        break;
    case Product:
        result = 1.0;
        for (int i = 0; i < m_children.count(); ++i) {
            if (!m_children.at(i)->evaluate(a, symbol, value)) {
                return false;
            }
            result *= a;
        }
        break;
    case Quotient:
        if (!second || !first->evaluate(a, symbol, value) || !second->evaluate(b, symbol, value) ||
            isNearlyZero(b)) {
            return false;
        }
        result = a / b;
        break;
    case Power:
        if (!second || !first->evaluate(a, symbol, value) || !second->evaluate(b, symbol, value)) {
            return false;
        }
        result = power(a, b, ok);
        break;
    case Root:
        if (!second || !first->evaluate(a, symbol, value) || !second->evaluate(b, symbol, value)) {
            return false;
        }
        result = root(a, b, ok);
        break;
    case Logarithm:
        // Children: base, argument.
        if (!second || !first->evaluate(a, symbol, value) || !second->evaluate(b, symbol, value) ||
            a <= 0 || nearlyEqual(a, 1.0, 4) || b <= 0) {
            return false;
        }
        result = std::log(b) / std::log(a);
        break;
    case AbsoluteValue:
    case Sine:
    case Cosine:
    case Tangent:
    case Secant:
    case Cosecant:
    case Cotangent:
    case InverseSine:
    case InverseCosine:
    case InverseTangent:
    case InverseSecant:
    case InverseCosecant:
    case InverseCotangent:
    case GreatestInteger:
    case Factorial: {
        if (!first || !first->evaluate(a, symbol, value)) {
            return false;
        }
        const bool degrees = m_angleUnit == AngleDegrees;
        const double radians = degrees ? a * kPi / 180.0 : a;
        // The inverse functions answer in the node's angle unit.
        const double toUnit = degrees ? 180.0 / kPi : 1.0;
        switch (m_nodeType) {
        case AbsoluteValue:
            result = std::fabs(a);
            break;
        case Sine:
            result = std::sin(radians);
            break;
        case Cosine:
            result = std::cos(radians);
            break;
        case Tangent:
            ok = !isNearlyZero(std::cos(radians));
            result = std::tan(radians);
            break;
        case Secant:
            ok = !isNearlyZero(std::cos(radians));
            result = 1.0 / std::cos(radians);
            break;
        case Cosecant:
            ok = !isNearlyZero(std::sin(radians));
            result = 1.0 / std::sin(radians);
            break;
        case Cotangent:
            ok = !isNearlyZero(std::sin(radians));
            result = std::cos(radians) / std::sin(radians);
            break;
        case InverseSine:
            ok = a >= -1.0 && a <= 1.0;
            result = std::asin(a) * toUnit;
            break;
        case InverseCosine:
            ok = a >= -1.0 && a <= 1.0;
            result = std::acos(a) * toUnit;
            break;
        case InverseTangent:
            result = std::atan(a) * toUnit;
            break;
        case InverseSecant:
            ok = !(a > -1.0 && a < 1.0);
            result = std::acos(1.0 / a) * toUnit;
            break;
        case InverseCosecant:
            ok = !(a > -1.0 && a < 1.0);
            result = std::asin(1.0 / a) * toUnit;
            break;
        case InverseCotangent:
            result = (kPi / 2 - std::atan(a)) * toUnit;
            break;
        case GreatestInteger:
            result = isWholeNumber(a) ? a : std::floor(a);
            break;
        case Factorial: {
            const int n = roundToInt(a);
            const int f = isWholeNumber(a) ? factorial(n) : 0;
            ok = f >= 1;
            result = f;
            break;
        }
        default:
            return false;
        }
        break;
    }
    case Permutations:
    case Combinations: {
        if (!second || !first->evaluate(a, symbol, value) || !second->evaluate(b, symbol, value) ||
            !isWholeNumber(a) || !isWholeNumber(b)) {
            return false;
        }
        const int n = roundToInt(a);
        const int r = roundToInt(b);
        const int count =
            m_nodeType == Permutations ? permutationCount(n, r) : binomialCoefficient(n, r);
        ok = count >= 1;
        result = count;
        break;
    }
    case EvaluationNode: {
        // An evaluation bar evaluates its MEvaluation with the same symbol and
        // value.
        double barValue = 0.0;
        if (!m_evaluation || !m_evaluation->evaluateNumber(barValue, symbol, value) ||
            !std::isfinite(barValue)) {
            return false;
        }
        out = barValue;
        return true;
    }
    case Norm: {
        // The norm of a vector node (43, 44) is the value of the vector's
        // magnitude expression, built for the occasion.
        const MExpVectorBase* vector = first ? first->vectorPayload() : nullptr;
        return vector != nullptr && vector->magnitude().evaluate(out, symbol, value);
    }
    default:
        // Matrices, summations, limits, compositions, derivatives, integrals,
        // vectors, vector variables and illegal nodes have no value.
        return false;
    }
    if (!ok || !std::isfinite(result)) {
        return false;
    }
    out = result;
    return true;
}

bool MExpression::largestNumber(double& out) const
{
    if (m_nodeType == TermNode) {
        out = m_term.magnitudeBound();
        return true;
    }
    switch (m_nodeType) {
    case MatrixNode:
        return m_matrix && m_matrix->largestNumber(out);
    case SummationNode:
        return m_summation && m_summation->largestNumber(out);
    case EvaluationNode:
        return m_evaluation && m_evaluation->largestNumber(out);
    case IntegralNode:
        return m_integral && m_integral->largestNumber(out);
    case VectorVariable:
        return m_vectorVar && m_vectorVar->largestNumber(out);
    case Vector2D:
    case Vector3D:
        return vectorPayload() && vectorPayload()->largestNumber(out);
    default:
        break;
    }
    if (m_nodeType == Illegal || isPayloadType(m_nodeType) || m_children.isEmpty()) {
        // Illegal nodes and payload nodes without their payload.
        return false;
    }
    double largest = 0.0;
    for (int i = 0; i < m_children.count(); ++i) {
        double value = 0.0;
        if (!m_children.at(i)->largestNumber(value)) {
            return false;
        }
        if (i == 0 || value > largest) {
            largest = value;
        }
    }
    out = largest;
    return true;
}

bool MExpression::replaceByRoundedValue(int scale)
{
    double value = 0.0;
    if (!evaluate(value)) {
        return false;
    }
    const double rounded = roundToFraction(value, scale);
    if (!std::isfinite(rounded)) {
        return false;
    }
    clear();
    deletePayloads();
    m_nodeType = TermNode;
    m_term = MTerm(MNumber(rounded));
    m_state = Simplified;
    m_layout.invalidate();
    return true;
}

bool MExpression::hasHiddenDigits() const
{
    if (m_nodeType != TermNode || !m_term.isConstant(true, true)) {
        return false;
    }
    const MNumber coefficient = m_term.coefficient();
    double value = 0.0;
    if (!coefficient.isDecimal() || coefficient.isImaginary() || !evaluate(value)) {
        return false;
    }
    char shortText[64];
    char longText[64];
    std::snprintf(shortText, sizeof shortText, "%.12g", value);
    std::snprintf(longText, sizeof longText, "%.14g", value);
    return std::strcmp(shortText, longText) != 0;
}

bool MExpression::isVector() const
{
    return m_nodeType == Vector2D || m_nodeType == Vector3D;
}

bool MExpression::findJump(double a, double b, char symbol, int& leftMark, int& rightMark) const
{
    if (a > b) {
        std::swap(a, b);
    }
    auto f = [this, symbol](double x, double& y) { return evaluate(y, symbol, x); };
    double fa = 0.0;
    double fb = 0.0;
    double before = 0.0;
    double after = 0.0;
    double further = 0.0;
    const bool aOk = f(a, fa);
    const bool bOk = f(b, fb);

    // A hole at b with a step across it.
    if (!bOk && aOk && f(b - 0.001, before) && f(b + 0.001, after) &&
        std::fabs(after - before) >= 0.05 && f(b - 0.002, further) &&
        std::fabs(further - before) <= 25) {
        leftMark = 0;
        rightMark = 2;
        return true;
    }
    // A hole at a with a step across it.
    if (!aOk && bOk && f(a - 0.001, before) && f(a + 0.001, after) &&
        std::fabs(after - before) >= 0.05 && f(a + 0.002, further) &&
        std::fabs(further - after) <= 25) {
        leftMark = 2;
        rightMark = 0;
        return true;
    }
    return findFloorJump(a, b, symbol, leftMark, rightMark);
}

bool MExpression::findFloorJump(double a, double b, char symbol, int& leftMark,
                                int& rightMark) const
{
    if (m_nodeType != GreatestInteger) {
        for (int i = 0; i < m_children.count(); ++i) {
            if (m_children.at(i)->findJump(a, b, symbol, leftMark, rightMark)) {
                return true;
            }
        }
        return false;
    }
    double fa = 0.0;
    double fb = 0.0;
    if (!evaluate(fa, symbol, a) || !evaluate(fb, symbol, b) || nearlyEqual(fa, fb, 4)) {
        return false;
    }
    leftMark = 2;
    rightMark = 2;
    const MExpression* argument = m_children.at(0);
    double ga = 0.0;
    double gb = 0.0;
    if (!argument || !argument->evaluate(ga, symbol, a) || !argument->evaluate(gb, symbol, b)) {
        return true;
    }
    if (std::fabs(fb - gb) > std::fabs(fa - ga)) {
        leftMark = 1;
        rightMark = 0;
    } else {
        leftMark = 0;
        rightMark = 1;
    }
    return true;
}

bool sameSign(const MExpression& a, const MExpression& b)
{
    double x = 0.0;
    double y = 0.0;
    return a.evaluate(x) && b.evaluate(y) && sameSign(x, y);
}
