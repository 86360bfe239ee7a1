/*
 * Builds a matrix equation backwards. buildProblem picks the unknown's letter, whether the factor
 * is singular, and the size bounds. buildEquation then draws a solution matrix, applies one or two
 * steps to the letter through applyStep, and substitutes the solution to get the value side.
 * randomFactorMatrix sizes every drawn matrix from m_minCells, m_maxCells and m_entryBound, so
 * buildProblem must set these before any draw. When a build fails, restart is set so the question
 * is started again, and makeWrongAnswer uses solves to reject altered matrices that still satisfy
 * the equation.
 */
#include "generators/matrices/MMatrixEquationsTRVGenerator.h"

#include "Common/MMathObject.h"
#include "Common/relations/MEquation.h"
#include "document/MExpQuestion.h"
#include "generators/common/AnswerBuilders.h"
#include "generators/common/RandomValues.h"
#include "util/core/NumericHelpers.h"
#include "util/core/Random.h"

#include <cmath>

namespace {

// X comes three times as often as each other letter.
const char* const kLetters = "ABCXYZXX";

// Both bounds are inclusive: with 2..4 a 1x2 (2 cells) and a 2x2 (4 cells) fit, but a 2x3 (6
// cells) does not.
bool cellsFit(int cells, int minCells, int maxCells)
{
    return cells >= minCells && cells <= maxCells;
}

} // namespace

M_IMPLEMENT_SERIAL(MMatrixEquationsTRVGenerator, CObject, 1)

MMatrixEquationsTRVGenerator::MMatrixEquationsTRVGenerator()
{
    kindCode = kKindCode;
    setDefaultDirections("DIRECTIONS NOT SET");
    setDescription("Matrix Equations");
}

MMatrixEquationsTRVGenerator::~MMatrixEquationsTRVGenerator() = default;

// One or two steps chooses the title, and only inverseRequired 2 ("Always") adds the inverse
// suffix, so "Sometimes" gets the plain title.
CString MMatrixEquationsTRVGenerator::descriptionFor(const MMatrixEquationsOptionsRecord& options)
{
    CString title(options.twoStep ? "Solving Two-Step Matrix Equations"
                                  : "Solving One-Step Matrix Equations");
    if (options.inverseRequired == 2)
        title += " Requiring Inverse Matrices";
    return title;
}

// A given rows or columns value fixes that dimension. Otherwise sizes are redrawn up to
// kMaxSizeDraws times until the cell count fits, and the last draw is used if none fits. tallRows
// rules out a single row. A square matrix takes its side from rows, else from columns, or draws
// 2-4 until r*r fits.
MMatrix MMatrixEquationsTRVGenerator::randomFactorMatrix(bool square, bool tallRows, int rows,
                                                         int columns) const
{
    int r = 0;
    int c = 0;
    if (!square) {
        for (int draw = 1; draw <= kMaxSizeDraws; ++draw) {
            r = rows > 0 ? rows : randomInt(tallRows ? 2 : 1, 4);
            c = columns > 0 ? columns : randomInt(1, 4);
            if (cellsFit(r * c, m_minCells, m_maxCells))
                break;
        }
    } else if (rows > 0 || columns > 0) {
        r = rows > 0 ? rows : columns;
        c = r;
    } else {
        for (int draw = 1; draw <= kMaxSizeDraws; ++draw) {
            r = randomInt(2, 4);
            if (cellsFit(r * r, m_minCells, m_maxCells))
                break;
        }
        c = r;
    }
    return randomNumberMatrix(r, c, m_entryBound, kIntegerKind);
}

// Applies one step of the given kind to m_variableSide in place. rows and columns track the size
// of that side so an added matrix matches it. A square factor gets as many columns as the side has
// rows, so the product is defined. Only the first step checks the factor's determinant, and false
// means no factor fitted within kMaxFactorDraws draws.
bool MMatrixEquationsTRVGenerator::applyStep(int kind, int& rows, int& columns, bool first)
{
    MExpression& v = m_variableSide;
    if (kind == kAddMatrix) {
        const MExpression b(randomFactorMatrix(false, false, rows, columns));
        if (randomChance(50)) {
            v = randomChance(60) ? v + b : b + v;
        } else {
            const bool variableFirst = randomChance(60);
            // A negative side is always kept first and b is subtracted from it, so b minus a
            // negative side such as -2X is never written.
            v = variableFirst || v.isNegative() ? v - b : b - v;
        }
        return true;
    }
    if (kind == kScalarFactor) {
        const int size = randomInt(2, 5);
        const int sign = randomInt(-1, 1, true);
        v = MExpression(size * sign) * v;
        return true;
    }
    MMatrix a = randomFactorMatrix(true, true, 0, rows);
    if (first) {
        bool fits = false;
        for (int draw = 0; draw < kMaxFactorDraws && !fits; ++draw) {
            if (draw > 0)
                a = randomFactorMatrix(true, true, 0, rows);
            MExpression det(0);
            a.determinant(det, 1);
            double d = 0;
            if (!det.evaluate(d))
                continue;
            // The factor must be singular exactly when the question has no unique solution, and
            // its determinant must be at most 10 in size. A determinant that cannot be evaluated
            // skips the draw.
            const bool singular = nearlyEqual(d, 0.0, 4);
            fits = singular == m_noUniqueSolution && std::fabs(d) <= 10;
        }
        if (!fits)
            return false;
    }
    v = MExpression(a) * v;
    rows = a.rows();
    return true;
}

// A no-unique-solution question or "Always" forces a square factor. "Sometimes" gives one 50% of
// the time with two steps and 33% with one. A single step without a square factor is randomInt(1,
// 2), which is an added matrix or a scalar.
bool MMatrixEquationsTRVGenerator::buildEquation(const MMatrixEquationsOptionsRecord& options)
{
    const bool squareFirst =
        m_noUniqueSolution || options.inverseRequired == 2 ||
        (options.inverseRequired == 1 && randomChance(options.twoStep ? 50 : 33));
    if (!options.twoStep) {
        m_firstStep = squareFirst ? kSquareFactor : randomInt(1, 2);
        m_secondStep = 0;
    } else {
        m_firstStep = squareFirst ? kSquareFactor : kScalarFactor;
        m_secondStep = kAddMatrix;
    }
    int rows = 0;
    int columns = 0;
    // Slider positions 0-2 give a 2-row square factor, 3 gives 2 or 3 rows, and 4 gives 3. Other
    // steps leave rows at 0, so the solution's size is drawn freely.
    if (m_firstStep == kSquareFactor) {
        if (options.matrixSize < 3)
            rows = 2;
        else if (options.matrixSize == 3)
            rows = randomChance(50) ? 2 : 3;
        else
            rows = 3;
    }
    const double limit = options.twoStep ? 50 : 40;
    const char letterText[2] = {m_letter, '\0'};
    const MExpression letter(letterText);
    // After the first draw, rows and columns hold that solution's size, so later draws keep it and
    // change only entries and steps. stepRows and stepColumns are copies, so applyStep cannot
    // alter them.
    for (int draw = 0; draw < kMaxEquationDraws; ++draw) {
        m_solution = randomFactorMatrix(false, m_firstStep == kSquareFactor, rows, columns);
        rows = m_solution.rows();
        columns = m_solution.columns();
        m_variableSide = letter;
        int stepRows = rows;
        int stepColumns = columns;
        if (!applyStep(m_firstStep, stepRows, stepColumns, true))
            return false;
        if (m_secondStep != 0 && !applyStep(m_secondStep, stepRows, stepColumns, false))
            return false;
        // The value side is the variable side with the solution substituted and simplified. A draw
        // is kept only if this gives a matrix whose largest number is within 40 for one step or 50
        // for two.
        m_valueSide = m_variableSide;
        m_valueSide.substitute(m_letter, MExpression(m_solution), 1);
        m_valueSide.simplifyWith(600);
        double largest = 0;
        if (m_valueSide.matrix() && m_valueSide.largestNumber(largest) &&
            std::fabs(largest) <= limit)
            return true;
    }
    return false;
}

bool MMatrixEquationsTRVGenerator::buildProblem(const MMatrixEquationsOptionsRecord& options)
{
    // The letter and the singular flag are drawn first because buildEquation reads both, and
    // matrixEquationSizes must fill the size bounds before any matrix is drawn.
    m_letter = randomVariableLetter(kLetters);
    m_noUniqueSolution = options.includeNoUniqueSolution && randomChance(15);
    matrixEquationSizes(options.matrixSize, m_minCells, m_maxCells, m_entryBound);
    if (!buildEquation(options))
        return false;
    const MEquation equation = randomChance(65) ? MEquation(m_variableSide, m_valueSide)
                                                : MEquation(m_valueSide, m_variableSide);
    questionContent = MMathList(MMathObject(equation));
    if (m_noUniqueSolution)
        answerContent = MMathList(MMathObject("No unique solution"));
    else
        answerContent = MMathList(MMathObject(MExpression(m_solution)));
    // The signature holds three partial hashes of the solution and the hashes of both sides, and
    // the sixth entry is set to 0.
    m_solution.partialHashes(signature[0], signature[1], signature[2]);
    signature[3] = int(m_variableSide.hash());
    signature[4] = int(m_valueSide.hash());
    signature[5] = 0;
    return true;
}

// A failed build sets restart and returns early, so the trailing space is set only for a built
// question.
void MMatrixEquationsTRVGenerator::buildQuestion(bool)
{
    const MMatrixEquationsOptionsRecord options = activeOptions();
    if (!buildProblem(options)) {
        restart = true;
        return;
    }
    setSpaceTrailing(1500);
}

// The prompt is set only when a question is current, while the directions and title follow the
// options either way.
void MMatrixEquationsTRVGenerator::updateDirections()
{
    const MMatrixEquationsOptionsRecord options = activeOptions();
    MExpQuestion* q = currentQuestion();
    if (options.includeNoUniqueSolution) {
        if (q)
            q->setPrompt("Solve if a unique solution exists: ");
        setDefaultDirections("Solve each equation or state if there is no unique solution.");
    } else {
        if (q)
            q->setPrompt("Solve: ");
        setDefaultDirections("Solve each equation.");
    }
    setDescription(descriptionFor(options));
}

// Substitutes the candidate for the letter in a copy of the variable side and compares with the
// value side. The result is false when either side does not simplify to a matrix.
bool MMatrixEquationsTRVGenerator::solves(const MMatrix& candidate) const
{
    MExpression side = m_variableSide;
    side.substitute(m_letter, MExpression(candidate), 1);
    side.simplifyWith(600);
    const MMatrix* left = side.matrix();
    const MMatrix* right = m_valueSide.matrix();
    return left && right && *left == *right;
}

// When no-unique-solution questions are allowed, 7% of wrong choices are that phrase. The rest
// alter the solution, and 30% of those are altered again through wrongAnswerMatrix.
MMathList MMatrixEquationsTRVGenerator::makeWrongAnswer()
{
    const MMatrixEquationsOptionsRecord options = activeOptions();
    if (options.includeNoUniqueSolution && randomChance(7))
        return MMathList(MMathObject("No unique solution"));
    MMatrix wrong = m_solution.perturbedCopy(2, 10, false);
    if (randomChance(30))
        wrong = wrongAnswerMatrix(wrong, false, true, false, false);
    // A matrix that solves the equation is no wrong choice: with a singular
    // factor the unaltered solution, or one that differs from it by a
    // matrix the factor sends to zero, would be offered as wrong. The
    // answer itself is refused as a repeat of the first choice.
    if (solves(wrong))
        return answerContent;
    return MMathList(MMathObject(MExpression(wrong)));
}
