/*
 * Records painting boxes into the calling thread's innermost trace. The constructor pushes this
 * trace onto a thread_local chain and the destructor restores the one before it, so traces must be
 * destroyed in reverse order of creation. open appends a box parented to the innermost open box;
 * close fills it in and pops the open stack down to it.
 */
#include "Common/expression/MExpressionLayoutTrace.h"

namespace {

thread_local MExpressionLayoutTrace* t_currentTrace = nullptr;

} // namespace

MExpressionLayoutTrace::MExpressionLayoutTrace() : m_previous(t_currentTrace)
{
    t_currentTrace = this;
}

MExpressionLayoutTrace::~MExpressionLayoutTrace()
{
    t_currentTrace = m_previous;
}

void MExpressionLayoutTrace::clear()
{
    m_boxes.clear();
    m_open.clear();
}

MExpressionLayoutTrace* MExpressionLayoutTrace::current()
{
    return t_currentTrace;
}

int MExpressionLayoutTrace::open(const MExpression* node, const CPoint& origin)
{
    Box box;
    box.node = node;
    box.parent = m_open.empty() ? -1 : m_open.back();
    box.origin = origin;
    m_boxes.push_back(box);
    const int index = static_cast<int>(m_boxes.size()) - 1;
    m_open.push_back(index);
    return index;
}

void MExpressionLayoutTrace::close(int index, const MExtent& extent, const CPoint& end)
{
    // An index that open never returned is ignored.
    if (index < 0 || index >= static_cast<int>(m_boxes.size()))
        return;
    Box& box = m_boxes[static_cast<size_t>(index)];
    box.extent = extent;
    box.end = end;
    // Calls close in the reverse order of opening.
    while (!m_open.empty()) {
        const int top = m_open.back();
        m_open.pop_back();
        if (top == index)
            break;
    }
}
