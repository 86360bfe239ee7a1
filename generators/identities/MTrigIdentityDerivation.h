#pragma once

#include "Common/expression/MExpression.h"

#include <QtGlobal>

#include <vector>

class MEquation;
class MMathList;

// One line of a derivation: its expression and the rewrite that led to it
// (action -99, mode 0, cost 0 for the first line).
struct MTrigIdentityStep
{
    int action = -99;
    int mode = 0;
    int cost = 0;
    quint32 hash = 0;
    MExpression expression;
};

// A chain of rewrites from one expression to another, first line first, and
// once written its two-column proof (stepTexts, owned).
class MTrigIdentityDerivation
{
public:
    MTrigIdentityDerivation() = default;
    MTrigIdentityDerivation(const MTrigIdentityDerivation& other);
    MTrigIdentityDerivation(MTrigIdentityDerivation&& other) noexcept;
    MTrigIdentityDerivation& operator=(const MTrigIdentityDerivation& other);
    MTrigIdentityDerivation& operator=(MTrigIdentityDerivation&& other) noexcept;
    ~MTrigIdentityDerivation();

    // Deletes the texts and removes the steps.
    void clear();
    // Replaces the texts (the old list is deleted); takes texts over.
    void setStepTexts(MMathList* texts);
    const MMathList* stepTexts() const { return m_stepTexts; }

    int count() const { return int(steps.size()); }
    bool isEmpty() const { return steps.empty(); }
    // The expression of the first or last line; the integer 0 without lines.
    MExpression firstExpression() const;
    MExpression lastExpression() const;
    // first expression = last expression: the identity to verify.
    MEquation toEquation() const;
    bool containsExpressionHash(quint32 hash) const;
    // Puts the line in front unless a line of the same structural hash is
    // already there, so no expression shows twice.
    void prependStep(int action, int mode, int cost, const MExpression& e);

    std::vector<MTrigIdentityStep> steps;

private:
    MMathList* m_stepTexts = nullptr;
};
