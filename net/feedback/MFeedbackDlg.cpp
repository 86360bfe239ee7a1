/*
 * Builds and runs the feedback form. setupUi lays out the widgets, and the constructor fills and
 * sizes the read-only system information. on_message_textChanged enables Send by message length,
 * and on_sendButton_clicked checks for an e-mail address before handing the composed body to send.
 * send posts through the current NetContext's manager and waits in an MDownloader whose window
 * appears only after the progress delay. It returns true only for no error with status 200, and
 * every failure shows a warning while the form stays open.
 */
#include "net/feedback/MFeedbackDlg.h"

#include "document/MAppContext.h"
#include "document/ProgramInfo.h"
#include "net/http/MDownloader.h"
#include "net/http/MNetworkRequestHelper.h"
#include "net/http/MReplyGuard.h"
#include "net/http/NetContext.h"
#include "net/http/NetworkText.h"
#include "object/CStringArray.h"
#include "object/MVersion.h"
#include "util/core/ArgumentLists.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QNetworkReply>
#include <QPrinterInfo>
#include <QPushButton>
#include <QScreen>
#include <QSpacerItem>
#include <QStyle>
#include <QTextDocument>
#include <QTextEdit>
#include <QVBoxLayout>

#include <cmath>

const char* const MFeedbackDlg::kFeedbackPath = "/auto-scripts/auth/feedback.cgi";

namespace {

// Milliseconds before a send's progress window appears. It is shared by every form in the process,
// so setProgressDelay changes it for all later sends.
int g_progressDelay = 2000;

// The free helpers translate in the "MFeedbackDlg" context, the same context the dialog's own
// strings use.
QString tr(const char* text)
{
    return QCoreApplication::translate("MFeedbackDlg", text);
}

QLabel* makeLabel(QWidget* parent, const char* name)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setWordWrap(true);
    return label;
}

QTextEdit* makeTextEdit(QWidget* parent, const char* name)
{
    auto* edit = new QTextEdit(parent);
    edit->setObjectName(QLatin1String(name));
    edit->setAcceptRichText(false);
    edit->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    return edit;
}

QString versionText()
{
    return appContext().programInfo().version().print(2).toQString();
}

} // namespace

void MFeedbackDlgForm::setupUi(QDialog* dialog)
{
    if (dialog->objectName().isEmpty())
        dialog->setObjectName(QStringLiteral("MFeedbackDlg"));
    // Only a starting size: the constructor grows the dialog to its layout height once the system
    // information is filled in.
    dialog->resize(423, 494);

    horizontalLayout_2 = new QHBoxLayout(dialog);
    horizontalLayout_2->setObjectName(QStringLiteral("horizontalLayout_2"));
    // Keeps the style's outer margins but fixes the bottom one at 6 pixels.
    const QMargins margins = horizontalLayout_2->contentsMargins();
    horizontalLayout_2->setContentsMargins(margins.left(), margins.top(), margins.right(), 6);
    verticalLayout_3 = new QVBoxLayout();
    verticalLayout_3->setObjectName(QStringLiteral("verticalLayout_3"));
    verticalLayout_3->setSpacing(24);

    verticalLayout = new QVBoxLayout();
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    verticalLayout->setSpacing(18);
    label = makeLabel(dialog, "label");
    label_2 = makeLabel(dialog, "label_2");
    label_3 = makeLabel(dialog, "label_3");
    for (QLabel* advice : {label, label_2, label_3})
        verticalLayout->addWidget(advice);
    verticalLayout_3->addLayout(verticalLayout);

    verticalLayout_2 = new QVBoxLayout();
    verticalLayout_2->setObjectName(QStringLiteral("verticalLayout_2"));
    message = makeTextEdit(dialog, "message");
    // Stretch 1 gives the message box any extra height the dialog gains.
    verticalLayout_2->addWidget(message, 1);
    // A fixed 18-pixel gap separates the message from the check box.
    verticalLayout_2->addItem(new QSpacerItem(20, 18, QSizePolicy::Minimum, QSizePolicy::Fixed));
    includeSysInfo = new QCheckBox(dialog);
    includeSysInfo->setObjectName(QStringLiteral("includeSysInfo"));
    includeSysInfo->setChecked(true);
    verticalLayout_2->addWidget(includeSysInfo);
    extraInfo = makeTextEdit(dialog, "extraInfo");
    extraInfo->setReadOnly(true);
    // No wrapping keeps each line of system information on one line.
    extraInfo->setLineWrapMode(QTextEdit::NoWrap);
    verticalLayout_2->addWidget(extraInfo);
    verticalLayout_3->addLayout(verticalLayout_2, 1);

    horizontalLayout = new QHBoxLayout();
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    horizontalLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    sendButton = new QPushButton(dialog);
    sendButton->setObjectName(QStringLiteral("sendButton"));
    horizontalLayout->addWidget(sendButton);
    horizontalLayout->addItem(new QSpacerItem(10, 20, QSizePolicy::Fixed, QSizePolicy::Minimum));
    cancelButton = new QPushButton(dialog);
    cancelButton->setObjectName(QStringLiteral("cancelButton"));
    horizontalLayout->addWidget(cancelButton);
    horizontalLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    verticalLayout_3->addLayout(horizontalLayout);
    horizontalLayout_2->addLayout(verticalLayout_3);

    retranslateUi(dialog);
    // Cancel is wired explicitly. connectSlotsByName links on_sendButton_clicked and
    // on_message_textChanged through the object names "sendButton" and "message", so renaming
    // those objects silently breaks both slots.
    QObject::connect(cancelButton, &QPushButton::clicked, dialog, &QDialog::reject);
    QMetaObject::connectSlotsByName(dialog);
}

void MFeedbackDlgForm::retranslateUi(QDialog* dialog)
{
    dialog->setWindowTitle(tr("Send Feedback"));
    label->setText(tr("Send comments, suggestions, and problems using the space below."));
    label_2->setText(tr("If you would like a reply, please include your e-mail address."));
    label_3->setText(tr("When reporting a problem please provide as much detail as possible so "
                        "that the problem can be recreated.  If possible, recreate the error "
                        "yourself."));
    message->setPlaceholderText(tr("Love your software guys!  Keep up the great work."));
    includeSysInfo->setText(tr("Automatically include the following basic system information"));
    sendButton->setText(tr("Send"));
    cancelButton->setText(tr("Cancel"));
}

MFeedbackDlg::MFeedbackDlg(QWidget* parent)
    : MFixedSizeDialog(parent), ui(std::make_unique<MFeedbackDlgForm>())
{
    ui->setupUi(this);
    // The block shown is taken when the form opens. feedbackText builds its own block again at
    // send time.
    ui->extraInfo->setPlainText(systemInfo());
    const QFontMetrics metrics(ui->extraInfo->font());
    // The minimum height is the text's laid-out height plus the width of an "i" as padding. For
    // example, 80.4 pixels of text and a 4-pixel "i" give 84.
    ui->extraInfo->setMinimumHeight(
        int(std::lround(ui->extraInfo->document()->size().height())) +
        metrics.horizontalAdvance(QLatin1Char('i')));
    const int spacing = style()->pixelMetric(QStyle::PM_LayoutVerticalSpacing);
    // Styles can report a negative spacing to defer to the layout, so anything not positive falls
    // back to 6.
    ui->verticalLayout_2->setSpacing(spacing > 0 ? spacing : 6);
    // Runs once by hand so Send starts disabled for the empty message.
    on_message_textChanged();
    growToLayoutHeight();
}

MFeedbackDlg::~MFeedbackDlg() = default;

void MFeedbackDlg::setProgressDelay(int ms)
{
    g_progressDelay = ms;
}

int MFeedbackDlg::progressDelay()
{
    return g_progressDelay;
}

// Reads the live environment. screens counts every screen, while desktop is the primary screen's
// virtual geometry; it keeps an empty QRect when there is no primary screen.
MSystemFacts MFeedbackDlg::currentSystemFacts()
{
    MSystemFacts facts;
    const ProgramInfo& info = appContext().programInfo();
    facts.program = info.displayNameText() + QStringLiteral(" (Version ") + versionText() + QLatin1Char(')');
    facts.platform = platformDescription();
    const QList<QScreen*> screens = QGuiApplication::screens();
    facts.screens = screens.size();
    if (QScreen* primary = QGuiApplication::primaryScreen())
        facts.desktop = primary->virtualGeometry();
    facts.printer = QPrinterInfo::defaultPrinter().makeAndModel();
    return facts;
}

QString MFeedbackDlg::systemInfo()
{
    return systemInfo(currentSystemFacts());
}

// Depends only on its argument. For a desktop of QRect(0, 0, 1920, 1080), right is 1919, so the
// line reads "Screen resolution: 1920 x 1080". "Num screens" appears only for two or more screens.
QString MFeedbackDlg::systemInfo(const MSystemFacts& facts)
{
    QStringList lines;
    lines << facts.program << facts.platform;
    // Right minus left plus one: the desktop's own rectangle, inclusive.
    lines << QStringLiteral("Screen resolution: %1 x %2")
                 .arg(facts.desktop.right() - facts.desktop.left() + 1)
                 .arg(facts.desktop.bottom() - facts.desktop.top() + 1);
    if (facts.screens > 1)
        lines << QStringLiteral("Num screens: %1").arg(facts.screens);
    lines << QStringLiteral("Default printer: ") + facts.printer;
    return lines.join(QLatin1Char('\n'));
}

QString MFeedbackDlg::feedbackText(const QString& message, bool includeSystemInfo)
{
    if (!includeSystemInfo)
        return message;
    // Calls systemInfo() again, so the block sent reflects the system at send time rather than the
    // text shown in the form.
    return systemInfo() + QStringLiteral("\n---------------------------------------------------\n\n") +
           message;
}

QString MFeedbackDlg::userAgent()
{
    return QStringLiteral("Customer Feedback Agent for %1 (v%2)")
        .arg(appContext().programInfo().displayNameText(), versionText());
}

void MFeedbackDlg::on_message_textChanged()
{
    // The message needs more than five characters: "Hello" leaves Send disabled, while "Hello!"
    // enables it.
    ui->sendButton->setEnabled(ui->message->toPlainText().size() > 5);
}

void MFeedbackDlg::on_sendButton_clicked()
{
    const QString message = ui->message->toPlainText();
    CStringArray addresses;
    extractEmailAddresses(CString(message), addresses);
    if (addresses.IsEmpty()) {
        const QMessageBox::StandardButton answer = QMessageBox::question(
            this, tr("No Email Address"),
            tr("You did not include an email address.  We will have no way to reply to your "
               "feedback.\n\nSend the message anyway?"),
            QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::NoButton);
        // Only Yes goes on; No, Cancel or closing the box returns with the text kept.
        if (answer != QMessageBox::Yes)
            return;
    }
    // The form closes, with result 1, only after the server took the message.
    if (send(feedbackText(message, ui->includeSysInfo->isChecked())))
        done(1);
}

bool MFeedbackDlg::send(const QString& text)
{
    NetContext* context = NetContext::current();
    QNetworkReply* sent = nullptr;
    // Without a current context or its manager, sent stays null and the user gets the
    // no-secure-connection warning. A null result from post() gets the same warning.
    if (context && context->manager()) {
        MNetworkRequestHelper helper(context->manager());
        helper.url = context->endpoints().web().url(QString::fromLatin1(kFeedbackPath));
        helper.useHttpsIfPossible();
        helper.userAgent = userAgent();
        helper.addQueryItem(QStringLiteral("b"), text);
        sent = helper.post();
    }
    if (!sent) {
        QMessageBox::warning(this, tr("Feedback Not Sent"),
                             tr("Your message could not be sent (no secure connection is "
                                "possible).\n\nYour text is still here."));
        return false;
    }
    // From here the reply is owned locally and deleted on every return path.
    std::unique_ptr<QNetworkReply> reply(sent);

    // The wait shows its progress only when it lasts; a cancel there keeps
    // the form open with the text.
    bool cancelled = false;
    {
        // The downloader's scope closes before the reply is read, so the progress dialog is gone
        // first. autoClose ends its exec as soon as the reply finishes.
        MDownloader downloader(reply.get(), this);
        downloader.autoClose = true;
        downloader.showDelay = g_progressDelay;
        // The lambda captures a local by reference. That holds because the downloader, and with it
        // the connection, is destroyed inside this block.
        connect(downloader.form()->cancelButton, &QPushButton::clicked, this,
                [&cancelled] { cancelled = true; });
        downloader.exec();
    }

    // The status is 0 when no HTTP answer arrived, for instance after an abort or a network
    // failure.
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (reply->error() == QNetworkReply::NoError && status == 200)
        return true;
    // A cancel by the user needs no explanation. A reply that still succeeded despite the cancel
    // has already returned true above.
    if (cancelled)
        return false;
    // The transfer's time-out and the request's limits end a reply the way
    // a cancel does: an answer larger than any the form expects is no
    // answer of the service.
    QNetworkReply::NetworkError error = reply->error();
    if (error == QNetworkReply::OperationCanceledError)
        error = MReplyGuard::limitHit(reply.get()) == MReplyGuard::TooLarge
                    ? QNetworkReply::ProtocolFailure
                    : QNetworkReply::TimeoutError;
    // A real server status other than 200 outranks the network error. For example, 503 gives "the
    // server answered with status 503".
    const QString reason = status != 0 && status != 200
                               ? tr("the server answered with status %1").arg(status)
                               : networkErrorText(error);
    QMessageBox::warning(this, tr("Feedback Not Sent"),
                         tr("Your message could not be sent (%1).\n\nYour text is still here; "
                            "please try again later.")
                             .arg(reason));
    return false;
}
