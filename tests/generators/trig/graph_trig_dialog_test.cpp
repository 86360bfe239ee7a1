// The options dialog of "Graphing trig functions", offscreen: the rules
// that keep a function, something to do and no blank graph without a graph,
// the transformations request that needs a change, presets that change only
// their fields, a loaded set's options and the sub-kinds' presets.

#include "dialog_support.h"

#include "Common/MMathObject.h"
#include "Common/relations/MEquation.h"
#include "document/MExpQuestion.h"
#include "generators/trig/MGraphTrigGeneratorTRV.h"
#include "support/object_archive.h"
#include "util/core/Random.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

#include <memory>

namespace graph_trig_dialog_test {

namespace {

using Record = MGraphTrigOptionsRecord;
using Set = MGraphTrigGeneratorTRV;

// functionMarks writes one mark per box in this order, so "110000" means sine and cosine. A
// sample's signature()[1] is the function's index in this order: 2 for tangent, 4 for secant.
const char* const kFunctionBoxes[6] = {"IDC_SINE2",     "IDC_COSINE2", "IDC_TANGENT2",
                                       "IDC_COSECANT2", "IDC_SECANT2", "IDC_COTANGENT2"};
// In this order "1011" means amplitude, phase and vertical shift without a period change.
const char* const kChangeBoxes[4] = {"IDC_AMPLITUDE", "IDC_PERIOD", "IDC_PHASE", "IDC_VERTICAL"};
// The presets' request strings follow this order, so in "1111101" only minMax is off.
const char* const kRequestBoxes[7] = {"IDC_FINDAMPLITUDE", "IDC_FINDPERIOD",          "phaseShift",
                                      "vertShift",         "describeTransformations", "minMax",
                                      "verticalAsymptotes"};

// The quantity is set after optionsToDialog so the dialog makes a known number of questions.
MGraphTrigOptionsTRV* showDialog(Set& set)
{
    MGraphTrigOptionsTRV* dialog = set.dialog();
    set.optionsToDialog();
    dialog->quantity = 4;
    dialog->show();
    return dialog;
}

// Builds a '1' or '0' per named box, in the order given, so one string compares several boxes at
// once.
QString checkMarks(QWidget* d, std::initializer_list<const char*> names)
{
    QString marks;
    for (const char* name : names)
        marks += control<QCheckBox>(d, name)->isChecked() ? '1' : '0';
    return marks;
}

QString functionMarks(QWidget* d)
{
    QString marks;
    for (const char* name : kFunctionBoxes)
        marks += control<QCheckBox>(d, name)->isChecked() ? '1' : '0';
    return marks;
}

} // namespace

TEST(GraphTrigDialog, AFunctionIsAlwaysDrawn)
{
    // Each test fixes its own seed, so its samples are the same on every run.
    runtimeSrand(31);
    Set set;
    MGraphTrigOptionsTRV* d = showDialog(set);
    EXPECT_EQ(d->windowTitle(), QString("Graphing Trigonometric Functions"));
    // By default sine and cosine are drawn.
    EXPECT_EQ(functionMarks(d), QString("110000"));
    // Clearing cosine, then sine, checks sine again at once.
    clickOption(control<QCheckBox>(d, "IDC_COSINE2"));
    // Sine is the only function left, so clearing it checks it again at once and the record keeps
    // useSin.
    clickOption(control<QCheckBox>(d, "IDC_SINE2"));
    EXPECT_EQ(functionMarks(d), QString("100000"));
    EXPECT_EQ(d->record.useSin, 1);
    // Tangent alone: every sample is a tangent.
    clickOption(control<QCheckBox>(d, "IDC_TANGENT2"));
    clickOption(control<QCheckBox>(d, "IDC_SINE2"));
    EXPECT_EQ(functionMarks(d), QString("001000"));
    const QList<const MQuestion*> made = samples(*d);
    EXPECT_FALSE(made.isEmpty());
    for (const MQuestion* q : made)
        EXPECT_EQ(q->signature()[1], 2);
    d->hide();
}

TEST(GraphTrigDialog, TransformationsNeedAChange)
{
    runtimeSrand(32);
    Set set;
    MGraphTrigOptionsTRV* d = showDialog(set);
    QCheckBox* transformations = control<QCheckBox>(d, "describeTransformations");
    clickOption(transformations);
    EXPECT_EQ(d->record.askTransformations, 1);
    // Amplitude, period and phase are on by default; vertical is off.
    for (const char* name : {"IDC_AMPLITUDE", "IDC_PERIOD", "IDC_PHASE"})
        clickOption(control<QCheckBox>(d, name));
    // With no amplitude, period or phase change, and vertical off, there is no transformation to
    // describe, so the request is cleared, greyed out and dropped from the record.
    EXPECT_FALSE(transformations->isChecked());
    EXPECT_FALSE(transformations->isEnabled());
    EXPECT_EQ(d->record.askTransformations, 0);
    // The samples are basic functions.
    const QList<const MQuestion*> made = samples(*d);
    EXPECT_FALSE(made.isEmpty());
    for (const MQuestion* q : made) {
        const MEquation* e = static_cast<const MExpQuestion*>(q)->question().getAt(0)->equation();
        ASSERT_NE(e, nullptr);
        const QString f = e->rhs().editableText(false).toQString();
        // With no change left the rule is a plain sine or cosine, the two default functions.
        EXPECT_TRUE(f == "sin(THETA)" || f == "cos(THETA)") << f.toStdString();
    }
    clickOption(control<QCheckBox>(d, "IDC_VERTICAL"));
    // A vertical shift makes a transformation possible again, so the box returns enabled but not
    // rechecked.
    EXPECT_TRUE(transformations->isEnabled());
    EXPECT_FALSE(transformations->isChecked());
    d->hide();
}

TEST(GraphTrigDialog, SomethingIsAlwaysAsked)
{
    runtimeSrand(33);
    Set set;
    MGraphTrigOptionsTRV* d = showDialog(set);
    QCheckBox* graph = control<QCheckBox>(d, "IDC_GRAPH");
    QCheckBox* blank = control<QCheckBox>(d, "IDC_GIVEGRAPH");
    // Nothing else asked: the graph stays.
    clickOption(graph);
    // With nothing else asked the click cannot clear the graph, as the question would ask for
    // nothing.
    EXPECT_TRUE(graph->isChecked());
    EXPECT_TRUE(blank->isEnabled());
    // With a property asked the graph may go, and the blank graph with it.
    clickOption(control<QCheckBox>(d, "IDC_FINDPERIOD"));
    // A period question gives the graph leave to go; the blank graph depends on it, so both clear
    // and the blank graph greys out.
    clickOption(graph);
    EXPECT_FALSE(graph->isChecked());
    EXPECT_FALSE(blank->isChecked());
    EXPECT_FALSE(blank->isEnabled());
    EXPECT_EQ(d->record.giveBlankGraph, 0);
    for (const MQuestion* q : samples(*d))
        EXPECT_EQ(static_cast<const MExpQuestion*>(q)->workShape(), nullptr);
    // Clearing the last property without the graph checks the graph again.
    clickOption(control<QCheckBox>(d, "IDC_FINDPERIOD"));
    EXPECT_TRUE(graph->isChecked());
    EXPECT_EQ(d->record.drawGraph, 1);
    // The blank graph box is back, unchecked.
    EXPECT_TRUE(blank->isEnabled());
    EXPECT_FALSE(blank->isChecked());
    d->hide();
}

TEST(GraphTrigDialog, NegativeFactorFollowsThePeriodChange)
{
    runtimeSrand(34);
    Set set;
    MGraphTrigOptionsTRV* d = showDialog(set);
    QCheckBox* negative = control<QCheckBox>(d, "IDC_NEG");
    EXPECT_TRUE(negative->isEnabled());
    clickOption(negative);
    // Dropping the period change greys out the negative factor but keeps its check mark and its
    // record value.
    clickOption(control<QCheckBox>(d, "IDC_PERIOD"));
    // Greyed out, its check mark kept.
    EXPECT_FALSE(negative->isEnabled());
    EXPECT_TRUE(negative->isChecked());
    EXPECT_EQ(d->record.allowNegativeFactor, 1);
    // Restoring the period change enables the box again.
    clickOption(control<QCheckBox>(d, "IDC_PERIOD"));
    EXPECT_TRUE(negative->isEnabled());
    d->hide();
}

TEST(GraphTrigDialog, PresetsChangeOnlyTheirFields)
{
    runtimeSrand(35);
    Set set;
    MGraphTrigOptionsTRV* d = showDialog(set);
    // Answer format and quantity change before any preset, so each preset can be seen to keep
    // them.
    clickOption(control<QRadioButton>(d, "multipleChoice"));
    d->quantityEdit->setText("6");
    struct Case
    {
        const char* button;
        const char* units;
        const char* domain;
        const char* functions;
        const char* changes;
        const char* negative;
        const char* graph;
        const char* requests;
    };
    // Easy is degrees on the positive domain with sine only, no period change and nothing asked;
    // hard draws cosecant, secant and cotangent with a negative factor and asks everything but
    // minimum and maximum.
    for (const Case& c :
         {Case{"easy", "IDC_DEGREES", "positiveDomain", "100000", "1011", "0", "11", "0000000"},
          Case{"medium", "IDC_RADIANS", "balancedDomain", "111000", "1111", "0", "11", "1111100"},
          Case{"hard", "IDC_RADIANS", "balancedDomain", "000111", "1111", "1", "11", "1111101"}}) {
        SCOPED_TRACE(c.button);
        QTest::mouseClick(control<QPushButton>(d, c.button), Qt::LeftButton);
        EXPECT_TRUE(control<QRadioButton>(d, c.units)->isChecked());
        EXPECT_TRUE(control<QRadioButton>(d, c.domain)->isChecked());
        EXPECT_EQ(functionMarks(d), QString(c.functions));
        EXPECT_EQ(checkMarks(d, {"IDC_AMPLITUDE", "IDC_PERIOD", "IDC_PHASE", "IDC_VERTICAL"}),
                  QString(c.changes));
        EXPECT_EQ(checkMarks(d, {"IDC_NEG"}), QString(c.negative));
        EXPECT_EQ(checkMarks(d, {"IDC_GRAPH", "IDC_GIVEGRAPH"}), QString(c.graph));
        EXPECT_EQ(
            checkMarks(d, {kRequestBoxes[0], kRequestBoxes[1], kRequestBoxes[2], kRequestBoxes[3],
                           kRequestBoxes[4], kRequestBoxes[5], kRequestBoxes[6]}),
            QString(c.requests));
        // The question type and the quantity stay.
        EXPECT_TRUE(control<QRadioButton>(d, "multipleChoice")->isChecked());
        EXPECT_EQ(d->answerFormatIndex, 1);
        EXPECT_EQ(d->quantityEdit->text(), QString("6"));
        for (const MQuestion* q : samples(*d))
            EXPECT_EQ(q->answerFormat(), MQuestion::kMultipleChoice);
    }
    d->hide();
}

TEST(GraphTrigDialog, ALoadedSetsDialogShowsItsOptions)
{
    runtimeSrand(36);
    Set source;
    // Every field differs from the defaults. The graph may be off because asymptotes and minimum
    // and maximum are asked, which the dialog's rules need.
    source.record.radianMode = 1;
    source.record.domainMode = 1;
    source.record.useSin = 0;
    source.record.useCos = 0;
    source.record.useSec = 1;
    source.record.drawGraph = 0;
    source.record.giveBlankGraph = 0;
    source.record.askAsymptotes = 1;
    source.record.askMinMax = 1;
    source.multipleChoice = 1;
    Set set;
    ASSERT_TRUE(tryLoadObject(storeObject(source), set));
    MGraphTrigOptionsTRV* d = showDialog(set);
    EXPECT_TRUE(d->record == source.record);
    // Secant alone, in kFunctionBoxes order.
    EXPECT_EQ(functionMarks(d), QString("000010"));
    EXPECT_TRUE(control<QRadioButton>(d, "IDC_RADIANS")->isChecked());
    EXPECT_TRUE(control<QRadioButton>(d, "balancedDomain")->isChecked());
    EXPECT_TRUE(control<QRadioButton>(d, "multipleChoice")->isChecked());
    EXPECT_EQ(checkMarks(d, {"IDC_GRAPH", "IDC_GIVEGRAPH", "minMax", "verticalAsymptotes"}),
              QString("0011"));
    const QList<const MQuestion*> made = samples(*d);
    EXPECT_FALSE(made.isEmpty());
    for (const MQuestion* q : made) {
        // 4 is secant's index in kFunctionBoxes.
        EXPECT_EQ(q->signature()[1], 4);
        EXPECT_EQ(q->answerFormat(), MQuestion::kMultipleChoice);
    }
    d->hide();
}

TEST(GraphTrigDialog, SubKindsOpenOnTheirPresets)
{
    struct Case
    {
        const char* name;
        const char* changes;
    };
    for (const Case& c : {Case{"MGraphTrigTranslationsGenerator", "0011"},
                          Case{"MGraphTrigDilationsGenerator", "1100"}}) {
        SCOPED_TRACE(c.name);
        runtimeSrand(37);
        // The sub-kind is made by its class name and cast to the base; a class that is not a Set
        // gives null and fails the next check.
        std::unique_ptr<Set> set(
            dynamic_cast<Set*>(CRuntimeClass::FromName(c.name)->CreateObject()));
        ASSERT_NE(set, nullptr);
        MGraphTrigOptionsTRV* d = showDialog(*set);
        // Translations open with phase and vertical shift only, dilations with amplitude and
        // period only.
        EXPECT_EQ(
            checkMarks(d, {kChangeBoxes[0], kChangeBoxes[1], kChangeBoxes[2], kChangeBoxes[3]}),
            QString(c.changes));
        // The dialog opens with its rules applied: the negative factor
        // needs a period change.
        EXPECT_EQ(control<QCheckBox>(d, "IDC_NEG")->isEnabled(), c.changes[1] == '1');
        d->hide();
    }
}

} // namespace graph_trig_dialog_test
