#pragma once

#include "object/CString.h"

#include <QString>

class CArchive;
class MMathObject;

// The special symbols a variable factor can stand for. Each is one byte in
// 1..30, stored in documents as it stands, so the values never change.
namespace MSymbol {
constexpr char Pi = 1;
constexpr char Theta = 2;
constexpr char Infinity = 3;
constexpr char Alpha = 4;
constexpr char Beta = 5;
constexpr char Gamma = 6;
constexpr char Delta = 7;
constexpr char Epsilon = 8;
constexpr char Zeta = 9;
constexpr char Eta = 10;
constexpr char Iota = 11;
constexpr char Kappa = 12;
constexpr char Lambda = 13;
constexpr char Mu = 14;
constexpr char Nu = 15;
constexpr char Xi = 16;
constexpr char Omicron = 17;
constexpr char Rho = 18;
constexpr char Sigma = 19;
constexpr char Tau = 20;
constexpr char Upsilon = 21;
constexpr char Phi = 22;
constexpr char Chi = 23;
constexpr char Psi = 24;
constexpr char Omega = 25;
constexpr char Blank = 26;
constexpr char Degrees = 27;
constexpr char Ellipsis = 28;
constexpr char RaisedEllipsis = 29;
constexpr char CapDelta = 30;
} // namespace MSymbol

// One power of one variable inside a monomial: a symbol byte (an ASCII
// letter, or a symbol code 1..30 from MSymbol), a 32-bit exponent and an
// optional owned subscript. 'e' is Euler's number and 'i' the imaginary unit
// where a caller gives them that meaning; a subscripted 'e' or pi is an
// ordinary variable.
class MVariableFactor
{
public:
    // Symbol 0, exponent 0, no subscript.
    MVariableFactor();
    // Takes over the subscript (null allowed).
    MVariableFactor(char symbol, int exponent, MMathObject* subscript = nullptr);
    // Stores a copy of the subscript.
    MVariableFactor(char symbol, int exponent, const MMathObject& subscript);
    // Inline, with the subscript's copy and deletion out of line: every
    // copy of an expression tree copies its variables, almost none of them
    // subscripted.
    MVariableFactor(const MVariableFactor& other)
        : m_symbol(other.m_symbol), m_exponent(other.m_exponent),
          m_subscript(other.m_subscript != nullptr ? copySubscript(*other.m_subscript) : nullptr)
    {
    }
    MVariableFactor(MVariableFactor&& other) noexcept;
    MVariableFactor& operator=(const MVariableFactor& other);
    MVariableFactor& operator=(MVariableFactor&& other) noexcept;
    ~MVariableFactor()
    {
        if (m_subscript != nullptr)
            deleteSubscript(m_subscript);
    }

    char symbol() const { return m_symbol; }
    void setSymbol(char symbol) { m_symbol = symbol; }
    int exponent() const { return m_exponent; }
    void setExponent(int exponent) { m_exponent = exponent; }
    const MMathObject* subscript() const { return m_subscript; }
    MMathObject* subscript() { return m_subscript; }
    bool hasSubscript() const { return m_subscript != nullptr; }
    // Deletes the old subscript and takes over the new one (null allowed).
    void setSubscript(MMathObject* subscript);

    // Same symbol byte and equal subscripts (both absent, or both present and
    // equal as math objects); exponents are not compared.
    static bool sameSymbol(const MVariableFactor& a, const MVariableFactor& b);
    // Both subscripts absent, or both present and equal.
    static bool sameSubscript(const MVariableFactor& a, const MVariableFactor& b);

    // Readable text: the name or character, "_" and the subscript's readable
    // text, "^" and the exponent when it is not 1.
    CString nameText() const;
    // The subscript in the editable text syntax, as parseSubscript reads it.
    CString subscriptText() const;
    // format 1: AsciiMath, any other value: LaTeX.
    CString symbolMarkup(int format) const;
    CString subscriptMarkup(int format) const;
    CString exponentMarkup(int format) const;
    CString markupText(int format) const;
    bool hasMarkupText(int format) const;
    // The factor can stand next to other symbols without grouping.
    bool isFlat() const;
    // The character drawn for the symbol.
    QString glyph() const;
    // The drawn symbol is upright (pi, infinity, the other Greek letters,
    // blank, degrees, ellipses, capital delta); letters, theta and phi are
    // italic.
    bool glyphIsUpright() const;
    bool subscriptContainsNodeType(int nodeType) const;
    // The sign clean-up of mode 660 (MExpression::absorbLeadingMinusOne) on
    // an expression subscript; false when it changed nothing or there is
    // none.
    bool rewriteSubscript();

private:
    static MMathObject* copySubscript(const MMathObject& subscript);
    static void deleteSubscript(MMathObject* subscript);

    char m_symbol = 0;
    qint32 m_exponent = 0;
    MMathObject* m_subscript = nullptr;
};

// Byte value 1..30.
bool isSymbolCode(char symbol);
// "PI", "THETA", ... for a symbol code; "?" for any other byte.
CString symbolName(char symbol);
// The symbol name at the start of text (case ignored, first match in a fixed
// order); out becomes that symbol with exponent 1 and length the name's
// length. False when no name starts the text.
bool parseSymbolName(const char* text, MVariableFactor& out, int& length);
// Reads the subscript that follows the symbol whose last character is at
// position: digits ("x12"), "_" and a quoted text, "_[...]", or "_" and the
// rest of the text. Position moves to the last character consumed. False for
// an unclosed quote or bracket; the factor then has no subscript.
bool parseSubscript(const CString& text, int& position, MVariableFactor& factor);

CArchive& operator<<(CArchive& ar, const MVariableFactor& factor);
// Raises MLoadingFutureVersionException for a newer record and an archive
// exception for damaged data; the subscript is read inside the depth guard.
CArchive& operator>>(CArchive& ar, MVariableFactor& factor);
