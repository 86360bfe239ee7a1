#pragma once

#include "Common/composite/MExpVector.h"
#include "Common/containers/MMathList.h"
#include "Common/expression/MExpression.h"
#include "document/MPresetSubKind.h"
#include "document/MRecordTopic.h"
#include "generators/vectors/MVectorDiagramOptions.h"

#include <vector>

class MShape;

// "Diagrams" of the plane vectors: a vector given by magnitude and direction
// to resolve into its horizontal and vertical components, or the resultant
// of two vectors, of three, or of a linear combination of two. The answer
// is a vector diagram, the resultant's magnitude and direction angle (or
// the components), or both. Wrong choices are the answers of other random
// problems of the same kind.
class MVectorDiagramGenerator
    : public MRecordTopic<MVectorDiagramOptionsRecord, MVectorDiagramOptions>
{
    M_DECLARE_SERIAL(MVectorDiagramGenerator)

public:
    static constexpr int kKindCode = 508;
    static constexpr int kComponents = 0;
    static constexpr int kTwoVectors = 1;
    static constexpr int kThreeVectors = 2;
    static constexpr int kCombination = 3;
    // The longest vector of a figure, in layout units.
    static constexpr double kFigureLength = 1600;
    static constexpr int kFreeResponseSpace = 3000;

    MVectorDiagramGenerator();
    ~MVectorDiagramGenerator() override;

    void buildQuestion(bool variant) override;
    void updateDirections() override;
    // Every wrong choice is a variant build's answer.
    MMathList makeWrongAnswer() override;

    // The direction angles of the two given vectors, 160 to 200 degrees
    // apart (the plain difference), would draw a flat, unreadable diagram.
    static bool nearlyOpposite(double firstAngle, double secondAngle);
    // Which of the two labellings a figure takes, true for "left": the
    // given vectors' labels on the outside of the turn they make, the
    // resultant's on the other side.
    static bool triangleLabelsLeft(double firstAngle, double secondAngle);
    static bool parallelogramLabelsLeft(double firstAngle, double secondAngle);
    static bool threeVectorLabelsLeft(double firstAngle, double secondAngle, double thirdAngle);

private:
    void drawGivenVector(MExpVector2D& v);
    MMathList composeQuestion(bool variant);
    MMathList composeAnswer();
    // False (and a restart) when a variant's answer states the values of
    // the answer or of an earlier wrong choice.
    bool keepsStatedValuesApart(bool variant);
    MShape* componentsFigure();
    MShape* triangleFigure();
    MShape* parallelogramFigure();
    MShape* threeVectorFigure();

    MVectorDiagramOptionsRecord m_options;
    MExpVector2D m_first;
    MExpVector2D m_second;
    MExpVector2D m_third;
    MExpVector2D m_resultant;
    MExpression m_firstName;
    MExpression m_secondName;
    MExpression m_thirdName;
    double m_firstAngle = 0;
    double m_secondAngle = 0;
    double m_thirdAngle = 0;
    // The values stated by the answer and the wrong choices of the
    // question being made.
    std::vector<CString> m_statedValues;
};

M_DECLARE_PRESET_SUBKIND(MVectorDiagramComponentGenerator, MVectorDiagramGenerator);
M_DECLARE_PRESET_SUBKIND(MVectorDiagramResultantGenerator, MVectorDiagramGenerator);
