// "Basics" of the plane vectors: the stored options byte for byte and the
// dialog's rules on loading, the composed texts, the diagram's label
// sides, the sub-kinds, and the questions over many seeds with every
// answer line recomputed from the drawn vector.

#include "generators/functions/functions_support.h"

#include "Common/composite/MExpVector.h"
#include "Common/containers/MVerticalList.h"
#include "Common/relations/MApproximation.h"
#include "document/MExpQuestion.h"
#include "generators/vectors/MVectorBasicsGenerator.h"
#include "graphics/elements/MLabel.h"
#include "graphics/elements/MSimpleLineSegment.h"
#include "graphics/plane/MGeometryGraph.h"
#include "object/CPtrList.h"
#include "support/object_archive.h"
#include "support/property_seeds.h"
#include "util/core/NumericHelpers.h"
#include "util/core/Random.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>

namespace vector_basics_test {

namespace {

using Record = MVectorBasicsOptionsRecord;
using Set = MVectorBasicsGenerator;

// Builds the flag part of a stored option block: each int becomes one byte, in the given order, so
// a case lists its flags as they lie on disk after the header that ints() builds.
QByteArray flagBytes(std::initializer_list<int> values)
{
    QByteArray b;
    for (int v : values)
        b.append(char(v));
    return b;
}

// Takes ownership of what the set produces. If the produced object is not an MExpQuestion, the
// dynamic_cast yields null and the tests' ASSERT_NE catches it.
std::unique_ptr<MExpQuestion> make(Set& set)
{
    return std::unique_ptr<MExpQuestion>(dynamic_cast<MExpQuestion*>(set.produceQuestion()));
}

// The first number a line shows: a whole or exact value, the rounded value
// of an approximation, or an angle.
bool lineValue(const MMathList& line, double& out)
{
    // Only the first item of the line is read. A line with no items counts as unreadable, not as
    // zero.
    const MMathObject* item = line.getAt(0);
    if (!item)
        return false;
    // For an approximation the right-hand side is the rounded value, so the tests compare against
    // that and not against the exact left side.
    if (const MApproximation* a = item->approximation())
        return a->rhs().evaluate(out);
    if (const MEquation* e = item->equation())
        return e->rhs().evaluate(out);
    const QString text = line.plainText().toQString();
    bool ok = false;
    out = text.section("DEGREES", 0, 0).section(QChar(0xB0), 0, 0).toDouble(&ok);
    if (ok)
        return true;
    const MExpression* e = item->expression();
    return e && e->evaluate(out);
}

bool vectorOfLine(const MMathList& line, double& x, double& y)
{
    const MMathObject* item = line.getAt(0);
    // Reads the vector from the line's first item, which must be an expression. Anything else
    // makes the line unreadable.
    const MExpression* e = item ? item->expression() : nullptr;
    if (!e)
        return false;
    MExpVector2D v;
    // Uses a stored vector payload when the expression carries one. Otherwise it tries to convert
    // the expression. The result is true only when both components evaluate to numbers.
    if (const MExpVector2D* payload = e->vector2DPayload())
        v = *payload;
    else if (!e->toVector2D(v))
        return false;
    return v.x().evaluate(x) && v.y().evaluate(y);
}

// Whether an element of the tree has a name ending so.
bool hasElementEnding(const MShape& shape, const char* ending)
{
    // Searches depth first: each element's own name is checked before its nested shapes. The first
    // match anywhere in the tree ends the search.
    for (int i = 0; i < shape.elementCount(); ++i) {
        const MGeometryElement* e = shape.elementAt(i);
        if (e->name().toQString().endsWith(QString::fromLatin1(ending)))
            return true;
        if (const auto* inner = dynamic_cast<const MShape*>(e))
            if (hasElementEnding(*inner, ending))
                return true;
    }
    return false;
}

// The segment of the arrow a graph draws: the first segment of its
// "Vector" figure.
const MSimpleLineSegment* drawnArrow(const MShape& shape, bool inVector = false)
{
    // Once an element named "Vector" is met, the flag is passed down to its children, so a segment
    // at any depth below that figure counts. Segments outside it are skipped. Elements are
    // searched in order, and the first qualifying segment is returned.
    for (int i = 0; i < shape.elementCount(); ++i) {
        const MGeometryElement* e = shape.elementAt(i);
        const bool vector = inVector || e->name() == "Vector";
        if (const auto* segment = dynamic_cast<const MSimpleLineSegment*>(e); segment && vector)
            return segment;
        if (const auto* inner = dynamic_cast<const MShape*>(e))
            if (const MSimpleLineSegment* found = drawnArrow(*inner, vector))
                return found;
    }
    return nullptr;
}

Record presetOf(bool points, bool comp, bool ij, bool magAngle, bool graph, bool findComp,
                bool findIJ, bool mag, bool direction)
{
    // Sets only the nine given/find flags, in parameter order. Every other field, such as the
    // graph options of given points or of magnitude and angle, keeps its default.
    Record r;
    r.givenPoints = points;
    r.givenComp = comp;
    r.givenIJ = ij;
    r.givenMagAngle = magAngle;
    r.findGraph = graph;
    r.findComp = findComp;
    r.findIJ = findIJ;
    r.findMag = mag;
    r.findDirection = direction;
    return r;
}

} // namespace

TEST(VectorBasics, OptionBytesAndTheRulesOnLoading)
{
    Set set;
    // The default set's stored bytes: the header followed by its twelve default flags.
    EXPECT_EQ(set.optionBytes().toHex(),
              (ints({1, 0}) + flagBytes({0, 0, 1, 1, 0, 0, 0, 1, 0, 1, 0, 0})).toHex());
    struct Case
    {
        const char* what;
        QByteArray stored, normalised;
    };
    // Each case pairs stored bytes with the bytes the set writes back after loading, so the
    // loader's corrections are checked byte for byte.
    const Case cases[] = {
        {"every flag as stored; version 0 reads as 1",
         ints({0, 1}) + flagBytes({1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}),
         ints({1, 1}) + flagBytes({1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1})},
        {"magnitude and angle given, the magnitude asked: points given instead",
         ints({1, 0}) + flagBytes({0, 0, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0}),
         ints({1, 0}) + flagBytes({0, 0, 1, 0, 0, 0, 0, 0, 0, 1, 0, 0})},
        {"a blank graph without the graph",
         ints({1, 0}) + flagBytes({0, 0, 1, 1, 0, 0, 0, 1, 0, 1, 0, 1}),
         ints({1, 0}) + flagBytes({0, 0, 1, 1, 0, 0, 0, 1, 0, 1, 0, 0})},
        {"nothing asked: the component form, of points",
         ints({1, 0}) + flagBytes({0, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0}),
         ints({1, 0}) + flagBytes({0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0})},
        {"component form given and asked alone",
         ints({1, 0}) + flagBytes({0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 0}),
         ints({1, 0}) + flagBytes({0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0})},
        {"a graph asked where every form shows one",
         ints({1, 0}) + flagBytes({1, 0, 1, 0, 0, 0, 1, 0, 0, 0, 0, 1}),
         ints({1, 0}) + flagBytes({1, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0})},
        {"the linear combination given and asked alone",
         ints({1, 0}) + flagBytes({0, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0}),
         ints({1, 0}) + flagBytes({0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Set read;
        // Loading must accept every case. The normalised record must then still yield a question
        // whose answer has at least one line, so no correction leaves an empty answer.
        ASSERT_TRUE(tryLoadObject(withOptionBytes<Set>(c.stored), read));
        EXPECT_EQ(read.optionBytes().toHex(), c.normalised.toHex());
        runtimeSrand(3);
        const auto q = make(read);
        ASSERT_NE(q, nullptr);
        EXPECT_GT(q->choice(q->answerIndex()).lineCount(), 0);
    }
    Set newer;
    // A header the loader does not know is refused. The record must stay at its defaults rather
    // than hold part of the read data.
    EXPECT_FALSE(tryLoadObject(
        withOptionBytes<Set>(ints({2, 0}) + flagBytes({0, 0, 1, 1, 0, 0, 0, 1, 0, 1, 0, 0})),
        newer));
    EXPECT_EQ(newer.record, Record());
}

TEST(VectorBasics, InstructionDirectionsAndTitle)
{
    struct Case
    {
        Record options;
        const char* instruction;
        const char* directions;
        const char* title;
    };
    // The texts depend only on the record. Each case gives the presetOf flags in the order points,
    // components, i and j, magnitude and angle, then the five find flags.
    const Case cases[] = {
        {Record(), "Write in component form, find magnitude:",
         "Find the following information for each vector, if not provided in the question:  "
         "Component form, magnitude.",
         "Vector: Component Form, Magnitude"},
        {presetOf(true, true, true, false, true, false, false, false, false), "Sketch a graph",
         "Sketch a graph of each vector.", "Vector: Graphing"},
        {presetOf(true, false, false, false, false, true, true, false, false),
         "Write component and linear combination form",
         "Write each vector in component form and as a linear combination.",
         "Vector: Component and Linear Combination Forms"},
        {presetOf(true, false, false, true, false, true, false, false, false),
         "Write component form", "Write each vector in component form.",
         "Vector: Component Form"},
        {presetOf(true, true, false, false, false, false, true, false, false),
         "Write linear combination form", "Write each vector as a linear combination.",
         "Vector: Linear Combination Form"},
        {presetOf(true, true, true, false, false, false, false, true, false), "Find the magnitude",
         "Find the magnitude for each vector.", "Vector: Magnitude"},
        {presetOf(true, true, false, false, false, false, false, false, true),
         "Find the direction angle", "Find the direction angle for each vector.",
         "Vector: Direction"},
        {presetOf(true, true, false, false, true, false, false, true, true),
         "Sketch a graph, find the magnitude and angle",
         "Sketch a graph of each vector then find the magnitude and direction angle.",
         "Vector: Magnitude and Direction"},
        {presetOf(true, false, false, false, true, true, true, true, true),
         "Find the graph, component form and linear combination., magnitude and direction:",
         "Find the following information for each vector:  Graph, component form, linear "
         "combination, magnitude and direction angle.",
         "Vector: Graph, Component Form, Linear Combination, Magnitude, Direction"},
        {presetOf(true, false, false, true, false, false, true, false, true),
         "Write as linear combination, direction:",
         "Find the following information for each vector, if not provided in the question:  "
         "Linear combination, direction angle.",
         "Vector: Linear Combination, Direction"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.instruction);
        // textsFor is static, so the texts are checked here without a set or any random draw.
        const Set::Texts t = Set::textsFor(c.options);
        EXPECT_EQ(QString(t.instruction), QString(c.instruction));
        EXPECT_EQ(QString(t.directions), QString(c.directions));
        EXPECT_EQ(QString(t.title), QString(c.title));
    }
    // The set takes them from its options with every question.
    Set set;
    // A default set produces one question. Its prompt and the set's description must match the
    // default case above, so both are taken from the options.
    runtimeSrand(4);
    const auto q = make(set);
    ASSERT_NE(q, nullptr);
    EXPECT_EQ(QString(q->prompt()), QString("Write in component form, find magnitude:"));
    EXPECT_EQ(QString(set.description()), QString("Vector: Component Form, Magnitude"));
}

TEST(VectorBasics, DrawnVectorsAndAngles)
{
    runtimeSrand(11);
    std::set<int> angles;
    // 600 draws all land in the twelve angles that are multiples of 30 or 45 and lie off both
    // axes. The set comparison also requires every one of the twelve to appear at least once.
    for (int i = 0; i < 600; ++i)
        angles.insert(Set::randomOffAxisAngle());
    EXPECT_EQ(angles, (std::set<int>{30, 45, 60, 120, 135, 150, 210, 225, 240, 300, 315, 330}));
    // A seed whose first draw of whole components is the zero vector (about
    // one in 22000), which has no direction and whose wrong choices could
    // not be told apart: the draw goes on to another vector.
    int zeroSeed = 0;
    // Replays the draw's start: a chance test, then y, then x, each whole and in [-50, 50]. This
    // finds a seed on which the draw's first try is the zero vector. The search is only meaningful
    // while the draw takes its random numbers in this order.
    for (int seed = 1; seed < 1000000 && zeroSeed == 0; ++seed) {
        runtimeSrand(unsigned(seed));
        if (!randomChance(45))
            continue;
        const int y = randomInt(-50, 50);
        const int x = randomInt(-50, 50);
        if (x == 0 && y == 0)
            zeroSeed = seed;
    }
    ASSERT_NE(zeroSeed, 0);
    runtimeSrand(unsigned(zeroSeed));
    // The same seed given to the real draw must not end at the zero vector.
    const MVector redrawn = Set::drawComponentVector().numericValue();
    EXPECT_FALSE(redrawn.x == 0 && redrawn.y == 0);
    runtimeSrand(12);
    bool zeroComponent = false;
    // Over 3000 draws, none may be zero. At least one must still have a zero component, so vectors
    // along an axis are not excluded along with the zero vector.
    for (int i = 0; i < 3000; ++i) {
        const MVector v = Set::drawComponentVector().numericValue();
        ASSERT_FALSE(v.x == 0 && v.y == 0) << "draw " << i;
        zeroComponent = zeroComponent || v.x == 0 || v.y == 0;
    }
    EXPECT_TRUE(zeroComponent);
}

TEST(VectorBasics, MagnitudeLabelSideAndPlace)
{
    struct Case
    {
        double direction;
        int side;
    };
    // Directions in [0, 360); the diagram works with the signed angle.
    for (const Case c : {Case{215, 1}, Case{216, 0}, Case{150, 0}, Case{30, 1}, Case{330, 0},
                         Case{80, 0}, Case{260, 0}, Case{210, 1}, Case{120, 1}, Case{300, 0}}) {
        // Converts to the signed angle. For example, 215 becomes -145, with side 1, and 216
        // becomes -144, with side 0, so the switch lies between those two.
        const double theta = c.direction > 180 ? c.direction - 360 : c.direction;
        EXPECT_EQ(Set::magnitudeLabelSide(theta), c.side) << c.direction;
    }
    // The label's place along the arrow depends on the angle. Exact equality is used, so these
    // must be the exact constants returned.
    EXPECT_EQ(Set::magnitudeLabelPosition(150), 0.65);
    EXPECT_EQ(Set::magnitudeLabelPosition(80), 0.7);
    EXPECT_EQ(Set::magnitudeLabelPosition(30), 0.5);
}

// A direction of 300 degrees reads -60 in the diagram, with the arc's
// arrowhead at its start; the magnitude label shows the magnitude.
TEST(VectorBasics, DiagramOfAGivenMagnitudeAndAngle)
{
    // Given magnitude and angle, with the component form asked for. The magnitude-and-angle
    // diagram is switched on so that the question shows a graph.
    Record options = presetOf(false, false, false, true, false, true, false, false, false);
    options.magDirGraph = true;
    auto set = setWith<Set>(options, 0);
    runtimeSrand(21);
    bool seen = false;
    // Draws questions until one has an exact angle of 300 degrees. The loop stops after 600 tries,
    // and `seen` reports whether such a question ever came up.
    for (int i = 0; i < 600 && !seen; ++i) {
        const auto q = make(*set);
        ASSERT_NE(q, nullptr);
        const MVector v = set->vector().numericValue();
        if (set->inexactAngle() || std::lround(normalizeDegrees(v.angle())) != 300)
            continue;
        seen = true;
        MMathList shown = q->question();
        const MMathList* line = shown.line(0);
        ASSERT_NE(line, nullptr);
        const MShape* graph = line->getShape();
        ASSERT_NE(graph, nullptr);
        // collectLabels returns a new list, which the unique_ptr frees. The labels themselves are
        // only read through it.
        std::unique_ptr<CObList> labels(graph->collectLabels());
        QStringList texts;
        for (POSITION p = labels->GetHeadPosition(); p;)
            texts << static_cast<MLabel*>(labels->GetNext(p))->text().plainText().toQString();
        // All label texts are joined with '|' so that one search finds the signed angle in any
        // label. The joined text is printed on failure.
        EXPECT_TRUE(texts.join('|').contains("-60")) << texts.join('|').toStdString();
        EXPECT_TRUE(hasElementEnding(*graph, "Start Point Arrow"));
        EXPECT_FALSE(hasElementEnding(*graph, "End Point Arrow"));
    }
    EXPECT_TRUE(seen);
}

TEST(VectorBasics, SubKindsCarryTheirPresetsAndAreStoredAsThemselves)
{
    struct Case
    {
        const char* name;
        Record presets;
    };
    const Case cases[] = {
        {"MVectorBasicsGraphGenerator",
         presetOf(true, true, true, false, true, false, false, false, false)},
        {"MVectorBasicsCoordinateGenerator",
         presetOf(true, true, false, false, false, false, false, false, true)},
        {"MVectorBasicsComponentGenerator",
         presetOf(true, false, false, true, false, true, false, false, false)},
        {"MVectorBasicsAngleGenerator",
         presetOf(true, true, true, false, false, false, false, false, true)},
        {"MVectorBasicsMagGenerator",
         presetOf(true, true, true, false, false, false, false, true, false)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each sub-kind is created by its class name. The preset must be present both in the
        // record and in the dialog the set builds.
        const auto set = createByName<Set>(c.name);
        ASSERT_NE(set, nullptr);
        EXPECT_EQ(set->className(), CString(c.name));
        EXPECT_EQ(set->record, c.presets);
        ASSERT_NE(set->dialog(), nullptr);
        EXPECT_EQ(set->dialog()->record, c.presets);
        // Resets the record before storing. The test then checks that the read record equals the
        // default and not the sub-kind's preset, so reading restores the stored record rather than
        // reapplying the class preset.
        set->record = Record();
        const std::unique_ptr<CObject> back = loadTaggedObject(storeTaggedObject(set.get()));
        ASSERT_NE(back, nullptr);
        EXPECT_EQ(back->GetRuntimeClass(), CRuntimeClass::FromName(c.name));
        const auto* read = dynamic_cast<const Set*>(back.get());
        ASSERT_NE(read, nullptr);
        EXPECT_EQ(read->record, Record());
    }
    // The parent class has no preset, and its record is the default.
    const auto parent = createByName<Set>("MVectorBasicsGenerator");
    ASSERT_NE(parent, nullptr);
    EXPECT_EQ(parent->record, Record());
}

// Every question of each preset and sub-kind, free response and multiple
// choice: the vector is terminal minus initial point for given points, and
// each answer line follows from the vector: components (to hundredths for
// an inexact angle), the linear combination to thousandths, the magnitude
// sqrt(x^2 + y^2) to thousandths, the direction atan2 in [0, 360) to
// hundredths. No zero vector is given, and no two questions of a set share
// a signature.
TEST(VectorBasics, AnswersFollowFromTheVector)
{
    const Record everything = presetOf(true, true, true, true, true, true, true, true, true);
    const Record presets[] = {
        Record(),
        presetOf(false, true, true, false, false, false, false, true, false),
        presetOf(false, false, false, true, false, true, false, false, false),
        presetOf(true, false, false, false, false, false, false, false, true),
        presetOf(true, true, true, false, true, false, false, false, false),
        presetOf(true, true, false, false, false, false, false, false, true),
        presetOf(true, false, false, true, false, true, false, false, false),
        presetOf(true, true, true, false, false, false, false, true, false),
        everything,
    };
    // The question count per preset and mode is the larger of 10 and one eighth of the seed count.
    // For example, 300 seeds give 37 questions.
    const int seeds = propertySeeds(300);
    int index = 0;
    for (Record options : presets) {
        // Normalises each preset before use, as loading would, so the answer lines checked below
        // match the flags the set really works with.
        options.normalise();
        for (int multipleChoice = 0; multipleChoice < 2; ++multipleChoice) {
            SCOPED_TRACE(testing::Message() << "preset " << index << " mc " << multipleChoice);
            auto set = setWith<Set>(options, multipleChoice);
            // Gives each preset and mode its own seed. For example, preset 3 in multiple choice
            // uses 700 + 6 + 1 = 707.
            runtimeSrand(700 + 2 * index + multipleChoice);
            std::set<std::vector<int>> signatures;
            const int count = std::max(10, seeds / 8);
            for (int i = 0; i < count; ++i) {
                auto q = make(*set);
                ASSERT_NE(q, nullptr);
                const int kind = set->givenKind();
                const MVector v = set->vector().numericValue();
                const double x = v.x;
                const double y = v.y;
                ASSERT_FALSE(x == 0 && y == 0);
                if (kind == Set::kGivenPoints) {
                    EXPECT_EQ(x, set->terminalPoint().x - set->initialPoint().x);
                    EXPECT_EQ(y, set->terminalPoint().y - set->initialPoint().y);
                    // Given points never coincide or lie a single unit apart: the vector's length
                    // is at least 2.
                    EXPECT_GE(x * x + y * y, 4);
                }
                const bool inexact = set->inexactAngle();
                MMathList answer = q->choice(q->answerIndex());
                // Answer lines come in a fixed order: components, linear combination, magnitude,
                // direction, graph. The index moves only past parts that are asked for and not
                // already given, so a missing or extra line shifts every later check.
                int line = 0;
                if (options.findComp && kind != Set::kGivenComponents) {
                    double ax = 0;
                    double ay = 0;
                    ASSERT_TRUE(vectorOfLine(*answer.line(line), ax, ay))
                        << answer.line(line)->plainText().constData();
                    // Components are exact unless the angle was inexact. Then they are rounded to
                    // hundredths, so they may be off by half a hundredth, plus 1e-9 for floating
                    // error.
                    EXPECT_NEAR(ax, x, inexact ? 0.005 + 1e-9 : 1e-9);
                    EXPECT_NEAR(ay, y, inexact ? 0.005 + 1e-9 : 1e-9);
                    ++line;
                }
                if (options.findIJ && kind != Set::kGivenIJ) {
                    double ax = 0;
                    double ay = 0;
                    ASSERT_TRUE(vectorOfLine(*answer.line(line), ax, ay))
                        << answer.line(line)->plainText().constData();
                    EXPECT_NEAR(ax, x, 0.0005 + 1e-9);
                    EXPECT_NEAR(ay, y, 0.0005 + 1e-9);
                    ++line;
                }
                if (options.findMag && kind != Set::kGivenMagAngle) {
                    double m = 0;
                    ASSERT_TRUE(lineValue(*answer.line(line), m))
                        << answer.line(line)->plainText().constData();
                    EXPECT_NEAR(m, std::sqrt(x * x + y * y), 0.0005 + 1e-9);
                    ++line;
                }
                if (options.findDirection && kind != Set::kGivenMagAngle) {
                    double d = 0;
                    ASSERT_TRUE(lineValue(*answer.line(line), d))
                        << answer.line(line)->plainText().constData();
                    // Maps atan2 into [0, 360). For example, (1, -1) gives -45, which becomes 315.
                    double expected = std::atan2(y, x) * 180 / M_PI;
                    if (expected < 0)
                        expected += 360;
                    EXPECT_NEAR(d, expected, 0.005 + 1e-9);
                    EXPECT_GE(d, 0);
                    EXPECT_LT(d, 360);
                    ++line;
                }
                // A graph line is expected only when the given form has not already shown the
                // vector's own graph.
                const bool ownGraph = (kind == Set::kGivenPoints && options.pointsGraph) ||
                                      (kind == Set::kGivenMagAngle && options.magDirGraph);
                if (options.findGraph && !ownGraph) {
                    ASSERT_NE(answer.line(line), nullptr);
                    EXPECT_NE(answer.line(line)->getShape(), nullptr);
                    ++line;
                }
                EXPECT_GE(line, 1);
                // Inexact angles given by magnitude must stay outside (235.5, 274.5) degrees.
                if (kind == Set::kGivenMagAngle && inexact) {
                    const double a = normalizeDegrees(v.angle());
                    EXPECT_FALSE(a > 235.5 && a < 274.5) << a;
                }
                // Copies the question's first seven signature ints. A signature repeated within
                // one set fails the insert.
                std::vector<int> signature(q->signature(), q->signature() + 7);
                // When the set accepts the question, it takes ownership, so the unique_ptr
                // releases it instead of deleting it.
                if (set->addQuestion(q.get())) {
                    EXPECT_TRUE(signatures.insert(signature).second);
                    q.release();
                }
            }
        }
        ++index;
    }
}

TEST(VectorBasics, GraphChoicesAreDrawnApart)
{
    // An arrow from the origin shows only its direction, and two vectors of
    // different values can point alike: seed 84 once drew (1, 25) and
    // (25/sqrt(626), 25) as one picture. Arrows whose ends lie within a
    // point (20 units) of each other look the same on the page.
    const auto near = [](const MPoint& p, const MPoint& q) {
        // Two ends closer than 20 units count as the same place.
        return std::hypot(p.x - q.x, p.y - q.y) < 20;
    };
    // The graphing sub-kind's options: given points, components or i and j.
    Record options = presetOf(true, true, true, false, true, false, false, false, false);
    // Normalised as loading would do, so the choices come from the options the set really uses.
    options.normalise();
    auto set = setWith<Set>(options, 1);
    // Seed 84 is checked first, then every seed from 1 up to the property seed count.
    std::vector<int> seeds{84};
    for (int seed = 1; seed <= propertySeeds(300); ++seed)
        seeds.push_back(seed);
    for (int seed : seeds) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        runtimeSrand(unsigned(seed));
        // Both random sources are seeded from the seed, so each seed reproduces the same question
        // and the same wrong choices.
        randomtesting::seedEngines(quint32(seed), quint32(seed) + 1000u);
        auto q = make(*set);
        ASSERT_NE(q, nullptr);
        // Every choice made, shown or not (the preferences show four or five).
        std::vector<MMathList> choices(5);
        std::vector<const MSimpleLineSegment*> arrows;
        // Reads all five choices, even those the preferences would not show. Each choice must have
        // content and a graph on one of its lines, and that graph must contain an arrow.
        for (int k = 0; k < 5; ++k) {
            MMathList& choice = choices[k];
            choice = q->choice(k);
            ASSERT_GT(choice.getCount(), 0) << "choice " << k + 1;
            const MShape* graph = nullptr;
            // Takes the first line of the choice that holds a shape, so text lines before the
            // graph are skipped.
            for (int n = 0; n < choice.lineCount() && !graph; ++n)
                if (const MMathList* line = choice.line(n))
                    graph = line->getShape();
            ASSERT_NE(graph, nullptr) << "choice " << k + 1;
            arrows.push_back(drawnArrow(*graph));
            ASSERT_NE(arrows.back(), nullptr) << "choice " << k + 1;
        }
        // Compares every pair of arrows. A pair fails only when both their starts and their ends
        // are near, and the failure message prints both end points.
        for (size_t i = 0; i < arrows.size(); ++i)
            for (size_t j = i + 1; j < arrows.size(); ++j)
                EXPECT_FALSE(near(arrows[i]->point1, arrows[j]->point1) &&
                             near(arrows[i]->point2, arrows[j]->point2))
                    << "choices " << i + 1 << " and " << j + 1 << " end at ("
                    << arrows[i]->point2.x << ", " << arrows[i]->point2.y << ") and ("
                    << arrows[j]->point2.x << ", " << arrows[j]->point2.y << ")";
    }
}

} // namespace vector_basics_test
