/*
 * Keeps the fixed list of presentation properties, each with its unset value and whether children
 * inherit it, and a name-to-record hash built lazily over that list. It also holds small DOM
 * lookups the passes share: inherited values from ancestors, text-element tests, sibling counts,
 * attribute comparison, subtree search and sorted attribute names. The hash stores pointers into
 * the static vector, so every record stays valid for the life of the process. Callers walk the
 * vector when order matters and go through svgNameEntry for lookup.
 */
#include "SvgNameTable.h"

#include "SvgWalk.h"

#include <QDomNamedNodeMap>

#include <algorithm>

const std::vector<SvgNameEntry>& svgNameEntries()
{
    // "#000" is black as colour shortening writes it, so a shortened black
    // fill compares equal to the default; "<Depends>" equals no real family.
    static const std::vector<SvgNameEntry> entries{
        {QStringLiteral("fill"), QStringLiteral("#000"), true},
        {QStringLiteral("fill-opacity"), QStringLiteral("1"), true},
        {QStringLiteral("fill-rule"), QStringLiteral("nonzero"), true},
        {QStringLiteral("font-family"), QStringLiteral("<Depends>"), true},
        {QStringLiteral("font-size"), QStringLiteral("medium"), true},
        {QStringLiteral("font-style"), QStringLiteral("normal"), true},
        {QStringLiteral("font-variant"), QStringLiteral("normal"), true},
        {QStringLiteral("font-weight"), QStringLiteral("400"), true},
        {QStringLiteral("stroke"), QStringLiteral("none"), true},
        {QStringLiteral("stroke-dasharray"), QStringLiteral("none"), true},
        {QStringLiteral("stroke-dashoffset"), QStringLiteral("0"), true},
        {QStringLiteral("stroke-linecap"), QStringLiteral("butt"), true},
        {QStringLiteral("stroke-linejoin"), QStringLiteral("miter"), true},
        {QStringLiteral("stroke-miterlimit"), QStringLiteral("4"), true},
        {QStringLiteral("stroke-opacity"), QStringLiteral("1"), true},
        {QStringLiteral("stroke-width"), QStringLiteral("1"), true},
        {QStringLiteral("transform"), QStringLiteral("none"), false},
        {QStringLiteral("vector-effect"), QStringLiteral("none"), false},
        {QStringLiteral("xml:space"), QStringLiteral("default"), false},
    };
    // A function-local static that is built once and never changed afterwards, which keeps the
    // pointers taken by buildSvgNameTable valid.
    return entries;
}

QHash<QString, const SvgNameEntry*> buildSvgNameTable()
{
    QHash<QString, const SvgNameEntry*> table;
    // Each value is the address of a record in the static vector, not a copy of it.
    for (const SvgNameEntry& entry : svgNameEntries())
        table.insert(entry.name, &entry);
    return table;
}

const QHash<QString, const SvgNameEntry*>& svgNameTable()
{
    static const QHash<QString, const SvgNameEntry*> table = buildSvgNameTable();
    return table;
}

const SvgNameEntry* svgNameEntry(const QString& name)
{
    const auto& table = svgNameTable();
    const auto it = table.constFind(name);
    return it == table.constEnd() ? nullptr : it.value();
}

QString inheritedValue(const QDomNode& node, const SvgNameEntry& entry)
{
    // The walk starts at the parent and skips non-element nodes such as the document node. For
    // example, a path inside <g fill="#f00"> gets "#f00" whatever its own fill is, and with no
    // fill on any ancestor it gets "#000".
    for (QDomNode n = node.parentNode(); !n.isNull(); n = n.parentNode()) {
        if (!n.isElement())
            continue;
        const QDomElement e = n.toElement();
        if (e.hasAttribute(entry.name))
            return e.attribute(entry.name);
    }
    return entry.defaultValue;
}

QString inheritedValue(const QDomNode& node, const QString& name)
{
    const SvgNameEntry* entry = svgNameEntry(name);
    // A name the table lacks yields a null QString instead of any default.
    return entry ? inheritedValue(node, *entry) : QString();
}

bool isTextElement(const QDomNode& node)
{
    if (!node.isElement())
        return false;
    const QString tag = node.toElement().tagName();
    return tag == QLatin1String("text") || tag == QLatin1String("textarea");
}

bool containsTextElement(const QDomNode& node)
{
    // Iterative: the walk never goes above `node`.
    for (QDomNode n = node.firstChild(); !n.isNull(); n = nextWithin(n, node)) {
        // The walk begins at the first child, so the node itself is never tested.
        if (isTextElement(n))
            return true;
    }
    return false;
}

int siblingElementCount(const QDomNode& node)
{
    const QDomNode parent = node.parentNode();
    if (parent.isNull())
        return 0;
    int count = 0;
    for (QDomElement e = parent.firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
        ++count;
    // The node is counted among its parent's element children, so it is taken back out: a parent
    // holding three elements gives 2, and a lone child gives 0.
    return count - 1;
}

bool sameAttributes(const QDomElement& a, const QDomElement& b, const QString& except)
{
    const QDomNamedNodeMap attributes = a.attributes();
    // Comparing counts first makes an extra attribute on b fail. `except` is left out only of the
    // value check, not of the counts, so two paths alike but for the value of d match with except
    // "d".
    if (attributes.count() != b.attributes().count())
        return false;
    for (int i = 0; i < attributes.count(); ++i) {
        const QDomAttr attribute = attributes.item(i).toAttr();
        if (!except.isEmpty() && attribute.name() == except)
            continue;
        if (!b.hasAttribute(attribute.name()) || b.attribute(attribute.name()) != attribute.value())
            return false;
    }
    return true;
}

QList<QDomElement> elementsNamed(const QDomNode& start, const QString& tag)
{
    QList<QDomElement> found;
    // Because the walk starts at `start` itself, `start` is returned too when its tag matches.
    for (QDomNode n = start; !n.isNull(); n = nextWithin(n, start)) {
        if (n.isElement() && n.toElement().tagName() == tag)
            found.append(n.toElement());
    }
    return found;
}

QStringList sortedAttributeNames(const QDomElement& element)
{
    const QDomNamedNodeMap attributes = element.attributes();
    QStringList names;
    names.reserve(attributes.count());
    for (int i = 0; i < attributes.count(); ++i)
        names.append(attributes.item(i).toAttr().name());
    // QString's operator< compares UTF-16 code units.
    std::sort(names.begin(), names.end());
    // The sort makes the order independent of how the attribute map happens to store the
    // attributes.
    return names;
}
