/*
 * Holds the form shared by the two rates-of-change dialogs, together with the record's
 * normalisation. The base constructor builds the notation, function-kind, graph and complexity
 * controls from the names in FormNames. Each subclass constructor then sets its texts through
 * retranslateUi, which calls retranslateCommon, and runs initCommonControls. Every read and write
 * of the record goes through the virtual rates(), so the shared code works on whichever record the
 * subclass holds. optionsChanged reads the controls, applies the dependent rules, reads them again
 * and refreshes the examples.
 */
#include "generators/calculus/MRatesOfChangeOptions.h"

#include "document/widgets/MDataExchange.h"
#include "generators/trig/TrigOptionsForm.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QSpacerItem>
#include <QVBoxLayout>

void MDifferentiationInstROCTRVOptionsRecord::normaliseWith(int defaultNotation)
{
    // The fallback notation depends on the dialog: the instantaneous form passes kNotationY and
    // the average form passes kNotationFunction. A stored 3 therefore becomes "f(x) =" in the
    // average form.
    keepWithin(notation, kNotationY, kNotationEither, defaultNotation);
    quadratic = zeroOrOne(quadratic);
    rational = zeroOrOne(rational);
    // This check comes after both flags are reduced to 0 or 1, so a record with both kinds cleared
    // gets quadratics.
    if (!quadratic && !rational)
        quadratic = 1;
    provideGraph = zeroOrOne(provideGraph);
    // graphOfFunction is normalised only when the graph paper is on; otherwise it is forced to 0.
    graphOfFunction = provideGraph ? zeroOrOne(graphOfFunction) : 0;
    keepWithin(complexity, kRate, kLine, kRate);
}

bool MDifferentiationInstROCTRVOptionsRecord::operator==(
    const MDifferentiationInstROCTRVOptionsRecord& other) const
{
    // Every stored field is compared, including reservedOption, which no control sets.
    return notation == other.notation && reservedOption == other.reservedOption &&
           quadratic == other.quadratic && rational == other.rational &&
           provideGraph == other.provideGraph && complexity == other.complexity &&
           graphOfFunction == other.graphOfFunction;
}

MRatesOfChangeOptions::MRatesOfChangeOptions(QWidget* parent, const char* className,
                                             const FormNames& names)
    : MStandardQueryOptions(parent)
{
    // className becomes the object name, so each subclass's widget carries its own class name.
    setObjectName(QLatin1String(className));
    const MTrigOptionsForm form = buildTrigOptionsForm(this, 500);

    optionsGroup = new QGroupBox(this);
    optionsGroup->setObjectName(QStringLiteral("groupBox_Options"));
    auto* options = new QVBoxLayout(optionsGroup);
    auto* kinds = new QHBoxLayout;
    // The three buttons are created in the order y =, f(x) =, either, which matches notation
    // values 0, 1 and 2.
    notationGroup =
        addRadioGroup(this, optionsGroup, "groupBox", names.notationGroup,
                      {"IDC_FORMATY", "IDC_FORMATFX", "IDC_FORMATBOTH"}, notationButtons);
    kinds->addWidget(notationGroup);

    functionsGroup = new QGroupBox(optionsGroup);
    functionsGroup->setObjectName(QStringLiteral("groupBox_2"));
    auto* functions = new QVBoxLayout(functionsGroup);
    // Both branches assign quadraticBox and rationalBox, so the code that follows can use either
    // pointer whatever the layout.
    if (names.averageLayout) {
        rationalBox = addCheckBox(functionsGroup, functions, "IDC_CHECK_QUOTIENT");
        quadraticBox = addCheckBox(functionsGroup, functions, "IDC_CHECK_QUADRATIC");
        auto* column = new QVBoxLayout;
        column->setObjectName(QStringLiteral("horizontalLayout_MJK"));
        column->addWidget(functionsGroup);
        column->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
        kinds->addLayout(column);
    } else {
        quadraticBox = addCheckBox(functionsGroup, functions, "IDC_CHECK_QUADRATIC");
        rationalBox = addCheckBox(functionsGroup, functions, "IDC_CHECK_QUOTIENT");
        kinds->addWidget(functionsGroup);
    }
    options->addLayout(kinds);
    auto* graphs = new QHBoxLayout;
    graphBox = addCheckBox(optionsGroup, graphs, "IDC_CHECK_GRAPH");
    functionBox = addCheckBox(optionsGroup, graphs, "IDC_CHECK_FUNCTION");
    options->addLayout(graphs);
    form.topicPane->addWidget(optionsGroup);

    // Button 0 maps to kRate and button 1 to kLine.
    complexityGroup =
        addRadioGroup(this, this, "groupBox_Complexity", names.complexityGroup,
                      {names.complexityButtons[0], names.complexityButtons[1]}, complexityButtons);
    form.topicPane->addWidget(complexityGroup);
    form.topicPane->addStretch(1);
    // Texts are not set here. During base construction metaObject() would still report this base
    // class, so the translation context would be wrong; the subclass constructors set the texts
    // afterwards.
    resize(1016, 567);
}

MRatesOfChangeOptions::~MRatesOfChangeOptions() = default;

void MRatesOfChangeOptions::retranslateCommon()
{
    // Each form translates its texts in its own class's context.
    const char* const context = metaObject()->className();
    // The lambda hides QObject::tr, so each text is looked up under the runtime class name, such
    // as "MDifferentiationSecantsTRVOptions" for the average form.
    auto tr = [context](const char* text) { return QCoreApplication::translate(context, text); };
    optionsGroup->setTitle(tr("Options"));
    notationGroup->setTitle(tr("Notation"));
    functionsGroup->setTitle(tr("Functions"));
    complexityGroup->setTitle(tr("Complexity"));
    notationButtons[0]->setText(tr("y ="));
    notationButtons[1]->setText(tr("f(x) ="));
    notationButtons[2]->setText(tr("Either"));
    quadraticBox->setText(tr("Quadratic"));
    rationalBox->setText(tr("Rational"));
    graphBox->setText(tr("Provide a blank graph"));
    functionBox->setText(tr("Provide a graph of the function"));
}

void MRatesOfChangeOptions::DoDataExchange(MDataExchange* dx)
{
    MStandardQueryOptions::DoDataExchange(dx);
    // rates() returns a reference to the subclass's record, so the exchange writes into that
    // record directly.
    MDifferentiationInstROCTRVOptionsRecord& r = rates();
    exchangeRadioIndex(dx, notationButtons[0], &r.notation);
    exchangeCheckInt(dx, quadraticBox, &r.quadratic);
    exchangeCheckInt(dx, rationalBox, &r.rational);
    exchangeCheckInt(dx, graphBox, &r.provideGraph);
    exchangeCheckInt(dx, functionBox, &r.graphOfFunction);
    exchangeRadioIndex(dx, complexityButtons[0], &r.complexity);
}

void MRatesOfChangeOptions::updateDependentControls()
{
    // The controls are read first so the rules below test the current ticks.
    UpdateData(true);
    const MDifferentiationInstROCTRVOptionsRecord& r = rates();
    if (!r.provideGraph) {
        functionBox->setChecked(false);
        functionBox->setEnabled(false);
    } else {
        functionBox->setEnabled(true);
    }
    // If both kinds are unticked, quadratics are re-ticked. This method does not read the controls
    // back; the second UpdateData in optionsChanged brings the change into the record.
    if (!r.quadratic && !r.rational)
        quadraticBox->setChecked(true);
}

void MRatesOfChangeOptions::optionsChanged()
{
    // updateDependentControls reads the controls again on its own. The read after it picks up the
    // boxes it changed before the examples refresh.
    UpdateData(true);
    updateDependentControls();
    UpdateData(true);
    updateExamples();
}

// A preset sets only the function kinds and the complexity; the notation and graph boxes keep
// their values.
void MRatesOfChangeOptions::applyPreset(int quadratic, int rational, int complexity)
{
    MDifferentiationInstROCTRVOptionsRecord& r = rates();
    r.quadratic = quadratic;
    r.rational = rational;
    r.complexity = complexity;
}

void MRatesOfChangeOptions::setEasyOptions()
{
    // Easy preset: quadratics only, asking for a rate.
    applyPreset(1, 0, MDifferentiationInstROCTRVOptionsRecord::kRate);
}

void MRatesOfChangeOptions::setMediumOptions()
{
    // Medium preset: rationals only, asking for a rate.
    applyPreset(0, 1, MDifferentiationInstROCTRVOptionsRecord::kRate);
}

void MRatesOfChangeOptions::setHardOptions()
{
    // Hard preset: both kinds, asking for a line, which is the tangent or the secant depending on
    // the dialog.
    applyPreset(1, 1, MDifferentiationInstROCTRVOptionsRecord::kLine);
}

// The instantaneous form uses buttonGroup23 and buttonGroup24, with averageLayout false so
// quadratic is listed first.
MDifferentiationInstROCTRVOptions::MDifferentiationInstROCTRVOptions(QWidget* parent)
    : MRatesOfChangeOptions(parent, "MDifferentiationInstROCTRVOptions",
                            {"buttonGroup23",
                             "buttonGroup24",
                             {"IDC_RADIO_INSTANTANEOUS_RATE", "IDC_RADIO_TANGENT"},
                             false})
{
    // Texts are set here, once the object is fully built and metaObject() reports this subclass.
    retranslateUi();
    initCommonControls();
}

MDifferentiationInstROCTRVOptions::~MDifferentiationInstROCTRVOptions() = default;

void MDifferentiationInstROCTRVOptions::retranslateUi()
{
    setWindowTitle(tr("Instantaneous Rates of Change"));
    retranslateCommon();
    complexityButtons[0]->setText(tr("Find the instantaneous rate of change at a value"));
    complexityButtons[1]->setText(tr("Find the tangent line at a value"));
}

MDifferentiationSecantsTRVOptions::MDifferentiationSecantsTRVOptions(QWidget* parent)
    : MRatesOfChangeOptions(
          parent, "MDifferentiationSecantsTRVOptions",
          {"buttonGroup34", "buttonGroup35", {"IDC_RADIO_AVERAGE_RATE", "IDC_RADIO_SECANT"}, true})
{
    retranslateUi();
    initCommonControls();
}

MDifferentiationSecantsTRVOptions::~MDifferentiationSecantsTRVOptions() = default;

void MDifferentiationSecantsTRVOptions::retranslateUi()
{
    setWindowTitle(tr("Average Rates of Change"));
    retranslateCommon();
    complexityButtons[0]->setText(tr("Find the average rate of change over an interval"));
    complexityButtons[1]->setText(tr("Find the secant line between points"));
}
