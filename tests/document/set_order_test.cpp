// Moving sets between documents and within one: what merging documents and
// the set list's drag and drop rest on. And the reason of a failed save.

#include "document_support.h"

#include "object/MLogFile.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace set_order_test {

namespace {

// The sets' directions in document order.
QStringList order(const MDocument& document)
{
    // Reads defaultDirections, which fill sets through makeSet, so the list shows the order of the
    // sets as made.
    QStringList names;
    for (int i = 0; i < document.setCount(); ++i)
        names << document.setAt(i)->defaultDirections().toQString();
    return names;
}

// Removes the sets first, so one document can be reused across cases; each set holds a single
// question.
void fill(MDocument& document, const QStringList& directions)
{
    document.removeAllSets();
    for (const QString& d : directions)
        document.appendSet(makeSet(1, d.toUtf8().constData()));
}

} // namespace

TEST_F(DocumentTest, GroupingByDirectionsMovesLaterSetsBehindTheFirst)
{
    struct Case
    {
        QStringList before;
        QStringList after;
    };
    // Later sets join the first set of their directions and groups keep the order of first
    // appearance, so B, A, A, B becomes B, B, A, A; an empty list stays empty.
    const Case cases[] = {
        {{"A", "B", "A", "C", "B"}, {"A", "A", "B", "B", "C"}},
        {{"A", "B", "C"}, {"A", "B", "C"}},
        {{"B", "A", "A", "B"}, {"B", "B", "A", "A"}},
        {{}, {}},
    };
    MDocument document;
    for (const Case& c : cases) {
        fill(document, c.before);
        document.groupByDefaultDirections();
        EXPECT_EQ(order(document), c.after) << c.before.join(',').toStdString();
    }
}

TEST_F(DocumentTest, MovingASetPutsItAtTheIndexGiven)
{
    struct Case
    {
        int from;
        int to;
        bool moved;
        QStringList after;
    };
    // The set is taken out and put at the given index of the result: moving 1 to 3 gives A, C, D,
    // B. Moving to its own index counts as a move; a source of 4 or a target of -1 is refused and
    // changes nothing.
    const Case cases[] = {
        {0, 2, true, {"B", "C", "A", "D"}},  {3, 0, true, {"D", "A", "B", "C"}},
        {1, 3, true, {"A", "C", "D", "B"}},  {2, 2, true, {"A", "B", "C", "D"}},
        {4, 0, false, {"A", "B", "C", "D"}}, {0, -1, false, {"A", "B", "C", "D"}},
    };
    MDocument document;
    for (const Case& c : cases) {
        fill(document, {"A", "B", "C", "D"});
        EXPECT_EQ(document.moveSet(c.from, c.to), c.moved) << c.from << " to " << c.to;
        EXPECT_EQ(order(document), c.after) << c.from << " to " << c.to;
    }
}

TEST_F(DocumentTest, AppendingSetsOfAnotherDocumentTakesThemOver)
{
    MDocument document;
    fill(document, {"A"});
    MDocument other;
    fill(other, {"B", "C"});
    document.appendSetsFrom(other);
    EXPECT_EQ(order(document), (QStringList{"A", "B", "C"}));
    // The other document gives its sets up rather than sharing them.
    EXPECT_EQ(other.setCount(), 0);
    // Appending a document to itself adds nothing.
    document.appendSetsFrom(document);
    EXPECT_EQ(document.setCount(), 3);
}

TEST_F(DocumentTest, AFailedSaveGivesItsReason)
{
    QTemporaryDir dir;
    MDocument document;
    document.reset();
    QString reason;
    EXPECT_FALSE(document.saveToFile(dir.filePath("missing/folder/a.qd-trv"), &reason));
    EXPECT_FALSE(reason.isEmpty());

    // A set that cannot be written fails the save and leaves the old file.
    const QString path = dir.filePath("a.qd-trv");
    QFile old(path);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("old bytes");
    old.close();
    MTestTopicGenerator* set = makeSet(1, "Add.");
    // Storing this set raises MArchiveEndOfData in its Serialize, so the save fails partway with
    // the fixed message below.
    set->failWhenStored = true;
    document.appendSet(set);
    reason.clear();
    EXPECT_FALSE(document.saveToFile(path, &reason));
    EXPECT_EQ(reason, QStringLiteral("The assignment could not be written."));
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), QByteArray("old bytes"));
}

TEST_F(DocumentTest, InitializingTheContextLogsToTheDataFolder)
{
    // The per-user data folder of the run, not the machine's.
    QTemporaryDir data;
    // The old value is kept and XDG_DATA_HOME pointed at a temporary folder, so the app data
    // location and the log land there.
    const QByteArray oldData = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", data.path().toUtf8());
    MAppContext& context = appContext();
    const CString before = applicationLog().path();
    context.document().appendSet(makeSet(2, "Add."));
    context.document().setModified(true);
    context.initialize();
    // Initializing clears the sets and the modified flag that were set just before.
    EXPECT_EQ(context.document().setCount(), 0);
    EXPECT_FALSE(context.document().isModified());
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    EXPECT_EQ(applicationLog().path().toQString(), QDir(folder).filePath("debug.log"));
    QFile log(QDir(folder).filePath("debug.log"));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(log.readAll());
    EXPECT_TRUE(text.contains(QString(75, QLatin1Char('-'))));
    EXPECT_TRUE(text.contains(QStringLiteral("Worksheets v2.52")));
    EXPECT_TRUE(text.contains(QStringLiteral("Running on Qt ")));
    applicationLog().setPath(before);
    // Puts back Qt's default message handler for the tests that follow.
    qInstallMessageHandler(nullptr);
    // An empty old value is taken as unset.
    if (oldData.isEmpty())
        qunsetenv("XDG_DATA_HOME");
    else
        qputenv("XDG_DATA_HOME", oldData);
}

} // namespace set_order_test
