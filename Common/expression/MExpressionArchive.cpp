// The archive form of expression nodes.

#include "Common/expression/MExpression.h"
#include "object/CArchive.h"
#include "object/MException.h"

#include <memory>

namespace {

constexpr qint32 kMarker = 50;
constexpr qint32 kExpressionArchiveVersion = 3;

// The smallest node a reader can meet: the older framing of a node without
// body (three display codes, node type and state).
constexpr quint64 kMinNodeBytes = 5 * sizeof(qint32);

bool hasStoredChildCount(int nodeType)
{
    switch (nodeType) {
    case MExpression::Sum:
    case MExpression::Product:
    case MExpression::Limit:
    case MExpression::Composition:
    case MExpression::PrimeDerivative:
        return true;
    default:
        return false;
    }
}

// The number of children that follow a node whose type stores no count.
int fixedChildCount(int nodeType)
{
    switch (nodeType) {
    case MExpression::LeibnizDerivative:
        return 3;
    case MExpression::Quotient:
    case MExpression::Power:
    case MExpression::Root:
    case MExpression::Logarithm:
    case MExpression::Permutations:
    case MExpression::Combinations:
        return 2;
    case MExpression::AbsoluteValue:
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
    case MExpression::Norm:
        return 1;
    default:
        return 0;
    }
}

} // namespace

CArchive& operator<<(CArchive& ar, const MExpression& node)
{
    const MArchiveDepthGuard depth(ar);
    qint32 nodeType = node.m_nodeType;
    // A node that could not be read back as it stands (a payload node without
    // its payload, or a node whose number of children its type does not
    // allow) is written as an illegal node without children.
    if (MExpression::isPayloadType(nodeType) && !node.hasPayloadOfType(nodeType)) {
        nodeType = MExpression::Illegal;
    } else if (!hasStoredChildCount(nodeType) && nodeType != MExpression::TermNode &&
               !MExpression::isPayloadType(nodeType) &&
               node.m_children.count() != fixedChildCount(nodeType)) {
        nodeType = MExpression::Illegal;
    }
    ar << kMarker << kExpressionArchiveVersion << node.m_quotientStyle << node.m_productSign
       << node.m_negativeParens << node.m_imaginaryParens << node.m_angleUnit << nodeType
       << node.m_state;
    if (hasStoredChildCount(nodeType)) {
        ar << qint32(node.m_children.count());
    }
    if (nodeType == MExpression::TermNode) {
        ar << node.m_term;
    } else if (MExpression::isPayloadType(nodeType)) {
        node.writePayload(ar);
    } else if (nodeType != MExpression::Illegal) {
        for (int i = 0; i < node.m_children.count(); ++i) {
            ar << *node.m_children.at(i);
        }
    }
    return ar;
}

CArchive& operator>>(CArchive& ar, MExpression& node)
{
    node.clear();
    node.readNode(ar);
    return ar;
}

void MExpression::readNode(CArchive& ar)
{
    MArchiveDepthGuard depth;
    qint32 first = 0;
    ar >> first;
    if (first == kMarker) {
        qint32 version = 0;
        ar >> version;
        if (version > kExpressionArchiveVersion) {
            throwLoadingFutureVersion();
        }
        ar >> m_quotientStyle >> m_productSign >> m_negativeParens >> m_imaginaryParens >>
            m_angleUnit;
    } else {
        // The framing written before the marker existed: the angle unit is not
        // stored, and the third value may pack both parenthesis codes.
        m_quotientStyle = first;
        qint32 packed = 0;
        ar >> m_productSign >> packed;
        if (packed > 1000) {
            m_imaginaryParens = packed % 1000;
            m_negativeParens = packed / 1000;
        } else {
            m_negativeParens = packed;
        }
    }
    qint32 nodeType = 0;
    ar >> nodeType >> m_state;
    int childCount = 0;
    if (hasStoredChildCount(nodeType)) {
        qint32 stored = 0;
        ar >> stored;
        if (stored < 0) {
            MArchiveBadLength().raise();
        }
        ar.checkLength(quint64(stored), kMinNodeBytes);
        childCount = stored;
    } else {
        childCount = fixedChildCount(nodeType);
    }
    m_nodeType = nodeType;
    if (nodeType == TermNode) {
        ar >> m_term;
    } else if (isPayloadType(nodeType)) {
        readPayload(ar);
    } else {
        m_children.reserve(childCount);
        for (int i = 0; i < childCount; ++i) {
            auto child = std::make_unique<MExpression>();
            ar >> *child;
            m_children.append(child.release());
        }
    }
    m_layout.invalidate();
}
