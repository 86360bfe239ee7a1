#pragma once

// Helpers of the toolkit's tests: values of expressions and of the pairs and
// sets the toolkit fills, read back as doubles.

#include "Common/MMathObject.h"
#include "Common/composite/MOrderedPair.h"
#include "Common/containers/MMathList.h"
#include "Common/relations/MSolutionSet.h"
#include "generators/common/functions/LimitValues.h"

#include <cmath>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

// A constant's value; +-infinity for the infinity terms; none otherwise.
inline std::optional<double> valueOf(const MExpression& e)
{
    double v = 0.0;
    if (e.isWellFormed() && e.evaluate(v, 0, 0.0))
        return v;
    if (e.isEquivalent(plusInfinity()))
        return std::numeric_limits<double>::infinity();
    if (e.isEquivalent(minusInfinity()))
        return -std::numeric_limits<double>::infinity();
    return std::nullopt;
}

inline std::vector<double> setValues(const MSolutionSet& set)
{
    std::vector<double> out;
    for (int i = 0; i < set.getCount(); ++i) {
        MExpression v;
        set.getSolution(i, v);
        out.push_back(valueOf(v).value_or(std::nan("")));
    }
    return out;
}

inline std::vector<std::pair<double, double>> pairValues(const MMathList& list)
{
    std::vector<std::pair<double, double>> out;
    for (int i = 0; i < list.getCount(); ++i) {
        const MOrderedPair* pair = list.getAt(i)->orderedPair();
        if (!pair) {
            out.emplace_back(std::nan(""), std::nan(""));
            continue;
        }
        out.emplace_back(valueOf(pair->x).value_or(std::nan("")),
                         valueOf(pair->y).value_or(std::nan("")));
    }
    return out;
}

// f at x (its only variable), radians for trigonometric nodes as the tree
// says; none where undefined.
inline std::optional<double> finiteValueAt(const MExpression& f, double x)
{
    double v = 0.0;
    if (f.evaluateAt(x, v, 0) && std::isfinite(v))
        return v;
    return std::nullopt;
}
