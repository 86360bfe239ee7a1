// The two per-node passes that most simplification modes are made of: the
// standard pass (the body of mode 600) and the factoring pass (the body of
// mode 601). Each dispatches on the node type to the type's own pass; sums,
// quotients and limits have their standard steps here, and sums their
// factoring steps. The passes of products, powers, roots, logarithms,
// functions and the factoring algorithms live with their own concerns.

#include "Common/composite/MExpVector.h"
#include "Common/composite/MMatrix.h"
#include "Common/expression/MExpression.h"
#include "Common/expression/MSimplifyMemo.h"
#include "Common/expression/MSimplifyOptions.h"
#include "Common/expression/MWorkBudget.h"
#include "Common/numbers/MTerm.h"
#include "Common/numbers/MVariableFactor.h"

namespace {

// No rule knows a node of an unknown type (only a damaged record holds one,
// the reader keeping the types it reads), and the quotient and sum passes
// would re-enter each other around it until the budget ended: the request
// meeting one is refused at once. True for such a node.
bool refuseUnknownNodeType(int nodeType)
{
    if (MExpression::isKnownNodeType(nodeType)) {
        return false;
    }
    MWorkBudget::refuse();
    return true;
}

// The nesting of per-node passes on this thread. Without a depth budget a
// node that keeps turning into another shape would re-enter the passes
// without end; past this depth the node is made illegal instead.
thread_local int t_passDepth = 0;
constexpr int kMaxPassDepth = 400;

// Lowers the depth budget (when one is set) for the work of one node and
// raises it again when the node is finished.
class NodeBudget
{
public:
    NodeBudget(MSimplifyOptions* options) : m_options(options)
    {
        ++t_passDepth;
        MSimplifyMemoEntry::noteDepth(t_passDepth);
        if (t_passDepth > kMaxPassDepth) {
            m_spent = true;
            MSimplifyMemoEntry::noteDepthSpent();
            return;
        }
        if (m_options && m_options->depthBudget >= 0) {
            if (m_options->depthBudget == 0) {
                m_spent = true;
                MSimplifyMemoEntry::noteDepthSpent();
                return;
            }
            --m_options->depthBudget;
            m_lowered = true;
        }
    }
    ~NodeBudget()
    {
        --t_passDepth;
        if (m_lowered) {
            ++m_options->depthBudget;
        }
    }
    NodeBudget(const NodeBudget&) = delete;
    NodeBudget& operator=(const NodeBudget&) = delete;
    bool spent() const { return m_spent; }

private:
    MSimplifyOptions* m_options;
    bool m_spent = false;
    bool m_lowered = false;
};

// A term of the tree holds the infinity symbol.
bool containsInfinity(const MExpression& e)
{
    if (e.nodeType() == MExpression::TermNode) {
        return e.term().containsPlainSymbol(MSymbol::Infinity);
    }
    for (int i = 0; i < e.childCount(); ++i) {
        if (containsInfinity(*e.child(i))) {
            return true;
        }
    }
    return false;
}

// Whether a pass of this node type enters the node's children (the standard
// pass when standard is set, else the factored pass). The children of other
// nodes are left as they are by design.
bool passEntersChildren(int nodeType, bool standard)
{
    switch (nodeType) {
    case MExpression::Sum:
    case MExpression::Product:
    case MExpression::Quotient:
    case MExpression::Power:
    case MExpression::AbsoluteValue:
    case MExpression::Root:
    case MExpression::Logarithm:
    case MExpression::Sine:
    case MExpression::Cosine:
    case MExpression::Tangent:
    case MExpression::Secant:
    case MExpression::Cosecant:
    case MExpression::Cotangent:
    case MExpression::InverseSine:
    case MExpression::InverseCosine:
    case MExpression::InverseTangent:
    case MExpression::InverseSecant:
    case MExpression::InverseCosecant:
    case MExpression::InverseCotangent:
    case MExpression::GreatestInteger:
    case MExpression::Factorial:
    case MExpression::Permutations:
    case MExpression::Combinations:
    case MExpression::Norm:
        return true;
    case MExpression::Limit:
    case MExpression::Composition:
    case MExpression::PrimeDerivative:
    case MExpression::LeibnizDerivative:
        return standard;
    default:
        return false;
    }
}

// How often a node's pass runs when its steps left work behind (a node of
// another type, or rewritten children). The passes settle in one or two more
// rounds; the bound keeps a rewrite that never settles finite.
constexpr int kMaxPassRounds = 4;

// The nodes below e that e's pass enters and that are unfinished: marked
// 850, or terms not normalized.
int unfinishedNodeCount(const MExpression& e, bool standard)
{
    if (!passEntersChildren(e.nodeType(), standard)) {
        return 0;
    }
    int count = 0;
    for (int i = 0; i < e.childCount(); ++i) {
        const MExpression* c = e.child(i);
        if (c->state() == MExpression::NotSimplified ||
            (c->nodeType() == MExpression::TermNode && c->term().state() != MTerm::Normalized)) {
            ++count;
        }
        count += unfinishedNodeCount(*c, standard);
    }
    return count;
}

// After round number `rounds` of a node's pass: whether the pass runs again.
// It does when the node changed its type during the round and no pass
// finished it as what it now is, or when nodes below it are left unfinished,
// unless an extra round left no fewer of them. `unfinished` carries the count
// from one round to the next.
bool needsAnotherRound(const MExpression& node, bool standard, int rounds, int typeBefore,
                       int& unfinished)
{
    if (!node.isLegal() || rounds >= kMaxPassRounds || MWorkBudget::runOut()) {
        return false;
    }
    const int mark = standard ? MExpression::Simplified : MExpression::FactoredDone;
    const int count = unfinishedNodeCount(node, standard);
    const bool settled = count == 0 || (rounds > 1 && count >= unfinished);
    unfinished = count;
    if (node.nodeType() != typeBefore && node.state() != mark) {
        return true;
    }
    return !settled;
}

} // namespace

// ---- Marks -------------------------------------------------------------------

// A node that a step rewrote (or built) after the passes had finished it and
// that no pass visited again.
bool MExpression::hasUnfinishedNode(bool standard) const
{
    return unfinishedNodeCount(*this, standard) > 0;
}

void MExpression::markClosingStepNodes(int state)
{
    const bool standard = state != FactoredDone;
    if (m_state == NotSimplified) {
        m_state = state;
        m_layout.invalidate();
    }
    if (m_nodeType == TermNode && m_term.state() != MTerm::Normalized) {
        m_term.normalize(standard ? 604 : 600);
        return;
    }
    if (!passEntersChildren(m_nodeType, standard)) {
        return;
    }
    for (int i = 0; i < m_children.count(); ++i) {
        m_children.at(i)->markClosingStepNodes(state);
    }
}

// ---- Standard pass ----------------------------------------------------------

void MExpression::simplifyStandardNode(MSimplifyOptions* options)
{
    if (refuseUnknownNodeType(m_nodeType)) {
        return;
    }
    if (m_state == Simplified) {
        return;
    }
    // Entering the node is a step; past the request's work budget the node
    // stays as it is, unfinished (checked before the memo, whose key alone
    // visits the whole subtree).
    if (!MWorkBudget::spend(1 + m_children.count())) {
        return;
    }
    const MSimplifyMemoEntry memo(*this, options, true, t_passDepth, kMaxPassDepth);
    if (memo.hit()) {
        return;
    }
    NodeBudget budget(options);
    if (budget.spent()) {
        clear();
        return;
    }
    // A step may turn the node into another type, or rewrite a child after
    // the child was finished, leaving work the earlier steps would have done
    // (a power that became a root of a root, a quotient whose terms were
    // multiplied after cancelling). The node's pass then runs again.
    int round = 0;
    int typeBefore = m_nodeType;
    int unfinished = 0;
again:
    switch (m_nodeType) {
    case Sum:
        simplifyStandardSum(options);
        break;
    case Product:
        simplifyProduct(options);
        break;
    case Quotient:
        simplifyStandardQuotient(options);
        break;
    case Power:
        simplifyPower(options);
        break;
    case TermNode:
        if (m_term.state() != MTerm::Normalized) {
            m_term.normalize(604);
        }
        break;
    case AbsoluteValue:
        simplifyAbs(options);
        break;
    case Root:
        simplifyRoot(options);
        break;
    case Logarithm:
        simplifyLog(options);
        break;
    case Sine:
    case Cosine:
    case Tangent:
    case Secant:
    case Cosecant:
    case Cotangent:
        simplifyTrig(options);
        break;
    case InverseSine:
    case InverseCosine:
    case InverseTangent:
    case InverseSecant:
    case InverseCosecant:
    case InverseCotangent:
        simplifyInverseTrig(options);
        break;
    case Limit:
        simplifyStandardLimit(options);
        break;
    case Composition:
        simplifyChildren(options);
        if (isLegal()) {
            mergeNestedChildren();
        }
        break;
    case EvaluationNode:
        simplifyEvaluation(options);
        break;
    case PrimeDerivative:
        simplifyChildren(options);
        break;
    case LeibnizDerivative:
        simplifyLeibniz(options);
        break;
    case GreatestInteger:
        simplifyFloor(options);
        break;
    case Factorial:
        simplifyFactorial(options);
        break;
    case Permutations:
        simplifyPermutation(options);
        break;
    case Combinations:
        simplifyCombination(options);
        break;
    case Norm:
        simplifyNorm(options);
        break;
    case MatrixNode:
        if (m_matrix) {
            m_matrix->simplifyAll(600);
        }
        break;
    case Vector2D:
    case Vector3D:
        // A vector simplifies its components.
        if (MExpVectorBase* vector = vectorPayload()) {
            vector->simplifyComponents(600);
        }
        break;
    default:
        // Summations, integrals and vector variables: nothing.
        break;
    }
    if (needsAnotherRound(*this, true, ++round, typeBefore, unfinished)) {
        typeBefore = m_nodeType;
        m_state = NotSimplified;
        goto again;
    }
    // A node made illegal on the way stays unsimplified, so that a later pass
    // never mistakes it for a finished one.
    if (isLegal()) {
        m_state = Simplified;
    }
    m_layout.invalidate();
}

void MExpression::simplifyChildren(MSimplifyOptions* options)
{
    if (!isLegal()) {
        return;
    }
    for (int i = 0; i < m_children.count(); ++i) {
        MExpression* c = m_children.at(i);
        c->simplifyStandardNode(options);
        if (!c->isLegal()) {
            clear();
            return;
        }
    }
}

void MExpression::simplifyStandardSum(MSimplifyOptions* options)
{
    for (int i = 0; i < m_children.count(); ++i) {
        MExpression* c = m_children.at(i);
        if (c->m_nodeType == Quotient) {
            c->simplifyFactoringNode(options);
        } else {
            c->simplifyStandardNode(options);
        }
        if (c->m_nodeType == Product) {
            c->simplifyStandardNode(options);
        }
        if (!c->isLegal()) {
            clear();
            return;
        }
    }
    mergeNestedChildren();
    addLikeTerms();
    combineByCommonFactor();
    addLikeTerms();
    applyZeroRules();
    collapseZivodiChild();
    combineOverCommonDenominator(801, options);
    collapseZivodiChild();
}

void MExpression::simplifyStandardQuotient(MSimplifyOptions* options)
{
    cancelTermFactors();
    cancelQuotientFactors(options);
    if (m_nodeType != Quotient) {
        simplifyStandardNode(options);
        return;
    }
    simplifyChildrenFactored(options);
    if (!isLegal()) {
        return;
    }
    cancelQuotientFactors(options);
    cancelTermFactors();
    if (m_nodeType != Quotient) {
        simplifyStandardNode(options);
        return;
    }
    simplifyChildren(options);
    if (!isLegal()) {
        return;
    }
    cancelQuotientFactors(options);
    cancelTermFactors();
    cancelTermFactors();
    applyZeroRules();
    dropUnitFactor();
    if (m_nodeType != Quotient) {
        simplifyStandardNode(options);
        return;
    }
    MExpression* denominator = m_children.at(1);
    if (denominator && denominator->m_nodeType == Quotient && denominator->childCount() == 2) {
        // a/(b/c) is a times c/b.
        MExpression* b = denominator->m_children.at(0);
        MExpression* c = denominator->m_children.at(1);
        denominator->m_children.replaceAt(0, c);
        denominator->m_children.replaceAt(1, b);
        denominator->markUnsimplified();
        m_nodeType = Product;
        markUnsimplified();
        simplifyStandardNode(options);
        return;
    }
    flattenNestedNumerator(801, options);
    cancelPolynomialFactors(801, options);
    rationalizeDenominator(801, options);
    makeDenominatorPositive(options);
    dropUnitFactor();
    collapseZivodiChild();
}

void MExpression::cancelPolynomialFactors(int mode, MSimplifyOptions* options)
{
    if (m_nodeType != Quotient || m_children.count() != 2 || !options ||
        options->cancelByExponents == 0) {
        return;
    }
    MExpression* numerator = m_children.at(0);
    MExpression* denominator = m_children.at(1);
    if (numerator->m_nodeType == TermNode && denominator->m_nodeType == TermNode) {
        return;
    }
    numerator->combineLikeFactors(options);
    denominator->combineLikeFactors(options);
    auto cancellable = [](const MExpression* e) {
        return e->m_nodeType == Power || e->m_nodeType == Product || e->m_nodeType == TermNode;
    };
    if (!cancellable(numerator) || !cancellable(denominator)) {
        return;
    }
    if (cancelPowersAcross(*this, *numerator, *denominator)) {
        markUnsimplified();
        if (mode == 800) {
            simplifyFactoringNode(options);
        } else {
            simplifyStandardNode(options);
        }
    }
}

void MExpression::simplifyStandardLimit(MSimplifyOptions* options)
{
    simplifyChildren(options);
    if (!isLegal() || m_children.count() < 3) {
        return;
    }
    if (resolveLimitAbsoluteValues()) {
        MExpression* body = m_children.at(2);
        body->markUnsimplified();
        body->simplifyStandardNode(options);
        if (!body->isLegal()) {
            clear();
            return;
        }
    }
    evaluateLimitBySubstitution(801, options);
}

bool MExpression::evaluateLimitBySubstitution(int mode, MSimplifyOptions* options)
{
    if (m_nodeType != Limit || m_children.count() < 3) {
        return false;
    }
    if (containsInfinity(*this) || hasNodeOfType(GreatestInteger, true)) {
        return false;
    }
    MExpression replaced;
    if (!m_children.at(2)->replacementIsWellFormed(*m_children.at(0), *m_children.at(1),
                                                   replaced)) {
        return false;
    }
    const int angle = m_angleUnit;
    takeFrom(replaced);
    setDisplayCode(angle, true);
    markUnsimplified();
    if (mode == 800) {
        simplifyFactoringNode(options);
    } else if (mode == 801) {
        simplifyStandardNode(options);
    }
    return true;
}

// ---- Factoring pass -----------------------------------------------------

void MExpression::simplifyFactoringNode(MSimplifyOptions* options)
{
    if (refuseUnknownNodeType(m_nodeType)) {
        return;
    }
    if (m_state == FactoredDone) {
        return;
    }
    // Entering the node is a step; past the request's work budget the node
    // stays as it is, unfinished (checked before the memo, whose key alone
    // visits the whole subtree).
    if (!MWorkBudget::spend(1 + m_children.count())) {
        return;
    }
    const MSimplifyMemoEntry memo(*this, options, false, t_passDepth, kMaxPassDepth);
    if (memo.hit()) {
        return;
    }
    NodeBudget budget(options);
    if (budget.spent()) {
        clear();
        return;
    }
    // As in the standard pass: a node that changed its type, or whose
    // children were rewritten after they were finished, is passed again.
    int round = 0;
    int typeBefore = m_nodeType;
    int unfinished = 0;
again:
    switch (m_nodeType) {
    case Sum:
        simplifyFactoringSum(options);
        break;
    case Product:
        simplifyProductFactored(options);
        break;
    case Quotient:
        simplifyQuotientFactored(options);
        break;
    case Power:
        simplifyPowerFactored(options);
        break;
    case TermNode:
        m_term.normalize(600);
        break;
    case AbsoluteValue:
        simplifyAbsFactored(options);
        break;
    case Root:
        simplifyRootFactored(options);
        break;
    case Logarithm:
        simplifyLogFactored(options);
        break;
    case Sine:
    case Cosine:
    case Tangent:
    case Secant:
    case Cosecant:
    case Cotangent:
        simplifyChildrenFactored(options);
        if (isLegal()) {
            exactTrigNode();
        }
        break;
    case InverseSine:
    case InverseCosine:
    case InverseTangent:
    case InverseSecant:
    case InverseCosecant:
    case InverseCotangent:
        simplifyChildrenFactored(options);
        if (isLegal()) {
            exactInverseTrigNode();
        }
        break;
    case EvaluationNode:
        simplifyEvaluationFactored(options);
        break;
    case GreatestInteger:
        simplifyFloorFactored(options);
        break;
    case Factorial:
        simplifyFactorialFactored(options);
        break;
    case Permutations:
        simplifyPermutationFactored(options);
        break;
    case Combinations:
        simplifyCombinationFactored(options);
        break;
    case Norm:
        simplifyNormFactored(options);
        break;
    case MatrixNode:
        if (m_matrix) {
            m_matrix->simplifyAll(601);
        }
        break;
    case Vector2D:
    case Vector3D:
        if (MExpVectorBase* vector = vectorPayload()) {
            vector->simplifyComponents(601);
        }
        break;
    default:
        // Limits, compositions, derivatives, summations and integrals are
        // left as they are.
        break;
    }
    if (needsAnotherRound(*this, false, ++round, typeBefore, unfinished)) {
        typeBefore = m_nodeType;
        m_state = NotSimplified;
        goto again;
    }
    if (isLegal()) {
        m_state = FactoredDone;
    }
    m_layout.invalidate();
}

void MExpression::simplifyChildrenFactored(MSimplifyOptions* options)
{
    if (!isLegal()) {
        return;
    }
    for (int i = 0; i < m_children.count(); ++i) {
        MExpression* c = m_children.at(i);
        c->simplifyFactoringNode(options);
        if (!c->isLegal()) {
            clear();
            return;
        }
    }
}

void MExpression::simplifyFactoringSum(MSimplifyOptions* options)
{
    mergeNestedChildren();
    if (collapseZivodiChild()) {
        simplifyFactoringNode(options);
        return;
    }
    MExpression standard(*this);
    standard.simplifyStandardNode(options);
    if (standard.m_nodeType == TermNode) {
        takeFrom(standard);
        return;
    }
    simplifyChildrenFactored(options);
    if (!isLegal()) {
        return;
    }
    if (isIdentical(standard)) {
        factorSum(options);
        return;
    }
    factorSum(options);
    if (standard.m_nodeType == Sum) {
        standard.factorSum(options);
    }
    bool replace = false;
    if (standard.m_nodeType == Sum && m_nodeType == Sum) {
        replace = standard.complexity() < complexity() ||
                  (hasProductWithSumFactor() && !standard.hasProductWithSumFactor());
    } else if (standard.m_nodeType == Product) {
        replace = m_nodeType != Product;
    } else if (standard.m_nodeType == TermNode) {
        replace = m_nodeType != TermNode;
    }
    if (replace && standard.isLegal()) {
        takeFrom(standard);
    }
}

int MExpression::factorSum(MSimplifyOptions* options)
{
    if (m_nodeType != Sum || MWorkBudget::runOut()) {
        return 1;
    }
    mergeNestedChildren();
    addLikeTerms();
    combineByCommonFactor();
    addLikeTerms();
    applyZeroRules();
    collapseZivodiChild();
    combineOverCommonDenominator(800, options);
    if (m_nodeType != Sum) {
        return 1;
    }
    if (factorIntegerPolynomial(10000, options) != 0) {
        return 1;
    }
    factorOutCommonFactor(options);
    if (m_nodeType != Sum) {
        return 1;
    }
    double largest = 0.0;
    if (!largestNumber(largest)) {
        return 1;
    }
    if (largest < 10000.0) {
        const int deg = degree(false, false);
        if (deg > 1) {
            if (m_nodeType == Sum) {
                factorTwoSquares(options);
            }
            if (m_nodeType == Sum) {
                factorTrinomial(options);
            }
            if (m_nodeType == Sum) {
                factorCubicForm(options);
            }
            if (m_nodeType == Sum) {
                factorByRationalRoots(deg, options);
            }
        }
        if (m_nodeType == Sum) {
            factorByGrouping();
        }
    }
    return 1;
}
