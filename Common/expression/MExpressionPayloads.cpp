// Everything a node does with its payload object (matrix, summation,
// evaluation bar, integral, vector variable, two- and three-dimensional
// vector).
//
// A payload node without its payload is not well formed and is written as an
// illegal node. Reading creates the payload of the node's type and lets it
// read its own record.

#include "Common/composite/MEvaluation.h"
#include "Common/composite/MExpVector.h"
#include "Common/composite/MIntegral.h"
#include "Common/composite/MMatrix.h"
#include "Common/composite/MSummation.h"
#include "Common/composite/MVectorVar.h"
#include "Common/expression/MExpression.h"
#include "object/CArchive.h"
#include "object/MException.h"

#include <memory>

// True for the seven node types whose content lives in a separate payload object instead of
// children or a term; the other payload methods switch over the same seven cases, so a new payload
// type has to be added to each of them.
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

// Looks only at the pointer slot that belongs to the given type, whatever this node's own type is,
// so it can report a payload that a node of another type still holds.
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

// Frees all seven slots whatever the node type, so a payload left in a slot that does not match
// the node type is freed too. Each pointer is then set to null, so a second call, or a later copy
// or take, never deletes the same object twice.
void MExpression::deleteHeldPayloads()
{
    delete m_matrix;
    delete m_summation;
    delete m_evaluation;
    delete m_integral;
    delete m_vectorVar;
    delete m_vector2D;
    delete m_vector3D;
    m_matrix = nullptr;
    m_summation = nullptr;
    m_evaluation = nullptr;
    m_integral = nullptr;
    m_vectorVar = nullptr;
    m_vector2D = nullptr;
    m_vector3D = nullptr;
}

// Switches on this node's type and touches only the target's slot for that type. The target's old
// payload is deleted only when there is a new one to put in its place, so copying a node without
// its payload leaves whatever the target already held.
void MExpression::copyPayloadTo(MExpression& target) const
{
    // Only the payload of the node's own type is copied; a payload node
    // without its payload copies as it stands (not well formed).
    switch (m_nodeType) {
    case MatrixNode:
        if (m_matrix) {
            delete target.m_matrix;
            target.m_matrix = new MMatrix(*m_matrix);
        }
        break;
    case SummationNode:
        if (m_summation) {
            delete target.m_summation;
            target.m_summation = new MSummation(*m_summation);
        }
        break;
    case EvaluationNode:
        if (m_evaluation) {
            delete target.m_evaluation;
            target.m_evaluation = new MEvaluation(*m_evaluation);
        }
        break;
    case IntegralNode:
        if (m_integral) {
            delete target.m_integral;
            target.m_integral = new MIntegral(*m_integral);
        }
        break;
    case VectorVariable:
        if (m_vectorVar) {
            delete target.m_vectorVar;
            target.m_vectorVar = new MVectorVar(*m_vectorVar);
        }
        break;
    case Vector2D:
        if (m_vector2D) {
            delete target.m_vector2D;
            target.m_vector2D = new MExpVector2D(*m_vector2D);
        }
        break;
    case Vector3D:
        if (m_vector3D) {
            delete target.m_vector3D;
            target.m_vector3D = new MExpVector3D(*m_vector3D);
        }
        break;
    default:
        break;
    }
}

// Switches on the source's type, not this node's: the matching slot here is freed and takes the
// source's pointer, and the source's slot is nulled so that only one node owns the object. The
// other slots on both sides are left as they are.
void MExpression::takePayloadFrom(MExpression& source)
{
    switch (source.m_nodeType) {
    case MatrixNode:
        delete m_matrix;
        m_matrix = std::exchange(source.m_matrix, nullptr);
        break;
    case SummationNode:
        delete m_summation;
        m_summation = std::exchange(source.m_summation, nullptr);
        break;
    case EvaluationNode:
        delete m_evaluation;
        m_evaluation = std::exchange(source.m_evaluation, nullptr);
        break;
    case IntegralNode:
        delete m_integral;
        m_integral = std::exchange(source.m_integral, nullptr);
        break;
    case VectorVariable:
        delete m_vectorVar;
        m_vectorVar = std::exchange(source.m_vectorVar, nullptr);
        break;
    case Vector2D:
        delete m_vector2D;
        m_vector2D = std::exchange(source.m_vector2D, nullptr);
        break;
    case Vector3D:
        delete m_vector3D;
        m_vector3D = std::exchange(source.m_vector3D, nullptr);
        break;
    default:
        break;
    }
}

// A payload node is well formed only when its slot is filled and the payload itself says it is
// well formed; every other node type yields false here.
bool MExpression::payloadIsWellFormed() const
{
    switch (m_nodeType) {
    case MatrixNode:
        return m_matrix && m_matrix->isWellFormed();
    case SummationNode:
        return m_summation && m_summation->isWellFormed();
    case EvaluationNode:
        return m_evaluation && m_evaluation->isWellFormed();
    case IntegralNode:
        return m_integral && m_integral->isWellFormed();
    case VectorVariable:
        return m_vectorVar && m_vectorVar->isWellFormed();
    case Vector2D:
        return m_vector2D && m_vector2D->isWellFormed();
    case Vector3D:
        return m_vector3D && m_vector3D->isWellFormed();
    default:
        return false;
    }
}

// Asks the payload of this node's own type whether it holds a node of nodeType somewhere inside;
// containsType calls this to look past the boundary of a payload node.
bool MExpression::payloadContainsType(int nodeType) const
{
    switch (m_nodeType) {
    case MatrixNode:
        return m_matrix && m_matrix->containsType(nodeType);
    case SummationNode:
        return m_summation && m_summation->containsType(nodeType);
    case EvaluationNode:
        return m_evaluation && m_evaluation->containsType(nodeType);
    case IntegralNode:
        return m_integral && m_integral->containsType(nodeType);
    case VectorVariable:
        return m_vectorVar && m_vectorVar->containsType(nodeType);
    case Vector2D:
        return m_vector2D && m_vector2D->containsType(nodeType);
    case Vector3D:
        return m_vector3D && m_vector3D->containsType(nodeType);
    default:
        return false;
    }
}

// Passes the layout invalidation on to the payload of the node's own type; an empty slot is
// skipped quietly.
void MExpression::invalidatePayloadLayout()
{
    switch (m_nodeType) {
    case MatrixNode:
        if (m_matrix) {
            m_matrix->invalidateLayout();
        }
        break;
    case SummationNode:
        if (m_summation) {
            m_summation->invalidateLayout();
        }
        break;
    case EvaluationNode:
        if (m_evaluation) {
            m_evaluation->invalidateLayout();
        }
        break;
    case IntegralNode:
        if (m_integral) {
            m_integral->invalidateLayout();
        }
        break;
    case VectorVariable:
        if (m_vectorVar) {
            m_vectorVar->invalidateLayout();
        }
        break;
    case Vector2D:
        if (m_vector2D) {
            m_vector2D->invalidateLayout();
        }
        break;
    case Vector3D:
        if (m_vector3D) {
            m_vector3D->invalidateLayout();
        }
        break;
    default:
        break;
    }
}

void MExpression::setPayloadDisplayCode(int code)
{
    // Of the payloads only the matrix passes a display code on.
    if (m_nodeType == MatrixNode && m_matrix) {
        m_matrix->setDisplayCode(code);
    }
}

// Writes only the payload's own record; no type tag is written here, so readPayload must be called
// on a node whose type was already read.
void MExpression::writePayload(CArchive& ar) const
{
    // operator<< writes a payload node without its payload as an illegal
    // node, so the payload is there.
    switch (m_nodeType) {
    case MatrixNode:
        m_matrix->Serialize(ar);
        break;
    case SummationNode:
        m_summation->Serialize(ar);
        break;
    case EvaluationNode:
        m_evaluation->Serialize(ar);
        break;
    case IntegralNode:
        m_integral->Serialize(ar);
        break;
    case VectorVariable:
        m_vectorVar->Serialize(ar);
        break;
    case Vector2D:
        m_vector2D->Serialize(ar);
        break;
    case Vector3D:
        m_vector3D->Serialize(ar);
        break;
    default:
        break;
    }
}

// Each branch reads into a new object held by unique_ptr and replaces the old payload only after
// Serialize returns. If reading throws, the node keeps its old payload and the half-read object is
// freed. A type with no payload raises MArchiveUnknownClass.
void MExpression::readPayload(CArchive& ar)
{
    switch (m_nodeType) {
    case MatrixNode: {
        auto payload = std::make_unique<MMatrix>();
        payload->Serialize(ar);
        delete m_matrix;
        m_matrix = payload.release();
        return;
    }
    case SummationNode: {
        auto payload = std::make_unique<MSummation>();
        payload->Serialize(ar);
        delete m_summation;
        m_summation = payload.release();
        return;
    }
    case EvaluationNode: {
        auto payload = std::make_unique<MEvaluation>();
        payload->Serialize(ar);
        delete m_evaluation;
        m_evaluation = payload.release();
        return;
    }
    case IntegralNode: {
        auto payload = std::make_unique<MIntegral>();
        payload->Serialize(ar);
        delete m_integral;
        m_integral = payload.release();
        return;
    }
    case VectorVariable: {
        auto payload = std::make_unique<MVectorVar>();
        payload->Serialize(ar);
        delete m_vectorVar;
        m_vectorVar = payload.release();
        return;
    }
    case Vector2D: {
        auto payload = std::make_unique<MExpVector2D>();
        payload->Serialize(ar);
        delete m_vector2D;
        m_vector2D = payload.release();
        return;
    }
    case Vector3D: {
        auto payload = std::make_unique<MExpVector3D>();
        payload->Serialize(ar);
        delete m_vector3D;
        m_vector3D = payload.release();
        return;
    }
    default:
        break;
    }
    MArchiveUnknownClass().raise();
}

// A missing payload hashes to 0. The matrix adds into an int that starts at 0; the other payloads
// give their own fingerprint or hash, cast to quint32.
quint32 MExpression::payloadHash() const
{
    switch (m_nodeType) {
    case MatrixNode:
        if (m_matrix) {
            int h = 0;
            m_matrix->hash(h);
            return quint32(h);
        }
        return 0;
    case SummationNode:
        return m_summation ? quint32(m_summation->fingerprint()) : 0;
    case EvaluationNode:
        return m_evaluation ? quint32(m_evaluation->fingerprint()) : 0;
    case IntegralNode:
        return m_integral ? quint32(m_integral->fingerprint()) : 0;
    case VectorVariable:
        return m_vectorVar ? quint32(m_vectorVar->hash()) : 0;
    case Vector2D:
        return m_vector2D ? quint32(m_vector2D->fingerprint()) : 0;
    case Vector3D:
        return m_vector3D ? quint32(m_vector3D->fingerprint()) : 0;
    default:
        return 0;
    }
}

// Only the integral looks at equivalent, choosing isEquivalent or ==. Summations and evaluation
// bars are always compared with isEquivalent, and matrices, vector variables and vectors with ==.
// A missing payload on either side gives false.
bool MExpression::payloadEquals(const MExpression& other, bool equivalent) const
{
    if (m_nodeType != other.m_nodeType)
        return false;
    switch (m_nodeType) {
    case MatrixNode:
        return m_matrix && other.m_matrix && *m_matrix == *other.m_matrix;
    case SummationNode:
        return m_summation && other.m_summation && m_summation->isEquivalent(*other.m_summation);
    case EvaluationNode:
        return m_evaluation && other.m_evaluation &&
               m_evaluation->isEquivalent(*other.m_evaluation);
    case IntegralNode:
        if (!m_integral || !other.m_integral)
            return false;
        return equivalent ? m_integral->isEquivalent(*other.m_integral)
                          : *m_integral == *other.m_integral;
    case VectorVariable:
        return m_vectorVar && other.m_vectorVar && *m_vectorVar == *other.m_vectorVar;
    case Vector2D:
    case Vector3D:
        // Both vector types are compared through vectorPayload, so a 2D and a 3D node never reach
        // this point together: the type check above has already returned false.
        return vectorPayload() && other.vectorPayload() &&
               *vectorPayload() == *other.vectorPayload();
    default:
        return false;
    }
}
