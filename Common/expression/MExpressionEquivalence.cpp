// Equivalence by sampling, the numeric fingerprint, contained factors,
// fraction divisibility and the generalized-degree order key. The symbolic
// test isEquivalent itself lives with the other queries.

#include "Common/expression/MExpression.h"
#include "Common/numbers/MVariableFactor.h"
#include "util/core/NumericHelpers.h"
#include "util/core/Random.h"

#include <cmath>

namespace {

// Two sample values differ when they are this far apart; large values are
// compared relative to their size, so that rounding in values of thousands
// or millions does not read as a difference.
constexpr double kSampleTolerance = 1e-6;

// Values closer than 1e-6 times the larger magnitude (at least 1) count as the same: 2000 and
// 2000.001 have a threshold of 0.002, so they match, while 0.5 and 0.500002 differ by more than
// 1e-6 and do not.
bool sampleValuesDiffer(double a, double b)
{
    const double scale = std::max(1.0, std::max(std::fabs(a), std::fabs(b)));
    return std::fabs(a - b) >= kSampleTolerance * scale;
}

// The value of a side at x: with its only variable, or as a constant.
bool sampleSide(const MExpression& e, char symbol, double x, double& out)
{
    // A point where evaluation fails or gives an infinity or NaN yields no sample, and the callers
    // skip that point rather than treat it as a difference.
    return e.evaluate(out, symbol, x) && std::isfinite(out);
}

// The key of an exponent: a term whose only variable is a, b or c weighs its
// integer coefficient by 10^8, 10^5 or 10^2; another term is its value; a
// quotient is the value of its numerator over that of its denominator.
bool exponentKey(const MExpression& exponent, double& key)
{
    if (exponent.nodeType() == MExpression::TermNode) {
        const MTerm& t = exponent.term();
        // Example: the term 3a has one variable, a, so its key is 3 × 10^8 = 3e8; a term in any
        // other single variable falls through to the plain evaluation below.
        if (t.variableCount(false, false) == 1) {
            const CString symbols = t.symbols(false, false);
            const char s = symbols.GetLength() == 1 ? symbols[0] : 0;
            const double weight = s == 'a' ? 1e8 : s == 'b' ? 1e5 : s == 'c' ? 1e2 : 0.0;
            if (weight != 0.0) {
                int n = 0;
                // A coefficient that is not an integer, such as the one in a/2, fails the key
                // rather than being truncated.
                if (!t.coefficient().toInteger(n)) {
                    return false;
                }
                key = n * weight;
                return true;
            }
        }
        double v = 0.0;
        // Evaluating with no symbol gives a value only when every variable is e, pi, a nonnegative
        // even power of i or has exponent zero, so a term such as 2x fails here.
        if (!exponent.evaluate(v, 0, 0.0)) {
            return false;
        }
        key = v;
        return true;
    }
    if (exponent.nodeType() == MExpression::Quotient && exponent.childCount() == 2) {
        double n = 0.0;
        double d = 0.0;
        // Example: the exponent 1/2 gives the key 0.5; a denominator that is nearly zero fails the
        // key.
        if (!exponent.child(0)->evaluate(n, 0, 0.0) || !exponent.child(1)->evaluate(d, 0, 0.0) ||
            nearlyEqual(d, 0.0, 4)) {
            return false;
        }
        key = n / d;
        return true;
    }
    return false;
}

// A root with a term index: a term radicand gives its degree over the index,
// a power of a term its exponent over the index.
bool rootKey(const MExpression& root, double& key)
{
    // Child 0 is the index and must be a term; child 1 is the radicand.
    if (root.childCount() != 2 || root.child(0)->nodeType() != MExpression::TermNode) {
        return false;
    }
    double index = 0.0;
    if (!root.child(0)->evaluate(index, 0, 0.0) || nearlyEqual(index, 0.0, 4)) {
        return false;
    }
    const MExpression& radicand = *root.child(1);
    if (radicand.nodeType() == MExpression::TermNode) {
        // Example: the cube root of x^2 has the key 2 / 3 ≈ 0.667.
        key = radicand.term().degree(true) / index;
        return true;
    }
    if (radicand.nodeType() == MExpression::Power && radicand.childCount() == 2 &&
        radicand.child(0)->nodeType() == MExpression::TermNode) {
        double e = 0.0;
        if (!exponentKey(*radicand.child(1), e)) {
            return false;
        }
        // Example: the square root of x^(1/2) has the key 0.5 / 2 = 0.25.
        key = e / index;
        return true;
    }
    return false;
}

// Declared ahead because quotientKey and productKey recurse through nodeKey for nested products
// and quotients.
bool nodeKey(const MExpression& node, double& key);

bool quotientKey(const MExpression& q, double& key)
{
    if (q.childCount() != 2) {
        return false;
    }
    const MExpression& num = *q.child(0);
    const MExpression& den = *q.child(1);
    // The checks run in order and the first that matches decides. A product over a term takes the
    // product's key, so a constant denominator does not change it.
    if (num.nodeType() == MExpression::Product && den.nodeType() == MExpression::TermNode) {
        return nodeKey(num, key);
    }
    if (den.nodeType() == MExpression::TermNode && den.term().degree(true) > 0) {
        // A denominator term of positive degree gives the negated degree, whatever the numerator:
        // 1/x^2 has the key -2.
        key = -den.term().degree(true);
        return true;
    }
    // A power denominator, either alone or as the second factor of a product, gives the negated
    // key of its exponent.
    const MExpression* power = nullptr;
    if (den.nodeType() == MExpression::Power) {
        power = &den;
    } else if (den.nodeType() == MExpression::Product && den.childCount() >= 2 &&
               den.child(1)->nodeType() == MExpression::Power) {
        power = den.child(1);
    }
    if (power) {
        double e = 0.0;
        if (power->childCount() != 2 || !exponentKey(*power->child(1), e)) {
            return false;
        }
        key = -e;
        return true;
    }
    // Reached only when the denominator has no degree and no power in the checked places, so a
    // numerator term keeps its own degree.
    if (num.nodeType() == MExpression::TermNode) {
        key = num.term().degree(true);
        return true;
    }
    if (num.nodeType() == MExpression::Power && num.childCount() == 2 &&
        num.child(1)->nodeType() == MExpression::Quotient) {
        return exponentKey(*num.child(1), key);
    }
    return false;
}

// Keys add as exponents do under multiplication: x^2 times the square root of x gives 2 + 0.5 =
// 2.5. Any factor of another type, such as a sum or a function, fails the whole key.
bool productKey(const MExpression& p, double& key)
{
    double total = 0.0;
    for (int i = 0; i < p.childCount(); ++i) {
        const MExpression& f = *p.child(i);
        double k = 0.0;
        switch (f.nodeType()) {
        case MExpression::Product:
        case MExpression::Quotient:
            if (!nodeKey(f, k)) {
                return false;
            }
            break;
        case MExpression::Power:
            if (f.childCount() != 2 || !exponentKey(*f.child(1), k)) {
                return false;
            }
            break;
        case MExpression::Root:
            if (!rootKey(f, k)) {
                return false;
            }
            break;
        case MExpression::TermNode:
            k = f.term().degree(true);
            break;
        default:
            return false;
        }
        total += k;
    }
    key = total;
    return true;
}

// Step 4 of the key on a prepared copy.
bool nodeKey(const MExpression& node, double& key)
{
    switch (node.nodeType()) {
    case MExpression::TermNode:
        key = node.term().degree(true);
        return true;
    case MExpression::Power:
        return node.childCount() == 2 && exponentKey(*node.child(1), key);
    case MExpression::Quotient:
        return quotientKey(node, key);
    case MExpression::Root:
        return rootKey(node, key);
    case MExpression::Product:
        return productKey(node, key);
    default:
        return true;
    }
}

} // namespace

bool numericallyEquivalent(MExpression a, MExpression b)
{
    // A side with several variables cannot be sampled on one axis; the
    // question stays undecided, which reads as "not equivalent".
    if (!a.isLegal() || !b.isLegal() || a.variableCount(true, true) > 1 ||
        b.variableCount(true, true) > 1) {
        return false;
    }
    // Each side is sampled in its own variable, so x^2 and t^2 compare as equal.
    const char symbolA = a.zivodiVariable();
    const char symbolB = b.zivodiVariable();
    int compared = 0;
    for (int i = 0; i < 10; ++i) {
        // The first five points are hundredths in [-100, 100] and the last five are integers in
        // [-20, 20]; randomness means the outcome can change between calls.
        const double x = i < 5 ? randomInt(-10000, 10000) / 100.0 : randomInt(-20, 20);
        double va = 0.0;
        double vb = 0.0;
        if (!sampleSide(a, symbolA, x, va) || !sampleSide(b, symbolB, x, vb)) {
            // A point where either side has no value is skipped; for two square roots of x, the
            // negative points drop out and the positive ones decide.
            continue;
        }
        if (sampleValuesDiffer(va, vb)) {
            return false;
        }
        ++compared;
    }
    // If all ten points are skipped, nothing was compared, and the answer is "not equivalent".
    return compared > 0;
}

bool MExpression::isNumericallyConstant() const
{
    if (!isLegal() || variableCount(true, true) > 1) {
        return false;
    }
    const char symbol = zivodiVariable();
    // The first of up to five points that yields a value v fixes the candidate constant, and the
    // whole expression is then compared against v by sampling. If all five points fail, the result
    // is false.
    for (int i = 0; i < 5; ++i) {
        const double x = randomInt(-10000, 10000) / 100.0;
        double v = 0.0;
        if (sampleSide(*this, symbol, x, v)) {
            return numericallyEquivalent(*this, MExpression(v));
        }
    }
    return false;
}

int MExpression::numericFingerprint() const
{
    // An expression with more than one variable gets the fingerprint 0.
    if (variableCount(true, true) > 1) {
        return 0;
    }
    // The points are fixed so that the same expression gives the same fingerprint on every call,
    // unlike the random equivalence samples.
    static const double kPoints[8] = {-75.98, 20.93, -28.51, 36.14, 3, -8, -6, 9};
    const char symbol = zivodiVariable();
    // Unsigned arithmetic wraps by definition; the rounding saturates.
    quint32 h = 0;
    for (double x : kPoints) {
        double value = 0.0;
        // The value -100 marks a point with no value, as well as every point of an illegal
        // expression.
        int v = -100;
        if (isLegal() && sampleSide(*this, symbol, x, value)) {
            v = roundToInt(value * 1000.0);
        }
        // Negative values shift the hash by two bits and others by one before the XOR, so the
        // order of the points matters. Example: with v = 2500 at the first point, h becomes 0 × 2
        // XOR 2500 = 2500.
        h *= v < 0 ? 4u : 2u;
        h ^= static_cast<quint32>(v);
    }
    return static_cast<qint32>(h);
}

bool MExpression::containsFactor(const MExpression& factor) const
{
    if (isEquivalent(factor)) {
        return true;
    }
    if (m_nodeType == TermNode) {
        // Inside a term, 1 and -1 never count as contained factors unless the term itself is
        // equivalent to them.
        return factor.m_nodeType == TermNode && !factor.m_term.isInteger(1) &&
               !factor.m_term.isInteger(-1) && isDivisibleBy(m_term, factor.m_term);
    }
    // Any node that is not a term contains the factor if any one of its children does, whatever
    // the node type.
    for (int i = 0; i < m_children.count(); ++i) {
        if (m_children.at(i)->containsFactor(factor)) {
            return true;
        }
    }
    return false;
}

bool fractionDivides(const MExpression& p, const MExpression& q)
{
    MExpression pNum;
    MExpression pDen;
    MExpression qNum;
    MExpression qDen;
    p.splitFraction(pNum, pDen);
    q.splitFraction(qNum, qDen);
    // p divides q when each part of p other than 1 equals its greatest common factor with the
    // matching part of q. Example: for p = x/2 and q = x^2/4, gcd(x, x^2) = x and gcd(2, 4) = 2,
    // so the result is true.
    if (!pNum.equalsInteger(1) && !greatestCommonFactor(pNum, qNum).isEquivalent(pNum)) {
        return false;
    }
    if (!pDen.equalsInteger(1) && !greatestCommonFactor(pDen, qDen).isEquivalent(pDen)) {
        return false;
    }
    return true;
}

bool fractionDivides(const MFactoredFraction& p, const MFactoredFraction& q)
{
    // p is most often a side of an identity, tried against fraction after
    // fraction: its parts keep their standard forms.
    for (const auto& [part, other] : {std::pair(&p.numerator, &q.numerator),
                                      std::pair(&p.denominator, &q.denominator)}) {
        if (part->expression().equalsInteger(1)) {
            continue;
        }
        const MExpression common = greatestCommonFactor(*part, *other);
        if (!MExpression::isEquivalent(MComparisonSide(common), part->side())) {
            return false;
        }
    }
    return true;
}

bool MExpression::orderKey(double& key, int trigMode, char keepVariable) const
{
    if (!isLegal()) {
        return false;
    }
    MExpression copy(*this);
    // Setting pi to 1 keeps it out of the degree.
    copy.substitute(MSymbol::Pi, MExpression(1), 1);
    copy.simplify(630);
    // The character '0' means all variables are kept; otherwise every other variable becomes 1, so
    // only the degree in keepVariable counts.
    if (keepVariable != '0') {
        MVariableList list;
        copy.collectVariables(list);
        for (const MVariableFactor& f : list.factorArray(true, true, false)) {
            if (f.symbol() != keepVariable) {
                copy.substitute(f.symbol(), MExpression(1), 1);
                copy.simplify(610);
            }
        }
    }
    // In trig mode 1, the first matching rule sets a fixed key from -99 to -94, so cosines come
    // before sines and so on.
    if (trigMode == 1) {
        const bool hasSec = copy.containsType(Secant);
        const bool hasTan = copy.containsType(Tangent);
        const bool hasCsc = copy.containsType(Cosecant);
        const bool hasCot = copy.containsType(Cotangent);
        if (copy.containsType(Cosine)) {
            key = -99;
            return true;
        }
        if (copy.containsType(Sine)) {
            key = -98;
            return true;
        }
        if (hasSec && !hasTan) {
            key = -97;
            return true;
        }
        if (hasCsc && hasCot) {
            key = -96;
            return true;
        }
        if (hasSec) {
            key = -95;
            return true;
        }
        if (hasCsc) {
            key = -94;
            return true;
        }
    }
    // Without a mode-1 match, the first trig type present sets its key by position: sine -93,
    // cosine -92, and so on up to cotangent -88.
    static const int kTrigOrder[6] = {Sine, Cosine, Tangent, Cosecant, Secant, Cotangent};
    for (int i = 0; i < 6; ++i) {
        if (copy.containsType(kTrigOrder[i])) {
            key = -93 + i;
            return true;
        }
    }
    return nodeKey(copy, key);
}

bool MExpression::sortTermsByOrderKey()
{
    if (m_nodeType != Sum) {
        return false;
    }
    const int n = m_children.count();
    // A term whose key fails gets 99999, so it sorts to the front.
    std::vector<double> keys(static_cast<size_t>(n), 0.0);
    for (int i = 0; i < n; ++i) {
        double key = 0.0;
        if (!m_children.at(i)->orderKey(key, 0, '0')) {
            key = 99999;
        }
        keys[static_cast<size_t>(i)] = key;
    }
    bool moved = false;
    // A selection sort into descending key order. Example: x + x^3 + 5 has the keys 1, 3 and 0,
    // and becomes x^3 + x + 5.
    for (int i = 0; i + 1 < n; ++i) {
        int best = i;
        for (int j = i + 1; j < n; ++j) {
            if (keys[static_cast<size_t>(j)] > keys[static_cast<size_t>(best)]) {
                best = j;
            }
        }
        if (best != i) {
            MExpression* a = m_children.at(i);
            // replaceAt hands back the pointer that was at best, which then goes to position i, so
            // the list keeps each child exactly once.
            MExpression* b = m_children.replaceAt(best, a);
            m_children.replaceAt(i, b);
            std::swap(keys[static_cast<size_t>(i)], keys[static_cast<size_t>(best)]);
            moved = true;
        }
    }
    // The layout is dropped only when the order changed; the result is true for any sum, even one
    // left as it was.
    if (moved) {
        invalidateLayout();
    }
    return true;
}
