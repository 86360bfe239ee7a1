// "Inverse trig functions" over many seeds, every form and preset: each
// answer recomputed from the standard library's principal values, no wrong
// choice equal in value to the answer, and the graph labels checked against
// the drawn function.

#include "inverse_trig_support.h"

#include "document/MExpQuestion.h"
#include "util/core/Random.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace inverse_trig_property_test {

namespace {

using Record = MInverseTrigFunctionsOptionsRecord;
using Generator = MInverseTrigFunctionsGenerator;

// Plain text of a math list, for failure messages.
std::string text(const MMathList& list)
{
    return list.plainText().toQString().toStdString();
}

// Seeding the runtime generator makes each seed reproduce the same question. The pointer is
// released only when the question is an MExpQuestion. Otherwise `made` deletes it and null is
// returned, which each caller's ASSERT_NE reports.
std::unique_ptr<MExpQuestion> make(Generator& set, int seed)
{
    runtimeSrand(unsigned(seed));
    std::unique_ptr<MQuestion> made(set.produceQuestion());
    auto* q = dynamic_cast<MExpQuestion*>(made.get());
    if (q)
        made.release();
    return std::unique_ptr<MExpQuestion>(q);
}

// Sets only the four fields the tests vary; all other fields keep the record's defaults.
Record options(int complexity, bool reciprocal, int order, bool avoid)
{
    Record r;
    r.complexity = complexity;
    r.includeInverseReciprocalFx = reciprocal;
    r.functionOrder = order;
    r.avoidComposingInverses = avoid;
    return r;
}

// The value of the shown expression, computed from its nodes.
std::optional<double> recompute(const MExpression& e)
{
    // The shown expression is rebuilt recursively. A node that is neither an inverse nor a trig
    // function is taken as a constant. An inverse or trig node must have exactly one child, and
    // trig arguments are read as radians. For example, arcsin(1/2) becomes inverseAt(0, 0.5),
    // which is pi/6.
    const int inverse = inverseCodeOf(e);
    const int trig = trigCodeOf(e);
    if (inverse < 0 && trig < 0)
        return constantValue(e);
    if (e.childCount() != 1)
        return std::nullopt;
    const std::optional<double> argument = recompute(*e.child(0));
    if (!argument)
        return std::nullopt;
    return inverse >= 0 ? inverseAt(inverse, *argument) : trigAt(trig, *argument);
}

// Closed ends are widened by eps, while open ends are strict or narrowed. Arctan is open, arccsc
// excludes 0, arcsec excludes pi/2, and arccot, the default case, is (0, pi) shrunk by eps. For
// example, code 4 with v = pi/2 returns false.
bool inPrincipalRange(int code, double v)
{
    const double pi = kInversePi;
    const double eps = 1e-9;
    switch (code) {
    case 0:
        return v >= -pi / 2 - eps && v <= pi / 2 + eps;
    case 1:
        return v >= -eps && v <= pi + eps;
    case 2:
        return v > -pi / 2 && v < pi / 2;
    case 3:
        return v >= -pi / 2 - eps && v <= pi / 2 + eps && std::fabs(v) > eps;
    case 4:
        return v >= -eps && v <= pi + eps && std::fabs(v - pi / 2) > eps;
    default:
        return v > eps && v < pi - eps;
    }
}

void expectWrongChoicesDiffer(const MExpQuestion& q, double answer)
{
    // Five choice slots are checked. The answer and empty slots are skipped, as are choices that
    // are not constants. Each remaining choice must be a single expression.
    for (int i = 0; i < 5; ++i) {
        if (i == q.answerIndex() || q.choice(i).getCount() == 0)
            continue;
        const MExpression* e = onlyExpression(q.choice(i));
        // An ASSERT inside this void helper stops only the helper, not the calling test.
        ASSERT_NE(e, nullptr) << "choice " << i;
        const std::optional<double> v = constantValue(*e);
        if (v) {
            EXPECT_GT(std::fabs(*v - answer), 1e-9) << "choice " << i << " " << text(q.choice(i));
        }
    }
}

} // namespace

// Run with the reciprocal inverses off and on, for many seeds, checking code bounds, the
// recomputed value, the principal range and distinct wrong choices.
TEST(InverseTrigProperty, EvaluatedValuesArePrincipalValues)
{
    for (bool reciprocal : {false, true}) {
        Generator set;
        set.record = options(Record::EvaluateSimple, reciprocal, 2, true);
        set.multipleChoice = 1;
        std::set<int> codes;
        for (int seed = 1; seed <= seedsOf(300); ++seed) {
            SCOPED_TRACE(testing::Message() << "seed " << seed << " reciprocal " << reciprocal);
            const std::unique_ptr<MExpQuestion> q = make(set, seed);
            ASSERT_NE(q, nullptr);
            const MExpression* shown = onlyExpression(q->question());
            const MExpression* answer = onlyExpression(q->choice(q->answerIndex()));
            ASSERT_TRUE(shown && answer);
            const int code = inverseCodeOf(*shown);
            ASSERT_GE(code, 0);
            // Without the reciprocal option only arcsin, arccos and arctan may appear.
            EXPECT_LE(code, reciprocal ? 5 : 2);
            codes.insert(code);
            const std::optional<double> want = recompute(*shown);
            const std::optional<double> got = constantValue(*answer);
            ASSERT_TRUE(want && got) << text(q->question());
            EXPECT_NEAR(*got, *want, 1e-9) << text(q->question()) << " = " << text(q->choice(q->answerIndex()));
            EXPECT_TRUE(inPrincipalRange(code, *got)) << *got;
            expectWrongChoicesDiffer(*q, *got);
        }
        // Every allowed inverse shows up across the seeds: three codes without reciprocals, six
        // with.
        EXPECT_EQ(codes.size(), reciprocal ? 6u : 3u);
    }
}

TEST(InverseTrigProperty, CompositionsEvaluateToTheirAnswers)
{
    struct Row
    {
        const char* name;
        Record options;
    };
    const Row rows[] = {{"either, reciprocal", options(Record::EvaluateComposition, true, 2, true)},
                        {"inside", options(Record::EvaluateComposition, false, 0, false)},
                        {"outside, reciprocal", options(Record::EvaluateComposition, true, 1, false)}};
    for (const Row& row : rows) {
        Generator set;
        set.record = row.options;
        set.multipleChoice = 1;
        for (int seed = 1; seed <= seedsOf(200); ++seed) {
            SCOPED_TRACE(testing::Message() << row.name << " seed " << seed);
            const std::unique_ptr<MExpQuestion> q = make(set, seed);
            ASSERT_NE(q, nullptr);
            const MExpression* shown = onlyExpression(q->question());
            const MExpression* answer = onlyExpression(q->choice(q->answerIndex()));
            ASSERT_TRUE(shown && answer);
            // A trig function at the top means the inverse is inside, as in sin(arccos(1/2)).
            const bool inside = trigCodeOf(*shown) >= 0;
            // Order 2 allows either arrangement, so only orders 0 and 1 are checked against the
            // shape.
            if (row.options.functionOrder != 2) {
                EXPECT_EQ(inside, row.options.functionOrder == 0);
            }
            // The inverse code is read from the child when the inverse is inside, and from the top
            // node when it is outside.
            const int inner = inside ? inverseCodeOf(*shown->child(0)) : inverseCodeOf(*shown);
            ASSERT_GE(inner, 0);
            EXPECT_LE(inner, row.options.includeInverseReciprocalFx ? 5 : 2);
            // With avoid on, a matching pair such as sin(arcsin x) never appears.
            if (row.options.avoidComposingInverses) {
                const int outer = inside ? trigCodeOf(*shown) : trigCodeOf(*shown->child(0));
                EXPECT_NE(outer, inner);
            }
            // The angle of an outside composition is read in radians.
            const std::optional<double> want = recompute(*shown);
            const std::optional<double> got = constantValue(*answer);
            ASSERT_TRUE(want && got) << text(q->question());
            // Arcsine near 1 magnifies the rounding of the shown value.
            EXPECT_NEAR(*got, *want, 1e-6)
                << text(q->question()) << " = " << text(q->choice(q->answerIndex()));
            // Only an outside composition ends in an inverse, so only then does the answer lie in
            // a principal range.
            if (!inside) {
                EXPECT_TRUE(inPrincipalRange(inner, *got)) << *got;
            }
            expectWrongChoicesDiffer(*q, *got);
        }
    }
}

TEST(InverseTrigProperty, RewritesAgreeOnTheInnerDomain)
{
    for (bool avoid : {true, false}) {
        Generator set;
        // Order 0 matches the rule that a rewrite puts the inverse inside.
        set.record = options(Record::RewriteComposition, true, 0, avoid);
        set.multipleChoice = 1;
        for (int seed = 1; seed <= seedsOf(200); ++seed) {
            SCOPED_TRACE(testing::Message() << "seed " << seed << " avoid " << avoid);
            const std::unique_ptr<MExpQuestion> q = make(set, seed);
            ASSERT_NE(q, nullptr);
            const MExpression* shown = onlyExpression(q->question());
            const MExpression* answer = onlyExpression(q->choice(q->answerIndex()));
            ASSERT_TRUE(shown && answer);
            const int outer = trigCodeOf(*shown);
            const int inner = inverseCodeOf(*shown->child(0));
            ASSERT_TRUE(outer >= 0 && inner >= 0);
            if (avoid) {
                EXPECT_NE(outer, inner);
            }
            int compared = 0;
            // Samples where the inner inverse or the outer trig function is undefined are skipped.
            // For example, with an arcsin inner only -0.9, -0.35, 0.2, 0.6 and 0.95 remain, and
            // with an arcsec inner only -3.5, -1.7, 1.3, 2.4 and 5.0.
            for (double x : {-3.5, -1.7, -0.9, -0.35, 0.2, 0.6, 0.95, 1.3, 2.4, 5.0}) {
                const std::optional<double> angle = inverseAt(inner, x);
                const std::optional<double> want = angle ? trigAt(outer, *angle) : std::nullopt;
                if (!want)
                    continue;
                double got = 0;
                // The answer must evaluate at every sample where the composition has a value.
                ASSERT_TRUE(answer->evaluate(got, 'x', x)) << text(q->choice(q->answerIndex())) << " at " << x;
                // The tolerance scales with the value, so large results such as 1/x near a pole
                // are judged relatively.
                EXPECT_NEAR(got, *want, 1e-9 * std::max(1.0, std::fabs(*want)))
                    << text(q->question()) << " = " << text(q->choice(q->answerIndex())) << " at " << x;
                ++compared;
            }
            // At least three compared samples guard against a rewrite passing on too few points.
            EXPECT_GE(compared, 3);
        }
    }
}

TEST(InverseTrigProperty, GraphLabelsDescribeTheDrawnFunction)
{
    struct Row
    {
        const char* name;
        Record options;
    };
    Row rows[] = {{"inverse", options(Record::GraphInverse, true, 2, true)},
                  {"composition", options(Record::GraphComposition, true, 2, false)}};
    // Each graph form is run with its own domain and range flag on, so the labels are drawn.
    rows[0].options.stateDomainRangeSimple = true;
    rows[1].options.stateDomainRangeComposition = true;
    for (const Row& row : rows) {
        Generator set;
        set.record = row.options;
        set.multipleChoice = 1;
        for (int seed = 1; seed <= seedsOf(60, 10); ++seed) {
            SCOPED_TRACE(testing::Message() << row.name << " seed " << seed);
            const std::unique_ptr<MExpQuestion> q = make(set, seed);
            ASSERT_NE(q, nullptr);
            // The question is one equation whose right side is the drawn function f.
            ASSERT_EQ(q->question().getCount(), 1);
            const MEquation* e = q->question().getAt(0)->equation();
            ASSERT_NE(e, nullptr);
            const MExpression& f = e->rhs();
            const MShape* graph = onlyFigure(q->choice(q->answerIndex()));
            ASSERT_NE(graph, nullptr);
            const std::vector<const MLabel*> labels = labelsOf(*graph);
            // Exactly two labels are expected, in order: domain first, then range.
            ASSERT_EQ(labels.size(), 2u);
            const MMathList& domain = labels[0]->text();
            const MMathList& range = labels[1]->text();
            // The blank graph shows no curve; its overlay carries the labels.
            ASSERT_NE(q->workShape(), nullptr);
            ASSERT_NE(q->answerShape(), nullptr);
            EXPECT_EQ(labelsOf(*q->answerShape()).size(), 2u);
            // The work shape, which is the blank graph, holds no element named "Curve".
            EXPECT_EQ(q->workShape()->findElement(CString("Curve"), true), nullptr);
            // Every x in the window: in the domain exactly where f has a
            // value (when the list reads without k), and every value in the
            // range.
            for (int i = -240; i <= 240; ++i) {
                // The samples run from -6 to 6 in steps of 1/40, shifted by 0.0007 so none lands
                // exactly on a domain end.
                const double x = i / 40.0 + 0.0007;
                double y = 0;
                // A value counts as defined only if it is finite, so points near a pole are
                // treated as outside the domain.
                const bool defined = f.evaluate(y, 'x', x) && std::isfinite(y);
                const std::optional<bool> inDomain = listHolds(domain, x, "x");
                if (inDomain) {
                    EXPECT_EQ(*inDomain, defined) << text(domain) << " at " << x;
                }
                if (!defined)
                    continue;
                const std::optional<bool> inRange = listHolds(range, y, "y");
                if (inRange) {
                    EXPECT_TRUE(*inRange) << text(range) << " y " << y << " at " << x;
                }
            }
        }
    }
}

// Two compositions that draw one curve are one answer: a variant drawing
// the answer's curve is refused.
TEST(InverseTrigGraphs, SameCurveOfDifferentCompositions)
{
    // Builds trig(outer) of inverse(inner) of x, displayed in radians everywhere.
    auto composed = [](int outer, int inner) {
        MExpression y = makeTrigByIndex(outer, makeInverseTrigByIndex(inner, MExpression("x")));
        y.setDisplayCodeEverywhere(MExpression::AngleRadians);
        return y;
    };
    // Both sides are sqrt(1 - x^2) on [-1, 1].
    EXPECT_TRUE(Generator::showsSameCurve(composed(0, 1), composed(1, 0)));
    EXPECT_TRUE(Generator::showsSameCurve(composed(0, 0), composed(1, 1)));
    // Both sides reduce to x, but tan(arctan x) is defined on all reals while sin(arcsin x) is
    // defined only on [-1, 1], so the curves differ.
    EXPECT_FALSE(Generator::showsSameCurve(composed(0, 0), composed(2, 2)));
    // Both sides are 1/sqrt(1 - x^2) on (-1, 1).
    EXPECT_TRUE(Generator::showsSameCurve(composed(3, 1), composed(4, 0)));
    // Here csc(arcsin x) is 1/x, while sec(arcsin x) is 1/sqrt(1 - x^2).
    EXPECT_FALSE(Generator::showsSameCurve(composed(3, 0), composed(4, 0)));
}

} // namespace inverse_trig_property_test
