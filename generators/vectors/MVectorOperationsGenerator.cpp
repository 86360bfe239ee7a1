/*
 * Builds the plane-vector operation questions. buildQuestion chooses the given form and the
 * operation from the enabled options, but only for the main question, then draws two vectors with
 * drawVector. composeQuestion writes the given lines and the line saying what to find, and it sets
 * the resultant; answerFor turns that resultant into the answer lines. A variant call keeps the
 * form, the operation and the names of the last main question and draws fresh vectors. Any draw
 * that cannot give a full answer sets restart and returns early. The four preset subkinds differ
 * only in which single operation their record enables.
 */
#include "generators/vectors/MVectorOperationsGenerator.h"

#include "Common/MMathObject.h"
#include "Common/composite/MOrderedPair.h"
#include "Common/containers/MMathList.h"
#include "Common/containers/MVerticalList.h"
#include "Common/relations/MEquation.h"
#include "document/MExpQuestion.h"
#include "generators/common/AnswerBuilders.h"
#include "generators/common/RandomValues.h"
#include "generators/vectors/VectorScalars.h"
#include "util/core/NumericHelpers.h"
#include "util/core/Random.h"

#include <cmath>

namespace {

// A bound on the redraws of equal points (one draw in 441).
constexpr int kMaxDraws = 1000;

// A component that does not evaluate to a number makes this false, so only numerically zero
// vectors count. The 1e-9 tolerance absorbs rounding in the decimal cosine and sine components of
// the magnitude-and-direction form.
bool isZeroVector(const MExpVector2D& v)
{
    double x = 0;
    double y = 0;
    if (!v.x().evaluate(x) || !v.y().evaluate(y))
        return false;
    return std::fabs(x) < 1e-9 && std::fabs(y) < 1e-9;
}

// Takes the expression by value, so the caller's expression keeps its unsimplified form.
MExpression simplified(MExpression e, int mode)
{
    e.simplify(mode);
    return e;
}

// The value stays 0 when evaluation fails; otherwise it goes through roundToFraction with
// denominator 100.
double roundedHundredths(const MExpression& e)
{
    double value = 0;
    simplified(e, 603).evaluate(value);
    return roundToFraction(value, 100);
}

// Point coordinates are rounded to the nearest integer for display; drawVector stores whole-number
// points.
MOrderedPair pairOf(const MPoint& p)
{
    return MOrderedPair(MExpression(int(std::lround(p.x))), MExpression(int(std::lround(p.y))));
}

// Writes both named points onto one line, e.g. A = (1, 2)  B = (4, -3).
void addPoints(MMathList& line, const MExpression& first, const MPoint& p,
               const MExpression& second, const MPoint& q)
{
    line.add(MMathObject(first));
    line.add(MMathObject(" = "));
    line.add(MMathObject(pairOf(p)));
    line.add(MMathObject("  "));
    line.add(MMathObject(second));
    line.add(MMathObject(" = "));
    line.add(MMathObject(pairOf(q)));
}

} // namespace

M_IMPLEMENT_SERIAL(MVectorOperationsGenerator, CObject, 1)

MVectorOperationsGenerator::MVectorOperationsGenerator()
    : m_nameU(0), m_nameV(0),
      m_pointNames{MExpression(0), MExpression(0), MExpression(0), MExpression(0)}, m_s1(0),
      m_s2(0)
{
    kindCode = kKindCode;
    choiceMode = 1;
    // The default directions match the component-form wording that updateDirections uses when the
    // magnitude and direction are not asked.
    setDefaultDirections("Find the component form of the resultant vector.");
    setDescription(titleFor(record));
}

MVectorOperationsGenerator::~MVectorOperationsGenerator() = default;

MExpVector2D MVectorOperationsGenerator::drawVector(int form, bool integersOnly)
{
    // Points are drawn in [-10, 10]. When every one of the kMaxDraws tries gives equal points, the
    // vector falls back to (0, 0) to (1, 0), so initial and terminal points always differ.
    if (form == kGivenPoints) {
        int x1 = 0;
        int y1 = 0;
        int x2 = 1;
        int y2 = 0;
        for (int i = 0; i < kMaxDraws; ++i) {
            const int a = randomInt(-10, 10);
            const int b = randomInt(-10, 10);
            const int c = randomInt(-10, 10);
            const int d = randomInt(-10, 10);
            if (a != c || b != d) {
                x1 = a;
                y1 = b;
                x2 = c;
                y2 = d;
                break;
            }
        }
        // Components are terminal minus initial, e.g. (2, -3) to (-1, 5) gives (-3, 8). The points
        // are kept because composeQuestion shows them.
        MExpVector2D v(MExpression(x2 - x1), MExpression(y2 - y1));
        v.initialPoint = MPoint(x1, y1);
        v.terminalPoint = MPoint(x2, y2);
        return v;
    }
    // When randomChance(30) holds, the angle comes from the two tables and the components stay
    // exact trig expressions of it, scaled by r. Otherwise a whole-degree angle in [10, 350] gives
    // decimal components r cos and r sin.
    if (form == kGivenMagDir) {
        const MExpression r = randomNumberExpression(2, 25, kIntegerKind, true);
        if (randomChance(30)) {
            static const int kFirst[7] = {30, 60, 120, 150, 210, 240, 330};
            static const int kSecond[5] = {300, 45, 135, 225, 315};
            int theta = 0;
            if (randomChance(50)) {
                const int which = randomInt(1, 7);
                theta = kFirst[which - 1];
            } else {
                const int which = randomInt(1, 5);
                theta = kSecond[which - 1];
            }
            return r * MExpVector2D(makeTrigByIndex(1, MExpression(theta)),
                                    makeTrigByIndex(0, MExpression(theta)));
        }
        const int theta = randomInt(10, 350);
        const double radians = theta * M_PI / 180;
        return MExpVector2D(MExpression(std::cos(radians)) * r,
                            MExpression(std::sin(radians)) * r);
    }
    // Sums, differences and linear combinations always get whole components in [-12, 12]; other
    // operations get them only when randomChance(50) holds. Either component may be zero, and so
    // may both, which buildQuestion handles.
    if (integersOnly || randomChance(50)) {
        const int y = randomInt(-12, 12);
        const int x = randomInt(-12, 12);
        return MExpVector2D(MExpression(x), MExpression(y));
    }
    // Otherwise the legs of a right triangle are signed by quadrant q: 1 gives (a, b), 2 gives
    // (-a, b), 3 gives (-a, -b) and 4 gives (a, -b).
    MExpression a(0);
    MExpression b(0);
    MExpression c(0);
    randomRightTriangleSides(a, b, c, 50, 65);
    const int q = randomInt(1, 4);
    const MExpression x = q == 1 || q == 4 ? a : -a;
    const MExpression y = q <= 2 ? b : -b;
    return MExpVector2D(x, y);
}

void MVectorOperationsGenerator::buildQuestion(bool variant)
{
    const MVectorOperationsOptionsRecord options = activeOptions();
    // Only the main question (variant false) chooses the form, the operation and the names.
    // Variants reuse them, so their answers come from the same operation on the same given form.
    if (!variant) {
        m_givenForm =
            randomEnabledIndex(options.givenComponents, options.givenPoints, options.givenMagDir);
        m_operation = randomEnabledIndex(options.opOpposite, options.opScalar,
                                         options.opSumDifference, options.opLinearCombination,
                                         options.opUnitVector);
        // In the points form each vector is named by its two point letters, e.g. A and B give AB.
        // The other forms take one letter from each of the two strings.
        if (m_givenForm == kGivenPoints) {
            randomVariableQuad(m_pointNames[0], m_pointNames[1], m_pointNames[2], m_pointNames[3],
                               "ABCDPQRSTXYZ");
            m_nameU = makeVectorVariable(m_pointNames[0].plainText() +
                                         m_pointNames[1].plainText());
            m_nameV = makeVectorVariable(m_pointNames[2].plainText() +
                                         m_pointNames[3].plainText());
        } else {
            m_nameU = makeVectorVariable(randomVariableLetter("uuuufffa"));
            m_nameV = makeVectorVariable(randomVariableLetter("vvvvgggb"));
        }
    }
    // A unit vector given only by magnitude and direction with only the
    // magnitude and direction asked would have an empty answer: such a draw
    // is made anew at once.
    if (m_operation == kUnitVector && m_givenForm == kGivenMagDir && !options.answerResultant) {
        restart = true;
        return;
    }
    // integersOnly matters only in the component form: for sums and linear combinations it rules
    // out the right-triangle legs.
    const bool integersOnly = m_operation == kSumDifference || m_operation == kLinearCombination;
    m_u = drawVector(m_givenForm, integersOnly);
    m_v = drawVector(m_givenForm, integersOnly);
    // The zero vector has no unit vector and no direction.
    if (m_operation == kUnitVector && isZeroVector(m_u)) {
        restart = true;
        return;
    }
    // composeQuestion must run before the zero test and before answerFor, because it draws the
    // scalars or the sign pattern and sets m_resultant. A zero resultant has no direction angle,
    // so when that line is asked the draw restarts.
    questionContent = composeQuestion(options);
    if (options.answerMagDir && isZeroVector(m_resultant)) {
        restart = true;
        return;
    }
    answerContent = answerFor(options, m_givenForm, m_operation, m_resultant);
    setSpaceTrailing(answerContent.measure().height() + questionContent.measure().height());
    // Only the main question is recorded for the test hooks. Variants overwrite m_u, m_v and
    // m_resultant but leave m_asked alone.
    if (!variant)
        m_asked = Drawn{m_u, m_v, m_resultant, m_s1, m_s2, m_pattern};
    // The signature is taken after composeQuestion, so it holds the final resultant together with
    // both vectors and the operation.
    signature[0] = m_u.fingerprint();
    signature[1] = m_resultant.fingerprint();
    signature[2] = m_v.fingerprint();
    signature[3] = m_operation;
}

MMathList MVectorOperationsGenerator::composeQuestion(const MVectorOperationsOptionsRecord& options)
{
    MMathList list;
    const bool twoVectors = m_operation == kSumDifference || m_operation == kLinearCombination;
    switch (m_givenForm) {
    case kGivenPoints: {
        MMathList first;
        first.add(MMathObject("Given:  "));
        addPoints(first, m_pointNames[0], m_u.initialPoint, m_pointNames[1], m_u.terminalPoint);
        list.appendToLine(0, first);
        if (twoVectors) {
            MMathList second;
            second.add(MMathObject("             "));
            addPoints(second, m_pointNames[2], m_v.initialPoint, m_pointNames[3],
                      m_v.terminalPoint);
            list.appendToLine(1, second);
        }
        break;
    }
    case kGivenMagDir: {
        auto given = [](MMathList& line, const MExpression& name, const MExpVector2D& v) {
            line.add(MMathObject(MEquation(makeNorm(name), simplified(v.magnitude(), 600))));
            line.add(MMathObject(", "));
            line.append(v.directionText());
        };
        MMathList first;
        given(first, m_nameU, m_u);
        if (twoVectors) {
            first.add(MMathObject("  "));
            given(first, m_nameV, m_v);
        }
        list.appendToLine(0, first);
        break;
    }
    default: {
        // vectorFormat 0 shows the component form; any other value shows the unit-vector form.
        auto shown = [&options](const MExpVector2D& v) {
            return options.vectorFormat == 0 ? MExpression(v) : v.toUnitVectorForm();
        };
        list.addToLine(0, MMathObject(MEquation(m_nameU, shown(m_u))));
        if (twoVectors)
            list.addToLine(1, MMathObject(MEquation(m_nameV, shown(m_v))));
        break;
    }
    }
    MMathList find;
    const MExpression x = m_u.x();
    const MExpression y = m_u.y();
    // Reset here so that operations without a sign pattern record 0.
    m_pattern = 0;
    switch (m_operation) {
    case kOpposite:
        find.add(MMathObject("Find the vector opposite "));
        find.add(MMathObject(m_nameU));
        m_resultant = MExpVector2D(-x, -y);
        break;
    case kScalar:
        m_s1 = randomVectorScalar(true, false);
        find.add(MMathObject("Find: "));
        find.add(MMathObject(m_s1 * m_nameU));
        m_resultant = m_s1 * m_u;
        break;
    case kSumDifference:
        // For example, u = (3, -2), v = (1, 4) and pattern 3 ask for -u - v and give (-4, -2).
        m_pattern = randomInt(1, 4);
        find.add(MMathObject("Find: "));
        switch (m_pattern) {
        case 1:
            find.add(MMathObject(m_nameU - m_nameV));
            m_resultant = m_u - m_v;
            break;
        case 2:
            find.add(MMathObject(m_nameU + m_nameV));
            m_resultant = m_u + m_v;
            break;
        case 3:
            find.add(MMathObject(-m_nameU - m_nameV));
            m_resultant = MExpression(-1) * m_u - m_v;
            break;
        default:
            find.add(MMathObject(-m_nameU + m_nameV));
            m_resultant = MExpression(-1) * m_u + m_v;
            break;
        }
        break;
    case kLinearCombination:
        m_s1 = randomVectorScalar(false, true);
        m_s2 = randomVectorScalar(false, true);
        find.add(MMathObject("Find: "));
        find.add(MMathObject(m_s1 * m_nameU + m_s2 * m_nameV));
        m_resultant = m_s1 * m_u + m_s2 * m_v;
        break;
    // The default case covers the unit vector. For u = (3, 4) the resultant is u divided by its
    // length 5; with pattern 1 it is the negative of that.
    default:
        find.add(MMathObject("Unit vector in the "));
        if (randomChance(50)) {
            m_pattern = 1;
            find.add(MMathObject("opposite "));
            m_resultant = MExpVector2D(-x, -y).unit();
        } else {
            m_resultant = m_u.unit();
        }
        find.add(MMathObject("direction of "));
        find.add(MMathObject(m_nameU));
        break;
    }
    list.appendToLine(2, find);
    return list;
}

// Static: it works only from its arguments, so it depends on no member state. It builds a vertical
// list with the resultant row first, then the magnitude-and-direction row, each present only when
// its option is on.
MMathList MVectorOperationsGenerator::answerFor(const MVectorOperationsOptionsRecord& options,
                                                int form, int operation,
                                                const MExpVector2D& resultant)
{
    MVerticalList lines;
    if (options.answerResultant) {
        MExpVector2D written = resultant;
        // Magnitude-and-direction vectors have decimal components, so both are rounded to
        // hundredths before they are written.
        if (form == kGivenMagDir)
            written = MExpVector2D(MExpression(roundedHundredths(resultant.x())),
                                   MExpression(roundedHundredths(resultant.y())));
        MExpression e(written);
        if (options.vectorFormat == 1)
            e.vectorsToUnitVectorForm(true);
        e.simplify(603);
        lines.addLine(MMathObject(e));
    }
    // A unit vector of a vector given by magnitude and direction gets no magnitude-and-direction
    // row. buildQuestion restarts when the resultant row is also off, which would leave the answer
    // empty.
    if (options.answerMagDir && !(operation == kUnitVector && form == kGivenMagDir)) {
        MMathList line;
        // The unit vector gets only its direction. Every other operation writes the magnitude,
        // then "; ", then the direction.
        if (operation != kUnitVector) {
            const MExpression magnitude = simplified(resultant.magnitude(), 603);
            if (form == kGivenMagDir)
                line.add(MMathObject(MExpression(roundedHundredths(magnitude))));
            else
                line.append(approximationAnswerList(magnitude, 1000, false));
            line.add(MMathObject("; "));
        }
        line.append(resultant.directionText());
        lines.addLine(line);
    }
    return MMathList(MMathObject(lines));
}

CString MVectorOperationsGenerator::titleFor(const MVectorOperationsOptionsRecord& o)
{
    CString title = "Vector Operations:";
    // A name follows a space when the title still ends with the colon, and ", " otherwise. For
    // example, scaling and unit vector enabled give "Vector Operations: Scaling, Unit Vector", and
    // no operation enabled leaves "Vector Operations:".
    auto append = [&title](bool enabled, const char* name) {
        if (!enabled)
            return;
        const bool first = title.constData()[title.GetLength() - 1] == ':';
        title += first ? " " : ", ";
        title += name;
    };
    append(o.opOpposite, "Opposite Vector");
    append(o.opScalar, "Scaling");
    append(o.opSumDifference, "Addition");
    append(o.opLinearCombination, "Linear Combination");
    append(o.opUnitVector, "Unit Vector");
    return title;
}

void MVectorOperationsGenerator::updateDirections()
{
    // Three wordings: magnitude and direction only; the i and j form, with the magnitude clause
    // when answerMagDir is on; or the component form, with or without the magnitude and direction.
    const MVectorOperationsOptionsRecord o = activeOptions();
    if (!o.answerResultant)
        setDefaultDirections("Find the magnitude and direction angle of the resultant vector.");
    else if (o.vectorFormat == 1)
        setDefaultDirections(
            CString("Express the resultant vector as a linear combination of unit vectors i and j") +
            (o.answerMagDir ? ", and find the magnitude and direction angle." : "."));
    else
        setDefaultDirections(o.answerMagDir ? "Find the component form, magnitude, and direction "
                                              "angle of the resultant vector."
                                            : "Find the component form of the resultant vector.");
    setDescription(titleFor(o));
    if (MExpQuestion* q = currentQuestion())
        q->setPrompt("Complete the indicated operation:");
}

namespace {

// Sets the four named operations and always clears the linear combination, so each preset below
// enables exactly one operation. The given forms, the format and the answer flags keep their
// values.
void onlyOperation(MVectorOperationsOptionsRecord& r, bool opposite, bool unit, bool scalar,
                   bool sum)
{
    r.opOpposite = opposite;
    r.opUnitVector = unit;
    r.opScalar = scalar;
    r.opSumDifference = sum;
    r.opLinearCombination = false;
}

} // namespace

M_IMPLEMENT_PRESET_SUBKIND(MVectorOperationsAddGenerator, MVectorOperationsGenerator)
{
    onlyOperation(record, false, false, false, true);
}

M_IMPLEMENT_PRESET_SUBKIND(MVectorOperationsOppositeGenerator, MVectorOperationsGenerator)
{
    onlyOperation(record, true, false, false, false);
}

M_IMPLEMENT_PRESET_SUBKIND(MVectorOperationsScalarGenerator, MVectorOperationsGenerator)
{
    onlyOperation(record, false, false, true, false);
}

M_IMPLEMENT_PRESET_SUBKIND(MVectorOperationsUnitGenerator, MVectorOperationsGenerator)
{
    onlyOperation(record, false, true, false, false);
}
