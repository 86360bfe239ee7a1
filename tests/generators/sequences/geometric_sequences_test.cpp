// "Geometric sequences": the stored options byte for byte and their rules
// on load, the texts of the presets, and every question over many seeds
// checked by solving the sequence from what the question shows.

#include "sequence_support.h"

#include "document/MExpQuestion.h"
#include "generators/sequences/MGeometricSequencesTRVGenerator.h"
#include "util/core/Random.h"

#include <gtest/gtest.h>

#include <memory>
#include <algorithm>
#include <cmath>
#include <set>

namespace geometric_sequences_test {

namespace {

using Record = MGeometricSequencesOptionsRecord;
using Set = MGeometricSequencesTRVGenerator;
using Dialog = MGeometricSequencesTRVOptions;

// Rebuilds a sequence from its first term and ratio. term(k) multiplies a1 by r k-1 times: with a1
// 2 and r 3, term(1) is 2 and term(3) is 18. Any k below 2 gives a1.
struct Solved
{
    Rational a1;
    Rational r;
    Rational term(int k) const
    {
        Rational t = a1;
        for (int i = 1; i < k; ++i)
            t = t * r;
        return t;
    }
};

// Short text of a math list, used in failure messages.
std::string str(const MMathList& list)
{
    return shownText(list);
}

// The one rational k-th root of q for odd k, when it has one.
std::optional<Rational> oddRoot(const Rational& q, int k)
{
    // The floating-point root is only a guess. The exact k-th power is then tried for the guess
    // and its two neighbours to absorb rounding. For example, -8/27 with k 3 gives magnitudes 8
    // and 27, roots 2 and 3, and the result -2/3. The sign is carried through, which is only valid
    // for odd k.
    auto integerRoot = [k](long long v) -> std::optional<long long> {
        const long long magnitude = v < 0 ? -v : v;
        const long long guess = std::llround(std::pow(double(magnitude), 1.0 / k));
        for (long long c = std::max(0LL, guess - 1); c <= guess + 1; ++c) {
            long long power = 1;
            for (int i = 0; i < k; ++i)
                power *= c;
            if (power == magnitude)
                return v < 0 ? -c : c;
        }
        return std::nullopt;
    };
    const auto num = integerRoot(q.num);
    const auto den = integerRoot(q.den);
    if (!num || !den)
        return std::nullopt;
    return Rational(*num, *den);
}

// The ratio of a recursive formula's right side, a_(n-1) r, read from its
// text.
std::optional<Solved> solveFromRecursive(const MVerticalList& definition)
{
    // The definition has two lines: the step equation on top and the a_1 value below it.
    if (definition.getCount() != 2)
        return std::nullopt;
    const std::vector<MEquation> top = equationItems(*definition.line(0));
    const std::vector<MEquation> start = equationItems(*definition.line(1));
    if (top.size() != 1 || start.size() != 1 || termIndex(start[0].leftSide()) != 1)
        return std::nullopt;
    const auto step = recursiveStep(top[0]);
    const auto a1 = exactValue(start[0].rightSide());
    if (!step || !a1)
        return std::nullopt;
    // The step is applied to 1 and to 3. A pure multiplication by r gives r and 3r, while a step
    // such as a_(n-1) + 2 gives 3 and 5 and is rejected. This accepts only steps of the form
    // a_(n-1) r.
    const auto r = nextTerm(*step, Rational(1), 2);
    const auto r2 = nextTerm(*step, Rational(3), 5);
    if (!r || !r2 || *r2 != Rational(3) * *r)
        return std::nullopt;
    return Solved{*a1, *r};
}

// Solves a1 and r from the shown question; givenIndex receives the index of
// the (last) given term.
std::optional<Solved> solveFromQuestion(const Record& o, const MMathList& question, int& givenIndex,
                                        int& askedIndex)
{
    const MVerticalList* lines = onlyVerticalList(question);
    // The question has one line, plus a second "Find ..." line naming the asked term when a random
    // term is requested.
    if (!lines || lines->getCount() != (o.findRandomTerm ? 2 : 1))
        return std::nullopt;
    askedIndex = 0;
    if (o.findRandomTerm) {
        const std::vector<MExpression> find = expressionItems(*lines->line(1));
        if (leadingText(*lines->line(1)) != "Find " || find.size() != 1)
            return std::nullopt;
        // An unreadable term index leaves askedIndex at 0, which then fails the 9-to-12 range
        // check in expectAnswer.
        askedIndex = termIndex(find[0]).value_or(0);
    }
    const MMathList& first = *lines->line(0);
    const std::vector<MEquation> eqs = equationItems(first);
    givenIndex = 0;
    switch (o.given) {
    // The ratio is the second shown term over the first; a zero first term is rejected to avoid
    // dividing by zero. For example, 3, 6, 12, 24 gives a1 3 and r 2.
    case Record::kFirstFourTerms: {
        const std::vector<MExpression> terms = expressionItems(first);
        if (terms.size() != 4)
            return std::nullopt;
        const auto t0 = exactValue(terms[0]);
        const auto t1 = exactValue(terms[1]);
        if (!t0 || !t1 || t0->num == 0)
            return std::nullopt;
        return Solved{*t0, *t1 / *t0};
    }
    case Record::kExplicitFormula: {
        // The single equation's left side must not be one indexed term. The formula is then
        // evaluated at n = 1 and n = 2 to get a1 and the ratio.
        if (eqs.size() != 1 || termIndex(eqs[0].leftSide()))
            return std::nullopt;
        const auto a1 = valueAt(eqs[0].rightSide(), 1);
        const auto a2 = valueAt(eqs[0].rightSide(), 2);
        if (!a1 || !a2 || a1->num == 0)
            return std::nullopt;
        return Solved{*a1, *a2 / *a1};
    }
    case Record::kRecursiveFormula: {
        const MVerticalList* definition = onlyVerticalList(first);
        return definition ? solveFromRecursive(*definition) : std::nullopt;
    }
    case Record::kTwoTerms: {
        if (eqs.size() != 2)
            return std::nullopt;
        const auto i = termIndex(eqs[0].leftSide());
        const auto j = termIndex(eqs[1].leftSide());
        const auto vi = exactValue(eqs[0].rightSide());
        const auto vj = exactValue(eqs[1].rightSide());
        // An odd gap: one real ratio.
        if (!i || !j || !vi || !vj || vi->num == 0 || (*j - *i) % 2 == 0)
            return std::nullopt;
        // The two terms satisfy r^(j-i) = vj/vi. For a_2 = 6 and a_5 = 162, the gap 3 gives 162/6
        // = 27 and r = 3. Dividing a_2 by r once gives a1 = 2, and givenIndex becomes 5. A
        // negative gap uses the inverse quotient instead.
        const int gap = *j - *i;
        const auto r = gap > 0 ? oddRoot(*vj / *vi, gap) : oddRoot(*vi / *vj, -gap);
        if (!r || r->num == 0)
            return std::nullopt;
        Rational a1 = *vi;
        for (int k = 1; k < *i; ++k)
            a1 = a1 / *r;
        givenIndex = *j;
        return Solved{a1, *r};
    }
    default: {
        // The remaining kinds show one term equation followed by "r = value". a1 is recovered by
        // dividing the given term by r once for each step back to index 1.
        if (eqs.size() != 2 || str(MMathList(MMathObject(eqs[1].leftSide()))) != "r")
            return std::nullopt;
        const auto i = termIndex(eqs[0].leftSide());
        const auto vi = exactValue(eqs[0].rightSide());
        const auto r = exactValue(eqs[1].rightSide());
        if (!i || !vi || !r || r->num == 0)
            return std::nullopt;
        Rational a1 = *vi;
        for (int k = 1; k < *i; ++k)
            a1 = a1 / *r;
        givenIndex = *i;
        return Solved{a1, *r};
    }
    }
}

// Checks one answer line against the solved sequence; the label is read
// off first.
void expectTermRun(const MMathList& line, const Solved& s, int from, int count)
{
    const std::vector<MExpression> terms = expressionItems(line);
    // A term that can't be read is compared as -999999, so the mismatch is reported with the
    // line's text instead of stopping the check.
    ASSERT_EQ(int(terms.size()), count) << str(line);
    for (int k = 0; k < count; ++k)
        EXPECT_EQ(exactValue(terms[k]).value_or(Rational(-999999)), s.term(from + k))
            << str(line) << " term " << from + k;
}

void expectTermEquation(const MMathList& line, const Solved& s, int index)
{
    const std::vector<MEquation> eqs = equationItems(line);
    ASSERT_EQ(eqs.size(), 1u) << str(line);
    EXPECT_EQ(termIndex(eqs[0].leftSide()).value_or(-1), index) << str(line);
    EXPECT_EQ(exactValue(eqs[0].rightSide()).value_or(Rational(-999999)), s.term(index))
        << str(line);
}

void expectAnswer(const Record& o, const MMathList& answer, const Solved& s, int givenIndex,
                  int askedIndex)
{
    const MVerticalList* lines = onlyVerticalList(answer);
    ASSERT_NE(lines, nullptr) << str(answer);
    // State-if-geometric writes no line of its own, so one answer line is expected for each other
    // item. Labels appear only when there are two or more lines. For example, asking only for the
    // ratio gives a bare unlabelled equation.
    const int finding = o.itemCount() - o.stateIfGeometric;
    ASSERT_EQ(lines->getCount(), finding);
    const bool labels = finding >= 2;
    int n = 0;
    // next takes the lines in order, checks the label when one is named, and strips it when labels
    // are in use. The eighth and random terms pass null because their lines carry no label.
    auto next = [&](const char* label) {
        MMathList line = *lines->line(n++);
        if (label) {
            EXPECT_EQ(leadingText(line), labels ? label : "") << str(line);
            if (labels)
                line.removeAt(0);
        }
        return line;
    };
    // The items are read in a fixed order: ratio, first five, next three, eighth, random,
    // explicit, recursive. The generator must write them in this same order.
    if (o.findCommonRatio) {
        const std::vector<MEquation> eqs = equationItems(next("Common Ratio: "));
        ASSERT_EQ(eqs.size(), 1u);
        EXPECT_EQ(exactValue(eqs[0].rightSide()).value_or(Rational(-999999)), s.r);
    }
    if (o.findFirstFive)
        expectTermRun(next("First Five Terms: "), s, 1, 5);
    if (o.findNextThree)
        expectTermRun(next("Next 3 terms: "), s, givenIndex == 0 ? 5 : givenIndex + 1, 3);
    if (o.findEighthTerm)
        expectTermEquation(next(nullptr), s, 8);
    if (o.findRandomTerm) {
        EXPECT_GE(askedIndex, 9);
        EXPECT_LE(askedIndex, 12);
        expectTermEquation(next(nullptr), s, askedIndex);
    }
    if (o.writeExplicit) {
        const std::vector<MEquation> eqs = equationItems(next("Explicit: "));
        ASSERT_EQ(eqs.size(), 1u);
        // Matching the formula at n = 1, 2 and 7 ties it to both a1 and r beyond the first two
        // terms.
        for (int k : {1, 2, 7})
            EXPECT_EQ(valueAt(eqs[0].rightSide(), k).value_or(Rational(-999999)), s.term(k))
                << eqs[0].plainText().constData();
    }
    if (o.writeRecursive) {
        const MMathList line = next("Recursive: ");
        const MVerticalList* definition = onlyVerticalList(line);
        ASSERT_NE(definition, nullptr);
        // The recursive answer is solved the same way as a recursive question, and must give the
        // same a1 and r.
        const auto read = solveFromRecursive(*definition);
        ASSERT_TRUE(read.has_value()) << str(line);
        EXPECT_EQ(read->a1, s.a1);
        EXPECT_EQ(read->r, s.r);
    }
}

bool isTextAnswer(const MMathList& answer, const char* text)
{
    return answer.getCount() == 1 && answer.getAt(0)->text() &&
           std::string(answer.getAt(0)->text()->constData()) == text;
}

// Random option records: every given kind, items at random, the rules
// applied as the dialog applies them.
Record randomRecord(unsigned seed)
{
    // The seed is spread by a multiplier so that neighbouring seeds give different records. Each
    // of the eight items is on with a 35 percent chance, and normalise then keeps the record
    // within the dialog's rules, including at least one item.
    runtimeSrand(seed * 7919u);
    Record r;
    r.given = randomInt(0, 6);
    r.recursiveForm = randomInt(0, 1);
    r.integersOnly = randomInt(0, 1);
    for (int* item :
         {&r.stateIfGeometric, &r.findCommonRatio, &r.findFirstFive, &r.findNextThree,
          &r.findEighthTerm, &r.findRandomTerm, &r.writeExplicit, &r.writeRecursive})
        *item = randomChance(35) ? 1 : 0;
    r.normalise();
    return r;
}

} // namespace

TEST(GeometricSequences, OptionBytesAfterTheBaseRecord)
{
    Set set;
    // The default record's bytes come first. Choosing multiple choice and two given terms, then
    // normalising, must change the stored bytes as shown.
    EXPECT_EQ(set.optionBytes().toHex(), ints({1, 0, 0, 0, 1, 1, 1, 0, 0, 1, 0, 1, 0}).toHex());
    set.setAnswerFormat(MQuestion::kMultipleChoice);
    set.record.given = Record::kTwoTerms;
    set.record.normalise();
    EXPECT_EQ(set.optionBytes().toHex(), ints({1, 1, 3, 0, 1, 0, 1, 0, 0, 1, 0, 1, 0}).toHex());
    const auto byName = createByName<Set>("MGeometricSequencesTRVGenerator");
    ASSERT_NE(byName, nullptr);
    // A set built by its registered name must store the same options as one constructed directly.
    EXPECT_EQ(byName->optionBytes(), Set().optionBytes());
}

TEST(GeometricSequences, StoredOptionsTakeTheDialogsRules)
{
    struct Case
    {
        const char* why;
        QByteArray stored;
        QByteArray normalised;
    };
    const Case cases[] = {
        {"as stored", ints({1, 1, 0, 1, 0, 0, 1, 0, 1, 1, 1, 0, 1}),
         ints({1, 1, 0, 1, 0, 0, 1, 0, 1, 1, 1, 0, 1})},
        // A formula given cannot be asked whether it is geometric: the
        // answer would come from the previous question's sequence.
        {"state if geometric with a formula given", ints({1, 0, 1, 0, 1, 1, 1, 0, 0, 0, 0, 0, 0}),
         ints({1, 0, 1, 0, 1, 0, 1, 0, 0, 0, 0, 0, 0})},
        {"a given kind past the list", ints({1, 0, 9, 0, 1, 1, 1, 1, 1, 0, 0, 1, 0}),
         ints({1, 0, 0, 0, 1, 1, 1, 0, 1, 0, 0, 1, 0})},
        {"a negative given kind and form", ints({1, 0, -3, -1, 2, 0, 0, 0, 0, 0, 0, 0, 0}),
         ints({1, 0, 0, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0})},
        {"no item with a term and the ratio", ints({1, 0, 5, 0, 1, 1, 1, 0, 0, 0, 0, 0, 0}),
         ints({1, 0, 5, 0, 1, 0, 0, 1, 0, 0, 0, 0, 0})},
        {"items the given kind rules out", ints({1, 0, 2, 1, 0, 5, 5, 5, 5, 0, 0, 5, 5}),
         ints({1, 0, 2, 1, 0, 0, 1, 1, 0, 0, 0, 1, 0})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        Set set;
        // Loading applies the dialog's rules to the stored bytes. Every normalised record must
        // still produce a question.
        ASSERT_TRUE(tryLoadObject(withOptionBytes<Set>(c.stored), set));
        EXPECT_EQ(set.optionBytes().toHex(), c.normalised.toHex());
        runtimeSrand(3);
        const std::unique_ptr<MQuestion> q(set.produceQuestion());
        ASSERT_NE(q, nullptr);
    }
}

TEST(GeometricSequences, DamagedOrNewerRecordsChangeNoOption)
{
    const QByteArray good = ints({1, 1, 3, 0, 1, 0, 1, 0, 0, 1, 0, 1, 0});
    // The three inputs are: a changed leading option byte, four option bytes missing, and the
    // whole stored object cut to nine bytes.
    const QByteArray damaged[] = {
        withOptionBytes<Set>(ints({2, 1, 3, 0, 1, 0, 1, 0, 0, 1, 0, 1, 0})),
        withOptionBytes<Set>(good.left(good.size() - 4)),
        withOptionBytes<Set>(good).left(9),
    };
    for (const QByteArray& bytes : damaged) {
        Set set;
        const QByteArray before = set.optionBytes();
        EXPECT_FALSE(tryLoadObject(bytes, set));
        // A failed load leaves every option as it was; nothing is partly applied.
        EXPECT_EQ(set.optionBytes(), before);
    }
}

TEST(GeometricSequences, PresetTextsAndTheirFallbacks)
{
    Dialog dialog;
    dialog.setEasyOptions();
    const Record easy = dialog.record;
    EXPECT_EQ(Set::findList(easy), CString("the common ratio"));
    // The long form has 65 characters.
    EXPECT_EQ(Set::descriptionFor(easy), CString("Geometric Seq.: Find the common ratio"));

    dialog.setMediumOptions();
    const Record medium = dialog.record;
    EXPECT_EQ(Set::findList(medium), CString("the first five terms and the 8th term"));
    // Both longer forms pass 55 characters.
    EXPECT_EQ(Set::descriptionFor(medium), CString("Geometric Seq.: Given the Explicit Formula"));

    // Two given terms with the state, ratio and explicit items cleared leaves only the default
    // eighth-term item, which is short enough to name in the description.
    Record short8;
    short8.given = Record::kTwoTerms;
    short8.stateIfGeometric = short8.findCommonRatio = short8.writeExplicit = 0;
    short8.normalise();
    EXPECT_EQ(Set::descriptionFor(short8), CString("Geometric Seq.: Given Two Terms; Find the 8th "
                                                   "term"));

    Record three;
    three.given = Record::kRatioAndFirst;
    three.stateIfGeometric = three.findCommonRatio = three.writeExplicit = 0;
    three.findFirstFive = three.findEighthTerm = three.findNextThree = 1;
    three.normalise();
    // The next-three item comes last whatever its place in the dialog.
    EXPECT_EQ(Set::findList(three),
              CString("the first five terms, the 8th term, and the three terms in the sequence "
                      "after the last one given"));
    EXPECT_EQ(Set::descriptionFor(three),
              CString("Geometric Seq.: Given the 1st Term & Common Ratio"));

    Record allItems;
    allItems.given = Record::kRatioAndTerm;
    allItems.findFirstFive = allItems.findNextThree = allItems.findRandomTerm =
        allItems.writeRecursive = 1;
    allItems.normalise();
    EXPECT_EQ(Set::descriptionFor(allItems), CString("Geometric Seq.: Given Any Term & Common Ratio"));

    Record onlyState;
    // Clearing the three default items leaves only state-if-geometric, which gets its own
    // description.
    onlyState.findCommonRatio = onlyState.findEighthTerm = onlyState.writeExplicit = 0;
    EXPECT_EQ(Set::descriptionFor(onlyState), CString("Identifying Geometric Sequences"));
}

TEST(GeometricSequences, DirectionsAndPromptOfThePresets)
{
    struct Case
    {
        void (Dialog::*preset)();
        const char* directions;
        const char* prompt;
    };
    const Case cases[] = {
        {&Dialog::setEasyOptions,
         "Determine if the sequence is geometric.  If it is, find the common ratio.",
         "Find the common ratio:"},
        {&Dialog::setMediumOptions,
         "Given the explicit formula for a geometric sequence find the first five terms and "
         "the 8th term.",
         "Find the first five terms and the 8th term:"},
        {&Dialog::setHardOptions, "Given two terms in a geometric sequence find the recursive formula.",
         "Find the recursive formula:"},
    };
    for (const Case& c : cases) {
        Set set;
        Dialog* dialog = set.dialog();
        ASSERT_NE(dialog, nullptr);
        (dialog->*c.preset)();
        runtimeSrand(11);
        const std::unique_ptr<MQuestion> q(set.produceQuestion());
        ASSERT_NE(q, nullptr);
        EXPECT_EQ(std::string(set.defaultDirections().constData()), c.directions);
        EXPECT_EQ(std::string(q->prompt().constData()), c.prompt);
    }
}

TEST(GeometricSequences, OnlyStateIfGeometricIsAYesOrNoQuestion)
{
    Set set;
    Dialog* dialog = set.dialog();
    ASSERT_NE(dialog, nullptr);
    // With the three default items cleared, only state-if-geometric remains. Multiple choice then
    // turns it into a two-choice Yes/No question.
    dialog->record.findCommonRatio = dialog->record.findEighthTerm = dialog->record.writeExplicit =
        0;
    dialog->answerFormatIndex = 1;
    int notGeometric = 0;
    const int seeds = propertySeeds();
    for (int seed = 1; seed <= seeds; ++seed) {
        runtimeSrand(unsigned(seed));
        const std::unique_ptr<MQuestion> made(set.produceQuestion());
        const auto* q = dynamic_cast<const MExpQuestion*>(made.get());
        ASSERT_NE(q, nullptr);
        EXPECT_EQ(q->maxChoices(), 2);
        const MMathList& answer = q->choice(q->answerIndex());
        const std::vector<MExpression> shown =
            expressionItems(*onlyVerticalList(q->question())->line(0));
        ASSERT_EQ(shown.size(), 4u);
        const bool geometric = isGeometricRun(shown.data(), 4);
        EXPECT_TRUE(isTextAnswer(answer, geometric ? "Yes" : "No")) << str(answer);
        EXPECT_TRUE(isTextAnswer(q->choice(1 - q->answerIndex()), geometric ? "No" : "Yes"));
        notGeometric += geometric ? 0 : 1;
    }
    // Between a quarter and three quarters of the runs must be non-geometric, so both answers
    // occur over the seeds.
    EXPECT_GT(notGeometric, seeds / 4);
    EXPECT_LT(notGeometric, 3 * seeds / 4);
    EXPECT_EQ(std::string(set.defaultDirections().constData()),
              "State if each sequence is geometric.");
}

TEST(GeometricSequences, EveryAnswerFollowsFromTheGivens)
{
    struct Case
    {
        const char* name;
        void (Dialog::*preset)();
    };
    const Case presets[] = {{"Easy", &Dialog::setEasyOptions},
                            {"Medium", &Dialog::setMediumOptions},
                            {"Hard", &Dialog::setHardOptions},
                            {"random options", nullptr}};
    for (const Case& preset : presets) {
        for (int multipleChoice : {0, 1}) {
            SCOPED_TRACE(testing::Message()
                         << preset.name << " multiple choice " << multipleChoice);
            Set set;
            Dialog* dialog = set.dialog();
            ASSERT_NE(dialog, nullptr);
            dialog->answerFormatIndex = multipleChoice;
            const int seeds = propertySeeds();
            for (int seed = 1; seed <= seeds; ++seed) {
                // The preset is reapplied for every seed. Random options replace the whole record,
                // seeded from the run's seed.
                if (preset.preset)
                    (dialog->*preset.preset)();
                else
                    dialog->record = randomRecord(unsigned(seed));
                const Record o = dialog->record;
                // randomRecord reseeds the generator itself, so the question is reseeded here to
                // depend only on the run's seed.
                runtimeSrand(unsigned(seed));
                const std::unique_ptr<MQuestion> made(set.produceQuestion());
                const auto* q = dynamic_cast<const MExpQuestion*>(made.get());
                ASSERT_NE(q, nullptr) << seed;
                SCOPED_TRACE(testing::Message() << "seed " << seed << ": " << str(q->question()));
                const MMathList& answer = q->choice(q->answerIndex());
                int givenIndex = 0;
                int askedIndex = 0;
                // "Not geometric" is the free-response form and "No" the multiple-choice form.
                // Only four shown terms can be non-geometric.
                if (isTextAnswer(answer, "Not geometric") || isTextAnswer(answer, "No")) {
                    ASSERT_EQ(o.given, Record::kFirstFourTerms);
                    const std::vector<MExpression> shown =
                        expressionItems(*onlyVerticalList(q->question())->line(0));
                    ASSERT_EQ(shown.size(), 4u);
                    EXPECT_FALSE(isGeometricRun(shown.data(), 4));
                    if (o.integersOnly) {
                        for (const MExpression& t : shown) {
                            EXPECT_TRUE(t.isInteger());
                        }
                    }
                } else {
                    const auto solved = solveFromQuestion(o, q->question(), givenIndex, askedIndex);
                    ASSERT_TRUE(solved.has_value());
                    if (o.given == Record::kFirstFourTerms) {
                        const std::vector<MExpression> shown =
                            expressionItems(*onlyVerticalList(q->question())->line(0));
                        EXPECT_TRUE(isGeometricRun(shown.data(), 4));
                    }
                    if (o.given == Record::kTwoTerms) {
                        const auto eqs = equationItems(*onlyVerticalList(q->question())->line(0));
                        ASSERT_EQ(eqs.size(), 2u);
                        const int i = termIndex(eqs[0].leftSide()).value_or(0);
                        const int j = termIndex(eqs[1].leftSide()).value_or(0);
                        // Never two indexes of one parity.
                        EXPECT_EQ(std::abs(i - j) % 2, 1);
                        if (askedIndex) {
                            for (int given : {i, j}) {
                                // The asked term is never one of the givens or next to one.
                                EXPECT_GE(std::abs(given - askedIndex), 2);
                            }
                        }
                    }
                    if (o.integersOnly) {
                        EXPECT_TRUE(solved->a1.isInteger() && solved->r.isInteger());
                    }
                    // The signature: the item count and the sequence.
                    EXPECT_EQ(q->signature()[0], Set::kKindCode);
                    EXPECT_EQ(q->signature()[1], o.itemCount());
                    if (isTextAnswer(answer, "Yes"))
                        EXPECT_EQ(o.itemCount(), 1);
                    else
                        expectAnswer(o, answer, *solved, givenIndex, askedIndex);
                }
                // The choices are distinct; free response keeps 500 per item.
                for (int i = 0; i < q->numChoices(); ++i)
                    for (int j = i + 1; j < q->numChoices(); ++j)
                        EXPECT_NE(q->choice(i), q->choice(j));
                // The recursive formula counts as an extra item, so with three items one of them
                // recursive the space is 4 × 500 = 2000.
                const int items = o.itemCount() + o.writeRecursive;
                // The set keeps the space; the layout may take some of it back
                // from a question whose choices run to several lines.
                const int space = multipleChoice ? 400 : 500 * items;
                EXPECT_EQ(set.spaceTrailing(), space);
                EXPECT_LE(q->spaceTrailing(), space);
            }
        }
    }
}

TEST(GeometricSequences, VerticalSpaceByFormat)
{
    Set set;
    Dialog* dialog = set.dialog();
    ASSERT_NE(dialog, nullptr);
    dialog->setHardOptions();
    // The hard preset keeps only the recursive item. Adding the ratio and eighth term gives three
    // items and four units of 500 in free response.
    dialog->record.findCommonRatio = dialog->record.findEighthTerm = 1;
    for (int multipleChoice : {0, 1}) {
        dialog->answerFormatIndex = multipleChoice;
        runtimeSrand(17);
        const std::unique_ptr<MQuestion> q(set.produceQuestion());
        ASSERT_NE(q, nullptr);
        // Three items, the recursive formula counting twice.
        EXPECT_EQ(q->spaceTrailing(), multipleChoice ? 400 : 2000);
    }
}

} // namespace geometric_sequences_test
