/*
 * Pen settings shared by the older function graph's features, plus three features built on them: a
 * vertical line, a curve given by a one-variable expression, and a point. Each record starts with
 * the feature part (version, colour, width, style) written by MGraphFeature::Serialize, after
 * which a subclass writes the version again and then its own fields. On loading, readPart reads
 * the feature part aside, the subclass reads its own fields into locals, and only then do
 * adoptPart and the member assignments run. makePen and makeBrush turn the stored colour, width
 * and style into Qt drawing objects.
 */
#include "graphics/graphs/MGraphFeature.h"

#include "Common/RecordSchema.h"
#include "object/CArchive.h"

#include <QColor>

M_IMPLEMENT_SERIAL(MGraphFeature, CObject, 1)
M_IMPLEMENT_SERIAL(MGraphFunction, MGraphFeature, 1)
M_IMPLEMENT_SERIAL(MGraphPoint, MGraphFeature, 1)

// Its create function makes the line at x = -1 with relation 90.
CRuntimeClass MVerticalLine::classMVerticalLine("MVerticalLine", "MGraphFeature",
                                                &MVerticalLine::createObject, 1);
CRuntimeClass* MVerticalLine::GetRuntimeClass() const
{
    return &classMVerticalLine;
}
CObject* MVerticalLine::createObject()
{
    // The colour, width and style equal MGraphFeature's member defaults, so a line created here
    // holds the same values as one made by the default constructor.
    return new MVerticalLine(-1.0, 0xFF0000, 18, MGraphFeature::kSolid, graphRelation::kEqual);
}

namespace {

constexpr qint32 kFeatureVersion = 1;
// Pens wider than this (two inches) are drawn at this width: a stored width
// is outside input.
constexpr int kMaxPenWidth = 2880;

QColor colorOf(int bgr)
{
    // The low byte is red: 0xFF0000 gives QColor(0, 0, 255), which is blue, and alpha is always
    // opaque.
    return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF, 255);
}

} // namespace

MGraphFeature::MGraphFeature(int color, int width, int style)
    : m_color(color), m_width(width), m_style(style)
{
}

MGraphFeature::~MGraphFeature() = default;

MGraphFeature::Part MGraphFeature::readPart(CArchive& ar)
{
    readRecordSchema(ar, kFeatureVersion);
    Part part;
    ar >> part.color >> part.width >> part.style;
    return part;
}

void MGraphFeature::adoptPart(const Part& part)
{
    m_color = part.color;
    m_width = part.width;
    m_style = part.style;
}

void MGraphFeature::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << kFeatureVersion << m_color << m_width << m_style;
        return;
    }
    adoptPart(readPart(ar));
}

QPen MGraphFeature::makePen() const
{
    QPen pen(colorOf(m_color));
    // A stored width of 5000 is drawn at 2880, and a negative width at 0.
    pen.setWidth(qBound(0, int(m_width), kMaxPenWidth));
    pen.setCapStyle(Qt::FlatCap);
    pen.setJoinStyle(Qt::MiterJoin);
    // Only style 10 is solid; 20, which MVerticalLine gives to boundaries of strict regions,
    // dashes the pen like any other value.
    pen.setStyle(m_style != kSolid ? Qt::DashLine : Qt::SolidLine);
    return pen;
}

QBrush MGraphFeature::makeBrush() const
{
    return QBrush(colorOf(m_color), m_style != kSolid ? Qt::CrossPattern : Qt::SolidPattern);
}

MVerticalLine::MVerticalLine() = default;

MVerticalLine::MVerticalLine(double x, int color, int width, int style, int relation)
    : MGraphFeature(
          color, width,
          relation == graphRelation::kLess || relation == graphRelation::kGreater ? 20 : style),
      m_x(x), m_relation(relation)
{
}

MVerticalLine::~MVerticalLine() = default;

void MVerticalLine::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        MGraphFeature::Serialize(ar);
        // The version is written a second time here, after the feature part; loading reads it back
        // with the second readRecordSchema call.
        ar << kFeatureVersion << m_x << m_relation;
        return;
    }
    const Part part = readPart(ar);
    readRecordSchema(ar, kFeatureVersion);
    double x = 0;
    qint32 relation = 0;
    ar >> x >> relation;
    // Members change only after every field of the record has been read.
    adoptPart(part);
    m_x = x;
    m_relation = relation;
}

bool MVerticalLine::isEqual(const MVerticalLine& other) const
{
    // Only x is compared, with ==, so the relation and the pen are ignored, and a NaN x equals
    // nothing, itself included.
    return m_x == other.m_x;
}

MGraphFunction::MGraphFunction() : m_expression(1) {}

MGraphFunction::MGraphFunction(const MExpression& expression, int color, int width, int style,
                               int relation)
    : MGraphFeature(color, width, style), m_expression(1)
{
    setExpression(expression);
    // This is set after setExpression, so the given relation stands even when the expression was
    // rejected and setExpression reset the relation to 90.
    m_relation = relation;
}

MGraphFunction::~MGraphFunction() = default;

bool MGraphFunction::setExpression(const MExpression& expression)
{
    const int count = expression.variableCount(true, true);
    if (count >= 2) {
        m_expression = MExpression(1);
        m_variable = 0;
        m_relation = graphRelation::kEqual;
        return false;
    }
    m_expression = expression;
    const CString symbols = expression.variableSymbols(true, true);
    // With no variable, m_variable is 0, and evaluateAt passes that 0 on for a constant
    // expression.
    m_variable = count == 1 ? symbols.GetAt(0) : 0;
    return true;
}

bool MGraphFunction::evaluateAt(double x, double& y) const
{
    return m_expression.evaluate(y, m_variable, x);
}

void MGraphFunction::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        MGraphFeature::Serialize(ar);
        // The variable goes out as one signed byte; loading casts it back to char.
        ar << kFeatureVersion << m_expression << qint8(m_variable) << m_relation;
        return;
    }
    const Part part = readPart(ar);
    readRecordSchema(ar, kFeatureVersion);
    MExpression expression;
    qint8 variable = 0;
    qint32 relation = 0;
    ar >> expression >> variable >> relation;
    adoptPart(part);
    m_expression = std::move(expression);
    m_variable = char(variable);
    m_relation = relation;
}

MExpression MGraphFunction::inX() const
{
    MExpression renamed(m_expression);
    // For example, 2t + 1 with variable t becomes 2x + 1 and so matches a stored 2x + 1; a
    // constant (variable 0) or an expression already in x is left as it is.
    if (m_variable != 0 && m_variable != 'x')
        renamed.substitute(m_variable, MExpression("x"), 0);
    return renamed;
}

bool MGraphFunction::isEqual(const MGraphFunction& other) const
{
    return m_relation == other.m_relation && inX().isEquivalent(other.inX());
}

MGraphPoint::MGraphPoint(const MOrderedPair& point, int color, int width, int style)
    : MGraphFeature(color, width, style), m_point(point)
{
}

MGraphPoint::~MGraphPoint() = default;

void MGraphPoint::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        MGraphFeature::Serialize(ar);
        ar << kFeatureVersion;
        m_point.Serialize(ar);
        return;
    }
    const Part part = readPart(ar);
    readRecordSchema(ar, kFeatureVersion);
    MOrderedPair point;
    point.Serialize(ar);
    adoptPart(part);
    m_point = point;
}

bool MGraphPoint::isEqual(const MGraphPoint& other) const
{
    // Equality is MOrderedPair's operator==, and the pens take no part.
    return m_point == other.m_point;
}
