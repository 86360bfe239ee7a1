#pragma once

// What the function topics' tests share: reading a question's functions
// back and evaluating them, independently of how the topic built them.

#include "generators/trig/trig_support.h"

#include "Common/MMathObject.h"
#include "Common/containers/MMathList.h"
#include "Common/containers/MVerticalList.h"
#include "Common/expression/MExpression.h"
#include "Common/relations/MEquation.h"
#include "document/MExpQuestion.h"
#include "object/CObject.h"

#include <cmath>
#include <memory>
#include <optional>
#include <vector>

// A set with the options, free response or multiple choice, without a
// dialog (the questions read the set's own record).
template <class Set, class Record>
std::unique_ptr<Set> setWith(const Record& options, int multipleChoice)
{
    auto set = std::make_unique<Set>();
    set->record = options;
    set->multipleChoice = multipleChoice;
    return set;
}

// The value of e at x of its only variable (any letter); nullopt where it
// has none.
inline std::optional<double> valueAt(const MExpression& e, double x)
{
    double out = 0;
    if (!e.isLegal() || !e.evaluateAt(x, out, 0) || !std::isfinite(out))
        return std::nullopt;
    return out;
}

// Points that are neither round nor symmetric, on both sides of 0.
inline const std::vector<double>& samplePoints()
{
    static const std::vector<double> points = {-4.83, -3.17, -2.29, -1.41, -0.63, 0.37,
                                               0.91,  1.73,  2.57,  3.11,  4.69};
    return points;
}

// The equations of a list: its items, and the lines of a vertical list.
inline std::vector<const MEquation*> equationsOf(const MMathList& list)
{
    std::vector<const MEquation*> found;
    for (int i = 0; i < list.getCount(); ++i) {
        const MMathObject* item = list.getAt(i);
        if (const MEquation* e = item->equation())
            found.push_back(e);
        if (const MVerticalList* lines = item->verticalList()) {
            for (int n = 0; n < lines->getCount(); ++n)
                if (const MMathList* line = lines->line(n))
                    for (const MEquation* e : equationsOf(*line))
                        found.push_back(e);
        }
    }
    return found;
}
