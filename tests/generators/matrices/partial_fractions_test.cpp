// "Partial fraction decomposition": the stored options, the description,
// and the questions over many seeds, each answer recombined exactly against
// the shown function.

#include "matrices_support.h"

#include "document/MExpQuestion.h"
#include "generators/matrices/MPartialFractionsGenerator.h"
#include "util/core/Random.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>

namespace partial_fractions_test {

namespace {

using Record = MPartialFractionsOptionsRecord;
using Set = MPartialFractionsGenerator;

// The stored record: version, multiple choice, four flags, three ints.
QByteArray optionBytes(qint32 choice, std::initializer_list<char> flags,
                       std::initializer_list<qint32> frequencies)
{
    // The version (1) and the answer-format int come first. The flags that follow are appended one
    // byte each, not as ints.
    QByteArray bytes = ints({1, choice});
    for (char f : flags)
        bytes.append(f);
    return bytes + ints(frequencies);
}

// An exact fraction wide enough for a rational function's values at small
// whole numbers.
struct Wide
{
    // Values of products of several denominators at points up to 12 are cross-multiplied before
    // reducing, so 128 bits leave room to spare.
    __int128 n = 0;
    __int128 d = 1;

    // Euclid's algorithm on the absolute values. gcd(0, d) is |d|, so a zero numerator reduces to
    // 0/1.
    static __int128 gcd(__int128 a, __int128 b)
    {
        if (a < 0)
            a = -a;
        if (b < 0)
            b = -b;
        while (b != 0) {
            const __int128 t = a % b;
            a = b;
            b = t;
        }
        return a;
    }
    // Keeps every value canonical: the sign is moved to the numerator and the fraction is cut to
    // lowest terms. For example, Wide(6, -4) becomes -3/2 and Wide(0, 7) becomes 0/1.
    Wide(__int128 numerator = 0, __int128 denominator = 1) : n(numerator), d(denominator)
    {
        if (d < 0) {
            n = -n;
            d = -d;
        }
        const __int128 g = gcd(n, d);
        if (g > 1) {
            n /= g;
            d /= g;
        }
    }
    // The unreduced sum goes back through the constructor, so the result is canonical again.
    Wide operator+(const Wide& o) const { return Wide(n * o.d + o.n * d, d * o.d); }
    // Comparing fields is exact equality only because both sides are canonical.
    bool operator==(const Wide& o) const { return n == o.n && d == o.d; }
};

// A whole-number value of an expression in x at a whole number.
long long valueAt(const MExpression& e, int t)
{
    // The value is checked to be whole before the cast. Doubles hold whole numbers of this size
    // exactly.
    double v = 0;
    // The variable is named 'x', so any other letter in the expression makes evaluation fail.
    EXPECT_TRUE(e.evaluateAt(double(t), v, 'x'));
    EXPECT_EQ(v, std::trunc(v));
    return static_cast<long long>(v);
}

// One fraction of an answer: a whole numerator over base^power.
struct Term
{
    // Only whole numerators are read, so a linear numerator over a quadratic base makes
    // readDecomposition fail.
    long long numerator = 0;
    // denominator is the whole shown denominator, kept for evaluation. base and power are its
    // split, so (x + 1)^2 gives base x + 1 and power 2.
    MExpression denominator;
    MExpression base;
    int power = 1;
};

struct Decomposition
{
    long long whole = 0;
    std::vector<Term> terms;
};

// Reads an answer as a sum of a whole number and fractions; false when it
// is anything else.
bool readDecomposition(const MExpression& e, Decomposition& out)
{
    // A lone fraction or whole number that is not a sum is read as a one-part sum.
    std::vector<const MExpression*> parts;
    if (e.nodeType() == MExpression::Sum) {
        for (int i = 0; i < e.childCount(); ++i)
            parts.push_back(e.child(i));
    } else {
        parts.push_back(&e);
    }
    for (const MExpression* part : parts) {
        int whole = 0;
        // A whole number is accepted only before any fraction and while no nonzero whole number
        // has been read. A second one, or one after a fraction, fails the read.
        if (part->getInteger(whole)) {
            if (out.whole != 0 || !out.terms.empty())
                return false;
            out.whole = whole;
            continue;
        }
        // Every other part must be a quotient with a whole-number numerator and a whole-number
        // exponent on its denominator.
        if (part->nodeType() != MExpression::Quotient)
            return false;
        Term term;
        int numerator = 0;
        if (!part->child(0)->getInteger(numerator))
            return false;
        term.numerator = numerator;
        term.denominator = *part->child(1);
        MExpression exponent;
        term.denominator.splitPower(term.base, exponent);
        if (!exponent.getInteger(term.power))
            return false;
        out.terms.push_back(term);
    }
    return true;
}

// The base's whole coefficients (a, b, c of a x^2 + b x + c) from its values.
std::array<long long, 3> coefficientsOf(const MExpression& base)
{
    // f(0) = c, f(1) = a + b + c and f(-1) = a - b + c, so a = (f(1) + f(-1))/2 - c and b = (f(1)
    // - f(-1))/2. For x^2 + 4, f is 4, 5, 5, giving 1, 0, 4. For 2x - 3, f is -3, -1, -5, giving
    // 0, 2, -3.
    const long long f0 = valueAt(base, 0);
    const long long f1 = valueAt(base, 1);
    const long long fm = valueAt(base, -1);
    // A fourth value at 2 must fit the same a, b, c, which catches a base of degree above two.
    EXPECT_EQ(valueAt(base, 2), 4 * ((f1 + fm) / 2 - f0) + 2 * ((f1 - fm) / 2) + f0);
    return {(f1 + fm) / 2 - f0, (f1 - fm) / 2, f0};
}

QString plain(const MMathList& list)
{
    return list.plainText().toQString();
}

} // namespace

TEST(PartialFractions, OptionBytesAndDamagedValues)
{
    Set set;
    // A new set writes the Medium defaults: free response, two and three counts, not factored,
    // frequencies 1, 1, 0.
    EXPECT_EQ(set.optionBytes().toHex(), optionBytes(0, {0, 1, 1, 0}, {1, 1, 0}).toHex());
    struct Case
    {
        const char* name;
        QByteArray stored;
        QByteArray written;
    };
    // The out-of-range frequencies 3, -1 and 9 come back as 1, 1, 0, and the choice 7 comes back
    // as 1. The flags are kept as stored.
    const Case cases[] = {
        {"as stored", optionBytes(1, {1, 0, 0, 1}, {0, 2, 2}),
         optionBytes(1, {1, 0, 0, 1}, {0, 2, 2})},
        {"frequencies out of range", optionBytes(7, {1, 1, 1, 1}, {3, -1, 9}),
         optionBytes(1, {1, 1, 1, 1}, {1, 1, 0})},
        // Kept as it was: questions then have two fractions.
        {"no count allowed", optionBytes(0, {0, 0, 0, 0}, {1, 1, 1}),
         optionBytes(0, {0, 0, 0, 0}, {1, 1, 1})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Set read;
        ASSERT_TRUE(tryLoadObject(withOptionBytes<Set>(c.stored), read));
        EXPECT_EQ(read.optionBytes().toHex(), c.written.toHex());
        // Each repaired set, even one with no count allowed, must still make a question carrying
        // the set's own first signature entry.
        runtimeSrand(5);
        std::unique_ptr<MQuestion> q(read.produceQuestion());
        ASSERT_NE(q, nullptr);
        EXPECT_EQ(q->signature()[0], 5019);
    }
    Set newer;
    // Version 2 replaces the first four bytes, and a version the set does not know is refused.
    EXPECT_FALSE(tryLoadObject(withOptionBytes<Set>(optionBytes(0, {0, 1, 1, 0}, {1, 1, 0})
                                                       .replace(0, 4, ints({2}))),
                               newer));
    Set cut;
    // A record cut off after three flag bytes is refused rather than read short.
    EXPECT_FALSE(tryLoadObject(withOptionBytes<Set>(ints({1, 0}) + QByteArray(3, '\1')), cut));
}

TEST(PartialFractions, TheDescriptionNamesTheAllowedCounts)
{
    struct Case
    {
        bool two, three, four;
        const char* description;
    };
    // Allowed counts are joined as "a or b" for two and "a, b, or c" for three. With none, the gap
    // before "Factors" is left with two spaces.
    for (const Case& c : {Case{true, true, false, "Partial Fractions - 2 or 3 Factors"},
                          Case{true, true, true, "Partial Fractions - 2, 3, or 4 Factors"},
                          Case{false, false, true, "Partial Fractions - 4 Factors"},
                          Case{true, false, true, "Partial Fractions - 2 or 4 Factors"},
                          Case{false, false, false, "Partial Fractions -  Factors"}}) {
        Record r;
        r.twoFactors = c.two;
        r.threeFactors = c.three;
        r.fourFactors = c.four;
        EXPECT_EQ(Set::descriptionFor(r), CString(c.description));
    }
}

// Every preset and a few hand-made mixes, free response and multiple choice.
TEST(PartialFractions, EveryAnswerRecombinesToTheShownFunction)
{
    using Preset = void (MPartialFractionsOptions::*)();
    struct Case
    {
        const char* name;
        Preset preset;
        int irreducible;
        int repeated;
        // The mixes run as multiple choice only.
        bool bothFormats;
    };
    // -1 keeps the preset's frequency, and 2 forces Always. The quadratic mixes also get four
    // fractions allowed, so several quadratic and repeated factors can fit.
    const Case cases[] = {
        {"Easy", &MPartialFractionsOptions::setEasyOptions, -1, -1, true},
        {"Medium", &MPartialFractionsOptions::setMediumOptions, -1, -1, true},
        {"Hard", &MPartialFractionsOptions::setHardOptions, -1, -1, true},
        {"Medium, quadratics always", &MPartialFractionsOptions::setMediumOptions, 2, 0, false},
        {"Medium, quadratics and repeats always", &MPartialFractionsOptions::setMediumOptions, 2,
         2, false},
    };
    for (const Case& c : cases) {
        for (int multipleChoice : {0, 1}) {
            if (!c.bothFormats && multipleChoice == 0)
                continue;
            SCOPED_TRACE(testing::Message() << c.name << ", multiple choice " << multipleChoice);
            Set set;
            auto* dialog = set.dialog();
            ASSERT_NE(dialog, nullptr);
            (dialog->*c.preset)();
            if (c.irreducible >= 0)
                dialog->record.irreducibleFrequency = c.irreducible;
            if (c.repeated >= 0)
                dialog->record.repeatedFrequency = c.repeated;
            // This turns on four fractions for the "quadratics" cases, before the copy below is
            // taken.
            if (std::string(c.name).find("quadratics") != std::string::npos)
                dialog->record.fourFactors = true;
            dialog->answerFormatIndex = multipleChoice;
            // This copy is what every question below is checked against.
            const Record options = dialog->record;
            SignatureLedger signatures;
            std::set<int> counts;
            int withX = 0;
            int withQuadratic = 0;
            const int seeds = scaledSeeds(200);
            for (unsigned seed = 1; seed <= unsigned(seeds); ++seed) {
                runtimeSrand(seed);
                std::unique_ptr<MQuestion> made(set.produceQuestion());
                auto* q = dynamic_cast<MExpQuestion*>(made.get());
                ASSERT_NE(q, nullptr) << seed;
                ASSERT_FALSE(q->isIllegal()) << seed;
                EXPECT_EQ(q->signature()[0], 5019);
                const QString shownText = plain(q->question());
                // Signature entries 1 to 6 are the key. The ledger fails if one key ever shows two
                // different question texts.
                const std::vector<int> key(q->signature() + 1, q->signature() + 7);
                EXPECT_TRUE(signatures.record(key, shownText))
                    << "same question, other signature, seed " << seed;

                // The question must be a single expression, which is then split into numerator and
                // denominator.
                const MExpression* shown =
                    q->question().getCount() == 1 ? q->question().getExpression() : nullptr;
                ASSERT_NE(shown, nullptr) << seed;
                MExpression n;
                MExpression d;
                // n and d are also evaluated point by point below, so d's zeros mark the
                // function's poles.
                shown->splitFraction(n, d);
                // Written from the highest power of x down.
                for (const MExpression* side : {&n, &d}) {
                    if (side->nodeType() != MExpression::Sum)
                        continue;
                    for (int i = 1; i < side->childCount(); ++i) {
                        EXPECT_GE(side->child(i - 1)->degree(false, false),
                                  side->child(i)->degree(false, false))
                            << shownText.toStdString();
                    }
                }
                // A factored denominator must be shown as a product, not expanded into a sum.
                if (options.factoredDenominator) {
                    EXPECT_EQ(d.nodeType(), MExpression::Product) << plain(q->question()).toStdString();
                }

                // answerIndex picks the correct choice in both formats.
                const MMathList& answer = q->choice(q->answerIndex());
                const MExpression* sum = answer.getCount() == 1 ? answer.getExpression() : nullptr;
                ASSERT_NE(sum, nullptr) << seed;
                Decomposition parts;
                ASSERT_TRUE(readDecomposition(*sum, parts)) << plain(answer).toStdString();
                const int count = int(parts.terms.size());
                counts.insert(count);
                // The count of fractions must be one the options allow.
                EXPECT_TRUE((count == 2 && options.twoFactors) ||
                            (count == 3 && options.threeFactors) ||
                            (count == 4 && options.fourFactors))
                    << count;
                // Proper Always means the answer has no whole part, and Never means it always has
                // one.
                if (options.properFrequency == Record::kAlways) {
                    EXPECT_EQ(parts.whole, 0) << seed;
                }
                if (options.properFrequency == Record::kNever) {
                    EXPECT_NE(parts.whole, 0) << seed;
                }
                EXPECT_LE(std::llabs(parts.whole), 2);

                // The denominators: distinct, of allowed bases, x counted.
                std::set<std::vector<long long>> distinct;
                bool anyQuadratic = false;
                for (const Term& t : parts.terms) {
                    EXPECT_NE(t.numerator, 0);
                    EXPECT_LE(std::llabs(t.numerator), 8);
                    const auto abc = coefficientsOf(t.base);
                    distinct.insert({abc[0], abc[1], abc[2], t.power});
                    // A quadratic base is always x^2 + c. c = 0, -1 and -4 are excluded because
                    // they give x^2, x^2 - 1 = (x - 1)(x + 1) and x^2 - 4, which factor. Values
                    // like -2 have no rational root, so they stay irreducible.
                    if (abc[0] == 1) {
                        anyQuadratic = true;
                        EXPECT_EQ(abc[1], 0);
                        EXPECT_TRUE(abc[2] != 0 && abc[2] != -1 && abc[2] != -4 &&
                                    std::llabs(abc[2]) <= 5)
                            << abc[2];
                        EXPECT_TRUE(options.irreducibleFrequency != Record::kNever);
                    } else {
                        // Otherwise the base is linear, p x + c0, with p in {1, 2, 3, 5}. A bare x
                        // is allowed only as x to the first power. Any other linear base has
                        // coprime coefficients, so 2x + 4 cannot appear.
                        EXPECT_EQ(abc[0], 0);
                        const long long p = abc[1];
                        const long long c0 = abc[2];
                        EXPECT_TRUE(p == 1 || p == 2 || p == 3 || p == 5) << p;
                        if (c0 == 0) {
                            EXPECT_EQ(p, 1);
                            EXPECT_EQ(t.power, 1);
                            ++withX;
                        } else {
                            EXPECT_LE(std::llabs(c0), 5);
                            EXPECT_EQ(std::gcd(p, c0 < 0 ? -c0 : c0), 1);
                        }
                    }
                    if (t.power > 1) {
                        EXPECT_TRUE(options.repeatedFrequency != Record::kNever);
                    }
                }
                withQuadratic += anyQuadratic;
                // No two fractions share a base and power.
                EXPECT_EQ(int(distinct.size()), count) << plain(answer).toStdString();

                // Recombined exactly at more whole numbers than any degree
                // the identity can have, poles left out.
                int points = 0;
                // Of the 25 points from -12 to 12, each zero of the shown denominator is skipped.
                // At every other point the answer's fractions are summed exactly and compared with
                // n(t)/d(t).
                for (int t = -12; t <= 12; ++t) {
                    const long long dt = valueAt(d, t);
                    if (dt == 0)
                        continue;
                    Wide total(parts.whole);
                    bool pole = false;
                    for (const Term& term : parts.terms) {
                        const long long v = valueAt(term.denominator, t);
                        if (v == 0) {
                            pole = true;
                            break;
                        }
                        total = total + Wide(term.numerator, v);
                    }
                    // A term's denominator that vanishes where d does not means the answer adds a
                    // pole.
                    ASSERT_FALSE(pole) << "a pole of a fraction that the function lacks";
                    EXPECT_TRUE(total == Wide(valueAt(n, t), dt))
                        << seed << " at " << t << ": " << shownText.toStdString() << " vs "
                        << plain(answer).toStdString();
                    ++points;
                }
                // With 25 points tried, at most eight may be skipped as poles.
                EXPECT_GE(points, 17);

                // Wrong choices: other decompositions, never the function.
                for (int i = 0; i < q->numChoices() && multipleChoice; ++i) {
                    if (i == q->answerIndex())
                        continue;
                    const MExpression* other = q->choice(i).getExpression();
                    ASSERT_NE(other, nullptr);
                    Decomposition wrong;
                    ASSERT_TRUE(readDecomposition(*other, wrong));
                    bool differs = false;
                    for (int t = -12; t <= 12 && !differs; ++t) {
                        const long long dt = valueAt(d, t);
                        if (dt == 0)
                            continue;
                        Wide total(wrong.whole);
                        bool pole = false;
                        for (const Term& term : wrong.terms) {
                            const long long v = valueAt(term.denominator, t);
                            pole = pole || v == 0;
                            if (!pole)
                                total = total + Wide(term.numerator, v);
                        }
                        // A wrong choice passes as soon as one point has a pole or a different
                        // exact value.
                        differs = pole || !(total == Wide(valueAt(n, t), dt));
                    }
                    EXPECT_TRUE(differs) << seed;
                }
            }
            EXPECT_TRUE(signatures.sharingIsRare()) << signatures.shared() << " shared";
            // withQuadratic counts questions with at least one quadratic base. Always must put one
            // in every question, and Never in none.
            if (options.irreducibleFrequency == Record::kAlways) {
                EXPECT_EQ(withQuadratic, seeds);
            }
            if (options.irreducibleFrequency == Record::kNever) {
                EXPECT_EQ(withQuadratic, 0);
            }
        }
    }
}

} // namespace partial_fractions_test
