/*
 * Builds the printing options dialog by hand, fills it from the settings group on construction and
 * writes it back on acceptance, so most choices persist between prints. Slots connected by object
 * name keep the controls consistent. Printing only the assignment disables the answer format, and
 * the variation box is enabled only for a version count other than 1. The getters turn the
 * controls' states into the counts, modes and flag bits the caller prints with.
 */
#include "app/MPrintOptionsDlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFontMetrics>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QSettings>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace {

const char* const kGroup = "PrintOptions";

// Indices of the toPrint items, in the order they are added.
enum WhatToPrint
{
    kBoth = 0,
    kAssignmentOnly = 1,
    kAnswersOnly = 2
};

// Both helpers set the object name that connectSlotsByName matches slots against.
QCheckBox* makeCheckBox(QWidget* parent, const char* name)
{
    auto* box = new QCheckBox(parent);
    box->setObjectName(QLatin1String(name));
    return box;
}

QComboBox* makeCombo(QWidget* parent, const char* name)
{
    auto* combo = new QComboBox(parent);
    combo->setObjectName(QLatin1String(name));
    return combo;
}

} // namespace

MPrintOptionsDlg::MPrintOptionsDlg(QWidget* parent)
    : MFixedSizeDialog(parent), m_form(std::make_unique<Form>())
{
    setObjectName(QStringLiteral("MPrintOptionsDlg"));
    resize(286, 264);
    Form& f = *m_form;
    f.verticalLayout = new QVBoxLayout(this);
    f.verticalLayout->setObjectName(QStringLiteral("verticalLayout"));

    f.toPrint = makeCombo(this, "toPrint");
    f.toPrint->addItems({tr("Print assignment and answers"), tr("Print just the assignment"),
                         tr("Print just the answers")});
    f.verticalLayout->addWidget(f.toPrint);
    f.ansFormat = makeCombo(this, "ansFormat");
    f.ansFormat->addItems(
        {tr("Answer sheet"), tr("Answer sheet, odds only"), tr("Answers in context")});
    // Selects "Answers in context", the same default loadOptions uses when nothing is stored.
    f.ansFormat->setCurrentIndex(2);
    f.verticalLayout->addWidget(f.ansFormat);

    f.frame = new QFrame(this);
    f.frame->setObjectName(QStringLiteral("frame"));
    f.frame->setFrameShape(QFrame::HLine);
    f.frame->setFrameShadow(QFrame::Sunken);
    f.verticalLayout->addWidget(f.frame);

    auto* versionsRow = new QHBoxLayout();
    f.label = new QLabel(this);
    f.label->setObjectName(QStringLiteral("label"));
    versionsRow->addWidget(f.label);
    f.numVersions = new QLineEdit(this);
    f.numVersions->setObjectName(QStringLiteral("numVersions"));
    versionsRow->addWidget(f.numVersions);
    versionsRow->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum));
    f.verticalLayout->addLayout(versionsRow);

    f.variationBox = new QGroupBox(this);
    f.variationBox->setObjectName(QStringLiteral("variationBox"));
    // Disabled until the version count is something other than 1; on_numVersions_textChanged
    // switches it.
    f.variationBox->setEnabled(false);
    f.gridLayout = new QGridLayout(f.variationBox);
    f.scrambleChoices = makeCheckBox(f.variationBox, "scrambleChoices");
    f.gridLayout->addWidget(f.scrambleChoices, 0, 0);
    f.scrambleQuestions = makeCheckBox(f.variationBox, "scrambleQuestions");
    f.gridLayout->addWidget(f.scrambleQuestions, 1, 0);
    f.scrambleType = makeCombo(f.variationBox, "scrambleType");
    f.scrambleType->addItems(
        {tr("within each set"), tr("by directions"), tr("across entire assignment")});
    // Enabled only while "Scramble questions" is checked, through the toggled connection below.
    f.scrambleType->setEnabled(false);
    f.gridLayout->addWidget(f.scrambleType, 1, 1);
    f.gridLayout->addItem(new QSpacerItem(0, 5, QSizePolicy::Expanding, QSizePolicy::Minimum), 1,
                          2);
    f.regenQuestions = makeCheckBox(f.variationBox, "regenQuestions");
    f.regenQuestions->setChecked(true);
    f.gridLayout->addWidget(f.regenQuestions, 2, 0, 1, 2);
    f.saveVersions = makeCheckBox(f.variationBox, "saveVersions");
    f.gridLayout->addWidget(f.saveVersions, 3, 0, 1, 2);
    f.verticalLayout->addWidget(f.variationBox);
    connect(f.scrambleQuestions, &QCheckBox::toggled, f.scrambleType, &QWidget::setEnabled);

    auto* buttonRow = new QHBoxLayout();
    buttonRow->addItem(new QSpacerItem(40, 5, QSizePolicy::Expanding, QSizePolicy::Minimum));
    f.buttonBox =
        new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, Qt::Horizontal, this);
    f.buttonBox->setObjectName(QStringLiteral("buttonBox"));
    buttonRow->addWidget(f.buttonBox);
    f.verticalLayout->addLayout(buttonRow);
    connect(f.buttonBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(f.buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);

    setTabOrder(f.toPrint, f.ansFormat);
    setTabOrder(f.ansFormat, f.numVersions);
    setTabOrder(f.numVersions, f.scrambleChoices);
    setTabOrder(f.scrambleChoices, f.scrambleQuestions);
    setTabOrder(f.scrambleQuestions, f.scrambleType);
    setTabOrder(f.scrambleType, f.regenQuestions);
    setTabOrder(f.regenQuestions, f.saveVersions);

    setWindowTitle(tr("Printing Options"));
    f.label->setText(tr("Number of different versions to print:"));
    f.variationBox->setTitle(tr("Variation"));
    f.scrambleChoices->setText(tr("Scramble choices"));
    f.scrambleQuestions->setText(tr("Scramble questions"));
    f.regenQuestions->setText(tr("Regenerate questions"));
    f.saveVersions->setText(tr("Save each new version"));

    QMetaObject::connectSlotsByName(this);
    // Set after connectSlotsByName, so the text-changed slot runs and keeps the variation box
    // disabled for one version.
    f.numVersions->setText(QStringLiteral("1"));

    // Loaded before storeOptions is connected. Options are stored only on acceptance, so Cancel
    // keeps the previous settings.
    loadOptions();
    connect(this, &QDialog::accepted, this, &MPrintOptionsDlg::storeOptions);
    // Typing is limited to at most two digits with no leading zero.
    f.numVersions->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("[1-9][0-9]")), f.numVersions));
    // Fixed at seven x's wide in the field's own font and at its natural height, so the field
    // neither grows nor shrinks with the layout.
    const QSize fixed(
        QFontMetrics(f.numVersions->font()).horizontalAdvance(QStringLiteral("xxxxxxx")),
        f.numVersions->sizeHint().height());
    f.numVersions->setMinimumSize(fixed);
    f.numVersions->setMaximumSize(fixed);
    resize(sizeHint());
}

MPrintOptionsDlg::~MPrintOptionsDlg() = default;

void MPrintOptionsDlg::loadOptions()
{
    Form& f = *m_form;
    QSettings settings;
    settings.beginGroup(QLatin1String(kGroup));
    // Stored indices are applied as they are; the defaults match the constructor's choices.
    f.toPrint->setCurrentIndex(settings.value(QStringLiteral("WhatToPrint"), 0).toInt());
    f.ansFormat->setCurrentIndex(settings.value(QStringLiteral("ansFormat"), 2).toInt());
    f.scrambleChoices->setChecked(
        settings.value(QStringLiteral("scrambleChoices"), false).toBool());
    const bool scramble = settings.value(QStringLiteral("scrambleQuestions"), false).toBool();
    f.scrambleQuestions->setChecked(scramble);
    // Also set directly, because setChecked emits toggled only on a change; this keeps the combo
    // in step even when the box's state stays the same.
    f.scrambleType->setEnabled(scramble);
    f.scrambleType->setCurrentIndex(settings.value(QStringLiteral("scrambleType"), 0).toInt());
    f.regenQuestions->setChecked(settings.value(QStringLiteral("regenQuestions"), true).toBool());
}

// Writes the keys loadOptions reads. The version count and "Save each new version" are not kept.
void MPrintOptionsDlg::storeOptions()
{
    const Form& f = *m_form;
    QSettings settings;
    settings.beginGroup(QLatin1String(kGroup));
    settings.setValue(QStringLiteral("WhatToPrint"), f.toPrint->currentIndex());
    settings.setValue(QStringLiteral("ansFormat"), f.ansFormat->currentIndex());
    settings.setValue(QStringLiteral("scrambleChoices"), f.scrambleChoices->isChecked());
    settings.setValue(QStringLiteral("scrambleQuestions"), f.scrambleQuestions->isChecked());
    settings.setValue(QStringLiteral("regenQuestions"), f.regenQuestions->isChecked());
    settings.setValue(QStringLiteral("scrambleType"), f.scrambleType->currentIndex());
}

void MPrintOptionsDlg::on_toPrint_currentIndexChanged(int index)
{
    // Printing only the assignment prints no answers, so their format is disabled.
    m_form->ansFormat->setEnabled(index != kAssignmentOnly);
}

void MPrintOptionsDlg::on_numVersions_textChanged(const QString& text)
{
    bool ok = false;
    const int n = text.toInt(&ok);
    // Empty or non-numeric text counts as one version, so the box stays disabled.
    m_form->variationBox->setEnabled(ok && n != 1);
}

int MPrintOptionsDlg::numVersions() const
{
    bool ok = false;
    const int n = m_form->numVersions->text().toInt(&ok);
    // Empty text or a value below 1 gives 1; the validator keeps the rest within two digits.
    return ok && n >= 1 ? n : 1;
}

int MPrintOptionsDlg::answerMode() const
{
    // Assignment only means no answers (3), whatever the format combo shows. A format index
    // outside 0 to 2, such as -1 for an empty combo, also gives 3.
    if (m_form->toPrint->currentIndex() == kAssignmentOnly)
        return 3;
    const int format = m_form->ansFormat->currentIndex();
    return format >= 0 && format <= 2 ? format : 3;
}

bool MPrintOptionsDlg::printAssignment() const
{
    // False only for "Print just the answers".
    return m_form->toPrint->currentIndex() != kAnswersOnly;
}

bool MPrintOptionsDlg::saveVersions() const
{
    return m_form->saveVersions->isChecked();
}

int MPrintOptionsDlg::variationFlags() const
{
    const Form& f = *m_form;
    // Flags come from the check boxes whether or not the variation box is enabled.
    int flags = 0;
    if (f.regenQuestions->isChecked())
        flags |= 0x01;
    if (f.scrambleChoices->isChecked())
        flags |= 0x02;
    if (f.scrambleQuestions->isChecked()) {
        const int type = f.scrambleType->currentIndex();
        if (type >= 0 && type <= 2)
            flags |= 0x04 << type;
    }
    return flags;
}
