#include "generators/common/functions/SignAnalysis.h"

#include "Common/MMathObject.h"
#include "Common/composite/MOrderedPair.h"
#include "Common/containers/MMathList.h"
#include "Common/numbers/MNumber.h"
#include "Common/relations/MSolutionSet.h"
#include "generators/common/functions/LimitValues.h"
#include "generators/common/functions/NumericTests.h"

#include <cmath>
#include <vector>

namespace {

// f is defined at the exact point x (a point without a value is not).
bool definedAt(const MExpression& f, const MExpression& x)
{
    double value = 0.0;
    return evaluateNear(f, x, value, kAtPoint);
}

// One sorted list of the merge: the values that evaluate, in list order.
struct MergeList
{
    std::vector<MExpression> points;
    std::vector<double> values;
    size_t next = 0;

    explicit MergeList(const MSolutionSet& set)
    {
        for (int i = 0; i < set.getCount(); ++i) {
            MExpression point;
            double value = 0.0;
            if (set.getSolution(i, point) && constantValue(point, value)) {
                points.push_back(point);
                values.push_back(value);
            }
        }
    }
    bool done() const { return next >= points.size(); }
};

// Two boundary values that stand for one point.
bool samePoint(double a, double b)
{
    return std::fabs(a - b) <= 1e-9 * std::max(1.0, std::fabs(a));
}

// g changes sign between value(x) - 0.1 and value(x) + 0.1.
bool changesSign(const MExpression& tidyG, const MExpression& x)
{
    double v = 0.0;
    double left = 0.0;
    double right = 0.0;
    return constantValue(x, v) && tidyG.evaluateAt(v - 0.1, left, 0) &&
           tidyG.evaluateAt(v + 0.1, right, 0) && left * right < 0;
}

// The same expression, written the same way: term equality reads 1/2 and
// 0.5 alike, and a kept answer must be the one a fresh call would give.
bool sameWriting(const MExpression& a, const MExpression& b)
{
    return a.isIdentical(b) && a.editableText(false) == b.editableText(false);
}

// The sign boundaries of the last g asked about on this thread. A caller
// that finds the critical points of f and then its intervals of increase
// asks about one derivative twice, and solving it is the dear part of both.
struct SignBoundaryMemo
{
    bool valid = false;
    MExpression g;
    MSolutionSet boundaries;
    MSolutionSet asymptotes;
};

const SignBoundaryMemo& signBoundariesOf(const MExpression& g)
{
    thread_local SignBoundaryMemo memo;
    if (!memo.valid || !sameWriting(memo.g, g)) {
        MSolutionSet boundaries;
        MSolutionSet zeros;
        MSolutionSet holes;
        MSolutionSet asymptotes;
        findSignBoundaries(g, boundaries, zeros, holes, asymptotes);
        memo.g = g;
        memo.boundaries = boundaries;
        memo.asymptotes = asymptotes;
        memo.valid = true;
    }
    return memo;
}

void filterBoundaries(const MExpression& f, const MExpression& g, MSolutionSet& out,
                      bool needSignChange)
{
    const MSolutionSet boundaries = signBoundariesOf(g).boundaries;
    MExpression tidyG(g);
    tidyG.simplifyLight();
    for (int i = 0; i < boundaries.getCount(); ++i) {
        MExpression x;
        boundaries.getSolution(i, x);
        if (!definedAt(f, x))
            continue;
        if (needSignChange && !changesSign(tidyG, x))
            continue;
        out.include(x, 1);
    }
}

// f with its variable replaced by the exact point, simplified.
MExpression exactValueAt(const MExpression& f, const MExpression& point)
{
    MExpression value(f);
    value.substitute(f.zivodiVariable(), point, 0);
    value.simplify(600);
    return value;
}

// f at the number t, simplified: the value the interval rules read.
MExpression valueAtNumber(const MExpression& f, double t)
{
    MExpression value = f.substituted(MExpression(MNumber(t)));
    value.simplify(600);
    return value;
}

// What classifyExtremumAt keeps of the last point it was asked about.
struct PointMemo
{
    bool valid = false;
    MExpression f;
    MExpression x;
    MExpression tidy;
    // Whether real and fx below are worked out yet.
    bool exactKnown = false;
    // f is real at x - 1/4 and at x + 1/4.
    bool real = false;
    MExpression fx;
};

bool undefinedSide(const MExpression& value)
{
    return !value.isWellFormed() || value.containsImaginary();
}

void appendPair(MMathList& list, const MExpression& a, const MExpression& b)
{
    list.add(MMathObject(MOrderedPair(a, b)));
}

} // namespace

void findSignBoundaries(const MExpression& f, MSolutionSet& boundaries, MSolutionSet& zeros,
                        MSolutionSet& holes, MSolutionSet& verticalAsymptotes)
{
    MExpression copy(f);
    copy.simplify(641);
    copy.solveEqualsZero(zeros, nullptr);
    copy.findAsymptotesAndHoles(holes, verticalAsymptotes, nullptr);
    for (MSolutionSet* set : {&zeros, &holes, &verticalAsymptotes}) {
        set->removeNonReal();
        set->sort();
    }
    mergeSignBoundaries(zeros, holes, verticalAsymptotes, boundaries);
}

void mergeSignBoundaries(const MSolutionSet& zeros, const MSolutionSet& holes,
                         const MSolutionSet& verticalAsymptotes, MSolutionSet& boundaries)
{
    // Each step takes the least current value and moves on every list that
    // holds it, so a point in two lists (a zero that is also a hole) is
    // appended once and every step consumes at least one element.
    MergeList lists[] = {MergeList(zeros), MergeList(holes), MergeList(verticalAsymptotes)};
    for (;;) {
        int least = -1;
        for (int i = 0; i < 3; ++i) {
            if (!lists[i].done() &&
                (least < 0 || lists[i].values[lists[i].next] <
                                  lists[least].values[lists[least].next]))
                least = i;
        }
        if (least < 0)
            break;
        const double value = lists[least].values[lists[least].next];
        boundaries.include(lists[least].points[lists[least].next], 1);
        for (MergeList& list : lists) {
            if (!list.done() && samePoint(list.values[list.next], value))
                ++list.next;
        }
    }
}

void findCriticalPoints(const MExpression& f, const MExpression& g, MSolutionSet& out,
                        bool onlySignChanges)
{
    filterBoundaries(f, g, out, onlySignChanges);
}

void findSignChangePoints(const MExpression& f, const MExpression& g, MSolutionSet& out, bool all)
{
    filterBoundaries(f, g, out, !all);
}

void classifyExtremumAt(const MExpression& f, const MExpression& x, MMathList& minima,
                        MMathList& maxima, bool randomSide, int mode)
{
    (void)randomSide;
    if (mode < 0 || mode > 2)
        return;
    // A caller asks for every mode at each critical point in turn: the tidy
    // f and the exact values of the last point stay on this thread, and the
    // cheap numeric tests come first, so the exact values are worked out
    // only for an extremum and once for all its modes.
    thread_local PointMemo memo;
    if (!memo.valid || !sameWriting(memo.f, f) || !sameWriting(memo.x, x)) {
        memo.f = f;
        memo.x = x;
        memo.tidy = f;
        memo.tidy.simplifyLight();
        memo.exactKnown = false;
        memo.valid = true;
    }
    const MExpression& tidy = memo.tidy;

    double v = 0.0;
    double at = 0.0;
    double near[2] = {0.0, 0.0};
    if (!constantValue(x, v) || !tidy.evaluateAt(v, at, 0) ||
        !tidy.evaluateAt(v - 0.1, near[0], 0) || !tidy.evaluateAt(v + 0.1, near[1], 0))
        return;
    double far[2] = {0.0, 0.0};
    bool farOk[2] = {false, false};
    if (mode != 0) {
        farOk[0] = tidy.evaluateAt(v - 20, far[0], 0);
        farOk[1] = tidy.evaluateAt(v + 20, far[1], 0);
    }

    const bool localMax = at > near[0] && at > near[1];
    const bool localMin = at < near[0] && at < near[1];
    // A far value that cannot be evaluated is no evidence either way: it
    // never makes an extremum relative, and it keeps one from being absolute.
    const bool farAbove = (farOk[0] && at < far[0]) || (farOk[1] && at < far[1]);
    const bool farBelow = (farOk[0] && at > far[0]) || (farOk[1] && at > far[1]);
    const bool bothFar = farOk[0] && farOk[1];
    bool isMax = false;
    bool isMin = false;
    switch (mode) {
    case 0:
        isMax = localMax;
        isMin = localMin;
        break;
    case 1:
        isMax = localMax && farAbove;
        isMin = localMin && farBelow;
        break;
    default:
        isMax = localMax && bothFar && at > far[0] && at > far[1];
        isMin = localMin && bothFar && at < far[0] && at < far[1];
        break;
    }
    if (!isMax && !isMin)
        return;

    if (!memo.exactKnown) {
        const MExpression quarter = MExpression(1) / MExpression(4);
        MExpression leftPoint = x - quarter;
        leftPoint.simplify(600);
        MExpression rightPoint = x + quarter;
        rightPoint.simplify(600);
        memo.real = !exactValueAt(tidy, leftPoint).containsImaginary() &&
                    !exactValueAt(tidy, rightPoint).containsImaginary();
        memo.fx = memo.real ? exactValueAt(tidy, x) : MExpression();
        memo.exactKnown = true;
    }
    if (!memo.real)
        return;
    if (isMax)
        appendPair(maxima, x, memo.fx);
    else
        appendPair(minima, x, memo.fx);
}

void findIncreaseDecreaseIntervals(MExpression f, MExpression g, MMathList& increasing,
                                   MMathList& decreasing, MExpression testPoint,
                                   bool splitAtHoles, int startAtZero)
{
    (void)splitAtHoles;
    (void)startAtZero;
    const MSolutionSet boundaries = signBoundariesOf(g).boundaries;
    const MSolutionSet asymptotes = signBoundariesOf(g).asymptotes;

    MExpression left = minusInfinity();
    const MExpression e("e");
    const MExpression eValue(2.7183);
    f.replaceFactor(e, eValue);
    g.replaceFactor(e, eValue);

    MExpression gR;
    MExpression fR;
    if (boundaries.getCount() == 0) {
        gR = g.substituted(testPoint);
        gR.simplify(600);
        fR = f.substituted(testPoint);
        fR.simplify(600);
    }
    for (int i = 0; i < boundaries.getCount(); ++i) {
        MExpression x;
        boundaries.getSolution(i, x);
        double v = 0.0;
        if (!constantValue(x, v))
            continue;
        const MExpression gL = valueAtNumber(g, v - 0.11);
        const MExpression fL = valueAtNumber(f, v - 0.11);
        gR = valueAtNumber(g, v + 0.11);
        fR = valueAtNumber(f, v + 0.11);
        const bool fLUndefined = undefinedSide(fL);
        const bool fRUndefined = undefinedSide(fR);
        const bool gLPos = !undefinedSide(gL) && gL.isPositiveNumber();
        const bool gLNeg = !undefinedSide(gL) && gL.isNegativeNumber();
        const bool gRPos = !undefinedSide(gR) && gR.isPositiveNumber();
        const bool gRNeg = !undefinedSide(gR) && gR.isNegativeNumber();
        const bool asymptote = asymptotes.contains(x);

        if (fLUndefined && (gRPos || gRNeg)) {
            left = x;
        } else if (gLPos && fRUndefined) {
            appendPair(increasing, left, x);
            left = x;
        } else if (gLNeg && fRUndefined) {
            appendPair(decreasing, left, x);
            left = x;
        } else if (gLPos && gRPos && !asymptote) {
        } else if (gLPos && gRPos) {
            appendPair(increasing, left, x);
            left = x;
        } else if (gLPos && gRNeg) {
            appendPair(increasing, left, x);
            left = x;
        } else if (gLNeg && gRPos) {
            appendPair(decreasing, left, x);
            left = x;
        } else if (gLNeg && gRNeg && !asymptote) {
        } else if (gLNeg && gRNeg) {
            appendPair(decreasing, left, x);
            left = x;
        }
    }
    if (fR.isLegal() && gR.isPositiveNumber())
        appendPair(increasing, left, plusInfinity());
    else if (fR.isLegal() && gR.isNegativeNumber())
        appendPair(decreasing, left, plusInfinity());
}
