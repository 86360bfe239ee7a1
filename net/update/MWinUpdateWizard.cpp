/*
 * Takes the user from an update check to an installer that has been saved and verified on disk.
 * The wizard registers one page per PageId, and each page's nextId picks the page that follows.
 * Pages that finish on their own advance through moveOn. The check page and the download page
 * write the wizard's task, problem, m_folder and m_installerPath, which the later pages and the
 * wizard's caller read. The download page streams the reply into an MSaveFile inside a new
 * QTemporaryDir while counting and SHA-256 hashing the bytes, and it commits the file only when
 * both size and digest match. Every page after the check disables Back.
 */
#include "net/update/MWinUpdateWizard.h"

#include "document/MAppContext.h"
#include "document/ProgramInfo.h"
#include "document/widgets/HelpPage.h"
#include "document/widgets/MFixedSizeDialog.h"
#include "net/http/MDownloader.h"
#include "net/http/MNetworkRequestHelper.h"
#include "net/http/NetContext.h"
#include "net/http/NetworkText.h"
#include "net/update/MWinUpdateCheckTask.h"
#include "object/MLogFile.h"
#include "util/core/MSaveFile.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QNetworkReply>
#include <QProgressBar>
#include <QSpacerItem>
#include <QTemporaryDir>
#include <QTimer>
#include <QVBoxLayout>

#include <limits>

namespace {

// Width used for the first resize and handed to fitWindowToLayout on every page change.
constexpr int kDesignedWidth = 410;

QString runningVersion()
{
    // The update-available page prints the latest version with the same print(2) call, so the two
    // numbers it shows use the same format.
    return appContext().programInfo().version().print(2).toQString();
}

QLabel* makeLabel(QWidget* parent, const char* name)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    return label;
}

// Anchors in the text emit linkActivated, and connectSlotsByName routes that to
// on_<objectName>_linkActivated. Renaming the label therefore disconnects its slot.
QLabel* makeLink(QWidget* parent, const char* name)
{
    QLabel* label = makeLabel(parent, name);
    label->setTextFormat(Qt::RichText);
    label->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    return label;
}

// Top and side margins are fixed at 24, and the bottom margin stays at the style's value. A
// negative spacing, as the check and up-to-date pages pass, keeps the style's spacing.
QVBoxLayout* pageLayout(QWidget* page, int spacing)
{
    auto* layout = new QVBoxLayout(page);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    const QMargins margins = layout->contentsMargins();
    layout->setContentsMargins(24, 24, 24, margins.bottom());
    if (spacing >= 0)
        layout->setSpacing(spacing);
    return layout;
}

QString notSavedText()
{
    return QCoreApplication::translate("MWinUpdateWizardPageDownload",
                                       "The update could not be saved on this computer.");
}

// Keeps the page's text at the top. The space below asks no height of its
// own, so that the wizard grows by what the text needs and no more.
void addSpaceBelow(QVBoxLayout* layout)
{
    layout->addStretch();
}

} // namespace

void openUpdatePage()
{
    // The page's path on the web host the settings name.
    const QUrl page(appContext().programInfo().updatePage());
    NetContext* net = NetContext::current();
    // Only the path of the configured page is kept, so its host and query are dropped. The current
    // context's web endpoint builds the URL from that path. Without a context, the configured URL
    // is opened unchanged.
    const QUrl url = net ? net->endpoints().web().url(page.path()) : page;
    openInBrowser(url);
}

// The wizard.

MWinUpdateWizard::MWinUpdateWizard(QWidget* parent, MWinUpdateCheckTask* givenTask)
    : QWizard(parent), task(givenTask)
{
    // Removes the title bar's "?" button.
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    setObjectName(QStringLiteral("MWinUpdateWizard"));
    resize(kDesignedWidth, 300);
    setWindowTitle(QCoreApplication::translate("MWinUpdateWizard", "Software Update"));

    setPage(CheckPage, new MWinUpdateWizardPageCheck(this));
    setPage(AvailablePage, new MWinUpdateWizardPageUpdateAvailable(this));
    setPage(DownloadPage, new MWinUpdateWizardPageDownload(this));
    setPage(SuccessPage, new MWinUpdateWizardPageSuccess(this));
    setPage(UpToDatePage, new MWinUpdateWizardPageUpToDate(this));
    setPage(CannotConnectPage, new MWinUpdateWizardPageCannotConnect(this));
    // When the task handed in already found an update, both the check and the update-available
    // page are skipped. The download page then reads that task through the wizard's task field,
    // which was set in the initializer list.
    setStartId(task && task->outcome == MWinUpdateCheckTask::UpdateAvailable ? DownloadPage
                                                                             : CheckPage);
    // Pages differ in text length, for example a long problem on the cannot-connect page, so the
    // window is refitted on every page change.
    connect(this, &QWizard::currentIdChanged, this, [this] { fitToPage(); });
}

MWinUpdateWizard::~MWinUpdateWizard() = default;

void MWinUpdateWizard::keepInstaller(bool keep)
{
    // Does nothing until a download has created the folder. With keep false, QTemporaryDir deletes
    // the folder and the installer when the wizard is destroyed or drop resets it.
    if (m_folder)
        m_folder->setAutoRemove(!keep);
}

void MWinUpdateWizard::fitToPage()
{
    // The toolkit lays the wizard out in a widget of its own that fills it,
    // the one that holds the page.
    QWidget* frame = currentPage();
    // Climbs from the page to the wizard's direct child, whose layout holds the page.
    while (frame && frame->parentWidget() != this)
        frame = frame->parentWidget();
    if (frame)
        fitWindowToLayout(this, frame->layout(), kDesignedWidth);
}

void MWinUpdateWizard::disableBackButton()
{
    if (QAbstractButton* back = button(QWizard::BackButton))
        back->setEnabled(false);
}

// The pages' base.

MWinUpdateWizardPage::MWinUpdateWizardPage(QWidget* parent) : QWizardPage(parent) {}

MWinUpdateWizard* MWinUpdateWizardPage::wizard() const
{
    return qobject_cast<MWinUpdateWizard*>(QWizardPage::wizard());
}

void MWinUpdateWizardPage::moveOn()
{
    MWinUpdateWizard* owner = wizard();
    // A task or reply can finish after the user has closed the wizard or another page is showing.
    // Without this check, next() would advance from whatever page is current.
    if (owner && owner->isVisible() && owner->currentPage() == this)
        owner->next();
}

// 0: checking.

MWinUpdateWizardPageCheck::MWinUpdateWizardPageCheck(QWidget* parent)
    : MWinUpdateWizardPage(parent), m_task(new MWinUpdateCheckTask(this))
{
    setObjectName(QStringLiteral("MWinUpdateWizardPageCheck"));
    setTitle(QCoreApplication::translate("MWinUpdateWizardPageCheck", "Checking for updates"));
    QVBoxLayout* layout = pageLayout(this, -1);
    progressBar = new QProgressBar(this);
    progressBar->setObjectName(QStringLiteral("progressBar"));
    // A range of 0 to 0 shows a busy bar with no known progress.
    progressBar->setMaximum(0);
    progressBar->setTextVisible(false);
    layout->addWidget(progressBar);
    addSpaceBelow(layout);
}

void MWinUpdateWizardPageCheck::initializePage()
{
    // UniqueConnection stops a repeated initializePage from connecting twice and so running
    // taskFinished twice.
    connect(m_task, &MWinUpdateCheckTask::finished, this,
            &MWinUpdateWizardPageCheck::taskFinished, Qt::UniqueConnection);
    connect(wizard(), &QDialog::rejected, m_task, &MWinUpdateCheckTask::cancel,
            Qt::UniqueConnection);
    // Deferred, so the check starts after the page is on screen.
    QTimer::singleShot(0, this, &MWinUpdateWizardPageCheck::beginTask);
}

bool MWinUpdateWizardPageCheck::isComplete() const
{
    // Next stays disabled until the task has an outcome; taskFinished announces the change.
    return m_task->outcome != MWinUpdateCheckTask::NotFinished;
}

void MWinUpdateWizardPageCheck::beginTask()
{
    // When the page is re-initialized after the check has finished, no second check is started.
    if (m_task->outcome == MWinUpdateCheckTask::NotFinished)
        m_task->begin();
}

void MWinUpdateWizardPageCheck::taskFinished()
{
    switch (m_task->outcome) {
    case MWinUpdateCheckTask::UpdateAvailable: m_next = MWinUpdateWizard::AvailablePage; break;
    case MWinUpdateCheckTask::UpToDate: m_next = MWinUpdateWizard::UpToDatePage; break;
    // Every outcome other than the two above, including failures, leads to the cannot-connect
    // page.
    default: m_next = MWinUpdateWizard::CannotConnectPage; break;
    }
    // The later pages read the version, the file and the download URL from the wizard's task, so
    // the page's own task replaces any task given earlier.
    wizard()->task = m_task;
    wizard()->problem = m_task->problem;
    emit completeChanged();
    // m_next is set before this call, because next() asks nextId for the target page.
    moveOn();
}

// 1: update available.

MWinUpdateWizardPageUpdateAvailable::MWinUpdateWizardPageUpdateAvailable(QWidget* parent)
    : MWinUpdateWizardPage(parent)
{
    setObjectName(QStringLiteral("MWinUpdateWizardPageUpdateAvailable"));
    setTitle(QCoreApplication::translate("MWinUpdateWizardPageUpdateAvailable", "Update Available"));
    QVBoxLayout* layout = pageLayout(this, 24);
    auto* row = new QHBoxLayout();
    row->setObjectName(QStringLiteral("horizontalLayout"));
    newVersion = makeLabel(this, "newVersion");
    details = makeLink(this, "details");
    row->addWidget(newVersion);
    row->addWidget(details);
    row->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    // The spacer sits at index 2 and takes all the spare width, which keeps the Details link next
    // to the version text.
    row->setStretch(2, 1);
    layout->addLayout(row);
    currentVersion = makeLabel(this, "currentVersion");
    layout->addWidget(currentVersion);
    addSpaceBelow(layout);
    details->setText(QCoreApplication::translate("MWinUpdateWizardPageUpdateAvailable",
                                                 "<a href=\"1\">Details</a>"));
    // Links the details label to on_details_linkActivated by its object name.
    QMetaObject::connectSlotsByName(this);
}

void MWinUpdateWizardPageUpdateAvailable::initializePage()
{
    const char* context = "MWinUpdateWizardPageUpdateAvailable";
    const MWinUpdateCheckTask* task = wizard()->task;
    // Without a task, the version text is empty.
    const QString latest = task ? task->latestVersion.print(2).toQString() : QString();
    newVersion->setText(QCoreApplication::translate(context, "Version %1 is now available.").arg(latest));
    currentVersion->setText(
        QCoreApplication::translate(context, "You are using version %1.").arg(runningVersion()));
    setButtonText(QWizard::NextButton, QCoreApplication::translate(context, "Download"));
    // Deferred so that it runs after the wizard has updated its buttons for the new page;
    // showEvent does the same.
    QTimer::singleShot(0, wizard(), &MWinUpdateWizard::disableBackButton);
}

void MWinUpdateWizardPageUpdateAvailable::on_details_linkActivated(const QString&)
{
    openUpdatePage();
}

void MWinUpdateWizardPageUpdateAvailable::showEvent(QShowEvent* event)
{
    MWinUpdateWizardPage::showEvent(event);
    wizard()->disableBackButton();
}

// 3: downloading.

MWinUpdateWizardPageDownload::MWinUpdateWizardPageDownload(QWidget* parent)
    : MWinUpdateWizardPage(parent)
{
    setObjectName(QStringLiteral("MWinUpdateWizardPageDownload"));
    setTitle(QCoreApplication::translate("MWinUpdateWizardPageDownload", "Downloading"));
    QVBoxLayout* layout = pageLayout(this, 2);
    progressBar = new QProgressBar(this);
    progressBar->setObjectName(QStringLiteral("progressBar"));
    progressBar->setTextVisible(false);
    layout->addWidget(progressBar);
    auto* row = new QHBoxLayout();
    row->setObjectName(QStringLiteral("horizontalLayout"));
    state = makeLabel(this, "state");
    speed = makeLabel(this, "speed");
    speed->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    row->addWidget(state);
    row->addWidget(speed);
    layout->addLayout(row);
    addSpaceBelow(layout);
}

MWinUpdateWizardPageDownload::~MWinUpdateWizardPageDownload()
{
    if (m_reply) {
        // Disconnecting first keeps any signal from the abort from reaching a page that is being
        // destroyed.
        m_reply->disconnect(this);
        m_reply->abort();
        m_reply->deleteLater();
    }
}

void MWinUpdateWizardPageDownload::initializePage()
{
    // The bar stays busy until a progress report with a known total arrives.
    progressBar->setRange(0, 0);
    state->clear();
    speed->clear();
    QTimer::singleShot(0, this, &MWinUpdateWizardPageDownload::beginDownload);
}

bool MWinUpdateWizardPageDownload::isComplete() const
{
    // Returning false keeps Next disabled, so the page leaves only through moveOn. The wizard
    // calls this whenever it updates its buttons, and the deferred call then switches Back off
    // again.
    QTimer::singleShot(0, wizard(), &MWinUpdateWizard::disableBackButton);
    return false;
}

void MWinUpdateWizardPageDownload::beginDownload()
{
    MWinUpdateWizard* owner = wizard();
    owner->disableBackButton();
    // Every early return below lands on the cannot-connect page.
    m_next = MWinUpdateWizard::CannotConnectPage;
    NetContext* net = NetContext::current();
    MWinUpdateCheckTask* task = owner->task;
    const QString name = task ? task->file.installerFileName() : QString();
    if (!net || !task || name.isEmpty()) {
        // When the network exists but the task has no usable file, the task's unusable text is
        // shown. Without a network, the text for a missing reply is shown.
        owner->problem = net ? MWinUpdateCheckTask::unusableText()
                             : MWinUpdateCheckTask::replyProblem(nullptr);
        moveOn();
        return;
    }
    MNetworkRequestHelper helper(net->manager());
    helper.url = task->downloadUrl();
    helper.useHttpsIfPossible();
    helper.userAgent = MWinUpdateCheckTask::userAgent(QStringLiteral("Updater downloading for "));
    helper.transferTimeout = net->installerTimeout();
    // The signed update file announces the size: no more is accepted, and
    // the deadline allows for that much at the slowest rate waited for.
    helper.maxBytes = task->file.size;
    helper.expectedBytes = task->file.size;

    // A fresh folder of its own, so nothing else can have placed the file.
    owner->m_folder = std::make_unique<QTemporaryDir>();
    if (owner->m_folder->isValid())
        m_file = std::make_unique<MSaveFile>(owner->m_folder->filePath(name));
    // Covers both an invalid folder, which leaves m_file null, and a file that will not open. drop
    // then removes the folder again.
    if (!m_file || !m_file->open(QIODevice::WriteOnly)) {
        applicationLog().add(3, "No temporary folder for the installer");
        owner->problem = notSavedText();
        drop();
        moveOn();
        return;
    }
    m_reply = helper.get();
    if (!m_reply) {
        owner->problem = MWinUpdateCheckTask::replyProblem(nullptr);
        drop();
        moveOn();
        return;
    }
    // Reset here because the page can begin again with a fresh task.
    m_received = 0;
    m_broken = false;
    m_hash.reset();
    m_info = new MNetworkReplyInfo(m_reply, this);
    // Closing the wizard aborts the reply, which emits finished. moveOn then does nothing because
    // the wizard is hidden.
    connect(owner, &QDialog::rejected, m_reply, &QNetworkReply::abort);
    connect(m_reply, &QNetworkReply::readyRead, this, &MWinUpdateWizardPageDownload::readyRead);
    connect(m_reply, &QNetworkReply::downloadProgress, this,
            &MWinUpdateWizardPageDownload::downloadProgress);
    connect(m_reply, &QNetworkReply::finished, this,
            &MWinUpdateWizardPageDownload::downloadFinished);
    connect(m_info, &MNetworkReplyInfo::stateChanged, this,
            &MWinUpdateWizardPageDownload::stateChanged);
}

void MWinUpdateWizardPageDownload::readyRead()
{
    // Once the download is broken, any data that still arrives is ignored.
    if (!m_reply || m_broken)
        return;
    const QByteArray bytes = m_reply->readAll();
    m_received += bytes.size();
    const qint64 expected = wizard()->task->file.size;
    // More than announced is not the signed installer: stop at once.
    if (m_received > expected || (m_file && m_file->write(bytes) != bytes.size())) {
        m_broken = true;
        m_reply->abort();
        return;
    }
    // Only bytes that were written are hashed, so the digest covers exactly the file's contents.
    m_hash.addData(bytes);
}

void MWinUpdateWizardPageDownload::stateChanged(MNetworkReplyInfo::State)
{
    if (m_info)
        state->setText(m_info->stateText());
}

void MWinUpdateWizardPageDownload::downloadProgress(qint64 received, qint64 total)
{
    // A total of -1 means the size is unknown, and the bar then stays busy.
    if (total >= 0)
        showTransferOnBar(progressBar, received, total);
    if (m_info)
        speed->setText(m_info->speedText());
}

void MWinUpdateWizardPageDownload::downloadFinished()
{
    MWinUpdateWizard* owner = wizard();
    m_next = MWinUpdateWizard::CannotConnectPage;
    if (m_reply && isHttpOk(m_reply) && !m_broken)
        readyRead();
    const MUpdateFile& expected = owner->task->file;
    // Requires all four conditions. For example, 999 of 1000 announced bytes with an OK status
    // does not count as whole.
    const bool whole = m_reply && isHttpOk(m_reply) && !m_broken && m_received == expected.size &&
                       m_hash.result() == expected.sha256;
    // commit runs only for a whole download. When it fails, the "not saved" text is shown.
    if (whole && m_file->commit()) {
        m_next = MWinUpdateWizard::SuccessPage;
        owner->m_installerPath = owner->m_folder->filePath(expected.installerFileName());
        applicationLog().add(1, "Installer saved and verified");
    } else {
        // The server gave no installer (an error status, a redirection,
        // which is not followed, or a reply cut off), or what it gave was
        // not the announced one.
        const bool refused = !m_reply || (!m_broken && !isHttpOk(m_reply));
        if (whole)
            owner->problem = notSavedText();
        else if (refused)
            owner->problem = MWinUpdateCheckTask::replyProblem(m_reply);
        else
            owner->problem = QCoreApplication::translate(
                "MWinUpdateWizardPageDownload",
                "The downloaded update was not the one announced, so it was not kept.");
        applicationLog().add(2, "Installer download failed: %s",
                             whole     ? "it could not be saved"
                             : refused ? MWinUpdateCheckTask::replyCause(m_reply).constData()
                                       : "not the announced size and digest");
        drop();
    }
    // The file is released whether it was committed or dropped.
    m_file.reset();
    if (m_reply) {
        m_reply->disconnect(this);
        // deleteLater is used because this runs inside the reply's own finished signal. Nulling
        // the pointer keeps the destructor from aborting the reply a second time.
        m_reply->deleteLater();
        m_reply = nullptr;
    }
    moveOn();
}

void MWinUpdateWizardPageDownload::drop()
{
    // The folder is destroyed right after this, which removes it unless keepInstaller turned
    // auto-removal off. Clearing the path keeps installerPath() empty after any failure.
    if (m_file)
        m_file->cancel();
    m_file.reset();
    wizard()->m_folder.reset();
    wizard()->m_installerPath.clear();
}

// 5: success.

MWinUpdateWizardPageSuccess::MWinUpdateWizardPageSuccess(QWidget* parent)
    : MWinUpdateWizardPage(parent)
{
    const char* context = "MWinUpdateWizardPageSuccess";
    setObjectName(QStringLiteral("MWinUpdateWizardPageSuccess"));
    setTitle(QCoreApplication::translate(context, "Ready to Install"));
    QVBoxLayout* layout = pageLayout(this, 24);
    label = makeLabel(this, "label");
    label_2 = makeLabel(this, "label_2");
    layout->addWidget(label);
    layout->addWidget(label_2);
    addSpaceBelow(layout);
    label->setText(QCoreApplication::translate(context, "Success!"));
    label_2->setText(QCoreApplication::translate(context, "Click below to install the update."));
}

void MWinUpdateWizardPageSuccess::initializePage()
{
    // "&&" shows a single ampersand rather than marking a shortcut key.
    setButtonText(QWizard::FinishButton,
                  QCoreApplication::translate("MWinUpdateWizardPageSuccess", "Quit && Install Update"));
}

void MWinUpdateWizardPageSuccess::showEvent(QShowEvent* event)
{
    MWinUpdateWizardPage::showEvent(event);
    wizard()->disableBackButton();
}

// 2: up to date.

MWinUpdateWizardPageUpToDate::MWinUpdateWizardPageUpToDate(QWidget* parent)
    : MWinUpdateWizardPage(parent)
{
    setObjectName(QStringLiteral("MWinUpdateWizardPageUpToDate"));
    setTitle(QCoreApplication::translate("MWinUpdateWizardPageUpToDate", "Latest and Greatest"));
    QVBoxLayout* layout = pageLayout(this, -1);
    label = makeLabel(this, "label");
    layout->addWidget(label);
    addSpaceBelow(layout);
    label->setText(QCoreApplication::translate("MWinUpdateWizardPageUpToDate",
                                               "Your software is already up-to-date."));
}

void MWinUpdateWizardPageUpToDate::showEvent(QShowEvent* event)
{
    MWinUpdateWizardPage::showEvent(event);
    wizard()->disableBackButton();
}

// 4: cannot connect.

MWinUpdateWizardPageCannotConnect::MWinUpdateWizardPageCannotConnect(QWidget* parent)
    : MWinUpdateWizardPage(parent)
{
    const char* context = "MWinUpdateWizardPageCannotConnect";
    setObjectName(QStringLiteral("MWinUpdateWizardPageCannotConnect"));
    setTitle(QCoreApplication::translate(context, "Cannot Connect"));
    QVBoxLayout* layout = pageLayout(this, 24);
    knowNothing = makeLink(this, "knowNothing");
    version = makeLabel(this, "version");
    updateAvailable = makeLink(this, "updateAvailable");
    reason = makeLabel(this, "reason");
    // Plain text stops a problem message from being read as markup.
    reason->setTextFormat(Qt::PlainText);
    for (QLabel* label : {reason, knowNothing, version, updateAvailable}) {
        label->setWordWrap(true);
        layout->addWidget(label);
    }
    addSpaceBelow(layout);
    knowNothing->setText(QCoreApplication::translate(
        context, "You can also <a href=\"1\">check our website for updates</a>."));
    updateAvailable->setText(QCoreApplication::translate(
        context, "You can also <a href=\"1\">download the update in a web browser</a>."));
    QMetaObject::connectSlotsByName(this);
}

void MWinUpdateWizardPageCannotConnect::initializePage()
{
    const MWinUpdateCheckTask* task = wizard()->task;
    // When the check found an update, only the download failed, so the page offers the
    // browser-download link instead of the general links and the version line.
    const bool found = task && task->outcome == MWinUpdateCheckTask::UpdateAvailable;
    knowNothing->setVisible(!found);
    version->setVisible(!found);
    updateAvailable->setVisible(found);
    reason->setText(wizard()->problem);
    // The reason line is hidden when there is no problem text.
    reason->setVisible(!wizard()->problem.isEmpty());
    if (!found)
        version->setText(QCoreApplication::translate("MWinUpdateWizardPageCannotConnect",
                                                     "This is version %1.")
                             .arg(runningVersion()));
    // Only a right-aligned Finish button remains; the wizard keeps this button layout from here
    // on.
    wizard()->setButtonLayout({QWizard::Stretch, QWizard::FinishButton});
    setButtonText(QWizard::FinishButton,
                  QCoreApplication::translate("MWinUpdateWizardPageCannotConnect", "Close"));
}

void MWinUpdateWizardPageCannotConnect::on_updateAvailable_linkActivated(const QString&)
{
    openUpdatePage();
}

void MWinUpdateWizardPageCannotConnect::on_knowNothing_linkActivated(const QString&)
{
    openUpdatePage();
}

void MWinUpdateWizardPageCannotConnect::showEvent(QShowEvent* event)
{
    MWinUpdateWizardPage::showEvent(event);
    wizard()->disableBackButton();
}
