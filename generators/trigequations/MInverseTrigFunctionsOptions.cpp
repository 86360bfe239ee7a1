/*
 * Builds the options dialog of the inverse trig functions, moves its widgets to and from the
 * option record, and keeps the record within the dialog's rules. The constructor creates every
 * widget before retranslateUi labels them. DoDataExchange copies between the widgets and the
 * record. optionsChanged reads the widgets back into the record before enabling only the controls
 * the chosen question form uses. The three presets fill the record directly, and normalise applies
 * to a stored record the same order rule that optionsChanged applies in the dialog.
 */
#include "generators/trigequations/MInverseTrigFunctionsOptions.h"

#include "document/widgets/MDataExchange.h"
#include "generators/trig/TrigOptionsForm.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// True only for the two graph forms, which are the only ones for which optionsChanged keeps the
// blank-graph box enabled.
bool isGraphForm(int complexity)
{
    return complexity == MInverseTrigFunctionsOptionsRecord::GraphInverse ||
           complexity == MInverseTrigFunctionsOptionsRecord::GraphComposition;
}

// Gives a widget its object name and hands the same pointer back, so creating, naming and storing
// a widget fit in one expression.
template <class T> T* named(T* widget, const char* objectName)
{
    widget->setObjectName(QLatin1String(objectName));
    return widget;
}

} // namespace

// Bounds the complexity by the first and last question forms and the order by the first and last
// orders, each with the extra value passed to keepWithin. A rewrite then always gets the inside
// order, as optionsChanged also forces in the dialog.
void MInverseTrigFunctionsOptionsRecord::normalise()
{
    keepWithin(complexity, EvaluateSimple, RewriteComposition, EvaluateComposition);
    keepWithin(functionOrder, InverseInside, EitherSide, EitherSide);
    if (complexity == RewriteComposition)
        functionOrder = InverseInside;
}

// Compares all seven stored fields, the same ones forEachField visits.
bool MInverseTrigFunctionsOptionsRecord::operator==(
    const MInverseTrigFunctionsOptionsRecord& other) const
{
    return includeInverseReciprocalFx == other.includeInverseReciprocalFx &&
           provideBlankGraph == other.provideBlankGraph &&
           stateDomainRangeSimple == other.stateDomainRangeSimple &&
           stateDomainRangeComposition == other.stateDomainRangeComposition &&
           functionOrder == other.functionOrder && complexity == other.complexity &&
           avoidComposingInverses == other.avoidComposingInverses;
}

MInverseTrigFunctionsOptions::MInverseTrigFunctionsOptions(QWidget* parent)
    : MStandardQueryOptions(parent)
{
    setObjectName(QStringLiteral("MInverseTrigFunctionsOptions"));
    // The shared trig form supplies the pane that both group boxes are added to.
    const MTrigOptionsForm form = buildTrigOptionsForm(this, 360);

    m_optionsGroup = named(new QGroupBox(this), "groupBox_Options");
    auto* optionsRow = new QHBoxLayout(m_optionsGroup);
    // The order buttons are a run of siblings without a button group: the
    // exchange reads their index within the run.
    functionOrderGroup = named(new QGroupBox(m_optionsGroup), "functionOrderGroupBox");
    auto* orderColumn = new QVBoxLayout(functionOrderGroup);
    // The names follow the Order values, so the button at index i stands for order i.
    const char* const orderNames[3] = {"inverseInside", "inverseOutside", "eitherSide"};
    for (int i = 0; i < 3; ++i) {
        orderButtons[i] = named(new QRadioButton(functionOrderGroup), orderNames[i]);
        orderColumn->addWidget(orderButtons[i]);
    }
    optionsRow->addWidget(functionOrderGroup);
    auto* checkColumn = new QVBoxLayout;
    reciprocalBox = addCheckBox(m_optionsGroup, checkColumn, "includeInverseReciprocalFx");
    blankGraphBox = addCheckBox(m_optionsGroup, checkColumn, "provideBlankGraph");
    avoidInversesBox = addCheckBox(m_optionsGroup, checkColumn, "avoidComposingInverses");
    optionsRow->addLayout(checkColumn);
    form.topicPane->addWidget(m_optionsGroup);

    m_complexityGroup = named(new QGroupBox(this), "groupBox_Complexity");
    auto* grid = new QGridLayout(m_complexityGroup);
    // Unlike the order buttons, the complexity buttons sit in one exclusive group. Their array
    // order, and so the index the exchange stores, must follow the Complexity values from
    // EvaluateSimple to RewriteComposition.
    m_complexityButtons = named(new QButtonGroup(this), "buttonGroupComplexity");
    const char* const complexityNames[5] = {"evalSimple", "graphInverse", "evalComposition",
                                            "graphComposition", "rewriteComposition"};
    for (int i = 0; i < 5; ++i) {
        complexityButtons[i] = named(new QRadioButton(m_complexityGroup), complexityNames[i]);
        m_complexityButtons->addButton(complexityButtons[i]);
        grid->addWidget(complexityButtons[i], i, 0);
    }
    domainRangeSimpleBox =
        named(new QCheckBox(m_complexityGroup), "stateDomainRangeSimple");
    // Row 1 places it beside the graphInverse button, the one form that enables it.
    grid->addWidget(domainRangeSimpleBox, 1, 1);
    domainRangeCompositionBox =
        named(new QCheckBox(m_complexityGroup), "stateDomainRangeComposition");
    // Row 3 places it beside the graphComposition button, the one form that enables it.
    grid->addWidget(domainRangeCompositionBox, 3, 1);
    form.topicPane->addWidget(m_complexityGroup);

    // This call must come after every widget is created, since it sets the text through these
    // pointers.
    retranslateUi();
    resize(918, 462);
    initCommonControls();
}

MInverseTrigFunctionsOptions::~MInverseTrigFunctionsOptions() = default;

void MInverseTrigFunctionsOptions::retranslateUi()
{
    setWindowTitle(tr("Inverse Trig Functions"));
    m_optionsGroup->setTitle(tr("Options"));
    functionOrderGroup->setTitle(tr("Function Order"));
    orderButtons[0]->setText(tr("Inverse function on inside"));
    orderButtons[1]->setText(tr("Inverse function on outside"));
    orderButtons[2]->setText(tr("Either"));
    reciprocalBox->setText(tr("Also use sec\u207B\u00B9(x), csc\u207B\u00B9(x), cot\u207B\u00B9(x)"));
    blankGraphBox->setText(tr("Provide a blank graph"));
    avoidInversesBox->setText(tr("Avoid composing a function with its inverse"));
    m_complexityGroup->setTitle(tr("Complexity"));
    complexityButtons[0]->setText(tr("Evaluate an inverse trig function"));
    complexityButtons[1]->setText(tr("Graph an inverse trig function"));
    complexityButtons[2]->setText(tr("Evaluate a composition of functions"));
    complexityButtons[3]->setText(tr("Graph a composition of functions"));
    complexityButtons[4]->setText(
        tr("Write a composition of functions as an algebraic expression"));
    domainRangeSimpleBox->setText(tr("Also state the domain and range"));
    domainRangeCompositionBox->setText(tr("Also state the domain and range"));
}

void MInverseTrigFunctionsOptions::DoDataExchange(MDataExchange* dx)
{
    MStandardQueryOptions::DoDataExchange(dx);
    exchangeCheckBool(dx, reciprocalBox, &record.includeInverseReciprocalFx);
    exchangeCheckBool(dx, blankGraphBox, &record.provideBlankGraph);
    exchangeCheckBool(dx, domainRangeSimpleBox, &record.stateDomainRangeSimple);
    exchangeCheckBool(dx, domainRangeCompositionBox, &record.stateDomainRangeComposition);
    // Given the first button of a run, the exchange stores the checked button's index, so an order
    // of 1 means the inverse-outside button.
    exchangeRadioIndex(dx, orderButtons[0], &record.functionOrder);
    exchangeRadioIndex(dx, complexityButtons[0], &record.complexity);
    exchangeCheckBool(dx, avoidInversesBox, &record.avoidComposingInverses);
}

namespace {

// Fills every field for a preset; the two domain-and-range requests are always cleared, whatever
// the level.
void assign(MInverseTrigFunctionsOptionsRecord& r, bool reciprocal, bool blank, int order,
            int complexity, bool avoid)
{
    r.includeInverseReciprocalFx = reciprocal;
    r.provideBlankGraph = blank;
    r.stateDomainRangeSimple = false;
    r.stateDomainRangeComposition = false;
    r.functionOrder = order;
    r.complexity = complexity;
    r.avoidComposingInverses = avoid;
}

} // namespace

void MInverseTrigFunctionsOptions::setEasyOptions()
{
    assign(record, false, true, MInverseTrigFunctionsOptionsRecord::EitherSide,
           MInverseTrigFunctionsOptionsRecord::EvaluateSimple, false);
}

void MInverseTrigFunctionsOptions::setMediumOptions()
{
    assign(record, false, true, MInverseTrigFunctionsOptionsRecord::EitherSide,
           MInverseTrigFunctionsOptionsRecord::EvaluateComposition, true);
}

void MInverseTrigFunctionsOptions::setHardOptions()
{
    // The hard preset is the rewrite form, so it sets the inside order that normalise and
    // optionsChanged would force anyway.
    assign(record, true, false, MInverseTrigFunctionsOptionsRecord::InverseInside,
           MInverseTrigFunctionsOptionsRecord::RewriteComposition, true);
}

void MInverseTrigFunctionsOptions::optionsChanged()
{
    // Pulls the widgets into the record first, so the rules below act on what the user just chose.
    UpdateData(true);
    const int complexity = record.complexity;
    domainRangeSimpleBox->setEnabled(complexity ==
                                     MInverseTrigFunctionsOptionsRecord::GraphInverse);
    domainRangeCompositionBox->setEnabled(complexity ==
                                          MInverseTrigFunctionsOptionsRecord::GraphComposition);
    const bool graph = isGraphForm(complexity);
    blankGraphBox->setEnabled(graph);
    // Outside the graph forms the flag is cleared in both the record and the box, so a later
    // exchange cannot bring it back.
    if (!graph) {
        record.provideBlankGraph = false;
        blankGraphBox->setChecked(false);
    }
    functionOrderGroup->setEnabled(
        complexity == MInverseTrigFunctionsOptionsRecord::EvaluateComposition ||
        complexity == MInverseTrigFunctionsOptionsRecord::GraphComposition);
    // A rewrite leaves the order group disabled, so the inside button is checked here to keep the
    // box and the record in step.
    if (complexity == MInverseTrigFunctionsOptionsRecord::RewriteComposition) {
        record.functionOrder = MInverseTrigFunctionsOptionsRecord::InverseInside;
        orderButtons[0]->setChecked(true);
    }
    // Enabled for complexity 2 to 4, the three composition forms; the two single-function forms
    // never compose.
    avoidInversesBox->setEnabled(complexity >=
                                 MInverseTrigFunctionsOptionsRecord::EvaluateComposition);
    updateExamples();
}
