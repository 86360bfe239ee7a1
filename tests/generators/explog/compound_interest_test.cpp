// "Compound interest": the stored options byte for byte, options read from
// damaged files, the texts of amounts, and the questions of every option
// combination over many seeds, each answer recomputed from the numbers the
// question states.

#include "trig_support.h"

#include "Common/containers/MVerticalList.h"
#include "document/MExpQuestion.h"
#include "generators/explog/MCompoundInterestGenerator.h"
#include "support/object_archive.h"
#include "util/core/Random.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace compound_interest_test {

namespace {

using Record = MCompoundInterestOptionsRecord;
using Set = MCompoundInterestGenerator;

// The plain text of a list; a wrapped text's lines joined by spaces.
QString plain(const MMathList& list)
{
    QStringList parts;
    for (int i = 0; i < list.getCount(); ++i) {
        const MMathObject* item = list.getAt(i);
        // A wrapped text is read line by line, each trimmed, so a sentence split across lines
        // still matches the patterns below.
        if (const MVerticalList* lines = item->verticalList()) {
            for (int k = 0; k < lines->getCount(); ++k)
                parts << plain(*lines->line(k)).trimmed();
        } else {
            parts << MMathList(*item).plainText().toQString();
        }
    }
    return parts.join(' ');
}

// "$12,345.67" as a number.
double money(QString text)
{
    // Removes the sign and the commas: "$12,345.67" gives 12345.67; text that is no number gives
    // 0.
    text.remove('$').remove(',');
    return text.toDouble();
}

// What a question states, read back from its sentence.
struct Stated
{
    // -1 marks a number the sentence does not state.
    double principal = -1, rate = -1, perYear = -1, years = -1, balance = -1;
    bool continuously = false;
    QString account;
};

Stated readSentence(const QString& sentence)
{
    Stated s;
    static const QRegularExpression invests("invests (\\$[0-9,]+) in a (\\w+) account");
    // The account is matched on its own so it is still found when no invested amount is stated, as
    // when the principal is the answer.
    static const QRegularExpression account("in a (\\w+) account");
    static const QRegularExpression rate("rate of ([0-9.]+)%");
    static const QRegularExpression times("compounded ([0-9]+) times per year");
    // The two spellings fill different groups, so the years come from whichever group is not
    // empty.
    static const QRegularExpression after("after ([0-9]+) years|After ([0-9]+) years");
    // Only an amount with cents counts as the balance; group 2 holds it, group 1 the verb.
    static const QRegularExpression reach("(reach|reaches) (\\$[0-9,]+\\.[0-9]{2})");
    if (auto m = invests.match(sentence); m.hasMatch())
        s.principal = money(m.captured(1));
    if (auto m = account.match(sentence); m.hasMatch())
        s.account = m.captured(1);
    if (auto m = rate.match(sentence); m.hasMatch())
        s.rate = m.captured(1).toDouble() / 100;
    s.continuously = sentence.contains("compounded continuously");
    if (auto m = times.match(sentence); m.hasMatch())
        s.perYear = m.captured(1).toDouble();
    if (auto m = after.match(sentence); m.hasMatch())
        s.years = (m.captured(1).isEmpty() ? m.captured(2) : m.captured(1)).toDouble();
    if (auto m = reach.match(sentence); m.hasMatch())
        s.balance = money(m.captured(2));
    return s;
}

// The growth factor of one dollar, computed on its own terms.
double growth(double rate, double perYear, double years, bool continuously)
{
    // Continuous compounding grows by e^(rt), otherwise by (1 + r/n)^(nt); for example r = 0.06, n
    // = 12, t = 1 gives 1.005^12, about 1.0617.
    if (continuously)
        return std::exp(rate * years);
    return std::pow(1 + rate / perYear, perYear * years);
}

} // namespace

TEST(CompoundInterest, OptionBytesAfterTheBaseRecord)
{
    Set set;
    // The five values are the version, then, as the second expectation shows, the answer format,
    // the continuous flag, the solve-for index and the non-integer-rates flag.
    EXPECT_EQ(set.optionBytes().toHex(), ints({1, 0, 1, 0, 0}).toHex());
    set.setAnswerFormat(MQuestion::kMultipleChoice);
    set.record.continuous = 0;
    set.record.solveFor = Record::kRate;
    set.record.nonIntegerRates = 1;
    // Multiple choice turns the second value to 1 and kRate stores as 2.
    EXPECT_EQ(set.optionBytes().toHex(), ints({1, 1, 0, 2, 1}).toHex());
}

TEST(CompoundInterest, OptionsReadFromAFileTakeTheDialogsRules)
{
    struct Case
    {
        QByteArray stored;
        QByteArray normalised;
    };
    // The middle case also shows the flags: continuous 5 and non-integer 2 both read as 1.
    const Case cases[] = {
        {ints({1, 1, 0, 3, 1}), ints({1, 1, 0, 3, 1})},
        {ints({1, 0, 5, 4, 2}), ints({1, 0, 1, 0, 1})},  // solve-for past the group
        {ints({1, 0, 1, -1, 0}), ints({1, 0, 1, 0, 0})}, // a negative index
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored.toHex().constData());
        Set set;
        ASSERT_TRUE(tryLoadObject(withOptionBytes<Set>(c.stored), set));
        EXPECT_EQ(set.optionBytes().toHex(), c.normalised.toHex());
        // Each normalised record must still produce a question with a nonempty first choice.
        std::unique_ptr<MQuestion> q(set.produceQuestion());
        ASSERT_NE(q, nullptr);
        EXPECT_FALSE(plain(static_cast<MExpQuestion*>(q.get())->choice(0)).isEmpty());
    }
    // A newer record changes nothing.
    Set set;
    set.record.solveFor = Record::kTime;
    // tryLoadObject reports the newer version by returning false, and the record keeps kTime.
    EXPECT_FALSE(tryLoadObject(withOptionBytes<Set>(ints({2, 0, 1, 0, 0})), set));
    EXPECT_EQ(set.record.solveFor, Record::kTime);
}

TEST(CompoundInterest, AmountsHaveADollarSignAndThousandsCommas)
{
    EXPECT_EQ(Set::dollars(5000, false), CString("$5,000"));
    EXPECT_EQ(Set::dollars(999, false), CString("$999"));
    // With cents the amount is rounded to two places: 12345.678 gives ".68" and 1234567.5 gives
    // ".50".
    EXPECT_EQ(Set::dollars(12345.678, true), CString("$12,345.68"));
    EXPECT_EQ(Set::dollars(1234567.5, true), CString("$1,234,567.50"));
}

// Every combination of options over many seeds: the answer follows from
// what the sentence states, the account is a retirement account exactly
// after more than 12 years, and the wrong choices are other values of the
// same kind.
TEST(CompoundInterest, AnswersFollowFromTheStatedNumbers)
{
    const int seeds = scaledSeeds(120, 10);
    for (int solveFor = 0; solveFor < 4; ++solveFor)
        for (int continuous = 0; continuous < 2; ++continuous)
            for (int nonInteger = 0; nonInteger < 2; ++nonInteger) {
                // The trace prints the three indices run together, for example "210".
                SCOPED_TRACE(testing::Message() << solveFor << continuous << nonInteger);
                Set set;
                set.record.solveFor = solveFor;
                set.record.continuous = continuous;
                set.record.nonIntegerRates = nonInteger;
                set.setAnswerFormat(MQuestion::kMultipleChoice);
                for (int seed = 1; seed <= seeds; ++seed) {
                    runtimeSrand(seed);
                    std::unique_ptr<MQuestion> made(set.produceQuestion());
                    ASSERT_NE(made, nullptr);
                    const auto* q = static_cast<const MExpQuestion*>(made.get());
                    const QString sentence = plain(q->question());
                    const Stated s = readSentence(sentence);
                    const QString answer = plain(q->choice(q->answerIndex()));
                    EXPECT_EQ(s.continuously, continuous == 1) << sentence.toStdString();
                    // Periodic compounding needs a positive count per year, since growth divides
                    // by it.
                    ASSERT_TRUE(s.continuously || s.perYear > 0) << sentence.toStdString();
                    switch (solveFor) {
                    case 0: {
                        ASSERT_TRUE(answer.startsWith('$'));
                        const double expected =
                            s.principal * growth(s.rate, s.perYear, s.years, s.continuously);
                        // The tolerance of 0.006 allows for the answer's rounding to cents.
                        EXPECT_NEAR(money(answer), expected, 0.006) << sentence.toStdString();
                        EXPECT_EQ(s.account, s.years > 12 ? "retirement" : "savings");
                        break;
                    }
                    case 1: {
                        ASSERT_TRUE(answer.endsWith(" years")) << answer.toStdString();
                        // Solving P(1 + r/n)^(nt) = B for t gives t = ln(B/P) / (n ln(1 + r/n));
                        // for example P = 1000, B = 2000, r = 0.07 compounded continuously gives
                        // ln 2 / 0.07, about 9.9, shown as 10 years.
                        const double perYearFactor =
                            s.continuously ? s.rate : s.perYear * std::log1p(s.rate / s.perYear);
                        const double t = std::log(s.balance / s.principal) / perYearFactor;
                        EXPECT_EQ(answer.split(' ').first().toInt(), std::lround(t))
                            << sentence.toStdString();
                        // The account follows the rounded number of years, the same rule as the
                        // stated years in the first case.
                        EXPECT_EQ(s.account, std::lround(t) > 12 ? "retirement" : "savings");
                        break;
                    }
                    case 2: {
                        ASSERT_TRUE(answer.endsWith('%'));
                        // The rate by bisection on the balance.
                        double lo = 0, hi = 1;
                        // The balance grows with the rate, so a hundred halvings of [0, 1] pin the
                        // rate far below the shown precision.
                        for (int i = 0; i < 100; ++i) {
                            const double mid = (lo + hi) / 2;
                            if (s.principal * growth(mid, s.perYear, s.years, s.continuously) <
                                s.balance)
                                lo = mid;
                            else
                                hi = mid;
                        }
                        const double shown = QString(answer).remove('%').toDouble();
                        const double step = nonInteger ? 0.01 : 1;
                        // The rate is rounded to whole percents, or to hundredths when non-integer
                        // rates are on: 0.04237 shows as 4 or 4.24.
                        EXPECT_NEAR(shown, std::round(lo * 100 / step) * step, 1e-9)
                            << sentence.toStdString();
                        EXPECT_EQ(answer.contains('.'), nonInteger == 1);
                        break;
                    }
                    default: {
                        ASSERT_TRUE(answer.startsWith('$'));
                        const double p =
                            s.balance / growth(s.rate, s.perYear, s.years, s.continuously);
                        // The principal is compared in whole dollars, and the answer shows no
                        // cents.
                        EXPECT_EQ(std::lround(money(answer)), std::lround(p))
                            << sentence.toStdString();
                        EXPECT_FALSE(answer.contains('.'));
                        break;
                    }
                    }
                    // Five distinct choices of the answer's kind.
                    for (int i = 0; i < 5; ++i) {
                        const QString choice = plain(q->choice(i));
                        EXPECT_EQ(choice.startsWith('$'), answer.startsWith('$'))
                            << choice.toStdString();
                        EXPECT_EQ(choice.endsWith('%'), answer.endsWith('%'))
                            << choice.toStdString();
                        EXPECT_EQ(choice.endsWith("years"), answer.endsWith("years"));
                        if (solveFor == 1) {
                            // Every time choice is at least two years.
                            EXPECT_GE(choice.split(' ').first().toInt(), 2);
                        }
                        // Each choice is compared with every earlier one, so all five are
                        // distinct.
                        for (int j = 0; j < i; ++j) {
                            EXPECT_NE(choice, plain(q->choice(j)));
                        }
                    }
                }
                EXPECT_EQ(set.description(), CString("Compound Interest"));
                // This topic has no default directions, unlike the rotations.
                EXPECT_TRUE(set.defaultDirections().IsEmpty());
            }
}

} // namespace compound_interest_test
