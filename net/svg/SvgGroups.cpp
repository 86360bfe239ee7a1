// The generator opens a group for every change of the painter's state; these
// passes dissolve, join and lighten those groups.

#include "MSvgOptimizer.h"

#include "SvgNameTable.h"

#include <QDomNamedNodeMap>

#include <algorithm>
#include <utility>

namespace {

bool carriesTransform(const QDomElement& element)
{
    return element.attribute(QStringLiteral("transform"), QStringLiteral("none")) !=
           QLatin1String("none");
}

// Whether an element with a transform lies below another one with a
// transform, `group` included. Dissolving such a group would copy the outer
// transform only onto elements without their own, losing it on the others.
bool nestsTransforms(const QDomElement& group)
{
    QList<std::pair<QDomElement, bool>> pending{{group, false}};
    while (!pending.isEmpty()) {
        const auto [element, below] = pending.takeLast();
        const bool has = carriesTransform(element);
        if (has && below)
            return true;
        for (QDomElement child = element.firstChildElement(); !child.isNull();
             child = child.nextSiblingElement())
            pending.append({child, below || has});
    }
    return false;
}

} // namespace

void MSvgOptimizer::ungroup(QDomElement element)
{
    static const QString g = QStringLiteral("g");
    // Inner groups first, so every group below disappears.
    for (QDomElement inner = element.firstChildElement(g); !inner.isNull();
         inner = element.firstChildElement(g))
        ungroup(inner);
    if (element.tagName() != g)
        return;
    // The document element has no element to hand its children to.
    QDomNode parent = element.parentNode();
    if (!parent.isElement())
        return;
    const QDomNamedNodeMap attributes = element.attributes();
    for (QDomElement child = element.firstChildElement(); !child.isNull();
         child = child.nextSiblingElement()) {
        for (int i = 0; i < attributes.count(); ++i) {
            const QDomAttr attribute = attributes.item(i).toAttr();
            if (!child.hasAttribute(attribute.name()))
                child.setAttribute(attribute.name(), attribute.value());
        }
    }
    for (QDomNode child = element.firstChild(); !child.isNull(); child = element.firstChild())
        parent.insertBefore(child, element);
    parent.removeChild(element);
}

void MSvgOptimizer::mergeAdjacentGroups(const QDomElement& start)
{
    if (start.isNull())
        return;
    static const QString g = QStringLiteral("g");
    QDomElement r = start;
    QDomElement q = r.nextSiblingElement();
    while (!q.isNull()) {
        if (r.tagName() == g && q.tagName() == g && sameAttributes(r, q, QString())) {
            for (QDomNode child = q.firstChild(); !child.isNull(); child = q.firstChild())
                r.appendChild(child);
            q.parentNode().removeChild(q);
        } else {
            r = q;
        }
        q = r.nextSiblingElement();
    }
    for (QDomElement child = start.firstChildElement(); !child.isNull();
         child = child.nextSiblingElement())
        mergeAdjacentGroups(child);
}

void MSvgOptimizer::hoistCommonAttributes(QDomElement group)
{
    if (group.isNull())
        return;
    for (QDomElement inner = group.firstChildElement(QStringLiteral("g")); !inner.isNull();
         inner = inner.nextSiblingElement(QStringLiteral("g")))
        hoistCommonAttributes(inner);
    if (group.childNodes().count() <= 1)
        return;
    const QDomNode first = group.firstChild();
    QStringList candidates;
    if (first.isElement()) {
        for (const QString& name : sortedAttributeNames(first.toElement())) {
            const SvgNameEntry* entry = svgNameEntry(name);
            if (entry && entry->inherited)
                candidates.append(name);
        }
    }
    const QDomElement firstElement = first.toElement();
    for (QDomNode child = first.nextSibling(); !child.isNull() && !candidates.isEmpty();
         child = child.nextSibling()) {
        if (!child.isElement()) {
            candidates.clear();
            break;
        }
        const QDomElement element = child.toElement();
        candidates.erase(std::remove_if(candidates.begin(), candidates.end(),
                                        [&](const QString& name) {
                                            return !element.hasAttribute(name) ||
                                                   element.attribute(name) !=
                                                       firstElement.attribute(name);
                                        }),
                         candidates.end());
    }
    for (const QString& name : candidates) {
        group.setAttribute(name, firstElement.attribute(name));
        for (QDomElement child = group.firstChildElement(); !child.isNull();
             child = child.nextSiblingElement())
            child.removeAttribute(name);
    }
}

void MSvgOptimizer::unwrapZivodiChildGroups()
{
    // Dissolving a group replaces it by its one child and dissolves the groups
    // below it, so the counts of the groups not yet visited stay as they
    // were: one walk over the groups in document order sees each as a fresh
    // search would.
    for (QDomElement& group : elementsNamed(root(), QStringLiteral("g"))) {
        if (group.parentNode().isNull() || group.childNodes().count() != 1)
            continue;
        if (nestsTransforms(group))
            continue;
        ungroup(group);
    }
}
