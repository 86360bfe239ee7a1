/*
 * Runs the proxy configuration dialog over the "Proxy" group of QSettings. The user picks no
 * proxy, the detected system proxy (shown read-only) or manual settings. setupUi builds the form,
 * and connectSlotsByName wires the on_… slots by object name, so renaming a widget breaks its
 * slot. loadSettings fills the form, and the stored password arrives later through a callback. OK
 * checks the manual fields, writes the choice, hands any password to the secret store and applies
 * the proxy. Choices are stored as 0 for none, 1 for system and 2 for manual.
 */
#include "net/proxy/MConfigureProxy.h"

#include "net/proxy/ProxySettings.h"
#include "net/secrets/SecretWipe.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFrame>
#include <QGridLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QRadioButton>
#include <QSettings>
#include <QSpacerItem>
#include <QVBoxLayout>

// Draws a red border on a manual field that fails its check. checkField sets it and clears it.
const char* const MConfigureProxy::kErrorStyle = "QLineEdit {border:1px solid red}";

namespace {

QString tr(const char* text)
{
    return QCoreApplication::translate("MConfigureProxy", text);
}

template <class Widget> Widget* make(QWidget* parent, const char* name)
{
    auto* widget = new Widget(parent);
    widget->setObjectName(QLatin1String(name));
    return widget;
}

QFrame* makeLine(QWidget* parent, const char* name)
{
    auto* line = make<QFrame>(parent, name);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}

QLineEdit* makeField(QWidget* parent, const char* name)
{
    auto* field = make<QLineEdit>(parent, name);
    field->setMinimumWidth(145);
    return field;
}

// A port of 0 means none is set, so the field stays empty instead of showing "0".
QString portText(quint16 port)
{
    return port == 0 ? QString() : QString::number(port);
}

} // namespace

void MConfigureProxyForm::setupUi(QDialog* dialog)
{
    if (dialog->objectName().isEmpty())
        dialog->setObjectName(QStringLiteral("MConfigureProxy"));
    dialog->resize(491, 348);

    verticalLayout = new QVBoxLayout(dialog);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    noProxy = make<QRadioButton>(dialog, "noProxy");
    noProxy->setChecked(true);
    verticalLayout->addWidget(noProxy);
    line_2 = makeLine(dialog, "line_2");
    verticalLayout->addWidget(line_2);

    useSystem = make<QRadioButton>(dialog, "useSystem");
    verticalLayout->addWidget(useSystem);
    gridLayout = new QGridLayout();
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    sysHostLabel = make<QLabel>(dialog, "sysHostLabel");
    sysHost = makeField(dialog, "sysHost");
    sysPortLabel = make<QLabel>(dialog, "sysPortLabel");
    sysPort = makeField(dialog, "sysPort");
    sysTypeLabel = make<QLabel>(dialog, "sysTypeLabel");
    sysType = makeField(dialog, "sysType");
    for (QLineEdit* field : {sysHost, sysPort, sysType})
        field->setReadOnly(true);
    gridLayout->addWidget(sysHostLabel, 0, 0);
    gridLayout->addWidget(sysHost, 0, 1);
    gridLayout->addWidget(sysPortLabel, 1, 0);
    gridLayout->addWidget(sysPort, 1, 1);
    gridLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 1, 2);
    gridLayout->addWidget(sysTypeLabel, 2, 0);
    gridLayout->addWidget(sysType, 2, 1);
    verticalLayout->addLayout(gridLayout);
    line = makeLine(dialog, "line");
    verticalLayout->addWidget(line);

    useCustom = make<QRadioButton>(dialog, "useCustom");
    verticalLayout->addWidget(useCustom);
    gridLayout_2 = new QGridLayout();
    gridLayout_2->setObjectName(QStringLiteral("gridLayout_2"));
    // Keeps the manual grid at least its minimum size, so its fields never shrink below their
    // 145-pixel minimum width.
    gridLayout_2->setSizeConstraint(QLayout::SetMinimumSize);
    usrHostLabel = make<QLabel>(dialog, "usrHostLabel");
    usrHost = makeField(dialog, "usrHost");
    usrUserNameLabel = make<QLabel>(dialog, "usrUserNameLabel");
    usrUserName = makeField(dialog, "usrUserName");
    usrPortlabel = make<QLabel>(dialog, "usrPortlabel");
    usrPort = makeField(dialog, "usrPort");
    usrPort->setInputMethodHints(Qt::ImhDigitsOnly);
    // A port is 1 to 65535; anything else would be cut to 16 bits or read
    // as 0 later.
    usrPort->setValidator(new QIntValidator(1, 65535, usrPort));
    usrPassLabel = make<QLabel>(dialog, "usrPassLabel");
    usrPassword = makeField(dialog, "usrPassword");
    usrPassword->setEchoMode(QLineEdit::Password);
    usrTypeLabel = make<QLabel>(dialog, "usrTypeLabel");
    usrType = make<QComboBox>(dialog, "usrType");
    // The two items are placeholders whose text comes from retranslateUi. Index 0 is Socks5 and
    // index 1 is HTTP, and loadSettings and on_buttonBox_accepted rely on that order.
    usrType->addItem(QString());
    usrType->addItem(QString());
    gridLayout_2->addWidget(usrHostLabel, 0, 0);
    gridLayout_2->addWidget(usrHost, 0, 1);
    gridLayout_2->addWidget(usrUserNameLabel, 0, 2);
    gridLayout_2->addWidget(usrUserName, 0, 3);
    gridLayout_2->addWidget(usrPortlabel, 1, 0);
    gridLayout_2->addWidget(usrPort, 1, 1);
    gridLayout_2->addWidget(usrPassLabel, 1, 2);
    gridLayout_2->addWidget(usrPassword, 1, 3);
    gridLayout_2->addWidget(usrTypeLabel, 2, 0);
    gridLayout_2->addWidget(usrType, 2, 1);
    verticalLayout->addLayout(gridLayout_2);

    buttonBox = make<QDialogButtonBox>(dialog, "buttonBox");
    buttonBox->setStandardButtons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    verticalLayout->addWidget(buttonBox);

    QWidget::setTabOrder(noProxy, useSystem);
    QWidget::setTabOrder(useSystem, sysHost);
    QWidget::setTabOrder(sysHost, sysPort);
    QWidget::setTabOrder(sysPort, sysType);
    QWidget::setTabOrder(sysType, useCustom);
    QWidget::setTabOrder(useCustom, usrHost);
    QWidget::setTabOrder(usrHost, usrUserName);
    QWidget::setTabOrder(usrUserName, usrPort);
    QWidget::setTabOrder(usrPort, usrPassword);
    QWidget::setTabOrder(usrPassword, usrType);

    retranslateUi(dialog);
    QObject::connect(buttonBox, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    // The accepted signal is not connected to accept here. It reaches on_buttonBox_accepted by
    // name, which closes the dialog only once the manual fields pass.
    QMetaObject::connectSlotsByName(dialog);
}

void MConfigureProxyForm::retranslateUi(QDialog* dialog)
{
    dialog->setWindowTitle(tr("Proxy Configuration"));
    noProxy->setText(tr("No proxy"));
    useSystem->setText(tr("Use system proxy"));
    sysHostLabel->setText(tr("Host Name:"));
    sysPortLabel->setText(tr("Port:"));
    sysTypeLabel->setText(tr("Type:"));
    useCustom->setText(tr("Use manual settings"));
    usrHostLabel->setText(tr("Host Name:"));
    usrUserNameLabel->setText(tr("User Name:"));
    usrPortlabel->setText(tr("Port:"));
    usrPassLabel->setText(tr("Password:"));
    usrTypeLabel->setText(tr("Type:"));
    usrType->setItemText(0, tr("Socks5"));
    usrType->setItemText(1, tr("HTTP"));
}

MConfigureProxy::MConfigureProxy(QWidget* parent)
    : QDialog(parent), ui(std::make_unique<MConfigureProxyForm>())
{
    // Removes the title bar's help button, since the dialog has no context help.
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    ui->setupUi(this);
    m_settings = std::make_unique<QSettings>();
    // Every key below is read and written under the "Proxy/" prefix.
    m_settings->beginGroup(QStringLiteral("Proxy"));
    loadSettings();
    // The radio buttons change only when the choice differs from the form's initial state, so
    // toggled may never fire. Calling both handlers directly sets each group's enabled state for
    // every choice.
    on_useSystem_toggled(ui->useSystem->isChecked());
    on_useCustom_toggled(ui->useCustom->isChecked());
}

MConfigureProxy::~MConfigureProxy() = default;

void MConfigureProxy::loadSettings()
{
    // With no stored choice the system proxy is used, and any stored value other than 0 or 1 means
    // manual settings.
    const int choice = m_settings->value(QStringLiteral("ProxyChoice"), 1).toInt();
    if (choice == 0)
        ui->noProxy->setChecked(true);
    else if (choice == 1)
        ui->useSystem->setChecked(true);
    else
        ui->useCustom->setChecked(true);

    m_systemProxy = querySystemProxy();
    if (m_systemProxy.type() == QNetworkProxy::NoProxy) {
        ui->useSystem->setText(tr("Use system proxy (None detected)"));
        for (QWidget* widget : {static_cast<QWidget*>(ui->sysHostLabel), static_cast<QWidget*>(ui->sysHost),
                                static_cast<QWidget*>(ui->sysPortLabel), static_cast<QWidget*>(ui->sysPort),
                                static_cast<QWidget*>(ui->sysTypeLabel), static_cast<QWidget*>(ui->sysType)})
            widget->hide();
        // Only the layout is deleted. The hidden widgets stay children of the dialog, so
        // on_useSystem_toggled can still reach them, and the field is nulled so nothing uses the
        // freed layout.
        ui->verticalLayout->removeItem(ui->gridLayout);
        ui->gridLayout->setParent(nullptr);
        delete ui->gridLayout;
        ui->gridLayout = nullptr;
        resize(sizeHint());
    }
    // Caps the height at the form's natural height, so the dialog can widen but never grow taller.
    setMaximumHeight(sizeHint().height());

    // The system fields are filled even when hidden. Any type other than Socks5 is shown as HTTP.
    ui->sysHost->setText(m_systemProxy.hostName());
    ui->sysPort->setText(portText(m_systemProxy.port()));
    ui->sysType->setText(m_systemProxy.type() == QNetworkProxy::Socks5Proxy ? QStringLiteral("Socks5")
                                                                            : QStringLiteral("HTTP"));

    m_customProxy = loadProxySettings();
    ui->usrHost->setText(m_customProxy.hostName());
    ui->usrPort->setText(portText(m_customProxy.port()));
    // Any type other than Socks5 selects the HTTP entry, so the next OK stores it as HTTP.
    ui->usrType->setCurrentIndex(m_customProxy.type() == QNetworkProxy::Socks5Proxy ? 0 : 1);
    ui->usrUserName->setText(m_customProxy.user());
    // The stored password comes from the secret store when it answers; the
    // dialog is usable meanwhile. What the teacher typed by then stays.
    m_passwordLoaded = false;
    loadProxyPassword(this, [this](const QString& password) {
        m_passwordLoaded = true;
        // Anything typed before the stored password arrives wins. The password still counts as
        // loaded, so OK keeps what was typed.
        if (ui->usrPassword->isModified())
            return;
        m_customProxy.setPassword(password);
        // The field's buffer is its own: OK wipes it where it lies.
        ui->usrPassword->setText(ownedCopy(password));
    });
}

void MConfigureProxy::on_useSystem_toggled(bool checked)
{
    for (QWidget* widget : {static_cast<QWidget*>(ui->sysHostLabel), static_cast<QWidget*>(ui->sysHost),
                            static_cast<QWidget*>(ui->sysPortLabel), static_cast<QWidget*>(ui->sysPort),
                            static_cast<QWidget*>(ui->sysTypeLabel), static_cast<QWidget*>(ui->sysType)})
        widget->setEnabled(checked);
}

void MConfigureProxy::on_useCustom_toggled(bool checked)
{
    for (QWidget* widget :
         {static_cast<QWidget*>(ui->usrHostLabel), static_cast<QWidget*>(ui->usrHost),
          static_cast<QWidget*>(ui->usrUserNameLabel), static_cast<QWidget*>(ui->usrUserName),
          static_cast<QWidget*>(ui->usrPortlabel), static_cast<QWidget*>(ui->usrPort),
          static_cast<QWidget*>(ui->usrPassLabel), static_cast<QWidget*>(ui->usrPassword),
          static_cast<QWidget*>(ui->usrTypeLabel), static_cast<QWidget*>(ui->usrType)})
        widget->setEnabled(checked);
    // Unchecking the manual group removes any red borders left by a failed OK.
    if (!checked) {
        ui->usrHost->setStyleSheet(QString());
        ui->usrPort->setStyleSheet(QString());
    }
}

void MConfigureProxy::keepPassword()
{
    // The password lives on for this run in a buffer of its own; the
    // field's buffer is written over.
    QString typed = ui->usrPassword->text();
    // The copy that goes to the store is made before the typed text is wiped, because wiping
    // overwrites that text's own buffer.
    const QString password = ownedCopy(typed);
    wipeSecret(typed);
    ui->usrPassword->clear();
    // The store's answer may come after the dialog is gone; the teacher is
    // told where the dialog was opened from.
    const QPointer<QWidget> owner = parentWidget();
    // nullptr is passed as the second argument, and the callback captures only the parent's
    // QPointer, not the dialog itself.
    storeProxyPassword(password, nullptr, [owner](bool stored) {
        // Said once a run: the same news at every OK would only nag.
        if (stored || !proxyPasswordNoticeDue())
            return;
        // The box is non-modal and deletes itself on close. If the parent is already gone, owner
        // is null and the box opens without a parent.
        auto* box = new QMessageBox(QMessageBox::Warning, tr("Proxy Configuration"),
                                    proxyPasswordNotKeptText(), QMessageBox::Ok, owner.data());
        box->setObjectName(QStringLiteral("proxyPasswordNotKept"));
        box->setAttribute(Qt::WA_DeleteOnClose);
        box->setModal(false);
        box->show();
    });
}

bool MConfigureProxy::checkField(QLineEdit* field, bool usable)
{
    // Returns its verdict, so a caller can check every field, mark all the failing ones at once,
    // and only then decide.
    field->setStyleSheet(usable ? QString() : QString::fromLatin1(kErrorStyle));
    return usable;
}

void MConfigureProxy::on_buttonBox_accepted()
{
    if (ui->noProxy->isChecked()) {
        m_settings->setValue(QStringLiteral("ProxyChoice"), 0);
    } else if (ui->useSystem->isChecked()) {
        m_settings->setValue(QStringLiteral("ProxyChoice"), 1);
    } else {
        // Both fields are checked before either verdict is used, so a missing host and a bad port
        // are marked red together.
        const bool hostUsable = checkField(ui->usrHost, !ui->usrHost->text().isEmpty());
        const bool portUsable = checkField(ui->usrPort, ui->usrPort->hasAcceptableInput());
        // Returning here keeps the dialog open with the failing fields marked, and nothing is
        // written.
        if (!hostUsable || !portUsable)
            return;
        m_settings->setValue(QStringLiteral("ProxyChoice"), 2);
        m_settings->setValue(QStringLiteral("HostName"), ui->usrHost->text());
        // hasAcceptableInput already held the text to the validator's 1–65535, so toInt gives a
        // port that fits in 16 bits.
        m_settings->setValue(QStringLiteral("Port"), ui->usrPort->text().toInt());
        m_settings->setValue(QStringLiteral("Type"), ui->usrType->currentIndex());
        m_settings->setValue(QStringLiteral("UserName"), ui->usrUserName->text());
        // A stored password that has not arrived yet, and was not typed
        // over, stays as it is.
        if (m_passwordLoaded || ui->usrPassword->isModified())
            keepPassword();
    }
    // The password once kept here, merely scrambled, must not outlive the
    // move to the secret store.
    m_settings->remove(QStringLiteral("Design"));
    // Settings are written out before the new proxy is applied, then the dialog is accepted.
    m_settings->sync();
    applyProxySettings();
    accept();
}
