/*
 * Shows an interval with expression bounds as a bracketed list, and tests a number against numeric
 * bounds with a tolerance at closed ends.
 */
#include "Common/relations/MExpressionInterval.h"

#include "Common/MMathObject.h"
#include "Common/containers/MMathList.h"
#include "Common/containers/MVerticalList.h"
#include "util/core/NumericHelpers.h"

#include <cmath>

MExpressionInterval::MExpressionInterval() : lower(0), upper(0) {}

MMathList MExpressionInterval::toMathList() const
{
    // Open on both ends by default; a closed lower end alone picks SquareParen.
    int style = MVerticalList::Parens;
    if (lowerClosed && upperClosed) {
        style = MVerticalList::Squares;
    } else if (lowerClosed) {
        style = MVerticalList::SquareParen;
    } else if (upperClosed) {
        style = MVerticalList::ParenSquare;
    }
    MMathList line;
    line.add(MMathObject(lower, 1));
    line.add(MMathObject(", "));
    line.add(MMathObject(upper, 1));
    MVerticalList vertical;
    vertical.addLine(line);
    vertical.setBracketStyle(style);
    return MMathList(MMathObject(vertical));
}

bool isWithinBounds(double v, double lo, bool loClosed, double hi, bool hiClosed)
{
    if (std::isnan(v)) {
        return false;
    }
    // Example: v = 2 with lo = 2 passes only when loClosed, through nearlyEqual; an infinite lo
    // lies below every finite v.
    const bool aboveLow = lo < v || (loClosed && nearlyEqual(lo, v, 4));
    const bool belowHigh = hi > v || (hiClosed && nearlyEqual(hi, v, 4));
    return aboveLow && belowHigh;
}
