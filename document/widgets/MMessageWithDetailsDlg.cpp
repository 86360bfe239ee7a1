/*
 * Builds a fixed-size message dialog: a wrapped plain-text message, a Section titled Details that
 * holds a read-only text box, and an OK button that accepts.
 */
#include "document/widgets/MMessageWithDetailsDlg.h"

#include "document/widgets/Section.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

MMessageWithDetailsDlg::MMessageWithDetailsDlg(const QString& message, const QString& details,
                                               const QString& title, QWidget* parent)
    : MFixedSizeDialog(parent),
      m_message(new QLabel(message, this)),
      m_section(new Section(tr("Details"), 100, this)),
      m_details(new QPlainTextEdit)
{
    setObjectName("MMessageWithDetailsDlg");
    setWindowTitle(title);
    auto* layout = new QVBoxLayout(this);
    // Messages may carry text from a server: never rich text.
    m_message->setTextFormat(Qt::PlainText);
    m_message->setWordWrap(true);
    // A minimum width keeps a long wrapped message from forming a tall, narrow column.
    m_message->setMinimumWidth(360);
    m_message->setObjectName("message");
    layout->addWidget(m_message);

    m_details->setObjectName("details");
    m_details->setReadOnly(true);
    m_details->setPlainText(details);
    // The details box keeps a fixed height and scrolls longer text.
    m_details->setFixedHeight(120);
    auto* content = new QVBoxLayout;
    // Zero margins line the details box up with the section's edges.
    content->setContentsMargins(0, 0, 0, 0);
    content->addWidget(m_details);
    m_section->setObjectName("detailsSection");
    m_section->setContentLayout(content);
    layout->addWidget(m_section);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    buttons->setObjectName("buttons");
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    layout->addWidget(buttons);
    // The dialog grows and shrinks with the details as they open and close.
    setMacFixedSize();
}

MMessageWithDetailsDlg::~MMessageWithDetailsDlg() = default;
