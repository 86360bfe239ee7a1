// The options dialogs of "Instantaneous rates of change" and "Average rates
// of change", offscreen: their forms (names, texts, the average form's
// order and notation default), the function graph following the blank
// graph, the last function kind cleared ticking "Quadratic" again, a loaded
// set's options shown, and the presets changing only their fields.

#include "generators/functions/dialog_support.h"

#include "generators/calculus/MDifferentiationInstROCTRVGenerator.h"
#include "generators/calculus/MDifferentiationSecantsTRVGenerator.h"
#include "support/object_archive.h"
#include "util/core/Random.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <vector>

namespace rates_of_change_dialog_test {

namespace {

using Instant = MDifferentiationInstROCTRVGenerator;
using Secants = MDifferentiationSecantsTRVGenerator;

// The three notation buttons, listed so that a button's position matches the record's notation
// value: notation 2 loaded into the record shows up as checkedIndex 2.
const std::initializer_list<const char*> kNotation = {"IDC_FORMATY", "IDC_FORMATFX",
                                                      "IDC_FORMATBOTH"};
// The rate button comes first and the tangent-line button second, so checkedIndex gives 0 for
// complexity 0 and 1 for complexity 1.
const std::initializer_list<const char*> kInstantComplexity = {"IDC_RADIO_INSTANTANEOUS_RATE",
                                                               "IDC_RADIO_TANGENT"};
// Same layout as the instantaneous list: rate first, secant line second, so the index equals the
// record's complexity.
const std::initializer_list<const char*> kAverageComplexity = {"IDC_RADIO_AVERAGE_RATE",
                                                               "IDC_RADIO_SECANT"};
// checkMarks reads these boxes in this fixed order, one character each, so "10" means Quadratic
// alone and "01" means Quotient alone, whatever order the dialog lays them out in.
const std::initializer_list<const char*> kKinds = {"IDC_CHECK_QUADRATIC", "IDC_CHECK_QUOTIENT"};

// The named children of a widget in the order its layout lists them.
std::vector<QString> boxOrder(QGroupBox* group)
{
    // Only QCheckBox children are collected; any other child of the group is skipped.
    std::vector<QString> names;
    for (QObject* child : group->children())
        if (auto* box = qobject_cast<QCheckBox*>(child))
            names.push_back(box->objectName());
    return names;
}

} // namespace

// Checks both dialogs' names, titles, labels and button groups, then the defaults a fresh set
// opens with.
TEST(RatesOfChangeDialogs, FormsAndDefaults)
{
    // Fixes the seed so anything the dialog draws while opening is the same on every run.
    runtimeSrand(1);
    Instant instant;
    auto* d = showDialog(instant);
    EXPECT_EQ(d->objectName(), QString("MDifferentiationInstROCTRVOptions"));
    EXPECT_EQ(d->windowTitle(), QString("Instantaneous Rates of Change"));
    EXPECT_EQ(control<QGroupBox>(d, "groupBox")->title(), QString("Notation"));
    EXPECT_EQ(control<QGroupBox>(d, "groupBox_2")->title(), QString("Functions"));
    EXPECT_EQ(control<QRadioButton>(d, "IDC_RADIO_TANGENT")->text(),
              QString("Find the tangent line at a value"));
    EXPECT_EQ(control<QCheckBox>(d, "IDC_CHECK_FUNCTION")->text(),
              QString("Provide a graph of the function"));
    EXPECT_NE(d->findChild<QButtonGroup*>("buttonGroup23"), nullptr);
    EXPECT_NE(d->findChild<QButtonGroup*>("buttonGroup24"), nullptr);
    // A fresh instantaneous set opens on the first notation, the rate complexity and Quadratic
    // alone.
    EXPECT_EQ(checkedIndex(d, kNotation), 0);
    EXPECT_EQ(checkedIndex(d, kInstantComplexity), 0);
    EXPECT_EQ(checkMarks(d, kKinds), QString("10"));
    // The function-graph box starts disabled because the blank-graph box it depends on starts
    // unticked.
    EXPECT_FALSE(control<QCheckBox>(d, "IDC_CHECK_FUNCTION")->isEnabled());
    // The instantaneous form lists Quadratic before Quotient; the average form reverses them,
    // which is why the kind marks are read by name through kKinds.
    EXPECT_EQ(boxOrder(control<QGroupBox>(d, "groupBox_2")),
              (std::vector<QString>{"IDC_CHECK_QUADRATIC", "IDC_CHECK_QUOTIENT"}));
    // Hidden before the second dialog is opened, so only one form is showing at a time.
    d->hide();

    Secants average;
    auto* a = showDialog(average);
    EXPECT_EQ(a->objectName(), QString("MDifferentiationSecantsTRVOptions"));
    EXPECT_EQ(a->windowTitle(), QString("Average Rates of Change"));
    EXPECT_EQ(control<QRadioButton>(a, "IDC_RADIO_SECANT")->text(),
              QString("Find the secant line between points"));
    EXPECT_NE(a->findChild<QButtonGroup*>("buttonGroup34"), nullptr);
    EXPECT_NE(a->findChild<QButtonGroup*>("buttonGroup35"), nullptr);
    // The average form opens on "f(x) =".
    EXPECT_EQ(checkedIndex(a, kNotation), 1);
    // The average form still opens on the rate question, not the secant line.
    EXPECT_EQ(checkedIndex(a, kAverageComplexity), 0);
    EXPECT_EQ(boxOrder(control<QGroupBox>(a, "groupBox_2")),
              (std::vector<QString>{"IDC_CHECK_QUOTIENT", "IDC_CHECK_QUADRATIC"}));
    a->hide();
}

// Shared by both topics, since both dialogs must follow the same click rules.
template <class Set> void graphAndKindRules()
{
    Set set;
    auto* d = showDialog(set);
    auto* graph = control<QCheckBox>(d, "IDC_CHECK_GRAPH");
    auto* function = control<QCheckBox>(d, "IDC_CHECK_FUNCTION");
    // Ticking the blank graph is what enables the function-graph box.
    clickOption(graph);
    EXPECT_TRUE(function->isEnabled());
    clickOption(function);
    // The record changes on the click itself, with no UpdateData call in between.
    EXPECT_EQ(d->record.graphOfFunction, 1);
    // Unticking the blank graph also clears and disables the function graph and sets the record
    // back to 0, so a hidden option is never stored.
    clickOption(graph);
    EXPECT_FALSE(function->isChecked());
    EXPECT_FALSE(function->isEnabled());
    EXPECT_EQ(d->record.graphOfFunction, 0);
    // Enabling the box again does not bring back its old tick.
    clickOption(graph);
    EXPECT_TRUE(function->isEnabled());
    EXPECT_FALSE(function->isChecked());

    // Clearing the last function kind ticks "Quadratic" again.
    clickOption(control<QCheckBox>(d, "IDC_CHECK_QUOTIENT"));
    // With Quotient ticked first, clearing Quadratic is allowed and leaves "01".
    clickOption(control<QCheckBox>(d, "IDC_CHECK_QUADRATIC"));
    EXPECT_EQ(checkMarks(d, kKinds), QString("01"));
    // Clearing Quotient would leave no kind at all, so the dialog ticks Quadratic again: "10",
    // with the record matching.
    clickOption(control<QCheckBox>(d, "IDC_CHECK_QUOTIENT"));
    EXPECT_EQ(checkMarks(d, kKinds), QString("10"));
    EXPECT_EQ(d->record.quadratic, 1);
    EXPECT_EQ(d->record.rational, 0);
    // After these clicks the dialog's samples must still come out non-empty.
    EXPECT_FALSE(samples(*d).isEmpty());
    d->hide();
}

// Runs the same click rules on each topic in turn under one seed.
TEST(RatesOfChangeDialogs, FunctionGraphFollowsTheBlankGraphAndSomeKindStays)
{
    runtimeSrand(2);
    graphAndKindRules<Instant>();
    graphAndKindRules<Secants>();
}

// Loads a set whose every field differs from the defaults, then clicks each preset and checks that
// only kinds and complexity change.
template <class Set> void loadedSetAndPresets(std::initializer_list<const char*> complexity)
{
    Set set;
    set.record.notation = 2;
    set.record.quadratic = 0;
    set.record.rational = 1;
    set.record.provideGraph = 1;
    set.record.graphOfFunction = 1;
    set.record.complexity = 1;
    // reservedOption has no control in the dialog, so it must come through the presets unchanged.
    set.record.reservedOption = 5;
    set.multipleChoice = 1;
    auto* d = showDialog(set);
    // UpdateData(false) pushes the record into the controls before anything is read back.
    d->UpdateData(false);
    EXPECT_EQ(checkedIndex(d, kNotation), 2);
    EXPECT_EQ(checkMarks(d, kKinds), QString("01"));
    EXPECT_TRUE(control<QCheckBox>(d, "IDC_CHECK_GRAPH")->isChecked());
    EXPECT_TRUE(control<QCheckBox>(d, "IDC_CHECK_FUNCTION")->isChecked());
    EXPECT_EQ(checkedIndex(d, complexity), 1);
    EXPECT_TRUE(control<QRadioButton>(d, "multipleChoice")->isChecked());
    // A typed quantity checks that the presets leave the question count alone.
    d->quantityEdit->setText("4");
    struct Case
    {
        const char* button;
        const char* kinds;
        int complexity;
    };
    // The order medium, hard, easy makes every click change at least one field: the loaded 01/1
    // becomes 01/0, then 11/1, then 10/0.
    for (const Case& c : {Case{"medium", "01", 0}, Case{"hard", "11", 1}, Case{"easy", "10", 0}}) {
        SCOPED_TRACE(c.button);
        QTest::mouseClick(control<QPushButton>(d, c.button), Qt::LeftButton);
        EXPECT_EQ(checkMarks(d, kKinds), QString(c.kinds));
        EXPECT_EQ(checkedIndex(d, complexity), c.complexity);
        // Notation, multiple choice, both graph boxes, the quantity and the reserved value stay as
        // they were loaded after every preset.
        EXPECT_EQ(checkedIndex(d, kNotation), 2);
        EXPECT_TRUE(control<QRadioButton>(d, "multipleChoice")->isChecked());
        EXPECT_TRUE(control<QCheckBox>(d, "IDC_CHECK_GRAPH")->isChecked());
        EXPECT_TRUE(control<QCheckBox>(d, "IDC_CHECK_FUNCTION")->isChecked());
        EXPECT_EQ(d->quantityEdit->text(), QString("4"));
        EXPECT_EQ(d->record.reservedOption, 5);
    }
    d->hide();
}

// Each topic passes its own complexity list, because the button names differ between the two
// dialogs.
TEST(RatesOfChangeDialogs, ALoadedSetShowsItsOptionsAndPresetsChangeOnlyTheirFields)
{
    runtimeSrand(4);
    loadedSetAndPresets<Instant>(kInstantComplexity);
    loadedSetAndPresets<Secants>(kAverageComplexity);
}

// Made by its registered name, each preset's set is stored and read back as
// itself with its options.
template <class Set> void presetsStoredAsItself(const char* name, const char* (&kinds)[3])
{
    // Preset 0 is easy, 1 is medium and 2 is hard, matching the order of the kinds table passed
    // in.
    for (int preset = 0; preset < 3; ++preset) {
        SCOPED_TRACE(preset);
        const auto set = createByName<Set>(name);
        ASSERT_NE(set, nullptr);
        auto* d = showDialog(*set);
        // UpdateData(true) reads the controls into the record first, so the preset starts from
        // what the dialog shows.
        d->UpdateData(true);
        if (preset == 0)
            d->setEasyOptions();
        else if (preset == 1)
            d->setMediumOptions();
        else
            d->setHardOptions();
        // The preset's values are shown in the controls, and dialogToOptions then copies the
        // dialog back into the set that gets stored.
        d->UpdateData(false);
        set->dialogToOptions();
        d->hide();
        EXPECT_EQ(QString("%1%2").arg(set->record.quadratic).arg(set->record.rational),
                  QString(kinds[preset]));
        // The store is tagged with the class, so the dynamic_cast and the class-name check prove
        // the object comes back as the same generator.
        const auto read = loadTaggedObject(storeTaggedObject(set.get()));
        const auto* same = dynamic_cast<const Set*>(read.get());
        ASSERT_NE(same, nullptr);
        EXPECT_EQ(CString(same->GetRuntimeClass()->getClassName()), CString(name));
        // The read copy must carry the same option bytes as the set that was stored.
        EXPECT_EQ(const_cast<Set*>(same)->optionBytes(), set->optionBytes());
    }
}

TEST(RatesOfChangeDialogs, PresetsAreStoredAsTheirClass)
{
    runtimeSrand(8);
    // Easy is Quadratic alone, medium is Quotient alone and hard is both, for either topic.
    const char* kinds[3] = {"10", "01", "11"};
    presetsStoredAsItself<Instant>("MDifferentiationInstROCTRVGenerator", kinds);
    presetsStoredAsItself<Secants>("MDifferentiationSecantsTRVGenerator", kinds);
}

} // namespace rates_of_change_dialog_test
