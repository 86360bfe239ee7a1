/*
 * Generates function-inverse questions. Each family helper builds a rule together with its exact
 * inverse by undoing every step of its construction. buildQuestion reads the options and picks the
 * family, variable and letters. For the "state" variety it may replace the second function with
 * the inverse of a different function. It then sets the content, signature and choices, and for
 * graphing it sets a blank work graph and a red answer overlay. makeWrongAnswer overwrites the
 * member rules with fresh random pairs and reuses answerList, so m_shownRule and m_shownInverse
 * are the only copies of the question's pair after that. updateDirections sets the prompt and
 * directions for the chosen variety.
 */
#include "generators/functions/MFunctionInverseTRVGenerator.h"

#include "Common/MMathObject.h"
#include "Common/containers/ChoiceValues.h"
#include "Common/containers/MVerticalList.h"
#include "Common/relations/MEquation.h"
#include "Common/relations/MLinearEquation.h"
#include "document/MExpQuestion.h"
#include "generators/common/AnswerBuilders.h"
#include "generators/common/RandomValues.h"
#include "graphics/elements/MLabel.h"
#include "graphics/plane/MGeometryGraph.h"
#include "util/core/Random.h"

#include <memory>
#include <utility>

namespace {

// Colours are 0x00BBGGRR.
constexpr int kRed = 0x0000FF;
constexpr int kNearRed = 0x0505F0;
constexpr int kBlue = 0xAA0000;
constexpr int kGreen = 0x00AA00;
// The inverse's label: 9 point.
constexpr int kLabelFontSize = -180;

// Makes a one-character, null-terminated string, so the letter becomes an expression such as "f".
MExpression letterExpression(char c)
{
    const char text[2] = {c, 0};
    return MExpression(text);
}

// Takes the expression by value, so the caller's copy is untouched and the simplified copy is
// returned.
MExpression simplified(MExpression e, int mode)
{
    e.simplifyWith(mode);
    return e;
}

// c added to F as F + c or, less often, c + F.
void addConstant(MExpression& f, int c)
{
    // A zero constant is skipped so that neither form shows a "+ 0" term.
    if (c == 0)
        return;
    const bool after = randomChance(65);
    f = after ? f + MExpression(int(c)) : MExpression(int(c)) + f;
}

// The line ax + by = c gives y = (-a/b)x + c/b, so f = mx + k, and g = (x - k)/m undoes it. For
// example, a=2, b=1, c=3 gives f = -2x + 3 and g = (x - 3)/(-2), and f(g(x)) = x.
void makeLinearPair(const MExpression& x, MExpression& f, MExpression& g)
{
    const bool onYAxis = randomChance(90);
    const MLinearEquation line = randomLinearEquation(0, onYAxis, 5);
    int a = 0, b = 0, c = 0;
    line.getCoefficients(a, b, c);
    const MExpression m = simplified(MExpression(int(-a)) / MExpression(int(b)), 600);
    const MExpression k = simplified(MExpression(int(c)) / MExpression(int(b)), 600);
    f = m * x + k;
    g = (x - k) / m;
    // Half of the pairs are plainly simplified. The rest use mode 603 with constant denominators
    // pulled out, which gives another written form of the same pair.
    if (randomChance(50)) {
        f.simplifyWith(600);
        g.simplifyWith(600);
    } else {
        for (MExpression* e : {&f, &g}) {
            e->simplifyWith(603);
            e->pullConstantDenominators(false);
        }
    }
}

void makePowerPair(const MExpression& x, MExpression& f, MExpression& g)
{
    // Only odd powers are used. An odd power is one-to-one over the reals, so its odd root is a
    // true inverse everywhere.
    const int n = randomChance(60) ? 3 : 5;
    const int a = randomInt(-2, 2, true);
    const int c = randomInt(-3, 3);
    const MExpression index{n};
    // Three shapes, each inverted step by step: a·x^n + c becomes root((x - c)/a), (x + a)^n + c
    // becomes root(x - c) - a, and a(x + c)^n becomes root(x/a) - c. For example, n=3, a=2, c=1
    // gives f = 2x^3 + 1 and g = cbrt((x - 1)/2).
    if (randomChance(40)) {
        f = x ^ index;
        // A factor of 1 is left out of both f and g so that no "1·" appears. The third shape skips
        // it only in f and relies on simplification for g.
        if (a != 1)
            f = MExpression(int(a)) * f;
        addConstant(f, c);
        g = x;
        if (c != 0)
            g = g - MExpression(int(c));
        if (a != 1)
            g = g / MExpression(int(a));
        // The radicand is simplified before the root is wrapped around it.
        g.simplifyWith(600);
        g = makeRoot(index, g);
    } else if (randomChance(50)) {
        f = (x + MExpression(int(a))) ^ index;
        addConstant(f, c);
        g = simplified(makeRoot(index, x - MExpression(int(c))) - MExpression(int(a)), 600);
    } else {
        f = simplified(x + MExpression(int(c)), 600) ^ index;
        if (a != 1)
            f = MExpression(int(a)) * f;
        g = simplified(makeRoot(index, x / MExpression(int(a))) - MExpression(int(c)), 600);
    }
}

// f = a/(bx + c) + d is solved as x = (a/(y - d) - c)/b. Since b is only ±1, dividing by b equals
// multiplying by b, which gives g = ba/(x - d) - bc. For example, a=3, b=-1, c=2, d=1 gives f =
// 3/(-x + 2) + 1 and g = -3/(x - 1) + 2.
void makeRationalPair(const MExpression& x, MExpression& f, MExpression& g)
{
    const bool positive = randomChance(50);
    const int a = positive ? randomInt(1, 4) : randomInt(-4, 4, true);
    const int b = randomChance(60) ? 1 : -1;
    const int c = randomInt(-3, 3);
    const int d = randomInt(-2, 2);
    f = simplified(MExpression(int(a)) / (MExpression(int(b)) * x + MExpression(int(c))), 603);
    if (d != 0)
        f = f + MExpression(int(d));
    g = simplified(MExpression(int(b * a)) / (x - MExpression(int(d))), 603);
    if (c != 0)
        g = g + MExpression(int(-b * c));
}

// The graph is plotted in x, so a rule in another variable is passed through substituted first; a
// rule already in x is returned as it is.
MExpression inX(const MExpression& rule, const MExpression& variable)
{
    static const MExpression x("x");
    return variable.isEquivalent(x) ? rule : rule.substituted(x);
}

// Both axes run from -6 to 6, on a square of the given size.
std::unique_ptr<MGeometryGraph> makeGraph(int size)
{
    return std::make_unique<MGeometryGraph>(-6, 6, -6, 6, size, size, 1, 1, 0, 1, CString(),
                                            MGeometryGraph::PlainNumbers,
                                            MGeometryGraph::PlainNumbers, 0);
}

// The two pairs draw the same curves, in either order.
bool samePair(const MExpression& f, const MExpression& g, const MExpression& shownF,
              const MExpression& shownG)
{
    // Both orders are checked because makeFunctionPair may swap rule and inverse, so the same two
    // curves can come back exchanged.
    return (equalInValue(f, shownF) && equalInValue(g, shownG)) ||
           (equalInValue(f, shownG) && equalInValue(g, shownF));
}

} // namespace

M_IMPLEMENT_SERIAL(MFunctionInverseTRVGenerator, MGenerator, 1)

MFunctionInverseTRVGenerator::MFunctionInverseTRVGenerator()
    : m_functionRule(0), m_inverseRule(0), m_inverseName(0), m_variable("x")
{
    // The placeholder directions are replaced by updateDirections, which sets them for each
    // variety.
    kindCode = kKindCode;
    setDefaultDirections("DIRECTIONS NOT SET");
    setDescription("Finding Function Inverses");
}

MFunctionInverseTRVGenerator::~MFunctionInverseTRVGenerator() = default;

void MFunctionInverseTRVGenerator::makeFunctionPair(int family, const MExpression& variable,
                                                    MExpression& rule, MExpression& inverse)
{
    switch (family) {
    case 1:
        makePowerPair(variable, rule, inverse);
        break;
    case 2:
        makeRationalPair(variable, rule, inverse);
        break;
    default:
        makeLinearPair(variable, rule, inverse);
        break;
    }
    // The swap switches roles, so the given function may be the root or rational form, and the
    // student then finds the simpler one.
    if (randomChance(50))
        std::swap(rule, inverse);
}

MExpression MFunctionInverseTRVGenerator::nameAt(const MExpression& name) const
{
    return makeEvaluation(name, m_variable);
}

void MFunctionInverseTRVGenerator::buildQuestion(bool)
{
    const MFunctionInverseTRVOptionsRecord options = activeOptions();
    m_complexity = options.complexity;
    // applyRules in the options record turns linear on when all families are off, so a normalised
    // record always has a family to choose.
    m_family = randomEnabledIndex(options.linear != 0, options.higher != 0, options.rational != 0);
    m_variable = options.alwaysX ? MExpression("x") : randomVariableExpression("xxxxxnn");
    m_functionLetter = randomVariableLetter("ffffgghh");
    // The second letter always differs from the first: 'f' pairs with 'g' and any other letter
    // pairs with 'f'. The swap then decides which of the two names the given function.
    m_otherLetter = m_functionLetter == 'f' ? 'g' : 'f';
    if (randomChance(50))
        std::swap(m_functionLetter, m_otherLetter);
    m_inverseName = letterExpression(m_functionLetter) ^ MExpression(-1);
    makeFunctionPair(m_family, m_variable, m_functionRule, m_inverseRule);

    m_isInverse = true;
    // Half of the "state" questions keep the first function but take the inverse of another random
    // pair of the same family. The composition decides the answer. For example, f = 2x + 1 with g
    // = (x - 3)/2 composes to x - 2, which gives "No". A fresh pair can still happen to be the
    // true inverse, which gives "Yes".
    if (m_complexity == MFunctionInverseTRVOptionsRecord::kState && !randomChance(50)) {
        MExpression other;
        makeFunctionPair(m_family, m_variable, other, m_inverseRule);
        const MExpression composed = simplified(m_functionRule.substituted(m_inverseRule), 600);
        // The values decide where the symbolic test cannot tell (a root of
        // a power, a quotient that cancels).
        m_isInverse = composed.isEquivalent(m_variable) || equalInValue(composed, m_variable);
    }
    // Saved before makeWrongAnswer overwrites the member rules.
    m_shownRule = m_functionRule;
    m_shownInverse = m_inverseRule;

    questionContent = questionList();
    answerContent = answerList();
    // Family 2 with complexity 1 gives 201. For "state" the two hashes go through sortPair, so the
    // same two functions in either order give the same signature.
    signature[0] = m_family * 100 + m_complexity;
    signature[1] = int(m_functionRule.hash());
    signature[2] = int(m_inverseRule.hash());
    if (m_complexity == MFunctionInverseTRVOptionsRecord::kState)
        sortPair(signature[1], signature[2]);

    choiceMode = 0;
    if (m_complexity == MFunctionInverseTRVOptionsRecord::kState) {
        // Exactly the two answers, whatever the preference.
        choiceCount = 2;
        addDeferredChoice(CString("Yes"));
        addDeferredChoice(CString("No"));
    } else {
        choiceCount = 5;
    }
    setSpaceTrailing(activeMultipleChoice() ? kMultipleChoiceSpace : kFreeResponseSpace);

    if (m_complexity == MFunctionInverseTRVOptionsRecord::kFindAndGraph && options.provideGraph) {
        std::unique_ptr<MGeometryGraph> work = makeGraph(kBlankGraph);
        std::unique_ptr<MGeometryGraph> overlay = makeGraph(kBlankGraph);
        // The count is taken before plotting, so the loop removes exactly the first made elements,
        // the ones the fresh graph already had.
        const int made = overlay->elementCount();
        plotPair(*overlay, kRed, kNearRed);
        addInverseLabel(*overlay);
        overlay->setColor(kRed, nullptr, true);
        // Only the curves, their asymptotes and the label stay, placed as
        // on the blank grid.
        for (int i = 0; i < made; ++i)
            overlay->deleteElementAt(0);
        // Ownership passes to the question only when one exists; otherwise both unique_ptrs free
        // their graphs.
        if (MExpQuestion* q = currentQuestion()) {
            q->setWorkShape(work.release());
            q->setAnswerShape(overlay.release());
        }
    }
}

MMathList MFunctionInverseTRVGenerator::questionList() const
{
    const MEquation given(nameAt(letterExpression(m_functionLetter)), m_functionRule);
    // Only "state" shows two equations, and the second one is named with the other letter.
    if (m_complexity != MFunctionInverseTRVOptionsRecord::kState)
        return MMathList(MMathObject(given));
    MVerticalList lines;
    lines.addLine(MMathObject(given));
    lines.addLine(MMathObject(MEquation(nameAt(letterExpression(m_otherLetter)), m_inverseRule)));
    return MMathList(MMathObject(lines));
}

MMathList MFunctionInverseTRVGenerator::answerList() const
{
    switch (m_complexity) {
    case MFunctionInverseTRVOptionsRecord::kState:
        // The text matches the two deferred choices added in buildQuestion.
        return MMathList(MMathObject(m_isInverse ? "Yes" : "No"));
    case MFunctionInverseTRVOptionsRecord::kFind:
        return MMathList(MMathObject(MEquation(nameAt(m_inverseName), m_inverseRule)));
    default: {
        // The answer graph uses blue and green, unlike the red overlay of the work shape.
        std::unique_ptr<MGeometryGraph> graph = makeGraph(kAnswerGraph);
        plotPair(*graph, kBlue, kGreen);
        addInverseLabel(*graph);
        return MMathList(MMathObject(*graph));
    }
    }
}

void MFunctionInverseTRVGenerator::plotPair(MGeometryGraph& graph, int ruleColour,
                                            int inverseColour) const
{
    graph.plotFunction(inX(m_functionRule, m_variable), ruleColour, ruleColour, 1, 1, 1, 0, 0.01,
                       nullptr);
    graph.plotFunction(inX(m_inverseRule, m_variable), inverseColour, inverseColour, 1, 1, 1, 0,
                       0.01, nullptr);
}

void MFunctionInverseTRVGenerator::addInverseLabel(MShape& shape) const
{
    MMathList text(MMathObject(MEquation(nameAt(m_inverseName), m_inverseRule)));
    text.setFontSize(kLabelFontSize);
    const CSize size = shape.getSize();
    // The label sits at the centre of the shape with anchor 0, and the shape receives the raw
    // pointer.
    auto* label =
        new MLabel(text, MPoint(size.cx / 2, size.cy / 2), MVector(0, 0), CString());
    label->setAnchor(0);
    shape.addElement(label);
}

MMathList MFunctionInverseTRVGenerator::makeWrongAnswer()
{
    // For "find", and for 30% of the other varieties, only the inverse is replaced, so the given
    // function's equation is kept. Otherwise both rules are replaced. For "find", answerList
    // depends only on the inverse rule and name.
    if (m_complexity == MFunctionInverseTRVOptionsRecord::kFind || randomChance(30)) {
        MExpression other;
        makeFunctionPair(m_family, m_variable, other, m_inverseRule);
    } else {
        makeFunctionPair(m_family, m_variable, m_functionRule, m_inverseRule);
    }
    // A graph is compared as a figure: one of the question's own curves
    // written another way would draw the answer again.
    if (m_complexity == MFunctionInverseTRVOptionsRecord::kFindAndGraph &&
        samePair(m_functionRule, m_inverseRule, m_shownRule, m_shownInverse))
        return answerContent;
    return answerList();
}

void MFunctionInverseTRVGenerator::updateDirections()
{
    const char* prompt = "Find the inverse of: ";
    switch (activeOptions().complexity) {
    case MFunctionInverseTRVOptionsRecord::kState:
        prompt = "Are these function inverses?  ";
        setDefaultDirections("State if the given functions are inverses.");
        setDescription("Checking if Functions Are Inverses");
        break;
    case MFunctionInverseTRVOptionsRecord::kFind:
        setDefaultDirections("Find the inverse of each function.");
        setDescription("Finding Function Inverses");
        break;
    default:
        prompt = "Find the inverse of the given function.  Then graph the function and its "
                 "inverse.  :";
        setDefaultDirections(
            "Find the inverse of each function.  Then graph the function and its inverse.");
        setDescription("Finding Function Inverses with Graphing");
        break;
    }
    if (MExpQuestion* q = currentQuestion())
        q->setPrompt(prompt);
}
