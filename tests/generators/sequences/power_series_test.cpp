// "Power series" and its four sub-kinds: the stored options and their
// rules, the directions, the worked examples, and every question over many
// seeds recomputed on its own: g = 1 / (1 - R) with |R| < 1 exactly inside
// the interval, the partial sums of e^x, sine and cosine, the forms of
// complex numbers, logarithms of negative numbers, and every solution of
// the equations substituted for n = -2..2 with std::complex.

#include "complex_text.h"
#include "sequence_support.h"

#include "Common/composite/MSummation.h"
#include "Common/relations/MSolutionSet.h"
#include "document/MExpQuestion.h"
#include "generators/sequences/MFunctionsAsInfiniteSeriesGenerator.h"
#include "graphics/elements/MLabel.h"
#include "graphics/shapes/MShape.h"
#include "util/core/Random.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <set>

namespace power_series_test {

namespace {

using Record = MFunctionsAsInfiniteSeriesOptionsRecord;
using Set = MFunctionsAsInfiniteSeriesGenerator;
using C = std::complex<double>;

// Expected stored options: a header of the ints 1 and 0, then one byte each for blank graph, other
// bases and graph, in that order, then the kind as an int. The header is the first 8 bytes, which
// is why comparisons skip it with mid(8).
QByteArray optionBytes(bool blank, bool other, bool graph, qint32 kind)
{
    QByteArray bytes = ints({1, 0});
    bytes.append(char(blank));
    bytes.append(char(other));
    bytes.append(char(graph));
    return bytes + ints({kind});
}

std::string readable(const MExpression& e)
{
    return e.readableText().constData();
}

// Reads the list's expression as a complex number through its readable text; empty when the list
// holds no expression or ComplexText gives no value for the text.
std::optional<C> complexOf(const MMathList& list)
{
    const MExpression* e = list.getExpression();
    if (!e)
        return std::nullopt;
    return ComplexText::value(readable(*e));
}

// NaN unless the imaginary part is below 1e-12, so a non-real answer fails every EXPECT_NEAR it
// meets.
double realOf(const MMathList& list)
{
    const auto v = complexOf(list);
    return v && std::fabs(v->imag()) < 1e-12 ? v->real() : std::nan("");
}

bool onThousandths(double v)
{
    return std::fabs(v * 1000 - std::round(v * 1000)) < 1e-6;
}

double roundedToThousandths(double v)
{
    // Rounds half away from zero, as std::round does, so 0.4505 becomes 0.451.
    return std::round(v * 1000) / 1000;
}

// Every expression of a list in order, lines of vertical lists included.
void collectExpressions(const MMathList& list, std::vector<MExpression>& out)
{
    // Recurses into each line of a vertical list so nested expressions keep their order; items
    // that are neither an expression nor a vertical list are skipped.
    for (int i = 0; i < list.getCount(); ++i) {
        const MMathObject* item = list.getAt(i);
        if (const MExpression* e = item->expression()) {
            out.push_back(*e);
        } else if (const MVerticalList* lines = item->verticalList()) {
            for (int n = 0; n < lines->getCount(); ++n)
                collectExpressions(*lines->line(n), out);
        }
    }
}

// The labels of a figure and of the figures nested in it.
void collectLabels(const MShape& shape, std::vector<const MLabel*>& out)
{
    // A label is taken as it is and not searched; any other element that is a shape is searched in
    // turn, so labels come out in drawing order.
    for (int i = 0; i < shape.elementCount(); ++i) {
        const MGeometryElement* element = shape.elementAt(i);
        if (const auto* label = dynamic_cast<const MLabel*>(element))
            out.push_back(label);
        else if (const MShape* nested = element->asShape())
            collectLabels(*nested, out);
    }
}

// A power-series answer: the series of R^n and the interval (lower, upper).
struct SeriesAnswer
{
    // The R in the sum of R^n, an expression in x.
    MExpression ratio;
    MExpression lower;
    MExpression upper;
};

std::optional<SeriesAnswer> readSeriesAnswer(const MMathList& answer)
{
    std::vector<MExpression> items;
    collectExpressions(answer, items);
    // Exactly three expressions are needed: the series first, then the lower and upper ends; the
    // first must also have node type 19 and hold a summation, or the answer is rejected.
    if (items.size() != 3u || items[0].nodeType() != 19 || !items[0].summation())
        return std::nullopt;
    const MSummation* series = items[0].summation();
    const MExpression* body = series->body();
    // Accepts only the sum from n = 0 to infinity of R^n: the body's second child must read n, so
    // its first child is taken as R.
    if (!body || body->childCount() != 2 || readable(*body->child(1)) != "n" ||
        readable(*series->upper()) != "INFINITY" || readable(series->start()->rightSide()) != "0")
        return std::nullopt;
    return SeriesAnswer{*body->child(0), items[1], items[2]};
}

double at(const MExpression& f, double x)
{
    double v = 0;
    // NaN when the expression cannot be evaluated with x substituted.
    return f.evaluate(v, 'x', x) ? v : std::nan("");
}

void checkSeries(const MExpression& g, const MMathList& answer)
{
    // The interval must be symmetric, at least 0.75 wide, and end at the square root of an exact
    // rational U. Inside it |R| < 1 and g = 1/(1 - R) to a relative 1e-9; from 1.001 times the end
    // outward |R| > 1. For -1 .. 1 with R = -x^2: at x = 0.5, R = -0.25 and g must equal 0.8.
    const auto read = readSeriesAnswer(answer);
    ASSERT_TRUE(read.has_value()) << shownText(answer);
    double lower = 0, upper = 0;
    ASSERT_TRUE(read->lower.evaluate(lower) && read->upper.evaluate(upper));
    // The ends are -sqrt(U) and sqrt(U), U rational.
    EXPECT_NEAR(lower, -upper, 1e-12);
    EXPECT_GE(upper - lower, 0.75);
    // Asking for an exact value of the upper end squared proves the end is the square root of a
    // rational; a value with no exact form fails here.
    const auto u = exactValue(MExpression(read->upper * read->upper));
    ASSERT_TRUE(u.has_value()) << readable(read->upper);
    const double root = std::sqrt(double(u->num) / double(u->den));
    EXPECT_NEAR(upper, root, 1e-12);
    // Points from 0 up to 0.999 of the end, on both sides; the tolerance scales with max(1, |g|)
    // so larger values of g get a relative check.
    for (double t : {0.0, 0.3, 0.6, 0.9, 0.999}) {
        for (double x : {t * root, -t * root}) {
            const double r = at(read->ratio, x);
            EXPECT_LT(std::fabs(r), 1.0) << "inside at " << x;
            EXPECT_NEAR(at(g, x), 1 / (1 - r), 1e-9 * std::max(1.0, std::fabs(at(g, x))));
        }
    }
    // Requiring |R| > 1 just past each end shows the interval is the whole convergence set, not a
    // smaller one inside it.
    for (double t : {1.001, 1.5, 3.0}) {
        EXPECT_GT(std::fabs(at(read->ratio, t * root)), 1.0) << "outside at " << t * root;
        EXPECT_GT(std::fabs(at(read->ratio, -t * root)), 1.0);
    }
}

double exponentialSum(double x)
{
    // Sums x^k/k! for k = 0..4, each term built from the last. At 2.5: 1 + 2.5 + 3.125 + 2.604 +
    // 1.628 = 10.857, while e^2.5 is 12.182.
    double sum = 0, term = 1;
    for (int k = 0; k <= 4; ++k) {
        sum += term;
        term *= x / (k + 1);
    }
    return sum;
}

// The first five nonzero terms of the sine or cosine series.
double trigSum(bool sine, double u)
{
    double sum = 0;
    // Sine starts at u and cosine at 1; each step multiplies by -u^2 over the next two factors,
    // (2k+2)(2k+3) for sine and (2k+1)(2k+2) for cosine, so sine ends at u^9/9! and cosine at
    // u^8/8!.
    double term = sine ? u : 1;
    for (int k = 0; k < 5; ++k) {
        sum += term;
        const int next = sine ? 2 * k + 2 : 2 * k + 1;
        term *= -u * u / (next * (next + 1));
    }
    return sum;
}

// The text between the outermost brackets of "name(...)".
std::string argumentOf(const std::string& text, const std::string& name)
{
    // Empty unless the text starts with name( and ends with ); e.g. sin(PI / 4) with name sin
    // gives PI / 4.
    if (text.compare(0, name.size() + 1, name + "(") != 0 || text.back() != ')')
        return std::string();
    return text.substr(name.size() + 1, text.size() - name.size() - 2);
}

// One row of the property suite: the class to make, the kind to force, and the three flags set on
// the record before any question is made.
struct Case
{
    const char* className;
    int kind; // -1: the sub-kind's preset
    bool other;
    bool graph;
    bool blank;
};

} // namespace

TEST(PowerSeries, OptionBytesAndTheSubKinds)
{
    Set set;
    // A new set stores kind 3 with all three flags clear.
    EXPECT_EQ(set.optionBytes().toHex(), optionBytes(0, 0, 0, 3).toHex());
    const struct
    {
        const char* name;
        int kind;
    } subKinds[] = {{"MEulersFormulaGenerator", 3},
                    {"MComplexExponentsGenerator", 4},
                    {"MComplexLogsGenerator", 5},
                    {"MExponentialEquationsOverComplexNumbersGenerator", 6}};
    for (const auto& s : subKinds) {
        SCOPED_TRACE(s.name);
        const auto made = createByName<Set>(s.name);
        ASSERT_NE(made, nullptr);
        // Each sub-kind stores the same header and clear flags as a plain set, differing only in
        // its kind.
        EXPECT_EQ(made->optionBytes().toHex(), optionBytes(0, 0, 0, s.kind).toHex());
        // A new set already reads as its kind.
        Set plain;
        plain.record.m_nKind = s.kind;
        plain.updateDirections();
        EXPECT_EQ(made->description(), plain.description());
        EXPECT_EQ(made->defaultDirections(), plain.defaultDirections());
        // Stored as itself, with the options it was stored with.
        made->record.m_nKind = 7;
        made->record.m_bOtherBases = true;
        const std::unique_ptr<CObject> copy(loadTaggedObject(storeTaggedObject(made.get())));
        ASSERT_NE(copy, nullptr);
        EXPECT_EQ(copy->GetRuntimeClass()->className(), CString(s.name));
        EXPECT_EQ(dynamic_cast<Set*>(copy.get())->optionBytes().toHex(),
                  optionBytes(0, 1, 0, 7).toHex());
    }
    // Each stored option set and what loading makes of it: kinds are clamped into 0..7, a blank
    // graph without the graph is cleared at kind 0 but kept at kind 2, other bases are dropped
    // below kind 4, and the nonzero bytes 7 and 9 read as set.
    const struct
    {
        const char* why;
        QByteArray stored, normalised;
    } cases[] = {
        {"as stored", optionBytes(1, 0, 1, 0), optionBytes(1, 0, 1, 0)},
        {"other bases kept from kind 4 on", optionBytes(0, 1, 0, 5), optionBytes(0, 1, 0, 5)},
        // A kind below the first had no builder; past the last it is the
        // hard equation.
        {"kind below 0", optionBytes(0, 0, 0, -4), optionBytes(0, 0, 0, 0)},
        {"kind past 7", optionBytes(0, 1, 0, 12), optionBytes(0, 1, 0, 7)},
        {"blank graph without the graph", optionBytes(1, 0, 0, 0), optionBytes(0, 0, 0, 0)},
        {"graph boxes kept for other kinds", optionBytes(1, 0, 0, 2), optionBytes(1, 0, 0, 2)},
        {"other bases dropped before kind 4", optionBytes(0, 1, 1, 3), optionBytes(0, 0, 1, 3)},
        {"any nonzero byte is checked", ints({1, 1}) + QByteArray("\x07\x00\x09", 3) + ints({0}),
         optionBytes(1, 0, 1, 0)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        Set loaded;
        ASSERT_TRUE(tryLoadObject(withOptionBytes<Set>(c.stored), loaded));
        // Only the options after the 8-byte header are compared, so the nonzero case's header of
        // 1, 1 does not enter the comparison.
        EXPECT_EQ(loaded.optionBytes().mid(8).toHex(), c.normalised.mid(8).toHex());
        // Each normalised record must still produce a question; the fixed seed makes any failure
        // repeatable.
        runtimeSrand(4);
        EXPECT_NE(std::unique_ptr<MQuestion>(loaded.produceQuestion()), nullptr);
    }
    Set untouched;
    // A header whose first int is 2 is refused, and the failed load leaves the target's default
    // kind 3 in place.
    EXPECT_FALSE(tryLoadObject(withOptionBytes<Set>(ints({2, 0}) + optionBytes(0, 0, 0, 1).mid(8)),
                               untouched));
    EXPECT_EQ(untouched.record.m_nKind, 3);
}

TEST(PowerSeries, DirectionsAndDescriptions)
{
    const std::string series = "Use [[sum from [ n = 0 ] to [ infinity ] of [ x^n ]] = 1/(1-x)] "
                               "to find a power series representation of [eval(g, x)].  Indicate "
                               "the interval in which the series converges.";
    const std::string solve = "Solve each equation over the complex numbers.";
    const std::string rectangular = "Write each as a complex number in rectangular form.";
    const std::string round = "  Round the real and imaginary parts to the nearest thousandth.";
    // Expected directions and description per kind and flag: the graph flag adds the graph
    // sentence at kind 0; other bases add the rounding sentence at kinds 4 and 5 and change only
    // the description at kinds 6 and 7.
    const struct
    {
        int kind;
        bool other, graph;
        std::string directions;
        const char* description;
    } cases[] = {
        {0, false, false, series, "Find a Power Series"},
        {0, false, true,
         series + "  Then graph [eval(g, x)] and the sixth partial sum of its power series.",
         "Find a Power Series and Graph"},
        {1, false, false,
         "Use the fifth partial sum of the exponential series to approximate each value.  Round "
         "your answer to the nearest thousandth.",
         "Power Series of e\xcb\xa3"},
        {2, false, false,
         "Use the fifth partial sum of the power series for sine or cosine to approximate each "
         "value.  Round your answer to the nearest thousandth.",
         "Power Series of Sine and Cosine"},
        {3, false, false, "Write each in exponential form.",
         "Complex Numbers: Rectangular \xe2\x86\x92 Exponential"},
        {4, false, false, "Write each in rectangular form.",
         "Complex Numbers: Exponential \xe2\x86\x92 Rectangular"},
        {4, true, false, rectangular + round, "Exponents and Complex Numbers"},
        {5, false, false, rectangular, "Natural Logs of Negative Numbers"},
        {5, true, false, rectangular + round, "Logs of Negative Numbers"},
        {6, false, false, solve, "Exponential Equations Over Complex Numbers, Base e"},
        {6, true, false, solve, "Exponential Equations Over Complex Numbers, Any Base"},
        {7, false, false, solve, "Hard Exponential Equations Over Complex Numbers, Base e"},
        {7, true, false, solve, "Hard Exponential Equations Over Complex Numbers, Any Base"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << " other " << c.other);
        Set set;
        set.record.m_nKind = c.kind;
        set.record.m_bOtherBases = c.other;
        set.record.m_bGraphPartialSum = c.graph;
        // The record is filled in before updateDirections so the texts read the chosen kind and
        // flags.
        set.updateDirections();
        EXPECT_EQ(std::string(set.defaultDirections().constData()), c.directions);
        EXPECT_EQ(std::string(set.description().constData()), c.description);
    }
}

TEST(PowerSeries, IntervalsOfConvergence)
{
    const struct
    {
        int p, q, c;
        const char* interval; // empty: the draw is refused
    } cases[] = {
        // x^2 from -1 to 1 (c = 1): R = -x^2.
        {1, 1, 1, "-1 .. 1"},
        {2, 1, 1, "(-1 * root(2, 3)) .. root(2, 3)"},
        {1, 1, -3, "((-1 * root(2, 3)) / 3) .. (root(2, 3) / 3)"},
        // x^2 from 0 to 2/3: R(0) = -1, so the series diverges at 0.
        {1, 2, -3, ""},
        {1, 2, -1, ""},
        // Both ends of the range of x^2 negative, or both positive.
        {1, 3, 3, ""},
        {2, -1, 1, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.p << ", " << c.q << ", " << c.c);
        MExpressionInterval interval;
        // Accepted exactly when the expected text is non-empty; an accepted interval must also be
        // open at both ends.
        const bool accepted = Set::seriesInterval(c.p, c.q, c.c, interval);
        EXPECT_EQ(accepted, *c.interval != '\0');
        if (accepted) {
            EXPECT_EQ(readable(interval.lower) + " .. " + readable(interval.upper), c.interval);
            EXPECT_FALSE(interval.lowerClosed || interval.upperClosed);
        }
    }
}

TEST(PowerSeries, WorkedExamples)
{
    // The partial sums, not e^x: e^-2.25 is 0.105 and e^2.5 is 12.182.
    Set set;
    set.record.m_nKind = 1;
    std::map<std::string, std::string> found;
    // Seeds are tried until both prompts have appeared or 5000 are used; a prompt never seen
    // leaves an empty map entry, which then fails its expectation.
    for (int seed = 1; seed <= 5000 && found.size() < 2; ++seed) {
        runtimeSrand(unsigned(seed));
        const std::unique_ptr<MQuestion> made(set.produceQuestion());
        const auto* q = dynamic_cast<const MExpQuestion*>(made.get());
        ASSERT_NE(q, nullptr);
        const std::string shown = shownText(q->question());
        if (shown == "e ^ -2.25" || shown == "e ^ 2.5")
            found[shown] = shownText(q->choice(q->answerIndex()));
    }
    // Five terms at -2.25: 1 - 2.25 + 2.531 - 1.898 + 1.068 = 0.451, far from e^-2.25 = 0.105.
    EXPECT_EQ(found["e ^ -2.25"], "0.451");
    EXPECT_EQ(found["e ^ 2.5"], "10.857");
    // The generator's trig partial sum agrees with trigSum at the top of each angle range checked
    // later: pi for cosine and 1.25 pi for sine.
    EXPECT_NEAR(Set::trigPartialSum(false, M_PI), trigSum(false, M_PI), 1e-12);
    EXPECT_NEAR(Set::trigPartialSum(true, 1.25 * M_PI), trigSum(true, 1.25 * M_PI), 1e-12);

    // A factor with the base e and the constant 1 has no logarithm term.
    for (int seed = 1; seed <= 200; ++seed) {
        runtimeSrand(unsigned(seed));
        MExpression left, solution;
        int v = 0;
        // The returned v stays within 1..10; with base e, v = 1 is exactly the case with no log in
        // the solution, leaving iPI + 2iPI*n or that over 2.
        ASSERT_TRUE(
            Set::makeExponentialFactor(MExpression("e"), left, solution, 1, 2, -10, -1, &v));
        ASSERT_TRUE(v >= 1 && v <= 10);
        const std::string text = readable(solution);
        EXPECT_EQ(text.find("log") == std::string::npos, v == 1) << text;
        if (v == 1) {
            EXPECT_TRUE(text == "(iPI + 2iPI*n)" || text == "((iPI + 2iPI*n) / 2)") << text;
        }
        // Another base is never the constant.
        MExpression five;
        // With base 5 the returned value is never 5 itself.
        ASSERT_TRUE(Set::makeExponentialFactor(MExpression(5), left, five, 1, 2, -10, -1, &v));
        EXPECT_NE(v, 5);
    }
}

class PowerSeriesProperty : public testing::TestWithParam<Case>
{
};

TEST_P(PowerSeriesProperty, EveryAnswerRecomputed)
{
    const Case& c = GetParam();
    {
        // Every case runs with multipleChoice both 0 and 1, each on a freshly made set.
        for (int multipleChoice : {0, 1}) {
            const auto set = createByName<Set>(c.className);
            ASSERT_NE(set, nullptr);
            // Kind -1 keeps the sub-kind's own kind, so the effective kind is read back from the
            // record for the checks below.
            if (c.kind >= 0)
                set->record.m_nKind = c.kind;
            set->record.m_bOtherBases = c.other;
            set->record.m_bGraphPartialSum = c.graph;
            set->record.m_bBlankGraph = c.blank;
            set->multipleChoice = multipleChoice;
            const int kind = set->record.m_nKind;
            SCOPED_TRACE(testing::Message() << c.className << " kind " << kind << " other "
                                            << c.other << " graph " << c.graph << " blank "
                                            << c.blank << " multiple choice " << multipleChoice);
            // Graphs are slow to plot under the sanitizers.
            const int seeds = c.graph ? std::max(1, propertySeeds() / 5) : propertySeeds();
            for (int seed = 1; seed <= seeds; ++seed) {
                runtimeSrand(unsigned(seed) * 7919u);
                const std::unique_ptr<MQuestion> made(set->produceQuestion());
                const auto* q = dynamic_cast<const MExpQuestion*>(made.get());
                ASSERT_NE(q, nullptr) << seed;
                const MMathList& answer = q->choice(q->answerIndex());
                SCOPED_TRACE(testing::Message()
                             << "seed " << seed << ": " << shownText(q->question()) << " -> "
                             << shownText(answer));
                // After the kind code, the sixth integer is the kind + 1.
                EXPECT_EQ(q->signature()[6], kind + 1);
                const bool workShape = q->workShape() != nullptr;
                // A work shape exists exactly when the blank graph is asked for.
                EXPECT_EQ(workShape, c.blank);
                // Trailing space is fixed at 250 for multiple choice or a work graph; otherwise it
                // grows with the answer, its height plus 400.
                if (multipleChoice || workShape) {
                    EXPECT_EQ(q->spaceTrailing(), 250);
                } else {
                    EXPECT_EQ(q->spaceTrailing(), answer.measure().height() + 400);
                }
                switch (kind) {
                case 0: {
                    const std::vector<MEquation> given = equationItems(q->question());
                    ASSERT_EQ(given.size(), 1u);
                    // g(x), an evaluation of the letter g.
                    EXPECT_EQ(readable(given[0].leftSide()), "eval [ g ] at [[ x ]]");
                    // Without graphs each choice must read as a series and the right one must pass
                    // checkSeries; with graphs each choice is a shape, and the answer's series is
                    // its last label.
                    for (int i = 0; i < q->numChoices(); ++i) {
                        const MMathList& choice = q->choice(i);
                        if (!c.graph) {
                            if (i == q->answerIndex())
                                checkSeries(given[0].rightSide(), choice);
                            else
                                EXPECT_TRUE(readSeriesAnswer(choice).has_value());
                            continue;
                        }
                        // The graph carries the answer as its label.
                        const MShape* graph = choice.getShape();
                        ASSERT_NE(graph, nullptr);
                        std::vector<const MLabel*> labels;
                        collectLabels(*graph, labels);
                        ASSERT_FALSE(labels.empty());
                        if (i == q->answerIndex())
                            checkSeries(given[0].rightSide(), labels.back()->text());
                    }
                    if (c.blank) {
                        // The work graph stays blank: the curves and the
                        // answer are the answer shape's.
                        std::vector<const MLabel*> labels;
                        collectLabels(*q->workShape(), labels);
                        ASSERT_NE(q->answerShape(), nullptr);
                        std::vector<const MLabel*> answerLabels;
                        collectLabels(*q->answerShape(), answerLabels);
                        ASSERT_FALSE(answerLabels.empty());
                        checkSeries(given[0].rightSide(), answerLabels.back()->text());
                        EXPECT_GT(q->answerShape()->elementCount(), 1);
                        // The curves lie over the grid they answer.
                        int minX = 0, maxX = 0, minY = 0, maxY = 0;
                        ASSERT_TRUE(q->workShape()->getExtent(0, 0, minX, maxX, minY, maxY, false));
                        for (int e = 0; e < q->answerShape()->elementCount(); ++e) {
                            const MGeometryElement* element = q->answerShape()->elementAt(e);
                            if (dynamic_cast<const MLabel*>(element))
                                continue;
                            int left = 0, right = 0, low = 0, high = 0;
                            if (!element->getExtent(0, 0, left, right, low, high, false))
                                continue;
                            EXPECT_TRUE(left >= minX - 100 && right <= maxX + 100 &&
                                        low >= minY - 100 && high <= maxY + 100)
                                << left << ".." << right << " x " << low << ".." << high << " over "
                                << minX << ".." << maxX << " x " << minY << ".." << maxY;
                        }
                    }
                    break;
                }
                case 1: {
                    // The prompt's value is e^x; its log must be a nonzero multiple of 0.05 within
                    // -2.25..2.5, and the answer the five-term sum rounded to thousandths.
                    const auto power = complexOf(q->question());
                    ASSERT_TRUE(power.has_value());
                    const double x = std::round(std::log(power->real()) * 20) / 20;
                    EXPECT_NEAR(std::log(power->real()), x, 1e-9);
                    EXPECT_NE(x, 0.0);
                    EXPECT_TRUE(x >= -2.25 && x <= 2.5);
                    const double right = roundedToThousandths(exponentialSum(x));
                    EXPECT_NEAR(realOf(answer), right, 1e-9);
                    // Wrong choices must be whole thousandths, at least 0.01 from the answer, and
                    // within 0.1..15.
                    for (int i = 0; i < q->numChoices(); ++i) {
                        if (i == q->answerIndex())
                            continue;
                        const double wrong = realOf(q->choice(i));
                        EXPECT_TRUE(onThousandths(wrong)) << wrong;
                        EXPECT_GE(std::fabs(wrong - right), 0.01 - 1e-9) << wrong;
                        EXPECT_TRUE(wrong >= 0.1 && wrong <= 15) << wrong;
                    }
                    break;
                }
                case 2: {
                    const std::string text = readable(*q->question().getExpression());
                    // The prompt is sin(u) or cos(u); u is parsed from inside the brackets and
                    // must lie in (0, 1.25 pi] for sine or (0, pi] for cosine.
                    const bool sine = text.rfind("sin(", 0) == 0;
                    const auto angle = ComplexText::value(argumentOf(text, sine ? "sin" : "cos"));
                    ASSERT_TRUE(angle.has_value()) << text;
                    const double u = angle->real();
                    EXPECT_GT(u, 0.0);
                    EXPECT_LE(u, (sine ? 1.25 : 1.0) * M_PI + 1e-12);
                    const double right = roundedToThousandths(trigSum(sine, u));
                    EXPECT_NEAR(realOf(answer), right, 1e-9);
                    // Wrong choices must be whole thousandths, at least 0.01 from the answer, and
                    // within -1.1..1.1.
                    for (int i = 0; i < q->numChoices(); ++i) {
                        if (i == q->answerIndex())
                            continue;
                        const double wrong = realOf(q->choice(i));
                        EXPECT_TRUE(onThousandths(wrong)) << wrong;
                        EXPECT_GE(std::fabs(wrong - right), 0.01 - 1e-9) << wrong;
                        EXPECT_TRUE(wrong >= -1.1 && wrong <= 1.1) << wrong;
                    }
                    break;
                }
                case 3:
                case 4: {
                    const auto shown = complexOf(q->question());
                    const auto written = complexOf(answer);
                    ASSERT_TRUE(shown && written);
                    if (kind == 4 && c.other) {
                        // b^(x i) = cos(x ln b) + i sin(x ln b), to thousandths.
                        EXPECT_NEAR(written->real(), shown->real(), 0.0005 + 1e-9);
                        EXPECT_NEAR(written->imag(), shown->imag(), 0.0005 + 1e-9);
                        EXPECT_TRUE(onThousandths(written->real()) &&
                                    onThousandths(written->imag()));
                        // A negative part is drawn after a minus sign, not
                        // as "+ -0.4i".
                        const MExpression* sum = answer.getExpression();
                        for (int k = 1; k < sum->childCount(); ++k) {
                            const auto part = ComplexText::value(readable(*sum->child(k)));
                            ASSERT_TRUE(part.has_value());
                            EXPECT_EQ(sum->child(k)->isNegative(),
                                      part->real() < 0 || part->imag() < 0);
                        }
                        break;
                    }
                    // Without rounding, the two forms must name the same number within 1e-9.
                    EXPECT_NEAR(std::abs(*written - *shown), 0.0, 1e-9);
                    // Never a real number; a special angle and whole or root
                    // modulus.
                    EXPECT_GT(std::fabs(shown->imag()), 1e-6);
                    // The argument must be a multiple of 15 degrees and |z|^2 a whole number from
                    // 2 to 36, so the modulus runs from sqrt(2) to 6; e.g. 3 + 3i has argument 45
                    // degrees and |z|^2 = 18.
                    const double degrees = std::arg(*shown) * 180 / M_PI;
                    const double twelfths = degrees / 15;
                    EXPECT_NEAR(twelfths, std::round(twelfths), 1e-9);
                    const double squared = std::norm(*shown);
                    EXPECT_NEAR(squared, std::round(squared), 1e-9);
                    EXPECT_TRUE(squared >= 2 - 1e-9 && squared <= 36 + 1e-9);
                    break;
                }
                case 5: {
                    const MExpression* log = q->question().getExpression();
                    ASSERT_NE(log, nullptr);
                    const std::string text = readable(*log);
                    const auto comma = text.find(", ");
                    ASSERT_NE(comma, std::string::npos);
                    // The prompt is a log with two arguments: the base follows the first four
                    // characters up to the comma, and x runs from after the comma to the last
                    // bracket.
                    const auto base = ComplexText::value(text.substr(4, comma - 4));
                    const auto x =
                        ComplexText::value(text.substr(comma + 2, text.size() - comma - 3));
                    ASSERT_TRUE(base && x) << text;
                    EXPECT_LT(x->real(), 0.0);
                    EXPECT_GE(x->real(), -20.0);
                    // log_b(x) for negative x is ln(-x)/ln b + (pi/ln b)i; with other bases both
                    // parts are rounded, and for base e the imaginary part is pi exactly. For base
                    // 10 and x = -100: 2 + 1.364i.
                    const double lnB = std::log(base->real());
                    const auto written = complexOf(answer);
                    ASSERT_TRUE(written.has_value());
                    EXPECT_NEAR(written->real(), roundedToThousandths(std::log(-x->real()) / lnB),
                                1e-9);
                    if (c.other) {
                        EXPECT_NEAR(written->imag(), roundedToThousandths(M_PI / lnB), 1e-9);
                    } else {
                        EXPECT_NEAR(base->real(), std::exp(1.0), 1e-12);
                        EXPECT_NEAR(written->imag(), M_PI, 1e-12);
                    }
                    break;
                }
                default: {
                    const std::vector<MEquation> equations = equationItems(q->question());
                    ASSERT_EQ(equations.size(), 1u);
                    const std::string left = readable(equations[0].leftSide());
                    const std::string right = readable(equations[0].rightSide());
                    if (kind == 6) {
                        // One side is the integer k from -3 to 3.
                        const auto k = exactValue(equations[0].rightSide());
                        const auto k2 = exactValue(equations[0].leftSide());
                        // The integer may stand on either side, so whichever side has an exact
                        // value is taken.
                        const auto constant = k ? k : k2;
                        ASSERT_TRUE(constant.has_value());
                        EXPECT_TRUE(constant->isInteger() && std::abs(constant->num) <= 3);
                    }
                    const MSolutionSet* set =
                        answer.getCount() == 1 ? answer.getAt(0)->solutionSet() : nullptr;
                    ASSERT_NE(set, nullptr);
                    // One family of solutions, or two only at kind 7.
                    ASSERT_TRUE(set->getCount() == 1 || (kind == 7 && set->getCount() == 2));
                    std::vector<C> atZero;
                    for (int s = 0; s < set->getCount(); ++s) {
                        MExpression solution;
                        ASSERT_TRUE(set->getSolution(s, solution));
                        // Each family is checked at n = -2..2: substituting n, then z, into both
                        // sides must agree to a relative 1e-8.
                        for (int n = -2; n <= 2; ++n) {
                            const auto z = ComplexText::value(readable(solution), {{'n', C(n, 0)}});
                            ASSERT_TRUE(z.has_value()) << readable(solution);
                            if (n == 0)
                                atZero.push_back(*z);
                            const auto l = ComplexText::value(left, {{'z', *z}});
                            const auto r = ComplexText::value(right, {{'z', *z}});
                            ASSERT_TRUE(l && r) << left << " = " << right;
                            EXPECT_LT(std::abs(*l - *r), 1e-8 * std::max(1.0, std::abs(*l)))
                                << "n = " << n << ": " << readable(solution);
                        }
                    }
                    // Two solutions are two different families.
                    if (atZero.size() == 2u) {
                        EXPECT_GT(std::abs(atZero[0] - atZero[1]), 1e-6);
                    }
                    if (kind == 7) {
                        // A quadratic in u = B^z: one family of solutions
                        // exactly when its discriminant is 0.
                        const std::string both = left + " " + right;
                        // B^(2z) is always there; B^z may show as B^(z + 1).
                        const auto power = both.find(" ^ 2z)");
                        ASSERT_NE(power, std::string::npos) << both;
                        // The base is the text between the bracket before the power and the caret:
                        // (B ^ 2z) gives B.
                        const auto open = both.rfind('(', power);
                        const auto base =
                            ComplexText::value(both.substr(open + 1, power - open - 1));
                        ASSERT_TRUE(base.has_value()) << both;
                        double d[3] = {0, 0, 0};
                        // z = ln t / ln B makes B^z = t, so left minus right samples the quadratic
                        // d(t) = a t^2 + b t + c at t = 1, 2, 3, using its real part.
                        for (int t = 1; t <= 3; ++t) {
                            const C z = std::log(double(t)) / std::log(*base);
                            const auto l = ComplexText::value(left, {{'z', z}});
                            const auto r = ComplexText::value(right, {{'z', z}});
                            ASSERT_TRUE(l && r);
                            d[t - 1] = (*l - *r).real();
                        }
                        // Finite differences give the coefficients: d3 - 2 d2 + d1 = 2a, d2 - d1 =
                        // 3a + b, d1 = a + b + c. For (u - 2)^2, d = 1, 0, 1 gives a = 1, b = -4,
                        // c = 4 and discriminant 0: one family.
                        const double a = (d[2] - 2 * d[1] + d[0]) / 2;
                        const double b = d[1] - d[0] - 3 * a;
                        const double c0 = d[0] - a - b;
                        // |a| above 0.5 confirms the B^(2z) term is present, so the equation
                        // really is quadratic in u.
                        ASSERT_GT(std::fabs(a), 0.5);
                        const bool oneFamily = std::fabs(b * b - 4 * a * c0) < 1e-6;
                        EXPECT_EQ(set->getCount(), oneFamily ? 1 : 2);
                    }
                    break;
                }
                }
            }
        }
    }
}

// A wrong choice that looks otherwise than the answer gives it away: the
// only number off the axes ("-3i, -2i, 6i" beside "sqrt(87)/2 -
// (sqrt(29)/2)i"), the only radical. The wrong forms of a number look like
// the answer.
TEST(PowerSeries, WrongFormsLookLikeTheAnswer)
{
    for (const char* className : {"MComplexExponentsGenerator", "MEulersFormulaGenerator"}) {
        SCOPED_TRACE(className);
        const auto set = createByName<Set>(className);
        ASSERT_NE(set, nullptr);
        set->multipleChoice = 1;
        // Only the rectangular-answer kind can put a number off the axes, so for the other
        // sub-kind the look is just whether a radical appears.
        const bool rectangular = set->record.m_nKind == Record::kFromExponential;
        const auto lookOf = [&](const MMathList& choice) {
            const MExpression* e = choice.getExpression();
            const auto value = complexOf(choice);
            EXPECT_TRUE(e && value) << shownText(choice);
            if (!e || !value)
                return std::make_pair(false, false);
            const bool offAxis = rectangular && std::fabs(value->real()) > 1e-9 &&
                                 std::fabs(value->imag()) > 1e-9;
            return std::make_pair(e->containsRoot(), offAxis);
        };
        std::set<std::pair<bool, bool>> answerLooks;
        for (int seed = 1; seed <= std::max(40, propertySeeds() / 2); ++seed) {
            runtimeSrand(unsigned(seed) * 7919u);
            const std::unique_ptr<MQuestion> made(set->produceQuestion());
            const auto* q = dynamic_cast<const MExpQuestion*>(made.get());
            ASSERT_NE(q, nullptr) << seed;
            const MMathList& answer = q->choice(q->answerIndex());
            const std::pair<bool, bool> look = lookOf(answer);
            answerLooks.insert(look);
            // Each of the other four of the first five choices must share the answer's look:
            // radical or not, off the axes or not.
            for (int k = 0; k < 5; ++k)
                if (k != q->answerIndex())
                    EXPECT_EQ(lookOf(q->choice(k)), look)
                        << "seed " << seed << ": (radical, off the axes) of "
                        << shownText(q->choice(k)) << " beside " << shownText(answer);
        }
        // The answers themselves must show at least three looks (two without the off-axes test),
        // so the match cannot come from a single look repeated.
        EXPECT_GE(answerLooks.size(), rectangular ? 3u : 2u);
    }
}

// Graph cases appear only at kind 0 and the blank graph only with the graph; sub-kinds keep their
// preset kind and, except the Euler's-formula one, are run with other bases both off and on.
INSTANTIATE_TEST_SUITE_P(
    EveryKind, PowerSeriesProperty,
    testing::ValuesIn(std::vector<Case>{

        {"MFunctionsAsInfiniteSeriesGenerator", 0, false, false, false},
        {"MFunctionsAsInfiniteSeriesGenerator", 0, false, true, false},
        {"MFunctionsAsInfiniteSeriesGenerator", 0, false, true, true},
        {"MFunctionsAsInfiniteSeriesGenerator", 1, false, false, false},
        {"MFunctionsAsInfiniteSeriesGenerator", 2, false, false, false},
        {"MFunctionsAsInfiniteSeriesGenerator", 7, false, false, false},
        {"MFunctionsAsInfiniteSeriesGenerator", 7, true, false, false},
        {"MEulersFormulaGenerator", -1, false, false, false},
        {"MComplexExponentsGenerator", -1, false, false, false},
        {"MComplexExponentsGenerator", -1, true, false, false},
        {"MComplexLogsGenerator", -1, false, false, false},
        {"MComplexLogsGenerator", -1, true, false, false},
        {"MExponentialEquationsOverComplexNumbersGenerator", -1, false, false, false},
        {"MExponentialEquationsOverComplexNumbersGenerator", -1, true, false, false},
    }));

} // namespace power_series_test
