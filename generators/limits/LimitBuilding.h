#pragma once

#include "Common/expression/MExpression.h"

#include <cmath>

// Small builders and colours every limit topic draws with.
namespace limitbuilding {

// Colours are 0x00BBGGRR: the answer key's red, the question's blue.
constexpr int kRedCurve = 0x0505F0;
constexpr int kRedMarks = 0x0000FF;
constexpr int kBlueCurve = 0xAA0000;
constexpr int kBlueMarks = 0xFF0000;

inline const MExpression& variableX()
{
    static const MExpression x("x");
    return x;
}

inline MExpression number(int n)
{
    return MExpression(n);
}

inline MExpression simplified(MExpression e, int mode = 600)
{
    e.simplifyWith(mode);
    return e;
}

// A finite constant value of e.
inline bool numberOf(const MExpression& e, double& out)
{
    return constantValue(e, out) && std::isfinite(out);
}

// e's value truncated toward zero; 0 when e has no finite value or one too
// large for a window.
inline int truncatedValue(const MExpression& e)
{
    double v = 0;
    if (!numberOf(e, v) || std::fabs(v) > 1e6)
        return 0;
    return int(std::trunc(v));
}

} // namespace limitbuilding
