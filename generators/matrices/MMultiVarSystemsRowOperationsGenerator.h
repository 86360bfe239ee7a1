#pragma once

#include "document/MPresetSubKind.h"
#include "document/MRecordTopic.h"
#include "generators/matrices/MLinearSystem.h"
#include "generators/matrices/MMultiVarSystemsRowOperationsOptions.h"

// "Multivariable linear systems and row operations": a random system of two
// or three linear equations, to write as an augmented matrix, to write back
// from one, to bring to reduced row-echelon form, or to solve.
class MMultiVarSystemsRowOperationsGenerator
    : public MRecordTopic<MRowOperationsOptionsRecord, MMultiVarSystemsRowOperationsOptions>
{
    M_DECLARE_SERIAL(MMultiVarSystemsRowOperationsGenerator)

public:
    static constexpr int kKindCode = 583;
    static constexpr int kSpaceTrailing = 1300;
    static constexpr int kMaxCoefficientDraws = 1000;

    MMultiVarSystemsRowOperationsGenerator();
    ~MMultiVarSystemsRowOperationsGenerator() override;

    void buildQuestion(bool variant) override;
    void updateDirections() override;
    MMathList makeWrongAnswer() override;

    // The solution of a system from its augmented matrix (two or three
    // equations, whole numbers): the pair or triple, "No solution." when
    // some echelon row has only zero coefficients and a nonzero constant,
    // else the solution with parameters, each free variable standing for
    // itself and each pivot variable written in the free ones.
    static MMathList solutionOf(const MMatrix& augmented, const MExpression letters[3]);

    const MLinearSystem& system() const { return m_system; }

private:
    MMathList systemList(const MEquation* equations, int count) const;

    MLinearSystem m_system;
};

M_DECLARE_PRESET_SUBKIND(MReducedRowEchelonFormGenerator, MMultiVarSystemsRowOperationsGenerator);
M_DECLARE_PRESET_SUBKIND(MMatrixSystemsOfEquationsTRVGenerator,
                         MMultiVarSystemsRowOperationsGenerator);
