/*
 * Builds questions that convert a curve between rectangular and polar form. buildQuestion picks
 * the angle unit and curve kind, clears the per-curve fields and the signature, then
 * buildEquations dispatches to one builder. That builder fills four equations: rectangular, polar
 * in radians, polar with degree-marked angles, and a bare-number degree form handed to the
 * plotter. buildQuestion then records the curve's signature, refuses a variant whose signature
 * matches the question's, and shows one form as the question and the other as the answer. When
 * graphing is on, addGraphs attaches polar graphs of the plotted form; a builder that cannot
 * produce a curve sets restart, and buildQuestion stops early.
 */
#include "generators/polar/MPolarEquationsGenerator.h"

#include "Common/MMathObject.h"
#include "Common/containers/MMathList.h"
#include "Common/expression/TrigValues.h"
#include "Common/numbers/MTerm.h"
#include "Common/numbers/MVariableFactor.h"
#include "document/MExpQuestion.h"
#include "graphics/elements/MLabel.h"
#include "graphics/polar/MPolarGraph.h"
#include "util/core/Random.h"

#include <cmath>
#include <memory>

M_IMPLEMENT_SERIAL(MPolarEquationsGenerator, CObject, 1)

namespace {

constexpr int kCurveColour = 0xaa0000;
constexpr int kRed = 0x0000ff;

MExpression symbolTerm(char symbol)
{
    return MExpression(MTerm(symbol, 1, 1));
}

MExpression theta()
{
    return symbolTerm(MSymbol::Theta);
}

MExpression pi()
{
    return symbolTerm(MSymbol::Pi);
}

MExpression degreeSign()
{
    return symbolTerm(MSymbol::Degrees);
}

// Takes the expression by value, so a temporary can be passed straight in and simplified without
// touching the caller's copy.
MExpression simplified(MExpression e, int mode)
{
    e.simplify(mode);
    return e;
}

// Wraps exactTrigValue so callers receive the result as a return value; the code and the final
// false are passed through unchanged.
MExpression exactValue(int code, double radians)
{
    MExpression value;
    exactTrigValue(code, &value, radians, false);
    return value;
}

// A right side simplified and written from the highest degree down.
void tidyRectangularRight(MEquation& equation)
{
    // Simplifies first and then sorts, so terms that combine are merged before they are ordered by
    // degree.
    equation.rhs().simplify(603);
    equation.rhs().sortTermsByDegree();
}

} // namespace

MPolarEquationsGenerator::MPolarEquationsGenerator()
{
    kindCode = kKindCode;
    choiceMode = 1;
    setDefaultDirections("Convert each equation from rectangular to polar form.");
    setDescription("Converting Equations from Rectangular to Polar Form");
}

MPolarEquationsGenerator::~MPolarEquationsGenerator() = default;

// The first draw succeeds 33 times in 100, giving π/6. The second splits the remaining 67 in half,
// so π/4 and π/3 each come about 33.5% of the time. The starting denominator 3 is what is left
// when both draws fail.
MExpression MPolarEquationsGenerator::randomFirstQuadrantAngle()
{
    int denominator = 3;
    if (randomChance(33))
        denominator = 6;
    else if (randomChance(50))
        denominator = 4;
    return pi() / MExpression(denominator);
}

MExpression MPolarEquationsGenerator::randomSecondQuadrantAngle()
{
    int numerator = 5;
    int denominator = 6;
    // Numerator and denominator change together, so the only results are 2π/3, 3π/4 and 5π/6,
    // split the same way as the first-quadrant angle.
    if (randomChance(33)) {
        numerator = 2;
        denominator = 3;
    } else if (randomChance(50)) {
        numerator = 3;
        denominator = 4;
    }
    return (MExpression(numerator) * pi()) / MExpression(denominator);
}

void MPolarEquationsGenerator::buildLine()
{
    const MExpression x("x");
    const MExpression y("y");
    m_subForm = randomInt(0, 2);
    double slope = 0;
    // Sub-forms 0 and 1 are lines through the pole with slope 1/q and q, q from 1 to 5. Their
    // polar forms cot θ = q and tan θ = q hold no constant angle, so the degree and plotted forms
    // are the radian form itself.
    if (m_subForm == 0) {
        m_q = randomInt(1, 5);
        m_rectangular = MEquation(y, x / MExpression(m_q));
        m_radians = MEquation(makeCot(theta()), MExpression(m_q));
        m_degrees = m_radians;
        m_plotted = m_radians;
        slope = 1.0 / m_q;
    } else if (m_subForm == 1) {
        m_q = randomInt(1, 5);
        m_rectangular = MEquation(y, MExpression(m_q) * x);
        m_radians = MEquation(makeTan(theta()), MExpression(m_q));
        m_degrees = m_radians;
        m_plotted = m_radians;
        slope = m_q;
    } else {
        // Sub-form 2 gives the line as a fixed angle θ = α, with m_alpha holding α in radians for
        // the exact slope. The degree forms scale α by 180/π: for example, 3π/4 becomes 135 with a
        // degree sign for display and bare 135 for the plotter.
        const MExpression angle =
            randomChance(50) ? randomFirstQuadrantAngle() : randomSecondQuadrantAngle();
        angle.evaluate(m_alpha);
        const MExpression m = exactValue(2, m_alpha);
        m_rectangular = MEquation(y, m * x);
        m_radians = MEquation(theta(), angle);
        const MExpression inDegrees = angle * (MExpression(180) / pi());
        m_degrees = MEquation(theta(), simplified(inDegrees * degreeSign(), 600));
        m_plotted = MEquation(theta(), simplified(inDegrees, 600));
        slope = std::tan(m_alpha);
    }
    tidyRectangularRight(m_rectangular);
    // y = x/1, y = 1·x and θ = π/4 are one line: the signature keeps only
    // the line's inclination, in hundredths of a radian from 0 to π.
    double inclination = std::atan(slope);
    // atan returns values between −π/2 and π/2, so adding π moves negative slopes into (π/2, π).
    // For example, θ = 3π/4 has slope −1, atan gives −0.785, which becomes 2.356 and signature
    // 235.
    if (inclination < 0)
        inclination += M_PI;
    // The entry is written here because buildQuestion clears the signature before building and
    // leaves entries 1 to 4 alone for kLine.
    signature[3] = int(100 * inclination);
}

void MPolarEquationsGenerator::buildHardLine()
{
    const MExpression x("x");
    const MExpression y("y");
    const MExpression r("r");
    m_subForm = randomInt(0, 1);
    // q may be negative, which puts the line on the other side of the pole while keeping the same
    // polar form.
    m_q = randomInt(-4, 4, true);
    const MExpression q(m_q);
    // Four times in five the argument becomes θ + α with a first-quadrant α, which turns the line
    // away from the axes. The rectangular side then uses exact trigonometric values at α.
    const bool shifted = randomChance(80);
    auto polarSide = [](int subForm, const MExpression& argument) {
        return subForm == 1 ? makeSec(argument) : makeCsc(argument);
    };
    if (!shifted) {
        // An unshifted line has α = 0, which buildQuestion stores as 0 in signature[3].
        m_alpha = 0;
        m_rectangular = m_subForm == 1 ? MEquation(x, q) : MEquation(y, q);
        m_radians = MEquation(r, q * polarSide(m_subForm, theta()));
        m_degrees = m_radians;
        m_plotted = m_radians;
    } else {
        const MExpression alpha = randomFirstQuadrantAngle();
        alpha.evaluate(m_alpha);
        // α·180/π is written with a degree sign in m_degrees and as a bare number in m_plotted, as
        // in buildLine.
        const MExpression toDegrees = (MExpression(180) / pi()) * alpha;
        if (m_subForm == 1) {
            const MExpression u = exactValue(0, m_alpha);
            const MExpression v = exactValue(5, m_alpha);
            m_rectangular = MEquation(y, (-q) / u + x * v);
        } else {
            const MExpression u = exactValue(1, m_alpha);
            const MExpression v = exactValue(2, m_alpha);
            m_rectangular = MEquation(y, q / u - x * v);
        }
        m_radians = MEquation(r, q * polarSide(m_subForm, theta() + alpha));
        m_degrees = MEquation(
            r, simplified(q * polarSide(m_subForm, theta() + toDegrees * degreeSign()), 600));
        m_plotted = MEquation(r, simplified(q * polarSide(m_subForm, theta() + toDegrees), 600));
    }
    tidyRectangularRight(m_rectangular);
}

void MPolarEquationsGenerator::buildCircle()
{
    const MExpression x("x");
    const MExpression y("y");
    const MExpression r("r");
    int h = 0;
    int k = 0;
    // Most centres fit; the bound only guards the loop.
    for (int tries = 0; tries < 1000; ++tries) {
        h = randomInt(-3, 3);
        k = randomInt(-3, 3);
        // A centre is kept when the diameter 2√(h²+k²) is at most 7, half of the 14 units newGraph
        // gives the grid, and the centre is not the pole. The circle passes through the pole, so
        // its far side lies one diameter away and stays on the grid. For example, (3, 2) gives
        // 2√13 ≈ 7.2 and is redrawn, while (2, 2) gives about 5.7 and is kept.
        if (!(2 * std::sqrt(double(h * h + k * k)) > 7) && !(h == 0 && k == 0))
            break;
    }
    // If every try failed, restart asks buildQuestion to drop this build before any equation is
    // set.
    if (2 * std::sqrt(double(h * h + k * k)) > 7 || (h == 0 && k == 0)) {
        restart = true;
        return;
    }
    m_subForm = 0;
    // h and k travel through m_q and m_k into signature entries 1 and 2.
    m_q = h;
    m_k = k;
    const MExpression two(2);
    MExpression polar;
    MExpression left;
    // Putting x = r cos θ and y = r sin θ into (x−h)²+(y−k)² = h²+k² gives r = 2h cos θ + 2k sin
    // θ. A zero h or k drops its term, so no zero coefficient is shown; for example, (2, 0) gives
    // r = 4 cos θ and (x−2)² + y² = 4.
    if (h != 0 && k != 0) {
        polar = MExpression(2 * h) * makeCos(theta()) + MExpression(2 * k) * makeSin(theta());
        left = ((x - MExpression(h)) ^ two) + ((y - MExpression(k)) ^ two);
    } else if (h != 0) {
        polar = MExpression(2 * h) * makeCos(theta());
        left = ((x - MExpression(h)) ^ two) + (y ^ two);
    } else {
        polar = MExpression(2 * k) * makeSin(theta());
        left = (x ^ two) + ((y - MExpression(k)) ^ two);
    }
    m_radians = MEquation(r, polar);
    m_degrees = m_radians;
    m_plotted = m_radians;
    left.simplify(660);
    m_rectangular = MEquation(left, simplified(MExpression(h * h + k * k), 601));
}

void MPolarEquationsGenerator::buildHardCircle()
{
    const MExpression x("x");
    const MExpression y("y");
    const MExpression r("r");
    // The curve is r = 2a cos(θ+α) or r = 2a sin(θ+α), with a from 1 to 3: a circle of radius a
    // through the pole, turned by α. Its largest diameter, 6, stays within the grid's radius of 7.
    m_subForm = randomInt(0, 1);
    const int a = randomInt(1, 3);
    const MExpression alpha = randomFirstQuadrantAngle();
    alpha.evaluate(m_alpha);
    // The signature records the diameter 2a, while the right side of the rectangular form is the
    // radius squared, a².
    m_q = 2 * a;
    const MExpression radiusSquared = simplified(MExpression(a) ^ MExpression(2), 600);
    const MExpression d = simplified((alpha * MExpression(180)) / pi(), 600);
    const MExpression halfDiameter = MExpression(2 * a) / MExpression(2);
    // bigA and bigB are a times two exact trigonometric values at α; each sub-form places them
    // with its own signs as the centre's coordinates.
    const MExpression bigA = simplified(halfDiameter * exactValue(1, m_alpha), 601);
    const MExpression bigB = simplified(halfDiameter * exactValue(0, m_alpha), 601);
    const MExpression diameter(2 * a);
    const MExpression two(2);
    auto f = [this](const MExpression& argument) {
        return m_subForm == 1 ? makeSin(argument) : makeCos(argument);
    };
    m_radians = MEquation(r, diameter * f(theta() + alpha));
    m_degrees = MEquation(r, diameter * f(theta() + d * degreeSign()));
    m_plotted = MEquation(r, diameter * f(theta() + d));
    const MExpression left = m_subForm == 1 ? ((x - bigB) ^ two) + ((y - bigA) ^ two)
                                            : ((x - bigA) ^ two) + ((y + bigB) ^ two);
    m_rectangular = MEquation(left, radiusSquared);
}

void MPolarEquationsGenerator::buildParabola()
{
    const MExpression x("x");
    const MExpression y("y");
    const MExpression r("r");
    m_subForm = randomInt(0, 1);
    m_q = randomInt(1, 5);
    const MExpression q(m_q);
    const MExpression two(2);
    if (m_subForm == 1) {
        // From y = x²/q, r sin θ = r² cos²θ / q, so r = q tan θ sec θ; x = y²/q gives r = q cot θ
        // csc θ the same way. No constant angle appears, so all three polar forms are equal.
        m_radians = MEquation(r, (q * makeTan(theta())) * makeSec(theta()));
        m_rectangular = MEquation(y, simplified((x ^ two) / q, 600));
    } else {
        m_radians = MEquation(r, (q * makeCot(theta())) * makeCsc(theta()));
        m_rectangular = MEquation(x, simplified((y ^ two) / q, 600));
    }
    m_degrees = m_radians;
    m_plotted = m_radians;
}

void MPolarEquationsGenerator::buildHyperbola()
{
    const MExpression x("x");
    const MExpression y("y");
    const MExpression r("r");
    m_subForm = randomInt(0, 1);
    m_q = randomInt(1, 5);
    const MExpression q(m_q);
    const MExpression two(2);
    if (m_subForm == 1) {
        // x² − y² = q becomes r² cos 2θ = q, so r² = q sec 2θ. y = q/(2x) means 2xy = q, so r² sin
        // 2θ = q and r² = q csc 2θ.
        m_radians = MEquation(r ^ two, q * makeSec(two * theta()));
        m_rectangular = MEquation(simplified((x ^ two) - (y ^ two), 600), q);
    } else {
        m_radians = MEquation(r ^ two, q * makeCsc(two * theta()));
        m_rectangular = MEquation(y, simplified(q / (two * x), 600));
    }
    m_degrees = m_radians;
    m_plotted = m_radians;
}

void MPolarEquationsGenerator::buildEquations()
{
    switch (m_curveKind) {
    case kLineHard:
        buildHardLine();
        break;
    case kCircle:
        buildCircle();
        break;
    case kCircleHard:
        buildHardCircle();
        break;
    case kParabola:
        buildParabola();
        break;
    case kHyperbola:
        buildHyperbola();
        break;
    // Any kind not listed, kLine included, builds a line.
    default:
        buildLine();
        break;
    }
}

MPolarGraph* MPolarEquationsGenerator::newGraph(const char* name, double size) const
{
    auto* graph = new MPolarGraph(CString(name));
    graph->setSizeTwips(size);
    // 14 diameter units give a radius of 7, the bound buildCircle checks its circles against.
    graph->setDiameterUnits(14);
    graph->setAngleUnit(m_radiansFlag ? MPolarGraph::kRadians : MPolarGraph::kDegrees);
    return graph;
}

void MPolarEquationsGenerator::addGraphs(const MMathList& answer)
{
    const MPolarEquationsOptionsRecord o = activeOptions();
    MExpQuestion* q = currentQuestion();
    // The blank working grid and the answer overlay need a question to hold them. Each unique_ptr
    // owns its graph until release passes it to the question or to answerContent.
    if (o.provideGraph && q) {
        std::unique_ptr<MPolarGraph> work(newGraph("Polar Graph Working", 2880));
        work->buildGrid();
        q->setWorkShape(work.release());

        std::unique_ptr<MPolarGraph> overlay(newGraph("Polar Graph Answer", 2880));
        // The overlay hides circles, radii and magnitude labels, so the answer shape carries only
        // the curve and its label.
        overlay->setShowCircles(false);
        overlay->setShowRadii(false);
        overlay->setShowMagnitudeLabels(false);
        overlay->buildGrid();
        overlay->plotEquation(m_plotted, kCurveColour);
        MMathList text = answer;
        text.setFontSize(240);
        auto* label = new MLabel(text, MPoint(-1440, -2240), MVector(0, 0), CString());
        label->setAnchor(0);
        overlay->addElement(label);
        overlay->setColor(kRed, nullptr, true);
        q->setAnswerShape(overlay.release());
    }
    // The small labelled graph goes into answerContent whenever graphing is on, whether or not a
    // blank graph is provided.
    std::unique_ptr<MPolarGraph> small(newGraph("Polar Graph Small Answer", 1296));
    small->setSnapToRings(false);
    small->buildGrid();
    small->plotEquation(m_plotted, kCurveColour);
    MMathList text = answer;
    text.setFontSize(140);
    auto* label = new MLabel(text, MPoint(978, 648), MVector(0, 0), CString());
    label->setAnchor(0);
    small->addElement(label);
    small->alignToTextLine(240);
    answerContent.add(small.release());
}

void MPolarEquationsGenerator::buildQuestion(bool variant)
{
    const MPolarEquationsOptionsRecord o = activeOptions();
    // Units and curve kind are chosen only for the question itself. Variants keep them, so wrong
    // choices share the question's kind and angle unit.
    if (!variant) {
        if (o.units == 1)
            m_radiansFlag = 1;
        else if (o.units == 2)
            m_radiansFlag = randomChance(50) ? 1 : 0;
        else
            m_radiansFlag = 0;
        m_curveKind = randomEnabledIndex(o.typeLine, o.typeLineHard, o.typeCircle, o.typeCircleHard,
                                         o.typeParabola, o.typeHyperbola);
    }
    // Builders set only the fields their kind uses, and the signature below reads all of them.
    // Without this reset, values left from the previous build could make equal curves look
    // different.
    m_alpha = 0;
    m_q = 0;
    m_k = 0;
    m_subForm = 0;
    for (int& s : signature)
        s = 0;
    buildEquations();
    if (restart)
        return;

    signature[0] = m_curveKind;
    // For kinds other than kLine, entries 1 to 4 hold q, k, α in hundredths of a radian and the
    // sub-form. For kLine only the inclination buildLine wrote counts, so y = x and θ = π/4 match.
    if (m_curveKind != kLine) {
        signature[1] = m_q;
        signature[2] = m_k;
        signature[3] = int(100 * m_alpha);
        signature[4] = m_subForm;
    }
    if (!variant) {
        for (int i = 0; i < 6; ++i)
            m_questionCurve[i] = signature[i];
    } else {
        // All six entries are compared; entry 5 is always 0 from the reset.
        bool same = true;
        for (int i = 0; i < 6; ++i)
            same = same && m_questionCurve[i] == signature[i];
        // Another form of the question's own curve is a correct answer.
        if (same) {
            restart = true;
            return;
        }
    }

    // Complexity 1 asks for polar to rectangular, so the polar form is the question and the
    // rectangular form the answer; otherwise the roles swap. m_radiansFlag chooses between the
    // radian and degree polar forms.
    const MEquation& polar = m_radiansFlag ? m_radians : m_degrees;
    const MEquation& answerEquation = o.complexity == 1 ? m_rectangular : polar;
    MMathList answer;
    answer.addToLine(0, MMathObject(answerEquation));

    // Trailing space is 480 for multiple choice or when a blank graph is given, 1400 for a written
    // conversion, and 3000 when the student must graph without a blank grid.
    if (activeMultipleChoice())
        setSpaceTrailing(480);
    else if (!o.graphEquation)
        setSpaceTrailing(1400);
    else
        setSpaceTrailing(o.provideGraph ? 480 : 3000);

    if (o.graphEquation)
        addGraphs(answer);
    else
        answerContent.append(answer);

    const MEquation& questionEquation = o.complexity == 1 ? polar : m_rectangular;
    questionContent.add(MMathObject(questionEquation));
}

void MPolarEquationsGenerator::updateDirections()
{
    const MPolarEquationsOptionsRecord o = activeOptions();
    CString directions;
    // Description and directions follow the conversion direction; the graphing sentence is
    // appended only when graphing is asked.
    if (o.complexity == 1) {
        setDescription("Converting Equations from Polar to Rectangular Form");
        directions = "Convert each equation from polar to rectangular form.";
    } else {
        setDescription("Converting Equations from Rectangular to Polar Form");
        directions = "Convert each equation from rectangular to polar form.";
    }
    if (o.graphEquation)
        directions += "  Then graph the polar equation.";
    setDefaultDirections(directions);
}
