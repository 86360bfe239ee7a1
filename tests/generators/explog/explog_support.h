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
