/*
 * Builds and runs the multiple-choice preferences page: how many choices, how "None of these" is
 * offered, the choice letters and the scramble rule, all written straight into the shared
 * MPreferences record. setupUi creates the widgets, and connectSlotsByName ties each
 * on_<name>_<signal> slot to the widget with that object name. updateControls copies the record
 * into the widgets. Each slot writes one edit back into the record. okToAccept checks custom
 * letters before OK. The custom-letter choice is kept apart from the record, in QSettings, and is
 * read in the constructor and written in the destructor.
 */
#include "app/prefs/MPreferencePageChoices.h"

#include "document/MPreferences.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QRadioButton>
#include <QRegExpValidator>
#include <QSettings>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace {

// QSettings key holding a bool: whether the Custom radio button was selected when the page last
// closed.
const char kCustomLettersKey[] = "Defaults/CustomLetters";

// Strips every blank and dash so that only letters are counted, e.g. "ABCDE - FGHIJ" becomes
// "ABCDEFGHIJ", 10 characters.
QString withoutBlanksAndDashes(QString text)
{
    text.remove(QLatin1Char(' '));
    text.remove(QLatin1Char('-'));
    return text;
}

} // namespace

MPreferencePageChoices::MPreferencePageChoices(MPreferences* preferences, QWidget* parent)
    : MPreferencePage(preferences, parent), m_form(new Form)
{
    setupUi();
    // Allows five letters, an optional blank, dash and blank, then five more letters.
    // QRegExpValidator still accepts partial text such as "ABC" as intermediate input, so
    // okToAccept must check the letter count.
    m_validator = new QRegExpValidator(
        QRegExp(QStringLiteral("[A-Za-z][A-Za-z][A-Za-z][A-Za-z][A-Za-z][ ]?[-]?[ "
                               "]?[A-Za-z][A-Za-z][A-Za-z][A-Za-z][A-Za-z]"),
                Qt::CaseSensitive, QRegExp::RegExp),
        this);
    m_form->customLetters->setValidator(m_validator);
    // Both radio buttons share the group box and so exclude each other. Checking Custom here,
    // before updateControls runs, makes updateControls fill the text field instead of picking a
    // preset.
    if (QSettings().value(QLatin1String(kCustomLettersKey), false).toBool())
        m_form->customLettersRadio->setChecked(true);
    updateControls();
}

MPreferencePageChoices::~MPreferencePageChoices()
{
    // Runs however the dialog ends, OK or Cancel, so the radio state is saved either way.
    QSettings().setValue(QLatin1String(kCustomLettersKey), m_form->customLettersRadio->isChecked());
}

void MPreferencePageChoices::setupUi()
{
    setObjectName(QStringLiteral("MPreferencePageChoices"));
    Form& f = *m_form;
    auto* page = new QVBoxLayout(this);
    f.gridLayout = new QGridLayout();
    f.label = new QLabel(tr("Number of Choices:"), this);
    f.label->setObjectName(QStringLiteral("label"));
    f.numChoices = new QComboBox(this);
    f.numChoices->setObjectName(QStringLiteral("numChoices"));
    f.numChoices->addItems({tr("Two"), tr("Three"), tr("Four"), tr("Five")});
    f.label_4 = new QLabel(tr("Include \"None of these\" as a choice:"), this);
    f.label_4->setObjectName(QStringLiteral("label_4"));
    f.noneOfThese = new QComboBox(this);
    f.noneOfThese->setObjectName(QStringLiteral("noneOfThese"));
    f.noneOfThese->addItems({tr("Never"), tr("Sometimes"), tr("Always")});
    f.gridLayout->addWidget(f.label, 0, 0);
    f.gridLayout->addWidget(f.numChoices, 0, 1);
    f.gridLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 0,
                          2);
    f.gridLayout->addWidget(f.label_4, 1, 0);
    f.gridLayout->addWidget(f.noneOfThese, 1, 1);
    f.gridLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 1,
                          2);
    page->addLayout(f.gridLayout);

    auto* groupRow = new QHBoxLayout();
    f.groupBox = new QGroupBox(tr("Letters"), this);
    f.groupBox->setObjectName(QStringLiteral("groupBox"));
    auto* group = new QGridLayout(f.groupBox);
    f.presetLettersRadio = new QRadioButton(tr("Preset:"), f.groupBox);
    f.presetLettersRadio->setObjectName(QStringLiteral("presetLettersRadio"));
    f.presetLettersRadio->setChecked(true);
    f.letterChoices = new QComboBox(f.groupBox);
    f.letterChoices->setObjectName(QStringLiteral("letterChoices"));
    f.letterChoices->addItems({QStringLiteral("ABCDE"), QStringLiteral("ABCDE - FGHIJ"),
                               QStringLiteral("ABCDE - FGHJK"), QStringLiteral("ABCDE - JKLMN"),
                               QStringLiteral("FGHIJ - ABCDE"), QStringLiteral("FGHJK - ABCDE"),
                               QStringLiteral("JKLMN - ABCDE")});
    f.customLettersRadio = new QRadioButton(tr("Custom:"), f.groupBox);
    f.customLettersRadio->setObjectName(QStringLiteral("customLettersRadio"));
    f.customLetters = new QLineEdit(f.groupBox);
    f.customLetters->setObjectName(QStringLiteral("customLetters"));
    f.label_3 = new QLabel(tr("Format:"), f.groupBox);
    f.label_3->setObjectName(QStringLiteral("label_3"));
    f.label_3->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    f.label_2 = new QLabel(tr("VWXYZ  or \nQSRTU - VWXYZ"), f.groupBox);
    f.label_2->setObjectName(QStringLiteral("label_2"));
    group->addWidget(f.presetLettersRadio, 0, 0);
    group->addWidget(f.letterChoices, 0, 1, 1, 2);
    group->addWidget(f.customLettersRadio, 1, 0);
    group->addWidget(f.customLetters, 1, 1, 2, 2);
    group->addWidget(f.label_3, 3, 1);
    group->addWidget(f.label_2, 3, 2);
    groupRow->addWidget(f.groupBox);
    groupRow->addItem(new QSpacerItem(13, 17, QSizePolicy::Fixed, QSizePolicy::Minimum));
    groupRow->addStretch(1);
    page->addLayout(groupRow);

    f.alwaysChangeAnswers = new QCheckBox(tr("Scrambling choices always changes the answer"), this);
    f.alwaysChangeAnswers->setObjectName(QStringLiteral("alwaysChangeAnswers"));
    page->addWidget(f.alwaysChangeAnswers);
    page->addStretch(1);

    // Runs after the combos are filled, so adding items does not reach the slots. setCurrentIndex
    // calls made later do reach them.
    QMetaObject::connectSlotsByName(this);
}

void MPreferencePageChoices::updateControls()
{
    Form& f = *m_form;
    // Maps numChoices 2..5 to items 0..3, e.g. 4 gives "Four" at index 2. If the index changes,
    // on_numChoices_currentIndexChanged fires and calls back in here once more. The second pass
    // sets the same index, so it emits nothing.
    f.numChoices->setCurrentIndex(m_preferences->numChoices - 2);
    f.alwaysChangeAnswers->setChecked(m_preferences->scramble != 0);
    // A currentIndex of -1 also takes this branch.
    if (f.numChoices->currentIndex() <= 0) {
        // Two choices leave no room for "None of these".
        f.noneOfThese->setEnabled(false);
        // The record itself is reset here, not only the combo, so a stored "Sometimes" is lost
        // whenever two choices are shown.
        m_preferences->noneOfThese = 0;
        f.noneOfThese->setCurrentIndex(0);
    } else {
        f.noneOfThese->setEnabled(true);
        const int none = m_preferences->noneOfThese;
        // Any value other than 0 or 1 shows as "Always", e.g. 5 gives index 2. The record changes
        // only if that index change fires on_noneOfThese_currentIndexChanged.
        f.noneOfThese->setCurrentIndex(none == 0 ? 0 : none == 1 ? 1 : 2);
    }
    if (f.presetLettersRadio->isChecked()) {
        // findText needs an exact match. Stored letters that fit no preset, such as "ABCDEFGHIJ",
        // leave the combo where it was.
        const int item = f.letterChoices->findText(m_preferences->letters.toQString());
        if (item >= 0)
            f.letterChoices->setCurrentIndex(item);
    } else {
        f.customLetters->setText(m_preferences->letters.toQString());
    }
}

void MPreferencePageChoices::on_numChoices_currentIndexChanged(int index)
{
    // Items 0..3 stand for 2..5 choices. The call that follows enables or disables "None of these"
    // to fit the new count.
    m_preferences->numChoices = index + 2;
    updateControls();
}

void MPreferencePageChoices::on_noneOfThese_currentIndexChanged(int index)
{
    if (index >= 0 && index <= 2)
        m_preferences->noneOfThese = index;
}

void MPreferencePageChoices::on_presetLettersRadio_clicked(bool)
{
    // Going back to Preset takes whatever letters the combo currently shows.
    m_preferences->letters = CString(m_form->letterChoices->currentText());
}

// Selecting Custom does not change the record. The letters change only when the field is edited.
void MPreferencePageChoices::on_customLettersRadio_clicked(bool) {}

void MPreferencePageChoices::on_letterChoices_currentIndexChanged(int)
{
    // Picking a preset also selects the Preset radio button, so the record and the radio button
    // agree.
    m_form->presetLettersRadio->setChecked(true);
    m_preferences->letters = CString(m_form->letterChoices->currentText());
}

void MPreferencePageChoices::on_alwaysChangeAnswers_clicked(bool checked)
{
    m_preferences->scramble = checked ? 1 : 0;
}

void MPreferencePageChoices::on_customLetters_textEdited(const QString& text)
{
    // Example: "ABCDE -" is 7 characters and is stored as "ABCDE". "ABCDE - F" is 9 characters and
    // is stored as typed.
    m_form->customLettersRadio->setChecked(true);
    // A short text is one group of letters with what was typed toward a
    // second group; the letters alone serve. Longer text stays as typed
    // (OK checks it).
    m_preferences->letters = CString(text.size() <= 8 ? withoutBlanksAndDashes(text) : text);
}

bool MPreferencePageChoices::okToAccept()
{
    // Preset letters come from a fixed list, so they need no check.
    if (m_form->presetLettersRadio->isChecked())
        return true;
    // Example: "ABCDE - FGHIJ" counts 10 and is accepted. "ABCDE - FG" counts 7 and is refused.
    const int count = withoutBlanksAndDashes(m_form->customLetters->text()).size();
    if (count == 5 || count == 10)
        return true;
    QMessageBox::warning(window(), tr("Multiple Choice Custom Letters"),
                         tr("The multiple-choice letters you entered will not be used.  You must "
                            "enter\nfive characters (like \"ABCDE\") or ten characters (like "
                            "\"ABCDE - PQSRT\")"),
                         QMessageBox::Ok);
    // Returned only after the warning has been shown.
    return false;
}

// Copies only this page's four fields from a freshly defaulted record. Preset is selected and the
// custom field is emptied before updateControls, so updateControls picks the default letters in
// the combo.
void MPreferencePageChoices::restoreDefaults()
{
    MPreferences defaults;
    defaults.setDefaults();
    m_preferences->numChoices = defaults.numChoices;
    m_preferences->letters = defaults.letters;
    m_preferences->scramble = defaults.scramble;
    m_preferences->noneOfThese = defaults.noneOfThese;
    m_form->presetLettersRadio->setChecked(true);
    m_form->customLetters->clear();
    updateControls();
}
