/*
 * Compares and aligns how numbers are written in the choices of a question. numberFormat turns the
 * numbers that shownNumbers finds into one word each, and isOnlyChoiceOfItsFormat compares the
 * answer's words with those of every other choice. withAnswerFormat uses writtenNumbers and
 * roundedDecimalText to rewrite each number in the text of a wrong answer to the decimal count of
 * the number in the same place of the answer, recursing into the lines of vertical lists.
 * measurementsLikeAnswer returns the answer itself whenever that rounding leaves a value that is
 * not positive.
 */
#include "generators/common/ChoiceFormat.h"

#include "Common/MMathObject.h"
#include "Common/containers/ChoiceValues.h"
#include "Common/containers/MVerticalList.h"
#include "util/core/NumericHelpers.h"

#include <QByteArray>

#include <cmath>
#include <vector>

namespace {

// Decimals beyond these are not rounded to (1/10^9 still fits an int).
constexpr int kMostDecimals = 9;

const char kTrueMinus[] = "\xE2\x88\x92";

// A decimal shows that it was rounded, and to how many places; a whole
// number, a fraction or a root is exact, and among exact values their forms
// follow from the values, not from how they were worked out.
QByteArray formWord(const MShownNumber& n)
{
    // A decimal shown with two places gives "d2", so 24.1 and 30.0 share "d1" while 24.10 does
    // not.
    if (n.form == MNumberForm::Decimal)
        return "d" + QByteArray::number(n.decimals);
    return "exact";
}

QByteArray reformattedText(const QByteArray& wrong, const QByteArray& answer)
{
    const std::vector<MWrittenNumber> mine = writtenNumbers(wrong);
    const std::vector<MWrittenNumber> model = writtenNumbers(answer);
    // Numbers are paired by position, so a wrong text with no numbers, or with a different count
    // than the answer, is returned as it is. Example: "15.7 ft" beside "17 ft" becomes "16 ft",
    // and each number keeps its own minus style.
    if (mine.empty() || mine.size() != model.size())
        return wrong;
    QByteArray out = wrong;
    // From the end, so that the offsets before stay where they were.
    for (size_t k = mine.size(); k-- > 0;) {
        const MWrittenNumber& n = mine[k];
        // Capped at kMostDecimals so that the power of ten in roundedDecimalText stays within an
        // int.
        const int decimals = qMin(model[k].decimals, kMostDecimals);
        out.replace(n.offset, n.length, roundedDecimalText(n.value, decimals, n.trueMinus));
    }
    return out;
}

MMathObject textLike(const MMathObject& item, const QByteArray& text)
{
    // The new item copies font size, colour, weight, italic and underline, so only the digits
    // differ from the original item.
    MMathObject made{CString(text.constData(), text.size())};
    made.setFontSize(item.fontSize());
    made.setTextColor(item.textColor());
    made.setFontWeight(item.fontWeight());
    made.setItalic(item.italic());
    made.setUnderline(item.underline());
    return made;
}

} // namespace

CString numberFormat(const MMathList& choice)
{
    QByteArray words;
    for (const MShownNumber& n : shownNumbers(choice)) {
        if (!words.isEmpty())
            words += ' ';
        words += formWord(n);
    }
    return CString(words.constData(), words.size());
}

bool isOnlyChoiceOfItsFormat(const MMathList* choices, int count, int answer)
{
    if (!choices || count < 2 || answer < 0 || answer >= count)
        return false;
    const CString format = numberFormat(choices[answer]);
    // A choice that shows no numbers has an empty format, and an empty format never singles out
    // the answer.
    if (format.IsEmpty())
        return false;
    for (int i = 0; i < count; ++i)
        if (i != answer && numberFormat(choices[i]) == format)
            return false;
    return true;
}

MMathList withAnswerFormat(const MMathList& wrong, const MMathList& answer)
{
    // Items are paired by position, so a different item count leaves the whole wrong answer
    // unchanged.
    if (wrong.getCount() != answer.getCount())
        return wrong;
    MMathList out;
    for (int i = 0; i < wrong.getCount(); ++i) {
        const MMathObject* w = wrong.getAt(i);
        const MMathObject* a = answer.getAt(i);
        // An index with no item in either list adds nothing to out.
        if (!w || !a)
            continue;
        if (w->kind() == MMathObject::TextKind && a->kind() == MMathObject::TextKind && w->text() &&
            a->text()) {
            const QByteArray mine(w->text()->constData(), w->text()->GetLength());
            const QByteArray model(a->text()->constData(), a->text()->GetLength());
            const QByteArray shown = reformattedText(mine, model);
            // An unchanged text keeps the original item instead of a rebuilt one.
            out.add(shown == mine ? *w : textLike(*w, shown));
            continue;
        }
        const MVerticalList* lines = w->verticalList();
        const MVerticalList* modelLines = a->verticalList();
        // Vertical lists with the same line count are copied and reformatted line by line through
        // recursion; the copy's layout is invalidated because its lines have changed.
        if (lines && modelLines && lines->getCount() == modelLines->getCount()) {
            MMathObject copy(*w);
            MVerticalList* copied = copy.verticalList();
            for (int n = 0; copied && n < copied->getCount(); ++n) {
                MMathList* line = copied->line(n);
                const MMathList* modelLine = modelLines->line(n);
                if (line && modelLine)
                    *line = withAnswerFormat(*line, *modelLine);
            }
            copy.invalidateLayout();
            out.add(copy);
            continue;
        }
        out.add(*w);
    }
    return out;
}

MMathList measurementsLikeAnswer(const MMathList& wrong, const MMathList& answer)
{
    MMathList shown = withAnswerFormat(wrong, answer);
    for (const MShownNumber& n : shownNumbers(shown))
        if (!(n.value > 0))
            return answer;
    return shown;
}

QByteArray roundedDecimalText(double value, int decimals, bool trueMinus)
{
    // scale is 10 to the power of decimals; callers keep decimals at 9 or fewer so that it fits in
    // an int.
    int scale = 1;
    for (int i = 0; i < decimals; ++i)
        scale *= 10;
    const double rounded = roundToFraction(value, scale);
    // The digits are built from the absolute value and the sign is added afterwards; for example,
    // -6.699 to 4 places gives "6.6990" and then gets its minus sign.
    QByteArray digits = QByteArray::number(std::fabs(rounded), 'f', decimals);
    // A value that rounds to 0 has no sign.
    if (rounded < 0 && digits.toDouble() != 0)
        digits.prepend(trueMinus ? QByteArray(kTrueMinus) : QByteArray("-"));
    return digits;
}
