// "Graphs of rational functions": the stored options byte for byte, options
// read from damaged files, the worked properties, the answer overlay, the
// random functions and the questions of every preset over many seeds, each
// property recomputed from the shown function.

#include "poly_graph_support.h"

#include "document/MExpQuestion.h"
#include "document/MQuestion.h"
#include "generators/polynomials/MGraphRationalTRVGenerator.h"
#include "graphics/plane/MGeometryGraph.h"
#include "util/core/Random.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace graph_rational_test {

namespace {

using Set = MGraphRationalTRVGenerator;
using Record = MGraphRationalTRVOptionsRecord;

// Same layout as in the polynomial tests: one value per field in stored order. The cases here pass
// eleven values, with complexity first.
Record recordOf(std::initializer_list<int> values)
{
    Record r;
    int i = 0;
    r.forEachField([&](int& field) { field = *(values.begin() + i++); });
    return r;
}

// The leading 1, the answer format, then each field as an int. The const record is walked through
// a copy because forEachField yields non-const references.
QByteArray stored(int multipleChoice, const Record& r)
{
    QByteArray bytes = ints({1, multipleChoice});
    Record copy = r;
    copy.forEachField([&bytes](int& field) { bytes += ints({field}); });
    return bytes;
}

// A line of a property list: its texts joined, and the values of its
// expressions and of the right sides of its equations, in order (NaN for
// one without a value, ±inf for ±∞).
struct Line
{
    std::string text;
    std::vector<double> values;
    std::vector<const MEquation*> equations;
};

// ∞ and -∞ are matched on their plain text before any evaluation. Anything else that does not
// evaluate gives NaN.
double valueOf(const MExpression& e)
{
    const std::string t = plain(e);
    if (t == "\u221E")
        return std::numeric_limits<double>::infinity();
    if (t == "-\u221E")
        return -std::numeric_limits<double>::infinity();
    double v = 0;
    return e.evaluate(v) ? v : std::nan("");
}

// Flattens one line. Texts are joined with no separator, and each expression adds a value. Each
// equation adds its right side's value and a pointer to it. Vertical lists are walked recursively,
// so nested lines join the same Line.
void readItems(const MMathList& list, Line& line)
{
    for (int i = 0; i < list.getCount(); ++i) {
        const MMathObject* item = list.getAt(i);
        if (const CString* t = item->text()) {
            line.text += t->constData();
        } else if (const MExpression* e = item->expression()) {
            line.values.push_back(valueOf(*e));
        } else if (const MEquation* q = item->equation()) {
            line.equations.push_back(q);
            line.values.push_back(valueOf(q->rhs()));
        } else if (const MVerticalList* v = item->verticalList()) {
            for (int k = 0; k < v->getCount(); ++k)
                readItems(*v->line(k), line);
        }
    }
}

// Expects the list to hold exactly one vertical list, each line of which becomes a Line; any other
// shape gives an empty result.
std::vector<Line> linesOf(const MMathList& properties)
{
    std::vector<Line> lines;
    const MVerticalList* v =
        properties.getCount() == 1 ? properties.getAt(0)->verticalList() : nullptr;
    if (!v)
        return lines;
    for (int i = 0; i < v->getCount(); ++i) {
        Line line;
        readItems(*v->line(i), line);
        lines.push_back(line);
    }
    return lines;
}

// A polynomial's coefficients, lowest first.
std::vector<double> coefficients(const MExpression& p)
{
    // Coefficients are read from a simplified copy, leaving p unchanged; std::max keeps the
    // constant term even when the reported degree is below 0.
    MExpression s = p;
    s.simplifyWith(600);
    std::vector<double> c;
    const int n = s.degree(false, false);
    for (int k = 0; k <= std::max(n, 0); ++k) {
        MExpression coefficient;
        double value = 0;
        EXPECT_TRUE(s.coefficientOfDegree(coefficient, k, false, false).evaluate(value))
            << plain(s);
        c.push_back(value);
    }
    return c;
}

double evaluatePolynomial(const std::vector<double>& c, double x)
{
    // Horner's rule from the top: {1, 0, 2} at 3 gives 2, then 6, then 19, which is 2·9 + 1.
    double v = 0;
    for (size_t i = c.size(); i-- > 0;)
        v = v * x + c[i];
    return v;
}

// How often r is a root.
int multiplicityAt(std::vector<double> c, double r)
{
    // The same synthetic division as in the polynomial tests, but only remainders within 1e-9
    // count as zero.
    int m = 0;
    while (c.size() > 1) {
        std::vector<double> q(c.size() - 1);
        double carry = 0;
        for (size_t i = c.size() - 1; i >= 1; --i) {
            carry = c[i] + carry * r;
            q[i - 1] = carry;
        }
        if (std::fabs(c[0] + carry * r) > 1e-9)
            break;
        c = q;
        ++m;
    }
    return m;
}

// The real roots with their multiplicities: integers from -8 to 8 and,
// for a linear factor, its root wherever it is. Every root is found (the
// multiplicities add up to the degree).
std::map<double, int> rootsOf(const std::vector<double>& c)
{
    std::map<double, int> roots;
    // A linear factor's root is exact from -c0/c1 and need not be an integer. A constant has no
    // roots and passes the count check with a total of 0.
    if (c.size() == 2) {
        roots[-c[0] / c[1]] = 1;
        return roots;
    }
    int total = 0;
    for (int k = -8; k <= 8; ++k)
        if (const int m = multiplicityAt(c, k)) {
            roots[k] = m;
            total += m;
        }
    // The multiplicities must add up to the degree, so a higher-degree polynomial with a root that
    // is not an integer in -8..8 fails the test.
    EXPECT_EQ(total, int(c.size()) - 1);
    return roots;
}

// The quotient of long division of n by d (the polynomial part).
std::vector<double> polynomialPart(std::vector<double> n, const std::vector<double>& d)
{
    // When the numerator's degree is below the denominator's, the polynomial part is 0.
    if (n.size() < d.size())
        return {0};
    std::vector<double> q(n.size() - d.size() + 1, 0);
    // Long division from the top. For x² - 4 over x + 1, q1 = 1 leaves -x - 4, then q0 = -1, so
    // the part is x - 1 and the remainder -3 is dropped.
    for (size_t i = q.size(); i-- > 0;) {
        q[i] = n[i + d.size() - 1] / d.back();
        for (size_t k = 0; k < d.size(); ++k)
            n[i + k] -= q[i] * d[k];
    }
    return q;
}

std::vector<std::string> propertiesFor(const Record& options, const char* f)
{
    Set set;
    set.record = options;
    // beginQuestion runs first, so the properties are built on a started question with these
    // options.
    set.beginQuestion();
    return statementLines(set.propertiesList(MExpression(f)));
}

int answerWeightOf(const Record& r)
{
    // A weight of 0 means the answer carries no property list, as the presets check.
    return r.answerWeight();
}

} // namespace

TEST(GraphRational, OptionBytesAfterTheBaseRecord)
{
    // The default block is the leading 1, answer format 0, then eleven fields. Multiple choice,
    // complexity 0 and findDomain 1 change the second int, the first field and the seventh field.
    Set set;
    EXPECT_EQ(set.optionBytes().toHex(), ints({1, 0, 1, 1, 0, 1, 1, 1, 0, 0, 0, 1, 0}).toHex());
    set.setAnswerFormat(MQuestion::kMultipleChoice);
    set.record.complexity = 0;
    set.record.findDomain = 1;
    EXPECT_EQ(set.optionBytes().toHex(), ints({1, 1, 0, 1, 0, 1, 1, 1, 1, 0, 0, 1, 0}).toHex());
}

TEST(GraphRational, OptionsReadFromAFileTakeTheDialogsRules)
{
    struct Case
    {
        const char* name;
        Record stored;
        Record read;
    };
    // The rules match the polynomial set's. A record asking nothing gains graphing, a blank graph
    // is dropped without graphing, and a given graph is dropped with graphing. Any other nonzero
    // value becomes 1.
    const Case cases[] = {
        {"as stored", recordOf({0, 0, 1, 0, 0, 0, 1, 0, 1, 0, 1}),
         recordOf({0, 0, 1, 0, 0, 0, 1, 0, 1, 0, 1})},
        // Nothing asked, no graph: every choice was the same empty list.
        {"nothing asked", recordOf({1, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0}),
         recordOf({1, 1, 0, 0, 0, 0, 0, 0, 0, 1, 0})},
        {"blank graph without graphing", recordOf({1, 0, 1, 0, 0, 0, 0, 0, 0, 1, 0}),
         recordOf({1, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0})},
        {"given graph with graphing", recordOf({1, 1, 0, 1, 0, 0, 0, 0, 0, 1, 1}),
         recordOf({1, 1, 0, 1, 0, 0, 0, 0, 0, 1, 0})},
        {"values beyond the controls", recordOf({7, -1, 0, 0, 0, 0, 0, 0, INT_MIN, 0, 9}),
         recordOf({1, 1, 0, 0, 0, 0, 0, 0, 1, 0, 0})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Set set;
        ASSERT_TRUE(tryLoadObject(withOptionBytes<Set>(stored(0, c.stored)), set));
        EXPECT_TRUE(set.record == c.read) << set.optionBytes().toHex().constData();
        set.setRestartBounds(50, 200, 20000);
        std::unique_ptr<MQuestion> q(set.produceQuestion());
        EXPECT_NE(q, nullptr);
    }
    for (const QByteArray& damaged :
         {withOptionBytes<Set>(stored(0, recordOf({0, 0, 1, 1, 1, 1, 1, 1, 1, 0, 1}))
                                   .replace(0, 4, ints({2}))),
          withOptionBytes<Set>(ints({1, 0, 1, 1}))}) {
        // A block whose leading int is 2, and a block cut after four ints, must both fail to load
        // and leave the default record.
        Set set;
        EXPECT_FALSE(tryLoadObject(damaged, set));
        EXPECT_TRUE(set.record == Record());
    }
}

TEST(GraphRational, EightLinesForTwoOverXMinusOne)
{
    const Record all = recordOf({1, 0, 1, 1, 1, 1, 1, 1, 1, 0, 0});
    // For 2/(x - 1): one pole at 1 and no hole. The asymptote is y = 0 because the numerator's
    // degree is lower. There is no x-intercept, and the y-intercept is 2/(0 - 1) = -2. Left of 1
    // the value goes to -∞ and right of 1 to ∞.
    const std::vector<std::string> lines = propertiesFor(all, "2/(x - 1)");
    const std::vector<std::string> expected = {
        "Discontinuities: 1",
        "Holes: None",
        "Horz. Asym.: y = 0",
        "x-intercepts: None, y-intercept: -2",
        "Domain: All reals except 1",
        "Vert. Asym. behavior:",
        "  lim(x --> 1 from the left of eval [ f ] at [[ x ]]) = -\u221E, lim(x --> 1 from the "
        "right of eval [ f ] at [[ x ]]) = \u221E",
        "End behavior asym.: y = 0"};
    EXPECT_EQ(lines, expected);
    // With graphing the domain's set has a line of its own.
    Record graphed = all;
    // With graphing, the domain splits into its heading and an indented set, giving nine lines.
    graphed.graphFunction = 1;
    const std::vector<std::string> withGraph = propertiesFor(graphed, "2/(x - 1)");
    ASSERT_EQ(withGraph.size(), 9u);
    EXPECT_EQ(withGraph[4], "Domain: ");
    EXPECT_EQ(withGraph[5], "  All reals except 1");
    // No vertical asymptote; undefined at 0; numerator above denominator.
    EXPECT_EQ(propertiesFor(all, "(x - 2)/(x - 2)")[6], "  None");
    EXPECT_EQ(propertiesFor(all, "x - 2")[0], "Discontinuities: None");
    // -1 is the numerator's root and 0 the denominator's, so there is an x-intercept but no
    // y-intercept.
    EXPECT_EQ(propertiesFor(all, "(x + 1)/x")[3], "x-intercepts: -1, y-intercept: None");
    EXPECT_EQ(propertiesFor(all, "(x*x - 4)/(x + 1)")[2], "Horz. Asym.: None");
    // The simple form: y = k twice.
    const std::vector<std::string> simple = propertiesFor(all, "3/(x - 2) + 1");
    EXPECT_EQ(simple[2], "Horz. Asym.: y = 1");
    EXPECT_EQ(simple[7], "End behavior asym.: y = 1");
}

TEST(GraphRational, DirectionsAndSpaceFollowTheRequests)
{
    struct Case
    {
        Record options;
        const char* prompt;
        const char* directions;
        const char* description;
        int space;
    };
    const Case cases[] = {
        {Record(), "Find the holes, intercepts, and horizontal asymptote.  Then graph: ",
         "For each function, identify the holes, intercepts, and horizontal asymptote.  Then "
         "sketch the graph.",
         "Graphing & Properties of General Rational Functions", 480},
        {recordOf({0, 1, 0, 0, 0, 0, 0, 0, 0, 1, 0}), "Graph: ", "Graph each function.",
         "Graphing Simple Rational Functions", 480},
        {recordOf({1, 0, 0, 1, 0, 1, 0, 0, 0, 0, 0}), "Find the holes and intercepts: ",
         "For each function, identify the holes and intercepts.",
         "General Rational Functions: Holes and Intercepts", 1200},
        {recordOf({1, 1, 0, 0, 0, 1, 0, 0, 0, 0, 0}), "Find the intercepts.  Then graph: ",
         "For each function, identify the intercepts.  Then sketch the graph.",
         "General Rational Functions: Graphing + Finding Intercepts", 2400},
        {recordOf({1, 1, 1, 1, 1, 0, 0, 0, 1, 0, 0}),
         "Find the points of discontinuity, holes, horizontal asymptote, and end behavior "
         "asymptote.  Then graph: ",
         "For each function, identify the points of discontinuity, holes, horizontal asymptote, "
         "and end behavior asymptote.  Then sketch the graph.",
         "Graphing & Properties of General Rational Functions", 2400},
        {recordOf({1, 1, 1, 1, 1, 1, 0, 0, 1, 0, 0}), nullptr, nullptr, nullptr, 2800},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.space);
        // Every case reseeds with 9 and checks the trailing space; the last case has no prompt, so
        // only its space is checked.
        runtimeSrand(9);
        Set set;
        set.record = c.options;
        std::unique_ptr<MQuestion> q(set.produceQuestion());
        ASSERT_NE(q, nullptr);
        EXPECT_EQ(q->spaceTrailing(), c.space);
        if (!c.prompt)
            continue;
        EXPECT_EQ(std::string(q->prompt().constData()), c.prompt);
        EXPECT_EQ(std::string(set.defaultDirections().constData()), c.directions);
        // As the set shows it, title-cased.
        EXPECT_EQ(std::string(set.descriptionField().constData()), c.description);
    }
}

TEST(GraphRational, TheOverlayKeepsOnlyWhatTheAnswerDraws)
{
    // The overlay must match, element by element by name, what drawFunctionOnGraph adds to a fresh
    // work graph for set.function, the function just drawn. The first element is a curve and the
    // last a label.
    runtimeSrand(11);
    Set set;
    std::unique_ptr<MQuestion> made(set.produceQuestion());
    auto* q = dynamic_cast<MExpQuestion*>(made.get());
    ASSERT_NE(q, nullptr);
    const MShape* overlay = q->answerShape();
    ASSERT_NE(overlay, nullptr);
    // The work shape holds only what a new work graph holds, so the student gets a blank graph.
    std::unique_ptr<MGeometryGraph> fresh(Set::newGraph(Set::kWorkGraph));
    const int own = fresh->elementCount();
    EXPECT_EQ(q->workShape()->elementCount(), own);
    set.drawFunctionOnGraph(*fresh, set.function, Set::kWorkGraph);
    ASSERT_EQ(overlay->elementCount(), fresh->elementCount() - own);
    for (int i = 0; i < overlay->elementCount(); ++i)
        EXPECT_EQ(overlay->elementAt(i)->name(), fresh->elementAt(own + i)->name()) << i;
    EXPECT_EQ(overlay->elementAt(0)->name(), CString("Curve"));
    EXPECT_NE(dynamic_cast<const MLabel*>(overlay->elementAt(overlay->elementCount() - 1)),
              nullptr);
}

TEST(GraphRational, RandomFunctionsFitTheWindow)
{
    const MExpression x("x");
    // Both complexities are tested; beginQuestion runs once per set, not once per seed.
    for (int complexity : {0, 1}) {
        Set set;
        set.record.complexity = complexity;
        set.beginQuestion();
        int withAsymptote = 0;
        int noPole = 0;
        const int seeds = scaledSeeds(400);
        for (int seed = 1; seed <= seeds; ++seed) {
            runtimeSrand(unsigned(seed));
            MExpression f;
            ASSERT_TRUE(set.makeRationalFunction(false, f));
            double left = 0, right = 0;
            ASSERT_TRUE(f.evaluateAt(-8, left, 'x'));
            ASSERT_TRUE(f.evaluateAt(8, right, 'x'));
            // Values within 4 at x = ±8 keep both ends of the curve inside the window.
            EXPECT_LE(std::fabs(left), 4.0);
            EXPECT_LE(std::fabs(right), 4.0);
            MExpression n, d;
            f.splitFraction(n, d);
            if (complexity == 0) {
                // At complexity 0, a function shown as a quotient has a linear denominator; any
                // other form has a constant one.
                EXPECT_EQ(coefficients(d).size(), f.nodeType() == MExpression::Quotient ? 2u : 1u);
                continue;
            }
            const std::vector<double> dc = coefficients(d);
            const std::vector<double> nc = coefficients(n);
            EXPECT_LE(dc.size(), 4u);
            EXPECT_LE(nc.size(), 4u);
            // A numerator degree at most the denominator's gives a horizontal asymptote; over all
            // seeds this share must fall between 55% and 77%.
            withAsymptote += nc.size() <= dc.size();
            // One or two vertical asymptotes; two are 3 apart within [-3, 3].
            std::vector<double> poles;
            // A denominator root is a pole only where the numerator has it fewer times; otherwise
            // it cancels into a hole.
            for (const auto& [r, m] : rootsOf(dc))
                if (multiplicityAt(nc, r) < m)
                    poles.push_back(r);
            // Steep enough beside every asymptote for the key's reading of
            // the side limits (1/(2x^2 - 18) is not: 8.3 at -3.01).
            for (double a : poles)
                for (double x : {a - 0.01, a + 0.01}) {
                    double value = 0;
                    ASSERT_TRUE(f.evaluateAt(x, value, 'x'));
                    EXPECT_GT(std::fabs(value), 10.0) << plain(f) << " at " << x;
                }
            // 0 may be drawn as a zero of both parts, its factors then
            // cancel into a hole: rarely no asymptote is left.
            noPole += poles.empty();
            EXPECT_LE(poles.size(), 2u) << plain(f);
            // If one of two poles is 0, the other must lie from 2 to 3 away from 0. Otherwise the
            // two poles must be at least 3 apart, each within 3 of 0.
            if (poles.size() == 2 && (poles[0] == 0 || poles[1] == 0)) {
                // Beside an asymptote at 0 forced by a cubic denominator.
                const double other = poles[0] == 0 ? poles[1] : poles[0];
                EXPECT_GE(std::fabs(other), 2.0) << plain(f);
                EXPECT_LE(std::fabs(other), 3.0) << plain(f);
            } else if (poles.size() == 2) {
                EXPECT_GE(std::fabs(poles[0] - poles[1]), 3.0) << plain(f);
                EXPECT_LE(std::fabs(poles[0]), 3.0);
                EXPECT_LE(std::fabs(poles[1]), 3.0);
            }
        }
        if (complexity == 1) {
            // Fewer than a tenth of the seeds may leave no pole at all.
            EXPECT_LT(noPole, seeds / 10);
            EXPECT_GT(withAsymptote, seeds * 55 / 100);
            EXPECT_LT(withAsymptote, seeds * 77 / 100);
        }
    }
}

TEST(GraphRational, PropertiesFollowTheShownFunction)
{
    struct Preset
    {
        const char* name;
        Record options;
    };
    const Preset presets[] = {
        {"every property, general", recordOf({1, 0, 1, 1, 1, 1, 1, 1, 1, 0, 1})},
        {"every property, simple", recordOf({0, 0, 1, 1, 1, 1, 1, 1, 1, 0, 0})},
        {"medium", recordOf({1, 1, 0, 1, 1, 1, 0, 0, 0, 1, 0})},
        {"hard", recordOf({1, 1, 0, 1, 1, 1, 0, 1, 1, 0, 0})},
        {"easy", recordOf({0, 1, 0, 0, 0, 0, 0, 0, 0, 1, 0})},
    };
    for (const Preset& preset : presets) {
        SCOPED_TRACE(preset.name);
        const Record& o = preset.options;
        Set set;
        set.record = o;
        set.multipleChoice = 1;
        const int seeds = scaledSeeds(60);
        for (int seed = 1; seed <= seeds; ++seed) {
            runtimeSrand(unsigned(seed));
            std::unique_ptr<MQuestion> made(set.produceQuestion());
            auto* q = dynamic_cast<MExpQuestion*>(made.get());
            ASSERT_NE(q, nullptr) << seed;
            // The function is the question's first item, or the first item of its first line when
            // the question is a vertical list.
            const MMathObject* first = q->question().getAt(0);
            if (const MVerticalList* v = first->verticalList())
                first = v->line(0)->getAt(0);
            ASSERT_NE(first->equation(), nullptr);
            const MExpression& f = first->equation()->rhs();
            const std::string shown = plain(f);
            // Numerator and denominator as shown, their shared factors kept.
            MExpression n, d;
            // A quotient is split as shown, so factors shared by both parts stay and show up as
            // holes; any other form is simplified before splitting.
            if (f.nodeType() == MExpression::Quotient) {
                f.splitFraction(n, d);
            } else {
                MExpression g = f;
                g.simplifyWith(600);
                g.splitFraction(n, d);
            }
            const std::vector<double> nc = coefficients(n);
            const std::vector<double> dc = coefficients(d);
            const std::map<double, int> nRoots = rootsOf(nc);
            const std::map<double, int> dRoots = rootsOf(dc);
            std::set<double> holes, poles, intercepts;
            // A denominator root is a hole when the numerator has it at least as often, and
            // otherwise a pole. So (x - 2)²/(x - 2) has a hole at 2, while (x - 2)/(x - 2)² has a
            // pole there.
            for (const auto& [r, m] : dRoots) {
                const auto inN = nRoots.find(r);
                (inN != nRoots.end() && inN->second >= m ? holes : poles).insert(r);
            }
            // The x-intercepts are the numerator roots that are neither holes nor poles.
            for (const auto& [r, m] : nRoots)
                if (!dRoots.count(r) || dRoots.at(r) < m)
                    if (!holes.count(r) && !poles.count(r))
                        intercepts.insert(r);
            // fAt divides the uncancelled parts, so it is undefined at holes and is only evaluated
            // away from them.
            auto fAt = [&](double x) {
                return evaluatePolynomial(nc, x) / evaluatePolynomial(dc, x);
            };

            if (answerWeightOf(o) == 0) {
                EXPECT_EQ(statementsOf(q->choice(q->answerIndex())), nullptr);
                continue;
            }
            const MMathList* properties = statementsOf(q->choice(q->answerIndex()));
            ASSERT_NE(properties, nullptr) << seed;
            const std::vector<Line> lines = linesOf(*properties);
            // at walks the lines in the order of the checks below, and the final check requires
            // every line to be used.
            size_t at = 0;
            auto asSet = [](const std::vector<double>& v) { return std::set<double>(v.begin(), v.end()); };
            std::set<double> discontinuities = holes;
            discontinuities.insert(poles.begin(), poles.end());
            if (o.findDiscontinuities) {
                EXPECT_EQ(asSet(lines[at++].values), discontinuities) << shown;
            }
            if (o.findHoles) {
                const Line& l = lines[at++];
                EXPECT_EQ(asSet(l.values), holes) << shown;
                EXPECT_EQ(l.text.find("None") != std::string::npos, holes.empty()) << shown;
            }
            if (o.findHorizontalAsymptote) {
                const Line& l = lines[at++];
                // There is no horizontal asymptote when the numerator's degree is higher. The
                // asymptote is y = 0 when it is lower, and the ratio of the leading coefficients
                // otherwise, so (2x + 1)/(x - 3) gives y = 2.
                if (nc.size() > dc.size()) {
                    EXPECT_NE(l.text.find("None"), std::string::npos) << shown;
                } else {
                    ASSERT_EQ(l.values.size(), 1u) << shown;
                    const double expected = nc.size() < dc.size() ? 0 : nc.back() / dc.back();
                    EXPECT_NEAR(l.values[0], expected, 1e-9) << shown;
                }
            }
            if (o.findIntercepts) {
                const Line& l = lines[at++];
                std::vector<double> xs = l.values;
                // The y-intercept is the line's last value when the denominator is nonzero at 0;
                // otherwise the line ends in "None".
                const bool undefinedAtZero = evaluatePolynomial(dc, 0) == 0;
                if (!undefinedAtZero) {
                    ASSERT_FALSE(xs.empty());
                    EXPECT_NEAR(xs.back(), fAt(0), 1e-9) << shown;
                    xs.pop_back();
                } else {
                    EXPECT_EQ(l.text.substr(l.text.size() - 4), "None") << shown;
                }
                std::set<double> found;
                // Values are rounded to nine decimals, so roots computed as -c0/c1 compare equal
                // with the line's values despite rounding.
                for (double v : xs)
                    found.insert(std::round(v * 1e9) / 1e9);
                std::set<double> expected;
                for (double v : intercepts)
                    expected.insert(std::round(v * 1e9) / 1e9);
                EXPECT_EQ(found, expected) << shown;
            }
            if (o.findDomain) {
                Line l = lines[at++];
                // With graphing, the domain heading stands alone and the set follows on the next
                // line.
                if (o.graphFunction) {
                    EXPECT_EQ(l.text, "Domain: ");
                    l = lines[at++];
                }
                EXPECT_EQ(asSet(l.values), discontinuities) << shown;
                EXPECT_EQ(l.text.find("All real numbers") != std::string::npos,
                          discontinuities.empty());
            }
            if (o.describeVerticalAsymptotes) {
                EXPECT_EQ(lines[at++].text, "Vert. Asym. behavior:");
                if (poles.empty()) {
                    EXPECT_EQ(lines[at++].text, "  None");
                }
                // One line per pole, in ascending order because poles is a std::set. Each line
                // holds the left and right limit values, whose signs must match f at 1e-6 on each
                // side.
                for (double a : poles) {
                    const Line& l = lines[at++];
                    ASSERT_EQ(l.values.size(), 2u) << shown;
                    const double below = fAt(a - 1e-6);
                    const double above = fAt(a + 1e-6);
                    EXPECT_EQ(l.values[0] > 0, below > 0) << shown << " at " << a;
                    EXPECT_EQ(l.values[1] > 0, above > 0) << shown << " at " << a;
                    // The key reads its limits 0.01 off the asymptote.
                    EXPECT_GT(std::fabs(fAt(a - 0.01)), 10.0) << shown;
                    EXPECT_GT(std::fabs(fAt(a + 0.01)), 10.0) << shown;
                }
            }
            if (o.findEndBehaviorAsymptote) {
                const Line& l = lines[at++];
                ASSERT_EQ(l.equations.size(), 1u);
                // The shown equation's right side must agree with the quotient polynomial at three
                // points. evaluate covers a right side with no x, such as y = 0.
                const std::vector<double> part = polynomialPart(nc, dc);
                for (double x : {-2.5, 0.5, 3.5}) {
                    double shownValue = 0;
                    ASSERT_TRUE(l.equations[0]->rhs().evaluateAt(x, shownValue, 'x') ||
                                l.equations[0]->rhs().evaluate(shownValue))
                        << shown;
                    EXPECT_NEAR(shownValue, evaluatePolynomial(part, x), 1e-9) << shown;
                }
            }
            EXPECT_EQ(at, lines.size());
            EXPECT_EQ(q->signature()[0], Set::kKindCode);
            // Signature slot 2 holds the numerator degree for a shown quotient and 0 otherwise.
            EXPECT_EQ(q->signature()[2],
                      f.nodeType() == MExpression::Quotient ? int(nc.size()) - 1 : 0);
            if (HasFailure())
                return;
        }
    }
}

} // namespace graph_rational_test
