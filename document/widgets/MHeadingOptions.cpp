/*
 * Builds the Modify Heading dialog around a private copy of the document's heading. fill copies
 * the heading into the controls. After that, each control's change signal writes one field back
 * and repaints the preview, which draws that same copy. The first title box edits the heading's
 * Subtitle and the second its Title. Nothing reaches the document here; callers read the copy
 * through heading() after the dialog closes.
 */
#include "document/widgets/MHeadingOptions.h"

#include "document/MDocument.h"
#include "document/MHeading.h"
#include "document/widgets/MHeadingWidget.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

QLineEdit* lineEdit(QWidget* parent, const char* name)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(name);
    // What a document may hold in a heading line, and read back.
    edit->setMaxLength(MHeading::kMaxTextLength);
    return edit;
}

QCheckBox* checkBox(QWidget* parent, const char* name, const QString& text)
{
    auto* box = new QCheckBox(text, parent);
    box->setObjectName(name);
    return box;
}

} // namespace

MHeadingOptions::MHeadingOptions(const MDocument* document, QWidget* parent)
    : MFixedSizeDialog(parent), m_preview(new MHeadingWidget(this))
{
    // Without a document, m_heading keeps its default-constructed value.
    if (document)
        m_heading = document->heading();
    setWindowTitle(tr("Modify Heading"));
    resize(788, 262);
    auto* layout = new QVBoxLayout(this);
    m_preview->setObjectName("preview");
    layout->addWidget(m_preview);

    // Each title edit sits alone in the vertical layout of its own group box.
    auto* group1 = new QGroupBox(tr("Title 1"), this);
    m_title1 = lineEdit(group1, "title1");
    (new QVBoxLayout(group1))->addWidget(m_title1);
    layout->addWidget(group1);
    auto* group2 = new QGroupBox(tr("Title 2"), this);
    m_title2 = lineEdit(group2, "title2");
    (new QVBoxLayout(group2))->addWidget(m_title2);
    layout->addWidget(group2);

    auto* student = new QGroupBox(tr("Student Information"), this);
    auto* grid = new QGridLayout(student);
    m_showName = checkBox(student, "showName", tr("Show name line and label it"));
    m_nameLabel = lineEdit(student, "nameLabel");
    m_showDate = checkBox(student, "showDate", tr("Show date line and label it"));
    m_dateLabel = lineEdit(student, "dateLabel");
    m_showPeriod = checkBox(student, "showPeriod", tr("Show period line and label it"));
    m_periodLabel = lineEdit(student, "periodLabel");
    m_showAdditional = checkBox(student, "showAdditional", tr("Show additional line and label it"));
    m_additionalLabel = lineEdit(student, "additionalLabel");
    // Each row pairs a checkbox with its label edit, placed in columns 0 and 1 of grid row i.
    const QList<QPair<QCheckBox*, QLineEdit*>> rows = {{m_showName, m_nameLabel},
                                                       {m_showDate, m_dateLabel},
                                                       {m_showPeriod, m_periodLabel},
                                                       {m_showAdditional, m_additionalLabel}};
    for (int i = 0; i < rows.size(); ++i) {
        grid->addWidget(rows.at(i).first, i, 0);
        grid->addWidget(rows.at(i).second, i, 1);
    }
    layout->addWidget(student);

    auto* versionRow = new QHBoxLayout;
    versionRow->addWidget(new QLabel(tr("Version:"), this));
    m_version = new QSpinBox(this);
    m_version->setObjectName("version");
    // Stored versions are kept as they are, however large.
    m_version->setRange(1, 999999);
    versionRow->addWidget(m_version);
    m_showVersion = checkBox(this, "showVersion", tr("Include the version number"));
    versionRow->addWidget(m_showVersion);
    // The stretch keeps the version controls at the left edge.
    versionRow->addStretch();
    layout->addLayout(versionRow);

    auto* buttons =
        new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, Qt::Horizontal, this);
    layout->addWidget(buttons);
    // OK and Cancel end the dialog through QDialog's accept and reject. m_heading keeps the edits
    // either way, so the caller decides by the result.
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    // fill runs before any control signal is connected, so setting the controls writes nothing
    // back into m_heading. Connecting first would copy each clamped or length-limited value
    // straight into the heading.
    fill();
    // The preview holds a pointer to this dialog's m_heading, the copy the slots edit, not to the
    // document's heading.
    m_preview->setHeading(&m_heading);
    connect(m_title1, &QLineEdit::textChanged, this, &MHeadingOptions::on_title1_textChanged);
    connect(m_title2, &QLineEdit::textChanged, this, &MHeadingOptions::on_title2_textChanged);
    connect(m_nameLabel, &QLineEdit::textChanged, this, &MHeadingOptions::on_nameLabel_textChanged);
    connect(m_dateLabel, &QLineEdit::textChanged, this, &MHeadingOptions::on_dateLabel_textChanged);
    connect(m_periodLabel, &QLineEdit::textChanged, this,
            &MHeadingOptions::on_periodLabel_textChanged);
    connect(m_additionalLabel, &QLineEdit::textChanged, this,
            &MHeadingOptions::on_additionalLabel_textChanged);
    connect(m_version, qOverload<int>(&QSpinBox::valueChanged), this,
            &MHeadingOptions::on_version_valueChanged);
    connect(m_showName, &QCheckBox::toggled, this, &MHeadingOptions::on_showName_toggled);
    connect(m_showDate, &QCheckBox::toggled, this, &MHeadingOptions::on_showDate_toggled);
    connect(m_showPeriod, &QCheckBox::toggled, this, &MHeadingOptions::on_showPeriod_toggled);
    connect(m_showAdditional, &QCheckBox::toggled, this,
            &MHeadingOptions::on_showAdditional_toggled);
    connect(m_showVersion, &QCheckBox::toggled, this, &MHeadingOptions::on_showVersion_toggled);
    // Once every row is in place, the dialog takes the layout's hint in place of the earlier 788
    // by 262.
    resize(sizeHint());
    // Focus starts in the second title box, the heading's Title, with its text selected so that
    // typing replaces it.
    m_title2->setFocus();
    m_title2->selectAll();
}

MHeadingOptions::~MHeadingOptions() = default;

void MHeadingOptions::fill()
{
    m_title1->setText(m_heading.Subtitle.toQString());
    m_title2->setText(m_heading.Title.toQString());
    m_nameLabel->setText(m_heading.NameLabel.toQString());
    m_dateLabel->setText(m_heading.DateLabel.toQString());
    m_periodLabel->setText(m_heading.PeriodLabel.toQString());
    m_additionalLabel->setText(m_heading.AdditionalLabel.toQString());
    // A version the spin box cannot show stays in the heading until edited.
    m_version->setValue(m_heading.Version);
    m_showName->setChecked(m_heading.IncludeName);
    m_showDate->setChecked(m_heading.IncludeDate);
    m_showPeriod->setChecked(m_heading.IncludePeriod);
    m_showAdditional->setChecked(m_heading.IncludeAdditional);
    m_showVersion->setChecked(m_heading.IncludeVersion);
}

void MHeadingOptions::changed()
{
    // The preview reads m_heading when it paints, so a repaint is all a change needs.
    update();
    m_preview->update();
}

void MHeadingOptions::on_title1_textChanged(const QString& text)
{
    // Each slot stores its control's new value in the matching m_heading field, then calls
    // changed() so the preview shows the edit.
    m_heading.Subtitle = CString(text);
    changed();
}

void MHeadingOptions::on_title2_textChanged(const QString& text)
{
    // The second title box feeds the heading's Title field.
    m_heading.Title = CString(text);
    changed();
}

void MHeadingOptions::on_nameLabel_textChanged(const QString& text)
{
    m_heading.NameLabel = CString(text);
    changed();
}

void MHeadingOptions::on_dateLabel_textChanged(const QString& text)
{
    m_heading.DateLabel = CString(text);
    changed();
}

void MHeadingOptions::on_periodLabel_textChanged(const QString& text)
{
    m_heading.PeriodLabel = CString(text);
    changed();
}

void MHeadingOptions::on_additionalLabel_textChanged(const QString& text)
{
    m_heading.AdditionalLabel = CString(text);
    changed();
}

void MHeadingOptions::on_version_valueChanged(int value)
{
    // The value comes from the spin box, so it lies within 1 to 999999.
    m_heading.Version = value;
    changed();
}

void MHeadingOptions::on_showName_toggled(bool on)
{
    // Toggling only sets the include flag; the label text stays in the heading either way.
    m_heading.IncludeName = on;
    changed();
}

void MHeadingOptions::on_showDate_toggled(bool on)
{
    m_heading.IncludeDate = on;
    changed();
}

void MHeadingOptions::on_showPeriod_toggled(bool on)
{
    m_heading.IncludePeriod = on;
    changed();
}

void MHeadingOptions::on_showAdditional_toggled(bool on)
{
    m_heading.IncludeAdditional = on;
    changed();
}

void MHeadingOptions::on_showVersion_toggled(bool on)
{
    m_heading.IncludeVersion = on;
    changed();
}
