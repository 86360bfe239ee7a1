// "Graphs, real zeros, and end behavior of polynomial functions": the stored
// options byte for byte, options read from damaged files, the sub-kinds, the
// worked statements, the random polynomials, the answer overlay, and the
// questions of every preset over many seeds, each statement recomputed from
// the shown polynomial.

#include "poly_graph_support.h"

#include "Common/relations/MEquation.h"
#include "Common/relations/MSolutionSet.h"
#include "document/MExpQuestion.h"
#include "document/MQuestion.h"
#include "generators/polynomials/MGraphPolyFunctionsTRVGenerator.h"
#include "graphics/elements/MLabel.h"
#include "graphics/plane/MGeometryGraph.h"
#include "util/core/Random.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace graph_poly_test {

namespace {

using Set = MGraphPolyFunctionsTRVGenerator;
using Record = MGraphPolyFunctionsTRVOptionsRecord;

// Every field of the record in stored order, from the degrees on.
Record recordOf(std::initializer_list<int> values)
{
    // Fills the fields in the order forEachField visits them, which is the stored order, so the
    // list must hold one value per field; the cases below pass twelve, with the four degree flags
    // first.
    Record r;
    int i = 0;
    r.forEachField([&](int& field) { field = *(values.begin() + i++); });
    return r;
}

// Lays out an options block as the loader reads it: a leading 1, then the answer format flag, then
// each record field as one int. Replacing that leading int with 2 makes the loader refuse the
// block.
QByteArray stored(int multipleChoice, const Record& r)
{
    QByteArray bytes = ints({1, multipleChoice});
    // forEachField hands each field out as a non-const int&, so the const record is walked through
    // a copy.
    Record copy = r;
    copy.forEachField([&bytes](int& field) { bytes += ints({field}); });
    return bytes;
}

// A set with the options and the statements of f, as a question would
// make them.
std::vector<std::string> statementsFor(const Record& options, const char* f)
{
    // beginQuestion runs before propertiesList, so the statements are built on a started question
    // with these options.
    Set set;
    set.record = options;
    set.beginQuestion();
    return statementLines(set.propertiesList(MExpression(f), false));
}

// The coefficients of a polynomial in x, lowest first.
std::vector<double> coefficients(const MExpression& p)
{
    // Reads each coefficient from degree 0 up to the reported degree and evaluates it to a double;
    // a coefficient that does not evaluate fails the test and is kept as 0.
    std::vector<double> c;
    const int n = p.degree(false, false);
    for (int k = 0; k <= n; ++k) {
        double value = 0;
        MExpression coefficient;
        EXPECT_TRUE(p.coefficientOfDegree(coefficient, k, false, false).evaluate(value));
        c.push_back(value);
    }
    return c;
}

// How often r is a root: synthetic division by x - r while the remainder
// vanishes.
int multiplicityAt(std::vector<double> c, double r)
{
    // Worked example: x^3 - 3x^2 is {0, 0, -3, 1}. Dividing by x leaves {0, -3, 1} with remainder
    // 0, and dividing again leaves {-3, 1} with remainder 0. The third division leaves remainder
    // -3, so the result at 0 is 2. The loop also ends once only a constant is left.
    int m = 0;
    while (c.size() > 1) {
        std::vector<double> q(c.size() - 1);
        double carry = 0;
        // The carry runs from the leading coefficient down; i is size_t, so the i >= 1 test is
        // what stops the loop before index 0.
        for (size_t i = c.size() - 1; i >= 1; --i) {
            carry = c[i] + carry * r;
            q[i - 1] = carry;
        }
        // Remainders within 1e-7 count as zero, so rounding in the evaluated coefficients does not
        // hide a half-integer root.
        const double remainder = c[0] + carry * r;
        if (std::fabs(remainder) > 1e-7)
            break;
        c = q;
        ++m;
    }
    return m;
}

} // namespace

// Each kind's default block holds the leading 1, the answer format, then its twelve fields. The
// sub-kinds differ from the base in their degrees, their graph flags and the single statement they
// ask.
TEST(GraphPolyFunctions, OptionBytesAfterTheBaseRecord)
{
    struct Case
    {
        const char* className;
        QByteArray bytes;
    };
    const Case cases[] = {
        {"MGraphPolyFunctionsTRVGenerator", ints({1, 0, 0, 1, 1, 0, 1, 1, 0, 0, 0, 0, 0, 0})},
        {"MPolynomialEndBehaviorTRVGenerator", ints({1, 0, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 1, 0})},
        {"MPolynomialRealZerosTRVGenerator", ints({1, 0, 1, 1, 1, 1, 0, 0, 0, 1, 0, 0, 0, 1})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.className);
        const auto set = createByName<Set>(c.className);
        ASSERT_NE(set, nullptr);
        EXPECT_EQ(set->optionBytes().toHex(), c.bytes.toHex());
    }
    // Only the second int changes when the answer format becomes multiple choice; the record
    // fields stay as they were.
    Set set;
    set.setAnswerFormat(MQuestion::kMultipleChoice);
    EXPECT_EQ(set.optionBytes().toHex(),
              ints({1, 1, 0, 1, 1, 0, 1, 1, 0, 0, 0, 0, 0, 0}).toHex());
}

// Each stored record is loaded, compared with what the read rules give, and must then still yield
// a question. The cases show the rules: nonzero values become 1, and degree 2 is turned on when no
// degree is. A record asking nothing gains the graph. A blank graph is dropped when graphing is
// off, and a given graph is dropped when graphing is on.
TEST(GraphPolyFunctions, OptionsReadFromAFileTakeTheDialogsRules)
{
    struct Case
    {
        const char* name;
        Record stored;
        Record read;
    };
    const Case cases[] = {
        {"as stored", recordOf({1, 0, 0, 1, 0, 0, 1, 1, 0, 0, 1, 1}),
         recordOf({1, 0, 0, 1, 0, 0, 1, 1, 0, 0, 1, 1})},
        // Nothing asked, no graph: the graph (and it hung the wrong answers).
        {"nothing asked", recordOf({0, 1, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0}),
         recordOf({0, 1, 0, 0, 1, 1, 0, 0, 0, 0, 0, 0})},
        // No degree: 2 (the degree draw never ended).
        {"no degree", recordOf({0, 0, 0, 0, 1, 1, 0, 0, 0, 0, 0, 0}),
         recordOf({1, 0, 0, 0, 1, 1, 0, 0, 0, 0, 0, 0})},
        {"blank graph without graphing", recordOf({0, 1, 0, 0, 1, 0, 1, 0, 0, 0, 0, 0}),
         recordOf({0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0})},
        {"given graph with graphing", recordOf({0, 1, 0, 0, 1, 1, 0, 0, 0, 0, 0, 1}),
         recordOf({0, 1, 0, 0, 1, 1, 0, 0, 0, 0, 0, 0})},
        {"flags beyond 1", recordOf({-7, 0, 0, 0, 9, 0, 0, 0, 0, 0, INT_MIN, 5}),
         recordOf({1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Set set;
        ASSERT_TRUE(tryLoadObject(withOptionBytes<Set>(stored(0, c.stored)), set));
        // On a mismatch the hex of the read options shows which field differs.
        EXPECT_TRUE(set.record == c.read) << set.optionBytes().toHex().constData();
        set.setRestartBounds(50, 200, 20000);
        std::unique_ptr<MQuestion> q(set.produceQuestion());
        EXPECT_NE(q, nullptr);
    }
    // A newer version or a record cut short changes nothing.
    for (const QByteArray& damaged :
         {withOptionBytes<Set>(stored(0, recordOf({1, 1, 1, 1, 0, 0, 1, 1, 1, 1, 1, 0}))
                                   .replace(0, 4, ints({2}))),
          withOptionBytes<Set>(ints({1, 0, 1, 1}))}) {
        // The first block is complete but has its leading int replaced by 2. The second stops
        // after the leading 1, the answer format and two fields.
        Set set;
        EXPECT_FALSE(tryLoadObject(damaged, set));
        EXPECT_TRUE(set.record == Record());
    }
}

// Each sub-kind must keep its own class name, have graphing off, and have degree 2 and degree 5
// both on.
TEST(GraphPolyFunctions, SubKindsCarryTheirPresetsAndAreStoredAsThemselves)
{
    for (const char* name : {"MPolynomialEndBehaviorTRVGenerator", "MPolynomialRealZerosTRVGenerator"}) {
        SCOPED_TRACE(name);
        const auto set = createByName<Set>(name);
        ASSERT_NE(set, nullptr);
        EXPECT_EQ(set->className(), CString(name));
        EXPECT_EQ(set->record.graphFunction, 0);
        EXPECT_EQ(set->record.useDegree2 + set->record.useDegree5, 2);
        set->record.useDegree2 = 0;
        set->multipleChoice = 1;
        // After a degree and the answer format are changed, a tagged store and load must give back
        // the same runtime class, with the same record and answer format.
        const std::unique_ptr<CObject> back = loadTaggedObject(storeTaggedObject(set.get()));
        ASSERT_NE(back, nullptr);
        EXPECT_EQ(back->GetRuntimeClass(), CRuntimeClass::FromName(name));
        const auto* read = dynamic_cast<const Set*>(back.get());
        ASSERT_NE(read, nullptr);
        EXPECT_TRUE(read->record == set->record);
        EXPECT_EQ(read->multipleChoice, 1);
    }
}

TEST(GraphPolyFunctions, WorkedStatements)
{
    Record zeros;
    zeros.graphFunction = 0;
    zeros.provideBlankGraph = 0;
    zeros.findZeros = zeros.stateCrosses = zeros.stateBounces = 1;
    // x^3 - 3x^2 = x^2(x - 3). The zero 0 has multiplicity 2, so it is listed with that
    // multiplicity and as a zero where the graph does not cross. The zero 3 is simple, so the
    // graph crosses there. With three statements asked, each line carries its heading.
    EXPECT_EQ(statementsFor(zeros, "x^3 - 3x^2"),
              (std::vector<std::string>{"Real zeros: {0 mult. 2, 3}", "x-int, crosses: 3",
                                        "x-int, doesn't cross: 0"}));
    // All odd: nothing bounces; all even: nothing crosses.
    EXPECT_EQ(statementsFor(zeros, "x^2 - 1")[2], "x-int, doesn't cross: None");
    EXPECT_EQ(statementsFor(zeros, "(x - 1)^2(x + 2)^2")[1], "x-int, crosses: None");

    Record turns;
    turns.graphFunction = 0;
    turns.provideBlankGraph = 0;
    turns.stateTurns = 1;
    // A quartic allows at most 3 turns. Asked alone, the answer is the bare number; adding the
    // graph adds a part, and with it the heading.
    EXPECT_EQ(statementsFor(turns, "x^4 - 2x^2 + 1"), (std::vector<std::string>{"3"}));
    turns.graphFunction = 1;
    EXPECT_EQ(statementsFor(turns, "x^4 - 2x^2 + 1"), (std::vector<std::string>{"Max # turns: 3"}));

    Record ends;
    ends.graphFunction = 0;
    ends.provideBlankGraph = 0;
    ends.describeEndBehavior = 1;
    // -x^4 + 3x - 1 asked alone: one line, with no heading and no wide gap between the two limits.
    const std::vector<std::string> alone = statementsFor(ends, "-x^4 + 3x - 1");
    ASSERT_EQ(alone.size(), 1u);
    EXPECT_EQ(alone[0].find("End behavior"), std::string::npos);
    EXPECT_EQ(alone[0].find("   "), std::string::npos);
    // x to -∞, and both values -∞.
    size_t downs = 0;
    // Counts each "-∞" by restarting the search one position past the last match.
    for (size_t at = 0; (at = alone[0].find("-\u221E", at)) != std::string::npos; ++at)
        ++downs;
    EXPECT_EQ(downs, 3u) << alone[0];
    ends.stateTurns = 1;
    // With turns asked as well, the end behavior line gets its heading and the three-space gap.
    const std::vector<std::string> both = statementsFor(ends, "x^3 - x");
    ASSERT_EQ(both.size(), 2u);
    EXPECT_EQ(both[1].rfind("End behavior: ", 0), 0u) << both[1];
    EXPECT_NE(both[1].find("   "), std::string::npos);
}

TEST(GraphPolyFunctions, OnlyTurnsOrOnlyEndBehaviourHaveFixedWrongAnswers)
{
    // Twenty seeds, each run with multiple choice for two records. The first asks only turns, for
    // degrees 3 and 4. The second asks only end behavior, for every degree.
    for (int seed = 1; seed <= 20; ++seed) {
        runtimeSrand(unsigned(seed));
        Set turns;
        turns.record = recordOf({0, 1, 1, 0, 0, 0, 1, 0, 0, 0, 0, 0});
        turns.multipleChoice = 1;
        std::unique_ptr<MQuestion> made(turns.produceQuestion());
        auto* q = dynamic_cast<MExpQuestion*>(made.get());
        ASSERT_NE(q, nullptr);
        std::set<std::string> numbers;
        for (int c = 0; c < 5; ++c) {
            const std::string n = flatText(q->choice(c));
            numbers.insert(n);
            // Only the wrong choices are range-checked. The right one is the degree minus 1, so 2
            // or 3 here, and stoi needs each choice to be a plain number.
            if (c != q->answerIndex()) {
                const int value = std::stoi(n);
                EXPECT_GE(value, 1);
                EXPECT_LE(value, 6);
            }
        }
        // All five turn counts must differ.
        EXPECT_EQ(numbers.size(), 5u);
        EXPECT_EQ(q->spaceTrailing(), 700);

        Set ends;
        ends.record = recordOf({1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 1, 0});
        ends.multipleChoice = 1;
        made.reset(ends.produceQuestion());
        q = dynamic_cast<MExpQuestion*>(made.get());
        ASSERT_NE(q, nullptr);
        // A choice whose text holds four ∞ signs counts as a sign pair; four of the five choices
        // must count.
        int signPairs = 0;
        std::set<std::string> shown;
        for (int c = 0; c < 5; ++c) {
            const std::string text = flatText(q->choice(c));
            shown.insert(text);
            // Two infinities in each line of a sign pair.
            size_t infinities = 0;
            for (size_t at = 0; (at = text.find("\u221E", at)) != std::string::npos; ++at)
                ++infinities;
            signPairs += infinities == 4;
        }
        EXPECT_EQ(shown.size(), 5u);
        EXPECT_EQ(signPairs, 4) << seed;
    }
}

TEST(GraphPolyFunctions, ShapedPolynomials)
{
    const MExpression x("x");
    std::set<std::string> atOrigin;
    // Even seeds ask for a negative quadratic and odd seeds for a positive one.
    for (int seed = 1; seed <= 3000; ++seed) {
        runtimeSrand(unsigned(seed));
        const bool negative = seed % 2 == 0;
        const MExpression p = Set::makeShapedPolynomial(2, negative, x);
        double value = 0;
        ASSERT_TRUE(p.evaluateAt(0, value, 'x'));
        const std::vector<double> c = coefficients(p);
        // A quadratic with no constant and no x term is a·x². Its plain form is collected, and
        // over 3000 seeds exactly four such forms must appear.
        if (c[0] == 0 && c[1] == 0)
            atOrigin.insert(plain(p));
        // The vertex stays within x from -4 to 4 and y from -6 to 2.
        const double h = -c[1] / (2 * c[2]);
        double k = 0;
        ASSERT_TRUE(p.evaluateAt(h, k, 'x'));
        // h = -c1/(2c2) is the vertex x. For a negative shape the vertex height is mirrored, so
        // the same y window from -6 to 2 is checked on -k.
        EXPECT_LE(std::fabs(h), 4.0);
        EXPECT_GE(negative ? -k : k, -6.0);
        EXPECT_LE(negative ? -k : k, 2.0);
    }
    EXPECT_EQ(atOrigin.size(), 4u);
    for (const std::string& p : atOrigin)
        EXPECT_TRUE(p == "xx" || p == "2xx" || p == "-xx" || p == "-2xx") << p;
    // Every turn of a shaped cubic stays in the window (x^2 (x - 4) needs
    // k >= 2 to lift its minimum of about -9.5).
    for (int seed = 1; seed <= 2000; ++seed) {
        runtimeSrand(unsigned(seed));
        const MExpression p = Set::makeShapedPolynomial(3, false, x);
        const std::vector<double> c = coefficients(p);
        ASSERT_EQ(c.size(), 4u);
        // 3 c3 x^2 + 2 c2 x + c1 = 0.
        const double disc = 4 * c[2] * c[2] - 12 * c[3] * c[1];
        // The derivative 3c3x² + 2c2x + c1 has discriminant (2c2)² - 4·3c3·c1. At or below 0 the
        // cubic has no pair of turns, so there is nothing to check.
        if (disc <= 0)
            continue;
        for (int sign : {-1, 1}) {
            // The quadratic formula on the derivative gives each turning x, and the value there
            // must be within 8 of 0.
            const double t = (-2 * c[2] + sign * std::sqrt(disc)) / (6 * c[3]);
            double y = 0;
            ASSERT_TRUE(p.evaluateAt(t, y, 'x'));
            EXPECT_LE(std::fabs(y), 8.0) << plain(p);
        }
    }
    // Quintics are odd functions shifted only up or down.
    for (int seed = 1; seed <= 200; ++seed) {
        runtimeSrand(unsigned(seed));
        // seed % 2 is passed as the negative flag, so both signs are drawn. Zero x² and x⁴
        // coefficients leave an odd function plus a constant.
        const std::vector<double> c = coefficients(Set::makeShapedPolynomial(5, seed % 2, x));
        EXPECT_EQ(c[2], 0.0);
        EXPECT_EQ(c[4], 0.0);
    }
}

TEST(GraphPolyFunctions, TheOverlayKeepsOnlyTheAnswersCurveAndLabel)
{
    // Fixed seed and the default record with zeros added. The student's work graph must hold only
    // what a new work graph holds, and the answer overlay only a curve and a label, both with
    // colorBGR 0x0000ff.
    runtimeSrand(7);
    Set set;
    set.record.findZeros = 1;
    std::unique_ptr<MQuestion> made(set.produceQuestion());
    auto* q = dynamic_cast<MExpQuestion*>(made.get());
    ASSERT_NE(q, nullptr);
    const MShape* overlay = q->answerShape();
    ASSERT_NE(overlay, nullptr);
    ASSERT_NE(q->workShape(), nullptr);
    // What drawing on a new graph adds, after what the graph held.
    std::unique_ptr<MGeometryGraph> fresh(Set::newGraph(Set::kWorkGraph));
    const int own = fresh->elementCount();
    EXPECT_EQ(q->workShape()->elementCount(), own);
    // beginQuestion runs before drawFunctionOnGraph, so the drawing uses a started question.
    set.beginQuestion();
    set.drawFunctionOnGraph(*fresh, MExpression("x^2 - 1"), Set::kWorkGraph);
    // Drawing on the new graph adds exactly two elements, the curve first; the overlay must have
    // the same count, with a label second.
    ASSERT_EQ(fresh->elementCount() - own, 2);
    EXPECT_EQ(fresh->elementAt(own)->name(), CString("Curve"));
    ASSERT_EQ(overlay->elementCount(), 2);
    EXPECT_EQ(overlay->elementAt(0)->name(), CString("Curve"));
    EXPECT_NE(dynamic_cast<const MLabel*>(overlay->elementAt(1)), nullptr);
    for (int i = 0; i < overlay->elementCount(); ++i)
        EXPECT_EQ(overlay->elementAt(i)->style().colorBGR(), 0x0000ff);
}

TEST(GraphPolyFunctions, StatementsFollowTheShownPolynomial)
{
    struct Preset
    {
        const char* name;
        Record options;
    };
    const Preset presets[] = {
        {"easy", recordOf({0, 1, 0, 0, 1, 1, 0, 0, 0, 0, 0, 0})},
        {"medium", recordOf({0, 1, 1, 0, 1, 1, 0, 0, 0, 0, 1, 0})},
        {"hard", recordOf({0, 0, 1, 1, 1, 1, 0, 1, 1, 1, 0, 0})},
        {"end behaviour", recordOf({1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 1, 0})},
        {"real zeros", recordOf({1, 1, 1, 1, 0, 0, 0, 1, 0, 0, 0, 1})},
        {"every statement", recordOf({1, 1, 1, 1, 0, 0, 1, 1, 1, 1, 1, 0})},
    };
    for (const Preset& preset : presets) {
        SCOPED_TRACE(preset.name);
        Set set;
        set.record = preset.options;
        set.multipleChoice = 1;
        const Record& o = preset.options;
        // scaledSeeds sets how many seeds each preset runs.
        const int seeds = scaledSeeds(100);
        for (int seed = 1; seed <= seeds; ++seed) {
            runtimeSrand(unsigned(seed));
            std::unique_ptr<MQuestion> made(set.produceQuestion());
            auto* q = dynamic_cast<MExpQuestion*>(made.get());
            ASSERT_NE(q, nullptr) << seed;
            ASSERT_GE(q->question().getCount(), 1);
            // The function is the question's first item, or the first item of its first line when
            // the question is a vertical list.
            const MMathObject* first = q->question().getAt(0);
            if (const MVerticalList* lines = first->verticalList())
                first = lines->line(0)->getAt(0);
            const MEquation* shown = first->equation();
            // The given graph, when asked, on its own line below.
            EXPECT_EQ(q->question().lineCount(), o.provideFunctionGraph ? 2 : 1) << seed;
            ASSERT_NE(shown, nullptr) << seed;
            const MExpression& f = shown->rhs();
            // The degree is the coefficient count minus 1. It must lie from 2 to 5, and
            // degreeFlags[n - 2] must be on, so degree 3 reads useDegree3.
            const std::vector<double> c = coefficients(f);
            const int n = int(c.size()) - 1;
            ASSERT_GE(n, 2);
            ASSERT_LE(n, 5);
            const int degreeFlags[4] = {o.useDegree2, o.useDegree3, o.useDegree4, o.useDegree5};
            EXPECT_TRUE(degreeFlags[n - 2]) << seed;
            const MMathList* statements = statementsOf(q->choice(q->answerIndex()));
            // A statement count of 0 means the answer is a bare graph.
            if (set.statementCount == 0) {
                // A bare graph: no label beside it.
                EXPECT_EQ(statements, nullptr) << seed;
                continue;
            }
            ASSERT_NE(statements, nullptr) << seed;
            const std::vector<std::string> lines = statementLines(*statements);
            ASSERT_EQ(int(lines.size()), set.statementCount) << seed;
            size_t line = 0;
            const bool headings = set.partCount > 1;
            // The lines come in a fixed order: turns, real zeros, crosses, doesn't cross, end
            // behavior. Each check below takes the next line.
            if (o.stateTurns) {
                EXPECT_EQ(lines[line++], (headings ? "Max # turns: " : "") + std::to_string(n - 1));
            }
            if (o.asksZeros()) {
                // The zeros are integers and halves in [-5, 5]; together
                // they are every root.
                std::map<double, int> zeros;
                int total = 0;
                // k/2 for k from -10 to 10 scans every integer and half in [-5, 5]. Because the
                // multiplicities must add up to n, a root outside this scan fails the test.
                for (int k = -10; k <= 10; ++k)
                    if (const int m = multiplicityAt(c, k / 2.0)) {
                        zeros[k / 2.0] = m;
                        total += m;
                    }
                EXPECT_EQ(total, n) << seed << " " << plain(f);
                std::string all, odd, even;
                auto join = [](std::string& to, const std::string& v) {
                    to += (to.empty() ? "" : ", ") + v;
                };
                for (const auto& [value, m] : zeros) {
                    // Integers print bare and halves print as twice the value over 2, so 2.5 gives
                    // "5/2" and -0.5 gives "-1/2". A multiplicity above 1 adds " mult. m". An odd
                    // multiplicity puts the zero under crosses and an even one under doesn't
                    // cross.
                    const std::string v = value == std::round(value)
                                              ? std::to_string(int(value))
                                              : std::to_string(int(std::lround(value * 2))) + "/2";
                    join(all, m > 1 ? v + " mult. " + std::to_string(m) : v);
                    join(m % 2 ? odd : even, v);
                }
                // In any order.
                auto items = [](std::string text, const std::string& heading) {
                    // Strips the heading and the surrounding braces, then splits at ", " into a
                    // multiset. "Real zeros: {0 mult. 2, 3}" becomes {"0 mult. 2", "3"}, order is
                    // ignored, and "None" becomes {"None"}.
                    if (text.rfind(heading, 0) == 0)
                        text = text.substr(heading.size());
                    if (!text.empty() && text.front() == '{')
                        text = text.substr(1, text.size() - 2);
                    std::multiset<std::string> out;
                    for (size_t from = 0;;) {
                        const size_t at = text.find(", ", from);
                        out.insert(text.substr(from, at - from));
                        if (at == std::string::npos)
                            break;
                        from = at + 2;
                    }
                    return out;
                };
                auto expectLine = [&](const char* heading, const std::string& values) {
                    const std::string h = headings ? heading : "";
                    // With headings, the line must start with its heading. Without them h is
                    // empty, and rfind("", 0) always gives 0.
                    ASSERT_EQ(lines[line].rfind(h, 0), 0u) << lines[line];
                    EXPECT_EQ(items(lines[line], h), items(values, ""))
                        << seed << ": " << lines[line];
                    ++line;
                };
                if (o.findZeros)
                    expectLine("Real zeros: ", all);
                if (o.stateCrosses)
                    expectLine("x-int, crosses: ", odd.empty() ? "None" : odd);
                if (o.stateBounces)
                    expectLine("x-int, doesn't cross: ", even.empty() ? "None" : even);
                // The graph is one piece in the window and its
                // coefficients small.
                for (double v : c)
                    EXPECT_LE(std::fabs(v), 20.0) << seed;
            }
            if (o.describeEndBehavior) {
                // The right end follows the sign of the leading coefficient. The left end matches
                // it for even degree and is opposite for odd, so -x^3 rises on the left and falls
                // on the right.
                const bool leadPositive = c[size_t(n)] > 0;
                const bool rightUp = leadPositive;
                const bool leftUp = n % 2 == 0 ? leadPositive : !leadPositive;
                const std::string& ends = lines[line++];
                // The last "lim" starts the right limit, so everything before it is the left
                // limit.
                const size_t split = ends.rfind("lim");
                ASSERT_NE(split, std::string::npos);
                // Each limit line ends with its value.
                const std::string left = ends.substr(0, split);
                const std::string right = ends.substr(split);
                // An end goes down when its last ∞ is directly preceded by '-'.
                auto endsDown = [](const std::string& s) {
                    const size_t at = s.rfind("\u221E");
                    return at != std::string::npos && at > 0 && s[at - 1] == '-';
                };
                EXPECT_EQ(!endsDown(left), leftUp) << seed << ": " << ends;
                EXPECT_EQ(!endsDown(right), rightUp) << seed << ": " << ends;
            }
            // Without graphing the choices are statement lists, and all five must differ.
            if (!o.graphFunction) {
                std::set<std::string> choices;
                for (int k = 0; k < 5; ++k)
                    choices.insert(flatText(q->choice(k)));
                EXPECT_EQ(choices.size(), 5u);
            }
            // Signature slot 0 holds the kind code and slot 2 the degree of the shown polynomial.
            EXPECT_EQ(q->signature()[0], Set::kKindCode);
            EXPECT_EQ(q->signature()[2], n);
            // Stops the whole test at the first failing seed, so one failure is not reported again
            // for every later seed.
            if (HasFailure())
                return;
        }
    }
}

// Each case reseeds with 3. The prompt must equal the directions, and bit 0 of signature slot 3
// must show whether graphing was asked.
TEST(GraphPolyFunctions, DirectionsAndSpaceFollowTheRequests)
{
    struct Case
    {
        Record options;
        const char* directions;
        const char* description;
        int space;
    };
    const Case cases[] = {
        {Record(), "Sketch the graph of each function.", "Graphing Polynomials", 480},
        {recordOf({0, 1, 1, 0, 0, 0, 1, 0, 0, 0, 0, 0}),
         "For each function, state the maximum number of turns the graph could make.",
         "Graphs of Polynomials, # Turns", 700},
        {recordOf({0, 1, 1, 0, 0, 0, 0, 0, 0, 0, 1, 0}), "Describe the end behavior of each function.",
         "Graphs of Polynomials, End Behavior", 700},
        {recordOf({0, 1, 1, 0, 1, 1, 1, 1, 0, 0, 0, 0}),
         "For each function: (1) state the maximum number of turns the graph could make, (2) "
         "determine the real zeros and state the multiplicity of any repeated zeros, and (3) "
         "sketch the graph.",
         "Graphing Polynomials, # Turns, Real Zeros", 480},
        {recordOf({0, 1, 1, 0, 0, 0, 0, 0, 1, 1, 0, 0}),
         "For each function, list the x-intercepts where the graph crosses the x-axis and those "
         "where it does not cross the x-axis.",
         "Graphs of Polynomials, X-Int. Crosses, X-Int. No Crosses", 1400},
        {recordOf({0, 1, 1, 0, 0, 1, 1, 1, 1, 1, 1, 0}),
         "For each function: (1) state the maximum number of turns the graph could make, (2) "
         "determine the real zeros and state the multiplicity of any repeated zeros, (3) list the "
         "x-intercepts where the graph crosses the x-axis and those where it does not cross the "
         "x-axis, (4) describe the end behavior, and (5) sketch the graph.",
         "Graphing Polynomials, # Turns, Real Zeros, X-Int. Crosses, X-Int. No Crosses, End "
         "Behavior",
         2400},
        {recordOf({0, 1, 1, 0, 0, 1, 0, 0, 0, 0, 1, 0}),
         "Describe the end behavior and sketch the graph of each function.",
         "Graphing Polynomials, End Behavior", 2400},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.directions);
        runtimeSrand(3);
        Set set;
        set.record = c.options;
        std::unique_ptr<MQuestion> q(set.produceQuestion());
        ASSERT_NE(q, nullptr);
        EXPECT_EQ(std::string(set.defaultDirections().constData()), c.directions);
        // As the set shows it, title-cased.
        EXPECT_EQ(std::string(set.descriptionField().constData()), c.description);
        EXPECT_EQ(std::string(q->prompt().constData()), c.directions);
        EXPECT_EQ(q->spaceTrailing(), c.space);
        EXPECT_EQ(q->signature()[3] & 1, c.options.graphFunction);
    }
}

} // namespace graph_poly_test
