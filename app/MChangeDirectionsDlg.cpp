/*
 * Builds the directions dialog's widgets by hand and keeps m_directions as the given text until
 * the dialog is accepted. setDirections fills the edit. Each change to the edit re-renders the
 * preview and enables OK by length. Acceptance copies the edit's text into m_directions for
 * directions() to return.
 */
#include "app/MChangeDirectionsDlg.h"

#include "Common/containers/MMathList.h"
#include "document/MAppContext.h"
#include "document/MDocument.h"
#include "document/MGenerator.h"
#include "document/widgets/MPrintableWidget.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

MChangeDirectionsDlg::MChangeDirectionsDlg(QWidget* parent, const MDocument* document)
    : QDialog(parent), m_form(std::make_unique<Form>()),
      m_document(document ? document : &appContext().document())
{
    setObjectName(QStringLiteral("MChangeDirectionsDlg"));
    resize(637, 172);
    // Drops the title bar's help button.
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    setWindowTitle(tr("Change Directions"));

    Form& f = *m_form;
    f.verticalLayout = new QVBoxLayout(this);
    f.verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    f.label = new QLabel(tr("Directions:"), this);
    f.label->setObjectName(QStringLiteral("label"));
    f.verticalLayout->addWidget(f.label);
    f.plainTextEdit = new QPlainTextEdit(this);
    f.plainTextEdit->setObjectName(QStringLiteral("plainTextEdit"));
    f.verticalLayout->addWidget(f.plainTextEdit);
    f.label_2 = new QLabel(tr("Preview:"), this);
    f.label_2->setObjectName(QStringLiteral("label_2"));
    f.verticalLayout->addWidget(f.label_2);
    // The widget's defaults: zoom 100, padding 4, left and top, white.
    f.preview = new MMathListWidget(this);
    f.preview->setObjectName(QStringLiteral("preview"));
    f.verticalLayout->addWidget(f.preview);
    f.buttonBox =
        new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, Qt::Horizontal, this);
    f.buttonBox->setObjectName(QStringLiteral("buttonBox"));
    f.verticalLayout->addWidget(f.buttonBox);

    connect(f.buttonBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(f.buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Wires on_plainTextEdit_textChanged and on_MChangeDirectionsDlg_accepted by object name, so
    // this call must follow the setObjectName calls and the names must match the slots.
    QMetaObject::connectSlotsByName(this);
}

MChangeDirectionsDlg::~MChangeDirectionsDlg() = default;

void MChangeDirectionsDlg::setDirections(const CString& text)
{
    if (text == m_directions)
        return;
    m_directions = text;
    // The edit's signal renders the preview.
    m_form->plainTextEdit->setPlainText(text.toQString());
    updatePreview(text);
}

void MChangeDirectionsDlg::on_plainTextEdit_textChanged()
{
    updatePreview(CString(m_form->plainTextEdit->toPlainText()));
}

void MChangeDirectionsDlg::on_MChangeDirectionsDlg_accepted()
{
    // Only acceptance updates the stored text; a canceled dialog keeps what setDirections gave it.
    m_directions = CString(m_form->plainTextEdit->toPlainText());
}

void MChangeDirectionsDlg::updatePreview(const CString& text)
{
    // Directions longer than markup may be would be stored and then refused
    // when the document is opened again: they cannot be accepted.
    m_form->buttonBox->button(QDialogButtonBox::Ok)
        ->setEnabled(text.GetLength() <= MGenerator::kMaxDirectionsLength);
    // As the directions of a full-width set print.
    m_form->preview->setList(
        MGenerator::directionsText(text, m_document->printableSize().cx, nullptr));
}
