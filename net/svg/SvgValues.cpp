// Colours and transforms: shorter texts of the same values.

#include "MSvgOptimizer.h"
#include "SvgWalk.h"

#include "util/core/NumericHelpers.h"

namespace {

// "0.5" as ".5" and "-0.5" as "-.5"; other texts as they are.
QString withoutLeadingZero(const QString& number)
{
    // Only the leading zero of a plain or negated fraction goes: "0.25" gives ".25" and "-0.25"
    // gives "-.25", while "10.5" and "-1.5" come back unchanged.
    if (number.startsWith(QLatin1String("0.")))
        return number.mid(1);
    if (number.startsWith(QLatin1String("-0.")))
        return QLatin1Char('-') + number.mid(2);
    return number;
}

} // namespace

void MSvgOptimizer::shortenColors(const QDomNode& start)
{
    // These are static, so the lambda below can name them without capturing them.
    static const QString stroke = QStringLiteral("stroke");
    static const QString fill = QStringLiteral("fill");
    forEachElement(start, [](QDomElement& element) {
        if (element.hasAttribute(stroke))
            element.setAttribute(stroke, shortenColor(element.attribute(stroke)));
        if (element.hasAttribute(fill))
            element.setAttribute(fill, shortenColor(element.attribute(fill)));
    });
}

QString MSvgOptimizer::shortenColor(const QString& colour)
{
    // The comparisons run on the upper-cased text, so "black" and "Black" both match, and a
    // shortened hex colour comes out in upper case: "#aabbcc" becomes "#ABC".
    const QString u = colour.toUpper();
    if (u == QLatin1String("BLACK"))
        return QStringLiteral("#000");
    if (u == QLatin1String("#FF0000") || u == QLatin1String("#F00"))
        return QStringLiteral("red");
    // A seven-character hex colour whose pairs repeat keeps one digit per pair: "#112233" gives
    // "#123", but "#112234" fails on the last pair and is returned as given.
    if (u.size() == 7 && u[0] == QLatin1Char('#') && u[1] == u[2] && u[3] == u[4] && u[5] == u[6])
        return QString(QLatin1Char('#')) + u[1] + u[3] + u[5];
    return colour;
}

void MSvgOptimizer::simplifyTransforms(const QDomNode& start)
{
    static const QString transform = QStringLiteral("transform");
    forEachElement(start, [](QDomElement& element) {
        if (element.hasAttribute(transform))
            element.setAttribute(transform, simplifyTransform(element.attribute(transform)));
    });
}

QString MSvgOptimizer::simplifyTransform(const QString& transform)
{
    QString s = transform;
    s.remove(QLatin1Char(' '));
    // Only a lone matrix(...) with exactly five commas, and so six numbers, is rewritten. Anything
    // else, such as "translate(1,2) matrix(...)" with its second parenthesis, comes back
    // unchanged.
    if (!s.startsWith(QLatin1String("matrix(")) || s.count(QLatin1Char('(')) != 1 ||
        s.count(QLatin1Char(')')) != 1 || !s.endsWith(QLatin1Char(')')) ||
        s.count(QLatin1Char(',')) != 5)
        return transform;
    // Drops the seven characters of "matrix(" and the closing parenthesis; the five-comma check
    // guarantees six pieces.
    const QStringList pieces = s.mid(7, s.size() - 8).split(QLatin1Char(','));
    double v[6];
    for (int i = 0; i < 6; ++i) {
        bool ok = false;
        v[i] = pieces[i].toDouble(&ok);
        if (!ok)
            return transform;
    }
    // Only a pure scale becomes shorter; rotations, skews and moves stay.
    for (int i : {1, 2, 4, 5}) {
        if (!nearlyEqual(v[i], 0, 4))
            return transform;
    }
    const QString a = withoutLeadingZero(pieces[0]);
    const QString d = withoutLeadingZero(pieces[3]);
    // The scale keeps each number's own text rather than a reprinted double:
    // "matrix(0.5,0,0,0.5,0,0)" gives "scale(.5)", and "matrix(2,0,0,3,0,0)" gives "scale(2,3)".
    if (nearlyEqual(v[0], v[3], 4))
        return QStringLiteral("scale(%1)").arg(a);
    return QStringLiteral("scale(%1,%2)").arg(a, d);
}
