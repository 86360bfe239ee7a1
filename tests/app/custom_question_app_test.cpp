// The teacher's own question through the shell: the editor opened from the
// topic row and driven as a teacher would, a graph added, the question on the
// page, saved and reopened; and another set's question rewritten from the page view.

#include "app_support.h"

#include "app/MScreenAssignment.h"
#include "app/MainWindowForm.h"
#include "custom/MCustomQuestionGenerator.h"
#include "custom/MCustomQuestionOptions.h"
#include "custom/MUserGraphElementListWidget.h"
#include "custom/MUserGraphElementWidget.h"
#include "document/MDocument.h"
#include "document/MExpQuestion.h"
#include "document/MGenerator.h"
#include "document/MPreferences.h"

#include <QAction>
#include <QApplication>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QListWidgetItem>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

namespace custom_question_app_test {

namespace {

// Drives the custom question editor through the main window as a user would, opening it either
// from the last row of the topic list or from the page view's edit action. Its fields, insert
// menus and graph dialog are filled by whenModal handlers that run while each dialog is modal.
// After the dialog closes, the test reads the new set, its question and its layout, then saves,
// resets, reopens and compares the worksheet text, the file bytes and the option bytes. field
// finds a plain-text edit by object name, and waitForSamples blocks until the editor stops
// updating its example questions. Each Cancel path checks that nothing changed and that no undo
// step was added.
QPlainTextEdit* field(QWidget* dialog, const char* name)
{
    return dialog->findChild<QPlainTextEdit*>(QLatin1String(name));
}

void waitForSamples(const MQueryOptions& dialog)
{
    // Polls with QTest::qWaitFor for up to 60 seconds; if the examples are still updating then,
    // the expectation fails but the test goes on.
    EXPECT_TRUE(QTest::qWaitFor([&dialog] { return !dialog.updatingExamples(); }, 60000));
}

} // namespace

TEST_F(MainWindowTest, OwnQuestionFromItsRowSavesAndReopens)
{
    // The preference asks for five choices, yet the question made below must have three: the
    // answer and the two typed choices.
    appContext().preferences().numChoices = 5;
    QListWidgetItem* row = window->trailerRows().last();
    ASSERT_EQ(row->text(), QStringLiteral("Enter your own question"));
    bool driven = false;
    whenModal([&driven](QWidget* modal) {
        auto* dialog = qobject_cast<MCustomQuestionOptions*>(modal);
        ASSERT_NE(dialog, nullptr);
        QApplication::setActiveWindow(dialog);
        QTest::keyClicks(field(dialog, "questionText"), "How far is 3 km in metres? ");
        QTest::keyClicks(field(dialog, "answerText"), "[3000] m");
        QTest::keyClicks(field(dialog, "choiceAText"), "[300] m");
        QTest::keyClicks(field(dialog, "choiceBText"), "[30] m");
        // The plus-or-minus sign from the Symbol menu, at the end of the
        // question: the field loses the focus to the menu.
        field(dialog, "questionText")->setFocus();
        field(dialog, "questionText")->moveCursor(QTextCursor::End);
        dialog->findChild<QPushButton*>("insertSymbol")->setFocus();
        QApplication::processEvents();
        // The sixth entry of the Symbol menu carries the plus-or-minus sign as its data.
        QAction* plusMinus = dialog->insertMenus().symbolMenu()->actions().at(5);
        EXPECT_EQ(plusMinus->data().toString(), QString::fromUtf8("\u00B1"));
        dialog->insertMathAction(plusMinus);
        // A template from the Math menu goes to the same field.
        dialog->findChild<QPushButton*>("insertMath")->setFocus();
        QApplication::processEvents();
        // The second entry of the fourth Math submenu is the template that appears as "[root( 3, x
        // )]" in the stored question.
        QAction* cubeRoot =
            dialog->insertMenus().mathMenu()->actions().at(3)->menu()->actions().at(1);
        dialog->insertMathAction(cubeRoot);

        // The question's graph: a typed command row and a changed panel.
        auto* configure = dialog->findChild<QToolButton*>("configGraph");
        // The configure button stays off until a graph is added.
        EXPECT_FALSE(configure->isEnabled());
        dialog->findChild<QToolButton*>("addGraph")->click();
        EXPECT_TRUE(configure->isEnabled());
        whenModal([](QWidget* graphDialog) {
            auto* rows = graphDialog->findChild<MUserGraphElementListWidget*>("questionElements");
            ASSERT_NE(rows, nullptr);
            // The graph dialog's first command row gets "x^2" and its x maximum gets 5; after OK,
            // both must be in the editor's record.
            QTest::keyClicks(rows->rows().at(0)->findChild<QLineEdit*>("text"), "x^2");
            auto* xMax = graphDialog->findChild<QSpinBox*>("xMax");
            ASSERT_NE(xMax, nullptr);
            xMax->setValue(5);
            graphDialog->findChild<QDialogButtonBox*>("buttonBox")
                ->button(QDialogButtonBox::Ok)
                ->click();
        });
        configure->click();
        EXPECT_EQ(dialog->record.m_questionGraph.questionElements.elementAt(0)->command(),
                  CString("x^2"));
        EXPECT_EQ(dialog->record.m_questionGraph.settings.xMax(), 5);

        dialog->findChild<QRadioButton*>("multipleChoice")->click();
        waitForSamples(*dialog);
        driven = true;
        dialog->findChild<QPushButton*>("ok")->click();
    });
    // Activating the row opens the editor modally; the handler above runs inside this call and
    // sets driven only if it reached the end.
    window->on_listWidget_itemActivated(row);
    ASSERT_TRUE(driven);
    ASSERT_EQ(document().setCount(), 1);
    auto* set = dynamic_cast<MCustomQuestionGenerator*>(document().setAt(0));
    ASSERT_NE(set, nullptr);
    EXPECT_EQ(set->record.m_strQuestion.toQString(),
              QString::fromUtf8("How far is 3 km in metres? \u00B1[root( 3, x )]"));
    EXPECT_EQ(set->record.m_bQuestionHasGraph, 1);
    ASSERT_EQ(set->questionCount(), 1);
    const auto* q = dynamic_cast<const MExpQuestion*>(set->questionAt(0));
    ASSERT_NE(q, nullptr);
    EXPECT_EQ(q->answerFormat(), 8);
    EXPECT_EQ(q->numChoices(), 3);
    EXPECT_TRUE(q->containsGraphic()) << "the graph is part of the question";
    EXPECT_EQ(q->placement().page, 1) << "the question is laid out on the first page";
    // The question's height must exceed 1440 layout units, one inch by the page-setup test's
    // scale, to make room for the graph.
    EXPECT_GT(q->placement().height, 1440) << "with room for its graph";
    EXPECT_TRUE(window->isWindowModified());

    // Saved and opened again: the same worksheet and the same set.
    QTemporaryDir dir;
    const QString path = dir.filePath("own.qd-trv");
    ASSERT_TRUE(window->saveToFile(path));
    const QString before = worksheet(document());
    // The file bytes and the set's option bytes are kept so the reopened document can be compared
    // exactly.
    const QByteArray bytes = document().fileBytes();
    // The qualified call MGenerator::optionBytes uses the base-class version even though the set
    // is a derived type.
    const QByteArray options = set->MGenerator::optionBytes();
    document().reset();
    ASSERT_TRUE(window->openFile(path));
    EXPECT_EQ(worksheet(document()), before);
    EXPECT_EQ(document().fileBytes(), bytes);
    set = dynamic_cast<MCustomQuestionGenerator*>(document().setAt(0));
    ASSERT_NE(set, nullptr);
    EXPECT_EQ(set->MGenerator::optionBytes(), options);

    // The page view's edit action opens the set's own editor; Cancel changes
    // nothing.
    MScreenAssignment* view = window->pageView();
    view->selectQuestionsExclusive({set->questionAt(0)});
    // The context menu is prepared for the current selection before the edit action's state is
    // read.
    view->prepareQuestionContextMenu();
    QAction* edit = view->questionAction(MScreenAssignment::kEdit);
    ASSERT_TRUE(edit->isEnabled());
    const int undo = window->undoCount();
    whenModal([](QWidget* modal) {
        EXPECT_EQ(field(modal, "answerText")->toPlainText(), QStringLiteral("[3000] m"));
        // The handler types into the answer and then rejects; the set's options, the worksheet and
        // the undo count must all stay unchanged.
        QTest::keyClicks(field(modal, "answerText"), "etres");
        qobject_cast<QDialog*>(modal)->reject();
    });
    edit->trigger();
    EXPECT_EQ(set->MGenerator::optionBytes(), options);
    EXPECT_EQ(worksheet(document()), before);
    EXPECT_EQ(window->undoCount(), undo);
}

TEST_F(MainWindowTest, AnotherSetsQuestionIsRewrittenFromThePageView)
{
    // Looks up a topic's generator class by name; the modal handler below asks for 2 questions and
    // accepts.
    const CRuntimeClass* topic = CRuntimeClass::FromName("MDegreesAndRadiansGeneratorTRV");
    ASSERT_NE(topic, nullptr);
    whenModal([](QWidget* modal) {
        auto* quantity = modal->findChild<QLineEdit*>("quantity");
        ASSERT_NE(quantity, nullptr);
        quantity->setText("2");
        modal->findChild<QPushButton*>("ok")->click();
    });
    window->addSetsOfTopic(topic);
    ASSERT_EQ(document().setCount(), 1);
    MGenerator* set = document().setAt(0);
    ASSERT_GE(set->questionCount(), 1);
    auto* q = dynamic_cast<MExpQuestion*>(set->questionAt(0));
    ASSERT_NE(q, nullptr);
    ASSERT_TRUE(canEditAsCustomQuestion(q));
    // The question and answer markup are kept so the test can check what the editor shows and what
    // an edit leaves alone.
    const CString markup = q->questionMarkup();
    const CString answer = q->choiceMarkup(q->answerIndex());

    MScreenAssignment* view = window->pageView();
    view->selectQuestionsExclusive({q});
    view->prepareQuestionContextMenu();
    QAction* edit = view->questionAction(MScreenAssignment::kEdit);
    ASSERT_TRUE(edit->isEnabled());

    // Cancel: untouched.
    const QString before = worksheet(document());
    const int undo = window->undoCount();
    whenModal([](QWidget* modal) { qobject_cast<QDialog*>(modal)->reject(); });
    edit->trigger();
    EXPECT_EQ(worksheet(document()), before);
    EXPECT_EQ(q->questionMarkup(), markup);
    // lastModified stays invalid after a cancelled edit; only the accepted edit below must stamp
    // it.
    EXPECT_FALSE(q->lastModified().isValid());
    EXPECT_EQ(window->undoCount(), undo);

    // OK: its markup came back, one undo step, the time stamped.
    bool driven = false;
    // markup and answer are captured by value because the handler runs later, inside
    // edit->trigger.
    whenModal([&driven, markup, answer](QWidget* modal) {
        EXPECT_EQ(field(modal, "questionText")->toPlainText(), markup.toQString());
        EXPECT_EQ(field(modal, "answerText")->toPlainText(), answer.toQString());
        field(modal, "questionText")->moveCursor(QTextCursor::End);
        QTest::keyClicks(field(modal, "questionText"), " Exactly.");
        driven = true;
        modal->findChild<QPushButton*>("ok")->click();
    });
    // The selection and the context menu are prepared again before the second trigger.
    view->selectQuestionsExclusive({q});
    view->prepareQuestionContextMenu();
    edit->trigger();
    ASSERT_TRUE(driven);
    EXPECT_TRUE(q->questionMarkup().toQString().endsWith(" Exactly."));
    // Only the question text was extended, so the answer choice must come back unchanged.
    EXPECT_EQ(q->choiceMarkup(q->answerIndex()), answer);
    EXPECT_TRUE(q->lastModified().isValid());
    EXPECT_EQ(window->undoCount(), undo + 1);
    EXPECT_TRUE(window->isWindowModified());
}

} // namespace custom_question_app_test
