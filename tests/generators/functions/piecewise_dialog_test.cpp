// The options dialog of "Graphing Piecewise Functions", offscreen: lines
// cannot be turned off, some piece count always stays, a loaded set shows
// its options, and the presets change only their fields.

#include "dialog_support.h"
#include "functions_support.h"

#include "generators/functions/MPiecewiseFunctionsGenerator.h"
#include "util/core/Random.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace piecewise_dialog_test {

namespace {

using Set = MPiecewiseFunctionsGenerator;

// The fourteen check boxes in the order checkMarks reports them, so each position of a mark string
// names one flag.
const std::initializer_list<const char*> kFlags = {
    "useConstant",       "useLinear",         "useQuadratic", "useCubicAndHigher",
    "useRational",       "useRadical",        "useExponential", "useLogarithmic",
    "useAbsoluteValue",  "provideBlankGraph", "allowGaps",    "allowPointDomains",
    "twoPieces",         "threePieces"};

} // namespace

TEST(PiecewiseFunctionsDialog, FormAndDefaults)
{
    runtimeSrand(1);
    Set set;
    auto* d = showDialog(set);
    EXPECT_EQ(d->windowTitle(), QString("Graphing Piecewise Functions"));
    EXPECT_EQ(control<QGroupBox>(d, "groupBox_Options")->title(), QString("Options"));
    EXPECT_EQ(control<QGroupBox>(d, "groupBox")->title(), QString("Functions"));
    EXPECT_EQ(control<QGroupBox>(d, "groupBox_Complexity")->title(), QString("Complexity"));
    EXPECT_EQ(control<QCheckBox>(d, "useCubicAndHigher")->text(), QString("Cubic+"));
    // Defaults: everything on but useLogarithmic, allowGaps and allowPointDomains, the eighth,
    // eleventh and twelfth marks.
    EXPECT_EQ(checkMarks(d, kFlags), QString("11111110110011"));
    QCheckBox* linear = control<QCheckBox>(d, "useLinear");
    // Lines are checked and greyed out so at least one function family is always on.
    EXPECT_FALSE(linear->isEnabled());
    EXPECT_TRUE(linear->isChecked());
    d->hide();
}

TEST(PiecewiseFunctionsDialog, SomePieceCountStays)
{
    runtimeSrand(2);
    Set set;
    auto* d = showDialog(set);
    // Clearing three pieces and then two would leave no count; two stays checked instead.
    clickOption(control<QCheckBox>(d, "threePieces"));
    clickOption(control<QCheckBox>(d, "twoPieces"));
    EXPECT_EQ(checkMarks(d, {"twoPieces", "threePieces"}), QString("10"));
    EXPECT_TRUE(d->record.twoPieces);
    EXPECT_FALSE(d->record.threePieces);
    // Every family but lines off still makes questions.
    for (const char* name : {"useConstant", "useQuadratic", "useCubicAndHigher", "useRational",
                             "useRadical", "useExponential", "useAbsoluteValue"})
        clickOption(control<QCheckBox>(d, name));
    // Only lines, the blank graph and two pieces remain on.
    EXPECT_EQ(checkMarks(d, kFlags), QString("01000000010010"));
    EXPECT_FALSE(samples(*d).isEmpty());
    d->hide();
}

TEST(PiecewiseFunctionsDialog, ALoadedSetShowsItsOptions)
{
    runtimeSrand(3);
    Set set;
    // The record is changed before the dialog shows, as a loaded set would be.
    set.record.useConstant = false;
    set.record.allowGaps = true;
    set.record.twoPieces = false;
    set.multipleChoice = 1;
    auto* d = showDialog(set);
    // UpdateData(false) copies the record into the controls.
    d->UpdateData(false);
    // useConstant shows off, allowGaps on and twoPieces off, exactly the three changed fields.
    EXPECT_EQ(checkMarks(d, kFlags), QString("01111110111001"));
    EXPECT_TRUE(control<QRadioButton>(d, "multipleChoice")->isChecked());
    d->hide();
}

TEST(PiecewiseFunctionsDialog, PresetsChangeOnlyTheirFields)
{
    runtimeSrand(4);
    Set set;
    auto* d = showDialog(set);
    clickOption(control<QRadioButton>(d, "multipleChoice"));
    // Multiple choice and a quantity of 4 are set first so each preset can be seen to leave them
    // alone.
    d->quantityEdit->setText("4");
    struct Case
    {
        const char* button;
        const char* flags;
    };
    // Easy keeps constants, lines, quadratics, the blank graph and two pieces; hard drops
    // constants and two pieces and adds logarithms, gaps and point domains.
    for (const Case& c : {Case{"easy", "11100000010010"}, Case{"medium", "11111110110011"},
                          Case{"hard", "01111111111101"}}) {
        SCOPED_TRACE(c.button);
        QTest::mouseClick(control<QPushButton>(d, c.button), Qt::LeftButton);
        EXPECT_EQ(checkMarks(d, kFlags), QString(c.flags));
        EXPECT_TRUE(control<QRadioButton>(d, "multipleChoice")->isChecked());
        EXPECT_EQ(d->quantityEdit->text(), QString("4"));
    }
    d->hide();
}

} // namespace piecewise_dialog_test
