// The options dialog of "Permutations", offscreen: the size slider keeps its
// relative position between listing and the other complexities, the
// expressions box only for counting, the word repeats only for letter
// arrangements, a loaded set's options, and presets that change only their
// fields.

#include "generators/functions/dialog_support.h"
#include "probability_support.h"

#include "generators/probability/MPermutationsTRVGenerator.h"
#include "support/object_archive.h"
#include "util/core/Random.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QTest>
#include <gtest/gtest.h>

namespace permutations_dialog_test {

namespace {

using Set = MPermutationsTRVGenerator;

} // namespace

TEST(PermutationsDialog, ControlsFollowTheComplexity)
{
    runtimeSrand(1);
    Set set;
    auto* d = showDialog(set);
    EXPECT_EQ(d->windowTitle(), QString("Permutations"));
    // The slider's range and position, and the label beside it, depend on which complexity radio
    // button is chosen.
    QSlider* slider = control<QSlider>(d, "numRange");
    QLabel* label = control<QLabel>(d, "rangeLabel");
    QCheckBox* expressions = control<QCheckBox>(d, "andExpressions");
    QGroupBox* repetition = control<QGroupBox>(d, "repetition");
    struct Case
    {
        const char* radio;
        int max;
        bool expressionsOn, repeatsOn;
    };
    // Letters and counting reach 9 and listing only 3. The expressions box is enabled only for
    // counting, and the repeats group only for letter arrangements.
    for (const Case& c : {Case{"arrangements", 9, false, true}, Case{"listAll", 3, false, false},
                          Case{"calculate", 9, true, false}}) {
        SCOPED_TRACE(c.radio);
        clickOption(control<QRadioButton>(d, c.radio));
        EXPECT_EQ(slider->maximum(), c.max);
        EXPECT_EQ(expressions->isEnabled(), c.expressionsOn);
        EXPECT_EQ(repetition->isEnabled(), c.repeatsOn);
    }
    // 4 -> 1, 5 -> 2, 8 -> 3 and back, between listing and letters too.
    struct Scale
    {
        // from is a letters position and listing is where it lands in listing mode.
        int from, listing;
    };
    for (const Scale& s : {Scale{4, 1}, Scale{5, 2}, Scale{8, 3}}) {
        clickOption(control<QRadioButton>(d, "arrangements"));
        // optionsChanged is called by hand so the label shows the new position before it is read.
        slider->setValue(s.from);
        d->optionsChanged();
        // In letters mode the label is the position plus 3, so 4 shows 7.
        EXPECT_EQ(label->text(), QString::number(s.from + 3));
        clickOption(control<QRadioButton>(d, "listAll"));
        EXPECT_EQ(slider->value(), s.listing);
        clickOption(control<QRadioButton>(d, "calculate"));
        // Counting takes the listing position times 3, so 5 goes to 2 and then to 6, not back to
        // 5.
        EXPECT_EQ(slider->value(), s.listing * 3);
    }
    // The last case leaves the dialog in counting mode, where the label does not follow position
    // plus 3: position 7 shows 12.
    slider->setValue(7);
    d->optionsChanged();
    EXPECT_EQ(label->text(), QString("12"));
    EXPECT_FALSE(samples(*d).isEmpty());
    d->hide();
}

TEST(PermutationsDialog, LoadedSetShowsItsOptions)
{
    runtimeSrand(2);
    Set read;
    // The dialog must show the stored choices, including slider position 7 and the expressions box
    // ticked.
    ASSERT_TRUE(tryLoadObject(withOptionBytes<Set>(ints({1, 1, 7, 2, 1, 2})), read));
    auto* d = showDialog(read);
    EXPECT_TRUE(control<QRadioButton>(d, "multipleChoice")->isChecked());
    EXPECT_TRUE(control<QRadioButton>(d, "arrangements")->isChecked());
    EXPECT_TRUE(control<QRadioButton>(d, "always")->isChecked());
    EXPECT_EQ(control<QSlider>(d, "numRange")->value(), 7);
    EXPECT_TRUE(control<QCheckBox>(d, "andExpressions")->isChecked());
    d->hide();
}

TEST(PermutationsDialog, PresetsChangeOnlyTheirFields)
{
    runtimeSrand(3);
    Set set;
    auto* d = showDialog(set);
    // Multiple choice and a quantity of 4 are set first, so the loop can check that presets keep
    // them.
    clickOption(control<QRadioButton>(d, "multipleChoice"));
    d->quantityEdit->setText("4");
    struct Case
    {
        const char* button;
        const char* complexity;
        int size;
        bool expressions;
        const char* repeat;
    };
    // Each preset sets complexity, repeat mode, slider position and expressions together. The
    // order changes the complexity on every click.
    for (const Case& c : {Case{"hard", "arrangements", 9, true, "always"},
                          Case{"easy", "listAll", 0, false, "never"},
                          Case{"medium", "calculate", 6, true, "sometimes"}}) {
        SCOPED_TRACE(c.button);
        QTest::mouseClick(control<QPushButton>(d, c.button), Qt::LeftButton);
        EXPECT_TRUE(control<QRadioButton>(d, c.complexity)->isChecked());
        EXPECT_TRUE(control<QRadioButton>(d, c.repeat)->isChecked());
        EXPECT_EQ(control<QSlider>(d, "numRange")->value(), c.size);
        EXPECT_EQ(control<QCheckBox>(d, "andExpressions")->isChecked(), c.expressions);
        EXPECT_TRUE(control<QRadioButton>(d, "multipleChoice")->isChecked());
        EXPECT_EQ(d->quantityEdit->text(), QString("4"));
    }
    d->hide();
}

} // namespace permutations_dialog_test
