/*
 * Draws a random conic for a parametric question and fills the fields that describe it: the pair
 * x(t), y(t), the Cartesian equation lhs = rhs, two explicit halves, the hyperbola asymptotes and
 * the parameter range. draw is the entry point; it resets every field, gives the shape-specific
 * expressions defaults, then dispatches on type. Types 0 and 1 go to drawEllipse, type 2 to
 * drawHyperbola, and any other type to drawParabola. Only the parabola can fail, when no integer t
 * in its scan puts the point inside the ±6.5 box, and draw then returns false.
 */
#include "generators/polar/ParametricCurve.h"

#include "util/core/Random.h"

namespace {

MExpression variable(const char* name)
{
    return MExpression(name);
}

MExpression simplified(MExpression e, int mode)
{
    e.simplify(mode);
    return e;
}

MExpression squared(const MExpression& e)
{
    return e ^ MExpression(2);
}

// Both values of the pair at t lie within the box around the origin; an
// equation without a value there (a root of a negative number) counts as
// outside it.
bool insideBox(const MExpression& x, const MExpression& y, double t)
{
    double xv = 0;
    double yv = 0;
    return x.evaluateAt(t, xv, 't') && y.evaluateAt(t, yv, 't') && xv >= -6.5 && xv <= 6.5 &&
           yv >= -6.5 && yv <= 6.5;
}

} // namespace

bool ParametricCurve::draw(int type, bool shifted, bool harder, bool showParameterValues,
                           const ParametricCurve* apartFrom)
{
    *this = ParametricCurve();
    // After the reset above, the expression fields that only some shapes set get 1 or 0, so no
    // value from an earlier draw survives.
    curveType = type;
    m = MExpression(1);
    c = MExpression(0);
    tOfFree = MExpression(0);
    half2 = MExpression(0);
    asymptote1 = MExpression(0);
    asymptote2 = MExpression(0);
    if (type == 0 || type == 1) {
        drawEllipse(shifted, harder, apartFrom);
        return true;
    }
    if (type == 2) {
        drawHyperbola(shifted, harder, showParameterValues);
        return true;
    }
    return drawParabola(shifted, harder);
}

void ParametricCurve::drawEllipse(bool shifted, bool harder, const ParametricCurve* apartFrom)
{
    tMin = 0;
    labelsOutside = 1;
    // Type 0 is a circle, so both semi-axes share one radius from 2 to 5.
    if (curveType == 0) {
        p = q = randomInt(2, 5);
    } else {
        // Equal semi-axes come one time in four; the bound only guards it.
        for (int tries = 0; tries < 1000; ++tries) {
            p = randomInt(2, 5);
            q = randomInt(2, 5);
            if (p != q)
                break;
        }
        // The fallback keeps the semi-axes distinct: p = 5 gives q = 4, and any other p gives q =
        // p + 1.
        if (p == q)
            q = p == 5 ? 4 : p + 1;
    }
    if (shifted) {
        h = randomInt(-2, 2, true);
        k = randomInt(-2, 2, true);
    }
    // The other circle's radius and centre again: radius 1, below the drawn
    // ones, so that an unshifted circle still has four other radii.
    if (curveType == 0 && apartFrom && apartFrom->curveType == 0 && p == apartFrom->p &&
        h == apartFrom->h && k == apartFrom->k)
        p = q = 1;
    // m and tMax are paired so that m·tMax stays just under 360: 2·179 = 358, ½·719 = 359.5, 1·359
    // = 359.
    if (harder) {
        if (randomChance(50)) {
            m = MExpression(2);
            tMax = 179;
        } else {
            m = MExpression(1) / MExpression(2);
            tMax = 719;
        }
    } else {
        m = MExpression(1);
        tMax = 359;
    }
    const MExpression t = variable("t");
    const MExpression P(p);
    const MExpression Q(q);
    const MExpression H(h);
    const MExpression K(k);
    // Swapping sin and cos changes the starting point of the trace but not the curve or its
    // equation.
    if (randomChance(50)) {
        x = P * makeCos(m * t) + H;
        y = Q * makeSin(m * t) + K;
    } else {
        x = P * makeSin(m * t) + H;
        y = Q * makeCos(m * t) + K;
    }
    x.simplify(600);
    y.simplify(600);
    const MExpression X = variable("x");
    const MExpression Y = variable("y");
    lhs = squared(X - H) / MExpression(p * p) + squared(Y - K) / MExpression(q * q);
    lhs.simplify(610);
    rhs = MExpression(1);
    const MExpression root = makeSquareRoot(MExpression(p * p) - squared(X - H));
    // The halves solve the equation for y: from (x−h)²/p² + (y−k)²/q² = 1 comes y = k ± (q/p)√(p²
    // − (x−h)²), with half1 the upper half.
    half1 = K + (Q / P) * root;
    half2 = K - (Q / P) * root;
}

void ParametricCurve::drawHyperbola(bool shifted, bool harder, bool showParameterValues)
{
    tMin = 0;
    p = randomInt(1, 4);
    // When p is 1 or 2 and parameter values are shown, q is kept at 2 or more.
    q = p <= 2 && showParameterValues ? randomInt(2, 4) : randomInt(1, 4);
    if (shifted) {
        h = randomInt(-2, 2, true);
        k = randomInt(-2, 2, true);
    }
    if (harder) {
        m = MExpression(2);
        tMax = 719;
    } else {
        m = MExpression(1);
        tMax = 359;
    }
    const MExpression t = variable("t");
    const MExpression X = variable("x");
    const MExpression Y = variable("y");
    const MExpression P(p);
    const MExpression Q(q);
    const MExpression H(h);
    const MExpression K(k);
    // The asymptotes are y = k ± (q/p)(x − h).
    asymptote1 = (Q / P) * (X - H) + K;
    asymptote2 = -(Q / P) * (X - H) + K;
    // t is divided by m, so m = 2 with tMax 719 covers the same argument range as m = 1 with tMax
    // 359.
    const MExpression argument = t / m;
    if (randomChance(50)) {
        // With sec on x the branches open left and right, and yOfX 0 marks the halves as x in
        // terms of y: x = h ± (p/q)√((y−k)² + q²), with half1 the left branch.
        yOfX = 0;
        labelsOutside = q < p ? 1 : 0;
        x = P * makeSec(argument) + H;
        y = Q * makeTan(argument) + K;
        lhs = squared(X - H) / MExpression(p * p) - squared(Y - K) / MExpression(q * q);
        const MExpression root = makeSquareRoot(squared(Y - K) + MExpression(q * q));
        half1 = H - (P / Q) * root;
        half2 = H + (P / Q) * root;
    } else {
        // Here sec is on y, so the branches open up and down and the halves give y in terms of x,
        // with half1 the lower branch.
        yOfX = 1;
        labelsOutside = q >= p ? 1 : 0;
        x = P * makeTan(argument) + H;
        y = Q * makeSec(argument) + K;
        lhs = squared(Y - K) / MExpression(q * q) - squared(X - H) / MExpression(p * p);
        const MExpression root = makeSquareRoot(squared(X - H) + MExpression(p * p));
        half1 = K - (Q / P) * root;
        half2 = K + (Q / P) * root;
    }
    rhs = MExpression(1);
    x.simplify(610);
    y.simplify(610);
    lhs.simplify(610);
}

bool ParametricCurve::drawParabola(bool shifted, bool harder)
{
    labelsOutside = 1;
    const int s = randomInt(-1, 1, true);
    const int n = randomInt(2, 6, true);
    p = s;
    q = n;
    // Types 4 and 5 are always drawn with y in terms of x.
    const bool vertical = randomChance(50) || curveType == 4 || curveType == 5;
    yOfX = vertical ? 1 : 0;
    const char freeSymbol = vertical ? 'x' : 'y';
    const MExpression free = variable(vertical ? "x" : "y");
    const MExpression dependent = variable(vertical ? "y" : "x");
    if (shifted) {
        h = curveType == 5 ? randomInt(1, 2) : randomInt(-2, 2, true);
        // k is negative when s is 1 and positive otherwise, so the vertex is offset against the
        // sign of s.
        k = s == 1 ? randomInt(-4, -1, true) : randomInt(1, 4, true);
    }
    if (harder) {
        c = MExpression(randomInt(-3, 3, true));
        if (curveType == 5) {
            const bool positive = randomChance(50);
            const int j = randomInt(5, 7);
            m = positive ? MExpression(1) / MExpression(j) : MExpression(-1) / MExpression(j);
        } else {
            m = MExpression(randomInt(-3, 3, true));
        }
        m.simplify(603);
    } else {
        c = MExpression(0);
        if (curveType == 5) {
            const int j = randomInt(5, 7);
            m = MExpression(1) / MExpression(j);
        } else {
            m = MExpression(1);
        }
    }
    const MExpression t = variable("t");
    lhs = dependent;
    rhs = (MExpression(s) / MExpression(n)) * squared(free - MExpression(h)) + MExpression(k);
    rhs.simplify(603);
    rhs.sortTermsByDegree();
    MExpression freeEquation;
    // Type 5 puts the free variable under a root, √(t/m − c), and tOfFree inverts it as t =
    // m(free² + c); otherwise free = m·t − c and t = (c + free)/m. For example, m = 1/5 and c = 0
    // give x = √(5t) and t = x²/5.
    if (curveType == 5) {
        freeEquation = makeSquareRoot(t / m - c);
        tOfFree = m * (squared(free) + c);
    } else {
        freeEquation = m * t - c;
        tOfFree = (c + free) / m;
    }
    tOfFree.simplify(603);
    tOfFree.sortTermsByDegree();
    freeEquation.simplify(603);
    MExpression dependentEquation = rhs;
    // Substituting the free variable's equation into rhs gives the dependent variable in t;
    // absolute values are then removed and the result is simplified again.
    dependentEquation.substitute(freeSymbol, freeEquation, 1);
    dependentEquation.simplify(603);
    dependentEquation.removeAbsoluteValues();
    dependentEquation.simplify(603);
    dependentEquation.sortTermsByDegree();
    half1 = rhs;
    half2 = MExpression(0);
    // The pair in the order of the free and the dependent variable until
    // the end.
    x = freeEquation;
    y = dependentEquation;

    // tMin is the first integer from −99 upward, and tMax the last from 99 downward, at which both
    // coordinates lie in the box; the box is the same on both axes, so the unswapped order of x
    // and y does not matter here.
    bool found = false;
    for (int v = -99; v <= 100 && !found; ++v) {
        if (insideBox(x, y, v)) {
            tMin = v;
            found = true;
        }
    }
    if (!found)
        return false;
    found = false;
    for (int v = 99; v >= -100 && !found; --v) {
        if (insideBox(x, y, v)) {
            tMax = v;
            found = true;
        }
    }
    if (!found)
        return false;

    const MExpression tVariable = variable("t");
    if (curveType == 4) {
        tInterval = MCompoundInequality(MExpression(tMin), MInequality::LessOrEqual, tVariable,
                                        MInequality::LessOrEqual, MExpression(tMax));
        double x1 = 0;
        double x2 = 0;
        x.evaluateAt(tMin, x1, 't');
        x.evaluateAt(tMax, x2, 't');
        // x falls as t rises when m is negative, so the two ends are ordered before they form the
        // x-interval.
        if (x1 > x2)
            std::swap(x1, x2);
        domainInterval =
            MCompoundInequality(MExpression(x1), MInequality::LessOrEqual, variable("x"),
                                MInequality::LessOrEqual, MExpression(x2));
        plotRange = MRange(x1, 1, x2, 1);
    } else if (curveType == 5) {
        double mValue = 0;
        m.evaluate(mValue);
        const MExpression u = simplified(c * m, 603);
        // The root needs t/m − c ≥ 0, that is t ≥ c·m for positive m and t ≤ c·m for negative m;
        // for example, m = −1/5 and c = 2 give t ≤ −2/5.
        tBound = mValue > 0 ? MInequality(tVariable, MInequality::GreaterOrEqual, u)
                            : MInequality(tVariable, MInequality::LessOrEqual, u);
        // Here x is a square root, so its domain starts at 0.
        domainBound = MInequality(variable("x"), MInequality::GreaterOrEqual, MExpression(0.0));
        plotRange = MRange(0, 1, 8, 1);
    }
    // A horizontal parabola was built as the pair (y, x), so the swap puts x(t) back in x.
    if (!vertical)
        std::swap(x, y);
    return true;
}
