/*
 * Holds the option rules and the dialog for simple trig equations. normalise and
 * enforceOptionRules keep the same two rules: at least one function stays on, and the
 * all-solutions interval forces exact answers. In the all-solutions case the dialog also disables
 * the accuracy controls. DoDataExchange moves the record to and from the function boxes, three
 * radio groups, the interval list and two check boxes. The Easy, Medium and Hard buttons overwrite
 * the record through assign.
 */
#include "generators/trigequations/MSimpleTrigEquationsOptionsTRV.h"

#include "document/widgets/MDataExchange.h"
#include "generators/trig/TrigOptionsForm.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QVBoxLayout>

void MSimpleTrigEquationsOptionsRecord::normalise()
{
    // Each on/off field passes through zeroOrOne before the rules below look at it.
    for (int* flag : {&sine, &cosine, &tangent, &cosecant, &secant, &cotangent,
                      &likeTermsBothSides, &includeNoSolution})
        *flag = zeroOrOne(*flag);
    // With no function on, sine is turned on so that a function can still be drawn.
    if (!sine && !cosine && !tangent && !cosecant && !secant && !cotangent)
        sine = 1;
    keepWithin(unitIndex, 0, 1, 0);
    keepWithin(intervalIndex, 0, 5, 1);
    keepWithin(accuracy, 0, 1, 0);
    keepWithin(stepsOutside, 0, 2, 1);
    keepWithin(stepsInside, 0, 2, 0);
    // All solutions are given in general form, so the accuracy is reset to exact whenever the
    // interval is 0.
    if (intervalIndex == 0)
        accuracy = 0;
}

bool MSimpleTrigEquationsOptionsRecord::functionOn(int code) const
{
    // Codes 0 to 5 follow sine, cosine, tangent, cosecant, secant and cotangent; a code outside
    // that range counts as off, so 6 gives false.
    const int flags[6] = {sine, cosine, tangent, cosecant, secant, cotangent};
    return code >= 0 && code < 6 && flags[code] != 0;
}

bool MSimpleTrigEquationsOptionsRecord::operator==(
    const MSimpleTrigEquationsOptionsRecord& other) const
{
    // Every field takes part, so a change to any option makes the records differ.
    return sine == other.sine && cosine == other.cosine && tangent == other.tangent &&
           cosecant == other.cosecant && secant == other.secant && cotangent == other.cotangent &&
           unitIndex == other.unitIndex && intervalIndex == other.intervalIndex &&
           accuracy == other.accuracy && stepsOutside == other.stepsOutside &&
           stepsInside == other.stepsInside && likeTermsBothSides == other.likeTermsBothSides &&
           includeNoSolution == other.includeNoSolution;
}

namespace {

// Makes a sunken separator; the shape decides whether the line is vertical or horizontal.
QFrame* line(QWidget* parent, QFrame::Shape shape)
{
    auto* frame = new QFrame(parent);
    frame->setFrameShape(shape);
    frame->setFrameShadow(QFrame::Sunken);
    return frame;
}

} // namespace

MSimpleTrigEquationsOptionsTRV::MSimpleTrigEquationsOptionsTRV(QWidget* parent)
    : MStandardQueryOptions(parent)
{
    setObjectName(QStringLiteral("MSimpleTrigEquationsOptionsTRV"));
    const MTrigOptionsForm form = buildTrigOptionsForm(this, 450);

    m_optionsGroup = new QGroupBox(this);
    m_optionsGroup->setObjectName(QStringLiteral("groupBox_Options"));
    auto* column = new QVBoxLayout(m_optionsGroup);
    auto* top = new QHBoxLayout;
    m_ratiosGroup = addFunctionCheckBoxes(m_optionsGroup, functionBoxes);
    m_ratiosGroup->setObjectName(QStringLiteral("groupBox_Use_these_ratios"));
    top->addWidget(m_ratiosGroup);
    m_unitsGroup = addRadioGroup(this, m_optionsGroup, "groupBox_Units", "buttonGroup_Units",
                                 {"IDC_DEGREES", "IDC_RADIANS"}, unitButtons);
    top->addWidget(m_unitsGroup);
    column->addLayout(top);

    auto* middle = new QHBoxLayout;
    m_intervalGroup = new QGroupBox(m_optionsGroup);
    m_intervalGroup->setObjectName(QStringLiteral("groupBox_Solution_Interval"));
    auto* intervalColumn = new QVBoxLayout(m_intervalGroup);
    intervalBox = new QComboBox(m_intervalGroup);
    intervalBox->setObjectName(QStringLiteral("IDC_INTERVAL"));
    // Six blank items, one for each intervalIndex 0 to 5; retranslateUi gives them their texts,
    // and item i must match interval i in the generator's tables.
    for (int i = 0; i < 6; ++i)
        intervalBox->addItem(QString());
    intervalColumn->addWidget(intervalBox);
    middle->addWidget(m_intervalGroup);
    // accuracyButtons[0] is exact and accuracyButtons[1] approximate, matching accuracy 0 and 1.
    accuracyGroup = addRadioGroup(this, m_optionsGroup, "groupBox_Accuracy",
                                  "buttonGroup_Accuracy", {"IDC_EXACT2", "IDC_APPROX"},
                                  accuracyButtons);
    middle->addWidget(accuracyGroup);
    column->addLayout(middle);
    noSolutionBox = new QCheckBox(m_optionsGroup);
    noSolutionBox->setObjectName(QStringLiteral("IDC_NOSOLUTION"));
    column->addWidget(noSolutionBox);

    m_complexityGroup = new QGroupBox(m_optionsGroup);
    m_complexityGroup->setObjectName(QStringLiteral("groupBox_Complexity"));
    auto* complexity = new QVBoxLayout(m_complexityGroup);
    auto* steps = new QHBoxLayout;
    auto* outside = new QVBoxLayout;
    // Outside and inside steps each have their own button group, so one button in each column can
    // be checked at once.
    auto* outsideGroup = new QButtonGroup(this);
    outsideGroup->setObjectName(QStringLiteral("buttonGroup_Outside"));
    const char* outsideNames[3] = {"IDC_NONEOUT", "IDC_ONEOUT", "IDC_TWOOUT"};
    for (int i = 0; i < 3; ++i) {
        outsideButtons[i] = new QRadioButton(m_complexityGroup);
        outsideButtons[i]->setObjectName(QLatin1String(outsideNames[i]));
        outsideGroup->addButton(outsideButtons[i]);
        outside->addWidget(outsideButtons[i]);
    }
    steps->addLayout(outside);
    steps->addWidget(line(m_complexityGroup, QFrame::VLine));
    auto* inside = new QVBoxLayout;
    auto* insideGroup = new QButtonGroup(this);
    insideGroup->setObjectName(QStringLiteral("buttonGroup_Inside"));
    const char* insideNames[3] = {"IDC_NONEIN", "IDC_ONEIN", "IDC_TWOIN"};
    for (int i = 0; i < 3; ++i) {
        insideButtons[i] = new QRadioButton(m_complexityGroup);
        insideButtons[i]->setObjectName(QLatin1String(insideNames[i]));
        insideGroup->addButton(insideButtons[i]);
        inside->addWidget(insideButtons[i]);
    }
    steps->addLayout(inside);
    complexity->addLayout(steps);
    complexity->addWidget(line(m_complexityGroup, QFrame::HLine));
    likeTermsBox = new QCheckBox(m_complexityGroup);
    likeTermsBox->setObjectName(QStringLiteral("IDC_LIKETERMS"));
    complexity->addWidget(likeTermsBox);
    column->addWidget(m_complexityGroup);
    form.topicPane->addWidget(m_optionsGroup);

    // The dialog starts with degrees, exact accuracy and no steps outside or inside checked; the
    // interval list starts at the record's index.
    unitButtons[0]->setChecked(true);
    accuracyButtons[0]->setChecked(true);
    outsideButtons[0]->setChecked(true);
    insideButtons[0]->setChecked(true);
    intervalBox->setCurrentIndex(record.intervalIndex);

    retranslateUi();
    resize(897, 548);
    initCommonControls();
}

MSimpleTrigEquationsOptionsTRV::~MSimpleTrigEquationsOptionsTRV() = default;

void MSimpleTrigEquationsOptionsTRV::retranslateUi()
{
    setWindowTitle(tr("Simple Trig. Equations"));
    m_optionsGroup->setTitle(tr("Options"));
    m_ratiosGroup->setTitle(tr("Use these ratios"));
    const char* names[6] = {"Sine", "Cosine", "Tangent", "Cosecant", "Secant", "Cotangent"};
    for (int i = 0; i < 6; ++i)
        functionBoxes[i]->setText(tr(names[i]));
    m_unitsGroup->setTitle(tr("Units"));
    unitButtons[0]->setText(tr("Degrees"));
    unitButtons[1]->setText(tr("Radians"));
    m_intervalGroup->setTitle(tr("Solution Interval"));
    // Item 0 asks for all solutions; items 1 to 5 are the degree bounds of the generator's
    // intervals 1 to 5.
    const QString items[6] = {tr("All solutions"),
                              tr("0\u00B0 to 360\u00B0"),
                              tr("0\u00B0 to 180\u00B0"),
                              tr("180\u00B0 to 360\u00B0"),
                              tr("-180\u00B0 to 180\u00B0"),
                              tr("-90\u00B0 to 90\u00B0")};
    for (int i = 0; i < 6; ++i)
        intervalBox->setItemText(i, items[i]);
    accuracyGroup->setTitle(tr("Accuracy"));
    accuracyButtons[0]->setText(tr("Exact"));
    accuracyButtons[1]->setText(tr("Approximate"));
    noSolutionBox->setText(tr("Include no solution"));
    m_complexityGroup->setTitle(tr("Complexity"));
    outsideButtons[0]->setText(tr("No steps outside"));
    outsideButtons[1]->setText(tr("One step outside"));
    outsideButtons[2]->setText(tr("Two steps outside"));
    insideButtons[0]->setText(tr("No steps inside"));
    insideButtons[1]->setText(tr("One step inside"));
    insideButtons[2]->setText(tr("Two steps inside"));
    likeTermsBox->setText(tr("Like terms on both sides"));
}

void MSimpleTrigEquationsOptionsTRV::DoDataExchange(MDataExchange* dx)
{
    MStandardQueryOptions::DoDataExchange(dx);
    // functionBoxes[i] is exchanged with function code i in the order functionOn uses.
    int* flags[6] = {&record.sine,     &record.cosine, &record.tangent,
                     &record.cosecant, &record.secant, &record.cotangent};
    for (int i = 0; i < 6; ++i)
        exchangeCheckInt(dx, functionBoxes[i], flags[i]);
    // Each radio field travels as the index of the checked button in the group that begins at the
    // button named.
    exchangeRadioIndex(dx, unitButtons[0], &record.unitIndex);
    exchangeComboIndex(dx, intervalBox, &record.intervalIndex);
    exchangeRadioIndex(dx, accuracyButtons[0], &record.accuracy);
    exchangeRadioIndex(dx, outsideButtons[0], &record.stepsOutside);
    exchangeRadioIndex(dx, insideButtons[0], &record.stepsInside);
    exchangeCheckInt(dx, likeTermsBox, &record.likeTermsBothSides);
    exchangeCheckInt(dx, noSolutionBox, &record.includeNoSolution);
}

namespace {

void assign(MSimpleTrigEquationsOptionsRecord& r, std::initializer_list<int> functions, int unit,
            int interval, int accuracy, int outside, int inside, int like, int noSolution)
{
    // All six flags are cleared first and only the listed codes are set, so a preset keeps no
    // function from before.
    int* flags[6] = {&r.sine, &r.cosine, &r.tangent, &r.cosecant, &r.secant, &r.cotangent};
    for (int* flag : flags)
        *flag = 0;
    for (int code : functions)
        *flags[code] = 1;
    r.unitIndex = unit;
    r.intervalIndex = interval;
    r.accuracy = accuracy;
    r.stepsOutside = outside;
    r.stepsInside = inside;
    r.likeTermsBothSides = like;
    r.includeNoSolution = noSolution;
}

} // namespace

void MSimpleTrigEquationsOptionsTRV::setEasyOptions()
{
    // Easy: sine and cosine, degrees, 0 to 360, approximate, no steps, no like terms and no
    // no-solution equations.
    assign(record, {0, 1}, 0, 1, 1, 0, 0, 0, 0);
}

void MSimpleTrigEquationsOptionsTRV::setMediumOptions()
{
    // Medium: sine, cosine and tangent, degrees, 0 to 360, exact, two steps outside and none
    // inside, with no-solution equations.
    assign(record, {0, 1, 2}, 0, 1, 0, 2, 0, 0, 1);
}

void MSimpleTrigEquationsOptionsTRV::setHardOptions()
{
    // Hard: cosecant, secant and cotangent, radians, all solutions, exact, two steps outside and
    // two inside, like terms on both sides and no-solution equations.
    assign(record, {3, 4, 5}, 1, 0, 0, 2, 2, 1, 1);
}

void MSimpleTrigEquationsOptionsTRV::enforceOptionRules()
{
    // The controls are read first so the rules act on what the user set; any box the rules change
    // is checked to match the record.
    UpdateData(true);
    if (!record.sine && !record.cosine && !record.tangent && !record.cosecant &&
        !record.secant && !record.cotangent) {
        record.sine = 1;
        functionBoxes[0]->setChecked(true);
    }
    const bool allSolutions = record.intervalIndex == 0;
    // All solutions come in general form, so exact accuracy is forced and both buttons are set
    // explicitly.
    if (allSolutions) {
        record.accuracy = 0;
        accuracyButtons[0]->setChecked(true);
        accuracyButtons[1]->setChecked(false);
    }
    // The accuracy controls are enabled again as soon as an interval other than all solutions is
    // chosen.
    for (QRadioButton* button : accuracyButtons)
        button->setEnabled(!allSolutions);
    accuracyGroup->setEnabled(!allSolutions);
}

void MSimpleTrigEquationsOptionsTRV::optionsChanged()
{
    // The rules may change the controls, so the record is read once more before the samples are
    // remade.
    enforceOptionRules();
    UpdateData(true);
    updateExamples();
}
