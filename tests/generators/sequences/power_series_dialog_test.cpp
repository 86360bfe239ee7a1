// The options dialog of "Power series", offscreen: the graph boxes follow
// the power-series kind, other bases only for the kinds from exponential
// form on, the presets change only their fields, and loaded sets and the
// sub-kinds show their options.

#include "generators/functions/dialog_support.h"

#include "generators/sequences/MFunctionsAsInfiniteSeriesGenerator.h"
#include "support/object_archive.h"
#include "util/core/Random.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

namespace power_series_dialog_test {

namespace {

using Record = MFunctionsAsInfiniteSeriesOptionsRecord;
using Set = MFunctionsAsInfiniteSeriesGenerator;

// The object names of the kind radio buttons, in the order of the record's m_nKind, so kKinds[k]
// is the button that selects kind k; the other-bases test checks exactly that pairing.
const char* const kKinds[] = {"findPowerSeries",   "findPowerOfE",        "approxSineCosine",
                              "toExponentialForm", "fromExponentialForm", "evalNegativeLog",
                              "solveLogEquation",  "hardLogEquation"};

// Index of the checked kind button among the eight, comparable with m_nKind; a new set gives 3,
// toExponentialForm.
int checkedKind(QWidget* d)
{
    return checkedIndex(d, {kKinds[0], kKinds[1], kKinds[2], kKinds[3], kKinds[4], kKinds[5],
                            kKinds[6], kKinds[7]});
}

// Enabled and checked, as "e" / "-" and "x" / ".", for the graph box, the
// blank graph box and other bases.
std::string boxStates(QWidget* d)
{
    std::string states;
    // The order is fixed, so "e.-.-." reads: graph box enabled but clear, blank graph box and
    // other bases both disabled and clear.
    for (const char* name : {"alsoGraphFunction", "provideBlankGraph", "otherBasesToo"}) {
        const QCheckBox* box = control<QCheckBox>(d, name);
        states += box->isEnabled() ? 'e' : '-';
        states += box->isChecked() ? 'x' : '.';
    }
    return states;
}

} // namespace

// Seed 8 keeps the dialog's random content repeatable; a new set opens on kind 3 with all three
// boxes disabled and clear.
TEST(PowerSeriesDialog, TextsAndTheDefaultKind)
{
    runtimeSrand(8);
    Set set;
    auto* d = showDialog(set);
    EXPECT_EQ(d->windowTitle(), QString("Functions as Infinite Series"));
    EXPECT_EQ(control<QRadioButton>(d, "hardLogEquation")->text(),
              QString("Solve a log equation which requires factoring over the complex numbers"));
    EXPECT_EQ(control<QCheckBox>(d, "otherBasesToo")->text(), QString("Use bases other than e"));
    EXPECT_EQ(checkedKind(d), 3);
    EXPECT_EQ(boxStates(d), "-.-.-.");
    d->hide();
}

TEST(PowerSeriesDialog, TheGraphBoxesFollowThePowerSeriesKind)
{
    runtimeSrand(8);
    Set set;
    auto* d = showDialog(set);
    // Choosing findPowerSeries enables the graph box, but the blank graph box stays disabled until
    // the graph box is checked.
    clickOption(control<QRadioButton>(d, "findPowerSeries"));
    // The blank graph waits for the graph.
    EXPECT_EQ(boxStates(d), "e.-.-.");
    clickOption(control<QCheckBox>(d, "alsoGraphFunction"));
    EXPECT_EQ(boxStates(d), "exe.-.");
    clickOption(control<QCheckBox>(d, "provideBlankGraph"));
    EXPECT_EQ(boxStates(d), "exex-.");
    EXPECT_TRUE(d->record.m_bBlankGraph);
    // Without the graph the blank graph is cleared.
    clickOption(control<QCheckBox>(d, "alsoGraphFunction"));
    EXPECT_EQ(boxStates(d), "e.-.-.");
    EXPECT_FALSE(d->record.m_bBlankGraph);
    clickOption(control<QCheckBox>(d, "alsoGraphFunction"));
    clickOption(control<QCheckBox>(d, "provideBlankGraph"));
    // Another kind disables both and keeps them.
    clickOption(control<QRadioButton>(d, "approxSineCosine"));
    EXPECT_EQ(boxStates(d), "-x-x-.");
    // The record keeps both graph flags while their boxes are disabled, and m_nKind follows the
    // button to 2.
    EXPECT_TRUE(d->record.m_bGraphPartialSum && d->record.m_bBlankGraph);
    EXPECT_EQ(d->record.m_nKind, 2);
    d->hide();
}

TEST(PowerSeriesDialog, OtherBasesOnlyFromExponentialFormOn)
{
    runtimeSrand(8);
    Set set;
    auto* d = showDialog(set);
    QCheckBox* other = control<QCheckBox>(d, "otherBasesToo");
    int previous = d->record.m_nKind;
    // The order covers each transition: 4 after the default 3 (box starts clear), 5 to 7 staying
    // in range, 3 leaving it, 5 re-entering, and 0, 1 and 2 in between. For 7 then 3: box
    // disabled, unchecked, m_bOtherBases false.
    for (int kind : {4, 5, 6, 7, 3, 5, 0, 6, 1, 2}) {
        SCOPED_TRACE(kind);
        clickOption(control<QRadioButton>(d, kKinds[kind]));
        EXPECT_EQ(d->record.m_nKind, kind);
        EXPECT_EQ(other->isEnabled(), kind >= 4);
        // Kept among the kinds that take it, cleared by the others.
        EXPECT_EQ(other->isChecked(), kind >= 4 && previous >= 4);
        EXPECT_EQ(d->record.m_bOtherBases, kind >= 4 && previous >= 4);
        // Checking the box whenever it is enabled sets up the next kind from 4 on to find it still
        // checked, which the kept-or-cleared expectation relies on.
        if (other->isEnabled() && !other->isChecked())
            clickOption(other);
        previous = kind;
    }
    d->hide();
}

TEST(PowerSeriesDialog, PresetsChangeOnlyTheirFields)
{
    runtimeSrand(8);
    Set set;
    auto* d = showDialog(set);
    // Multiple choice and a quantity of 6 are set first, so each preset can be shown to leave them
    // alone: the answer format index stays 1 and the quantity text stays 6.
    clickOption(control<QRadioButton>(d, "multipleChoice"));
    d->quantityEdit->setText("6");
    // Each preset's expected kind and boxes: hard picks kind 0 with graph and blank graph checked;
    // easy and medium pick kinds 1 and 3 with every box disabled and clear.
    const struct
    {
        const char* button;
        int kind;
        const char* states;
    } cases[] = {
        {"hard", 0, "exex-."},
        {"easy", 1, "-.-.-."},
        {"medium", 3, "-.-.-."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        QTest::mouseClick(control<QPushButton>(d, c.button), Qt::LeftButton);
        EXPECT_EQ(d->record.m_nKind, c.kind);
        EXPECT_EQ(checkedKind(d), c.kind);
        EXPECT_EQ(boxStates(d), c.states);
        EXPECT_EQ(d->answerFormatIndex, 1);
        EXPECT_EQ(d->quantityEdit->text(), QString("6"));
    }
    // Presets leave other bases to the teacher where the kind takes them.
    clickOption(control<QRadioButton>(d, "evalNegativeLog"));
    clickOption(control<QCheckBox>(d, "otherBasesToo"));
    EXPECT_TRUE(d->record.m_bOtherBases);
    // The dialog still yields four samples, and the set's own record still equals a default
    // Record: every click here changed only the dialog's record.
    EXPECT_EQ(samples(*d).size(), 4);
    EXPECT_TRUE(set.record == Record());
    d->hide();
}

TEST(PowerSeriesDialog, LoadedSetsAndSubKindsShowTheirOptions)
{
    Set source;
    // A kind-0 set with both graph flags and multiple choice is stored and loaded into a fresh
    // set, so the dialog must show what the loaded record holds.
    source.record.m_nKind = 0;
    source.record.m_bGraphPartialSum = true;
    source.record.m_bBlankGraph = true;
    source.multipleChoice = 1;
    Set set;
    ASSERT_TRUE(tryLoadObject(storeObject(source), set));
    auto* d = showDialog(set);
    EXPECT_EQ(checkedKind(d), 0);
    EXPECT_EQ(boxStates(d), "exex-.");
    EXPECT_TRUE(control<QRadioButton>(d, "multipleChoice")->isChecked());
    d->hide();
    // Each sub-kind, made from its class name, opens on its preset kind; kinds 4 to 6 enable the
    // other-bases box, kind 3 leaves it disabled, and the graph boxes stay disabled for all four.
    const struct
    {
        const char* name;
        int kind;
        const char* states;
    } subKinds[] = {{"MEulersFormulaGenerator", 3, "-.-.-."},
                    {"MComplexExponentsGenerator", 4, "-.-.e."},
                    {"MComplexLogsGenerator", 5, "-.-.e."},
                    {"MExponentialEquationsOverComplexNumbersGenerator", 6, "-.-.e."}};
    for (const auto& s : subKinds) {
        SCOPED_TRACE(s.name);
        const auto made = createByName<Set>(s.name);
        ASSERT_NE(made, nullptr);
        auto* shown = showDialog(*made);
        EXPECT_EQ(checkedKind(shown), s.kind);
        EXPECT_EQ(boxStates(shown), s.states);
        shown->hide();
    }
}

} // namespace power_series_dialog_test
