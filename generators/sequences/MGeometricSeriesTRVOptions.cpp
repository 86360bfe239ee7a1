/*
 * Holds the options of the geometric-series topic and the dialog that edits them. The record
 * stores the series kind, one given form for each of four kinds and the integers-only flag, and
 * normalise() holds each of them in range. The dialog shows five exclusive kind buttons, with a
 * combo under each of the first four for its given form. On each change the dialog reads the
 * widgets, normalises the record and enables only the selected kind's combo and, where the kind
 * allows it, the integers box. It then writes the record back and refreshes the examples.
 */
#include "generators/sequences/MGeometricSeriesTRVOptions.h"

#include "document/widgets/MDataExchange.h"
#include "generators/trig/TrigOptionsForm.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QVBoxLayout>

#include <tuple>

void MGeometricSeriesOptionsRecord::normalise()
{
    // Each field is held within its enum's range, with the last argument as the value it takes
    // otherwise: finite questions fall back to the series beginning, convergence to the beginning
    // and infinite evaluation to sigma notation.
    keepWithin(seriesKind, kEvaluateFinite, kRatioFromSum, kEvaluateFinite);
    keepWithin(finiteGiven, kRelatedSequence, kFiniteBeginning, kFiniteBeginning);
    keepWithin(lengthGiven, kLengthFirstRatio, kLengthSigma, kLengthFirstRatio);
    keepWithin(convergeGiven, kInfiniteFirstRatio, kInfiniteSigma, kInfiniteBeginning);
    keepWithin(infiniteGiven, kInfiniteFirstRatio, kInfiniteSigma, kInfiniteSigma);
    // The flag is forced to 0 for kinds that do not allow it, so a hidden value never reaches the
    // generator.
    integersOnly = allowsIntegersOnly(seriesKind) ? zeroOrOne(integersOnly) : 0;
}

bool MGeometricSeriesOptionsRecord::operator==(const MGeometricSeriesOptionsRecord& other) const
{
    // Covers all six fields; a new field must be added here too.
    auto fields = [](const MGeometricSeriesOptionsRecord& r) {
        return std::tie(r.seriesKind, r.finiteGiven, r.lengthGiven, r.convergeGiven,
                        r.infiniteGiven, r.integersOnly);
    };
    return fields(*this) == fields(other);
}

namespace {

// A combo box indented below its radio button.
QComboBox* indentedCombo(QWidget* parent, QBoxLayout* column, const char* name)
{
    // A 20-pixel indent, with stretch factor 1 so the combo fills the rest of the row.
    auto* row = new QHBoxLayout;
    row->addSpacing(20);
    auto* combo = new QComboBox(parent);
    combo->setObjectName(QLatin1String(name));
    row->addWidget(combo, 1);
    column->addLayout(row);
    return combo;
}

} // namespace

MGeometricSeriesTRVOptions::MGeometricSeriesTRVOptions(QWidget* parent)
    : MStandardQueryOptions(parent)
{
    setObjectName(QStringLiteral("MGeometricSeriesTRVOptions"));
    const MTrigOptionsForm form = buildTrigOptionsForm(this, 380);

    optionsGroup = new QGroupBox(this);
    optionsGroup->setObjectName(QStringLiteral("groupBox_Options"));
    auto* optionsColumn = new QVBoxLayout(optionsGroup);
    integersBox = addCheckBox(optionsGroup, optionsColumn, "IDC_INTEGER");
    form.topicPane->addWidget(optionsGroup);

    complexityGroup = new QGroupBox(this);
    complexityGroup->setObjectName(QStringLiteral("groupBox_Complexity"));
    auto* column = new QVBoxLayout(complexityGroup);
    // The button group makes the five kind buttons exclusive, so seriesKind is always one index.
    auto* kinds = new QButtonGroup(this);
    kinds->setObjectName(QStringLiteral("buttonGroup_Kind"));
    const char* const buttonNames[] = {"IDC_EVALUATE", "IDC_FINDLENGTH", "IDC_CONVERGE",
                                       "IDC_EVALINFINITE", "IDC_RATIO"};
    const char* const comboNames[] = {"IDC_EVALCOMBO", "IDC_LENCOMBO", "IDC_CONVERGECOMBO",
                                      "IDC_INFCOMBO"};
    // The buttons follow the series kinds in order, and only the first four kinds have a given
    // form, so the ratio button gets no combo.
    for (int kind = 0; kind < 5; ++kind) {
        kindButtons[kind] = new QRadioButton(complexityGroup);
        kindButtons[kind]->setObjectName(QLatin1String(buttonNames[kind]));
        kinds->addButton(kindButtons[kind]);
        column->addWidget(kindButtons[kind]);
        // givenCombos[kind] sits under kindButtons[kind], an index match that optionsChanged()
        // relies on.
        if (kind < 4)
            givenCombos[kind] = indentedCombo(complexityGroup, column, comboNames[kind]);
    }
    // A fresh dialog starts on the first kind until the data exchange loads the record.
    kindButtons[0]->setChecked(true);
    form.topicPane->addWidget(complexityGroup);
    form.topicPane->addStretch(1);

    // The items below are added after the texts are set, and in each enum's order, because each
    // combo index is stored directly as the matching record field.
    retranslateUi();
    // The list items are the topic's own words, not translated.
    for (const char* item :
         {"The related sequence", "Sigma notation", "First term, last term, common ratio",
          "First term, last term, common ratio, number of terms",
          "First term, common ratio, number of terms", "Beginning of series, number of terms"})
        givenCombos[0]->addItem(QString::fromLatin1(item));
    for (const char* item : {"First term, common ratio, value of series [exponential]",
                             "Beginning of series, value of series [exponential]",
                             "Sigma notation, value of series [exponential]"})
        givenCombos[1]->addItem(QString::fromLatin1(item));
    // Convergence and infinite evaluation share one given-form list, in the order of
    // kInfiniteFirstRatio, kInfiniteBeginning, kInfiniteSigma.
    for (QComboBox* combo : {givenCombos[2], givenCombos[3]})
        for (const char* item : {"First term, common ratio", "Beginning of series", "Sigma notation"})
            combo->addItem(QString::fromLatin1(item));
    resize(966, 480);
    initCommonControls();
}

MGeometricSeriesTRVOptions::~MGeometricSeriesTRVOptions() = default;

void MGeometricSeriesTRVOptions::retranslateUi()
{
    setWindowTitle(tr("Geometric Series"));
    optionsGroup->setTitle(tr("Options"));
    integersBox->setText(tr("Series of integers only"));
    complexityGroup->setTitle(tr("Complexity"));
    kindButtons[0]->setText(tr("Evaluate a finite series given:"));
    kindButtons[1]->setText(tr("Find the number of terms in a series given:"));
    kindButtons[2]->setText(tr("Determine if an infinite series converges given:"));
    kindButtons[3]->setText(tr("Evaluate an infinite series given:"));
    kindButtons[4]->setText(
        tr("Find the common ratio of an infinite series given first term and sum"));
}

void MGeometricSeriesTRVOptions::DoDataExchange(MDataExchange* dx)
{
    MStandardQueryOptions::DoDataExchange(dx);
    // seriesKind is the index of the checked button among the five that start at kindButtons[0].
    exchangeRadioIndex(dx, kindButtons[0], &record.seriesKind);
    exchangeComboIndex(dx, givenCombos[0], &record.finiteGiven);
    exchangeComboIndex(dx, givenCombos[1], &record.lengthGiven);
    exchangeComboIndex(dx, givenCombos[2], &record.convergeGiven);
    exchangeComboIndex(dx, givenCombos[3], &record.infiniteGiven);
    exchangeCheckInt(dx, integersBox, &record.integersOnly);
}

void MGeometricSeriesTRVOptions::optionsChanged()
{
    // Reads, normalises and writes back, so an out-of-range value or a disallowed integers flag is
    // corrected in the widgets too.
    UpdateData(true);
    record.normalise();
    // Only the combo under the selected kind is enabled; the ratio kind (4) leaves all four
    // disabled.
    for (int kind = 0; kind < 4; ++kind)
        givenCombos[kind]->setEnabled(record.seriesKind == kind);
    integersBox->setEnabled(MGeometricSeriesOptionsRecord::allowsIntegersOnly(record.seriesKind));
    UpdateData(false);
    updateExamples();
}

// The presets set only the kind, its given form and integersOnly, so the other given forms keep
// their current values.
void MGeometricSeriesTRVOptions::setEasyOptions()
{
    record.seriesKind = MGeometricSeriesOptionsRecord::kEvaluateFinite;
    record.finiteGiven = MGeometricSeriesOptionsRecord::kRelatedSequence;
    record.integersOnly = 1;
}

void MGeometricSeriesTRVOptions::setMediumOptions()
{
    record.seriesKind = MGeometricSeriesOptionsRecord::kEvaluateFinite;
    record.finiteGiven = MGeometricSeriesOptionsRecord::kFiniteSigma;
    record.integersOnly = 0;
}

void MGeometricSeriesTRVOptions::setHardOptions()
{
    record.seriesKind = MGeometricSeriesOptionsRecord::kNumberOfTerms;
    record.lengthGiven = MGeometricSeriesOptionsRecord::kLengthSigma;
    record.integersOnly = 0;
}
