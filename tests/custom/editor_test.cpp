/*
 * Drives the custom question editor dialog as a user would and checks what reaches the question
 * set or the edited question. editOptions and editQuestionAsCustom open the dialog modally and
 * block, so each test first queues its steps with whenModal. Those steps type into fields, click
 * buttons and close the dialog, and the test checks the record and questions once the call
 * returns. Reads of the preview wait for sample making to finish through waitForSamples. Other
 * tests cover example filling and drawing, the graph button pictures, and how many relayouts a
 * keystroke in a long text costs, timed against one relayout from layOutAgain.
 */
#include "custom/GraphButtonIcons.h"
#include "custom/MCustomQuestionGenerator.h"
#include "custom/MCustomQuestionOptions.h"
#include "custom/MResizingPlainTextEdit.h"

#include "Common/containers/MMathList.h"
#include "document/MAppContext.h"
#include "document/MExpQuestion.h"
#include "document/MPreferences.h"
#include "document/widgets/MPreviewWidget.h"
#include "support/CapturingReporter.h"
#include "support/cpu_time.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>

namespace editor_test {

namespace {

// Re-arms a 10 ms single-shot timer until some widget is the active modal one, then runs answer
// once and stops. After 30 s without a modal widget the polling stops and answer never runs.
void pollForModal(std::function<void(QWidget*)> answer, std::shared_ptr<QElapsedTimer> waited)
{
    // The lambda copies answer and the shared timer pointer, so both outlive this call and every
    // later poll measures from the same start.
    QTimer::singleShot(10, [answer, waited]() {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            answer(modal);
            return;
        }
        if (waited->elapsed() < 30000)
            pollForModal(answer, waited);
    });
}

// Runs `answer` on the modal dialog once it is open (polled every 10 ms).
void whenModal(std::function<void(QWidget*)> answer)
{
    // The timer starts when the steps are queued, before the blocking call opens the dialog, so
    // the 30 s bound counts from here.
    auto waited = std::make_shared<QElapsedTimer>();
    waited->start();
    pollForModal(std::move(answer), waited);
}

// Markup as a list writes it back.
CString markup(const char* text)
{
    MMathList list;
    // Expected texts go through the same parse and write as the editor's texts, so spacing the
    // list adds, as in [root( 3, x )], matches on both sides.
    list.setMarkup(CString(text), 8640, nullptr);
    return list.toMarkup();
}

void waitForSamples(const MQueryOptions& dialog)
{
    // Waits up to 60 s for updatingExamples to turn false, so a later read of the preview does not
    // see a question from before the last change.
    EXPECT_TRUE(QTest::qWaitFor([&dialog] { return !dialog.updatingExamples(); }, 60000));
}

const MExpQuestion* previewQuestion(const MQueryOptions& dialog)
{
    waitForSamples(dialog);
    // Returns null when there is no preview widget or it shows nothing. Otherwise it returns the
    // first preview's question, cast to MExpQuestion, which is null for any other type.
    if (dialog.previewWidget == nullptr || dialog.previewWidget->count() == 0)
        return nullptr;
    return dynamic_cast<const MExpQuestion*>(dialog.previewWidget->widgetAt(0)->question());
}

// Counts how often a plain text field's text is laid out again: its layout
// reports each block it lays out anew, as that block or (when the text's
// height changed) as the whole text.
class LayoutReports
{
public:
    // Both layout signals raise the same count. A relayout reported once for the whole text and
    // one reported for a single block each add one.
    explicit LayoutReports(const QPlainTextEdit& field)
    {
        QAbstractTextDocumentLayout* layout = field.document()->documentLayout();
        m_connections[0] =
            QObject::connect(layout, &QAbstractTextDocumentLayout::update, [this] { ++m_count; });
        m_connections[1] = QObject::connect(layout, &QAbstractTextDocumentLayout::updateBlock,
                                            [this] { ++m_count; });
    }
    // Disconnecting here stops the lambdas, which capture this, from running on a counter that no
    // longer exists.
    ~LayoutReports()
    {
        for (const QMetaObject::Connection& connection : m_connections)
            QObject::disconnect(connection);
    }
    // Copying is removed because the connections capture this. A copy would count nothing, while
    // its destructor would cut the original's connections.
    LayoutReports(const LayoutReports&) = delete;
    LayoutReports& operator=(const LayoutReports&) = delete;

    int count() const { return m_count; }

private:
    int m_count = 0;
    QMetaObject::Connection m_connections[2];
};

// The work of laying out the field's first line once more as the field
// does: its text, its formats, its options and its width.
void layOutAgain(const QPlainTextEdit& field)
{
    // Builds a fresh QTextLayout from the first block's text, formats and options, and lays it out
    // at the shown first line's width. The timed work matches one relayout of that line and leaves
    // the field itself untouched.
    const QTextBlock block = field.document()->firstBlock();
    const QTextLayout* shown = block.layout();
    // Inside this void helper the ASSERT returns early when the block has not been laid out yet,
    // so lineAt(0) is never read from an empty layout.
    ASSERT_GT(shown->lineCount(), 0);
    QTextLayout layout(block.text(), field.document()->defaultFont());
    layout.setFormats(shown->formats());
    layout.setTextOption(shown->textOption());
    const qreal width = shown->lineAt(0).width();
    layout.beginLayout();
    // createLine returns an invalid line once all the text is placed, which ends the loop.
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine())
        line.setLineWidth(width);
    layout.endLayout();
}

// number is passed to applyExample. A null question means that example's text is not compared.
struct ExampleCase
{
    int number;
    int shownChoices; // 0: free response
    const char* question;
};

// One dialog serves all ten examples. Before each one, the format flag and the answer graph flag
// are set to 1, so the checks show that applyExample keeps the first and clears the second. Only
// example 10 turns on a question graph, and only its question has a work shape. It still comes out
// free response with the multiple-choice flag set.
TEST(CustomEditor, ExamplesFillTheTextsAndMakeTheirQuestions)
{
    const ExampleCase cases[] = {
        {1, 5, "If today were Friday, then what day would it be in 100 days?"},
        {2, 5,
         "A group of friends goes to a baseball game.  They sit in seats 57 through 70.  "
         "How many are in the group?"},
        {3, 2, "[-2] is an example of a whole number."},
        {4, 5, nullptr},
        {5, 5, nullptr},
        {6, 5, "What are the odd coefficients of [2xxx + 9y + 7 + x]"},
        {7, 3, nullptr},
        {8, 2, "[4] is between [-sqrt(9)] and [3^2]"},
        {9, 4, "In what quadrant is [(-2, 10)]?"},
        {10, 0, "Draw the image of the circle after reflecting it across the line given."},
    };
    const int saved = appContext().preferences().numChoices;
    // With numChoices at 5, any shown count below 5 (2, 3 or 4 here) comes from the example's own
    // choices.
    appContext().preferences().numChoices = 5;
    MCustomQuestionGenerator set;
    MCustomQuestionOptions* dialog = set.ensureDialog();
    ASSERT_NE(dialog, nullptr);
    for (const ExampleCase& c : cases) {
        SCOPED_TRACE(c.number);
        dialog->record.m_bMultipleChoice = 1;
        dialog->record.m_bAnswerHasGraph = 1;
        dialog->applyExample(c.number);
        if (c.question) {
            EXPECT_EQ(dialog->record.m_strQuestion, CString(c.question));
        }
        EXPECT_EQ(dialog->record.m_bMultipleChoice, 1) << "examples keep the format";
        EXPECT_EQ(dialog->record.m_bAnswerHasGraph, 0);
        EXPECT_EQ(dialog->record.m_bQuestionHasGraph, c.number == 10 ? 1 : 0);
        std::unique_ptr<MQuestion> made(set.makeQuestion());
        auto* q = dynamic_cast<MExpQuestion*>(made.get());
        ASSERT_NE(q, nullptr);
        if (c.shownChoices == 0) {
            EXPECT_EQ(q->answerFormat(), 9);
        } else {
            EXPECT_EQ(q->answerFormat(), 8);
            EXPECT_EQ(q->numChoices(), c.shownChoices);
        }
        EXPECT_EQ(q->workShape() != nullptr, c.number == 10) << "only #10 has a graph";
    }
    appContext().preferences().numChoices = saved;
}

TEST(CustomEditor, ExampleDrawsNeverRepeatTheLastTwo)
{
    // The first two draws must already differ. Each of the 300 draws that follow must lie in 1 to
    // 10 and must not equal either of the two before it.
    int before = MCustomQuestionOptions::drawExampleNumber();
    int last = MCustomQuestionOptions::drawExampleNumber();
    EXPECT_NE(before, last);
    for (int i = 0; i < 300; ++i) {
        const int n = MCustomQuestionOptions::drawExampleNumber();
        ASSERT_GE(n, 1);
        ASSERT_LE(n, 10);
        ASSERT_NE(n, last);
        ASSERT_NE(n, before);
        before = last;
        last = n;
    }
}

// The editor from the topic row's class, typed into, with a template
// inserted from the Math menu; OK puts the question in the set.
TEST(CustomEditor, TypedQuestionWithInsertedTemplateLandsInTheSet)
{
    const int saved = appContext().preferences().numChoices;
    appContext().preferences().numChoices = 5;
    std::unique_ptr<CObject> made(
        CRuntimeClass::FromName("MCustomQuestionGenerator")->CreateObject());
    auto* set = dynamic_cast<MCustomQuestionGenerator*>(made.get());
    ASSERT_NE(set, nullptr);
    bool driven = false;
    // The steps are queued before editOptions below, which blocks in the dialog's event loop. The
    // polling timer fires inside that loop.
    whenModal([&driven](QWidget* modal) {
        auto* dialog = qobject_cast<MCustomQuestionOptions*>(modal);
        ASSERT_NE(dialog, nullptr);
        // Making the dialog the active window lets the question field receive focus, which the
        // wait below needs before any typing.
        QApplication::setActiveWindow(dialog);
        QWidget* question = dialog->findChild<QWidget*>("questionText");
        EXPECT_TRUE(QTest::qWaitFor([question] { return question->hasFocus(); }, 5000));
        QTest::keyClicks(question, "Simplify ");
        QTest::keyClicks(dialog->findChild<QWidget*>("answerText"), "[x+1]");
        QTest::keyClicks(dialog->findChild<QWidget*>("choiceAText"), "[x-1]");
        QTest::keyClicks(dialog->findChild<QWidget*>("choiceBText"), "[2x]");
        // Opening a menu takes the focus from the field typed in last: the
        // template goes there.
        dialog->textField(0)->setFocus();
        dialog->textField(0)->moveCursor(QTextCursor::End);
        dialog->findChild<QPushButton*>("insertMath")->setFocus();
        QApplication::processEvents();
        // Focus has moved to the insert button, but lastFocusedField still names field 0.
        // insertMathAction puts the template there and hands the focus back, as the next check
        // shows.
        EXPECT_EQ(dialog->lastFocusedField(), dialog->textField(0));
        QMenu* math = dialog->insertMenus().mathMenu();
        ASSERT_NE(math, nullptr);
        // The action is found by position: action 1 of the submenu at entry 3 of the Math menu.
        // The expected question text shows it appends root( 3, x ) to the typed words.
        QAction* cubeRoot = math->actions().at(3)->menu()->actions().at(1);
        dialog->insertMathAction(cubeRoot);
        EXPECT_EQ(QApplication::focusWidget(), dialog->textField(0));
        // Choosing multiple choice makes the preview produce a question with choices, which the
        // checks read after samples are done.
        dialog->findChild<QRadioButton*>("multipleChoice")->click();
        const MExpQuestion* preview = previewQuestion(*dialog);
        EXPECT_NE(preview, nullptr);
        if (preview) {
            EXPECT_EQ(preview->answerIndex(), 0) << "the preview keeps the answer first";
            EXPECT_EQ(preview->question().toMarkup(), markup("Simplify [root( 3, x )]"));
        }
        driven = true;
        dialog->findChild<QPushButton*>("ok")->click();
    });
    // editOptions returns 1 after OK. With an answer and two wrong choices typed, the set holds
    // one question of format 8 with three choices, even though numChoices is 5.
    EXPECT_EQ(set->editOptions(true, 0, 1, CString("Add && Continue")), 1);
    EXPECT_TRUE(driven);
    EXPECT_EQ(set->record.m_strQuestion, CString("Simplify [root( 3, x )]"));
    EXPECT_EQ(set->record.m_bMultipleChoice, 1);
    ASSERT_EQ(set->questionCount(), 1);
    const auto* q = dynamic_cast<const MExpQuestion*>(set->questionAt(0));
    ASSERT_NE(q, nullptr);
    EXPECT_EQ(q->answerFormat(), 8);
    EXPECT_EQ(q->numChoices(), 3);
    EXPECT_EQ(q->choiceMarkup(q->answerIndex()), markup("[x+1]"));

    // Reopened and cancelled: the set is as it was.
    const QByteArray before = set->MGenerator::optionBytes();
    whenModal([](QWidget* modal) {
        // Text typed into the answer before rejecting must not reach the record, so the stored
        // bytes and the question count stay the same.
        QTest::keyClicks(modal->findChild<QWidget*>("answerText"), "changed");
        qobject_cast<QDialog*>(modal)->reject();
    });
    EXPECT_EQ(set->editOptions(true, 0, 1, CString("Add && Continue")), 0);
    EXPECT_EQ(set->MGenerator::optionBytes(), before);
    EXPECT_EQ(set->questionCount(), 1);
    appContext().preferences().numChoices = saved;
}

// Builds a question outside any custom set, with four choices. Since i == 2 marks the answer, [45]
// is the answer and [60], [30] and [90] are wrong.
std::unique_ptr<MExpQuestion> questionWithChoices()
{
    auto q = std::make_unique<MExpQuestion>();
    MMathList text;
    text.setMarkup(CString("Convert [PI/3] to degrees."), 8640, nullptr);
    q->setQuestion(text);
    q->setAnswerFormat(8);
    q->setMaxChoices(4);
    const char* choices[4] = {"[60]", "[30]", "[45]", "[90]"};
    for (int i = 0; i < 4; ++i) {
        MMathList choice;
        choice.setMarkup(CString(choices[i]), 8640, nullptr);
        q->addChoice(i, choice, i == 2);
    }
    return q;
}

TEST(CustomEditor, RewritesAnotherSetsQuestion)
{
    std::unique_ptr<MExpQuestion> q = questionWithChoices();
    // editQuestionAsCustom opens the editor on an existing question. It returns false on cancel
    // and leaves the question alone, and returns true on OK after writing the edited text back.
    ASSERT_TRUE(canEditAsCustomQuestion(q.get()));
    const CString answer = q->choiceMarkup(q->answerIndex());

    // Cancel leaves it untouched.
    whenModal([](QWidget* modal) {
        QTest::keyClicks(modal->findChild<QWidget*>("questionText"), " more");
        qobject_cast<QDialog*>(modal)->reject();
    });
    EXPECT_FALSE(editQuestionAsCustom(q.get()));
    EXPECT_EQ(q->questionMarkup(), markup("Convert [PI/3] to degrees."));

    bool driven = false;
    whenModal([&driven, answer](QWidget* modal) {
        auto* dialog = qobject_cast<MCustomQuestionOptions*>(modal);
        ASSERT_NE(dialog, nullptr);
        // The answer fills field 1, and the wrong choices fill fields 2 to 4 in their order with
        // the answer taken out: [60], [30], [90]. Field 5 stays empty because the question allows
        // four choices.
        EXPECT_EQ(dialog->textField(0)->toPlainText(),
                  markup("Convert [PI/3] to degrees.").toQString());
        EXPECT_EQ(dialog->textField(1)->toPlainText(), answer.toQString());
        EXPECT_EQ(dialog->textField(2)->toPlainText(), markup("[60]").toQString());
        EXPECT_EQ(dialog->textField(4)->toPlainText(), markup("[90]").toQString());
        EXPECT_EQ(dialog->textField(5)->toPlainText(), QString()) << "beyond the maximum";
        // When editing another set's question, the example, directions, graph and wrapping
        // controls are hidden, and the wrapping combo still holds index 1.
        for (const char* hidden : {"example", "directions", "addGraph", "configGraph",
                                   "answerHasGraph", "choiceDConfigGraph", "wrapping"})
            EXPECT_FALSE(dialog->findChild<QWidget*>(hidden)->isVisible()) << hidden;
        EXPECT_EQ(dialog->findChild<QComboBox*>("wrapping")->currentIndex(), 1);
        dialog->textField(0)->moveCursor(QTextCursor::End);
        QTest::keyClicks(dialog->textField(0), " Show work.");
        driven = true;
        dialog->findChild<QPushButton*>("ok")->click();
    });
    EXPECT_TRUE(editQuestionAsCustom(q.get()));
    EXPECT_TRUE(driven);
    EXPECT_EQ(q->questionMarkup(), markup("Convert [PI/3] to degrees. Show work."));
    EXPECT_EQ(q->answerFormat(), 8);
    EXPECT_EQ(q->choiceMarkup(q->answerIndex()), answer);
}

// OK and Add && Continue refuse text that would print as typed, and say
// which text and where; once it reads, OK closes.
TEST(CustomEditor, OkNamesTheTextThatCannotBeReadAndStaysOpen)
{
    // The reporter captures the texts the dialog reports instead of showing them. It is detached
    // at the end of the test.
    CapturingReporter reporter;
    appContext().setReporter(&reporter);
    std::unique_ptr<CObject> made(
        CRuntimeClass::FromName("MCustomQuestionGenerator")->CreateObject());
    auto* set = dynamic_cast<MCustomQuestionGenerator*>(made.get());
    ASSERT_NE(set, nullptr);
    bool driven = false;
    whenModal([&driven, &reporter](QWidget* modal) {
        auto* dialog = qobject_cast<MCustomQuestionOptions*>(modal);
        ASSERT_NE(dialog, nullptr);
        dialog->textField(0)->setPlainText("Simplify.\nsimplify [(x^2-9)/(x-3]");
        dialog->textField(1)->setPlainText("[x+3]");
        dialog->textField(2)->setPlainText("[theta = pi/3, 2pi/3]");
        for (const char* button : {"ok", "addContinue"}) {
            reporter.clear();
            // done is called directly with each result code, so the OK path and the Add &&
            // Continue path each meet the same refusal. The dialog must stay open with exactly one
            // report each time.
            dialog->done(QString(button) == "ok" ? QDialog::Accepted
                                                 : MQueryOptions::kAddAndContinue);
            EXPECT_TRUE(dialog->isVisible()) << button;
            ASSERT_EQ(reporter.texts.size(), 1) << button;
            const QString told = reporter.texts[0];
            EXPECT_TRUE(told.contains("Question, line 2, column 10: [(x^2-9)/(x-3]")) << told.toStdString();
            EXPECT_TRUE(told.contains("Choice A, line 1, column 1: [theta = pi/3, 2pi/3]"))
                << told.toStdString();
            EXPECT_FALSE(told.contains("Answer")) << told.toStdString();
        }
        // The first such text is selected for the teacher.
        EXPECT_EQ(dialog->textField(0)->textCursor().selectedText(),
                  QStringLiteral("[(x^2-9)/(x-3]"));
        // With both texts fixed, clicking OK closes the dialog with no report, and editOptions
        // returns 1 with the corrected question stored.
        dialog->textField(0)->setPlainText("Simplify [(x^2-9)/(x-3)]");
        dialog->textField(2)->setPlainText("[x-3]");
        reporter.clear();
        driven = true;
        dialog->findChild<QPushButton*>("ok")->click();
        EXPECT_TRUE(reporter.texts.isEmpty());
    });
    EXPECT_EQ(set->editOptions(true, 0, 1, CString("Add && Continue")), 1);
    EXPECT_TRUE(driven);
    EXPECT_EQ(set->record.m_strQuestion, CString("Simplify [(x^2-9)/(x-3)]"));
    appContext().setReporter(nullptr);
}

// The graph buttons show drawn pictures at both densities, none of them a
// stand-in text.
TEST(CustomEditor, GraphButtonsShowTheirPictures)
{
    // Counts the pixels whose alpha exceeds 64 and takes their bounding box, so faint antialiased
    // edges do not count as ink.
    auto inkOf = [](const QImage& image) {
        QRect box;
        int count = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                if (qAlpha(image.pixel(x, y)) > 64) {
                    box |= QRect(x, y, 1, 1);
                    ++count;
                }
            }
        }
        return std::make_pair(box, count);
    };
    const GraphButtonPicture kinds[] = {GraphButtonPicture::AddGraph,
                                        GraphButtonPicture::ConfigureGraph};
    QImage single[2];
    for (int k = 0; k < 2; ++k) {
        SCOPED_TRACE(k);
        // Ratio 1 must give 16 × 16, and ratio 2 must give 32 × 32 with a device pixel ratio of 2.
        single[k] = graphButtonImage(kinds[k], 1);
        const QImage dense = graphButtonImage(kinds[k], 2);
        ASSERT_EQ(single[k].size(), QSize(16, 16));
        ASSERT_EQ(dense.size(), QSize(32, 32));
        EXPECT_EQ(dense.devicePixelRatio(), 2.0);
        const auto [box, count] = inkOf(single[k]);
        const auto [denseBox, denseCount] = inkOf(dense);
        // Most of the square is used, and the dense picture is the same one
        // drawn finer: about four times the ink.
        EXPECT_GE(box.width(), 12);
        EXPECT_GE(box.height(), 12);
        EXPECT_GT(count, 30);
        EXPECT_NEAR(double(denseCount) / count, 4.0, 1.2);
        // Half the dense box's centre must fall within 1.5 pixels of the single box's centre, so
        // the finer picture is not shifted.
        EXPECT_NEAR(denseBox.center().x() / 2.0, box.center().x(), 1.5);
    }
    // The add and configure kinds must draw different pictures.
    EXPECT_NE(single[0], single[1]);

    MCustomQuestionOptions dialog;
    const QList<QToolButton*> buttons = dialog.findChildren<QToolButton*>();
    int graphButtons = 0;
    // Graph buttons are picked by object name: names ending in HasGraph or ConfigGraph, plus
    // addGraph and configGraph. Exactly 12 must be found, each icon-only with a tooltip and both
    // icon sizes.
    for (QToolButton* button : buttons) {
        const QString name = button->objectName();
        if (!name.endsWith("HasGraph") && !name.endsWith("ConfigGraph") && name != "addGraph" &&
            name != "configGraph")
            continue;
        SCOPED_TRACE(name.toStdString());
        ++graphButtons;
        EXPECT_FALSE(button->icon().isNull());
        EXPECT_EQ(button->toolButtonStyle(), Qt::ToolButtonIconOnly);
        EXPECT_NE(button->text(), QStringLiteral("+"));
        EXPECT_FALSE(button->toolTip().isEmpty());
        EXPECT_EQ(button->icon().availableSizes(), (QList<QSize>{QSize(16, 16), QSize(32, 32)}));
    }
    EXPECT_EQ(graphButtons, 12);

    // Screenshots are written only when MT_SCREENSHOT_DIR is set. Otherwise the test ends after
    // the checks above.
    const QString folder = qEnvironmentVariable("MT_SCREENSHOT_DIR");
    if (!folder.isEmpty()) {
        dialog.findChild<QToolButton*>("addGraph")->setChecked(true);
        dialog.show();
        QDir().mkpath(folder);
        EXPECT_TRUE(dialog.grab().save(QDir(folder).filePath("editor_graph_buttons.png")));
        for (int ratio : {1, 2}) {
            // Each strip is 40 × 18 units at the given ratio, holding the two pictures 21 units
            // apart from 1 unit in. It is then scaled by 8 / ratio, so both files come out 320 ×
            // 144 pixels.
            QImage strip(40 * ratio, 18 * ratio, QImage::Format_ARGB32_Premultiplied);
            strip.fill(Qt::white);
            QPainter painter(&strip);
            for (int k = 0; k < 2; ++k) {
                QImage picture = graphButtonImage(kinds[k], ratio);
                // A device pixel ratio of 1 makes drawImage copy the picture pixel for pixel
                // instead of at half its size for ratio 2.
                picture.setDevicePixelRatio(1);
                painter.drawImage(QPoint((1 + 21 * k) * ratio, ratio), picture);
            }
            painter.end();
            EXPECT_TRUE(
                strip.scaled(strip.size() * (8 / ratio))
                    .save(QDir(folder).filePath(QString("graph_buttons_%1x.png").arg(ratio))));
        }
    }
}

TEST(CustomEditor, LongTypedTextStaysAsTypedAndBounded)
{
    // Each of the six fields in turn receives 200 "[" and 20 × 1024 "x", then takes five single
    // keystrokes. Each keystroke may cause only one or two layout reports, and must cost less
    // processor time than six relayouts of the first line.
    MCustomQuestionGenerator set;
    MCustomQuestionOptions* dialog = set.ensureDialog();
    // optionsToDialog fills the dialog from the record before it is shown and sample making
    // starts.
    set.optionsToDialog();
    dialog->quantity = 1;
    dialog->show();
    waitForSamples(*dialog);
    const QString pasted = QString("[").repeated(200) + QString("x").repeated(20 * 1024);
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        MResizingPlainTextEdit* field = dialog->textField(i);
        field->setPlainText(pasted);
        waitForSamples(*dialog);
        // The long line is laid out again once for the typed letter and
        // once for the highlighter's new formats: never for each piece of
        // the text, nor for each reading of it. The processor time of a
        // keystroke (the sample is made on a thread of its own) is a few
        // such layouts, timed in the same run, whatever the machine's load.
        const LayoutReports reports(*field);
        int mostLayouts = 0;
        // A value of -1 means no time has been taken yet, so the first keystroke's time becomes
        // the quickest.
        double quickestMs = -1;
        for (int k = 0; k < 5; ++k) {
            waitForSamples(*dialog);
            const int before = reports.count();
            const double ms = cpuTime::threadMsOf([field] { QTest::keyClicks(field, "y"); });
            // The count difference across one key click is the number of layout reports that
            // keystroke caused. The largest over five clicks is the one checked.
            mostLayouts = std::max(mostLayouts, reports.count() - before);
            quickestMs = quickestMs < 0 ? ms : std::min(quickestMs, ms);
        }
        waitForSamples(*dialog);
        // The yardstick is the quickest of three relayouts, taken after samples settle, so both
        // times are measured in the same run and conditions.
        const double layoutMs = cpuTime::quickestThreadMsOf(3, [field] { layOutAgain(*field); });
        EXPECT_GE(mostLayouts, 1);
        EXPECT_LE(mostLayouts, 2);
        EXPECT_LT(quickestMs, 6 * layoutMs) << "one layout takes " << layoutMs << " ms";
        // Both times go into the test report as whole milliseconds, one pair of properties for
        // each field index.
        RecordProperty("keystrokeCpuMs" + std::to_string(i), int(quickestMs));
        RecordProperty("layoutCpuMs" + std::to_string(i), int(layoutMs));
        // The pasted 200 + 20480 = 20680 characters plus five typed letters must give 20685, so
        // none were dropped or merged.
        EXPECT_EQ(field->toPlainText().size(), pasted.size() + 5) << "the text is kept as typed";
        field->clear();
    }
    dialog->hide();
}

} // namespace

} // namespace editor_test
