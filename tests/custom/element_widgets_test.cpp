// The rows of drawing commands, driven offscreen: what they show, what they
// report, how the list grows, and that a long or many-row command list draws
// within a keystroke's time.

#include "custom/MColorPickerWidget.h"
#include "custom/MGraphSettings.h"
#include "custom/MPixmapComboBox.h"
#include "custom/MUserGraphElementListWidget.h"
#include "custom/MUserGraphElementWidget.h"
#include "document/widgets/MScalingPixmapWidget.h"
#include "graphics/plane/MGeometryGraph.h"
#include "support/cpu_time.h"

#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace element_widgets_test {

namespace {

// Looks up a descendant by object name and type. A missing one adds a non-fatal failure that names
// it and returns null, so the test keeps running.
template <class T> T* child(QWidget* w, const char* name)
{
    T* found = w->findChild<T*>(QLatin1String(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
}

// The factors 0.65, 1.0 and 1.5 select items 0, 1 and 2. Factors off that list, such as 2.0 and
// 0.1, land on item 1. Loading a factor must leave the stored value untouched and must not count
// as a user change.
TEST(GraphElementRow, ThicknessShowsTheNearestItemWithoutChangingTheFactor)
{
    struct Case
    {
        double factor;
        int index;
    };
    for (const Case c : {Case{0.65, 0}, Case{1.0, 1}, Case{1.5, 2}, Case{2.0, 1}, Case{0.1, 1}}) {
        MUserGraphElementWidget row;
        // A fresh spy for each case, so every case on its own must emit no changedByUser from
        // setElement.
        QSignalSpy spy(&row, &MUserGraphElementWidget::changedByUser);
        MUserGraphElement e;
        e.setWidthFactor(c.factor);
        row.setElement(e);
        EXPECT_EQ(child<QComboBox>(&row, "thicknessCombo")->currentIndex(), c.index) << c.factor;
        // Exact equality: the combo's choice must not round the factor back into the element.
        EXPECT_EQ(row.element()->widthFactor(), c.factor);
        EXPECT_EQ(spy.count(), 0);
    }

    // The reverse path: picking item 2 and then item 0 writes 1.5 and then 0.65 into the element,
    // and each pick emits once, for two in all.
    MUserGraphElementWidget row;
    auto* combo = child<QComboBox>(&row, "thicknessCombo");
    QSignalSpy spy(&row, &MUserGraphElementWidget::changedByUser);
    combo->setCurrentIndex(2);
    EXPECT_EQ(row.element()->widthFactor(), 1.5);
    combo->setCurrentIndex(0);
    EXPECT_EQ(row.element()->widthFactor(), 0.65);
    EXPECT_EQ(spy.count(), 2);
}

TEST(GraphElementRow, TypingReportsEveryKeyAndARefreshNeither)
{
    MUserGraphElementWidget row;
    row.show();
    auto* text = child<QLineEdit>(&row, "text");
    QSignalSpy spy(&row, &MUserGraphElementWidget::changedByUser);
    // Five characters, typed one at a time, give five changedByUser signals, one per keystroke.
    QTest::keyClicks(text, "y=x^2");
    EXPECT_EQ(spy.count(), 5);
    EXPECT_EQ(row.element()->command(), CString("y=x^2"));

    // Puts the cursor mid-text so the check can show that updateControls leaves both the cursor
    // and the text as they were.
    text->setCursorPosition(2);
    row.element()->setLastError(CString("Not a graph"));
    // A refresh after an error is set must emit nothing; the count stays at the 5 left by typing.
    row.updateControls();
    EXPECT_EQ(spy.count(), 5);
    EXPECT_EQ(text->cursorPosition(), 2);
    EXPECT_EQ(text->text(), QString("y=x^2"));
}

TEST(GraphElementRow, OrangeDotOnlyWhileTheCommandFailed)
{
    MUserGraphElementWidget row;
    auto* label = child<QLabel>(&row, "warningLabel");
    // A non-empty lastError makes warningLabel show a pixmap, with the full error text as its
    // tooltip.
    row.element()->setLastError(CString("rect(xCorner1, yCorner1, xCorner2, yCorner2)"));
    row.updateControls();
    EXPECT_FALSE(label->pixmap(Qt::ReturnByValue).isNull());
    EXPECT_EQ(label->toolTip(), QString("rect(xCorner1, yCorner1, xCorner2, yCorner2)"));
    // Clearing the error must clear the pixmap and the tooltip together.
    row.element()->setLastError(CString(""));
    row.updateControls();
    EXPECT_TRUE(label->pixmap(Qt::ReturnByValue).isNull());
    EXPECT_TRUE(label->toolTip().isEmpty());
}

TEST(GraphElementRow, ColourReachesElementAndSwatchQuietly)
{
    MUserGraphElementWidget row;
    QSignalSpy spy(&row, &MUserGraphElementWidget::changedByUser);
    // setColor takes red 0x05, green 0x05, blue 0xF0 and stores 0xF00505, so blue is the high byte
    // and red the low byte. It also updates the swatch and emits nothing.
    row.setColor(QColor(0x05, 0x05, 0xF0));
    EXPECT_EQ(row.element()->colour(), 0xF00505);
    EXPECT_EQ(child<MColorPickerWidget>(&row, "color")->color(), QColor(0x05, 0x05, 0xF0));
    EXPECT_EQ(spy.count(), 0);
    // The picker's path: pure red is stored as 0xFF under the same byte order, and this path emits
    // once.
    row.colorChanged(QColor(255, 0, 0));
    EXPECT_EQ(row.element()->colour(), 0xFF);
    EXPECT_EQ(spy.count(), 1);
}

TEST(GraphElementList, SetElementsAddsRowsAndLeavesLaterRowsAlone)
{
    MUserGraphElementListWidget list;
    MUserGraphElementList five;
    // Five heap elements, each with its radius 1 to 5 in its command, so the last row's text can
    // be told apart.
    for (int i = 0; i < 5; ++i) {
        auto* e = new MUserGraphElement;
        e->setCommand(CString(QString("circle(0, 0, %1)").arg(i + 1)));
        five.append(e);
    }
    // A list of five fills the widget with five rows. Each row holds the same element pointer that
    // the list returns at that index.
    list.setElements(five);
    // ASSERT stops the test here, before rows()[i] can run past the end.
    ASSERT_EQ(list.rows().size(), 5);
    ASSERT_EQ(list.elements().count(), 5);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(list.elements().elementAt(i), list.rows()[i]->element());
    EXPECT_EQ(child<QLineEdit>(list.rows()[4], "text")->text(), QString("circle(0, 0, 5)"));

    // A fresh list widget starts with two rows. Row 1 gets a command so the check can show that
    // setElements leaves it alone.
    MUserGraphElementListWidget two;
    two.rows()[1]->element()->setCommand(CString("line(0, 0, 1, 1)"));
    MUserGraphElementList one;
    auto* e = new MUserGraphElement;
    e->setCommand(CString("y = 2"));
    one.append(e);
    // A one-element list replaces only row 0. The row count stays 2, and row 1 keeps its line
    // command.
    two.setElements(one);
    EXPECT_EQ(two.rows().size(), 2);
    EXPECT_EQ(two.elements().elementAt(0)->command(), CString("y = 2"));
    EXPECT_EQ(two.elements().elementAt(1)->command(), CString("line(0, 0, 1, 1)"));
}

TEST(GraphElementList, AddedRowTakesTheNewRowColourAndTheFocus)
{
    MUserGraphElementListWidget list;
    list.show();
    // Row 0 reports the new-row colour 0xFF straight after this call.
    list.setNewRowColor(0xFF);
    EXPECT_EQ(list.rows()[0]->element()->colour(), 0xFF);
    QSignalSpy spy(&list, &MUserGraphElementListWidget::changedByUser);
    // Two starting rows plus one added make three. The added row takes the new-row colour, and
    // adding it emits no changedByUser.
    list.addElementWidget();
    ASSERT_EQ(list.rows().size(), 3);
    EXPECT_EQ(list.rows()[2]->element()->colour(), 0xFF);
    EXPECT_EQ(list.elements().count(), 3);
    EXPECT_EQ(spy.count(), 0);
    // The new row sits above the link.
    EXPECT_LT(list.rows()[2]->geometry().top(),
              child<QLabel>(&list, "addQuestionElement")->geometry().top() + 1);
    // Typing one character into the added row emits exactly one changedByUser, which shows the new
    // row is wired to the list's signal.
    QTest::keyClicks(child<QLineEdit>(list.rows()[2], "text"), "x");
    EXPECT_EQ(spy.count(), 1);
}

// A pasted 20 KB command, commands written to be slow and 500 rows: each
// redraw stays within a keystroke's time (its processor time, the quickest
// of five) and the text stays as typed.
TEST(GraphElementList, LongCommandsAndManyRowsDrawBounded)
{
    MUserGraphElementListWidget list;
    list.show();
    // Two hundred nested parentheses around x.
    const QString nested = QString("y = ") + QString(200, '(') + "x" + QString(200, ')');
    // "x+" repeated 10240 times is 20480 characters, plus the "y = " prefix and the trailing 1.
    const QString pasted = QString("y = ") + QString("x+").repeated(10240) + "1";
    // Two hundred nested square brackets, with no "y =" in front.
    const QString deep = QString(200, '[') + "x" + QString(200, ']');
    // A few hundred bytes written to be slow: each evaluation and each jump
    // test walks a tall tree, or the asymptotes of many quotients are sought.
    const QString tower = QString("y = ") + QString("sin(").repeated(60) + "x" + QString(60, ')');
    // Forty terms 1/(x-k), with k = i % 7, so the same seven poles 0 to 6 recur.
    QString quotients = "y = ";
    for (int i = 0; i < 40; ++i)
        quotients += QString("1/(x-%1)+").arg(i % 7);
    quotients += "1";
    // One settings object makes a fresh graph for every timed run, so no run draws onto an earlier
    // run's output.
    MGraphSettings settings;
    for (const QString& typed : {pasted, nested, deep, tower, quotients}) {
        auto* text = child<QLineEdit>(list.rows()[0], "text");
        // Clear and insert put the whole string in as one paste. The single key click after them
        // then drives the per-keystroke change path.
        text->clear();
        text->insert(typed);
        QTest::keyClicks(text, "2");
        // The timed work is building the graph, drawing every element and refreshing the rows'
        // controls.
        const double ms = cpuTime::quickestThreadMsOf(5, [&] {
            std::unique_ptr<MGeometryGraph> graph(settings.makeGraph());
            list.elements().drawAll(graph.get());
            list.updateControls();
        });
        EXPECT_LT(ms, 200) << typed.left(20).toStdString();
        // The redraw must not rewrite the line edit: the text is exactly what was pasted plus the
        // typed 2.
        EXPECT_EQ(text->text(), typed + "2");
        // Any string longer than kMaxDrawnCommandLength must report the too-long error instead of
        // being drawn.
        if (typed.size() > MUserGraphElement::kMaxDrawnCommandLength) {
            EXPECT_EQ(list.rows()[0]->element()->lastError(),
                      CString("This command is too long to draw."));
        }
        // tower and quotients are short enough to pass the length check, so their error must come
        // from the time limit.
        if (typed == tower || typed == quotients) {
            EXPECT_EQ(list.rows()[0]->element()->lastError(),
                      CString("This command takes too long to draw."));
        }
    }

    // Two starting rows plus 500 added make 502.
    for (int i = 0; i < 500; ++i)
        list.addElementWidget();
    ASSERT_EQ(list.rows().size(), 502);
    for (int i = 0; i < 502; ++i)
        list.rows()[i]->element()->setCommand(CString("circle(0, 0, 1)"));
    const double ms = cpuTime::quickestThreadMsOf(5, [&] {
        std::unique_ptr<MGeometryGraph> graph(settings.makeGraph());
        // drawAll returns how many elements it drew; with every row a valid circle, that is all
        // 502.
        EXPECT_EQ(list.elements().drawAll(graph.get()), 502);
        list.updateControls();
    });
    EXPECT_LT(ms, 200);
}

TEST(ScalingPixmap, HeightFollowsTheWidthAndTheMode)
{
    MScalingPixmapWidget w;
    // With no pixmap the widget offers no height-for-width.
    EXPECT_FALSE(w.hasHeightForWidth());
    QPixmap p(200, 100);
    p.fill(Qt::red);
    w.setPixmap(p);
    // A 200×100 pixmap turns height-for-width on. The size hint is the pixmap's own size, and
    // width 100 gives height 50 (100 × 100 / 200).
    EXPECT_TRUE(w.hasHeightForWidth());
    EXPECT_EQ(w.sizeHint(), QSize(200, 100));
    EXPECT_EQ(w.heightForWidth(100), 50);
    // Ignoring the aspect ratio turns height-for-width off again.
    w.setAspectRatioMode(Qt::IgnoreAspectRatio);
    EXPECT_FALSE(w.hasHeightForWidth());
    // A square size unlike the pixmap's, then a grab, runs the paint path at a mismatched size.
    w.resize(50, 50);
    w.grab();
}

TEST(PixmapCombo, DelegateSizeIsThePictureWithMargins)
{
    MPixmapComboBox combo;
    MPixmapItemDelegate delegate;
    // A horizontal margin of 0, so the hinted width of 50 is the picture's own width.
    delegate.setMargins(0, 4);
    combo.addItem(QString(), QVariant::fromValue(MUserGraphElementWidget::thicknessPicture(2)));
    const QModelIndex index = combo.model()->index(0, 0);
    EXPECT_EQ(delegate.sizeHint(QStyleOptionViewItem(), index), QSize(50, 18));
    // In column 1, row 6 of the thickness-2 bar is opaque blue and row 7 is transparent. Column 49
    // is transparent at row 5.
    const QImage bar = MUserGraphElementWidget::thicknessPicture(2).toImage();
    EXPECT_EQ(bar.pixelColor(1, 6), QColor(0, 0, 255));
    EXPECT_EQ(bar.pixelColor(1, 7).alpha(), 0);
    EXPECT_EQ(bar.pixelColor(49, 5).alpha(), 0);
    // Showing and grabbing paints the combo with its pixmap item.
    combo.show();
    combo.grab();
}

} // namespace

} // namespace element_widgets_test
