/*
 * Implements MOrderedPair, an (x, y) pair of expressions whose members pass most work to the two
 * coordinates and combine the answers: equality, well-formedness and type search join both
 * results, while hashing and largest-number work out one combined value. The texts and markup wrap
 * the coordinates' own texts in parentheses. Drawing measures the coordinates first so the
 * parentheses can stretch to their size. Serialize writes a schema number before the coordinates
 * and, on loading, reads into temporaries so the pair changes only after both are read.
 */
#include "Common/composite/MOrderedPair.h"

#include "Common/RecordSchema.h"
#include "Common/composite/MPoint.h"
#include "object/CArchive.h"
#include "object/MException.h"
#include "util/core/MathFonts.h"
#include "util/core/MathText.h"
#include "util/core/StretchedBrackets.h"
#include "util/core/TextRun.h"

M_IMPLEMENT_SERIAL(MOrderedPair, CObject, 1)

MOrderedPair::MOrderedPair() = default;

MOrderedPair::MOrderedPair(const MExpression& x, const MExpression& y) : x(x), y(y) {}

MOrderedPair::MOrderedPair(const MOrderedPair& other)
    : CObject(other), MPrintable(other), x(other.x), y(other.y)
{
}

MOrderedPair::MOrderedPair(const MPoint& point) : x(point.x), y(point.y) {}

MOrderedPair& MOrderedPair::operator=(const MOrderedPair& other)
{
    // The self-check skips assigning a coordinate onto itself; only x and y are copied, not the
    // base-class parts.
    if (this != &other) {
        x = other.x;
        y = other.y;
    }
    return *this;
}

MOrderedPair::~MOrderedPair() = default;

bool MOrderedPair::operator==(const MOrderedPair& other) const
{
    // Equivalence, not textual identity, decides equality, and position matters: (a, b) equals (c,
    // d) only when a matches c and b matches d.
    return x.isEquivalent(other.x) && y.isEquivalent(other.y);
}

CString MOrderedPair::plainText() const
{
    return "(" + x.plainText() + ", " + y.plainText() + ")";
}

CString MOrderedPair::editableText() const
{
    return "[(" + x.editableText(false, 0) + ", " + y.editableText(false, 0) + ")]";
}

int MOrderedPair::hash() const
{
    // The arithmetic runs in quint32 so the multiply and add wrap instead of overflowing a signed
    // int; for example, hashes 2 and 3 give 2 * 5 + 3 = 13.
    return int(quint32(x.hash()) * 5u + quint32(y.hash()));
}

bool MOrderedPair::largestNumber(double& out) const
{
    double a = 0.0;
    double b = 0.0;
    if (!x.largestNumber(a) || !y.largestNumber(b)) {
        return false;
    }
    // The strict comparison keeps a on a tie, so with a = 4 and b = 4 out gets x's 4.
    out = b > a ? b : a;
    return true;
}

void MOrderedPair::invalidateLayout()
{
    x.invalidateLayout();
    y.invalidateLayout();
}

bool MOrderedPair::isIllegal() const
{
    return !x.isWellFormed() || !y.isWellFormed();
}

bool MOrderedPair::containsType(int nodeType) const
{
    return x.containsType(nodeType) || y.containsType(nodeType);
}

void MOrderedPair::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << qint32(1) << x << y;
        return;
    }
    // Loading reads into temporaries and assigns only after both coordinates are read, so an
    // exception on the second read leaves the pair as it was.
    readRecordSchema(ar, 1);
    MExpression newX;
    MExpression newY;
    ar >> newX >> newY;
    x = std::move(newX);
    y = std::move(newY);
}

MExtent MOrderedPair::drawWithFont(QPainter* painter, CPoint& position, const QFont& font,
                                   bool measureOnly) const
{
    // First pass: the coordinates and the separator are measured from a copy of the position, so
    // the real position stays put and contents gives the size the parentheses must stretch to.
    CPoint probe = position;
    MExtent contents = x.draw(painter, probe, font, false, false, false, true, false);
    contents += drawTextRun(painter, font, QStringLiteral(", "), probe, true);
    contents += y.draw(painter, probe, font, false, false, false, true, false);

    MExtent result = drawStretchedParen(painter, position, font, contents, true, measureOnly);
    // When measuring, the extent already measured is added instead of drawing again; otherwise the
    // coordinates are drawn from position after the left-parenthesis call.
    if (measureOnly) {
        result += contents;
    } else {
        MExtent drawn = x.draw(painter, position, font, false, false, false, false, false);
        drawn += drawTextRun(painter, font, QStringLiteral(", "), position, false);
        drawn += y.draw(painter, position, font, false, false, false, false, false);
        result += drawn;
    }
    result += drawStretchedParen(painter, position, font, contents, false, measureOnly);
    return result;
}

MExtent MOrderedPair::draw(QPainter* painter, CPoint& position, bool measureOnly) const
{
    return drawWithFont(painter, position, defaultMathFont(), measureOnly);
}

bool MOrderedPair::hasMarkupText(int format) const
{
    return x.hasMarkupText(format) && y.hasMarkupText(format);
}

CString MOrderedPair::markupText(int format) const
{
    const CString s = joinMathText3(format, x.markupText(format), ",", y.markupText(format));
    // Outside AsciiMath, a coordinate that is not flat gets \left( and \right) so the parentheses
    // grow with it; flat coordinates and AsciiMath get plain parentheses.
    if (format != MPrintable::kAsciiMath && !(x.isFlat() && y.isFlat())) {
        return joinMathText3(format, "\\left(", s, "\\right)");
    }
    return joinMathText3(format, "(", s, ")");
}

QList<const MPrintable*> MOrderedPair::children() const
{
    return {&x, &y};
}
