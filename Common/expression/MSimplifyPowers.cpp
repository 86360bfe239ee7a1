// Passes of power, root and logarithm nodes.

#include "Common/expression/MExpression.h"
#include "Common/expression/MSimplifyOptions.h"
#include "Common/expression/MWorkBudget.h"
#include "Common/numbers/MNumber.h"
#include "util/core/NumericHelpers.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>
#include <vector>

namespace {

// Far above anything a worksheet multiplies out ((x + 1)^13 has 14 terms),
// low enough that a typed (a + b + c + d + e)^12 cannot exhaust memory.
constexpr qint64 kMaxExpandedTerms = 4096;
// The most copies a power is written out as; larger integer powers stay
// powers.
constexpr int kMaxRepeatedFactors = 1000;

// Runs the per-node pass that the pass code names on a node that a rule has
// just rewritten.
void resimplify(MExpression& node, int code, MSimplifyOptions* options)
{
    if (code == 801) {
        node.markUnsimplified();
        node.simplifyStandardNode(options);
    } else if (code == 800) {
        node.markUnsimplified();
        node.simplifyFactoringNode(options);
    }
}

// The node becomes value; its angle unit stays.
void becomeValue(MExpression& node, MExpression value)
{
    const int unit = node.angleUnit();
    node = std::move(value);
    node.setDisplayCode(unit, true);
    node.markUnsimplified();
}

bool isTermEqualTo(const MExpression* node, int n)
{
    return node != nullptr && node->nodeType() == MExpression::TermNode && node->equalsInteger(n);
}

// The largest integer the exact numbers hold.
constexpr qint64 kMaxExact = 2147483647;

// n! / (m1! m2! ...) for the multiplicities m (n their sum), as a product of
// binomial coefficients; false when it passes kMaxExact.
bool multinomialCoefficient(const std::vector<int>& multiplicities, qint64& out)
{
    qint64 result = 1;
    qint64 total = 0;
    for (const int m : multiplicities) {
        // result *= binomial(total + m, m), one exact step at a time.
        for (int j = 1; j <= m; ++j) {
            ++total;
            qint64 next = 0;
            if (__builtin_mul_overflow(result, total, &next))
                return false;
            result = next / j;
            if (result > kMaxExact)
                return false;
        }
    }
    out = result;
    return true;
}

// The number of distinct products of n factors drawn from k terms,
// binomial(k + n - 1, n), saturated at cap + 1.
qint64 multisetCount(int k, int n, qint64 cap)
{
    qint64 result = 1;
    for (int j = 1; j <= n; ++j) {
        // result * (k - 1 + j) / j stays exact at every step.
        result = result * (k - 1 + j) / j;
        if (result > cap)
            return cap + 1;
    }
    return result;
}

// Whether the variable to the even power e, raised to the power, ends in an
// odd power of the variable: (x^2)^(1/2) is |x| and (x^-2)^(3/2) is
// 1/|x|^3, while (x^4)^(1/2) is x^2 and (x^2)^(1/3) the cube root of x^2.
// A power without a value (a symbolic exponent) is left as it is.
bool leavesOddPower(int e, const MExpression& power)
{
    if (e == 0 || e % 2 != 0)
        return false;
    const MExpression product = MExpression(e) * power;
    double v = 0.0;
    if (!product.evaluate(v) || !std::isfinite(v))
        return false;
    if (std::fabs(v) < 2147483647.0 && isNearlyInteger(v, 400))
        return roundToInt(v) % 2 != 0;
    int numerator = 0;
    int denominator = 1;
    if (!approximateFraction(v, numerator, denominator))
        return true;
    return numerator % 2 != 0;
}

} // namespace

// ---- Powers ---------------------------------------------------------------

void MExpression::simplifyPower(MSimplifyOptions* options)
{
    if (m_nodeType != Power)
        return;
    simplifyChildren(options);
    if (m_nodeType != Power || childCount() != 2)
        return;
    powerOfPower(options);
    foldDecimalPowerOrLog();
    evenPowerOfAbs();
    powerOfLog();
    rationalExponentToRoot(801, options);
    reducePowerOfRoot(801, options);
    powerOfQuotient(801, options);
    if (options == nullptr || options->expandPowersOfSums != 0)
        expandPowerOfSum(options);
    powerToRepeatedProduct(801, options);
    powerOfProduct(801, options);
    powerOfMonomial(801, options);
    powerSpecialCases();
    negativeExponentToQuotient(801, options);
}

void MExpression::simplifyPowerFactored(MSimplifyOptions* options)
{
    if (m_nodeType != Power)
        return;
    simplifyChildrenFactored(options);
    if (m_nodeType != Power || childCount() != 2)
        return;
    powerOfPower(options);
    foldDecimalPowerOrLog();
    evenPowerOfAbs();
    powerOfLog();
    rationalExponentToRoot(800, options);
    reducePowerOfRoot(800, options);
    if (options != nullptr && options->cancelByExponents != 0)
        powerOfQuotient(800, options);
    powerToRepeatedProduct(800, options);
    powerOfProduct(800, options);
    powerOfMonomial(800, options);
    powerSpecialCases();
    negativeExponentToQuotient(800, options);
}

void MExpression::powerOfPower(MSimplifyOptions* options)
{
    if (m_nodeType != Power || childCount() != 2 || child(0)->nodeType() != Power ||
        child(0)->childCount() != 2)
        return;
    MExpression* inner = child(0);
    MExpression exponent = *inner->child(1) * *child(1);
    exponent.simplifyStandardNode(options);
    MExpression base = *inner->child(0);
    int e = 0;
    if ((options == nullptr || options->absForEvenRoots != 0) && inner->child(1)->getInteger(e) &&
        leavesOddPower(e, *child(1)))
        base = makeAbs(base);
    becomeValue(*this, MExpression(Power, new MExpression(std::move(base)),
                                   new MExpression(std::move(exponent))));
}

void MExpression::foldDecimalPowerOrLog()
{
    if ((m_nodeType != Power && m_nodeType != Logarithm) || childCount() != 2)
        return;
    const MExpression* a = child(0);
    const MExpression* b = child(1);
    if (!a->isConstantTerm(true, true) || !b->isConstantTerm(true, true))
        return;
    if (!a->term().coefficient().isDecimal() && !b->term().coefficient().isDecimal())
        return;
    double value = 0.0;
    if (!evaluate(value) || !std::isfinite(value)) {
        clear();
        return;
    }
    // A whole value becomes an integer also when rounding moved it off:
    // log_10(0.01) evaluates to -1.9999999999999996.
    if (std::fabs(value) < 2147483647.0 && isNearlyInteger(value, 4))
        becomeValue(*this, MExpression(roundToInt(value)));
    else
        becomeValue(*this, MExpression(value));
}

bool MExpression::evenPowerOfAbs()
{
    if (m_nodeType != Power || childCount() != 2 || child(0)->nodeType() != AbsoluteValue ||
        child(0)->childCount() != 1)
        return false;
    int n = 0;
    if (!child(1)->getInteger(n) || n <= 0 || n % 2 != 0)
        return false;
    child(0)->replaceByChild(0);
    child(0)->markUnsimplified();
    markUnsimplified();
    return true;
}

bool MExpression::powerOfLog()
{
    if (m_nodeType != Power || childCount() != 2 || child(1)->nodeType() != Logarithm ||
        child(1)->childCount() != 2)
        return false;
    if (!child(0)->isEquivalent(*child(1)->child(0)))
        return false;
    MExpression argument = *child(1)->child(1);
    becomeValue(*this, std::move(argument));
    return true;
}

bool MExpression::rationalExponentToRoot(int code, MSimplifyOptions* options)
{
    if (m_nodeType != Power || childCount() != 2)
        return false;
    if (options != nullptr && options->exponentsToRoots == 0)
        return false;
    fractionCoefficientsToQuotients();
    const MExpression* exponent = child(1);
    // A root's index is a whole number: 10^(13.49/7.1) stays a power, where
    // a root of index 7.1 would print oddly and lose its value on the way.
    int numerator = 0;
    int index = 0;
    if (exponent->nodeType() != Quotient || exponent->childCount() != 2 ||
        !exponent->child(0)->getInteger(numerator) || !exponent->child(1)->getInteger(index))
        return false;
    MExpression power = *child(0) ^ *exponent->child(0);
    MExpression root = makeRoot(*exponent->child(1), power);
    becomeValue(*this, std::move(root));
    resimplify(*this, code, options);
    return true;
}

void MExpression::reducePowerOfRoot(int code, MSimplifyOptions* options)
{
    if (m_nodeType != Power || childCount() != 2 || child(0)->nodeType() != Root ||
        child(0)->childCount() != 2)
        return;
    MExpression* root = child(0);
    MExpression* exponent = child(1);
    const MExpression g = greatestCommonFactor(*exponent, *root->child(0));
    // Only a numeric factor other than 1 and -1 shrinks the pair, so the
    // re-simplification cannot come back here with the same pair.
    if (!g.isLegal() || g.isEquivalent(MExpression(1)) || g.isEquivalent(MExpression(-1)) ||
        g.isEquivalent(MExpression(0)) || !g.isConstantTerm(false, false))
        return;
    *exponent /= g;
    exponent->markUnsimplified();
    *root->child(0) /= g;
    root->child(0)->markUnsimplified();
    root->markUnsimplified();
    markUnsimplified();
    resimplify(*this, code, options);
}

void MExpression::powerOfQuotient(int code, MSimplifyOptions* options)
{
    if (m_nodeType != Power || childCount() != 2 || child(0)->nodeType() != Quotient ||
        child(0)->childCount() != 2)
        return;
    MExpression exponent = *child(1);
    MExpression a = *child(0)->child(0);
    MExpression b = *child(0)->child(1);
    if (hasNegativeExponent()) {
        exponent = MExpression(-1) * exponent;
        exponent.simplifyStandardNode(options);
        std::swap(a, b);
    }
    MExpression quotient = (a ^ exponent) / (b ^ exponent);
    becomeValue(*this, std::move(quotient));
    resimplify(*this, code, options);
}

bool MExpression::expandPowerOfSum(MSimplifyOptions* options)
{
    if (m_nodeType != Power || childCount() != 2 || child(0)->nodeType() != Sum)
        return false;
    const MExpression* exponent = child(1);
    if (exponent->nodeType() != TermNode || exponent->term().hasVariables(true))
        return false;
    const MNumber coefficient = exponent->term().coefficient();
    if (!coefficient.isReal() || !coefficient.isIntegerKind())
        return false;
    const int n = coefficient.intValue();
    if (n < 2)
        return false;
    const MExpression* sum = child(0);
    const int k = sum->childCount();
    if (k < 1 || multisetCount(k, n, kMaxExpandedTerms) > kMaxExpandedTerms)
        return false;
    // The size of every coefficient is known before anything is multiplied
    // out: the multinomial coefficient of each product, times the powers of
    // the terms' integer coefficients. One that does not fit the exact
    // numbers would make the whole sum undefined, so the power stays.
    std::vector<qint64> magnitudes;
    for (int t = 0; t < k; ++t) {
        const MExpression* addend = sum->child(t);
        if (addend->nodeType() != TermNode)
            break;
        const MNumber& c = addend->term().coefficient();
        if (!c.isReal() || !c.isIntegerKind())
            break;
        magnitudes.push_back(std::abs(qint64(c.intValue())));
    }
    const bool integerTerms = int(magnitudes.size()) == k;
    std::vector<std::vector<int>> products;
    std::vector<qint64> multinomials;
    std::vector<int> indices(n, 0);
    while (true) {
        std::vector<int> multiplicity(k, 0);
        for (int index : indices)
            ++multiplicity[index];
        qint64 multinomial = 0;
        if (!multinomialCoefficient(multiplicity, multinomial))
            return false;
        if (integerTerms) {
            qint64 size = multinomial;
            for (int t = 0; t < k; ++t) {
                for (int j = 0; j < multiplicity[t]; ++j) {
                    if (__builtin_mul_overflow(size, magnitudes[t], &size) || size > kMaxExact)
                        return false;
                }
            }
        }
        products.push_back(std::move(multiplicity));
        multinomials.push_back(multinomial);

        // The next non-decreasing index sequence.
        int position = n - 1;
        while (position >= 0 && indices[position] == k - 1)
            --position;
        if (position < 0)
            break;
        const int value = indices[position] + 1;
        for (int j = position; j < n; ++j)
            indices[j] = value;
    }
    if (!MWorkBudget::spend(qint64(products.size()) * k))
        return false;
    const MExpression start(*this);

    // powers[t][j - 1] is term t to the power j.
    std::vector<std::vector<MExpression>> powers(k);
    for (int t = 0; t < k; ++t) {
        powers[t].reserve(n);
        powers[t].push_back(*sum->child(t));
        for (int j = 2; j <= n; ++j) {
            MExpression next = powers[t][j - 2] * *sum->child(t);
            next.simplifyStandardNode(options);
            powers[t].push_back(std::move(next));
        }
    }

    MExpression expanded(Sum, nullptr);
    for (size_t p = 0; p < products.size(); ++p) {
        auto* product =
            new MExpression(Product, new MExpression(static_cast<int>(multinomials[p])));
        for (int t = 0; t < k; ++t) {
            if (products[p][t] > 0)
                product->childArray().append(new MExpression(powers[t][products[p][t] - 1]));
        }
        product->markUnsimplified();
        expanded.childArray().append(product);
    }
    expanded.markUnsimplified();
    becomeValue(*this, std::move(expanded));
    simplifyStandardNode(options);
    // Coefficients that leave the exact range when like terms are added come
    // back undefined: the power then stays a power rather than a sum with a
    // wrong value.
    if (hasUndefinedCoefficient(*this) && !hasUndefinedCoefficient(start)) {
        *this = start;
        return false;
    }
    return true;
}

bool MExpression::powerToRepeatedProduct(int code, MSimplifyOptions* options)
{
    if (m_nodeType != Power || childCount() != 2 || MWorkBudget::runOut())
        return false;
    const MExpression* base = child(0);
    if (options != nullptr && options->expandPowersOfSums == 0 && base->nodeType() == Sum &&
        !child(1)->equalsInteger(1))
        return false;
    if (base->nodeType() == AbsoluteValue)
        return false;
    int n = 0;
    if (!child(1)->getInteger(n) || n <= 0 || n > kMaxRepeatedFactors)
        return false;
    if (base->nodeType() == Sum && n > 1 &&
        multisetCount(base->childCount(), n, kMaxExpandedTerms) > kMaxExpandedTerms)
        return false;
    // The standard pass multiplies a sum out by its multinomial expansion; a
    // power that expansion left (its coefficients would not fit) is not
    // multiplied out factor by factor either.
    if (base->nodeType() == Sum && n > 1 && code == 801)
        return false;
    // The power as it came, for a result that leaves the exact range: moved
    // aside rather than copied where the copy's steps can be counted alone.
    const MExpression start = countCopySteps() ? std::move(*this) : MExpression(*this);
    // The base now lives in the power moved aside (or still here).
    base = start.child(0);
    const quint64 undefinedBefore = MNumber::undefinedCount();
    if (base->nodeType() == TermNode) {
        // The product of the copies multiplies its terms one after another;
        // so does this, without building n nodes (x^1000 would be a product
        // of a thousand).
        MTerm power(base->term());
        for (int i = 1; i < n; ++i)
            power *= base->term();
        becomeValue(*this, MExpression(power));
    } else {
        MExpression product(Product, new MExpression(*base));
        for (int i = 1; i < n; ++i)
            product.childArray().append(new MExpression(*base));
        product.markUnsimplified();
        becomeValue(*this, std::move(product));
    }
    resimplify(*this, code, options);
    // A value beyond the exact range (10^10, 2^31) stays the power it was
    // rather than a number without a value.
    if (MNumber::undefinedCount() != undefinedBefore && hasUndefinedCoefficient(*this) &&
        !hasUndefinedCoefficient(start)) {
        *this = start;
        return false;
    }
    return true;
}

void MExpression::powerOfProduct(int code, MSimplifyOptions* options)
{
    if (options == nullptr || options->powerOverProduct == 0)
        return;
    if (m_nodeType != Power || childCount() != 2 || child(0)->nodeType() != Product)
        return;
    const MExpression* base = child(0);
    const MExpression& exponent = *child(1);
    // Equal factors go together first, so that the power of their square
    // keeps its bars: (sin x sin x)^(1/2) is |sin x|, not sin x.
    std::vector<std::pair<const MExpression*, int>> groups;
    const bool keepBars = options->absForEvenRoots != 0 && !exponent.isInteger();
    for (int i = 0; i < base->childCount(); ++i) {
        const MExpression* factor = base->child(i);
        auto same = groups.end();
        if (keepBars)
            same = std::find_if(groups.begin(), groups.end(),
                                [factor](const auto& g) { return g.first->isEquivalent(*factor); });
        if (same != groups.end())
            ++same->second;
        else
            groups.emplace_back(factor, 1);
    }
    MExpression product(Product, nullptr);
    for (const auto& g : groups) {
        if (g.second == 1)
            product.childArray().append(new MExpression(*g.first ^ exponent));
        else
            product.childArray().append(new MExpression(
                (leavesOddPower(g.second, exponent) ? makeAbs(*g.first) : *g.first) ^
                (MExpression(g.second) * exponent)));
    }
    product.markUnsimplified();
    becomeValue(*this, std::move(product));
    resimplify(*this, code, options);
}

void MExpression::powerOfMonomial(int code, MSimplifyOptions* options)
{
    if (options == nullptr || options->powerOverMonomial == 0)
        return;
    if (m_nodeType != Power || childCount() != 2 || child(0)->nodeType() != TermNode)
        return;
    const MTerm& term = child(0)->term();
    if (term.isConstant(true, true))
        return;
    if (term.degree(false) == 1 && term.variableCount(false, false) == 1 &&
        term.coefficient().isReal() && term.coefficient().isInteger(1))
        return;
    const MExpression& power = *child(1);
    const MNumber coefficient = term.coefficient();
    if (coefficient.isReal() && coefficient.isNegative() && !power.isInteger()) {
        // A negative sign stays with the variables under a power that is no
        // whole number: (-2x)^(1/2) is 2^(1/2) (-x)^(1/2), real for x <= 0,
        // where (-1)^(1/2) x^(1/2) is not.
        if (coefficient.isInteger(-1))
            return;
        MNumber magnitude(coefficient);
        magnitude.negate();
        MTerm negated(term);
        negated.setCoefficient(MNumber(-1));
        becomeValue(*this, (MExpression(magnitude) ^ power) * (MExpression(negated) ^ power));
        resimplify(*this, code, options);
        return;
    }
    // An even power of a variable keeps its bars where the new exponent is
    // odd, as the root of mode 600 does (unless the mode takes variables as
    // positive).
    MTerm plain(term);
    std::vector<MVariableFactor> barred;
    if (options->absForEvenRoots != 0) {
        for (const MVariableFactor& f : plain.factorArray(true)) {
            if (leavesOddPower(f.exponent(), power))
                barred.push_back(f);
        }
        for (const MVariableFactor& f : barred) {
            MVariableFactor removed(f);
            removed.setExponent(0);
            plain.setExponent(removed);
        }
    }
    MExpression distributed = plain.toExpressionPower(power);
    for (const MVariableFactor& f : barred) {
        MVariableFactor base(f);
        base.setExponent(1);
        distributed *= makeAbs(MExpression(MTerm(base))) ^ (MExpression(f.exponent()) * power);
    }
    becomeValue(*this, std::move(distributed));
    resimplify(*this, code, options);
}

bool MExpression::powerSpecialCases()
{
    if (m_nodeType != Power || childCount() != 2)
        return false;
    const MExpression* base = child(0);
    const MExpression* exponent = child(1);
    if (isTermEqualTo(exponent, 0)) {
        if (isTermEqualTo(base, 0))
            clear();
        else
            becomeValue(*this, MExpression(1));
        return true;
    }
    if (isTermEqualTo(base, 0)) {
        // 0 to a negative power divides by zero; 0^x with a symbolic x stays 0.
        if (exponent->isNegativeValue())
            clear();
        else
            becomeValue(*this, MExpression(0));
        return true;
    }
    if (isTermEqualTo(base, 1)) {
        becomeValue(*this, MExpression(1));
        return true;
    }
    if (isTermEqualTo(exponent, 1)) {
        replaceByChild(0);
        markUnsimplified();
        return true;
    }
    return false;
}

bool MExpression::hasNegativeExponent() const
{
    if (m_nodeType != Power || childCount() != 2)
        return false;
    const MExpression* exponent = child(1);
    double value = 0.0;
    if (exponent->evaluate(value) && value < 0.0)
        return true;
    return exponent->nodeType() == TermNode && exponent->term().coefficient().isNegative();
}

bool MExpression::negativeExponentToQuotient(int code, MSimplifyOptions* options)
{
    if (!hasNegativeExponent())
        return false;
    MExpression exponent = MExpression(-1) * *child(1);
    exponent.simplifyStandardNode(options);
    if (child(0)->nodeType() == Quotient && child(0)->childCount() == 2) {
        MExpression* base = child(0);
        MExpression numerator = *base->child(1);
        MExpression denominator = *base->child(0);
        becomeValue(*this, (numerator / denominator) ^ exponent);
    } else {
        becomeValue(*this, MExpression(1) / (*child(0) ^ exponent));
    }
    resimplify(*this, code, options);
    return true;
}

// ---- Roots ----------------------------------------------------------------

void MExpression::simplifyRoot(MSimplifyOptions* options)
{
    if (m_nodeType != Root || childCount() != 2)
        return;
    child(0)->simplifyStandardNode(options);
    if (!child(0)->isLegal() || child(0)->isEquivalent(MExpression(0))) {
        clear();
        return;
    }
    mergeNestedRoots(options);
    extractPerfectPowers(801, options);
    if (m_nodeType == Root && childCount() == 2) {
        child(1)->simplifyStandardNode(options);
        if (!child(1)->isLegal()) {
            clear();
            return;
        }
        // The radicand's pass can leave a root ((x^(1/2))^1 becomes the
        // root of x), which the merge above would have taken.
        mergeNestedRoots(options);
    }
    rootSpecialCases(options);
    rootOfQuotient(801, options);
}

void MExpression::simplifyRootFactored(MSimplifyOptions* options)
{
    if (m_nodeType != Root || childCount() != 2)
        return;
    child(0)->simplifyStandardNode(options);
    if (!child(0)->isLegal() || child(0)->isEquivalent(MExpression(0))) {
        clear();
        return;
    }
    mergeNestedRoots(options);
    extractPerfectPowers(800, options);
    rootSpecialCases(options);
    rootOfQuotient(800, options);
}

void MExpression::mergeNestedRoots(MSimplifyOptions* options)
{
    if (m_nodeType != Root || childCount() != 2)
        return;
    bool changed = false;
    while (child(1)->nodeType() == Root && child(1)->childCount() == 2) {
        MExpression inner = *child(1);
        MExpression index = *child(0) * *inner.child(0);
        MExpression radicand = *inner.child(1);
        *child(0) = std::move(index);
        *child(1) = std::move(radicand);
        changed = true;
    }
    if (changed) {
        markUnsimplified();
        simplifyStandardNode(options);
    }
}

void MExpression::extractPerfectPowers(int code, MSimplifyOptions* options)
{
    if (m_nodeType != Root || childCount() != 2)
        return;
    int k = 0;
    // Indices below 2 have nothing to take out (1 and 0 are special cases).
    if (!child(0)->getInteger(k) || k < 2)
        return;
    MExpression* radicand = child(1);
    radicand->simplify(601, options);
    if (!radicand->isLegal())
        return;
    MExpression outside(1);
    MExpression inside(1);
    if (radicand->nodeType() == TermNode) {
        if (!radicand->term().rootSimplifies(k))
            return;
        radicand->splitRadicandFactor(k, outside, inside, options);
    } else if (radicand->nodeType() == Product) {
        // Under an even root the sign of negative constant factors stays
        // inside when another factor has a variable: sqrt(-(x + 1)) is real
        // for x <= -1, i sqrt(x + 1) is not.
        const bool signStaysInside = k % 2 == 0 && radicand->variableCount(true, true) > 0;
        bool keepSignInside = false;
        for (int i = 0; i < radicand->childCount(); ++i) {
            MExpression factor(*radicand->child(i));
            if (signStaysInside && factor.isNegativeNumber()) {
                factor.term().negate();
                keepSignInside = !keepSignInside;
            }
            MExpression out(1);
            MExpression in(1);
            factor.splitRadicandFactor(k, out, in, options);
            outside *= out;
            inside *= in;
        }
        if (keepSignInside)
            inside *= MExpression(-1);
    } else {
        radicand->splitRadicandFactor(k, outside, inside, options);
    }
    outside.markUnsimplified();
    inside.markUnsimplified();
    if (outside.isEquivalent(MExpression(1)))
        return;
    if (code == 800) {
        outside.simplifyFactoringNode(options);
        inside.simplifyFactoringNode(options);
    } else {
        outside.simplifyStandardNode(options);
        inside.simplifyStandardNode(options);
    }
    MExpression root = makeRoot(MExpression(k), inside);
    root.rootSpecialCases(options);
    becomeValue(*this, outside * root);
    tidy();
}

void MExpression::splitRadicandFactor(int index, MExpression& outside, MExpression& inside,
                                      MSimplifyOptions* options) const
{
    if (index < 2) {
        outside = MExpression(1);
        inside = *this;
        return;
    }
    if (m_nodeType == TermNode) {
        m_term.rootSplit(index, outside, inside, options);
        return;
    }
    int m = 0;
    // A negative or zero exponent has no whole power to take out; it stays
    // under the root as it is.
    if (m_nodeType == Power && childCount() == 2 && child(1)->getInteger(m) && m > 0) {
        const MExpression& base = *child(0);
        const int q = m / index;
        const int r = m % index;
        if (q <= 0)
            outside = MExpression(1);
        else if (q == 1)
            outside = base;
        else
            outside = base ^ MExpression(q);
        if (q > 0 && index % 2 == 0 && q % 2 != 0 &&
            (options == nullptr || options->absForEvenRoots != 0))
            outside = makeAbs(outside);
        if (r <= 0)
            inside = MExpression(1);
        else if (r == 1)
            inside = base;
        else
            inside = base ^ MExpression(r);
        return;
    }
    outside = MExpression(1);
    inside = *this;
}

bool MExpression::rootSpecialCases(MSimplifyOptions* options)
{
    if (m_nodeType != Root || childCount() != 2)
        return false;
    if (child(0)->isEquivalent(MExpression(0))) {
        clear();
        return true;
    }
    if (child(0)->isEquivalent(MExpression(1))) {
        replaceByChild(1);
        markUnsimplified();
        simplifyStandardNode(options);
        return true;
    }
    if (child(1)->isEquivalent(MExpression(0))) {
        becomeValue(*this, MExpression(0));
        return true;
    }
    if (child(1)->isEquivalent(MExpression(1))) {
        becomeValue(*this, MExpression(1));
        return true;
    }
    return false;
}

bool MExpression::rootOfQuotient(int code, MSimplifyOptions* options)
{
    if (m_nodeType != Root || childCount() != 2)
        return false;
    if (fractionCoefficientsToQuotients())
        markUnsimplified();
    const MExpression* radicand = child(1);
    if (radicand->nodeType() != Quotient || radicand->childCount() != 2)
        return false;
    const MExpression& index = *child(0);
    MExpression numerator(*radicand->child(0));
    MExpression denominator(*radicand->child(1));
    // Under an even root a negative constant goes over to the part with
    // the variable: sqrt(-1/x) is 1/sqrt(-x) (real for x < 0), not
    // i/sqrt(x).
    int k = 0;
    if (index.getInteger(k) && k % 2 == 0) {
        const bool topNegative =
            numerator.isNegativeNumber() && denominator.variableCount(true, true) > 0;
        const bool bottomNegative =
            denominator.isNegativeNumber() && numerator.variableCount(true, true) > 0;
        if (topNegative || bottomNegative) {
            numerator = -numerator;
            denominator = -denominator;
            numerator.simplifyStandardNode(options);
            denominator.simplifyStandardNode(options);
        }
    }
    MExpression split = makeRoot(index, numerator) / makeRoot(index, denominator);
    becomeValue(*this, std::move(split));
    resimplify(*this, code, options);
    return true;
}

// ---- Logarithms -----------------------------------------------------------

void MExpression::simplifyLog(MSimplifyOptions* options)
{
    if (m_nodeType != Logarithm)
        return;
    simplifyChildren(options);
    if (m_nodeType != Logarithm || childCount() != 2)
        return;
    checkLogDomain();
    foldDecimalPowerOrLog();
    evaluateLog();
}

void MExpression::simplifyLogFactored(MSimplifyOptions* options)
{
    if (m_nodeType != Logarithm)
        return;
    simplifyChildrenFactored(options);
    if (m_nodeType != Logarithm || childCount() != 2)
        return;
    checkLogDomain();
    foldDecimalPowerOrLog();
    evaluateLog();
}

bool MExpression::checkLogDomain()
{
    if (m_nodeType != Logarithm || childCount() != 2)
        return false;
    double base = 0.0;
    if (child(0)->evaluate(base) && (nearlyEqual(base, 1.0, 4) || !(base > 0.0))) {
        clear();
        return true;
    }
    double argument = 0.0;
    if (child(1)->evaluate(argument) && !(argument > 0.0)) {
        clear();
        return true;
    }
    if (child(1)->isEquivalent(MExpression(1))) {
        becomeValue(*this, MExpression(0));
        return true;
    }
    return false;
}

bool MExpression::evaluateLog()
{
    if (m_nodeType != Logarithm || childCount() != 2)
        return false;
    if (child(1)->isEquivalent(*child(0))) {
        becomeValue(*this, MExpression(1));
        return true;
    }
    double value = 0.0;
    // The nearest whole number, not the truncation: log_10(1000) evaluates to
    // 2.9999999999999996.
    if (evaluate(value) && std::isfinite(value) && std::fabs(value) < 2147483647.0 &&
        nearlyEqual(value, std::round(value), 4)) {
        becomeValue(*this, MExpression(static_cast<int>(std::round(value))));
        return true;
    }
    MExpression exact;
    if (child(1)->exactLog(*child(0), exact) && exact.isLegal()) {
        becomeValue(*this, std::move(exact));
        return true;
    }
    return false;
}

bool MExpression::exactLog(const MExpression& base, MExpression& out) const
{
    if (isEquivalent(MExpression(1))) {
        out = MExpression(0);
        return true;
    }
    if (isEquivalent(base)) {
        out = MExpression(1);
        return true;
    }
    if (m_nodeType == TermNode && base.nodeType() == TermNode) {
        MExpression exponent;
        if (m_term.isPowerOf(base.term(), exponent)) {
            out = exponent;
            return true;
        }
        return false;
    }
    MExpression c;
    if (m_nodeType == Power && childCount() == 2) {
        if (!child(0)->exactLog(base, c))
            return false;
        MExpression result = c * *child(1);
        result.simplifyStandardNode(nullptr);
        out = std::move(result);
        return true;
    }
    if (m_nodeType == Root && childCount() == 2) {
        if (!child(1)->exactLog(base, c))
            return false;
        MExpression result = c / *child(0);
        result.simplifyStandardNode(nullptr);
        out = std::move(result);
        return true;
    }
    if (m_nodeType == Product && childCount() > 0) {
        MExpression sum(Sum, nullptr);
        for (int i = 0; i < childCount(); ++i) {
            MExpression part;
            if (!child(i)->exactLog(base, part))
                return false;
            sum.childArray().append(new MExpression(std::move(part)));
        }
        sum.markUnsimplified();
        sum.simplifyStandardNode(nullptr);
        out = std::move(sum);
        return true;
    }
    if (m_nodeType == Quotient && childCount() == 2) {
        MExpression numerator;
        MExpression denominator;
        if (!child(0)->exactLog(base, numerator) || !child(1)->exactLog(base, denominator))
            return false;
        MExpression result = numerator - denominator;
        result.simplifyStandardNode(nullptr);
        out = std::move(result);
        return true;
    }
    return false;
}
