/*
 * Builds "Multiple-Angle Identities" questions of two numeric kinds. One asks for the exact value
 * of a function at a special angle. The other asks for a double- or half-angle value of theta,
 * given one ratio and a range for theta. specialAngleExactValue reads exact values for reference
 * angles of 15, 22.5, 67.5 and 75 degrees from tables. multipleAngleValue applies the double- and
 * half-angle formulas to a triangle's signed sides. buildQuestion draws the unit, function and
 * multiplier once for the real question, and variants keep them and rebuild only answerContent.
 * The constructor sets choiceMode 2, the numeric builders set 1, and under 2 the set stays free
 * response.
 */
#include "generators/identities/MMultipleAngleIdentitiesGenerator.h"

#include "Common/MMathObject.h"
#include "Common/expression/TrigValues.h"
#include "Common/relations/MCompoundInequality.h"
#include "Common/relations/MEquation.h"
#include "document/MExpQuestion.h"
#include "document/MQuestion.h"
#include "generators/common/AnswerBuilders.h"
#include "generators/common/RandomValues.h"
#include "util/core/NumericHelpers.h"
#include "util/core/Random.h"

#include <cmath>

namespace {

constexpr int kStandard = 600;

MExpression simplified(MExpression e)
{
    e.simplifyWith(kStandard);
    return e;
}

MExpression root(const char* radicand)
{
    return makeSquareRoot(MExpression(radicand));
}

// The angle as a whole number when it is one, else as a decimal.
MExpression angleNumber(double degrees)
{
    // A value that nearlyEqual accepts as its rounded integer shows as that integer; 22.5 stays a
    // decimal.
    const int whole = roundToInt(degrees);
    return nearlyEqual(degrees, whole, 4) ? MExpression(whole) : MExpression(degrees);
}

} // namespace

MExpression specialAngleExactValue(int function, double degrees)
{
    // Finds the quarter and the reference angle: 105 degrees gives quarter 2 and reference 75.
    // Exactly 90, 180 or 270 falls into the next quarter.
    const double angle = normalizeDegrees(degrees);
    int quarter = 0;
    double reference = angle;
    if (angle < 90) {
        quarter = 1;
    } else if (angle < 180) {
        quarter = 2;
        reference = 180 - angle;
    } else if (angle < 270) {
        quarter = 3;
        reference = angle - 180;
    } else {
        quarter = 4;
        reference = 360 - angle;
    }
    static const double references[4] = {15, 22.5, 67.5, 75};
    int row = -1;
    for (int i = 0; i < 4; ++i)
        if (nearlyEqual(reference, references[i], 4))
            row = i;
    // Any other reference angle, or a function outside 0 to 2, gives 0.
    if (row < 0 || function < 0 || function > 2)
        return MExpression(0);

    // The radicands of the sine by row; the cosine reads the rows backwards.
    static const char* const sineRadicands[4] = {"2 - sqrt(3)", "2 - sqrt(2)", "2 + sqrt(2)",
                                                 "2 + sqrt(3)"};
    MExpression value;
    if (function == 2) {
        static const char* const positive[4] = {"2 - sqrt(3)", "sqrt(2) - 1", "1 + sqrt(2)",
                                                "2 + sqrt(3)"};
        static const char* const negative[4] = {"sqrt(3) - 2", "1 - sqrt(2)", "-1 - sqrt(2)",
                                                "-2 - sqrt(3)"};
        // The tangent tables hold signed values directly; the tangent is negative in quarters 2
        // and 4.
        const bool negativeTangent = quarter == 2 || quarter == 4;
        value = MExpression(negativeTangent ? negative[row] : positive[row]);
    } else {
        // The cosine reads the row mirrored because the reference angles pair off to 90 degrees,
        // 15 with 75 and 22.5 with 67.5. E.g. 105 degrees gives sine sqrt(2 + sqrt(3))/2 and
        // cosine -sqrt(2 - sqrt(3))/2.
        const char* radicand = function == 0 ? sineRadicands[row] : sineRadicands[3 - row];
        // The sine is negative in quarters 3 and 4, the cosine in quarters 2 and 3.
        const bool negativeValue =
            function == 0 ? quarter >= 3 : (quarter == 2 || quarter == 3);
        MExpression top = root(radicand);
        if (negativeValue)
            top = -top;
        value = top / MExpression(2);
    }
    value.simplifyWith(kStandard);
    return value;
}

MExpression multipleAngleValue(int function, int half, const MExpression& opposite,
                               const MExpression& adjacent, const MExpression& hypotenuse,
                               int rangeStartDegrees)
{
    // s, c and t are the ratios of indices 0 to 2 from the signed sides; indices 3 to 5 below are
    // their reciprocals.
    const MExpression s = trigRatioFromSides(0, opposite, adjacent, hypotenuse);
    const MExpression c = trigRatioFromSides(1, opposite, adjacent, hypotenuse);
    const MExpression t = trigRatioFromSides(2, opposite, adjacent, hypotenuse);
    const MExpression one(1);
    const MExpression two(2);
    MExpression value;
    // For the double angle the sides already carry theta's quadrant, so the formulas give the sign
    // with no further step.
    if (half == 0) {
        const MExpression sine = two * s * c;
        const MExpression cosine = two * (c ^ two) - one;
        const MExpression tangent = two * t / (one - (t ^ two));
        switch (function) {
        case 0: value = sine; break;
        case 1: value = cosine; break;
        case 2: value = tangent; break;
        case 3: value = one / sine; break;
        case 4: value = one / cosine; break;
        default: value = (one - (t ^ two)) / (two * t); break;
        }
    } else {
        // For the half angle each form is a root in c alone, so the sign must come from where half
        // the range start lies.
        switch (function) {
        case 0: value = makeSquareRoot((one - c) / two); break;
        case 1: value = makeSquareRoot((one + c) / two); break;
        case 2: value = makeSquareRoot((one - c) / (one + c)); break;
        case 3: value = makeSquareRoot(two / (one - c)); break;
        case 4: value = makeSquareRoot(two / (one + c)); break;
        default: value = makeSquareRoot((one + c) / (one - c)); break;
        }
        // Half the range start, brought into 0 to 359, picks the quarter. A start of 450 gives
        // 225, quarter 3, so functions 0 and 3 come out negative. The added 360 serves negative
        // starts.
        int h = (rangeStartDegrees / 2) % 360;
        if (h < 0)
            h += 360;
        const int quarter = h / 90 + 1;
        // Functions 0 and 3, 1 and 4, and 2 and 5 share a sign rule, as a function and its
        // reciprocal.
        const int kind = function % 3;
        const bool negative = kind == 0   ? quarter >= 3
                              : kind == 1 ? (quarter == 2 || quarter == 3)
                                          : (quarter == 2 || quarter == 4);
        if (negative)
            value = -value;
    }
    value.simplifyWith(kStandard);
    return value;
}

M_IMPLEMENT_SERIAL(MMultipleAngleIdentitiesGenerator, CObject, 1)

MMultipleAngleIdentitiesGenerator::MMultipleAngleIdentitiesGenerator()
{
    kindCode = kKindCode;
    // Starts in proof mode, so a format change is dropped until a numeric builder sets choiceMode
    // to 1.
    choiceMode = 2;
    setDefaultDirections("Find the exact value of each.");
    setDescription("Double/Half-Angle - Given Other Ratio + Quadrant");
}

void MMultipleAngleIdentitiesGenerator::setAnswerFormat(int format)
{
    if (choiceMode == 2)
        return;
    MRecordTopic::setAnswerFormat(format);
}

void MMultipleAngleIdentitiesGenerator::dialogToOptions()
{
    MRecordTopic::dialogToOptions();
    // A verification kind asked for as multiple choice is turned back to free response, and the
    // dialog is updated.
    if (record.isVerification() && multipleChoice != 0) {
        multipleChoice = 0;
        optionsToDialog();
    }
}

void MMultipleAngleIdentitiesGenerator::Serialize(CArchive& ar)
{
    MRecordTopic::Serialize(ar);
    // A loaded set gets the same correction after the base class has read it.
    if (!ar.IsStoring() && record.isVerification() && multipleChoice != 0) {
        multipleChoice = 0;
        optionsToDialog();
    }
}

MMathList MMultipleAngleIdentitiesGenerator::exactValueList(int function, double degrees)
{
    return MMathList(MMathObject(specialAngleExactValue(function, degrees)));
}

MExpression MMultipleAngleIdentitiesGenerator::angleExpressionOf(double degrees, int unit)
{
    if (unit != MExpression::AngleRadians)
        return angleNumber(degrees);
    // Twice every drawn angle is whole: an exact multiple of π.
    const int twice = roundToInt(2 * degrees);
    // E.g. 22.5 degrees gives 45 times PI over 360, simplified once before the division and once
    // after.
    MExpression e = MExpression(twice) * MExpression("PI");
    e.simplifyWith(kStandard);
    e = e / MExpression(360);
    e.simplifyWith(kStandard);
    return e;
}

void MMultipleAngleIdentitiesGenerator::buildQuestion(bool variant)
{
    m_options = activeOptions();
    if (!variant) {
        // Unit, function and multiplier are drawn only for the real question, and variants reuse
        // them. With either setting, each choice has a chance of one in two.
        angleUnit = m_options.units == MMultipleAngleOptionsRecord::kDegrees ? 90
                    : m_options.units == MMultipleAngleOptionsRecord::kEither && randomChance(50)
                        ? 90
                        : 91;
        functionIndex = randomEnabledIndex(m_options.sine, m_options.cosine, m_options.tangent);
        halfAngle =
            m_options.multiplier == MMultipleAngleOptionsRecord::kDoubleAngle                  ? 0
            : m_options.multiplier == MMultipleAngleOptionsRecord::kEither && randomChance(50) ? 0
                                                                                               : 1;
    }
    switch (m_options.complexity) {
    case MMultipleAngleOptionsRecord::kExactValue:
        makeExactValueQuestion(variant);
        break;
    case MMultipleAngleOptionsRecord::kGivenRatio:
        makeGivenRatioQuestion(variant);
        break;
    default: makeVerifyQuestion(); break;
    }
    signature[5] = m_options.complexity;
    if (!variant) {
        // A question gets 250 for multiple choice only once a builder has moved choiceMode off 2;
        // otherwise its room is the answer's height plus 400.
        if (activeMultipleChoice() && choiceMode != 2)
            setSpaceTrailing(250);
        else
            setSpaceTrailing(answerContent.measure().height() + 400);
    }
}

void MMultipleAngleIdentitiesGenerator::updateDirections()
{
    const MMultipleAngleOptionsRecord options = activeOptions();
    CString directions;
    CString description;
    switch (options.complexity) {
    case MMultipleAngleOptionsRecord::kExactValue:
        directions = "Use the half-angle identities to find the exact value of each.";
        description = "Half-Angle Identities - Numeric Angle";
        break;
    case MMultipleAngleOptionsRecord::kGivenRatio: {
        static const char* const multipliers[3] = {"Double-Angle", "Half-Angle",
                                                   "Double/Half-Angle"};
        directions = "Find the exact value of each.";
        // multiplier indexes a three-entry table directly, so it has to lie within 0 to 2.
        description = CString(multipliers[options.multiplier]) + " - Given Other Ratio + Quadrant";
        break;
    }
    default: {
        static const char* const levels[3] = {" (Easy)", " (Medium)", " (Hard)"};
        directions = "Verify each identity.";
        // Verify levels are counted from kVerifyEasy, so the three verify values have to follow
        // each other in this order.
        description = CString("Multiple-Angle Identities - Verify Identity") +
                      levels[options.complexity - MMultipleAngleOptionsRecord::kVerifyEasy];
        break;
    }
    }
    setDefaultDirections(directions);
    setDescription(description);
    // The prompt is also set on the question already shown, when there is one.
    if (MExpQuestion* q = currentQuestion()) {
        q->setPrompt(directions.constData());
        // A proof has no choices, whatever the set's format.
        if (choiceMode == 2)
            q->setAnswerFormat(MQuestion::kFreeResponse);
    }
}

MMathList MMultipleAngleIdentitiesGenerator::makeWrongAnswer()
{
    return placeholderWrongAnswer();
}

void MMultipleAngleIdentitiesGenerator::drawSpecialAngle()
{
    static const double bases[4] = {15, 22.5, 67.5, 75};
    // A base angle is moved into one of four quadrants by a weighted draw: base 22.5 can become
    // 22.5, 157.5, 202.5 or 337.5.
    const double a = bases[randomInt(0, 3)];
    switch (randomWeightedIndex(28, 26, 23)) {
    case 0: angleDegrees = a; break;
    case 1: angleDegrees = 180 - a; break;
    case 2: angleDegrees = a + 180; break;
    default: angleDegrees = 360 - a; break;
    }
    angleExpression = angleExpressionOf(angleDegrees, angleUnit);
}

void MMultipleAngleIdentitiesGenerator::makeExactValueQuestion(bool variant)
{
    // A variant draws function index 1 or 2 and a new special angle, so its answer is another
    // exact value of the same family.
    if (variant)
        functionIndex = randomInt(1, 2);
    drawSpecialAngle();
    if (!variant) {
        MExpression asked = makeTrigByIndex(functionIndex, angleExpression);
        asked.setDisplayCodeEverywhere(angleUnit);
        questionContent.add(MMathObject(asked));
        if (angleUnit == MExpression::AngleDegrees)
            questionContent.add(MMathObject("\xC2\xB0"));
        signature[0] = functionIndex;
        // The angle is stored in tenths of a degree, so 22.5 is kept exactly as 225.
        signature[1] = roundToInt(10 * angleDegrees);
        choiceMode = 1;
        deferredMode = 4;
        deferredPercent = 50;
        // Wrong choices are the other two functions at the same angle and the same function at an
        // angle where its value changes sign. Function 1 has the same value at -a, because its
        // sign rule looks only at quarters 2 and 3, so it uses a + 180 instead.
        for (int other = 0; other < 3; ++other)
            if (other != functionIndex)
                addDeferredChoice(exactValueList(other, angleDegrees));
        const double negated = functionIndex == 1 ? angleDegrees + 180 : -angleDegrees;
        addDeferredChoice(exactValueList(functionIndex, negated));
    }
    answerContent = exactValueList(functionIndex, angleDegrees);
}

void MMultipleAngleIdentitiesGenerator::makeGivenRatioQuestion(bool variant)
{
    if (!variant) {
        bool found = false;
        // Redraws until the two legs are not equivalent, and sets restart after kMaxDraws
        // failures.
        for (int draw = 0; draw < kMaxDraws && !found; ++draw) {
            randomRightTriangleSides(xLeg, yLeg, hypotenuse, 20, 75);
            found = !xLeg.isEquivalent(yLeg);
        }
        if (!found) {
            restart = true;
            return;
        }
        givenFunctionIndex = randomInt(0, 2);
    } else {
        // A variant strips the signs the last build left on the legs, so new signs can go on
        // below, and asks any of the six functions.
        xLeg = simplified(makeAbs(xLeg));
        yLeg = simplified(makeAbs(yLeg));
        functionIndex = randomInt(0, 5);
    }
    // The quadrant u sets a range start of 0, 90, 180 or 270, sometimes raised by 360. The extra
    // turn moves half the angle by 180 degrees: u = 2 gives a half-angle start of 45 or 225.
    const int u = randomInt(1, 4);
    rangeStart = 90 * (u - 1);
    if (randomChance(18))
        rangeStart += 360;
    const int rangeEnd = rangeStart + 90;
    // x is negative in quadrants 2 and 3 and y in 3 and 4, so the signed legs put theta in
    // quadrant u.
    if (u == 2 || u == 3)
        xLeg = simplified(-xLeg);
    if (u == 3 || u == 4)
        yLeg = simplified(-yLeg);
    // y is passed as the opposite side and x as the adjacent side, matching the given ratio below.
    answerContent = MMathList(MMathObject(
        multipleAngleValue(functionIndex, halfAngle, yLeg, xLeg, hypotenuse, rangeStart)));
    if (variant)
        return;

    const MExpression theta("THETA");
    MExpression start(rangeStart);
    MExpression end(rangeEnd);
    // The range ends are shown as radian expressions when the unit is radians, else as whole
    // degrees.
    if (angleUnit == MExpression::AngleRadians) {
        start = degreesToRadianExpression(double(rangeStart));
        end = degreesToRadianExpression(double(rangeEnd));
    }
    MMathList first;
    first.add(MMathObject(MEquation(makeTrigByIndex(givenFunctionIndex, theta),
                                    trigRatioFromSides(givenFunctionIndex, yLeg, xLeg, hypotenuse))));
    first.add(MMathObject(" where "));
    first.add(MMathObject(MCompoundInequality(start, MInequality::LessOrEqual, theta,
                                              MInequality::Less, end)));
    questionContent.appendLine(first);
    // The asked argument is theta/2 for a half-angle question and 2 times theta for a double-angle
    // one.
    const MExpression argument =
        simplified(halfAngle ? theta / MExpression(2) : MExpression(2) * theta);
    MMathList second;
    second.add(MMathObject("Find "));
    second.add(MMathObject(makeTrigByIndex(functionIndex, argument)));
    questionContent.appendLine(second);
    signature[0] = functionIndex;
    signature[1] = halfAngle;
    signature[2] = givenFunctionIndex;
    signature[3] = rangeStart;
    // The hypotenuse's hash stands for the triangle; the range start already records the legs'
    // signs.
    signature[4] = int(hypotenuse.hash());
    choiceMode = 1;
}

// A preset that opens on a given-ratio question with the double angle only.
M_IMPLEMENT_PRESET_SUBKIND(MDoubleAngleIdentitiesGenerator, MMultipleAngleIdentitiesGenerator)
{
    record.complexity = MMultipleAngleOptionsRecord::kGivenRatio;
    record.multiplier = MMultipleAngleOptionsRecord::kDoubleAngle;
}

// A preset that opens on a given-ratio question with the half angle only.
M_IMPLEMENT_PRESET_SUBKIND(MHalfAngleIdentitiesGenerator, MMultipleAngleIdentitiesGenerator)
{
    record.complexity = MMultipleAngleOptionsRecord::kGivenRatio;
    record.multiplier = MMultipleAngleOptionsRecord::kHalfAngle;
}

// A preset that opens on the easy verification kind.
M_IMPLEMENT_PRESET_SUBKIND(MMultipleAngleIdentitiesTrigProofsGenerator,
                           MMultipleAngleIdentitiesGenerator)
{
    record.complexity = MMultipleAngleOptionsRecord::kVerifyEasy;
}
