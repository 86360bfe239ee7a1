/*
 * Makes questions on the trig ratios of an angle in any quadrant, in four complexities: an exact
 * value, a value rounded to four places, a ratio from a point on the terminal side, or the five
 * ratios not given from one ratio and the sign of sine or cosine. buildQuestion picks the unit and
 * the function code and has drawValues set the angle, point or triangle sides with part of
 * signature. It then builds questionText, which may end with a diagram, and answerText.
 * makeWrongAnswer changes the function code, the angle, the point or, in one-ratio questions, the
 * stored ratios themselves, and renders through answerText so wrong choices match the answer's
 * form. All of these share the members set by buildQuestion, which must run first.
 */
#include "generators/trig/MTrigRatiosAnyGeneratorTRV.h"

#include "Common/MMathObject.h"
#include "Common/composite/MOrderedPair.h"
#include "Common/expression/TrigNames.h"
#include "Common/expression/TrigValues.h"
#include "Common/relations/MEquation.h"
#include "Common/relations/MInequality.h"
#include "document/MExpQuestion.h"
#include "generators/common/AngleFigures.h"
#include "generators/common/AnswerBuilders.h"
#include "generators/common/RandomValues.h"
#include "graphics/elements/MLabel.h"
#include "graphics/elements/MPointElement.h"
#include "graphics/shapes/MShape.h"
#include "util/core/NumberWords.h"
#include "util/core/NumericHelpers.h"
#include "util/core/Random.h"

#include <cmath>
#include <memory>

namespace {

MMathList textList(const char* text)
{
    return MMathList(MMathObject(text));
}

MExpression theta()
{
    return MExpression("theta");
}

double valueOf(const MExpression& e)
{
    double value = 0;
    // NaN when evaluate fails; every comparison with NaN is false, so swapKeepingSigns treats such
    // a value as not negative.
    return e.evaluate(value) ? value : std::nan("");
}

MExpression simplified(MExpression e)
{
    e.simplifyWith(600);
    return e;
}

MExpression negated(const MExpression& e)
{
    MExpression n(e);
    n.negateAndSimplify(600, nullptr);
    return n;
}

// a takes b's magnitude and b takes a's, each keeping its own sign.
void swapKeepingSigns(MExpression& a, MExpression& b)
{
    // Example: a = -3 and b = 5 give magnitudes 3 and 5, then a = -5 and b = 3.
    const bool aNegative = valueOf(a) < 0;
    const bool bNegative = valueOf(b) < 0;
    const MExpression aMagnitude = aNegative ? negated(a) : a;
    const MExpression bMagnitude = bNegative ? negated(b) : b;
    a = aNegative ? negated(bMagnitude) : bMagnitude;
    b = bNegative ? negated(aMagnitude) : aMagnitude;
}

} // namespace

M_IMPLEMENT_SERIAL(MTrigRatiosAnyGeneratorTRV, CObject, 1)

MTrigRatiosAnyGeneratorTRV::MTrigRatiosAnyGeneratorTRV()
    : m_pointX(1), m_pointY(1), m_legX(1), m_legY(1), m_hypotenuse(1)
{
    kindCode = kKindCode;
    setDefaultDirections("DIRECTIONS NOT SET");
    setDescription("Trig Ratios of Any Angle");
}

MTrigRatiosAnyGeneratorTRV::~MTrigRatiosAnyGeneratorTRV() = default;

MMathList MTrigRatiosAnyGeneratorTRV::roundedValueText(int code, double degrees)
{
    double value = 0;
    // The value is rounded to ten-thousandths and printed with four fixed places, e.g. 0.5774, and
    // withMinusSign writes its sign as a minus; a failed approximation gives "Undefined".
    if (!approximateTrigValue(code, &value, degrees, true))
        return textList("Undefined");
    const CString digits(QByteArray::number(roundToFraction(value, 10000), 'f', 4).constData());
    return MMathList(MMathObject(withMinusSign(digits)));
}

MMathList MTrigRatiosAnyGeneratorTRV::exactValueText(int code, double degrees)
{
    MExpression value;
    // "Undefined" when exactTrigValue fails or returns an expression that isn't legal.
    if (!exactTrigValue(code, &value, degrees, true) || !value.isLegal())
        return textList("Undefined");
    return MMathList(MMathObject(value));
}

void MTrigRatiosAnyGeneratorTRV::computeRatios()
{
    // All six ratios are recomputed from the signed legs and hypotenuse, with legY passed before
    // legX, the same order answerText uses for a point's y, x and r.
    for (int code = 0; code < 6; ++code)
        m_ratioValues[code] = trigRatioFromSides(code, m_legY, m_legX, m_hypotenuse);
}

bool MTrigRatiosAnyGeneratorTRV::drawValues(const MTrigRatiosAnyOptionsRecord& options)
{
    switch (options.complexity) {
    // One ratio: a random right triangle is placed in a quadrant by sign, with legX negated in II
    // and III and legY in III and IV; e.g. legs 3 and 4 in quadrant II keep legY = 3 and make legX
    // = -4.
    case MTrigRatiosAnyOptionsRecord::kOneRatio:
        for (int draw = 0; draw < kMaxDraws; ++draw) {
            randomRightTriangleSides(m_legY, m_legX, m_hypotenuse, 30, 30);
            m_quadrant = randomInt(1, 4);
            if (m_quadrant == 2 || m_quadrant == 3)
                m_legX = negated(m_legX);
            if (m_quadrant >= 3)
                m_legY = negated(m_legY);
            computeRatios();
            // The signature keeps the quadrant and codes 0 and 1 in thousandths: 3/5 and -4/5 give
            // 600 and -800.
            signature[0] = m_quadrant;
            signature[1] = roundToInt(1000 * valueOf(m_ratioValues[0]));
            signature[2] = roundToInt(1000 * valueOf(m_ratioValues[1]));
            bool large = false;
            // The triangle is redrawn when any of codes 0 to 2 is not legal or holds a number
            // above 30.
            for (int code = 0; code < 3; ++code)
                large |=
                    !m_ratioValues[code].isLegal() || m_ratioValues[code].hasNumberLargerThan(30);
            if (!large)
                return true;
        }
        return false;
    case MTrigRatiosAnyOptionsRecord::kPoint:
        for (int draw = 0; draw < kMaxDraws; ++draw) {
            // A point is two integers from 2 to 20, or an integer and a root with m < o and o² -
            // m² ≤ 20, e.g. m = 2 and o = 4 give (2, √12); the pair may then be swapped and either
            // sign flipped.
            if (randomChance(60)) {
                m_pointX = MExpression(randomInt(2, 20));
                m_pointY = MExpression(randomInt(2, 20));
            } else {
                bool found = false;
                for (int tries = 0; tries < kMaxDraws && !found; ++tries) {
                    const int m = randomInt(2, 20);
                    const int o = randomInt(2, 20);
                    // The radicand o² - m² at most 20.
                    found = m < o && o * o - m * m <= 20;
                    if (found) {
                        m_pointX = MExpression(m);
                        m_pointY = makeRoot(MExpression(2), MExpression(o * o - m * m));
                    }
                }
                // The inner search found no pair, so drawValues fails.
                if (!found)
                    return false;
                if (randomChance(50))
                    swapExpressions(m_pointX, m_pointY);
            }
            if (randomChance(50))
                m_pointX = MExpression(-1) * m_pointX;
            if (randomChance(50))
                m_pointY = MExpression(-1) * m_pointY;
            const MExpression r =
                simplified(makeRoot(MExpression(2), m_pointX * m_pointX + m_pointY * m_pointY));
            double largest = 0;
            // The point is kept when r has no number above 20, e.g. (2, √12) gives r = √16 = 4,
            // and always when the function code is 2 or 5. A rejection on the last draw makes
            // drawValues fail, so after the loop the point has always been accepted.
            if (m_functionCode == 2 || m_functionCode == 5 ||
                (r.largestNumber(largest) && largest <= 20))
                break;
            if (draw == kMaxDraws - 1)
                return false;
        }
        // Simplifying here turns a root such as √9 into 3 before the point is shown or used.
        m_pointX.simplifyWith(600);
        m_pointY.simplifyWith(600);
        {
            const double x = valueOf(m_pointX);
            const double y = valueOf(m_pointY);
            // Neither coordinate is zero, so y / x is defined. atan gives an angle between -90 and
            // 90; quadrant IV adds 360 and II and III add 180, so (-3, 4) gives -53.13 + 180 =
            // 126.87 and (3, -4) gives 306.87. When negative angles are allowed, one turn is
            // always taken off, so 126.87 becomes -233.13.
            double a = std::atan(y / x) * 180 / M_PI;
            if (x > 0 && y < 0)
                a += 360;
            if (x < 0)
                a += 180;
            if (!options.onlyPositive)
                a -= 360;
            m_angleDegrees = a;
            signature[0] = 1;
            // The signature marks a point question with 1 and keeps the coordinates in hundredths.
            signature[1] = roundToInt(100 * x);
            signature[2] = roundToInt(100 * y);
        }
        return true;
    default:
        for (int draw = 0; draw < kMaxDraws; ++draw) {
            int a = 0;
            // Rounded angles are any integer, or a multiple of 5 or of 10, from 10 to 350; exact
            // angles come from randomSpecialAngle. Up to two turns may then be added and the sign
            // flipped.
            if (options.complexity == MTrigRatiosAnyOptionsRecord::kRounded) {
                if (randomChance(40))
                    a = randomInt(10, 350);
                else if (randomChance(50))
                    a = 5 * randomInt(2, 70);
                else
                    a = 10 * randomInt(1, 35);
                signature[0] = 2;
            } else {
                a = roundToInt(randomSpecialAngle(false));
                signature[0] = 3;
            }
            if (!options.lessThanOneRotation)
                a += 360 * randomInt(0, 2);
            if (!options.onlyPositive && randomChance(50))
                a = -a;
            m_angleDegrees = a;
            signature[1] = a;
            // With diagramFormat other than 1 the reference angle must be at least 10; format 1
            // accepts any angle.
            if (options.diagramFormat == 1 || referenceAngle(a) >= 10)
                return true;
        }
        return false;
    }
}

MShape* MTrigRatiosAnyGeneratorTRV::diagram() const
{
    // Exact and rounded figures are labelled; a point figure is unlabelled and carries a red point
    // 800 along the terminal direction, with its coordinates beside it.
    const bool point = m_options.complexity == MTrigRatiosAnyOptionsRecord::kPoint;
    MAngleFigureParts parts;
    parts.label = !point;
    parts.degrees = !m_showRadians;
    std::unique_ptr<MShape> figure(makeStandardPositionAngle(0, m_angleDegrees, parts));
    if (!point)
        return figure.release();
    const MVector terminal(m_angleDegrees);
    const MPoint at(terminal * 800);
    auto* dot = new MPointElement(at, CString());
    dot->style().setColor(0xFF0000, 255);
    figure->addElement(dot);
    // The coordinates beside the point, turned a quarter away from the
    // terminal side: towards the nearer axis' side of the quadrant.
    const double a = normalizeDegrees(m_angleDegrees);
    // k counts 90-degree steps from 45; the label turns +90 when a lies below 45 + 90k and -90
    // otherwise. E.g. a = 30 gives k = 0 and +90, a = 60 gives k = 0 and -90, and a = 126.87 gives
    // k = 1 and +90.
    int k = roundToInt((a - 45) / 90);
    if (nearlyEqual(a, 135, 4))
        k += 1;
    const MVector d = terminal.rotated(a < 45 + 90 * k ? 90 : -90);
    MMathList coordinates(MMathObject(MOrderedPair(m_pointX, m_pointY)));
    coordinates.setFontSize(-160);
    figure->addLabel(MLabel(coordinates, MPoint(0, 0), 0x44, CString()), at, d, 0,
                     MShape::kPlaceBoxInAngle, CString());
    return figure.release();
}

MMathList MTrigRatiosAnyGeneratorTRV::questionText() const
{
    const CString name = trigFunctionName(m_functionCode) + " ";
    MMathList list;
    // A figure replaces the written angle or point only in the point and angle complexities; a
    // one-ratio question is always text.
    const bool figure = m_options.diagramFormat == 0 &&
                        m_options.complexity != MTrigRatiosAnyOptionsRecord::kOneRatio;
    switch (m_options.complexity) {
    case MTrigRatiosAnyOptionsRecord::kOneRatio: {
        list.add(MMathObject(
            MEquation(makeTrigByIndex(m_functionCode, theta()), m_ratioValues[m_functionCode])));
        list.add(MMathObject(" and "));
        const MExpression signed_ = makeTrigByIndex(m_signFunction == 0 ? 0 : 1, theta());
        const bool positive =
            m_signFunction == 0 ? m_quadrant <= 2 : (m_quadrant == 1 || m_quadrant == 4);
        list.add(MMathObject(MInequality(
            signed_, positive ? MInequality::Greater : MInequality::Less, MExpression(0))));
        break;
    }
    case MTrigRatiosAnyOptionsRecord::kPoint:
        list.add(MMathObject(name));
        list.add(MMathObject(theta()));
        if (!figure) {
            list.add(MMathObject("; "));
            list.add(MMathObject(MOrderedPair(m_pointX, m_pointY)));
        }
        break;
    default:
        if (figure) {
            list.add(MMathObject(name));
            list.add(MMathObject(theta()));
        } else if (m_angleDegrees >= 0) {
            list.add(MMathObject(name));
            list.append(angleValueMathList(m_angleDegrees, true, !m_showRadians));
        } else if (m_showRadians) {
            // As one expression the negative angle is drawn in brackets that
            // stretch to the fraction.
            list.add(MMathObject(
                makeTrigByIndex(m_functionCode, degreesToRadianExpression(m_angleDegrees))));
        } else {
            // "sin -30°" reads as sin minus thirty degrees: a negative
            // argument is written in brackets.
            list.add(MMathObject(trigFunctionName(m_functionCode) + "("));
            list.append(angleValueMathList(m_angleDegrees, true, true));
            list.add(MMathObject(")"));
        }
        break;
    }
    // The diagram is always the last item, which buildQuestion reads back to test label overlap.
    if (figure)
        list.add(diagram());
    return list;
}

MMathList MTrigRatiosAnyGeneratorTRV::answerText(int code, double degrees) const
{
    switch (m_options.complexity) {
    case MTrigRatiosAnyOptionsRecord::kExact:
        return exactValueText(code, degrees);
    case MTrigRatiosAnyOptionsRecord::kRounded:
        return roundedValueText(code, degrees);
    // r is recomputed from the point, e.g. (-3, 4) gives 5, and the ratio takes y, x and r in that
    // order; an illegal ratio reads "Undefined".
    case MTrigRatiosAnyOptionsRecord::kPoint: {
        const MExpression r =
            simplified(makeRoot(MExpression(2), m_pointX * m_pointX + m_pointY * m_pointY));
        const MExpression value = trigRatioFromSides(code, m_pointY, m_pointX, r);
        return value.isLegal() ? MMathList(MMathObject(value)) : textList("Undefined");
    }
    default: {
        MMathList answer;
        // The five ratios not given, on two lines: codes 0 to 2, then 3 to 5, skipping
        // m_functionCode; with code 4 given, the lines hold 0, 1, 2 and 3, 5.
        for (int line = 0; line < 2; ++line) {
            MMathList row;
            for (int i = 3 * line; i < 3 * line + 3; ++i) {
                if (i == m_functionCode)
                    continue;
                if (row.getCount() > 0)
                    row.add(MMathObject(", "));
                row.add(MMathObject(MEquation(makeTrigByIndex(i, theta()), m_ratioValues[i])));
            }
            answer.appendLine(row);
        }
        answer.setFontSize(200);
        return answer;
    }
    }
}

void MTrigRatiosAnyGeneratorTRV::buildQuestion(bool)
{
    // What a file or the dialog holds passes the dialog's rules: a function
    // to ask for, and all six for one-ratio questions.
    m_options = activeOptions();
    // angleUnits 0 gives degrees, 2 gives either unit half the time, and any other value gives
    // radians.
    m_showRadians =
        m_options.angleUnits == 0 || (m_options.angleUnits == 2 && randomChance(50)) ? 0 : 1;
    int codes[6];
    int count = 0;
    for (int code = 0; code < 6; ++code)
        if (m_options.useFunction[code])
            codes[count++] = code;
    // After shuffling, the first chosen function is the one asked for.
    shuffleInts(codes, count);
    m_functionCode = codes[0];
    if (m_options.complexity == MTrigRatiosAnyOptionsRecord::kOneRatio) {
        // When code 0 or 3 is given the cosine's sign is stated, when 1 or 4 the sine's, and
        // otherwise either one at random.
        m_signFunction = m_functionCode == 0 || m_functionCode == 3   ? 1
                         : m_functionCode == 1 || m_functionCode == 4 ? 0
                                                                      : randomInt(0, 1);
    }
    // A point's coordinates must stand clear of the axes, their names and
    // the terminal side.
    const bool pointFigure =
        m_options.complexity == MTrigRatiosAnyOptionsRecord::kPoint && m_options.diagramFormat == 0;
    // Up to kMaxFigureDraws draws. Questions without a point figure stop after the first, while a
    // point figure is redrawn until its labels overlap nothing; a failed draw or running out of
    // attempts sets restart.
    for (int draw = 0;; ++draw) {
        if (draw == kMaxFigureDraws || !drawValues(m_options)) {
            restart = true;
            return;
        }
        questionContent = questionText();
        if (!pointFigure)
            break;
        const MShape* figure = questionContent.getAt(questionContent.getCount() - 1)->shape();
        if (figure && !figure->labelsOverlapAnything(0, false))
            break;
    }
    answerContent = answerText(m_functionCode, m_angleDegrees);
    // The unit only tells questions apart where it is shown.
    const bool unitShown = m_options.complexity == MTrigRatiosAnyOptionsRecord::kExact ||
                           m_options.complexity == MTrigRatiosAnyOptionsRecord::kRounded;
    // Signature slot 4 holds the unit only for exact and rounded questions; slot 5 holds the
    // function asked.
    signature[4] = unitShown ? m_showRadians : 0;
    signature[5] = m_functionCode;
}

void MTrigRatiosAnyGeneratorTRV::updateDirections()
{
    struct Texts
    {
        const char* prompt;
        const char* directions;
        const char* description;
    };
    static const Texts texts[4] = {
        {"Find the exact value: ", "Find the exact value of each trigonometric function.",
         "Trig Ratios of Any Angle - Finding Exact Values"},
        {"Round to four decimal places: ",
         "Use a calculator to find each.  Round your answers to the nearest ten-thousandth.",
         "Trig Ratios of Any Angle - Finding Approx Values"},
        {"Find the ratio: ",
         "Use the given point on the terminal side of angle [theta] to find the value of the "
         "trigonometric function indicated.",
         "Trig Ratios of Any Angle - Given a Point"},
        {"Find the value of the five trig ratios not given: ",
         "Find the exact values of the five trigonometric ratios not given.",
         "Trig Ratios of Any Angle - Given One Ratio and Sign of Sine or Cosine"},
    };
    // The complexity is clamped into 0..3 before it indexes the table.
    const Texts& t = texts[qBound(0, m_options.complexity, 3)];
    setDefaultDirections(t.directions);
    setDescription(t.description);
    MExpQuestion* q = currentQuestion();
    if (q)
        q->setPrompt(t.prompt);
    // One-ratio questions get 1300 of trailing space, on the generator and on the current question
    // when there is one.
    if (m_options.complexity == MTrigRatiosAnyOptionsRecord::kOneRatio) {
        // Room for the two lines of the answer.
        setSpaceTrailing(1300);
        if (q)
            q->setSpaceTrailing(1300);
    }
}

MMathList MTrigRatiosAnyGeneratorTRV::makeWrongAnswer()
{
    int code = 0;
    double angle = m_angleDegrees;
    switch (m_options.complexity) {
    case MTrigRatiosAnyOptionsRecord::kExact:
    case MTrigRatiosAnyOptionsRecord::kRounded: {
        // Some rounded wrong answers read the measure in the other unit and keep code 0: 30
        // degrees shown in radians becomes 30·180/π, about 1718.87.
        if (m_options.complexity == MTrigRatiosAnyOptionsRecord::kRounded && randomChance(20)) {
            // The measure read in the other unit, as a sine.
            angle = m_showRadians ? m_angleDegrees * 180 / M_PI : m_angleDegrees * M_PI / 180;
            break;
        }
        // t = 1 keeps the angle with a random function, t = 2 changes both, and t = 3 keeps the
        // function with a new angle: a special angle for exact questions, an integer 0..359 for
        // rounded ones.
        const int t = randomInt(1, 3);
        code = t == 3 ? m_functionCode : randomInt(0, 5);
        if (t != 1)
            angle = m_options.complexity == MTrigRatiosAnyOptionsRecord::kExact
                        ? randomSpecialAngle(false)
                        : randomInt(0, 359);
        break;
    }
    case MTrigRatiosAnyOptionsRecord::kPoint: {
        // Point questions mostly take a random function of the same point. Rarely drawValues draws
        // a new point; the signature is saved and restored around the draw, and the old point
        // comes back if the draw fails.
        code = randomChance(95) ? randomInt(0, 5) : m_functionCode;
        if (randomChance(5)) {
            // Another point for this and the following wrong answers.
            const int kept[6] = {signature[0], signature[1], signature[2],
                                 signature[3], signature[4], signature[5]};
            const MExpression x = m_pointX;
            const MExpression y = m_pointY;
            if (!drawValues(m_options)) {
                m_pointX = x;
                m_pointY = y;
            }
            for (int i = 0; i < 6; ++i)
                signature[i] = kept[i];
            angle = m_angleDegrees;
        }
        break;
    }
    default: {
        // The ratios change in place: one question's wrong answers build on
        // each other.
        const int w = randomWeightedIndex(31, 31, 31);
        const bool giveSine = m_functionCode == 0 || m_functionCode == 3;
        const bool giveCosine = m_functionCode == 1 || m_functionCode == 4;
        bool changeSide = w == 3;
        if (w == 0) {
            swapKeepingSigns(m_ratioValues[3], m_ratioValues[4]);
        } else if (w == 1 && m_signFunction == 1 && !giveSine) {
            m_ratioValues[0] = negated(m_ratioValues[0]);
            m_ratioValues[3] = negated(m_ratioValues[3]);
        } else if (w == 2 && m_signFunction == 0 && !giveCosine) {
            m_ratioValues[1] = negated(m_ratioValues[1]);
            m_ratioValues[4] = negated(m_ratioValues[4]);
        } else {
            changeSide = true;
        }
        if (changeSide) {
            // n is 1 to 20, sometimes its simplified square root. swapKeepingSigns gives the
            // chosen side n's size with the side's own sign, e.g. legX = -4 and n = 7 make legX =
            // -7, and computeRatios then rewrites all six ratios over any earlier swaps or flips.
            MExpression n(randomInt(1, 20));
            if (randomChance(35))
                n = simplified(makeSquareRoot(n));
            MExpression& side = randomChance(33)   ? m_legX
                                : randomChance(50) ? m_legY
                                                   : m_hypotenuse;
            swapKeepingSigns(side, n);
            computeRatios();
        }
        break;
    }
    }
    // code stays 0 when a rounded answer reads the other unit, so that choice is the code 0 value;
    // one-ratio answers read only m_ratioValues.
    return answerText(code, angle);
}
