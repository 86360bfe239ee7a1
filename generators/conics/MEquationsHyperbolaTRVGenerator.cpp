/*
 * Builds one question about writing a hyperbola's equation from given facts. buildQuestion copies
 * the active options, settles the given kind, draws a hyperbola in chooseHyperbola, then asks
 * givenFacts for the question content and answerEquation for the expected equation. The options,
 * kind and hyperbola stay in members, so givenFacts and makeWrongAnswer read the state that
 * buildQuestion left and must run after it. An invalid hyperbola or empty question content sets
 * restart and leaves the rest unbuilt. Wrong choices apply answerEquation to a perturbed copy, so
 * they share the answer's form.
 */
#include "generators/conics/MEquationsHyperbolaTRVGenerator.h"

#include "Common/MMathObject.h"
#include "Common/containers/MVerticalList.h"
#include "Common/relations/MEquation.h"
#include "document/MExpQuestion.h"
#include "generators/conics/ConicFrame.h"
#include "graphics/plane/MGeometryGraph.h"
#include "util/core/Random.h"

#include <initializer_list>

namespace {

// Each list becomes one line of a vertical list, top to bottom in the order given. The stack is
// wrapped as a single object so the whole block can be the question content.
MMathList stacked(std::initializer_list<MMathList> lines)
{
    MVerticalList list;
    for (const MMathList& line : lines)
        list.addLine(line);
    return MMathList(MMathObject(list));
}

// Text pieces and math objects in order.
MMathList line(std::initializer_list<MMathObject> items)
{
    MMathList l;
    for (const MMathObject& item : items)
        l.add(item);
    return l;
}

// Two items one above the other, as one object at the end of a line.
MMathObject stackedPair(const MMathObject& upper, const MMathObject& lower)
{
    MVerticalList pair;
    pair.addLine(upper);
    pair.addLine(lower);
    return MMathObject(pair);
}

} // namespace

// Indexed by givenKind (0 to 19), in the same row order as the options dialog's given texts.
// updateDirections hands the active row to the direction texts.
const char* const MEquationsHyperbolaTRVGenerator::kGivenDescriptions[20] = {
    "Standard Form",
    "General Conic Form",
    "Any Equation",
    "Vertices / Length of Conjugate Axis",
    "Vertices / Endpoints of Conjugate Axis",
    "Vertices / Foci",
    "Vertices / Perimeter of Central Rectangle",
    "Vertices / Distance from Center to Focus",
    "Vertices / Asymptotes",
    "Foci / Asymptotes",
    "Foci / Length of Conjugate Axis",
    "Foci / Endpoints of Conjugate Axis",
    "Foci / Difference in Distance to the Foci",
    "Center / Orientation / Length of each axis",
    "Center / Orientation / Dimensions of Central Rectangle",
    "The graph",
    "Eccentricity / Vertices",
    "Eccentricity / Foci",
    "Eccentricity / Center / Vertex",
    "Eccentricity / Center / Focus",
};

// Indexed by equationForm: 0 is standard form, 1 is general conic form.
const char* const MEquationsHyperbolaTRVGenerator::kFormTexts[2] = {"Standard Form",
                                                                    "General Conic Form"};

M_IMPLEMENT_SERIAL(MEquationsHyperbolaTRVGenerator, CObject, 1)

MEquationsHyperbolaTRVGenerator::MEquationsHyperbolaTRVGenerator()
{
    kindCode = kKindCode;
    setDefaultDirections("DIRECTIONS NOT SET");
    setDescription("DESCRIPTION NOT SET");
    setSpaceTrailing(conic_frame::kOtherTrailing);
}

MEquationsHyperbolaTRVGenerator::~MEquationsHyperbolaTRVGenerator() = default;

void MEquationsHyperbolaTRVGenerator::chooseHyperbola()
{
    // Kinds 5, 7, 9 to 12 and 16 to 19 state a focus, the centre-to-focus distance or the
    // eccentricity. The last argument of makeRandomHyperbola is true only for these kinds, and
    // only when nice numbers are on.
    static const int kFocusKinds[] = {5, 7, 9, 10, 11, 12, 16, 17, 18, 19};
    bool focusKind = false;
    for (int k : kFocusKinds)
        focusKind = focusKind || k == m_kind;
    // Only the graph kind passes 8 here. Every other kind passes 0.
    const int range = m_kind == MEquationsHyperbolaTRVOptionsRecord::kGraph ? 8 : 0;
    // Orientation 0 (up/down) gives 100, 1 (left/right) gives 0, and 2 (either) gives 50.
    const int percentUpDown =
        m_options.orientation == 0 ? 100 : (m_options.orientation == 1 ? 0 : 50);
    // The graph kind always asks for integers, even when nice numbers are off.
    const bool integers =
        m_options.niceNumbers != 0 || m_kind == MEquationsHyperbolaTRVOptionsRecord::kGraph;
    // Kinds 1 and 2 give a general-form or shuffled equation. They, and any question answered in
    // general conic form, pass 400 instead of 0.
    const bool general =
        m_kind == 1 || m_kind == 2 ||
        m_options.equationForm == MEquationsHyperbolaTRVOptionsRecord::kGeneralConic;
    m_hyperbola = makeRandomHyperbola(range, percentUpDown, m_options.centerAtOrigin != 0,
                                      integers, general ? 400 : 0,
                                      m_options.niceNumbers != 0 && focusKind);
}

// Builds the question content for m_kind from the current m_hyperbola. Vertices, foci and
// co-vertices are computed for every kind, but the lambdas build their lines only for the kinds
// that use them. Kinds 18 and 19 flip a coin for which vertex or focus to show, so two calls can
// give different content.
MMathList MEquationsHyperbolaTRVGenerator::givenFacts()
{
    const MHyperbola& h = m_hyperbola;
    MOrderedPair v1;
    MOrderedPair v2;
    MOrderedPair f1;
    MOrderedPair f2;
    MOrderedPair w1;
    MOrderedPair w2;
    h.vertices(v1, v2);
    h.foci(f1, f2);
    h.coVertices(w1, w2);
    // Filled only when the asymptotes lambda runs, which happens for kinds 8 and 9.
    MEquation a1;
    MEquation a2;
    const MMathObject center(h.center());
    const MMathList vertices =
        line({MMathObject("Vertices: "), MMathObject(v1), MMathObject(", "), MMathObject(v2)});
    const MMathList foci =
        line({MMathObject("Foci: "), MMathObject(f1), MMathObject(", "), MMathObject(f2)});
    auto conjugateLength = [&]() {
        return line({MMathObject("Conjugate Axis is "), MMathObject(h.conjugateAxisLength()),
                     MMathObject(" units long")});
    };
    auto conjugateEnds = [&]() {
        return line({MMathObject("Endpoints of Conjugate Axis: "),
                     stackedPair(MMathObject(w1), MMathObject(w2))});
    };
    auto asymptotes = [&]() {
        h.asymptotes(a1, a2);
        return line({MMathObject("Asymptotes: "), stackedPair(MMathObject(a1), MMathObject(a2))});
    };
    auto eccentricity = [&]() {
        return line({MMathObject("Eccentricity = "), MMathObject(h.eccentricity())});
    };
    auto centerLine = [&]() { return line({MMathObject("Center at "), center}); };
    switch (m_kind) {
    case 0:
        return MMathList(MMathObject(h.standardForm()));
    case 1:
        return MMathList(MMathObject(h.generalFormEquation()));
    case 2:
        return MMathList(MMathObject(h.shuffledEquation()));
    case 3:
        return stacked({vertices, conjugateLength()});
    case 4:
        return stacked({vertices, conjugateEnds()});
    case 5:
        return stacked({vertices, foci});
    case 6:
        return stacked({vertices, line({MMathObject("Perimeter of Central Rectangle = "),
                                        MMathObject(h.centralRectanglePerimeter())})});
    case 7:
        return stacked({vertices, line({MMathObject("Distance from Center to Focus = "),
                                        MMathObject(h.focalDistance())})});
    case 8:
        return stacked({vertices, asymptotes()});
    case 9:
        return stacked({foci, asymptotes()});
    case 10:
        return stacked({foci, conjugateLength()});
    case 11:
        return stacked({foci, conjugateEnds()});
    // The wording follows the length: a transverse axis of 1 reads "1 unit closer", and a length
    // of 6 reads "6 units closer". The sentence spans three stacked lines.
    case 12: {
        const MExpression length = h.transverseAxisLength();
        const bool one = length.isEquivalent(MExpression(1));
        return stacked({foci,
                        line({MMathObject("Points on the hyperbola are "), MMathObject(length),
                              MMathObject(one ? " unit closer" : " units closer")}),
                        MMathList(MMathObject("to one focus than the other"))});
    }
    case 13:
        return stacked(
            {centerLine(),
             line({MMathObject(CString("Transverse axis is ") + h.transverseAxisWord() +
                               CString(" and ")),
                   MMathObject(h.transverseAxisLength()), MMathObject(" units long")}),
             line({MMathObject("Conjugate axis is "), MMathObject(h.conjugateAxisLength()),
                   MMathObject(" units long")})});
    case 14:
        return stacked({centerLine(),
                        MMathList(MMathObject(CString("Transverse axis is ") +
                                              h.transverseAxisWord() +
                                              CString("; central rectangle"))),
                        line({MMathObject("is "), MMathObject(h.xAxisLength()),
                              MMathObject(" units wide and "), MMathObject(h.yAxisLength()),
                              MMathObject(" units tall")})});
    // If makeFittedGraph returns null, the list stays empty and buildQuestion sets restart.
    // Otherwise the guides are drawn in dark grey before the graph is added.
    case MEquationsHyperbolaTRVOptionsRecord::kGraph: {
        MMathList graph;
        if (MGeometryGraph* g = h.makeFittedGraph(kGraphSize)) {
            h.drawCentralRectangle(g, kGuideColour);
            h.drawAsymptotes(g, kGuideColour);
            graph.add(g);
        }
        return graph;
    }
    case 16:
        return stacked({vertices, eccentricity()});
    case 17:
        return stacked({foci, eccentricity()});
    case 18: {
        const bool first = randomChance(50);
        return stacked({centerLine(), line({MMathObject("Vertex at "), MMathObject(first ? v1 : v2)}),
                        eccentricity()});
    }
    // Handles kind 19. normalise keeps givenKind within 0 to 19, so no other value reaches this
    // branch through the options.
    default: {
        const bool first = randomChance(50);
        return stacked({centerLine(), line({MMathObject("Focus at "), MMathObject(first ? f1 : f2)}),
                        eccentricity()});
    }
    }
}

// Gives general conic form when that is chosen and standard form otherwise. It is used for both
// the answer and the wrong choices, so every choice appears in the same form.
MMathList MEquationsHyperbolaTRVGenerator::answerEquation(const MHyperbola& hyperbola) const
{
    return MMathList(
        MMathObject(m_options.equationForm == MEquationsHyperbolaTRVOptionsRecord::kGeneralConic
                        ? hyperbola.generalFormEquation()
                        : hyperbola.standardForm()));
}

void MEquationsHyperbolaTRVGenerator::buildQuestion(bool)
{
    m_options = activeOptions();
    setSpaceTrailing(conic_frame::kOtherTrailing);
    m_kind = m_options.givenKind;
    // Any Equation keeps kind 2 (a shuffled equation) in 75% of draws. Otherwise it becomes an
    // equation in the form the answer is not in: a standard-form answer is given kind 1 (general
    // form), and a general answer is given kind 0 (standard form).
    if (m_kind == MEquationsHyperbolaTRVOptionsRecord::kAnyEquation && !randomChance(75))
        m_kind = m_options.equationForm == MEquationsHyperbolaTRVOptionsRecord::kStandard ? 1 : 0;
    chooseHyperbola();
    // An invalid draw cannot yield facts or an answer, so the question is marked for restart.
    if (!m_hyperbola.isValid()) {
        restart = true;
        return;
    }
    questionContent = givenFacts();
    if (questionContent.getCount() == 0) {
        restart = true;
        return;
    }
    answerContent = answerEquation(m_hyperbola);
    // The signature holds the hyperbola's three hash values plus the kind. Two questions on the
    // same hyperbola with different given kinds therefore have different signatures.
    int a = 0;
    int b = 0;
    int c = 0;
    m_hyperbola.hashKey(&a, &b, &c);
    signature[0] = a;
    signature[1] = b;
    signature[2] = c;
    signature[3] = m_kind;
}

// Reads activeOptions afresh rather than m_options, so it does not rely on buildQuestion having
// run.
void MEquationsHyperbolaTRVGenerator::updateDirections()
{
    const MEquationsHyperbolaTRVOptionsRecord options = activeOptions();
    conic_frame::applyTexts(*this, currentQuestion(), conic_frame::kHyperbolaTexts,
                            kFormTexts[options.equationForm],
                            kGivenDescriptions[options.givenKind]);
}

MMathList MEquationsHyperbolaTRVGenerator::makeWrongAnswer()
{
    // Only a copy is perturbed, so m_hyperbola keeps the answer for the signature and for later
    // wrong choices.
    MHyperbola nearby(m_hyperbola);
    nearby.perturb(true);
    return answerEquation(nearby);
}
