// The "Graph options" controls bound to a graph's settings: sizes in either
// unit, the enlarge and shrink buttons, presets, check boxes, and a window
// that can never become empty.

#include "custom/GraphOptionsGroup.h"
#include "custom/MGraphSettings.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QMenu>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include <cmath>

namespace graph_settings_panel_test {

namespace {

struct BoundPanel
{
    // The group is built into window before binding, so the bound widgets already exist. The
    // standard size of 2 by 2 inches is what reset returns to. settingsToPanel fills the boxes
    // from the settings before any test reads them.
    BoundPanel()
    {
        buildGraphOptionsGroup(&window, panel);
        settings.setStandardSize(2, 2);
        settings.bindPanel(panel);
        settings.settingsToPanel();
        window.show();
    }
    QWidget window;
    MGraphSettingsPanel panel;
    MGraphSettings settings;
};

TEST(GraphSettingsPanel, CentimetresShowTheStoredSizeQuietly)
{
    BoundPanel b;
    // The spy counts only changes reported as the user's. Switching the unit must convert the
    // shown value without adding to that count.
    QSignalSpy spy(&b.settings, &MGraphSettings::changedByUser);
    b.panel.physicalUnits->setCurrentIndex(1);
    // 2880 stored units at 1440 per inch are 2 in, which shows as 2 × 2.54 = 5.08 cm. The stored
    // value itself does not move.
    EXPECT_DOUBLE_EQ(b.panel.physicalWidth->value(), 5.08);
    EXPECT_EQ(b.settings.physicalWidth(), 2880);
    EXPECT_EQ(spy.count(), 0);
    b.panel.physicalUnits->setCurrentIndex(0);
    EXPECT_DOUBLE_EQ(b.panel.physicalHeight->value(), 2.0);
    EXPECT_EQ(spy.count(), 0);
}

// The boxes' range follows the unit shown, so enlarging enlarges in either
// unit (the range of 0.2 to 12 in both units shrank a 6-inch graph shown in
// centimetres to 12 cm).
TEST(GraphSettingsPanel, EnlargeAndShrinkWorkInEveryUnit)
{
    struct Case
    {
        const char* name;
        double inches;
        int unit;
        bool bigger;
        double shown;
        double stored;
    };
    // Stored units per centimetre, derived from 1440 per inch. A shown centimetre value times cm
    // gives the expected stored size.
    const double cm = 1440.0 / 2.54;
    // 11.5 in enlarged passes 12 and stops there (12 × 1440 = 17280), and 0.2 in cannot shrink
    // (288). 6 in shows as 15.24 cm; the expected 16.76 and 13.85 match 15.24 × 1.1 and 15.24 /
    // 1.1 rounded to two places. 12 in shows as 30.48 cm and does not grow.
    const Case cases[] = {
        {"11.5 in and +", 11.5, 0, true, 12.0, 17280.0},
        {"0.2 in and -", 0.2, 0, false, 0.2, 288.0},
        {"6 in shown in cm and +", 6.0, 1, true, 16.76, 16.76 * cm},
        {"6 in shown in cm and -", 6.0, 1, false, 13.85, 13.85 * cm},
        {"12 in shown in cm and +", 12.0, 1, true, 30.48, 30.48 * cm},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BoundPanel b;
        // Width and height are given in stored units, 1440 per inch, so 6 in is 8640.
        b.settings.setPhysicalSize(c.inches * 1440, c.inches * 1440);
        b.panel.physicalUnits->setCurrentIndex(c.unit);
        // The settings are pushed again after the unit change, so the boxes show the size in the
        // chosen unit before the click.
        b.settings.settingsToPanel();
        if (c.unit == 1)
            EXPECT_DOUBLE_EQ(b.panel.physicalWidth->value(), std::round(c.inches * 254) / 100);
        QSignalSpy spy(&b.settings, &MGraphSettings::changedByUser);
        QTest::mouseClick(c.bigger ? b.panel.bigger : b.panel.smaller, Qt::LeftButton);
        // One click gives exactly one report, and width and height move together.
        EXPECT_EQ(spy.count(), 1);
        EXPECT_DOUBLE_EQ(b.panel.physicalWidth->value(), c.shown);
        EXPECT_NEAR(b.settings.physicalWidth(), c.stored, 1e-6);
        EXPECT_NEAR(b.settings.physicalHeight(), c.stored, 1e-6);
    }
}

TEST(GraphSettingsPanel, ResetReturnsToTheStandardSizeInTheUnitShown)
{
    BoundPanel b;
    // 1.3 in is 1872 stored units, or 3.302 cm, shown to two places as 3.30.
    b.settings.setStandardSize(1.3, 1.3);
    b.settings.setPhysicalSize(5000, 5000);
    b.panel.physicalUnits->setCurrentIndex(1);
    QTest::mouseClick(b.panel.resetPhysicalSize, Qt::LeftButton);
    EXPECT_DOUBLE_EQ(b.panel.physicalWidth->value(), 3.30);
    EXPECT_EQ(b.settings.physicalWidth(), 1872);
    // Reset while inches are shown lands on the same stored size, so the result does not depend on
    // the unit shown.
    b.panel.physicalUnits->setCurrentIndex(0);
    QTest::mouseClick(b.panel.resetPhysicalSize, Qt::LeftButton);
    EXPECT_EQ(b.settings.physicalWidth(), 1872);
}

TEST(GraphSettingsPanel, PresetSetsTheWindowQuietlyAndReportsOnce)
{
    BoundPanel b;
    QSignalSpy spy(&b.settings, &MGraphSettings::changedByUser);
    QMenu* menu = b.panel.logicalSizePresets->menu();
    ASSERT_NE(menu, nullptr);
    // The indexes 3 and 4 used below rely on this count and order.
    ASSERT_EQ(menu->actions().size(), 6);
    EXPECT_EQ(menu->actions()[4]->text(), QString::fromUtf8("±π"));
    menu->actions()[4]->trigger();
    EXPECT_EQ(spy.count(), 1);
    EXPECT_EQ(b.settings.xMin(), -4);
    EXPECT_EQ(b.settings.xMax(), 4);
    EXPECT_EQ(b.settings.xUnits(), 3);
    EXPECT_EQ(b.settings.yMin(), -2);
    EXPECT_EQ(b.settings.yMax(), 2);
    EXPECT_EQ(b.settings.yUnits(), 1);
    // Stored unit kind 3 appears as combo index 2.
    EXPECT_EQ(b.panel.xUnits->currentIndex(), 2);
    menu->actions()[3]->trigger();
    EXPECT_EQ(b.settings.xMax(), 360);
    EXPECT_EQ(b.settings.xUnits(), 2);
    // Each preset reports once, however many fields it sets.
    EXPECT_EQ(spy.count(), 2);
}

TEST(GraphSettingsPanel, CheckBoxesSetTheirFlags)
{
    BoundPanel b;
    // The box shows the inverse of its stored flag, so one click stores noFractionalGridlines as
    // 1. labelAxes starts on, so its click stores 0.
    EXPECT_TRUE(b.panel.fractionalGridlines->isChecked());
    QSignalSpy spy(&b.settings, &MGraphSettings::changedByUser);
    b.panel.fractionalGridlines->click();
    EXPECT_EQ(b.settings.noFractionalGridlines(), 1);
    b.panel.squareAspectRatio->click();
    EXPECT_EQ(b.settings.squareAspectRatio(), 1);
    b.panel.labelAxes->click();
    EXPECT_EQ(b.settings.labelAxes(), 0);
    EXPECT_EQ(spy.count(), 3);
}

// The minimum and maximum boxes could both reach 0, an empty window.
TEST(GraphSettingsPanel, WindowKeepsMinimumBelowMaximum)
{
    BoundPanel b;
    b.panel.xMax->setValue(0);
    // With xMax already at 0, setting xMin to 0 pushes the minimum down to -1 and leaves the
    // maximum alone. In y the order is reversed and the maximum moves up to 1, so the box changed
    // last is the one that gives way.
    b.panel.xMin->setValue(0);
    EXPECT_LT(b.settings.xMin(), b.settings.xMax());
    EXPECT_EQ(b.settings.xMax(), 0);
    EXPECT_EQ(b.settings.xMin(), -1);
    b.panel.yMin->setValue(0);
    b.panel.yMax->setValue(0);
    EXPECT_EQ(b.settings.yMin(), 0);
    EXPECT_EQ(b.settings.yMax(), 1);
    // A window from 0 up stays allowed once the other end moves away.
    b.panel.xMax->setValue(10);
    // xMin of 0 is accepted here because the maximum is now 10.
    b.panel.xMin->setValue(0);
    EXPECT_EQ(b.settings.xMin(), 0);
    EXPECT_EQ(b.settings.xMax(), 10);
    // A window set in the settings reaches the boxes only through settingsToPanel.
    b.settings.setWindow(-3, 0, 0, 5);
    b.settings.settingsToPanel();
    EXPECT_EQ(b.panel.xMin->value(), -3);
    EXPECT_EQ(b.panel.yMax->value(), 5);
}

TEST(GraphSettingsPanel, StoredSizeUnitIsInchesOrCentimetres)
{
    // Only 1 reads as centimetres. The values 0, an unknown 7 and the text "cm" all read as 0.
    for (const QVariant& stored : {QVariant(1), QVariant(0), QVariant(7), QVariant("cm")}) {
        QSettings().setValue("Defaults/MarginUnits", stored);
        EXPECT_EQ(MGraphSettings::storedSizeUnit(), stored == QVariant(1) ? 1 : 0);
    }
    // The key is removed so the value does not carry into other tests. With no value stored, the
    // unit also reads as 0.
    QSettings().remove("Defaults/MarginUnits");
    EXPECT_EQ(MGraphSettings::storedSizeUnit(), 0);
}

} // namespace

} // namespace graph_settings_panel_test
