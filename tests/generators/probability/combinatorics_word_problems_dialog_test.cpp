// The options dialog of "Permutations vs combinations", offscreen: it shows
// a loaded set's options and gives them back, and presets change the
// complexity and type alone.

#include "generators/functions/dialog_support.h"
#include "probability_support.h"

#include "generators/probability/MCombinatoricsWordProblemsTRVGenerator.h"
#include "support/object_archive.h"
#include "util/core/Random.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace combinatorics_word_problems_dialog_test {

namespace {

using Set = MCombinatoricsWordProblemsTRVGenerator;

// Returns which complexity button is checked, with the buttons listed in the order of the stored
// values: loading complexity 2 checks "solve", and clicking "state" sets the record's complexity
// to 0.
int checkedComplexity(QWidget* d)
{
    return checkedIndex(d, {"state", "stateAndSolve", "solve"});
}

// Returns which type button is checked, in stored-value order: permutations 0, combinations 1 and
// both 2, so clicking "combinations" sets the record's type to 1.
int checkedType(QWidget* d)
{
    return checkedIndex(d, {"permutations", "combinations", "both"});
}

} // namespace

TEST(CombinatoricsWordProblemsDialog, ShowsALoadedSetAndGivesItsChoicesBack)
{
    runtimeSrand(2);
    Set read;
    // The four option bytes are the version, multiple choice, complexity and type, so this set is
    // multiple choice with complexity 2 and type 0.
    ASSERT_TRUE(tryLoadObject(withOptionBytes<Set>(ints({1, 1, 2, 0})), read));
    auto* d = showDialog(read);
    EXPECT_EQ(d->windowTitle(), QString("Combinations vs Permutations"));
    EXPECT_EQ(checkedComplexity(d), 2);
    EXPECT_EQ(checkedType(d), 0);
    EXPECT_TRUE(control<QRadioButton>(d, "multipleChoice")->isChecked());
    // Each click writes into the dialog's record at once, before any transfer back to the set.
    clickOption(control<QRadioButton>(d, "state"));
    clickOption(control<QRadioButton>(d, "combinations"));
    EXPECT_EQ(d->record.complexity, 0);
    EXPECT_EQ(d->record.type, 1);
    // Copying the dialog back changes only the last two bytes: {1, 1, 2, 0} becomes {1, 1, 0, 1}.
    read.dialogToOptions();
    EXPECT_EQ(read.optionBytes().toHex(), ints({1, 1, 0, 1}).toHex());
    EXPECT_FALSE(samples(*d).isEmpty());
    d->hide();
}

TEST(CombinatoricsWordProblemsDialog, PresetsChangeOnlyTheirFields)
{
    runtimeSrand(3);
    Set set;
    auto* d = showDialog(set);
    // Every field is moved off its default first, so a preset that touched multiple choice, the
    // type or the quantity would show.
    clickOption(control<QRadioButton>(d, "multipleChoice"));
    clickOption(control<QRadioButton>(d, "permutations"));
    d->quantityEdit->setText("7");
    struct Case
    {
        const char* button;
        int complexity;
    };
    // The presets map hard to 1, easy to 0 and medium to 2, and each one sets the type to 2
    // (both).
    for (const Case& c : {Case{"hard", 1}, Case{"easy", 0}, Case{"medium", 2}}) {
        SCOPED_TRACE(c.button);
        QTest::mouseClick(control<QPushButton>(d, c.button), Qt::LeftButton);
        EXPECT_EQ(d->record.complexity, c.complexity);
        EXPECT_EQ(checkedComplexity(d), c.complexity);
        EXPECT_EQ(d->record.type, 2);
        EXPECT_EQ(checkedType(d), 2);
        EXPECT_TRUE(control<QRadioButton>(d, "multipleChoice")->isChecked());
        EXPECT_EQ(d->quantityEdit->text(), QString("7"));
    }
    d->hide();
}

} // namespace combinatorics_word_problems_dialog_test
