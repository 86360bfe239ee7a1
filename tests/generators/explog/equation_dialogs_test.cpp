// The options dialogs of the equation topics, offscreen: a loaded set's
// dialog shows its options, the presets change only their own fields, and
// the rules that keep one option from contradicting another.

#include "dialog_support.h"
#include "trig_support.h"

#include "document/MQuestion.h"
#include "generators/explog/MCompoundInterestGenerator.h"
#include "support/object_archive.h"
#include "util/core/Random.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Shows the set's dialog as editOptions fills it, without running it.
template <class Set> auto* showDialog(Set& set, int quantity)
{
    auto* dialog = set.dialog();
    set.optionsToDialog();
    dialog->quantity = quantity;
    dialog->showAddContinue = 0;
    dialog->show();
    return dialog;
}

bool checked(QWidget* d, const char* name)
{
    return control<QAbstractButton>(d, name)->isChecked();
}

bool enabled(QWidget* d, const char* name)
{
    return control<QWidget>(d, name)->isEnabled();
}

class EquationDialogsTest : public ::testing::Test
{
protected:
    void SetUp() override { runtimeSrand(11); }
};

} // namespace

TEST_F(EquationDialogsTest, CompoundInterestShowsALoadedSetAndKeepsNonIntegerRatesInPresets)
{
    MCompoundInterestGenerator source;
    source.record.continuous = 0;
    source.record.solveFor = MCompoundInterestOptionsRecord::kRate;
    source.record.nonIntegerRates = 1;
    source.multipleChoice = 1;
    MCompoundInterestGenerator set;
    ASSERT_TRUE(tryLoadObject(storeObject(source), set));
    auto* d = showDialog(set, 6);
    EXPECT_EQ(d->windowTitle(), QString("Compound Interest"));
    EXPECT_TRUE(checked(d, "radioButtonCompoundKTimes"));
    EXPECT_TRUE(checked(d, "radioButtonDetermineInterestRate"));
    EXPECT_TRUE(checked(d, "checkBoxNonInteger"));
    EXPECT_TRUE(checked(d, "multipleChoice"));
    for (const MQuestion* q : samples(*d))
        EXPECT_EQ(q->answerFormat(), MQuestion::kMultipleChoice);

    struct Case
    {
        const char* button;
        bool continuous;
        const char* solveFor;
    };
    for (const Case& c : {Case{"easy", false, "radioButtonDetermineFinalBalance"},
                          Case{"medium", true, "radioButtonDetermineFinalBalance"},
                          Case{"hard", true, "radioButtonDetermineAmountOfTime"}}) {
        SCOPED_TRACE(c.button);
        QTest::mouseClick(control<QPushButton>(d, c.button), Qt::LeftButton);
        EXPECT_EQ(checked(d, "radioButtonCompoundContinuous"), c.continuous);
        EXPECT_TRUE(checked(d, c.solveFor));
        EXPECT_TRUE(checked(d, "checkBoxNonInteger"));
        EXPECT_EQ(d->record.nonIntegerRates, 1);
        EXPECT_EQ(d->quantityEdit->text(), QString("6"));
        EXPECT_EQ(d->answerFormatIndex, 1);
    }
    waitForSamples(*d);
    d->hide();
}
