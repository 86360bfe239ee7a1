/*
 * Draws a random matrix expression with one or two operations, simplifies it, and keeps it as a
 * question only when its sizes and entries pass the bounds. buildQuestion reads the active options
 * and calls makeProblem. makeProblem stores the operation count, cell bounds, matrix kind and
 * letters in member state, then calls buildExpression again and again until the m_failed flag
 * stays clear and the answer fits. buildExpression picks the operations and a starting size, and
 * applyOperation grows the expression one operation at a time while tracking its rows and columns.
 * makeWrongAnswer reads m_question, m_answerUndefined and m_answerMatrix left by the last
 * makeProblem, so it must come after buildQuestion.
 */
#include "generators/matrices/MMatrixOperationsTRVGenerator.h"

#include "Common/MMathObject.h"
#include "document/MExpQuestion.h"
#include "generators/common/AnswerBuilders.h"
#include "generators/common/RandomValues.h"
#include "util/core/Random.h"

#include <cmath>

namespace {

// Twelve letter triples; xyz comes four times in twelve.
const char* const kLetterTriples = "xyzabcmnppqrhjkmpqxyzxyzxyzrstuvwuvw";

// True when rows*columns lies in the inclusive range; for example 2x3 = 6 fits 2-6, but 3x3 = 9
// does not.
bool cellsFit(int rows, int columns, int minCells, int maxCells)
{
    const int cells = rows * columns;
    return cells >= minCells && cells <= maxCells;
}

// Gives 0 when largestNumber reports no number, so an expression without numbers always passes the
// kLargestNumber check.
double largestIn(const MExpression& e)
{
    double largest = 0;
    if (!e.largestNumber(largest))
        return 0;
    return std::fabs(largest);
}

} // namespace

M_IMPLEMENT_SERIAL(MMatrixOperationsTRVGenerator, CObject, 1)

MMatrixOperationsTRVGenerator::MMatrixOperationsTRVGenerator()
{
    kindCode = kKindCode;
    setDefaultDirections("Simplify.");
    setDescription("Matrix Operations");
}

MMatrixOperationsTRVGenerator::~MMatrixOperationsTRVGenerator() = default;

CString MMatrixOperationsTRVGenerator::descriptionFor(const MMatrixOperationsOptionsRecord& options)
{
    static const char* const kTitles[8] = {
        "",
        "Matrix Multiplication",
        "Scalar Multiplication with Matrices",
        "Matrix Operations (scalar mult. and matrix mult.)",
        "Matrix Addition and Subtraction",
        "Matrix Operations (add./sub. and matrix mult.)",
        "Matrix Operations (add./sub. and scalar mult.)",
        "Matrix Operations (All)",
    };
    // The three flags form a bit index into kTitles: add/sub 4, scalar 2, product 1, so add/sub
    // with product gives 5. Index 0 (no operation) maps to the empty title and skips the algebraic
    // suffix, so the result stays empty.
    const int index = (options.includeAddSub ? 4 : 0) + (options.includeScalarMult ? 2 : 0) +
                      (options.includeMatrixMult ? 1 : 0);
    CString title(kTitles[index]);
    if (index != 0 && options.matrixType == 1)
        title += " w/ Algebraic Matrices";
    return title;
}

int MMatrixOperationsTRVGenerator::chooseOperation(const MMatrixOperationsOptionsRecord& options)
{
    // enabled[0] is a placeholder so that the drawn code 1-3 indexes the array directly. Codes are
    // drawn uniformly and the first enabled one is returned. If every draw hits a disabled code,
    // m_failed asks the caller to draw again, and kAddSub is returned only as a filler.
    const bool enabled[4] = {false, options.includeAddSub != 0, options.includeScalarMult != 0,
                             options.includeMatrixMult != 0};
    if (!enabled[1] && !enabled[2] && !enabled[3])
        return randomInt(1, 3);
    for (int draw = 0; draw < kMaxRedraws; ++draw) {
        const int op = randomInt(1, 3);
        if (enabled[op])
            return op;
    }
    m_failed = true;
    return kAddSub;
}

MMatrix MMatrixOperationsTRVGenerator::makeRandomMatrix(bool noSums, int rows, int columns)
{
    // Kind 1 gives whole-number entries; otherwise entries may use the three letters, and noSums
    // passes 0 instead of 20 as the last argument. The matrix is also kept in m_lastMatrix, which
    // makeProblem uses for the wrong choices of an undefined answer.
    if (m_matrixKind == 1)
        m_lastMatrix = randomNumberMatrix(rows, columns, 6, kIntegerKind);
    else
        m_lastMatrix = randomSymbolicMatrix(rows, columns, m_variables[0], m_variables[1],
                                            m_variables[2], 6, kIntegerKind, noSums ? 0 : 20);
    return m_lastMatrix;
}

void MMatrixOperationsTRVGenerator::applyOperation(MExpression& expression, bool noSums, int op,
                                                   bool undefined, int& rows, int& columns)
{
    // For a step marked undefined, the tracked size is redrawn to a different size within the cell
    // bounds. The expression keeps its old size, so a matrix built from the new rows and columns
    // does not match it.
    if ((op == kAddSub || op == kScalar) && undefined) {
        bool found = false;
        for (int draw = 0; draw < kMaxRedraws && !found; ++draw) {
            const int newRows = randomInt(1, 4);
            const int newColumns = randomInt(1, 4);
            if (cellsFit(newRows, newColumns, m_minCells, m_maxCells) &&
                (newRows != rows || newColumns != columns)) {
                rows = newRows;
                columns = newColumns;
                found = true;
            }
        }
        // With no different size that fits, m_failed makes makeProblem draw the whole expression
        // again.
        if (!found)
            m_failed = true;
    }
    if (op == kAddSub) {
        const MExpression m(makeRandomMatrix(noSums, rows, columns));
        // Two fair coins choose among m - e, e - m, m + e and e + m.
        const bool difference = randomChance(50);
        const bool matrixFirst = randomChance(50);
        if (difference)
            expression = matrixFirst ? m - expression : expression - m;
        else
            expression = matrixFirst ? m + expression : expression + m;
        return;
    }
    if (op == kScalar) {
        // A number from randomNumberExpression times a sign from randomInt. For algebraic
        // matrices, 40% of scalars also take one letter: the first with chance 33%, otherwise the
        // second or third evenly.
        const int sign = randomInt(-1, 1, true);
        const MExpression t = randomNumberExpression(2, 5, kIntegerKind, true);
        MExpression c = t * MExpression(sign);
        if (m_matrixKind == 2 && randomChance(40)) {
            if (randomChance(33))
                c *= m_variables[0];
            else if (randomChance(50))
                c *= m_variables[1];
            else
                c *= m_variables[2];
        }
        // The coefficient is simplified on its own before it multiplies the expression.
        c.simplifyWith(600);
        expression = c * expression;
        return;
    }
    // A product: the new matrix on the right or on the left.
    const bool right = randomChance(50);
    // Dimensions of the new factor come from 2-4 in 80% of cases, otherwise from 1-4.
    const int lowDim = randomChance(80) ? 2 : 1;
    // fixed is the dimension of the expression that the new matrix must match: its columns when
    // the matrix goes on the right, its rows when it goes on the left. An undefined product
    // redraws inner until it differs from fixed.
    const int fixed = right ? columns : rows;
    int inner = fixed;
    if (undefined) {
        bool found = false;
        for (int draw = 0; draw < kMaxRedraws && !found; ++draw) {
            inner = randomInt(lowDim, 4);
            found = inner != fixed;
        }
        if (!found)
            m_failed = true;
    }
    // Both the new inner x outer matrix and the product other x outer must fit the cell bounds.
    // For example, a 2x3 expression with the factor on the right has inner 3 and other 2, and
    // outer 2 gives a 3x2 factor and a 2x2 product, both within 2-6. After kMaxOuterDraws draws,
    // m_failed is set and the last draw stays.
    int outer = lowDim;
    for (int draw = 1;; ++draw) {
        outer = randomInt(lowDim, 4);
        if (draw == kMaxOuterDraws) {
            m_failed = true;
            break;
        }
        const int other = right ? rows : columns;
        if (cellsFit(inner, outer, m_minCells, m_maxCells) &&
            cellsFit(other, outer, m_minCells, m_maxCells))
            break;
    }
    // The tracked size becomes that of the product: the columns change for a right factor, the
    // rows for a left one.
    if (right) {
        const MExpression m(makeRandomMatrix(noSums, inner, outer));
        expression = expression * m;
        columns = outer;
    } else {
        const MExpression m(makeRandomMatrix(noSums, outer, inner));
        expression = m * expression;
        rows = outer;
    }
}

MExpression
MMatrixOperationsTRVGenerator::buildExpression(const MMatrixOperationsOptionsRecord& options)
{
    const bool onlyScalar = options.onlyScalar();
    int op1 = kAddSub;
    int op2 = 0;
    for (int draw = 0;; ++draw) {
        if (draw == kMaxRedraws) {
            m_failed = true;
            break;
        }
        op1 = chooseOperation(options);
        op2 = m_operationCount == 2 ? chooseOperation(options) : 0;
        // Both steps being scalar multiples is redrawn unless scalar is the only operation. A lone
        // scalar step that must be undefined is also redrawn, since a scalar multiple alone cannot
        // be undefined.
        if (op1 == kScalar && op2 == kScalar && !onlyScalar)
            continue;
        if (op1 == kScalar && m_operationCount == 1 && m_makeUndefined)
            continue;
        break;
    }
    const bool hasProduct = op1 == kProduct || op2 == kProduct;
    // With a product anywhere, the starting size is drawn from 2-4 in 80% of cases instead of 1-4.
    const int lowDim = hasProduct && randomChance(80) ? 2 : 1;
    int rows = lowDim;
    int columns = lowDim;
    for (int draw = 0;; ++draw) {
        if (draw == kMaxRedraws) {
            m_failed = true;
            break;
        }
        rows = randomInt(lowDim, 4);
        columns = randomInt(lowDim, 4);
        if (cellsFit(rows, columns, m_minCells, m_maxCells))
            break;
    }
    bool firstUndefined = false;
    bool secondUndefined = false;
    // Exactly one step is marked undefined. A lone step takes the mark. With two steps, a leading
    // scalar passes it to the second step. Otherwise a coin gives it to the first step; failing
    // that, the first step still takes it when the second is a scalar, and the second step takes
    // it when not.
    if (m_makeUndefined) {
        if (m_operationCount == 1)
            firstUndefined = true;
        else if (op1 == kScalar)
            secondUndefined = true;
        else if (randomChance(50))
            firstUndefined = true;
        else if (op2 == kScalar)
            firstUndefined = true;
        else
            secondUndefined = true;
    }
    // The starting matrix avoids sums whenever either step is a product; the second step's matrix
    // avoids them only when that step itself is a product.
    MExpression expression(makeRandomMatrix(hasProduct, rows, columns));
    applyOperation(expression, hasProduct, op1, firstUndefined, rows, columns);
    if (m_operationCount == 2)
        applyOperation(expression, op2 == kProduct, op2, secondUndefined, rows, columns);
    return expression;
}

bool MMatrixOperationsTRVGenerator::makeProblem(const MMatrixOperationsOptionsRecord& options)
{
    // Complexity 0, 1 and 2 give one operation, one or two by coin, and two operations.
    if (options.complexity == 0)
        m_operationCount = 1;
    else if (options.complexity == 1)
        m_operationCount = randomChance(50) ? 1 : 2;
    else
        m_operationCount = 2;
    matrixCellBounds(options.matrixSize, m_minCells, m_maxCells);
    // "Either" chooses numeric or algebraic by coin. Numeric matrices set all three letters to 1.
    // Algebraic ones use two letters, with the third set to 1, whenever products are on and
    // otherwise half the time; the rest use a triple from kLetterTriples.
    const bool numeric = options.matrixType == 0 || (options.matrixType == 2 && randomChance(50));
    m_matrixKind = numeric ? 1 : 2;
    if (numeric) {
        for (MExpression& v : m_variables)
            v = MExpression(1);
    } else if (options.includeMatrixMult || randomChance(50)) {
        randomVariablePair(m_variables[0], m_variables[1]);
        m_variables[2] = MExpression(1);
    } else {
        randomVariableTriple(m_variables[0], m_variables[1], m_variables[2], kLetterTriples);
    }
    // Even with undefined expressions on, only 15% of questions are drawn undefined.
    m_makeUndefined = options.includeUndefined && randomChance(15);

    MExpression answer;
    // Running out of draws returns false, and buildQuestion then sets restart. m_failed is cleared
    // before each build because the helpers only set it. A non-matrix answer is taken as undefined
    // without the size and magnitude checks. A matrix answer needs every number in the question
    // and answer within kLargestNumber, and the answer's cells within the bounds.
    for (int draw = 0;; ++draw) {
        if (draw == kMaxProblemDraws)
            return false;
        m_failed = false;
        m_question = buildExpression(options);
        answer = m_question;
        answer.simplifyWith(600);
        if (answer.nodeType() == MExpression::MatrixNode)
            answer.getMatrix(m_answerMatrix);
        if (m_failed)
            continue;
        if (answer.nodeType() != MExpression::MatrixNode)
            break;
        if (largestIn(m_question) > kLargestNumber || largestIn(answer) > kLargestNumber)
            continue;
        if (cellsFit(m_answerMatrix.rows(), m_answerMatrix.columns(), m_minCells, m_maxCells))
            break;
    }
    // Hashes of the question and the answer, then the operation count and matrix kind; the last
    // two slots are zero.
    signature[0] = int(m_question.hash());
    signature[1] = int(answer.hash());
    signature[2] = m_operationCount;
    signature[3] = m_matrixKind;
    signature[4] = 0;
    signature[5] = 0;
    questionContent = MMathList(MMathObject(m_question));
    m_answerUndefined = answer.nodeType() != MExpression::MatrixNode;
    if (m_answerUndefined) {
        answerContent = MMathList(MMathObject("Undefined"));
        // The wrong choices of an undefined expression are changed copies
        // of one of its matrices.
        m_answerMatrix = m_lastMatrix;
    } else {
        answerContent = MMathList(MMathObject(answer));
    }
    return true;
}

void MMatrixOperationsTRVGenerator::buildQuestion(bool)
{
    const MMatrixOperationsOptionsRecord options = activeOptions();
    // On failure only restart is set; question and answer content are left untouched.
    if (!makeProblem(options)) {
        restart = true;
        return;
    }
    setSpaceTrailing(1300);
}

void MMatrixOperationsTRVGenerator::updateDirections()
{
    const MMatrixOperationsOptionsRecord options = activeOptions();
    // The prompt is set only when there is a current question. The directions are always set, and
    // the description only when descriptionFor gives a title.
    if (MExpQuestion* q = currentQuestion())
        q->setPrompt("Simplify or write \"undefined\":  ");
    setDefaultDirections("Simplify.  Write \"undefined\" for expressions that are undefined.");
    const CString title = descriptionFor(options);
    if (!title.IsEmpty())
        setDescription(title);
}

MMathList MMatrixOperationsTRVGenerator::makeWrongAnswer()
{
    const MMatrixOperationsOptionsRecord options = activeOptions();
    // When undefined expressions are on and the answer is a matrix, one wrong choice in ten is
    // "Undefined". An undefined answer's wrong choices come from m_answerMatrix, which holds the
    // last random matrix. Otherwise the question is altered and then simplified: terms negated in
    // 70% of cases, numbers perturbed in the rest.
    if (options.includeUndefined && !m_answerUndefined && randomChance(10))
        return MMathList(MMathObject("Undefined"));
    if (m_answerUndefined)
        return MMathList(MMathObject(MExpression(wrongAnswerMatrix(m_answerMatrix, true, true,
                                                                   false, false))));
    MExpression altered = m_question;
    if (randomChance(70))
        altered.randomlyNegateTerms(10);
    else
        altered.perturbNumbers(3, 10, false, false);
    altered.simplifyWith(600);
    return MMathList(MMathObject(altered));
}
