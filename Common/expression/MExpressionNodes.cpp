// Construction, copying, moving, clearing and the bookkeeping of expression
// nodes.

#include "Common/MMathObject.h"
#include "Common/expression/MExpression.h"
#include "Common/expression/MWorkBudget.h"
#include "Common/numbers/MNumber.h"
#include "Common/numbers/MVariableFactor.h"
#include "util/core/SanitizedAllocator.h"

#include <cmath>
#include <new>
#include <utility>

MExpression::MExpression() = default;

MExpression::MExpression(const MTerm& term) : m_term(term), m_state(NotSimplified) {}

MExpression::MExpression(const MNumber& number) : m_term(number), m_state(NotSimplified) {}

MExpression::MExpression(int n) : m_term(n) {}

MExpression::MExpression(double value)
{
    if (std::isfinite(value)) {
        m_term = MTerm(MNumber(value));
    } else {
        m_nodeType = Illegal;
        m_state = NotSimplified;
    }
}

MExpression::MExpression(int nodeType, MExpression* a, MExpression* b)
    : m_nodeType(nodeType), m_state(NotSimplified)
{
    if (a) {
        m_children.append(a);
    }
    if (b) {
        m_children.append(b);
    }
}

MExpression::MExpression(int nodeType, MExpression* a)
    : m_nodeType(nodeType), m_state(NotSimplified)
{
    if (a) {
        m_children.append(a);
    }
}

MExpression::MExpression(char symbol, const MExpression& subscript, int exponent)
    : m_term(MVariableFactor(symbol, exponent, MMathObject(subscript))), m_state(NotSimplified)
{
}

MExpression::MExpression(const char* text)
{
    parseText(text);
}

// ---- Node storage ------------------------------------------------------------
//
// A freed node goes on its thread's stack of free nodes, up to a bound, and
// the next node made on that thread takes the top one: a pair of calls into
// the C library's allocator costs some 150 instructions, which was a fifth
// of all the work of simplifying. A node freed on another thread than the
// one that made it joins the freeing thread's stack. Under the sanitizers
// every node goes to the allocator, so that they see each node's life.

namespace {

struct FreeNode
{
    FreeNode* next;
};

// Trivially destructible, so it stays readable while the thread's other
// objects are destroyed at its end; `closed` then sends every node to the
// allocator.
struct NodeStack
{
    FreeNode* top = nullptr;
    int count = 0;
    bool drainRegistered = false;
    bool closed = false;
};

// At most this many free nodes a thread (some 2.8 MB): enough for the
// trees a simplification makes and drops over and over.
constexpr int kMaxFreeNodes = 8192;

thread_local NodeStack t_freeNodes;

// Returns the stack's nodes to the allocator when the thread ends. A thread
// destroys it only once it was used on that thread (arm()).
struct NodeStackDrain
{
    void arm() { armed = true; }
    ~NodeStackDrain()
    {
        NodeStack& stack = t_freeNodes;
        stack.closed = true;
        while (FreeNode* node = stack.top) {
            stack.top = node->next;
            ::operator delete(node);
        }
        stack.count = 0;
    }
    bool armed = false;
};

thread_local NodeStackDrain t_freeNodesDrain;

} // namespace

void* MExpression::operator new(std::size_t size)
{
#if !defined(MT_SANITIZED_ALLOCATOR)
    NodeStack& stack = t_freeNodes;
    if (size == sizeof(MExpression) && stack.top) {
        FreeNode* node = stack.top;
        stack.top = node->next;
        --stack.count;
        return node;
    }
#endif
    return ::operator new(size);
}

void MExpression::operator delete(void* node, std::size_t size) noexcept
{
    if (!node) {
        return;
    }
#if !defined(MT_SANITIZED_ALLOCATOR)
    NodeStack& stack = t_freeNodes;
    if (size == sizeof(MExpression) && !stack.closed && stack.count < kMaxFreeNodes) {
        if (!stack.drainRegistered) {
            stack.drainRegistered = true;
            t_freeNodesDrain.arm();
        }
        auto* free = static_cast<FreeNode*>(node);
        free->next = stack.top;
        stack.top = free;
        ++stack.count;
        return;
    }
#else
    static_cast<void>(size);
#endif
    ::operator delete(node);
}

namespace {

thread_local int t_walkDepth = 0;
thread_local int t_walkCuts = 0;
thread_local const MExpression* t_walkNode = nullptr;

} // namespace

MExpression::WalkLevel::WalkLevel(const MExpression* node)
    : m_outer(t_walkNode), m_counted(node != t_walkNode)
{
    t_walkNode = node;
    if (m_counted) {
        ++t_walkDepth;
    }
}

MExpression::WalkLevel::~WalkLevel()
{
    t_walkNode = m_outer;
    if (m_counted) {
        --t_walkDepth;
    }
}

bool MExpression::WalkLevel::tooDeep() const
{
    return t_walkDepth > kMaxWalkDepth;
}

int MExpression::WalkLevel::depth()
{
    return t_walkDepth;
}

int MExpression::WalkLevel::cuts()
{
    return t_walkCuts;
}

void MExpression::WalkLevel::noteCut()
{
    ++t_walkCuts;
}

MExpression::MExpression(const MExpression& other)
    : m_nodeType(other.m_nodeType), m_term(other.m_term), m_quotientStyle(other.m_quotientStyle),
      m_productSign(other.m_productSign), m_negativeParens(other.m_negativeParens),
      m_imaginaryParens(other.m_imaginaryParens), m_angleUnit(other.m_angleUnit),
      m_state(other.m_state), m_layout(other.m_layout)
{
    // Copies are most of what the passes and rules do: each node copied is a
    // step of the request's work.
    MWorkBudget::countStep();
    other.copyPayloadTo(*this);
    m_children.reserve(other.m_children.count());
    for (int i = 0; i < other.m_children.count(); ++i) {
        m_children.append(new MExpression(*other.m_children.at(i)));
    }
}

bool MExpression::countCopySteps() const
{
    struct Walk
    {
        // The nodes of a tree whose copy counts one step a node; -1 when
        // some node holds a payload or a subscripted variable.
        static qint64 plainNodes(const MExpression& e)
        {
            if (isPayloadType(e.m_nodeType) || e.m_term.variables().hasSubscripts()) {
                return -1;
            }
            qint64 nodes = 1;
            for (int i = 0; i < e.m_children.count(); ++i) {
                const qint64 below = plainNodes(*e.m_children.at(i));
                if (below < 0) {
                    return -1;
                }
                nodes += below;
            }
            return nodes;
        }
    };
    const qint64 nodes = Walk::plainNodes(*this);
    if (nodes < 0) {
        return false;
    }
    for (qint64 i = 0; i < nodes; ++i) {
        MWorkBudget::countStep();
    }
    return true;
}

MExpression::MExpression(MExpression&& other) noexcept
    : m_nodeType(other.m_nodeType), m_term(std::move(other.m_term)),
      m_matrix(std::exchange(other.m_matrix, nullptr)),
      m_summation(std::exchange(other.m_summation, nullptr)),
      m_evaluation(std::exchange(other.m_evaluation, nullptr)),
      m_integral(std::exchange(other.m_integral, nullptr)),
      m_vectorVar(std::exchange(other.m_vectorVar, nullptr)),
      m_vector2D(std::exchange(other.m_vector2D, nullptr)),
      m_vector3D(std::exchange(other.m_vector3D, nullptr)), m_children(std::move(other.m_children)),
      m_quotientStyle(other.m_quotientStyle), m_productSign(other.m_productSign),
      m_negativeParens(other.m_negativeParens), m_imaginaryParens(other.m_imaginaryParens),
      m_angleUnit(other.m_angleUnit), m_state(other.m_state), m_layout(other.m_layout)
{
}

MExpression::~MExpression()
{
    deletePayloads();
    m_children.deleteAll();
}

MExpression& MExpression::operator=(const MExpression& other)
{
    if (this != &other) {
        // Copy first: other may live inside this node's subtree.
        MExpression copy(other);
        *this = std::move(copy);
    }
    return *this;
}

MExpression& MExpression::operator=(MExpression&& other) noexcept
{
    if (this == &other) {
        return *this;
    }
    // Take other's content out before this node's children go, since other
    // may be one of them.
    MExpression taken(std::move(other));
    m_children.deleteAll();
    deletePayloads();
    moveFieldsFrom(taken);
    return *this;
}

void MExpression::moveFieldsFrom(MExpression& other)
{
    m_nodeType = other.m_nodeType;
    m_state = other.m_state;
    m_layout = other.m_layout;
    copyDisplayCodesFrom(other);
    m_matrix = std::exchange(other.m_matrix, nullptr);
    m_summation = std::exchange(other.m_summation, nullptr);
    m_evaluation = std::exchange(other.m_evaluation, nullptr);
    m_integral = std::exchange(other.m_integral, nullptr);
    m_vectorVar = std::exchange(other.m_vectorVar, nullptr);
    m_vector2D = std::exchange(other.m_vector2D, nullptr);
    m_vector3D = std::exchange(other.m_vector3D, nullptr);
    m_children = std::move(other.m_children);
    if (m_nodeType == TermNode) {
        m_term = std::move(other.m_term);
    }
}

void MExpression::copyDisplayCodesFrom(const MExpression& other)
{
    m_quotientStyle = other.m_quotientStyle;
    m_productSign = other.m_productSign;
    m_negativeParens = other.m_negativeParens;
    m_imaginaryParens = other.m_imaginaryParens;
    m_angleUnit = other.m_angleUnit;
}

void MExpression::clear()
{
    m_children.deleteAll();
    // An illegal node holds no payload; one left here would only wait for a
    // copy of its own kind, and be freed with the node otherwise.
    deletePayloads();
    m_nodeType = Illegal;
    m_state = NotSimplified;
    m_layout.invalidate();
}

void MExpression::copyTo(MExpression& target) const
{
    if (&target == this) {
        return;
    }
    target.m_nodeType = m_nodeType;
    if (m_nodeType == TermNode) {
        target.m_term = m_term;
    }
    copyPayloadTo(target);
    target.m_state = m_state;
    target.m_layout = m_layout;
    target.copyDisplayCodesFrom(*this);
    target.m_children.reserve(target.m_children.count() + m_children.count());
    for (int i = 0; i < m_children.count(); ++i) {
        target.m_children.append(new MExpression(*m_children.at(i)));
    }
}

void MExpression::takeFrom(MExpression& source)
{
    if (&source == this) {
        return;
    }
    // Everything wanted from source is taken before this node's children are
    // deleted, since source may be one of them (or lie below one).
    MPointerArray takenChildren(std::move(source.m_children));
    MExpression taken;
    taken.m_nodeType = source.m_nodeType;
    taken.takePayloadFrom(source);
    if (source.m_nodeType == TermNode) {
        taken.m_term = source.m_term;
    }
    taken.m_state = source.m_state;
    taken.m_layout = source.m_layout;
    taken.copyDisplayCodesFrom(source);

    m_children.deleteAll();
    // Payloads of this node's former kind (and of any other) go: the node
    // keeps only the payload it takes over.
    deletePayloads();
    m_nodeType = taken.m_nodeType;
    if (m_nodeType == TermNode) {
        m_term = std::move(taken.m_term);
    }
    takePayloadFrom(taken);
    m_state = taken.m_state;
    m_layout = taken.m_layout;
    copyDisplayCodesFrom(taken);
    m_children.appendAll(takenChildren);
    takenChildren.clear();
}

void MExpression::replaceByChild(int index)
{
    MExpression* child = m_children.at(index);
    if (!child) {
        return;
    }
    m_children.removeAt(index);
    takeFrom(*child);
    delete child;
}

void MExpression::markUnsimplified()
{
    m_state = NotSimplified;
    m_layout.invalidate();
}

void MExpression::setDisplayCode(int code, bool thisNodeOnly)
{
    switch (code) {
    case QuotientStacked:
    case QuotientInline:
    case QuotientAuto:
        m_quotientStyle = code;
        break;
    case ProductDot:
    case ProductCross:
    case ProductNoSign:
        m_productSign = code;
        break;
    case NegativeInParens:
    case NegativePlain:
        m_negativeParens = code;
        break;
    case ImaginaryInParens:
    case ImaginaryPlain:
        m_imaginaryParens = code;
        break;
    case AngleDegrees:
    case AngleRadians:
        m_angleUnit = code;
        break;
    default:
        return;
    }
    m_layout.invalidate();
    if (m_nodeType == MatrixNode) {
        setPayloadDisplayCode(code);
        return;
    }
    if (!thisNodeOnly) {
        for (int i = 0; i < m_children.count(); ++i) {
            m_children.at(i)->setDisplayCode(code, false);
        }
    }
}

void MExpression::invalidateLayout()
{
    m_layout.invalidate();
    if (m_nodeType == TermNode) {
        m_term.invalidateLayout();
    } else if (isPayloadType(m_nodeType)) {
        invalidatePayloadLayout();
    } else {
        for (int i = 0; i < m_children.count(); ++i) {
            m_children.at(i)->invalidateLayout();
        }
    }
}

bool MExpression::isWellFormed() const
{
    if (m_nodeType == Illegal) {
        return false;
    }
    if (m_nodeType == TermNode) {
        // A number that left the exact range has no value to show.
        return !m_term.coefficient().isUndefined();
    }
    if (isPayloadType(m_nodeType)) {
        return payloadIsWellFormed();
    }
    for (int i = 0; i < m_children.count(); ++i) {
        if (!m_children.at(i)->isWellFormed()) {
            return false;
        }
    }
    return true;
}

int MExpression::complexity() const
{
    if (m_nodeType == TermNode) {
        return m_term.factorCount();
    }
    int total = m_children.count() - 1;
    for (int i = 0; i < m_children.count(); ++i) {
        total += m_children.at(i)->complexity();
    }
    return total;
}

MExpression makeIllegal()
{
    MExpression node;
    node.m_nodeType = MExpression::Illegal;
    return node;
}

void swapChildren(MPointerArray& a, MPointerArray& b)
{
    MPointerArray temp(std::move(a));
    a = std::move(b);
    b = std::move(temp);
}

void swapExpressions(MExpression& a, MExpression& b)
{
    if (&a == &b) {
        return;
    }
    std::swap(a.m_nodeType, b.m_nodeType);
    std::swap(a.m_term, b.m_term);
    std::swap(a.m_matrix, b.m_matrix);
    std::swap(a.m_summation, b.m_summation);
    std::swap(a.m_evaluation, b.m_evaluation);
    std::swap(a.m_integral, b.m_integral);
    std::swap(a.m_vectorVar, b.m_vectorVar);
    std::swap(a.m_vector2D, b.m_vector2D);
    std::swap(a.m_vector3D, b.m_vector3D);
    swapChildren(a.m_children, b.m_children);
    std::swap(a.m_quotientStyle, b.m_quotientStyle);
    std::swap(a.m_productSign, b.m_productSign);
    std::swap(a.m_negativeParens, b.m_negativeParens);
    std::swap(a.m_imaginaryParens, b.m_imaginaryParens);
    std::swap(a.m_angleUnit, b.m_angleUnit);
    std::swap(a.m_state, b.m_state);
    a.m_layout.swap(b.m_layout);
}
