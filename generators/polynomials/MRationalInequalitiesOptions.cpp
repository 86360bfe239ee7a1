/*
 * Holds the settings of the rational-inequalities topic and the dialog that edits them. The
 * record's normalise keeps the form index in range and clears repeated factors where the chosen
 * form cannot repeat one. The dialog builds a check-box group and a seven-button form group, and
 * DoDataExchange copies the record to and from them. optionsChanged applies the same repeat rule
 * to the controls before new samples are made, and the easy, medium and hard presets differ only
 * in the form.
 */
#include "generators/polynomials/MRationalInequalitiesOptions.h"

#include "document/widgets/MDataExchange.h"
#include "generators/trig/TrigOptionsForm.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QRadioButton>
#include <QVBoxLayout>

void MRationalInequalitiesOptionsRecord::normalise()
{
    // An index outside 0 to 6 falls back to form 1, which is also the record's default.
    keepWithin(complexity, 0, kFormCount - 1, 1);
    // Forms 0, 1 and 4 cannot repeat a factor, so the flag is cleared; for example, complexity 4
    // with allowMultiplicities true ends with it false.
    if (!formRepeats(complexity))
        allowMultiplicities = false;
}

bool MRationalInequalitiesOptionsRecord::operator==(
    const MRationalInequalitiesOptionsRecord& other) const
{
    // Only the three stored fields count toward equality.
    return allowFractions == other.allowFractions &&
           allowMultiplicities == other.allowMultiplicities && complexity == other.complexity;
}

MRationalInequalitiesOptions::MRationalInequalitiesOptions(QWidget* parent)
    : MStandardQueryOptions(parent)
{
    setObjectName(QStringLiteral("MRationalInequalitiesOptions"));
    // The shared layout supplies the topic pane that both groups below are added to.
    const MTrigOptionsForm form = buildTrigOptionsForm(this, 360);

    m_optionsGroup = new QGroupBox(this);
    m_optionsGroup->setObjectName(QStringLiteral("groupBox_Options"));
    auto* options = new QVBoxLayout(m_optionsGroup);
    fractionsBox = addCheckBox(m_optionsGroup, options, "checkBoxAllowFractions");
    multiplicitiesBox = addCheckBox(m_optionsGroup, options, "checkBoxAllowMultiplicities");
    form.topicPane->addWidget(m_optionsGroup);

    // The button names are listed in complexity order, so the i-th button is form i; the radio
    // exchange in DoDataExchange depends on this order.
    m_complexityGroup =
        addRadioGroup(this, this, "groupBox_Complexity", "buttonGroupComplexity",
                      {"radioButtonTwoZerosFactored", "radioButtonTwoZerosCombineTerms",
                       "radioButtonThreeZerosFactored", "radioButtonThreeZerosMustFactor",
                       "radioButtonThreeZerosMustCombineTerms", "radioButtonFourZeros",
                       "radioButtonFourZerosMustFactor"},
                      formButtons);
    form.topicPane->addWidget(m_complexityGroup);

    retranslateUi();
    resize(897, 467);
    initCommonControls();
}

MRationalInequalitiesOptions::~MRationalInequalitiesOptions() = default;

void MRationalInequalitiesOptions::retranslateUi()
{
    setWindowTitle(tr("Rational Inequalities"));
    m_optionsGroup->setTitle(tr("Options"));
    fractionsBox->setText(tr("Allow zeros at fractions"));
    multiplicitiesBox->setText(tr("Allow multiplicities > 1"));
    m_complexityGroup->setTitle(tr("Complexity"));
    // The texts follow the button order, so forms[i] labels formButtons[i], and the array length
    // is tied to kFormCount.
    const QString forms[MRationalInequalitiesOptionsRecord::kFormCount] = {
        tr("Two zeros"),
        tr("Two zeros, must combine terms"),
        tr("Three zeros"),
        tr("Three zeros, must factor"),
        tr("Three zeros, must combine terms"),
        tr("Four zeros"),
        tr("Four zeros, must factor")};
    for (int i = 0; i < MRationalInequalitiesOptionsRecord::kFormCount; ++i)
        formButtons[i]->setText(forms[i]);
}

void MRationalInequalitiesOptions::DoDataExchange(MDataExchange* dx)
{
    MStandardQueryOptions::DoDataExchange(dx);
    exchangeCheckBool(dx, fractionsBox, &record.allowFractions);
    exchangeCheckBool(dx, multiplicitiesBox, &record.allowMultiplicities);
    // The radio index is counted from the first button, so record.complexity is the position of
    // the checked button in formButtons.
    exchangeRadioIndex(dx, formButtons[0], &record.complexity);
}

void MRationalInequalitiesOptions::setEasyOptions()
{
    record.allowFractions = false;
    record.allowMultiplicities = false;
    record.complexity = 0;
}

void MRationalInequalitiesOptions::setMediumOptions()
{
    record.allowFractions = false;
    record.allowMultiplicities = false;
    record.complexity = 1;
}

void MRationalInequalitiesOptions::setHardOptions()
{
    record.allowFractions = false;
    record.allowMultiplicities = false;
    // Form 4 is one that cannot repeat a factor, so keeping multiplicities off agrees with
    // normalise.
    record.complexity = 4;
}

void MRationalInequalitiesOptions::optionsChanged()
{
    // The first read loads the form just picked. After the box is unchecked or disabled, the
    // second read copies the box back, so record.allowMultiplicities matches it before the samples
    // are remade.
    UpdateData(true);
    const bool repeats = MRationalInequalitiesOptionsRecord::formRepeats(record.complexity);
    if (!repeats)
        multiplicitiesBox->setChecked(false);
    multiplicitiesBox->setEnabled(repeats);
    UpdateData(true);
    updateExamples();
}
