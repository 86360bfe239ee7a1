/*
 * Builds one Law of Cosines question at a time. buildQuestion reads the active options and picks
 * the letters, the unit and whether tenths are allowed. It then draws triangles, from two sides
 * and their included angle or from three sides (now and then three lengths that form no triangle),
 * until one passes every check and, in figure format, its labels don't overlap. The accepted
 * triangle stays in m_triangle, which answerText, the signature and makeWrongAnswer read
 * afterwards, so makeWrongAnswer depends on buildQuestion having run first. Text questions come
 * from questionText. Figure questions put the givens on a triangle shape and the answer's labels
 * on a separate answer figure.
 */
#include "generators/trig/MLawOfCosinesGeneratorTRV.h"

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

namespace {

using Set = MLawOfCosinesGeneratorTRV;
using Triangle = MLawOfCosinesGeneratorTRV::CosinesTriangle;

// Serves as the answer of a no-triangle question and, in makeWrongAnswer, as a distractor in
// text-format questions.
const char kNoTriangle[] = "No triangle formed";

double tenth(double x)
{
    return roundToFraction(x, 10);
}

// Integer keys for the signature: 12.3 becomes 1230, so values that agree to the hundredth compare
// equal as ints.
int hundredths(double x)
{
    return roundToInt(100 * x);
}

// Draws are in tenths (scale 10) three times in ten when tenths are
// allowed, else whole.
int drawScale(int decimalMode)
{
    return decimalMode == 1 && randomChance(30) ? 10 : 1;
}

double scaledDraw(int lo, int hi, int scale)
{
    // Draws an integer from scale*lo to scale*hi and divides back: with lo 6, hi 25 and scale 10
    // the draw is 60 to 250, giving 6.0 to 25.0 in steps of 0.1.
    return double(randomInt(scale * lo, scale * hi)) / scale;
}

bool allWhole(std::initializer_list<double> values)
{
    for (double v : values)
        if (!isNearlyInteger(v, 400))
            return false;
    return true;
}

double acosDegrees(double x)
{
    // The cosine argument is clamped to [-1, 1], so rounding a hair past either end gives 0 or 180
    // degrees instead of a NaN from acos.
    return std::acos(std::max(-1.0, std::min(1.0, x))) * 180 / M_PI;
}

// The angle opposite side a of the triangle with sides a, b and c.
double angleOpposite(double a, double b, double c)
{
    // The Law of Cosines solved for the angle: sides 5, 3 and 4 give acos((9 + 16 - 25) / 24) =
    // acos(0) = 90.
    return acosDegrees((b * b + c * c - a * a) / (2 * b * c));
}

// Every computed value is what the stated values give, rounded to tenths:
// the solvers work from rounded intermediate values, which can leave an
// angle a tenth or two from the true one even where the ways of computing
// it agree.
bool agreesWithExactValues(const Triangle& t)
{
    const double* s = t.side;
    const double* a = t.angle;
    // A shown value counts as right only when it equals the exact value rounded to a tenth, up to
    // floating-point noise.
    auto same = [](double shown, double exact) { return std::fabs(shown - tenth(exact)) < 1e-9; };
    // SAS: the third side is recomputed from sides 2 and 0 and the included angle 0, angle 1 from
    // all three sides, and angle 2 as what remains of 180.
    if (t.givenKind == Set::kGivenSAS) {
        const double third =
            std::sqrt(s[2] * s[2] + s[0] * s[0] - 2 * s[2] * s[0] * std::cos(a[0] * M_PI / 180));
        const double angle1 = angleOpposite(s[2], s[0], third);
        return same(s[1], third) && same(a[1], angle1) && same(a[2], 180 - a[0] - angle1);
    }
    // SSS: each angle is recomputed from the stated sides, and each stored angle must equal its
    // recomputed value to the tenth.
    return same(a[0], angleOpposite(s[1], s[2], s[0])) &&
           same(a[1], angleOpposite(s[2], s[0], s[1])) &&
           same(a[2], angleOpposite(s[0], s[1], s[2]));
}

// Builds an order-free key: the three values in hundredths, sorted, so the same lengths under
// different letters give the same signature.
void sortedHundredths(const double values[3], int key[3])
{
    for (int i = 0; i < 3; ++i)
        key[i] = hundredths(values[i]);
    sortTriple(key[0], key[1], key[2]);
}

// Three values joined by ", " in their order.
MMathList joinedByCommas(std::initializer_list<MMathList> parts)
{
    MMathList line;
    bool first = true;
    for (const MMathList& part : parts) {
        // The separator goes before every part but the first, so the line has no trailing comma.
        if (!first)
            line.add(MMathObject(", "));
        line.append(part);
        first = false;
    }
    return line;
}

} // namespace

M_IMPLEMENT_SERIAL(MLawOfCosinesGeneratorTRV, CObject, 1)

MLawOfCosinesGeneratorTRV::MLawOfCosinesGeneratorTRV()
{
    kindCode = kKindCode;
    setDefaultDirections("DIRECTIONS NOT SET");
    setDescription("The Law of Cosines");
}

MLawOfCosinesGeneratorTRV::~MLawOfCosinesGeneratorTRV() = default;

int MLawOfCosinesGeneratorTRV::caseCode(int givenKind, int complexity, int askedIndex)
{
    // Example: three sides with complexity 1 and angle 2 asked give 2 + 10 + 210 = 222; a solve
    // question passes askedIndex -1, hence the 9 in 129 and 229 (110 + 20 - 1).
    return askedIndex + 10 * complexity + (givenKind == kGivenSAS ? 110 : 210);
}

bool MLawOfCosinesGeneratorTRV::drawSAS(int complexity, int decimalMode, int maxSide,
                                        CosinesTriangle& t)
{
    double* s = t.side;
    double* a = t.angle;
    // Each try draws fresh values; after kMaxDraws rejected tries the caller gets false and
    // restarts the question.
    for (int draw = 0; draw < kMaxDraws; ++draw) {
        const int scale = drawScale(decimalMode);
        // All three givens share one scale per try, so they are either all whole or all in tenths.
        s[2] = scaledDraw(6, maxSide, scale);
        s[0] = scaledDraw(6, maxSide, scale);
        a[0] = scaledDraw(15, 150, scale);
        // Side 1 lies opposite angle 0; angle 1 opposite side 2, angle 2
        // opposite side 0.
        const double spread = solveTriangleSAS(s[2], a[0], s[0], a[1], s[1], a[2], 10);
        // The computed side and angles are stored rounded to tenths, as the answer shows them, and
        // the checks below run on these rounded values.
        s[1] = tenth(s[1]);
        a[1] = tenth(a[1]);
        a[2] = tenth(a[2]);
        // Rejects angles under 15 degrees and triangles whose ways of computing the values, as
        // solveTriangleSAS reports them, differ by more than 0.2.
        if (a[1] < 15 || a[2] < 15 || spread > 0.2)
            continue;
        // When a side is asked, an included angle near 90 is skipped: there the cosine term
        // vanishes and the side follows from the Pythagorean theorem alone.
        if (complexity == MLawOfCosinesOptionsRecord::kFindSide && nearlyEqual(a[0], 90, 4))
            continue;
        // In whole-number mode the computed values must come out whole as well, so neither the
        // question nor the answer shows decimals.
        if (decimalMode == 0 && !allWhole({s[1], a[1], a[2]}))
            continue;
        // givenKind must be set before agreesWithExactValues runs, because that function branches
        // on it.
        t.givenKind = kGivenSAS;
        if (!agreesWithExactValues(t))
            continue;
        // With SAS data the asked item is index 1: side 1, the side opposite the given angle, or
        // angle 1.
        t.askedIndex = complexity == MLawOfCosinesOptionsRecord::kSolve ? -1 : 1;
        t.caseCode = caseCode(kGivenSAS, complexity, t.askedIndex);
        // The key is side 2, angle 0 and side 0 in hundredths. The two sides are put in order and
        // the angle stays in the middle, so swapping the sides gives the same signature.
        t.key[0] = hundredths(s[2]);
        t.key[1] = hundredths(a[0]);
        t.key[2] = hundredths(s[0]);
        sortPair(t.key[0], t.key[2]);
        return true;
    }
    return false;
}

bool MLawOfCosinesGeneratorTRV::drawSSS(int complexity, int decimalMode, int maxSide,
                                        CosinesTriangle& t)
{
    double* s = t.side;
    double* a = t.angle;
    for (int draw = 0; draw < kMaxDraws; ++draw) {
        const int scale = drawScale(decimalMode);
        for (double& side : t.side)
            side = scaledDraw(6, maxSide, scale);
        // Lengths that break the triangle inequality are drawn again, e.g. 6, 7 and 14, since 14
        // >= 6 + 7.
        if (s[0] >= s[1] + s[2] || s[1] >= s[0] + s[2] || s[2] >= s[0] + s[1])
            continue;
        // Angle 0 lies opposite side 1, angle 1 opposite side 2, angle 2
        // opposite side 0.
        const double spread = solveTriangleSSS(s[0], s[1], s[2], a[0], a[1], a[2], 10);
        for (int i = 0; i < 3; ++i)
            a[i] = tenth(a[i]);
        // The smallest rounded angle must be at least 15 degrees.
        if (*std::min_element(a, a + 3) < 15 || spread > 0.2)
            continue;
        if (decimalMode == 0 && !allWhole({a[0], a[1], a[2]}))
            continue;
        t.givenKind = kGivenSSS;
        if (!agreesWithExactValues(t))
            continue;
        // In an angle question any of the three angles may be asked; otherwise every angle is.
        t.askedIndex = complexity == MLawOfCosinesOptionsRecord::kFindAngle ? randomInt(0, 2) : -1;
        t.caseCode = caseCode(kGivenSSS, complexity, t.askedIndex);
        sortedHundredths(s, t.key);
        return true;
    }
    return false;
}

bool MLawOfCosinesGeneratorTRV::drawNoTriangleSSS(int complexity, int decimalMode, int maxSide,
                                                  CosinesTriangle& t)
{
    // Starts from a valid triangle whose checked values survive in validSide; only one of its
    // stated sides is replaced below.
    if (!drawSSS(complexity, decimalMode, maxSide, t))
        return false;
    std::copy(t.side, t.side + 3, t.validSide);
    const double d = scaledDraw(2, 6, drawScale(decimalMode));
    const int k = randomInt(0, 2);
    // Side k becomes the other two plus d, where d is 2 to 6: sides 8, 10 and 12 with k 0 and d 3
    // give 3 + 10 + 12 = 25, longer than 10 + 12.
    t.side[k] = tenth(d + t.side[(k + 1) % 3] + t.side[(k + 2) % 3]);
    t.noTriangle = true;
    // The case code and key now describe the impossible sides, so every no-triangle question
    // shares kNoTriangleCode and differs only by its lengths.
    t.caseCode = kNoTriangleCode;
    sortedHundredths(t.side, t.key);
    return true;
}

bool MLawOfCosinesGeneratorTRV::anglesDistinct(const CosinesTriangle& t)
{
    // Checks the pairs 0-1, 1-2 and 2-0; a gap of exactly 1 degree also fails, so angles 60, 61
    // and 59 are rejected.
    for (int i = 0; i < 3; ++i)
        if (std::fabs(t.angle[i] - t.angle[(i + 1) % 3]) <= 1)
            return false;
    return true;
}

CString MLawOfCosinesGeneratorTRV::sideText(double value) const
{
    CString text;
    // %g drops trailing zeros, so 12.0 prints as 12 and 12.5 as 12.5; a unit, when one was chosen,
    // follows after a space.
    if (m_unitText.IsEmpty())
        text.Format("%g", value);
    else
        text.Format("%g %s", value, m_unitText.constData());
    return text;
}

MMathList MLawOfCosinesGeneratorTRV::sideStatement(int i, double value) const
{
    return measureStatementForLetter(m_sideLetters[i], value, m_unitText);
}

MMathList MLawOfCosinesGeneratorTRV::angleStatement(int i, double value) const
{
    return angleMeasureStatementForLetter(m_vertexLetters[i], value, true, true);
}

MMathList MLawOfCosinesGeneratorTRV::questionText(const CosinesTriangle& t) const
{
    MMathList givens[3];
    // SAS givens run side, angle, side, so the angle is stated between the two sides that form it.
    if (t.givenKind == kGivenSAS) {
        givens[0] = sideStatement(2, t.side[2]);
        givens[1] = angleStatement(0, t.angle[0]);
        givens[2] = sideStatement(0, t.side[0]);
    } else {
        for (int i = 0; i < 3; ++i)
            givens[i] = sideStatement(i, t.side[i]);
    }
    MMathList line;
    // With random letters the triangle is named first; with simpleName the name is left out.
    if (!m_options.simpleName) {
        line.add(MMathObject("In "));
        line.append(makeTriangleNameList(CString(m_vertexLetters)));
        line.add(MMathObject(", "));
    }
    line.append(joinMathLists(givens, 3, 0, true));
    // A solve question needs no "Find" line; otherwise the givens and the "Find" line are stacked
    // in a vertical list.
    if (m_options.complexity == MLawOfCosinesOptionsRecord::kSolve)
        return line;

    MMathList find(MMathObject("Find "));
    if (m_options.complexity == MLawOfCosinesOptionsRecord::kFindSide) {
        // A side is named by its lowercase letter, set in italic.
        const char letter[2] = {m_sideLetters[t.askedIndex], 0};
        find.add(MMathObject(
            MFancyText(CString(letter), MFancyText::Italic, 12, CString("Times New Roman"), 0)));
    } else {
        find.append(makeAngleNameList(CString(m_vertexLetters[t.askedIndex]), true));
    }
    MVerticalList lines;
    lines.addLine(line);
    lines.addLine(find);
    return MMathList(MMathObject(lines));
}

MMathList MLawOfCosinesGeneratorTRV::diagramQuestionText(const CosinesTriangle& t) const
{
    // A solve question in figure format gets no prompt text, and the figure alone states the
    // givens.
    if (m_options.complexity == MLawOfCosinesOptionsRecord::kSolve)
        return MMathList();
    MMathList find(MMathObject("Find "));
    if (m_options.complexity == MLawOfCosinesOptionsRecord::kFindSide) {
        // The side's end vertices, the letter that sorts first in front.
        char ends[3] = {m_vertexLetters[t.askedIndex], m_vertexLetters[(t.askedIndex + 1) % 3], 0};
        // Side i joins vertex i and vertex i + 1: with vertices A, B and C, side 2 has ends C and
        // A and is shown as AC.
        if (ends[1] < ends[0])
            std::swap(ends[0], ends[1]);
        find.add(MMathObject(CString(ends)));
    } else {
        find.append(makeAngleNameList(CString(m_vertexLetters[t.askedIndex]), true));
    }
    return find;
}

MMathList MLawOfCosinesGeneratorTRV::answerText(const CosinesTriangle& t) const
{
    // A no-triangle question's answer is the fixed phrase, whatever the complexity.
    if (t.noTriangle)
        return MMathList(MMathObject(kNoTriangle));
    switch (m_options.complexity) {
    case MLawOfCosinesOptionsRecord::kFindSide:
        return MMathList(MMathObject(sideText(t.side[t.askedIndex])));
    case MLawOfCosinesOptionsRecord::kFindAngle:
        return MMathList(MMathObject(formatAngleValue(t.angle[t.askedIndex], true)));
    default:
        // Solving from three sides leaves the three angles; solving from SAS leaves angles 1 and 2
        // and side 1, the side opposite the given angle.
        if (t.givenKind == kGivenSSS)
            return joinedByCommas({angleStatement(0, t.angle[0]), angleStatement(1, t.angle[1]),
                                   angleStatement(2, t.angle[2])});
        return joinedByCommas({angleStatement(1, t.angle[1]), angleStatement(2, t.angle[2]),
                               sideStatement(1, t.side[1])});
    }
}

std::unique_ptr<MShape>
MLawOfCosinesGeneratorTRV::buildFigure(const CosinesTriangle& t,
                                       std::unique_ptr<MShape>& answerFigure) const
{
    // Polygon vertex k is vertex k - 1 and polygon side k is side k - 1.
    auto figure = std::make_unique<MTriangle>(t.side[2], t.side[0], t.side[1],
                                              MTriangle::ThreeSides, CString("Work Shape"));
    // The shape is scaled, turned so that a random side lies flat, and fitted before any label is
    // added.
    figure->scaleToWidth(4000);
    figure->makeSideHorizontal(randomInt(1, 3));
    figure->shrinkToFit(1500000, 1728, 1728);
    figure->addVertexLabels(m_vertexLetters, CString(), 9, 30);

    auto label = [](const CString& text) { return MLabel(text, MPoint(0, 0), 68, CString()); };
    auto sideLabel = [&](int i) {
        // The i + 1 turns the generator's side index into the polygon's, following the mapping
        // above.
        return figure->addSideLabel(i + 1, label(sideText(t.side[i])), 0.0, 40, false);
    };
    auto angleLabel = [&](int i) {
        return figure->addAngleLabel(i + 1, label(formatAngleValue(t.angle[i], true)), 0, 40.0, 'A',
                                     false);
    };
    // Only the givens stay on the work figure: the three sides, or sides 2 and 0 with the angle
    // between them.
    if (t.givenKind == kGivenSSS) {
        for (int i = 0; i < 3; ++i)
            sideLabel(i);
    } else {
        sideLabel(2);
        sideLabel(0);
        angleLabel(0);
    }

    // The answer's labels are placed on the triangle, then moved to the
    // answer figure, which the key draws over the triangle in red.
    answerFigure = std::make_unique<MShape>(CString());
    auto moveToAnswer = [&](MLabel* placed) {
        // A label moves only if placing it returned one and the figure gave it up; otherwise
        // nothing reaches the answer figure.
        if (placed && figure->removeElement(placed))
            answerFigure->addElement(placed);
    };
    // The answer figure gets the same items answerText lists: the asked side or angle, or every
    // missing measurement.
    if (m_options.complexity == MLawOfCosinesOptionsRecord::kFindSide) {
        moveToAnswer(sideLabel(t.askedIndex));
    } else if (m_options.complexity == MLawOfCosinesOptionsRecord::kFindAngle) {
        moveToAnswer(angleLabel(t.askedIndex));
    } else if (t.givenKind == kGivenSSS) {
        for (int i = 0; i < 3; ++i)
            moveToAnswer(angleLabel(i));
    } else {
        moveToAnswer(angleLabel(1));
        moveToAnswer(sideLabel(1));
        moveToAnswer(angleLabel(2));
    }
    answerFigure->setColor(255, nullptr, true);
    // Both figures are passed, so any flip applies to the answer labels as well.
    flipFiguresByChance(*figure, answerFigure.get(), 20);
    return figure;
}

void MLawOfCosinesGeneratorTRV::buildQuestion(bool)
{
    m_options = activeOptions();
    const MLawOfCosinesOptionsRecord& options = m_options;
    // Integer-only options force whole numbers; otherwise tenths are allowed in 65 questions out
    // of 100.
    m_decimalMode = options.integersOnly ? 0 : randomChance(65) ? 1 : 0;
    m_unitText = options.includeUnits ? randomLengthUnit() : CString();
    if (options.simpleName) {
        // Side letter i is the lowercase of the vertex opposite it: side 0 lies opposite vertex 2,
        // C, hence c comes first in cab.
        qstrcpy(m_vertexLetters, "ABC");
        qstrcpy(m_sideLetters, "cab");
        rotateTriangleNames(m_sideLetters, m_vertexLetters);
    } else {
        randomTriangleNames(m_sideLetters, m_vertexLetters);
    }
    const bool sas = options.givenForm == MLawOfCosinesOptionsRecord::kSAS ||
                     (options.givenForm == MLawOfCosinesOptionsRecord::kEither && randomChance(50));
    // A no-triangle question needs three given sides, the text format and special cases turned on,
    // and then comes one time in ten.
    const bool noTriangle =
        !sas && options.diagramFormat == 1 && options.specialCases && randomChance(10);
    const int maxSide = MLawOfCosinesOptionsRecord::maxSideLength(options.sizeOfNumbers);
    const int complexity = options.complexity;

    MExpQuestion* q = currentQuestion();
    bool accepted = false;
    // A missing question or a failed draw ends the loop unaccepted and sets restart; otherwise up
    // to kMaxRounds triangles are tried.
    for (int round = 0; q && round < kMaxRounds && !accepted; ++round) {
        Triangle& t = m_triangle;
        // The triangle is reset each round, so noTriangle, validSide and the rest don't carry over
        // from a rejected try.
        t = Triangle();
        const bool drawn = noTriangle ? drawNoTriangleSSS(complexity, m_decimalMode, maxSide, t)
                           : sas      ? drawSAS(complexity, m_decimalMode, maxSide, t)
                                      : drawSSS(complexity, m_decimalMode, maxSide, t);
        if (!drawn)
            break;
        // Nearly equal angles send the loop to a new triangle instead of failing the question.
        if (!anglesDistinct(t))
            continue;
        if (options.diagramFormat == 1) {
            questionContent = questionText(t);
            accepted = true;
            continue;
        }
        std::unique_ptr<MShape> answerFigure;
        std::unique_ptr<MShape> figure = buildFigure(t, answerFigure);
        // In figure format a round also fails when labels overlap, and the next round draws a new
        // triangle.
        if (figureLabelsOverlap(*figure, answerFigure.get()))
            continue;
        questionContent = diagramQuestionText(t);
        giveWorkFigures(*q, std::move(figure), std::move(answerFigure));
        accepted = true;
    }
    if (!accepted) {
        restart = true;
        return;
    }

    Triangle& t = m_triangle;
    // answerText runs before the valid sides are restored, while noTriangle still makes the answer
    // the fixed phrase.
    answerContent = answerText(t);
    // The signature holds the case code, then the three hundredfold key values.
    signature[0] = t.caseCode;
    std::copy(t.key, t.key + 3, signature + 1);
    // The wrong answers of three sides that form no triangle are those of
    // the triangle they were made from.
    if (t.noTriangle) {
        std::copy(t.validSide, t.validSide + 3, t.side);
        t.noTriangle = false;
    }
}

void MLawOfCosinesGeneratorTRV::updateDirections()
{
    struct Texts
    {
        const char* prompt;
        const char* directions;
        const char* description;
    };
    static const Texts texts[3] = {
        {"Find the side indicated: ",
         "Find each measurement indicated.  Round your answers to the nearest tenth.",
         "Law of Cosines - Finding a Missing Side"},
        {"Find the angle indicated: ",
         "Find each measurement indicated.  Round your answers to the nearest tenth.",
         "Law of Cosines - Finding a Missing Angle"},
        {"Solve the triangle: ", "Solve each triangle.  Round your answers to the nearest tenth.",
         "Law of Cosines - Finding All Missing Parts"},
    };
    // Complexity is clamped to 0..2 before it indexes the table of three texts.
    const Texts& t = texts[qBound(0, m_options.complexity, 2)];
    setDescription(t.description);
    setDefaultDirections(t.directions);
    // The prompt is set only when a question is current.
    if (MExpQuestion* q = currentQuestion())
        q->setPrompt(t.prompt);
}

double MLawOfCosinesGeneratorTRV::wrongValue(const double values[3], int i,
                                             double defaultLower) const
{
    // Ranks come from a sorted copy, and values keeps the caller's order.
    double sorted[3] = {values[0], values[1], values[2]};
    std::sort(sorted, sorted + 3);
    // Bounds that keep the value's rank among the three; the middle rule
    // comes last, so it wins on ties.
    double lower = defaultLower;
    double upper = 500;
    // Example: angles 30, 70 and 80 with i 1 give bounds 30 and 80; with i 2 they give 70 and 500.
    if (values[i] == sorted[2]) {
        lower = sorted[1];
        upper = 500;
    }
    if (values[i] == sorted[0]) {
        lower = defaultLower;
        upper = sorted[1];
    }
    // Tie example: for sides 50, 50 and 80 with i 0, both the smallest rule and the middle rule
    // match, and the middle rule's 50 to 80 is kept.
    if (values[i] == sorted[1]) {
        lower = sorted[0];
        upper = sorted[2];
    }
    // Distractors move in tenths when the question allows tenths, otherwise in whole steps.
    const double step = m_decimalMode == 1 ? 0.1 : 1;
    return randomDistractorValue(values[i], 1, step, 0.2, lower, upper, 0, 4);
}

MMathList MLawOfCosinesGeneratorTRV::makeWrongAnswer()
{
    // In text format with special cases, 8 wrong answers in 100 are the no-triangle phrase.
    if (m_options.specialCases && m_options.diagramFormat == 1 && randomChance(8))
        return MMathList(MMathObject(kNoTriangle));
    // A wrong value that is no length or angle, or angles that leave the
    // third without room, is drawn again.
    for (int attempt = 0; attempt < kMaxRounds; ++attempt) {
        // Each attempt starts from a fresh copy of the stored triangle, so one attempt's changes
        // don't leak into the next.
        Triangle t = m_triangle;
        switch (m_options.complexity) {
        case MLawOfCosinesOptionsRecord::kFindSide:
            t.side[t.askedIndex] = wrongValue(t.side, t.askedIndex, 0);
            break;
        case MLawOfCosinesOptionsRecord::kFindAngle:
            t.angle[t.askedIndex] = wrongValue(t.angle, t.askedIndex, 10);
            break;
        default:
            if (t.givenKind == kGivenSSS) {
                t.angle[0] = wrongValue(t.angle, 0, 10);
                t.angle[1] = wrongValue(t.angle, 1, 10);
                // The third angle follows from the two changed ones, so the three still sum to 180
                // up to rounding.
                t.angle[2] = tenth(180 - t.angle[0] - t.angle[1]);
            } else {
                // Each part changes only by chance: the angle pair half the time, side 1 three
                // times in ten.
                if (randomChance(50)) {
                    t.angle[1] = wrongValue(t.angle, 1, 10);
                    t.angle[2] = tenth(180 - t.angle[0] - t.angle[1]);
                }
                if (randomChance(30))
                    t.side[1] = wrongValue(t.side, 1, 0);
            }
            break;
        }
        // Every side and angle must be finite and positive: wrong angles of 100 and 85 leave -5
        // for the third, which forces another attempt.
        bool usable = true;
        for (int i = 0; i < 3; ++i)
            usable = usable && std::isfinite(t.side[i]) && std::isfinite(t.angle[i]) &&
                     t.side[i] > 0 && t.angle[i] > 0;
        if (usable)
            return measurementsLikeAnswer(answerText(t), answerContent);
    }
    // After kMaxRounds unusable attempts the question is built again.
    restart = true;
    return MMathList();
}
