// A teacher's first worksheet, end to end, in the real window with the real
// dialogs: a topic row opens its options dialog, multiple choice and ten
// questions give a set whose questions and choices land on the pages, the
// answers show in red, "Print to PDF" writes the worksheet and its answer
// key (read back with poppler's pdftotext and pdfinfo), the file saves and
// reopens into the same document, and a change of the set's options is
// undone. Each topic is one row of the table at the end; a topic whose
// generator has not landed yet is skipped.

#include "app_support.h"

#include "Common/MMathObject.h"
#include "app/MPrintOptionsDlg.h"
#include "app/MScreenAssignment.h"
#include "app/MScreenPage.h"
#include "app/MainWindowForm.h"
#include "document/MDocument.h"
#include "document/MExpQuestion.h"
#include "document/MGenerator.h"
#include "document/ProgramInfo.h"
#include "document/widgets/MPreviewWidget.h"
#include "document/widgets/MQueryOptions.h"
#include "document/widgets/modal_driver.h"
#include "util/core/Random.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>

namespace worksheet_walkthrough_test {

namespace {

struct TopicWalk
{
    // The row's title as the topic list shows it.
    const char* title;
    // Option controls (object names) clicked in its dialog after multiple
    // choice, for a topic whose defaults are not what the walk shows.
    std::vector<const char*> clicks;
    // Whether every question carries a figure.
    bool figures;
};

void PrintTo(const TopicWalk& walk, std::ostream* out)
{
    *out << walk.title;
}

// Clicks a radio button or check box on its indicator, as a mouse does.
void clickOption(QAbstractButton* button)
{
    QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, QPoint(6, button->height() / 2));
}

// The options dialog once its samples are made; null for another dialog.
MQueryOptions* readyOptions(QWidget* w)
{
    auto* dialog = qobject_cast<MQueryOptions*>(w);
    return dialog && !dialog->updatingExamples() ? dialog : nullptr;
}

QList<const MQuestion*> samplesShown(const MQueryOptions& dialog)
{
    QList<const MQuestion*> shown;
    for (int i = 0; i < dialog.previewWidget->count(); ++i)
        if (const MQuestion* q = dialog.previewWidget->widgetAt(i)->question())
            shown << q;
    return shown;
}

// The plain-text items a question text begins with, whitespace folded.
QString leadingText(const MMathList& list)
{
    QString text;
    for (int i = 0; i < list.getCount(); ++i) {
        const MMathObject* item = list.getAt(i);
        if (!item || item->kind() != MMathObject::TextKind)
            break;
        text += item->plainText().toQString();
    }
    return text.simplified();
}

// Pixels of the page's rendering inside a question's placement that pass
// the test.
int pixelsInPlacement(MScreenPage* page, const MQuestion* question,
                      const std::function<bool(QRgb)>& test)
{
    const CRect r = question->placement().toRect();
    const QPoint topLeft = page->layoutToPixel(CPoint(r.left, r.top));
    const QPoint bottomRight = page->layoutToPixel(CPoint(r.right, r.bottom));
    const QRect box = QRect(topLeft, bottomRight).normalized();
    const QImage image = page->pixmap().toImage();
    const qreal ratio = page->devicePixelRatioUsed();
    const QRect pixels(QPoint(qRound(box.left() * ratio), qRound(box.top() * ratio)),
                       QPoint(qRound(box.right() * ratio), qRound(box.bottom() * ratio)));
    int count = 0;
    for (int y = pixels.top(); y <= pixels.bottom() && y < image.height(); ++y)
        for (int x = pixels.left(); x <= pixels.right() && x < image.width(); ++x)
            count += test(image.pixel(x, y)) ? 1 : 0;
    return count;
}

bool isInk(QRgb c)
{
    return qGray(c) < 128;
}

bool isRed(QRgb c)
{
    return qRed(c) > 180 && qGreen(c) < 90 && qBlue(c) < 90;
}

// Answers every message box that opens while it lives, keeping the texts:
// the walk expects none.
class MessageCatcher : public QObject
{
public:
    MessageCatcher()
    {
        m_timer.setInterval(10);
        connect(&m_timer, &QTimer::timeout, this, [this]() {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                texts << box->text();
                box->done(QMessageBox::Ok);
            }
        });
        m_timer.start();
    }
    QStringList texts;

private:
    QTimer m_timer;
};

class WorksheetWalkthrough : public MainWindowTest, public ::testing::WithParamInterface<TopicWalk>
{
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        ASSERT_FALSE(QStandardPaths::findExecutable("pdftotext").isEmpty())
            << "pdftotext is missing: install poppler-utils (scripts/install-deps.sh does)";
        ASSERT_FALSE(QStandardPaths::findExecutable("pdfinfo").isEmpty())
            << "pdfinfo is missing: install poppler-utils (scripts/install-deps.sh does)";
        ASSERT_TRUE(folder.isValid());
        runtimeSrand(20261214);
        window->resize(1280, 800);
        window->show();
        processEvents();
    }

    void TearDown() override
    {
        window->hide();
        MainWindowTest::TearDown();
    }

    // The row of the title in either order of the topic list, found by
    // typing it into the filter as a teacher would; null when no row has it.
    QListWidgetItem* findTopicRow(const QString& title)
    {
        MainWindowForm& f = window->form();
        for (int order : {0, 1}) {
            f.listOrder->setCurrentIndex(order);
            search(title);
            for (int i = 0; i < f.listWidget->count(); ++i) {
                QListWidgetItem* row = f.listWidget->item(i);
                if (row->text().trimmed() == title)
                    return row;
            }
        }
        return nullptr;
    }

    // A modal file dialog answered with a path.
    static bool chooseFile(QWidget* w, const QString& path)
    {
        auto* files = qobject_cast<QFileDialog*>(w);
        if (!files)
            return false;
        files->setDirectory(QFileInfo(path).absolutePath());
        files->selectFile(QFileInfo(path).fileName());
        static_cast<QDialog*>(files)->accept();
        return true;
    }

    QTemporaryDir folder;
};

} // namespace

TEST_P(WorksheetWalkthrough, ATopicBecomesAPrintedSavedAndEditedWorksheet)
{
    const TopicWalk& walk = GetParam();
    const QString title = QString::fromUtf8(walk.title);
    MainWindowForm& f = window->form();

    // The topic row, and its class.
    QListWidgetItem* row = findTopicRow(title);
    ASSERT_NE(row, nullptr) << "the topic list has no row \"" << walk.title << "\"";
    const auto* topic = static_cast<const CRuntimeClass*>(row->data(Qt::UserRole).value<void*>());
    if (!topic)
        GTEST_SKIP()
            << "\"" << walk.title
            << "\" is not registered as a topic in this build: its generator has not landed yet";

    // A double-click opens the options dialog: its samples show, multiple
    // choice and ten questions are chosen, OK makes the set.
    ModalDriver driver;
    int samplesBefore = 0;
    QList<int> sampleFormats;
    driver.then([&](QWidget* w) {
        MQueryOptions* dialog = readyOptions(w);
        if (!dialog)
            return false;
        samplesBefore = samplesShown(*dialog).size();
        clickOption(dialog->findChild<QAbstractButton*>("multipleChoice"));
        for (const char* name : walk.clicks) {
            auto* control = dialog->findChild<QAbstractButton*>(name);
            EXPECT_NE(control, nullptr) << name;
            if (control)
                clickOption(control);
        }
        // The samples of the new options are made on their own thread.
        EXPECT_TRUE(QTest::qWaitFor([dialog] { return !dialog->updatingExamples(); }, 30000));
        for (const MQuestion* q : samplesShown(*dialog))
            sampleFormats << q->answerFormat();
        dialog->quantityEdit->selectAll();
        QTest::keyClicks(dialog->quantityEdit, "10");
        EXPECT_TRUE(dialog->okButton->isEnabled());
        QTest::mouseClick(dialog->okButton, Qt::LeftButton);
        return true;
    });
    f.listWidget->scrollToItem(row);
    const QPoint centre = f.listWidget->visualItemRect(row).center();
    // A double-click: the first click presses the row, the second's event
    // is the double-click.
    QTest::mouseClick(f.listWidget->viewport(), Qt::LeftButton, Qt::NoModifier, centre);
    QTest::mouseDClick(f.listWidget->viewport(), Qt::LeftButton, Qt::NoModifier, centre);
    processEvents();
    ASSERT_TRUE(driver.done()) << "the options dialog did not open";
    EXPECT_GE(samplesBefore, 1) << "the dialog showed no samples";
    EXPECT_FALSE(sampleFormats.isEmpty());
    for (int format : sampleFormats)
        EXPECT_EQ(format, MQuestion::kMultipleChoice) << "samples follow the question type";

    ASSERT_EQ(document().setCount(), 1);
    MGenerator* set = document().setAt(0);
    EXPECT_EQ(set->GetRuntimeClass()->className(), topic->className());
    ASSERT_EQ(set->questionCount(), 10);
    EXPECT_EQ(f.currentGenerators->count(), 1);
    EXPECT_TRUE(window->isWindowModified());
    const CString directions = set->effectiveDirections();
    EXPECT_FALSE(directions.IsEmpty());
    EXPECT_NE(directions, CString("DIRECTIONS NOT SET"));
    for (int i = 0; i < set->questionCount(); ++i) {
        const auto* q = dynamic_cast<const MExpQuestion*>(set->questionAt(i));
        ASSERT_NE(q, nullptr);
        EXPECT_EQ(q->number(), i + 1);
        EXPECT_EQ(q->answerFormat(), MQuestion::kMultipleChoice) << "question " << i + 1;
        EXPECT_GE(q->numChoices(), 2);
        EXPECT_FALSE(q->choice(q->answerIndex()).plainText().IsEmpty());
        if (walk.figures) {
            EXPECT_NE(q->workShape(), nullptr) << "question " << i + 1;
        }
    }

    // Every question, with its choices, is drawn on a page of the view. A
    // new worksheet shows its answers (a red mark at the right choice);
    // hidden, no red is left; shown again, each question has its mark.
    MScreenAssignment* view = window->pageView();
    ASSERT_GE(view->pageCount(), 1);
    const auto redOnPages = [&]() {
        QList<int> red;
        for (int i = 0; i < set->questionCount(); ++i) {
            const MQuestion* q = set->questionAt(i);
            const int page = q->placement().page;
            if (page < 1 || page > view->pageCount()) {
                ADD_FAILURE() << "question " << i + 1 << " is on no page";
                return red;
            }
            // The question line and a row of choices below it.
            EXPECT_GT(q->placement().height, 300) << "question " << i + 1;
            EXPECT_GT(pixelsInPlacement(view->pageWidget(page), q, isInk), 100)
                << "question " << i + 1;
            red << pixelsInPlacement(view->pageWidget(page), q, isRed);
        }
        return red;
    };
    EXPECT_TRUE(document().answersRevealed());
    f.actionToggleAnswers->trigger();
    processEvents();
    EXPECT_FALSE(document().answersRevealed());
    for (int count : redOnPages())
        EXPECT_EQ(count, 0) << "an answer shows while the answers are hidden";
    f.actionToggleAnswers->trigger();
    processEvents();
    EXPECT_TRUE(document().answersRevealed());
    const QList<int> red = redOnPages();
    for (int i = 0; i < red.size(); ++i)
        EXPECT_GT(red[i], 0) << "question " << i + 1 << " shows no answer";

    // Print to PDF: the worksheet, then its answer key.
    // The teacher types names without an extension: the dialogs add them.
    const QString pdf = folder.filePath("worksheet.pdf");
    int printed = -1;
    driver.then([&](QWidget* w) {
        auto* options = qobject_cast<MPrintOptionsDlg*>(w);
        if (!options)
            return false;
        options->form().toPrint->setCurrentIndex(0);
        options->form().ansFormat->setCurrentIndex(0);
        printed = document().printPageCount(options->answerMode(), options->printAssignment());
        options->form().buttonBox->button(QDialogButtonBox::Ok)->click();
        return true;
    });
    driver.then([&](QWidget* w) { return chooseFile(w, folder.filePath("worksheet")); });
    MessageCatcher messages;
    f.actionPrint_to_PDF->trigger();
    ASSERT_TRUE(driver.done()) << "the print options or the file dialog did not open";
    ASSERT_TRUE(QFileInfo::exists(pdf));
    EXPECT_GE(printed, 2) << "the worksheet and its answer key";
    EXPECT_EQ(pdfInfo(pdf, "Pages").toInt(), printed);
    // Whitespace folded, so that the PDF's layout columns do not matter.
    const QString words = pdfText(pdf).simplified();
    EXPECT_TRUE(words.contains(directions.toQString().simplified()))
        << directions.toQString().toStdString() << "\n"
        << words.left(600).toStdString();
    // Every question's number is printed, and a question as printed: the
    // words it begins with (typeset fractions, roots and figure names come
    // out of the PDF in pieces; a figure question may have no text).
    QStringList texts;
    bool anyText = false;
    bool printedQuestion = false;
    for (int i = 0; i < set->questionCount(); ++i) {
        const auto* q = dynamic_cast<const MExpQuestion*>(set->questionAt(i));
        ASSERT_NE(q, nullptr);
        EXPECT_TRUE(words.contains(QString("%1)").arg(i + 1))) << "question " << i + 1;
        const QString text = leadingText(q->question());
        texts << text;
        anyText = anyText || !text.isEmpty();
        printedQuestion =
            printedQuestion ||
            (!text.isEmpty() && words.contains(QString("%1) %2").arg(i + 1).arg(text)));
    }
    EXPECT_EQ(printedQuestion, anyText) << texts.join(" | ").toStdString() << "\n"
                                        << words.left(1200).toStdString();
    EXPECT_TRUE(words.contains("Answers to")) << words.right(600).toStdString();
    EXPECT_TRUE(reporter.titles.isEmpty()) << reporter.titles.join(", ").toStdString();

    // Save, start afresh, and reopen the file into the same document.
    const QString path = folder.filePath("Trigonometry." + appContext().programInfo().extension());
    driver.then([&](QWidget* w) { return chooseFile(w, folder.filePath("Trigonometry")); });
    f.actionSaveAs->trigger();
    ASSERT_TRUE(driver.done());
    EXPECT_TRUE(messages.texts.isEmpty()) << messages.texts.join("\n").toStdString();
    EXPECT_EQ(window->currentFile(), path);
    EXPECT_FALSE(window->isWindowModified());
    const QByteArray saved = document().toByteArray();

    f.actionNew->trigger();
    EXPECT_EQ(document().setCount(), 0);
    driver.then([&](QWidget* w) { return chooseFile(w, path); });
    f.actionOpen->trigger();
    ASSERT_TRUE(driver.done());
    ASSERT_EQ(document().setCount(), 1);
    set = document().setAt(0);
    EXPECT_EQ(set->GetRuntimeClass()->className(), topic->className())
        << "the set reopens as its own topic, not read-only";
    EXPECT_EQ(document().toByteArray(), saved);
    EXPECT_FALSE(window->isWindowModified());
    EXPECT_GE(view->pageCount(), 1);

    // Change the set's options to free response, then undo the change.
    f.currentGenerators->setCurrentRow(0);
    window->prepareSetContextMenu(0);
    ASSERT_TRUE(window->setAction(MainWindow::kSetModify)->isEnabled());
    driver.then([&](QWidget* w) {
        MQueryOptions* dialog = readyOptions(w);
        if (!dialog)
            return false;
        EXPECT_EQ(dialog->quantityEdit->text(), QString("10"));
        clickOption(dialog->findChild<QAbstractButton*>("freeResponse"));
        QTest::mouseClick(dialog->okButton, Qt::LeftButton);
        return true;
    });
    window->setAction(MainWindow::kSetModify)->trigger();
    ASSERT_TRUE(driver.done());
    ASSERT_EQ(document().setCount(), 1);
    ASSERT_EQ(document().setAt(0)->questionCount(), 10);
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(document().setAt(0)->questionAt(i)->answerFormat(), MQuestion::kFreeResponse);
    EXPECT_TRUE(window->isWindowModified());
    ASSERT_TRUE(f.actionUndo->isEnabled());

    f.actionUndo->trigger();
    processEvents();
    EXPECT_EQ(document().toByteArray(), saved);
    ASSERT_EQ(document().setCount(), 1);
    EXPECT_EQ(document().setAt(0)->questionAt(0)->answerFormat(), MQuestion::kMultipleChoice);
    EXPECT_TRUE(f.actionRedo->isEnabled());
    EXPECT_TRUE(reporter.titles.isEmpty()) << reporter.titles.join(", ").toStdString();
}

// One row per topic; a topic whose generator has not landed is skipped.
INSTANTIATE_TEST_SUITE_P(Trigonometry, WorksheetWalkthrough,
                         ::testing::Values(TopicWalk{"Radians and degrees", {}, false},
                                           TopicWalk{"The Law of Sines", {"IDC_DIAGRAM"}, true}),
                         [](const ::testing::TestParamInfo<TopicWalk>& info) {
                             QString name = QString::fromUtf8(info.param.title);
                             name.remove(' ');
                             return name.toStdString();
                         });

} // namespace worksheet_walkthrough_test
