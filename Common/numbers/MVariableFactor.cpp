/*
 * Holds one factor of a term: a symbol character, an integer exponent and an optional subscript
 * math object, which the factor owns and deletes. Symbol codes 1 to 30 take their names, markup
 * and glyphs from one table; every other character stands for itself. Plain text, markup and glyph
 * output are each built from a symbol part, a subscript part and an exponent part. parseSymbolName
 * and parseSubscript read factors from typed text, with a per-thread nesting count limiting
 * recursion through subscripts. The archive operators write and read a versioned record of the
 * same three parts.
 */
#include "Common/numbers/MVariableFactor.h"

#include "Common/MMathObject.h"
#include "Common/expression/MExpression.h"
#include "object/CArchive.h"
#include "object/MException.h"
#include "util/core/MathFonts.h"
#include "util/core/MathText.h"
#include "util/core/NumericHelpers.h"
#include "util/core/Scanning.h"

#include <QtGlobal>

#include <memory>
#include <utility>

namespace {

// One row per symbol code; format 1 reads asciiMath and other formats read latex.
struct SymbolInfo
{
    const char* name;
    const char* latex;
    const char* asciiMath;
    int glyphCode; // symbolGlyph code; 0 where the glyph is a text of its own
    bool upright;
};

// Indexed by symbol code - 1.
const SymbolInfo kSymbols[30] = {
    {"PI", "\\pi", "pi", 48, true},
    {"THETA", "\\theta", "theta", 50, false},
    {"INFINITY", "\\infty", "oo", 51, true},
    {"ALPHA", "\\alpha", "alpha", 52, true},
    {"BETA", "\\beta", "beta", 53, true},
    {"GAMMA", "\\gamma", "gamma", 54, true},
    {"DELTA", "\\delta", "delta", 55, true},
    {"EPSILON", "\\epsilon", "epsilon", 56, true},
    {"ZETA", "\\zeta", "zeta", 57, true},
    {"ETA", "\\eta", "eta", 58, true},
    {"IOTA", "\\iota", "iota", 59, true},
    {"KAPPA", "\\kappa", "kappa", 60, true},
    {"LAMBDA", "\\lambda", "lambda", 61, true},
    {"MU", "\\mu", "mu", 62, true},
    {"NU", "\\nu", "nu", 63, true},
    {"XI", "\\xi", "xi", 64, true},
    {"OMICRON", "o", "o", 65, true},
    {"RHO", "\\rho", "rho", 66, true},
    {"SIGMA", "\\sigma", "sigma", 67, true},
    {"TAU", "\\tau", "tau", 68, true},
    {"UPSILON", "\\upsilon", "upsilon", 69, true},
    {"PHI", "\\phi", "phi", 70, false},
    {"CHI", "\\chi", "chi", 71, true},
    {"PSI", "\\psi", "psi", 72, true},
    {"OMEGA", "\\omega", "omega", 73, true},
    {"BLANK", "\\text{__}", "text(__)", 0, true},
    {"DEGREES", "\xC2\xB0", "\xC2\xB0", 0, true},
    {"ELLIPSIS", "\\ldots", "...", 75, true},
    {"RAISEDELLIPSIS", "\\cdots", "cdots", 75, true},
    {"CAPDELTA", "\\Delta", "Delta", 80, true},
};

// Codes 1 to 30 map to rows 0 to 29; any other character gets null.
const SymbolInfo* symbolInfo(char symbol)
{
    return isSymbolCode(symbol) ? &kSymbols[static_cast<unsigned char>(symbol) - 1] : nullptr;
}

// Names are tried in this order, ignoring case; the first one whose letters
// begin the text wins.
struct NamedSymbol
{
    const char* name;
    char code;
};
// A name only has to be a prefix of the text, so "pix" reads as pi with length 2 and leaves x for
// the next factor.
const NamedSymbol kNameOrder[] = {
    {"pi", 1},       {"theta", 2},     {"ellipsis", 28}, {"raisedellipsis", 29},
    {"infinity", 3}, {"ALPHA", 4},     {"BETA", 5},      {"GAMMA", 6},
    {"DELTA", 7},    {"EPSILON", 8},   {"ZETA", 9},      {"ETA", 10},
    {"IOTA", 11},    {"KAPPA", 12},    {"LAMBDA", 13},   {"MU", 14},
    {"NU", 15},      {"XI", 16},       {"OMICRON", 17},  {"RHO", 18},
    {"SIGMA", 19},   {"TAU", 20},      {"UPSILON", 21},  {"PHI", 22},
    {"CHI", 23},     {"PSI", 24},      {"OMEGA", 25},    {"BLANK", 26},
    {"DEGREES", 27}, {"CAPDELTA", 30},
};

// Subscripts are parsed as expressions, whose terms parse subscripts again;
// typed text such as "x_x_x_..." must not be able to exhaust the stack.
constexpr int kMaxSubscriptNesting = 32;
// Thread-local, so parses on different threads count their depth separately.
thread_local int t_subscriptNesting = 0;

// The constructor counts one parse frame and the destructor removes it on every return path.
class SubscriptNesting
{
public:
    SubscriptNesting() { ++t_subscriptNesting; }
    ~SubscriptNesting() { --t_subscriptNesting; }
    SubscriptNesting(const SubscriptNesting&) = delete;
    SubscriptNesting& operator=(const SubscriptNesting&) = delete;
    // Checked after construction, so the count includes the current frame; the 33rd nested level
    // fails.
    bool tooDeep() const { return t_subscriptNesting > kMaxSubscriptNesting; }
};

// The caller receives a newly allocated object; setSubscript then takes ownership of it.
MMathObject* expressionSubscript(const CString& text)
{
    return new MMathObject(MExpression(static_cast<const char*>(text)), 1);
}

bool containsAnyOf(const CString& text, const char* set)
{
    return text.FindOneOf(set) >= 0;
}

} // namespace

bool isSymbolCode(char symbol)
{
    const int value = static_cast<unsigned char>(symbol);
    return value >= 1 && value <= 30;
}

CString symbolName(char symbol)
{
    const SymbolInfo* info = symbolInfo(symbol);
    return info != nullptr ? CString(info->name) : CString("?");
}

MVariableFactor::MVariableFactor() = default;

// Takes ownership of the subscript pointer, which may be null.
MVariableFactor::MVariableFactor(char symbol, int exponent, MMathObject* subscript)
    : m_symbol(symbol), m_exponent(exponent), m_subscript(subscript)
{
}

// Stores a new copy, so the caller keeps its own object.
MVariableFactor::MVariableFactor(char symbol, int exponent, const MMathObject& subscript)
    : m_symbol(symbol), m_exponent(exponent), m_subscript(new MMathObject(subscript))
{
}

MMathObject* MVariableFactor::copySubscript(const MMathObject& subscript)
{
    return new MMathObject(subscript);
}

void MVariableFactor::deleteSubscript(MMathObject* subscript)
{
    delete subscript;
}

// The moved-from factor keeps its symbol and exponent but no longer has a subscript.
MVariableFactor::MVariableFactor(MVariableFactor&& other) noexcept
    : m_symbol(other.m_symbol), m_exponent(other.m_exponent),
      m_subscript(std::exchange(other.m_subscript, nullptr))
{
}

MVariableFactor& MVariableFactor::operator=(const MVariableFactor& other)
{
    if (this == &other)
        return *this;
    // Copy first: the other factor may live inside this one's subscript.
    MMathObject* copy =
        other.m_subscript != nullptr ? new MMathObject(*other.m_subscript) : nullptr;
    delete m_subscript;
    m_subscript = copy;
    m_symbol = other.m_symbol;
    m_exponent = other.m_exponent;
    return *this;
}

MVariableFactor& MVariableFactor::operator=(MVariableFactor&& other) noexcept
{
    if (this == &other)
        return *this;
    // The pointer is taken before this factor's own subscript is deleted, so a factor moved out of
    // that subscript is not freed first.
    MMathObject* taken = std::exchange(other.m_subscript, nullptr);
    delete m_subscript;
    m_subscript = taken;
    m_symbol = other.m_symbol;
    m_exponent = other.m_exponent;
    return *this;
}

void MVariableFactor::setSubscript(MMathObject* subscript)
{
    // Storing the pointer already held does nothing, which keeps the object from being deleted and
    // then kept.
    if (subscript == m_subscript)
        return;
    delete m_subscript;
    m_subscript = subscript;
}

bool MVariableFactor::sameSubscript(const MVariableFactor& a, const MVariableFactor& b)
{
    // Two missing subscripts match; exactly one missing does not.
    if (a.m_subscript == nullptr || b.m_subscript == nullptr)
        return a.m_subscript == b.m_subscript;
    // Comparing math objects may store a simplified copy in either one.
    return *a.m_subscript == *b.m_subscript;
}

bool MVariableFactor::sameSymbol(const MVariableFactor& a, const MVariableFactor& b)
{
    return a.m_symbol == b.m_symbol && sameSubscript(a, b);
}

// Plain form such as x_2^3; table symbols use their names, such as PI.
CString MVariableFactor::nameText() const
{
    CString result = isSymbolCode(m_symbol) ? symbolName(m_symbol) : CString(m_symbol);
    if (m_subscript != nullptr)
        result += "_" + m_subscript->plainText();
    if (m_exponent != 1)
        result += formatCString("^%i", m_exponent);
    return result;
}

// Builds text that parseSubscript reads back. A non-negative integer comes back as bare digits (x
// then 2 reads through the digit branch). Simple readable expressions come back as "_" plus the
// text, and text objects come back quoted. An empty result means no usable form.
CString MVariableFactor::subscriptText() const
{
    if (m_subscript == nullptr)
        return CString();
    if (MExpression* expression = m_subscript->expression()) {
        int value = 0;
        if (expression->getInteger(value) && value >= 0)
            return formatCString("%i", value);
        const CString readable = expression->plainText();
        // Text with spaces, operators or brackets would not read back after a bare "_", so it goes
        // on to the markup fallback.
        if (!containsAnyOf(readable, " +-/^*()[]"))
            return "_" + readable;
    } else if (const CString* text = m_subscript->text()) {
        // The parser ends a quoted subscript at the next double quote, so a
        // double quote inside would cut it short; a single one reads back.
        CString inner(*text);
        inner.Replace('"', '\'');
        return "_\"" + inner + "\"";
    }
    if (m_subscript->hasMarkupForm())
        return "_" + m_subscript->toMarkup();
    return CString();
}

CString MVariableFactor::symbolMarkup(int format) const
{
    if (const SymbolInfo* info = symbolInfo(m_symbol))
        return CString(format == 1 ? info->asciiMath : info->latex);
    // A zero symbol gives empty text; other characters stand for themselves.
    return m_symbol != 0 ? CString(m_symbol) : CString();
}

CString MVariableFactor::subscriptMarkup(int format) const
{
    if (m_subscript == nullptr)
        return CString();
    if (MExpression* expression = m_subscript->expression()) {
        if (expression->hasMarkupText(format)) {
            const CString text = expression->markupText(format);
            // Single atoms go unbracketed: x_2, but x_(n+1) in format 1 and x_{n+1} otherwise.
            if (format == 1)
                return isAsciiMathAtom(text, false, false) ? "_" + text : "_(" + text + ")";
            return isZivodiMathToken(text) ? "_" + text : "_{" + text + "}";
        }
    } else if (const CString* text = m_subscript->text()) {
        if (!text->IsEmpty() && isUngroupedText(format, *text)) {
            // A \text command takes an argument: TeX needs it braced.
            const CString command = textCommand(format, *text);
            return format == 1 ? "_" + command : "_{" + command + "}";
        }
    }
    // This text appears whenever neither branch produces markup; hasMarkupText answers the same
    // question beforehand.
    return CString("ERROR");
}

CString MVariableFactor::exponentMarkup(int format) const
{
    if (m_exponent == 1)
        return CString();
    // Format 1 never braces, and other formats brace everything except 1 to 9: x^5, x^{10},
    // x^{-1}.
    if (format == 1 || (m_exponent >= 1 && m_exponent <= 9))
        return formatCString("^%i", m_exponent);
    return formatCString("^{%i}", m_exponent);
}

CString MVariableFactor::markupText(int format) const
{
    return symbolMarkup(format) + subscriptMarkup(format) + exponentMarkup(format);
}

bool MVariableFactor::hasMarkupText(int format) const
{
    if (m_subscript == nullptr)
        return true;
    if (MExpression* expression = m_subscript->expression()) {
        // In format 1, subscripts holding a summation or integral have no markup.
        if (format == 1 && (expression->treeContainsType(MExpression::SummationNode) ||
                            expression->treeContainsType(MExpression::IntegralNode)))
            return false;
        return expression->hasMarkupText(format);
    }
    if (const CString* text = m_subscript->text())
        return isUngroupedText(format, *text);
    return false;
}

bool MVariableFactor::isFlat() const
{
    if (m_exponent != 1)
        return false;
    if (m_subscript == nullptr)
        return true;
    if (MExpression* expression = m_subscript->expression())
        return expression->isFlat();
    if (const CString* text = m_subscript->text())
        return !containsAnyOf(*text, "gjpqyQ()/\\|#");
    return true;
}

QString MVariableFactor::glyph() const
{
    switch (m_symbol) {
    case 0:
        return QString();
    case MSymbol::Blank:
        return QStringLiteral("__");
    case MSymbol::Degrees:
        return QString(QChar(0x00B0));
    default:
        break;
    }
    if (const SymbolInfo* info = symbolInfo(m_symbol))
        return symbolGlyph(info->glyphCode);
    // The symbol is read as unsigned, so codes above 127 become the matching Latin-1 code points
    // rather than negative values.
    return QString(QChar(static_cast<uchar>(m_symbol)));
}

bool MVariableFactor::glyphIsUpright() const
{
    const SymbolInfo* info = symbolInfo(m_symbol);
    return info != nullptr && info->upright;
}

bool MVariableFactor::subscriptContainsNodeType(int nodeType) const
{
    return m_subscript != nullptr && m_subscript->containsNodeType(nodeType);
}

bool MVariableFactor::rewriteSubscript()
{
    MExpression* expression = m_subscript ? m_subscript->expression() : nullptr;
    // Only expression subscripts can be rewritten; the result is whatever absorbLeadingMinusOne
    // reports.
    return expression != nullptr && expression->absorbLeadingMinusOne();
}

bool parseSymbolName(const char* text, MVariableFactor& out, int& length)
{
    if (text == nullptr)
        return false;
    for (const NamedSymbol& entry : kNameOrder) {
        const int n = static_cast<int>(qstrlen(entry.name));
        if (qstrnicmp(text, entry.name, static_cast<uint>(n)) == 0) {
            // A matched name gives a factor with exponent 1, and length reports how many
            // characters were used.
            out = MVariableFactor(entry.code, 1);
            length = n;
            return true;
        }
    }
    return false;
}

bool parseSubscript(const CString& text, int& position, MVariableFactor& factor)
{
    // position points at the last character already read. On success it moves to the subscript's
    // last character. The result is false only for malformed or too-deep input; true with no
    // subscript means none follows.
    factor.setSubscript(nullptr);
    const int n = text.GetLength();
    if (position < -1)
        return false;
    if (position + 1 >= n)
        return true;
    const char c = text[position + 1];
    // A letter right after the symbol starts the next factor, not a subscript.
    if (isAsciiLetter(c))
        return true;

    SubscriptNesting nesting;
    // Digits right after the symbol form the subscript: x12 gives subscript 12, with position left
    // on the 2.
    if (isAsciiDigit(c)) {
        int last = position + 1;
        while (last + 1 < n && isAsciiDigit(text[last + 1]))
            ++last;
        if (nesting.tooDeep())
            return false;
        factor.setSubscript(expressionSubscript(text.Mid(position + 1, last - position)));
        position = last;
        return true;
    }
    // Anything except an underscore ends without a subscript, and so does an underscore at the
    // very end.
    if (c != '_' || position + 2 >= n)
        return true;

    const int start = position + 2; // the first character after '_'
    if (nesting.tooDeep())
        return false;
    // x_"ab" stores a text object ab; a missing closing quote fails.
    if (text[start] == '"') {
        const int close = text.Find('"', start + 1);
        if (close < 0)
            return false;
        factor.setSubscript(new MMathObject(text.Mid(start + 1, close - start - 1)));
        position = close;
        return true;
    }
    // A bracketed subscript holds the expression between the brackets; a close bracket not past
    // start fails.
    if (text[start] == '[') {
        if (start + 1 >= n)
            return false;
        const int close = findMatchingBracket(text, start);
        if (close <= start)
            return false;
        factor.setSubscript(expressionSubscript(text.Mid(start + 1, close - start - 1)));
        position = close;
        return true;
    }
    // Otherwise the whole rest of the text becomes the subscript expression, and position moves to
    // the end.
    factor.setSubscript(expressionSubscript(text.Mid(start)));
    position = n - 1;
    return true;
}

CArchive& operator<<(CArchive& ar, const MVariableFactor& factor)
{
    // The record holds version 1, the symbol byte, the exponent, a subscript flag and then the
    // subscript itself, in the order operator>> reads them.
    ar << qint32(1);
    ar << static_cast<qint8>(factor.symbol());
    ar << qint32(factor.exponent());
    const MMathObject* subscript = factor.subscript();
    ar << qint32(subscript != nullptr ? 1 : 0);
    if (subscript != nullptr) {
        const MArchiveDepthGuard depth(ar);
        const_cast<MMathObject*>(subscript)->Serialize(ar); // a storing archive only reads it
    }
    return ar;
}

CArchive& operator>>(CArchive& ar, MVariableFactor& factor)
{
    // The factor is cleared first, so a failed or refused load never leaves the previous subscript
    // behind.
    factor.setSubscript(nullptr);
    factor.setSymbol(0);
    factor.setExponent(0);
    qint32 version = 0;
    ar >> version;
    // Records with a version above 1 are refused.
    if (version > 1)
        throwLoadingFutureVersion();
    qint8 symbol = 0;
    qint32 exponent = 0;
    qint32 hasSubscript = 0;
    ar >> symbol >> exponent >> hasSubscript;
    factor.setSymbol(static_cast<char>(symbol));
    factor.setExponent(exponent);
    if (hasSubscript != 0) {
        MArchiveDepthGuard depth;
        // Held in a unique_ptr, so a throw from Serialize frees the partly read subscript; the
        // factor takes ownership only after it has loaded.
        auto subscript = std::make_unique<MMathObject>();
        subscript->Serialize(ar);
        factor.setSubscript(subscript.release());
    }
    return ar;
}
