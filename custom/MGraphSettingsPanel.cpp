// The "Graph options" controls and the side of MGraphSettings that keeps
// them and the stored fields in step.

#include "custom/MGraphSettings.h"

#include "document/widgets/MDataExchange.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QMenu>
#include <QPushButton>
#include <QSettings>
#include <QSpinBox>
#include <QToolButton>

#include <algorithm>

namespace {

// Settings key used by storedSizeUnit and storeSizeUnit, so every graph window shares one
// remembered size unit.
const char* const kSizeUnitKey = "Defaults/MarginUnits";
constexpr double kCmPerInch = 2.54;

// Built in inches with 2.00 shown. bindPanel later reads this range as the inch range, so a box
// whose range was already set in centimetres, say 0.508 to 30.48, would be misread as inches.
QDoubleSpinBox* sizeBox(QWidget* parent, const char* name, const QString& tip, double maxInches)
{
    auto* box = new QDoubleSpinBox(parent);
    box->setObjectName(QLatin1String(name));
    box->setToolTip(tip);
    box->setDecimals(2);
    box->setRange(MGraphSettings::kMinSizeInches, maxInches);
    box->setSingleStep(0.1);
    box->setValue(2.0);
    return box;
}

// The minimum boxes are made with lo -rangeLimit and hi 0, and the maximum boxes with 0 and
// rangeLimit, so 0 is the one value both ends can take.
QSpinBox* rangeBox(QWidget* parent, const char* name, const QString& tip, int lo, int hi, int value)
{
    auto* box = new QSpinBox(parent);
    box->setObjectName(QLatin1String(name));
    box->setToolTip(tip);
    box->setRange(lo, hi);
    box->setValue(value);
    return box;
}

// Index 0 is Decimal, 1 Degrees and 2 Radians; these stand for unit kinds 1 to 3 through
// showUnitKind and readUnitKind.
QComboBox* unitKindBox(QWidget* parent, const char* name, const QString& tip)
{
    auto* box = new QComboBox(parent);
    box->setObjectName(QLatin1String(name));
    box->setToolTip(tip);
    box->addItems({MGraphSettings::tr("Decimal"), MGraphSettings::tr("Degrees"),
                   MGraphSettings::tr("Radians")});
    return box;
}

QToolButton* toolButton(QWidget* parent, const char* name, const QString& text, const QString& tip)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setText(text);
    button->setToolTip(tip);
    return button;
}

QCheckBox* checkBox(QWidget* parent, const char* name, const QString& text)
{
    auto* box = new QCheckBox(text, parent);
    box->setObjectName(QLatin1String(name));
    return box;
}

// Every helper here accepts a null control, so a panel that leaves some controls out still binds,
// shows and reads.
void setChecked(QCheckBox* box, bool on)
{
    if (box != nullptr)
        box->setChecked(on);
}

// Unit kinds 1 to 3 are combo indexes 0 to 2.
void showUnitKind(QComboBox* box, int kind)
{
    // A kind outside 1 to 3 leaves the combo where it was; kind 2 selects index 1, Degrees.
    if (box != nullptr && kind >= 1 && kind <= 3)
        setComboIndexQuietly(box, kind - 1);
}

// An index of -1 (nothing selected) or above 2 leaves the kind unchanged; index 2 gives kind 3.
void readUnitKind(QComboBox* box, qint32& kind)
{
    if (box == nullptr)
        return;
    const int index = box->currentIndex();
    if (index >= 0 && index <= 2)
        kind = index + 1;
}

// A new range can clamp the value, and a clamp would emit valueChanged and reach the slots. The
// earlier blocking state is restored rather than cleared, so a caller that already blocked the box
// stays blocked.
void setRangeQuietly(QSpinBox* box, int lo, int hi)
{
    if (box == nullptr)
        return;
    const bool wasBlocked = box->blockSignals(true);
    box->setRange(lo, hi);
    box->blockSignals(wasBlocked);
}

} // namespace

void MGraphSettingsPanel::create(QWidget* parent, double maxInches, int rangeLimit)
{
    physicalWidth =
        sizeBox(parent, "physicalWidth", MGraphSettings::tr("The width of the graph"), maxInches);
    physicalHeight =
        sizeBox(parent, "physicalHeight", MGraphSettings::tr("The height of the graph"), maxInches);
    physicalUnits = new QComboBox(parent);
    physicalUnits->setObjectName(QStringLiteral("physicalUnits"));
    // Index 1 means centimetres, both here and in showsCentimetres and storedSizeUnit; index 0
    // means inches.
    physicalUnits->addItems({MGraphSettings::tr("inches"), MGraphSettings::tr("cm")});
    bigger =
        toolButton(parent, "bigger", QStringLiteral("+"), MGraphSettings::tr("Enlarge by 10%"));
    smaller =
        toolButton(parent, "smaller", QString(QChar(0x2212)), MGraphSettings::tr("Shrink by 10%"));
    resetPhysicalSize = toolButton(parent, "resetPhysicalSize", MGraphSettings::tr("Reset"),
                                   MGraphSettings::tr("Reset to the standard size"));
    xMin =
        rangeBox(parent, "xMin", MGraphSettings::tr("The minimum value of x"), -rangeLimit, 0, -8);
    xMax = rangeBox(parent, "xMax", MGraphSettings::tr("The maximum value of x"), 0, rangeLimit, 8);
    xUnits = unitKindBox(parent, "xUnits", MGraphSettings::tr("The units of the x-axis"));
    yMin =
        rangeBox(parent, "yMin", MGraphSettings::tr("The minimum value of y"), -rangeLimit, 0, -8);
    yMax = rangeBox(parent, "yMax", MGraphSettings::tr("The maximum value of y"), 0, rangeLimit, 8);
    yUnits = unitKindBox(parent, "yUnits", MGraphSettings::tr("The units of the y-axis"));
    logicalSizePresets = new QPushButton(MGraphSettings::tr("Preset ranges"), parent);
    logicalSizePresets->setObjectName(QStringLiteral("logicalSizePresets"));
    logicalSizePresets->setToolTip(MGraphSettings::tr("Common settings for the x-axis and y-axis"));
    // Qt shows a doubled ampersand as one ampersand instead of taking it as a shortcut marker.
    labelAxes = checkBox(parent, "labelAxes", MGraphSettings::tr("Label axes x && y"));
    labelScale = checkBox(parent, "labelScale", MGraphSettings::tr("Label scales on axes"));
    drawGrid = checkBox(parent, "drawGrid", MGraphSettings::tr("Draw grid"));
    fractionalGridlines =
        checkBox(parent, "fractionalGridlines", MGraphSettings::tr("Fractional gridlines"));
    squareAspectRatio =
        checkBox(parent, "squareAspectRatio", MGraphSettings::tr("Force 1:1 aspect ratio"));
}

// A missing key, a value that is not a number, or any number but 1 reads as 0, inches.
int MGraphSettings::storedSizeUnit()
{
    QSettings settings;
    bool ok = false;
    const int unit = settings.value(QLatin1String(kSizeUnitKey), 0).toInt(&ok);
    return ok && unit == 1 ? 1 : 0;
}

void MGraphSettings::storeSizeUnit(int unit)
{
    QSettings settings;
    // Any unit but 1 is written as 0, so only 0 or 1 is ever stored.
    settings.setValue(QLatin1String(kSizeUnitKey), unit == 1 ? 1 : 0);
}

void MGraphSettings::bindPanel(const MGraphSettingsPanel& panel)
{
    // Only the pointers are copied; the window keeps owning the controls. The bounds come from the
    // boxes as they are now. The width box's range becomes the inch range, and the negated minimum
    // of xMin becomes the range limit: a minimum of -1000000 gives 1000000.
    m_panel = panel;
    const MGraphSettingsPanel& p = m_panel;
    if (p.physicalWidth != nullptr) {
        m_minInches = p.physicalWidth->minimum();
        m_maxInches = p.physicalWidth->maximum();
    }
    if (p.xMin != nullptr)
        m_rangeLimit = -p.xMin->minimum();

    // These signals have more than one overload in some Qt versions, so connect needs the int or
    // double form picked explicitly.
    auto valueChangedD = QOverload<double>::of(&QDoubleSpinBox::valueChanged);
    auto valueChangedI = QOverload<int>::of(&QSpinBox::valueChanged);
    auto indexChanged = QOverload<int>::of(&QComboBox::currentIndexChanged);
    // Each control is optional and a null pointer is skipped. A second bindPanel would connect
    // every control again, and each change would then reach its slot twice.
    if (p.physicalWidth)
        connect(p.physicalWidth, valueChangedD, this, &MGraphSettings::physicalWidth_valueChanged);
    if (p.physicalHeight)
        connect(p.physicalHeight, valueChangedD, this,
                &MGraphSettings::physicalHeight_valueChanged);
    if (p.physicalUnits)
        connect(p.physicalUnits, indexChanged, this,
                &MGraphSettings::physicalUnits_currentIndexChanged);
    if (p.bigger)
        connect(p.bigger, &QToolButton::clicked, this, &MGraphSettings::bigger_clicked);
    if (p.smaller)
        connect(p.smaller, &QToolButton::clicked, this, &MGraphSettings::smaller_clicked);
    if (p.resetPhysicalSize)
        connect(p.resetPhysicalSize, &QToolButton::clicked, this,
                &MGraphSettings::resetPhysicalSize_clicked);
    if (p.xMin)
        connect(p.xMin, valueChangedI, this, &MGraphSettings::xMin_valueChanged);
    if (p.xMax)
        connect(p.xMax, valueChangedI, this, &MGraphSettings::xMax_valueChanged);
    if (p.yMin)
        connect(p.yMin, valueChangedI, this, &MGraphSettings::yMin_valueChanged);
    if (p.yMax)
        connect(p.yMax, valueChangedI, this, &MGraphSettings::yMax_valueChanged);
    if (p.xUnits)
        connect(p.xUnits, indexChanged, this, &MGraphSettings::xUnits_currentIndexChanged);
    if (p.yUnits)
        connect(p.yUnits, indexChanged, this, &MGraphSettings::yUnits_currentIndexChanged);
    // The check boxes use clicked, not toggled, so the setChecked calls in settingsToPanel never
    // reach these slots.
    if (p.labelAxes)
        connect(p.labelAxes, &QCheckBox::clicked, this, &MGraphSettings::labelAxes_clicked);
    if (p.labelScale)
        connect(p.labelScale, &QCheckBox::clicked, this, &MGraphSettings::labelScale_clicked);
    if (p.drawGrid)
        connect(p.drawGrid, &QCheckBox::clicked, this, &MGraphSettings::drawGrid_clicked);
    if (p.fractionalGridlines)
        connect(p.fractionalGridlines, &QCheckBox::clicked, this,
                &MGraphSettings::fractionalGridlines_clicked);
    if (p.squareAspectRatio)
        connect(p.squareAspectRatio, &QCheckBox::clicked, this,
                &MGraphSettings::squareAspectRatio_clicked);

    if (p.logicalSizePresets != nullptr) {
        // The menu is parented to the button and is freed with it. Each action's data is its
        // index, 0 to 5, into the presets table in LogicalPresetSize_clicked.
        auto* menu = new QMenu(p.logicalSizePresets);
        const char* const texts[] = {"±5", "±8", "±180°", "±360°", "±π", "±2π"};
        for (int i = 0; i < 6; ++i)
            menu->addAction(QString::fromUtf8(texts[i]))->setData(i);
        p.logicalSizePresets->setMenu(menu);
        connect(menu, &QMenu::triggered, this, &MGraphSettings::LogicalPresetSize_clicked);
    }
}

// Without a unit box this is false, so the boxes read as inches.
bool MGraphSettings::showsCentimetres() const
{
    return m_panel.physicalUnits != nullptr && m_panel.physicalUnits->currentIndex() == 1;
}

// With no unit box the factor is 1, so box values and stored sizes are the same number. When
// centimetres are shown, 5.08 times 566.93 gives 2880.
double MGraphSettings::sizeFactor() const
{
    if (m_panel.physicalUnits == nullptr)
        return 1.0;
    return showsCentimetres() ? kLayoutUnitsPerCm : kLayoutUnitsPerInch;
}

// In centimetres the inch bounds 0.2 to 12 become 0.508 to 30.48.
void MGraphSettings::setSizeRangeQuietly()
{
    const double k = showsCentimetres() ? kCmPerInch : 1.0;
    for (QDoubleSpinBox* box : {m_panel.physicalWidth, m_panel.physicalHeight}) {
        if (box == nullptr)
            continue;
        const bool wasBlocked = box->blockSignals(true);
        box->setRange(m_minInches * k, m_maxInches * k);
        box->blockSignals(wasBlocked);
    }
}

void MGraphSettings::showSizeQuietly(double width, double height)
{
    // The range is set before the values. Showing 25 cm under the old inch range would otherwise
    // clip the value to 12.
    setSizeRangeQuietly();
    if (m_panel.physicalWidth)
        setDoubleSpinBoxValueQuietly(m_panel.physicalWidth, width);
    if (m_panel.physicalHeight)
        setDoubleSpinBoxValueQuietly(m_panel.physicalHeight, height);
}

// Used after the boxes have scaled, so the stored size is what the boxes actually hold after their
// clamping and rounding.
void MGraphSettings::sizeFromBoxes()
{
    const double factor = sizeFactor();
    if (m_panel.physicalWidth)
        m_physicalWidth = m_panel.physicalWidth->value() * factor;
    if (m_panel.physicalHeight)
        m_physicalHeight = m_panel.physicalHeight->value() * factor;
}

// With xMax at 8, xMin may go up to 7; with xMin at -8, xMax may go down to 0, the larger of 0 and
// -7. Lowering xMax to 0 caps xMin at -1, so the two ends can never meet.
void MGraphSettings::tightenRangeBounds()
{
    const MGraphSettingsPanel& p = m_panel;
    if (p.xMin && p.xMax) {
        setRangeQuietly(p.xMin, -m_rangeLimit, std::min(0, p.xMax->value() - 1));
        setRangeQuietly(p.xMax, std::max(0, p.xMin->value() + 1), m_rangeLimit);
    }
    if (p.yMin && p.yMax) {
        setRangeQuietly(p.yMin, -m_rangeLimit, std::min(0, p.yMax->value() - 1));
        setRangeQuietly(p.yMax, std::max(0, p.yMin->value() + 1), m_rangeLimit);
    }
}

// Every box is widened to its full range before any value is set. Going from x -5..0 to x 0..5,
// xMin's old upper bound of -1 would otherwise turn the new 0 into -1. The bounds are tightened
// again once all four values are in.
void MGraphSettings::setWindowQuietly(int xMin, int xMax, int yMin, int yMax)
{
    const MGraphSettingsPanel& p = m_panel;
    setRangeQuietly(p.xMin, -m_rangeLimit, 0);
    setRangeQuietly(p.xMax, 0, m_rangeLimit);
    setRangeQuietly(p.yMin, -m_rangeLimit, 0);
    setRangeQuietly(p.yMax, 0, m_rangeLimit);
    if (p.xMin)
        setSpinBoxValueQuietly(p.xMin, xMin);
    if (p.xMax)
        setSpinBoxValueQuietly(p.xMax, xMax);
    if (p.yMin)
        setSpinBoxValueQuietly(p.yMin, yMin);
    if (p.yMax)
        setSpinBoxValueQuietly(p.yMax, yMax);
    tightenRangeBounds();
}

// A stored 2880 shows as 2.00 inches or as 5.08 cm. Neither the fields nor changedByUser are
// touched.
void MGraphSettings::settingsToPanel()
{
    const double factor = sizeFactor();
    showSizeQuietly(m_physicalWidth / factor, m_physicalHeight / factor);
    setWindowQuietly(m_xMin, m_xMax, m_yMin, m_yMax);
    showUnitKind(m_panel.xUnits, m_xUnits);
    showUnitKind(m_panel.yUnits, m_yUnits);
    setChecked(m_panel.labelAxes, m_labelAxes != 0);
    setChecked(m_panel.labelScale, m_labelScale != 0);
    setChecked(m_panel.drawGrid, m_drawGrid != 0);
    setChecked(m_panel.squareAspectRatio, m_squareAspectRatio != 0);
    // The box shows the opposite of the stored flag: it is checked when fractional gridlines are
    // not turned off.
    setChecked(m_panel.fractionalGridlines, m_noFractionalGridlines == 0);
}

// Reads only the window and the unit kinds; the sizes and flags reach the fields through their own
// slots.
void MGraphSettings::panelToWindow()
{
    if (m_panel.xMin)
        m_xMin = m_panel.xMin->value();
    if (m_panel.xMax)
        m_xMax = m_panel.xMax->value();
    readUnitKind(m_panel.xUnits, m_xUnits);
    if (m_panel.yMin)
        m_yMin = m_panel.yMin->value();
    if (m_panel.yMax)
        m_yMax = m_panel.yMax->value();
    readUnitKind(m_panel.yUnits, m_yUnits);
}

void MGraphSettings::physicalWidth_valueChanged(double value)
{
    m_physicalWidth = value * sizeFactor();
    emit changedByUser();
}

void MGraphSettings::physicalHeight_valueChanged(double value)
{
    m_physicalHeight = value * sizeFactor();
    emit changedByUser();
}

// Changes only what the boxes show. The stored size stays, and changedByUser is not emitted,
// because the graph itself has not changed.
void MGraphSettings::physicalUnits_currentIndexChanged(int)
{
    // The boxes show the stored size in the new unit; the range moves
    // first, so a size the inch range allows is never clamped by a range
    // meant for the other unit.
    const double factor = sizeFactor();
    showSizeQuietly(m_physicalWidth / factor, m_physicalHeight / factor);
}

void MGraphSettings::bigger_clicked()
{
    if (m_panel.physicalWidth && m_panel.physicalHeight)
        showSizeQuietly(m_panel.physicalWidth->value() * 1.1,
                        m_panel.physicalHeight->value() * 1.1);
    sizeFromBoxes();
    emit changedByUser();
}

// For example, 2.00 becomes 1.82; repeated clicks stop at the lower bound, 0.20 inches.
void MGraphSettings::smaller_clicked()
{
    if (m_panel.physicalWidth && m_panel.physicalHeight)
        showSizeQuietly(m_panel.physicalWidth->value() / 1.1,
                        m_panel.physicalHeight->value() / 1.1);
    sizeFromBoxes();
    emit changedByUser();
}

// The standard size is kept in inches and is multiplied by 2.54 when the boxes show centimetres.
void MGraphSettings::resetPhysicalSize_clicked()
{
    const double k = showsCentimetres() ? kCmPerInch : 1.0;
    showSizeQuietly(m_standardWidth * k, m_standardHeight * k);
    // The standard size itself, not the boxes' two decimals of it: 1.3
    // inches shown as 3.30 cm would otherwise come back as 1870.87.
    m_physicalWidth = m_standardWidth * kLayoutUnitsPerInch;
    m_physicalHeight = m_standardHeight * kLayoutUnitsPerInch;
    emit changedByUser();
}

// Tightening after every edit moves the other end's bound with this one.
void MGraphSettings::xMin_valueChanged(int value)
{
    m_xMin = value;
    tightenRangeBounds();
    emit changedByUser();
}

void MGraphSettings::xMax_valueChanged(int value)
{
    m_xMax = value;
    tightenRangeBounds();
    emit changedByUser();
}

void MGraphSettings::yMin_valueChanged(int value)
{
    m_yMin = value;
    tightenRangeBounds();
    emit changedByUser();
}

void MGraphSettings::yMax_valueChanged(int value)
{
    m_yMax = value;
    tightenRangeBounds();
    emit changedByUser();
}

// Reads all four range boxes and both unit kinds, not only the box that changed.
void MGraphSettings::xUnits_currentIndexChanged(int)
{
    panelToWindow();
    emit changedByUser();
}

void MGraphSettings::yUnits_currentIndexChanged(int)
{
    panelToWindow();
    emit changedByUser();
}

// Each entry holds the x half-range, the x unit kind and the y half-range, in menu order. The y
// unit always becomes decimal, index 0. A null action or data outside 0 to 5 uses entry 1, which
// is -8 to 8.
void MGraphSettings::LogicalPresetSize_clicked(QAction* action)
{
    struct Preset
    {
        int x, xKind, y;
    };
    static const Preset presets[] = {{5, 1, 5},   {8, 1, 8}, {180, 2, 2},
                                     {360, 2, 2}, {4, 3, 2}, {7, 3, 2}};
    const int data = action != nullptr ? action->data().toInt() : 1;
    const Preset& p = presets[data >= 0 && data < 6 ? data : 1];
    // The quiet calls never reach the value slots, so panelToWindow reads the boxes back to fill
    // the stored window and unit kinds.
    setWindowQuietly(-p.x, p.x, -p.y, p.y);
    showUnitKind(m_panel.xUnits, p.xKind);
    if (m_panel.yUnits)
        setComboIndexQuietly(m_panel.yUnits, 0);
    panelToWindow();
    emit changedByUser();
}

void MGraphSettings::labelAxes_clicked(bool checked)
{
    m_labelAxes = checked ? 1 : 0;
    emit changedByUser();
}

void MGraphSettings::labelScale_clicked(bool checked)
{
    m_labelScale = checked ? 1 : 0;
    emit changedByUser();
}

void MGraphSettings::drawGrid_clicked(bool checked)
{
    m_drawGrid = checked ? 1 : 0;
    emit changedByUser();
}

void MGraphSettings::fractionalGridlines_clicked(bool checked)
{
    // Inverted: a checked box stores 0 in the "no fractional gridlines" flag.
    m_noFractionalGridlines = checked ? 0 : 1;
    emit changedByUser();
}

void MGraphSettings::squareAspectRatio_clicked(bool checked)
{
    m_squareAspectRatio = checked ? 1 : 0;
    emit changedByUser();
}
