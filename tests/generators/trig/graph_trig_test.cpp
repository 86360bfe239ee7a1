// "Graphing trig functions": the stored options byte for byte, options read
// from damaged files, the sub-kinds, the graph windows and property lines of
// the Part's examples, the numeric comparison of curves, and the questions
// of every preset over many seeds checked against the standard library's
// sine, cosine and tangent.

#include "trig_support.h"

#include "Common/containers/MVerticalList.h"
#include "Common/relations/MEquation.h"
#include "Common/relations/MSolutionSet.h"
#include "document/MExpQuestion.h"
#include "document/TitleCase.h"
#include "generators/trig/MGraphTrigGeneratorTRV.h"
#include "graphics/elements/MLabel.h"
#include "graphics/elements/MPointListElement.h"
#include "graphics/figures/MPolyLine.h"
#include "graphics/plane/MGeometryGraph.h"
#include "support/object_archive.h"
#include "util/core/Random.h"

#include <QStringList>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <set>
#include <vector>

namespace graph_trig_test {

namespace {

using Record = MGraphTrigOptionsRecord;
using Set = MGraphTrigGeneratorTRV;

// A set whose answer builders run with the options, as a question would.
std::unique_ptr<Set> preparedSet(const Record& options)
{
    auto set = std::make_unique<Set>();
    set->record = options;
    // The options are copied into the record before optionsToDialog and beginQuestion run, so both
    // see the case's options rather than the defaults; the answer builders called later by the
    // tests depend on this setup.
    set->optionsToDialog();
    set->beginQuestion();
    return set;
}

// One line of a property list as text: words as they stand, math in its
// editable form, nested lines joined by " / ".
QString lineText(const MMathList& line);

// Checks the item's kinds in a fixed order: text, expression, equation, then vertical list. Any
// other kind gives "?", so an unexpected item makes the string comparison fail visibly instead of
// being skipped.
QString itemText(const MMathObject& item)
{
    // Words are returned exactly as stored, trailing spaces included; this is why expected labels
    // such as "Amplitude: " keep their space.
    if (const CString* words = item.text())
        return QString::fromUtf8(words->constData());
    if (const MExpression* e = item.expression())
        return e->editableText(false).toQString();
    if (const MEquation* e = item.equation())
        return e->lhs().editableText(false).toQString() + " = " +
               e->rhs().editableText(false).toQString();
    // A nested vertical list recurses through lineText, so an asymptote pair reads as "x = 30 / x
    // = -60" in a single string.
    if (const MVerticalList* lines = item.verticalList()) {
        QStringList texts;
        for (int i = 0; i < lines->getCount(); ++i)
            texts << lineText(*lines->line(i));
        return texts.join(" / ");
    }
    return QStringLiteral("?");
}

// The items of a line are concatenated with no separator, so a label item and its value join as
// "Left " followed by "22.5°".
QString lineText(const MMathList& line)
{
    QString text;
    for (int i = 0; i < line.getCount(); ++i)
        text += itemText(*line.getAt(i));
    return text;
}

// The lines of a property answer (one vertical list).
QStringList propertyLines(const MMathList& answer)
{
    QStringList lines;
    // The answer must be exactly one item, and that item a vertical list; otherwise list is null,
    // the loop does not run, and an empty list is returned, so the comparison fails rather than
    // crashing.
    const MVerticalList* list = answer.getCount() == 1 ? answer.getAt(0)->verticalList() : nullptr;
    for (int i = 0; list && i < list->getCount(); ++i)
        lines << lineText(*list->line(i));
    return lines;
}

// Codes 0 to 5 are sine, cosine, tangent, cosecant, secant and cotangent; the default branch
// serves code 5 and any other value. The reciprocal codes give an infinite or huge value where the
// base function is zero, e.g. code 3 at 0 radians is 1 / sin(0).
double ratio(int function, double radians)
{
    switch (function) {
    case 0:
        return std::sin(radians);
    case 1:
        return std::cos(radians);
    case 2:
        return std::tan(radians);
    case 3:
        return 1 / std::sin(radians);
    case 4:
        return 1 / std::cos(radians);
    default:
        return 1 / std::tan(radians);
    }
}

// a f(b x + c) + d by the standard library, x and c in the unit.
struct Function
{
    // The function code, in the same numbering that ratio uses.
    int code;
    // Parameters of a f(b x + c) + d, read from the set's coefficients by valueOf.
    double a, b, c, d;
    // When true, x and c are in radians; when false they are in degrees and converted before
    // calling the standard library.
    bool radians;

    double operator()(double x) const
    {
        // The argument is formed in the question's unit first. For example, with b = 2, c = 30 in
        // degrees and x = 30, it is 90, converted to pi / 2, so sine gives 1.
        const double argument = b * x + c;
        return a * ratio(code, radians ? argument : argument * kPi / 180) + d;
    }
    // The period is always in degrees, whatever the radians flag; callers scale it themselves.
    // Tangent and cotangent repeat every 180 and the rest every 360, divided by |b|, so b = -1/3
    // gives 1080.
    double period() const { return (code == 2 || code == 5 ? 180 : 360) / std::fabs(b); }
};

// A failed evaluation records a test failure that shows the expression's editable text, then
// returns 0 so the caller can go on.
double valueOf(const MExpression& e)
{
    double v = 0;
    EXPECT_TRUE(e.evaluate(v)) << e.editableText(false).constData();
    return v;
}

// params must point to four expressions in the order a, b, c, d, each of which has to evaluate to
// a number.
Function functionOf(const Set& set, int code, const MExpression* params, bool radians)
{
    return {code,   valueOf(params[0]), valueOf(params[1]), valueOf(params[2]), valueOf(params[3]),
            radians};
}

// The graph window of a function in graph units, rounded outwards.
void expectedWindow(const Function& f, bool balanced, int& lo, int& hi)
{
    // The window starts at -45 degrees and reaches a period and a half, but never less than 360.
    // Sine with b = 1 has period 360, so xMax = max(540, 360) = 540.
    double xMin = -45;
    double xMax = std::max(1.5 * f.period(), 360.0);
    if (balanced) {
        // In balanced mode the span is rounded up to a whole number of 45-degree steps on each
        // side. With xMax = 540: trunc(585) / 90 = 6.5, ceil gives 7, and the window becomes
        // -315..315. With b = -1/4: 2205 / 90 = 24.5, giving 25 and -1125..1125.
        const double k = std::ceil(std::trunc(xMax + 45) / 90);
        xMin = -45 * k;
        xMax = 45 * k;
    }
    // For radians the degree bounds are converted and then rounded outwards. -45 becomes -0.785,
    // whose floor is -1; 540 becomes 9.42, whose ceil is 10; balanced ±315 becomes ±5.50, giving
    // -6..6.
    const double unit = f.radians ? kPi / 180 : 1;
    lo = int(std::floor(xMin * unit));
    hi = int(std::ceil(xMax * unit));
}

// Every point of the curve pieces of a graph (or of the overlay), in graph
// units for a window of lo..hi by -6..6 drawn size units square.
std::vector<MPoint> curvePoints(const MShape& graph, int lo, int hi, double size)
{
    // A drawn point is scaled from a size-by-size square to graph units: x by (hi - lo) / size and
    // y by 12 / size, since the y range is fixed at -6..6. No offset is added to either
    // coordinate.
    std::vector<MPoint> points;
    for (int i = 0; i < graph.elementCount(); ++i) {
        // Only child shapes named "Curve" are read, so the axes, grid and labels of the graph are
        // skipped.
        const auto* curve = dynamic_cast<const MShape*>(graph.elementAt(i));
        if (!curve || curve->name() != CString("Curve"))
            continue;
        for (int j = 0; j < curve->elementCount(); ++j) {
            // Each piece must be a polyline whose first element holds the point list. A piece of
            // any other shape adds no points, because it iterates an empty vector.
            const auto* piece = dynamic_cast<const MPolyLine*>(curve->elementAt(j));
            const auto* line =
                piece ? dynamic_cast<const MPointListElement*>(piece->elementAt(0)) : nullptr;
            for (const MPoint& p : line ? line->points() : std::vector<MPoint>())
                points.emplace_back(p.x * (hi - lo) / size, p.y * 12 / size);
        }
    }
    return points;
}

// Every point of the curve lies on the function (points at the window's top
// and bottom edges are where the curve was cut).
void expectCurveOf(const MShape& graph, const Function& f, int lo, int hi, double size)
{
    const std::vector<MPoint> points = curvePoints(graph, lo, hi, size);
    // At least 11 points are required, so an empty or nearly empty curve fails instead of passing
    // every check vacuously.
    ASSERT_GT(points.size(), 10u);
    for (const MPoint& p : points) {
        // Points may not leave the window, apart from a tolerance of 1e-6 for rounding.
        EXPECT_GE(p.x, lo - 1e-6);
        EXPECT_LE(p.x, hi + 1e-6);
        EXPECT_LE(std::fabs(p.y), 6 + 1e-6);
        // Points within 0.05 of the top or bottom edge are skipped for the value check, since
        // clipping places them where the curve was cut and not on the function. All other points
        // must be within 0.02 graph units of f.
        if (std::fabs(p.y) < 5.95) {
            EXPECT_NEAR(p.y, f(p.x), 0.02) << "at " << p.x;
        }
    }
}

// Two functions draw different curves: somewhere in the window their shown
// values differ (onGraph: values within the y range; else any value).
bool drawDifferently(const Function& f, const Function& g, int lo, int hi, bool onGraph)
{
    // With onGraph, values of magnitude 6 or more count as off the graph, matching the -6..6
    // range. Otherwise only non-finite values or values of 1e12 and above count as hidden.
    const double shown = onGraph ? 6 : 1e12;
    for (int i = 0; i < 400; ++i) {
        // There are 400 evenly spaced samples, each shifted by 0.41 of a step, so they fall off
        // the window's round numbers. For -45..540 the step is 1.4625 and the first sample is
        // about -44.40.
        const double x = lo + (i + 0.41) * (hi - lo) / 400.0;
        const double u = f(x);
        const double v = g(x);
        const bool uShown = std::isfinite(u) && std::fabs(u) < shown;
        const bool vShown = std::isfinite(v) && std::fabs(v) < shown;
        // The curves differ at a sample if only one of them is shown there, or if both are shown
        // and their values are more than 1e-3 apart. Secants with a = 3 and a = 4 differ at x = 0,
        // where the values are 3 and 4.
        if (uShown != vShown || (uShown && std::fabs(u - v) > 1e-3))
            return true;
    }
    return false;
}

} // namespace

TEST(GraphTrig, OptionBytesAfterTheBaseRecord)
{
    // The expected stored options for one class, optionally after an answer format has been set.
    struct Case
    {
        const char* className;
        // A zero here skips setAnswerFormat, so the class's own default format is the one stored.
        int answerFormat; // 0: leave
        QByteArray bytes;
    };
    // Each byte string has 24 values and starts with 1; the tests below treat that first value as
    // the record version.
    const Case cases[] = {
        {"MGraphTrigGeneratorTRV", 0,
         ints({1, 0, 0, 1, 1, 1, 0, 0, 1, 1, 0, 0, 0, 0, 1, 0, 0, 1, 0, 0, 0, 0, 0, 0})},
        {"MGraphTrigGeneratorTRV", MQuestion::kMultipleChoice,
         ints({1, 1, 0, 1, 1, 1, 0, 0, 1, 1, 0, 0, 0, 0, 1, 0, 0, 1, 0, 0, 0, 0, 0, 0})},
        {"MGraphTrigTranslationsGenerator", 0,
         ints({1, 0, 0, 0, 0, 1, 1, 0, 1, 1, 0, 0, 0, 0, 1, 0, 0, 1, 0, 0, 0, 0, 0, 0})},
        {"MGraphTrigDilationsGenerator", MQuestion::kFreeResponse,
         ints({1, 0, 0, 1, 1, 0, 0, 0, 1, 1, 0, 0, 0, 0, 1, 0, 0, 1, 0, 0, 0, 0, 0, 0})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.className);
        // createByName must know each class by name; the subkinds are created through the same
        // call and checked as Set.
        const auto set = createByName<Set>(c.className);
        ASSERT_NE(set, nullptr);
        if (c.answerFormat)
            set->setAnswerFormat(c.answerFormat);
        // The bytes are compared in hex so that a failure shows which positions differ.
        EXPECT_EQ(set->optionBytes().toHex(), c.bytes.toHex());
    }
    // Other format codes leave the flag alone.
    Set set;
    set.setAnswerFormat(MQuestion::kMultipleChoice);
    // Format code 3 is neither free response nor multiple choice, so the flag set by the previous
    // call must stay at 1.
    set.setAnswerFormat(3);
    EXPECT_EQ(set.multipleChoice, 1);
}

TEST(GraphTrig, OptionsFromFilesPassTheDialogsRules)
{
    struct Case
    {
        // The case's description, shown in the trace when a check fails.
        const char* why;
        QByteArray stored;
        QByteArray normalised;
    };
    // Each case pairs the bytes found in a file with the bytes the set must hold after loading,
    // once the dialog's rules have been applied.
    const Case cases[] = {
        {"kept", ints({1, 1, 1, 0, 1, 0, 1, 1, 0, 0, 1, 1, 1, 0, 0, 1, 1, 0, 1, 1, 1, 1, 1, 1}),
         ints({1, 1, 1, 0, 1, 0, 1, 1, 0, 0, 1, 1, 1, 0, 0, 1, 1, 0, 1, 1, 1, 1, 1, 1})},
        {"version 0 reads the same fields",
         ints({0, 0, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 1, 1, 1, 0, 0, 1, 0, 0, 0, 0, 0, 1}),
         ints({1, 0, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 1, 1, 1, 0, 0, 1, 0, 0, 0, 0, 0, 1})},
        {"radio indexes past their groups, flags above 1",
         ints({1, 7, 2, 5, 1, 1, 0, -3, 1, 1, 0, 0, 0, 0, 9, 0, 0, 1, 0, 0, 0, 0, 0, 4}),
         ints({1, 1, 0, 1, 1, 1, 0, 1, 1, 1, 0, 0, 0, 0, 1, 0, 0, 1, 0, 0, 0, 0, 0, 0})},
        {"no function: sine",
         ints({1, 0, 0, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 1, 0, 0, 0, 0, 0, 0}),
         ints({1, 0, 0, 1, 1, 1, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 1, 0, 0, 0, 0, 0, 0})},
        {"transformations without a change, and nothing else asked: the graph",
         ints({1, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0}),
         ints({1, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0})},
        {"a blank graph without graphing",
         ints({1, 0, 0, 1, 1, 1, 0, 0, 1, 1, 0, 0, 0, 0, 0, 1, 0, 1, 0, 0, 0, 0, 0, 0}),
         ints({1, 0, 0, 1, 1, 1, 0, 0, 1, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        Set read;
        // withOptionBytes wraps the raw option values into a stored object, which is then read
        // back into a fresh set.
        ASSERT_TRUE(tryLoadObject(withOptionBytes<Set>(c.stored), read));
        EXPECT_EQ(read.optionBytes().toHex(), c.normalised.toHex());
        // A fixed seed makes question production repeatable; even after repair, the loaded options
        // must still yield a question.
        runtimeSrand(5);
        EXPECT_NE(std::unique_ptr<MQuestion>(read.produceQuestion()), nullptr);
    }
    Set newer;
    // A record whose version value is 2 must be refused by the loader.
    EXPECT_FALSE(tryLoadObject(withOptionBytes<Set>(ints({2, 0, 0, 1, 1, 1, 0, 0, 1, 1, 0, 0,
                                                          0, 0, 1, 0, 0, 1, 0, 0, 0, 0, 0, 0})),
                               newer));
}

TEST(GraphTrig, SubKindsCarryTheirPresetsAndAreStoredAsThemselves)
{
    struct Case
    {
        const char* name;
        // The expected preset change flags of each subkind.
        int amplitude, period, phase, vertical;
    };
    for (const Case& c : {Case{"MGraphTrigTranslationsGenerator", 0, 0, 1, 1},
                          Case{"MGraphTrigDilationsGenerator", 1, 1, 0, 0}}) {
        SCOPED_TRACE(c.name);
        const auto set = createByName<Set>(c.name);
        ASSERT_NE(set, nullptr);
        // The subkind reports its own class name and not that of the base generator.
        EXPECT_EQ(set->className(), CString(c.name));
        EXPECT_EQ(set->record.changeAmplitude, c.amplitude);
        EXPECT_EQ(set->record.changePeriod, c.period);
        EXPECT_EQ(set->record.changePhase, c.phase);
        EXPECT_EQ(set->record.changeVertical, c.vertical);
        // Only the allowed parameters change.
        for (unsigned seed = 1; seed <= 40; ++seed) {
            runtimeSrand(seed);
            std::unique_ptr<MQuestion> q(set->produceQuestion());
            ASSERT_NE(q, nullptr);
            if (!c.amplitude) {
                EXPECT_TRUE(set->coefA.isEquivalent(MExpression(1)));
            }
            if (!c.period) {
                EXPECT_TRUE(set->coefB.isEquivalent(MExpression(1)));
            }
            if (!c.phase) {
                EXPECT_TRUE(set->coefC.isEquivalent(MExpression(0)));
            }
            if (!c.vertical) {
                EXPECT_TRUE(set->coefD.isEquivalent(MExpression(0)));
            }
        }
        // Changed options survive the archive, and the class with them.
        set->record.radianMode = 1;
        set->record.changeAmplitude = 1 - c.amplitude;
        // The object is stored and loaded with its class tag, so the loader itself must rebuild
        // the subkind.
        const std::unique_ptr<CObject> back = loadTaggedObject(storeTaggedObject(set.get()));
        ASSERT_NE(back, nullptr);
        // The loaded object must have the subkind's runtime class, not the base class.
        EXPECT_EQ(back->GetRuntimeClass(), CRuntimeClass::FromName(c.name));
        const auto* read = dynamic_cast<const Set*>(back.get());
        ASSERT_NE(read, nullptr);
        EXPECT_EQ(read->record, set->record);
    }
}

// The window spans a period and a half from -45 degrees, at least to 360;
// balanced, as far on either side; in radians rounded outwards. A negative
// b has the period of its magnitude.
TEST(GraphTrig, GraphWindows)
{
    struct Case
    {
        int function;
        const char* b;
        int radians, balanced;
        int lo, hi;
    };
    // Each case lists a function code, b, unit, balance, and the expected lo..hi. For example, b =
    // 1/3 gives a period of 1080, and 1.5 × 1080 = 1620. Tangent with b = 1 gives 270, which is
    // raised to 360.
    const Case cases[] = {
        {0, "2", 0, 0, -45, 360},    {0, "1/3", 0, 0, -45, 1620},  {0, "1", 0, 0, -45, 540},
        {0, "1", 0, 1, -315, 315},   {0, "1", 1, 0, -1, 10},       {0, "1", 1, 1, -6, 6},
        {2, "1", 0, 0, -45, 360},    {2, "-2", 0, 0, -45, 360},    {0, "-1", 0, 0, -45, 540},
        {0, "1/4", 0, 0, -45, 2160}, {0, "-1/4", 0, 0, -45, 2160}, {0, "-1/4", 0, 1, -1125, 1125},
        {5, "1/2", 1, 0, -1, 10},    {4, "-1/3", 0, 0, -45, 1620},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.function << " b = " << c.b << " radians " << c.radians
                                        << " balanced " << c.balanced);
        Record options;
        options.radianMode = c.radians;
        options.domainMode = c.balanced;
        const auto set = preparedSet(options);
        // The first argument is passed as true for every case, and b is read from its text, so
        // fractions such as "-1/4" are parsed.
        const std::unique_ptr<MGeometryGraph> graph =
            set->makeGraphWindow(true, c.function, MExpression(c.b));
        int lo = 0, hi = 0, bottom = 0, top = 0;
        graph->getRange(lo, hi, bottom, top);
        EXPECT_EQ(lo, c.lo);
        EXPECT_EQ(hi, c.hi);
        // The y range is -6..6 whatever the function; curvePoints and drawDifferently rely on
        // this.
        EXPECT_EQ(bottom, -6);
        EXPECT_EQ(top, 6);
        // Every window tested here has the small graph width, which is also the size that
        // expectCurveOf uses for answer graphs.
        EXPECT_EQ(graph->deviceWidth(), Set::kSmallGraph);
        EXPECT_EQ(graph->xUnitKind(),
                  c.radians ? MGeometryGraph::Radians : MGeometryGraph::Degrees);
    }
}

TEST(GraphTrig, PropertyLines)
{
    struct Case
    {
        const char* why;
        int function;
        const char *a, *b, *c, *d;
        int radians;
        // amplitude, period, phase, vertical, min/max, asymptotes
        int asks[6];
        // The expected lines joined by "|". 360 / 7 = 51.43 is shown to a tenth as 51.4°, and c =
        // 45 with b = 2 gives -45 / 2 = -22.5, shown as "Left 22.5°".
        const char* lines;
    };
    const Case cases[] = {
        {"period to a tenth of a degree",
         0,
         "1",
         "7",
         "0",
         "0",
         0,
         {0, 1, 0, 0, 0, 0},
         "51.4\u00B0"},
        {"period of 120", 0, "1", "3", "0", "0", 0, {0, 1, 0, 0, 0, 0}, "120\u00B0"},
        {"tangent's period", 2, "1", "1/2", "0", "0", 0, {0, 1, 0, 0, 0, 0}, "360\u00B0"},
        {"exact period in radians", 0, "1", "3", "0", "0", 1, {0, 1, 0, 0, 0, 0}, "2PI / 3"},
        {"negative b, positive period", 1, "1", "-2", "0", "0", 0, {0, 1, 0, 0, 0, 0}, "180\u00B0"},
        {"no amplitude", 2, "3", "1", "0", "0", 0, {1, 0, 0, 0, 0, 0}, "None"},
        {"amplitude", 1, "1/2", "1", "0", "0", 0, {1, 0, 0, 0, 0, 0}, "1 / 2"},
        {"phase left", 0, "1", "2", "45", "0", 0, {0, 0, 1, 0, 0, 0}, "Left 22.5\u00B0"},
        {"phase right by negative b",
         0,
         "1",
         "-2",
         "45",
         "0",
         0,
         {0, 0, 1, 0, 0, 0},
         "Right 22.5\u00B0"},
        {"phase right", 0, "1", "1/2", "-120", "0", 0, {0, 0, 1, 0, 0, 0}, "Right 240\u00B0"},
        {"phase in radians", 0, "1", "2", "pi/4", "0", 1, {0, 0, 1, 0, 0, 0}, "Left PI / 8"},
        {"no phase", 0, "1", "2", "0", "0", 0, {0, 0, 1, 0, 0, 0}, "None"},
        {"down", 0, "1", "1", "0", "-3", 0, {0, 0, 0, 1, 0, 0}, "Down 3"},
        {"no vertical shift", 0, "1", "1", "0", "0", 0, {0, 0, 0, 1, 0, 0}, "None"},
        {"min and max keep their labels",
         0,
         "3",
         "1",
         "0",
         "-2",
         0,
         {0, 0, 0, 0, 1, 0},
         "Min: -5|Max: 1"},
        {"no min and max", 4, "3", "1", "0", "-2", 0, {0, 0, 0, 0, 1, 0}, "Min: None|Max: None"},
        {"asymptotes of tangent",
         2,
         "1",
         "2",
         "30",
         "0",
         0,
         {0, 0, 0, 0, 0, 1},
         "x = 30 / x = -60"},
        {"asymptotes of cosecant", 3, "1", "1", "0", "0", 0, {0, 0, 0, 0, 0, 1}, "x = 0 / x = 180"},
        {"asymptotes in radians",
         5,
         "1",
         "2",
         "0",
         "0",
         1,
         {0, 0, 0, 0, 0, 1},
         "x = 0 / x = PI / 2"},
        {"no asymptotes", 0, "1", "2", "30", "0", 0, {0, 0, 0, 0, 0, 1}, "None"},
        {"two requests carry labels",
         0,
         "2",
         "2",
         "0",
         "1",
         0,
         {1, 0, 0, 1, 0, 0},
         "Amplitude: 2|Vert. shift: Up 1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        Record options;
        // Turning off both graph options makes the answer a text list of property lines.
        options.drawGraph = 0;
        options.giveBlankGraph = 0;
        options.radianMode = c.radians;
        // The pointers follow the order of the case's asks array, so each case switches on exactly
        // the properties it lists.
        int* asks[6] = {&options.askAmplitude,     &options.askPeriod, &options.askPhaseShift,
                        &options.askVerticalShift, &options.askMinMax, &options.askAsymptotes};
        for (int i = 0; i < 6; ++i)
            *asks[i] = c.asks[i];
        const auto set = preparedSet(options);
        // buildAnswer is given the function and parameters directly, so no random question is
        // involved.
        const MMathList answer = set->buildAnswer(c.function, MExpression(c.a), MExpression(c.b),
                                                  MExpression(c.c), MExpression(c.d));
        // With a single request the line has no label; two or more requests add labels, as in the
        // last case.
        EXPECT_EQ(propertyLines(answer).join("|"), QString::fromUtf8(c.lines));
    }
    // With a graph, every line carries its label; an answer graph without a
    // request has no label.
    Record options;
    options.askPeriod = 1;
    auto set = preparedSet(options);
    std::unique_ptr<MGeometryGraph> graph = set->makeGraphWindow(true, 0, MExpression(2));
    // The number of elements before plotting, so the test counts only what plotOnGraph adds.
    const int own = graph->elementCount();
    set->plotOnGraph(*graph, 0, MExpression(1), MExpression(2), MExpression(0), MExpression(0));
    // With the period asked, plotting adds two elements, and the second of them must be the label.
    ASSERT_EQ(graph->elementCount(), own + 2);
    const auto* label = dynamic_cast<const MLabel*>(graph->elementAt(own + 1));
    ASSERT_NE(label, nullptr);
    // b = 2 gives a period of 360 / 2 = 180, labelled even though it is the only request.
    EXPECT_EQ(propertyLines(label->text()), QStringList{QString::fromUtf8("Period: 180\u00B0")});
    // The default record adds just one element when plotting, with no label.
    set = preparedSet(Record());
    graph = set->makeGraphWindow(true, 0, MExpression(2));
    set->plotOnGraph(*graph, 0, MExpression(1), MExpression(2), MExpression(0), MExpression(0));
    EXPECT_EQ(graph->elementCount(), own + 1);
}

TEST(GraphTrig, TransformationSentences)
{
    struct Case
    {
        int function;
        const char *a, *b, *c, *d;
        const char* sentence;
    };
    const Case cases[] = {
        {0, "3", "2", "60", "-1",
         "Starting with sin(THETA), vertically stretch by 3, horizontally shrink by 1 / 2, "
         "translate left 30, translate down 1"},
        {1, "1/2", "1/3", "-90", "2",
         "Starting with cos(THETA), vertically shrink by 1 / 2, horizontally stretch by 3, "
         "translate right 270, translate up 2"},
        // a and b exchanged with a negative b: a reflection across the x axis.
        {2, "-2", "3", "0", "0",
         "Starting with tan(THETA), vertically stretch by 2, reflect across x-axis, "
         "horizontally shrink by 1 / 3"},
        {5, "1", "-2", "0", "0",
         "Starting with cot(THETA), horizontally shrink by 1 / 2, reflect across y-axis"},
    };
    // One prepared set serves every case, because transformationsText takes the function and its
    // parameters as arguments.
    Record options;
    options.drawGraph = 0;
    options.askTransformations = 1;
    const auto set = preparedSet(options);
    // In the first case c = 60 and b = 2 give "left 30"; in the second, c = -90 with b = 1/3 gives
    // -90 × 3, "right 270".
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sentence);
        const MMathList sentence = set->transformationsText(
            c.function, MExpression(c.a), MExpression(c.b), MExpression(c.c), MExpression(c.d));
        EXPECT_EQ(lineText(sentence), QString(c.sentence));
    }
}

// Different parameters can draw one curve; such a wrong choice would show
// the right graph twice.
TEST(GraphTrig, CurvesAreComparedByTheirValues)
{
    struct Case
    {
        int f1;
        const char *a1, *b1, *c1, *d1;
        int f2;
        const char *a2, *b2, *c2, *d2;
        int radians;
        bool same;
    };
    // Pairs that draw one curve: tangent shifted by 30 and by 210 differ by its 180 period; sine
    // shifted by 90 is cosine; 2 sin x equals -2 sin(x + 180).
    const Case cases[] = {
        {2, "1", "1", "30", "0", 2, "1", "1", "210", "0", 0, true},
        {0, "1", "1", "90", "0", 1, "1", "1", "0", "0", 0, true},
        {0, "1", "1", "pi/2", "0", 1, "1", "1", "0", "0", 1, true},
        {0, "2", "1", "0", "0", 0, "-2", "1", "180", "0", 0, true},
        {1, "1", "-2", "0", "0", 1, "1", "2", "0", "0", 0, true},
        {3, "1", "1", "90", "1", 4, "1", "1", "0", "1", 0, true},
        {5, "1", "2", "0", "0", 5, "1", "2", "180", "0", 0, true},
        {0, "1", "1", "0", "0", 1, "1", "1", "0", "0", 0, false},
        {2, "1", "1", "30", "0", 2, "1", "1", "120", "0", 0, false},
        {0, "1", "1", "0", "0", 0, "1", "1", "0", "1", 0, false},
        {0, "1", "1", "0", "0", 0, "1", "2", "0", "0", 0, false},
        // Beyond the y range both are off the graph, but not everywhere.
        {4, "3", "1", "0", "0", 4, "4", "1", "0", "0", 0, false},
    };
    // Each pair is decided on the set's own comparison of curves, without any text equality.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.f1 << " " << c.c1 << " / " << c.f2 << " " << c.c2);
        Record options;
        options.radianMode = c.radians;
        const auto set = preparedSet(options);
        const MExpression p1[4] = {MExpression(c.a1), MExpression(c.b1), MExpression(c.c1),
                                   MExpression(c.d1)};
        const MExpression p2[4] = {MExpression(c.a2), MExpression(c.b2), MExpression(c.c2),
                                   MExpression(c.d2)};
        // Both argument orders are checked, so the comparison must be symmetric.
        EXPECT_EQ(set->drawsSameCurve(c.f1, p1, c.f2, p2), c.same);
        EXPECT_EQ(set->drawsSameCurve(c.f2, p2, c.f1, p1), c.same);
    }
}

namespace {

// One preset run as a question set configuration.
struct Config
{
    const char* name;
    // A member of the dialog options that sets the preset's options in its record.
    void (MGraphTrigOptionsTRV::*preset)();
    // Text mode with every property asked.
    bool properties;
};

// The last entry reuses the hard preset but turns off graphing and asks for min and max, so every
// property line is checked.
const Config kConfigs[] = {
    {"Easy", &MGraphTrigOptionsTRV::setEasyOptions, false},
    {"Medium", &MGraphTrigOptionsTRV::setMediumOptions, false},
    {"Hard", &MGraphTrigOptionsTRV::setHardOptions, false},
    {"Hard, properties only", &MGraphTrigOptionsTRV::setHardOptions, true},
};

// Checks a text answer's lines against the function, labelled or not.
void expectPropertiesOf(const MMathList& answer, const Function& f, const Record& r, bool labelled)
{
    // The answer must hold exactly one vertical list, as in propertyLines.
    const MVerticalList* lines = answer.getCount() == 1 ? answer.getAt(0)->verticalList() : nullptr;
    ASSERT_NE(lines, nullptr);
    // Only sine and cosine, codes 0 and 1, have an amplitude, a minimum and a maximum, and no
    // asymptotes.
    const bool bounded = f.code < 2;
    const double unit = f.radians ? kPi / 180 : 1;
    int n = 0;
    // Hands out the next line and moves the counter forward. When lines are labelled it checks the
    // first item against the expected label, trailing space included.
    auto next = [&](const char* label) -> const MMathList* {
        const MMathList* line = lines->line(n++);
        EXPECT_NE(line, nullptr) << label;
        if (line && labelled) {
            EXPECT_EQ(itemText(*line->getAt(0)), QString(label));
        }
        return line;
    };
    // The value items of a line after its label.
    auto values = [&](const MMathList& line) {
        QStringList words;
        std::vector<double> numbers;
        // The label item is skipped when present. Expression items count as numbers, and every
        // other item counts as words, such as "Left " or "None".
        for (int i = labelled ? 1 : 0; i < line.getCount(); ++i) {
            const MMathObject& item = *line.getAt(i);
            if (item.expression())
                numbers.push_back(valueOf(*item.expression()));
            else
                words << itemText(item);
        }
        return std::make_pair(words, numbers);
    };
    if (r.askAmplitude) {
        const auto [words, numbers] = values(*next("Amplitude: "));
        if (bounded)
            EXPECT_TRUE(numbers.size() == 1 && nearlySame(numbers[0], std::fabs(f.a)));
        else
            EXPECT_EQ(words, QStringList{"None"});
    }
    if (r.askPeriod) {
        const auto [words, numbers] = values(*next("Period: "));
        ASSERT_EQ(numbers.size(), 1u);
        // A period in radians must be nearly exact. One in degrees is rounded to a tenth, so a
        // tolerance of 0.05 is allowed.
        if (f.radians)
            EXPECT_TRUE(nearlySame(numbers[0], f.period() * unit));
        else
            EXPECT_NEAR(numbers[0], f.period(), 0.05 + 1e-9);
    }
    if (r.askPhaseShift) {
        const auto [words, numbers] = values(*next("Phase shift: "));
        if (f.c == 0) {
            EXPECT_EQ(words, QStringList{"None"});
        } else {
            // y = f(b (x + c / b)): left by c / b.
            const double shift = -f.c / f.b;
            ASSERT_EQ(numbers.size(), 1u);
            EXPECT_EQ(words.value(0), shift <= 0 ? "Left " : "Right ");
            EXPECT_NEAR(numbers[0], std::fabs(shift), f.radians ? 1e-9 : 0.05 + 1e-9);
        }
    }
    if (r.askVerticalShift) {
        const auto [words, numbers] = values(*next("Vert. shift: "));
        if (f.d == 0) {
            EXPECT_EQ(words, QStringList{"None"});
        } else {
            // The direction word follows the sign of d, and the number is |d|.
            EXPECT_EQ(words.value(0), f.d > 0 ? "Up " : "Down ");
            EXPECT_TRUE(numbers.size() == 1 && nearlySame(numbers[0], std::fabs(f.d)));
        }
    }
    if (r.askMinMax) {
        // Labelled in every case.
        const MMathList* low = lines->line(n++);
        const MMathList* high = lines->line(n++);
        ASSERT_TRUE(low && high);
        EXPECT_EQ(itemText(*low->getAt(0)), QString("Min: "));
        EXPECT_EQ(itemText(*high->getAt(0)), QString("Max: "));
        if (bounded) {
            // The minimum and maximum are d - |a| and d + |a|. With a = 3 and d = -2 they are -5
            // and 1.
            EXPECT_TRUE(nearlySame(valueOf(*low->getAt(1)->expression()), f.d - std::fabs(f.a)));
            EXPECT_TRUE(nearlySame(valueOf(*high->getAt(1)->expression()), f.d + std::fabs(f.a)));
        } else {
            EXPECT_EQ(itemText(*low->getAt(1)), QString("None"));
        }
    }
    if (r.askAsymptotes) {
        const MMathList* line = next("Vert asym: ");
        ASSERT_NE(line, nullptr);
        // The value sits after the label when lines are labelled, and first when they are not.
        const MMathObject& value = *line->getAt(labelled ? 1 : 0);
        if (bounded) {
            EXPECT_EQ(itemText(value), QString("None"));
        } else {
            const MVerticalList* equations = value.verticalList();
            ASSERT_NE(equations, nullptr);
            EXPECT_EQ(equations->getCount(), 2);
            for (int i = 0; i < equations->getCount(); ++i) {
                const MEquation* e = equations->line(i)->getAt(0)->equation();
                ASSERT_NE(e, nullptr);
                // The basic function is undefined there: cos of the
                // argument is 0 for tangent and secant, sin for the others.
                const double argument = (f.b * valueOf(e->rhs()) + f.c) / unit * kPi / 180;
                const double below =
                    f.code == 2 || f.code == 4 ? std::cos(argument) : std::sin(argument);
                EXPECT_NEAR(below, 0, 1e-9);
            }
        }
    }
    if (r.askTransformations) {
        if (labelled) {
            EXPECT_EQ(lineText(*lines->line(n++)), QString("Transformations:"));
        }
        // The sentence is wrapped into lines: read it as one.
        const QString sentence = lineText(*lines->line(n++)).replace(" / ", " ").simplified();
        EXPECT_TRUE(sentence.startsWith("Starting with ")) << sentence.toStdString();
        // A reflection must be mentioned exactly when the matching parameter is negative: b for
        // the y-axis, a for the x-axis.
        EXPECT_EQ(sentence.contains("reflect across y-axis"), f.b < 0);
        EXPECT_EQ(sentence.contains("reflect across x-axis"), f.a < 0);
    }
    // Every line of the answer must have been read, so no extra line can go unchecked.
    EXPECT_EQ(n, lines->getCount());
}

} // namespace

// Every preset, free response and multiple choice, over 200 seeds: the
// question's function, its graph, the red answer over the blank graph and
// the property lines agree with the standard library's functions, and the
// wrong choices are other curves, different from each other.
TEST(GraphTrig, EveryAnswerIsTheQuestionsFunction)
{
    for (const Config& config : kConfigs) {
        for (int multipleChoice : {0, 1}) {
            SCOPED_TRACE(testing::Message()
                         << config.name << " multiple choice " << multipleChoice);
            Set set;
            MGraphTrigOptionsTRV* dialog = set.dialog();
            ASSERT_NE(dialog, nullptr);
            (dialog->*config.preset)();
            if (config.properties) {
                dialog->record.drawGraph = 0;
                dialog->record.askMinMax = 1;
            }
            // Index 0 is free response and index 1 is multiple choice, as the answer format check
            // below expects.
            dialog->answerFormatIndex = multipleChoice;
            set.dialogToOptions();
            const Record r = set.record;
            const bool radians = r.radianMode == 1;
            std::set<int> functionsSeen;
            // scaledSeeds may change how many of the 200 seeds are run.
            for (unsigned seed = 1; seed <= unsigned(scaledSeeds(200)); ++seed) {
                SCOPED_TRACE(seed);
                runtimeSrand(seed);
                std::unique_ptr<MQuestion> made(set.produceQuestion());
                auto* q = dynamic_cast<MExpQuestion*>(made.get());
                ASSERT_NE(q, nullptr);
                ASSERT_FALSE(q->isIllegal());
                const qint32* sig = q->signature();
                // The first signature entry must be 555, and the second is taken as the function
                // code; this must be one the options enable, and the set's functionIndex must
                // match it.
                EXPECT_EQ(sig[0], 555);
                const int code = sig[1];
                ASSERT_TRUE(r.functionEnabled(code)) << code;
                EXPECT_EQ(set.functionIndex, code);
                functionsSeen.insert(code);
                EXPECT_EQ(q->answerFormat(),
                          multipleChoice ? MQuestion::kMultipleChoice : MQuestion::kFreeResponse);
                // The set's coefficients after production are the question's a, b, c and d.
                const MExpression params[4] = {set.coefA, set.coefB, set.coefC, set.coefD};
                const Function f = functionOf(set, code, params, radians);
                if (!r.allowNegativeFactor) {
                    EXPECT_GT(f.b, 0);
                }
                // The question's equation is the function, as the math core
                // evaluates it in the unit.
                const MEquation* asked = q->question().getAt(0)->equation();
                ASSERT_NE(asked, nullptr);
                MExpression rhs = asked->rhs();
                // The display code is set by unit before evaluating, so that the equation is
                // evaluated in the same unit as f.
                rhs.setDisplayCodeEverywhere(radians ? 91 : 90);
                for (double x : {-0.37, 0.71, 1.93, 20.3, 77.7}) {
                    double v = 0;
                    // Points where evaluation fails, or where the value reaches 1e6 near an
                    // asymptote, are skipped. The tolerance is relative, with a floor of 1e-6.
                    if (rhs.evaluate(v, set.theta.zivodiVariable(), x) && std::fabs(v) < 1e6) {
                        EXPECT_NEAR(v, f(x), 1e-6 * std::max(1.0, std::fabs(v)));
                    }
                }
                int lo = 0, hi = 0;
                expectedWindow(f, r.domainMode == 1, lo, hi);
                // The choice at answerIndex is the correct answer, whether the question is free
                // response or multiple choice.
                const MMathList& answer = q->choice(q->answerIndex());
                if (r.drawGraph) {
                    const MShape* graph = answer.getAt(0)->shape();
                    ASSERT_NE(graph, nullptr);
                    expectCurveOf(*graph, f, lo, hi, Set::kSmallGraph);
                    // There is a work shape exactly when the options ask for a blank graph.
                    ASSERT_EQ(q->workShape() != nullptr, r.giveBlankGraph != 0);
                    if (const MShape* overlay = q->answerShape()) {
                        // Only what plotting added, drawn over the blank
                        // graph: no axes, grid or scale of its own.
                        expectCurveOf(*overlay, f, lo, hi, Set::kLargeGraph);
                        for (int i = 0; i < overlay->elementCount(); ++i) {
                            const CString name = overlay->elementAt(i)->name();
                            EXPECT_TRUE(name == CString("Curve") || name.IsEmpty())
                                << name.constData();
                        }
                    }
                } else {
                    // Lines carry labels only when more than one request is made, as PropertyLines
                    // shows.
                    expectPropertiesOf(answer, f, r, set.requestCount > 1);
                    EXPECT_EQ(q->workShape(), nullptr);
                }
                // The wrong choices: every curve differs from the others,
                // and no two choices are equal lists.
                const auto& curves = set.shownCurves();
                // The set keeps five shown curves, one for each of the five choices compared
                // below.
                ASSERT_EQ(curves.size(), 5u);
                std::vector<Function> functions;
                for (const auto& curve : curves)
                    functions.push_back(functionOf(set, curve.function, curve.params, radians));
                for (size_t i = 0; i < functions.size(); ++i) {
                    int loI = 0, hiI = 0;
                    expectedWindow(functions[i], r.domainMode == 1, loI, hiI);
                    for (size_t j = 0; j < i; ++j) {
                        int loJ = 0, hiJ = 0;
                        expectedWindow(functions[j], r.domainMode == 1, loJ, hiJ);
                        // Each pair is compared over the union of their two windows. On graphs
                        // only values within the y range count; text answers compare any finite
                        // value.
                        EXPECT_TRUE(drawDifferently(functions[i], functions[j], std::min(loI, loJ),
                                                    std::max(hiI, hiJ), r.drawGraph != 0))
                            << i << " and " << j;
                    }
                }
                // Beyond distinct curves, no two choices may be equal lists.
                for (int i = 0; i < 5; ++i)
                    for (int j = 0; j < i; ++j)
                        EXPECT_FALSE(q->choice(i) == q->choice(j)) << i << " " << j;
                // The first failing seed ends the test, so one fault does not report hundreds of
                // times.
                if (HasFailure())
                    return;
            }
            // Over all seeds, every function the options enable must be chosen at least once.
            EXPECT_EQ(functionsSeen.size(),
                      size_t(r.useSin + r.useCos + r.useTan + r.useCsc + r.useSec + r.useCot));
        }
    }
}

TEST(GraphTrig, DirectionsAndSpaceFollowTheRequests)
{
    struct Case
    {
        const char* why;
        int graph, blank, radians;
        // Seven request flags, one more than PropertyLines, to include the transformations.
        int asks[7]; // amplitude, period, phase, vertical, min/max, asymptotes, transformations
        const char* prompt;
        const char* directions;
        const char* description;
        int space;
    };
    const Case cases[] = {
        {"graph only",
         1,
         1,
         0,
         {0, 0, 0, 0, 0, 0, 0},
         "Graph using degrees: ",
         "Graph each function using degrees.",
         "Graphing Trig Functions, degrees",
         480},
        {"two properties",
         0,
         0,
         1,
         {1, 1, 0, 0, 0, 0, 0},
         "Find the amplitude and the period in radians: ",
         "Find the amplitude and the period in radians.",
         "Properties of Trig Graphs: Amplitude, Period",
         1400},
        {"three properties",
         0,
         0,
         0,
         {0, 1, 1, 1, 0, 0, 0},
         "Find the period in degrees, the phase shift in degrees, and the vertical shift: ",
         "Find the period in degrees, the phase shift in degrees, and the vertical shift.",
         "Properties of Trig Graphs",
         2100},
        {"free-hand graph and three",
         1,
         0,
         0,
         {1, 1, 1, 0, 0, 0, 0},
         "Graph using degrees then find the amplitude, the period in degrees, and the phase "
         "shift in degrees: ",
         "Find the amplitude, the period in degrees, and the phase shift in degrees.  Then "
         "sketch the graph using degrees.",
         "Trig Graphs: Graphing + Finding Properties",
         2400},
        {"free-hand graph and seven weighted",
         1,
         0,
         1,
         {1, 1, 1, 1, 1, 1, 0},
         "Graph using radians then find the amplitude, the period in radians, the phase shift "
         "in radians, the vertical shift, the minimum and maximum values, and two vertical "
         "asymptotes (if any): ",
         "Find the amplitude, the period in radians, the phase shift in radians, the vertical "
         "shift, the minimum and maximum values, and two vertical asymptotes (if any).  Then "
         "sketch the graph using radians.",
         "Trig Graphs: Graphing + Finding Properties",
         2800},
        {"blank graph and one",
         1,
         1,
         0,
         {0, 0, 0, 0, 1, 0, 0},
         "Graph using degrees then find the minimum and maximum values: ",
         "Find the minimum and maximum values.  Then sketch the graph using degrees.",
         "Trig Graphs: Graphing + Finding Min and Max",
         480},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        Set set;
        Record& r = set.record;
        r.drawGraph = c.graph;
        r.giveBlankGraph = c.blank;
        r.radianMode = c.radians;
        // The pointers follow the case's asks order, so each case sets exactly its listed
        // requests.
        int* asks[7] = {&r.askAmplitude,      &r.askPeriod, &r.askPhaseShift,
                        &r.askVerticalShift,  &r.askMinMax, &r.askAsymptotes,
                        &r.askTransformations};
        for (int i = 0; i < 7; ++i)
            *asks[i] = c.asks[i];
        // The record is copied to the dialog before producing, as preparedSet does.
        set.optionsToDialog();
        // A fixed seed makes the prompt and the spacing repeatable for each case.
        runtimeSrand(3);
        std::unique_ptr<MQuestion> q(set.produceQuestion());
        ASSERT_NE(q, nullptr);
        EXPECT_EQ(q->prompt(), CString(c.prompt));
        EXPECT_EQ(set.defaultDirections(), CString(c.directions));
        // The set shows its description in title case.
        EXPECT_EQ(set.description(), titleCaseDescription(CString(c.description)));
        // The question's trailing space and the set's must both equal the case's value; values
        // range from 480 up to 2800 for seven requests.
        EXPECT_EQ(q->spaceTrailing(), c.space);
        EXPECT_EQ(set.spaceTrailing(), c.space);
    }
}

TEST(GraphTrig, ASetNeverHoldsOneSignatureTwice)
{
    Set set;
    // Cosine is switched off and amplitude and period are held fixed, so the questions can vary
    // only in the parameters still allowed to change.
    set.record.useCos = 0;
    set.record.changeAmplitude = 0;
    set.record.changePeriod = 0;
    runtimeSrand(21);
    int refused = 0;
    // Production stops at 14 questions or 400 attempts, whichever comes first. A question that
    // addQuestion refuses is deleted here; an accepted one is left to the set.
    for (int attempt = 0; attempt < 400 && set.questionCount() < 14; ++attempt) {
        MQuestion* q = set.produceQuestion();
        ASSERT_NE(q, nullptr);
        if (!set.addQuestion(q)) {
            ++refused;
            delete q;
        }
    }
    // sin(theta + c) with 14 phases and no other change.
    EXPECT_EQ(set.questionCount(), 14);
    // At least one refusal shows that duplicates were produced and turned away, not merely
    // avoided.
    EXPECT_GT(refused, 0);
    for (int i = 0; i < set.questionCount(); ++i)
        for (int j = 0; j < i; ++j) {
            const qint32* a = set.questionAt(i)->signature();
            const qint32* b = set.questionAt(j)->signature();
            // The first seven signature entries are compared, and no two questions in the set may
            // match on all of them.
            EXPECT_FALSE(std::equal(a, a + 7, b));
        }
}

} // namespace graph_trig_test
