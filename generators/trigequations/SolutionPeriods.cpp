#include "generators/trigequations/SolutionPeriods.h"

#include "Common/relations/MSolutionSet.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

namespace {

// lcm(1, ..., 8): every inside coefficient and divisor the topics draw.
constexpr double kTurns = 840;

std::optional<std::vector<double>> anglesOf(const MSolutionSet& set, double span)
{
    std::vector<double> values;
    if (set.getKind() != MSolutionSet::Listed)
        return std::nullopt;
    for (int i = 0; i < set.getCount(); ++i) {
        MExpression e;
        set.getSolution(i, e);
        // A set as a choice shows it writes its measures with degree signs.
        e.removeDegreeSigns();
        const char letter = e.zivodiVariable();
        double c = 0;
        double next = 0;
        if (!letter) {
            if (!e.evaluate(c))
                return std::nullopt;
            c = std::fmod(c, span);
            values.push_back(c < 0 ? c + span : c);
            continue;
        }
        if (!e.evaluate(c, letter, 0) || !e.evaluate(next, letter, 1))
            return std::nullopt;
        const double period = std::fabs(next - c);
        // Bounded: the smallest period drawn leaves some ten thousand values.
        if (period < span / 200000)
            return std::nullopt;
        c = std::fmod(c, period);
        if (c < 0)
            c += period;
        for (double v = c; v < span - 1e-9 * span; v += period)
            values.push_back(v);
    }
    std::sort(values.begin(), values.end());
    std::vector<double> unique;
    for (double v : values)
        if (unique.empty() || std::fabs(v - unique.back()) > 1e-7 * span)
            unique.push_back(v);
    // A value just below the span is the value 0 of the next turn.
    if (unique.size() > 1 && span - unique.back() < 1e-7 * span && unique.front() < 1e-7 * span)
        unique.pop_back();
    return unique;
}

} // namespace

bool sameAnglesOverCommonPeriod(const MSolutionSet& a, const MSolutionSet& b, bool degrees)
{
    const double span = (degrees ? 360.0 : 2 * std::acos(-1.0)) * kTurns;
    const std::optional<std::vector<double>> x = anglesOf(a, span);
    const std::optional<std::vector<double>> y = anglesOf(b, span);
    if (!x || !y || x->size() != y->size())
        return false;
    for (size_t i = 0; i < x->size(); ++i)
        if (std::fabs((*x)[i] - (*y)[i]) > 1e-7 * span)
            return false;
    return true;
}
