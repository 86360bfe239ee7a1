/*
 * Compares math content by value rather than by form. Lists, objects and expressions are read into
 * a flat sequence of pieces: blank-free lower-case text, numbers with their shown form,
 * non-numeric expressions, solution sets and other objects. Two sequences match when they have the
 * same length and each pair of pieces agrees. Numbers agree within a relative tolerance,
 * expressions in one variable are sampled at fixed points, and degree signs are removed first. The
 * same reading lists the numbers a list shows, and writtenNumbers finds signed decimal numbers in
 * plain text.
 */
#include "Common/containers/ChoiceValues.h"

#include "Common/MMathObject.h"
#include "Common/composite/MOrderedNTuple.h"
#include "Common/composite/MOrderedPair.h"
#include "Common/containers/MFancyText.h"
#include "Common/containers/MMathList.h"
#include "Common/containers/MVerticalList.h"
#include "Common/expression/MExpression.h"
#include "Common/numbers/MNumber.h"
#include "Common/numbers/MTerm.h"
#include "Common/relations/MApproximation.h"
#include "Common/relations/MCompoundInequality.h"
#include "Common/relations/MEquation.h"
#include "Common/relations/MInequality.h"
#include "Common/relations/MSolutionSet.h"

#include <algorithm>
#include <cmath>

namespace {

// Numbers as shown are compared all but exactly: the tolerance absorbs only
// the rounding of binary arithmetic (0.1 + 0.2 beside 0.3, 1/2 beside 0.5).
constexpr double kNumberTolerance = 1e-9;
// Values of functions come of different formulas at a sample point.
constexpr double kSampleTolerance = 1e-6;

bool agreeWithin(double a, double b, double tolerance)
{
    // The tolerance is relative above magnitude 1 and absolute below it. With 1e-9, 1000 and
    // 1000.0000005 agree (difference 5e-7 against 1e-6), while 0.5 and 0.5000001 do not.
    const double scale = std::max(1.0, std::max(std::fabs(a), std::fabs(b)));
    return std::fabs(a - b) <= tolerance * scale;
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool isAsciiLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

const char kTrueMinus[] = "\xE2\x88\x92";

// A sign may stand before digits at the start or after a character that
// cannot end an operand ("x-5" and "3-5" are differences).
bool signMayStandAfter(char c)
{
    return !isDigit(c) && !isAsciiLetter(c) && c != ')' && c != ']' && c != '.';
}

MShownNumber formOf(const MExpression& e, double value)
{
    // Sorts out how a constant was written. A variable-free term is Whole for an integer
    // coefficient, Decimal with its places (Whole when there are none), or Fraction. A quotient of
    // two integer-valued children is a Fraction. Anything else stays Exact.
    MShownNumber shown;
    shown.value = value;
    shown.form = MNumberForm::Exact;
    if (e.nodeType() == MExpression::TermNode && e.term().variableCount(false, false) == 0) {
        const MNumber c = e.term().coefficient();
        if (c.isReal()) {
            if (c.isIntegerKind()) {
                shown.form = MNumberForm::Whole;
            } else if (c.isDecimal()) {
                shown.decimals = c.decimalPlaces();
                shown.form = shown.decimals > 0 ? MNumberForm::Decimal : MNumberForm::Whole;
            } else if (c.isFraction()) {
                shown.form = MNumberForm::Fraction;
            }
        }
    } else if (e.nodeType() == MExpression::Quotient && e.childCount() == 2) {
        int n = 0;
        int d = 0;
        if (e.child(0)->getIntegerValue(n) && e.child(1)->getIntegerValue(d))
            shown.form = MNumberForm::Fraction;
    }
    return shown;
}

// One piece of a list read for its value.
struct Piece
{
    enum Kind
    {
        Text,
        Number,
        Expression,
        SolutionSet,
        Object,
    };
    Kind kind = Text;
    QByteArray text;
    MShownNumber number;
    const MExpression* expression = nullptr;
    const MSolutionSet* set = nullptr;
    const MMathObject* object = nullptr;
};

// Reads lists into pieces. The pieces point into the lists read, which must
// outlive them.
class PieceReader
{
public:
    std::vector<Piece> pieces;

    void list(const MMathList& list)
    {
        // Null items are skipped, so they add no piece.
        for (int i = 0; i < list.getCount(); ++i)
            if (const MMathObject* item = list.getAt(i))
                object(*item);
    }

    void object(const MMathObject& item)
    {
        // A relation is read as its left side, a marker piece and its right side, so "x = 2" and
        // "x=2" read alike and the relation can never merge into the text around it.
        switch (item.kind()) {
        case MMathObject::Empty:
            return;
        case MMathObject::TextKind:
            if (const CString* t = item.text())
                text(QByteArray(t->constData(), t->GetLength()));
            return;
        case MMathObject::FancyTextKind:
            if (const MFancyText* t = item.fancyText())
                text(QByteArray(t->text().constData(), t->text().GetLength()));
            return;
        case MMathObject::ExpressionKind:
            if (const MExpression* e = item.expression())
                expression(*e);
            return;
        case MMathObject::EquationKind:
            if (const MEquation* r = item.equation())
                relation(r->lhs(), "=", r->rhs());
            return;
        case MMathObject::ApproximationKind:
            if (const MApproximation* r = item.approximation())
                relation(r->lhs(), "\xE2\x89\x88", r->rhs());
            return;
        case MMathObject::InequalityKind:
            if (const MInequality* r = item.inequality())
                inequality(*r);
            return;
        case MMathObject::CompoundInequalityKind:
            if (const MCompoundInequality* r = item.compoundInequality()) {
                inequality(r->first());
                mark(QByteArray("\x1Fjoin") + QByteArray::number(r->getJoin()));
                inequality(r->second());
            }
            return;
        case MMathObject::OrderedPairKind:
            // Pairs and tuples are spelt out as bracket and comma text around their components.
            // (1, 2) reads as text "(", number 1, text ",", number 2, text ")".
            if (const MOrderedPair* p = item.orderedPair()) {
                text("(");
                expression(p->x);
                text(",");
                expression(p->y);
                text(")");
            }
            return;
        case MMathObject::OrderedNTupleKind:
            if (const MOrderedNTuple* t = item.orderedNTuple()) {
                text("(");
                for (int i = 0; i < t->count(); ++i) {
                    if (i > 0)
                        text(",");
                    expression(t->components[size_t(i)]);
                }
                text(")");
            }
            return;
        case MMathObject::SolutionSetKind:
            if (const MSolutionSet* s = item.solutionSet()) {
                // Pending text is flushed first so that it stays in order ahead of the set.
                flush();
                Piece piece;
                piece.kind = Piece::SolutionSet;
                piece.set = s;
                pieces.push_back(piece);
            }
            return;
        case MMathObject::VerticalListKind:
            if (const MVerticalList* v = item.verticalList()) {
                for (int n = 0; n < v->getCount(); ++n) {
                    // A line break that no text can hold.
                    if (n > 0)
                        mark("\x1E");
                    if (const MMathList* line = v->line(n))
                        list(*line);
                }
            }
            return;
        default: {
            // Any other kind is kept whole and later compared with its own operator==.
            flush();
            Piece piece;
            piece.kind = Piece::Object;
            piece.object = &item;
            pieces.push_back(piece);
            return;
        }
        }
    }

    // Text: its numbers as number pieces, the rest without blanks and in
    // lower case, joined to the text next to it.
    void text(const QByteArray& t)
    {
        // "x = 3.50 cm" leaves "x = " pending, adds the number 3.5 with 2 decimals as Decimal, and
        // leaves " cm" pending to join whatever text follows.
        int from = 0;
        for (const MWrittenNumber& n : writtenNumbers(t)) {
            m_pending += t.mid(from, n.offset - from);
            MShownNumber shown;
            shown.value = n.value;
            shown.decimals = n.decimals;
            shown.form = n.decimals > 0 ? MNumberForm::Decimal : MNumberForm::Whole;
            number(shown);
            from = n.offset + n.length;
        }
        m_pending += t.mid(from);
    }

    void expression(const MExpression& e)
    {
        double value = 0;
        // Only a legal, variable-free expression with a finite value becomes a number. A quotient
        // 1/2 and a decimal 0.5 therefore both compare as 0.5, and only their forms differ.
        if (e.isLegal() && e.variableCount(true, true) == 0 && e.evaluate(value) &&
            std::isfinite(value)) {
            number(formOf(e, value));
            return;
        }
        flush();
        Piece piece;
        piece.kind = Piece::Expression;
        piece.expression = &e;
        pieces.push_back(piece);
    }

    // Ends the text read so far.
    void flush()
    {
        // Blanks are dropped and letters lowered, so "Per Cent" and "percent" match. Text that is
        // empty after this leaves no piece.
        QByteArray kept;
        kept.reserve(m_pending.size());
        for (char c : qAsConst(m_pending))
            if (!isBlank(c))
                kept += c;
        m_pending.clear();
        if (kept.isEmpty())
            return;
        Piece piece;
        piece.kind = Piece::Text;
        piece.text = kept.toLower();
        pieces.push_back(piece);
    }

private:
    void number(const MShownNumber& shown)
    {
        flush();
        Piece piece;
        piece.kind = Piece::Number;
        piece.number = shown;
        pieces.push_back(piece);
    }

    // A text piece of its own that no written text can run into.
    void mark(const QByteArray& m)
    {
        flush();
        Piece piece;
        piece.kind = Piece::Text;
        piece.text = m;
        pieces.push_back(piece);
    }

    void relation(const MExpression& lhs, const char* sign, const MExpression& rhs)
    {
        expression(lhs);
        mark(QByteArray("\x1F") + sign);
        expression(rhs);
    }

    void inequality(const MInequality& r)
    {
        expression(r.lhs());
        mark(QByteArray("\x1Frelation") + QByteArray::number(r.getRelation()));
        expression(r.rhs());
    }

    QByteArray m_pending;
};

std::vector<Piece> piecesOf(const MMathList& list)
{
    PieceReader reader;
    reader.list(list);
    // The final flush turns any text still pending into a piece.
    reader.flush();
    return std::move(reader.pieces);
}

bool setsEqualInValue(const MSolutionSet& a, const MSolutionSet& b)
{
    // The kinds must match, and AllReals needs nothing more. Otherwise the counts must match, and
    // each value of a is paired with the first unused equal value of b. {1, 1} against {1, 2}
    // fails because the second 1 finds only 2 left.
    if (a.getKind() != b.getKind())
        return false;
    if (a.getKind() == MSolutionSet::AllReals)
        return true;
    const int count = a.getCount();
    if (count != b.getCount())
        return false;
    std::vector<MExpression> left(static_cast<size_t>(count));
    std::vector<MExpression> right(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        a.getSolution(i, left[size_t(i)]);
        b.getSolution(i, right[size_t(i)]);
    }
    // Every value of a matched to a value of b not matched before.
    std::vector<bool> used(static_cast<size_t>(count), false);
    for (const MExpression& v : left) {
        bool matched = false;
        for (size_t j = 0; j < right.size() && !matched; ++j) {
            if (!used[j] && equalInValue(v, right[j])) {
                used[j] = true;
                matched = true;
            }
        }
        if (!matched)
            return false;
    }
    return true;
}

bool piecesEqualInValue(const Piece& a, const Piece& b)
{
    if (a.kind != b.kind)
        return false;
    switch (a.kind) {
    case Piece::Text:
        return a.text == b.text;
    case Piece::Number:
        return agreeWithin(a.number.value, b.number.value, kNumberTolerance);
    case Piece::Expression:
        return equalInValue(*a.expression, *b.expression);
    case Piece::SolutionSet:
        return setsEqualInValue(*a.set, *b.set);
    case Piece::Object:
        // Other objects are compared with their own equality, not by value.
        return *a.object == *b.object;
    }
    return false;
}

bool piecesEqualInValue(const std::vector<Piece>& a, const std::vector<Piece>& b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (!piecesEqualInValue(a[i], b[i]))
            return false;
    return true;
}

void collectNumbers(const std::vector<Piece>& pieces, std::vector<MShownNumber>& out)
{
    for (const Piece& piece : pieces) {
        if (piece.kind == Piece::Number) {
            out.push_back(piece.number);
        } else if (piece.kind == Piece::SolutionSet) {
            // Each solution value goes through a fresh reader: a value that evaluates becomes a
            // number and is kept, and a non-numeric one adds nothing. expression never leaves text
            // pending, so no flush is needed.
            for (int i = 0; i < piece.set->getCount(); ++i) {
                MExpression value;
                if (!piece.set->getSolution(i, value))
                    continue;
                PieceReader reader;
                reader.expression(value);
                // The pieces of a copy: only their numbers are kept.
                collectNumbers(reader.pieces, out);
            }
        }
    }
}

} // namespace

bool agreeAtPoints(const MExpression& f, const MExpression& g, char symbol,
                   const std::vector<double>& points, const MSampleAgreement& agree)
{
    // A value counts as defined only when evaluation with the symbol set to x succeeds and is
    // finite. The callback judges each point, and the first refusal ends the check.
    for (double x : points) {
        double vf = 0;
        double vg = 0;
        const bool definedF = f.evaluate(vf, symbol, x) && std::isfinite(vf);
        const bool definedG = g.evaluate(vg, symbol, x) && std::isfinite(vg);
        if (!agree(definedF, vf, definedG, vg))
            return false;
    }
    return true;
}

const std::vector<double>& valueSamplePoints()
{
    // Twelve fixed points between -75.98 and 141.3, built once on first use.
    static const std::vector<double> points = {-75.98, -28.51, -8.37, -1.37, 0.61,  2.29,
                                               3.71,   9.13,   20.93, 36.14, 57.77, 141.3};
    return points;
}

namespace {

bool equalInValueWithoutDegreeSigns(const MExpression& a, const MExpression& b);

} // namespace

// A degree sign marks its number as an angle in degrees, the unit in which
// the expression evaluates its functions anyway; read with its sign the
// number would count as a variable (sin 70° + sin 20° sampled as
// sin 70t + sin 20t), so two sums of equal value would differ.
bool equalInValue(const MExpression& a, const MExpression& b)
{
    // Stripping works on copies, so the caller's expressions are untouched. The originals are
    // compared when neither had a sign.
    MExpression plainA(a);
    MExpression plainB(b);
    const bool signsA = plainA.removeDegreeSigns();
    const bool signsB = plainB.removeDegreeSigns();
    if (signsA || signsB)
        return equalInValueWithoutDegreeSigns(plainA, plainB);
    return equalInValueWithoutDegreeSigns(a, b);
}

namespace {

bool equalInValueWithoutDegreeSigns(const MExpression& a, const MExpression& b)
{
    if (!a.isLegal() || !b.isLegal())
        return false;
    const int variablesA = a.variableCount(true, true);
    const int variablesB = b.variableCount(true, true);
    // With more than one variable on either side, the comparison falls back to isEquivalent.
    if (variablesA > 1 || variablesB > 1)
        return a.isEquivalent(b);
    // Two constants compare their finite values with kNumberTolerance. Two undefined values fall
    // back to isEquivalent, and one defined against one undefined differ.
    if (variablesA == 0 && variablesB == 0) {
        double va = 0;
        double vb = 0;
        const bool definedA = a.evaluate(va) && std::isfinite(va);
        const bool definedB = b.evaluate(vb) && std::isfinite(vb);
        if (definedA && definedB)
            return agreeWithin(va, vb, kNumberTolerance);
        return !definedA && !definedB && a.isEquivalent(b);
    }
    // In one variable, both sides must use the same letter; a constant against an expression
    // samples that expression's letter. At each point both sides must be defined together and
    // agree within 1e-6.
    const char symbolA = variablesA > 0 ? a.zivodiVariable() : 0;
    const char symbolB = variablesB > 0 ? b.zivodiVariable() : 0;
    if (symbolA != 0 && symbolB != 0 && symbolA != symbolB)
        return false;
    const char symbol = symbolA != 0 ? symbolA : symbolB;
    int compared = 0;
    const bool agree = agreeAtPoints(
        a, b, symbol, valueSamplePoints(),
        [&compared](bool definedA, double va, bool definedB, double vb) {
            if (definedA != definedB)
                return false;
            if (!definedA)
                return true;
            ++compared;
            return agreeWithin(va, vb, kSampleTolerance);
        });
    if (!agree)
        return false;
    // If no sample point was defined on both sides, isEquivalent decides.
    return compared > 0 || a.isEquivalent(b);
}

} // namespace

bool equalInValue(const MMathObject& a, const MMathObject& b)
{
    // Each object is read alone, and a final flush turns its trailing text into a piece.
    PieceReader left;
    left.object(a);
    left.flush();
    PieceReader right;
    right.object(b);
    right.flush();
    return piecesEqualInValue(left.pieces, right.pieces);
}

bool equalInValue(const MMathList& a, const MMathList& b)
{
    return piecesEqualInValue(piecesOf(a), piecesOf(b));
}

std::vector<MShownNumber> shownNumbers(const MMathList& list)
{
    std::vector<MShownNumber> numbers;
    collectNumbers(piecesOf(list), numbers);
    return numbers;
}

std::vector<MWrittenNumber> writtenNumbers(const QByteArray& text)
{
    std::vector<MWrittenNumber> found;
    const int size = text.size();
    int i = 0;
    // Digit runs are scanned from left to right. A run that directly follows a digit and a point
    // is skipped, so "1.2.3" yields only 1.2.
    while (i < size) {
        if (!isDigit(text[i])) {
            ++i;
            continue;
        }
        // A run of digits that does not continue one just read (after a
        // point that ended it, "1.2.3", the rest is text).
        if (i > 0 && text[i - 1] == '.' && i > 1 && isDigit(text[i - 2])) {
            while (i < size && isDigit(text[i]))
                ++i;
            continue;
        }
        MWrittenNumber n;
        int start = i;
        while (i < size && isDigit(text[i]))
            ++i;
        // A point counts as decimal only with a digit after it, so "5." reads as 5 with 0
        // decimals.
        if (i + 1 < size && text[i] == '.' && isDigit(text[i + 1])) {
            const int point = i;
            ++i;
            while (i < size && isDigit(text[i]))
                ++i;
            n.decimals = i - point - 1;
        }
        QByteArray digits = text.mid(start, i - start);
        // The sign before it.
        if (start >= 1 && text[start - 1] == '-' &&
            (start == 1 || signMayStandAfter(text[start - 2]))) {
            --start;
            digits.prepend('-');
        } else if (start >= 3 && text.mid(start - 3, 3) == kTrueMinus &&
                   (start == 3 || signMayStandAfter(text[start - 4]))) {
            start -= 3;
            digits.prepend('-');
            n.trueMinus = true;
        }
        bool ok = false;
        n.value = digits.toDouble(&ok);
        if (!ok || !std::isfinite(n.value))
            continue;
        n.offset = start;
        n.length = i - start;
        found.push_back(n);
    }
    return found;
}
