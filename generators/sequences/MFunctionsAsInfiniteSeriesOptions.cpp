/*
 * Builds the options dialog for the power-series and complex-number topic and keeps its record
 * consistent. The constructor lays out one group with the other-bases box and one group with a
 * radio button for each of the eight kinds, with the two graph boxes and a separator inserted
 * right after the first button. DoDataExchange moves the controls to and from the record.
 * optionsChanged pulls the controls into the record, normalises it, enables only the boxes the
 * chosen kind uses, and then pushes the corrected record back. The easy, medium and hard presets
 * write the record directly.
 */
#include "generators/sequences/MFunctionsAsInfiniteSeriesOptions.h"

#include "document/widgets/MDataExchange.h"
#include "generators/trig/TrigOptionsForm.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QVBoxLayout>

// Clamps the kind into the radio group's range, so 9 becomes 7 and -1 becomes 0. It then clears
// the flags that the chosen kind cannot use. For example, kind 3, which is below kFromExponential,
// loses the other-bases flag.
void MFunctionsAsInfiniteSeriesOptionsRecord::normalise()
{
    // Every kind past the last is the hard equation, and nothing comes
    // before the power series.
    if (m_nKind < kPowerSeries)
        m_nKind = kPowerSeries;
    if (m_nKind > kHardEquation)
        m_nKind = kHardEquation;
    if (m_nKind == kPowerSeries && !m_bGraphPartialSum)
        m_bBlankGraph = false;
    if (!allowsOtherBases(m_nKind))
        m_bOtherBases = false;
}

// Compares the same four fields that forEachField visits, so two records are equal exactly when
// they would serialise alike.
bool MFunctionsAsInfiniteSeriesOptionsRecord::operator==(
    const MFunctionsAsInfiniteSeriesOptionsRecord& other) const
{
    return m_bBlankGraph == other.m_bBlankGraph && m_bOtherBases == other.m_bOtherBases &&
           m_bGraphPartialSum == other.m_bGraphPartialSum && m_nKind == other.m_nKind;
}

MFunctionsAsInfiniteSeriesOptions::MFunctionsAsInfiniteSeriesOptions(QWidget* parent)
    : MStandardQueryOptions(parent)
{
    setObjectName(QStringLiteral("MFunctionsAsInfiniteSeriesOptions"));
    // The shared form supplies topicPane, which receives both group boxes and the closing stretch.
    const MTrigOptionsForm form = buildTrigOptionsForm(this, 520);

    optionsGroup = new QGroupBox(this);
    optionsGroup->setObjectName(QStringLiteral("groupBox_Options"));
    auto* optionsColumn = new QVBoxLayout(optionsGroup);
    otherBasesBox = addCheckBox(optionsGroup, optionsColumn, "otherBasesToo");
    form.topicPane->addWidget(optionsGroup);

    complexityGroup = new QGroupBox(this);
    complexityGroup->setObjectName(QStringLiteral("groupBox_Complexity"));
    auto* column = new QVBoxLayout(complexityGroup);
    auto* kinds = new QButtonGroup(this);
    kinds->setObjectName(QStringLiteral("buttonGroup"));
    // The position of each name is the index that DoDataExchange stores in m_nKind, so this order
    // must match the Kind enum from kPowerSeries (0) to kHardEquation (7).
    const char* const names[8] = {"findPowerSeries",   "findPowerOfE",        "approxSineCosine",
                                  "toExponentialForm", "fromExponentialForm", "evalNegativeLog",
                                  "solveLogEquation",  "hardLogEquation"};
    for (int i = 0; i < 8; ++i) {
        kindButtons[i] = addRadioButton(complexityGroup, kinds, names[i], QString());
        if (i != 0)
            continue;
        // The graph boxes belong to the power series, just under it.
        for (QCheckBox** box : {&graphFunctionBox, &blankGraphBox}) {
            auto* row = new QHBoxLayout;
            row->addSpacing(16);
            *box =
                addCheckBox(complexityGroup, row,
                            box == &graphFunctionBox ? "alsoGraphFunction" : "provideBlankGraph");
            column->addLayout(row);
        }
        // A sunken horizontal line separates the power-series block, with its two indented boxes,
        // from the remaining kinds.
        auto* line = new QFrame(complexityGroup);
        line->setObjectName(QStringLiteral("line"));
        line->setFrameShape(QFrame::HLine);
        line->setFrameShadow(QFrame::Sunken);
        column->addWidget(line);
    }
    form.topicPane->addWidget(complexityGroup);
    form.topicPane->addStretch(1);

    // This call must come after every widget exists, because it sets text through each pointer
    // without checking it.
    retranslateUi();
    resize(900, 620);
    initCommonControls();
}

MFunctionsAsInfiniteSeriesOptions::~MFunctionsAsInfiniteSeriesOptions() = default;

void MFunctionsAsInfiniteSeriesOptions::retranslateUi()
{
    setWindowTitle(tr("Functions as Infinite Series"));
    optionsGroup->setTitle(tr("Options"));
    otherBasesBox->setText(tr("Use bases other than e"));
    complexityGroup->setTitle(tr("Complexity"));
    kindButtons[0]->setText(tr("Find a power series for a given function"));
    kindButtons[1]->setText(tr("Approximate a power of e"));
    kindButtons[2]->setText(tr("Approximate a value of sine or cosine"));
    kindButtons[3]->setText(tr("Convert a complex number from rectangular to exponential form"));
    kindButtons[4]->setText(
        tr("Convert a complex number from exponential form to rectangular form"));
    kindButtons[5]->setText(tr("Evaluate the log of a negative number"));
    kindButtons[6]->setText(tr("Solve a logarithmic equation over the complex numbers"));
    kindButtons[7]->setText(
        tr("Solve a log equation which requires factoring over the complex numbers"));
    graphFunctionBox->setText(tr("Also graph function and partial sum"));
    blankGraphBox->setText(tr("Provide a blank graph"));
}

void MFunctionsAsInfiniteSeriesOptions::DoDataExchange(MDataExchange* dx)
{
    MStandardQueryOptions::DoDataExchange(dx);
    exchangeCheckBool(dx, blankGraphBox, &record.m_bBlankGraph);
    exchangeCheckBool(dx, otherBasesBox, &record.m_bOtherBases);
    exchangeCheckBool(dx, graphFunctionBox, &record.m_bGraphPartialSum);
    // The checked button's offset from kindButtons[0] becomes m_nKind, which depends on the button
    // order set in the constructor.
    exchangeRadioIndex(dx, kindButtons[0], &record.m_nKind);
}

void MFunctionsAsInfiniteSeriesOptions::optionsChanged()
{
    // The record is read from the controls, corrected, and then written back by UpdateData(false),
    // so a flag that normalise cleared also shows as unchecked.
    UpdateData(true);
    record.normalise();
    const bool series = record.m_nKind == MFunctionsAsInfiniteSeriesOptionsRecord::kPowerSeries;
    graphFunctionBox->setEnabled(series);
    // The blank graph makes sense only when a graph is drawn, so it needs both the power-series
    // kind and the graph box.
    blankGraphBox->setEnabled(series && record.m_bGraphPartialSum);
    otherBasesBox->setEnabled(
        MFunctionsAsInfiniteSeriesOptionsRecord::allowsOtherBases(record.m_nKind));
    UpdateData(false);
    updateExamples();
}

// Easy asks for powers of e with no graphs and only base e.
void MFunctionsAsInfiniteSeriesOptions::setEasyOptions()
{
    record.m_bBlankGraph = false;
    record.m_bOtherBases = false;
    record.m_bGraphPartialSum = false;
    record.m_nKind = MFunctionsAsInfiniteSeriesOptionsRecord::kPowerOfE;
}

// Medium asks for conversions from rectangular to exponential form.
void MFunctionsAsInfiniteSeriesOptions::setMediumOptions()
{
    record.m_bBlankGraph = false;
    record.m_bOtherBases = false;
    record.m_bGraphPartialSum = false;
    record.m_nKind = MFunctionsAsInfiniteSeriesOptionsRecord::kToExponential;
}

// Hard asks for power series with the graph and a blank graph. This combination already satisfies
// normalise.
void MFunctionsAsInfiniteSeriesOptions::setHardOptions()
{
    record.m_bBlankGraph = true;
    record.m_bOtherBases = false;
    record.m_bGraphPartialSum = true;
    record.m_nKind = MFunctionsAsInfiniteSeriesOptionsRecord::kPowerSeries;
}
