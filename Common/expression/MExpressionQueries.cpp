// Questions asked of a node or its tree, the structural comparison of two
// trees, and the small rewrites that flatten nested sums and products.

#include "Common/MExpression.h"
#include "Common/MNumber.h"

bool MExpression::equalsInteger(int n) const
{
    return m_nodeType == TermNode && m_term.isInteger(n);
}

bool MExpression::isNegative() const
{
    switch (m_nodeType) {
    case TermNode:
        return m_term.coefficient().isNegative();
    case Product:
    case Quotient:
        return m_children.count() > 0 && m_children.at(0)->isNegative();
    default:
        return false;
    }
}

bool MExpression::getInteger(int& out) const
{
    if (m_nodeType != TermNode || m_term.hasVariables(true)) {
        return false;
    }
    const MNumber coefficient = m_term.coefficient();
    if (!coefficient.isIntegerKind() || coefficient.isImaginary()) {
        return false;
    }
    out = coefficient.intValue();
    return true;
}

bool MExpression::isNumericFraction() const
{
    if (m_nodeType != Quotient || m_children.count() < 2) {
        return false;
    }
    const MExpression* n = m_children.at(0);
    const MExpression* d = m_children.at(1);
    return n->m_nodeType == TermNode && d->m_nodeType == TermNode &&
           n->m_term.isConstant(true, true) && d->m_term.isConstant(true, true);
}

bool MExpression::isSignedNumericFraction() const
{
    if (isNumericFraction()) {
        return true;
    }
    if (m_nodeType != Product || m_children.count() != 2) {
        return false;
    }
    const MExpression* sign = m_children.at(0);
    return (sign->equalsInteger(-1) || sign->equalsInteger(1)) &&
           m_children.at(1)->isNumericFraction();
}

bool MExpression::isStackedQuotient() const
{
    if (m_nodeType != Quotient) {
        return false;
    }
    if (m_quotientStyle == QuotientStacked) {
        return true;
    }
    if (m_quotientStyle != QuotientAuto || m_children.count() < 2) {
        return false;
    }
    const MExpression* n = m_children.at(0);
    const MExpression* d = m_children.at(1);
    return n->m_nodeType == TermNode && d->m_nodeType == TermNode &&
           !n->m_term.coefficient().isMixed() && !d->m_term.coefficient().isMixed();
}

bool MExpression::isFlat() const
{
    switch (m_nodeType) {
    case TermNode:
        return m_term.isFlat();
    case Sum:
    case Product:
    case Logarithm:
    case Sine:
    case Cosine:
    case Tangent:
    case Secant:
    case Cosecant:
    case Cotangent:
    case Composition:
    case GreatestInteger:
    case Factorial:
    case Permutations:
    case Combinations:
        break;
    case Quotient:
        if (m_quotientStyle != QuotientInline) {
            return false;
        }
        break;
    default:
        // Powers, roots, absolute values, inverse functions, limits,
        // derivatives, norms, payload nodes without their payload, illegal
        // nodes.
        return false;
    }
    for (int i = 0; i < m_children.count(); ++i) {
        if (!m_children.at(i)->isFlat()) {
            return false;
        }
    }
    return true;
}

bool MExpression::containsBigOperator() const
{
    if (m_nodeType == SummationNode || m_nodeType == Limit || m_nodeType == IntegralNode) {
        return true;
    }
    if (m_nodeType == TermNode) {
        return m_term.hasTallSubscript();
    }
    for (int i = 0; i < m_children.count(); ++i) {
        if (m_children.at(i)->containsBigOperator()) {
            return true;
        }
    }
    return false;
}

bool MExpression::hasChildOfType(int nodeType) const
{
    for (int i = 0; i < m_children.count(); ++i) {
        if (m_children.at(i)->m_nodeType == nodeType) {
            return true;
        }
    }
    return false;
}

bool MExpression::treeContainsType(int nodeType) const
{
    if (m_nodeType == nodeType) {
        return true;
    }
    for (int i = 0; i < m_children.count(); ++i) {
        if (m_children.at(i)->treeContainsType(nodeType)) {
            return true;
        }
    }
    return false;
}

bool MExpression::containsType(int nodeType) const
{
    if (m_nodeType == nodeType) {
        return true;
    }
    if (m_nodeType == TermNode) {
        return m_term.subscriptsContainNodeType(nodeType);
    }
    if (isPayloadType(m_nodeType) && payloadContainsType(nodeType)) {
        return true;
    }
    for (int i = 0; i < m_children.count(); ++i) {
        if (m_children.at(i)->containsType(nodeType)) {
            return true;
        }
    }
    return false;
}

bool MExpression::isLimitFromLeft() const
{
    return m_nodeType == Limit && m_children.count() == 4 &&
           m_children.at(3)->isEquivalent(MExpression(-1));
}

bool MExpression::isLimitFromRight() const
{
    return m_nodeType == Limit && m_children.count() == 4 &&
           m_children.at(3)->isEquivalent(MExpression(1));
}

int MExpression::inverseTrigType(int nodeType) const
{
    switch (nodeType == 0 ? int(m_nodeType) : nodeType) {
    case Sine:
        return InverseSine;
    case InverseSine:
        return Sine;
    case Cosine:
        return InverseCosine;
    case InverseCosine:
        return Cosine;
    case Tangent:
        return InverseTangent;
    case InverseTangent:
        return Tangent;
    case Secant:
        return InverseSecant;
    case InverseSecant:
        return Secant;
    case Cosecant:
        return InverseCosecant;
    case InverseCosecant:
        return Cosecant;
    case Cotangent:
        return InverseCotangent;
    case InverseCotangent:
        return Cotangent;
    default:
        return 0;
    }
}

int trigFunctionIndex(int nodeType)
{
    switch (nodeType) {
    case MExpression::Sine:
    case MExpression::InverseSine:
        return 0;
    case MExpression::Cosine:
    case MExpression::InverseCosine:
        return 1;
    case MExpression::Tangent:
    case MExpression::InverseTangent:
        return 2;
    case MExpression::Cosecant:
    case MExpression::InverseCosecant:
        return 3;
    case MExpression::Secant:
    case MExpression::InverseSecant:
        return 4;
    case MExpression::Cotangent:
    case MExpression::InverseCotangent:
        return 5;
    default:
        return -1;
    }
}

bool MExpression::isEquivalent(const MExpression& other) const
{
    if (!isLegal() || !other.isLegal() || m_nodeType != other.m_nodeType) {
        return false;
    }
    if (this == &other) {
        return true;
    }
    switch (m_nodeType) {
    case TermNode:
        return m_term == other.m_term;
    case Sum:
    case Product:
        return childrenMatchUnordered(*this, other);
    case Limit: {
        if (m_children.count() < 3 || other.m_children.count() < 3) {
            return false;
        }
        for (int i = 0; i < 3; ++i) {
            if (!m_children.at(i)->isEquivalent(*other.m_children.at(i))) {
                return false;
            }
        }
        return sameLimitSide(*this, other);
    }
    default:
        if (isPayloadType(m_nodeType)) {
            // Payload nodes are equal only through their payloads.
            return false;
        }
        return childrenMatchInOrder(*this, other);
    }
}

bool MExpression::childrenMatchInOrder(const MExpression& a, const MExpression& b)
{
    if (a.m_children.count() != b.m_children.count()) {
        return false;
    }
    for (int i = 0; i < a.m_children.count(); ++i) {
        if (!a.m_children.at(i)->isEquivalent(*b.m_children.at(i))) {
            return false;
        }
    }
    return true;
}

bool MExpression::childrenMatchUnordered(const MExpression& a, const MExpression& b)
{
    if (a.m_children.count() != b.m_children.count()) {
        return false;
    }
    MPointerArray candidates(b.m_children);
    for (int i = 0; i < a.m_children.count(); ++i) {
        const MExpression* wanted = a.m_children.at(i);
        int match = -1;
        for (int j = 0; j < candidates.count(); ++j) {
            if (wanted->isEquivalent(*candidates.at(j))) {
                match = j;
                break;
            }
        }
        if (match < 0) {
            return false;
        }
        candidates.removeAt(match);
    }
    return true;
}

bool sameLimitSide(const MExpression& a, const MExpression& b)
{
    if (a.isLimitFromLeft()) {
        return b.isLimitFromLeft();
    }
    if (a.isLimitFromRight()) {
        return b.isLimitFromRight();
    }
    auto twoSided = [](const MExpression& e) {
        return e.nodeType() == MExpression::Limit &&
               (e.childCount() == 3 || (e.childCount() == 4 && !e.child(3)->equalsInteger(-1) &&
                                        !e.child(3)->equalsInteger(1)));
    };
    return twoSided(a) && twoSided(b);
}

bool MExpression::mergeNestedChildren()
{
    if (m_nodeType != Sum && m_nodeType != Product && m_nodeType != Composition) {
        return false;
    }
    if (!hasChildOfType(m_nodeType)) {
        return false;
    }
    markUnsimplified();
    const bool product = m_nodeType == Product;
    bool matrixSeen = false;
    int i = 0;
    while (i < m_children.count()) {
        MExpression* child = m_children.at(i);
        const bool hasMatrix = product && child->containsType(MatrixNode);
        if (child->m_nodeType == m_nodeType && !(hasMatrix && matrixSeen)) {
            const int n = child->m_children.count();
            m_children.spliceChildren(i);
            i += n;
        } else {
            ++i;
        }
        matrixSeen = matrixSeen || hasMatrix;
    }
    return true;
}

void MExpression::flatten()
{
    if (!isLegal()) {
        return;
    }
    for (int i = 0; i < m_children.count(); ++i) {
        m_children.at(i)->flatten();
    }
    if (m_nodeType != Sum && m_nodeType != Product) {
        return;
    }
    mergeNestedChildren();
    if ((m_nodeType == Sum || m_nodeType == Product) && m_children.count() == 1) {
        replaceByChild(0);
    }
}

bool MExpression::fractionCoefficientsToQuotients()
{
    if (m_nodeType == TermNode) {
        const MNumber coefficient = m_term.coefficient();
        if (!coefficient.isFraction()) {
            return false;
        }
        MNumber top = coefficient.numerator();
        if (coefficient.isImaginary()) {
            top.setImaginary();
        }
        MTerm numerator(m_term);
        numerator.setCoefficient(top);
        m_children.deleteAll();
        m_children.append(new MExpression(numerator));
        m_children.append(new MExpression(MTerm(coefficient.denominator())));
        m_nodeType = Quotient;
        markUnsimplified();
        return true;
    }
    if (isPayloadType(m_nodeType)) {
        return false;
    }
    bool changed = false;
    for (int i = 0; i < m_children.count(); ++i) {
        if (m_children.at(i)->fractionCoefficientsToQuotients()) {
            changed = true;
        }
    }
    if (changed) {
        m_measured = false;
    }
    return changed;
}
