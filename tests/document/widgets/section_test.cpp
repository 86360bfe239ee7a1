// The collapsible section and the message dialog that holds one: opening,
// closing, a click that turns a running animation round, and a dialog that
// follows the section's height.

#include "modal_driver.h"

#include "document/widgets/MMessageWithDetailsDlg.h"
#include "document/widgets/Section.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QParallelAnimationGroup>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace section_test {

namespace {

// A section holding a fixed-height block, laid out and shown.
struct Fixture
{
    explicit Fixture(int durationMs) : section(new Section("Details", durationMs, &window))
    {
        auto* outer = new QVBoxLayout(&window);
        outer->addWidget(section);
        auto* content = new QVBoxLayout;
        auto* block = new QLabel("content");
        block->setFixedHeight(80);
        content->addWidget(block);
        section->setContentLayout(content);
        window.show();
        collapsed = section->sizeHint().height();
    }
    bool settle()
    {
        return QTest::qWaitFor([&] {
            return section->expandAnimation()->state() == QAbstractAnimation::Stopped;
        }, 2000);
    }

    QWidget window;
    Section* section;
    int collapsed = 0;
};

} // namespace

TEST(SectionTest, OpensAndClosesWithTheHeader)
{
    Fixture f(20);
    QToolButton* header = f.section->headerButton();
    EXPECT_FALSE(header->isChecked());
    EXPECT_EQ(header->arrowType(), Qt::RightArrow);
    EXPECT_EQ(f.section->bodyArea()->maximumHeight(), 0);

    QTest::mouseClick(header, Qt::LeftButton);
    EXPECT_EQ(header->arrowType(), Qt::DownArrow);
    ASSERT_TRUE(f.settle());
    const int content = f.section->bodyArea()->maximumHeight();
    EXPECT_GE(content, 80);
    EXPECT_EQ(f.section->minimumHeight(), f.collapsed + content);
    EXPECT_EQ(f.section->maximumHeight(), f.collapsed + content);

    QTest::mouseClick(header, Qt::LeftButton);
    EXPECT_EQ(header->arrowType(), Qt::RightArrow);
    ASSERT_TRUE(f.settle());
    EXPECT_EQ(f.section->bodyArea()->maximumHeight(), 0);
    EXPECT_EQ(f.section->minimumHeight(), f.collapsed);
    EXPECT_EQ(f.section->maximumHeight(), f.collapsed);
}

TEST(SectionTest, TwoQuickClicksEndWhereTheyBegan)
{
    // Long enough that the second click lands while the first still runs,
    // however loaded the machine.
    Fixture f(10000);
    QToolButton* header = f.section->headerButton();
    QTest::mouseClick(header, Qt::LeftButton);
    QTest::qWait(30);
    EXPECT_EQ(f.section->expandAnimation()->state(), QAbstractAnimation::Running);
    EXPECT_GT(f.section->expandAnimation()->currentTime(), 0);
    QTest::mouseClick(header, Qt::LeftButton);
    EXPECT_EQ(header->arrowType(), Qt::RightArrow);
    EXPECT_FALSE(header->isChecked());
    // It turned round and closes from where it stood, long before the
    // whole duration.
    ASSERT_TRUE(f.settle());
    EXPECT_EQ(f.section->bodyArea()->maximumHeight(), 0);
    EXPECT_EQ(f.section->maximumHeight(), f.collapsed);
}

TEST(SectionTest, ASecondContentLayoutReplacesTheFirst)
{
    Fixture f(20);
    QPointer<QLayout> first = f.section->bodyArea()->layout();
    // Filled before it is shown, as callers do: a widget added to a visible
    // window stays hidden until the event loop shows it.
    f.window.hide();
    auto* taller = new QVBoxLayout;
    auto* block = new QLabel("taller");
    block->setFixedHeight(200);
    taller->addWidget(block);
    f.section->setContentLayout(taller);
    EXPECT_TRUE(first.isNull());
    f.window.show();
    QTest::mouseClick(f.section->headerButton(), Qt::LeftButton);
    ASSERT_TRUE(f.settle());
    EXPECT_GE(f.section->bodyArea()->maximumHeight(), 200);
}

TEST(MessageWithDetailsTest, TheDialogGrowsWithItsDetails)
{
    MMessageWithDetailsDlg dialog("<b>The posting failed.</b>", "HTTP Code 500", "Title");
    EXPECT_EQ(dialog.windowTitle(), QString("Title"));
    auto* message = dialog.findChild<QLabel*>("message");
    ASSERT_TRUE(message);
    EXPECT_EQ(message->textFormat(), Qt::PlainText);
    EXPECT_EQ(dialog.findChild<QPlainTextEdit*>("details")->toPlainText(),
              QString("HTTP Code 500"));

    ModalDriver driver;
    int closedHeight = 0;
    int openHeight = 0;
    driver.then([&](QWidget* widget) {
        if (widget != &dialog)
            return false;
        closedHeight = dialog.height();
        QTest::mouseClick(dialog.detailsSection()->headerButton(), Qt::LeftButton);
        return true;
    });
    driver.then([&](QWidget*) {
        if (dialog.detailsSection()->expandAnimation()->state() != QAbstractAnimation::Stopped)
            return false;
        QApplication::processEvents();
        openHeight = dialog.height();
        QTest::mouseClick(dialog.findChild<QDialogButtonBox*>("buttons")
                              ->button(QDialogButtonBox::Ok),
                          Qt::LeftButton);
        return true;
    });
    EXPECT_EQ(dialog.exec(), QDialog::Accepted);
    EXPECT_TRUE(driver.done());
    EXPECT_GT(openHeight, closedHeight + 100);
}

} // namespace section_test
