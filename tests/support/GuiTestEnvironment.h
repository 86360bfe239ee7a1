#pragma once

// One application object for a whole test executable. Fonts, painters on
// QImage and font metrics all need a QGuiApplication; tests that build
// widgets need a QApplication (WidgetsTestEnvironment.h). A test executable
// registers one environment once from a static initialiser (the executables
// link gtest_main):
//
//     const auto* const g_env = ::testing::AddGlobalTestEnvironment(new GuiTestEnvironment);

#include "util/core/MathFonts.h"

#include <QEvent>
#include <QGuiApplication>
#include <gtest/gtest.h>

#include <memory>

template <class Application> class ApplicationTestEnvironment : public ::testing::Environment
{
public:
    void SetUp() override
    {
        if (QCoreApplication::instance() != nullptr)
            return;
        // Tests run headless: pick the offscreen platform unless the caller chose one.
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        m_app = std::make_unique<Application>(m_argc, m_argv);
    }

    void TearDown() override
    {
        // Objects handed to deleteLater go before the application object.
        if (m_app)
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // Stored fonts must go before the application object does.
        releaseMathFonts();
        m_app.reset();
    }

private:
    // The application keeps a reference to argc, so it must outlive it.
    int m_argc = 1;
    char m_name[8] = "tests";
    char* m_argv[2] = {m_name, nullptr};
    std::unique_ptr<Application> m_app;
};

using GuiTestEnvironment = ApplicationTestEnvironment<QGuiApplication>;
