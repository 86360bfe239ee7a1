// The options dialog of "Radians and degrees", offscreen: a loaded set's
// dialog shows its options, the presets change only their fields, each
// option change remakes the samples from the new values, and editOptions
// regenerates the set on the thread pool from what the teacher chose.

#include "dialog_support.h"
#include "trig_support.h"

#include "document/widgets/modal_driver.h"

#include "document/MAppContext.h"
#include "document/MQuestion.h"
#include "document/widgets/MPreviewWidget.h"
#include "generators/trig/MDegreesAndRadiansGeneratorTRV.h"
#include "support/object_archive.h"
#include "util/core/Random.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

namespace degrees_radians_dialog_test {

namespace {

using Record = MDegreesAndRadiansOptionsRecord;
using Set = MDegreesAndRadiansGeneratorTRV;

// Shows the set's dialog as editOptions fills it, without running it.
MDegreesAndRadiansOptionsTRV* showDialog(Set& set, int quantity)
{
    // The dialog is fetched before optionsToDialog fills it from the set's record and answer
    // format; quantity and the add-and-continue flag are set by hand afterwards, since no
    // editOptions call supplies them here.
    MDegreesAndRadiansOptionsTRV* dialog = set.dialog();
    set.optionsToDialog();
    dialog->quantity = quantity;
    dialog->showAddContinue = 0;
    dialog->show();
    return dialog;
}

// The state of the option controls as (direction, negative, large).
std::tuple<int, bool, bool> shown(QWidget* d)
{
    // Staying at -1 reports a form with no radio button checked. The index follows the names'
    // order, which is the order of record.direction: IDC_DEGREES 0, IDC_RADIANS 1, IDC_EITHER 2,
    // as the option-change test confirms.
    int direction = -1;
    const char* names[] = {"IDC_DEGREES", "IDC_RADIANS", "IDC_EITHER"};
    for (int i = 0; i < 3; ++i)
        if (control<QRadioButton>(d, names[i])->isChecked())
            direction = i;
    return {direction, control<QCheckBox>(d, "IDC_INCLUDENEG")->isChecked(),
            control<QCheckBox>(d, "IDC_INCLUDEBIG")->isChecked()};
}

class DegreesAndRadiansDialogTest : public ::testing::Test
{
protected:
    // Each test starts from the same seed, so the samples and presets draw the same angles on
    // every run.
    void SetUp() override { runtimeSrand(5); }
};

} // namespace

TEST_F(DegreesAndRadiansDialogTest, TheFormHasItsNamedControlsAndTexts)
{
    Set set;
    MDegreesAndRadiansOptionsTRV* d = showDialog(set, 10);
    EXPECT_EQ(d->objectName(), QString("MDegreesAndRadiansOptionsTRV"));
    EXPECT_EQ(d->windowTitle(), QString("Converting Degrees and Radians"));
    // control already expects each child to exist, so these loops only check that the controls are
    // there under these names.
    for (const char* name : {"quantity", "directions"})
        control<QLineEdit>(d, name);
    for (const char* name : {"ok", "addContinue", "cancel", "easy", "medium", "hard"})
        control<QPushButton>(d, name);
    EXPECT_EQ(control<QGroupBox>(d, "groupBox_Options")->title(), QString("Options"));
    EXPECT_EQ(control<QGroupBox>(d, "groupBox_Complexity")->title(), QString("Complexity"));
    EXPECT_EQ(control<QCheckBox>(d, "IDC_INCLUDENEG")->text(), QString("Angles can be negative"));
    // fromUtf8 is needed because the label holds a non-ASCII character that a plain QString from a
    // char literal would not match reliably.
    EXPECT_EQ(control<QCheckBox>(d, "IDC_INCLUDEBIG")->text(),
              QString::fromUtf8("Angles can be more than 360\xC2\xB0 or less than -360\xC2\xB0"));
    EXPECT_EQ(control<QRadioButton>(d, "IDC_DEGREES")->text(), QString("Degrees to radians"));
    EXPECT_EQ(control<QRadioButton>(d, "IDC_RADIANS")->text(), QString("Radians to degrees"));
    EXPECT_EQ(control<QRadioButton>(d, "IDC_EITHER")->text(), QString("Either"));
    // The defaults, and four samples made from them.
    EXPECT_EQ(shown(d), std::make_tuple(2, true, true));
    // Free response is the default answer format, matching answerFormatIndex 0.
    EXPECT_TRUE(control<QRadioButton>(d, "freeResponse")->isChecked());
    // Four samples with a quantity of 10; the preset test gets four with a quantity of 5, so the
    // preview count does not follow the quantity.
    EXPECT_EQ(samples(*d).size(), 4);
    d->hide();
}

TEST_F(DegreesAndRadiansDialogTest, ALoadedSetsDialogShowsItsOptions)
{
    Set source;
    // Every stored field differs from the defaults (direction Either, negatives on, free
    // response), so each one shows whether the load reaches the dialog; includeLarge keeps its
    // default and must stay on.
    source.record.direction = Record::kToDegrees;
    source.record.includeNegative = 0;
    source.multipleChoice = 1;
    // Read into a set whose dialog does not exist yet, and into one whose
    // dialog is already there.
    for (bool dialogFirst : {false, true}) {
        SCOPED_TRACE(dialogFirst);
        Set set;
        if (dialogFirst) {
            // Calling dialog() creates the dialog before the load, so this round checks that
            // loading updates a dialog that already exists and not only one made later from the
            // record.
            ASSERT_NE(set.dialog(), nullptr);
        }
        ASSERT_TRUE(tryLoadObject(storeObject(source), set));
        MDegreesAndRadiansOptionsTRV* d = set.dialog();
        ASSERT_NE(d, nullptr);
        // The whole record is compared, which also covers includeLarge, not just the three fields
        // that shown reads.
        EXPECT_TRUE(d->record == source.record);
        d->show();
        // Direction 1 is radians to degrees (kToDegrees), negatives are off and large angles keep
        // their default.
        EXPECT_EQ(shown(d), std::make_tuple(1, false, true));
        EXPECT_TRUE(control<QRadioButton>(d, "multipleChoice")->isChecked());
        for (const MQuestion* q : samples(*d)) {
            // signature()[1] holds the conversion direction and signature()[2] the angle in
            // degrees, so with negatives off no sample angle falls below 0.
            EXPECT_EQ(q->signature()[1], 1);
            EXPECT_GE(q->signature()[2], 0);
            EXPECT_EQ(q->answerFormat(), MQuestion::kMultipleChoice);
        }
        d->hide();
    }
}

TEST_F(DegreesAndRadiansDialogTest, PresetsChangeOnlyTheirFields)
{
    Set set;
    MDegreesAndRadiansOptionsTRV* d = showDialog(set, 5);
    // Quantity and answer format are changed before any preset, so that each preset can be seen to
    // leave them untouched.
    d->quantityEdit->setText("7");
    clickOption(control<QRadioButton>(d, "multipleChoice"));
    struct Case
    {
        const char* button;
        std::tuple<int, bool, bool> options;
    };
    // Easy converts degrees to radians with angles in 0..360, medium restores the defaults, and
    // hard converts radians to degrees with negative and large angles allowed.
    for (const Case& c : {Case{"easy", {0, false, false}}, Case{"medium", {2, true, true}},
                          Case{"hard", {1, true, true}}}) {
        SCOPED_TRACE(c.button);
        QTest::mouseClick(control<QPushButton>(d, c.button), Qt::LeftButton);
        EXPECT_EQ(shown(d), c.options);
        EXPECT_EQ(d->record.direction, std::get<0>(c.options));
        EXPECT_EQ(d->quantityEdit->text(), QString("7"));
        EXPECT_TRUE(control<QRadioButton>(d, "multipleChoice")->isChecked());
        EXPECT_EQ(d->answerFormatIndex, 1);
        const QList<const MQuestion*> made = samples(*d);
        EXPECT_EQ(made.size(), 4);
        for (const MQuestion* q : made) {
            // With Either a sample may go either way, so the direction is checked only when the
            // preset fixes one.
            if (std::get<0>(c.options) != Record::kEither) {
                EXPECT_EQ(q->signature()[1], std::get<0>(c.options));
            }
            // Negatives allowed only means a sample may be negative, so the bound is checked only
            // when they are off.
            if (!std::get<1>(c.options)) {
                EXPECT_GE(q->signature()[2], 0);
            }
            EXPECT_EQ(q->answerFormat(), MQuestion::kMultipleChoice);
        }
    }
    // The set itself keeps its options until the teacher accepts.
    EXPECT_EQ(set.record.direction, Record::kEither);
    // 0 is free response on the set, still its default, although the dialog shows multiple choice.
    EXPECT_EQ(set.multipleChoice, 0);
    d->hide();
}

TEST_F(DegreesAndRadiansDialogTest, EachOptionChangeRemakesTheSamplesAndDirections)
{
    Set set;
    MDegreesAndRadiansOptionsTRV* d = showDialog(set, 5);
    struct Case
    {
        const char* name;
        int direction;
        const char* directions;
    };
    for (const Case& c :
         {Case{"IDC_RADIANS", 1, "Convert each radian measure into degrees."},
          Case{"IDC_DEGREES", 0, "Convert each degree measure into radians."},
          Case{"IDC_EITHER", 2,
               "Convert each degree measure into radians and each radian measure into degrees."}}) {
        SCOPED_TRACE(c.name);
        // The click lands on the indicator, so the radio button really changes and the dialog's
        // handlers run.
        clickOption(control<QRadioButton>(d, c.name));
        // The record follows the click at once, before the samples on their thread are finished.
        EXPECT_EQ(d->record.direction, c.direction);
        // The topic writes the directions as it makes the samples.
        waitForSamples(*d);
        EXPECT_EQ(d->directionsEdit->text(), QString(c.directions));
        // An Either sample may convert either way, so its direction is not checked.
        for (const MQuestion* q : samples(*d))
            if (c.direction != Record::kEither) {
                EXPECT_EQ(q->signature()[1], c.direction);
            }
    }
    // Both boxes are checked by default, so one click each clears them.
    clickOption(control<QCheckBox>(d, "IDC_INCLUDENEG"));
    clickOption(control<QCheckBox>(d, "IDC_INCLUDEBIG"));
    EXPECT_EQ(d->record.includeNegative, 0);
    EXPECT_EQ(d->record.includeLarge, 0);
    // Each updateExamples draws new angles, and ten rounds make it likely that a stray negative or
    // large angle would show; with both options off every angle lies in 0..360.
    for (int round = 0; round < 10; ++round) {
        d->updateExamples();
        for (const MQuestion* q : samples(*d)) {
            EXPECT_GE(q->signature()[2], 0);
            EXPECT_LE(q->signature()[2], 360);
        }
    }
    d->hide();
}

// OK: the set takes the dialog's options and its questions are made again
// on the pool, each worker reading its own copy's dialog. Cancel: nothing
// changes, although the samples rewrote the directions meanwhile.
TEST_F(DegreesAndRadiansDialogTest, EditOptionsTakesTheOptionsOnlyWhenAccepted)
{
    Set set;
    // The set starts with the directions text that matches its direction, so a cancel that leaked
    // the dialog's rewritten directions would show.
    set.record.direction = Record::kToRadians;
    set.setDefaultDirections("Convert each degree measure into radians.");
    ModalDriver driver;
    driver.then([](QWidget* w) {
        auto* d = qobject_cast<MDegreesAndRadiansOptionsTRV*>(w);
        // Any other widget, such as the progress dialog, or the options dialog while its samples
        // are still being made, is passed over with false, so the clicks land on a settled form.
        if (!d || d->updatingExamples())
            return false;
        // Hard sets direction 1 (radians to degrees), which differs from the set's 0, so a change
        // is visible.
        QTest::mouseClick(d->findChild<QPushButton*>("hard"), Qt::LeftButton);
        clickOption(d->findChild<QRadioButton*>("multipleChoice"));
        QTest::mouseClick(d->findChild<QPushButton*>("cancel"), Qt::LeftButton);
        return true;
    });
    EXPECT_EQ(set.editOptions(true, 0, 6, CString()), 0);
    EXPECT_EQ(set.record.direction, Record::kToRadians);
    EXPECT_EQ(set.multipleChoice, 0);
    EXPECT_EQ(set.defaultDirections(), CString("Convert each degree measure into radians."));
    // After a cancel no questions were made.
    EXPECT_EQ(set.questionCount(), 0);

    driver.then([](QWidget* w) {
        auto* d = qobject_cast<MDegreesAndRadiansOptionsTRV*>(w);
        if (!d || d->updatingExamples())
            return false;
        QTest::mouseClick(d->findChild<QPushButton*>("hard"), Qt::LeftButton);
        clickOption(d->findChild<QRadioButton*>("multipleChoice"));
        QTest::mouseClick(d->findChild<QPushButton*>("ok"), Qt::LeftButton);
        return true;
    });
    // The progress dialog may show while the pool works.
    EXPECT_EQ(set.editOptions(true, 0, 12, CString()), 1);
    // The callback ran, so the accept really came from the OK button.
    EXPECT_TRUE(driver.done());
    EXPECT_EQ(set.record.direction, Record::kToDegrees);
    EXPECT_EQ(set.multipleChoice, 1);
    // Twelve questions, the count passed to this editOptions call.
    ASSERT_EQ(set.questionCount(), 12);
    for (int i = 0; i < set.questionCount(); ++i) {
        const auto* q = static_cast<const MExpQuestion*>(set.questionAt(i));
        EXPECT_EQ(q->signature()[1], 1);
        EXPECT_EQ(q->answerFormat(), MQuestion::kMultipleChoice);
        // The question is a radian expression and the answer a degree text; for example 90 in the
        // answer must match a question worth pi/2, about 1.5708, since 90 * pi / 180 = 1.5708.
        const std::optional<double> r = expressionValue(q->question());
        const std::optional<int> d = degreeTextValue(q->choice(q->answerIndex()));
        ASSERT_TRUE(r && d);
        EXPECT_TRUE(nearlySame(*d * kPi / 180, *r));
    }
    // Accepting also replaces the directions and the description with the texts for radians to
    // degrees.
    EXPECT_EQ(set.defaultDirections(), CString("Convert each radian measure into degrees."));
    EXPECT_EQ(set.description(), CString("Converting Radians to Degrees"));
}

} // namespace degrees_radians_dialog_test
