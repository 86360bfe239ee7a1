#pragma once

#include <QDialog>
#include <QPointer>

class MCorvelActionResult;
class MCorvelInterface;
class QDialogButtonBox;
class QLabel;
class QLineEdit;

// Asks for the teacher's e-mail address and password and stays open until
// the service accepts them. A failed sign-in says in words what failed (no
// connection, the host not found, the service's refusal); only a refusal of
// the address and password turns both fields red, so that a network failure
// does not read as a wrong password. The password is wiped from its field
// once sent, so a failed sign-in leaves the cursor in the empty password
// field. While the request runs only OK waits: Cancel (or Escape, or
// closing the dialog) ends the request at once, so that a rejected dialog
// never leaves the teacher signed in. The dialog grows to show the whole
// message at any font.
class MCorvelSignInDlg : public QDialog
{
    Q_OBJECT

public:
    // The client is the program's own unless given.
    explicit MCorvelSignInDlg(QWidget* parent = nullptr, MCorvelInterface* client = nullptr);
    ~MCorvelSignInDlg() override;

    // A known address: the cursor goes to the password.
    void setEmail(const QString& email);

    QLineEdit* emailEdit() const { return m_emailEdit; }
    QLineEdit* passwordEdit() const { return m_passwordEdit; }
    QDialogButtonBox* buttonBox() const { return m_buttonBox; }
    // What the last failure said; hidden until a sign-in fails.
    QLabel* messageLabel() const { return m_messageLabel; }

    // The words for a failed sign-in, from how its request ended.
    static QString failureText(const MCorvelActionResult& result);
    // The service refused the address and password themselves.
    static bool isRefusal(const MCorvelActionResult& result);

public slots:
    void on_buttonBox_accepted();
    void doneSignIn(bool success);
    void fields_edited();
    void on_signUpLabel_linkActivated(const QString& link);
    void on_aboutLabel_linkActivated(const QString& link);
    void reject() override;

private:
    void setupUi();
    void retranslateUi();
    // Makes the dialog at least as large as its contents need, the
    // word-wrapped message whole even at the narrowest width allowed.
    void fitToContents();

    QPointer<MCorvelInterface> m_client;
    QLabel* m_label = nullptr;
    QLineEdit* m_emailEdit = nullptr;
    QLineEdit* m_passwordEdit = nullptr;
    QLabel* m_aboutLabel = nullptr;
    QLabel* m_signUpLabel = nullptr;
    QDialogButtonBox* m_buttonBox = nullptr;
    QLabel* m_messageLabel = nullptr;
    bool m_waiting = false;
};
