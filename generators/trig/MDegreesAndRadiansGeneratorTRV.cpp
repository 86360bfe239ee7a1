/*
 * Makes one conversion question between degrees and radians. drawAngle picks a whole-degree angle
 * from the options. buildQuestion stores that angle with its radian form and puts one of them on
 * the question side and the other on the answer side. makeWrongAnswer moves the stored angle and
 * shows it in the answer's unit. m_angle, m_radianForm and m_conversion are shared state, so
 * buildQuestion must run before makeWrongAnswer and before the prompt in updateDirections is set.
 */
#include "generators/trig/MDegreesAndRadiansGeneratorTRV.h"

#include "Common/MMathObject.h"
#include "Common/expression/TrigValues.h"
#include "document/MExpQuestion.h"
#include "util/core/NumberWords.h"
#include "util/core/Random.h"
#include "generators/common/RandomValues.h"

#include <cmath>

namespace {

// A degree measure as one text: the whole number, signed with a true minus,
// and the degree sign.
MMathList degreeMeasureText(int degrees)
{
    const CString text = withMinusSign(CString(QByteArray::number(degrees).constData()));
    return MMathList(MMathObject(text + "\xC2\xB0"));
}

MMathList radianMeasure(int degrees)
{
    return MMathList(MMathObject(degreesToRadianExpression(double(degrees))));
}

} // namespace

M_IMPLEMENT_SERIAL(MDegreesAndRadiansGeneratorTRV, CObject, 1)

MDegreesAndRadiansGeneratorTRV::MDegreesAndRadiansGeneratorTRV() : m_radianForm(0)
{
    kindCode = kKindCode;
    setDefaultDirections("DIRECTIONS NOT SET");
    setDescription("Converting Degrees and Radians");
}

MDegreesAndRadiansGeneratorTRV::~MDegreesAndRadiansGeneratorTRV() = default;

// Example: a base of 30 sent to case 2 becomes 210. With large angles allowed, a 30% draw adds 360
// to give 570, and a 40% draw under negatives then makes it -570. A base of 0 sent to case 3 gives
// 360, so before the added turns the angle lies between 0 and 360.
int MDegreesAndRadiansGeneratorTRV::drawAngle(const MDegreesAndRadiansOptionsRecord& options)
{
    int x = 0;
    // 35% of draws take 30, 45 or 60; the rest pick a step of 5, 10, 15 or 20 with equal chance
    // and a multiple of it.
    if (randomChance(35)) {
        x = 30 + 15 * randomInt(0, 2);
    } else {
        switch (randomInt(0, 3)) {
        case 0:
            x = 5 * randomInt(0, 18);
            break;
        case 1:
            x = 10 * randomInt(1, 9);
            break;
        case 2:
            x = 15 * randomInt(1, 5);
            break;
        default:
            x = 20 * randomInt(1, 4);
            break;
        }
    }
    // Case 0, one draw in four, keeps the angle in the first quadrant; the other cases reflect it
    // into another quadrant or turn it there.
    switch (randomInt(0, 3)) {
    case 1:
        x = 180 - x;
        break;
    case 2:
        x = 180 + x;
        break;
    case 3:
        x = 360 - x;
        break;
    default:
        break;
    }
    if (options.includeLarge && randomChance(30))
        x += randomChance(75) ? 360 : 720;
    if (options.includeNegative && randomChance(40))
        x = -x;
    return x;
}

void MDegreesAndRadiansGeneratorTRV::buildQuestion(bool)
{
    const MDegreesAndRadiansOptionsRecord options = activeOptions();
    m_angle = drawAngle(options);
    // Computed once here, so the question side and the answer side show the same expression.
    m_radianForm = degreesToRadianExpression(double(m_angle));
    if (options.direction == MDegreesAndRadiansOptionsRecord::kEither)
        m_conversion = randomChance(50) ? MDegreesAndRadiansOptionsRecord::kToRadians
                                        : MDegreesAndRadiansOptionsRecord::kToDegrees;
    else
        m_conversion = options.direction;
    if (m_conversion == MDegreesAndRadiansOptionsRecord::kToRadians) {
        questionContent = degreeMeasureText(m_angle);
        answerContent = MMathList(MMathObject(m_radianForm));
    } else {
        questionContent = MMathList(MMathObject(m_radianForm));
        answerContent = degreeMeasureText(m_angle);
    }
    signature[0] = m_conversion;
    signature[1] = m_angle;
}

void MDegreesAndRadiansGeneratorTRV::updateDirections()
{
    switch (activeOptions().direction) {
    case MDegreesAndRadiansOptionsRecord::kToRadians:
        setDefaultDirections("Convert each degree measure into radians.");
        setDescription("Converting Degrees to Radians");
        break;
    case MDegreesAndRadiansOptionsRecord::kToDegrees:
        setDefaultDirections("Convert each radian measure into degrees.");
        setDescription("Converting Radians to Degrees");
        break;
    default:
        setDefaultDirections(
            "Convert each degree measure into radians and each radian measure into degrees.");
        setDescription("Converting Between Degrees and Radians");
        break;
    }
    // The prompt follows m_conversion of the last built question, not the option, so under Either
    // it matches that question's direction.
    if (MExpQuestion* q = currentQuestion())
        q->setPrompt(m_conversion == MDegreesAndRadiansOptionsRecord::kToRadians
                         ? "Convert to radians: "
                         : "Convert to degrees: ");
}

MMathList MDegreesAndRadiansGeneratorTRV::makeWrongAnswer()
{
    // One wrong answer in five is just double the angle; otherwise a nearby value is drawn around
    // it.
    int wrong = 2 * m_angle;
    if (!randomChance(20)) {
        const double nearby = randomNearbyValue(m_angle, 5, 0.2, -980, 980, false, -980, 4);
        // A non-finite draw sets restart and returns an empty list instead of a choice.
        if (!std::isfinite(nearby)) {
            restart = true;
            return MMathList();
        }
        // Truncated toward zero to a whole degree, so 212.7 becomes 212 and -212.7 becomes -212;
        // one in ten of these is then doubled.
        wrong = int(std::trunc(nearby));
        if (randomChance(10))
            wrong *= 2;
    }
    // The wrong value is shown in the unit of the answer: radians when converting to radians,
    // otherwise degrees with the sign.
    return m_conversion == MDegreesAndRadiansOptionsRecord::kToRadians ? radianMeasure(wrong)
                                                                       : degreeMeasureText(wrong);
}

M_IMPLEMENT_PRESET_SUBKIND(MDegreesToRadiansGenerator, MDegreesAndRadiansGeneratorTRV)
{
    record.direction = MDegreesAndRadiansOptionsRecord::kToRadians;
}

M_IMPLEMENT_PRESET_SUBKIND(MRadiansToDegreesGenerator, MDegreesAndRadiansGeneratorTRV)
{
    record.direction = MDegreesAndRadiansOptionsRecord::kToDegrees;
}
