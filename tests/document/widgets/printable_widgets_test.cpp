// The small widgets that show math and questions outside the page view:
// zoom and drag of the printable widget, the math-list widget's padding, the
// question widget's ink, the preview column and scaleSize.

#include "document_support.h"

#include "document/widgets/MFixedSizeDialog.h"
#include "document/widgets/MHeadingWidget.h"
#include "document/widgets/MPreviewWidget.h"
#include "document/widgets/MPrintableWidget.h"

#include <QApplication>
#include <QPixmap>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <gtest/gtest.h>

#include <memory>

namespace printable_widgets_test {

namespace {

void wheel(QWidget* widget, int delta, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    const QPointF at(widget->width() / 2.0, widget->height() / 2.0);
    QWheelEvent event(at, widget->mapToGlobal(at.toPoint()), QPoint(), QPoint(0, delta),
                      Qt::NoButton, modifiers, Qt::NoScrollPhase, false);
    QApplication::sendEvent(widget, &event);
}

bool hasInk(const QImage& image)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 128)
                return true;
    return false;
}

} // namespace

TEST(ScaleSize, RoundsHalvesUp)
{
    struct Case
    {
        QSize size;
        double factor;
        QSize scaled;
    };
    for (const Case& c :
         {Case{{10, 20}, 1.0, {10, 20}}, Case{{3, 5}, 1.5, {5, 8}},
          Case{{100, 41}, 1.25, {125, 51}}, Case{{7, 9}, 0.5, {4, 5}}, Case{{0, 0}, 2.0, {0, 0}}}) {
        EXPECT_EQ(scaleSize(c.size, c.factor), c.scaled)
            << c.size.width() << "x" << c.size.height() << " * " << c.factor;
    }
}

TEST(PrintableWidget, WheelZoomStaysWithinItsRange)
{
    MPrintableWidget widget;
    widget.setMathList(mathList("x^2+1"));
    widget.resize(300, 200);
    QSignalSpy zoomed(&widget, &MPrintableWidget::zoomChanged);
    // Without user zoom the wheel is not the widget's.
    wheel(&widget, 120);
    EXPECT_EQ(widget.zoom(), 100);
    widget.enableUserZoom();
    struct Step
    {
        int delta;
        Qt::KeyboardModifiers modifiers;
        int zoom;
    };
    const Step steps[] = {{120, Qt::NoModifier, 125},        {120, Qt::ControlModifier, 225},
                          {-240, Qt::NoModifier, 175},       {60, Qt::NoModifier, 175},
                          {1200, Qt::ControlModifier, 1000}, {120, Qt::NoModifier, 1000},
                          {-9600, Qt::NoModifier, 25}};
    for (const Step& s : steps) {
        wheel(&widget, s.delta, s.modifiers);
        EXPECT_EQ(widget.zoom(), s.zoom) << s.delta;
    }
    // Every step emits, even where the range kept the value.
    EXPECT_EQ(zoomed.count(), int(std::size(steps)));
    // The measured size follows the zoom.
    const QSize small = widget.measuredSize();
    widget.setZoom(400);
    EXPECT_GT(widget.measuredSize().width(), small.width());
    EXPECT_EQ(widget.sizeHint(), widget.measuredSize() + QSize(100, 100));
}

TEST(PrintableWidget, UserDragMovesTheObjectInLayoutUnits)
{
    MPrintableWidget widget;
    widget.setMathList(mathList("a+b"));
    widget.resize(300, 200);
    widget.show();
    // Without user drag a press is ignored.
    QTest::mousePress(&widget, Qt::LeftButton, Qt::NoModifier, QPoint(100, 100));
    QTest::mouseRelease(&widget, Qt::LeftButton, Qt::NoModifier, QPoint(110, 100));
    EXPECT_EQ(widget.offset(), CPoint(0, 0));
    widget.enableUserDrag();
    // 10 pixels at 96 dots per inch and 100 percent: 150 layout units.
    QTest::mousePress(&widget, Qt::LeftButton, Qt::NoModifier, QPoint(100, 100));
    QTest::mouseRelease(&widget, Qt::LeftButton, Qt::NoModifier, QPoint(110, 100));
    EXPECT_EQ(widget.offset(), CPoint(150, 0));
    // Down moves it down: y grows upwards.
    QTest::mousePress(&widget, Qt::LeftButton, Qt::NoModifier, QPoint(50, 50));
    QTest::mouseRelease(&widget, Qt::LeftButton, Qt::NoModifier, QPoint(50, 54));
    EXPECT_EQ(widget.offset(), CPoint(150, -60));
    widget.hide();
}

TEST(PrintableWidget, FlagsEmitOnlyOnChange)
{
    MPrintableWidget widget;
    QSignalSpy grid(&widget, &MPrintableWidget::drawGridChanged);
    QSignalSpy box(&widget, &MPrintableWidget::drawBoundingBoxChanged);
    widget.setDrawGrid(true);
    widget.setDrawGrid(true);
    widget.setDrawBoundingBox(false);
    EXPECT_EQ(grid.count(), 1);
    EXPECT_EQ(box.count(), 0);
    // A right press flips the box only when the user may.
    widget.resize(100, 100);
    QTest::mousePress(&widget, Qt::RightButton);
    EXPECT_FALSE(widget.drawsBoundingBox());
    widget.enableUserBoundingBox();
    QTest::mousePress(&widget, Qt::RightButton);
    EXPECT_TRUE(widget.drawsBoundingBox());
    EXPECT_EQ(box.count(), 1);
}

TEST(MathListWidget, SizeHintIsTheListAndItsPadding)
{
    MMathListWidget widget;
    widget.setList(mathList("3x+2"));
    const QSize padded = widget.sizeHint();
    widget.setPadding(10);
    EXPECT_EQ(widget.sizeHint(), padded + QSize(12, 12));
    widget.setZoom(200);
    EXPECT_GT(widget.sizeHint().width(), padded.width() + 12);
    // Drawn at the top left with its padding, whatever the widget's size.
    widget.setZoom(100);
    widget.resize(400, 120);
    const QImage image = widget.grab().toImage();
    EXPECT_FALSE(hasInk(image.copy(0, 0, 400, 9)));
    EXPECT_TRUE(hasInk(image.copy(0, 0, 200, 60)));
    EXPECT_FALSE(hasInk(image.copy(250, 0, 150, 120)));
}

TEST_F(DocumentTest, QuestionWidgetsAndThePreviewColumn)
{
    MQuestionWidget empty;
    EXPECT_EQ(empty.sizeHint(), QSize(0, 0));

    std::unique_ptr<MExpQuestion> question(makeTestQuestion(12));
    question->setNumber(3);
    MPreviewWidget preview;
    auto* first = new MQuestionWidget(&preview);
    auto* second = new MQuestionWidget(&preview);
    preview.addWidget(first);
    preview.addWidget(first);
    preview.addWidget(second);
    EXPECT_EQ(preview.count(), 2);
    preview.setQuestion(5, question.get());
    preview.setQuestion(-1, question.get());
    EXPECT_EQ(first->question(), nullptr);
    preview.setQuestion(0, question.get());
    EXPECT_EQ(first->question(), question.get());
    const QSize inked = first->sizeHint();
    EXPECT_GT(inked.width(), 0);
    EXPECT_GT(inked.height(), 0);
    // The ink starts at the widget's top-left corner and stays within the
    // size it asks for, whatever the screen's resolution.
    MQuestionWidget alone;
    alone.setQuestion(question.get());
    alone.resize(inked + QSize(40, 40));
    const QImage image = alone.grab().toImage();
    ASSERT_EQ(image.size(), inked + QSize(40, 40));
    EXPECT_TRUE(hasInk(image.copy(0, 0, 12, inked.height())));
    EXPECT_TRUE(hasInk(image.copy(0, 0, inked.width(), 12)));
    EXPECT_FALSE(hasInk(image.copy(inked.width() + 1, 0, 39, image.height())));
    EXPECT_FALSE(hasInk(image.copy(0, inked.height() + 1, image.width(), 39)));

    // 10-pixel margins and spacing; the bottom margin only with every widget.
    EXPECT_EQ(preview.sizeForCount(0), QSize(20, 10));
    EXPECT_EQ(preview.sizeForCount(1), QSize(inked.width() + 20, inked.height() + 10));
    EXPECT_EQ(preview.sizeForCount(2), QSize(inked.width() + 20, inked.height() + 30));
    MPreviewWidget none;
    EXPECT_EQ(none.sizeForCount(0), QSize(20, 20));
}

TEST_F(DocumentTest, HeadingWidgetIsAPageWide)
{
    MHeadingWidget widget;
    const QSize hint = widget.sizeHint();
    // 2.5 inches high at the screen's resolution, the page's width plus 48.
    EXPECT_EQ(hint.height(), qRound(2.5 * QPixmap(5, 5).logicalDpiY()));
    EXPECT_GT(hint.width(), 48 + 400);
    MHeading heading = appContext().document().heading();
    heading.Title = "Fractions";
    widget.resize(hint);
    const QImage blank = widget.grab().toImage();
    widget.setHeading(&heading);
    EXPECT_NE(widget.grab().toImage(), blank);
}

} // namespace printable_widgets_test
