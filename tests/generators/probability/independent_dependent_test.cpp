// "Independent and dependent events": the stored options byte for byte,
// options read from damaged files, and the questions over many seeds: each
// answer is found again by solving the two-event algebra from the shown
// statements alone.

#include "probability_support.h"

#include "Common/expression/MExpression.h"
#include "generators/probability/MProbabilityIndependentDependentTRVGenerator.h"
#include "support/object_archive.h"
#include "support/property_seeds.h"
#include "util/core/Random.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <optional>

namespace independent_dependent_test {

namespace {

using Set = MProbabilityIndependentDependentTRVGenerator;

// The statements of a question as event -> value (nullopt for the asked
// one), read from its items: "P", "(", the event's items, ") = ", the value.
struct Statements
{
    // Keys are the joined event items, for example "A and B" or "A|B". A repeated event overwrites
    // its earlier value.
    std::map<QString, std::optional<double>> values;
    // Stays empty when no value item is "?", which the test expects for complexity 0.
    QString asked;
};

// Scans the items with two flags: inEvent gathers text between "(" and ") = ", and valueNext makes
// the following item the value. Items outside both, such as "P", are skipped.
Statements readStatements(const MMathList& list)
{
    Statements out;
    QString event;
    bool inEvent = false;
    bool valueNext = false;
    for (int i = 0; i < list.getCount(); ++i) {
        const MMathObject* item = list.getAt(i);
        // Each item is wrapped in a one-item list to get its plain text.
        const QString text = MMathList(*item).plainText().toQString();
        if (valueNext) {
            valueNext = false;
            if (text == QLatin1String("?")) {
                out.values[event] = std::nullopt;
                out.asked = event;
            } else {
                double v = 0;
                const MExpression* e = item->expression();
                // A value that does not evaluate records a test failure but still stores 0, so the
                // scan goes on.
                EXPECT_TRUE(e && e->evaluate(v)) << text.toStdString();
                out.values[event] = v;
            }
            // The value item is consumed here so it is never read as "(" or ") = ".
            continue;
        }
        if (text == QLatin1String("(")) {
            inEvent = true;
            // Clearing here keeps text from the previous event out of the next key.
            event.clear();
        } else if (text == QLatin1String(") = ")) {
            inEvent = false;
            valueNext = true;
        } else if (inEvent) {
            event += text;
        }
    }
    return out;
}

// A, B and A and B from what is known, with the independence rule when the
// events are said to be independent.
struct Solved
{
    // Each member stays nullopt until it is shown or derived.
    std::optional<double> a, b, ab, aOrB, aGivenB, bGivenA;
};

Solved solve(const Statements& s, bool independent)
{
    Solved v;
    // Gives nullopt both for an event that is not shown and for the asked one.
    auto known = [&s](const char* name) -> std::optional<double> {
        auto it = s.values.find(QString::fromUtf8(name));
        return it == s.values.end() ? std::nullopt : it->second;
    };
    v.a = known("A");
    v.b = known("B");
    v.ab = known("A and B");
    v.aOrB = known("A or B");
    v.aGivenB = known("A|B");
    v.bGivenA = known("B|A");
    // A complement fixes its event, so "not A" = 0.3 gives a = 0.7, even if A is also shown.
    if (auto n = known("not A"))
        v.a = 1 - *n;
    if (auto n = known("not B"))
        v.b = 1 - *n;
    // Several rounds let a value found by a later rule feed an earlier one. For dependent events
    // with b = 0.5, P(A|B) = 0.4 and A or B = 0.7, round one gives ab = 0.2 and round two gives a
    // = 0.7 - 0.5 + 0.2 = 0.4.
    for (int round = 0; round < 4; ++round) {
        // The independence rules apply only when the caller says the events are independent.
        // Otherwise only the general identities below are used.
        if (independent) {
            if (v.a && v.b && !v.ab)
                v.ab = *v.a * *v.b;
            if (v.ab && v.a && !v.b)
                v.b = *v.ab / *v.a;
            if (v.ab && v.b && !v.a)
                v.a = *v.ab / *v.b;
            // For independent events, P(A|B) = P(A) and P(B|A) = P(B).
            if (v.aGivenB && !v.a)
                v.a = v.aGivenB;
            if (v.bGivenA && !v.b)
                v.b = v.bGivenA;
            // A or B = a + b - ab with ab = a b.
            if (v.b && v.aOrB && !v.a)
                v.a = (*v.aOrB - *v.b) / (1 - *v.b);
            if (v.a && v.aOrB && !v.b)
                v.b = (*v.aOrB - *v.a) / (1 - *v.a);
        }
        // Inclusion-exclusion: a = 0.5, b = 0.4 and A or B = 0.7 give ab = 0.2. The next two lines
        // solve the same identity for b and a.
        if (v.a && v.b && v.aOrB && !v.ab)
            v.ab = *v.a + *v.b - *v.aOrB;
        if (v.a && v.ab && v.aOrB && !v.b)
            v.b = *v.aOrB - *v.a + *v.ab;
        if (v.b && v.ab && v.aOrB && !v.a)
            v.a = *v.aOrB - *v.b + *v.ab;
        // A or B = a + b - a P(B|A), and its mirror.
        if (v.b && v.aOrB && v.bGivenA && !v.a)
            v.a = (*v.aOrB - *v.b) / (1 - *v.bGivenA);
        if (v.a && v.aOrB && v.aGivenB && !v.b)
            v.b = (*v.aOrB - *v.a) / (1 - *v.aGivenB);
        // Multiplication rule: ab = P(A|B) b. The lines after it apply the mirror form and solve
        // each for the missing factor.
        if (v.aGivenB && v.b && !v.ab)
            v.ab = *v.aGivenB * *v.b;
        if (v.bGivenA && v.a && !v.ab)
            v.ab = *v.bGivenA * *v.a;
        if (v.aGivenB && v.ab && !v.b)
            v.b = *v.ab / *v.aGivenB;
        if (v.bGivenA && v.ab && !v.a)
            v.a = *v.ab / *v.bGivenA;
    }
    // Anything still unknown stays nullopt, and the caller turns that into a failed assertion.
    return v;
}

} // namespace

TEST(IndependentDependent, OptionBytesAndStoredOptions)
{
    // The generator must be creatable from its class name.
    EXPECT_NE(createByName<Set>("MProbabilityIndependentDependentTRVGenerator"), nullptr);
    Set set;
    // These are the default option bytes a fresh set stores.
    EXPECT_EQ(set.optionBytes().toHex(), ints({1, 0, 0, 0, 0, 1, 0, 0, 0}).toHex());
    struct Case
    {
        QByteArray stored, normalised;
    };
    const Case cases[] = {
        {ints({1, 1, 1, 1, 1, 0, 1, 1, 1}), ints({1, 1, 1, 1, 1, 0, 1, 1, 1})},
        // Dependent events test no rule; some rule otherwise; a complexity
        // outside the dialog's decides independence.
        {ints({1, 0, 0, 0, 2, 1, 1, 0, 0}), ints({1, 0, 0, 0, 2, 0, 0, 0, 0})},
        {ints({1, 0, 0, 0, 1, 0, 0, 0, 0}), ints({1, 0, 0, 0, 1, 1, 0, 0, 0})},
        {ints({1, 0, 4, -1, 7, 3, 0, 9, 2}), ints({1, 0, 0, 0, 0, 1, 0, 1, 1})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored.toHex().constData());
        Set read;
        // Reading then writing back must give the normalised bytes, and the set must still make a
        // question with a non-empty answer.
        ASSERT_TRUE(tryLoadObject(withOptionBytes<Set>(c.stored), read));
        EXPECT_EQ(read.optionBytes().toHex(), c.normalised.toHex());
        // The seed is reset for each case so each generated question is repeatable.
        runtimeSrand(3);
        const auto q = make(read);
        ASSERT_NE(q, nullptr);
        EXPECT_GT(q->choice(q->answerIndex()).getCount(), 0);
    }
    Set newer;
    // Changing the first byte from 1 to 2 makes loading fail.
    EXPECT_FALSE(tryLoadObject(withOptionBytes<Set>(ints({2, 0, 0, 0, 0, 1, 0, 0, 0})), newer));
}

TEST(IndependentDependent, AnswersFollowFromTheStatements)
{
    using Record = MProbabilityIndependentDependentTRVOptionsRecord;
    std::vector<Record> options;
    // Rules run from 1 to 3 as a two-bit mask: 1 is multiplication only, 2 is conditional only, 3
    // is both. Mask 0 is skipped, so each record has a rule. This gives 3 × 3 × 2 × 2 = 36
    // records.
    for (int complexity = 0; complexity < 3; ++complexity)
        for (int rules = 1; rules <= 3; ++rules)
            for (int extra : {0, 1})
                for (int decimals : {0, 1}) {
                    Record r;
                    r.complexity = complexity;
                    r.ruleMultiplication = rules & 1;
                    r.ruleConditional = (rules >> 1) & 1;
                    r.allowComplement = extra;
                    r.allowUnion = extra;
                    r.numberFormat = decimals;
                    r.normalise();
                    options.push_back(r);
                }
    const int seeds = propertySeeds(30);
    for (const Record& o : options)
        for (int multiple : {0, 1}) {
            Set set;
            // Each record is tried with both answer formats.
            set.record = o;
            set.multipleChoice = multiple;
            for (int seed = 0; seed < seeds; ++seed) {
                SCOPED_TRACE(testing::Message()
                             << o.complexity << " " << o.ruleMultiplication << o.ruleConditional
                             << o.allowUnion << " seed " << seed);
                runtimeSrand(uint(seed));
                const auto q = make(set);
                ASSERT_NE(q, nullptr);
                const Statements s = readStatements(q->question());
                const MMathList answer = q->choice(q->answerIndex());
                const QList<MMathList> choices = choicesOf(*q);
                // Complexity 0 asks whether the events are independent, so no value is "?". The
                // answer must match whether ab equals a b within 1e-9. For example, a = 0.5, b =
                // 0.4 and ab = 0.2 give "Independent".
                if (o.complexity == 0) {
                    EXPECT_TRUE(s.asked.isEmpty());
                    const Solved v = solve(s, false);
                    ASSERT_TRUE(v.a && v.b && v.ab);
                    const bool independent = std::fabs(*v.ab - *v.a * *v.b) < 1e-9;
                    EXPECT_EQ(answer.plainText().toQString(),
                              independent ? QString("Independent") : QString("Dependent"));
                    EXPECT_EQ(choices.size(), 2);
                    continue;
                }
                ASSERT_FALSE(s.asked.isEmpty());
                // Only complexity 1 may use the independence rules, so answers at complexity 2
                // must follow from the general identities alone.
                const Solved v = solve(s, o.complexity == 1);
                std::optional<double> expected;
                const QString& a = s.asked;
                // The expected value is built from the solved quantities, for example A|B = ab /
                // b. Each branch is guarded, so an unsolved input leaves expected empty and fails
                // below with the question text.
                if (a == "A")
                    expected = v.a;
                else if (a == "B")
                    expected = v.b;
                else if (a == "not A" && v.a)
                    expected = 1 - *v.a;
                else if (a == "not B" && v.b)
                    expected = 1 - *v.b;
                else if (a == "A and B")
                    expected = v.ab;
                else if (a == "A or B" && v.a && v.b && v.ab)
                    expected = *v.a + *v.b - *v.ab;
                else if (a == "A|B" && v.ab && v.b)
                    expected = *v.ab / *v.b;
                else if (a == "B|A" && v.ab && v.a)
                    expected = *v.ab / *v.a;
                ASSERT_TRUE(expected.has_value())
                    << a.toStdString() << " | "
                    << q->question().plainText().toQString().toStdString();
                double shown = 0;
                // The first answer item must evaluate to the expected number.
                ASSERT_TRUE(answer.getAt(0)->expression()->evaluate(shown));
                EXPECT_NEAR(shown, *expected, 1e-9) << a.toStdString();
                // In decimal format, the answer text must contain no fraction slash.
                if (o.numberFormat == 1) {
                    EXPECT_FALSE(answer.plainText().toQString().contains('/'));
                }
                EXPECT_EQ(choices.size(), 5);
                EXPECT_EQ(q->spaceTrailing(), 800);
            }
        }
}

} // namespace independent_dependent_test
