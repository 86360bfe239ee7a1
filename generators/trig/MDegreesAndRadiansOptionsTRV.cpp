/*
 * Holds the options of the degree and radian conversion topic and the dialog that edits them. The
 * record keeps the direction and two 0/1 flags. The constructor builds two check boxes and a group
 * of three direction buttons, and DoDataExchange moves values between those widgets and the
 * record. The easy, medium and hard presets write the record directly, without the widgets.
 */
#include "generators/trig/MDegreesAndRadiansOptionsTRV.h"

#include "document/widgets/MDataExchange.h"
#include "generators/trig/TrigOptionsForm.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QRadioButton>
#include <QVBoxLayout>

void MDegreesAndRadiansOptionsRecord::normalise()
{
    // Any stored direction outside 0 to 2, such as 7 or -1, falls back to Either.
    if (direction < kToRadians || direction > kEither)
        direction = kEither;
    // Any nonzero flag, such as 5, becomes 1, so the check boxes and the equality test only ever
    // see 0 or 1.
    includeNegative = includeNegative != 0 ? 1 : 0;
    includeLarge = includeLarge != 0 ? 1 : 0;
}

MDegreesAndRadiansOptionsTRV::MDegreesAndRadiansOptionsTRV(QWidget* parent)
    : MStandardQueryOptions(parent)
{
    setObjectName(QStringLiteral("MDegreesAndRadiansOptionsTRV"));
    const MTrigOptionsForm form = buildTrigOptionsForm(this, 350);

    optionsGroup = new QGroupBox(this);
    optionsGroup->setObjectName(QStringLiteral("groupBox_Options"));
    auto* optionsColumn = new QVBoxLayout(optionsGroup);
    includeNegativeBox = new QCheckBox(optionsGroup);
    includeNegativeBox->setObjectName(QStringLiteral("IDC_INCLUDENEG"));
    includeLargeBox = new QCheckBox(optionsGroup);
    includeLargeBox->setObjectName(QStringLiteral("IDC_INCLUDEBIG"));
    optionsColumn->addWidget(includeNegativeBox);
    optionsColumn->addWidget(includeLargeBox);
    form.topicPane->addWidget(optionsGroup);

    // The buttons come back in the order of the names, and that order must match kToRadians,
    // kToDegrees and kEither (0, 1, 2).
    QRadioButton* directions[3] = {nullptr, nullptr, nullptr};
    complexityGroup = addRadioGroup(this, this, "groupBox_Complexity", "buttonGroup55",
                                    {"IDC_DEGREES", "IDC_RADIANS", "IDC_EITHER"}, directions);
    toRadiansButton = directions[0];
    toDegreesButton = directions[1];
    eitherButton = directions[2];
    form.topicPane->addWidget(complexityGroup);

    // Texts are set only after every widget exists, because retranslateUi dereferences each widget
    // pointer.
    retranslateUi();
    resize(897, 417);
    initCommonControls();
}

MDegreesAndRadiansOptionsTRV::~MDegreesAndRadiansOptionsTRV() = default;

void MDegreesAndRadiansOptionsTRV::retranslateUi()
{
    setWindowTitle(tr("Converting Degrees and Radians"));
    optionsGroup->setTitle(tr("Options"));
    includeNegativeBox->setText(tr("Angles can be negative"));
    includeLargeBox->setText(tr("Angles can be more than 360\u00B0 or less than -360\u00B0"));
    complexityGroup->setTitle(tr("Complexity"));
    toRadiansButton->setText(tr("Degrees to radians"));
    toDegreesButton->setText(tr("Radians to degrees"));
    eitherButton->setText(tr("Either"));
}

void MDegreesAndRadiansOptionsTRV::DoDataExchange(MDataExchange* dx)
{
    MStandardQueryOptions::DoDataExchange(dx);
    // Given the first button of the group; here the record's direction is read and written as a
    // button index, so button i stands for direction i.
    exchangeRadioIndex(dx, toRadiansButton, &record.direction);
    exchangeCheckInt(dx, includeNegativeBox, &record.includeNegative);
    exchangeCheckInt(dx, includeLargeBox, &record.includeLarge);
}

void MDegreesAndRadiansOptionsTRV::setEasyOptions()
{
    record.direction = MDegreesAndRadiansOptionsRecord::kToRadians;
    record.includeNegative = 0;
    record.includeLarge = 0;
}

void MDegreesAndRadiansOptionsTRV::setMediumOptions()
{
    record.direction = MDegreesAndRadiansOptionsRecord::kEither;
    record.includeNegative = 1;
    record.includeLarge = 1;
}

// Hard differs from medium only in forcing radians to degrees instead of Either.
void MDegreesAndRadiansOptionsTRV::setHardOptions()
{
    record.direction = MDegreesAndRadiansOptionsRecord::kToDegrees;
    record.includeNegative = 1;
    record.includeLarge = 1;
}
