/*
 * Builds the worksheet heading page: two default titles, four optional heading lines (name, date,
 * period, additional), each with a show switch and a label, and a version-number switch, all
 * mirrored into the shared MPreferences record. Typing a label also turns its line on or off,
 * until the user clicks that line's check box. From then on the box alone decides. m_clicked
 * records these clicks, and lineSwitch and lineBox find the record field and the check box for a
 * given line.
 */
#include "app/prefs/MPreferencePageHeading.h"

#include "document/MHeading.h"
#include "document/MPreferences.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace {

// Caps every field at the length the heading itself can store.
QLineEdit* makeEdit(QWidget* parent, const char* name, int minimumWidth)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QLatin1String(name));
    edit->setMinimumWidth(minimumWidth);
    // What the heading itself can hold.
    edit->setMaxLength(MHeading::kMaxTextLength);
    return edit;
}

QCheckBox* makeBox(QWidget* parent, const char* name, const QString& text)
{
    auto* box = new QCheckBox(text, parent);
    box->setObjectName(QLatin1String(name));
    return box;
}

} // namespace

MPreferencePageHeading::MPreferencePageHeading(MPreferences* preferences, QWidget* parent)
    : MPreferencePage(preferences, parent), m_form(new Form)
{
    // updateControls uses setText and setChecked, which do not emit textEdited or clicked, so
    // loading the widgets never writes to the record.
    setupUi();
    updateControls();
}

MPreferencePageHeading::~MPreferencePageHeading() = default;

void MPreferencePageHeading::setupUi()
{
    setObjectName(QStringLiteral("MPreferencePageHeading"));
    Form& f = *m_form;
    f.verticalLayout = new QVBoxLayout(this);
    f.verticalLayout->setContentsMargins(20, 9, 20, 9);

    auto* titles = new QGridLayout();
    auto* title1 = new QLabel(tr("Default title 1:"), this);
    auto* title2 = new QLabel(tr("Default title 2:"), this);
    title1->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    title2->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // The "Default title 1" row edits the record's subtitle, and the "Default title 2" row edits
    // its title.
    f.subtitleLineEdit = makeEdit(this, "subtitleLineEdit", 250);
    f.titleLineEdit = makeEdit(this, "titleLineEdit", 250);
    titles->addWidget(title1, 0, 0);
    titles->addWidget(f.subtitleLineEdit, 0, 1);
    titles->addWidget(title2, 1, 0);
    titles->addWidget(f.titleLineEdit, 1, 1);
    f.verticalLayout->addLayout(titles);
    f.verticalLayout->addItem(new QSpacerItem(20, 20, QSizePolicy::Fixed, QSizePolicy::Fixed));

    auto* lines = new QGridLayout();
    // A doubled ampersand shows one literal "&". A single one would mark a keyboard shortcut.
    f.showNameLine = makeBox(this, "showNameLine", tr("Show name line && label it"));
    f.nameLineEdit = makeEdit(this, "nameLineEdit", 100);
    f.showDateLine = makeBox(this, "showDateLine", tr("Show date line && label it"));
    f.dateLineEdit = makeEdit(this, "dateLineEdit", 100);
    f.showPeriodLine = makeBox(this, "showPeriodLine", tr("Show period line && label it"));
    f.periodLineEdit = makeEdit(this, "periodLineEdit", 100);
    f.showAdditionalLine =
        makeBox(this, "showAdditionalLine", tr("Show additional field && label it"));
    f.additionalLineEdit = makeEdit(this, "additionalLineEdit", 100);
    f.showVersionNumber = makeBox(this, "showVersionNumber", tr("Print the version number"));
    lines->addWidget(f.showNameLine, 0, 0);
    lines->addWidget(f.nameLineEdit, 0, 1);
    lines->addWidget(f.showDateLine, 1, 0);
    lines->addWidget(f.dateLineEdit, 1, 1);
    lines->addWidget(f.showPeriodLine, 2, 0);
    lines->addWidget(f.periodLineEdit, 2, 1);
    lines->addWidget(f.showAdditionalLine, 3, 0);
    lines->addWidget(f.additionalLineEdit, 3, 1);
    lines->addWidget(f.showVersionNumber, 4, 0);
    f.verticalLayout->addLayout(lines);
    f.verticalLayout->addStretch(1);

    QMetaObject::connectSlotsByName(this);
}

void MPreferencePageHeading::updateControls()
{
    Form& f = *m_form;
    const MPreferences& p = *m_preferences;
    f.showNameLine->setChecked(p.nameLine != 0);
    f.showDateLine->setChecked(p.dateLine != 0);
    f.showPeriodLine->setChecked(p.periodLine != 0);
    f.showAdditionalLine->setChecked(p.additionalLine != 0);
    f.showVersionNumber->setChecked(p.versionLine != 0);
    f.subtitleLineEdit->setText(p.subtitle.toQString());
    f.titleLineEdit->setText(p.title.toQString());
    f.nameLineEdit->setText(p.nameLineLabel.toQString());
    f.dateLineEdit->setText(p.dateLineLabel.toQString());
    f.periodLineEdit->setText(p.periodLineLabel.toQString());
    f.additionalLineEdit->setText(p.additionalLineLabel.toQString());
}

// Returns a reference into the record so that callers can assign it directly. Any value other than
// the first three lines selects the additional line.
int& MPreferencePageHeading::lineSwitch(Line line)
{
    switch (line) {
    case kName:
        return m_preferences->nameLine;
    case kDate:
        return m_preferences->dateLine;
    case kPeriod:
        return m_preferences->periodLine;
    default:
        return m_preferences->additionalLine;
    }
}

QCheckBox* MPreferencePageHeading::lineBox(Line line) const
{
    // The array order must follow the Line values, since the value is used directly as the index.
    QCheckBox* const boxes[] = {m_form->showNameLine, m_form->showDateLine, m_form->showPeriodLine,
                                m_form->showAdditionalLine};
    return boxes[line];
}

void MPreferencePageHeading::labelEdited(Line line, const QString& text)
{
    // Once the user has clicked this line's box, edits to the label no longer touch the switch.
    if (m_clicked[line])
        return;
    // Example: typing "Name:" sets nameLine to 1 and ticks the box. Deleting every character sets
    // it to 0 and clears the box.
    lineSwitch(line) = text.isEmpty() ? 0 : 1;
    lineBox(line)->setChecked(!text.isEmpty());
}

void MPreferencePageHeading::on_showNameLine_clicked(bool checked)
{
    m_preferences->nameLine = checked ? 1 : 0;
    // From now on the label no longer drives this line.
    m_clicked[kName] = true;
}

void MPreferencePageHeading::on_showDateLine_clicked(bool checked)
{
    m_preferences->dateLine = checked ? 1 : 0;
    m_clicked[kDate] = true;
}

void MPreferencePageHeading::on_showPeriodLine_clicked(bool checked)
{
    m_preferences->periodLine = checked ? 1 : 0;
    m_clicked[kPeriod] = true;
}

void MPreferencePageHeading::on_showAdditionalLine_clicked(bool checked)
{
    m_preferences->additionalLine = checked ? 1 : 0;
    m_clicked[kAdditional] = true;
}

// The version line has no label, so it needs no m_clicked entry.
void MPreferencePageHeading::on_showVersionNumber_clicked(bool checked)
{
    m_preferences->versionLine = checked ? 1 : 0;
}

void MPreferencePageHeading::on_subtitleLineEdit_textEdited(const QString& text)
{
    m_preferences->subtitle = CString(text);
}

void MPreferencePageHeading::on_titleLineEdit_textEdited(const QString& text)
{
    m_preferences->title = CString(text);
}

void MPreferencePageHeading::on_nameLineEdit_textEdited(const QString& text)
{
    m_preferences->nameLineLabel = CString(text);
    // The label is stored before labelEdited decides the show switch from the same text.
    labelEdited(kName, text);
}

void MPreferencePageHeading::on_dateLineEdit_textEdited(const QString& text)
{
    m_preferences->dateLineLabel = CString(text);
    labelEdited(kDate, text);
}

void MPreferencePageHeading::on_periodLineEdit_textEdited(const QString& text)
{
    m_preferences->periodLineLabel = CString(text);
    labelEdited(kPeriod, text);
}

void MPreferencePageHeading::on_additionalLineEdit_textEdited(const QString& text)
{
    m_preferences->additionalLineLabel = CString(text);
    labelEdited(kAdditional, text);
}

// Resets every heading field from a freshly defaulted record, then shows them. m_clicked is not
// reset, so a line the user already clicked stays under the box's control.
void MPreferencePageHeading::restoreDefaults()
{
    MPreferences defaults;
    defaults.setDefaults();
    MPreferences& p = *m_preferences;
    p.nameLine = defaults.nameLine;
    p.dateLine = defaults.dateLine;
    p.periodLine = defaults.periodLine;
    p.additionalLine = defaults.additionalLine;
    p.versionLine = defaults.versionLine;
    p.subtitle = defaults.subtitle;
    p.title = defaults.title;
    p.nameLineLabel = defaults.nameLineLabel;
    p.dateLineLabel = defaults.dateLineLabel;
    p.periodLineLabel = defaults.periodLineLabel;
    p.additionalLineLabel = defaults.additionalLineLabel;
    updateControls();
}
