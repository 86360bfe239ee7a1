// The order-independent hash by which generators tell expressions apart, and
// which duplicate checks keep across sessions: the values must not change.

#include "Common/expression/MExpression.h"
#include "util/core/SmallHelpers.h"

namespace {

// Node types 10 to 66 take the successive primes from 17 on, leaving out 89.
// Stored documents and duplicate checks rely on these values.
constexpr quint32 kNodePrimes[] = {
    17,  19,  23,  29,  31,  37,  41,  43,  47,  53,  59,  61,  67,  71,  73,  79,  83,  97,  101,
    103, 107, 109, 113, 127, 131, 137, 139, 149, 151, 157, 163, 167, 173, 179, 181, 191, 193, 197,
    199, 211, 223, 227, 229, 233, 239, 241, 251, 257, 263, 269, 271, 277, 281, 283, 293, 307, 311};

quint32 nodePrime(int nodeType)
{
    const int index = nodeType - 10;
    if (index < 0 || index >= int(sizeof(kNodePrimes) / sizeof(kNodePrimes[0]))) {
        // A code outside the node table (only read from damaged files).
        return 1;
    }
    return kNodePrimes[index];
}

// Whether flatten() would change the tree: a sum or product of one child or
// with a child of its own type somewhere in it. Illegal nodes are not
// entered, as flatten() leaves them alone.
bool needsFlattening(const MExpression& e)
{
    if (!e.isLegal()) {
        return false;
    }
    const int type = e.nodeType();
    if ((type == MExpression::Sum || type == MExpression::Product) &&
        (e.childCount() == 1 || e.hasChildOfType(type))) {
        return true;
    }
    for (int i = 0; i < e.childCount(); ++i) {
        if (needsFlattening(*e.child(i))) {
            return true;
        }
    }
    return false;
}

} // namespace

quint32 MExpression::hash() const
{
    if (m_nodeType == Illegal) {
        return 0xF0F0F0F0u;
    }
    // The value is taken from a flattened copy; a tree that flattening would
    // not change is read as it stands, without the copy.
    MExpression copy;
    const bool flattened = needsFlattening(*this);
    if (flattened) {
        copy = *this;
        copy.flatten();
    }
    const MExpression& flat = flattened ? copy : *this;
    quint32 h = 0;
    if (flat.m_nodeType == Sum || flat.m_nodeType == Product) {
        for (int i = 0; i < flat.m_children.count(); ++i) {
            h += flat.m_children.at(i)->hash();
        }
    } else if (flat.m_nodeType == TermNode) {
        h = quint32(flat.m_term.fingerprint());
    } else if (isPayloadType(flat.m_nodeType)) {
        h = flat.payloadHash();
    } else {
        for (int i = 0; i < flat.m_children.count(); ++i) {
            if (i > 0) {
                h = rotateRight(h, 1);
            }
            h ^= quint32(i + 1) * flat.m_children.at(i)->hash();
        }
    }
    const quint32 p = nodePrime(m_nodeType);
    return p * p * p * h;
}
