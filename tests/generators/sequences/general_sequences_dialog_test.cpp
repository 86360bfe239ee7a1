// The options dialog of "General sequences", offscreen: a formula shown
// disables the three questions that would ask for a formula or the next
// terms, five terms shown disable the first four, the presets change only
// their fields, and a loaded set's dialog shows its options.

#include "generators/trig/dialog_support.h"
#include "sequence_support.h"

#include "generators/sequences/MGeneralSequencesTRVGenerator.h"
#include "support/object_archive.h"
#include "util/core/Random.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

namespace general_sequences_dialog_test {

namespace {

using Record = MGeneralSequencesOptionsRecord;
using Set = MGeneralSequencesTRVGenerator;
using Dialog = MGeneralSequencesTRVOptions;

const char* const kGiven[] = {"IDC_FIRST", "IDC_GIVENEXPLICIT", "IDC_GIVENRECURSIVE"};
const char* const kAsked[] = {"IDC_DETERMINE",
                              "IDC_FIRSTFOUR",
                              "IDC_NEXT3",
                              "IDC_TERM10",
                              "IDC_EXPLICIT",
                              "IDC_RECURSIVE",
                              "radioButtonConvergentDivergent"};

Dialog* showDialog(Set& set)
{
    Dialog* dialog = set.dialog();
    set.optionsToDialog();
    dialog->quantity = 4;
    dialog->showAddContinue = 0;
    dialog->show();
    return dialog;
}

// The seven questions: E enabled, e disabled, x the checked one.
std::string askedStates(QWidget* d)
{
    std::string states;
    for (const char* name : kAsked) {
        const QRadioButton* b = control<QRadioButton>(d, name);
        states += b->isEnabled() ? 'E' : 'e';
        states += b->isChecked() ? 'x' : '.';
        states += ' ';
    }
    return states;
}

} // namespace

TEST(GeneralSequencesDialog, TheGivenKindRulesTheQuestions)
{
    runtimeSrand(3);
    Set set;
    Dialog* d = showDialog(set);
    EXPECT_EQ(d->windowTitle(), QString("General Sequences"));
    EXPECT_EQ(askedStates(d), "E. e. Ex E. E. E. E. ");
    struct Case
    {
        const char* click;
        const char* states;
    };
    const Case cases[] = {
        {"IDC_RECURSIVE", "E. e. E. E. E. Ex E. "},
        // A formula shown: the formula questions and the next three go, the
        // 10th term is asked instead.
        {"IDC_GIVENEXPLICIT", "E. E. e. Ex e. e. E. "},
        {"IDC_FIRSTFOUR", "E. Ex e. E. e. e. E. "},
        {"IDC_GIVENRECURSIVE", "E. Ex e. E. e. e. E. "},
        // Five terms shown: the first four become the next three.
        {"IDC_FIRST", "E. e. Ex E. E. E. E. "},
        {"radioButtonConvergentDivergent", "E. e. E. E. E. E. Ex "},
        {"IDC_GIVENEXPLICIT", "E. E. e. E. e. e. Ex "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.click);
        clickOption(control<QRadioButton>(d, c.click));
        EXPECT_EQ(askedStates(d), c.states);
        Record normalised = d->record;
        normalised.normalise();
        EXPECT_TRUE(normalised == d->record);
    }
    EXPECT_EQ(samples(*d).size(), 4);
    d->hide();
}

TEST(GeneralSequencesDialog, PresetsChangeOnlyTheirFields)
{
    runtimeSrand(3);
    Set set;
    Dialog* d = showDialog(set);
    clickOption(control<QRadioButton>(d, "IDC_FORMULAn1"));
    clickOption(control<QRadioButton>(d, "multipleChoice"));
    d->quantityEdit->setText("9");
    struct Case
    {
        const char* button;
        int given;
        int asked;
    };
    for (const Case& c : {Case{"easy", 0, 2}, Case{"medium", 1, 1}, Case{"hard", 0, 5}}) {
        SCOPED_TRACE(c.button);
        QTest::mouseClick(control<QPushButton>(d, c.button), Qt::LeftButton);
        EXPECT_EQ(d->record.given, c.given);
        EXPECT_EQ(d->record.askedFor, c.asked);
        EXPECT_TRUE(control<QRadioButton>(d, kGiven[c.given])->isChecked());
        EXPECT_TRUE(control<QRadioButton>(d, kAsked[c.asked])->isChecked());
        EXPECT_EQ(d->record.recursiveForm, 1);
        EXPECT_EQ(d->answerFormatIndex, 1);
        EXPECT_EQ(d->quantityEdit->text(), QString("9"));
    }
    EXPECT_TRUE(set.record == Record());
    d->hide();
}

TEST(GeneralSequencesDialog, ALoadedSetsDialogShowsItsOptions)
{
    Set source;
    source.record.given = Record::kRecursiveFormula;
    source.record.recursiveForm = 1;
    source.record.askedFor = Record::kConvergence;
    source.multipleChoice = 1;
    Set set;
    ASSERT_TRUE(tryLoadObject(storeObject(source), set));
    Dialog* d = showDialog(set);
    EXPECT_TRUE(control<QRadioButton>(d, "IDC_GIVENRECURSIVE")->isChecked());
    EXPECT_TRUE(control<QRadioButton>(d, "IDC_FORMULAn1")->isChecked());
    EXPECT_EQ(askedStates(d), "E. E. e. E. e. e. Ex ");
    EXPECT_TRUE(control<QRadioButton>(d, "multipleChoice")->isChecked());
    d->hide();
}

} // namespace general_sequences_dialog_test
