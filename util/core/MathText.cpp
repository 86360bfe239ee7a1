/*
 * Builds the small LaTeX and AsciiMath fragments that math objects write for MathJax, with format
 * 1 selecting AsciiMath and any other value LaTeX. Fixed name tables feed exact and prefix lookups
 * (inTable, leadingEntry), which sit behind the operand and token tests. A length-sorted symbol
 * list, built lazily, lets joinMathText decide whether two pieces would fuse into one AsciiMath
 * name. isAsciiMathAtom recurses on the top-level '^' and '_' that findTopLevelChar finds, then
 * falls back to isAsciiMathOperandPart, which in turn calls isFunctionApplication. The symbol list
 * is the only shared state; it is built once and only read afterwards.
 */
#include "util/core/MathText.h"

#include "util/core/NumericHelpers.h"
#include "util/core/Scanning.h"
#include "util/core/SmallHelpers.h"

#include <QByteArray>
#include <algorithm>
#include <cstring>
#include <vector>

namespace {

// clang-format off
const char* const kAsciiMathSymbolNames[] = {
    "alpha", "beta", "chi", "delta", "Delta", "epsi", "varepsilon", "eta", "gamma", "Gamma",
    "iota", "kappa", "lambda", "Lambda", "lamda", "Lamda", "mu", "nu", "omega", "Omega", "phi",
    "varphi", "Phi", "pi", "Pi", "psi", "Psi", "rho", "sigma", "Sigma", "tau", "theta", "vartheta",
    "Theta", "upsilon", "xi", "Xi", "zeta", "epsilon", "**", "***", "//", "\\\\", "setminus", "xx",
    "|><", "><|", "|><|", "-:", "divide", "o+", "ox", "o.", "sum", "prod", "^^", "^^^", "vv",
    "vvv", "nn", "nnn", "uu", "uuu", "cdot", "ast", "star", "backslash", "times", "ltimes",
    "rtimes", "bowtie", "div", "circ", "oplus", "otimes", "odot", "wedge", "bigwedge", "vee",
    "bigvee", "cap", "bigcap", "cup", "bigcup", "!=", ":=", "lt", "<=", "lt=", "gt", ">=", "gt=",
    "-<", "-lt", ">-", "-<=", ">-=", "in", "!in", "sub", "sup", "sube", "supe", "-=", "~=", "~~",
    "prop", "ne", "le", "leq", "ge", "geq", "prec", "succ", "preceq", "succeq", "notin", "subset",
    "supset", "subseteq", "supseteq", "equiv", "cong", "approx", "propto", "and", "or", "not",
    "=>", "if", "<=>", "AA", "EE", "_|_", "TT", "|--", "|==", "neg", "implies", "iff", "forall",
    "exists", "bot", "top", "vdash", "models", "(:", ":)", "<<", ">>", "{:", ":}", "langle",
    "rangle", "int", "dx", "dy", "dz", "dt", "oint", "del", "grad", "+-", "O/", "oo", "aleph",
    "...", ":.", ":'", "/_", "/_\\", "tilde", "\\ ", "frown", "quad", "qquad", "cdots", "vdots",
    "ddots", "diamond", "square", "|__", "__|", "|~", "~|", "CC", "NN", "QQ", "RR", "ZZ",
    "partial", "nabla", "pm", "emptyset", "infty", "ldots", "therefore", "because", "angle",
    "triangle", "prime", "lfloor", "rfloor", "lceiling", "rceiling", "lim", "Lim", "sin", "cos",
    "tan", "sinh", "cosh", "tanh", "cot", "sec", "csc", "arcsin", "arccos", "arctan", "coth",
    "sech", "csch", "exp", "abs", "norm", "floor", "ceil", "log", "ln", "det", "dim", "mod", "gcd",
    "lcm", "lub", "glb", "min", "max", "Sin", "Cos", "Tan", "Sinh", "Cosh", "Tanh", "Cot", "Sec",
    "Csc", "Arcsin", "Arccos", "Arctan", "Coth", "Sech", "Csch", "Abs", "Log", "Ln", "uarr",
    "darr", "rarr", "->", ">->", "->>", ">->>", "|->", "larr", "harr", "rArr", "lArr", "hArr",
    "uparrow", "downarrow", "rightarrow", "to", "rightarrowtail", "twoheadrightarrow",
    "twoheadrightarrowtail", "mapsto", "leftarrow", "leftrightarrow", "Rightarrow", "Leftarrow",
    "Leftrightarrow", "sqrt", "root", "frac", "stackrel", "overset", "underset", "hat", "bar",
    "vec", "dot", "ddot", "ul", "ubrace", "obrace", "text", "mbox", "color", "cancel", "bb",
    "mathbf", "sf", "mathsf", "bbb", "mathbb", "cc", "mathcal", "tt", "mathtt", "fr", "mathfrak",
    "overline", "underline", "underbrace", "overbrace"};
// clang-format on

// LaTeX commands that stand for one symbol; the first table holds the Greek
// letters.
const char* const kLatexSymbolCommands[] = {
    "alpha",    "beta",   "gamma",   "delta",      "epsilon",  "zeta",    "eta",
    "theta",    "iota",   "kappa",   "lambda",     "mu",       "nu",      "xi",
    "omicron",  "pi",     "rho",     "sigma",      "tau",      "upsilon", "phi",
    "chi",      "psi",    "omega",   "varepsilon", "vartheta", "varpi",   "varrho",
    "varsigma", "varphi", "Gamma",   "Delta",      "Theta",    "Lambda",  "Xi",
    "Pi",       "Sigma",  "Upsilon", "Phi",        "Psi",      "Omega"};

// Non-Greek LaTeX symbol commands. isLatexSymbolName accepts a name from either table, so
// latexGroup and isZivodiMathToken leave such a command unbraced.
const char* const kLatexOtherSymbolCommands[] = {
    "div",   "infty",     "cdots",     "times",        "neq",          "triangle",
    "angle", "llbracket", "rrbracket", "llbracketstr", "rrbracketstr", "circledot"};

// isAsciiMathOperandPart takes one of these names as an operand only when the whole text equals
// it; a name followed by more text does not match.
const char* const kAsciiMathConstants[] = {
    "int",      "dx",    "dy",      "dz",    "dt",     "oint",   "del",        "grad",
    "alpha",    "beta",  "chi",     "delta", "Delta",  "epsi",   "varepsilon", "eta",
    "gamma",    "Gamma", "iota",    "kappa", "lambda", "Lambda", "lamda",      "Lamda",
    "mu",       "nu",    "omega",   "Omega", "phi",    "varphi", "Phi",        "pi",
    "Pi",       "psi",   "Psi",     "rho",   "sigma",  "Sigma",  "tau",        "theta",
    "vartheta", "Theta", "upsilon", "xi",    "Xi",     "zeta",   "epsilon"};

// Searched in this order, so that "sinh" is found before "sin".
const char* const kAsciiMathOneArgumentFunctions[] = {
    "sqrt",   "sinh",   "sin",      "cosh",   "cos",      "tanh",      "tan",        "coth",
    "cot",    "sech",   "sec",      "csch",   "csc",      "arcsin",    "arccos",     "arctan",
    "exp",    "abs",    "norm",     "floor",  "ceil",     "log",       "ln",         "det",
    "gcd",    "lcm",    "hat",      "bar",    "vec",      "dot",       "ddot",       "ul",
    "ubrace", "obrace", "mathfrak", "cancel", "overline", "underline", "underbrace", "overbrace"};

// Matched as a prefix by leadingEntry. isAsciiMathOperandPart then requires exactly two
// parenthesised groups after the name, with the second one ending the text, as in "frac(1)(2)".
const char* const kAsciiMathTwoArgumentFunctions[] = {"root",     "frac",    "color",
                                                      "stackrel", "overset", "underset"};

// An entry counts only when its length equals length and its bytes equal the first length bytes of
// s. So s needs no terminator and may point into a longer text.
template <size_t N> bool inTable(const char* const (&table)[N], const char* s, int length)
{
    for (const char* entry : table) {
        if (static_cast<int>(std::strlen(entry)) == length &&
            std::memcmp(entry, s, static_cast<size_t>(length)) == 0)
            return true;
    }
    return false;
}

// The first entry that the text at s begins with, or null.
template <size_t N>
const char* leadingEntry(const char* const (&table)[N], const char* s, int length)
{
    // Entries are tried in table order and the first prefix wins, so a longer name must be listed
    // before any shorter name it begins with.
    for (const char* entry : table) {
        const int k = static_cast<int>(std::strlen(entry));
        if (k <= length && std::memcmp(entry, s, static_cast<size_t>(k)) == 0)
            return entry;
    }
    return nullptr;
}

// s is the command name without its backslash, and it must match an entry in full.
bool isLatexSymbolName(const char* s, int length)
{
    return inTable(kLatexSymbolCommands, s, length) ||
           inTable(kLatexOtherSymbolCommands, s, length);
}

bool isPlainNumber(const char* s, int length, bool allowSign)
{
    if (length <= 0)
        return false;
    // Stops at the first character that does not fit, so that callers may
    // try it on the long rest of a text.
    int i = (allowSign && s[0] == '-') ? 1 : 0;
    while (i < length && isAsciiDigit(s[i]))
        ++i;
    if (i == length)
        return true;
    // Example "3.5": the digit loop stops at i = 1 on the point, which is not the last character,
    // and the loop below accepts "5". ".5" passes the same way with no integer digits.
    if (s[i] != '.' || i == length - 1)
        return false; // "5." is not a number yet
    for (++i; i < length; ++i) {
        if (!isAsciiDigit(s[i]))
            return false;
    }
    return true;
}

// The AsciiMath symbol names in two forms: as QStrings for asciiMathSymbolList and as byte arrays
// for symbolSpansSeam, both ordered shortest first.
struct SymbolList
{
    QStringList names;
    // The same names as bytes, grouped by their first byte, for the seam
    // test of joinMathText.
    std::vector<QByteArray> byFirstByte[256];
    // Length of the longest name; it bounds how far symbolSpansSeam looks on each side of the
    // seam.
    int longest = 0;
};

const SymbolList& symbolList()
{
    // Built on first use; the initialisation of a function-local static is
    // thread-safe, and the list is only read afterwards.
    static const SymbolList list = [] {
        SymbolList built;
        std::vector<QByteArray> bytes;
        for (const char* name : kAsciiMathSymbolNames)
            bytes.emplace_back(name);
        // Sorted shortest first, and stable, so names of equal length keep their table order. Each
        // byFirstByte bucket is therefore ordered by length, which the early break in
        // symbolSpansSeam relies on.
        std::stable_sort(bytes.begin(), bytes.end(), [](const QByteArray& a, const QByteArray& b) {
            return a.size() < b.size();
        });
        for (const QByteArray& name : bytes) {
            built.names.append(QString::fromUtf8(name));
            built.byFirstByte[static_cast<unsigned char>(name.at(0))].push_back(name);
            built.longest = std::max(built.longest, static_cast<int>(name.size()));
        }
        return built;
    }();
    return list;
}

// True when an AsciiMath symbol name would span the seam between a and b:
// it starts in a and ends in b. Only the bytes next to the seam are looked
// at, however long the pieces are.
bool symbolSpansSeam(const CString& a, const CString& b)
{
    const SymbolList& list = symbolList();
    const int la = a.GetLength();
    const int lb = b.GetLength();
    // A spanning name keeps at least one byte on each side, so it uses at most longest - 1 bytes
    // of a and at most longest - 1 bytes of b.
    const int tail = std::min(la, list.longest - 1);
    const int head = std::min(lb, list.longest - 1);
    QByteArray window(a.constData() + la - tail, tail);
    window.append(b.constData(), head);
    // Example a = "s", b = "in": tail is 1 and the window is "sin". At p = 0 the 's' bucket tries
    // "sf", then the three-letter names in table order, until "sin" matches with p + k = 3 > 1, so
    // the seam is spanned.
    for (int p = 0; p < tail; ++p) {
        for (const QByteArray& name : list.byFirstByte[static_cast<unsigned char>(window.at(p))]) {
            const int k = name.size();
            if (p + k > window.size())
                break; // the rest are longer still
            // p + k > tail keeps only names that end inside b; a name lying wholly in a was
            // already there before the join.
            if (p + k > tail &&
                std::memcmp(window.constData() + p, name.constData(), static_cast<size_t>(k)) == 0)
                return true;
        }
    }
    return false;
}

// A LaTeX text that ends in a command name: a run of letters after an odd
// number of backslashes (an even number is escaped backslashes and text).
bool endsWithLatexCommandName(const CString& a)
{
    // Examples: "\alpha" has one backslash before its letters and so ends in a command name.
    // "\\alpha" has two and does not. "x" has none, and zero is even.
    int i = a.GetLength();
    while (i > 0 && isAsciiLetter(a.GetAt(i - 1)))
        --i;
    if (i == a.GetLength())
        return false;
    int j = i;
    while (j > 0 && a.GetAt(j - 1) == '\\')
        --j;
    return (i - j) % 2 == 1;
}

// Tests run in this order: a whole text(...) whose first ')' is its last character, a
// parenthesised group, a constant, a function application, and last a two-argument function with
// its two groups.
bool isAsciiMathOperandPart(const CString& text)
{
    const int n = text.GetLength();
    const char* s = text.constData();
    if (text.startsWith("text(") && text.Find(')') == n - 1)
        return true;
    if (isWrappedInParentheses(s))
        return true;
    if (inTable(kAsciiMathConstants, s, n))
        return true;
    if (isFunctionApplication(text))
        return true;
    const char* name = leadingEntry(kAsciiMathTwoArgumentFunctions, s, n);
    if (!name)
        return false;
    const int first = static_cast<int>(std::strlen(name));
    // The name must be followed by '(' with room left for both groups. A findMatchingBracket
    // result of 0 is taken as no match.
    if (first >= n - 4 || s[first] != '(')
        return false;
    const int firstClose = findMatchingBracket(s, first);
    if (firstClose == 0)
        return false;
    const int second = firstClose + 1;
    if (second >= n - 2 || s[second] != '(')
        return false;
    return findMatchingBracket(s, second) == n - 1;
}

} // namespace

CString escapeHtmlForMathJax(const CString& text)
{
    CString result(text);
    // '&' is replaced first so that the '&' of the entities added for '<' and '>' is not escaped
    // again.
    result.Replace("&", "&amp;");
    result.Replace("<", "&lt;");
    result.Replace(">", "&gt;");
    result.Replace('`', '\'');
    // MathJax reads \( and \) as inline math delimiters. The empty HTML comment between the
    // backslash and the bracket keeps them from being read that way in the page.
    result.Replace("\\(", "\\<!---->(");
    result.Replace("\\)", "\\<!---->)");
    // HTML collapses runs of blanks. The loop repeats until no two plain blanks stand together, so
    // each run keeps its width through &nbsp;.
    while (result.Find("  ") >= 0)
        result.Replace("  ", " &nbsp;");
    return result;
}

CString textCommand(int format, const CString& text)
{
    const CString escaped = escapeHtmlForMathJax(text);
    if (format == 1)
        return "text(" + escaped + ")";
    // A single letter needs a blank after \text, or it would lengthen the command name ("\texta").
    // A single digit or sign can follow directly.
    if (escaped.GetLength() == 1)
        return (isAsciiLetter(escaped.GetAt(0)) ? "\\text " : "\\text") + escaped;
    return "\\text{" + escaped + "}";
}

CString italicText(int format, const CString& text)
{
    if (text.IsEmpty())
        return CString();
    // In AsciiMath each letter is joined on its own, so joinMathText splits letters that would
    // spell a symbol. "sin" becomes "si n": "s" + "i" spans no name, but "si" + "n" spans "sin".
    if (isAllLetters(text)) {
        if (format != 1)
            return text;
        CString result;
        for (int i = 0; i < text.GetLength(); ++i)
            result = joinMathText(format, result, CString(text.GetAt(i)));
        return result;
    }
    if (format != 1 && isUngroupedText(format, text))
        return "\\textit{" + escapeHtmlForMathJax(text) + "}";
    // Text with grouping characters, or any text that is not all letters in AsciiMath, gives the
    // empty text.
    return CString();
}

CString relationSymbolText(int format, int relation)
{
    const bool ascii = format == 1;
    // Code 50 gives ">" in both formats. Codes 40 and 60 use "lt" names in AsciiMath rather than a
    // literal '<'.
    switch (relation) {
    case 40:
        return ascii ? "lt" : "\\lt";
    case 50:
        return ">";
    case 60:
        return ascii ? "lt=" : "\\le";
    case 70:
        return ascii ? ">=" : "\\ge";
    case 100:
        return ascii ? "!=" : "\\ne";
    default:
        return CString();
    }
}

CString bracedNumber(int n)
{
    CString text;
    // The unsigned cast turns a negative n into a large value, so this one test sends both n > 9
    // and n < 0 to the braced form: -3 gives "{-3}" and 7 gives "7".
    if (static_cast<unsigned>(n) > 9u)
        text.Format("{%d}", n);
    else
        text.Format("%d", n);
    return text;
}

CString latexGroup(const CString& text)
{
    const int n = text.GetLength();
    // Examples: "x" and "\alpha" come back unchanged, while "ab" and "\alpha x" become "{ab}" and
    // "{\alpha x}". The symbol test needs everything after the backslash to be one name.
    if (n < 2 || isWrappedInBraces(text.constData()))
        return text;
    if (text.GetAt(0) == '\\' && isLatexSymbolName(text.constData() + 1, n - 1))
        return text;
    return "{" + text + "}";
}

bool isZivodiMathToken(const CString& latex)
{
    const int n = latex.GetLength();
    const char* s = latex.constData();
    if (n == 1)
        return isAsciiDigit(s[0]) || isAsciiLetter(s[0]) || s[0] == '-' || s[0] == '+';
    if (isWrappedInBraces(s))
        return true;
    if (n < 2 || s[0] != '\\')
        return false;
    // A command with its arguments is not one: TeX takes only the command
    // itself as the superscript ("e^\\sqrt x" does not typeset).
    int nameEnd = 1;
    while (nameEnd < n && isAsciiLetter(s[nameEnd]))
        ++nameEnd;
    for (int i = nameEnd; i < n; ++i) {
        if (s[i] != ' ')
            return false;
    }
    return isLatexSymbolName(s + 1, nameEnd - 1);
}

bool isAsciiMathAtom(const CString& text, bool allowSubscript, bool allowPower)
{
    const int n = text.GetLength();
    const char* s = text.constData();
    if (n == 1 && (isAsciiDigit(s[0]) || isAsciiLetter(s[0])))
        return true;
    if (n == 2 && s[0] == '-' && (isAsciiDigit(s[1]) || isAsciiLetter(s[1])))
        return true;
    if (isPlainNumber(s, n, true))
        return true;
    // Each split leaves parts that cannot split the same way again, so the
    // recursion stays a few levels deep whatever the text.
    const int power = findTopLevelChar(text, '^');
    if (power >= 0) {
        if (!allowPower)
            return false;
        return isAsciiMathAtom(text.Left(power), allowSubscript, true) &&
               isAsciiMathAtom(text.Mid(power + 1), false, false);
    }
    const int subscript = findTopLevelChar(text, '_');
    if (subscript >= 0) {
        if (!allowSubscript)
            return false;
        return isAsciiMathAtom(text.Left(subscript), true, true) &&
               isAsciiMathAtom(text.Mid(subscript + 1), false, true);
    }
    return isAsciiMathOperandPart(text);
}

bool isFunctionApplication(const CString& text)
{
    const int n = text.GetLength();
    const char* s = text.constData();
    // "sin cos x" nests: each round strips one function name, so a loop
    // stands in for the recursion.
    int pos = 0;
    // Example "sin cos x": "sin" is stripped, and the rest "cos x" fits none of the three tests.
    // The next round strips "cos", and the lone "x" succeeds. When no name leads the rest, as in
    // "sin xy", the result is false.
    for (;;) {
        const char* name = leadingEntry(kAsciiMathOneArgumentFunctions, s + pos, n - pos);
        if (!name)
            return false;
        pos += static_cast<int>(std::strlen(name));
        while (pos < n && s[pos] == ' ')
            ++pos;
        const int rest = n - pos;
        // A single character other than a bracket is a bare argument such as "x" or "2".
        if (rest == 1 && s[pos] != '(' && s[pos] != ')')
            return true;
        if (isWrappedInParentheses(s + pos))
            return true;
        if (isPlainNumber(s + pos, rest, false))
            return true;
    }
}

bool isUngroupedText(int format, const CString& text)
{
    if (format == 1)
        return text.Find('(') < 0 && text.Find(')') < 0;
    return text.Find('{') < 0 && text.Find('}') < 0 && text.Find("\\(") < 0 && text.Find("\\)") < 0;
}

bool isPlainNumberText(const CString& text, bool allowSign)
{
    return isPlainNumber(text.constData(), text.GetLength(), allowSign);
}

int findTopLevelChar(const CString& text, char c)
{
    int depth = 0;
    const int n = text.GetLength();
    const char* s = text.constData();
    // Example "(a^b)^c" with '^': the first '^' lies at depth 1 and is skipped, and the second is
    // returned at index 5.
    for (int i = 0; i < n; ++i) {
        if (s[i] == c && depth == 0)
            return i;
        if (s[i] == '(') {
            ++depth;
        } else if (s[i] == ')') {
            if (--depth < 0)
                return -1;
        }
    }
    return -1;
}

CString joinMathText(int format, const CString& a, const CString& b)
{
    if (a.IsEmpty())
        return b;
    if (b.IsEmpty())
        return a;
    bool blank;
    if (format == 1) {
        const char last = a.GetAt(a.GetLength() - 1);
        const char first = b.GetAt(0);
        // Example: "2" and "3" join as "2 3" rather than the number 23, and "2" and ".5" likewise
        // stay apart.
        blank =
            (isAsciiDigit(last) && (isAsciiDigit(first) || first == '.')) || symbolSpansSeam(a, b);
    } else {
        // LaTeX example: "\alpha" and "x" give "\alpha x", since "\alphax" would name another
        // command. A piece ending in "\\" needs no blank before "x".
        blank = isAsciiLetter(b.GetAt(0)) && endsWithLatexCommandName(a);
    }
    return blank ? a + " " + b : a + b;
}

CString joinMathText3(int format, const CString& a, const CString& b, const CString& c)
{
    // Pieces join left to right, and each seam is tested against all the text joined so far.
    return joinMathText(format, joinMathText(format, a, b), c);
}

CString joinMathText4(int format, const CString& a, const CString& b, const CString& c,
                      const CString& d)
{
    return joinMathText(format, joinMathText3(format, a, b, c), d);
}

CString joinMathText5(int format, const CString& a, const CString& b, const CString& c,
                      const CString& d, const CString& e)
{
    return joinMathText(format, joinMathText4(format, a, b, c, d), e);
}

CString joinMathText6(int format, const CString& a, const CString& b, const CString& c,
                      const CString& d, const CString& e, const CString& f)
{
    return joinMathText(format, joinMathText5(format, a, b, c, d, e), f);
}

void buildAsciiMathSymbolList()
{
    // Only forces the one-time build of the list.
    symbolList();
}

const QStringList& asciiMathSymbolList()
{
    return symbolList().names;
}

double minOfList(const QList<double>& values)
{
    if (values.isEmpty())
        return -99;
    return *std::min_element(values.begin(), values.end());
}

double maxOfList(const QList<double>& values)
{
    if (values.isEmpty())
        return -99;
    return *std::max_element(values.begin(), values.end());
}
