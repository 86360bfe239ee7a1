#pragma once

// Remembered results of the per-node simplification passes within one
// simplify() call. A pass over a node is a function of the node's subtree
// (with its marks), the options and the pass; nested quotients and sums ask
// for the same subtree again and again (the factoring pass of a sum also runs
// the standard pass on a copy, a quotient passes its children both ways), so
// without the memo the work doubles with every level of nesting.

#include <string>

class MExpression;
class MSimplifyOptions;

// Opens a memo for the passes of one simplify() call on this thread and
// closes it again. A call inside another (a pass that simplifies a part in
// another mode, a comparison that brings a copy to its standard form) shares
// the open memo: every input a pass reads, the nesting of comparisons
// included, is part of the key, so a result is only reused where it was
// computed in the same surroundings. Starting afresh in every nested call
// made nested roots and logarithms simplify each level again for every
// level above it.
class MSimplifyMemoScope
{
public:
    MSimplifyMemoScope();
    ~MSimplifyMemoScope();
    MSimplifyMemoScope(const MSimplifyMemoScope&) = delete;
    MSimplifyMemoScope& operator=(const MSimplifyMemoScope&) = delete;

private:
    bool m_owner;
};

// How deeply comparisons that simplify a copy are nested on this thread (the
// equivalence test's own count); a pass compares differently inside one.
int equivalenceSimplifyDepth();
// A memo scope is open on this thread (a simplify() call is under way).
bool simplifyMemoIsOpen();

// One pass over one node: on construction, looks the node up and, when the
// pass ran before on the same input, puts the result in place (hit()); on
// destruction after a pass that ran, remembers its result. Nodes that are not
// plain arithmetic and function trees are never remembered.
class MSimplifyMemoEntry
{
public:
    // passDepth: the nesting of per-node passes when the node is entered;
    // a result is only reused where its pass stays within maxPassDepth.
    MSimplifyMemoEntry(MExpression& node, const MSimplifyOptions* options, bool standard,
                       int passDepth, int maxPassDepth);
    ~MSimplifyMemoEntry();
    MSimplifyMemoEntry(const MSimplifyMemoEntry&) = delete;
    MSimplifyMemoEntry& operator=(const MSimplifyMemoEntry&) = delete;
    bool hit() const { return m_hit; }

    // Called by the passes: the deepest nesting reached, and a pass that
    // gave up at the depth limit (its result depends on where it ran).
    static void noteDepth(int passDepth);
    static void noteDepthSpent();

private:
    MExpression& m_node;
    // The key, in this thread's slot for the entry's level of nesting.
    std::string* m_key = nullptr;
    bool m_active = false;
    bool m_hit = false;
    int m_entryDepth = 0;
    int m_savedMaxDepth = 0;
    int m_spentBefore = 0;
    unsigned long long m_exhaustionsBefore = 0;
    int m_uncaught = 0;
};
