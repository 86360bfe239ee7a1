#include "app/prefs/MPreferencesDlg.h"

#include "app/prefs/MPreferencePage.h"
#include "app/prefs/MPreferencePageChoices.h"
#include "app/prefs/MPreferencePageFunctions.h"
#include "app/prefs/MPreferencePageGeneral.h"
#include "app/prefs/MPreferencePageHeading.h"
#include "app/prefs/MPreferencePageLayout.h"
#include "app/prefs/MPreferencePageMargins.h"
#include "document/MAppContext.h"
#include "document/MDocument.h"
#include "document/MHeading.h"

#include <QDialogButtonBox>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLayout>
#include <QListWidget>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

struct OnlineServiceHooks
{
    QString listText;
    MPreferencesDlg::PageMaker page;
    std::function<void()> changed;
};

OnlineServiceHooks& hooks()
{
    static OnlineServiceHooks h;
    return h;
}

} // namespace

void MPreferencesDlg::setOnlineServicePage(const QString& listText, PageMaker maker)
{
    hooks().listText = listText;
    hooks().page = std::move(maker);
}

void MPreferencesDlg::setOnlineServiceChanged(std::function<void()> hook)
{
    hooks().changed = std::move(hook);
}

MPreferencesDlg::MPreferencesDlg(QWidget* parent)
    : QDialog(parent), m_edited(appContext().preferences()), m_form(new Form)
{
    setupUi();
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

    QStackedWidget* stack = m_form->stackedWidget;
    stack->addWidget(new MPreferencePageGeneral(&m_edited, this));
    stack->addWidget(new MPreferencePageHeading(&m_edited, this));
    stack->addWidget(new MPreferencePageChoices(&m_edited, this));
    stack->addWidget(new MPreferencePageMargins(&m_edited, this));
    stack->addWidget(new MPreferencePageLayout(&m_edited, this));
    stack->addWidget(new MPreferencePageFunctions(&m_edited, this));
    if (hooks().page) {
        if (MPreferencePage* online = hooks().page(&m_edited, this)) {
            m_form->listWidget->addItem(hooks().listText);
            stack->addWidget(online);
        }
    }

    // At least 400 x 300, and as large as the largest page needs (a fixed
    // minimum would cut a page off in a larger font). A page's minimum size
    // allows its word-wrapped note one line; the lines it takes at the
    // narrowest width are asked for, or they squeeze the controls above it.
    QSize least = stack->minimumSizeHint().expandedTo(QSize(400, 300));
    for (int i = 0; i < stack->count(); ++i) {
        const QLayout* box = stack->widget(i)->layout();
        if (box && box->hasHeightForWidth())
            least.setHeight(qMax(least.height(), box->minimumHeightForWidth(least.width())));
    }
    stack->setMinimumSize(least);

    QListWidget* list = m_form->listWidget;
    list->setMinimumWidth(
        QFontMetrics(list->font()).horizontalAdvance(tr("Default Page Settings xxxxxxxx")));
    connect(list, &QListWidget::currentRowChanged, stack, &QStackedWidget::setCurrentIndex);
    connect(this, &QDialog::accepted, this, &MPreferencesDlg::wasAccepted);
}

MPreferencesDlg::~MPreferencesDlg() = default;

void MPreferencesDlg::setupUi()
{
    setObjectName(QStringLiteral("MPreferencesDlg"));
    // The layout keeps the dialog at least as large as its pages need; in a
    // larger font a fixed minimum of 620 x 500 would cut them off.
    resize(620, 500);
    Form& f = *m_form;
    f.verticalLayout = new QVBoxLayout(this);
    f.verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    f.horizontalLayout = new QHBoxLayout();
    f.horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    f.listWidget = new QListWidget(this);
    f.listWidget->setObjectName(QStringLiteral("listWidget"));
    f.listWidget->setMinimumSize(150, 0);
    f.listWidget->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    f.listWidget->setSpacing(2);
    f.listWidget->setDropIndicatorShown(false);
    f.listWidget->setSelectionRectVisible(true);
    for (int i = 0; i < 6; ++i)
        f.listWidget->addItem(QString());
    f.horizontalLayout->addWidget(f.listWidget, 0);
    f.stackedWidget = new QStackedWidget(this);
    f.stackedWidget->setObjectName(QStringLiteral("stackedWidget"));
    f.stackedWidget->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    f.horizontalLayout->addWidget(f.stackedWidget, 1);
    f.verticalLayout->addLayout(f.horizontalLayout);
    f.buttonBox = new QDialogButtonBox(this);
    f.buttonBox->setObjectName(QStringLiteral("buttonBox"));
    f.buttonBox->setStandardButtons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel |
                                    QDialogButtonBox::RestoreDefaults);
    f.verticalLayout->addWidget(f.buttonBox);

    retranslateUi();
    f.listWidget->setCurrentRow(0);
    connect(f.buttonBox, &QDialogButtonBox::accepted, this, &MPreferencesDlg::accept);
    connect(f.buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(f.buttonBox->button(QDialogButtonBox::RestoreDefaults), &QPushButton::clicked, this,
            &MPreferencesDlg::onRestoreDefaults_clicked);
}

void MPreferencesDlg::retranslateUi()
{
    setWindowTitle(tr("Preferences"));
    const char* texts[] = {"General",         "Default Heading",
                           "Multiple Choice", "Default Page Settings",
                           "Question Layout", "Notation"};
    for (int i = 0; i < 6; ++i)
        m_form->listWidget->item(i)->setText(tr(texts[i]));
}

MPreferencePage* MPreferencesDlg::page(int index) const
{
    return qobject_cast<MPreferencePage*>(m_form->stackedWidget->widget(index));
}

void MPreferencesDlg::accept()
{
    for (int i = 0; i < m_form->stackedWidget->count(); ++i) {
        MPreferencePage* p = page(i);
        if (p && !p->okToAccept()) {
            m_form->listWidget->setCurrentRow(i);
            return;
        }
    }
    QDialog::accept();
}

void MPreferencesDlg::onRestoreDefaults_clicked()
{
    if (MPreferencePage* p = page(m_form->listWidget->currentRow()))
        p->restoreDefaults();
}

void MPreferencesDlg::wasAccepted()
{
    MPreferences& current = appContext().preferences();
    MDocument& document = appContext().document();

    // A worksheet that still carries the old default heading follows the new
    // one; a heading the teacher edited stays. Either way a replaced heading
    // is an edit of the worksheet: marked, and undone in one step.
    bool modified = false;
    const MHeading oldDefault = current.defaultHeading();
    const MHeading newDefault = m_edited.defaultHeading();
    if (document.heading() == oldDefault && oldDefault != newDefault) {
        document.setHeading(newDefault);
        modified = true;
    }

    const bool choicesChanged = current.numChoices != m_edited.numChoices;
    const bool lettersChanged = !(current.letters == m_edited.letters);
    const bool layoutChanged = current.tightLayout != m_edited.tightLayout;
    const bool onlineChanged =
        (current.corvelRememberEmail != 0) != (m_edited.corvelRememberEmail != 0) ||
        (current.corvelAutoSignOut != 0) != (m_edited.corvelAutoSignOut != 0);

    current = m_edited;

    document.setTightLayout(current.tightLayout);
    if (choicesChanged)
        document.setNumChoicesAll(current.numChoices);
    if (lettersChanged)
        document.renumber();
    modified = modified || choicesChanged || lettersChanged;
    // One change() for the whole commit, so that the teacher's one OK is one
    // undo step; it also lays the pages out again for a new layout style,
    // which alone does not mark the worksheet.
    if (modified)
        document.setModified(true);
    else if (layoutChanged)
        emit document.changed();

    if (onlineChanged && hooks().changed)
        hooks().changed();

    current.save();
}
