/*
 * Picks words for the letter arrangement questions and counts their arrangements. pickWord draws a
 * length within one of the asked length, then draws from the table until a word fits. The counts
 * divide n! by a product built from each letter's multiplicity. The division is done by gcd as the
 * factorial grows, and 0 is returned once the result leaves the int range.
 */
#include "generators/probability/ArrangementWords.h"

#include "util/core/Random.h"

#include <QByteArray>

#include <climits>
#include <numeric>

namespace arrangement_words {

namespace {

// Draws of a word of the asked kind before the first word of the list
// stands (every listed word passes at once).
constexpr int kWordDraws = 100;

// n! over the divisor built from the multiplicities: their factorials, or
// the multiplicities themselves.
int arrangements(const CString& word, bool factorials)
{
    const QByteArray letters = word.toQString().toUtf8();
    const int n = letters.size();
    qint64 divisor = 1;
    // Each letter is counted once, at its first position. The last position is skipped, since a
    // letter first seen there has multiplicity 1.
    for (int i = 0; i + 1 < n; ++i) {
        if (letters.left(i).contains(letters[i]))
            continue;
        int k = 1;
        for (int j = i + 1; j < n; ++j)
            if (letters[j] == letters[i])
                ++k;
        if (factorials) {
            for (int f = 2; f <= k; ++f)
                divisor *= f;
        } else {
            divisor *= k;
        }
    }
    qint64 result = 1;
    for (int f = 2; f <= n; ++f) {
        result *= f;
        const qint64 common = std::gcd(result, divisor);
        if (common != 1) {
            result /= common;
            divisor /= common;
        }
        if (result > INT_MAX)
            return 0;
    }
    return divisor == 1 ? int(result) : 0;
}

} // namespace

bool hasRepeatedLetter(const CString& word)
{
    const QByteArray letters = word.toQString().toUtf8();
    for (int i = 0; i < letters.size(); ++i)
        if (letters.indexOf(letters[i], i + 1) >= 0)
            return true;
    return false;
}

CString pickWord(int length, bool repeated)
{
    // A length of 3 draws from 3 to 4, and 13 gives 12 alone. A length of 14 or more gives 13 and
    // the fallback words.
    const int lo = qMax(length - 1, 3);
    const int hi = qMin(length + 1, 12);
    const int actual = lo < hi ? randomInt(lo, hi) : lo;
    if (actual < 3 || actual > 12)
        return repeated ? "SPAGHETTI" : "SOFTWARE";
    const WordList list = wordsOf(actual, repeated);
    CString word;
    for (int draw = 0; draw < kWordDraws; ++draw) {
        word = list.words[randomInt(0, list.count - 1)];
        word.MakeUpper();
        if (word.GetLength() == actual && hasRepeatedLetter(word) == repeated)
            return word;
    }
    return CString(list.words[0]);
}

int distinctArrangements(const CString& word)
{
    return arrangements(word, true);
}

int arrangementsOverMultiplicities(const CString& word)
{
    return arrangements(word, false);
}

} // namespace arrangement_words
