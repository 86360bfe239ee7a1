#pragma once

#include "Common/composite/MMatrix.h"
#include "Common/expression/MExpression.h"
#include "document/MRecordTopic.h"
#include "generators/matrices/MMatrixEquationsTRVOptions.h"

// "Equations": an equation in one unknown matrix named by a capital letter,
// built backwards from a random solution X. One step adds or subtracts a
// matrix, multiplies by a scalar, or multiplies on the left by a square
// matrix (undone only by its inverse); two steps add or subtract a matrix
// after a scalar or square factor. When asked, some square factors are
// singular and the answer is "No unique solution".
class MMatrixEquationsTRVGenerator
    : public MRecordTopic<MMatrixEquationsOptionsRecord, MMatrixEquationsTRVOptions>
{
    M_DECLARE_SERIAL(MMatrixEquationsTRVGenerator)

public:
    static constexpr int kKindCode = 580;
    // Step kinds.
    static constexpr int kAddMatrix = 1;
    static constexpr int kScalarFactor = 2;
    static constexpr int kSquareFactor = 3;
    // Draws of a square factor, and of a whole equation, before the
    // question is started again.
    static constexpr int kMaxFactorDraws = 5000;
    static constexpr int kMaxEquationDraws = 1000;
    // Tries of a size of a matrix before the last one is used.
    static constexpr int kMaxSizeDraws = 50;

    MMatrixEquationsTRVGenerator();
    ~MMatrixEquationsTRVGenerator() override;

    void buildQuestion(bool variant) override;
    void updateDirections() override;
    MMathList makeWrongAnswer() override;

    // The set's title for the options.
    static CString descriptionFor(const MMatrixEquationsOptionsRecord& options);

    // The question being made.
    const MMatrix& solution() const { return m_solution; }
    bool noUniqueSolution() const { return m_noUniqueSolution; }
    // Whether the unknown taken as the matrix makes both sides equal.
    bool solves(const MMatrix& candidate) const;

private:
    MMatrix randomFactorMatrix(bool square, bool tallRows, int rows, int columns) const;
    bool applyStep(int kind, int& rows, int& columns, bool first);
    bool buildEquation(const MMatrixEquationsOptionsRecord& options);
    bool buildProblem(const MMatrixEquationsOptionsRecord& options);

    MMatrix m_solution;
    MExpression m_variableSide;
    MExpression m_valueSide;
    char m_letter = 'X';
    int m_firstStep = kAddMatrix;
    int m_secondStep = 0;
    int m_minCells = 2;
    int m_maxCells = 4;
    int m_entryBound = 11;
    bool m_noUniqueSolution = false;
};
