/*
 * Builds polar-coordinate questions and their answers, in one of five kinds chosen by the
 * complexity option. drawPoints picks the random angle or angles and radii. buildQuestion writes
 * the question and attaches the figures only on the main draw (variant false), and it stores that
 * draw in m_asked. Later variant draws become wrong choices: each reuses the stored m_radians and
 * is rejected with restart when normalisedPoint shows it names the asked point. answerFor turns
 * any draw into answer content, and polarGrid builds the polar grids that attachFigures and the
 * plot answer share.
 */
#include "generators/polar/MPolarCoordinatesGenerator.h"

#include "Common/MMathObject.h"
#include "Common/composite/MOrderedPair.h"
#include "Common/expression/TrigValues.h"
#include "document/MExpQuestion.h"
#include "generators/common/AnswerBuilders.h"
#include "graphics/elements/MPointElement.h"
#include "graphics/plane/MGeometryGraph.h"
#include "graphics/polar/MPolarGraph.h"
#include "util/core/NumericHelpers.h"
#include "util/core/Random.h"

#include <cmath>

namespace {

// A bound on the redraws of the second angle (about half the draws are
// redrawn).
constexpr int kMaxDraws = 1000;
constexpr int kRed = 0x0000FF;
constexpr int kDarkBlue = 0xAA0000;
constexpr int kPointWidth = 80;
constexpr int kExtent = 8;
// Sizes passed to the graphs in twips: the small one for the plot answer, the large one for the
// figures attached to the question.
constexpr double kSmallGraph = 1296;
constexpr double kLargeGraph = 2880;

// Takes its argument by value and returns it simplified, so callers can simplify a temporary
// inside one expression.
MExpression simplified(MExpression e)
{
    e.simplify(600);
    return e;
}

MExpression angleExpression(double degrees, bool radians)
{
    // Degrees are rounded to an integer, so a fractional angle would lose its fraction in the
    // text; radians come out as an exact multiple of π.
    return radians ? degreesToRadianExpression(degrees) : MExpression(roundToInt(degrees));
}

// r times the exact cosine (code 1) or sine (code 0) of the angle.
MExpression exactPart(int r, double degrees, int code)
{
    // If exactTrigValue has no exact value for the angle, the illegal expression is returned and
    // flows into the question or answer unchanged.
    MExpression value;
    if (!exactTrigValue(code, &value, degrees, true))
        return makeIllegal();
    return simplified(MExpression(r) * value);
}

MPointElement* polarPoint(int r, double degrees, const char* name, int colour)
{
    // The new element is returned raw; every caller passes it straight to a graph's
    // addPointElement.
    auto* point = new MPointElement(double(r), degrees, name);
    point->style().setWidth(kPointWidth);
    point->style().setColor(colour, 255);
    return point;
}

void addDegreesPoint(MMathList& list, int r, double degrees, const char* open, const char* close)
{
    // The caller supplies the opening and closing text, so two points can share one list: the
    // distance question closes the first point and opens the second with a single piece.
    list.add(MMathObject(open));
    list.add(MMathObject(MExpression(r)));
    list.add(MMathObject(", "));
    list.add(MMathObject(MExpression(roundToInt(degrees))));
    list.add(MMathObject(close));
}

} // namespace

M_IMPLEMENT_SERIAL(MPolarCoordinatesGenerator, CObject, 1)

MPolarCoordinatesGenerator::MPolarCoordinatesGenerator()
{
    kindCode = kKindCode;
    choiceMode = 1;
    setDefaultDirections("Plot the point with the given polar coordinates.");
    setDescription("Plotting Polar Coordinates");
}

MPolarCoordinatesGenerator::~MPolarCoordinatesGenerator() = default;

std::pair<int, int> MPolarCoordinatesGenerator::normalisedPoint(int r, double degrees)
{
    // A negative radius points the opposite way, so 180 is added before normalising. For example,
    // r = −2 at 30 gives (210, 2), the same pair as r = 2 at 210. Any angle that differs by a
    // multiple of 360 maps to the same direction, so every name of one point gives one pair.
    const double direction = normalizeDegrees(r < 0 ? degrees + 180 : degrees);
    return {int(direction), std::abs(r)};
}

MMathList MPolarCoordinatesGenerator::polarPointText(int r, double degrees, bool radians)
{
    // Radians give a single ordered-pair object with an exact angle; degrees are pieced together
    // by addDegreesPoint.
    if (radians)
        return MMathList(
            MMathObject(MOrderedPair(MExpression(r), angleExpression(degrees, true))));
    MMathList list;
    addDegreesPoint(list, r, degrees, "(", "\xC2\xB0)");
    return list;
}

MExpression MPolarCoordinatesGenerator::exactDistance(int r, double theta, int r2, double theta2)
{
    // Law of cosines on signed radii: d² = r² + r2² − 2·r·r2·cos(θ2 − θ). For example, r = r2 = 2
    // with angles 0 and 60 gives 8 − 8·½ = 4, so d = 2. With no exact cosine the result is the
    // illegal expression.
    MExpression cosine;
    if (!exactTrigValue(1, &cosine, theta2 - theta, true))
        return makeIllegal();
    const MExpression square =
        MExpression(r * r + r2 * r2) - MExpression(2 * r * r2) * cosine;
    return simplified(makeSquareRoot(simplified(square)));
}

bool MPolarCoordinatesGenerator::drawPoints(const MPolarCoordinatesOptionsRecord& options,
                                            Draw& draw) const
{
    const int kind = options.complexity;
    // Conversions use randomSpecialAngle so that exactPart finds exact sines and cosines; the
    // other kinds use a multiple of 15 degrees.
    if (kind == MPolarCoordinatesOptionsRecord::kToRectangular ||
        kind == MPolarCoordinatesOptionsRecord::kToPolar)
        draw.theta = randomSpecialAngle(false);
    else
        draw.theta = 15 * randomInt(0, 23);
    // Negation is skipped for kToPolar, whose directions require r > 0 and θ in one turn, and
    // whose answer is this very draw.
    if (kind != MPolarCoordinatesOptionsRecord::kToPolar && options.allowNegativeAngles &&
        randomChance(50))
        draw.theta = -draw.theta;
    if (kind == MPolarCoordinatesOptionsRecord::kDistance) {
        bool found = false;
        // Redraws θ2 until the difference is not 0 or 180 modulo 360 and is a special angle, so
        // exactDistance can find an exact cosine. The check against 360 catches a normalised value
        // that lands just below 360. After kMaxDraws failures the draw fails.
        for (int i = 0; i < kMaxDraws && !found; ++i) {
            draw.theta2 = 15 * randomInt(0, 23);
            const double apart = normalizeDegrees(draw.theta2 - draw.theta);
            found = std::fabs(apart) > 0.01 && std::fabs(apart - 360) > 0.01 &&
                    std::fabs(apart - 180) > 0.01 &&
                    isSpecialAngle(int(draw.theta2 - draw.theta));
        }
        if (!found)
            return false;
    }
    // The same rule as for angles applies: kToPolar never gets negative radii. r2 is drawn for
    // every kind, though only the distance kind reads it.
    const bool negative =
        kind != MPolarCoordinatesOptionsRecord::kToPolar && options.allowNegativeDistances;
    draw.r = negative ? randomInt(-4, 4, true) : randomInt(1, 4);
    draw.r2 = negative ? randomInt(-4, 4, true) : randomInt(1, 4);
    return true;
}

void MPolarCoordinatesGenerator::buildQuestion(bool variant)
{
    // Units are chosen only on the main draw, so all wrong choices of a question share its units.
    const MPolarCoordinatesOptionsRecord options = activeOptions();
    if (!variant)
        m_radians =
            options.units == MPolarCoordinatesOptionsRecord::kRadians ||
            (options.units == MPolarCoordinatesOptionsRecord::kEitherUnit && randomChance(50));
    Draw draw;
    // A failed draw leaves the content untouched and asks the caller to draw again through
    // restart.
    if (!drawPoints(options, draw)) {
        restart = true;
        return;
    }
    if (variant) {
        // A wrong choice naming the question's own point (or pair of points)
        // would be a right answer under another name.
        const bool samePoint = normalisedPoint(draw.r, draw.theta) ==
                               normalisedPoint(m_asked.r, m_asked.theta);
        // For kinds other than distance only the first point matters, so sameSecond is true. A
        // distance choice is rejected only when both of its points match the asked ones.
        const bool sameSecond =
            options.complexity != MPolarCoordinatesOptionsRecord::kDistance ||
            normalisedPoint(draw.r2, draw.theta2) == normalisedPoint(m_asked.r2, m_asked.theta2);
        if (samePoint && sameSecond) {
            restart = true;
            return;
        }
    }
    // The all-coordinates kind gets twice the trailing space of the others; its answer has a
    // second line.
    setSpaceTrailing(options.complexity == MPolarCoordinatesOptionsRecord::kAllCoordinates ? 1600
                                                                                           : 800);
    // Rectangular coordinates of the first point (code 1 for cosine, 0 for sine). Only the
    // kToPolar question uses them.
    const MExpression x = exactPart(draw.r, draw.theta, 1);
    const MExpression y = exactPart(draw.r, draw.theta, 0);
    if (!variant) {
        // Stored before building so that later variant draws compare against it and the test hooks
        // read it.
        m_asked = draw;
        MMathList question;
        switch (options.complexity) {
        case MPolarCoordinatesOptionsRecord::kToPolar:
            question.add(MMathObject(MOrderedPair(x, y)));
            break;
        case MPolarCoordinatesOptionsRecord::kDistance:
            if (m_radians) {
                question = polarPointText(draw.r, draw.theta, true);
                question.add(MMathObject(", "));
                question.append(polarPointText(draw.r2, draw.theta2, true));
            } else {
                // Gives "(r, θ" followed by "), (r2, θ2)" with the unit marks, so one list holds
                // both points.
                addDegreesPoint(question, draw.r, draw.theta, "(", "\xC2\xB0");
                addDegreesPoint(question, draw.r2, draw.theta2, "), (", "\xC2\xB0)");
            }
            break;
        default:
            question = polarPointText(draw.r, draw.theta, m_radians);
            break;
        }
        questionContent = question;
        // Figures belong to the question, so wrong choices never attach any.
        attachFigures(options, draw);
    }
    // Every draw, main or variant, gets its answer. The signature is the normalised (direction,
    // |r|) of the first point, equal for every name of that point.
    answerContent = answerFor(options, draw);
    const std::pair<int, int> point = normalisedPoint(draw.r, draw.theta);
    signature[0] = point.first;
    signature[1] = point.second;
}

MMathList MPolarCoordinatesGenerator::answerFor(const MPolarCoordinatesOptionsRecord& options,
                                                const Draw& draw) const
{
    switch (options.complexity) {
    case MPolarCoordinatesOptionsRecord::kPlot: {
        // With a blank graph provided, the answer plot uses the "MC" names and the dark colour
        // instead of red.
        const bool blank = options.provideGraph;
        std::unique_ptr<MPolarGraph> graph =
            polarGrid(blank ? "Polar Graph MC" : "Polar Graph", kSmallGraph);
        graph->addPointElement(polarPoint(draw.r, draw.theta,
                                          blank ? "Polar Point MC" : "Polar Point",
                                          blank ? kDarkBlue : kRed));
        MMathList list;
        list.add(graph.release());
        return list;
    }
    // Lists both families of names: (r, θ + 360n) and (−r, θ + 180 + 360n). For example, r = 3 at
    // 30 degrees gives (3, 30° + 360n) and (−3, 210° + 360n). In radians the second family is θ +
    // (2n+1)π and is not normalised.
    case MPolarCoordinatesOptionsRecord::kAllCoordinates: {
        MMathList list;
        const MExpression n("n");
        if (m_radians) {
            const MExpression theta = angleExpression(draw.theta, true);
            const MExpression twoNPi = simplified(n * degreesToRadianExpression(360));
            const MExpression odd = simplified(MExpression(2) * n + MExpression(1));
            const MExpression oddPi = odd * degreesToRadianExpression(180);
            list.add(MMathObject(MOrderedPair(MExpression(draw.r), theta + twoNPi)));
            list.add(MMathObject(" and "));
            list.add(MMathObject(
                MOrderedPair(simplified(MExpression(-draw.r)), theta + oddPi)));
        } else {
            const double opposite = normalizeDegrees(draw.theta + 180);
            addDegreesPoint(list, draw.r, draw.theta, "(", "\xC2\xB0 + 360");
            list.add(MMathObject(n));
            list.add(MMathObject("\xC2\xB0)"));
            list.add(MMathObject(" and "));
            addDegreesPoint(list, -draw.r, opposite, "(", "\xC2\xB0 + 360");
            list.add(MMathObject(n));
            list.add(MMathObject("\xC2\xB0)"));
        }
        // The "where n is an integer" note goes on a new line of the list.
        list.appendObjectLine(MMathObject(" where "));
        list.appendObjectToLastLine(MMathObject(n));
        list.appendObjectToLastLine(MMathObject(" is an integer"));
        return list;
    }
    case MPolarCoordinatesOptionsRecord::kToRectangular:
        return MMathList(MMathObject(MOrderedPair(exactPart(draw.r, draw.theta, 1),
                                                  exactPart(draw.r, draw.theta, 0))));
    case MPolarCoordinatesOptionsRecord::kToPolar:
        // The answer is the drawn polar point itself, which the question showed in rectangular
        // form.
        return polarPointText(draw.r, draw.theta, m_radians);
    default: {
        const MExpression d = exactDistance(draw.r, draw.theta, draw.r2, draw.theta2);
        switch (options.answers) {
        case MPolarCoordinatesOptionsRecord::kExact:
            return MMathList(MMathObject(d));
        case MPolarCoordinatesOptionsRecord::kApproximate: {
            double value = 0;
            // If the exact distance cannot be evaluated, the answer is the illegal expression.
            if (!d.evaluate(value))
                return MMathList(MMathObject(makeIllegal()));
            return MMathList(MMathObject(MExpression(roundToFraction(value, 1000))));
        }
        default:
            // Any other answers value, which is kBoth after normalise, gets the list built by
            // approximationAnswerList.
            return approximationAnswerList(d, 1000, false);
        }
    }
    }
}

std::unique_ptr<MPolarGraph> MPolarCoordinatesGenerator::polarGrid(const char* name,
                                                                   double size) const
{
    auto graph = std::make_unique<MPolarGraph>(name);
    // The grid's angle labels follow m_radians, so they match the units of the question text.
    graph->setAngleUnit(m_radians ? MPolarGraph::kRadians : MPolarGraph::kDegrees);
    graph->setSizeTwips(size);
    graph->setDiameterUnits(kExtent);
    // The grid is built last, after its unit, size and diameter are set.
    graph->buildGrid();
    return graph;
}

void MPolarCoordinatesGenerator::attachFigures(const MPolarCoordinatesOptionsRecord& options,
                                               const Draw& draw)
{
    MExpQuestion* q = currentQuestion();
    // No figures without a current question or when the blank-graph option is off.
    if (!q || !options.provideGraph)
        return;
    // Each case adds its point or points to the graph and then takes them back out by name into
    // key. The work shape is therefore the empty grid, and the answer shape holds only the points.
    std::unique_ptr<MShape> work;
    auto key = std::make_unique<MShape>();
    switch (options.complexity) {
    case MPolarCoordinatesOptionsRecord::kToRectangular: {
        // The point sits at (r·cos θ, r·sin θ) on a rectangular graph from −4 to 4. For example, r
        // = 2 at 90 degrees lands at about (0, 2).
        const double radians = draw.theta * M_PI / 180;
        auto graph = std::make_unique<MGeometryGraph>(-4, 4, -4, 4, kLargeGraph, kLargeGraph, 1,
                                                      1, 1, 1, "Rectangular Graph", 1, 1, 0);
        auto* point = new MPointElement(draw.r * std::cos(radians), draw.r * std::sin(radians),
                                        "Rectangular Point");
        point->style().setWidth(kPointWidth);
        point->style().setColor(kRed, 255);
        graph->addPointElement(point);
        if (MGeometryElement* taken = graph->takeElementByName("Rectangular Point", false))
            key->addElement(taken);
        work = std::move(graph);
        break;
    }
    case MPolarCoordinatesOptionsRecord::kDistance: {
        std::unique_ptr<MPolarGraph> graph = polarGrid("Polar Graph", kLargeGraph);
        graph->addPointElement(polarPoint(draw.r, draw.theta, "Polar Point", kRed));
        graph->addPointElement(polarPoint(draw.r2, draw.theta2, "Polar Point 2", kRed));
        // key is replaced by a shape named "Two Points" before both points are moved into it.
        key = std::make_unique<MShape>("Two Points");
        for (const char* name : {"Polar Point", "Polar Point 2"})
            if (MGeometryElement* taken = graph->takeElementByName(name, false))
                key->addElement(taken);
        work = std::move(graph);
        break;
    }
    default: {
        std::unique_ptr<MPolarGraph> graph = polarGrid("Polar Graph", kLargeGraph);
        graph->addPointElement(polarPoint(draw.r, draw.theta, "Polar Point", kRed));
        if (MGeometryElement* taken = graph->takeElementByName("Polar Point", false))
            key->addElement(taken);
        work = std::move(graph);
        break;
    }
    }
    // release hands both shapes to the question as raw pointers.
    q->setWorkShape(work.release());
    q->setAnswerShape(key.release());
    // For every kind but plotting, the work graph is always shown, and the answer is shown with
    // it.
    if (options.complexity != MPolarCoordinatesOptionsRecord::kPlot) {
        q->setAlwaysShowWorkShape(true);
        q->setShowAnswerWithWorkShape(true);
    }
}

void MPolarCoordinatesGenerator::updateDirections()
{
    const MPolarCoordinatesOptionsRecord o = activeOptions();
    switch (o.complexity) {
    case MPolarCoordinatesOptionsRecord::kAllCoordinates:
        setDescription("Finding All Polar Coordinates");
        setDefaultDirections("Find all pairs of polar coordinates that describe the same point as "
                             "the provided polar coordinates.");
        break;
    case MPolarCoordinatesOptionsRecord::kToRectangular:
        setDescription("Converting Between Rectangular and Polar Coordinates");
        setDefaultDirections("Convert each pair of polar coordinates to rectangular coordinates.");
        break;
    case MPolarCoordinatesOptionsRecord::kToPolar:
        setDescription("Converting Between Rectangular and Polar Coordinates");
        // For kToPolar, normalise has already turned "Either" into radians, so any unit other than
        // degrees gets the 2π wording.
        setDefaultDirections(o.units == MPolarCoordinatesOptionsRecord::kDegrees
                                 ? "Convert each pair of rectangular coordinates to polar "
                                   "coordinates where [r>0] and [0 <= theta < 360 degrees]."
                                 : "Convert each pair of rectangular coordinates to polar "
                                   "coordinates where [r>0] and [0 <= theta < 2PI].");
        break;
    case MPolarCoordinatesOptionsRecord::kDistance:
        setDescription("Polar Distance Formula");
        setDefaultDirections("Two points are specified using polar coordinates.  Find the "
                             "distance between the points.");
        break;
    default:
        setDescription("Plotting Polar Coordinates");
        setDefaultDirections("Plot the point with the given polar coordinates.");
        break;
    }
}
