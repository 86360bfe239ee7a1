/*
 * Builds the options dialog for matrix operations, keeps its controls in step with
 * MMatrixOperationsOptionsRecord, and maps the size slider to the cell bounds the generator uses.
 * The constructor places the widgets in the topic pane of the shared trig options form. It must
 * create every widget before retranslateUi, which sets text on all of them. DoDataExchange moves
 * values between the controls and record. optionsChanged runs validateOptions, which reads the
 * controls, repairs both record and controls to the dialog's rules, then reads them again and
 * refreshes the examples. normalise applies the same rules to a record outside the dialog.
 */
#include "generators/matrices/MMatrixOperationsTRVOptions.h"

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

// Labels start with no text; retranslateUi fills it in.
QLabel* namedLabel(QWidget* parent, const char* name)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    return label;
}

} // namespace

void matrixCellBounds(int matrixSize, int& minCells, int& maxCells)
{
    // Both tables are indexed by slider position 0 to kMaxSize. Position 2 gives 3-8 cells, which
    // allows 1x3 and 2x4 but not 3x3.
    static const int kMin[MMatrixOperationsOptionsRecord::kMaxSize + 1] = {2, 2, 3, 3, 5};
    static const int kMax[MMatrixOperationsOptionsRecord::kMaxSize + 1] = {4, 6, 8, 9, 12};
    // The range check keeps a bad position from indexing past the tables.
    if (matrixSize < 0 || matrixSize > MMatrixOperationsOptionsRecord::kMaxSize) {
        minCells = 3;
        maxCells = 8;
        return;
    }
    minCells = kMin[matrixSize];
    maxCells = kMax[matrixSize];
}

void MMatrixOperationsOptionsRecord::normalise()
{
    // A value outside its range takes the fallback passed last; a matrixSize of 7, for example,
    // becomes 1.
    includeAddSub = zeroOrOne(includeAddSub);
    keepWithin(matrixType, 0, 2, 0);
    includeScalarMult = zeroOrOne(includeScalarMult);
    includeMatrixMult = zeroOrOne(includeMatrixMult);
    includeUndefined = zeroOrOne(includeUndefined);
    keepWithin(complexity, 0, 2, 0);
    keepWithin(matrixSize, 0, kMaxSize, 1);
    // The empty operation set is repaired first, so onlyScalar sees the final flags.
    if (!includeAddSub && !includeScalarMult && !includeMatrixMult)
        includeAddSub = 1;
    if (onlyScalar())
        includeUndefined = 0;
}

MMatrixOperationsTRVOptions::MMatrixOperationsTRVOptions(QWidget* parent)
    : MStandardQueryOptions(parent)
{
    setObjectName(QStringLiteral("MMatrixOperationsTRVOptions"));
    const MTrigOptionsForm form = buildTrigOptionsForm(this, 450);

    m_optionsGroup = new QGroupBox(this);
    m_optionsGroup->setObjectName(QStringLiteral("groupBox_Options"));
    auto* rows = new QVBoxLayout(m_optionsGroup);
    rows->setSpacing(12);
    auto* sizeGrid = new QGridLayout;
    m_sizeCaption = namedLabel(m_optionsGroup, "label_1");
    m_smallLabel = namedLabel(m_optionsGroup, "label_2");
    m_largeLabel = namedLabel(m_optionsGroup, "label_3");
    sizeSlider = new QSlider(Qt::Horizontal, m_optionsGroup);
    sizeSlider->setObjectName(QStringLiteral("IDC_MATRIXSIZE"));
    sizeGrid->addWidget(m_sizeCaption, 0, 0, 1, 2);
    sizeGrid->addWidget(m_smallLabel, 1, 0, Qt::AlignLeft);
    sizeGrid->addWidget(m_largeLabel, 1, 1, Qt::AlignRight);
    sizeGrid->addWidget(sizeSlider, 2, 0, 1, 2);
    rows->addLayout(sizeGrid);

    auto* choiceRow = new QHBoxLayout;
    m_operationsGroup = new QGroupBox(m_optionsGroup);
    m_operationsGroup->setObjectName(QStringLiteral("groupBox_Operations"));
    auto* operations = new QVBoxLayout(m_operationsGroup);
    addSubBox = addCheckBox(m_operationsGroup, operations, "IDC_ADDORSUB");
    scalarBox = addCheckBox(m_operationsGroup, operations, "IDC_SCALARMULT");
    productBox = addCheckBox(m_operationsGroup, operations, "IDC_MATRIXMULT");
    choiceRow->addWidget(m_operationsGroup);
    auto* typeColumn = new QVBoxLayout;
    // addRadioGroup fills typeButtons in order, so the radio indexes 0-2 match matrixType.
    m_typeGroup = addRadioGroup(this, m_optionsGroup, "groupBox_Matrix_type", "buttonGroup1",
                                {"IDC_NUMERIC", "IDC_ALGEBRAIC", "IDC_EITHER"}, typeButtons);
    typeColumn->addWidget(m_typeGroup);
    undefinedBox = addCheckBox(m_optionsGroup, typeColumn, "IDC_SPECIALCASES");
    choiceRow->addLayout(typeColumn);
    rows->addLayout(choiceRow);
    form.topicPane->addWidget(m_optionsGroup);

    m_complexityGroup = addRadioGroup(this, this, "groupBox_Complexity", "buttonGroup2",
                                      {"IDC_ONEOP", "IDC_ONETWO", "IDC_TWO"}, complexityButtons);
    form.topicPane->addWidget(m_complexityGroup);

    // retranslateUi uses every control, so it runs after all of them exist. The slider range 0 to
    // kMaxSize matches the tables of matrixCellBounds.
    retranslateUi();
    resize(897, 517);
    sizeSlider->setRange(0, MMatrixOperationsOptionsRecord::kMaxSize);
    initCommonControls();
}

MMatrixOperationsTRVOptions::~MMatrixOperationsTRVOptions() = default;

void MMatrixOperationsTRVOptions::retranslateUi()
{
    setWindowTitle(tr("Matrix Operations"));
    m_optionsGroup->setTitle(tr("Options"));
    m_sizeCaption->setText(tr("Size of matrices:"));
    m_smallLabel->setText(tr("Small"));
    m_largeLabel->setText(tr("Large"));
    m_operationsGroup->setTitle(tr("Operations"));
    addSubBox->setText(tr("Addition / subtraction"));
    scalarBox->setText(tr("Scalar multiplication"));
    productBox->setText(tr("Matrix multiplication"));
    m_typeGroup->setTitle(tr("Matrix type"));
    typeButtons[0]->setText(tr("Numeric"));
    typeButtons[1]->setText(tr("Algebraic"));
    typeButtons[2]->setText(tr("Either"));
    undefinedBox->setText(tr("Include undefined expressions"));
    m_complexityGroup->setTitle(tr("Complexity"));
    complexityButtons[0]->setText(tr("One operation"));
    complexityButtons[1]->setText(tr("One or two operations"));
    complexityButtons[2]->setText(tr("Two operations"));
}

void MMatrixOperationsTRVOptions::DoDataExchange(MDataExchange* dx)
{
    MStandardQueryOptions::DoDataExchange(dx);
    exchangeCheckInt(dx, addSubBox, &record.includeAddSub);
    exchangeCheckInt(dx, scalarBox, &record.includeScalarMult);
    exchangeCheckInt(dx, productBox, &record.includeMatrixMult);
    exchangeCheckInt(dx, undefinedBox, &record.includeUndefined);
    // Each radio exchange takes the group's first button, and the order of the buttons gives the
    // stored index.
    exchangeRadioIndex(dx, complexityButtons[0], &record.complexity);
    exchangeRadioIndex(dx, typeButtons[0], &record.matrixType);
    exchangeSliderValue(dx, sizeSlider, &record.matrixSize);
}

void MMatrixOperationsTRVOptions::setEasyOptions()
{
    // The fields go in the record's order: includeAddSub, matrixType, includeScalarMult,
    // includeMatrixMult, includeUndefined, complexity, matrixSize. Easy is add/sub and scalar on
    // numeric matrices, one operation, size 1.
    record = MMatrixOperationsOptionsRecord{1, 0, 1, 0, 0, 0, 1};
}

void MMatrixOperationsTRVOptions::setMediumOptions()
{
    // Products only, numeric, undefined expressions on, one operation, size 2.
    record = MMatrixOperationsOptionsRecord{0, 0, 0, 1, 1, 0, 2};
}

void MMatrixOperationsTRVOptions::setHardOptions()
{
    // All three operations, numeric, undefined expressions on, two operations, size 1.
    record = MMatrixOperationsOptionsRecord{1, 0, 1, 1, 1, 2, 1};
}

void MMatrixOperationsTRVOptions::validateOptions()
{
    // The controls are read first so that the repairs act on what the user set; each repair is
    // written to both the record and its control.
    UpdateData(true);
    if (!record.includeAddSub && !record.includeScalarMult && !record.includeMatrixMult) {
        record.includeAddSub = 1;
        addSubBox->setChecked(true);
    }
    if (record.onlyScalar()) {
        record.includeUndefined = 0;
        undefinedBox->setChecked(false);
        undefinedBox->setEnabled(false);
    } else {
        undefinedBox->setEnabled(true);
    }
}

void MMatrixOperationsTRVOptions::optionsChanged()
{
    validateOptions();
    // Reads again so that record matches the controls validateOptions changed before
    // updateExamples runs.
    UpdateData(true);
    updateExamples();
}
