// The text constructor of expressions: the parser of the function-call syntax.
//
// The descent has an unusual shape. A normalising pass first rewrites the
// whole text so that every product and every subtraction is explicit ("2x(y)"
// becomes "2x*(y)", "a-b" becomes "a+-b"); then one level of the tree is split
// off at the weakest top-level operator and every piece is read again by the
// text constructor, which normalises that piece afresh. Operators, weakest
// first: '+' (sums), '*' (products), the last '/' (quotients, so a/b/c is
// (a/b)/c), the first '^' (powers, so a^b^c is a^(b^c)). A level without an
// operator is a function call, a bracketed special object or a term.
//
// Typed text is untrusted, so the descent is bounded: a sum or a product is
// split into all its pieces at once (a long sum costs one level, not one level
// per addend), and the levels in progress on this thread are counted, through
// term subscripts too, so that neither the text length nor its nesting can
// exhaust the stack. Past either limit the whole text reads as one illegal
// node.

#include "Common/composite/MEvaluation.h"
#include "Common/composite/MExpVector.h"
#include "Common/composite/MIntegral.h"
#include "Common/composite/MMatrix.h"
#include "Common/composite/MSummation.h"
#include "Common/composite/MVectorVar.h"
#include "Common/expression/MExpression.h"
#include "Common/numbers/MVariableFactor.h"
#include "object/CStringArray.h"
#include "util/core/ArgumentLists.h"
#include "util/core/Scanning.h"

#include <cstring>
#include <string>
#include <utility>
#include <vector>

namespace {

// The names that the level parser reads as calls. The normalising pass and
// the level preparation must know exactly these, so that 2sin(x) becomes a
// product while x(y) does too and sin(x) stays a call.
const char* const kFunctionNames[] = {
    "abs",       "root",   "log",      "det",     "sin",    "cos",       "tan",  "sec",
    "csc",       "cot",    "asin",     "acos",    "atan",   "asec",      "acsc", "acot",
    "arcsin",    "arccos", "arctan",   "arcsec",  "arccsc", "arccot",    "lim",  "compose",
    "ln",        "sqrt",   "lagrange", "leibniz", "eval",   "integral",  "int",  "floor",
    "factorial", "perm",   "comb",     "vector",  "norm",   "magnitude",
};

// The longest name above.
constexpr int kLongestFunctionName = 9;

// The calls read by parseFunctionCall alone: node type and argument count.
struct CallForm
{
    const char* name;
    int nodeType;
    int minArgs;
    int maxArgs;
};

const CallForm kCallForms[] = {
    {"abs", MExpression::AbsoluteValue, 1, 1},
    {"root", MExpression::Root, 2, 2},
    {"log", MExpression::Logarithm, 2, 2},
    {"compose", MExpression::Composition, 2, 1000},
    {"sin", MExpression::Sine, 1, 1},
    {"cos", MExpression::Cosine, 1, 1},
    {"tan", MExpression::Tangent, 1, 1},
    {"sec", MExpression::Secant, 1, 1},
    {"csc", MExpression::Cosecant, 1, 1},
    {"cot", MExpression::Cotangent, 1, 1},
    {"asin", MExpression::InverseSine, 1, 1},
    {"arcsin", MExpression::InverseSine, 1, 1},
    {"acos", MExpression::InverseCosine, 1, 1},
    {"arccos", MExpression::InverseCosine, 1, 1},
    {"atan", MExpression::InverseTangent, 1, 1},
    {"arctan", MExpression::InverseTangent, 1, 1},
    {"asec", MExpression::InverseSecant, 1, 1},
    {"arcsec", MExpression::InverseSecant, 1, 1},
    {"acsc", MExpression::InverseCosecant, 1, 1},
    {"arccsc", MExpression::InverseCosecant, 1, 1},
    {"acot", MExpression::InverseCotangent, 1, 1},
    {"arccot", MExpression::InverseCotangent, 1, 1},
    {"lagrange", MExpression::PrimeDerivative, 2, 3},
    {"leibniz", MExpression::LeibnizDerivative, 2, 3},
    {"int", MExpression::GreatestInteger, 1, 1},
    {"floor", MExpression::GreatestInteger, 1, 1},
    {"factorial", MExpression::Factorial, 1, 1},
    {"perm", MExpression::Permutations, 2, 2},
    {"comb", MExpression::Combinations, 2, 2},
    {"norm", MExpression::Norm, 1, 1},
    {"magnitude", MExpression::Norm, 1, 1},
};

// The parse levels in progress on this thread, and whether one of them ran
// past a limit; the outermost level turns the whole result illegal then.
thread_local int t_parseDepth = 0;
thread_local bool t_parseOverflow = false;

class ParseLevel
{
public:
    ParseLevel() { ++t_parseDepth; }
    ~ParseLevel() { --t_parseDepth; }
    ParseLevel(const ParseLevel&) = delete;
    ParseLevel& operator=(const ParseLevel&) = delete;
    bool tooDeep() const { return t_parseDepth > MExpression::kMaxParseDepth; }
};

bool isLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool isLetterOrDigit(char c)
{
    return isLetter(c) || isDigit(c);
}

char lowerCase(char c)
{
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

// The `length` characters at text equal name (lower case) in any case.
bool equalsName(const char* text, int length, const char* name)
{
    for (int i = 0; i < length; ++i) {
        if (name[i] == '\0' || lowerCase(text[i]) != name[i]) {
            return false;
        }
    }
    return name[length] == '\0';
}

bool isFunctionNameRange(const char* text, int length)
{
    if (length <= 0 || length > kLongestFunctionName) {
        return false;
    }
    for (const char* name : kFunctionNames) {
        if (equalsName(text, length, name)) {
            return true;
        }
    }
    return false;
}

// The length of the function name and '(' that text[pos..] starts with; 0
// when it starts with none.
int functionCallLength(const std::string& text, size_t pos)
{
    size_t end = pos;
    while (end < text.size() && isLetter(text[end]) &&
           end - pos <= static_cast<size_t>(kLongestFunctionName)) {
        ++end;
    }
    // Any name is followed directly by '(', so only the whole run of letters
    // can be one.
    if (end >= text.size() || text[end] != '(') {
        return 0;
    }
    const int length = static_cast<int>(end - pos);
    return isFunctionNameRange(text.data() + pos, length) ? length + 1 : 0;
}

// Text between double quotes is the subscript text of a term, kept as typed:
// the scans below copy it and leave it out of their rules.
class QuotedText
{
public:
    // c is a double quote or lies between two.
    bool holds(char c)
    {
        if (c == '"') {
            m_open = !m_open;
            return true;
        }
        return m_open;
    }

private:
    bool m_open = false;
};

// Blanks go, except inside square brackets and between double quotes.
void removeLooseBlanks(const std::string& s, std::string& out)
{
    out.clear();
    int brackets = 0;
    bool quoted = false;
    for (const char c : s) {
        if (c == '"') {
            quoted = !quoted;
        } else if (c == '[') {
            ++brackets;
        } else if (c == ']') {
            --brackets;
        }
        if (c == ' ' && !quoted && brackets <= 0) {
            continue;
        }
        out += c;
    }
}

// "--" becomes '+', the scan going on after it: "---" is "+-".
void mergeMinusPairs(const std::string& s, std::string& out)
{
    out.clear();
    QuotedText quoted;
    for (size_t i = 0; i < s.size(); ++i) {
        if (quoted.holds(s[i])) {
            out += s[i];
        } else if (s[i] == '-' && i + 1 < s.size() && s[i + 1] == '-') {
            out += '+';
            ++i;
        } else {
            out += s[i];
        }
    }
}

// A run of '+' becomes one.
void mergePlusRuns(const std::string& s, std::string& out)
{
    out.clear();
    QuotedText quoted;
    for (const char c : s) {
        if (!quoted.holds(c) && c == '+' && !out.empty() && out.back() == '+') {
            continue;
        }
        out += c;
    }
}

// A '+' at the start or after '*', '/' or '^' is only a sign, and goes.
void dropLeadingPlus(const std::string& s, std::string& out)
{
    out.clear();
    QuotedText quoted;
    for (const char c : s) {
        if (!quoted.holds(c) && c == '+' &&
            (out.empty() || out.back() == '*' || out.back() == '/' || out.back() == '^')) {
            continue;
        }
        out += c;
    }
}

// The letters from start to the end of text are exactly the name of a
// symbol (pi, theta, alpha, ...), which a term reads as one variable.
bool isWholeSymbolName(const std::string& text, size_t start)
{
    MVariableFactor symbol;
    int length = 0;
    return parseSymbolName(text.c_str() + start, symbol, length) &&
           static_cast<size_t>(length) == text.size() - start;
}

// The base of a power is bracketed when it is a number or one letter that
// would otherwise stick to what stands before it: 3x^2 is 3(x)^2, 10^x is
// (10)^x. A '^' at index 0 or 1 has nothing before its base. A symbol name
// standing alone before the '^' is the base as a whole: 2pi^2 is 2(pi)^2, as
// the term 2pi is 2 times pi.
void bracketPowerBases(const std::string& s, std::string& out)
{
    out.clear();
    QuotedText quoted;
    for (const char c : s) {
        if (!quoted.holds(c) && c == '^' && out.size() >= 2 && out.back() != ')') {
            const char before = out.back();
            if (isDigit(before)) {
                size_t start = out.size();
                while (start > 0 && (isDigit(out[start - 1]) || out[start - 1] == '.')) {
                    --start;
                }
                out.insert(start, 1, '(');
                out += ')';
            } else if (isLetter(before)) {
                size_t start = out.size() - 1;
                while (start > 0 && isLetter(out[start - 1])) {
                    --start;
                }
                if (start + 1 == out.size() || !isWholeSymbolName(out, start)) {
                    start = out.size() - 1;
                }
                out.insert(start, 1, '(');
                out += ')';
            }
        }
        out += c;
    }
}

// 2sin(x) is 2*sin(x).
void markDigitBeforeCall(const std::string& s, std::string& out)
{
    out.clear();
    QuotedText quoted;
    for (size_t i = 0; i < s.size(); ++i) {
        out += s[i];
        if (!quoted.holds(s[i]) && isDigit(s[i]) && s.size() - i - 1 >= 4 &&
            functionCallLength(s, i + 1) > 0) {
            out += '*';
        }
    }
}

// ")(" is ")*(".
void markAdjacentGroups(const std::string& s, std::string& out)
{
    out.clear();
    QuotedText quoted;
    for (size_t i = 0; i < s.size(); ++i) {
        out += s[i];
        if (!quoted.holds(s[i]) && s[i] == ')' && i + 1 < s.size() && s[i + 1] == '(') {
            out += '*';
        }
    }
}

// x(y+1) and 2(x) are products; sin(x) stays a call.
void markProductBeforeGroup(const std::string& s, std::string& out)
{
    out.clear();
    QuotedText quoted;
    size_t i = 0;
    while (i < s.size()) {
        if (quoted.holds(s[i])) {
            out += s[i];
            ++i;
            continue;
        }
        const int call = functionCallLength(s, i);
        if (call > 0) {
            out.append(s, i, static_cast<size_t>(call));
            i += static_cast<size_t>(call);
            continue;
        }
        out += s[i];
        if (isLetterOrDigit(s[i]) && i + 1 < s.size() && s[i + 1] == '(') {
            out += '*';
        }
        ++i;
    }
}

// (x)y and (x)2 are products.
void markProductAfterGroup(const std::string& s, std::string& out)
{
    out.clear();
    QuotedText quoted;
    for (size_t i = 0; i < s.size(); ++i) {
        out += s[i];
        if (!quoted.holds(s[i]) && s[i] == ')' && i + 1 < s.size() && isLetterOrDigit(s[i + 1])) {
            out += '*';
        }
    }
}

// a-b is a+-b; a '-' after an operator or '(' is a sign and stays.
void markSubtractions(const std::string& s, std::string& out)
{
    out.clear();
    QuotedText quoted;
    for (size_t i = 0; i < s.size(); ++i) {
        if (!quoted.holds(s[i]) && s[i] == '-' && i > 0 && !std::strchr("^(+/*", s[i - 1])) {
            out += '+';
        }
        out += s[i];
    }
}

// The number of parenthesis pairs that enclose the whole text: "((a))" has 2,
// "(a)(b)" none.
size_t enclosingParenCount(const std::string& s)
{
    const size_t n = s.size();
    size_t leading = 0;
    while (leading < n && s[leading] == '(') {
        ++leading;
    }
    if (leading == 0) {
        return 0;
    }
    // Where each leading '(' closes; the i-th must close at n - 1 - i.
    std::vector<size_t> open;
    std::vector<size_t> closeOf(leading, n);
    for (size_t i = 0; i < n; ++i) {
        if (s[i] == '(') {
            open.push_back(i);
        } else if (s[i] == ')') {
            if (open.empty()) {
                break;
            }
            if (open.back() < leading) {
                closeOf[open.back()] = i;
            }
            open.pop_back();
        }
    }
    size_t count = 0;
    while (count < leading && count < n - 1 - count && closeOf[count] == n - 1 - count) {
        ++count;
    }
    return count;
}

// -(x) and -sin(x) read as products with the factor -1: "1*" goes after the
// sign. A '-' after '^' is the sign of an exponent and is left alone.
void markNegatedGroups(const std::string& s, std::string& out)
{
    const size_t n = s.size();
    out.clear();
    QuotedText quoted;
    for (size_t i = 0; i < n; ++i) {
        out += s[i];
        if (quoted.holds(s[i]) || s[i] != '-' || i + 1 >= n || (i > 0 && s[i - 1] == '^')) {
            continue;
        }
        const char next = s[i + 1];
        // A name is letters only, so the text up to the next '(' can only be
        // one when it is a short run of letters.
        size_t end = i + 1;
        while (end < n && isLetter(s[end]) &&
               end - i <= static_cast<size_t>(kLongestFunctionName)) {
            ++end;
        }
        const bool call = end < n && s[end] == '(' &&
                          isFunctionNameRange(s.data() + i + 1, static_cast<int>(end - i - 1));
        if (next == '(' || next == '[' || call) {
            out += "1*";
        }
    }
}

const CallForm* findCallForm(const CString& name)
{
    for (const CallForm& form : kCallForms) {
        if (name == form.name) {
            return &form;
        }
    }
    return nullptr;
}

MExpression* newExpression(const std::string& text)
{
    return new MExpression(text.c_str());
}

// The number of arguments the splitter below will find in a call, counted
// without reading them; 0 when an argument is empty. Calls that have several
// forms (integral, vector, lim) ask for a count before they read, so that
// every argument is read once: reading them again for each candidate form
// costs a factor per level of nesting.
int countCallArguments(const CString& text)
{
    const int length = text.GetLength();
    int start = text.Find('(');
    if (start < 0) {
        return 0;
    }
    int count = 0;
    while (true) {
        int end = findTopLevelComma(text, start);
        if (end < 0) {
            end = length - 1;
        }
        if (end - start <= 1) {
            return 0;
        }
        ++count;
        if (end >= length - 1) {
            return count;
        }
        start = end;
    }
}

} // namespace

bool isFunctionName(const CString& name)
{
    return isFunctionNameRange(name.constData(), name.GetLength());
}

bool startsWithFunctionCall(const char* text)
{
    if (text == nullptr) {
        return false;
    }
    int length = 0;
    while (length <= kLongestFunctionName && isLetter(text[length])) {
        ++length;
    }
    return text[length] == '(' && isFunctionNameRange(text, length);
}

void MExpression::normalizeText(CString& text)
{
    // Two buffers take turns as input and output of the scans.
    std::string s(text.constData(), static_cast<size_t>(text.GetLength()));
    std::string out;
    out.reserve(s.size() + s.size() / 2 + 16);
    s.reserve(out.capacity());
    for (auto scan : {removeLooseBlanks, mergeMinusPairs, mergePlusRuns, dropLeadingPlus,
                      bracketPowerBases, markDigitBeforeCall, markAdjacentGroups,
                      markProductBeforeGroup, markProductAfterGroup, markSubtractions}) {
        scan(s, out);
        s.swap(out);
    }
    text = CString(s.data(), static_cast<int>(s.size()));
}

void MExpression::prepareLevelText(CString& text)
{
    std::string s(text.constData(), static_cast<size_t>(text.GetLength()));
    const size_t enclosing = enclosingParenCount(s);
    if (enclosing > 0) {
        s = s.substr(enclosing, s.size() - 2 * enclosing);
    }
    std::string out;
    markNegatedGroups(s, out);
    text = CString(out.data(), static_cast<int>(out.size()));
}

void MExpression::parseText(const char* text)
{
    if (text == nullptr || *text == '\0') {
        // The empty text is the term 0, simplified (how the node starts).
        return;
    }
    const bool outermost = t_parseDepth == 0;
    if (outermost) {
        t_parseOverflow = false;
    }
    {
        const ParseLevel level;
        const size_t length = std::strlen(text);
        if (t_parseOverflow || level.tooDeep() ||
            length > static_cast<size_t>(kMaxParseTextLength)) {
            t_parseOverflow = true;
            m_nodeType = Illegal;
        } else {
            CString buffer(text, static_cast<int>(length));
            if (!isBalancedBrackets(buffer)) {
                m_nodeType = Illegal;
            } else {
                normalizeText(buffer);
                parseLevel(buffer);
                flatten();
            }
        }
    }
    if (outermost && !t_parseOverflow && m_nodeType != Illegal &&
        std::strlen(text) > size_t(kMaxParseTextLength / kMaxTextGrowth) &&
        editableText(true).GetLength() > kMaxParseTextLength) {
        // Read, but its own text would not read back.
        t_parseOverflow = true;
    }
    if (outermost && t_parseOverflow) {
        t_parseOverflow = false;
        clear();
        deletePayloads();
        m_term = MTerm();
    }
    m_state = NotSimplified;
    m_layout.invalidate();
}

void MExpression::parseLevel(CString& text)
{
    prepareLevelText(text);
    const std::string s(text.constData(), static_cast<size_t>(text.GetLength()));

    // Sums and products: every top-level occurrence splits, so that a long sum
    // is one level with many children. Reading a+b+c as a+(b+c) and merging
    // the nested sum, as the flattening does, gives the same tree.
    for (const char op : {'+', '*'}) {
        const std::vector<int> cuts = topLevelPositions(s.data(), int(s.size()), op, true);
        if (cuts.empty()) {
            continue;
        }
        m_nodeType = op == '+' ? Sum : Product;
        m_children.reserve(static_cast<int>(cuts.size()) + 1);
        size_t start = 0;
        for (const size_t cut : cuts) {
            m_children.append(newExpression(s.substr(start, cut - start)));
            start = cut + 1;
        }
        m_children.append(newExpression(s.substr(start)));
        return;
    }
    // Quotients at the last '/', powers at the first '^'.
    for (const char op : {'/', '^'}) {
        const std::vector<int> cuts = topLevelPositions(s.data(), int(s.size()), op, true);
        if (cuts.empty()) {
            continue;
        }
        // Each further operator of the chain is one more level below this
        // one; a chain that cannot fit is refused before it is read.
        if (cuts.size() > static_cast<size_t>(kMaxParseDepth - t_parseDepth)) {
            t_parseOverflow = true;
            clear();
            return;
        }
        const size_t cut = op == '/' ? cuts.back() : cuts.front();
        m_nodeType = op == '/' ? Quotient : Power;
        m_children.append(newExpression(s.substr(0, cut)));
        m_children.append(newExpression(s.substr(cut + 1)));
        return;
    }

    // A call: the text ends with ')' and a name stands before its first '('.
    const int open = text.Find('(');
    if (open >= 1 && text.GetLength() > 0 && text[text.GetLength() - 1] == ')') {
        CString name = text.Left(open);
        name.MakeLower();
        if (const CallForm* form = findCallForm(name)) {
            parseFunctionCall(form->nodeType, text, form->minArgs, form->maxArgs);
            return;
        }
        if (parseSpecialCall(name, text)) {
            return;
        }
    }

    if (!s.empty() && s[0] == '[') {
        // A bracketed special object is a matrix, summation, evaluation bar
        // or integral, tried in that order, the first valid one kept.
        clear();
        MMatrix matrix(text.constData());
        if (matrix.isValid()) {
            *this = MExpression(matrix);
            return;
        }
        MSummation summation(text.constData());
        if (summation.isValid()) {
            *this = MExpression(summation);
            return;
        }
        MEvaluation evaluation(text.constData());
        if (evaluation.isValid()) {
            *this = MExpression(evaluation);
            return;
        }
        MIntegral integral(text.constData());
        if (integral.isValid()) {
            *this = MExpression(integral);
        }
        return;
    }

    MTerm term;
    if (term.parse(text)) {
        m_nodeType = TermNode;
        m_term = std::move(term);
    } else {
        m_nodeType = Illegal;
    }
}

bool MExpression::parseSpecialCall(const CString& name, const CString& text)
{
    const int length = text.GetLength();
    if (name == "det") {
        if (length < 10) {
            return false;
        }
        // det(matrix text) is a matrix node (18) holding the matrix read
        // from the text inside the call, with its determinant flag set; an
        // unreadable matrix leaves the node not well formed.
        clear();
        MMatrix matrix(text.Mid(4, length - 5).constData());
        matrix.isDeterminant = 1;
        *this = MExpression(matrix);
        return true;
    }
    if (name == "lim") {
        if (parseFunctionCall(Limit, text, 3, 4)) {
            return true;
        }
        if (length < 22) {
            return false;
        }
        *this = parseLimitPhrase(text);
        return true;
    }
    if (name == "ln" || name == "sqrt") {
        const bool isLn = name == "ln";
        if (length < (isLn ? 5 : 7)) {
            return false;
        }
        if (parseFunctionCall(isLn ? Logarithm : Root, text, 1, 1)) {
            // The argument moves behind the base or index.
            MExpression* argument = m_children.at(0);
            m_children.clear();
            m_children.append(isLn ? new MExpression(MTerm('e', 1)) : new MExpression(2));
            m_children.append(argument);
        }
        return true;
    }
    if (name == "eval") {
        if (length < 9) {
            return false;
        }
        // eval(f, a) and eval(f, a, b) are evaluation bars (31) of the
        // arguments, each simplified in mode 605; any other count is illegal.
        if (!parseFunctionCall(EvaluationNode, text, 2, 3)) {
            return true;
        }
        for (int i = 0; i < m_children.count(); ++i) {
            m_children.at(i)->simplifyWith(605);
        }
        MEvaluation evaluation =
            m_children.count() == 2
                ? MEvaluation(*m_children.at(0), *m_children.at(1), 1)
                : MEvaluation(*m_children.at(0), *m_children.at(1), *m_children.at(2));
        *this = MExpression(evaluation);
        return true;
    }
    if (name == "integral") {
        if (length < 8) {
            return false;
        }
        // integral(f, x, a, b), integral(f, a, b), integral(f, x) and
        // integral(f) are integral nodes (37) of the arguments, each
        // simplified in mode 605; a text no argument count fits goes on to
        // the leaf rules.
        for (const int count : {4, 3, 2, 1}) {
            if (!parseFunctionCall(IntegralNode, text, count, count)) {
                continue;
            }
            for (int i = 0; i < m_children.count(); ++i) {
                m_children.at(i)->simplifyWith(605);
            }
            MIntegral integral;
            switch (count) {
            case 4:
                integral = MIntegral(*m_children.at(0), *m_children.at(1), *m_children.at(2),
                                     *m_children.at(3));
                break;
            case 3:
                integral = MIntegral(*m_children.at(0), *m_children.at(1), *m_children.at(2));
                break;
            case 2:
                integral.setParts(*m_children.at(0), *m_children.at(1));
                break;
            default:
                integral = MIntegral(*m_children.at(0));
                break;
            }
            *this = MExpression(integral);
            return true;
        }
        clear();
        return false;
    }
    if (name == "vector") {
        // vector(x, y, z) and vector(x, y) are vector nodes (44, 43) holding
        // the arguments as components; vector(name) is a vector variable
        // (42) when the name reads as one. Anything else goes on to the leaf
        // rules.
        if (length >= 13 && parseFunctionCall(Vector3D, text, 3, 3)) {
            const MExpVector3D vector(*m_children.at(0), *m_children.at(1), *m_children.at(2));
            *this = MExpression(vector);
            return true;
        }
        if (length >= 11 && parseFunctionCall(Vector2D, text, 2, 2)) {
            const MExpVector2D vector(*m_children.at(0), *m_children.at(1));
            *this = MExpression(vector);
            return true;
        }
        clear();
        if (length >= 9) {
            MVectorVar variable('X');
            if (variable.setFromText(text.Mid(7, length - 8))) {
                *this = MExpression(variable);
                return true;
            }
        }
        return false;
    }
    return false;
}

void MExpression::parseArguments(const CString& text)
{
    clear();
    const int length = text.GetLength();
    int start = text.Find('(');
    if (start < 0) {
        return;
    }
    while (true) {
        int end = findTopLevelComma(text, start);
        if (end < 0) {
            end = length - 1;
        }
        if (end - start <= 1) {
            clear();
            return;
        }
        const CString piece = text.Mid(start + 1, end - start - 1);
        auto* argument = new MExpression(static_cast<const char*>(piece));
        if (!argument->isLegal()) {
            delete argument;
            clear();
            return;
        }
        m_children.append(argument);
        if (end >= length - 1) {
            return;
        }
        start = end;
    }
}

bool MExpression::parseFunctionCall(int nodeType, const CString& text, int minArgs, int maxArgs)
{
    // The splitter finds exactly this many arguments, or fails; a count that
    // cannot fit is refused before anything is read.
    const int expected = countCallArguments(text);
    if (expected < minArgs || expected > maxArgs) {
        clear();
        return false;
    }
    parseArguments(text);
    const int count = m_children.count();
    if (count < minArgs || count > maxArgs) {
        clear();
        return false;
    }
    m_nodeType = nodeType;
    m_state = NotSimplified;
    m_layout.invalidate();
    return true;
}

MExpression parseLimitPhrase(const char* text)
{
    CString phrase(text != nullptr ? text : "");
    phrase.Trim();
    int variableStart = 0;
    int variableEnd = 0;
    int valueStart = 0;
    int valueEnd = 0;
    int bodyStart = 0;
    int bodyEnd = 0;
    if (!findKeywordArgument(phrase, "as", variableStart, variableEnd, 0) ||
        !findKeywordArgument(phrase, "approaches", valueStart, valueEnd, 0) ||
        !findKeywordArgument(phrase, "of", bodyStart, bodyEnd, 0)) {
        MExpression illegal = makeIllegal();
        illegal.markUnsimplified();
        return illegal;
    }
    auto bracketContent = [&phrase](int open, int close) {
        auto* part =
            new MExpression(static_cast<const char*>(phrase.Mid(open + 1, close - open - 1)));
        part->simplify(605);
        return part;
    };
    MExpression limit(MExpression::Limit, bracketContent(variableStart, variableEnd),
                      bracketContent(valueStart, valueEnd));
    limit.childArray().append(bracketContent(bodyStart, bodyEnd));
    CString lower = phrase;
    lower.MakeLower();
    if (lower.Find("fromtheleft") >= 0) {
        limit.childArray().append(new MExpression(-1));
    }
    if (lower.Find("fromtheright") >= 0) {
        limit.childArray().append(new MExpression(1));
    }
    limit.markUnsimplified();
    return limit;
}

bool parseExpressionList(const CString& text, std::vector<MExpression>& items, CString& error,
                         int angleUnit)
{
    items.clear();
    CStringArray pieces;
    CString splitError;
    splitCallArguments(text, pieces, splitError);
    if (pieces.GetSize() == 0) {
        error = "Function parameter required";
        return false;
    }
    items.reserve(static_cast<size_t>(pieces.GetSize()));
    for (int i = 0; i < pieces.GetSize(); ++i) {
        const CString piece = pieces.GetAt(i);
        MExpression item(static_cast<const char*>(piece));
        if (!item.isWellFormed()) {
            error.Format("Invalid expression '%s'", static_cast<const char*>(piece));
            items.clear();
            return false;
        }
        item.setDisplayCode(angleUnit, false);
        items.push_back(std::move(item));
    }
    return true;
}

bool approximateExpressions(const std::vector<MExpression>& items, std::vector<double>& values,
                            CString& error)
{
    values.clear();
    if (items.empty()) {
        return false;
    }
    values.reserve(items.size());
    for (const MExpression& item : items) {
        double value = 0.0;
        if (!item.evaluate(value)) {
            error.Format("Could not approximate %s", static_cast<const char*>(item.plainText()));
            values.clear();
            return false;
        }
        values.push_back(value);
    }
    return true;
}

bool parseAndApproximate(const CString& text, std::vector<double>& values, CString& error,
                         int angleUnit)
{
    values.clear();
    std::vector<MExpression> items;
    if (!parseExpressionList(text, items, error, angleUnit)) {
        return false;
    }
    return approximateExpressions(items, values, error);
}
