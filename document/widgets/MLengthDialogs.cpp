/*
 * Three small fixed-size query dialogs about worksheet length and merging. The questions dialog
 * judges the typed count with a QIntValidator whose limits setValues replaces. As the text
 * changes, it enables OK and may show the minimum. The length dialog closes with a custom code per
 * button, so the result of exec tells the caller which length was chosen. The merge dialog's
 * choice and remember box are read through two getters after it closes. Callers set the values
 * before exec and read the results after.
 */
#include "document/widgets/MLengthDialogs.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpacerItem>
#include <QVBoxLayout>

// --- number of questions ---

MQueryNumQuestionsDlg::MQueryNumQuestionsDlg(QWidget* parent)
    : MFixedSizeDialog(parent), m_label(new QLabel(this)), m_numQuestions(new QLineEdit(this)),
      m_errorMsg(new QLabel(this)),
      m_buttonBox(new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel,
                                       Qt::Horizontal, this)),
      m_validator(new QIntValidator(1, 100, this))
{
    setWindowTitle(tr("Change Assignment Length"));
    resize(280, 120);
    m_numQuestions->setObjectName("numQuestions");
    auto* layout = new QVBoxLayout(this);
    m_label->setText(
        tr("Enter the total number of questions you would like the\nassignment to have:"));
    layout->addWidget(m_label);
    auto* row = new QHBoxLayout;
    row->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    row->addWidget(m_numQuestions);
    row->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    // The stretch factors 10, 9 and 10 share the row between the two spacers and the field, so the
    // field stays centred at roughly a third of the row's width.
    row->setStretch(0, 10);
    row->setStretch(1, 9);
    row->setStretch(2, 10);
    layout->addLayout(row);
    m_errorMsg->setStyleSheet(QStringLiteral("QLabel{color:blue;}"));
    layout->addWidget(m_errorMsg);
    layout->addWidget(m_buttonBox);
    // The validator starts at 1 to 100 until setValues replaces that range.
    m_numQuestions->setValidator(m_validator);
    connect(m_buttonBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(m_buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_numQuestions, &QLineEdit::textChanged, this,
            &MQueryNumQuestionsDlg::on_numQuestions_textChanged);
}

MQueryNumQuestionsDlg::~MQueryNumQuestionsDlg() = default;

void MQueryNumQuestionsDlg::setValues(int minimum, int current, int maximum)
{
    // The range is set before the text, so the textChanged slot that setText fires judges the new
    // value against the new limits.
    m_validator->setRange(minimum, maximum);
    m_numQuestions->setText(QString::number(current));
    // Selecting the whole value lets the first keystroke replace it.
    m_numQuestions->selectAll();
}

int MQueryNumQuestionsDlg::value() const
{
    bool ok = false;
    const int n = m_numQuestions->text().toInt(&ok, 10);
    return ok ? n : 0;
}

void MQueryNumQuestionsDlg::on_numQuestions_textChanged(const QString& text)
{
    // validate takes non-const references, so a copy of the text is judged.
    QString judged = text;
    int position = 0;
    const bool acceptable = m_validator->validate(judged, position) == QValidator::Acceptable;
    m_buttonBox->button(QDialogButtonBox::Ok)->setEnabled(acceptable);
    bool isNumber = false;
    const int n = text.toInt(&isNumber, 10);
    // Example with limits 5 to 40: "3" is a number below 5, so OK is disabled, the flag is set and
    // "Minimum is 5" appears. "50" disables OK but leaves the flag as it was. The flag is never
    // cleared, so once shown, the message stays.
    if (!acceptable && isNumber)
        m_showMinimum = m_showMinimum || n < m_validator->bottom();
    if (m_showMinimum)
        m_errorMsg->setText(tr("Minimum is %1").arg(m_validator->bottom()));
}

// --- length ---

MQueryLengthDlg::MQueryLengthDlg(QWidget* parent)
    : MFixedSizeDialog(parent), m_label(new QLabel(this)),
      m_buttonBox(new QDialogButtonBox(QDialogButtonBox::Yes | QDialogButtonBox::No |
                                           QDialogButtonBox::Cancel,
                                       Qt::Horizontal, this))
{
    setWindowTitle(tr("Assignment Length"));
    resize(359, 114);
    auto* layout = new QVBoxLayout(this);
    m_label->setText(QStringLiteral("TextLabel"));
    m_label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    layout->addWidget(m_label);
    layout->addWidget(m_buttonBox);
    connect(m_buttonBox, &QDialogButtonBox::clicked, this, &MQueryLengthDlg::onButtonClicked);
}

MQueryLengthDlg::~MQueryLengthDlg() = default;

void MQueryLengthDlg::setPageCounts(double shortest, int roundedUp)
{
    // With two decimals, a shortest length of 3.4 reads as 3.40 in the label and on the No button.
    // A roundedUp of 4 labels Yes as 4 pages through the plural form of %n.
    const QString pages = QString::number(shortest, 'f', 2);
    m_label->setText(
        tr("The shortest the assignment can be is %1 pages.").arg(pages) + QLatin1Char('\n') +
        tr("Would you like to make it that length or round up to %n page(s)?", nullptr, roundedUp));
    m_buttonBox->button(QDialogButtonBox::Yes)->setText(tr("%n page(s)", nullptr, roundedUp));
    m_buttonBox->button(QDialogButtonBox::No)->setText(tr("%1 pages").arg(pages));
}

void MQueryLengthDlg::onButtonClicked(QAbstractButton* button)
{
    // done makes exec return the code: Yes gives kRoundUp, No gives kKeepShortest, and Cancel or
    // any other button gives 0, which equals QDialog::Rejected.
    switch (m_buttonBox->standardButton(button)) {
    case QDialogButtonBox::Yes:
        done(kRoundUp);
        break;
    case QDialogButtonBox::No:
        done(kKeepShortest);
        break;
    default:
        done(0);
        break;
    }
}

// --- merge method ---

MQueryMergeBehaviorDlg::MQueryMergeBehaviorDlg(QWidget* parent)
    : MFixedSizeDialog(parent), m_organize(new QRadioButton(this)),
      m_append(new QRadioButton(this)), m_buttonGroup(new QButtonGroup(this)),
      m_remember(new QCheckBox(this))
{
    setWindowTitle(tr("Merge Method"));
    resize(400, 112);
    m_organize->setObjectName("organize");
    m_append->setObjectName("append");
    m_remember->setObjectName("remember");
    m_organize->setText(tr("Group similar topics together"));
    m_append->setText(tr("Place the assignments end to end"));
    m_remember->setText(tr("Always do it this way"));
    // The group makes the two radio buttons exclusive. Grouping is checked first, so appendChosen
    // is 0 unless the user picks end to end.
    m_buttonGroup->addButton(m_organize);
    m_buttonGroup->addButton(m_append);
    m_organize->setChecked(true);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_organize);
    layout->addWidget(m_append);
    auto* row = new QHBoxLayout;
    // A fixed 10-pixel spacer indents the remember box under the radio buttons.
    row->addItem(new QSpacerItem(10, 10, QSizePolicy::Fixed, QSizePolicy::Fixed));
    row->addWidget(m_remember);
    layout->addLayout(row);
    auto* buttons =
        new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, Qt::Horizontal, this);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

MQueryMergeBehaviorDlg::~MQueryMergeBehaviorDlg() = default;

int MQueryMergeBehaviorDlg::appendChosen() const
{
    return m_append->isChecked() ? 1 : 0;
}

int MQueryMergeBehaviorDlg::methodToRemember() const
{
    // Ticked with end to end gives 1, ticked with grouping gives 0, and unticked gives 2 whichever
    // button is checked.
    return m_remember->isChecked() ? appendChosen() : 2;
}
