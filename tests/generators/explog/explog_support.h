#pragma once

// What the exponential and logarithm tests share: stored option bytes,
// creation by class name and reading a question's parts back as numbers.

#include "Common/MMathObject.h"
#include "Common/containers/MMathList.h"
#include "Common/expression/MExpression.h"
#include "document/MExpQuestion.h"
#include "document/MGenerator.h"
#include "object/CObject.h"

#include "support/object_archive.h"
#include "support/property_seeds.h"

#include <QByteArray>
#include <QtEndian>

#include <cmath>
#include <initializer_list>
#include <memory>
#include <optional>

// The value of an expression, optionally at x.
inline std::optional<double> valueOf(const MExpression& e, char symbol = 0, double at = 0)
{
    double v = 0;
    if (!e.isLegal() || !e.evaluate(v, symbol, at) || !std::isfinite(v))
        return std::nullopt;
    return v;
}

// The one expression of a list, or null.
inline const MExpression* onlyExpression(const MMathList& list)
{
    return list.getCount() == 1 ? list.getExpression() : nullptr;
}

// The one text of a list, or empty.
inline QByteArray onlyText(const MMathList& list)
{
    if (list.getCount() != 1 || !list.getAt(0)->text())
        return QByteArray();
    return QByteArray(list.getAt(0)->text()->constData());
}

// What a choice of a value shows: its number and the digits written after
// the point. A rounded decimal is one text item ("−6.6990", a negative one
// with the true minus sign), an exact value one expression (places -1).
struct ShownNumber
{
    double value = 0;
    int places = -1;
};

inline std::optional<ShownNumber> shownNumber(const MMathList& list)
{
    if (const MExpression* e = onlyExpression(list)) {
        const std::optional<double> v = valueOf(*e);
        if (!v)
            return std::nullopt;
        return ShownNumber{*v, -1};
    }
    QByteArray text = onlyText(list);
    if (text.startsWith("\xE2\x88\x92"))
        text.replace(0, 3, "-");
    bool ok = false;
    const double v = text.toDouble(&ok);
    if (!ok || text.startsWith('+') || text.contains('e') || text.contains(' '))
        return std::nullopt;
    const int point = text.indexOf('.');
    return ShownNumber{v, point < 0 ? 0 : int(text.size()) - point - 1};
}
