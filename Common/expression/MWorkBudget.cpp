#include "Common/expression/MWorkBudget.h"

#include <algorithm>
#include <limits>

namespace {

constexpr qint64 kUnlimited = std::numeric_limits<qint64>::max();

// Per thread: steps spent since the outermost budget opened, the innermost
// budget's limit on that count, whether the innermost has run out, how many
// budgets are open, and how many ran out so far.
struct BudgetState
{
    qint64 used = 0;
    qint64 limit = kUnlimited;
    bool flagged = false;
    int open = 0;
    quint64 exhaustions = 0;
};

thread_local BudgetState t_budget;
thread_local qint64 t_defaultSteps = MWorkBudget::kDefaultSteps;

} // namespace

MWorkBudget::MWorkBudget() : MWorkBudget(t_defaultSteps) {}

MWorkBudget::MWorkBudget(qint64 steps)
    : m_savedLimit(t_budget.limit), m_start(t_budget.used), m_savedFlagged(t_budget.flagged),
      m_outermost(t_budget.open == 0)
{
    ++t_budget.open;
    const qint64 allowance = std::max<qint64>(steps, 0);
    const qint64 limit =
        t_budget.used > kUnlimited - allowance ? kUnlimited : t_budget.used + allowance;
    // An inner budget never reaches past the one around it.
    t_budget.limit = std::min(t_budget.limit, limit);
}

MWorkBudget::~MWorkBudget()
{
    // Steps counted without asking may have passed the limit unnoticed.
    if (t_budget.used > t_budget.limit && !t_budget.flagged) {
        ++t_budget.exhaustions;
    }
    --t_budget.open;
    t_budget.limit = m_savedLimit;
    // The enclosing budget has run out only if its own limit was passed.
    t_budget.flagged = m_savedFlagged || t_budget.used > t_budget.limit;
    if (t_budget.open == 0) {
        t_budget.used = 0;
        t_budget.flagged = false;
    }
}

bool MWorkBudget::exhausted() const
{
    return t_budget.used > t_budget.limit;
}

qint64 MWorkBudget::spent() const
{
    return t_budget.used - m_start;
}

bool MWorkBudget::spend(qint64 steps)
{
    if (t_budget.open == 0) {
        return true;
    }
    t_budget.used += steps;
    if (t_budget.used <= t_budget.limit) {
        return true;
    }
    if (!t_budget.flagged) {
        t_budget.flagged = true;
        ++t_budget.exhaustions;
    }
    return false;
}

void MWorkBudget::countStep()
{
    ++t_budget.used;
}

void MWorkBudget::refuse()
{
    if (t_budget.open > 0) {
        // Past every limit, yet far from overflowing when more is counted.
        t_budget.used = std::max(t_budget.used, kUnlimited / 2);
        spend(0);
    }
}

bool MWorkBudget::runOut()
{
    return t_budget.used > t_budget.limit;
}

quint64 MWorkBudget::exhaustionCount()
{
    return t_budget.exhaustions;
}

MWorkBudget::DefaultSteps::DefaultSteps(qint64 steps) : m_saved(t_defaultSteps)
{
    t_defaultSteps = steps;
}

MWorkBudget::DefaultSteps::~DefaultSteps()
{
    t_defaultSteps = m_saved;
}
