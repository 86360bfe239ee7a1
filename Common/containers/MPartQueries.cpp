/*
 * Gives two containers one body for their part-by-part queries: a math list asks its items, a
 * vertical list its lines. Each query gets the part list through partList, walks it from the head
 * and asks each part in turn. The overloads below bridge members that the two part kinds name
 * differently.
 */
#include "Common/containers/MPartQueries.h"

#include "Common/MMathObject.h"
#include "Common/containers/MMathList.h"
#include "Common/containers/MVerticalList.h"
#include "object/CPtrList.h"

#include <QtGlobal>

namespace {

// The two kinds of part name these questions differently.
bool isIllegalPart(const MMathObject& item)
{
    return item.isIllegal();
}
bool isIllegalPart(const MMathList& line)
{
    return line.hasIllegalItem();
}
bool partHoldsMath(const MMathObject& item)
{
    return item.holdsMath();
}
bool partHoldsMath(const MMathList& line)
{
    return line.containsMath();
}

// Entries are stored as CObject pointers, so the cast goes through CObject before it reaches the
// part type.
template <class Part> const Part& partAt(POSITION position)
{
    return *static_cast<const Part*>(static_cast<const CObject*>(position->data));
}

template <class Part, class Test> bool anyPart(const CObList& parts, Test test)
{
    for (POSITION pos = parts.GetHeadPosition(); pos; pos = pos->next) {
        if (test(partAt<Part>(pos))) {
            return true;
        }
    }
    return false;
}

} // namespace

template <class Owner, class Part> const CObList& MPartQueries<Owner, Part>::partList() const
{
    // Owner derives from this base, so the downcast reaches the owner's parts(), which the owner
    // lets this base call.
    return static_cast<const Owner*>(this)->parts();
}

template <class Owner, class Part> int MPartQueries<Owner, Part>::fingerprint() const
{
    quint32 h = 0;
    const CObList& parts = partList();
    for (POSITION pos = parts.GetHeadPosition(); pos; pos = pos->next) {
        // Unsigned arithmetic makes the wrap defined: parts fingerprinting 5 then 7 give h = 5,
        // then 7 − 15, which wraps and reads back as −8.
        h = quint32(partAt<Part>(pos).fingerprint()) - 3u * h;
    }
    return static_cast<int>(h);
}

template <class Owner, class Part> bool MPartQueries<Owner, Part>::hasIllegalItem() const
{
    return anyPart<Part>(partList(), [](const Part& part) { return isIllegalPart(part); });
}

template <class Owner, class Part>
bool MPartQueries<Owner, Part>::containsNodeType(int nodeType) const
{
    return anyPart<Part>(partList(),
                         [nodeType](const Part& part) { return part.containsNodeType(nodeType); });
}

template <class Owner, class Part> bool MPartQueries<Owner, Part>::containsMath() const
{
    return anyPart<Part>(partList(), [](const Part& part) { return partHoldsMath(part); });
}

template <class Owner, class Part> bool MPartQueries<Owner, Part>::containsGraphic() const
{
    return anyPart<Part>(partList(), [](const Part& part) { return part.containsGraphic(); });
}

template <class Owner, class Part> bool MPartQueries<Owner, Part>::maxValue(double& out) const
{
    const CObList& parts = partList();
    if (parts.IsEmpty()) {
        return false;
    }
    double best = 0;
    bool first = true;
    for (POSITION pos = parts.GetHeadPosition(); pos; pos = pos->next) {
        double value = 0;
        if (!partAt<Part>(pos).maxValue(value)) {
            return false;
        }
        // The first flag takes the first value whatever its sign, so parts reporting −3 and −1
        // give −1 rather than the starting 0.
        if (first || value > best) {
            best = value;
            first = false;
        }
    }
    out = best;
    return true;
}

template <class Owner, class Part>
bool MPartQueries<Owner, Part>::samePartsAs(const Owner& other) const
{
    const CObList& mine = partList();
    // partList is private to this base, so other is viewed as the base to reach it.
    const CObList& theirs = static_cast<const MPartQueries&>(other).partList();
    if (mine.GetCount() != theirs.GetCount()) {
        return false;
    }
    // The counts are equal here, so both positions run out together.
    for (POSITION a = mine.GetHeadPosition(), b = theirs.GetHeadPosition(); a && b;
         a = a->next, b = b->next) {
        if (!(partAt<Part>(a) == partAt<Part>(b))) {
            return false;
        }
    }
    return true;
}

// The member bodies exist only in this file, so these two explicit instantiations are the only
// pairs that link.
template class MPartQueries<MMathList, MMathObject>;
template class MPartQueries<MVerticalList, MMathList>;
