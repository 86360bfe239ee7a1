#pragma once

#include <QtGlobal>

#include <limits>

// Per thread: steps spent since the outermost budget opened, the innermost
// budget's limit on that count, whether the innermost has run out, how many
// budgets are open, and how many ran out so far. Visible here only so that
// the hottest calls below are inline; MWorkBudget keeps the rules.
struct MWorkBudgetState
{
    qint64 used = 0;
    qint64 limit = std::numeric_limits<qint64>::max();
    bool flagged = false;
    int open = 0;
    quint64 exhaustions = 0;
};

inline thread_local MWorkBudgetState t_workBudget;

// The work that simplification, differentiation and solving may spend on one
// request. Typed text reaches these from every custom question and answer
// box, and some short texts ask for astronomically much work (a product of
// twenty binomials, a tower of powers differentiated). The work is counted in
// steps, not in time, so that the same input ends the same way on every
// machine and under any load: a step is a node copied, a node entered by a
// simplification pass or by a derivative rule, or a term made by multiplying
// out, collecting like terms or expanding a power.
//
// A budget is open while an object of this class lives. Budgets nest: the
// first one opened on a thread is the request's, and one opened inside it
// gets at most what the enclosing one has left, so that a request never
// spends more than its own budget. An inner budget with a smaller allowance
// lets a pass try something optional (a test whose answer only chooses a
// nicer form) and carry on without it when the allowance runs out.
//
// Once a budget has run out, the passes stop doing new work; the request's
// entry point then gives its caller a visible refusal instead of a partly
// done result: simplify() returns kWorkBudgetExhausted with the tree as it
// came (a tree of a few nodes rewritten in mode 670: equal in value),
// differentiate() returns false with the node as it came, solve()
// returns false with the solution set untouched, and the equivalence test
// answers false (not shown equivalent).
class MWorkBudget
{
public:
    // Three times what the largest ordinary request takes (the determinant
    // of a 6 x 6 matrix by cofactors, simplified), nine times what any
    // expression of the course corpora takes (bench_hostile --corpus reports
    // these), and small enough that a request that runs out ends within half
    // a second even on a heavily loaded machine, where a step of copying
    // costs up to two microseconds.
    static constexpr qint64 kDefaultSteps = 300000;

    // A request's budget of the thread's default size (kDefaultSteps unless
    // a DefaultSteps object says otherwise).
    MWorkBudget();
    explicit MWorkBudget(qint64 steps);
    ~MWorkBudget();
    MWorkBudget(const MWorkBudget&) = delete;
    MWorkBudget& operator=(const MWorkBudget&) = delete;

    // This budget (or one enclosing it) has run out.
    bool exhausted() const;
    // No budget was open on this thread when this one was.
    bool outermost() const { return m_outermost; }
    // The steps spent since this budget was opened.
    qint64 spent() const;

    // Counts steps against the budgets open on this thread; false once the
    // innermost has run out. Without an open budget nothing runs out.
    static bool spend(qint64 steps = 1);
    // Counts one step without asking whether the budget has run out (the
    // passes ask when they enter a node); for the hottest places, such as
    // the copying of a node.
    static void countStep();
    // The request cannot be done within the bounds (its trees would nest too
    // deeply): every open budget runs out now.
    static void refuse();
    // The innermost open budget has run out.
    static bool runOut();
    // How many budgets have run out on this thread so far: a remembered
    // result is only valid when none ran out while it was computed.
    static quint64 exhaustionCount();
    // A budget is open on this thread: what a request gets depends on what
    // the enclosing one has left.
    static bool anyOpen() { return t_workBudget.open > 0; }

    // The steps a request opened on this thread now gets.
    static qint64 defaultSteps();

    // While one lives, requests opened on this thread get this many steps
    // instead of kDefaultSteps (tests that show a refusal in milliseconds).
    class DefaultSteps
    {
    public:
        explicit DefaultSteps(qint64 steps);
        ~DefaultSteps();
        DefaultSteps(const DefaultSteps&) = delete;
        DefaultSteps& operator=(const DefaultSteps&) = delete;

    private:
        qint64 m_saved;
    };

private:
    // The innermost budget has just been passed: it has run out.
    static bool passedLimit();

    qint64 m_savedLimit;
    qint64 m_start;
    bool m_savedFlagged;
    bool m_outermost;
};

inline bool MWorkBudget::spend(qint64 steps)
{
    if (t_workBudget.open == 0) {
        return true;
    }
    t_workBudget.used += steps;
    return t_workBudget.used <= t_workBudget.limit || passedLimit();
}

inline void MWorkBudget::countStep()
{
    ++t_workBudget.used;
}

inline bool MWorkBudget::runOut()
{
    return t_workBudget.used > t_workBudget.limit;
}

// What simplify() returns when its budget ran out (the tree is left as it came).
constexpr int kWorkBudgetExhausted = 1;
