/*
 * Builds the editable list of a graph's command rows and keeps m_elements pointing at each row's
 * element, in layout order. The constructor lays out two rows, the add link and a bottom spacer.
 * addRow inserts each later row just above the link. The link and setElements grow the list. The
 * destructor detaches the pointers so that only the rows free their elements.
 */
#include "custom/MUserGraphElementListWidget.h"

#include "custom/MUserGraphElementWidget.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace {

QColor colourOf(int code)
{
    // Unpacks 0x00BBGGRR: 0x123456 gives red 0x56, green 0x34 and blue 0x12.
    return QColor(code & 0xFF, (code >> 8) & 0xFF, (code >> 16) & 0xFF);
}

} // namespace

MUserGraphElementListWidget::MUserGraphElementListWidget(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("MUserGraphElementListWidget"));
    setWindowTitle(QStringLiteral("Form"));
    resize(376, 92);
    auto* column = new QVBoxLayout(this);
    column->setSpacing(2);
    column->setContentsMargins(4, 4, 4, 4);

    for (int i = 1; i <= 2; ++i) {
        auto* row = new MUserGraphElementWidget(this);
        row->setObjectName(QStringLiteral("questionElement_%1").arg(i));
        column->addWidget(row);
        m_elements.append(row->element());
        connect(row, &MUserGraphElementWidget::changedByUser, this,
                &MUserGraphElementListWidget::changedByUser);
    }
    auto* linkRow = new QHBoxLayout;
    linkRow->addItem(new QSpacerItem(15, 10, QSizePolicy::Fixed, QSizePolicy::Minimum));
    auto* link = new QLabel(this);
    link->setObjectName(QStringLiteral("addQuestionElement"));
    link->setTextFormat(Qt::RichText);
    link->setText(tr("<a href=\"1\">Add another</a>"));
    linkRow->addWidget(link);
    column->addLayout(linkRow);
    column->addItem(new QSpacerItem(20, 0, QSizePolicy::Minimum, QSizePolicy::Expanding));
    // Focus given to the list goes to its first row.
    setFocusProxy(rows().value(0));

    // The link's target is ignored, so any activation adds one row.
    connect(link, &QLabel::linkActivated, this, &MUserGraphElementListWidget::addElementWidget);
}

// The pointers are detached in the body, before the base destructor deletes the child rows, so the
// list never frees an element that a row owns.
MUserGraphElementListWidget::~MUserGraphElementListWidget()
{
    // The rows own the elements.
    m_elements.detachAll();
}

QList<MUserGraphElementWidget*> MUserGraphElementListWidget::rows() const
{
    // These are direct children of the row type only, in creation order. New rows are always
    // inserted above the link, so this order matches the layout and m_elements.
    return findChildren<MUserGraphElementWidget*>(QString(), Qt::FindDirectChildrenOnly);
}

void MUserGraphElementListWidget::setNewRowColor(int colour)
{
    m_newRowColor = colour;
    for (MUserGraphElementWidget* row : rows())
        row->setColor(colourOf(colour));
}

MUserGraphElementWidget* MUserGraphElementListWidget::addRow()
{
    auto* column = qobject_cast<QVBoxLayout*>(layout());
    if (column == nullptr)
        return nullptr;
    auto* row = new MUserGraphElementWidget(this);
    // The last two items are the link row and the spacer. With two rows the layout holds four
    // items, so the new row goes in at index 2.
    column->insertWidget(column->count() - 2, row);
    m_elements.append(row->element());
    row->setColor(colourOf(m_newRowColor));
    connect(row, &MUserGraphElementWidget::changedByUser, this,
            &MUserGraphElementListWidget::changedByUser);
    return row;
}

void MUserGraphElementListWidget::addElementWidget()
{
    // The cap counts elements, and there is always one element per row.
    if (m_elements.count() >= kMaxRows)
        return;
    if (MUserGraphElementWidget* row = addRow())
        row->setFocus();
}

void MUserGraphElementListWidget::setElements(const MUserGraphElementList& elements)
{
    // A stored list may hold more rows than the link adds; each still gets
    // its row, since the file's commands are drawn whether shown or not.
    const int wanted = elements.count();
    // The loop stops early only when addRow returns null.
    while (m_elements.count() < wanted && addRow() != nullptr) {
    }
    const QList<MUserGraphElementWidget*> all = rows();
    for (int i = 0; i < wanted && i < all.size(); ++i)
        all[i]->setElement(*elements.elementAt(i));
}

void MUserGraphElementListWidget::updateControls()
{
    for (MUserGraphElementWidget* row : rows())
        row->updateControls();
}
