// Properties of the simplifier over a corpus of the course's expressions
// (tests/data/simplify_corpus.txt, grouped by family) and random trees built
// with the operators:
// - a simplified expression has the value of the original wherever both have
//   one: at all sample points for modes 600, 601, 603, 604 and 607, at
//   positive points for the rewriting modes (641-647, 670-672) and for powers
//   of powers; and it is well formed in modes 600 to 607 wherever the
//   original has a value;
//   variables other than the first are given fixed values first;
// - the factored form (mode 601) is the original multiplied out;
// - simplifying a result of mode 600 again changes nothing, and the first
//   run leaves every node marked finished.

#include "Common/expression/MExpression.h"
#include "Common/numbers/MTerm.h"
#include "Common/numbers/MVariableFactor.h"
#include "Common/numbers/MVariableList.h"
#include "support/value_archive.h"
#include "util/core/Random.h"

#include <QFile>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

namespace simplify_property_test {

namespace {

struct Sample
{
    std::string family;
    std::string text;
    MExpression expression;
};

const double kAllPoints[] = {-3.7, -2, -1.3, -0.6, 0.4, 0.9, 1, 1.7, 2.5, 3, 4.2, 5, 7};
const double kPositivePoints[] = {0.4, 0.9, 1, 1.7, 2.5, 3, 4.2, 5, 7};
// Values given to the variables after the first, in the order of the terms.
const double kOtherValues[] = {1.3, 2.2, 0.7, 3.1};

const int kRewriteModes[] = {641, 642, 643, 644, 646, 647, 670, 671, 672};
const int kOtherStandardModes[] = {603, 604, 607};

std::vector<Sample> corpus()
{
    std::vector<Sample> samples;
    QFile file(MT_TEST_DATA "/simplify_corpus.txt");
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        return samples;
    }
    while (!file.atEnd()) {
        std::string line = file.readLine().toStdString();
        while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) {
            line.pop_back();
        }
        const size_t bar = line.find(" | ");
        if (line.empty() || line[0] == '#' || bar == std::string::npos) {
            continue;
        }
        Sample s;
        s.family = line.substr(0, bar);
        s.text = line.substr(bar + 3);
        s.expression = MExpression(s.text.c_str());
        samples.push_back(std::move(s));
    }
    return samples;
}

// A random tree over x of at most the depth, built with the operators.
MExpression randomTree(int depth)
{
    if (depth == 0 || randomInt(0, 3) == 0) {
        switch (randomInt(0, 4)) {
        case 0:
            return MExpression(randomInt(-6, 9, true));
        case 1:
            return MExpression(MTerm('x', 1));
        case 2:
            return MExpression(
                MTerm(MNumber(qint32(randomInt(-4, 5, true))), MVariableFactor('x', 1)));
        case 3:
            return MExpression(MTerm('x', randomInt(2, 3)));
        default:
            return MExpression(MTerm('x', 1)) + MExpression(randomInt(-5, 5, true));
        }
    }
    const MExpression a = randomTree(depth - 1);
    switch (randomInt(0, 9)) {
    case 0:
    case 1:
        return a + randomTree(depth - 1);
    case 2:
        return a - randomTree(depth - 1);
    case 3:
    case 4:
        return a * randomTree(depth - 1);
    case 5:
        return a / randomTree(depth - 1);
    case 6:
        return a ^ MExpression(randomInt(2, 3));
    case 7:
        return makeSquareRoot(a);
    case 8:
        return makeAbs(a);
    default:
        return makeNaturalLog(a);
    }
}

std::vector<Sample> randomSamples(int count)
{
    runtimeSrand(20261213);
    std::vector<Sample> samples;
    for (int i = 0; i < count; ++i) {
        Sample s;
        s.family = "random";
        s.expression = randomTree(3);
        s.text = s.expression.editableText(false).constData();
        samples.push_back(std::move(s));
    }
    return samples;
}

// The original's variables, first the one sampled, then the others.
std::vector<char> variablesOf(const MExpression& e)
{
    MVariableList list;
    e.collectVariables(list);
    std::vector<char> symbols;
    for (const MVariableFactor& f : list.factorArray(true, true, true)) {
        if (std::find(symbols.begin(), symbols.end(), f.symbol()) == symbols.end()) {
            symbols.push_back(f.symbol());
        }
    }
    return symbols;
}

// e with every variable but the first given its fixed value.
MExpression withOthersFixed(const MExpression& e, const std::vector<char>& symbols)
{
    MExpression result(e);
    for (size_t i = 1; i < symbols.size() && i <= 4; ++i) {
        result.substitute(symbols[i], MExpression(kOtherValues[i - 1]), 1);
    }
    return result;
}

bool closeValues(double a, double b)
{
    return std::fabs(a - b) <= 1e-7 * std::max(1.0, std::max(std::fabs(a), std::fabs(b)));
}

// Empty when the two agree wherever both have a value; otherwise the first
// point that differs.
std::string compareValues(const MExpression& original, const MExpression& result, bool positiveOnly)
{
    const std::vector<char> symbols = variablesOf(original);
    const char x = symbols.empty() ? 0 : symbols.front();
    const MExpression a = withOthersFixed(original, symbols);
    const MExpression b = withOthersFixed(result, symbols);
    const double* begin = positiveOnly ? std::begin(kPositivePoints) : std::begin(kAllPoints);
    const double* end = positiveOnly ? std::end(kPositivePoints) : std::end(kAllPoints);
    for (const double* p = begin; p != end; ++p) {
        double va = 0.0;
        double vb = 0.0;
        if (a.evaluate(va, x, *p) && b.evaluate(vb, x, *p) && !closeValues(va, vb)) {
            return "at " + std::to_string(*p) + ": " + std::to_string(va) + " vs " +
                   std::to_string(vb);
        }
    }
    return {};
}

struct Report
{
    std::map<std::string, int> failuresByFamily;
    std::vector<std::string> lines;
    int checks = 0;

    void fail(const Sample& s, const std::string& what)
    {
        ++failuresByFamily[s.family];
        lines.push_back(s.family + " | " + s.text + " | " + what);
    }
};

// The original has a value at some sample point.
bool hasSomeValue(const MExpression& original)
{
    const std::vector<char> symbols = variablesOf(original);
    const char x = symbols.empty() ? 0 : symbols.front();
    const MExpression a = withOthersFixed(original, symbols);
    for (double p : kAllPoints) {
        double v = 0.0;
        if (a.evaluate(v, x, p)) {
            return true;
        }
    }
    return false;
}

// An even root, or a power with a fractional exponent, whose radicand or
// base holds a sum.
bool hasEvenRootOfSum(const MExpression& e)
{
    if (e.nodeType() == MExpression::Root && e.childCount() == 2) {
        int index = 0;
        const bool even = !e.child(0)->getInteger(index) || index % 2 == 0;
        if (even && e.child(1)->treeContainsType(MExpression::Sum)) {
            return true;
        }
    }
    if (e.nodeType() == MExpression::Power && e.childCount() == 2 && !e.child(1)->isInteger() &&
        e.child(0)->treeContainsType(MExpression::Sum)) {
        return true;
    }
    for (int i = 0; i < e.childCount(); ++i) {
        if (hasEvenRootOfSum(*e.child(i))) {
            return true;
        }
    }
    return false;
}

std::string textOf(const MExpression& e)
{
    return e.isLegal() ? std::string(e.editableText(false).constData()) : "(illegal)";
}

// The text of the first node marked 850 or holding a term that is not
// normalized; empty when there is none.
std::string firstUnfinishedNode(const MExpression& e)
{
    if (e.state() == MExpression::NotSimplified ||
        (e.nodeType() == MExpression::TermNode && e.term().state() != MTerm::Normalized)) {
        return textOf(e) + " (node type " + std::to_string(e.nodeType()) + ")";
    }
    for (int i = 0; i < e.childCount(); ++i) {
        const std::string found = firstUnfinishedNode(*e.child(i));
        if (!found.empty()) {
            return found;
        }
    }
    return {};
}

void checkSample(const Sample& s, Report& report)
{
    const bool positiveOnly = s.family == "powpow";
    const MExpression& original = s.expression;

    MExpression standard(original);
    standard.simplify(600);
    ++report.checks;
    const bool hasValue = hasSomeValue(original);
    if (!standard.isWellFormed()) {
        if (hasValue) {
            report.fail(s, "600: not well formed");
        }
    } else {
        const std::string diff = compareValues(original, standard, positiveOnly);
        if (!diff.empty()) {
            report.fail(s, "600 -> " + textOf(standard) + " differs " + diff);
        }
        // Simplifying again changes nothing.
        MExpression again(standard);
        again.setSimplifiedState(MExpression::NotSimplified, true);
        again.simplify(600);
        ++report.checks;
        // The state marks are compared apart (below): the expressions are
        // compared with every mark set alike.
        MExpression marked(standard);
        marked.setSimplifiedState(MExpression::Simplified, true);
        again.setSimplifiedState(MExpression::Simplified, true);
        if (again.hash() != marked.hash() || storeValue(again) != storeValue(marked)) {
            report.fail(s, "600 twice: " + textOf(standard) + " then " + textOf(again));
        }
        // The run leaves every node finished: the root marked 851, no node
        // marked 850 and every term normalized.
        ++report.checks;
        const std::string unfinished = firstUnfinishedNode(standard);
        if (standard.state() != MExpression::Simplified) {
            report.fail(s, "600 leaves the root marked " + std::to_string(standard.state()));
        } else if (!unfinished.empty()) {
            report.fail(s, "600 leaves a node unfinished: " + unfinished);
        }
    }

    MExpression factored(original);
    factored.simplify(601);
    ++report.checks;
    if (!factored.isWellFormed()) {
        if (hasValue) {
            report.fail(s, "601: not well formed");
        }
    } else {
        const std::string diff = compareValues(original, factored, positiveOnly);
        if (!diff.empty()) {
            report.fail(s, "601 -> " + textOf(factored) + " differs " + diff);
        }
        // Multiplied out again, the factored form is the standard form
        // (for expressions with a real value somewhere).
        MExpression expanded(factored);
        expanded.setSimplifiedState(MExpression::NotSimplified, true);
        expanded.simplify(600);
        ++report.checks;
        if (hasValue && standard.isWellFormed() && !expanded.isEquivalent(standard)) {
            report.fail(s, "601 -> " + textOf(factored) + " multiplies out to " + textOf(expanded) +
                               ", not " + textOf(standard));
        }
    }

    // The proper-fraction, shortest and exponent-cancelling forms of legal
    // input are legal too, with the original's value.
    for (int mode : kOtherStandardModes) {
        MExpression other(original);
        other.simplify(mode);
        ++report.checks;
        if (!other.isWellFormed()) {
            if (hasValue) {
                report.fail(s, std::to_string(mode) + ": not well formed");
            }
            continue;
        }
        const std::string diff = compareValues(original, other, positiveOnly);
        if (!diff.empty()) {
            report.fail(s, std::to_string(mode) + " -> " + textOf(other) + " differs " + diff);
        }
    }

    // The rewriting modes take roots of squares as if the base were
    // positive, which positive points guarantee for monomials only.
    if (hasEvenRootOfSum(original)) {
        return;
    }

    for (int mode : kRewriteModes) {
        MExpression rewritten(original);
        rewritten.simplify(mode);
        ++report.checks;
        if (!rewritten.isWellFormed()) {
            continue; // a rewrite may refuse; only values are checked
        }
        const std::string diff = compareValues(original, rewritten, true);
        if (!diff.empty()) {
            report.fail(s, std::to_string(mode) + " -> " + textOf(rewritten) + " differs " + diff);
        }
    }
}

} // namespace

TEST(SimplifyProperty, CorpusHoldsEnoughLegalExpressions)
{
    const std::vector<Sample> samples = corpus();
    int legal = 0;
    for (const Sample& s : samples) {
        EXPECT_TRUE(s.expression.isWellFormed()) << s.text;
        legal += s.expression.isWellFormed() ? 1 : 0;
    }
    EXPECT_GE(legal + 200, 500);
}

TEST(SimplifyProperty, ValuesKeptFactoringMultipliesBackAndSecondPassIsIdle)
{
    std::vector<Sample> samples = corpus();
    const std::vector<Sample> random = randomSamples(200);
    samples.insert(samples.end(), random.begin(), random.end());
    ASSERT_GE(samples.size(), 500u);

    Report report;
    for (const Sample& s : samples) {
        if (s.expression.isWellFormed()) {
            checkSample(s, report);
        }
    }
    for (const auto& f : report.failuresByFamily) {
        std::printf("family %s: %d failures\n", f.first.c_str(), f.second);
    }
    for (const std::string& line : report.lines) {
        ADD_FAILURE() << line;
    }
    std::printf("%d checks on %zu expressions\n", report.checks, samples.size());
}

} // namespace simplify_property_test
