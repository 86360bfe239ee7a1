// The options dialog of "Combinations", offscreen: the size slider keeps its
// relative position when the complexity changes, the expressions box only
// for counting, the size label, a loaded set's options, and presets that
// change only their fields.

#include "generators/functions/dialog_support.h"
#include "probability_support.h"

#include "generators/probability/MCombinationsTRVGenerator.h"
#include "support/object_archive.h"
#include "util/core/Random.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QTest>
#include <gtest/gtest.h>

namespace combinations_dialog_test {

namespace {

using Set = MCombinationsTRVGenerator;

} // namespace

// The counting slider runs 0 to 9 and the listing slider 0 to 3. A switch rescales the value and
// rounds it. For example, 4 becomes 1 (4 / 3 rounded), 5 becomes 2, and 8 becomes 3. Going back
// multiplies by 3, so 4 returns as 3, not 4.
TEST(CombinationsDialog, SliderFollowsTheComplexity)
{
    runtimeSrand(1);
    Set set;
    auto* d = showDialog(set);
    EXPECT_EQ(d->windowTitle(), QString("Combinations"));
    QSlider* slider = control<QSlider>(d, "numRange");
    QLabel* label = control<QLabel>(d, "rangeLabel");
    QCheckBox* expressions = control<QCheckBox>(d, "andExpressions");
    QRadioButton* listAll = control<QRadioButton>(d, "listAll");
    QRadioButton* calculate = control<QRadioButton>(d, "calculate");
    struct Case
    {
        int counting, listing;
        const char* listingLabel;
    };
    for (const Case& c : {Case{4, 1, "10 - 19"}, Case{5, 2, "20 - 29"}, Case{8, 3, "30+"},
                          Case{9, 3, "30+"}, Case{0, 0, "1 - 9"}}) {
        SCOPED_TRACE(c.counting);
        slider->setValue(c.counting);
        // The slider is set directly, so the test calls optionsChanged itself before switching
        // modes.
        d->optionsChanged();
        EXPECT_EQ(slider->maximum(), 9);
        clickOption(listAll);
        EXPECT_EQ(slider->maximum(), 3);
        EXPECT_EQ(slider->value(), c.listing);
        // In listing mode the label shows a range for the slider's position, with 3 shown as
        // "30+".
        EXPECT_EQ(label->text(), QString(c.listingLabel));
        // The expressions box applies only to counting, so listing disables it and counting
        // enables it again.
        EXPECT_FALSE(expressions->isEnabled());
        clickOption(calculate);
        EXPECT_EQ(slider->maximum(), 9);
        EXPECT_EQ(slider->value(), c.listing * 3);
        EXPECT_TRUE(expressions->isEnabled());
    }
    slider->setValue(9);
    d->optionsChanged();
    // In counting mode the label shows a single number rather than a range.
    EXPECT_EQ(label->text(), QString("25"));
    slider->setValue(6);
    d->optionsChanged();
    EXPECT_EQ(label->text(), QString("10"));
    // The box keeps its state while it is disabled.
    clickOption(expressions);
    EXPECT_TRUE(expressions->isChecked());
    clickOption(listAll);
    EXPECT_TRUE(expressions->isChecked());
    EXPECT_FALSE(expressions->isEnabled());
    // Listing mode still gives sample questions while the checked expressions box is disabled.
    EXPECT_FALSE(samples(*d).isEmpty());
    d->hide();
}

TEST(CombinationsDialog, LoadedSetShowsItsOptions)
{
    runtimeSrand(2);
    Set read;
    // The bytes are version, answer format, size, complexity and expressions. Complexity 0 is
    // listing, so the slider's maximum is 3 and it sits at the stored size 2. The box shows
    // checked even though listing disables it.
    ASSERT_TRUE(tryLoadObject(withOptionBytes<Set>(ints({1, 1, 2, 0, 1})), read));
    auto* d = showDialog(read);
    EXPECT_TRUE(control<QRadioButton>(d, "multipleChoice")->isChecked());
    EXPECT_TRUE(control<QRadioButton>(d, "listAll")->isChecked());
    EXPECT_EQ(control<QSlider>(d, "numRange")->maximum(), 3);
    EXPECT_EQ(control<QSlider>(d, "numRange")->value(), 2);
    EXPECT_TRUE(control<QCheckBox>(d, "andExpressions")->isChecked());
    d->hide();
}

TEST(CombinationsDialog, PresetsChangeOnlyTheirFields)
{
    runtimeSrand(3);
    Set set;
    auto* d = showDialog(set);
    clickOption(control<QRadioButton>(d, "multipleChoice"));
    d->quantityEdit->setText("4");
    struct Case
    {
        const char* button;
        bool listing;
        int size;
        bool expressions;
    };
    // "hard" comes last again after "easy" and "medium" have changed the listing mode, the size
    // and the box. This shows it sets all three back.
    for (const Case& c : {Case{"hard", false, 9, true}, Case{"easy", true, 1, false},
                          Case{"medium", false, 6, false}, Case{"hard", false, 9, true}}) {
        SCOPED_TRACE(c.button);
        QTest::mouseClick(control<QPushButton>(d, c.button), Qt::LeftButton);
        EXPECT_EQ(control<QRadioButton>(d, "listAll")->isChecked(), c.listing);
        EXPECT_EQ(control<QSlider>(d, "numRange")->value(), c.size);
        // The slider's maximum follows the preset's mode: 3 for listing, 9 for counting.
        EXPECT_EQ(control<QSlider>(d, "numRange")->maximum(), c.listing ? 3 : 9);
        EXPECT_EQ(control<QCheckBox>(d, "andExpressions")->isChecked(), c.expressions);
        EXPECT_TRUE(control<QRadioButton>(d, "multipleChoice")->isChecked());
        EXPECT_EQ(d->quantityEdit->text(), QString("4"));
    }
    d->hide();
}

} // namespace combinations_dialog_test
