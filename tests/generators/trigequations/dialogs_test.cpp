// The options dialogs of the three equation topics, offscreen: the rules
// that keep a function, a ratio family or a kind on, "All solutions" forcing
// exact answers, presets that change only their fields, and a loaded set's
// dialog showing its options.

#include "generators/trig/dialog_support.h"

#include "generators/trigequations/MMoreTrigEquationsGenerator.h"
#include "generators/trigequations/MSimpleTrigEquationsGeneratorTRV.h"
#include "generators/trigequations/MTrigEquationsGenerator.h"
#include "support/object_archive.h"
#include "util/core/Random.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace dialogs_test {

namespace {

// Shows the set's dialog as editOptions fills it, without running it.
template <class Set> auto* showDialog(Set& set)
{
    // dialog() is called before optionsToDialog so that the set's record, not the dialog's
    // defaults, decides what each control shows when the test starts.
    auto* dialog = set.dialog();
    set.optionsToDialog();
    // The quantity goes straight into the dialog's field before show. Preset tests that need
    // another count type it into quantityEdit instead, so that the text can be checked afterwards.
    dialog->quantity = 4;
    dialog->show();
    return dialog;
}

// The names of the checked boxes among names, joined by blanks.
std::string checkedOf(QWidget* d, const std::vector<const char*>& names)
{
    // The result follows the order of names, not the order of clicks. With IDC_TANGENT and
    // IDC_SINE checked, the result is "IDC_SINE IDC_TANGENT"; with none checked it is "".
    std::string on;
    for (const char* name : names)
        if (control<QAbstractButton>(d, name)->isChecked())
            on += (on.empty() ? "" : " ") + std::string(name);
    return on;
}

// The order of each list is part of every expected string below, because checkedOf joins the
// checked names in list order.
const std::vector<const char*> kFunctionBoxes = {"IDC_SINE",     "IDC_COSINE", "IDC_TANGENT",
                                                 "IDC_COSECANT", "IDC_SECANT", "IDC_COTANGENT"};
const std::vector<const char*> kRatioBoxes = {"basicRatios", "reciprocalRatios"};
// signature()[6] holds a question's kind. The tests expect 1 when only squareRoot is on, and at
// least 4 when only the last two kinds are on.
const std::vector<const char*> kFactoringKinds = {"squareRoot", "commonFactor", "trinomial",
                                                  "pythagoreanIdentity", "squareBothSides"};
// Kind numbers in signature()[6] line up with places in this list: doubleAngle alone gives 1 and
// sumToProductHarder alone gives 4.
const std::vector<const char*> kIdentityKinds = {"doubleAngle", "halfAngle", "sumToProduct",
                                                 "sumToProductHarder"};

// Clicks every checked box among names, so that none would stay checked.
void clearAll(QWidget* d, const std::vector<const char*>& names)
{
    for (const char* name : names) {
        auto* box = control<QAbstractButton>(d, name);
        // Only checked boxes are clicked, since a click on an unchecked box would turn it on. The
        // dialog's rule that keeps one box on is what leaves a single survivor after the loop.
        if (box->isChecked())
            clickOption(box);
    }
}

TEST(SimpleTrigEquationsDialog, SineComesBackAndAllSolutionsForceExact)
{
    // Each test seeds with its own fixed value, 41 to 48, before any sample questions are drawn.
    runtimeSrand(41);
    MSimpleTrigEquationsGeneratorTRV set;
    auto* d = showDialog(set);
    EXPECT_EQ(d->windowTitle(), QString("Simple Trig. Equations"));
    // Cotangent is toggled by hand before the clearing, so the check below also covers a box the
    // user changed: only sine is left, and the record has cotangent 0.
    clickOption(control<QCheckBox>(d, "IDC_COTANGENT"));
    clearAll(d, kFunctionBoxes);
    // The survivor is IDC_SINE, the first function box in list order.
    EXPECT_EQ(checkedOf(d, kFunctionBoxes), "IDC_SINE");
    EXPECT_EQ(d->record.sine, 1);
    EXPECT_EQ(d->record.cotangent, 0);

    auto* approximate = control<QRadioButton>(d, "IDC_APPROX");
    auto* exact = control<QRadioButton>(d, "IDC_EXACT2");
    auto* group = control<QGroupBox>(d, "groupBox_Accuracy");
    auto* interval = control<QComboBox>(d, "IDC_INTERVAL");
    // Approximate is chosen first so that the interval change below can be seen to undo it:
    // accuracy goes from 1 back to 0.
    clickOption(approximate);
    EXPECT_EQ(d->record.accuracy, 1);
    // Interval index 0 is the "all solutions" choice, as the sample prompt below shows. It forces
    // exact answers and disables both accuracy buttons and their group, while the no-solution box
    // stays enabled.
    interval->setCurrentIndex(0);
    EXPECT_EQ(d->record.intervalIndex, 0);
    EXPECT_EQ(d->record.accuracy, 0);
    EXPECT_TRUE(exact->isChecked());
    EXPECT_FALSE(approximate->isChecked());
    EXPECT_FALSE(exact->isEnabled());
    EXPECT_FALSE(approximate->isEnabled());
    EXPECT_FALSE(group->isEnabled());
    EXPECT_TRUE(control<QCheckBox>(d, "IDC_NOSOLUTION")->isEnabled());
    // The samples follow the controls.
    const QList<const MQuestion*> made = samples(*d);
    // ASSERT rather than EXPECT, so that the prompt loop cannot pass by checking nothing.
    ASSERT_FALSE(made.isEmpty());
    for (const MQuestion* q : made)
        EXPECT_EQ(q->prompt().toQString(),
                  QString("Find all solutions to each equation in degrees.:"));
    // An interval gives the accuracy back, still exact.
    interval->setCurrentIndex(3);
    EXPECT_TRUE(group->isEnabled());
    // Leaving index 0 re-enables the accuracy choice but does not switch back to approximate: the
    // exact answers stay selected.
    EXPECT_TRUE(approximate->isEnabled());
    EXPECT_TRUE(exact->isChecked());
    EXPECT_EQ(d->record.intervalIndex, 3);
    waitForSamples(*d);
    d->hide();
}

TEST(SimpleTrigEquationsDialog, PresetsChangeOnlyTheirFields)
{
    runtimeSrand(42);
    MSimpleTrigEquationsGeneratorTRV set;
    auto* d = showDialog(set);
    clickOption(control<QRadioButton>(d, "multipleChoice"));
    // Multiple choice and a quantity of 7 are set before any preset, so the loop can show that no
    // preset touches them.
    d->quantityEdit->setText("7");
    struct Case
    {
        const char* button;
        const char* functions;
        const char* unit;
        int interval;
        const char* accuracy;
        const char* outside;
        const char* inside;
        bool likeTerms, noSolution;
    };
    // The presets run in turn on one dialog, so each case starts from the state the previous
    // preset left. For example, medium after easy must turn tangent back on and move IDC_NONEOUT
    // to IDC_TWOOUT.
    for (const Case& c :
         {Case{"hard", "IDC_COSECANT IDC_SECANT IDC_COTANGENT", "IDC_RADIANS", 0, "IDC_EXACT2",
               "IDC_TWOOUT", "IDC_TWOIN", true, true},
          Case{"easy", "IDC_SINE IDC_COSINE", "IDC_DEGREES", 1, "IDC_APPROX", "IDC_NONEOUT",
               "IDC_NONEIN", false, false},
          Case{"medium", "IDC_SINE IDC_COSINE IDC_TANGENT", "IDC_DEGREES", 1, "IDC_EXACT2",
               "IDC_TWOOUT", "IDC_NONEIN", false, true}}) {
        SCOPED_TRACE(c.button);
        QTest::mouseClick(control<QPushButton>(d, c.button), Qt::LeftButton);
        EXPECT_EQ(checkedOf(d, kFunctionBoxes), c.functions);
        EXPECT_TRUE(control<QRadioButton>(d, c.unit)->isChecked());
        EXPECT_EQ(control<QComboBox>(d, "IDC_INTERVAL")->currentIndex(), c.interval);
        EXPECT_TRUE(control<QRadioButton>(d, c.accuracy)->isChecked());
        EXPECT_TRUE(control<QRadioButton>(d, c.outside)->isChecked());
        EXPECT_TRUE(control<QRadioButton>(d, c.inside)->isChecked());
        EXPECT_EQ(control<QCheckBox>(d, "IDC_LIKETERMS")->isChecked(), c.likeTerms);
        EXPECT_EQ(control<QCheckBox>(d, "IDC_NOSOLUTION")->isChecked(), c.noSolution);
        // What no preset names keeps its value.
        EXPECT_TRUE(control<QRadioButton>(d, "multipleChoice")->isChecked());
        EXPECT_EQ(d->quantityEdit->text(), QString("7"));
    }
    waitForSamples(*d);
    d->hide();
}

TEST(SimpleTrigEquationsDialog, ALoadedSetsDialogShowsItsOptions)
{
    runtimeSrand(43);
    MSimpleTrigEquationsGeneratorTRV source;
    MSimpleTrigEquationsOptionsRecord& r = source.record;
    // Only these fields change from the record's defaults. The expected "IDC_COSINE IDC_COSECANT"
    // therefore shows that cosine keeps its default on and that secant and cotangent stay off.
    r.sine = 0;
    r.tangent = 0;
    r.cosecant = 1;
    r.unitIndex = 1;
    r.intervalIndex = 4;
    r.accuracy = 1;
    r.stepsOutside = 2;
    r.stepsInside = 1;
    r.likeTermsBothSides = 1;
    r.includeNoSolution = 0;
    source.multipleChoice = 1;
    MSimpleTrigEquationsGeneratorTRV set;
    // The source is stored and loaded into a fresh set, so everything the dialog shows must come
    // through the stored form.
    ASSERT_TRUE(tryLoadObject(storeObject(source), set));
    auto* d = showDialog(set);
    // The record is compared after optionsChanged. The check therefore covers the record as the
    // dialog holds it once its change handling has run, not only what optionsToDialog copied in.
    d->optionsChanged();
    EXPECT_TRUE(d->record == r);
    EXPECT_EQ(checkedOf(d, kFunctionBoxes), "IDC_COSINE IDC_COSECANT");
    // The record's values map to controls as follows: unitIndex 1 is IDC_RADIANS, intervalIndex 4
    // is combo index 4, accuracy 1 is IDC_APPROX, stepsOutside 2 is IDC_TWOOUT, and stepsInside 1
    // is IDC_ONEIN.
    EXPECT_TRUE(control<QRadioButton>(d, "IDC_RADIANS")->isChecked());
    EXPECT_EQ(control<QComboBox>(d, "IDC_INTERVAL")->currentIndex(), 4);
    EXPECT_TRUE(control<QRadioButton>(d, "IDC_APPROX")->isChecked());
    EXPECT_TRUE(control<QRadioButton>(d, "IDC_TWOOUT")->isChecked());
    EXPECT_TRUE(control<QRadioButton>(d, "IDC_ONEIN")->isChecked());
    EXPECT_TRUE(control<QCheckBox>(d, "IDC_LIKETERMS")->isChecked());
    EXPECT_FALSE(control<QCheckBox>(d, "IDC_NOSOLUTION")->isChecked());
    EXPECT_TRUE(control<QRadioButton>(d, "multipleChoice")->isChecked());
    for (const MQuestion* q : samples(*d))
        EXPECT_EQ(q->answerFormat(), MQuestion::kMultipleChoice);
    d->hide();
}

TEST(TrigEquationsDialog, ARatioFamilyAndAKindStayOn)
{
    runtimeSrand(44);
    MTrigEquationsGenerator set;
    auto* d = showDialog(set);
    EXPECT_EQ(d->windowTitle(), QString("Trig Equations"));
    // The defaults: radians; both families; factoring kinds.
    EXPECT_EQ(checkedOf(d, kRatioBoxes), "basicRatios reciprocalRatios");
    // squareBothSides is clicked by hand first, and the record then shows it off. Clearing the
    // factoring kinds leaves squareRoot, the first kind in list order.
    clickOption(control<QCheckBox>(d, "squareBothSides"));
    clearAll(d, kRatioBoxes);
    // Of the two ratio families, basicRatios is the one that stays on, as the first in
    // kRatioBoxes.
    EXPECT_EQ(checkedOf(d, kRatioBoxes), "basicRatios");
    EXPECT_TRUE(d->record.basicRatios);
    EXPECT_FALSE(d->record.reciprocalRatios);
    clearAll(d, kFactoringKinds);
    EXPECT_EQ(checkedOf(d, kFactoringKinds), "squareRoot");
    EXPECT_TRUE(d->record.squareRoot);
    EXPECT_FALSE(d->record.squareBothSides);
    // With squareRoot as the only kind on, every sample must be of kind 1.
    for (const MQuestion* q : samples(*d))
        EXPECT_EQ(q->signature()[6], 1) << "square roots are kind 1";
    d->hide();
}

TEST(TrigEquationsDialog, PresetsChangeOnlyTheirFields)
{
    runtimeSrand(45);
    MTrigEquationsGenerator set;
    auto* d = showDialog(set);
    clickOption(control<QRadioButton>(d, "multipleChoice"));
    d->quantityEdit->setText("9");
    struct Case
    {
        const char* button;
        const char* ratios;
        const char* kinds;
        const char* unit;
    };
    // As in the simple topic, the three presets run in turn on one dialog. Each case lists only
    // the ratio families, factoring kinds and unit that the preset sets.
    for (const Case& c : {Case{"hard", "reciprocalRatios", "squareBothSides", "radians"},
                          Case{"easy", "basicRatios", "squareRoot", "degrees"},
                          Case{"medium", "basicRatios reciprocalRatios", "commonFactor trinomial",
                               "radians"}}) {
        SCOPED_TRACE(c.button);
        QTest::mouseClick(control<QPushButton>(d, c.button), Qt::LeftButton);
        EXPECT_EQ(checkedOf(d, kRatioBoxes), c.ratios);
        EXPECT_EQ(checkedOf(d, kFactoringKinds), c.kinds);
        EXPECT_TRUE(control<QRadioButton>(d, c.unit)->isChecked());
        EXPECT_TRUE(control<QRadioButton>(d, "multipleChoice")->isChecked());
        EXPECT_EQ(d->quantityEdit->text(), QString("9"));
    }
    waitForSamples(*d);
    d->hide();
}

TEST(TrigEquationsDialog, ALoadedSetsDialogShowsItsOptions)
{
    runtimeSrand(46);
    MTrigEquationsGenerator source;
    MTrigEquationsOptionsRecord& r = source.record;
    r.basicRatios = false;
    r.reciprocalRatios = true;
    r.commonFactor = false;
    r.trinomial = false;
    r.pythagoreanIdentity = true;
    r.squareBothSides = true;
    // In this topic, unitIndex 0 shows as the "degrees" radio button.
    r.unitIndex = 0;
    source.multipleChoice = 1;
    MTrigEquationsGenerator set;
    ASSERT_TRUE(tryLoadObject(storeObject(source), set));
    auto* d = showDialog(set);
    d->optionsChanged();
    EXPECT_TRUE(d->record == r);
    EXPECT_EQ(checkedOf(d, kRatioBoxes), "reciprocalRatios");
    EXPECT_EQ(checkedOf(d, kFactoringKinds), "pythagoreanIdentity squareBothSides");
    EXPECT_TRUE(control<QRadioButton>(d, "degrees")->isChecked());
    EXPECT_TRUE(control<QRadioButton>(d, "multipleChoice")->isChecked());
    for (const MQuestion* q : samples(*d)) {
        EXPECT_EQ(q->answerFormat(), MQuestion::kMultipleChoice);
        // Only pythagoreanIdentity and squareBothSides are on, so every sample's kind is at least
        // 4.
        EXPECT_GE(q->signature()[6], 4);
    }
    d->hide();
}

TEST(MoreTrigEquationsDialog, AKindStaysOnAndPresetsChangeOnlyTheirFields)
{
    runtimeSrand(47);
    MMoreTrigEquationsGenerator set;
    auto* d = showDialog(set);
    EXPECT_EQ(d->windowTitle(), QString("More Trig Equations"));
    // Clearing from the defaults leaves doubleAngle on, the first in kIdentityKinds, and the
    // record shows sumToProduct off.
    clearAll(d, kIdentityKinds);
    EXPECT_EQ(checkedOf(d, kIdentityKinds), "doubleAngle");
    EXPECT_TRUE(d->record.doubleAngle);
    EXPECT_FALSE(d->record.sumToProduct);
    for (const MQuestion* q : samples(*d))
        EXPECT_EQ(q->signature()[6], 1) << "double angles are kind 1";

    // The answer format and the quantity of 11 are set after the clearing test and before any
    // preset, so the loop can check that presets keep them.
    clickOption(control<QRadioButton>(d, "multipleChoice"));
    d->quantityEdit->setText("11");
    struct Case
    {
        const char* button;
        const char* kinds;
        const char* unit;
    };
    for (const Case& c : {Case{"hard", "halfAngle sumToProductHarder", "radians"},
                          Case{"easy", "doubleAngle", "degrees"},
                          Case{"medium", "doubleAngle halfAngle sumToProduct", "radians"}}) {
        SCOPED_TRACE(c.button);
        QTest::mouseClick(control<QPushButton>(d, c.button), Qt::LeftButton);
        EXPECT_EQ(checkedOf(d, kIdentityKinds), c.kinds);
        EXPECT_TRUE(control<QRadioButton>(d, c.unit)->isChecked());
        EXPECT_TRUE(control<QRadioButton>(d, "multipleChoice")->isChecked());
        EXPECT_EQ(d->quantityEdit->text(), QString("11"));
    }
    waitForSamples(*d);
    d->hide();
}

TEST(MoreTrigEquationsDialog, ALoadedSetsDialogShowsItsOptions)
{
    runtimeSrand(48);
    MMoreTrigEquationsGenerator source;
    MMoreTrigEquationsOptionsRecord& r = source.record;
    r.doubleAngle = false;
    r.halfAngle = false;
    r.sumToProduct = false;
    r.sumToProductHarder = true;
    // multipleChoice is left at its default here, so the loaded dialog shows "freeResponse".
    r.unitIndex = 0;
    MMoreTrigEquationsGenerator set;
    ASSERT_TRUE(tryLoadObject(storeObject(source), set));
    auto* d = showDialog(set);
    d->optionsChanged();
    EXPECT_TRUE(d->record == r);
    EXPECT_EQ(checkedOf(d, kIdentityKinds), "sumToProductHarder");
    EXPECT_TRUE(control<QRadioButton>(d, "degrees")->isChecked());
    EXPECT_TRUE(control<QRadioButton>(d, "freeResponse")->isChecked());
    for (const MQuestion* q : samples(*d))
        EXPECT_EQ(q->signature()[6], 4);
    d->hide();
}

} // namespace

} // namespace dialogs_test
