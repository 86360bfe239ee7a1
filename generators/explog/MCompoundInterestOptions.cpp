/*
 * Keeps the compound-interest options valid and shows them in a dialog. normalise clamps a
 * record's fields; the constructor builds the shared form and adds the compounding,
 * non-integer-rate and solve-for controls, whose position within their box is the value
 * DoDataExchange trades with the record. The preset slots write only the record's compounding and
 * solve-for fields.
 */
#include "generators/explog/MCompoundInterestOptions.h"

#include "document/widgets/MDataExchange.h"
#include "generators/trig/TrigOptionsForm.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QVBoxLayout>

void MCompoundInterestOptionsRecord::normalise()
{
    // Flags become 0 or 1, and solveFor is kept between kFinalBalance and kInitialBalance with
    // kFinalBalance as the fallback.
    continuous = zeroOrOne(continuous);
    keepWithin(solveFor, kFinalBalance, kInitialBalance, kFinalBalance);
    nonIntegerRates = zeroOrOne(nonIntegerRates);
}

namespace {

QRadioButton* namedRadio(QWidget* parent, QBoxLayout* column, const char* name)
{
    // The button is created in the group box and added to its column, so the order of calls is the
    // order of the buttons in the box.
    auto* button = new QRadioButton(parent);
    button->setObjectName(QLatin1String(name));
    column->addWidget(button);
    return button;
}

} // namespace

MCompoundInterestOptions::MCompoundInterestOptions(QWidget* parent) : MStandardQueryOptions(parent)
{
    setObjectName(QStringLiteral("MCompoundInterestOptions"));
    const MTrigOptionsForm form = buildTrigOptionsForm(this, 350);

    // The radios of each group box are one group by being neighbours; no
    // button group joins them.
    optionsGroup = new QGroupBox(this);
    optionsGroup->setObjectName(QStringLiteral("groupBox_Options"));
    auto* optionsRow = new QHBoxLayout(optionsGroup);
    compoundedGroup = new QGroupBox(optionsGroup);
    compoundedGroup->setObjectName(QStringLiteral("groupBox"));
    auto* compoundedColumn = new QVBoxLayout(compoundedGroup);
    kTimesButton = namedRadio(compoundedGroup, compoundedColumn, "radioButtonCompoundKTimes");
    continuousButton =
        namedRadio(compoundedGroup, compoundedColumn, "radioButtonCompoundContinuous");
    continuousButton->setChecked(true);
    optionsRow->addWidget(compoundedGroup);
    nonIntegerBox = new QCheckBox(optionsGroup);
    nonIntegerBox->setObjectName(QStringLiteral("checkBoxNonInteger"));
    optionsRow->addWidget(nonIntegerBox);
    form.topicPane->addWidget(optionsGroup);

    complexityGroup = new QGroupBox(this);
    complexityGroup->setObjectName(QStringLiteral("groupBox_Complexity"));
    auto* complexityColumn = new QVBoxLayout(complexityGroup);
    // The button order must follow the solveFor values from kFinalBalance to kInitialBalance,
    // since a button's index is the stored value.
    const char* names[4] = {"radioButtonDetermineFinalBalance", "radioButtonDetermineAmountOfTime",
                            "radioButtonDetermineInterestRate",
                            "radioButtonDetermineInitialBalance"};
    for (int i = 0; i < 4; ++i)
        solveForButtons[i] = namedRadio(complexityGroup, complexityColumn, names[i]);
    solveForButtons[0]->setChecked(true);
    form.topicPane->addWidget(complexityGroup);

    retranslateUi();
    resize(1016, 406);
    initCommonControls();
}

MCompoundInterestOptions::~MCompoundInterestOptions() = default;

void MCompoundInterestOptions::retranslateUi()
{
    setWindowTitle(tr("Compound Interest"));
    optionsGroup->setTitle(tr("Options"));
    compoundedGroup->setTitle(tr("Interest compounded"));
    kTimesButton->setText(tr("k times per year"));
    continuousButton->setText(tr("Continuously"));
    nonIntegerBox->setText(tr("Use non-integer interest rates"));
    complexityGroup->setTitle(tr("Complexity"));
    solveForButtons[0]->setText(tr("Find the final balance"));
    solveForButtons[1]->setText(tr("Find the amount of time"));
    solveForButtons[2]->setText(tr("Find the interest rate"));
    solveForButtons[3]->setText(tr("Find the initial balance"));
}

void MCompoundInterestOptions::DoDataExchange(MDataExchange* dx)
{
    MStandardQueryOptions::DoDataExchange(dx);
    // Each exchange names the first radio of its run and the checked button's index is the value,
    // so a continuous value of 0 means k times per year.
    exchangeRadioIndex(dx, kTimesButton, &record.continuous);
    exchangeRadioIndex(dx, solveForButtons[0], &record.solveFor);
    exchangeCheckInt(dx, nonIntegerBox, &record.nonIntegerRates);
}

// Presets leave nonIntegerRates as the user set it; easy compounds k times, medium and hard
// continuously, and only hard asks for the time.
void MCompoundInterestOptions::setEasyOptions()
{
    record.continuous = 0;
    record.solveFor = MCompoundInterestOptionsRecord::kFinalBalance;
}

void MCompoundInterestOptions::setMediumOptions()
{
    record.continuous = 1;
    record.solveFor = MCompoundInterestOptionsRecord::kFinalBalance;
}

void MCompoundInterestOptions::setHardOptions()
{
    record.continuous = 1;
    record.solveFor = MCompoundInterestOptionsRecord::kTime;
}
