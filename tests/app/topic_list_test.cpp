// The topic dock's rows and its filter.

#include "app_support.h"

#include "app/MainWindowForm.h"
#include "document/MPreferences.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QSettings>

namespace topic_list_test {

namespace {

// Texts of every row in the list, top to bottom.
QStringList shownRows(QListWidget* list)
{
    QStringList rows;
    for (int i = 0; i < list->count(); ++i)
        rows << list->item(i)->text();
    return rows;
}

// Four rows close every non-empty result: a blank, the dashed divider, a blank and the
// own-question row.
const QStringList kTrailer{QString(),
                           QStringLiteral("- - - - - - - - - - - - - - - - - - - - - - -"),
                           QString(), QStringLiteral("Enter your own question")};

} // namespace

TEST_F(MainWindowTest, TopicRowsCarryTheirClassRecord)
{
    // The class record is stored in UserRole as void*, and the tooltip is the text with its outer
    // spaces trimmed.
    QListWidgetItem* topic =
        MainWindow::makeTopicItem(QStringLiteral(" Sums "), "MTestTopicGenerator");
    EXPECT_EQ(topic->data(Qt::UserRole).value<void*>(),
              static_cast<void*>(CRuntimeClass::FromName("MTestTopicGenerator")));
    EXPECT_EQ(topic->toolTip(), QStringLiteral("Sums"));
    EXPECT_FALSE(topic->font().italic());
    // An unknown class gives a null record and an italic row. Its empty text becomes the
    // three-space indent.
    QListWidgetItem* heading = MainWindow::makeIndentedTopicItem(QString(), "NoSuchGenerator");
    EXPECT_EQ(heading->text(), QStringLiteral("   "));
    EXPECT_EQ(heading->data(Qt::UserRole).value<void*>(), nullptr);
    EXPECT_TRUE(heading->font().italic());
    delete topic;
    delete heading;
}

TEST_F(MainWindowTest, TopicListsAreBuiltOnce)
{
    // The counts follow the built-in catalogue, so any change to it changes them.
    EXPECT_EQ(window->indexRows().size(), 325);
    EXPECT_EQ(window->chapterRows().size(), 136);
    // With no match, only the red notice and the own-question row are shown.
    ASSERT_EQ(window->noMatchRows().size(), 2);
    EXPECT_EQ(window->noMatchRows().at(0)->foreground().color(), QColor(Qt::red));
    EXPECT_EQ(window->trailerRows().size(), 4);
    // No filter: the whole index, then the rows below any result.
    EXPECT_EQ(window->form().listWidget->count(), 325 + 4);
}

TEST_F(MainWindowTest, FilterOfTwoWordsShowsMatchingEntriesWithTheirChildren)
{
    MainWindowForm& f = window->form();
    // The words differ in case and order from "Complex numbers", yet still match.
    search(QStringLiteral("NUMBERS complex"));
    const QStringList rows = shownRows(f.listWidget);
    // A child that matches alone brings its parent, once.
    ASSERT_GE(rows.size(), 2);
    EXPECT_EQ(rows.mid(0, 2), (QStringList{"Absolute value", "   Complex numbers"}));
    EXPECT_EQ(rows.count(QStringLiteral("Absolute value")), 1);
    // A matching entry shows every child, matching or not.
    const int heading = rows.indexOf(QStringLiteral("Complex numbers"));
    ASSERT_GE(heading, 0);
    EXPECT_EQ(rows.at(heading + 1), QStringLiteral("   Absolute value"));
    // Row heading + 10 is that entry's tenth child.
    EXPECT_EQ(rows.at(heading + 10), QStringLiteral("   Roots of"));
    EXPECT_EQ(rows.mid(rows.size() - 4), kTrailer);
    // No blank row comes before the trailer in a filtered index.
    for (const QString& row : rows.mid(0, rows.size() - 4))
        EXPECT_FALSE(row.trimmed().isEmpty());
    // An active filter tints both the field and the list; clearing it removes both style sheets.
    EXPECT_EQ(f.searchFilter->styleSheet(), QStringLiteral("QLineEdit{background:#f5f5ff;}"));
    EXPECT_EQ(f.listWidget->styleSheet(), QStringLiteral("QListWidget{background:#f5f5ff;}"));

    search(QString());
    EXPECT_TRUE(f.searchFilter->styleSheet().isEmpty());
    EXPECT_TRUE(f.listWidget->styleSheet().isEmpty());
}

TEST_F(MainWindowTest, FilterWithoutMatchShowsTheRedNotice)
{
    MainWindowForm& f = window->form();
    // Both orders give the same no-match rows. The filter is cleared at the end of each round, so
    // the next order starts unfiltered.
    for (int order : {0, 1}) {
        f.listOrder->setCurrentIndex(order);
        search(QStringLiteral("zzqx"));
        EXPECT_EQ(shownRows(f.listWidget),
                  (QStringList{"No topics match your search terms", "Enter your own question"}));
        // QColor(255, 0, 0) is the same red that TopicListsAreBuiltOnce checks as Qt::red.
        EXPECT_EQ(f.listWidget->item(0)->foreground().color(), QColor(255, 0, 0));
        EXPECT_EQ(f.listWidget->styleSheet(), QStringLiteral("QListWidget{background:#fff5f5;}"));
        EXPECT_EQ(f.searchFilter->styleSheet(), QStringLiteral("QLineEdit{background:#fff5f5;}"));
        search(QString());
    }
}

TEST_F(MainWindowTest, ChapterOrderNeverShowsStrayBlankRows)
{
    MainWindowForm& f = window->form();
    f.listOrder->setCurrentIndex(1);
    // The empty filter is included, so the full chapter list is checked too.
    const QStringList searches{QString(), QStringLiteral("law"), QStringLiteral("graph"),
                               QStringLiteral("sequences"), QStringLiteral("trigonometry")};
    for (const QString& text : searches) {
        search(text);
        QStringList rows = shownRows(f.listWidget);
        ASSERT_GT(rows.size(), 4) << text.toStdString();
        EXPECT_EQ(rows.mid(rows.size() - 4), kTrailer);
        rows = rows.mid(0, rows.size() - 4);
        EXPECT_FALSE(rows.first().trimmed().isEmpty()) << text.toStdString();
        EXPECT_FALSE(rows.last().trimmed().isEmpty()) << text.toStdString();
        for (int i = 1; i < rows.size(); ++i) {
            EXPECT_FALSE(rows.at(i).trimmed().isEmpty() && rows.at(i - 1).trimmed().isEmpty())
                << text.toStdString() << " row " << i;
        }
    }
}

TEST_F(MainWindowTest, SortOrderIsSavedOnlyWhenItChanges)
{
    MainWindowForm& f = window->form();
    MPreferences& preferences = appContext().preferences();
    QSettings settings;
    ASSERT_EQ(preferences.sortBy, 0);
    // Removing the group first lets contains() reveal any new write.
    settings.remove(QStringLiteral("Defaults"));

    search(QStringLiteral("angle"));
    // A search alone writes no sort order.
    EXPECT_FALSE(settings.contains(QStringLiteral("Defaults/Sort By")));

    f.listOrder->setCurrentIndex(1);
    EXPECT_EQ(preferences.sortBy, 1);
    EXPECT_EQ(settings.value(QStringLiteral("Defaults/Sort By")).toInt(), 1);

    settings.remove(QStringLiteral("Defaults"));
    // A new search with the order unchanged writes nothing again.
    search(QStringLiteral("angles"));
    EXPECT_FALSE(settings.contains(QStringLiteral("Defaults/Sort By")));
}

} // namespace topic_list_test
