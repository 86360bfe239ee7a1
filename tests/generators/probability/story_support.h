#pragma once

// Reading word-problem stories back: a story's text against its template,
// the counts its words state, and the value of an answer.

#include "Common/MMathObject.h"
#include "Common/containers/MMathList.h"
#include "Common/containers/MVerticalList.h"
#include "Common/expression/MExpression.h"
#include "Common/relations/MApproximation.h"

#include <QList>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <cmath>

using Counts = QList<int>;

// An English number word from one to twenty (any case); -1 for any other
// text.
inline int numberOfWord(const QString& word)
{
    static const QStringList words = {
        "zero",     "one",     "two",     "three",     "four",     "five",     "six",
        "seven",    "eight",   "nine",    "ten",       "eleven",   "twelve",   "thirteen",
        "fourteen", "fifteen", "sixteen", "seventeen", "eighteen", "nineteen", "twenty"};
    const int i = words.indexOf(word.toLower());
    return i;
}

// The lines of a wrapped story (one line when it is not wrapped).
inline QStringList storyLines(const MMathList& list)
{
    QStringList lines;
    for (int i = 0; i < list.getCount(); ++i) {
        if (const MVerticalList* column = list.getAt(i)->verticalList()) {
            for (int n = 0; n < column->getCount(); ++n)
                lines << column->line(n)->plainText().toQString();
        } else {
            lines << list.getAt(i)->plainText().toQString();
        }
    }
    return lines;
}

// The story's text with the lines of its wrapping joined again by one
// blank; the wrapping drops the blanks at a break, so every run of blanks
// reads as one.
inline QString storyText(const MMathList& list)
{
    return storyLines(list).join(QLatin1Char(' ')).simplified();
}

// Whether the text is the template with each "%s" filled by a word (or a
// hyphenated word); the fills that are number words go to counts, in order,
// the others as -1. With looseBlanks every run of blanks in the template
// reads as one (for texts read back from a wrapped story).
inline bool matchStory(const QString& text, const char* storyTemplate, Counts& counts,
                       QStringList* fills = nullptr, bool looseBlanks = false)
{
    QString shape = QString::fromUtf8(storyTemplate);
    if (looseBlanks)
        shape = shape.simplified();
    const QStringList parts = shape.split(QStringLiteral("%s"));
    QString pattern = QStringLiteral("\\A");
    for (int i = 0; i < parts.size(); ++i) {
        if (i > 0)
            pattern += QStringLiteral("([A-Za-z][A-Za-z -]*?)");
        pattern += QRegularExpression::escape(parts[i]);
    }
    pattern += QStringLiteral("\\z");
    const QRegularExpressionMatch m = QRegularExpression(pattern).match(text);
    if (!m.hasMatch())
        return false;
    counts.clear();
    for (int i = 1; i <= m.lastCapturedIndex(); ++i) {
        counts << numberOfWord(m.captured(i));
        if (fills)
            *fills << m.captured(i);
    }
    return true;
}

// The value an answer item shows: an expression's, or the left side's of an
// equation or approximation; NaN for anything else.
inline double answerValue(const MMathObject& item)
{
    double v = NAN;
    if (const MExpression* e = item.expression()) {
        if (!e->evaluate(v))
            return NAN;
    } else if (const MEquation* q = item.equation()) {
        if (!q->lhs().evaluate(v))
            return NAN;
    } else if (const MApproximation* a = item.approximation()) {
        if (!a->lhs().evaluate(v))
            return NAN;
    }
    return v;
}
