// Path data: the shortest mix of absolute and relative commands, polylines
// as paths, and neighbouring paths joined.

#include "MSvgOptimizer.h"

#include "SvgNameTable.h"

namespace {

// Relative numbers: six significant digits, no trailing zeros.
QString formatted(double value)
{
    // For example, 0.5 gives "0.5", 12.3456789 gives "12.3457" and 1234567 gives "1.23457e+06".
    return QString::number(value, 'g', 6);
}

// "x,y" as two numbers.
bool parsePair(const QString& text, double* x, double* y)
{
    // Exactly one comma is required, and "3," fails because an empty part does not read as a
    // number.
    const QStringList parts = text.split(QLatin1Char(','));
    if (parts.size() != 2)
        return false;
    bool okX = false;
    bool okY = false;
    *x = parts[0].toDouble(&okX);
    *y = parts[1].toDouble(&okY);
    return okX && okY;
}

// An effective opacity below 1 (or one that does not read as a number): such
// paths, painted one by one, darken where they overlap.
bool translucent(const QDomElement& element)
{
    // An element's own value wins. Without one, the inherited value is used for names the table
    // holds, while "opacity", which the table lacks, is skipped.
    for (const char* name : {"opacity", "fill-opacity", "stroke-opacity"}) {
        const QString key = QLatin1String(name);
        QString value;
        if (element.hasAttribute(key))
            value = element.attribute(key);
        else if (svgNameEntry(key))
            value = inheritedValue(element, key);
        else
            continue;
        bool ok = false;
        const double opacity = value.toDouble(&ok);
        // The test is written as a negation so that a NaN also counts as translucent.
        if (!ok || !(opacity >= 1))
            return true;
    }
    return false;
}

// Whether two paths may become one. Filled paths may not: the generator
// writes them even-odd, so their overlap would become a hole.
bool mergeablePaths(const QDomElement& w, const QDomElement& p)
{
    static const QString d = QStringLiteral("d");
    const QString wd = w.attribute(d);
    const QString pd = p.attribute(d);
    if (wd.contains(QLatin1Char('z'), Qt::CaseInsensitive) ||
        pd.contains(QLatin1Char('z'), Qt::CaseInsensitive))
        return false;
    // A leading "m" would be relative to the end of w's data.
    if (!pd.startsWith(QLatin1Char('M')))
        return false;
    return MSvgOptimizer::isFillNone(w) && MSvgOptimizer::isFillNone(p) && !translucent(w) &&
           !translucent(p);
}

} // namespace

void MSvgOptimizer::optimizePaths()
{
    static const QString d = QStringLiteral("d");
    // Paths are rewritten with closing on, so a last line back to the moveto point becomes z.
    for (QDomElement& path : elementsNamed(root(), QStringLiteral("path")))
        path.setAttribute(d, optimizePathData(path.attribute(d, QString()), true));
}

void MSvgOptimizer::convertPolylines()
{
    static const QString points = QStringLiteral("points");
    for (QDomElement& polyline : elementsNamed(root(), QStringLiteral("polyline"))) {
        // Polylines are rewritten with closing off, so a last point equal to the first stays a
        // line instead of becoming z. The points attribute is replaced by d and the tag is
        // renamed, while other attributes stay.
        const QString data = polylineToPathData(polyline.attribute(points, QString()));
        polyline.removeAttribute(points);
        polyline.setAttribute(QStringLiteral("d"), data);
        polyline.setTagName(QStringLiteral("path"));
    }
}

QString MSvgOptimizer::polylineToPathData(const QString& points)
{
    return optimizePathData(pointsToPathData(points), false);
}

QString MSvgOptimizer::pointsToPathData(const QString& points)
{
    // Pairs are split on single spaces, so "1,2 3,4 5,6" becomes "M1,2 L3,4 L5,6". A doubled space
    // leaves a bare "L", which later fails to read, so the data stays unoptimised.
    QStringList pieces = points.trimmed().split(QLatin1Char(' '));
    for (int i = 0; i < pieces.size(); ++i)
        pieces[i].prepend(QLatin1Char(i == 0 ? 'M' : 'L'));
    return pieces.join(QLatin1Char(' '));
}

QStringList MSvgOptimizer::splitPathCommands(const QString& data)
{
    QStringList tokens;
    int start = 0;
    // Starting at 1 keeps the leading command letter from opening an empty token. Every later
    // letter starts a token and trimming drops the separating spaces, so "M1,2 L3,4" gives "M1,2"
    // and "L3,4".
    for (int i = 1; i < data.size(); ++i) {
        if (data[i].isLetter()) {
            tokens.append(data.mid(start, i - start).trimmed());
            start = i;
        }
    }
    tokens.append(data.mid(start).trimmed());
    return tokens;
}

QString MSvgOptimizer::optimizePathData(const QString& data, bool closing)
{
    // Only one absolute moveto followed by absolute lines and curves with
    // plainly written numbers, as the generator writes them, is rewritten.
    for (QChar c : QStringLiteral("vhzsqtea")) {
        if (data.contains(c, Qt::CaseInsensitive))
            return data;
    }
    // midRef(1) skips the moveto's own letter. Any further m, any relative l or c, or data with no
    // space at all, such as a lone moveto, returns unchanged.
    if (data.midRef(1).contains(QLatin1Char('m'), Qt::CaseInsensitive) ||
        data.contains(QLatin1Char('l')) || data.contains(QLatin1Char('c')) ||
        !data.contains(QLatin1Char(' ')))
        return data;

    QStringList tokens = splitPathCommands(data);
    // The points are compared as text: "L1,2" closes "M1,2", but "L1.0,2" does not.
    if (closing && tokens.size() > 1 && tokens.last().startsWith(QLatin1Char('L')) &&
        tokens.last().mid(1) == tokens.first().mid(1))
        tokens.last() = QStringLiteral("z");

    QPointF current;
    // The current point starts at the moveto, and each rewrite advances it to the end point of its
    // command.
    if (!parsePair(tokens.first().mid(1), &current.rx(), &current.ry()))
        return data;
    for (int i = 1; i < tokens.size(); ++i) {
        // The z put in above passes through, since it is neither L nor C, and it is always the
        // last token.
        QString& token = tokens[i];
        if (token.startsWith(QLatin1Char('L')))
            token = shortestLineTo(current, token);
        else if (token.startsWith(QLatin1Char('C')))
            token = shortestCurveTo(current, token);
        // A command that does not read (damaged data) keeps the whole data
        // as it was.
        if (token.isNull())
            return data;
    }

    // A repeated letter may go when the next number's sign separates the
    // commands; the token after one without a letter keeps its own.
    for (int i = 1; i + 1 < tokens.size(); ++i) {
        // For example, "l3,4" followed by "l-1,2" gives "l3,4-1,2". The stripped token now starts
        // with '-', so its successor is compared against '-' and keeps its letter.
        QString& next = tokens[i + 1];
        if (!tokens[i].isEmpty() && next.size() > 1 && next[0] == tokens[i][0] &&
            next[1] == QLatin1Char('-'))
            next.remove(0, 1);
    }
    // Pairs after a moveto are line-tos.
    if (tokens.size() > 1 && tokens[1].size() > 1 && tokens[1][0] == QLatin1Char('L') &&
        tokens[1][1] == QLatin1Char('-'))
        tokens[1].remove(0, 1);
    // For example, "M1,-2" becomes "M1-2".
    tokens.first().replace(QLatin1String(",-"), QLatin1String("-"));
    // No separators are needed, because every token still starts with a letter or a minus sign.
    return tokens.join(QString());
}

QString MSvgOptimizer::shortestLineTo(QPointF& current, const QString& token)
{
    const QString arguments = token.mid(1);
    double x = 0;
    double y = 0;
    if (!parsePair(arguments, &x, &y))
        return QString();
    // Deltas are taken from the current point, which is then moved to the absolute end point for
    // the next command.
    const double dx = x - current.x();
    const double dy = y - current.y();
    current = QPointF(x, y);
    QString absolute;
    QString relative;
    // Exact equality picks the one-axis forms: from (10,20), "L10,25" gives "v5" against "V25", so
    // "v5" is kept.
    if (dx == 0) {
        relative = QLatin1Char('v') + formatted(dy);
        absolute = QLatin1Char('V') + formatted(y);
    } else if (dy == 0) {
        relative = QLatin1Char('h') + formatted(dx);
        absolute = QLatin1Char('H') + formatted(x);
    } else {
        absolute = token;
        // Only a negative y loses its comma, so "L5,-3" becomes "L5-3".
        if (arguments.section(QLatin1Char(','), 1).startsWith(QLatin1Char('-')))
            absolute.replace(QLatin1String(",-"), QLatin1String("-"));
        const QString fy = formatted(dy);
        // The comma is kept only before a non-negative dy: from (100,100), "L103,98" gives "l3-2",
        // four characters against seven.
        relative = QLatin1Char('l') + formatted(dx) +
                   (fy.startsWith(QLatin1Char('-')) ? QString() : QStringLiteral(",")) + fy;
    }
    // When both forms have the same length, the absolute form is kept.
    return relative.size() < absolute.size() ? relative : absolute;
}

QString MSvgOptimizer::shortestCurveTo(QPointF& current, const QString& token)
{
    const QStringList pieces = token.split(QLatin1Char(' '));
    // Only exactly three space-separated pairs, as in "C1,2 3,4 5,6", are read; anything else
    // fails.
    if (pieces.size() != 3)
        return QString();
    double v[6];
    for (int i = 0; i < 3; ++i) {
        if (!parsePair(i == 0 ? pieces[0].mid(1) : pieces[i], &v[2 * i], &v[2 * i + 1]))
            return QString();
    }
    QString absolute = token;
    absolute.replace(QLatin1String(" -"), QLatin1String("-"));
    absolute.replace(QLatin1String(",-"), QLatin1String("-"));
    QString relative = QStringLiteral("c");
    for (int i = 0; i < 3; ++i) {
        if (i > 0)
            relative += QLatin1Char(' ');
        // All three points are measured from the start of the curve, as c requires: from
        // (100,100), "C101,102 103,104 105,106" gives "c1,2 3,4 5,6", 12 characters against 24.
        relative += formatted(v[2 * i] - current.x()) + QLatin1Char(',') +
                    formatted(v[2 * i + 1] - current.y());
    }
    relative.replace(QLatin1String(",-"), QLatin1String("-"));
    relative.replace(QLatin1String(" -"), QLatin1String("-"));
    // The end point, not a control point, becomes the current point.
    current = QPointF(v[4], v[5]);
    return relative.size() < absolute.size() ? relative : absolute;
}

void MSvgOptimizer::mergeAdjacentPaths(const QDomElement& start)
{
    if (start.isNull())
        return;
    static const QString pathTag = QStringLiteral("path");
    static const QString d = QStringLiteral("d");
    // w is the path that absorbs, and p is the element after it.
    QDomElement w = start;
    QDomElement p = w.nextSiblingElement();
    while (!p.isNull()) {
        if (p.tagName() != pathTag || !p.hasAttribute(d)) {
            // A non-path, or a path without d, ends the run: w jumps to the next path after p and
            // the scan restarts from there.
            w = p.nextSiblingElement(pathTag);
            if (w.isNull())
                break;
            p = w.nextSiblingElement();
        } else if (w.tagName() == pathTag && w.hasAttribute(d) && sameAttributes(w, p, d) &&
                   mergeablePaths(w, p)) {
            // Plain concatenation works because p's data begins with an absolute M: "M0,0L5,5"
            // plus "M9,9h3" gives "M0,0L5,5M9,9h3". w stays put so that it can absorb the
            // following path too.
            w.setAttribute(d, w.attribute(d) + p.attribute(d));
            w.parentNode().removeChild(p);
            p = w.nextSiblingElement();
        } else {
            w = p;
            p = w.nextSiblingElement();
        }
    }
    // Then every g among start's siblings, start included when it is one, is treated the same way
    // from its first child, which reaches nested groups. Children of other element types are not
    // visited.
    const QDomNode parent = start.parentNode();
    for (QDomElement group = parent.firstChildElement(QStringLiteral("g")); !group.isNull();
         group = group.nextSiblingElement(QStringLiteral("g")))
        mergeAdjacentPaths(group.firstChildElement());
}
