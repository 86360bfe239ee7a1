// The sign-in half of the client: the token's expiry, its refresh, the
// stored session and the two sign-in preferences.

#include "net/assignments/MCorvelInterface.h"

#include "document/MAppContext.h"
#include "document/MPreferences.h"
#include "net/assignments/CorvelBytes.h"
#include "net/assignments/MCorvelClock.h"
#include "net/assignments/MCorvelSignInDlg.h"
#include "net/assignments/MCorvelToken.h"
#include "net/secrets/MSecretStore.h"
#include "net/secrets/SecretWipe.h"
#include "object/MLogFile.h"

#include <QNetworkReply>
#include <QSettings>

namespace {

// Group in the settings that holds the e-mail address and any token left in the clear.
const char* const kSettingsGroup = "Corvel";

// Logged at level 2 under parseWebToken's name. The message is the reader's error text, which
// holds no piece of the token.
void logTokenProblem(const QString& message)
{
    applicationLog().add(2, "%s -- %s", "MCorvelInterface::parseWebToken",
                         CString(message).constData());
}

void logStoreUnavailable()
{
    applicationLog().add(2, "%s -- %s", "MCorvelInterface", "secret store unavailable");
}

} // namespace

// The refresh timer is connected only once, however often this runs, so jwtRefreshTriggered never
// fires twice per timeout. Every call reloads the stored session.
void MCorvelInterface::initialize()
{
    if (!m_initialized) {
        connect(&m_refreshTimer, &QTimer::timeout, this, &MCorvelInterface::jwtRefreshTriggered);
        m_initialized = true;
    }
    loadSession();
}

bool MCorvelInterface::isSignedIn() const
{
    // The client is signed in only while an expiry was read and has not yet passed.
    return m_expiry.isValid() && MCorvelClock::now() < m_expiry;
}

qint64 MCorvelInterface::secondsLeft() const
{
    if (!m_expiry.isValid())
        return 0;
    // Whole seconds, truncated toward zero. The result is negative once the expiry has passed:
    // 1,500 ms past gives -1.
    return MCorvelClock::now().msecsTo(m_expiry) / 1000;
}

bool MCorvelInterface::parseWebToken()
{
    // The old expiry is dropped first, so every failure below leaves the client signed out.
    m_expiry = QDateTime();
    if (m_token.isEmpty())
        return false;
    const MCorvelTokenExpiry read = readWebTokenExpiry(m_token);
    if (!read.ok) {
        logTokenProblem(read.error);
        return false;
    }
    m_expiry = read.expiry;
    // An expired token leaves m_expiry in the past and returns false, and the caller then clears
    // the session.
    if (m_expiry < MCorvelClock::now()) {
        logTokenProblem(QStringLiteral("token already expired"));
        return false;
    }
    // signedIn is emitted only for a token that is still in date.
    emit signedIn();
    return true;
}

void MCorvelInterface::armRefreshTimer()
{
    // refreshDelayMs gives -1 when no seconds remain, and then the session ends instead of the
    // timer starting.
    const qint64 delay = refreshDelayMs(secondsLeft());
    if (delay < 0) {
        clearSession();
        return;
    }
    // The delay is at most a day, 86,400,000 ms, which fits in an int.
    m_refreshTimer.start(static_cast<int>(delay));
}

void MCorvelInterface::clearSession()
{
    // A stored session still on its way is older than whatever ends this
    // one: it must not come back when the store answers.
    m_sessionLoading = false;
    // The token's characters are overwritten in place before the rest of the session is dropped.
    corvel::wipeString(m_token);
    m_expiry = QDateTime();
    m_account.wipe();
    m_refreshTimer.stop();
    // The guarded pointer is emptied before the abort, so the aborted reply no longer counts as
    // the pending refresh.
    if (QNetworkReply* reply = m_refreshReply.data()) {
        m_refreshReply.clear();
        reply->abort();
    }
    // Both the store's copy and any plain copy in the settings go, so the next start is signed
    // out.
    forgetStoredToken();
    eraseSettingsKey(QStringLiteral("token"));
    // signedOut is emitted on every clear, even when no one was signed in.
    emit signedOut();
}

void MCorvelInterface::forgetStoredToken()
{
    // Removal answers later; a failure is only logged.
    MSecretStore::instance().remove(QString::fromLatin1(kTokenSecret), this,
                                    [](const MSecretResult& result) {
                                        if (result.failed())
                                            logStoreUnavailable();
                                    });
}

void MCorvelInterface::eraseSettingsKey(const QString& key)
{
    // Each step is synced before the next. The stored value is first replaced by a long filler,
    // then by an empty string, and only then removed.
    QSettings settings;
    settings.beginGroup(QLatin1String(kSettingsGroup));
    settings.setValue(key, QStringLiteral("abcdefghijklmnopqrstuvwxyz-10-9-8-7-6-5-4-3-2-1-0-"
                                          "alpha-beta-gamma-kappa-epsilon-zeta-eta-phi-theta-pi-"
                                          "sigma-DC-Maryland-Florida-Massachusetts"));
    settings.sync();
    settings.setValue(key, QString());
    settings.sync();
    settings.remove(key);
    settings.sync();
}

void MCorvelInterface::loadSession()
{
    {
        QSettings settings;
        settings.beginGroup(QLatin1String(kSettingsGroup));
        // The address is read whatever the preference says.
        m_email = settings.value(QStringLiteral("email")).toString();
        // Tokens of older versions were kept here in the clear.
        if (settings.contains(QStringLiteral("token"))) {
            settings.endGroup();
            eraseSettingsKey(QStringLiteral("token"));
        }
    }
    // The key store may take long to answer, or never answer: the program
    // goes on signed out until it does.
    m_sessionLoading = true;
    // The callback runs whenever the store answers; m_sessionLoading decides whether its answer
    // still counts.
    MSecretStore::instance().read(QString::fromLatin1(kTokenSecret), this,
                                  [this](const MSecretResult& stored) { sessionLoaded(stored); });
}

void MCorvelInterface::sessionLoaded(const MSecretResult& stored)
{
    // A failed read is logged, then handled as no token.
    if (stored.failed())
        logStoreUnavailable();
    // Signed in or out meanwhile: that is newer than what was stored.
    if (!m_sessionLoading)
        return;
    m_sessionLoading = false;
    // A buffer of its own: wiping the token must not reach the store's.
    m_token = stored.ok() ? ownedCopy(stored.value) : QString();
    // Only a token that parses and is still in date starts the refresh timer. Anything else, no
    // stored token included, clears the session and emits signedOut.
    if (parseWebToken())
        armRefreshTimer();
    else
        clearSession();
}

void MCorvelInterface::signOut()
{
    clearSession();
    // Only a sign-out drops the course list; clearSession on its own keeps it.
    m_courseList.clear();
}

void MCorvelInterface::saveSession()
{
    const MPreferences& preferences = appContext().preferences();
    const QString name = QString::fromLatin1(kTokenSecret);
    // The token is written to the store only when automatic sign-out is off and there is a token.
    // Otherwise any stored copy is removed.
    if (preferences.corvelAutoSignOut == 0 && !m_token.isEmpty()) {
        // A store that fails keeps nothing: the next start is signed out.
        MSecretStore::instance().write(name, m_token, this, [this](const MSecretResult& result) {
            if (result.failed()) {
                logStoreUnavailable();
                forgetStoredToken();
            }
        });
    } else {
        forgetStoredToken();
    }
    // The address is only written here. Turning the preference off is handled by applyPreferences.
    if (preferences.corvelRememberEmail != 0) {
        QSettings settings;
        settings.beginGroup(QLatin1String(kSettingsGroup));
        settings.setValue(QStringLiteral("email"), m_email);
    }
}

void MCorvelInterface::applyPreferences()
{
    const MPreferences& preferences = appContext().preferences();
    // Turning remembering off takes effect at once: the address is wiped from memory and erased
    // from the settings.
    if (preferences.corvelRememberEmail == 0) {
        corvel::wipeString(m_email);
        eraseSettingsKey(QStringLiteral("email"));
    }
    // The running session stays signed in; only the stored token goes, so the next start is signed
    // out.
    if (preferences.corvelAutoSignOut != 0) {
        forgetStoredToken();
        eraseSettingsKey(QStringLiteral("token"));
    }
}

bool MCorvelInterface::showSignInDialog()
{
    MCorvelSignInDlg dialog(appContext().mainWindow(), this);
    // The address is filled in only when remembering is on, and setEmail then puts the cursor in
    // the password field.
    if (appContext().preferences().corvelRememberEmail != 0)
        dialog.setEmail(m_email);
    // exec blocks until the dialog closes. The dialog accepts only when doneSignIn reports
    // success.
    return dialog.exec() == QDialog::Accepted;
}
