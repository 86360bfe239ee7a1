/*
 * Holds one trig identity as two fractions a/b = c/d and tests (canApply), then performs (apply),
 * one of seven rewrites on a fraction n/m. setSides does all the preparation up front: simplified
 * parts, flags, masks, node signatures, factor lists and standard forms. After that, every const
 * method only reads. The shorter canApply overloads forward to the full one, passing null for any
 * index or factor list they lack. The helpers then fall back to working on the expressions
 * themselves. reverseMode labels the edge that undoes a rewrite.
 */
#include "generators/identities/MTrigIdentity.h"

#include "Common/relations/MEquation.h"
#include "generators/common/TrigExpressionBuilders.h"

namespace {

// The identity engine's working form: common factors of a quotient cancel.
constexpr int kFactoredMode = 601;
// The mode used only when toEquation turns the identity into an equation to show.
constexpr int kStandardMode = 600;

// Sets one bit, the hash modulo 64, for each node whose type lies between Sine and Cotangent,
// visiting every child. A node of hash 130 sets bit 2. Distinct nodes may share a bit, which only
// lets more pairs pass fits to the full test.
void markTrigNodes(const MExpression& e, quint64& nodes)
{
    const int type = e.nodeType();
    if (type >= MExpression::Sine && type <= MExpression::Cotangent)
        nodes |= quint64(1) << (e.hash() % 64u);
    for (int i = 0; i < e.childCount(); ++i)
        markTrigNodes(*e.child(i), nodes);
}

// p occurs in q: p divides q. The factor lists, where kept, give the same
// answer without making them again.
bool occursIn(const MExpression& p, const MTrigPartMarks& pMarks, const MFactoredFraction& pFactors,
              const MExpression& q, const MTrigPartMarks& qMarks, const MFactoredFraction* qFactors)
{
    // The bit test rejects a part whose trig functions or nodes q lacks before any factor is
    // compared.
    if (!MTrigPartMarks::fits(pMarks, qMarks))
        return false;
    // With q's factor list kept, the comparison runs on the stored lists; otherwise it works from
    // the expressions.
    return qFactors ? fractionDivides(pFactors, *qFactors) : fractionDivides(p, q);
}

// q contains a subtree equivalent to p.
bool contains(const MExpression& q, const MTrigPartMarks& qMarks, MSubexpressionIndex* qIndex,
              const MExpression& p, const MTrigPartMarks& pMarks, const MComparisonForm& pForm)
{
    if (!MTrigPartMarks::fits(pMarks, qMarks))
        return false;
    // A shared subtree index answers from its stored entries using p's cached standard form;
    // without one, q is searched directly.
    return qIndex ? qIndex->contains(p, pForm) : q.containsSubexpression(p);
}

void simplifyBoth(MExpression& n, MExpression& m)
{
    // Both parts return to the factored working form after each rewrite step.
    n.simplify(kFactoredMode);
    m.simplify(kFactoredMode);
}

} // namespace

// The mask comes from the expression itself and the node bits from the walk over its tree.
MTrigPartMarks::MTrigPartMarks(const MExpression& e) : mask(e.trigFunctionMask())
{
    markTrigNodes(e, nodes);
}

MTrigIdentity::MTrigIdentity(const MExpression& left, const MExpression& right)
{
    setSides(left, right);
}

// Every flag and mask below is read from the simplified parts, so the simplification must come
// first.
void MTrigIdentity::setSides(const MExpression& left, const MExpression& right)
{
    left.splitFraction(leftNumerator, leftDenominator);
    right.splitFraction(rightNumerator, rightDenominator);
    leftNumerator.simplify(kFactoredMode);
    leftDenominator.simplify(kFactoredMode);
    rightNumerator.simplify(kFactoredMode);
    rightDenominator.simplify(kFactoredMode);
    // A part equal to the integer 1 marks a whole side (denominator 1) or a side with numerator 1.
    // For tan(x) = sin(x)/cos(x), if the right side splits as sin(x) over cos(x), rightIsWhole is
    // false and modes 2, 5 and 6 never apply.
    leftIsWhole = leftDenominator.equalsInteger(1);
    rightIsWhole = rightDenominator.equalsInteger(1);
    leftNumeratorIsOne = leftNumerator.equalsInteger(1);
    rightNumeratorIsOne = rightNumerator.equalsInteger(1);
    // A side equal to 1 gives nothing to look for, and each mode refuses the side it searches for
    // when that side is 1.
    leftIsOne = leftIsWhole && leftNumeratorIsOne;
    rightIsOne = rightIsWhole && rightNumeratorIsOne;
    // The casts keep the low eight bits of each function mask.
    leftNumeratorMask = quint8(leftNumerator.trigFunctionMask());
    leftDenominatorMask = quint8(leftDenominator.trigFunctionMask());
    rightNumeratorMask = quint8(rightNumerator.trigFunctionMask());
    rightDenominatorMask = quint8(rightDenominator.trigFunctionMask());
    m_marks[0] = MTrigPartMarks(leftNumerator);
    m_marks[1] = MTrigPartMarks(leftDenominator);
    m_marks[2] = MTrigPartMarks(rightNumerator);
    m_marks[3] = MTrigPartMarks(rightDenominator);
    const MExpression* parts[4] = {&leftNumerator, &leftDenominator, &rightNumerator,
                                   &rightDenominator};
    for (int i = 0; i < 4; ++i) {
        m_factors[i] = MFactoredFraction(*parts[i]);
        // Everything a part keeps is made now, its factors' standard forms
        // and its own included: searches on several threads read the one
        // identity, and a part that filled itself on first use would be
        // written by all of them at once.
        for (const MFactoredPart* part : {&m_factors[i].numerator, &m_factors[i].denominator}) {
            // Index 0 exists only when the part has factors.
            if (!part->factors().empty()) {
                part->standardFactor(0);
                part->negatedStandardFactor(0);
            }
            part->side().form();
        }
    }
    // Only an identity whose sides are both whole looks for a side inside a
    // part (modes 5 and 6).
    if (leftIsWhole && rightIsWhole) {
        m_leftForm = leftNumerator.comparisonForm();
        m_rightForm = rightNumerator.comparisonForm();
    }
    // m_left and m_right hold each side as one expression for hasSide. Their standard forms below
    // are made whatever shape the sides have.
    m_left = quotientUnlessOne(leftNumerator, leftDenominator);
    m_right = quotientUnlessOne(rightNumerator, rightDenominator);
    m_leftSideForm = m_left.comparisonForm();
    m_rightSideForm = m_right.comparisonForm();
}

// Rebuilds each side as numerator over denominator and takes the first letter of the variable text
// of both sides together. It then substitutes the argument for that letter. With cot(x) =
// cos(x)/sin(x) and x/2, that gives cot(x/2) = cos(x/2)/sin(x/2). Sides without a variable come
// back unchanged in a new identity.
std::unique_ptr<MTrigIdentity> MTrigIdentity::withArgument(const MExpression& argument) const
{
    MExpression left = leftNumerator / leftDenominator;
    MExpression right = rightNumerator / rightDenominator;
    const CString letters = (left + right).variableText(0);
    if (!letters.IsEmpty()) {
        const char symbol = letters[0];
        left.substitute(symbol, argument, 1);
        right.substitute(symbol, argument, 1);
    }
    return std::make_unique<MTrigIdentity>(left, right);
}

bool MTrigIdentity::hasSide(const MExpression& e) const
{
    return e.isEquivalent(m_left) || e.isEquivalent(m_right);
}

// Both operands' standard forms are passed in, so neither is remade for the comparison.
bool MTrigIdentity::hasSide(const MExpression& e, const MComparisonForm& form) const
{
    return e.isEquivalent(m_left, form, m_leftSideForm) ||
           e.isEquivalent(m_right, form, m_rightSideForm);
}

MEquation MTrigIdentity::toEquation() const
{
    MExpression left = leftNumerator / leftDenominator;
    MExpression right = rightNumerator / rightDenominator;
    // The stored parts stay in the factored mode, but the equation's sides are simplified in the
    // standard mode.
    left.simplify(kStandardMode);
    right.simplify(kStandardMode);
    return MEquation(left, right);
}

// Makes both parts' marks on every call. Callers testing many identities against one fraction can
// use the overloads that take the marks.
bool MTrigIdentity::canApply(int mode, const MExpression& numerator,
                             const MExpression& denominator) const
{
    return canApply(mode, numerator, denominator, MTrigPartMarks(numerator),
                    MTrigPartMarks(denominator));
}

bool MTrigIdentity::canApply(int mode, const MExpression& n, const MExpression& m,
                             const MTrigPartMarks& nMarks, const MTrigPartMarks& mMarks) const
{
    // Without indexes or factor lists, the full test searches and divides the expressions
    // themselves.
    return canApply(mode, n, m, nMarks, mMarks, nullptr, nullptr);
}

bool MTrigIdentity::canApply(int mode, const MExpression& n, const MExpression& m,
                             const MTrigPartMarks& nMarks, const MTrigPartMarks& mMarks,
                             MSubexpressionIndex* nIndex, MSubexpressionIndex* mIndex) const
{
    return canApply(mode, n, m, nMarks, mMarks, nIndex, mIndex, nullptr, nullptr);
}

bool MTrigIdentity::canApply(int mode, const MExpression& n, const MExpression& m,
                             const MTrigPartMarks& nMarks, const MTrigPartMarks& mMarks,
                             MSubexpressionIndex* nIndex, MSubexpressionIndex* mIndex,
                             const MFactoredFraction* nFactors,
                             const MFactoredFraction* mFactors) const
{
    // The letters follow the identity's fraction a/b = c/d.
    const MTrigPartMarks& aMarks = m_marks[0];
    const MTrigPartMarks& bMarks = m_marks[1];
    const MTrigPartMarks& cMarks = m_marks[2];
    const MTrigPartMarks& dMarks = m_marks[3];
    const MExpression& a = leftNumerator;
    const MExpression& b = leftDenominator;
    const MExpression& c = rightNumerator;
    const MExpression& d = rightDenominator;
    switch (mode) {
    case 1:
        // Mode 1 needs a whole left side, other than 1, that divides m. For csc(x) = 1/sin(x), a
        // is csc(x), c is 1 and d is sin(x), so a denominator holding csc(x) qualifies.
        return leftIsWhole && !leftIsOne && occursIn(a, aMarks, m_factors[0], m, mMarks, mFactors);
    case 2:
        return rightIsWhole && !rightIsOne &&
               occursIn(c, cMarks, m_factors[2], m, mMarks, mFactors);
    case 3:
        // A numerator of 1 divides any n, and a whole side's denominator 1 divides any m, so those
        // tests are skipped.
        return !leftIsOne &&
               (leftNumeratorIsOne || occursIn(a, aMarks, m_factors[0], n, nMarks, nFactors)) &&
               (leftIsWhole || occursIn(b, bMarks, m_factors[1], m, mMarks, mFactors));
    case 4:
        return !rightIsOne &&
               (rightNumeratorIsOne || occursIn(c, cMarks, m_factors[2], n, nMarks, nFactors)) &&
               (rightIsWhole || occursIn(d, dMarks, m_factors[3], m, mMarks, mFactors));
    case 5:
        // Modes 5 and 6 look for the whole side anywhere in either part, not only as a factor.
        // They use the numerator forms that setSides makes only for such identities.
        return leftIsWhole && rightIsWhole && !leftIsOne &&
               (contains(n, nMarks, nIndex, a, aMarks, m_leftForm) ||
                contains(m, mMarks, mIndex, a, aMarks, m_leftForm));
    case 6:
        return leftIsWhole && rightIsWhole && !rightIsOne &&
               (contains(n, nMarks, nIndex, c, cMarks, m_rightForm) ||
                contains(m, mMarks, mIndex, c, cMarks, m_rightForm));
    case 7:
        // Mode 7 needs a whole left side a and a right side 1/d. For csc(x) = 1/sin(x), a
        // numerator holding sin(x) qualifies.
        return leftIsWhole && rightNumeratorIsOne && !rightIsOne &&
               occursIn(d, dMarks, m_factors[3], n, nMarks, nFactors);
    default:
        return false;
    }
}

void MTrigIdentity::replaceSide(MExpression& e, const MExpression& side,
                                const MComparisonForm& sideForm, const MExpression& with) const
{
    // The sides' standard forms are made for identities whose sides are
    // both whole, the only ones that replace a side inside a part.
    if (leftIsWhole && rightIsWhole)
        e.replaceFactor(side, sideForm, with);
    else
        e.replaceFactor(side, with);
}

// Each case rewrites without testing; canApply in the same mode holds the conditions the rewrite
// relies on.
bool MTrigIdentity::apply(int mode, MExpression& n, MExpression& m) const
{
    const MExpression& a = leftNumerator;
    const MExpression& b = leftDenominator;
    const MExpression& c = rightNumerator;
    const MExpression& d = rightDenominator;
    switch (mode) {
    case 1:
        // a is divided out and cancelled before d and c come in. With csc(x) = 1/sin(x),
        // k/(csc(x)·p) becomes k·sin(x)/p.
        m /= a;
        m.simplify(kFactoredMode);
        n *= d;
        m *= c;
        simplifyBoth(n, m);
        return true;
    case 2:
        m /= c;
        m.simplify(kFactoredMode);
        n *= b;
        m *= a;
        simplifyBoth(n, m);
        return true;
    case 3:
        // a/b is divided out and replaced by c/d. With tan(x) = sin(x)/cos(x), tan(x)·k over p
        // becomes k·sin(x) over p·cos(x).
        n /= a;
        m /= b;
        simplifyBoth(n, m);
        n *= c;
        m *= d;
        simplifyBoth(n, m);
        return true;
    case 4:
        n /= c;
        m /= d;
        simplifyBoth(n, m);
        n *= a;
        m *= b;
        simplifyBoth(n, m);
        return true;
    case 5:
        // Occurrences of a in both parts become c.
        replaceSide(n, a, m_leftForm, c);
        replaceSide(m, a, m_leftForm, c);
        simplifyBoth(n, m);
        return true;
    case 6:
        replaceSide(n, c, m_rightForm, a);
        replaceSide(m, c, m_rightForm, a);
        simplifyBoth(n, m);
        return true;
    case 7:
        // Since d equals 1/a, the factor d of n moves down as a. For csc(x) = 1/sin(x), sin(x)·k
        // over p becomes k over p·csc(x).
        n /= d;
        m *= a;
        simplifyBoth(n, m);
        return true;
    default:
        return false;
    }
}

// Modes 3 and 4 swap, modes 5 and 6 swap, and 7 gives 1. Modes 1 and 2 give -1 and -2, which no
// case of apply accepts. Any other mode is negated, so 0 stays 0.
int MTrigIdentity::reverseMode(int mode)
{
    switch (mode) {
    case 1:
        return -1;
    case 2:
        return -2;
    case 3:
        return 4;
    case 4:
        return 3;
    case 5:
        return 6;
    case 6:
        return 5;
    case 7:
        return 1;
    default:
        return -mode;
    }
}
