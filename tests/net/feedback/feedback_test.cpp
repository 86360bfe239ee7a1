/*
 * Drives the feedback form against a loopback https server that stands in for the web endpoint.
 * decodeForm reads each posted body the way a server would, so the tests can compare the text
 * received with the text typed. ModalAnswerer polls on a timer and clicks through any message box
 * or progress window that a send opens, because sending blocks inside the click. FeedbackTest
 * points the shared NetContext at the server and sets short limits. It then counts the posts that
 * reach the feedback path after the address check, the user's answers and each kind of transport
 * failure.
 */
#include "net/feedback/MFeedbackDlg.h"
#include "net/http/MDownloader.h"
#include "net/http/NetContext.h"
#include "support/net/MFakeHttpsServer.h"

#include <QApplication>
#include <QCheckBox>
#include <QMessageBox>
#include <QPushButton>
#include <QTcpServer>
#include <QTextEdit>
#include <QTimer>
#include <QUrl>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace feedback_test {

namespace {

// The server side of a form: pairs split at "&" and the first "=", "+" read
// as a blank, then percent-decoded as UTF-8.
QMap<QString, QString> decodeForm(const QByteArray& body)
{
    // Pairs split at "&" and then at the first "=". For example, "a=b=c" gives key "a" and value
    // "b=c". A pair with no "=" gives a key with an empty value, because left(-1) returns the
    // whole pair.
    QMap<QString, QString> fields;
    for (const QByteArray& pair : body.split('&')) {
        const int equals = pair.indexOf('=');
        auto decode = [](QByteArray part) {
            // Plus signs become blanks before percent-decoding, so an encoded "%2B" still comes
            // out as a literal plus.
            part.replace('+', ' ');
            return QString::fromUtf8(QByteArray::fromPercentEncoding(part));
        };
        fields.insert(decode(pair.left(equals)), decode(equals < 0 ? QByteArray() : pair.mid(equals + 1)));
    }
    return fields;
}

// Watches for the modal boxes a send raises and answers each: the
// questions and warnings it saw, in order, and whether the progress showed.
class ModalAnswerer : public QObject
{
public:
    explicit ModalAnswerer(QMessageBox::StandardButton answer, bool cancelProgress = false)
        : m_answer(answer), m_cancelProgress(cancelProgress)
    {
        // A modal box runs its own event loop inside the click that opened it. The timer keeps
        // firing in that loop, so polling every 5 ms can answer the box.
        connect(&m_timer, &QTimer::timeout, this, [this] { poll(); });
        m_timer.start(5);
    }

    QStringList titles;
    QStringList texts;
    bool progressShown = false;

private:
    void poll()
    {
        // Any visible progress window is recorded, and it is cancelled when asked. This runs on
        // every tick until the window goes away.
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            auto* progress = qobject_cast<MDownloader*>(widget);
            if (!progress || !progress->isVisible())
                continue;
            progressShown = true;
            if (m_cancelProgress)
                progress->form()->cancelButton->click();
        }
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        // A box clicked on an earlier tick may still be visible, so boxes already answered are
        // skipped and recorded only once.
        if (!box || !box->isVisible() || m_answered.contains(box))
            return;
        m_answered.append(box);
        titles << box->windowTitle();
        texts << box->text();
        // If the box lacks the requested button, its first button is clicked, so the send never
        // stays blocked.
        QAbstractButton* button = box->button(m_answer);
        if (!button)
            button = box->buttons().value(0);
        button->click();
    }

    QMessageBox::StandardButton m_answer;
    bool m_cancelProgress;
    QTimer m_timer;
    // QPointer entries turn null once their box is destroyed, so a later box at the same address
    // is not taken for one already answered.
    QList<QPointer<QMessageBox>> m_answered;
};

class FeedbackTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_server.ok()) << m_server.errorText().toStdString();
        // The context is built on the loopback-only manager declared just before it.
        m_context = std::make_unique<NetContext>(&m_manager);
        m_context->endpoints().setEndpoint(MServiceEndpoints::Web, {"127.0.0.1", m_server.port()});
        m_context->setTransferTimeout(2000);
        // The static two-second delay keeps progress out of quick sends. ASlowAnswerShowsProgress
        // lowers it, and each SetUp restores it.
        MFeedbackDlg::setProgressDelay(2000);
    }

    // The form must reach the web endpoint only over https.
    void TearDown() override { EXPECT_EQ(m_server.plainConnections(), 0); }

    int posts() const { return m_server.requestCount(MFeedbackDlg::kFeedbackPath); }
    // Returns the "b" field of the first post to the feedback path, or an empty string if nothing
    // was posted.
    QString sentText() const
    {
        for (const testnet::Request& request : m_server.requests()) {
            if (request.path == MFeedbackDlg::kFeedbackPath)
                return decodeForm(request.body).value("b");
        }
        return QString();
    }

public:
    testnet::MFakeHttpsServer m_server;
    testnet::LoopbackOnlyManager m_manager;
    std::unique_ptr<NetContext> m_context;
};

const char* const kWithAddress = "Please write to anna.b@school.example.org about the graphs.";

TEST(FeedbackForm, SendNeedsSixCharacters)
{
    MFeedbackDlg dialog;
    const MFeedbackDlgForm& f = dialog.form();
    EXPECT_FALSE(f.sendButton->isEnabled());
    // Six characters enable Send, and blanks count. Five blanks and a dot are enough, while five
    // digits or an empty message are not.
    const std::pair<const char*, bool> cases[] = {{"12345", false}, {"123456", true}, {"", false},
                                                  {"     .", true}};
    for (const auto& [text, enabled] : cases) {
        f.message->setPlainText(text);
        EXPECT_EQ(f.sendButton->isEnabled(), enabled) << text;
    }
    EXPECT_TRUE(f.includeSysInfo->isChecked());
    // System information is included by default, is read-only, and shows the program's real facts.
    EXPECT_EQ(f.extraInfo->toPlainText(), MFeedbackDlg::systemInfo());
    EXPECT_TRUE(f.extraInfo->isReadOnly());
}

TEST(FeedbackForm, SystemInformationLines)
{
    MSystemFacts facts;
    facts.program = "Worksheets (Version 2.52)";
    facts.platform = "Debian GNU/Linux 12 (6.1.0)";
    facts.desktop = QRect(0, 0, 1920, 1080);
    // With a single screen there is no "Num screens" line. An empty printer still gets its label.
    EXPECT_EQ(MFeedbackDlg::systemInfo(facts),
              "Worksheets (Version 2.52)\nDebian GNU/Linux 12 (6.1.0)\n"
              "Screen resolution: 1920 x 1080\nDefault printer: ");

    facts.screens = 2;
    // The resolution is the desktop's width and height, so a negative left edge does not change
    // it: 3200 x 1200 with two screens.
    facts.desktop = QRect(-1280, 0, 3200, 1200);
    facts.printer = "Laser 5000";
    EXPECT_EQ(MFeedbackDlg::systemInfo(facts),
              "Worksheets (Version 2.52)\nDebian GNU/Linux 12 (6.1.0)\n"
              "Screen resolution: 3200 x 1200\nNum screens: 2\nDefault printer: Laser 5000");

    EXPECT_TRUE(MFeedbackDlg::systemInfo().startsWith("Worksheets (Version 2.52)\n"));
}

TEST_F(FeedbackTest, AnAddressThatIsNoAddressAsksFirst)
{
    m_server.route(MFeedbackDlg::kFeedbackPath, testnet::Response::text("OK"));
    // Asking cases are a host with no dot, a domain starting with a dot, and a message with no
    // address. The last two have a usable address and send without asking.
    const std::pair<const char*, bool> cases[] = {
        {"Reply to anna@localhost please", true},
        {"Reply to anna@.example.org please", true},
        {"No address at all in this one", true},
        {kWithAddress, false},
        {"anna@example.org", false},
    };
    for (const auto& [text, asks] : cases) {
        SCOPED_TRACE(text);
        MFeedbackDlg dialog;
        dialog.form().message->setPlainText(text);
        // Answering No means each asking case is rejected without posting, which leaves two posts
        // from the cases that did not ask.
        ModalAnswerer answerer(QMessageBox::No);
        dialog.form().sendButton->click();
        EXPECT_EQ(answerer.titles.contains("No Email Address"), asks);
        EXPECT_EQ(dialog.result(), asks ? QDialog::Rejected : QDialog::Accepted);
    }
    EXPECT_EQ(posts(), 2);
}

TEST_F(FeedbackTest, TheQuestionsThreeAnswers)
{
    m_server.route(MFeedbackDlg::kFeedbackPath, testnet::Response::text("OK"));
    // Only Yes sends. No and Cancel both leave the dialog rejected with the text untouched.
    const std::pair<QMessageBox::StandardButton, bool> cases[] = {
        {QMessageBox::No, false}, {QMessageBox::Cancel, false}, {QMessageBox::Yes, true}};
    for (const auto& [answer, sends] : cases) {
        MFeedbackDlg dialog;
        dialog.form().message->setPlainText("The graphs are too small.");
        ModalAnswerer answerer(answer);
        dialog.form().sendButton->click();
        ASSERT_EQ(answerer.titles, QStringList{"No Email Address"});
        EXPECT_EQ(answerer.texts.value(0),
                  "You did not include an email address.  We will have no way to reply to your "
                  "feedback.\n\nSend the message anyway?");
        EXPECT_EQ(dialog.result(), sends ? QDialog::Accepted : QDialog::Rejected);
        EXPECT_EQ(dialog.form().message->toPlainText(), "The graphs are too small.");
    }
    EXPECT_EQ(posts(), 1);
}

TEST_F(FeedbackTest, TheBodyFieldReadsBackExactly)
{
    m_server.route(MFeedbackDlg::kFeedbackPath, testnet::Response::text("OK"));
    // The message holds every character with meaning in a form body (+, &, =, %, ;) and multi-byte
    // UTF-8, so it reads back exactly only if all of them are encoded.
    const QString message =
        QString::fromUtf8("2+2 = 4 & 3+3 = 6; 100% sure?\nanna@example.org \xc3\xa4\xe2\x82\xac\xf0\x9f\x98\x80 a=b&c");

    MFeedbackDlg plain;
    plain.form().message->setPlainText(message);
    // With system information off, the body field is the message alone.
    plain.form().includeSysInfo->setChecked(false);
    plain.form().sendButton->click();
    ASSERT_EQ(plain.result(), QDialog::Accepted);
    EXPECT_EQ(sentText(), message);

    const testnet::Request& request = m_server.requests().first();
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.header("content-type"), "application/x-www-form-urlencoded");
    EXPECT_EQ(request.header("user-agent"), "Customer Feedback Agent for Worksheets (v2.52)");

    MFeedbackDlg withInfo;
    withInfo.form().message->setPlainText(message);
    withInfo.form().sendButton->click();
    ASSERT_EQ(withInfo.result(), QDialog::Accepted);
    // With system information on, the field is that information, a dashed separator line, a blank
    // line, then the message.
    EXPECT_EQ(decodeForm(m_server.requests().last().body).value("b"),
              MFeedbackDlg::systemInfo() + "\n---------------------------------------------------\n\n" +
                  message);
}

TEST_F(FeedbackTest, AFailedSendSaysSoAndKeepsTheText)
{
    struct Case
    {
        const char* name;
        std::function<void(FeedbackTest&)> arrange;
        const char* reason;
    };
    const Case cases[] = {
        {"status 500",
         [](FeedbackTest& t) {
             t.m_server.route(MFeedbackDlg::kFeedbackPath, testnet::Response::text("broken", 500));
         },
         "status 500"},
        {"refused",
         [](FeedbackTest& t) {
             // Listening and then closing leaves a local port with nothing behind it, so the
             // connection is refused.
             QTcpServer closed;
             ASSERT_TRUE(closed.listen(QHostAddress::LocalHost));
             const quint16 port = closed.serverPort();
             closed.close();
             t.m_context->endpoints().setEndpoint(MServiceEndpoints::Web, {"127.0.0.1", port});
         },
         "Connection refused"},
        {"no answer",
         [](FeedbackTest& t) {
             testnet::Response silent;
             silent.mode = testnet::Response::NeverAnswer;
             t.m_server.route(MFeedbackDlg::kFeedbackPath, silent);
             // This shorter timeout stays in the context for the cases after this one.
             t.m_context->setTransferTimeout(200);
         },
         "Timeout"},
        // A server that never stops answering is cut off at the reply's cap
        // and at the request's deadline, however steadily it sends.
        {"endless answer",
         [](FeedbackTest& t) {
             // An endless reply is cut off at the reply's size cap, which the form reports as a
             // protocol failure.
             testnet::Response endless = testnet::Response::text("OK\n");
             endless.mode = testnet::Response::Endless;
             t.m_server.route(MFeedbackDlg::kFeedbackPath, endless);
         },
         "Protocol failure"},
        {"trickled answer",
         [](FeedbackTest& t) {
             testnet::Response trickle = testnet::Response::text("OK\n");
             trickle.mode = testnet::Response::Trickle;
             // A chunk every 50 ms never lets the two-second transfer timeout run out. Only the
             // 500 ms overall deadline can stop the request.
             trickle.interval = 50;
             t.m_server.route(MFeedbackDlg::kFeedbackPath, trickle);
             t.m_context->setRequestDeadline(500);
         },
         "Timeout"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The endpoint is reset on each pass because the refused case pointed it at a closed port.
        m_context->endpoints().setEndpoint(MServiceEndpoints::Web, {"127.0.0.1", m_server.port()});
        c.arrange(*this);
        MFeedbackDlg dialog;
        dialog.form().message->setPlainText(kWithAddress);
        ModalAnswerer answerer(QMessageBox::Ok);
        dialog.form().sendButton->click();
        EXPECT_EQ(dialog.result(), QDialog::Rejected);
        ASSERT_EQ(answerer.titles, QStringList{"Feedback Not Sent"});
        // The failure box must name the cause, and the typed text stays in the form so it can be
        // sent again.
        EXPECT_TRUE(answerer.texts.value(0).contains(c.reason)) << answerer.texts.value(0).toStdString();
        EXPECT_EQ(dialog.form().message->toPlainText(), kWithAddress);
    }
}

// A slow answer shows the progress after the delay; waiting it out sends,
// a cancel there keeps the form with its text and says nothing more.
TEST_F(FeedbackTest, ASlowAnswerShowsProgress)
{
    MFeedbackDlg::setProgressDelay(100);
    for (const bool cancel : {false, true}) {
        SCOPED_TRACE(cancel ? "cancelled" : "waited");
        testnet::Response slow = testnet::Response::text("OK");
        // Both delays exceed the 100 ms progress delay. The 3000 ms reply is still pending when
        // the answerer cancels.
        slow.delay = cancel ? 3000 : 400;
        m_server.route(MFeedbackDlg::kFeedbackPath, slow);
        MFeedbackDlg dialog;
        dialog.form().message->setPlainText(kWithAddress);
        ModalAnswerer answerer(QMessageBox::Ok, cancel);
        dialog.form().sendButton->click();
        EXPECT_TRUE(answerer.progressShown);
        // Cancelling is silent, and a successful send raises no box either.
        EXPECT_TRUE(answerer.titles.isEmpty());
        EXPECT_EQ(dialog.result(), cancel ? QDialog::Rejected : QDialog::Accepted);
        EXPECT_EQ(dialog.form().message->toPlainText(), kWithAddress);
    }
}

} // namespace

} // namespace feedback_test
