// The entry of simplification: one call that rewrites a tree in place into
// the normal form a mode asks for, with the light tidy pass, the gathering of
// like factors into powers and the small tree operations every pass uses.
// The per-node passes themselves are in MSimplifyNodes.cpp.

#include "Common/expression/MExpression.h"
#include "Common/expression/MSimplifyMemo.h"
#include "Common/expression/MSimplifyOptions.h"
#include "Common/expression/MWorkBudget.h"
#include "Common/numbers/MNumber.h"

#include <memory>

namespace {

bool isRewriteMode(int mode)
{
    switch (mode) {
    case 641:
    case 642:
    case 643:
    case 644:
    case 646:
    case 647:
        return true;
    default:
        return false;
    }
}

// The modes whose work is one walk over the tree, and the codes that name no
// mode (only fraction coefficients become quotients).
bool isSingleWalkMode(int mode)
{
    switch (mode) {
    case 600:
    case 601:
    case 603:
    case 604:
    case 607:
    case 670:
    case 671:
    case 672:
        return false;
    default:
        return !isRewriteMode(mode);
    }
}

// Rewriting a small tree with positive exponents takes a fraction of a
// microsecond, so that keeping a copy to give back would cost it half again.
// Every step of that rewrite keeps the value: should the budget run out (only
// the equivalence tests inside can spend much), the tree is given back equal
// in value, perhaps partly rewritten, instead of as it came.
bool isCheapToLeavePartlyDone(const MExpression& tree, int mode)
{
    int nodes = 16;
    return mode == 670 && hasAtMostNodes(tree, nodes);
}

// The shortest of the standard, proper-fraction and factored forms; the
// earlier of 600, 603, 601 wins a tie.
void simplifyShortest(MExpression& tree, MSimplifyOptions* options)
{
    const MSimplifyOptions saved(*options);
    MExpression best(tree);
    best.simplify(600, options);
    int bestComplexity = best.complexity();
    for (int mode : {603, 601}) {
        MExpression trial(tree);
        *options = saved;
        trial.simplify(mode, options);
        const int c = trial.complexity();
        if (c < bestComplexity) {
            bestComplexity = c;
            best = std::move(trial);
        }
    }
    tree = std::move(best);
}

// A result that left the exact range on the way (65536 * 65536) cannot be
// shown: it becomes illegal, so that a generator draws again, rather than
// well-formed with a number that prints as an error code. The tree is only
// searched when some number was made undefined since the count was read.
void refuseNewUndefinedNumbers(MExpression& tree, quint64 undefinedCountBefore)
{
    if (MNumber::undefinedCount() != undefinedCountBefore && tree.isLegal() &&
        hasUndefinedCoefficient(tree)) {
        tree.clear();
    }
}

} // namespace

int MExpression::simplify(int mode, MSimplifyOptions* options)
{
    const quint64 undefinedBefore = MNumber::undefinedCount();
    switch (mode) {
    case 630:
        tidyProducts(false);
        refuseNewUndefinedNumbers(*this, undefinedBefore);
        return 0;
    case 631:
        tidyProducts(true);
        refuseNewUndefinedNumbers(*this, undefinedBefore);
        return 0;
    case 632:
        if (m_nodeType == Quotient && m_children.count() == 2) {
            m_children.at(0)->tidyProducts(false);
        }
        refuseNewUndefinedNumbers(*this, undefinedBefore);
        return 0;
    case 660:
        if (absorbLeadingMinusOne()) {
            flatten();
        }
        return 0;
    default:
        break;
    }
    // The modes that only walk the tree once (normalizing, tidying) cannot
    // run away: they need no budget, nor a copy to give back.
    if (isSingleWalkMode(mode)) {
        return simplifyInBudget(mode, options);
    }
    // The request's work is bounded; a request that runs out gets the tree
    // back as it came (a call inside a pass leaves that to the request).
    const MWorkBudget budget;
    if (budget.exhausted()) {
        return kWorkBudgetExhausted;
    }
    const std::unique_ptr<MExpression> original(
        budget.outermost() && !isCheapToLeavePartlyDone(*this, mode) ? new MExpression(*this)
                                                                     : nullptr);
    const int status = simplifyInBudget(mode, options);
    if (budget.exhausted()) {
        if (original) {
            *this = *original;
        }
        return kWorkBudgetExhausted;
    }
    return status;
}

int MExpression::simplifyInBudget(int mode, MSimplifyOptions* options)
{
    const int angleUnit = m_angleUnit;
    const quint64 undefinedBefore = MNumber::undefinedCount();
    // The passes below remember what they computed for the length of this
    // call only.
    const MSimplifyMemoScope memoScope;
    if (mode != 605) {
        fractionCoefficientsToQuotients();
    }
    MSimplifyOptions defaults;
    if (!options) {
        options = &defaults;
    }
    if (mode == 607) {
        options->exponentsToRoots = 0;
        options->powerOverProduct = 1;
        options->powerOverMonomial = 1;
        options->cancelByExponents = 1;
        options->exponentMode = 600;
        options->rationalizeDenominators = 1;
        mode = 600;
    } else if (mode == 671 || mode == 672) {
        options->rationalizeDenominators = 0;
        options->absForEvenRoots = 0;
        options->quadraticFactorFlag = 0;
        if (mode == 672) {
            options->expandPowersOfSums = 0;
        }
    } else if (isRewriteMode(mode)) {
        options->rationalizeDenominators = 0;
        options->absForEvenRoots = 0;
        simplifyStandardNode(options);
        if ((mode == 644 || mode == 647) || (m_nodeType == Sum && mode != 643 && mode != 646)) {
            splitQuotientOverSum(mode);
        }
        foldDecimalQuotient();
        rootsToPowers(mode, nullptr, true);
        combineLikeBases(mode, nullptr);
        cancelFactorPairs(mode, nullptr);
        moveNegativeExponents(mode, (mode == 642 || mode == 646 || mode == 647) ? 2 : 1, nullptr);
        setSimplifiedState(NotSimplified, false);
        return 0;
    }

    switch (mode) {
    case 600:
        simplifyStandardNode(options);
        break;
    case 601:
    case 671:
        tidy();
        simplifyFactoringNode(options);
        break;
    case 603:
        simplifyStandardNode(options);
        splitProperFraction(options);
        break;
    case 604:
        simplifyShortest(*this, options);
        break;
    case 605:
        flatten();
        normalizeTerms();
        break;
    case 606:
        flatten();
        normalizeProducts();
        break;
    case 610:
        tidy();
        break;
    case 670:
        // The rewrite reads no options, so the record it would run on (the
        // defaults with the root switches cleared) changes nothing here, and
        // the caller's record is left alone.
        rewriteWithPositiveExponents();
        m_angleUnit = angleUnit;
        return 0;
    case 672:
        tidy();
        simplifyFactoringNode(options);
        foldDecimalQuotient();
        combineLikeFactors(options);
        rootsToPowers(600, nullptr, false);
        repeatExponentRewrites(options);
        break;
    case 700:
        normalizeTerms();
        break;
    case 710:
        removeZerosAndOnes();
        break;
    default:
        // 645 and codes that name no mode: nothing beyond the fraction
        // coefficients and the angle unit.
        break;
    }
    if (MWorkBudget::runOut()) {
        // The request gives the tree back as it came; nothing more to close.
        return 0;
    }
    if (mode == 600 || mode == 601 || mode == 603 || mode == 671) {
        // The closing steps belong to the mode: what they build on a tree
        // the pass has finished carries the pass's mark, so that the whole
        // result reads as finished.
        const int mark = m_state;
        const bool finished =
            (mark == Simplified || mark == FactoredDone) && !hasUnfinishedNode(mark == Simplified);
        foldDecimalQuotient();
        combineLikeFactors(options);
        if (finished && isLegal()) {
            markClosingStepNodes(mark);
        }
    }
    refuseNewUndefinedNumbers(*this, undefinedBefore);
    // Passes build new nodes with the default angle unit; the tree's own unit
    // is put back at the end.
    setDisplayCode(angleUnit, false);
    return 0;
}

void MExpression::simplifyLight()
{
    simplify(610, nullptr);
}

bool MExpression::repeatExponentRewrites(MSimplifyOptions* options, int maxRounds)
{
    const MExpression start(*this);
    for (int round = 0; round < maxRounds; ++round) {
        combineLikeBases(600, options);
        const int cancelled = cancelFactorPairs(600, nullptr);
        moveNegativeExponents(600, 1, nullptr);
        quotientExponentsToRoots(*this);
        if (productToQuotient(0, nullptr)) {
            tidy();
        }
        if (cancelled == 0) {
            return true;
        }
    }
    *this = start;
    return false;
}

void MExpression::normalizeTerms()
{
    if (m_nodeType == TermNode) {
        if (m_term.state() != MTerm::Normalized) {
            m_term.normalize(605);
            m_layout.invalidate();
        }
        return;
    }
    if (!isLegal()) {
        return;
    }
    for (int i = 0; i < m_children.count(); ++i) {
        m_children.at(i)->normalizeTerms();
    }
}

// ---- Light tidy pass ---------------------------------------------------

void MExpression::tidy()
{
    if (!isLegal()) {
        return;
    }
    for (int i = 0; i < m_children.count(); ++i) {
        m_children.at(i)->tidy();
    }
    switch (m_nodeType) {
    case Sum:
        mergeNestedChildren();
        addLikeTerms();
        addLikeTerms();
        applyZeroRules();
        collapseZivodiChild();
        break;
    case Product:
        collapseZivodiChild();
        if (m_nodeType != Product) {
            break;
        }
        mergeNestedChildren();
        if (applyZeroRules()) {
            break;
        }
        multiplyTermFactors();
        multiplyMatrices(801);
        scaleVector(801);
        dropUnitFactor();
        collapseZivodiChild();
        break;
    case Quotient:
        dropUnitFactor();
        applyZeroRules();
        foldDecimalQuotient();
        break;
    case Power:
        powerSpecialCases();
        break;
    default:
        break;
    }
}

// ---- Like factors gathered into powers -------------------------------------

namespace {

// The base and exponent of a factor: a power's children, or the factor and 1.
void splitBaseExponent(const MExpression& factor, MExpression& base, MExpression& exponent)
{
    if (factor.nodeType() == MExpression::Power && factor.childCount() == 2) {
        base = *factor.child(0);
        exponent = *factor.child(1);
    } else {
        base = factor;
        exponent = MExpression(1);
    }
}

bool isConstantTermNode(const MExpression& e)
{
    return e.nodeType() == MExpression::TermNode && e.term().isConstant(true, true);
}

bool isDecimalConstantTerm(const MExpression& e)
{
    return isConstantTermNode(e) && e.term().coefficient().isDecimal();
}

} // namespace

namespace {

// The comparison sides of a product's factors, by factor: the factor whole,
// and a power's base. A factor that changes, or a new factor that may take
// the place of one freed before it, is forgotten.
class FactorSides
{
public:
    const MComparisonSide& whole(const MExpression& factor) { return entry(factor).whole; }
    const MComparisonSide& powerBase(const MExpression& power)
    {
        Sides& sides = entry(power);
        if (!sides.base) {
            sides.base.emplace(*power.child(0));
        }
        return *sides.base;
    }
    void forget(const MExpression& factor)
    {
        for (size_t i = 0; i < m_list.size(); ++i) {
            if (m_list[i]->factor == &factor) {
                m_list.erase(m_list.begin() + std::ptrdiff_t(i));
                return;
            }
        }
    }

private:
    struct Sides
    {
        explicit Sides(const MExpression& f) : factor(&f), whole(f) {}
        const MExpression* factor;
        MComparisonSide whole;
        std::optional<MComparisonSide> base;
    };

    Sides& entry(const MExpression& factor)
    {
        for (const std::unique_ptr<Sides>& sides : m_list) {
            if (sides->factor == &factor) {
                return *sides;
            }
        }
        m_list.push_back(std::make_unique<Sides>(factor));
        return *m_list.back();
    }

    // A product has a few factors: a list searched in order is quicker than
    // a hash table. Each factor's sides stay where they are while others
    // are added.
    std::vector<std::unique_ptr<Sides>> m_list;
};

} // namespace

void MExpression::combineLikeFactors(MSimplifyOptions* options, int maxRestarts)
{
    if (!isLegal() || MWorkBudget::runOut()) {
        return;
    }
    for (int i = 0; i < m_children.count(); ++i) {
        m_children.at(i)->combineLikeFactors(options, maxRestarts);
    }
    if (m_nodeType != Product) {
        return;
    }
    const MExpression start(*this);
    // Each factor is compared with every other factor's base in every round:
    // its standard form, and its base's for a power, are made once, the first
    // time a comparison needs them, and again only for a factor that changed.
    FactorSides sides;
    int restarts = 0;
restart:
    for (int n = 0; n < m_children.count() && m_nodeType == Product; ++n) {
        // Every factor is compared with every other: a step for each pair,
        // counted before this factor's round changes anything.
        if (!MWorkBudget::spend(m_children.count())) {
            return;
        }
        const MExpression& factor = *m_children.at(n);
        MExpression base;
        MExpression exponent;
        splitBaseExponent(factor, base, exponent);
        // The factor stays as it is for its round: its base is compared
        // where it stands.
        const MComparisonSide& baseSide =
            factor.m_nodeType == Power && factor.childCount() == 2 ? sides.powerBase(factor)
                                                                   : sides.whole(factor);
        MExpression running(exponent);
        bool added = false;
        for (int i = 0; i < m_children.count(); ++i) {
            if (i == n) {
                continue;
            }
            MExpression* f = m_children.at(i);
            const bool power = f->m_nodeType == Power && f->childCount() == 2;
            if (power && isEquivalent(sides.powerBase(*f), baseSide)) {
                running = running + *f->child(1);
                added = true;
            } else if (isEquivalent(sides.whole(*f), baseSide)) {
                running = running + MExpression(1);
                added = true;
            } else {
                if (base.m_nodeType == TermNode && f->m_nodeType == TermNode) {
                    if (isConstantTermNode(base) && base.m_term.coefficient() < MNumber(1)) {
                        continue;
                    }
                    // Each division lowers the divisible part; the count
                    // bounds the loop whatever the terms do.
                    for (int guard = 0; guard < 64; ++guard) {
                        if (!isDivisibleBy(f->m_term, base.m_term) || isDecimalConstantTerm(base) ||
                            isDecimalConstantTerm(*f)) {
                            break;
                        }
                        MTerm quotient;
                        // A base such as 1 divides every term without
                        // changing it; counting it would never end.
                        if (!divideTerms(f->m_term, base.m_term, quotient) ||
                            quotient == f->m_term) {
                            break;
                        }
                        f->m_term = quotient;
                        f->markUnsimplified();
                        sides.forget(*f);
                        running = running + MExpression(1);
                        added = true;
                    }
                }
                continue;
            }
            m_children.deleteAt(i);
            if (i < n) {
                --n;
            }
            --i;
        }
        if (added) {
            if (options && options->exponentMode != 0) {
                running.simplify(options->exponentMode, nullptr);
            } else {
                running.tidy();
            }
            MExpression* power =
                new MExpression(Power, new MExpression(base), new MExpression(std::move(running)));
            // The power may take the place of a factor freed before it.
            sides.forget(*m_children.at(n));
            sides.forget(*power);
            delete m_children.replaceAt(n, power);
            markUnsimplified();
            if (power->evenPowerOfAbs()) {
                if (++restarts > maxRestarts) {
                    *this = start;
                    return;
                }
                goto restart;
            }
        }
        dropUnitFactor();
        collapseZivodiChild();
    }
}

// ---- Small tree operations -------------------------------------------------

void MExpression::normalizeProducts()
{
    if (!isLegal()) {
        return;
    }
    for (int i = 0; i < m_children.count(); ++i) {
        m_children.at(i)->normalizeProducts();
    }
    if (m_nodeType != Product) {
        return;
    }
    mergeNestedChildren();
    multiplyTermFactors();
    dropUnitFactor();
    if (collapseZivodiChild()) {
        return;
    }
    termFactorFirst();
    moveRootsSumsLogsLast();
    moveVectorsLast();
}

void MExpression::setSimplifiedState(int state, bool includeTerms)
{
    m_state = state;
    if (m_nodeType == TermNode) {
        if (includeTerms) {
            m_term.setNormalizedState(state == Simplified || state == FactoredDone);
        }
        return;
    }
    for (int i = 0; i < m_children.count(); ++i) {
        m_children.at(i)->setSimplifiedState(state, includeTerms);
    }
}

bool MExpression::collapseZivodiChild()
{
    if ((m_nodeType == Sum || m_nodeType == Product) && m_children.count() == 1) {
        replaceByChild(0);
        return true;
    }
    return false;
}

bool MExpression::setNodeType(int nodeType)
{
    if (nodeType == m_nodeType) {
        return false;
    }
    m_nodeType = nodeType;
    markUnsimplified();
    return true;
}

bool MExpression::quotientExponentToRoot()
{
    if (m_nodeType != Power || m_children.count() != 2) {
        return false;
    }
    MExpression* exponent = m_children.at(1);
    if (exponent->m_nodeType != Quotient || exponent->childCount() != 2) {
        return false;
    }
    MExpression* base = m_children.at(0);
    MExpression* p = exponent->m_children.at(0);
    MExpression* q = exponent->m_children.at(1);
    exponent->m_children.clear();
    m_children.clear();
    MExpression* radicand = p->equalsInteger(1) ? base : new MExpression(Power, base, p);
    if (radicand == base) {
        delete p;
    }
    delete exponent;
    m_children.append(q);
    m_children.append(radicand);
    m_nodeType = Root;
    markUnsimplified();
    return true;
}

void quotientExponentsToRoots(MExpression& tree)
{
    for (int i = 0; i < tree.childCount(); ++i) {
        quotientExponentsToRoots(*tree.child(i));
    }
    tree.quotientExponentToRoot();
}
