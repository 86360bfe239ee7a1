#include "generators/identities/MTrigIdentityEngine.h"

#include "Common/MMathObject.h"
#include "Common/containers/MMathList.h"
#include "Common/expression/MSimplifyMemo.h"
#include "Common/expression/MWorkBudget.h"
#include "Common/relations/MEquation.h"
#include "generators/common/CommonAddend.h"
#include "generators/common/TrigExpressionBuilders.h"
#include "graphics/tables/MTable.h"
#include "object/MLogFile.h"
#include "util/core/Cores.h"
#include "util/core/Random.h"
#include "util/core/SmallHelpers.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <exception>
#include <functional>
#include <mutex>
#include <queue>
#include <unordered_set>

namespace {

constexpr int kFactoredMode = 601;
// The reasons are grey beside the proof's lines, on the answer key and on the
// teacher's copy alike.
constexpr int kReasonColour = MMathObject::kAnnotationGrey;
// 10 points, in twentieths of a point.
constexpr int kReasonFontSize = 200;
constexpr int kCellBottomMargin = 288;
constexpr int kReasonLeftMargin = 360;
// The cost of the cheapest step (actionCost): a rewrite by an identity or a
// cancellation.
constexpr int kCheapestStep = 10;
// Processors from which a derivation's searches are made side by side.
constexpr int kSideBySideCores = 4;
// Rewrites of one kind repeated along a chain this often at most become one
// shortcut step.
constexpr int kMaxRepeatChain = 5;

bool isPairFree(const MExpression& a, const MExpression& b)
{
    return greatestCommonFactor(a, b).isInteger();
}

} // namespace

MExpression MTrigIdentityNode::toExpression() const
{
    return quotientUnlessOne(numerator, denominator);
}

int MTrigIdentityNode::size() const
{
    return quotientComplexity(numerator, denominator);
}

// ---- What an engine remembers ----------------------------------------------
//
// A proof question draws hundreds of pairs and searches each; the searches of
// one pool meet the same fractions again and again, and so do the questions
// of one engine. What a search finds depends only on its ends and the tables,
// the rewrites of a fraction only on the fraction and the tables, and whether
// an expression is a side of an identity only on the expression: all three
// are kept by the engine, looked up by structure (trees identical node for
// node, simplification states included), so a memo hit gives exactly what the
// work would have. Nothing is shared between engines: what a question makes
// never depends on what other engines of the thread made before, and an
// engine's memo is bounded.

namespace {

// a and b are the same tree in the same simplification states: every pass
// treats them alike.
bool sameForm(const MExpression& a, const MExpression& b)
{
    if (a.state() != b.state() || a.childCount() != b.childCount())
        return false;
    for (int i = 0; i < a.childCount(); ++i) {
        if (!sameForm(*a.child(i), *b.child(i)))
            return false;
    }
    return true;
}

bool sameFraction(const MExpression& n1, const MExpression& d1, const MExpression& n2,
                  const MExpression& d2)
{
    return n1.isIdentical(n2) && d1.isIdentical(d2) && sameForm(n1, n2) && sameForm(d1, d2);
}

} // namespace

struct MTrigIdentityRewrite
{
    int action = 0;
    int mode = 0;
    MExpression numerator;
    MExpression denominator;
    // nodeKey of the fraction: every search that meets the rewrite files it
    // under this key.
    quint32 key = 0;
    // quotientComplexity of the fraction, which every search compares with
    // its bound.
    int size = 0;
};

// The rewrites of one fraction in the order the search files them: the
// identities' rewrites and the cancellation, then the sine-and-cosine form
// with its simplification.
struct MTrigIdentityExpansion
{
    MExpression numerator;
    MExpression denominator;
    quint32 key = 0;
    std::vector<MTrigIdentityRewrite> rewrites;
    bool sineCosine = false;
    MExpression sineCosineNumerator;
    MExpression sineCosineDenominator;
    quint32 sineCosineKey = 0;
    int sineCosineSize = 0;
    bool simplified = false;
    MExpression simplifiedNumerator;
    MExpression simplifiedDenominator;
    quint32 simplifiedKey = 0;
    int simplifiedSize = 0;
};

namespace {

// The memo's size is bounded: past these counts a part is forgotten and
// filled again. An entry takes about 2.5 KB (a rewrite holds two small
// trees, a search its derivation), so a full memo of all parts, the pool's
// included, stays near 130 MB.
constexpr size_t kMaxMemoRewrites = 20000;
constexpr size_t kMaxMemoSearches = 2000;
constexpr size_t kMaxMemoSides = 10000;

// What expandNode files for the fraction, made afresh from the fraction and
// the identities alone.
std::unique_ptr<MTrigIdentityExpansion>
makeExpansion(const std::vector<std::unique_ptr<MTrigIdentity>>& identities,
              const MExpression& numerator, const MExpression& denominator, quint32 key)
{
    auto made = std::make_unique<MTrigIdentityExpansion>();
    made->numerator = numerator;
    made->denominator = denominator;
    made->key = key;
    const MTrigPartMarks nMarks(numerator);
    const MTrigPartMarks mMarks(denominator);
    MSubexpressionIndex nIndex(numerator);
    MSubexpressionIndex mIndex(denominator);
    const MFactoredFraction nFactors(numerator);
    const MFactoredFraction mFactors(denominator);
    // The rewrites that apply are listed first, so that the list of their
    // results, two trees each, is made at its size once instead of moved
    // as it grows.
    std::vector<std::pair<int, int>> applying;
    for (size_t index = 0; index < identities.size(); ++index) {
        for (int mode = 1; mode <= 7; ++mode) {
            if (identities[index]->canApply(mode, numerator, denominator, nMarks, mMarks, &nIndex,
                                            &mIndex, &nFactors, &mFactors))
                applying.emplace_back(int(index), mode);
        }
    }
    const bool cancels = !greatestCommonFactor(numerator, denominator).equalsInteger(1);
    made->rewrites.reserve(applying.size() + (cancels ? 1 : 0));
    for (const auto& [index, mode] : applying) {
        MTrigIdentityRewrite rewrite;
        rewrite.action = index;
        rewrite.mode = mode;
        rewrite.numerator = numerator;
        rewrite.denominator = denominator;
        identities[size_t(index)]->apply(mode, rewrite.numerator, rewrite.denominator);
        rewrite.key = MTrigIdentityEngine::nodeKey(rewrite.numerator, rewrite.denominator);
        rewrite.size = quotientComplexity(rewrite.numerator, rewrite.denominator);
        made->rewrites.push_back(std::move(rewrite));
    }
    if (cancels) {
        MTrigIdentityRewrite rewrite;
        rewrite.action = MTrigIdentityEngine::kCancel;
        rewrite.numerator = numerator;
        rewrite.denominator = denominator;
        cancelCommonFactor(rewrite.numerator, rewrite.denominator);
        rewrite.numerator.simplify(kFactoredMode);
        rewrite.denominator.simplify(kFactoredMode);
        rewrite.key = MTrigIdentityEngine::nodeKey(rewrite.numerator, rewrite.denominator);
        rewrite.size = quotientComplexity(rewrite.numerator, rewrite.denominator);
        made->rewrites.push_back(std::move(rewrite));
    }
    if (((nMarks.mask | mMarks.mask) & 60) != 0) {
        made->sineCosine = true;
        made->sineCosineNumerator = numerator;
        made->sineCosineDenominator = denominator;
        made->sineCosineNumerator.trigToSinCos();
        made->sineCosineDenominator.trigToSinCos();
        made->sineCosineKey =
            MTrigIdentityEngine::nodeKey(made->sineCosineNumerator, made->sineCosineDenominator);
        made->sineCosineSize =
            quotientComplexity(made->sineCosineNumerator, made->sineCosineDenominator);
    }
    return made;
}

// The sine-and-cosine form simplified as one fraction: the step a proof
// takes after it.
void simplifySineCosine(MTrigIdentityExpansion& x)
{
    MExpression whole = quotientUnlessOne(x.sineCosineNumerator, x.sineCosineDenominator);
    whole.simplify(kFactoredMode);
    whole.splitFraction(x.simplifiedNumerator, x.simplifiedDenominator);
    x.simplifiedKey = MTrigIdentityEngine::nodeKey(x.simplifiedNumerator, x.simplifiedDenominator);
    x.simplifiedSize = quotientComplexity(x.simplifiedNumerator, x.simplifiedDenominator);
    x.simplified = true;
}

} // namespace

struct MTrigIdentityMemo
{
    // The tables and limits the memo belongs to.
    std::vector<MExpression> sides;
    std::vector<int> categoryBounds;
    int maxExpansions = 0;
    int maxNodeSize = 0;

    std::unordered_map<quint32, std::vector<std::unique_ptr<MTrigIdentityExpansion>>> expansions;
    size_t rewriteCount = 0;

    // The expansion kept for the fraction, whose nodeKey is `key`; null when
    // there is none.
    MTrigIdentityExpansion* find(const MExpression& numerator, const MExpression& denominator,
                                 quint32 key) const
    {
        const auto bucket = expansions.find(key);
        if (bucket == expansions.end())
            return nullptr;
        for (const auto& entry : bucket->second) {
            if (sameFraction(entry->numerator, entry->denominator, numerator, denominator))
                return entry.get();
        }
        return nullptr;
    }

    // Keeps what was made, forgetting everything first when the bound of
    // `limit` rewrites would be passed; null, `made` left as it is, for a
    // fraction with more rewrites than the whole bound.
    MTrigIdentityExpansion* keep(std::unique_ptr<MTrigIdentityExpansion>& made, size_t limit)
    {
        const size_t size = made->rewrites.size() + 1;
        if (size > limit)
            return nullptr;
        if (rewriteCount + size > limit) {
            // Some 20,000 rewrites of two trees each: destroyed on a thread
            // the pool can spare, not in the middle of this search.
            auto forgotten = std::make_shared<decltype(expansions)>();
            forgotten->swap(expansions);
            runOnIdleThread([forgotten = std::move(forgotten)]() mutable { forgotten.reset(); });
            rewriteCount = 0;
        }
        rewriteCount += size;
        auto& bucket = expansions[made->key];
        bucket.push_back(std::move(made));
        return bucket.back().get();
    }

    static std::vector<MExpression> sidesOf(const MTrigIdentityEngine& engine)
    {
        std::vector<MExpression> list;
        list.reserve(engine.identities.size() * 4);
        for (const auto& identity : engine.identities) {
            list.push_back(identity->leftNumerator);
            list.push_back(identity->leftDenominator);
            list.push_back(identity->rightNumerator);
            list.push_back(identity->rightDenominator);
        }
        return list;
    }

    static std::vector<int> boundsOf(const MTrigIdentityEngine& engine)
    {
        std::vector<int> list;
        for (const MTrigIdentityCategory& category : engine.categories) {
            list.push_back(category.first);
            list.push_back(category.last);
            list.push_back(category.code);
        }
        return list;
    }

    bool belongsTo(const MTrigIdentityEngine& engine) const
    {
        if (engine.maxExpansions != maxExpansions || engine.maxNodeSize != maxNodeSize ||
            engine.identities.size() * 4 != sides.size() || boundsOf(engine) != categoryBounds)
            return false;
        size_t i = 0;
        for (const auto& identity : engine.identities) {
            if (!sameFraction(identity->leftNumerator, identity->leftDenominator, sides[i],
                              sides[i + 1]) ||
                !sameFraction(identity->rightNumerator, identity->rightDenominator, sides[i + 2],
                              sides[i + 3]))
                return false;
            i += 4;
        }
        return true;
    }
};

void MTrigIdentityEngine::MemoDeleter::operator()(MTrigIdentityMemo* memo) const
{
    delete memo;
}

size_t MTrigIdentityEngine::searchMemoEntryCount() const
{
    return (m_ownMemo ? m_ownMemo->rewriteCount : 0) + m_searches.size() + m_sideCount;
}

size_t MTrigIdentityEngine::searchMemoEntryBound() const
{
    return memoLimit(kMaxMemoRewrites) + memoLimit(kMaxMemoSearches) + memoLimit(kMaxMemoSides);
}

// Lends the engine its memo while one derivation is drawn; a memo made for
// other tables or limits is dropped first.
class MTrigIdentityMemoScope
{
public:
    explicit MTrigIdentityMemoScope(MTrigIdentityEngine& engine) : m_engine(engine)
    {
        if (!m_engine.m_memoEnabled)
            return;
        auto& memo = m_engine.m_ownMemo;
        if (!memo || !memo->belongsTo(m_engine)) {
            memo.reset(new MTrigIdentityMemo);
            memo->sides = MTrigIdentityMemo::sidesOf(m_engine);
            memo->categoryBounds = MTrigIdentityMemo::boundsOf(m_engine);
            memo->maxExpansions = m_engine.maxExpansions;
            memo->maxNodeSize = m_engine.maxNodeSize;
            // What was judged and found belongs to the old tables too.
            m_engine.m_searches.clear();
            m_engine.m_sides.clear();
            m_engine.m_sideCount = 0;
        }
        m_engine.m_memo = memo.get();
    }
    ~MTrigIdentityMemoScope() { m_engine.m_memo = nullptr; }
    MTrigIdentityMemoScope(const MTrigIdentityMemoScope&) = delete;
    MTrigIdentityMemoScope& operator=(const MTrigIdentityMemoScope&) = delete;

private:
    MTrigIdentityEngine& m_engine;
};

// ---- Drawing the two ends --------------------------------------------------

bool MTrigIdentityEngine::isSideOfIdentity(const MExpression& e)
{
    const bool remember = m_memo != nullptr;
    const quint32 hash = sideKeyForTest ? sideKeyForTest(e) : e.hash();
    if (remember) {
        const auto judged = m_sides.find(hash);
        if (judged != m_sides.end()) {
            for (const auto& entry : judged->second)
                if (entry.first.isIdentical(e) && sameForm(entry.first, e))
                    return entry.second;
        }
    }
    bool side = false;
    // Made once rather than once for every identity.
    const MComparisonForm form = e.comparisonForm();
    for (const auto& identity : identities) {
        if (identity->hasSide(e, form)) {
            side = true;
            break;
        }
    }
    if (remember) {
        if (m_sideCount >= memoLimit(kMaxMemoSides)) {
            m_sides.clear();
            m_sideCount = 0;
        }
        m_sides[hash].emplace_back(e, side);
        ++m_sideCount;
    }
    return side;
}

bool MTrigIdentityEngine::acceptablePair()
{
    if (!numericallyEquivalent(firstEnd, secondEnd) || firstEnd.isNumericallyConstant())
        return false;
    if (isSideOfIdentity(firstEnd) && isSideOfIdentity(secondEnd))
        return false;
    if (!isPairFree(firstEnd, secondEnd))
        return false;
    MExpression common;
    if (commonAddend(firstEnd, secondEnd, common))
        return false;
    if (!arguments.empty() && !containsArgument(firstEnd) && !containsArgument(secondEnd))
        return false;
    MExpression n1, d1, n2, d2;
    firstEnd.splitFraction(n1, d1);
    secondEnd.splitFraction(n2, d2);
    return isPairFree(d1, d2);
}

bool MTrigIdentityEngine::pickCandidatePair()
{
    std::vector<int> keys;
    keys.reserve(groups.size());
    for (const auto& group : groups)
        keys.push_back(group.first);
    if (keys.empty())
        return false;
    for (int draw = 0; draw < kMaxPairDraws; ++draw) {
        const int pick = randomInt(0, int(keys.size()) - 1);
        const std::vector<MTrigIdentityEntry>& members = groups[keys[size_t(pick)]];
        if (members.size() < 2 || members.front().expression.isInteger())
            continue;
        const int last = int(members.size()) - 1;
        int i = 0;
        int j = 0;
        for (int memberDraw = 0; memberDraw < kMaxPairDraws && i == j; ++memberDraw) {
            i = randomInt(0, last);
            j = randomInt(0, last);
        }
        if (i == j)
            continue;
        firstEnd = members[size_t(i)].expression;
        secondEnd = members[size_t(j)].expression;
        if (!acceptablePair())
            continue;
        if (secondEnd.complexity() > firstEnd.complexity())
            swapExpressions(firstEnd, secondEnd);
        return true;
    }
    return false;
}

// ---- The search graph ------------------------------------------------------

quint32 MTrigIdentityEngine::nodeKey(const MExpression& numerator, const MExpression& denominator)
{
    return rotateRight(numerator.hash(), 1) ^ (denominator.hash() * 2u);
}

void MTrigIdentityEngine::clearSearchGraph()
{
    frontier.clear();
    nodes.clear();
    edges.clear();
    m_nodeList.clear();
}

void MTrigIdentityEngine::resetSearchMarks()
{
    for (auto& node : m_nodeList) {
        node->distance = -1;
        node->predecessor = nullptr;
    }
}

MTrigIdentityNode* MTrigIdentityEngine::addNode(MTrigIdentityNode* from,
                                                const MExpression& numerator,
                                                const MExpression& denominator, int action,
                                                int mode, const quint32* knownKey, int knownSize)
{
    const int size = knownSize >= 0 ? knownSize : quotientComplexity(numerator, denominator);
    if (size > maxNodeSize)
        return nullptr;
    const quint32 key = nodeKeyForTest ? nodeKeyForTest(numerator, denominator)
                        : knownKey     ? *knownKey
                                       : nodeKey(numerator, denominator);
    std::vector<MTrigIdentityNode*>& bucket = nodes[key];
    // The key only narrows the search: two different fractions may share
    // it, and merging them would put a false line into a proof.
    for (MTrigIdentityNode* existing : bucket) {
        if (existing->numerator.isEquivalent(numerator) &&
            existing->denominator.isEquivalent(denominator)) {
            if (from)
                addEdgePair(from, existing, action, mode);
            return nullptr;
        }
    }
    auto node = std::make_unique<MTrigIdentityNode>();
    node->numerator = numerator;
    node->denominator = denominator;
    node->key = key;
    node->index = int(m_nodeList.size());
    node->distance = 0;
    MTrigIdentityNode* added = node.get();
    m_nodeList.push_back(std::move(node));
    bucket.push_back(added);
    if (from)
        addEdgePair(from, added, action, mode);
    return added;
}

void MTrigIdentityEngine::addEdge(MTrigIdentityNode* from, MTrigIdentityNode* to, int action,
                                  int mode)
{
    // A rewrite that gives the fraction back is no step; the first edge
    // between two nodes stays, whatever a later one costs.
    if (from == to || from->hasEdgeTo(to))
        return;
    auto edge = std::make_unique<MTrigIdentityEdge>();
    edge->from = from;
    edge->to = to;
    edge->cost = actionCost(action);
    edge->action = action;
    edge->mode = mode;
    from->out.push_back(edge.get());
    edges.push_back(std::move(edge));
}

void MTrigIdentityEngine::addEdgePair(MTrigIdentityNode* from, MTrigIdentityNode* to, int action,
                                      int mode)
{
    addEdge(from, to, action, mode);
    if (action != kSineCosine && action != kSimplify)
        addEdge(to, from, inverseAction(action), MTrigIdentity::reverseMode(mode));
}

int MTrigIdentityEngine::expandFrontier()
{
    const size_t edgesBefore = edges.size();
    std::vector<MTrigIdentityNode*> next;
    const std::vector<MTrigIdentityNode*> current = frontier;
    expandNodes(current, next);
    frontier = std::move(next);
    return int(edges.size() - edgesBefore) + int(frontier.size());
}

quint32 MTrigIdentityEngine::expansionKey(const MTrigIdentityNode* node) const
{
    // The node's own key is the fraction's nodeKey unless a test files
    // nodes under keys of its own.
    return nodeKeyForTest ? nodeKey(node->numerator, node->denominator) : node->key;
}

void MTrigIdentityEngine::expandNodes(const std::vector<MTrigIdentityNode*>& list,
                                      std::vector<MTrigIdentityNode*>& next)
{
    std::vector<std::unique_ptr<MTrigIdentityExpansion>> made(list.size());
    size_t filed = 0;
    const auto fileUpTo = [&](size_t end) {
        for (; filed < end; ++filed)
            expandNode(list[filed], next, made[filed]);
    };
    // A fraction's rewrites depend on the fraction and the tables alone, so
    // they can be made on other threads, as this thread would make them,
    // when this thread is outside any simplification: no work budget, memo
    // or comparison of its own then shapes what a rewrite gives. With one
    // processor no thread could help, and making every sine-and-cosine
    // form's simplification beforehand would be work the search may not
    // want.
    const bool spread = m_spreadExpansions && usableCores() >= 2 && !MWorkBudget::anyOpen() &&
                        !simplifyMemoIsOpen() && equivalenceSimplifyDepth() == 0;
    std::vector<size_t> missing;
    std::vector<quint32> keys;
    for (size_t i = 0; spread && i < list.size(); ++i) {
        const quint32 key = expansionKey(list[i]);
        if (!m_memo || !m_memo->find(list[i]->numerator, list[i]->denominator, key)) {
            missing.push_back(i);
            keys.push_back(key);
        }
    }
    // A single new fraction has nothing to share: it is made where it is
    // filed.
    if (missing.size() < 2) {
        fileUpTo(list.size());
        return;
    }
    const qint64 defaultSteps = MWorkBudget::defaultSteps();
    // The other threads read the nodes' fractions and the tables, which
    // filing leaves as they are, and each writes its own entry of `made`;
    // this thread files the nodes in order, up to each new fraction once its
    // rewrites are made.
    spreadOverIdleThreads(
        missing.size(),
        [&](size_t k) {
            const MWorkBudget::DefaultSteps steps(defaultSteps);
            const MTrigIdentityNode* node = list[missing[k]];
            std::unique_ptr<MTrigIdentityExpansion> x =
                makeExpansion(searchTables(), node->numerator, node->denominator, keys[k]);
            // Simplified now, on the thread that is free, even where the
            // search will not want it (the sine-and-cosine form already a
            // node): most forms are new.
            if (x->sineCosine)
                simplifySineCosine(*x);
            made[missing[k]] = std::move(x);
        },
        [&](size_t k) { fileUpTo(missing[k] + 1); });
    fileUpTo(list.size());
}

void MTrigIdentityEngine::expandNode(MTrigIdentityNode* node, std::vector<MTrigIdentityNode*>& next,
                                     std::unique_ptr<MTrigIdentityExpansion>& made)
{
    if (searchStopped())
        return;
    const quint32 key = expansionKey(node);
    // Looked up again even where the expansion was made beforehand: a node
    // filed before this one may have emptied the memo, or filled it.
    MTrigIdentityExpansion* x =
        m_memo ? m_memo->find(node->numerator, node->denominator, key) : nullptr;
    if (!x) {
        if (!made)
            made = makeExpansion(searchTables(), node->numerator, node->denominator, key);
        if (m_memo)
            x = m_memo->keep(made, memoLimit(kMaxMemoRewrites));
        // Without a memo, or too large for it, it serves this node only.
        if (!x)
            x = made.get();
    }
    for (const MTrigIdentityRewrite& rewrite : x->rewrites) {
        if (MTrigIdentityNode* added =
                addNode(node, rewrite.numerator, rewrite.denominator, rewrite.action, rewrite.mode,
                        &rewrite.key, rewrite.size))
            next.push_back(added);
    }
    if (!x->sineCosine)
        return;
    MTrigIdentityNode* s = addNode(node, x->sineCosineNumerator, x->sineCosineDenominator,
                                   kSineCosine, 0, &x->sineCosineKey, x->sineCosineSize);
    if (!s)
        return;
    if (!x->simplified)
        simplifySineCosine(*x);
    if (MTrigIdentityNode* t = addNode(s, x->simplifiedNumerator, x->simplifiedDenominator,
                                       kSimplify, 0, &x->simplifiedKey, x->simplifiedSize))
        next.push_back(t);
}

bool MTrigIdentityEngine::isReachable(MTrigIdentityNode* from, MTrigIdentityNode* to)
{
    if (from == to)
        return true;
    std::unordered_set<const MTrigIdentityNode*> seen{from};
    std::deque<MTrigIdentityNode*> queue{from};
    while (!queue.empty()) {
        MTrigIdentityNode* node = queue.front();
        queue.pop_front();
        for (MTrigIdentityEdge* edge : node->out) {
            if (edge->to == to)
                return true;
            if (seen.insert(edge->to).second)
                queue.push_back(edge->to);
        }
    }
    return false;
}

int MTrigIdentityEngine::shortestPath(MTrigIdentityNode* from, MTrigIdentityNode* to,
                                      MTrigIdentityDerivation& out)
{
    out.clear();
    resetSearchMarks();
    from->distance = 0;
    // Nearest first; among equally near nodes the earliest made.
    using Entry = std::pair<int, int>;
    std::priority_queue<Entry, std::vector<Entry>, std::greater<Entry>> open;
    std::vector<bool> done(m_nodeList.size(), false);
    open.emplace(0, from->index);
    while (!open.empty()) {
        const Entry top = open.top();
        open.pop();
        MTrigIdentityNode* current = m_nodeList[size_t(top.second)].get();
        if (done[size_t(current->index)] || top.first != current->distance)
            continue;
        if (current == to) {
            for (MTrigIdentityNode* node = to; node;) {
                const MTrigIdentityEdge* edge = node->predecessor;
                if (edge)
                    out.prependStep(edge->action, edge->mode, edge->cost, node->toExpression());
                else
                    out.prependStep(kStart, 0, 0, node->toExpression());
                node = edge && node != from ? edge->from : nullptr;
            }
            return to->distance;
        }
        done[size_t(current->index)] = true;
        for (MTrigIdentityEdge* edge : current->out) {
            MTrigIdentityNode* target = edge->to;
            if (done[size_t(target->index)])
                continue;
            const int d = edge->cost + current->distance;
            if (target->distance == -1 || d < target->distance) {
                target->distance = d;
                target->predecessor = edge;
                open.emplace(d, target->index);
            }
        }
    }
    return -1;
}

void MTrigIdentityEngine::shortestDerivation(MTrigIdentityNode* first, MTrigIdentityNode* second,
                                             MTrigIdentityDerivation& out)
{
    MTrigIdentityDerivation forward;
    MTrigIdentityDerivation backward;
    const int cost1 = shortestPath(first, second, forward);
    const int cost2 = shortestPath(second, first, backward);
    if (cost1 > 0 && (cost2 < 0 || (cost2 > 0 && cost1 <= cost2)))
        out = std::move(forward);
    else
        out = std::move(backward);
}

MTrigIdentityEdge* MTrigIdentityEngine::findRepeatEdge(const MTrigIdentityEdge* edge) const
{
    for (MTrigIdentityEdge* next : edge->to->out) {
        if (next != edge && next->action == edge->action && next->mode == edge->mode)
            return next;
    }
    return nullptr;
}

void MTrigIdentityEngine::addRepeatShortcuts()
{
    const size_t count = edges.size();
    for (size_t i = 0; i < count; ++i) {
        const MTrigIdentityEdge* edge = edges[i].get();
        const MTrigIdentityEdge* last = findRepeatEdge(edge);
        if (!last)
            continue;
        int length = 1;
        while (const MTrigIdentityEdge* next = findRepeatEdge(last)) {
            if (++length > kMaxRepeatChain)
                return;
            last = next;
        }
        addEdge(edge->from, last->to, edge->action, edge->mode);
    }
}

void MTrigIdentityEngine::mergeCancelSteps()
{
    const size_t count = edges.size();
    for (size_t i = 0; i < count; ++i) {
        const MTrigIdentityEdge* cancel = edges[i].get();
        if (cancel->action != kCancel)
            continue;
        // The list of the target's edges may grow below; walk the ones there
        // now.
        const std::vector<MTrigIdentityEdge*> outs = cancel->to->out;
        for (const MTrigIdentityEdge* create : outs) {
            if (create->action != kCreateFactor || create->to == cancel->from)
                continue;
            if (fractionDivides(create->to->toExpression(), cancel->from->toExpression()))
                addEdge(cancel->from, create->to, kCancel, 5);
        }
    }
}

int MTrigIdentityEngine::cheapestCost(MTrigIdentityNode* from, MTrigIdentityNode* to) const
{
    using Entry = std::pair<int, int>;
    std::priority_queue<Entry, std::vector<Entry>, std::greater<Entry>> open;
    std::vector<int> cost(m_nodeList.size(), -1);
    cost[size_t(from->index)] = 0;
    open.emplace(0, from->index);
    while (!open.empty()) {
        const Entry top = open.top();
        open.pop();
        if (top.first != cost[size_t(top.second)])
            continue;
        const MTrigIdentityNode* current = m_nodeList[size_t(top.second)].get();
        if (current == to)
            return top.first;
        for (const MTrigIdentityEdge* edge : current->out) {
            const int d = top.first + edge->cost;
            int& known = cost[size_t(edge->to->index)];
            if (known == -1 || d < known) {
                known = d;
                open.emplace(d, edge->to->index);
            }
        }
    }
    return -1;
}

MTrigIdentityDerivation MTrigIdentityEngine::searchDerivation(int fewestLines)
{
    MExpression n1, d1, n2, d2;
    firstEnd.splitFraction(n1, d1);
    secondEnd.splitFraction(n2, d2);
    clearSearchGraph();
    MTrigIdentityNode* a = addNode(nullptr, n1, d1, kStart, 0);
    MTrigIdentityNode* b = addNode(nullptr, n2, d2, kStart, 0);
    MTrigIdentityDerivation result;
    if (!a || !b)
        return result;
    frontier = {a, b};
    int total = 2;
    int c = 0;
    bool found = false;
    for (int k = 1;; ++k) {
        if (searchStopped())
            return result;
        const int before = total;
        c = expandFrontier();
        total += c;
        if (isReachable(a, b) || isReachable(b, a)) {
            found = true;
            break;
        }
        if (k == 2 && total >= 4 * before)
            return result;
        if (c <= 0 || k >= maxExpansions)
            break;
    }
    if (!found)
        return result;
    if (fewestLines > 0) {
        // What comes below only adds edges, so the derivation costs at most
        // the cheapest path now (shortestDerivation keeps the cheaper
        // direction), and each of its steps costs at least kCheapestStep: a
        // path too cheap for fewestLines lines needs no more work.
        const int forward = cheapestCost(a, b);
        const int backward = cheapestCost(b, a);
        const int bound = forward < 0    ? backward
                          : backward < 0 ? forward
                                         : std::min(forward, backward);
        if (bound >= 0 && bound / kCheapestStep + 1 < fewestLines)
            return result;
    }
    if (c > 0)
        expandFrontier();
    addRepeatShortcuts();
    mergeCancelSteps();
    shortestDerivation(a, b, result);
    return result;
}

// ---- Accepting a derivation ------------------------------------------------

MTrigIdentityDerivation MTrigIdentityEngine::rememberedSearch(int fewestLines)
{
    if (!m_memo)
        return searchDerivation(fewestLines);
    if (const MTrigIdentityDerivation* known = knownSearch(firstEnd, secondEnd, fewestLines))
        return *known;
    MTrigIdentityDerivation result = searchDerivation(fewestLines);
    rememberSearch(firstEnd, secondEnd, fewestLines, result);
    return result;
}

const MTrigIdentityDerivation* MTrigIdentityEngine::knownSearch(const MExpression& first,
                                                                const MExpression& second,
                                                                int fewestLines) const
{
    const quint64 key = (quint64(first.hash()) << 32) | second.hash();
    const auto known = m_searches.find(key);
    // A search stopped for a longer proof than the one asked for now is
    // made again.
    if (known != m_searches.end() &&
        sameFraction(known->second.first, known->second.second, first, second) &&
        (known->second.shorterThan == 0 || known->second.shorterThan <= fewestLines))
        return &known->second.result;
    return nullptr;
}

void MTrigIdentityEngine::rememberSearch(const MExpression& first, const MExpression& second,
                                         int fewestLines, const MTrigIdentityDerivation& result)
{
    const quint64 key = (quint64(first.hash()) << 32) | second.hash();
    if (m_searches.size() >= memoLimit(kMaxMemoSearches))
        m_searches.clear();
    m_searches[key] = RememberedSearch{first, second, result, result.isEmpty() ? fewestLines : 0};
}

bool MTrigIdentityEngine::canSearchSideBySide() const
{
    // Searches side by side each have fewer threads for their frontiers and
    // none of the memo's rewrites. They win where the frontiers are small
    // and quickly rewritten, and one search leaves most threads idle: with
    // four processors or more, and tables in x alone. With two or three
    // processors, or with the identities' copies in 2x and 4x, whose
    // frontiers are large, the frontiers of one search keep the threads
    // busy, and searches side by side were slower.
    const int from = m_sideBySideFromForTest > 0 ? m_sideBySideFromForTest : kSideBySideCores;
    return m_spreadExpansions && !m_lender && arguments.empty() &&
           usableCores() >= std::max(2, from) && !MWorkBudget::anyOpen() &&
           !simplifyMemoIsOpen() && equivalenceSimplifyDepth() == 0;
}

int MTrigIdentityEngine::actionCost(int action, bool reciprocalQuotient)
{
    if (action >= 0)
        return reciprocalQuotient ? 11 : 10;
    switch (action) {
    case kCancel:
        return 10;
    case kCreateFactor:
        return 15;
    case kSineCosine:
        return 13;
    case kSimplify:
        return 12;
    default:
        return 0;
    }
}

int MTrigIdentityEngine::actionCost(int action) const
{
    return actionCost(action, action >= 0 && isReciprocalQuotientIdentity(action));
}

int MTrigIdentityEngine::inverseAction(int action)
{
    if (action == kCancel)
        return kCreateFactor;
    if (action == kCreateFactor)
        return kCancel;
    if (action >= 0)
        return action;
    applicationLog().add(0, "MTrigIdentityEngine::inverseAction -- Unknown action %d", action);
    return action;
}

bool MTrigIdentityEngine::usesCategory(const MTrigIdentityDerivation& derivation,
                                       int category) const
{
    for (size_t i = 1; i < derivation.steps.size(); ++i) {
        const int n = derivation.steps[i].action;
        if (n < 0)
            continue;
        int code = -1;
        for (const MTrigIdentityCategory& record : categories) {
            if (n >= record.first && n <= record.last) {
                code = record.code;
                break;
            }
        }
        if (code == -1)
            applicationLog().add(0, "Unable to find category of identity with index %d", n);
        if (code == category)
            return true;
    }
    return false;
}

namespace {

// A pair drawn ahead of its turn, and its search.
struct MTrigAheadSearch
{
    MExpression first;
    MExpression second;
    // The runtime generator just after the pair was drawn.
    quint32 drawState = 0;
    MTrigIdentityDerivation result;
    enum State
    {
        Waiting,
        UnderWay,
        Done
    };
    State state = Waiting;
    // Found in the memo, or searched by this thread's own engine, which
    // remembers it itself.
    bool remembered = false;
    // What the search threw on another thread, thrown here in its turn.
    std::exception_ptr failure;
    // The same ends as a pair drawn before it and not judged yet: the memo
    // has the search once that pair is judged.
    bool twin = false;
};

} // namespace

bool MTrigIdentityEngine::randomDerivation(MTrigIdentityDerivation& out, int category)
{
    out.clear();
    const MTrigIdentityMemoScope memo(*this);
    bool grown = false;
    // Pairs are drawn and searched one at a time as long as the first search
    // may be the last. Past it, as many pairs as there are processors are
    // drawn ahead and searched side by side, each on a thread the pool can
    // spare with an engine of m_searchers, or here when none is free, and
    // judged in the order they were drawn. What a pair draws and what its
    // search finds depend on nothing the other searches do, and once a pair
    // is taken the generator goes back to just after its draw, so that the
    // question is the one the pairs drawn one at a time make.
    const size_t widest = canSearchSideBySide() ? size_t(usableCores()) : 1;
    size_t width = 1;
    std::deque<std::unique_ptr<MTrigAheadSearch>> ahead;
    // What this thread shares with the searches on other threads, held by
    // each of them until it has let go of the lock for the last time.
    struct Shared
    {
        std::mutex mutex;
        std::condition_variable searchDone;
        // The searchers no search is using.
        std::vector<MTrigIdentityEngine*> idle;
        std::atomic<bool> stop{false};
        size_t underWay = 0;
        // Searches ended on other threads so far.
        size_t finished = 0;
    };
    const auto shared = std::make_shared<Shared>();
    std::mutex& mutex = shared->mutex;
    std::condition_variable& searchDone = shared->searchDone;
    std::vector<MTrigIdentityEngine*>& idle = shared->idle;
    std::atomic<bool>& stop = shared->stop;
    size_t& underWay = shared->underWay;
    size_t& finished = shared->finished;
    const qint64 defaultSteps = MWorkBudget::defaultSteps();
    const int fewestLines = minSteps;
    // The ends as the last draw left them, which a derivation refused at
    // the end leaves behind.
    MExpression drawnFirst;
    MExpression drawnSecond;
    for (const auto& searcher : m_searchers) {
        searcher->m_stop = &stop;
        idle.push_back(searcher.get());
    }

    // Hands a waiting search to an idle thread of the pool; false when the
    // pool has none.
    const auto startOnPool = [&](MTrigAheadSearch* next) {
        MTrigIdentityEngine* searcher = nullptr;
        {
            const std::lock_guard<std::mutex> lock(mutex);
            if (idle.empty()) {
                auto made = std::make_unique<MTrigIdentityEngine>();
                made->m_lender = this;
                made->m_memoEnabled = false;
                made->m_stop = &stop;
                idle.push_back(made.get());
                m_searchers.push_back(std::move(made));
            }
            searcher = idle.back();
            searcher->maxExpansions = maxExpansions;
            searcher->maxNodeSize = maxNodeSize;
            searcher->nodeKeyForTest = nodeKeyForTest;
            idle.pop_back();
            next->state = MTrigAheadSearch::UnderWay;
            ++underWay;
        }
        const auto run = [shared, next, searcher, defaultSteps, fewestLines] {
            const MWorkBudget::DefaultSteps steps(defaultSteps);
            {
                // The ends were written by the drawing thread.
                const std::lock_guard<std::mutex> lock(shared->mutex);
                searcher->firstEnd = next->first;
                searcher->secondEnd = next->second;
            }
            MTrigIdentityDerivation found;
            std::exception_ptr failure;
            try {
                found = searcher->searchDerivation(fewestLines);
                searcher->clearSearchGraph();
            } catch (...) {
                failure = std::current_exception();
            }
            const std::lock_guard<std::mutex> lock(shared->mutex);
            next->result = std::move(found);
            next->failure = failure;
            next->state = MTrigAheadSearch::Done;
            shared->idle.push_back(searcher);
            --shared->underWay;
            ++shared->finished;
            shared->searchDone.notify_all();
        };
        if (tryRunOnIdleThread(run))
            return true;
        const std::lock_guard<std::mutex> lock(mutex);
        next->state = MTrigAheadSearch::Waiting;
        idle.push_back(searcher);
        --underWay;
        return false;
    };
    // Searches a waiting pair on this thread, with this engine's memo.
    const auto searchHere = [&](MTrigAheadSearch& next) {
        {
            const std::lock_guard<std::mutex> lock(mutex);
            next.state = MTrigAheadSearch::UnderWay;
        }
        firstEnd = next.first;
        secondEnd = next.second;
        MTrigIdentityDerivation found = rememberedSearch(minSteps);
        const std::lock_guard<std::mutex> lock(mutex);
        next.result = std::move(found);
        next.remembered = true;
        next.state = MTrigAheadSearch::Done;
    };
    // No search under way is wanted any more; returns once none is.
    const auto stopSearches = [&] {
        stop = true;
        std::unique_lock<std::mutex> lock(mutex);
        searchDone.wait(lock, [&] { return underWay == 0; });
        stop = false;
    };
    // However this call ends, no search of its pairs outlives it, and no
    // searcher keeps the flag that goes with it.
    struct StopAtEnd
    {
        const std::function<void()> stop;
        ~StopAtEnd() { stop(); }
    } stopAtEnd{[&] {
        stopSearches();
        for (const auto& searcher : m_searchers)
            searcher->m_stop = nullptr;
    }};

    // The pairs drawn ahead whose search is not done: pairs found in the
    // memo leave room for others, up to a bound on the pairs held.
    const auto unfinished = [&] {
        const std::lock_guard<std::mutex> lock(mutex);
        size_t count = 0;
        for (const auto& pending : ahead)
            count += pending->state != MTrigAheadSearch::Done ? 1 : 0;
        return count;
    };
    constexpr size_t kMaxAhead = 4;
    int search = 0;
    bool missed = false;
    for (;;) {
        while (!missed && unfinished() < width &&
               ahead.size() < (width == 1 ? 1 : kMaxAhead * width) &&
               search + int(ahead.size()) < kMaxSearches) {
            const bool picked = pickCandidatePair();
            drawnFirst = firstEnd;
            drawnSecond = secondEnd;
            if (!picked) {
                missed = true;
                break;
            }
            auto next = std::make_unique<MTrigAheadSearch>();
            next->first = firstEnd;
            next->second = secondEnd;
            next->drawState = runtimeRandState();
            const auto sameEnds = [&](const std::unique_ptr<MTrigAheadSearch>& pending) {
                return sameFraction(pending->first, pending->second, firstEnd, secondEnd);
            };
            if (const MTrigIdentityDerivation* known =
                    m_memo ? knownSearch(firstEnd, secondEnd, minSteps) : nullptr) {
                next->result = *known;
                next->remembered = true;
                next->state = MTrigAheadSearch::Done;
            } else if (m_memo && std::any_of(ahead.begin(), ahead.end(), sameEnds)) {
                next->twin = true;
                next->remembered = true;
                next->state = MTrigAheadSearch::Done;
            } else if (width > 1) {
                startOnPool(next.get());
            }
            ahead.push_back(std::move(next));
        }
        if (ahead.empty()) {
            if (!missed)
                break;
            missed = false;
            ++search;
            // One batch more may bring a pair; a pool that still has none
            // gives the question up.
            firstEnd = drawnFirst;
            secondEnd = drawnSecond;
            if (grown)
                return false;
            grown = true;
            addRandomExpressions(kPoolBatch);
            continue;
        }
        // Until the oldest pair's search is done, this thread keeps drawing
        // pairs and hands them, the oldest first, to threads as they come
        // free, and searches one itself only when no search is under way:
        // searching here while the others' searches end would leave their
        // threads without new pairs.
        MTrigAheadSearch& head = *ahead.front();
        MTrigAheadSearch* waiting = nullptr;
        size_t searching = 0;
        size_t seen = 0;
        bool headDone = false;
        {
            const std::lock_guard<std::mutex> lock(mutex);
            headDone = head.state == MTrigAheadSearch::Done;
            for (const auto& pending : ahead) {
                if (pending->state == MTrigAheadSearch::Waiting) {
                    waiting = pending.get();
                    break;
                }
            }
            searching = underWay;
            seen = finished;
        }
        if (!headDone) {
            if (waiting && width > 1 && startOnPool(waiting))
                continue;
            if (waiting && searching == 0) {
                searchHere(*waiting);
                continue;
            }
            std::unique_lock<std::mutex> lock(mutex);
            searchDone.wait(lock, [&] {
                return head.state == MTrigAheadSearch::Done || finished != seen;
            });
            continue;
        }
        std::unique_ptr<MTrigAheadSearch> judged = std::move(ahead.front());
        ahead.pop_front();
        ++search;
        if (judged->failure)
            std::rethrow_exception(judged->failure);
        if (judged->twin) {
            // Its twin's search, unless the memo has been emptied since.
            const MTrigIdentityDerivation* known =
                knownSearch(judged->first, judged->second, minSteps);
            if (known) {
                judged->result = *known;
            } else {
                firstEnd = judged->first;
                secondEnd = judged->second;
                judged->result = rememberedSearch(minSteps);
            }
        }
        if (m_memo && !judged->remembered)
            rememberSearch(judged->first, judged->second, minSteps, judged->result);
        out = std::move(judged->result);
        const int lines = out.count();
        if ((category <= 0 || usesCategory(out, category)) && lines >= 1 && lines <= maxSteps &&
            lines >= minSteps) {
            stopSearches();
            firstEnd = judged->first;
            secondEnd = judged->second;
            runtimeSrand(judged->drawState);
            writeStepTexts(out);
            return true;
        }
        width = widest;
    }
    firstEnd = drawnFirst;
    secondEnd = drawnSecond;
    out.clear();
    return false;
}

// ---- Step texts ------------------------------------------------------------

void MTrigIdentityEngine::writeStepTexts(MTrigIdentityDerivation& derivation) const
{
    if (derivation.isEmpty())
        return;
    MTable table;
    fillStepTable(derivation, table);
    derivation.setStepTexts(new MMathList(table.toMathList()));
}

void MTrigIdentityEngine::fillStepTable(const MTrigIdentityDerivation& derivation,
                                        MTable& table) const
{
    const int lines = derivation.count();
    if (lines == 0)
        return;
    table.setSize(lines, 2);
    table.entry(0, 0)->setContent(MMathList(MMathObject(derivation.steps[0].expression)));
    for (int i = 1; i < lines; ++i) {
        const MTrigIdentityStep& step = derivation.steps[size_t(i)];
        table.entry(i, 0)->setContent(MMathList(MMathObject(step.expression)));
        MMathList reason;
        switch (step.action) {
        case kSimplify:
            reason.add(MMathObject(CString(tr("Simplify"))));
            break;
        case kSineCosine:
            reason.add(MMathObject(CString(tr("Decompose into sine and cosine"))));
            break;
        case kCreateFactor:
            reason.add(MMathObject(CString(tr("Create a common factor"))));
            break;
        case kCancel:
            reason.add(MMathObject(CString(tr("Cancel common factors"))));
            break;
        default:
            if (step.action >= 0 && step.action < int(identities.size())) {
                reason.add(MMathObject(CString(tr("Use "))));
                reason.add(MMathObject(identities[size_t(step.action)]->toEquation()));
            }
            break;
        }
        reason.setFontSize(kReasonFontSize);
        reason.setTextColor(kReasonColour);
        table.entry(i - 1, 1)->setContent(reason);
    }
    table.entry(lines - 1, 1)->setContent(MMathList(MMathObject("\u25A0")));
    table.setAllVerticalAlignment(2);
    table.setAllBottomMargin(kCellBottomMargin);
    table.getColumn(1).setLeftMargin(kReasonLeftMargin);
}
