/*
 * Draws one trigonometric equation and its general solutions. drawValue first picks the value v
 * that the bare function must equal. That value lies outside the function's range with the chance
 * noSolutionPercent, and otherwise inside it, as an exact special value or a two-place decimal.
 * choosePartsOfSteps then decides which inside parts (coefficient, phase) and outside parts
 * (coefficient, constant) appear. drawSimpleTrigEquation builds the right side from v and the
 * outside parts, solves f(u) = v, and carries those solutions back through the inside phase and
 * coefficient.
 */
#include "generators/trigequations/SimpleTrigEquationDraw.h"

#include "Common/expression/TrigValues.h"
#include "Common/relations/MSolutionSet.h"
#include "Common/relations/TrigEquations.h"
#include "generators/common/RandomValues.h"
#include "generators/common/TriangleSolving.h"
#include "generators/trigequations/TrigEquationTemplates.h"
#include "util/core/Random.h"

#include <cmath>

namespace {

// Redraws of one value before the draw gives up.
constexpr int kMaxDraws = 1000;

// Angles that are not special are kept to millionths: the answers show
// them rounded to hundredths, and an angle kept to thousandths first would
// be rounded twice (61.3146 to 61.315, then to 61.32).
constexpr int kAngleRounding = 1000000;

// A two-place decimal in [lo, hi], never 0 (a whole value is an integer).
MExpression twoPlaces(int lo, int hi, int exclude = 0)
{
    return randomNumberExpression(lo, hi, 1, true, exclude, 0, 2);
}

// True only when e evaluates to a number within 1e-12 of x; an expression that does not evaluate
// never matches.
bool equalsNumber(const MExpression& e, double x)
{
    double v = 0;
    return e.evaluate(v) && std::fabs(v - x) < 1e-12;
}

MExpression negatedHalfTheTime(const MExpression& v)
{
    if (!randomChance(50))
        return v;
    MExpression negated = MExpression(-1) * v;
    negated.simplifyWith(600);
    return negated;
}

// The value of the function, or false at the draw bound.
bool drawValue(int function, bool exact, int noSolutionPercent, MExpression& v)
{
    // Codes 3 and 4 (csc, sec) have values of size at least 1, the reverse of sin and cos, so
    // their out-of-range values come from the table of values below 1.
    const bool reciprocal = function == 3 || function == 4;
    // tan and cot take every real value, so noSolutionPercent is ignored for them.
    const bool canMiss = function != 2 && function != 5;
    if (canMiss && randomChance(noSolutionPercent)) {
        if (exact) {
            // Every kInside entry is below 1 in size and every kBeyond entry above 1; one index k
            // picks from the table the function needs, then the sign is flipped half the time.
            static const char* const kInside[4] = {"0", "1/2", "sqrt(2)/2", "sqrt(3)/2"};
            static const char* const kBeyond[4] = {"2", "sqrt(2)", "2*sqrt(3)/3", "sqrt(3)"};
            const int k = randomInt(0, 3);
            MExpression drawn(reciprocal ? kInside[k] : kBeyond[k]);
            drawn.simplifyWith(600);
            v = negatedHalfTheTime(drawn);
            return true;
        }
        // A decimal miss for csc or sec: draws from [-1, 1] until the value is neither 1 nor -1,
        // which both lie in the range.
        if (reciprocal) {
            for (int draw = 0; draw < kMaxDraws; ++draw) {
                v = twoPlaces(-1, 1);
                if (!equalsNumber(v, 1) && !equalsNumber(v, -1))
                    return true;
            }
            return false;
        }
        // A miss for sin or cos: a decimal from 1 to 10 with 1 passed as the excluded value, and a
        // random sign.
        v = negatedHalfTheTime(twoPlaces(1, 10, 1));
        return true;
    }
    if (exact) {
        for (int draw = 0; draw < kMaxDraws; ++draw) {
            // Special angles where the function is undefined (such as tan at a right angle) are
            // redrawn; otherwise the result of exactTrigValue is returned as is.
            const double x = randomSpecialAngle(false);
            if (trigUndefinedAt(function, x, true))
                continue;
            return exactTrigValue(function, &v, x, true);
        }
        return false;
    }
    // In-range decimals: sin and cos in [-1, 1], tan and cot in [-10, 10], sec and csc of size 1
    // to 10 with a random sign.
    switch (function) {
    case 0:
    case 1:
        v = twoPlaces(-1, 1);
        break;
    case 2:
    case 5:
        v = twoPlaces(-10, 10);
        break;
    default:
        v = negatedHalfTheTime(twoPlaces(1, 10));
        break;
    }
    return true;
}

// With one step, one of the two parts alone (even odds); with two, both.
void choosePartsOfSteps(int steps, bool& first, bool& second)
{
    // Zero steps gives neither part, two or more give both; with exactly one, the sign of a -1 or
    // 1 draw picks the part.
    first = steps >= 2;
    second = steps >= 2;
    if (steps == 1) {
        const bool firstAlone = randomInt(-1, 1, true) < 0;
        first = firstAlone;
        second = !firstAlone;
    }
}

} // namespace

bool drawSimpleTrigEquation(int function, int stepsInside, int stepsOutside, bool exact,
                            bool degrees, int noSolutionPercent, MSimpleTrigEquationParts& parts,
                            MSolutionSet& solutions)
{
    // Reset first, so every part left undrawn keeps its neutral default (coefficients 1, phase and
    // constant 0).
    parts = MSimpleTrigEquationParts();
    MExpression v;
    if (!drawValue(function, exact, noSolutionPercent, v))
        return false;

    bool coefficientIn = false;
    bool phaseIn = false;
    choosePartsOfSteps(stepsInside, coefficientIn, phaseIn);
    if (coefficientIn) {
        if (randomChance(75)) {
            // Three times in four the coefficient comes from randomNumberExpression with 1 passed
            // as excluded; otherwise it is 1/2, 1/3 or 1/4.
            parts.insideCoefficient = randomNumberExpression(-4, 4, 3, true, 1);
        } else {
            const int k = randomInt(2, 4);
            parts.insideCoefficient = MExpression(1) / MExpression(k);
        }
    }
    if (phaseIn) {
        static const int kBase[4] = {30, 45, 60, 90};
        int d = 360;
        // d starts at 360 so the loop runs, and any full-turn phase is redrawn; for example base
        // 45 with quarter 2 gives 225.
        for (int draw = 0; draw < kMaxDraws && d == 360; ++draw) {
            const int base = kBase[randomInt(1, 4) - 1];
            const int quarter = randomWeightedIndex(32, 30, 23);
            d = base + 90 * quarter;
        }
        if (d == 360)
            return false;
        parts.insidePhase = degrees ? MExpression(d) : degreesToRadianExpression(double(d));
    }

    v.simplifyWith(600);
    MExpression numerator;
    MExpression denominator;
    // The denominator is used below: the outside coefficient is multiplied by it, so with v =
    // sqrt(3)/2 and coefficient 3 the coefficient becomes 6 and the right side 3*sqrt(3).
    v.splitFraction(numerator, denominator);
    bool coefficientOut = false;
    bool constantOut = false;
    choosePartsOfSteps(stepsOutside, coefficientOut, constantOut);
    if (coefficientOut) {
        if (randomChance(75)) {
            parts.outsideCoefficient = randomNumberExpression(-4, 4, 3, true);
        } else {
            bool drawn = false;
            for (int draw = 0; draw < kMaxDraws && !drawn; ++draw) {
                const int k = randomInt(2, 5);
                const int s = randomChance(50) ? 1 : -1;
                MExpression c = MExpression(1) / MExpression(s * k);
                c.simplifyWith(600);
                // A draw of k = 3 is rejected whenever v is a decimal constant, and the loop
                // redraws it.
                drawn = !(v.isDecimalConstant() && k == 3);
                parts.outsideCoefficient = c;
            }
            if (!drawn)
                return false;
        }
        parts.outsideCoefficient = parts.outsideCoefficient * denominator;
        parts.outsideCoefficient.simplifyWith(600);
    }
    if (constantOut)
        parts.outsideConstant = randomNumberExpression(-5, 5, 3, true);

    // With f(...) = v, this makes outsideCoefficient * f(...) + outsideConstant equal rightSide.
    parts.rightSide = v * parts.outsideCoefficient + parts.outsideConstant;
    parts.rightSide.simplifyWith(600);

    solutions.clear();
    // Solves the bare equation f(u) = v with integer parameter n; shiftAndScale then maps u back
    // to theta through the inside phase and coefficient.
    trigEquationSolutionSet(function, v, &solutions, degrees, kAngleRounding, 'n', nullptr);
    solutions.shiftAndScale(parts.insidePhase, parts.insideCoefficient);
    solutions.simplifyAll(603);
    return true;
}
