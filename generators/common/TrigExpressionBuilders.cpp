#include "generators/common/TrigExpressionBuilders.h"

#include "Common/MMathObject.h"
#include "Common/expression/TrigValues.h"
#include "Common/relations/MEquation.h"
#include "util/core/Random.h"

namespace {

constexpr int kSimplifyMode = 600;

MExpression simplified(MExpression e)
{
    e.simplifyWith(kSimplifyMode);
    return e;
}

MExpression squareRootOf(const MExpression& a, const MExpression& b, bool sum)
{
    return simplified(makeSquareRoot(sum ? a * a + b * b : a * a - b * b));
}

bool isIntegerOne(const MExpression& e)
{
    int value = 0;
    return e.nodeType() == MExpression::TermNode && e.getIntegerValue(value) && value == 1;
}

MExpression letter(char c)
{
    const char text[2] = {c, 0};
    return MExpression(text);
}

} // namespace

int trigRatioFromRatio(int wantedCode, MExpression& out, int givenCode, const MExpression& value)
{
    MExpression n;
    MExpression d;
    value.splitFraction(n, d);
    // The hypotenuse is never negative: the sign goes to the leg that has it
    // at the inverse function's principal angle. For the cosecant and the
    // secant the numerator is the hypotenuse, so the sign moves to the
    // denominator (the opposite or adjacent leg); for the other functions the
    // denominator is the hypotenuse or the leg that stays positive there.
    const bool numeratorIsHypotenuse = givenCode == 3 || givenCode == 4;
    if (numeratorIsHypotenuse ? n.isNegative() : d.isNegative()) {
        n.negateAndSimplify(kSimplifyMode, nullptr);
        d.negateAndSimplify(kSimplifyMode, nullptr);
    }
    MExpression opposite(0);
    MExpression adjacent(0);
    MExpression hypotenuse(0);
    switch (givenCode) {
    case 0:
        opposite = n;
        adjacent = squareRootOf(d, n, false);
        hypotenuse = d;
        break;
    case 1:
        opposite = squareRootOf(d, n, false);
        adjacent = n;
        hypotenuse = d;
        break;
    case 2:
        opposite = n;
        adjacent = d;
        hypotenuse = squareRootOf(d, n, true);
        break;
    case 3:
        opposite = d;
        adjacent = squareRootOf(n, d, false);
        hypotenuse = n;
        break;
    case 4:
        opposite = squareRootOf(n, d, false);
        adjacent = d;
        hypotenuse = n;
        break;
    case 5:
        opposite = d;
        adjacent = n;
        hypotenuse = squareRootOf(n, d, true);
        break;
    default:
        break;
    }
    out = trigRatioFromSides(wantedCode, opposite, adjacent, hypotenuse);
    return 1;
}

MExpression randomSpecialTrigValue(int code, int negativePercent, bool allowUndefined)
{
    const MExpression two(2);
    const MExpression rootTwo = makeSquareRoot(two);
    const MExpression rootThree = makeSquareRoot(MExpression(3));
    MExpression value;
    const int choices = allowUndefined ? 5 : 4;
    switch (code) {
    case 0:
    case 1: {
        const MExpression values[] = {MExpression(0), MExpression(1) / two, rootTwo / two,
                                      rootThree / two, MExpression(1)};
        value = values[runtimeRand() % 5];
        break;
    }
    case 2:
    case 5: {
        const MExpression values[] = {MExpression(0), rootThree / MExpression(3), MExpression(1),
                                      rootThree, makeIllegal()};
        value = values[runtimeRand() % choices];
        break;
    }
    case 3:
    case 4: {
        const MExpression values[] = {MExpression(1), two, two * rootThree / MExpression(3),
                                      rootTwo, makeIllegal()};
        value = values[runtimeRand() % choices];
        break;
    }
    default:
        break;
    }
    // Drawn even for the undefined value so that the sequence of draws does
    // not depend on the value; undefined has no sign to change.
    if (runtimeRand() % 100 < negativePercent && value.isLegal())
        value = -value;
    if (!value.isLegal())
        return value;
    return simplified(value);
}

MExpression quotientUnlessOne(const MExpression& numerator, const MExpression& denominator)
{
    if (isIntegerOne(denominator))
        return numerator;
    return numerator / denominator;
}

int quotientComplexity(const MExpression& numerator, const MExpression& denominator)
{
    if (isIntegerOne(denominator))
        return numerator.complexity();
    return numerator.complexity() + denominator.complexity() + 1;
}

MMathList equationInFunctionNotation(const MEquation& equation, bool asFunction, char function,
                                     char variable)
{
    if (!asFunction)
        return MMathList(MMathObject(equation));
    const MExpression& right = equation.rhs();
    if (variable == 0) {
        // e and pi are constants: 2 pi is a constant function of x, not of pi.
        const CString symbols = right.variableSymbols(true, true);
        variable = symbols.IsEmpty() ? 'x' : symbols[0];
    }
    const MEquation result(makeEvaluation(letter(function), letter(variable)), right);
    return MMathList(MMathObject(result));
}
