// The options dialog of "Partial fraction decomposition", offscreen: the
// last count of fractions cannot be unchecked, the presets change only
// their fields, and a loaded set's options are shown.

#include "generators/functions/dialog_support.h"
#include "matrices_support.h"

#include "generators/matrices/MPartialFractionsGenerator.h"
#include "util/core/Random.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace partial_fractions_dialog_test {

namespace {

using Set = MPartialFractionsGenerator;

const std::initializer_list<const char*> kCounts = {"twoFactors", "threeFactors", "fourFactors"};

} // namespace

// Starts on the Medium defaults ("110"). Once three is unchecked, two is the only count left, so a
// click on it is refused. With four checked as well, two can go, leaving four alone.
TEST(PartialFractionsDialog, TheLastCountOfFractionsStaysChecked)
{
    // Seeds the random generator before the dialog is shown, so the samples it makes come from a
    // fixed seed.
    runtimeSrand(1);
    Set set;
    auto* d = showDialog(set);
    EXPECT_EQ(d->windowTitle(), QString("Partial Fraction Decomposition"));
    // kCounts gives the order of the marks: one character per box, two then three then four.
    EXPECT_EQ(checkMarks(d, kCounts), QString("110"));
    clickOption(control<QCheckBox>(d, "threeFactors"));
    EXPECT_EQ(checkMarks(d, kCounts), QString("100"));
    // Two is now the only checked count, so this click must leave it checked.
    clickOption(control<QCheckBox>(d, "twoFactors"));
    EXPECT_EQ(checkMarks(d, kCounts), QString("100"));
    // The dialog's record follows the refusal too, not just the widget.
    EXPECT_TRUE(d->record.twoFactors);
    // With four only, "Two factors" can go.
    clickOption(control<QCheckBox>(d, "fourFactors"));
    clickOption(control<QCheckBox>(d, "twoFactors"));
    EXPECT_EQ(checkMarks(d, kCounts), QString("001"));
    // The dialog still makes sample questions when four factors are the only count allowed.
    EXPECT_FALSE(samples(*d).isEmpty());
    d->hide();
}

// Multiple choice and a quantity of 6 are set before any preset is clicked. Each preset must then
// leave both untouched while it rewrites the count, factored and frequency controls.
TEST(PartialFractionsDialog, PresetsChangeOnlyTheirFields)
{
    runtimeSrand(3);
    Set set;
    auto* d = showDialog(set);
    clickOption(control<QRadioButton>(d, "multipleChoice"));
    d->quantityEdit->setText("6");
    // counts is a checkMarks string over kCounts. proper, repeated and irreducible are indices
    // into the Never, Sometimes, Always radio lists below.
    struct Case
    {
        const char* button;
        const char* counts;
        bool factored;
        int proper, repeated, irreducible;
    };
    const std::initializer_list<const char*> proper = {"properNever", "properSometimes",
                                                       "properAlways"};
    const std::initializer_list<const char*> repeat = {"repeatNever", "repeatSometimes",
                                                       "repeatAlways"};
    const std::initializer_list<const char*> irreducible = {
        "irreducibleNever", "irreducibleSometimes", "irreducibleAlways"};
    // Hard allows four fractions only, a non-factored denominator, proper Never and the other two
    // Sometimes. Easy allows two only, factored, proper Always, no repeats or quadratics. Medium
    // is clicked last, so the record ends on its values.
    for (const Case& c : {Case{"hard", "001", false, 0, 1, 1}, Case{"easy", "100", true, 2, 0, 0},
                          Case{"medium", "110", false, 1, 1, 0}}) {
        SCOPED_TRACE(c.button);
        QTest::mouseClick(control<QPushButton>(d, c.button), Qt::LeftButton);
        EXPECT_EQ(checkMarks(d, kCounts), QString(c.counts));
        EXPECT_EQ(control<QCheckBox>(d, "factored")->isChecked(), c.factored);
        EXPECT_EQ(checkedIndex(d, proper), c.proper);
        EXPECT_EQ(checkedIndex(d, repeat), c.repeated);
        EXPECT_EQ(checkedIndex(d, irreducible), c.irreducible);
        EXPECT_TRUE(control<QRadioButton>(d, "multipleChoice")->isChecked());
        EXPECT_EQ(d->quantityEdit->text(), QString("6"));
    }
    // The defaults are the Medium preset.
    EXPECT_TRUE(d->record == MPartialFractionsOptionsRecord());
    d->hide();
}

// The bytes follow the stored layout: version 1, multiple choice 1, four one-byte flags, then the
// three frequencies 0, 2, 1. The expectations read the flags as factored, two, three, four, and
// the frequencies as proper, repeated, irreducible.
TEST(PartialFractionsDialog, ALoadedSetsOptionsAreShown)
{
    runtimeSrand(2);
    Set set;
    QByteArray stored = ints({1, 1});
    stored.append(QByteArray("\1\0\0\1", 4));
    stored += ints({0, 2, 1});
    // The set must accept the bytes before the dialog is opened on it.
    ASSERT_TRUE(tryLoadObject(withOptionBytes<Set>(stored), set));
    auto* d = showDialog(set);
    // Flags 1, 0, 0, 1 give a factored denominator and four fractions only.
    EXPECT_EQ(checkMarks(d, kCounts), QString("001"));
    EXPECT_TRUE(control<QCheckBox>(d, "factored")->isChecked());
    // Frequencies 0, 2, 1 are Never, Always and Sometimes in the order proper, repeated,
    // irreducible.
    EXPECT_TRUE(control<QRadioButton>(d, "properNever")->isChecked());
    EXPECT_TRUE(control<QRadioButton>(d, "repeatAlways")->isChecked());
    EXPECT_TRUE(control<QRadioButton>(d, "irreducibleSometimes")->isChecked());
    EXPECT_TRUE(control<QRadioButton>(d, "multipleChoice")->isChecked());
    d->hide();
}

} // namespace partial_fractions_dialog_test
