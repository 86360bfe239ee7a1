#pragma once

#include "Common/composite/MExpVector.h"
#include "Common/composite/MOrderedNTuple.h"
#include "Common/containers/MMathList.h"
#include "Common/expression/MExpression.h"
#include "document/MRecordTopic.h"
#include "generators/vectors/MVector3DCrossOptions.h"

// "Cross products": two vectors in space (three for a volume), given by
// components or through points with integer coordinates, and their cross
// product, a vector perpendicular to both, the area of the triangle or
// parallelogram they span, or the volume of the parallelepiped of three.
// Wrong choices are the same answer of wrong vectors: components exchanged
// and negated, or points added instead of subtracted or subtracted the
// wrong way round.
class MVector3DCrossGenerator
    : public MRecordTopic<MVector3DCrossOptionsRecord, MVector3DCrossOptions>
{
    M_DECLARE_SERIAL(MVector3DCrossGenerator)

public:
    static constexpr int kKindCode = 507;
    static constexpr int kCrossProduct = 0;
    static constexpr int kPerpendicular = 1;
    static constexpr int kTriangle = 2;
    static constexpr int kParallelogram = 3;
    static constexpr int kVolume = 4;

    MVector3DCrossGenerator();
    ~MVector3DCrossGenerator() override;

    void buildQuestion(bool variant) override;
    void updateDirections() override;
    MMathList makeWrongAnswer() override;

    // The answer of the current question's kind and format for the
    // vectors; a zero answer asks for a new question (restart).
    MMathList makeAnswer(MExpVector3D u, MExpVector3D v, MExpVector3D w);

    // a x b, each component simplified for vector answers; no points.
    static MExpVector3D crossProduct(const MExpVector3D& a, const MExpVector3D& b);
    // a . b, simplified.
    static MExpression dotProduct(const MExpVector3D& a, const MExpVector3D& b);
    // The components in a random order, each negated by an even chance.
    static MExpVector3D scrambleComponents(MExpVector3D v);
    // The vector from a to b misread: each component the sum of the
    // coordinates or their difference, taken one way or the other.
    static MExpVector3D perturbPointVector(MOrderedNTuple a, MOrderedNTuple b);

private:
    void drawVectors();
    MMathList makeQuestionText() const;

    // The options of the question being made.
    MVector3DCrossOptionsRecord m_options;
    MExpVector3D m_u;
    MExpVector3D m_v;
    MExpVector3D m_w;
    MExpression m_uName;
    MExpression m_vName;
    MExpression m_wName;
    // Points mode: the points and their one-letter names (three, or four
    // for a cross product and a volume).
    MOrderedNTuple m_points[4];
    MExpression m_pointNames[4];
};
