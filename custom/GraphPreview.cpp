/*
 * Builds a preview as a vertical stack of three lines: the given text, a blank line and the graph,
 * in either order. The whole stack is returned, wrapped as one math object in a list.
 */
#include "custom/GraphPreview.h"

#include "Common/MMathObject.h"
#include "Common/containers/MMathList.h"
#include "Common/containers/MVerticalList.h"
#include "graphics/plane/MGeometryGraph.h"

MMathList previewStack(const CString& text, MGeometryGraph* graph, bool textFirst)
{
    MVerticalList stack;
    MMathList graphLine;
    graphLine.add(graph);
    const MMathList textLine{MMathObject(text)};
    const MMathList blankLine{MMathObject(" ")};
    if (textFirst) {
        stack.addLine(textLine);
        stack.addLine(blankLine);
        stack.addLine(std::move(graphLine));
    } else {
        stack.addLine(std::move(graphLine));
        stack.addLine(blankLine);
        stack.addLine(textLine);
    }
    return MMathList(MMathObject(stack));
}
