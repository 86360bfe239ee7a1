#pragma once

// Asks of one tree, for many targets, what containsSubexpression asks. Each
// comparison of a subtree with a target brings both to their standard forms;
// asked for many targets, the same subtrees went there again for every one.
// Here each subtree is brought there once, when first needed, and a target
// comes with its own form, so the answers are the same for a fraction of the
// work. The tree must outlive the index unchanged.

#include "Common/expression/MExpression.h"

#include <vector>

class MSubexpressionIndex
{
public:
    explicit MSubexpressionIndex(const MExpression& tree);

    // tree.containsSubexpression(target); targetForm is target.comparisonForm().
    bool contains(const MExpression& target, const MComparisonForm& targetForm);

private:
    struct Entry
    {
        const MExpression* node = nullptr;
        bool formMade = false;
        MComparisonForm form;
    };
    void collect(const MExpression& node);

    // The subtrees in the order containsSubexpression visits them.
    std::vector<Entry> m_entries;
};
