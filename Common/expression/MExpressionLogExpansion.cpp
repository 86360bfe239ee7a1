// Expansion of logarithms by the laws of logarithms: the logarithm of a
// quotient, power, root, product or monomial becomes a sum, difference or
// multiple of simpler logarithms, until no law applies any more.

#include "Common/expression/MExpression.h"
#include "Common/numbers/MNumber.h"
#include "Common/numbers/MTerm.h"
#include "Common/numbers/MVariableFactor.h"
#include "Common/numbers/MVariableList.h"

#include <utility>

namespace {

// A new logarithm of the argument to a copy of the base; unsimplified.
MExpression* newLog(const MExpression& base, const MExpression& argument)
{
    return new MExpression(MExpression::Logarithm, new MExpression(base),
                           new MExpression(argument));
}

// A leaf of the term 1 x factor. The whole factor is kept, so that pi,
// theta and the other special symbols, and subscripts, stay what they were
// (a letter-only rebuild would turn them into 0).
MExpression factorLeaf(const MVariableFactor& factor, int exponent)
{
    MVariableFactor copy(factor);
    copy.setExponent(exponent);
    return MExpression(MTerm(copy));
}

// The expanded form of log_base(argument) for a monomial argument; false
// when the laws give nothing simpler.
bool expandTermLog(const MExpression& base, const MTerm& argument, MExpression& out)
{
    MTerm term(argument);
    term.normalize(604);
    const MNumber coefficient = term.coefficient();
    const MVariableList& variables = term.variables();
    const int count = variables.count();
    const bool unit = coefficient.isInteger(1);
    if (count == 0) {
        return false;
    }
    if (count == 1 && unit) {
        const MVariableFactor& only = variables.at(0);
        const int k = only.exponent();
        if (k == 1) {
            return false;
        }
        MExpression product(MExpression::Product, new MExpression(k),
                            newLog(base, factorLeaf(only, 1)));
        out = std::move(product);
        return true;
    }
    if (count == 1 && coefficient.isInteger(-1)) {
        return false;
    }
    if (coefficient.isReal() && coefficient.isNegative()) {
        // The sign stays with the variables, where both logarithms are
        // defined wherever the original is: log(-2x) is log 2 + log(-x),
        // never log(-2) + log x. log(-x y) has no such split.
        if (coefficient.isInteger(-1)) {
            return false;
        }
        MNumber magnitude(coefficient);
        magnitude.negate();
        MTerm negatedVariables(term);
        negatedVariables.setCoefficient(MNumber(-1));
        out = MExpression(MExpression::Sum, newLog(base, MExpression(MTerm(magnitude))),
                          newLog(base, MExpression(negatedVariables)));
        return true;
    }
    MExpression sum(MExpression::Sum, nullptr);
    if (!unit) {
        sum.childArray().append(newLog(base, MExpression(MTerm(coefficient))));
    }
    for (int i = 0; i < count; ++i) {
        const MVariableFactor& factor = variables.at(i);
        sum.childArray().append(newLog(base, factorLeaf(factor, factor.exponent())));
    }
    out = std::move(sum);
    return true;
}

// The factors of a product (or the two parts of a quotient) with no negative
// constant left among them, for logarithms of their own: pairs of negative
// constants both turn positive; a last one hands its sign to a term with
// variables. False, when no term can take it: the logarithm is then left
// as it stands rather than split into the logarithm of a negative number.
bool moveSignsOffConstants(MExpression& parts)
{
    int pending = -1;
    for (int i = 0; i < parts.childCount(); ++i) {
        if (!parts.child(i)->isNegativeNumber()) {
            continue;
        }
        parts.child(i)->term().negate();
        parts.child(i)->markUnsimplified();
        if (pending < 0) {
            pending = i;
        } else {
            pending = -1;
        }
    }
    if (pending < 0) {
        return true;
    }
    for (int i = 0; i < parts.childCount(); ++i) {
        MExpression* part = parts.child(i);
        if (part->nodeType() == MExpression::TermNode && part->term().hasVariables(false) &&
            part->term().coefficient().isReal()) {
            part->term().negate();
            part->markUnsimplified();
            return true;
        }
    }
    return false;
}

// One law applied to the logarithm node; false when none applies.
bool expandLogNodeOnce(MExpression& node)
{
    const MExpression* base = node.child(0);
    const MExpression* argument = node.child(1);
    if (!base || !argument) {
        return false;
    }
    MExpression result;
    switch (argument->nodeType()) {
    case MExpression::Quotient: {
        if (argument->childCount() != 2) {
            return false;
        }
        MExpression parts(*argument);
        if (!moveSignsOffConstants(parts)) {
            return false;
        }
        const MExpression* n = parts.child(0);
        const MExpression* d = parts.child(1);
        result = MExpression(
            MExpression::Sum, newLog(*base, *n),
            new MExpression(MExpression::Product, new MExpression(-1), newLog(*base, *d)));
        break;
    }
    case MExpression::Power: {
        const MExpression* x = argument->child(0);
        const MExpression* k = argument->child(1);
        if (!x || !k) {
            return false;
        }
        result = MExpression(MExpression::Product, new MExpression(*k), newLog(*base, *x));
        break;
    }
    case MExpression::Root: {
        const MExpression* m = argument->child(0);
        const MExpression* x = argument->child(1);
        if (!m || !x) {
            return false;
        }
        result = MExpression(MExpression::Quotient, newLog(*base, *x), new MExpression(*m));
        break;
    }
    case MExpression::Product: {
        if (argument->childCount() == 0) {
            return false;
        }
        MExpression factors(*argument);
        if (!moveSignsOffConstants(factors)) {
            return false;
        }
        result = MExpression(MExpression::Sum, nullptr);
        for (int i = 0; i < factors.childCount(); ++i) {
            result.childArray().append(newLog(*base, *factors.child(i)));
        }
        break;
    }
    case MExpression::TermNode:
        if (!expandTermLog(*base, argument->term(), result)) {
            return false;
        }
        break;
    default:
        return false;
    }
    result.markUnsimplified();
    node.takeFrom(result);
    return true;
}

// Expands below and at node; true when anything changed. A changed node and
// every node above it lose their state and cached measurement.
bool expandNode(MExpression& node)
{
    if (node.nodeType() == MExpression::Logarithm) {
        if (!expandLogNodeOnce(node)) {
            return false;
        }
        // The new logarithms are expanded in turn; the node is no logarithm
        // any more, so this runs on its children.
        expandNode(node);
        node.markUnsimplified();
        return true;
    }
    bool changed = false;
    for (int i = 0; i < node.childCount(); ++i) {
        if (expandNode(*node.child(i))) {
            changed = true;
        }
    }
    if (changed) {
        node.markUnsimplified();
    }
    return changed;
}

} // namespace

bool MExpression::expandLogarithms()
{
    expandNode(*this);
    return true;
}
