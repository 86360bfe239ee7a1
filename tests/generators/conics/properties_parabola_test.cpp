// "Parabolas, graphing & properties": the stored options byte for byte and
// their rules, the texts of the set, the direction choices, and the
// questions over many seeds: each asked property recomputed from the
// coefficients of the given equation, graphs drawn from the given
// parabola, and no wrong choice the answer.

#include "generators/conics/conic_support.h"
#include "generators/conics/drawn_conic_support.h"

#include "document/MExpQuestion.h"
#include "generators/conics/MPropertiesParabolaTRVGenerator.h"
#include "support/object_archive.h"
#include "support/property_seeds.h"
#include "util/core/Random.h"

#include <gtest/gtest.h>

#include <memory>

namespace properties_parabola_test {

namespace {

using Record = MPropertiesParabolaTRVOptionsRecord;
using Set = MPropertiesParabolaTRVGenerator;

// dynamic_cast gives null if the produced object is not an MExpQuestion, and every caller checks
// for that.
std::unique_ptr<MExpQuestion> make(Set& set)
{
    return std::unique_ptr<MExpQuestion>(dynamic_cast<MExpQuestion*>(set.produceQuestion()));
}

// A readable name for a row of stored option ints. It returns ints unchanged.
QByteArray withFields(std::initializer_list<qint32> fields)
{
    return ints(fields);
}

// Only the listed properties (indexes 0 to 8 of the identify fields).
Record asking(std::initializer_list<int> properties, bool sketch, int orientation = 2,
              int form = 0)
{
    // The sketch and the provided blank graph are switched together. All nine identify fields are
    // cleared before the listed ones are set. For example, asking({0, 3}, true) asks vertex and
    // directrix with a sketch.
    Record r;
    r.sketchGraph = sketch ? 1 : 0;
    r.provideGraph = sketch ? 1 : 0;
    r.orientation = orientation;
    r.equationForm = form;
    int* fields[9] = {&r.identifyVertex,      &r.identifyFocus,         &r.identifyAxis,
                      &r.identifyDirectrix,   &r.identifyMinMax,        &r.identifyDirection,
                      &r.identifyLatusRectum, &r.identifySideIntercept, &r.identifyHardIntercepts};
    for (int* f : fields)
        *f = 0;
    for (int p : properties)
        *fields[p] = 1;
    return r;
}

// The given equation as an equation in x and y: f(v) = ... read as the
// other variable.
std::optional<MEquation> givenOf(const MMathList& q)
{
    // An equation in the question is preferred. Otherwise the first expression is read as a
    // function. If it contains x it is read as y = expression; if not, as x = expression. For
    // example, y² + 1 becomes x = y² + 1. If there is neither, the result is nullopt.
    for (int i = 0; i < q.getCount(); ++i)
        if (const MEquation* e = q.getAt(i)->equation())
            return *e;
    for (int i = 0; i < q.getCount(); ++i) {
        if (const MExpression* e = q.getAt(i)->expression()) {
            const bool ofX = e->containsVariable('x');
            return MEquation(MExpression(ofX ? "y" : "x"), *e);
        }
    }
    return std::nullopt;
}

// a, b and c are the coefficients of the quadratic in the free variable. (h, k) is the vertex, and
// p is the signed distance from vertex to focus, 1/(4a).
struct Values
{
    bool vertical = true;
    double a = 0, b = 0, c = 0; // y = a x² + b x + c (x and y exchanged sideways)
    double h = 0, k = 0, p = 0;
};

// Solves the general equation for the variable that appears only linearly, then completes the
// square. For example, a vertical conic with [0] = 1, [3] = −2, [4] = −1 and [5] = 3 gives a = 1,
// b = −2 and c = 3. That puts the vertex at u = 1, w = 3 − 4/4 = 2, so (1, 2), with p = 0.25.
Values valuesOf(const Conic& conic)
{
    Values v;
    v.vertical = std::fabs(conic[2]) < 1e-12;
    const double lead = v.vertical ? conic[0] : conic[2];
    const double other = v.vertical ? conic[3] : conic[4];
    const double linear = v.vertical ? conic[4] : conic[3];
    v.a = -lead / linear;
    v.b = -other / linear;
    v.c = -conic[5] / linear;
    const double u = -v.b / (2 * v.a);
    const double w = v.c - v.b * v.b / (4 * v.a);
    // On a sideways parabola the completed square gives the vertex in swapped roles, so w becomes
    // h and u becomes k.
    v.h = v.vertical ? u : w;
    v.k = v.vertical ? w : u;
    v.p = 1 / (4 * v.a);
    return v;
}

// The tolerance is relative once |a| exceeds 1. For example, it is 1e-6 near 0 and 1e-3 at a =
// 1000.
bool near(double a, double b)
{
    return std::fabs(a - b) < 1e-6 * std::max(1.0, std::fabs(a));
}

// Checks each line of a properties answer against the values.
void checkProperties(const Record& r, const MMathList& answer, const Values& v)
{
    // The answer is one vertical list with one line per asked property. The line order is vertex,
    // focus, axis, directrix, direction, min/max, latus rectum, side intercept, hard intercepts.
    ASSERT_EQ(answer.getCount(), 1);
    const MVerticalList* lines = answer.getAt(0)->verticalList();
    ASSERT_NE(lines, nullptr);
    ASSERT_EQ(lines->getCount(), r.propertyCount());
    int n = 0;
    auto next = [&]() { return factsOf(*lines->line(n++)); };
    if (r.identifyVertex) {
        const Facts f = next();
        EXPECT_TRUE(near(f.points.at(0)[0], v.h) && near(f.points.at(0)[1], v.k));
    }
    if (r.identifyFocus) {
        const Facts f = next();
        // The focus lies p along the axis from the vertex. For example, vertex (1, 2) with p =
        // 0.25 on a vertical parabola gives (1, 2.25), and the directrix is then y = 1.75.
        const double fx = v.vertical ? v.h : v.h + v.p;
        const double fy = v.vertical ? v.k + v.p : v.k;
        EXPECT_TRUE(near(f.points.at(0)[0], fx) && near(f.points.at(0)[1], fy));
    }
    if (r.identifyAxis) {
        // lineOf gives a pair: true for a line x = constant, with that constant. The axis of a
        // vertical parabola is x = h, and its directrix is the horizontal line y = k − p.
        const auto line = lineOf(*next().equations.at(0));
        ASSERT_TRUE(line);
        EXPECT_EQ(line->first, v.vertical);
        EXPECT_TRUE(near(line->second, v.vertical ? v.h : v.k));
    }
    if (r.identifyDirectrix) {
        const auto line = lineOf(*next().equations.at(0));
        ASSERT_TRUE(line);
        EXPECT_EQ(line->first, !v.vertical);
        EXPECT_TRUE(near(line->second, v.vertical ? v.k - v.p : v.h - v.p));
    }
    if (r.identifyDirection) {
        const QString text = next().text;
        // The direction follows the sign of a. For example, a = 1 on a vertical parabola opens Up,
        // and a negative a on a sideways one opens Left.
        const char* expected = v.vertical ? (v.a > 0 ? "Up" : "Down") : (v.a > 0 ? "Right" : "Left");
        EXPECT_TRUE(text.endsWith(expected)) << text.toStdString();
    }
    if (r.identifyMinMax) {
        const Facts f = next();
        // A positive a gives a minimum, and the value is k for a vertical parabola or h for a
        // sideways one.
        EXPECT_TRUE(f.text.startsWith(v.a > 0 ? "Min value = " : "Max value = "));
        EXPECT_TRUE(near(f.numbers.at(0), v.vertical ? v.k : v.h));
    }
    if (r.identifyLatusRectum) {
        const Facts f = next();
        // The latus rectum is |1/a|, which equals 4|p|. For example, a = 1 gives length 1, and the
        // text must then say "unit" rather than "units".
        const double length = std::fabs(1 / v.a);
        EXPECT_TRUE(near(f.numbers.at(0), length));
        EXPECT_TRUE(f.text.endsWith(near(length, 1) ? " unit" : " units"));
    }
    if (r.identifySideIntercept) {
        const Facts f = next();
        // The side intercept is where the free variable is 0, so its value is c. That is a
        // y-intercept on a vertical parabola and an x-intercept on a sideways one.
        EXPECT_TRUE(f.text.startsWith(v.vertical ? "y-int: " : "x-int: "));
        EXPECT_TRUE(near(f.numbers.at(0), v.c));
    }
    if (r.identifyHardIntercepts) {
        const Facts f = next();
        // For example, a = 1, b = −2 and c = 3 give d = −8, so the line must end "None". Otherwise
        // each listed number must be a root of a z² + b z + c.
        const double d = v.b * v.b - 4 * v.a * v.c;
        if (d < -1e-9) {
            EXPECT_TRUE(f.text.endsWith("None"));
        } else {
            ASSERT_FALSE(f.numbers.empty());
            for (double z : f.numbers)
                EXPECT_TRUE(near(v.a * z * z + v.b * z + v.c, 0) || std::fabs(v.a * z * z + v.b * z + v.c) < 1e-6);
        }
    }
}

// The marks of the asked points and lines on an answer graph, in blue:
// dots at the vertex and focus, the axis of symmetry and the directrix.
void checkMarks(const Record& r, const MShape& graph, const drawn_conic::Plane& plane,
                const Values& v)
{
    // Marks are expected only when markOnGraph is set. Dots come in the order vertex then focus,
    // and lines in the order axis then directrix. Both the counts and the order must match what
    // collectMarks reads.
    drawn_conic::Marks marks;
    drawn_conic::collectMarks(graph, plane, marks);
    std::vector<std::pair<double, double>> dots;
    std::vector<std::pair<bool, double>> lines;
    if (r.markOnGraph) {
        if (r.identifyVertex)
            dots.emplace_back(v.h, v.k);
        if (r.identifyFocus)
            dots.emplace_back(v.vertical ? v.h : v.h + v.p, v.vertical ? v.k + v.p : v.k);
        if (r.identifyAxis)
            lines.emplace_back(v.vertical, v.vertical ? v.h : v.k);
        if (r.identifyDirectrix)
            lines.emplace_back(!v.vertical, v.vertical ? v.k - v.p : v.h - v.p);
    }
    ASSERT_EQ(marks.dots.size(), dots.size());
    for (size_t i = 0; i < dots.size(); ++i)
        EXPECT_TRUE(near(marks.dots[i].first, dots[i].first) &&
                    near(marks.dots[i].second, dots[i].second));
    ASSERT_EQ(marks.lines.size(), lines.size());
    for (size_t i = 0; i < lines.size(); ++i)
        EXPECT_TRUE(marks.lines[i].first == lines[i].first &&
                    near(marks.lines[i].second, lines[i].second));
}

// The graphs of a sketch read back: the answer's curve (and the red
// overlay of a blank graph) lies on the given parabola, within the window,
// with the asked marks and the block of its properties beside it; every
// wrong graph draws one parabola that is not it.
void checkDrawnAnswers(const Record& r, const MExpQuestion& q, const Conic& given)
{
    using namespace drawn_conic;
    // This loops over all maxChoices entries. The answer must draw the given parabola, carry its
    // marks, and show a properties block exactly when a property is asked.
    const bool overlay = r.provideGraph != 0;
    for (int c = 0; c < q.maxChoices(); ++c) {
        SCOPED_TRACE(testing::Message() << "choice " << c);
        if (c == q.answerIndex()) {
            EXPECT_TRUE(draws(q.choice(c), given, 1));
            const MShape* graph = figureInText(q.choice(c));
            ASSERT_NE(graph, nullptr);
            const auto plane = planeOf(*graph);
            ASSERT_TRUE(plane);
            const Values v = valuesOf(given);
            checkMarks(r, *graph, *plane, v);
            const MLabel* block = blockBeside(*graph);
            ASSERT_EQ(block != nullptr, r.propertyCount() > 0);
            if (block)
                checkProperties(r, block->text(), v);
            continue;
        }
        // Each wrong choice draws one curve, inside the window and reaching its edge, that is not
        // the given parabola. parabolaThrough recovers that curve's parabola. The marks and block
        // must then match that parabola, so a wrong choice is consistent with itself.
        EXPECT_TRUE(drawsNot(q.choice(c), given));
        const auto wrong = drawingIn(q.choice(c));
        ASSERT_TRUE(wrong);
        ASSERT_EQ(wrong->curves.size(), 1u);
        EXPECT_TRUE(insideWindow(wrong->curves, wrong->plane));
        EXPECT_TRUE(chainsReachTheEdge(wrong->curves, wrong->plane));
        // Its marks and properties are those of the parabola it draws.
        const auto drawn = parabolaThrough(wrong->curves[0]);
        ASSERT_TRUE(drawn);
        const Values v = valuesOf(*drawn);
        const MShape* graph = figureInText(q.choice(c));
        checkMarks(r, *graph, wrong->plane, v);
        const MLabel* block = blockBeside(*graph);
        ASSERT_EQ(block != nullptr, r.propertyCount() > 0);
        if (block)
            checkProperties(r, block->text(), v);
    }
    // The blank work graph and the answer overlay both exist exactly when provideGraph is set.
    EXPECT_EQ(q.workShape() != nullptr, overlay);
    EXPECT_EQ(q.answerShape() != nullptr, overlay);
    if (overlay && q.answerShape()) {
        // The overlay has no grid of its own: it lies on the blank -8..8
        // graph.
        const Plane blank = squarePlane(Set::kWorkGraphSize, 8);
        const std::vector<Curve> curves = curvesOn(*q.answerShape(), blank);
        ASSERT_EQ(curves.size(), 1u);
        EXPECT_TRUE(drawnIs(curves, given)) << fitOf(curves, given).all;
        checkMarks(r, *q.answerShape(), blank, valuesOf(given));
    }
}

} // namespace

TEST(PropertiesParabola, OptionBytesAndStoredOptions)
{
    Set set;
    // The defaults as eighteen stored ints, with the version first.
    EXPECT_EQ(set.optionBytes().toHex(),
              withFields({1, 0, 0, 0, 0, 0, 1, 1, 1, 0, 1, 0, 0, 0, 0, 0, 0, 0}).toHex());
    struct Case
    {
        const char* name;
        QByteArray stored, normalised;
    };
    // For version 0, only the first int changes, to 1. With nothing asked, the eighth int, the
    // sketch, becomes 1. With form 4 stored, the 1 in the fifth int drops to 0, so the general
    // form keeps y =. Out-of-range ints are pulled back, for example 6 becoming 0 and 9 becoming
    // 1.
    const Case cases[] = {
        {"version 0", withFields({0, 1, 1, 1, 1, 0, 0, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 1}),
         withFields({1, 1, 1, 1, 1, 0, 0, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 1})},
        // Nothing asked: a sketch, or no wrong answer could differ.
        {"nothing asked", withFields({1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}),
         withFields({1, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0})},
        {"out of range", withFields({1, 0, 6, 3, 2, 7, 1, 0, 0, 0, 0, 0, 0, 9, 0, 0, 0, 1}),
         withFields({1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0})},
        {"general form keeps y =", withFields({1, 0, 4, 0, 1, 0, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0}),
         withFields({1, 0, 4, 0, 0, 0, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Set read;
        ASSERT_TRUE(tryLoadObject(withOptionBytes<Set>(c.stored), read));
        EXPECT_EQ(read.optionBytes().toHex(), c.normalised.toHex());
        runtimeSrand(3);
        EXPECT_NE(make(read), nullptr);
    }
    // A newer version is refused here through tryLoadObject returning false.
    Set newer;
    EXPECT_FALSE(tryLoadObject(
        withOptionBytes<Set>(withFields({2, 0, 0, 0, 0, 0, 1, 1, 1, 0, 1, 0, 0, 0, 0, 0, 0, 0})),
        newer));
}

TEST(PropertiesParabola, EasyPresetGraphsAtTheOrigin)
{
    Record r;
    // The easy preset fills r. Each of ten questions must then be a vertical parabola with its
    // vertex at the origin, shown with the graphing texts and a blank graph.
    MPropertiesParabolaTRVOptions::setPresetFields(r, 0);
    auto set = setWith<Set>(r, 0);
    runtimeSrand(8);
    for (int i = 0; i < 10; ++i) {
        const auto q = make(*set);
        ASSERT_NE(q, nullptr);
        EXPECT_EQ(QString(set->description()), QString("Graphing Parabolas Given Standard Form"));
        EXPECT_EQ(QString(set->defaultDirections()), QString("Graph each equation."));
        EXPECT_EQ(QString(q->prompt()), QString("Graph: "));
        EXPECT_NE(q->workShape(), nullptr);
        EXPECT_EQ(q->spaceTrailing(), 480);
        // The shown equation, since a set's working parabola may have been
        // drawn again for a wrong answer.
        const auto given = givenOf(q->question());
        ASSERT_TRUE(given);
        const auto conic = conicOf(*given);
        ASSERT_TRUE(conic);
        const Values v = valuesOf(*conic);
        EXPECT_TRUE(v.vertical);
        EXPECT_TRUE(near(v.h, 0) && near(v.k, 0)) << v.h << " " << v.k;
    }
}

// Every twentieth wrong answer of a set starts from a new parabola: the
// questions in which that happens still draw the shown parabola as their
// answer and overlay, and no wrong graph is it.
TEST(PropertiesParabola, RedrawnWorkingParabolaLeavesTheAnswerAlone)
{
    // Vertex and focus with a sketch, orientation 2, form 1, marks on, in multiple choice.
    Record r = asking({0, 1}, true, 2, 1);
    r.markOnGraph = 1;
    auto set = setWith<Set>(r, 1);
    runtimeSrand(31);
    int redrawn = 0;
    for (int i = 0; i < 40; ++i) {
        // distractorCount is read before and after each question. Only questions where it crosses
        // a multiple of 20 are checked, for example 38 becoming 42.
        const int before = set->distractorCount();
        const auto q = make(*set);
        ASSERT_NE(q, nullptr);
        if (set->distractorCount() / 20 == before / 20)
            continue;
        const auto given = givenOf(q->question());
        ASSERT_TRUE(given);
        const auto conic = conicOf(*given);
        ASSERT_TRUE(conic);
        // proportional means the working parabola and the shown one are the same curve. A redraw
        // counts when they differ, and at least 3 redraws must occur in 40 questions.
        const auto working = conicOf(set->parabola().generalFormEquation());
        ASSERT_TRUE(working);
        redrawn += proportional(*working, *conic) ? 0 : 1;
        checkDrawnAnswers(r, *q, *conic);
    }
    EXPECT_GE(redrawn, 3);
}

// A wrong graph near the window's edge may have its directrix outside the
// window: with the directrix marked, every choice still draws the line its
// block names.
TEST(PropertiesParabola, EveryMarkedDirectrixIsDrawn)
{
    Record r = asking({0, 3}, true, 2, 1);
    r.markOnGraph = 1;
    // normalise is applied first, so the record is one that loading would also accept.
    r.normalise();
    auto set = setWith<Set>(r, 1);
    runtimeSrand(47);
    // Runs at least 60 questions. Each choice's marked directrix must be drawn, through checkMarks
    // inside checkDrawnAnswers.
    for (int i = 0; i < std::max(60, propertySeeds() / 2); ++i) {
        SCOPED_TRACE(testing::Message() << "question " << i);
        const auto q = make(*set);
        ASSERT_NE(q, nullptr);
        const auto given = givenOf(q->question());
        ASSERT_TRUE(given);
        const auto conic = conicOf(*given);
        ASSERT_TRUE(conic);
        checkDrawnAnswers(r, *q, *conic);
    }
}

TEST(PropertiesParabola, TextsOfTheProperties)
{
    // Two properties are joined with "and", and three get a serial comma. With orientation 1, the
    // left/right one, the side and hard intercepts are named x-intercept and y-intercepts.
    EXPECT_EQ(QString(Set::propertyWords(asking({0, 1}, false))), QString("vertex and focus"));
    EXPECT_EQ(QString(Set::propertyWords(asking({0, 1, 3}, false))),
              QString("vertex, focus, and directrix"));
    EXPECT_EQ(QString(Set::propertyWords(asking({7, 8}, false, 1))),
              QString("x-intercept and y-intercepts"));
    auto set = setWith<Set>(asking({0, 1, 3}, false), 0);
    runtimeSrand(9);
    const auto q = make(*set);
    ASSERT_NE(q, nullptr);
    // Three properties without a sketch leave 1500 of trailing space.
    EXPECT_EQ(q->spaceTrailing(), 1500);
    EXPECT_EQ(QString(set->defaultDirections()),
              QString("Identify the vertex, focus, and directrix of each."));
    EXPECT_EQ(QString(set->description()), QString("Parabolas: Find the Vertex, Focus, and Directrix"));
    auto both = setWith<Set>(asking({0}, true), 0);
    ASSERT_NE(make(*both), nullptr);
    EXPECT_EQ(QString(both->description()), QString("Parabolas: Graphing + Finding the Vertex"));
    EXPECT_EQ(QString(both->defaultDirections()),
              QString("Identify the vertex of each.  Then sketch the graph."));
}

TEST(PropertiesParabola, DirectionOnlyOffersTheFourDirections)
{
    // Direction alone in multiple choice offers exactly four choices, each direction once.
    auto set = setWith<Set>(asking({5}, false), 1);
    runtimeSrand(10);
    for (int i = 0; i < 10; ++i) {
        const auto q = make(*set);
        ASSERT_NE(q, nullptr);
        EXPECT_EQ(q->maxChoices(), 4);
        QStringList shown;
        for (int c = 0; c < 4; ++c)
            shown << factsOf(q->choice(c)).text;
        shown.sort();
        EXPECT_EQ(shown, (QStringList{"Down", "Left", "Right", "Up"}));
    }
}

TEST(PropertiesParabola, QuestionsOverManySeeds)
{
    std::vector<Record> table;
    // Each property is asked alone, with orientation p % 3 and form p % 6, so all three
    // orientations and all six forms occur. For example, p = 7 gives orientation 1 and form 1.
    for (int p = 0; p < 9; ++p)
        table.push_back(asking({p}, false, p % 3, p % 6));
    table.push_back(asking({0, 1, 2, 3, 4, 5, 6, 7, 8}, false, 2, 5));
    table.push_back(asking({0, 2, 6}, true, 2, 2));
    table.push_back(asking({}, true, 1, 3));
    Record marked = asking({0, 1, 2, 3}, true, 2, 1);
    marked.markOnGraph = 1;
    // notation 1 is the f(x) notation, listed second in the dialog's notation group.
    marked.notation = 1;
    table.push_back(marked);
    for (int level = 0; level < 3; ++level) {
        Record preset;
        MPropertiesParabolaTRVOptions::setPresetFields(preset, level);
        table.push_back(preset);
    }
    // At least 3 questions are run for each row and mode.
    const int seeds = std::max(3, propertySeeds() / 20);
    int row = 0;
    for (Record r : table) {
        // r is a copy, so normalising it leaves the table unchanged. Presets and hand-built rows
        // both follow the loading rules.
        r.normalise();
        for (int multipleChoice = 0; multipleChoice < 2; ++multipleChoice) {
            SCOPED_TRACE(testing::Message() << "row " << row << " mc " << multipleChoice);
            auto set = setWith<Set>(r, multipleChoice);
            // Each row and mode gets its own seed, 2900 + 2·row + mode, so no two runs share a
            // stream.
            runtimeSrand(unsigned(2900 + 2 * row + multipleChoice));
            for (int i = 0; i < seeds; ++i) {
                const auto q = make(*set);
                ASSERT_NE(q, nullptr);
                EXPECT_EQ(q->signature()[0], Set::kKindCode);
                const auto given = givenOf(q->question());
                ASSERT_TRUE(given);
                const auto conic = conicOf(*given);
                ASSERT_TRUE(conic) << given->plainText().toQString().toStdString();
                const Values v = valuesOf(*conic);
                const MMathList& answer = q->choice(q->answerIndex());
                if (r.sketchGraph) {
                    checkDrawnAnswers(r, *q, *conic);
                } else {
                    checkProperties(r, answer, v);
                }
                // A direction-only row without a sketch shows four choices. Every other row
                // compares five. No two of the shown choices may be equal.
                const int shown = r.propertyCount() == 1 && r.identifyDirection && !r.sketchGraph ? 4 : 5;
                for (int c = 0; c < shown; ++c)
                    for (int d = 0; d < c; ++d)
                        EXPECT_FALSE(q->choice(c) == q->choice(d));
            }
        }
        ++row;
    }
}

// Beside a graph, the properties are what a choice states: no wrong choice
// states the answer's properties under another graph (the default options,
// vertex and axis, once did in about half the questions: a wider or flipped
// parabola keeps both).
TEST(PropertiesParabola, NoWrongGraphStatesTheAnswersProperties)
{
    Record direction = asking({5}, true, 2);
    Record marked = asking({0, 3}, true, 2, 1);
    marked.markOnGraph = 1;
    std::vector<Record> table = {Record(), asking({0}, true, 0), direction, marked,
                                 asking({7, 8}, true, 2, 2)};
    Record medium;
    MPropertiesParabolaTRVOptions::setPresetFields(medium, 1);
    table.push_back(medium);
    int row = 0;
    for (Record r : table) {
        r.normalise();
        auto set = setWith<Set>(r, 1);
        runtimeSrand(unsigned(4100 + row));
        for (int i = 0; i < std::max(40, propertySeeds() / 3); ++i) {
            SCOPED_TRACE(testing::Message() << "row " << row << " question " << i);
            const auto q = make(*set);
            ASSERT_NE(q, nullptr);
            // Returns the plain texts of the block beside a choice's graph, joined with "|". It is
            // empty when the choice has no graph or no block.
            auto stated = [&](int c) {
                const MShape* graph = figureInText(q->choice(c));
                const MLabel* block = graph ? drawn_conic::blockBeside(*graph) : nullptr;
                QString text;
                std::vector<const MMathObject*> items;
                if (block)
                    flattenInto(block->text(), items);
                for (const MMathObject* item : items)
                    text += QString(item->plainText()) + "|";
                return text;
            };
            const QString answer = stated(q->answerIndex());
            // Every row asks at least one property, so the answer must state something. No wrong
            // choice may state the same text.
            ASSERT_FALSE(answer.isEmpty());
            for (int c = 0; c < q->numChoices(); ++c) {
                if (c != q->answerIndex()) {
                    EXPECT_NE(stated(c), answer) << "choice " << c + 1;
                }
            }
        }
        ++row;
    }
}

} // namespace properties_parabola_test
