/*
 * Converts a description to title case by lower-casing it and then visiting each word start in one
 * pass. At each word start, a matching fixed form is written in its own spelling. Failing that, a
 * minor word after the first position is left lower-case, and otherwise only the first character
 * is upper-cased. Both tables are built once on first use, sorted so that longer entries are tried
 * before their prefixes, and a mutex is held for each whole conversion.
 */
#include "document/TitleCase.h"

#include "object/MMutexLocker.h"

#include <QMutex>
#include <QString>
#include <QStringList>

#include <algorithm>

namespace {

const char* const kMinorWords[] = {"a",
                                   "an",
                                   "the",
                                   "and",
                                   "but",
                                   "or",
                                   "nor",
                                   "at",
                                   "by",
                                   "for",
                                   "from",
                                   "in",
                                   "into",
                                   "of",
                                   "off",
                                   "on",
                                   "onto",
                                   "out",
                                   "over",
                                   "up",
                                   "with",
                                   "to",
                                   "as",
                                   "if",
                                   "it",
                                   "its",
                                   "x",
                                   "y",
                                   "x-coordinate",
                                   "y-coordinate",
                                   "z-coordinate",
                                   "x-coordinates",
                                   "y-coordinates",
                                   "z-coordinates",
                                   "f",
                                   "g",
                                   "h",
                                   "f(x)",
                                   "g(x)",
                                   "h(x)",
                                   "w/",
                                   "vs",
                                   "cm",
                                   "mm",
                                   "km",
                                   "b",
                                   "e\u02E3"};

const char* const kFixedForms[] = {"The Quadratic Formula",
                                   "nPr",
                                   "nCr",
                                   "3D",
                                   "2D",
                                   "L'H\u00F4pital's Rule",
                                   "l'H\u00F4pital",
                                   "X-Int",
                                   "Y-Int",
                                   "X-Intercept",
                                   "Y-Intercept",
                                   "X-Intercepts",
                                   "Y-Intercepts",
                                   "The Binomial Theorem",
                                   "The Fundamental Theorem of Algebra",
                                   "The Remainder Theorem",
                                   "The Rational Root Theorem",
                                   "The Mean Value Theorem",
                                   "The First Fundamental Theorem of Calculus",
                                   "The Second Fundamental Theorem of Calculus",
                                   "The Exterior Angle Theorem",
                                   "The Pythagorean Theorem",
                                   "The Triangle Angle Bisector Theorem",
                                   "The Triangle Inequality Theorem",
                                   "The Conjugate Root Theorem",
                                   "De Moivre's Theorem",
                                   "The Midpoint Formula",
                                   "The Distance Formula",
                                   "The Distributive Property",
                                   "The Quotient Property",
                                   "The Product Property",
                                   "Euler's Formula",
                                   "Heron's Formula",
                                   "Descartes' Rule of Signs",
                                   "Co-vertex",
                                   "Co-vertices",
                                   "a\u00B2",
                                   "b\u00B2",
                                   "c\u00B2",
                                   "r\u00B2",
                                   "x\u00B2",
                                   "y\u00B2",
                                   "SSS",
                                   "ASA",
                                   "SAS",
                                   "AAS",
                                   "SSA",
                                   "HL",
                                   "Limits - At",
                                   "Limits - By",
                                   "Limits - In Form of Definition of Derivative",
                                   "IQR",
                                   "MAD",
                                   "GCF",
                                   "LCM",
                                   "SA",
                                   "SA + V",
                                   "Base e"};

// A word starts at position 0 or right after one of these characters; a table entry must also end
// at the text's end or before one of them.
const QString kBoundaries = QStringLiteral(" ()[]{},./:-");

// Held for the building of the tables and for every whole conversion.
QMutex g_titleCaseMutex;

// Sorted case-insensitively in descending order, so that an entry is tried
// before any entry that is its own prefix.
template <size_t N> QStringList sortedTable(const char* const (&entries)[N])
{
    QStringList table;
    for (const char* entry : entries)
        table << QString::fromUtf8(entry);
    // In descending order a prefix sorts after the longer entries it begins, e.g. "X-Intercepts",
    // then "X-Intercept", then "X-Int", and "into" before "in", so the first match found is the
    // longest.
    std::sort(table.begin(), table.end(), [](const QString& a, const QString& b) {
        return QString::compare(a, b, Qt::CaseInsensitive) > 0;
    });
    return table;
}

const QStringList& minorWords()
{
    // Built on the first call, which titleCaseDescription makes while holding the mutex.
    static const QStringList table = sortedTable(kMinorWords);
    return table;
}

const QStringList& fixedForms()
{
    static const QStringList table = sortedTable(kFixedForms);
    return table;
}

// The entry lies at p, fits in the text and ends at its end or before a
// boundary character.
bool matchesAt(const QString& text, int p, const QString& entry, Qt::CaseSensitivity cs)
{
    const int end = p + entry.size();
    if (end > text.size())
        return false;
    // Fixed forms contain capitals, so they are compared ignoring case; minor words are lower-case
    // and are compared exactly against the lower-cased text.
    if (QStringView(text).mid(p, entry.size()).compare(entry, cs) != 0)
        return false;
    // The end check stops "a" from matching inside "about" and "at" from matching inside "atom".
    return end == text.size() || kBoundaries.contains(text.at(end));
}

} // namespace

CString titleCaseDescription(const CString& description)
{
    MMutexLocker<QMutex> lock(&g_titleCaseMutex);
    // Lower-casing first leaves every letter that is not a word's first letter in lower case,
    // since the loop changes only word starts.
    QString text = description.toQString().toLower();
    const QStringList& fixed = fixedForms();
    const QStringList& minor = minorWords();
    int p = 0;
    while (p < text.size()) {
        // Inside a word: leave the character as it is.
        if (p > 0 && !kBoundaries.contains(text.at(p - 1))) {
            ++p;
            continue;
        }
        bool done = false;
        for (const QString& entry : fixed) {
            if (matchesAt(text, p, entry, Qt::CaseInsensitive)) {
                // Same length as the replaced text, so positions after it stay valid.
                text.replace(p, entry.size(), entry);
                p += entry.size();
                done = true;
                break;
            }
        }
        if (done)
            continue;
        // At position 0 a minor word is capitalised, e.g. "a" becomes "A".
        if (p > 0) {
            for (const QString& entry : minor) {
                if (matchesAt(text, p, entry, Qt::CaseSensitive)) {
                    // Trace of "area of a triangle": "area" gets "A", "of" and "a" match minor
                    // words and stay lower-case, and "triangle" gets "T", giving "Area of a
                    // Triangle".
                    p += entry.size();
                    done = true;
                    break;
                }
            }
            if (done)
                continue;
        }
        // Trace of "limits - at infinity": the fixed form "Limits - At" matches at 0, then "in"
        // fails its end check before 'f', so 'i' is upper-cased, giving "Limits - At Infinity".
        text[p] = text.at(p).toUpper();
        ++p;
    }
    return CString(text);
}
