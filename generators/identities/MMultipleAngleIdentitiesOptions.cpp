/*
 * Builds the options dialog of the multiple-angle topic and keeps its record within range. The
 * constructor adds radio groups and check boxes to the shared trig form's topic pane.
 * DoDataExchange moves their states to and from the record. After each change, optionsChanged
 * applies the dialog's rules: at least one function stays on, units are enabled only for the
 * exact-value and given-ratio kinds, and the multiplier only for given ratios. A verification kind
 * is forced to every function, one example and free response.
 */
#include "generators/identities/MMultipleAngleIdentitiesOptions.h"

#include "document/widgets/MDataExchange.h"
#include "generators/trig/TrigOptionsForm.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QSpacerItem>
#include <QVBoxLayout>

void MMultipleAngleOptionsRecord::normalise()
{
    // The arguments are each field's first and last index and its fallback, and every fallback
    // matches the record's member default, so a stored units value of 5 reads back as degrees.
    keepWithin(units, kDegrees, kEither, kDegrees);
    keepWithin(multiplier, kDoubleAngle, kEither, kEither);
    keepWithin(complexity, kExactValue, kVerifyHard, kGivenRatio);
    // This is the same rule optionsChanged applies in the dialog, so a stored record with all
    // three functions off reads back with sine on.
    if (!sine && !cosine && !tangent)
        sine = true;
}

MMultipleAngleIdentitiesOptions::MMultipleAngleIdentitiesOptions(QWidget* parent)
    : MStandardQueryOptions(parent)
{
    setObjectName(QStringLiteral("MMultipleAngleIdentitiesOptions"));
    const MTrigOptionsForm form = buildTrigOptionsForm(this, 420);
    findChild<QWidget*>(QStringLiteral("preview"))->setMinimumWidth(412);

    m_optionsGroup = new QGroupBox(this);
    m_optionsGroup->setObjectName(QStringLiteral("groupBox_Options"));
    // One row inside the options group holds the units, functions and multiplier groups side by
    // side.
    auto* row = new QHBoxLayout(m_optionsGroup);
    unitsGroup = addRadioGroup(this, m_optionsGroup, "unitsGroupBox", "unitsButtonGroup",
                               {"degrees", "radians", "eitherUnits"}, unitButtons);
    row->addWidget(unitsGroup);
    functionsGroup = new QGroupBox(m_optionsGroup);
    functionsGroup->setObjectName(QStringLiteral("functionGroupBox"));
    auto* functions = new QVBoxLayout(functionsGroup);
    const char* names[3] = {"sine", "cosine", "tangent"};
    for (int i = 0; i < 3; ++i)
        functionBoxes[i] = addCheckBox(functionsGroup, functions, names[i]);
    row->addWidget(functionsGroup);
    multiplierGroup =
        addRadioGroup(this, m_optionsGroup, "multiplierGroupBox", "multiplierButtonGroup",
                      {"doubleAngle", "halfAngle", "eitherMultiplier"}, multiplierButtons);
    row->addWidget(multiplierGroup);
    form.topicPane->addWidget(m_optionsGroup);

    // The order of the five buttons is the complexity index that the radio exchange stores,
    // kExactValue through kVerifyHard, so reordering them changes what saved records mean.
    m_complexityGroup = addRadioGroup(
        this, this, "groupBox_Complexity", "complexityButtonGroup",
        {"angle", "givenOtherRatio", "identity", "identityMedium", "identityHard"},
        complexityButtons);
    form.topicPane->addWidget(m_complexityGroup);
    form.topicPane->addSpacerItem(
        new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));

    // This runs only after every widget exists, since it sets text through each group and button
    // pointer.
    retranslateUi();
    resize(971, 477);
    initCommonControls();
}

MMultipleAngleIdentitiesOptions::~MMultipleAngleIdentitiesOptions() = default;

void MMultipleAngleIdentitiesOptions::retranslateUi()
{
    setWindowTitle(tr("Multiple-Angle Identities"));
    m_optionsGroup->setTitle(tr("Options"));
    unitsGroup->setTitle(tr("Units"));
    unitButtons[0]->setText(tr("Degrees"));
    unitButtons[1]->setText(tr("Radians"));
    unitButtons[2]->setText(tr("Either"));
    functionsGroup->setTitle(tr("Functions"));
    functionBoxes[0]->setText(tr("Sine"));
    functionBoxes[1]->setText(tr("Cosine"));
    functionBoxes[2]->setText(tr("Tangent"));
    multiplierGroup->setTitle(tr("Multiplier"));
    multiplierButtons[0]->setText(tr("Double-angle"));
    multiplierButtons[1]->setText(tr("Half-angle"));
    multiplierButtons[2]->setText(tr("Either"));
    m_complexityGroup->setTitle(tr("Complexity"));
    complexityButtons[0]->setText(tr("Find exact ratio value given angle measure"));
    complexityButtons[1]->setText(
        tr("Find exact ratio value given other ratio value and range for \u03B8"));
    complexityButtons[2]->setText(tr("Verify a given identity, easy"));
    complexityButtons[3]->setText(tr("Verify a given identity, medium"));
    complexityButtons[4]->setText(tr("Verify a given identity, hard"));
}

void MMultipleAngleIdentitiesOptions::DoDataExchange(MDataExchange* dx)
{
    MStandardQueryOptions::DoDataExchange(dx);
    exchangeCheckBool(dx, functionBoxes[0], &record.sine);
    exchangeCheckBool(dx, functionBoxes[1], &record.cosine);
    exchangeCheckBool(dx, functionBoxes[2], &record.tangent);
    // Each radio exchange gets its group's first button and stores the position of the checked
    // button, so the button order in the constructor is the stored index.
    exchangeRadioIndex(dx, unitButtons[0], &record.units);
    exchangeRadioIndex(dx, multiplierButtons[0], &record.multiplier);
    exchangeRadioIndex(dx, complexityButtons[0], &record.complexity);
}

namespace {

void presetCommon(MMultipleAngleOptionsRecord& record)
{
    // Every preset turns on all three functions in degrees with either multiplier; the three
    // presets differ only in complexity.
    record.sine = record.cosine = record.tangent = true;
    record.units = MMultipleAngleOptionsRecord::kDegrees;
    record.multiplier = MMultipleAngleOptionsRecord::kEither;
}

} // namespace

void MMultipleAngleIdentitiesOptions::setEasyOptions()
{
    presetCommon(record);
    record.complexity = MMultipleAngleOptionsRecord::kExactValue;
}

void MMultipleAngleIdentitiesOptions::setMediumOptions()
{
    presetCommon(record);
    record.complexity = MMultipleAngleOptionsRecord::kGivenRatio;
}

void MMultipleAngleIdentitiesOptions::setHardOptions()
{
    presetCommon(record);
    record.complexity = MMultipleAngleOptionsRecord::kVerifyHard;
}

void MMultipleAngleIdentitiesOptions::optionsChanged()
{
    // The widgets are read into the record first, so the checks below see the latest click rather
    // than the previous state.
    UpdateData(true);
    if (!record.sine && !record.cosine && !record.tangent) {
        record.sine = true;
        functionBoxes[0]->setChecked(true);
    }
    // This is true only for complexity 0 and 1, the kinds that draw an angle; the proof kinds 2 to
    // 4 have no unit to choose.
    const bool angles = record.complexity <= MMultipleAngleOptionsRecord::kGivenRatio;
    unitsGroup->setEnabled(angles);
    for (QRadioButton* button : unitButtons)
        button->setEnabled(angles);
    const bool multiplier = record.complexity == MMultipleAngleOptionsRecord::kGivenRatio;
    multiplierGroup->setEnabled(multiplier);
    for (QRadioButton* button : multiplierButtons)
        button->setEnabled(multiplier);
    // A proof set shows a single example with every function checked and the function boxes
    // locked, and the answer format is forced to free response; the free-response button is
    // checked only when it exists.
    if (record.isVerification()) {
        setNumExamples(1);
        record.sine = record.cosine = record.tangent = true;
        for (QCheckBox* box : functionBoxes)
            box->setChecked(true);
        functionsGroup->setEnabled(false);
        // A proof takes no choices.
        answerFormatIndex = 0;
        if (freeResponseButton)
            freeResponseButton->setChecked(true);
    } else {
        // Leaving a proof kind restores four examples and re-enables the function boxes, but keeps
        // the functions as they were left.
        setNumExamples(4);
        functionsGroup->setEnabled(true);
    }
    updateExamples();
}
