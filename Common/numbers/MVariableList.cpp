/*
 * Implements the variable part of a monomial as a list of MVariableFactor kept in first-added
 * order, with a normalized flag. Appending, substitution in subscripts and the archive reader
 * clear the flag; normalize sets it after simplifying subscript expressions, merging like factors
 * into their first occurrence and dropping zero exponents. Exponent sums and differences go
 * through addExponents, which works in 64 bits, clamps to the int range and records the overflow.
 * Some queries normalize first, while others read the factors as they stand. Plain text, markup
 * and painting walk the factors in order, and the archive operators also read the older layout
 * that has no marker.
 */
#include "Common/numbers/MVariableList.h"

#include "Common/MMathObject.h"
#include "Common/containers/MMathList.h"
#include "Common/expression/MExpression.h"
#include "Common/numbers/MNumber.h"
#include "object/CArchive.h"
#include "object/MException.h"
#include "util/core/FontMetrics.h"
#include "util/core/MathFonts.h"
#include "util/core/MathText.h"
#include "util/core/Saturating.h"
#include "util/core/Scanning.h"
#include "util/core/TextRun.h"

#include <QByteArray>
#include <QPainter>

#include <algorithm>
#include <climits>
#include <utility>

namespace {

// A subscripted factor never matches, so a subscripted 'e' or pi stays an ordinary variable here.
bool isPlain(const MVariableFactor& f, char symbol)
{
    return f.symbol() == symbol && !f.hasSubscript();
}

// The editable syntax has no exponents: a power is its symbol written that
// many times. Stored exponents can be anything, so the repetition is bounded
// to keep the text (and the time to write it) small.
constexpr int kMaxWrittenRepetitions = 10000;

// True for a plain 'e' when skipE is set and for a plain pi when skipPi is set; every other factor
// is kept.
bool skipped(const MVariableFactor& f, bool skipE, bool skipPi)
{
    return (skipE && isPlain(f, 'e')) || (skipPi && isPlain(f, MSymbol::Pi));
}

} // namespace

MVariableList::MVariableList() = default;

// The factors and both flags are taken over, then other is cleared, so a moved-from list is empty,
// normalized and without overflow.
MVariableList::MVariableList(MVariableList&& other) noexcept
    : MPrintable(other), m_factors(std::move(other.m_factors)), m_normalized(other.m_normalized),
      m_overflow(other.m_overflow)
{
    other.clear();
}

MVariableList& MVariableList::operator=(const MVariableList& other)
{
    if (this != &other) {
        // Copy first: other may be reachable through one of this list's subscripts.
        auto copy = other.m_factors;
        m_factors = std::move(copy);
        m_normalized = other.m_normalized;
        m_overflow = other.m_overflow;
    }
    return *this;
}

MVariableList& MVariableList::operator=(MVariableList&& other) noexcept
{
    if (this != &other) {
        // The flags travel with the factors, and clearing other leaves it a valid empty list.
        m_factors = std::move(other.m_factors);
        m_normalized = other.m_normalized;
        m_overflow = other.m_overflow;
        other.clear();
    }
    return *this;
}

void MVariableList::clear()
{
    m_factors.clear();
    m_normalized = true;
    m_overflow = false;
}

// A count of zero or below reserves nothing, so an empty archive list costs no allocation.
void MVariableList::reserve(int n)
{
    if (n > 0)
        m_factors.reserve(static_cast<size_t>(n));
}

void MVariableList::append(const MVariableFactor& factor)
{
    m_factors.push_back(factor);
    // The new factor may repeat a symbol already present or carry exponent 0, so the list is no
    // longer known to be normalized.
    m_normalized = false;
}

int MVariableList::addExponents(qint64 a, qint64 b)
{
    // Two int values always sum within 64 bits, and callers may pass a negated exponent, which
    // fits for every int. For example INT_MAX + 1 gives 2147483648, so the result is INT_MAX and
    // the overflow flag is set.
    const qint64 sum = a + b;
    if (sum > INT_MAX || sum < INT_MIN) {
        m_overflow = true;
        return sum > 0 ? INT_MAX : INT_MIN;
    }
    return static_cast<int>(sum);
}

// Each factor with a nonzero exponent absorbs every later factor with the same symbol and
// subscript, and that later factor is set to exponent 0. It is then skipped when its own turn
// comes and dropped by removeZeroExponents. For example x^2 y x^3 becomes x^5 y x^0, and then x^5
// y, with x keeping its first position.
void MVariableList::mergeLikeFactors()
{
    const size_t n = m_factors.size();
    for (size_t j = 0; j < n; ++j) {
        // A factor that is zero, whether absorbed or stored that way, never receives exponents; a
        // later equal factor takes the merge instead.
        if (m_factors[j].exponent() == 0)
            continue;
        for (size_t k = j + 1; k < n; ++k) {
            MVariableFactor& later = m_factors[k];
            if (later.exponent() == 0 || !MVariableFactor::sameSymbol(m_factors[j], later))
                continue;
            m_factors[j].setExponent(addExponents(m_factors[j].exponent(), later.exponent()));
            later.setExponent(0);
        }
    }
}

void MVariableList::removeZeroExponents()
{
    // Erase-remove keeps the surviving factors in their original order.
    m_factors.erase(std::remove_if(m_factors.begin(), m_factors.end(),
                                   [](const MVariableFactor& f) { return f.exponent() == 0; }),
                    m_factors.end());
}

void MVariableList::normalize(int simplifyMode)
{
    // The flag makes repeated calls free; it is cleared again only by changes that can create
    // duplicates or zeros.
    if (m_normalized)
        return;
    // Subscripts first, so that a_(3 + 1) and a_4 merge as the same factor.
    for (MVariableFactor& f : m_factors) {
        if (!f.hasSubscript())
            continue;
        // Only subscripts that give an expression are simplified; any other subscript is compared
        // as it stands.
        if (MExpression* subscript = f.subscript()->expression())
            subscript->simplifyWith(simplifyMode);
    }
    mergeLikeFactors();
    removeZeroExponents();
    m_normalized = true;
}

MVariableList& MVariableList::operator*=(const MVariableList& other)
{
    // An overflow recorded in either operand stays recorded in the product.
    m_overflow = m_overflow || other.m_overflow;
    // Fast path for one factor on each side with the same symbol and subscript: x^2 times x^3
    // gives x^5, and x^2 times x^-2 gives an empty list. This also covers multiplying a one-factor
    // list by itself, because both exponents are read before anything is written.
    if (m_factors.size() == 1 && other.m_factors.size() == 1 &&
        MVariableFactor::sameSymbol(m_factors[0], other.m_factors[0])) {
        const int sum = addExponents(m_factors[0].exponent(), other.m_factors[0].exponent());
        if (sum == 0)
            m_factors.clear();
        else
            m_factors[0].setExponent(sum);
        m_normalized = true;
        return *this;
    }
    // Appending a list to itself would read factors from the vector while it grows, so a copy is
    // multiplied instead.
    if (&other == this) {
        const MVariableList copy(other);
        return *this *= copy;
    }
    m_factors.reserve(m_factors.size() + other.m_factors.size());
    for (const MVariableFactor& f : other.m_factors)
        m_factors.push_back(f);
    m_normalized = false;
    // Merges the appended factors: x y times x becomes x y x, and then x^2 y.
    normalize(604);
    return *this;
}

void cancelCommonVariables(MVariableList& a, MVariableList& b)
{
    // A list divided by itself cancels completely.
    if (&a == &b) {
        a.clear();
        return;
    }
    a.normalize(604);
    b.normalize(604);
    bool zeroInA = false;
    bool zeroInB = false;
    // Both lists are normalized, so each factor of a has at most one match in b. Whichever side
    // has the smaller exponent drops to 0 and the other keeps the difference: x^3 against x gives
    // x^2 and nothing. With equal exponents the else branch runs and both become 0, which the
    // zeroInA test catches.
    for (MVariableFactor& fa : a.m_factors) {
        for (MVariableFactor& fb : b.m_factors) {
            if (!MVariableFactor::sameSymbol(fa, fb))
                continue;
            if (fa.exponent() < fb.exponent()) {
                fb.setExponent(b.addExponents(fb.exponent(), -qint64(fa.exponent())));
                fa.setExponent(0);
                zeroInA = true;
            } else {
                fa.setExponent(a.addExponents(fa.exponent(), -qint64(fb.exponent())));
                fb.setExponent(0);
                zeroInB = true;
                zeroInA = zeroInA || fa.exponent() == 0;
            }
            break;
        }
    }
    // The flag is cleared first because normalize returns at once on a normalized list, and only
    // the zero factors need removing.
    if (zeroInA) {
        a.m_normalized = false;
        a.normalize(604);
    }
    if (zeroInB) {
        b.m_normalized = false;
        b.normalize(604);
    }
}

bool MVariableList::operator==(const MVariableList& other) const
{
    // Normalized lists without subscripts hold each symbol byte at most once, so matching by
    // symbol alone and comparing sizes is enough. The order is ignored: x y equals y x.
    if (m_normalized && other.m_normalized && !hasSubscripts() && !other.hasSubscripts()) {
        if (m_factors.size() != other.m_factors.size())
            return false;
        for (const MVariableFactor& f : m_factors) {
            const auto match =
                std::find_if(other.m_factors.begin(), other.m_factors.end(),
                             [&](const MVariableFactor& g) { return g.symbol() == f.symbol(); });
            if (match == other.m_factors.end() || match->exponent() != f.exponent())
                return false;
        }
        return true;
    }
    // Otherwise normalized copies are compared, so neither operand is changed and a_(3 + 1) can
    // equal a_4; sameSymbol compares the subscripts too.
    MVariableList left(*this);
    MVariableList right(other);
    left.normalize(604);
    right.normalize(604);
    if (left.m_factors.size() != right.m_factors.size())
        return false;
    for (const MVariableFactor& f : left.m_factors) {
        const auto match = std::find_if(
            right.m_factors.begin(), right.m_factors.end(),
            [&](const MVariableFactor& g) { return MVariableFactor::sameSymbol(f, g); });
        if (match == right.m_factors.end() || match->exponent() != f.exponent())
            return false;
    }
    return true;
}

// Counts the factors as stored, without normalizing, so an unmerged repeated symbol counts twice.
int MVariableList::variableCount(bool excludeE, bool excludePi) const
{
    return static_cast<int>(
        std::count_if(m_factors.begin(), m_factors.end(),
                      [&](const MVariableFactor& f) { return !skipped(f, excludeE, excludePi); }));
}

int MVariableList::degree(bool excludeE) const
{
    // Summed in 64 bits and clamped, without setting the overflow flag because the method is
    // const: x^2 y^3 gives 5.
    qint64 sum = 0;
    for (const MVariableFactor& f : m_factors) {
        if (!skipped(f, excludeE, false))
            sum += f.exponent();
    }
    return static_cast<int>(qBound<qint64>(INT_MIN, sum, INT_MAX));
}

bool MVariableList::highestPowerFactor(MVariableFactor& out, bool excludeE) const
{
    out = MVariableFactor();
    int best = 0;
    bool found = false;
    for (const MVariableFactor& f : m_factors) {
        // Only a strictly larger exponent replaces the best one, so ties keep the earlier factor
        // and nothing at or below 0 qualifies: x^2 y^3 z^3 gives y^3.
        if (skipped(f, excludeE, false) || f.exponent() <= best)
            continue;
        best = f.exponent();
        out = f;
        found = true;
    }
    return found;
}

CString MVariableList::symbols(bool excludeE, bool excludePi)
{
    // Subscripts are not written, so x_1 x_2 gives "xx" even after normalizing.
    normalize(604);
    CString result;
    for (const MVariableFactor& f : m_factors) {
        if (!skipped(f, excludeE, excludePi))
            result += f.symbol();
    }
    return result;
}

int MVariableList::exponentOf(MVariableFactor& f)
{
    normalize(604);
    int index = 0;
    f.setExponent(findFactor(f, index) ? m_factors[static_cast<size_t>(index)].exponent() : 0);
    return f.exponent();
}

// Linear search that returns the first match. When nothing matches, the index is set to count,
// which is the position an append would use.
bool MVariableList::findFactor(const MVariableFactor& f, int& index) const
{
    for (size_t i = 0; i < m_factors.size(); ++i) {
        if (MVariableFactor::sameSymbol(m_factors[i], f)) {
            index = static_cast<int>(i);
            return true;
        }
    }
    index = count();
    return false;
}

bool MVariableList::setExponent(const MVariableFactor& f)
{
    // Normalizing first leaves at most one match, so updating that one factor sets the whole
    // exponent of the symbol.
    normalize(604);
    int index = 0;
    if (findFactor(f, index)) {
        // Erasing keeps the list normalized, whereas append below clears the flag.
        if (f.exponent() == 0)
            m_factors.erase(m_factors.begin() + index);
        else
            m_factors[static_cast<size_t>(index)].setExponent(f.exponent());
        return true;
    }
    if (f.exponent() == 0)
        return false;
    append(f);
    return true;
}

bool MVariableList::setExponent(char symbol, int exponent)
{
    return setExponent(MVariableFactor(symbol, exponent));
}

MVariableFactor MVariableList::factorAt(int i) const
{
    // Out-of-range indices give symbol 0 and exponent 0 instead of failing.
    if (i < 0 || i >= count())
        return MVariableFactor();
    return m_factors[static_cast<size_t>(i)];
}

bool MVariableList::isZivodi(char symbol, int exponent) const
{
    // Reads the stored factors without normalizing, so x x does not count as a single x^2.
    return m_factors.size() == 1 && m_factors[0].symbol() == symbol &&
           m_factors[0].exponent() == exponent;
}

bool MVariableList::containsPlainSymbol(char symbol) const
{
    return std::any_of(m_factors.begin(), m_factors.end(),
                       [&](const MVariableFactor& f) { return isPlain(f, symbol); });
}

bool MVariableList::removePlainSymbol(char symbol)
{
    // Removal cannot create duplicates or zero exponents, so the normalized flag is left as it is.
    const size_t before = m_factors.size();
    m_factors.erase(std::remove_if(m_factors.begin(), m_factors.end(),
                                   [&](const MVariableFactor& f) { return isPlain(f, symbol); }),
                    m_factors.end());
    return m_factors.size() != before;
}

bool MVariableList::allExponentsEven() const
{
    // No normalizing. An odd negative exponent gives a remainder of -1 and fails the test, and an
    // empty list passes.
    return std::all_of(m_factors.begin(), m_factors.end(),
                       [](const MVariableFactor& f) { return f.exponent() % 2 == 0; });
}

bool MVariableList::hasExponentAtLeast(int n)
{
    normalize(604);
    return std::any_of(m_factors.begin(), m_factors.end(),
                       [&](const MVariableFactor& f) { return f.exponent() >= n; });
}

bool MVariableList::hasSubscripts() const
{
    return std::any_of(m_factors.begin(), m_factors.end(),
                       [](const MVariableFactor& f) { return f.hasSubscript(); });
}

// On failure out is left untouched. With n 2, x^4 y^2 gives x^2 y, while x^3 fails.
bool MVariableList::divideExponents(int n, MVariableList& out) const
{
    if (n == 0)
        return false;
    MVariableList copy(*this);
    copy.normalize(604);
    for (MVariableFactor& f : copy.m_factors) {
        // In 64 bits: INT_MIN / -1 has no int quotient.
        const qint64 e = f.exponent();
        // Since the remainder is zero, e / n leaves the int range only for INT_MIN divided by -1.
        if (e % n != 0 || e / n > INT_MAX)
            return false;
        f.setExponent(static_cast<int>(e / n));
    }
    out = std::move(copy);
    return true;
}

MVariableList MVariableList::complementToPower(int n) const
{
    MVariableList copy(*this);
    copy.normalize(604);
    if (n < 1)
        return copy;
    for (MVariableFactor& f : copy.m_factors) {
        // C++ remainders take the sign of e: with n 3, exponent 2 gives 1 and exponent 3 gives 3,
        // while exponent -1 gives 3 - (-1) = 4. The sum can pass INT_MAX for large n, so it goes
        // through addExponents to be clamped and recorded.
        const qint64 complement = qint64(n) - f.exponent() % n;
        f.setExponent(copy.addExponents(0, complement));
    }
    copy.m_normalized = false;
    copy.normalize(604);
    return copy;
}

void MVariableList::mergeMaxExponents(const MVariableList& other)
{
    // Merging a list with itself would change nothing, since each exponent's maximum with itself
    // is the same.
    if (&other == this)
        return;
    for (const MVariableFactor& g : other.m_factors) {
        int index = 0;
        // No normalizing: x^2 y merged with x^3 z gives x^3 y z, and append clears the normalized
        // flag.
        if (findFactor(g, index)) {
            MVariableFactor& f = m_factors[static_cast<size_t>(index)];
            f.setExponent(qMax(f.exponent(), g.exponent()));
        } else {
            append(g);
        }
    }
}

std::vector<MVariableFactor> MVariableList::factorArray(bool skipE, bool skipPi,
                                                        bool skipZeroExponent) const
{
    std::vector<MVariableFactor> result;
    for (const MVariableFactor& f : m_factors) {
        if (!skipped(f, skipE, skipPi) && !(skipZeroExponent && f.exponent() == 0))
            result.push_back(f);
    }
    return result;
}

bool MVariableList::subscriptsContainNodeType(int nodeType) const
{
    return std::any_of(m_factors.begin(), m_factors.end(), [&](const MVariableFactor& f) {
        return f.subscriptContainsNodeType(nodeType);
    });
}

void MVariableList::substituteInSubscripts(char symbol, const MExpression& value, int option)
{
    for (MVariableFactor& f : m_factors) {
        MExpression* expression = f.hasSubscript() ? f.subscript()->expression() : nullptr;
        if (expression != nullptr)
            expression->substitute(symbol, value, option);
    }
    // Substitution can make two subscripts equal, so the list has to be normalized again before it
    // is compared or merged.
    m_normalized = false;
}

bool MVariableList::isFlat() const
{
    return std::all_of(m_factors.begin(), m_factors.end(),
                       [](const MVariableFactor& f) { return f.isFlat(); });
}

bool MVariableList::hasTallSubscript() const
{
    return std::any_of(m_factors.begin(), m_factors.end(), [](const MVariableFactor& f) {
        const MExpression* expression = f.hasSubscript() ? f.subscript()->expression() : nullptr;
        return expression != nullptr && expression->containsBigOperator();
    });
}

// Each factor contributes 2e + 51, which is odd for every e, so the product never becomes 0 modulo
// 2^32. Multiplication makes the result independent of order: x y^2 gives 53 × 55 = 2915.
quint32 MVariableList::fingerprint() const
{
    quint32 product = 1;
    for (const MVariableFactor& f : m_factors)
        product *= 2u * static_cast<quint32>(f.exponent()) + 51u;
    return product;
}

CString MVariableList::plainText() const
{
    QByteArray result;
    const auto endsWithStar = [&result] { return result.endsWith('*'); };
    const size_t n = m_factors.size();
    for (size_t i = 0; i < n; ++i) {
        const MVariableFactor& f = m_factors[i];
        const bool another = i + 1 < n;
        const bool code = isSymbolCode(f.symbol());
        const CString subscript = f.subscriptText();
        // An exponent of 0 or below writes nothing, and large exponents are cut to
        // kMaxWrittenRepetitions copies.
        const int repetitions = qMin(f.exponent(), kMaxWrittenRepetitions);
        for (int r = 0; r < repetitions; ++r) {
            // A symbol name such as PI is kept apart from what comes before it by a '*', unless
            // the text is empty or already ends in one.
            if (code) {
                if (!result.isEmpty() && !endsWithStar())
                    result += '*';
                result += symbolName(f.symbol()).constData();
            } else if (f.symbol() != 0) {
                result += f.symbol();
            }
            // With subscript text "1", x_1 y is written as "x1*y"; the '*' ends the subscript so
            // that y is not read as part of it.
            if (!subscript.IsEmpty()) {
                result += subscript.constData();
                if (another)
                    result += '*';
            }
        }
        // After the names of a symbol code a '*' separates the next factor: pi x gives "PI*x" and
        // pi^2 gives "PI*PI".
        if (code && another && repetitions >= 1 && !endsWithStar())
            result += '*';
    }
    return CString(result.constData(), result.size());
}

CString MVariableList::markupText(int format) const
{
    CString result;
    const MVariableFactor* previous = nullptr;
    for (const MVariableFactor& f : m_factors) {
        const CString text = f.markupText(format);
        const char s = f.symbol();
        // The first factor starts the text, and every later one is joined to it by joinMathText
        // or, in the case below, by plain concatenation.
        if (previous == nullptr) {
            result = text;
        } else if (format == 1 && previous->symbol() == 'd' && previous->exponent() == 1 &&
                   !previous->hasSubscript() && (s == 't' || s == 'x' || s == 'y' || s == 'z')) {
            // A differential such as dx stays in one piece.
            result += text;
        } else {
            result = joinMathText(format, result, text);
        }
        previous = &f;
    }
    return result;
}

MExtent MVariableList::drawList(QPainter* painter, CPoint& position, const QFont& font,
                                bool measureOnly) const
{
    // The result is the extent of the whole list. In measuring mode position is not moved, which
    // is why the subscript point below is found from the width so far.
    MExtent total;
    if (m_factors.empty())
        return total;

    const QFont letterFont = italicFont(font);
    const QFont uprightText = uprightFont(font);
    const QFont uprightSymbols = symbolFont(font, false);
    const QFont italicSymbols = symbolFont(font, true);
    const QFont exponentFont = smallerFont(uprightSymbols);
    const int spaceW = spaceWidth(painter, exponentFont);
    const int italicSpace = spaceWidth(painter, letterFont);
    // The exponent's vertical offset, scaled from the font's line height by 7 and 18.
    const int raise = scaledInt(fontLineHeight(font), 7, 18);
    const int subscriptSize = superscriptFontSize(font);
    CPoint scratch(0, 0);
    // Measured once at a scratch point; its descent and height are given to every symbol below.
    const MExtent plusExtent = drawTextRun(painter, uprightSymbols, symbolGlyph(11), scratch, true);

    // The width always grows, but position moves only when drawing. Saturating arithmetic keeps
    // very wide runs clamped instead of wrapped.
    auto advance = [&](int dx) {
        total.setWidth(saturatingAdd(total.width(), dx));
        if (!measureOnly)
            position.x = saturatingAdd(position.x, dx);
    };

    const size_t n = m_factors.size();
    for (size_t i = 0; i < n; ++i) {
        const MVariableFactor& f = m_factors[i];
        const char symbol = f.symbol();
        // Leading italic space goes only before the first factor.
        if (i == 0)
            advance(italicLeadingSpace(italicSpace, symbol));

        const bool letter = !isSymbolCode(symbol);
        // The blank is two underscores; the symbol font's underscore hangs a
        // quarter em below the baseline, past every symbol's descent, so it is
        // set in the upright text font.
        const QFont& glyphFont = letter                     ? letterFont
                                 : symbol == MSymbol::Blank ? uprightText
                                 : f.glyphIsUpright()       ? uprightSymbols
                                                            : italicSymbols;
        const QString text = f.glyph();
        MExtent symbolExtent;
        // The glyph is measured at the baseline and drawn at a copy of the point shifted by 21% of
        // its ascent; with an ascent of 20 the shift is 4. Position is therefore advanced by hand.
        if (symbol == MSymbol::RaisedEllipsis) {
            symbolExtent = drawTextRun(painter, glyphFont, text, position, true);
            if (!measureOnly) {
                CPoint raised(position.x, position.y + symbolExtent.ascent() * 21 / 100);
                drawTextRun(painter, glyphFont, text, raised, false);
                position.x = saturatingAdd(position.x, symbolExtent.width());
            }
        } else {
            symbolExtent = drawTextRun(painter, glyphFont, text, position, measureOnly);
        }
        // Every symbol stands as tall as a plus sign, so letters of one term line up.
        symbolExtent.setDescent(plusExtent.descent());
        symbolExtent.setHeight(plusExtent.height());
        total += symbolExtent;

        // Trailing italic space follows the last factor and every factor whose exponent is drawn.
        if (i + 1 == n || f.exponent() != 1)
            advance(italicTrailingSpace(italicSpace, symbol));

        int subscriptWidth = 0;
        if (f.hasSubscript()) {
            // A resized copy, so that drawing leaves the stored subscript as it is.
            MMathObject sized(*f.subscript());
            sized.setFontSize(subscriptSize);
            const MExtent s = MMathList::measure(sized, nullptr);
            // When measuring, position has not moved, so the subscript's x is position plus the
            // width drawn so far.
            CPoint point = measureOnly
                               ? CPoint(saturatingAdd(position.x, total.width()), position.y)
                               : position;
            // The subscript is moved by spaceW less its own ascent, and the extent gains its
            // height less spaceW.
            point.y = saturatingAdd(point.y, saturatingSub(spaceW, s.ascent()));
            if (!measureOnly)
                sized.draw(painter, point, false);
            total += MExtent(0, 0, saturatingSub(s.height(), spaceW));
            subscriptWidth = s.width();
        }

        // The exponent and the subscript share one column, so the advance is the larger of gap
        // plus exponent width and subscript width. For example a gap of 3, an exponent width of 8
        // and a subscript width of 15 give 15.
        if (f.exponent() != 1) {
            const QString exponentText = QString::number(f.exponent());
            const int gap = spaceW / 3;
            advance(gap);
            position.y += raise;
            const MExtent r =
                drawTextRun(painter, exponentFont, exponentText, position, measureOnly);
            position.y -= raise;
            const int adv = qMax(saturatingAdd(gap, r.width()), subscriptWidth);
            total.setWidth(saturatingAdd(total.width(), adv));
            if (!measureOnly)
                position.x = saturatingAdd(position.x, saturatingSub(adv, r.width()));
        } else if (f.hasSubscript()) {
            advance(subscriptWidth);
        }
    }
    return total;
}

MExtent MVariableList::draw(QPainter* painter, CPoint& position, bool measureOnly) const
{
    return drawList(painter, position, defaultMathFont(), measureOnly);
}

// An empty list has markup text in every format.
bool MVariableList::hasMarkupText(int format) const
{
    return std::all_of(m_factors.begin(), m_factors.end(),
                       [&](const MVariableFactor& f) { return f.hasMarkupText(format); });
}

QList<const MPrintable*> MVariableList::children() const
{
    QList<const MPrintable*> result;
    for (const MVariableFactor& f : m_factors) {
        if (f.hasSubscript())
            result += f.subscript()->children();
    }
    return result;
}

int MVariableList::maxDigits() const
{
    int result = 0;
    for (const MVariableFactor& f : m_factors) {
        if (f.hasSubscript()) {
            for (const MPrintable* child : f.subscript()->children())
                result = qMax(result, child->maxDigits());
        }
        // Exponent 1 is not drawn, so it does not count; any other exponent counts by its digits.
        if (f.exponent() != 1)
            result = qMax(result, digitCount(f.exponent()));
    }
    return result;
}

int MVariableList::maxDecimalPlaces() const
{
    int result = 0;
    for (const MVariableFactor& f : m_factors) {
        if (f.hasSubscript()) {
            for (const MPrintable* child : f.subscript()->children())
                result = qMax(result, child->maxDecimalPlaces());
        }
    }
    return result;
}

CArchive& operator<<(CArchive& ar, const MVariableList& list)
{
    // The marker -100 tells this layout apart from the older one, whose first value is the count
    // and is never negative.
    ar << qint32(-100) << qint32(2) << qint32(list.count());
    for (const MVariableFactor& f : list.m_factors)
        ar << f;
    return ar;
}

CArchive& operator>>(CArchive& ar, MVariableList& list)
{
    // Clearing first means a throw below leaves the list holding only the factors read so far.
    list.clear();
    qint32 first = 0;
    ar >> first;
    qint32 version = 1;
    qint32 count = first;
    if (first == -100) {
        ar >> version;
        // Only versions 1 and 2 can be read.
        if (version > 2)
            throwLoadingFutureVersion();
        ar >> count;
    }
    if (count < 0)
        throw MArchiveBadLength();
    // The smallest stored factor: symbol and exponent (older layout), or
    // version, symbol, exponent and subscript flag.
    ar.checkLength(static_cast<quint64>(count), version == 1 ? 5 : 13);
    list.reserve(count);
    for (qint32 i = 0; i < count; ++i) {
        MVariableFactor f;
        if (version == 1) {
            // The older factor is one signed byte for the symbol and a 32-bit exponent, with no
            // subscript.
            qint8 symbol = 0;
            qint32 exponent = 0;
            ar >> symbol >> exponent;
            f = MVariableFactor(static_cast<char>(symbol), exponent);
        } else {
            ar >> f;
        }
        // The list read is left unnormalized because append clears the flag.
        list.append(f);
    }
    return ar;
}
