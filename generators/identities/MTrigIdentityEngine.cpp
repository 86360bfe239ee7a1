/*
 * Loads tables of trig identities along with the seed expressions they suggest. It then grows a
 * pool of random expressions from those seeds and files them by numeric fingerprint, so
 * expressions filed together are candidate pairs. Each table is appended to identities and
 * recorded as a category with an inclusive index range. Growth runs in batches: seed combinations
 * are drawn, simplified and filed, then each group is reduced by a common factor and a common
 * addend and refiled. Groups of one are pruned once enough pairs exist. An optional memo, tied to
 * the current seeds, keeps simplified combinations and group reductions.
 */
#include "generators/identities/MTrigIdentityEngine.h"

#include "generators/common/CommonAddend.h"
#include "util/core/NumericHelpers.h"
#include "util/core/Random.h"

#include <QCoreApplication>

#include <unordered_map>

namespace {

constexpr int kFactoredMode = 601;
constexpr int kStandardMode = 600;
// The pool offers enough pairs to draw from once it has this many.
constexpr int kEnoughPairs = 2000;

} // namespace

MTrigIdentityEngine::MTrigIdentityEngine() = default;

// Destruction clears the search graph first.
MTrigIdentityEngine::~MTrigIdentityEngine()
{
    clearSearchGraph();
}

// Translations are looked up under the MTrigIdentityEngine context.
QString MTrigIdentityEngine::tr(const char* text)
{
    return QCoreApplication::translate("MTrigIdentityEngine", text);
}

// ---- Tables ----------------------------------------------------------------

void MTrigIdentityEngine::addIdentity(std::vector<std::unique_ptr<MTrigIdentity>>& table,
                                      const char* left, const char* right)
{
    table.push_back(std::make_unique<MTrigIdentity>(MExpression(left), MExpression(right)));
}

void MTrigIdentityEngine::addSeeds(std::initializer_list<const char*> texts)
{
    for (const char* text : texts)
        seeds.emplace_back(text);
}

// first and last are inclusive indexes into identities: with 25 identities already held, a table
// of 15 covers 25 to 39. An empty table gives last = first - 1, so no index falls in its range.
void MTrigIdentityEngine::addTable(std::vector<std::unique_ptr<MTrigIdentity>> table, int code)
{
    MTrigIdentityCategory category;
    category.first = int(identities.size());
    category.last = category.first + int(table.size()) - 1;
    category.code = code;
    categories.push_back(category);
    for (auto& identity : table)
        identities.push_back(std::move(identity));
}

// Each identity is followed by its variants in 2x, 3x, 4x and x/2, so a table of five becomes 25.
// The variants are made before the original is moved into the result.
void MTrigIdentityEngine::addArgumentVariants(std::vector<std::unique_ptr<MTrigIdentity>>& list)
{
    static const char* const kArguments[] = {"2x", "3x", "4x", "x/2"};
    std::vector<std::unique_ptr<MTrigIdentity>> result;
    for (auto& identity : list) {
        std::vector<std::unique_ptr<MTrigIdentity>> variants;
        for (const char* argument : kArguments)
            variants.push_back(identity->withArgument(MExpression(argument)));
        result.push_back(std::move(identity));
        for (auto& variant : variants)
            result.push_back(std::move(variant));
    }
    list = std::move(result);
}

void MTrigIdentityEngine::addReciprocalQuotientIdentities()
{
    std::vector<std::unique_ptr<MTrigIdentity>> table;
    addIdentity(table, "csc(x)", "1/sin(x)");
    addIdentity(table, "sec(x)", "1/cos(x)");
    addIdentity(table, "cot(x)", "1/tan(x)");
    addIdentity(table, "tan(x)", "sin(x)/cos(x)");
    addIdentity(table, "cot(x)", "cos(x)/sin(x)");
    addArgumentVariants(table);
    addTable(std::move(table), MTrigIdentityCategory::kReciprocalQuotient);
    // Seeds repeat across tables (1 appears here and in the Pythagorean list). Repeats stay, so
    // such a seed is drawn more often.
    addSeeds({"sin(x)", "cos(x)", "tan(x)", "sec(x)", "csc(x)", "cot(x)", "1"});
}

void MTrigIdentityEngine::addPythagoreanIdentities()
{
    std::vector<std::unique_ptr<MTrigIdentity>> table;
    addIdentity(table, "sin(x)^2 + cos(x)^2", "1");
    addIdentity(table, "tan(x)^2 + 1", "sec(x)^2");
    addIdentity(table, "cot(x)^2 + 1", "csc(x)^2");
    addArgumentVariants(table);
    addTable(std::move(table), MTrigIdentityCategory::kPythagorean);
    addSeeds({"sin(x)^2", "cos(x)^2", "tan(x)^2", "sec(x)^2", "csc(x)^2", "cot(x)^2", "1"});
}

void MTrigIdentityEngine::addDoubleAngleIdentities()
{
    std::vector<std::unique_ptr<MTrigIdentity>> table;
    addIdentity(table, "sin(2x)", "2*sin(x)*cos(x)");
    addIdentity(table, "cos(2x)", "cos(x)*cos(x) - sin(x)*sin(x)");
    addIdentity(table, "cos(2x)", "2*cos(x)*cos(x) - 1");
    addIdentity(table, "cos(2x)", "1 - 2*sin(x)*sin(x)");
    addIdentity(table, "tan(2x)", "2*tan(x)/(1-tan(x)*tan(x))");
    addIdentity(table, "sin(4x)", "2*sin(2x)*cos(2x)");
    addIdentity(table, "cos(4x)", "cos(2x)*cos(2x) - sin(2x)*sin(2x)");
    addIdentity(table, "cos(4x)", "2*cos(2x)*cos(2x) - 1");
    addIdentity(table, "cos(4x)", "1 - 2*sin(2x)*sin(2x)");
    addIdentity(table, "tan(4x)", "2*tan(2x)/(1-tan(2x)*tan(2x))");
    // Double-angle identities get no argument variants; the table lists its 4x rows itself.
    addTable(std::move(table), MTrigIdentityCategory::kDoubleAngle);
    addSeeds({"tan(x)", "sin(2x)", "cos(2x)", "tan(2x)", "sin(4x)", "cos(4x)", "tan(4x)",
              "2*sin(x)*cos(x)", "2*sin(x)*sin(x)", "2*cos(x)*cos(x)", "1 - tan(x)*tan(x)"});
}

void MTrigIdentityEngine::addPowerReducingIdentities()
{
    std::vector<std::unique_ptr<MTrigIdentity>> table;
    addIdentity(table, "sin(x)^2", "(1 - cos(2x))/2");
    addIdentity(table, "cos(x)^2", "(1 + cos(2x))/2");
    addIdentity(table, "tan(x)^2", "(1 - cos(2x))/(1 + cos(2x))");
    addTable(std::move(table), MTrigIdentityCategory::kPowerReducing);
    addSeeds({"sin(x)^2", "cos(x)^2", "tan(x)^2", "1+cos(2x)", "1-cos(2x)", "2"});
}

void MTrigIdentityEngine::loadMultipleAngleIdentities()
{
    addReciprocalQuotientIdentities();
    addPythagoreanIdentities();
    addDoubleAngleIdentities();
    addPowerReducingIdentities();
    // After this load, only expressions holding 2x or 4x pass containsArgument.
    // loadFundamentalIdentities adds no arguments, and an empty list accepts every expression.
    arguments.emplace_back("2x");
    arguments.emplace_back("4x");
}

void MTrigIdentityEngine::loadFundamentalIdentities()
{
    addReciprocalQuotientIdentities();
    addPythagoreanIdentities();
}

// Reads the lender's categories when one is set, and checks only the first reciprocal-quotient
// category. Both loaders add that table first, so on a fresh engine it spans indexes 0 to 24.
bool MTrigIdentityEngine::isReciprocalQuotientIdentity(int index) const
{
    for (const MTrigIdentityCategory& category : m_lender ? m_lender->categories : categories) {
        if (category.code == MTrigIdentityCategory::kReciprocalQuotient)
            return index >= category.first && index <= category.last;
    }
    return false;
}

// ---- Pool ------------------------------------------------------------------

void MTrigIdentityEngine::addExpression(const MExpression& e)
{
    // knownHashes keeps one expression per structural hash, and expressions with the same numeric
    // fingerprint share a group.
    const quint32 h = e.hash();
    if (!knownHashes.insert(h).second)
        return;
    MTrigIdentityEntry entry;
    entry.hash = h;
    entry.key = e.numericFingerprint();
    entry.expression = e;
    groups[entry.key].push_back(std::move(entry));
}

namespace {

// u, v and w combined as the random expressions combine them: kind 0 is u,
// kind 1 one of four operations on u and v, kind 2 one of fifteen on all
// three.
MExpression combination(int kind, int operation, const MExpression& u, const MExpression& v,
                        const MExpression& w)
{
    // Kind 0 ignores v and w, and kind 1 ignores w. Any operation outside the listed cases falls
    // to the last one.
    if (kind == 0)
        return u;
    if (kind == 1) {
        switch (operation) {
        case 1:
            return u * v;
        case 2:
            return u / v;
        case 3:
            return u + v;
        default:
            return u - v;
        }
    }
    switch (operation) {
    case 1:
        return (u * v) * w;
    case 2:
        return (u * v) / w;
    case 3:
        return (u * v) + w;
    case 4:
        return (u * v) - w;
    case 5:
        return u / (v * w);
    case 6:
        return u / (v + w);
    case 7:
        return u / (v - w);
    case 8:
        return u + (v * w);
    case 9:
        return (u + v) / w;
    case 10:
        return (u + v) + w;
    case 11:
        return (u + v) - w;
    case 12:
        return u - (v * w);
    case 13:
        return (u - v) / w;
    case 14:
        return (u - v) + w;
    default:
        return (u - v) - w;
    }
}

// A combination of seeds simplified, with what the pool asks of it.
struct MemoCombination
{
    MExpression expression;
    int size = 0;
    bool wellFormed = false;
};

// A group of the pool as reduceGroup found it and left it.
struct MemoReduction
{
    std::vector<MExpression> before;
    // after stays empty when changed is false.
    bool changed = false;
    std::vector<MExpression> after;
};

// a and b are the same tree in the same simplification states.
bool sameForm(const MExpression& a, const MExpression& b)
{
    // Compares each node's state and child count down the whole tree.
    if (a.state() != b.state() || a.childCount() != b.childCount())
        return false;
    for (int i = 0; i < a.childCount(); ++i) {
        if (!sameForm(*a.child(i), *b.child(i)))
            return false;
    }
    return true;
}

bool sameSeeds(const std::vector<MExpression>& a, const std::vector<MExpression>& b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i) {
        // Both the trees and their states must match, so a memo entry is reused only for the input
        // it was made from.
        if (!a[i].isIdentical(b[i]) || !sameForm(a[i], b[i]))
            return false;
    }
    return true;
}

bool sameMembers(const std::vector<MExpression>& a, const std::vector<MTrigIdentityEntry>& b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (!a[i].isIdentical(b[i].expression) || !sameForm(a[i], b[i].expression))
            return false;
    }
    return true;
}

// Past these counts a part of the memo is forgotten and filled again.
constexpr size_t kMaxMemoCombinations = 10000;
constexpr size_t kMaxMemoReductionMembers = 10000;

} // namespace

// A pool meets the same combination of seeds again and again, and reduces
// the same groups batch after batch: the simplified combinations and the
// reductions are kept for the engine's seeds (compared tree by tree), bounded
// in number. What either gives depends on its input alone.
struct MTrigIdentityPoolMemo
{
    std::vector<MExpression> seeds;
    std::unordered_map<quint32, MemoCombination> combinations;
    // Groups by the hashes of their members in order.
    std::unordered_map<quint64, std::vector<MemoReduction>> reductions;
    // The sum of before and after sizes over every kept reduction, checked against the members'
    // bound.
    size_t reductionMembers = 0;
};

void MTrigIdentityEngine::PoolMemoDeleter::operator()(MTrigIdentityPoolMemo* memo) const
{
    delete memo;
}

MTrigIdentityPoolMemo* MTrigIdentityEngine::poolMemo()
{
    // The key of a combination holds a seed's index in a byte.
    if (!m_memoEnabled || seeds.size() > 255)
        return nullptr;
    // A memo made for other seeds is dropped whole, and the new one takes a copy of the current
    // seeds.
    if (!m_poolMemo || !sameSeeds(m_poolMemo->seeds, seeds)) {
        m_poolMemo.reset(new MTrigIdentityPoolMemo);
        m_poolMemo->seeds = seeds;
    }
    return m_poolMemo.get();
}

size_t MTrigIdentityEngine::memoEntryCount() const
{
    size_t count = 0;
    if (m_poolMemo)
        count += m_poolMemo->combinations.size() + m_poolMemo->reductionMembers;
    return count + searchMemoEntryCount();
}

// Adds the two pool limits to the search memo's bound, just as memoEntryCount adds the matching
// counts.
size_t MTrigIdentityEngine::memoEntryBound() const
{
    return memoLimit(kMaxMemoCombinations) + memoLimit(kMaxMemoReductionMembers) +
           searchMemoEntryBound();
}

void MTrigIdentityEngine::setMemoEnabled(bool on)
{
    m_memoEnabled = on;
    // Turning the memo off drops everything it held.
    if (!on)
        clearMemo();
}

void MTrigIdentityEngine::clearMemo()
{
    // The pool memo, the search memos and the side table all go, and m_sideCount returns to 0.
    m_poolMemo.reset();
    m_ownMemo.reset();
    m_searches.clear();
    m_sides.clear();
    m_sideCount = 0;
}

bool MTrigIdentityEngine::randomExpression(MExpression& out)
{
    return randomExpression(out, poolMemo());
}

bool MTrigIdentityEngine::randomExpression(MExpression& out, MTrigIdentityPoolMemo* memo)
{
    if (seeds.empty())
        return false;
    // Each draw picks a kind and three seed indexes from 0 to last, making up to
    // kMaxExpressionDraws draws. The result is false when there are no seeds or no draw yields a
    // fitting expression.
    const int last = int(seeds.size()) - 1;
    for (int draw = 0; draw < kMaxExpressionDraws; ++draw) {
        const int kind = randomWeightedIndex(33, 34);
        const int i = randomInt(0, last);
        const int j = randomInt(0, last);
        const int k = randomInt(0, last);
        int operation = 0;
        if (kind == 1)
            operation = randomInt(1, 4);
        else if (kind == 2)
            operation = randomInt(1, 15);
        const MemoCombination* made = nullptr;
        MemoCombination fresh;
        // What the combination does not use stays out of its key.
        const quint32 key = quint32(kind) | quint32(operation) << 2 | quint32(i) << 8 |
                            quint32(kind >= 1 ? j : 0) << 16 | quint32(kind == 2 ? k : 0) << 24;
        if (memo) {
            const auto found = memo->combinations.find(key);
            if (found != memo->combinations.end())
                made = &found->second;
        }
        if (!made) {
            fresh.expression = combination(kind, operation, seeds[size_t(i)], seeds[size_t(j)],
                                           seeds[size_t(k)]);
            fresh.expression.simplify(kFactoredMode);
            fresh.size = fresh.expression.complexity();
            fresh.wellFormed = fresh.expression.isWellFormed();
            if (memo) {
                // A full map is emptied at once rather than trimmed.
                if (memo->combinations.size() >= memoLimit(kMaxMemoCombinations))
                    memo->combinations.clear();
                // made points either into the map or at fresh, and both live until this draw ends.
                made = &memo->combinations.emplace(key, fresh).first->second;
            } else {
                made = &fresh;
            }
        }
        // The size bounds are inclusive, and a malformed result is rejected however small it is.
        if (made->size >= minComplexity && made->size <= maxComplexity && made->wellFormed) {
            out = made->expression;
            return true;
        }
    }
    return false;
}

void MTrigIdentityEngine::addRandomExpressions(int count)
{
    // The integers -2 to 2 are filed first in each batch. After the first batch the hash check
    // turns them away unless reduction or pruning has forgotten them.
    for (int n = -2; n <= 2; ++n)
        addExpression(MExpression(n));
    // The seeds stay as they are for the whole batch.
    MTrigIdentityPoolMemo* memo = poolMemo();
    for (int i = 0; i < count; ++i) {
        MExpression e;
        if (randomExpression(e, memo))
            addExpression(e);
    }
    // Reduction runs once per batch, after all new expressions are filed.
    reduceGroups();
}

bool MTrigIdentityEngine::reduceGroup(std::vector<MTrigIdentityEntry>& members)
{
    // A lone member has nothing to share.
    if (members.size() < 2)
        return false;
    bool changed = false;
    // The common factor is folded across the members, stopping once it reaches 1. If it yields 2
    // for 2·u and 2·v, the members become u and v.
    MExpression g = greatestCommonFactor(members[0].expression, members[1].expression);
    for (size_t i = 2; i < members.size() && !g.equalsInteger(1); ++i)
        g = greatestCommonFactor(g, members[i].expression);
    // A zero or broken factor divides nothing.
    if (!g.equalsInteger(1) && !g.equalsInteger(0) && g.isWellFormed()) {
        for (MTrigIdentityEntry& member : members) {
            member.expression /= g;
            member.expression.simplify(kFactoredMode);
        }
        changed = true;
    }
    MExpression t;
    // The common addend is folded the same way, and a zero addend or a failed step ends the fold.
    // Members change only if every step succeeded.
    bool on = commonAddend(members[0].expression, members[1].expression, t) && !t.equalsInteger(0);
    for (size_t i = 2; i < members.size() && on; ++i) {
        MExpression next;
        on = commonAddend(t, members[i].expression, next) && !next.equalsInteger(0);
        t = std::move(next);
    }
    if (on) {
        for (MTrigIdentityEntry& member : members) {
            member.expression -= t;
            // After the subtraction, members pass through the standard mode and then back to the
            // factored form.
            member.expression.simplify(kStandardMode);
            member.expression.simplify(kFactoredMode);
        }
        changed = true;
    }
    return changed;
}

void MTrigIdentityEngine::reduceGroups()
{
    MTrigIdentityPoolMemo* memo = poolMemo();
    // The groups as they stand when the walk starts; groups that re-filing
    // makes or changes are examined at the next walk.
    std::vector<int> keys;
    // Iterating the map itself would break, because re-filing erases and adds groups during the
    // walk.
    keys.reserve(groups.size());
    for (const auto& group : groups)
        keys.push_back(group.first);
    for (int key : keys) {
        auto found = groups.find(key);
        if (found == groups.end())
            continue;
        if (found->second.size() < 2)
            continue;
        std::vector<MTrigIdentityEntry> members;
        if (memo) {
            // The signature starts from the member count and folds in each hash in order. Groups
            // that collide are told apart by sameMembers.
            quint64 signature = found->second.size();
            for (const MTrigIdentityEntry& entry : found->second)
                signature = signature * 1000003u + entry.hash;
            std::vector<MemoReduction>& known = memo->reductions[signature];
            const MemoReduction* hit = nullptr;
            for (const MemoReduction& reduction : known) {
                if (sameMembers(reduction.before, found->second)) {
                    hit = &reduction;
                    break;
                }
            }
            if (hit) {
                // A group known to stay as it is needs no re-filing.
                if (!hit->changed)
                    continue;
                // Entries rebuilt from the memo carry only expressions; addExpression recomputes
                // the hash and key when they are filed.
                for (const MExpression& e : hit->after) {
                    MTrigIdentityEntry entry;
                    entry.expression = e;
                    members.push_back(std::move(entry));
                }
            } else {
                MemoReduction reduction;
                for (const MTrigIdentityEntry& entry : found->second)
                    reduction.before.push_back(entry.expression);
                members = found->second;
                reduction.changed = reduceGroup(members);
                if (reduction.changed) {
                    for (const MTrigIdentityEntry& entry : members)
                        reduction.after.push_back(entry.expression);
                }
                // A reduction larger than the whole bound is not kept.
                const size_t size = reduction.before.size() + reduction.after.size();
                const size_t limit = memoLimit(kMaxMemoReductionMembers);
                const bool changed = reduction.changed;
                if (size <= limit) {
                    // When the new reduction would pass the bound, all kept reductions are dropped
                    // first.
                    if (memo->reductionMembers + size > limit) {
                        memo->reductions.clear();
                        memo->reductionMembers = 0;
                    }
                    memo->reductionMembers += size;
                    memo->reductions[signature].push_back(std::move(reduction));
                }
                if (!changed)
                    continue;
            }
        } else {
            members = found->second;
            if (!reduceGroup(members))
                continue;
        }
        // Old hashes are forgotten so the reduced members, even unchanged ones, can be filed
        // again.
        for (const MTrigIdentityEntry& old : found->second)
            knownHashes.erase(old.hash);
        groups.erase(found);
        for (const MTrigIdentityEntry& member : members)
            addExpression(member.expression);
    }
}

void MTrigIdentityEngine::prune()
{
    // A group of fewer than two members offers no pair. Its hashes are forgotten so the same
    // expressions may come back later.
    for (auto it = groups.begin(); it != groups.end();) {
        if (it->second.size() < 2) {
            for (const MTrigIdentityEntry& member : it->second)
                knownHashes.erase(member.hash);
            it = groups.erase(it);
        } else {
            ++it;
        }
    }
}

int MTrigIdentityEngine::countCandidatePairs() const
{
    int total = 0;
    // Each group of n members gives n·(n-1)/2 pairs, so four members give 6.
    for (const auto& group : groups)
        total += binomialCoefficient(int(group.second.size()), 2);
    return total;
}

bool MTrigIdentityEngine::containsArgument(const MExpression& e) const
{
    // With no arguments loaded, every expression counts.
    if (arguments.empty())
        return true;
    for (const MExpression& argument : arguments) {
        if (e.containsSubexpression(argument))
            return true;
    }
    return false;
}

void MTrigIdentityEngine::growPool()
{
    // The first call always adds a batch.
    if (!m_poolStarted) {
        m_poolStarted = true;
        addRandomExpressions(kPoolBatch);
        return;
    }
    // Later calls add a batch only while fewer than kEnoughPairs (2000) pairs exist. They prune
    // once a batch reaches that count, so pruning here runs only when the pool offers enough
    // pairs.
    if (countCandidatePairs() < kEnoughPairs) {
        addRandomExpressions(kPoolBatch);
        if (countCandidatePairs() >= kEnoughPairs)
            prune();
    }
}

void MTrigIdentityEngine::setStepRange(int minimum, int maximum)
{
    // The bounds are stored as given; minimum is not checked against maximum.
    minSteps = minimum;
    maxSteps = maximum;
}
