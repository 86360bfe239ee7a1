/*
 * Generates product-to-sum, sum-to-product and exact-value exercises from integer angle arguments.
 * buildQuestion reads the active options, then draws the unit, numeric or algebraic angles,
 * variable, coefficient, direction and one of four forms before drawArguments picks the two
 * arguments. buildQuestionExpression and buildAnswerExpression both turn the stored draw into
 * expressions in the chosen unit. answerArguments derives the answer's arguments for both the
 * answer and makeWrongAnswer, so the draw lives in members between calls. When no draw fits within
 * kMaxDraws, restart is set and the question is made again.
 */
#include "generators/identities/MProductToSumIdentitiesGenerator.h"

#include "Common/MMathObject.h"
#include "Common/expression/TrigValues.h"
#include "document/MExpQuestion.h"
#include "generators/common/AnswerBuilders.h"
#include "generators/common/RandomValues.h"
#include "util/core/NumericHelpers.h"
#include "util/core/Random.h"

#include <utility>

namespace {

constexpr int kStandard = 600;
// Products tidied and nothing evaluated: a question keeps every function
// of its arguments as drawn.
constexpr int kTidyProducts = 606;

MExpression half()
{
    return MExpression(1) / MExpression(2);
}

// The expression is taken by value, so the caller's copy is left unsimplified.
MExpression simplified(MExpression e, int mode = kStandard)
{
    e.simplifyWith(mode);
    return e;
}

} // namespace

M_IMPLEMENT_SERIAL(MProductToSumIdentitiesGenerator, CObject, 1)

MProductToSumIdentitiesGenerator::MProductToSumIdentitiesGenerator()
{
    kindCode = kKindCode;
    choiceMode = 0;
    variable = MExpression("x");
    coefficient = MExpression(1);
    setDefaultDirections("Write each product as a sum or difference with positive arguments.");
    setDescription("Product-to-Sum Identities");
}

MProductToSumIdentitiesGenerator::~MProductToSumIdentitiesGenerator() = default;

// An angle counts as exact when standard simplification leaves no trig function in its sine.
bool MProductToSumIdentitiesGenerator::sineIsExact(double degrees)
{
    MExpression sine = makeSin(MExpression(degrees));
    sine.simplifyWith(kStandard);
    return sine.trigFunctionMask() == 0;
}

// Here p and q become the answer's arguments. For direction 0 the question uses a=(p+q)/2 and
// b=(p−q)/2, so p=100, q=40 gives sin 70 sin 30, whose answer uses 100 and 40. For direction 1,
// a=p+q and b=p−q, so p=50, q=20 gives 70 and 30.
bool MProductToSumIdentitiesGenerator::drawArguments()
{
    const bool exact = m_options.complexity == MProductToSumOptionsRecord::kExactValue;
    for (int draw = 0; draw < kMaxDraws; ++draw) {
        int p = 0;
        int q = 0;
        if (exact) {
            const bool firstUpTo180 = randomChance(80);
            p = roundToInt(randomSpecialAngle(firstUpTo180));
            const bool secondUpTo180 = randomChance(80);
            q = roundToInt(randomSpecialAngle(secondUpTo180));
        } else if (!algebraic) {
            p = randomInt(1, 179);
            q = randomInt(1, 179);
        } else {
            p = randomInt(1, 12);
            q = randomInt(1, 12);
        }
        int a = 0;
        int b = 0;
        if (direction == 0) {
            // The halves must be whole numbers, so an odd p+q is redrawn.
            if ((p + q) % 2 != 0)
                continue;
            a = (p + q) / 2;
            b = (p - q) / 2;
        } else {
            a = p + q;
            b = p - q;
        }
        // This rejects every draw with q ≥ p, as well as halves below 1.
        if (a < 1 || b < 1)
            continue;
        if (exact || !algebraic) {
            // Numeric arguments that are multiples of 90, or that are both special angles, are
            // redrawn.
            if (a % 90 == 0 || b % 90 == 0)
                continue;
            if (isSpecialAngle(a) && isSpecialAngle(b))
                continue;
        }
        // Outside exact mode, a p or q with an exact sine would let the answer's functions
        // evaluate, so the draw is redrawn.
        if (!exact && (sineIsExact(p) || sineIsExact(q)))
            continue;

        if (exact || !algebraic) {
            firstArgument = MExpression(a);
            secondArgument = MExpression(b);
        } else {
            firstArgument = simplified(MExpression(a) * variable);
            secondArgument = simplified(MExpression(b) * variable);
        }
        // The swap puts the smaller argument first, which makes the difference negative;
        // answerArguments and the answer's signs then handle it.
        if (randomChance(m_options.positiveArgumentsOnly ? 50 : 20))
            swapExpressions(firstArgument, secondArgument);
        return true;
    }
    return false;
}

MExpression MProductToSumIdentitiesGenerator::buildQuestionExpression() const
{
    MExpression a = firstArgument;
    MExpression b = secondArgument;
    // Numeric arguments are held as plain degrees; radians are converted here, and algebraic
    // arguments stay multiples of the variable.
    if (!algebraic) {
        if (angleUnitCode == MExpression::AngleRadians) {
            a = degreesToRadianExpression(a);
            b = degreesToRadianExpression(b);
        } else {
            a = a.withDegreeSigns();
            b = b.withDegreeSigns();
        }
    }
    MExpression e;
    if (direction == 0) {
        switch (form) {
        case 0: e = makeSin(a) * makeSin(b); break;
        case 1: e = makeCos(a) * makeCos(b); break;
        case 2: e = makeSin(a) * makeCos(b); break;
        default: e = makeCos(a) * makeSin(b); break;
        }
    } else {
        switch (form) {
        case 0: e = makeSin(a) + makeSin(b); break;
        case 1: e = makeSin(a) - makeSin(b); break;
        case 2: e = makeCos(a) + makeCos(b); break;
        default: e = makeCos(a) - makeCos(b); break;
        }
    }
    // The display code is set again after multiplying by the coefficient, because the product is a
    // new expression.
    e.setDisplayCodeEverywhere(angleUnitCode);
    if (!coefficient.equalsInteger(1)) {
        e = coefficient * e;
        e.setDisplayCodeEverywhere(angleUnitCode);
        // The question shows the functions it asks about; standard or
        // factored simplification would evaluate those of special angles
        // (3 sin 45° cos 25° would show as 3 (√2/2) cos 25°).
        e.simplifyWith(kTidyProducts);
    }
    return e;
}

bool MProductToSumIdentitiesGenerator::answerArguments(MExpression& s, MExpression& d) const
{
    MExpression a = firstArgument;
    MExpression b = secondArgument;
    const bool exact = m_options.complexity == MProductToSumOptionsRecord::kExactValue;
    if (!algebraic) {
        if (angleUnitCode == MExpression::AngleRadians) {
            a = degreesToRadianExpression(a);
            b = degreesToRadianExpression(b);
        } else if (!exact) {
            a = a.withDegreeSigns();
            b = b.withDegreeSigns();
        }
    }
    if (direction == 0) {
        s = simplified(a + b);
        d = simplified(a - b);
    } else {
        s = simplified((a + b) / MExpression(2));
        d = simplified((a - b) / MExpression(2));
    }
    // The return value tells callers that d was negated, so an odd function of d must change sign:
    // sin 30 cos 70 gives ½(sin 100 + sin(−40)), shown as ½(sin 100 − sin 40).
    if (m_options.positiveArgumentsOnly && d.isNegative()) {
        d = simplified(MExpression(-1) * d);
        return true;
    }
    return false;
}

MExpression MProductToSumIdentitiesGenerator::buildAnswerExpression() const
{
    MExpression s;
    MExpression d;
    const bool negated = answerArguments(s, d);
    MExpression e;
    if (direction == 0) {
        switch (form) {
        // The cosine-only forms 0 and 1 ignore negation because cosine is even; forms 2 and 3 flip
        // the sign of the sin d term.
        case 0: e = half() * (makeCos(d) - makeCos(s)); break;
        case 1: e = half() * (makeCos(d) + makeCos(s)); break;
        case 2:
            e = negated ? half() * (makeSin(s) - makeSin(d)) : half() * (makeSin(s) + makeSin(d));
            break;
        default:
            e = negated ? half() * (makeSin(s) + makeSin(d)) : half() * (makeSin(s) - makeSin(d));
            break;
        }
    } else {
        switch (form) {
        // In sum-to-product, only the forms with sin d (1 and 3) flip their leading factor when d
        // was negated.
        case 0: e = MExpression(2) * makeSin(s) * makeCos(d); break;
        case 1: e = MExpression(negated ? -2 : 2) * makeCos(s) * makeSin(d); break;
        case 2: e = MExpression(2) * makeCos(s) * makeCos(d); break;
        default: e = MExpression(negated ? 2 : -2) * makeSin(s) * makeSin(d); break;
        }
    }
    if (!coefficient.equalsInteger(1))
        e = coefficient * e;
    e.setDisplayCodeEverywhere(angleUnitCode);
    e.simplifyWith(kStandard);
    return e;
}

void MProductToSumIdentitiesGenerator::buildQuestion(bool)
{
    m_options = activeOptions();
    m_options.applyDialogRules();
    choiceMode = 0;

    // Either picks each unit half the time, and any other units value falls to the last choice;
    // the angle kind below is drawn the same way.
    angleUnitCode = m_options.units == MProductToSumOptionsRecord::kDegrees   ? 90
                    : m_options.units == MProductToSumOptionsRecord::kRadians ? 91
                    : m_options.units == MProductToSumOptionsRecord::kEither && randomChance(50)
                        ? 90
                        : 91;
    algebraic = m_options.angles == MProductToSumOptionsRecord::kNumeric     ? false
                : m_options.angles == MProductToSumOptionsRecord::kAlgebraic ? true
                : m_options.angles == MProductToSumOptionsRecord::kEither && randomChance(50)
                    ? false
                    : true;
    if (randomChance(33))
        variable = MExpression("THETA");
    else
        variable = randomVariableExpression("xAB");
    if (randomChance(50))
        coefficient = randomNumberExpression(-5, 5, kIntegerKind, true, -1);
    else
        coefficient = MExpression(1);
    // Exact-value questions draw their direction at random.
    direction = m_options.complexity == MProductToSumOptionsRecord::kProductToSum   ? 0
                : m_options.complexity == MProductToSumOptionsRecord::kSumToProduct ? 1
                : randomChance(50)                                                  ? 0
                                                                                    : 1;
    form = randomInt(0, 3);
    // Exact-value questions override the angle kind drawn above, so they are always numeric.
    if (m_options.complexity == MProductToSumOptionsRecord::kExactValue)
        algebraic = false;
    if (!drawArguments()) {
        restart = true;
        return;
    }
    // Kept for the order of the draws; the question is never simplified in a
    // mode that evaluates (see buildQuestionExpression).
    if (!coefficient.equalsInteger(1))
        m_standardQuestion = randomChance(50);

    questionContent.add(MMathObject(buildQuestionExpression()));
    answerContent.add(MMathObject(buildAnswerExpression()));

    // The two argument hashes are sorted, so a question and its swapped twin give the same
    // signature.
    int first = int(firstArgument.hash());
    int second = int(secondArgument.hash());
    sortPair(first, second);
    signature[0] = first;
    signature[1] = second;
    signature[2] = int(coefficient.hash());
    signature[3] = direction;
    signature[4] = form;
    signature[5] = 0;

    // Multiple choice gets a fixed trailing space, and free response gets room for the answer plus
    // 400.
    if (activeMultipleChoice())
        setSpaceTrailing(250);
    else
        setSpaceTrailing(answerContent.measure().height() + 400);
}

void MProductToSumIdentitiesGenerator::updateDirections()
{
    const MProductToSumOptionsRecord options = activeOptions();
    // The exact-value directions below ignore this ending.
    const char* ending = options.positiveArgumentsOnly ? " with positive arguments." : ".";
    CString directions;
    switch (options.complexity) {
    case MProductToSumOptionsRecord::kProductToSum:
        setDescription("Product-to-Sum Identities");
        directions = CString("Write each product as a sum or difference") + ending;
        break;
    case MProductToSumOptionsRecord::kSumToProduct:
        setDescription("Sum-to-Product Identities");
        directions = CString("Write each sum or difference as a product") + ending;
        break;
    default:
        setDescription("Exact Values and Product-to-Sum and Sum-to-Product Identities");
        directions = "Find the exact value of each expression.";
        break;
    }
    setDefaultDirections(directions);
    // The prompt of a question already shown is updated as well as the default directions.
    if (MExpQuestion* q = currentQuestion())
        q->setPrompt(directions.constData());
}

MMathList MProductToSumIdentitiesGenerator::makeWrongAnswer()
{
    // Late candidates of a sum-to-product question take a larger
    // coefficient, once per question.
    if (direction == 1 && candidateCount == kCoefficientChangeCandidate) {
        const int factor = randomInt(2, 3);
        // This changes the coefficient member itself, so every later candidate and any later
        // reader of coefficient sees the larger value.
        coefficient = simplified(coefficient * MExpression(factor));
    }
    // Each candidate mixes sin or cos of s and d in random order, with a random sign or half, and
    // applies the same negation of sin d as the answer; candidates equivalent to zero are drawn
    // again, and after kMaxDraws restart is set with an empty list.
    for (int round = 0; round < kMaxDraws; ++round) {
        MExpression s;
        MExpression d;
        const bool negated = answerArguments(s, d);
        MExpression v = randomChance(50) ? makeSin(s) : makeCos(s);
        MExpression w;
        if (randomChance(50))
            w = negated ? -makeSin(d) : makeSin(d);
        else
            w = makeCos(d);
        if (randomChance(50))
            swapExpressions(v, w);
        MExpression e;
        if (direction == 0)
            e = randomChance(50) ? half() * (v + w) : half() * (v - w);
        else
            e = randomChance(50) ? MExpression(2) * v * w : MExpression(-2) * v * w;
        if (!coefficient.equalsInteger(1))
            e = coefficient * e;
        e.setDisplayCodeEverywhere(angleUnitCode);
        e.simplifyWith(kStandard);
        if (!e.isEquivalent(MExpression(0)))
            return MMathList(MMathObject(e));
    }
    restart = true;
    return MMathList();
}

// This sets the whole draw without any random calls, so the build methods and makeWrongAnswer can
// be checked on a known question; no content is added.
void MProductToSumIdentitiesGenerator::setDrawForTest(const MProductToSumOptionsRecord& options,
                                                      int unitCode, bool isAlgebraic,
                                                      const MExpression& first,
                                                      const MExpression& second,
                                                      const MExpression& k, int questionDirection,
                                                      int questionForm)
{
    m_options = options;
    angleUnitCode = unitCode;
    algebraic = isAlgebraic;
    firstArgument = first;
    secondArgument = second;
    coefficient = k;
    direction = questionDirection;
    form = questionForm;
}

M_IMPLEMENT_PRESET_SUBKIND(MSumToProductIdentitiesGenerator, MProductToSumIdentitiesGenerator)
{
    // The sum-to-product preset differs from the base topic only in complexity.
    record.complexity = MProductToSumOptionsRecord::kSumToProduct;
}
