/*
 * Builds questions for the kinds chosen by m_nKind: a power series of p / (q + c x^2) with its
 * convergence interval and optional graphs, partial-sum approximations of e^x, sine and cosine,
 * conversion of complex numbers between rectangular and exponential form, logs of negative
 * numbers, and exponential equations over the complex numbers. buildQuestion dispatches to one
 * builder, which fills the question, answer, signature and choiceMode and returns false on a
 * failed draw so that restart is set. A variant call redraws only the answer and may reuse state,
 * such as m_answerLook, left by the preceding normal call.
 */
#include "generators/sequences/MFunctionsAsInfiniteSeriesGenerator.h"

#include "Common/MMathObject.h"
#include "Common/composite/MSummation.h"
#include "Common/relations/MEquation.h"
#include "Common/relations/MSolutionSet.h"
#include "document/MExpQuestion.h"
#include "generators/common/MComplexNumber.h"
#include "generators/common/RandomValues.h"
#include "graphics/elements/MLabel.h"
#include "graphics/plane/MGeometryGraph.h"
#include "util/core/NumericHelpers.h"
#include "util/core/Random.h"

#include <QString>

#include <cmath>
#include <numeric>
#include <utility>

namespace {

// Colours are stored blue, green, red.
constexpr int kPureBlue = 0xFF0000;
constexpr int kSoftBlue = 0xAA0000;
constexpr int kPureRed = 0x0000FF;
constexpr int kSoftRed = 0x0505F0;
constexpr double kPi = 3.14159265358979323846;

// Takes the expression by value, so the caller's copy stays unsimplified.
MExpression simplified(MExpression e, int mode)
{
    e.simplify(mode);
    return e;
}

// The text reaches the MExpression constructor as UTF-8.
MExpression parsed(const QString& text)
{
    return MExpression(text.toUtf8().constData());
}

MExpression fraction(long long numerator, long long denominator)
{
    return MExpression(MNumber::exactFraction(numerator, denominator));
}

double valueOf(const MExpression& e)
{
    // NaN when the expression does not evaluate, so comparisons with it fail and finiteness checks
    // reject it.
    double v = 0;
    return e.evaluate(v) ? v : std::nan("");
}

int hashOf(const MExpression& e)
{
    return int(e.hash());
}

// e, or a whole base from 2 to 10; 0 stands for e.
int drawBase(bool otherBases)
{
    return otherBases ? randomInt(2, 10) : 0;
}

MExpression baseExpression(int base)
{
    // 0 from drawBase stands for e.
    return base == 0 ? MExpression("e") : MExpression(base);
}

} // namespace

M_IMPLEMENT_SERIAL(MFunctionsAsInfiniteSeriesGenerator, CObject, 1)

M_IMPLEMENT_PRESET_SUBKIND(MEulersFormulaGenerator, MFunctionsAsInfiniteSeriesGenerator)
{
    // Each preset fixes the kind and refreshes the directions to match it.
    record.m_nKind = MFunctionsAsInfiniteSeriesOptionsRecord::kToExponential;
    updateDirections();
}

M_IMPLEMENT_PRESET_SUBKIND(MComplexExponentsGenerator, MFunctionsAsInfiniteSeriesGenerator)
{
    record.m_nKind = MFunctionsAsInfiniteSeriesOptionsRecord::kFromExponential;
    updateDirections();
}

M_IMPLEMENT_PRESET_SUBKIND(MComplexLogsGenerator, MFunctionsAsInfiniteSeriesGenerator)
{
    record.m_nKind = MFunctionsAsInfiniteSeriesOptionsRecord::kNegativeLog;
    updateDirections();
}

M_IMPLEMENT_PRESET_SUBKIND(MExponentialEquationsOverComplexNumbersGenerator,
                           MFunctionsAsInfiniteSeriesGenerator)
{
    record.m_nKind = MFunctionsAsInfiniteSeriesOptionsRecord::kEquation;
    updateDirections();
}

MFunctionsAsInfiniteSeriesGenerator::MFunctionsAsInfiniteSeriesGenerator()
{
    kindCode = kKindCode;
    choiceMode = 2;
    setDefaultDirections("Write each in exponential form.");
    setDescription("Complex Numbers: Rectangular \xe2\x86\x92 Exponential");
}

MFunctionsAsInfiniteSeriesGenerator::~MFunctionsAsInfiniteSeriesGenerator() = default;

// 1 + x + x^2/2! + x^3/3! + x^4/4!, the first five terms; at x = 1 it gives about 2.70833 against
// e = 2.71828.
double MFunctionsAsInfiniteSeriesGenerator::exponentialPartialSum(double x)
{
    return 1 + x + x * x / 2 + x * x * x / 6 + x * x * x * x / 24;
}

// Sine sums the odd powers through u^9 / 9! and cosine the even powers through u^8 / 8!, five
// terms each; at u = 0 they give 0 and 1.
double MFunctionsAsInfiniteSeriesGenerator::trigPartialSum(bool sine, double u)
{
    const double u2 = u * u;
    if (sine)
        return u - u * u2 / 6 + u * u2 * u2 / 120 - u * u2 * u2 * u2 / 5040 +
               u * u2 * u2 * u2 * u2 / 362880;
    return 1 - u2 / 2 + u2 * u2 / 24 - u2 * u2 * u2 / 720 + u2 * u2 * u2 * u2 / 40320;
}

void MFunctionsAsInfiniteSeriesGenerator::buildQuestion(bool variant)
{
    m_options = activeOptions();
    // Reset because only the blank-graph power series sets it.
    m_hasWorkShape = false;
    choiceMode = 2;
    bool built = false;
    switch (m_options.m_nKind) {
    case MFunctionsAsInfiniteSeriesOptionsRecord::kPowerSeries:
        built = buildSeriesQuestion(variant);
        break;
    case MFunctionsAsInfiniteSeriesOptionsRecord::kPowerOfE:
        built = buildExponentialApproximation();
        break;
    case MFunctionsAsInfiniteSeriesOptionsRecord::kSineCosine:
        built = buildTrigApproximation();
        break;
    case MFunctionsAsInfiniteSeriesOptionsRecord::kToExponential:
        built = buildToExponentialForm(variant);
        break;
    case MFunctionsAsInfiniteSeriesOptionsRecord::kFromExponential:
        built = buildFromExponentialForm(variant);
        break;
    case MFunctionsAsInfiniteSeriesOptionsRecord::kNegativeLog:
        built = buildNegativeLog(variant);
        break;
    // kEquation and every later kind land here; buildComplexEquation tells the one-factor equation
    // from the two-factor one.
    default:
        built = buildComplexEquation(variant);
        break;
    }
    if (!built) {
        restart = true;
        return;
    }
    // The kind plus one, so the first kind is stored as 1 rather than 0.
    signature[5] = m_options.m_nKind + 1;
    // A variant keeps the spacing of the normal build.
    if (variant)
        return;
    // Multiple choice and a separate work shape use a fixed 250; otherwise the space is the
    // answer's height plus 400.
    if (activeMultipleChoice() || m_hasWorkShape)
        setSpaceTrailing(250);
    else
        setSpaceTrailing(answerContent.measure().height() + 400);
}

// --- power series of a rational function ---

bool MFunctionsAsInfiniteSeriesGenerator::seriesInterval(int p, int q, int c,
                                                         MExpressionInterval& interval)
{
    // Writing p / (q + c x^2) as 1 / (1 - r) with r = (p - q - c x^2) / p, the series of r^n
    // converges where |r| < 1, which gives the range in the next comment; with c = 0 there is no
    // x^2 to bound and the draw is refused.
    if (c == 0)
        return false;
    // c x^2 must lie between -q and 2p - q, so x^2 between these two.
    const double e1 = double(2 * p - q) / c;
    const double e2 = double(-q) / c;
    // Dividing by a negative c reverses the bounds, so the smaller of e1 and e2 becomes lower;
    // with lower below 0, x^2 only needs to stay under upper.
    const bool firstSmaller = e1 < e2;
    const double lower = firstSmaller ? e1 : e2;
    const double upper = firstSmaller ? e2 : e1;
    // At lower = 0 the ratio at x = 0 is -1 and the series diverges there:
    // 0 has to lie strictly inside.
    if (!(lower < 0 && 0 < upper))
        return false;
    // u is upper as an exact fraction, so the bounds print as the square roots of a fraction: p =
    // 1, q = 1, c = 1 gives e1 = 1, e2 = -1, u = 1 and the interval from -1 to 1.
    const MExpression u = firstSmaller ? fraction(-q, c) : fraction(2 * p - q, c);
    MExpressionInterval made;
    made.upper = simplified(makeSquareRoot(u), 600);
    made.lower = simplified(-made.upper, 600);
    const double width = valueOf(made.copySecondExpression()) - valueOf(made.copyFirstExpression());
    // A NaN width fails this test too, as does an interval narrower than kNarrowestInterval.
    if (!(width >= kNarrowestInterval))
        return false;
    interval = made;
    return true;
}

// Draws p from 1 to 4 and q and c from -3 to 3 until seriesInterval accepts them, for at most
// kMaxRedraws rounds; m_interval changes only on an accepted draw. The partial sum 1 + r + ... +
// r^5 has six terms, the sixth partial sum the directions ask to graph.
bool MFunctionsAsInfiniteSeriesGenerator::drawSeriesFunction()
{
    for (int round = 0; round < kMaxRedraws; ++round) {
        const int p = randomInt(1, 4, true);
        const int q = randomInt(-3, 3, true);
        const int c = randomInt(-3, 3, true);
        if (!seriesInterval(p, q, c, m_interval))
            continue;
        // With p = 1, q = 1, c = 1 the function is 1/(1 + x^2) and the ratio -x^2.
        m_function = simplified(parsed(QString("%1/(%2+(%3)*x^2)").arg(p).arg(q).arg(c)), 600);
        m_ratio = simplified(parsed(QString("(%1-(%2)*x^2)/%3").arg(p - q).arg(c).arg(p)), 600);
        const MSummation sum(MEquation(MExpression("n"), MExpression(0)), MExpression("INFINITY"),
                             m_ratio ^ MExpression("n"));
        m_series = MExpression(sum);
        m_partialSum = MExpression(1) + m_ratio;
        for (int k = 2; k <= 5; ++k)
            m_partialSum = m_partialSum + (m_ratio ^ MExpression(k));
        return true;
    }
    return false;
}

MGeometryGraph MFunctionsAsInfiniteSeriesGenerator::makeSeriesGraph(double scale) const
{
    // A square window from -8 to 8 on both axes, 1440 units a side at scale 1; the answer graph
    // uses 1.3 and the blank graph 2.0.
    const double side = scale * 1440;
    return MGeometryGraph(-8, 8, -8, 8, side, side, 1, 1, 1, 1, CString(), 1, 1, 0);
}

void MFunctionsAsInfiniteSeriesGenerator::plotSeries(MGeometryGraph& graph) const
{
    // The function in blue and its partial sum in red, both plotted at step 0.01.
    graph.plotFunction(m_function, kPureBlue, kSoftBlue, 1, 1, 1, 1, 0.01, nullptr);
    graph.plotFunction(m_partialSum, kPureRed, kSoftRed, 1, 1, 1, 1, 0.01, nullptr);
}

// Without a graph the interval follows its label on one line; beside a graph the label and the
// interval take separate lines below a blank one, at font size 220.
MMathList MFunctionsAsInfiniteSeriesGenerator::makeSeriesAnswer(bool withGraph) const
{
    MMathList answer{MMathObject(m_series)};
    if (!withGraph) {
        answer.addToLine(1, MMathObject("Converges in: "));
        answer.appendToLine(1, m_interval.toMathList());
        return answer;
    }
    answer.addToLine(1, MMathObject(" "));
    answer.addToLine(2, MMathObject("Converges in:"));
    answer.appendToLine(3, m_interval.toMathList());
    answer.setFontSize(220);
    return answer;
}

bool MFunctionsAsInfiniteSeriesGenerator::buildSeriesQuestion(bool variant)
{
    if (!drawSeriesFunction())
        return false;
    // The answer text is a label on the graph, so the whole answer is one graph object.
    if (m_options.m_bGraphPartialSum) {
        MGeometryGraph graph = makeSeriesGraph(1.3);
        plotSeries(graph);
        int minX = 0, maxX = 0, minY = 0, maxY = 0;
        graph.getExtent(0, 0, minX, maxX, minY, maxY, false);
        // Beside the graph, its last line 150 units above the graph's
        // bottom: hung from that point it would run below the graph.
        auto* label =
            new MLabel(makeSeriesAnswer(true), MPoint(maxX + 50, minY + 150), 33, CString());
        graph.addElement(label);
        graph.alignToTextLine(240);
        answerContent = MMathList(MMathObject(graph));
    } else {
        answerContent = makeSeriesAnswer(false);
    }
    // A variant keeps the question and signature of the normal build and only replaces the answer.
    if (variant) {
        choiceMode = 2;
        return true;
    }
    questionContent = MMathList(
        MMathObject(MEquation(makeEvaluation(MExpression("g"), MExpression("x")), m_function)));
    signature[0] = hashOf(m_ratio);
    choiceMode = 1;
    if (m_options.m_bBlankGraph) {
        MGeometryGraph blank = makeSeriesGraph(2.0);
        // The count before plotting marks where the curves start in the element list.
        const int before = blank.elementCount();
        plotSeries(blank);
        // Aligned with the curves on it, so that the curves moved out below
        // keep their place over the grid.
        blank.alignToTextLine(240);
        // What the plotting added is the answer drawn over the blank graph.
        MShape overlay{CString()};
        // Each take shifts the later elements down, so taking at the same index moves every added
        // element in order until the count is back to before.
        while (blank.elementCount() > before)
            overlay.addElement(blank.takeElementAt(before));
        int minX = 0, maxX = 0, minY = 0, maxY = 0;
        blank.getExtent(0, 0, minX, maxX, minY, maxY, false);
        MMathList text = makeSeriesAnswer(false);
        text.setTextColor(kPureRed);
        // Above the grid, its last line 50 units over the top: hung from
        // that point it would cover the curves.
        auto* label = new MLabel(text, MPoint(minX + 150, maxY + 50), 33, CString());
        label->setTextColor(kPureRed);
        overlay.addElement(label);
        // Without a current question no shapes are set and m_hasWorkShape stays false, so the
        // spacing falls back to the answer's height.
        if (MExpQuestion* current = currentQuestion()) {
            current->setWorkShape(blank);
            current->setAnswerShape(overlay);
            m_hasWorkShape = true;
        }
    }
    return true;
}

// --- partial sums of e^x, sine and cosine ---

bool MFunctionsAsInfiniteSeriesGenerator::buildExponentialApproximation()
{
    // q / 20 gives arguments from -2.25 to 2.5 in steps of 0.05; q = 30 asks for e^1.5, whose
    // partial sum 1 + 1.5 + 1.125 + 0.5625 + 0.2109 is about 4.398.
    const int q = randomInt(-45, 50, true);
    m_argument = q / 20.0;
    questionContent = MMathList(MMathObject(MExpression("e") ^ MExpression(m_argument)));
    m_correctValue = roundToFraction(exponentialPartialSum(m_argument), 1000);
    answerContent = MMathList(MMathObject(MExpression(m_correctValue)));
    // The argument in thousandths marks the question.
    signature[0] = roundToInt(m_argument * 1000);
    choiceMode = 0;
    return true;
}

bool MFunctionsAsInfiniteSeriesGenerator::buildTrigApproximation()
{
    const bool sine = randomChance(50);
    // Sine allows angles up to 1.25 pi and cosine up to pi.
    const double largest = sine ? 1.25 : 1.0;
    int m = 0;
    int d = 0;
    bool found = false;
    for (int round = 0; round < kMaxRedraws && !found; ++round) {
        d = randomIntHighBiased(2, 15);
        m = randomInt(1, 2 * d);
        // Reducing by the gcd keeps the angle in lowest terms: m = 4, d = 6 gives 2 pi / 3, while
        // m = 9, d = 6 becomes 3/2, above both limits, and is redrawn.
        const int g = std::gcd(m, d);
        m /= g;
        d /= g;
        found = double(m) / d <= largest;
    }
    if (!found)
        return false;
    m_angle = simplified(parsed(QString("%1*pi/%2").arg(m).arg(d)), 600);
    // Index 0 writes a sine and 1 a cosine.
    questionContent = MMathList(MMathObject(makeTrigByIndex(sine ? 0 : 1, m_angle)));
    const double u = double(m) / d * kPi;
    m_argument = u;
    m_correctValue = roundToFraction(trigPartialSum(sine, u), 1000);
    answerContent = MMathList(MMathObject(MExpression(m_correctValue)));
    signature[0] = roundToInt(u * 1000);
    // Slot 1 keeps a sine and a cosine of the same angle apart.
    signature[1] = sine ? 1 : 2;
    choiceMode = 0;
    return true;
}

MMathList MFunctionsAsInfiniteSeriesGenerator::makeWrongAnswer()
{
    // The e^x kind uses its own bounds; every other kind uses bounds from -1.1 to 1.1, around the
    // values sine and cosine take.
    const bool exponential =
        m_options.m_nKind == MFunctionsAsInfiniteSeriesOptionsRecord::kPowerOfE;
    const double wrong =
        exponential ? randomDistractorValue(m_correctValue, 0.01, 0.001, 0.1, 0.1, 15, 0.01, 4)
                    : randomDistractorValue(m_correctValue, 0.01, 0.001, 0.1, -1.1, 1.1, -1.1, 4);
    if (!std::isfinite(wrong)) {
        restart = true;
        return MMathList();
    }
    // Rounded to thousandths like the correct value.
    return MMathList(MMathObject(MExpression(roundToFraction(wrong, 1000))));
}

// --- complex numbers in exponential form ---

namespace {

// The forms of MComplexNumber::formExpression.
constexpr int kRectangularForm = 0;
constexpr int kExponentialForm = 2;

// A number at a special angle other than 0 and 180 degrees; with a look,
// one that looks so written in the form (a wrong choice like its answer).
bool drawComplexNumber(MComplexNumber& number, const MComplexLook* look = nullptr, int form = 0)
{
    // Real numbers, at 0 or 180 degrees, are skipped; with a look the number must also match it in
    // the given form, with angles in radians. After kMaxRedraws rounds without a match the draw
    // fails.
    for (int round = 0; round < kMaxRedraws; ++round) {
        number = MComplexNumber();
        number.setRandomPolar(6);
        if (number.isReal())
            continue;
        if (look && complexLook(number, form, MExpression::AngleRadians) != *look)
            continue;
        return true;
    }
    return false;
}

} // namespace

bool MFunctionsAsInfiniteSeriesGenerator::buildToExponentialForm(bool variant)
{
    MComplexNumber number;
    // A variant must match the look of the answer the normal build stored, so the normal build has
    // to run first.
    if (!drawComplexNumber(number, variant ? &m_answerLook : nullptr, kExponentialForm))
        return false;
    answerContent = MMathList(MMathObject(number.exponentialForm()));
    if (variant) {
        choiceMode = 2;
        return true;
    }
    // Stored only by a normal build, for later variants to match.
    m_answerLook = complexLook(number, kExponentialForm, MExpression::AngleRadians);
    questionContent = MMathList(MMathObject(number.rectangularForm()));
    signature[0] = int(number.fingerprint());
    choiceMode = 1;
    return true;
}

bool MFunctionsAsInfiniteSeriesGenerator::buildFromExponentialForm(bool variant)
{
    // Without other bases this mirrors buildToExponentialForm with the two forms swapped.
    if (!m_options.m_bOtherBases) {
        MComplexNumber number;
        if (!drawComplexNumber(number, variant ? &m_answerLook : nullptr, kRectangularForm))
            return false;
        answerContent = MMathList(MMathObject(number.rectangularForm()));
        if (variant) {
            choiceMode = 2;
            return true;
        }
        m_answerLook = complexLook(number, kRectangularForm, MExpression::AngleRadians);
        questionContent = MMathList(MMathObject(number.exponentialForm()));
        signature[0] = int(number.fingerprint());
        choiceMode = 1;
        return true;
    }
    const int base = randomInt(2, 10);
    // Index 0 gives a whole exponent from 2 to 10, index 1 a unit fraction from 1/2 to 1/6, and
    // any other a multiple of 0.1 up to 5.
    const int which = randomWeightedIndex(60, 28);
    MExpression exponent;
    if (which == 0) {
        exponent = MExpression(randomInt(2, 10));
    } else if (which == 1) {
        const int k = randomInt(2, 6);
        exponent = fraction(1, k);
    } else {
        const int k = randomInt(1, 50);
        exponent = MExpression(k * 0.1);
    }
    const double x = valueOf(exponent);
    // B^(x i) = e^(i x ln B), so the angle is x ln B radians, here turned into degrees: base 2
    // with x = 2 gives about 79.43 degrees and an answer near 0.183 + 0.983i.
    const double degrees = x * std::log(double(base)) * 180 / kPi;
    const MComplexNumber w(MExpression(1), MExpression(degrees), 1);
    // The imaginary part as the decimal times i: a sum draws a minus sign
    // before a negative real factor, never before an imaginary term.
    const MComplexNumber rounded = w.approxRectangularForm(0.001);
    const double re = valueOf(rounded.storedReal);
    const double im = valueOf(rounded.storedImaginary);
    if (!std::isfinite(re) || !std::isfinite(im))
        return false;
    answerContent =
        MMathList(MMathObject(addFolding(MExpression(re), MExpression(im) * MExpression("i"))));
    // A variant with other bases draws a fresh base and exponent, with no look to match.
    if (variant) {
        choiceMode = 2;
        return true;
    }
    const MExpression power = simplified(exponent * MExpression("i"), 600);
    questionContent = MMathList(MMathObject(MExpression(base) ^ power));
    signature[0] = int(w.fingerprint());
    // Base and exponent are stored as well, since different pairs give the same w: 2^(2i) and 4^i
    // share an angle.
    signature[1] = base;
    signature[2] = hashOf(exponent);
    choiceMode = 1;
    return true;
}

// ln x for negative x is ln |x| + pi i, and log_B x is ln |x| / ln B + (pi / ln B) i; ln(-2) is
// about 0.693 + pi i and log_2(-8) about 3 + 4.532i.
bool MFunctionsAsInfiniteSeriesGenerator::buildNegativeLog(bool variant)
{
    const int base = drawBase(m_options.m_bOtherBases);
    MExpression argument;
    // In about 75 of 100 draws the argument is a whole number from -2 to -20, otherwise a multiple
    // of 0.1 from -0.1 to -10.
    if (randomChance(75)) {
        argument = MExpression(-randomInt(2, 20));
    } else {
        const int tenths = randomInt(1, 100);
        argument = MExpression(-0.1 * tenths);
    }
    const double x = valueOf(argument);
    MExpression answer;
    MExpression question;
    if (base == 0) {
        // Base e keeps pi i exact and rounds only the real part to thousandths; other bases round
        // both parts.
        answer = MExpression(roundToFraction(std::log(-x), 1000)) + MExpression("pi*i");
        answer.simplify(600);
        question = makeNaturalLog(argument);
    } else {
        const double lnB = std::log(double(base));
        const MExpression real(roundToFraction(std::log(-x) / lnB, 1000));
        const MExpression imaginary(MNumber(roundToFraction(kPi / lnB, 1000), true));
        answer = addFolding(real, imaginary);
        question = makeLog(MExpression(base), argument);
    }
    answerContent = MMathList(MMathObject(answer));
    if (variant) {
        choiceMode = 2;
        return true;
    }
    questionContent = MMathList(MMathObject(question));
    signature[0] = hashOf(question);
    choiceMode = 1;
    return true;
}

// Builds B^(c z) + v with c from the coefficient range and v the negated draw from the constant
// range, so -10 to -1 gives v from 1 to 10, and the solution family z = (ln v + pi i + 2 pi i n) /
// (c ln B), with ln B left out for base e. Example: base e, c = 2, v = 3 gives e^(2z) + 3 and z =
// (ln 3 + pi i + 2 pi i n) / 2.
bool MFunctionsAsInfiniteSeriesGenerator::makeExponentialFactor(
    const MExpression& base, MExpression& leftSide, MExpression& solution, int leastCoefficient,
    int greatestCoefficient, int leastConstant, int greatestConstant, int* constant)
{
    const int c = randomInt(leastCoefficient, greatestCoefficient);
    const MExpression exponent = simplified(MExpression(c) * MExpression("z"), 600);
    int wholeBase = 0;
    // A base without an integer value is treated as e.
    const bool baseE = !base.getIntegerValue(wholeBase);
    int v = 0;
    bool found = false;
    for (int round = 0; round < kMaxRedraws && !found; ++round) {
        v = -randomInt(leastConstant, greatestConstant);
        // v is never 0 and never equal to a whole base.
        found = v != 0 && (baseE || v != wholeBase);
    }
    if (!found)
        return false;
    // The constant is handed back only when asked for, as the two-factor equation does for its
    // product.
    if (constant)
        *constant = v;
    leftSide = (base ^ exponent) + MExpression(v);
    // B^(c z) = -v = v e^(i pi + 2 pi i n).
    MExpression numerator = simplified(MExpression("i*pi"), 600);
    // ln 1 is 0, so v = 1 leaves only pi i.
    if (v != 1)
        numerator = makeNaturalLog(MExpression(v)) + numerator;
    numerator = numerator + simplified(MExpression("2*pi*i*n"), 600);
    const MExpression divisor =
        baseE ? MExpression(c) : multiplyFolding(MExpression(c), makeNaturalLog(base));
    solution = divideFolding(numerator, divisor);
    return true;
}

// The kEquation kind solves one factor; every other kind reaching here multiplies two factors with
// coefficient 1 and solves the product.
bool MFunctionsAsInfiniteSeriesGenerator::buildComplexEquation(bool variant)
{
    const MExpression base = baseExpression(drawBase(m_options.m_bOtherBases));
    MSolutionSet solutions;
    MEquation equation;
    if (m_options.m_nKind == MFunctionsAsInfiniteSeriesOptionsRecord::kEquation) {
        MExpression factor;
        MExpression solution;
        if (!makeExponentialFactor(base, factor, solution, 1, 2, -10, -1))
            return false;
        const int k = randomIntCentered(-3, 3);
        // Adding k to both sides keeps the equation equivalent to factor = 0 while hiding its zero
        // side; in about 28 of 100 draws the sides are swapped.
        const MExpression left = simplified(factor + MExpression(k), 600);
        equation = MEquation(left, MExpression(k));
        if (randomChance(28))
            equation = MEquation(MExpression(k), left);
        solutions.append(solution, 1);
    } else {
        MExpression first;
        MExpression second;
        MExpression firstSolution;
        MExpression secondSolution;
        int v = 0;
        int w = 0;
        if (!makeExponentialFactor(base, first, firstSolution, 1, 1, -10, -1, &v))
            return false;
        if (!makeExponentialFactor(base, second, secondSolution, 1, 1, -10, -1, &w))
            return false;
        // (B^z + v)(B^z + w) multiplied out term by term.
        const MExpression power = base ^ MExpression("z");
        const MExpression square = simplified(power * power, 600);
        const MExpression middle = simplified(power * MExpression(w) + power * MExpression(v), 601);
        const MExpression constant = simplified(MExpression(v) * MExpression(w), 600);
        MExpression product = square + middle + constant;
        product.simplify(605);
        MExpression otherSide(0);
        // otherSide starts at 0 and takes whatever moveTermsRandomly moves across; both sides are
        // simplified again afterwards.
        product.moveTermsRandomly(otherSide);
        product.simplify(600);
        otherSide.simplify(600);
        equation = MEquation(product, otherSide);
        solutions.append(firstSolution, 1);
        solutions.append(secondSolution, 1);
        solutions.removeCoveredSolutions();
    }
    // The solution set is the answer; a variant builds a new one but sets no question.
    answerContent = MMathList(MMathObject(solutions));
    if (variant) {
        choiceMode = 2;
        return true;
    }
    questionContent = MMathList(MMathObject(equation));
    signature[0] = solutions.fingerprint();
    choiceMode = 1;
    return true;
}

// Each kind gets its directions and description from the active options, and the power series adds
// a graphing sentence and " and Graph" when m_bGraphPartialSum is set.
void MFunctionsAsInfiniteSeriesGenerator::updateDirections()
{
    const MFunctionsAsInfiniteSeriesOptionsRecord o = activeOptions();
    const char* const kSolve = "Solve each equation over the complex numbers.";
    const char* const kRectangular = "Write each as a complex number in rectangular form.";
    const char* const kRound = "  Round the real and imaginary parts to the nearest thousandth.";
    switch (o.m_nKind) {
    case MFunctionsAsInfiniteSeriesOptionsRecord::kPowerSeries: {
        CString directions("Use [[sum from [ n = 0 ] to [ infinity ] of [ x^n ]] = 1/(1-x)] to "
                           "find a power series representation of [eval(g, x)].  Indicate the "
                           "interval in which the series converges.");
        CString description("Find a Power Series");
        if (o.m_bGraphPartialSum) {
            directions +=
                "  Then graph [eval(g, x)] and the sixth partial sum of its power series.";
            description += " and Graph";
        }
        setDefaultDirections(directions);
        setDescription(description);
        break;
    }
    case MFunctionsAsInfiniteSeriesOptionsRecord::kPowerOfE:
        setDefaultDirections("Use the fifth partial sum of the exponential series to approximate "
                             "each value.  Round your answer to the nearest thousandth.");
        setDescription("Power Series of e\xcb\xa3");
        break;
    case MFunctionsAsInfiniteSeriesOptionsRecord::kSineCosine:
        setDefaultDirections("Use the fifth partial sum of the power series for sine or cosine "
                             "to approximate each value.  Round your answer to the nearest "
                             "thousandth.");
        setDescription("Power Series of Sine and Cosine");
        break;
    case MFunctionsAsInfiniteSeriesOptionsRecord::kToExponential:
        setDefaultDirections("Write each in exponential form.");
        setDescription("Complex Numbers: Rectangular \xe2\x86\x92 Exponential");
        break;
    case MFunctionsAsInfiniteSeriesOptionsRecord::kFromExponential:
        // Other bases give decimal answers, so the rounding sentence is added.
        if (o.m_bOtherBases) {
            setDefaultDirections(CString(kRectangular) + kRound);
            setDescription("Exponents and Complex Numbers");
        } else {
            setDefaultDirections("Write each in rectangular form.");
            setDescription("Complex Numbers: Exponential \xe2\x86\x92 Rectangular");
        }
        break;
    case MFunctionsAsInfiniteSeriesOptionsRecord::kNegativeLog:
        setDefaultDirections(o.m_bOtherBases ? CString(kRectangular) + kRound
                                             : CString(kRectangular));
        setDescription(o.m_bOtherBases ? "Logs of Negative Numbers"
                                       : "Natural Logs of Negative Numbers");
        break;
    case MFunctionsAsInfiniteSeriesOptionsRecord::kEquation:
        setDefaultDirections(kSolve);
        setDescription(o.m_bOtherBases ? "Exponential Equations Over Complex Numbers, Any Base"
                                       : "Exponential Equations Over Complex Numbers, Base e");
        break;
    // Every kind past kEquation takes the hard-equation wording.
    default:
        setDefaultDirections(kSolve);
        setDescription(o.m_bOtherBases ? "Hard Exponential Equations Over Complex Numbers, Any Base"
                                       : "Hard Exponential Equations Over Complex Numbers, Base e");
        break;
    }
}
