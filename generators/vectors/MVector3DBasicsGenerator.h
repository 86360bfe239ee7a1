#pragma once

#include "Common/composite/MExpVector.h"
#include "Common/composite/MOrderedNTuple.h"
#include "Common/expression/MExpression.h"
#include "document/MRecordTopic.h"
#include "generators/vectors/MVector3DBasicsOptions.h"

// "Basics" of the three-dimensional vectors: one vector in space given by
// two points, in component form or as x i + y j + z k; asked are the other
// forms and the magnitude. Wrong choices are the answers of other vectors
// given the same way.
class MVector3DBasicsGenerator
    : public MRecordTopic<MVector3DBasicsOptionsRecord, MVector3DBasicsOptions>
{
    M_DECLARE_SERIAL(MVector3DBasicsGenerator)

public:
    static constexpr int kKindCode = 504;
    static constexpr int kGivenPoints = 0;
    static constexpr int kGivenComponents = 1;
    static constexpr int kGivenIJ = 2;

    MVector3DBasicsGenerator();
    ~MVector3DBasicsGenerator() override;

    void buildQuestion(bool variant) override;
    void updateDirections() override;

    // The answer lines for a vector given in the form: the forms asked that
    // were not given, then the magnitude (exact, and to thousandths when it
    // is not whole).
    static MMathList answerFor(const MVector3DBasicsOptionsRecord& options, int givenKind,
                               const MExpVector3D& vector);

private:
    MMathList makeQuestionList();
    // Each component from -9 to 9, drawn z, y, x; the zero vector may come.
    static MExpVector3D randomVector();
    static MOrderedNTuple randomPoint();

    int m_givenKind = kGivenPoints;
    MExpVector3D m_vector;
    MExpression m_name;
    MExpression m_initialLetter;
    MExpression m_terminalLetter;
    MOrderedNTuple m_initialPoint;
    MOrderedNTuple m_terminalPoint;
};
