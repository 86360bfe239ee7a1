// The options dialog of "Right triangle trig: Finding ratios", offscreen:
// the groups that only some kinds of question use are enabled with them,
// the ratios keep what the kind of question needs, presets change only
// their fields, and a loaded set's dialog shows its options.

#include "dialog_support.h"

#include "generators/trig/MRightTriTrigRatiosGeneratorTRV.h"
#include "support/object_archive.h"
#include "util/core/Random.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

namespace right_triangle_ratios_dialog_test {

namespace {

using Record = MRightTriTrigRatiosOptionsRecord;
using Set = MRightTriTrigRatiosGeneratorTRV;

const char* const kRatioBoxes[6] = {"IDC_SINE",     "IDC_COSINE", "IDC_TANGENT",
                                    "IDC_COSECANT", "IDC_SECANT", "IDC_COTANGENT"};

MRightTriTrigRatiosOptionsTRV* showDialog(Set& set)
{
    MRightTriTrigRatiosOptionsTRV* dialog = set.dialog();
    set.optionsToDialog();
    dialog->quantity = 8;
    dialog->show();
    return dialog;
}

// Builds one character per ratio box in the order of kRatioBoxes, '1' if checked and '0' if not;
// for example, sine and tangent alone give "101000".
QString checkedRatios(QWidget* d)
{
    QString marks;
    for (const char* name : kRatioBoxes)
        marks += control<QCheckBox>(d, name)->isChecked() ? '1' : '0';
    return marks;
}

} // namespace

TEST(RightTriangleRatiosDialog, GroupsFollowTheKindOfQuestion)
{
    runtimeSrand(8);
    Set set;
    MRightTriTrigRatiosOptionsTRV* d = showDialog(set);
    EXPECT_EQ(d->windowTitle(), QString("Right Triangle Trig: Finding Trig. Ratios"));
    // For each kind-of-question button: the complexity it must set, and whether the units group
    // and the given-sides group are enabled. Units are enabled only for the angle-measure kind
    // (0), and given sides only for diagram (1) and measurements (2).
    struct Case
    {
        const char* button;
        int complexity;
        bool units, given;
    };
    for (const Case& c :
         {Case{"IDC_MEASURE", 0, true, false}, Case{"IDC_DIAGRAM", 1, false, true},
          Case{"IDC_MEASUREMENTS", 2, false, true}, Case{"IDC_RATIO", 3, false, false}}) {
        SCOPED_TRACE(c.button);
        clickOption(control<QRadioButton>(d, c.button));
        EXPECT_EQ(d->record.complexity, c.complexity);
        EXPECT_EQ(control<QGroupBox>(d, "groupBox_Units")->isEnabled(), c.units);
        for (const char* name : {"IDC_DEGREES", "IDC_RADIANS", "IDC_EITHER"})
            EXPECT_EQ(control<QRadioButton>(d, name)->isEnabled(), c.units);
        EXPECT_EQ(control<QGroupBox>(d, "groupBox_Given")->isEnabled(), c.given);
        EXPECT_EQ(control<QRadioButton>(d, "IDC_TWO")->isEnabled(), c.given);
        EXPECT_EQ(control<QRadioButton>(d, "IDC_THREE")->isEnabled(), c.given);
        // Whatever kind is chosen, the dialog's samples must number four, and each must have a
        // non-empty prompt.
        const QList<const MQuestion*> made = samples(*d);
        EXPECT_EQ(made.size(), 4);
        for (const MQuestion* q : made)
            EXPECT_EQ(q->prompt().toQString().isEmpty(), false);
    }
    d->hide();
}

TEST(RightTriangleRatiosDialog, TheRatiosKeepWhatTheQuestionsNeed)
{
    runtimeSrand(9);
    Set set;
    set.record.complexity = Record::kMeasurements;
    MRightTriTrigRatiosOptionsTRV* d = showDialog(set);
    // Clearing every ratio checks sine again.
    for (const char* name : kRatioBoxes)
        clickOption(control<QCheckBox>(d, name));
    // Each click clears one box. Clearing the sixth would leave no ratio, so sine is checked
    // again, both in the boxes and in ratioEnabled[0].
    EXPECT_EQ(checkedRatios(d), QString("100000"));
    EXPECT_EQ(d->record.ratioEnabled[0], 1);
    // Another ratio with sine alone checks cosine; with tangent alone, sine.
    clickOption(control<QRadioButton>(d, "IDC_RATIO"));
    // With sine alone, switching to the other-ratio kind adds cosine, since that kind needs two
    // ratios.
    EXPECT_EQ(checkedRatios(d), QString("110000"));
    // Unchecking sine leaves cosine, and checking tangent gives cosine and tangent. Unchecking
    // cosine then leaves tangent alone, which brings sine back.
    clickOption(control<QCheckBox>(d, "IDC_SINE"));
    clickOption(control<QCheckBox>(d, "IDC_TANGENT"));
    clickOption(control<QCheckBox>(d, "IDC_COSINE"));
    EXPECT_EQ(checkedRatios(d), QString("101000"));
    // With only sine and tangent, every sample asks for one of them (signature entry 1) and gives
    // the other (entry 2), as codes 0 and 2.
    for (const MQuestion* q : samples(*d)) {
        const int code = q->signature()[1];
        const int other = q->signature()[2];
        EXPECT_TRUE((code == 0 && other == 2) || (code == 2 && other == 0)) << code << other;
    }
    d->hide();
}

TEST(RightTriangleRatiosDialog, PresetsChangeOnlyTheirFields)
{
    runtimeSrand(10);
    Set set;
    set.record.complexity = Record::kAngleMeasure;
    MRightTriTrigRatiosOptionsTRV* d = showDialog(set);
    // Radians and a quantity of 6 are set before any preset, so the loop can check that each
    // preset leaves them alone.
    clickOption(control<QRadioButton>(d, "IDC_RADIANS"));
    d->quantityEdit->setText("6");
    struct Case
    {
        const char* button;
        const char* ratios;
        const char* given;
        const char* complexity;
    };
    // Each preset button with the ratios, the given-sides button and the kind it must select. Easy
    // keeps only the first three ratios and gives three sides.
    for (const Case& c : {Case{"easy", "111000", "IDC_THREE", "IDC_DIAGRAM"},
                          Case{"medium", "111111", "IDC_TWO", "IDC_DIAGRAM"},
                          Case{"hard", "111111", "IDC_TWO", "IDC_RATIO"}}) {
        SCOPED_TRACE(c.button);
        QTest::mouseClick(control<QPushButton>(d, c.button), Qt::LeftButton);
        EXPECT_EQ(checkedRatios(d), QString(c.ratios));
        EXPECT_TRUE(control<QRadioButton>(d, c.given)->isChecked());
        EXPECT_TRUE(control<QRadioButton>(d, c.complexity)->isChecked());
        // The units and the quantity stay.
        EXPECT_TRUE(control<QRadioButton>(d, "IDC_RADIANS")->isChecked());
        // Radians is index 1 of the units group.
        EXPECT_EQ(d->record.angleUnits, 1);
        EXPECT_EQ(d->quantityEdit->text(), QString("6"));
    }
    d->hide();
}

TEST(RightTriangleRatiosDialog, ALoadedSetsDialogShowsItsOptions)
{
    runtimeSrand(11);
    Set source;
    // The source uses the angle-measure kind, units index 2 (the either button), cosine and secant
    // turned off, and multiple choice. It is stored and then loaded into a fresh set.
    source.record.complexity = Record::kAngleMeasure;
    source.record.angleUnits = 2;
    source.record.ratioEnabled[1] = 0;
    source.record.ratioEnabled[4] = 0;
    source.multipleChoice = 1;
    Set set;
    ASSERT_TRUE(tryLoadObject(storeObject(source), set));
    MRightTriTrigRatiosOptionsTRV* d = showDialog(set);
    // The dialog of the loaded set must hold the source's record exactly, so cosine and secant
    // show clear: "101101".
    EXPECT_TRUE(d->record == source.record);
    EXPECT_EQ(checkedRatios(d), QString("101101"));
    EXPECT_TRUE(control<QRadioButton>(d, "IDC_EITHER")->isChecked());
    EXPECT_TRUE(control<QRadioButton>(d, "IDC_MEASURE")->isChecked());
    EXPECT_TRUE(control<QRadioButton>(d, "multipleChoice")->isChecked());
    // Samples from those options never ask for cosine (1) or secant (4), and they come as multiple
    // choice.
    for (const MQuestion* q : samples(*d)) {
        EXPECT_NE(q->signature()[1], 1);
        EXPECT_NE(q->signature()[1], 4);
        EXPECT_EQ(q->answerFormat(), MQuestion::kMultipleChoice);
    }
    d->hide();
}

} // namespace right_triangle_ratios_dialog_test
