/*
 * Holds a derivation's lines in a vector and owns its rendered step list through a raw pointer.
 * Copies duplicate the list, and moves take it, leaving the source empty with a null pointer. The
 * destructor, clear and setStepTexts delete the list. prependStep builds the chain from its last
 * line back to its first, skipping expressions whose hash is already present.
 */
#include "generators/identities/MTrigIdentityDerivation.h"

#include "Common/containers/MMathList.h"
#include "Common/relations/MEquation.h"

MTrigIdentityDerivation::MTrigIdentityDerivation(const MTrigIdentityDerivation& other)
    : steps(other.steps),
      m_stepTexts(other.m_stepTexts ? new MMathList(*other.m_stepTexts) : nullptr)
{
}

MTrigIdentityDerivation::MTrigIdentityDerivation(MTrigIdentityDerivation&& other) noexcept
    : steps(std::move(other.steps)), m_stepTexts(other.m_stepTexts)
{
    other.steps.clear();
    // The source loses the pointer so its destructor does not delete the list now owned here.
    other.m_stepTexts = nullptr;
}

MTrigIdentityDerivation& MTrigIdentityDerivation::operator=(const MTrigIdentityDerivation& other)
{
    if (this != &other) {
        steps = other.steps;
        setStepTexts(other.m_stepTexts ? new MMathList(*other.m_stepTexts) : nullptr);
    }
    return *this;
}

MTrigIdentityDerivation&
MTrigIdentityDerivation::operator=(MTrigIdentityDerivation&& other) noexcept
{
    // Without this guard, a self-move would delete the list and then keep the deleted pointer.
    if (this != &other) {
        steps = std::move(other.steps);
        other.steps.clear();
        delete m_stepTexts;
        m_stepTexts = other.m_stepTexts;
        other.m_stepTexts = nullptr;
    }
    return *this;
}

MTrigIdentityDerivation::~MTrigIdentityDerivation()
{
    delete m_stepTexts;
}

void MTrigIdentityDerivation::clear()
{
    setStepTexts(nullptr);
    steps.clear();
}

void MTrigIdentityDerivation::setStepTexts(MMathList* texts)
{
    // Passing the current list again must not delete the list being kept.
    if (texts == m_stepTexts)
        return;
    delete m_stepTexts;
    m_stepTexts = texts;
}

MExpression MTrigIdentityDerivation::firstExpression() const
{
    return steps.empty() ? MExpression(0) : steps.front().expression;
}

MExpression MTrigIdentityDerivation::lastExpression() const
{
    return steps.empty() ? MExpression(0) : steps.back().expression;
}

MEquation MTrigIdentityDerivation::toEquation() const
{
    return MEquation(firstExpression(), lastExpression());
}

bool MTrigIdentityDerivation::containsExpressionHash(quint32 hash) const
{
    for (const MTrigIdentityStep& step : steps) {
        if (step.hash == hash)
            return true;
    }
    return false;
}

void MTrigIdentityDerivation::prependStep(int action, int mode, int cost, const MExpression& e)
{
    const quint32 hash = e.hash();
    // A different expression that shares a hash with an existing line is dropped too.
    if (containsExpressionHash(hash))
        return;
    MTrigIdentityStep step;
    step.action = action;
    step.mode = mode;
    step.cost = cost;
    step.hash = hash;
    step.expression = e;
    // Inserting at the front shifts every existing line back by one.
    steps.insert(steps.begin(), std::move(step));
}
