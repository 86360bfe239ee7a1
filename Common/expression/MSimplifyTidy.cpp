// Tidying passes that make a generated product print the way a worksheet
// wants it (modes 630, 631, 660, 670 and 710); they bring nothing into a
// normal form.

#include "Common/MMathObject.h"
#include "Common/composite/MExpVector.h"
#include "Common/composite/MIntegral.h"
#include "Common/composite/MMatrix.h"
#include "Common/composite/MVectorVar.h"
#include "Common/expression/MExpression.h"

#include <vector>

namespace {

bool isTermNode(const MExpression* e)
{
    return e != nullptr && e->nodeType() == MExpression::TermNode;
}

// A real term without any variable factor (pi and e count as variables).
bool isNumberTerm(const MExpression* e)
{
    // An imaginary coefficient is excluded, so 2i is not a number term here.
    return isTermNode(e) && !e->term().coefficient().isImaginary() &&
           e->term().variables().isEmpty();
}

bool isTermWithVariables(const MExpression* e)
{
    // Any coefficient, real or imaginary, with at least one variable factor.
    return isTermNode(e) && !e->term().variables().isEmpty();
}

bool isQuotientNode(const MExpression* e)
{
    return e != nullptr && e->nodeType() == MExpression::Quotient && e->childCount() == 2;
}

// A quotient whose numerator is a number term.
bool hasNumberNumerator(const MExpression* e)
{
    return isQuotientNode(e) && isNumberTerm(e->child(0));
}

// A quotient of two term nodes.
bool isTermQuotient(const MExpression* e)
{
    return isQuotientNode(e) && isTermNode(e->child(0)) && isTermNode(e->child(1));
}

// The term of a term node changed through its reference.
void termChanged(MExpression* e)
{
    e->markUnsimplified();
    e->invalidateLayout();
}

} // namespace

bool MExpression::isConstantQuotient() const
{
    // 3/4 qualifies; 3/x and 2i/4 do not.
    return isQuotientNode(this) && isNumberTerm(child(0)) && isNumberTerm(child(1));
}

void MExpression::tidyProducts(bool multiplyAllTerms)
{
    // Children are tidied first, each with false, so only the top-level call can multiply all term
    // factors together.
    for (int i = 0; i < m_children.count(); ++i)
        m_children.at(i)->tidyProducts(false);

    if (m_nodeType == Product) {
        // Drops one unit factor, and a product left with one child is replaced by that child; once
        // an earlier step has replaced the product, it does nothing.
        auto dropOne = [this]() {
            if (m_nodeType != Product)
                return;
            dropUnitFactor();
            if (m_nodeType == Product && m_children.count() == 1)
                replaceByChild(0);
        };
        // With multiplyAllTerms all term factors are multiplied together; otherwise only the
        // number terms are merged.
        auto gatherTerms = [this, multiplyAllTerms]() {
            if (m_nodeType != Product)
                return;
            if (multiplyAllTerms)
                multiplyTermFactors();
            else
                mergeConstantFactors();
        };
        mergeNestedChildren();
        dropOne();
        gatherTerms();
        mergeConstantQuotients();
        moveConstantIntoQuotient();
        crossCancelQuotients();
        // Gathering runs again because moving and cross-cancelling can leave new number factors,
        // then a second unit drop removes any 1 left behind.
        gatherTerms();
        dropOne();
        quotientsFirst();
        moveRootsSumsLogsLast();
        moveVectorsLast();
        return;
    }
    // A quotient with a number numerator or denominator has its common term factors cancelled and
    // a unit factor dropped.
    if (isQuotientNode(this) && (isNumberTerm(child(0)) || isNumberTerm(child(1)))) {
        cancelTermFactors();
        dropUnitFactor();
    }
}

void MExpression::mergeConstantFactors()
{
    if (m_nodeType != Product)
        return;
    int c = -1;
    for (int i = 0; i < m_children.count(); ++i) {
        if (!isNumberTerm(m_children.at(i)))
            continue;
        // A leading -1 stays a factor of its own.
        if (i == 0 && m_children.at(0)->isEquivalent(MExpression(-1)))
            continue;
        c = i;
        break;
    }
    if (c < 0)
        return;
    MExpression* collector = m_children.at(c);
    bool changed = false;
    // Later number terms are multiplied into the collector and deleted; j advances only when
    // nothing was deleted. For 2·3·x the collector becomes 6.
    for (int j = c + 1; j < m_children.count();) {
        if (isNumberTerm(m_children.at(j))) {
            collector->m_term *= m_children.at(j)->m_term;
            m_children.deleteAt(j);
            changed = true;
        } else {
            ++j;
        }
    }
    if (changed)
        termChanged(collector);
    MExpression* withVariables = nullptr;
    int count = 0;
    // The loop stops at two, since the merge needs exactly one term with variables.
    for (int i = 0; i < m_children.count() && count < 2; ++i) {
        if (isTermWithVariables(m_children.at(i))) {
            withVariables = m_children.at(i);
            ++count;
        }
    }
    // A lone variable term absorbs the number: [6, x] becomes [6x], and the single-child product
    // is then replaced by 6x.
    if (count == 1) {
        withVariables->m_term *= collector->m_term;
        termChanged(withVariables);
        m_children.removeItem(collector);
        delete collector;
        changed = true;
    }
    if (changed)
        markUnsimplified();
    if (m_children.count() == 1)
        replaceByChild(0);
}

void MExpression::mergeConstantQuotients()
{
    if (m_nodeType != Product)
        return;
    MExpression* q = nullptr;
    // Every later constant quotient is multiplied into the first, numerator by numerator and
    // denominator by denominator: (1/2)(3/4) becomes 3/8. i does not advance after a deletion.
    for (int i = 0; i < m_children.count();) {
        MExpression* r = m_children.at(i);
        if (!r->isConstantQuotient()) {
            ++i;
            continue;
        }
        if (q == nullptr) {
            q = r;
            ++i;
            continue;
        }
        q->child(0)->m_term *= r->child(0)->m_term;
        q->child(1)->m_term *= r->child(1)->m_term;
        termChanged(q->child(0));
        termChanged(q->child(1));
        m_children.deleteAt(i);
        markUnsimplified();
        q->markUnsimplified();
        q->tidyProducts(false);
        // Tidying may have made q a term: it collects no more.
        if (!q->isConstantQuotient())
            q = nullptr;
    }
    if (m_children.count() == 1)
        replaceByChild(0);
}

void MExpression::moveConstantIntoQuotient()
{
    if (m_nodeType != Product)
        return;
    // The target is the first constant quotient or, failing that, the first quotient with a number
    // numerator.
    MExpression* target = nullptr;
    for (int i = 0; i < m_children.count() && target == nullptr; ++i) {
        if (m_children.at(i)->isConstantQuotient())
            target = m_children.at(i);
    }
    for (int i = 0; i < m_children.count() && target == nullptr; ++i) {
        if (hasNumberNumerator(m_children.at(i)))
            target = m_children.at(i);
    }
    if (target == nullptr)
        return;

    // Only the first number term moves into the target's numerator, so 3·(1/4) becomes 3/4, and
    // the method returns at once.
    for (int i = 0; i < m_children.count(); ++i) {
        MExpression* n = m_children.at(i);
        if (!isNumberTerm(n))
            continue;
        target->child(0)->m_term *= n->m_term;
        termChanged(target->child(0));
        m_children.deleteAt(i);
        markUnsimplified();
        target->markUnsimplified();
        target->tidyProducts(false);
        if (m_children.count() == 1)
            replaceByChild(0);
        return;
    }

    // Without a number term, a single term with variables gives its coefficient to the target:
    // (1/4)·6x becomes (6/4)·x before the target is tidied. An imaginary coefficient leaves i with
    // the variables and moves only the real part.
    MExpression* withVariables = nullptr;
    int count = 0;
    for (int i = 0; i < m_children.count(); ++i) {
        if (isTermWithVariables(m_children.at(i))) {
            withVariables = m_children.at(i);
            ++count;
        }
    }
    if (count != 1)
        return;
    MNumber c = withVariables->m_term.coefficient();
    const bool imaginary = c.isImaginary();
    c.clearImaginary();
    withVariables->m_term.setCoefficient(imaginary ? MNumber(1, true) : MNumber(1));
    termChanged(withVariables);
    target->child(0)->m_term *= MTerm(c);
    termChanged(target->child(0));
    markUnsimplified();
    target->markUnsimplified();
    target->tidyProducts(false);
}

void MExpression::crossCancelQuotients()
{
    if (m_nodeType != Product)
        return;
    MExpression* cq = nullptr;
    MExpression* tq = nullptr;
    // A second constant quotient or a second term quotient makes the method return with nothing
    // changed.
    for (int i = 0; i < m_children.count(); ++i) {
        MExpression* c = m_children.at(i);
        if (c->isConstantQuotient()) {
            if (cq != nullptr)
                return;
            cq = c;
        } else if (isTermQuotient(c)) {
            if (tq != nullptr)
                return;
            tq = c;
        }
    }
    if (cq == nullptr || tq == nullptr)
        return;
    MTerm& cn = cq->child(0)->m_term;
    MTerm& cd = cq->child(1)->m_term;
    MTerm& tn = tq->child(0)->m_term;
    MTerm& td = tq->child(1)->m_term;
    // Each numerator is cancelled against the other denominator before multiplying: (2/3)·(x/4)
    // gives 1 and 2 from 2 and 4, so the result is x/6.
    cancelCommonFactors(cn, td);
    cancelCommonFactors(cd, tn);
    tn *= cn;
    td *= cd;
    termChanged(tq->child(0));
    termChanged(tq->child(1));
    tq->markUnsimplified();
    m_children.removeItem(cq);
    delete cq;
    markUnsimplified();
    if (m_children.count() == 1)
        replaceByChild(0);
}

bool MExpression::quotientsFirst()
{
    if (m_nodeType != Product)
        return false;
    bool nonQuotientSeen = false;
    bool needed = false;
    // The reorder runs only when a quotient follows a non-quotient. True is returned for any
    // product, even if nothing moved.
    for (int i = 0; i < m_children.count(); ++i) {
        const bool quotient = m_children.at(i)->nodeType() == Quotient;
        if (quotient && nonQuotientSeen)
            needed = true;
        nonQuotientSeen = nonQuotientSeen || !quotient;
    }
    if (!needed)
        return true;
    std::vector<MExpression*> quotients;
    std::vector<MExpression*> others;
    // A stable split: quotients first, then the rest, each in their old order; only the layout is
    // invalidated.
    for (int i = 0; i < m_children.count(); ++i) {
        MExpression* c = m_children.at(i);
        (c->nodeType() == Quotient ? quotients : others).push_back(c);
    }
    m_children.clear();
    for (MExpression* c : quotients)
        m_children.append(c);
    for (MExpression* c : others)
        m_children.append(c);
    m_layout.invalidate();
    return true;
}

bool MExpression::absorbLeadingMinusOne()
{
    if (m_nodeType == TermNode)
        return false;
    // Payload nodes pass it on to the expressions they hold: a vector to its
    // components, a vector variable to an expression subscript.
    if (MExpVectorBase* vector = vectorPayload()) {
        bool changed = false;
        // Components are read 1-based from the single column of the component matrix.
        for (int i = 1; i <= vector->dimension(); ++i) {
            if (MExpression* component = vector->componentMatrix().at(i, 1))
                changed = component->absorbLeadingMinusOne() || changed;
        }
        if (changed)
            m_layout.invalidate();
        return changed;
    }
    if (m_nodeType == VectorVariable && m_vectorVar) {
        return m_vectorVar->factor.rewriteSubscript();
    }
    // A matrix passes it to its elements; an integral to its integrand, its
    // variable and each bound that holds an expression.
    if (MMatrix* matrix = this->matrix()) {
        bool changed = false;
        for (int r = 1; r <= matrix->rows(); ++r) {
            for (int c = 1; c <= matrix->columns(); ++c)
                changed = matrix->at(r, c)->absorbLeadingMinusOne() || changed;
        }
        if (changed)
            m_layout.invalidate();
        return changed;
    }
    if (MIntegral* integral = this->integral()) {
        bool changed = integral->absorbLeadingMinusOne();
        if (changed)
            m_layout.invalidate();
        return changed;
    }
    // Other payload types are left unchanged.
    if (isPayloadType(m_nodeType))
        return false;
    bool changed = false;
    for (int i = 0; i < m_children.count(); ++i)
        changed = m_children.at(i)->absorbLeadingMinusOne() || changed;
    // After the children, a product that starts with -1 and whose next factor is negative loses
    // the -1 and negates that factor's leading term: -1·(-2x)·y becomes 2x·y.
    if (m_nodeType == Product && m_children.count() > 1 && m_children.at(0)->equalsInteger(-1) &&
        m_children.at(1)->isNegative()) {
        m_children.deleteAt(0);
        m_children.at(0)->negateLeadingTerm();
        changed = true;
    }
    if (changed)
        m_layout.invalidate();
    return changed;
}

void MExpression::negateLeadingTerm()
{
    std::vector<MExpression*> path;
    MExpression* node = this;
    // Walks down the first children to a term; a node with no children on the way ends the walk
    // with nothing changed.
    while (node->m_nodeType != TermNode) {
        if (node->m_children.count() == 0)
            return;
        path.push_back(node);
        node = node->m_children.at(0);
    }
    node->m_term.negate();
    node->invalidateLayout();
    // Every node on the path is re-laid out, since its printed form shows that term.
    for (MExpression* p : path)
        p->m_layout.invalidate();
}

namespace {

// Post-order: every product becomes one quotient when it holds a quotient
// factor, then is tidied.
void productsToQuotients(MExpression& node)
{
    // Children go first, so an outer product sees its inner products already turned into
    // quotients.
    for (int i = 0; i < node.childCount(); ++i)
        productsToQuotients(*node.child(i));
    if (node.nodeType() == MExpression::Product) {
        node.productToQuotient(0, nullptr);
        node.tidy();
    }
}

} // namespace

void MExpression::rewriteWithPositiveExponents()
{
    // The structural steps all run with mode 643. Resetting the simplified state afterwards makes
    // later passes look at the node again before the cosmetic steps.
    rootsToPowers(643, nullptr, true);
    combineLikeBases(643, nullptr);
    cancelFactorPairs(643, nullptr);
    moveNegativeExponents(643, 1, nullptr);
    setSimplifiedState(NotSimplified, false);
    tidy();
    absorbLeadingMinusOne();
    pullConstantDenominators(true);
    productsToQuotients(*this);
}

void MExpression::removeZerosAndOnes()
{
    for (int i = 0; i < m_children.count(); ++i)
        m_children.at(i)->removeZerosAndOnes();

    switch (m_nodeType) {
    case Sum: {
        mergeNestedChildren();
        // Zeros are removed from the end, one per round, while more than one child remains, so 0 +
        // x + 0 becomes x and a sum of zeros keeps a single 0.
        while (m_children.count() > 1) {
            int zero = -1;
            for (int i = m_children.count() - 1; i >= 0 && zero < 0; --i) {
                if (m_children.at(i)->equalsInteger(0))
                    zero = i;
            }
            if (zero < 0)
                break;
            m_children.deleteAt(zero);
            markUnsimplified();
        }
        if (m_children.count() == 1)
            replaceByChild(0);
        break;
    }
    case Product: {
        // A one-factor product is replaced before any factor is indexed.
        if (m_children.count() == 1) {
            replaceByChild(0);
            break;
        }
        mergeNestedChildren();
        while (dropUnitFactor()) {
        }
        MExpression* first = m_children.at(0);
        MExpression* second = m_children.at(1);
        // A number times a term whose coefficient is 1 becomes one term: 3·x becomes 3x.
        if (m_children.count() == 2 && isTermNode(first) && first->m_term.variables().isEmpty() &&
            isTermNode(second) && second->m_term.coefficient().isInteger(1)) {
            first->m_term *= second->m_term;
            termChanged(first);
            replaceByChild(0);
        } else {
            collapseZivodiChild();
        }
        break;
    }
    case Quotient:
        dropUnitFactor();
        break;
    case Power:
        // An exponent of exactly 1 is dropped: x^1 becomes x.
        if (m_children.count() == 2 && isTermNode(m_children.at(1)) &&
            m_children.at(1)->m_term.isInteger(1))
            replaceByChild(0);
        break;
    default:
        break;
    }
}
