#pragma once

// What the identity topics' tests share: creating sets by name, stored
// option bytes, and reading expressions back as numbers.

#include "trig_support.h"

#include "Common/expression/MExpression.h"
#include "document/MExpQuestion.h"
#include "document/MGenerator.h"
#include "object/CObject.h"

#include <memory>

template <class Set> std::unique_ptr<Set> createByName(const char* name)
{
    const CRuntimeClass* record = CRuntimeClass::FromName(name);
    if (!record)
        return nullptr;
    return std::unique_ptr<Set>(dynamic_cast<Set*>(record->CreateObject()));
}

// One byte, as a bool option is stored.
inline QByteArray byte(int value)
{
    return QByteArray(1, char(value));
}

// The expression of a one-item list, or null.
inline const MExpression* onlyExpression(const MMathList& list)
{
    return list.getCount() == 1 ? list.getExpression() : nullptr;
}

// The expression's plain text, for messages and for checks of what shows.
inline QString shown(const MExpression& e)
{
    return MMathList(MMathObject(e)).plainText().toQString();
}

// The value, when the expression has one without a variable; degree signs
// are read as the degrees they mark.
inline std::optional<double> valueOf(MExpression e)
{
    double v = 0;
    e.removeDegreeSigns();
    if (!e.isLegal() || !e.evaluate(v) || !std::isfinite(v))
        return std::nullopt;
    return v;
}

// The value at x of the expression's only variable (its value when it has
// none).
inline std::optional<double> valueAt(MExpression e, double x)
{
    double v = 0;
    e.removeDegreeSigns();
    if (!e.isLegal())
        return std::nullopt;
    const bool ok = e.variableCount(true, true) == 0 ? e.evaluate(v) : e.evaluateAt(x, v, 0);
    if (!ok || !std::isfinite(v))
        return std::nullopt;
    return v;
}

inline bool near(double a, double b, double tolerance = 1e-9)
{
    return std::fabs(a - b) <= tolerance * std::max(1.0, std::fabs(a));
}
