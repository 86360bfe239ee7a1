/*
 * Default page behaviour: no defaults to restore and input always accepted. Pages override either
 * one.
 */
#include "app/prefs/MPreferencePage.h"

MPreferencePage::MPreferencePage(MPreferences* preferences, QWidget* parent)
    : QWidget(parent), m_preferences(preferences)
{
}

MPreferencePage::~MPreferencePage() = default;

void MPreferencePage::restoreDefaults() {}

bool MPreferencePage::okToAccept()
{
    return true;
}
