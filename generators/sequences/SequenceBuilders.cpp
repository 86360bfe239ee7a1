/*
 * Makes sequences as lists of terms with a formula: numbered templates, recursive sequences of six
 * kinds, explicit formulas of seven kinds, and a random choice between the last two. Each random
 * maker redraws within kMaxRedraws. When the budget runs out it returns false or an illegal
 * expression instead of a sequence. The caller's terms array must hold at least count entries.
 * divergent is set to 0 only for the kinds whose terms approach a limit.
 */
#include "generators/sequences/SequenceBuilders.h"

#include "Common/relations/MEquation.h"
#include "generators/common/RandomValues.h"
#include "generators/sequences/MArithmeticSequence.h"
#include "util/core/Random.h"

namespace {

constexpr int kStandard = 600;
constexpr int kSplitQuotients = 603;

MExpression simplified(MExpression e, int mode = kStandard)
{
    e.simplify(mode);
    return e;
}

// A ratio for the geometric kinds: -3..5, never 0 or 1.
int geometricRatio()
{
    // randomInt is called with true here, as it is wherever a value must not be 0, and 1 is
    // refused in the loop. If every draw is 1, the ratio falls back to 2.
    for (int round = 0; round < kMaxRedraws; ++round) {
        const int r = randomInt(-3, 5, true);
        if (r != 1)
            return r;
    }
    return 2;
}

// The kind drawn from lo..hi again while `refused` says so; -1 when the
// budget ran out.
template <class Refused> int drawKind(int lo, int hi, Refused refused)
{
    for (int round = 0; round < kMaxRedraws; ++round) {
        const int kind = randomInt(lo, hi);
        if (!refused(kind))
            return kind;
    }
    return -1;
}

} // namespace

MExpression sequenceTemplate(int number)
{
    static const char* const kTemplates[] = {"2n + 1", "2^n", "2n", "n", "n*n", "n*n*n"};
    // Numbers run from 1 to 6, and any other number gives an illegal expression. For example, 3
    // gives "2n" and 5 gives "n*n".
    if (number < 1 || number > 6)
        return makeIllegal();
    return MExpression(kTemplates[number - 1]);
}

void recursiveSequence(int kind, const MExpression& first, int parameter, bool forwardForm,
                       MExpression terms[], MEquation& formula, int count)
{
    // The forward form writes a_(n+1) in terms of a_n, and the other form writes a_n in terms of
    // a_(n-1). index is the subscript of the left side, and it appears in the two index kinds.
    const MExpression left = subscriptedSymbol(forwardForm ? "n + 1" : "n");
    const MExpression previous = subscriptedSymbol(forwardForm ? "n" : "n - 1");
    const MExpression index = forwardForm ? MExpression("n") + MExpression(1) : MExpression("n");

    MExpression right;
    switch (kind) {
    case kRecursiveArithmetic:
        right = previous + MExpression(parameter);
        break;
    case kRecursiveGeometric:
        right = MExpression(parameter) * previous;
        break;
    case kRecursiveAddedIndex:
        right = previous + index;
        break;
    case kRecursiveMultipliedIndex:
        right = index * previous;
        break;
    case kRecursiveHalving:
        right = previous / MExpression(2) + MExpression(1);
        break;
    default:
        // Any kind not listed above builds the ten-times rule.
        right = previous * MExpression(10) + MExpression(parameter);
        break;
    }
    const bool keepAsBuilt =
        forwardForm && (kind == kRecursiveAddedIndex || kind == kRecursiveMultipliedIndex);
    // In the forward form the index kinds keep n + 1 as built. Every other right side is
    // simplified.
    if (!keepAsBuilt)
        right.simplify(kStandard);

    MExpression term = simplified(first);
    // terms[k - 1] holds a_k, and the next term uses k + 1 as its index. For example, the
    // added-index kind with a_1 = 3 gives 3, 5, 8, 12, matching a_n = a_(n-1) + n.
    for (int k = 1; k <= count; ++k) {
        terms[k - 1] = term;
        MExpression next;
        switch (kind) {
        case kRecursiveArithmetic:
            next = term + MExpression(parameter);
            break;
        case kRecursiveGeometric:
            next = term * MExpression(parameter);
            break;
        case kRecursiveAddedIndex:
            next = term + MExpression(k + 1);
            break;
        case kRecursiveMultipliedIndex:
            next = term * MExpression(k + 1);
            break;
        case kRecursiveHalving:
            next = term / MExpression(2) + MExpression(1);
            break;
        default:
            next = term * MExpression(10) + MExpression(parameter);
            break;
        }
        term = simplified(next);
    }
    formula = MEquation(left, right);
}

bool randomRecursiveSequence(MExpression terms[], MEquation& formula, int& divergent,
                             bool forwardForm, bool allowArithmetic, bool allowGeometric, int count)
{
    // Kinds are refused only when their flag is off. The ten-times kind is also refused for runs
    // longer than 8: with a start of 200 and parameter 9, a_8 is already 2009999999.
    const int kind = drawKind(0, 5, [&](int k) {
        return (k == kRecursiveArithmetic && !allowArithmetic) ||
               (k == kRecursiveGeometric && !allowGeometric) ||
               (k == kRecursiveTenTimes && count > 8);
    });
    if (kind < 0)
        return false;
    MExpression first;
    int parameter = 0;
    switch (kind) {
    case kRecursiveArithmetic:
        first = MExpression(randomInt(-10, 10));
        parameter = randomInt(-20, 20, true);
        break;
    case kRecursiveGeometric:
        first = MExpression(randomInt(-3, 3, true));
        parameter = geometricRatio();
        break;
    case kRecursiveAddedIndex:
        first = MExpression(randomInt(-10, 10));
        break;
    case kRecursiveMultipliedIndex:
        first = MExpression(randomInt(-2, 2, true));
        break;
    case kRecursiveHalving: {
        // Never 2: the halving kind would stay at 2, a constant sequence.
        int start = 2;
        for (int round = 0; round < kMaxRedraws && start == 2; ++round)
            start = 8 * randomInt(-2, 5) - 14;
        if (start == 2)
            return false;
        first = MExpression(start);
        break;
    }
    default: {
        const int start = randomInt(0, 200);
        first = MExpression(start);
        parameter = start;
        // Only starts from 1 to 9 can equal a parameter from 1 to 9, so the redraw matters only
        // for those starts.
        for (int round = 0; round < kMaxRedraws && parameter == start; ++round)
            parameter = randomInt(1, 9);
        if (parameter == start)
            return false;
        break;
    }
    }
    // The halving kind approaches 2, because the distance to 2 halves at each step. Every other
    // recursive kind counts as divergent.
    divergent = kind == kRecursiveHalving ? 0 : 1;
    recursiveSequence(kind, first, parameter, forwardForm, terms, formula, count);
    return true;
}

MExpression randomTemplateQuotient(int& divergent)
{
    int i = 1;
    int j = 1;
    // The two templates must differ, and at least one must be 2n + 1 or 2^n.
    for (int round = 0; round < kMaxRedraws; ++round) {
        i = randomInt(1, 6);
        j = randomInt(1, 6);
        if (i != j && (i < 3 || j < 3))
            break;
    }
    if (i == j || (i >= 3 && j >= 3))
        return makeIllegal();
    // For example, i = 5, j = 1 gives n*n/(2n + 1), which is divergent, while i = 1, j = 2 gives
    // (2n + 1)/2^n, which is not.
    divergent = (i == 2 || (j != 2 && (i == 5 || i == 6))) ? 1 : 0;
    return simplified(sequenceTemplate(i) / sequenceTemplate(j));
}

bool randomExplicitSequence(MExpression terms[], MEquation& formula, int& divergent,
                            bool allowArithmetic, bool allowGeometric, int count)
{
    const int kind = drawKind(
        0, 6, [&](int k) { return (k == 0 && !allowArithmetic) || (k == 1 && !allowGeometric); });
    if (kind < 0)
        return false;
    const MExpression n("n");
    MExpression right;
    divergent = 1;
    switch (kind) {
    case 0: {
        const int f = randomInt(-10, 10, true);
        const int g = randomInt(-20, 20);
        right = simplified(MExpression(g) + MExpression(f) * n, kSplitQuotients);
        break;
    }
    case 1: {
        const int f = randomInt(-3, 3, true);
        const int r = geometricRatio();
        right = simplified(MExpression(f) * (MExpression(r) ^ MExpression("n - 1")));
        break;
    }
    case 2: {
        const int c = randomInt(-3, 3);
        right = simplified(n * n + MExpression(c));
        break;
    }
    case 3: {
        const int sign = randomInt(-5, 5, true);
        const int size = randomInt(2, 5);
        const int g = randomInt(0, 3);
        // A constant over n + g approaches 0, so divergent is cleared. For example, -3/(n + 2).
        right = simplified(MExpression(sign * size) / (n + MExpression(g)));
        divergent = 0;
        break;
    }
    case 4: {
        const int c = randomInt(-3, 3, true);
        // Ten terms of 10^n leave 32 bits: the bases +-10 only for shorter runs.
        int b = 10;
        for (int round = 0; round < kMaxRedraws; ++round) {
            b = randomWeightedValue(2, 2, 2, 1, 1, 1, 2, 5, 10, -2, -5, -10);
            if (count <= 9 || (b != 10 && b != -10))
                break;
        }
        // A long run that still has a base of ±10 after the redraws is refused rather than built.
        if (count > 9 && (b == 10 || b == -10))
            return false;
        right = simplified((MExpression(b) ^ n) + MExpression(c));
        break;
    }
    case 5:
        right = randomTemplateQuotient(divergent);
        break;
    default:
        // The squared forms are left unsimplified, so (2n)^2 and (2n - 1)^2 keep their shape in
        // the formula.
        if (randomChance(50))
            right = MExpression("2n") ^ MExpression(2);
        else
            right = MExpression("2n - 1") ^ MExpression(2);
        break;
    }
    // Only the quotient kind can give an illegal expression here, when its template draw fails.
    if (!right.isLegal())
        return false;
    formula = MEquation(subscriptedSymbol("n"), right);
    for (int i = 1; i <= count; ++i) {
        MExpression term = right;
        // Each term is the formula with n replaced by i. For example, g = 3 and f = 2 give 5, 7,
        // 9, ….
        term.substitute('n', MExpression(i), 1);
        term.simplify(kStandard);
        terms[i - 1] = term;
    }
    return true;
}

bool randomSequenceTerms(MExpression terms[], int& divergent, bool forwardForm,
                         bool allowArithmetic, bool allowGeometric, bool integersOnly, int count)
{
    // The formula is not needed, so it goes to a scratch equation. divergent keeps the value from
    // the last sequence made.
    MEquation scratch;
    for (int round = 0; round < kMaxRedraws; ++round) {
        const bool made = randomChance(50)
                              ? randomExplicitSequence(terms, scratch, divergent, allowArithmetic,
                                                       allowGeometric, count)
                              : randomRecursiveSequence(terms, scratch, divergent, forwardForm,
                                                        allowArithmetic, allowGeometric, count);
        if (!made)
            continue;
        // Without the integer requirement, the first sequence made is kept.
        if (!integersOnly)
            return true;
        bool allIntegers = true;
        // Every one of the count terms must be an integer. For example, 3/(n + 1) gives 3/2 and is
        // redrawn.
        for (int i = 0; i < count && allIntegers; ++i)
            allIntegers = terms[i].isInteger();
        if (allIntegers)
            return true;
    }
    return false;
}
