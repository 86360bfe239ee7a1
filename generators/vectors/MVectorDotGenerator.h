#pragma once

#include "Common/composite/MExpVector.h"
#include "Common/expression/MExpression.h"
#include "document/MPresetSubKind.h"
#include "document/MRecordTopic.h"
#include "generators/vectors/MVectorDotOptions.h"

#include <memory>

class MGeometryGraph;

// "Dot products": two plane vectors with small whole components, in
// component form, as x i + y j or on a graph; asked is their dot product,
// whether they are parallel, orthogonal or neither, the angle between them,
// or the projection of u onto v (and u as the sum of two orthogonal
// vectors). Wrong choices are the answers of fresh vectors, in whole
// degrees when the angle asked is whole.
class MVectorDotGenerator : public MRecordTopic<MVectorDotOptionsRecord, MVectorDotOptions>
{
    M_DECLARE_SERIAL(MVectorDotGenerator)

public:
    static constexpr int kKindCode = 503;

    MVectorDotGenerator();
    ~MVectorDotGenerator() override;

    void buildQuestion(bool variant) override;
    void updateDirections() override;

    // u . v, simplified.
    static MExpression dotProductOf(const MExpVector2D& u, const MExpVector2D& v);
    // The answer for the problem: the dot product, the word, the angle text
    // or the projection (and u as the sum of it and an orthogonal vector).
    static MMathList answerFor(int problemKind, bool orthogonalSum, const MExpVector2D& u,
                               const MExpVector2D& v);
    // The graph of the two vectors from the origin with their terminal
    // points as labels; null when the labels touch each other, the other
    // vector or an axis.
    static std::unique_ptr<MGeometryGraph> vectorsGraph(const MExpVector2D& u,
                                                        const MExpVector2D& v);

    // Test hooks: the vectors of the last question (not of its wrong
    // choices) and its problem.
    const MExpVector2D& askedU() const { return m_askedU; }
    const MExpVector2D& askedV() const { return m_askedV; }
    int currentKind() const { return m_currentKind; }
    int currentForm() const { return m_currentForm; }

private:
    MMathList composeQuestion();

    int m_currentKind = 0;
    int m_currentForm = 0;
    bool m_orthogonalSum = false;
    // The asked angle is a whole number of degrees.
    bool m_wholeAngle = false;
    MExpVector2D m_u;
    MExpVector2D m_v;
    MExpVector2D m_askedU;
    MExpVector2D m_askedV;
};

M_DECLARE_PRESET_SUBKIND(MVectorDotOrthagonalGenerator, MVectorDotGenerator);
M_DECLARE_PRESET_SUBKIND(MVectorDotAngleGenerator, MVectorDotGenerator);
