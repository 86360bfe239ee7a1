// Path data: the shortest mix of absolute and relative commands, polylines
// as paths, and neighbouring paths joined.

#include "MSvgOptimizer.h"

#include "SvgNameTable.h"

#include <QRectF>

#include <cmath>

namespace {

// Relative numbers: six significant digits, no trailing zeros.
QString formatted(double value)
{
    return QString::number(value, 'g', 6);
}

// "x,y" as two numbers.
bool parsePair(const QString& text, double* x, double* y)
{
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
        if (!ok || !(opacity >= 1))
            return true;
    }
    return false;
}

// Reads one number of path data at `at`, skipping separators before it.
bool readNumber(const QString& data, int& at, double* value)
{
    while (at < data.size() && (data[at].isSpace() || data[at] == QLatin1Char(',')))
        ++at;
    const int start = at;
    auto digits = [&] {
        const int from = at;
        while (at < data.size() && data[at].isDigit())
            ++at;
        return at > from;
    };
    if (at < data.size() && (data[at] == QLatin1Char('-') || data[at] == QLatin1Char('+')))
        ++at;
    bool any = digits();
    if (at < data.size() && data[at] == QLatin1Char('.')) {
        ++at;
        any = digits() || any;
    }
    if (!any) {
        at = start;
        return false;
    }
    if (at < data.size() && (data[at] == QLatin1Char('e') || data[at] == QLatin1Char('E'))) {
        int exponent = at + 1;
        if (exponent < data.size() &&
            (data[exponent] == QLatin1Char('-') || data[exponent] == QLatin1Char('+')))
            ++exponent;
        if (exponent < data.size() && data[exponent].isDigit()) {
            at = exponent;
            digits();
        }
    }
    bool ok = false;
    *value = data.mid(start, at - start).toDouble(&ok);
    return ok && qIsFinite(*value);
}

// The box around every end and control point of path data (a curve lies
// within its control points). False for data this reading does not follow:
// arcs, damaged numbers.
bool pathDataBounds(const QString& data, QRectF* bounds)
{
    QPointF current;
    QPointF subpathStart;
    double minX = qInf(), minY = qInf(), maxX = -qInf(), maxY = -qInf();
    auto include = [&](const QPointF& point) {
        minX = qMin(minX, point.x());
        maxX = qMax(maxX, point.x());
        minY = qMin(minY, point.y());
        maxY = qMax(maxY, point.y());
    };
    int at = 0;
    QChar command;
    while (true) {
        while (at < data.size() && (data[at].isSpace() || data[at] == QLatin1Char(',')))
            ++at;
        if (at >= data.size())
            break;
        if (data[at].isLetter()) {
            command = data[at++];
            if (command.toLower() == QLatin1Char('z')) {
                current = subpathStart;
                continue;
            }
        } else if (command.isNull() || command.toLower() == QLatin1Char('z')) {
            return false;
        }
        const bool relative = command.isLower();
        const QChar kind = command.toUpper();
        const QPointF origin = relative ? current : QPointF();
        if (kind == QLatin1Char('H') || kind == QLatin1Char('V')) {
            double v = 0;
            if (!readNumber(data, at, &v))
                return false;
            if (kind == QLatin1Char('H'))
                current.setX(origin.x() + v);
            else
                current.setY(origin.y() + v);
            include(current);
            continue;
        }
        int pairs = 0;
        if (kind == QLatin1Char('M') || kind == QLatin1Char('L') || kind == QLatin1Char('T'))
            pairs = 1;
        else if (kind == QLatin1Char('S') || kind == QLatin1Char('Q'))
            pairs = 2;
        else if (kind == QLatin1Char('C'))
            pairs = 3;
        else
            return false;
        for (int i = 0; i < pairs; ++i) {
            double x = 0, y = 0;
            if (!readNumber(data, at, &x) || !readNumber(data, at, &y))
                return false;
            include(origin + QPointF(x, y));
            if (i == pairs - 1)
                current = origin + QPointF(x, y);
        }
        if (kind == QLatin1Char('M')) {
            subpathStart = current;
            // Further pairs after a moveto are line-tos.
            command = relative ? QLatin1Char('l') : QLatin1Char('L');
        }
    }
    if (minX > maxX)
        return false;
    *bounds = QRectF(QPointF(minX, minY), QPointF(maxX, maxY));
    return true;
}

// How far a path's paint reaches beyond its points: the stroke with its
// caps and mitred joins, with room for the edge's antialiasing. Negative when
// unknown (a non-scaling stroke, whose width is not in these units).
double strokeReach(const QDomElement& element)
{
    if (MSvgOptimizer::isStrokeNone(element))
        return 0;
    auto effective = [&](const QString& name) {
        return element.hasAttribute(name) ? element.attribute(name) : inheritedValue(element, name);
    };
    if (element.attribute(QStringLiteral("vector-effect")) == QLatin1String("non-scaling-stroke"))
        return -1;
    bool okWidth = false;
    bool okLimit = false;
    const double width = effective(QStringLiteral("stroke-width")).toDouble(&okWidth);
    const double limit = effective(QStringLiteral("stroke-miterlimit")).toDouble(&okLimit);
    if (!okWidth || !okLimit || !qIsFinite(width) || !qIsFinite(limit))
        return -1;
    return qAbs(width) * qMax(limit, 2.0);
}

// Whether two paths may become one. Filled paths may not: the generator
// writes them even-odd, so their overlap would become a hole. Nor may paths
// whose paint meets: painted one by one, their translucent parts (an opacity
// below 1, or only the antialiased edges) darken where they overlap, painted
// as one path only once.
bool mergeablePaths(const QDomElement& w, const QDomElement& p, const QRectF& wBounds)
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
    if (!MSvgOptimizer::isFillNone(w) || !MSvgOptimizer::isFillNone(p) || translucent(w) ||
        translucent(p))
        return false;
    QRectF pBounds;
    const double reach = strokeReach(w);
    if (wBounds.isNull() || reach < 0 || !pathDataBounds(pd, &pBounds))
        return false;
    const QRectF wPaint = wBounds.adjusted(-reach, -reach, reach, reach);
    const QRectF pPaint = pBounds.adjusted(-reach, -reach, reach, reach);
    return !wPaint.intersects(pPaint);
}

} // namespace

void MSvgOptimizer::optimizePaths()
{
    static const QString d = QStringLiteral("d");
    for (QDomElement& path : elementsNamed(root(), QStringLiteral("path")))
        path.setAttribute(d, optimizePathData(path.attribute(d, QString()), true));
}

void MSvgOptimizer::convertPolylines()
{
    static const QString points = QStringLiteral("points");
    for (QDomElement& polyline : elementsNamed(root(), QStringLiteral("polyline"))) {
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
    QStringList pieces = points.trimmed().split(QLatin1Char(' '));
    for (int i = 0; i < pieces.size(); ++i)
        pieces[i].prepend(QLatin1Char(i == 0 ? 'M' : 'L'));
    return pieces.join(QLatin1Char(' '));
}

QStringList MSvgOptimizer::splitPathCommands(const QString& data)
{
    QStringList tokens;
    int start = 0;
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
    if (data.midRef(1).contains(QLatin1Char('m'), Qt::CaseInsensitive) ||
        data.contains(QLatin1Char('l')) || data.contains(QLatin1Char('c')) ||
        !data.contains(QLatin1Char(' ')))
        return data;

    QStringList tokens = splitPathCommands(data);
    if (closing && tokens.size() > 1 && tokens.last().startsWith(QLatin1Char('L')) &&
        tokens.last().mid(1) == tokens.first().mid(1))
        tokens.last() = QStringLiteral("z");

    QPointF current;
    if (!parsePair(tokens.first().mid(1), &current.rx(), &current.ry()))
        return data;
    for (int i = 1; i < tokens.size(); ++i) {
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
        QString& next = tokens[i + 1];
        if (!tokens[i].isEmpty() && next.size() > 1 && next[0] == tokens[i][0] &&
            next[1] == QLatin1Char('-'))
            next.remove(0, 1);
    }
    // Pairs after a moveto are line-tos.
    if (tokens.size() > 1 && tokens[1].size() > 1 && tokens[1][0] == QLatin1Char('L') &&
        tokens[1][1] == QLatin1Char('-'))
        tokens[1].remove(0, 1);
    tokens.first().replace(QLatin1String(",-"), QLatin1String("-"));
    return tokens.join(QString());
}

QString MSvgOptimizer::shortestLineTo(QPointF& current, const QString& token)
{
    const QString arguments = token.mid(1);
    double x = 0;
    double y = 0;
    if (!parsePair(arguments, &x, &y))
        return QString();
    const double dx = x - current.x();
    const double dy = y - current.y();
    current = QPointF(x, y);
    QString absolute;
    QString relative;
    if (dx == 0) {
        relative = QLatin1Char('v') + formatted(dy);
        absolute = QLatin1Char('V') + formatted(y);
    } else if (dy == 0) {
        relative = QLatin1Char('h') + formatted(dx);
        absolute = QLatin1Char('H') + formatted(x);
    } else {
        absolute = token;
        if (arguments.section(QLatin1Char(','), 1).startsWith(QLatin1Char('-')))
            absolute.replace(QLatin1String(",-"), QLatin1String("-"));
        const QString fy = formatted(dy);
        relative = QLatin1Char('l') + formatted(dx) +
                   (fy.startsWith(QLatin1Char('-')) ? QString() : QStringLiteral(",")) + fy;
    }
    return relative.size() < absolute.size() ? relative : absolute;
}

QString MSvgOptimizer::shortestCurveTo(QPointF& current, const QString& token)
{
    const QStringList pieces = token.split(QLatin1Char(' '));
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
        relative += formatted(v[2 * i] - current.x()) + QLatin1Char(',') +
                    formatted(v[2 * i + 1] - current.y());
    }
    relative.replace(QLatin1String(",-"), QLatin1String("-"));
    relative.replace(QLatin1String(" -"), QLatin1String("-"));
    current = QPointF(v[4], v[5]);
    return relative.size() < absolute.size() ? relative : absolute;
}

void MSvgOptimizer::mergeAdjacentPaths(const QDomElement& start)
{
    if (start.isNull())
        return;
    static const QString pathTag = QStringLiteral("path");
    static const QString d = QStringLiteral("d");
    QDomElement w = start;
    QDomElement p = w.nextSiblingElement();
    // The bounds of w's data, kept while paths join it.
    QRectF wBounds;
    auto boundsOf = [&](const QDomElement& e) {
        QRectF bounds;
        if (e.tagName() != pathTag || !pathDataBounds(e.attribute(d), &bounds))
            return QRectF();
        // A single point still has a place.
        return bounds.isNull() ? QRectF(bounds.topLeft(), QSizeF(1e-9, 1e-9)) : bounds;
    };
    wBounds = boundsOf(w);
    while (!p.isNull()) {
        if (p.tagName() != pathTag || !p.hasAttribute(d)) {
            w = p.nextSiblingElement(pathTag);
            if (w.isNull())
                break;
            wBounds = boundsOf(w);
            p = w.nextSiblingElement();
        } else if (w.tagName() == pathTag && w.hasAttribute(d) && sameAttributes(w, p, d) &&
                   mergeablePaths(w, p, wBounds)) {
            wBounds = wBounds.united(boundsOf(p));
            w.setAttribute(d, w.attribute(d) + p.attribute(d));
            w.parentNode().removeChild(p);
            p = w.nextSiblingElement();
        } else {
            w = p;
            wBounds = boundsOf(w);
            p = w.nextSiblingElement();
        }
    }
    const QDomNode parent = start.parentNode();
    for (QDomElement group = parent.firstChildElement(QStringLiteral("g")); !group.isNull();
         group = group.nextSiblingElement(QStringLiteral("g")))
        mergeAdjacentPaths(group.firstChildElement());
}
