/*
 * Builds the binomial-theorem options dialog and keeps its record in bounds. The constructor lays
 * out three parts, all driven by the kGroups table: a row of two power combos, four three-way
 * radio groups inside an Options box, and a separate Complexity group. DoDataExchange moves each
 * group's checked index and each combo's index between the widgets and the record. The two combo
 * slots keep the lowest power at or below the highest. The presets write all seven fields at once.
 */
#include "generators/probability/MBinomialTheoremTRVOptions.h"

#include "document/widgets/MDataExchange.h"
#include "generators/trig/TrigOptionsForm.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

void MBinomialTheoremTRVOptionsRecord::normalise()
{
    // Each field is a radio index from 0 to 2, and the last argument matches that field's default
    // in the record.
    keepWithin(coefficients, 0, 2, 1);
    keepWithin(exponents, 0, 2, 0);
    keepWithin(difference, 0, 2, 1);
    keepWithin(variables, 0, 2, 1);
    keepWithin(complexity, 0, 2, 1);
    // The powers are combo indexes 0-5 for powers 2-7. After clamping, a maximum below the minimum
    // is raised to it, so minPower 4 with maxPower 1 ends as 4 and 4, the single power 6.
    minPower = qBound(0, minPower, 5);
    maxPower = qBound(0, maxPower, 5);
    if (maxPower < minPower)
        maxPower = minPower;
}

bool MBinomialTheoremTRVOptionsRecord::operator==(
    const MBinomialTheoremTRVOptionsRecord& other) const
{
    return coefficients == other.coefficients && exponents == other.exponents &&
           difference == other.difference && variables == other.variables &&
           complexity == other.complexity && minPower == other.minPower &&
           maxPower == other.maxPower;
}

namespace {

// One three-way radio group: the group box's object name and title, then each radio's object name
// and text, listed in the order of the values 0, 1 and 2.
struct GroupSpec
{
    const char* box;
    const char* title;
    const char* names[3];
    const char* texts[3];
};

// In the order of radios[]: the record's fields are coefficients,
// exponents, difference, variables, complexity.
const GroupSpec kGroups[5] = {
    {"groupBox_Coefficients",
     "Coefficients",
     {"IDC_NEVER1", "IDC_SOMETIMES1", "IDC_ALWAYS1"},
     {"Never", "Sometimes", "Always"}},
    {"groupBox_Exponents_Inside_Binomial",
     "Exponents Inside Binomial",
     {"IDC_NEVER4", "IDC_SOMETIMES4", "IDC_ALWAYS4"},
     {"Never", "Sometimes", "Always"}},
    {"groupBox_Difference",
     "Difference",
     {"IDC_NEVER3", "IDC_SOMETIMES3", "IDC_ALWAYS3"},
     {"Never", "Sometimes", "Always"}},
    {"groupBox_Variables",
     "Variables",
     {"IDC_NEVER5", "IDC_SOMETIMES5", "IDC_ALWAYS5"},
     {"One", "One or two", "Two"}},
    {"groupBox_Complexity",
     "Complexity",
     {"IDC_COEFFICIENT", "IDC_TERM", "IDC_EXPANSION"},
     {"Find a coefficient", "Find a term", "Find entire expansion"}},
};

} // namespace

MBinomialTheoremTRVOptions::MBinomialTheoremTRVOptions(QWidget* parent)
    : MStandardQueryOptions(parent)
{
    setObjectName(QStringLiteral("MBinomialTheoremTRVOptions"));
    const MTrigOptionsForm form = buildTrigOptionsForm(this, 400);

    auto* powerRow = new QHBoxLayout;
    auto* overall = new QLabel(tr("Overall Power:"), this);
    overall->setObjectName(QStringLiteral("label_22"));
    auto* from = new QLabel(tr("From"), this);
    from->setObjectName(QStringLiteral("rangeLabel"));
    minCombo = new QComboBox(this);
    minCombo->setObjectName(QStringLiteral("IDC_MINDEGREE"));
    auto* to = new QLabel(tr("to"), this);
    to->setObjectName(QStringLiteral("rangeLabel_2"));
    maxCombo = new QComboBox(this);
    maxCombo->setObjectName(QStringLiteral("IDC_MAXDEGREE"));
    // The combos get six items, so a combo index is the power minus 2, and the record's indexes
    // 0-5 select powers 2-7 directly.
    for (int power = 2; power <= 7; ++power) {
        minCombo->addItem(QString::number(power));
        maxCombo->addItem(QString::number(power));
    }
    minCombo->setCurrentIndex(record.minPower);
    maxCombo->setCurrentIndex(record.maxPower);
    powerRow->addWidget(overall);
    powerRow->addWidget(from);
    powerRow->addWidget(minCombo);
    powerRow->addWidget(to);
    powerRow->addWidget(maxCombo);
    powerRow->addStretch(1);
    form.topicPane->addLayout(powerRow);

    optionsGroup = new QGroupBox(tr("Options"), this);
    optionsGroup->setObjectName(QStringLiteral("groupBox_Options"));
    auto* grid = new QHBoxLayout(optionsGroup);
    // Each group's checked radio comes from the record in kGroups order, so every default must lie
    // in 0-2 to index radios.
    const int defaults[5] = {record.coefficients, record.exponents, record.difference,
                             record.variables, record.complexity};
    for (int g = 0; g < 5; ++g) {
        // The first four groups sit side by side inside the Options box. The Complexity group, g
        // equal to 4, belongs to the dialog itself and goes straight into the topic pane.
        auto* box = new QGroupBox(tr(kGroups[g].title),
                                  g == 4 ? static_cast<QWidget*>(this) : optionsGroup);
        box->setObjectName(QLatin1String(kGroups[g].box));
        auto* buttons = new QButtonGroup(this);
        auto* column = new QVBoxLayout(box);
        for (int i = 0; i < 3; ++i) {
            radios[g][i] = new QRadioButton(tr(kGroups[g].texts[i]), box);
            radios[g][i]->setObjectName(QLatin1String(kGroups[g].names[i]));
            buttons->addButton(radios[g][i], i);
            column->addWidget(radios[g][i]);
        }
        radios[g][defaults[g]]->setChecked(true);
        if (g == 4)
            form.topicPane->addWidget(box);
        else
            grid->addWidget(box);
    }
    // At this point the Complexity box is the pane's last item, so inserting at count() - 1 places
    // the Options box above it and below the power row.
    form.topicPane->insertWidget(form.topicPane->count() - 1, optionsGroup);

    setWindowTitle(tr("The Binomial Theorem"));
    resize(960, 560);
    initCommonControls();
    connect(minCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &MBinomialTheoremTRVOptions::OnCbnSelChangeMinDegree);
    connect(maxCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &MBinomialTheoremTRVOptions::OnCbnSelChangeMaxDegree);
}

MBinomialTheoremTRVOptions::~MBinomialTheoremTRVOptions() = default;

void MBinomialTheoremTRVOptions::DoDataExchange(MDataExchange* dx)
{
    MStandardQueryOptions::DoDataExchange(dx);
    int* fields[5] = {&record.coefficients, &record.exponents, &record.difference,
                      &record.variables, &record.complexity};
    // The first radio of each group stands for the whole group in the exchange, paired with the
    // record fields in the same order as kGroups.
    for (int g = 0; g < 5; ++g)
        exchangeRadioIndex(dx, radios[g][0], fields[g]);
    exchangeComboIndex(dx, minCombo, &record.minPower);
    exchangeComboIndex(dx, maxCombo, &record.maxPower);
}

void MBinomialTheoremTRVOptions::OnCbnSelChangeMinDegree()
{
    // Once UpdateData(true) has read the combos into the record, a maximum below the new minimum
    // is raised to it and the other combo is shown in step. Choosing power 6 while the highest is
    // 4 moves both to 6.
    UpdateData(true);
    if (record.maxPower < record.minPower) {
        record.maxPower = record.minPower;
        setComboIndexQuietly(maxCombo, record.maxPower);
    }
    optionsChanged();
}

void MBinomialTheoremTRVOptions::OnCbnSelChangeMaxDegree()
{
    // This mirrors the minimum's slot: a lower maximum drags the minimum down with it, so the
    // range stays ordered.
    UpdateData(true);
    if (record.minPower > record.maxPower) {
        record.minPower = record.maxPower;
        setComboIndexQuietly(minCombo, record.minPower);
    }
    optionsChanged();
}

void MBinomialTheoremTRVOptions::setPreset(std::initializer_list<int> values)
{
    // minPower, maxPower, coefficients, exponents, difference, variables,
    // complexity.
    const int* v = values.begin();
    // Expects seven values in the order above. Only the record changes here.
    record.minPower = v[0];
    record.maxPower = v[1];
    record.coefficients = v[2];
    record.exponents = v[3];
    record.difference = v[4];
    record.variables = v[5];
    record.complexity = v[6];
}

void MBinomialTheoremTRVOptions::setEasyOptions()
{
    // Powers 4-5; coefficients, exponents and differences never; one letter; find a coefficient.
    setPreset({2, 3, 0, 0, 0, 0, 0});
}

void MBinomialTheoremTRVOptions::setMediumOptions()
{
    // Power 4 only; every three-way setting sometimes; find the entire expansion.
    setPreset({2, 2, 1, 1, 1, 1, 2});
}

void MBinomialTheoremTRVOptions::setHardOptions()
{
    // Powers 4-5; coefficients and exponents always; differences sometimes; two letters; find the
    // entire expansion.
    setPreset({2, 3, 2, 2, 1, 2, 2});
}
