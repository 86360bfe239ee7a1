#pragma once

// What the probability and counting topics' tests share: reading listings
// and counts back from a question, and exact counts computed apart from the
// topics.

#include "generators/trig/trig_support.h"

#include "Common/MMathObject.h"
#include "Common/containers/MMathList.h"
#include "Common/containers/MVerticalList.h"
#include "document/MExpQuestion.h"
#include "object/CObject.h"

#include <QList>
#include <QStringList>

#include <memory>

template <class Set> std::unique_ptr<MExpQuestion> make(Set& set)
{
    return std::unique_ptr<MExpQuestion>(dynamic_cast<MExpQuestion*>(set.produceQuestion()));
}

// The columns of a listing: each vertical list of the list, its lines as
// texts; the spacers between them are left out.
inline QList<QStringList> columnsOf(const MMathList& list)
{
    QList<QStringList> columns;
    for (int i = 0; i < list.getCount(); ++i) {
        const MVerticalList* column = list.getAt(i)->verticalList();
        if (!column)
            continue;
        QStringList lines;
        for (int n = 0; n < column->getCount(); ++n)
            lines << column->line(n)->plainText().toQString();
        columns << lines;
    }
    return columns;
}

// Every line of a listing, column after column.
inline QStringList linesOf(const MMathList& list)
{
    QStringList lines;
    for (const QStringList& column : columnsOf(list))
        lines << column;
    return lines;
}

// n! / (r! (n - r)!) and n! / (n - r)! in 64 bits, multiplied out step by
// step.
inline qint64 exactCombinations(int n, int r)
{
    qint64 c = 1;
    for (int i = 1; i <= r; ++i)
        c = c * (n - r + i) / i;
    return c;
}
inline qint64 exactPermutations(int n, int r)
{
    qint64 p = 1;
    for (int i = 0; i < r; ++i)
        p *= n - i;
    return p;
}

// A count as shown: digits with commas between groups of three.
inline qint64 shownCount(const QString& text, bool* ok)
{
    QString digits = text;
    digits.remove(QLatin1Char(','));
    return digits.toLongLong(ok);
}

// The choices a question holds, in order (the slots past its largest number
// of choices hold nothing of it).
inline QList<MMathList> choicesOf(const MExpQuestion& q)
{
    QList<MMathList> choices;
    for (int i = 0; i < qMin(5, q.maxChoices()); ++i) {
        MMathList c;
        if (q.getChoice(i, c))
            choices << c;
    }
    return choices;
}
