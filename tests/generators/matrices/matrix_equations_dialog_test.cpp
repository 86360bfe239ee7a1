// The options dialog of "Equations", offscreen: "Never" and the equations
// without a unique solution, the presets, and a loaded set's options.

#include "generators/functions/dialog_support.h"
#include "matrices_support.h"

#include "generators/matrices/MMatrixEquationsTRVGenerator.h"
#include "util/core/Random.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QTest>
#include <gtest/gtest.h>

namespace matrix_equations_dialog_test {

namespace {

using Set = MMatrixEquationsTRVGenerator;

// The inverse buttons in order, so checkedIndex gives 0 for Never, 1 for Sometimes and 2 for
// Always; the presets and the loaded set are checked against these numbers.
const std::initializer_list<const char*> kInverse = {"IDC_NEVER", "IDC_SOMETIMES", "IDC_ALWAYS"};

} // namespace

TEST(MatrixEquationsDialog, NeverClearsEquationsWithoutAUniqueSolution)
{
    // A fixed seed makes the sample questions the dialog draws the same on every run.
    runtimeSrand(1);
    Set set;
    auto* d = showDialog(set);
    EXPECT_EQ(d->windowTitle(), QString("Solving Matrix Equations"));
    QCheckBox* noSolution = control<QCheckBox>(d, "IDC_NOSOLUTION");
    // The box states are read only after initialUpdate has run; the default set shows the
    // no-solution box checked and enabled.
    d->initialUpdate();
    EXPECT_TRUE(noSolution->isChecked());
    EXPECT_TRUE(noSolution->isEnabled());

    // Never clears the no-solution box, disables it, and writes 0 into the record straight away.
    clickOption(control<QRadioButton>(d, "IDC_NEVER"));
    EXPECT_FALSE(noSolution->isChecked());
    EXPECT_FALSE(noSolution->isEnabled());
    EXPECT_EQ(d->record.includeNoUniqueSolution, 0);
    // Each pass starts from Never, so Sometimes and Always are both tried from the same state;
    // each enables the box again but leaves it unchecked.
    for (const char* button : {"IDC_SOMETIMES", "IDC_ALWAYS"}) {
        clickOption(control<QRadioButton>(d, "IDC_NEVER"));
        clickOption(control<QRadioButton>(d, button));
        EXPECT_TRUE(noSolution->isEnabled()) << button;
        EXPECT_FALSE(noSolution->isChecked()) << button;
    }
    // The dialog still draws sample questions after these changes.
    EXPECT_FALSE(samples(*d).isEmpty());
    d->hide();
}

TEST(MatrixEquationsDialog, PresetsChangeOnlyTheirFields)
{
    runtimeSrand(3);
    Set set;
    auto* d = showDialog(set);
    // Multiple choice and a quantity of 4 are set before any preset, so the loop can check that no
    // preset changes them.
    clickOption(control<QRadioButton>(d, "multipleChoice"));
    d->quantityEdit->setText("4");
    struct Case
    {
        const char* button;
        int size, inverse;
        bool twoStep, noSolution;
    };
    // Easy comes last, after Hard; every field it checks differs from Hard's, so a preset that
    // left a field unchanged would fail here.
    for (const Case& c : {Case{"medium", 1, 2, false, true}, Case{"hard", 2, 1, true, true},
                          Case{"easy", 0, 0, false, false}}) {
        SCOPED_TRACE(c.button);
        QTest::mouseClick(control<QPushButton>(d, c.button), Qt::LeftButton);
        EXPECT_EQ(control<QSlider>(d, "IDC_MATRIXSIZE")->value(), c.size);
        EXPECT_EQ(checkedIndex(d, kInverse), c.inverse);
        EXPECT_EQ(control<QRadioButton>(d, "IDC_TWOSTEP")->isChecked(), c.twoStep);
        EXPECT_EQ(control<QCheckBox>(d, "IDC_NOSOLUTION")->isChecked(), c.noSolution);
        EXPECT_TRUE(control<QRadioButton>(d, "multipleChoice")->isChecked());
        EXPECT_EQ(d->quantityEdit->text(), QString("4"));
    }
    d->hide();
}

TEST(MatrixEquationsDialog, ALoadedSetsOptionsAreShown)
{
    runtimeSrand(2);
    Set set;
    // These bytes load unchanged in the options test; the dialog must show size 4, Always, two
    // steps, the no-solution box clear, and multiple choice.
    ASSERT_TRUE(tryLoadObject(withOptionBytes<Set>(ints({1, 1, 4, 2, 1, 0})), set));
    auto* d = showDialog(set);
    EXPECT_EQ(control<QSlider>(d, "IDC_MATRIXSIZE")->value(), 4);
    EXPECT_EQ(checkedIndex(d, kInverse), 2);
    EXPECT_TRUE(control<QRadioButton>(d, "IDC_TWOSTEP")->isChecked());
    EXPECT_FALSE(control<QCheckBox>(d, "IDC_NOSOLUTION")->isChecked());
    EXPECT_TRUE(control<QRadioButton>(d, "multipleChoice")->isChecked());
    d->hide();
}

} // namespace matrix_equations_dialog_test
