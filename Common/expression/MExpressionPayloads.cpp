// Everything a node does with its payload object (matrix, summation,
// evaluation bar, integral, vector variable, two- and three-dimensional
// vector).
//
// The payload classes come with the composite math objects and are not part
// of this build yet, so no node can be given a payload: the seven pointers are
// only ever null here. A payload node without its payload is simply not well
// formed, and a payload node read from an archive is refused, since its body
// cannot be read without its class. The operations below are where the
// payload classes plug in.

#include "Common/MExpression.h"
#include "object/CArchive.h"
#include "object/MException.h"

bool MExpression::isPayloadType(int nodeType)
{
    switch (nodeType) {
    case MatrixNode:
    case SummationNode:
    case EvaluationNode:
    case IntegralNode:
    case VectorVariable:
    case Vector2D:
    case Vector3D:
        return true;
    default:
        return false;
    }
}

bool MExpression::hasPayloadOfType(int nodeType) const
{
    switch (nodeType) {
    case MatrixNode:
        return m_matrix != nullptr;
    case SummationNode:
        return m_summation != nullptr;
    case EvaluationNode:
        return m_evaluation != nullptr;
    case IntegralNode:
        return m_integral != nullptr;
    case VectorVariable:
        return m_vectorVar != nullptr;
    case Vector2D:
        return m_vector2D != nullptr;
    case Vector3D:
        return m_vector3D != nullptr;
    default:
        return false;
    }
}

void MExpression::deletePayloads()
{
    Q_ASSERT(!m_matrix && !m_summation && !m_evaluation && !m_integral && !m_vectorVar &&
             !m_vector2D && !m_vector3D);
    m_matrix = nullptr;
    m_summation = nullptr;
    m_evaluation = nullptr;
    m_integral = nullptr;
    m_vectorVar = nullptr;
    m_vector2D = nullptr;
    m_vector3D = nullptr;
}

void MExpression::copyPayloadTo(MExpression& target) const
{
    // A payload node without its payload copies as it stands (not well
    // formed); there is no payload to copy.
    Q_UNUSED(target);
}

void MExpression::takePayloadFrom(MExpression& source)
{
    Q_UNUSED(source);
}

bool MExpression::payloadIsWellFormed() const
{
    return false;
}

bool MExpression::payloadContainsType(int nodeType) const
{
    Q_UNUSED(nodeType);
    return false;
}

void MExpression::invalidatePayloadLayout() {}

void MExpression::setPayloadDisplayCode(int code)
{
    Q_UNUSED(code);
}

void MExpression::writePayload(CArchive& ar) const
{
    // Never reached: a payload node without its payload is written as an
    // illegal node (see operator<<).
    Q_UNUSED(ar);
}

void MExpression::readPayload(CArchive& ar)
{
    Q_UNUSED(ar);
    MArchiveUnknownClass().raise();
}

quint32 MExpression::payloadHash() const
{
    return 0;
}
