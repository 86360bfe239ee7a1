/*
 * Makes harder trig equations from the double-angle, half-angle, sum-to-product, or
 * sum-to-product-then-factor identities, and offers wrong solution sets beside the answer.
 * buildQuestion draws the kind for a main question and calls one make function, which sets
 * displayForm and factoredForm and calls buildEquation. It then finishes the solutions and, for a
 * main question only, stores the answer and adds wrong choices. A variant reuses the stored kind
 * and interval mode, and it is refused when its general solutions name the same angles as the
 * stored answer. Any failed draw sets restart so the question is made again.
 */
#include "generators/trigequations/MMoreTrigEquationsGenerator.h"

#include "Common/MMathObject.h"
#include "Common/containers/MMathList.h"
#include "Common/expression/TrigValues.h"
#include "document/MExpQuestion.h"
#include "generators/trigequations/SolutionPeriods.h"
#include "generators/trigequations/TrigEquationTemplates.h"
#include "util/core/Random.h"

#include <cstdlib>
#include <vector>

namespace {

// Returns a random element; the list must not be empty, since the index is drawn from 0 to size -
// 1.
const MExpression& pick(const std::vector<MExpression>& list)
{
    const int i = randomInt(0, int(list.size()) - 1);
    return list[size_t(i)];
}

MExpression trigP(int p, const MExpression& argument)
{
    return makeTrigByIndex(p, argument);
}

MExpression multipleOfX(int k)
{
    return MExpression(k) * MExpression("x");
}

// Counts the top-level terms: a sum gives its number of children and anything else gives one, so
// sin 6x + sin 2x + sin 4x counts 3.
int termCount(const MExpression& e)
{
    return e.nodeType() == MExpression::Sum ? e.childCount() : 1;
}

} // namespace

M_IMPLEMENT_SERIAL(MMoreTrigEquationsGenerator, CObject, 1)

MMoreTrigEquationsGenerator::MMoreTrigEquationsGenerator()
{
    kindCode = kKindCode;
    choiceMode = 1;
    deferredMode = 1;
    deferredPercent = 50;
    // The signature lives in this object; buildQuestion writes its entries 4 and 5.
    signatureSlot = &signature[0];
    owner = this;
    // These are placeholders until updateDirections sets them from the options.
    setDefaultDirections("Find all solutions to each equation in radians.");
    setDescription("Harder Trig Equations");
}

MMoreTrigEquationsGenerator::~MMoreTrigEquationsGenerator() = default;

bool MMoreTrigEquationsGenerator::makeDoubleAngleEquation()
{
    const MExpression theta = thetaExpression();
    const MExpression sin2 = makeSin(MExpression(2) * theta);
    // Indexes 0 and 1 pick the two forms with a root or a square term; any other index falls
    // through to the factoring form below.
    switch (randomWeightedIndex(36, 18)) {
    case 0: {
        const int k = randomInt(1, 4);
        // k from 1 to 4 gives √1, √2, √3 or √4, with a random sign.
        MExpression w = makeSquareRoot(MExpression(k));
        if (randomChance(50))
            w = MExpression(-1) * w;
        w.simplifyWith(600);
        const int p = randomInt(0, 1);
        displayForm = sin2 - w * trigP(p, theta);
        // Taking sin 2θ off and adding 2 sin θ cos θ keeps the other term, so the factored form is
        // the same equation in single angles. With w = −2, sin 2θ + 2·trigP(p, θ) becomes 2 sin θ
        // cos θ + 2·trigP(p, θ).
        factoredForm = displayForm - sin2 + MExpression("2sin(THETA)*cos(THETA)");
        buildEquation(1);
        return true;
    }
    case 1: {
        const int w = randomInt(1, 4);
        const int p = randomInt(0, 1);
        const MExpression two(2);
        displayForm = (sin2 ^ two) - MExpression(w) * (trigP(p, theta) ^ two);
        // The same swap for the square: sin²2θ becomes 4 sin²θ cos²θ.
        factoredForm = displayForm - (sin2 ^ two) + MExpression("4sin(THETA)^2*cos(THETA)^2");
        buildEquation(1);
        return true;
    }
    default:
        break;
    }
    const int q = randomChance(50) ? 0 : 1;
    const std::vector<MExpression> linear = trigLinearTemplates(q);
    // Both strings equal cos 2θ, so adding cos 2θ and taking this off leaves the value of a·b
    // unchanged, while the simplified display can show cos 2θ in place of single-angle terms.
    const MExpression zero(q == 0 ? "1 - 2sin(THETA)^2" : "2cos(THETA)^2 - 1");
    for (int draw = 0; draw < kMaxDraws; ++draw) {
        const MExpression a = pick(linear);
        const MExpression b = pick(linear);
        factoredForm = a * b;
        displayForm = factoredForm + makeCos(MExpression(2) * theta) - zero;
        displayForm.simplifyWith(600);
        // The pair is kept only if the display is a sum of at most three terms with no root.
        // Otherwise a new pair is drawn, and after kMaxDraws the function returns false so
        // buildQuestion restarts.
        if (displayForm.nodeType() == MExpression::Sum && displayForm.childCount() <= 3 &&
            !displayForm.treeContainsType(MExpression::Root)) {
            buildEquation(0);
            return true;
        }
    }
    return false;
}

// Each case moves its display equation from makeHalfAngleEquation to one side and squares it,
// using sin²(θ/2) = (1 − cos θ)/2 or cos²(θ/2) = (1 + cos θ)/2. The result, times two, is a
// quadratic in x, which is then replaced by cos θ. In case 5, a cos(θ/2) = b cos θ gives a²(1 + x)
// = 2b²x², so 2b²x² − a²x − a²; with a = b = 1 this is (2x + 1)(x − 1).
MExpression MMoreTrigEquationsGenerator::halfAnglePolynomial(int kase, const MExpression& a,
                                                             const MExpression& b,
                                                             const MExpression& c)
{
    const MExpression x("x");
    const MExpression two(2);
    const MExpression four(4);
    MExpression p;
    switch (kase) {
    case 1:
        p = two * b * b * (x ^ two) - c * c * x + c * c - two * b * b;
        break;
    case 2:
        p = two * b * b * (x ^ two) + c * c * x - c * c;
        break;
    case 3:
        p = two * b * b * (x ^ two) + (four * b * c + a * a) * x + two * c * c - a * a;
        break;
    case 4:
        p = two * b * b * (x ^ two) + a * a * x + a * a - two * b * b;
        break;
    case 5:
        p = two * b * b * (x ^ two) - a * a * x - a * a;
        break;
    default:
        // The sixth form, a cos(θ/2) = c cos θ + b, is case 3 with b and c swapped and the sign of
        // its a² term in x changed.
        p = two * c * c * (x ^ two) + (four * b * c - a * a) * x + two * b * b - a * a;
        break;
    }
    p.simplifyWith(601);
    p.substitute('x', MExpression("cos(THETA)"), 1);
    return p;
}

bool MMoreTrigEquationsGenerator::makeHalfAngleEquation()
{
    const int kase = 1 + randomWeightedIndex(11, 6, 33, 11, 6);
    static const char* const kT1[6][3] = {{"1", "-1", "1"}, {"2", "-1", "1"}, {"3", "-1", "2"},
                                          {"4", "-1", "3"}, {"4", "-2", "3"},
                                          {"sqrt(3)", "-1", "1"}};
    // T2 as (a, c, b).
    static const char* const kT2[6][3] = {{"1", "1", "1"}, {"2", "1", "1"}, {"3", "1", "2"},
                                          {"4", "1", "3"}, {"4", "2", "3"},
                                          {"sqrt(3)", "1", "1"}};
    MExpression a(1);
    MExpression b(1);
    MExpression c(1);
    if (kase == 1 && randomChance(50))
        c = MExpression("sqrt(3)");
    if (kase == 4 && randomChance(50))
        a = MExpression("sqrt(3)");
    // For form 3 with row (2, −1, 1): a = 2, b = −1 and c = 1, the display is 2 sin(θ/2) + cos θ −
    // 1, and the polynomial is 2x² − 2, so cos θ = ±1.
    if (kase == 3 || kase == 6) {
        const int i = randomInt(0, 5);
        const auto& row = kase == 3 ? kT1[i] : kT2[i];
        a = MExpression(row[0]);
        // kT2 stores c before b, so the swap here gives form 6 its b and c.
        b = MExpression(kase == 3 ? row[1] : row[2]);
        c = MExpression(kase == 3 ? row[2] : row[1]);
    }
    // One sign change half the time: of the right-hand coefficients or of
    // the half-angle one.
    const MExpression minusOne(-1);
    if (randomChance(50)) {
        const bool rightHand = randomChance(65);
        // In forms 3 and 6 both right-hand terms change sign together. Elsewhere the single
        // right-hand coefficient is b, and the half-angle coefficient is c in forms 1 and 2 but a
        // in forms 4 and 5.
        if (kase == 3 || kase == 6) {
            if (rightHand) {
                b = minusOne * b;
                c = minusOne * c;
            } else {
                a = minusOne * a;
            }
        } else if (rightHand) {
            b = minusOne * b;
        } else if (kase <= 2) {
            c = minusOne * c;
        } else {
            a = minusOne * a;
        }
    }
    const MExpression theta = thetaExpression();
    const MExpression half = theta / MExpression(2);
    switch (kase) {
    case 1:
        displayForm = c * makeSin(half) - b * makeSin(theta);
        break;
    case 2:
        displayForm = c * makeSin(half) - b * makeCos(theta);
        break;
    case 3:
        displayForm = a * makeSin(half) - b * makeCos(theta) - c;
        break;
    case 4:
        displayForm = a * makeCos(half) - b * makeSin(theta);
        break;
    case 5:
        displayForm = a * makeCos(half) - b * makeCos(theta);
        break;
    default:
        displayForm = a * makeCos(half) - c * makeCos(theta) - b;
        break;
    }
    // The factored form uses the same a, b and c after any sign change, so it matches the display.
    factoredForm = halfAnglePolynomial(kase, a, b, c);
    buildEquation(0);
    return true;
}

MMoreTrigEquationsGenerator::SumParts MMoreTrigEquationsGenerator::drawSumParts()
{
    SumParts s;
    // p and q are both even from 2 to 8, or both made odd from 1 to 7, so p + q and |p − q| are
    // even and h and e are whole multiples of x. Equal values are redrawn, since they would give e
    // = 0·x. For example, p = 6 and q = 2 give h = 4x and e = 2x.
    do {
        s.p = 2 * randomInt(1, 4);
        s.q = 2 * randomInt(1, 4);
        if (randomChance(50)) {
            --s.p;
            --s.q;
        }
    } while (s.p == s.q);
    s.h = multipleOfX((s.p + s.q) / 2);
    s.e = multipleOfX(std::abs(s.p - s.q) / 2);
    // f from 1 to 4 picks one of the four identities in sumForms.
    s.f = randomInt(1, 4);
    return s;
}

namespace {

// The four sum-to-product identities, with h = (p + q)x/2 and e = |p − q|x/2. With p = 6, q = 2
// and f = 1, sin 6x + sin 2x becomes 2 sin 4x cos 2x.
void sumForms(int f, const MExpression& px, const MExpression& qx, const MExpression& h,
              const MExpression& e, MExpression& display, MExpression& factored)
{
    const MExpression two(2);
    switch (f) {
    case 1:
        display = makeSin(px) + makeSin(qx);
        factored = two * makeSin(h) * makeCos(e);
        break;
    case 2:
        display = makeSin(px) - makeSin(qx);
        factored = two * makeCos(h) * makeSin(e);
        break;
    case 3:
        display = makeCos(px) + makeCos(qx);
        factored = two * makeCos(h) * makeCos(e);
        break;
    default:
        display = makeCos(px) - makeCos(qx);
        factored = MExpression(-2) * makeSin(h) * makeSin(e);
        break;
    }
}

} // namespace

bool MMoreTrigEquationsGenerator::makeSumToProductEquation()
{
    const SumParts s = drawSumParts();
    sumForms(s.f, multipleOfX(s.p), multipleOfX(s.q), s.h, s.e, displayForm, factoredForm);
    buildEquation(0);
    return true;
}

bool MMoreTrigEquationsGenerator::makeSumToProductFactorEquation()
{
    for (int draw = 0; draw < kMaxDraws; ++draw) {
        const SumParts s = drawSumParts();
        MExpression display;
        MExpression factored;
        sumForms(s.f, multipleOfX(s.p), multipleOfX(s.q), s.h, s.e, display, factored);
        // For a difference, sin e built from |p − q| has the opposite sign of sin((p − q)x/2) when
        // p < q, so the product is negated to equal the display. This matters because a term is
        // added to both sides below.
        if ((s.f == 2 || s.f == 4) && s.p < s.q)
            factored = MExpression(-1) * factored;
        const bool first = randomChance(50);
        MExpression d;
        // d is one of the two factors, so adding it to the product leaves a common factor. With f
        // = 1 and sin h, 2 sin h cos e + sin h = sin h (2 cos e + 1).
        switch (s.f) {
        case 1:
            d = first ? makeSin(s.h) : makeCos(s.e);
            break;
        case 2:
            d = first ? makeCos(s.h) : makeSin(s.e);
            break;
        case 3:
            d = first ? makeCos(s.h) : makeCos(s.e);
            break;
        default:
            d = first ? makeSin(s.h) : makeSin(s.e);
            break;
        }
        if (randomChance(50))
            d.negateAndSimplify(600, nullptr);
        display += d;
        factored += d;
        factored.simplifyWith(601);
        display.simplifyWith(600);
        // Three terms means d neither merged with nor cancelled a term of the sum. With p = 3, q =
        // 1, f = 3 and d = cos x, cos 3x + cos x + cos x simplifies to two terms, so the draw is
        // repeated.
        if (termCount(display) != 3)
            continue;
        displayForm = display;
        factoredForm = factored;
        buildEquation(0);
        return true;
    }
    return false;
}

bool MMoreTrigEquationsGenerator::addWrongGeneralSolutionSets()
{
    for (int draw = 0; draw < kMaxDraws; ++draw) {
        // Each try starts from a copy of the real solutions with some dropped, then may add scaled
        // general solutions built from a special angle and a period of 360 or 180.
        MSolutionSet wrong(solutions);
        wrong.dropRandomly(50);
        while (randomChance(30)) {
            const double angle = randomSpecialAngle(false);
            const int period = randomChance(50) ? 360 : 180;
            MExpression v = MExpression(int(angle)) + MExpression(period) * MExpression("n");
            if (!degrees())
                v = degreesToRadianExpression(v);
            MSolutionSet one;
            one.include(v, 1);
            const int k = randomInt(2, 7);
            one.shiftAndScale(MExpression(0), MExpression(k));
            formatGeneralSolutions(one);
            wrong.unite(one);
            wrong.removeCoveredSolutions();
        }
        // The set is refused when it is empty, equal to the answer, or naming the same angles over
        // a common period. After kMaxDraws tries nothing is offered and the function returns
        // false.
        if (wrong.getCount() == 0 || wrong == solutions ||
            sameAnglesOverCommonPeriod(wrong, solutions, degrees()))
            continue;
        offerSet(wrong);
        return true;
    }
    return false;
}

void MMoreTrigEquationsGenerator::buildQuestion(bool variant)
{
    m_options = activeOptions();
    buildingVariant = variant;
    angleUnitCode = m_options.unitIndex == 1 ? MExpression::AngleRadians : MExpression::AngleDegrees;
    // Only a main question draws the kind and the interval mode; a variant keeps them, so it is
    // the same kind of equation.
    if (!variant) {
        // The kind numbers match the switch below: 1 is double-angle, 2 half-angle, 3
        // sum-to-product and 4 the factoring form.
        questionKind =
            1 + randomEnabledIndex(m_options.doubleAngle, m_options.halfAngle,
                                   m_options.sumToProduct, m_options.sumToProductHarder);
        const bool thetaKinds = m_options.doubleAngle || m_options.halfAngle;
        const bool xKinds = m_options.sumToProduct || m_options.sumToProductHarder;
        // The mode is 3 when both θ and x kinds are on, 1 for θ only, and 2 otherwise.
        // updateDirections works out the same value for its text, so the two formulas must change
        // together.
        intervalMode = thetaKinds && xKinds ? 3 : thetaKinds ? 1 : 2;
    }
    bool made = false;
    switch (questionKind) {
    case 1:
        made = makeDoubleAngleEquation();
        break;
    case 2:
        made = makeHalfAngleEquation();
        break;
    case 3:
        made = makeSumToProductEquation();
        break;
    default:
        made = makeSumToProductFactorEquation();
        break;
    }
    if (!made || !solved) {
        restart = true;
        return;
    }
    applyUnits();
    finishSolutions(!isXKind(questionKind));
    // A variant whose general solutions name the answer's angles in other
    // words would show the answer twice.
    if (variant && isXKind(questionKind) &&
        sameAnglesOverCommonPeriod(solutions, m_answer, degrees())) {
        restart = true;
        return;
    }
    answerContent.append(shownSet(solutions));
    if (variant)
        return;
    // The answer is kept for the variants' repeat check above.
    m_answer = solutions;
    questionContent.add(MMathObject(equation));
    signature[4] = solutions.fingerprint();
    signature[5] = questionKind;
    // x kinds get general-solution wrong sets; the other kinds use addWrongSolutionSets, with
    // allowEmpty drawn true one time in ten.
    if (isXKind(questionKind)) {
        addWrongGeneralSolutionSets();
        // If no wrong set like the answer can be made, one more generic wrong set is tried in its
        // place.
        if (!addWrongSetLikeAnswer())
            addWrongGeneralSolutionSets();
    } else {
        const bool allowEmpty = randomChance(10);
        addWrongSolutionSets(allowEmpty);
        if (!addWrongSetLikeAnswer())
            addWrongSolutionSets(allowEmpty);
    }
    const MExpQuestion* q = currentQuestion();
    // Multiple choice or an answer shape needs only a fixed gap; otherwise the gap leaves room for
    // the written answer's height plus 400.
    if (activeMultipleChoice() || (q && q->answerShape()))
        setSpaceTrailing(250);
    else
        setSpaceTrailing(answerContent.measure().height() + 400);
}

void MMoreTrigEquationsGenerator::updateDirections()
{
    const MMoreTrigEquationsOptionsRecord options = activeOptions();
    const bool radians = options.unitIndex == 1;
    const bool thetaKinds = options.doubleAngle || options.halfAngle;
    const bool xKinds = options.sumToProduct || options.sumToProductHarder;
    const int mode = thetaKinds && xKinds ? 3 : thetaKinds ? 1 : 2;
    if (mode == 3)
        setDefaultDirections(
            radians ? "Solve each equation using radians.  For equations that use [theta], "
                      "restrict your answers to \\[[0], [2pi]).  For ones that use [x], provide "
                      "all solutions."
                    : "Solve each equation using degrees.  For equations that use [theta], "
                      "restrict your answers to \\[0\xC2\xB0, 360\xC2\xB0).  For ones that use "
                      "[x], provide all solutions.");
    else if (mode == 1)
        setDefaultDirections(radians ? "Solve each equation for [0 <= theta < 2*pi]."
                                     : "Solve each equation for [0 <= theta < 360 degrees].");
    else
        setDefaultDirections(radians ? "Find all solutions to each equation in radians."
                                     : "Find all solutions to each equation in degrees.");
    const bool kinds[4] = {options.doubleAngle, options.halfAngle, options.sumToProduct,
                           options.sumToProductHarder};
    static const char* const kSuffixes[4] = {
        " - Double-Angle Identities", " - Half-Angle Identities", " - Sum-to-Product Identities",
        " - Sum-to-Product then Factor"};
    // Counts the enabled kinds and remembers the last one, which is the only one when on is 1.
    int on = 0;
    int only = 0;
    for (int i = 0; i < 4; ++i)
        if (kinds[i]) {
            ++on;
            only = i;
        }
    CString description("Harder Trig Equations");
    // A single kind names itself in the title and all four add " - All Types"; two, three or none
    // leave the bare title.
    if (on == 1)
        description += kSuffixes[only];
    else if (on == 4)
        description += " - All Types";
    setDescription(description);
}
