// The editable text reads back: for every expression of the corpus in
// tests/data and for random trees built with the operators, parsing the
// editable text gives a tree with the same values, and that tree is a fixpoint
// (its own editable text parses to the same record).

#include "Common/expression/MExpression.h"
#include "Common/numbers/MNumber.h"
#include "Common/numbers/MTerm.h"
#include "Common/numbers/MVariableFactor.h"

#include "support/value_archive.h"

#include <QFile>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace expression_roundtrip_test {

namespace {

const double kSamplePoints[] = {-7.25, -3,  -2, -1.5, -1, -0.5, -0.2, 0, 0.3, 0.5,
                                1,     1.5, 2,  2.75, 3,  4,    5,    7, 10,  30};

std::vector<std::string> corpus()
{
    std::vector<std::string> lines;
    QFile file(MT_TEST_DATA "/expressions.txt");
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return lines;
    while (!file.atEnd()) {
        std::string line = file.readLine().toStdString();
        while (!line.empty() && (line.back() == '\n' || line.back() == '\r'))
            line.pop_back();
        if (line.empty() || line[0] == '#')
            continue;
        lines.push_back(line);
    }
    return lines;
}

bool closeValues(double a, double b)
{
    return std::fabs(a - b) <= 1e-9 * std::max(1.0, std::max(std::fabs(a), std::fabs(b)));
}

// Checks the two properties for one legal tree; `name` identifies it in
// failures. Returns how many sample points gave a value.
int expectRoundTrip(const MExpression& e, const std::string& name)
{
    SCOPED_TRACE(name);
    const CString text = e.editableText(false);
    SCOPED_TRACE(std::string("editable: ") + text.constData());
    const MExpression p(text.constData());
    EXPECT_TRUE(p.isWellFormed());
    if (!p.isWellFormed())
        return 0;

    int values = 0;
    for (double x : kSamplePoints) {
        double a = 0;
        double b = 0;
        const bool okA = e.evaluate(a, 'x', x);
        const bool okB = p.evaluate(b, 'x', x);
        EXPECT_EQ(okA, okB) << "at x = " << x << ": " << a << " and " << b;
        if (okA != okB)
            break; // one point is enough to report
        if (okA) {
            EXPECT_TRUE(closeValues(a, b)) << "at x = " << x << ": " << a << " and " << b;
            if (!closeValues(a, b))
                break;
            ++values;
        }
    }

    const CString again = p.editableText(false);
    const MExpression q(again.constData());
    EXPECT_EQ(storeValue(q), storeValue(p)) << "second text: " << again.constData();
    return values;
}

TEST(ExpressionRoundTrip, CorpusReadsBackToTheSameValuesAndIsAFixpoint)
{
    const std::vector<std::string> lines = corpus();
    ASSERT_GE(lines.size(), 300u);
    std::set<int> nodeTypes;
    int evaluated = 0;
    for (const std::string& line : lines) {
        const MExpression e(line.c_str());
        ASSERT_TRUE(e.isWellFormed()) << line;
        for (int type = MExpression::Sum; type <= MExpression::Norm; ++type) {
            if (e.treeContainsType(type))
                nodeTypes.insert(type);
        }
        if (expectRoundTrip(e, line) > 0)
            ++evaluated;
    }
    // Every node type without a payload occurs, and most lines have values.
    for (int type = MExpression::Sum; type <= MExpression::Norm; ++type) {
        switch (type) {
        case MExpression::MatrixNode:
        case MExpression::SummationNode:
        case MExpression::EvaluationNode:
        case MExpression::IntegralNode:
        case MExpression::VectorVariable:
        case MExpression::Vector2D:
        case MExpression::Vector3D:
            break;
        default:
            EXPECT_TRUE(nodeTypes.count(type)) << "node type " << type;
        }
    }
    EXPECT_GT(evaluated, int(lines.size()) / 2);
}

// Random trees from the operators and the node constructors.
class TreeMaker
{
public:
    explicit TreeMaker(unsigned seed) : m_random(seed) {}

    MExpression tree(int depth)
    {
        if (depth == 0 || pick(4) == 0)
            return leaf();
        const int choice = pick(16);
        if (choice < 5) {
            // Operands made one after the other, so that the seed alone
            // decides the tree.
            const MExpression a = tree(depth - 1);
            const MExpression b = choice == 4 ? leaf() : tree(depth - 1);
            switch (choice) {
            case 0:
                return a + b;
            case 1:
                return a - b;
            case 2:
                return a * b;
            case 3:
                return a / b;
            default:
                return a ^ b;
            }
        }
        switch (choice) {
        case 5:
            return -tree(depth - 1);
        case 6: {
            MExpression sum = tree(depth - 1);
            for (int k = pick(3); k >= 0; --k)
                sum += tree(depth - 1);
            return sum;
        }
        case 7: {
            MExpression product = tree(depth - 1);
            for (int k = pick(3); k >= 0; --k)
                product *= tree(depth - 1);
            return product;
        }
        case 8:
            return unary(function(), depth);
        case 9: {
            static const int trig[] = {MExpression::Sine,
                                       MExpression::Cosine,
                                       MExpression::Tangent,
                                       MExpression::Secant,
                                       MExpression::Cosecant,
                                       MExpression::Cotangent,
                                       MExpression::InverseSine,
                                       MExpression::InverseCosine,
                                       MExpression::InverseTangent,
                                       MExpression::InverseSecant,
                                       MExpression::InverseCosecant,
                                       MExpression::InverseCotangent};
            return unary(trig[pick(12)], depth);
        }
        case 10: {
            const MExpression index(2 + pick(3));
            return binary(MExpression::Root, index, tree(depth - 1));
        }
        case 11: {
            const MExpression base(2 + pick(9));
            return binary(MExpression::Logarithm, base, tree(depth - 1));
        }
        case 12: {
            const int type = pick(2) ? MExpression::Permutations : MExpression::Combinations;
            const MExpression n(pick(8));
            return binary(type, n, MExpression(pick(5)));
        }
        case 13: {
            MExpression limit(MExpression::Limit, new MExpression(MTerm('x', 1)));
            limit.childArray().append(new MExpression(pick(3)));
            limit.childArray().append(new MExpression(tree(depth - 1)));
            if (pick(2))
                limit.childArray().append(new MExpression(pick(2) ? 1 : -1));
            return limit;
        }
        case 14: {
            const int type =
                pick(2) ? MExpression::PrimeDerivative : MExpression::LeibnizDerivative;
            MExpression derivative(type, new MExpression(1 + pick(3)));
            derivative.childArray().append(new MExpression(tree(depth - 1)));
            if (derivative.nodeType() == MExpression::LeibnizDerivative || pick(2))
                derivative.childArray().append(new MExpression(MTerm('x', 1)));
            return derivative;
        }
        default: {
            const MExpression f = tree(depth - 1);
            return binary(MExpression::Composition, f, tree(depth - 1));
        }
        }
    }

private:
    int pick(int n) { return int(m_random() % unsigned(n)); }

    int function()
    {
        static const int types[] = {MExpression::AbsoluteValue, MExpression::GreatestInteger,
                                    MExpression::Factorial, MExpression::Norm};
        return types[pick(4)];
    }

    MExpression unary(int type, int depth)
    {
        return MExpression(type, new MExpression(tree(depth - 1)));
    }

    MExpression binary(int type, const MExpression& a, const MExpression& b)
    {
        return MExpression(type, new MExpression(a), new MExpression(b));
    }

    MExpression leaf()
    {
        const int sign = pick(3) == 0 ? -1 : 1;
        const int kind = pick(14);
        switch (kind) {
        case 12:
            return MExpression(MTerm(MSymbol::Pi, 1, sign * (1 + pick(3))) * MTerm('x', 1));
        case 13:
            return MExpression(MTerm('x', 1) * MTerm(MSymbol::Pi, 1, 1));
        case 9:
            return MExpression(sign * (1 + pick(100000)) / 100.0);
        case 10:
            return MExpression('x', MExpression(1 + pick(3)), 1);
        case 11:
            return MExpression(MTerm(MNumber(sign * (1 + pick(5)), true)));
        case 0:
            return MExpression(sign * pick(10));
        case 1:
            return MExpression(MTerm('x', 1));
        case 2:
            return MExpression(MTerm(MNumber(sign * (1 + pick(9))), MVariableFactor('x', 1)));
        case 3:
        case 4: {
            // One draw a statement: the order of a call's arguments is the compiler's choice.
            const int numerator = sign * (1 + pick(9));
            const int denominator = 2 + pick(7);
            const MNumber fraction(numerator, denominator);
            return kind == 3 ? MExpression(MTerm(fraction, MVariableFactor('x', 1)))
                             : MExpression(fraction);
        }
        case 5:
            return MExpression(sign * (0.25 + pick(40) / 8.0));
        case 6:
            return MExpression(MTerm(MNumber(sign * (1 + pick(4))), MVariableFactor('x', 2)));
        case 7:
            return MExpression(MTerm("pi"));
        default:
            return MExpression(MTerm("e"));
        }
    }

    std::mt19937 m_random;
};

TEST(ExpressionRoundTrip, RandomTreesReadBackToTheSameValuesAndAreFixpoints)
{
    TreeMaker maker(77);
    int evaluated = 0;
    for (int k = 0; k < 400; ++k) {
        const MExpression e = maker.tree(1 + k % 4);
        if (!e.isWellFormed())
            continue;
        if (expectRoundTrip(e, "random tree " + std::to_string(k) + ": " +
                                   e.readableText().constData()) > 0)
            ++evaluated;
        if (HasFailure())
            break; // one tree's report is enough to work on
    }
    EXPECT_GT(evaluated, 100);
}

} // namespace

namespace {

// ---- Length -----------------------------------------------------------------------

// The text `unit` repeated to about `length` characters, closed with a 1.
std::string repeated(const std::string& unit, size_t length)
{
    std::string text;
    while (text.size() + unit.size() < length)
        text += unit;
    return text + "1";
}

// Long typed texts write longer editable texts ("x+x" becomes "x + x"). A text
// is read only when its own editable text (in the markup's brackets) reads
// back: past the parser's limit the typed text is refused instead.
TEST(ExpressionRoundTrip, WhatIsReadWritesATextThatReadsBack)
{
    const int limit = MExpression::kMaxParseTextLength;
    const char* const units[] = {"x+",   "1/x+",    "x^2+",      ".5+", "-1-",
                                 "a*",   "2x+",     "x^x^",      "-x+", "lim(x,0,1/x,1)+",
                                 "(x)+", "sin(x)+", "root(3,x)-"};
    // Long enough to be checked; and one whose text stays under the limit
    // right up to it.
    std::vector<std::pair<const char*, size_t>> cases;
    for (const char* unit : units)
        cases.emplace_back(unit, size_t(limit / MExpression::kMaxTextGrowth + 100));
    cases.emplace_back("(x)+", size_t(limit - 16));
    for (const auto& [unit, length] : cases) {
        {
            const std::string typed = repeated(unit, length);
            SCOPED_TRACE(std::string(unit) + " x " + std::to_string(length));
            const MExpression e(typed.c_str());
            if (!e.isWellFormed())
                continue;
            const CString text = e.editableText(false);
            EXPECT_LE(e.editableText(true).GetLength(), limit);
            const MExpression back(text.constData());
            ASSERT_TRUE(back.isWellFormed());
            EXPECT_EQ(back.editableText(false), text);
        }
    }
    // A sum typed up to the limit writes 5/3 of its length ("2x + 2x ..."):
    // refused.
    EXPECT_FALSE(MExpression(repeated("2x+", size_t(limit - 16)).c_str()).isWellFormed());
}

// The parser checks the editable text of long texts only: no construct may
// write more than kMaxTextGrowth characters for each one typed. The corpus
// keeps well below that.
TEST(ExpressionRoundTrip, EditableTextsGrowLittleOverTheTypedOnes)
{
    double worst = 0;
    std::string worstLine;
    for (const std::string& line : corpus()) {
        std::string typed;
        for (char c : line) {
            if (c != ' ')
                typed += c;
        }
        const double growth =
            double(MExpression(line.c_str()).editableText(true).GetLength()) / typed.size();
        if (growth > worst) {
            worst = growth;
            worstLine = line;
        }
    }
    EXPECT_LT(worst, MExpression::kMaxTextGrowth / 1.5) << worstLine;
}

} // namespace

} // namespace expression_roundtrip_test
