/*
 * Builds each question of the complex-number topic from the dialog's options. buildQuestion first
 * settles every "either" option with a coin toss. drawNumbers then fills m_first and m_second,
 * composeQuestion writes them in the given form, and answerFor writes the answer in the answer
 * form. Wrong choices come from the same object: makeWrongAnswer either moves the polar number to
 * a new special angle or calls drawNumbers as a variant. A variant reuses the forms, unit, n, draw
 * kind and answer look stored by the first pass, so buildQuestion(false) must run before any
 * variant. A failed draw sets restart instead of producing a question.
 */
#include "generators/polar/MPolarComplexNumbersGenerator.h"

#include "Common/MMathObject.h"
#include "Common/containers/MMathList.h"
#include "Common/expression/TrigValues.h"
#include "Common/relations/MEquation.h"
#include "document/MExpQuestion.h"
#include "graphics/elements/MGeometryElement.h"
#include "graphics/shapes/MShape.h"
#include "util/core/NumericHelpers.h"
#include "util/core/Random.h"

#include <cmath>
#include <memory>

namespace {

// A bound on the redraws of a number on the real axis (about one draw in
// four) and of the candidate points of a graph's wrong choices.
constexpr int kMaxDraws = 1000;
// Bound handed to the random draw of every number, polar or rectangular.
constexpr int kMaxNumber = 6;
// Colour of the point in the answer key of a graph question; it is set with alpha 255.
constexpr int kRed = 0x0000FF;
// The graph in the answer is drawn smaller than the blank graph given with the question.
constexpr double kAnswerGraphInches = 1.3;
constexpr double kBlankGraphInches = 1.6;

// Returns a simplified copy and leaves the argument untouched, so it can be used inside larger
// expressions.
MExpression simplified(MExpression e)
{
    e.simplify(600);
    return e;
}

// Treats an expression as zero only when it evaluates to a number within 1e-9 of zero. An
// expression that cannot be evaluated does not count as zero, so a draw is rejected only for a
// known zero part.
bool isZero(const MExpression& e)
{
    double value = 0;
    return e.evaluate(value) && std::fabs(value) < 1e-9;
}

// Only polar numbers have their angle brought back into range. Rectangular numbers pass through
// unchanged.
MComplexNumber normalised(MComplexNumber z)
{
    if (z.polar())
        z.normalizeAngle();
    return z;
}

// Wraps one number, written in the given form and angle unit, as a one-object answer list.
MMathList written(const MComplexNumber& z, int form, int unit)
{
    return MMathList(MMathObject(z.formExpression(form, unit)));
}

// Refills z with a random number drawn in polar or in rectangular terms, bounded by kMaxNumber.
void drawOne(MComplexNumber& z, bool polar)
{
    if (polar)
        z.setRandomPolar(kMaxNumber);
    else
        z.setRandomRectangular(kMaxNumber);
}

} // namespace

M_IMPLEMENT_SERIAL(MPolarComplexNumbersGenerator, CObject, 1)

MPolarComplexNumbersGenerator::MPolarComplexNumbersGenerator()
{
    // The texts set here are those of conversion, the default complexity; updateDirections
    // replaces them once the options are known.
    kindCode = kKindCode;
    setDefaultDirections("Convert numbers in rectangular form to polar form and numbers in polar "
                         "form to rectangular form.");
    setDescription("Complex Numbers: Converting Forms");
}

MPolarComplexNumbersGenerator::~MPolarComplexNumbersGenerator() = default;

// Decides whether the numbers are drawn from modulus and angle. A polar given or answer form
// always needs this. Otherwise absolute value uses a polar draw one time in four, and product,
// quotient and power one time in five. Graph uses it only for a polar form, and conversion and
// roots always use it.
bool MPolarComplexNumbersGenerator::usesPolarDraw()
{
    const bool givenPolar = m_givenForm == MPolarComplexNumbersOptionsRecord::kPolar;
    const bool answerPolar = m_answerForm == MPolarComplexNumbersOptionsRecord::kPolar;
    switch (m_complexity) {
    case MPolarComplexNumbersOptionsRecord::kAbsoluteValue:
        return givenPolar || randomChance(25);
    case MPolarComplexNumbersOptionsRecord::kGraph:
        return givenPolar || answerPolar;
    case MPolarComplexNumbersOptionsRecord::kProduct:
    case MPolarComplexNumbersOptionsRecord::kQuotient:
    case MPolarComplexNumbersOptionsRecord::kPower:
        return givenPolar || answerPolar || randomChance(20);
    default:
        return true;
    }
}

// Only conversion, product, quotient and power compare wrong choices by look. Absolute value,
// graph and roots choices pass on the zero test alone.
bool MPolarComplexNumbersGenerator::keepsAnswerLook() const
{
    switch (m_complexity) {
    case MPolarComplexNumbersOptionsRecord::kConvert:
    case MPolarComplexNumbersOptionsRecord::kProduct:
    case MPolarComplexNumbersOptionsRecord::kQuotient:
    case MPolarComplexNumbersOptionsRecord::kPower:
        return true;
    default:
        return false;
    }
}

// Computes the answer value from the current numbers, normalised as answerFor does, and classifies
// it in the answer form and unit. Conversion uses m_first itself.
MComplexLook MPolarComplexNumbersGenerator::drawnLook() const
{
    MComplexNumber result = m_first;
    switch (m_complexity) {
    case MPolarComplexNumbersOptionsRecord::kProduct:
        result = normalised(m_first * m_second);
        break;
    case MPolarComplexNumbersOptionsRecord::kQuotient:
        result = normalised(m_first / m_second);
        break;
    case MPolarComplexNumbersOptionsRecord::kPower:
        result = normalised(m_first.power(m_n));
        break;
    default:
        break;
    }
    return complexLook(result, m_answerForm, m_unit);
}

// Tries up to kMaxDraws pairs. The second number is drawn for every problem, though only product
// and quotient read it. On failure the last rejected pair stays in m_first and m_second.
bool MPolarComplexNumbersGenerator::drawNumbers(bool variant)
{
    // Only a variant is held to the answer's look; the question's own draw is what sets that look.
    const bool keepLook = variant && keepsAnswerLook();
    for (int i = 0; i < kMaxDraws; ++i) {
        bool polar = usesPolarDraw();
        // A wrong choice is drawn as the answer was: numbers of the other
        // kind make another kind of answer (whole parts beside radicals).
        if (keepLook)
            polar = m_answerPolarDraw;
        drawOne(m_first, polar);
        drawOne(m_second, polar);
        // Absolute value, power and roots need the first number off the real axis, and product and
        // quotient need both numbers off it. Convert and graph take any draw. Example: a power
        // draw of 3 + 0i is rejected and drawn again.
        bool usable = true;
        switch (m_complexity) {
        case MPolarComplexNumbersOptionsRecord::kAbsoluteValue:
        case MPolarComplexNumbersOptionsRecord::kPower:
        case MPolarComplexNumbersOptionsRecord::kRoots:
            usable = !isZero(m_first.imaginaryPart());
            break;
        case MPolarComplexNumbersOptionsRecord::kProduct:
        case MPolarComplexNumbersOptionsRecord::kQuotient:
            usable = !isZero(m_first.imaginaryPart()) && !isZero(m_second.imaginaryPart());
            break;
        default:
            break;
        }
        if (!usable || (keepLook && drawnLook() != m_answerLook))
            continue;
        // Only the question's own draw records its kind, which every later variant copies.
        if (!variant)
            m_answerPolarDraw = polar;
        return true;
    }
    return false;
}

void MPolarComplexNumbersGenerator::buildQuestion(bool variant)
{
    // The first pass fixes everything the variants reuse; a variant skips this block.
    if (!variant) {
        const MPolarComplexNumbersOptionsRecord options = activeOptions();
        m_complexity = options.complexity;
        m_provideGraph = options.provideGraph;
        // Each "either" option is settled once per question on a 50 percent toss, first the unit
        // and then the given form.
        const bool degrees =
            options.units == MPolarComplexNumbersOptionsRecord::kDegrees ||
            (options.units == MPolarComplexNumbersOptionsRecord::kEitherUnit && randomChance(50));
        m_unit = degrees ? MExpression::AngleDegrees : MExpression::AngleRadians;
        const bool rectangular =
            options.givenForm == MPolarComplexNumbersOptionsRecord::kRectangular ||
            (options.givenForm == MPolarComplexNumbersOptionsRecord::kEither && randomChance(50));
        m_givenForm = rectangular ? MPolarComplexNumbersOptionsRecord::kRectangular
                                  : MPolarComplexNumbersOptionsRecord::kPolar;
        // "Same as given" follows the settled given form, not the option. With "either" given,
        // each question's answer therefore matches its own given number.
        m_answerForm = options.answerForm == MPolarComplexNumbersOptionsRecord::kSameAsGiven
                           ? m_givenForm
                           : options.answerForm;
        // A conversion always answers in the other form. This relies on rectangular being 0 and
        // polar 1, so 1 - 0 gives polar and 1 - 1 gives rectangular.
        if (m_complexity == MPolarComplexNumbersOptionsRecord::kConvert)
            m_answerForm = 1 - m_givenForm;
        m_first.setZero();
        m_second.setZero();
        // n is drawn once per question and kept by every variant, so a wrong power or a wrong set
        // of roots uses the same exponent.
        m_n = randomInt(2, 5);
    }
    // When no usable pair is found the caller is asked to start over, and answerContent and
    // signature are left untouched.
    if (!drawNumbers(variant)) {
        restart = true;
        return;
    }
    if (!variant) {
        // The look and the asked numbers are taken from this first draw, before makeWrongAnswer
        // can overwrite m_first and m_second.
        if (keepsAnswerLook())
            m_answerLook = drawnLook();
        m_askedFirst = m_first;
        m_askedSecond = m_second;
        questionContent = composeQuestion();
        setUpWrongChoices();
    }
    // Runs on both passes, so each wrong choice's content is the answer of its own numbers, in the
    // question's form and unit.
    answerContent = answerFor(m_complexity, m_first, m_second, m_n, m_answerForm, m_unit);
    // Example: complexity 3 with a polar given number (1) gives 3 * 100 + 1 * 10 = 310. The second
    // entry holds the first number's fingerprint cast to int.
    signature[0] = m_complexity * 100 + m_givenForm * 10;
    signature[1] = int(m_first.fingerprint());
}

MMathList MPolarComplexNumbersGenerator::composeQuestion() const
{
    // Both numbers are written in the given form, though the second is shown only for a product or
    // quotient.
    const MExpression first = m_first.formExpression(m_givenForm, m_unit);
    const MExpression second = m_second.formExpression(m_givenForm, m_unit);
    MMathList list;
    switch (m_complexity) {
    case MPolarComplexNumbersOptionsRecord::kProduct:
        list.add(MMathObject(first * second));
        break;
    case MPolarComplexNumbersOptionsRecord::kQuotient:
        list.add(MMathObject(first / second));
        break;
    case MPolarComplexNumbersOptionsRecord::kPower:
        list.add(MMathObject(first ^ MExpression(m_n)));
        break;
    // Roots show the number, a comma and then the equation n = m_n.
    case MPolarComplexNumbersOptionsRecord::kRoots:
        list.add(MMathObject(first));
        list.add(MMathObject(",  "));
        list.add(MMathObject(MEquation(MExpression("n"), MExpression(m_n))));
        break;
    default:
        list.add(MMathObject(first));
        break;
    }
    // With a blank graph requested, the number's graph is split in two. Its element named "Complex
    // Point" is taken out and coloured red for the key, and the rest becomes the work shape. The
    // axes are polar when the answer form is polar. Without a current question nothing is
    // attached.
    if (m_complexity == MPolarComplexNumbersOptionsRecord::kGraph && m_provideGraph) {
        if (MExpQuestion* q = currentQuestion()) {
            std::unique_ptr<MShape> blank(
                m_first.graph(m_answerForm == MPolarComplexNumbersOptionsRecord::kPolar,
                              kBlankGraphInches, m_unit));
            std::unique_ptr<MGeometryElement> point(blank->takeElementByName("Complex Point", false));
            // The key is created even when no point is found, and in that case the answer shape
            // stays empty.
            auto* key = new MShape;
            if (point) {
                point->style().setColor(kRed, 255);
                key->addElement(point.release());
            }
            q->setWorkShape(blank.release());
            q->setAnswerShape(key);
        }
    }
    return list;
}

MMathList MPolarComplexNumbersGenerator::answerFor(int complexity, const MComplexNumber& first,
                                                   const MComplexNumber& second, int n, int form,
                                                   int unit)
{
    switch (complexity) {
    case MPolarComplexNumbersOptionsRecord::kAbsoluteValue:
        // An absolute value answer ignores form and unit.
        return MMathList(MMathObject(first.modulus()));
    case MPolarComplexNumbersOptionsRecord::kGraph: {
        MMathList list;
        list.add(first.graph(form == MPolarComplexNumbersOptionsRecord::kPolar, kAnswerGraphInches,
                             unit));
        return list;
    }
    case MPolarComplexNumbersOptionsRecord::kProduct:
        return written(normalised(first * second), form, unit);
    case MPolarComplexNumbersOptionsRecord::kQuotient:
        return written(normalised(first / second), form, unit);
    case MPolarComplexNumbersOptionsRecord::kPower:
        return written(normalised(first.power(n)), form, unit);
    case MPolarComplexNumbersOptionsRecord::kRoots: {
        MMathList list;
        // Each root is shown exactly in polar form. In rectangular form it is first approximated,
        // with 0.01 passed as the tolerance.
        const QList<MComplexNumber> roots = first.roots(n);
        for (int k = 0; k < roots.size(); ++k) {
            const MComplexNumber& root = roots.at(k);
            const MExpression shown =
                form == MPolarComplexNumbersOptionsRecord::kPolar
                    ? root.formExpression(MPolarComplexNumbersOptionsRecord::kPolar, unit)
                    : root.approxRectangularForm(0.01).formExpression(
                          MPolarComplexNumbersOptionsRecord::kRectangular, unit);
            // The first root starts the list and each later root goes on its own line.
            if (k == 0)
                list.add(MMathObject(shown));
            else
                list.appendObjectLine(MMathObject(shown));
        }
        const bool polar = form == MPolarComplexNumbersOptionsRecord::kPolar;
        // Example: polar with n = 5 gives -180 and polar with n = 4 gives -200. Any other polar n,
        // and every rectangular answer, gives -220.
        list.setFontSize(polar && n == 5 ? -180 : polar && n == 4 ? -200 : -220);
        return list;
    }
    default:
        // Conversion writes the first number in the answer form, which buildQuestion set to the
        // other form.
        return written(first, form, unit);
    }
}

void MPolarComplexNumbersGenerator::setUpWrongChoices()
{
    // Every problem starts from choice mode 1, with deferred mode 1 at 50 percent; the cases below
    // change these or add fixed wrong choices.
    choiceMode = 1;
    deferredMode = 1;
    deferredPercent = 50;
    switch (m_complexity) {
    case MPolarComplexNumbersOptionsRecord::kAbsoluteValue: {
        deferredMode = 3;
        deferredPercent = 75;
        // A wrong absolute value subtracts the squares instead of adding them. For 3 + 4i, 9 - 16
        // = -7 is negated to 7, and sqrt 7 is offered beside the answer 5. A zero result, as for 1
        // + i, adds no choice.
        const MExpression re = m_first.realPart();
        const MExpression im = m_first.imaginaryPart();
        MExpression difference = simplified(re * re - im * im);
        double value = 0;
        if (difference.evaluate(value) && value < 0)
            difference = simplified(MExpression(-1) * difference);
        const MExpression root = simplified(makeSquareRoot(difference));
        if (!isZero(root))
            addDeferredChoice(root);
        break;
    }
    case MPolarComplexNumbersOptionsRecord::kGraph: {
        // Wrong graphs use a polar draw when either form is polar, like the answer.
        const bool polar = m_givenForm == MPolarComplexNumbersOptionsRecord::kPolar ||
                           m_answerForm == MPolarComplexNumbersOptionsRecord::kPolar;
        QList<MComplexNumber> chosen;
        // Collects up to four points, each more than 2 away from the answer and from every point
        // already kept. If the kMaxDraws candidates run out, fewer than four are kept. The
        // candidate is passed as both numbers only to fill answerFor's arguments.
        for (int i = 0; i < kMaxDraws && chosen.size() < 4; ++i) {
            MComplexNumber candidate;
            drawOne(candidate, polar);
            bool apart = complexDistance(candidate, m_first) > 2;
            for (const MComplexNumber& other : chosen)
                apart = apart && complexDistance(candidate, other) > 2;
            if (!apart)
                continue;
            chosen.append(candidate);
            addDeferredChoice(answerFor(MPolarComplexNumbersOptionsRecord::kGraph, candidate,
                                        candidate, m_n, m_answerForm, m_unit));
        }
        break;
    }
    case MPolarComplexNumbersOptionsRecord::kRoots:
        // Polar root answers switch to choice mode 0, while rectangular roots keep mode 1.
        if (m_answerForm == MPolarComplexNumbersOptionsRecord::kPolar)
            choiceMode = 0;
        break;
    default:
        break;
    }
}

MMathList MPolarComplexNumbersGenerator::makeWrongAnswer()
{
    // For a polar number, 87 percent of wrong choices keep the rest of m_first and change only its
    // stored angle to a random special angle. The others, and every rectangular number, are drawn
    // again as a variant. The change stays in m_first, so later wrong choices start from it, while
    // m_askedFirst still holds the question's number.
    if (randomChance(87) && m_first.polar()) {
        const int angle = roundToInt(randomSpecialAngle(false));
        m_first.storedAngle = MExpression(angle);
    } else if (!drawNumbers(true)) {
        restart = true;
        return MMathList();
    }
    return answerFor(m_complexity, m_first, m_second, m_n, m_answerForm, m_unit);
}

namespace {

// Rectangular text applies when the answer is rectangular, or "same as given" with a rectangular
// given form; polar text applies likewise. The mixed text covers "same as given" with an "either"
// given form.
const char* formDirections(int answerForm, int givenForm, const char* rectangular,
                           const char* polar, const char* mixed)
{
    if (answerForm == MPolarComplexNumbersOptionsRecord::kRectangular ||
        (answerForm == MPolarComplexNumbersOptionsRecord::kSameAsGiven &&
         givenForm == MPolarComplexNumbersOptionsRecord::kRectangular))
        return rectangular;
    if (answerForm == MPolarComplexNumbersOptionsRecord::kPolar ||
        (answerForm == MPolarComplexNumbersOptionsRecord::kSameAsGiven &&
         givenForm == MPolarComplexNumbersOptionsRecord::kPolar))
        return polar;
    return mixed;
}

} // namespace

void MPolarComplexNumbersGenerator::updateDirections()
{
    // Directions follow the options, not a drawn question, so "either" choices produce the wording
    // that covers both cases.
    const MPolarComplexNumbersOptionsRecord o = activeOptions();
    const auto simplify = [&o]() {
        return formDirections(
            o.answerForm, o.givenForm, "Simplify.  Write your answer in rectangular form.",
            "Simplify.  Write your answer in polar form.",
            "Simplify.  Write your answer in rectangular form when rectangular form is given and "
            "in polar form when polar form is given.");
    };
    switch (o.complexity) {
    case MPolarComplexNumbersOptionsRecord::kAbsoluteValue:
        setDescription("Complex Numbers: Absolute Value");
        setDefaultDirections("Find the absolute value.");
        break;
    case MPolarComplexNumbersOptionsRecord::kGraph:
        setDescription("Complex Numbers: Graphing");
        setDefaultDirections(formDirections(
            o.answerForm, o.givenForm,
            "Plot each point in the complex plane using rectangular coordinates.",
            "Plot each point in the complex plane using polar coordinates.",
            "Plot each point in the complex plane.  Use rectangular coordinates when the number "
            "is given in rectangular form and polar coordinates when polar form is used."));
        break;
    // Conversion wording depends only on the given form, since buildQuestion always answers in the
    // other form.
    case MPolarComplexNumbersOptionsRecord::kConvert:
        if (o.givenForm == MPolarComplexNumbersOptionsRecord::kRectangular) {
            setDescription("Complex Numbers: Rectangular \u2192 Polar");
            setDefaultDirections("Write each in polar form.");
        } else if (o.givenForm == MPolarComplexNumbersOptionsRecord::kPolar) {
            setDescription("Complex Numbers: Polar \u2192 Rectangular");
            setDefaultDirections("Write each in rectangular form.");
        } else {
            setDescription("Complex Numbers: Converting Forms");
            setDefaultDirections("Convert numbers in rectangular form to polar form and numbers "
                                 "in polar form to rectangular form.");
        }
        break;
    case MPolarComplexNumbersOptionsRecord::kProduct:
        setDescription("Complex Numbers: Multiplying");
        setDefaultDirections(simplify());
        break;
    case MPolarComplexNumbersOptionsRecord::kQuotient:
        setDescription("Complex Numbers: Dividing");
        setDefaultDirections(simplify());
        break;
    case MPolarComplexNumbersOptionsRecord::kPower:
        setDescription("Complex Numbers: Powers");
        setDefaultDirections(simplify());
        break;
    // The default case covers roots.
    default:
        setDescription("Complex Numbers: Roots");
        setDefaultDirections(formDirections(
            o.answerForm, o.givenForm, "Find all [n]th roots.  Write your answers in rectangular form.",
            "Find all [n]th roots.  Write your answers in polar form.",
            "Find all [n]th roots.  Write your answers in rectangular form when rectangular form "
            "is given and in polar form when polar form is given."));
        break;
    }
}

// Each preset subkind starts its record at one complexity. Only the graph preset also asks for a
// blank graph, which normalise would clear for any other complexity.
M_IMPLEMENT_PRESET_SUBKIND(MPolarComplexNumbersAbsoluteValueGenerator,
                           MPolarComplexNumbersGenerator)
{
    record.complexity = MPolarComplexNumbersOptionsRecord::kAbsoluteValue;
}

M_IMPLEMENT_PRESET_SUBKIND(MPolarComplexNumbersGraphGenerator, MPolarComplexNumbersGenerator)
{
    record.complexity = MPolarComplexNumbersOptionsRecord::kGraph;
    record.provideGraph = true;
}

M_IMPLEMENT_PRESET_SUBKIND(MPolarComplexNumbersConvertGenerator, MPolarComplexNumbersGenerator)
{
    record.complexity = MPolarComplexNumbersOptionsRecord::kConvert;
}

M_IMPLEMENT_PRESET_SUBKIND(MPolarComplexNumbersMultiplyGenerator, MPolarComplexNumbersGenerator)
{
    record.complexity = MPolarComplexNumbersOptionsRecord::kProduct;
}

M_IMPLEMENT_PRESET_SUBKIND(MPolarComplexNumbersDivideGenerator, MPolarComplexNumbersGenerator)
{
    record.complexity = MPolarComplexNumbersOptionsRecord::kQuotient;
}

M_IMPLEMENT_PRESET_SUBKIND(MPolarComplexNumbersPowerGenerator, MPolarComplexNumbersGenerator)
{
    record.complexity = MPolarComplexNumbersOptionsRecord::kPower;
}

M_IMPLEMENT_PRESET_SUBKIND(MPolarComplexNumbersRootGenerator, MPolarComplexNumbersGenerator)
{
    record.complexity = MPolarComplexNumbersOptionsRecord::kRoots;
}
