// Payload nodes of matrices, summations, evaluation bars and integrals: their
// constructors and accessors, and the matrix rules of the sum and product
// passes.

#include "Common/composite/MEvaluation.h"
#include "Common/composite/MIntegral.h"
#include "Common/composite/MMatrix.h"
#include "Common/composite/MSummation.h"
#include "Common/expression/MExpression.h"

namespace {

// Only this code selects element mode 600 in elementMode; every other code, 0 included, gives 601.
constexpr int kStandardCode = 801;

int elementMode(int code)
{
    return code == kStandardCode ? 600 : 601;
}

// A matrix node that takes part in matrix arithmetic. A determinant stands
// for a number: det(A) + det(B) is not det(A + B), and x det(A) is not
// det(x A), so determinants are left alone.
MMatrix* arithmeticMatrix(const MExpression* node)
{
    // matrix() is null for any node that is not a MatrixNode, so the test also rejects non-matrix
    // children.
    MMatrix* matrix = node->matrix();
    return matrix && !matrix->isDeterminant ? matrix : nullptr;
}

} // namespace

// Each payload constructor keeps its own heap copy of the payload, and marks the node
// NotSimplified so the next pass looks at it.
MExpression::MExpression(const MMatrix& matrix) : MExpression()
{
    m_nodeType = MatrixNode;
    m_matrix = new MMatrix(matrix);
    m_state = NotSimplified;
}

MExpression::MExpression(const MSummation& summation) : MExpression()
{
    m_nodeType = SummationNode;
    m_summation = new MSummation(summation);
    m_state = NotSimplified;
}

MExpression::MExpression(const MEvaluation& evaluation) : MExpression()
{
    m_nodeType = EvaluationNode;
    m_evaluation = new MEvaluation(evaluation);
    m_state = NotSimplified;
}

MExpression::MExpression(const MIntegral& integral) : MExpression()
{
    m_nodeType = IntegralNode;
    m_integral = new MIntegral(integral);
    m_state = NotSimplified;
}

MMatrix* MExpression::matrix() const
{
    // The type check comes first, so a pointer left in m_matrix on another node type is never
    // handed out.
    return m_nodeType == MatrixNode ? m_matrix : nullptr;
}

bool MExpression::getMatrix(MMatrix& out) const
{
    // On false, out is left as it was.
    if (m_nodeType != MatrixNode || m_matrix == nullptr) {
        return false;
    }
    out = *m_matrix;
    return true;
}

MSummation* MExpression::summation() const
{
    return m_nodeType == SummationNode ? m_summation : nullptr;
}

MEvaluation* MExpression::evaluation() const
{
    return m_nodeType == EvaluationNode ? m_evaluation : nullptr;
}

MIntegral* MExpression::integral() const
{
    return m_nodeType == IntegralNode ? m_integral : nullptr;
}

void MExpression::addMatrices(int code)
{
    if (m_nodeType != Sum) {
        return;
    }
    bool changed = false;
    // Addition commutes, so a matrix may absorb any later one of the same size, not only its
    // neighbour.
    for (int i = 0; i < m_children.count(); ++i) {
        MMatrix* first = arithmeticMatrix(m_children.at(i));
        if (!first) {
            continue;
        }
        bool absorbed = false;
        // j only advances past a child that is kept; deleteAt shifts the next child into slot j.
        // For [A 2x2, x, B 2x2, C 3x3] the sum becomes [A+B, x, C].
        for (int j = i + 1; j < m_children.count();) {
            const MMatrix* later = arithmeticMatrix(m_children.at(j));
            if (!later || later->rows() != first->rows() || later->columns() != first->columns()) {
                ++j;
                continue;
            }
            MMatrix::addMatrices(*first, *later, *first);
            m_children.deleteAt(j);
            absorbed = true;
        }
        // Elements are simplified once, after all absorptions, not after each addition.
        if (absorbed) {
            first->simplifyAll(elementMode(code));
            m_children.at(i)->markUnsimplified();
            changed = true;
        }
    }
    if (changed) {
        markUnsimplified();
        // A sum reduced to one child, such as [A, B] becoming [A+B], is replaced by that child.
        if (m_children.count() == 1) {
            replaceByChild(0);
        }
    }
}

void MExpression::multiplyMatrices(int code)
{
    if (m_nodeType != Product) {
        return;
    }
    const int mode = elementMode(code);
    bool changed = false;
    // Products do not commute, so only neighbours merge, and i stays put after a merge so the new
    // product meets the next factor. For [A 2x3, B 3x4, C 4x1]: [AB, C], then [ABC].
    for (int i = 0; i + 1 < m_children.count();) {
        MMatrix* left = arithmeticMatrix(m_children.at(i));
        const MMatrix* right = arithmeticMatrix(m_children.at(i + 1));
        if (!left || !right || !MMatrix::canMultiply(*left, *right)) {
            ++i;
            continue;
        }
        MMatrix product;
        MMatrix::multiplyMatrices(*left, *right, product);
        product.simplifyAll(mode);
        *left = product;
        m_children.at(i)->markUnsimplified();
        m_children.deleteAt(i + 1);
        changed = true;
    }
    // A scalar factor is folded in only when it and one matrix are all that remain. [3, A] becomes
    // [3A] and then collapses to that node. The term keeps its side of the product.
    if (m_children.count() == 2) {
        MExpression* a = m_children.at(0);
        MExpression* b = m_children.at(1);
        const bool termFirst = a->m_nodeType == TermNode && arithmeticMatrix(b);
        const bool termLast = b->m_nodeType == TermNode && arithmeticMatrix(a);
        if (termFirst || termLast) {
            MExpression* term = termFirst ? a : b;
            MExpression* holder = termFirst ? b : a;
            MMatrix scaled = termFirst ? *term * *holder->m_matrix : *holder->m_matrix * *term;
            scaled.simplifyAll(mode);
            *holder->m_matrix = scaled;
            holder->markUnsimplified();
            m_children.deleteAt(termFirst ? 0 : 1);
            changed = true;
        }
    }
    if (changed) {
        markUnsimplified();
        if (m_children.count() == 1) {
            replaceByChild(0);
        }
    }
}

MExpression makeEvaluation(const MExpression& body, const MExpression& bound, int mode)
{
    // The mode is passed to the MEvaluation unchanged.
    return MExpression(MEvaluation(body, bound, mode));
}
