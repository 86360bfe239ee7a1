// The options dialog of the polynomial graphs, offscreen: a degree and
// something to do always stay, the blank graph only with graphing and the
// given graph only without, presets that change only their fields, and the
// sub-kinds' and a loaded set's options shown.

#include "generators/functions/dialog_support.h"
#include "poly_graph_support.h"

#include "document/MExpQuestion.h"
#include "generators/polynomials/MGraphPolyFunctionsTRVGenerator.h"
#include "generators/polynomials/MGraphRationalTRVGenerator.h"
#include "util/core/Random.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

namespace graph_poly_dialog_test {

namespace {

using Set = MGraphPolyFunctionsTRVGenerator;

// The order of the degree boxes for checkMarks: degrees 2, 3, 4 and 5.
const std::initializer_list<const char*> kDegrees = {"IDC_DEGREE2", "IDC_DEGREE3", "IDC_DEGREE4",
                                                     "IDC_DEGREE5"};
// The order of the task boxes: graph, turns, zeros, crossings, bounces and end behaviour.
const std::initializer_list<const char*> kTasks = {"IDC_GRAPH",    "IDC_TURNS",
                                                   "IDC_FINDZEROS", "stateCrosses",
                                                   "stateBounces", "describeEndBehavior"};

} // namespace

TEST(GraphPolyDialog, ADegreeAndSomethingToDoStay)
{
    runtimeSrand(61);
    Set set;
    auto* d = showDialog(set);
    EXPECT_EQ(d->windowTitle(), QString("Graphs of Polynomial Functions"));
    // Degrees 3 and 4 are on by default.
    EXPECT_EQ(checkMarks(d, kDegrees), QString("0110"));
    clickOption(control<QCheckBox>(d, "IDC_DEGREE3"));
    clickOption(control<QCheckBox>(d, "IDC_DEGREE4"));
    // Clearing 3 and then 4 would leave no degree, so degree 2 turns on.
    EXPECT_EQ(checkMarks(d, kDegrees), QString("1000"));
    EXPECT_EQ(d->record.useDegree2, 1);
    // With degree 2 the only choice, every sample's third signature entry is 2.
    for (const MQuestion* q : samples(*d))
        EXPECT_EQ(q->signature()[2], 2);
    // Nothing else asked: the graph comes back at once.
    auto* graph = control<QCheckBox>(d, "IDC_GRAPH");
    clickOption(graph);
    EXPECT_TRUE(graph->isChecked());
    // The rule that brings the graph back updates the record too.
    EXPECT_EQ(d->record.graphFunction, 1);
    waitForSamples(*d);
    d->hide();
}

TEST(GraphPolyDialog, TheBlankAndTheGivenGraphAreExclusive)
{
    runtimeSrand(62);
    Set set;
    auto* d = showDialog(set);
    auto* graph = control<QCheckBox>(d, "IDC_GRAPH");
    auto* blank = control<QCheckBox>(d, "IDC_GIVEGRAPH");
    auto* given = control<QCheckBox>(d, "givenSketch");
    // While graphing is asked, the blank graph is on and editable and the given graph is greyed
    // out.
    EXPECT_TRUE(blank->isChecked());
    EXPECT_TRUE(blank->isEnabled());
    EXPECT_FALSE(given->isEnabled());
    // Turns is asked first so that clearing the graph leaves a task, and the graph does not come
    // straight back.
    clickOption(control<QCheckBox>(d, "IDC_TURNS"));
    clickOption(graph);
    EXPECT_FALSE(graph->isChecked());
    EXPECT_FALSE(blank->isChecked());
    EXPECT_FALSE(blank->isEnabled());
    EXPECT_TRUE(given->isEnabled());
    clickOption(given);
    EXPECT_EQ(d->record.provideFunctionGraph, 1);
    EXPECT_EQ(d->record.provideBlankGraph, 0);
    for (const MQuestion* q : samples(*d)) {
        const auto* e = static_cast<const MExpQuestion*>(q);
        // With a given graph and no graphing, the samples have no work shape and show their
        // question on two lines.
        EXPECT_EQ(e->workShape(), nullptr);
        EXPECT_EQ(e->question().lineCount(), 2);
    }
    // Graphing again: the given graph goes and is greyed; the blank graph
    // is offered again, unchecked.
    clickOption(graph);
    EXPECT_FALSE(given->isChecked());
    EXPECT_FALSE(given->isEnabled());
    EXPECT_TRUE(blank->isEnabled());
    EXPECT_FALSE(blank->isChecked());
    // Graphing again clears the record's given-graph flag.
    EXPECT_EQ(d->record.provideFunctionGraph, 0);
    waitForSamples(*d);
    d->hide();
}

TEST(GraphPolyDialog, PresetsChangeOnlyTheirFields)
{
    runtimeSrand(63);
    Set set;
    auto* d = showDialog(set);
    clickOption(control<QRadioButton>(d, "multipleChoice"));
    d->quantityEdit->setText("8");
    struct Case
    {
        const char* button;
        const char* degrees;
        const char* tasks;
    };
    // Mark strings in kDegrees and kTasks order: easy asks only to graph degree 3, medium graphs
    // degrees 3 and 4 and describes end behaviour, and hard graphs degrees 4 and 5 with zeros,
    // crossings and bounces.
    for (const Case& c : {Case{"easy", "0100", "100000"}, Case{"medium", "0110", "100001"},
                          Case{"hard", "0011", "101110"}}) {
        SCOPED_TRACE(c.button);
        QTest::mouseClick(control<QPushButton>(d, c.button), Qt::LeftButton);
        EXPECT_EQ(checkMarks(d, kDegrees), QString(c.degrees));
        EXPECT_EQ(checkMarks(d, kTasks), QString(c.tasks));
        // Every preset graphs, so the blank graph ends on and the given graph off.
        EXPECT_EQ(checkMarks(d, {"IDC_GIVEGRAPH", "givenSketch"}), QString("10"));
        EXPECT_TRUE(control<QRadioButton>(d, "multipleChoice")->isChecked());
        EXPECT_EQ(d->quantityEdit->text(), QString("8"));
        for (const MQuestion* q : samples(*d))
            EXPECT_EQ(q->answerFormat(), MQuestion::kMultipleChoice);
    }
    d->hide();
}

TEST(GraphPolyDialog, SubKindsAndLoadedSetsShowTheirOptions)
{
    runtimeSrand(64);
    // The sub-kind starts with all four degrees and a given sketch, and asks only for zeros
    // without graphing, so the given sketch is editable.
    const auto zeros = createByName<Set>("MPolynomialRealZerosTRVGenerator");
    ASSERT_NE(zeros, nullptr);
    auto* d = showDialog(*zeros);
    EXPECT_FALSE(control<QCheckBox>(d, "IDC_GRAPH")->isChecked());
    EXPECT_TRUE(control<QCheckBox>(d, "givenSketch")->isChecked());
    EXPECT_TRUE(control<QCheckBox>(d, "givenSketch")->isEnabled());
    EXPECT_EQ(checkMarks(d, kDegrees), QString("1111"));
    EXPECT_EQ(checkMarks(d, kTasks), QString("001000"));
    waitForSamples(*d);
    d->hide();

    Set source;
    source.record.useDegree3 = 0;
    source.record.useDegree5 = 1;
    source.record.stateBounces = 1;
    source.record.provideBlankGraph = 0;
    source.multipleChoice = 1;
    Set set;
    ASSERT_TRUE(tryLoadObject(storeObject(source), set));
    d = showDialog(set);
    EXPECT_TRUE(d->record == source.record);
    // Degree 4 keeps its default, so the loaded set shows degrees 4 and 5.
    EXPECT_EQ(checkMarks(d, kDegrees), QString("0011"));
    // Graphing stays on by default and the loaded bounces task is added.
    EXPECT_EQ(checkMarks(d, kTasks), QString("100010"));
    // The blank graph was stored off, and the given graph is off while graphing is asked.
    EXPECT_EQ(checkMarks(d, {"IDC_GIVEGRAPH", "givenSketch"}), QString("00"));
    EXPECT_TRUE(control<QRadioButton>(d, "multipleChoice")->isChecked());
    waitForSamples(*d);
    d->hide();
}

TEST(GraphRationalDialog, EnablingRulesAndPresets)
{
    runtimeSrand(65);
    MGraphRationalTRVGenerator set;
    auto* d = showDialog(set);
    EXPECT_EQ(d->windowTitle(), QString("Graphs of Rational Functions"));
    EXPECT_TRUE(control<QRadioButton>(d, "IDC_GENERAL")->isChecked());
    auto* graph = control<QCheckBox>(d, "IDC_GRAPH");
    auto* blank = control<QCheckBox>(d, "IDC_PROVIDEGRAPH");
    auto* given = control<QCheckBox>(d, "checkBoxGraphFunction");
    // The order of the property boxes for checkMarks.
    const std::initializer_list<const char*> properties = {
        "IDC_DISCONTINUITY", "IDC_HOLES",  "IDC_HORIZONTALASYMPTOTE", "IDC_XINTERCEPTS",
        "IDC_DOMAIN",        "checkBoxVerticalAsymptoteLimit", "checkBoxEndAsymptote"};
    // Holes, the horizontal asymptote and x-intercepts are on by default.
    EXPECT_EQ(checkMarks(d, properties), QString("0111000"));
    EXPECT_FALSE(given->isEnabled());
    // Without graphing: the blank graph goes, the given graph is offered.
    clickOption(graph);
    EXPECT_FALSE(graph->isChecked());
    EXPECT_FALSE(blank->isChecked());
    EXPECT_FALSE(blank->isEnabled());
    EXPECT_TRUE(given->isEnabled());
    clickOption(given);
    EXPECT_EQ(d->record.provideFunctionGraph, 1);
    // Clearing the last property brings the graph back at once, and the
    // given graph goes.
    for (const char* name : {"IDC_HOLES", "IDC_HORIZONTALASYMPTOTE", "IDC_XINTERCEPTS"})
        clickOption(control<QCheckBox>(d, name));
    EXPECT_TRUE(graph->isChecked());
    EXPECT_FALSE(given->isChecked());
    EXPECT_FALSE(given->isEnabled());
    // The blank graph is offered again but stays unchecked.
    EXPECT_TRUE(blank->isEnabled());
    EXPECT_EQ(d->record.graphFunction, 1);
    EXPECT_EQ(d->record.provideFunctionGraph, 0);
    waitForSamples(*d);

    // Presets: only the complexity and the tasks; the blank graph stays.
    clickOption(control<QRadioButton>(d, "multipleChoice"));
    d->quantityEdit->setText("5");
    struct Case
    {
        const char* button;
        const char* complexity;
        const char* properties;
    };
    // Easy switches to the simple complexity and clears every property; hard adds the
    // vertical-asymptote limit and the end asymptote to medium's three.
    for (const Case& c : {Case{"easy", "IDC_SIMPLE", "0000000"},
                          Case{"medium", "IDC_GENERAL", "0111000"},
                          Case{"hard", "IDC_GENERAL", "0111011"}}) {
        SCOPED_TRACE(c.button);
        QTest::mouseClick(control<QPushButton>(d, c.button), Qt::LeftButton);
        EXPECT_TRUE(control<QRadioButton>(d, c.complexity)->isChecked());
        EXPECT_EQ(checkMarks(d, properties), QString(c.properties));
        EXPECT_TRUE(graph->isChecked());
        // The blank graph was left unchecked above, and no preset sets it.
        EXPECT_FALSE(blank->isChecked());
        EXPECT_TRUE(control<QRadioButton>(d, "multipleChoice")->isChecked());
        EXPECT_EQ(d->quantityEdit->text(), QString("5"));
        waitForSamples(*d);
    }
    d->hide();

    // A loaded set's dialog shows its options.
    MGraphRationalTRVGenerator source;
    source.record.complexity = 0;
    source.record.graphFunction = 0;
    source.record.provideBlankGraph = 0;
    source.record.provideFunctionGraph = 1;
    source.record.findDomain = 1;
    MGraphRationalTRVGenerator loaded;
    ASSERT_TRUE(tryLoadObject(storeObject(source), loaded));
    d = showDialog(loaded);
    EXPECT_TRUE(d->record == source.record);
    // Complexity 0 shows as the simple radio button.
    EXPECT_TRUE(control<QRadioButton>(d, "IDC_SIMPLE")->isChecked());
    EXPECT_EQ(checkMarks(d, {"IDC_GRAPH", "IDC_PROVIDEGRAPH", "checkBoxGraphFunction"}),
              QString("001"));
    // The loaded domain task joins the three default properties.
    EXPECT_EQ(checkMarks(d, properties), QString("0111100"));
    waitForSamples(*d);
    d->hide();
}

} // namespace graph_poly_dialog_test
