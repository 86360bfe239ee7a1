#pragma once

#include "document/widgets/MFixedSizeDialog.h"

#include <QRect>
#include <QString>

#include <memory>

class QCheckBox;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QTextEdit;
class QVBoxLayout;

// The widgets of the feedback form, made by setupUi top to bottom: three
// lines of advice, the message, the system information with its check box,
// and Send and Cancel.
struct MFeedbackDlgForm
{
    QHBoxLayout* horizontalLayout_2;
    QVBoxLayout* verticalLayout_3;
    QVBoxLayout* verticalLayout;
    QLabel* label;
    QLabel* label_2;
    QLabel* label_3;
    QVBoxLayout* verticalLayout_2;
    QTextEdit* message;
    QCheckBox* includeSysInfo;
    QTextEdit* extraInfo;
    QHBoxLayout* horizontalLayout;
    QPushButton* sendButton;
    QPushButton* cancelButton;

    void setupUi(QDialog* dialog);
    void retranslateUi(QDialog* dialog);
};

// What the system information tells: the program, the platform, the
// desktop and the default printer.
struct MSystemFacts
{
    QString program;  // display name and version, "Worksheets (Version 2.52)"
    QString platform; // platformDescription()
    QRect desktop;    // all screens together
    int screens = 1;
    QString printer; // make and model of the default printer, maybe empty
};

// "Send Feedback": the teacher's message, optionally after a block of
// system information, posted as the form field "b" to the web host's
// feedback address. The form closes as accepted only once the server took
// the message (status 200); on any failure it says what went wrong and
// stays open with the text, so nothing typed is lost.
class MFeedbackDlg : public MFixedSizeDialog
{
    Q_OBJECT

public:
    explicit MFeedbackDlg(QWidget* parent = nullptr);
    ~MFeedbackDlg() override;

    MFeedbackDlgForm& form() const { return *ui; }

    // The block as sent: lines joined by "\n", no newline at the end.
    static QString systemInfo();
    static QString systemInfo(const MSystemFacts& facts);
    static MSystemFacts currentSystemFacts();

    // The body field "b": the system information, a line of 51 hyphens and
    // the message, or the message alone.
    static QString feedbackText(const QString& message, bool includeSystemInfo);
    static QString userAgent();
    static const char* const kFeedbackPath;

    // How long a send waits before it shows its progress; tests shorten it.
    static void setProgressDelay(int ms);
    static int progressDelay();

public slots:
    void on_sendButton_clicked();
    void on_message_textChanged();

private:
    // Posts the text; true when the server answered 200. Otherwise the
    // reason has been shown.
    bool send(const QString& text);

    std::unique_ptr<MFeedbackDlgForm> ui;
};
