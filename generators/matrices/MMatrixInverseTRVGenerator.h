#pragma once

#include "Common/composite/MMatrix.h"
#include "document/MRecordTopic.h"
#include "generators/matrices/MMatrixInverseTRVOptions.h"

// "Inverses": a random 2x2 or 3x3 matrix of whole numbers; whether it has an
// inverse ("Yes" or "No"), or its inverse ("No inverse exists" when it is
// singular), optionally as one over the determinant times whole numbers.
class MMatrixInverseTRVGenerator
    : public MRecordTopic<MMatrixInverseOptionsRecord, MMatrixInverseTRVOptions>
{
    M_DECLARE_SERIAL(MMatrixInverseTRVGenerator)

public:
    static constexpr int kKindCode = 579;
    // Matrix draws per question before the question is started again.
    static constexpr int kMaxMatrixDraws = 10000;

    MMatrixInverseTRVGenerator();
    ~MMatrixInverseTRVGenerator() override;

    void buildQuestion(bool variant) override;
    void updateDirections() override;
    MMathList makeWrongAnswer() override;

    // The answer for a matrix under the options: "Yes"/"No", "No inverse
    // exists", the inverse, or (1/det) times the adjugate's whole numbers.
    static MMathList inverseAnswer(const MMatrix& m, const MMatrixInverseOptionsRecord& options);

    const MMatrix& matrix() const { return m_matrix; }
    bool hasInverse() const { return m_hasInverse; }

private:
    MMatrix m_matrix;
    bool m_hasInverse = true;
};
