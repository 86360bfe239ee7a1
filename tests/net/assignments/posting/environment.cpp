#include "document/MAppContext.h"
#include "net/assignments/CorvelBytes.h"
#include "net/secrets/MSecretStore.h"
#include "support/IsolatedWidgetsTestEnvironment.h"

#include <QSettings>

#include <memory>

namespace {

// Dialogs and the topics' options are widgets; the log and settings stay in
// the test's own folder, which holds the service's shared signing values of
// the tests (images are hashed with them).
class PostingTestEnvironment : public IsolatedWidgetsTestEnvironment
{
public:
    void SetUp() override
    {
        IsolatedWidgetsTestEnvironment::SetUp();
        // The context names the program, which places the settings.
        appContext();
        MSecretStore::replaceInstance(std::make_unique<MMemorySecretStore>());
        QSettings settings;
        settings.setValue(corvel::kSignatureKeySetting,
                          corvel::toBase64Url(QByteArray(corvel::kSignatureKeyLength, 'K')));
        settings.setValue(corvel::kSignatureSuffixSetting,
                          corvel::toBase64Url(QByteArray(corvel::kSignatureSuffixLength, 'S')));
    }
    void TearDown() override
    {
        MSecretStore::replaceInstance(nullptr);
        IsolatedWidgetsTestEnvironment::TearDown();
    }
};

const auto* const g_environment =
    ::testing::AddGlobalTestEnvironment(new PostingTestEnvironment);

} // namespace
