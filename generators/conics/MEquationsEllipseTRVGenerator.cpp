/*
 * Builds one ellipse question. buildQuestion reads the active options and settles the drawn given
 * kind. chooseEllipse then draws a random ellipse under limits derived from that kind and the
 * options. givenFacts turns the ellipse into question lines, and answerEquation writes the answer
 * in the chosen form. A failed draw or empty facts set restart instead. Wrong answers are the same
 * form of a perturbed copy of m_ellipse, and updateDirections labels the question from the name
 * tables.
 */
#include "generators/conics/MEquationsEllipseTRVGenerator.h"

#include "Common/MMathObject.h"
#include "Common/containers/MVerticalList.h"
#include "Common/relations/MEquation.h"
#include "document/MExpQuestion.h"
#include "generators/conics/ConicFrame.h"
#include "graphics/conics/ConicHelpers.h"
#include "graphics/plane/MGeometryGraph.h"
#include "util/core/Random.h"

#include <initializer_list>

namespace {

// Which pair of points a line names.
enum Points
{
    // Any value other than kVertices and kCoVertices makes the point helpers use the foci.
    kVertices,
    kCoVertices,
    kFoci
};

// Adds each given line as one line of a vertical list and returns the list as a single math
// object, so several facts read as a stack.
MMathList stacked(std::initializer_list<MMathList> lines)
{
    MVerticalList list;
    for (const MMathList& line : lines)
        list.addLine(line);
    return MMathList(MMathObject(list));
}

MMathList textLine(const char* text)
{
    return MMathList(MMathObject(text));
}

// The left side is parsed from text and simplified in the standard conic mode before it is set
// equal to right; givenFacts passes "cc", "a" and "b".
MMathList equationLine(const char* left, const MExpression& right)
{
    MExpression side(left);
    side.simplify(conics::kStandardMode);
    return MMathList(MMathObject(MEquation(side, right)));
}

} // namespace

// Indexed by options.givenKind in updateDirections, so it keeps the same 25 rows in the same order
// as the options' kGivenTexts.
const char* const MEquationsEllipseTRVGenerator::kGivenDescriptions[25] = {
    "Standard Form",
    "General Conic Form",
    "Any Equation",
    "Vertices / Co-vertices",
    "Vertices / Foci",
    "Foci / Co-vertices",
    "Foci / Endpoints of Major Axis",
    "Foci / Endpoints of Minor Axis",
    "Center / Vertex / Focus",
    "Center / Vertex / Co-vertex",
    "Center / Vertex / c\xC2\xB2",
    "Center / Focus / Co-vertex",
    "Center / Focus / Height or Width",
    "Center / Height / Width",
    "Center / a / b / Height or Width",
    "Center at Origin / Focus / x- or y-intercept",
    "Endpoints of Major and Minor Axes",
    "Orientation / Center / Lengths of Major and Minor Axes",
    "A graph",
    "Eccentricity / Vertices",
    "Eccentricity / Foci",
    "Eccentricity / Co-vertices",
    "Eccentricity / Center / Vertex",
    "Eccentricity / Center / Focus",
    "Eccentricity / Center / Co-vertex",
};

const char* const MEquationsEllipseTRVGenerator::kFormTexts[2] = {"Standard Form",
                                                                  "General Conic Form"};

M_IMPLEMENT_SERIAL(MEquationsEllipseTRVGenerator, CObject, 1)

MEquationsEllipseTRVGenerator::MEquationsEllipseTRVGenerator()
{
    kindCode = kKindCode;
    setDefaultDirections("DIRECTIONS NOT SET");
    setDescription("DESCRIPTION NOT SET");
    setSpaceTrailing(conic_frame::kOtherTrailing);
}

MEquationsEllipseTRVGenerator::~MEquationsEllipseTRVGenerator() = default;

void MEquationsEllipseTRVGenerator::chooseEllipse()
{
    // The kinds whose facts show foci, focalDistanceSquared or eccentricity; only for these can
    // nice numbers make the last argument to makeRandomEllipse true.
    static const int kFocusKinds[] = {4, 5, 6, 7, 8, 10, 11, 12, 15, 19, 20, 21, 22, 23, 24};
    bool focusKind = false;
    // True when m_kind is any listed kind; for example, m_kind 9 matches none and stays false.
    for (int k : kFocusKinds)
        focusKind = focusKind || k == m_kind;
    // Only the graph kind passes 8 and also forces integers. Kind 15 forces an origin centre,
    // which interceptLine needs for vertices and co-vertices to be intercepts.
    const int range = m_kind == MEquationsEllipseTRVOptionsRecord::kGraph ? 8 : 0;
    const bool atOrigin = m_options.centerAtOrigin != 0 ||
                          m_kind == MEquationsEllipseTRVOptionsRecord::kOriginIntercept;
    const bool integers =
        m_options.niceNumbers != 0 || m_kind == MEquationsEllipseTRVOptionsRecord::kGraph;
    // Kind 1 shows the general form and kind 2 a shuffled equation; either of these, or a
    // general-form answer, passes 400 instead of 0.
    const bool general = m_kind == 1 || m_kind == 2 ||
                         m_options.equationForm == MEquationsEllipseTRVOptionsRecord::kGeneralConic;
    m_ellipse = makeRandomEllipse(range, 50, atOrigin, integers, general ? 400 : 0,
                                  m_options.niceNumbers != 0 && focusKind);
}

// Both endpoints of the chosen pair, written as label, first point, comma, second point.
MMathList MEquationsEllipseTRVGenerator::pointsLine(const char* label, int which) const
{
    MOrderedPair first;
    MOrderedPair second;
    if (which == kVertices)
        m_ellipse.vertices(first, second);
    else if (which == kCoVertices)
        m_ellipse.coVertices(first, second);
    else
        m_ellipse.foci(first, second);
    MMathList line;
    line.add(MMathObject(label));
    line.add(MMathObject(first));
    line.add(MMathObject(", "));
    line.add(MMathObject(second));
    return line;
}

// Shows one endpoint of the pair, chosen with even odds, so a one-point fact does not always use
// the same side.
MMathList MEquationsEllipseTRVGenerator::onePointLine(const char* label, int which) const
{
    MOrderedPair first;
    MOrderedPair second;
    if (which == kVertices)
        m_ellipse.vertices(first, second);
    else if (which == kCoVertices)
        m_ellipse.coVertices(first, second);
    else
        m_ellipse.foci(first, second);
    MMathList line;
    line.add(MMathObject(label));
    line.add(MMathObject(randomChance(50) ? first : second));
    return line;
}

MMathList MEquationsEllipseTRVGenerator::lengthLine(const char* label,
                                                    const MExpression& length) const
{
    MMathList line;
    line.add(MMathObject(label));
    line.add(MMathObject(length));
    return line;
}

MMathList MEquationsEllipseTRVGenerator::centerLine() const
{
    MMathList line;
    line.add(MMathObject("Center: "));
    line.add(MMathObject(m_ellipse.center()));
    return line;
}

// Used by kind 15, where the centre is the origin. With a horizontal major axis the vertices lie
// on the x-axis and the co-vertices on the y-axis, and the reverse when vertical. Which intercept
// is shown is chosen with even odds.
MMathList MEquationsEllipseTRVGenerator::interceptLine() const
{
    const bool horizontal = m_ellipse.isMajorAxisHorizontal();
    if (randomChance(50))
        return onePointLine("x-intercept: ", horizontal ? kVertices : kCoVertices);
    return onePointLine("y-intercept: ", horizontal ? kCoVertices : kVertices);
}

MMathList MEquationsEllipseTRVGenerator::givenFacts()
{
    const MEllipse& e = m_ellipse;
    // Gives height (y-axis length) or width (x-axis length) with even odds; shared by kinds 12 and
    // 14.
    auto heightOrWidth = [&]() {
        return randomChance(50) ? lengthLine("Height: ", e.yAxisLength())
                                : lengthLine("Width: ", e.xAxisLength());
    };
    auto eccentricityLine = [&]() { return lengthLine("Eccentricity = ", e.eccentricity()); };
    // Each case matches a row of kGivenDescriptions for m_kind, which buildQuestion may have
    // changed from the option.
    switch (m_kind) {
    case 0:
        return MMathList(MMathObject(e.standardForm()));
    case 1:
        return MMathList(MMathObject(e.generalFormEquation()));
    case 2:
        return MMathList(MMathObject(e.shuffledEquation()));
    case 3:
        return stacked({pointsLine("Vertices: ", kVertices), pointsLine("Co-vertices: ", kCoVertices)});
    case 4:
        return stacked({pointsLine("Vertices: ", kVertices), pointsLine("Foci: ", kFoci)});
    case 5:
        return stacked({pointsLine("Foci: ", kFoci), pointsLine("Co-vertices: ", kCoVertices)});
    case 6:
        return stacked({pointsLine("Foci: ", kFoci),
                        pointsLine("Endpoints of major axis: ", kVertices)});
    case 7:
        return stacked({pointsLine("Foci: ", kFoci),
                        pointsLine("Endpoints of minor axis: ", kCoVertices)});
    case 8: {
        MMathList vertex = onePointLine("Vertex: ", kVertices);
        MMathList focus = onePointLine("Focus: ", kFoci);
        return stacked({centerLine(), vertex, focus});
    }
    case 9: {
        MMathList vertex = onePointLine("Vertex: ", kVertices);
        MMathList coVertex = onePointLine("Co-vertex: ", kCoVertices);
        return stacked({centerLine(), vertex, coVertex});
    }
    case 10: {
        MMathList vertex = onePointLine("Vertex: ", kVertices);
        return stacked({centerLine(), vertex, equationLine("cc", e.focalDistanceSquared())});
    }
    case 11: {
        MMathList focus = onePointLine("Focus: ", kFoci);
        MMathList coVertex = onePointLine("Co-vertex: ", kCoVertices);
        return stacked({centerLine(), focus, coVertex});
    }
    case 12: {
        MMathList focus = onePointLine("Focus: ", kFoci);
        MMathList length = heightOrWidth();
        return stacked({centerLine(), focus, length});
    }
    case 13:
        return stacked({centerLine(), lengthLine("Height: ", e.yAxisLength()),
                        lengthLine("Width: ", e.xAxisLength())});
    case 14: {
        MMathList length = heightOrWidth();
        return stacked({centerLine(), equationLine("a", e.semiMajorAxis()),
                        equationLine("b", e.semiMinorAxis()), length});
    }
    case 15: {
        MMathList focus = onePointLine("Focus: ", kFoci);
        MMathList intercept = interceptLine();
        return stacked({textLine("Center at origin"), focus, intercept});
    }
    case 16:
        return stacked({pointsLine("Endpoints of major axis: ", kVertices),
                        pointsLine("Endpoints of minor axis: ", kCoVertices)});
    case 17: {
        // Three times in four the orientation names the major axis, otherwise the minor axis.
        const CString orientation = randomChance(75)
                                        ? CString("Major axis is ") + e.majorAxisWord()
                                        : CString("Minor axis is ") + e.minorAxisWord();
        auto axisLine = [](const char* label, const MExpression& length) {
            MMathList line;
            line.add(MMathObject(label));
            line.add(MMathObject(length));
            // Singular "unit" only when the length is equivalent to 1.
            line.add(MMathObject(length.isEquivalent(MExpression(1)) ? " unit long"
                                                                    : " units long"));
            return line;
        };
        return stacked({MMathList(MMathObject(orientation)), centerLine(),
                        axisLine("Major axis is ", e.majorAxisLength()),
                        axisLine("Minor axis is ", e.minorAxisLength())});
    }
    case MEquationsEllipseTRVOptionsRecord::kGraph: {
        MMathList graph;
        // A null graph leaves the list empty, which makes buildQuestion set restart.
        if (MGeometryGraph* g = e.makeFittedGraph(kGraphSize))
            graph.add(g);
        return graph;
    }
    case 19:
        return stacked({eccentricityLine(), pointsLine("Vertices: ", kVertices)});
    case 20:
        return stacked({eccentricityLine(), pointsLine("Foci: ", kFoci)});
    case 21:
        return stacked({eccentricityLine(), pointsLine("Co-vertices: ", kCoVertices)});
    case 22: {
        MMathList vertex = onePointLine("Vertex: ", kVertices);
        return stacked({eccentricityLine(), centerLine(), vertex});
    }
    case 23: {
        MMathList focus = onePointLine("Focus: ", kFoci);
        return stacked({eccentricityLine(), centerLine(), focus});
    }
    // Reached for kind 24, the last row, and for any other unlisted value.
    default: {
        MMathList coVertex = onePointLine("Co-vertex: ", kCoVertices);
        return stacked({eccentricityLine(), centerLine(), coVertex});
    }
    }
}

MMathList MEquationsEllipseTRVGenerator::answerEquation(const MEllipse& ellipse) const
{
    // Serves both the right answer and makeWrongAnswer, so every choice is in the form the options
    // ask for.
    return MMathList(
        MMathObject(m_options.equationForm == MEquationsEllipseTRVOptionsRecord::kGeneralConic
                        ? ellipse.generalFormEquation()
                        : ellipse.standardForm()));
}

void MEquationsEllipseTRVGenerator::buildQuestion(bool)
{
    m_options = activeOptions();
    setSpaceTrailing(conic_frame::kOtherTrailing);
    m_kind = m_options.givenKind;
    // Any Equation keeps kind 2 three times in four. Otherwise the given equation takes the form
    // opposite the answer's: a standard answer gives kind 1, a general answer kind 0.
    if (m_kind == MEquationsEllipseTRVOptionsRecord::kAnyEquation && !randomChance(75))
        m_kind = m_options.equationForm == MEquationsEllipseTRVOptionsRecord::kStandard ? 1 : 0;
    chooseEllipse();
    // An invalid draw sets restart and leaves the question unbuilt.
    if (!m_ellipse.isValid()) {
        restart = true;
        return;
    }
    questionContent = givenFacts();
    if (questionContent.getCount() == 0) {
        restart = true;
        return;
    }
    answerContent = answerEquation(m_ellipse);
    int a = 0;
    int b = 0;
    int c = 0;
    // The signature is the ellipse's three hash values plus m_kind, so the same ellipse given
    // another way gets a different signature.
    m_ellipse.hashKey(&a, &b, &c);
    signature[0] = a;
    signature[1] = b;
    signature[2] = c;
    signature[3] = m_kind;
}

void MEquationsEllipseTRVGenerator::updateDirections()
{
    // Reads the options again rather than m_kind, so a question drawn as kind 0 or 1 from Any
    // Equation is still described by row 2.
    const MEquationsEllipseTRVOptionsRecord options = activeOptions();
    conic_frame::applyTexts(*this, currentQuestion(), conic_frame::kEllipseTexts,
                            kFormTexts[options.equationForm],
                            kGivenDescriptions[options.givenKind]);
}

MMathList MEquationsEllipseTRVGenerator::makeWrongAnswer()
{
    // Perturbs a copy, so m_ellipse stays as it was for the right answer and later wrong answers.
    MEllipse nearby(m_ellipse);
    nearby.perturb();
    return answerEquation(nearby);
}
