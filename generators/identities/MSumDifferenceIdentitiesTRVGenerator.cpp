/*
 * Makes sum and difference identity questions of five kinds chosen by the complexity option: exact
 * values at sums or differences of special angles, expanded formulas to evaluate or simplify, a
 * function of a sum of inverse functions written algebraically, and identities verified in four
 * lines. buildQuestion draws the unit, sign and function once per question, keeping them for
 * variants, then hands off to one maker. Each maker draws inside a bounded loop and sets restart
 * when the bound is reached or the result is unsuitable. The verification kind keeps its operands,
 * factors and lines in members, which makeWrongAnswer rebuilds with misapplied formulas to give
 * wrong derivations.
 */
#include "generators/identities/MSumDifferenceIdentitiesTRVGenerator.h"

#include "Common/MMathObject.h"
#include "Common/expression/TrigValues.h"
#include "Common/relations/MEquation.h"
#include "document/MExpQuestion.h"
#include "generators/common/AnswerBuilders.h"
#include "generators/common/RandomValues.h"
#include "generators/common/TrigExpressionBuilders.h"
#include "util/core/NumericHelpers.h"
#include "util/core/Random.h"

namespace {

constexpr int kStandard = 600;

MExpression simplified(MExpression e)
{
    e.simplifyWith(kStandard);
    return e;
}

// a + b or a - b.
MExpression combined(const MExpression& a, int sign, const MExpression& b)
{
    // Any positive sign gives a sum and anything else a difference, so callers pass +1 or -1, or
    // -sign to flip the operator.
    return sign > 0 ? a + b : a - b;
}

} // namespace

MExpression sumDifferenceExpansion(int sign, int function, const MExpression& alpha,
                                   const MExpression& beta)
{
    switch (function) {
    case 0:
        return combined(makeSin(alpha) * makeCos(beta), sign, makeCos(alpha) * makeSin(beta));
    case 1:
        // Cosine takes the opposite operator to the angle's sign: cos(a + b) = cos a cos b − sin a
        // sin b.
        return combined(makeCos(alpha) * makeCos(beta), -sign, makeSin(alpha) * makeSin(beta));
    case 2:
        // The tangent denominator also takes the flipped sign: (tan a + tan b) / (1 − tan a tan b)
        // for a sum.
        return combined(makeTan(alpha), sign, makeTan(beta)) /
               combined(MExpression(1), -sign, makeTan(alpha) * makeTan(beta));
    default:
        return MExpression(0);
    }
}

M_IMPLEMENT_SERIAL(MSumDifferenceIdentitiesTRVGenerator, CObject, 1)

MSumDifferenceIdentitiesTRVGenerator::MSumDifferenceIdentitiesTRVGenerator()
{
    kindCode = kKindCode;
    // The constructor starts in the Simplify kind, matching the directions and description set
    // here.
    choiceMode = 2;
    variable = MExpression("x");
    setDefaultDirections("Simplify.");
    setDescription("Angle Sum/Difference - Algebraic Expression");
}

MSumDifferenceIdentitiesTRVGenerator::~MSumDifferenceIdentitiesTRVGenerator() = default;

MMathList MSumDifferenceIdentitiesTRVGenerator::exactValueList(int degrees, int function)
{
    MExpression value;
    // Angles without an exact value from exactTrigValueAt15 become an illegal expression rather
    // than an empty list.
    if (!exactTrigValueAt15(function, degrees, &value))
        value = makeIllegal();
    return MMathList(MMathObject(value));
}

MMathList MSumDifferenceIdentitiesTRVGenerator::wrongFormulaList(int a, int b, int function)
{
    MExpression sinA, cosA, sinB, cosB, tanA, tanB;
    // All six ratios are computed once, so every attempt only recombines them.
    exactTrigValue(0, &sinA, a, true);
    exactTrigValue(1, &cosA, a, true);
    exactTrigValue(0, &sinB, b, true);
    exactTrigValue(1, &cosB, b, true);
    exactTrigValue(2, &tanA, a, true);
    exactTrigValue(2, &tanB, b, true);
    for (int attempt = 1; attempt <= kMaxWrongFormulaAttempts; ++attempt) {
        MExpression value;
        // In the first 10 attempts, tangent uses the same operator in numerator and denominator.
        // Later attempts and the other functions pair sines and cosines of a and b at random with
        // a random operator.
        if (function == 2 && attempt <= 10) {
            // The sign in the denominator is the wrong one.
            if (randomChance(50))
                value = (tanA + tanB) / (MExpression(1) + tanA * tanB);
            else
                value = (tanA - tanB) / (MExpression(1) - tanA * tanB);
        } else {
            const MExpression p = randomChance(50) ? sinA : cosA;
            const MExpression q = randomChance(50) ? sinB : cosB;
            const MExpression r = randomChance(50) ? sinA : cosA;
            const MExpression u = randomChance(50) ? sinB : cosB;
            value = randomChance(50) ? p * q - r * u : p * q + r * u;
        }
        value.simplifyWith(kStandard);
        // Only a well-formed value that is not an integer is accepted; the first such value ends
        // the search.
        if (value.isWellFormed() && !value.isInteger())
            return MMathList(MMathObject(value));
    }
    return MMathList();
}

MExpression MSumDifferenceIdentitiesTRVGenerator::randomSpecialArgument(int kind)
{
    return randomSpecialTrigValue(kind, 0, false);
}

MExpression MSumDifferenceIdentitiesTRVGenerator::randomAlgebraicArgument()
{
    const MExpression x("x");
    MExpression e;
    // Case 0 returns x unsimplified. Any value past case 5 falls to the default, 3x.
    switch (randomWeightedValue(10, 8, 4, 4, 2, 3, 3, 0, 1, 2, 3, 4, 5, 6)) {
    case 0: return x;
    case 1: e = MExpression(2) * x; break;
    case 2: e = MExpression(4) * x; break;
    case 3: e = x / MExpression(2); break;
    case 4: e = MExpression(1) / x; break;
    case 5: e = makeSquareRoot(x); break;
    default: e = MExpression(3) * x; break;
    }
    return simplified(e);
}

MExpression MSumDifferenceIdentitiesTRVGenerator::angleDisplayForm(const MExpression& e) const
{
    return angleUnit == MExpression::AngleDegrees ? e.withDegreeSigns() : e;
}

void MSumDifferenceIdentitiesTRVGenerator::buildQuestion(bool variant)
{
    m_options = activeOptions();
    if (!variant) {
        // The degrees option gives 90 and radians 91; Either picks each half the time.
        angleUnit = m_options.units == MSumDifferenceOptionsRecord::kDegrees ? 90
                    : m_options.units == MSumDifferenceOptionsRecord::kEither && randomChance(50)
                        ? 90
                        : 91;
        sign = randomInt(-1, 1, true);
        functionIndex = randomEnabledIndex(m_options.sine, m_options.cosine, m_options.tangent);
    }
    switch (m_options.complexity) {
    case MSumDifferenceOptionsRecord::kNumericAngle:
        makeNumericAngleQuestion(variant);
        break;
    case MSumDifferenceOptionsRecord::kNumericExpression:
        makeNumericExpressionQuestion(variant);
        break;
    case MSumDifferenceOptionsRecord::kSimplify:
        makeSimplifyQuestion(variant);
        break;
    case MSumDifferenceOptionsRecord::kTrigToAlgebra:
        makeTrigToAlgebraQuestion(variant);
        break;
    default: makeVerifyQuestion(); break;
    }
    // The kind is stored in slot 5, so signatures of different kinds differ even when the other
    // slots match.
    signature[5] = m_options.complexity;
    if (!variant) {
        // Multiple choice leaves a fixed space; free response leaves the answer's height plus 400.
        if (activeMultipleChoice())
            setSpaceTrailing(250);
        else
            setSpaceTrailing(answerContent.measure().height() + 400);
    }
}

void MSumDifferenceIdentitiesTRVGenerator::updateDirections()
{
    static const char* const texts[5][2] = {
        {"Find the exact value of each.", "Angle Sum/Difference - Numeric Angle"},
        {"Find the exact value of each.", "Angle Sum/Difference - Numeric Expression"},
        {"Simplify.", "Angle Sum/Difference - Algebraic Expression"},
        {"Write each trigonometric expression as an algebraic expression.",
         "Angle Sum/Difference - Trig to Algebra"},
        {"Verify each identity.", "Angle Sum/Difference - Verify Identity"},
    };
    const MSumDifferenceOptionsRecord options = activeOptions();
    setDefaultDirections(texts[options.complexity][0]);
    setDescription(texts[options.complexity][1]);
    if (MExpQuestion* q = currentQuestion())
        q->setPrompt(texts[options.complexity][0]);
}

void MSumDifferenceIdentitiesTRVGenerator::makeNumericAngleQuestion(bool variant)
{
    int a = 0;
    int b = 0;
    int angle = 0;
    bool found = false;
    // Special angles are drawn until their sum or difference is no special angle itself. For
    // example, 45 and 30 with sign −1 give 15, whose value needs the identity.
    for (int draw = 0; draw < kMaxDraws && !found; ++draw) {
        a = roundToInt(randomSpecialAngle(true));
        b = roundToInt(randomSpecialAngle(true));
        angle = a + sign * b;
        found = !isSpecialAngle(angle);
    }
    if (!found) {
        restart = true;
        return;
    }
    // The answer is made before the variant return, so a variant gets a new answer without a new
    // question.
    answerContent = exactValueList(angle, functionIndex);
    if (variant)
        return;

    MExpression argument;
    if (angleUnit == MExpression::AngleRadians) {
        argument = degreesToRadianExpression(double(angle));
    } else {
        argument = MExpression(angle);
        argument.addDegreeSigns();
    }
    MExpression asked = makeTrigByIndex(functionIndex, argument);
    asked.setDisplayCodeEverywhere(angleUnit);
    questionContent.add(MMathObject(asked));
    signature[0] = angle;
    signature[1] = sign;
    signature[2] = functionIndex;
    choiceMode = 1;
    deferredMode = 2;

    // The normalised angle is compared with the listed angles so that the correct value is not
    // offered twice.
    const int c = roundToInt(normalizeDegrees(angle));
    const int* others = nullptr;
    // Distractors are values of the same function at other odd multiples of 15. For tangent the
    // list stays inside quadrants where its sign differs from sine and cosine.
    static const int tangents[4] = {15, 75, 105, 165};
    static const int sinesAndCosines[4] = {15, 75, 195, 255};
    others = functionIndex == 2 ? tangents : sinesAndCosines;
    for (int i = 0; i < 4; ++i)
        if (others[i] != c)
            addDeferredChoice(exactValueList(others[i], functionIndex));
    // One more distractor gives another function at the right angle: sine or cosine for a tangent
    // question, tangent otherwise.
    if (functionIndex == 2) {
        const int other = randomInt(0, 1);
        addDeferredChoice(exactValueList(c, other));
    } else {
        addDeferredChoice(exactValueList(c, 2));
    }
    const MMathList wrong = wrongFormulaList(a, b, functionIndex);
    if (wrong.getCount() > 0)
        addDeferredChoice(wrong);
}

void MSumDifferenceIdentitiesTRVGenerator::makeNumericExpressionQuestion(bool variant)
{
    // Variants of this kind draw a new function, unlike the other kinds.
    if (variant)
        functionIndex = randomInt(0, 2);
    int c = 0;
    int value = 0;
    int d = 0;
    bool found = false;
    for (int draw = 0; draw < kMaxDraws && !found; ++draw) {
        const bool upTo180 = randomChance(50);
        c = roundToInt(randomSpecialAngle(upTo180));
        // c = 0 leaves no value between 1 and c − 1, and tangent has no value at 90 or 270, so
        // those draws are skipped.
        if (c == 0 || (functionIndex == 2 && (c == 90 || c == 270)))
            continue;
        const bool radians = angleUnit == MExpression::AngleRadians;
        if (sign > 0) {
            // A sum splits c as value + d with both in 1..c−1; for example c = 60 and value 20
            // give d = 40, so sin 20° cos 40° + cos 20° sin 40° = sin 60°. In radians the value is
            // a multiple of 10.
            value = radians ? 10 * randomInt(1, (c - 1) / 10) : randomInt(1, c - 1);
            d = c - value;
        } else {
            // A difference takes value in c+1..2c−1 and d = value − c, so value − d = c with d
            // below c; for example c = 45 and value 80 give d = 35.
            value = radians ? 10 * randomInt((c + 1) / 10, (2 * c - 1) / 10)
                            : randomInt(c + 1, 2 * c - 1);
            d = value - c;
        }
        // Neither part may be a special angle, otherwise the expression could be evaluated term by
        // term without the identity.
        found = !isSpecialAngle(value) && !isSpecialAngle(d);
    }
    if (!found) {
        restart = true;
        return;
    }
    MExpression exact;
    if (!exactTrigValue(functionIndex, &exact, c, true))
        exact = makeIllegal();
    answerContent.add(MMathObject(exact));
    if (variant)
        return;

    MExpression first;
    MExpression second;
    if (angleUnit == MExpression::AngleRadians) {
        first = degreesToRadianExpression(double(value));
        second = degreesToRadianExpression(double(d));
    } else {
        first = MExpression(value).withDegreeSigns();
        second = MExpression(d).withDegreeSigns();
    }
    MExpression asked = sumDifferenceExpansion(sign, functionIndex, first, second);
    asked.setDisplayCodeEverywhere(angleUnit);
    questionContent.add(MMathObject(asked));
    signature[0] = c;
    signature[1] = functionIndex;
    signature[2] = value;
    choiceMode = 1;
}

void MSumDifferenceIdentitiesTRVGenerator::makeSimplifyQuestion(bool variant)
{
    if (!variant)
        variable = randomChance(30) ? MExpression("THETA") : randomVariableExpression("uvx");
    int g = 0;
    int f = 0;
    bool found = false;
    for (int draw = 0; draw < kMaxDraws && !found; ++draw) {
        g = randomInt(-6, 6, true);
        f = randomInt(-6, 6, true);
        // A zero total would collapse the answer's argument to 0; for example g = 4, f = −1 and
        // sign 1 give the answer sin 3x.
        found = g + sign * f != 0;
    }
    if (!found) {
        restart = true;
        return;
    }
    const MExpression argument = simplified(MExpression(g + sign * f) * variable);
    answerContent.add(MMathObject(makeTrigByIndex(functionIndex, argument)));
    if (variant)
        return;

    questionContent.add(MMathObject(sumDifferenceExpansion(sign, functionIndex,
                                                           simplified(MExpression(g) * variable),
                                                           simplified(MExpression(f) * variable))));
    // g and f both lie in −6..6, so 100g + f encodes the pair.
    signature[0] = 100 * g + f;
    signature[1] = functionIndex;
    signature[2] = sign;
    choiceMode = 1;
    deferredMode = 3;
    deferredPercent = 75;
    // Tangent has no co-function here, so it gets only the wrong-operator distractor.
    if (functionIndex != 2)
        addDeferredChoice(makeTrigByIndex(1 - functionIndex, argument));
    // When g equals sign·f, the wrong-operator argument g − sign·f would be 0, so those
    // distractors are skipped.
    if (g != sign * f) {
        const MExpression other = simplified(MExpression(g - sign * f) * variable);
        addDeferredChoice(makeTrigByIndex(functionIndex, other));
        if (functionIndex != 2)
            addDeferredChoice(makeTrigByIndex(1 - functionIndex, other));
    }
}

void MSumDifferenceIdentitiesTRVGenerator::makeTrigToAlgebraQuestion(bool variant)
{
    int p = 0;
    int q = 0;
    MExpression h;
    MExpression l;
    bool found = false;
    for (int draw = 0; draw < kMaxDraws && !found; ++draw) {
        p = randomInt(0, 2);
        q = randomInt(0, 2);
        // The first term is a special value 80% of the time; the second is always algebraic.
        if (randomChance(80))
            h = randomSpecialArgument(p);
        else
            h = randomAlgebraicArgument();
        l = randomAlgebraicArgument();
        // A draw is rejected only when both terms have the same function and equivalent arguments,
        // which would make the two inverse terms identical.
        found = !(p == q && h.isEquivalent(l));
    }
    if (!found) {
        restart = true;
        return;
    }
    // The swap lets the special term appear second as well as first.
    if (randomChance(50)) {
        std::swap(p, q);
        swapExpressions(h, l);
    }
    MExpression sinA, cosA, tanA, sinB, cosB, tanB;
    // Each trig ratio of each inverse term is made from its argument, so the formula can be
    // applied to algebraic values.
    trigRatioFromRatio(0, sinA, p, h);
    trigRatioFromRatio(1, cosA, p, h);
    trigRatioFromRatio(2, tanA, p, h);
    trigRatioFromRatio(0, sinB, q, l);
    trigRatioFromRatio(1, cosB, q, l);
    trigRatioFromRatio(2, tanB, q, l);
    MExpression answer;
    switch (functionIndex) {
    case 0: answer = combined(sinA * cosB, sign, cosA * sinB); break;
    case 1: answer = combined(cosA * cosB, -sign, sinA * sinB); break;
    default:
        answer = combined(tanA, sign, tanB) / combined(MExpression(1), -sign, tanA * tanB);
        break;
    }
    answer.simplifyWith(kStandard);
    // Absolute values are removed between two simplifications so the second can combine what the
    // removal exposes.
    answer.removeAbsoluteValues();
    answer.simplifyWith(kStandard);
    answerContent.add(MMathObject(answer));
    const int size = answer.complexity();
    // Answers with a complexity outside 5..15 are too trivial or too long, and the whole question
    // is remade.
    if (size < 5 || size > 15) {
        restart = true;
        return;
    }
    if (variant)
        return;

    questionContent.add(MMathObject(makeTrigByIndex(
        functionIndex,
        combined(makeInverseTrigByIndex(p, h), sign, makeInverseTrigByIndex(q, l)))));
    signature[0] = int(h.hash()) + 100 * p;
    signature[1] = int(l.hash()) + 100 * q;
    // A sum reads the same with its terms swapped, so the pair is sorted for sums only, making
    // both orders give one signature.
    if (sign > 0)
        sortPair(signature[0], signature[1]);
    signature[2] = functionIndex;
    signature[3] = sign;
    choiceMode = 1;
}

void MSumDifferenceIdentitiesTRVGenerator::setFactors(int, int function, const MExpression& first,
                                                      const MExpression& second)
{
    // Factors are placed so that slots 0·1 and 2·3 form the correct products of the formula;
    // tangent fills only slots 0 and 1.
    switch (function) {
    case 0:
        factors[0] = makeSin(first);
        factors[1] = makeCos(second);
        factors[2] = makeCos(first);
        factors[3] = makeSin(second);
        break;
    case 1:
        factors[0] = makeCos(first);
        factors[1] = makeCos(second);
        factors[2] = makeSin(first);
        factors[3] = makeSin(second);
        break;
    default:
        factors[0] = makeTan(first);
        factors[1] = makeTan(second);
        break;
    }
    for (int i = 0; i < 4; ++i) {
        // Display copies are taken before evaluation, so the expansion line keeps the unevaluated
        // functions with degree signs where degrees are used.
        displayFactors[i] = angleDisplayForm(factors[i]);
        factors[i].setDisplayCodeEverywhere(angleUnit);
        displayFactors[i].setDisplayCodeEverywhere(angleUnit);
    }
}

void MSumDifferenceIdentitiesTRVGenerator::evaluateFactors(bool corrupt)
{
    for (MExpression& factor : factors) {
        // Factors with a variable are always simplified. When corrupt is set, each constant factor
        // is, three times in four, replaced by a random −1, 0 or 1 instead of its true value.
        if (!corrupt || factor.variableCount(true, true) > 0) {
            factor.simplifyWith(kStandard);
        } else if (randomChance(75)) {
            const int value = randomInt(-1, 1);
            factor = MExpression(value);
        }
    }
}

namespace {

// The shape of an expansion over the four factors.
MExpression expansionShape(int sign, int function, bool wrongPairing, const MExpression* f)
{
    const MExpression& f0 = f[0];
    const MExpression& f1 = f[1];
    const MExpression& f2 = f[2];
    const MExpression& f3 = f[3];
    switch (function) {
    case 0:
        // Wrong pairing multiplies slot 0 with 2 and 1 with 3, giving a first-angle product and a
        // second-angle product; for tangent it keeps the angle's sign in the denominator.
        return wrongPairing ? combined(f0 * f2, sign, f1 * f3) : combined(f0 * f1, sign, f2 * f3);
    case 1:
        return wrongPairing ? combined(f0 * f2, -sign, f1 * f3)
                            : combined(f0 * f1, -sign, f2 * f3);
    default:
        return wrongPairing ? combined(f0, sign, f1) / combined(MExpression(1), sign, f0 * f1)
                            : combined(f0, sign, f1) / combined(MExpression(1), -sign, f0 * f1);
    }
}

} // namespace

void MSumDifferenceIdentitiesTRVGenerator::buildExpansionLines(int factorSign, int function,
                                                               bool wrongPairing, bool corrupt)
{
    // The expansion line must be built before evaluateFactors, which overwrites factors in place;
    // only the value line uses the evaluated factors.
    expansionLine = expansionShape(factorSign, function, wrongPairing, displayFactors);
    expansionLine.setDisplayCodeEverywhere(angleUnit);
    evaluateFactors(corrupt);
    valueLine = expansionShape(factorSign, function, wrongPairing, factors);
    valueLine.setDisplayCodeEverywhere(angleUnit);
}

MMathList MSumDifferenceIdentitiesTRVGenerator::derivation() const
{
    MMathList lines;
    lines.appendObjectLine(MMathObject(leftSide));
    // The left side stands alone, and the three following lines each start with "= ".
    for (const MExpression* e : {&expansionLine, &valueLine, &rightSide}) {
        MMathList line;
        line.add(MMathObject("= "));
        line.add(MMathObject(*e));
        lines.appendLine(line);
    }
    lines.setFontSize(kDerivationFontSize);
    return lines;
}

void MSumDifferenceIdentitiesTRVGenerator::makeVerifyQuestion()
{
    // Sine and cosine take 90, 180 or 270. Tangent uses the weighted draw over 45, 135 and 180,
    // which stays off 90 and 270, where tangent is undefined.
    const int a = functionIndex == 2 ? randomWeightedValue(1, 1, 1, 45, 135, 180)
                                     : 90 * randomInt(1, 3);
    firstOperand = angleUnit == MExpression::AngleRadians ? degreesToRadianExpression(double(a))
                                                          : MExpression(a);
    secondOperand = MExpression("THETA");
    if (randomChance(50))
        swapExpressions(firstOperand, secondOperand);
    buildVerification();
}

void MSumDifferenceIdentitiesTRVGenerator::buildVerification()
{
    leftSide = makeTrigByIndex(
        functionIndex,
        combined(angleDisplayForm(firstOperand), sign, angleDisplayForm(secondOperand)));
    leftSide.setDisplayCodeEverywhere(angleUnit);
    setFactors(sign, functionIndex, firstOperand, secondOperand);
    buildExpansionLines(sign, functionIndex, false, false);
    // The right side is whatever the correct value line simplifies to, so the shown identity holds
    // by construction, as in sin(90° + θ) = cos θ.
    rightSide = simplified(valueLine);

    questionContent.add(MMathObject(MEquation(leftSide, rightSide)));
    answerContent = derivation();
    signature[0] = int(rightSide.hash());
    signature[1] = functionIndex;
    signature[2] = sign;
    choiceMode = 0;
}

void MSumDifferenceIdentitiesTRVGenerator::makeVerifyQuestionForTest(int unit, int function,
                                                                     int questionSign, int a,
                                                                     bool thetaFirst)
{
    // Both contents are cleared because buildVerification appends to the question.
    questionContent.clear();
    answerContent.clear();
    angleUnit = unit;
    functionIndex = function;
    sign = questionSign;
    firstOperand = unit == MExpression::AngleRadians ? degreesToRadianExpression(double(a))
                                                     : MExpression(a);
    secondOperand = MExpression("THETA");
    if (thetaFirst)
        swapExpressions(firstOperand, secondOperand);
    buildVerification();
}

// The misapplied derivation reuses the last verification's operands and keeps its leftSide and
// rightSide, so only the middle lines go wrong. It changes the function to its co-function (not
// for tangent), or else may flip the sign; then it may pair the factors wrongly or corrupt their
// values.
MMathList MSumDifferenceIdentitiesTRVGenerator::makeWrongAnswer()
{
    int function = functionIndex;
    int wrongSign = sign;
    if (randomChance(50) && functionIndex != 2)
        function = 1 - functionIndex;
    else if (randomChance(50))
        wrongSign = -sign;
    const bool wrongPairing = randomChance(35);
    const bool corrupt = randomChance(35);
    setFactors(wrongSign, function, firstOperand, secondOperand);
    buildExpansionLines(wrongSign, function, wrongPairing, corrupt);
    return derivation();
}

M_IMPLEMENT_PRESET_SUBKIND(MSumDifferenceIdentitiesTrigProofsGenerator,
                           MSumDifferenceIdentitiesTRVGenerator)
{
    // This preset fixes the kind to verification questions.
    record.complexity = MSumDifferenceOptionsRecord::kVerify;
}
