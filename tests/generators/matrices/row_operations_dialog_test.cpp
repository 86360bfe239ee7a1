// The options dialog of "Multivariable linear systems and row operations",
// offscreen: singular systems only for the reduced form and solving, two
// equations select "Few", the sub-kinds show their kind, and the presets.

#include "generators/functions/dialog_support.h"
#include "matrices_support.h"

#include "generators/matrices/MMultiVarSystemsRowOperationsGenerator.h"
#include "util/core/Random.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QTest>
#include <gtest/gtest.h>

namespace row_operations_dialog_test {

namespace {

using Set = MMultiVarSystemsRowOperationsGenerator;

// Radio names in the order checkedIndex numbers them: write augmented is 0, write system 1,
// reduced form 2, solve 3.
const std::initializer_list<const char*> kKinds = {
    "radioButtonWriteAugmented", "radioButtonWriteSystem", "radioButtonFindRRE",
    "radioButtonSolveSystem"};

} // namespace

// The box named IDC_DIFFERENTIATE is the dialog's control for record.includeNoUniqueSolution.
TEST(RowOperationsDialog, TheRulesOfTheControls)
{
    runtimeSrand(1);
    Set set;
    auto* d = showDialog(set);
    EXPECT_EQ(d->windowTitle(), QString("Multivariable Linear Systems and Row Operations"));
    QCheckBox* singular = control<QCheckBox>(d, "IDC_DIFFERENTIATE");
    // The default kind writes the augmented matrix, and that kind has no singular systems, so the
    // box starts disabled.
    EXPECT_FALSE(singular->isEnabled());
    clickOption(control<QRadioButton>(d, "radioButtonSolveSystem"));
    EXPECT_TRUE(singular->isEnabled());
    EXPECT_FALSE(singular->isChecked());
    clickOption(singular);
    EXPECT_EQ(d->record.includeNoUniqueSolution, 1);
    // Leaving the solve kind clears the box and the record as well as disabling it.
    clickOption(control<QRadioButton>(d, "radioButtonWriteSystem"));
    EXPECT_FALSE(singular->isChecked());
    EXPECT_FALSE(singular->isEnabled());
    EXPECT_EQ(d->record.includeNoUniqueSolution, 0);

    // IDC_ZEROONESTATIC stays disabled with two equations and is enabled once three are chosen.
    EXPECT_TRUE(control<QRadioButton>(d, "IDC_FEW")->isChecked());
    EXPECT_FALSE(control<QGroupBox>(d, "IDC_ZEROONESTATIC")->isEnabled());
    clickOption(control<QRadioButton>(d, "IDC_THREE"));
    EXPECT_TRUE(control<QGroupBox>(d, "IDC_ZEROONESTATIC")->isEnabled());
    clickOption(control<QRadioButton>(d, "IDC_SOME"));
    // Going back to two equations moves the choice from Some back to Few.
    clickOption(control<QRadioButton>(d, "IDC_TWO"));
    EXPECT_TRUE(control<QRadioButton>(d, "IDC_FEW")->isChecked());
    control<QSlider>(d, "numRange")->setValue(9);
    // optionsChanged is called directly so the label is refreshed before it is read.
    d->optionsChanged();
    EXPECT_EQ(control<QLabel>(d, "rangeLabel")->text(), QString("20"));
    EXPECT_FALSE(samples(*d).isEmpty());
    d->hide();
}

TEST(RowOperationsDialog, SubKindsShowTheirKind)
{
    // Each sub-kind class opens the same dialog with its own kind preselected: reduced form is
    // index 2, solve is index 3.
    for (const auto& [name, kind] : {std::pair{"MReducedRowEchelonFormGenerator", 2},
                                     {"MMatrixSystemsOfEquationsTRVGenerator", 3}}) {
        SCOPED_TRACE(name);
        runtimeSrand(2);
        const auto set = createByName<Set>(name);
        ASSERT_NE(set, nullptr);
        auto* d = showDialog(*set);
        EXPECT_EQ(checkedIndex(d, kKinds), kind);
        d->hide();
    }
}

// Multiple choice and a quantity of 4 are set before any preset is clicked. Each preset must leave
// them, the slider at 2 and Few unchanged.
TEST(RowOperationsDialog, PresetsChangeOnlyTheirFields)
{
    runtimeSrand(3);
    Set set;
    auto* d = showDialog(set);
    clickOption(control<QRadioButton>(d, "multipleChoice"));
    d->quantityEdit->setText("4");
    struct Case
    {
        const char* button;
        bool three;
        bool singular;
        int kind;
    };
    // Easy keeps two equations and writes the augmented matrix. Medium asks for the reduced form
    // of three. Hard solves three with singular systems allowed.
    for (const Case& c : {Case{"easy", false, false, 0}, Case{"medium", true, false, 2},
                          Case{"hard", true, true, 3}}) {
        SCOPED_TRACE(c.button);
        QTest::mouseClick(control<QPushButton>(d, c.button), Qt::LeftButton);
        EXPECT_EQ(control<QSlider>(d, "numRange")->value(), 2);
        EXPECT_TRUE(control<QRadioButton>(d, "IDC_FEW")->isChecked());
        EXPECT_EQ(control<QRadioButton>(d, "IDC_THREE")->isChecked(), c.three);
        EXPECT_EQ(control<QCheckBox>(d, "IDC_DIFFERENTIATE")->isChecked(), c.singular);
        EXPECT_EQ(checkedIndex(d, kKinds), c.kind);
        EXPECT_TRUE(control<QRadioButton>(d, "multipleChoice")->isChecked());
        EXPECT_EQ(d->quantityEdit->text(), QString("4"));
    }
    d->hide();
}

} // namespace row_operations_dialog_test
