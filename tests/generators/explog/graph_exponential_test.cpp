// "Graphing exponential functions": the base bound and the windows from
// their tables, the stored options, the characteristics recomputed from
// a, b, h and k, wrong choices that are never the same function, and the
// dialog's rules offscreen.

#include "generators/trig/dialog_support.h"
#include "explog_support.h"

#include "Common/containers/ChoiceValues.h"
#include "Common/relations/MEquation.h"
#include "document/MQuestion.h"
#include "generators/explog/MGraphExponentialTRVGenerator.h"
#include "util/core/Random.h"

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

namespace graph_exponential_test {

namespace {

using Record = MGraphExponentialOptionsRecord;
using Set = MGraphExponentialTRVGenerator;

std::unique_ptr<MExpQuestion> make(Set& set)
{
    return std::unique_ptr<MExpQuestion>(dynamic_cast<MExpQuestion*>(set.produceQuestion()));
}

// The plain text of line n of a multi-line list.
QString lineText(MMathList& list, int n)
{
    return list.line(n)->plainText().toQString();
}

} // namespace

TEST(GraphExponential, BaseBoundByCoefficient)
{
    const struct
    {
        const char* a;
        int bound;
    } rows[] = {{"1", 4}, {"2", 3}, {"3", 2}, {"4", 2}, {"5", 2}, {"-5", 2},
                {"1/2", 6}, {"1/3", 7}, {"1/4", 8}, {"-1/4", 8}};
    for (const auto& row : rows)
        EXPECT_EQ(Set::baseBound(MExpression(row.a)), row.bound) << row.a;
}

TEST(GraphExponential, WindowsByCase)
{
    const struct
    {
        int a, h, k;
        int xMin, xMax, yMin, yMax;
    } rows[] = {
        {2, 0, 0, -7, 7, 0, 20},     {2, -2, 1, -5, 9, 0, 20},  {3, 1, -2, -8, 6, -2, 18},
        {-2, 2, 0, -9, 5, -20, 0},   {-1, 0, -1, -7, 7, -20, 0}, {-4, -1, 2, -6, 8, -18, 2},
    };
    for (const auto& r : rows) {
        int xMin = 0, xMax = 0, yMin = 0, yMax = 0;
        Set::graphWindow(MExpression(r.a), MExpression(r.h), MExpression(r.k), xMin, xMax, yMin,
                         yMax);
        EXPECT_EQ(xMin, r.xMin) << r.a << " " << r.h << " " << r.k;
        EXPECT_EQ(xMax, r.xMax);
        EXPECT_EQ(yMin, r.yMin);
        EXPECT_EQ(yMax, r.yMax);
    }
}

TEST(GraphExponential, StoredOptionsAreVersionAndElevenInts)
{
    Set set;
    set.multipleChoice = 1;
    set.record.useIndex = Record::kDecay;
    set.record.shiftUpDown = 1;
    set.record.describeCharacteristics = 1;
    EXPECT_EQ(set.optionBytes().toHex(), ints({1, 1, 1, 0, 0, 1, 1, 0, 0, 1, 0, 1}).toHex());
    Set newer;
    EXPECT_FALSE(tryLoadObject(
        withOptionBytes<Set>(ints({2, 1, 1, 0, 0, 1, 1, 0, 0, 1, 0, 1})), newer));
}

// A stored complexity 2 built no answer; the equation mode forces the graph
// on and base e off, as the dialog does.
TEST(GraphExponential, OutOfRangeAndRuleBreakingOptionsNormalise)
{
    Set set;
    ASSERT_TRUE(
        tryLoadObject(withOptionBytes<Set>(ints({1, 0, 2, 0, 2, 0, 1, 0, 0, 0, 0, 0})), set));
    EXPECT_EQ(set.record.complexityIndex, Record::kSketch);
    runtimeSrand(4);
    std::unique_ptr<MExpQuestion> q = make(set);
    ASSERT_NE(q, nullptr);
    EXPECT_EQ(QByteArray(q->prompt().constData()), "Graph: ");
    ASSERT_TRUE(
        tryLoadObject(withOptionBytes<Set>(ints({1, 0, 2, 0, 1, 0, 1, 0, 0, 0, 1, 0})), set));
    EXPECT_EQ(set.record.provideGraph, 1);
    EXPECT_EQ(set.record.includeBaseE, 0);
}

// The directions wait for the first question.
TEST(GraphExponential, TextsBeforeAndAfterTheFirstQuestion)
{
    Set set;
    EXPECT_EQ(QByteArray(set.defaultDirections().constData()), "DIRECTIONS NOT SET");
    EXPECT_EQ(QByteArray(set.description().constData()), "Graphing Exponential Functions");
    set.record.complexityIndex = Record::kEquation;
    runtimeSrand(1);
    const std::unique_ptr<MExpQuestion> q = make(set);
    ASSERT_NE(q, nullptr);
    EXPECT_EQ(QByteArray(set.defaultDirections().constData()), "Write an equation for each graph.");
    EXPECT_EQ(QByteArray(set.description().constData()),
              "Writing Exponential Equations Given a Graph");
    EXPECT_EQ(QByteArray(q->prompt().constData()), "Write an equation for: ");
}

// Decay with base e gives 1/e: signature int 2 is 368; e itself 2718.
TEST(GraphExponential, SignaturesInThousandths)
{
    Set set;
    set.record.includeBaseE = 1;
    set.record.useIndex = Record::kDecay;
    bool seen = false;
    for (int seed = 1; seed <= 200 && !seen; ++seed) {
        runtimeSrand(unsigned(seed));
        const std::unique_ptr<MExpQuestion> q = make(set);
        ASSERT_NE(q, nullptr);
        // The kind, then a, b, h, k in thousandths.
        EXPECT_EQ(q->signature()[0], 584);
        const qint32 b = q->signature()[2];
        if (b == 368)
            seen = true;
        EXPECT_LT(b, 1000);
    }
    EXPECT_TRUE(seen);
}

// From the question's a, b, h, k: the range's side by the sign of a, the
// asymptote y = k, the x-intercept log_b(-k/a) - h when -k/a > 0 ("none"
// otherwise), the y-intercept a b^h + k, and the end behaviour from a and
// whether b > 1.
TEST(GraphExponential, CharacteristicsFromTheParameters)
{
    Set set;
    set.record.positiveCoefficients = 1;
    set.record.negativeCoefficients = 1;
    set.record.shiftLeftRight = 1;
    set.record.shiftUpDown = 1;
    set.record.includeBaseE = 1;
    set.record.describeCharacteristics = 1;
    int withIntercept = 0;
    int without = 0;
    for (int seed = 1; seed <= propertySeeds(); ++seed) {
        SCOPED_TRACE(seed);
        runtimeSrand(unsigned(seed));
        set.buildQuestion(false);
        const double a = *valueOf(set.coefficient);
        const double b = *valueOf(set.base);
        const double h = *valueOf(set.horizontalShift);
        const double k = *valueOf(set.verticalShift);
        EXPECT_NE(a, 1);
        EXPECT_TRUE(h == 0 || (std::fabs(h) <= 2 && h == std::round(h)));
        MMathList lines;
        set.writeCharacteristics(lines, false);
        ASSERT_EQ(lines.lineCount(), 5);
        const QString range = lineText(lines, 0);
        EXPECT_TRUE(range.startsWith(QString::fromUtf8("Domain: (-\xE2\x88\x9E, \xE2\x88\x9E)  ")));
        // Above the asymptote for a > 0, below it otherwise.
        EXPECT_EQ(range.endsWith(QString::fromUtf8(", \xE2\x88\x9E)")), a > 0)
            << range.toStdString();
        EXPECT_EQ(range.contains(QString::fromUtf8("Range: (-\xE2\x88\x9E, ")), a < 0)
            << range.toStdString();

        // Line 1: x-intercept, then y-intercept, read as values.
        MMathList* intercepts = lines.line(1);
        std::vector<double> values;
        bool none = false;
        for (int i = 0; i < intercepts->getCount(); ++i) {
            const MMathObject* item = intercepts->getAt(i);
            if (item->text() && QByteArray(item->text()->constData()) == "none")
                none = true;
            if (const MExpression* e = item->expression())
                if (const std::optional<double> v = valueOf(*e))
                    values.push_back(*v);
        }
        const double ratio = -k / a;
        if (ratio > 0) {
            ++withIntercept;
            ASSERT_EQ(values.size(), 2u) << lineText(lines, 1).toStdString();
            EXPECT_NEAR(values[0], std::log(ratio) / std::log(b) - h, 1e-9);
            // And it is a whole number.
            EXPECT_NEAR(values[0], std::round(values[0]), 1e-9);
        } else {
            ++without;
            EXPECT_TRUE(none);
            ASSERT_EQ(values.size(), 1u);
        }
        EXPECT_NEAR(values.back(), a * std::pow(b, h) + k, 1e-9);

        const MEquation* asymptote = lines.line(2)->getAt(1)->equation();
        ASSERT_NE(asymptote, nullptr);
        EXPECT_NEAR(*valueOf(asymptote->rhs()), k, 1e-12);

        const QString behaviour = lineText(lines, 4);
        const bool decreasing = (a > 0) != (b > 1);
        EXPECT_EQ(behaviour.startsWith("Decreasing"), decreasing) << behaviour.toStdString();
        // The limit at +infinity is k for decay, infinite for growth.
        const MEquation* atRight = lines.line(3)->getAt(0)->equation();
        ASSERT_NE(atRight, nullptr);
        const std::optional<double> right = valueOf(atRight->rhs());
        if (b < 1)
            EXPECT_NEAR(*right, k, 1e-12);
        else
            EXPECT_FALSE(right.has_value() && std::fabs(*right - k) < 1e-12);
    }
    EXPECT_GT(withIntercept, 0);
    EXPECT_GT(without, 0);
}

// A curve above the x-axis (a > 0, k >= 0) has no x-intercept.
TEST(GraphExponential, NoInterceptAboveTheAxis)
{
    Set set;
    set.record.shiftUpDown = 1;
    set.record.describeCharacteristics = 1;
    for (int seed = 1; seed <= 40; ++seed) {
        runtimeSrand(unsigned(seed));
        set.buildQuestion(false);
        if (*valueOf(set.verticalShift) < 0)
            continue;
        MMathList lines;
        set.writeCharacteristics(lines, false);
        EXPECT_TRUE(lineText(lines, 1).contains("-intercept: none")) << lineText(lines, 1).toStdString();
    }
}

// In equation mode no two choices are one function, however written.
TEST(GraphExponential, EquationChoicesAreDifferentFunctions)
{
    Set set;
    set.record.complexityIndex = Record::kEquation;
    set.record.negativeCoefficients = 1;
    set.record.shiftLeftRight = 1;
    set.record.shiftUpDown = 1;
    set.multipleChoice = 1;
    for (int seed = 1; seed <= propertySeeds(60); ++seed) {
        SCOPED_TRACE(seed);
        runtimeSrand(unsigned(seed));
        const std::unique_ptr<MExpQuestion> q = make(set);
        ASSERT_NE(q, nullptr);
        for (int i = 0; i < 5; ++i)
            for (int j = 0; j < i; ++j)
                EXPECT_FALSE(equalInValue(q->choice(i), q->choice(j)));
    }
    // The value check sees one function written two ways.
    const MMathList a(MMathObject(MEquation(MExpression("y"), MExpression("4*2^(x+1)"))));
    const MMathList b(MMathObject(MEquation(MExpression("y"), MExpression("2*2^(x+2)"))));
    EXPECT_TRUE(equalInValue(a, b));
}

TEST(GraphExponentialDialog, EquationModeRulesAndPresets)
{
    Set fresh;
    // A new dialog holds "Either" although its form ticks "Growth".
    MGraphExponentialTRVOptions* d = fresh.dialog();
    EXPECT_EQ(d->record.useIndex, Record::kEither);
    EXPECT_TRUE(control<QRadioButton>(d, "IDC_GROWTH")->isChecked());
    fresh.optionsToDialog();
    d->quantity = 10;
    d->show();
    d->optionsChanged();
    EXPECT_TRUE(control<QRadioButton>(d, "IDC_EITHER")->isChecked());
    EXPECT_EQ(d->windowTitle(), QString("Graphing Exponential Functions"));

    QCheckBox* graphBox = control<QCheckBox>(d, "IDC_PROVIDEGRAPH");
    QCheckBox* baseE = control<QCheckBox>(d, "checkBoxBaseE");
    clickOption(graphBox);
    clickOption(baseE);
    EXPECT_EQ(d->record.provideGraph, 0);
    EXPECT_EQ(d->record.includeBaseE, 1);
    clickOption(control<QRadioButton>(d, "IDC_EQUATION"));
    EXPECT_TRUE(graphBox->isChecked());
    EXPECT_FALSE(graphBox->isEnabled());
    EXPECT_FALSE(baseE->isChecked());
    EXPECT_FALSE(baseE->isEnabled());
    EXPECT_EQ(d->record.provideGraph, 1);
    EXPECT_EQ(d->record.includeBaseE, 0);
    clickOption(control<QRadioButton>(d, "IDC_GRAPH"));
    EXPECT_TRUE(graphBox->isEnabled());
    EXPECT_TRUE(graphBox->isChecked());
    EXPECT_TRUE(baseE->isEnabled());
    EXPECT_FALSE(baseE->isChecked());

    clickOption(control<QRadioButton>(d, "multipleChoice"));
    QTest::mouseClick(control<QPushButton>(d, "medium"), Qt::LeftButton);
    EXPECT_EQ(d->record.includeBaseE, 1);
    EXPECT_EQ(d->record.complexityIndex, Record::kSketch);
    EXPECT_EQ(d->answerFormatIndex, 1);
    QTest::mouseClick(control<QPushButton>(d, "hard"), Qt::LeftButton);
    EXPECT_EQ(d->record.complexityIndex, Record::kEquation);
    EXPECT_FALSE(graphBox->isEnabled());
    EXPECT_FALSE(baseE->isEnabled());
    QTest::mouseClick(control<QPushButton>(d, "easy"), Qt::LeftButton);
    Record easy;
    easy.useIndex = Record::kGrowth;
    EXPECT_EQ(d->record, easy);
    EXPECT_EQ(d->quantity, 10);
    EXPECT_EQ(d->answerFormatIndex, 1);
    EXPECT_EQ(samples(*d).size(), 4);
    d->hide();
}

// The chain of wrong candidates may reach the answer's function again
// (4 * 2^(x + 1) after 2 * 2^(x + 2)), which a graph in its own window would
// show as a different-looking choice: such a candidate is drawn again, so
// no candidate is a function offered before.
TEST(GraphExponential, WrongGraphsAreNeverAnEarlierFunction)
{
    Set set;
    set.record.shiftLeftRight = 1;
    set.record.shiftUpDown = 1;
    set.record.negativeCoefficients = 1;
    for (int seed = 1; seed <= std::max(6, propertySeeds() / 30); ++seed) {
        SCOPED_TRACE(seed);
        runtimeSrand(unsigned(seed));
        set.buildQuestion(false);
        std::vector<MExpression> offered{Set::buildFunction(
            set.coefficient, set.base, set.horizontalShift, set.verticalShift)};
        for (int candidate = 0; candidate < 8; ++candidate) {
            ASSERT_GT(set.makeWrongAnswer().getCount(), 0);
            const MExpression f = Set::buildFunction(set.coefficient, set.base,
                                                     set.horizontalShift, set.verticalShift);
            for (const MExpression& earlier : offered)
                EXPECT_FALSE(equalInValue(earlier, f)) << f.editableText(false).constData();
            offered.push_back(f);
        }
    }
}

} // namespace graph_exponential_test
