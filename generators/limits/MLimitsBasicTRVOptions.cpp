/*
 * Holds and edits the options of the direct-evaluation limit questions. The record keeps six kind
 * flags, the half-value flag and two graph flags. kindFields and kKindNames tie each kind index to
 * its field and its box, so the constructor, DoDataExchange and applyPreset walk the kinds in one
 * loop. normalise works on the record and validateOptions on the controls, and both keep the same
 * two rules. Some kind stays on, with quadratic or cubic as the fallback, and there is no function
 * graph without a blank graph.
 */
#include "generators/limits/MLimitsBasicTRVOptions.h"

#include "document/widgets/MDataExchange.h"
#include "generators/trig/TrigOptionsForm.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {

// The kind flags in the order of the boxes.
int* kindFields(MLimitsBasicTRVOptionsRecord& r, int i)
{
    // The array is rebuilt on each call from r's addresses. i must lie in 0 to kKindCount - 1, and
    // the order must match kKindNames, the box texts and the generator's kind constants.
    int* fields[MLimitsBasicTRVOptionsRecord::kKindCount] = {
        &r.m_bConstant, &r.m_bLinear, &r.m_bPolynomial, &r.m_bRadical, &r.m_bRational, &r.m_bTrig};
    return fields[i];
}

// Object names of the kind boxes, in the same order as kindFields.
const char* const kKindNames[MLimitsBasicTRVOptionsRecord::kKindCount] = {
    "checkBoxConstant",    "IDC_CHECK_LINEAR",          "IDC_CHECK_POLYNOMIAL",
    "IDC_CHECK_COMPOSITE", "IDC_CHECK_QUOTIENT_DIRECT", "IDC_CHECK_TRIG"};

} // namespace

bool MLimitsBasicTRVOptionsRecord::anyKind() const
{
    return m_bConstant || m_bLinear || m_bPolynomial || m_bRadical || m_bRational || m_bTrig;
}

void MLimitsBasicTRVOptionsRecord::normalise()
{
    m_bHalfValues = zeroOrOne(m_bHalfValues);
    m_bBlankGraph = zeroOrOne(m_bBlankGraph);
    m_bFunctionGraph = zeroOrOne(m_bFunctionGraph);
    for (int i = 0; i < kKindCount; ++i)
        *kindFields(*this, i) = zeroOrOne(*kindFields(*this, i));
    // With every kind off no question can be drawn, so quadratic or cubic is turned on.
    if (!anyKind())
        m_bPolynomial = 1;
    if (!m_bBlankGraph)
        m_bFunctionGraph = 0;
}

bool MLimitsBasicTRVOptionsRecord::operator==(const MLimitsBasicTRVOptionsRecord& other) const
{
    // Every field is compared, m_nSpare and m_strRange too, though the dialog has no control for
    // them.
    return m_nSpare == other.m_nSpare && m_strRange == other.m_strRange &&
           m_bHalfValues == other.m_bHalfValues && m_bBlankGraph == other.m_bBlankGraph &&
           m_bConstant == other.m_bConstant && m_bLinear == other.m_bLinear &&
           m_bPolynomial == other.m_bPolynomial && m_bRadical == other.m_bRadical &&
           m_bRational == other.m_bRational && m_bTrig == other.m_bTrig &&
           m_bFunctionGraph == other.m_bFunctionGraph;
}

MLimitsBasicTRVOptions::MLimitsBasicTRVOptions(QWidget* parent) : MStandardQueryOptions(parent)
{
    setObjectName(QStringLiteral("MLimitsBasicTRVOptions"));
    const MTrigOptionsForm form = buildTrigOptionsForm(this, 550);

    optionsGroup = new QGroupBox(this);
    optionsGroup->setObjectName(QStringLiteral("groupBox_Options"));
    auto* graphs = new QVBoxLayout(optionsGroup);
    graphs->setObjectName(QStringLiteral("verticalLayout_2"));
    blankGraphBox = addCheckBox(optionsGroup, graphs, "IDC_CHECK_GRAPH");
    functionGraphBox = addCheckBox(optionsGroup, graphs, "IDC_CHECK_FUNCTION");
    form.topicPane->addWidget(optionsGroup);

    complexityGroup = new QGroupBox(this);
    complexityGroup->setObjectName(QStringLiteral("groupBox_Complexity"));
    auto* row = new QHBoxLayout(complexityGroup);
    row->setObjectName(QStringLiteral("horizontalLayout"));
    auto* first = new QVBoxLayout;
    first->setObjectName(QStringLiteral("verticalLayout"));
    auto* second = new QVBoxLayout;
    second->setObjectName(QStringLiteral("verticalLayout_3"));
    for (int i = 0; i < MLimitsBasicTRVOptionsRecord::kKindCount; ++i)
        kindBoxes[i] = addCheckBox(complexityGroup, i < 3 ? first : second, kKindNames[i]);
    row->addLayout(first);
    row->addLayout(second);
    form.topicPane->addWidget(complexityGroup);

    retranslateUi();
    resize(1016, 617);
    initCommonControls();
}

MLimitsBasicTRVOptions::~MLimitsBasicTRVOptions() = default;

void MLimitsBasicTRVOptions::retranslateUi()
{
    setWindowTitle(tr("Limits by Direct Evaluation"));
    optionsGroup->setTitle(tr("Options"));
    complexityGroup->setTitle(tr("Complexity"));
    blankGraphBox->setText(tr("Provide a blank graph"));
    functionGraphBox->setText(tr("Provide a graph of the function"));
    const char* texts[MLimitsBasicTRVOptionsRecord::kKindCount] = {
        "Constant", "Linear", "Quadratic or cubic", "Radical", "Rational", "Trigonometric"};
    for (int i = 0; i < MLimitsBasicTRVOptionsRecord::kKindCount; ++i)
        kindBoxes[i]->setText(tr(texts[i]));
}

void MLimitsBasicTRVOptions::DoDataExchange(MDataExchange* dx)
{
    MStandardQueryOptions::DoDataExchange(dx);
    exchangeCheckInt(dx, blankGraphBox, &record.m_bBlankGraph);
    exchangeCheckInt(dx, functionGraphBox, &record.m_bFunctionGraph);
    for (int i = 0; i < MLimitsBasicTRVOptionsRecord::kKindCount; ++i)
        exchangeCheckInt(dx, kindBoxes[i], kindFields(record, i));
}

void MLimitsBasicTRVOptions::validateOptions()
{
    UpdateData(true);
    // Both the record and box 2 are set, so the fallback holds whether or not the next read
    // happens.
    if (!record.anyKind()) {
        record.m_bPolynomial = 1;
        kindBoxes[2]->setChecked(true);
    }
    // Reads the controls again so the graph check below uses their current state.
    UpdateData(true);
    if (!record.m_bBlankGraph) {
        functionGraphBox->setChecked(false);
        functionGraphBox->setEnabled(false);
    } else {
        functionGraphBox->setEnabled(true);
    }
}

void MLimitsBasicTRVOptions::optionsChanged()
{
    validateOptions();
    // This last read picks up the cleared function-graph box before the examples are redrawn.
    UpdateData(true);
    updateExamples();
}

void MLimitsBasicTRVOptions::applyPreset(
    const int (&kinds)[MLimitsBasicTRVOptionsRecord::kKindCount])
{
    // Presets set only the range, the half values and the kinds; both graph flags keep the user's
    // choice. Each preset turns on two kinds: easy gives constant and linear, medium gives
    // quadratic or cubic and radical, and hard gives rational and trigonometric.
    record.m_strRange = CString("5");
    record.m_bHalfValues = 0;
    for (int i = 0; i < MLimitsBasicTRVOptionsRecord::kKindCount; ++i)
        *kindFields(record, i) = kinds[i];
}

void MLimitsBasicTRVOptions::setEasyOptions()
{
    applyPreset({1, 1, 0, 0, 0, 0});
}

void MLimitsBasicTRVOptions::setMediumOptions()
{
    applyPreset({0, 0, 1, 1, 0, 0});
}

void MLimitsBasicTRVOptions::setHardOptions()
{
    applyPreset({0, 0, 0, 0, 1, 1});
}
