/*
 * Checks the raw bytes, parses them, picks one of two pass sequences and writes the tree back as
 * compact bytes. The constructor runs shapeProblem first and calls QDomDocument::setContent only
 * when it finds nothing. On any failure the document is reset, so each later step starts from a
 * null root. optimize() takes the flat sequence only when all three checks on groups and
 * transforms pass, and the grouped one otherwise. toByteArray writes through writeNode, using
 * minimal escaping and attribute names in sortedAttributeNames order, and falls back to the DOM's
 * own formatting when a node kind is not handled.
 */
#include "MSvgOptimizer.h"

#include "SvgNameTable.h"
#include "object/MLogFile.h"

#include <QDomNamedNodeMap>

#include <cstring>

namespace {

// One pass over the raw bytes, before any parser sees them, that refuses
// what no image of ours holds and what would make the DOM (or the passes)
// slow or deep: nesting, element count, attributes on one element, a
// document type declaration (its entities could expand into any of these)
// and a text that is not UTF-8 (its markup would not be the bytes counted
// here). The XML parsers compare each attribute with all before it, and the
// DOM recurses per level, so these counts must be known before parsing.
// Only the shape is judged here; whether the bytes are well-formed is the
// parser's verdict. Returns an empty text when the input may be parsed.
QString shapeProblem(const QByteArray& svg)
{
    const char* p = svg.constData();
    const char* const end = p + svg.size();
    // UTF-8 text never holds a NUL byte, while UTF-16 text of ASCII markup has one after every
    // character, so any NUL refuses the input.
    if (std::memchr(p, '\0', size_t(svg.size())))
        return QStringLiteral("not UTF-8 text");
    // Compares only when enough bytes remain, so no read goes past the end.
    auto startsWith = [&end](const char* at, const char* text) {
        const size_t n = std::strlen(text);
        return size_t(end - at) >= n && std::memcmp(at, text, n) == 0;
    };
    // Past `text`, or at the end when it never comes.
    auto skipPast = [&end](const char* at, const char* text) {
        const size_t n = std::strlen(text);
        for (; size_t(end - at) >= n; ++at) {
            if (std::memcmp(at, text, n) == 0)
                return at + n;
        }
        return end;
    };
    int depth = 0;
    int elements = 0;
    while (p < end) {
        // Text between tags is skipped without looking; when no '<' is left the scan ends.
        p = static_cast<const char*>(std::memchr(p, '<', size_t(end - p)));
        if (!p)
            break;
        if (startsWith(p, "<!--")) {
            p = skipPast(p + 4, "-->");
        } else if (startsWith(p, "<![CDATA[")) {
            p = skipPast(p + 9, "]]>");
        } else if (startsWith(p, "<!")) {
            return QStringLiteral("document type declarations are not accepted");
        } else if (startsWith(p, "<?")) {
            const char* close = skipPast(p + 2, "?>");
            // Only "<?xml" followed by whitespace is a declaration; "<?xml-stylesheet" fails the
            // whitespace test. The '\0' test is needed because strchr also finds the string's
            // terminator.
            if (startsWith(p, "<?xml") && end - p > 5 && std::strchr(" \t\r\n", p[5]) &&
                p[5] != '\0') {
                const QByteArray declaration(p, int(close - p));
                const int at = declaration.indexOf("encoding");
                if (at >= 0) {
                    const QByteArray rest = declaration.mid(at + 8).trimmed();
                    const QByteArray value =
                        rest.startsWith('=') ? rest.mid(1).trimmed() : QByteArray();
                    // The first character of the value is taken as its quote. Example:
                    // `encoding="UTF-8"?>` gives rest `="UTF-8"?>` and value `"UTF-8"?>`; the next
                    // '"' is at 6, so name is `UTF-8` and is accepted. An "encoding" with no '='
                    // gives an empty name, which is refused.
                    const QByteArray name = value.mid(1, value.indexOf(value.left(1), 1) - 1);
                    if (name.toLower() != "utf-8")
                        return QStringLiteral("only UTF-8 text is accepted");
                }
            }
            p = close;
        } else if (startsWith(p, "</")) {
            // Closing tags are not matched by name; whether they pair up is left to the parser.
            --depth;
            p = skipPast(p + 2, ">");
        } else {
            if (++elements > MSvgOptimizer::kMaxElements)
                return QStringLiteral("more than %1 elements").arg(MSvgOptimizer::kMaxElements);
            // Attributes are counted by '=' outside quotes, and quotes are tracked so that '=' or
            // '>' inside a value neither counts nor ends the tag. Example: `<path d="M0 0"
            // fill='a=b'>` counts 2.
            int attributes = 0;
            char quote = 0;
            const char* q = p + 1;
            for (; q < end; ++q) {
                if (quote) {
                    if (*q == quote)
                        quote = 0;
                } else if (*q == '"' || *q == '\'') {
                    quote = *q;
                } else if (*q == '=') {
                    if (++attributes > MSvgOptimizer::kMaxAttributes)
                        return QStringLiteral("more than %1 attributes on one element")
                            .arg(MSvgOptimizer::kMaxAttributes);
                } else if (*q == '>') {
                    break;
                }
            }
            // A start tag that never closes ends the scan, and the parser then reports it.
            if (q >= end)
                break;
            // The limit is checked before nesting, so even a self-closing tag at depth 256 is
            // refused. Only a tag whose byte before '>' is not '/' opens a level.
            if (depth + 1 > MSvgOptimizer::kMaxDepth)
                return QStringLiteral("elements nested more than %1 deep")
                    .arg(MSvgOptimizer::kMaxDepth);
            if (q[-1] != '/')
                ++depth;
            p = q + 1;
        }
    }
    return QString();
}

// Value escaping of the writer: only what would end the quoted value or
// start markup.
QByteArray escapedValue(const QString& value)
{
    // Values are written in double quotes, so '>' and the single quote stay as they are.
    QString text = value;
    text.replace(QLatin1Char('&'), QLatin1String("&amp;"));
    text.replace(QLatin1Char('<'), QLatin1String("&lt;"));
    text.replace(QLatin1Char('"'), QLatin1String("&quot;"));
    return text.toUtf8();
}

// Text content leaves both quotes and '>' as they are.
QByteArray escapedText(const QString& value)
{
    QString text = value;
    text.replace(QLatin1Char('&'), QLatin1String("&amp;"));
    text.replace(QLatin1Char('<'), QLatin1String("&lt;"));
    return text.toUtf8();
}

bool hasTransform(const QDomElement& element)
{
    // An absent transform reads as "none", so only an absent or literal "none" counts as having
    // none.
    return element.attribute(QStringLiteral("transform"), QStringLiteral("none")) !=
           QLatin1String("none");
}

// Turns false as soon as an element with a transform lies below another one, since `allowed` is
// cleared for the descendants of the first transform met. Passing kMaxDepth also gives false, so
// the flat sequence is not chosen and the recursion stays bounded.
bool transformsNotNestedBelow(const QDomElement& element, bool allowed, int depth)
{
    const bool has = hasTransform(element);
    if (has && !allowed)
        return false;
    if (depth > MSvgOptimizer::kMaxDepth)
        return false;
    for (QDomElement child = element.firstChildElement(); !child.isNull();
         child = child.nextSiblingElement()) {
        if (!transformsNotNestedBelow(child, allowed && !has, depth + 1))
            return false;
    }
    return true;
}

} // namespace

// A linear scan; 0 for a value never counted.
int SvgNameCounts::countOf(const QString& value) const
{
    for (const SvgValueCount& v : values) {
        if (v.value == value)
            return v.count;
    }
    return 0;
}

MSvgOptimizer::MSvgOptimizer(const QByteArray& svg)
{
    // When the shape check refuses the input, setContent is not run, so line and column stay 0 and
    // the message is the shape check's.
    m_errorMessage = shapeProblem(svg);
    // Without namespace processing: "xml:space" and "xmlns:xlink" are plain
    // attribute names, and tags compare as written.
    if (m_errorMessage.isEmpty())
        m_valid = m_document.setContent(svg, &m_errorMessage, &m_errorLine, &m_errorColumn);
    // A parse can succeed without a root element; this is refused as well.
    if (m_valid && m_document.documentElement().isNull()) {
        m_valid = false;
        m_errorMessage = QStringLiteral("no root element");
    }
    if (!m_valid) {
        // An empty document makes root() null, so each pass and writer that starts from root finds
        // nothing to do.
        m_document = QDomDocument();
        applicationLog().add(3, "SVG image not readable: %s (line %d, column %d)",
                             escapedForLog(CString(m_errorMessage)).constData(), m_errorLine,
                             m_errorColumn);
    }
}

QString MSvgOptimizer::errorMessage() const
{
    // Covers a root that was valid when built but is gone later, which would otherwise report an
    // empty message.
    if (m_valid && root().isNull())
        return QStringLiteral("no root element");
    return m_errorMessage;
}

QDomElement MSvgOptimizer::firstTopLevelGroup() const
{
    return root().firstChildElement(QStringLiteral("g"));
}

void MSvgOptimizer::prepare()
{
    protectTextSpaces();
    unifyMiterLimit();
}

void MSvgOptimizer::optimize()
{
    if (!m_valid)
        return;
    // The && chain stops at the first check that fails, so later checks run only when the earlier
    // ones passed.
    if (groupsHoldOnlyInheritedAttributes() && transformsNotNested() && groupsHoldOnlyElements())
        optimizeFlat();
    else
        optimizeGrouped();
}

bool MSvgOptimizer::groupsHoldOnlyInheritedAttributes() const
{
    for (const QDomElement& group : elementsNamed(root(), QStringLiteral("g"))) {
        const QDomNamedNodeMap attributes = group.attributes();
        for (int i = 0; i < attributes.count(); ++i) {
            const QString name = attributes.item(i).toAttr().name();
            if (name == QLatin1String("transform"))
                continue;
            const SvgNameEntry* entry = svgNameEntry(name);
            if (!entry || !entry->inherited)
                return false;
        }
    }
    return true;
}

bool MSvgOptimizer::transformsNotNested() const
{
    const QDomElement top = root();
    return top.isNull() || transformsNotNestedBelow(top, true, 0);
}

bool MSvgOptimizer::groupsHoldOnlyElements() const
{
    for (const QDomElement& group : elementsNamed(root(), QStringLiteral("g"))) {
        for (QDomNode child = group.firstChild(); !child.isNull(); child = child.nextSibling()) {
            if (!child.isElement())
                return false;
        }
    }
    return true;
}

void MSvgOptimizer::optimizeFlat()
{
    if (!m_valid)
        return;
    // The first seven passes are the same in both sequences. This one continues with ungroup,
    // cleanTopLevelElements and mergeAdjacentPaths on the root's children, and ends with groupRun
    // and regroup given a null element.
    removeEmptyGroups();
    removeRootMetadata();
    shortenColors(root());
    optimizePaths();
    convertPolylines();
    simplifyTransforms(root());
    removeNeedlessXmlSpace();
    ungroup(root());
    cleanTopLevelElements();
    mergeAdjacentPaths(root().firstChildElement());
    groupRun(QDomElement(), 0, false);
    regroup(QDomElement());
}

void MSvgOptimizer::optimizeGrouped()
{
    if (!m_valid)
        return;
    removeEmptyGroups();
    removeRootMetadata();
    shortenColors(root());
    optimizePaths();
    convertPolylines();
    simplifyTransforms(root());
    removeNeedlessXmlSpace();
    // firstTopLevelGroup is looked up again before each pass because earlier passes change the
    // tree.
    removeRedundantAttributes(firstTopLevelGroup());
    removeUnusedGroupFonts();
    mergeAdjacentGroups(firstTopLevelGroup());
    mergeAdjacentPaths(root().firstChildElement());
    hoistCommonAttributes(firstTopLevelGroup());
    unwrapZivodiChildGroups();
}

void MSvgOptimizer::setSize(const QSize& size)
{
    QDomElement top = root();
    if (top.isNull())
        return;
    top.setAttribute(QStringLiteral("width"), QString::number(size.width()));
    top.setAttribute(QStringLiteral("height"), QString::number(size.height()));
}

void MSvgOptimizer::setViewBox(const QRect& rect)
{
    QDomElement top = root();
    if (top.isNull())
        return;
    // Example: QRect(0, -3, 20, 10) gives "0 -3 20 10".
    top.setAttribute(QStringLiteral("viewBox"), QStringLiteral("%1 %2 %3 %4")
                                                    .arg(rect.left())
                                                    .arg(rect.top())
                                                    .arg(rect.width())
                                                    .arg(rect.height()));
}

QByteArray MSvgOptimizer::toByteArray(int indent) const
{
    if (!isValid())
        return QByteArray();
    // indent -1 writes no line breaks at all, 0 writes line breaks without indentation, and 2
    // writes a line break plus two spaces per level.
    const QByteArray line = indent < 0 ? QByteArray() : QByteArray("\n");
    const QByteArray unit = indent > 0 ? QByteArray(indent, ' ') : QByteArray();
    QByteArray written;
    // The declaration written here uses single quotes; the nodes themselves start at the root
    // element.
    if (writeNode(root(), line, unit, &written))
        return QByteArrayLiteral("<?xml version='1.0' encoding='UTF-8'?>") + written;
    // A node kind the generator never writes: the DOM's own formatting of
    // the same tree.
    QByteArray fallback = m_document.toByteArray(indent);
    const QByteArray standalone(" standalone='no'");
    const int at = fallback.indexOf(standalone);
    // The search is limited to the first 40 bytes, so only the declaration's attribute is removed,
    // never a matching text further on.
    if (at >= 0 && at < 40)
        fallback.remove(at, standalone.size());
    return fallback;
}

bool MSvgOptimizer::writeNode(const QDomNode& node, const QByteArray& prefix,
                              const QByteArray& unit, QByteArray* out)
{
    switch (node.nodeType()) {
    case QDomNode::ElementNode: {
        const QDomElement element = node.toElement();
        const QByteArray tag = element.tagName().toUtf8();
        out->append(prefix).append('<').append(tag);
        for (const QString& name : sortedAttributeNames(element)) {
            out->append(' ').append(name.toUtf8()).append("=\"");
            out->append(escapedValue(element.attribute(name))).append('"');
        }
        // An element whose only children are comments is not self-closed: the comments are
        // dropped, but they still count as children.
        if (!element.hasChildNodes()) {
            out->append("/>");
            return true;
        }
        out->append('>');
        // Each child gets one more indent unit. Text nodes ignore the prefix, so text is written
        // exactly as it stands.
        const QByteArray inner = prefix + unit;
        for (QDomNode child = element.firstChild(); !child.isNull(); child = child.nextSibling()) {
            if (!writeNode(child, inner, unit, out))
                return false;
        }
        // A text element's content runs up to its closing tag: a line break
        // there would be part of the text.
        if (tag != "text")
            out->append(prefix);
        out->append("</").append(tag).append('>');
        return true;
    }
    case QDomNode::TextNode:
        out->append(escapedText(node.nodeValue()));
        return true;
    // Comments are dropped from the output.
    case QDomNode::CommentNode:
        return true;
    // Any other kind, a CDATA section for one, returns false so that toByteArray falls back to the
    // DOM's formatting.
    default:
        applicationLog().add(2, "Unexpected SVG node type: %i, nodeName='%s', nodeValue='%s'",
                             int(node.nodeType()),
                             escapedForLog(CString(node.nodeName())).constData(),
                             escapedForLog(CString(node.nodeValue())).constData());
        return false;
    }
}

bool MSvgOptimizer::isStrokeNone(const QDomElement& element)
{
    static const QString stroke = QStringLiteral("stroke");
    // An own attribute wins even when it is empty; otherwise the inherited value decides. Only
    // exactly "none" counts.
    const QString value =
        element.hasAttribute(stroke) ? element.attribute(stroke) : inheritedValue(element, stroke);
    return value == QLatin1String("none");
}

bool MSvgOptimizer::isFillNone(const QDomElement& element)
{
    static const QString fill = QStringLiteral("fill");
    const QString value =
        element.hasAttribute(fill) ? element.attribute(fill) : inheritedValue(element, fill);
    return value == QLatin1String("none");
}

const QString& MSvgOptimizer::inheritedMarker()
{
    // XML allows no U+0001, not even written as a character reference, so
    // no parsed value equals this.
    static const QString marker = QStringLiteral("\x01inherited");
    return marker;
}
