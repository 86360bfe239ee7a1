#pragma once

#include "Common/composite/MExpVector.h"
#include "Common/composite/MPoint.h"
#include "Common/expression/MExpression.h"
#include "document/MPresetSubKind.h"
#include "document/MRecordTopic.h"
#include "generators/vectors/MVectorBasicsOptions.h"

#include <memory>
#include <vector>

class MGeometryGraph;

// "Basics" of the plane vectors: one vector given by its initial and
// terminal points, by magnitude and direction angle, in component form or
// as x i + y j; asked are a graph, the other forms, the magnitude and the
// direction angle. Wrong choices transform the vector (components
// exchanged or negated, points confused) and confuse the quadrant of the
// angle; graphs of the choices are distinct as drawn.
class MVectorBasicsGenerator
    : public MRecordTopic<MVectorBasicsOptionsRecord, MVectorBasicsOptions>
{
    M_DECLARE_SERIAL(MVectorBasicsGenerator)

public:
    static constexpr int kKindCode = 501;
    static constexpr int kGivenPoints = 1;
    static constexpr int kGivenMagAngle = 2;
    static constexpr int kGivenComponents = 3;
    static constexpr int kGivenIJ = 4;

    MVectorBasicsGenerator();
    ~MVectorBasicsGenerator() override;

    void buildQuestion(bool variant) override;
    void updateDirections() override;
    MMathList makeWrongAnswer() override;

    // The three texts a set's options give: the instruction, the directions
    // and the title.
    struct Texts
    {
        CString instruction;
        CString directions;
        CString title;
    };
    static Texts textsFor(const MVectorBasicsOptionsRecord& options);
    // One of the twelve angles off the axes that are multiples of 30 or 45.
    static int randomOffAxisAngle();
    // A vector of components from -50 to 50 or right-triangle legs; never
    // the zero vector, which has no direction.
    static MExpVector2D drawComponentVector();
    // Which side of the vector the magnitude label of the diagram takes, and
    // how far along it, for the signed direction theta (degrees, (-180,
    // 180]) and the unsigned angle alpha from the positive x axis.
    static int magnitudeLabelSide(double theta);
    static double magnitudeLabelPosition(double alpha);

    // --- figures ---
    // The blank graph and the red overlay of the answer on it.
    void makeWorkGraphs(const MMathList& answerText);
    MGeometryGraph* pointsGraph() const;
    MGeometryGraph* magnitudeAngleDiagram() const;
    // What a choice with a graph shows: its text and the arrow of its graph,
    // in the graph's units.
    struct DrawnChoice
    {
        MMathList text;
        MPoint from;
        MPoint to;
    };
    // Texts alike and arrows that end within a few points of each other:
    // the two choices look the same on the page.
    static bool drawnAlike(const DrawnChoice& a, const DrawnChoice& b);
    // The small graph of the answer and of a wrong choice: from start to end
    // for given points, else from the origin along the vector (only its
    // direction shows). The arrow drawn goes to `drawn` when given.
    MGeometryGraph* answerGraph(const MExpVector2D& v, const MPoint& start, const MPoint& end,
                                DrawnChoice* drawn = nullptr) const;

    // Test hooks: the last question's state.
    int givenKind() const { return m_givenKind; }
    const MExpVector2D& vector() const { return m_vector; }
    bool inexactAngle() const { return m_inexactAngle; }
    MPoint initialPoint() const { return m_initialPoint; }
    MPoint terminalPoint() const { return m_terminalPoint; }

private:
    void drawVector();
    void drawPointsVector(MExpVector2D& v, MPoint& start, MPoint& end) const;
    MMathList questionList();
    MMathList answerTextList(const MExpVector2D& v, const MExpression* magnitude,
                             const MMathList* direction) const;
    MMathList answerList();
    bool showsOwnGraph() const;
    bool graphInChoices() const;
    MMathList wrongAnswerCandidate(DrawnChoice& drawn);

    MVectorBasicsOptionsRecord m_options;
    int m_givenKind = kGivenPoints;
    MPoint m_initialPoint;
    MPoint m_terminalPoint;
    MExpression m_initialName;
    MExpression m_terminalName;
    MExpression m_vectorName;
    MExpVector2D m_vector;
    bool m_inexactAngle = false;
    std::unique_ptr<MGeometryGraph> m_workGraph;
    std::unique_ptr<MGeometryGraph> m_answerGraph;
    // The answer's and the wrong choices' looks so far, when the choices
    // have graphs: a wrong choice drawn like one of them is drawn again.
    std::vector<DrawnChoice> m_drawnChoices;
};

M_DECLARE_PRESET_SUBKIND(MVectorBasicsGraphGenerator, MVectorBasicsGenerator);
M_DECLARE_PRESET_SUBKIND(MVectorBasicsCoordinateGenerator, MVectorBasicsGenerator);
M_DECLARE_PRESET_SUBKIND(MVectorBasicsComponentGenerator, MVectorBasicsGenerator);
M_DECLARE_PRESET_SUBKIND(MVectorBasicsAngleGenerator, MVectorBasicsGenerator);
M_DECLARE_PRESET_SUBKIND(MVectorBasicsMagGenerator, MVectorBasicsGenerator);
