/*
 * Builds one circle question per call to buildQuestion. The options give a kind, an index into
 * kGivenDescriptions that may be redrawn, and kinds 3 to 5 also draw a translation. chooseCircle
 * then draws a circle that suits the kind, givenFacts turns it into the shown facts and
 * answerEquation writes the stored answer. makeWrongAnswer reads the kind, translation, circle and
 * equation kept as members, so buildQuestion must run first; updateDirections reads only the
 * options.
 */
#include "generators/conics/MEquationsCircleTRVGenerator.h"

#include "Common/MMathObject.h"
#include "Common/containers/MVerticalList.h"
#include "document/MExpQuestion.h"
#include "generators/conics/ConicFrame.h"
#include "graphics/conics/ConicHelpers.h"
#include "graphics/plane/MGeometryGraph.h"
#include "util/core/Random.h"

#include <QByteArray>

#include <cmath>
#include <cstdlib>
#include <utility>
#include <vector>

namespace {

CString number(int n)
{
    return CString(QByteArray::number(n).constData());
}

// Two lines stacked in a vertical list and wrapped as one item, so the question shows them one
// above the other.
MMathList twoLines(const MMathList& first, const MMathList& second)
{
    MVerticalList lines;
    lines.addLine(first);
    lines.addLine(second);
    return MMathList(MMathObject(lines));
}

MMathList textThen(const char* text, const MMathObject& item)
{
    MMathList line;
    line.add(MMathObject(text));
    line.add(item);
    return line;
}

// A tangent line as the question writes it: an axis by name, any other
// line as its equation.
void addLine(MMathList& text, const MEquation& line)
{
    // A right side of 0 marks an axis: y = 0 has y on the left and is the x-axis, x = 0 the
    // y-axis. A right side that cannot be evaluated, or is not 0, writes the equation itself.
    double value = 1;
    if (line.rightSide().evaluate(value) && value == 0.0) {
        const bool horizontal = line.leftSide().containsVariable('y');
        text.add(MMathObject("the "));
        text.add(MMathObject(MExpression(horizontal ? "x" : "y")));
        text.add(MMathObject("-axis"));
        return;
    }
    text.add(MMathObject(line));
}

} // namespace

// Indexed by the options' givenKind; the numbers that chooseCircle, givenFacts and buildQuestion
// test for m_kind are positions in this table, 14 being the graph.
const char* const MEquationsCircleTRVGenerator::kGivenDescriptions[15] = {
    "Standard Form",
    "General Conic Form",
    "Any Equation",
    "Translation / Standard Form Equation",
    "Translation / General Conic Form Equation",
    "Translation / Any Equation",
    "Center / Radius",
    "Center / Area",
    "Center / Circumference",
    "Center / Point on Circle",
    "Center / Tangent line",
    "Quadrant of Center / Tangent lines",
    "Endpoints of Diameter",
    "Three Points on Circle",
    "a Graph",
};

const char* const MEquationsCircleTRVGenerator::kFormTexts[2] = {"Standard Form",
                                                                 "General Conic Form"};

M_IMPLEMENT_SERIAL(MEquationsCircleTRVGenerator, CObject, 1)

MEquationsCircleTRVGenerator::MEquationsCircleTRVGenerator()
{
    kindCode = kKindCode;
    setDefaultDirections("DIRECTIONS NOT SET");
    setDescription("DESCRIPTION NOT SET");
    setSpaceTrailing(conic_frame::kOtherTrailing);
}

MEquationsCircleTRVGenerator::~MEquationsCircleTRVGenerator() = default;

MMathList MEquationsCircleTRVGenerator::translationText(int dx, int dy)
{
    CString text("Translated ");
    // Each nonzero part is written as its size with a direction: (0, -4) gives "Translated 4 down"
    // with no comma.
    if (dx != 0)
        text += number(std::abs(dx)) + CString(dx < 0 ? " left" : " right");
    if (dx != 0 && dy != 0)
        text += CString(", ");
    if (dy != 0)
        text += number(std::abs(dy)) + CString(dy < 0 ? " down" : " up");
    return MMathList(MMathObject(text));
}

bool MEquationsCircleTRVGenerator::tangentLinesText()
{
    // Cleared first so a circle that fails leaves no stale text for givenFacts.
    m_tangentText.clear();
    const MOrderedPair c = m_circle.center();
    double h = 0;
    double k = 0;
    double r = 0;
    if (!pairValues(c, h, k) || !m_circle.radius().evaluate(r))
        return false;
    // A circle whose centre is more than its diameter away from both axes, or one centred at the
    // origin, gets no lines.
    if ((2 * r < std::fabs(h) && 2 * r < std::fabs(k)) || (h == 0.0 && k == 0.0))
        return false;
    std::vector<MEquation> lines;
    if (h == 0.0) {
        // On an axis one line of each direction would fit two circles (one
        // each side of the other axis): the two lines across the axis fix
        // the circle.
        lines.push_back(m_circle.horizontalTangent(true));
        lines.push_back(m_circle.horizontalTangent(false));
    } else if (k == 0.0) {
        lines.push_back(m_circle.verticalTangent(true));
        lines.push_back(m_circle.verticalTangent(false));
    } else {
        // Off the axes there are always three lines: both vertical tangents when the centre is
        // farther than 2r from the y-axis and one otherwise, and likewise horizontal tangents with
        // the x-axis. When both axes are near, the coin gives both tangents to the vertical lines
        // (true) or the horizontal ones (false).
        const bool nearBoth = 2 * r >= std::fabs(h) && 2 * r >= std::fabs(k);
        const bool coin = randomChance(50);
        if (2 * r >= std::fabs(h) && !(nearBoth && coin)) {
            lines.push_back(m_circle.verticalTangent(h > 0));
        } else {
            lines.push_back(m_circle.verticalTangent(true));
            lines.push_back(m_circle.verticalTangent(false));
        }
        if (2 * r >= std::fabs(k) && !(nearBoth && !coin)) {
            lines.push_back(m_circle.horizontalTangent(k < 0));
        } else {
            lines.push_back(m_circle.horizontalTangent(true));
            lines.push_back(m_circle.horizontalTangent(false));
        }
    }
    if (lines.size() == 2) {
        if (randomChance(50))
            std::swap(lines[0], lines[1]);
    } else {
        // Three lines take one of the six orders with equal odds; two lines are swapped half the
        // time.
        static const int orders[6][3] = {{0, 1, 2}, {0, 2, 1}, {1, 0, 2},
                                         {1, 2, 0}, {2, 0, 1}, {2, 1, 0}};
        const int* order = orders[randomInt(0, 5)];
        std::vector<MEquation> ordered = {lines[size_t(order[0])], lines[size_t(order[1])],
                                          lines[size_t(order[2])]};
        lines = ordered;
    }
    m_tangentText.add(MMathObject("Tangent to "));
    for (size_t i = 0; i < lines.size(); ++i) {
        const bool last = i + 1 == lines.size();
        if (lines.size() == 3) {
            if (i > 0)
                m_tangentText.add(MMathObject(", "));
            if (last)
                m_tangentText.add(MMathObject("and "));
        } else if (last) {
            m_tangentText.add(MMathObject(" and "));
        }
        addLine(m_tangentText, lines[i]);
    }
    return true;
}

bool MEquationsCircleTRVGenerator::chooseCircle()
{
    const int range = m_kind == MEquationsCircleTRVOptionsRecord::kGraph ? 8 : 0;
    const bool atOrigin = m_options.centerAtOrigin != 0;
    const bool nice = m_options.niceNumbers != 0;
    bool integerCenter = true;
    // Kinds giving the radius, area, circumference, a diameter or three points get a non-integer
    // centre 15 % of the time unless nice numbers are set; every other kind keeps it integer.
    if (m_kind == 6 || m_kind == 7 || m_kind == 8 || m_kind == 12 || m_kind == 13)
        integerCenter = nice || randomChance(85);
    // Tangent line, tangent lines and graph kinds always take an integer radius.
    const bool integerRadius =
        nice || m_kind == 10 || m_kind == 11 || m_kind == 14 || randomChance(75);
    const bool general = m_kind == 1 || m_kind == 2 || m_kind == 4 || m_kind == 5 ||
                         m_options.equationForm == MEquationsCircleTRVOptionsRecord::kGeneralConic;
    const int maxCoefficient = general ? 800 : 0;
    for (int draw = 0; draw < kMaxRedraws; ++draw) {
        switch (m_kind) {
        case 9:
            m_circle = makeRandomCircleThroughPoint(m_points[0], range, atOrigin, integerCenter,
                                                    maxCoefficient, true);
            break;
        case 12:
            m_circle = makeRandomCircleFromDiameter(m_points[3], m_points[4], range, atOrigin,
                                                    integerCenter, maxCoefficient);
            break;
        case 13:
            // Whole-number offsets from the Pythagorean table keep the
            // points free of radicals.
            m_circle = makeRandomCircleThroughThreePoints(m_points[0], m_points[1], m_points[2],
                                                          range, atOrigin, integerCenter, nice,
                                                          maxCoefficient);
            break;
        default:
            m_circle = makeRandomCircle(range, atOrigin, integerCenter, integerRadius,
                                        maxCoefficient, true);
            break;
        }
        // Invalid circles are drawn again, and for the tangent-lines kind so are circles that
        // tangentLinesText rejects, up to kMaxRedraws times.
        if (!m_circle.isValid())
            continue;
        if (m_kind != MEquationsCircleTRVOptionsRecord::kTangentLines || tangentLinesText())
            return true;
    }
    return false;
}

MMathList MEquationsCircleTRVGenerator::givenFacts()
{
    const MConicCircle& c = m_circle;
    const MMathObject center(c.center());
    switch (m_kind) {
    case 0:
        return MMathList(MMathObject(c.standardForm()));
    case 1:
        return MMathList(MMathObject(c.generalFormEquation()));
    case 2:
        return MMathList(MMathObject(c.shuffledEquation()));
    case 3:
    case 4:
    case 5: {
        const MEquation shown = m_kind == 3   ? c.standardForm()
                                : m_kind == 4 ? c.generalFormEquation()
                                              : c.shuffledEquation();
        return twoLines(MMathList(MMathObject(shown)), translationText(m_dx, m_dy));
    }
    case 6:
        return twoLines(textThen("Center: ", center),
                        textThen("Radius: ", MMathObject(c.radius())));
    case 7:
        return twoLines(textThen("Center: ", center), textThen("Area: ", MMathObject(c.area())));
    case 8:
        return twoLines(textThen("Center: ", center),
                        textThen("Circumference: ", MMathObject(c.circumference())));
    case 9:
        return twoLines(textThen("Center: ", center),
                        textThen("Point on Circle: ", MMathObject(m_points[0])));
    case 10: {
        // The tangent's direction and side are drawn here rather than in chooseCircle, so they do
        // not enter the signature.
        const bool vertical = randomChance(50);
        const bool side = randomChance(50);
        const MEquation line = vertical ? c.verticalTangent(side) : c.horizontalTangent(side);
        return twoLines(textThen("Center: ", center),
                        textThen("Tangent to ", MMathObject(line)));
    }
    case 11:
        return twoLines(
            MMathList(MMathObject(CString("Center lies ") + c.centerLocationWords())),
            m_tangentText);
    case 12: {
        MMathList line = textThen("Ends of a diameter: ", MMathObject(m_points[3]));
        line.add(MMathObject(" and "));
        line.add(MMathObject(m_points[4]));
        return line;
    }
    case 13: {
        MMathList points;
        points.add(MMathObject(m_points[0]));
        points.add(MMathObject(", "));
        points.add(MMathObject(m_points[1]));
        points.add(MMathObject(", and "));
        points.add(MMathObject(m_points[2]));
        return twoLines(MMathList(MMathObject("Three points on the circle: ")), points);
    }
    default: {
        MMathList graph;
        // A null graph leaves the list empty, which buildQuestion treats as a failed question.
        if (MGeometryGraph* g = c.makeFittedGraph(kGraphSize))
            graph.add(g);
        return graph;
    }
    }
}

MMathList MEquationsCircleTRVGenerator::answerEquation(MConicCircle circle, bool store)
{
    // circle is a copy, so moving it leaves m_circle as drawn. For a wrong answer each sign flips
    // half the time and the shifts swap 30 % of the time: (3, -2) with dx flipped and then swapped
    // becomes (-2, -3).
    if (m_dx != 0 || m_dy != 0) {
        int dx = m_dx;
        int dy = m_dy;
        if (!store) {
            if (randomChance(50))
                dx = -dx;
            if (randomChance(50))
                dy = -dy;
            if (randomChance(30))
                std::swap(dx, dy);
        }
        circle.translate(MExpression(dx), MExpression(dy));
    }
    const MEquation equation =
        m_options.equationForm == MEquationsCircleTRVOptionsRecord::kGeneralConic
            ? circle.generalFormEquation()
            : circle.standardForm();
    if (store)
        m_equation = equation;
    return MMathList(MMathObject(equation));
}

void MEquationsCircleTRVGenerator::buildQuestion(bool)
{
    m_options = activeOptions();
    setSpaceTrailing(conic_frame::kOtherTrailing);
    m_kind = m_options.givenKind;
    const bool standard = m_options.equationForm == MEquationsCircleTRVOptionsRecord::kStandard;
    // Any Equation is kept three times in four; otherwise it becomes the fixed form opposite the
    // answer form, general for a standard answer and standard for a general one. Kind 5 does the
    // same with its translated forms.
    if (m_kind == 2 && !randomChance(75))
        m_kind = standard ? 1 : 0;
    else if (m_kind == 5 && !randomChance(75))
        m_kind = standard ? 4 : 3;
    // Reset so kinds without a translation leave answerEquation's circle unmoved and the
    // signature's last entry 0.
    m_dx = 0;
    m_dy = 0;
    if (translated()) {
        m_dx = randomInt(-5, 5);
        m_dy = randomInt(-5, 5, m_dx == 0);
    }
    if (!chooseCircle()) {
        // When no suitable circle is found, restart is set and the question is left unfinished.
        restart = true;
        return;
    }
    questionContent = givenFacts();
    if (questionContent.getCount() == 0) {
        restart = true;
        return;
    }
    answerContent = answerEquation(MConicCircle(m_circle), true);
    int a = 0;
    int b = 0;
    int c = 0;
    // The signature combines the circle's hash, the kind and the translation; dx * 100 + dy stays
    // distinct for shifts of -5 to 5, e.g. (-3, 2) gives -298.
    m_circle.hashKey(&a, &b, &c);
    signature[0] = a;
    signature[1] = b;
    signature[2] = c;
    signature[3] = m_kind;
    signature[4] = m_dx * 100 + m_dy;
}

void MEquationsCircleTRVGenerator::updateDirections()
{
    const MEquationsCircleTRVOptionsRecord options = activeOptions();
    // Uses the options' givenKind, not the drawn m_kind, so a set asking for Any Equation keeps
    // that wording when a question drew a fixed form.
    conic_frame::applyTexts(*this, currentQuestion(), conic_frame::kCircleTexts,
                            kFormTexts[options.equationForm],
                            kGivenDescriptions[options.givenKind]);
}

MMathList MEquationsCircleTRVGenerator::makeWrongAnswer()
{
    // Translated kinds give a wrongly signed translation 85 % of the time.
    if (translated() && !randomChance(15))
        return answerEquation(MConicCircle(m_circle), false);
    if (m_options.equationForm == MEquationsCircleTRVOptionsRecord::kGeneralConic &&
        randomChance(50)) {
        // Half the time a general-form answer has its left side's signs and numbers changed. The
        // result is kept only if it passes hasCountedVariable and sameConic finds a different
        // curve; otherwise the nearby circle below is used.
        MExpression left = m_equation.leftSide();
        left.randomlyNegateTerms(10);
        left.perturbNumbers(4, 30, false, false);
        left.simplify(603);
        left.pullConstantDenominators(true);
        const MEquation wrong(left, m_equation.rightSide());
        // Every term negated is the answer's circle again.
        if (left.hasCountedVariable(true, true) && !conic_frame::sameConic(wrong, m_equation))
            return MMathList(MMathObject(wrong));
    }
    // A perturbed copy of the circle goes through answerEquation, so translated kinds also get a
    // randomly signed translation.
    MConicCircle nearby(m_circle);
    nearby.perturb();
    return answerEquation(nearby, false);
}
