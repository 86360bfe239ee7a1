// The options dialog of "Ellipses, writing equations", offscreen: an
// equation given in one form asks the other with both form buttons
// disabled, the presets changing only their fields, and a loaded set's
// options shown.

#include "generators/functions/dialog_support.h"

#include "generators/conics/MEquationsEllipseTRVGenerator.h"
#include "util/core/Random.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace equations_ellipse_dialog_test {

namespace {

using Set = MEquationsEllipseTRVGenerator;

// Form buttons in this order, so checkedIndex gives 0 for the standard form and 1 for the general
// (conic) form.
const std::initializer_list<const char*> kForms = {"IDC_STANDARD", "IDC_CONICFORM"};

// Selects the "given" entry by index. The form checks that follow depend on the dialog reacting to
// this change of index.
void choose(QWidget* d, int given)
{
    control<QComboBox>(d, "IDC_GIVENCOMBO")->setCurrentIndex(given);
}

} // namespace

TEST(EquationsEllipseDialog, FormAndTheFormRule)
{
    // Seeded so the dialog's samples come out the same on every run.
    runtimeSrand(1);
    Set set;
    auto* d = showDialog(set);
    EXPECT_EQ(d->windowTitle(), QString("Equations of Ellipses"));
    QComboBox* given = control<QComboBox>(d, "IDC_GIVENCOMBO");
    ASSERT_EQ(given->count(), 25);
    EXPECT_EQ(given->currentIndex(), 4);
    EXPECT_EQ(given->itemText(6), QString("Foci / Endpoints of major axis"));
    // Given entry 0 must switch the form to general and disable standard. Entry 1 must do the
    // reverse. Entry 2 leaves the standard form checked but enables the general button again.
    choose(d, 0);
    EXPECT_EQ(checkedIndex(d, kForms), 1);
    EXPECT_FALSE(control<QRadioButton>(d, "IDC_STANDARD")->isEnabled());
    choose(d, 1);
    EXPECT_EQ(checkedIndex(d, kForms), 0);
    EXPECT_FALSE(control<QRadioButton>(d, "IDC_CONICFORM")->isEnabled());
    choose(d, 2);
    EXPECT_EQ(checkedIndex(d, kForms), 0);
    EXPECT_TRUE(control<QRadioButton>(d, "IDC_CONICFORM")->isEnabled());
    // The dialog shows at least one sample built from the current options.
    EXPECT_FALSE(samples(*d).isEmpty());
    d->hide();
}

TEST(EquationsEllipseDialog, PresetsChangeOnlyTheirFields)
{
    runtimeSrand(4);
    Set set;
    auto* d = showDialog(set);
    // Fields outside the presets are set first, so each preset click can be checked for leaving
    // them alone.
    clickOption(control<QRadioButton>(d, "multipleChoice"));
    d->quantityEdit->setText("3");
    struct Case
    {
        const char* button;
        int given, form;
        const char* checks;
    };
    // Each case gives the preset button, then the given index and form index it must set, then the
    // nice-numbers and centre boxes as one character each ("1" means checked).
    for (const Case& c :
         {Case{"easy", 0, 1, "11"}, Case{"medium", 4, 0, "00"}, Case{"hard", 21, 0, "00"}}) {
        SCOPED_TRACE(c.button);
        QTest::mouseClick(control<QPushButton>(d, c.button), Qt::LeftButton);
        EXPECT_EQ(control<QComboBox>(d, "IDC_GIVENCOMBO")->currentIndex(), c.given);
        EXPECT_EQ(checkedIndex(d, kForms), c.form);
        EXPECT_EQ(checkMarks(d, {"IDC_NICENUMBERS", "IDC_CENTER"}), QString(c.checks));
        EXPECT_TRUE(control<QRadioButton>(d, "multipleChoice")->isChecked());
        EXPECT_EQ(d->quantityEdit->text(), QString("3"));
    }
    d->hide();
}

TEST(EquationsEllipseDialog, ALoadedSetShowsItsOptions)
{
    Set set;
    // The record is filled before showDialog, so the dialog must read these values when it opens
    // rather than use its defaults.
    set.record.givenKind = 17;
    set.record.equationForm = 1;
    set.record.niceNumbers = 1;
    auto* d = showDialog(set);
    EXPECT_EQ(control<QComboBox>(d, "IDC_GIVENCOMBO")->currentIndex(), 17);
    EXPECT_EQ(checkedIndex(d, kForms), 1);
    // Nice numbers checked and centre at origin unchecked, as stored.
    EXPECT_EQ(checkMarks(d, {"IDC_NICENUMBERS", "IDC_CENTER"}), QString("10"));
    d->hide();
}

} // namespace equations_ellipse_dialog_test
