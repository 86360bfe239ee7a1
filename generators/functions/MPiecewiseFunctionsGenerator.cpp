/*
 * Builds a random two- or three-piece function to graph inside the -8..8 window. buildQuestion
 * first draws the piece count and whether the domains have gaps. chooseDomains then sets integer
 * ends and open or closed flags in domains. choosePieces fills pieces from the enabled families
 * until each is defined and stays within ±6.5 near its domain's ends. buildConditions and
 * buildPiecewise turn domains and pieces into the shared piecewise object, whose graph is the
 * answer. The three extra choices keep the same pieces but change the end flags in domains in
 * place through redrawEndpointFlags.
 */
#include "generators/functions/MPiecewiseFunctionsGenerator.h"

#include "Common/MMathObject.h"
#include "Common/relations/MCompoundInequality.h"
#include "Common/relations/MEquation.h"
#include "Common/relations/MInequality.h"
#include "Common/relations/MSolutionSet.h"
#include "document/MExpQuestion.h"
#include "generators/common/AnswerBuilders.h"
#include "generators/common/RandomValues.h"
#include "graphics/plane/MGeometryGraph.h"
#include "util/core/NumericHelpers.h"
#include "util/core/Random.h"

#include <cmath>
#include <memory>

namespace {

// Colours are 0x00BBGGRR.
constexpr int kCurve = 0xAA0000;
constexpr int kRed = 0x0000FF;
// Half-width of the square viewing window: domains and graphs run from -kWindow to kWindow on both
// axes.
constexpr int kWindow = 8;
// A sampled value beyond ±6.5 rejects a candidate piece, which leaves room inside the ±8 window.
constexpr double kValueLimit = 6.5;
// Width of the strip sampled next to a domain's end, or on each side of an excluded point.
constexpr double kNearEnd = 2.5;
constexpr int kChoiceGraphSize = 1872;
constexpr int kWorkGraphSize = 2880;
// Trailing space used when the answer is a choice of graphs or a work graph is given. Otherwise
// the space is the answer graph's height plus kAnswerSpaceBelow.
constexpr int kGraphOrWorkSpace = 250;
constexpr int kAnswerSpaceBelow = 400;

const MExpression& variableX()
{
    // Built once on first use and shared by every piece and condition.
    static const MExpression x("x");
    return x;
}

MExpression number(int n)
{
    return MExpression(n);
}

bool sameEnd(double a, double b)
{
    // Domain ends are held as doubles, so they are compared with a tolerance rather than with ==.
    return nearlyEqual(a, b, 4);
}

bool isSinglePoint(const MRange& r)
{
    // A range whose two ends coincide, such as [3, 3], is a one-point domain.
    return sameEnd(r.low, r.high);
}

void setRange(MRange& r, int low, bool lowClosed, int high, bool highClosed)
{
    // The bools become the 1 or 0 lowSet and highSet flags, where a closed end is 1.
    r.set(low, high, lowClosed ? 1 : 0, highClosed ? 1 : 0);
}

bool valueAt(const MExpression& piece, double x, double& out)
{
    // Fails where the piece cannot be evaluated and also where it gives an infinite or NaN value,
    // so a sample on an asymptote counts as undefined.
    return piece.evaluateAt(x, out, 'x') && std::isfinite(out);
}

MMathList answerGraph(const MPiecewiseFunction& function)
{
    // Graph of the whole function over the -8..8 square on both axes, drawn in kCurve at the size
    // used for a choice.
    std::unique_ptr<MGeometryGraph> graph(function.makeGraph(
        -kWindow, kWindow, -kWindow, kWindow, kChoiceGraphSize, kChoiceGraphSize, 1, 1, 1, 1, kCurve));
    graph->alignToTextLine(240);
    return MMathList(MMathObject(*graph));
}

// Both pieces defined at x, with values less than 1 apart; equal values
// count only when `equalCounts`.
bool jumpTooSmall(const MExpression& a, const MExpression& b, double x, bool equalCounts)
{
    double u = 0;
    double v = 0;
    // A piece undefined at x shows no end there, so nothing can be too close.
    if (!valueAt(a, x, u) || !valueAt(b, x, v))
        return false;
    // Example: u = 2 and v = 2.6 give a gap of 0.6, which is too small. u = 2 and v = 3 is not too
    // small. u = v falls to equalCounts.
    const double gap = std::fabs(u - v);
    const bool equal = gap < 1e-9;
    if (equal)
        return equalCounts;
    return gap < 1;
}

} // namespace

M_IMPLEMENT_SERIAL(MPiecewiseFunctionsGenerator, CObject, 1)

MPiecewiseFunctionsGenerator::MPiecewiseFunctionsGenerator()
{
    kindCode = kKindCode;
    choiceMode = 1;
    setDefaultDirections("Sketch the graph of each function.");
    setDescription("Graphing Piecewise Functions");
}

MPiecewiseFunctionsGenerator::~MPiecewiseFunctionsGenerator() = default;

// Both bounds are compared with ±kUnbounded, so the window ends ±8 stored by chooseDomains count
// as unbounded. Example: (-8, 2] has low -8 < -7.5 and gives 2, while [3, 3] is bounded with equal
// ends and gives 4.
int MPiecewiseFunctionsGenerator::classifyDomain(const MRange& d)
{
    const bool lowOpen = d.low < -kUnbounded;
    const bool highOpen = d.high > kUnbounded;
    if (lowOpen && highOpen)
        return 1;
    if (lowOpen)
        return 2;
    if (highOpen)
        return 3;
    if (isSinglePoint(d))
        return 4;
    return 5;
}

// Integer near which makePiece places a shifted vertex or asymptote. Case 1 uses the excluded
// point, which is the one-point domains[1]. A half-line uses its finite end, and a bounded range
// uses its midpoint, e.g. [-2, 4] gives 1.
int MPiecewiseFunctionsGenerator::domainCentre(const MRange& d) const
{
    switch (classifyDomain(d)) {
    case 1:
        return roundToInt(domains[1].low);
    case 2:
    case 4:
        return roundToInt(d.high);
    case 3:
        return roundToInt(d.low);
    default:
        return roundToInt((d.low + d.high) / 2);
    }
}

// Fills domains[0..pieceCount-1] with integer break points in -4..4, plus the window ends -8 and
// 8, which stay open. Every branch keeps the pieces in order from left to right.
void MPiecewiseFunctionsGenerator::chooseDomains(const MPiecewiseFunctionsOptionsRecord& o)
{
    const int lo = -kWindow;
    const int hi = kWindow;
    if (pieceCount == 2) {
        if (!gapDomains) {
            // One piece spans the whole window and a point piece sits at a. classifyDomain then
            // reads domains[0] as case 1, meaning all x but that point.
            if (o.allowPointDomains && randomChance(25)) {
                const int a = randomInt(-4, 4);
                setRange(domains[0], lo, false, hi, false);
                setRange(domains[1], a, true, a, true);
            } else {
                // Joined case: c decides which piece owns a, so exactly one of them includes it.
                // For example, a = 2 with c true gives (-8, 2] and (2, 8).
                const int a = randomInt(-4, 4);
                const bool c = randomChance(50);
                setRange(domains[0], lo, false, a, c);
                setRange(domains[1], a, !c, hi, false);
            }
        } else if (randomChance(45)) {
            // Both pieces are open at a, so only the point a is missing.
            const int a = randomInt(-4, 4);
            setRange(domains[0], lo, false, a, false);
            setRange(domains[1], a, false, hi, false);
        } else {
            // Leaves a gap of w units. Because a is at most 4 - w, the second piece still starts
            // by 4. Example: w = 2 and a = 1 give (-8, 1] or (-8, 1), then [3, 8) or (3, 8).
            const int w = randomInt(1, 3);
            const int a = randomInt(-4, 4 - w);
            const bool c1 = randomChance(50);
            const bool c2 = randomChance(50);
            setRange(domains[0], lo, false, a, c1);
            setRange(domains[1], a + w, c2, hi, false);
        }
        return;
    }
    // Three joined pieces with break points a and b = a + w, where w is 4..6 and b is at most 4.
    // Each break is owned by exactly one side. For example, w = 5 and a = -2 give break points -2
    // and 3.
    auto joinedThree = [&]() {
        const int w = randomInt(4, 6);
        const int a = randomInt(-4, 4 - w);
        const int b = a + w;
        const bool c1 = randomChance(50);
        const bool c2 = randomChance(50);
        setRange(domains[0], lo, false, a, c1);
        setRange(domains[1], a, !c1, b, c2);
        setRange(domains[2], b, !c2, hi, false);
    };
    auto drawGaps = [](int& g1, int& g2) {
        // Both zero is the joined case; one of the two is positive after at
        // most a few draws, but the loop is bounded all the same.
        for (int i = 0; i < 100; ++i) {
            g1 = randomInt(0, 2);
            g2 = randomInt(0, 2);
            if (g1 != 0 || g2 != 0)
                return;
        }
        g1 = 1;
    };
    if (!gapDomains) {
        if (o.allowPointDomains && randomChance(25)) {
            const int a = randomInt(-4, 4);
            setRange(domains[0], lo, false, a, false);
            setRange(domains[1], a, true, a, true);
            setRange(domains[2], a, false, hi, false);
        } else {
            joinedThree();
        }
        return;
    }
    // Case 0 is joined pieces, possibly with a hole at each break. Case 1 is a middle interval
    // between gaps. Case 2 is a one-point middle piece between gaps. The two-weight draw is used
    // when point domains are off.
    const int kase = o.allowPointDomains ? randomWeightedIndex(22, 45, 33)
                                         : randomWeightedIndex(33, 67);
    if (kase == 0) {
        joinedThree();
        // Opening both sides of a break removes the break point from the domain.
        if (randomChance(50)) {
            domains[0].highSet = 0;
            domains[1].lowSet = 0;
        }
        if (randomChance(50)) {
            domains[1].highSet = 0;
            domains[2].lowSet = 0;
        }
    } else if (kase == 1) {
        int g1 = 0;
        int g2 = 0;
        drawGaps(g1, g2);
        // w + g1 + g2 is at most 8 and a is at most 4 - w - g1 - g2, so the third piece starts no
        // later than 4. Example: g1 = 1, g2 = 0 and w = 5 put a in -4..-2; a = -3 gives ends -3,
        // -2, 3 and 3.
        const int w = randomInt(4, 8 - g1 - g2);
        const int a = randomInt(-4, 4 - w - g1 - g2);
        const bool c1 = randomChance(50);
        const bool c2 = randomChance(50);
        const bool c3 = randomChance(50);
        const bool c4 = randomChance(50);
        setRange(domains[0], lo, false, a, c1);
        setRange(domains[1], a + g1, c2, a + g1 + w, c3);
        setRange(domains[2], a + g1 + w + g2, c4, hi, false);
        // A zero gap leaves two pieces sharing an end, possibly with both closed; this call opens
        // one of them.
        resolveEndpointConflicts();
    } else {
        int g1 = 0;
        int g2 = 0;
        drawGaps(g1, g2);
        // p = a + g1 is the point, and the third piece starts at p + g2, which is at most 4. With
        // g1 = 0 the first piece also ends at p, and resolveEndpointConflicts opens it there.
        const int a = randomInt(-4, 4 - g1 - g2);
        const int p = a + g1;
        const bool c1 = randomChance(50);
        const bool c2 = randomChance(50);
        setRange(domains[0], lo, false, a, c1);
        setRange(domains[1], p, true, p, true);
        setRange(domains[2], p + g2, c2, hi, false);
        resolveEndpointConflicts();
    }
}

// Keeps each shared end in at most one piece. A one-point middle domain is closed at both ends and
// keeps them: the first piece is opened on the left and the third on the right. Otherwise a coin
// decides which side of a doubly closed end is opened. Ends already open on one side are left
// alone.
void MPiecewiseFunctionsGenerator::resolveEndpointConflicts()
{
    const bool point = isSinglePoint(domains[1]);
    if (point) {
        domains[1].lowSet = 1;
        domains[1].highSet = 1;
    }
    if (sameEnd(domains[0].high, domains[1].low) && domains[0].highSet && domains[1].lowSet) {
        const bool openFirst = point || randomChance(50);
        if (openFirst)
            domains[0].highSet = 0;
        else
            domains[1].lowSet = 0;
    }
    // The second break exists only with three pieces; for two pieces domains[2] is not read here.
    if (pieceCount == 3 && sameEnd(domains[1].high, domains[2].low) && domains[1].highSet &&
        domains[2].lowSet) {
        const bool openSecond = !point && randomChance(50);
        if (openSecond)
            domains[1].highSet = 0;
        else
            domains[2].lowSet = 0;
    }
}

// Redraws every end flag, including those at the window ends and those of domains[2] when there
// are two pieces. It then restores the one-owner rule. The end values themselves do not change.
void MPiecewiseFunctionsGenerator::redrawEndpointFlags()
{
    for (MRange& d : domains) {
        const bool low = randomChance(50);
        const bool high = randomChance(50);
        d.lowSet = low ? 1 : 0;
        d.highSet = high ? 1 : 0;
    }
    resolveEndpointConflicts();
}

// Draws a random expression in x for family 0..8, in the options' order: constant, linear,
// quadratic, cubic and higher, rational, radical, exponential, logarithmic, absolute value. Any
// family above 7 takes the absolute-value branch. Shifted forms use domainCentre, so their vertex
// or asymptote lies near the domain.
MExpression MPiecewiseFunctionsGenerator::makePiece(int family, const MRange& domain) const
{
    const MExpression& x = variableX();
    const int d = domainCentre(domain);
    MExpression e;
    int mode = 610;
    switch (family) {
    case 0: {
        // A constant returns at once and skips simplifyWith.
        const int c = randomInt(-6, 6);
        return number(c);
    }
    case 1: {
        const int m = randomInt(-2, 2, true);
        const int b = randomInt(-4, 4);
        e = number(m) * x + number(b);
        mode = 600;
        break;
    }
    case 2:
    case 3: {
        MExpression n = number(2);
        if (family == 3) {
            // The exponent is 3 + which, so 3, 4 or 5.
            const int which = randomWeightedIndex(60, 30, 10);
            n = number(3 + which);
        }
        const int form = randomInt(0, 2);
        if (form == 0) {
            const int k = randomInt(-4, 1);
            e = (x ^ n) + number(k);
        } else if (form == 1) {
            const int k = randomInt(-1, 4);
            e = number(k) - (x ^ n);
        } else {
            const int shift = randomInt(-1, 1);
            // (x + shift - d)^n has its vertex or centre at x = d - shift, within 1 of the
            // domain's centre. For example, d = 3 and shift = -1 give (x - 4)^n.
            e = (x + number(shift - d)) ^ n;
        }
        break;
    }
    case 4: {
        const int form = randomInt(0, 2);
        if (form == 0) {
            const int b = randomInt(-4, 4, true);
            e = number(b) / x;
        } else if (form == 1) {
            const int b = randomInt(-4, 4, true);
            e = number(1) / x + number(b);
        } else {
            const int shift = randomInt(-1, 1);
            // Puts the vertical asymptote at x = d - shift, near the domain's centre.
            // valuesStayInWindow moves its samples off an asymptote that lies at an end.
            e = number(1) / (x + number(shift - d));
        }
        break;
    }
    case 5: {
        const int form = randomInt(0, 2);
        if (form == 0) {
            const int b = randomInt(-4, 4);
            e = makeSquareRoot(x + number(b));
        } else if (form == 1) {
            const int b = randomInt(-4, 4);
            e = number(b) + makeSquareRoot(x);
        } else {
            const int b = randomInt(-4, 4, true);
            e = makeSquareRoot(number(b) * x);
        }
        break;
    }
    case 6: {
        const int form = randomInt(0, 2);
        const int b = randomInt(2, 4);
        if (form == 0) {
            e = number(b) ^ x;
        } else if (form == 1) {
            e = -(number(b) ^ x);
        } else {
            const int c = randomInt(-4, 4, true);
            e = (number(b) ^ x) + number(c);
        }
        break;
    }
    case 7: {
        const int form = randomInt(0, 2);
        if (form == 0) {
            const int k = randomInt(-4, 4);
            e = makeLog(number(10), x) + number(k);
        } else if (form == 1) {
            const int k = randomInt(-2, 2, true);
            e = number(k) * makeLog(number(10), x);
        } else {
            const int k = randomInt(-4, 4);
            e = makeLog(number(10), x + number(k));
        }
        break;
    }
    default: {
        const int form = randomInt(0, 4);
        if (form == 0) {
            const int k = randomInt(-4, 4);
            e = makeAbs(x) + number(k);
        } else if (form == 1) {
            const int k = randomInt(-2, 2, true);
            e = number(k) * makeAbs(x);
        } else if (form == 2) {
            const int k = randomInt(-4, 4);
            e = makeAbs(x + number(k));
        } else if (form == 3) {
            e = -makeAbs(x);
        } else {
            e = makeAbs(x) / number(2);
        }
        break;
    }
    }
    e.simplifyWith(mode);
    return e;
}

// True when at least one sample from `from` to `to`, taken every 0.1, is defined and every defined
// sample is within ±6.5. A listed asymptote at either end moves that end 1.25 inward, so the
// values rising towards it are not sampled. Undefined samples are skipped, so a piece with no
// defined sample fails.
bool MPiecewiseFunctionsGenerator::valuesStayInWindow(const MExpression& piece, double from,
                                                      double to)
{
    MSolutionSet holes;
    MSolutionSet asymptotes;
    if (piece.findAsymptotesAndHoles(holes, asymptotes, nullptr) &&
        asymptotes.getKind() == MSolutionSet::Listed) {
        MExpression a;
        for (int i = 0; asymptotes.getSolution(i, a); ++i) {
            double v = 0;
            if (!a.evaluate(v))
                continue;
            if (sameEnd(v, from))
                from += 1.25;
            else if (sameEnd(v, to))
                to -= 1.25;
        }
    }
    bool evaluated = false;
    // Counted in steps, so that rounding never adds or drops a sample.
    const int steps = int(std::floor((to - from) / 0.1 + 1e-9));
    for (int i = 0; i <= steps; ++i) {
        const double x = from + 0.1 * i;
        double y = 0;
        if (!valueAt(piece, x, y))
            continue;
        if (y < -kValueLimit || y > kValueLimit)
            return false;
        evaluated = true;
    }
    return evaluated;
}

// Samples only what the graph shows near the domain. That is 2.5 on each side of an excluded
// point, 2.5 inward from a half-line's end, all of a bounded range at most 5 wide, or 2.5 inward
// from each end of a wider one. A one-point domain falls to the default branch with width 0 and is
// checked at its single x.
bool MPiecewiseFunctionsGenerator::pieceFitsWindow(const MExpression& piece,
                                                   const MRange& d) const
{
    switch (classifyDomain(d)) {
    case 1: {
        const double p = domains[1].low;
        return valuesStayInWindow(piece, p - kNearEnd, p + kNearEnd);
    }
    case 2:
        return valuesStayInWindow(piece, d.high - kNearEnd, d.high);
    case 3:
        return valuesStayInWindow(piece, d.low, d.low + kNearEnd);
    default:
        if (d.high - d.low <= 5)
            return valuesStayInWindow(piece, d.low, d.high);
        return valuesStayInWindow(piece, d.low, d.low + kNearEnd) &&
               valuesStayInWindow(piece, d.high - kNearEnd, d.high);
    }
}

// True when two pieces meet at a shared break with values less than 1 apart but unequal, so the
// jump would be hard to see. A continuous join is accepted. For a whole-window piece beside a
// point piece, equal values also count, since the point would sit on the curve.
bool MPiecewiseFunctionsGenerator::hasSmallJump() const
{
    if (classifyDomain(domains[0]) == 1)
        return jumpTooSmall(pieces[0], pieces[1], domains[1].low, true);
    for (int i = 0; i + 1 < pieceCount; ++i) {
        if (sameEnd(domains[i].high, domains[i + 1].low) &&
            jumpTooSmall(pieces[i], pieces[i + 1], domains[i].high, false))
            return true;
    }
    // With a one-point middle piece and no gaps, the first and third pieces also meet at that x.
    return pieceCount == 3 && sameEnd(domains[0].high, domains[2].low) &&
           jumpTooSmall(pieces[0], pieces[2], domains[0].high, false);
}

// Fills the pieces in order. Each piece tries up to kFamiliesPerPiece family draws of
// kCandidatesPerFamily candidates each, and keeps the first candidate that differs from the
// previous piece and fits its domain. If one piece finds nothing, or a finished set has a small
// jump, a new round starts.
bool MPiecewiseFunctionsGenerator::choosePieces(const MPiecewiseFunctionsOptionsRecord& o)
{
    // Bounded where it could otherwise search for ever: a set whose only
    // families cannot fit a domain ends in a new question.
    for (int round = 0; round < kPieceRounds; ++round) {
        bool placedAll = true;
        for (int i = 0; i < pieceCount && placedAll; ++i) {
            bool placed = false;
            for (int f = 0; f < kFamiliesPerPiece && !placed; ++f) {
                const int family = randomEnabledIndex(
                    o.useConstant, o.useLinear, o.useQuadratic, o.useCubicAndHigher, o.useRational,
                    o.useRadical, o.useExponential, o.useLogarithmic, o.useAbsoluteValue);
                for (int c = 0; c < kCandidatesPerFamily; ++c) {
                    MExpression candidate = makePiece(family, domains[i]);
                    // Only neighbours are compared, so the first and third pieces may be
                    // equivalent.
                    if (i > 0 && !candidate.isNotEquivalent(pieces[i - 1]))
                        continue;
                    if (!pieceFitsWindow(candidate, domains[i]))
                        continue;
                    pieces[i] = candidate;
                    placed = true;
                    break;
                }
            }
            placedAll = placed;
        }
        if (placedAll && !hasSmallJump())
            return true;
    }
    return false;
}

// Turns each domain into one inequality or equation with integer ends. For example, (-8, 2]
// becomes x ≤ 2 and [-2, 3) becomes -2 ≤ x < 3. A whole-window domain becomes x ≠ the point
// piece's x. All three are rebuilt, though only pieceCount of them are used.
void MPiecewiseFunctionsGenerator::buildConditions()
{
    const MExpression& x = variableX();
    for (int i = 0; i < 3; ++i) {
        MMathList& c = conditions[i];
        c.clear();
        const MRange& d = domains[i];
        const MExpression low = number(roundToInt(d.low));
        const MExpression high = number(roundToInt(d.high));
        switch (classifyDomain(d)) {
        case 1:
            c.add(MMathObject(MInequality(x, MInequality::NotEqual,
                                          number(roundToInt(domains[1].low)))));
            break;
        case 2:
            c.add(MMathObject(
                MInequality(x, d.highSet ? MInequality::LessOrEqual : MInequality::Less, high)));
            break;
        case 3:
            c.add(MMathObject(MInequality(
                x, d.lowSet ? MInequality::GreaterOrEqual : MInequality::Greater, low)));
            break;
        case 4:
            c.add(MMathObject(MEquation(x, low)));
            break;
        default:
            c.add(MMathObject(MCompoundInequality(
                low, d.lowSet ? MInequality::LessOrEqual : MInequality::Less, x,
                d.highSet ? MInequality::LessOrEqual : MInequality::Less, high)));
            break;
        }
    }
}

void MPiecewiseFunctionsGenerator::buildPiecewise()
{
    // Cleared first, because buildQuestion rebuilds it for the answer and again for each extra
    // choice.
    piecewise.clear();
    for (int i = 0; i < pieceCount; ++i)
        piecewise.addPiece(pieces[i], conditions[i]);
}

// A variant keeps pieceCount, gapDomains and the current domains, including the end flags last
// drawn for the extra choices. It draws new domains only 15% of the time. It stops after the
// answer graph and leaves the question text and choices alone.
void MPiecewiseFunctionsGenerator::buildQuestion(bool variant)
{
    const MPiecewiseFunctionsOptionsRecord o = activeOptions();
    if (!variant) {
        // Picks an enabled piece count, giving 2 or 3 pieces.
        pieceCount = 2 + randomEnabledIndex(o.twoPieces, o.threePieces, false);
        const bool gaps = randomChance(40);
        gapDomains = o.allowGaps && gaps;
        chooseDomains(o);
    } else if (randomChance(15)) {
        chooseDomains(o);
    }
    if (!choosePieces(o)) {
        // No fitting pieces were found within the bounds, so the question is marked to be started
        // again.
        restart = true;
        return;
    }
    buildConditions();
    buildPiecewise();
    // Taken before the flags are redrawn below, so the answer keeps the drawn ends.
    answerContent = answerGraph(piecewise);
    if (variant)
        return;

    functionName = randomVariableExpression("fffffggghw");
    questionContent = MMathList(MMathObject(makeEvaluation(functionName, variableX())));
    questionContent.add(MMathObject(" = "));
    questionContent.append(piecewise.toMathList());

    // Slots not set here stay 0; with two pieces, slots 3 and 4 are among them.
    for (int& s : signature)
        s = 0;
    signature[0] = int(pieces[0].hash());
    signature[1] = int(pieces[1].hash());
    signature[2] = roundToInt(domains[0].high);
    if (pieceCount == 3) {
        signature[3] = int(pieces[2].hash());
        signature[4] = roundToInt(domains[1].high);
    }

    bool hasWorkShape = false;
    if (o.provideBlankGraph) {
        if (MExpQuestion* q = currentQuestion()) {
            auto work = std::make_unique<MGeometryGraph>(-kWindow, kWindow, -kWindow, kWindow,
                                                         kWorkGraphSize, kWorkGraphSize, 1, 1, 1,
                                                         1, CString(), 1, 1, 0);
            // The function is drawn onto the work graph, then every element added past this count
            // is moved into overlay. The work graph stays blank and overlay holds the drawn curve.
            const int made = work->elementCount();
            piecewise.drawOnGraph(*work, kRed);
            auto* overlay = new MShape(CString());
            while (work->elementCount() > made)
                overlay->addElement(work->takeElementAt(made));
            // work is released to the question here, while overlay is passed as a raw pointer from
            // new.
            q->setWorkShape(work.release());
            q->setAnswerShape(overlay);
            hasWorkShape = true;
        }
    }

    deferredMode = 3;
    // Builds three extra choices with the same pieces and end values but newly drawn open and
    // closed ends each time.
    for (int i = 0; i < 3; ++i) {
        redrawEndpointFlags();
        buildConditions();
        buildPiecewise();
        addDeferredChoice(answerGraph(piecewise));
    }

    if (activeMultipleChoice() || hasWorkShape)
        setSpaceTrailing(kGraphOrWorkSpace);
    else
        setSpaceTrailing(answerContent.measure().height() + kAnswerSpaceBelow);
}

void MPiecewiseFunctionsGenerator::updateDirections()
{
    // Sets the same directions and description as the constructor.
    setDefaultDirections("Sketch the graph of each function.");
    setDescription("Graphing Piecewise Functions");
}

MMathList MPiecewiseFunctionsGenerator::makeWrongAnswer()
{
    return placeholderWrongAnswer();
}
