#pragma once

#include "object/CGeometry.h"
#include "util/core/MExtent.h"

#include <vector>

class MExpression;

// A record of the boxes that painting an expression lays out: for every
// painting call of MExpression::draw on the calling thread while the trace
// lives, the node, the origin it was painted at, where the call left the
// origin, the extent it returned and the box of the call that drew it. Tests and the contact sheet
// use it to see that a node's box holds its children's boxes; drawing itself never needs it.
// Measuring calls are not recorded.
//
// Traces nest: a new trace hides the one before it until it is destroyed.
class MExpressionLayoutTrace
{
public:
    struct Box
    {
        const MExpression* node = nullptr;
        // The index of the enclosing painting call's box; -1 for a top box.
        int parent = -1;
        CPoint origin;
        CPoint end;
        MExtent extent;
    };

    MExpressionLayoutTrace();
    ~MExpressionLayoutTrace();
    MExpressionLayoutTrace(const MExpressionLayoutTrace&) = delete;
    MExpressionLayoutTrace& operator=(const MExpressionLayoutTrace&) = delete;

    const std::vector<Box>& boxes() const { return m_boxes; }
    void clear();

    // The calling thread's active trace, or null.
    static MExpressionLayoutTrace* current();

    // Called by the drawing entry around each painting call.
    int open(const MExpression* node, const CPoint& origin);
    void close(int index, const MExtent& extent, const CPoint& end);

private:
    std::vector<Box> m_boxes;
    std::vector<int> m_open;
    MExpressionLayoutTrace* m_previous = nullptr;
};
