// "Combinations": the stored options byte for byte, options read from
// damaged files, and the questions over many seeds: listings are every
// combination of the shown items, counts are recomputed from n and r and the
// shown sum, product or quotient.

#include "probability_support.h"

#include "Common/expression/MExpression.h"
#include "generators/probability/MCombinationsTRVGenerator.h"
#include "support/object_archive.h"
#include "support/property_seeds.h"
#include "util/core/Random.h"

#include <gtest/gtest.h>

#include <set>

namespace combinations_test {

namespace {

using Record = MCombinationsTRVOptionsRecord;
using Set = MCombinationsTRVGenerator;

// Only complexity, size, expressions and the answer format are set. Every other field keeps what
// the default constructor gives it.
std::unique_ptr<Set> setWith(int complexity, int size, int expressions, int multipleChoice)
{
    auto set = std::make_unique<Set>();
    set->record.complexity = complexity;
    set->record.size = size;
    set->record.expressions = expressions;
    set->multipleChoice = multipleChoice;
    return set;
}

} // namespace

TEST(Combinations, CreatedByName)
{
    // The class must be creatable from its name string through createByName.
    EXPECT_NE(createByName<Set>("MCombinationsTRVGenerator"), nullptr);
}

TEST(Combinations, OptionBytesAndStoredOptions)
{
    Set set;
    // The default bytes are version 1, free answer, size 4, complexity 1 (counting) and
    // expressions off.
    EXPECT_EQ(set.optionBytes().toHex(), ints({1, 0, 4, 1, 0}).toHex());
    struct Case
    {
        QByteArray stored, normalised;
    };
    const Case cases[] = {
        {ints({1, 1, 2, 0, 1}), ints({1, 1, 2, 0, 1})},
        // A complexity the dialog does not offer counts; a size past the
        // slider is held at its end; the check box reads as 0 or 1.
        {ints({1, 0, 4, 2, 7}), ints({1, 0, 4, 1, 1})},
        {ints({1, 0, 8, 0, 0}), ints({1, 0, 3, 0, 0})},
        {ints({1, 0, -5, 1, 0}), ints({1, 0, 0, 1, 0})},
        {ints({1, 0, 99, 1, 0}), ints({1, 0, 9, 1, 0})},
    };
    // Each stored file must load, save back as its normalised bytes, and still make a question.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored.toHex().constData());
        Set read;
        ASSERT_TRUE(tryLoadObject(withOptionBytes<Set>(c.stored), read));
        EXPECT_EQ(read.optionBytes().toHex(), c.normalised.toHex());
        runtimeSrand(3);
        EXPECT_NE(make(read), nullptr);
    }
    Set newer;
    // A version byte of 2 is refused rather than read as version 1.
    EXPECT_FALSE(tryLoadObject(withOptionBytes<Set>(ints({2, 0, 4, 1, 0})), newer));
}

// At slider position 0 every C(itemCount, taken) falls in 27 to 276. At position 9 it falls in
// 270415 to 2704156.
TEST(Combinations, CountWindowsOfTheSlider)
{
    struct Case
    {
        int position;
        qint64 lo, hi;
    };
    const Case cases[] = {{0, 27, 276}, {9, 270415, 2704156}};
    for (const Case& c : cases) {
        auto set = setWith(1, c.position, 0, 0);
        // The seed differs by position: 20 for position 0 and 29 for position 9.
        runtimeSrand(20 + c.position);
        for (int i = 0; i < 200; ++i) {
            const auto q = make(*set);
            ASSERT_NE(q, nullptr);
            const qint64 count = exactCombinations(set->itemCount(), set->taken());
            EXPECT_GE(count, c.lo);
            EXPECT_LE(count, c.hi);
        }
    }
}

TEST(Combinations, ListingOfTwoItemsHasTwoChoices)
{
    auto set = setWith(0, 0, 0, 1);
    runtimeSrand(5);
    int seen = 0;
    // The item count is drawn at random. The loop looks at up to 400 questions and stops after
    // five with two items. The check at the end fails if none came up.
    for (int i = 0; i < 400 && seen < 5; ++i) {
        const auto q = make(*set);
        ASSERT_NE(q, nullptr);
        if (set->itemCount() != 2)
            continue;
        ++seen;
        const QList<MMathList> choices = choicesOf(*q);
        ASSERT_EQ(choices.size(), 2);
        EXPECT_EQ(q->maxChoices(), 2);
        const QString first = set->items()[0];
        const QString second = set->items()[1];
        // With two items taken two at a time there is one combination. The answer is a single
        // column holding one line, the items in shown order.
        EXPECT_EQ(columnsOf(q->choice(q->answerIndex())), (QList<QStringList>{{first + second}}));
        const int wrong = q->answerIndex() == 0 ? 1 : 0;
        // The one wrong choice lists both orders, so only two choices can be offered.
        EXPECT_EQ(columnsOf(choices[wrong]),
                  (QList<QStringList>{{first + second}, {second + first}}));
    }
    EXPECT_GT(seen, 0);
}

// Every question, both answer formats, every preset and the expressions:
// the answer is recomputed from what the question shows.
TEST(Combinations, AnswersFollowFromTheQuestion)
{
    struct Options
    {
        int complexity, size, expressions;
    };
    // The list covers every listing size from 0 to 3 and several counting positions, with and
    // without expressions.
    const Options options[] = {{0, 0, 0}, {0, 1, 0}, {0, 2, 0}, {0, 3, 0}, {1, 0, 0},
                               {1, 6, 0}, {1, 9, 1}, {1, 4, 1}, {1, 7, 1}};
    const int seeds = propertySeeds(60);
    for (const Options& o : options)
        for (int multiple : {0, 1}) {
            auto set = setWith(o.complexity, o.size, o.expressions, multiple);
            for (int seed = 0; seed < seeds; ++seed) {
                SCOPED_TRACE(testing::Message() << o.complexity << "/" << o.size << "/"
                                                << o.expressions << " seed " << seed);
                runtimeSrand(uint(seed));
                const auto q = make(*set);
                ASSERT_NE(q, nullptr);
                // Trailing space is 400 for multiple choice. Otherwise it is 2000 for a listing
                // and 1300 for a count.
                EXPECT_EQ(q->spaceTrailing(), multiple ? 400 : o.complexity == 0 ? 2000 : 1300);
                const MMathList answer = q->choice(q->answerIndex());
                const QList<MMathList> choices = choicesOf(*q);
                if (o.complexity == 0) {
                    // The shown items are the texts between the commas.
                    QString shown = q->question().plainText().toQString();
                    // The question reads as the items joined by ", ", then ", taken " and a number
                    // word with " at a time". The 8 skips the length of ", taken ".
                    const int taken = shown.indexOf(QStringLiteral(", taken "));
                    ASSERT_GT(taken, 0);
                    const QString words = shown.mid(taken + 8);
                    const QStringList items = shown.left(taken).split(QStringLiteral(", "));
                    const char* numberWords[] = {"", "one", "two", "three", "four", "five", "six"};
                    int r = 0;
                    // r stays 0 if no word from "one" to "six" matched, and the assert below then
                    // fails.
                    for (int k = 1; k <= 6; ++k)
                        if (words == QString(numberWords[k]) + " at a time")
                            r = k;
                    ASSERT_GT(r, 0) << shown.toStdString();
                    QStringList lines = linesOf(answer);
                    std::set<QString> expected;
                    const int n = items.size();
                    // Each n-bit mask with r bits set gives one combination, with the items in
                    // shown order. For example, n = 3 and r = 2 give masks 3, 5 and 6, which are
                    // ab, ac and bc.
                    for (int mask = 0; mask < (1 << n); ++mask) {
                        if (__builtin_popcount(unsigned(mask)) != r)
                            continue;
                        QString line;
                        for (int b = 0; b < n; ++b)
                            if (mask & (1 << b))
                                line += items[b];
                        expected.insert(line);
                    }
                    EXPECT_EQ(std::set<QString>(lines.begin(), lines.end()), expected);
                    // Matching sizes as well as matching sets means no combination is listed
                    // twice.
                    EXPECT_EQ(lines.size(), int(expected.size()));
                    EXPECT_GE(choices.size(), 2);
                    continue;
                }
                // The shown expression evaluates to the answer; apart from
                // it, the count from n and r and the kept operand give it
                // too.
                qint64 value = exactCombinations(set->itemCount(), set->taken());
                // Kind 0 adds the operand, 1 multiplies by it and 2 divides by it. Any other kind
                // leaves the bare count.
                switch (set->expressionKind()) {
                case 0:
                    value += set->expressionOperand();
                    break;
                case 1:
                    value *= set->expressionOperand();
                    break;
                case 2:
                    // A quotient must divide the count exactly, or the shown whole number could
                    // not equal it.
                    ASSERT_EQ(value % set->expressionOperand(), 0);
                    value /= set->expressionOperand();
                    break;
                default:
                    break;
                }
                bool ok = false;
                // shownCount reads the answer's text as a whole number and clears ok if it cannot.
                EXPECT_EQ(shownCount(answer.plainText().toQString(), &ok), value);
                EXPECT_TRUE(ok);
                const MExpression* shownExpression = q->question().getAt(0)->expression();
                ASSERT_NE(shownExpression, nullptr);
                double evaluated = 0;
                // The shown expression is compared only when evaluate succeeds, and its value is
                // truncated to qint64.
                if (shownExpression->evaluate(evaluated)) {
                    EXPECT_EQ(qint64(evaluated), value);
                }
                // Counting questions always offer five choices, and the set of values below
                // requires all five to differ.
                ASSERT_EQ(choices.size(), 5);
                std::set<qint64> values;
                for (const MMathList& c : choices) {
                    const qint64 v = shownCount(c.plainText().toQString(), &ok);
                    EXPECT_TRUE(ok);
                    values.insert(v);
                }
                EXPECT_EQ(values.size(), 5u);
            }
        }
}

} // namespace combinations_test
