#pragma once

#include "Common/composite/MMatrix.h"
#include "document/MRecordTopic.h"
#include "generators/matrices/MDeterminantsTRVOptions.h"

// "Determinants": a random 2x2 or 3x3 matrix of whole numbers whose
// determinant is asked; wrong choices are the determinants of slightly
// altered copies of the matrix.
class MDeterminantsTRVGenerator
    : public MRecordTopic<MDeterminantsOptionsRecord, MDeterminantsTRVOptions>
{
    M_DECLARE_SERIAL(MDeterminantsTRVGenerator)

public:
    static constexpr int kKindCode = 578;

    MDeterminantsTRVGenerator();
    ~MDeterminantsTRVGenerator() override;

    void buildQuestion(bool variant) override;
    void updateDirections() override;
    MMathList makeWrongAnswer() override;

    // The entry bound of the options in force.
    int largestEntry() const;
    // The matrix of the question being made.
    const MMatrix& matrix() const { return m_matrix; }

private:
    MMatrix m_matrix;
};
