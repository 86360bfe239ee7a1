/*
 * Edits the default paper item, orientation and four margins of the edited record, and shows the
 * margins in the unit picked in unitsCombo. Box edits go through layoutUnits into whole layout
 * units at once; updateControls goes the other way, dividing the record's values by factor(). A
 * change of unit first resets the boxes' maxima in applyLimits, then refills them from the record,
 * so the stored margins stay as they were. Turning the page rotates the stored margins among the
 * four sides.
 */
#include "app/prefs/MPreferencePageMargins.h"

#include "document/MPreferences.h"
#include "document/widgets/MDataExchange.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSettings>
#include <QSignalBlocker>
#include <QSpacerItem>
#include <QVBoxLayout>

#include <cmath>

namespace {

// Holds the unitsCombo index: 0 for inches, 1 for centimetres; any other stored value is shown as
// inches.
const char kUnitsKey[] = "Defaults/MarginUnits";
const double kInch = 1440.0;
// Layout units per centimetre, about 566.93.
const double kCentimetre = 1440.0 / 2.54;
// Paper items and the page sizes they stand for.
const int kPaperOfItem[] = {2, 0, 3};

// The object name must match an on_<name>_valueChanged slot. The maximum is set later by
// applyLimits, which depends on the unit.
QDoubleSpinBox* makeMargin(QWidget* parent, const char* name)
{
    auto* box = new QDoubleSpinBox(parent);
    box->setObjectName(QLatin1String(name));
    box->setDecimals(3);
    box->setSingleStep(0.1);
    box->setMinimum(0);
    return box;
}

// An empty alignment leaves the label's own default alignment.
QLabel* makeLabel(QWidget* parent, const QString& text, Qt::Alignment alignment = {})
{
    auto* label = new QLabel(text, parent);
    if (alignment)
        label->setAlignment(alignment);
    return label;
}

} // namespace

// Worked example: 1 cm is 566.9291338... units, which rounds to 566.929134 and is cut to 566. The
// boxes' minimum of 0 keeps negative values out.
int MPreferencePageMargins::layoutUnits(double value, int unit)
{
    // The product is rounded to six decimals before it is cut to whole
    // units, so that a value shown with three decimals comes back as the
    // units it was typed for: 0.7 inch is 1007.999... in binary and must
    // store 1008.
    const double units = value * (unit != 0 ? kCentimetre : kInch);
    const double rounded = std::round(units * 1e6) / 1e6;
    return static_cast<int>(std::trunc(rounded));
}

MPreferencePageMargins::MPreferencePageMargins(MPreferences* preferences, QWidget* parent)
    : MPreferencePage(preferences, parent), m_form(new Form)
{
    setupUi();
    // The unit is read before any box is filled, so the first values come in the right unit.
    const int unit = QSettings().value(QLatin1String(kUnitsKey), 0).toInt();
    {
        // The blocker keeps the unit slot from running here; the two calls below do its work once.
        const QSignalBlocker blocker(m_form->unitsCombo);
        m_form->unitsCombo->setCurrentIndex(unit == 1 ? 1 : 0);
    }
    // Limits come before values, so each box already has its unit's maximum when updateControls
    // fills it.
    applyLimits();
    updateControls();
}

MPreferencePageMargins::~MPreferencePageMargins()
{
    // The unit is kept whether the dialog ended with OK or Cancel, since this runs when the page
    // is destroyed.
    QSettings().setValue(QLatin1String(kUnitsKey), m_form->unitsCombo->currentIndex());
}

void MPreferencePageMargins::setupUi()
{
    setObjectName(QStringLiteral("MPreferencePageMargins"));
    Form& f = *m_form;
    auto* outer = new QHBoxLayout(this);
    auto* column = new QVBoxLayout();
    outer->addLayout(column);
    outer->addItem(new QSpacerItem(54, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));

    auto* paperGroup = new QGroupBox(this);
    auto* paperGrid = new QGridLayout(paperGroup);
    f.paperSize = new QComboBox(paperGroup);
    f.paperSize->setObjectName(QStringLiteral("paperSize"));
    f.paperSize->setMinimumWidth(125);
    // Item order is the index that kPaperOfItem maps. Adding or reordering items means changing
    // that table and the count of 3 in both loops.
    f.paperSize->addItems({tr("Letter (8.5\" - 11\")"), tr("A4 (210mm - 297mm)"), tr("Legal")});
    f.pageOrientation = new QComboBox(paperGroup);
    f.pageOrientation->setObjectName(QStringLiteral("pageOrientation"));
    f.pageOrientation->setMinimumWidth(125);
    f.pageOrientation->addItems({tr("Portrait"), tr("Landscape")});
    paperGrid->addWidget(makeLabel(paperGroup, tr("Paper Size:")), 0, 0);
    paperGrid->addWidget(f.paperSize, 0, 1);
    paperGrid->addWidget(makeLabel(paperGroup, tr("Page Orientation:")), 1, 0);
    paperGrid->addWidget(f.pageOrientation, 1, 1);
    paperGrid->setColumnStretch(1, 1);
    column->addWidget(paperGroup);

    auto* marginGroup = new QGroupBox(tr("Margins"), this);
    auto* marginColumn = new QVBoxLayout(marginGroup);
    auto* unitsRow = new QHBoxLayout();
    unitsRow->addWidget(makeLabel(marginGroup, tr("Units:")));
    f.unitsCombo = new QComboBox(marginGroup);
    f.unitsCombo->setObjectName(QStringLiteral("unitsCombo"));
    f.unitsCombo->addItems({tr("Inches"), tr("Centimeters")});
    unitsRow->addWidget(f.unitsCombo);
    unitsRow->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    marginColumn->addLayout(unitsRow);
    auto* grid = new QGridLayout();
    f.leftMargin = makeMargin(marginGroup, "leftMargin");
    f.topMargin = makeMargin(marginGroup, "topMargin");
    f.rightMargin = makeMargin(marginGroup, "rightMargin");
    f.bottomMargin = makeMargin(marginGroup, "bottomMargin");
    grid->addWidget(makeLabel(marginGroup, tr("Left"), Qt::AlignRight | Qt::AlignVCenter), 0, 0);
    grid->addWidget(f.leftMargin, 0, 1);
    auto* middle = new QVBoxLayout();
    middle->addWidget(makeLabel(marginGroup, tr("Top"), Qt::AlignCenter));
    middle->addWidget(f.topMargin);
    middle->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Fixed));
    middle->addWidget(f.bottomMargin);
    middle->addWidget(makeLabel(marginGroup, tr("Bottom"), Qt::AlignCenter));
    grid->addLayout(middle, 0, 2);
    grid->addWidget(f.rightMargin, 0, 3);
    grid->addWidget(makeLabel(marginGroup, tr("Right")), 0, 4);
    marginColumn->addLayout(grid);
    column->addWidget(marginGroup);

    auto* noteGroup = new QGroupBox(tr("Note"), this);
    auto* noteLayout = new QVBoxLayout(noteGroup);
    auto* note = makeLabel(noteGroup, tr("This changes the default margins.  To change the current "
                                         "margins click File > Page Setup on the main menu."));
    note->setWordWrap(true);
    noteLayout->addWidget(note);
    column->addWidget(noteGroup);
    column->addStretch(1);

    // This comes last, so every object name above is set and each on_<name>_<signal> slot finds
    // its widget.
    QMetaObject::connectSlotsByName(this);
}

double MPreferencePageMargins::factor() const
{
    return m_form->unitsCombo->currentIndex() != 0 ? kCentimetre : kInch;
}

void MPreferencePageMargins::applyLimits()
{
    // A lower maximum clamps a box's value and reports it as typed: the
    // limits change with every box silent, so that a switch of units never
    // rewrites a margin.
    const bool centimetres = m_form->unitsCombo->currentIndex() != 0;
    const double sides = centimetres ? 20 : 8;
    const double topBottom = centimetres ? 25 : 10;
    for (QDoubleSpinBox* box : {m_form->leftMargin, m_form->rightMargin}) {
        const QSignalBlocker blocker(box);
        box->setMaximum(sides);
    }
    for (QDoubleSpinBox* box : {m_form->topMargin, m_form->bottomMargin}) {
        const QSignalBlocker blocker(box);
        box->setMaximum(topBottom);
    }
}

// Worked example: a margin of 1440 units shows as 1.000 in inches and 2.540 in centimetres.
void MPreferencePageMargins::updateControls()
{
    Form& f = *m_form;
    const double k = factor();
    const CRect& m = m_preferences->margins;
    const std::pair<QDoubleSpinBox*, int> margins[] = {{f.leftMargin, m.left},
                                                       {f.topMargin, m.top},
                                                       {f.rightMargin, m.right},
                                                       {f.bottomMargin, m.bottom}};
    for (const auto& margin : margins)
        setDoubleSpinBoxValueQuietly(margin.first, margin.second / k);
    // A page size that no item maps to leaves the combo on whatever item it already showed. When a
    // matching index is set, the paper slot writes the same value back.
    for (int item = 0; item < 3; ++item) {
        if (kPaperOfItem[item] == m_preferences->defaultPageSize)
            f.paperSize->setCurrentIndex(item);
    }
    // Without the blocker, setting the orientation here, from restoreDefaults or a unit switch,
    // would run the orientation slot and rotate the margins again.
    const QSignalBlocker blocker(f.pageOrientation);
    f.pageOrientation->setCurrentIndex(m_preferences->defaultPageOrientation != 0 ? 1 : 0);
}

void MPreferencePageMargins::on_leftMargin_valueChanged(double value)
{
    // Each change goes into the edited record at once, in layout units for the unit now shown.
    m_preferences->margins.left = layoutUnits(value, m_form->unitsCombo->currentIndex());
}

void MPreferencePageMargins::on_topMargin_valueChanged(double value)
{
    m_preferences->margins.top = layoutUnits(value, m_form->unitsCombo->currentIndex());
}

void MPreferencePageMargins::on_rightMargin_valueChanged(double value)
{
    m_preferences->margins.right = layoutUnits(value, m_form->unitsCombo->currentIndex());
}

void MPreferencePageMargins::on_bottomMargin_valueChanged(double value)
{
    m_preferences->margins.bottom = layoutUnits(value, m_form->unitsCombo->currentIndex());
}

void MPreferencePageMargins::on_unitsCombo_currentIndexChanged(const QString&)
{
    // The record is not touched here: only the maxima change and the boxes are refilled in the new
    // unit.
    applyLimits();
    updateControls();
}

void MPreferencePageMargins::on_paperSize_currentIndexChanged(int index)
{
    // A combo with no current item reports -1, which is ignored.
    if (index >= 0 && index < 3)
        m_preferences->defaultPageSize = kPaperOfItem[index];
}

void MPreferencePageMargins::on_pageOrientation_currentIndexChanged(int index)
{
    // The margins turn with the paper: the record's four values are
    // permuted as they are, so that turning back gives the same values. A
    // margin that comes to a side with a lower limit takes that limit.
    CRect& m = m_preferences->margins;
    const CRect before = m;
    // Worked example: left 1440, top 2880, right 1440, bottom 720 turned to landscape give left
    // 720, top 1440, right 2880, bottom 1440.
    if (index == 1) {
        m.left = before.bottom;
        m.bottom = before.right;
        m.right = before.top;
        m.top = before.left;
    } else {
        m.left = before.top;
        m.top = before.right;
        m.right = before.bottom;
        m.bottom = before.left;
    }
    m.left = std::min(m.left, MPreferences::kMaxSideMargin);
    m.right = std::min(m.right, MPreferences::kMaxSideMargin);
    m.top = std::min(m.top, MPreferences::kMaxTopBottomMargin);
    m.bottom = std::min(m.bottom, MPreferences::kMaxTopBottomMargin);
    m_preferences->defaultPageOrientation = index == 1 ? 1 : 0;
    // The boxes are refilled because the values moved between sides.
    updateControls();
}

void MPreferencePageMargins::restoreDefaults()
{
    // Only paper, orientation and margins are reset; the unit shown stays as it is.
    MPreferences defaults;
    defaults.setDefaults();
    m_preferences->margins = defaults.margins;
    m_preferences->defaultPageSize = defaults.defaultPageSize;
    m_preferences->defaultPageOrientation = defaults.defaultPageOrientation;
    updateControls();
}
