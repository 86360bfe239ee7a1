/*
 * Draws trigonometric limit questions a T(b x) at a special angle, retrying until the value there
 * fits the kind. Kinds 0 and 1 need a small defined value. Kind 2 needs an undefined value, whose
 * limit is the undefined mark or a signed infinity read from a sample 0.1 beside the point.
 */
#include "generators/common/functions/LimitFunctions.h"

#include "Common/numbers/MTerm.h"
#include "Common/numbers/MVariableFactor.h"
#include "generators/common/functions/LimitValues.h"
#include "util/core/Random.h"

#include <cmath>

namespace {

constexpr int kRadians = 91;

// Families 0..5 give sin, cos, tan, csc, sec, cot; any other value also gives cot.
MExpression trigOf(int family, const MExpression& argument)
{
    switch (family) {
    case 0:
        return makeSin(argument);
    case 1:
        return makeCos(argument);
    case 2:
        return makeTan(argument);
    case 3:
        return makeCsc(argument);
    case 4:
        return makeSec(argument);
    default:
        return makeCot(argument);
    }
}

// Either n pi/4 for n 0..4 or n pi/6 for n 1..5, each half the time, then negated half the time,
// so every angle lies in [-pi, pi]; 0 comes only from the quarter branch.
MExpression randomSpecialAngle()
{
    const MExpression pi(MTerm(MSymbol::Pi, 1, 1));
    MExpression c;
    if (randomChance(50)) {
        const int n = randomInt(0, 4);
        c = (pi * MExpression(n)) / MExpression(4);
    } else {
        const int n = randomInt(1, 5);
        c = (pi * MExpression(n)) / MExpression(6);
    }
    if (randomChance(50))
        c = -c;
    c.simplify(600);
    return c;
}

} // namespace

bool randomLimitFunction(int kind, const MExpression& variable, MExpression& function,
                         MExpression& limitValue, MExpression& point, int side)
{
    if (kind < 0 || kind > 2)
        return false;
    for (int attempt = 0; attempt < kLimitFunctionAttempts; ++attempt) {
        // For kinds 1 and 2 only families 2 to 5 (tan, csc, sec, cot) are enabled.
        const int family = kind == 0 ? randomInt(0, 5)
                                     : randomEnabledIndex(false, false, true, true, true, true);
        const MExpression c = randomSpecialAngle();
        const int b = randomInt(1, 2);
        int a = randomInt(1, 2);
        if (randomChance(50))
            a = -a;
        MExpression f = MExpression(a) * trigOf(family, MExpression(b) * variable);

        MExpression value(f);
        value.replaceFactor(variable, c);
        value.setDisplayCodeEverywhere(kRadians);
        value.simplify(600);

        if (kind != 2) {
            if (!value.isWellFormed())
                continue;
            // A value that does not evaluate counts as too large.
            double v = 10.0;
            if (!constantValue(value, v))
                v = 10.0;
            if (std::fabs(v) > 3.0)
                continue;
        } else {
            if (value.isWellFormed())
                continue;
            if (side == 0) {
                value = undefinedLimit();
                value.simplify(600);
            } else {
                double at = 0.0;
                if (!constantValue(c, at))
                    continue;
                // The sign of f just beside c picks the infinity. For example, tan(pi/2 + 0.1) is
                // about -10, so tan x at pi/2 from the right gives minus infinity. Any side other
                // than 1 samples to the left.
                at += side == 1 ? 0.1 : -0.1;
                f.setDisplayCodeEverywhere(kRadians);
                double beside = 0.0;
                if (!f.evaluateAt(at, beside, 0))
                    continue;
                value = beside >= 0 ? plusInfinity() : minusInfinity();
            }
        }
        function = std::move(f);
        limitValue = std::move(value);
        point = c;
        return true;
    }
    return false;
}
