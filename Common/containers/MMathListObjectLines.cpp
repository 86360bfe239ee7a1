#include "Common/MMathObject.h"
#include "Common/containers/MMathList.h"

// One object as a line of its own, or at the end of the last line: the
// shape in which answers add an equation under a value or after a label.

void MMathList::appendObjectLine(const MMathObject& item)
{
    appendLine(MMathList(item));
}

void MMathList::appendObjectToLastLine(const MMathObject& item)
{
    appendToLastLine(MMathList(item));
}
