/*
 * Turns digit texts and ints into the forms word problems print: English words, place-value names,
 * ordinal suffixes and comma-grouped digits. numberToWords checks and strips the text, then hands
 * the whole and fraction digits to integerWords. integerWords spells up to three digits directly
 * and splits longer runs into groups of three, named by groupWord. placeValueName supplies the
 * fraction's denominator word, and formatInteger and groupThousands share insertGroupCommas.
 */
#include "util/core/NumberWords.h"

#include <QByteArray>
#include <QList>

namespace {

const char* const kPlaceValues[15] = {
    "one",      "ten",          "hundred",         "thousand", "ten thousand", "hundred thousand",
    "million",  "ten million",  "hundred million", "billion",  "ten billion",  "hundred billion",
    "trillion", "ten trillion", "hundred trillion"};

const char* const kOnes[20] = {"zero",    "one",     "two",       "three",    "four",
                               "five",    "six",     "seven",     "eight",    "nine",
                               "ten",     "eleven",  "twelve",    "thirteen", "fourteen",
                               "fifteen", "sixteen", "seventeen", "eighteen", "nineteen"};

// Indexed by the tens digit. Entries 0 and 1 are never read, because integerWords strips leading
// zeros and sends a tens digit of 1 to kOnes.
const char* const kTens[10] = {"",      "",      "twenty",  "thirty", "forty",
                               "fifty", "sixty", "seventy", "eighty", "ninety"};

// The words after the second to sixth group of three digits; any later group
// reads "TOO BIG".
const char* groupWord(int group)
{
    static const char* const words[] = {"",        "thousand", "million",
                                        "billion", "trillion", "zillion"};
    return group <= 5 ? words[group] : "TOO BIG";
}

int digitAt(const CString& digits, int i)
{
    return digits.GetAt(i) - '0';
}

// Words of a text of decimal digits only.
CString integerWords(const CString& text)
{
    // Leading zeros are stripped first, so "007" reads "seven" and a group such as "012" reads
    // "twelve".
    int first = 0;
    while (first < text.GetLength() && text.GetAt(first) == '0')
        ++first;
    const CString digits = text.Mid(first);
    const int h = digits.GetLength();
    if (h == 0)
        return "zero";
    if (h == 1)
        return kOnes[digitAt(digits, 0)];
    if (h == 2) {
        const int tens = digitAt(digits, 0);
        const int ones = digitAt(digits, 1);
        if (tens == 1)
            return kOnes[10 + ones];
        if (ones == 0)
            return kTens[tens];
        return CString(kTens[tens]) + "-" + kOnes[ones];
    }
    if (h == 3) {
        CString result = CString(kOnes[digitAt(digits, 0)]) + " hundred";
        const CString rest = digits.Mid(1);
        // Example "305": "three hundred" plus the words of "05", which strips to "five". "300"
        // stops at "three hundred".
        if (rest != "00")
            result += " " + integerWords(rest);
        return result;
    }
    CString padded = digits;
    // Example: "1001" is padded to "001001". Group 0 reads "one" and group 1 reads "one thousand",
    // and the parts join highest first as "one thousand, one". An all-zero group is skipped.
    while (padded.GetLength() % 3 != 0)
        padded.Insert(0, '0');
    const int groups = padded.GetLength() / 3;
    // Collected from the lowest group up, written from the highest down.
    QList<CString> parts;
    for (int g = 0; g < groups; ++g) {
        const CString group = padded.Mid(padded.GetLength() - 3 * (g + 1), 3);
        if (group == "000")
            continue;
        if (g == 0)
            parts.append(integerWords(group));
        else
            parts.append(integerWords(group) + " " + groupWord(g));
    }
    QByteArray result;
    for (int i = parts.size() - 1; i >= 0; --i) {
        if (!result.isEmpty())
            result += ", ";
        result.append(parts.at(i).constData(), parts.at(i).GetLength());
    }
    return CString(result.constData(), result.size());
}

// Inserts "," every three characters leftwards from end, never before start.
void insertGroupCommas(CString& text, int start, int end)
{
    // Inserting from the right leaves the positions still to be visited unchanged. Example
    // "1234567" with start 0 and end 7: commas at 4, then at 1, give "1,234,567".
    for (int p = end - 3; p > start; p -= 3)
        text.Insert(p, ',');
}

} // namespace

CString placeValueName(int power, bool plural)
{
    const char* suffix = plural ? "s" : "";
    if (power >= 0 && power <= 14)
        return CString(kPlaceValues[power]) + suffix;
    // Negative powers are hyphenated and take "th": -1 gives "tenth" and -4 gives
    // "ten-thousandth".
    if (power < 0 && power >= -14) {
        CString name(kPlaceValues[-power]);
        name.Replace(' ', '-');
        return name + "th" + suffix;
    }
    return "Error 644p";
}

CString numberToWords(const CString& number)
{
    CString t(number);
    t.Remove(' ');
    if (t.GetAt(0) == '-' || t.GetAt(0) == '+')
        t.Delete(0, 1);
    int points = 0;
    for (int i = 0; i < t.GetLength(); ++i) {
        const char c = t.GetAt(i);
        if (c == '.')
            ++points;
        else if (c != ',' && (c < '0' || c > '9'))
            return CString();
    }
    if (points > 1)
        return CString();

    const int d = t.Find('.');
    if (d < 0) {
        t.Remove(',');
        return integerWords(t);
    }
    // k counts the characters after the point and picks the place name of the denominator.
    const int k = t.GetLength() - d - 1;
    CString fraction = t.Mid(d + 1);
    fraction.Remove(',');
    const CString fractionWords = integerWords(fraction);
    CString result;
    // The whole part is spelled only when it does not begin with '0'. "3.25" gives "three and
    // twenty-five hundredths", and "0.25" gives "twenty-five hundredths".
    if (d > 0 && t.GetAt(0) != '0') {
        CString whole = t.Left(d);
        whole.Remove(',');
        result = integerWords(whole) + " and ";
    }
    result += fractionWords + " " + placeValueName(-k, true);
    // A numerator of one takes the singular: "0.1" gives "one tenth".
    if (fractionWords == "one")
        result.Delete(result.GetLength() - 1, 1);
    return result;
}

CString ordinalSuffix(int n)
{
    // Widened to qint64 so that negating INT_MIN does not overflow. Example: 112 has last two
    // digits 12 and takes "th"; 22 takes "nd".
    const qint64 a = n < 0 ? -qint64(n) : qint64(n);
    const qint64 lastTwo = a % 100;
    if (lastTwo >= 11 && lastTwo <= 19)
        return "th";
    switch (a % 10) {
    case 1:
        return "st";
    case 2:
        return "nd";
    case 3:
        return "rd";
    default:
        return "th";
    }
}

CString formatInteger(int n, bool group)
{
    CString text;
    text.Format("%d", n);
    if (group)
        insertGroupCommas(text, n < 0 ? 1 : 0, text.GetLength());
    return text;
}

CString groupThousands(const CString& number)
{
    CString text(number);
    int zeros = 0;
    // A zero is dropped only while another character follows it and that character is not the
    // point. "007.5" gives "7.5", "000" gives "0", and "0.5" stays.
    while (text.GetAt(zeros) == '0' && text.GetLength() - zeros > 1 && text.GetAt(zeros + 1) != '.')
        ++zeros;
    text.Delete(0, zeros);
    const int point = text.Find('.');
    const int sign = (text.GetAt(0) == '-' || text.GetAt(0) == '+') ? 1 : 0;
    insertGroupCommas(text, sign, point < 0 ? text.GetLength() : point);
    return text;
}

const char kMinusSign[] = "\xE2\x88\x92";

CString withMinusSign(const CString& number)
{
    // Only a leading hyphen is replaced; the rest of the text is kept byte for byte.
    if (!number.startsWith("-"))
        return number;
    return CString(kMinusSign) + number.Mid(1);
}
