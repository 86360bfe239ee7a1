/*
 * Offers the two question layouts as picture radio buttons and writes the pick straight into the
 * edited record's tightLayout: 0 for spacious, 1 for tight. updateControls reads the record back
 * into the buttons, and restoreDefaults copies only tightLayout from a freshly defaulted record.
 */
#include "app/prefs/MPreferencePageLayout.h"

#include "app/prefs/PictureChoice.h"
#include "document/MPreferences.h"

#include <QHBoxLayout>
#include <QRadioButton>
#include <QSpacerItem>
#include <QVBoxLayout>

MPreferencePageLayout::MPreferencePageLayout(MPreferences* preferences, QWidget* parent)
    : MPreferencePage(preferences, parent)
{
    setObjectName(QStringLiteral("MPreferencePageLayout"));
    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(20, 20, 9, 9);
    auto* row = new QHBoxLayout();
    m_spacious =
        addPictureChoice(this, row, "spacious", tr("Spacious layout"),
                         QStringLiteral(":/res/Images/Default Layout.png"),
                         QStringLiteral(":/res/Images/Default-Layout-2x.png"), 100, 130, 16);
    row->addItem(new QSpacerItem(40, 20, QSizePolicy::Fixed, QSizePolicy::Minimum));
    m_tight = addPictureChoice(this, row, "tight", tr("Tight layout"),
                               QStringLiteral(":/res/Images/Tight Layout.png"),
                               QStringLiteral(":/res/Images/Tight-Layout-2x.png"), 100, 130, 16);
    row->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    page->addLayout(row);
    page->addItem(new QSpacerItem(20, 107, QSizePolicy::Minimum, QSizePolicy::Expanding));
    // Spacious starts checked, so one button is always on before the record is read. Both buttons
    // share this page as parent, so checking one clears the other.
    m_spacious->setChecked(true);
    // This must come after addPictureChoice has named the buttons "spacious" and "tight", or the
    // on_*_clicked slots stay unconnected.
    QMetaObject::connectSlotsByName(this);
    updateControls();
}

MPreferencePageLayout::~MPreferencePageLayout() = default;

void MPreferencePageLayout::updateControls()
{
    (m_preferences->tightLayout != 0 ? m_tight : m_spacious)->setChecked(true);
}

void MPreferencePageLayout::on_spacious_clicked()
{
    m_preferences->tightLayout = 0;
}

void MPreferencePageLayout::on_tight_clicked()
{
    m_preferences->tightLayout = 1;
}

void MPreferencePageLayout::restoreDefaults()
{
    MPreferences defaults;
    defaults.setDefaults();
    m_preferences->tightLayout = defaults.tightLayout;
    updateControls();
}
