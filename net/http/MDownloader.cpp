/*
 * Follows one QNetworkReply in a small dialog. The constructor routes the reply's progress, error
 * and finish signals into a status label, a details label and a bar. exec waits without a window
 * until the reply finishes or showDelay milliseconds pass, and only then runs the modal dialog.
 * replyFinished swaps Cancel for OK and shows Done or the error. With autoClose set, it ends the
 * dialog at once, Accepted only when the reply has no error.
 */
#include "net/http/MDownloader.h"

#include "net/http/NetworkText.h"

#include <QAuthenticator>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QHBoxLayout>
#include <QLabel>
#include <QNetworkAccessManager>
#include <QProgressBar>
#include <QPushButton>
#include <QSpacerItem>
#include <QTimer>
#include <QVBoxLayout>

#include <limits>

namespace {

QString tr(const char* text)
{
    return QCoreApplication::translate("MDownloader", text);
}

} // namespace

void MDownloaderForm::setupUi(QDialog* dialog)
{
    if (dialog->objectName().isEmpty())
        dialog->setObjectName(QStringLiteral("MDownloader"));
    dialog->resize(330, 143);
    dialog->setMinimumSize(330, 140);

    verticalLayout = new QVBoxLayout(dialog);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    status = new QLabel(dialog);
    status->setObjectName(QStringLiteral("status"));
    status->setAlignment(Qt::AlignCenter);
    verticalLayout->addWidget(status);
    progressBar = new QProgressBar(dialog);
    progressBar->setObjectName(QStringLiteral("progressBar"));
    progressBar->setTextVisible(false);
    // A range of 0 to 0 makes the bar a busy indicator until a total is known.
    progressBar->setRange(0, 0);
    verticalLayout->addWidget(progressBar);
    details = new QLabel(dialog);
    details->setObjectName(QStringLiteral("details"));
    details->setAlignment(Qt::AlignCenter);
    verticalLayout->addWidget(details);

    horizontalLayout = new QHBoxLayout();
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    horizontalLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    cancelButton = new QPushButton(dialog);
    cancelButton->setObjectName(QStringLiteral("cancelButton"));
    cancelButton->setAutoDefault(false);
    horizontalLayout->addWidget(cancelButton);
    okButton = new QPushButton(dialog);
    okButton->setObjectName(QStringLiteral("okButton"));
    okButton->setAutoDefault(false);
    horizontalLayout->addWidget(okButton);
    horizontalLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    verticalLayout->addLayout(horizontalLayout);

    retranslateUi(dialog);
    QMetaObject::connectSlotsByName(dialog);
}

void MDownloaderForm::retranslateUi(QDialog* dialog)
{
    dialog->setWindowTitle(tr("Downloading..."));
    status->setText(tr("Connecting..."));
    cancelButton->setText(tr("Cancel"));
    okButton->setText(tr("OK"));
}

MDownloader::MDownloader(QNetworkReply* reply, QWidget* parent)
    : MFixedSizeDialog(parent), ui(std::make_unique<MDownloaderForm>()), m_reply(reply),
      m_info(reply, nullptr)
{
    ui->setupUi(this);
    // OK stays hidden until the reply finishes and replyFinished swaps it in for Cancel.
    ui->okButton->hide();
    ui->details->clear();
    if (!m_reply)
        return;
    if (QNetworkAccessManager* manager = m_reply->manager())
        connect(manager, &QNetworkAccessManager::authenticationRequired, this,
                &MDownloader::authenticate);
    connect(m_reply, &QNetworkReply::uploadProgress, this, &MDownloader::replyUploadProgress);
    connect(m_reply, &QNetworkReply::downloadProgress, this, &MDownloader::replyDownloadProgress);
    connect(m_reply, &QNetworkReply::errorOccurred, this, &MDownloader::replyError);
    connect(m_reply, &QNetworkReply::sslErrors, this, &MDownloader::replySslErrors);
    connect(m_reply, &QNetworkReply::finished, this, &MDownloader::replyFinished);
    // A reply that ended before anyone listened still ends the dialog.
    if (m_reply->isFinished())
        QTimer::singleShot(0, this, &MDownloader::replyFinished);
}

MDownloader::~MDownloader() = default;

int MDownloader::exec()
{
    QElapsedTimer elapsed;
    elapsed.start();
    while (!m_finished) {
        // A negative showDelay never shows the window; the loop then waits for the reply alone.
        if (showDelay >= 0 && elapsed.elapsed() >= showDelay)
            return MFixedSizeDialog::exec();
        // Wait for the reply's end or the next look at the clock, without
        // taking the user's input while no window shows.
        QEventLoop wait;
        QTimer tick;
        tick.setSingleShot(true);
        connect(&tick, &QTimer::timeout, &wait, &QEventLoop::quit);
        if (m_reply)
            connect(m_reply, &QNetworkReply::finished, &wait, &QEventLoop::quit,
                    Qt::QueuedConnection);
        // Each wait lasts at most 100 ms. For example, with showDelay 2000 and 1950 ms elapsed, it
        // waits 50 ms; with a negative delay, it waits 100 ms.
        const qint64 left = showDelay >= 0 ? showDelay - elapsed.elapsed() : 100;
        tick.start(int(qBound<qint64>(0, left, 100)));
        wait.exec(QEventLoop::ExcludeUserInputEvents);
    }
    // Reached when the reply ended before any window showed. With autoClose, the result is what
    // replyFinished passed to done().
    return result();
}

void showTransferOnBar(QProgressBar* bar, qint64 done, qint64 total)
{
    // Totals beyond the int range are scaled down by 1024 to fit the bar. For example,
    // 3,000,000,000 bytes become a range of 2,929,687.
    const int shift = total > std::numeric_limits<int>::max() ? 10 : 0;
    bar->setRange(0, int(total >> shift));
    // Done is clamped to the total so the bar never overflows its range.
    bar->setValue(int(qMin(done, total) >> shift));
}

void MDownloader::showProgress(qint64 done, qint64 total, const QString& status)
{
    QString text;
    // A total of zero or less means the size is unknown, so only the byte count shows over a busy
    // bar.
    if (total > 0) {
        // The percentage uses integer division: 512 of 2048 bytes gives 25.
        text = tr("%1 / %2 (%3%)")
                   .arg(byteSizeText(done), byteSizeText(total))
                   .arg(done * 100 / total);
        showTransferOnBar(ui->progressBar, done, total);
    } else {
        text = tr("%1").arg(byteSizeText(done));
        ui->progressBar->setRange(0, 0);
    }
    const QString speed = m_info.speedText();
    if (!speed.isEmpty())
        text += tr(" at ") + speed;
    ui->status->setText(status);
    ui->details->setText(text);
}

void MDownloader::replyUploadProgress(qint64 sent, qint64 total)
{
    showProgress(sent, total, tr("Sending request..."));
}

void MDownloader::replyDownloadProgress(qint64 received, qint64 total)
{
    showProgress(received, total, tr("Downloading..."));
}

void MDownloader::replyError(QNetworkReply::NetworkError)
{
    ui->status->setText(tr("Error"));
    if (m_reply)
        ui->details->setText(m_reply->errorString());
}

void MDownloader::replySslErrors(const QList<QSslError>& errors)
{
    QStringList texts;
    for (const QSslError& error : errors)
        texts << error.errorString();
    ui->details->setText(texts.join('\n'));
    ui->status->setText(tr("SSL Error"));
}

int MDownloader::endResult() const
{
    // With no reply the result is Rejected, the same as for a reply that ended in error.
    return m_reply && m_reply->error() == QNetworkReply::NoError ? Accepted : Rejected;
}

void MDownloader::replyFinished()
{
    // Both the finished signal and the zero-delay timer in the constructor can arrive; only the
    // first one counts.
    if (m_finished)
        return;
    m_finished = true;
    ui->cancelButton->hide();
    ui->okButton->show();
    if (m_reply && m_reply->error() != QNetworkReply::NoError) {
        ui->status->setText(tr("Error"));
        ui->details->setText(networkErrorText(m_reply->error()));
    } else {
        ui->status->setText(tr("Done"));
        ui->details->clear();
    }
    if (autoClose)
        done(endResult());
}

void MDownloader::authenticate(QNetworkReply*, QAuthenticator*) {}

void MDownloader::on_cancelButton_clicked()
{
    // Aborting makes the reply finish with an error, so replyFinished then ends the wait as
    // Rejected.
    if (m_reply)
        m_reply->abort();
}

void MDownloader::on_okButton_clicked()
{
    done(endResult());
}
