/*
 * Builds the heading warning by hand and, on acceptance, writes the checkbox's state to the
 * warnOnHeadingClick preference.
 */
#include "app/MJustAHeadingDlg.h"

#include "document/MAppContext.h"
#include "document/MPreferences.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QSpacerItem>
#include <QVBoxLayout>

MJustAHeadingDlg::MJustAHeadingDlg(QWidget* parent)
    : MFixedSizeDialog(parent), m_form(std::make_unique<Form>())
{
    setObjectName(QStringLiteral("MJustAHeadingDlg"));
    resize(400, 118);
    Form& f = *m_form;
    f.verticalLayout = new QVBoxLayout(this);
    f.verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    f.verticalLayout->setSpacing(8);
    f.label = new QLabel(this);
    f.label->setObjectName(QStringLiteral("label"));
    f.label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    f.label->setWordWrap(true);
    f.verticalLayout->addWidget(f.label);
    f.verticalLayout->addItem(new QSpacerItem(380, 10, QSizePolicy::Minimum, QSizePolicy::Fixed));
    f.dontShowAgain = new QCheckBox(this);
    f.dontShowAgain->setObjectName(QStringLiteral("dontShowAgain"));
    // Checked by default, so accepting without touching the box turns the warning off.
    f.dontShowAgain->setChecked(true);
    f.verticalLayout->addWidget(f.dontShowAgain);
    f.buttonBox = new QDialogButtonBox(QDialogButtonBox::Ok, Qt::Horizontal, this);
    f.buttonBox->setObjectName(QStringLiteral("buttonBox"));
    f.verticalLayout->addWidget(f.buttonBox);
    connect(f.buttonBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(f.buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);

    setWindowTitle(tr("Not a Topic"));
    f.label->setText(tr("What you selected is just a heading.  Please select a topic below this "
                        "heading to generate questions."));
    f.dontShowAgain->setText(tr("Don't show this again"));
    // Hooks on_MJustAHeadingDlg_accepted to the accepted signal through the object name set above.
    QMetaObject::connectSlotsByName(this);
    // Sized only after the texts are set, because the wrapped label's height depends on them.
    resize(sizeHint());
    growToLayoutHeight();
}

MJustAHeadingDlg::~MJustAHeadingDlg() = default;

void MJustAHeadingDlg::on_MJustAHeadingDlg_accepted()
{
    MPreferences& preferences = appContext().preferences();
    // Checked stores 0 (no warning); unchecked stores 1.
    const int warn = m_form->dontShowAgain->isChecked() ? 0 : 1;
    // Saved only when the value changes, so accepting with the current setting writes nothing.
    if (warn != preferences.warnOnHeadingClick) {
        preferences.warnOnHeadingClick = warn;
        preferences.save();
    }
}
