// The options dialog of the cross products, offscreen: a new dialog and a
// loaded set show their options, the presets change only the given form
// and the kind, and the radio runs store their index.

#include "generators/functions/dialog_support.h"

#include "generators/vectors/MVector3DCrossGenerator.h"
#include "support/object_archive.h"
#include "util/core/Random.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace vector3d_cross_dialog_test {

namespace {

using Set = MVector3DCrossGenerator;

const std::initializer_list<const char*> kGiven = {"givenComp", "givenpoints"};
const std::initializer_list<const char*> kFormat = {"componentForm", "linearComboForm"};
const std::initializer_list<const char*> kFind = {"crossProduct", "perpendVector", "areaTriangle",
                                                  "areaParellelogram", "volumeParallelepiped"};

} // namespace

TEST(Vector3DCrossDialog, ShowsTheOptionsOfANewAndOfALoadedSet)
{
    runtimeSrand(1);
    Set fresh;
    auto* d = showDialog(fresh);
    EXPECT_EQ(d->windowTitle(), QString("Three Dimensional Vector Cross Products"));
    EXPECT_EQ(checkedIndex(d, kGiven), 0);
    EXPECT_EQ(checkedIndex(d, kFormat), 0);
    EXPECT_EQ(checkedIndex(d, kFind), 0);
    EXPECT_EQ(control<QRadioButton>(d, "areaParellelogram")->text(),
              QString("Area of a parallelogram"));
    d->hide();

    Set loaded;
    ASSERT_TRUE(tryLoadObject(withOptionBytes<Set>(ints({1, 1, 1, 1, 2})), loaded));
    auto* shown = showDialog(loaded);
    EXPECT_EQ(checkedIndex(shown, kGiven), 1);
    EXPECT_EQ(checkedIndex(shown, kFormat), 1);
    EXPECT_EQ(checkedIndex(shown, kFind), 2);
    EXPECT_EQ(shown->answerFormatIndex, 1);
    // A kind chosen in the dialog is the one its samples and the set take.
    clickOption(control<QRadioButton>(shown, "volumeParallelepiped"));
    EXPECT_EQ(shown->record.find, 4);
    const QList<const MQuestion*> made = samples(*shown);
    EXPECT_FALSE(made.isEmpty());
    shown->hide();
    loaded.dialogToOptions();
    EXPECT_EQ(loaded.record.find, 4);
    EXPECT_EQ(loaded.record.given, 1);
}

TEST(Vector3DCrossDialog, PresetsLeaveTheVectorFormat)
{
    runtimeSrand(2);
    Set set;
    set.record.vectorFormat = 1;
    set.record.given = 1;
    auto* d = showDialog(set);
    d->quantityEdit->setText("4");
    struct Case
    {
        const char* button;
        int find;
    };
    for (const Case& c : {Case{"medium", 3}, Case{"hard", 4}, Case{"easy", 0}}) {
        SCOPED_TRACE(c.button);
        QTest::mouseClick(control<QPushButton>(d, c.button), Qt::LeftButton);
        EXPECT_EQ(checkedIndex(d, kGiven), 0);
        EXPECT_EQ(checkedIndex(d, kFind), c.find);
        EXPECT_EQ(checkedIndex(d, kFormat), 1);
        EXPECT_EQ(d->quantityEdit->text(), QString("4"));
    }
    d->hide();
}

} // namespace vector3d_cross_dialog_test
