#pragma once

// One QApplication for a whole test executable whose tests build widgets
// (dialogs, the options dialogs' sample views): widgets need a QApplication,
// not only a QGuiApplication. A test executable registers it once from a
// static initialiser (mt_add_test's WIDGETS option links
// widgets_environment.cpp, which does), or derives its own environment from
// it.

#include "support/GuiTestEnvironment.h"

#include <QApplication>

using WidgetsTestEnvironment = ApplicationTestEnvironment<QApplication>;
