/*
 * Holds the options of the matrix-equation topic: the record's limits and defaults, the size table
 * the generator reads, and the dialog that edits them. DoDataExchange moves values between the
 * record and the slider, the two radio groups and the check box. optionsChanged reruns the
 * enabling rule before refreshing the examples. Both normalise and the dialog tie the
 * no-unique-solution option to square factors being allowed.
 */
#include "generators/matrices/MMatrixEquationsTRVOptions.h"

#include "document/widgets/MDataExchange.h"
#include "generators/trig/TrigOptionsForm.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QSlider>
#include <QVBoxLayout>

namespace {

// Sets only the object name; retranslateUi supplies the text later.
QLabel* namedLabel(QWidget* parent, const char* name)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    return label;
}

} // namespace

// Integer division gives entry bounds 12, 11, 9, 8 and 6 for positions 0-4; for example 3*3/2 = 4,
// so 12 - 4 = 8. The bound is computed before the range check, so an outside position still gets
// 12 - (3*position)/2, and 5 gives 5.
void matrixEquationSizes(int matrixSize, int& minCells, int& maxCells, int& entryBound)
{
    static const int kMin[MMatrixEquationsOptionsRecord::kMaxSize + 1] = {2, 2, 2, 3, 5};
    static const int kMax[MMatrixEquationsOptionsRecord::kMaxSize + 1] = {3, 4, 6, 9, 12};
    // Larger matrices get smaller numbers.
    entryBound = 12 - (3 * matrixSize) / 2;
    // The check has to come before the tables are indexed, because each holds only kMaxSize + 1
    // entries.
    if (matrixSize < 0 || matrixSize > MMatrixEquationsOptionsRecord::kMaxSize) {
        minCells = 3;
        maxCells = 8;
        return;
    }
    minCells = kMin[matrixSize];
    maxCells = kMax[matrixSize];
}

// The last argument of each keepWithin call equals the struct's default for that field: size 1,
// inverse "Sometimes", one step.
void MMatrixEquationsOptionsRecord::normalise()
{
    keepWithin(matrixSize, 0, kMaxSize, 1);
    keepWithin(inverseRequired, 0, 2, 1);
    keepWithin(twoStep, 0, 1, 0);
    includeNoUniqueSolution = zeroOrOne(includeNoUniqueSolution);
    // buildEquation forces a square factor for every no-unique-solution question, so without this
    // clearing "Never" could still produce square factors.
    if (inverseRequired == 0)
        includeNoUniqueSolution = 0;
}

MMatrixEquationsTRVOptions::MMatrixEquationsTRVOptions(QWidget* parent)
    : MStandardQueryOptions(parent)
{
    setObjectName(QStringLiteral("MMatrixEquationsTRVOptions"));
    const MTrigOptionsForm form = buildTrigOptionsForm(this, 450);

    m_optionsGroup = new QGroupBox(this);
    m_optionsGroup->setObjectName(QStringLiteral("groupBox_Options"));
    auto* rows = new QVBoxLayout(m_optionsGroup);
    rows->setSpacing(12);
    auto* sizeGrid = new QGridLayout;
    m_sizeCaption = namedLabel(m_optionsGroup, "label_6");
    m_smallLabel = namedLabel(m_optionsGroup, "label_7");
    m_largeLabel = namedLabel(m_optionsGroup, "label_8");
    sizeSlider = new QSlider(Qt::Horizontal, m_optionsGroup);
    sizeSlider->setObjectName(QStringLiteral("IDC_MATRIXSIZE"));
    sizeGrid->addWidget(m_smallLabel, 0, 1, Qt::AlignLeft);
    sizeGrid->addWidget(m_largeLabel, 0, 2, Qt::AlignRight);
    sizeGrid->addWidget(m_sizeCaption, 1, 0);
    sizeGrid->addWidget(sizeSlider, 1, 1, 1, 2);
    sizeGrid->setColumnStretch(1, 1);
    sizeGrid->setColumnStretch(2, 1);
    rows->addLayout(sizeGrid);

    auto* secondRow = new QHBoxLayout;
    m_inverseGroup = addRadioGroup(this, m_optionsGroup, "groupBox_Inverse_matrices_required",
                                   "buttonGroup9", {"IDC_NEVER", "IDC_SOMETIMES", "IDC_ALWAYS"},
                                   inverseButtons);
    secondRow->addWidget(m_inverseGroup);
    auto* checks = new QVBoxLayout;
    noSolutionBox = addCheckBox(m_optionsGroup, checks, "IDC_NOSOLUTION");
    checks->addStretch(1);
    secondRow->addLayout(checks);
    rows->addLayout(secondRow);
    form.topicPane->addWidget(m_optionsGroup);

    m_complexityGroup = addRadioGroup(this, this, "groupBox_Complexity", "buttonGroup10",
                                      {"IDC_ONESTEP", "IDC_TWOSTEP"}, stepButtons);
    form.topicPane->addWidget(m_complexityGroup);

    retranslateUi();
    resize(897, 517);
    // The slider's range 0..kMaxSize matches the bounds in normalise and the tables of
    // matrixEquationSizes.
    sizeSlider->setRange(0, MMatrixEquationsOptionsRecord::kMaxSize);
    initCommonControls();
}

MMatrixEquationsTRVOptions::~MMatrixEquationsTRVOptions() = default;

void MMatrixEquationsTRVOptions::retranslateUi()
{
    setWindowTitle(tr("Solving Matrix Equations"));
    m_optionsGroup->setTitle(tr("Options"));
    m_sizeCaption->setText(tr("Size of matrices:"));
    m_smallLabel->setText(tr("Small"));
    m_largeLabel->setText(tr("Large"));
    m_inverseGroup->setTitle(tr("Inverse matrices required"));
    inverseButtons[0]->setText(tr("Never"));
    inverseButtons[1]->setText(tr("Sometimes"));
    inverseButtons[2]->setText(tr("Always"));
    noSolutionBox->setText(tr("Include equations with no unique solution"));
    m_complexityGroup->setTitle(tr("Complexity"));
    stepButtons[0]->setText(tr("One-step equations"));
    stepButtons[1]->setText(tr("Two-step equations"));
}

void MMatrixEquationsTRVOptions::DoDataExchange(MDataExchange* dx)
{
    MStandardQueryOptions::DoDataExchange(dx);
    // Each radio group exchanges the checked index through its first button. inverseRequired is
    // 0-2 from Never, Sometimes or Always, and twoStep is 0 or 1 from one or two steps.
    exchangeSliderValue(dx, sizeSlider, &record.matrixSize);
    exchangeRadioIndex(dx, inverseButtons[0], &record.inverseRequired);
    exchangeRadioIndex(dx, stepButtons[0], &record.twoStep);
    exchangeCheckInt(dx, noSolutionBox, &record.includeNoUniqueSolution);
}

void MMatrixEquationsTRVOptions::setEasyOptions()
{
    // The fields in order are matrixSize, inverseRequired, twoStep and includeNoUniqueSolution:
    // here the smallest size, no square factors, one step and no singular cases.
    record = MMatrixEquationsOptionsRecord{0, 0, 0, 0};
}

void MMatrixEquationsTRVOptions::setMediumOptions()
{
    // Size 1, square factors always, one step, and singular cases allowed.
    record = MMatrixEquationsOptionsRecord{1, 2, 0, 1};
}

void MMatrixEquationsTRVOptions::setHardOptions()
{
    // Size 2, square factors sometimes, two steps, and singular cases allowed.
    record = MMatrixEquationsOptionsRecord{2, 1, 1, 1};
}

void MMatrixEquationsTRVOptions::updateEnabling()
{
    // Reads the controls into record first so the test sees the radio choice just made.
    UpdateData(true);
    if (record.inverseRequired == 0) {
        record.includeNoUniqueSolution = 0;
        noSolutionBox->setChecked(false);
        noSolutionBox->setEnabled(false);
    } else {
        noSolutionBox->setEnabled(true);
    }
}

void MMatrixEquationsTRVOptions::optionsChanged()
{
    updateEnabling();
    // Reads again after updateEnabling may have unchecked the box, so the examples are built with
    // the cleared value.
    UpdateData(true);
    updateExamples();
}
