#pragma once

// Archive and layout helpers shared by the container tests.

#include "Common/MMathObject.h"
#include "Common/containers/MMathList.h"
#include "support/object_archive.h"

#include <string>
#include <vector>

inline MMathObject textItem(const char* text, int colour = 0, int weight = 400)
{
    MMathObject item(text);
    item.setTextColor(colour);
    item.setFontWeight(weight);
    return item;
}

// The lines of a list: itself when it is a single line.
inline std::vector<const MMathList*> linesOf(MMathList& list)
{
    std::vector<const MMathList*> lines;
    if (list.getCount() == 1 && list.getAt(0)->verticalList()) {
        for (int i = 0; i < list.lineCount(); ++i) {
            lines.push_back(list.line(i));
        }
    } else {
        lines.push_back(&list);
    }
    return lines;
}

inline std::string str(const CString& text)
{
    return std::string(text.constData(), static_cast<size_t>(text.GetLength()));
}
