#pragma once

// One QApplication for a whole test executable whose tests build widgets
// (dialogs, the options dialogs' sample views): widgets need a QApplication,
// not only a QGuiApplication. A test executable registers it once from a
// static initialiser (mt_add_test's WIDGETS option links
// widgets_environment.cpp, which does), or derives its own environment from
// it.

#include "util/core/MathFonts.h"

#include <QApplication>
#include <QEvent>
#include <gtest/gtest.h>

#include <memory>

class WidgetsTestEnvironment : public ::testing::Environment
{
public:
    void SetUp() override
    {
        if (QCoreApplication::instance() != nullptr)
            return;
        // Tests run headless: pick the offscreen platform unless the caller chose one.
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        m_app = std::make_unique<QApplication>(m_argc, m_argv);
    }

    void TearDown() override
    {
        // Objects handed to deleteLater go before the application object.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // Stored fonts must go before the application object does.
        releaseMathFonts();
        m_app.reset();
    }

private:
    // QApplication keeps a reference to argc, so it must outlive the application.
    int m_argc = 1;
    char m_name[8] = "tests";
    char* m_argv[2] = {m_name, nullptr};
    std::unique_ptr<QApplication> m_app;
};
