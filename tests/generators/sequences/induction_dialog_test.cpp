// The options dialog of "Mathematical induction", offscreen: the proof and
// the single steps exclude each other, one box always stays checked, the
// presets change nothing, and the question type is not offered.

#include "generators/trig/dialog_support.h"
#include "sequence_support.h"

#include "generators/sequences/MInductionGenerator.h"
#include "support/object_archive.h"
#include "util/core/Random.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

namespace induction_dialog_test {

namespace {

using Record = MInductionOptionsRecord;
using Set = MInductionGenerator;
using Dialog = MInductionOptions;

Dialog* showDialog(Set& set)
{
    Dialog* dialog = set.dialog();
    set.optionsToDialog();
    dialog->quantity = 4;
    dialog->showAddContinue = 0;
    dialog->show();
    return dialog;
}

// The four boxes: anchor, hypothesis, step, proof; x checked, . not.
std::string boxes(QWidget* d)
{
    std::string states;
    for (const char* name : {"baseCase", "indHypothesis", "indFirstStep", "proof"})
        states += control<QCheckBox>(d, name)->isChecked() ? 'x' : '.';
    return states;
}

} // namespace

TEST(InductionDialog, ProofAndStepsExcludeEachOtherAndOneStaysChecked)
{
    runtimeSrand(4);
    Set set;
    Dialog* d = showDialog(set);
    EXPECT_EQ(d->windowTitle(), QString("Mathematical Induction"));
    EXPECT_TRUE(control<QRadioButton>(d, "summation")->isChecked());
    EXPECT_EQ(boxes(d), "...x");
    EXPECT_FALSE(control<QGroupBox>(d, "typeGroup")->isVisible());
    struct Case
    {
        const char* click;
        const char* after;
    };
    const Case cases[] = {
        {"indFirstStep", "..x."}, // a step unchecks the proof
        {"baseCase", "x.x."},     // steps go together
        {"proof", "...x"},        // the proof unchecks every step
        {"proof", "x..."},        // nothing left: the anchor step
        {"indHypothesis", "xx.."}, {"baseCase", ".x.."}, {"indHypothesis", "x..."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.click);
        clickOption(control<QCheckBox>(d, c.click));
        EXPECT_EQ(boxes(d), c.after);
        Record normalised = d->record;
        normalised.normalise();
        EXPECT_TRUE(normalised == d->record);
    }
    clickOption(control<QRadioButton>(d, "inequality"));
    EXPECT_EQ(d->record.statementType, Record::kInequality);
    // The presets change nothing.
    const Record before = d->record;
    for (const char* preset : {"easy", "medium", "hard"}) {
        QTest::mouseClick(control<QPushButton>(d, preset), Qt::LeftButton);
        EXPECT_TRUE(d->record == before) << preset;
        EXPECT_EQ(boxes(d), "x...");
    }
    EXPECT_EQ(samples(*d).size(), 4);
    EXPECT_EQ(d->answerFormatIndex, 0);
    d->hide();
}

TEST(InductionDialog, ALoadedSetsDialogShowsItsOptions)
{
    Set source;
    source.record.writeProof = false;
    source.record.writeHypothesis = true;
    source.record.writeInductiveStep = true;
    source.record.statementType = Record::kDivisibility;
    Set set;
    ASSERT_TRUE(tryLoadObject(storeObject(source), set));
    Dialog* d = showDialog(set);
    EXPECT_TRUE(control<QRadioButton>(d, "divisibility")->isChecked());
    EXPECT_EQ(boxes(d), ".xx.");
    d->hide();
}

} // namespace induction_dialog_test
