/*
 * Builds each question of the points-in-three-dimensions topic from one point with coordinates
 * from -4 to 4. The point is kept in m_point so that makeWrongAnswer can derive wrong choices from
 * it. buildQuestion redraws until isDrawable accepts a point, then sets the question content by
 * problem type, optionally attaching blank axes and a red answer key. answerFor gives the matching
 * answer for both the correct and the wrong choices, and the signature records the type and the
 * coordinates.
 */
#include "generators/vectors/MPointsIn3DGenerator.h"

#include "Common/MMathObject.h"
#include "Common/composite/MOrderedNTuple.h"
#include "document/MExpQuestion.h"
#include "graphics/solids/M3DGraph.h"
#include "util/core/Random.h"

#include <cmath>
#include <cstdio>
#include <memory>

namespace {

// Colours passed to addPoint3D: black for plots in questions and answers, red for the key of a
// provided graph.
constexpr int kBlack = 0;
constexpr int kRed = 255;
// Room to plot on the student's own axes.
constexpr int kPlotSpace = 1300;
// The sets' usual space after a question.
constexpr int kOtherSpace = 480;
// A bound on the redraws of a point: about one draw in five is redrawn.
constexpr int kMaxDraws = 1000;

// Each call makes new axes, so the work shape and the answer key never share one graph.
std::unique_ptr<M3DGraph> axes()
{
    return std::make_unique<M3DGraph>(MPointsIn3DGenerator::kGraphSize,
                                      MPointsIn3DGenerator::kGraphTicks, 1, CString());
}

// The record's guide style runs from 0 to 2 and addPoint3D gets it plus one, so Box (2) passes 3.
MMathList plotted(int x, int y, int z, int guideStyle, int colour)
{
    auto graph = axes();
    graph->addPoint3D(x, y, z, guideStyle + 1, colour);
    return MMathList(MMathObject(*graph));
}

MMathList triple(int x, int y, int z)
{
    return MMathList(MMathObject(MOrderedNTuple(MExpression(x), MExpression(y), MExpression(z))));
}

// The three rearranged by the case 1 to 6.
std::array<int, 3> permuteCoordinates(const std::array<int, 3>& p, int order)
{
    // Cases 2 to 6 give the five other arrangements; order 1 and any other value keep x, y, z, so
    // orders 1 to 6 cover all six.
    const int x = p[0];
    const int y = p[1];
    const int z = p[2];
    switch (order) {
    case 2:
        return {x, z, y};
    case 3:
        return {y, x, z};
    case 4:
        return {y, z, x};
    case 5:
        return {z, x, y};
    case 6:
        return {z, y, x};
    default:
        return {x, y, z};
    }
}

} // namespace

M_IMPLEMENT_SERIAL(MPointsIn3DGenerator, CObject, 1)

MPointsIn3DGenerator::MPointsIn3DGenerator()
{
    kindCode = kKindCode;
    choiceMode = 0;
    // updateDirections replaces this text with directions for the chosen problem type.
    setDefaultDirections("DIRECTIONS NOT SET");
    setDescription("Points in Three Dimensions");
}

MPointsIn3DGenerator::~MPointsIn3DGenerator() = default;

bool MPointsIn3DGenerator::isDrawable(int x, int y, int z)
{
    // Two or more zero coordinates put the point on an axis or at the origin, such as (0, 0, 3),
    // and such a point is rejected.
    const int zeros = int(x == 0) + int(y == 0) + int(z == 0);
    if (zeros > 1)
        return false;
    // The static graph is built once and only used to project points onto the page.
    static const M3DGraph scratch(kGraphSize, kGraphTicks, 1, CString());
    // One step on the page is kGraphSize / (2 * kGraphTicks) = 2880 / 8 = 360 units, so a point
    // projecting 200 units beside the vertical axis is rejected.
    const MPoint page = scratch.project(x, y, z);
    // A hair below one step, so that a point exactly one step aside stays.
    return std::fabs(page.x) >= kGraphSize / (2 * kGraphTicks) - 1e-6;
}

CString MPointsIn3DGenerator::describe(int x, int y, int z)
{
    CString text;
    // Zero coordinates add nothing; the sign picks the word and the magnitude is printed, so (3,
    // -2, 0) gives "3 forward, 2 left".
    auto part = [&text](int value, const char* negative, const char* positive) {
        if (value == 0)
            return;
        char buffer[32];
        std::snprintf(buffer, sizeof buffer, value < 0 ? negative : positive, std::abs(value));
        if (!text.IsEmpty())
            text += ", ";
        text += buffer;
    };
    part(x, "%i back", "%i forward");
    part(y, "%i left", "%i right");
    part(z, "%i down", "%i up");
    return text;
}

MMathList MPointsIn3DGenerator::answerFor(const MPointsIn3DOptionsRecord& options, int x, int y,
                                          int z)
{
    // Describe gives words, name gives the triple, and plot (or any other type) gives the point
    // plotted in black.
    switch (options.problemType) {
    case MPointsIn3DOptionsRecord::kDescribe:
        return MMathList(MMathObject(describe(x, y, z)));
    case MPointsIn3DOptionsRecord::kName:
        return triple(x, y, z);
    default:
        return plotted(x, y, z, options.guideStyle, kBlack);
    }
}

void MPointsIn3DGenerator::buildQuestion(bool)
{
    const MPointsIn3DOptionsRecord options = activeOptions();
    bool drawn = false;
    // Up to kMaxDraws tries; m_point always holds the latest draw, which is the accepted one once
    // drawn is true.
    for (int i = 0; i < kMaxDraws && !drawn; ++i) {
        const int x = randomInt(-4, 4);
        const int y = randomInt(-4, 4);
        const int z = randomInt(-4, 4);
        m_point = {x, y, z};
        drawn = isDrawable(x, y, z);
    }
    // When every draw fails, restart is set and the question is left unbuilt.
    if (!drawn) {
        restart = true;
        return;
    }
    const int x = m_point[0];
    const int y = m_point[1];
    const int z = m_point[2];
    switch (options.problemType) {
    case MPointsIn3DOptionsRecord::kDescribe:
        questionContent = triple(x, y, z);
        break;
    case MPointsIn3DOptionsRecord::kName:
        questionContent = plotted(x, y, z, options.guideStyle, kBlack);
        break;
    default:
        questionContent = triple(x, y, z);
        // With a provided graph, blank axes become the work shape and a second set of axes with
        // the point in red becomes the answer shape; release() means the unique_ptrs no longer
        // delete either graph.
        if (options.providedGraph) {
            if (MExpQuestion* q = currentQuestion()) {
                q->setWorkShape(axes().release());
                auto key = axes();
                key->addPoint3D(x, y, z, options.guideStyle + 1, kRed);
                q->setAnswerShape(key.release());
            }
        }
        break;
    }
    answerContent = answerFor(options, x, y, z);
    // Only plotting without a provided graph needs room for the student's own axes.
    setSpaceTrailing(options.problemType == MPointsIn3DOptionsRecord::kPlot &&
                             !options.providedGraph
                         ? kPlotSpace
                         : kOtherSpace);
    signature[0] = options.problemType;
    signature[1] = x;
    signature[2] = y;
    signature[3] = z;
}

MMathList MPointsIn3DGenerator::makeWrongAnswer()
{
    // Each coordinate is negated with even odds, then the coordinates are rearranged; (1, -2, 3)
    // with x negated and order 4 gives (-2, 3, -1).
    std::array<int, 3> p = m_point;
    for (int& c : p)
        if (randomChance(50))
            c = -c;
    const int order = randomInt(1, 6);
    const std::array<int, 3> q = permuteCoordinates(p, order);
    return answerFor(activeOptions(), q[0], q[1], q[2]);
}

void MPointsIn3DGenerator::updateDirections()
{
    // The default prompt stands for the name type, which sets no prompt of its own.
    const char* prompt = "Name the point: ";
    switch (activeOptions().problemType) {
    case MPointsIn3DOptionsRecord::kDescribe:
        prompt = "Describe the location: ";
        setDefaultDirections("Describe the location of each point in relation to the origin.");
        setDescription("Describing the Location of Points in 3D");
        break;
    case MPointsIn3DOptionsRecord::kName:
        setDefaultDirections("Write the coordinates of each point.");
        setDescription("Naming Points in 3D");
        break;
    default:
        prompt = "Plot: ";
        setDefaultDirections("Plot each point.");
        setDescription("Plotting Points in 3D");
        break;
    }
    // The prompt is set only when a current question exists.
    if (MExpQuestion* q = currentQuestion())
        q->setPrompt(prompt);
}
