// Topic rows becoming question sets, and other documents merged in.

#include "app_support.h"

#include "app/MainWindowForm.h"
#include "document/MDocument.h"
#include "document/MPreferences.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QSignalBlocker>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <vector>

namespace sets_test {

namespace {

// What the options dialog answers, one entry per opening.
struct Answer
{
    int result;
    // Read only when result is 1 or 909. A positive value replaces the quantity passed in as the
    // number of questions made in dialog().
    int typedQuantity; // 0: keeps the quantity it was opened with
};

// Stands in for the framework's options dialog: records how it was opened
// and, on acceptance, makes the set's questions as the dialog would.
struct ScriptedOptions
{
    // answers[k] scripts the (k+1)th opening. Openings beyond the script return 0 and make no
    // questions.
    std::vector<Answer> answers;
    // quantities, captions and revealedWhenOpened each gain one entry per opening. The entry is
    // pushed before the script is consulted, so openings beyond the script are recorded too.
    std::vector<int> quantities;
    std::vector<QString> captions;
    std::vector<bool> revealedWhenOpened;

    // The callable captures this, so the ScriptedOptions must outlive every use of it by the
    // window. The tests keep it as a local that lives past the activation.
    MainWindow::OptionsDialog dialog()
    {
        return [this](MGenerator* set, int quantity, const CString& caption) {
            // turn is the zero-based count of earlier openings, taken before push_back grows the
            // list.
            const size_t turn = quantities.size();
            quantities.push_back(quantity);
            captions.push_back(caption.toQString());
            revealedWhenOpened.push_back(set->answersRevealed());
            if (turn >= answers.size())
                return 0;
            const Answer& a = answers[turn];
            // Results other than 1 and 909 go back unchanged and leave the set without questions.
            // In the case table, only 909 answers are followed by a further opening.
            if (a.result != 1 && a.result != 909)
                return a.result;
            // The cast relies on the set being an MTestTopicGenerator. The tests either activate
            // rows of that class with this dialog, or expect the dialog never to open.
            auto* topic = static_cast<MTestTopicGenerator*>(set);
            // Only the first opening sets firstAddend. The later check that every set holds 40
            // therefore shows that copies take it from the first set, not from the dialog.
            if (turn == 0)
                topic->firstAddend = 40; // the teacher's option
            // Example: Answer{909, 4} opened with quantity 0 makes 4 questions. The next
            // Answer{909, 0}, opened with quantity 4, also makes 4.
            const int n = a.typedQuantity > 0 ? a.typedQuantity : quantity;
            for (int i = 0; i < n; ++i)
                set->addQuestion(set->produceQuestion());
            return a.result;
        };
    }
};

// Rows come from the window's own factory and are owned by the unique_ptr, because the list does
// not keep them. An empty class name yields a heading row with no generator.
std::unique_ptr<QListWidgetItem> topicRow(const char* className = "MTestTopicGenerator")
{
    return std::unique_ptr<QListWidgetItem>(
        MainWindow::makeTopicItem(QStringLiteral("Sums"), className));
}

} // namespace

TEST_F(MainWindowTest, AddAndContinueAddsCopiesUntilOkOrCancel)
{
    // setSizes gives the question count of each set that should result, so its size is the number
    // of sets added. quantitiesAsked is the quantity each opening should receive.
    struct Case
    {
        const char* name;
        std::vector<Answer> answers;
        std::vector<int> setSizes;
        std::vector<int> quantitiesAsked;
    };
    // Trace of "twice then OK": the first opening gets 0 and makes 4 questions, the next two get 4
    // each, and the 1 ends the run, giving three sets of 4 numbered 1 to 12. In "cancel after
    // one", the 0 on the second opening adds no set, leaving one set of 3.
    const Case cases[] = {
        {"twice then OK", {{909, 4}, {909, 0}, {1, 0}}, {4, 4, 4}, {0, 4, 4}},
        {"OK at once", {{1, 2}}, {2}, {0}},
        {"cancel first", {{0, 0}}, {}, {0}},
        {"cancel after one", {{909, 3}, {0, 0}}, {3}, {0, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from an empty, unmodified document with answers revealed. That way the
        // modified flag and the revealed checks reflect only this activation.
        document().reset();
        document().setAnswersRevealed(true);
        document().setModified(false);
        ScriptedOptions options;
        options.answers = c.answers;
        window->setOptionsDialog(options.dialog());
        auto row = topicRow();
        window->on_listWidget_itemActivated(row.get());

        EXPECT_EQ(options.quantities, c.quantitiesAsked);
        // Every opening, the first included, uses the same caption and finds answers already
        // revealed on the set it is given.
        for (size_t i = 0; i < options.captions.size(); ++i) {
            EXPECT_EQ(options.captions[i], QStringLiteral("Add && Continue"));
            EXPECT_TRUE(options.revealedWhenOpened[i]);
        }
        const int added = int(c.setSizes.size());
        ASSERT_EQ(document().setCount(), added);
        // The window counts as modified exactly when at least one set was added.
        EXPECT_EQ(window->isWindowModified(), added > 0);
        // Numbers run on across sets: the first question of a set follows the last question of the
        // set before it.
        int number = 1;
        for (int s = 0; s < document().setCount(); ++s) {
            auto* set = dynamic_cast<MTestTopicGenerator*>(document().setAt(s));
            ASSERT_NE(set, nullptr);
            // Copies keep the options chosen in the first dialog.
            EXPECT_EQ(set->firstAddend, 40);
            EXPECT_EQ(set->questionCount(), c.setSizes[size_t(s)]);
            for (int q = 0; q < set->questionCount(); ++q)
                EXPECT_EQ(set->questionAt(q)->number(), number++);
        }
        EXPECT_EQ(window->form().currentGenerators->count(), added);
    }
}

TEST_F(MainWindowTest, RowsWithoutAGeneratorAddNothing)
{
    // One accepting answer is scripted, so any opening would add a set. The empty quantities at
    // the end show that no opening happened.
    ScriptedOptions options{{Answer{1, 2}}, {}, {}, {}};
    window->setOptionsDialog(options.dialog());
    MPreferences& preferences = appContext().preferences();

    // A heading with the warning off: nothing at all.
    preferences.warnOnHeadingClick = 0;
    // An empty class name gives a heading row, which has no generator class.
    auto heading = topicRow("");
    window->on_listWidget_itemActivated(heading.get());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);

    // With it on: the notice, and still no set.
    preferences.warnOnHeadingClick = 1;
    QString title;
    // whenModal's handler answers the next modal. Here it records the notice's title and rejects
    // it.
    whenModal([&title](QWidget* modal) {
        title = modal->windowTitle();
        static_cast<QDialog*>(modal)->reject();
    });
    window->on_listWidget_itemActivated(heading.get());
    EXPECT_EQ(title, QStringLiteral("Not a Topic"));

    // A registered class that is not a topic of its own.
    auto readOnly = topicRow("MReadOnlyGenerator");
    window->on_listWidget_itemActivated(readOnly.get());

    // No quantity was recorded for either row, so the options dialog never opened.
    EXPECT_TRUE(options.quantities.empty());
    EXPECT_EQ(document().setCount(), 0);
}

TEST_F(MainWindowTest, ATopicWithoutAnOptionsDialogIsReported)
{
    window->setOptionsDialog(nullptr);
    QString title;
    whenModal([&title](QWidget* modal) {
        title = modal->windowTitle();
        pressButton(modal, QStringLiteral("OK"));
    });
    auto row = topicRow();
    window->on_listWidget_itemActivated(row.get());
    EXPECT_EQ(title, QStringLiteral("Topic Unavailable"));
    EXPECT_EQ(document().setCount(), 0);
}

TEST_F(MainWindowTest, ReturnInTheSearchFieldAddsTheCurrentTopic)
{
    ScriptedOptions options{{Answer{1, 2}}, {}, {}, {}};
    window->setOptionsDialog(options.dialog());
    QListWidget* list = window->form().listWidget;
    // The test topic's row stands in for a catalogue topic.
    auto row = topicRow();
    // The row is inserted so it can become current. takeItem removes it again afterwards, leaving
    // the unique_ptr its only owner.
    list->insertItem(0, row.get());
    list->setCurrentRow(0);
    // Return in the filter field activates the list's current row. With Answer{1, 2} scripted,
    // that yields one set.
    QTest::keyClick(window->form().searchFilter, Qt::Key_Return);
    list->takeItem(0);
    EXPECT_EQ(document().setCount(), 1);
}

// Picks a method in the merge question, ticks "Always do it this way" when
// asked to, and accepts or cancels.
static void answerMergeQuestion(QWidget* modal, const char* method, bool remember, bool accept)
{
    // Mnemonic ampersands are stripped before comparing. Clicking the named radio button selects
    // it, and the "Always do it this way" box is clicked only when remember is set.
    for (QAbstractButton* button : modal->findChildren<QAbstractButton*>()) {
        const QString text = button->text().remove(QLatin1Char('&'));
        if (text == QLatin1String(method) ||
            (remember && text == QLatin1String("Always do it this way")))
            button->click();
    }
    // Accepting or rejecting here decides what askMergeMethod returns.
    if (accept)
        static_cast<QDialog*>(modal)->accept();
    else
        static_cast<QDialog*>(modal)->reject();
}

class MergeTest : public MainWindowTest
{
protected:
    // Paths lie inside dir, a fresh temporary directory for each test.
    QString file(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }
    QTemporaryDir dir;
};

TEST_F(MergeTest, MergedSetsTakeTheOpenDocumentsAnswersState)
{
    // The open document holds one "Evaluate." set. The files add sets of 2 and 1, then one
    // "Evaluate." set of 3, so a merge leaves four sets.
    writeDocumentFile(file("shown.wsh"), {2, 1}, true, "Add.");
    writeDocumentFile(file("hidden.wsh"), {3}, false, "Evaluate.");
    // Every pairing of the open document's revealed state with each merge method is tried. The
    // merged sets must take the open document's state, whatever the files held.
    for (const bool revealed : {false, true}) {
        for (const int method : {0, 1}) {
            SCOPED_TRACE(
                QStringLiteral("revealed %1, method %2").arg(revealed).arg(method).toStdString());
            document().reset();
            addSet(1, "Evaluate.");
            document().setAnswersRevealed(revealed);
            document().setModified(false);
            window->mergeFiles({file("shown.wsh"), file("hidden.wsh")}, method);
            ASSERT_EQ(document().setCount(), 4);
            for (int s = 0; s < 4; ++s)
                EXPECT_EQ(document().setAt(s)->answersRevealed(), revealed);
            // Grouping moves the merged "Evaluate." set behind the open one.
            const QList<int> sizes{
                document().setAt(0)->questionCount(), document().setAt(1)->questionCount(),
                document().setAt(2)->questionCount(), document().setAt(3)->questionCount()};
            // Method 0 groups sets: the merged "Evaluate." set of 3 lands right behind the open
            // one, giving 1, 3, 2, 1. Method 1 appends in file order, giving 1, 2, 1, 3.
            EXPECT_EQ(sizes, method == 0 ? QList<int>({1, 3, 2, 1}) : QList<int>({1, 2, 1, 3}));
            // 1 + 2 + 1 + 3 = 7 questions. Numbering runs across the merged sets, so question 7
            // exists.
            EXPECT_EQ(document().questionCount(), 7);
            EXPECT_EQ(document().findQuestionByNumber(7)->number(), 7);
            EXPECT_TRUE(window->isWindowModified());
        }
    }
}

TEST_F(MergeTest, ADamagedFileIsSkippedAfterItsMessage)
{
    writeDocumentFile(file("good.wsh"), {2});
    QFile damaged(file("damaged.wsh"));
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    damaged.write(QByteArray("not a worksheet at all"));
    damaged.close();

    // The damaged file and the missing file each give one message and are skipped. The good file
    // after them is still merged, as one set of 2.
    window->mergeFiles({file("damaged.wsh"), file("missing.wsh"), file("good.wsh")}, 1);
    EXPECT_EQ(reporter.titles.size(), 2);
    EXPECT_EQ(document().setCount(), 1);
    EXPECT_EQ(document().questionCount(), 2);
}

TEST_F(MergeTest, TheMergeQuestionDecidesOrCancels)
{
    MPreferences& preferences = appContext().preferences();
    // preference is mergeMethod before the call, expected is askMergeMethod's result, and
    // preferenceAfter is mergeMethod afterwards.
    struct Case
    {
        int preference;
        const char* choice; // the radio button chosen when the question opens
        bool remember;
        bool accept;
        int expected;
        int preferenceAfter;
    };
    // Preferences 0 and 1 return at once with no question. Preference 2 asks; an accepted choice
    // with remember ticked stores 1. Cancelling returns 3 and leaves 2 stored, even with remember
    // ticked.
    const Case cases[] = {
        {0, nullptr, false, false, 0, 0},
        {1, nullptr, false, false, 1, 1},
        {2, "Group similar topics together", false, true, 0, 2},
        {2, "Place the assignments end to end", false, true, 1, 2},
        {2, "Place the assignments end to end", true, true, 1, 1},
        {2, "Place the assignments end to end", true, false, 3, 2},
    };
    for (const Case& c : cases) {
        preferences.mergeMethod = c.preference;
        QString title;
        if (c.choice)
            whenModal([&title, &c](QWidget* modal) {
                title = modal->windowTitle();
                answerMergeQuestion(modal, c.choice, c.remember, c.accept);
            });
        // With no choice, no handler is set, so a question opening here would go unanswered.
        EXPECT_EQ(window->askMergeMethod(), c.expected) << c.preference << " " << c.choice;
        EXPECT_EQ(title, c.choice ? QStringLiteral("Merge Method") : QString());
        EXPECT_EQ(preferences.mergeMethod, c.preferenceAfter);
    }
}

TEST_F(MergeTest, MergeAsksForFilesThenForTheMethod)
{
    writeDocumentFile(file("a.wsh"), {2});
    writeDocumentFile(file("b.wsh"), {3});
    const auto chooseBoth = [this](QWidget* modal) {
        auto* files = qobject_cast<QFileDialog*>(modal);
        ASSERT_NE(files, nullptr);
        EXPECT_EQ(files->windowTitle(), QStringLiteral("Merge Assignments"));
        files->setDirectory(dir.path());
        // The dialog's file list loads on a thread of its own, and whatever
        // row it has selected meanwhile wins over typed names (accept() would
        // then refuse them with a message box that nothing here answers). So
        // the names are typed with the list's selection cleared and its
        // completion kept out, and the dialog is closed as accepted.
        auto* view = files->findChild<QAbstractItemView*>(QStringLiteral("listView"));
        auto* name = files->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_TRUE(view && name);
        {
            const QSignalBlocker quiet(name);
            view->clearSelection();
            name->setText(QStringLiteral("\"a.wsh\" \"b.wsh\""));
        }
        EXPECT_EQ(files->selectedFiles(), QStringList({file("a.wsh"), file("b.wsh")}));
        static_cast<QDialog*>(files)->done(QDialog::Accepted);
    };
    // Preference 2 makes the method question follow the file dialog.
    appContext().preferences().mergeMethod = 2;

    // Cancelling the method question reads nothing.
    whenModal([&](QWidget* modal) {
        chooseBoth(modal);
        whenModal([](QWidget* question) {
            answerMergeQuestion(question, "Group similar topics together", false, false);
        });
    });
    window->form().actionMerge->trigger();
    // Cancelling the question reads no file: no sets, and the window stays unmodified.
    EXPECT_EQ(document().setCount(), 0);
    EXPECT_FALSE(window->isWindowModified());

    whenModal([&](QWidget* modal) {
        chooseBoth(modal);
        whenModal([](QWidget* question) {
            answerMergeQuestion(question, "Place the assignments end to end", false, true);
        });
    });
    window->form().actionMerge->trigger();
    // End-to-end placement keeps file order: a.wsh's 2 questions, then b.wsh's 3.
    ASSERT_EQ(document().setCount(), 2);
    EXPECT_EQ(document().setAt(0)->questionCount(), 2);
    EXPECT_EQ(document().setAt(1)->questionCount(), 3);
    EXPECT_TRUE(window->isWindowModified());
}

} // namespace sets_test
