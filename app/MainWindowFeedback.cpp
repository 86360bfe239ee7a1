// The feedback form, the start-up look at the notifications feed and the
// proxy dialog behind the General preferences page's link.

#include "app/MainWindow.h"

#include "app/prefs/MPreferencePageGeneral.h"
#include "document/MAppContext.h"
#include "document/MPreferences.h"
#include "net/feedback/MFeedbackDlg.h"
#include "net/notifications/MNotificationsTask.h"
#include "net/proxy/MConfigureProxy.h"
#include "object/MLogFile.h"

#include <QDate>

namespace {

// The General page offers the proxy link once the dialog is there to open.
const bool g_proxyLinkRegistered = [] {
    MPreferencePageGeneral::setProxyDialog([](QWidget* parent) {
        MConfigureProxy dialog(parent);
        dialog.exec();
    });
    return true;
}();

} // namespace

void MainWindow::on_actionFeedback_triggered()
{
    MFeedbackDlg dialog(this);
    dialog.exec();
}

bool MainWindow::notificationCheckDue(const QDate& next, const QDate& today)
{
    // A date far ahead is what a clock once set years forward leaves behind:
    // trusting it would silence the feed until then.
    return !next.isValid() || next <= today || next > today.addDays(7);
}

void MainWindow::checkForNotifications()
{
    MLogFile& log = applicationLog();
    const MPreferences& preferences = appContext().preferences();
    if (m_updateTask) {
        log.add(1, "Not checking for notifications because we're checking for updates.");
        return;
    }
    if (preferences.showNotifications == 0) {
        log.add(1, "Not checking for notifications.  The option is off.");
        return;
    }
    if (!notificationCheckDue(preferences.nextNotificationCheck, QDate::currentDate())) {
        log.add(1, "Not checking for notifications.  It hasn't been long enough.");
        return;
    }
    log.add(1, "Checking for notifications");
    m_notificationsTask = new MNotificationsTask(this);
    m_notificationsTask->begin();
}
