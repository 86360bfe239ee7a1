// Parametric equations: the stored options byte for byte, directions, the
// examples of the curves' marks and arrows, and the questions over many
// seeds: the pair sampled along t must satisfy the rectangular equation
// (and the parameter the question gives), and no wrong choice may.

#include "curve_support.h"

#include "Common/containers/MVerticalList.h"
#include "generators/polar/MParametricEquationsGenerator.h"
#include "graphics/plane/MGeometryGraph.h"
#include "support/object_archive.h"
#include "support/property_seeds.h"
#include "util/core/Random.h"

#include <gtest/gtest.h>

namespace parametric_equations_test {

namespace {

using Record = MParametricEquationsOptionsRecord;
using Set = MParametricEquationsGenerator;

struct Probe : Set
{
    using Set::answerContent;
    using Set::questionContent;
    using Set::signature;
};

std::unique_ptr<MExpQuestion> make(Set& set)
{
    return std::unique_ptr<MExpQuestion>(dynamic_cast<MExpQuestion*>(set.produceQuestion()));
}

QByteArray flagBytes(std::initializer_list<int> values)
{
    QByteArray b;
    for (int v : values)
        b.append(char(v));
    return b;
}

// Only the family (0 circle ... 5 restricted parabola) at the kind.
Record onlyType(int type, int complexity)
{
    Record o;
    o.typeCircles = type == 0;
    o.typeSinCos = type == 1;
    o.typeSecTan = type == 2;
    o.typeNoTrig = type == 3;
    o.typeParabolasIntervals = type == 4;
    o.typeParabolasRestricted = type == 5;
    o.complexity = complexity;
    return o;
}

bool isVariable(const MExpression& e, const char* name)
{
    return e.plainText() == CString(name);
}

struct Pair
{
    MExpression x, y;
    bool found = false;
};

Pair pairOf(const std::vector<MEquation>& equations)
{
    Pair p;
    bool hasX = false;
    bool hasY = false;
    for (const MEquation& e : equations) {
        if (isVariable(e.lhs(), "x") && e.rhs().containsVariable('t')) {
            p.x = e.rhs();
            hasX = true;
        } else if (isVariable(e.lhs(), "y") && e.rhs().containsVariable('t')) {
            p.y = e.rhs();
            hasY = true;
        } else if (isVariable(e.lhs(), "x") && !e.rhs().containsVariable('x') &&
                   !e.rhs().containsVariable('y')) {
            // x = t or y = t written as a constant in t.
            p.x = e.rhs();
            hasX = true;
        }
    }
    p.found = hasX && hasY;
    return p;
}

// The rectangular equation: the one in x and y without t.
std::optional<MEquation> rectangularOf(const std::vector<MEquation>& equations)
{
    for (const MEquation& e : equations) {
        const MExpression both = e.lhs() + e.rhs();
        if (!both.containsVariable('t') && !isVariable(e.lhs(), "t"))
            return e;
    }
    return std::nullopt;
}

// t written in the free variable, when the question gives it.
std::optional<MEquation> parameterOf(const std::vector<MEquation>& equations)
{
    for (const MEquation& e : equations)
        if (isVariable(e.lhs(), "t"))
            return e;
    return std::nullopt;
}

std::vector<double> sampleTimes(bool trig)
{
    std::vector<double> times;
    if (trig)
        for (double t = 3.7; t < 720; t += 23.9)
            times.push_back(t);
    else
        for (double t = -6.3; t < 6.5; t += 0.41)
            times.push_back(t);
    return times;
}

// The pair traces (part of) the rectangular curve, and gives back the
// parameter: every sampled point satisfies both, and there are some.
bool pairFits(const Pair& pair, const MEquation& rectangular,
              const std::optional<MEquation>& parameter)
{
    const bool trig = pair.x.containsTrig() || pair.y.containsTrig();
    int checked = 0;
    for (double t : sampleTimes(trig)) {
        const auto x = valueWith(pair.x, {{'t', t}});
        const auto y = valueWith(pair.y, {{'t', t}});
        if (!x || !y)
            continue;
        const auto l = valueWith(rectangular.lhs(), {{'x', *x}, {'y', *y}});
        const auto r = valueWith(rectangular.rhs(), {{'x', *x}, {'y', *y}});
        if (!l || !r)
            continue;
        ++checked;
        if (std::fabs(*l - *r) > 1e-9 * std::max({1.0, std::fabs(*l), std::fabs(*r)}))
            return false;
        if (parameter) {
            const auto back = valueWith(parameter->rhs(), {{'x', *x}, {'y', *y}});
            if (!back || std::fabs(*back - t) > 1e-9 * std::max(1.0, std::fabs(t)))
                return false;
        }
    }
    return checked >= 3;
}

// The items of the lists that are neither equations nor plain texts (the
// intervals and bounds), as text.
CString restrictionsOf(const MMathList& list);

CString restrictionsOfShape(const MShape& shape)
{
    CString out;
    for (int i = 0; i < shape.elementCount(); ++i) {
        const MGeometryElement* element = shape.elementAt(i);
        if (const auto* label = dynamic_cast<const MLabel*>(element))
            out += restrictionsOf(label->text());
        else if (const auto* inner = dynamic_cast<const MShape*>(element))
            out += restrictionsOfShape(*inner);
    }
    return out;
}

CString restrictionsOf(const MMathList& list)
{
    CString out;
    for (int i = 0; i < list.getCount(); ++i) {
        const MMathObject* item = list.getAt(i);
        if (const MVerticalList* lines = item->verticalList()) {
            for (int n = 0; n < lines->getCount(); ++n)
                if (const MMathList* line = lines->line(n))
                    out += restrictionsOf(*line);
        } else if (const MShape* shape = item->shape()) {
            out += restrictionsOfShape(*shape);
        } else if (!item->equation() && !item->text()) {
            out += item->plainText();
            out += ";";
        }
    }
    return out;
}

// The first figure of the list, inside its lines too.
const MShape* firstShape(const MMathList& list)
{
    for (int i = 0; i < list.getCount(); ++i) {
        const MMathObject* item = list.getAt(i);
        if (const MShape* shape = item->shape())
            return shape;
        if (const MVerticalList* lines = item->verticalList())
            for (int n = 0; n < lines->getCount(); ++n)
                if (const MMathList* line = lines->line(n))
                    if (const MShape* shape = firstShape(*line))
                        return shape;
    }
    return nullptr;
}

int countNamed(const MShape& shape, const char* prefix, std::vector<CString>* names = nullptr)
{
    int n = 0;
    for (int i = 0; i < shape.elementCount(); ++i) {
        const MGeometryElement* e = shape.elementAt(i);
        if (QByteArray(e->name().constData()).startsWith(prefix)) {
            ++n;
            if (names)
                names->push_back(e->name());
        }
    }
    return n;
}

int countLabels(const MShape& shape)
{
    int n = 0;
    for (int i = 0; i < shape.elementCount(); ++i)
        n += dynamic_cast<const MLabel*>(shape.elementAt(i)) != nullptr ? 1 : 0;
    return n;
}

} // namespace

TEST(ParametricEquations, OptionBytesAndStoredOptions)
{
    Set set;
    EXPECT_EQ(set.optionBytes().toHex(), (ints({1, 0}) + flagBytes({1, 0, 0, 1, 1, 1}) +
                                          ints({1, 0, 0}) + flagBytes({0, 0, 0}))
                                             .toHex());
    struct Case
    {
        QByteArray stored, normalised;
    };
    const Case cases[] = {
        // Sketching keeps the graphing boxes.
        {ints({1, 1}) + flagBytes({1, 1, 1, 1, 1, 1}) + ints({2, 2, 2}) + flagBytes({1, 1, 1}),
         ints({1, 1}) + flagBytes({1, 1, 1, 1, 1, 1}) + ints({2, 2, 2}) + flagBytes({1, 1, 1})},
        // From a rectangular equation only parabolas; arrows need values.
        {ints({1, 0}) + flagBytes({0, 0, 0, 1, 1, 1}) + ints({4, 0, 0}) + flagBytes({0, 1, 0}),
         ints({1, 0}) + flagBytes({1, 0, 0, 0, 0, 0}) + ints({4, 0, 0}) + flagBytes({0, 0, 0})},
        // From a graph no interval or restricted parabola.
        {ints({1, 0}) + flagBytes({0, 1, 1, 0, 0, 0}) + ints({5, 1, 1}) + flagBytes({0, 1, 1}),
         ints({1, 0}) + flagBytes({1, 0, 0, 0, 0, 0}) + ints({5, 1, 1}) + flagBytes({0, 1, 1})},
        // Radio values beyond their groups.
        {ints({1, 0}) + flagBytes({1, 0, 0, 0, 0, 0}) + ints({9, -1, 3}) + flagBytes({0, 0, 0}),
         ints({1, 0}) + flagBytes({1, 0, 0, 0, 0, 0}) + ints({1, 0, 0}) + flagBytes({0, 0, 0})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored.toHex().constData());
        Set read;
        ASSERT_TRUE(tryLoadObject(withOptionBytes<Set>(c.stored), read));
        EXPECT_EQ(read.optionBytes().toHex(), c.normalised.toHex());
        runtimeSrand(5);
        EXPECT_NE(make(read), nullptr);
    }
    Set newer;
    const Record before = newer.record;
    EXPECT_FALSE(tryLoadObject(withOptionBytes<Set>(ints({2, 0}) + flagBytes({0, 1, 0, 0, 0, 0}) +
                                                    ints({3, 1, 1}) + flagBytes({1, 1, 1})),
                               newer));
    EXPECT_EQ(newer.record, before);
}

TEST(ParametricEquations, DirectionsAndTrailingSpace)
{
    struct Case
    {
        int complexity;
        bool intervals, blank;
        const char* directions;
        int space;
    };
    const Case cases[] = {
        {0, false, true, "Sketch the curve for each pair of parametric equations.", 500},
        {1, true, false,
         "Write each pair of parametric equations in rectangular form.  State any restrictions "
         "on the domain.",
         1000},
        {2, false, false,
         "Write each pair of parametric equations in rectangular form.  Then sketch the curve.",
         3000},
        {3, false, false,
         "Use the parameter to write each rectangular equation as a pair of parametric "
         "equations.",
         1000},
        {4, true, true,
         "Use the parameter to write each rectangular equation as a pair of parametric "
         "equations.  State any restrictions on the parameter.  Then sketch the curve.",
         500},
        {5, false, false, "Write a pair of parametric equations for each conic section.", 1000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.directions);
        Record o = onlyType(3, c.complexity);
        o.typeParabolasIntervals = c.intervals;
        o.provideGraph = c.blank;
        auto set = setWith<Set>(o, 0);
        runtimeSrand(11);
        const auto q = make(*set);
        ASSERT_NE(q, nullptr);
        EXPECT_EQ(QString(set->defaultDirections()), QString(c.directions));
        EXPECT_EQ(QString(set->description()), QString("Parametric Equations"));
        EXPECT_EQ(q->spaceTrailing(), c.space);
        const bool overlay =
            c.blank && (c.complexity == 0 || c.complexity == 2 || c.complexity == 4);
        EXPECT_EQ(q->workShape() != nullptr, overlay);
        EXPECT_EQ(q->answerShape() != nullptr, overlay);
    }
}

TEST(ParametricEquations, MarksAndArrowsOfTheExamples)
{
    // An easy circle: marks at t = 0, 45, ..., 315 labelled 0 ... 7π/4,
    // arrows at 22.5 ... 337.5 named by 0, 45, ..., 315.
    Probe set;
    set.record = onlyType(0, 0);
    set.record.showParameterValues = set.record.indicateDirection = true;
    runtimeSrand(4);
    set.buildQuestion(false);
    const ParametricCurve& c = set.curve();
    EXPECT_EQ(c.tMin, 0);
    EXPECT_EQ(c.tMax, 359);
    EXPECT_EQ(c.p, c.q);
    MGeometryGraph graph(-8, 8, -8, 8, 1872, 1872, CString());
    set.drawCurve(graph, c.half1, c.half2, c.plotRange, c.x, c.y, c.tMin, c.tMax, c.labelsOutside,
                  c.asymptote1, c.asymptote2);
    std::vector<CString> arrows;
    EXPECT_EQ(countNamed(graph, "Direction arrow ", &arrows), 8);
    ASSERT_EQ(arrows.size(), 8u);
    EXPECT_EQ(arrows.front(), CString("Direction arrow 0"));
    EXPECT_EQ(arrows.back(), CString("Direction arrow 315"));
    EXPECT_EQ(countLabels(graph), 8);

    // A parabola over an interval, unshifted and easy: x = t and the
    // interval of the integers t whose point lies within ±6.5.
    Probe parabola;
    parabola.record = onlyType(4, 1);
    for (int seed = 0; seed < 60; ++seed) {
        runtimeSrand(seed);
        parabola.buildQuestion(false);
        const ParametricCurve& p = parabola.curve();
        ASSERT_TRUE(p.tInterval && p.domainInterval);
        EXPECT_EQ(p.x.plainText(), CString("t"));
        const double bound = std::floor(std::sqrt(6.5 * p.q));
        EXPECT_EQ(p.tMin, -std::min(bound, 6.0)) << p.q;
        EXPECT_EQ(p.tMax, std::min(bound, 6.0)) << p.q;
    }

    // A hyperbola's marks skip t = 90 and 270, where sec and tan have no
    // value; with values shown, p <= 2 never comes with q = 1.
    Probe hyperbola;
    hyperbola.record = onlyType(2, 0);
    hyperbola.record.showParameterValues = true;
    for (int seed = 0; seed < 60; ++seed) {
        runtimeSrand(seed);
        hyperbola.buildQuestion(false);
        const ParametricCurve& h = hyperbola.curve();
        EXPECT_FALSE(h.p <= 2 && h.q == 1);
        MGeometryGraph g(-8, 8, -8, 8, 1872, 1872, CString());
        hyperbola.drawCurve(g, h.half1, h.half2, h.plotRange, h.x, h.y, h.tMin, h.tMax,
                            h.labelsOutside, h.asymptote1, h.asymptote2);
        EXPECT_LE(countLabels(g), h.tMax > 360 ? 6 : 6);
    }

    // A restricted parabola: the bound on t, x >= 0, plotted from 0 to 8.
    Probe restricted;
    restricted.record = onlyType(5, 1);
    runtimeSrand(9);
    restricted.buildQuestion(false);
    EXPECT_TRUE(restricted.curve().tBound.has_value());
    EXPECT_TRUE(restricted.curve().domainBound.has_value());
    EXPECT_EQ(restricted.curve().plotRange.low, 0);
    EXPECT_EQ(restricted.curve().plotRange.high, 8);
}

TEST(ParametricEquations, ParameterEndsOfARestrictedParabolaHaveTheirPoints)
{
    // t with no point (a root of a negative number) is outside the box, so
    // both ends of the parameter interval have points inside it.
    Probe set;
    set.record = onlyType(5, 1);
    set.record.parameters = 2;
    set.record.shift = 2;
    for (int seed = 0; seed < 80; ++seed) {
        runtimeSrand(seed);
        set.buildQuestion(false);
        const ParametricCurve& c = set.curve();
        for (double t : {c.tMin, c.tMax}) {
            double x = 0;
            double y = 0;
            ASSERT_TRUE(c.x.evaluateAt(t, x, 't') && c.y.evaluateAt(t, y, 't'))
                << c.x.plainText().constData() << " at " << t;
            EXPECT_LE(std::fabs(x), 6.5);
            EXPECT_LE(std::fabs(y), 6.5);
        }
    }
}

TEST(ParametricEquations, NoArrowsOnAGivenGraph)
{
    auto set = setWith<Set>(onlyType(0, 5), 0);
    set->record.indicateDirection = set->record.showParameterValues = true;
    runtimeSrand(6);
    const auto q = make(*set);
    ASSERT_NE(q, nullptr);
    const MShape* graph = firstShape(q->question());
    ASSERT_NE(graph, nullptr);
    EXPECT_EQ(countNamed(*graph, "Direction arrow "), 0);
    EXPECT_GT(countLabels(*graph), 0);
}

// Each question's pair, sampled along t, lies on its rectangular equation
// (and gives back the parameter the question states), and no wrong choice
// does: every family at each kind that writes equations, free response and
// multiple choice.
static void checkPairs(int multipleChoice)
{
    struct Preset
    {
        int type, complexity, shift, parameters;
    };
    std::vector<Preset> presets;
    for (int type = 0; type < 6; ++type)
        for (int complexity : {1, 2, 3, 4})
            if (complexity < 3 || type >= 3)
                presets.push_back({type, complexity, 2, 2});
    const int seeds = std::max(3, propertySeeds(200) / int(presets.size()));
    int run = 0;
    for (const Preset& p : presets) {
        SCOPED_TRACE(testing::Message() << "type " << p.type << " kind " << p.complexity);
        Record o = onlyType(p.type, p.complexity);
        o.shift = p.shift;
        o.parameters = p.parameters;
        auto set = setWith<Set>(o, multipleChoice);
        runtimeSrand(700 + 2 * run++ + multipleChoice);
        for (int i = 0; i < seeds; ++i) {
            const auto q = make(*set);
            ASSERT_NE(q, nullptr);
            EXPECT_EQ(q->signature()[0], Set::kKindCode);
            const std::vector<MEquation> asked = shownEquations(q->question());
            const std::vector<MEquation> answer = shownEquations(q->choice(q->answerIndex()));
            if (p.complexity <= 2) {
                const Pair pair = pairOf(asked);
                ASSERT_TRUE(pair.found);
                const auto rectangular = rectangularOf(answer);
                ASSERT_TRUE(rectangular);
                EXPECT_TRUE(pairFits(pair, *rectangular, std::nullopt))
                    << rectangular->plainText().constData();
                for (int c = 0; c < q->numChoices(); ++c) {
                    if (c == q->answerIndex())
                        continue;
                    const auto wrong = rectangularOf(shownEquations(q->choice(c)));
                    ASSERT_TRUE(wrong);
                    // The same curve over another domain is another answer.
                    const bool sameDomain =
                        restrictionsOf(q->choice(c)) == restrictionsOf(q->choice(q->answerIndex()));
                    EXPECT_FALSE(sameDomain && pairFits(pair, *wrong, std::nullopt))
                        << wrong->plainText().constData();
                }
            } else {
                const auto rectangular = rectangularOf(asked);
                ASSERT_TRUE(rectangular);
                const auto parameter = parameterOf(asked);
                const Pair pair = pairOf(answer);
                ASSERT_TRUE(pair.found);
                EXPECT_TRUE(pairFits(pair, *rectangular, parameter));
                for (int c = 0; c < q->numChoices(); ++c) {
                    if (c == q->answerIndex())
                        continue;
                    const Pair wrong = pairOf(shownEquations(q->choice(c)));
                    ASSERT_TRUE(wrong.found);
                    const bool sameRange =
                        restrictionsOf(q->choice(c)) == restrictionsOf(q->choice(q->answerIndex()));
                    EXPECT_FALSE(sameRange && pairFits(wrong, *rectangular, parameter))
                        << wrong.x.plainText().constData() << ", "
                        << wrong.y.plainText().constData();
                }
            }
        }
    }
}

TEST(ParametricEquations, FreeResponsePairsFitAndWrongChoicesDoNot)
{
    checkPairs(0);
}

TEST(ParametricEquations, MultipleChoicePairsFitAndWrongChoicesDoNot)
{
    checkPairs(1);
}

TEST(ParametricEquations, ASwappedCircleIsNoWrongChoiceOfAGraph)
{
    // Given a graph of a circle, another parametrisation of the same circle
    // would be correct: no wrong choice traces the question's circle.
    auto set = setWith<Set>(onlyType(0, 5), 1);
    runtimeSrand(21);
    for (int i = 0; i < 20; ++i) {
        const auto q = make(*set);
        ASSERT_NE(q, nullptr);
        const Pair right = pairOf(shownEquations(q->choice(q->answerIndex())));
        ASSERT_TRUE(right.found);
        // The circle of the right answer, from its pair: centre and radius.
        const auto x0 = valueWith(right.x, {{'t', 0}});
        const auto x180 = valueWith(right.x, {{'t', 180}});
        const auto y0 = valueWith(right.y, {{'t', 0}});
        const auto y180 = valueWith(right.y, {{'t', 180}});
        ASSERT_TRUE(x0 && x180 && y0 && y180);
        for (int c = 0; c < q->numChoices(); ++c) {
            if (c == q->answerIndex())
                continue;
            const Pair wrong = pairOf(shownEquations(q->choice(c)));
            ASSERT_TRUE(wrong.found);
            bool same = true;
            for (double t : sampleTimes(true)) {
                const auto x = valueWith(wrong.x, {{'t', t}});
                const auto y = valueWith(wrong.y, {{'t', t}});
                ASSERT_TRUE(x && y);
                const double cx = (*x0 + *x180) / 2;
                const double cy = (*y0 + *y180) / 2;
                const double r2 = std::pow(*x0 - cx, 2) + std::pow(*y0 - cy, 2);
                same = same && std::fabs(std::pow(*x - cx, 2) + std::pow(*y - cy, 2) - r2) < 1e-9;
            }
            EXPECT_FALSE(same) << wrong.x.plainText().constData();
        }
    }
}

TEST(ParametricEquations, CreatedByNameAndStoredAsItself)
{
    const auto set = createByName<Set>("MParametricEquationsGenerator");
    ASSERT_NE(set, nullptr);
    set->record = onlyType(5, 4);
    set->record.showParameterValues = true;
    set->multipleChoice = 1;
    Set read;
    ASSERT_TRUE(tryLoadObject(storeObject(*set), read));
    EXPECT_EQ(read.record, set->record);
    EXPECT_EQ(read.optionBytes(), set->optionBytes());
}

namespace {

// The family of a rectangular equation from its second differences in x
// and in y (twice the coefficients of x² and y²): 0 circle, 1 ellipse,
// 2 hyperbola, 3 parabola; -1 when it has no value at the points.
int familyOf(const MEquation& e)
{
    auto f = [&](double x, double y) -> std::optional<double> {
        const auto l = valueWith(e.lhs(), {{'x', x}, {'y', y}});
        const auto r = valueWith(e.rhs(), {{'x', x}, {'y', y}});
        if (!l || !r)
            return std::nullopt;
        return *l - *r;
    };
    const auto o = f(0, 0);
    const auto xp = f(1, 0);
    const auto xm = f(-1, 0);
    const auto yp = f(0, 1);
    const auto ym = f(0, -1);
    if (!o || !xp || !xm || !yp || !ym)
        return -1;
    const double a = *xp + *xm - 2 * *o;
    const double c = *yp + *ym - 2 * *o;
    if (std::fabs(a) < 1e-9 || std::fabs(c) < 1e-9)
        return 3;
    if (a * c < 0)
        return 2;
    return std::fabs(a - c) < 1e-9 ? 0 : 1;
}

} // namespace

// Every wrong choice is a curve of the answer's family: circles for a
// circle (x = 4 sin t, y = 4 cos t answered x²/16 + y²/16 = 1 among ellipses
// alone, the only choice with equal denominators), and never an ellipse for
// a hyperbola or parabola when circles are among the curves asked.
TEST(ParametricEquations, WrongChoicesAreCurvesOfTheAnswersFamily)
{
    Record several = onlyType(0, 1);
    several.typeSinCos = true;
    several.typeSecTan = true;
    several.typeNoTrig = true;
    const Record table[] = {onlyType(0, 1), onlyType(0, 2), several};
    int row = 0;
    for (const Record& r : table) {
        for (int shift = 0; shift <= 2; shift += 2) {
            Record o = r;
            o.shift = shift;
            o.parameters = 2;
            auto set = setWith<Set>(o, 1);
            runtimeSrand(unsigned(60 + 3 * row + shift));
            for (int i = 0; i < std::max(40, propertySeeds() / 3); ++i) {
                SCOPED_TRACE(testing::Message() << "row " << row << " shift " << shift
                                                << " question " << i);
                const auto q = make(*set);
                ASSERT_NE(q, nullptr);
                const auto key = rectangularOf(shownEquations(q->choice(q->answerIndex())));
                ASSERT_TRUE(key);
                const int family = familyOf(*key);
                ASSERT_GE(family, 0) << key->plainText().constData();
                for (int c = 0; c < q->numChoices(); ++c) {
                    const auto wrong = rectangularOf(shownEquations(q->choice(c)));
                    ASSERT_TRUE(wrong);
                    EXPECT_EQ(familyOf(*wrong), family)
                        << "choice " << c + 1 << ": " << wrong->plainText().constData()
                        << ", answer " << key->plainText().constData();
                }
            }
        }
        ++row;
    }
}

} // namespace parametric_equations_test
