/*
 * Builds the MMathList lines for angle and length measures: a label or angle notation, an equals
 * sign in the symbol font, and a formatted value with its degree sign or unit. Degree measures are
 * also built as expressions, where the sign is attached to terms of the expression tree rather
 * than appended as text. The join functions draw once from runtimeRand and place the given lists
 * around separators that keep their positions.
 */
#include "generators/common/MeasureStatements.h"

#include "Common/containers/MFancyText.h"
#include "Common/expression/MExpression.h"
#include "Common/numbers/MVariableFactor.h"
#include "Common/relations/MSolutionSet.h"
#include "graphics/notation/NotationFigures.h"
#include "util/core/MathFonts.h"
#include "util/core/Random.h"

#include <climits>
#include <cmath>

namespace {

const char kDegree[] = "\xC2\xB0";

// " = " in the symbol font (or the text font while symbols are Unicode).
MMathObject equalsSign()
{
    return MMathObject(
        MFancyText(" = ", 0, 12, unicodeSymbolMode() ? "Times New Roman" : "Symbol", 0));
}

// The number formatted, followed by the degree sign when asked.
template <class Number> CString withDegrees(const char* format, Number value, bool degrees)
{
    // Format is printf-style, so Number must match the format: int for %i, double for %g.
    CString text;
    text.Format(format, value);
    if (degrees)
        text += kDegree;
    return text;
}

// The terms k n of a general solution: n counts whole periods, so the
// degree sign goes with k.
void markPeriodMultiples(MExpression& e)
{
    if (e.nodeType() == MExpression::TermNode) {
        MTerm& term = e.term();
        // Only a term whose single variable is n, and that is not imaginary, is a period multiple:
        // 360n becomes 360°n, while 30 and a term in i are left alone.
        if (term.variableCount(true, true) == 1 && term.containsPlainSymbol('n') &&
            !term.isImaginary()) {
            term *= MTerm(MSymbol::Degrees, 1, 1);
            e.invalidateLayout();
        }
        return;
    }
    for (int i = 0; i < e.childCount(); ++i)
        markPeriodMultiples(*e.child(i));
    // A parent's layout is stale once any child changes, so each level invalidates its own.
    e.invalidateLayout();
}

MMathObject separator(bool lineBreak)
{
    return MMathObject(lineBreak ? "\n" : ",  ");
}

} // namespace

MExpression degreeMeasure(const MExpression& value)
{
    MExpression result(value);
    double v = 0.0;
    // Only constants with a finite value below 1e9 that are not whole are tried; 315/2 is exactly
    // 15750 hundredths, so it becomes 157.5, while 1/3 misses by a third of a hundredth and stays
    // a fraction.
    if (result.variableCount(true, false) == 0 && result.evaluate(v) && std::isfinite(v) &&
        std::fabs(v) < 1e9 && v != std::round(v)) {
        const double hundredths = std::round(v * 100.0);
        if (std::fabs(v * 100.0 - hundredths) < 1e-6)
            result = MExpression(hundredths / 100.0);
    }
    // The unit belongs to the numerator of a fraction, not to the divisor.
    if (result.nodeType() == MExpression::Quotient && result.childCount() == 2) {
        result.child(0)->addDegreeSigns();
        result.invalidateLayout();
    } else {
        result.addDegreeSigns();
    }
    return result;
}

MSolutionSet degreeMeasures(const MSolutionSet& set)
{
    MSolutionSet result(set);
    // The copy keeps the set's other settings; only its solutions are rebuilt, each with its
    // multiplicity.
    result.clearSolutions();
    for (int i = 0; i < set.getCount(); ++i) {
        MExpression value;
        int multiplicity = -1;
        set.getSolution(i, value, multiplicity);
        MExpression measure = degreeMeasure(value);
        markPeriodMultiples(measure);
        result.append(measure, multiplicity);
    }
    return result;
}

CString formatAngleValue(double x, bool degrees)
{
    return withDegrees("%g", x, degrees);
}

CString formatAngleInteger(int n, bool degrees)
{
    return withDegrees("%i", n, degrees);
}

MMathList angleIntegerMathList(long n, bool degrees, int pointSize)
{
    // A long outside the int range is passed as a double expression rather than cut down.
    const bool fits = n >= INT_MIN && n <= INT_MAX;
    MMathList list =
        angleExpressionMathList(fits ? MExpression(int(n)) : MExpression(double(n)), degrees);
    list.setFontSize(pointSize * -20);
    return list;
}

MMathList angleExpressionMathList(const MExpression& expression, bool degrees)
{
    MMathList list;
    list.add(MMathObject(expression, 1));
    if (degrees)
        list.add(MMathObject(kDegree));
    return list;
}

MMathList angleMeasureStatement(const CString& angleName, double value, bool measure, bool degrees)
{
    MMathList list = makeAngleNameList(angleName, measure);
    list.add(equalsSign());
    list.add(MMathObject(formatAngleValue(value, degrees)));
    return list;
}

MMathList angleMeasureStatementForLetter(char letter, double value, bool measure, bool degrees)
{
    return angleMeasureStatement(CString(letter), value, measure, degrees);
}

MMathList measureStatement(const MMathObject& label, double value, const CString& unit)
{
    MMathList list;
    list.add(label);
    list.add(equalsSign());
    CString text;
    // Without a unit there is no trailing blank: 5 and cm give "5 cm", 5 and an empty unit give
    // "5".
    if (unit.IsEmpty())
        text.Format("%g", value);
    else
        text.Format("%g %s", value, unit.constData());
    list.add(MMathObject(text));
    return list;
}

MMathList measureStatementForLetter(char letter, double value, const CString& unit)
{
    return measureStatement(MMathObject(MFancyText(CString(letter), 2, 12, "Times New Roman", 0)),
                            value, unit);
}

MMathList joinTwoInRandomOrder(const MMathList& first, const MMathList& second, int layout,
                               bool maySwap)
{
    // The draw is made even when maySwap is off, so the generator advances by one call either way.
    const int draw = runtimeRand() % 100;
    const bool swap = draw >= 50 && maySwap;
    MMathList list;
    list.append(swap ? second : first);
    list.add(separator(layout == 1));
    list.append(swap ? first : second);
    return list;
}

MMathList joinThreeInRandomOrder(const MMathList& first, const MMathList& second,
                                 const MMathList& third, int layout, bool mayShuffle)
{
    // As above, one value is drawn whether or not the order is shuffled.
    const int draw = runtimeRand() % 6;
    // The orders of the draws 0 to 5, as indices of first, second, third.
    static const int kOrders[6][3] = {{0, 1, 2}, {0, 2, 1}, {1, 0, 2},
                                      {1, 2, 0}, {2, 0, 1}, {2, 1, 0}};
    // Draw 3 gives order {1, 2, 0}: second, third, first.
    const int* order = kOrders[mayShuffle ? draw : 0];
    const MMathList* parts[3] = {&first, &second, &third};
    MMathList list;
    list.append(*parts[order[0]]);
    list.add(separator(layout == 1));
    list.append(*parts[order[1]]);
    // The second separator breaks the line for layouts 1 and 2; the first only for layout 1.
    list.add(separator(layout == 1 || layout == 2));
    list.append(*parts[order[2]]);
    return list;
}
