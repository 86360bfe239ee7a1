/*
 * Holds an ordered n-tuple as a vector of expressions and gives it printable behaviour: plain and
 * bracketed text, an order-dependent hash, drawing between stretched parentheses, LaTeX or
 * AsciiMath markup, and archiving. Components are 0-based, and the indexed accessors check the
 * index before touching the vector. Loading reads the schema, then the count, then each
 * expression, refusing a count the archive cannot hold before any storage is made. The children
 * list hands out pointers into the vector, so set or resize replaces the storage they point into.
 */
#include "Common/composite/MOrderedNTuple.h"

#include "Common/RecordSchema.h"
#include "Common/composite/MOrderedPair.h"
#include "object/CArchive.h"
#include "object/MException.h"
#include "util/core/MathFonts.h"
#include "util/core/MathText.h"
#include "util/core/StretchedBrackets.h"
#include "util/core/TextRun.h"

M_IMPLEMENT_SERIAL(MOrderedNTuple, CObject, 1)

MOrderedNTuple::MOrderedNTuple() = default;

MOrderedNTuple::MOrderedNTuple(const MExpression& a, const MExpression& b, const MExpression& c)
{
    set(a, b, c);
}

// Copy construction copies both bases; assignment below copies only the components.
MOrderedNTuple::MOrderedNTuple(const MOrderedNTuple& other)
    : CObject(other), MPrintable(other), components(other.components)
{
}

MOrderedNTuple& MOrderedNTuple::operator=(const MOrderedNTuple& other)
{
    if (this != &other) {
        components = other.components;
    }
    return *this;
}

MOrderedNTuple::~MOrderedNTuple() = default;

void MOrderedNTuple::set(const MExpression& a, const MExpression& b, const MExpression& c)
{
    // Copies first: a, b or c may be one of this tuple's own components.
    std::vector<MExpression> fresh{a, b, c};
    components.swap(fresh);
}

// Clears first, so each of the n components is a default expression and no old value is kept; n of
// 0 or less leaves the tuple empty.
void MOrderedNTuple::resize(int n)
{
    components.clear();
    if (n > 0) {
        components.resize(size_t(n));
    }
}

bool MOrderedNTuple::setAt(int i, const MExpression& e)
{
    // An index out of range returns false and changes nothing.
    if (i < 0 || i >= count()) {
        return false;
    }
    components[size_t(i)] = e;
    return true;
}

bool MOrderedNTuple::getAt(int i, MExpression& out) const
{
    if (i < 0 || i >= count()) {
        return false;
    }
    out = components[size_t(i)];
    return true;
}

MExpression MOrderedNTuple::at(int i) const
{
    // An index out of range yields a default expression rather than failing.
    if (i < 0 || i >= count()) {
        return MExpression();
    }
    return components[size_t(i)];
}

bool MOrderedNTuple::toOrderedPair(MOrderedPair& out) const
{
    // Only an exact pair converts; out is left untouched otherwise.
    if (count() != 2) {
        return false;
    }
    out.x = components[0];
    out.y = components[1];
    return true;
}

bool MOrderedNTuple::operator==(const MOrderedNTuple& other) const
{
    // Components are compared pairwise in order by isEquivalent; two empty tuples are equal.
    if (count() != other.count()) {
        return false;
    }
    for (size_t i = 0; i < components.size(); ++i) {
        if (!components[i].isEquivalent(other.components[i])) {
            return false;
        }
    }
    return true;
}

CString MOrderedNTuple::plainText() const
{
    if (components.empty()) {
        return "(Empty n-tuple)";
    }
    CString s = "(";
    for (size_t i = 0; i < components.size(); ++i) {
        if (i > 0) {
            s += ", ";
        }
        s += components[i].plainText();
    }
    return s + ")";
}

CString MOrderedNTuple::editableText() const
{
    // Wraps the plain text in brackets: (1, 2) becomes [(1, 2)].
    return "[" + plainText() + "]";
}

int MOrderedNTuple::hash() const
{
    quint32 h = 0;
    for (const MExpression& c : components) {
        // Each step folds in the component's hash minus 3 * h in wrapping unsigned arithmetic, so
        // order matters: hashes 5 then 7 give 5, then 7 - 15, which wraps below zero.
        h = quint32(c.hash()) - 3u * h;
    }
    return int(h);
}

void MOrderedNTuple::invalidateLayout()
{
    for (MExpression& c : components) {
        c.invalidateLayout();
    }
}

bool MOrderedNTuple::isIllegal() const
{
    for (const MExpression& c : components) {
        if (!c.isWellFormed()) {
            return true;
        }
    }
    return false;
}

bool MOrderedNTuple::containsType(int nodeType) const
{
    for (const MExpression& c : components) {
        if (c.containsType(nodeType)) {
            return true;
        }
    }
    return false;
}

bool MOrderedNTuple::largestNumber(double& out) const
{
    if (components.empty()) {
        return false;
    }
    double best = 0.0;
    for (size_t i = 0; i < components.size(); ++i) {
        double v = 0.0;
        if (!components[i].largestNumber(v)) {
            return false;
        }
        if (i == 0 || v > best) {
            best = v;
        }
        // out is updated with the best so far on each step, so a failure partway leaves it holding
        // the largest of the earlier components; for 3, 9, 4 it ends at 9.
        out = best;
    }
    return true;
}

void MOrderedNTuple::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        // Stores schema version 1, the count, then each expression under a depth guard; loading
        // reads back in that order.
        ar << qint32(1) << qint32(count());
        const MArchiveDepthGuard guard(ar);
        for (const MExpression& c : components) {
            ar << c;
        }
        return;
    }
    readRecordSchema(ar, 1);
    qint32 n = 0;
    ar >> n;
    // A stored count is untrusted: refuse a negative or absurd one, and one
    // the bytes left cannot hold, before making room for it.
    if (n < 0 || n > kMaxComponents) {
        MArchiveBadLength().raise();
    }
    ar.checkLength(quint64(n), 5 * sizeof(qint32)); // an expression record's framing
    resize(n);
    MArchiveDepthGuard guard;
    for (MExpression& c : components) {
        ar >> c;
    }
}

MExtent MOrderedNTuple::drawWithFont(QPainter* painter, CPoint& position, const QFont& font,
                                     bool measureOnly) const
{
    if (components.empty()) {
        return drawTextRun(painter, font, QStringLiteral("(Empty N-Tuple)"), position, measureOnly);
    }
    const QString comma = QStringLiteral(", ");
    // The first pass draws into a copy of position, so the contents are measured without moving
    // the caller's point, and the parentheses are stretched to that extent.
    CPoint probe = position;
    MExtent contents;
    for (size_t i = 0; i < components.size(); ++i) {
        if (i > 0) {
            contents += drawTextRun(painter, font, comma, probe, true);
        }
        contents += components[i].draw(painter, probe, font, false, false, false, true, false);
    }

    MExtent result = drawStretchedParen(painter, position, font, contents, true, measureOnly);
    // When only measuring, the first pass's extent stands in for the contents; otherwise the
    // components are drawn again, now advancing position between the two parentheses.
    if (measureOnly) {
        result += contents;
    } else {
        MExtent drawn;
        for (size_t i = 0; i < components.size(); ++i) {
            if (i > 0) {
                drawn += drawTextRun(painter, font, comma, position, false);
            }
            drawn += components[i].draw(painter, position, font, false, false, false, false, false);
        }
        result += drawn;
    }
    result += drawStretchedParen(painter, position, font, contents, false, measureOnly);
    return result;
}

MExtent MOrderedNTuple::draw(QPainter* painter, CPoint& position, bool measureOnly) const
{
    return drawWithFont(painter, position, defaultMathFont(), measureOnly);
}

bool MOrderedNTuple::hasMarkupText(int format) const
{
    // An empty tuple has no markup, and a single component without it refuses the whole tuple.
    if (components.empty()) {
        return false;
    }
    for (const MExpression& c : components) {
        if (!c.hasMarkupText(format)) {
            return false;
        }
    }
    return true;
}

CString MOrderedNTuple::markupText(int format) const
{
    CString s;
    bool allFlat = true;
    for (size_t i = 0; i < components.size(); ++i) {
        if (i > 0) {
            s = joinMathText(format, s, ",");
        }
        s = joinMathText(format, s, components[i].markupText(format));
        allFlat = allFlat && components[i].isFlat();
    }
    // The stretching \left( and \right) pair is used only for output other than AsciiMath when
    // some component is not flat; plain parentheses serve otherwise.
    if (format != MPrintable::kAsciiMath && !allFlat) {
        return joinMathText3(format, "\\left(", s, "\\right)");
    }
    return joinMathText3(format, "(", s, ")");
}

QList<const MPrintable*> MOrderedNTuple::children() const
{
    QList<const MPrintable*> list;
    for (const MExpression& c : components) {
        // These pointers into components stay usable only until the vector is reassigned or
        // resized.
        list.append(&c);
    }
    return list;
}
