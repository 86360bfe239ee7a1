#include "Common/expression/MSimplifyMemo.h"

#include "Common/expression/MExpression.h"
#include "Common/expression/MSimplifyOptions.h"
#include "Common/expression/MWorkBudget.h"
#include "Common/numbers/MTerm.h"
#include "Common/numbers/MVariableFactor.h"
#include "Common/numbers/MVariableList.h"

#include <cstring>
#include <deque>
#include <exception>
#include <string>
#include <unordered_map>

namespace {

struct Remembered
{
    MExpression result;
    // How much deeper than the node the pass nested.
    int headroom = 0;
};

struct MemoTable
{
    std::unordered_map<std::string, Remembered> entries;
    // The nodes of the remembered results: a tree of n nodes nested d deep
    // would otherwise keep n * d of them.
    qint64 storedNodes = 0;
};

// Past this many stored nodes (some 40 MB) nothing more is remembered.
constexpr qint64 kMaxStoredNodes = 100000;

qint64 nodeCount(const MExpression& e)
{
    qint64 count = 1;
    for (int i = 0; i < e.childCount(); ++i) {
        count += nodeCount(*e.child(i));
    }
    return count;
}

// A scope is open on this thread; its table is made when the first result
// is remembered (most scopes, such as a comparison's, remember nothing).
thread_local bool t_scopeOpen = false;
thread_local MemoTable* t_table = nullptr;
thread_local int t_maxDepth = 0;
thread_local int t_spentCount = 0;

// The keys of the entries open on this thread, one slot for each level of
// nesting. Entries open and close in stack order; a slot keeps its room from
// one entry to the next, so that a key costs no allocation (a key of its own
// for each entry was a tenth of the allocations of a proof search).
thread_local std::deque<std::string> t_keys;
thread_local size_t t_openKeys = 0;

// The depth of the smallest subtree that is remembered.
constexpr int kMinLevels = 3;

bool isPlainNodeType(int type)
{
    switch (type) {
    case MExpression::Sum:
    case MExpression::Product:
    case MExpression::Quotient:
    case MExpression::Power:
    case MExpression::TermNode:
    case MExpression::AbsoluteValue:
    case MExpression::Root:
    case MExpression::Logarithm:
    case MExpression::Sine:
    case MExpression::Cosine:
    case MExpression::Tangent:
    case MExpression::Secant:
    case MExpression::Cosecant:
    case MExpression::Cotangent:
    case MExpression::InverseSine:
    case MExpression::InverseCosine:
    case MExpression::InverseTangent:
    case MExpression::InverseSecant:
    case MExpression::InverseCosecant:
    case MExpression::InverseCotangent:
    case MExpression::GreatestInteger:
    case MExpression::Factorial:
    case MExpression::Permutations:
    case MExpression::Combinations:
        return true;
    default:
        return false;
    }
}

// Gathers a key's fields and appends them to the key a buffer at a time:
// appending each field on its own was most of the cost of a key.
class KeyWriter
{
public:
    explicit KeyWriter(std::string& key) : m_key(key) {}
    ~KeyWriter() { flush(); }
    KeyWriter(const KeyWriter&) = delete;
    KeyWriter& operator=(const KeyWriter&) = delete;

    template <typename T> void put(T value)
    {
        static_assert(sizeof value <= sizeof m_buffer, "a field fits the buffer");
        if (m_used + sizeof value > sizeof m_buffer) {
            flush();
        }
        std::memcpy(m_buffer + m_used, &value, sizeof value);
        m_used += sizeof value;
    }
    void flush()
    {
        m_key.append(m_buffer, m_used);
        m_used = 0;
    }

private:
    std::string& m_key;
    char m_buffer[256];
    size_t m_used = 0;
};

void putNumber(KeyWriter& key, const MNumber& n)
{
    key.put(qint32(n.kind()));
    key.put(n.isImaginary());
    if (n.isDecimal()) {
        key.put(n.toDouble());
    } else if (n.isFraction()) {
        key.put(n.numerator().intValue());
        key.put(n.denominator().intValue());
    } else if (n.isIntegerKind()) {
        key.put(n.intValue());
    }
}

// Writes everything of the subtree that a pass can read; false when the
// subtree holds something that is not remembered.
bool writeKey(KeyWriter& key, const MExpression& e)
{
    if (!isPlainNodeType(e.nodeType())) {
        return false;
    }
    const qint32 fields[] = {e.nodeType(),    e.state(),          e.quotientStyle(),
                             e.productSign(), e.negativeParens(), e.imaginaryParens(),
                             e.angleUnit(),   e.childCount()};
    for (qint32 field : fields) {
        key.put(field);
    }
    if (e.nodeType() == MExpression::TermNode) {
        const MTerm& term = e.term();
        const MVariableList& variables = term.variables();
        if (variables.hasSubscripts()) {
            return false;
        }
        key.put(qint32(term.state()));
        putNumber(key, term.coefficient());
        key.put(variables.isNormalized());
        key.put(variables.hasExponentOverflow());
        key.put(qint32(variables.count()));
        for (int i = 0; i < variables.count(); ++i) {
            key.put(variables.at(i).symbol());
            key.put(qint32(variables.at(i).exponent()));
        }
        return true;
    }
    for (int i = 0; i < e.childCount(); ++i) {
        if (!writeKey(key, *e.child(i))) {
            return false;
        }
    }
    return true;
}

// Whether the subtree reaches `levels` below the node: only such nodes are
// worth remembering, the rest are cheaper to pass again than to look up.
bool isNested(const MExpression& e, int levels)
{
    if (levels == 0) {
        return true;
    }
    for (int i = 0; i < e.childCount(); ++i) {
        if (isNested(*e.child(i), levels - 1)) {
            return true;
        }
    }
    return false;
}

bool buildKey(const MExpression& node, const MSimplifyOptions* options, bool standard,
              std::string& key)
{
    // Every step reads a missing record as the defaults, so both share
    // their results.
    static const MSimplifyOptions defaults;
    const MSimplifyOptions& o = options ? *options : defaults;
    const qint32 head[] = {
        standard ? 1 : 0,   equivalenceSimplifyDepth(), o.exponentsToRoots,
        o.powerOverProduct, o.powerOverMonomial,        o.expandPowersOfSums,
        o.exponentMode,     o.cancelByExponents,        o.rationalizeDenominators,
        o.absForEvenRoots,  o.quadraticFactorFlag};
    key.append(reinterpret_cast<const char*>(head), sizeof head);
    KeyWriter writer(key);
    return writeKey(writer, node);
}

} // namespace

bool simplifyMemoIsOpen()
{
    return t_scopeOpen;
}

MSimplifyMemoScope::MSimplifyMemoScope() : m_owner(!t_scopeOpen)
{
    t_scopeOpen = true;
}

MSimplifyMemoScope::~MSimplifyMemoScope()
{
    if (m_owner) {
        delete t_table;
        t_table = nullptr;
        t_scopeOpen = false;
    }
}

MSimplifyMemoEntry::MSimplifyMemoEntry(MExpression& node, const MSimplifyOptions* options,
                                       bool standard, int passDepth, int maxPassDepth)
    : m_node(node), m_entryDepth(passDepth)
{
    // A depth budget makes a pass depend on where it runs.
    if (!t_scopeOpen || (options && options->depthBudget >= 0) || !isNested(node, kMinLevels)) {
        return;
    }
    if (t_openKeys == t_keys.size()) {
        t_keys.emplace_back();
        // Room for a small subtree's key at once rather than growing it
        // field by field.
        t_keys.back().reserve(512);
    }
    m_key = &t_keys[t_openKeys++];
    m_key->clear();
    const bool keyed = buildKey(node, options, standard, *m_key);
    // Writing the key visits the subtree: a step for every few nodes (an
    // appended field costs far less than a copied node).
    MWorkBudget::spend(qint64(m_key->size() / 128) + 1);
    if (!keyed) {
        return;
    }
    if (t_table) {
        const auto found = t_table->entries.find(*m_key);
        if (found != t_table->entries.end() &&
            passDepth + found->second.headroom <= maxPassDepth) {
            node = found->second.result;
            m_hit = true;
            noteDepth(passDepth + found->second.headroom);
            return;
        }
    }
    m_active = true;
    m_savedMaxDepth = t_maxDepth;
    t_maxDepth = passDepth;
    m_spentBefore = t_spentCount;
    m_exhaustionsBefore = MWorkBudget::exhaustionCount();
    m_uncaught = std::uncaught_exceptions();
}

MSimplifyMemoEntry::~MSimplifyMemoEntry()
{
    // The key's slot is free again once the entry is done with it.
    struct KeySlot
    {
        bool held;
        ~KeySlot()
        {
            if (held) {
                --t_openKeys;
            }
        }
    } release{m_key != nullptr};
    if (!m_active) {
        return;
    }
    const int headroom = t_maxDepth - m_entryDepth;
    if (m_savedMaxDepth > t_maxDepth) {
        t_maxDepth = m_savedMaxDepth;
    }
    // A pass cut short by the work budget, or one that made a choice because
    // an inner budget ran out, is not the pass's result.
    if (t_spentCount != m_spentBefore || std::uncaught_exceptions() != m_uncaught ||
        !t_scopeOpen || MWorkBudget::runOut() ||
        MWorkBudget::exhaustionCount() != m_exhaustionsBefore) {
        return;
    }
    if (!t_table) {
        t_table = new MemoTable;
    }
    const qint64 nodes = nodeCount(m_node);
    if (t_table->storedNodes + nodes > kMaxStoredNodes) {
        return;
    }
    const auto placed = t_table->entries.try_emplace(*m_key);
    Remembered& slot = placed.first->second;
    t_table->storedNodes += nodes - (placed.second ? 0 : nodeCount(slot.result));
    slot.result = m_node;
    slot.headroom = headroom;
}

void MSimplifyMemoEntry::noteDepth(int passDepth)
{
    if (passDepth > t_maxDepth) {
        t_maxDepth = passDepth;
    }
}

void MSimplifyMemoEntry::noteDepthSpent()
{
    ++t_spentCount;
}
