/*
 * Builds the sign-in options page for the online service: two check boxes, each mirrored into one
 * integer field of the shared MPreferences record. The constructor lays out the boxes, connects
 * the on_<name>_clicked slots by object name and loads the boxes from the record.
 */
#include "app/prefs/MPreferencePageCorvel.h"

#include "document/MAppContext.h"
#include "document/MPreferences.h"
#include "document/ProgramInfo.h"

#include <QCheckBox>
#include <QSpacerItem>
#include <QVBoxLayout>

MPreferencePageCorvel::MPreferencePageCorvel(MPreferences* preferences, QWidget* parent)
    : MPreferencePage(preferences, parent)
{
    setObjectName(QStringLiteral("MPreferencePageCorvel"));
    // The title is the service name from the program information, not a fixed string.
    setWindowTitle(appContext().programInfo().onlineServiceName());
    resize(367, 227);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 9, 20, 9);
    m_rememberEmail = new QCheckBox(tr("Remember last email used to sign in"), this);
    m_rememberEmail->setObjectName(QStringLiteral("rememberEmail"));
    layout->addWidget(m_rememberEmail);
    m_autoSignOut = new QCheckBox(tr("Automatically sign out when program closes"), this);
    m_autoSignOut->setObjectName(QStringLiteral("autoSignOut"));
    layout->addWidget(m_autoSignOut);
    layout->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    // The object names set above must match the slot names, or a click changes nothing in the
    // record.
    QMetaObject::connectSlotsByName(this);
    updateControls();
}

// The check boxes belong to this widget through Qt parenting, so the destructor frees nothing
// itself.
MPreferencePageCorvel::~MPreferencePageCorvel() = default;

void MPreferencePageCorvel::updateControls()
{
    // Any nonzero value counts as on. Clicks store only 1 or 0.
    m_rememberEmail->setChecked(m_preferences->corvelRememberEmail != 0);
    m_autoSignOut->setChecked(m_preferences->corvelAutoSignOut != 0);
}

void MPreferencePageCorvel::on_rememberEmail_clicked(bool checked)
{
    m_preferences->corvelRememberEmail = checked ? 1 : 0;
}

void MPreferencePageCorvel::on_autoSignOut_clicked(bool checked)
{
    m_preferences->corvelAutoSignOut = checked ? 1 : 0;
}

// Resets only the two sign-in fields from a freshly defaulted record, then shows them.
void MPreferencePageCorvel::restoreDefaults()
{
    MPreferences defaults;
    defaults.setDefaults();
    m_preferences->corvelRememberEmail = defaults.corvelRememberEmail;
    m_preferences->corvelAutoSignOut = defaults.corvelAutoSignOut;
    updateControls();
}
