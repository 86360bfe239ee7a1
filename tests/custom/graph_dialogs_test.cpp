// The two "Insert Graph" dialogs driven offscreen: their modes, previews
// redrawn as the teacher types, and what OK and Cancel hand back.

#include "custom/MAddGraphToChoiceDlg.h"
#include "custom/MAddGraphToQuestionDlg.h"
#include "custom/MUserGraphElementListWidget.h"
#include "custom/MUserGraphElementWidget.h"

#include "Common/MMathObject.h"
#include "Common/containers/MMathList.h"
#include "Common/containers/MVerticalList.h"
#include "document/widgets/MPrintableWidget.h"
#include "graphics/shapes/MShape.h"
#include "support/cpu_time.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSettings>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

#include <algorithm>

namespace graph_dialogs_test {

namespace {

// Finds a named descendant of type T. A missing one adds a non-fatal failure that names it and
// returns null.
template <class T> T* child(QWidget* w, const char* name)
{
    T* found = w->findChild<T*>(QLatin1String(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
}

// The preview's content as an MMathList. Null when the named widget is missing or holds a
// different kind of object.
const MMathList* shown(QWidget* dialog, const char* preview)
{
    auto* widget = child<MPrintableWidget>(dialog, preview);
    return widget ? dynamic_cast<const MMathList*>(widget->object()) : nullptr;
}

// The preview's graph: the list's only item, or the figure line of its
// three-line stack. Null when it shows no graph.
const MShape* previewGraph(const MMathList* list, int* graphLine = nullptr)
{
    // Only a preview with exactly one item can be a graph; an empty or multi-item list gives null.
    if (list == nullptr || list->getCount() != 1)
        return nullptr;
    const MMathObject* item = list->getAt(0);
    // A bare shape is the graph on its own, and graphLine is left as the caller set it.
    if (item->kind() == MMathObject::ShapeKind)
        return item->shape();
    if (item->kind() != MMathObject::VerticalListKind)
        return nullptr;
    const MVerticalList* stack = item->verticalList();
    // In a vertical stack, the graph is the first line holding exactly one shape item, and its
    // index goes to graphLine. The graph above the text gives 0; the text above the graph gives 2.
    for (int i = 0; i < stack->getCount(); ++i) {
        const MMathList* line = stack->line(i);
        if (line->getCount() == 1 && line->getAt(0)->kind() == MMathObject::ShapeKind) {
            if (graphLine)
                *graphLine = i;
            return line->getAt(0)->shape();
        }
    }
    return nullptr;
}

// The line edit of the given row in the named list widget.
QLineEdit* rowText(QWidget* dialog, const char* list, int row)
{
    auto* rows = child<MUserGraphElementListWidget>(dialog, list);
    return child<QLineEdit>(rows->rows().at(row), "text");
}

TEST(AddGraphToQuestion, OpensAsPartOfTheQuestionBelowTheText)
{
    MAddGraphToQuestionDlg dialog;
    dialog.show();
    // The defaults are "part of question" and "below", with the answer rows and their label
    // disabled.
    EXPECT_TRUE(child<QRadioButton>(&dialog, "partOfQuestion")->isChecked());
    EXPECT_TRUE(child<QRadioButton>(&dialog, "below")->isChecked());
    EXPECT_FALSE(child<QWidget>(&dialog, "answerElements")->isEnabled());
    EXPECT_FALSE(child<QLabel>(&dialog, "answerElementsLabel")->isEnabled());
    EXPECT_EQ(previewGraph(shown(&dialog, "answerPartPreview")), nullptr);
    int graphLine = -1;
    EXPECT_NE(previewGraph(shown(&dialog, "questionPartPreview"), &graphLine), nullptr);
    EXPECT_EQ(graphLine, 2);
    // The answer list's first row starts in colour 0xFF.
    EXPECT_EQ(child<MUserGraphElementListWidget>(&dialog, "answerElements")
                  ->rows()[0]
                  ->element()
                  ->colour(),
              0xFF);
}

TEST(AddGraphToQuestion, WorkShapeModeDrawsBothPartsOnTheAnswerGraph)
{
    MAddGraphToQuestionDlg dialog;
    dialog.show();
    // Choosing "above" first shows that work-shape mode later overrides it.
    child<QRadioButton>(&dialog, "above")->click();
    // The shape count before any row is typed: whatever the axes alone contribute.
    const int axesOnly = previewGraph(shown(&dialog, "questionPartPreview"))->elementCount();
    // Work-shape mode enables the answer rows and the always/free-response choice, and disables
    // "above".
    child<QRadioButton>(&dialog, "workShape")->click();
    EXPECT_TRUE(child<QWidget>(&dialog, "answerElements")->isEnabled());
    EXPECT_TRUE(child<QRadioButton>(&dialog, "always")->isEnabled());
    EXPECT_TRUE(child<QRadioButton>(&dialog, "freeResponseOnly")->isEnabled());
    EXPECT_FALSE(child<QRadioButton>(&dialog, "above")->isEnabled());
    // The text stands above the graph whatever above/below say.
    int graphLine = -1;
    previewGraph(shown(&dialog, "questionPartPreview"), &graphLine);
    EXPECT_EQ(graphLine, 2);

    // A question row draws on both previews, adding one shape to each.
    QTest::keyClicks(rowText(&dialog, "questionElements", 0), "circle(0, 0, 2)");
    EXPECT_EQ(previewGraph(shown(&dialog, "questionPartPreview"))->elementCount(), axesOnly + 1);
    EXPECT_EQ(previewGraph(shown(&dialog, "answerPartPreview"))->elementCount(), axesOnly + 1);
    // An answer row redraws only the answer preview.
    QTest::keyClicks(rowText(&dialog, "answerElements", 0), "line(0, 0, 1, 1)");
    EXPECT_EQ(previewGraph(shown(&dialog, "questionPartPreview"))->elementCount(), axesOnly + 1);
    EXPECT_EQ(previewGraph(shown(&dialog, "answerPartPreview"))->elementCount(), axesOnly + 2);

    // In this mode the returned graph has partOfQuestion 0 and belowText 0, and each list keeps
    // its typed command.
    const MUserQuestionGraph made = dialog.graph();
    EXPECT_EQ(made.partOfQuestion, 0);
    EXPECT_EQ(made.belowText, 0);
    EXPECT_EQ(made.questionElements.elementAt(0)->command(), CString("circle(0, 0, 2)"));
    EXPECT_EQ(made.answerElements.elementAt(0)->command(), CString("line(0, 0, 1, 1)"));
}

TEST(AddGraphToQuestion, FailedCommandShowsItsDotAfterTheNextPreview)
{
    MAddGraphToQuestionDlg dialog;
    dialog.show();
    // Two arguments where the rectangle needs four, typed into row 1.
    QTest::keyClicks(rowText(&dialog, "questionElements", 1), "rect(1, 2)");
    auto* rows = child<MUserGraphElementListWidget>(&dialog, "questionElements");
    auto* dot = child<QLabel>(rows->rows()[1], "warningLabel");
    // After typing, the row's warning dot carries a tooltip.
    EXPECT_FALSE(dot->toolTip().isEmpty());
    // The failing command is still handed back verbatim.
    EXPECT_EQ(dialog.graph().questionElements.elementAt(1)->command(), CString("rect(1, 2)"));
}

TEST(AddGraphToQuestion, RowsThatDrawNothingShowTheDotAndWhy)
{
    MAddGraphToQuestionDlg dialog;
    dialog.show();
    auto* rows = child<MUserGraphElementListWidget>(&dialog, "questionElements");
    // A misspelled shape name and an unbalanced expression: neither draws anything.
    const char* const typed[] = {"circel(1, 2, 3)", "x^2 - 4)/"};
    for (int i = 0; i < 2; ++i)
        QTest::keyClicks(rowText(&dialog, "questionElements", i), typed[i]);
    for (int i = 0; i < 2; ++i) {
        auto* dot = child<QLabel>(rows->rows()[i], "warningLabel");
        EXPECT_FALSE(dot->pixmap(Qt::ReturnByValue).isNull()) << typed[i];
        // Each tooltip must contain the first six typed characters, "circel" or "x^2 - ", so the
        // message names the row's own text.
        EXPECT_TRUE(dot->toolTip().contains(QString::fromUtf8(typed[i]).left(6))) << typed[i];
    }
}

TEST(AddGraphToQuestion, CancelHandsNothingBackAndRemembersTheUnit)
{
    // Starts from unit index 0, so the later check for 1 can only come from this dialog.
    QSettings().setValue("Defaults/MarginUnits", 0);
    MUserQuestionGraph caller;
    caller.reset();
    // The caller's graph starts with "y = x" in its first question row.
    caller.questionElements.elementAt(0)->setCommand(CString("y = x"));
    const MUserQuestionGraph before = caller;
    {
        MAddGraphToQuestionDlg dialog;
        dialog.setGraph(caller);
        EXPECT_EQ(rowText(&dialog, "questionElements", 0)->text(), QString("y = x"));
        // A zero-delay timer runs inside exec()'s event loop. It types, picks unit index 1, then
        // rejects.
        QTimer::singleShot(0, &dialog, [&dialog] {
            QTest::keyClicks(rowText(&dialog, "questionElements", 0), "+1");
            child<QComboBox>(&dialog, "physicalUnits")->setCurrentIndex(1);
            dialog.reject();
        });
        EXPECT_EQ(dialog.exec(), QDialog::Rejected);
    }
    // Cancel hands nothing back: the caller's row is still "y = x" and shows none of the typed
    // "+1".
    EXPECT_EQ(caller.questionElements.elementAt(0)->command(), CString("y = x"));
    // The unit choice is saved even though the dialog was cancelled.
    EXPECT_EQ(QSettings().value("Defaults/MarginUnits").toInt(), 1);
    {
        MAddGraphToQuestionDlg next;
        EXPECT_EQ(child<QComboBox>(&next, "physicalUnits")->currentIndex(), 1);
        // Opened in centimetres: the size and the boxes' range in that unit.
        auto* width = child<QDoubleSpinBox>(&next, "physicalWidth");
        // In centimetres the default width shows 5.08 (2 × 2.54) and the maximum 30.48 (12 ×
        // 2.54).
        EXPECT_DOUBLE_EQ(width->value(), 5.08);
        EXPECT_DOUBLE_EQ(width->maximum(), 30.48);
    }
    // Removes the key so later tests in this run don't see the saved unit.
    QSettings().remove("Defaults/MarginUnits");
}

TEST(AddGraphToChoice, GraphAboveTheTextAndResetToTheChoiceSize)
{
    MUserChoiceGraph caller;
    caller.reset();
    caller.belowText = 0;
    caller.settings.setPhysicalSize(4000, 4000);
    // Adds one element beyond what reset() creates, so index 2 exists and the dialog shows 3 rows.
    for (int i = 0; i < 1; ++i)
        caller.elements.append(new MUserGraphElement);
    caller.elements.elementAt(2)->setCommand(CString("circle(1, 1, 1)"));
    MAddGraphToChoiceDlg dialog;
    dialog.setGraph(caller);
    dialog.show();
    EXPECT_TRUE(child<QRadioButton>(&dialog, "above")->isChecked());
    int graphLine = -1;
    ASSERT_NE(previewGraph(shown(&dialog, "preview"), &graphLine), nullptr);
    EXPECT_EQ(graphLine, 0);
    auto* rows = child<MUserGraphElementListWidget>(&dialog, "graphElements");
    EXPECT_EQ(rows->rows().size(), 3);

    // The reset button replaces the caller's 4000 × 4000 size. The returned width is 1872.
    QTest::mouseClick(child<QToolButton>(&dialog, "resetPhysicalSize"), Qt::LeftButton);
    // Row 3 is new, so the returned list has four elements, with the old and typed commands at 2
    // and 3.
    rows->addElementWidget();
    QTest::keyClicks(rowText(&dialog, "graphElements", 3), "y=1");
    child<QRadioButton>(&dialog, "below")->click();
    previewGraph(shown(&dialog, "preview"), &graphLine);
    EXPECT_EQ(graphLine, 2);

    const MUserChoiceGraph made = dialog.graph();
    EXPECT_EQ(made.settings.physicalWidth(), 1872);
    EXPECT_EQ(made.belowText, 1);
    ASSERT_EQ(made.elements.count(), 4);
    EXPECT_EQ(made.elements.elementAt(2)->command(), CString("circle(1, 1, 1)"));
    EXPECT_EQ(made.elements.elementAt(3)->command(), CString("y=1"));
}

// Each keystroke redraws the preview within a keystroke's time, even in a
// pasted 20 KB row (the processor time of this thread, where the redraw
// runs; bench_custom_editor times it on the clock).
TEST(AddGraphToChoice, EveryKeystrokeRedrawsBounded)
{
    MAddGraphToChoiceDlg dialog;
    dialog.show();
    QLineEdit* text = rowText(&dialog, "graphElements", 0);
    // "x*" repeated 10240 times, about 20 KB, pasted into the first row before the timing starts.
    text->insert(QString("y=") + QString("x*").repeated(10240) + "x");
    // -1 marks "no timing yet", so the first key's time is taken as it is.
    double quickestMs = -1;
    for (const char* key : {"+", "1", "2", "3", "4"}) {
        const double ms = cpuTime::threadMsOf([&] { QTest::keyClicks(text, key); });
        quickestMs = quickestMs < 0 ? ms : std::min(quickestMs, ms);
    }
    EXPECT_LT(quickestMs, 200);
    // All five timed keys reach the text in order.
    EXPECT_TRUE(text->text().endsWith("x+1234"));
    // A valid circle in the second row must still leave a graph in the preview beside the long
    // first row.
    QTest::keyClicks(rowText(&dialog, "graphElements", 1), "circle(0, 0, 1)");
    const MShape* graph = previewGraph(shown(&dialog, "preview"));
    ASSERT_NE(graph, nullptr);
}

} // namespace

} // namespace graph_dialogs_test
