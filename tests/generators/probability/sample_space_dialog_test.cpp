// The options dialog of "Sample spaces and The Fundamental Counting
// Principle", offscreen: many stages are always counted, presets change only
// their fields, and a loaded set's dialog shows its options.

#include "generators/functions/dialog_support.h"
#include "probability_support.h"

#include "generators/probability/MProbabilitySampleSpaceWordProblemsTRVGenerator.h"
#include "support/object_archive.h"
#include "util/core/Random.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace sample_space_dialog_test {

namespace {

using Set = MProbabilitySampleSpaceWordProblemsTRVGenerator;

// Object names of the two complexity radio buttons: one lists the sample space in set notation,
// the other counts its outcomes.
const char* const kRepresent = "complexityRepresentSampleSpace";
const char* const kCount = "complexityFindNumberOfOutcomesInSampleSpace";

} // namespace

// Choosing many stages switches the complexity to counting and disables set notation; going back
// to one stage enables set notation again but keeps counting chosen.
TEST(SampleSpaceDialog, ManyStagesAreCounted)
{
    runtimeSrand(1);
    Set set;
    auto* d = showDialog(set);
    EXPECT_EQ(d->windowTitle(), QString("Sample Spaces and The Fundamental Counting Principle"));
    for (const char* name : {"groupBox_Options", "groupBoxStages", "groupBoxComplexity"})
        EXPECT_NE(d->findChild<QWidget*>(QLatin1String(name)), nullptr) << name;
    auto* represent = control<QRadioButton>(d, kRepresent);
    EXPECT_TRUE(represent->isChecked());
    clickOption(control<QRadioButton>(d, "manyStages"));
    EXPECT_TRUE(control<QRadioButton>(d, kCount)->isChecked());
    EXPECT_FALSE(represent->isEnabled());
    // In the dialog's record, many stages is stage 2 and counting is complexity 1.
    EXPECT_EQ(d->record.stages, 2);
    EXPECT_EQ(d->record.complexity, 1);
    // Back to fewer stages: set notation may be chosen again, the counting
    // choice stays.
    clickOption(control<QRadioButton>(d, "oneStage"));
    EXPECT_TRUE(represent->isEnabled());
    EXPECT_TRUE(control<QRadioButton>(d, kCount)->isChecked());
    EXPECT_EQ(d->record.stages, 0);
    EXPECT_EQ(d->record.complexity, 1);
    // With the options as left, the dialog still produces sample questions.
    const QList<const MQuestion*> made = samples(*d);
    EXPECT_FALSE(made.isEmpty());
    d->hide();
}

// Each preset button changes only stages and complexity; the answer format and the quantity chosen
// before it stay as they were.
TEST(SampleSpaceDialog, PresetsChangeOnlyTheirFields)
{
    runtimeSrand(3);
    Set set;
    auto* d = showDialog(set);
    clickOption(control<QRadioButton>(d, "multipleChoice"));
    // Set before any preset, so the quantity check inside the loop can show that the presets leave
    // it alone.
    d->quantityEdit->setText("4");
    struct Case
    {
        const char* button;
        int stages, complexity;
        bool representEnabled;
    };
    for (const Case& c :
         {Case{"hard", 2, 1, false}, Case{"easy", 0, 0, true}, Case{"medium", 1, 0, true}}) {
        SCOPED_TRACE(c.button);
        QTest::mouseClick(control<QPushButton>(d, c.button), Qt::LeftButton);
        EXPECT_EQ(d->record.stages, c.stages);
        EXPECT_EQ(d->record.complexity, c.complexity);
        EXPECT_EQ(control<QRadioButton>(d, kRepresent)->isEnabled(), c.representEnabled);
        EXPECT_TRUE(control<QRadioButton>(d, "multipleChoice")->isChecked());
        EXPECT_EQ(d->quantityEdit->text(), QString("4"));
    }
    d->hide();
}

// The stored options are four ints: a leading 1, then multiple choice, stages and complexity, as
// the checks below read them back from the dialog.
TEST(SampleSpaceDialog, ALoadedSetShowsItsOptions)
{
    Set read;
    // Stored with set notation for many stages: it loads counted.
    ASSERT_TRUE(tryLoadObject(withOptionBytes<Set>(ints({1, 1, 2, 0})), read));
    auto* d = showDialog(read);
    EXPECT_TRUE(control<QRadioButton>(d, "manyStages")->isChecked());
    EXPECT_TRUE(control<QRadioButton>(d, kCount)->isChecked());
    EXPECT_TRUE(control<QRadioButton>(d, "multipleChoice")->isChecked());
    EXPECT_FALSE(control<QRadioButton>(d, kRepresent)->isEnabled());
    d->hide();

    // Stored as two stages with set notation and free response; the dialog shows all three as
    // loaded.
    Set twoStages;
    ASSERT_TRUE(tryLoadObject(withOptionBytes<Set>(ints({1, 0, 1, 0})), twoStages));
    auto* e = showDialog(twoStages);
    EXPECT_TRUE(control<QRadioButton>(e, "twoStages")->isChecked());
    EXPECT_TRUE(control<QRadioButton>(e, kRepresent)->isChecked());
    EXPECT_TRUE(control<QRadioButton>(e, "freeResponse")->isChecked());
    e->hide();
}

} // namespace sample_space_dialog_test
