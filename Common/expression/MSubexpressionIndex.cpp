#include "Common/expression/MSubexpressionIndex.h"

#include "Common/numbers/MTerm.h"

namespace {

int indexedSubtreeCount(const MExpression& node)
{
    int count = 1;
    for (int i = 0; i < node.childCount(); ++i)
        count += indexedSubtreeCount(*node.child(i));
    return count;
}

} // namespace

MSubexpressionIndex::MSubexpressionIndex(const MExpression& tree)
{
    // An entry holds room for a whole standard form (a tree node): growing
    // the list entry by entry moved those again and again.
    m_entries.reserve(size_t(indexedSubtreeCount(tree)));
    collect(tree);
}

void MSubexpressionIndex::collect(const MExpression& node)
{
    Entry entry;
    entry.node = &node;
    m_entries.push_back(std::move(entry));
    for (int i = 0; i < node.childCount(); ++i)
        collect(*node.child(i));
}

bool MSubexpressionIndex::contains(const MExpression& target, const MComparisonForm& targetForm)
{
    // containsSubexpression visits the nodes in this order and stops at the
    // first that is equivalent to the target or is a term containing its
    // term; a term has no children, so the walk simply goes on after it.
    const bool targetIsTerm = target.nodeType() == MExpression::TermNode;
    for (Entry& entry : m_entries) {
        const MExpression& node = *entry.node;
        const bool standing = node.state() == MExpression::Simplified &&
                              target.state() == MExpression::Simplified;
        if (!entry.formMade && !standing) {
            entry.form = node.comparisonForm();
            entry.formMade = true;
        }
        if (node.isEquivalent(target, entry.form, targetForm))
            return true;
        if (node.nodeType() == MExpression::TermNode && targetIsTerm &&
            target.term().hasVariables(false) && variablesDivisibleBy(node.term(), target.term()))
            return true;
    }
    return false;
}
