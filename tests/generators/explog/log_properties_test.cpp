// "Properties of logarithms": the stored options, the values of numeric
// questions, answers equal in value to their questions, expansions with no
// logarithm of a product, quotient, power or root left, condensations one
// logarithm, the condensing sub-kind, and the dialog offscreen.

#include "generators/trig/dialog_support.h"
#include "explog_support.h"

#include "document/MQuestion.h"
#include "generators/explog/MLogPropertiesTRVGenerator.h"
#include "util/core/NumericHelpers.h"
#include "util/core/Random.h"

#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSlider>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>

namespace log_properties_test {

namespace {

using Record = MLogPropertiesOptionsRecord;
using Set = MLogPropertiesTRVGenerator;

std::unique_ptr<MExpQuestion> make(MGenerator& set)
{
    return std::unique_ptr<MExpQuestion>(dynamic_cast<MExpQuestion*>(set.produceQuestion()));
}

// The value with every letter of the text given a value from [1.5, 5] by
// the letter's code, so question and answer get the same values.
std::optional<double> valueAtLetters(MExpression e, int shift)
{
    const QByteArray letters = QByteArray(e.variableText(0).constData());
    for (char c : letters) {
        if (c == 'e')
            continue;
        const double v = 1.5 + std::fmod((c - 'a') * 0.37 + shift * 0.61, 3.5);
        e.substitute(c, MExpression(v), 1);
    }
    return valueOf(e);
}

int countLogs(const MExpression& e)
{
    int n = e.nodeType() == MExpression::Logarithm ? 1 : 0;
    for (int i = 0; i < e.childCount(); ++i)
        n += countLogs(*e.child(i));
    return n;
}

// True when some logarithm's argument is more than one number or letter.
bool hasUnexpandedLog(const MExpression& e)
{
    if (e.nodeType() == MExpression::Logarithm) {
        const MExpression& argument = *e.child(1);
        const QString text = argument.editableText(false).toQString();
        static const QRegularExpression single("^([a-zA-Z]|[0-9]+)$");
        if (!single.match(text).hasMatch())
            return true;
    }
    for (int i = 0; i < e.childCount(); ++i)
        if (hasUnexpandedLog(*e.child(i)))
            return true;
    return false;
}

} // namespace

TEST(LogProperties, StoredOptionsInTheirOrder)
{
    Set set;
    set.multipleChoice = 1;
    set.record.numParts = 1;
    set.record.base = Record::kBaseE;
    set.record.type = Record::kNumeric;
    set.record.complexity = Record::kCondense;
    EXPECT_EQ(set.optionBytes().toHex(), ints({1, 1, 1, 1, 0, 1}).toHex());
    Set newer;
    EXPECT_FALSE(tryLoadObject(withOptionBytes<Set>(ints({2, 0, 1, 1, 0, 1})), newer));
}

// A level outside 0 to 3 selected no template, so every wrong choice was
// the answer and the question never finished: it loads as the default
// level and makes questions.
TEST(LogProperties, OutOfRangeLevelNormalisesAndGenerates)
{
    Set set;
    ASSERT_TRUE(tryLoadObject(withOptionBytes<Set>(ints({1, 1, 9, 3, 2, 1})), set));
    EXPECT_EQ(set.record.numParts, 2);
    runtimeSrand(8);
    const std::unique_ptr<MExpQuestion> q = make(set);
    ASSERT_NE(q, nullptr);
    EXPECT_EQ(QByteArray(q->prompt().constData()), "Condense: ");
}

// Numeric values come from 2, 3, 5, 6, 7, 8, 10, 11, 12, pairwise coprime,
// never the base.
TEST(LogProperties, NumericValuesArePairwiseCoprimeAndNeverTheBase)
{
    Set set;
    set.record.type = Record::kNumeric;
    const std::set<int> allowed = {2, 3, 5, 6, 7, 8, 10, 11, 12};
    for (int seed = 1; seed <= propertySeeds(); ++seed) {
        SCOPED_TRACE(seed);
        runtimeSrand(unsigned(seed));
        set.buildQuestion(false);
        const std::optional<double> b = valueOf(set.m_base);
        ASSERT_TRUE(b.has_value());
        int q[4];
        for (int k = 0; k < 4; ++k) {
            const std::optional<double> v = valueOf(set.m_letterValues[k]);
            ASSERT_TRUE(v.has_value());
            q[k] = int(*v);
            EXPECT_TRUE(allowed.count(q[k])) << q[k];
            EXPECT_NE(*v, *b);
            for (int j = 0; j < k; ++j)
                EXPECT_EQ(gcd(q[j], q[k]), 1) << q[j] << " " << q[k];
        }
    }
}

// Over every level, base and type, expanding and condensing: the question
// and the answer agree at letter values in [1.5, 5]; an expansion leaves no
// logarithm of a product, quotient, power or root; a condensation is one
// logarithm, and never holds log_2 8 in its simplified question.
TEST(LogProperties, AnswersEqualTheirQuestionsInValue)
{
    for (int complexity : {Record::kExpand, Record::kCondense}) {
        for (int level = 0; level <= Record::kMaxLevel; ++level) {
            SCOPED_TRACE(std::to_string(complexity) + " level " + std::to_string(level));
            Set set;
            set.record.complexity = complexity;
            set.record.numParts = level;
            set.multipleChoice = 1;
            const int seeds = std::max(10, propertySeeds() / 8);
            for (int seed = 1; seed <= seeds; ++seed) {
                SCOPED_TRACE(seed);
                runtimeSrand(unsigned(seed));
                set.record.base = seed % 4;
                set.record.type = seed % 3;
                const std::unique_ptr<MExpQuestion> q = make(set);
                ASSERT_NE(q, nullptr);
                const MExpression* question = onlyExpression(q->question());
                const MExpression* answer = onlyExpression(q->choice(q->answerIndex()));
                ASSERT_TRUE(question && answer);
                for (int shift : {0, 1}) {
                    const std::optional<double> a = valueAtLetters(*question, shift);
                    const std::optional<double> b = valueAtLetters(*answer, shift);
                    ASSERT_TRUE(a && b) << question->editableText(false).constData() << " = "
                                        << answer->editableText(false).constData();
                    EXPECT_NEAR(*a, *b, 1e-7 * std::max(1.0, std::fabs(*a)))
                        << question->editableText(false).constData() << " = "
                        << answer->editableText(false).constData();
                }
                const MExpression& expansion = complexity == Record::kExpand ? *answer : *question;
                EXPECT_FALSE(hasUnexpandedLog(expansion))
                    << expansion.editableText(false).constData();
                if (complexity == Record::kCondense) {
                    EXPECT_EQ(answer->nodeType(), MExpression::Logarithm)
                        << answer->editableText(false).constData();
                    EXPECT_EQ(countLogs(*answer), 1);
                }
            }
        }
    }
}

// log_2 8 simplifies to 3: a condense question whose expansion would show
// it is built again, an expand question keeps it.
TEST(LogProperties, CondenseRefusesLogsThatSimplifyToNumbers)
{
    int expandSeen = 0;
    for (int complexity : {Record::kExpand, Record::kCondense}) {
        Set set;
        set.record.complexity = complexity;
        set.record.type = Record::kNumeric;
        set.record.numParts = 1;
        for (int seed = 1; seed <= 4 * propertySeeds(); ++seed) {
            runtimeSrand(unsigned(seed));
            set.buildQuestion(false);
            MExpression simplified = set.m_expandedLog;
            simplified.simplifyWith(600);
            const bool numberLeft = simplified.nodeType() == MExpression::Sum &&
                                    simplified.hasChildOfType(MExpression::TermNode);
            if (complexity == Record::kCondense)
                ASSERT_FALSE(numberLeft) << simplified.editableText(false).constData();
            else if (numberLeft)
                ++expandSeen;
        }
    }
    EXPECT_GT(expandSeen, 0);
}

TEST(LogProperties, CondensingSubKindCarriesItsPresetAndIsStoredAsItself)
{
    const std::unique_ptr<MGenerator> made = createByName<MGenerator>("MCondenseLogsTRVGenerator");
    ASSERT_NE(made, nullptr);
    auto* set = dynamic_cast<Set*>(made.get());
    ASSERT_NE(set, nullptr);
    EXPECT_EQ(set->record.complexity, Record::kCondense);
    EXPECT_EQ(set->record.numParts, 2);
    EXPECT_EQ(set->record.base, Record::kAnyBase);
    EXPECT_EQ(set->record.type, Record::kEither);
    const QByteArray stored = storeTaggedObject(set);
    EXPECT_TRUE(stored.contains("MCondenseLogsTRVGenerator"));
    const std::unique_ptr<CObject> back = loadTaggedObject(stored);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(QByteArray(back->GetRuntimeClass()->getClassName().constData()),
              "MCondenseLogsTRVGenerator");
    runtimeSrand(2);
    const std::unique_ptr<MExpQuestion> q = make(*set);
    ASSERT_NE(q, nullptr);
    EXPECT_EQ(QByteArray(q->prompt().constData()), "Condense: ");
    EXPECT_EQ(q->spaceTrailing(), 900);
    EXPECT_EQ(QByteArray(set->description().constData()), "Condensing Logarithms");
}

TEST(LogPropertiesDialog, PresetsAndALoadedSet)
{
    Set source;
    source.record.numParts = 1;
    source.record.base = Record::kBase10OrE;
    source.record.type = Record::kNumeric;
    source.record.complexity = Record::kCondense;
    Set set;
    ASSERT_TRUE(tryLoadObject(storeObject(source), set));
    MLogPropertiesTRVOptions* d = set.dialog();
    set.optionsToDialog();
    d->quantity = 10;
    d->show();
    d->optionsChanged();
    EXPECT_EQ(d->windowTitle(), QString("Properties of Logarithms"));
    EXPECT_EQ(control<QSlider>(d, "IDC_NUMPARTS")->value(), 1);
    EXPECT_EQ(control<QSlider>(d, "IDC_NUMPARTS")->maximum(), 3);
    EXPECT_TRUE(control<QRadioButton>(d, "IDC_2_BASE10ORE")->isChecked());
    EXPECT_TRUE(control<QRadioButton>(d, "IDC_NUMERIC")->isChecked());
    EXPECT_TRUE(control<QRadioButton>(d, "IDC_CONDENSE")->isChecked());
    EXPECT_EQ(control<QRadioButton>(d, "IDC_CONDENSE")->text(), QString("Condense an expression"));

    QTest::mouseClick(control<QPushButton>(d, "easy"), Qt::LeftButton);
    EXPECT_EQ(d->record, (Record{0, Record::kBase10, Record::kAlgebraic, Record::kExpand}));
    QTest::mouseClick(control<QPushButton>(d, "hard"), Qt::LeftButton);
    EXPECT_EQ(d->record, (Record{3, Record::kAnyBase, Record::kEither, Record::kCondense}));
    QTest::mouseClick(control<QPushButton>(d, "medium"), Qt::LeftButton);
    EXPECT_EQ(d->record, (Record{2, Record::kAnyBase, Record::kAlgebraic, Record::kExpand}));
    EXPECT_EQ(d->quantity, 10);
    EXPECT_EQ(d->answerFormatIndex, 0);
    EXPECT_EQ(samples(*d).size(), 4);
    d->hide();
}

namespace {

// The bases of every logarithm in the tree, as text.
void collectBases(const MExpression& e, std::set<std::string>& out)
{
    if (e.nodeType() == MExpression::Logarithm)
        out.insert(e.child(0)->editableText(false).constData());
    for (int i = 0; i < e.childCount(); ++i)
        collectBases(*e.child(i), out);
}

// Every whole number in the tree, and the whole numbers logarithms are
// taken of.
void collectNumbers(const MExpression& e, std::set<int>& all, std::set<int>& logged)
{
    int n = 0;
    if (e.nodeType() == MExpression::TermNode && e.getInteger(n))
        all.insert(n);
    if (e.nodeType() == MExpression::Logarithm && e.child(1)->getInteger(n))
        logged.insert(n);
    for (int i = 0; i < e.childCount(); ++i)
        collectNumbers(*e.child(i), all, logged);
}

} // namespace

// A wrong choice is another rule applied to the question's own letters and
// base: a letter the question lacks (log x + log y + log z for log(x y^2))
// marks the choice as wrong without any work; so does the logarithm of a
// number the question does not show (log 7 + log 5 for log 5^2); and so
// does a letter left out, which leaves the answer the one choice with all
// of them (log_6(c^6 a^(1/3)) beside log_6(b a c^6)). An exponent or root
// index of another rule may still show (log 3 + log 5).
TEST(LogProperties, WrongChoicesUseTheQuestionsLettersAndBase)
{
    for (int type : {Record::kAlgebraic, Record::kNumeric}) {
        for (int complexity : {Record::kExpand, Record::kCondense}) {
            for (int level = 0; level <= Record::kMaxLevel; ++level) {
                SCOPED_TRACE(std::to_string(type) + " " + std::to_string(complexity) + " level " +
                             std::to_string(level));
                Set set;
                set.record.complexity = complexity;
                set.record.numParts = level;
                set.record.type = type;
                set.multipleChoice = 1;
                const int seeds = std::max(40, propertySeeds() / 4);
                for (int seed = 1; seed <= seeds; ++seed) {
                    runtimeSrand(unsigned(seed));
                    set.record.base = seed % 4;
                    const std::unique_ptr<MExpQuestion> q = make(set);
                    ASSERT_NE(q, nullptr) << seed;
                    const MExpression* question = onlyExpression(q->question());
                    ASSERT_NE(question, nullptr);
                    const QByteArray letters(question->variableText(0).constData());
                    std::set<std::string> bases;
                    collectBases(*question, bases);
                    // A condense question is at times a bare number (log_2 8^5
                    // shown as 15): no logarithm to compare with.
                    if (bases.empty())
                        continue;
                    std::set<int> shown;
                    std::set<int> unused;
                    collectNumbers(*question, shown, unused);
                    for (const MExpression& n :
                         {set.m_exponentValues[0], set.m_exponentValues[1], set.m_rootIndexValue})
                        collectNumbers(n, shown, unused);
                    for (int i = 0; i < q->numChoices(); ++i) {
                        const MExpression* choice = onlyExpression(q->choice(i));
                        ASSERT_NE(choice, nullptr) << seed;
                        const std::string text = choice->editableText(false).constData();
                        const QByteArray choiceLetters(choice->variableText(0).constData());
                        for (char c : choiceLetters)
                            EXPECT_TRUE(letters.contains(c))
                                << "seed " << seed << ": " << c << " in " << text << " for "
                                << question->editableText(false).constData();
                        // (The base e is checked with the bases.)
                        for (char c : letters)
                            EXPECT_TRUE(c == 'e' || choiceLetters.contains(c))
                                << "seed " << seed << ": no " << c << " in " << text << " for "
                                << question->editableText(false).constData();
                        std::set<std::string> choiceBases;
                        collectBases(*choice, choiceBases);
                        for (const std::string& b : choiceBases)
                            EXPECT_TRUE(bases.count(b))
                                << "seed " << seed << ": base " << b << " in " << text << " for "
                                << question->editableText(false).constData();
                        // A condensed choice multiplies its numbers together.
                        if (complexity == Record::kExpand) {
                            std::set<int> all;
                            std::set<int> logged;
                            collectNumbers(*choice, all, logged);
                            for (int n : logged)
                                EXPECT_TRUE(shown.count(n))
                                    << "seed " << seed << ": log of " << n << " in " << text
                                    << " for " << question->editableText(false).constData();
                        }
                    }
                }
            }
        }
    }
}

} // namespace log_properties_test
