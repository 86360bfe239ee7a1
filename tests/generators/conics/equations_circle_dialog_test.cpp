// The options dialog of "Circles, writing equations", offscreen: an
// equation given in one form asks the other with both form buttons
// disabled, tangent lines never with the centre at the origin, the presets
// changing only their fields, and a loaded set's options shown.

#include "generators/functions/dialog_support.h"

#include "generators/conics/MEquationsCircleTRVGenerator.h"
#include "util/core/Random.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace equations_circle_dialog_test {

namespace {

using Set = MEquationsCircleTRVGenerator;

// The order here is the index checkedIndex reports: 0 for standard form, 1 for the other form.
const std::initializer_list<const char*> kForms = {"IDC_STANDARD", "IDC_CONICFORM"};

// Changes the given-kind combo by index. The assertions that follow depend on the dialog reacting
// to that index change.
void choose(QWidget* d, int given)
{
    control<QComboBox>(d, "IDC_GIVENCOMBO")->setCurrentIndex(given);
}

} // namespace

TEST(EquationsCircleDialog, FormAndTexts)
{
    runtimeSrand(1);
    Set set;
    auto* d = showDialog(set);
    EXPECT_EQ(d->windowTitle(), QString("Equations of Circles"));
    QComboBox* given = control<QComboBox>(d, "IDC_GIVENCOMBO");
    // There are fifteen given kinds, and a new set opens on kind 6.
    ASSERT_EQ(given->count(), 15);
    EXPECT_EQ(given->currentIndex(), 6);
    EXPECT_EQ(given->itemText(11), QString("Quadrant of Center / Tangent lines"));
    EXPECT_EQ(control<QCheckBox>(d, "IDC_NICENUMBERS")->text(),
              QString("Avoid fractions and radicals"));
    EXPECT_EQ(control<QCheckBox>(d, "IDC_CENTER")->text(), QString("Center at origin"));
    // The standard-form button starts checked.
    EXPECT_EQ(checkedIndex(d, kForms), 0);
    d->hide();
}

TEST(EquationsCircleDialog, AGivenEquationAsksTheOtherForm)
{
    runtimeSrand(2);
    Set set;
    auto* d = showDialog(set);
    // Kind 0 gives an equation in standard form, so the other form must be asked. The dialog
    // checks form 1, writes it into the record, and disables both buttons so the choice cannot be
    // undone.
    choose(d, 0);
    EXPECT_EQ(checkedIndex(d, kForms), 1);
    EXPECT_EQ(d->record.equationForm, 1);
    // One character per listed button, "1" when checked, so "01" means only the second button is
    // checked.
    EXPECT_EQ(checkMarks(d, {"IDC_STANDARD", "IDC_CONICFORM"}), QString("01"));
    EXPECT_FALSE(control<QRadioButton>(d, "IDC_STANDARD")->isEnabled());
    EXPECT_FALSE(control<QRadioButton>(d, "IDC_CONICFORM")->isEnabled());
    // Kind 1 gives the other form and flips the asked form back to standard.
    choose(d, 1);
    EXPECT_EQ(checkedIndex(d, kForms), 0);
    EXPECT_FALSE(control<QRadioButton>(d, "IDC_CONICFORM")->isEnabled());
    // Kind 9 gives no equation, so both form buttons become enabled again.
    choose(d, 9);
    EXPECT_TRUE(control<QRadioButton>(d, "IDC_STANDARD")->isEnabled());
    EXPECT_TRUE(control<QRadioButton>(d, "IDC_CONICFORM")->isEnabled());
    d->hide();
}

TEST(EquationsCircleDialog, TangentLinesClearTheCentreAtTheOrigin)
{
    runtimeSrand(3);
    Set set;
    auto* d = showDialog(set);
    QCheckBox* center = control<QCheckBox>(d, "IDC_CENTER");
    // The click reaches the record at once: centerAtOrigin becomes 1 before any kind is changed.
    clickOption(center);
    EXPECT_EQ(d->record.centerAtOrigin, 1);
    // Tangent lines (kind 11) clear the centre-at-origin box, disable it, and also reset the
    // record, not just the widget.
    choose(d, 11);
    EXPECT_FALSE(center->isChecked());
    EXPECT_FALSE(center->isEnabled());
    EXPECT_EQ(d->record.centerAtOrigin, 0);
    // Leaving kind 11 re-enables the box. The test checks only that it is enabled, not that it is
    // checked again.
    choose(d, 10);
    EXPECT_TRUE(center->isEnabled());
    // The dialog still produces sample questions after these changes.
    EXPECT_FALSE(samples(*d).isEmpty());
    d->hide();
}

TEST(EquationsCircleDialog, PresetsChangeOnlyTheirFields)
{
    runtimeSrand(4);
    Set set;
    auto* d = showDialog(set);
    // Multiple choice and the quantity are set first so each preset can be checked for leaving
    // them alone.
    clickOption(control<QRadioButton>(d, "multipleChoice"));
    d->quantityEdit->setText("7");
    struct Case
    {
        const char* button;
        int given, form;
        const char* checks;
    };
    for (const Case& c :
         {Case{"easy", 0, 1, "10"}, Case{"medium", 9, 0, "00"}, Case{"hard", 13, 0, "00"}}) {
        SCOPED_TRACE(c.button);
        QTest::mouseClick(control<QPushButton>(d, c.button), Qt::LeftButton);
        EXPECT_EQ(control<QComboBox>(d, "IDC_GIVENCOMBO")->currentIndex(), c.given);
        EXPECT_EQ(checkedIndex(d, kForms), c.form);
        EXPECT_EQ(checkMarks(d, {"IDC_NICENUMBERS", "IDC_CENTER"}), QString(c.checks));
        EXPECT_TRUE(control<QRadioButton>(d, "multipleChoice")->isChecked());
        EXPECT_EQ(d->quantityEdit->text(), QString("7"));
    }
    d->hide();
}

TEST(EquationsCircleDialog, ALoadedSetShowsItsOptions)
{
    // No reseed here: the dialog only has to show values already in the record before showDialog.
    Set set;
    set.record.givenKind = 12;
    set.record.equationForm = 1;
    set.record.niceNumbers = 1;
    set.record.centerAtOrigin = 1;
    auto* d = showDialog(set);
    EXPECT_EQ(control<QComboBox>(d, "IDC_GIVENCOMBO")->currentIndex(), 12);
    EXPECT_EQ(checkedIndex(d, kForms), 1);
    EXPECT_EQ(checkMarks(d, {"IDC_NICENUMBERS", "IDC_CENTER"}), QString("11"));
    d->hide();
}

} // namespace equations_circle_dialog_test
