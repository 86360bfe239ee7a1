/*
 * Builds one "Harder Trig Equations" question. buildQuestion picks one of the five kinds enabled
 * in the options, and that kind's maker draws a factored form to solve and a display form to show,
 * then hands both to the base's buildEquation. The answer is then cut to one period, values that
 * fail the shown equation are dropped, and wrong solution sets are offered as deferred choices. A
 * maker at its draw bound, or an unsolved form, sets restart instead of making a question.
 * updateDirections rewrites the directions and description from the unit and the enabled kinds.
 */
#include "generators/trigequations/MTrigEquationsGenerator.h"

#include "Common/MMathObject.h"
#include "Common/containers/MMathList.h"
#include "document/MExpQuestion.h"
#include "generators/trigequations/TrigEquationTemplates.h"
#include "util/core/Random.h"

#include <cmath>
#include <vector>

namespace {

const MExpression& pick(const std::vector<MExpression>& list)
{
    // Uniform index over the whole list, so each template is equally likely; precondition: the
    // list is non-empty.
    const int i = randomInt(0, int(list.size()) - 1);
    return list[size_t(i)];
}

// The simplified product has exactly three terms and no square root.
bool isRootFreeTrinomial(const MExpression& product)
{
    // Works on a copy so the caller's product keeps its unsimplified shape. A product whose like
    // terms merge to fewer than three terms, or that keeps a square root, is rejected.
    MExpression test(product);
    test.simplifyWith(600);
    return test.nodeType() == MExpression::Sum && test.childCount() == 3 &&
           !test.treeContainsType(MExpression::Root);
}

} // namespace

M_IMPLEMENT_SERIAL(MTrigEquationsGenerator, CObject, 1)

MTrigEquationsGenerator::MTrigEquationsGenerator()
{
    kindCode = kKindCode;
    choiceMode = 1;
    deferredMode = 1;
    deferredPercent = 50;
    // buildEquation writes the factored form's hash through this slot into signature[0];
    // buildQuestion later fills signature[4] and signature[5].
    signatureSlot = &signature[0];
    owner = this;
    setDefaultDirections("Solve each equation for [0 <= theta < 2*pi].");
    setDescription("Harder Trig Equations");
}

MTrigEquationsGenerator::~MTrigEquationsGenerator() = default;

int MTrigEquationsGenerator::selectorFor(const MTrigEquationsOptionsRecord& options)
{
    // Example: basic only gives -2, reciprocal only gives -3, and with neither box on the result
    // is also -2.
    if (options.basicRatios && options.reciprocalRatios)
        return -1;
    return options.reciprocalRatios ? -3 : -2;
}

bool MTrigEquationsGenerator::makeSquareRootEquation()
{
    factoredForm = pick(trigSquareTemplates(selectorFor(m_options)));
    displayForm = factoredForm;
    if (!buildingVariant && randomChance(90)) {
        // The answer of a student who takes only the positive root.
        static const int kTypes[6] = {MExpression::Sine,     MExpression::Cosine,
                                      MExpression::Tangent,  MExpression::Cosecant,
                                      MExpression::Secant,   MExpression::Cotangent};
        // Finds the lowest function code from 0 to 4 set in the template's mask, so sine wins over
        // cosine; when none of those bits is set, code stays 5, cotangent.
        const int mask = factoredForm.trigFunctionMask();
        int code = 0;
        while (code < 5 && !(mask & (1 << code)))
            ++code;
        MExpression squared;
        MExpression a(0);
        // Isolating the function's node or power gives the value a. Solving f(θ) = sqrt(a) alone
        // then yields only the positive-root half of the real answer.
        if (factoredForm.findNodeOrPowerOfType(kTypes[code], squared) &&
            factoredForm.isolate(squared, a)) {
            MExpression lhs = makeTrigByIndex(code, thetaExpression());
            MExpression rhs = makeSquareRoot(a);
            lhs.setDisplayCodeEverywhere(angleUnitCode);
            rhs.setDisplayCodeEverywhere(angleUnitCode);
            MSolutionSet positive;
            if (MEquation(lhs, rhs).solve(positive, nullptr, true) &&
                positive.restrictToInterval(0.0, true, degrees() ? 360.0 : 2 * std::acos(-1.0),
                                            false)) {
                positive.simplifyAll(603);
                offerSet(positive);
            }
        }
    }
    // Up to two like terms may be added to both sides.
    buildEquation(2);
    return true;
}

bool MTrigEquationsGenerator::makeCommonFactorEquation()
{
    const int selector = selectorFor(m_options);
    const MExpression f = pick(trigFunctionsOfTheta(selector));
    const MExpression l = pick(trigLinearTemplates(selector));
    factoredForm = f * l;
    displayForm = factoredForm;
    buildEquation(1);
    return true;
}

bool MTrigEquationsGenerator::drawTrinomial(int function)
{
    // Both factors come from the one template list. The pair is redrawn until the product
    // simplifies to a root-free trinomial, at most kMaxDraws times.
    const std::vector<MExpression> linear = trigLinearTemplates(function);
    for (int draw = 0; draw < kMaxDraws; ++draw) {
        const MExpression a = pick(linear);
        const MExpression b = pick(linear);
        factoredForm = a * b;
        if (isRootFreeTrinomial(factoredForm))
            return true;
    }
    return false;
}

bool MTrigEquationsGenerator::makeTrinomialEquation()
{
    // Basic only draws codes 0 to 2 (sin, cos, tan); both ratio groups draw 0 to 5; reciprocal
    // only draws 3 to 5.
    int p = randomInt(0, 2);
    if (m_options.reciprocalRatios)
        p = m_options.basicRatios ? randomInt(0, 5) : randomInt(3, 5);
    if (!drawTrinomial(p))
        return false;
    displayForm = factoredForm;
    buildEquation(1);
    return true;
}

bool MTrigEquationsGenerator::makePythagoreanEquation()
{
    // Basic only draws sin or cos; both groups draw any code 0 to 5; reciprocal only draws csc (3)
    // or cot (5).
    int p = randomInt(0, 1);
    if (m_options.basicRatios && m_options.reciprocalRatios)
        p = randomInt(0, 5);
    else if (m_options.reciprocalRatios)
        p = randomChance(50) ? 3 : 5;
    if (!drawTrinomial(p))
        return false;
    static const char* const kZeroForms[6] = {
        "1 - cos(THETA)^2 - sin(THETA)^2", "1 - cos(THETA)^2 - sin(THETA)^2",
        "sec(THETA)^2 - 1 - tan(THETA)^2", "cot(THETA)^2 + 1 - csc(THETA)^2",
        "tan(THETA)^2 + 1 - sec(THETA)^2", "csc(THETA)^2 - 1 - cot(THETA)^2"};
    // Each zero form is zero by a Pythagorean identity, so the display keeps the factored form's
    // roots. For example, p = 0 adds 1 - cos² - sin², and the student must use the identity to
    // reach a factorable form.
    displayForm = factoredForm + MExpression(kZeroForms[p]);
    buildEquation(0);
    return true;
}

bool MTrigEquationsGenerator::makeSquareBothSidesEquation()
{
    // 0 sin/cos, 1 tan/sec, 2 cot/csc.
    int pair = 0;
    if (m_options.basicRatios && m_options.reciprocalRatios)
        pair = randomInt(0, 2);
    else if (m_options.reciprocalRatios)
        pair = 2;
    const int s1 = randomInt(-1, 1, true);
    const int s2 = randomInt(-1, 1, true);
    const MExpression theta = thetaExpression();
    if (pair == 0) {
        const MExpression sinT = makeSin(theta);
        const MExpression cosT = makeCos(theta);
        if (randomChance(50)) {
            // For s1 and s2 each ±1, squaring sin θ + s1 = -s2 cos θ gives sin² θ + 2 s1 sin θ + 1
            // = 1 - sin² θ, hence 2 sin θ (sin θ + s1) = 0, the factored form. Example with s1 =
            // s2 = 1: the factored roots are 0, 180 and 270 degrees. At 0 the shown side is 0 + 1
            // + 1 = 2, so finishSolutions drops it and the answer is {180, 270}.
            factoredForm = (MExpression(2) * sinT) * (sinT + MExpression(s1));
            displayForm = sinT + MExpression(s1) + MExpression(s2) * cosT;
        } else {
            // The shown equation is either √3 cos θ = c sin θ with c = ±1, or ±3 cos θ = √3 sin θ.
            // Squaring either one gives 4 cos² θ = 1, the product (2cos + 1)(2cos - 1); the sine
            // branch swaps the roles of sine and cosine.
            MExpression k("sqrt(3)");
            const int c1 = randomInt(-1, 1, true);
            MExpression c(c1);
            if (randomChance(50)) {
                const int sign = randomInt(-1, 1, true);
                k = MExpression(3 * sign);
                c = MExpression("sqrt(3)");
            }
            if (randomChance(50)) {
                factoredForm = MExpression("(2cos(x) + 1)(2cos(x) - 1)");
                displayForm = k * cosT - c * sinT;
            } else {
                factoredForm = MExpression("(2sin(x) + 1)(2sin(x) - 1)");
                displayForm = k * sinT - c * cosT;
            }
        }
    } else {
        // Pair 1 uses tan and sec (codes 2 and 4), pair 2 uses cot and csc (codes 5 and 3), so t²
        // + 1 = s² holds in both.
        const MExpression t = makeTrigByIndex(pair == 1 ? 2 : 5, theta);
        const MExpression s = makeTrigByIndex(pair == 1 ? 4 : 3, theta);
        if (randomChance(40)) {
            // Squaring t + s1 = -s2 s gives t² + 2 s1 t + 1 = t² + 1, so 2 s1 t = 0.
            factoredForm = MExpression(s1 * 2) * t;
            displayForm = t + MExpression(s1) + MExpression(s2) * s;
        } else {
            static const char* const kPairs[5][2] = {{"2", "1"},
                                                     {"2", "sqrt(3)"},
                                                     {"2sqrt(3)", "3"},
                                                     {"sqrt(2)", "1"},
                                                     {"2", "sqrt(2)"}};
            const int i = randomInt(0, 4);
            MExpression a(kPairs[i][0]);
            const MExpression b(kPairs[i][1]);
            if (randomChance(50))
                a = MExpression(-1) * a;
            // From a t = b s, squaring gives a² t² = b² (1 + t²), so t² = b² / (a² - b²). Every
            // pair has a² > b²; for example a = 2, b = 1 gives t² = 1/3, and a = √2, b = 1 gives
            // t² = 1. Negating a changes only the display.
            factoredForm = (t ^ MExpression(2)) - b * b / (a * a - b * b);
            factoredForm.simplifyWith(601);
            displayForm = a * t - b * s;
        }
    }
    buildEquation(1);
    return true;
}

void MTrigEquationsGenerator::buildQuestion(bool variant)
{
    m_options = activeOptions();
    buildingVariant = variant;
    angleUnitCode = m_options.unitIndex == 1 ? MExpression::AngleRadians : MExpression::AngleDegrees;
    // A variant keeps the last question's kind 70% of the time. Otherwise randomEnabledIndex picks
    // among the enabled kind flags, and its 0-based index becomes kinds 1 to 5 in the switch.
    if (!variant || randomChance(30))
        questionKind = 1 + randomEnabledIndex(m_options.squareRoot, m_options.commonFactor,
                                              m_options.trinomial, m_options.pythagoreanIdentity,
                                              m_options.squareBothSides);
    bool made = false;
    switch (questionKind) {
    case 1:
        made = makeSquareRootEquation();
        break;
    case 2:
        made = makeCommonFactorEquation();
        break;
    case 3:
        made = makeTrinomialEquation();
        break;
    case 4:
        made = makePythagoreanEquation();
        break;
    default:
        made = makeSquareBothSidesEquation();
        break;
    }
    // A maker at its draw bound, or a factored form the solver did not list, leaves the question
    // unbuilt and sets restart.
    if (!made || !solved) {
        restart = true;
        return;
    }
    // Units go onto the shown equation before finishSolutions tests values against it.
    applyUnits();
    finishSolutions(true);
    answerContent.append(shownSet(solutions));
    // A variant stops at its answer, with no question content, signature or wrong choices.
    if (variant)
        return;
    questionContent.add(MMathObject(equation));
    signature[4] = solutions.fingerprint();
    signature[5] = questionKind;
    // An empty wrong set is allowed in 5% of questions.
    const bool allowEmpty = randomChance(5);
    addWrongSolutionSets(allowEmpty);
    // When the like-answer set is not needed or not found, a second ordinary wrong set is drawn
    // instead.
    if (!addWrongSetLikeAnswer())
        addWrongSolutionSets(allowEmpty);
    const MExpQuestion* q = currentQuestion();
    // Multiple choice, or a question with an answer shape, gets a fixed 250 of trailing space;
    // otherwise the space is the measured answer height plus 400.
    if (activeMultipleChoice() || (q && q->answerShape()))
        setSpaceTrailing(250);
    else
        setSpaceTrailing(answerContent.measure().height() + 400);
}

void MTrigEquationsGenerator::updateDirections()
{
    const MTrigEquationsOptionsRecord options = activeOptions();
    setDefaultDirections(options.unitIndex == 0
                             ? "Solve each equation for [0 <= theta < 360 degrees]."
                             : "Solve each equation for [0 <= theta < 2*pi].");
    const bool kinds[5] = {options.squareRoot, options.commonFactor, options.trinomial,
                           options.pythagoreanIdentity, options.squareBothSides};
    static const char* const kSuffixes[5] = {
        " - Take Square Roots", " - Factor, Common Factor", " - Factor, Trinomial",
        " - Use a Pythagorean Identity", " - Square Both Sides"};
    // Counts the enabled kinds and remembers the last one. For example, trinomial alone gives
    // "Harder Trig Equations - Factor, Trinomial", while two to four kinds keep the bare
    // description.
    int on = 0;
    int only = 0;
    for (int i = 0; i < 5; ++i)
        if (kinds[i]) {
            ++on;
            only = i;
        }
    CString description("Harder Trig Equations");
    if (on == 1)
        description += kSuffixes[only];
    else if (on == 5)
        description += " - All Types";
    setDescription(description);
}
