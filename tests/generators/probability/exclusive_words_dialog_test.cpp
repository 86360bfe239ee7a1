// The options dialog of "Mutually exclusive events, word problems",
// offscreen: a loaded set's options shown in its radios, the radios read
// back, and presets that change only their fields.

#include "generators/functions/dialog_support.h"
#include "probability_support.h"

#include "generators/probability/MProbabilityMutuallyExclusiveWordProblemsTRVGenerator.h"
#include "support/object_archive.h"
#include "util/core/Random.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace exclusive_words_dialog_test {

namespace {

using Set = MProbabilityMutuallyExclusiveWordProblemsTRVGenerator;

// checkedIndex reports a position in these lists, so the order of names is the order of the stored
// option values.
const std::initializer_list<const char*> kEvents = {"eventIndependent", "eventDependent",
                                                    "eventEither"};
const std::initializer_list<const char*> kComplexity = {
    "determineIndependent", "findJointProbability", "bothDetermineAndFindProbability"};

} // namespace

TEST(ExclusiveWordsDialog, ShowsAndReadsItsOptions)
{
    runtimeSrand(1);
    Set set;
    // The bytes {1, 1, 0, 2} show up below as events radio 0, complexity radio 2 and multiple
    // choice checked. After events 2 and complexity 1 are clicked, the bytes read back as {1, 1,
    // 2, 1}. This traces the third byte to events and the fourth to complexity.
    ASSERT_TRUE(tryLoadObject(withOptionBytes<Set>(ints({1, 1, 0, 2})), set));
    auto* d = showDialog(set);
    EXPECT_EQ(d->windowTitle(), QString("Probability of Mutually Exclusive Events, Word Problems"));
    EXPECT_EQ(control<QRadioButton>(d, "eventDependent")->text(),
              QString("Not mutually exclusive"));
    EXPECT_EQ(control<QRadioButton>(d, "determineIndependent")->text(),
              QString("Determine if events are mutually exclusive"));
    // UpdateData(false) pushes the record into the radios. UpdateData(true) then dialogToOptions
    // carry the clicks back into the set; without both, optionBytes would still show the loaded
    // values.
    d->UpdateData(false);
    EXPECT_EQ(checkedIndex(d, kEvents), 0);
    EXPECT_EQ(checkedIndex(d, kComplexity), 2);
    EXPECT_TRUE(control<QRadioButton>(d, "multipleChoice")->isChecked());
    clickOption(control<QRadioButton>(d, "eventEither"));
    clickOption(control<QRadioButton>(d, "findJointProbability"));
    d->UpdateData(true);
    set.dialogToOptions();
    EXPECT_EQ(set.optionBytes().toHex(), ints({1, 1, 2, 1}).toHex());
    EXPECT_FALSE(samples(*d).isEmpty());
    d->hide();
}

TEST(ExclusiveWordsDialog, PresetsChangeOnlyTheirFields)
{
    runtimeSrand(3);
    Set set;
    auto* d = showDialog(set);
    // Multiple choice and a quantity of 4 are set once. They must survive every preset click.
    clickOption(control<QRadioButton>(d, "multipleChoice"));
    d->quantityEdit->setText("4");
    struct Case
    {
        const char* button;
        int complexity;
    };
    for (const Case& c : {Case{"hard", 2}, Case{"easy", 0}, Case{"medium", 1}}) {
        SCOPED_TRACE(c.button);
        // Events are reset to 0 before each preset, so reading 2 afterwards proves the preset
        // itself set it.
        clickOption(control<QRadioButton>(d, "eventIndependent"));
        // Hard, easy and medium map to complexity 2, 0 and 1, and each sets events to 2.
        QTest::mouseClick(control<QPushButton>(d, c.button), Qt::LeftButton);
        EXPECT_EQ(d->record.events, 2);
        EXPECT_EQ(d->record.complexity, c.complexity);
        EXPECT_EQ(checkedIndex(d, kEvents), 2);
        EXPECT_EQ(checkedIndex(d, kComplexity), c.complexity);
        EXPECT_TRUE(control<QRadioButton>(d, "multipleChoice")->isChecked());
        EXPECT_EQ(d->quantityEdit->text(), QString("4"));
    }
    d->hide();
}

} // namespace exclusive_words_dialog_test
