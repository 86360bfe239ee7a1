// Union, difference and intersection of solution sets of every kind, the
// removal of general solutions that another one covers, the restriction of a
// set to an interval, and the equation solver that joins the per-factor
// solvers' answers with them.

#include "Common/expression/MExpression.h"
#include "Common/expression/MWorkBudget.h"
#include "Common/numbers/MRange.h"
#include "Common/relations/MBinaryRelation.h"
#include "Common/relations/MEquation.h"
#include "Common/relations/MExpressionInterval.h"
#include "Common/relations/MSolutionSet.h"
#include "util/core/NumericHelpers.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>
#include <vector>

namespace {

// A stored multiplicity as an amount to add: sets that do not show
// multiplicities store -1, which counts once.
int countOf(int multiplicity)
{
    return multiplicity < 1 ? 1 : multiplicity;
}

MExpression valueAt(const MSolutionSet& set, int index)
{
    MExpression v;
    set.getSolution(index, v);
    return v;
}

// The solver calls itself through radicals, exponentials, logarithms,
// absolute values and the undefined points of every denominator and power;
// the nesting is bounded so that a deeply nested text cannot exhaust the
// stack or take exponential time.
// A sub-solve refused for its depth makes the outermost solve fail too:
// some solvers treat a failed sub-solve as "no solutions there", which would
// turn a refusal into a wrong answer.
constexpr int kMaxSolveNesting = 8;
thread_local int t_solveNesting = 0;
thread_local bool t_solveTooDeep = false;

class SolveNestingGuard
{
public:
    SolveNestingGuard()
    {
        if (t_solveNesting == 0) {
            t_solveTooDeep = false;
        }
        ++t_solveNesting;
        if (t_solveNesting > kMaxSolveNesting) {
            t_solveTooDeep = true;
        }
    }
    ~SolveNestingGuard() { --t_solveNesting; }
    SolveNestingGuard(const SolveNestingGuard&) = delete;
    SolveNestingGuard& operator=(const SolveNestingGuard&) = delete;
    // This solve is nested too deeply and must not run.
    bool tooDeep() const { return t_solveNesting > kMaxSolveNesting; }
    // Some solve below the outermost one was refused for its depth.
    bool outermostRefused() const { return t_solveNesting == 1 && t_solveTooDeep; }
};

// The sum of the magnitudes of a side's addends (or of the side itself): the
// scale at which a side evaluated at a true root may still carry rounding.
double magnitudeOf(const MExpression& side, double value)
{
    double scale = std::fabs(value);
    if (side.nodeType() == MExpression::Sum) {
        double total = 0.0;
        for (int i = 0; i < side.childCount(); ++i) {
            double part = 0.0;
            if (side.child(i)->evaluate(part) && std::isfinite(part)) {
                total += std::fabs(part);
            }
        }
        scale = std::max(scale, total);
    }
    double largest = 0.0;
    if (side.largestNumber(largest) && std::isfinite(largest)) {
        scale = std::max(scale, std::fabs(largest));
    }
    return scale;
}

} // namespace

// ---- Union, difference, intersection -------------------------------------------

MSolutionSet MSolutionSet::unionWith(const MSolutionSet& other) const
{
    MSolutionSet result;
    const MSolutionSet* a = this;
    const MSolutionSet* b = &other;
    if (a->getKind() == AllReals || b->getKind() == AllReals) {
        result.setKind(AllReals);
        return result;
    }
    if (b->getKind() == AllRealsExcept && a->getKind() != AllRealsExcept) {
        std::swap(a, b);
    }
    if (a->getKind() == AllRealsExcept) {
        result = *a;
        for (int i = 0; i < a->getCount(); ++i) {
            const MExpression v = valueAt(*a, i);
            if ((b->getKind() == AllRealsExcept && !b->contains(v)) ||
                (b->getKind() == Listed && b->contains(v))) {
                result.include(v, 1);
            }
        }
        return result;
    }
    if (a->getKind() == Listed && b->getKind() == Listed) {
        result = *a;
        for (int i = 0; i < b->getCount(); ++i) {
            MExpression v;
            int multiplicity = 1;
            b->getSolution(i, v, multiplicity);
            result.include(v, countOf(multiplicity));
        }
        return result;
    }
    return result;
}

MSolutionSet MSolutionSet::minus(const MSolutionSet& other) const
{
    MSolutionSet result;
    result.setShowMultiplicity(showsMultiplicity() && other.showsMultiplicity());
    switch (other.getKind()) {
    case AllReals:
        return result;
    case AllRealsExcept:
        for (int i = 0; i < other.getCount(); ++i) {
            const MExpression v = valueAt(other, i);
            bool inThis = false;
            switch (getKind()) {
            case AllReals:
                inThis = true;
                break;
            case AllRealsExcept:
                inThis = !contains(v);
                break;
            case Listed:
                inThis = contains(v);
                break;
            default:
                break;
            }
            if (!inThis) {
                continue;
            }
            int multiplicity = 1;
            if (result.showsMultiplicity() && getMultiplicity(v, multiplicity)) {
                multiplicity = countOf(multiplicity);
            } else {
                multiplicity = 1;
            }
            result.include(v, multiplicity);
        }
        return result;
    case Listed:
        result = *this;
        for (int i = 0; i < other.getCount(); ++i) {
            const MExpression v = valueAt(other, i);
            if (result.getKind() == AllRealsExcept && result.contains(v)) {
                continue;
            }
            result.exclude(v);
        }
        return result;
    default:
        return result;
    }
}

void MSolutionSet::unite(const MSolutionSet& other)
{
    *this = unionWith(other);
}

void MSolutionSet::subtract(const MSolutionSet& other)
{
    *this = minus(other);
}

MSolutionSet intersectSolutionSets(const MSolutionSet& a, const MSolutionSet& b)
{
    return a.minus(a.minus(b));
}

// ---- General solutions --------------------------------------------------------------

namespace {

// The constant part c and the period p of c + p k: the values at k = 0 and
// the step to k = 1. (The simplified form of a general solution is often one
// quotient, (12 pi k + pi)/6, whose coefficient of degree 0 reads as 0.)
void splitGeneralSolution(const MExpression& g, MExpression& constant, MExpression& period)
{
    constant = g.substituted(MExpression(0));
    constant.simplify(600);
    period = g.substituted(MExpression(1)) - constant;
    period.simplify(600);
}

} // namespace

bool isCoveredBy(const MExpression& a, const MExpression& b)
{
    MExpression ca;
    MExpression pa;
    MExpression cb;
    MExpression pb;
    splitGeneralSolution(a, ca, pa);
    splitGeneralSolution(b, cb, pb);
    const MExpression zero(0);
    const bool paZero = pa.isEquivalent(zero);
    const bool pbZero = pb.isEquivalent(zero);
    if (paZero && pbZero) {
        return ca.isEquivalent(cb);
    }
    if (pbZero) {
        return false;
    }
    MExpression offset = (ca - cb) / pb;
    offset.simplify(600);
    if (!offset.isInteger()) {
        return false;
    }
    MExpression ratio = pa / pb;
    ratio.simplify(600);
    return ratio.isInteger();
}

void MSolutionSet::removeCoveredSolutions()
{
    std::vector<std::pair<MExpression, int>> kept;
    for (int i = 0; i < getCount(); ++i) {
        MExpression v;
        int multiplicity = -1;
        getSolution(i, v, multiplicity);
        kept.emplace_back(std::move(v), multiplicity);
    }
    bool removed = false;
    for (size_t j = 0; j < kept.size();) {
        bool covered = false;
        for (size_t k = 0; k < kept.size(); ++k) {
            if (k != j && isCoveredBy(kept[j].first, kept[k].first)) {
                covered = true;
                break;
            }
        }
        if (covered) {
            kept.erase(kept.begin() + static_cast<std::ptrdiff_t>(j));
            removed = true;
        } else {
            ++j;
        }
    }
    if (!removed) {
        return;
    }
    clearSolutions();
    for (const auto& entry : kept) {
        append(entry.first, entry.second);
    }
}

bool enumerateGeneralSolution(const MExpression& general, double lo, bool loIncluded, double hi,
                              bool hiIncluded, MSolutionSet& out)
{
    const int variables = general.variableCount(true, true);
    if (variables >= 2) {
        return false;
    }
    out.clear();
    if (variables == 0) {
        double x = 0.0;
        if (general.evaluate(x) && isWithinBounds(x, lo, loIncluded, hi, hiIncluded)) {
            out.include(general, 1);
            return true;
        }
        return false;
    }
    // The constant part is the value at parameter 0 and the period the step
    // to parameter 1 (see splitGeneralSolution).
    double c0 = 0.0;
    double c1 = 0.0;
    if (!general.evaluateAt(0.0, c0, 0) || !general.evaluateAt(1.0, c1, 0)) {
        return false;
    }
    const double p = c1 - c0;
    if (nearlyEqual(p, 0.0, 4)) {
        return false;
    }
    const double t1 = (hi - c0) / p;
    const double t2 = (lo - c0) / p;
    const double low = std::floor(std::min(t1, t2));
    const double high = std::ceil(std::max(t1, t2));
    // An infinite bound or a tiny period would ask for billions of values.
    if (!std::isfinite(low) || !std::isfinite(high) ||
        high - low > static_cast<double>(kMaxEnumeratedValues) || low < -2147483647.0 ||
        high > 2147483647.0) {
        return false;
    }
    const int kmin = static_cast<int>(low);
    const int kmax = static_cast<int>(high);
    for (int k = kmin; k <= kmax; ++k) {
        const MExpression v = general.substituted(MExpression(k));
        double x = 0.0;
        if (v.evaluate(x) && isWithinBounds(x, lo, loIncluded, hi, hiIncluded)) {
            out.include(v, 1);
        }
        if (k == kmax) {
            break; // kmax may be INT_MAX
        }
    }
    return true;
}

// ---- Restriction to an interval ------------------------------------------------------

bool MSolutionSet::restrictToInterval(double lo, bool loIncluded, double hi, bool hiIncluded,
                                      MSolutionSet& out) const
{
    if (getKind() == AllReals) {
        out = *this;
        return true;
    }
    if (getKind() != Listed || !(hi > lo)) {
        return false;
    }
    out.clear();
    for (int i = 0; i < getCount(); ++i) {
        MSolutionSet values;
        if (enumerateGeneralSolution(valueAt(*this, i), lo, loIncluded, hi, hiIncluded, values)) {
            out.unite(values);
        }
    }
    return true;
}

bool MSolutionSet::restrictToInterval(const MExpression& lo, bool loIncluded, const MExpression& hi,
                                      bool hiIncluded, MSolutionSet& out) const
{
    double low = 0.0;
    double high = 0.0;
    if (!lo.evaluate(low) || !hi.evaluate(high)) {
        return false;
    }
    return restrictToInterval(low, loIncluded, high, hiIncluded, out);
}

bool MSolutionSet::restrictToInterval(double lo, bool loIncluded, double hi, bool hiIncluded)
{
    MSolutionSet result(*this);
    if (!restrictToInterval(lo, loIncluded, hi, hiIncluded, result)) {
        return false;
    }
    *this = result;
    return true;
}

bool MSolutionSet::restrictToInterval(const MExpression& lo, bool loIncluded, const MExpression& hi,
                                      bool hiIncluded)
{
    MSolutionSet result(*this);
    if (!restrictToInterval(lo, loIncluded, hi, hiIncluded, result)) {
        return false;
    }
    *this = result;
    return true;
}

// ---- Solving an equation -------------------------------------------------------------

MSolutionSet MBinaryRelation::undefinedPoints() const
{
    MSolutionSet left;
    MSolutionSet right;
    m_lhs.undefinedPoints(left, nullptr);
    m_rhs.undefinedPoints(right, nullptr);
    return left.unionWith(right);
}

namespace {
bool solveEquationFactors(const MEquation& equation, MSolutionSet& out, const MRange* interval,
                          bool excludeUndefined);
} // namespace

bool MEquation::solve(MSolutionSet& out, const MRange* interval, bool excludeUndefined) const
{
    SolveNestingGuard nesting;
    if (nesting.tooDeep()) {
        return false;
    }
    // The request's work is bounded; one that runs out is refused with the
    // solution set as it came (a solve inside a solve leaves that to the
    // request).
    const MWorkBudget budget;
    const std::unique_ptr<MSolutionSet> original(budget.outermost() ? new MSolutionSet(out)
                                                                    : nullptr);
    const bool solved = solveEquationFactors(*this, out, interval, excludeUndefined);
    if (budget.exhausted()) {
        if (original) {
            out = *original;
        }
        return false;
    }
    return solved && !nesting.outermostRefused();
}

namespace {

// The general solutions at which a tangent, secant, cosecant or cotangent
// of the tree has no value: the zeros of the cosine (tan, sec) or sine
// (csc, cot) of its argument, in the node's angle unit.
void addTrigPoles(const MExpression& e, MSolutionSet& out)
{
    for (int i = 0; i < e.childCount(); ++i) {
        addTrigPoles(*e.child(i), out);
    }
    const int type = e.nodeType();
    const bool cosineZeros = type == MExpression::Tangent || type == MExpression::Secant;
    const bool sineZeros = type == MExpression::Cosecant || type == MExpression::Cotangent;
    if ((!cosineZeros && !sineZeros) || e.childCount() != 1) {
        return;
    }
    MExpression zeroOf = cosineZeros ? makeCos(*e.child(0)) : makeSin(*e.child(0));
    zeroOf.setDisplayCodeEverywhere(e.angleUnit());
    MExpression zero(0);
    zero.setDisplayCodeEverywhere(e.angleUnit());
    MSolutionSet zeros;
    if (MEquation(zeroOf, zero).solve(zeros, nullptr, false) &&
        zeros.getKind() == MSolutionSet::Listed) {
        out.unite(zeros);
    }
}

// Removes from the listed set every value that a pole of a side covers: a
// value equal to a pole, or a general solution all of whose values are
// poles (2 pi n against the poles pi n of a cotangent).
void removeTrigPoles(const MEquation& equation, MSolutionSet& out)
{
    MSolutionSet poles;
    addTrigPoles(equation.lhs(), poles);
    addTrigPoles(equation.rhs(), poles);
    if (poles.getCount() == 0 || out.getKind() != MSolutionSet::Listed) {
        return;
    }
    MSolutionSet kept(out);
    kept.clearSolutions();
    for (int i = 0; i < out.getCount(); ++i) {
        MExpression v;
        int multiplicity = -1;
        out.getSolution(i, v, multiplicity);
        bool isPole = false;
        for (int k = 0; k < poles.getCount() && !isPole; ++k) {
            isPole = v.isEquivalent(valueAt(poles, k)) || isCoveredBy(v, valueAt(poles, k));
        }
        if (!isPole) {
            kept.append(v, multiplicity);
        }
    }
    out = kept;
}

// The work of MEquation::solve, inside its nesting bound.
bool solveEquationFactors(const MEquation& equation, MSolutionSet& out, const MRange* interval,
                          bool excludeUndefined)
{
    const MExpression& lhs = equation.lhs();
    const MExpression& rhs = equation.rhs();
    const bool showMultiplicity = out.showsMultiplicity();
    MSolutionSet factorSet;
    MSolutionSet rejected;
    factorSet.setShowMultiplicity(showMultiplicity);
    rejected.setShowMultiplicity(showMultiplicity);

    MExpression d = lhs - rhs;
    if (d.variableCount(true, true) != 1) {
        return false;
    }
    // An absolute value of the variable makes the equation one over the
    // reals, whatever shape it has. Asked before simplifying: the passes
    // drop the bars around an argument that is never negative, and
    // |x^2 + 6| = 1 would then answer the complex roots of x^2 + 5.
    const bool realOnly = lhs.hasNodeOfType(MExpression::AbsoluteValue, true) ||
                          rhs.hasNodeOfType(MExpression::AbsoluteValue, true);
    out.clear();
    if (d.simplify(601) == kWorkBudgetExhausted) {
        return false;
    }
    if (d.nodeType() == MExpression::Quotient) {
        d.dropDenominator();
    }
    MExpression expanded(d);
    const std::vector<MExpression> factors = expanded.factors();
    for (const MExpression& f : factors) {
        // A request past its work budget is refused (the caller gives back
        // the set as it came).
        if (MWorkBudget::runOut()) {
            return false;
        }
        factorSet.clearSolutions();
        factorSet.setKind(MSolutionSet::Listed);
        const int deg = f.degree(true, true);
        if (deg == 0) {
            continue;
        }
        if (deg == 1) {
            if (f.solveLinear(factorSet) == 0) {
                return false;
            }
            out.unite(factorSet);
            continue;
        }
        if (deg == 2) {
            if (!f.solveQuadratic(factorSet)) {
                return false;
            }
            out.unite(factorSet);
            continue;
        }
        if (deg > 0 && f.nodeType() == MExpression::TermNode) {
            out.include(MExpression(0), deg);
            continue;
        }
        if (deg > 2 && f.termCount() == 2) {
            if (!f.solveTwoTermEquation(factorSet)) {
                return false;
            }
            out.unite(factorSet);
            continue;
        }
        bool solved = false;
        bool matched = true;
        if (f.hasNodeOfType(MExpression::Logarithm, true)) {
            solved = f.solveLogarithmicEquation(factorSet);
        } else if (f.hasNodeOfType(MExpression::Power, true)) {
            solved = f.solveExponentialEquation(factorSet);
        } else if (f.hasNodeOfType(MExpression::Root, true)) {
            solved = f.solveRadicalEquation(factorSet);
        } else if (f.hasNodeOfType(MExpression::AbsoluteValue, true)) {
            solved = f.solveAbsoluteValueEquation(factorSet);
        } else {
            matched = false;
        }
        if (matched) {
            if (!solved) {
                return false;
            }
            equation.findExtraneousSolutions(factorSet, rejected);
            factorSet.subtract(rejected);
            out.unite(factorSet);
            continue;
        }
        if (f.containsTrig()) {
            const bool degrees =
                lhs.angleUnit() == MExpression::AngleDegrees && rhs.angleUnit() != 0;
            if (!f.solveTrigEquation(factorSet, degrees)) {
                return false;
            }
            if (interval != nullptr) {
                factorSet.restrictToInterval(interval->low, interval->lowSet != 0, interval->high,
                                             interval->highSet != 0);
                // The values at the parameter's integers come unsimplified;
                // simplified they print as numbers and compare by value.
                factorSet.simplifyAll(600);
                equation.findExtraneousSolutions(factorSet, rejected);
                factorSet.subtract(rejected);
            }
            out.unite(factorSet);
            continue;
        }
        return false;
    }
    if (d.isEquivalent(MExpression(0))) {
        out.setKind(MSolutionSet::AllReals);
    }
    if (realOnly) {
        out.removeNonReal();
    }
    if (excludeUndefined) {
        out.subtract(equation.undefinedPoints());
        removeTrigPoles(equation, out);
    }
    return true;
}

} // namespace

bool MEquation::findExtraneousSolutions(const MSolutionSet& candidates,
                                        MSolutionSet& rejected) const
{
    rejected.clear();
    const MExpression both = m_lhs + m_rhs;
    if (candidates.getKind() != MSolutionSet::Listed || both.variableCount(true, true) != 1) {
        return false;
    }
    const char symbol = both.zivodiVariable();
    for (int i = 0; i < candidates.getCount(); ++i) {
        const MExpression v = valueAt(candidates, i);
        MExpression left(m_lhs);
        MExpression right(m_rhs);
        left.substitute(symbol, v, 1);
        right.substitute(symbol, v, 1);
        if (!left.isNotEquivalent(right)) {
            continue;
        }
        double l = 0.0;
        double r = 0.0;
        const bool evaluated = left.evaluate(l) && right.evaluate(r);
        bool satisfied = false;
        if (evaluated) {
            // Relative to the size of the sides and of their addends: a true
            // root of x^3 - 10^9 = 0 leaves rounding far above any fixed
            // absolute tolerance.
            const double scale =
                std::max(1.0, std::max(magnitudeOf(left, l), magnitudeOf(right, r)));
            satisfied = std::fabs(l - r) < 1e-9 * scale;
        }
        if (!satisfied) {
            rejected.include(v, 1);
        }
    }
    return true;
}

bool MEquation::isolatePowerOfVariable(char variable, MEquation& out, int mode) const
{
    MExpression left(m_lhs);
    MExpression right(m_rhs);
    left.simplify(600);
    right.simplify(600);
    MExpression nL;
    MExpression dL;
    MExpression nR;
    MExpression dR;
    left.splitFraction(nL, dL);
    right.splitFraction(nR, dR);
    left = nL * dR;
    right = dL * nR;
    MExpression f = left - right;
    f.simplify(600);
    if (!f.containsVariable(variable)) {
        return false;
    }
    if (!f.separateTermsBySymbol(variable, left, right)) {
        return false;
    }
    const MTerm x(variable, 1);
    MExpression rest = left;
    int n = 0;
    // Each division lowers every exponent by one; a term's exponent is an
    // int, so the loop is bounded, and the cap keeps it short.
    constexpr int kMaxDivisions = 4096;
    while (n < kMaxDivisions) {
        MExpression quotient;
        if (!rest.divideByMonomial(x, quotient)) {
            break;
        }
        rest = std::move(quotient);
        ++n;
    }
    if (n == 0 || rest.containsVariable(variable)) {
        return false;
    }
    right = right / rest;
    right.simplify(mode);
    MExpression power(MTerm(variable, n));
    power.simplify(600);
    out.setSides(power, right);
    return true;
}
