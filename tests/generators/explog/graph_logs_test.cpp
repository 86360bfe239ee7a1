// "Graphing logarithmic functions": the stored options (complexity last),
// the drawn constants, the domain and range recomputed from the question's
// function, the overlay over the blank graph, the label beside the graph,
// and the dialog's rules offscreen.

#include "generators/trig/dialog_support.h"
#include "explog_support.h"

#include "Common/containers/MVerticalList.h"
#include "Common/relations/MEquation.h"
#include "Common/relations/MInequality.h"
#include "document/MQuestion.h"
#include "generators/explog/MGraphLogsTRVGenerator.h"
#include "graphics/elements/MLabel.h"
#include "graphics/plane/MGeometryGraph.h"
#include "util/core/Random.h"

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>

namespace graph_logs_test {

namespace {

using Record = MGraphLogsOptionsRecord;
using Set = MGraphLogsTRVGenerator;

std::unique_ptr<MExpQuestion> make(Set& set)
{
    return std::unique_ptr<MExpQuestion>(dynamic_cast<MExpQuestion*>(set.produceQuestion()));
}

// The function of the question (y = f, or "f(x) = " then f).
const MExpression* questionFunction(const MExpQuestion& q)
{
    const MMathList& list = q.question();
    if (list.getCount() == 1 && list.getAt(0)->equation())
        return &list.getAt(0)->equation()->rhs();
    if (list.getCount() == 2 && list.getAt(1)->expression())
        return list.getAt(1)->expression();
    return nullptr;
}

const MExpression* firstLog(const MExpression& e)
{
    if (e.nodeType() == MExpression::Logarithm)
        return &e;
    for (int i = 0; i < e.childCount(); ++i)
        if (const MExpression* found = firstLog(*e.child(i)))
            return found;
    return nullptr;
}

// The two lines of a domain-and-range list.
bool readLines(const MMathList& list, MMathList& domain, MMathList& range)
{
    const MVerticalList* lines = list.getCount() == 1 ? list.getAt(0)->verticalList() : nullptr;
    return lines && lines->getCount() == 2 && lines->getLine(0, domain) &&
           lines->getLine(1, range);
}

} // namespace

TEST(GraphLogs, StoredOptionsKeepTheComplexityLast)
{
    Set set;
    set.multipleChoice = 1;
    set.record.base = Record::kBaseE;
    set.record.notation = 1;
    set.record.provideGraph = 0;
    set.record.useCoefficient = 1;
    set.record.fractionalBases = 0;
    set.record.complexity = Record::kGraph;
    EXPECT_EQ(set.optionBytes().toHex(), ints({1, 1, 1, 1, 0, 1, 0, 0}).toHex());
    Set loaded;
    ASSERT_TRUE(tryLoadObject(withOptionBytes<Set>(ints({1, 0, 3, 0, 1, 0, 1, 1})), loaded));
    EXPECT_EQ(loaded.record.complexity, Record::kDomainRange);
    // Domain and range alone come without a blank graph.
    EXPECT_EQ(loaded.record.provideGraph, 0);
    EXPECT_EQ(loaded.record.fractionalBases, 1);
    Set newer;
    EXPECT_FALSE(tryLoadObject(withOptionBytes<Set>(ints({2, 0, 3, 0, 1, 0, 1, 1})), newer));
}

// A base outside 0 to 3 left b = 1 (a logarithm of base 1 in every
// question): it loads as any base and draws real bases.
TEST(GraphLogs, OutOfRangeBaseNormalisesAndDrawsARealBase)
{
    Set set;
    ASSERT_TRUE(tryLoadObject(withOptionBytes<Set>(ints({1, 0, 9, 0, 1, 0, 1, 2})), set));
    EXPECT_EQ(set.record.base, Record::kAnyBase);
    for (int seed = 1; seed <= 20; ++seed) {
        runtimeSrand(unsigned(seed));
        const std::unique_ptr<MExpQuestion> q = make(set);
        ASSERT_NE(q, nullptr);
        EXPECT_NE(*valueOf(set.m_base), 1);
    }
}

// c is never 0; with m = 3 it lies in [-18, 9]; without a drawn constant
// the domain is x > 1/m; the domain is x > c/m (x < c/m for m < 0) where
// the question's own argument is 0, and the range is all reals.
TEST(GraphLogs, DomainAndRangeFromTheQuestionsFunction)
{
    Set set;
    set.record.complexity = Record::kDomainRange;
    set.record.useCoefficient = 1;
    set.multipleChoice = 1;
    int undrawn = 0;
    for (int seed = 1; seed <= propertySeeds(); ++seed) {
        SCOPED_TRACE(seed);
        runtimeSrand(unsigned(seed));
        const std::unique_ptr<MExpQuestion> q = make(set);
        ASSERT_NE(q, nullptr);
        const double m = *valueOf(set.m_coefficient);
        const double c = *valueOf(set.m_innerConstant);
        EXPECT_NE(c, 0);
        const MExpression* f = questionFunction(*q);
        ASSERT_NE(f, nullptr);
        const MExpression* log = firstLog(*f);
        ASSERT_NE(log, nullptr);
        const MExpression& argument = *log->child(1);

        MMathList domain;
        MMathList range;
        ASSERT_TRUE(readLines(q->choice(q->answerIndex()), domain, range));
        ASSERT_EQ(domain.getCount(), 2);
        EXPECT_EQ(QByteArray(domain.getAt(0)->text()->constData()), "Domain: ");
        const MInequality* inequality = domain.getAt(1)->inequality();
        ASSERT_NE(inequality, nullptr);
        const double edge = *valueOf(inequality->rhs());
        // The argument is 0 at the edge and positive on the side shown.
        EXPECT_NEAR(*valueOf(argument, 'x', edge), 0, 1e-9);
        const double side = inequality->isGreater() ? 1 : -1;
        EXPECT_GT(*valueOf(argument, 'x', edge + side), 0);
        EXPECT_EQ(range.plainText(), CString("Range: All reals"));
        if (c == 1 && std::fabs(edge - 1 / m) < 1e-12)
            ++undrawn;
    }
    EXPECT_GT(undrawn, 0);
}

// The ends of the inner constant's range, over enough draws to reach them
// whatever the property seed count.
TEST(GraphLogs, InnerConstantRangeForCoefficientThree)
{
    Set set;
    set.record.complexity = Record::kDomainRange;
    set.record.useCoefficient = 1;
    std::set<int> constants;
    runtimeSrand(17);
    for (int i = 0; i < 1500; ++i) {
        set.buildQuestion(false);
        const double c = *valueOf(set.m_innerConstant);
        ASSERT_NE(c, 0);
        if (*valueOf(set.m_coefficient) == 3)
            constants.insert(int(c));
    }
    ASSERT_FALSE(constants.empty());
    EXPECT_EQ(*constants.begin(), -18);
    EXPECT_EQ(*constants.rbegin(), 9);
}

// The blank graph's own elements come first in the overlay graph: deleting
// them leaves exactly what drawing the answer added.
TEST(GraphLogs, TheOverlayIsTheAnswerCurveAfterTheBlankGraph)
{
    Set set;
    set.record.complexity = Record::kGraph;
    runtimeSrand(12);
    const std::unique_ptr<MExpQuestion> q = make(set);
    ASSERT_NE(q, nullptr);
    const MShape* work = q->workShape();
    const MShape* overlay = q->answerShape();
    ASSERT_TRUE(work && overlay);

    std::unique_ptr<MGeometryGraph> drawn = Set::makeGraph(Set::kWorkGraphSize);
    const int own = drawn->elementCount();
    EXPECT_EQ(work->elementCount(), own);
    set.m_nDomainRangeLines = 0;
    set.drawOnGraph(*drawn, set.m_base, set.m_coefficient, set.m_innerConstant,
                    set.m_verticalShift, Set::kWorkGraphSize);
    ASSERT_GT(drawn->elementCount(), own);
    // Plotting puts the curve after what the graph held.
    EXPECT_EQ(QByteArray(drawn->elementAt(own)->name().constData()), "Curve");
    ASSERT_EQ(overlay->elementCount(), drawn->elementCount() - own);
    EXPECT_EQ(QByteArray(overlay->elementAt(0)->name().constData()), "Curve");
    for (int i = 0; i < overlay->elementCount(); ++i)
        EXPECT_EQ(overlay->elementAt(i)->name(), drawn->elementAt(own + i)->name());
}

// With domain and range asked, the label holding the two lines is anchored
// 204 units right of the graph's right edge, level with its top.
TEST(GraphLogs, TheDomainRangeLabelSitsBesideTheGraph)
{
    Set set;
    set.record.complexity = Record::kBoth;
    runtimeSrand(3);
    const std::unique_ptr<MExpQuestion> q = make(set);
    ASSERT_NE(q, nullptr);
    const MShape* graph = q->choice(q->answerIndex()).getAt(0)->shape();
    ASSERT_NE(graph, nullptr);
    const MLabel* label = nullptr;
    for (int i = 0; i < graph->elementCount(); ++i)
        if (const auto* l = dynamic_cast<const MLabel*>(graph->elementAt(i)))
            if (l->text().getCount() == 1 && l->text().getAt(0)->verticalList())
                label = l;
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->anchor().x, Set::kChoiceGraphSize / 2 + 204);
    EXPECT_EQ(label->anchor().y, Set::kChoiceGraphSize / 2);
    EXPECT_EQ(q->spaceTrailing(), 480);
    EXPECT_EQ(QByteArray(q->prompt().constData()), "Graph & state the domain and range: ");
    EXPECT_EQ(QByteArray(set.defaultDirections().constData()),
              "Identify the domain and range of each.  Then sketch the graph.");
}

TEST(GraphLogsDialog, DomainAndRangeClearsTheBlankGraphAndPresets)
{
    Set set;
    MGraphLogsTRVOptions* d = set.dialog();
    set.optionsToDialog();
    d->quantity = 10;
    d->show();
    d->optionsChanged();
    EXPECT_EQ(d->windowTitle(), QString("Graphs of Logarithmic Functions"));
    QCheckBox* blank = control<QCheckBox>(d, "IDC_PROVIDEGRAPH");
    QCheckBox* fractional = control<QCheckBox>(d, "IDC_FRACTIONALBASES");
    EXPECT_TRUE(blank->isChecked());
    EXPECT_TRUE(blank->isEnabled());
    clickOption(control<QRadioButton>(d, "IDC_DOMAINRANGE"));
    EXPECT_FALSE(blank->isChecked());
    EXPECT_FALSE(blank->isEnabled());
    EXPECT_EQ(d->record.provideGraph, 0);
    clickOption(control<QRadioButton>(d, "IDC_GRAPH"));
    EXPECT_TRUE(blank->isEnabled());
    EXPECT_FALSE(blank->isChecked());

    clickOption(control<QRadioButton>(d, "IDC_BASEE"));
    EXPECT_FALSE(fractional->isChecked());
    EXPECT_FALSE(fractional->isEnabled());

    QTest::mouseClick(control<QPushButton>(d, "easy"), Qt::LeftButton);
    EXPECT_EQ(d->record, (Record{Record::kBase10, 0, 1, 0, 0, Record::kGraph}));
    QTest::mouseClick(control<QPushButton>(d, "hard"), Qt::LeftButton);
    EXPECT_EQ(d->record, (Record{Record::kAnyBase, 0, 1, 1, 1, Record::kBoth}));
    EXPECT_TRUE(fractional->isEnabled());
    QTest::mouseClick(control<QPushButton>(d, "medium"), Qt::LeftButton);
    EXPECT_EQ(d->record, (Record{Record::kAnyBase, 0, 1, 0, 1, Record::kBoth}));
    EXPECT_EQ(d->quantity, 10);
    EXPECT_EQ(samples(*d).size(), 4);
    d->hide();
}

} // namespace graph_logs_test
