// The options dialog of "The Binomial Theorem", offscreen: "From" and "to"
// kept ordered, a loaded set's options, and presets that change only their
// fields.

#include "generators/functions/dialog_support.h"
#include "probability_support.h"

#include "generators/probability/MBinomialTheoremTRVGenerator.h"
#include "support/object_archive.h"
#include "util/core/Random.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace binomial_theorem_dialog_test {

namespace {

using Set = MBinomialTheoremTRVGenerator;

} // namespace

// The combos list powers 2 to 7, so index i stands for power i + 2. The dialog's record keeps the
// index, not the power. When one combo moves past the other, the other combo is pushed along with
// it.
TEST(BinomialTheoremDialog, PowersStayOrdered)
{
    // A fixed seed makes the dialog's sample questions and the twenty made questions the same on
    // every run.
    runtimeSrand(1);
    Set set;
    auto* d = showDialog(set);
    EXPECT_EQ(d->windowTitle(), QString("The Binomial Theorem"));
    QComboBox* from = control<QComboBox>(d, "IDC_MINDEGREE");
    QComboBox* to = control<QComboBox>(d, "IDC_MAXDEGREE");
    ASSERT_EQ(from->count(), 6);
    EXPECT_EQ(from->itemText(0), QString("2"));
    EXPECT_EQ(to->itemText(5), QString("7"));
    // Index 4 shows power 6. The "to" combo sat below it, so it is pushed up to 4, and
    // record.maxPower becomes 4 rather than 6.
    from->setCurrentIndex(4);
    EXPECT_EQ(to->currentIndex(), 4);
    EXPECT_EQ(d->record.maxPower, 4);
    // Lowering "to" to index 1 drags "from" down with it, so minPower becomes 1.
    to->setCurrentIndex(1);
    EXPECT_EQ(from->currentIndex(), 1);
    EXPECT_EQ(d->record.minPower, 1);
    // Raising "to" again leaves "from" at 1. A combo is only pushed, never pulled back.
    to->setCurrentIndex(3);
    EXPECT_EQ(from->currentIndex(), 1);
    // Both on one power: every question has it.
    from->setCurrentIndex(3);
    to->setCurrentIndex(3);
    for (const MQuestion* q : samples(*d))
        EXPECT_NE(q, nullptr);
    // The dialog's record is copied into the set, so make() draws from index 3 alone. power() then
    // reports 3 + 2 = 5 each time.
    set.dialogToOptions();
    for (int i = 0; i < 20; ++i) {
        const auto q = make(set);
        ASSERT_NE(q, nullptr);
        EXPECT_EQ(set.power(), 5);
    }
    d->hide();
}

TEST(BinomialTheoremDialog, LoadedSetShowsItsOptions)
{
    runtimeSrand(2);
    Set read;
    // After the version and the answer-format byte come the seven record fields in order. The last
    // two, 3 and 5, land as the combos' indexes.
    ASSERT_TRUE(tryLoadObject(withOptionBytes<Set>(ints({1, 1, 2, 1, 0, 2, 0, 3, 5})), read));
    auto* d = showDialog(read);
    EXPECT_TRUE(control<QRadioButton>(d, "multipleChoice")->isChecked());
    EXPECT_TRUE(control<QRadioButton>(d, "IDC_ALWAYS1")->isChecked());
    EXPECT_TRUE(control<QRadioButton>(d, "IDC_SOMETIMES4")->isChecked());
    EXPECT_TRUE(control<QRadioButton>(d, "IDC_NEVER3")->isChecked());
    EXPECT_TRUE(control<QRadioButton>(d, "IDC_ALWAYS5")->isChecked());
    EXPECT_TRUE(control<QRadioButton>(d, "IDC_COEFFICIENT")->isChecked());
    EXPECT_EQ(control<QComboBox>(d, "IDC_MINDEGREE")->currentIndex(), 3);
    EXPECT_EQ(control<QComboBox>(d, "IDC_MAXDEGREE")->currentIndex(), 5);
    d->hide();
}

TEST(BinomialTheoremDialog, PresetsChangeOnlyTheirFields)
{
    runtimeSrand(3);
    Set set;
    auto* d = showDialog(set);
    // Multiple choice and the quantity are set first, so each preset can be seen to leave them
    // untouched.
    clickOption(control<QRadioButton>(d, "multipleChoice"));
    d->quantityEdit->setText("4");
    struct Case
    {
        const char* button;
        MBinomialTheoremTRVOptionsRecord expected;
    };
    // Each expected record lists coefficients, exponents, difference, variables, complexity,
    // minPower and maxPower, with the last two as combo indexes.
    for (const Case& c :
         {Case{"easy", {0, 0, 0, 0, 0, 2, 3}}, Case{"medium", {1, 1, 1, 1, 2, 2, 2}},
          Case{"hard", {2, 2, 1, 2, 2, 2, 3}}}) {
        SCOPED_TRACE(c.button);
        QTest::mouseClick(control<QPushButton>(d, c.button), Qt::LeftButton);
        EXPECT_TRUE(d->record == c.expected);
        // The combos follow the preset's record, index for index.
        EXPECT_EQ(control<QComboBox>(d, "IDC_MINDEGREE")->currentIndex(), c.expected.minPower);
        EXPECT_EQ(control<QComboBox>(d, "IDC_MAXDEGREE")->currentIndex(), c.expected.maxPower);
        EXPECT_TRUE(control<QRadioButton>(d, "multipleChoice")->isChecked());
        EXPECT_EQ(d->quantityEdit->text(), QString("4"));
    }
    d->hide();
}

} // namespace binomial_theorem_dialog_test
