/*
 * Builds two dialogs in code. The first is a notice that stands in for a read-only set's options
 * dialog: it keeps the MQueryOptions interface but shows only an OK button and makes no samples.
 * The second is a warning whose check box choice is written to the preferences when it is
 * accepted.
 */
#include "document/widgets/MReadOnlyGeneratorDlg.h"

#include "document/MAppContext.h"
#include "document/MPreferences.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpacerItem>
#include <QVBoxLayout>

MReadOnlyGeneratorDlg::MReadOnlyGeneratorDlg(QWidget* parent) : MQueryOptions(parent)
{
    // The least width, used both for the starting size and for the fitted width.
    constexpr int kLeastWidth = 346;
    setWindowTitle(tr("Read-Only Question Set"));
    resize(kLeastWidth, 122);
    auto* layout = new QVBoxLayout(this);
    auto* label = new QLabel(tr("This question set was created in a different program.  The "
                                "questions in it cannot be regenerated in this program."),
                             this);
    label->setWordWrap(true);
    layout->addWidget(label);
    auto* row = new QHBoxLayout;
    row->addStretch();
    auto* ok = new QPushButton(this);
    // Named "ok" so that initCommonControls finds it and connects it to accept, which is why that
    // call comes only after the button exists.
    ok->setObjectName("ok");
    ok->setDefault(true);
    row->addWidget(ok);
    layout->addLayout(row);
    initCommonControls();
    // Sized by its hint, the notice can come out narrower than the width its
    // height was reckoned at.
    fitWindowToLayout(this, layout, kLeastWidth);
}

MReadOnlyGeneratorDlg::~MReadOnlyGeneratorDlg() = default;

// Empty, so showing the notice starts no sample pass.
void MReadOnlyGeneratorDlg::initialUpdate() {}

MReadOnlyGeneratorWarningDlg::MReadOnlyGeneratorWarningDlg(QWidget* parent)
    : MFixedSizeDialog(parent), m_dontShow(new QCheckBox(this))
{
    setObjectName("MReadOnlyGeneratorWarningDlg");
    setWindowTitle(tr("Read-Only Questions"));
    resize(434, 229);
    auto* layout = new QVBoxLayout(this);
    auto* first = new QLabel(
        tr("Some questions in this assignment are from a different program, or a newer version "
           "of this program.  You will be able to move, delete, and toggle them between free "
           "response and multiple choice, but you will not be able to regenerate them."),
        this);
    auto* second = new QLabel(
        tr("This is indicated by text like [Brax] in front of the question set's description."),
        this);
    for (QLabel* label : {first, second}) {
        label->setWordWrap(true);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    }
    layout->addWidget(first);
    layout->addItem(new QSpacerItem(20, 10, QSizePolicy::Minimum, QSizePolicy::Fixed));
    layout->addWidget(second);
    layout->addItem(new QSpacerItem(20, 10, QSizePolicy::Minimum, QSizePolicy::Expanding));
    m_dontShow->setText(tr("Don't show this again"));
    // Starts ticked, so accepting without touching the box turns the notice off.
    m_dontShow->setChecked(true);
    layout->addWidget(m_dontShow);
    auto* row = new QHBoxLayout;
    row->addStretch();
    auto* ok = new QPushButton(tr("OK"), this);
    ok->setDefault(true);
    row->addWidget(ok);
    layout->addLayout(row);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    // Only accepting saves; a rejection, e.g. closing with Escape, leaves the preferences as they
    // were.
    connect(this, &QDialog::accepted, this,
            &MReadOnlyGeneratorWarningDlg::on_MReadOnlyGeneratorWarningDlg_accepted);
    growToLayoutHeight();
}

MReadOnlyGeneratorWarningDlg::~MReadOnlyGeneratorWarningDlg() = default;

void MReadOnlyGeneratorWarningDlg::on_MReadOnlyGeneratorWarningDlg_accepted()
{
    MPreferences& preferences = appContext().preferences();
    const bool ticked = m_dontShow->isChecked();
    const bool showing = preferences.showReadOnlyNotice != 0;
    // Writes and saves only when the preference disagrees with the box: ticked while the notice is
    // on turns it off, and unticked while it is off turns it back on; ticked with
    // showReadOnlyNotice at 0 leaves the file untouched.
    if (ticked == showing) {
        preferences.showReadOnlyNotice = ticked ? 0 : 1;
        preferences.save();
    }
}
