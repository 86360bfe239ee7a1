// Piecewise functions: reading and writing their markup, values, limits and
// continuity, and their graph with end dots.

#include "graphics/piecewise/MPiecewiseFunction.h"

#include "Common/MMathObject.h"
#include "Common/composite/MOrderedPair.h"
#include "Common/containers/MMathSet.h"
#include "Common/expression/MWorkBudget.h"
#include "Common/numbers/MRange.h"
#include "Common/relations/MCompoundInequality.h"
#include "Common/relations/MEquation.h"
#include "Common/relations/MInequality.h"
#include "Common/relations/MSolutionSet.h"
#include "graphics/elements/MPointElement.h"
#include "graphics/plane/MGeometryGraph.h"
#include "util/core/MathText.h"
#include "util/core/Scanning.h"

#include <cmath>
#include <utility>

namespace {

// Conditions are read as markup, which may hold a piecewise function again:
// the nesting is bounded per thread. A function nested deeper is refused
// whole, through the work budget, so that no level reads it as typed math
// again on the way out (each such fallback re-reads everything inside).
constexpr int kMaxNesting = 16;
// Counts the parse calls now active on this thread, so parses on separate threads never share a
// depth.
thread_local int t_nesting = 0;

// Raises the count on construction and lowers it on destruction, so every return from parse, early
// or not, restores the depth; copying is deleted so that one level is never counted down twice.
class NestingGuard
{
public:
    NestingGuard() { ++t_nesting; }
    ~NestingGuard() { --t_nesting; }
    NestingGuard(const NestingGuard&) = delete;
    NestingGuard& operator=(const NestingGuard&) = delete;
    // With kMaxNesting 16, the seventeenth parse active at once on a thread is the first one
    // refused.
    bool tooDeep() const { return t_nesting > kMaxNesting; }
};

// A condition's one relation item, or null.
const MMathObject* onlyItem(const MMathList& condition)
{
    // A condition of zero or several items gives null, and valueAt, limit and drawPieceOnGraph
    // then skip that piece.
    return condition.getCount() == 1 ? condition.getAt(0) : nullptr;
}

// The piece with its only variable replaced by the value, simplified.
MExpression pieceAt(const MExpression& piece, const MExpression& value)
{
    // Evaluation by substitution, not a limit: the piece's value at the point itself, simplified
    // with the same code 600 as undefinedValue and simplified.
    MExpression result = piece.substituted(value);
    result.simplifyWith(600);
    return result;
}

MExpression undefinedValue()
{
    // limit returns this for no limit and starts its candidate with it.
    MExpression result = MExpression(1) / MExpression(0);
    result.simplifyWith(600);
    return result;
}

MExpression simplified(MExpression e)
{
    e.simplifyWith(600);
    return e;
}

// The variable brought to the left side: a plain variable on the right is
// swapped over; false when neither side is one.
bool variableOnLeft(MInequality& q)
{
    // Callers pass a copy of the condition, so the swap never changes the stored one.
    if (q.lhs().isPlainVariable(false, false))
        return true;
    if (!q.rhs().isPlainVariable(false, false))
        return false;
    q.swapSides();
    return true;
}

// The end point of the piece at the bound, as an ordered pair in the set
// the kind of end chooses; returns the kind (pieceEndPoint's).
int gatherEnd(const MExpression& piece, const MExpression& bound, bool closedWhenValue,
              MMathSet& openEnds, MMathSet& closedEnds)
{
    MPoint end;
    // Kind 0 gives no end; kind 1, a hole, is always open; kind 2 is closed only when the bound
    // belongs to the condition: x <= 2 on x^2 closes (2, 4), x < 2 leaves it open.
    const int kind = pieceEndPoint(piece, bound, end);
    if (kind == 0)
        return 0;
    const MMathObject pair{MOrderedPair(end)};
    if (kind == 2 && closedWhenValue)
        closedEnds.add(pair);
    else
        openEnds.add(pair);
    return kind;
}

void plotPiece(MGeometryGraph& graph, const MExpression& piece, const MRange* range, int colour)
{
    // Both colour arguments get the same colour; the drawInequalityPiece not-equal case passes a
    // null range.
    graph.plotFunction(piece, colour, colour, 1, 1, 1, 0, 0.01, range);
}

} // namespace

// m_pieces[i] pairs with m_conditions[i]; both vectors grow together, so they always have the same
// length.
void MPiecewiseFunction::addPiece(const MExpression& piece, const MMathList& condition)
{
    m_pieces.push_back(piece);
    m_conditions.push_back(condition);
}

void MPiecewiseFunction::addPiece(const MExpression& piece1, const MMathList& condition1,
                                  const MExpression& piece2, const MMathList& condition2)
{
    addPiece(piece1, condition1);
    addPiece(piece2, condition2);
}

void MPiecewiseFunction::clear()
{
    m_pieces.clear();
    m_conditions.clear();
}

// Takes the text by value, since trimming and cutting it must not change the caller's string. A
// failure before the first pair, or a spent budget, leaves the function empty; a later pair that
// is not found ends the loop and keeps the pairs read.
bool MPiecewiseFunction::parse(CString text)
{
    clear();
    // The guard is made before the depth check, so a refused level is counted too and undone on
    // return.
    const NestingGuard nesting;
    if (nesting.tooDeep()) {
        MWorkBudget::refuse();
        return false;
    }
    // Every level reads what it holds again: reading is charged by the
    // byte, so that deep or long nesting ends in a refusal, not in seconds.
    if (!MWorkBudget::spend(qMax(1, text.GetLength())))
        return false;
    // Spaces, then the outer brackets, then spaces inside them are stripped, and runs of spaces
    // collapse to one, so "[ piecewise   function ...]" meets the prefix test.
    text.Trim(' ');
    const int n = text.GetLength();
    if (n >= 2 && text.GetAt(0) == '[' && text.GetAt(n - 1) == ']')
        text = text.Mid(1, n - 2);
    text.Trim(' ');
    // Replace returns how many it replaced; the loop stops once no double space is left.
    while (text.Replace("  ", " ") > 0) {
    }
    if (!hasPrefix(text, "piecewise function", false) && !hasPrefix(text, "piecewise", false))
        return false;
    // The condition follows "if"; the piece is the other bracket group,
    // before or after it. A group search from a group's opening bracket
    // skips that group.
    int conditionStart = 0, conditionEnd = 0, pieceStart = 0, pieceEnd = 0;
    // The first condition and the first bracket group are both sought from the start.
    if (!findKeywordArgument(text, "if", conditionStart, conditionEnd, 0) ||
        !findBracketedArgument(text, pieceStart, pieceEnd, 0))
        return false;
    // The first group found is the condition's own group; a search from its opening bracket skips
    // it, giving the piece after it.
    if (pieceStart == conditionStart &&
        !findBracketedArgument(text, pieceStart, pieceEnd, conditionStart))
        return false;
    while (true) {
        // Not laid out here: what uses the condition lays it out, and a
        // graph never does.
        MMathList condition;
        // The condition keeps both of its brackets (conditionEnd is inclusive); the piece below
        // drops them: a group at 10..14 gives the three characters from 11.
        condition.parseMarkup(text.Mid(conditionStart, conditionEnd - conditionStart + 1));
        // Checked after the condition is read, since a nested parse inside it may spend or refuse
        // the budget; clearing drops the pairs already read.
        if (MWorkBudget::runOut()) {
            clear();
            return false;
        }
        MExpression piece(text.Mid(pieceStart + 1, pieceEnd - pieceStart - 1).constData());
        piece.simplifyWith(605);
        // Moved in: a condition may hold a piecewise function again.
        m_pieces.push_back(std::move(piece));
        m_conditions.push_back(std::move(condition));
        // Both groups read; the search goes on after the later one.
        const bool pieceLater = pieceEnd > conditionEnd;
        const int last = pieceLater ? pieceEnd : conditionEnd;
        const int lastStart = pieceLater ? pieceStart : conditionStart;
        if (!findKeywordArgument(text, "if", conditionStart, conditionEnd, last + 1) ||
            !findBracketedArgument(text, pieceStart, pieceEnd, lastStart))
            break;
        if (pieceStart == conditionStart &&
            !findBracketedArgument(text, pieceStart, pieceEnd, conditionStart))
            break;
    }
    return true;
}

bool MPiecewiseFunction::isTextual() const
{
    // A single condition that cannot be edited as markup makes the whole function non-textual, and
    // toMarkup then gives an empty text.
    for (const MMathList& condition : m_conditions) {
        if (!condition.isMarkupEditable(true))
            return false;
    }
    return true;
}

CString MPiecewiseFunction::toMarkup() const
{
    if (!isTextual())
        return CString();
    // Written as "[piecewise function P if C, P if C]", the form parse reads back.
    CString text("[piecewise function ");
    for (size_t i = 0; i < m_pieces.size(); ++i) {
        if (i > 0)
            text += ", ";
        CString piece;
        piece.Format("%s if %s", m_pieces[i].editableText(true).constData(),
                     m_conditions[i].toMarkup().constData());
        text += piece;
    }
    return text + "]";
}

bool MPiecewiseFunction::hasMarkupText(int format) const
{
    // Format 2 is checked as format 0, and markupText gets format 2 as it stands.
    const int f = format == 2 ? 0 : format;
    for (size_t i = 0; i < m_pieces.size(); ++i) {
        if (m_pieces[i].markupText(f).IsEmpty() || m_conditions[i].markupText(f).IsEmpty())
            return false;
    }
    return true;
}

CString MPiecewiseFunction::markupText(int format) const
{
    if (format == 0) {
        CString text("\\begin{cases}");
        for (size_t i = 0; i < m_pieces.size(); ++i) {
            if (i > 0)
                text += "\\\\";
            text = joinMathText4(0, text, m_pieces[i].markupText(0), ",&",
                                 m_conditions[i].markupText(0));
        }
        return joinMathText(0, text, "\\end{cases}");
    }
    CString text("{");
    for (size_t i = 0; i < m_pieces.size(); ++i) {
        if (i > 0)
            text = joinMathText(format, text, ",");
        text = joinMathText6(format, text, "(", m_pieces[i].markupText(format), "text(,),",
                             m_conditions[i].markupText(format), ")");
    }
    return joinMathText(format, text, ":}");
}

bool MPiecewiseFunction::valueAt(const MExpression& value, const MExpression& variable,
                                 MExpression& out) const
{
    // Pieces are tried in order and the first whose condition holds wins, so overlapping
    // conditions go to the earlier piece. An equation holds only with the variable on the left: x
    // = 3 holds at 3, 3 = x never.
    for (size_t i = 0; i < m_pieces.size(); ++i) {
        const MMathObject* item = onlyItem(m_conditions[i]);
        if (item == nullptr)
            continue;
        bool holds = false;
        if (const MInequality* q = item->inequality())
            holds = q->isSatisfiedBy(value, variable);
        else if (const MEquation* e = item->equation())
            holds = e->lhs().isEquivalent(variable) && e->rhs().isEquivalent(value);
        else if (const MCompoundInequality* c = item->compoundInequality())
            holds = c->isSatisfiedBy(value, variable);
        if (holds) {
            out = pieceAt(m_pieces[i], value);
            return true;
        }
    }
    // No piece applies; out is left as it was.
    return false;
}

MExpression MPiecewiseFunction::evaluate(const MExpression& value,
                                         const MExpression& variable) const
{
    // When no piece applies the result stays 0, the same as a true value of zero.
    MExpression result(0);
    valueAt(value, variable, result);
    return result;
}

MExpression MPiecewiseFunction::limit(const MExpression& value, const MExpression& variable,
                                      int side) const
{
    // The probes half a unit either side tell which side a condition covers: for x < 2 at 2, 3/2
    // satisfies it and 5/2 does not, so the piece lies on the left.
    MExpression candidate = undefinedValue();
    const MExpression below = simplified(value - MExpression(1) / MExpression(2));
    const MExpression above = simplified(value + MExpression(1) / MExpression(2));
    for (size_t i = 0; i < m_pieces.size(); ++i) {
        const MMathObject* item = onlyItem(m_conditions[i]);
        const MInequality* q = item != nullptr ? item->inequality() : nullptr;
        // Only single-inequality conditions with their boundary at the point count; equations and
        // compound conditions are skipped.
        if (q == nullptr || !q->isBoundaryAt(value, variable))
            continue;
        const bool left = q->isSatisfiedBy(below, variable);
        const bool right = q->isSatisfiedBy(above, variable);
        const MExpression at = pieceAt(m_pieces[i], value);
        // A piece on the asked side, or for side 0 one covering both sides, answers at once.
        // Otherwise two pieces must agree: x < 2 on x^2 and x >= 2 on 2x both give 4 at 2, so the
        // second returns 4.
        if ((left && side == -1) || (right && side == 1) || (left && right && side == 0))
            return at;
        // A two-sided limit needs the pieces on both sides to agree.
        if (at.isEquivalent(candidate))
            return at;
        candidate = at;
    }
    return undefinedValue();
}

bool MPiecewiseFunction::isContinuousAt(const MExpression& value, const MExpression& variable) const
{
    // Each of f(value), f(value - 0.01) and f(value + 0.01) must be found, and both gaps must be
    // at most 0.1: x^2 at 2 gives 3.9601 on the left, a gap of 0.0399.
    MExpression f, left, right;
    if (!valueAt(value, variable, f) ||
        !valueAt(simplified(value - MExpression(0.01)), variable, left) ||
        !valueAt(simplified(value + MExpression(0.01)), variable, right))
        return false;
    double dl = 0, dr = 0;
    const MExpression gapLeft(MExpression::AbsoluteValue, new MExpression(left - f));
    const MExpression gapRight(MExpression::AbsoluteValue, new MExpression(right - f));
    return gapLeft.evaluate(dl) && gapRight.evaluate(dr) && dl <= 0.1 && dr <= 0.1;
}

int MPiecewiseFunction::fingerprint() const
{
    // Plain sums ignore order and wrap in unsigned arithmetic. Pieces and conditions are summed
    // apart, so exchanging two pieces' conditions keeps the fingerprint.
    quint32 pieces = 0, conditions = 0;
    for (const MExpression& piece : m_pieces)
        pieces += piece.hash();
    for (const MMathList& condition : m_conditions)
        conditions += quint32(condition.fingerprint());
    return int(pieces + 101u * conditions);
}

void MPiecewiseFunction::setDisplayCode(int code)
{
    // Only the pieces are changed; conditions keep their display code.
    for (MExpression& piece : m_pieces)
        piece.setDisplayCodeEverywhere(code);
}

void MPiecewiseFunction::drawInequalityPiece(MGeometryGraph& graph, const MExpression& piece,
                                             MInequality q, MMathSet& openEnds,
                                             MMathSet& closedEnds, int colour) const
{
    if (!variableOnLeft(q))
        return;
    const int relation = q.getRelation();
    // x ≠ 3 plots the piece unbounded and leaves an open end at x = 3.
    if (relation == MInequality::NotEqual) {
        plotPiece(graph, piece, nullptr, colour);
        gatherEnd(piece, q.rhs(), false, openEnds, closedEnds);
        return;
    }
    double v = 0;
    // The bound must evaluate to a number, or nothing is drawn.
    if (relation == MInequality::InvalidRelation || !q.rhs().evaluate(v))
        return;
    int xMin = 0, xMax = 0, yMin = 0, yMax = 0;
    graph.getRange(xMin, xMax, yMin, yMax);
    // Starts as the graph's x span: on -10..10, x < 3 gives -10..3, while x > 12 gives 12..10,
    // which is empty and plots nothing.
    MRange range(xMin, 0, xMax, 0);
    if (relation == MInequality::Less || relation == MInequality::LessOrEqual)
        range.high = v;
    else
        range.low = v;
    if (!(range.high > range.low))
        return;
    plotPiece(graph, piece, &range, colour);
    const bool inclusive =
        relation == MInequality::LessOrEqual || relation == MInequality::GreaterOrEqual;
    gatherEnd(piece, q.rhs(), inclusive, openEnds, closedEnds);
}

void MPiecewiseFunction::drawAndPiece(MGeometryGraph& graph, const MExpression& piece,
                                      MInequality first, MInequality second, MMathSet& openEnds,
                                      MMathSet& closedEnds, int colour) const
{
    // Both are copies; each must have the variable on the left.
    if (!variableOnLeft(first) || !variableOnLeft(second))
        return;
    // Puts the lower bound first: x < 5 and x >= 1 become x >= 1, x < 5. Two bounds of one
    // direction fail the next test and draw nothing.
    if (!first.isGreater())
        swapInequalities(first, second);
    if (!first.isGreater() || !second.isLess())
        return;
    double low = 0, high = 0;
    if (!first.rhs().evaluate(low) || !second.rhs().evaluate(high))
        return;
    int xMin = 0, xMax = 0, yMin = 0, yMax = 0;
    graph.getRange(xMin, xMax, yMin, yMax);
    // An empty interval, or one lying wholly off the graph, is skipped. The plot is clipped to the
    // graph, but the ends are gathered at the unclipped bounds.
    if (low >= high || high < xMin || low > xMax)
        return;
    const MRange range(qMax(low, double(xMin)), 0, qMin(high, double(xMax)), 0);
    plotPiece(graph, piece, &range, colour);
    gatherEnd(piece, first.rhs(), first.getRelation() == MInequality::GreaterOrEqual, openEnds,
              closedEnds);
    gatherEnd(piece, second.rhs(), second.getRelation() == MInequality::LessOrEqual, openEnds,
              closedEnds);
}

void MPiecewiseFunction::drawPieceOnGraph(MGeometryGraph& graph, const MExpression& piece,
                                          const MMathList& condition, MMathSet& openEnds,
                                          MMathSet& closedEnds, int colour) const
{
    // The output sets are emptied first, so they hold only this piece's ends.
    openEnds.clear();
    closedEnds.clear();
    const MMathObject* item = onlyItem(condition);
    if (item == nullptr)
        return;
    // x = c plots nothing and gathers one closed point; c = x gathers nothing.
    if (const MEquation* e = item->equation()) {
        if (e->lhs().isPlainVariable(false, false))
            gatherEnd(piece, e->rhs(), true, openEnds, closedEnds);
    } else if (const MInequality* q = item->inequality()) {
        drawInequalityPiece(graph, piece, *q, openEnds, closedEnds, colour);
    } else if (const MCompoundInequality* c = item->compoundInequality()) {
        if (c->getJoin() == MCompoundInequality::Or) {
            // Each part of an "or" is drawn as a one-item condition through this same method, and
            // the ends of both parts are united. Joins other than Or and And draw nothing.
            for (const MInequality* part : {&c->first(), &c->second()}) {
                MMathSet open, closed;
                drawPieceOnGraph(graph, piece, MMathList(MMathObject(*part)), open, closed, colour);
                openEnds.unite(open);
                closedEnds.unite(closed);
            }
        } else if (c->getJoin() == MCompoundInequality::And) {
            drawAndPiece(graph, piece, c->first(), c->second(), openEnds, closedEnds, colour);
        }
    }
}

void MPiecewiseFunction::drawOnGraph(MGeometryGraph& graph, int colour) const
{
    MMathSet open, closed;
    for (size_t i = 0; i < m_pieces.size(); ++i) {
        MMathSet pieceOpen, pieceClosed;
        drawPieceOnGraph(graph, m_pieces[i], m_conditions[i], pieceOpen, pieceClosed, colour);
        open.unite(pieceOpen);
        closed.unite(pieceClosed);
    }
    // A point closed by one piece and open in another is no hole; where the
    // function is continuous it needs no dot at all.
    const MMathSet both = MMathSet::intersection(closed, open);
    open.subtract(both);
    const MExpression x("x");
    for (int i = 0; i < both.getCount(); ++i) {
        const MOrderedPair* p = both.getAt(i)->orderedPair();
        if (p != nullptr && isContinuousAt(p->x, x))
            closed.remove(*both.getAt(i));
    }
    // Open ends become point markers; closed ends become points in the colour, alpha 255.
    for (int i = 0; i < open.getCount(); ++i) {
        if (const MOrderedPair* p = open.getAt(i)->orderedPair())
            graph.makePointMarker(*p, colour);
    }
    for (int i = 0; i < closed.getCount(); ++i) {
        if (const MOrderedPair* p = closed.getAt(i)->orderedPair()) {
            if (MPointElement* dot = graph.addPointFromPair(*p))
                dot->style().setColor(colour, 255);
        }
    }
}

MGeometryGraph* MPiecewiseFunction::makeGraph(int xMin, int xMax, int yMin, int yMax, double height,
                                              double width, int labelAxes, int drawGrid,
                                              int squareAspectRatio, int labelScale,
                                              int colour) const
{
    // The caller owns the new graph, returned with the function already drawn on it.
    auto* graph = new MGeometryGraph(xMin, xMax, yMin, yMax, height, width, labelAxes, drawGrid,
                                     squareAspectRatio, labelScale, CString(), 1, 1, 0);
    drawOnGraph(*graph, colour);
    return graph;
}

// Both arguments are copies, so simplifying them never reaches the caller. The result is 0 when
// the analysis fails or a value cannot be evaluated, 1 when the end is one of the holes listed,
// and 2 otherwise.
int pieceEndPoint(MExpression piece, MExpression end, MPoint& out)
{
    MSolutionSet holes, asymptotes;
    if (!piece.findAsymptotesAndHoles(holes, asymptotes, nullptr))
        return 0;
    double x = 0, y = 0;
    // Only a hole set of kind -3 is searched.
    if (holes.getKind() == -3) {
        MExpression hole;
        for (int i = 0; holes.getSolution(i, hole); ++i) {
            if (!hole.isEquivalent(end))
                continue;
            // The removable factor cancels: the value the piece would have.
            MExpression tidy(piece);
            // If 2 is listed as a hole of (x^2-4)/(x-2), the simplified piece gives (2, 4) at it.
            tidy.simplifyWith(600);
            if (!end.evaluate(x) || !tidy.evaluateAt(x, y, 0))
                return 0;
            out = MPoint(x, y);
            return 1;
        }
    }
    if (!end.evaluate(x) || !piece.evaluateAt(x, y, 0))
        return 0;
    out = MPoint(x, y);
    return 2;
}

void swapInequalities(MInequality& a, MInequality& b)
{
    // Swaps the two inequalities whole, relation and both sides alike.
    std::swap(a, b);
}
