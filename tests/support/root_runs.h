#pragma once

// A numeric search can find one root several times a hair apart: a flat
// (double) root on both sides of its place, or a multiple root that an
// iteration parts into close values. Sorted roots that each lie near the
// previous one form a run and count as one root, at the run's middle.

#include <algorithm>
#include <vector>

// near(previous, next), with previous <= next: whether next joins the run.
template <typename Near>
std::vector<double> rootRuns(std::vector<double> roots, Near near)
{
    std::sort(roots.begin(), roots.end());
    std::vector<double> runs;
    for (size_t first = 0; first < roots.size();) {
        size_t last = first;
        while (last + 1 < roots.size() && near(roots[last], roots[last + 1]))
            ++last;
        runs.push_back((roots[first] + roots[last]) / 2);
        first = last + 1;
    }
    return runs;
}
