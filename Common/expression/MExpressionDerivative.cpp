// Symbolic differentiation. Each node type has its rule; a rule works on
// copies of the operands, builds the derivative as a separate tree and then
// takes it over, so the node keeps its identity for its parent. Apart from the
// exponent n - 1 of the power rule nothing here simplifies: the caller
// decides which form the student sees.
//
// Besides the correct derivative (option 0) the rules produce the altered
// derivatives that calculus questions offer as wrong choices: 101-199 alter
// the quotient rule, 201-299 the product rule, 301-399 the term, power,
// root, trigonometric and logarithm rules, and 601-699 keep the outer rule
// correct while passing the code on to the inner derivatives.

#include "Common/SharedConstants.h"
#include "Common/expression/MExpression.h"
#include "Common/expression/MWorkBudget.h"
#include "Common/numbers/MNumber.h"
#include "Common/numbers/MVariableFactor.h"
#include "util/core/Random.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <utility>

namespace {

bool inRange(int option, int lo, int hi)
{
    return option >= lo && option <= hi;
}

// The altered rules and the random answers all draw from this range.
MExpression randomInteger()
{
    return MExpression(randomInt(-10, 10));
}

// The term 1 x made of the symbol alone.
MExpression symbolTerm(char symbol)
{
    return MExpression(MTerm(MVariableFactor(symbol, 1)));
}

bool hasNoVariable(const MExpression& e)
{
    return !e.hasCountedVariable(false, false);
}

bool isEquivalentTo(const MExpression& e, int n)
{
    return e.isEquivalent(MExpression(n));
}

// The steps a rule may spend to find out whether a part is a plain number
// (0, 1, -1) or the constant e. The answer only picks the neater of two forms
// of the same derivative (v' u / v^2 or -v' / v^2 when u is 1), so a part too
// costly to bring to its standard form (the derivative of a tower of powers,
// of a long chain of quotients) simply takes the general form.
// The course corpora need a few dozen steps at most.
constexpr qint64 kChoiceSteps = 2000;

// A part in one variable whose value at a sample point is not the
// constant's is not that constant; no simplification is needed to tell.
bool differsAtSamples(const MExpression& e, double constant)
{
    const char symbol = e.zivodiVariable();
    if (symbol == 0) {
        return false;
    }
    for (const double x : {0.7310585786, 1.3591409142}) {
        double v = 0.0;
        if (e.evaluate(v, symbol, x) && std::isfinite(v) &&
            std::fabs(v - constant) >= 1e-6 * std::max({1.0, std::fabs(v), std::fabs(constant)})) {
            return true;
        }
    }
    return false;
}

bool isShownEqualTo(const MExpression& e, const MExpression& value)
{
    if (e.nodeType() == MExpression::TermNode) {
        return e.isEquivalent(value);
    }
    // A part too large to copy within the allowance is not tried at all.
    int nodes = int(kChoiceSteps / 4);
    if (!hasAtMostNodes(e, nodes)) {
        return false;
    }
    double constant = 0.0;
    if (value.evaluate(constant) && differsAtSamples(e, constant)) {
        return false;
    }
    const MWorkBudget allowance(kChoiceSteps);
    const bool equal = e.isEquivalent(value);
    return equal && !allowance.exhausted();
}

bool isShownEqualTo(const MExpression& e, int n)
{
    return isShownEqualTo(e, MExpression(n));
}

bool isConstantEqualTo(const MExpression& e, int n)
{
    return hasNoVariable(e) && isShownEqualTo(e, n);
}

// The base is the constant e: only a part without variables can be.
bool isConstantE(const MExpression& b)
{
    return !b.hasCountedVariable(true, true) && isShownEqualTo(b, constants::expressionE());
}

// A copy of e differentiated in place.
MExpression derivativeOf(const MExpression& e, char symbol, int option)
{
    MExpression copy(e);
    copy.differentiate(symbol, option);
    return copy;
}

MExpression square(const MExpression& e)
{
    return e ^ MExpression(2);
}

MExpression naturalLog(const MExpression& e)
{
    return makeNaturalLog(e);
}

// The shapes the rules expect; anything else has no derivative.
bool hasRuleShape(const MExpression& e)
{
    const int n = e.childCount();
    switch (e.nodeType()) {
    case MExpression::Sum:
    case MExpression::Product:
        return n >= 1;
    case MExpression::Quotient:
    case MExpression::Power:
    case MExpression::Root:
    case MExpression::Logarithm:
        return n == 2;
    case MExpression::TermNode:
        return n == 0;
    case MExpression::LeibnizDerivative:
        return n == 3;
    default:
        return n == 1; // the trigonometric functions
    }
}

// Some term of the tree has a coefficient without a value (an overflow).
bool holdsUndefinedNumber(const MExpression& e)
{
    if (e.nodeType() == MExpression::TermNode)
        return e.term().coefficient().isUndefined();
    for (int i = 0; i < e.childCount(); ++i) {
        if (holdsUndefinedNumber(*e.child(i)))
            return true;
    }
    return false;
}

bool isTrigRuleType(int type)
{
    return (type >= MExpression::Sine && type <= MExpression::InverseTangent) ||
           (type >= MExpression::InverseSecant && type <= MExpression::InverseCotangent);
}

// No term of the tree holds the symbol and no payload (which might) is in it.
bool isFreeOfSymbol(const MExpression& e, char symbol)
{
    switch (e.nodeType()) {
    case MExpression::TermNode:
        return !e.containsSymbol(symbol);
    case MExpression::MatrixNode:
    case MExpression::SummationNode:
    case MExpression::EvaluationNode:
    case MExpression::IntegralNode:
    case MExpression::VectorVariable:
    case MExpression::Vector2D:
    case MExpression::Vector3D:
        return false;
    default:
        break;
    }
    for (int i = 0; i < e.childCount(); ++i) {
        if (!isFreeOfSymbol(*e.child(i), symbol))
            return false;
    }
    return true;
}

} // namespace

// ---- Folding builders ----------------------------------------------------------

MExpression divideFolding(const MExpression& a, const MExpression& b)
{
    if (isConstantEqualTo(b, 1)) {
        return a;
    }
    return a / b;
}

MExpression powerFolding(const MExpression& a, const MExpression& b)
{
    if (isConstantEqualTo(b, 1)) {
        return a;
    }
    return a ^ b;
}

MExpression subtractFolding(const MExpression& a, const MExpression& b)
{
    if (isConstantEqualTo(a, 0)) {
        if (isConstantEqualTo(b, 0)) {
            return MExpression(0);
        }
        return -b;
    }
    if (isConstantEqualTo(b, 0)) {
        return a;
    }
    return a - b;
}

// ---- Queries ------------------------------------------------------------------

bool MExpression::containsSymbol(char symbol) const
{
    if (m_nodeType == TermNode) {
        // The exponent query normalizes, so it runs on a copy.
        MTerm copy(m_term);
        return copy.exponentOf(symbol) != 0;
    }
    for (int i = m_children.count() - 1; i >= 0; --i) {
        if (m_children.at(i)->containsSymbol(symbol)) {
            return true;
        }
    }
    return false;
}

int MExpression::countSymbolTerms(char symbol) const
{
    if (m_nodeType == TermNode) {
        return containsSymbol(symbol) ? 1 : 0;
    }
    int count = 0;
    for (int i = 0; i < m_children.count(); ++i) {
        count += m_children.at(i)->countSymbolTerms(symbol);
    }
    return count;
}

bool MExpression::splitPower(MExpression& exponent)
{
    if (m_nodeType == Power && m_children.count() == 2) {
        MExpression taken;
        taken.takeFrom(*m_children.at(1));
        exponent = std::move(taken);
        replaceByChild(0);
        return true;
    }
    if (m_nodeType != TermNode) {
        return false;
    }
    MTerm term(m_term);
    term.normalize(604);
    const MVariableList& variables = term.variables();
    if (!term.coefficient().isInteger(1) || variables.count() != 1) {
        return false;
    }
    MVariableFactor factor = variables.at(0);
    const int k = factor.exponent();
    if (k == 1) {
        return false;
    }
    factor.setExponent(1);
    term.setExponent(factor);
    m_term = term;
    m_term.invalidateLayout();
    markUnsimplified();
    exponent = MExpression(k);
    return true;
}

// ---- Entry ---------------------------------------------------------------------

namespace {

// The rules call one another once per level of the tree and once per factor
// of a product (the rest of a product is differentiated as a product); a
// request that would nest deeper than this is refused, so that neither the
// rules nor the trees they build (as deep as the rules nested) exhaust the
// stack.
constexpr int kMaxDerivativeNesting = 256;
thread_local int t_derivativeNesting = 0;

struct DerivativeNesting
{
    DerivativeNesting()
    {
        if (++t_derivativeNesting > kMaxDerivativeNesting) {
            MWorkBudget::refuse();
        }
    }
    ~DerivativeNesting() { --t_derivativeNesting; }
    DerivativeNesting(const DerivativeNesting&) = delete;
    DerivativeNesting& operator=(const DerivativeNesting&) = delete;
};

} // namespace

bool MExpression::differentiate(char symbol, int option)
{
    // The request's work is bounded; one that runs out is refused with the
    // node as it came (a call inside a rule leaves that to the request).
    const MWorkBudget budget;
    const DerivativeNesting nesting;
    if (m_nodeType == Product && m_children.count() > kMaxDerivativeNesting) {
        MWorkBudget::refuse();
    }
    const std::unique_ptr<MExpression> original(budget.outermost() ? new MExpression(*this)
                                                                   : nullptr);
    const bool done = MWorkBudget::spend() && differentiateInBudget(symbol, option);
    if (budget.exhausted()) {
        if (original) {
            *this = *original;
        }
        return false;
    }
    return done;
}

bool MExpression::differentiateInBudget(char symbol, int option)
{
    if (symbol == 0) {
        symbol = zivodiVariable();
        if (symbol == 0) {
            return false;
        }
    }
    if (symbol == 'i' || symbol == 'e') {
        return false;
    }
    const bool hasRule = m_nodeType == Sum || m_nodeType == Product || m_nodeType == Quotient ||
                         m_nodeType == Power || m_nodeType == TermNode || m_nodeType == Root ||
                         m_nodeType == Logarithm || m_nodeType == LeibnizDerivative ||
                         isTrigRuleType(m_nodeType);
    // The derivative of a function of a constant (a value) is 0: also where
    // the node type has no rule (comb(6, 2)) and where the correct rule
    // would divide by zero at the constant (arcsin(-1)). Altered rules keep
    // their own wrong answers; the other rules keep their shapes.
    double value = 0.0;
    if (isLegal() && (!hasRule || (option == 0 && isFunctionNode())) &&
        isFreeOfSymbol(*this, symbol) && evaluate(value)) {
        const int unit = m_angleUnit;
        MExpression zero(0);
        zero.markUnsimplified();
        takeFrom(zero);
        setDisplayCode(unit, true);
        return true;
    }
    if (!hasRule || !hasRuleShape(*this)) {
        clear();
        return false;
    }
    // The new function nodes of the derivative are evaluated in the angle
    // unit of what they came from: cos x from sin x in radians stays in
    // radians.
    const int angleUnit = m_angleUnit;
    switch (m_nodeType) {
    case Sum:
        differentiateSum(symbol, option);
        break;
    case Product:
        if (m_children.count() == 1) {
            replaceByChild(0);
            return differentiate(symbol, option);
        }
        differentiateProduct(symbol, option);
        break;
    case Quotient:
        differentiateQuotient(symbol, option);
        break;
    case Power:
        differentiatePower(symbol, option);
        break;
    case TermNode:
        differentiateTerm(symbol, option);
        break;
    case Root:
        differentiateRoot(symbol, option);
        break;
    case Logarithm:
        differentiateLog(symbol, option);
        break;
    case LeibnizDerivative:
        differentiateLeibniz(symbol);
        return true;
    default:
        differentiateTrig(symbol, option);
        break;
    }
    // The whole derivative takes the unit of the request's own node; rules
    // inside it would each set it on their whole part (all of which the
    // outermost then sets again), a walk per level of a deep tree.
    if (t_derivativeNesting == 1 && (m_angleUnit != angleUnit || !m_children.isEmpty())) {
        setDisplayCode(angleUnit, false);
    }
    return true;
}

// ---- Rules ---------------------------------------------------------------------

void MExpression::differentiateTerm(char symbol, int option)
{
    if (m_nodeType != TermNode) {
        return;
    }
    m_term.differentiate(symbol, option);
    markUnsimplified();
    // A coefficient that no longer fits (n x^n with a huge n) has no value.
    if (m_term.coefficient().isUndefined()) {
        clear();
    }
}

void MExpression::differentiateSum(char symbol, int option)
{
    if (m_nodeType != Sum) {
        return;
    }
    for (int i = 0; i < m_children.count(); ++i) {
        m_children.at(i)->differentiate(symbol, option);
    }
    markUnsimplified();
    if (m_children.count() > 1) {
        for (int i = m_children.count() - 1; i >= 0; --i) {
            const MExpression* c = m_children.at(i);
            if (c->m_nodeType == TermNode && c->m_term.isInteger(0)) {
                m_children.deleteAt(i);
                break;
            }
        }
    }
    if (m_children.count() == 1) {
        replaceByChild(0);
    }
}

void MExpression::differentiateProduct(char symbol, int option)
{
    if (m_nodeType != Product || m_children.count() < 2) {
        return;
    }
    const MExpression f(*m_children.at(0));
    MExpression g(*this);
    g.m_children.deleteAt(0);
    g.markUnsimplified();
    g.collapseZivodiChild();

    MExpression fPrime;
    MExpression gPrime;
    if (inRange(option, 301, 399)) {
        fPrime = f.countSymbolTerms(symbol) != 0 ? derivativeOf(f, symbol, option) : MExpression(0);
        gPrime = g.countSymbolTerms(symbol) != 0 ? derivativeOf(g, symbol, option) : MExpression(0);
    } else {
        const int inner = inRange(option, 601, 699) ? option : 0;
        fPrime = derivativeOf(f, symbol, inner);
        gPrime = derivativeOf(g, symbol, inner);
    }
    // A request that ran out is given back as it came: nothing more is built.
    if (MWorkBudget::runOut()) {
        return;
    }

    MExpression result;
    switch (option) {
    case 201:
        result = addFolding(multiplyFolding(fPrime, gPrime), multiplyFolding(fPrime, gPrime));
        break;
    case 202:
        result = multiplyFolding(f, gPrime);
        break;
    case 203:
        result = addFolding(fPrime, gPrime);
        break;
    case 204:
        result = multiplyFolding(fPrime, g);
        break;
    case 205:
        result = MExpression(5);
        break;
    case 206:
        result = MExpression(6);
        break;
    default:
        if (inRange(option, 207, 299) || inRange(option, 307, 399)) {
            result = randomInteger();
        } else {
            result = addFolding(multiplyFolding(f, gPrime), multiplyFolding(g, fPrime));
        }
        break;
    }
    takeFrom(result);
    markUnsimplified();
}

void MExpression::differentiateQuotient(char symbol, int option)
{
    if (m_nodeType != Quotient || m_children.count() != 2) {
        return;
    }
    const MExpression u(*m_children.at(0));
    const MExpression v(*m_children.at(1));
    const bool uVaries = u.containsSymbol(symbol);
    const bool vVaries = v.containsSymbol(symbol);

    if (!uVaries && !vVaries) {
        if (inRange(option, 101, 199) || inRange(option, 301, 399)) {
            MExpression result = randomInteger();
            takeFrom(result);
            return;
        }
        MExpression zero(0);
        takeFrom(zero);
        if (isEquivalentTo(v, 0)) {
            clear();
        }
        return;
    }
    if (vVaries && rewriteQuotientAsPower(symbol)) {
        differentiate(symbol, option);
        return;
    }

    const bool randomCode =
        inRange(option, 105, 199) || inRange(option, 307, 399) || inRange(option, 606, 699);
    // The altered quotient rules 101-104, shared by the three cases.
    auto alteredRule = [&](const MExpression& uPrime, const MExpression& vPrime,
                           MExpression& out) -> bool {
        // Built only for these codes: the correct rule would throw a copy of
        // the derivatives away at every level of a chain of quotients.
        if (option < 101 || option > 103) {
            return false;
        }
        const MExpression top =
            subtractFolding(multiplyFolding(v, uPrime), multiplyFolding(u, vPrime));
        switch (option) {
        case 101:
            out = divideFolding(top, square(u));
            return true;
        case 102:
            out = top;
            return true;
        case 103:
            out = divideFolding(top, v);
            return true;
        default:
            return false;
        }
    };

    MExpression result;
    if (!vVaries) {
        const int inner = inRange(option, 301, 399) || inRange(option, 601, 699) ? option : 0;
        const MExpression uPrime = derivativeOf(u, symbol, inner);
        const MExpression vPrime(0);
        if (MWorkBudget::runOut()) {
            return;
        }
        if (alteredRule(uPrime, vPrime, result)) {
            // 101-103, the same in every case.
        } else if (option == 104) {
            result = divideFolding(subtractFolding(uPrime, vPrime), square(v));
        } else if (randomCode) {
            result = randomInteger();
        } else {
            result = uPrime / v;
        }
    } else if (!uVaries) {
        const int inner = inRange(option, 301, 399) || inRange(option, 601, 699) ? option : 0;
        const MExpression vPrime = derivativeOf(v, symbol, inner);
        const MExpression uPrime(0);
        if (MWorkBudget::runOut()) {
            return;
        }
        if (alteredRule(uPrime, vPrime, result)) {
            // 101-103, the same in every case.
        } else if (option == 104) {
            result = divideFolding(subtractFolding(vPrime, uPrime), square(v));
        } else if (randomCode) {
            result = randomInteger();
        } else if (isShownEqualTo(u, 1)) {
            result = (-vPrime) / square(v);
        } else if (isShownEqualTo(u, -1)) {
            result = vPrime / square(v);
        } else if (isShownEqualTo(vPrime, 1)) {
            result = (-u) / square(v);
        } else {
            result = ((-u) * vPrime) / square(v);
        }
    } else {
        const int inner = inRange(option, 601, 699) ? option : 0;
        MExpression uPrime = derivativeOf(u, symbol, inner);
        MExpression vPrime = derivativeOf(v, symbol, inner);
        if (MWorkBudget::runOut()) {
            return;
        }
        if (alteredRule(uPrime, vPrime, result)) {
            // 101-103, the same in every case.
        } else if (option == 104) {
            result = divideFolding(subtractFolding(uPrime, vPrime), square(v));
        } else if (randomCode) {
            result = randomInteger();
        } else if (isShownEqualTo(uPrime, 1)) {
            result = (v - u * std::move(vPrime)) / square(v);
        } else if (isShownEqualTo(vPrime, 1)) {
            result = (v * std::move(uPrime) - u) / square(v);
        } else if (isShownEqualTo(vPrime, -1)) {
            result = (v * std::move(uPrime) + u) / square(v);
        } else {
            result = (v * std::move(uPrime) - u * std::move(vPrime)) / square(v);
        }
    }
    takeFrom(result);
    markUnsimplified();
}

bool MExpression::rewriteQuotientAsPower(char symbol)
{
    if (m_nodeType != Quotient || m_children.count() != 2 ||
        m_children.at(0)->containsSymbol(symbol)) {
        return false;
    }
    MExpression* numerator = m_children.at(0);
    MExpression* denominator = m_children.at(1);

    if (denominator->m_nodeType == TermNode) {
        const int n = denominator->m_term.exponentOf(symbol);
        // -n of the most negative exponent does not exist.
        if (n == 0 || n == std::numeric_limits<int>::min()) {
            return false;
        }
        denominator->m_term.setExponent(symbol, 0);
        denominator->m_term.normalize(604);
        denominator->markUnsimplified();
        *numerator *= symbolTerm(symbol) ^ MExpression(-n);
        markUnsimplified();
        dropUnitFactor();
        return true;
    }

    // A power of a simple name whose exponent is no sum: its exponent negated.
    auto negatablePower = [](const MExpression* e) {
        return e->m_nodeType == Power && e->m_children.count() == 2 &&
               e->m_children.at(0)->isSimpleName() && e->m_children.at(1)->m_nodeType != Sum;
    };
    auto negateExponent = [](MExpression& power) {
        MExpression negated = -*power.m_children.at(1);
        power.m_children.at(1)->takeFrom(negated);
        power.markUnsimplified();
    };

    if (negatablePower(denominator)) {
        MExpression power(*denominator);
        negateExponent(power);
        *numerator *= power;
        replaceByChild(0);
        markUnsimplified();
        return true;
    }

    if (denominator->m_nodeType == Product) {
        int powerIndex = -1;
        for (int i = 0; i < denominator->m_children.count(); ++i) {
            const MExpression* factor = denominator->m_children.at(i);
            if (factor->m_nodeType == TermNode && factor->isRealConstant()) {
                continue;
            }
            if (powerIndex >= 0 || factor->m_nodeType != Power ||
                !factor->containsVariable(symbol)) {
                return false;
            }
            powerIndex = i;
        }
        if (powerIndex < 0 || !negatablePower(denominator->m_children.at(powerIndex))) {
            return false;
        }
        MExpression power(*denominator->m_children.at(powerIndex));
        denominator->m_children.deleteAt(powerIndex);
        denominator->markUnsimplified();
        denominator->collapseZivodiChild();
        negateExponent(power);
        *numerator *= power;
        markUnsimplified();
        return true;
    }
    return false;
}

void MExpression::differentiatePower(char symbol, int option)
{
    if (m_nodeType != Power || m_children.count() != 2) {
        return;
    }
    const MExpression self(*this);
    const MExpression b(*m_children.at(0));
    const MExpression e(*m_children.at(1));
    MExpression bPrime = derivativeOf(b, symbol, inRange(option, 601, 699) ? option : 0);
    MExpression ePrime = derivativeOf(e, symbol, 0);
    if (MWorkBudget::runOut()) {
        return;
    }
    const MExpression eMinusOne = e - MExpression(1);
    // Simplified only where a rule shows it: simplifying a varying exponent
    // (a tower of powers) at every level is most of the work otherwise.
    auto simplifiedMinusOne = [&eMinusOne] {
        MExpression n1(eMinusOne);
        n1.simplifyStandardNode(nullptr);
        return n1;
    };
    // An exponent without the symbol is constant. Otherwise its derivative
    // is tested within the allowance; one too costly to decide counts as
    // varying (the general rule, which has the same value where ln b does).
    const bool exponentConstant = !e.containsSymbol(symbol) || isShownEqualTo(ePrime, 0);
    const bool baseIsE = isConstantE(b);

    MExpression result;
    if (exponentConstant) {
        const MExpression n1 = simplifiedMinusOne();
        switch (option) {
        case 301:
            result = multiplyFolding(multiplyFolding(e, powerFolding(b, e)), bPrime);
            break;
        case 302:
            result = multiplyFolding(multiplyFolding(e, bPrime), b);
            break;
        case 303:
            result = multiplyFolding(powerFolding(b, n1), bPrime);
            break;
        case 304:
            result = multiplyFolding(multiplyFolding(n1, powerFolding(b, n1)), bPrime);
            break;
        case 305:
            result = multiplyFolding(e, powerFolding(b, n1));
            break;
        case 306:
            result = bPrime;
            break;
        default:
            if (inRange(option, 307, 399)) {
                result = randomInteger();
            } else {
                result = multiplyFolding(multiplyFolding(e, powerFolding(b, n1)), bPrime);
            }
            break;
        }
    } else {
        // With a varying exponent the rules for the base e leave out ln(e).
        auto withLog = [&](const MExpression& x) { return baseIsE ? x : x * naturalLog(b); };
        auto alteredPower = [&](const MExpression& exponentMinusOne) {
            return baseIsE ? b ^ exponentMinusOne : b ^ (exponentMinusOne * naturalLog(b));
        };
        switch (option) {
        case 301:
            result = withLog(self);
            break;
        case 302:
            result = ePrime;
            break;
        case 303:
            result = alteredPower(simplifiedMinusOne()) * ePrime;
            break;
        case 304:
            result = alteredPower(eMinusOne) * e;
            break;
        case 305:
        case 306:
            result = withLog(self) * ePrime;
            break;
        default:
            if (inRange(option, 307, 399)) {
                result = randomInteger();
            } else if (isShownEqualTo(bPrime, 0)) {
                result = withLog(self) * std::move(ePrime);
            } else if (isShownEqualTo(bPrime, 1)) {
                result = self * (std::move(ePrime) * naturalLog(b) + e / b);
            } else {
                result = self * (std::move(ePrime) * naturalLog(b) + (e * std::move(bPrime)) / b);
            }
            break;
        }
    }
    takeFrom(result);
    markUnsimplified();
    // n - 1 of the most negative exponent has no value: neither has the
    // derivative.
    if (holdsUndefinedNumber(*this)) {
        clear();
    }
}

void MExpression::differentiateRoot(char symbol, int option)
{
    if (m_nodeType != Root || m_children.count() != 2) {
        return;
    }
    const MExpression k(*m_children.at(0));
    MExpression r(*m_children.at(1));
    if (!k.containsSymbol(symbol) && !r.containsSymbol(symbol)) {
        if (option == 0) {
            MExpression zero(0);
            takeFrom(zero);
            markUnsimplified();
            return;
        }
        if (inRange(option, 306, 399)) {
            MExpression result = randomInteger();
            takeFrom(result);
            markUnsimplified();
            return;
        }
    }
    MExpression p(1);
    MExpression base(r);
    MExpression exponent;
    if (base.splitPower(exponent)) {
        // An even root of an even power is the absolute value's power
        // (sqrt(x^2) is |x|, not x), so such a radicand stays whole.
        int index = 0;
        int power = 0;
        const bool evenOfEven = k.getIntegerValue(index) && index % 2 == 0 &&
                                exponent.getIntegerValue(power) && power % 2 == 0;
        if (!evenOfEven) {
            r = std::move(base);
            p = std::move(exponent);
        }
    }
    MExpression ratio = p / k;
    ratio.flatten();
    MExpression result = r ^ ratio;
    result.flatten();
    takeFrom(result);
    markUnsimplified();
    differentiatePower(symbol, option);
}

void MExpression::differentiateLog(char symbol, int option)
{
    if (m_nodeType != Logarithm || m_children.count() != 2) {
        return;
    }
    const MExpression b(*m_children.at(0));
    const MExpression a(*m_children.at(1));
    const bool bConstant = !b.hasCountedVariable(true, true);
    const bool aConstant = !a.hasCountedVariable(true, true);
    const bool baseIsE = isConstantE(b);
    const MExpression one(1);

    MExpression result;
    if (bConstant && !aConstant) {
        MExpression aPrime = derivativeOf(a, symbol, 0);
        switch (option) {
        case 0:
            result = baseIsE ? (one / a) * std::move(aPrime)
                             : (one / (a * naturalLog(b))) * std::move(aPrime);
            break;
        case 301:
            result = baseIsE ? one / aPrime : naturalLog(b) / aPrime;
            break;
        case 302:
            result = a;
            break;
        case 303:
            result = baseIsE ? one / a : naturalLog(b) / a;
            break;
        case 304:
            result = aPrime;
            break;
        default:
            result = MExpression(randomInt(1, 10));
            break;
        }
    } else if (!bConstant && aConstant) {
        const MExpression bPrime = derivativeOf(b, symbol, 0);
        if (option == 0) {
            result = ((-bPrime) * naturalLog(a)) / (b * square(naturalLog(b)));
        } else {
            result = MExpression(randomInt(1, 10));
        }
    } else {
        const MExpression aPrime = derivativeOf(a, symbol, 0);
        const MExpression bPrime = derivativeOf(b, symbol, 0);
        if (option == 0) {
            result = ((aPrime * naturalLog(b)) / a - (bPrime * naturalLog(a)) / b) /
                     square(naturalLog(b));
        } else {
            result = MExpression(randomInt(1, 10));
        }
    }
    takeFrom(result);
    markUnsimplified();
}

void MExpression::differentiateTrig(char symbol, int option)
{
    if (!isTrigRuleType(m_nodeType) || m_children.count() != 1) {
        return;
    }
    const MExpression self(*this);
    const MExpression u(*m_children.at(0));
    // Moved into the one row that is built.
    MExpression du = derivativeOf(u, symbol, 0);
    if (MWorkBudget::runOut()) {
        return;
    }
    const MExpression one(1);
    const MExpression minusOne = -one;
    // 0 the correct rule, 1-5 the altered rules 301-305, 6 a random integer.
    int rule = 0;
    if (inRange(option, 306, 399)) {
        rule = 6;
    } else if (inRange(option, 301, 305)) {
        rule = option - 300;
    }
    // Only the chosen row is built: each holds copies of u and of its
    // derivative, which grow with the nesting.
    using Row = std::function<MExpression()>;
    const bool inverse = m_nodeType >= InverseSine;
    if (rule == 6 || (inverse && rule == 5)) {
        MExpression result = randomInteger();
        takeFrom(result);
        markUnsimplified();
        return;
    }

    MExpression result;
    switch (m_nodeType) {
    case Sine: {
        const Row rows[] = {[&] { return makeCos(u) * std::move(du); },
                            [&] { return makeSec(u) * std::move(du); },
                            [&] { return makeTan(u) * std::move(du); },
                            [&] { return (-makeCos(u)) * std::move(du); },
                            [&] { return -makeCos(u); },
                            [&] { return makeCot(u) * std::move(du); }};
        result = rows[rule]();
        break;
    }
    case Cosine: {
        const Row rows[] = {[&] { return (-makeSin(u)) * std::move(du); },
                            [&] { return (-makeCsc(u)) * std::move(du); },
                            [&] { return (-makeCot(u)) * std::move(du); },
                            [&] { return makeSin(u) * std::move(du); },
                            [&] { return makeSin(u); },
                            [&] { return (-makeSec(u)) * std::move(du); }};
        result = rows[rule]();
        break;
    }
    case Tangent: {
        const MExpression sec2 = square(makeSec(u));
        const Row rows[] = {[&] { return sec2 * std::move(du); },
                            [&] { return square(makeCos(u)) * std::move(du); },
                            [&] { return square(makeSin(u)) * std::move(du); },
                            [&] { return (-sec2) * std::move(du); },
                            [&] { return -sec2; },
                            [&] { return square(makeTan(u)) * std::move(du); }};
        result = rows[rule]();
        break;
    }
    case Cotangent: {
        const MExpression csc2 = square(makeCsc(u));
        const Row rows[] = {[&] { return (-csc2) * std::move(du); },
                            [&] { return (-square(makeSin(u))) * std::move(du); },
                            [&] { return (-square(makeCos(u))) * std::move(du); },
                            [&] { return csc2 * std::move(du); },
                            [&] { return csc2; },
                            [&] { return (-square(makeCot(u))) * std::move(du); }};
        result = rows[rule]();
        break;
    }
    case Secant: {
        const Row rows[] = {[&] { return self * makeTan(u) * std::move(du); },
                            [&] { return self * makeCot(u) * std::move(du); },
                            [&] { return self * makeSec(u) * std::move(du); },
                            [&] { return (-self) * makeTan(u) * std::move(du); },
                            [&] { return (-self) * makeTan(u); },
                            [&] { return self * makeSin(u) * std::move(du); }};
        result = rows[rule]();
        break;
    }
    case Cosecant: {
        const Row rows[] = {[&] { return (-self) * makeCot(u) * std::move(du); },
                            [&] { return (-self) * makeTan(u) * std::move(du); },
                            [&] { return (-self) * makeCsc(u) * std::move(du); },
                            [&] { return self * makeCot(u) * std::move(du); },
                            [&] { return self * makeCot(u); },
                            [&] { return (-self) * makeCos(u) * std::move(du); }};
        result = rows[rule]();
        break;
    }
    case InverseSine:
    case InverseCosine: {
        const bool cosine = m_nodeType == InverseCosine;
        const MExpression& top = cosine ? minusOne : one;
        const Row rows[] = {
            [&] { return (top / makeSquareRoot(one - square(u))) * std::move(du); },
            [&] { return cosine ? (-makeSin(u)) * du : makeCos(u) * std::move(du); },
            [&] { return (top / (one - square(u))) * std::move(du); },
            [&] { return (top / makeSquareRoot(one - u)) * std::move(du); },
            [&] { return (top / makeSquareRoot(square(u))) * std::move(du); }};
        result = rows[rule]();
        break;
    }
    case InverseTangent:
    case InverseCotangent: {
        const bool cotangent = m_nodeType == InverseCotangent;
        const MExpression& top = cotangent ? minusOne : one;
        const Row rows[] = {[&] { return (top / (square(u) + one)) * std::move(du); },
                            [&] {
                                return cotangent ? (-square(makeSin(u))) * du
                                                 : square(makeSec(u)) * std::move(du);
                            },
                            [&] { return (top / makeSquareRoot(square(u) + one)) * std::move(du); },
                            [&] { return (top / (u + one)) * std::move(du); },
                            [&] { return (top / square(u)) * std::move(du); }};
        result = rows[rule]();
        break;
    }
    case InverseSecant:
    case InverseCosecant: {
        const bool cosecant = m_nodeType == InverseCosecant;
        const MExpression& top = cosecant ? minusOne : one;
        const MExpression absU = makeAbs(u);
        const Row rows[] = {
            [&] { return (top / (absU * makeSquareRoot(square(u) - one))) * std::move(du); },
            [&] {
                return cosecant ? (-self) * makeTan(u) * du : self * makeCot(u) * std::move(du);
            },
            [&] { return (top / (absU * (square(u) - one))) * std::move(du); },
            [&] { return (top / (absU * makeSquareRoot(u - one))) * std::move(du); },
            [&] { return (top / (absU * makeSquareRoot(square(u)))) * std::move(du); }};
        result = rows[rule]();
        break;
    }
    default:
        return;
    }
    takeFrom(result);
    markUnsimplified();
}

void MExpression::differentiateLeibniz(char symbol)
{
    if (m_nodeType != LeibnizDerivative || m_children.count() != 3) {
        return;
    }
    if (m_children.at(2)->isEquivalent(symbolTerm(symbol))) {
        *m_children.at(0) += MExpression(1);
        m_layout.invalidate();
    }
}
