// "Arithmetic sequences": the stored options byte for byte and their rules
// on load, the texts of the presets, and every question over many seeds
// checked by solving the sequence from what the question shows.

#include "sequence_support.h"

#include "document/MExpQuestion.h"
#include "generators/sequences/MArithmeticSequencesTRVGenerator.h"
#include "util/core/Random.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>

namespace arithmetic_sequences_test {

namespace {

using Record = MArithmeticSequencesOptionsRecord;
using Set = MArithmeticSequencesTRVGenerator;
using Dialog = MArithmeticSequencesTRVOptions;

// The first term and common difference solved from what a question shows. term(k) gives a_k = a1 +
// (k - 1)d, so a1 = 3 and d = 2 give term(5) = 3 + 4·2 = 11.
struct Solved
{
    Rational a1;
    Rational d;
    Rational term(int k) const { return a1 + Rational(k - 1) * d; }
};

// The shown text of a list. It is used in failure messages and to read the left side "d" of a
// given difference.
std::string str(const MMathList& list)
{
    return shownText(list);
}

// The difference of a recursive formula's right side a_(n-1) + d.
std::optional<Rational> recursiveDifference(const MEquation& formula)
{
    // Subtracts a term built from each index text in turn, the previous one first. The first
    // difference that exactValue reduces to a constant is d, so a right side a_(n-1) + 4 gives 4.
    // If neither leaves a constant, there is no d.
    for (const char* previous : {"n - 1", "n"}) {
        const MExpression term('a', MExpression(previous), 1);
        if (const auto d = exactValue(formula.rightSide() - term))
            return d;
    }
    return std::nullopt;
}

// A definition must have exactly two lines: the recursive equation, then a start equation whose
// left side is term 1. Any other shape gives nullopt. Both recursive questions and written
// recursive answers are read through here.
std::optional<Solved> solveFromRecursive(const MVerticalList& definition)
{
    // Each line must hold exactly one equation. The start line must name term 1, since a1 is read
    // straight off its right side.
    if (definition.getCount() != 2)
        return std::nullopt;
    const std::vector<MEquation> top = equationItems(*definition.line(0));
    const std::vector<MEquation> start = equationItems(*definition.line(1));
    if (top.size() != 1 || start.size() != 1 || termIndex(start[0].leftSide()) != 1)
        return std::nullopt;
    const auto d = recursiveDifference(top[0]);
    const auto a1 = exactValue(start[0].rightSide());
    if (!d || !a1)
        return std::nullopt;
    return Solved{*a1, *d};
}

// Solves a1 and d from the shown question; givenIndex receives the index of
// the (last) given term, 4 for four terms.
std::optional<Solved> solveFromQuestion(const Record& o, const MMathList& question, int& givenIndex,
                                        int& askedIndex)
{
    // The question is one vertical list. It has a second line only when a random term is asked.
    const MVerticalList* lines = onlyVerticalList(question);
    if (!lines || lines->getCount() != (o.findRandomTerm ? 2 : 1))
        return std::nullopt;
    // An askedIndex of 0 means no term is asked. A term index that cannot be read also leaves 0.
    askedIndex = 0;
    if (o.findRandomTerm) {
        const std::vector<MExpression> find = expressionItems(*lines->line(1));
        if (leadingText(*lines->line(1)) != "Find " || find.size() != 1)
            return std::nullopt;
        askedIndex = termIndex(find[0]).value_or(0);
    }
    const MMathList& first = *lines->line(0);
    const std::vector<MEquation> eqs = equationItems(first);
    // givenIndex stays 0 for the four-terms and formula kinds. expectAnswer then starts the next
    // three terms at term 5.
    givenIndex = 0;
    switch (o.given) {
    // a1 is the first shown term and d the step between the first two, so 3, 7, 11, 15 gives a1 =
    // 3 and d = 4. Whether all four terms are arithmetic is checked by the test itself.
    case Record::kFirstFourTerms: {
        const std::vector<MExpression> terms = expressionItems(first);
        if (terms.size() != 4)
            return std::nullopt;
        const auto t0 = exactValue(terms[0]);
        const auto t1 = exactValue(terms[1]);
        if (!t0 || !t1)
            return std::nullopt;
        return Solved{*t0, *t1 - *t0};
    }
    case Record::kExplicitFormula: {
        // The left side must not read as a numbered term. The formula is evaluated at n = 1 and n
        // = 2, so a_n = 5 - 2n gives 3 and 1, hence a1 = 3 and d = -2.
        if (eqs.size() != 1 || termIndex(eqs[0].leftSide()))
            return std::nullopt;
        const auto a1 = valueAt(eqs[0].rightSide(), 1);
        const auto a2 = valueAt(eqs[0].rightSide(), 2);
        if (!a1 || !a2)
            return std::nullopt;
        return Solved{*a1, *a2 - *a1};
    }
    case Record::kRecursiveFormula: {
        // The first line holds the two-line definition as its only vertical list.
        const MVerticalList* definition = onlyVerticalList(first);
        return definition ? solveFromRecursive(*definition) : std::nullopt;
    }
    // With a_3 = 10 and a_8 = 25: d = 15/5 = 3 and a1 = 10 - 2·3 = 4. Equal indexes are rejected
    // before dividing by zero.
    case Record::kTwoTerms: {
        if (eqs.size() != 2)
            return std::nullopt;
        const auto i = termIndex(eqs[0].leftSide());
        const auto j = termIndex(eqs[1].leftSide());
        const auto vi = exactValue(eqs[0].rightSide());
        const auto vj = exactValue(eqs[1].rightSide());
        if (!i || !j || !vi || !vj || *i == *j)
            return std::nullopt;
        const Rational d = (*vj - *vi) / Rational(*j - *i);
        // The second equation's index is taken as the last given term, from which the next three
        // terms follow.
        givenIndex = *j;
        return Solved{*vi - Rational(*i - 1) * d, d};
    }
    // The remaining kinds show one term equation followed by "d = value". a1 is worked back from
    // the term, as in the two-terms case.
    default: {
        if (eqs.size() != 2 || str(MMathList(MMathObject(eqs[1].leftSide()))) != "d")
            return std::nullopt;
        const auto i = termIndex(eqs[0].leftSide());
        const auto vi = exactValue(eqs[0].rightSide());
        const auto d = exactValue(eqs[1].rightSide());
        if (!i || !vi || !d)
            return std::nullopt;
        givenIndex = *i;
        return Solved{*vi - Rational(*i - 1) * *d, *d};
    }
    }
}

// Checks one answer line against the solved sequence; the label is read
// off first.
void expectTermRun(const MMathList& line, const Solved& s, int from, int count)
{
    // The term count must match exactly. An unreadable term compares as -999999, so it fails
    // rather than passing silently.
    const std::vector<MExpression> terms = expressionItems(line);
    ASSERT_EQ(int(terms.size()), count) << str(line);
    for (int k = 0; k < count; ++k)
        EXPECT_EQ(exactValue(terms[k]).value_or(Rational(-999999)), s.term(from + k))
            << str(line) << " term " << from + k;
}

// The line must be a single equation a_index = value. Its index and its value are checked
// separately, so each failure reads on its own.
void expectTermEquation(const MMathList& line, const Solved& s, int index)
{
    const std::vector<MEquation> eqs = equationItems(line);
    ASSERT_EQ(eqs.size(), 1u) << str(line);
    EXPECT_EQ(termIndex(eqs[0].leftSide()).value_or(-1), index) << str(line);
    EXPECT_EQ(exactValue(eqs[0].rightSide()).value_or(Rational(-999999)), s.term(index))
        << str(line);
}

// Answer lines come in the fixed order of the find items below. The state-if-arithmetic item adds
// no line, so the line count is itemCount minus that flag.
void expectAnswer(const Record& o, const MMathList& answer, const Solved& s, int givenIndex,
                  int askedIndex)
{
    const MVerticalList* lines = onlyVerticalList(answer);
    ASSERT_NE(lines, nullptr) << str(answer);
    // For example, itemCount 3 with stateIfArithmetic set gives two answer lines, both labelled.
    const int finding = o.itemCount() - o.stateIfArithmetic;
    ASSERT_EQ(lines->getCount(), finding);
    // Labels appear only when there are two or more lines. A lone line must have empty leading
    // text.
    const bool labels = finding >= 2;
    int n = 0;
    // Takes the lines in order. A labelled line has its label item removed, so only the math is
    // read. A nullptr label, used for term equations, leaves the line unchecked and whole.
    auto next = [&](const char* label) {
        MMathList line = *lines->line(n++);
        if (label) {
            EXPECT_EQ(leadingText(line), labels ? label : "") << str(line);
            if (labels)
                line.removeAt(0);
        }
        return line;
    };
    if (o.findCommonDifference) {
        const std::vector<MEquation> eqs = equationItems(next("Common Difference: "));
        ASSERT_EQ(eqs.size(), 1u);
        EXPECT_EQ(exactValue(eqs[0].rightSide()).value_or(Rational(-999999)), s.d);
    }
    if (o.findFirstFive)
        expectTermRun(next("First Five Terms: "), s, 1, 5);
    if (o.findNextThree)
        expectTermRun(next("Next 3 terms: "), s, givenIndex == 0 ? 5 : givenIndex + 1, 3);
    if (o.find52nd)
        expectTermEquation(next(nullptr), s, 52);
    if (o.findRandomTerm) {
        // An asked random term is never earlier than term 20.
        EXPECT_GE(askedIndex, 20);
        expectTermEquation(next(nullptr), s, askedIndex);
    }
    if (o.writeExplicit) {
        const std::vector<MEquation> eqs = equationItems(next("Explicit: "));
        ASSERT_EQ(eqs.size(), 1u);
        // The written explicit formula must agree with the solved sequence at n = 1, 2 and 7, not
        // only at the two terms that fix a line.
        for (int k : {1, 2, 7})
            EXPECT_EQ(valueAt(eqs[0].rightSide(), k).value_or(Rational(-999999)), s.term(k))
                << eqs[0].plainText().constData();
    }
    if (o.writeRecursive) {
        const MMathList line = next("Recursive: ");
        const MVerticalList* definition = onlyVerticalList(line);
        ASSERT_NE(definition, nullptr);
        // A written recursive answer is read back with the same reader as a recursive question,
        // then compared by a1 and d.
        const auto read = solveFromRecursive(*definition);
        ASSERT_TRUE(read.has_value()) << str(line);
        EXPECT_EQ(read->a1, s.a1);
        EXPECT_EQ(read->d, s.d);
    }
}

// True only for an answer of exactly one item that is text equal to the given string.
bool isTextAnswer(const MMathList& answer, const char* text)
{
    return answer.getCount() == 1 && answer.getAt(0)->text() &&
           std::string(answer.getAt(0)->text()->constData()) == text;
}

// Random option records: every given kind, items at random, the rules
// applied as the dialog applies them.
Record randomRecord(unsigned seed)
{
    // The seed is scaled so the record's draws start elsewhere than the question's stream, which
    // is reseeded with the plain seed.
    runtimeSrand(seed * 7919u);
    Record r;
    r.given = randomInt(0, 6);
    r.recursiveForm = randomInt(0, 1);
    r.explicitForm = randomInt(0, 1);
    r.integersOnly = randomInt(0, 1);
    // Each item, including the state-if-arithmetic flag, is switched on independently.
    for (int* item :
         {&r.stateIfArithmetic, &r.findCommonDifference, &r.findFirstFive, &r.findNextThree,
          &r.find52nd, &r.findRandomTerm, &r.writeExplicit, &r.writeRecursive})
        *item = randomChance(35) ? 1 : 0;
    // normalise applies the dialog's rules to the drawn record. For example, it drops items the
    // given kind rules out and adds an item when none is left, as the stored-options cases show.
    r.normalise();
    return r;
}

} // namespace

// The default record's option bytes come first. Choosing multiple choice and two given terms
// changes the second and third bytes, and normalise then clears the seventh. A set created by
// class name must store the same bytes as a default one.
TEST(ArithmeticSequences, OptionBytesAfterTheBaseRecord)
{
    Set set;
    EXPECT_EQ(set.optionBytes().toHex(), ints({1, 0, 0, 0, 1, 1, 1, 1, 0, 0, 1, 0, 1, 0}).toHex());
    set.setAnswerFormat(MQuestion::kMultipleChoice);
    set.record.given = Record::kTwoTerms;
    set.record.normalise();
    EXPECT_EQ(set.optionBytes().toHex(), ints({1, 1, 3, 0, 1, 1, 0, 1, 0, 0, 1, 0, 1, 0}).toHex());
    const auto byName = createByName<Set>("MArithmeticSequencesTRVGenerator");
    ASSERT_NE(byName, nullptr);
    EXPECT_EQ(byName->optionBytes(), Set().optionBytes());
}

// Each stored record must load, come out with the dialog's rules applied, and still produce a
// question.
TEST(ArithmeticSequences, StoredOptionsTakeTheDialogsRules)
{
    struct Case
    {
        const char* why;
        QByteArray stored;
        QByteArray normalised;
    };
    const Case cases[] = {
        {"as stored", ints({1, 1, 0, 1, 0, 0, 1, 0, 0, 1, 1, 1, 0, 1}),
         ints({1, 1, 0, 1, 0, 0, 1, 0, 0, 1, 1, 1, 0, 1})},
        // A formula given cannot be asked whether it is arithmetic: the
        // answer would come from the previous question's sequence.
        {"state if arithmetic with a formula given",
         ints({1, 0, 1, 0, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0}),
         ints({1, 0, 1, 0, 1, 1, 0, 1, 0, 0, 0, 0, 0, 0})},
        {"a given kind past the list", ints({1, 0, 9, 0, 1, 1, 1, 1, 1, 0, 1, 0, 1, 0}),
         ints({1, 0, 0, 0, 1, 1, 1, 1, 0, 0, 1, 0, 1, 0})},
        {"a negative given kind and forms", ints({1, 0, -3, -1, 7, 2, 0, 0, 0, 0, 0, 0, 0, 0}),
         ints({1, 0, 0, 0, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0})},
        {"no item with a term and the difference", ints({1, 0, 5, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0}),
         ints({1, 0, 5, 0, 1, 1, 0, 0, 1, 0, 0, 0, 0, 0})},
        {"items the given kind rules out", ints({1, 0, 2, 1, 1, 0, 5, 5, 5, 5, 0, 0, 5, 5}),
         ints({1, 0, 2, 1, 1, 0, 0, 1, 1, 0, 0, 0, 1, 0})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        Set set;
        ASSERT_TRUE(tryLoadObject(withOptionBytes<Set>(c.stored), set));
        EXPECT_EQ(set.optionBytes().toHex(), c.normalised.toHex());
        // Reseeding makes the produced question the same on every run.
        runtimeSrand(3);
        const std::unique_ptr<MQuestion> q(set.produceQuestion());
        ASSERT_NE(q, nullptr);
    }
}

// A first byte of 2 instead of 1, a record four bytes short, and the whole stream cut to nine
// bytes must each fail to load. The set's options must be left exactly as before.
TEST(ArithmeticSequences, DamagedOrNewerRecordsChangeNoOption)
{
    const QByteArray good = ints({1, 1, 3, 0, 1, 1, 0, 1, 0, 0, 1, 0, 1, 0});
    const QByteArray damaged[] = {
        withOptionBytes<Set>(ints({2, 1, 3, 0, 1, 1, 0, 1, 0, 0, 1, 0, 1, 0})),
        withOptionBytes<Set>(good.left(good.size() - 4)),
        withOptionBytes<Set>(good).left(9),
    };
    for (const QByteArray& bytes : damaged) {
        Set set;
        const QByteArray before = set.optionBytes();
        EXPECT_FALSE(tryLoadObject(bytes, set));
        EXPECT_EQ(set.optionBytes(), before);
    }
}

// The find list and description of each preset. With only state-if-arithmetic left, the
// description falls back to a fixed title.
TEST(ArithmeticSequences, PresetTextsAndTheirFallbacks)
{
    Record easy;
    Dialog dialog;
    dialog.setEasyOptions();
    easy = dialog.record;
    EXPECT_EQ(Set::findList(easy), CString("the common difference"));
    // The long form has 71 characters.
    EXPECT_EQ(Set::descriptionFor(easy), CString("Arithmetic Seq.: Find the common difference"));

    dialog.setMediumOptions();
    const Record medium = dialog.record;
    EXPECT_EQ(Set::findList(medium), CString("the first five terms and the 52nd term"));
    EXPECT_EQ(Set::descriptionFor(medium), CString("Arithmetic Seq.: Given the Explicit Formula"));

    // Starts from the default record and turns the next-three item on after the others.
    Record three;
    three.given = Record::kDifferenceAndFirst;
    three.stateIfArithmetic = three.findCommonDifference = three.writeExplicit = 0;
    three.findFirstFive = three.find52nd = three.findNextThree = 1;
    three.normalise();
    // The next-three item comes last whatever its place in the dialog.
    EXPECT_EQ(Set::findList(three),
              CString("the first five terms, the 52nd term, and the three terms in the sequence "
                      "after the last one given"));
    EXPECT_EQ(Set::descriptionFor(three), CString("Arithmetic Seq.: Given the 1st Term & Common "
                                                  "Difference"));

    // Clearing these three items on a default record leaves only state-if-arithmetic.
    Record onlyState;
    onlyState.findCommonDifference = onlyState.find52nd = onlyState.writeExplicit = 0;
    EXPECT_EQ(Set::descriptionFor(onlyState), CString("Identifying Arithmetic Sequences"));
}

// The directions are read after a question is produced, and the prompt is read from that question.
TEST(ArithmeticSequences, DirectionsAndPromptOfThePresets)
{
    struct Case
    {
        void (Dialog::*preset)();
        const char* directions;
        const char* prompt;
    };
    const Case cases[] = {
        {&Dialog::setEasyOptions,
         "Determine if the sequence is arithmetic.  If it is, find the common difference.",
         "Find the common difference:"},
        {&Dialog::setMediumOptions,
         "Given the explicit formula for an arithmetic sequence find the first five terms and "
         "the 52nd term.",
         "Find the first five terms and the 52nd term:"},
        {&Dialog::setHardOptions,
         "Given two terms in an arithmetic sequence find the recursive formula.",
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

// The record is left with only state-if-arithmetic. Format index 1 is multiple choice, so each
// question must offer exactly Yes and No, with the right one chosen from the four shown terms.
TEST(ArithmeticSequences, OnlyStateIfArithmeticIsAYesOrNoQuestion)
{
    Set set;
    Dialog* dialog = set.dialog();
    ASSERT_NE(dialog, nullptr);
    dialog->record.findCommonDifference = dialog->record.find52nd = dialog->record.writeExplicit =
        0;
    dialog->answerFormatIndex = 1;
    int notArithmetic = 0;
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
        const bool arithmetic = isArithmeticRun(shown.data(), 4);
        EXPECT_TRUE(isTextAnswer(answer, arithmetic ? "Yes" : "No")) << str(answer);
        EXPECT_TRUE(isTextAnswer(q->choice(1 - q->answerIndex()), arithmetic ? "No" : "Yes"));
        notArithmetic += arithmetic ? 0 : 1;
    }
    // Non-arithmetic sequences must make up between a quarter and three quarters of the seeds, so
    // neither answer dominates.
    EXPECT_GT(notArithmetic, seeds / 4);
    EXPECT_LT(notArithmetic, 3 * seeds / 4);
    EXPECT_EQ(std::string(set.defaultDirections().constData()),
              "State if each sequence is arithmetic.");
}

// Every preset and random records, in both answer formats and over many seeds. Each answer is
// checked against a1 and d solved only from the question.
TEST(ArithmeticSequences, EveryAnswerFollowsFromTheGivens)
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
                // The record is set again before every seed: from the preset, or from a fresh
                // random record for that seed.
                if (preset.preset)
                    (dialog->*preset.preset)();
                else
                    dialog->record = randomRecord(unsigned(seed));
                const Record o = dialog->record;
                runtimeSrand(unsigned(seed));
                const std::unique_ptr<MQuestion> made(set.produceQuestion());
                const auto* q = dynamic_cast<const MExpQuestion*>(made.get());
                ASSERT_NE(q, nullptr) << seed;
                SCOPED_TRACE(testing::Message() << "seed " << seed << ": " << str(q->question()));
                const MMathList& answer = q->choice(q->answerIndex());
                int givenIndex = 0;
                int askedIndex = 0;
                // Only the four-terms kind may answer that a sequence is not arithmetic. Its shown
                // terms must then really fail to be arithmetic, and must be integers when
                // integersOnly is set.
                if (isTextAnswer(answer, "Not arithmetic") || isTextAnswer(answer, "No")) {
                    ASSERT_EQ(o.given, Record::kFirstFourTerms);
                    const std::vector<MExpression> shown =
                        expressionItems(*onlyVerticalList(q->question())->line(0));
                    ASSERT_EQ(shown.size(), 4u);
                    EXPECT_FALSE(isArithmeticRun(shown.data(), 4));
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
                        EXPECT_TRUE(isArithmeticRun(shown.data(), 4));
                    }
                    // An asked term lies at least three places from each given term.
                    if (o.given == Record::kTwoTerms && askedIndex) {
                        const auto eqs = equationItems(*onlyVerticalList(q->question())->line(0));
                        for (const MEquation& e : eqs)
                            EXPECT_GE(std::abs(termIndex(e.leftSide()).value_or(0) - askedIndex),
                                      3);
                    }
                    if (o.integersOnly) {
                        EXPECT_TRUE(solved->a1.isInteger() && solved->d.isInteger());
                    }
                    // The signature: the item count and the sequence.
                    EXPECT_EQ(q->signature()[0], Set::kKindCode);
                    EXPECT_EQ(q->signature()[1], o.itemCount());
                    // A plain Yes stands for the whole answer only when stating is the only item.
                    if (isTextAnswer(answer, "Yes"))
                        EXPECT_EQ(o.itemCount(), 1);
                    else
                        expectAnswer(o, answer, *solved, givenIndex, askedIndex);
                }
                // The choices are distinct; free response keeps 500 per item,
                // multiple choice 400 below its choices, or what is left of
                // the page when a tall question's choices would otherwise not
                // fit.
                for (int i = 0; i < q->numChoices(); ++i)
                    for (int j = i + 1; j < q->numChoices(); ++j)
                        EXPECT_NE(q->choice(i), q->choice(j));
                // The recursive item counts twice here. For example, itemCount 2 with
                // writeRecursive set expects 1500 in free response.
                const int items = o.itemCount() + o.writeRecursive;
                if (multipleChoice) {
                    // Multiple choice may keep less than 400 when a tall question leaves less of
                    // the page, but never below 0.
                    EXPECT_LE(q->spaceTrailing(), 400);
                    EXPECT_GE(q->spaceTrailing(), 0);
                } else {
                    EXPECT_EQ(q->spaceTrailing(), 500 * items);
                }
            }
        }
    }
}

} // namespace arithmetic_sequences_test
