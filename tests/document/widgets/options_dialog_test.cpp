// The options dialog base on a test topic: the quantity, presets, sliders,
// directions, the samples (made off the GUI thread, so that the dialog stays
// responsive) and fitting the preview, and editOptions with its three
// results.

#include "document_support.h"
#include "framework_topics.h"
#include "modal_driver.h"

#include "document/MReadOnlyGenerator.h"
#include "document/widgets/MPreviewWidget.h"
#include "document/widgets/MQueryOptions.h"
#include "util/core/Random.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEventLoop>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace options_dialog_test {

namespace {

class OptionsDialogTest : public DocumentTest
{
protected:
    void SetUp() override
    {
        DocumentTest::SetUp();
        runtimeSrand(21);
        MOptionsTestGenerator::impossible = false;
        MOptionsTestGenerator::buildDelayMs = 0;
    }
    void TearDown() override
    {
        MOptionsTestGenerator::impossible = false;
        MOptionsTestGenerator::buildDelayMs = 0;
        DocumentTest::TearDown();
    }

    // Shows the set's dialog as editOptions fills it, without running it
    // (and, with `wait`, once its first samples are made).
    MOptionsTestDialog* showDialog(MOptionsTestGenerator& set, int quantity, int second,
                                   bool wait = true)
    {
        MOptionsTestDialog* dialog = set.dialog();
        set.optionsToDialog();
        dialog->quantity = quantity;
        dialog->showAddContinue = second;
        dialog->show();
        if (wait)
            waitForSamples(*dialog);
        return dialog;
    }

    static void waitForSamples(const MQueryOptions& dialog)
    {
        EXPECT_TRUE(QTest::qWaitFor([&dialog] { return !dialog.updatingExamples(); }, 30000));
    }
};

int filledSamples(const MQueryOptions& dialog)
{
    int filled = 0;
    for (int i = 0; i < dialog.previewWidget->count(); ++i)
        filled += dialog.previewWidget->widgetAt(i)->question() ? 1 : 0;
    return filled;
}

// An options dialog of the set whose first samples are made.
bool ready(QWidget* widget, MQueryOptions** out)
{
    auto* dialog = qobject_cast<MQueryOptions*>(widget);
    if (!dialog || dialog->updatingExamples() || !dialog->previewFitted)
        return false;
    *out = dialog;
    return true;
}

} // namespace

TEST_F(OptionsDialogTest, TheQuantityEnablesTheAcceptButtons)
{
    MOptionsTestGenerator set;
    MOptionsTestDialog* dialog = showDialog(set, 5, 1);
    EXPECT_EQ(dialog->quantityEdit->text(), QString("5"));
    EXPECT_EQ(dialog->quantityEdit->selectedText(), QString("5"));
    EXPECT_TRUE(dialog->addContinueButton->isVisible());
    EXPECT_EQ(dialog->addContinueButton->text(), QString("Add && Continue"));
    struct Case
    {
        const char* text;
        bool enabled;
    };
    for (const Case& c : {Case{"0", false}, Case{"", false}, Case{"7", true}, Case{"00", false},
                          Case{"12", true}}) {
        dialog->quantityEdit->setText(c.text);
        EXPECT_EQ(dialog->okButton->isEnabled(), c.enabled) << c.text;
        EXPECT_EQ(dialog->addContinueButton->isEnabled(), c.enabled) << c.text;
    }
    dialog->hide();
    // A quantity of 0 shows an empty field; no second button.
    dialog = showDialog(set, 0, 0);
    EXPECT_TRUE(dialog->quantityEdit->text().isEmpty());
    EXPECT_FALSE(dialog->okButton->isEnabled());
    EXPECT_FALSE(dialog->addContinueButton->isVisible());
    dialog->hide();
}

TEST_F(OptionsDialogTest, PresetsChangeOnlyTheirFields)
{
    MOptionsTestGenerator set;
    set.kind = 2;
    MOptionsTestDialog* dialog = showDialog(set, 5, 1);
    EXPECT_EQ(dialog->kindBox->currentIndex(), 2);
    dialog->quantityEdit->setText("7");
    dialog->negativesBox->setChecked(true);
    QTest::mouseClick(dialog->findChild<QPushButton*>("easy"), Qt::LeftButton);
    waitForSamples(*dialog);
    EXPECT_EQ(dialog->sizeSlider->value(), 2);
    EXPECT_FALSE(dialog->negativesBox->isChecked());
    EXPECT_EQ(dialog->kindBox->currentIndex(), 2);
    EXPECT_EQ(dialog->quantityEdit->text(), QString("7"));
    EXPECT_EQ(MOptionsTestGenerator::lastSize, 2);
    // Medium leaves "negatives" as it is.
    dialog->negativesBox->setChecked(true);
    QTest::mouseClick(dialog->findChild<QPushButton*>("medium"), Qt::LeftButton);
    EXPECT_EQ(dialog->sizeSlider->value(), 5);
    EXPECT_TRUE(dialog->negativesBox->isChecked());
    QTest::mouseClick(dialog->findChild<QPushButton*>("hard"), Qt::LeftButton);
    waitForSamples(*dialog);
    EXPECT_EQ(dialog->sizeSlider->value(), 9);
    EXPECT_EQ(dialog->kindIndex, 2);
    EXPECT_EQ(filledSamples(*dialog), 4);
    dialog->hide();
}

// A preset sets the topic's options and leaves the count as typed: an empty
// one stays empty (not "0", which kept OK disabled), a valid one stays, from
// the buttons and their keyboard letters alike.
TEST_F(OptionsDialogTest, PresetsLeaveAnEmptyOrValidCountAsItIs)
{
    MOptionsTestGenerator set;
    MOptionsTestDialog* dialog = showDialog(set, 5, 1);
    dialog->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog));
    struct Preset
    {
        const char* button;
        Qt::Key letter;
        int size;
    };
    const Preset presets[] = {
        {"easy", Qt::Key_E, 2}, {"medium", Qt::Key_M, 5}, {"hard", Qt::Key_H, 9}};
    for (const char* count : {"", "7", "12"}) {
        for (const Preset& p : presets) {
            for (const bool byKey : {false, true}) {
                SCOPED_TRACE(std::string(p.button) + (byKey ? " by key" : "") + ", count '" +
                             count + "'");
                dialog->sizeSlider->setValue(3);
                dialog->quantityEdit->setText(count);
                // A button's letter clicks it after a short animation.
                if (byKey) {
                    QTest::keyClick(dialog, p.letter, Qt::AltModifier);
                    EXPECT_TRUE(QTest::qWaitFor(
                        [&] { return dialog->sizeSlider->value() == p.size; }, 30000));
                } else {
                    QTest::mouseClick(dialog->findChild<QPushButton*>(p.button), Qt::LeftButton);
                }
                waitForSamples(*dialog);
                EXPECT_EQ(dialog->sizeSlider->value(), p.size);
                EXPECT_EQ(dialog->quantityEdit->text(), QString(count));
                const bool enabled = *count != '\0';
                EXPECT_EQ(dialog->okButton->isEnabled(), enabled);
                EXPECT_EQ(dialog->addContinueButton->isEnabled(), enabled);
            }
        }
    }
    // Typing a count afterwards enables OK as ever.
    dialog->quantityEdit->clear();
    QTest::mouseClick(dialog->findChild<QPushButton*>("hard"), Qt::LeftButton);
    QTest::keyClicks(dialog->quantityEdit, "3");
    EXPECT_TRUE(dialog->okButton->isEnabled());
    dialog->hide();
}

TEST_F(OptionsDialogTest, SlidersRebuildTheSamplesOnceTheValueMoved)
{
    MOptionsTestGenerator set;
    MOptionsTestDialog* dialog = showDialog(set, 5, 1);
    EXPECT_EQ(MOptionsTestGenerator::lastSize, 3);
    // A click in the groove: a page step of 2, then the samples.
    dialog->sizeSlider->triggerAction(QAbstractSlider::SliderPageStepAdd);
    EXPECT_EQ(dialog->sizeSlider->value(), 5);
    EXPECT_EQ(MOptionsTestGenerator::lastSize, 3);
    QTest::qWait(20);
    waitForSamples(*dialog);
    EXPECT_EQ(MOptionsTestGenerator::lastSize, 5);
    EXPECT_EQ(dialog->sizeValue, 5);
    // A drag: the samples follow on release only.
    dialog->sizeSlider->setSliderDown(true);
    dialog->sizeSlider->setValue(8);
    QTest::qWait(20);
    EXPECT_FALSE(dialog->updatingExamples());
    EXPECT_EQ(MOptionsTestGenerator::lastSize, 5);
    dialog->sizeSlider->setSliderDown(false);
    waitForSamples(*dialog);
    EXPECT_EQ(MOptionsTestGenerator::lastSize, 8);
    dialog->hide();
}

TEST_F(OptionsDialogTest, TheDialogFitsItsPreviewOnce)
{
    MOptionsTestGenerator set;
    MOptionsTestDialog* dialog = showDialog(set, 5, 1);
    EXPECT_EQ(dialog->fits, 1);
    EXPECT_TRUE(dialog->previewFitted);
    const QRect fitted = dialog->geometry();
    EXPECT_GE(fitted.width(), dialog->sizeHint().width());
    for (int i = 0; i < 3; ++i)
        dialog->optionsChanged();
    QTest::mouseClick(dialog->findChild<QPushButton*>("hard"), Qt::LeftButton);
    waitForSamples(*dialog);
    EXPECT_EQ(dialog->fits, 1);
    EXPECT_EQ(dialog->geometry(), fitted);
    dialog->hide();
    dialog->show();
    waitForSamples(*dialog);
    EXPECT_EQ(dialog->fits, 1);
    dialog->hide();
}

TEST_F(OptionsDialogTest, DirectionsThatDifferAreMarked)
{
    MOptionsTestGenerator set;
    MOptionsTestDialog* dialog = showDialog(set, 5, 1);
    EXPECT_EQ(dialog->directionsEdit->text(), QString("Add."));
    EXPECT_EQ(dialog->directionsEdit->cursorPosition(), 0);
    dialog->directionsEdit->setText("Find each sum.");
    EXPECT_EQ(dialog->directionsDiffer, 1);
    EXPECT_EQ(dialog->customDirections, CString("Find each sum."));
    EXPECT_TRUE(dialog->directionsEdit->styleSheet().contains("#fffae0"));
    // New samples keep the typed directions.
    dialog->optionsChanged();
    waitForSamples(*dialog);
    EXPECT_EQ(dialog->directionsEdit->text(), QString("Find each sum."));
    dialog->directionsEdit->setText("Add.");
    EXPECT_EQ(dialog->directionsDiffer, 0);
    EXPECT_TRUE(dialog->customDirections.IsEmpty());
    EXPECT_TRUE(dialog->directionsEdit->styleSheet().isEmpty());
    dialog->hide();
}

// Directions are stored as bytes of UTF-8 and read back only as long as
// typed markup may be: the edit takes no more.
TEST_F(OptionsDialogTest, TypedDirectionsStayWithinWhatDocumentsHold)
{
    MOptionsTestGenerator set;
    MOptionsTestDialog* dialog = showDialog(set, 5, 1);
    QLineEdit* edit = dialog->directionsEdit;
    const int limit = MGenerator::kMaxDirectionsLength;
    edit->setText(QString(limit - 2, QLatin1Char('d')));
    edit->end(false);
    edit->insert(QStringLiteral("ab"));
    EXPECT_EQ(edit->text().size(), limit);
    edit->insert(QStringLiteral("c"));
    EXPECT_EQ(edit->text().size(), limit) << "one byte more is not taken";
    edit->setText(QString(limit / 2 - 1, QChar(0xe9)));
    edit->end(false);
    edit->insert(QString(1, QChar(0xe9)));
    EXPECT_EQ(edit->text().size(), limit / 2) << "two bytes each";
    edit->insert(QStringLiteral("x"));
    EXPECT_EQ(edit->text().size(), limit / 2);
    EXPECT_EQ(dialog->customDirections.GetLength(), limit);
    dialog->hide();
}

TEST_F(OptionsDialogTest, SampleCountsAndEmptySamples)
{
    MOptionsTestGenerator set;
    MOptionsTestDialog* dialog = set.dialog();
    dialog->setNumExamples(7);
    EXPECT_EQ(dialog->numExamples, 4);
    dialog->setNumExamples(-1);
    EXPECT_EQ(dialog->numExamples, 4);
    dialog->setNumExamples(2);
    dialog = showDialog(set, 5, 1);
    EXPECT_EQ(filledSamples(*dialog), 2);
    EXPECT_EQ(dialog->sampleQuestions[0]->number(), 1);
    EXPECT_TRUE(dialog->sampleQuestions[1]->answersShown());
    // A topic that finds no question within its bounds leaves the samples
    // empty; the dialog stays usable.
    MOptionsTestGenerator::impossible = true;
    dialog->optionsChanged();
    waitForSamples(*dialog);
    EXPECT_EQ(filledSamples(*dialog), 0);
    EXPECT_EQ(dialog->sampleQuestions[0], nullptr);
    MOptionsTestGenerator::impossible = false;
    dialog->optionsChanged();
    waitForSamples(*dialog);
    EXPECT_EQ(filledSamples(*dialog), 2);
    dialog->hide();
}

TEST_F(OptionsDialogTest, AnImpossibleCombinationLeavesTheDialogResponsive)
{
    // Every sample runs the restart loop to its bound of 300 builds of 5 ms
    // each: several seconds for the four.
    constexpr int kPassBuilds = 4 * 300;
    MOptionsTestGenerator::impossible = true;
    MOptionsTestGenerator::buildDelayMs = 5;
    auto set = std::make_unique<MOptionsTestGenerator>();
    const int before = MOptionsTestGenerator::builds;
    // A dialog that waited for its samples would show only after the
    // pass's last build.
    MOptionsTestDialog* dialog = showDialog(*set, 5, 1, false);
    EXPECT_LT(MOptionsTestGenerator::builds - before, kPassBuilds);
    // The empty samples show at once, while they are being made.
    EXPECT_TRUE(dialog->updatingExamples());
    EXPECT_EQ(filledSamples(*dialog), 0);

    // The event loop keeps running: timers fire while the samples are being
    // made, and the dialog takes the teacher's typing.
    for (int i = 0; i < 10; ++i) {
        QEventLoop loop;
        QTimer::singleShot(20, &loop, &QEventLoop::quit);
        loop.exec();
        EXPECT_TRUE(dialog->updatingExamples()) << i;
    }
    EXPECT_LT(MOptionsTestGenerator::builds - before, kPassBuilds);
    dialog->quantityEdit->clear();
    QTest::keyClicks(dialog->quantityEdit, "7");
    EXPECT_EQ(dialog->quantityEdit->text(), QString("7"));
    EXPECT_TRUE(dialog->okButton->isEnabled());
    EXPECT_TRUE(dialog->updatingExamples());

    // New options cancel the pass for the old ones; their samples come.
    MOptionsTestGenerator::impossible = false;
    MOptionsTestGenerator::buildDelayMs = 0;
    dialog->negativesBox->click();
    waitForSamples(*dialog);
    EXPECT_EQ(filledSamples(*dialog), 4);

    // A dialog that goes while its samples are made waits for one build at
    // most, not for the samples.
    MOptionsTestGenerator::impossible = true;
    MOptionsTestGenerator::buildDelayMs = 5;
    dialog->optionsChanged();
    EXPECT_TRUE(dialog->updatingExamples());
    const int beforeHiding = MOptionsTestGenerator::builds;
    dialog->hide();
    EXPECT_FALSE(dialog->updatingExamples());
    set.reset();
    EXPECT_LE(MOptionsTestGenerator::builds - beforeHiding, 1);
}

TEST_F(OptionsDialogTest, EditOptionsResults)
{
    struct Case
    {
        const char* button;
        const char* quantity;
        int result;
        int questions;
    };
    const Case cases[] = {{"ok", "6", 1, 6},
                          {"addContinue", "3", 909, 3},
                          {"cancel", "8", 0, 2},
                          // A quantity of 0 accepted anyway: nothing changes.
                          {"accept", "0", 0, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        MOptionsTestGenerator set;
        set.addQuestion(makeTestQuestion(1));
        set.addQuestion(makeTestQuestion(2));
        set.setDefaultDirections("Before.");
        set.setDescription("before");
        ModalDriver driver;
        driver.then([&](QWidget* widget) {
            MQueryOptions* dialog = nullptr;
            if (!ready(widget, &dialog))
                return false;
            // The set's count shows when the caller asks with -1.
            EXPECT_EQ(dialog->quantityEdit->text(), QString("2"));
            EXPECT_EQ(dialog->addContinueButton->text(), QString("Edit && Continue"));
            dialog->quantityEdit->setText(c.quantity);
            static_cast<MOptionsTestDialog*>(dialog)->sizeSlider->setValue(6);
            if (QString(c.button) == "accept")
                dialog->accept();
            else
                QTest::mouseClick(dialog->findChild<QPushButton*>(c.button), Qt::LeftButton);
            return true;
        });
        EXPECT_EQ(set.editOptions(false, 1, -1, "Edit && Continue"), c.result);
        EXPECT_TRUE(driver.done());
        EXPECT_EQ(set.questionCount(), c.questions);
        if (c.result == 0) {
            EXPECT_EQ(set.defaultDirections(), CString("Before."));
            EXPECT_EQ(set.descriptionField(), CString("before"));
            EXPECT_EQ(set.size, 3);
        } else {
            EXPECT_EQ(set.size, 6);
            EXPECT_EQ(set.defaultDirections(), CString("Add."));
            EXPECT_EQ(set.descriptionField(), CString("Sums of Two Numbers"));
            for (int i = 0; i < set.questionCount(); ++i)
                EXPECT_EQ(set.questionAt(i)->signature()[0], 5150);
        }
    }
}

TEST_F(OptionsDialogTest, TheSecondButtonCaptionIsTranslatedAndCustomDirectionsTaken)
{
    MOptionsTestGenerator set;
    ModalDriver driver;
    driver.then([&](QWidget* widget) {
        MQueryOptions* dialog = nullptr;
        if (!ready(widget, &dialog))
            return false;
        EXPECT_EQ(dialog->addContinueButton->text(), QString("Add && Continue"));
        EXPECT_FALSE(dialog->okButton->isEnabled());
        dialog->quantityEdit->setText("2");
        dialog->directionsEdit->setText("Add them up.");
        QTest::mouseClick(dialog->okButton, Qt::LeftButton);
        return true;
    });
    EXPECT_EQ(set.editOptions(false, 1, 0, "Add && Continue"), 1);
    EXPECT_EQ(set.questionCount(), 2);
    EXPECT_TRUE(set.usesCustomDirections());
    EXPECT_EQ(set.effectiveDirections(), CString("Add them up."));
}

TEST_F(OptionsDialogTest, AReadOnlySetOnlyShowsItsNotice)
{
    MReadOnlyGenerator set;
    set.addQuestion(makeTestQuestion(4));
    ModalDriver driver;
    driver.then([](QWidget* widget) {
        auto* notice = qobject_cast<MQueryOptions*>(widget);
        if (!notice)
            return false;
        EXPECT_EQ(notice->windowTitle(), QString("Read-Only Question Set"));
        QTest::mouseClick(notice->okButton, Qt::LeftButton);
        return true;
    });
    EXPECT_EQ(set.editOptions(false, 1, -1, "Edit && Continue"), 0);
    EXPECT_TRUE(driver.done());
    ASSERT_EQ(set.questionCount(), 1);
    EXPECT_EQ(set.questionAt(0)->signature()[1], 4);
}

} // namespace options_dialog_test
