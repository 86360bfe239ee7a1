/*
 * A modal dialog that hands the typed address and password to the client and closes only when the
 * client's doneSignIn reports success. on_buttonBox_accepted sends the request and sets m_waiting.
 * doneSignIn clears the flag and then either accepts or shows failureText's words, and reject
 * aborts a request that is still waiting. m_waiting is the shared state that stops a second OK
 * from sending twice and a stray doneSignIn from acting. failureText and isRefusal are static and
 * read only the result the client keeps for its last attempt.
 */
#include "net/assignments/MCorvelSignInDlg.h"

#include "document/MAppContext.h"
#include "document/ProgramInfo.h"
#include "document/widgets/HelpPage.h"
#include "document/widgets/MFixedSizeDialog.h"
#include "net/assignments/CorvelBytes.h"
#include "net/assignments/MCorvelInterface.h"
#include "net/http/ConnectionProblem.h"
#include "net/secrets/SecretWipe.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpacerItem>
#include <QUrl>
#include <QVBoxLayout>

// A null client means the program's own. m_client is a QPointer, so a client deleted later reads
// as null, and the slots check for that.
MCorvelSignInDlg::MCorvelSignInDlg(QWidget* parent, MCorvelInterface* client)
    : QDialog(parent), m_client(client ? client : &MCorvelInterface::program())
{
    setupUi();
    // Removes the title bar's help button.
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    connect(m_buttonBox, &QDialogButtonBox::rejected, this, &MCorvelSignInDlg::reject);
    // Connected by hand, because doneSignIn does not follow the on_object_signal naming that
    // connectSlotsByName wires in setupUi.
    connect(m_client.data(), &MCorvelInterface::doneSignIn, this, &MCorvelSignInDlg::doneSignIn);
    // Any edit in either field turns the red of a refusal back to black.
    connect(m_emailEdit, &QLineEdit::textEdited, this, &MCorvelSignInDlg::fields_edited);
    connect(m_passwordEdit, &QLineEdit::textEdited, this, &MCorvelSignInDlg::fields_edited);
    // A new attempt starts without the last one's words.
    connect(m_buttonBox, &QDialogButtonBox::accepted, m_messageLabel, &QLabel::hide);
}

MCorvelSignInDlg::~MCorvelSignInDlg() = default;

void MCorvelSignInDlg::setupUi()
{
    setObjectName(QStringLiteral("MCorvelSignInDlg"));
    // A starting size only; fitToContents grows the dialog to what the layout needs.
    resize(333, 112);
    auto* layout = new QVBoxLayout(this);
    m_label = new QLabel(this);
    m_label->setObjectName(QStringLiteral("label"));
    layout->addWidget(m_label);
    m_emailEdit = new QLineEdit(this);
    m_emailEdit->setObjectName(QStringLiteral("emailEdit"));
    layout->addWidget(m_emailEdit);
    m_passwordEdit = new QLineEdit(this);
    m_passwordEdit->setObjectName(QStringLiteral("passwordEdit"));
    m_passwordEdit->setEchoMode(QLineEdit::Password);
    layout->addWidget(m_passwordEdit);
    auto* row = new QHBoxLayout();
    m_aboutLabel = new QLabel(this);
    m_aboutLabel->setObjectName(QStringLiteral("aboutLabel"));
    row->addWidget(m_aboutLabel);
    row->addItem(new QSpacerItem(5, 5, QSizePolicy::Fixed, QSizePolicy::Minimum));
    m_signUpLabel = new QLabel(this);
    m_signUpLabel->setObjectName(QStringLiteral("signUpLabel"));
    row->addWidget(m_signUpLabel);
    row->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_buttonBox = new QDialogButtonBox(this);
    m_buttonBox->setObjectName(QStringLiteral("buttonBox"));
    m_buttonBox->setOrientation(Qt::Horizontal);
    m_buttonBox->setStandardButtons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    row->addWidget(m_buttonBox);
    m_messageLabel = new QLabel(this);
    m_messageLabel->setObjectName(QStringLiteral("messageLabel"));
    m_messageLabel->setTextFormat(Qt::PlainText);
    m_messageLabel->setWordWrap(true);
    // The label is hidden until a failure, and the accepted signal hides it again at each new
    // attempt.
    m_messageLabel->hide();
    layout->addWidget(m_messageLabel);
    // The message goes above the row of links and buttons.
    layout->addLayout(row);
    retranslateUi();
    // Wires on_buttonBox_accepted and the two link slots by object name, so the object names set
    // above must not change.
    QMetaObject::connectSlotsByName(this);
    fitToContents();
}

void MCorvelSignInDlg::fitToContents()
{
    constexpr int kLeastWidth = 300;
    // 300 is the least width passed to fitWindowToLayout.
    fitWindowToLayout(this, layout(), kLeastWidth);
}

void MCorvelSignInDlg::retranslateUi()
{
    const QString service = appContext().programInfo().onlineServiceName();
    setWindowTitle(service);
    m_label->setText(tr("Sign in to %1").arg(service));
    m_emailEdit->setPlaceholderText(tr("Email address"));
    m_passwordEdit->setPlaceholderText(tr("Password"));
    // The href is only a tag. The link slots compare it with "2" and "1" and open the real address
    // themselves.
    m_aboutLabel->setText(QStringLiteral("<a href=\"2\">%1</a>").arg(tr("About")));
    m_signUpLabel->setText(QStringLiteral("<a href=\"1\">%1</a>").arg(tr("Sign up")));
}

void MCorvelSignInDlg::setEmail(const QString& email)
{
    m_emailEdit->setText(email);
    // A known address sends the cursor to the password field; an empty one leaves focus where it
    // was.
    if (!email.isEmpty())
        m_passwordEdit->setFocus();
}

void MCorvelSignInDlg::on_buttonBox_accepted()
{
    // A second OK while a request runs does nothing, and so does an OK after the client is gone.
    if (m_waiting || !m_client)
        return;
    m_waiting = true;
    // Cancel stays: it ends the request.
    m_buttonBox->button(QDialogButtonBox::Ok)->setEnabled(false);
    // The address stays in its field; the copy taken has a buffer of its own
    // to wipe. The password's copy shares the field's buffer: wiping it
    // overwrites the typed password itself, and the field is emptied.
    QString email = ownedCopy(m_emailEdit->text());
    QString password = m_passwordEdit->text();
    // Both strings are still whole during the call and are wiped just after it returns, so
    // anything signIn keeps of them needs a buffer of its own.
    m_client->signIn(email, password);
    corvel::wipeString(email);
    corvel::wipeString(password);
    // Empties the field, whose text was overwritten by the wipe above.
    m_passwordEdit->clear();
}

void MCorvelSignInDlg::doneSignIn(bool success)
{
    // A doneSignIn that arrives while this dialog has no request of its own is ignored.
    if (!m_waiting)
        return;
    m_waiting = false;
    if (success) {
        accept();
        return;
    }
    const MCorvelActionResult result =
        m_client ? m_client->lastSignInResult() : MCorvelActionResult();
    m_messageLabel->setText(failureText(result));
    m_messageLabel->show();
    // The message may need more height; the dialog grows so it shows whole.
    fitToContents();
    // The red stays until fields_edited turns it black at the next keystroke.
    if (isRefusal(result)) {
        m_emailEdit->setStyleSheet(QStringLiteral("color: red"));
        m_passwordEdit->setStyleSheet(QStringLiteral("color: red"));
    }
    // The password field was emptied on sending, so the cursor lands there ready for retyping.
    m_passwordEdit->selectAll();
    m_passwordEdit->setFocus();
    // OK was disabled for the whole request and is enabled again only after the failure is shown.
    m_buttonBox->button(QDialogButtonBox::Ok)->setEnabled(true);
}

void MCorvelSignInDlg::fields_edited()
{
    m_emailEdit->setStyleSheet(QStringLiteral("color:black"));
    m_passwordEdit->setStyleSheet(QStringLiteral("color:black"));
}

void MCorvelSignInDlg::on_signUpLabel_linkActivated(const QString& link)
{
    // Only the tag set in retranslateUi opens a page.
    if (link == QLatin1String("1"))
        openInBrowser(MCorvelInterface::signUpUrl());
}

void MCorvelSignInDlg::on_aboutLabel_linkActivated(const QString& link)
{
    if (link == QLatin1String("2"))
        openInBrowser(MCorvelInterface::homeUrl());
}

void MCorvelSignInDlg::reject()
{
    // The request dies with the dialog: a sign-in the teacher cancelled
    // must not complete behind its back.
    if (m_waiting && m_client) {
        m_waiting = false;
        // Disconnected before the abort, so any doneSignIn the abort causes does not reach this
        // closing dialog.
        disconnect(m_client.data(), &MCorvelInterface::doneSignIn, this,
                   &MCorvelSignInDlg::doneSignIn);
        m_client->abortSignIn();
    }
    QDialog::reject();
}

bool MCorvelSignInDlg::isRefusal(const MCorvelActionResult& result)
{
    // A refusal needs the error flag, no network error, and HTTP 400, 401 or 403. A 403 with
    // network error 0 is a refusal; a 404 is not.
    return result.error && result.networkError == 0 &&
           (result.httpStatus == 400 || result.httpStatus == 401 || result.httpStatus == 403);
}

QString MCorvelSignInDlg::failureText(const MCorvelActionResult& result)
{
    // Plain words a teacher can act on; the network layer's own names stay
    // in the log.
    const QString service = appContext().programInfo().onlineServiceName();
    // A failed attempt without the error flag gets the date-and-time hint.
    if (!result.error)
        return tr("%1 answered, but its sign-in could not be used. Check that this "
                  "computer's date and time are right, then try again.")
            .arg(service);
    // A network error takes precedence over any HTTP status the result holds.
    if (result.networkError != 0)
        return connectionProblemText(result.networkError, service, result.proxyHost);
    if (isRefusal(result))
        return tr("%1 did not accept this e-mail address and password.").arg(service);
    // Server errors from 500 to 599 name their code, so 503 gives "(HTTP Code 503)".
    if (result.httpStatus >= 500 && result.httpStatus <= 599)
        return tr("%1 is not available at the moment (HTTP Code %2). Try again later.")
            .arg(service)
            .arg(result.httpStatus);
    // Codes 400, 401 and 403 were taken by isRefusal above, so only other 4xx codes, such as 404
    // or 429, reach this line.
    if (result.httpStatus >= 400 && result.httpStatus <= 499)
        return tr("%1 refused the sign-in (HTTP Code %2).").arg(service).arg(result.httpStatus);
    // Any other nonzero code except 200 and 201 is named. 0, 200 and 201 fall through to the text
    // without a code.
    if (result.httpStatus != 0 && result.httpStatus != 200 && result.httpStatus != 201)
        return tr("%1 sent a reply that could not be used (HTTP Code %2). Try again later.")
            .arg(service)
            .arg(result.httpStatus);
    return tr("%1 sent a reply that could not be used. Try again later.").arg(service);
}
