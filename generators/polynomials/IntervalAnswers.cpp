/*
 * Writes inequality answers as a union of intervals and points from one pass over the sorted
 * critical values. PieceWriter holds the piece in progress: open stores a left end, close writes
 * the bracketed pair, point writes a braced value, and written tells whether a union sign must
 * come before the next piece. intervalAnswer drives it by multiplicity parity and inclusiveness,
 * and drawRelation picks a new question's relation.
 */
#include "generators/polynomials/IntervalAnswers.h"

#include "Common/MMathObject.h"
#include "Common/containers/MVerticalList.h"
#include "Common/numbers/MTerm.h"
#include "Common/numbers/MVariableFactor.h"
#include "Common/relations/MSolutionSet.h"
#include "util/core/Random.h"

const char* const kUnionText = "\u222A";
const char* const kEmptySetText = "\u00D8";

namespace {

MExpression infinity(int sign)
{
    return MExpression(MTerm(MSymbol::Infinity, 1, sign));
}

int pieceStyle(bool leftClosed, bool rightClosed)
{
    // A closed end takes a square bracket: left closed only gives [a, b).
    if (leftClosed && rightClosed)
        return MVerticalList::Squares;
    if (leftClosed)
        return MVerticalList::SquareParen;
    if (rightClosed)
        return MVerticalList::ParenSquare;
    return MVerticalList::Parens;
}

// The piece being written: its left end, then its right end and brackets.
class PieceWriter
{
public:
    explicit PieceWriter(MMathList& out) : m_out(out) {}

    // Nothing reaches the output until close, so an open piece can still be split or finished.
    void open(const MExpression& left, bool leftClosed)
    {
        m_left = left;
        m_leftClosed = leftClosed;
        m_open = true;
    }
    void close(const MExpression& right, bool rightClosed)
    {
        MMathList line;
        line.add(MMathObject(m_left));
        line.add(MMathObject(", "));
        line.add(MMathObject(right));
        MVerticalList piece;
        piece.addLine(line);
        piece.setBracketStyle(pieceStyle(m_leftClosed, rightClosed));
        m_out.add(MMathObject(piece));
        m_open = false;
        m_written = true;
    }
    void point(const MExpression& value)
    {
        m_out.append(pointSetAnswer(value));
        m_written = true;
    }
    void unionSign() { m_out.add(MMathObject(kUnionText)); }

    bool isOpen() const { return m_open; }
    bool leftClosed() const { return m_leftClosed; }
    bool written() const { return m_written; }

private:
    MMathList& m_out;
    MExpression m_left;
    bool m_leftClosed = false;
    bool m_open = false;
    bool m_written = false;
};

} // namespace

MMathList intervalAnswer(const MSolutionSet& criticalPoints, const MSolutionSet& denominatorZeros,
                         int relation, bool startsInside)
{
    const bool inclusive = isInclusiveRelation(relation);
    MMathList out;
    PieceWriter piece(out);
    // The first piece opens at −∞, which is never closed.
    if (startsInside)
        piece.open(infinity(-1), false);
    for (int i = 0; i < criticalPoints.getCount(); ++i) {
        MExpression v;
        int multiplicity = 1;
        criticalPoints.getSolution(i, v, multiplicity);
        // A critical value belongs to the answer only under an inclusive relation and only when it
        // is not a zero of the denominator.
        const bool closable = inclusive && !denominatorZeros.contains(v);
        // Odd multiplicity changes the sign. For (x − 1)(x − 3) < 0, startsInside is false, 1
        // opens the piece and 3 closes it, giving (1, 3), or [1, 3] under ≤.
        if (multiplicity % 2 != 0) {
            if (piece.isOpen()) {
                piece.close(v, closable);
            } else {
                if (piece.written())
                    piece.unionSign();
                piece.open(v, closable);
            }
        } else if (piece.isOpen()) {
            // For (x − 1)^2 > 0, 1 cannot be closed, so (−∞, 1) ∪ (1, ∞) results; under ≥ the
            // piece simply runs on through 1.
            if (!closable) {
                // The sign stays, but v itself is not a solution.
                piece.close(v, false);
                piece.unionSign();
                piece.open(v, false);
            }
        } else if (closable) {
            if (piece.written())
                piece.unionSign();
            piece.point(v);
        }
    }
    // A piece still open after the last critical value runs to +∞.
    if (piece.isOpen())
        piece.close(infinity(1), false);
    // For example, (x − 1)^2 < 0 leaves the output empty, so it is written as "Ø".
    if (out.getCount() == 0)
        out.add(MMathObject(kEmptySetText));
    return out;
}

MMathList pointSetAnswer(const MExpression& value)
{
    MVerticalList set;
    set.addLine(MMathObject(value));
    set.setBracketStyle(MVerticalList::Braces);
    return MMathList(MMathObject(set));
}

int drawRelation()
{
    // Overall: ">" 25%, "<" 0.75 × 0.33 ≈ 24.75%, and "≥" and "≤" about 25.1% each.
    if (randomChance(25))
        return kRelationGreater;
    if (randomChance(33))
        return kRelationLess;
    return randomChance(50) ? kRelationGreaterOrEqual : kRelationLessOrEqual;
}
