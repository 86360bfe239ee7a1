/*
 * Builds the "Possibilities Exhausted" dialog: a wrapped message, a "Details" section holding a
 * read-only text view, and Keep trying, OK and Cancel buttons. setNumGenerated fills the message.
 * setWarnings fills the details and recomputes the text view's height. Escape and closing the
 * window do nothing. Only buttonClicked ends the dialog, by calling done() with kKeepTrying, 1 or
 * 0.
 */
#include "net/assignments/posting/MCorvelGenerateAdditionalFailedDlg.h"

#include "document/widgets/Section.h"

#include <QDialogButtonBox>
#include <QFontMetrics>
#include <QLabel>
#include <QLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The details show this many lines at most; more scroll.
constexpr int kMaxShownLines = 8;

// Wraps the text view in a margin-free layout. A fresh layout is made each time the section's
// content is set, so setWarnings builds a new one rather than reusing the old.
QVBoxLayout* detailsLayout(QPlainTextEdit* text)
{
    auto* layout = new QVBoxLayout;
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(text);
    return layout;
}

} // namespace

MCorvelGenerateAdditionalFailedDlg::MCorvelGenerateAdditionalFailedDlg(QWidget* parent)
    : MFixedSizeDialog(parent),
      m_label(new QLabel(this)),
      m_buttonBox(new QDialogButtonBox(this)),
      m_details(new Section(tr("Details"), 100, this)),
      m_detailsText(new QPlainTextEdit)
{
    setObjectName("MCorvelGenerateAdditionalFailedDlg");
    setWindowTitle(tr("Possibilities Exhausted"));
    resize(409, 113);
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::CustomizeWindowHint);
    auto* layout = new QVBoxLayout(this);
    layout->setObjectName("verticalLayout");
    layout->setSpacing(12);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    m_label->setObjectName("label");
    m_label->setMinimumSize(391, 0);
    m_label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_label->setWordWrap(true);
    layout->addWidget(m_label);

    m_buttonBox->setObjectName("buttonBox");
    m_buttonBox->setOrientation(Qt::Horizontal);
    m_buttonBox->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    m_buttonBox->setStandardButtons(QDialogButtonBox::Ok | QDialogButtonBox::Retry |
                                    QDialogButtonBox::Cancel);
    QPushButton* retry = m_buttonBox->button(QDialogButtonBox::Retry);
    retry->setText(tr("Keep trying..."));
    // Six pixels stands in when the button has no style.
    const int margin = retry->style() ? retry->style()->pixelMetric(QStyle::PM_ButtonMargin) : 6;
    // Widens "Keep trying..." by four button margins over its size hint. A hint of 80 pixels with
    // a margin of 6 gives a minimum width of 104.
    retry->setMinimumSize(retry->sizeHint().width() + 4 * margin, retry->sizeHint().height());
    layout->addWidget(m_buttonBox);
    connect(m_buttonBox, &QDialogButtonBox::clicked, this,
            &MCorvelGenerateAdditionalFailedDlg::buttonClicked);

    m_detailsText->setObjectName("detailsText");
    m_detailsText->setReadOnly(true);
    // Together with the arrow cursor, this leaves the warnings readable but not selectable.
    m_detailsText->setTextInteractionFlags(Qt::NoTextInteraction);
    m_detailsText->setFrameStyle(0);
    m_detailsText->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    m_detailsText->viewport()->setCursor(Qt::ArrowCursor);
    m_details->setObjectName("details");
    m_details->setContentLayout(detailsLayout(m_detailsText));
    // Index 1 places the details between the message (index 0) and the button box, which was added
    // earlier.
    layout->insertWidget(1, m_details);
}

MCorvelGenerateAdditionalFailedDlg::~MCorvelGenerateAdditionalFailedDlg() = default;

// Left empty so Escape cannot end the dialog; buttonClicked calls done() directly.
void MCorvelGenerateAdditionalFailedDlg::accept() {}

void MCorvelGenerateAdditionalFailedDlg::reject() {}

void MCorvelGenerateAdditionalFailedDlg::setNumGenerated(int done, int total)
{
    // With none made, the dialog shows the "unable" text. For example, (3, 10) reads "Only 3 of 10
    // additional questions could be generated."
    if (done == 0)
        m_label->setText(tr("Unable to generate any additional questions."));
    else
        m_label->setText(tr("Only %1 of %2 additional questions could be generated.")
                             .arg(done)
                             .arg(total));
}

void MCorvelGenerateAdditionalFailedDlg::setWarnings(const QStringList& warnings)
{
    m_warnings = warnings;
    m_detailsText->setPlainText(warnings.join("\n"));
    // The section's heights are fixed from its content's size: size the text
    // to its wrapped lines (at the dialog's width) and give the section its
    // layout again.
    const QFontMetrics metrics = m_detailsText->fontMetrics();
    const int margin = static_cast<int>(m_detailsText->document()->documentMargin());
    // Wraps at the label's minimum width, at least 100, less the document margins and 8 pixels.
    // With the 391 set above and a margin of 4, that is 391 - 8 - 8 = 375.
    const int width = std::max(m_label->minimumWidth(), 100) - 2 * margin - 8;
    int height = 0;
    for (const QString& line : warnings)
        height += metrics.boundingRect(QRect(0, 0, width, 1 << 20), Qt::TextWordWrap, line).height();
    // The height is clamped to between one line and kMaxShownLines lines. With a 16-pixel line
    // spacing, that is 16 to 128.
    height = std::max(height, metrics.lineSpacing());
    height = std::min(height, kMaxShownLines * metrics.lineSpacing());
    m_detailsText->setFixedHeight(height + 2 * margin + 2);
    // Takes the text view out of the old layout before it moves into the new one.
    if (QLayout* old = m_details->bodyArea()->layout())
        old->removeWidget(m_detailsText);
    m_details->setContentLayout(detailsLayout(m_detailsText));
}

void MCorvelGenerateAdditionalFailedDlg::buttonClicked(QAbstractButton* button)
{
    // Cancel, and any other button, ends with 0.
    switch (m_buttonBox->standardButton(button)) {
    case QDialogButtonBox::Retry:
        done(kKeepTrying);
        break;
    case QDialogButtonBox::Ok:
        done(1);
        break;
    default:
        done(0);
        break;
    }
}
