// The options dialog of "The Law of Cosines", offscreen: the longest side
// beside the slider, a missing side found only from side-angle-side data,
// special cases only with three sides in text, presets that change only
// their fields, and a loaded set's dialog showing its options.

#include "dialog_support.h"

#include "generators/trig/MLawOfCosinesGeneratorTRV.h"
#include "support/object_archive.h"
#include "util/core/Random.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <gtest/gtest.h>

namespace law_of_cosines_dialog_test {

namespace {

using Record = MLawOfCosinesOptionsRecord;
using Set = MLawOfCosinesGeneratorTRV;

// Fetches the set's dialog, loads the set's options into it, and sets quantity to 6 before showing
// it; each test hides the returned dialog at its end.
MLawOfCosinesOptionsTRV* showDialog(Set& set)
{
    MLawOfCosinesOptionsTRV* dialog = set.dialog();
    set.optionsToDialog();
    dialog->quantity = 6;
    dialog->show();
    return dialog;
}

// "SAS", "SSS" or "either", then "+" when enabled.
QString givenState(QWidget* d)
{
    // The two arrays pair by index, and the last checked button wins; with none checked the state
    // is empty, so a failing row prints only "" or "+".
    const char* names[3] = {"IDC_GIVENSAS", "IDC_GIVENSSS", "IDC_EITHER"};
    const char* shown[3] = {"SAS", "SSS", "either"};
    QString state;
    for (int i = 0; i < 3; ++i)
        if (control<QRadioButton>(d, names[i])->isChecked())
            state = shown[i];
    // The "+" needs all three buttons enabled: when picking a missing side disables the group, the
    // state reads "SAS" alone.
    bool enabled = true;
    for (const char* name : names)
        enabled = enabled && control<QRadioButton>(d, name)->isEnabled();
    return state + (enabled ? "+" : "");
}

} // namespace

TEST(LawOfCosinesDialog, TheRulesOfTheGivenFormAndTheSpecialCases)
{
    // A fixed seed keeps the sample questions drawn at the end the same on every run.
    runtimeSrand(31);
    Set set;
    MLawOfCosinesOptionsTRV* d = showDialog(set);
    EXPECT_EQ(d->windowTitle(), QString("The Law of Cosines"));
    auto* slider = control<QSlider>(d, "numRange");
    EXPECT_EQ(slider->maximum(), 10);
    // Slider positions 0, 3 and 10 show 15, 30 and 200, the same longest sides
    // Record::maxSideLength gives for those sizes; optionsChanged is called by hand after each
    // setValue to refresh the label.
    for (const auto& [position, shown] : {std::pair{0, "15"}, {3, "30"}, {10, "200"}}) {
        slider->setValue(position);
        d->optionsChanged();
        EXPECT_EQ(control<QLabel>(d, "rangeLabel")->text(), QString(shown));
    }
    // Back to size 3 before the steps, the size every preset restores.
    slider->setValue(3);

    auto* special = control<QCheckBox>(d, "includeSpecial");
    // Each step clicks one control; the state after it.
    struct Step
    {
        const char* click;
        const char* given;
        bool specialEnabled;
        bool specialChecked;
    };
    // The rows run in order and each builds on the state the one before left: the IDC_SIDE2 row
    // shows special cases being cleared only because the row before had just checked them.
    const Step steps[] = {
        // Defaults: solve, either form, diagram: no special cases.
        {nullptr, "either+", false, false},
        {"IDC_TEXT", "either+", true, false},
        {"includeSpecial", "either+", true, true},
        // Side-angle-side data: special cases off and disabled.
        {"IDC_GIVENSAS", "SAS+", false, false},
        {"IDC_GIVENSSS", "SSS+", true, false},
        {"includeSpecial", "SSS+", true, true},
        // A missing side: side-angle-side, fixed; special cases go.
        {"IDC_SIDE2", "SAS", false, false},
        {"IDC_ANGLE", "SAS+", false, false},
        {"IDC_GIVENSSS", "SSS+", true, false},
        {"includeSpecial", "SSS+", true, true},
        // The diagram format clears them too.
        {"IDC_DIAGRAM", "SSS+", false, false},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.click ? s.click : "start");
        // The first row clicks nothing, so optionsChanged alone applies the rules to the defaults.
        if (s.click)
            clickOption(control<QAbstractButton>(d, s.click));
        else
            d->optionsChanged();
        EXPECT_EQ(givenState(d), QString(s.given));
        EXPECT_EQ(special->isEnabled(), s.specialEnabled);
        EXPECT_EQ(special->isChecked(), s.specialChecked);
        // The record is checked along with the box, so the box and d->record must agree after
        // every click.
        EXPECT_EQ(d->record.specialCases, s.specialChecked);
    }
    // The samples follow: three sides, an angle asked.
    const QList<const MQuestion*> made = samples(*d);
    ASSERT_FALSE(made.isEmpty());
    for (const MQuestion* q : made) {
        EXPECT_GE(q->signature()[1], 220);
        EXPECT_LE(q->signature()[1], 222);
    }
    // The set's description names the find-angle choice, while a fresh set's reads only "The Law
    // of Cosines".
    EXPECT_EQ(set.description().toQString(), QString("Law of Cosines - Finding a Missing Angle"));
    d->hide();
}

TEST(LawOfCosinesDialog, PresetsChangeOnlyTheirFields)
{
    runtimeSrand(32);
    Set set;
    MLawOfCosinesOptionsTRV* d = showDialog(set);
    // Multiple choice, size 8 and quantity 7 are set first, as values no preset should touch.
    clickOption(control<QRadioButton>(d, "multipleChoice"));
    control<QSlider>(d, "numRange")->setValue(8);
    d->quantityEdit->setText("7");
    struct Case
    {
        const char* button;
        const char* format;
        const char* complexity;
        const char* given;
        bool units, simpleName, integers, special;
    };
    // Hard runs first so that its checked special cases must be cleared again by easy.
    for (const Case& c :
         {Case{"hard", "IDC_TEXT", "IDC_ALL", "IDC_EITHER", true, false, false, true},
          Case{"easy", "IDC_DIAGRAM", "IDC_SIDE2", "IDC_GIVENSAS", false, true, true, false},
          Case{"medium", "IDC_DIAGRAM", "IDC_ALL", "IDC_EITHER", true, true, false, false}}) {
        SCOPED_TRACE(c.button);
        QTest::mouseClick(control<QPushButton>(d, c.button), Qt::LeftButton);
        // Every preset puts the slider back to 3, whatever size was set before.
        EXPECT_EQ(control<QSlider>(d, "numRange")->value(), 3);
        EXPECT_TRUE(control<QRadioButton>(d, c.format)->isChecked());
        EXPECT_TRUE(control<QRadioButton>(d, c.complexity)->isChecked());
        EXPECT_TRUE(control<QRadioButton>(d, c.given)->isChecked());
        EXPECT_EQ(control<QCheckBox>(d, "IDC_UNITS")->isChecked(), c.units);
        EXPECT_EQ(control<QCheckBox>(d, "IDC_SIMPLENAME")->isChecked(), c.simpleName);
        EXPECT_EQ(control<QCheckBox>(d, "IDC_INTEGERS")->isChecked(), c.integers);
        EXPECT_EQ(control<QCheckBox>(d, "includeSpecial")->isChecked(), c.special);
        // What no preset names keeps its value.
        EXPECT_TRUE(control<QRadioButton>(d, "multipleChoice")->isChecked());
        EXPECT_EQ(d->quantityEdit->text(), QString("7"));
    }
    d->hide();
}

TEST(LawOfCosinesDialog, ALoadedSetsDialogShowsItsOptions)
{
    runtimeSrand(33);
    Set source;
    source.record.sizeOfNumbers = 6;
    source.record.diagramFormat = 1;
    source.record.complexity = Record::kFindAngle;
    source.record.givenForm = Record::kSSS;
    source.record.includeUnits = 0;
    source.record.simpleName = 0;
    source.record.integersOnly = 1;
    source.record.specialCases = true;
    source.multipleChoice = 1;
    Set set;
    ASSERT_TRUE(tryLoadObject(storeObject(source), set));
    MLawOfCosinesOptionsTRV* d = showDialog(set);
    // The loaded record reaches the dialog unchanged, and optionsChanged leaves it so, since text
    // format with three sides given allows special cases.
    EXPECT_TRUE(d->record == source.record);
    d->optionsChanged();
    EXPECT_TRUE(d->record == source.record);
    EXPECT_EQ(control<QSlider>(d, "numRange")->value(), 6);
    EXPECT_TRUE(control<QRadioButton>(d, "IDC_TEXT")->isChecked());
    EXPECT_TRUE(control<QRadioButton>(d, "IDC_ANGLE")->isChecked());
    EXPECT_TRUE(control<QRadioButton>(d, "IDC_GIVENSSS")->isChecked());
    EXPECT_FALSE(control<QCheckBox>(d, "IDC_UNITS")->isChecked());
    EXPECT_FALSE(control<QCheckBox>(d, "IDC_SIMPLENAME")->isChecked());
    EXPECT_TRUE(control<QCheckBox>(d, "IDC_INTEGERS")->isChecked());
    EXPECT_TRUE(control<QCheckBox>(d, "includeSpecial")->isChecked());
    EXPECT_TRUE(control<QRadioButton>(d, "multipleChoice")->isChecked());
    // With special cases on, a sample may be the no-triangle case, coded -100, besides the
    // find-angle codes 220 to 222; every sample must be multiple choice.
    for (const MQuestion* q : samples(*d)) {
        EXPECT_EQ(q->answerFormat(), MQuestion::kMultipleChoice);
        EXPECT_TRUE(q->signature()[1] == -100 ||
                    (q->signature()[1] >= 220 && q->signature()[1] <= 222));
    }
    d->hide();
}

} // namespace law_of_cosines_dialog_test
