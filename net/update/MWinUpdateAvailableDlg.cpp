/*
 * Builds and runs the update-available dialog. MWinUpdateAvailableDlgForm creates the widgets and
 * layouts in setupUi() and sets placeholder texts in retranslateUi(). The dialog then puts the
 * running version into its label, relabels OK as "Update Now", and lets setVersion() fill in the
 * new version. The Details link opens the update page, and the destructor writes the check box's
 * state into the preferences.
 */
#include "net/update/MWinUpdateAvailableDlg.h"

#include "document/MAppContext.h"
#include "document/MPreferences.h"
#include "document/ProgramInfo.h"
#include "net/update/MWinUpdateWizard.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace {

// Translations use the dialog's class name as their context.
QString tr(const char* text)
{
    return QCoreApplication::translate("MWinUpdateAvailableDlg", text);
}

} // namespace

void MWinUpdateAvailableDlgForm::setupUi(QDialog* dialog)
{
    // An object name the dialog already has is kept.
    if (dialog->objectName().isEmpty())
        dialog->setObjectName(QStringLiteral("MWinUpdateAvailableDlg"));
    dialog->resize(389, 146);
    verticalLayout = new QVBoxLayout(dialog);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    verticalLayout->setContentsMargins(12, 12, 12, 12);

    horizontalLayout = new QHBoxLayout();
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    newVersion = new QLabel(dialog);
    newVersion->setObjectName(QStringLiteral("newVersion"));
    details = new QLabel(dialog);
    details->setObjectName(QStringLiteral("details"));
    details->setTextFormat(Qt::RichText);
    details->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    horizontalLayout->addWidget(newVersion);
    horizontalLayout->addWidget(details);
    horizontalLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    // Index 2 is the spacer, so it takes the spare width and keeps the label and link at the left.
    horizontalLayout->setStretch(2, 1);
    verticalLayout->addLayout(horizontalLayout);

    currentVersion = new QLabel(dialog);
    currentVersion->setObjectName(QStringLiteral("currentVersion"));
    verticalLayout->addWidget(currentVersion);
    verticalLayout->addItem(new QSpacerItem(20, 20, QSizePolicy::Minimum, QSizePolicy::Fixed));
    stopAutoChecks = new QCheckBox(dialog);
    stopAutoChecks->setObjectName(QStringLiteral("stopAutoChecks"));
    verticalLayout->addWidget(stopAutoChecks);
    buttonBox = new QDialogButtonBox(dialog);
    buttonBox->setObjectName(QStringLiteral("buttonBox"));
    buttonBox->setOrientation(Qt::Horizontal);
    buttonBox->setStandardButtons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    verticalLayout->addWidget(buttonBox);

    retranslateUi(dialog);
    QObject::connect(buttonBox, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    QObject::connect(buttonBox, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    // Connects on_details_linkActivated to the label named "details", so renaming that label or
    // the slot silently loses the Details link.
    QMetaObject::connectSlotsByName(dialog);
}

void MWinUpdateAvailableDlgForm::retranslateUi(QDialog* dialog)
{
    dialog->setWindowTitle(tr("Update Available"));
    // The %1 placeholders stay unfilled here; the constructor and setVersion() fill them, so
    // calling retranslateUi() again would put the placeholders back.
    newVersion->setText(tr("Version %1 is now available."));
    // The slot ignores the link target, so any activation opens the update page.
    details->setText(tr("<a href=\"1\">Details</a>"));
    currentVersion->setText(tr("You are using version %1."));
    stopAutoChecks->setText(tr("Stop automatically checking for updates"));
}

MWinUpdateAvailableDlg::MWinUpdateAvailableDlg(QWidget* parent)
    : MFixedSizeDialog(parent), ui(std::make_unique<MWinUpdateAvailableDlgForm>())
{
    ui->setupUi(this);
    ui->currentVersion->setText(
        tr("You are using version %1.")
            .arg(appContext().programInfo().version().print(2).toQString()));
    ui->buttonBox->button(QDialogButtonBox::Ok)->setText(tr("Update Now"));
}

MWinUpdateAvailableDlg::~MWinUpdateAvailableDlg()
{
    // This runs however the dialog closes: a checked box stores 0 and an unchecked one stores 1.
    appContext().preferences().autoCheckForUpdates = ui->stopAutoChecks->isChecked() ? 0 : 1;
}

void MWinUpdateAvailableDlg::setVersion(const QString& versionText)
{
    ui->newVersion->setText(tr("Version %1 is now available.").arg(versionText));
}

void MWinUpdateAvailableDlg::on_details_linkActivated(const QString&)
{
    openUpdatePage();
}
