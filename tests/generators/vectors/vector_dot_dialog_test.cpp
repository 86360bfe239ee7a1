// The options dialog of the dot products, offscreen: the orthogonal sum
// only with the projection, the graph form only with the dot product or
// the angle, the presets, and a loaded set showing its options.

#include "generators/functions/dialog_support.h"

#include "generators/vectors/MVectorDotGenerator.h"
#include "util/core/Random.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace vector_dot_dialog_test {

namespace {

using Set = MVectorDotGenerator;

const std::initializer_list<const char*> kForms = {"componentForm", "linearComboForm", "asGraph"};
const std::initializer_list<const char*> kProblems = {"dotProduct", "isOrthagonal", "angleBetween",
                                                      "vectorProjection"};

void click(QWidget* d, const char* name)
{
    clickOption(control<QAbstractButton>(d, name));
}

} // namespace

TEST(VectorDotDialog, RulesInTheirOrder)
{
    runtimeSrand(1);
    Set set;
    auto* d = showDialog(set);
    EXPECT_EQ(d->windowTitle(), QString("Dot Products"));
    QCheckBox* sum = control<QCheckBox>(d, "writeOrthagonalSum");
    EXPECT_EQ(sum->text(), QString("Write u as the sum of two orthogonal vectors"));
    EXPECT_FALSE(sum->isEnabled());
    // The projection makes the sum available; leaving it clears it.
    click(d, "vectorProjection");
    EXPECT_TRUE(sum->isEnabled());
    click(d, "writeOrthagonalSum");
    EXPECT_TRUE(d->record.orthogonalSum);
    click(d, "dotProduct");
    EXPECT_FALSE(sum->isEnabled());
    EXPECT_FALSE(sum->isChecked());
    click(d, "vectorProjection");
    EXPECT_TRUE(sum->isEnabled());
    EXPECT_FALSE(sum->isChecked());
    click(d, "writeOrthagonalSum");
    // The graph form turns the projection into the angle and allows only
    // the dot product and the angle.
    click(d, "asGraph");
    EXPECT_EQ(checkedIndex(d, kProblems), 2);
    EXPECT_FALSE(control<QRadioButton>(d, "isOrthagonal")->isEnabled());
    EXPECT_FALSE(control<QRadioButton>(d, "vectorProjection")->isEnabled());
    EXPECT_FALSE(sum->isEnabled());
    EXPECT_FALSE(sum->isChecked());
    EXPECT_EQ(d->record.problemKind, 2);
    EXPECT_FALSE(d->record.orthogonalSum);
    click(d, "componentForm");
    click(d, "isOrthagonal");
    click(d, "asGraph");
    EXPECT_EQ(checkedIndex(d, kProblems), 2);
    click(d, "linearComboForm");
    EXPECT_TRUE(control<QRadioButton>(d, "isOrthagonal")->isEnabled());
    EXPECT_TRUE(control<QRadioButton>(d, "vectorProjection")->isEnabled());
    d->hide();
}

TEST(VectorDotDialog, PresetsAndALoadedSet)
{
    runtimeSrand(2);
    Set set;
    set.record.vectorGivenIn = 1;
    set.record.problemKind = 3;
    set.record.orthogonalSum = true;
    set.multipleChoice = 1;
    auto* d = showDialog(set);
    EXPECT_EQ(checkedIndex(d, kForms), 1);
    EXPECT_EQ(checkedIndex(d, kProblems), 3);
    EXPECT_TRUE(control<QCheckBox>(d, "writeOrthagonalSum")->isChecked());
    EXPECT_TRUE(control<QRadioButton>(d, "multipleChoice")->isChecked());
    d->quantityEdit->setText("7");
    struct Case
    {
        const char* button;
        int form, problem;
    };
    for (const Case& c : {Case{"medium", 2, 2}, Case{"hard", 0, 3}, Case{"easy", 0, 0}}) {
        SCOPED_TRACE(c.button);
        QTest::mouseClick(control<QPushButton>(d, c.button), Qt::LeftButton);
        EXPECT_EQ(checkedIndex(d, kForms), c.form);
        EXPECT_EQ(checkedIndex(d, kProblems), c.problem);
        EXPECT_FALSE(control<QCheckBox>(d, "writeOrthagonalSum")->isChecked());
        EXPECT_TRUE(control<QRadioButton>(d, "multipleChoice")->isChecked());
        EXPECT_EQ(d->quantityEdit->text(), QString("7"));
    }
    d->hide();
}

} // namespace vector_dot_dialog_test
