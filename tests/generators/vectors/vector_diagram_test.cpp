// "Diagrams" of the plane vectors: the stored options byte for byte and
// their rules on load, the sub-kinds, the rules that reject a draw or
// choose a figure's label sides, and the questions over many seeds: the
// resultant's magnitude and direction, or the components, recomputed from
// the vectors and coefficients the question shows; the figures' labels on
// the sides their rules pick.

#include "generators/functions/functions_support.h"

#include "Common/composite/MExpVector.h"
#include "Common/composite/MVector.h"
#include "document/MExpQuestion.h"
#include "generators/vectors/MVectorDiagramGenerator.h"
#include "graphics/elements/MLabel.h"
#include "graphics/shapes/MLineSegment.h"
#include "support/object_archive.h"
#include "util/core/Random.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

#include <cmath>
#include <memory>
#include <set>

namespace vector_diagram_test {

namespace {

using Record = MVectorDiagramOptionsRecord;
using Set = MVectorDiagramGenerator;

// Each value is appended as a single byte through a char conversion; the draw and find flags of
// the stored options take one byte each, between the int fields.
QByteArray flagBytes(std::initializer_list<int> values)
{
    QByteArray b;
    for (int v : values)
        b.append(char(v));
    return b;
}

// The fields go in the order the set writes them: version and choice as ints, the draw and find
// flags as bytes, then kind, method and level as ints. A test that compares hex strings fails if
// this order differs by one field.
QByteArray optionBytes(int version, int choice, int draw, int find, int kind, int method, int level)
{
    return ints({version, choice}) + flagBytes({draw, find}) + ints({kind, method, level});
}

// produceQuestion hands back a base pointer. The dynamic_cast gives null for any other type, which
// the callers' ASSERT_NE catches. The unique_ptr then owns the question.
std::unique_ptr<MExpQuestion> make(Set& set)
{
    return std::unique_ptr<MExpQuestion>(dynamic_cast<MExpQuestion*>(set.produceQuestion()));
}

// atan2 gives angles in (-180, 180]; negative ones are moved up by 360 so every heading lies in
// [0, 360). For example, (0, -1) gives -90, which becomes 270, and (-1, 0) stays at 180.
double degreesOf(double x, double y)
{
    double a = std::atan2(y, x) * 180 / kPi;
    return a < 0 ? a + 360 : a;
}

// The text is parsed as an expression and evaluated. If evaluation fails, a non-fatal failure is
// recorded and 0 is returned, so a caller that needs a nonzero value fails as well.
double valueOfText(const QString& text)
{
    double v = 0;
    EXPECT_TRUE(MExpression(text.toUtf8().constData()).evaluate(v)) << text.toStdString();
    return v;
}

// The plane vectors of the equations on the line.
std::vector<MVector> givenVectors(const MMathList& line)
{
    std::vector<MVector> out;
    for (const MEquation* e : equationsOf(line)) {
        MExpVector2D v;
        // Equations whose right side is not a plane vector, such as an equation defining the
        // expression, are skipped; the order of the vectors that remain follows the line.
        if (!e->rhs().toVector2D(v))
            continue;
        double x = 0;
        double y = 0;
        // This is an EXPECT, not an ASSERT, so a vector whose components cannot be evaluated is
        // still appended, with the components that failed left at 0.
        EXPECT_TRUE(v.x().evaluate(x) && v.y().evaluate(y));
        out.emplace_back(x, y);
    }
    return out;
}

// The segments of a figure and the side (1 left of its direction, 0
// right) of the label each carries, in the order drawn.
struct Labelled
{
    MVector direction;
    // The side stays -1 when the segment carries no label, so any check against 0 or 1 fails for
    // an unlabelled segment.
    int side = -1;
    CString text;
};

// Only direct elements that are line segments count, so the indices match the order in which the
// segments were drawn. Other shapes in the figure are passed over.
std::vector<Labelled> labelledSegments(const MShape& figure)
{
    std::vector<Labelled> out;
    for (int i = 0; i < figure.elementCount(); ++i) {
        const auto* segment = dynamic_cast<const MLineSegment*>(figure.elementAt(i));
        if (!segment)
            continue;
        Labelled l;
        l.direction = segment->direction();
        for (int k = 0; k < segment->elementCount(); ++k) {
            if (const auto* label = dynamic_cast<const MLabel*>(segment->elementAt(k))) {
                const MVector n = label->direction();
                // This is the z part of the cross product of the segment's direction with the
                // label's direction; a positive value means the label points counterclockwise,
                // that is to the left. For example, direction (1, 0) with a label direction of (0,
                // 1) gives 1, so the side is 1. A label along the segment (cross product 0) counts
                // as right. With several labels, the last one wins.
                l.side = l.direction.x * n.y - l.direction.y * n.x > 0 ? 1 : 0;
                l.text = label->text().plainText();
            }
        }
        out.push_back(l);
    }
    return out;
}

} // namespace

TEST(VectorDiagram, OptionBytesAndStoredOptions)
{
    Set set;
    // The default is version 1 and choice 0, with drawing on and finding off, kind 1, method 0 and
    // level 0.
    EXPECT_EQ(set.optionBytes().toHex(), optionBytes(1, 0, 1, 0, 1, 0, 0).toHex());
    struct Case
    {
        QByteArray stored, normalised;
    };
    const Case cases[] = {
        {optionBytes(1, 1, 0, 1, 3, 1, 1), optionBytes(1, 1, 0, 1, 3, 1, 1)},
        {optionBytes(0, 0, 1, 1, 0, 0, 0), optionBytes(1, 0, 1, 1, 0, 0, 0)},
        // A kind and a method beyond the radio groups; nothing shown; the
        // unread level kept as stored.
        {optionBytes(1, 0, 0, 0, 4, 2, 77), optionBytes(1, 0, 1, 0, 1, 0, 77)},
        {optionBytes(1, 0, 1, 0, -1, INT_MIN, -5), optionBytes(1, 0, 1, 0, 1, 0, -5)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored.toHex().constData());
        Set read;
        // Loading must succeed for every stored form. The options the set then writes show how it
        // normalised them: version 0 is raised to 1, out-of-range kinds and methods (4, 2, -1,
        // INT_MIN) fall back to kind 1 and method 0, and both flags off becomes drawing on.
        ASSERT_TRUE(tryLoadObject(withOptionBytes<Set>(c.stored), read));
        EXPECT_EQ(read.optionBytes().toHex(), c.normalised.toHex());
        // Seeding the same value before each draw makes each case's question repeatable.
        runtimeSrand(3);
        const auto q = make(read);
        ASSERT_NE(q, nullptr);
        // Each normalised set must still produce an answer with some content.
        EXPECT_GT(q->choice(q->answerIndex()).getCount(), 0);
    }
    Set newer;
    // Version 2 is newer than the version the set writes, and loading refuses it.
    EXPECT_FALSE(tryLoadObject(withOptionBytes<Set>(optionBytes(2, 0, 1, 0, 1, 0, 0)), newer));
}

TEST(VectorDiagram, SubKindsCarryTheirPresetsAndAreStoredAsThemselves)
{
    struct Case
    {
        const char* name;
        QByteArray bytes;
    };
    for (const Case& c :
         {Case{"MVectorDiagramComponentGenerator", optionBytes(1, 0, 1, 1, 0, 0, 0)},
          Case{"MVectorDiagramResultantGenerator", optionBytes(1, 0, 1, 1, 1, 0, 0)}}) {
        SCOPED_TRACE(c.name);
        // The sub-kinds preset kind 0 (components) or kind 1 (resultant), both with drawing and
        // finding on.
        const auto sub = createByName<Set>(c.name);
        ASSERT_NE(sub, nullptr);
        EXPECT_EQ(sub->className(), CString(c.name));
        EXPECT_EQ(sub->optionBytes().toHex(), c.bytes.toHex());
        // The tagged round trip must rebuild the sub-kind's own class, not the base set, and keep
        // its option bytes.
        const std::unique_ptr<CObject> back = loadTaggedObject(storeTaggedObject(sub.get()));
        ASSERT_NE(back, nullptr);
        EXPECT_EQ(back->GetRuntimeClass(), CRuntimeClass::FromName(c.name));
        EXPECT_EQ(static_cast<Set*>(back.get())->optionBytes().toHex(), c.bytes.toHex());
    }
}

TEST(VectorDiagram, RejectionAndLabelSideRules)
{
    // Directions 160 to 200 degrees apart, by the plain difference.
    EXPECT_FALSE(Set::nearlyOpposite(355, 5));
    EXPECT_TRUE(Set::nearlyOpposite(10, 180));
    EXPECT_TRUE(Set::nearlyOpposite(350, 170));
    // The differences of 160 and 200 fall outside, so both bounds are exclusive.
    EXPECT_FALSE(Set::nearlyOpposite(10, 170));
    EXPECT_FALSE(Set::nearlyOpposite(0, 200));
    // For each pair or triple of headings, in degrees, these are the expected results of the three
    // label-side rules.
    struct Sides
    {
        double first, second, third;
        bool triangle, parallelogram, three;
    };
    const Sides cases[] = {
        // A turn to the left from the first quadrant.
        {30, 100, 150, true, true, true},
        // A turn to the right.
        {100, 30, 350, false, false, false},
        // The third turning back right of the second.
        {30, 100, 300, true, true, false},
        {200, 300, 30, true, true, true},
        {300, 60, 100, true, true, true},
        {300, 200, 100, false, false, false},
    };
    for (const Sides& c : cases) {
        SCOPED_TRACE(testing::Message() << c.first << " " << c.second << " " << c.third);
        // In every listed case the triangle and parallelogram rules agree. The three-vector rule
        // differs only where the third heading turns back, as in 30, 100 and 300.
        EXPECT_EQ(Set::triangleLabelsLeft(c.first, c.second), c.triangle);
        EXPECT_EQ(Set::parallelogramLabelsLeft(c.first, c.second), c.parallelogram);
        EXPECT_EQ(Set::threeVectorLabelsLeft(c.first, c.second, c.third), c.three);
    }
}

TEST(VectorDiagram, DirectionsDescriptionAndPrompt)
{
    struct Case
    {
        int kind, method;
        bool draw, find;
        const char* directions;
        const char* description;
        const char* prompt;
    };
    const Case cases[] = {
        {0, 0, true, true,
         "Draw a diagram to illustrate the horizontal and vertical components of the vector.  "
         "Then find the magnitude of each component.",
         "Vector Components Diagram", "Resolve the vector to rectangular components: "},
        {0, 0, false, true,
         "Find the magnitude of the horizontal and vertical components of the vector.",
         "Vector Components Diagram", "Resolve the vector to rectangular components: "},
        {1, 1, true, true,
         "Draw a vector diagram to find the resultant of each pair of vectors using the "
         "parallelogram method.  Then state the magnitude and direction angle of the resultant.",
         "Resultant of Two Vectors Diagram", "Find the resultant of the two vectors: "},
        {2, 0, true, false, "Draw a vector diagram to find the resultant of each set of vectors.",
         "Resultant of Three Vectors Diagram", "Find the resultant of three vectors: "},
        {3, 0, true, false,
         "Use the given vectors to draw a vector diagram for each expression using the triangle "
         "method.",
         "Vector Expression Diagram", "Draw a diagram for each vector expression: "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.directions);
        Record o;
        o.problemKind = c.kind;
        o.diagramMethod = c.method;
        o.drawDiagram = c.draw;
        o.findMagnitudeDirection = c.find;
        // The second argument selects free response (0) or multiple choice (1), as in the later
        // tests.
        auto set = setWith<Set>(o, 0);
        runtimeSrand(7);
        // The question is made before the texts are read, because the prompt belongs to the
        // question and not to the set.
        const auto q = make(*set);
        ASSERT_NE(q, nullptr);
        EXPECT_EQ(QString(set->defaultDirections()), QString(c.directions));
        EXPECT_EQ(QString(set->description()), QString(c.description));
        EXPECT_EQ(QString(q->prompt()), QString(c.prompt));
        // The trailing space is 3000 in every listed case, with or without a diagram.
        EXPECT_EQ(q->spaceTrailing(), 3000);
    }
}

// Resolving a vector after a question of two vectors: the signature holds
// no vector of the earlier question.
TEST(VectorDiagram, ComponentSignatureIndependentOfTheEarlierQuestion)
{
    Set set;
    runtimeSrand(11);
    // The default options give kind 1, so this first draw is a question of two vectors. The kind
    // is switched only after it.
    ASSERT_NE(make(set), nullptr);
    set.record.problemKind = Set::kComponents;
    for (int i = 0; i < 5; ++i) {
        const auto q = make(set);
        ASSERT_NE(q, nullptr);
        // Slot 2 must stay zero over five component draws, and slot 3 must hold the kind.
        EXPECT_EQ(q->signature()[2], 0);
        EXPECT_EQ(q->signature()[3], Set::kComponents);
    }
}

// Every kind and method, free response and multiple choice: the answer
// recomputed from what the question shows, to 0.01; the figures' labels on
// the sides of their rules, with the third vector's own direction.
TEST(VectorDiagram, AnswersRecomputedFromTheQuestion)
{
    // An angle of 0 is written without its degree sign.
    const QRegularExpression resultantText("^(-?[\\d.]+);  ([\\d.]+)(DEGREES)?$");
    // This matches a head such as norm(v) = 20, 30DEGREES, with an optional leading bar. Capture 2
    // is the whole magnitude and capture 3 the angle.
    const QRegularExpression componentsHead("^\\|?norm\\((\\w)\\) = (\\d+), ([\\d.]+)DEGREES");
    // This matches an expression such as (2 * a) + (-3 * b). Captures 1 and 2 are the coefficient
    // texts, which are evaluated later.
    const QRegularExpression combination("^\\((.+) \\* \\w\\) \\+ \\((.+) \\* \\w\\)$");
    for (int kind = 0; kind <= 3; ++kind) {
        for (int mode = 0; mode < 4; ++mode) {
            // Bit 0 of the mode selects the parallelogram method and bit 1 selects multiple
            // choice; for example, mode 3 is a parallelogram question with choices.
            const bool parallelogram = mode & 1;
            const bool multipleChoice = mode & 2;
            // Components (kind 0) and three vectors (kind 2) are run only with the triangle
            // method.
            if (parallelogram && (kind == 0 || kind == 2))
                continue;
            Record o;
            o.problemKind = kind;
            o.diagramMethod = parallelogram ? 1 : 0;
            o.drawDiagram = true;
            o.findMagnitudeDirection = true;
            auto set = setWith<Set>(o, multipleChoice ? 1 : 0);
            // Each kind and mode pair gets its own seed; for example, kind 2 with mode 1 uses 909.
            runtimeSrand(unsigned(900 + 4 * kind + mode));
            for (int i = 0; i < scaledSeeds(60, 15); ++i) {
                SCOPED_TRACE(testing::Message()
                             << "kind " << kind << " mode " << mode << " #" << i);
                const auto q = make(*set);
                ASSERT_NE(q, nullptr);
                MMathList shown = q->question();
                MMathList answer = q->choice(q->answerIndex());
                // The answer has the diagram line, then either the horizontal and vertical lines
                // (kind 0) or a single resultant line.
                ASSERT_EQ(answer.lineCount(), kind == 0 ? 3 : 2);
                const MShape* figure = answer.line(0)->getAt(0)->shape();
                ASSERT_NE(figure, nullptr);
                const std::vector<Labelled> segments = labelledSegments(*figure);
                if (kind == 0) {
                    const QString head = shown.line(0)->plainText().toQString();
                    const QRegularExpressionMatch m = componentsHead.match(head);
                    ASSERT_TRUE(m.hasMatch()) << head.toStdString();
                    const double r = m.captured(2).toDouble();
                    const double theta = m.captured(3).toDouble();
                    EXPECT_TRUE(r >= 10 && r <= 50);
                    // The angle must avoid the bands from 350 through 10, from 85 to 95, from 175
                    // to 185, and from 235 to 275 degrees.
                    EXPECT_TRUE((theta >= 10 && theta <= 85) || (theta >= 95 && theta <= 175) ||
                                (theta >= 185 && theta <= 235) || (theta >= 275 && theta <= 350))
                        << theta;
                    const QString h = answer.line(1)->plainText().toQString();
                    const QString v = answer.line(2)->plainText().toQString();
                    ASSERT_TRUE(h.startsWith("Horizontal: ") && v.startsWith("Vertical: "));
                    // mid(12) skips "Horizontal: " and mid(10) skips "Vertical: ". The tolerance
                    // of 0.0051 allows for rounding to hundredths. For example, r = 20 and theta =
                    // 30 give 17.32 and 10.
                    EXPECT_NEAR(h.mid(12).toDouble(), r * std::cos(theta * kPi / 180), 0.0051);
                    EXPECT_NEAR(v.mid(10).toDouble(), r * std::sin(theta * kPi / 180), 0.0051);
                    // The figure holds the vector itself first, then its two components.
                    ASSERT_EQ(segments.size(), 3u);
                    EXPECT_NEAR(degreesOf(segments[0].direction.x, segments[0].direction.y), theta,
                                1e-6);
                    // The horizontal component is labelled x, the vertical y.
                    for (size_t s = 1; s < 3; ++s) {
                        // A component counts as horizontal when its direction has no y part. It
                        // must be labelled x, and the other one y.
                        const bool horizontal = std::fabs(segments[s].direction.y) < 1e-9;
                        EXPECT_EQ(QString(segments[s].text), QString(horizontal ? "x" : "y"));
                    }
                    continue;
                }
                const std::vector<MVector> given = givenVectors(*shown.line(0));
                ASSERT_EQ(given.size(), kind == 2 ? 3u : 2u);
                double a1 = degreesOf(given[0].x, given[0].y);
                double a2 = degreesOf(given[1].x, given[1].y);
                // This is the same plain-difference test as nearlyOpposite; for example, headings
                // of 10 and 185 must never be drawn together.
                EXPECT_FALSE(std::fabs(a1 - a2) > 160 && std::fabs(a1 - a2) < 200);
                double c1 = 1;
                double c2 = 1;
                if (kind == 3) {
                    const QString expression = shown.line(1)->plainText().toQString();
                    const QRegularExpressionMatch m = combination.match(expression);
                    ASSERT_TRUE(m.hasMatch()) << expression.toStdString();
                    c1 = valueOfText(m.captured(1));
                    c2 = valueOfText(m.captured(2));
                    EXPECT_TRUE(c1 != 0 && c2 != 0 && std::fabs(c1) <= 9 && std::fabs(c2) <= 9);
                    // A negative coefficient reverses its vector, so the heading used by the label
                    // rules is turned by 180 degrees, modulo 360. For example, 300 becomes 120.
                    if (c1 < 0)
                        a1 = std::fmod(a1 + 180, 360);
                    if (c2 < 0)
                        a2 = std::fmod(a2 + 180, 360);
                }
                // The resultant is c1 a + c2 b, plus the third vector for kind 2; the coefficients
                // are 1 except in expressions.
                double x = c1 * given[0].x + c2 * given[1].x;
                double y = c1 * given[0].y + c2 * given[1].y;
                if (kind == 2) {
                    x += given[2].x;
                    y += given[2].y;
                }
                const QString numbers = answer.line(1)->plainText().toQString();
                const QRegularExpressionMatch m = resultantText.match(numbers);
                ASSERT_TRUE(m.hasMatch()) << numbers.toStdString();
                EXPECT_GT(std::hypot(x, y), 0) << "a zero resultant";
                // The stated magnitude and direction must match those recomputed from the shown
                // vectors to within rounding at hundredths. The direction is taken in [0, 360).
                EXPECT_NEAR(m.captured(1).toDouble(), std::hypot(x, y), 0.0051);
                EXPECT_NEAR(m.captured(2).toDouble(), degreesOf(x, y), 0.0051);
                // The label sides.
                bool left = false;
                if (kind == 2) {
                    const double a3 = degreesOf(given[2].x, given[2].y);
                    // The third never retraces the second.
                    EXPECT_FALSE(std::fabs(a2 - a3) > 160 && std::fabs(a2 - a3) < 200);
                    // When the rule holds, the three given vectors carry their labels on the right
                    // (0) and the resultant, drawn fourth, carries its label on the left (1).
                    // Otherwise every side is mirrored.
                    left = Set::threeVectorLabelsLeft(a1, a2, a3);
                    ASSERT_EQ(segments.size(), 4u);
                    for (size_t s = 0; s < 3; ++s)
                        EXPECT_EQ(segments[s].side, left ? 0 : 1);
                    EXPECT_EQ(segments[3].side, left ? 1 : 0);
                } else if (parallelogram) {
                    // Parallelogram draws need headings at least 35 degrees apart by the plain
                    // difference.
                    EXPECT_GE(std::fabs(a1 - a2), 35);
                    left = Set::parallelogramLabelsLeft(a1, a2);
                    ASSERT_EQ(segments.size(), 5u);
                    // Only the first three of the five segments are checked. The third segment is
                    // on the left whichever way the rule goes.
                    EXPECT_EQ(segments[0].side, left ? 0 : 1);
                    EXPECT_EQ(segments[1].side, left ? 1 : 0);
                    EXPECT_EQ(segments[2].side, 1);
                } else {
                    left = Set::triangleLabelsLeft(a1, a2);
                    ASSERT_EQ(segments.size(), 3u);
                    // In the triangle, the two given vectors share a side and the resultant, drawn
                    // third, takes the opposite side.
                    EXPECT_EQ(segments[0].side, left ? 0 : 1);
                    EXPECT_EQ(segments[1].side, left ? 0 : 1);
                    EXPECT_EQ(segments[2].side, left ? 1 : 0);
                }
            }
        }
    }
}

// The numbers alone: one line for a resultant, two for components; as
// multiple choice no two choices show the same numbers.
TEST(VectorDiagram, NumbersWithoutADiagram)
{
    for (int kind = 0; kind <= 3; ++kind) {
        Record o;
        o.problemKind = kind;
        o.drawDiagram = false;
        o.findMagnitudeDirection = true;
        auto set = setWith<Set>(o, 1);
        runtimeSrand(unsigned(40 + kind));
        for (int i = 0; i < scaledSeeds(30, 10); ++i) {
            const auto q = make(*set);
            ASSERT_NE(q, nullptr);
            MMathList answer = q->choice(q->answerIndex());
            // Without a diagram, the answer's first object carries no shape, and the numbers take
            // two lines for components or one for a resultant.
            EXPECT_EQ(answer.lineCount(), kind == 0 ? 2 : 1);
            EXPECT_EQ(answer.line(0)->getAt(0)->shape(), nullptr);
            std::set<QString> seen;
            for (int k = 0; k < q->numChoices(); ++k) {
                MMathList choice = q->choice(k);
                QString text;
                // The lines are joined with newlines, so choices whose lines split differently do
                // not merge into the same text.
                for (int l = 0; l < choice.lineCount(); ++l)
                    text += choice.line(l)->plainText().toQString() + "\n";
                seen.insert(text);
            }
            // The set of texts is as large as the number of choices only when every choice is
            // distinct.
            EXPECT_EQ(int(seen.size()), q->numChoices());
        }
    }
}

// Three vectors that cancel leave no resultant to draw or to give a
// direction: such draws are made again (seed 311 draws a, b and c with
// a + b + c = 0 first).
TEST(VectorDiagram, NoZeroResultantOfThreeVectors)
{
    Record o;
    o.problemKind = Set::kThreeVectors;
    o.drawDiagram = false;
    o.findMagnitudeDirection = true;
    auto set = setWith<Set>(o, 0);
    runtimeSrand(311);
    const auto q = make(*set);
    ASSERT_NE(q, nullptr);
    MMathList shown = q->question();
    const std::vector<MVector> given = givenVectors(*shown.line(0));
    ASSERT_EQ(given.size(), 3u);
    const double x = given[0].x + given[1].x + given[2].x;
    const double y = given[0].y + given[1].y + given[2].y;
    // The check uses a small bound rather than exact zero, so a resultant that cancels to within
    // rounding also fails.
    EXPECT_GT(std::hypot(x, y), 1e-9);
}

// With a diagram and the values, the values are what a choice states: no
// two choices state the same ones under different diagrams (seeds 396 and
// 846 of the resultant sub-kind once drew a wrong choice stating the
// answer's magnitude and direction).
TEST(VectorDiagram, NoTwoChoicesStateTheSameValuesUnderADiagram)
{
    auto statedOf = [](MMathList choice) {
        QString text;
        for (int l = 1; l < choice.lineCount(); ++l)
            text += choice.line(l)->plainText().toQString() + "\n";
        return text;
    };
    auto check = [&](Set& set, const std::string& where) {
        SCOPED_TRACE(where);
        const auto q = make(set);
        ASSERT_NE(q, nullptr);
        std::set<QString> seen;
        for (int k = 0; k < q->numChoices(); ++k) {
            const QString stated = statedOf(q->choice(k));
            EXPECT_FALSE(stated.isEmpty());
            // insert reports false for a text already seen. The message gives the choice's number
            // counted from 1, and marks whether it is the answer.
            EXPECT_TRUE(seen.insert(stated).second)
                << "choice " << k + 1 << " states " << stated.toStdString()
                << (k == q->answerIndex() ? " (the answer)" : "");
        }
    };
    for (unsigned seed : {396u, 846u}) {
        const auto sub = createByName<Set>("MVectorDiagramResultantGenerator");
        ASSERT_NE(sub, nullptr);
        // Multiple choice is set on the sub-kind directly, because its options are otherwise left
        // at its preset.
        sub->multipleChoice = 1;
        runtimeSrand(seed);
        check(*sub, "resultant sub-kind, seed " + std::to_string(seed));
    }
    for (int kind = 0; kind <= 3; ++kind) {
        for (int method = 0; method < 2; ++method) {
            if (method == 1 && (kind == 0 || kind == 2))
                continue;
            Record o;
            o.problemKind = kind;
            o.diagramMethod = method;
            o.drawDiagram = true;
            o.findMagnitudeDirection = true;
            auto set = setWith<Set>(o, 1);
            // Each kind and method gets its own seed; for example, kind 3 with method 1 uses 707.
            runtimeSrand(unsigned(700 + 2 * kind + method));
            const std::string where = "kind " + std::to_string(kind) + " method " +
                                      std::to_string(method);
            for (int i = 0; i < scaledSeeds(60, 15); ++i)
                check(*set, where + " #" + std::to_string(i));
        }
    }
}

} // namespace vector_diagram_test
