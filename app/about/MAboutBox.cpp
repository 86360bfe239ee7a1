/*
 * Builds the About dialog in code. MAboutBoxForm::setupUi creates the layouts and widgets, and
 * retranslateUi fills in their fixed texts. The MAboutBox constructor then adds the program name,
 * the version, the grey notices and the logo. OK accepts the dialog, and a link in the toolkit
 * notice opens Qt's own About box through a slot bound by object name.
 */
#include "app/about/MAboutBox.h"

#include "document/MAppContext.h"
#include "document/ProgramInfo.h"
#include "document/widgets/MScalingPixmapWidget.h"
#include "object/MVersion.h"

#include <QCoreApplication>
#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPixmap>
#include <QPushButton>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace {

// The logo resources. The second one is drawn at twice the pixel density and is used only on
// screens with a pixel ratio of 2.
const char* const kLogo = ":/AppSpecific/res/AboutBoxLogo.png";
const char* const kLogo2x = ":/AppSpecific/res/AboutBoxLogo 2x.png";
const char* const kGrey = "QLabel {color: gray;}";

// Translates in the "MAboutBox" context, so the form's strings are looked up under the dialog's
// class name.
QString tr(const char* text)
{
    return QCoreApplication::translate("MAboutBox", text);
}

// The object name is what connectSlotsByName matches slot names against, such as
// on_qtLabel_linkActivated for "qtLabel".
QLabel* makeLabel(QWidget* parent, const char* name)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    return label;
}

} // namespace

void MAboutBoxForm::setupUi(QDialog* dialog)
{
    // A name the caller already set is kept.
    if (dialog->objectName().isEmpty())
        dialog->setObjectName(QStringLiteral("MAboutBox"));
    dialog->resize(649, 227);

    verticalLayout_3 = new QVBoxLayout(dialog);
    verticalLayout_3->setObjectName(QStringLiteral("verticalLayout_3"));
    const QMargins outer = verticalLayout_3->contentsMargins();
    // Every side except the bottom gets a zero margin, so the banner reaches the dialog's edges.
    verticalLayout_3->setContentsMargins(0, 0, 0, outer.bottom());

    banner = new MScalingPixmapWidget(dialog);
    banner->setObjectName(QStringLiteral("banner"));
    verticalLayout_3->addWidget(banner);

    horizontalLayout_4 = new QHBoxLayout();
    horizontalLayout_4->setObjectName(QStringLiteral("horizontalLayout_4"));
    const QMargins line = horizontalLayout_4->contentsMargins();
    // 10-pixel side margins keep the text off the dialog's edges; the top and bottom margins keep
    // their defaults.
    horizontalLayout_4->setContentsMargins(10, line.top(), 10, line.bottom());
    name = makeLabel(dialog, "name");
    label = makeLabel(dialog, "label");
    version = makeLabel(dialog, "version");
    for (QLabel* part : {name, label, version}) {
        part->setAlignment(Qt::AlignCenter);
        horizontalLayout_4->addWidget(part);
    }
    // The expanding spacer keeps the name and version together on the left.
    horizontalLayout_4->addItem(
        new QSpacerItem(5, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    verticalLayout_3->addLayout(horizontalLayout_4);
    verticalLayout_3->addItem(new QSpacerItem(20, 20, QSizePolicy::Minimum, QSizePolicy::Fixed));

    horizontalLayout_2 = new QHBoxLayout();
    horizontalLayout_2->setObjectName(QStringLiteral("horizontalLayout_2"));
    const QMargins notices = horizontalLayout_2->contentsMargins();
    horizontalLayout_2->setContentsMargins(10, notices.top(), 10, notices.bottom());
    verticalLayout = new QVBoxLayout();
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    qdCopyright = makeLabel(dialog, "qdCopyright");
    qtLabel = makeLabel(dialog, "qtLabel");
    digiaCopyright = makeLabel(dialog, "digiaCopyright");
    for (QLabel* notice : {qdCopyright, qtLabel, digiaCopyright})
        verticalLayout->addWidget(notice);
    horizontalLayout_2->addLayout(verticalLayout);
    // The spacer separates the notices from the button, and the expanding spacer above the button
    // pushes it to the bottom.
    horizontalLayout_2->addItem(
        new QSpacerItem(60, 20, QSizePolicy::MinimumExpanding, QSizePolicy::Minimum));
    verticalLayout_2 = new QVBoxLayout();
    verticalLayout_2->setObjectName(QStringLiteral("verticalLayout_2"));
    verticalLayout_2->addItem(
        new QSpacerItem(20, 18, QSizePolicy::Minimum, QSizePolicy::Expanding));
    pushButton = new QPushButton(dialog);
    pushButton->setObjectName(QStringLiteral("pushButton"));
    verticalLayout_2->addWidget(pushButton);
    horizontalLayout_2->addLayout(verticalLayout_2);
    verticalLayout_3->addLayout(horizontalLayout_2);

    retranslateUi(dialog);
    // connectSlotsByName must run after the object names are set. It binds the dialog's
    // on_qtLabel_linkActivated to the qtLabel label's linkActivated signal.
    QObject::connect(pushButton, &QPushButton::clicked, dialog, &QDialog::accept);
    QMetaObject::connectSlotsByName(dialog);
}

void MAboutBoxForm::retranslateUi(QDialog*)
{
    // The separator between the name and the version.
    label->setText(tr(" - "));
    qdCopyright->setText(tr("Copyright \u00a9 the authors of this program. All rights reserved."));
    qtLabel->setText(tr("This software uses the <a href=\"Qt\" style=\"color:gray;\">Qt "
                        "Toolkit</a> under the GNU LGPL version 2.1."));
    digiaCopyright->setText(
        tr("Qt is copyright \u00a9 The Qt Company Ltd and other contributors."));
    pushButton->setText(tr("OK"));
}

MAboutBox::MAboutBox(QWidget* parent)
    : MFixedSizeDialog(parent), ui(std::make_unique<MAboutBoxForm>())
{
    ui->setupUi(this);
    const ProgramInfo& info = appContext().programInfo();
    setWindowTitle(tr("About %1").arg(info.displayNameText()));
    ui->name->setText(info.displayNameText());
    ui->version->setText(versionText(info.version()));
    for (QLabel* notice : {ui->qdCopyright, ui->digiaCopyright, ui->qtLabel})
        notice->setStyleSheet(QLatin1String(kGrey));

    QPixmap logo(QString::fromLatin1(kLogo));
    // Only a ratio of exactly 2.0 uses the sharp logo. At 1.5 or 3.0, or when the file is missing
    // or does not load, the plain logo stays.
    if (devicePixelRatioF() == 2.0 && QFile::exists(QLatin1String(kLogo2x))) {
        QPixmap sharp(QString::fromLatin1(kLogo2x));
        if (!sharp.isNull()) {
            // Setting the pixel ratio to 2 makes the pixmap take half its pixel size in logical
            // pixels, the same size as the plain logo.
            sharp.setDevicePixelRatio(2.0);
            logo = sharp;
        }
    }
    // The banner keeps the logo's proportions, so its height follows the
    // dialog's width.
    ui->banner->setPixmap(logo);
    // The dialog is sized after the pixmap is set, so its size hint includes the banner.
    resize(sizeHint());
}

MAboutBox::~MAboutBox() = default;

QString MAboutBox::versionText(const MVersion& version)
{
    return tr("Version %1").arg(version.print(2).toQString());
}

void MAboutBox::on_qtLabel_linkActivated(const QString&)
{
    // The link's target is ignored; any activated link shows the toolkit's About box.
    QMessageBox::aboutQt(this, tr("About Qt"));
}
