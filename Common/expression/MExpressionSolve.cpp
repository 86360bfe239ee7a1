// The per-shape solvers of this = 0 that the equation solver hands its
// factors to (linear, quadratic, radical, exponential, logarithmic,
// trigonometric), the isolation of a subexpression they share, numeric roots
// by Newton's iteration, the zeros and undefined points of an expression, and
// the vertical asymptotes and holes of a rational expression.

#include "Common/expression/MExpression.h"
#include "Common/expression/MWorkBudget.h"
#include "Common/expression/TrigValues.h"
#include "Common/numbers/MRange.h"
#include "Common/numbers/MTerm.h"
#include "Common/numbers/MVariableFactor.h"
#include "Common/relations/MEquation.h"
#include "Common/relations/MSolutionSet.h"
#include "Common/relations/TrigEquations.h"
#include "util/core/NumericHelpers.h"

#include <cmath>
#include <vector>

namespace {

// The only variable of the tree for evaluation; 0 for a constant. False for
// several variables.
bool evaluationSymbol(const MExpression& e, char& symbol)
{
    const int count = e.variableCount(true, true);
    if (count > 1) {
        return false;
    }
    symbol = count == 1 ? e.zivodiVariable() : 0;
    return true;
}

bool hasNoVariable(const MExpression& e)
{
    return e.variableCount(true, true) == 0;
}

bool holdsTrigFunction(const MExpression& e)
{
    if (trigFunctionIndex(e.nodeType()) >= 0) {
        return true;
    }
    for (int i = 0; i < e.childCount(); ++i) {
        if (holdsTrigFunction(*e.child(i))) {
            return true;
        }
    }
    return false;
}

// The same function of x written for radians: a trigonometric function of u
// (read in degrees) becomes the function of u pi/180, an inverse function
// (giving degrees) is multiplied by 180/pi. Differentiated by the rules,
// which are those of radians, it gives the true slope of a function in
// degrees.
void rewriteDegreesAsRadians(MExpression& e)
{
    for (int i = 0; i < e.childCount(); ++i) {
        rewriteDegreesAsRadians(*e.child(i));
    }
    const MExpression pi(MTerm(MSymbol::Pi, 1, 1));
    if (e.isTrigFunctionType() && e.childCount() == 1) {
        MExpression* argument = e.child(0);
        *argument = (pi / MExpression(180)) * *argument;
        e.markUnsimplified();
    } else if (trigFunctionIndex(e.nodeType()) >= 0) {
        // an inverse function
        e = (MExpression(180) / pi) * e;
    }
}

// Solves lhs = rhs into out with no interval.
bool solveSubEquation(const MExpression& lhs, const MExpression& rhs, MSolutionSet& out,
                      bool excludeUndefined)
{
    MEquation equation(lhs, rhs);
    return equation.solve(out, nullptr, excludeUndefined);
}

// ---- Equations quadratic in b^x ----------------------------------------------

// A power b^(a x + c) of a constant base b > 0, b != 1: its rate a ln b
// (the power is e^(rate x) times a constant) and its constant factor b^c.
struct ExponentialPower
{
    MExpression base;
    MExpression slope;
    MExpression constantFactor;
    double rate = 0.0;
    int power = 0; // of the substituted u = b0^(a0 x), set later
};

// Powers of the variable in an exponent, every one of the shape above,
// collected in pre-order; false when the variable also stands anywhere else
// (x 2^x, a root, a logarithm of it) or a power has another shape.
bool collectExponentialPowers(const MExpression& e, std::vector<ExponentialPower>& out)
{
    if (hasNoVariable(e)) {
        return true;
    }
    switch (e.nodeType()) {
    case MExpression::Sum:
    case MExpression::Product:
    case MExpression::Quotient:
        for (int i = 0; i < e.childCount(); ++i) {
            if (!collectExponentialPowers(*e.child(i), out)) {
                return false;
            }
        }
        return true;
    case MExpression::Power:
        break;
    default:
        return false;
    }
    if (e.childCount() != 2 || !hasNoVariable(*e.child(0))) {
        return false;
    }
    const MExpression& base = *e.child(0);
    MExpression exponent(*e.child(1));
    if (exponent.simplify(600) == kWorkBudgetExhausted || exponent.degree(true, true) != 1) {
        return false;
    }
    double b = 0.0;
    if (!base.evaluate(b) || !std::isfinite(b) || !(b > 0.0) || b == 1.0) {
        return false;
    }
    ExponentialPower p;
    p.base = base;
    exponent.coefficientOfDegree(p.slope, 1, true, true);
    MExpression offset;
    exponent.coefficientOfDegree(offset, 0, true, true);
    p.slope.simplify(600);
    offset.simplify(600);
    double a = 0.0;
    if (!p.slope.evaluate(a) || !std::isfinite(a) || a == 0.0) {
        return false;
    }
    p.rate = a * std::log(b);
    p.constantFactor = base ^ offset;
    p.constantFactor.simplify(600);
    out.push_back(std::move(p));
    return true;
}

// The tree with every collected power replaced by its constant factor times
// u^n, u the symbol given; the nodes between are built afresh, unsimplified.
// The powers are met in the order they were collected; next counts them.
MExpression substitutePowers(const MExpression& e, const std::vector<ExponentialPower>& powers,
                             char u, size_t& next)
{
    if (hasNoVariable(e)) {
        return e;
    }
    if (e.nodeType() == MExpression::Power) {
        const ExponentialPower& p = powers.at(next++);
        return p.constantFactor * MExpression(MTerm(u, p.power));
    }
    MExpression result = substitutePowers(*e.child(0), powers, u, next);
    for (int i = 1; i < e.childCount(); ++i) {
        const MExpression part = substitutePowers(*e.child(i), powers, u, next);
        switch (e.nodeType()) {
        case MExpression::Sum:
            result = result + part;
            break;
        case MExpression::Product:
            result = result * part;
            break;
        default:
            result = result / part;
            break;
        }
    }
    return result;
}

// f = 0 with powers of constant bases whose rates are one rate r and twice it
// (e^(2x) - 3 e^x + 2, 4^x - 3 2^x + 2, 2^(x + 1) + 2^x - 12): with u the
// power of rate r without its constant factor, a polynomial of degree 1 or 2
// in u. Its roots u > 0 give the values of x through u = root, solved as
// a single exponential (so e^x = 2 gives ln 2); a root u <= 0 or non-real
// gives none. False when the shape does not fit or a step fails.
bool solveExponentialPolynomial(const MExpression& f, MSolutionSet& out)
{
    out.clear();
    std::vector<ExponentialPower> powers;
    if (!collectExponentialPowers(f, powers) || powers.empty()) {
        return false;
    }
    const ExponentialPower* unit = &powers.front();
    for (const ExponentialPower& p : powers) {
        if (std::fabs(p.rate) < std::fabs(unit->rate)) {
            unit = &p;
        }
    }
    for (ExponentialPower& p : powers) {
        const double ratio = p.rate / unit->rate;
        const double n = std::round(ratio);
        if ((n != 1.0 && n != 2.0) || std::fabs(ratio - n) > 1e-9) {
            return false;
        }
        p.power = static_cast<int>(n);
    }
    const char u = f.firstAbsentSymbol("uvwtsyz");
    if (u == 2) {
        return false;
    }
    size_t next = 0;
    MExpression polynomial = substitutePowers(f, powers, u, next);
    if (polynomial.simplify(600) == kWorkBudgetExhausted ||
        polynomial.variableCount(true, true) != 1 || !polynomial.containsVariable(u)) {
        return false;
    }
    const int degree = polynomial.degree(true, true);
    if (degree < 1 || degree > 2) {
        return false;
    }
    MSolutionSet roots;
    roots.setShowMultiplicity(out.showsMultiplicity());
    if (!solveSubEquation(polynomial, MExpression(0), roots, false)) {
        return false;
    }
    if (roots.getKind() != MSolutionSet::Listed) {
        return false;
    }
    const MExpression variable = f.variableAsExpression();
    const MExpression power = unit->base ^ (unit->slope * variable);
    for (int i = 0; i < roots.getCount(); ++i) {
        MExpression root;
        int multiplicity = 1;
        roots.getSolution(i, root, multiplicity);
        if (root.containsImaginary()) {
            continue;
        }
        double value = 0.0;
        if (!root.evaluate(value) || !std::isfinite(value)) {
            return false;
        }
        // A power of a positive base is positive.
        if (value <= 0.0) {
            continue;
        }
        MSolutionSet values;
        values.setShowMultiplicity(out.showsMultiplicity());
        if (!solveSubEquation(power, root, values, true) ||
            values.getKind() != MSolutionSet::Listed) {
            return false;
        }
        for (int j = 0; j < values.getCount(); ++j) {
            MExpression x;
            values.getSolution(j, x);
            out.include(x, multiplicity < 1 ? 1 : multiplicity);
        }
    }
    return true;
}

} // namespace

// ---- Linear and quadratic --------------------------------------------------

int MExpression::solveLinear(MSolutionSet& out) const
{
    if (m_nodeType != TermNode && m_nodeType != Sum) {
        return 0;
    }
    // pi and e are constants throughout: pi x - 1 is linear with the root 1/pi.
    if (degree(true, true) != 1) {
        return 0;
    }
    MExpression c0;
    MExpression c1;
    coefficientOfDegree(c0, 0, true, true);
    coefficientOfDegree(c1, 1, true, true);
    MExpression root = -c0 / c1;
    root.simplify(600);
    out.include(root, 1);
    c1.simplify(600);
    if (c1.isConstantTerm(true, true) && c1.term().coefficient().isNegative()) {
        return 2;
    }
    return 1;
}

bool MExpression::solveQuadratic(MSolutionSet& out) const
{
    if (m_nodeType != TermNode && m_nodeType != Sum) {
        return false;
    }
    if (degree(true, true) != 2) {
        return false;
    }
    MExpression c;
    MExpression b;
    MExpression a;
    coefficientOfDegree(c, 0, true, true);
    coefficientOfDegree(b, 1, true, true);
    coefficientOfDegree(a, 2, true, true);
    c.simplifyLight();
    b.simplifyLight();
    a.simplifyLight();
    MExpression discriminant = b * b - MExpression(4) * a * c;
    discriminant.simplify(600);
    const MExpression root = makeSquareRoot(discriminant);
    MExpression first = (-b + root) / (MExpression(2) * a);
    MExpression second = (-b - root) / (MExpression(2) * a);
    first.simplify(600);
    second.simplify(600);
    if (!first.isWellFormed() || !second.isWellFormed()) {
        return false;
    }
    out.include(first, 1);
    out.include(second, 1);
    return true;
}

// ---- Isolation ---------------------------------------------------------------

bool MExpression::containsSubexpression(const MExpression& target) const
{
    if (isEquivalent(target)) {
        return true;
    }
    if (m_nodeType == TermNode) {
        if (target.m_nodeType != TermNode || !target.m_term.hasVariables(false)) {
            return false;
        }
        return variablesDivisibleBy(m_term, target.m_term);
    }
    for (int i = 0; i < childCount(); ++i) {
        if (child(i)->containsSubexpression(target)) {
            return true;
        }
    }
    return false;
}

bool MExpression::isolate(const MExpression& target, MExpression& rhs) const
{
    // The node is the target itself (x + 1 inside 3/(x + 1)).
    if (isEquivalent(target)) {
        return true;
    }
    switch (m_nodeType) {
    case Sum: {
        // The other addends move to the right side and the parts of the
        // target's coefficient are added up, each as one flat sum: built
        // addend by addend, a long sum nested as deep as it was long.
        MExpression coefficient(Sum, nullptr);
        MExpression moved(Sum, new MExpression(std::move(rhs)));
        for (int i = 0; i < childCount(); ++i) {
            const MExpression& addend = *child(i);
            if (MWorkBudget::runOut()) {
                return false;
            }
            if (addend.containsSubexpression(target)) {
                auto* part = new MExpression(addend / target);
                part->simplify(600);
                coefficient.childArray().append(part);
            } else {
                moved.childArray().append(new MExpression(-addend));
            }
        }
        moved.collapseZivodiChild();
        rhs = std::move(moved);
        const bool found = coefficient.childCount() > 0;
        if (found) {
            coefficient.collapseZivodiChild();
            rhs = rhs / coefficient;
        }
        return found;
    }
    case Product: {
        if (!containsSubexpression(target)) {
            return isEquivalent(target);
        }
        // One factor holding the target deeper down: divide by the others
        // and go on inside it (2 sqrt(x + 1) = 6 gives sqrt(x + 1) = 3).
        int holder = -1;
        int holders = 0;
        for (int i = 0; i < childCount(); ++i) {
            if (child(i)->containsSubexpression(target)) {
                holder = i;
                ++holders;
            }
        }
        if (holders == 1 && !child(holder)->isEquivalent(target) &&
            child(holder)->m_nodeType != TermNode) {
            MExpression rest(*this);
            rest.childArray().deleteAt(holder);
            rest.collapseZivodiChild();
            rest.simplify(600);
            rhs = rhs / rest;
            return child(holder)->isolate(target, rhs);
        }
        MExpression rest = *this / target;
        rest.simplify(600);
        rhs = rhs / rest;
        return true;
    }
    case Quotient: {
        if (childCount() != 2) {
            return false;
        }
        const MExpression& n = *child(0);
        const MExpression& d = *child(1);
        const bool inNumerator = n.containsSubexpression(target);
        const bool inDenominator = d.containsSubexpression(target);
        if (inNumerator && !inDenominator) {
            rhs = rhs * d;
            return n.isolate(target, rhs);
        }
        if (inDenominator && !inNumerator) {
            rhs = n / rhs;
            return d.isolate(target, rhs);
        }
        return isEquivalent(target);
    }
    case TermNode: {
        // A term holding the target's term: 2x = s gives x = s/2.
        if (!containsSubexpression(target)) {
            return false;
        }
        MExpression rest = *this / target;
        rest.simplify(600);
        rhs = rhs / rest;
        return true;
    }
    default:
        return false;
    }
}

// ---- Radical, exponential and logarithmic equations ----------------------------

bool MExpression::solveRadicalEquation(MSolutionSet& out) const
{
    out.clear();
    MExpression root;
    if (!findNodeOfType(Root, root, true) || root.childCount() != 2) {
        return false;
    }
    MExpression rhs(0);
    if (!isolate(root, rhs)) {
        return false;
    }
    const MExpression& index = *root.child(0);
    const MExpression& radicand = *root.child(1);
    MExpression lhs;
    MExpression value;
    if (radicand.nodeType() == Power && radicand.childCount() == 2) {
        lhs = *radicand.child(0);
        value = rhs ^ (index / *radicand.child(1));
    } else {
        lhs = radicand;
        value = rhs ^ index;
    }
    return solveSubEquation(lhs, value, out, false);
}

bool MExpression::solveExponentialEquation(MSolutionSet& out) const
{
    out.clear();
    MExpression power;
    if (!findNodeOfType(Power, power, true) || power.childCount() != 2) {
        return false;
    }
    MExpression rhs(0);
    // Several powers of the variable that isolating one of them cannot
    // separate: an equation quadratic in b^x, solved for u = b^x.
    if (!isolate(power, rhs)) {
        return solveExponentialPolynomial(*this, out);
    }
    rhs.simplify(600);
    if (!hasNoVariable(rhs)) {
        return solveExponentialPolynomial(*this, out);
    }
    const MExpression& base = *power.child(0);
    // A positive constant base never reaches a value <= 0: 2^x = -8 has no
    // solution (its logarithm would not even be defined).
    double b = 0.0;
    double v = 0.0;
    if (hasNoVariable(base) && base.evaluate(b) && b > 0.0 && rhs.evaluate(v) && v <= 0.0) {
        return true;
    }
    return solveSubEquation(*power.child(1), makeLog(base, rhs), out, true);
}

bool MExpression::solveLogarithmicEquation(MSolutionSet& out) const
{
    out.clear();
    MExpression copy(*this);
    copy.simplify(600);
    if (copy.mergeLogarithms()) {
        copy.simplify(600);
    }
    MExpression log;
    if (!copy.findNodeOfType(Logarithm, log, true) || log.childCount() != 2) {
        return false;
    }
    MExpression rhs(0);
    if (!copy.isolate(log, rhs)) {
        return false;
    }
    rhs.simplify(600);
    if (!hasNoVariable(rhs)) {
        return false;
    }
    return solveSubEquation(*log.child(1), *log.child(0) ^ rhs, out, true);
}

bool MExpression::mergeLogarithms()
{
    bool changed = false;
    if (m_nodeType == Product) {
        for (int i = 0; i < childCount(); ++i) {
            if (child(i)->m_nodeType != Logarithm || child(i)->childCount() != 2) {
                continue;
            }
            MExpression log(*child(i));
            MExpression rest(*this);
            rest.childArray().deleteAt(i);
            rest.collapseZivodiChild();
            MExpression argument = *log.child(1) ^ rest;
            MExpression merged = makeLog(*log.child(0), argument);
            merged.markUnsimplified();
            *this = std::move(merged);
            return true;
        }
        return false;
    }
    if (m_nodeType != Sum) {
        return false;
    }
    for (int i = 0; i < childCount(); ++i) {
        if (child(i)->m_nodeType == Product && child(i)->mergeLogarithms()) {
            changed = true;
        }
    }
    for (int i = 0; i < childCount(); ++i) {
        MExpression* log = child(i);
        if (log->m_nodeType != Logarithm || log->childCount() != 2) {
            continue;
        }
        for (int j = i + 1; j < childCount();) {
            MExpression* other = child(j);
            if (other->m_nodeType == Logarithm && other->childCount() == 2 &&
                other->child(0)->isEquivalent(*log->child(0))) {
                MExpression argument = *log->child(1) * *other->child(1);
                *log->child(1) = std::move(argument);
                log->markUnsimplified();
                childArray().deleteAt(j);
                changed = true;
            } else {
                ++j;
            }
        }
    }
    if (changed) {
        collapseZivodiChild();
        markUnsimplified();
    }
    return changed;
}

// ---- Trigonometric equations -----------------------------------------------------

namespace {

// The exact general solutions of f(u) = value, or no solution when the value
// lies outside the function's range. False when the value has an angle but
// not an exact one (sin u = 0.3).
bool exactTrigSolutions(int code, const MExpression& value, bool degrees, char letter,
                        MSolutionSet& out)
{
    double angle = 0.0;
    if (!exactInverseTrigAngle(code, &angle, value, nullptr)) {
        bool invalid = false;
        if (!inverseTrigDegrees(code, &angle, value, &invalid) && !invalid) {
            out.clear();
            return true;
        }
        return false;
    }
    bool invalid = false;
    return trigEquationSolutionSet(code, value, &out, degrees, 0, letter, &invalid);
}

} // namespace

bool MExpression::solveTrigEquation(MSolutionSet& out, bool degrees) const
{
    MExpression copy(*this);
    copy.combineLikeFactors(nullptr);
    static const int kOrder[] = {Sine, Cosine, Tangent, Cosecant, Secant, Cotangent};
    MExpression node;
    bool found = false;
    for (int type : kOrder) {
        if (copy.findNodeOrPowerOfType(type, node)) {
            found = true;
            break;
        }
    }
    if (!found) {
        return false;
    }
    int exponent = 1;
    MExpression function = node;
    if (node.m_nodeType == Power) {
        if (node.childCount() != 2 || !node.child(1)->getInteger(exponent) ||
            (exponent != 2 && exponent != 3)) {
            return false;
        }
        function = *node.child(0);
    }
    if (function.childCount() != 1) {
        return false;
    }
    MExpression rhs(0);
    if (!copy.isolate(node, rhs)) {
        return false;
    }
    rhs.simplify(600);
    if (exponent == 3) {
        rhs = makeRoot(MExpression(3), rhs);
        rhs.simplify(600);
    } else if (exponent == 2) {
        double v = 0.0;
        if (rhs.evaluate(v) && v < 0.0 && !nearlyEqual(v, 0.0, 4)) {
            out.clear();
            return true;
        }
        rhs = makeSquareRoot(rhs);
        rhs.simplify(600);
    }
    const char letter = copy.firstAbsentSymbol("nmabdhrck");
    if (letter == 2) {
        return false;
    }
    const int code = trigFunctionIndex(function.m_nodeType);
    MSolutionSet values;
    values.setShowMultiplicity(out.showsMultiplicity());
    if (!exactTrigSolutions(code, rhs, degrees, letter, values)) {
        return false;
    }
    if (exponent == 2) {
        MSolutionSet negative;
        MExpression minusRhs = -rhs;
        minusRhs.simplify(600);
        if (!exactTrigSolutions(code, minusRhs, degrees, letter, negative)) {
            return false;
        }
        values.unite(negative);
    }
    const MExpression& argument = *function.child(0);
    out.clear();
    if (argument.isPlainVariable(false, false)) {
        out.unite(values);
        return true;
    }
    if (argument.degree(true, true) != 1) {
        return false;
    }
    const MExpression variable = argument.variableAsExpression();
    for (int i = 0; i < values.getCount(); ++i) {
        MExpression s;
        values.getSolution(i, s);
        MExpression value = s;
        if (!argument.isolate(variable, value)) {
            return false;
        }
        value.simplify(600);
        value.simplify(603);
        out.include(value, 1);
    }
    return true;
}

// ---- Asymptotes and holes ----------------------------------------------------------

bool MExpression::findAsymptotesAndHoles(MSolutionSet& holes, MSolutionSet& verticalAsymptotes,
                                         const MRange* interval) const
{
    double constant = 0.0;
    if (evaluate(constant)) {
        return true;
    }
    MExpression copy(*this);
    copy.simplify(601);
    MExpression numerator;
    MExpression denominator;
    copy.splitFraction(numerator, denominator);
    MSolutionSet zeros;
    if (denominator.variableCount(true, true) == 1) {
        if (!denominator.solveEqualsZero(zeros, interval) ||
            zeros.getKind() != MSolutionSet::Listed) {
            return false;
        }
    }
    MSolutionSet undefined;
    undefinedPoints(undefined, interval);
    if (undefined.getKind() != MSolutionSet::Listed) {
        return false;
    }
    MSolutionSet numeratorZeros;
    if ((zeros.getCount() > 0 || undefined.getCount() > 0) && !hasNoVariable(numerator)) {
        if (!numerator.solveEqualsZero(numeratorZeros, interval)) {
            numeratorZeros.clear();
            for (const MSolutionSet* set : {&zeros, &undefined}) {
                for (int i = 0; i < set->getCount(); ++i) {
                    MExpression point;
                    set->getSolution(i, point);
                    MExpression at = numerator.substituted(point);
                    at.simplify(600);
                    if (at.isEquivalent(MExpression(0))) {
                        numeratorZeros.include(point, 1);
                    }
                }
            }
        }
        if (numeratorZeros.getKind() != MSolutionSet::Listed) {
            return false;
        }
    }
    zeros.sort();
    undefined.sort();
    numeratorZeros.sort();
    // The factoring pass cancels common factors, so an undefined point that
    // is no zero of the reduced denominator is removable, not an asymptote:
    // (x^2 - 4)/(x - 2) has a hole at 2.
    verticalAsymptotes = zeros.minus(numeratorZeros);
    holes = undefined.minus(verticalAsymptotes);
    verticalAsymptotes.setEmptyText("None");
    holes.setEmptyText("None");
    return true;
}

// ---- Numeric roots ---------------------------------------------------------------------

namespace {

// A tree's only variable for evaluation, found once: a root search evaluates
// the same two trees at every sample and step, and finding the variable walks
// and normalises every term.
struct OneVariable {
    bool ok = false;  // false: several variables, so nothing evaluates
    char symbol = 0;  // 0 for a constant
    explicit OneVariable(const MExpression& e) { ok = evaluationSymbol(e, symbol); }
    bool evaluate(const MExpression& e, double x, double& out) const
    {
        return ok && e.evaluate(out, symbol, x);
    }
};

bool newtonSteps(const MExpression& f, const OneVariable& fVariable,
                 const MExpression& derivative, const OneVariable& derivativeVariable, double& x,
                 double tolerance, int iterations)
{
    constexpr int kMaxSteps = 100;
    for (int step = 1; step <= kMaxSteps; ++step) {
        double fx = 0.0;
        double dx = 0.0;
        if (!fVariable.evaluate(f, x, fx) || !derivativeVariable.evaluate(derivative, x, dx)) {
            return false;
        }
        if (nearlyEqual(dx, 0.0, 4)) {
            return false;
        }
        const double move = fx / dx;
        if (!std::isfinite(move) || std::fabs(move) >= 5.0) {
            return false;
        }
        x -= move;
        if (iterations > 0 ? step >= iterations : std::fabs(move) <= tolerance) {
            return true;
        }
    }
    return false;
}

} // namespace

bool newtonRoot(const MExpression& f, const MExpression& derivative, double& x, double tolerance,
                int iterations)
{
    return newtonSteps(f, OneVariable(f), derivative, OneVariable(derivative), x, tolerance,
                       iterations);
}

bool MExpression::numericRoots(MSolutionSet& out, double from, double to, double roundStep,
                               double step, double nearZero) const
{
    // A step that is not positive (or NaN) would never reach the end.
    if (!(step > 0.0) || !std::isfinite(from) || !std::isfinite(to)) {
        return false;
    }
    const double span = (to - from) / step;
    if (!(span <= static_cast<double>(kMaxNumericRootSamples))) {
        return false;
    }
    MExpression derivative(*this);
    char symbol = 0;
    if (!evaluationSymbol(*this, symbol)) {
        return false;
    }
    // The rules give the slope of trigonometric functions in radians; a
    // function in degrees is rewritten in radians first, or Newton's steps
    // come out about 57 times too short.
    const int unit =
        m_angleUnit == AngleDegrees && holdsTrigFunction(*this) ? AngleRadians : m_angleUnit;
    if (unit != m_angleUnit) {
        rewriteDegreesAsRadians(derivative);
    }
    if (symbol != 0) {
        if (!derivative.differentiate(symbol, 0)) {
            return false;
        }
    } else {
        derivative = MExpression(0);
    }
    derivative.setDisplayCodeEverywhere(unit);
    const OneVariable fVariable(*this);
    const OneVariable derivativeVariable(derivative);
    out.clear();
    const long long samples = span < 0.0 ? -1 : static_cast<long long>(std::floor(span + 1e-9));
    for (long long i = 0; i <= samples; ++i) {
        // Each sample is a step of the request's work.
        if (!MWorkBudget::spend()) {
            return false;
        }
        const double x = from + static_cast<double>(i) * step;
        double fx = 0.0;
        if (!fVariable.evaluate(*this, x, fx) || std::fabs(fx) > nearZero) {
            continue;
        }
        double root = x;
        if (!newtonSteps(*this, fVariable, derivative, derivativeVariable, root, 1e-8, 0)) {
            continue;
        }
        if (roundStep > 0.0) {
            root = roundToMultiple(root, roundStep);
        }
        out.include(MExpression(root), 1);
    }
    return true;
}

// ---- Zeros and undefined points ------------------------------------------------------

bool MExpression::solveEqualsZero(MSolutionSet& out, const MRange* interval) const
{
    MEquation equation(*this, MExpression(0));
    return equation.solve(out, interval, true);
}

MSolutionSet& MExpression::undefinedPoints(MSolutionSet& out, const MRange* interval) const
{
    out = MSolutionSet();
    if (m_nodeType == TermNode || !isLegal()) {
        return out;
    }
    for (int i = 0; i < childCount(); ++i) {
        MSolutionSet part;
        child(i)->undefinedPoints(part, interval);
        out.unite(part);
    }
    // The zeros below are solved without removing the children's own
    // undefined points: out holds those already, so the union is the same,
    // and each level of nested denominators is visited once instead of twice
    // (which doubled the work per level).
    if (m_nodeType == Quotient && childCount() == 2) {
        MSolutionSet zeros;
        MEquation equation(*child(1), MExpression(0));
        if (equation.solve(zeros, interval, false)) {
            out.unite(zeros);
        }
    } else if (m_nodeType == Power && childCount() == 2) {
        MSolutionSet baseZeros;
        MSolutionSet exponentZeros;
        const bool baseSolved =
            MEquation(*child(0), MExpression(0)).solve(baseZeros, interval, false);
        const bool exponentSolved =
            MEquation(*child(1), MExpression(0)).solve(exponentZeros, interval, false);
        if (baseSolved && exponentSolved) {
            out.unite(intersectSolutionSets(baseZeros, exponentZeros));
        }
    }
    return out;
}
