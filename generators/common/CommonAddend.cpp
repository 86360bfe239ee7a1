/*
 * Splits each expanded expression into its top-level addends and returns the first pair that
 * isEquivalent matches, with a's addends in the outer loop so a's order decides.
 */
#include "generators/common/CommonAddend.h"

#include <vector>

namespace {

constexpr int kExpandMode = 603;

std::vector<const MExpression*> addendsOf(const MExpression& e)
{
    std::vector<const MExpression*> addends;
    if (e.nodeType() == MExpression::Sum) {
        for (int i = 0; i < e.childCount(); ++i)
            addends.push_back(e.child(i));
    } else {
        addends.push_back(&e);
    }
    return addends;
}

} // namespace

bool commonAddend(const MExpression& a, const MExpression& b, MExpression& out)
{
    // Works on copies so a and b stay unexpanded; the addend pointers point into these copies, so
    // out receives a copy before they go out of scope.
    MExpression first(a);
    MExpression second(b);
    first.simplify(kExpandMode);
    second.simplify(kExpandMode);
    const std::vector<const MExpression*> others = addendsOf(second);
    for (const MExpression* addend : addendsOf(first)) {
        for (const MExpression* other : others) {
            if (addend->isEquivalent(*other)) {
                out = *addend;
                return true;
            }
        }
    }
    return false;
}
