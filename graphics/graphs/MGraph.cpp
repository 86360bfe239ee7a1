/*
 * Owns the older graph's window and its three feature lists, and copies, compares, recolours and
 * archives them. Each list holds heap objects the graph deletes; copies are deep, made by
 * appendCopies, and assignFeatures and the reading branch of Serialize call deleteFeatures before
 * refilling the lists. Reading fills a temporary graph, and nothing of this graph changes until
 * all three lists have been read.
 */
#include "graphics/graphs/MGraph.h"

#include "Common/RecordSchema.h"
#include "Common/relations/MEquation.h"
#include "Common/relations/MLinearEquation.h"
#include "graphics/graphs/MGraphFeature.h"
#include "object/CArchive.h"

#include <cmath>

M_IMPLEMENT_SERIAL(MGraph, CObject, 1)

namespace {

constexpr qint32 kGraphVersion = 1;
constexpr int kDefaultShade = 0xDCDCDC;

template <class T> void appendCopies(CObList& to, const CObList& from)
{
    // Each element is cast to T and copied with T's copy constructor; the receiving list owns the
    // copies.
    for (POSITION pos = from.GetHeadPosition(); pos;)
        to.AddTail(new T(*static_cast<const T*>(from.GetNext(pos))));
}

// Same count, and every feature of `mine` equals some feature of `theirs`.
template <class T> bool sameFeatures(const CObList& mine, const CObList& theirs)
{
    // Each feature is searched for in the whole other list, so order does not matter; matches are
    // not paired off, so with equal counts {A, A} against {A, B} compares equal.
    if (mine.GetCount() != theirs.GetCount())
        return false;
    for (POSITION pos = mine.GetHeadPosition(); pos;) {
        const T* feature = static_cast<const T*>(mine.GetNext(pos));
        bool found = false;
        for (POSITION other = theirs.GetHeadPosition(); other && !found;)
            found = feature->isEqual(*static_cast<const T*>(theirs.GetNext(other)));
        if (!found)
            return false;
    }
    return true;
}

template <class T> void setColors(CObList& list, int color)
{
    for (POSITION pos = list.GetHeadPosition(); pos;)
        static_cast<T*>(list.GetNext(pos))->setColor(color);
}

// Reads one feature list aside: only features of class T are accepted.
template <class T> void readFeatureList(CArchive& ar, CObList& list)
{
    // The list read here belongs to the side graph, and its element classes are checked before
    // anything moves into this graph.
    list.Serialize(ar);
    checkListElementsAre<T>(list);
}

bool sizeAllowed(double inches)
{
    // isfinite rejects NaN and infinities; zero and negative sizes fail too.
    return std::isfinite(inches) && inches > 0 && inches <= MGraph::kMaxInches;
}

} // namespace

MGraph::MGraph() = default;

MGraph::MGraph(int xMin, int xMax, int yMin, int yMax, double heightInches, double widthInches)
    : m_xMin(xMin), m_xMax(xMax), m_yMin(yMin), m_yMax(yMax), m_heightInches(heightInches),
      m_widthInches(widthInches)
{
}

MGraph::MGraph(const MGraph& other) : CObject(other), MPrintable(other), MFigureItem(other)
{
    // Window first, then assignFeatures, which takes the shade colour and deep-copies the lists,
    // still empty in a new object.
    copyWindowFrom(other);
    m_answerMode = other.m_answerMode;
    assignFeatures(other);
}

MGraph::~MGraph()
{
    deleteFeatures();
}

void MGraph::copyWindowFrom(const MGraph& other)
{
    m_xMin = other.m_xMin;
    m_xMax = other.m_xMax;
    m_yMin = other.m_yMin;
    m_yMax = other.m_yMax;
    m_heightInches = other.m_heightInches;
    m_widthInches = other.m_widthInches;
    m_showGrid = other.m_showGrid;
    m_showNumbers = other.m_showNumbers;
}

void MGraph::deleteFeatures()
{
    m_functions.deleteAll();
    m_verticalLines.deleteAll();
    m_points.deleteAll();
}

void MGraph::assignFeatures(const MGraph& other)
{
    // Without this guard, deleteFeatures would free the very lists about to be copied.
    if (&other == this)
        return;
    deleteFeatures();
    m_shadeColor = other.m_shadeColor;
    appendCopies<MGraphFunction>(m_functions, other.m_functions);
    appendCopies<MVerticalLine>(m_verticalLines, other.m_verticalLines);
    appendCopies<MGraphPoint>(m_points, other.m_points);
}

void MGraph::addFunctionCopy(const MGraphFunction& function)
{
    m_functions.AddTail(new MGraphFunction(function));
}

void MGraph::addVerticalLineCopy(const MVerticalLine& line)
{
    m_verticalLines.AddTail(new MVerticalLine(line));
}

void MGraph::addPointCopy(const MGraphPoint& point)
{
    m_points.AddTail(new MGraphPoint(point));
}

bool MGraph::addLinearEquation(const MLinearEquation& equation)
{
    int a = 0;
    int b = 0;
    int c = 0;
    equation.getCoefficients(a, b, c);
    if (b != 0) {
        // With b nonzero the curve's expression is the equation's right side, simplified before it
        // is stored.
        MExpression rightSide = equation.toEquation().rightSide();
        rightSide.simplifyWith(600);
        addFunctionCopy(
            MGraphFunction(rightSide, 0xD20000, 25, MGraphFeature::kSolid, graphRelation::kEqual));
        return true;
    }
    if (a == 0)
        return false;
    // Example: 2x = 6 gives a = 2, b = 0, c = 6 and the line x = 3; the double division keeps 2x =
    // 5 at 2.5.
    addVerticalLineCopy(
        MVerticalLine(double(c) / a, 0xD20000, 25, MGraphFeature::kSolid, graphRelation::kEqual));
    return true;
}

void MGraph::setAnswerMode(int on)
{
    // Setting the current mode again returns early, so colours are not reapplied; switching off
    // only clears the flag.
    if (on == m_answerMode)
        return;
    m_answerMode = on;
    if (on)
        applyAnswerColors();
}

void MGraph::applyAnswerColors()
{
    // Fixed answer colours overwrite each feature's own colour and the shade, and they remain
    // after answer mode is switched off.
    m_shadeColor = 0xC8C8FF;
    setColors<MGraphFunction>(m_functions, 0x0A0AFF);
    setColors<MVerticalLine>(m_verticalLines, 0x0505F0);
    setColors<MGraphPoint>(m_points, 0x0000FF);
}

bool MGraph::verticalLinesEqual(const MGraph& other) const
{
    return sameFeatures<MVerticalLine>(m_verticalLines, other.m_verticalLines);
}

bool MGraph::functionsEqual(const MGraph& other) const
{
    return sameFeatures<MGraphFunction>(m_functions, other.m_functions);
}

bool MGraph::pointsEqual(const MGraph& other) const
{
    return sameFeatures<MGraphPoint>(m_points, other.m_points);
}

bool MGraph::isEqual(const MGraph& other) const
{
    return verticalLinesEqual(other) && functionsEqual(other) && pointsEqual(other);
}

bool MGraph::canBeDrawn() const
{
    // The origin must lie in the window because gridExtents places the axes at 0, measured from
    // xMin and yMax.
    return m_xMin < m_xMax && m_yMin < m_yMax && m_xMin <= 0 && 0 <= m_xMax && m_yMin <= 0 &&
           0 <= m_yMax && sizeAllowed(m_heightInches) && sizeAllowed(m_widthInches);
}

void MGraph::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        // Written in the same order the reading branch reads; answer mode and shade colour are
        // left out.
        ar << kGraphVersion << m_xMin << m_xMax << m_yMin << m_yMax << m_heightInches
           << m_widthInches << m_showGrid << m_showNumbers;
        m_functions.Serialize(ar);
        m_verticalLines.Serialize(ar);
        m_points.Serialize(ar);
        return;
    }
    readRecordSchema(ar, kGraphVersion);
    // A default-constructed graph receives the fields, so a read that stops partway leaves this
    // graph as it was.
    MGraph loaded;
    ar >> loaded.m_xMin >> loaded.m_xMax >> loaded.m_yMin >> loaded.m_yMax >>
        loaded.m_heightInches >> loaded.m_widthInches >> loaded.m_showGrid >> loaded.m_showNumbers;
    readFeatureList<MGraphFunction>(ar, loaded.m_functions);
    readFeatureList<MVerticalLine>(ar, loaded.m_verticalLines);
    readFeatureList<MGraphPoint>(ar, loaded.m_points);
    // A loaded graph is in normal colours with the grey shading.
    deleteFeatures();
    copyWindowFrom(loaded);
    m_answerMode = 0;
    m_shadeColor = kDefaultShade;
    // Old features were freed just above, once the whole record was in; AddTail with a list
    // appends its pointers, so loaded and this graph now share the features.
    m_functions.AddTail(&loaded.m_functions);
    m_verticalLines.AddTail(&loaded.m_verticalLines);
    m_points.AddTail(&loaded.m_points);
    // Emptying loaded's lists without deleting keeps its destructor from freeing the features this
    // graph now owns.
    loaded.m_functions.RemoveAll();
    loaded.m_verticalLines.RemoveAll();
    loaded.m_points.RemoveAll();
}
