/*
 * Makes dot-product questions on two plane vectors. buildQuestion reads the options on a main
 * build and keeps them for the variant builds that make the wrong choices. composeQuestion draws
 * m_u and m_v and lays out their statement, and it sets restart when no usable pair or graph comes
 * out; answerFor then turns the pair into the answer. vectorsGraph places the terminal-point
 * labels through a series of turns and rejects any layout whose labels still touch something.
 */
#include "generators/vectors/MVectorDotGenerator.h"

#include "Common/MMathObject.h"
#include "Common/composite/MOrderedPair.h"
#include "Common/containers/MMathList.h"
#include "Common/relations/MEquation.h"
#include "document/MExpQuestion.h"
#include "generators/common/MeasureStatements.h"
#include "generators/common/RandomValues.h"
#include "graphics/elements/MLabel.h"
#include "graphics/elements/MSimpleLineSegment.h"
#include "graphics/plane/MGeometryGraph.h"
#include "graphics/shapes/MLineSegment.h"
#include "util/core/NumericHelpers.h"
#include "util/core/Random.h"

#include <cmath>

namespace {

// A bound on the redraws of the zero vector (one in 361) and of v equal to
// u.
constexpr int kMaxDraws = 1000;

MExpression simplified(MExpression e, int mode)
{
    e.simplify(mode);
    return e;
}

// Both components run from -9 to 9, so the only rejected draw is (0, 0); after kMaxDraws failures
// the fixed vector (1, 1) is returned rather than looping on.
MExpVector2D drawNonZeroVector()
{
    for (int i = 0; i < kMaxDraws; ++i) {
        const int x = randomInt(-9, 9);
        const int y = randomInt(-9, 9);
        if (x != 0 || y != 0)
            return MExpVector2D(MExpression(x), MExpression(y));
    }
    return MExpVector2D(MExpression(1), MExpression(1));
}

MExpVector2D scaled(const MExpVector2D& v, const MExpression& k)
{
    return MExpVector2D(simplified(v.x() * k, 600), simplified(v.y() * k, 600));
}

MExpVector2D simplifiedVector(const MExpression& x, const MExpression& y)
{
    return MExpVector2D(simplified(x, 600), simplified(y, 600));
}

// The angle is rounded to hundredths, so the exact comparisons with 0, 180 and whole numbers
// compare the value that is shown.
double angleOf(const MExpVector2D& u, const MExpVector2D& v)
{
    const MVector a = u.numericValue();
    return roundToFraction(angleBetween(MPoint(a.x, a.y), v.numericValue()), 100);
}

// Rounds to a whole degree before formatting, e.g. 56.31 becomes 56.
MMathList wholeAngleText(double theta)
{
    MMathList list;
    list.setText(formatAngleValue(std::round(theta), true));
    return list;
}

bool inOpenRange(double a, double lo, double hi)
{
    return a > lo && a < hi;
}

} // namespace

M_IMPLEMENT_SERIAL(MVectorDotGenerator, CObject, 1)

MVectorDotGenerator::MVectorDotGenerator()
{
    kindCode = kKindCode;
    choiceMode = 1;
    setDefaultDirections("Find the dot product of the given vectors.");
    setDescription("Vector: Dot Product");
}

MVectorDotGenerator::~MVectorDotGenerator() = default;

MExpression MVectorDotGenerator::dotProductOf(const MExpVector2D& u, const MExpVector2D& v)
{
    return simplified(u.x() * v.x() + u.y() * v.y(), 600);
}

void MVectorDotGenerator::buildQuestion(bool variant)
{
    // Variant builds reuse the main build's kind, form and sum flag, so every wrong choice belongs
    // to the same problem.
    if (!variant) {
        const MVectorDotOptionsRecord options = activeOptions();
        m_currentKind = options.problemKind;
        m_currentForm = options.vectorGivenIn;
        m_orthogonalSum = options.orthogonalSum;
        // Parallel/orthogonal has only three possible answers (Orthogonal, Parallel, Neither), so
        // it offers three choices; the other kinds offer five.
        choiceCount = m_currentKind == MVectorDotOptionsRecord::kParallelOrthogonal ? 3 : 5;
    }
    questionContent = composeQuestion();
    if (restart)
        return;
    answerContent = answerFor(m_currentKind, m_orthogonalSum, m_u, m_v);
    if (m_currentKind == MVectorDotOptionsRecord::kAngleBetween) {
        // A whole angle among angles to hundredths gives itself away (90
        // degrees between orthogonal vectors): the wrong angles of a whole
        // one are whole degrees too.
        const double theta = angleOf(m_u, m_v);
        // E.g. u = (1, 0), v = (0, 3) gives 90, so m_wholeAngle is set; a later variant whose
        // angle is 33.69 then shows 34.
        if (!variant)
            m_wholeAngle = theta == std::round(theta);
        else if (m_wholeAngle)
            answerContent = wholeAngleText(theta);
    }
    setSpaceTrailing(answerContent.measure().height() + questionContent.measure().height());
    // Only the main build's vectors are kept for askedU and askedV, because variant builds
    // overwrite m_u and m_v.
    if (!variant) {
        m_askedU = m_u;
        m_askedV = m_v;
    }
    signature[0] = m_u.fingerprint();
    signature[1] = m_v.fingerprint();
    signature[2] = answerContent.fingerprint();
}

MMathList MVectorDotGenerator::composeQuestion()
{
    if (m_currentKind == MVectorDotOptionsRecord::kParallelOrthogonal) {
        MExpression k(0);
        if (randomChance(65))
            k = randomNumberExpression(2, 5, kIntegerKind);
        else
            k = randomNumberExpression(0, 3, kAnyFractionKind, true, 1);
        m_u = drawNonZeroVector();
        const MExpression x = m_u.x();
        const MExpression y = m_u.y();
        // Builds v from u in one of four ways: a quarter turn ((y, -x) or (-y, x)) then scaled, so
        // u . v = 0; u scaled, which is parallel; the components swapped; or a fresh scaled vector
        // redrawn until it differs from u. E.g. u = (2, 3), k = 2: turned (3, -2) becomes (6, -4),
        // and the dot product is 12 - 12 = 0.
        if (randomChance(40)) {
            const MExpVector2D turned =
                randomChance(50) ? simplifiedVector(y, -x) : simplifiedVector(-y, x);
            m_v = scaled(turned, k);
        } else if (randomChance(33)) {
            m_v = scaled(m_u, k);
        } else if (randomChance(33)) {
            m_v = MExpVector2D(y, x);
        } else {
            m_v = scaled(drawNonZeroVector(), k);
            for (int i = 0; i < kMaxDraws && m_v.componentMatrix() == m_u.componentMatrix(); ++i)
                m_v = scaled(drawNonZeroVector(), k);
        }
        // The swap stops the derived vector from always being v.
        if (randomChance(50))
            std::swap(m_u, m_v);
    } else {
        m_u = drawNonZeroVector();
        m_v = drawNonZeroVector();
        // The other kinds need two distinct nonzero vectors; if every draw up to kMaxDraws equals
        // u, the build restarts.
        for (int i = 0; i < kMaxDraws && m_v == m_u; ++i)
            m_v = drawNonZeroVector();
        if (m_v == m_u) {
            restart = true;
            return MMathList();
        }
    }
    const MExpression nameU = makeVectorVariable('u');
    const MExpression nameV = makeVectorVariable('v');
    MMathList list;
    switch (m_currentForm) {
    case MVectorDotOptionsRecord::kGraph: {
        const std::unique_ptr<MGeometryGraph> graph = vectorsGraph(m_u, m_v);
        // A null graph means the labels could not be placed apart, so the build restarts.
        if (!graph) {
            restart = true;
            return MMathList();
        }
        list.add(MMathObject(*graph));
        break;
    }
    case MVectorDotOptionsRecord::kLinearComboForm:
        list.add(MMathObject(MEquation(nameU, m_u.toUnitVectorForm())));
        list.appendObjectLine(MMathObject(MEquation(nameV, m_v.toUnitVectorForm())));
        break;
    default:
        list.add(MMathObject(MEquation(nameU, MExpression(m_u))));
        list.appendObjectLine(MMathObject(MEquation(nameV, MExpression(m_v))));
        break;
    }
    return list;
}

MMathList MVectorDotGenerator::answerFor(int problemKind, bool orthogonalSum,
                                         const MExpVector2D& u, const MExpVector2D& v)
{
    const double theta = angleOf(u, v);
    const MExpression d = dotProductOf(u, v);
    switch (problemKind) {
    case MVectorDotOptionsRecord::kParallelOrthogonal: {
        // A zero dot product is tested first, so orthogonal wins. Otherwise an angle of exactly 0
        // or 180 means parallel. E.g. u = (1, 2), v = (-2, -4): dot product -10, angle 180,
        // Parallel.
        const char* word = d.isEquivalent(MExpression(0))      ? "Orthogonal"
                           : theta == 0 || theta == 180 ? "Parallel"
                                                              : "Neither";
        return MMathList(MMathObject(word));
    }
    case MVectorDotOptionsRecord::kAngleBetween: {
        MMathList list;
        list.setText(formatAngleValue(theta, true));
        return list;
    }
    case MVectorDotOptionsRecord::kProjection: {
        // The projection is (u . v / |v|^2) v. E.g. u = (3, 4), v = (2, 0): n = 4, c = 6/4 = 3/2,
        // p = (3, 0).
        const MExpression n = simplified(v.magnitude() ^ MExpression(2), 600);
        const MExpression c = simplified(d / n, 600);
        const MExpVector2D p = simplifiedVector(c * v.x(), c * v.y());
        MMathList list(MMathObject(simplified(MExpression(p), 600)));
        if (orthogonalSum) {
            // w = u - p is the part of u orthogonal to v; in the example above w = (0, 4), so u is
            // stated as (3, 0) + (0, 4).
            const MExpVector2D w = simplifiedVector(u.x() - p.x(), u.y() - p.y());
            const MExpression sum = MExpression(p) + MExpression(w);
            list.appendObjectLine(MMathObject(MEquation(makeVectorVariable('u'), sum)));
        }
        return list;
    }
    default:
        return MMathList(MMathObject(d));
    }
}

std::unique_ptr<MGeometryGraph> MVectorDotGenerator::vectorsGraph(const MExpVector2D& u,
                                                                  const MExpVector2D& v)
{
    // The -10 to 10 window holds every component from drawNonZeroVector. Scaled vectors never
    // reach a graph, because the options move graph questions off the parallel/orthogonal and
    // projection kinds.
    auto graph = std::make_unique<MGeometryGraph>(-10, 10, -10, 10, 2160, 2160, 0, 1, 1, 0,
                                                  CString(), 1, 1, 0);
    const MExpVector2D* vectors[2] = {&u, &v};
    std::unique_ptr<MLineSegment> figures[2];
    MLabel* labels[2] = {};
    double angles[2] = {0, 0};
    const MPoint origin(0, 0);
    for (int i = 0; i < 2; ++i) {
        // Each vector becomes a segment from the origin to its terminal point, with that point as
        // an ordered-pair label at its end; its direction in degrees drives the placement rules
        // below.
        const MVector value = vectors[i]->numericValue();
        MMathList text(MMathObject(MOrderedPair(vectors[i]->x(), vectors[i]->y())));
        text.setFontSize(200);
        MVector end(value.x, value.y);
        const MPoint device = graph->graphToDeviceVector(end);
        figures[i].reset(static_cast<MLineSegment*>(vectors[i]->makeShape(1, origin, device, 1.5)));
        angles[i] = normalizeDegrees(figures[i]->direction().angle());
        auto* label = new MLabel(text, figures[i]->point2(), 68, CString());
        label->setAnchor(128);
        label->setDirection(figures[i]->direction());
        labels[i] = label;
    }
    // The graph gets the labels and copies of the segments; the segments stay here so their
    // geometry can still steer the labels.
    for (MLabel* label : labels)
        graph->addElement(label);
    for (const auto& figure : figures)
        graph->addLineSegmentCopy(*figure);
    const auto rotate = [&](int i, double degrees) {
        labels[i]->rotate(figures[i]->point2(), degrees);
    };
    // Labels on an axis turn off it.
    for (int i = 0; i < 2; ++i) {
        const double a = angles[i];
        // A label along an axis turns 90 degrees and shifts 20 units across that axis, e.g. dx =
        // -20 at 90 degrees.
        if (a == 0 || a == 90 || a == 180 || a == 270) {
            rotate(i, 90);
            const double dx = a == 90 ? -20 : a == 270 ? 20 : 0;
            const double dy = a == 0 ? 20 : a == 180 ? -20 : 0;
            labels[i]->translate(dx, dy);
        }
    }
    // Labels just past an axis turn away from it.
    for (int i = 0; i < 2; ++i) {
        const double a = angles[i];
        // Within 20 degrees past an axis a label turns +90, and within 20 degrees before one it
        // turns -90, so it leans away from that axis.
        if (inOpenRange(a, 0, 20) || inOpenRange(a, 90, 110) || inOpenRange(a, 180, 200) ||
            inOpenRange(a, 270, 290))
            rotate(i, 90);
        if (inOpenRange(a, 340, 360) || inOpenRange(a, 250, 270) || inOpenRange(a, 160, 180) ||
            inOpenRange(a, 70, 90))
            rotate(i, -90);
    }
    // Two vectors in one direction: the shorter one's label turns.
    const double a = angles[0];
    // Two vectors in the same off-axis direction would stack their labels, so only the shorter
    // one's label turns, by an amount set by the quadrant; the axis rule has already moved axis
    // directions.
    if (a == angles[1] && a != 0 && a != 90 && a != 180 && a != 270) {
        const int shorter = u.numericValue().length() < v.numericValue().length() ? 0 : 1;
        if (a > 270)
            rotate(shorter, 90);
        else if (a > 180 && a < 270)
            rotate(shorter, -90);
        else if (a > 90 && a < 180)
            rotate(shorter, 60);
        else if (a < 90)
            rotate(shorter, -90);
    }
    const auto crossing = [&](bool pen) {
        return labels[0]->overlaps(*figures[1]->segment(), pen) ||
               labels[1]->overlaps(*figures[0]->segment(), pen);
    };
    // First check, with a 15-unit margin: on a hit the two labels turn 45 degrees in opposite
    // senses, with the sign set by which angle is smaller.
    if (graph->labelsOverlap(15, true) || crossing(true)) {
        const double turn = angles[1] < angles[0] ? 45 : -45;
        rotate(0, turn);
        rotate(1, -turn);
    }
    // The final check uses no margin and also rejects any label lying on an existing axis; any hit
    // returns null.
    bool rejected = graph->labelsOverlap(0, false) || crossing(false);
    for (MLineSegment* axis : {graph->findXAxis(), graph->findYAxis()})
        for (MLabel* label : labels)
            rejected = rejected || (axis && label->overlaps(*axis->segment(), false));
    if (rejected)
        return nullptr;
    graph->alignToTextLine(240);
    return graph;
}

void MVectorDotGenerator::updateDirections()
{
    const bool sum = m_currentKind == MVectorDotOptionsRecord::kProjection && m_orthogonalSum;
    const char* prompt = "Find the dot product: ";
    switch (m_currentKind) {
    case MVectorDotOptionsRecord::kParallelOrthogonal:
        setDefaultDirections("State if the two vectors are parallel, orthogonal, or neither.");
        setDescription("Vector: Parallel, Orthogonal");
        prompt = "Parallel, orthogonal, or neither: ";
        break;
    case MVectorDotOptionsRecord::kAngleBetween:
        setDefaultDirections("Find the measure of the angle between the two vectors.");
        setDescription("Angle Between Vectors");
        prompt = "Find the angle between vectors: ";
        break;
    case MVectorDotOptionsRecord::kProjection:
        setDefaultDirections(sum ? "Find the projection of u onto v.  Then write u as the sum "
                                   "of two orthogonal vectors."
                                 : "Find the projection of u onto v.");
        setDescription("Vector Projection");
        prompt = sum ? "Find projection of u onto v, write u as sum of orthogonal vectors: "
                     : "Find projection of u onto v: ";
        break;
    default:
        setDefaultDirections("Find the dot product of the given vectors.");
        setDescription("Vector: Dot Product");
        break;
    }
    // The prompt is set only when a question exists; the directions and description are always
    // updated.
    if (MExpQuestion* q = currentQuestion())
        q->setPrompt(prompt);
}

M_IMPLEMENT_PRESET_SUBKIND(MVectorDotOrthagonalGenerator, MVectorDotGenerator)
{
    // The preset fixes only the problem kind; the other fields keep their values.
    record.problemKind = MVectorDotOptionsRecord::kParallelOrthogonal;
}

M_IMPLEMENT_PRESET_SUBKIND(MVectorDotAngleGenerator, MVectorDotGenerator)
{
    record.problemKind = MVectorDotOptionsRecord::kAngleBetween;
}
