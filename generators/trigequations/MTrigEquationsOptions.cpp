/*
 * Holds the options of the harder trig equations: the record's normalise and equality, and a
 * dialog with two ratio check boxes, a degrees/radians pair and five kind check boxes.
 * DoDataExchange moves values between those widgets and the record, and three presets fill the
 * record directly. optionsChanged reads the widgets into the record, turns back on the first box
 * of any group left empty, and remakes the examples.
 */
#include "generators/trigequations/MTrigEquationsOptions.h"

#include "document/widgets/MDataExchange.h"
#include "generators/trig/TrigOptionsForm.h"
#include "generators/trigequations/EquationOptionsForm.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QVBoxLayout>

void MTrigEquationsOptionsRecord::normalise()
{
    // At least one ratio group and one kind stay on, since the generator draws from them; with
    // none, the first of each is switched on.
    if (!basicRatios && !reciprocalRatios)
        basicRatios = true;
    if (!squareRoot && !commonFactor && !trinomial && !pythagoreanIdentity && !squareBothSides)
        squareRoot = true;
    // unitIndex is kept within 0 (degrees) to 1 (radians).
    keepWithin(unitIndex, 0, 1, 1);
}

bool MTrigEquationsOptionsRecord::operator==(const MTrigEquationsOptionsRecord& other) const
{
    // Compares field by field over the two ratio flags, the five kind flags and the unit.
    return basicRatios == other.basicRatios && reciprocalRatios == other.reciprocalRatios &&
           squareRoot == other.squareRoot && commonFactor == other.commonFactor &&
           trinomial == other.trinomial && pythagoreanIdentity == other.pythagoreanIdentity &&
           squareBothSides == other.squareBothSides && unitIndex == other.unitIndex;
}

MTrigEquationsOptions::MTrigEquationsOptions(QWidget* parent) : MStandardQueryOptions(parent)
{
    setObjectName(QStringLiteral("MTrigEquationsOptions"));
    // buildTrigOptionsForm supplies the shared layout, and the topic's options group goes into its
    // topicPane.
    const MTrigOptionsForm form = buildTrigOptionsForm(this, 360);

    m_optionsGroup = new QGroupBox(this);
    m_optionsGroup->setObjectName(QStringLiteral("groupBox_Options"));
    auto* column = new QVBoxLayout(m_optionsGroup);
    auto* row = new QHBoxLayout;
    m_ratiosGroup = addCheckGroup(m_optionsGroup, "ratiosGroupBox",
                                  {"basicRatios", "reciprocalRatios"}, ratioBoxes);
    row->addWidget(m_ratiosGroup);
    m_unitsGroup = addRadioGroup(this, m_optionsGroup, "unitsGroupBox", "buttonGroup16",
                                 {"degrees", "radians"}, unitButtons);
    row->addWidget(m_unitsGroup);
    column->addLayout(row);
    m_complexityGroup = addCheckGroup(
        m_optionsGroup, "complexityGroupBox",
        {"squareRoot", "commonFactor", "trinomial", "pythagoreanIdentity", "squareBothSides"},
        kindBoxes);
    column->addWidget(m_complexityGroup);
    form.topicPane->addWidget(m_optionsGroup);

    // retranslateUi dereferences every box and group, so it must follow their creation.
    retranslateUi();
    resize(897, 429);
    initCommonControls();
}

MTrigEquationsOptions::~MTrigEquationsOptions() = default;

void MTrigEquationsOptions::retranslateUi()
{
    setWindowTitle(tr("Trig Equations"));
    m_optionsGroup->setTitle(tr("Options"));
    m_ratiosGroup->setTitle(tr("Ratios"));
    ratioBoxes[0]->setText(tr("Sine, cosine, tangent"));
    ratioBoxes[1]->setText(tr("Secant, cosecant, cotangent"));
    m_unitsGroup->setTitle(tr("Units"));
    unitButtons[0]->setText(tr("Degrees"));
    unitButtons[1]->setText(tr("Radians"));
    m_complexityGroup->setTitle(tr("Complexity"));
    kindBoxes[0]->setText(tr("Take square roots"));
    kindBoxes[1]->setText(tr("Factor out a common factor"));
    kindBoxes[2]->setText(tr("Factor a trinomial"));
    kindBoxes[3]->setText(tr("Use a Pythagorean identity"));
    kindBoxes[4]->setText(tr("Square both sides then use a Pythagorean identity"));
}

void MTrigEquationsOptions::DoDataExchange(MDataExchange* dx)
{
    MStandardQueryOptions::DoDataExchange(dx);
    exchangeCheckBool(dx, ratioBoxes[0], &record.basicRatios);
    exchangeCheckBool(dx, ratioBoxes[1], &record.reciprocalRatios);
    exchangeCheckBool(dx, kindBoxes[0], &record.squareRoot);
    exchangeCheckBool(dx, kindBoxes[1], &record.commonFactor);
    exchangeCheckBool(dx, kindBoxes[2], &record.trinomial);
    exchangeCheckBool(dx, kindBoxes[3], &record.pythagoreanIdentity);
    exchangeCheckBool(dx, kindBoxes[4], &record.squareBothSides);
    // The first unit button stands for the whole radio group: index 0 is degrees, 1 is radians.
    exchangeRadioIndex(dx, unitButtons[0], &record.unitIndex);
}

namespace {

void assign(MTrigEquationsOptionsRecord& r, bool basic, bool reciprocal,
            std::initializer_list<bool> kinds, int unit)
{
    r.basicRatios = basic;
    r.reciprocalRatios = reciprocal;
    bool* fields[5] = {&r.squareRoot, &r.commonFactor, &r.trinomial, &r.pythagoreanIdentity,
                       &r.squareBothSides};
    int i = 0;
    // Fills the five kind fields in order; each preset passes exactly five values.
    for (bool on : kinds)
        *fields[i++] = on;
    r.unitIndex = unit;
}

} // namespace

void MTrigEquationsOptions::setEasyOptions()
{
    // Easy: basic ratios, square roots only, degrees.
    assign(record, true, false, {true, false, false, false, false}, 0);
}

void MTrigEquationsOptions::setMediumOptions()
{
    // Medium: both ratio groups, common factor and trinomial, radians.
    assign(record, true, true, {false, true, true, false, false}, 1);
}

void MTrigEquationsOptions::setHardOptions()
{
    // Hard: reciprocal ratios only and squaring both sides, in radians; with reciprocal only, that
    // maker uses the cot/csc pair.
    assign(record, false, true, {false, false, false, false, true}, 1);
}

void MTrigEquationsOptions::optionsChanged()
{
    // Reads the widgets into the record before the rules are checked.
    UpdateData(true);
    if (!record.basicRatios && !record.reciprocalRatios) {
        record.basicRatios = true;
        // The box is checked too, so the dialog shows what the record now holds.
        ratioBoxes[0]->setChecked(true);
    }
    if (!record.squareRoot && !record.commonFactor && !record.trinomial &&
        !record.pythagoreanIdentity && !record.squareBothSides) {
        record.squareRoot = true;
        kindBoxes[0]->setChecked(true);
    }
    // Examples are remade only after both groups are corrected.
    updateExamples();
}
