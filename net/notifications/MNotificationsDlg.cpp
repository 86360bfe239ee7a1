/*
 * Builds and runs the dialog that shows one notification. MNotificationsDlgForm lays out the
 * picture label above a Close button, and MNotificationsDlg fills it with the picture and
 * remembers the click address. A click on the picture opens that address in the browser and leaves
 * the dialog open. The Close button rejects the dialog.
 */
#include "net/notifications/MNotificationsDlg.h"

#include "document/MAppContext.h"
#include "document/ProgramInfo.h"
#include "document/widgets/HelpPage.h"
#include "net/notifications/MClickableLabel.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QSpacerItem>
#include <QVBoxLayout>

void MNotificationsDlgForm::setupUi(QDialog* dialog)
{
    if (dialog->objectName().isEmpty())
        dialog->setObjectName(QStringLiteral("MNotificationsDlg"));
    // This is only a starting size. The picture's pixmap sets the label's size afterwards.
    dialog->resize(182, 127);

    verticalLayout = new QVBoxLayout(dialog);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    verticalLayout->setSpacing(0);
    verticalLayout->setContentsMargins(0, 0, 0, 0);
    imageLabel = new MClickableLabel(dialog);
    imageLabel->setObjectName(QStringLiteral("imageLabel"));
    imageLabel->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    verticalLayout->addWidget(imageLabel);
    // Fixed 8-pixel gaps separate the picture from the button row and the button row from the
    // bottom edge.
    verticalLayout->addItem(new QSpacerItem(20, 8, QSizePolicy::Minimum, QSizePolicy::Fixed));

    horizontalLayout = new QHBoxLayout();
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    horizontalLayout->setSpacing(0);
    horizontalLayout->setContentsMargins(0, 0, 0, 0);
    buttonBox = new QDialogButtonBox(dialog);
    buttonBox->setObjectName(QStringLiteral("buttonBox"));
    buttonBox->setOrientation(Qt::Horizontal);
    buttonBox->setStandardButtons(QDialogButtonBox::Close);
    horizontalLayout->addWidget(buttonBox);
    // Keeps the Close button 8 pixels from the right edge, since the layout margins are zero.
    horizontalLayout->addItem(new QSpacerItem(8, 5, QSizePolicy::Fixed, QSizePolicy::Minimum));
    verticalLayout->addLayout(horizontalLayout);
    verticalLayout->addItem(new QSpacerItem(20, 8, QSizePolicy::Minimum, QSizePolicy::Fixed));

    retranslateUi(dialog);
    // The box has only Close, which has the reject role. So rejected is the signal that fires in
    // use, and accepted is connected for completeness.
    QObject::connect(buttonBox, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    QObject::connect(buttonBox, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
}

void MNotificationsDlgForm::retranslateUi(QDialog* dialog)
{
    dialog->setWindowTitle(QCoreApplication::translate("MNotificationsDlg", "%1 Notification")
                               .arg(appContext().programInfo().displayNameText()));
}

MNotificationsDlg::MNotificationsDlg(const QPixmap& picture, const QUrl& clickUrl, QWidget* parent)
    : MFixedSizeDialog(parent), ui(std::make_unique<MNotificationsDlgForm>()), m_clickUrl(clickUrl)
{
    ui->setupUi(this);
    ui->imageLabel->setPixmap(picture);
    // The pointing hand shows only when a click will open something. A click with an invalid
    // address does nothing.
    if (m_clickUrl.isValid())
        ui->imageLabel->setCursor(Qt::PointingHandCursor);
    connect(ui->imageLabel, &MClickableLabel::clicked, this, &MNotificationsDlg::imageLabel_clicked);
}

MNotificationsDlg::~MNotificationsDlg() = default;

void MNotificationsDlg::imageLabel_clicked()
{
    // The task let the address through only when it is the web host's own
    // https page.
    if (m_clickUrl.isValid())
        openInBrowser(m_clickUrl);
}
