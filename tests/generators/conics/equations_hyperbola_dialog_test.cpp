// The options dialog of "Hyperbolas, writing equations", offscreen: an
// equation given in one form asks the other with both form buttons
// disabled, the presets changing only their fields, and a loaded set's
// options shown.

#include "generators/functions/dialog_support.h"

#include "generators/conics/MEquationsHyperbolaTRVGenerator.h"
#include "util/core/Random.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace equations_hyperbola_dialog_test {

namespace {

using Set = MEquationsHyperbolaTRVGenerator;

// Form buttons in order: 0 is standard and 1 is general.
const std::initializer_list<const char*> kForms = {"IDC_STANDARD", "IDC_CONICFORM"};
// Orientation buttons in order, so index 2 means either orientation.
const std::initializer_list<const char*> kOrientations = {"IDC_UPDOWN", "IDC_LEFTRIGHT",
                                                          "IDC_EITHER"};

void choose(QWidget* d, int given)
{
    control<QComboBox>(d, "IDC_GIVENCOMBO")->setCurrentIndex(given);
}

} // namespace

TEST(EquationsHyperbolaDialog, FormAndTheFormRule)
{
    runtimeSrand(1);
    Set set;
    auto* d = showDialog(set);
    EXPECT_EQ(d->windowTitle(), QString("Equations of Hyperbolas"));
    QComboBox* given = control<QComboBox>(d, "IDC_GIVENCOMBO");
    ASSERT_EQ(given->count(), 20);
    EXPECT_EQ(given->currentIndex(), 4);
    EXPECT_EQ(given->itemText(15), QString("A graph"));
    // A fresh set leaves the orientation at either.
    EXPECT_EQ(checkedIndex(d, kOrientations), 2);
    choose(d, 0);
    // As with ellipses, a standard-form given (entry 0) forces the general form with the standard
    // button disabled, and entry 1 switches back to standard.
    EXPECT_EQ(checkedIndex(d, kForms), 1);
    EXPECT_FALSE(control<QRadioButton>(d, "IDC_STANDARD")->isEnabled());
    choose(d, 1);
    EXPECT_EQ(checkedIndex(d, kForms), 0);
    // Given entry 9 leaves both the general-form and the up-down buttons enabled.
    choose(d, 9);
    EXPECT_TRUE(control<QRadioButton>(d, "IDC_CONICFORM")->isEnabled());
    EXPECT_TRUE(control<QRadioButton>(d, "IDC_UPDOWN")->isEnabled());
    // The dialog shows at least one sample built from the current options.
    EXPECT_FALSE(samples(*d).isEmpty());
    d->hide();
}

TEST(EquationsHyperbolaDialog, PresetsChangeOnlyTheirFields)
{
    runtimeSrand(4);
    Set set;
    auto* d = showDialog(set);
    // Up-down and multiple choice are set before any preset is clicked, as is the quantity.
    clickOption(control<QRadioButton>(d, "IDC_UPDOWN"));
    clickOption(control<QRadioButton>(d, "multipleChoice"));
    d->quantityEdit->setText("2");
    struct Case
    {
        const char* button;
        int given, form;
        const char* checks;
    };
    // Each case gives the preset button, then the given index, form index and check marks it must
    // set. Every preset also returns the orientation to either, while multiple choice and the
    // quantity stay as set.
    for (const Case& c :
         {Case{"easy", 0, 1, "11"}, Case{"medium", 3, 0, "10"}, Case{"hard", 9, 0, "00"}}) {
        SCOPED_TRACE(c.button);
        QTest::mouseClick(control<QPushButton>(d, c.button), Qt::LeftButton);
        EXPECT_EQ(control<QComboBox>(d, "IDC_GIVENCOMBO")->currentIndex(), c.given);
        EXPECT_EQ(checkedIndex(d, kForms), c.form);
        EXPECT_EQ(checkedIndex(d, kOrientations), 2);
        EXPECT_EQ(checkMarks(d, {"IDC_NICENUMBERS", "IDC_CENTER"}), QString(c.checks));
        EXPECT_TRUE(control<QRadioButton>(d, "multipleChoice")->isChecked());
        EXPECT_EQ(d->quantityEdit->text(), QString("2"));
    }
    d->hide();
}

TEST(EquationsHyperbolaDialog, ALoadedSetShowsItsOptions)
{
    Set set;
    // Filled before showDialog, so the dialog must show these stored values.
    set.record.givenKind = 14;
    set.record.orientation = 1;
    set.record.equationForm = 1;
    set.record.centerAtOrigin = 1;
    auto* d = showDialog(set);
    EXPECT_EQ(control<QComboBox>(d, "IDC_GIVENCOMBO")->currentIndex(), 14);
    EXPECT_EQ(checkedIndex(d, kOrientations), 1);
    EXPECT_EQ(checkedIndex(d, kForms), 1);
    // Nice numbers unchecked and centre at origin checked, as stored.
    EXPECT_EQ(checkMarks(d, {"IDC_NICENUMBERS", "IDC_CENTER"}), QString("01"));
    d->hide();
}

} // namespace equations_hyperbola_dialog_test
