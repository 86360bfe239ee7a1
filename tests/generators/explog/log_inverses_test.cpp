// "Logarithms and exponents as inverses": the stored options, the inverse
// composed with the function giving x back (so every function has a
// domain), the base as the variable, the value check refusing an inverse
// written another way, and the dialog's slider limits offscreen.

#include "generators/trig/dialog_support.h"
#include "explog_support.h"

#include "Common/containers/ChoiceValues.h"
#include "Common/relations/MEquation.h"
#include "document/MQuestion.h"
#include "generators/explog/MLogInversesTRVGenerator.h"
#include "util/core/Random.h"

#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace log_inverses_test {

namespace {

using Record = MLogInversesOptionsRecord;
using Set = MLogInversesTRVGenerator;

std::unique_ptr<MExpQuestion> make(Set& set)
{
    return std::unique_ptr<MExpQuestion>(dynamic_cast<MExpQuestion*>(set.produceQuestion()));
}

// The right side of a list that is one equation y = f.
const MExpression* rightSide(const MMathList& list)
{
    if (list.getCount() != 1 || !list.getAt(0)->equation())
        return nullptr;
    return &list.getAt(0)->equation()->rhs();
}

// Where g(x0) and f(g(x0)) are defined, f(g(x0)) = x0; the number of such
// points (positive ones only when asked).
int composedPoints(const MExpression& f, const MExpression& g, bool& allAgree, QByteArray& where,
                   bool positiveOnly = false)
{
    static const double points[] = {-7.3, -2.6, -1.2, -0.45, 0.3, 0.85, 1.7, 2.4, 3.9, 6.2, 11.5};
    int n = 0;
    for (double x0 : points) {
        if (positiveOnly && x0 <= 0)
            continue;
        const std::optional<double> inner = valueOf(g, 'x', x0);
        if (!inner || std::fabs(*inner) > 1e8)
            continue;
        const std::optional<double> back = valueOf(f, 'x', *inner);
        if (!back)
            continue;
        // A point where f turns a relative change of 1e-9 in its input into
        // a visible change cannot be checked in doubles.
        const std::optional<double> nudged = valueOf(f, 'x', *inner * (1 + 1e-9));
        if (!nudged || std::fabs(*nudged - *back) > 1e-5)
            continue;
        ++n;
        if (std::fabs(*back - x0) > 1e-6 * std::max(1.0, std::fabs(x0))) {
            allAgree = false;
            where = QByteArray::number(x0) + " gives " + QByteArray::number(*back);
        }
    }
    return n;
}

} // namespace

TEST(LogInverses, StoredOptionsInTheirOrderAndNormalised)
{
    Set set;
    set.multipleChoice = 1;
    set.record.numParts = 5;
    set.record.base = Record::kBase10;
    set.record.complexity = Record::kGivenLog;
    EXPECT_EQ(set.optionBytes().toHex(), ints({1, 1, 5, 0, 0}).toHex());
    Set newer;
    EXPECT_FALSE(tryLoadObject(withOptionBytes<Set>(ints({2, 0, 2, 3, 0})), newer));
    // Six steps with the exponential given are cut to four, as the dialog
    // cuts them; a count beyond the slider takes the default.
    Set loaded;
    ASSERT_TRUE(tryLoadObject(withOptionBytes<Set>(ints({1, 0, 6, 3, 1})), loaded));
    EXPECT_EQ(loaded.record.numParts, 4);
    ASSERT_TRUE(tryLoadObject(withOptionBytes<Set>(ints({1, 0, 40, 7, -1})), loaded));
    EXPECT_EQ(loaded.record, (Record{2, Record::kAnyBase, Record::kGivenLog}));
}

// For every step count, base and direction: the answer composed with the
// question's function gives x back, both ways round, at several points of
// their domains.
TEST(LogInverses, TheAnswerUndoesTheQuestion)
{
    for (int complexity : {Record::kGivenLog, Record::kGivenExponential}) {
        for (int steps = 1; steps <= (complexity ? 4 : 6); ++steps) {
            SCOPED_TRACE(std::to_string(complexity) + " steps " + std::to_string(steps));
            Set set;
            set.record.complexity = complexity;
            set.record.numParts = steps;
            set.multipleChoice = 1;
            const int seeds = std::max(10, propertySeeds() / 6);
            for (int seed = 1; seed <= seeds; ++seed) {
                SCOPED_TRACE(seed);
                runtimeSrand(unsigned(seed));
                set.record.base = seed % 4;
                const std::unique_ptr<MExpQuestion> q = make(set);
                ASSERT_NE(q, nullptr);
                const MExpression* f = rightSide(q->question());
                const MExpression* g = rightSide(q->choice(q->answerIndex()));
                ASSERT_TRUE(f && g);
                bool agree = true;
                QByteArray where;
                // An even power of x loses its sign through the logarithm and
                // back (the inverse is a principal root): the inverse after
                // the logarithm is checked at positive x only.
                const bool logGiven = complexity == Record::kGivenLog;
                const int forward = composedPoints(*f, *g, agree, where, !logGiven);
                EXPECT_TRUE(agree) << f->editableText(false).constData() << " after "
                                   << g->editableText(false).constData() << ": " << where.constData();
                agree = true;
                const int backward = composedPoints(*g, *f, agree, where, logGiven);
                EXPECT_TRUE(agree) << g->editableText(false).constData() << " after "
                                   << f->editableText(false).constData() << ": "
                                   << where.constData();
                EXPECT_GT(forward + backward, 0) << f->editableText(false).constData() << " ; "
                                                 << g->editableText(false).constData();
            }
        }
    }
}

// One step with any base: y = log_b(x), or y = log_x(u) in about one
// question in eight, whose inverse is u^(1/x).
TEST(LogInverses, OneStepWithAnyBaseSometimesHasTheVariableAsBase)
{
    Set set;
    set.record.numParts = 1;
    set.record.base = Record::kAnyBase;
    int variableBase = 0;
    const int seeds = propertySeeds();
    for (int seed = 1; seed <= seeds; ++seed) {
        runtimeSrand(unsigned(seed));
        const std::unique_ptr<MExpQuestion> q = make(set);
        ASSERT_NE(q, nullptr);
        const MExpression* f = rightSide(q->question());
        ASSERT_TRUE(f && f->nodeType() == MExpression::Logarithm);
        if (f->child(0)->variableCount(true, true) == 0)
            continue;
        ++variableBase;
        const std::optional<double> u = valueOf(*f->child(1));
        ASSERT_TRUE(u && *u >= 2 && *u <= 5);
        const MExpression* g = rightSide(q->choice(q->answerIndex()));
        ASSERT_NE(g, nullptr);
        for (double x0 : {0.5, 2.0, 3.0})
            EXPECT_NEAR(*valueOf(*g, 'x', x0), std::pow(*u, 1 / x0), 1e-9);
    }
    // 70 % chance the place is x, then 10 % the base: 1 in 8 of the draws.
    EXPECT_GT(variableBase, seeds / 16);
    EXPECT_LT(variableBase, seeds / 4);
}

// Two inverses that are one function, written two ways, are one choice.
TEST(LogInverses, TheValueCheckRefusesOneFunctionWrittenTwice)
{
    const MMathList a(MMathObject(MEquation(MExpression("y"), MExpression("3^x/3"))));
    const MMathList b(MMathObject(MEquation(MExpression("y"), MExpression("3^(x-1)"))));
    const MMathList c(MMathObject(MEquation(MExpression("y"), MExpression("3^(x+1)"))));
    EXPECT_TRUE(equalInValue(a, b));
    EXPECT_FALSE(equalInValue(a, c));
}

TEST(LogInverses, DirectionsFollowTheOptions)
{
    struct Case
    {
        int steps;
        int base;
        int complexity;
        const char* description;
    };
    const Case cases[] = {
        {2, Record::kAnyBase, Record::kGivenLog, "Inverses of Two-Step Logarithms"},
        {3, Record::kBaseE, Record::kGivenLog, "Inverses of Three-Step Natural Logarithms"},
        {4, Record::kBaseE, Record::kGivenExponential,
         "Inverses of Four-Step Exponential Functions (Natural Logs)"},
        {2, Record::kAnyBase, Record::kGivenExponential,
         "Inverses of Two-Step Exponential Functions (All Logs)"},
        {1, Record::kBase10, Record::kGivenLog, "Inverses of One-Step Common Logarithms"},
    };
    for (const Case& c : cases) {
        Set set;
        set.record = Record{c.steps, c.base, c.complexity};
        runtimeSrand(1);
        const std::unique_ptr<MExpQuestion> q = make(set);
        ASSERT_NE(q, nullptr);
        EXPECT_EQ(QByteArray(set.description().constData()), c.description);
        EXPECT_EQ(QByteArray(q->prompt().constData()), "Find the inverse: ");
        EXPECT_EQ(q->spaceTrailing(), 900);
    }
}

TEST(LogInversesDialog, TheSliderRunsOneToSixOrOneToFour)
{
    Set source;
    source.record = Record{6, Record::kBase10OrE, Record::kGivenLog};
    Set set;
    ASSERT_TRUE(tryLoadObject(storeObject(source), set));
    MLogInversesTRVOptions* d = set.dialog();
    set.optionsToDialog();
    d->quantity = 10;
    d->show();
    d->optionsChanged();
    EXPECT_EQ(d->windowTitle(), QString("Logarithms and Exponents as Inverses"));
    QSlider* slider = control<QSlider>(d, "IDC_NUMPARTS");
    EXPECT_EQ(slider->maximum(), 6);
    EXPECT_EQ(slider->value(), 6);
    EXPECT_TRUE(control<QRadioButton>(d, "IDC_2_BASE10ORE")->isChecked());
    EXPECT_EQ(control<QRadioButton>(d, "IDC_FINDLOG")->text(),
              QString("Find the inverse of a exponential expression"));

    clickOption(control<QRadioButton>(d, "IDC_FINDLOG"));
    EXPECT_EQ(slider->maximum(), 4);
    EXPECT_EQ(slider->value(), 4);
    EXPECT_EQ(d->record.numParts, 4);
    clickOption(control<QRadioButton>(d, "IDC_GIVENLOG"));
    EXPECT_EQ(slider->maximum(), 6);
    EXPECT_EQ(d->record.numParts, 4);

    QTest::mouseClick(control<QPushButton>(d, "hard"), Qt::LeftButton);
    EXPECT_EQ(d->record, (Record{4, Record::kBaseE, Record::kGivenExponential}));
    EXPECT_EQ(slider->maximum(), 4);
    QTest::mouseClick(control<QPushButton>(d, "medium"), Qt::LeftButton);
    EXPECT_EQ(d->record, (Record{3, Record::kAnyBase, Record::kGivenLog}));
    QTest::mouseClick(control<QPushButton>(d, "easy"), Qt::LeftButton);
    EXPECT_EQ(d->record, (Record{2, Record::kAnyBase, Record::kGivenLog}));
    EXPECT_EQ(d->quantity, 10);
    EXPECT_EQ(samples(*d).size(), 4);
    d->hide();
}

} // namespace log_inverses_test
