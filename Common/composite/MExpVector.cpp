/*
 * Vectors whose components are expressions: a base class keeps an n x 1 matrix of expressions and
 * the 2D and 3D classes add their two points and the arithmetic that fits their dimension. Most
 * base queries (types, well-formedness, largest number, layout, display code, markup availability,
 * children) are passed straight to the component matrix. Text and drawing walk rows 1 to n and put
 * commas between them. Binary arithmetic builds a new result and resets it to an n x 1 matrix when
 * the matrix operation fails. Both classes load and store through serializeComponents, which
 * refuses any matrix that is not n x 1.
 */
#include "Common/composite/MExpVector.h"

#include "Common/MMathObject.h"
#include "Common/RecordSchema.h"
#include "object/CArchive.h"
#include "object/MException.h"
#include "util/core/MathFonts.h"
#include "util/core/MathText.h"
#include "util/core/NumericHelpers.h"
#include "util/core/StretchedBrackets.h"
#include "util/core/TextRun.h"

// Only the two concrete classes are registered for serialization, both with schema 1; the base has
// no registration of its own.
M_IMPLEMENT_SERIAL(MExpVector2D, CObject, 1)
M_IMPLEMENT_SERIAL(MExpVector3D, CObject, 1)

// ---- MExpVectorBase -----------------------------------------------------------

MExpVectorBase::MExpVectorBase(int n) : m_components(n, 1), m_dimension(n) {}

MExpVectorBase::MExpVectorBase(const MExpVectorBase& other)
    : CObject(other), MPrintable(other), m_components(other.m_components),
      m_dimension(other.m_dimension)
{
}

// Only the matrix and the dimension are assigned; the CObject and MPrintable parts of this object
// stay as they were.
MExpVectorBase& MExpVectorBase::operator=(const MExpVectorBase& other)
{
    if (this != &other) {
        m_components = other.m_components;
        m_dimension = other.m_dimension;
    }
    return *this;
}

MExpVectorBase::~MExpVectorBase() = default;

// The dimension field is not compared; a 2 x 1 and a 3 x 1 matrix still differ in size.
bool MExpVectorBase::operator==(const MExpVectorBase& other) const
{
    return m_components == other.m_components;
}

// The sum goes into a temporary after the sizes are checked, so a failed addition never leaves a
// half-added matrix; on failure the matrix is resized to m_dimension x 1 and the sum is dropped.
MExpVectorBase& MExpVectorBase::operator+=(const MExpVectorBase& b)
{
    MMatrix sum;
    if (m_components.rows() == b.m_components.rows() &&
        m_components.columns() == b.m_components.columns() &&
        MMatrix::addMatrices(m_components, b.m_components, sum)) {
        m_components = sum;
    } else {
        m_components.resize(m_dimension, 1);
    }
    return *this;
}

void MExpVectorBase::scale(const MExpression& factor)
{
    m_components.multiplyElementsBy(factor);
}

// at returns null for a row outside the matrix, so z() on a 2D vector gives a default MExpression
// instead of failing.
MExpression MExpVectorBase::component(int i) const
{
    const MExpression* e = m_components.at(i, 1);
    return e != nullptr ? *e : MExpression();
}

// The first square is assigned rather than added so the sum does not begin with an empty
// expression; <3, 4> gives sqrt(3^2 + 4^2), which is left unsimplified.
MExpression MExpVectorBase::magnitude() const
{
    MExpression sum;
    for (int i = 1; i <= m_components.rows(); ++i) {
        MExpression square = makeBinaryNode(MExpression::Power, component(i), MExpression(2));
        sum = i == 1 ? square : sum + square;
    }
    return makeSquareRoot(sum);
}

// The arithmetic is done in quint32 so that overflow wraps; for example, dimension 2 with h1 = 5,
// h2 = 1, h3 = 2 gives 10 + 74 - 17 = 67.
int MExpVectorBase::fingerprint() const
{
    int h1 = 0;
    int h2 = 0;
    int h3 = 0;
    m_components.partialHashes(h1, h2, h3);
    return int(quint32(m_dimension) * quint32(h1) + 37u * quint32(h3) - 17u * quint32(h2));
}

CString MExpVectorBase::plainText() const
{
    CString s = "<";
    for (int i = 1; i <= m_components.rows(); ++i) {
        if (i > 1) {
            s += ", ";
        }
        // Dereferenced with no null check, so every row from 1 to rows() must hold an element,
        // which the n x 1 rule ensures.
        s += m_components.at(i, 1)->plainText();
    }
    return s + ">";
}

CString MExpVectorBase::editableText() const
{
    CString s = "vector(";
    for (int i = 1; i <= m_components.rows(); ++i) {
        if (i > 1) {
            s += ", ";
        }
        s += m_components.at(i, 1)->editableText(false, 0);
    }
    return s + ")";
}

bool MExpVectorBase::containsType(int nodeType) const
{
    return m_components.containsType(nodeType);
}

// A matrix with no rows counts as flat.
bool MExpVectorBase::isFlat() const
{
    for (int i = 1; i <= m_components.rows(); ++i) {
        if (!m_components.at(i, 1)->isFlat()) {
            return false;
        }
    }
    return true;
}

bool MExpVectorBase::isWellFormed() const
{
    return m_components.isWellFormed();
}

bool MExpVectorBase::largestNumber(double& out) const
{
    return m_components.largestNumber(out);
}

void MExpVectorBase::invalidateLayout()
{
    m_components.invalidateLayout();
}

void MExpVectorBase::setDisplayCode(int code)
{
    m_components.setDisplayCode(code);
}

void MExpVectorBase::simplifyComponents(int mode)
{
    m_components.simplifyAll(mode);
}

// Two passes: first the components and commas are measured at a copy of position, so position
// itself does not move. That extent sizes the opening and closing angle brackets, and the
// components are then drawn for real between them.
MExtent MExpVectorBase::drawWithFont(QPainter* painter, CPoint& position, const QFont& font,
                                     bool measureOnly) const
{
    const QString comma = QStringLiteral(", ");
    const int n = m_components.rows();
    CPoint probe = position;
    MExtent contents;
    for (int i = 1; i <= n; ++i) {
        if (i > 1) {
            contents += drawTextRun(painter, font, comma, probe, true);
        }
        contents +=
            m_components.at(i, 1)->draw(painter, probe, font, false, false, false, true, false);
    }
    // Draws the opening bracket from the measured contents, which moves position past it before
    // the components are drawn.
    MExtent result = drawAngleBracket(painter, position, font, contents, true, measureOnly);
    if (!measureOnly) {
        for (int i = 1; i <= n; ++i) {
            if (i > 1) {
                drawTextRun(painter, font, comma, position, false);
            }
            m_components.at(i, 1)->draw(painter, position, font, false, false, false, false, false);
        }
    }
    result += contents;
    result += drawAngleBracket(painter, position, font, contents, false, measureOnly);
    return result;
}

MExtent MExpVectorBase::draw(QPainter* painter, CPoint& position, bool measureOnly) const
{
    return drawWithFont(painter, position, defaultMathFont(), measureOnly);
}

bool MExpVectorBase::hasMarkupText(int format) const
{
    return m_components.hasMarkupText(format);
}

CString MExpVectorBase::markupText(int format) const
{
    const int n = m_components.rows();
    // Every format except LaTeX uses the (: ... :) delimiters. In LaTeX, \left and \right are
    // added only when some component is not flat, so brackets stretch just for tall contents; <1,
    // 2> gives \langle1,2\rangle.
    if (format != MPrintable::kLatex) {
        CString s = "(:";
        for (int i = 1; i <= n; ++i) {
            if (i > 1) {
                s += ",";
            }
            s = joinMathText(format, s, m_components.at(i, 1)->markupText(format));
        }
        return joinMathText(format, s, ":)");
    }
    const bool flat = isFlat();
    CString s = flat ? CString() : CString("\\left");
    s += "\\langle";
    for (int i = 1; i <= n; ++i) {
        if (i > 1) {
            s += ",";
        }
        s = joinMathText(format, s, m_components.at(i, 1)->markupText(format));
    }
    if (!flat) {
        s += "\\right";
    }
    return s + "\\rangle";
}

QList<const MPrintable*> MExpVectorBase::children() const
{
    return m_components.children();
}

// When storing, schema 1 is written first and the matrix goes under a depth guard. When loading,
// the matrix is read into a temporary, so a record that fails the size check leaves m_components
// as it was.
void MExpVectorBase::serializeComponents(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << qint32(1);
        const MArchiveDepthGuard guard(ar);
        m_components.Serialize(ar);
        return;
    }
    readRecordSchema(ar, 1);
    MMatrix loaded;
    {
        MArchiveDepthGuard guard;
        loaded.Serialize(ar);
    }
    // Every operation relies on an n x 1 component matrix.
    if (loaded.rows() != m_dimension || loaded.columns() != 1) {
        // Raising leaves this function before the assignment below.
        MArchiveBadLength().raise();
    }
    m_components = loaded;
}

// ---- MExpVector2D -------------------------------------------------------------

MExpVector2D::MExpVector2D() : MExpVectorBase(2) {}

// setColumn fills column 1 with copies of x and y, one per row.
MExpVector2D::MExpVector2D(const MExpression& x, const MExpression& y) : MExpVectorBase(2)
{
    m_components.setColumn(1, x, y);
    // A component without a value leaves its coordinate at 0.
    double vx = 0.0;
    double vy = 0.0;
    if (!x.evaluate(vx)) {
        vx = 0.0;
    }
    // Each coordinate is reset after a failed evaluate, so the outcome does not depend on what
    // evaluate wrote into it.
    if (!y.evaluate(vy)) {
        vy = 0.0;
    }
    terminalPoint.set(vx, vy);
}

MExpVector2D::MExpVector2D(const MExpVector2D& other)
    : MExpVectorBase(other), terminalPoint(other.terminalPoint), initialPoint(other.initialPoint)
{
}

MExpVector2D& MExpVector2D::operator=(const MExpVector2D& other)
{
    if (this != &other) {
        MExpVectorBase::operator=(other);
        terminalPoint = other.terminalPoint;
        initialPoint = other.initialPoint;
    }
    return *this;
}

MExpVector2D::~MExpVector2D() = default;

// The result starts as a default vector, so its points come from the default constructor and not
// from either operand. Sizes are not checked beforehand; a failed or invalid addition resets the
// result to 2 x 1.
MExpVector2D MExpVector2D::operator+(const MExpVector2D& other) const
{
    MExpVector2D result;
    if (!MMatrix::addMatrices(m_components, other.m_components, result.m_components) ||
        !result.m_components.isValid()) {
        result.m_components.resize(2, 1);
    }
    return result;
}

MExpVector2D MExpVector2D::operator-(const MExpVector2D& other) const
{
    MExpVector2D result;
    if (!MMatrix::subtractMatrices(m_components, other.m_components, result.m_components) ||
        !result.m_components.isValid()) {
        result.m_components.resize(2, 1);
    }
    return result;
}

// The result has default points, while *= below changes only this vector's components and keeps
// its points.
MExpVector2D MExpVector2D::operator*(const MExpression& e) const
{
    MExpVector2D result;
    result.m_components = m_components * e;
    return result;
}

MExpVector2D& MExpVector2D::operator*=(const MExpression& e)
{
    m_components.multiplyElementsBy(e);
    return *this;
}

MExpVector2D operator*(const MExpression& e, const MExpVector2D& v)
{
    MExpVector2D result;
    result.componentMatrix() = e * v.componentMatrix();
    return result;
}

// The magnitude is simplified first, so each component is divided by the reduced form; the
// quotients are then simplified as well.
MExpVector2D MExpVector2D::unit() const
{
    MExpression m = magnitude();
    m.simplify(600);
    MExpVector2D result(*this);
    for (int i = 1; i <= result.m_components.rows(); ++i) {
        *result.m_components.at(i, 1) /= m;
    }
    result.m_components.simplifyAll(600);
    return result;
}

// Each component multiplies its unit vector variable, i for x and j for y, and the two products
// are added through the folding helpers.
MExpression MExpVector2D::toUnitVectorForm() const
{
    return addFolding(multiplyFolding(x(), makeVectorVariable('i')),
                      multiplyFolding(y(), makeVectorVariable('j')));
}

MVector MExpVector2D::numericValue(bool* ok) const
{
    double vx = 0.0;
    double vy = 0.0;
    // Short-circuit: y is not evaluated once x has no value.
    const bool good = x().evaluate(vx) && y().evaluate(vy);
    if (ok != nullptr) {
        *ok = good;
    }
    return good ? MVector(vx, vy) : MVector();
}

MMathList MExpVector2D::directionText() const
{
    // The angle is rounded to hundredths before it is normalized to degrees, and the degree sign
    // is added to the expression.
    const double degrees = normalizeDegrees(roundToFraction(numericValue().angle(), 100));
    MExpression value(degrees);
    value.addDegreeSigns();
    MMathObject item(value);
    // 12 * 20 is the font size in twentieths of a point, which gives the 12-point size.
    item.setFontSize(12 * 20);
    return MMathList(item);
}

// Only the components are in the record; terminalPoint and initialPoint are neither stored nor
// read.
void MExpVector2D::Serialize(CArchive& ar)
{
    serializeComponents(ar);
}

// ---- MExpVector3D -------------------------------------------------------------

MExpVector3D::MExpVector3D() : MExpVectorBase(3) {}

// Unlike the 2D constructor, the points are not derived from the component values.
MExpVector3D::MExpVector3D(const MExpression& x, const MExpression& y, const MExpression& z)
    : MExpVectorBase(3)
{
    m_components.setColumn(1, x, y, z);
}

MExpVector3D::MExpVector3D(const MExpVector3D& other)
    : MExpVectorBase(other), terminalPoint(other.terminalPoint), initialPoint(other.initialPoint)
{
}

MExpVector3D& MExpVector3D::operator=(const MExpVector3D& other)
{
    if (this != &other) {
        MExpVectorBase::operator=(other);
        terminalPoint = other.terminalPoint;
        initialPoint = other.initialPoint;
    }
    return *this;
}

MExpVector3D::~MExpVector3D() = default;

MExpVector3D MExpVector3D::operator+(const MExpVector3D& other) const
{
    MExpVector3D result;
    if (!MMatrix::addMatrices(m_components, other.m_components, result.m_components) ||
        !result.m_components.isValid()) {
        result.m_components.resize(3, 1);
    }
    return result;
}

MExpVector3D MExpVector3D::operator-(const MExpVector3D& other) const
{
    MExpVector3D result;
    if (!MMatrix::subtractMatrices(m_components, other.m_components, result.m_components) ||
        !result.m_components.isValid()) {
        result.m_components.resize(3, 1);
    }
    return result;
}

MExpVector3D operator*(const MExpression& e, const MExpVector3D& v)
{
    MExpVector3D result;
    result.componentMatrix() = e * v.componentMatrix();
    return result;
}

// Works the same way as the 2D unit: the magnitude is simplified with mode 600, then every
// component is divided by it and simplified.
MExpVector3D MExpVector3D::unit() const
{
    MExpression m = magnitude();
    m.simplify(600);
    MExpVector3D result(*this);
    for (int i = 1; i <= result.m_components.rows(); ++i) {
        *result.m_components.at(i, 1) /= m;
    }
    result.m_components.simplifyAll(600);
    return result;
}

// Uses the same folding as the 2D form, with k added for z and the three products summed together.
MExpression MExpVector3D::toUnitVectorForm() const
{
    return sumOfThree(multiplyFolding(x(), makeVectorVariable('i')),
                      multiplyFolding(y(), makeVectorVariable('j')),
                      multiplyFolding(z(), makeVectorVariable('k')));
}

// Cofactor expansion: c1 = a2 b3 - a3 b2, c2 = -(a1 b3 - a3 b1), c3 = a1 b2 - a2 b1. For example
// <1,0,0> x <0,1,0> gives c1 = 0, c2 = -(0 - 0) = 0, c3 = 1, so the result is <0,0,1>.
MExpVector3D MExpVector3D::crossProduct(const MExpVector3D& b) const
{
    const MExpression a1 = x();
    const MExpression a2 = y();
    const MExpression a3 = z();
    const MExpression b1 = b.x();
    const MExpression b2 = b.y();
    const MExpression b3 = b.z();
    MExpression c1 = a2 * b3 - a3 * b2;
    c1.simplify(610);
    MExpression c2 = a1 * b3 - a3 * b1;
    // The middle cofactor carries a negative sign, applied here as a factor of -1 before
    // simplifying.
    c2 *= MExpression(-1);
    c2.simplify(610);
    MExpression c3 = a1 * b2 - a2 * b1;
    c3.simplify(610);
    return MExpVector3D(c1, c2, c3);
}

// The record is the same as the 2D one; the tuples terminalPoint and initialPoint are not part of
// it.
void MExpVector3D::Serialize(CArchive& ar)
{
    serializeComponents(ar);
}
