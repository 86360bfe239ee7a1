// The online service's account commands and preferences page through the
// main window: the sign-in dialog from the File menu, the actions following
// the sign-in state, the session kept at close, and the page's defaults.

#include "app_support.h"

#include "app/MainWindowForm.h"
#include "app/OnlineService.h"
#include "app/prefs/MPreferencePageCorvel.h"
#include "app/prefs/MPreferencesDlg.h"
#include "document/MPreferences.h"
#include "document/ProgramInfo.h"
#include "net/assignments/CorvelBytes.h"
#include "net/assignments/MCorvelClock.h"
#include "net/assignments/MCorvelInterface.h"
#include "net/assignments/MCorvelSignInDlg.h"
#include "net/secrets/MSecretStore.h"
#include "object/MLogFile.h"

#include "net/assignments/fake_service.h"

#include <QAction>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QSettings>
#include <QStackedWidget>
#include <QTest>

namespace online_service_test {

namespace {

// Builds a three-part dot-separated token: a base64url header, a base64url payload with a "sub"
// claim and an "exp" in seconds since the epoch, and a plain "sig" part. SetUp passes the fixed
// clock plus 7200, so the token expires two hours after the test's "now". The claim text is
// searched for later to show it never reaches a file.
QString tokenExpiringAt(qint64 exp)
{
    return corvel::toBase64Url("{\"alg\":\"HS256\"}") + "." +
           corvel::toBase64Url("{\"sub\":\"claim-value-77\",\"exp\":" + QByteArray::number(exp) +
                               "}") +
           ".sig";
}

// Screenshots are optional: with MT_SCREENSHOT_DIR unset or empty nothing is grabbed. When it is
// set, the folder is created first and a failed save fails the test.
void writeShot(QWidget* widget, const char* name)
{
    const QString folder = qEnvironmentVariable("MT_SCREENSHOT_DIR");
    if (folder.isEmpty())
        return;
    QDir().mkpath(folder);
    EXPECT_TRUE(widget->grab().save(QDir(folder).filePath(QLatin1String(name))));
}

// Each test gets a fixed clock, an in-memory secret store, the fake service as the client's
// network, a signed-out client and a canned sign-in reply. TearDown undoes these in roughly the
// reverse order.
class OnlineServiceTest : public MainWindowTest
{
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        // A fixed instant makes the token's expiry a known distance ahead. The clock lambda
        // captures this, so TearDown must clear the source before the fixture is destroyed.
        m_now = QDateTime(QDate(2026, 12, 15), QTime(8, 0), Qt::UTC);
        MCorvelClock::setSource([this] { return m_now; });
        auto store = std::make_unique<MMemorySecretStore>();
        // Kept as a raw pointer after ownership moves to MSecretStore. It stays valid until
        // replaceInstance(nullptr) in TearDown.
        m_store = store.get();
        MSecretStore::replaceInstance(std::move(store));
        client().setNetworkAccessManager(&m_service);
        // The client is a program-wide instance, so signing out drops any session a previous test
        // left behind.
        client().signOut();
        m_token = tokenExpiringAt(m_now.toSecsSinceEpoch() + 7200);
        // Every sign-in POST to the fake service answers 200 with JSON carrying m_token, so a
        // successful sign-in stores exactly that token.
        m_service.reply("POST /authentication_/signin",
                        FakeResponse{200, "application/json",
                                     "{\"Token\":\"" + m_token.toLatin1() + "\"}"});
    }

    void TearDown() override
    {
        // Sign out while the fake manager is still attached. Then detach it, because m_service is
        // destroyed with the fixture while the client lives on.
        client().signOut();
        client().setNetworkAccessManager(nullptr);
        removeOnlineServicePreferences();
        MSecretStore::replaceInstance(nullptr);
        MCorvelClock::setSource(nullptr);
        MainWindowTest::TearDown();
    }

    // The shared program-wide client, which is why SetUp and TearDown reset its state.
    static MCorvelInterface& client() { return MCorvelInterface::program(); }
    // Lets the secret store answer what it was asked, and the answers land.
    void settle()
    {
        m_store->finishPending(2000);
        QCoreApplication::processEvents();
    }

    QDateTime m_now;
    QString m_token;
    MMemorySecretStore* m_store = nullptr;
    FakeServiceManager m_service;
};

TEST_F(OnlineServiceTest, SignInAndOutFollowTheClientsState)
{
    QAction* signIn = window->corvelSignInAction();
    QAction* signOut = window->corvelSignOutAction();
    ASSERT_TRUE(signIn && signOut);
    EXPECT_TRUE(window->form().menu_File->actions().contains(signIn));
    EXPECT_TRUE(signIn->isEnabled());
    EXPECT_FALSE(signOut->isEnabled());

    // The address goes into settings before initialize(), so the client reads it the way it would
    // at start-up. settle() lets any secret-store lookup started there finish.
    QSettings().setValue("Corvel/email", "remembered@example.org");
    client().initialize(); // as at start-up: the remembered address
    settle();
    bool opened = false;
    // The handler is set before trigger() because the dialog opens during that call. It checks the
    // prefilled address, types the password and presses OK.
    whenModal([&](QWidget* modal) {
        auto* dialog = qobject_cast<MCorvelSignInDlg*>(modal);
        ASSERT_NE(dialog, nullptr);
        opened = true;
        EXPECT_EQ(dialog->emailEdit()->text(), "remembered@example.org");
        // With the address already filled in, focus goes straight to the password field.
        EXPECT_EQ(dialog->focusWidget(), dialog->passwordEdit());
        QTest::keyClicks(dialog->passwordEdit(), "hunter2-pass");
        writeShot(dialog, "sign_in_dialog.png");
        QTest::mouseClick(dialog->buttonBox()->button(QDialogButtonBox::Ok), Qt::LeftButton);
    });
    signIn->trigger();
    EXPECT_TRUE(opened);
    EXPECT_TRUE(client().isSignedIn());
    EXPECT_FALSE(signIn->isEnabled());
    EXPECT_TRUE(signOut->isEnabled());

    // Closing keeps the token in the secret store and the address in the
    // settings; neither file holds the token, the password or a claim.
    window->close();
    // Lets the token write started by closing reach the store before it is read back.
    settle();
    EXPECT_EQ(m_store->value(MCorvelInterface::kTokenSecret), m_token);
    QSettings settings;
    // sync() reloads what the closing window wrote, so value() and fileName() reflect the file on
    // disk.
    settings.sync();
    EXPECT_EQ(settings.value("Corvel/email").toString(), "remembered@example.org");
    // Both the settings file and the application log are read as raw bytes. This catches the
    // token, password or claim in any form the text holds.
    for (const QString& path : {settings.fileName(),
                                QString::fromUtf8(applicationLog().path().constData())}) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
        const QByteArray text = file.readAll();
        EXPECT_FALSE(text.contains(m_token.toLatin1())) << path.toStdString();
        EXPECT_FALSE(text.contains("hunter2-pass")) << path.toStdString();
        EXPECT_FALSE(text.contains("claim-value-77")) << path.toStdString();
    }

    // A fresh window over the same client starts with sign-in disabled, since the session survived
    // the close. Sign-out from the new window then ends it and flips both actions.
    rebuildWindow();
    EXPECT_FALSE(window->corvelSignInAction()->isEnabled());
    window->corvelSignOutAction()->trigger();
    EXPECT_FALSE(client().isSignedIn());
    EXPECT_TRUE(window->corvelSignInAction()->isEnabled());
    EXPECT_FALSE(window->corvelSignOutAction()->isEnabled());
}

TEST_F(OnlineServiceTest, ThePreferencesPageSignsOutAtCloseAndRestoresDefaults)
{
    installOnlineServicePreferences();
    // The spy waits up to 30 seconds for doneSignIn, answered by the fake service's canned reply.
    QSignalSpy done(&client(), &MCorvelInterface::doneSignIn);
    client().signIn("t@example.org", "pw");
    ASSERT_TRUE(done.wait(30000));
    // saveSession() puts the token in the store. settle() lets that write land before contains()
    // checks it.
    client().saveSession();
    settle();
    ASSERT_TRUE(m_store->contains(MCorvelInterface::kTokenSecret));

    // Opens Preferences through the window's action. It expects seven pages with the online
    // service's page at row 6, selects that row and hands the dialog and page to edit. opened
    // shows that the handler actually ran.
    auto openPage = [this](const std::function<void(MPreferencesDlg&, MPreferencePageCorvel&)>& edit) {
        bool opened = false;
        whenModal([&](QWidget* modal) {
            auto* dialog = qobject_cast<MPreferencesDlg*>(modal);
            ASSERT_NE(dialog, nullptr);
            QListWidget* list = dialog->form().listWidget;
            ASSERT_EQ(list->count(), 7);
            EXPECT_EQ(list->item(6)->text(), appContext().programInfo().onlineServiceName());
            list->setCurrentRow(6);
            auto* page = qobject_cast<MPreferencePageCorvel*>(dialog->page(6));
            ASSERT_NE(page, nullptr);
            opened = true;
            edit(*dialog, *page);
        });
        window->form().actionPreferences->trigger();
        EXPECT_TRUE(opened);
    };
    // The defaults are remember-address on and auto sign-out off. The two clicks invert both, and
    // OK commits them, giving corvelAutoSignOut 1 and corvelRememberEmail 0.
    openPage([](MPreferencesDlg& dialog, MPreferencePageCorvel& page) {
        EXPECT_TRUE(page.rememberEmail()->isChecked());
        EXPECT_FALSE(page.autoSignOut()->isChecked());
        QTest::mouseClick(page.autoSignOut(), Qt::LeftButton);
        QTest::mouseClick(page.rememberEmail(), Qt::LeftButton);
        writeShot(&dialog, "preferences_online.png");
        pressButton(&dialog, "OK");
    });
    EXPECT_EQ(appContext().preferences().corvelAutoSignOut, 1);
    EXPECT_EQ(appContext().preferences().corvelRememberEmail, 0);
    // The client heard of it at once: the stored token and address are gone,
    // the teacher stays signed in until the program closes.
    settle();
    EXPECT_FALSE(m_store->contains(MCorvelInterface::kTokenSecret));
    EXPECT_TRUE(client().email().isEmpty());
    EXPECT_TRUE(client().isSignedIn());

    // Restore Defaults resets only the checkboxes on the page. Cancel then discards that, so the
    // stored auto sign-out stays 1.
    openPage([](MPreferencesDlg& dialog, MPreferencePageCorvel& page) {
        EXPECT_FALSE(page.rememberEmail()->isChecked());
        EXPECT_TRUE(page.autoSignOut()->isChecked());
        pressButton(&dialog, "Restore Defaults");
        EXPECT_TRUE(page.rememberEmail()->isChecked());
        EXPECT_FALSE(page.autoSignOut()->isChecked());
        pressButton(&dialog, "Cancel");
    });
    EXPECT_EQ(appContext().preferences().corvelAutoSignOut, 1);
}

} // namespace

} // namespace online_service_test
