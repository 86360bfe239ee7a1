#pragma once

#include "Common/expression/MExpression.h"
#include "generators/identities/MTrigIdentity.h"
#include "generators/identities/MTrigIdentityDerivation.h"

#include <QString>
#include <QtGlobal>

#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <vector>

// The index range of one loaded table in the engine's identities, and its
// category code.
struct MTrigIdentityCategory
{
    static constexpr int kDoubleAngle = 7001;
    static constexpr int kReciprocalQuotient = 7003;
    static constexpr int kPythagorean = 7004;
    static constexpr int kPowerReducing = 7005;

    int first = 0;
    int last = -1;
    int code = 0;
};

// One pooled expression with its structural hash and numeric fingerprint.
struct MTrigIdentityEntry
{
    quint32 hash = 0;
    int key = 0;
    MExpression expression;
};

struct MTrigIdentityNode;
struct MTrigIdentityMemo;
struct MTrigIdentityExpansion;
struct MTrigIdentityPoolMemo;
class MTable;

struct MTrigIdentityEdge
{
    MTrigIdentityNode* from = nullptr;
    MTrigIdentityNode* to = nullptr;
    int cost = 0;
    int action = 0;
    int mode = 0;
};

// A fraction met by the proof search.
struct MTrigIdentityNode
{
    MExpression numerator;
    MExpression denominator;
    // The bucket the node is filed under; nodes of one key are told apart by
    // their parts.
    quint32 key = 0;
    // The order of creation; breaks ties between equally near nodes.
    int index = 0;
    int distance = -1;
    MTrigIdentityEdge* predecessor = nullptr;
    // The edges out of this node in the order they were made, at most one
    // to each target. The list is short: a walk of it is cheaper than a map
    // made for every node.
    std::vector<MTrigIdentityEdge*> out;
    bool hasEdgeTo(const MTrigIdentityNode* target) const
    {
        for (const MTrigIdentityEdge* edge : out) {
            if (edge->to == target)
                return true;
        }
        return false;
    }
    // The numerator alone over 1, else the quotient.
    MExpression toExpression() const;
    int size() const;
};

// Makes "verify the identity" exercises with worked proofs. A pool of random
// trigonometric expressions in x is grouped by numeric fingerprint, so two
// members of a group are equal as functions; a search through rewrites by the
// loaded identities joins two of them, and the cheapest chain becomes a
// two-column proof.
//
// Every redraw is counted: a derivation that cannot be found within the
// bounds is a refusal the caller sees (randomDerivation returns false), and
// the generator starts its question again.
class MTrigIdentityEngine
{
public:
    // Actions of a derivation step other than an identity's index.
    static constexpr int kCancel = -5;
    static constexpr int kCreateFactor = -8;
    static constexpr int kSineCosine = -9;
    static constexpr int kSimplify = -11;
    static constexpr int kStart = -99;
    // Key draws of one candidate pair before the pool is grown once, and
    // again before the draw gives up.
    static constexpr int kMaxPairDraws = 2000;
    // Searches (pair draws with their search) of one derivation.
    static constexpr int kMaxSearches = 400;
    // Draws of one random expression.
    static constexpr int kMaxExpressionDraws = 1000;
    // How many random expressions the pool grows by at a time.
    static constexpr int kPoolBatch = 1000;

    MTrigIdentityEngine();
    ~MTrigIdentityEngine();
    MTrigIdentityEngine(const MTrigIdentityEngine&) = delete;
    MTrigIdentityEngine& operator=(const MTrigIdentityEngine&) = delete;

    // ---- Tables ----------------------------------------------------------
    // Reciprocal and quotient, Pythagorean, double-angle and power-reducing
    // tables; arguments 2x and 4x.
    void loadMultipleAngleIdentities();
    // Reciprocal and quotient, then Pythagorean tables; no arguments.
    void loadFundamentalIdentities();
    void addReciprocalQuotientIdentities();
    void addPythagoreanIdentities();
    void addDoubleAngleIdentities();
    void addPowerReducingIdentities();
    // After each identity of the list, its copies in 2x, 3x, 4x and x/2.
    static void addArgumentVariants(std::vector<std::unique_ptr<MTrigIdentity>>& list);
    bool isReciprocalQuotientIdentity(int index) const;

    // ---- Pool ------------------------------------------------------------
    void addExpression(const MExpression& e);
    // One random expression built from the seeds; false (out untouched) when
    // kMaxExpressionDraws draws were all refused.
    bool randomExpression(MExpression& out);
    // The integers -2 to 2 and count random expressions, then reduceGroups.
    void addRandomExpressions(int count);
    bool reduceGroup(std::vector<MTrigIdentityEntry>& members);
    void reduceGroups();
    // Drops the groups of fewer than two members (their hashes forgotten).
    void prune();
    int countCandidatePairs() const;
    bool containsArgument(const MExpression& e) const;
    // Grows the pool the way the generators do before each proof question:
    // the first time, and whenever it offers fewer than 2000 candidate
    // pairs, by a batch; pruned once it offers 2000.
    void growPool();

    // ---- Derivations -----------------------------------------------------
    // Accepted number of lines, the first included (3: two rewrites).
    void setStepRange(int minimum, int maximum);
    // Draws pairs and searches until a derivation of the step range (and,
    // for a category above 0, with a step of that category) is found, then
    // writes its step texts. The pool grows by one batch when no pair can be
    // drawn. False, out empty, when the bounds run out.
    bool randomDerivation(MTrigIdentityDerivation& out, int category);
    bool usesCategory(const MTrigIdentityDerivation& derivation, int category) const;

    // ---- Search ----------------------------------------------------------
    // Sets firstEnd and secondEnd (the more complex first); false after
    // kMaxPairDraws draws found no acceptable pair.
    bool pickCandidatePair();
    // The cheapest derivation joining firstEnd and secondEnd. With
    // fewestLines above 0 the search may stop, empty, once it knows that
    // the derivation has fewer lines than that.
    MTrigIdentityDerivation searchDerivation(int fewestLines = 0);
    void clearSearchGraph();
    void resetSearchMarks();
    // `key` and `size`, when given, are nodeKey and quotientComplexity of
    // the fraction, made once where the fraction was made.
    MTrigIdentityNode* addNode(MTrigIdentityNode* from, const MExpression& numerator,
                               const MExpression& denominator, int action, int mode,
                               const quint32* key = nullptr, int size = -1);
    void addEdge(MTrigIdentityNode* from, MTrigIdentityNode* to, int action, int mode);
    void addEdgePair(MTrigIdentityNode* from, MTrigIdentityNode* to, int action, int mode);
    int expandFrontier();
    // Whether this engine reuses what its earlier draws and searches found
    // (on by default); tests turn it off to compare the two. What is
    // remembered belongs to this engine alone, so a question depends on its
    // seed and its engine's pool, never on what other engines of the thread
    // did before.
    void setMemoEnabled(bool on);
    bool memoEnabled() const { return m_memoEnabled; }
    // Whether the pool's idle threads help this one (on by default): a
    // frontier's new fractions are rewritten on them as well as here, and,
    // with four processors or more and tables in x alone, once a derivation
    // has needed more than one search the next pairs drawn are searched side
    // by side on them. Tests turn it off to compare the two.
    void setSpreadExpansions(bool on) { m_spreadExpansions = on; }
    // Forgets what this engine remembered.
    void clearMemo();
    // Entries remembered now (rewritten fractions with their rewrites, pooled
    // combinations, group reductions, searches and judged sides); bounded
    // whatever the number of questions.
    size_t memoEntryCount() const;
    // The bound of memoEntryCount.
    size_t memoEntryBound() const;
    // Tests only: the searches of a derivation are made side by side from
    // this many processors on (0: the usual four; never with one), so that
    // a machine of two processors tests them too.
    void setSideBySideFromForTest(int processors) { m_sideBySideFromForTest = processors; }
    // Tests only: every part of the memo holds at most this many entries
    // (0: the usual bounds), so that a few questions fill and empty it.
    void setMemoLimitForTest(size_t entries) { m_memoLimitForTest = entries; }
    bool isReachable(MTrigIdentityNode* from, MTrigIdentityNode* to);
    int shortestPath(MTrigIdentityNode* from, MTrigIdentityNode* to, MTrigIdentityDerivation& out);
    void shortestDerivation(MTrigIdentityNode* first, MTrigIdentityNode* second,
                            MTrigIdentityDerivation& out);
    MTrigIdentityEdge* findRepeatEdge(const MTrigIdentityEdge* edge) const;
    void addRepeatShortcuts();
    void mergeCancelSteps();
    static int actionCost(int action, bool reciprocalQuotient);
    int actionCost(int action) const;
    static int inverseAction(int action);
    void writeStepTexts(MTrigIdentityDerivation& derivation) const;
    // The proof table of writeStepTexts before it becomes a figure: the
    // lines in column 0, each reason beside the line it transforms, the end
    // mark beside the last line.
    void fillStepTable(const MTrigIdentityDerivation& derivation, MTable& table) const;
    // The bucket of a fraction: rotateRight(hash(n), 1) xor 2 hash(m).
    static quint32 nodeKey(const MExpression& numerator, const MExpression& denominator);
    int nodeCount() const { return int(m_nodeList.size()); }
    const std::vector<std::unique_ptr<MTrigIdentityEdge>>& edgeList() const { return edges; }

    static QString tr(const char* text);

    std::vector<std::unique_ptr<MTrigIdentity>> identities;
    std::vector<MTrigIdentityCategory> categories;
    std::vector<MExpression> seeds;
    std::vector<MExpression> arguments;
    int minComplexity = 1;
    int maxComplexity = 12;
    int minSteps = 3;
    int maxSteps = 6;
    int maxExpansions = 4;
    int maxNodeSize = 100;
    std::unordered_set<quint32> knownHashes;
    // Ordered by fingerprint, so a seeded thread draws the same pairs with
    // any standard library.
    std::map<int, std::vector<MTrigIdentityEntry>> groups;
    MExpression firstEnd;
    MExpression secondEnd;

    // Tests only: replaces nodeKey, to file different fractions under one
    // key.
    std::function<quint32(const MExpression&, const MExpression&)> nodeKeyForTest;
    // Tests only: replaces the hash under which judged sides are remembered.
    std::function<quint32(const MExpression&)> sideKeyForTest;

    // Whether e is a side of a loaded identity, remembered by hash.
    bool isSideOfIdentity(const MExpression& e);

private:
    void addTable(std::vector<std::unique_ptr<MTrigIdentity>> table, int code);
    void addIdentity(std::vector<std::unique_ptr<MTrigIdentity>>& table, const char* left,
                     const char* right);
    void addSeeds(std::initializer_list<const char*> texts);
    bool acceptablePair();
    // searchDerivation of the two ends, remembered: a search depends on the
    // ends and the tables only, and pairs are drawn again and again from
    // one pool.
    MTrigIdentityDerivation rememberedSearch(int fewestLines);
    // What rememberedSearch keeps for the two ends; null when it has none
    // for a search stopped at fewestLines.
    const MTrigIdentityDerivation* knownSearch(const MExpression& first, const MExpression& second,
                                               int fewestLines) const;
    void rememberSearch(const MExpression& first, const MExpression& second, int fewestLines,
                        const MTrigIdentityDerivation& result);
    // Pairs may be searched side by side on the pool's idle threads: as on
    // this thread, when no work budget, memo or comparison of this thread's
    // own could shape what a search gives.
    bool canSearchSideBySide() const;
    // A search of this engine's stopped from another thread: what it gives
    // is thrown away.
    bool searchStopped() const { return m_stop && m_stop->load(std::memory_order_relaxed); }
    // The tables a search reads: an engine that searches for another reads
    // the other's.
    const std::vector<std::unique_ptr<MTrigIdentity>>& searchTables() const
    {
        return m_lender ? m_lender->identities : identities;
    }
    // The cost of the cheapest path from one node to another in the graph
    // as it stands; -1 when there is none.
    int cheapestCost(MTrigIdentityNode* from, MTrigIdentityNode* to) const;
    // The key node's rewrites are filed under in the memo.
    quint32 expansionKey(const MTrigIdentityNode* node) const;
    // expandNode for every node of list, in order: the rewrites the memo
    // lacks are made beside one another on the threads the pool can spare,
    // and each node is filed as soon as its own are there.
    void expandNodes(const std::vector<MTrigIdentityNode*>& list,
                     std::vector<MTrigIdentityNode*>& next);
    // The rewrites of node by the tables, from this thread's memo while a
    // derivation is drawn, else `made` when it was made beforehand, else
    // made afresh.
    void expandNode(MTrigIdentityNode* node, std::vector<MTrigIdentityNode*>& next,
                    std::unique_ptr<MTrigIdentityExpansion>& made);
    friend class MTrigIdentityMemoScope;
    struct MemoDeleter
    {
        void operator()(MTrigIdentityMemo* memo) const;
    };
    struct PoolMemoDeleter
    {
        void operator()(MTrigIdentityPoolMemo* memo) const;
    };
    MTrigIdentityPoolMemo* poolMemo();
    // randomExpression with the pool's memo as poolMemo() gave it (null:
    // none), looked up once for a whole batch rather than for every draw.
    bool randomExpression(MExpression& out, MTrigIdentityPoolMemo* memo);
    size_t searchMemoEntryCount() const;
    size_t searchMemoEntryBound() const;
    // A part's bound: normal, or the tests' smaller limit.
    size_t memoLimit(size_t normal) const
    {
        return m_memoLimitForTest && m_memoLimitForTest < normal ? m_memoLimitForTest : normal;
    }

    // The search graph.
    std::vector<std::unique_ptr<MTrigIdentityEdge>> edges;
    std::unordered_map<quint32, std::vector<MTrigIdentityNode*>> nodes;
    std::vector<std::unique_ptr<MTrigIdentityNode>> m_nodeList;
    std::vector<MTrigIdentityNode*> frontier;
    bool m_poolStarted = false;
    // Expressions already judged, by hash; a hash only picks the bucket.
    std::unordered_map<quint32, std::vector<std::pair<MExpression, bool>>> m_sides;
    size_t m_sideCount = 0;
    struct RememberedSearch
    {
        MExpression first;
        MExpression second;
        MTrigIdentityDerivation result;
        // Above 0: the search stopped, empty, knowing its derivation has
        // fewer lines than this.
        int shorterThan = 0;
    };
    std::unordered_map<quint64, RememberedSearch> m_searches;
    bool m_memoEnabled = true;
    bool m_spreadExpansions = true;
    size_t m_memoLimitForTest = 0;
    int m_sideBySideFromForTest = 0;
    // The rewrites of the fractions met by this engine's searches, kept for
    // the tables and limits they were made with.
    std::unique_ptr<MTrigIdentityMemo, MemoDeleter> m_ownMemo;
    // Simplified combinations of the seeds and reduced groups of the pool.
    std::unique_ptr<MTrigIdentityPoolMemo, PoolMemoDeleter> m_poolMemo;
    // m_ownMemo while randomDerivation runs; null otherwise, so a search
    // called on its own does all its work.
    MTrigIdentityMemo* m_memo = nullptr;
    // Engines that search pairs for this one on other threads, one for each
    // search under way: each holds a search graph of its own and reads this
    // engine's tables (m_lender), which no search changes.
    std::vector<std::unique_ptr<MTrigIdentityEngine>> m_searchers;
    const MTrigIdentityEngine* m_lender = nullptr;
    // Set by the engine a searcher searches for once no search under way is
    // wanted any more.
    const std::atomic<bool>* m_stop = nullptr;
};
