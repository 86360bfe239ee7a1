#pragma once

#include "Common/composite/MMatrix.h"
#include "Common/expression/MExpression.h"
#include "document/MRecordTopic.h"
#include "generators/matrices/MMatrixOperationsTRVOptions.h"

// "Operations": an expression of random matrices with one or two
// operations (a sum or difference, a scalar multiple, a matrix product) to
// simplify; when asked, some expressions are undefined because the sizes do
// not fit, and the answer is then "Undefined". Matrices hold whole numbers
// or mix them with one to three letters.
class MMatrixOperationsTRVGenerator
    : public MRecordTopic<MMatrixOperationsOptionsRecord, MMatrixOperationsTRVOptions>
{
    M_DECLARE_SERIAL(MMatrixOperationsTRVGenerator)

public:
    static constexpr int kKindCode = 577;
    // Operation codes.
    static constexpr int kAddSub = 1;
    static constexpr int kScalar = 2;
    static constexpr int kProduct = 3;
    // Expressions drawn per question before the question is started again.
    static constexpr int kMaxProblemDraws = 1000;
    // Draws of the outer size of a product before the expression is drawn
    // again.
    static constexpr int kMaxOuterDraws = 50;
    // Entries of the question and the answer stay within this magnitude.
    static constexpr int kLargestNumber = 80;

    MMatrixOperationsTRVGenerator();
    ~MMatrixOperationsTRVGenerator() override;

    void buildQuestion(bool variant) override;
    void updateDirections() override;
    MMathList makeWrongAnswer() override;

    // The set's title for the operations and matrix type of the options;
    // empty when no operation is on.
    static CString descriptionFor(const MMatrixOperationsOptionsRecord& options);

    // The question being made: its expression, unsimplified, and whether
    // its answer is "Undefined".
    const MExpression& questionExpression() const { return m_question; }
    bool answerUndefined() const { return m_answerUndefined; }
    int operationCount() const { return m_operationCount; }

private:
    int chooseOperation(const MMatrixOperationsOptionsRecord& options);
    MMatrix makeRandomMatrix(bool noSums, int rows, int columns);
    void applyOperation(MExpression& expression, bool noSums, int op, bool undefined, int& rows,
                        int& columns);
    MExpression buildExpression(const MMatrixOperationsOptionsRecord& options);
    bool makeProblem(const MMatrixOperationsOptionsRecord& options);

    int m_operationCount = 1;
    // 1 numeric, 2 algebraic.
    int m_matrixKind = 1;
    MExpression m_variables[3];
    int m_minCells = 2;
    int m_maxCells = 6;
    bool m_failed = false;
    bool m_makeUndefined = false;
    bool m_answerUndefined = false;
    MExpression m_question;
    MMatrix m_lastMatrix;
    MMatrix m_answerMatrix;
};
