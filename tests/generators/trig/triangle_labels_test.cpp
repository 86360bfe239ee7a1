// The angle labels of the triangle figures that the laws of sines and
// cosines and the area topic draw: over many seeded questions of every
// shape those topics draw (thin and obtuse triangles among them), each
// angle's label lies in the opening of its own angle, nearer its own vertex
// than any other, its box crossing no side. The figure check that the
// topics use to draw a triangle again reads the labels of mirrored figures
// by the vertices they were placed at.

#include "trig_support.h"

#include "document/MExpQuestion.h"
#include "generators/trig/MLawOfCosinesGeneratorTRV.h"
#include "generators/trig/MLawOfSinesAreaGeneratorTRV.h"
#include "generators/trig/MLawOfSinesGeneratorTRV.h"
#include "generators/trig/TriangleFigures.h"
#include "graphics/elements/MLabel.h"
#include "graphics/shapes/MLineSegment.h"
#include "graphics/shapes/MShape.h"
#include "graphics/shapes/MTriangle.h"
#include "util/core/Random.h"

#include <QRegularExpression>
#include <QtGlobal>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace triangle_labels_test {

namespace {

int propertySeeds()
{
    bool ok = false;
    const int n = qEnvironmentVariableIntValue("MT_PROPERTY_SEEDS", &ok);
    return ok && n > 0 ? n : 200;
}

struct Box
{
    double minX, maxX, minY, maxY;
    MPoint centre() const { return MPoint((minX + maxX) / 2, (minY + maxY) / 2); }
};

double cross(const MPoint& o, const MPoint& a, const MPoint& b)
{
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

// Strictly inside the opening (below 180 degrees) of the angle at v between
// the directions to a and b.
bool insideAngle(const MPoint& p, const MPoint& a, const MPoint& v, const MPoint& b)
{
    const double turn = cross(v, a, b);
    return cross(v, a, p) * turn > 0 && cross(v, p, b) * turn > 0;
}

// The segment meets the closed box (lying inside it counts).
bool segmentMeetsBox(const MPoint& p, const MPoint& q, const Box& box)
{
    double t0 = 0, t1 = 1;
    const double dx = q.x - p.x, dy = q.y - p.y;
    const double edges[4][2] = {
        {-dx, p.x - box.minX}, {dx, box.maxX - p.x}, {-dy, p.y - box.minY}, {dy, box.maxY - p.y}};
    for (const auto& e : edges) {
        if (e[0] == 0) {
            if (e[1] < 0)
                return false;
            continue;
        }
        const double t = e[1] / e[0];
        if (e[0] < 0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
        if (t0 > t1)
            return false;
    }
    return true;
}

// The figure's corners by the numbers in the names of its labels: corner k
// is where the sides named "Side k - 1" and "Side k" meet (a mirror
// renumbers the polygon's sides but keeps their names).
bool namedCorners(const MShape& figure, MPoint corner[3])
{
    const MLineSegment* sides[3] = {};
    static const QRegularExpression sideName("Side ([123]) Group$");
    for (int i = 0; i < figure.elementCount(); ++i) {
        const auto* side = dynamic_cast<const MLineSegment*>(figure.elementAt(i));
        const auto m = sideName.match(figure.elementAt(i)->name().toQString());
        if (side && m.hasMatch())
            sides[m.captured(1).toInt() - 1] = side;
    }
    if (!sides[0] || !sides[1] || !sides[2])
        return false;
    auto same = [](const MPoint& p, const MPoint& q) {
        return std::fabs(p.x - q.x) < 1e-6 && std::fabs(p.y - q.y) < 1e-6;
    };
    for (int k = 0; k < 3; ++k) {
        const MLineSegment* before = sides[(k + 2) % 3];
        const MPoint end = sides[k]->point1();
        corner[k] =
            same(end, before->point1()) || same(end, before->point2()) ? end : sides[k]->point2();
    }
    return true;
}

Box extentOf(const MLabel& label, bool ink)
{
    int x0 = 0, x1 = 0, y0 = 0, y1 = 0;
    EXPECT_TRUE(label.getExtent(0, 0, x0, x1, y0, y1, ink));
    return Box{double(x0), double(x1), double(y0), double(y1)};
}

// What is wrong with one angle label at corner k; empty when nothing is.
// Both the measured box and the box of the ink are checked.
std::string angleLabelFault(const MLabel& label, const MPoint corner[3], int k)
{
    const MPoint& v = corner[k];
    const MPoint& a = corner[(k + 2) % 3];
    const MPoint& b = corner[(k + 1) % 3];
    std::string faults;
    for (bool ink : {false, true}) {
        const Box box = extentOf(label, ink);
        const MPoint c = box.centre();
        const std::string what = std::string(label.text().plainText().constData()) +
                                 (ink ? " (ink)" : "") + " at corner " + std::to_string(k + 1);
        if (!insideAngle(c, a, v, b))
            faults += what + " outside its angle; ";
        const double own = distance(c, v);
        if (distance(c, a) <= own || distance(c, b) <= own)
            faults += what + " nearer another vertex; ";
        for (int s = 0; s < 3; ++s)
            if (segmentMeetsBox(corner[s], corner[(s + 1) % 3], box))
                faults += what + " crosses a side; ";
    }
    return faults;
}

// The faults of the angle labels of the figure and of the answer figure
// drawn over it.
std::string angleLabelFaults(const MShape& figure, const MShape* answerFigure)
{
    MPoint corner[3];
    if (!namedCorners(figure, corner))
        return "no triangle";
    std::string faults;
    static const QRegularExpression angleName("Angle ([123]) Label$");
    for (const MShape* shape : {&figure, answerFigure}) {
        for (int i = 0; shape && i < shape->elementCount(); ++i) {
            const auto* label = dynamic_cast<const MLabel*>(shape->elementAt(i));
            const auto m = angleName.match(shape->elementAt(i)->name().toQString());
            if (!label || !m.hasMatch())
                continue;
            const int k = m.captured(1).toInt() - 1;
            faults += angleLabelFault(*label, corner, k);
        }
    }
    return faults;
}

struct Topic
{
    std::string name;
    std::function<MQuestion*()> produce;
    // The triangle and the figure of its answer's labels, if any.
    std::function<std::pair<const MShape*, const MShape*>(const MExpQuestion&)> figures;
};

std::pair<const MShape*, const MShape*> workFigures(const MExpQuestion& q)
{
    return {q.workShape(), q.answerShape()};
}

std::pair<const MShape*, const MShape*> figureOfText(const MExpQuestion& q)
{
    return {figureInText(q.question()), nullptr};
}

// The figure formats of the topics, each way of asking, with whole and
// decimal numbers, small and large.
std::vector<Topic> cosinesAndAreaTopics()
{
    std::vector<Topic> list;
    using Cosines = MLawOfCosinesOptionsRecord;
    for (int complexity : {Cosines::kFindSide, Cosines::kFindAngle, Cosines::kSolve}) {
        auto set = std::make_shared<MLawOfCosinesGeneratorTRV>();
        Cosines& r = set->record;
        r.diagramFormat = 0;
        r.complexity = complexity;
        r.givenForm = Cosines::kEither;
        r.integersOnly = complexity == Cosines::kFindAngle;
        r.sizeOfNumbers = 3 * complexity + 2;
        list.push_back({"law of cosines, complexity " + std::to_string(complexity),
                        [set] { return set->produceQuestion(); }, workFigures});
    }
    using Area = MLawOfSinesAreaOptionsRecord;
    auto set = std::make_shared<MLawOfSinesAreaGeneratorTRV>();
    Area& r = set->record;
    r.diagramFormat = 0;
    std::fill(r.given, r.given + Area::kCaseCount, 1);
    list.push_back({"area, every case", [set] { return set->produceQuestion(); }, figureOfText});
    return list;
}

std::vector<Topic> sinesTopics()
{
    std::vector<Topic> list;
    using Sines = MLawOfSinesOptionsRecord;
    for (int complexity : {Sines::kFindSide, Sines::kFindAngle, Sines::kSolve}) {
        auto set = std::make_shared<MLawOfSinesGeneratorTRV>();
        Sines& r = set->record;
        r.diagramFormat = 0;
        r.complexity = complexity;
        r.includeExtra = complexity != Sines::kFindAngle;
        r.mostlyIntegers = complexity != Sines::kSolve;
        r.sizeOfNumbers = 3 * complexity;
        list.push_back({"law of sines, complexity " + std::to_string(complexity),
                        [set] { return set->produceQuestion(); }, workFigures});
    }
    return list;
}

void checkTopics(const std::vector<Topic>& topics)
{
    const int seeds = propertySeeds();
    for (const Topic& topic : topics) {
        SCOPED_TRACE(topic.name);
        int failures = 0;
        for (int seed = 1; seed <= seeds; ++seed) {
            runtimeSrand(unsigned(seed));
            const std::unique_ptr<MQuestion> made(topic.produce());
            const auto* q = dynamic_cast<const MExpQuestion*>(made.get());
            ASSERT_NE(q, nullptr) << seed;
            const auto [figure, answer] = topic.figures(*q);
            ASSERT_NE(figure, nullptr) << seed;
            const std::string faults = angleLabelFaults(*figure, answer);
            if (!faults.empty() && ++failures <= 5)
                ADD_FAILURE() << "seed " << seed << ": " << faults;
        }
        EXPECT_EQ(failures, 0);
    }
}

// "Work Shape", its angles labelled, the labels of vertices 2 and 3 in an
// answer figure of their own.
struct LabelledTriangle
{
    std::unique_ptr<MTriangle> figure;
    std::unique_ptr<MShape> answer;
};

LabelledTriangle labelledTriangle(double a, double b, double c)
{
    LabelledTriangle t;
    t.figure = std::make_unique<MTriangle>(a, b, c, MTriangle::ThreeSides, "Work Shape");
    t.answer = std::make_unique<MShape>();
    for (int i = 1; i <= 3; ++i) {
        CString text;
        text.Format("%.0f\xC2\xB0", t.figure->interiorAngle(i));
        MLabel* label =
            t.figure->addAngleLabel(i, MLabel(text, MPoint(0, 0), 68, ""), 0, 40.0, 'A', false);
        if (i > 1 && t.figure->removeElement(label))
            t.answer->addElement(label);
    }
    return t;
}

} // namespace

TEST(TriangleLabels, EveryAngleLabelSitsInItsOwnAngle)
{
    checkTopics(cosinesAndAreaTopics());
}

TEST(TriangleLabels, EveryAngleLabelOfTheLawOfSinesSitsInItsOwnAngle)
{
    checkTopics(sinesTopics());
}

TEST(TriangleLabels, MirroredFiguresAreReadByTheirPlacedVertices)
{
    // The 3-4-5 triangle scaled to 1500 is roomy; the thin one with sides
    // 960, 270 and 1066 (angles 14, 106 and 60) leaves the 14-degree label
    // nowhere to go.
    const LabelledTriangle roomy = labelledTriangle(900, 1200, 1500);
    const LabelledTriangle thin = labelledTriangle(1066, 960, 270);
    for (int mirrors = 0; mirrors < 4; ++mirrors) {
        SCOPED_TRACE(mirrors);
        EXPECT_TRUE(angleLabelsFit(*roomy.figure, roomy.answer.get()));
        EXPECT_FALSE(figureLabelsOverlap(*roomy.figure, roomy.answer.get()));
        EXPECT_FALSE(angleLabelsFit(*thin.figure, thin.answer.get()));
        EXPECT_TRUE(figureLabelsOverlap(*thin.figure, thin.answer.get()));
        for (const LabelledTriangle* t : {&roomy, &thin}) {
            if (mirrors % 2 == 0) {
                t->figure->flipHorizontally();
                t->answer->flipHorizontally();
            } else {
                t->figure->flipVertically();
                t->answer->flipVertically();
            }
        }
    }
    // The label of vertex 2 put in the angle of vertex 3 (mirrored once, so
    // that vertex 3 is polygon vertex 2) no longer reads as its own.
    LabelledTriangle moved = labelledTriangle(900, 1200, 1500);
    moved.figure->flipVertically();
    moved.answer->flipVertically();
    auto* label2 = dynamic_cast<MLabel*>(moved.answer->elementAt(0));
    const std::unique_ptr<MGeometryElement> label3(moved.answer->elementAt(1));
    ASSERT_TRUE(label2 && dynamic_cast<MLabel*>(label3.get()));
    ASSERT_TRUE(moved.answer->removeElement(label3.get()));
    label2->setAnchorPoint(static_cast<MLabel*>(label3.get())->anchor());
    EXPECT_TRUE(moved.figure->angleLabelFits(*label2, 2));
    EXPECT_FALSE(angleLabelsFit(*moved.figure, moved.answer.get()));
}

} // namespace triangle_labels_test
