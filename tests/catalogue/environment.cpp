#include <QByteArray>
#include <QtGlobal>
#include <gtest/gtest.h>

namespace {

// The index is sorted by the locale-aware comparison of the system locale,
// which the toolkit reads from the environment on first use. The tests pin
// only the orders that hold in every locale, and run under one fixed locale
// so that a run does not depend on the machine's settings.
class CatalogueTestEnvironment : public ::testing::Environment
{
public:
    void SetUp() override { qputenv("LC_ALL", "en_US.UTF-8"); }
};

const auto* const g_environment = ::testing::AddGlobalTestEnvironment(new CatalogueTestEnvironment);

} // namespace
