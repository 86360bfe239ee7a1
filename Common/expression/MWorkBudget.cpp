#include "Common/expression/MWorkBudget.h"

#include <algorithm>
#include <limits>

namespace {

constexpr qint64 kUnlimited = std::numeric_limits<qint64>::max();

thread_local qint64 t_defaultSteps = MWorkBudget::kDefaultSteps;

} // namespace

MWorkBudget::MWorkBudget() : MWorkBudget(t_defaultSteps) {}

MWorkBudget::MWorkBudget(qint64 steps)
    : m_savedLimit(t_workBudget.limit), m_start(t_workBudget.used),
      m_savedFlagged(t_workBudget.flagged), m_outermost(t_workBudget.open == 0)
{
    ++t_workBudget.open;
    const qint64 allowance = std::max<qint64>(steps, 0);
    const qint64 limit =
        t_workBudget.used > kUnlimited - allowance ? kUnlimited : t_workBudget.used + allowance;
    // An inner budget never reaches past the one around it.
    t_workBudget.limit = std::min(t_workBudget.limit, limit);
}

MWorkBudget::~MWorkBudget()
{
    // Steps counted without asking may have passed the limit unnoticed.
    if (t_workBudget.used > t_workBudget.limit && !t_workBudget.flagged) {
        ++t_workBudget.exhaustions;
    }
    --t_workBudget.open;
    t_workBudget.limit = m_savedLimit;
    // The enclosing budget has run out only if its own limit was passed.
    t_workBudget.flagged = m_savedFlagged || t_workBudget.used > t_workBudget.limit;
    if (t_workBudget.open == 0) {
        t_workBudget.used = 0;
        t_workBudget.flagged = false;
    }
}

bool MWorkBudget::exhausted() const
{
    return t_workBudget.used > t_workBudget.limit;
}

qint64 MWorkBudget::spent() const
{
    return t_workBudget.used - m_start;
}

bool MWorkBudget::passedLimit()
{
    if (!t_workBudget.flagged) {
        t_workBudget.flagged = true;
        ++t_workBudget.exhaustions;
    }
    return false;
}

void MWorkBudget::refuse()
{
    if (t_workBudget.open > 0) {
        // Past every limit, yet far from overflowing when more is counted.
        t_workBudget.used = std::max(t_workBudget.used, kUnlimited / 2);
        spend(0);
    }
}

quint64 MWorkBudget::exhaustionCount()
{
    return t_workBudget.exhaustions;
}

qint64 MWorkBudget::defaultSteps()
{
    return t_defaultSteps;
}

MWorkBudget::DefaultSteps::DefaultSteps(qint64 steps) : m_saved(t_defaultSteps)
{
    t_defaultSteps = steps;
}

MWorkBudget::DefaultSteps::~DefaultSteps()
{
    t_defaultSteps = m_saved;
}
