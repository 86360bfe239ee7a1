/*
 * Holds the rational-equations options record and the dialog that edits it. numberBound maps
 * slider positions to the largest number, normalise keeps each field within what its control can
 * show, and operator== compares all four fields. The dialog builds its controls, and
 * DoDataExchange moves values between them and the record. The preset methods write the record
 * directly, and optionsChanged refreshes the range label and then the examples after each change.
 */
#include "generators/polynomials/MRationalEquationsTRVOptions.h"

#include "document/widgets/MDataExchange.h"
#include "generators/trig/TrigOptionsForm.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QSlider>
#include <QVBoxLayout>

int MRationalEquationsTRVOptionsRecord::numberBound(int position)
{
    static const int bounds[kLargestSize + 1] = {3, 4, 5, 6, 8, 10, 12, 14, 20, 50, 100};
    // Positions outside 0..kLargestSize give 13; for example position 4 gives 8 and position 10
    // gives 100.
    return position >= 0 && position <= kLargestSize ? bounds[position] : 13;
}

void MRationalEquationsTRVOptionsRecord::normalise()
{
    // Each field is kept within the range its control shows, with 3 or 0 passed to keepWithin as
    // the fallback; noDenominator is reduced to 0 or 1.
    keepWithin(numberSize, 0, kLargestSize, 3);
    keepWithin(quadratic, 0, 1, 0);
    keepWithin(denominators, 0, 1, 0);
    noDenominator = zeroOrOne(noDenominator);
}

bool MRationalEquationsTRVOptionsRecord::operator==(
    const MRationalEquationsTRVOptionsRecord& other) const
{
    return numberSize == other.numberSize && quadratic == other.quadratic &&
           denominators == other.denominators && noDenominator == other.noDenominator;
}

MRationalEquationsTRVOptions::MRationalEquationsTRVOptions(QWidget* parent)
    : MStandardQueryOptions(parent)
{
    setObjectName(QStringLiteral("MRationalEquationsTRVOptions"));
    // The form supplies topicPane, to which both group boxes are added.
    const MTrigOptionsForm form = buildTrigOptionsForm(this, 325);

    m_optionsGroup = new QGroupBox(this);
    m_optionsGroup->setObjectName(QStringLiteral("groupBox_Options"));
    auto* options = new QVBoxLayout(m_optionsGroup);
    auto* sizeRow = new QHBoxLayout;
    m_sizeCaption = new QLabel(m_optionsGroup);
    m_sizeCaption->setObjectName(QStringLiteral("label_6"));
    sizeRow->addWidget(m_sizeCaption);
    boundLabel = new QLabel(m_optionsGroup);
    boundLabel->setObjectName(QStringLiteral("rangeLabel"));
    sizeRow->addWidget(boundLabel);
    sizeSlider = new QSlider(Qt::Horizontal, m_optionsGroup);
    sizeSlider->setObjectName(QStringLiteral("numRange"));
    // The slider's range matches the bounds table, so every position it can take has its own
    // bound.
    sizeSlider->setRange(0, MRationalEquationsTRVOptionsRecord::kLargestSize);
    sizeRow->addWidget(sizeSlider, 1);
    options->addLayout(sizeRow);
    noDenominatorBox = addCheckBox(m_optionsGroup, options, "IDC_NODENOM");
    form.topicPane->addWidget(m_optionsGroup);

    m_complexityGroup = new QGroupBox(this);
    m_complexityGroup->setObjectName(QStringLiteral("groupBox_Complexity"));
    auto* columns = new QHBoxLayout(m_complexityGroup);
    auto* kinds = new QVBoxLayout;
    // Each button group makes its pair of radio buttons exclusive. The first button of each pair
    // is checked, so index 0 matches the record's linear and monomial defaults.
    auto* kindGroup = new QButtonGroup(this);
    kindGroup->setObjectName(QStringLiteral("buttonGroupQuadratic"));
    for (int i = 0; i < 2; ++i) {
        quadraticButtons[i] = new QRadioButton(m_complexityGroup);
        quadraticButtons[i]->setObjectName(i == 0 ? QStringLiteral("IDC_LINEAR")
                                                  : QStringLiteral("IDC_QUADRATIC"));
        kindGroup->addButton(quadraticButtons[i]);
        kinds->addWidget(quadraticButtons[i]);
    }
    quadraticButtons[0]->setChecked(true);
    columns->addLayout(kinds);
    auto* line = new QFrame(m_complexityGroup);
    line->setFrameShape(QFrame::VLine);
    line->setFrameShadow(QFrame::Sunken);
    columns->addWidget(line);
    auto* parts = new QVBoxLayout;
    m_denominatorsCaption = new QLabel(m_complexityGroup);
    m_denominatorsCaption->setObjectName(QStringLiteral("label_7"));
    parts->addWidget(m_denominatorsCaption);
    auto* partGroup = new QButtonGroup(this);
    partGroup->setObjectName(QStringLiteral("buttonGroupDenominators"));
    for (int i = 0; i < 2; ++i) {
        denominatorButtons[i] = new QRadioButton(m_complexityGroup);
        denominatorButtons[i]->setObjectName(i == 0 ? QStringLiteral("IDC_MONOMIALS")
                                                    : QStringLiteral("IDC_TWOFACTORS"));
        partGroup->addButton(denominatorButtons[i]);
        parts->addWidget(denominatorButtons[i]);
    }
    denominatorButtons[0]->setChecked(true);
    columns->addLayout(parts);
    form.topicPane->addWidget(m_complexityGroup);

    // The texts are set once every control exists, and initCommonControls runs last.
    retranslateUi();
    resize(859, 392);
    initCommonControls();
}

MRationalEquationsTRVOptions::~MRationalEquationsTRVOptions() = default;

void MRationalEquationsTRVOptions::retranslateUi()
{
    setWindowTitle(tr("Solving Rational Equations"));
    m_optionsGroup->setTitle(tr("Options"));
    m_sizeCaption->setText(tr("Size of numbers:"));
    // The label starts with a fixed text; updateRangeLabel replaces it with the bound for the
    // slider's current position.
    boundLabel->setText(QStringLiteral("\u00B18"));
    noDenominatorBox->setText(tr("Include problems with expressions with no denominator"));
    m_complexityGroup->setTitle(tr("Complexity"));
    quadraticButtons[0]->setText(tr("Do not require solving a \nquadratic equation"));
    quadraticButtons[1]->setText(tr("Require solving a \nquadratic equation"));
    m_denominatorsCaption->setText(tr("Denominators contain:"));
    denominatorButtons[0]->setText(tr("Monomials"));
    denominatorButtons[1]->setText(tr("Binomials and trinomials"));
}

void MRationalEquationsTRVOptions::DoDataExchange(MDataExchange* dx)
{
    MStandardQueryOptions::DoDataExchange(dx);
    exchangeSliderValue(dx, sizeSlider, &record.numberSize);
    // exchangeRadioIndex is given the first button of each group and moves the checked index, 0 or
    // 1, to or from the record field.
    exchangeRadioIndex(dx, quadraticButtons[0], &record.quadratic);
    exchangeRadioIndex(dx, denominatorButtons[0], &record.denominators);
    exchangeCheckInt(dx, noDenominatorBox, &record.noDenominator);
}

namespace {

void assign(MRationalEquationsTRVOptionsRecord& r, int size, int quadratic, int denominators,
            int noDenominator)
{
    r.numberSize = size;
    r.quadratic = quadratic;
    r.denominators = denominators;
    r.noDenominator = noDenominator;
}

} // namespace

void MRationalEquationsTRVOptions::setEasyOptions()
{
    // Easy uses position 3 (bound 6), linear equations, monomial denominators, and a denominator
    // in every term.
    assign(record, 3, 0, 0, 0);
}

void MRationalEquationsTRVOptions::setMediumOptions()
{
    // Medium uses position 4 (bound 8), binomial and trinomial denominators, and allows terms with
    // no denominator.
    assign(record, 4, 0, 1, 1);
}

void MRationalEquationsTRVOptions::setHardOptions()
{
    // Hard matches medium, except that the terms clear to a quadratic.
    assign(record, 4, 1, 1, 1);
}

void MRationalEquationsTRVOptions::updateRangeLabel()
{
    // UpdateData(true) first copies the controls into record, so the label shows the slider's
    // current position; for example position 9 shows ±50.
    UpdateData(true);
    boundLabel->setText(QString::asprintf(
        "\u00B1%i", MRationalEquationsTRVOptionsRecord::numberBound(record.numberSize)));
}

void MRationalEquationsTRVOptions::optionsChanged()
{
    // The label is refreshed first, and then the examples are redrawn from the record.
    updateRangeLabel();
    UpdateData(true);
    updateExamples();
}
