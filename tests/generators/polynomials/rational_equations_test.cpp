// "Rational equations": the number bounds of the slider, the stored options
// byte for byte, options read from damaged files, and the questions of
// every kind over many seeds, each answer checked by substitution and found
// complete by clearing the denominators of the shown equation.

#include "poly_graph_support.h"

#include "document/MExpQuestion.h"
#include "document/MQuestion.h"
#include "generators/polynomials/MRationalEquationsTRVGenerator.h"
#include "util/core/Random.h"

#include "support/root_runs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <set>

namespace rational_equations_test {

namespace {

using Set = MRationalEquationsTRVGenerator;
using Record = MRationalEquationsTRVOptionsRecord;

std::vector<double> coefficientsOf(const MExpression& p)
{
    MExpression s = p;
    s.simplifyWith(600);
    std::vector<double> c;
    const int n = s.degree(false, false);
    for (int k = 0; k <= std::max(n, 0); ++k) {
        MExpression coefficient;
        double value = 0;
        EXPECT_TRUE(s.coefficientOfDegree(coefficient, k, false, false).evaluate(value))
            << plain(s);
        c.push_back(value);
    }
    return c;
}

// The real roots of a polynomial (coefficients lowest first), by the
// Durand-Kerner iteration over the complex plane.
std::vector<double> realRoots(std::vector<double> c)
{
    while (c.size() > 1 && c.back() == 0)
        c.pop_back();
    const int n = int(c.size()) - 1;
    if (n < 1)
        return {};
    std::vector<std::complex<double>> z(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i)
        z[size_t(i)] = std::pow(std::complex<double>(0.4, 0.9), i);
    auto p = [&c](std::complex<double> x) {
        std::complex<double> v = 0;
        for (size_t i = c.size(); i-- > 0;)
            v = v * x + c[i];
        return v / c.back();
    };
    for (int step = 0; step < 2000; ++step)
        for (int i = 0; i < n; ++i) {
            std::complex<double> d = 1;
            for (int j = 0; j < n; ++j)
                if (j != i)
                    d *= z[size_t(i)] - z[size_t(j)];
            z[size_t(i)] -= p(z[size_t(i)]) / d;
        }
    std::vector<double> roots;
    for (const auto& r : z)
        if (std::fabs(r.imag()) < 1e-6)
            roots.push_back(r.real());
    return roots;
}

// The roots as distinct values: the iteration parts a multiple root into
// values a hair apart (the double root 69 as 68.9999995 and 69.0000005), so
// roots that follow each other within a relative 1e-4 (absolute near 0) are
// one, at the middle of the run.
std::vector<double> distinctRoots(std::vector<double> roots)
{
    return rootRuns(std::move(roots), [](double previous, double next) {
        return next - previous <= 1e-4 * std::max(1.0, std::fabs(next));
    });
}

} // namespace

TEST(RationalEquations, NumberBoundsBySlider)
{
    const int bounds[] = {3, 4, 5, 6, 8, 10, 12, 14, 20, 50, 100};
    for (int position = 0; position <= 10; ++position)
        EXPECT_EQ(Record::numberBound(position), bounds[position]) << position;
    for (int other : {-1, 11, 1000})
        EXPECT_EQ(Record::numberBound(other), 13) << other;
}

TEST(RationalEquations, OptionBytesAndOptionsFromFiles)
{
    Set set;
    EXPECT_EQ(set.optionBytes().toHex(), ints({1, 0, 3, 0, 0, 1}).toHex());
    set.setAnswerFormat(MQuestion::kMultipleChoice);
    set.record.quadratic = 1;
    EXPECT_EQ(set.optionBytes().toHex(), ints({1, 1, 3, 1, 0, 1}).toHex());

    struct Case
    {
        QByteArray stored;
        Record read;
    };
    const Case cases[] = {
        {ints({1, 0, 10, 1, 1, 0}), {10, 1, 1, 0}},
        {ints({1, 0, 11, 2, -1, 5}), {3, 0, 0, 1}},
        {ints({1, 0, INT_MIN, INT_MAX, 7, 0}), {3, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored.toHex().constData());
        Set loaded;
        ASSERT_TRUE(tryLoadObject(withOptionBytes<Set>(c.stored), loaded));
        EXPECT_TRUE(loaded.record == c.read);
        std::unique_ptr<MQuestion> q(loaded.produceQuestion());
        EXPECT_NE(q, nullptr);
    }
    for (const QByteArray& damaged :
         {withOptionBytes<Set>(ints({2, 0, 3, 1, 1, 1})), withOptionBytes<Set>(ints({1, 0, 3}))}) {
        Set loaded;
        EXPECT_FALSE(tryLoadObject(damaged, loaded));
        EXPECT_TRUE(loaded.record == Record());
    }
}

TEST(RationalEquations, ADoubleRootOfTheClearedEquationIsOneRoot)
{
    // 1/(m + 1) + 1/(m^3 - 69m^2 - 70m) = 68/(m^2 + m) clears to
    // (m - 69)^2 = 0, which the iteration found (in one build) as two values
    // either side of 69 that no longer round to the same millionth; how it
    // parts them depends on the compiler, so the parted pair is also given.
    for (const std::vector<double>& parted :
         {realRoots({4761, -138, 1}), std::vector<double>{68.9999995, 69.0000005}}) {
        const std::vector<double> roots = distinctRoots(parted);
        ASSERT_EQ(roots.size(), 1u);
        EXPECT_EQ(std::llround(roots[0] * 1e6), 69000000);
    }
    // Roots that differ in the fifth significant digit stay apart.
    EXPECT_EQ(distinctRoots({69.0, 69.01}).size(), 2u);
}

TEST(RationalEquations, AnswersSolveTheShownEquationCompletely)
{
    for (int quadratic : {0, 1}) {
        for (int denominators : {0, 1}) {
            for (int size : {0, 4, 10}) {
                SCOPED_TRACE(quadratic * 100 + denominators * 10 + size);
                Set set;
                set.record.quadratic = quadratic;
                set.record.denominators = denominators;
                set.record.numberSize = size;
                set.record.noDenominator = size != 4;
                set.multipleChoice = 1;
                const int h = Record::numberBound(size);
                const int seeds = scaledSeeds(30, 10);
                for (int seed = 1; seed <= seeds; ++seed) {
                    runtimeSrand(unsigned(seed));
                    std::unique_ptr<MQuestion> made(set.produceQuestion());
                    auto* q = dynamic_cast<MExpQuestion*>(made.get());
                    ASSERT_NE(q, nullptr) << seed;
                    const MEquation* shown = q->question().getAt(0)->equation();
                    ASSERT_NE(shown, nullptr);
                    const MSolutionSet* answer =
                        q->choice(q->answerIndex()).getAt(0)->solutionSet();
                    ASSERT_NE(answer, nullptr);
                    const std::string text = shown->plainText().constData();
                    ASSERT_EQ(answer->getKind(), MSolutionSet::Listed) << text;
                    ASSERT_GE(answer->getCount(), 1) << text;
                    MExpression difference = shown->lhs() - shown->rhs();
                    const char v = difference.zivodiVariable();
                    ASSERT_NE(v, 0) << text;
                    // Without terms free of a denominator, every term is a
                    // fraction.
                    if (!set.record.noDenominator)
                        for (const MExpression* side : {&shown->lhs(), &shown->rhs()}) {
                            MExpression e = *side;
                            EXPECT_TRUE(e.nodeType() == MExpression::Quotient ||
                                        e.nodeType() == MExpression::Sum)
                                << text;
                        }
                    // Every answer solves the equation where both sides exist.
                    std::set<long long> given;
                    for (int i = 0; i < answer->getCount(); ++i) {
                        MExpression value;
                        answer->getSolution(i, value);
                        double x = 0;
                        ASSERT_TRUE(value.evaluate(x)) << text;
                        double l = 0, r = 0;
                        ASSERT_TRUE(shown->lhs().evaluateAt(x, l, v)) << text << " at " << x;
                        ASSERT_TRUE(shown->rhs().evaluateAt(x, r, v)) << text << " at " << x;
                        EXPECT_NEAR(l, r, 1e-7 * std::max(1.0, std::fabs(l))) << text;
                        MExpression denominator;
                        if (value.getDenominator(denominator)) {
                            double d = 0;
                            ASSERT_TRUE(denominator.evaluate(d));
                            EXPECT_LE(d, h) << text;
                        }
                        given.insert(std::llround(x * 1e6));
                    }
                    // Complete: the cleared numerator's real roots where the
                    // sides exist are the answer.
                    difference.simplifyWith(600);
                    MExpression n, d;
                    difference.splitFraction(n, d);
                    std::vector<double> roots;
                    for (double x : realRoots(coefficientsOf(n))) {
                        double l = 0, r = 0, dx = 0;
                        if (!shown->lhs().evaluateAt(x, l, v) ||
                            !shown->rhs().evaluateAt(x, r, v) || !d.evaluateAt(x, dx, v) ||
                            std::fabs(dx) < 1e-7 || std::fabs(l) > 1e9 || std::fabs(r) > 1e9)
                            continue;
                        roots.push_back(x);
                    }
                    std::set<long long> found;
                    for (double x : distinctRoots(roots))
                        found.insert(std::llround(x * 1e6));
                    EXPECT_EQ(found, given) << text;
                    // Linear questions offer one value in most wrong answers.
                    if (HasFailure())
                        return;
                }
            }
        }
    }
}

} // namespace rational_equations_test
