// Polar and rectangular forms of equations: the stored options byte for
// byte, the examples of the topic, and the questions over many seeds: the
// polar equation sampled along θ must satisfy the rectangular one, and no
// wrong choice may.

#include "curve_support.h"

#include "generators/polar/MPolarEquationsGenerator.h"
#include "support/object_archive.h"
#include "support/property_seeds.h"
#include "util/core/Random.h"

#include <gtest/gtest.h>

#include <set>

namespace polar_equations_test {

namespace {

using Record = MPolarEquationsOptionsRecord;
using Set = MPolarEquationsGenerator;
using Point = std::pair<double, double>;

// A set whose single builds can be looked at.
struct Probe : Set
{
    using Set::answerContent;
    using Set::questionContent;
    using Set::signature;
};

std::unique_ptr<MExpQuestion> make(Set& set)
{
    // The dynamic_cast gives null when the produced question is not an MExpQuestion; the tests
    // check for that with ASSERT_NE. The unique_ptr then owns and deletes the question.
    return std::unique_ptr<MExpQuestion>(dynamic_cast<MExpQuestion*>(set.produceQuestion()));
}

// Each value becomes a single byte, matching the one byte per flag of the stored options; {0, 1}
// gives the hex "0001".
QByteArray flagBytes(std::initializer_list<int> values)
{
    QByteArray b;
    for (int v : values)
        b.append(char(v));
    return b;
}

// kind indexes the six curve flags in the same order as the dialog's boxes (0 line through 5
// hyperbola). Exactly that flag is set and the other five are cleared, so the record's default
// curves never leak in.
Record onlyKind(int kind, int complexity, int units)
{
    Record o;
    bool* curves[6] = {&o.typeLine,       &o.typeLineHard, &o.typeCircle,
                       &o.typeCircleHard, &o.typeParabola, &o.typeHyperbola};
    for (int i = 0; i < 6; ++i)
        *curves[i] = i == kind;
    o.complexity = complexity;
    o.units = units;
    return o;
}

bool hasSymbol(const MExpression& e, char symbol)
{
    // An expression with no variables gives an empty symbol list, so the first character is
    // checked before contains is asked.
    return e.variableSymbols(false, false).constData()[0] != 0 &&
           QByteArray(e.variableSymbols(false, false).constData()).contains(symbol);
}

bool isPolar(const MEquation& e)
{
    // An equation counts as polar when either side mentions θ or r; the rectangular forms use x
    // and y.
    const MExpression both = e.lhs() + e.rhs();
    return hasSymbol(both, MSymbol::Theta) || hasSymbol(both, 'r');
}

// The points (x, y) that the polar equation gives along θ, computed from
// the text as shown: angles with π are radians, degree signs are taken off
// and the rest is read in degrees.
std::vector<Point> polarPoints(const MEquation& e)
{
    MExpression lhs = e.lhs();
    MExpression rhs = e.rhs();
    // A π anywhere marks the text as written in radians; otherwise θ is taken in degrees once the
    // degree signs are removed.
    const bool radians = hasSymbol(lhs + rhs, MSymbol::Pi);
    lhs.removeDegreeSigns();
    rhs.removeDegreeSigns();
    if (radians) {
        lhs.setDisplayCode(MExpression::AngleRadians, false);
        rhs.setDisplayCode(MExpression::AngleRadians, false);
    }
    // Sampling runs over t in radians, and unit converts t to the value put in for θ: in degrees,
    // t = π/4 is put in as 45.
    const double unit = radians ? 1.0 : 180.0 / M_PI;
    std::vector<Point> points;
    // With no r the equation fixes θ alone, like θ = 3π/4. The code scans t over (0, π) in steps
    // of 0.0101, looking for sign changes of lhs − rhs, then bisects each crossing 60 times.
    if (!hasSymbol(lhs + rhs, 'r')) {
        // A line through the pole: the angle where the sides agree.
        const MExpression f = lhs - rhs;
        auto at = [&](double t) { return valueWith(f, {{MSymbol::Theta, t * unit}}); };
        std::vector<double> roots;
        const double step = 0.0101;
        std::optional<double> b = at(0.0031);
        for (double t = 0.0031; t < M_PI; t += step) {
            const std::optional<double> a = b;
            b = at(t + step);
            // Steps where a side has no value are skipped. A jump of more than 10 across one step
            // is taken as a pole of lhs − rhs, not a root.
            if (!a || !b || (*a > 0) == (*b > 0) || std::fabs(*a - *b) > 10)
                continue;
            double lo = t;
            double hi = t + step;
            for (int i = 0; i < 60; ++i) {
                const double mid = (lo + hi) / 2;
                const auto m = at(mid);
                if (!m)
                    break;
                ((*m > 0) == (*a > 0) ? lo : hi) = mid;
            }
            // The bisection keeps lo on the same side as a, so lo ends within about 0.0101 / 2⁶⁰
            // of the crossing.
            roots.push_back(lo);
        }
        // Each root angle gives points at radii 1, −1.5 and 2.5, on both sides of the pole. This
        // is enough for sameCurve's minimum of three checked points.
        for (double t : roots)
            for (double r : {1.0, -1.5, 2.5})
                points.emplace_back(r * std::cos(t), r * std::sin(t));
        return points;
    }
    // An r² on the left is detected by its value: with r = 2 the side gives 4, while a plain r
    // gives 2. For r² both square roots of the right side are radii, and negative values give no
    // point.
    const auto lhsAtTwo = valueWith(lhs, {{'r', 2.0}});
    const bool squared = lhsAtTwo && std::fabs(*lhsAtTwo - 4) < 1e-12;
    for (double degrees :
         {7.3, 23.9, 41.1, 67.7, 101.3, 133.9, 157.1, 199.7, 241.3, 288.1, 322.9, 349.3}) {
        const double t = degrees * M_PI / 180;
        const auto value = valueWith(rhs, {{MSymbol::Theta, t * unit}});
        // Angles where the right side has no value, such as where it divides by zero, are skipped.
        if (!value)
            continue;
        std::vector<double> radii;
        if (squared) {
            if (*value < 0)
                continue;
            radii = {std::sqrt(*value), -std::sqrt(*value)};
        } else {
            radii = {*value};
        }
        for (double r : radii)
            points.emplace_back(r * std::cos(t), r * std::sin(t));
    }
    return points;
}

// lhs - rhs of the rectangular equation at the point, relative to the
// sides' size; nullopt where a side has no value.
std::optional<double> rectangularResidual(const MEquation& e, const Point& p)
{
    const auto l = valueWith(e.lhs(), {{'x', p.first}, {'y', p.second}});
    const auto r = valueWith(e.rhs(), {{'x', p.first}, {'y', p.second}});
    if (!l || !r)
        return std::nullopt;
    // The difference is scaled by the larger side, but by at least 1. For l = 4 and r =
    // 4.000000001 the result is 2.5e-10, which is within sameCurve's 1e-9.
    return std::fabs(*l - *r) / std::max({1.0, std::fabs(*l), std::fabs(*r)});
}

// Every point of the polar equation lies on the rectangular curve (and
// there are some).
bool sameCurve(const MEquation& polar, const MEquation& rectangular)
{
    const std::vector<Point> points = polarPoints(polar);
    int checked = 0;
    for (const Point& p : points) {
        const auto residual = rectangularResidual(rectangular, p);
        // Points where the rectangular equation has no value neither pass nor fail the check.
        if (!residual)
            continue;
        ++checked;
        if (*residual > 1e-9)
            return false;
    }
    // At least three points must have been checked, so an equation that gives almost no usable
    // points cannot pass with no evidence.
    return checked >= 3;
}

} // namespace

TEST(PolarEquations, OptionBytesAndStoredOptions)
{
    Set set;
    // The default options are two ints, then the six curve flags (circle and parabola on) and two
    // more flags, then units 1 and complexity 0.
    EXPECT_EQ(set.optionBytes().toHex(),
              (ints({1, 0}) + flagBytes({0, 0, 1, 0, 1, 0, 0, 0}) + ints({1, 0})).toHex());
    struct Case
    {
        QByteArray stored, normalised;
    };
    const Case cases[] = {
        // Polar to rectangular keeps the hard curves and the graphs.
        {ints({1, 1}) + flagBytes({0, 1, 0, 1, 0, 1, 1, 1}) + ints({2, 1}),
         ints({1, 1}) + flagBytes({0, 1, 0, 1, 0, 1, 1, 1}) + ints({2, 1})},
        // Rectangular to polar drops them; no curve left gives the line; a
        // blank graph without graphing is dropped.
        {ints({1, 0}) + flagBytes({0, 1, 0, 1, 0, 1, 1, 0}) + ints({0, 0}),
         ints({1, 0}) + flagBytes({1, 0, 0, 0, 0, 0, 0, 0}) + ints({0, 0})},
        // Units and direction out of their range take the defaults.
        {ints({1, 0}) + flagBytes({0, 0, 1, 0, 0, 0, 0, 0}) + ints({7, -3}),
         ints({1, 0}) + flagBytes({0, 0, 1, 0, 0, 0, 0, 0}) + ints({1, 0})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored.toHex().constData());
        Set read;
        // Loading reads the stored bytes, and writing them again gives the normalised form. Units
        // 7 and complexity −3 both fall back to 1 and 0.
        ASSERT_TRUE(tryLoadObject(withOptionBytes<Set>(c.stored), read));
        EXPECT_EQ(read.optionBytes().toHex(), c.normalised.toHex());
        runtimeSrand(5);
        // Every normalised record must still produce a question.
        EXPECT_NE(make(read), nullptr);
    }
    Set newer;
    newer.record.typeLine = true;
    const Record before = newer.record;
    // The stored options start with 2 where the current ones start with 1, so the load fails and
    // leaves both the record and multipleChoice as they were.
    EXPECT_FALSE(tryLoadObject(
        withOptionBytes<Set>(ints({2, 1}) + flagBytes({0, 0, 0, 0, 0, 0, 0, 0}) + ints({0, 1})),
        newer));
    EXPECT_EQ(newer.record, before) << "nothing of a newer record is taken";
    EXPECT_EQ(newer.multipleChoice, 0);
}

TEST(PolarEquations, DirectionsAndTrailingSpace)
{
    struct Case
    {
        int complexity;
        bool graph, blank;
        int multipleChoice;
        const char* directions;
        int space;
    };
    // Trailing space is 1400 with no graph, 3000 with graphing alone, and 480 when a blank graph
    // is given or the question is multiple choice.
    const Case cases[] = {
        {0, false, false, 0, "Convert each equation from rectangular to polar form.", 1400},
        {1, false, false, 0, "Convert each equation from polar to rectangular form.", 1400},
        {1, true, false, 0,
         "Convert each equation from polar to rectangular form.  Then graph the polar equation.",
         3000},
        {0, true, true, 0,
         "Convert each equation from rectangular to polar form.  Then graph the polar equation.",
         480},
        {1, false, false, 1, "Convert each equation from polar to rectangular form.", 480},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.directions);
        // The circle alone, in radians, with the case's direction.
        Record o = onlyKind(2, c.complexity, 1);
        o.graphEquation = c.graph;
        o.provideGraph = c.blank;
        auto set = setWith<Set>(o, c.multipleChoice);
        runtimeSrand(11);
        const auto q = make(*set);
        ASSERT_NE(q, nullptr);
        EXPECT_EQ(QString(set->defaultDirections()), QString(c.directions));
        EXPECT_EQ(q->spaceTrailing(), c.space);
        // Work and answer shapes appear only when both graphing and the blank graph are on.
        EXPECT_EQ(q->workShape() != nullptr, c.graph && c.blank);
        EXPECT_EQ(q->answerShape() != nullptr, c.graph && c.blank);
    }
}

TEST(PolarEquations, TheExamples)
{
    // α = 3π/4 in degrees: θ = 135°, plotted θ = 135, signature 235.
    {
        Probe set;
        // The easy line, rectangular to polar, in degrees (units 0).
        set.record = onlyKind(0, 0, 0);
        bool seen = false;
        for (int seed = 0; seed < 400 && !seen; ++seed) {
            runtimeSrand(seed);
            // questionContent and answerContent are cleared before each build so that each build's
            // equations are the only ones shown.
            set.questionContent = MMathList();
            set.answerContent = MMathList();
            set.buildQuestion(false);
            // Only seeds that give this signature, with a single term on the left of the radians
            // equation, are examined; the loop ends at the first one.
            if (set.signature[3] != 235 ||
                set.radiansEquation().lhs().nodeType() != MExpression::TermNode)
                continue;
            seen = true;
            const std::vector<MEquation> answer = shownEquations(set.answerContent);
            ASSERT_EQ(answer.size(), 1u);
            EXPECT_TRUE(hasSymbol(answer[0].rhs(), MSymbol::Degrees));
            MExpression shown = answer[0].rhs();
            shown.removeDegreeSigns();
            double degrees = 0;
            ASSERT_TRUE(shown.evaluate(degrees));
            EXPECT_NEAR(degrees, 135, 1e-9);
            double plotted = 0;
            ASSERT_TRUE(set.plottedEquation().rhs().evaluate(plotted));
            EXPECT_NEAR(plotted, 135, 1e-9);
            // The shown answer θ = 135° is sampled as a line through the pole and must lie on the
            // asked rectangular line.
            EXPECT_TRUE(sameCurve(answer[0], shownEquations(set.questionContent).at(0)));
        }
        EXPECT_TRUE(seen);
    }
    // The circle with centre (2, 0): r = 4 cos θ and (x - 2)² + y² = 4,
    // signature 2, 2, 0, 0, 0, 0.
    {
        Probe set;
        // The circle kind, polar to rectangular (complexity 1), in radians.
        set.record = onlyKind(2, 1, 1);
        bool seen = false;
        for (int seed = 0; seed < 400 && !seen; ++seed) {
            runtimeSrand(seed);
            set.questionContent = MMathList();
            set.answerContent = MMathList();
            set.buildQuestion(false);
            const int* s = set.signature;
            if (!(s[1] == 2 && s[2] == 0))
                continue;
            seen = true;
            EXPECT_EQ(std::vector<int>(s, s + 6), (std::vector<int>{2, 2, 0, 0, 0, 0}));
            EXPECT_EQ(QString(set.radiansEquation().plainText()), QString("r = 4 * cos(THETA)"));
            const MEquation r = set.rectangularEquation();
            // The right side is the radius squared, 2² = 4.
            EXPECT_TRUE(r.rhs().equalsInteger(4)) << r.plainText().constData();
            EXPECT_TRUE(sameCurve(set.radiansEquation(), r));
        }
        EXPECT_TRUE(seen);
    }
    // A hard circle of radius 3 writes the coefficient 6 and records it.
    {
        Probe set;
        // Hard circles, polar to rectangular. Only the first seed whose signature records 6 is
        // checked; if none of the 100 seeds does, nothing is asserted.
        set.record = onlyKind(3, 1, 1);
        for (int seed = 0; seed < 100; ++seed) {
            runtimeSrand(seed);
            set.questionContent = MMathList();
            set.answerContent = MMathList();
            set.buildQuestion(false);
            if (set.signature[1] != 6)
                continue;
            // The coefficient is the first child of the right side's product, as in 6·cos θ.
            EXPECT_TRUE(set.radiansEquation().rhs().childCopy(0).equalsInteger(6));
            break;
        }
    }
}

TEST(PolarEquations, TheAngleHelpers)
{
    Set set;
    std::map<int, int> first;
    std::map<int, int> second;
    runtimeSrand(3);
    // Each helper returns an angle in radians, which is rounded to whole degrees for counting.
    for (int i = 0; i < 600; ++i) {
        double a = 0;
        ASSERT_TRUE(set.randomFirstQuadrantAngle().evaluate(a));
        ++first[int(std::lround(a * 180 / M_PI))];
        ASSERT_TRUE(set.randomSecondQuadrantAngle().evaluate(a));
        ++second[int(std::lround(a * 180 / M_PI))];
    }
    // Each helper yields exactly three distinct angles, and over 600 draws each angle must occur
    // more than 130 times, against 200 for an even share.
    ASSERT_EQ(first.size(), 3u);
    ASSERT_EQ(second.size(), 3u);
    for (int d : {30, 45, 60})
        EXPECT_GT(first[d], 130) << d;
    for (int d : {120, 135, 150})
        EXPECT_GT(second[d], 130) << d;
}

// Each question's polar equation, sampled along θ as it is written, lies on
// its rectangular equation, and no wrong choice does: every preset and
// every curve, free response and multiple choice. No two questions of a
// run share a signature unless they are the same curve.
static void checkCurves(int multipleChoice)
{
    std::vector<Record> presets;
    // Every kind is used alone at each complexity it allows. Kinds 1, 3 and 5, the hard ones, only
    // appear at complexity 1, because rectangular to polar drops them. With units 2 this gives
    // nine presets.
    for (int kind = 0; kind < 6; ++kind)
        for (int complexity = kind == 1 || kind == 3 || kind == 5 ? 1 : 0; complexity < 2;
             ++complexity)
            presets.push_back(onlyKind(kind, complexity, 2));
    Record easy = onlyKind(0, 1, 1);
    easy.graphEquation = easy.provideGraph = true;
    presets.push_back(easy);
    Record hard = onlyKind(1, 1, 1);
    hard.typeCircleHard = hard.typeHyperbola = true;
    presets.push_back(hard);
    // Together with easy, hard and the default record, there are twelve presets in all.
    presets.push_back(Record{});
    // The seed budget is shared among the presets with at least 4 each; if propertySeeds returns
    // 200, that is 200 / 12 = 16 questions per preset.
    const int seeds = std::max(4, propertySeeds(200) / int(presets.size()));
    int run = 0;
    for (const Record& o : presets) {
        {
            SCOPED_TRACE(testing::Message() << "preset " << run << " mc " << multipleChoice);
            auto set = setWith<Set>(o, multipleChoice);
            // Each preset and mode gets its own seed: 900 + 2·run + multipleChoice never repeats
            // across runs or modes.
            runtimeSrand(900 + 2 * run + multipleChoice);
            std::map<std::vector<int>, CString> curves;
            for (int i = 0; i < seeds; ++i) {
                const auto q = make(*set);
                ASSERT_NE(q, nullptr);
                EXPECT_EQ(q->signature()[0], Set::kKindCode);
                const std::vector<MEquation> asked = shownEquations(q->question());
                ASSERT_EQ(asked.size(), 1u);
                const std::vector<MEquation> answer = shownEquations(q->choice(q->answerIndex()));
                ASSERT_EQ(answer.size(), 1u);
                // Exactly one of question and answer is polar, and complexity 1 asks the polar
                // one.
                ASSERT_NE(isPolar(asked[0]), isPolar(answer[0]));
                EXPECT_EQ(isPolar(asked[0]), o.complexity == 1);
                // sameCurve samples its first argument as polar, so the two equations are sorted
                // by direction first.
                const MEquation& polar = o.complexity == 1 ? asked[0] : answer[0];
                const MEquation& rectangular = o.complexity == 1 ? answer[0] : asked[0];
                EXPECT_TRUE(sameCurve(polar, rectangular))
                    << polar.plainText().constData() << "  vs  "
                    << rectangular.plainText().constData();
                for (int c = 0; c < q->numChoices(); ++c) {
                    if (c == q->answerIndex())
                        continue;
                    const std::vector<MEquation> wrong = shownEquations(q->choice(c));
                    ASSERT_EQ(wrong.size(), 1u);
                    // A wrong choice stands in for the answer's side, so it is the polar one at
                    // complexity 1 and the rectangular one otherwise.
                    const bool passes = o.complexity == 1 ? sameCurve(polar, wrong[0])
                                                          : sameCurve(wrong[0], rectangular);
                    EXPECT_FALSE(passes) << "wrong choice " << wrong[0].plainText().constData()
                                         << " for " << asked[0].plainText().constData();
                }
                const int* s = q->signature();
                // The same signature is the same curve (its rectangular
                // form, up to the direction of the question).
                const std::vector<int> key(s + 1, s + 7);
                const CString text = rectangular.plainText();
                const auto found = curves.find(key);
                if (found == curves.end()) {
                    curves.emplace(key, text);
                } else if (found->second != text) {
                    // y = x/1 and y = 1 x are one line under one signature.
                    EXPECT_EQ(o.typeLine && !o.typeLineHard && !o.typeCircle && !o.typeParabola,
                              true)
                        << text.constData() << " and " << found->second.constData();
                }
            }
        }
        ++run;
    }
}

TEST(PolarEquations, FreeResponseAnswersAreTheSameCurveAndWrongChoicesAreNot)
{
    // Free response, the answer shown as its only choice.
    checkCurves(0);
}

TEST(PolarEquations, MultipleChoiceAnswersAreTheSameCurveAndWrongChoicesAreNot)
{
    checkCurves(1);
}

TEST(PolarEquations, OneLineIsOneSignature)
{
    // y = x/1, y = 1·x and θ = π/4 are the same line: one signature.
    auto set = setWith<Set>(onlyKind(0, 0, 1), 0);
    std::set<int> forms;
    for (int seed = 0; seed < 300; ++seed) {
        runtimeSrand(seed);
        const auto q = make(*set);
        ASSERT_NE(q, nullptr);
        const std::vector<MEquation> answer = shownEquations(q->choice(q->answerIndex()));
        ASSERT_EQ(answer.size(), 1u);
        const std::vector<MEquation> asked = shownEquations(q->question());
        // The slope 1: every way of writing it has the inclination π/4.
        if (asked[0].rhs().plainText() == CString("x")) {
            EXPECT_EQ(q->signature()[4], 78);
            // A form is keyed by the answer's left node type times 10, plus 1 when r appears. θ =
            // π/4 and a form with r therefore count as different forms.
            forms.insert(int(answer[0].lhs().nodeType()) * 10 +
                         int(hasSymbol(answer[0].lhs(), 'r')));
        }
    }
    EXPECT_GE(forms.size(), 2u) << "y = x came in more than one polar form";
}

TEST(PolarEquations, CreatedByNameAndStoredAsItself)
{
    // The generator is made from its class name, then given non-default options. It must survive a
    // store and load with its record, its multiple choice setting and its option bytes unchanged.
    const auto set = createByName<Set>("MPolarEquationsGenerator");
    ASSERT_NE(set, nullptr);
    set->record = onlyKind(5, 1, 0);
    set->record.graphEquation = true;
    set->multipleChoice = 1;
    Set read;
    ASSERT_TRUE(tryLoadObject(storeObject(*set), read));
    EXPECT_EQ(read.record, set->record);
    EXPECT_EQ(read.multipleChoice, 1);
    EXPECT_EQ(read.optionBytes(), set->optionBytes());
}

} // namespace polar_equations_test
