#pragma once

#include "Common/composite/MExpVector.h"
#include "Common/expression/MExpression.h"
#include "document/MRecordTopic.h"
#include "generators/vectors/MVector3DOperationsOptions.h"

// "Operations" of the three-dimensional vectors: two vectors u and v given
// by components or by points, and a sum or difference of +-u and v, a
// linear combination with integer scalars, or the unit vector of u. Wrong
// choices are the answers of other vectors for the same operation.
class MVector3DOperationsGenerator
    : public MRecordTopic<MVector3DOperationsOptionsRecord, MVector3DOperationsOptions>
{
    M_DECLARE_SERIAL(MVector3DOperationsGenerator)

public:
    static constexpr int kKindCode = 506;
    static constexpr int kSpaceTrailing = 1500;
    static constexpr int kAddSubtract = 0;
    static constexpr int kLinearCombination = 1;
    static constexpr int kUnitVector = 2;

    MVector3DOperationsGenerator();
    ~MVector3DOperationsGenerator() override;

    void buildQuestion(bool variant) override;
    void updateDirections() override;

    static MMathList answerFor(const MVector3DOperationsOptionsRecord& options, int operation,
                               const MExpVector3D& resultant);

    // u for the operation: a unit vector is never asked of the zero vector,
    // which is redrawn (a bounded number of times; the zero vector at the
    // bound).
    static MExpVector3D drawU(bool points, int operation);

private:
    // A vector of components from -9 to 9 (drawn z, y, x), or the
    // difference of two different points, which it keeps.
    static MExpVector3D randomVector(bool points);
    MMathList makeQuestionList(const MVector3DOperationsOptionsRecord& options);

    int m_givenForm = 0;
    int m_operation = kLinearCombination;
    MExpVector3D m_u;
    MExpVector3D m_v;
    MExpVector3D m_resultant;
    MExpression m_uName;
    MExpression m_vName;
    MExpression m_letters[4];
};
