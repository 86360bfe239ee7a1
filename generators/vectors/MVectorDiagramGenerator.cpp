/*
 * Builds vector-addition questions of four kinds: resolving one vector into components, the
 * resultant of two or three vectors, and a linear combination of two. buildQuestion drives one
 * question. composeQuestion picks the vectors, angles and question text. composeAnswer adds the
 * resultant, an optional figure from one of four figure methods, and the stated values, and
 * keepsStatedValuesApart compares those values with earlier variants. Any step may set restart to
 * ask for a fresh attempt, and buildQuestion stops on it; the vectors, angles, names and
 * stated-value list are members shared between the steps and across the variants of a question.
 */
#include "generators/vectors/MVectorDiagramGenerator.h"

#include "Common/MMathObject.h"
#include "Common/composite/MVector.h"
#include "Common/containers/MVerticalList.h"
#include "Common/expression/TrigValues.h"
#include "Common/relations/MEquation.h"
#include "document/MExpQuestion.h"
#include "generators/common/AnswerBuilders.h"
#include "generators/common/RandomValues.h"
#include "graphics/elements/MLabel.h"
#include "graphics/elements/MSimpleLineSegment.h"
#include "graphics/shapes/MLineSegment.h"
#include "util/core/NumericHelpers.h"
#include "util/core/Random.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

// A label's text: the name at 8 points.
MLabel labelOf(const MExpression& name)
{
    MMathList text{MMathObject(name)};
    text.setFontSize(160);
    return MLabel(text, MPoint(0, 0), 68, CString());
}

// A segment of the figure from p to q, labelled with the name on side 1
// (the left of its direction) or side 0.
MLineSegment* addSegment(MShape& figure, const MPoint& p, const MPoint& q)
{
    auto* segment = new MLineSegment(p, q, CString());
    figure.addElement(segment);
    return segment;
}

void label(MLineSegment* segment, const MExpression& name, int side)
{
    segment->addLabel(labelOf(name), side == 1, 0.5, 0, MShape::kPlaceOffDiagonal, CString(),
                      false);
}

void dashed(MLineSegment* segment)
{
    // Segments without an inner line are left as they are.
    if (MSimpleLineSegment* line = segment->segment())
        line->style().setLineStyle(1);
}

MPoint tipOf(const MVector& v, double s)
{
    return MPoint(v.x * s, v.y * s);
}

MPoint plus(const MPoint& p, const MVector& v, double s)
{
    // Steps from p along v times s, giving the end of a vector drawn head to tail.
    return MPoint(p.x + v.x * s, p.y + v.y * s);
}

double angleOf(const MExpVector2D& v)
{
    // Degrees normalised by normalizeDegrees, so that nearlyOpposite and the label-side tests
    // compare angles on one range.
    return normalizeDegrees(v.numericValue().angle());
}

// The scale that makes the longest of the vectors kFigureLength long.
double scaleFor(std::initializer_list<MVector> vectors)
{
    // Example: lengths 5 and 10 give kFigureLength / 10, drawing the longer kFigureLength long and
    // the shorter half that. All-zero input returns 1 instead of dividing by zero.
    double longest = 0;
    for (const MVector& v : vectors)
        longest = std::max(longest, v.length());
    return longest > 0 ? MVectorDiagramGenerator::kFigureLength / longest : 1;
}

// The components' signs by the pattern 1 to 3 relative to the first
// vector's signs: never the first vector's quadrant.
void applySigns(MExpVector2D& v, int pattern, int sx, int sy)
{
    // Pattern 1 keeps the x sign and flips y, 2 flips x and keeps y, 3 flips both. Example: sx =
    // 1, sy = -1 with pattern 2 gives both components negative. Input components are taken as
    // positive, as drawGivenVector gives them.
    const MExpression x = v.x();
    const MExpression y = v.y();
    const int xs = pattern == 1 ? sx : -sx;
    const int ys = pattern == 2 ? sy : -sy;
    v = MExpVector2D(xs > 0 ? x : -x, ys > 0 ? y : -y);
}

MExpression rounded(double value)
{
    return MExpression(roundToFraction(value, 100));
}

} // namespace

M_IMPLEMENT_SERIAL(MVectorDiagramGenerator, CObject, 1)

MVectorDiagramGenerator::MVectorDiagramGenerator() : m_firstName(0), m_secondName(0), m_thirdName(0)
{
    kindCode = kKindCode;
    choiceMode = 1;
}

MVectorDiagramGenerator::~MVectorDiagramGenerator() = default;

MMathList MVectorDiagramGenerator::makeWrongAnswer()
{
    return placeholderWrongAnswer();
}

bool MVectorDiagramGenerator::nearlyOpposite(double firstAngle, double secondAngle)
{
    // A plain difference, without wrapping; example: 20 and 195 are 175 apart and count as nearly
    // opposite, while 20 and 150 do not.
    const double apart = std::fabs(firstAngle - secondAngle);
    return apart > 160 && apart < 200;
}

bool MVectorDiagramGenerator::triangleLabelsLeft(double first, double second)
{
    // True puts the given vectors' labels on side 0 and the resultant's on side 1. Examples: 30
    // and 100 lie in quadrant 1 with 100 not beyond 210, so true; 120 and 60 in quadrant 2 give
    // false; 250 and 300 give true.
    const int quadrant = quadrantOfAngle(first);
    if (quadrant == 2 && first > second)
        return false;
    if (quadrant <= 2)
        return !(second > first + 180);
    return first < second || second < first - 180;
}

bool MVectorDiagramGenerator::parallelogramLabelsLeft(double first, double second)
{
    // Both branches test whether the second angle lies less than 180 degrees counterclockwise of
    // the first; the second branch takes first angles whose range wraps past 360. Example: 200 and
    // 10 give true, since 10 is below 20.
    if (quadrantOfAngle(first) <= 2)
        return first < second && second < first + 180;
    return first < second || first - 180 > second;
}

bool MVectorDiagramGenerator::threeVectorLabelsLeft(double first, double second, double third)
{
    // In quadrants 1 and 2 only the second and third angles decide: true when the third lies
    // within 180 degrees counterclockwise past the second. Example: 45, 90, 200 gives true, and
    // 45, 90, 300 gives false.
    if (quadrantOfAngle(first) <= 2)
        return !(third >= second + 180 || second >= third);
    if (first < second)
        return true;
    return !(second >= first - 180);
}

void MVectorDiagramGenerator::buildQuestion(bool variant)
{
    m_options = activeOptions();
    // A new question picks three vector names; variants keep them, so every choice of one question
    // shows the same names.
    if (!variant) {
        MExpression a(0);
        MExpression b(0);
        MExpression c(0);
        randomVariableTriple(a, b, c, "abcmnptuv");
        m_firstName = makeVectorVariable(a.plainText());
        m_secondName = makeVectorVariable(b.plainText());
        m_thirdName = makeVectorVariable(c.plainText());
    }
    questionContent = composeQuestion(variant);
    // After restart nothing built is valid, so the build stops and a fresh attempt follows.
    if (restart)
        return;
    answerContent = composeAnswer();
    if (restart)
        return;
    if (!keepsStatedValuesApart(variant))
        return;
    // Free-response questions get trailing working space.
    if (!activeMultipleChoice())
        setSpaceTrailing(kFreeResponseSpace);
    signature[0] = m_first.fingerprint();
    // A vector resolved into components has no second vector; one left
    // from an earlier question would make the signature depend on history.
    signature[1] = m_options.problemKind == kComponents ? 0 : m_second.fingerprint();
    signature[2] = m_options.problemKind;
}

// Returns false after setting restart when a variant states the same values as an earlier one;
// buildQuestion then stops before setting the signature.
bool MVectorDiagramGenerator::keepsStatedValuesApart(bool variant)
{
    // Without a diagram the values are the whole choice, and equal choices
    // are refused anyway; without values there is nothing stated.
    if (!m_options.drawDiagram || !m_options.findMagnitudeDirection)
        return true;
    // The lines under the diagram: the magnitude and direction, or the
    // components.
    CString stated;
    for (int i = 1; i < answerContent.lineCount(); ++i)
        if (const MMathList* line = answerContent.line(i))
            stated += line->plainText() + CString("\n");
    // A new question starts an empty list; each variant is compared with the question and the
    // variants before it. Example: two variants whose resultants round to the same magnitude and
    // angle give equal text, and the second restarts.
    if (!variant) {
        m_statedValues.clear();
    } else if (std::find(m_statedValues.begin(), m_statedValues.end(), stated) !=
               m_statedValues.end()) {
        // A choice that states what another states differs only in its
        // diagram: the same values drawn from other vectors.
        restart = true;
        return false;
    }
    // Only accepted values are recorded, so a restarted variant leaves no entry.
    m_statedValues.push_back(stated);
    return true;
}

void MVectorDiagramGenerator::drawGivenVector(MExpVector2D& v)
{
    // In 45 percent of draws both components are random integers from 1 to 20. The rest use two
    // legs from randomRightTriangleSides and drop the hypotenuse it also returns.
    if (randomChance(45)) {
        const MExpression y = randomNumberExpression(1, 20, kIntegerKind, true);
        const MExpression x = randomNumberExpression(1, 20, kIntegerKind, true);
        v = MExpVector2D(x, y);
        return;
    }
    MExpression legA(0);
    MExpression legB(0);
    MExpression hypotenuse(0);
    randomRightTriangleSides(legA, legB, hypotenuse, 20, 95);
    v = MExpVector2D(legA, legB);
}

// Sets the vectors, their angles and the question lines for the chosen kind; draws that would give
// a figure folding back on itself set restart and return an empty list.
MMathList MVectorDiagramGenerator::composeQuestion(bool variant)
{
    MVerticalList lines;
    const int kind = m_options.problemKind;
    if (kind == kComponents) {
        // Magnitude 10 to 50, at an angle inside a randomly picked range kept off the axes;
        // example: a draw of 2 gives 95 to 175 degrees. No second vector is drawn, which the
        // signature in buildQuestion allows for.
        const int magnitude = randomInt(10, 50);
        const int quadrant = randomInt(1, 4);
        static const int kFrom[4] = {10, 95, 185, 275};
        static const int kTo[4] = {85, 175, 235, 350};
        const int theta = randomInt(kFrom[quadrant - 1], kTo[quadrant - 1]);
        const MExpression m(magnitude);
        m_first = MExpVector2D(m * makeTrigByIndex(1, MExpression(theta)),
                               m * makeTrigByIndex(0, MExpression(theta)));
        m_firstAngle = theta;
        MMathList line;
        line.add(MMathObject(MEquation(makeNorm(m_firstName), m)));
        line.add(MMathObject(", "));
        line.append(m_first.directionText());
        line.add(MMathObject("   "));
        lines.addLine(line);
        return MMathList(MMathObject(lines));
    }

    drawGivenVector(m_first);
    drawGivenVector(m_second);
    const int quadrant = randomInt(1, 4);
    // The four draws select the first vector's sign pair: 1 gives (+,+), 2 (-,+), 3 (+,-), 4
    // (-,-). As both drawn components are positive, the pair fixes its quadrant.
    const int sx = quadrant == 1 || quadrant == 3 ? 1 : -1;
    const int sy = quadrant <= 2 ? 1 : -1;
    m_first =
        MExpVector2D(sx > 0 ? m_first.x() : -m_first.x(), sy > 0 ? m_first.y() : -m_first.y());
    // The second vector's signs differ from the first's in at least one component, so the two
    // never share a quadrant.
    const int pattern = randomInt(1, 3);
    applySigns(m_second, pattern, sx, sy);
    m_first.simplifyComponents(600);
    m_second.simplifyComponents(600);
    m_firstAngle = angleOf(m_first);
    m_secondAngle = angleOf(m_second);
    // A second vector drawn back along the first would retrace it, so such draws restart.
    if (nearlyOpposite(m_firstAngle, m_secondAngle)) {
        restart = true;
        return MMathList();
    }
    MMathList line;
    line.add(MMathObject(MEquation(m_firstName, MExpression(m_first))));
    line.add(MMathObject(" "));
    line.add(MMathObject(MEquation(m_secondName, MExpression(m_second))));
    if (kind == kThreeVectors) {
        drawGivenVector(m_third);
        const int thirdPattern = randomInt(1, 3);
        // The third vector's signs are also set against the first's, so it too avoids the first
        // vector's quadrant.
        applySigns(m_third, thirdPattern, sx, sy);
        m_third.simplifyComponents(600);
        m_thirdAngle = angleOf(m_third);
        // The third vector drawn back along the second would retrace it in
        // the diagram.
        if (nearlyOpposite(m_secondAngle, m_thirdAngle)) {
            restart = true;
            return MMathList();
        }
        line.add(MMathObject(" "));
        line.add(MMathObject(MEquation(m_thirdName, MExpression(m_third))));
    }
    lines.addLine(line);
    if (kind == kCombination) {
        // Coefficients from -9 to 9, integers nine times in ten, otherwise reduced fractions.
        const int firstKind = randomChance(90) ? kIntegerKind : kReducedFractionKind;
        const MExpression c1 = randomNumberExpression(-9, 9, firstKind, true);
        const int secondKind = randomChance(90) ? kIntegerKind : kReducedFractionKind;
        const MExpression c2 = randomNumberExpression(-9, 9, secondKind, true);
        m_first *= c1;
        m_second *= c2;
        // Names are scaled only on a new question; variants reuse the member names, which already
        // carry coefficients.
        if (!variant) {
            m_firstName = c1 * m_firstName;
            m_secondName = c2 * m_secondName;
        }
        lines.addLine(MMathObject(m_firstName + m_secondName));
        // Angles were taken before scaling, and a negative coefficient reverses a vector, so its
        // angle turns by 180 degrees. Example: 30 with coefficient -2 becomes 210.
        double value = 0;
        if (c1.evaluate(value) && value < 0)
            m_firstAngle = normalizeDegrees(m_firstAngle + 180);
        if (c2.evaluate(value) && value < 0)
            m_secondAngle = normalizeDegrees(m_secondAngle + 180);
    }
    return MMathList(MMathObject(lines));
}

MMathList MVectorDiagramGenerator::composeAnswer()
{
    const int kind = m_options.problemKind;
    if (kind != kComponents) {
        // Sums the scaled vectors for combinations, and all three vectors for three-vector
        // questions.
        m_resultant = m_first + m_second;
        if (kind == kThreeVectors)
            m_resultant += m_third;
        // Three vectors can cancel: a zero resultant has no direction.
        if (m_resultant.numericValue().length() < 1e-9) {
            restart = true;
            return MMathList();
        }
    }
    MMathList answer;
    int line = 0;
    if (m_options.drawDiagram) {
        MShape* figure = nullptr;
        // diagramMethod 1 selects the parallelogram and any other value the triangle; component
        // and three-vector kinds have fixed figures.
        if (kind == kComponents)
            figure = componentsFigure();
        else if (kind == kThreeVectors)
            figure = threeVectorFigure();
        else if (m_options.diagramMethod == 1)
            figure = parallelogramFigure();
        else
            figure = triangleFigure();
        // Figure methods that set restart return null, which delete accepts.
        if (restart) {
            delete figure;
            return MMathList();
        }
        answer.addToLine(line++, MMathObject(figure));
    }
    if (!m_options.findMagnitudeDirection)
        return answer;
    if (kind == kComponents) {
        // Horizontal and vertical values are rounded and placed on consecutive lines.
        const MVector v = m_first.numericValue();
        answer.addToLine(line, MMathObject("Horizontal: "));
        answer.addToLine(line, MMathObject(rounded(v.x)));
        answer.addToLine(line + 1, MMathObject("Vertical: "));
        answer.addToLine(line + 1, MMathObject(rounded(v.y)));
        return answer;
    }
    double magnitude = 0;
    // A magnitude that does not evaluate to a number restarts the question.
    if (!m_resultant.magnitude().evaluate(magnitude)) {
        restart = true;
        return MMathList();
    }
    answer.addToLine(line, MMathObject(rounded(magnitude)));
    answer.addToLine(line, MMathObject(";  "));
    answer.appendToLine(line, m_resultant.directionText());
    return answer;
}

MShape* MVectorDiagramGenerator::componentsFigure()
{
    // Draws the vector from the origin with its two components head to tail, horizontal first in
    // quadrants 1 and 4 and vertical first otherwise. Example: a quadrant 2 tip at (-30, 40) goes
    // up to (0, 40), then across to the tip.
    const MVector v = m_first.numericValue();
    const double s = scaleFor({v});
    auto figure = std::make_unique<MShape>();
    const MPoint origin(0, 0);
    const MPoint p = tipOf(v, s);
    const int quadrant = quadrantOfAngle(m_firstAngle);
    const bool horizontalFirst = quadrant == 1 || quadrant == 4;
    const MPoint q = horizontalFirst ? MPoint(p.x, 0) : MPoint(0, p.y);
    // Component names replace the second and third names, which the components kind uses nowhere
    // else. The leg from the origin takes m_thirdName, so it reads x when horizontal comes first,
    // y otherwise.
    m_secondName = makeVectorVariable(CString(horizontalFirst ? "y" : "x"));
    m_thirdName = makeVectorVariable(CString(horizontalFirst ? "x" : "y"));

    MLineSegment* vector = addSegment(*figure, origin, p);
    vector->addArrowAtPoint2(1.0, false);
    vector->addPoint1Dot(0);
    // The vector's label takes side 1 in quadrants 1 and 2; the component labels take side 1 in
    // quadrants 3 and 4.
    label(vector, m_firstName, quadrant <= 2 ? 1 : 0);
    const int componentSide = quadrant >= 3 ? 1 : 0;
    MLineSegment* first = addSegment(*figure, origin, q);
    first->addArrowAtPoint2(1.0, false);
    dashed(first);
    label(first, m_thirdName, componentSide);
    MLineSegment* second = addSegment(*figure, q, p);
    second->addArrowAtPoint2(1.0, false);
    dashed(second);
    label(second, m_secondName, componentSide);
    // Ownership passes to the caller, which places the figure in the answer.
    return figure.release();
}

MShape* MVectorDiagramGenerator::triangleFigure()
{
    // Head to tail: the second vector starts at the first's tip, and the resultant runs from the
    // origin to the second's end, labelled on the side opposite the given vectors.
    const MVector a = m_first.numericValue();
    const MVector b = m_second.numericValue();
    const double s = scaleFor({a, b});
    auto figure = std::make_unique<MShape>();
    const MPoint origin(0, 0);
    const MPoint t1 = tipOf(a, s);
    const MPoint t2 = plus(t1, b, s);
    const bool left = triangleLabelsLeft(m_firstAngle, m_secondAngle);
    const int given = left ? 0 : 1;

    MLineSegment* first = addSegment(*figure, origin, t1);
    first->addArrowAtPoint2(1.0, true);
    first->addPoint1Dot(0);
    label(first, m_firstName, given);
    MLineSegment* second = addSegment(*figure, t1, t2);
    second->addArrowAtPoint2(1.0, true);
    label(second, m_secondName, given);
    MLineSegment* resultant = addSegment(*figure, origin, t2);
    resultant->addArrowAtPoint2(1.0, false);
    label(resultant, m_firstName + m_secondName, 1 - given);
    return figure.release();
}

MShape* MVectorDiagramGenerator::parallelogramFigure()
{
    // Vectors whose angles differ by less than 35 degrees restart instead of being drawn.
    if (std::fabs(m_firstAngle - m_secondAngle) < 35) {
        restart = true;
        return nullptr;
    }
    const MVector a = m_first.numericValue();
    const MVector b = m_second.numericValue();
    const double s = scaleFor({a, b});
    auto figure = std::make_unique<MShape>();
    const MPoint origin(0, 0);
    const MPoint pa = tipOf(a, s);
    const MPoint pb = tipOf(b, s);
    // r is the far corner a + b, where the diagonal ends and the two dashed sides meet.
    const MPoint r = plus(pa, b, s);
    const bool left = parallelogramLabelsLeft(m_firstAngle, m_secondAngle);

    MLineSegment* first = addSegment(*figure, origin, pa);
    first->addPoint1Dot(0);
    first->addArrowAtPoint2(1.0, false);
    label(first, m_firstName, left ? 0 : 1);
    MLineSegment* second = addSegment(*figure, origin, pb);
    second->addArrowAtPoint2(1.0, false);
    label(second, m_secondName, left ? 1 : 0);
    MLineSegment* resultant = addSegment(*figure, origin, r);
    resultant->addArrowAtPoint2(1.0, false);
    label(resultant, m_firstName + m_secondName, 1);
    dashed(addSegment(*figure, pa, r));
    dashed(addSegment(*figure, pb, r));
    // Labels that collide with any element restart the question instead of returning the figure.
    if (figure->labelsOverlapAnything(0, false)) {
        restart = true;
        return nullptr;
    }
    return figure.release();
}

MShape* MVectorDiagramGenerator::threeVectorFigure()
{
    const MVector a = m_first.numericValue();
    const MVector b = m_second.numericValue();
    const MVector c = m_third.numericValue();
    const MVector sum = m_resultant.numericValue();
    // The resultant is part of the scale, so it still fits when it is longer than every single
    // vector.
    const double s = scaleFor({a, b, c, sum});
    auto figure = std::make_unique<MShape>();
    const MPoint origin(0, 0);
    const MPoint e1 = tipOf(a, s);
    const MPoint e2 = plus(e1, b, s);
    const MPoint e3 = plus(e2, c, s);
    const bool left = threeVectorLabelsLeft(m_firstAngle, m_secondAngle, m_thirdAngle);
    const int given = left ? 0 : 1;

    MLineSegment* first = addSegment(*figure, origin, e1);
    first->addPoint1Dot(0);
    first->addArrowAtPoint2(1.0, true);
    label(first, m_firstName, given);
    MLineSegment* second = addSegment(*figure, e1, e2);
    second->addArrowAtPoint2(1.0, true);
    label(second, m_secondName, given);
    MLineSegment* third = addSegment(*figure, e2, e3);
    third->addArrowAtPoint2(1.0, true);
    label(third, m_thirdName, given);
    MLineSegment* resultant = addSegment(*figure, origin, e3);
    resultant->addArrowAtPoint2(1.0, true);
    label(resultant, m_firstName + m_secondName + m_thirdName, 1 - given);
    if (figure->labelsOverlapAnything(0, false)) {
        restart = true;
        return nullptr;
    }
    return figure.release();
}

void MVectorDiagramGenerator::updateDirections()
{
    const MVectorDiagramOptionsRecord o = activeOptions();
    // The method name and the follow-up sentence serve several kinds; the follow-up stays empty
    // unless magnitude and direction are asked.
    const CString method = o.diagramMethod == 1 ? "parallelogram method." : "triangle method.";
    const CString then = o.findMagnitudeDirection
                             ? "  Then state the magnitude and direction angle of the resultant."
                             : "";
    CString directions;
    const char* description = nullptr;
    const char* prompt = nullptr;
    switch (o.problemKind) {
    case kComponents:
        directions =
            o.drawDiagram
                ? CString("Draw a diagram to illustrate the horizontal and vertical "
                          "components of the vector.") +
                      (o.findMagnitudeDirection ? "  Then find the magnitude of each component."
                                                : "")
                : CString("Find the magnitude of the horizontal and vertical "
                          "components of the vector.");
        description = "Vector Components Diagram";
        prompt = "Resolve the vector to rectangular components: ";
        break;
    case kTwoVectors:
        directions = o.drawDiagram ? CString("Draw a vector diagram to find the resultant of each "
                                             "pair of vectors using the ") +
                                         method + then
                                   : CString("Find the magnitude and direction angle of the "
                                             "resultant of each pair of vectors.");
        description = "Resultant of Two Vectors Diagram";
        prompt = "Find the resultant of the two vectors: ";
        break;
    case kThreeVectors:
        // Three-vector directions name no method, as that figure is always drawn head to tail.
        directions = o.drawDiagram
                         ? CString("Draw a vector diagram to find the resultant of each set of "
                                   "vectors.") +
                               then
                         : CString("Find the magnitude and direction angle of the resultant of "
                                   "each set of vectors.");
        description = "Resultant of Three Vectors Diagram";
        prompt = "Find the resultant of three vectors: ";
        break;
    // Kinds not named above, kCombination among them, use the expression texts.
    default:
        directions = o.drawDiagram ? CString("Use the given vectors to draw a vector diagram for "
                                             "each expression using the ") +
                                         method + then
                                   : CString("Find the magnitude and direction angle of the "
                                             "resultant of each expression.");
        // Without a diagram the description and prompt still follow the
        // question made, instead of keeping an earlier set's texts.
        description =
            o.drawDiagram ? "Vector Expression Diagram" : "Resultant of a Vector Expression";
        prompt = o.drawDiagram ? "Draw a diagram for each vector expression: "
                               : "Find the resultant of each vector expression: ";
        break;
    }
    setDefaultDirections(directions);
    setDescription(description);
    // The prompt is set only when a current question exists.
    if (MExpQuestion* q = currentQuestion())
        q->setPrompt(prompt);
}

M_IMPLEMENT_PRESET_SUBKIND(MVectorDiagramComponentGenerator, MVectorDiagramGenerator)
{
    // Component preset: the components kind, with a diagram and the component values asked.
    record.problemKind = kComponents;
    record.drawDiagram = true;
    record.findMagnitudeDirection = true;
}

M_IMPLEMENT_PRESET_SUBKIND(MVectorDiagramResultantGenerator, MVectorDiagramGenerator)
{
    // Resultant preset: two vectors, with a diagram and the resultant's magnitude and direction
    // asked.
    record.problemKind = kTwoVectors;
    record.drawDiagram = true;
    record.findMagnitudeDirection = true;
}
