// Variable queries, substitution and evaluation at a point, band visits,
// digit counts, degree signs, the power-rule antiderivative and the sum of
// three parts.

#include "Common/expression/MExpression.h"
#include "Common/numbers/MVariableFactor.h"
#include "Common/numbers/MVariableList.h"

#include <algorithm>
#include <cmath>

namespace {

// A band count samples at most this many points; a finer step is refused.
constexpr double kMaxBandSamples = 1000000.0;

// A part that sumOfThree leaves out: no variable at all and worth 0.
bool isConstantZero(const MExpression& e)
{
    return e.variableCount(false, false) == 0 && e.isEquivalent(MExpression(0));
}

} // namespace

// Any nonzero excludeE is passed on as true, and the second argument to variableSymbols is always
// true here.
CString MExpression::variableText(int excludeE) const
{
    return variableSymbols(excludeE != 0, true);
}

// Succeeds only when exactly one variable factor is left after the three skip flags are applied.
// Its exponent is reset to 1, so a lone factor x³ comes out as x.
bool MExpression::zivodiVariableFactor(MVariableFactor& out, bool skipE, bool skipPi,
                                       bool skipZeroExponent) const
{
    MVariableList list;
    collectVariables(list);
    const std::vector<MVariableFactor> factors = list.factorArray(skipE, skipPi, skipZeroExponent);
    // Both no factor and several factors fail here, and out is left as the caller passed it.
    if (factors.size() != 1) {
        return false;
    }
    out = factors.front();
    out.setExponent(1);
    return true;
}

// All three skip flags are set, and only the first factor in factorArray's order is used. An
// expression with no such factor gives 0 instead of failing.
MExpression MExpression::variableAsExpression() const
{
    MVariableList list;
    collectVariables(list);
    const std::vector<MVariableFactor> factors = list.factorArray(true, true, true);
    if (factors.empty()) {
        return MExpression(0);
    }
    MVariableFactor f = factors.front();
    f.setExponent(1);
    MTerm term(f);
    // The single-factor term is normalised before it is wrapped, so the result has the same shape
    // as any other one-term expression.
    term.normalize(604);
    return MExpression(term);
}

MExpression MExpression::substituted(const MExpression& value) const
{
    const int n = variableCount(true, true);
    // A constant has nothing to replace and comes back unchanged.
    if (n == 0) {
        return *this;
    }
    // Two or more variables give 0 rather than a partial substitution.
    if (n > 1) {
        return MExpression(0);
    }
    MExpression copy(*this);
    copy.substitute(zivodiVariable(), value, 1);
    return copy;
}

bool MExpression::evaluateAt(double x, double& out, char symbol) const
{
    // A symbol of 0 means "use the one variable the expression has"; more than one variable is
    // refused instead of choosing among them.
    if (symbol == 0) {
        if (variableCount(true, true) > 1) {
            return false;
        }
        symbol = zivodiVariable();
    }
    return evaluate(out, symbol, x);
}

bool MExpression::countBandVisits(int& entries, int& exits, double from, double to, double low,
                                  double high, double step) const
{
    // The entries and exits counters are only ever increased, never reset, so the caller sets
    // their starting values.
    if (variableCount(true, true) > 1) {
        return false;
    }
    // A step that never reaches the end would sample for ever.
    if (!(step > 0.0) || !std::isfinite(from) || !std::isfinite(to) ||
        (to - from) / step + 2.0 > kMaxBandSamples) {
        // Writing the test as !(step > 0.0) makes a NaN step fail too. For example, 0 to 10 with
        // step 0.001 asks for about 10002 samples and is accepted, while step 1e-6 asks for about
        // 10^7 and is refused.
        return false;
    }
    const char symbol = zivodiVariable();
    bool inside = false;
    // The loop ends only at the break on x > to; the sample cap checked above bounds how many
    // times it runs.
    for (int k = 0;; ++k) {
        const double x = from + (k - 1) * step;
        if (x > to) {
            break;
        }
        double value = 0.0;
        // A point where evaluation fails is skipped and leaves inside as it was, so a gap in the
        // domain does not count as an exit.
        if (!evaluate(value, symbol, x)) {
            continue;
        }
        // Both bounds are inclusive, so a value equal to low or high counts as inside; with low >
        // high no point is ever inside.
        const bool nowInside = low <= value && value <= high;
        if (nowInside && !inside) {
            ++entries;
        } else if (!nowInside && inside) {
            ++exits;
        }
        inside = nowInside;
    }
    // A visit still open at the last sample is closed here, so entries and exits come out equal.
    // For example, samples out, in, in, out, in give 2 entries and 2 exits.
    if (inside) {
        ++exits;
    }
    return true;
}

int MExpression::maxDigits() const
{
    // A term node answers from its term, and a payload node from its leaf printables. Any other
    // node takes the largest value over its children, and a node with no children gives 0.
    if (m_nodeType == TermNode) {
        return m_term.maxDigits();
    }
    int result = 0;
    if (isPayloadType(m_nodeType)) {
        for (const MPrintable* p : leafPrintables()) {
            result = std::max(result, p->maxDigits());
        }
        return result;
    }
    for (int i = 0; i < m_children.count(); ++i) {
        result = std::max(result, m_children.at(i)->maxDigits());
    }
    return result;
}

int MExpression::maxDecimalPlaces() const
{
    // This has the same three-way walk as maxDigits, taking the largest count of decimal places.
    if (m_nodeType == TermNode) {
        return m_term.maxDecimalPlaces();
    }
    int result = 0;
    if (isPayloadType(m_nodeType)) {
        for (const MPrintable* p : leafPrintables()) {
            result = std::max(result, p->maxDecimalPlaces());
        }
        return result;
    }
    for (int i = 0; i < m_children.count(); ++i) {
        result = std::max(result, m_children.at(i)->maxDecimalPlaces());
    }
    return result;
}

bool MExpression::addDegreeSigns()
{
    bool changed = false;
    if (m_nodeType == TermNode) {
        // Only constant, real term leaves get a degree sign; terms with variables and imaginary
        // terms are left alone.
        if (!m_term.hasVariables(true) && !m_term.isImaginary()) {
            if (m_term.coefficient().isZero()) {
                // A product with 0 drops its factors, and normalising drops a
                // zero's variables: 0° is kept as written.
                m_term = MTerm(MNumber(0), MVariableFactor(MSymbol::Degrees, 1));
                // Marking the term as already normalised keeps a later normalising pass from
                // dropping the degree factor from the zero again.
                m_term.setNormalizedState(true);
            } else {
                m_term *= MTerm(MSymbol::Degrees, 1, 1);
            }
            changed = true;
        }
    } else {
        for (int i = 0; i < m_children.count(); ++i) {
            // The recursive call stands before || so it runs for every child; written the other
            // way round, children after the first change would be skipped.
            changed = m_children.at(i)->addDegreeSigns() || changed;
        }
    }
    // Each level that changed, leaves and their ancestors alike, invalidates its own layout.
    if (changed) {
        invalidateLayout();
    }
    return changed;
}

bool MExpression::removeDegreeSigns()
{
    bool changed = false;
    if (m_nodeType == TermNode) {
        // On a term leaf, only the plain degree symbol is removed; the returned flag tells whether
        // one was there.
        changed = m_term.removePlainSymbol(MSymbol::Degrees);
    } else {
        for (int i = 0; i < m_children.count(); ++i) {
            // The call comes first for the same reason as in addDegreeSigns: every child must be
            // visited.
            changed = m_children.at(i)->removeDegreeSigns() || changed;
        }
    }
    if (changed) {
        invalidateLayout();
    }
    return changed;
}

MExpression MExpression::withDegreeSigns() const
{
    MExpression copy(*this);
    copy.addDegreeSigns();
    return copy;
}

bool MExpression::antiderivative(char variable, MExpression& out) const
{
    // The check is made before simplifying and again after. Simplification works on a copy, so
    // this expression is never changed even when the result is refused.
    if (!isWellFormed()) {
        return false;
    }
    MExpression copy(*this);
    copy.simplify(603);
    if (!copy.isWellFormed()) {
        return false;
    }
    return copy.powerRuleAntiderivative(variable, out);
}

bool MExpression::powerRuleAntiderivative(char variable, MExpression& out) const
{
    if (!isLegal()) {
        return false;
    }
    // A sum is integrated addend by addend. If any one addend cannot be done, the whole call fails
    // and out is not set.
    if (m_nodeType == Sum) {
        MExpression result(0);
        for (int i = 0; i < m_children.count(); ++i) {
            MExpression part;
            if (!m_children.at(i)->powerRuleAntiderivative(variable, part)) {
                return false;
            }
            // The first part replaces the starting 0 rather than being added to it, so the result
            // has no "0 +" addend.
            if (result.isEquivalent(MExpression(0))) {
                result = part;
            } else {
                result += part;
            }
        }
        out = result;
        return true;
    }
    if (isEquivalent(MExpression(0))) {
        out = MExpression(0);
        return true;
    }
    // Multiplying by x raises each power of x by one, and dividing by the new exponent is the
    // power rule. For example, 3x² times x is 3x³, whose exponent is 3, giving 3x³/3 = x³.
    const MExpression x(MTerm(variable, 1));
    MExpression u = *this * x;
    u.simplify(642);
    MExpression exponent(0);
    u.lastExponent(exponent);
    // An exponent of 0 after the multiplication means the part was c·x⁻¹. In that case 5/x becomes
    // 5·ln|x|, with the numerator taken from the part's own fraction. No constant of integration
    // is added on either path.
    if (exponent.isEquivalent(MExpression(0))) {
        // c/x: the logarithm rule.
        MExpression numerator;
        MExpression denominator;
        splitFraction(numerator, denominator);
        out = numerator * makeNaturalLog(makeAbs(x));
        return true;
    }
    MExpression result = u / exponent;
    result.simplify(643);
    out = result;
    return true;
}

MExpression sumOfThree(const MExpression& a, const MExpression& b, const MExpression& c)
{
    MExpression result;
    bool any = false;
    for (const MExpression* part : {&a, &b, &c}) {
        // A part is skipped only when it has no variable and equals 0, so sumOfThree(0, x, 2)
        // gives x + 2 with no 0 addend.
        if (isConstantZero(*part)) {
            continue;
        }
        if (any) {
            result += *part;
        } else {
            result = *part;
            any = true;
        }
    }
    // When all three parts are skipped, result is still default-built, so 0 is returned in its
    // place.
    return any ? result : MExpression(0);
}
