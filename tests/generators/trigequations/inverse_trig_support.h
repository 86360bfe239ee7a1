#pragma once

// Reading the inverse trig questions back as numbers, with the principal
// values computed here from the standard library alone.

#include "topic_support.h"

#include "Common/relations/MCompoundInequality.h"
#include "Common/relations/MInequality.h"
#include "generators/trigequations/MInverseTrigFunctionsGenerator.h"
#include "graphics/elements/MLabel.h"
#include "graphics/plane/MGeometryGraph.h"

#include <cmath>
#include <optional>
#include <vector>

const double kInversePi = std::acos(-1.0);

// f(code) at x in radians; nullopt where undefined.
inline std::optional<double> trigAt(int code, double x)
{
    const double s = std::sin(x);
    const double c = std::cos(x);
    auto ratio = [](double n, double d) -> std::optional<double> {
        if (std::fabs(d) < 1e-12)
            return std::nullopt;
        return n / d;
    };
    switch (code) {
    case 0:
        return s;
    case 1:
        return c;
    case 2:
        return ratio(s, c);
    case 3:
        return ratio(1, s);
    case 4:
        return ratio(1, c);
    default:
        return ratio(c, s);
    }
}

// The principal value of the inverse: arccot in (0, pi), arcsec in [0, pi]
// and arccsc in [-pi/2, pi/2].
inline std::optional<double> inverseAt(int code, double v)
{
    const double slack = 1e-12;
    switch (code) {
    case 0:
    case 1:
        if (std::fabs(v) > 1 + slack)
            return std::nullopt;
        v = std::clamp(v, -1.0, 1.0);
        return code == 0 ? std::asin(v) : std::acos(v);
    case 2:
        return std::atan(v);
    case 3:
    case 4:
        if (std::fabs(v) < 1 - slack)
            return std::nullopt;
        return code == 3 ? std::asin(std::clamp(1 / v, -1.0, 1.0))
                         : std::acos(std::clamp(1 / v, -1.0, 1.0));
    default:
        return kInversePi / 2 - std::atan(v);
    }
}

// The inverse code of an inverse node type, -1 for any other node.
inline int inverseCodeOf(const MExpression& e)
{
    switch (e.nodeType()) {
    case MExpression::InverseSine:
        return 0;
    case MExpression::InverseCosine:
        return 1;
    case MExpression::InverseTangent:
        return 2;
    case MExpression::InverseCosecant:
        return 3;
    case MExpression::InverseSecant:
        return 4;
    case MExpression::InverseCotangent:
        return 5;
    default:
        return -1;
    }
}

inline int trigCodeOf(const MExpression& e)
{
    switch (e.nodeType()) {
    case MExpression::Sine:
        return 0;
    case MExpression::Cosine:
        return 1;
    case MExpression::Tangent:
        return 2;
    case MExpression::Cosecant:
        return 3;
    case MExpression::Secant:
        return 4;
    case MExpression::Cotangent:
        return 5;
    default:
        return -1;
    }
}

inline std::optional<double> constantValue(const MExpression& e)
{
    double v = 0;
    if (!e.isLegal() || !e.evaluate(v) || !std::isfinite(v))
        return std::nullopt;
    return v;
}

inline const MExpression* onlyExpression(const MMathList& list)
{
    return list.getCount() == 1 && list.getAt(0) ? list.getAt(0)->expression() : nullptr;
}

// The one figure of a list (a graph in a list is held as a plain shape of
// its children).
inline const MShape* onlyFigure(const MMathList& list)
{
    if (list.getCount() != 1 || !list.getAt(0))
        return nullptr;
    return list.getAt(0)->shape();
}

// The domain and range labels a shape holds, in order (not the scale
// numbers).
inline std::vector<const MLabel*> labelsOf(const MShape& shape)
{
    std::vector<const MLabel*> labels;
    for (int i = 0; i < shape.elementCount(); ++i) {
        const auto* label = dynamic_cast<const MLabel*>(shape.elementAt(i));
        const MMathObject* head = label && label->text().getCount() > 0 ? label->text().getAt(0)
                                                                         : nullptr;
        const CString* words = head ? head->text() : nullptr;
        if (words && (*words == CString("Domain: ") || *words == CString("Range: ")))
            labels.push_back(label);
    }
    return labels;
}

// Whether value satisfies a domain or range list: its relations joined by
// and, or by or across a " or " text ("All reals" and ", " hold for any
// value); nullopt when the list holds something else (a solution set, an
// equation in k).
inline std::optional<bool> listHolds(const MMathList& list, double value, const char* variable)
{
    // A periodic list names the integer k: not read here.
    if (list.plainText().toQString().contains(QLatin1Char('k')))
        return std::nullopt;
    const MExpression v(value);
    const MExpression name(variable);
    bool holds = true;
    bool orNext = false;
    for (int i = 1; i < list.getCount(); ++i) {
        const MMathObject* item = list.getAt(i);
        std::optional<bool> one;
        if (const MCompoundInequality* c = item->compoundInequality())
            one = c->isSatisfiedBy(v, name);
        else if (const MInequality* q = item->inequality())
            one = q->isSatisfiedBy(v, name);
        else if (item->text())
            orNext = orNext || QString(item->text()->constData()) == QStringLiteral(" or ");
        else
            return std::nullopt;
        if (one) {
            holds = orNext ? (holds || *one) : (holds && *one);
            orNext = false;
        }
    }
    return holds;
}
