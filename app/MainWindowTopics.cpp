// The topic dock's list: the rows of the two catalogue orders and the filter
// that fills the list from one of them on every keystroke. The rows are made
// once and only moved in and out of the list widget.

#include "app/MainWindow.h"

#include "app/MainWindowForm.h"
#include "catalogue/MTopicEntry.h"
#include "catalogue/TopicLists.h"
#include "document/MAppContext.h"
#include "document/MPreferences.h"
#include "object/CObject.h"

#include <QColor>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QListWidgetItem>

namespace {

// A plain function rather than a member, so it can be passed as a function pointer. It translates
// in MainWindow's context.
QString translateTitle(const char* text)
{
    return MainWindow::tr(text);
}

// A row every word of the search occurs in, whatever the case.
bool matchesAll(const QString& text, const QStringList& words)
{
    for (const QString& word : words) {
        if (!text.contains(word, Qt::CaseInsensitive))
            return false;
    }
    return true;
}

// Empty or whitespace-only rows act as separators between groups.
bool isBlankRow(const QListWidgetItem* row)
{
    return row->text().trimmed().isEmpty();
}

} // namespace

// Stores the runtime class found for className, or null, as a void pointer under Qt::UserRole.
// Rows with no class, such as headings, separators and the no-match message, are shown in italics.
// The tooltip leaves out the indentation.
QListWidgetItem* MainWindow::makeTopicItem(const QString& title, const CString& className)
{
    CRuntimeClass* record = className.IsEmpty() ? nullptr : CRuntimeClass::FromName(className);
    auto* item = new QListWidgetItem(title);
    item->setData(Qt::UserRole, QVariant::fromValue(static_cast<void*>(record)));
    item->setToolTip(title.trimmed());
    if (!record) {
        QFont font = item->font();
        font.setItalic(true);
        item->setFont(font);
    }
    return item;
}

QListWidgetItem* MainWindow::makeIndentedTopicItem(const QString& title, const CString& className)
{
    // The three leading spaces mark a child row. updateTopicList tells children from parents only
    // by this leading space.
    return makeTopicItem(QStringLiteral("   ") + title, className);
}

void MainWindow::buildTopicIndex()
{
    appendTopicIndexEntries(m_topicEntries, &translateTitle);
}

void MainWindow::buildChapterList()
{
    for (const MTopicRow& row : chapterListRows()) {
        const QString title = tr(row.title);
        // Level 0 rows become parents, and every other level becomes an indented child.
        m_chapterItems.append(row.level == 0 ? makeTopicItem(title, row.className)
                                             : makeIndentedTopicItem(title, row.className));
    }
}

// Takes the entries out of m_topicEntries one by one. Each entry adds its parent row, then its
// sorted children, and is deleted afterwards, so the list is empty when this returns.
void MainWindow::fillTopicIndex()
{
    buildTopicIndex();
    sortTopicEntries(m_topicEntries);
    while (!m_topicEntries.isEmpty()) {
        MTopicEntry* entry = m_topicEntries.takeFirst();
        sortTopicSubEntries(entry->children);
        m_indexItems.append(makeTopicItem(entry->title, entry->className));
        for (const MTopicSubEntry* child : entry->children)
            m_indexItems.append(makeIndentedTopicItem(child->title, child->className));
        delete entry;
    }
}

// Every row of the dock is made here, once. Later updates only move these items in and out of the
// list widget.
void MainWindow::fillTopicLists()
{
    fillTopicIndex();
    buildChapterList();

    QListWidgetItem* noMatch = makeTopicItem(tr("No topics match your search terms"), CString());
    noMatch->setForeground(QColor(Qt::red));
    m_noMatchItems.append(noMatch);
    m_noMatchItems.append(makeTopicItem(tr("Enter your own question"), "MCustomQuestionGenerator"));

    m_trailerItems.append(makeTopicItem(QString(), CString()));
    m_trailerItems.append(
        makeTopicItem(QStringLiteral("- - - - - - - - - - - - - - - - - - - - - - -"), CString()));
    m_trailerItems.append(makeTopicItem(QString(), CString()));
    m_trailerItems.append(makeTopicItem(tr("Enter your own question"), "MCustomQuestionGenerator"));
}

void MainWindow::updateTopicList()
{
    // Any index other than 1 counts as order 0.
    const int order = ui->listOrder->currentIndex() == 1 ? 1 : 0;
    MPreferences& preferences = appContext().preferences();
    // Preferences are saved only when the order changes, since this runs on every keystroke.
    if (preferences.sortBy != order) {
        preferences.sortBy = order;
        preferences.save();
    }
    const QList<QListWidgetItem*>& source = order == 0 ? m_indexItems : m_chapterItems;

    QListWidget* list = ui->listWidget;
    list->setUpdatesEnabled(false);
    // takeItem is used instead of clear because clear would delete the items, and the items are
    // reused on every update.
    while (list->count() > 0)
        list->takeItem(list->count() - 1);

    // An empty search gives no words, and matchesAll returns true for no words, so every row is
    // shown.
    const QStringList words = ui->searchFilter->text().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    // lastWasBlank starts true so that a blank at the top is dropped and runs of blanks collapse
    // into one.
    bool lastWasBlank = true;
    bool parentMatched = false;
    bool parentShown = false;
    QListWidgetItem* parent = nullptr;
    for (QListWidgetItem* row : source) {
        const QString text = row->text();
        if (isBlankRow(row)) {
            // A blank closes the group, so children after it are not shown because of an earlier
            // parent that matched.
            parentMatched = false;
            if (!lastWasBlank) {
                list->addItem(row);
                lastWasBlank = true;
            }
        } else if (!text.startsWith(QLatin1Char(' '))) {
            const bool matches = matchesAll(text, words);
            // parentShown tracks whether the current parent is already in the list, so it is added
            // at most once.
            parentMatched = parentShown = matches;
            parent = row;
            if (matches) {
                list->addItem(row);
                lastWasBlank = false;
            }
        } else if (parentMatched) {
            list->addItem(row);
            lastWasBlank = false;
        } else if (matchesAll(text, words)) {
            if (!parentShown && parent) {
                list->addItem(parent);
                parentShown = true;
            }
            list->addItem(row);
            lastWasBlank = false;
        }
    }
    // A separator left at the end is dropped before the trailer rows are added.
    if (list->count() > 0 && isBlankRow(list->item(list->count() - 1)))
        list->takeItem(list->count() - 1);

    QString colour;
    // If rows were found, the trailer rows follow them, with a bluish tint only while a search is
    // typed. If nothing was found, the no-match rows are shown on a reddish tint.
    if (list->count() > 0) {
        for (QListWidgetItem* row : m_trailerItems)
            list->addItem(row);
        if (!words.isEmpty())
            colour = QColor(245, 245, 255).name();
    } else {
        for (QListWidgetItem* row : m_noMatchItems)
            list->addItem(row);
        colour = QColor(255, 245, 245).name();
    }
    if (colour.isEmpty()) {
        ui->searchFilter->setStyleSheet(QString());
        list->setStyleSheet(QString());
    } else {
        ui->searchFilter->setStyleSheet(QStringLiteral("QLineEdit{background:%1;}").arg(colour));
        list->setStyleSheet(QStringLiteral("QListWidget{background:%1;}").arg(colour));
    }
    list->setUpdatesEnabled(true);
}
