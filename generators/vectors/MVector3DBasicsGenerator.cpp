/*
 * Builds one question of the three-dimensional vector basics: a vector given by two points, by its
 * components or as a linear combination of i, j and k, with the answer lines the options ask for.
 * buildQuestion copies the active options and, on a fresh question, picks the given form and the
 * vector's name. makeQuestionList then draws the numbers, stores the vector in m_vector and lays
 * out the question text, and answerFor turns that vector into the answer. A variant keeps the form
 * and the names but redraws the numbers. updateDirections builds the directions, description and
 * prompt from the same option flags that answerFor reads.
 */
#include "generators/vectors/MVector3DBasicsGenerator.h"

#include "Common/MMathObject.h"
#include "Common/containers/MMathList.h"
#include "Common/containers/MVerticalList.h"
#include "Common/relations/MEquation.h"
#include "document/MExpQuestion.h"
#include "generators/common/AnswerBuilders.h"
#include "generators/common/RandomValues.h"
#include "util/core/Random.h"

M_IMPLEMENT_SERIAL(MVector3DBasicsGenerator, CObject, 1)

MVector3DBasicsGenerator::MVector3DBasicsGenerator()
    : m_name(0), m_initialLetter(0), m_terminalLetter(0)
{
    kindCode = kKindCode;
    choiceMode = 1;
    // These match the default record (points given, component form asked); updateDirections
    // replaces them when the options differ.
    setDefaultDirections("Write each vector in component form.");
    setDescription("3D Vectors: Component Form");
}

MVector3DBasicsGenerator::~MVector3DBasicsGenerator() = default;

MOrderedNTuple MVector3DBasicsGenerator::randomPoint()
{
    // Each coordinate is one of the 19 integers from -9 to 9, drawn in the order z, y, x.
    const int z = randomInt(-9, 9);
    const int y = randomInt(-9, 9);
    const int x = randomInt(-9, 9);
    return MOrderedNTuple(MExpression(x), MExpression(y), MExpression(z));
}

MExpVector3D MVector3DBasicsGenerator::randomVector()
{
    const int z = randomInt(-9, 9);
    const int y = randomInt(-9, 9);
    const int x = randomInt(-9, 9);
    return MExpVector3D(MExpression(x), MExpression(y), MExpression(z));
}

void MVector3DBasicsGenerator::buildQuestion(bool variant)
{
    // One copy of the options serves both the question and its answer.
    const MVector3DBasicsOptionsRecord options = activeOptions();
    // A variant leaves m_givenKind, m_name and the point letters as they were, so only the numbers
    // change.
    if (!variant) {
        // The flags are passed in the order of kGivenPoints, kGivenComponents and kGivenIJ (0, 1,
        // 2), which the result is compared against below.
        m_givenKind =
            randomEnabledIndex(options.givenPoints, options.givenComponents, options.givenIJ);
        if (m_givenKind == kGivenPoints) {
            // Two point letters from ABCDPQRS; the name joins them, so A and B give a vector named
            // from AB.
            randomVariablePair(m_initialLetter, m_terminalLetter, "ABCDPQRS");
            m_name = makeVectorVariable(m_initialLetter.plainText() + m_terminalLetter.plainText());
        } else {
            m_name = makeVectorVariable(randomVariableLetter("uvwr"));
        }
    }
    // This must run before answerFor, because it draws m_vector.
    questionContent = makeQuestionList();
    answerContent = answerFor(options, m_givenKind, m_vector);
    // The signature records the given kind and fingerprints of the vector and of the answer.
    signature[0] = m_givenKind;
    signature[1] = m_vector.fingerprint();
    signature[2] = answerContent.fingerprint();
}

MMathList MVector3DBasicsGenerator::makeQuestionList()
{
    MMathList list;
    if (m_givenKind == kGivenPoints) {
        // A bounded redraw: two equal points come with a chance of 1 in
        // 6859 per draw.
        for (int tries = 0; tries < 1000; ++tries) {
            m_initialPoint = randomPoint();
            m_terminalPoint = randomPoint();
            if (m_initialPoint != m_terminalPoint)
                break;
        }
        // If even the last draw gave equal points, restart is set and the question list stays
        // empty.
        if (m_initialPoint == m_terminalPoint) {
            restart = true;
            return list;
        }
        // Each component is the terminal coordinate minus the initial one. For example, (2, -3, 5)
        // to (-1, 4, 5) gives <-3, 7, 0>. The int conversion is exact, because both coordinates
        // are whole numbers; the components lie from -18 to 18.
        MExpression components[3] = {MExpression(0), MExpression(0), MExpression(0)};
        for (int i = 0; i < 3; ++i) {
            double start = 0;
            double end = 0;
            m_initialPoint.at(i).evaluate(start);
            m_terminalPoint.at(i).evaluate(end);
            components[i] = MExpression(int(end - start));
        }
        m_vector = MExpVector3D(components[0], components[1], components[2]);
        m_vector.simplifyComponents(600);
        m_vector.initialPoint = m_initialPoint;
        m_vector.terminalPoint = m_terminalPoint;
        // The question reads: name, "where", the first letter = point, then the second letter =
        // point.
        list.add(MMathObject(m_name));
        list.add(MMathObject(" where "));
        list.add(MMathObject(m_initialLetter));
        list.add(MMathObject(" = "));
        list.add(MMathObject(m_initialPoint));
        list.add(MMathObject("  "));
        list.add(MMathObject(m_terminalLetter));
        list.add(MMathObject(" = "));
        list.add(MMathObject(m_terminalPoint));
        return list;
    }
    m_vector = randomVector();
    // Given components shows the vector itself; given linear combination shows the i, j, k form.
    const MExpression shown =
        m_givenKind == kGivenComponents ? MExpression(m_vector) : m_vector.toUnitVectorForm();
    list.add(MMathObject(MEquation(m_name, shown)));
    return list;
}

MMathList MVector3DBasicsGenerator::answerFor(const MVector3DBasicsOptionsRecord& options,
                                              int givenKind, const MExpVector3D& vector)
{
    MVerticalList lines;
    // A form is listed only when it is not the given one. For example, given components with
    // findComponents and findMag yields only the magnitude line.
    if (options.findComponents && givenKind != kGivenComponents)
        lines.addLine(MMathObject(MExpression(vector)));
    if (options.findIJ && givenKind != kGivenIJ)
        lines.addLine(MMathObject(vector.toUnitVectorForm()));
    if (options.findMag) {
        MExpression magnitude = vector.magnitude();
        magnitude.simplify(600);
        lines.addLine(approximationAnswerList(magnitude, 1000, false));
    }
    // The lines are wrapped as one object, so the answer is a single item even with three lines;
    // with no flags set, it is an empty vertical list.
    return MMathList(MMathObject(lines));
}

// The texts are assembled from the flags. For example, findIJ with findMag gives "Write each
// vector as a linear combination.  Then find the magnitude." and the description "3D Vectors:
// Linear Combination, Magnitude".
void MVector3DBasicsGenerator::updateDirections()
{
    const MVector3DBasicsOptionsRecord options = activeOptions();
    CString directions;
    CString description;
    CString prompt;
    if (options.findComponents) {
        directions = "Write each vector in component form";
        description = "3D Vectors: Component Form";
        if (options.findIJ) {
            directions += " and as a linear combination, if not provided.";
            description += ", Linear Combination";
            prompt = "Find Component Form and Linear Combination: ";
        } else {
            directions += ".";
            prompt = "Find Component Form: ";
        }
    } else if (options.findIJ) {
        directions = "Write each vector as a linear combination.";
        description = "3D Vectors: Linear Combination";
        prompt = "Write Linear Combination: ";
    }
    if (options.findMag) {
        // Empty directions here means neither form is asked, so the magnitude stands alone.
        if (directions.IsEmpty()) {
            directions = "Find the magnitude of each vector.";
            description = "3D Vectors: Magnitude";
            prompt = "Find the Magnitude: ";
        } else {
            directions += "  Then find the magnitude.";
            description += ", Magnitude";
            if (!options.findComponents)
                prompt = "Find the Linear Combination and Magnitude: ";
            else if (options.findIJ)
                prompt = "Find the Component Form, Linear Combination, and Magnitude: ";
            else
                prompt = "Find the Component Form and Magnitude: ";
        }
    }
    // With all three find flags off, every text stays empty.
    setDefaultDirections(directions);
    setDescription(description);
    if (MExpQuestion* q = currentQuestion())
        q->setPrompt(prompt);
}
