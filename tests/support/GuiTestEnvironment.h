#pragma once

// One QGuiApplication for a whole test executable. Fonts, painters on QImage
// and font metrics all need it; a test executable that measures or draws
// registers it once from a static initialiser (the executables link
// gtest_main):
//
//     const auto* const g_env = ::testing::AddGlobalTestEnvironment(new GuiTestEnvironment);

#include "util/core/MathFonts.h"

#include <QGuiApplication>
#include <gtest/gtest.h>

#include <memory>

class GuiTestEnvironment : public ::testing::Environment
{
public:
    void SetUp() override
    {
        if (QGuiApplication::instance() != nullptr)
            return;
        // Tests run headless: pick the offscreen platform unless the caller chose one.
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        m_app = std::make_unique<QGuiApplication>(m_argc, m_argv);
    }

    void TearDown() override
    {
        // Stored fonts must go before the application object does.
        releaseMathFonts();
        m_app.reset();
    }

private:
    // QGuiApplication keeps a reference to argc, so it must outlive the application.
    int m_argc = 1;
    char m_name[8] = "tests";
    char* m_argv[2] = {m_name, nullptr};
    std::unique_ptr<QGuiApplication> m_app;
};
