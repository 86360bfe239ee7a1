/*
 * Holds the option rules and the dialog for the multiple-angle equations. The record always keeps
 * at least one kind on. DoDataExchange moves the record to and from one unit radio group and four
 * kind check boxes. The Easy, Medium and Hard buttons overwrite the record with fixed sets, and
 * optionsChanged reads the controls back before remaking the samples.
 */
#include "generators/trigequations/MMoreTrigEquationsOptions.h"

#include "document/widgets/MDataExchange.h"
#include "generators/trig/TrigOptionsForm.h"
#include "generators/trigequations/EquationOptionsForm.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QRadioButton>
#include <QVBoxLayout>

void MMoreTrigEquationsOptionsRecord::normalise()
{
    // With every kind off no question could be made, so double angle is turned back on; a record
    // with any kind on is left as it is.
    if (!doubleAngle && !halfAngle && !sumToProduct && !sumToProductHarder)
        doubleAngle = true;
    keepWithin(unitIndex, 0, 1, 1);
}

bool MMoreTrigEquationsOptionsRecord::operator==(const MMoreTrigEquationsOptionsRecord& other) const
{
    // Every stored field takes part, so records differ as soon as one kind or the unit differs.
    return doubleAngle == other.doubleAngle && halfAngle == other.halfAngle &&
           sumToProduct == other.sumToProduct && sumToProductHarder == other.sumToProductHarder &&
           unitIndex == other.unitIndex;
}

MMoreTrigEquationsOptions::MMoreTrigEquationsOptions(QWidget* parent)
    : MStandardQueryOptions(parent)
{
    setObjectName(QStringLiteral("MMoreTrigEquationsOptions"));
    const MTrigOptionsForm form = buildTrigOptionsForm(this, 360);

    m_optionsGroup = new QGroupBox(this);
    m_optionsGroup->setObjectName(QStringLiteral("groupBox_Options"));
    auto* column = new QVBoxLayout(m_optionsGroup);
    // unitButtons[0] is degrees and unitButtons[1] radians, matching unitIndex 0 and 1.
    m_unitsGroup = addRadioGroup(this, m_optionsGroup, "unitsGroupBox", "buttonGroup16",
                                 {"degrees", "radians"}, unitButtons);
    column->addWidget(m_unitsGroup);
    // kindBoxes keeps the record's field order: double angle, half angle, sum-to-product, then
    // sum-to-product with factoring.
    m_complexityGroup = addCheckGroup(
        m_optionsGroup, "complexityGroupBox",
        {"doubleAngle", "halfAngle", "sumToProduct", "sumToProductHarder"}, kindBoxes);
    column->addWidget(m_complexityGroup);
    form.topicPane->addWidget(m_optionsGroup);

    retranslateUi();
    resize(897, 429);
    initCommonControls();
}

MMoreTrigEquationsOptions::~MMoreTrigEquationsOptions() = default;

void MMoreTrigEquationsOptions::retranslateUi()
{
    setWindowTitle(tr("More Trig Equations"));
    m_optionsGroup->setTitle(tr("Options"));
    m_unitsGroup->setTitle(tr("Units"));
    unitButtons[0]->setText(tr("Degrees"));
    unitButtons[1]->setText(tr("Radians"));
    m_complexityGroup->setTitle(tr("Complexity"));
    kindBoxes[0]->setText(tr("Use a double-angle identity"));
    kindBoxes[1]->setText(tr("Use a half-angle identity"));
    kindBoxes[2]->setText(tr("Use a sum-to-product identity"));
    kindBoxes[3]->setText(tr("Use a sum-to-product identity and then factor"));
}

void MMoreTrigEquationsOptions::DoDataExchange(MDataExchange* dx)
{
    MStandardQueryOptions::DoDataExchange(dx);
    exchangeCheckBool(dx, kindBoxes[0], &record.doubleAngle);
    exchangeCheckBool(dx, kindBoxes[1], &record.halfAngle);
    exchangeCheckBool(dx, kindBoxes[2], &record.sumToProduct);
    exchangeCheckBool(dx, kindBoxes[3], &record.sumToProductHarder);
    // The unit travels as the index of the checked button in the group that begins at
    // unitButtons[0].
    exchangeRadioIndex(dx, unitButtons[0], &record.unitIndex);
}

namespace {

void assign(MMoreTrigEquationsOptionsRecord& r, bool a, bool b, bool c, bool d, int unit)
{
    r.doubleAngle = a;
    r.halfAngle = b;
    r.sumToProduct = c;
    r.sumToProductHarder = d;
    r.unitIndex = unit;
}

} // namespace

void MMoreTrigEquationsOptions::setEasyOptions()
{
    // Easy: double angle only, in degrees.
    assign(record, true, false, false, false, 0);
}

void MMoreTrigEquationsOptions::setMediumOptions()
{
    // Medium: double angle, half angle and plain sum-to-product, in radians.
    assign(record, true, true, true, false, 1);
}

void MMoreTrigEquationsOptions::setHardOptions()
{
    // Hard: half angle and sum-to-product with factoring, in radians.
    assign(record, false, true, false, true, 1);
}

void MMoreTrigEquationsOptions::optionsChanged()
{
    UpdateData(true);
    // The rule from normalise, also applied to the check box so the dialog shows the kind that was
    // turned back on.
    if (!record.doubleAngle && !record.halfAngle && !record.sumToProduct &&
        !record.sumToProductHarder) {
        record.doubleAngle = true;
        kindBoxes[0]->setChecked(true);
    }
    updateExamples();
}
