#pragma once

// Walking a subtree of the document in document order without recursion:
// the optimiser meets drawings nested hundreds deep, and every pass walks.

#include <QDomNode>

// The node after `n` in document order that still lies below `start` (or is
// its first child's sibling chain), or a null node when the subtree ends.
inline QDomNode nextWithin(QDomNode n, const QDomNode& start)
{
    if (n.hasChildNodes())
        return n.firstChild();
    while (!n.isNull() && n != start && n.nextSibling().isNull())
        n = n.parentNode();
    if (n.isNull() || n == start)
        return QDomNode();
    return n.nextSibling();
}

// Visits `start` and every element below it in document order.
template <class Visit> void forEachElement(const QDomNode& start, Visit visit)
{
    for (QDomNode n = start; !n.isNull(); n = nextWithin(n, start)) {
        if (n.isElement()) {
            QDomElement element = n.toElement();
            visit(element);
        }
    }
}
