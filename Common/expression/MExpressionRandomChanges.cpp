// Random changes of an expression, which turn a correct answer into a
// plausible wrong one: flipped signs, nudged numbers, terms moved across an
// equation, shuffled addends. Every draw goes through the runtime random
// generator, so a seeded generation thread reproduces its choices.

#include "Common/composite/MMatrix.h"
#include "Common/expression/MExpression.h"
#include "Common/numbers/MNumber.h"
#include "Common/numbers/MTerm.h"
#include "util/core/NumericHelpers.h"
#include "util/core/Random.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace {

// The step bound as a non-negative draw range that fits an int, whatever the
// caller passed (a step bound taken from a large value saturates at INT_MAX,
// and ten times that would leave the int range).
int clampedBound(qint64 bound)
{
    return static_cast<int>(std::min<qint64>(std::llabs(bound), INT_MAX));
}

} // namespace

void MExpression::randomlyNegateTerms(int percent)
{
    markUnsimplified();
    switch (m_nodeType) {
    case MatrixNode:
        if (m_matrix) {
            *m_matrix = m_matrix->randomlyNegatedCopy(percent);
        }
        return;
    case TermNode:
        if (randomChance(percent)) {
            m_term *= MTerm(-1);
            m_term.normalize(604);
            m_term.invalidateLayout();
        }
        return;
    case Power:
        // The exponent keeps its sign: x^2 must not become x^-2.
        if (MExpression* base = child(0)) {
            base->randomlyNegateTerms(percent);
        }
        return;
    case Root:
        // Neither the index nor the radicand: a negated radicand has no
        // real root.
        return;
    default:
        break;
    }
    if (isPayloadType(m_nodeType)) {
        return;
    }
    for (int i = 0; i < m_children.count(); ++i) {
        m_children.at(i)->randomlyNegateTerms(percent);
    }
}

void MExpression::perturbNumbers(int maxDelta, int percent, bool keepNonNegative, bool skipLogBases)
{
    markUnsimplified();
    switch (m_nodeType) {
    case MatrixNode:
        if (m_matrix) {
            *m_matrix = m_matrix->perturbedCopy(maxDelta, percent, keepNonNegative);
        }
        return;
    case TermNode: {
        if (!randomChance(percent)) {
            return;
        }
        const double value = m_term.coefficient().toDouble();
        double changed = value;
        if (isNearlyInteger(value, 400)) {
            const int bound = clampedBound(maxDelta);
            changed = value + randomInt(-bound, bound);
        } else {
            const int bound = clampedBound(qint64(maxDelta) * 10);
            changed = value + randomInt(-bound, bound) / 10.0;
        }
        if (keepNonNegative && changed < 0) {
            changed = -changed;
        }
        m_term.setCoefficient(MNumber(changed, false));
        m_term.normalize(604);
        m_term.invalidateLayout();
        return;
    }
    case Power:
        if (MExpression* base = child(0)) {
            base->perturbNumbers(maxDelta, percent, keepNonNegative, skipLogBases);
        }
        return;
    case Root:
        // The index stays; the radicand must not turn negative.
        if (MExpression* radicand = child(1)) {
            radicand->perturbNumbers(maxDelta, percent, true, skipLogBases);
        }
        return;
    case Logarithm:
        for (int i = skipLogBases ? 1 : 0; i < m_children.count(); ++i) {
            m_children.at(i)->perturbNumbers(maxDelta, percent, keepNonNegative, skipLogBases);
        }
        return;
    default:
        break;
    }
    if (isPayloadType(m_nodeType)) {
        return;
    }
    for (int i = 0; i < m_children.count(); ++i) {
        m_children.at(i)->perturbNumbers(maxDelta, percent, keepNonNegative, skipLogBases);
    }
}

void MExpression::perturbByPercent(int percent, int minDelta, int chance, bool keepNonNegative)
{
    double value = 0.0;
    const bool evaluated = evaluate(value, 0, 0.0);
    int maxDelta = minDelta;
    if (evaluated) {
        const int step = roundToInt(std::abs(double(percent) * value / 100.0));
        if (step >= minDelta) {
            maxDelta = step;
        }
    }
    perturbNumbers(maxDelta, chance, keepNonNegative, false);
}

bool MExpression::shuffleTerms()
{
    if (m_nodeType != Sum) {
        return false;
    }
    const int count = m_children.count();
    std::vector<int> order(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        order[size_t(i)] = i;
    }
    shuffleInts(order.data(), count);
    std::vector<MExpression*> copies;
    copies.reserve(order.size());
    for (int index : order) {
        copies.push_back(new MExpression(*m_children.at(index)));
    }
    const qint32 state = m_state;
    clear();
    for (MExpression* copy : copies) {
        m_children.append(copy);
    }
    m_nodeType = Sum;
    m_layout.invalidate();
    m_state = state;
    return true;
}

void MExpression::moveTermsRandomly(MExpression& otherSide)
{
    if (m_nodeType != Sum) {
        return;
    }
    MExpression staying(0);
    while (m_children.count() > 0) {
        const int index = randomInt(0, m_children.count() - 1);
        MExpression* drawn = m_children.at(index);
        m_children.removeAt(index);
        const bool moves = randomChance(drawn->isNegative() ? 65 : 35);
        if (moves) {
            otherSide = addFolding(otherSide, -*drawn);
        } else {
            staying = addFolding(staying, *drawn);
        }
        delete drawn;
    }
    takeFrom(staying);
}
