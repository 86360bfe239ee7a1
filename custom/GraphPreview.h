#pragma once

#include "object/CString.h"

class MGeometryGraph;
class MMathList;

// A preview's stack of three lines: the stand-in text, a blank line and the
// graph (the list takes the graph over), the text first when textFirst.
MMathList previewStack(const CString& text, MGeometryGraph* graph, bool textFirst);
