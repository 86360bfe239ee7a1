// What the generator writes but the picture does not need: metadata, empty
// groups, repeated miter limits, needless "xml:space", and presentation
// attributes that repeat an inherited or default value or have no effect.

#include "MSvgOptimizer.h"
#include "SvgWalk.h"

#include "SvgNameTable.h"

#include <QDomNamedNodeMap>

namespace {

const QChar kNoBreakSpace(0x00A0);

const QStringList& fontAttributes()
{
    static const QStringList names{QStringLiteral("font-family"), QStringLiteral("font-size"),
                                   QStringLiteral("font-style"), QStringLiteral("font-variant"),
                                   QStringLiteral("font-weight")};
    return names;
}

void removeAttributes(QDomElement& element, const QStringList& names)
{
    for (const QString& name : names)
        element.removeAttribute(name);
}

bool isSvgWhitespace(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\n') ||
           c == kNoBreakSpace;
}

// Whether any element at or below `start` has an attribute named "xlink:...".
bool usesXlink(const QDomElement& start)
{
    for (QDomNode n = start; !n.isNull(); n = nextWithin(n, start)) {
        if (n.isElement()) {
            const QDomNamedNodeMap attributes = n.toElement().attributes();
            for (int i = 0; i < attributes.count(); ++i) {
                if (attributes.item(i).toAttr().name().startsWith(QLatin1String("xlink:")))
                    return true;
            }
        }
    }
    return false;
}

void removeRedundantOn(QDomElement& element)
{
    // Names first: removing while walking the live map would skip one.
    for (const QString& name : sortedAttributeNames(element)) {
        const SvgNameEntry* entry = svgNameEntry(name);
        if (!entry)
            continue;
        const QString value = element.attribute(name);
        if (entry->inherited ? value == inheritedValue(element, *entry)
                             : value == entry->defaultValue)
            element.removeAttribute(name);
    }
}

} // namespace

void MSvgOptimizer::protectTextSpaces()
{
    for (QDomElement& text : elementsNamed(root(), QStringLiteral("text"))) {
        if (!text.hasChildNodes()) {
            text.parentNode().removeChild(text);
            continue;
        }
        QDomNode first = text.firstChild();
        if (first.nodeType() != QDomNode::TextNode)
            continue;
        QString value = first.nodeValue();
        if (value.startsWith(QLatin1Char(' ')))
            value[0] = kNoBreakSpace;
        for (int i = 0; i + 1 < value.size(); ++i) {
            if (value[i] == QLatin1Char(' ') && value[i + 1] == QLatin1Char(' ')) {
                value[i + 1] = kNoBreakSpace;
                ++i;
            }
        }
        first.setNodeValue(value);
    }
}

void MSvgOptimizer::unifyMiterLimit()
{
    QDomElement group = firstTopLevelGroup();
    if (group.isNull())
        return;
    static const QString miterLimit = QStringLiteral("stroke-miterlimit");
    group.setAttribute(miterLimit, QStringLiteral("5"));
    for (QDomElement child = group.firstChildElement(); !child.isNull();
         child = child.nextSiblingElement()) {
        // Every element below the group, the group itself excluded.
        forEachElement(child, [](QDomElement& element) { element.removeAttribute(miterLimit); });
    }
}

void MSvgOptimizer::removeEmptyGroups()
{
    // One pass in document order: a group emptied by it was visited before
    // its children and stays.
    for (QDomElement& group : elementsNamed(root(), QStringLiteral("g"))) {
        if (!group.hasChildNodes())
            group.parentNode().removeChild(group);
    }
}

void MSvgOptimizer::removeRootMetadata()
{
    QDomElement top = root();
    if (top.isNull())
        return;
    // An image element names its picture through the xlink prefix; without
    // the declaration the whole document would not parse.
    if (!usesXlink(top))
        top.removeAttribute(QStringLiteral("xmlns:xlink"));
    for (const char* tag : {"title", "desc", "defs"}) {
        const QDomElement first = top.firstChildElement(QLatin1String(tag));
        if (!first.isNull())
            top.removeChild(first);
    }
}

void MSvgOptimizer::removeNeedlessXmlSpace()
{
    static const QString xmlSpace = QStringLiteral("xml:space");
    for (QDomElement& text : elementsNamed(root(), QStringLiteral("text"))) {
        if (text.hasAttribute(xmlSpace) && !needsPreservedSpace(text.text()))
            text.removeAttribute(xmlSpace);
    }
}

bool MSvgOptimizer::needsPreservedSpace(const QString& text)
{
    if (text.isEmpty())
        return false;
    if (isSvgWhitespace(text[0]))
        return true;
    for (int i = 0; i + 1 < text.size(); ++i) {
        if (isSvgWhitespace(text[i]) && isSvgWhitespace(text[i + 1]))
            return true;
    }
    return false;
}

void MSvgOptimizer::removeRedundantAttributes(const QDomElement& start)
{
    // Document order, so a parent is cleaned before its children; what it
    // drops it shares with its own parent, so the children's comparisons
    // stay the same.
    forEachElement(start, [](QDomElement& element) { removeRedundantOn(element); });
}

void MSvgOptimizer::removeUnusedGroupFonts()
{
    for (QDomElement& group : elementsNamed(root(), QStringLiteral("g"))) {
        if (!containsTextElement(group))
            removeAttributes(group, fontAttributes());
    }
}

void MSvgOptimizer::cleanTopLevelElements()
{
    static const QStringList strokeDetails{
        QStringLiteral("stroke-dasharray"),  QStringLiteral("stroke-dashoffset"),
        QStringLiteral("stroke-linecap"),    QStringLiteral("stroke-linejoin"),
        QStringLiteral("stroke-miterlimit"), QStringLiteral("stroke-opacity"),
        QStringLiteral("stroke-width")};
    static const QStringList fillDetails{QStringLiteral("fill-rule"),
                                         QStringLiteral("fill-opacity")};
    for (QDomElement element = root().firstChildElement(); !element.isNull();
         element = element.nextSiblingElement()) {
        if (!isTextElement(element))
            removeAttributes(element, fontAttributes());
        if (isStrokeNone(element))
            removeAttributes(element, strokeDetails);
        if (isFillNone(element))
            removeAttributes(element, fillDetails);
        for (const QString& name : sortedAttributeNames(element)) {
            const SvgNameEntry* entry = svgNameEntry(name);
            if (entry && element.attribute(name) == entry->defaultValue)
                element.removeAttribute(name);
        }
    }
}
