#pragma once

#include <QDialog>
#include <QNetworkProxy>

#include <memory>

class QComboBox;
class QDialogButtonBox;
class QFrame;
class QGridLayout;
class QLabel;
class QLineEdit;
class QRadioButton;
class QSettings;
class QVBoxLayout;

// The widgets of the proxy dialog, made by setupUi top to bottom: no proxy,
// the system's proxy with its (read-only) values, and the custom proxy.
struct MConfigureProxyForm
{
    QVBoxLayout* verticalLayout;
    QRadioButton* noProxy;
    QFrame* line_2;
    QRadioButton* useSystem;
    QGridLayout* gridLayout;
    QLabel* sysHostLabel;
    QLineEdit* sysHost;
    QLabel* sysPortLabel;
    QLineEdit* sysPort;
    QLabel* sysTypeLabel;
    QLineEdit* sysType;
    QFrame* line;
    QRadioButton* useCustom;
    QGridLayout* gridLayout_2;
    QLabel* usrHostLabel;
    QLineEdit* usrHost;
    QLabel* usrUserNameLabel;
    QLineEdit* usrUserName;
    QLabel* usrPortlabel;
    QLineEdit* usrPort;
    QLabel* usrPassLabel;
    QLineEdit* usrPassword;
    QLabel* usrTypeLabel;
    QComboBox* usrType;
    QDialogButtonBox* buttonBox;

    void setupUi(QDialog* dialog);
    void retranslateUi(QDialog* dialog);
};

// "Proxy Configuration": how the program's traffic reaches the internet. OK
// stores the choice in the settings group "Proxy" (the custom proxy's
// password in the secret store) and applies it to the access manager at
// once; Cancel changes nothing. The secret store is never waited for: the
// stored password fills its field when the store answers, and when the
// store cannot keep a new password the teacher is told (once a run) that it
// lasts for this run only.
class MConfigureProxy : public QDialog
{
    Q_OBJECT

public:
    explicit MConfigureProxy(QWidget* parent = nullptr);
    ~MConfigureProxy() override;

    MConfigureProxyForm& form() const { return *ui; }
    // The red border of a custom field that OK refused.
    static const char* const kErrorStyle;

public slots:
    void on_buttonBox_accepted();
    void on_useSystem_toggled(bool checked);
    void on_useCustom_toggled(bool checked);

private:
    void loadSettings();
    // Hands the typed password over for this run and to the secret store.
    void keepPassword();
    // Marks an unusable custom field with the red border; true when usable.
    static bool checkField(QLineEdit* field, bool usable);

    std::unique_ptr<MConfigureProxyForm> ui;
    QNetworkProxy m_systemProxy;
    QNetworkProxy m_customProxy;
    std::unique_ptr<QSettings> m_settings;
    // The secret store has answered the dialog's question for the password.
    bool m_passwordLoaded = false;
};
