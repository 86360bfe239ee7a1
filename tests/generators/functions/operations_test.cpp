// "Operations": the stored options byte for byte, options read from
// damaged files, and the questions over many seeds: every answer is the
// operation on f and g evaluated exactly at the argument (an expression
// argument at random points), and every decomposition composes to h with
// neither function the identity while no wrong pair does.

#include "functions_support.h"

#include "document/MExpQuestion.h"
#include "Common/composite/MEvaluation.h"
#include "generators/functions/MFunctionOperationsTRVGenerator.h"
#include "support/object_archive.h"
#include "util/core/Random.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>

namespace operations_test {

namespace {

using Record = MFunctionOperationsTRVOptionsRecord;
using Set = MFunctionOperationsTRVGenerator;

// The caller owns the question; dynamic_cast yields null for any other question type, so each
// test's null check also catches a wrong type.
std::unique_ptr<MExpQuestion> make(Set& set)
{
    return std::unique_ptr<MExpQuestion>(dynamic_cast<MExpQuestion*>(set.produceQuestion()));
}

// The expected value of one operation at a point: f and g are f(x) and g(x), gInF is f(g(x)), and
// a, b weight the combination. For example combination with a = 2, b = -1, f = 3, g = 4 gives 2;
// division by g = 0 gives no value, so that point is skipped.
std::optional<double> combine(int operation, double f, double g, double gInF, int a, int b)
{
    switch (operation) {
    case Set::Addition:
        return f + g;
    case Set::Subtraction:
        return f - g;
    case Set::Multiplication:
        return f * g;
    case Set::Division:
        if (g == 0)
            return std::nullopt;
        return f / g;
    case Set::Composition:
        return gInF;
    default:
        return a * f + b * g;
    }
}

bool near(double a, double b)
{
    // Absolute tolerance 1e-6 for values up to 1, relative beyond: b = 1000 allows a difference of
    // 1e-3, b = 0.5 allows 1e-6.
    return std::fabs(a - b) <= 1e-6 * std::max(1.0, std::fabs(b));
}

// The pair f, g composes to h wherever both sides are defined, at three
// points at least; on x >= 0 and past 5, where roots of x - 5 are defined,
// and on x < 0 for wide.
bool composesTo(MMathList pair, const MExpression& h, bool wide = false)
{
    // A decomposition choice has two lines, f then g, each with exactly one equation; any other
    // shape fails at once.
    if (pair.lineCount() != 2)
        return false;
    const std::vector<const MEquation*> f = equationsOf(*pair.line(0));
    const std::vector<const MEquation*> g = equationsOf(*pair.line(1));
    if (f.size() != 1 || g.size() != 1)
        return false;
    int checked = 0;
    for (double t : samplePoints()) {
        // Each sample t gives |t|, |t| + 5 and, only when wide, -|t|; otherwise the third point
        // repeats |t|, so no negative argument is tried.
        for (double x : {std::fabs(t), std::fabs(t) + 5, wide ? -std::fabs(t) : std::fabs(t)}) {
            const std::optional<double> inner = valueAt(g[0]->rhs(), x);
            const std::optional<double> outer = inner ? valueAt(f[0]->rhs(), *inner)
                                                      : std::nullopt;
            const std::optional<double> want = valueAt(h, x);
            // Points where either f(g(x)) or h has no value are skipped and not counted; a single
            // disagreement fails the pair.
            if (!outer || !want)
                continue;
            if (!near(*outer, *want))
                return false;
            ++checked;
        }
    }
    // At least three agreeing points are needed, so a pair defined almost nowhere cannot pass by
    // default.
    return checked >= 3;
}

} // namespace

TEST(FunctionOperations, OptionBytesAndStoredOptions)
{
    Set set;
    // Read against the cases below: a 2 in byte 0 makes the block unloadable, bytes 2 and 3 are
    // the notation and complexity indexes, byte 4 is self composition and bytes 5 to 10 the six
    // operations from addition to combination.
    EXPECT_EQ(set.optionBytes().toHex(), ints({1, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1}).toHex());
    struct Case
    {
        QByteArray stored, normalised;
    };
    const Case cases[] = {
        {ints({1, 1, 2, 1, 0, 0, 1, 0, 0, 0, 1}), ints({1, 1, 2, 1, 0, 0, 1, 0, 0, 0, 1})},
        // Decomposition asks for composition alone.
        {ints({1, 0, 1, 3, 1, 1, 1, 1, 1, 0, 1}), ints({1, 0, 1, 3, 0, 0, 0, 0, 0, 1, 0})},
        // Nothing on: addition; indexes past the groups take the defaults.
        {ints({1, 0, 5, -2, 0, 0, 0, 0, 0, 0, 0}), ints({1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored.toHex().constData());
        Set read;
        // Each block must load, come back in its normalised form, and still produce a question.
        ASSERT_TRUE(tryLoadObject(withOptionBytes<Set>(c.stored), read));
        EXPECT_EQ(read.optionBytes().toHex(), c.normalised.toHex());
        runtimeSrand(2);
        EXPECT_NE(make(read), nullptr);
    }
    Set newer;
    // A first byte of 2 is refused, so the loaded set is left alone.
    EXPECT_FALSE(tryLoadObject(withOptionBytes<Set>(ints({2, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1})),
                               newer));
}

// The argument of the "Find" line: the bound of the evaluation written
// on the names.
std::optional<MExpression> findArgument(const MMathList& question)
{
    // The question must be a single vertical list; its last line is the Find line, whose second
    // item must be an expression holding an evaluation, and that evaluation's first bound is the
    // argument.
    const MVerticalList* lines = question.getCount() == 1 ? question.getAt(0)->verticalList()
                                                          : nullptr;
    if (!lines)
        return std::nullopt;
    const MMathList* find = lines->line(lines->getCount() - 1);
    const MExpression* e = find && find->getCount() == 2 ? find->getAt(1)->expression() : nullptr;
    const MEvaluation* evaluation = e ? e->evaluation() : nullptr;
    if (!evaluation || !evaluation->firstBound() || !evaluation->firstBound()->getExpression())
        return std::nullopt;
    return *evaluation->firstBound()->getExpression();
}

TEST(FunctionOperations, AnswersAreTheOperationAtTheArgument)
{
    for (int complexity = 0; complexity < 3; ++complexity) {
        for (int multipleChoice = 0; multipleChoice < 2; ++multipleChoice) {
            SCOPED_TRACE(testing::Message() << complexity << " " << multipleChoice);
            Record options;
            options.complexity = complexity;
            auto set = setWith<Set>(options, multipleChoice);
            // A distinct seed per pair of settings, 500 + 2 × complexity + multiple choice;
            // complexity 2 with multiple choice gives 505.
            runtimeSrand(500 + complexity * 2 + multipleChoice);
            std::set<int> operations;
            for (int i = 0; i < scaledSeeds(120, 30); ++i) {
                const auto q = make(*set);
                ASSERT_NE(q, nullptr);
                EXPECT_EQ(q->spaceTrailing(), multipleChoice ? 400 : 480);
                const std::vector<const MEquation*> rules = equationsOf(q->question());
                ASSERT_FALSE(rules.empty());
                const MExpression f = rules[0]->rhs();
                // With a single rule g is taken as f, so composing f with itself is checked the
                // same way.
                const MExpression g = rules.size() > 1 ? rules[1]->rhs() : f;
                const std::optional<MExpression> argument = findArgument(q->question());
                ASSERT_TRUE(argument);
                // Read after make, so it is the operation of the question just produced.
                const int operation = set->operation();
                operations.insert(operation);
                // The argument is evaluated at t, then f and g at that value and f at g's value;
                // any undefined step returns no value so the point is skipped.
                auto expected = [&](double t) -> std::optional<double> {
                    const std::optional<double> at = valueAt(*argument, t);
                    if (!at)
                        return std::nullopt;
                    const std::optional<double> fv = valueAt(f, *at);
                    const std::optional<double> gv = valueAt(g, *at);
                    const std::optional<double> gInF = gv ? valueAt(f, *gv) : std::nullopt;
                    if (!fv || !gv || !gInF)
                        return std::nullopt;
                    return combine(operation, *fv, *gv, *gInF, set->coefficientA(),
                                   set->coefficientB());
                };
                // A choice agrees when it shows an expression that matches the expected value at
                // three or more defined sample points and at no point differs.
                auto agrees = [&](const MMathList& choice) {
                    const MExpression* shown = choice.getExpression();
                    if (!shown)
                        return false;
                    int checked = 0;
                    for (double t : samplePoints()) {
                        const std::optional<double> want = expected(t);
                        const std::optional<double> got = valueAt(*shown, t);
                        if (!want || !got)
                            continue;
                        if (!near(*got, *want))
                            return false;
                        ++checked;
                    }
                    return checked >= 3;
                };
                EXPECT_TRUE(agrees(q->choice(q->answerIndex())))
                    << f.editableText(false).constData() << " ; "
                    << g.editableText(false).constData() << " at "
                    << argument->editableText(false).constData() << " op " << operation;
                if (!multipleChoice)
                    continue;
                // In multiple choice every other choice must fail, so exactly one answer is right.
                for (int c = 0; c < q->numChoices(); ++c)
                    if (c != q->answerIndex()) {
                        EXPECT_FALSE(agrees(q->choice(c)));
                    }
            }
            // Over one pair of settings every one of the six operations must appear at least once.
            EXPECT_EQ(operations.size(), 6u);
        }
    }
}

TEST(FunctionOperations, DecompositionsComposeToTheGivenFunction)
{
    Record options;
    options.complexity = Record::kDecompose;
    // applyRules brings the record to the decomposition rules, such as composition alone, before
    // any question is made.
    options.applyRules();
    for (int multipleChoice = 0; multipleChoice < 2; ++multipleChoice) {
        auto set = setWith<Set>(options, multipleChoice);
        runtimeSrand(800 + multipleChoice);
        for (int i = 0; i < scaledSeeds(100, 25); ++i) {
            const auto q = make(*set);
            ASSERT_NE(q, nullptr);
            // Index 2 of the signature follows the kind and marks a decomposition question.
            EXPECT_EQ(q->signature()[2], Set::kDecompositionMark); // after the kind
            const std::vector<const MEquation*> given = equationsOf(q->question());
            ASSERT_EQ(given.size(), 1u);
            const MExpression h = given[0]->rhs();
            // Composes to h; the pieces are not x.
            auto composes = [&](const MMathList& pair) { return composesTo(pair, h); };
            MMathList answer = q->choice(q->answerIndex());
            EXPECT_TRUE(composes(answer)) << h.editableText(false).constData();
            // Both pieces must differ from x, so the trivial split h(x) = h(x) composed with x is
            // never the answer.
            for (int line = 0; line < 2; ++line) {
                const std::vector<const MEquation*> piece = equationsOf(*answer.line(line));
                ASSERT_EQ(piece.size(), 1u);
                EXPECT_FALSE(piece[0]->rhs().isEquivalent(MExpression("x")));
            }
            if (!multipleChoice)
                continue;
            for (int c = 0; c < q->numChoices(); ++c)
                if (c != q->answerIndex()) {
                    EXPECT_FALSE(composes(q->choice(c)));
                }
        }
    }
}

TEST(FunctionOperations, AReciprocalPieceBringsItsLookAlikes)
{
    runtimeSrand(9);
    std::set<QString> seen;
    // Each draw fills looks with exactly two look-alikes of the piece.
    for (int i = 0; i < 200; ++i) {
        std::vector<MExpression> looks;
        const MExpression piece = Set::reciprocalPiece(looks);
        ASSERT_EQ(looks.size(), 2u);
        // 3/x + 1 brings x/3 + 1 and (x + 1)/3.
        if (piece.isEquivalent(MExpression("3/x + 1"))) {
            EXPECT_TRUE(looks[0].isEquivalent(MExpression("x/3 + 1")));
            EXPECT_TRUE(looks[1].isEquivalent(MExpression("(x + 1)/3")));
            seen.insert("3/x + 1");
        }
    }
    // The set only ever holds "3/x + 1", so a size of 1 means that piece came up at least once in
    // 200 draws and its look-alikes were checked.
    EXPECT_EQ(seen.size(), 1u);
}

// A power of a root, such as h = (sqrt x)^2, once brought the wrong pair
// f = sqrt x, g = x^2 (the root of a square): the two differ for x < 0 only,
// where h is not defined, so the choices held two answers. This seed meets
// that question within its first hundred, whatever the seed count.
TEST(FunctionOperations, NoWrongPairAgreesWithHWhereBothAreDefined)
{
    Record options;
    options.complexity = Record::kDecompose;
    options.applyRules();
    auto set = setWith<Set>(options, 1);
    runtimeSrand(801);
    for (int i = 0; i < 100; ++i) {
        const auto q = make(*set);
        ASSERT_NE(q, nullptr);
        const std::vector<const MEquation*> given = equationsOf(q->question());
        ASSERT_EQ(given.size(), 1u);
        const MExpression h = given[0]->rhs();
        // wide adds negative points, where a root of a square and a square of a root can differ.
        EXPECT_TRUE(composesTo(q->choice(q->answerIndex()), h, true));
        for (int c = 0; c < q->numChoices(); ++c)
            if (c != q->answerIndex()) {
                EXPECT_FALSE(composesTo(q->choice(c), h, true))
                    << i << ": " << h.editableText(false).constData();
            }
    }
}

} // namespace operations_test
