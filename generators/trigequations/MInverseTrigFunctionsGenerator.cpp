/*
 * Generates inverse-trig questions of five kinds, chosen by the options' complexity: evaluating an
 * inverse at a special value, graphing a transformed inverse, evaluating a composition, graphing a
 * composition, and rewriting a composition without trig. buildQuestion copies the active options
 * and calls one builder. A main call (variant false) resets the stored codes, and the variant
 * calls that follow build wrong choices, which may reuse those codes and the stored function
 * order. Any builder that cannot finish sets restart. Codes 0 to 5 are sine, cosine, tangent,
 * cosecant, secant and cotangent, matching the triangle sides that rewrittenComposition assigns.
 */
#include "generators/trigequations/MInverseTrigFunctionsGenerator.h"

#include "Common/MMathObject.h"
#include "Common/expression/TrigValues.h"
#include "document/MExpQuestion.h"
#include "generators/common/RandomValues.h"
#include "generators/common/TrigExpressionBuilders.h"
#include "util/core/NumericHelpers.h"
#include "util/core/Random.h"

#include <vector>

namespace {

MExpression simplified(MExpression e)
{
    e.simplifyWith(600);
    return e;
}

// The exact values a trig function takes at the special angles, in the
// order a composition draws from: sin and cos, tan and cot, csc and sec.
std::vector<MExpression> specialValues(int code)
{
    static const char* const kSinCos[] = {"0",  "1/2",         "sqrt(2)/2", "sqrt(3)/2", "1",
                                          "-1/2", "-sqrt(2)/2", "-sqrt(3)/2", "-1"};
    static const char* const kTanCot[] = {"0",           "sqrt(3)/3", "1", "sqrt(3)",
                                          "-sqrt(3)/3", "-1",        "-sqrt(3)"};
    static const char* const kCscSec[] = {"1",  "2",  "2sqrt(3)/3",  "sqrt(2)",
                                          "-1", "-2", "-2sqrt(3)/3", "-sqrt(2)"};
    std::vector<MExpression> values;
    auto fill = [&values](const char* const* texts, int count) {
        for (int i = 0; i < count; ++i)
            values.push_back(simplified(MExpression(texts[i])));
    };
    switch (code) {
    case 0:
    case 1:
        fill(kSinCos, 9);
        break;
    case 2:
    case 5:
        fill(kTanCot, 7);
        break;
    default:
        fill(kCscSec, 8);
        break;
    }
    return values;
}

// The members of a that b holds too, in a's order.
std::vector<MExpression> commonValues(const std::vector<MExpression>& a,
                                      const std::vector<MExpression>& b)
{
    std::vector<MExpression> common;
    for (const MExpression& v : a)
        for (const MExpression& w : b)
            if (v.isEquivalent(w)) {
                common.push_back(v);
                break;
            }
    return common;
}

// True when any trig or inverse trig function remains anywhere in the tree.
bool holdsTrigNode(const MExpression& e)
{
    static const int kTypes[] = {
        MExpression::Sine,           MExpression::Cosine,         MExpression::Tangent,
        MExpression::Secant,         MExpression::Cosecant,       MExpression::Cotangent,
        MExpression::InverseSine,    MExpression::InverseCosine,  MExpression::InverseTangent,
        MExpression::InverseSecant,  MExpression::InverseCosecant, MExpression::InverseCotangent};
    for (int type : kTypes)
        if (e.treeContainsType(type))
            return true;
    return false;
}

} // namespace

M_IMPLEMENT_SERIAL(MInverseTrigFunctionsGenerator, CObject, 1)

M_IMPLEMENT_PRESET_SUBKIND(MGraphingInverseTrigFunctionsGenerator, MInverseTrigFunctionsGenerator)
{
    // Preset that starts on graphing a transformed inverse.
    record.complexity = MInverseTrigFunctionsOptionsRecord::GraphInverse;
}

M_IMPLEMENT_PRESET_SUBKIND(MGraphingInverseTrigCompositionsGenerator,
                           MInverseTrigFunctionsGenerator)
{
    // Preset that graphs compositions and gives each question a blank graph.
    record.complexity = MInverseTrigFunctionsOptionsRecord::GraphComposition;
    record.provideBlankGraph = true;
}

MInverseTrigFunctionsGenerator::MInverseTrigFunctionsGenerator()
{
    kindCode = kKindCode;
    choiceMode = 2;
    setDefaultDirections("Find the exact value of each expression.");
    setDescription("Inverse Trig - Composition of Functions");
}

MInverseTrigFunctionsGenerator::~MInverseTrigFunctionsGenerator() = default;

// Wrong-choice angles in degrees for evaluating the inverse with this code, all from its principal
// range at special values. arccsc (3) leaves out 0, arcsec (4) leaves out 90, tan leaves out ±90,
// and cot leaves out 0 and 180, the values those inverses never return.
std::vector<int> MInverseTrigFunctionsGenerator::evaluateChoiceAngles(int code)
{
    switch (code) {
    case 0:
        return {0, 90, -90, 30, 45, 60, -30, -45, -60};
    case 1:
        return {90, 0, 180, 30, 45, 60, 120, 135, 150};
    case 2:
        return {0, 30, 45, 60, -30, -45, -60};
    case 3:
        return {90, -90, 30, 45, 60, -30, -45, -60};
    case 4:
        return {0, 180, 30, 45, 60, 120, 135, 150};
    default:
        return {90, 30, 45, 60, 120, 135, 150};
    }
}

// Draws outer from 0 to 5 and inner from 0 to inverseCodeBound, retrying up to kMaxDraws times. If
// no draw passes, it returns false with outer and inner left at the last draw.
bool MInverseTrigFunctionsGenerator::drawPair(int& outer, int& inner, bool forRewrite)
{
    const int bound = m_options.inverseCodeBound();
    for (int draw = 0; draw < kMaxDraws; ++draw) {
        outer = randomInt(0, 5);
        inner = randomInt(0, bound);
        if (m_options.avoidComposingInverses && outer == inner)
            continue;
        // The triangle of arccsc and arcsec keeps its legs positive, which
        // holds for the signs of sin and csc, cos and sec only.
        if (forRewrite && ((inner == 3 && outer != 0 && outer != 3) ||
                           (inner == 4 && outer != 1 && outer != 4)))
            continue;
        return true;
    }
    return false;
}

// A main call decides the order once: always inside for InverseInside, by a 50 chance for
// EitherSide, and outside otherwise. Variants return the stored value, so every choice keeps the
// same order.
bool MInverseTrigFunctionsGenerator::drawOrder(bool variant)
{
    if (!variant)
        storedInverseInside =
            m_options.functionOrder == MInverseTrigFunctionsOptionsRecord::InverseInside ||
            (m_options.functionOrder == MInverseTrigFunctionsOptionsRecord::EitherSide &&
             randomChance(50));
    return storedInverseInside;
}

void MInverseTrigFunctionsGenerator::buildQuestion(bool variant)
{
    m_options = activeOptions();
    // Clearing the codes on a main call keeps variants from reading codes left by an earlier
    // question.
    if (!variant) {
        storedCodes[0] = 0;
        storedCodes[1] = 0;
    }
    switch (m_options.complexity) {
    case MInverseTrigFunctionsOptionsRecord::EvaluateSimple:
        makeEvaluateQuestion(variant);
        break;
    case MInverseTrigFunctionsOptionsRecord::GraphInverse:
        makeGraphQuestion(variant);
        break;
    case MInverseTrigFunctionsOptionsRecord::EvaluateComposition:
        makeEvaluateCompositionQuestion(variant);
        break;
    case MInverseTrigFunctionsOptionsRecord::GraphComposition:
        makeCompositionGraphQuestion(variant);
        break;
    default:
        makeRewriteQuestion(variant);
        break;
    }
    signature[5] = m_options.complexity + 1;
    // Spacing is set only after a main question that built without restart.
    if (variant || restart)
        return;
    const MExpQuestion* q = currentQuestion();
    // Multiple choice or a work graph takes a fixed 250; otherwise the space is the answer's
    // height plus 400.
    if (activeMultipleChoice() || (q && q->workShape()))
        setSpaceTrailing(250);
    else
        setSpaceTrailing(answerContent.measure().height() + 400);
}

// Asks for the inverse at a special value and gives the exact angle in radians. A value with no
// exact angle sets restart.
void MInverseTrigFunctionsGenerator::makeEvaluateQuestion(bool)
{
    const int code = randomInt(0, m_options.inverseCodeBound());
    const MExpression value = randomSpecialTrigValue(code, 50, false);
    double degrees = 0;
    if (!exactInverseTrigAngle(code, &degrees, value, nullptr)) {
        restart = true;
        return;
    }
    questionContent.add(MMathObject(makeInverseTrigByIndex(code, value)));
    answerContent.add(MMathObject(degreesToRadianExpression(degrees)));
    signature[0] = code + 1;
    signature[1] = roundToInt(degrees);
    choiceMode = 0;
    deferredMode = 2;
    for (int angle : evaluateChoiceAngles(code))
        addDeferredChoice(degreesToRadianExpression(double(angle)));
}

void MInverseTrigFunctionsGenerator::makeEvaluateCompositionQuestion(bool variant)
{
    const bool inside = drawOrder(variant);
    int outer = 0;
    int inner = 0;
    if (!drawPair(outer, inner, false)) {
        restart = true;
        return;
    }
    signature[0] = outer * 100 + inner + 1;
    choiceMode = 1;
    // With the inverse inside, a random right triangle gives both ratios. For example, with
    // adjacent 4, opposite 3 and hypotenuse 5, outer cos and inner sin ask cos(arcsin(3/5)), and
    // the answer is 4/5.
    if (inside) {
        MExpression adjacent;
        MExpression opposite;
        MExpression hypotenuse;
        randomRightTriangleSides(adjacent, opposite, hypotenuse, 20, 15);
        answerContent.add(
            MMathObject(trigRatioFromSides(outer, opposite, adjacent, hypotenuse)));
        // Variants add only their answer.
        if (variant)
            return;
        const MExpression ratio = trigRatioFromSides(inner, opposite, adjacent, hypotenuse);
        questionContent.add(
            MMathObject(makeTrigByIndex(outer, makeInverseTrigByIndex(inner, ratio))));
        signature[1] = qint32(adjacent.hash());
        signature[2] = qint32(opposite.hash());
        deferredMode = 4;
        // The deferred choices are ratios of codes 0 to 4 from the same triangle, skipping the
        // outer code.
        for (int i = 0; i < 5; ++i)
            if (i != outer)
                addDeferredChoice(trigRatioFromSides(i, opposite, adjacent, hypotenuse));
        return;
    }
    // With the trig inside, the value must be special for both functions so that both inverses
    // give exact angles.
    const std::vector<MExpression> candidates =
        commonValues(specialValues(outer), specialValues(inner));
    if (candidates.empty()) {
        restart = true;
        return;
    }
    const int index = randomInt(0, int(candidates.size()) - 1);
    const MExpression& value = candidates[size_t(index)];
    double angle = 0;
    double principal = 0;
    if (!exactInverseTrigAngle(outer, &angle, value, nullptr) ||
        !exactInverseTrigAngle(inner, &principal, value, nullptr)) {
        restart = true;
        return;
    }
    // For outer sin, inner cos and value 1/2: the angle is 30°, so g = π/6 and the question shows
    // arccos(sin(π/6)). The principal angle is 60°, so the answer is π/3.
    const MExpression g = degreesToRadianExpression(angle);
    MExpression shown = makeInverseTrigByIndex(inner, makeTrigByIndex(outer, g));
    shown.setDisplayCodeEverywhere(MExpression::AngleRadians);
    MExpression answer = shown;
    answer.simplifyWith(600);
    // The simplification evaluates both functions at special values; should
    // it leave a function standing, the principal angle is the same value.
    if (holdsTrigNode(answer) || !answer.isLegal())
        answer = degreesToRadianExpression(principal);
    answerContent.add(MMathObject(answer));
    if (variant)
        return;
    questionContent.add(MMathObject(shown));
    signature[1] = qint32(g.hash());
    signature[2] = 123456;
}

// Writes outer(inverse_inner(x)) without trig. The inner inverse fixes two sides of a right
// triangle whose ratio is x, Pythagoras gives the third, and the outer ratio of those sides is the
// result. For outer 1 and inner 2, opposite x and adjacent 1 give hypotenuse sqrt(x^2 + 1), so
// cos(arctan x) = 1/sqrt(x^2 + 1).
MExpression MInverseTrigFunctionsGenerator::rewrittenComposition(int outer, int inner)
{
    const MExpression x("x");
    MExpression adjacent(0);
    MExpression opposite(0);
    MExpression hypotenuse(0);
    switch (inner) {
    case 0:
        opposite = x;
        hypotenuse = MExpression(1);
        break;
    case 1:
        adjacent = x;
        hypotenuse = MExpression(1);
        break;
    case 2:
        opposite = x;
        adjacent = MExpression(1);
        break;
    case 3:
        hypotenuse = x;
        opposite = MExpression(1);
        break;
    case 4:
        hypotenuse = x;
        adjacent = MExpression(1);
        break;
    default:
        adjacent = x;
        opposite = MExpression(1);
        break;
    }
    // The side still at 0 is the missing one, found from the other two.
    if (adjacent.equalsInteger(0))
        adjacent = simplified(makeSquareRoot(hypotenuse * hypotenuse - opposite * opposite));
    else if (opposite.equalsInteger(0))
        opposite = simplified(makeSquareRoot(hypotenuse * hypotenuse - adjacent * adjacent));
    else
        hypotenuse = simplified(makeSquareRoot(opposite * opposite + adjacent * adjacent));
    switch (outer) {
    case 0:
        return divideFolding(opposite, hypotenuse);
    case 1:
        return divideFolding(adjacent, hypotenuse);
    case 2:
        return divideFolding(opposite, adjacent);
    case 3:
        return divideFolding(hypotenuse, opposite);
    case 4:
        return divideFolding(hypotenuse, adjacent);
    default:
        return divideFolding(adjacent, opposite);
    }
}

// A variant keeps the stored pair unless randomChance(30) redraws it. Draws use the rewrite
// restriction, so arccsc and arcsec appear only under functions whose sign matches the triangle's
// positive legs.
void MInverseTrigFunctionsGenerator::makeRewriteQuestion(bool variant)
{
    int outer = storedCodes[0];
    int inner = storedCodes[1];
    if (!variant || randomChance(30)) {
        if (!drawPair(outer, inner, true)) {
            restart = true;
            return;
        }
    }
    storedCodes[0] = outer;
    storedCodes[1] = inner;
    answerContent.add(MMathObject(rewrittenComposition(outer, inner)));
    choiceMode = 1;
    if (variant)
        return;
    const MExpression x("x");
    questionContent.add(MMathObject(makeTrigByIndex(outer, makeInverseTrigByIndex(inner, x))));
    signature[0] = outer * 100 + inner + 1;
    signature[1] = qint32(x.hash());
}

// Picks the description and directions from the active complexity; the rewrite kind keeps the
// texts set first, and the two graph kinds switch wording on their domain/range option.
void MInverseTrigFunctionsGenerator::updateDirections()
{
    const MInverseTrigFunctionsOptionsRecord options = activeOptions();
    const char* description = "Inverse Trig - Rewrite Algebraically";
    const char* directions = "Write each trigonometric expression as an algebraic expression.";
    const char* const kGraphDirections =
        "Identify the domain and range of each.  Then sketch the graph.";
    switch (options.complexity) {
    case MInverseTrigFunctionsOptionsRecord::EvaluateSimple:
        description = "Evaluating Inverse Trig Functions";
        directions = "Find the exact value of each expression.";
        break;
    case MInverseTrigFunctionsOptionsRecord::GraphInverse:
        description = options.stateDomainRangeSimple
                          ? "Graphing Inverse Trig Functions + Domain/Range"
                          : "Graphing Inverse Trig Functions";
        directions = options.stateDomainRangeSimple ? kGraphDirections
                                                    : "Sketch the graph of each function.";
        break;
    case MInverseTrigFunctionsOptionsRecord::EvaluateComposition:
        description = "Inverse Trig - Composition of Functions";
        directions = "Find the exact value of each expression.";
        break;
    case MInverseTrigFunctionsOptionsRecord::GraphComposition:
        description = options.stateDomainRangeComposition
                          ? "Inverse Trig - Graphing a Composition + Domain/Range"
                          : "Inverse Trig - Graphing a Composition";
        directions = options.stateDomainRangeComposition ? kGraphDirections
                                                         : "Sketch the graph of each function.";
        break;
    default:
        break;
    }
    setDefaultDirections(directions);
    setDescription(description);
}
