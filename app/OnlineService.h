#pragma once

// Puts the online service's page into the preferences dialog, and its call
// for when the sign-in choices change; the program does it once at start.
void installOnlineServicePreferences();
// Takes both out again (tests).
void removeOnlineServicePreferences();
