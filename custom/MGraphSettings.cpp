/*
 * Holds one graph's stored fields, copies them between objects, writes and reads them through a
 * CArchive, and turns them into a new MGeometryGraph. Storing writes the version and then every
 * field in a fixed order. Loading checks the record schema, reads the whole record into locals,
 * and only then clamps the values and assigns them, so no field changes until every value has been
 * read. The setters assign exactly what they are given; only loaded values are clamped.
 */
#include "custom/MGraphSettings.h"

#include "Common/RecordSchema.h"
#include "graphics/plane/MGeometryGraph.h"
#include "object/CArchive.h"

#include <algorithm>
#include <cmath>

namespace {

// Written ahead of the fields and handed to readRecordSchema when loading, so stores and loads
// share one number.
constexpr qint32 kGraphSettingsVersion = 1;
constexpr int kDefaultMin = -8;
constexpr int kDefaultMax = 8;

// A stored unit kind outside 1 to 3 falls back to plain: 0 or 7 become 1, while 3 stays 3.
int unitKindOrPlain(qint32 kind)
{
    return kind >= 1 && kind <= 3 ? kind : 1;
}

// Any nonzero stored flag reads as 1, so -1 or 5 both turn the decoration on.
int flag(qint32 value)
{
    return value != 0 ? 1 : 0;
}

// One axis's ends within the boxes' bounds; an axis whose ends then meet
// (both 0) takes the default window, since no box value next to 0 is more
// telling than it.
void clampRange(qint32& lo, qint32& hi)
{
    // For example, lo 5 and hi 20 become 0 and 20, while lo 0 and hi -3 become 0 and 0 and then
    // fall back to -8 and 8.
    lo = std::clamp<qint32>(lo, -MGraphSettings::kRangeLimit, 0);
    hi = std::clamp<qint32>(hi, 0, MGraphSettings::kRangeLimit);
    if (lo >= hi) {
        lo = kDefaultMin;
        hi = kDefaultMax;
    }
}

} // namespace

MGraphSettings::MGraphSettings() = default;

// QObject cannot be copied, so the base is built fresh: the copy has no parent and no connections,
// and its box bounds and standard size keep their defaults.
MGraphSettings::MGraphSettings(const MGraphSettings& other) : QObject()
{
    copyStoredFields(other);
}

MGraphSettings& MGraphSettings::operator=(const MGraphSettings& other)
{
    if (&other != this)
        copyStoredFields(other);
    return *this;
}

MGraphSettings::~MGraphSettings() = default;

// Copies the sixteen fields that Serialize writes; the standard size, the panel and the box bounds
// stay with the target.
void MGraphSettings::copyStoredFields(const MGraphSettings& other)
{
    m_physicalWidth = other.m_physicalWidth;
    m_physicalHeight = other.m_physicalHeight;
    m_xMin = other.m_xMin;
    m_xMax = other.m_xMax;
    m_yMin = other.m_yMin;
    m_yMax = other.m_yMax;
    m_xUnits = other.m_xUnits;
    m_yUnits = other.m_yUnits;
    m_xVariable = other.m_xVariable;
    m_yVariable = other.m_yVariable;
    m_graphName = other.m_graphName;
    m_labelAxes = other.m_labelAxes;
    m_drawGrid = other.m_drawGrid;
    m_squareAspectRatio = other.m_squareAspectRatio;
    m_labelScale = other.m_labelScale;
    m_noFractionalGridlines = other.m_noFractionalGridlines;
}

// One inch is 1440 layout units, so results lie between 288 (0.2 inch) and 17280 (12 inches).
// Infinities and NaN are caught first, because std::clamp cannot order NaN; they become 2880,
// which is 2 inches.
double MGraphSettings::clampedSize(double layoutUnits)
{
    if (!std::isfinite(layoutUnits))
        return kDefaultSize;
    return std::clamp(layoutUnits, kMinSizeInches * kLayoutUnitsPerInch,
                      kMaxSizeInches * kLayoutUnitsPerInch);
}

void MGraphSettings::Serialize(CArchive& ar)
{
    // The write order must match the read order below, field for field.
    if (ar.IsStoring()) {
        ar << kGraphSettingsVersion << m_physicalWidth << m_physicalHeight;
        ar << m_xMin << m_xMax << m_yMin << m_yMax << m_xUnits << m_yUnits;
        ar << m_xVariable << m_yVariable << m_graphName;
        ar << m_labelAxes << m_drawGrid << m_squareAspectRatio << m_labelScale
           << m_noFractionalGridlines;
        return;
    }
    readRecordSchema(ar, kGraphSettingsVersion);
    double width = 0;
    double height = 0;
    qint32 xMin = 0, xMax = 0, yMin = 0, yMax = 0, xUnits = 0, yUnits = 0;
    CString xVariable, yVariable, graphName;
    qint32 labelAxes = 0, drawGrid = 0, squareAspectRatio = 0, labelScale = 0,
           noFractionalGridlines = 0;
    ar >> width >> height;
    ar >> xMin >> xMax >> yMin >> yMax >> xUnits >> yUnits;
    ar >> xVariable >> yVariable >> graphName;
    ar >> labelAxes >> drawGrid >> squareAspectRatio >> labelScale >> noFractionalGridlines;

    clampRange(xMin, xMax);
    clampRange(yMin, yMax);
    // A stored width of 100 becomes 288, and 20000 becomes 17280.
    m_physicalWidth = clampedSize(width);
    m_physicalHeight = clampedSize(height);
    m_xMin = xMin;
    m_xMax = xMax;
    m_yMin = yMin;
    m_yMax = yMax;
    m_xUnits = unitKindOrPlain(xUnits);
    m_yUnits = unitKindOrPlain(yUnits);
    m_xVariable = xVariable;
    m_yVariable = yVariable;
    m_graphName = graphName;
    m_labelAxes = flag(labelAxes);
    m_drawGrid = flag(drawGrid);
    m_squareAspectRatio = flag(squareAspectRatio);
    m_labelScale = flag(labelScale);
    m_noFractionalGridlines = flag(noFractionalGridlines);
}

void MGraphSettings::setPhysicalSize(double width, double height)
{
    m_physicalWidth = width;
    m_physicalHeight = height;
}

void MGraphSettings::setWindow(int xMin, int xMax, int yMin, int yMax)
{
    m_xMin = xMin;
    m_xMax = xMax;
    m_yMin = yMin;
    m_yMax = yMax;
}

void MGraphSettings::setFlags(int labelAxes, int drawGrid, int squareAspectRatio, int labelScale,
                              int noFractionalGridlines)
{
    m_labelAxes = labelAxes;
    m_drawGrid = drawGrid;
    m_squareAspectRatio = squareAspectRatio;
    m_labelScale = labelScale;
    m_noFractionalGridlines = noFractionalGridlines;
}

void MGraphSettings::setUnitKinds(int xUnits, int yUnits)
{
    m_xUnits = xUnits;
    m_yUnits = yUnits;
}

void MGraphSettings::setStandardSize(double width, double height)
{
    m_standardWidth = width;
    m_standardHeight = height;
}

void MGraphSettings::setVariables(const CString& xVariable, const CString& yVariable)
{
    m_xVariable = xVariable;
    m_yVariable = yVariable;
}

MGeometryGraph* MGraphSettings::makeGraph() const
{
    auto* graph = new MGeometryGraph(m_graphName);
    // setRange takes the height before the width.
    graph->setRange(m_xMin, m_xMax, m_yMin, m_yMax, m_physicalHeight, m_physicalWidth);
    graph->setXVariable(m_xVariable);
    graph->setYVariable(m_yVariable);
    // The flags and unit kinds go over as the stored integers, already 0 or 1 and 1 to 3 when they
    // were loaded.
    graph->buildAxesAndGrid(m_labelAxes, m_drawGrid, m_squareAspectRatio, m_labelScale, m_xUnits,
                            m_yUnits, m_noFractionalGridlines);
    return graph;
}
