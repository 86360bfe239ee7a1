#pragma once

// Remembered results of the per-node simplification passes within one
// simplify() call. A pass over a node is a function of the node's subtree
// (with its marks), the options and the pass; nested quotients and sums ask
// for the same subtree again and again (the factoring pass of a sum also runs
// the standard pass on a copy, a quotient passes its children both ways), so
// without the memo the work doubles with every level of nesting.

#include <QtGlobal>

#include <memory>
#include <string>
#include <unordered_map>

#include "Common/expression/MExpression.h"

class MSimplifyOptions;
struct MSimplifyPassTable;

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
    std::string m_key;
    bool m_active = false;
    bool m_hit = false;
    int m_entryDepth = 0;
    int m_savedMaxDepth = 0;
    int m_spentBefore = 0;
    unsigned long long m_exhaustionsBefore = 0;
    int m_uncaught = 0;
};

// Simplification remembered across simplify() calls, for a caller that makes
// the same requests again and again: a proof search rewrites each fraction by
// every identity in every direction, and most rewrites leave one side of the
// fraction as it was, so more than half of its requests were made before,
// and most of the rest simplify parts that earlier requests simplified.
//
// Two things are kept. Whole requests: only a request that nothing around it
// can change is served or kept, one made while no work budget, pass or
// comparison is open on the thread, with the default options and the default
// budget, and on a tree of plain arithmetic and function nodes; a request
// that ran out of its budget, made an undefined number or stopped a walk too
// deep is never kept. What such a request gives back is a function of the
// tree alone, so a kept result is the one the request would make again. And
// the per-node passes (MSimplifyMemoEntry): while the memo is in use, the
// requests share its table of passes instead of each keeping its own, since
// a pass's key holds everything the pass reads.
//
// A remembered result costs a request fewer steps than the work it stands
// for, so whether a request near the end of its work budget finishes can
// depend on what the memo holds.
class MSimplifyRequestMemo
{
public:
    // Holds whole results of at most maxNodes nodes, and as many of the
    // passes' results; past that a part forgets everything and starts again.
    explicit MSimplifyRequestMemo(qint64 maxNodes);
    ~MSimplifyRequestMemo();
    MSimplifyRequestMemo(const MSimplifyRequestMemo&) = delete;
    MSimplifyRequestMemo& operator=(const MSimplifyRequestMemo&) = delete;

    // The nodes of the kept results, whole and of the passes.
    qint64 storedNodes() const;
    // The whole requests kept.
    size_t size() const { return m_results.size(); }

    // While one lives, simplify() on this thread serves and keeps requests
    // in memo (null: in none); scopes nest.
    class Scope
    {
    public:
        explicit Scope(MSimplifyRequestMemo* memo);
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        MSimplifyRequestMemo* m_saved;
    };

    // For simplify(), outside any walk: the memo that may serve this
    // request, with the request's key written; null when none may.
    static MSimplifyRequestMemo* forRequest(const MExpression& tree, int mode,
                                            const MSimplifyOptions* options, std::string& key);
    // Puts the kept result in place of tree; false when there is none.
    bool recall(const std::string& key, MExpression& tree, int& status) const;
    void keep(std::string&& key, const MExpression& result, int status);

private:
    struct Result
    {
        MExpression tree;
        int status = 0;
        qint64 nodes = 0;
    };

    friend class MSimplifyMemoScope;

    std::unordered_map<std::string, Result> m_results;
    std::unique_ptr<MSimplifyPassTable> m_passes;
    qint64 m_storedNodes = 0;
    qint64 m_maxNodes;
};
