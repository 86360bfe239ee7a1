#pragma once

// Reading the questions of the rates-of-change topics back in tests: the
// one line of a choice, the value it shows and the line it states.

#include "Common/MMathObject.h"
#include "Common/containers/MMathList.h"
#include "Common/containers/MVerticalList.h"
#include "Common/relations/MEquation.h"
#include "document/MExpQuestion.h"

#include <memory>

// The only line of a list that holds one vertical list of one line; null
// when the list is laid out otherwise.
inline const MMathList* ratesOnlyLine(const MMathList& list)
{
    if (list.getCount() != 1)
        return nullptr;
    const MVerticalList* lines = list.getAt(0)->verticalList();
    if (!lines || lines->getCount() != 1)
        return nullptr;
    return lines->line(0);
}

// The expression a one-item line shows, or the right side of the equation
// it shows; null otherwise.
inline const MExpression* ratesShownExpression(const MMathList& line, bool equation)
{
    if (line.getCount() != 1)
        return nullptr;
    const MMathObject* item = line.getAt(0);
    if (equation) {
        const MEquation* e = item->equation();
        return e ? &e->rhs() : nullptr;
    }
    return item->expression();
}

template <class Set> std::unique_ptr<MExpQuestion> makeRatesQuestion(Set& set)
{
    return std::unique_ptr<MExpQuestion>(dynamic_cast<MExpQuestion*>(set.produceQuestion()));
}
