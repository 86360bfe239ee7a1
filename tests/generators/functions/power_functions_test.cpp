// "Power functions": the stored options byte for byte (version 0 read as
// 1), options read from damaged files, the power and constant draws, and
// the questions over many seeds: the power and constant shown agree with
// the function, and the domain and the monotony lines follow from p.

#include "functions_support.h"

#include "document/MExpQuestion.h"
#include "generators/functions/MPowerFunctionsGenerator.h"
#include "support/object_archive.h"
#include "util/core/Random.h"

#include <gtest/gtest.h>

#include <memory>
#include <numeric>
#include <set>

namespace power_functions_test {

namespace {

using Record = MPowerFunctionsOptionsRecord;
using Set = MPowerFunctionsGenerator;

QByteArray flagBytes(std::initializer_list<int> values)
{
    QByteArray b;
    for (int v : values)
        b.append(char(v));
    return b;
}

std::unique_ptr<MExpQuestion> make(Set& set)
{
    return std::unique_ptr<MExpQuestion>(dynamic_cast<MExpQuestion*>(set.produceQuestion()));
}

// The lines of a list as plain texts.
QStringList linesOf(MMathList list)
{
    QStringList lines;
    for (int n = 0; n < list.lineCount(); ++n)
        lines << list.line(n)->plainText().toQString();
    return lines;
}

} // namespace

TEST(PowerFunctions, OptionBytesAndStoredOptions)
{
    Set set;
    const QByteArray defaults = ints({1, 0}) + flagBytes({1, 0, 0, 0, 1, 0, 0, 1, 1, 1, 1, 1, 1});
    EXPECT_EQ(set.optionBytes().toHex(), defaults.toHex());
    struct Case
    {
        QByteArray stored, normalised;
    };
    const Case cases[] = {
        // Version 0 reads as 1.
        {ints({0, 1}) + flagBytes({0, 1, 0, 0, 0, 1, 1, 0, 0, 0, 0, 0, 0}),
         ints({1, 1}) + flagBytes({0, 1, 0, 0, 0, 1, 1, 0, 0, 0, 0, 0, 0})},
        // Nothing asked: the power and constant, as the dialog's rule has
        // it; no exponent: positive integers; the function's graph only
        // without sketching.
        {ints({1, 0}) + flagBytes({0, 0, 0, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0}),
         ints({1, 0}) + flagBytes({1, 0, 0, 0, 0, 1, 1, 0, 0, 0, 0, 0, 0})},
        {ints({1, 0}) + flagBytes({1, 0, 0, 0, 1, 1, 0, 0, 0, 0, 0, 0, 1}),
         ints({1, 0}) + flagBytes({1, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 1})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored.toHex().constData());
        Set read;
        ASSERT_TRUE(tryLoadObject(withOptionBytes<Set>(c.stored), read));
        EXPECT_EQ(read.optionBytes().toHex(), c.normalised.toHex());
        runtimeSrand(3);
        EXPECT_NE(make(read), nullptr);
    }
    Set newer;
    EXPECT_FALSE(tryLoadObject(
        withOptionBytes<Set>(ints({2, 0}) + flagBytes({1, 0, 0, 0, 1, 0, 0, 1, 1, 1, 1, 1, 1})),
        newer));
}

TEST(PowerFunctions, PowersAndConstants)
{
    runtimeSrand(4);
    for (int kind = 4; kind < 10; ++kind) {
        std::set<QString> seen;
        for (int i = 0; i < 400; ++i) {
            const MExpression p = Set::drawPower(kind);
            double v = 0;
            ASSERT_TRUE(p.evaluate(v));
            // Never a whole number, so never 1 (3/3) nor 2 (6/3).
            EXPECT_NE(v, std::floor(v)) << kind;
            seen.insert(p.editableText(false).toQString());
            if (kind == 9 && p.isEquivalent(MExpression("1/2"))) {
                double k = 0;
                ASSERT_TRUE(Set::drawConstant(9, p).evaluate(k));
                EXPECT_GE(k, 5);
                EXPECT_LE(k, 9);
            }
        }
        // Odd over even reaches 1/2 (drawn as 3/6).
        if (kind == 6) {
            EXPECT_EQ(seen.count("1 / 2"), 1u);
        }
    }
}

TEST(PowerFunctions, DomainAndInterceptsLeaveSpace)
{
    Record options;
    options.domainRange = true;
    options.intercepts = true;
    options.endBehavior = options.continuity = options.increaseDecrease = false;
    options.sketchGraph = false;
    options.applyRules();
    auto set = setWith<Set>(options, 0);
    runtimeSrand(5);
    const auto q = make(*set);
    ASSERT_NE(q, nullptr);
    EXPECT_EQ(q->spaceTrailing(), 1600);
    EXPECT_EQ(QString(Set::directionsFor(options, "")),
              QString("Consider each power function.  Determine the domain and range, and "
                      "intercepts."));
}

TEST(PowerFunctions, TheAnswerFollowsFromThePower)
{
    Record options;
    options.negativeInteger = options.positiveRational = options.negativeRational = true;
    options.constants = true;
    options.sketchGraph = false;
    options.applyRules();
    for (int multipleChoice = 0; multipleChoice < 2; ++multipleChoice) {
        auto set = setWith<Set>(options, multipleChoice);
        runtimeSrand(900 + multipleChoice);
        for (int i = 0; i < scaledSeeds(150, 40); ++i) {
            const auto q = make(*set);
            ASSERT_NE(q, nullptr);
            const std::vector<const MEquation*> given = equationsOf(q->question());
            ASSERT_EQ(given.size(), 1u);
            MMathList answer = q->choice(q->answerIndex());
            // The power and constant line: "Power: " p "  Constant: " k.
            const MMathList* first = answer.line(0);
            ASSERT_GE(first->getCount(), 4);
            const MExpression* p = first->getAt(1)->expression();
            const MExpression* k = first->getAt(3)->expression();
            ASSERT_TRUE(p && k);
            double pv = 0, kv = 0;
            ASSERT_TRUE(p->evaluate(pv) && k->evaluate(kv));
            EXPECT_GT(kv, 0);
            const std::optional<double> shown = valueAt(given[0]->rhs(), 1.7);
            ASSERT_TRUE(shown);
            EXPECT_NEAR(*shown, kv * std::pow(1.7, pv), 1e-9 * std::max(1.0, *shown));
            // p as a reduced fraction num/den.
            int den = 1;
            while (den < 20 && std::fabs(pv * den - std::round(pv * den)) > 1e-9)
                ++den;
            const int num = int(std::round(pv * den));
            const bool evenDen = den % 2 == 0;
            const bool evenNum = num % 2 == 0;
            const QStringList lines = linesOf(answer);
            const QString domain = lines.filter("Domain").value(0);
            EXPECT_EQ(domain.contains(QChar(0x222A)), pv < 0 && !evenDen) << domain.toStdString();
            EXPECT_EQ(domain.contains('['), pv > 0 && evenDen) << domain.toStdString();
            // Monotony: odd over odd rises everywhere for p > 0; an even
            // numerator falls on the left.
            const bool bothWays = !evenDen && evenNum;
            EXPECT_EQ(lines.filter("Increasing").size() + lines.filter("Decreasing").size(),
                      bothWays ? 2 : 1)
                << lines.join('|').toStdString();
        }
    }
}

} // namespace power_functions_test
