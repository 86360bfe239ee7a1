// The options dialog of "Geometric sequences", offscreen: the given kind
// enables and clears the items, some item always stays asked, the presets
// change only their fields, and a loaded set's dialog shows its options.

#include "generators/trig/dialog_support.h"
#include "sequence_support.h"

#include "document/MQuestion.h"
#include "generators/sequences/MGeometricSequencesTRVGenerator.h"
#include "support/object_archive.h"
#include "util/core/Random.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

namespace geometric_sequences_dialog_test {

namespace {

using Record = MGeometricSequencesOptionsRecord;
using Set = MGeometricSequencesTRVGenerator;
using Dialog = MGeometricSequencesTRVOptions;

// The eight item check boxes in the order itemStates reports them; every expected state string in
// these tests lists the boxes in this order, so reordering the array changes all of them.
const char* const kItemBoxes[] = {"IDC_STATE", "IDC_COMMONDIFF", "IDC_FIRSTFIVE", "IDC_NEXT",
                                  "IDC_52ND",  "IDC_RANDOM",     "IDC_EXPLICIT",  "IDC_RECURSIVE"};

// optionsToDialog loads the set's options into its dialog before it is shown. Each test hides the
// returned dialog at its end.
Dialog* showDialog(Set& set, int quantity)
{
    Dialog* dialog = set.dialog();
    set.optionsToDialog();
    dialog->quantity = quantity;
    dialog->showAddContinue = 0;
    dialog->show();
    return dialog;
}

// The eight item boxes as "enabled checked" pairs, one character each:
// E/e enabled or not, x/. checked or not.
std::string itemStates(QWidget* d)
{
    // Each box adds three characters, so the eight boxes give a 24-character string ending in a
    // space. For example, an enabled checked box followed by a disabled unchecked one reads "Ex e.
    // ".
    std::string states;
    for (const char* name : kItemBoxes) {
        const QCheckBox* box = control<QCheckBox>(d, name);
        states += box->isEnabled() ? 'E' : 'e';
        states += box->isChecked() ? 'x' : '.';
        states += ' ';
    }
    return states;
}

class GeometricSequencesDialogTest : public ::testing::Test
{
protected:
    // A fixed seed makes the sample questions the dialog builds the same on every run.
    void SetUp() override { runtimeSrand(5); }
};

} // namespace

TEST_F(GeometricSequencesDialogTest, TheFormHasItsNamedControlsAndTexts)
{
    Set set;
    Dialog* d = showDialog(set, 4);
    EXPECT_EQ(d->objectName(), QString("MGeometricSequencesTRVOptions"));
    EXPECT_EQ(d->windowTitle(), QString("Geometric Sequences"));
    QComboBox* given = control<QComboBox>(d, "IDC_GIVEN");
    ASSERT_EQ(given->count(), 7);
    EXPECT_EQ(given->itemText(0), QString("First four terms"));
    EXPECT_EQ(given->itemText(6), QString("Common ratio and random term"));
    EXPECT_EQ(control<QRadioButton>(d, "IDC_FORMULAn1")->text(), QString("Written for (n+1) term"));
    EXPECT_EQ(control<QCheckBox>(d, "IDC_RANDOM")->text(),
              QString("Find a random term between the 9th and the 12th"));
    for (const char* name : {"groupBox_Options", "groupBox_Recursive_formula", "groupBox_Complexity"})
        control<QGroupBox>(d, name);
    // The set's defaults, with the rules of "First four terms".
    EXPECT_EQ(itemStates(d), "Ex Ex e. E. Ex E. Ex E. ");
    // findChild returns null when no child has that name, so this checks that the form has no
    // IDC_SIMPLIFIED control at all.
    EXPECT_EQ(d->findChild<QWidget*>(QLatin1String("IDC_SIMPLIFIED")), nullptr);
    EXPECT_TRUE(control<QCheckBox>(d, "IDC_INTEGERS")->isChecked());
    // The count matches the quantity of 4 passed to showDialog.
    EXPECT_EQ(samples(*d).size(), 4);
    d->hide();
}

TEST_F(GeometricSequencesDialogTest, TheGivenKindEnablesAndClearsItems)
{
    Set set;
    Dialog* d = showDialog(set, 4);
    // Every item checked first where allowed, then each given kind chosen.
    struct Case
    {
        int given;
        const char* states;
    };
    // The cases run in sequence on one dialog, so each kind starts from the boxes the previous
    // case left checked. For example, kExplicitFormula follows kTwoTerms with everything enabled
    // checked, and then must clear and disable IDC_EXPLICIT along with IDC_STATE and IDC_NEXT.
    const Case cases[] = {
        {Record::kTwoTerms, "e. Ex Ex e. Ex Ex Ex Ex "},
        {Record::kExplicitFormula, "e. Ex Ex e. Ex Ex e. Ex "},
        {Record::kRecursiveFormula, "e. Ex Ex e. Ex Ex Ex e. "},
        {Record::kRatioAndFirst, "e. e. Ex Ex Ex Ex Ex Ex "},
        {Record::kRatioAndSecond, "e. e. Ex Ex Ex Ex Ex Ex "},
        {Record::kRatioAndTerm, "e. e. Ex Ex Ex Ex Ex Ex "},
        {Record::kFirstFourTerms, "Ex Ex e. Ex Ex Ex Ex Ex "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.given);
        // Every box the previous kind allowed is checked; the new kind clears
        // the ones it rules out.
        control<QComboBox>(d, "IDC_GIVEN")->setCurrentIndex(c.given);
        for (const char* name : kItemBoxes) {
            QCheckBox* box = control<QCheckBox>(d, name);
            // A box disabled by the new kind must also have been cleared; it is never left checked
            // while disabled.
            if (!box->isEnabled()) {
                EXPECT_FALSE(box->isChecked()) << name;
            }
            // Only enabled boxes are clicked on, so every expected string shows "Ex" for an
            // enabled box and "e." for a disabled one.
            if (box->isEnabled() && !box->isChecked())
                clickOption(box);
        }
        EXPECT_EQ(itemStates(d), c.states);
        EXPECT_EQ(d->record.given, c.given);
        // The fields follow the boxes.
        Record expected = d->record;
        // normalise applies the same rules as the dialog. The record only compares equal if the
        // dialog has already applied them after every click.
        expected.normalise();
        EXPECT_TRUE(expected == d->record);
    }
    d->hide();
}

TEST_F(GeometricSequencesDialogTest, UncheckingEveryItemChecksAFallback)
{
    Set set;
    Dialog* d = showDialog(set, 4);
    struct Case
    {
        int given;
        const char* fallback;
    };
    // Given indexes are combo positions: 0 is "First four terms", 1 is two terms, and so on. Each
    // case names the single box the dialog keeps checked for that kind once all the others are
    // cleared.
    for (const Case& c :
         {Case{0, "IDC_STATE"}, Case{1, "IDC_COMMONDIFF"}, Case{3, "IDC_COMMONDIFF"},
          Case{4, "IDC_FIRSTFIVE"}, Case{6, "IDC_FIRSTFIVE"}}) {
        SCOPED_TRACE(c.given);
        control<QComboBox>(d, "IDC_GIVEN")->setCurrentIndex(c.given);
        for (const char* name : kItemBoxes) {
            QCheckBox* box = control<QCheckBox>(d, name);
            // Every checked box is clicked off. The dialog refuses to leave zero items, so after
            // the loop exactly the fallback box remains checked and the record counts one item.
            if (box->isChecked())
                clickOption(box);
        }
        for (const char* name : kItemBoxes)
            EXPECT_EQ(control<QCheckBox>(d, name)->isChecked(), std::string(name) == c.fallback)
                << name;
        EXPECT_EQ(d->record.itemCount(), 1);
    }
    d->hide();
}

TEST_F(GeometricSequencesDialogTest, PresetsChangeOnlyTheirFieldsAndSurviveTheRules)
{
    Set set;
    Dialog* d = showDialog(set, 5);
    // The quantity text and answer format are changed before any preset, so the checks below can
    // show that presets leave them untouched.
    d->quantityEdit->setText("7");
    clickOption(control<QRadioButton>(d, "multipleChoice"));
    struct Case
    {
        const char* button;
        void (Dialog::*preset)();
        const char* states;
    };
    const Case cases[] = {
        {"easy", &Dialog::setEasyOptions, "Ex Ex e. E. E. E. E. E. "},
        {"medium", &Dialog::setMediumOptions, "e. E. Ex e. Ex E. e. E. "},
        {"hard", &Dialog::setHardOptions, "e. E. E. e. E. E. E. Ex "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        QTest::mouseClick(control<QPushButton>(d, c.button), Qt::LeftButton);
        // A fresh dialog given the same preset must hold the same record. This proves the preset
        // result does not depend on what the shown dialog held before, and that the dialog's rules
        // did not alter it.
        Dialog reference;
        (reference.*c.preset)();
        // The rules leave a preset as it is.
        EXPECT_TRUE(d->record == reference.record);
        EXPECT_EQ(itemStates(d), c.states);
        EXPECT_EQ(d->quantityEdit->text(), QString("7"));
        // Index 1 comes from the multipleChoice radio clicked above, and the samples follow it.
        EXPECT_EQ(d->answerFormatIndex, 1);
        for (const MQuestion* q : samples(*d))
            EXPECT_EQ(q->answerFormat(), MQuestion::kMultipleChoice);
    }
    // Clicking presets changes only the dialog's copy; the set's own record and answer format keep
    // their defaults.
    EXPECT_TRUE(set.record == Record());
    EXPECT_EQ(set.multipleChoice, 0);
    d->hide();
}

TEST_F(GeometricSequencesDialogTest, ALoadedSetsDialogShowsItsOptions)
{
    Set source;
    // Ratio-and-term rules out the state and common-ratio items. normalise therefore clears the
    // default ratio item and keeps the default eighth-term and explicit items alongside next-three
    // and recursive, giving the states checked below.
    source.record.given = Record::kRatioAndTerm;
    source.record.recursiveForm = 1;
    source.record.integersOnly = 0;
    source.record.findNextThree = 1;
    source.record.writeRecursive = 1;
    source.record.normalise();
    source.multipleChoice = 1;
    // The true pass creates the dialog before the load, so loading must refresh an existing dialog
    // as well as one created afterwards.
    for (bool dialogFirst : {false, true}) {
        SCOPED_TRACE(dialogFirst);
        Set set;
        if (dialogFirst) {
            ASSERT_NE(set.dialog(), nullptr);
        }
        ASSERT_TRUE(tryLoadObject(storeObject(source), set));
        Dialog* d = set.dialog();
        ASSERT_NE(d, nullptr);
        d->show();
        EXPECT_EQ(control<QComboBox>(d, "IDC_GIVEN")->currentIndex(), Record::kRatioAndTerm);
        EXPECT_TRUE(control<QRadioButton>(d, "IDC_FORMULAn1")->isChecked());
        EXPECT_FALSE(control<QCheckBox>(d, "IDC_INTEGERS")->isChecked());
        EXPECT_EQ(itemStates(d), "e. e. E. Ex Ex E. Ex Ex ");
        EXPECT_TRUE(control<QRadioButton>(d, "multipleChoice")->isChecked());
        EXPECT_TRUE(d->record == source.record);
        d->hide();
    }
}

} // namespace geometric_sequences_dialog_test
