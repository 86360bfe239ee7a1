// The options dialog of the vector diagrams, offscreen: the method buttons
// follow the kind and the diagram box, an answer never shows nothing, the
// last box's text follows the kind, and the presets change only their
// fields.

#include "generators/functions/dialog_support.h"

#include "generators/vectors/MVectorDiagramGenerator.h"
#include "support/object_archive.h"
#include "util/core/Random.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace vector_diagram_dialog_test {

namespace {

using Set = MVectorDiagramGenerator;

// Listed in the order whose positions checkedIndex reports. For example, index 1 is "resultTwo",
// the default kind.
const std::initializer_list<const char*> kKinds = {"resolveToComp", "resultTwo", "resultTwoPlus",
                                                   "resultLinearCombo"};
const std::initializer_list<const char*> kMethods = {"triangleDiagram", "parallelDiagram"};

// Clicks the named button as a user would, so the dialog's handlers run just as they do for a real
// click.
void click(QWidget* d, const char* name)
{
    clickOption(control<QAbstractButton>(d, name));
}

bool methodsEnabled(QWidget* d)
{
    // Both method buttons must be enabled or disabled together. The triangle button's state stands
    // for both.
    const bool triangle = control<QRadioButton>(d, "triangleDiagram")->isEnabled();
    EXPECT_EQ(control<QRadioButton>(d, "parallelDiagram")->isEnabled(), triangle);
    return triangle;
}

} // namespace

TEST(VectorDiagramDialog, RulesInTheirOrder)
{
    // Each step below starts from the state the previous clicks left, so the order of the clicks
    // is part of what is tested.
    runtimeSrand(1);
    Set set;
    auto* d = showDialog(set);
    EXPECT_EQ(d->windowTitle(), QString("Vector Diagrams"));
    EXPECT_EQ(checkedIndex(d, kKinds), 1);
    EXPECT_EQ(checkedIndex(d, kMethods), 0);
    QCheckBox* diagram = control<QCheckBox>(d, "diagram");
    QCheckBox* magnitude = control<QCheckBox>(d, "magnitudeDirection");
    EXPECT_TRUE(diagram->isChecked());
    EXPECT_FALSE(magnitude->isChecked());

    // Components: no method, and the box asks for the components.
    click(d, "resolveToComp");
    EXPECT_FALSE(methodsEnabled(d));
    EXPECT_EQ(magnitude->text(), QString("Find the magnitude of the component vectors"));
    click(d, "resultTwoPlus");
    EXPECT_FALSE(methodsEnabled(d));
    EXPECT_EQ(magnitude->text(), QString("Find the magnitude and direction angle"));
    click(d, "resultLinearCombo");
    EXPECT_TRUE(methodsEnabled(d));
    // Without the diagram there is no method to choose.
    click(d, "magnitudeDirection");
    click(d, "diagram");
    EXPECT_FALSE(diagram->isChecked());
    EXPECT_FALSE(methodsEnabled(d));
    // Clearing the numbers too checks the diagram again, with its methods,
    // whatever the kind.
    click(d, "resultTwoPlus");
    click(d, "magnitudeDirection");
    EXPECT_TRUE(diagram->isChecked());
    EXPECT_TRUE(methodsEnabled(d));
    EXPECT_TRUE(d->record.drawDiagram);
    // Until the next change.
    click(d, "resultTwo");
    click(d, "resultTwoPlus");
    EXPECT_FALSE(methodsEnabled(d));
    // The dialog must still show sample questions after all these changes.
    EXPECT_FALSE(samples(*d).isEmpty());
    d->hide();
}

TEST(VectorDiagramDialog, PresetsChangeOnlyTheirFields)
{
    runtimeSrand(2);
    // Starts from options unlike any preset, so that each preset visibly resets its own fields.
    Set set;
    set.multipleChoice = 1;
    set.record.findMagnitudeDirection = true;
    set.record.diagramMethod = 1;
    set.record.problemKind = 0;
    auto* d = showDialog(set);
    // The quantity and the multiple-choice mode must survive every preset unchanged.
    d->quantityEdit->setText("6");
    struct Case
    {
        const char* button;
        int kind;
        int level;
    };
    // Each preset sets the kind and the level. It also resets the diagram, the numbers and the
    // method, whichever preset ran before it.
    for (const Case& c : {Case{"medium", 2, 1}, Case{"hard", 3, 0}, Case{"easy", 1, 0}}) {
        SCOPED_TRACE(c.button);
        QTest::mouseClick(control<QPushButton>(d, c.button), Qt::LeftButton);
        EXPECT_EQ(checkedIndex(d, kKinds), c.kind);
        EXPECT_EQ(d->record.reservedLevel, c.level);
        EXPECT_TRUE(control<QCheckBox>(d, "diagram")->isChecked());
        EXPECT_FALSE(control<QCheckBox>(d, "magnitudeDirection")->isChecked());
        EXPECT_EQ(checkedIndex(d, kMethods), 0);
        EXPECT_TRUE(control<QRadioButton>(d, "multipleChoice")->isChecked());
        EXPECT_EQ(d->quantityEdit->text(), QString("6"));
    }
    d->hide();
}

TEST(VectorDiagramDialog, ALoadedSetShowsItsOptions)
{
    runtimeSrand(3);
    Set loaded;
    // Hand-built option bytes. After showing them in the dialog and writing back, they must come
    // out unchanged.
    QByteArray bytes = ints({1, 0});
    bytes.append(char(0));
    bytes.append(char(1));
    bytes += ints({3, 1, 1});
    ASSERT_TRUE(tryLoadObject(withOptionBytes<Set>(bytes), loaded));
    auto* d = showDialog(loaded);
    EXPECT_EQ(checkedIndex(d, kKinds), 3);
    EXPECT_EQ(checkedIndex(d, kMethods), 1);
    EXPECT_FALSE(control<QCheckBox>(d, "diagram")->isChecked());
    EXPECT_TRUE(control<QCheckBox>(d, "magnitudeDirection")->isChecked());
    d->hide();
    // Writes the dialog's state back into the set, so the bytes compared below pass through the
    // dialog.
    loaded.dialogToOptions();
    EXPECT_EQ(loaded.optionBytes().toHex(), bytes.toHex());
}

} // namespace vector_diagram_dialog_test
