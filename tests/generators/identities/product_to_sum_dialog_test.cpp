// The options dialog of "Product-to-Sum Identities", offscreen: exact values
// take numeric angles in any unit and the other kinds degrees, presets
// change only their fields, and a loaded set's dialog shows its options.

#include "dialog_support.h"
#include "identities_support.h"

#include "generators/identities/MProductToSumIdentitiesGenerator.h"
#include "support/object_archive.h"
#include "util/core/Random.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

namespace product_to_sum_dialog_test {

namespace {

using Record = MProductToSumOptionsRecord;
using Set = MProductToSumIdentitiesGenerator;

MProductToSumIdentitiesOptions* showDialog(Set& set)
{
    MProductToSumIdentitiesOptions* dialog = set.dialog();
    set.optionsToDialog();
    dialog->quantity = 4;
    dialog->UpdateData(false);
    dialog->show();
    dialog->optionsChanged();
    return dialog;
}

// The checked button of a run, by object names.
int checkedOf(QWidget* d, std::initializer_list<const char*> names)
{
    int i = 0;
    for (const char* name : names) {
        if (control<QRadioButton>(d, name)->isChecked())
            return i;
        ++i;
    }
    return -1;
}

int shownUnits(QWidget* d)
{
    return checkedOf(d, {"degrees", "radians", "eitherUnits"});
}
int shownAngles(QWidget* d)
{
    return checkedOf(d, {"numeric", "algebraic", "eitherNumericOrAlgebraic"});
}

} // namespace

TEST(ProductToSumDialog, ExactValuesTakeNumericAnglesAndTheOthersDegrees)
{
    runtimeSrand(7);
    Set set;
    MProductToSumIdentitiesOptions* d = showDialog(set);
    EXPECT_EQ(d->windowTitle(), QString("Product-to-Sum and Sum-to-Product Identities"));
    // Writing a product as a sum: degrees, and the units cannot be chosen.
    EXPECT_EQ(shownUnits(d), 0);
    EXPECT_EQ(d->record.units, Record::kDegrees);
    EXPECT_FALSE(control<QGroupBox>(d, "unitsGroupBox")->isEnabled());
    EXPECT_TRUE(control<QGroupBox>(d, "anglesGroupBox")->isEnabled());

    // Exact values: units chosen, angles numeric, negative arguments kept.
    clickOption(control<QRadioButton>(d, "algebraic"));
    clickOption(control<QRadioButton>(d, "exactValue"));
    EXPECT_EQ(d->record.complexity, Record::kExactValue);
    EXPECT_EQ(shownAngles(d), 0);
    EXPECT_EQ(d->record.angles, Record::kNumeric);
    EXPECT_FALSE(d->record.positiveArgumentsOnly);
    EXPECT_FALSE(control<QCheckBox>(d, "positiveArgumentsOnly")->isChecked());
    EXPECT_FALSE(control<QCheckBox>(d, "positiveArgumentsOnly")->isEnabled());
    EXPECT_FALSE(control<QGroupBox>(d, "anglesGroupBox")->isEnabled());
    EXPECT_TRUE(control<QGroupBox>(d, "unitsGroupBox")->isEnabled());
    clickOption(control<QRadioButton>(d, "radians"));
    EXPECT_EQ(d->record.units, Record::kRadians);

    // Back to sums: degrees again.
    clickOption(control<QRadioButton>(d, "sumToProduct"));
    EXPECT_EQ(shownUnits(d), 0);
    EXPECT_EQ(d->record.units, Record::kDegrees);
    EXPECT_TRUE(control<QCheckBox>(d, "positiveArgumentsOnly")->isEnabled());
    d->hide();
}

TEST(ProductToSumDialog, PresetsSetTheirFields)
{
    struct Case
    {
        const char* button;
        Record shown;
    };
    auto r = [](bool positive, int units, int angles, int complexity) {
        Record rec;
        rec.positiveArgumentsOnly = positive;
        rec.units = units;
        rec.angles = angles;
        rec.complexity = complexity;
        return rec;
    };
    // The medium preset asks for either unit; sums show degrees.
    const Case cases[] = {{"easy", r(false, 0, 1, 0)},
                          {"medium", r(true, 0, 0, 1)},
                          {"hard", r(false, 1, 0, 2)}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        runtimeSrand(3);
        Set set;
        MProductToSumIdentitiesOptions* d = showDialog(set);
        d->answerFormatIndex = 1;
        d->UpdateData(false);
        control<QPushButton>(d, c.button)->click();
        EXPECT_EQ(d->record, c.shown);
        EXPECT_EQ(shownUnits(d), c.shown.units);
        EXPECT_EQ(shownAngles(d), c.shown.angles);
        // The answer format is no preset's.
        EXPECT_EQ(d->answerFormatIndex, 1);
        d->hide();
    }
}

TEST(ProductToSumDialog, ALoadedSetShowsItsOptions)
{
    Set stored;
    stored.record.complexity = Record::kExactValue;
    stored.record.units = Record::kRadians;
    stored.record.angles = Record::kNumeric;
    stored.record.positiveArgumentsOnly = false;
    stored.multipleChoice = 1;
    Set set;
    ASSERT_NE(set.dialog(), nullptr);
    ASSERT_TRUE(tryLoadObject(storeObject(stored), set));
    EXPECT_EQ(set.dialog()->record, stored.record);
    EXPECT_EQ(set.dialog()->answerFormatIndex, 1);
}

} // namespace product_to_sum_dialog_test
