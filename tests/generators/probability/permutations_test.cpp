// "Permutations": the word table and its counts, the stored options byte for
// byte, options read from damaged files, and the questions over many seeds:
// listings are every permutation of the shown items, counts are recomputed
// from n and r and the shown operation, words from their letters.

#include "probability_support.h"

#include "Common/expression/MExpression.h"
#include "generators/probability/ArrangementWords.h"
#include "generators/probability/MPermutationsTRVGenerator.h"
#include "support/object_archive.h"
#include "support/property_seeds.h"
#include "util/core/Random.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace permutations_test {

using namespace arrangement_words;

namespace {

using Set = MPermutationsTRVGenerator;

// Returns a heap set so callers can keep one set across many make calls and read its state
// afterwards.
std::unique_ptr<Set> setWith(int complexity, int size, int expressions, int repeat,
                             int multipleChoice)
{
    auto set = std::make_unique<Set>();
    set->record.complexity = complexity;
    set->record.size = size;
    set->record.expressions = expressions;
    set->record.repeatLetters = repeat;
    set->multipleChoice = multipleChoice;
    return set;
}

// n! over the product of the multiplicities' factorials, in exact integers.
qint64 exactArrangements(const QString& word)
{
    std::map<QChar, int> counts;
    for (QChar c : word)
        ++counts[c];
    qint64 result = 1;
    for (int f = 2; f <= word.size(); ++f)
        result *= f;
    for (const auto& entry : counts)
        for (int f = 2; f <= entry.second; ++f)
            result /= f;
    return result;
}

} // namespace

TEST(ArrangementWords, TableFollowsItsRules)
{
    // Every table list from length 3 to 12, with and without repeats, must be non-empty. Each word
    // must have the list's length, match its repeat flag, be upper case, and have a distinct count
    // equal to the exact one.
    int total = 0;
    std::set<QString> all;
    for (int length = 3; length <= 12; ++length)
        for (bool repeated : {true, false}) {
            const WordList list = wordsOf(length, repeated);
            ASSERT_GT(list.count, 0);
            total += list.count;
            for (int i = 0; i < list.count; ++i) {
                const QString word = QString::fromLatin1(list.words[i]);
                EXPECT_EQ(word.size(), length) << list.words[i];
                EXPECT_EQ(hasRepeatedLetter(CString(list.words[i])), repeated) << list.words[i];
                EXPECT_EQ(word, word.toUpper());
                EXPECT_EQ(distinctArrangements(CString(list.words[i])), exactArrangements(word))
                    << list.words[i];
                all.insert(word);
            }
        }
    // The 20 lists hold 321 words in all.
    EXPECT_EQ(total, 321);
    EXPECT_EQ(wordsOf(2, false).count, 0);
    // all is a set, so a word in more than one list counts once. The check only needs the word to
    // be present.
    EXPECT_EQ(all.count("UPHOLSTRY"), 1u);
}

TEST(ArrangementWords, Counts)
{
    struct Case
    {
        const char* word;
        int distinct, overMultiplicities;
    };
    // In these cases the two counts differ, by a factor of two, only for the words that have a
    // letter three times.
    const Case cases[] = {{"BANANA", 60, 120},
                          {"CANADA", 120, 240},
                          {"MINIMUM", 420, 840},
                          {"LEVEL", 30, 30},
                          {"CAT", 6, 6},
                          {"AMBIDEXTROUS", 479001600, 479001600},
                          {"SPAGHETTI", 181440, 181440}};
    for (const Case& c : cases) {
        EXPECT_EQ(distinctArrangements(c.word), c.distinct) << c.word;
        EXPECT_EQ(arrangementsOverMultiplicities(c.word), c.overMultiplicities) << c.word;
    }
    // Thirteen letters leave the int range.
    EXPECT_EQ(distinctArrangements("ABCDEFGHIJKLM"), 0);
}

TEST(ArrangementWords, PickedLengths)
{
    // A fixed seed keeps the run repeatable.
    runtimeSrand(7);
    // Lengths inside and outside the table's range are tried. Length 7 only checks the repeat
    // flag.
    for (int length : {3, 7, 12, 13, 14}) {
        std::set<int> seen;
        for (int i = 0; i < 300; ++i)
            for (bool repeated : {true, false}) {
                const CString word = pickWord(length, repeated);
                seen.insert(word.GetLength());
                EXPECT_EQ(hasRepeatedLetter(word), repeated);
            }
        // The lengths a request yields: 3 gives 3 or 4, 12 gives 11 or 12, 13 gives only 12, and
        // 14 gives 8 or 9.
        if (length == 3) {
            EXPECT_EQ(seen, (std::set<int>{3, 4}));
        }
        if (length == 13) {
            EXPECT_EQ(seen, (std::set<int>{12}));
        }
        if (length == 12) {
            EXPECT_EQ(seen, (std::set<int>{11, 12}));
        }
        if (length == 14) {
            EXPECT_EQ(seen, (std::set<int>{8, 9}));
        }
    }
}

TEST(Permutations, OptionBytesAndStoredOptions)
{
    EXPECT_NE(createByName<Set>("MPermutationsTRVGenerator"), nullptr);
    Set set;
    // These are the default option bytes a fresh set stores.
    EXPECT_EQ(set.optionBytes().toHex(), ints({1, 0, 4, 1, 0, 1}).toHex());
    struct Case
    {
        QByteArray stored, normalised;
    };
    // The first case is already normal and must come back unchanged. In the third case a size of 7
    // comes back as 3.
    const Case cases[] = {
        {ints({1, 1, 9, 2, 1, 2}), ints({1, 1, 9, 2, 1, 2})},
        // A counting size of 19 would have no count in its window.
        {ints({1, 0, 19, 1, 0, 1}), ints({1, 0, 9, 1, 0, 1})},
        {ints({1, 0, 7, 0, 0, 1}), ints({1, 0, 3, 0, 0, 1})},
        {ints({1, 0, -2, 9, 4, 7}), ints({1, 0, 0, 1, 1, 0})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored.toHex().constData());
        Set read;
        ASSERT_TRUE(tryLoadObject(withOptionBytes<Set>(c.stored), read));
        EXPECT_EQ(read.optionBytes().toHex(), c.normalised.toHex());
        runtimeSrand(3);
        // Each normalised set must still make a question.
        EXPECT_NE(make(read), nullptr);
    }
    Set newer;
    // Changing the first byte from 1 to 2 makes loading fail.
    EXPECT_FALSE(tryLoadObject(withOptionBytes<Set>(ints({2, 0, 4, 1, 0, 1})), newer));
}

TEST(Permutations, CountWindowsOfTheSlider)
{
    struct Case
    {
        int position;
        qint64 lo, hi;
    };
    // Each slider position bounds n P r: position 0 stays within 2 to 90, position 6 within 672 to
    // 30240, and position 9 within 80640 to 3628800.
    const Case cases[] = {{0, 2, 90}, {6, 672, 30240}, {9, 80640, 3628800}};
    for (const Case& c : cases) {
        // Counting questions with no expressions, so only the permutation count itself is bounded.
        auto set = setWith(1, c.position, 0, 1, 0);
        runtimeSrand(20 + c.position);
        for (int i = 0; i < 200; ++i) {
            const auto q = make(*set);
            ASSERT_NE(q, nullptr);
            // itemCount and taken are read from the set after make, so they describe the question
            // just made.
            const qint64 count = exactPermutations(set->itemCount(), set->taken());
            EXPECT_GE(count, c.lo);
            EXPECT_LE(count, c.hi);
        }
    }
}

// Every question, both answer formats, every preset: the answer is
// recomputed from what the question shows.
TEST(Permutations, AnswersFollowFromTheQuestion)
{
    struct Options
    {
        int complexity, size, expressions, repeat;
    };
    // The options cover every listing size, counting with and without expressions, and letter
    // words under each repeat setting.
    const Options options[] = {{0, 0, 0, 0}, {0, 1, 0, 0}, {0, 2, 0, 0}, {0, 3, 0, 0},
                               {1, 0, 0, 1}, {1, 6, 1, 1}, {1, 9, 1, 1}, {2, 0, 0, 1},
                               {2, 4, 0, 0}, {2, 9, 1, 2}, {2, 9, 0, 0}};
    const int seeds = propertySeeds(60);
    for (const Options& o : options)
        for (int multiple : {0, 1}) {
            auto set = setWith(o.complexity, o.size, o.expressions, o.repeat, multiple);
            for (int seed = 0; seed < seeds; ++seed) {
                SCOPED_TRACE(testing::Message() << o.complexity << "/" << o.size << "/"
                                                << o.expressions << " seed " << seed);
                runtimeSrand(uint(seed));
                const auto q = make(*set);
                ASSERT_NE(q, nullptr);
                // Trailing space is 400 for multiple choice. Otherwise it is 2000 for listings and
                // 1300 for the other questions.
                EXPECT_EQ(q->spaceTrailing(), multiple ? 400 : o.complexity == 0 ? 2000 : 1300);
                const MMathList answer = q->choice(q->answerIndex());
                const QList<MMathList> choices = choicesOf(*q);
                const QString shown = q->question().plainText().toQString();
                if (o.complexity == 0) {
                    // A listing question reads as items separated by ", ", optionally followed by
                    // ", taken two at a time". The 8-character ", taken " is skipped before the
                    // number word, so "A, B, C, D, taken two at a time" gives n = 4 and r = 2.
                    const int takenAt = shown.indexOf(QStringLiteral(", taken "));
                    const QStringList items =
                        (takenAt > 0 ? shown.left(takenAt) : shown).split(QStringLiteral(", "));
                    const int n = items.size();
                    int r = n;
                    const char* numberWords[] = {"", "one", "two", "three", "four", "five"};
                    for (int k = 1; k <= 5 && takenAt > 0; ++k)
                        if (shown.mid(takenAt + 8) == QString(numberWords[k]) + " at a time")
                            r = k;
                    // A "taken" clause must name a number below n. An unrecognised number word
                    // leaves r = n and fails here.
                    ASSERT_TRUE(takenAt < 0 || r < n) << shown.toStdString();
                    // Every arrangement of r distinct shown items.
                    std::set<QString> expected;
                    // The expected arrangements are grown one step at a time by appending each
                    // item not yet used. Four items taken two at a time give 12 strings.
                    QStringList partial{QString()};
                    for (int step = 0; step < r; ++step) {
                        QStringList next;
                        for (const QString& p : partial)
                            for (const QString& item : items)
                                if (!p.contains(item))
                                    next << p + item;
                        partial = next;
                    }
                    expected.insert(partial.begin(), partial.end());
                    const QStringList lines = linesOf(answer);
                    EXPECT_EQ(std::set<QString>(lines.begin(), lines.end()), expected);
                    // The size check catches duplicate lines, which the set comparison would hide.
                    EXPECT_EQ(lines.size(), int(expected.size()));
                    EXPECT_GE(choices.size(), 2);
                    continue;
                }
                qint64 value = 0;
                // For letter questions the shown text is the word. Repeat setting 1 allows either
                // case, 0 forbids repeated letters and 2 requires them.
                if (o.complexity == 2) {
                    if (o.repeat != 1) {
                        EXPECT_EQ(hasRepeatedLetter(CString(shown)), o.repeat == 2);
                    }
                    value = exactArrangements(shown);
                } else {
                    // The count is n P r, then the shown operation is applied: kind 0 adds the
                    // operand, 1 multiplies by it, and 2 divides by it, which must be exact.
                    value = exactPermutations(set->itemCount(), set->taken());
                    if (set->expressionKind() == 0)
                        value += set->expressionOperand();
                    else if (set->expressionKind() == 1)
                        value *= set->expressionOperand();
                    else if (set->expressionKind() == 2) {
                        ASSERT_EQ(value % set->expressionOperand(), 0);
                        value /= set->expressionOperand();
                    }
                    double evaluated = 0;
                    const MExpression* e = q->question().getAt(0)->expression();
                    ASSERT_NE(e, nullptr);
                    // Only a question whose first item evaluates is checked against the recomputed
                    // value.
                    if (e->evaluate(evaluated)) {
                        EXPECT_EQ(qint64(evaluated), value);
                    }
                }
                bool ok = false;
                // The answer text must parse as a count equal to the recomputed value.
                EXPECT_EQ(shownCount(answer.plainText().toQString(), &ok), value);
                EXPECT_TRUE(ok);
                ASSERT_EQ(choices.size(), 5);
                std::set<qint64> values;
                // All five choices must parse, stay within the int range, and be pairwise
                // different.
                for (const MMathList& c : choices) {
                    const qint64 v = shownCount(c.plainText().toQString(), &ok);
                    EXPECT_TRUE(ok) << c.plainText().toQString().toStdString();
                    EXPECT_LE(v, qint64(INT_MAX));
                    values.insert(v);
                }
                EXPECT_EQ(values.size(), 5u);
            }
        }
}

} // namespace permutations_test
