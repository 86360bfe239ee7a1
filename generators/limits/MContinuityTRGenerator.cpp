/*
 * Builds one continuity question at a time: buildFunction draws either a piecewise function
 * (m_pieces) or a single expression (m_function) and records each discontinuity it places, by
 * kind, in m_sets. buildAnswer then turns those sets into classification lines, a "Continuous"
 * line or a list of intervals, and stores their plain text in m_answerFirstLine. buildQuestion
 * resets all of this state first, then writes the question line, the signature and the optional
 * graph, whose window is centred on m_x0 and m_y0. makeWrongAnswer builds distractors from the
 * same options and counts its calls in m_attempt. It returns answerContent itself when a draw only
 * repeats the answer.
 */
#include "generators/limits/MContinuityTRGenerator.h"

#include "Common/MMathObject.h"
#include "Common/containers/MVerticalList.h"
#include "Common/relations/MEquation.h"
#include "document/MExpQuestion.h"
#include "generators/common/functions/FunctionsAtPoints.h"
#include "generators/common/functions/KinkJumpPieces.h"
#include "generators/common/functions/LimitValues.h"
#include "generators/common/functions/NumericTests.h"
#include "generators/common/functions/SmoothFunctions.h"
#include "generators/limits/LimitRanges.h"
#include "graphics/plane/MGeometryGraph.h"
#include "util/core/Random.h"

#include <QHash>

#include <algorithm>
#include <climits>
#include <cmath>
#include <memory>

namespace {

// Colours are 0x00BBGGRR.
constexpr int kRedCurve = 0x0505F0;
constexpr int kRedMarks = 0x0000FF;
constexpr int kBlueCurve = 0xAA0000;
constexpr int kBlueMarks = 0xFF0000;
// Half the width and height of the graph window around (m_x0, m_y0), so the window spans 16 units;
// m_x0 = 2 gives x from -6 to 10.
constexpr int kHalfWindow = 8;
// Texts drawn for one wrong choice before the restart loop counts it as
// refused: five texts, one of them the answer's.
constexpr int kTextDraws = 20;

// One x expression, built on first use, shared by every builder, answer item and graph call.
const MExpression& variableX()
{
    static const MExpression x("x");
    return x;
}

// True only when e has a constant value that is also finite; infinities and NaN count as no value,
// so callers fall back.
bool valueOf(const MExpression& e, double& out)
{
    return constantValue(e, out) && std::isfinite(out);
}

// The value truncated toward zero; 0 for a value that cannot be worked out
// (an undefined one-sided value of the pieces centres the window on 0).
int truncated(const MExpression& e)
{
    double v = 0;
    if (!valueOf(e, v))
        return 0;
    // The value is truncated before the range test, so -2.7 gives -2. Values beyond a million are
    // treated like missing ones and give 0, which keeps the int conversion in range.
    v = std::trunc(v);
    if (v > 1e6 || v < -1e6)
        return 0;
    return int(v);
}

// Used as a sort key and for gaps: a point with no finite value counts as the fallback, which is 0
// at every call here.
double numericOr(const MExpression& e, double fallback)
{
    double v = 0;
    return valueOf(e, v) ? v : fallback;
}

// Equal within 1e-9, and false whenever either side has no finite value, so callers pair it with
// isEquivalent for points it cannot evaluate.
bool sameValue(const MExpression& a, const MExpression& b)
{
    double va = 0;
    double vb = 0;
    if (!valueOf(a, va) || !valueOf(b, vb))
        return false;
    return std::fabs(va - vb) < 1e-9;
}

MExpression halved(const MExpression& value)
{
    MExpression h = value / MExpression(2);
    h.simplifyWith(600);
    return h;
}

// Simplified like halved; the midpoint of 1 and 4 is 5/2, and truncated gives a window centre of
// 2.
MExpression midpoint(const MExpression& a, const MExpression& b)
{
    MExpression m = (a + b) / MExpression(2);
    m.simplifyWith(600);
    return m;
}

// x = p as three items: the variable, " = " and the value.
void addPointItems(MMathList& line, const MExpression& p)
{
    line.add(MMathObject(variableX()));
    line.add(MMathObject(" = "));
    line.add(MMathObject(p));
}

// Singular and plural wording of one kind; classification picks between them by the number of
// points in the set.
struct NameTexts
{
    const char* singular;
    const char* plural;
};

// Answer texts by kind and name, the same words in the key and the wrong
// choices: a choice worded apart from the others gives itself away.
NameTexts namesFor(int kind, const MContinuityTROptionsRecord& o)
{
    // Each kind's option flag chooses between that kind's two names: the jump kind reads "Jump"
    // when m_bJump is set, else "Step". The oscillating kind has one name.
    switch (kind) {
    case MContinuityTRGenerator::Jump:
        return o.m_bJump ? NameTexts{"Jump discontinuity at ", "Jump discontinuities at "}
                         : NameTexts{"Step discontinuity at ", "Step discontinuities at "};
    case MContinuityTRGenerator::Removable:
        return o.m_bRemovable
                   ? NameTexts{"Removable discontinuity at ", "Removable discontinuities at "}
                   : NameTexts{"Point discontinuity at ", "Point discontinuities at "};
    case MContinuityTRGenerator::Essential:
        return o.m_bEssential
                   ? NameTexts{"Essential discontinuity at ", "Essential discontinuities at "}
                   : NameTexts{"Infinite discontinuity at ", "Infinite discontinuities at "};
    default:
        return {"Oscillating discontinuity at ", "Oscillating discontinuities at "};
    }
}

// How many kinds of discontinuity the sets name: the lines of the answer.
int kindsNamed(const MContinuityTRGenerator::PointSets& sets)
{
    int kinds = 0;
    for (const auto& set : sets.points)
        kinds += set.empty() ? 0 : 1;
    return kinds;
}

// Hashes the text's QString form; buildQuestion stores the result in signature[2].
quint32 textFingerprint(const CString& text)
{
    return qHash(QString(text));
}

} // namespace

// Flattens a math list to plain text recursively. Each vertical list gives its lines joined by
// newlines, and every other item gives its plainText. Wrong choices are compared with the answer
// through this text, so two lists that read alike count as the same choice.
CString MContinuityTRGenerator::listText(const MMathList& list)
{
    CString text;
    for (int i = 0; i < list.getCount(); ++i) {
        const MMathObject* item = list.getAt(i);
        const MVerticalList* lines = item ? item->verticalList() : nullptr;
        if (!lines) {
            if (item)
                text += item->plainText();
            continue;
        }
        for (int n = 0; n < lines->getCount(); ++n) {
            if (n > 0)
                text += CString("\n");
            if (const MMathList* line = lines->line(n))
                text += listText(*line);
        }
    }
    return text;
}

// --- point sets ---

void MContinuityTRGenerator::PointSets::add(int kind, const MExpression& value)
{
    // A value already in that kind's set is skipped, whether it matches symbolically or by value
    // within 1e-9. Points otherwise keep the order in which they were first added.
    for (const MExpression& p : points[kind])
        if (p.isEquivalent(value) || sameValue(p, value))
            return;
    points[kind].push_back(value);
}

void MContinuityTRGenerator::PointSets::clear()
{
    for (auto& set : points)
        set.clear();
}

bool MContinuityTRGenerator::PointSets::empty() const
{
    for (const auto& set : points)
        if (!set.empty())
            return false;
    return true;
}

// Every kind is merged into set 0 of a scratch PointSets, so a point named under two kinds appears
// once. The result is sorted by value, with points that lack a value placed at 0; stable_sort
// keeps their insertion order among ties.
std::vector<MExpression> MContinuityTRGenerator::PointSets::sortedUnion() const
{
    PointSets all;
    for (const auto& set : points)
        for (const MExpression& p : set)
            all.add(0, p);
    std::vector<MExpression> sorted = all.points[0];
    std::stable_sort(sorted.begin(), sorted.end(), [](const MExpression& a, const MExpression& b) {
        return numericOr(a, 0) < numericOr(b, 0);
    });
    return sorted;
}

bool MContinuityTRGenerator::PointSets::sameAs(const PointSets& other) const
{
    // Counts must match kind by kind, and every point here must be found in the other set of the
    // same kind; order within a kind does not matter.
    for (int k = 0; k < 4; ++k) {
        if (points[k].size() != other.points[k].size())
            return false;
        for (const MExpression& p : points[k]) {
            bool found = false;
            for (const MExpression& q : other.points[k])
                found = found || sameValue(p, q) || p.isEquivalent(q);
            if (!found)
                return false;
        }
    }
    return true;
}

// --- the set ---

M_IMPLEMENT_SERIAL(MContinuityTRGenerator, CObject, 1)

MContinuityTRGenerator::MContinuityTRGenerator()
{
    kindCode = kKindCode;
    choiceMode = 0;
    // Directions come from the options record at construction; updateDirections rewrites them
    // later from the active options.
    setDefaultDirections(directionsFor(record));
    setDescription("Continuity, Determining and Classifying");
}

MContinuityTRGenerator::~MContinuityTRGenerator() = default;

int MContinuityTRGenerator::randomRangeValue() const
{
    return ::randomRangeValue(activeOptions().m_strRange);
}

bool MContinuityTRGenerator::usesPieces() const
{
    // Kinds 0 and 4 build jumps from pieces, and 11 and 15 are the kinds buildRemovable switches
    // to when it builds pieces. Every other kind is drawn and shown through m_function.
    return m_kind == 0 || m_kind == 4 || m_kind == 11 || m_kind == 15;
}

MExpression MContinuityTRGenerator::halvedMaybe(const MExpression& value, bool half,
                                                int percent) const
{
    // Halves only when the option is on and the percent chance succeeds; at 80, a drawn 3 usually
    // becomes 3/2.
    if (half && randomChance(percent))
        return halved(value);
    return value;
}

bool MContinuityTRGenerator::buildJump(const MContinuityTROptionsRecord& o)
{
    const int n = rangeOfText(o.m_strRange);
    const MExpression& x = variableX();
    // Each failed draw retries with a new pivot. False after kDrawAttempts failures makes
    // buildQuestion set restart.
    for (int tries = 0; tries < kDrawAttempts; ++tries) {
        const int a = randomInt(-n, n);
        MExpression pivot(a);
        bool halves = false;
        // With half values on, half the time the pivot a becomes a/2, and the jump point p is
        // halved to match.
        if (o.m_bHalfValues && randomChance(50)) {
            pivot = halved(pivot);
            halves = true;
        }
        MExpression p = pivot;
        // An ordinary jump point is moved from the pivot by d, which is redrawn until a + d stays
        // within -n..n. With n = 5 and a = 4, d is accepted only up to 1.
        if (!m_tricky) {
            int d = 0;
            bool found = false;
            for (int draw = 0; draw < kDrawAttempts && !found; ++draw) {
                d = randomInt(-3, 3, true);
                found = std::abs(a + d) <= n;
            }
            if (!found)
                continue;
            p = MExpression(a + d);
            if (halves)
                p = halved(p);
        }
        MPiecewiseFunction pieces;
        bool meet = false;
        if (!randomTwoPieceFunction(x, p, pivot, pieces, 0, meet))
            continue;
        // The draw is kept only when meet matches m_tricky: a tricky question needs meet set, and
        // an ordinary one needs it clear.
        if (meet != m_tricky)
            continue;
        m_pieces = pieces;
        m_point = p;
        // Only an ordinary question records its jump. A tricky one leaves the sets empty, so its
        // answer reads Continuous.
        if (!m_tricky)
            m_sets.add(Jump, p);
        m_x0 = truncated(p);
        const MExpression left = m_pieces.limit(p, x, -1);
        const MExpression right = m_pieces.limit(p, x, 1);
        double l = 0;
        double r = 0;
        // The y centre lies halfway between the one-sided limits: limits 1 and 6 give 3.5,
        // truncated to 3. It is 0 when either limit has no finite value.
        m_y0 = (valueOf(left, l) && valueOf(right, r)) ? truncated(MExpression((r + l) * 0.5)) : 0;
        return true;
    }
    return false;
}

bool MContinuityTRGenerator::buildRemovable(const MContinuityTROptionsRecord& o)
{
    const int n = rangeOfText(o.m_strRange);
    const MExpression& x = variableX();
    if (randomChance(50)) {
        // Half the time the removable point comes from pieces. Kind 1 becomes 11 and kind 5
        // becomes 15, so usesPieces then selects m_pieces.
        m_kind = m_kind == 1 ? 11 : 15;
        const int drawn = ::randomRangeValue(o.m_strRange);
        m_point = halvedMaybe(MExpression(drawn), o.m_bHalfValues, 80);
        MPiecewiseFunction pieces;
        if (!randomPiecewiseAtPoint(x, m_point, pieces, m_tricky))
            return false;
        m_pieces = pieces;
        if (!m_tricky)
            m_sets.add(Removable, m_point);
        m_x0 = truncated(m_point);
        const MExpression side = m_pieces.limit(m_point, x, 0);
        const MExpression value = m_pieces.evaluate(m_point, x);
        double s = 0;
        double v = 0;
        // The y centre lies halfway between the limit at the point (direction 0) and the
        // function's value there.
        m_y0 = (valueOf(side, s) && valueOf(value, v)) ? truncated(MExpression((s + v) * 0.5)) : 0;
        return true;
    }
    // A tricky removable question uses a type 4 function with both points 0 and records no point,
    // so its answer reads Continuous.
    if (m_tricky)
        return randomFunctionAtPoints(4, x, MExpression(0), MExpression(0), m_function);

    const int drawn = ::randomRangeValue(o.m_strRange);
    m_point = halvedMaybe(MExpression(drawn), o.m_bHalfValues, 80);
    MExpression q;
    bool found = false;
    // q is a second integer within -n..n, different from m_point and at most 4 away; m_point = 3/2
    // with q = 5 is 3.5 away and is accepted.
    for (int tries = 0; tries < kDrawAttempts && !found; ++tries) {
        q = MExpression(randomInt(-n, n));
        double pv = numericOr(m_point, 0);
        double qv = numericOr(q, 0);
        found = !q.isEquivalent(m_point) && std::fabs(pv - qv) > 1e-9 && std::fabs(pv - qv) <= 4;
    }
    if (!found)
        return false;
    // When essential or infinite is enabled, half the time the function gets both a removable
    // point at m_point and an essential one at q. The window is then centred between them.
    if (randomChance(50) && (o.m_bEssential || o.m_bInfinite)) {
        if (!randomFunctionAtPoints(0, x, m_point, q, m_function))
            return false;
        m_sets.add(Removable, m_point);
        m_sets.add(Essential, q);
        m_x0 = truncated(midpoint(m_point, q));
        return true;
    }
    // Otherwise a type 3 function places one removable point. Its value v there must be finite and
    // truncate to at most 7 in size, because v becomes the window's y centre.
    for (int tries = 0; tries < kDrawAttempts; ++tries) {
        MExpression f;
        MExpression v;
        if (!randomFunctionAtPoints(3, x, m_point, MExpression(0), f, 0, 0, v))
            continue;
        double value = 0;
        if (!valueOf(v, value) || std::fabs(std::trunc(value)) > 7)
            continue;
        m_function = f;
        m_sets.add(Removable, m_point);
        m_x0 = truncated(m_point);
        m_y0 = truncated(v);
        return true;
    }
    return false;
}

bool MContinuityTRGenerator::buildEssential(const MContinuityTROptionsRecord& o)
{
    const int n = rangeOfText(o.m_strRange);
    const MExpression& x = variableX();
    if (m_tricky) {
        // A tricky essential question is a type 4 or type 9 function with points 0, and it records
        // no point.
        const int type = randomChance(50) ? 4 : 9;
        return randomFunctionAtPoints(type, x, MExpression(0), MExpression(0), m_function);
    }
    const int drawn = ::randomRangeValue(o.m_strRange);
    m_point = halvedMaybe(MExpression(drawn), o.m_bHalfValues, 80);
    MExpression q;
    bool found = false;
    // q must lie 3 to 5 from m_point, which is why kSmallestRange is 3. With n = 3 and m_point =
    // 0, only q = 3 or -3 passes.
    for (int tries = 0; tries < kDrawAttempts && !found; ++tries) {
        q = MExpression(randomInt(-n, n));
        const double gap = std::fabs(numericOr(m_point, 0) - numericOr(q, 0));
        found = !q.isEquivalent(m_point) && gap >= 3 && gap <= 5;
    }
    if (!found)
        return false;
    // The branches are tried in turn: a removable point at q with an essential one at m_point,
    // then a type 2 function, then a type 10 function. The last branch is a type 1 function with
    // two essential points.
    if (randomChance(25) && (o.m_bRemovable || o.m_bPoint)) {
        if (!randomFunctionAtPoints(0, x, q, m_point, m_function))
            return false;
        m_sets.add(Removable, q);
        m_sets.add(Essential, m_point);
        m_x0 = truncated(midpoint(m_point, q));
    } else if (randomChance(33)) {
        if (!randomFunctionAtPoints(2, x, MExpression(0), m_point, m_function))
            return false;
        m_sets.add(Essential, m_point);
        m_x0 = truncated(m_point);
    } else if (randomChance(50)) {
        double pv = 0;
        // A type 10 function never gets 0 as its point: an exact 0 is replaced by 1.
        if (valueOf(m_point, pv) && pv == 0)
            m_point = MExpression(1);
        if (!randomFunctionAtPoints(10, x, m_point, MExpression(0), m_function))
            return false;
        m_sets.add(Essential, m_point);
        m_x0 = truncated(m_point);
    } else {
        if (!randomFunctionAtPoints(1, x, m_point, q, m_function))
            return false;
        // The two essential points are added in increasing order, so the answer lists them left to
        // right.
        if (numericOr(q, 0) < numericOr(m_point, 0)) {
            m_sets.add(Essential, q);
            m_sets.add(Essential, m_point);
        } else {
            m_sets.add(Essential, m_point);
            m_sets.add(Essential, q);
        }
        m_x0 = truncated(midpoint(m_point, q));
    }
    return true;
}

bool MContinuityTRGenerator::buildFunction(const MContinuityTROptionsRecord& o)
{
    // m_kind is a position in this list of seven flags. The switch below builds positions 0 and 4,
    // 1 and 5, and 2 and 6 the same way.
    m_kind = randomEnabledIndex(o.m_bJump, o.m_bRemovable, o.m_bEssential, o.m_bOscillating,
                                o.m_bStep, o.m_bPoint, o.m_bInfinite);
    // A quarter of the time, when clearly continuous is enabled, kind 7 replaces the drawn kind
    // with a smooth function of degree 2 or 3.
    if (randomChance(25) && o.m_bClearlyContinuous)
        m_kind = 7;
    // Tricky is decided once here, and every builder reads it.
    m_tricky = o.m_bTrickyContinuous && randomChance(25);

    switch (m_kind) {
    case 0:
    case 4:
        return buildJump(o);
    case 1:
    case 5:
        return buildRemovable(o);
    case 2:
    case 6:
        return buildEssential(o);
    case 7: {
        const int degree = randomChance(50) ? 2 : 3;
        return randomSmoothFunction(degree, variableX(), m_function, 0, 0, 0);
    }
    default:
        // Nothing builds an oscillating function; the options never ask
        // for one (normalise clears the flag).
        return true;
    }
}

MMathList MContinuityTRGenerator::intervalAnswer(const PointSets& sets,
                                                 bool randomSeparators) const
{
    // Produces (-inf, p1), (p1, p2), ..., (pk, +inf) over the sorted union of every kind; points 1
    // and 3 give (-inf, 1), (1, 3), (3, +inf).
    MMathList list;
    list.add(MMathObject("("));
    list.add(MMathObject(minusInfinity()));
    for (const MExpression& p : sets.sortedUnion()) {
        const char* separator = "), (";
        bool isJump = false;
        for (const MExpression& j : sets.points[Jump])
            isJump = isJump || sameValue(j, p) || j.isEquivalent(p);
        if (isJump) {
            if (randomSeparators) {
                separator = randomChance(50) ? "], (" : "), [";
            } else {
                const MExpression& x = variableX();
                const MExpression value = m_pieces.evaluate(m_point, x);
                if (sameValue(value, m_pieces.limit(m_point, x, -1)))
                    separator = "], (";
                else if (sameValue(value, m_pieces.limit(m_point, x, 1)))
                    separator = "), [";
            }
        }
        list.add(MMathObject(", "));
        list.add(MMathObject(p));
        list.add(MMathObject(separator));
        list.add(MMathObject(p));
    }
    list.add(MMathObject(", "));
    list.add(MMathObject(plusInfinity()));
    list.add(MMathObject(")"));
    return list;
}

MMathList MContinuityTRGenerator::classification(const MContinuityTROptionsRecord& o,
                                                 const PointSets& sets,
                                                 std::vector<MExpression>* asked) const
{
    // One line for each non-empty kind, in order from Jump to Oscillating, with points separated
    // by commas. When asked is given, each point is appended to it in the order listed.
    MVerticalList lines;
    for (int k = Jump; k <= Oscillating; ++k) {
        const std::vector<MExpression>& set = sets.points[k];
        if (set.empty())
            continue;
        const NameTexts names = namesFor(k, o);
        const char* text = set.size() == 1 ? names.singular : names.plural;
        MMathList line;
        line.add(MMathObject(text));
        bool first = true;
        for (const MExpression& p : set) {
            if (!first)
                line.add(MMathObject(", "));
            first = false;
            addPointItems(line, p);
            if (asked)
                asked->push_back(p);
        }
        lines.addLine(line);
    }
    // No kind has a point, so the single line reads Continuous.
    if (lines.getCount() == 0)
        lines.addLine(MMathList(MMathObject("Continuous")));
    return MMathList(MMathObject(lines));
}

bool MContinuityTRGenerator::buildAnswer(const MContinuityTROptionsRecord& o)
{
    m_asked.clear();
    // An intervals answer asks about no point, so m_asked stays empty.
    if (o.m_nComplexity == MContinuityTROptionsRecord::kIntervals) {
        answerContent = intervalAnswer(m_sets, false);
        m_answerFirstLine = listText(answerContent);
        return true;
    }
    if (!m_sets.empty()) {
        answerContent = classification(o, m_sets, &m_asked);
    } else {
        MMathList line;
        line.add(MMathObject("Continuous"));
        // A continuous function at points complexity still asks about one point. Kinds 0, 1, 4 and
        // 5 use m_point. Other kinds draw an integer from -5 to 5 that fitsGraphWindow accepts,
        // and the build fails after kDrawAttempts misses.
        if (o.m_nComplexity == MContinuityTROptionsRecord::kAtPoints) {
            MExpression p = m_point;
            if (!(m_kind == 0 || m_kind == 1 || m_kind == 4 || m_kind == 5)) {
                bool fits = false;
                for (int tries = 0; tries < kDrawAttempts && !fits; ++tries) {
                    p = MExpression(randomInt(-5, 5));
                    fits = fitsGraphWindow(m_function, p, kSmallWindow);
                }
                if (!fits)
                    return false;
            }
            line.add(MMathObject(" at "));
            addPointItems(line, p);
            m_asked.push_back(p);
        }
        MVerticalList lines;
        lines.addLine(line);
        answerContent = MMathList(MMathObject(lines));
    }
    // Asked points are sorted by value so the question lists them left to right; the answer keeps
    // its kind order.
    std::stable_sort(m_asked.begin(), m_asked.end(), [](const MExpression& a, const MExpression& b) {
        return numericOr(a, 0) < numericOr(b, 0);
    });
    // Holds the whole answer text, every line joined. Wrong choices are compared against it.
    m_answerFirstLine = listText(answerContent);
    return true;
}

void MContinuityTRGenerator::buildGraph(const MContinuityTROptionsRecord& o)
{
    MExpQuestion* q = currentQuestion();
    // Nothing is drawn unless there is a current question and the blank graph option is on.
    if (!q || !o.m_bBlankGraph)
        return;
    const int xMin = m_x0 - kHalfWindow;
    const int xMax = m_x0 + kHalfWindow;
    const int yMin = m_y0 - kHalfWindow;
    const int yMax = m_y0 + kHalfWindow;
    // The axes are named when they are built, so the names come first.
    auto plane = std::make_unique<MGeometryGraph>(xMin, xMax, yMin, yMax, kGraphSize, kGraphSize,
                                                  CString());
    plane->setXVariable(CString("x"));
    plane->setYVariable(CString("f(x)"));
    plane->buildAxesAndGrid(1, 1, 1, 1, 1, 1, 0);
    // Draws pieces or m_function to match the question line, in the given colours.
    auto draw = [this](MGeometryGraph& graph, int curve, int marks) {
        if (usesPieces())
            m_pieces.drawOnGraph(graph, curve);
        else
            graph.plotFunction(m_function, curve, marks, 1, 1, 1, 1, 0.01, nullptr);
    };
    // With the function graph option, the function is drawn in blue on the work graph. Otherwise
    // the work graph stays blank, and a red copy is set as the answer shape. Each release gives up
    // the unique_ptr's hold, so the graphs handed to the question are not deleted here.
    if (o.m_bFunctionGraph) {
        draw(*plane, kBlueCurve, kBlueMarks);
        q->setWorkShape(plane.release());
    } else {
        auto overlay = std::make_unique<MGeometryGraph>(xMin, xMax, yMin, yMax, kGraphSize,
                                                        kGraphSize, CString());
        overlay->setXVariable(CString("x"));
        overlay->setYVariable(CString("f(x)"));
        draw(*overlay, kRedCurve, kRedMarks);
        q->setWorkShape(plane.release());
        q->setAnswerShape(overlay.release());
    }
    q->setAlwaysShowWorkShape(true);
    q->setShowAnswerWithWorkShape(true);
}

void MContinuityTRGenerator::buildQuestion(bool variant)
{
    Q_UNUSED(variant);
    const MContinuityTROptionsRecord o = activeOptions();
    const MExpression& x = variableX();
    // Every member the builders read or add to is reset, because PointSets::add and m_asked would
    // otherwise keep points from the last question.
    m_kind = 0;
    m_tricky = false;
    m_point = MExpression(0);
    m_function = MExpression(0);
    m_pieces.clear();
    m_sets.clear();
    m_asked.clear();
    m_x0 = 0;
    m_y0 = 0;
    m_attempt = 0;

    // If either build fails, restart is set and the method returns before any question content or
    // graph is written.
    if (!buildFunction(o) || !buildAnswer(o)) {
        restart = true;
        return;
    }

    MMathList line;
    if (usesPieces()) {
        line.add(MMathObject(makeEvaluation(MExpression("f"), x)));
        line.add(MMathObject(" = "));
        line.append(m_pieces.toMathList());
    } else {
        line.add(MMathObject(MEquation(makeEvaluation(MExpression("f"), x), m_function)));
    }
    // At points complexity the asked points follow, joined by "and", in the sorted order
    // buildAnswer left.
    if (o.m_nComplexity == MContinuityTROptionsRecord::kAtPoints) {
        line.add(MMathObject(";  at "));
        bool first = true;
        for (const MExpression& p : m_asked) {
            if (!first)
                line.add(MMathObject(" and "));
            first = false;
            addPointItems(line, p);
        }
    }
    MVerticalList questionLines;
    questionLines.addLine(line);
    questionContent = MMathList(MMathObject(questionLines));

    // The signature combines the function's hash, the pieces' fingerprint and a hash of the answer
    // text; every other slot is zeroed.
    for (int& s : signature)
        s = 0;
    signature[0] = int(m_function.hash());
    signature[1] = m_pieces.fingerprint();
    signature[2] = int(textFingerprint(listText(answerContent)));

    buildGraph(o);

    if (activeMultipleChoice())
        setSpaceTrailing(kMultipleChoiceSpace);
    else
        setSpaceTrailing(answerContent.measure().height() + kSpaceBelowAnswer);
}

CString MContinuityTRGenerator::directionsFor(const MContinuityTROptionsRecord& o)
{
    CString text;
    // Complexity 0 asks about given points, 1 asks to find and classify, and any other value asks
    // for intervals.
    if (o.m_nComplexity == 0)
        text = "Determine if each function is continuous at the given [x]-values.  If not "
               "continuous, classify each discontinuity.";
    else if (o.m_nComplexity == 1)
        text = "Determine if each function is continuous.  If the function is not continuous, "
               "find the [x]-axis location of and classify each discontinuity.";
    else
        text = "Find the intervals on which each function is continuous.";
    // The sketching sentence appears only when a blank graph is given without the function drawn
    // on it.
    if (o.m_bBlankGraph && !o.m_bFunctionGraph)
        text += "  You may use the provided graph to sketch the function.";
    return text;
}

CString MContinuityTRGenerator::promptFor(const CString& directions)
{
    QString t(directions);
    // Trailing periods and spaces are stripped before ": " is added, so "...is continuous."
    // becomes "...is continuous: ".
    while (!t.isEmpty() && (t.endsWith(QLatin1Char('.')) || t.endsWith(QLatin1Char(' '))))
        t.chop(1);
    return CString(t + QStringLiteral(": "));
}

void MContinuityTRGenerator::updateDirections()
{
    const MContinuityTROptionsRecord o = activeOptions();
    const CString directions = directionsFor(o);
    setDefaultDirections(directions);
    // Complexity 2 is described as intervals; every other complexity shares the classifying
    // description.
    setDescription(o.m_nComplexity == 2 ? "Continuity, Intervals"
                                        : "Continuity, Determining and Classifying");
    if (MExpQuestion* q = currentQuestion())
        q->setPrompt(promptFor(directions));
}

MMathList MContinuityTRGenerator::twoKindsAtAskedPoints(const MContinuityTROptionsRecord& o) const
{
    // A kind for each asked point, never the same for both: one kind per
    // point and two lines, as the answer has. Oscillation, which nothing
    // here builds, comes up half as often as the others.
    for (int tries = 0; tries < kTextDraws; ++tries) {
        // randomInt(0, 6) / 2 maps 0..6 to 0, 0, 1, 1, 2, 2, 3, so kind 3 has one chance in seven
        // against two for each other kind.
        const int first = randomInt(0, 6) / 2;
        const int second = randomInt(0, 6) / 2;
        if (first == second)
            continue;
        PointSets sets;
        // Needs exactly two asked points, which the caller checks.
        sets.add(first, m_asked[0]);
        sets.add(second, m_asked[1]);
        MMathList candidate = classification(o, sets, nullptr);
        if (listText(candidate) != m_answerFirstLine)
            return candidate;
    }
    return answerContent;
}

MMathList MContinuityTRGenerator::makeWrongAnswer()
{
    const MContinuityTROptionsRecord o = activeOptions();
    // Counts the calls since buildQuestion. Calls 1, 2 and 3 may replace the drawn sets below.
    ++m_attempt;
    if (o.m_nComplexity == MContinuityTROptionsRecord::kAtPoints) {
        // With no asked point there is nothing to misclassify, so the answer itself comes back.
        if (m_asked.empty())
            return answerContent;
        if (kindsNamed(m_sets) > 1 && m_asked.size() == 2)
            return twoKindsAtAskedPoints(o);
        const bool plural = m_asked.size() > 1;
        // The chances run in turn: 20 for jump or step, then 25 for removable or point, then 33
        // for essential or infinite, then 50 for Continuous, otherwise oscillating. The wording
        // follows the same flags as namesFor, so no choice is worded apart.
        for (int tries = 0; tries < kTextDraws; ++tries) {
            const char* text = nullptr;
            if (randomChance(20))
                text = o.m_bStep ? (plural ? "Step discontinuities at " : "Step discontinuity at ")
                                 : (plural ? "Jump discontinuities at " : "Jump discontinuity at ");
            else if (randomChance(25))
                text = o.m_bPoint
                           ? (plural ? "Point discontinuities at " : "Point discontinuity at ")
                           : (plural ? "Removable discontinuities at "
                                     : "Removable discontinuity at ");
            else if (randomChance(33))
                text = o.m_bEssential ? (plural ? "Essential discontinuities at "
                                                : "Essential discontinuity at ")
                                      : (plural ? "Infinite discontinuities at "
                                                : "Infinite discontinuity at ");
            else if (randomChance(50))
                text = "Continuous at ";
            else
                text = plural ? "Oscillating discontinuities at " : "Oscillating discontinuity at ";
            MMathList line;
            line.add(MMathObject(text));
            addPointItems(line, m_asked[0]);
            // With more than one asked point, the plural line names the second point too.
            if (plural) {
                line.add(MMathObject(", "));
                addPointItems(line, m_asked[1]);
            }
            MVerticalList lines;
            lines.addLine(line);
            MMathList candidate{MMathObject(lines)};
            if (listText(candidate) != m_answerFirstLine)
                return candidate;
        }
        return answerContent;
    }

    const int n = rangeOfText(o.m_strRange);
    const bool jumps = o.m_bJump || o.m_bStep;
    const bool removables = o.m_bRemovable || o.m_bPoint;
    const bool essentials = o.m_bEssential || o.m_bInfinite;
    // g picks a group: 0 jumps, 1 removables, 2 essentials, 3 oscillating. Group 4 is a removable
    // point paired with an essential one.
    int g = randomEnabledIndex(jumps, removables, essentials, o.m_bOscillating != 0);
    if (essentials && removables && randomChance(33))
        g = 4;
    // An oscillating question always gets an oscillating choice.
    if (m_kind == 3)
        g = 3;
    // An answer that names two kinds is written on two lines; so is every
    // wrong choice, else the answer would be the one choice of its shape.
    const bool twoLines = o.m_nComplexity != MContinuityTROptionsRecord::kIntervals &&
                          kindsNamed(m_sets) > 1;
    if (twoLines)
        g = 4;
    PointSets sets;
    // b may be halved (80 percent with half values); c stays an integer.
    const int bDrawn = randomInt(-n, n);
    const int c = randomInt(-n, n);
    MExpression b(bDrawn);
    if (o.m_bHalfValues && randomChance(80))
        b = halved(b);
    switch (g) {
    case 0:
        sets.add(Jump, b);
        break;
    case 1:
        sets.add(Removable, b);
        break;
    case 2:
        // Either one essential point, or two listed in increasing order.
        if (randomChance(50)) {
            sets.add(Essential, b);
        } else if (numericOr(b, 0) <= c) {
            sets.add(Essential, b);
            sets.add(Essential, MExpression(c));
        } else {
            sets.add(Essential, MExpression(c));
            sets.add(Essential, b);
        }
        break;
    case 3: {
        // The oscillating point is k times pi, with k from -3 to 3.
        MExpression k(randomInt(-3, 3));
        MExpression oscillating = k * MExpression("pi");
        oscillating.simplifyWith(600);
        sets.add(Oscillating, oscillating);
        break;
    }
    default: {
        const int removable = randomInt(-n, n);
        int essential = randomInt(-n, n);
        // No function has two kinds of discontinuity at one point, so a
        // classification never names them there. The point moves aside
        // without a further draw, which keeps the other choices as they are.
        if (essential == removable && o.m_nComplexity != MContinuityTROptionsRecord::kIntervals)
            essential = removable < n ? removable + 1 : removable - 1;
        sets.add(Removable, MExpression(removable));
        sets.add(Essential, MExpression(essential));
        break;
    }
    }
    // The first wrong choice of such an answer names its own points with
    // their kinds exchanged, the slip a student is likeliest to make.
    if (m_attempt == 1 && twoLines && m_sets.points[Removable].size() == 1 &&
        m_sets.points[Essential].size() == 1) {
        sets.clear();
        sets.add(Removable, m_sets.points[Essential][0]);
        sets.add(Essential, m_sets.points[Removable][0]);
    }
    // On the second call, when either continuous option is on, the choice says Continuous, or
    // (-inf, +inf) for intervals.
    if (m_attempt == 2 && (o.m_bClearlyContinuous || o.m_bTrickyContinuous))
        sets.clear();
    // On the third call for a tricky question, m_point is named as a discontinuity. Kinds not
    // listed leave the sets empty.
    if (m_attempt == 3 && m_tricky) {
        sets.clear();
        if (m_kind == 0 || m_kind == 4)
            sets.add(Jump, m_point);
        else if (m_kind == 2 || m_kind == 5)
            sets.add(Removable, m_point);
    }
    // Intervals choices place their brackets at random, since they have no function to evaluate.
    if (o.m_nComplexity == MContinuityTROptionsRecord::kIntervals)
        return intervalAnswer(sets, true);
    // The answer's own points and kinds would be the answer again.
    if (sets.sameAs(m_sets))
        return answerContent;
    // A classification choice is never the empty line set unless cleared above; then it reads
    // Continuous.
    return classification(o, sets, nullptr);
}
