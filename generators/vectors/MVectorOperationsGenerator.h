#pragma once

#include "Common/composite/MExpVector.h"
#include "Common/expression/MExpression.h"
#include "document/MPresetSubKind.h"
#include "document/MRecordTopic.h"
#include "generators/vectors/MVectorOperationsOptions.h"

// "Operations" of the plane vectors: one or two vectors given by
// components, by points or by magnitude and direction, and the opposite
// vector, a scalar multiple, a sum or difference, a linear combination or a
// unit vector; the answer is the resultant and, when asked, its magnitude
// and direction angle. Wrong choices are the answers of fresh vectors for
// the same operation.
class MVectorOperationsGenerator
    : public MRecordTopic<MVectorOperationsOptionsRecord, MVectorOperationsOptions>
{
    M_DECLARE_SERIAL(MVectorOperationsGenerator)

public:
    static constexpr int kKindCode = 502;
    static constexpr int kGivenComponents = 0;
    static constexpr int kGivenPoints = 1;
    static constexpr int kGivenMagDir = 2;
    static constexpr int kOpposite = 0;
    static constexpr int kScalar = 1;
    static constexpr int kSumDifference = 2;
    static constexpr int kLinearCombination = 3;
    static constexpr int kUnitVector = 4;

    MVectorOperationsGenerator();
    ~MVectorOperationsGenerator() override;

    void buildQuestion(bool variant) override;
    void updateDirections() override;

    // The answer lines of a resultant for the options, the form and the
    // operation.
    static MMathList answerFor(const MVectorOperationsOptionsRecord& options, int form,
                               int operation, const MExpVector2D& resultant);
    // The title naming the enabled operations.
    static CString titleFor(const MVectorOperationsOptionsRecord& options);
    static MExpVector2D drawVector(int form, bool integersOnly);

    // Test hooks: the last question's state (not that of its wrong
    // choices): the form, the operation, the vectors, the resultant, the
    // scalars of a scalar multiple or linear combination, and the sign
    // pattern (1 u - v, 2 u + v, 3 -u - v, 4 -u + v) or, for a unit vector,
    // 1 when it is of the opposite.
    struct Drawn
    {
        MExpVector2D u;
        MExpVector2D v;
        MExpVector2D resultant;
        MExpression s1{0};
        MExpression s2{0};
        int pattern = 0;
    };
    int givenForm() const { return m_givenForm; }
    int operation() const { return m_operation; }
    const Drawn& asked() const { return m_asked; }

private:
    MMathList composeQuestion(const MVectorOperationsOptionsRecord& options);

    int m_givenForm = kGivenComponents;
    int m_operation = kScalar;
    MExpVector2D m_u;
    MExpVector2D m_v;
    MExpVector2D m_resultant;
    MExpression m_nameU;
    MExpression m_nameV;
    MExpression m_pointNames[4];
    MExpression m_s1;
    MExpression m_s2;
    int m_pattern = 0;
    Drawn m_asked;
};

M_DECLARE_PRESET_SUBKIND(MVectorOperationsAddGenerator, MVectorOperationsGenerator);
M_DECLARE_PRESET_SUBKIND(MVectorOperationsOppositeGenerator, MVectorOperationsGenerator);
M_DECLARE_PRESET_SUBKIND(MVectorOperationsScalarGenerator, MVectorOperationsGenerator);
M_DECLARE_PRESET_SUBKIND(MVectorOperationsUnitGenerator, MVectorOperationsGenerator);
