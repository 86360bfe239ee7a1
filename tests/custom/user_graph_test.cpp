// The stored graphs of the teacher's own questions: their byte layout, round
// trips, damaged and future records, reset, and how a graph is hung on a
// question or a choice.

#include "custom/MGraphSettings.h"
#include "custom/MUserGraph.h"

#include "Common/MMathObject.h"
#include "Common/containers/MMathList.h"
#include "Common/containers/MVerticalList.h"
#include "document/MExpQuestion.h"
#include "graphics/plane/MGeometryGraph.h"
#include "support/object_archive.h"

#include <gtest/gtest.h>

#include <QtEndian>

#include <cmath>
#include <cstring>
#include <limits>

namespace user_graph_test {

namespace {

// Little-endian fields as the archive writes them.
class Bytes
{
public:
    Bytes& i32(qint32 v)
    {
        m_bytes += ints({v});
        return *this;
    }
    Bytes& f64(double v)
    {
        // The double's bit pattern is copied into an integer so it can be written byte by byte in
        // little-endian order, eight bytes per value.
        quint64 bits = 0;
        std::memcpy(&bits, &v, sizeof bits);
        char le[8];
        qToLittleEndian(bits, le);
        m_bytes.append(le, 8);
        return *this;
    }
    // The short string form: one length byte, then the bytes.
    Bytes& str(const char* s)
    {
        // The length goes in a single byte ahead of the characters, and the terminating zero is
        // not written.
        m_bytes.append(char(std::strlen(s)));
        m_bytes.append(s);
        return *this;
    }
    Bytes& raw(const QByteArray& b)
    {
        m_bytes += b;
        return *this;
    }
    QByteArray bytes() const { return m_bytes; }

private:
    QByteArray m_bytes;
};

// Every field of one settings record, in the order settingsBytes writes them. The defaults equal
// what a default MGraphSettings stores, as the first test checks. Sizes are in 1440ths of an inch,
// so 2880 is 2 in.
struct StoredSettings
{
    qint32 version = 1;
    double width = 2880;
    double height = 2880;
    qint32 window[4] = {-8, 8, -8, 8};
    qint32 units[2] = {1, 1};
    const char* names[3] = {"x", "y", ""};
    qint32 flags[5] = {1, 1, 0, 1, 0};
};

// Writes the version, the two sizes as doubles, four window ints, two unit kinds, three short
// strings and five flags.
QByteArray settingsBytes(const StoredSettings& s)
{
    Bytes b;
    b.i32(s.version).f64(s.width).f64(s.height);
    for (qint32 v : s.window)
        b.i32(v);
    b.i32(s.units[0]).i32(s.units[1]);
    for (const char* n : s.names)
        b.str(n);
    for (qint32 v : s.flags)
        b.i32(v);
    return b.bytes();
}

// The bytes that an element list with no rows is expected to store, as in a default-constructed
// graph.
const QByteArray kEmptyList = ints({1, 0});

TEST(GraphSettingsRecord, DefaultsWriteTheVersionOneLayout)
{
    EXPECT_EQ(storeObject(MGraphSettings()), settingsBytes(StoredSettings()));
}

TEST(GraphSettingsRecord, QuestionAndChoiceGraphsWriteFlagsSettingsThenLists)
{
    // A default question graph stores four ints of 1, its settings record, then two empty lists. A
    // choice graph stores two ints, its settings and one list.
    const QByteArray question = Bytes()
                                    .i32(1)
                                    .i32(1)
                                    .i32(1)
                                    .i32(1)
                                    .raw(settingsBytes(StoredSettings()))
                                    .raw(kEmptyList)
                                    .raw(kEmptyList)
                                    .bytes();
    EXPECT_EQ(storeObject(MUserQuestionGraph()), question);

    StoredSettings choiceSettings;
    // A choice graph's default size is 1872 (1.3 in), where a question graph's is 2880.
    choiceSettings.width = 1872;
    choiceSettings.height = 1872;
    const QByteArray choice =
        Bytes().i32(1).i32(1).raw(settingsBytes(choiceSettings)).raw(kEmptyList).bytes();
    EXPECT_EQ(storeObject(MUserChoiceGraph()), choice);
}

TEST(GraphSettingsRecord, RoundTripKeepsEveryFieldAndEmptyTexts)
{
    MUserQuestionGraph graph;
    graph.settings.setPhysicalSize(4000.5, 1000);
    // -1000000 is the lowest y the loader keeps, so this extreme must survive the round trip.
    graph.settings.setWindow(-30, 0, -1000000, 7);
    graph.settings.setUnitKinds(3, 2);
    graph.settings.setVariables(CString(""), CString("t"));
    graph.settings.setGraphName(CString(""));
    graph.settings.setFlags(0, 1, 1, 0, 1);
    graph.partOfQuestion = 0;
    graph.alwaysShowWorkShape = 0;
    graph.belowText = 0;
    // reset returns the window, size and partOfQuestion to their defaults, as the reset test
    // shows, so the window and partOfQuestion are set again here. Unit kinds and names are kept.
    // reset also leaves two question rows, which the command and width below fill in.
    graph.reset();
    graph.settings.setWindow(-30, 0, -1000000, 7);
    graph.partOfQuestion = 0;
    graph.questionElements.elementAt(0)->setCommand(CString("circle(0, 0, 2)"));
    graph.answerElements.elementAt(1)->setWidthFactor(1.5);

    MUserQuestionGraph read;
    loadObject(storeObject(graph), read);
    // Equal bytes after a store, load and store show that no field is lost or changed, including
    // the empty variable and graph name.
    EXPECT_EQ(storeObject(read), storeObject(graph));
    EXPECT_EQ(read.settings.xMin(), -30);
    EXPECT_EQ(read.settings.yMin(), -1000000);
    EXPECT_EQ(read.settings.xVariable(), CString(""));
    EXPECT_EQ(read.partOfQuestion, 0);
    ASSERT_EQ(read.questionElements.count(), 2);
    EXPECT_EQ(read.questionElements.elementAt(0)->command(), CString("circle(0, 0, 2)"));

    MUserChoiceGraph choice;
    choice.belowText = 0;
    choice.settings.setWindow(-5, 5, -2, 0 + 1);
    MUserChoiceGraph readChoice;
    loadObject(storeObject(choice), readChoice);
    EXPECT_EQ(storeObject(readChoice), storeObject(choice));
}

TEST(GraphSettingsRecord, FutureVersionIsRefusedInEveryBlock)
{
    StoredSettings future;
    future.version = 2;
    MGraphSettings settings;
    // A version 2 settings record is refused with MLoadingFutureVersionException, whether it
    // stands alone, sits inside a question graph, or is the first field of a choice graph.
    EXPECT_THROW(loadObject(settingsBytes(future), settings), MLoadingFutureVersionException);

    const QByteArray inQuestion = Bytes()
                                      .i32(1)
                                      .i32(0)
                                      .i32(0)
                                      .i32(0)
                                      .raw(settingsBytes(future))
                                      .raw(kEmptyList)
                                      .raw(kEmptyList)
                                      .bytes();
    MUserQuestionGraph question;
    EXPECT_THROW(loadObject(inQuestion, question), MLoadingFutureVersionException);
    // The ints ahead of the settings are 0 here, yet partOfQuestion keeps its default of 1, so
    // nothing read before the refusal is applied.
    EXPECT_EQ(question.partOfQuestion, 1);

    MUserChoiceGraph choice;
    EXPECT_THROW(loadObject(Bytes().i32(2).bytes(), choice), MLoadingFutureVersionException);
}

TEST(GraphSettingsRecord, EveryTruncationIsRefusedAndChangesNothing)
{
    MUserQuestionGraph graph;
    graph.reset();
    graph.questionElements.elementAt(1)->setCommand(CString("y = x^2"));
    const QByteArray whole = storeObject(graph);
    const QByteArray fresh = storeObject(MUserQuestionGraph());
    // Every proper prefix, from no bytes up to one byte short of the whole, must fail to load and
    // leave the object byte for byte the same as a default one.
    for (int n = 0; n < whole.size(); ++n) {
        MUserQuestionGraph read;
        EXPECT_FALSE(tryLoadObject(whole.left(n), read)) << n;
        EXPECT_EQ(storeObject(read), fresh) << n;
    }
}

// A damaged window or size loads as something the graph options can show.
TEST(GraphSettingsRecord, DamagedSettingsLoadClamped)
{
    struct Case
    {
        const char* name;
        StoredSettings stored;
        double width, height;
        int window[4];
        int units[2];
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // A zero-width or inverted x range falls back to -8 to 8 while a valid y range stays. A y
    // range beyond ±1000000 is clamped to it. Unit kinds 9 and 0 become 1. A size of 0 rises to
    // 288 (0.2 in) and 1e300 drops to 17280 (12 in). NaN and -inf fall back to 2880.
    const Case cases[] = {
        {"xMin = xMax = 0",
         {1, 2880, 2880, {0, 0, -3, 3}, {1, 1}},
         2880,
         2880,
         {-8, 8, -3, 3},
         {1, 1}},
        {"inverted and beyond the boxes",
         {1, 2880, 2880, {5, -5, -2000000, 2000000}, {1, 1}},
         2880,
         2880,
         {-8, 8, -1000000, 1000000},
         {1, 1}},
        {"unit kind 9 and 0",
         {1, 2880, 2880, {-8, 8, -8, 8}, {9, 0}},
         2880,
         2880,
         {-8, 8, -8, 8},
         {1, 1}},
        {"size 0 and huge",
         {1, 0, 1e300, {-8, 8, -8, 8}, {3, 2}},
         288,
         17280,
         {-8, 8, -8, 8},
         {3, 2}},
        {"sizes not numbers",
         {1, nan, -inf, {-8, 8, -8, 8}, {1, 1}},
         2880,
         2880,
         {-8, 8, -8, 8},
         {1, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MGraphSettings s;
        loadObject(settingsBytes(c.stored), s);
        EXPECT_EQ(s.physicalWidth(), c.width);
        EXPECT_EQ(s.physicalHeight(), c.height);
        EXPECT_EQ(s.xMin(), c.window[0]);
        EXPECT_EQ(s.xMax(), c.window[1]);
        EXPECT_EQ(s.yMin(), c.window[2]);
        EXPECT_EQ(s.yMax(), c.window[3]);
        EXPECT_EQ(s.xUnits(), c.units[0]);
        EXPECT_EQ(s.yUnits(), c.units[1]);
        // Each loaded case must also build a graph whose window the graph accepts; the unique_ptr
        // owns the result of makeGraph.
        std::unique_ptr<MGeometryGraph> graph(s.makeGraph());
        EXPECT_TRUE(graph->hasUsableWindow());
    }
}

TEST(UserGraphReset, KeepsExtraRowsEmptiedAndUnitKindsAndNames)
{
    MUserQuestionGraph graph;
    graph.settings.setUnitKinds(3, 2);
    graph.settings.setVariables(CString("t"), CString("s"));
    graph.settings.setWindow(-1, 1, -1, 1);
    graph.settings.setPhysicalSize(100, 100);
    graph.partOfQuestion = 0;
    // Three extra rows, each with a command, colour and width, so the test can check that reset
    // keeps the rows but clears them.
    for (int i = 0; i < 3; ++i) {
        auto* e = new MUserGraphElement;
        e->setCommand(CString("line(0, 0, 1, 1)"));
        e->setColour(0x123456);
        e->setWidthFactor(0.65);
        graph.questionElements.append(e);
    }
    // reset keeps every question row, extra ones included, and clears each to the default row. It
    // leaves two answer rows and returns partOfQuestion, size and window to their defaults, while
    // unit kinds and variable names survive.
    graph.reset();
    ASSERT_EQ(graph.questionElements.count(), 3);
    for (int i = 0; i < 3; ++i) {
        const MUserGraphElement* e = graph.questionElements.elementAt(i);
        EXPECT_TRUE(e->command().IsEmpty());
        EXPECT_EQ(e->colour(), 0xAA0000);
        EXPECT_EQ(e->widthFactor(), 1.0);
    }
    ASSERT_EQ(graph.answerElements.count(), 2);
    EXPECT_EQ(graph.answerElements.elementAt(1)->colour(), 0xFF);
    EXPECT_EQ(graph.partOfQuestion, 1);
    EXPECT_EQ(graph.settings.physicalWidth(), 2880);
    EXPECT_EQ(graph.settings.xMin(), -8);
    EXPECT_EQ(graph.settings.xUnits(), 3);
    EXPECT_EQ(graph.settings.xVariable(), CString("t"));

    MUserChoiceGraph choice;
    choice.settings.setPhysicalSize(5000, 5000);
    // The choice graph resets to its own default size of 1872 and two rows.
    choice.reset();
    EXPECT_EQ(choice.settings.physicalWidth(), 1872);
    EXPECT_EQ(choice.elements.count(), 2);
}

TEST(UserGraphReset, AssignmentCopiesStoredFieldsOnly)
{
    MGraphSettings a;
    a.setStandardSize(4, 4);
    MGraphSettings b;
    b.setStandardSize(1.3, 1.3);
    b.setWindow(-1, 2, -3, 4);
    // Assignment copies the window but not the standard size, which stays at 4.
    a = b;
    EXPECT_EQ(a.standardWidth(), 4);
    EXPECT_EQ(a.xMax(), 2);
}

TEST(UserGraphAttach, WorkShapeModeLeavesTheTextAndDrawsTheAnswerAlone)
{
    MUserQuestionGraph graph;
    graph.reset();
    // With partOfQuestion at 0, the graph goes into the question's work and answer shapes instead
    // of its text.
    graph.partOfQuestion = 0;
    graph.alwaysShowWorkShape = 0;
    graph.questionElements.elementAt(0)->setCommand(CString("circle(0, 0, 2)"));
    graph.answerElements.elementAt(0)->setCommand(CString("line(-1, -1, 1, 1)"));
    // A row that does not read draws nothing and keeps its error in lastError, so only the line
    // reaches the answer shape.
    graph.answerElements.elementAt(1)->setCommand(CString("rect(oops"));

    MExpQuestion question;
    MMathList text;
    text.setText(CString("Sketch it."));
    question.setQuestion(text);
    graph.attachTo(question);

    EXPECT_EQ(question.question().getCount(), 1);
    EXPECT_EQ(question.question().getAt(0)->kind(), MMathObject::TextKind);
    ASSERT_NE(question.workShape(), nullptr);
    ASSERT_NE(question.answerShape(), nullptr);
    // The work shape holds its axes and grid besides the circle; the answer
    // holds only the one command that drew.
    EXPECT_GT(question.workShape()->elementCount(), 2);
    EXPECT_EQ(question.answerShape()->elementCount(), 1);
    EXPECT_FALSE(question.alwaysShowWorkShape());
    EXPECT_FALSE(graph.answerElements.elementAt(1)->lastError().IsEmpty());
}

TEST(UserGraphAttach, GraphAboveOrBelowTheTextInOneVerticalList)
{
    // A below value of 0 puts the graph line first and the text second, and 1 reverses them.
    // Either way the question becomes one vertical list of two lines, and no work shape is set.
    for (int below : {0, 1}) {
        SCOPED_TRACE(below);
        MUserQuestionGraph graph;
        graph.reset();
        graph.belowText = below;
        MExpQuestion question;
        MMathList text;
        text.setText(CString("Which?"));
        question.setQuestion(text);
        graph.attachTo(question);

        ASSERT_EQ(question.question().getCount(), 1);
        const MMathObject* item = question.question().getAt(0);
        ASSERT_EQ(item->kind(), MMathObject::VerticalListKind);
        const MVerticalList* stack = item->verticalList();
        ASSERT_EQ(stack->getCount(), 2);
        const int graphLine = below ? 1 : 0;
        EXPECT_EQ(stack->line(graphLine)->getAt(0)->kind(), MMathObject::ShapeKind);
        EXPECT_EQ(stack->line(1 - graphLine)->getAt(0)->kind(), MMathObject::TextKind);
        EXPECT_EQ(question.workShape(), nullptr);
    }

    MUserChoiceGraph choice;
    choice.reset();
    choice.belowText = 0;
    MMathList choiceText;
    choiceText.setText(CString("A"));
    // toMathList builds the same kind of stack for a choice's text, with the graph first when
    // belowText is 0.
    const MMathList made = choice.toMathList(choiceText);
    ASSERT_EQ(made.getCount(), 1);
    EXPECT_EQ(made.getAt(0)->verticalList()->line(0)->getAt(0)->kind(), MMathObject::ShapeKind);
}

} // namespace

namespace {

// Every single-bit flip of a stored graph with damaged-looking settings
// either is refused or reads as a window the graph options can show.
TEST(GraphSettingsRecord, BitFlipsReadClampedOrAreRefused)
{
    // Every flip starts from this graph: a narrow x window, a y window at the ±1000000 limit, and
    // one drawn row.
    MUserQuestionGraph graph;
    graph.reset();
    graph.settings.setWindow(-1, 1, -1000000, 1000000);
    graph.questionElements.elementAt(0)->setCommand(CString("circle(0, 0, 1)"));
    const QByteArray whole = storeObject(graph);
    int read = 0;
    for (int byte = 0; byte < whole.size(); ++byte) {
        for (int bit = 0; bit < 8; ++bit) {
            QByteArray flipped = whole;
            // Each attempt flips one bit of one byte, giving size × 8 attempts in all.
            flipped[byte] = char(flipped[byte] ^ (1 << bit));
            MUserQuestionGraph loaded;
            // A refusal is allowed; only records that do load must pass the checks below.
            if (!tryLoadObject(flipped, loaded))
                continue;
            ++read;
            const MGraphSettings& s = loaded.settings;
            ASSERT_LT(s.xMin(), s.xMax()) << byte << ":" << bit;
            ASSERT_LT(s.yMin(), s.yMax()) << byte << ":" << bit;
            // A loaded record needs a width of at least 288, a height of at most 17280, and unit
            // kinds within 1 to 3.
            ASSERT_GE(s.physicalWidth(), 288) << byte << ":" << bit;
            ASSERT_LE(s.physicalHeight(), 17280) << byte << ":" << bit;
            ASSERT_GE(s.xUnits(), 1);
            ASSERT_LE(s.yUnits(), 3);
        }
    }
    // At least one flipped record must load, so the checks above actually ran.
    EXPECT_GT(read, 0);
}

} // namespace

namespace {

// A list longer than any editor makes is refused, so a file cannot make the
// graph dialogs build rows without end.
TEST(GraphSettingsRecord, MoreRowsThanAGraphHoldsAreRefused)
{
    // Exactly kMaxUserGraphRows rows load. One more row is refused, and the read graph is left
    // with no rows.
    for (int rows : {kMaxUserGraphRows, kMaxUserGraphRows + 1}) {
        MUserChoiceGraph graph;
        for (int i = 0; i < rows; ++i)
            graph.elements.append(new MUserGraphElement);
        MUserChoiceGraph read;
        EXPECT_EQ(tryLoadObject(storeObject(graph), read), rows <= kMaxUserGraphRows) << rows;
        EXPECT_EQ(read.elements.count(), rows <= kMaxUserGraphRows ? rows : 0);
    }
}

} // namespace

} // namespace user_graph_test
