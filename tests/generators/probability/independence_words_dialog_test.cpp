// The options dialog of "Independent and dependent events, word problems",
// offscreen: a loaded set's options shown in its radios, the radios read
// back, and presets that change only their fields.

#include "generators/functions/dialog_support.h"
#include "probability_support.h"

#include "generators/probability/MProbabilityIndependenceWordProblemsTRVGenerator.h"
#include "support/object_archive.h"
#include "util/core/Random.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace independence_words_dialog_test {

namespace {

using Set = MProbabilityIndependenceWordProblemsTRVGenerator;

// Names of the event-type radios, listed in the order of their stored value.
// ShowsAndReadsItsOptions expects a stored 1 to check position 1.
const std::initializer_list<const char*> kEvents = {"eventIndependent", "eventDependent",
                                                    "eventEither"};
// Radios for the number of events, also in stored-value order. A stored 2 checks the third name,
// and the preset test compares this position with record.numEvents.
const std::initializer_list<const char*> kNumbers = {"twoSimpleEvents", "moreThatTwoSimpleEvents",
                                                     "eitherSimpleEvents"};
// Complexity radios in the order of record.complexity values 0, 1 and 2. The preset test relies on
// this order when it compares checkedIndex with the record.
const std::initializer_list<const char*> kComplexity = {
    "determineIndependent", "findJointProbability", "bothDetermineAndFindProbability"};

} // namespace

TEST(IndependenceWordsDialog, ShowsAndReadsItsOptions)
{
    // A fixed seed keeps the sample questions the dialog draws the same on every run.
    runtimeSrand(1);
    Set set;
    // The loaded bytes put 1 in the multiple-choice slot and 1, 2, 1 in event type, number of
    // events and complexity. The radio checks below read these values back.
    ASSERT_TRUE(tryLoadObject(withOptionBytes<Set>(ints({1, 1, 1, 2, 1})), set));
    auto* d = showDialog(set);
    EXPECT_EQ(d->windowTitle(),
              QString("Probability of Independent and Dependent Events, Word Problems"));
    for (const char* group : {"groupBox_Options", "groupBox", "groupBox_2", "groupBox_Complexity"})
        EXPECT_NE(d->findChild<QWidget*>(group), nullptr) << group;
    // UpdateData(false) pushes the set's loaded options into the radios, so the checks that follow
    // read the stored values.
    d->UpdateData(false);
    EXPECT_EQ(checkedIndex(d, kEvents), 1);
    EXPECT_EQ(checkedIndex(d, kNumbers), 2);
    EXPECT_EQ(checkedIndex(d, kComplexity), 1);
    EXPECT_TRUE(control<QRadioButton>(d, "multipleChoice")->isChecked());
    clickOption(control<QRadioButton>(d, "eventIndependent"));
    clickOption(control<QRadioButton>(d, "twoSimpleEvents"));
    clickOption(control<QRadioButton>(d, "bothDetermineAndFindProbability"));
    // UpdateData(true) copies the radios back to the dialog, and dialogToOptions moves them into
    // the set. The bytes then hold events 0, numbers 0 and complexity 2, with multiple choice
    // still 1.
    d->UpdateData(true);
    set.dialogToOptions();
    EXPECT_EQ(set.optionBytes().toHex(), ints({1, 1, 0, 0, 2}).toHex());
    EXPECT_FALSE(samples(*d).isEmpty());
    d->hide();
}

TEST(IndependenceWordsDialog, PresetsChangeOnlyTheirFields)
{
    runtimeSrand(3);
    Set set;
    auto* d = showDialog(set);
    clickOption(control<QRadioButton>(d, "multipleChoice"));
    d->quantityEdit->setText("4");
    struct Case
    {
        const char* button;
        int events, numbers, complexity;
    };
    for (const Case& c : {Case{"hard", 2, 1, 2}, Case{"easy", 2, 0, 0}, Case{"medium", 2, 0, 2}}) {
        SCOPED_TRACE(c.button);
        // Event type is set back to dependent before each preset. This shows that every preset
        // writes event type 2 itself rather than leaving the radio as it was.
        clickOption(control<QRadioButton>(d, "eventDependent"));
        QTest::mouseClick(control<QPushButton>(d, c.button), Qt::LeftButton);
        EXPECT_EQ(d->record.eventType, c.events);
        EXPECT_EQ(d->record.numEvents, c.numbers);
        EXPECT_EQ(d->record.complexity, c.complexity);
        EXPECT_EQ(checkedIndex(d, kNumbers), c.numbers);
        EXPECT_EQ(checkedIndex(d, kComplexity), c.complexity);
        EXPECT_TRUE(control<QRadioButton>(d, "multipleChoice")->isChecked());
        // The answer format and the quantity set before the loop must be unchanged by each preset.
        EXPECT_EQ(d->quantityEdit->text(), QString("4"));
    }
    d->hide();
}

} // namespace independence_words_dialog_test
