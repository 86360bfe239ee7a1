// The LaTeX of every expression the test corpora hold (tests/data/*.txt), as
// written, simplified and differentiated, and of random trees over every
// function the parser knows:
// - KaTeX, a real TeX parser, typesets every formula (renderToString with
//   throwOnError, run under node by tests/support/katex_check.js);
// - no formula reads wrong: a minus sign never follows an operator sign or a
//   function name directly, and no plain bar stands inside bars that pair.
// Without node or KaTeX the typesetting test fails under CI and is skipped
// elsewhere.

#include "Common/MMathObject.h"
#include "Common/containers/MMathList.h"
#include "Common/expression/MExpression.h"

#include "support/katex_runner.h"

#include <QFile>
#include <QStringList>

#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <vector>

namespace latex_syntax_test {

namespace {

// One formula for the checkers, with the text that says where it came from.
struct Formula
{
    std::string source; // where the formula comes from, for the report
    // Held on a single line, because the checker reads one formula per line.
    std::string latex;
};

// The lines of a corpus file that are neither blank nor comments.
std::vector<std::string> corpusLines(const char* name)
{
    std::vector<std::string> lines;
    // MT_TEST_DATA is the directory of the corpus files. A file that cannot be opened gives an
    // empty list, which the corpus-size test then catches.
    QFile file(QString::fromUtf8(MT_TEST_DATA "/") + QString::fromUtf8(name));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        return lines;
    }
    while (!file.atEnd()) {
        std::string line = file.readLine().toStdString();
        // Both \n and \r are stripped, so files with CRLF line ends read the same.
        while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) {
            line.pop_back();
        }
        if (!line.empty() && line[0] != '#') {
            lines.push_back(line);
        }
    }
    return lines;
}

// Collects the LaTeX of printable objects. Objects without LaTeX markup, and markup that comes out
// empty, are left out.
class FormulaList
{
public:
    void add(const std::string& source, const MPrintable& object)
    {
        if (!object.hasMarkupText(MPrintable::kLatex)) {
            return;
        }
        std::string latex = object.markupText(MPrintable::kLatex).constData();
        // One formula a line for the checker; in TeX a line feed is a blank.
        for (char& c : latex) {
            if (c == '\n' || c == '\r') {
                c = ' ';
            }
        }
        if (!latex.empty()) {
            m_formulas.push_back({source, latex});
        }
    }

    // The expression as it stands and simplified in the standard and the
    // factoring mode.
    void addWithSimplified(const std::string& source, const MExpression& e)
    {
        add(source, e);
        for (int mode : {600, 601}) {
            // Each mode works on a copy, so the original stays unsimplified, and the mode is added
            // to the source label.
            MExpression simplified(e);
            simplified.simplify(mode);
            add(source + " [simplified " + std::to_string(mode) + "]", simplified);
        }
    }

    const std::vector<Formula>& formulas() const { return m_formulas; }

private:
    std::vector<Formula> m_formulas;
};

// "{102,301} text": the display codes before the text, applied everywhere.
MExpression withDisplayCodes(std::string line)
{
    // Parses an optional brace list of display codes. atoi reads each number and p moves past the
    // next comma, or to the end after the last number. With no closing brace, "{5" yields the code
    // 5 and an empty text, because the whole remainder is taken as the list.
    std::vector<int> codes;
    if (!line.empty() && line[0] == '{') {
        const size_t close = line.find('}');
        const std::string list = line.substr(1, close - 1);
        for (const char* p = list.c_str(); *p != 0;) {
            codes.push_back(std::atoi(p));
            const char* comma = std::strchr(p, ',');
            p = comma != nullptr ? comma + 1 : p + std::strlen(p);
        }
        line = close == std::string::npos ? std::string() : line.substr(close + 1);
    }
    MExpression e(line.c_str());
    for (int code : codes) {
        e.setDisplayCodeEverywhere(code);
    }
    return e;
}

// A random expression in the text syntax over the functions, with negative
// operands in every position.
std::string randomText(std::mt19937& random, int depth)
{
    // clang-format off
    static const char* const leaves[] = {
        "x", "-x", "2", "-3", "1/2", "-1/2", "pi", "-pi", "2x", "x^2", "-2x^3", "0.5", "-2.5",
        "e", "y", "a_n", "a_(n+1)"};
    // '%' stands for an operand.
    static const char* const shapes[] = {
        "sin(%)", "cos(%)", "tan(%)", "sec(%)", "asin(%)", "acot(%)", "ln(%)", "log(10, %)",
        "log(2, %)", "log(%, %)", "sqrt(%)", "root(3, %)", "root(%, %)", "abs(%)", "norm(%)",
        "-(%)", "e^(%)", "(%)^2", "(%)^(-1)", "(%)^(1/2)", "2^(%)", "(%)^(%)", "factorial(%)",
        "floor(%)", "%+%", "%-%", "(%)-(%)", "%*%", "(%)*(%)", "(%)(%)", "%/%", "(%)/(%)",
        "perm(%, %)", "comb(%, %)", "lim(x, %, %)", "lim(x, %, %, -1)", "leibniz(1, %, x)",
        "lagrange(2, %)", "compose(%, %)", "integral(%, %, %)", "eval(%, %, %)",
        "det([[%, %], [%, %]])"};
    // clang-format on
    std::uniform_int_distribution<size_t> leaf(0, std::size(leaves) - 1);
    std::uniform_int_distribution<size_t> shape(0, std::size(shapes) - 1);
    // The recursion stops at depth 0, and otherwise with a one-in-four chance at each call, so
    // many trees are shallower than depth.
    if (depth == 0 || random() % 4 == 0) {
        return leaves[leaf(random)];
    }
    std::string text;
    for (const char* p = shapes[shape(random)]; *p != 0; ++p) {
        // Each '%' is filled with its own random subtree of one level less, so "log(%, %)"
        // receives two different operands.
        text += *p == '%' ? randomText(random, depth - 1) : std::string(1, *p);
    }
    return text;
}

const std::vector<Formula>& corpusFormulas()
{
    // The static lambda builds the list once, on first use, and every test that reads it shares
    // that list.
    static const std::vector<Formula> formulas = [] {
        FormulaList list;
        for (const std::string& line : corpusLines("expressions.txt")) {
            list.addWithSimplified("expressions.txt: " + line, MExpression(line.c_str()));
        }
        for (const std::string& line : corpusLines("simplify_corpus.txt")) {
            // Only the text after the first " | " is the expression. Lines without that separator
            // are skipped.
            const size_t bar = line.find(" | ");
            if (bar != std::string::npos) {
                const std::string text = line.substr(bar + 3);
                list.addWithSimplified("simplify_corpus.txt: " + text, MExpression(text.c_str()));
            }
        }
        for (const std::string& line : corpusLines("derivative_corpus.txt")) {
            const MExpression e(line.c_str());
            list.add("derivative_corpus.txt: " + line, e);
            MExpression derivative(e);
            // Only derivatives that succeed are added, both as they come out and simplified in
            // mode 600.
            if (derivative.differentiate('x', 0)) {
                list.add("derivative_corpus.txt: d/dx " + line, derivative);
                derivative.simplify(600);
                list.add("derivative_corpus.txt: d/dx " + line + " [simplified]", derivative);
            }
        }
        for (const std::string& line : corpusLines("drawing_corpus.txt")) {
            list.add("drawing_corpus.txt: " + line, withDisplayCodes(line));
        }
        for (std::string line : corpusLines("markup_corpus.txt")) {
            // A literal backslash followed by n, two characters, becomes a real line feed before
            // the markup is parsed.
            for (size_t at = line.find("\\n"); at != std::string::npos; at = line.find("\\n")) {
                line.replace(at, 2, "\n");
            }
            MMathList items;
            items.parseMarkup(line.c_str());
            for (int i = 0; i < items.getCount(); ++i) {
                // Text items carry no formula, so only the math objects are added.
                if (items.getAt(i)->kind() != MMathObject::TextKind) {
                    list.add("markup_corpus.txt: " + line, *items.getAt(i));
                }
            }
        }
        // The fixed seed keeps the 1500 random texts the same on every run. Texts that do not
        // parse well-formed are dropped, and about a third of the rest get one display code on
        // every node.
        std::mt19937 random(14);
        const int codes[] = {MExpression::QuotientInline,   MExpression::QuotientAuto,
                             MExpression::ProductCross,     MExpression::ProductNoSign,
                             MExpression::NegativeInParens, MExpression::ImaginaryInParens};
        for (int i = 0; i < 1500; ++i) {
            const std::string text = randomText(random, 3);
            MExpression e(text.c_str());
            if (!e.isWellFormed()) {
                continue;
            }
            std::string source = "random: " + text;
            if (random() % 3 == 0) {
                const int code = codes[random() % std::size(codes)];
                e.setDisplayCodeEverywhere(code);
                source += " {" + std::to_string(code) + "}";
            }
            list.add(source, e);
        }
        return list.formulas();
    }();
    return formulas;
}

// ---- Reading -----------------------------------------------------------------------

bool isFunctionName(const std::string& command)
{
    // The LaTeX function names after which a minus sign would be read as part of an operator.
    static const char* const names[] = {"sin", "cos", "tan", "csc", "sec", "cot", "ln", "log"};
    for (const char* name : names) {
        if (command == name) {
            return true;
        }
    }
    return false;
}

// Skips one script argument at i: a brace group, a command or one character.
size_t skipArgument(const std::string& s, size_t i)
{
    // Returns the index just past one argument. For "{a{b}}c" at 0 the depth goes 1, 2, 1, 0 at
    // the last brace, so the result is 6. An unclosed group runs to the end of the string.
    while (i < s.size() && s[i] == ' ') {
        ++i;
    }
    if (i >= s.size()) {
        return i;
    }
    if (s[i] == '{') {
        int depth = 0;
        for (; i < s.size(); ++i) {
            depth += s[i] == '{' ? 1 : s[i] == '}' ? -1 : 0;
            if (depth == 0) {
                return i + 1;
            }
        }
        return i;
    }
    if (s[i] == '\\') {
        ++i;
        while (i < s.size() && std::isalpha(static_cast<unsigned char>(s[i]))) {
            ++i;
        }
        return i;
    }
    return i + 1;
}

// Why a formula reads wrong, or "" when it reads right.
std::string readingFault(const std::string& s)
{
    // Walks the LaTeX once, with the index advanced by hand in every branch.
    bool afterOperator = false; // a sign or a function name was the last thing
    std::vector<char> pairs;    // the open \left delimiters
    for (size_t i = 0; i < s.size();) {
        const char c = s[i];
        if (c == ' ') {
            ++i;
            continue;
        }
        if (c == '\\') {
            size_t end = i + 1;
            while (end < s.size() && std::isalpha(static_cast<unsigned char>(s[end]))) {
                ++end;
            }
            const std::string command = s.substr(i + 1, end - i - 1);
            if (command.empty()) {
                // \! \, \| and the like
                i = std::min(s.size(), i + 2);
                continue;
            }
            if (command == "text" || command == "textit" || command == "mathrm") {
                // The argument of a text command is skipped whole, so "\text{a - -b}" is not read
                // as math.
                i = skipArgument(s, end);
                afterOperator = false;
                continue;
            }
            if (command == "left" || command == "right") {
                // The character after \left or \right is the delimiter, including '.', and i skips
                // past it. A \right with nothing open is ignored.
                const char delimiter = end < s.size() ? s[end] : 0;
                if (command == "left") {
                    pairs.push_back(delimiter);
                } else if (!pairs.empty()) {
                    pairs.pop_back();
                }
                i = end + 1;
                afterOperator = false;
                continue;
            }
            if (isFunctionName(command)) {
                i = end;
                // The function's exponent or base belongs to its name.
                for (;;) {
                    size_t j = i;
                    while (j < s.size() && s[j] == ' ') {
                        ++j;
                    }
                    if (j < s.size() && (s[j] == '^' || s[j] == '_')) {
                        i = skipArgument(s, j + 1);
                    } else {
                        break;
                    }
                }
                afterOperator = true;
                continue;
            }
            // Among other commands only \cdot, \times and \div leave the flag set; \to, \frac and
            // the rest clear it, so "\lim_{x\to-2^-}" passes.
            afterOperator = command == "cdot" || command == "times" || command == "div";
            i = end;
            continue;
        }
        // In "3--x" the first '-' sets the flag and the second is reported at index 2. In "3-(-x)"
        // the '(' clears the flag first.
        if (c == '-' && afterOperator) {
            return "a minus sign right after an operator or a function name at " +
                   std::to_string(i);
        }
        // A bare '|' counts as a fault only while some \left| is open, so "|x|\cdot|y|" passes.
        if (c == '|') {
            for (char open : pairs) {
                if (open == '|') {
                    return "a plain bar inside paired bars at " + std::to_string(i);
                }
            }
        }
        // Only '+' and '-' set the flag among plain characters. In "x^{-1}" the '{' clears it
        // before the minus.
        afterOperator = c == '+' || c == '-';
        ++i;
    }
    return std::string();
}

} // namespace

TEST(LatexSyntax, CorporaAreThere)
{
    // Every corpus adds formulas; a missing file would make the checks vacuous.
    EXPECT_GE(corpusFormulas().size(), 4000u);
}

TEST(LatexSyntax, CheckerRejectsWhatTeXRejects)
{
    // Checks the KaTeX runner itself. Exactly two of the five inputs must fail, in input order:
    // the two whose command argument stands without braces.
    const std::vector<std::string> formulas = {"e^\\sqrt x", "x^{\\sqrt x}", "\\sqrt[3]\\frac98",
                                               "\\sqrt[3]{\\frac98}", "\\frac12"};
    const KatexRun run = runKatex(formulas);
    // A non-empty unavailable message means node or KaTeX could not run. This fails under CI and
    // skips the test elsewhere.
    if (!run.unavailable.isEmpty()) {
        if (inCi()) {
            FAIL() << run.unavailable.toStdString();
        }
        GTEST_SKIP() << run.unavailable.toStdString();
    }
    ASSERT_EQ(run.failures.size(), 2u);
    // rfind with position 0 tests whether the failure line starts with the formula followed by "
    // ->".
    EXPECT_EQ(run.failures[0].rfind("e^\\sqrt x ->", 0), 0u) << run.failures[0];
    EXPECT_EQ(run.failures[1].rfind("\\sqrt[3]\\frac98 ->", 0), 0u) << run.failures[1];
}

TEST(LatexSyntax, EveryCorpusFormulaTypesets)
{
    std::vector<std::string> latex;
    for (const Formula& f : corpusFormulas()) {
        latex.push_back(f.latex);
    }
    const KatexRun run = runKatex(latex);
    if (!run.unavailable.isEmpty()) {
        if (inCi()) {
            FAIL() << run.unavailable.toStdString();
        }
        GTEST_SKIP() << run.unavailable.toStdString();
    }
    std::string report;
    for (const std::string& failure : run.failures) {
        report += "\n  " + failure;
    }
    EXPECT_TRUE(run.failures.empty())
        << run.failures.size() << " of " << latex.size() << " formulas fail:" << report;
}

TEST(LatexSyntax, NoCorpusFormulaReadsWrong)
{
    std::string report;
    int count = 0;
    // Every faulty formula goes into one report, with its source, its LaTeX and the reason.
    for (const Formula& f : corpusFormulas()) {
        const std::string fault = readingFault(f.latex);
        if (!fault.empty()) {
            ++count;
            report += "\n  " + f.source + "  =>  " + f.latex + "  (" + fault + ")";
        }
    }
    EXPECT_EQ(count, 0) << report;
}

TEST(LatexSyntax, ReadingFaultsAreFound)
{
    const std::pair<const char*, bool> cases[] = {
        {"3--x", true},
        {"2\\cdot-3", true},
        {"\\sin-30", true},
        {"\\sin^2-x", true},
        {"\\log_{12}-x", true},
        {"x\\div-3", true},
        {"\\left|x|x|\\right|", true},
        {"3-(-x)", false},
        {"\\sin(-30)", false},
        {"x^{-1}", false},
        {"\\lim_{x\\to-2^-}\\frac1x", false},
        {"\\left|x\\left|x\\right|\\right|", false},
        {"|x|\\cdot|y|", false},
        {"\\left.x^2\\right|_0^3", false},
        {"\\text{a - -b}", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(!readingFault(c.first).empty(), c.second) << c.first;
    }
}

} // namespace latex_syntax_test
