#pragma once

// Making questions of the equation topics and reading them back as numbers.

#include "equation_scan.h"

#include "Common/MMathObject.h"
#include "Common/containers/MMathList.h"
#include "Common/relations/MEquation.h"
#include "Common/relations/MSolutionSet.h"
#include "document/MExpQuestion.h"
#include "support/property_seeds.h"

#include <algorithm>
#include <memory>

// A topic set with the options, free response or multiple choice, without
// a dialog (the questions read the set's own record).
template <class Set, class Record>
std::unique_ptr<Set> setWith(const Record& options, int multipleChoice)
{
    auto set = std::make_unique<Set>();
    set->record = options;
    set->multipleChoice = multipleChoice;
    return set;
}

// The seeds a test runs: its own count scaled by MT_PROPERTY_SEEDS against
// the usual 300, never below floor.
inline int seedsOf(int full, int floor = 20)
{
    const long long scaled = static_cast<long long>(full) * propertySeeds() / 300;
    return int(std::max<long long>(std::min(full, floor), scaled));
}

inline const MEquation* shownEquation(const MExpQuestion& q)
{
    const MMathList& list = q.question();
    return list.getCount() == 1 && list.getAt(0) ? list.getAt(0)->equation() : nullptr;
}

inline const MSolutionSet* setOfChoice(const MExpQuestion& q, int index)
{
    const MMathList& list = q.choice(index);
    return list.getCount() == 1 && list.getAt(0) ? list.getAt(0)->solutionSet() : nullptr;
}

// Every value of the set is written as a measure in degrees (each carries
// the degree sign) when degrees is set, and none carries it otherwise.
inline bool valuesCarryDegreeSigns(const MSolutionSet& set, bool degrees)
{
    for (int i = 0; i < set.getCount(); ++i) {
        MExpression v;
        set.getSolution(i, v);
        if (v.removeDegreeSigns() != degrees)
            return false;
    }
    return true;
}

// The roots of the equation in the interval, with its ends included or
// not: the scan runs a little beyond both ends. A root within two steps of
// an end is taken to be the end: a zero where the sides only touch (as
// 2 (cos(theta/2) + 1)^2 at 360) is found to within a step at best.
inline std::vector<double> scanInterval(const MEquation& e, double lo, bool loIn, double hi,
                                        bool hiIn, double step)
{
    const std::vector<double> wide = scanRoots(e.lhs(), e.rhs(), lo - 3 * step, hi + 3 * step, step);
    const double tolerance = 2 * step;
    std::vector<double> roots;
    for (double r : wide) {
        const bool aboveLo = loIn ? r > lo - tolerance : r > lo + tolerance;
        const bool belowHi = hiIn ? r < hi + tolerance : r < hi - tolerance;
        if (aboveLo && belowHi)
            roots.push_back(r);
    }
    return roots;
}
