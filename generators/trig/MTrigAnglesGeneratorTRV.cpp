/*
 * Makes standard-position angle questions and their wrong choices. buildQuestion reads the active
 * options into m_options and picks degrees or radians. It then has drawAngle choose m_angle and
 * the range m_lowest..m_highest, builds the question as a figure or as text, and builds the answer
 * through answerText. For sketches it also gives the current question a work shape of bare axes
 * and an answer shape of coloured sides; for quadrant questions it queues the three other quadrant
 * names as deferred choices. makeWrongAnswer reads the same members through wrongValue and
 * answerText, so it must follow buildQuestion, and its choices take the answer's form.
 */
#include "generators/trig/MTrigAnglesGeneratorTRV.h"

#include "Common/MMathObject.h"
#include "Common/expression/TrigValues.h"
#include "document/MExpQuestion.h"
#include "generators/common/AngleFigures.h"
#include "generators/common/AnswerBuilders.h"
#include "graphics/shapes/MShape.h"
#include "util/core/NumericHelpers.h"
#include "util/core/Random.h"

#include <cmath>
#include <memory>

namespace {

// The sides of a sketched answer, red as an answer is.
constexpr int kAnswerSideColour = 0x0505F0;
// A sketch in a choice is a small figure.
constexpr double kChoiceScale = 0.48;

// True when degrees is a whole multiple of n; with n = 90 this picks out 0, ±90, ±180 and so on,
// which drawAngle redraws unless right angles are allowed.
bool isMultipleOf(double degrees, int n)
{
    return isIntegerMultiple(degrees, n);
}

// x rounded to the nearest multiple of n.
double roundedTo(double x, int n)
{
    // Divides, rounds to an integer and scales back: x = 47, n = 10 gives 4.7, then 5, then 50; x
    // = -47, n = 5 gives -9.4, then -9, then -45.
    return n * double(roundToInt(x / n));
}

} // namespace

M_IMPLEMENT_SERIAL(MTrigAnglesGeneratorTRV, CObject, 1)

MTrigAnglesGeneratorTRV::MTrigAnglesGeneratorTRV()
{
    kindCode = kKindCode;
    deferredMode = 1;
    // updateDirections replaces these directions and this description with the texts of the chosen
    // question type.
    setDefaultDirections("DIRECTIONS NOT SET");
    setDescription("Angles in Trigonometry");
}

MTrigAnglesGeneratorTRV::~MTrigAnglesGeneratorTRV() = default;

const char* MTrigAnglesGeneratorTRV::quadrantName(double degrees)
{
    static const char* const names[4] = {"I", "II", "III", "IV"};
    return names[qBound(1, quadrantOfAngle(degrees), 4) - 1];
}

double MTrigAnglesGeneratorTRV::nearbyAngle(double a)
{
    // Keeps a's whole turns and reference angle and varies only the 90-degree step: a = 400 has 1
    // turn and reference angle 40, giving 400, 490, 580 or 670, and 400 is rejected as equal to a.
    // A negative a gets the negated candidate, so the sign is kept.
    const double turns = std::trunc(std::fabs(a) / 360);
    const double r = referenceAngle(a);
    for (int draw = 0; draw < kMaxDraws; ++draw) {
        double near = 360 * turns + 90 * randomInt(0, 3) + r;
        if (a < 0)
            near = -near;
        if (!nearlyEqual(near, a, 4))
            return near;
    }
    // Reached only if every draw matched a.
    return a;
}

bool MTrigAnglesGeneratorTRV::drawAngle(const MTrigAnglesOptionsRecord& options)
{
    const int type = options.questionType;
    const bool figure = options.given == MTrigAnglesOptionsRecord::kFigure;
    // Drawn once per question.
    const bool rightAnglesAllowed =
        (type == MTrigAnglesOptionsRecord::kMeasure || type == MTrigAnglesOptionsRecord::kSketch) &&
        randomChance(20);
    // anyReference is drawn once as well, so within one question the radians check below turns
    // away the common reference angles on every draw or on none.
    const bool anyReference = randomChance(50);
    // Each limit is a multiple of every rounding step below (45, 30, 15, 10 and 5), so rounding a
    // drawn integer never carries it past m_lowest or m_highest: with the 360 limit, 358 rounded
    // to 45 gives 360.
    m_highest = !options.includeLarge                        ? 360
                : type == MTrigAnglesOptionsRecord::kMeasure ? 1080
                                                             : 720;
    m_lowest = -m_highest;
    for (int draw = 0; draw < kMaxDraws; ++draw) {
        double a = randomInt(m_lowest, m_highest);
        // Radians round to 45, 30, 15 or 10 degrees through chained chances, so the measure is a
        // whole multiple of pi/36 or coarser; degrees round to 10 or 5, and a quadrant question
        // may keep the unrounded integer.
        if (m_radians) {
            a = roundedTo(a, randomChance(20)   ? 45
                             : randomChance(30) ? 30
                             : randomChance(40) ? 15
                                                : 10);
        } else if (type == MTrigAnglesOptionsRecord::kQuadrant) {
            if (randomChance(30))
                a = roundedTo(a, 10);
            else if (randomChance(50))
                a = roundedTo(a, 5);
        } else {
            a = roundedTo(a, randomChance(40) ? 10 : 5);
        }
        // Because rightAnglesAllowed is drawn once, a question that disallows right angles never
        // gets an axis angle; quadrant and reference questions never allow them.
        if (isMultipleOf(a, 90) && !rightAnglesAllowed)
            continue;
        // A figure needs room between its sides for the arc.
        if (figure && std::fabs(a) < 20)
            continue;
        // For radian reference questions shown as a figure, when anyReference is false, angles
        // whose reference angle is 10, 15, 20, 30, 45 or 60 degrees are redrawn.
        if (m_radians && type == MTrigAnglesOptionsRecord::kReference && figure && !anyReference) {
            const int r = roundToInt(referenceAngle(a));
            if (r == 10 || r == 15 || r == 20 || r == 30 || r == 45 || r == 60)
                continue;
        }
        // Zero is never accepted; reference questions also redraw -90..90, where the reference
        // angle is just the angle's magnitude, e.g. -30 would answer 30.
        if (a == 0 || (type == MTrigAnglesOptionsRecord::kReference && a >= -90 && a <= 90))
            continue;
        m_angle = a;
        return true;
    }
    // Every one of kMaxDraws draws was rejected; buildQuestion then sets restart.
    return false;
}

// Shared by the true answer and every wrong value, so all choices take one form: a quadrant name,
// an unlabelled sketch shrunk by kChoiceScale, the reference angle of v, or v itself, in the
// question's unit.
MMathList MTrigAnglesGeneratorTRV::answerText(double v) const
{
    switch (m_options.questionType) {
    case MTrigAnglesOptionsRecord::kQuadrant:
        return MMathList(MMathObject(quadrantName(v)));
    case MTrigAnglesOptionsRecord::kSketch: {
        MAngleFigureParts parts;
        parts.label = false;
        MShape* sketch = makeStandardPositionAngle(0, v, parts);
        sketch->scale(kChoiceScale);
        MMathList list;
        list.add(sketch);
        return list;
    }
    case MTrigAnglesOptionsRecord::kReference:
        return angleValueMathList(referenceAngle(v), true, !m_radians);
    default:
        return angleValueMathList(v, true, !m_radians);
    }
}

void MTrigAnglesGeneratorTRV::buildQuestion(bool)
{
    m_options = activeOptions();
    const int type = m_options.questionType;
    // kDegrees always gives degrees, kEither gives each unit half the time through
    // randomChance(50), and any other units value gives radians.
    m_radians = m_options.units == MTrigAnglesOptionsRecord::kDegrees                      ? 0
                : m_options.units == MTrigAnglesOptionsRecord::kEither && randomChance(50) ? 0
                                                                                           : 1;
    if (!drawAngle(m_options)) {
        restart = true;
        return;
    }
    const bool degrees = !m_radians;
    // A measure question shows the angle on axes with an auxiliary angle mark; a reference
    // question given as a figure shows a labelled figure; every other case writes the measure as
    // text.
    if (type == MTrigAnglesOptionsRecord::kMeasure ||
        (type == MTrigAnglesOptionsRecord::kReference &&
         m_options.given == MTrigAnglesOptionsRecord::kFigure)) {
        MAngleFigureParts parts;
        parts.label = type == MTrigAnglesOptionsRecord::kReference;
        parts.degrees = degrees;
        // The unique_ptr owns the figure until release hands it to questionContent.
        std::unique_ptr<MShape> figure(makeStandardPositionAngle(0, m_angle, parts));
        if (type == MTrigAnglesOptionsRecord::kMeasure)
            addAuxiliaryAngleMark(*figure, m_angle, degrees);
        questionContent.add(figure.release());
    } else {
        questionContent = angleValueMathList(m_angle, true, degrees);
    }
    answerContent = answerText(m_angle);

    // The work shape is the figure with its arc off and both side groups deleted, leaving only the
    // axes, so the 10 degrees it is built with never shows; the answer shape has the graph off and
    // both side groups in kAnswerSideColour. Nothing is set when there is no current question.
    if (type == MTrigAnglesOptionsRecord::kSketch) {
        if (MExpQuestion* q = currentQuestion()) {
            MAngleFigureParts axesOnly;
            axesOnly.arc = false;
            std::unique_ptr<MShape> work(makeStandardPositionAngle(0, 10, axesOnly));
            work->deleteElementByName("Initial Side Group", false);
            work->deleteElementByName("Terminal Side Group", false);
            q->setWorkShape(work.release());
            MAngleFigureParts sides;
            sides.graph = false;
            std::unique_ptr<MShape> answer(makeStandardPositionAngle(0, m_angle, sides));
            for (const char* side : {"Initial Side Group", "Terminal Side Group"})
                if (auto* group = dynamic_cast<MShape*>(answer->findElement(side, false)))
                    group->setColor(kAnswerSideColour, nullptr, false);
            q->setAnswerShape(answer.release());
        }
    }

    // A quadrant question offers the four quadrants: the answer, then the
    // other three in order.
    choiceCount = type == MTrigAnglesOptionsRecord::kQuadrant ? 4 : 5;
    // Example: m_angle = 200 lies in III, so I, II and IV are queued as deferred choices, which
    // with the answer make the choiceCount of 4.
    if (type == MTrigAnglesOptionsRecord::kQuadrant) {
        const CString answer(quadrantName(m_angle));
        for (const char* name : {"I", "II", "III", "IV"})
            if (answer != name)
                addDeferredChoice(CString(name));
    }
    // Units and the angle in tenths tell questions apart: a radian question at -135 gives 1 and
    // -1350.
    signature[0] = m_radians;
    signature[1] = roundToInt(10 * m_angle);
}

void MTrigAnglesGeneratorTRV::updateDirections()
{
    struct Texts
    {
        const char* prompt;
        const char* directions;
        const char* description;
    };
    // Entries are indexed by question type: kQuadrant 0, kMeasure 1, kSketch 2, kReference 3.
    static const Texts texts[4] = {
        {"In which quadrant does this angle lie? ",
         "State the quadrant in which the terminal side of each angle lies.", "Angles & Quadrants"},
        {"Find the measure: ", "Find the measure of each angle.", "Finding Angle Measures"},
        {"Sketch: ", "Draw an angle with the given measure in standard position.",
         "Drawing Angles"},
        {"State the reference angle: ", "Find the reference angle.", "Finding Reference Angles"},
    };
    const MTrigAnglesOptionsRecord options = activeOptions();
    // Directions and description follow activeOptions, while the prompt follows m_options, the
    // options the current question was built from.
    const Texts& t = texts[options.questionType];
    setDefaultDirections(t.directions);
    setDescription(t.description);
    if (MExpQuestion* q = currentQuestion())
        q->setPrompt(texts[m_options.questionType].prompt);
}

double MTrigAnglesGeneratorTRV::wrongValue() const
{
    const double a = m_angle;
    for (int draw = 0; draw < kMaxDraws; ++draw) {
        double v = 0;
        switch (m_options.questionType) {
        // A measure question draws one of six kinds through chained chances: a nearbyAngle, a
        // shift by multiples of 5 or of 90, 360 - a, a larger shift by multiples of 5, or -a.
        // Values outside m_lowest..m_highest are redrawn, e.g. a = 350 with limit 360 keeps 360 -
        // a = 10 but not 350 + 90·4 = 710.
        case MTrigAnglesOptionsRecord::kMeasure:
            if (randomChance(33))
                v = nearbyAngle(a);
            else if (randomChance(50))
                v = a + 5 * randomInt(-4, 4, true);
            else if (randomChance(33))
                v = a + 90 * randomInt(-4, 4, true);
            else if (randomChance(50))
                v = 360 - a;
            else if (randomChance(80))
                v = a + 5 * randomInt(-36, 36, true);
            else
                v = -a;
            if (v < m_lowest || v > m_highest)
                continue;
            break;
        // A sketch's wrong value is not range-checked: nearbyAngle, its negative, or -a.
        case MTrigAnglesOptionsRecord::kSketch:
            if (randomChance(50))
                v = nearbyAngle(a);
            else if (randomChance(50))
                v = -nearbyAngle(a);
            else
                v = -a;
            break;
        default:
            // Quadrant and reference questions draw a multiple of 5 from 5 to 85, or the
            // complement of a's reference angle, e.g. 90 - 40 = 50 for a = 220.
            v = randomChance(80) ? 5 * randomInt(1, 17) : 90 - referenceAngle(a);
            break;
        }
        // Zero is redrawn in every question type.
        if (v != 0)
            return v;
    }
    // NaN marks a failed search; makeWrongAnswer detects it with isfinite and sets restart.
    return std::nan("");
}

MMathList MTrigAnglesGeneratorTRV::makeWrongAnswer()
{
    const double v = wrongValue();
    if (!std::isfinite(v)) {
        restart = true;
        return MMathList();
    }
    return answerText(v);
}

// The sketch preset also calls fixGiven, which sets given to text for a sketch.
M_IMPLEMENT_PRESET_SUBKIND(MSketchAngleGenerator, MTrigAnglesGeneratorTRV)
{
    record.questionType = MTrigAnglesOptionsRecord::kSketch;
    record.fixGiven();
}

// The reference preset leaves given as it is, since a reference question chooses between figure
// and text.
M_IMPLEMENT_PRESET_SUBKIND(MStateReferenceAngleGenerator, MTrigAnglesGeneratorTRV)
{
    record.questionType = MTrigAnglesOptionsRecord::kReference;
}
