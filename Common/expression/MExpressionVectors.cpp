// Payload nodes of vector variables and of two- and three-dimensional
// vectors: their constructors, accessors and builders, and the vector rules
// of the sum and product passes.

#include "Common/composite/MExpVector.h"
#include "Common/composite/MVectorVar.h"
#include "Common/expression/MExpression.h"

#include <utility>

namespace {

constexpr int kStandardCode = 801;

int componentMode(int code)
{
    // The standard code maps to component mode 600, and every other code maps to 601.
    return code == kStandardCode ? 600 : 601;
}

} // namespace

// Each of these constructors stores a new heap copy of its payload, so later changes to the
// argument do not reach the node. Each also starts the node as NotSimplified.
MExpression::MExpression(const MVectorVar& vectorVariable) : MExpression()
{
    m_nodeType = VectorVariable;
    m_vectorVar = new MVectorVar(vectorVariable);
    m_state = NotSimplified;
}

MExpression::MExpression(const MExpVector2D& vector) : MExpression()
{
    m_nodeType = Vector2D;
    m_vector2D = new MExpVector2D(vector);
    m_state = NotSimplified;
}

MExpression::MExpression(const MExpVector3D& vector) : MExpression()
{
    m_nodeType = Vector3D;
    m_vector3D = new MExpVector3D(vector);
    m_state = NotSimplified;
}

const MVectorVar* MExpression::vectorVariablePayload() const
{
    // These accessors return nullptr when the node type does not match, so callers can use them as
    // type tests.
    return m_nodeType == VectorVariable ? m_vectorVar : nullptr;
}

const MExpVector2D* MExpression::vector2DPayload() const
{
    return m_nodeType == Vector2D ? m_vector2D : nullptr;
}

const MExpVector3D* MExpression::vector3DPayload() const
{
    return m_nodeType == Vector3D ? m_vector3D : nullptr;
}

MExpVectorBase* MExpression::vectorPayload() const
{
    // Only the two literal vector kinds share the base interface. A vector variable gives nullptr
    // here, so addVectors, scaleVector and normToMagnitude leave it alone.
    if (m_nodeType == Vector2D) {
        return m_vector2D;
    }
    if (m_nodeType == Vector3D) {
        return m_vector3D;
    }
    return nullptr;
}

bool MExpression::normToMagnitude()
{
    // The replacement is made only for a Norm whose argument is a literal 2D or 3D vector;
    // otherwise it returns false and the node is untouched.
    if (m_nodeType != Norm) {
        return false;
    }
    const MExpression* argument = child(0);
    const MExpVectorBase* vector = argument ? argument->vectorPayload() : nullptr;
    if (vector == nullptr) {
        return false;
    }
    MExpression magnitude = vector->magnitude();
    // The display codes are copied onto the magnitude before takeFrom, so the replacement keeps
    // this node's display codes.
    magnitude.copyDisplayCodesFrom(*this);
    takeFrom(magnitude);
    markUnsimplified();
    return true;
}

void MExpression::addVectors(int code)
{
    if (m_nodeType != Sum) {
        return;
    }
    bool changed = false;
    for (int i = 0; i < m_children.count(); ++i) {
        // Each vector addend absorbs every later addend of the same node type and dimension. For
        // example, (1, 2) + x + (3, 4) becomes (4, 6) + x.
        MExpVectorBase* first = m_children.at(i)->vectorPayload();
        if (!first) {
            continue;
        }
        bool absorbed = false;
        for (int j = i + 1; j < m_children.count();) {
            const MExpVectorBase* later = m_children.at(j)->vectorPayload();
            // A 2D and a 3D vector, or a vector and a non-vector addend, are stepped over and stay
            // separate addends.
            if (!later || m_children.at(j)->m_nodeType != m_children.at(i)->m_nodeType ||
                later->dimension() != first->dimension()) {
                ++j;
                continue;
            }
            *first += *later;
            // j is not advanced after a deletion, because the next child has moved into position
            // j.
            m_children.deleteAt(j);
            absorbed = true;
        }
        if (absorbed) {
            first->simplifyComponents(componentMode(code));
            m_children.at(i)->markUnsimplified();
            changed = true;
        }
    }
    if (changed) {
        markUnsimplified();
        collapseZivodiChild();
    }
}

void MExpression::scaleVector(int code)
{
    // This applies only to a two-factor product of a term and a vector, in either order. For
    // example, 2·(1, 3) becomes (2, 6), and the term factor is deleted so the vector is the only
    // child left.
    if (m_nodeType != Product || m_children.count() != 2) {
        return;
    }
    MExpression* a = m_children.at(0);
    MExpression* b = m_children.at(1);
    const bool termFirst = a->m_nodeType == TermNode && b->vectorPayload();
    const bool termLast = b->m_nodeType == TermNode && a->vectorPayload();
    if (!termFirst && !termLast) {
        return;
    }
    MExpression* term = termFirst ? a : b;
    MExpression* holder = termFirst ? b : a;
    MExpVectorBase* vector = holder->vectorPayload();
    vector->scale(*term);
    vector->simplifyComponents(componentMode(code));
    holder->markUnsimplified();
    m_children.deleteAt(termFirst ? 0 : 1);
    markUnsimplified();
    collapseZivodiChild();
}

MExpression makeVectorVariable(char letter)
{
    return MExpression(MVectorVar(letter));
}

MExpression makeVectorVariable(const CString& name)
{
    MVectorVar variable;
    // Text that setFromText rejects gives an illegal expression instead of a half-set variable.
    if (!variable.setFromText(name)) {
        return makeIllegal();
    }
    return MExpression(variable);
}

MExpression makeVector2D(const MExpression& x, const MExpression& y)
{
    return MExpression(MExpVector2D(x, y));
}

MExpression makeVector3D(const MExpression& x, const MExpression& y, const MExpression& z)
{
    return MExpression(MExpVector3D(x, y, z));
}
