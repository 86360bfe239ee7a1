/*
 * Builds law-of-sines questions: it draws a triangle with no, one or two solutions, chooses which
 * measurements to state, and rejects draws whose key does not follow from those measurements. It
 * then renders the triangle as a line of text or a labelled figure, and formats the answer and
 * wrong answers. buildQuestion sets the shared state (options, decimal mode, unit, letters,
 * m_triangle). It then drives drawFor, chooseGivenParts (which sends each draw to one give*
 * helper), isAcceptable, keyFollowsFromStatedParts and the renderers. prepareDistractors copies
 * m_triangle into m_wrongBase, and makeWrongAnswer perturbs a fresh copy of it through
 * changeForWrongAnswer, so buildQuestion must run before either.
 */
#include "generators/trig/MLawOfSinesGeneratorTRV.h"

#include "Common/MMathObject.h"
#include "Common/containers/MFancyText.h"
#include "Common/containers/MVerticalList.h"
#include "document/MExpQuestion.h"
#include "generators/common/AnswerBuilders.h"
#include "generators/common/ChoiceFormat.h"
#include "generators/common/MeasureStatements.h"
#include "generators/common/RandomValues.h"
#include "generators/common/TriangleSolving.h"
#include "generators/trig/TriangleFigures.h"
#include "graphics/elements/MLabel.h"
#include "graphics/notation/NotationFigures.h"
#include "graphics/shapes/MTriangle.h"
#include "util/core/NumericHelpers.h"
#include "util/core/Random.h"
#include "util/core/Vocabulary.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

using Triangle = MLawOfSinesGeneratorTRV::SinesTriangle;

// Twips kept free around a label of the figure.
constexpr int kLabelMargin = 20;

double tenth(double x)
{
    // Rounds to the nearest tenth, the precision every computed side and angle is stored at.
    return roundToFraction(x, 10);
}

double sinDegrees(double degrees)
{
    return std::sin(degreesToRadians(degrees));
}

double asinDegrees(double x)
{
    return radiansToDegrees(std::asin(x));
}

// Scales by 100 and rounds to an int for the signature; 36.5 degrees becomes 3650.
int hundredths(double x)
{
    return roundToInt(100 * x);
}

// Cyclic index of the vertex step places on; step 2 gives the previous vertex: next(2) is 0,
// next(0, 2) is 2. i and step must not be negative, or % yields a negative index.
int next(int i, int step = 1)
{
    return (i + step) % 3;
}

// Side-side-angle data at vertex u (angle u, side u adjacent, side u + 1
// opposite) solved by the law of sines: angle u + 1, angle u + 2 and side
// u + 2, rounded to tenths. Only for data that fix one triangle.
void solveAtVertex(int u, double angle[3], double side[3])
{
    const double a = angle[u];
    const double adjacent = side[u];
    const double opposite = side[next(u)];
    double atNext = 0;
    double atFar = 0;
    double farSide = 0;
    if (!solveTriangleSSA(a, adjacent, opposite, atNext, atFar, farSide, 10)) {
        // The opposite side equals the height to within rounding: the
        // angle across from the adjacent side is right.
        atFar = 90;
        atNext = 180 - a - atFar;
        // Law of sines across vertex u + 1: side u + 2 over sin(angle u + 1) equals side u + 1
        // over sin(angle u). With a = 30, atFar = 90, atNext = 60 and opposite = 5: 0.866 * 5 /
        // 0.5 = 8.66, stored as 8.7.
        farSide = tenth(sinDegrees(atNext) * opposite / sinDegrees(a));
    }
    // Only the three solved entries are overwritten; angle u and sides u and u + 1 keep the stated
    // values.
    angle[next(u)] = atNext;
    angle[next(u, 2)] = atFar;
    side[next(u, 2)] = farSide;
}

// An empty vector gives an empty list, and a single part gets no comma.
MMathList joinedWithCommas(const std::vector<MMathList>& parts)
{
    MMathList line;
    for (size_t i = 0; i < parts.size(); ++i) {
        if (i > 0)
            line.add(MMathObject(", "));
        line.append(parts[i]);
    }
    return line;
}

MMathObject italicText(const CString& text)
{
    // 12-point Times italic, used for the side letter in "Find" and for the "Or" of a second
    // solution.
    return MMathObject(MFancyText(text, MFancyText::Italic, 12, "Times New Roman", 0));
}

} // namespace

M_IMPLEMENT_SERIAL(MLawOfSinesGeneratorTRV, CObject, 1)

MLawOfSinesGeneratorTRV::MLawOfSinesGeneratorTRV()
{
    // The placeholder texts stay until updateDirections sets the ones for the chosen complexity.
    kindCode = kKindCode;
    setDefaultDirections("DIRECTIONS NOT SET");
    setDescription("DESCRIPTION NOT SET");
}

MLawOfSinesGeneratorTRV::~MLawOfSinesGeneratorTRV() = default;

int MLawOfSinesGeneratorTRV::countTriangles(double angle, double adjacent, double opposite)
{
    // An angle of 90 or more needs the opposite side to be strictly longer, and then the triangle
    // is unique.
    if (angle >= 90)
        return opposite > adjacent ? 1 : 0;
    // Height from the far end of the adjacent side to the other ray of the angle. With angle 30
    // and adjacent 10 it is 5: opposite 4 gives 0, 5 gives 1 (right), 7 gives 2, and 12 gives 1.
    const double height = adjacent * sinDegrees(angle);
    if (nearlyEqual(opposite, height, 4) || opposite >= adjacent)
        return 1;
    return opposite > height ? 2 : 0;
}

int MLawOfSinesGeneratorTRV::pickUniqueSsaVertex(const double angle[3], const double side[3])
{
    int candidates[3];
    int n = 0;
    for (int i = 0; i < 3; ++i)
        if (angle[i] >= 90 || side[i] <= side[next(i)] || nearlyEqual(angle[next(i, 2)], 90, 4))
            candidates[n++] = i;
    // Callers still check the fallback vertex 0 through countTriangles and mark the draw
    // inconsistent if it fails.
    if (n == 0)
        return 0;
    shuffleInts(candidates, n);
    return candidates[randomInt(0, n - 1)];
}

bool MLawOfSinesGeneratorTRV::drawNoTriangle(int maxSide, SinesTriangle& t)
{
    // randomInt(4, maxSide) needs a non-empty range.
    if (maxSide < 4)
        return false;
    // Both branches write only angle 0 and sides 0 and 1; the other parts stay as the caller left
    // them.
    if (randomChance(50)) {
        // An angle of 90 or more whose opposite side is not the longer.
        t.angle[0] = randomInt(90, 160);
        t.side[1] = randomInt(4, maxSide);
        // Side 0 is drawn from side 1 upwards, so the opposite side is never the longer one and
        // countTriangles returns 0.
        t.side[0] = randomInt(int(t.side[1]), maxSide);
        return true;
    }
    for (int draw = 0; draw < kMaxDraws; ++draw) {
        // An opposite side shorter than the height.
        t.angle[0] = randomInt(15, 89);
        t.side[1] = randomInt(4, maxSide);
        t.side[0] = randomInt(4, maxSide);
        // Opposite over adjacent below sin(angle) means the opposite side is shorter than the
        // height. For example, angle 60 (sin 0.866) with sides 10 and 8 gives 0.8, which is below
        // 0.866, so no triangle.
        if (t.side[1] / t.side[0] < sinDegrees(t.angle[0]))
            return true;
    }
    return false;
}

bool MLawOfSinesGeneratorTRV::drawOneTriangle(int maxSide, bool wholeNumbers, SinesTriangle& t)
{
    if (maxSide < 4)
        return false;
    for (int draw = 0; draw < kMaxDraws; ++draw) {
        t.side[0] = randomInt(4, maxSide);
        t.side[2] = randomInt(4, maxSide);
        t.angle[0] = randomInt(20, 160);
        // Vertex 0 at the origin, vertex 2 along the x axis, vertex 1 in the
        // direction of angle 0: polygon vertex k is vertex k - 1.
        const MTriangle built(t.side[2], t.angle[0], t.side[0], MTriangle::TwoSidesAndAngle,
                              CString());
        // Side 1 and angle 1 come from the constructed figure and angle 2 closes the sum to 180,
        // so with a whole angle 1 the whole triangle has whole angles.
        t.side[1] = tenth(built.secondSideLength());
        t.angle[1] = tenth(built.interiorAngle(2));
        t.angle[2] = 180 - t.angle[0] - t.angle[1];
        // Without wholeNumbers the first draw is kept; with it, draws repeat until side 1 and
        // angle 1 are both close to integers.
        if (!wholeNumbers || (isNearlyInteger(t.side[1], 400) && isNearlyInteger(t.angle[1], 400)))
            return true;
    }
    return false;
}

bool MLawOfSinesGeneratorTRV::drawTwoTriangles(int maxSide, SinesTriangle& t)
{
    // Side 1 is at least 4 and side 0 strictly longer, so maxSide must be at least 5.
    if (maxSide < 5)
        return false;
    double* a = t.angle;
    double* s = t.side;
    int draw = 0;
    for (; draw < kMaxDraws; ++draw) {
        a[0] = randomInt(15, 84);
        s[1] = randomInt(4, maxSide - 1);
        s[0] = randomInt(int(s[1]) + 1, maxSide);
        // Opposite longer than the height while shorter than the adjacent side gives the
        // two-triangle case.
        if (s[1] / s[0] > sinDegrees(a[0]))
            break;
    }
    // Telling a break from an exhausted loop: only the full count of draws means no draw fit.
    if (draw == kMaxDraws)
        return false;
    // Angle 2 (across from side 0) is taken as the acute arcsine for the first triangle. With a0 =
    // 30, s0 = 10 and s1 = 6: sin a2 = 0.833, so a2 = 56.4, a1 = 93.6 and s2 = 12.0.
    a[2] = tenth(asinDegrees(sinDegrees(a[0]) * s[0] / s[1]));
    a[1] = 180 - a[0] - a[2];
    s[2] = tenth(sinDegrees(a[1]) * s[1] / sinDegrees(a[0]));

    double* a2 = t.secondAngle;
    double* s2 = t.secondSide;
    a2[0] = a[0];
    s2[0] = s[0];
    s2[1] = s[1];
    // The second triangle shares angle 0 and sides 0 and 1 and uses the supplement: with the
    // numbers above, a2 = 123.6, a1 = 26.4 and s2 = 5.3.
    a2[2] = 180 - a[2];
    a2[1] = 180 - a2[0] - a2[2];
    s2[2] = tenth(sinDegrees(a2[1]) * s2[1] / sinDegrees(a2[0]));
    return true;
}

bool MLawOfSinesGeneratorTRV::isAcceptable(const SinesTriangle& t, bool diagram)
{
    // Compares each of the three cyclic pairs of angles of one triangle.
    auto nearPair = [](const double* angles) {
        for (int i = 0; i < 3; ++i)
            if (std::fabs(angles[i] - angles[next(i)]) <= 1)
                return true;
        return false;
    };
    if (t.count == 2) {
        // Angle 0 is shared and passes as nearly equal; other pairs that differ by under a degree
        // would make the two answers hard to tell apart.
        for (int i = 0; i < 3; ++i)
            if (std::fabs(t.angle[i] - t.secondAngle[i]) < 1 &&
                !nearlyEqual(t.angle[i], t.secondAngle[i], 4))
                return false;
        if (nearPair(t.secondAngle))
            return false;
    }
    if (diagram)
        for (double angle : t.angle)
            if (angle < 10)
                return false;
    // With no triangle the near-angle test is skipped, since only angle 0 carries a drawn value.
    return t.count < 1 || !nearPair(t.angle);
}

bool MLawOfSinesGeneratorTRV::keyFollowsFromStatedParts(const SinesTriangle& t, int complexity)
{
    // Counting questions and no-triangle data have no measurements in the key to check.
    if (complexity == MLawOfSinesOptionsRecord::kNumberOfTriangles || t.count == 0)
        return true;
    // Parts 0 to 2 are the angles, 3 to 5 the sides.
    auto valueOf = [](const double* angle, const double* side, int part) {
        return part < 3 ? angle[part] : side[part - 3];
    };
    std::vector<int> stated;
    std::vector<int> keyed;
    // stated collects the given parts; keyed collects every unstated part when solving, and
    // otherwise the asked part appended just below.
    for (int part = 0; part < 6; ++part) {
        const bool given = part < 3 ? t.angleGiven[part] : t.sideGiven[part - 3];
        if (given)
            stated.push_back(part);
        else if (complexity == MLawOfSinesOptionsRecord::kSolve)
            keyed.push_back(part);
    }
    if (complexity == MLawOfSinesOptionsRecord::kFindSide)
        keyed.push_back(3 + t.askedIndex);
    else if (complexity == MLawOfSinesOptionsRecord::kFindAngle)
        keyed.push_back(t.askedIndex);

    // Each three of the stated parts: all of them, or all but the one left
    // out of four.
    const int n = int(stated.size());
    // With four stated parts, each leave-one-out triple is tried (four rounds); otherwise the
    // stated parts are tried once as a whole.
    for (int left = 0; left < (n == 4 ? 4 : 1); ++left) {
        TriangleParts parts;
        std::copy(t.angle, t.angle + 3, parts.angle);
        std::copy(t.side, t.side + 3, parts.side);
        // All six current values are copied into parts; these flags mark which of them count as
        // stated in this round.
        int angleUsed[3] = {0, 0, 0};
        int sideUsed[3] = {0, 0, 0};
        for (int k = 0; k < n; ++k) {
            if (n == 4 && k == left)
                continue;
            int* used = stated[k] < 3 ? &angleUsed[stated[k]] : &sideUsed[stated[k] - 3];
            *used = 1;
        }
        // A triple of angles fixes no size, so it proves nothing and is skipped; for ASA with an
        // extra angle, leaving out the side is such a round.
        if (!sideUsed[0] && !sideUsed[1] && !sideUsed[2])
            continue;
        TriangleParts solved[2];
        const int found = solveFromStatedParts(parts, angleUsed, sideUsed, solved);
        auto agrees = [&](const TriangleParts& exact, const double* angle, const double* side) {
            for (int part : keyed)
                if (!showsExactTenth(valueOf(angle, side, part),
                                     valueOf(exact.angle, exact.side, part)))
                    return false;
            if (n == 4) {
                // With four stated parts, the left-out one must also match what the other three
                // give.
                const int other = stated[left];
                if (!showsExactTenth(valueOf(t.angle, t.side, other),
                                     valueOf(exact.angle, exact.side, other)))
                    return false;
            }
            return true;
        };
        if (t.count == 2) {
            // Both solutions are needed, and solved[0] and solved[1] must match the first and
            // second triangle in that order.
            if (found != 2 || !agrees(solved[0], t.angle, t.side) ||
                !agrees(solved[1], t.secondAngle, t.secondSide))
                return false;
            continue;
        }
        // Three stated parts of a one-triangle question must fix exactly one triangle.
        if (n == 3 && found != 1)
            return false;
        // Where three of four stated parts allow two triangles, the fourth
        // tells which.
        bool any = false;
        for (int k = 0; k < found && !any; ++k)
            any = agrees(solved[k], t.angle, t.side);
        if (!any)
            return false;
    }
    return true;
}

bool MLawOfSinesGeneratorTRV::drawFor(int count, SinesTriangle& t) const
{
    // The largest side is set by the size option; the chosen count selects the draw.
    const int maxSide = MLawOfSinesOptionsRecord::maxSideLength(m_options.sizeOfNumbers);
    switch (count) {
    case 0:
        return drawNoTriangle(maxSide, t);
    case 2:
        return drawTwoTriangles(maxSide, t);
    default:
        // Whole-number draws are required except in decimal mode.
        return drawOneTriangle(maxSide, !m_decimalMode, t);
    }
}

void MLawOfSinesGeneratorTRV::giveAngleSideAngle(SinesTriangle& t) const
{
    double* a = t.angle;
    double* s = t.side;
    const int complexity = m_options.complexity;
    const int i = randomInt(0, 2);
    const int j = next(i);
    const int k = next(i, 2);
    // Side i joins vertices i and j, so it lies between the two stated angles.
    t.angleGiven[i] = t.angleGiven[j] = t.sideGiven[i] = 1;
    // Side i lies between angles i and j, across from angle k.
    solveTriangleASA(a[i], s[i], a[j], s[j], a[k], s[k], 10);
    if (m_options.includeExtra) {
        // The extra measurement is either angle k or a side; for kFindSide only side j is
        // eligible, and for solving side j or side k.
        if (randomChance(50))
            t.angleGiven[k] = 1;
        else if (complexity == MLawOfSinesOptionsRecord::kFindSide)
            t.sideGiven[j] = 1; // side k is the one asked
        else
            t.sideGiven[next(i, randomInt(1, 2))] = 1;
    }
    if (complexity == MLawOfSinesOptionsRecord::kFindSide)
        t.askedIndex = k;
    int first = hundredths(a[i]);
    int third = hundredths(a[j]);
    // Sorted so the signature does not depend on which of the two angles came first.
    sortPair(first, third);
    t.caseCode = kAngleSideAngle;
    t.key[0] = first;
    t.key[1] = hundredths(s[i]);
    t.key[2] = third;
}

void MLawOfSinesGeneratorTRV::giveAngleAngleSide(SinesTriangle& t) const
{
    double* a = t.angle;
    double* s = t.side;
    const int complexity = m_options.complexity;
    const int i = randomInt(0, 2);
    const int j = next(i);
    const int k = next(i, 2);
    // Side j joins vertices j and k, so it lies across from angle i.
    t.angleGiven[i] = t.angleGiven[j] = t.sideGiven[j] = 1;
    // Side j lies across from angle i.
    solveTriangleAAS(a[i], a[j], s[j], s[i], s[k], a[k], 10);
    if (m_options.includeExtra) {
        if (randomChance(50))
            t.angleGiven[k] = 1;
        else if (complexity == MLawOfSinesOptionsRecord::kFindSide || randomChance(50))
            t.sideGiven[i] = 1; // side k is the one asked
        else
            t.sideGiven[k] = 1;
    }
    if (complexity == MLawOfSinesOptionsRecord::kFindSide)
        t.askedIndex = k;
    t.caseCode = kAngleAngleSide;
    // Unlike ASA, the two angles play different roles here, so they stay unsorted.
    t.key[0] = hundredths(a[i]);
    t.key[1] = hundredths(a[j]);
    t.key[2] = hundredths(s[j]);
}

void MLawOfSinesGeneratorTRV::giveSideSideAngle(SinesTriangle& t) const
{
    double* a = t.angle;
    double* s = t.side;
    const int complexity = m_options.complexity;
    // Reached for finding an angle or solving, since chooseGivenParts sends finding a side only to
    // the two angle forms.
    const int u = pickUniqueSsaVertex(a, s);
    t.angleGiven[u] = t.sideGiven[u] = t.sideGiven[next(u)] = 1;
    // The random vertex may be the fallback 0 with two or no solutions; the round is then thrown
    // away.
    if (countTriangles(a[u], s[u], s[next(u)]) != 1) {
        t.inconsistent = true;
        return;
    }
    solveAtVertex(u, a, s);
    if (m_options.includeExtra) {
        // For kFindAngle no extra angle is stated, because either of the other angles could be the
        // asked one; side u + 2 is stated instead.
        if (complexity != MLawOfSinesOptionsRecord::kFindAngle && randomChance(50))
            t.angleGiven[next(u, randomInt(1, 2))] = 1;
        else
            t.sideGiven[next(u, 2)] = 1;
    }
    if (complexity == MLawOfSinesOptionsRecord::kFindAngle)
        t.askedIndex = next(u, 2);
    t.caseCode = kSideSideAngle;
    t.key[0] = hundredths(a[u]);
    t.key[1] = hundredths(s[u]);
    t.key[2] = hundredths(s[next(u)]);
}

void MLawOfSinesGeneratorTRV::giveSpecialCase(SinesTriangle& t) const
{
    double* a = t.angle;
    double* s = t.side;
    const int complexity = m_options.complexity;
    // Side-side-angle data: those of no triangle or two sit at vertex 0.
    const int u = t.count == 1 ? pickUniqueSsaVertex(a, s) : 0;
    t.angleGiven[u] = t.sideGiven[u] = t.sideGiven[next(u)] = 1;
    // A counting question takes whatever count the stated data give; other complexities must get
    // the drawn count or the round is thrown away.
    const int count = countTriangles(a[u], s[u], s[next(u)]);
    if (complexity == MLawOfSinesOptionsRecord::kNumberOfTriangles)
        t.count = count;
    else if (count != t.count)
        t.inconsistent = true;
    if (complexity == MLawOfSinesOptionsRecord::kFindSide)
        t.askedIndex = 2;
    else if (complexity == MLawOfSinesOptionsRecord::kFindAngle)
        t.askedIndex = randomChance(50) ? 2 : 1;
    t.caseCode = kSideSideAngle;
    t.key[0] = hundredths(a[0]);
    t.key[1] = hundredths(s[0]);
    t.key[2] = hundredths(s[1]);
}

void MLawOfSinesGeneratorTRV::chooseGivenParts(SinesTriangle& t) const
{
    const int complexity = m_options.complexity;
    // Counting questions and no-triangle or two-triangle draws always use side-side-angle data.
    if (t.count != 1 || complexity == MLawOfSinesOptionsRecord::kNumberOfTriangles) {
        giveSpecialCase(t);
        return;
    }
    int form = kSideSideAngle;
    if (complexity == MLawOfSinesOptionsRecord::kFindSide)
        form = randomInt(kAngleSideAngle, kAngleAngleSide);
    else if (complexity == MLawOfSinesOptionsRecord::kSolve)
        form = randomInt(kAngleSideAngle, kSideSideAngle);
    if (form == kAngleSideAngle)
        giveAngleSideAngle(t);
    else if (form == kAngleAngleSide)
        giveAngleAngleSide(t);
    else
        giveSideSideAngle(t);
}

CString MLawOfSinesGeneratorTRV::sideText(double value) const
{
    CString text;
    // %g drops trailing zeros, so 12.0 prints as "12" and 5.3 as "5.3".
    text.Format("%g", value);
    if (m_options.includeUnits)
        text += " " + m_unitText;
    return text;
}

CString MLawOfSinesGeneratorTRV::sideName(int i) const
{
    // Side i joins vertices i and i + 1; the letters are put in alphabetical order, so with "ABC"
    // side 2 (C to A) is named "AC".
    char ends[3] = {m_vertexLetters[i], m_vertexLetters[next(i)], 0};
    if (ends[1] < ends[0])
        std::swap(ends[0], ends[1]);
    return CString(ends);
}

MMathList MLawOfSinesGeneratorTRV::questionText(const SinesTriangle& t) const
{
    std::vector<MMathList> givens;
    // Angles are listed before sides, each in vertex order.
    for (int i = 0; i < 3; ++i)
        if (t.angleGiven[i])
            givens.push_back(
                angleMeasureStatementForLetter(m_vertexLetters[i], t.angle[i], true, true));
    for (int i = 0; i < 3; ++i)
        if (t.sideGiven[i])
            givens.push_back(measureStatementForLetter(m_sideLetters[i], t.side[i], m_unitText));
    MMathList line;
    if (!m_options.simpleName) {
        line.add(MMathObject("In "));
        line.append(makeTriangleNameList(CString(m_vertexLetters)));
        line.add(MMathObject(", "));
    }
    line.append(joinedWithCommas(givens));
    const int complexity = m_options.complexity;
    // Counting and solving questions return only the line of givens; the directions carry the
    // task.
    if (complexity != MLawOfSinesOptionsRecord::kFindSide &&
        complexity != MLawOfSinesOptionsRecord::kFindAngle)
        return line;
    MMathList find(MMathObject("Find "));
    if (complexity == MLawOfSinesOptionsRecord::kFindSide)
        find.add(italicText(CString(m_sideLetters[t.askedIndex])));
    else
        find.append(makeAngleNameList(CString(m_vertexLetters[t.askedIndex]), true));
    MVerticalList lines;
    lines.addLine(line);
    lines.addLine(find);
    return MMathList(MMathObject(lines));
}

std::unique_ptr<MTriangle>
MLawOfSinesGeneratorTRV::buildFigure(const SinesTriangle& t,
                                     std::unique_ptr<MShape>& answerFigure) const
{
    // Polygon vertex k is vertex k - 1 and polygon side k is side k - 1.
    auto figure = std::make_unique<MTriangle>(t.side[2], t.side[0], t.side[1],
                                              MTriangle::ThreeSides, CString("Work Shape"));
    figure->scaleToWidth(4000);
    figure->makeSideHorizontal(randomInt(1, 3));
    figure->shrinkToFit(1500000, 1728, 1728);
    figure->addVertexLabels(m_vertexLetters, CString(), 9, 30);
    auto angleLabel = [&](int i) {
        return figure->addAngleLabel(
            i + 1, MLabel(formatAngleValue(t.angle[i], true), MPoint(0, 0), 68, CString()), 0, 40.0,
            'A', false);
    };
    auto sideLabel = [&](int i) {
        return figure->addSideLabel(i + 1, MLabel(sideText(t.side[i]), MPoint(0, 0), 68, CString()),
                                    0.0, 40, false);
    };
    // Labels of the given parts stay on the work figure.
    for (int i = 0; i < 3; ++i)
        if (t.angleGiven[i])
            angleLabel(i);
    for (int i = 0; i < 3; ++i)
        if (t.sideGiven[i])
            sideLabel(i);

    // The answer's labels are placed on the triangle as the given ones, so
    // that they turn with it, then move to the answer figure, drawn over the
    // triangle in red.
    std::vector<MLabel*> answerLabels;
    const int complexity = m_options.complexity;
    if (complexity == MLawOfSinesOptionsRecord::kFindSide) {
        answerLabels.push_back(sideLabel(t.askedIndex));
    } else if (complexity == MLawOfSinesOptionsRecord::kFindAngle) {
        answerLabels.push_back(angleLabel(t.askedIndex));
    } else {
        // Solving labels every unstated part as an answer.
        for (int i = 0; i < 3; ++i)
            if (!t.angleGiven[i])
                answerLabels.push_back(angleLabel(i));
        for (int i = 0; i < 3; ++i)
            if (!t.sideGiven[i])
                answerLabels.push_back(sideLabel(i));
    }
    // Orientation is randomised after all labels are placed, so the answer labels turn with the
    // triangle before they are moved.
    figure->randomOrientation(30, 0, 1);
    answerFigure = std::make_unique<MShape>(CString());
    // Only labels the figure placed and then gave up move to the answer figure.
    for (MLabel* placed : answerLabels)
        if (placed && figure->removeElement(placed))
            answerFigure->addElement(placed);
    answerFigure->setColor(255, nullptr, true);
    return figure;
}

MMathList MLawOfSinesGeneratorTRV::solvedParts(const double angle[3], const double side[3],
                                               const SinesTriangle& t) const
{
    std::vector<MMathList> parts;
    // Lists only unstated parts; both solutions of the ambiguous case share the same given flags.
    for (int i = 0; i < 3; ++i)
        if (!t.angleGiven[i])
            parts.push_back(
                angleMeasureStatementForLetter(m_vertexLetters[i], angle[i], true, true));
    for (int i = 0; i < 3; ++i)
        if (!t.sideGiven[i])
            parts.push_back(measureStatementForLetter(m_sideLetters[i], side[i], m_unitText));
    return joinedWithCommas(parts);
}

MMathList MLawOfSinesGeneratorTRV::answerFor(const SinesTriangle& t) const
{
    const int complexity = m_options.complexity;
    if (complexity == MLawOfSinesOptionsRecord::kNumberOfTriangles) {
        static const char* const counts[3] = {"None", "One triangle", "Two triangles"};
        // The count is clamped to the table, so an out-of-range count shows the first or last
        // text.
        return MMathList(MMathObject(counts[qBound(0, t.count, 2)]));
    }
    // For any other task, data that form no triangle have this one answer.
    if (t.count == 0)
        return MMathList(MMathObject("Not a triangle"));
    const bool two = t.count == 2;
    if (complexity == MLawOfSinesOptionsRecord::kFindSide ||
        complexity == MLawOfSinesOptionsRecord::kFindAngle) {
        const int k = t.askedIndex;
        CString text;
        if (complexity == MLawOfSinesOptionsRecord::kFindSide) {
            text = sideText(t.side[k]);
            // For two solutions the answer reads "x or y", with the first triangle's value first.
            if (two)
                text += " or " + sideText(t.secondSide[k]);
        } else {
            text = formatAngleValue(t.angle[k], true);
            if (two)
                text += " or " + formatAngleValue(t.secondAngle[k], true);
        }
        return MMathList(MMathObject(text));
    }
    const MMathList first = solvedParts(t.angle, t.side, t);
    if (!two)
        return first;
    MMathList second(italicText("Or  "));
    second.append(solvedParts(t.secondAngle, t.secondSide, t));
    MVerticalList lines;
    lines.addLine(first);
    lines.addLine(second);
    return MMathList(MMathObject(lines));
}

void MLawOfSinesGeneratorTRV::buildQuestion(bool)
{
    m_options = activeOptions();
    const int complexity = m_options.complexity;
    // Format 0 is the figure; any other value gives a line of text.
    const bool diagram = m_options.diagramFormat == 0;
    // Decimal mode is possible only when mostly whole numbers are not required, and then half the
    // time.
    m_decimalMode = !m_options.mostlyIntegers && randomChance(50);
    m_unitText = m_options.includeUnits ? randomLengthUnit() : CString();
    if (m_options.simpleName) {
        // Side i is named by the lower case of vertex i + 2, so with "ABC", side 0 is c, side 1 is
        // a and side 2 is b.
        qstrcpy(m_vertexLetters, "ABC");
        qstrcpy(m_sideLetters, "cab");
        rotateTriangleNames(m_sideLetters, m_vertexLetters);
    } else {
        randomTriangleNames(m_sideLetters, m_vertexLetters);
    }

    int count = 1;
    // Without special cases every question has one triangle. Counting questions pick 0, 1 or 2;
    // otherwise 40 percent become special, split evenly between none and two.
    if (m_options.specialCases) {
        if (complexity == MLawOfSinesOptionsRecord::kNumberOfTriangles)
            count = randomInt(0, 2);
        else if (randomChance(40))
            count = randomChance(50) ? 0 : 2;
    }

    SinesTriangle& t = m_triangle;
    std::unique_ptr<MTriangle> figure;
    std::unique_ptr<MShape> answerFigure;
    bool accepted = false;
    for (int round = 0; round < kMaxRounds && !accepted; ++round) {
        // Each round starts from a fresh triangle so flags and keys from a rejected round do not
        // carry over.
        t = SinesTriangle();
        t.count = count;
        if (!drawFor(count, t))
            break;
        chooseGivenParts(t);
        if (t.inconsistent || !isAcceptable(t, diagram) ||
            !keyFollowsFromStatedParts(t, complexity))
            continue;
        // Text questions have no labels, so the overlap check is skipped.
        if (!diagram) {
            questionContent = questionText(t);
            accepted = true;
            continue;
        }
        figure = buildFigure(t, answerFigure);
        // The labels of the question and of the answer, as the page shows
        // them together, may not overlap; nor touch, where two values at
        // close vertices would read as one ("34°122°"); and every angle's
        // label must read as that angle's.
        MShape both;
        // Both copies go in one shape so the overlap test sees question and answer labels
        // together.
        both.addTriangleCopy(*figure);
        both.addShapeCopy(*answerFigure);
        accepted =
            !both.labelsOverlap(kLabelMargin, false) && angleLabelsFit(*figure, answerFigure.get());
    }
    MExpQuestion* q = currentQuestion();
    if (!accepted || !q) {
        restart = true;
        return;
    }
    // In the figure format the givens are on the figure, so the text holds only the "Find" line;
    // it stays empty for counting and solving.
    if (diagram) {
        MMathList find;
        if (complexity == MLawOfSinesOptionsRecord::kFindSide) {
            find.add(MMathObject("Find "));
            find.add(MMathObject(sideName(t.askedIndex)));
        } else if (complexity == MLawOfSinesOptionsRecord::kFindAngle) {
            find.add(MMathObject("Find "));
            find.append(makeAngleNameList(CString(m_vertexLetters[t.askedIndex]), true));
        }
        questionContent = find;
        q->setWorkShape(figure.release());
        q->setAnswerShape(answerFigure.release());
        q->setAlwaysShowWorkShape(true);
    }
    answerContent = answerFor(t);
    // The signature is the case code, the three key values and the complexity, five ints in all.
    signature[0] = t.caseCode;
    std::copy(t.key, t.key + 3, signature + 1);
    signature[4] = complexity;

    if (complexity == MLawOfSinesOptionsRecord::kNumberOfTriangles) {
        // The three possible answers, the right one among them.
        choiceCount = 3;
        // The three possible answers are all offered as choices, the right one among them.
        for (const char* text : {"None", "One triangle", "Two triangles"})
            addDeferredChoice(CString(text));
        return;
    }
    choiceCount = 5;
    // A restart follows if no invented triangle could be drawn for no-triangle data.
    if (!prepareDistractors())
        restart = true;
}

bool MLawOfSinesGeneratorTRV::prepareDistractors()
{
    // The copy keeps the stated flags and askedIndex, which the later draws do not touch.
    m_wrongBase = m_triangle;
    SinesTriangle& t = m_wrongBase;
    // Data that form one or two triangles perturb their own values.
    if (t.count != 0)
        return true;
    // No triangle: the wrong answers are measurements of invented ones.
    const int complexity = m_options.complexity;
    // Makes up an asked angle between angle 0 and its supplement, with the supplement as a second
    // solution. With angle 0 = 40 the range is 40 to 140; drawing 75 gives 105 as the other value.
    if (complexity == MLawOfSinesOptionsRecord::kFindAngle && std::fabs(t.angle[0] - 90) >= 10) {
        int lo = roundToInt(t.angle[0]);
        int hi = roundToInt(180 - t.angle[0]);
        sortPair(lo, hi);
        const int v = randomInt(lo, hi);
        t.angle[t.askedIndex] = v;
        t.secondAngle[t.askedIndex] = 180 - v;
        t.count = randomChance(60) ? 1 : 2;
        return true;
    }
    t.count = complexity == MLawOfSinesOptionsRecord::kFindAngle || randomChance(60) ? 1 : 2;
    // Redraws the angles and sides of a one- or two-triangle draw; an angle question always gets
    // one triangle.
    return drawFor(t.count, t);
}

bool MLawOfSinesGeneratorTRV::changeForWrongAnswer(SinesTriangle& t, double step, bool widen) const
{
    const bool two = t.count == 2;
    const int k = t.askedIndex;
    switch (m_options.complexity) {
    case MLawOfSinesOptionsRecord::kFindSide: {
        if (widen) {
            const int d = randomInt(1, 4);
            // Widening shifts both values by the same whole amount before each is drawn near its
            // own value.
            t.side[k] += d;
            if (two)
                t.secondSide[k] += d;
        }
        t.side[k] = randomDistractorValue(t.side[k], 0.9, step, 0.1, 0, 9999999999.0, 0, 4);
        if (two)
            t.secondSide[k] =
                randomDistractorValue(t.secondSide[k], 0.9, step, 0.1, 1, 99999, 1, 4);
        // A wrong answer needs positive values, and two distinct ones for the ambiguous case.
        return t.side[k] > 0 &&
               (!two || (t.secondSide[k] > 0 && !nearlyEqual(t.secondSide[k], t.side[k], 4)));
    }
    case MLawOfSinesOptionsRecord::kFindAngle: {
        // The sum of the two solutions is kept. For angle 2 it is 180: 56.4 and 123.6 become 58.4
        // and 121.6.
        const double sum = t.angle[k] + t.secondAngle[k];
        t.angle[k] = randomDistractorValue(t.angle[k], 1, step, 0.1, 1, 99999, 1, 4);
        if (two)
            t.secondAngle[k] = sum - t.angle[k];
        // Widening moves only the first value, after the second was set from the sum.
        if (widen)
            t.angle[k] += randomInt(1, 5) * step;
        return t.angle[k] > 0 &&
               (!two || (t.secondAngle[k] > 0 && !nearlyEqual(t.secondAngle[k], t.angle[k], 4)));
    }
    default:
        break;
    }
    // Solving changes each unstated angle and side with a 20 percent chance; stated values never
    // change.
    for (int i = 0; i < 3; ++i) {
        if (t.angleGiven[i] || !randomChance(20))
            continue;
        t.angle[i] = randomDistractorValue(t.angle[i], 1, step, 0.1, 1, 99999, 1, 4);
        // For the ambiguous case, a changed angle's second value becomes its supplement.
        if (two)
            t.secondAngle[i] = 180 - t.angle[i];
    }
    for (int i = 0; i < 3; ++i) {
        if (t.sideGiven[i] || !randomChance(20))
            continue;
        t.side[i] = randomDistractorValue(t.side[i], 0.9, step, 0.1, 1, 99999, 1, 4);
        if (two)
            t.secondSide[i] = randomNearbyValue(t.secondSide[i], step, 0.1, 1, 99999, false, 1, 4);
    }
    // The angles still add up to 180.
    const int given = t.angleGiven[0] + t.angleGiven[1] + t.angleGiven[2];
    // With two stated angles, the unstated one is recomputed so the sum stays 180.
    if (given == 2) {
        const int third = !t.angleGiven[0] ? 0 : !t.angleGiven[1] ? 1 : 2;
        t.angle[third] = 180 - t.angle[next(third)] - t.angle[next(third, 2)];
    } else if (given == 1) {
        const int known = t.angleGiven[0] ? 0 : t.angleGiven[1] ? 1 : 2;
        // With one stated angle, the next vertex's angle absorbs the change in each triangle.
        const int repaired = next(known);
        t.angle[repaired] = 180 - t.angle[known] - t.angle[next(known, 2)];
        if (two)
            t.secondAngle[repaired] = 180 - t.secondAngle[known] - t.secondAngle[next(known, 2)];
    }
    for (int i = 0; i < 3; ++i) {
        // Written as negated comparisons so a NaN value also fails.
        if (!(t.angle[i] > 0 && t.side[i] > 0))
            return false;
        if (two && !(t.secondAngle[i] > 0 && t.secondSide[i] > 0))
            return false;
    }
    return true;
}

MMathList MLawOfSinesGeneratorTRV::makeWrongAnswer()
{
    const bool widen = candidateCount > kWidenAfter;
    // The step is a tenth in decimal mode, and otherwise in 9 percent of calls.
    const double step = m_decimalMode || randomChance(9) ? 0.1 : 1;
    if (m_options.specialCases && m_wrongBase.count >= 1 && randomChance(20))
        return MMathList(MMathObject("Not a triangle"));
    // Each attempt perturbs a fresh copy of the base, so failed changes do not build up.
    for (int attempt = 0; attempt < kMaxWrongAttempts; ++attempt) {
        SinesTriangle t = m_wrongBase;
        if (changeForWrongAnswer(t, step, widen))
            return measurementsLikeAnswer(answerFor(t), answerContent);
    }
    restart = true;
    return MMathList();
}

void MLawOfSinesGeneratorTRV::updateDirections()
{
    struct Texts
    {
        const char* prompt;
        const char* directions;
        const char* description;
    };
    static const Texts texts[4] = {
        {"State the number of possible triangles: ",
         "State the number of possible triangles that can be formed using the given "
         "measurements.",
         "Law of Sines - Determining Number of Possible Triangles"},
        {"Find the side indicated: ",
         "Find each measurement indicated.  Round your answers to the nearest tenth.",
         "Law of Sines - Finding a Missing Side"},
        {"Find the angle indicated: ",
         "Find each measurement indicated.  Round your answers to the nearest tenth.",
         "Law of Sines - Finding a Missing Angle"},
        {"Solve the triangle: ", "Solve each triangle.  Round your answers to the nearest tenth.",
         "Law of Sines - Finding All Missing Parts"},
    };
    // Clamped so an out-of-range complexity picks the first or last entry.
    const Texts& t = texts[qBound(0, m_options.complexity, 3)];
    setDefaultDirections(t.directions);
    setDescription(t.description);
    MExpQuestion* q = currentQuestion();
    if (q)
        q->setPrompt(t.prompt);
    if (m_options.diagramFormat != 0) {
        // Room below the line of text for the work.
        setSpaceTrailing(1300);
        if (q)
            q->setSpaceTrailing(1300);
    }
}
