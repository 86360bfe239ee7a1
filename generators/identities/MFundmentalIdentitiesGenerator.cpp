/*
 * Builds "Fundamental Identities" questions in one of three ways, chosen by the complexity option.
 * The first kind gives a cofunction or odd-even value read off a numeric angle. The second finds
 * two trig values of theta from one value and a sign, through a right triangle. The third is an
 * identity with its proof, drawn by a trig identity engine. buildQuestion with variant false fills
 * questionContent, answerContent and signature and sets choiceMode; with variant true a builder
 * fills only answerContent. A builder that cannot finish sets restart, and buildQuestion returns
 * at once. choiceMode 2 marks a proof, and setAnswerFormat, dialogToOptions, Serialize and
 * updateDirections keep such a set free response.
 */
#include "generators/identities/MFundmentalIdentitiesGenerator.h"

#include "Common/MMathObject.h"
#include "Common/expression/TrigValues.h"
#include "Common/relations/MEquation.h"
#include "Common/relations/MInequality.h"
#include "document/MExpQuestion.h"
#include "generators/common/AnswerBuilders.h"
#include "generators/identities/MTrigIdentityEngine.h"
#include "util/core/NumericHelpers.h"
#include "util/core/Random.h"

#include <QCoreApplication>

#include <cmath>

namespace {

constexpr int kStandardMode = 600;
constexpr int kLess = 40;
constexpr int kGreater = 50;
// The padded question is this much wider than its proof.
constexpr int kPaddingBeyondAnswer = 360;

// Looks text up under the generator's class name as the translation context, so question words and
// directions share one catalogue.
CString tr(const char* text)
{
    return CString(QCoreApplication::translate("MFundmentalIdentitiesGenerator", text));
}

MExpression theta()
{
    return MExpression("theta");
}

MMathObject text(const char* t)
{
    return MMathObject(tr(t));
}

// Exchanges the two with a chance of one in two.
void randomSwap(int& a, int& b)
{
    if (randomChance(50))
        std::swap(a, b);
}

void randomSwap(MExpression& a, MExpression& b)
{
    if (randomChance(50))
        swapExpressions(a, b);
}

// Indices 0 to 5 that leave the same remainder by three and are not equal differ by exactly three,
// e.g. 1 and 4; 2 and 2 is not a pair.
bool isReciprocalPair(int a, int b)
{
    return (a % 3) == (b % 3) && a != b;
}

MExpression simplified(MExpression e)
{
    e.simplify(kStandardMode);
    return e;
}

} // namespace

M_IMPLEMENT_SERIAL(MFundmentalIdentitiesGenerator, CObject, 1)

MFundmentalIdentitiesGenerator::MFundmentalIdentitiesGenerator()
{
    kindCode = kKindCode;
    // Starts in proof mode, so setAnswerFormat ignores requests until a builder sets choiceMode to
    // 1.
    choiceMode = 2;
    setDefaultDirections("DIRECTIONS NOT SET");
    setDescription("Fundamental Identities");
}

MFundmentalIdentitiesGenerator::~MFundmentalIdentitiesGenerator() = default;

void MFundmentalIdentitiesGenerator::setAnswerFormat(int format)
{
    // While the current set is a proof, the requested format is dropped and the question stays
    // free response.
    if (choiceMode == 2)
        return;
    MStandardGenerator::setAnswerFormat(format);
}

void MFundmentalIdentitiesGenerator::dialogToOptions()
{
    MRecordTopic::dialogToOptions();
    // The base class has already copied the dialog into record and multipleChoice; a proof kind
    // clears the flag and writes it back, so the dialog shows free response.
    if (record.isProof() && multipleChoice != 0) {
        multipleChoice = 0;
        optionsToDialog();
    }
}

void MFundmentalIdentitiesGenerator::Serialize(CArchive& ar)
{
    MRecordTopic::Serialize(ar);
    // A proof set read as multiple choice would offer its answer alone.
    if (!ar.IsStoring() && record.isProof() && multipleChoice != 0) {
        multipleChoice = 0;
        optionsToDialog();
    }
}

// Builds function k of the argument and switches its angles to radians. It then puts the numeric
// angle in place of theta and evaluates. A failed evaluation gives NaN, so callers can tell it
// from a real value.
double MFundmentalIdentitiesGenerator::trigValueAt(int k, const MExpression& argument, double angle)
{
    MExpression f = makeTrigByIndex(k, argument);
    f.setDisplayCodeEverywhere(MExpression::AngleRadians);
    f.replaceFactor(theta(), MExpression(angle));
    double value = 0;
    if (!f.evaluate(value))
        return std::nan("");
    return roundToFraction(value, 100);
}

void MFundmentalIdentitiesGenerator::buildQuestion(bool variant)
{
    // The options are read once per build, so the builder, the signature and the room below all
    // see the same complexity.
    m_options = activeOptions();
    switch (m_options.complexity) {
    case MFundmentalIdentitiesOptionsRecord::kCofunctionOddEven:
        makeCofunctionOddEvenQuestion(variant);
        break;
    case MFundmentalIdentitiesOptionsRecord::kPythagorean:
        makePythagoreanQuestion(variant);
        break;
    default:
        makeVerifyQuestion();
        break;
    }
    // A failed build records no signature and sets no room.
    if (restart)
        return;
    signature[5] = m_options.complexity;
    if (!variant) {
        const bool multiple = activeMultipleChoice() && !m_options.isProof();
        // A multiple-choice question that is not a proof gets a fixed 250; any other keeps its
        // answer's height plus 400, e.g. an answer 900 high gives 1300.
        setSpaceTrailing(multiple ? 250 : answerContent.measure().height() + 400);
    }
}

void MFundmentalIdentitiesGenerator::makeCofunctionOddEvenQuestion(bool variant)
{
    // u is theta or its negative, and w is a cofunction argument, pi/2 - theta or theta - pi/2;
    // the swap lets either form carry the given value.
    MExpression u = randomChance(60) ? theta() : -theta();
    const MExpression halfPi = MExpression("pi") / MExpression(2);
    MExpression w = randomChance(50) ? halfPi - theta() : theta() - halfPi;
    randomSwap(u, w);
    int k1 = 0;
    int k2 = 1;
    // Picks one of three index pairs, (0, 1), (2, 5) or (4, 3), then swaps it so either member can
    // be the given function.
    switch (randomWeightedIndex(36, 34)) {
    case 0:
        break;
    case 1:
        k1 = 2;
        k2 = 5;
        break;
    default:
        k1 = 4;
        k2 = 3;
        break;
    }
    randomSwap(k1, k2);
    // The angle keeps at least 4 degrees from each axis: quadrant 2 and a draw of 30 give 210
    // degrees.
    const int quadrant = randomInt(0, 3);
    const int degrees = randomInt(4, 86) + 90 * quadrant;
    const double angle = degreesToRadians(degrees);
    const double y = trigValueAt(k1, u, angle);
    const double z = trigValueAt(k2, w, angle);
    // A failed evaluation leaves NaN; the question is dropped and restart is set.
    if (!std::isfinite(y) || !std::isfinite(z)) {
        restart = true;
        return;
    }
    // The answer is the decimal value of the second function; a variant build stops here with only
    // this answer.
    answerContent.add(MMathObject(MExpression(z)));
    if (variant)
        return;
    questionContent.add(text("If "));
    questionContent.add(MMathObject(MEquation(makeTrigByIndex(k1, u), MExpression(y))));
    questionContent.add(text(", find "));
    questionContent.add(MMathObject(makeTrigByIndex(k2, w)));
    questionContent.add(text("."));
    // The two argument hashes, cast to int, and the function pair identify the question.
    signature[0] = int(u.hash());
    signature[1] = int(w.hash());
    signature[2] = k1;
    signature[3] = k2;
    choiceMode = 1;
    deferredMode = 1;
    // Wrong choices are the answer negated and plus or minus sqrt(|1 - z²|) to the hundredth; e.g.
    // z = 0.6 gives -0.6, 0.8 and -0.8.
    const double s = roundToFraction(std::sqrt(std::fabs(1 - z * z)), 100);
    addDeferredChoice(MExpression(-z));
    addDeferredChoice(MExpression(s));
    addDeferredChoice(MExpression(-s));
}

void MFundmentalIdentitiesGenerator::makePythagoreanQuestion(bool variant)
{
    // Only the real question draws the triangle; a variant reuses m_given, m_sign and the stored
    // sides, so it needs a real build first.
    if (!variant) {
        bool drawn = false;
        // The sign function must differ from the given one and from its reciprocal, since the
        // reciprocal has the same sign and would add nothing.
        for (int draw = 0; draw < kMaxDraws && !drawn; ++draw) {
            m_given = randomInt(0, 5);
            m_sign = randomInt(0, 5);
            drawn = m_given != m_sign && !isReciprocalPair(m_given, m_sign);
        }
        if (!drawn) {
            restart = true;
            return;
        }
        // Two whole sides a < b with b = a + step; e.g. a = 3 and step 2 give b = 5 and a third
        // side sqrt(25 - 9).
        int a = randomInt(1, 5);
        const int step = randomInt(1, 4);
        int b = a + step;
        // For given 0 or 3 the opposite and hypotenuse are whole and the adjacent is a root; for 1
        // or 4 the legs trade roles; otherwise both legs are whole, drawn in either order, and the
        // hypotenuse is a root.
        switch (m_given) {
        case 0:
        case 3:
            m_opposite = MExpression(a);
            m_hypotenuse = MExpression(b);
            m_adjacent = makeSquareRoot(MExpression(b * b - a * a));
            break;
        case 1:
        case 4:
            m_adjacent = MExpression(a);
            m_hypotenuse = MExpression(b);
            m_opposite = makeSquareRoot(MExpression(b * b - a * a));
            break;
        default:
            randomSwap(a, b);
            m_adjacent = MExpression(a);
            m_opposite = MExpression(b);
            m_hypotenuse = makeSquareRoot(MExpression(a * a + b * b));
            break;
        }
    }
    MExpression adjacent = m_adjacent;
    MExpression opposite = m_opposite;
    // Random signs on the legs place theta in any quadrant; variants draw fresh signs, so their
    // answers can differ from the real one.
    if (randomChance(50))
        adjacent = -adjacent;
    if (randomChance(50))
        opposite = -opposite;
    adjacent = simplified(adjacent);
    opposite = simplified(opposite);
    const MExpression hypotenuse = simplified(m_hypotenuse);
    int first = 0;
    int second = 0;
    bool drawn = false;
    // The two asked functions differ from each other and from the given one; either may be the
    // sign function.
    for (int draw = 0; draw < kMaxDraws && !drawn; ++draw) {
        first = randomInt(0, 5);
        second = randomInt(0, 5);
        drawn = first != m_given && second != m_given && first != second;
    }
    if (!drawn) {
        restart = true;
        return;
    }
    answerContent.add(MMathObject(trigRatioFromSides(first, opposite, adjacent, hypotenuse)));
    answerContent.add(text(" and "));
    answerContent.add(MMathObject(trigRatioFromSides(second, opposite, adjacent, hypotenuse)));
    if (variant)
        return;
    m_firstAsked = first;
    m_secondAsked = second;
    double x = 0;
    // The sign function's value in the drawn quadrant decides the relation shown: kLess when it is
    // negative, kGreater otherwise.
    if (!trigRatioFromSides(m_sign, opposite, adjacent, hypotenuse).evaluate(x)) {
        restart = true;
        return;
    }
    // The first content line asks for two functions; the second gives the value and the sign
    // condition.
    questionContent.addToLine(0, text("Find "));
    questionContent.addToLine(0, MMathObject(makeTrigByIndex(first, theta())));
    questionContent.addToLine(0, text(" and "));
    questionContent.addToLine(0, MMathObject(makeTrigByIndex(second, theta())));
    questionContent.addToLine(1, text("if "));
    questionContent.addToLine(
        1, MMathObject(MEquation(makeTrigByIndex(m_given, theta()),
                                 trigRatioFromSides(m_given, opposite, adjacent, hypotenuse))));
    questionContent.addToLine(1, text(" and "));
    questionContent.addToLine(1,
                              MMathObject(MInequality(makeTrigByIndex(m_sign, theta()),
                                                      x < 0 ? kLess : kGreater, MExpression(0))));
    questionContent.addToLine(1, text("."));
    signature[0] = m_given;
    signature[1] = m_sign;
    // The asked pair is stored sorted, so the same two functions asked in either order give the
    // same signature.
    int low = first;
    int high = second;
    sortPair(low, high);
    signature[2] = low;
    signature[3] = high;
    choiceMode = 1;
}

void MFundmentalIdentitiesGenerator::makeVerifyQuestion()
{
    // The engine is made and loaded with the fundamental identities on the first proof only, then
    // kept for later builds.
    if (!m_engine) {
        m_engine = std::make_unique<MTrigIdentityEngine>();
        m_engine->loadFundamentalIdentities();
    }
    m_engine->growPool();
    // The harder kind asks for 4 to 5 steps and a Pythagorean category; the plain kind for exactly
    // 3 steps and no category.
    const bool harder = m_options.complexity == MFundmentalIdentitiesOptionsRecord::kProveHarder;
    if (harder)
        m_engine->setStepRange(4, 5);
    else
        m_engine->setStepRange(3, 3);
    MTrigIdentityDerivation derivation;
    // Every derivation of the harder kind has a Pythagorean step.
    if (!m_engine->randomDerivation(derivation, harder ? MTrigIdentityCategory::kPythagorean : 0) ||
        !derivation.stepTexts()) {
        restart = true;
        return;
    }
    answerContent.append(*derivation.stepTexts());
    const MEquation equation = derivation.toEquation();
    questionContent.add(MMathObject(equation));
    // Blanks pad the equation until it is kPaddingBeyondAnswer wider than the proof. A proof 1000
    // wide and an equation 800 wide want 1360. No more than kMaxPaddingBlanks blanks are added.
    const int wanted = answerContent.measure().width() + kPaddingBeyondAnswer;
    int width = questionContent.measure().width();
    for (int blanks = 0; blanks < kMaxPaddingBlanks && width < wanted; ++blanks) {
        questionContent.add(MMathObject(" "));
        const int wider = questionContent.measure().width();
        // A blank without width would pad for ever.
        if (wider <= width)
            break;
        width = wider;
    }
    // The equation's fingerprint alone identifies a proof question.
    signature[0] = equation.fingerprint();
    choiceMode = 2;
    // The step texts are cleared before the derivation is kept, so lastDerivation holds only its
    // lines.
    derivation.setStepTexts(nullptr);
    m_lastDerivation = std::move(derivation);
}

void MFundmentalIdentitiesGenerator::updateDirections()
{
    struct Texts
    {
        const char* directions;
        const char* description;
    };
    // Indexed directly by complexity, so the table needs one row for each of the four kinds, in
    // order.
    static const Texts texts[4] = {
        {"Use identities to find the value of each expression.",
         "Using Cofunction and Odd-Even Identities"},
        {"Use identities to find the value of each expression.", "Using Pythagorean Identities"},
        {"Verify each identity.", "Fundamental Identities - Verify Identity"},
        {"Verify each identity.", "Fundamental Identities - Verify Identity (Harder)"},
    };
    const MFundmentalIdentitiesOptionsRecord options = activeOptions();
    const Texts& t = texts[options.complexity];
    setDefaultDirections(tr(t.directions));
    setDescription(tr(t.description));
    // A proof has no wrong choices, whatever format the set asks for.
    if (MExpQuestion* q = currentQuestion(); q && choiceMode == 2)
        q->setAnswerFormat(MQuestion::kFreeResponse);
}

// A preset that opens on the cofunction and odd-even kind.
M_IMPLEMENT_PRESET_SUBKIND(MCofunctionOddEvenIdentitiesGenerator, MFundmentalIdentitiesGenerator)
{
    record.complexity = MFundmentalIdentitiesOptionsRecord::kCofunctionOddEven;
}

// A preset that opens on the plain proof kind.
M_IMPLEMENT_PRESET_SUBKIND(MFundamentalIdentitiesProofsGenerator, MFundmentalIdentitiesGenerator)
{
    record.complexity = MFundmentalIdentitiesOptionsRecord::kProve;
}
