/*
 * Builds one question about writing a parabola's equation in one of five forms. buildQuestion
 * turns Any Equation into a given form other than the answer's, draws a parabola with
 * chooseParabola, lays out the given facts and stores the answer equation in m_equation.
 * makeWrongAnswer either edits the numbers of m_equation directly or perturbs a copy of the
 * parabola. Equations pass through shown, which writes them with f function notation when the
 * notation option is 1 and the caller allows it. Any failed step sets restart.
 */
#include "generators/conics/MEquationsParabolaTRVGenerator.h"

#include "Common/MMathObject.h"
#include "Common/containers/MVerticalList.h"
#include "Common/relations/MInequality.h"
#include "document/MExpQuestion.h"
#include "generators/common/TrigExpressionBuilders.h"
#include "generators/conics/ConicFrame.h"
#include "graphics/conics/ConicHelpers.h"
#include "graphics/plane/MGeometryGraph.h"
#include "util/core/Random.h"

#include <memory>

namespace {

MMathList textList(const char* text)
{
    return MMathList(MMathObject(text));
}

} // namespace

// Indexed by givenKind (0 to 16). Rows 0 to 4 line up with the form indexes, so givenFacts can
// pass m_kind to equationInForm for those rows.
const char* const MEquationsParabolaTRVGenerator::kGivenDescriptions[17] = {
    "Standard Form",
    "Vertex Form",
    "Intercept Form",
    "Transformational Form",
    "General Conic Form",
    "Any Equation",
    "Vertex at Origin / Focus",
    "Vertex at Origin / Directrix",
    "Vertex / Focus",
    "Vertex / Directrix",
    "Vertex / Intercept",
    "Vertex / Point / Orientation",
    "Focus / Directrix",
    "Any Three Points / Orientation",
    "a Graph",
    "Vertex at Origin / Dir. of Opening / Dist. Vertex-Focus",
    "Vertex / Axis of Sym. / Latus Rectum / Sign of a",
};

// Indexed by equationForm (0 to 4), in the same order as given kinds 0 to 4.
const char* const MEquationsParabolaTRVGenerator::kFormTexts[5] = {
    "Standard Form", "Vertex Form", "Intercept Form", "Transformational Form",
    "General Conic Form"};

M_IMPLEMENT_SERIAL(MEquationsParabolaTRVGenerator, CObject, 1)

MEquationsParabolaTRVGenerator::MEquationsParabolaTRVGenerator()
{
    kindCode = kKindCode;
    setDefaultDirections("DIRECTIONS NOT SET");
    setDescription("DESCRIPTION NOT SET");
    setSpaceTrailing(conic_frame::kParabolaTrailing);
}

MEquationsParabolaTRVGenerator::~MEquationsParabolaTRVGenerator() = default;

// Maps a form index to one of the parabola's equations. Standard form is solvedForm and
// transformational form is focusDirectrixForm. Vertex form (1) is the default branch, so any index
// not listed also yields vertex form.
MEquation MEquationsParabolaTRVGenerator::equationInForm(const MParabola& parabola, int form)
{
    switch (form) {
    case MEquationsParabolaTRVOptionsRecord::kStandard:
        return parabola.solvedForm();
    case MEquationsParabolaTRVOptionsRecord::kInterceptForm:
        return parabola.interceptForm();
    case MEquationsParabolaTRVOptionsRecord::kTransformational:
        return parabola.focusDirectrixForm();
    case MEquationsParabolaTRVOptionsRecord::kGeneralConic:
        return parabola.generalFormEquation();
    default:
        return parabola.vertexForm();
    }
}

// Function notation is used only when the caller allows it and the options' notation is 1.
MMathList MEquationsParabolaTRVGenerator::shown(const MEquation& equation,
                                                bool mayUseFunctionNotation) const
{
    return equationInFunctionNotation(equation, mayUseFunctionNotation && m_options.notation == 1,
                                      'f', 0);
}

// Draws parabolas until one is valid and suits the kind, at most kMaxRedraws times. A false result
// makes buildQuestion restart.
bool MEquationsParabolaTRVGenerator::chooseParabola()
{
    const int range = m_kind == MEquationsParabolaTRVOptionsRecord::kGraph ? 8 : 0;
    const int percentVertical =
        m_options.orientation == 0 ? 100 : (m_options.orientation == 1 ? 0 : 50);
    // These kinds state that the vertex is at the origin, so only they pass true here.
    const bool atOrigin = m_kind == 6 || m_kind == 7 || m_kind == 15;
    // True when intercept form is either what is given or what is asked.
    const bool fromIntercepts =
        m_kind == MEquationsParabolaTRVOptionsRecord::kInterceptForm ||
        m_options.equationForm == MEquationsParabolaTRVOptionsRecord::kInterceptForm;
    for (int draw = 0; draw < kMaxRedraws; ++draw) {
        m_parabola = makeRandomParabola(range, percentVertical, atOrigin, fromIntercepts, false,
                                        m_kind == MEquationsParabolaTRVOptionsRecord::kGraph);
        if (!m_parabola.isValid())
            continue;
        // Only kind 10, which gives the vertex and an intercept, needs the extra check below.
        if (m_kind != 10)
            return true;
        // The intercept would be the vertex itself.
        double h = 0;
        double k = 0;
        const MOrderedPair v = m_parabola.vertex();
        // If the vertex does not give plain numbers, the check cannot be made, so the parabola is
        // redrawn.
        if (!pairValues(v, h, k))
            continue;
        // A vertical parabola's y-intercept is its vertex when h is 0, and a horizontal parabola's
        // x-intercept is its vertex when k is 0. For example, vertex (0, 3) opening up is redrawn,
        // while (2, 3) is kept.
        if (m_parabola.isVertical() ? h != 0.0 : k != 0.0)
            return true;
    }
    return false;
}

MMathList MEquationsParabolaTRVGenerator::givenFacts() const
{
    const MParabola& p = m_parabola;
    MMathList q;
    switch (m_kind) {
    // Standard, vertex and intercept form may be shown in function notation. Transformational and
    // general form (3 and 4) never are.
    case 0:
    case 1:
    case 2:
        return shown(equationInForm(p, m_kind), true);
    case 3:
    case 4:
        return MMathList(MMathObject(equationInForm(p, m_kind)));
    case MEquationsParabolaTRVOptionsRecord::kAnyEquation:
        return MMathList(MMathObject(p.shuffledEquation()));
    case 6:
        q.add(MMathObject("Vertex at origin, Focus: "));
        q.add(MMathObject(p.focus()));
        return q;
    case 7:
        q.add(MMathObject("Vertex at origin, Directrix: "));
        q.add(MMathObject(p.directrix()));
        return q;
    case 8:
    case 9:
    case 10:
        q.add(MMathObject("Vertex: "));
        q.add(MMathObject(p.vertex()));
        if (m_kind == 8) {
            q.add(MMathObject(", Focus: "));
            q.add(MMathObject(p.focus()));
        } else if (m_kind == 9) {
            q.add(MMathObject(", Directrix: "));
            q.add(MMathObject(p.directrix()));
        } else {
            q.add(MMathObject(p.isVertical() ? ", y-intercept: " : ", x-intercept: "));
            q.add(MMathObject(p.axisIntercept()));
        }
        return q;
    // The question states the orientation together with the vertex and one more point on the
    // curve.
    case 11:
        q.add(MMathObject(p.isVertical() ? "Opens up or down, " : "Opens left or right, "));
        q.add(MMathObject("Vertex: "));
        q.add(MMathObject(p.vertex()));
        q.add(MMathObject(", Passes through: "));
        q.add(MMathObject(p.pointNearVertex(-99, false)));
        return q;
    case 12:
        q.add(MMathObject("Focus: "));
        q.add(MMathObject(p.focus()));
        q.add(MMathObject(", Directrix: "));
        q.add(MMathObject(p.directrix()));
        return q;
    // The orientation is stated because three points alone would not fix which way the parabola
    // opens.
    case 13: {
        MOrderedPair p1;
        MOrderedPair p2;
        MOrderedPair p3;
        p.threeRandomPoints(p1, p2, p3);
        MMathList second;
        second.add(MMathObject("through "));
        second.add(MMathObject(p1));
        second.add(MMathObject(", "));
        second.add(MMathObject(p2));
        second.add(MMathObject(", and "));
        second.add(MMathObject(p3));
        MVerticalList lines;
        lines.addLine(textList(p.isVertical() ? "Opens up or down, and passes"
                                              : "Opens left or right, and passes"));
        lines.addLine(second);
        return MMathList(MMathObject(lines));
    }
    // If makeFittedGraph returns null, the list stays empty and buildQuestion restarts.
    case MEquationsParabolaTRVOptionsRecord::kGraph:
        if (MGeometryGraph* graph = p.makeFittedGraph(kGraphSize))
            q.add(graph);
        return q;
    // The focal distance is made positive and then simplified before it is shown. For example, a
    // distance of -2 is shown as 2 "units". A value of exactly 1 switches the wording to "unit".
    case 15: {
        CString direction = p.directionName();
        direction.MakeLower();
        MMathList first;
        first.add(MMathObject(CString("Vertex at origin, opens ") + direction + CString(", ")));
        MExpression distance = p.focalDistance();
        if (conics::valueOrZero(distance) < 0)
            distance = -distance;
        distance = conics::simplified(distance);
        MMathList second;
        second.add(MMathObject(distance));
        const bool one = conics::valueOrZero(distance) == 1.0;
        second.add(MMathObject(one ? " unit between the vertex and focus"
                                   : " units between the vertex and focus"));
        MVerticalList lines;
        lines.addLine(first);
        lines.addLine(second);
        return MMathList(MMathObject(lines));
    }
    // Handles kind 16, the last row of the table.
    default: {
        MMathList first;
        first.add(MMathObject("Vertex: "));
        first.add(MMathObject(p.vertex()));
        first.add(MMathObject(", axis of symmetry: "));
        first.add(MMathObject(p.axisOfSymmetry()));
        first.add(MMathObject(","));
        MMathList second;
        second.add(MMathObject("length of latus rectum = "));
        second.add(MMathObject(p.latusRectumLength()));
        second.add(MMathObject(", "));
        // The sign of a is stated as positive when a vertical parabola opens up or a horizontal
        // one opens right.
        const bool positive = p.isVertical() ? p.opensUp() : p.opensRight();
        second.add(MMathObject(MInequality(positive ? "a > 0" : "a < 0")));
        MVerticalList lines;
        lines.addLine(first);
        lines.addLine(second);
        return MMathList(MMathObject(lines));
    }
    }
}

// With store true, the equation is kept in m_equation for makeWrongAnswer to edit. Wrong choices
// pass false, so m_equation stays the answer. Function notation is allowed only for forms 0 to 2.
MMathList MEquationsParabolaTRVGenerator::answerEquation(const MParabola& parabola, bool store)
{
    const MEquation equation = equationInForm(parabola, m_options.equationForm);
    if (store)
        m_equation = equation;
    return shown(equation,
                 m_options.equationForm <= MEquationsParabolaTRVOptionsRecord::kInterceptForm);
}

void MEquationsParabolaTRVGenerator::buildQuestion(bool)
{
    m_options = activeOptions();
    setSpaceTrailing(conic_frame::kParabolaTrailing);
    m_kind = m_options.givenKind;
    // Redraws while the drawn given form equals the answer form, at most kMaxRedraws times. A draw
    // of 5 ends the loop at once and keeps Any Equation. If the redraws run out still on the
    // answer form, the question restarts.
    if (m_kind == MEquationsParabolaTRVOptionsRecord::kAnyEquation) {
        int draws = 0;
        do {
            m_kind = randomInt(0, 5);
        } while (m_kind < 5 && m_kind == m_options.equationForm && ++draws < kMaxRedraws);
        if (m_kind == m_options.equationForm) {
            restart = true;
            return;
        }
    }
    if (!chooseParabola()) {
        restart = true;
        return;
    }
    questionContent = givenFacts();
    if (questionContent.getCount() == 0) {
        restart = true;
        return;
    }
    // A copy is passed, and store is true, so this call fixes m_equation as the answer.
    answerContent = answerEquation(MParabola(m_parabola), true);
    int a = 0;
    int b = 0;
    int c = 0;
    m_parabola.hashKey(&a, &b, &c);
    signature[0] = a;
    signature[1] = b;
    signature[2] = c;
    signature[3] = m_kind;
}

void MEquationsParabolaTRVGenerator::updateDirections()
{
    const MEquationsParabolaTRVOptionsRecord options = activeOptions();
    conic_frame::applyTexts(*this, currentQuestion(), conic_frame::kParabolaTexts,
                            kFormTexts[options.equationForm],
                            kGivenDescriptions[options.givenKind]);
}

MMathList MEquationsParabolaTRVGenerator::makeWrongAnswer()
{
    // One time in four, a wrong answer is tried by editing the answer equation's numbers. Every
    // other time, and whenever all tries fail or hit the answer, a perturbed parabola is used
    // instead.
    if (randomChance(25)) {
        const bool general =
            m_options.equationForm == MEquationsParabolaTRVOptionsRecord::kGeneralConic;
        for (int tries = 1; tries < kMaxPerturbTries; ++tries) {
            MExpression left = m_equation.leftSide();
            MExpression right = m_equation.rightSide();
            // General conic form edits the left side, and every other form edits the right side.
            MExpression& side = general ? left : right;
            side.randomlyNegateTerms(10);
            side.perturbNumbers(4, 30, true, false);
            // A changed fraction can read 2/2 or -1/1; the light tidy keeps
            // the form and writes such numbers plainly.
            side.simplifyLight();
            // An edit that leaves no variable on that side is not an equation of a curve, so it is
            // discarded and retried.
            if (!side.hasCountedVariable(true, true))
                continue;
            const MEquation wrong(left, right);
            // A change that keeps the curve (every term negated in general
            // form) would be the answer again.
            if (conic_frame::sameConic(wrong, m_equation))
                break;
            return shown(wrong, m_options.equationForm <=
                                    MEquationsParabolaTRVOptionsRecord::kInterceptForm);
        }
    }
    MParabola nearby(m_parabola);
    // Flipping is likely (80%) only when either orientation is allowed, and rare (10%) when one is
    // fixed. Wrong choices therefore mostly keep the orientation the options ask for.
    const bool mayFlip = randomChance(m_options.orientation == 2 ? 80 : 10);
    nearby.perturb(mayFlip);
    // store is false, so the stored answer equation is left unchanged.
    return answerEquation(nearby, false);
}
