#pragma once

// Opens the web help's page of a topic (0: its home page) in the browser;
// false when the topic has no page or no browser took it.
bool openHelpPage(int topic);
