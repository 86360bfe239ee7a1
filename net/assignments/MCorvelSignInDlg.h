#pragma once

#include <QDialog>
#include <QPointer>

class MCorvelInterface;
class QDialogButtonBox;
class QLabel;
class QLineEdit;

// Asks for the teacher's e-mail address and password and stays open until
// the service accepts them. The password is wiped from its field once sent.
// A refused sign-in turns both fields red and puts the cursor in the (empty)
// password field; there is no message. Closing the dialog while the
// request runs ends the request, so that a rejected dialog never leaves the
// teacher signed in.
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

    QPointer<MCorvelInterface> m_client;
    QLabel* m_label = nullptr;
    QLineEdit* m_emailEdit = nullptr;
    QLineEdit* m_passwordEdit = nullptr;
    QLabel* m_aboutLabel = nullptr;
    QLabel* m_signUpLabel = nullptr;
    QDialogButtonBox* m_buttonBox = nullptr;
    bool m_waiting = false;
};
