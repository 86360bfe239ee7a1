/*
 * Implements the monomial term: a coefficient number times a variable list, with a state flag that
 * tells whether normalize has run and a cache of measured layouts. Mutators either set the state
 * to NeedsNormalizing or normalize at once, and those that can change the drawn form drop the
 * cached layout. Queries that need the normalized form use the term directly when its state is
 * Normalized and otherwise normalize a private copy, so const calls never change the term. Text
 * comes in through parse and goes out as plain or markup text; drawTerm measures or paints,
 * caching the extent by font and options.
 */
#include "Common/numbers/MTerm.h"

#include "Common/expression/MExpression.h"
#include "object/CArchive.h"
#include "util/core/MathFonts.h"
#include "util/core/MathText.h"
#include "util/core/NumericHelpers.h"
#include "util/core/SmallHelpers.h"
#include "util/core/TextRun.h"

#include <QHash>

#include <cmath>
#include <limits>
#include <utility>

namespace {

// Built once on first use: the 1 with the imaginary flag set, which normalize multiplies in for
// odd powers of i.
const MNumber& imaginaryUnit()
{
    static const MNumber i(1, true);
    return i;
}

// Only the bare symbol counts; an e with a subscript is an ordinary variable here.
bool isPlainE(const MVariableFactor& f)
{
    return f.symbol() == 'e' && !f.hasSubscript();
}

bool isPlainPi(const MVariableFactor& f)
{
    return f.symbol() == MSymbol::Pi && !f.hasSubscript();
}

// The working copy that "normalized first" queries look at.
MTerm normalizedCopy(const MTerm& term)
{
    MTerm copy(term);
    copy.normalize(604);
    return copy;
}

} // namespace

// ---- Construction ---------------------------------------------------------

MTerm::MTerm() : m_coefficient(0) {}

// Keeps the member default state, Normalized.
MTerm::MTerm(int n) : m_coefficient(n) {}

// Only integer-kind numbers count as already normalized; any other number waits for normalize,
// which reduces it.
MTerm::MTerm(const MNumber& number)
    : m_coefficient(number), m_state(number.isIntegerKind() ? Normalized : NeedsNormalizing)
{
    // A normalized 0 is real.
    if (m_state == Normalized)
        m_coefficient.normalize();
}

// Left as NeedsNormalizing because the factor may be i, which normalize folds into the
// coefficient.
MTerm::MTerm(const MVariableFactor& factor) : m_state(NeedsNormalizing)
{
    m_variables.append(factor);
}

MTerm::MTerm(const MNumber& number, const MVariableFactor& factor) : m_coefficient(number)
{
    m_variables.append(factor);
    // A zero coefficient must lose its variables, so it needs normalizing too.
    const bool plain = number.isIntegerKind() && !number.isZero() && factor.symbol() != 'i' &&
                       !factor.hasSubscript() && factor.exponent() > 0;
    // Example: 3 with x^2 is ready as is; 3 with i, or 0 with x, waits for normalize, which turns
    // i into the imaginary flag and clears the variables of a zero coefficient.
    m_state = plain ? Normalized : NeedsNormalizing;
    if (plain)
        m_variables.normalize(604);
}

MTerm::MTerm(char letter, int exponent) : m_coefficient(0)
{
    // Any other character, and the letter i, leaves the term 0 in its default state Normalized.
    if (isAsciiLetter(letter) && letter != 'i') {
        m_coefficient = MNumber(1);
        m_variables.append(MVariableFactor(letter, exponent));
        // Drops a zero exponent, so that x^0 is the term 1.
        m_variables.normalize(604);
    }
}

MTerm::MTerm(char symbolCode, int exponent, int coefficient) : m_coefficient(0)
{
    // A zero coefficient or a code outside the symbol set leaves the term 0.
    if (isSymbolCode(symbolCode) && coefficient != 0) {
        m_coefficient = MNumber(coefficient);
        m_variables.append(MVariableFactor(symbolCode, exponent));
        m_variables.normalize(604);
    }
}

MTerm::MTerm(const char* text) : m_coefficient(0)
{
    // parse may set the coefficient and some variables before it fails, so a failure resets the
    // term to a normalized 0; empty text fails too.
    if (!parse(text)) {
        m_coefficient = MNumber(0);
        m_variables.clear();
        m_state = Normalized;
    }
}

// Only the variable list is moved; the coefficient, state and layout cache are copied, and the
// MPrintable base is copy-constructed from other.
MTerm::MTerm(MTerm&& other) noexcept
    : MPrintable(other), m_coefficient(other.m_coefficient),
      m_variables(std::move(other.m_variables)), m_state(other.m_state), m_layout(other.m_layout)
{
}

MTerm& MTerm::operator=(const MTerm& other)
{
    if (this != &other) {
        m_coefficient = other.m_coefficient;
        m_variables = other.m_variables;
        m_state = other.m_state;
        m_layout = other.m_layout;
    }
    return *this;
}

MTerm& MTerm::operator=(MTerm&& other) noexcept
{
    if (this != &other) {
        m_coefficient = other.m_coefficient;
        m_variables = std::move(other.m_variables);
        m_state = other.m_state;
        m_layout = other.m_layout;
    }
    return *this;
}

// ---- Small operations -----------------------------------------------------

void MTerm::setCoefficient(const MNumber& number)
{
    m_coefficient = number;
    m_state = NeedsNormalizing;
    invalidateLayout();
}

// Leaves the state as it was. Example: -3i becomes i and 2.5 becomes 1.
void MTerm::setUnitCoefficient()
{
    const bool imaginary = m_coefficient.isImaginary();
    m_coefficient = MNumber(1, imaginary);
    invalidateLayout();
}

// Example: 4i·x^2 becomes 4, to be reduced by the next normalize.
void MTerm::makeRealConstant()
{
    m_coefficient.clearImaginary();
    m_variables.clear();
    m_state = NeedsNormalizing;
    invalidateLayout();
}

bool MTerm::negate()
{
    // The state is left as it was; the result is whatever MNumber::negate reports.
    invalidateLayout();
    return m_coefficient.negate();
}

bool MTerm::isImaginary() const
{
    // A term not yet normalized may carry i as a variable, so the flag is read from a normalized
    // copy: 3·i^3 folds to -3i and reads as imaginary.
    if (m_state == Normalized)
        return m_coefficient.isImaginary();
    return normalizedCopy(*this).m_coefficient.isImaginary();
}

bool MTerm::hasVariables(bool countImaginary) const
{
    // Reads the raw list without normalizing, so an unfolded i counts as a variable here.
    return !m_variables.isEmpty() || (countImaginary && m_coefficient.isImaginary());
}

bool MTerm::isConstant(bool piIsConstant, bool eIsConstant) const
{
    // True when each variable is a plain pi or e allowed by the flags, and at once when there are
    // none; a subscripted pi or e, or any other symbol, makes it false.
    for (int i = 0; i < m_variables.count(); ++i) {
        const MVariableFactor& f = m_variables.at(i);
        if (!(piIsConstant && isPlainPi(f)) && !(eIsConstant && isPlainE(f)))
            return false;
    }
    return true;
}

bool MTerm::isInteger(int n) const
{
    // Reads the raw list without normalizing, so 0·x is not the integer 0 until normalized.
    return m_variables.isEmpty() && m_coefficient.isInteger(n);
}

bool MTerm::isRealIntegerConstant() const
{
    return m_variables.isEmpty() && m_coefficient.isIntegerKind() && m_coefficient.isReal();
}

bool MTerm::toInteger(int& out) const
{
    // toInteger converts only real integer-kind constants; anything else returns false and leaves
    // out unchanged.
    if (!isRealIntegerConstant())
        return false;
    return m_coefficient.toInteger(out);
}

bool MTerm::isRealTerm(bool allowPiE) const
{
    // A normalized copy is used so a factor i^2, which folds to -1, leaves a real term while i^1
    // does not. With allowPiE false, a positive power of plain pi or e also makes the term not
    // real; a negative power does not.
    const MTerm copy = normalizedCopy(*this);
    if (copy.m_coefficient.isImaginary())
        return false;
    if (allowPiE)
        return true;
    for (int i = 0; i < copy.m_variables.count(); ++i) {
        const MVariableFactor& f = copy.m_variables.at(i);
        if ((isPlainPi(f) || isPlainE(f)) && f.exponent() > 0)
            return false;
    }
    return true;
}

bool MTerm::isNeverNegative() const
{
    const MTerm copy = normalizedCopy(*this);
    const MNumber& c = copy.m_coefficient;
    // Example: 3x^2 passes when allExponentsEven holds; -3x^2, 2i·x^2 and an undefined coefficient
    // fail.
    return c.isReal() && !c.isUndefined() && !c.isNegative() && copy.m_variables.allExponentsEven();
}

int MTerm::variableCount(bool excludeE, bool excludePi) const
{
    return m_variables.variableCount(excludeE, excludePi);
}

int MTerm::degree(bool excludeE) const
{
    return m_variables.degree(excludeE);
}

CString MTerm::symbols(bool excludeE, bool excludePi) const
{
    MVariableList copy(m_variables);
    return copy.symbols(excludeE, excludePi);
}

bool MTerm::highestPowerFactor(MVariableFactor& out, bool excludeE) const
{
    return m_variables.highestPowerFactor(out, excludeE);
}

char MTerm::highestPowerSymbol(bool excludeE) const
{
    MVariableFactor f;
    // Character 0 when no factor is found.
    return highestPowerFactor(f, excludeE) ? f.symbol() : char(0);
}

bool MTerm::containsPlainSymbol(char symbol) const
{
    return m_variables.containsPlainSymbol(symbol);
}

bool MTerm::subscriptsContainNodeType(int nodeType) const
{
    return m_variables.subscriptsContainNodeType(nodeType);
}

bool MTerm::isFlat() const
{
    return m_variables.isFlat();
}

bool MTerm::hasTallSubscript() const
{
    return m_variables.hasTallSubscript();
}

int MTerm::exponentOf(char symbol)
{
    // A factor with this symbol and exponent 0 serves as the search key.
    MVariableFactor f(symbol, 0);
    return m_variables.exponentOf(f);
}

bool MTerm::setExponent(char symbol, int exponent)
{
    return setExponent(MVariableFactor(symbol, exponent));
}

bool MTerm::setExponent(const MVariableFactor& factor)
{
    // The layout is dropped only when the list reports a change; the state is left as it was.
    const bool done = m_variables.setExponent(factor);
    if (done)
        invalidateLayout();
    return done;
}

bool MTerm::removePlainSymbol(char symbol)
{
    const bool removed = m_variables.removePlainSymbol(symbol);
    if (removed)
        invalidateLayout();
    return removed;
}

void MTerm::invalidateLayout()
{
    m_layout.invalidate();
}

bool MTerm::setNormalizedState(bool normalized)
{
    // Only sets the flag and does not normalize; the return value is about subscripts, not about
    // the state.
    m_state = normalized ? Normalized : NeedsNormalizing;
    return m_variables.hasSubscripts();
}

int MTerm::factorCount() const
{
    // Example: 3xy gives 3, xy gives 2, 5 gives 1, and the constant 1 gives 0 raised to 1 by qMax.
    return qMax(1, m_variables.count() + (m_coefficient.isInteger(1) ? 0 : 1));
}

double MTerm::magnitudeBound() const
{
    MVariableFactor f;
    // Example: 2x^5 gives max(5, 2) = 5 and -7x^2 gives max(2, 7) = 7; with no variables the
    // exponent side is 0.
    const double exponent = highestPowerFactor(f, false) ? f.exponent() : 0.0;
    return qMax(exponent, std::fabs(m_coefficient.toDouble()));
}

MTerm MTerm::variablePart(bool dropE, bool dropPi) const
{
    MTerm copy(*this);
    // Replacing the coefficient with the real 1 also drops an imaginary flag and marks the copy
    // NeedsNormalizing: 6i·pi·x with dropPi gives x.
    copy.setCoefficient(MNumber(1));
    if (dropE)
        copy.removePlainSymbol('e');
    if (dropPi)
        copy.removePlainSymbol(MSymbol::Pi);
    return copy;
}

MTerm MTerm::constantPart(bool dropPi, bool dropE) const
{
    MTerm copy(*this);
    MVariableList kept;
    for (int i = 0; i < m_variables.count(); ++i) {
        const MVariableFactor& f = m_variables.at(i);
        // Only plain pi and e with positive exponents survive, and only when not dropped; the
        // coefficient stays. Example: 3·pi^2·x·e^-1 gives 3·pi^2.
        if (f.exponent() <= 0)
            continue;
        if ((isPlainPi(f) && !dropPi) || (isPlainE(f) && !dropE))
            kept.append(f);
    }
    copy.m_variables = std::move(kept);
    copy.m_state = NeedsNormalizing;
    copy.invalidateLayout();
    return copy;
}

bool MTerm::variableRoot(int n, MTerm& out) const
{
    // out starts as 1, so the coefficient takes no part; its list comes from divideExponents,
    // whose result is returned as is.
    out = MTerm(1);
    out.m_state = NeedsNormalizing;
    return m_variables.divideExponents(n, out.m_variables);
}

bool MTerm::takeExponent(MExpression& out)
{
    // Only a single factor with coefficient 1 and exponent other than 1 qualifies: x^3 puts 3 in
    // out and leaves x; 2x^3, xy and x return false unchanged.
    if (!m_coefficient.isInteger(1) || m_variables.count() != 1 ||
        m_variables.at(0).exponent() == 1)
        return false;
    MVariableFactor f = m_variables.at(0);
    out = MExpression(f.exponent());
    f.setExponent(1);
    MVariableList single;
    single.append(f);
    single.normalize(604);
    m_variables = std::move(single);
    invalidateLayout();
    return true;
}

std::vector<MVariableFactor> MTerm::factorArray(bool keepExponents) const
{
    // A copy of the list is normalized, not the term, so the term's state and coefficient play no
    // part.
    MVariableList copy(m_variables);
    copy.normalize(604);
    std::vector<MVariableFactor> result = copy.factorArray(false, false, false);
    if (!keepExponents) {
        for (MVariableFactor& f : result)
            f.setExponent(1);
    }
    return result;
}

int MTerm::maxDigits() const
{
    int result = m_variables.maxDigits();
    const MNumber& c = m_coefficient;
    // A coefficient of 1, -1, i or -i in front of variables is not printed, so its digits are not
    // counted; otherwise the larger of the two counts wins.
    const bool unit =
        c.isInteger(1) || c.isInteger(-1) || c.isImaginaryUnit() || c.isNegativeImaginaryUnit();
    if (!(unit && hasVariables(true)))
        result = qMax(result, c.digitCount());
    return result;
}

int MTerm::maxDecimalPlaces() const
{
    return qMax(m_variables.maxDecimalPlaces(), m_coefficient.decimalPlaces());
}

// ---- Arithmetic -------------------------------------------------------------

void MTerm::normalize(int mode)
{
    // The mode is ignored. A Normalized term returns at once, so any change made after normalizing
    // must set NeedsNormalizing first, as addLikeTerm does.
    Q_UNUSED(mode);
    if (m_state == Normalized)
        return;
    // A zero coefficient drops every variable, so 0·x^2 becomes the plain 0 and compares equal to
    // it.
    if (m_coefficient.isZero()) {
        m_coefficient = MNumber(0);
        m_variables.clear();
    }
    MVariableFactor imaginary('i', 0);
    const int e = m_variables.exponentOf(imaginary);
    // Only positive powers of plain i fold: i^n is i, -1, -i or 1 for n mod 4 = 1, 2, 3, 0.
    // Example: 5·i^7 has 7 mod 4 = 3, so 5 becomes -5, then -5i, and the i factor goes; a negative
    // power of i stays a variable.
    if (e > 0) {
        switch (e % 4) {
        case 1:
            m_coefficient *= imaginaryUnit();
            break;
        case 2:
            m_coefficient.negate();
            break;
        case 3:
            m_coefficient.negate();
            m_coefficient *= imaginaryUnit();
            break;
        default:
            break;
        }
        m_variables.removePlainSymbol('i');
    }
    checkExponentOverflow();
    m_coefficient.reduce();
    m_state = Normalized;
    // The normalized term may draw differently, so its cached layout is dropped.
    invalidateLayout();
}

void MTerm::checkExponentOverflow()
{
    // Runs before reduce in normalize: an exponent the list marked as overflowed makes the whole
    // coefficient undefined, and the mark is cleared so it is not applied twice.
    if (!m_variables.hasExponentOverflow())
        return;
    m_coefficient.setUndefined();
    m_variables.clearExponentOverflow();
}

MTerm& MTerm::operator*=(const MTerm& other)
{
    // A zero on either side gives the plain 0 at once, in state Normalized, so no i folding or
    // overflow check runs.
    if (m_coefficient.isZero() || other.m_coefficient.isZero()) {
        *this = MTerm();
        return *this;
    }
    m_coefficient *= other.m_coefficient;
    // Coefficients multiply and the lists combine; normalize then folds i factors and turns an
    // overflowing exponent into an undefined coefficient.
    if (!other.m_variables.isEmpty())
        m_variables *= other.m_variables;
    m_state = NeedsNormalizing;
    normalize(604);
    return *this;
}

MTerm MTerm::operator*(const MTerm& other) const
{
    MTerm product(*this);
    product *= other;
    return product;
}

bool MTerm::addLikeTerm(const MTerm& other)
{
    // Both sides are normalized first so any i has become the imaginary flag before adding. When
    // add refuses, this term stays normalized and otherwise unchanged; the variables are never
    // compared here.
    normalize(604);
    const MTerm addend = normalizedCopy(other);
    if (!m_coefficient.add(addend.m_coefficient))
        return false;
    m_state = NeedsNormalizing;
    normalize(604);
    return true;
}

bool MTerm::operator==(const MTerm& other) const
{
    // Normalized forms are compared, so 2·i as a variable equals the number 2i and 0·x equals 0;
    // copies are made only when a side is not yet normalized.
    if (m_state == Normalized && other.m_state == Normalized)
        return m_coefficient == other.m_coefficient && m_variables == other.m_variables;
    const MTerm a = normalizedCopy(*this);
    const MTerm b = normalizedCopy(other);
    return a.m_coefficient == b.m_coefficient && a.m_variables == b.m_variables;
}

bool isLikeTerm(const MTerm& a, const MTerm& b)
{
    // Example: 3x and -5x are like; 3x and 2i·x are not; x·i and 2i·x are, once the i variable has
    // folded into the flag.
    if (a.state() == MTerm::Normalized && b.state() == MTerm::Normalized)
        return a.variables() == b.variables() &&
               sameImaginaryFlag(a.coefficient(), b.coefficient());
    MTerm x(a);
    MTerm y(b);
    x.normalize(604);
    y.normalize(604);
    return x.variables() == y.variables() && sameImaginaryFlag(x.coefficient(), y.coefficient());
}

// ---- Text ---------------------------------------------------------------------

bool MTerm::parse(const char* text)
{
    // Marked NeedsNormalizing at once, so whatever a failed parse leaves behind is never taken as
    // normalized.
    m_state = NeedsNormalizing;
    invalidateLayout();
    if (text == nullptr || *text == '\0')
        return false;
    const CString source(text);
    const int n = source.GetLength();
    int p = 0;
    // Only a leading minus is a sign; a '+' reaches the letter loop below and fails there.
    const bool negative = source[0] == '-';
    if (negative)
        ++p;

    // Digits build up in long double: 12.5 reads as 1, then 12, then 12 + 5/10.
    long double value = 0;
    bool digits = false;
    while (p < n && isAsciiDigit(source[p])) {
        value = value * 10 + (source[p] - '0');
        digits = true;
        ++p;
    }
    if (p < n && source[p] == '.') {
        ++p;
        long double scale = 1;
        while (p < n && isAsciiDigit(source[p])) {
            scale *= 10;
            value += (source[p] - '0') / scale;
            digits = true;
            ++p;
        }
    }
    // A value beyond the double range has no double; it reads as infinite,
    // which the number turns into undefined.
    const double coefficient = value <= std::numeric_limits<double>::max()
                                   ? static_cast<double>(value)
                                   : std::numeric_limits<double>::infinity();
    // With no digits the coefficient is 1: 'x' gives 1·x, '-y' gives -1·y and '-' alone gives -1.
    m_coefficient = digits ? MNumber(coefficient) : MNumber(1);
    m_coefficient.reduce();
    if (negative)
        m_coefficient.negate();
    m_variables.clear();
    // A text of only a number, such as '2.5', ends here.
    if (p >= n)
        return true;

    MVariableFactor named;
    int length = 0;
    // A named symbol is tried first; it is taken only when no letter follows its name and its
    // subscript reads, and a match ends the parse.
    if (parseSymbolName(source.constData() + p, named, length) &&
        !isAsciiLetter(source[p + length])) {
        // position points at the factor's last character and parseSubscript moves it to the last
        // character it used, which is why p = position + 1 below.
        int position = p + length - 1;
        if (parseSubscript(source, position, named)) {
            m_variables.append(named);
            return true;
        }
    }
    // Otherwise each remaining character must be an ASCII letter with its optional subscript, each
    // becoming a factor with exponent 1: '3xy' gives 3·x·y.
    while (p < n) {
        if (!isAsciiLetter(source[p]))
            return false;
        MVariableFactor letter(source[p], 1);
        int position = p;
        if (!parseSubscript(source, position, letter))
            return false;
        m_variables.append(letter);
        p = position + 1;
    }
    return true;
}

CString MTerm::plainText() const
{
    CString result;
    const bool variables = !m_variables.isEmpty();
    // Example: 1 with x gives 'x', -1 with x gives '-x', -1 alone gives '-1', and 3 with x gives
    // the coefficient's own text then 'x'.
    if (m_coefficient.isInteger(1))
        result = variables ? "" : "1";
    else if (m_coefficient.isInteger(-1))
        result = variables ? "-" : "-1";
    else
        result = m_coefficient.plainText();
    return result + m_variables.plainText();
}

bool MTerm::variablesAreDegreesOnly() const
{
    return m_variables.isZivodi(MSymbol::Degrees, 1);
}

CString MTerm::markupText(int format, bool omitSign, bool omitUnitCoefficient) const
{
    // A unit coefficient is hidden in front of variables unless variablesAreDegreesOnly holds, so
    // a degree term keeps its number.
    const bool hideUnit =
        omitUnitCoefficient || (!m_variables.isEmpty() && !variablesAreDegreesOnly());
    const CString number = m_coefficient.formatText(format, omitSign, hideUnit);
    const CString variables = m_variables.markupText(format);
    // An empty part leaves nothing to join, so a hidden unit coefficient returns only the
    // variables.
    if (number.IsEmpty())
        return variables;
    if (variables.IsEmpty())
        return number;
    return joinMathText(format, number, variables);
}

// ---- Drawing --------------------------------------------------------------------

bool MTerm::LayoutKey::operator==(const LayoutKey& other) const
{
    // Every field must match, so any change of size, weight, family, italic, symbol mode or option
    // flags measures anew.
    return pixelSize == other.pixelSize && weight == other.weight &&
           familyHash == other.familyHash && italic == other.italic &&
           unicodeSymbols == other.unicodeSymbols && omitSign == other.omitSign &&
           omitUnitCoefficient == other.omitUnitCoefficient;
}

MTerm::LayoutKey MTerm::layoutKey(const QFont& font, bool omitSign, bool omitUnitCoefficient)
{
    LayoutKey key;
    key.pixelSize = font.pixelSize();
    key.weight = font.weight();
    key.familyHash = qHash(font.family());
    key.italic = font.italic();
    // The symbol mode is part of the key, so changing it misses the cache.
    key.unicodeSymbols = unicodeSymbolMode();
    key.omitSign = omitSign;
    key.omitUnitCoefficient = omitUnitCoefficient;
    return key;
}

MExtent MTerm::drawTerm(QPainter* painter, CPoint& position, const QFont& font, bool omitSign,
                        bool omitUnitCoefficient, bool measureOnly) const
{
    const LayoutKey key = layoutKey(font, omitSign, omitUnitCoefficient);
    MExtent cached;
    // The cache is read only when measuring; painting always runs so the glyphs reach the painter.
    if (measureOnly && m_layout.find(key, cached))
        return cached;

    const bool variables = !m_variables.isEmpty();
    const bool degrees = variablesAreDegreesOnly();
    MExtent extent;
    // A coefficient of 1 is drawn here only with no variables or for a degree term; with
    // omitUnitCoefficient on a non-degree term it goes to drawNumber with that flag instead. A -1
    // before non-degree variables draws one glyph from the symbol font, or nothing when the sign
    // is omitted.
    if (m_coefficient.isInteger(1) && (!omitUnitCoefficient || degrees)) {
        if (!variables || degrees)
            extent += m_coefficient.drawNumber(painter, position, font, omitSign,
                                               omitUnitCoefficient, measureOnly);
    } else if (m_coefficient.isInteger(-1) && variables && !degrees) {
        if (!omitSign)
            extent += drawTextRun(painter, symbolFont(font, false), symbolGlyph(12), position,
                                  measureOnly);
    } else {
        extent += m_coefficient.drawNumber(painter, position, font, omitSign, omitUnitCoefficient,
                                           measureOnly);
    }
    extent += m_variables.drawList(painter, position, font, measureOnly);

    // Stored under the same key whether measured or painted, so a later measure with that font and
    // options is answered from the cache.
    m_layout.store(key, extent);
    return extent;
}

quint32 MTerm::fingerprint() const
{
    // Uses the stored fields as they are, so an unnormalized term and its normalized form can give
    // different values.
    const quint32 exponent = rotateRight(m_variables.fingerprint(), 5);
    return modPow(m_coefficient.fingerprint(), static_cast<int>(exponent), 4294967291u);
}

MExtent MTerm::draw(QPainter* painter, CPoint& position, bool measureOnly) const
{
    // The default math font, with the sign and a unit coefficient both shown.
    return drawTerm(painter, position, defaultMathFont(), false, false, measureOnly);
}

bool MTerm::hasMarkupText(int format) const
{
    // Both parts must have a markup form for the term to have one.
    return m_coefficient.hasMarkupText(format) && m_variables.hasMarkupText(format);
}

CString MTerm::markupText(int format) const
{
    return markupText(format, false, false);
}

QList<const MPrintable*> MTerm::children() const
{
    return m_variables.children();
}

// ---- Archive --------------------------------------------------------------------

CArchive& operator<<(CArchive& ar, const MTerm& term)
{
    // The state goes last as qint32, matching the read order below.
    ar << term.m_coefficient << term.m_variables << qint32(term.m_state);
    return ar;
}

CArchive& operator>>(CArchive& ar, MTerm& term)
{
    qint32 state = MTerm::NeedsNormalizing;
    ar >> term.m_coefficient >> term.m_variables >> state;
    // Any other stored value only means the term has to be normalized again.
    term.m_state = state == MTerm::Normalized ? MTerm::Normalized : MTerm::NeedsNormalizing;
    // A loaded term has no valid measurement, so its cache is dropped.
    term.invalidateLayout();
    return ar;
}
