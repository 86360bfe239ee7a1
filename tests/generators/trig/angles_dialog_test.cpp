// The options dialog of "Angles and angle measure", offscreen: its named
// controls, a loaded set's options shown, the presets changing only their
// fields, and "Given" following the kind of question.

#include "dialog_support.h"
#include "trig_support.h"

#include "document/MQuestion.h"
#include "generators/trig/MTrigAnglesGeneratorTRV.h"
#include "support/object_archive.h"
#include "util/core/Random.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

#include <tuple>

namespace angles_dialog_test {

namespace {

using Record = MTrigAnglesOptionsRecord;
using Set = MTrigAnglesGeneratorTRV;

MTrigAnglesOptionsTRV* showDialog(Set& set, int quantity)
{
    // The set's options are copied into the dialog before it is shown, so the controls start from
    // the set's record.
    MTrigAnglesOptionsTRV* dialog = set.dialog();
    set.optionsToDialog();
    dialog->quantity = quantity;
    // Setting showAddContinue to 0 is done before show().
    dialog->showAddContinue = 0;
    dialog->show();
    return dialog;
}

// Returns the position of the first checked button among the names, in the order given, or -1 when
// none is checked; shown() compares these positions with the record's values.
int checkedIndex(QWidget* d, std::initializer_list<const char*> names)
{
    int i = 0;
    for (const char* name : names) {
        if (control<QRadioButton>(d, name)->isChecked())
            return i;
        ++i;
    }
    return -1;
}

// The controls as (units, given, question type, large angles).
std::tuple<int, int, int, bool> shown(QWidget* d)
{
    // For example, radians, text given, reference angles and no large angles read as (1, 1, 3,
    // false).
    return {checkedIndex(d, {"IDC_DEGREES", "IDC_RADIANS", "IDC_EITHER"}),
            checkedIndex(d, {"IDC_DIAGRAM", "IDC_MEASUREMENT"}),
            checkedIndex(d, {"IDC_QUADRANT", "IDC_NAME", "IDC_SKETCH", "IDC_REFERENCE"}),
            control<QCheckBox>(d, "IDC_BIG")->isChecked()};
}

class TrigAnglesDialogTest : public ::testing::Test
{
protected:
    // Seed 5 is set before every test, so the sample questions are the same on each run.
    void SetUp() override { runtimeSrand(5); }
};

} // namespace

TEST_F(TrigAnglesDialogTest, TheFormHasItsNamedControlsAndTexts)
{
    Set set;
    MTrigAnglesOptionsTRV* d = showDialog(set, 10);
    EXPECT_EQ(d->objectName(), QString("MTrigAnglesOptionsTRV"));
    EXPECT_EQ(d->windowTitle(), QString("Angles"));
    // Each name is looked up with control<QPushButton>; the result is not used further.
    for (const char* name : {"ok", "addContinue", "cancel", "easy", "medium", "hard"})
        control<QPushButton>(d, name);
    struct Text
    {
        const char* name;
        const char* text;
    };
    for (const Text& t :
         {Text{"IDC_DEGREES", "Degrees"}, Text{"IDC_RADIANS", "Radians"},
          Text{"IDC_EITHER", "Either"}, Text{"IDC_DIAGRAM", "Diagram"},
          Text{"IDC_MEASUREMENT", "Text"}, Text{"IDC_NAME", "Find the measure of the given angle"},
          Text{"IDC_SKETCH", "Sketch the given angle"},
          Text{"IDC_REFERENCE", "State the reference angle"}})
        EXPECT_EQ(control<QRadioButton>(d, t.name)->text(), QString(t.text));
    EXPECT_EQ(control<QCheckBox>(d, "IDC_BIG")->text(),
              QString::fromUtf8("Include angles beyond 360\xC2\xB0 and -360\xC2\xB0"));
    for (const char* name :
         {"groupBox_Options", "groupBox_Units", "groupBox_Given", "groupBox_Complexity"})
        control<QGroupBox>(d, name);
    // The quadrant question is not offered.
    EXPECT_FALSE(control<QRadioButton>(d, "IDC_QUADRANT")->isVisible());
    // Defaults: degrees, diagram, finding the measure, and large angles included, with four sample
    // questions.
    EXPECT_EQ(shown(d), std::make_tuple(0, 0, 1, true));
    EXPECT_EQ(samples(*d).size(), 4);
    d->hide();
}

TEST_F(TrigAnglesDialogTest, ALoadedSetsDialogShowsItsOptions)
{
    Set source;
    source.record.units = Record::kRadians;
    source.record.given = Record::kText;
    source.record.questionType = Record::kReference;
    source.record.includeLarge = 0;
    source.multipleChoice = 1;
    // Loading runs both with and without the dialog already built, so the options must reach the
    // controls in either order.
    for (bool dialogFirst : {false, true}) {
        SCOPED_TRACE(dialogFirst);
        Set set;
        if (dialogFirst) {
            ASSERT_NE(set.dialog(), nullptr);
        }
        ASSERT_TRUE(tryLoadObject(storeObject(source), set));
        MTrigAnglesOptionsTRV* d = set.dialog();
        ASSERT_NE(d, nullptr);
        d->show();
        // optionsChanged() is called here, after show().
        d->optionsChanged();
        EXPECT_EQ(shown(d), std::make_tuple(1, 1, 3, false));
        EXPECT_TRUE(control<QRadioButton>(d, "multipleChoice")->isChecked());
        for (const MQuestion* q : samples(*d)) {
            // With large angles off, every sample's signature must have 1 at position 1 and stay
            // within 3600 in size at position 2.
            EXPECT_EQ(q->signature()[1], 1);
            EXPECT_LE(std::abs(q->signature()[2]), 3600);
        }
        d->hide();
    }
}

TEST_F(TrigAnglesDialogTest, PresetsChangeOnlyTheirFields)
{
    Set set;
    MTrigAnglesOptionsTRV* d = showDialog(set, 5);
    // A quantity of 7 and multiple choice are set first, so each preset can be seen to leave them
    // alone.
    d->quantityEdit->setText("7");
    clickOption(control<QRadioButton>(d, "multipleChoice"));
    struct Case
    {
        const char* button;
        std::tuple<int, int, int, bool> options;
    };
    for (const Case& c : {Case{"easy", {0, 0, 1, false}}, Case{"medium", {0, 1, 2, true}},
                          Case{"hard", {1, 1, 3, true}}}) {
        SCOPED_TRACE(c.button);
        QTest::mouseClick(control<QPushButton>(d, c.button), Qt::LeftButton);
        EXPECT_EQ(shown(d), c.options);
        EXPECT_EQ(d->quantityEdit->text(), QString("7"));
        EXPECT_EQ(d->answerFormatIndex, 1);
        EXPECT_EQ(samples(*d).size(), 4);
    }
    // The presets change only the dialog; the set's own record still equals a default one.
    EXPECT_EQ(set.record, Record());
    d->hide();
}

// A measure to find is drawn, a sketch asks about a measure in text: for
// those "Given" is set and disabled; reference angles let the teacher choose.
TEST_F(TrigAnglesDialogTest, GivenFollowsTheKindOfQuestion)
{
    Set set;
    MTrigAnglesOptionsTRV* d = showDialog(set, 5);
    struct Case
    {
        const char* type;
        int given;
        bool enabled;
        const char* directions;
    };
    for (const Case& c : {Case{"IDC_SKETCH", 1, false,
                               "Draw an angle with the given measure in standard position."},
                          Case{"IDC_NAME", 0, false, "Find the measure of each angle."},
                          Case{"IDC_REFERENCE", 0, true, "Find the reference angle."}}) {
        SCOPED_TRACE(c.type);
        // Clicking a question type sets the record's given value and its radio button. Only the
        // reference type leaves the Given group and its text option enabled.
        clickOption(control<QRadioButton>(d, c.type));
        EXPECT_EQ(d->record.given, c.given);
        EXPECT_EQ(std::get<1>(shown(d)), c.given);
        EXPECT_EQ(control<QGroupBox>(d, "groupBox_Given")->isEnabled(), c.enabled);
        EXPECT_EQ(control<QRadioButton>(d, "IDC_MEASUREMENT")->isEnabled(), c.enabled);
        // The topic writes the directions as it makes the samples.
        waitForSamples(*d);
        EXPECT_EQ(d->directionsEdit->text(), QString(c.directions));
    }
    // With reference angles chosen, the text form may be picked and stays.
    clickOption(control<QRadioButton>(d, "IDC_MEASUREMENT"));
    EXPECT_EQ(d->record.given, 1);
    for (const MQuestion* q : samples(*d)) {
        const auto* exp = dynamic_cast<const MExpQuestion*>(q);
        ASSERT_NE(exp, nullptr);
        EXPECT_EQ(lastFigure(exp->question()), nullptr);
    }
    d->hide();
}

} // namespace angles_dialog_test
