/*
 * Makes the questions on three-dimensional vector operations. It picks how the vectors are given
 * and which operation is asked from the enabled options, draws u and v, and writes the question
 * text while computing the resultant. It then builds the answer lines and the question's
 * signature. With variant false it also picks the form, the operation and the names; a variant
 * keeps those and redraws only the vectors. makeQuestionList stores m_resultant, so it must run
 * before answerFor.
 */
#include "generators/vectors/MVector3DOperationsGenerator.h"

#include "Common/MMathObject.h"
#include "Common/composite/MOrderedNTuple.h"
#include "Common/containers/MMathList.h"
#include "Common/containers/MVerticalList.h"
#include "Common/relations/MEquation.h"
#include "document/MExpQuestion.h"
#include "generators/common/AnswerBuilders.h"
#include "generators/common/RandomValues.h"
#include "generators/vectors/VectorScalars.h"
#include "util/core/Random.h"

namespace {

// A bound on redraws of equal points or a zero vector (each about 1 in
// 6859).
constexpr int kMaxDraws = 1000;

// One point whose integer coordinates each lie between -9 and 9, drawn in the order z, y, x.
MOrderedNTuple randomPoint()
{
    const int z = randomInt(-9, 9);
    const int y = randomInt(-9, 9);
    const int x = randomInt(-9, 9);
    return MOrderedNTuple(MExpression(x), MExpression(y), MExpression(z));
}

// True only when all three components evaluate to exactly 0. A component that fails to evaluate
// makes the vector count as nonzero.
bool isZero(const MExpVector3D& v)
{
    for (int i = 1; i <= 3; ++i) {
        double value = 0;
        if (!v.component(i).evaluate(value) || value != 0)
            return false;
    }
    return true;
}

// Writes one vector's two named points on a single line, as first = p, then two spaces, then
// second = q.
void addPoints(MMathList& line, const MExpression& first, const MOrderedNTuple& p,
               const MExpression& second, const MOrderedNTuple& q)
{
    line.add(MMathObject(first));
    line.add(MMathObject(" = "));
    line.add(MMathObject(p));
    line.add(MMathObject("  "));
    line.add(MMathObject(second));
    line.add(MMathObject(" = "));
    line.add(MMathObject(q));
}

} // namespace

M_IMPLEMENT_SERIAL(MVector3DOperationsGenerator, CObject, 1)

MVector3DOperationsGenerator::MVector3DOperationsGenerator()
    : m_uName(0),
      m_vName(0), m_letters{MExpression(0), MExpression(0), MExpression(0), MExpression(0)}
{
    // The names stay the expression 0 until the first buildQuestion replaces them. The default
    // directions and description are what updateDirections gives for the default record: linear
    // combination only, component form, no magnitude.
    kindCode = kKindCode;
    choiceMode = 1;
    setDefaultDirections("Find the component form of the resultant vector.");
    setDescription("3D Vector Operations: Linear Combination");
}

MVector3DOperationsGenerator::~MVector3DOperationsGenerator() = default;

MExpVector3D MVector3DOperationsGenerator::randomVector(bool points)
{
    if (!points) {
        const int z = randomInt(-9, 9);
        const int y = randomInt(-9, 9);
        const int x = randomInt(-9, 9);
        return MExpVector3D(MExpression(x), MExpression(y), MExpression(z));
    }
    MOrderedNTuple first = randomPoint();
    MOrderedNTuple second = randomPoint();
    // Equal points are redrawn up to kMaxDraws times. At that bound they can still be equal, and
    // the vector is then zero.
    for (int i = 0; i < kMaxDraws && first == second; ++i) {
        first = randomPoint();
        second = randomPoint();
    }
    MExpression c[3] = {MExpression(0), MExpression(0), MExpression(0)};
    for (int i = 0; i < 3; ++i) {
        double a = 0;
        double b = 0;
        first.at(i).evaluate(a);
        second.at(i).evaluate(b);
        // Each component is terminal minus initial: the points (1, -2, 3) and (4, 0, -5) give <3,
        // 2, -8>. The coordinates are integers, so the int conversion is exact.
        c[i] = MExpression(int(b - a));
    }
    MExpVector3D v(c[0], c[1], c[2]);
    v.simplifyComponents(600);
    // The points stay on the vector, because the question text in points mode shows them instead
    // of components.
    v.initialPoint = first;
    v.terminalPoint = second;
    return v;
}

MExpVector3D MVector3DOperationsGenerator::drawU(bool points, int operation)
{
    MExpVector3D u = randomVector(points);
    // The unit vector of the zero vector does not exist: redraw u.
    for (int i = 0; i < kMaxDraws && operation == kUnitVector && isZero(u); ++i)
        u = randomVector(points);
    return u;
}

void MVector3DOperationsGenerator::buildQuestion(bool variant)
{
    const MVector3DOperationsOptionsRecord options = activeOptions();
    // A fresh question picks the given form (1 means points, as the later checks read it) and an
    // operation index, compared against kAddSubtract, kLinearCombination and kUnitVector. A
    // variant keeps both and keeps the names.
    if (!variant) {
        m_givenForm = randomEnabledIndex(options.givenComponents, options.givenPoints, false);
        m_operation =
            randomEnabledIndex(options.addSubtract, options.linearCombo, options.unitVector);
        if (m_givenForm == 1) {
            // In points mode the four letters name u's initial and terminal points and then v's.
            // Each vector's name joins its two letters, so A and B give the vector AB.
            randomVariableQuad(m_letters[0], m_letters[1], m_letters[2], m_letters[3],
                               "ABCDPQRSTXYZ");
            m_uName = makeVectorVariable(m_letters[0].plainText() + m_letters[1].plainText());
            m_vName = makeVectorVariable(m_letters[2].plainText() + m_letters[3].plainText());
        } else {
            m_uName = makeVectorVariable(randomVariableLetter("uuuufffa"));
            m_vName = makeVectorVariable(randomVariableLetter("vvvvgggb"));
        }
    }
    // u is drawn before v. drawU can still return a zero u at its bound, so a unit-vector question
    // with a zero u sets restart and returns before any text or answer is built.
    m_u = drawU(m_givenForm == 1, m_operation);
    m_v = randomVector(m_givenForm == 1);
    if (m_operation == kUnitVector && isZero(m_u)) {
        restart = true;
        return;
    }
    // makeQuestionList chooses the sign pattern or the scalars and stores m_resultant, which
    // answerFor then reads.
    questionContent = makeQuestionList(options);
    answerContent = answerFor(options, m_operation, m_resultant);
    setSpaceTrailing(kSpaceTrailing);
    // The resultant is fingerprinted beside u and v, because the same two vectors give different
    // answers under different patterns or scalars.
    signature[0] = m_u.fingerprint();
    signature[1] = m_resultant.fingerprint();
    signature[2] = m_v.fingerprint();
    signature[3] = m_operation;
}

MMathList
MVector3DOperationsGenerator::makeQuestionList(const MVector3DOperationsOptionsRecord& options)
{
    MMathList list;
    // Points mode shows only the named points, never the components. A unit-vector question shows
    // only u's points.
    if (m_givenForm == 1) {
        MMathList* first = list.line(0);
        first->add(MMathObject("Given:  "));
        addPoints(*first, m_letters[0], m_u.initialPoint, m_letters[1], m_u.terminalPoint);
        if (m_operation != kUnitVector) {
            MMathList* second = list.line(1);
            second->add(MMathObject("             "));
            addPoints(*second, m_letters[2], m_v.initialPoint, m_letters[3], m_v.terminalPoint);
        }
    } else {
        // A vector is shown in component form when vectorFormat is 0, and otherwise as a
        // combination of i, j and k.
        auto shown = [&options](const MExpVector3D& v) {
            return options.vectorFormat == 0 ? MExpression(v) : v.toUnitVectorForm();
        };
        list.line(0)->add(MMathObject(MEquation(m_uName, shown(m_u))));
        if (m_operation != kUnitVector)
            list.line(1)->add(MMathObject(MEquation(m_vName, shown(m_v))));
    }
    MMathList* find = list.line(m_operation == kUnitVector ? 1 : 2);
    find->add(MMathObject("Find: "));
    switch (m_operation) {
    case kAddSubtract: {
        // Patterns 1 to 4 give u - v, u + v, -u - v and -u + v, and the shown names carry the same
        // signs. For u = <1, 2, 3> and v = <4, 0, -1>, pattern 3 gives <-5, -2, -2>.
        const int pattern = randomInt(1, 4);
        switch (pattern) {
        case 1:
            m_resultant = m_u - m_v;
            find->add(MMathObject(m_uName - m_vName));
            break;
        case 2:
            m_resultant = m_u + m_v;
            find->add(MMathObject(m_uName + m_vName));
            break;
        case 3:
            m_resultant = MExpression(-1) * m_u - m_v;
            find->add(MMathObject(-m_uName - m_vName));
            break;
        default:
            m_resultant = MExpression(-1) * m_u + m_v;
            find->add(MMathObject(-m_uName + m_vName));
            break;
        }
        break;
    }
    case kLinearCombination: {
        const MExpression s1 = randomVectorScalar(false, true);
        const MExpression s2 = randomVectorScalar(false, true);
        // The two scalars are drawn independently. The shown combination puts the same scalars on
        // the names that the resultant puts on the vectors.
        m_resultant = s1 * m_u + s2 * m_v;
        find->add(MMathObject(s1 * m_uName + s2 * m_vName));
        break;
    }
    default:
        // u is nonzero here, because buildQuestion restarts before this point when it is zero.
        m_resultant = m_u.unit();
        find->add(MMathObject("Unit vector in the direction of "));
        find->add(MMathObject(m_uName));
        break;
    }
    return list;
}

MMathList MVector3DOperationsGenerator::answerFor(const MVector3DOperationsOptionsRecord& options,
                                                  int operation, const MExpVector3D& resultant)
{
    // The written vector comes first and the magnitude second, each only when its option is set;
    // the record's normalise keeps at least one of them on. Both work on simplified copies, so
    // resultant itself is unchanged.
    MVerticalList lines;
    if (options.writeVector) {
        MExpVector3D written = resultant;
        written.simplifyComponents(600);
        if (options.vectorFormat == 0) {
            lines.addLine(MMathObject(MExpression(written)));
        } else {
            MExpression form = written.toUnitVectorForm();
            // In i, j, k form, a unit vector is simplified with a different setting from the other
            // operations.
            form.simplify(operation == kUnitVector ? 610 : 600);
            lines.addLine(MMathObject(form));
        }
    }
    if (options.findMagnitude) {
        MExpVector3D measured = resultant;
        measured.simplifyComponents(600);
        // The magnitude is taken from the simplified components and is given through the
        // approximation answer list.
        MExpression magnitude = measured.magnitude();
        magnitude.simplify(600);
        lines.addLine(approximationAnswerList(magnitude, 1000, false));
    }
    return MMathList(MMathObject(lines));
}

void MVector3DOperationsGenerator::updateDirections()
{
    const MVector3DOperationsOptionsRecord o = activeOptions();
    // With writeVector off only the magnitude is asked, so the vector format plays no part.
    // Otherwise the directions name the format and add the magnitude when findMagnitude is set.
    if (!o.writeVector)
        setDefaultDirections("Find the magnitude of the resultant vector.");
    else if (o.vectorFormat == 1)
        setDefaultDirections(o.findMagnitude
                                 ? "Express the resultant vector as a linear combination of unit "
                                   "vectors i, j, and k.  Then find the magnitude."
                                 : "Express the resultant vector as a linear combination of unit "
                                   "vectors i, j, and k.");
    else
        setDefaultDirections(o.findMagnitude
                                 ? "Find the component form and magnitude of the resultant vector."
                                 : "Find the component form of the resultant vector.");
    // After the colon, append puts a space and later names get a comma first. Addition is added
    // directly because it can only come first. All three give "3D Vector Operations: Addition,
    // Linear Combination, Unit Vector".
    CString description = "3D Vector Operations:";
    auto append = [&description](const char* name) {
        const bool first = description.GetLength() > 0 &&
                           description.constData()[description.GetLength() - 1] == ':';
        description += first ? " " : ", ";
        description += name;
    };
    if (o.addSubtract)
        description += " Addition";
    if (o.linearCombo)
        append("Linear Combination");
    if (o.unitVector)
        append("Unit Vector");
    setDescription(description);
    // The prompt is set only when there is a current question.
    if (MExpQuestion* q = currentQuestion())
        q->setPrompt("Complete the indicated operation:");
}
