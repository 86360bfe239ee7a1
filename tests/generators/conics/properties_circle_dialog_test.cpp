// The options dialog of the circles' properties, offscreen: the sketch
// required when nothing is asked, the blank graph and the mark only with
// the sketch, the presets changing only their fields, and a loaded set
// showing its options.

#include "generators/functions/dialog_support.h"

#include "document/MExpQuestion.h"
#include "generators/conics/MPropertiesCircleTRVGenerator.h"
#include "support/object_archive.h"
#include "util/core/Random.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace properties_circle_dialog_test {

namespace {

using Set = MPropertiesCircleTRVGenerator;

const std::initializer_list<const char*> kForms = {"IDC_STANDARD", "IDC_CONICFORM", "IDC_ANY"};
const std::initializer_list<const char*> kBoxes = {"IDC_ORIGIN", "IDC_PROVIDEGAPH", "IDC_SKETCH",
                                                   "IDC_CENTER", "IDC_RADIUS", "IDC_MARKCENTER"};

void click(QWidget* d, const char* name)
{
    clickOption(control<QAbstractButton>(d, name));
}

} // namespace

TEST(PropertiesCircleDialog, RulesOfTheStudentsTasks)
{
    runtimeSrand(1);
    Set set;
    auto* d = showDialog(set);
    EXPECT_EQ(d->windowTitle(), QString("Properties of Circles"));
    EXPECT_EQ(control<QCheckBox>(d, "IDC_PROVIDEGAPH")->text(),
              QString("(Provide graph for student)"));
    EXPECT_EQ(checkMarks(d, kBoxes), QString("011111"));
    // Without the sketch the blank graph and the mark go, and come back
    // enabled (unchecked) with it.
    click(d, "IDC_SKETCH");
    EXPECT_EQ(checkMarks(d, kBoxes), QString("000110"));
    EXPECT_FALSE(control<QCheckBox>(d, "IDC_PROVIDEGAPH")->isEnabled());
    EXPECT_FALSE(control<QCheckBox>(d, "IDC_MARKCENTER")->isEnabled());
    EXPECT_EQ(d->record.provideGraph, 0);
    EXPECT_EQ(d->record.markOnGraph, 0);
    click(d, "IDC_SKETCH");
    EXPECT_TRUE(control<QCheckBox>(d, "IDC_PROVIDEGAPH")->isEnabled());
    EXPECT_TRUE(control<QCheckBox>(d, "IDC_MARKCENTER")->isEnabled());
    EXPECT_EQ(checkMarks(d, kBoxes), QString("001110"));
    // Nothing asked: the sketch is checked again at once.
    click(d, "IDC_CENTER");
    click(d, "IDC_RADIUS");
    click(d, "IDC_SKETCH");
    EXPECT_EQ(checkMarks(d, kBoxes), QString("001000"));
    EXPECT_EQ(d->record.sketchGraph, 1);
    EXPECT_TRUE(control<QCheckBox>(d, "IDC_PROVIDEGAPH")->isEnabled());
    d->hide();
}

TEST(PropertiesCircleDialog, PresetsAndALoadedSet)
{
    runtimeSrand(2);
    Set stored;
    stored.record.givenForm = 1;
    stored.record.centerAtOrigin = 1;
    stored.record.provideGraph = 0;
    stored.record.identifyCenter = 0;
    stored.multipleChoice = 1;
    Set set;
    ASSERT_TRUE(tryLoadObject(storeObject(stored), set));
    auto* d = showDialog(set);
    EXPECT_EQ(checkedIndex(d, kForms), 1);
    EXPECT_EQ(checkMarks(d, kBoxes), QString("101011"));
    EXPECT_TRUE(control<QRadioButton>(d, "multipleChoice")->isChecked());
    d->quantityEdit->setText("7");
    struct Case
    {
        const char* button;
        int form;
        const char* marks;
    };
    for (const Case& c : {Case{"easy", 0, "111001"}, Case{"hard", 2, "011111"},
                          Case{"medium", 0, "011111"}}) {
        SCOPED_TRACE(c.button);
        QTest::mouseClick(control<QPushButton>(d, c.button), Qt::LeftButton);
        EXPECT_EQ(checkedIndex(d, kForms), c.form);
        EXPECT_EQ(checkMarks(d, kBoxes), QString(c.marks));
        EXPECT_TRUE(control<QRadioButton>(d, "multipleChoice")->isChecked());
        EXPECT_EQ(d->quantityEdit->text(), QString("7"));
    }
    // The easy preset's samples only ask to graph a circle at the origin.
    QTest::mouseClick(control<QPushButton>(d, "easy"), Qt::LeftButton);
    const QList<const MQuestion*> made = samples(*d);
    EXPECT_FALSE(made.isEmpty());
    for (const MQuestion* q : made)
        EXPECT_EQ(q->prompt(), CString("Graph: "));
    d->hide();
}

} // namespace properties_circle_dialog_test
