// Questions asked of a node or its tree, the accessors that copy a part of a
// tree out, the structural comparison of two trees, and the small structural
// rewrites that other operations build on.

#include "Common/composite/MEvaluation.h"
#include "Common/composite/MExpVector.h"
#include "Common/composite/MIntegral.h"
#include "Common/composite/MMatrix.h"
#include "Common/composite/MSummation.h"
#include "Common/composite/MVectorVar.h"
#include "Common/expression/MExpression.h"
#include "Common/expression/MSimplifyMemo.h"
#include "Common/expression/MWorkBudget.h"
#include "Common/numbers/MNumber.h"
#include "Common/numbers/MVariableFactor.h"
#include "Common/numbers/MVariableList.h"
#include "util/core/NumericHelpers.h"

#include <cmath>
#include <optional>
#include <vector>

bool MExpression::equalsInteger(int n) const
{
    // Only a term can equal an integer; a sum such as 1 + 1 is not 2 here.
    return m_nodeType == TermNode && m_term.isInteger(n);
}

bool MExpression::isNegative() const
{
    // Looks only at the leading factor: (-3x)(y) and the quotient -2/5 are negative through their
    // first child, while a sum is never judged negative.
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

bool MExpression::showsLeadingMinus() const
{
    switch (m_nodeType) {
    case TermNode:
        // An imaginary coefficient is judged by its real part once the imaginary flag is cleared,
        // so -2i shows a minus through -2.
        if (m_term.coefficient().isImaginary()) {
            MNumber real = m_term.coefficient();
            real.clearImaginary();
            return real.isNegative();
        }
        return isNegative();
    case Product:
    case Quotient: {
        // A product or numerator led by a negative imaginary term (-2i sqrt 3)
        // starts with its minus as much as one led by a negative real does.
        // A sum in front is no sign of the whole: its first term's minus
        // negates that term alone.
        const MExpression* first = m_children.isEmpty() ? nullptr : m_children.at(0);
        return first != nullptr && first->m_nodeType != Sum && first->showsLeadingMinus();
    }
    case Sum: {
        // A sum inside a sum is written without parentheses, so its first
        // term's minus is the sign between it and what comes before.
        const MExpression* first = m_children.isEmpty() ? nullptr : m_children.at(0);
        return first != nullptr && first->showsLeadingMinus();
    }
    default:
        return false;
    }
}

bool MExpression::getInteger(int& out) const
{
    // Fails for a term that has variables, or for a coefficient that is not of integer kind or is
    // imaginary; out is written only on success.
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
    // At least two children are required, and both must be terms that are constant in the sense of
    // isConstant(true, true), for example 3/4.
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
    // Also accepts a signed fraction of exactly two factors, +1 or -1 followed by a numeric
    // fraction, such as (-1)(3/4).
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
    // An explicit stacked style always stacks and an inline style never does. The automatic style
    // stacks only two plain terms whose coefficients are not mixed numbers, so 3/4 stacks and a
    // mixed number over a term does not.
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
    // A node is flat when it and every child can be drawn on one line. The listed types count as
    // flat only if all their children are flat, and a quotient only in the inline style. Payload
    // nodes ask their payload instead of their children.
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
    case EvaluationNode:
        return m_evaluation && m_evaluation->isFlat();
    case VectorVariable:
        return m_vectorVar && m_vectorVar->isFlat();
    case Vector2D:
    case Vector3D:
        return vectorPayload() && vectorPayload()->isFlat();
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
    // Summations, limits and integrals are big operators; inside a term only a tall subscript
    // counts, and the children of a term are not searched.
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
    // Looks at direct children only, one level down.
    for (int i = 0; i < m_children.count(); ++i) {
        if (m_children.at(i)->m_nodeType == nodeType) {
            return true;
        }
    }
    return false;
}

bool MExpression::treeContainsType(int nodeType) const
{
    // Walks the child tree only; it does not look into term subscripts or payloads, which
    // containsType does.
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
    // A term has no children to search, so its subscripts are the only place left to look, and the
    // search stops there.
    if (m_nodeType == TermNode) {
        return m_term.subscriptsContainNodeType(nodeType);
    }
    // Payload nodes have their content searched as well as any children.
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
    // A limit carries its side as a fourth child; left means that child is equivalent to -1, right
    // means it is equivalent to 1.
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
    // A nodeType of 0 means this node's own type. Each trig function maps to its inverse and back,
    // and any other type gives 0.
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
    // A function and its inverse share an index. The order is sin 0, cos 1, tan 2, csc 3, sec 4,
    // cot 5, and anything else gives -1.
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

// Counts nodes pre-order, taking one from limit per node, and stops at the first node past the
// limit. limit 3 on a sum of three terms (four nodes) reaches -1 on the last term and gives false.
// On success limit holds the number of nodes still allowed.
bool hasAtMostNodes(const MExpression& e, int& limit)
{
    if (--limit < 0) {
        return false;
    }
    for (int i = 0; i < e.childCount(); ++i) {
        if (!hasAtMostNodes(*e.child(i), limit)) {
            return false;
        }
    }
    return true;
}

bool MExpression::isIdentical(const MExpression& other) const
{
    // Strict structural equality: the same node type, terms equal by ==, and children equal in the
    // same order, so x + y is not identical to y + x.
    if (this == &other) {
        return true;
    }
    if (m_nodeType != other.m_nodeType) {
        return false;
    }
    if (m_nodeType == TermNode) {
        return m_term == other.m_term;
    }
    if (isPayloadType(m_nodeType)) {
        // Payload nodes are identical only through their payloads.
        return payloadEquals(other, false);
    }
    if (m_children.count() != other.m_children.count()) {
        return false;
    }
    for (int i = 0; i < m_children.count(); ++i) {
        if (!m_children.at(i)->isIdentical(*other.m_children.at(i))) {
            return false;
        }
    }
    return true;
}

// --- equivalence and variables (simplification) ---
namespace {
// How deeply comparisons that simplified a copy are nested on this thread.
thread_local int t_equivalenceSimplifyDepth = 0;
// Only the outermost comparison brings copies to the standard form; at depth 1 and deeper,
// comparisons go node by node.
constexpr int kMaxEquivalenceSimplifyDepth = 1;
} // namespace

int equivalenceSimplifyDepth()
{
    return t_equivalenceSimplifyDepth;
}
// --- end equivalence and variables ---

namespace {

// A comparison that brings copies to the standard form: the passes inside
// it compare without simplifying.
struct EquivalenceDepthGuard
{
    // Every comparison that simplifies copies holds one guard for as long as it runs. Copying is
    // deleted so that each increment is undone exactly once.
    EquivalenceDepthGuard() { ++t_equivalenceSimplifyDepth; }
    ~EquivalenceDepthGuard() { --t_equivalenceSimplifyDepth; }
    EquivalenceDepthGuard(const EquivalenceDepthGuard&) = delete;
    EquivalenceDepthGuard& operator=(const EquivalenceDepthGuard&) = delete;
};

} // namespace

bool MExpression::isEquivalent(const MExpression& other) const
{
    // With no comparison sides, each call that needs the standard form builds a new simplified
    // copy.
    return isEquivalentThrough(other, nullptr, nullptr);
}

bool MExpression::isEquivalent(const MExpression& other, const MComparisonForm& mine,
                               const MComparisonForm& theirs) const
{
    // The given forms are used in place of simplifying this tree or the other one.
    const MComparisonSide a(*this, mine);
    const MComparisonSide b(other, theirs);
    return isEquivalentThrough(other, &a, &b);
}

bool MExpression::isEquivalent(const MComparisonSide& mine, const MComparisonSide& theirs)
{
    // The forms come from the sides and are made at most once per side, so a side compared many
    // times is simplified only once.
    return mine.tree().isEquivalentThrough(theirs.tree(), &mine, &theirs);
}

const MComparisonForm& MComparisonSide::form() const
{
    // A form handed in is used as it is. Otherwise the form is made on first use and kept in the
    // shared store, when there is one, or in this side's own slot.
    if (m_given) {
        return *m_given;
    }
    std::optional<MComparisonForm>& store = m_store ? *m_store : m_made;
    if (!store) {
        store.emplace(m_tree->comparisonForm());
    }
    return *store;
}

MComparisonForm MExpression::comparisonForm() const
{
    // Made as isEquivalent makes it, in the same surroundings.
    const EquivalenceDepthGuard guard;
    const MSimplifyMemoScope memoScope;
    const MWorkBudget budget;
    MExpression standard(*this);
    if (standard.m_state != Simplified) {
        standard.simplifyStandardNode(nullptr);
    }
    const bool reached = !budget.exhausted();
    return MComparisonForm{std::move(standard), reached};
}

bool MExpression::isEquivalentThrough(const MExpression& other, const MComparisonSide* mine,
                                      const MComparisonSide* theirs) const
{
    // Past the work budget nothing more is shown equivalent, so that loops
    // of comparisons end quickly.
    if (!isLegal() || !other.isLegal() || MWorkBudget::runOut()) {
        return false;
    }
    // Two terms are compared as they stand, with no simplification.
    if (m_nodeType == TermNode && other.m_nodeType == TermNode) {
        return m_term == other.m_term;
    }
    if (isIdentical(other)) {
        return true;
    }
    // Two powers without variables other than e and pi are compared by value. For example 8^(1/3)
    // and 4^(1/2) both evaluate to 2 and match although their trees differ. Both must evaluate,
    // and the values must pass nearlyEqual.
    if (m_nodeType == Power && other.m_nodeType == Power && variableCount(true, true) == 0 &&
        other.variableCount(true, true) == 0) {
        double a = 0.0;
        double b = 0.0;
        return evaluate(a, 0, 0.0) && other.evaluate(b, 0, 0.0) && nearlyEqual(a, b, 4);
    }
    // --- equivalence and variables (simplification) ---
    // A side not yet in the standard form is compared through a copy that
    // went through the standard pass. The passes compare parts themselves;
    // a comparison that starts inside such a pass takes the trees as they
    // stand, so the two never recurse into each other without end.
    if ((m_state != Simplified || other.m_state != Simplified) &&
        t_equivalenceSimplifyDepth < kMaxEquivalenceSimplifyDepth) {
        // With both sides given, their forms are taken, and possibly cached. A side whose
        // simplification ran out of budget ends the comparison as not equivalent before the other
        // form is made.
        if (mine && theirs) {
            const MComparisonForm& a = mine->form();
            if (!a.reached) {
                return false;
            }
            const MComparisonForm& b = theirs->form();
            if (!b.reached) {
                return false;
            }
            // The guard puts the final comparison at depth 1, so it goes node by node on the two
            // standard forms.
            const EquivalenceDepthGuard guard;
            const MSimplifyMemoScope memoScope;
            const MWorkBudget budget;
            return a.standard.isEquivalent(b.standard);
        }
        const EquivalenceDepthGuard guard;
        // Passes at this depth compare without simplifying; the memo keeps
        // their results apart from the surrounding passes' by the depth.
        const MSimplifyMemoScope memoScope;
        // Sides too costly to bring to the standard form are not shown
        // equivalent.
        const MWorkBudget budget;
        // A side already in the standard form is read where it is; its copy's
        // steps are counted all the same, so that the budget runs out where
        // it always did.
        std::optional<MExpression> ownA;
        std::optional<MExpression> ownB;
        // An already simplified side is copied only when countCopySteps returns false; otherwise
        // it is read in place.
        if (m_state != Simplified || !countCopySteps()) {
            ownA.emplace(*this);
        }
        if (other.m_state != Simplified || !other.countCopySteps()) {
            ownB.emplace(other);
        }
        if (ownA && ownA->m_state != Simplified) {
            ownA->simplifyStandardNode(nullptr);
        }
        if (ownB && ownB->m_state != Simplified) {
            ownB->simplifyStandardNode(nullptr);
        }
        if (budget.exhausted()) {
            return false;
        }
        // The whole test again on the standard forms, without simplifying
        // again.
        const MExpression& a = ownA ? *ownA : *this;
        const MExpression& b = ownB ? *ownB : other;
        // a and b are now both in the standard form, or this is a nested comparison; with the
        // depth raised, this call ends up node by node.
        return a.isEquivalent(b);
    }
    return matchesNodeByNode(other);
}

bool MExpression::matchesNodeByNode(const MExpression& other) const
{
    if (!isLegal() || !other.isLegal()) {
        return false;
    }
    if (m_nodeType == TermNode && other.m_nodeType == TermNode) {
        return m_term == other.m_term;
    }
    // --- end equivalence and variables ---
    // Each pair of nodes compared is a step: a long sum compares every pair
    // of its addends, and each pair may be a deep tree.
    MWorkBudget::countStep();
    // The comparison of simplified trees, node by node.
    if (m_nodeType == PrimeDerivative && other.m_nodeType == PrimeDerivative &&
        m_children.count() >= 2 && other.m_children.count() >= 2) {
        // For a prime derivative, the first two children must match in order.
        for (int i = 0; i < 2; ++i) {
            if (!m_children.at(i)->isEquivalent(*other.m_children.at(i))) {
                return false;
            }
        }
        // A missing argument matches any argument.
        if (m_children.count() >= 3 && other.m_children.count() >= 3) {
            return m_children.at(2)->isEquivalent(*other.m_children.at(2));
        }
        return true;
    }
    // Nodes of different type or child count never match, and neither do types outside the range
    // from Sum to Norm.
    if (m_nodeType != other.m_nodeType || m_children.count() != other.m_children.count() ||
        m_nodeType < Sum || m_nodeType > Norm) {
        return false;
    }
    switch (m_nodeType) {
    case Sum:
    case Product:
        return childrenMatchUnordered(*this, other);
    case Limit:
        // A limit must approach from the same side, and its first three children must match in
        // order; the side child is checked only through sameLimitSide.
        if (m_children.count() < 3 || !sameLimitSide(*this, other)) {
            return false;
        }
        for (int i = 0; i < 3; ++i) {
            if (!m_children.at(i)->isEquivalent(*other.m_children.at(i))) {
                return false;
            }
        }
        return true;
    case Combinations: {
        // n and r are matched in order. r may also match n minus the other r, so C(n, r) can match
        // C(n, n - r).
        if (m_children.count() != 2) {
            return childrenMatchInOrder(*this, other);
        }
        const MExpression& n = *m_children.at(0);
        const MExpression& r = *m_children.at(1);
        const MExpression& otherN = *other.m_children.at(0);
        const MExpression& otherR = *other.m_children.at(1);
        // n choose r is n choose n - r.
        return n.isEquivalent(otherN) &&
               (r.isEquivalent(otherR) || r.isEquivalent(otherN - otherR));
    }
    default:
        if (isPayloadType(m_nodeType)) {
            // Payload nodes are equal only through their payloads.
            return payloadEquals(other, true);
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
    // Greedy matching: each child of a takes the first equivalent child of b still unused, and
    // that child is removed so it cannot match twice. x + x against x + y fails, because the
    // second x finds only y left.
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
    // A one-sided limit matches only a limit from the same side. Otherwise both limits must be
    // two-sided, that is, have three children or a fourth child that is neither -1 nor 1.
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
    // Only sums, products and compositions merge children of their own type; any other node is
    // left as it is.
    if (m_nodeType != Sum && m_nodeType != Product && m_nodeType != Composition) {
        return false;
    }
    if (!hasChildOfType(m_nodeType)) {
        return false;
    }
    // Once a child of the same type is present, the node is marked unsimplified and true is
    // returned, even if the matrix rule below keeps that child from being spliced.
    markUnsimplified();
    const bool product = m_nodeType == Product;
    bool matrixSeen = false;
    int i = 0;
    while (i < m_children.count()) {
        MExpression* child = m_children.at(i);
        const bool hasMatrix = product && child->containsType(MatrixNode);
        // In a product, a nested product is spliced in unless it holds a matrix and an earlier
        // child already held one. Only the first matrix-holding nested product is opened up; later
        // ones stay grouped.
        if (child->m_nodeType == m_nodeType && !(hasMatrix && matrixSeen)) {
            const int n = child->m_children.count();
            m_children.spliceChildren(i);
            // The spliced children are skipped, so a nested node inside them is not merged by this
            // call; flatten reaches those levels by working bottom up.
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
    // Children are flattened first, so a(b(cd)) merges from the inside out into abcd.
    for (int i = 0; i < m_children.count(); ++i) {
        m_children.at(i)->flatten();
    }
    if (m_nodeType != Sum && m_nodeType != Product) {
        return;
    }
    mergeNestedChildren();
    // A sum or product left with one child is replaced by that child.
    if ((m_nodeType == Sum || m_nodeType == Product) && m_children.count() == 1) {
        replaceByChild(0);
    }
}

bool MExpression::fractionCoefficientsToQuotients()
{
    // A term with a fractional coefficient becomes a quotient: 3/4 x becomes (3x)/4. An imaginary
    // flag goes to the numerator.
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
    // Payload nodes are not entered.
    if (isPayloadType(m_nodeType)) {
        return false;
    }
    bool changed = false;
    for (int i = 0; i < m_children.count(); ++i) {
        if (m_children.at(i)->fractionCoefficientsToQuotients()) {
            changed = true;
        }
    }
    // Only the layout is invalidated here; the terms that changed have already marked themselves
    // unsimplified.
    if (changed) {
        m_layout.invalidate();
    }
    return changed;
}

// ---- Predicates and value queries ------------------------------------------

namespace {

// A term whose variables are at most pi and e, and not imaginary.
bool isRealConstantTerm(const MTerm& term)
{
    return term.isConstant(true, true) && !term.isImaginary();
}

bool isPlainSymbolFactor(const MVariableFactor& f, char symbol)
{
    return f.symbol() == symbol && !f.hasSubscript();
}

// The factor is counted as a variable when pi and e are not.
bool isCountedVariable(const MVariableFactor& f)
{
    return !isPlainSymbolFactor(f, MSymbol::Pi) && !isPlainSymbolFactor(f, 'e');
}

// The term has a factor with the symbol (any subscript) and a nonzero
// exponent.
bool termHasSymbol(const MTerm& term, char symbol)
{
    // Only the symbol is compared, so x with any subscript counts as x.
    for (const MVariableFactor& f : term.factorArray(true)) {
        if (f.symbol() == symbol) {
            return true;
        }
    }
    return false;
}

} // namespace

bool MExpression::isNegativeNumber() const
{
    // Only a real constant term counts, so -2x and -2i are not negative numbers.
    return m_nodeType == TermNode && isRealConstantTerm(m_term) &&
           m_term.coefficient().isNegative();
}

bool MExpression::isPositiveNumber() const
{
    return m_nodeType == TermNode && isRealConstantTerm(m_term) &&
           m_term.coefficient() > MNumber(0);
}

bool MExpression::isNegativeValue() const
{
    double value = 0.0;
    // Decided by numeric evaluation, so it also works for non-terms, but a tree that cannot be
    // evaluated gives false.
    return evaluate(value, 0, 0.0) && value < 0;
}

bool MExpression::isDecimalConstant() const
{
    return m_nodeType == TermNode && isRealConstantTerm(m_term) && m_term.coefficient().isDecimal();
}

bool MExpression::isPlainVariable(bool allowImaginaryUnit, bool eIsVariable) const
{
    if (m_nodeType != TermNode) {
        return false;
    }
    // Judged on a normalized copy, so the term is read in its normal form while the node stays as
    // it is.
    MTerm term(m_term);
    term.normalize();
    const MVariableList& variables = term.variables();
    const MNumber coefficient = term.coefficient();
    // With allowImaginaryUnit, a term that is just i, with no variables, also counts.
    if (allowImaginaryUnit && variables.isEmpty() && coefficient.isImaginaryUnit()) {
        return true;
    }
    // Exactly one variable with coefficient 1 and exponent 1: x passes, while 2x and x^2 fail.
    // Plain pi never passes, and plain e passes only when eIsVariable.
    if (variables.count() != 1 || !coefficient.isInteger(1)) {
        return false;
    }
    const MVariableFactor& f = variables.at(0);
    return f.exponent() == 1 && !isPlainSymbolFactor(f, MSymbol::Pi) &&
           (eIsVariable || !isPlainSymbolFactor(f, 'e'));
}

bool MExpression::isTwoSidedLimit() const
{
    if (m_nodeType != Limit) {
        return false;
    }
    // A limit with three children has no side; with four it is two-sided unless the fourth child
    // equals -1 or 1.
    if (m_children.count() == 3) {
        return true;
    }
    return m_children.count() == 4 && !m_children.at(3)->equalsInteger(-1) &&
           !m_children.at(3)->equalsInteger(1);
}

bool MExpression::getIntegerValue(int& out) const
{
    if (m_nodeType != TermNode || m_term.hasVariables(true)) {
        return false;
    }
    const MNumber coefficient = m_term.coefficient();
    if (coefficient.isImaginary()) {
        return false;
    }
    // Unlike getInteger, the coefficient must be convertible by toInteger instead of being of
    // integer kind.
    qint32 value = 0;
    if (!coefficient.toInteger(value)) {
        return false;
    }
    out = value;
    return true;
}

bool MExpression::isInteger() const
{
    int value = 0;
    return getIntegerValue(value);
}

// Takes the coefficient alone and ignores variables, so 3x gives 3.
bool MExpression::termInteger(int& out) const
{
    if (m_nodeType != TermNode) {
        return false;
    }
    qint32 value = 0;
    if (!m_term.coefficient().toInteger(value)) {
        return false;
    }
    out = value;
    return true;
}

bool MExpression::leadingInteger(int& out) const
{
    // out is written only when an integer is found: a term's coefficient, the coefficient of a
    // term that leads a product, or 1 for a power whose base is a term. The result is true in
    // every case, so callers must set out first.
    qint32 value = 0;
    switch (m_nodeType) {
    case TermNode:
        if (m_term.coefficient().toInteger(value)) {
            out = value;
        }
        break;
    case Product: {
        const MExpression* first = m_children.at(0);
        if (first && first->m_nodeType == TermNode &&
            first->m_term.coefficient().toInteger(value)) {
            out = value;
        }
        break;
    }
    case Power: {
        const MExpression* base = m_children.at(0);
        if (base && base->m_nodeType == TermNode) {
            out = 1;
        }
        break;
    }
    default:
        break;
    }
    return true;
}

bool MExpression::hasNumberLargerThan(double limit) const
{
    // False when largestNumber finds no number.
    double largest = 0.0;
    return largestNumber(largest) && limit < largest;
}

// ---- Variables -------------------------------------------------------------

void MExpression::collectVariables(MVariableList& out) const
{
    if (m_nodeType == TermNode) {
        // A term that is equivalent to 0 adds nothing, so 0x brings no x.
        if (m_term.hasVariables(false) && !isEquivalent(MExpression(0))) {
            // Normalized, so that powers of i are no variables and like
            // factors are merged.
            MTerm term(m_term);
            term.normalize();
            out.mergeMaxExponents(term.variables());
        }
        return;
    }
    // Only children are visited, so variables inside payloads are not collected.
    for (int i = 0; i < m_children.count(); ++i) {
        m_children.at(i)->collectVariables(out);
    }
}

int MExpression::variableCount(bool excludeE, bool excludePi) const
{
    MVariableList variables;
    collectVariables(variables);
    return variables.variableCount(excludeE, excludePi);
}

bool MExpression::hasCountedVariable(bool excludeE, bool excludePi) const
{
    if (m_nodeType == TermNode) {
        // The terms that collectVariables takes, one at a time.
        if (!m_term.hasVariables(false) || isEquivalent(MExpression(0))) {
            return false;
        }
        MTerm term(m_term);
        term.normalize();
        return term.variables().variableCount(excludeE, excludePi) > 0;
    }
    for (int i = 0; i < m_children.count(); ++i) {
        if (m_children.at(i)->hasCountedVariable(excludeE, excludePi)) {
            return true;
        }
    }
    return false;
}

char MExpression::zivodiVariableOr(char fallback) const
{
    MVariableList variables;
    collectVariables(variables);
    char found = 0;
    int count = 0;
    for (int i = 0; i < variables.count(); ++i) {
        const MVariableFactor& f = variables.at(i);
        // Plain pi and e are never counted; subscripted ones are.
        if (isCountedVariable(f)) {
            found = f.symbol();
            ++count;
        }
    }
    // With no counted variable the fallback comes back, with exactly one its symbol, and with two
    // or more 0. For x + y the result is 0; for 2 pi it is the fallback.
    if (count == 0) {
        return fallback;
    }
    return count == 1 ? found : 0;
}

char MExpression::zivodiVariable() const
{
    return zivodiVariableOr(0);
}

CString MExpression::variableSymbols(bool excludeE, bool excludePi) const
{
    // The variables are gathered without multiplying the terms together, so
    // that x and 1/x in different terms do not cancel each other out.
    MVariableList variables;
    collectVariables(variables);
    return variables.symbols(excludeE, excludePi);
}

MTerm MExpression::variablePart(bool excludeE, bool excludePi) const
{
    if (m_nodeType == TermNode) {
        // A zero term contributes 1.
        if (isEquivalent(MExpression(0))) {
            return MTerm(1);
        }
        return m_term.variablePart(excludeE, excludePi);
    }
    MTerm product(1);
    // The children's variable parts are multiplied whatever the node type, so a quotient x/y gives
    // x y and a sum x + y gives x y too.
    for (int i = 0; i < m_children.count(); ++i) {
        product *= m_children.at(i)->variablePart(excludeE, excludePi);
    }
    return product;
}

bool MExpression::containsVariable(char symbol) const
{
    MVariableList variables;
    collectVariables(variables);
    for (int i = 0; i < variables.count(); ++i) {
        const MVariableFactor& f = variables.at(i);
        // Plain pi and e never match, even if asked for by symbol.
        if (f.symbol() == symbol && isCountedVariable(f)) {
            return true;
        }
    }
    return false;
}

bool MExpression::containsVariableOf(const MExpression& other) const
{
    // The other tree must have exactly one counted variable; otherwise the answer is false.
    const char symbol = other.zivodiVariable();
    return symbol != 0 && containsVariable(symbol);
}

namespace {

// A term holds the symbol among its factors; any other node holds it when a
// child does (searched from the last child), so a node without children
// never does.
bool holdsSymbol(const MExpression& e, char symbol)
{
    if (e.nodeType() == MExpression::TermNode) {
        return termHasSymbol(e.term(), symbol);
    }
    for (int i = e.childCount() - 1; i >= 0; --i) {
        if (holdsSymbol(*e.child(i), symbol)) {
            return true;
        }
    }
    return false;
}

} // namespace

char MExpression::firstAbsentSymbol(const char* symbols) const
{
    // The symbols are tried in order, and the first that no term in the tree holds is returned.
    // When every symbol is held, or symbols is null or empty, the result is 2.
    for (const char* c = symbols; c && *c; ++c) {
        if (!holdsSymbol(*this, *c)) {
            return *c;
        }
    }
    return 2;
}

bool MExpression::containsImaginary() const
{
    // Only terms carry imaginary values; payloads are not consulted.
    if (m_nodeType == TermNode) {
        return m_term.isImaginary();
    }
    for (int i = 0; i < m_children.count(); ++i) {
        if (m_children.at(i)->containsImaginary()) {
            return true;
        }
    }
    return false;
}

int MExpression::trigFunctionMask() const
{
    int mask = 0;
    // Each trig type sets the bit at its trigFunctionIndex, ORed over the whole tree: tan(x) +
    // sin(x) gives 4 | 1 = 5.
    const int index =
        m_nodeType >= Sine && m_nodeType <= Cotangent ? trigFunctionIndex(m_nodeType) : -1;
    if (index >= 0) {
        mask |= 1 << index;
    }
    for (int i = 0; i < m_children.count(); ++i) {
        mask |= m_children.at(i)->trigFunctionMask();
    }
    return mask;
}

bool MExpression::containsTrig() const
{
    // Inverse functions are not counted, since only these six types are searched.
    static const int kTypes[] = {Sine, Cosine, Tangent, Cosecant, Secant, Cotangent};
    for (int type : kTypes) {
        if (treeContainsType(type)) {
            return true;
        }
    }
    return false;
}

bool MExpression::containsTanSecCscCot() const
{
    return treeContainsType(Tangent) || treeContainsType(Secant) || treeContainsType(Cosecant) ||
           treeContainsType(Cotangent);
}

namespace {

// Pre-order: the first node of the type; with needVariables a node of the
// type without variables closes its own subtree to the search.
const MExpression* firstNodeOfType(const MExpression& e, int nodeType, bool needVariables)
{
    // The search is pre-order, so a node's own match beats any match among its children.
    if (e.nodeType() == nodeType) {
        // e and pi do not count as variables here; a node of the type with no other variables ends
        // its own branch, but the sibling branches are still searched.
        if (!needVariables || e.variableCount(true, true) > 0) {
            return &e;
        }
        return nullptr;
    }
    for (int i = 0; i < e.childCount(); ++i) {
        if (const MExpression* found = firstNodeOfType(*e.child(i), nodeType, needVariables)) {
            return found;
        }
    }
    return nullptr;
}

const MExpression* firstNodeOrPowerOfType(const MExpression& e, int nodeType)
{
    if (e.nodeType() == nodeType) {
        return &e;
    }
    // A power whose base has the type is returned as the whole power: for sin(x)^2 the result is
    // the power, not the sine.
    if (e.nodeType() == MExpression::Power && e.child(0) && e.child(0)->nodeType() == nodeType) {
        return &e;
    }
    for (int i = 0; i < e.childCount(); ++i) {
        if (const MExpression* found = firstNodeOrPowerOfType(*e.child(i), nodeType)) {
            return found;
        }
    }
    return nullptr;
}

// out becomes a copy of source, or the cleared node when there is none. The
// copy is taken before out changes, since source may lie inside out.
void copyOrClear(const MExpression* source, MExpression& out)
{
    if (source) {
        out = *source;
    } else {
        out.clear();
    }
}

} // namespace

bool MExpression::findNodeOfType(int nodeType, MExpression& out, bool needVariables) const
{
    const MExpression* found = firstNodeOfType(*this, nodeType, needVariables);
    copyOrClear(found, out);
    return found != nullptr;
}

bool MExpression::hasNodeOfType(int nodeType, bool needVariables) const
{
    return firstNodeOfType(*this, nodeType, needVariables) != nullptr;
}

bool MExpression::findNodeOrPowerOfType(int nodeType, MExpression& out) const
{
    const MExpression* found = firstNodeOrPowerOfType(*this, nodeType);
    copyOrClear(found, out);
    return found != nullptr;
}

// ---- Accessors -------------------------------------------------------------

bool MExpression::getNumerator(MExpression& out) const
{
    // A quotient's first child is taken whatever its child count.
    const MExpression* numerator = m_nodeType == Quotient ? m_children.at(0) : nullptr;
    copyOrClear(numerator, out);
    return numerator != nullptr;
}

bool MExpression::getDenominator(MExpression& out) const
{
    // A denominator is found only when the quotient has exactly two children.
    const MExpression* denominator =
        m_nodeType == Quotient && m_children.count() == 2 ? m_children.at(1) : nullptr;
    copyOrClear(denominator, out);
    return denominator != nullptr;
}

void MExpression::splitFraction(MExpression& numerator, MExpression& denominator) const
{
    // Both parts are copied before either output changes: an output may be
    // this node or lie inside it.
    if (m_nodeType == Quotient && m_children.count() == 2) {
        MExpression top(*m_children.at(0));
        MExpression bottom(*m_children.at(1));
        numerator = std::move(top);
        denominator = std::move(bottom);
    } else {
        // Anything that is not a two-child quotient splits as itself over 1: 3 gives 3 and 1.
        MExpression whole(*this);
        numerator = std::move(whole);
        denominator = MExpression(1);
    }
}

void MExpression::splitPower(MExpression& base, MExpression& exponent) const
{
    // Anything that is not a two-child power splits as itself to the power 1. Both parts are
    // copied before either output is written, as in splitFraction.
    if (m_nodeType == Power && m_children.count() == 2) {
        MExpression b(*m_children.at(0));
        MExpression e(*m_children.at(1));
        base = std::move(b);
        exponent = std::move(e);
    } else {
        MExpression whole(*this);
        base = std::move(whole);
        exponent = MExpression(1);
    }
}

bool MExpression::splitCoefficient(MExpression& coefficient, MExpression& variablePart) const
{
    // A non-term clears both outputs and fails.
    if (m_nodeType != TermNode) {
        coefficient.clear();
        variablePart.clear();
        return false;
    }
    // 5x^2 splits into 5 and x^2; the variable part keeps e and pi.
    MExpression number{MTerm(m_term.coefficient())};
    MExpression variables{m_term.variablePart(false, false)};
    coefficient = std::move(number);
    variablePart = std::move(variables);
    return true;
}

MExpression MExpression::childCopy(int index) const
{
    const MExpression* child = m_children.at(index);
    // An index with no child gives an illegal node.
    return child ? MExpression(*child) : makeIllegal();
}

MExpression MExpression::reciprocal() const
{
    // For a/b the children are swapped into b/a; anything else becomes 1 over a copy of itself.
    if (m_nodeType == Quotient && m_children.count() == 2) {
        return *m_children.at(1) / *m_children.at(0);
    }
    return MExpression(1) / *this;
}

bool MExpression::toMixedNumber(MExpression& out) const
{
    // Only a two-child quotient of integers takes part, for example 7/3.
    if (m_nodeType != Quotient || m_children.count() != 2) {
        return false;
    }
    int numerator = 0;
    int denominator = 0;
    if (!m_children.at(0)->getIntegerValue(numerator) ||
        !m_children.at(1)->getIntegerValue(denominator)) {
        return false;
    }
    double top = 0.0;
    double bottom = 0.0;
    if (!m_children.at(0)->evaluate(top, 0, 0.0) || !m_children.at(1)->evaluate(bottom, 0, 0.0)) {
        return false;
    }
    // A zero denominator has no mixed number.
    if (denominator == 0 || !(std::abs(bottom) < std::abs(top))) {
        return false;
    }
    out = MExpression(MTerm(MNumber(qint32(numerator), qint32(denominator), true)));
    return true;
}

void MExpression::lastExponent(MExpression& out) const
{
    // A power gives its exponent, and a term its degree when that is not zero. Other nodes visit
    // their children in order, each match overwriting out, so x^2 + y^3 gives 3. out is left
    // unchanged when nothing is found.
    if (m_nodeType == Power && m_children.count() == 2) {
        out = *m_children.at(1);
        return;
    }
    if (m_nodeType == TermNode) {
        const int degree = m_term.degree(true);
        if (degree != 0) {
            out = MExpression(degree);
        }
        return;
    }
    for (int i = 0; i < m_children.count(); ++i) {
        m_children.at(i)->lastExponent(out);
    }
}

QList<const MPrintable*> MExpression::leafPrintables() const
{
    // Terms list their own printables, and payload nodes those of their payload. Any other node
    // gives an empty list, whatever its children hold.
    if (m_nodeType == TermNode) {
        return m_term.children();
    }
    // Payload nodes list their payload's printables.
    switch (m_nodeType) {
    case MatrixNode:
        return m_matrix ? m_matrix->children() : QList<const MPrintable*>();
    case SummationNode:
        return m_summation ? m_summation->children() : QList<const MPrintable*>();
    case EvaluationNode:
        return m_evaluation ? m_evaluation->children() : QList<const MPrintable*>();
    case IntegralNode:
        return m_integral ? m_integral->children() : QList<const MPrintable*>();
    case VectorVariable:
        return m_vectorVar ? m_vectorVar->children() : QList<const MPrintable*>();
    case Vector2D:
    case Vector3D:
        return vectorPayload() ? vectorPayload()->children() : QList<const MPrintable*>();
    default:
        return {};
    }
}

// ---- Ordering helpers ------------------------------------------------------

namespace {

// Reorders the children so that those passing the test come first (or last),
// both groups keeping their order. True when the order changed.
template <typename Test> bool partitionChildren(MPointerArray& children, bool toFront, Test test)
{
    std::vector<MExpression*> first;
    std::vector<MExpression*> second;
    for (int i = 0; i < children.count(); ++i) {
        MExpression* child = children.at(i);
        (test(*child) == toFront ? first : second).push_back(child);
    }
    first.insert(first.end(), second.begin(), second.end());
    bool changed = false;
    // Only the slots whose pointer changed are rewritten, and the result says whether any did.
    for (int i = 0; i < children.count(); ++i) {
        if (children.at(i) != first[size_t(i)]) {
            children.replaceAt(i, first[size_t(i)]);
            changed = true;
        }
    }
    return changed;
}

bool holdsPlainSymbolInTerm(const MExpression& e, char symbol)
{
    if (e.nodeType() == MExpression::TermNode) {
        // A term answers through containsPlainSymbol, and other nodes through any child.
        return e.term().containsPlainSymbol(symbol);
    }
    for (int i = 0; i < e.childCount(); ++i) {
        if (holdsPlainSymbolInTerm(*e.child(i), symbol)) {
            return true;
        }
    }
    return false;
}

} // namespace

void MExpression::moveFactorsOfTypeToFront(int nodeType)
{
    // Children are reordered first, so products at every depth are sorted, not only this one.
    for (int i = 0; i < m_children.count(); ++i) {
        m_children.at(i)->moveFactorsOfTypeToFront(nodeType);
    }
    if (m_nodeType == Product &&
        partitionChildren(m_children, true,
                          [nodeType](const MExpression& e) { return e.nodeType() == nodeType; })) {
        m_layout.invalidate();
    }
}

void MExpression::moveTermsWithSymbolToBack(char symbol)
{
    for (int i = 0; i < m_children.count(); ++i) {
        m_children.at(i)->moveTermsWithSymbolToBack(symbol);
    }
    // In every sum of the tree, the addends holding the plain symbol move to the back, keeping
    // their order.
    if (m_nodeType == Sum && partitionChildren(m_children, false, [symbol](const MExpression& e) {
            return holdsPlainSymbolInTerm(e, symbol);
        })) {
        m_layout.invalidate();
    }
}

// ---- Structural rewrites ---------------------------------------------------

void MExpression::removeAbsoluteValues()
{
    // The tree is rewritten bottom up: |x| is replaced by its child x, and every node on the way
    // is marked unsimplified.
    for (int i = 0; i < m_children.count(); ++i) {
        m_children.at(i)->removeAbsoluteValues();
    }
    if (m_nodeType == AbsoluteValue) {
        replaceByChild(0);
    }
    markUnsimplified();
}

void MExpression::dropDenominator()
{
    // Only this node is changed: a quotient keeps its numerator, and any other node is left as it
    // is.
    if (m_nodeType == Quotient) {
        replaceByChild(0);
    }
}

bool MExpression::pullConstantDenominators(bool intoProducts)
{
    // Children are handled first. The result is true in every case, whether or not anything
    // changed.
    for (int i = 0; i < m_children.count(); ++i) {
        m_children.at(i)->pullConstantDenominators(intoProducts);
    }
    if (m_nodeType != Quotient || m_children.count() != 2) {
        return true;
    }
    MExpression* numerator = m_children.at(0);
    MExpression* denominator = m_children.at(1);
    // Only a term with variables over a constant term: the coefficient and any plain pi move over
    // the denominator.
    if (numerator->m_nodeType == TermNode && denominator->m_nodeType == TermNode &&
        !numerator->m_term.isConstant(true, true) && denominator->m_term.isConstant(true, true)) {
        // 3 pi x / 4 becomes (3 pi / 4) x: pi goes with the coefficient.
        MTerm constant(numerator->m_term.coefficient());
        for (const MVariableFactor& f : numerator->m_term.factorArray(true)) {
            if (isPlainSymbolFactor(f, MSymbol::Pi)) {
                constant *= MTerm(f);
            }
        }
        auto* coefficient = new MExpression(Quotient, new MExpression(constant), denominator);
        // The variable part leaves pi out, since pi has gone into the coefficient.
        auto* variables = new MExpression(numerator->m_term.variablePart(false, true));
        coefficient->copyDisplayCodesFrom(*this);
        variables->copyDisplayCodesFrom(*this);
        // The child list is cleared without deleting its nodes, because the denominator now
        // belongs to the new quotient; only the old numerator is deleted.
        m_children.clear();
        delete numerator;
        m_children.append(coefficient);
        m_children.append(variables);
        m_nodeType = Product;
        markUnsimplified();
        return true;
    }
    int value = 0;
    // Only with intoProducts, an integer denominator and a product led by an integer. value only
    // serves as a test here.
    if (intoProducts && denominator->getIntegerValue(value) && numerator->m_nodeType == Product &&
        numerator->m_children.count() > 1 && numerator->m_children.at(0)->getIntegerValue(value)) {
        // (2 x y)/3 becomes (2/3) x y, the numerator node reused as 2/3.
        MPointerArray factors(std::move(numerator->m_children));
        MExpression* first = factors.at(0);
        factors.removeAt(0);
        numerator->m_nodeType = Quotient;
        numerator->m_children.append(first);
        numerator->m_children.append(denominator);
        numerator->m_layout.invalidate();
        m_children.clear();
        m_children.append(numerator);
        m_children.appendAll(factors);
        factors.clear();
        m_nodeType = Product;
        m_layout.invalidate();
    }
    return true;
}

void MExpression::denominatorIntoCoefficient()
{
    if (m_nodeType != Quotient || m_children.count() != 2) {
        return;
    }
    MExpression* numerator = m_children.at(0);
    const MExpression* denominator = m_children.at(1);
    // A numerator that is a term takes the route of pullConstantDenominators, which turns 3x/4
    // into (3/4)x.
    if (numerator->m_nodeType == TermNode) {
        pullConstantDenominators(false);
        return;
    }
    // When the numerator is a product led by a term, that term is divided by the denominator and
    // the product replaces the quotient: (6x)(y)/3 becomes ((6/3)x)(y), with 6x/3 reshaped by
    // pullConstantDenominators.
    if (numerator->m_nodeType == Product && numerator->m_children.count() > 0 &&
        numerator->m_children.at(0)->m_nodeType == TermNode) {
        MExpression* factor = numerator->m_children.at(0);
        *factor /= *denominator;
        factor->pullConstantDenominators(false);
        numerator->markUnsimplified();
        replaceByChild(0);
        return;
    }
    // Any other numerator becomes (1/d) times the numerator, with nested products merged.
    MExpression product = (MExpression(1) / *denominator) * *numerator;
    product.mergeNestedChildren();
    product.copyDisplayCodesFrom(*this);
    takeFrom(product);
}

bool MExpression::trigToSinCos()
{
    bool changed = false;
    // Children are rewritten first, so tan(sec x) is rewritten at both levels.
    for (int i = 0; i < m_children.count(); ++i) {
        if (m_children.at(i)->trigToSinCos()) {
            changed = true;
        }
    }
    // Only a one-child node from Tangent to Cotangent is rewritten here. Other nodes only refresh
    // their layout when a child changed.
    if (m_nodeType < Tangent || m_nodeType > Cotangent || m_children.count() != 1) {
        if (changed) {
            m_layout.invalidate();
        }
        return changed;
    }
    MExpression* argument = m_children.at(0);
    // The child list is cleared without deleting its nodes: the argument goes into one new
    // function, and a copy of it into the other.
    m_children.clear();
    // The new functions keep this node's display codes, the angle unit above
    // all, so that the value does not change.
    auto function = [this](int type, MExpression* u) {
        auto* node = new MExpression(type, u);
        node->copyDisplayCodesFrom(*this);
        return node;
    };
    auto one = [this]() {
        auto* node = new MExpression(1);
        node->copyDisplayCodesFrom(*this);
        return node;
    };
    // tan u becomes sin u / cos u, cot u becomes cos u / sin u, sec u becomes 1 / cos u, and any
    // other type in the range becomes 1 / sin u.
    switch (m_nodeType) {
    case Tangent:
        m_children.append(function(Sine, argument));
        m_children.append(function(Cosine, new MExpression(*argument)));
        break;
    case Cotangent:
        m_children.append(function(Cosine, new MExpression(*argument)));
        m_children.append(function(Sine, argument));
        break;
    case Secant:
        m_children.append(one());
        m_children.append(function(Cosine, argument));
        break;
    default: // cosecant
        m_children.append(one());
        m_children.append(function(Sine, argument));
        break;
    }
    m_nodeType = Quotient;
    markUnsimplified();
    return true;
}

void MExpression::keepNumericCoefficients()
{
    // Variables are stripped throughout: a term keeps only its real constant part, while products
    // and quotients recurse into their children.
    switch (m_nodeType) {
    case TermNode:
        m_term.makeRealConstant();
        markUnsimplified();
        return;
    case Product:
    case Quotient:
        for (int i = 0; i < m_children.count(); ++i) {
            m_children.at(i)->keepNumericCoefficients();
        }
        m_layout.invalidate();
        return;
    default:
        // Payload nodes, and nodes with no variables and nothing imaginary, are kept. Any other
        // node, such as sin x, becomes the term 1, so 3x sin x becomes 3 times 1.
        if (isPayloadType(m_nodeType) ||
            (variableCount(false, false) == 0 && !containsImaginary())) {
            return;
        }
        m_children.deleteAll();
        m_nodeType = TermNode;
        m_term = MTerm(1);
        markUnsimplified();
        return;
    }
}
