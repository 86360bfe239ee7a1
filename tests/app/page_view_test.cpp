// The page view: pixels to layout units and back, the selection rules, a
// drag within a set, the zoom, and the set list following a click.

#include "app_support.h"

#include "app/MChangeDirectionsDlg.h"
#include "app/MScreenAssignment.h"
#include "app/MScreenPage.h"
#include "app/MainWindowForm.h"
#include "app/PunchHoles.h"
#include "document/MDocument.h"
#include "document/MGenerator.h"
#include "document/MHeading.h"
#include "document/MPreferences.h"
#include "document/MQuestion.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <functional>

namespace page_view_test {

namespace {

// Each test starts from a shown 1200 by 900 window holding two sets of twelve questions, with the
// second set reaching page 2. first and second keep the set objects for checks on their questions
// and directions.
class PageViewTest : public MainWindowTest
{
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        // Two sets over two pages: questions 1 to 12 and 13 to 24.
        first = addSet(12, "Evaluate.");
        second = addSet(12, "Find the sum.", 40);
        // Showing the window and processing events lays out the page widgets before the view is
        // taken and measured.
        window->resize(1200, 900);
        window->show();
        processEvents();
        view = window->pageView();
        ASSERT_GE(view->pageCount(), 2);
        // Pages are numbered from 1, and question 24, the last of the second set, must lie on page
        // 2.
        ASSERT_EQ(q(24)->placement().page, 2);
    }
    void TearDown() override
    {
        window->hide();
        MainWindowTest::TearDown();
    }

    // Looks a question up by its current number. Numbers change after a drag, so tests hold the
    // pointers taken before a move.
    MQuestion* q(int number) const { return document().findQuestionByNumber(number); }

    // The middle of a question, in the view's pixels.
    QPoint middleOf(const MQuestion* question) const
    {
        // Layout y runs downward from 0 at the page top as negative values, so r.y is the top
        // edge. A rect with y -1000 and height 400 has its middle at y -1200.
        const MPageRect& r = question->placement();
        return view->layoutToView(CPoint(r.x + r.width / 2, r.y - r.height / 2), r.page);
    }
    // A point of a page below all its content.
    QPoint emptyPartOf(int page) const
    {
        // -size.cy + 200 is 200 units above the bottom edge, below all content. For a page 15840
        // high that is y -15640.
        const CSize size = document().pageCursor().pageSize();
        return view->layoutToView(CPoint(size.cx / 2, -size.cy + 200), page);
    }

    void press(const QPoint& at, Qt::KeyboardModifiers mods = Qt::NoModifier,
               Qt::MouseButton button = Qt::LeftButton)
    {
        // Press and release at one point, with no move between them, so the view sees a click and
        // never starts a drag.
        QTest::mousePress(view, button, mods, at);
        QTest::mouseRelease(view, button, mods, at);
    }

    // A pointer move over the view (with the left button held while
    // dragging).
    void moveTo(const QPoint& at, Qt::MouseButtons buttons = Qt::NoButton)
    {
        // The event is built by hand so the held buttons can be given, which a drag needs on each
        // move.
        QMouseEvent move(QEvent::MouseMove, at, view->mapToGlobal(at), Qt::NoButton, buttons,
                         Qt::NoModifier);
        QApplication::sendEvent(view, &move);
    }

    // Keeps the view's order rather than sorting, since tests check the last entry as the anchor.
    QList<int> selectedNumbers() const
    {
        QList<int> numbers;
        for (const MQuestion* question : view->selectedQuestions())
            numbers << question->number();
        return numbers;
    }

    MTestTopicGenerator* first = nullptr;
    MTestTopicGenerator* second = nullptr;
    MScreenAssignment* view = nullptr;
};

QList<int> sorted(QList<int> numbers)
{
    std::sort(numbers.begin(), numbers.end());
    return numbers;
}

// Both ends are included: range(5, 12) gives eight numbers, matching the size check after Shift on
// the anchor.
QList<int> range(int a, int b)
{
    QList<int> numbers;
    for (int n = a; n <= b; ++n)
        numbers << n;
    return numbers;
}

} // namespace

// For each zoom, every layout point is mapped to view pixels and back. The result must land on the
// same page, within one pixel's worth of layout units.
TEST_F(PageViewTest, PixelsAndLayoutUnitsMapBothWays)
{
    for (int zoom : {25, 80, 100, 150, 200}) {
        view->setZoom(zoom);
        processEvents();
        for (int n = 1; n <= 2; ++n)
            ASSERT_EQ(view->pageWidget(n)->size(), view->pageWidget(n)->sizeHint()) << zoom;
        // One pixel is this many layout units (96 dots per inch here).
        const int pixel = 1440 * 100 / (96 * zoom) + 1;
        // With 1440 units per inch and 96 dots per inch, one pixel at zoom 100 is 1440 * 100 /
        // 9600 = 15 units, plus 1 for rounding, so 16. At zoom 25 it is 61.
        for (const CPoint& point : {CPoint(0, 0), CPoint(720, -720), CPoint(6000, -9000)}) {
            for (int page : {1, 2}) {
                const QPoint pixelPoint = view->layoutToView(point, page);
                const PagePosition back = view->pagePositionAt(pixelPoint);
                EXPECT_EQ(back.page, page) << zoom;
                EXPECT_NEAR(back.point.x, point.x, pixel) << zoom;
                EXPECT_NEAR(back.point.y, point.y, pixel) << zoom;
            }
        }
        // The paper's top-left corner sits 12 pixels inside its page widget.
        MScreenPage* page = view->pageWidget(1);
        // These 12 pixels on each side are the 24 that the zoom test subtracts from a page
        // widget's width.
        EXPECT_EQ(page->layoutToPixel(CPoint(0, 0)), QPoint(12, 12));
    }
    // Between pages and outside them there is no page.
    EXPECT_EQ(view->pagePositionAt(QPoint(2, 2)).page, -1);
}

// Each ratio yields a pixmap of the page's logical size times the ratio, tagged with that ratio,
// so it shows at the logical size.
TEST_F(PageViewTest, PagesRenderAtTheScreensPixelRatio)
{
    // Screens at 125 % and 150 % get their own ratio, not a rounded one: a
    // pixmap of the true size, shown at the page's logical size.
    MScreenPage* page = view->pageWidget(1);
    const QSize logical = page->sizeHint();
    for (qreal ratio : {1.0, 1.25, 1.5, 2.0, 3.0}) {
        page->setDevicePixelRatioForRendering(ratio);
        page->renderPage();
        // At a ratio of 1.25, a page 800 logical pixels wide needs a pixmap 1000 pixels wide.
        const QSize expected(qRound(logical.width() * ratio), qRound(logical.height() * ratio));
        EXPECT_EQ(page->pixmap().size(), expected) << ratio;
        EXPECT_EQ(page->pixmap().devicePixelRatio(), ratio);
        const QSizeF shown = page->pixmap().size() / page->pixmap().devicePixelRatio();
        EXPECT_NEAR(shown.width(), logical.width(), 0.5) << ratio;
        EXPECT_NEAR(shown.height(), logical.height(), 0.5) << ratio;
        // White paper just inside the shadow, nothing at the corner.
        const QImage image = page->pixmap().toImage();
        // The shadow band is kMargin logical pixels scaled by the ratio. The row just above it is
        // paper and must be white, the row at it must not be, and the top-left corner is fully
        // transparent.
        const int shadow = qRound(MScreenPage::kMargin * ratio);
        EXPECT_EQ(QColor(image.pixel(image.width() / 2, image.height() - shadow - 1)),
                  QColor(Qt::white))
            << ratio;
        EXPECT_NE(QColor(image.pixel(image.width() / 2, image.height() - shadow)),
                  QColor(Qt::white))
            << ratio;
        EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0);
    }
    // Hit tests stay in logical pixels.
    const QPoint at = view->layoutToView(CPoint(1440, -1440), 1);
    // 15 units is about one logical pixel at zoom 100 by the formula above, so hit testing ignores
    // the render ratio.
    EXPECT_NEAR(view->pagePositionAt(at).point.x, 1440, 15);
}

// Zooms of 0, 1001 and -5 lie outside the range, and 100 is the current value, so none of them
// emits changed. 1 and 1000 are accepted, so both limits are inside the range.
TEST_F(PageViewTest, ZoomOutsideItsRangeOrUnchangedDoesNothing)
{
    QSignalSpy changed(view, &MScreenAssignment::changed);
    const QSize atHundred = view->pageWidget(1)->sizeHint();
    for (int zoom : {0, 1001, 100, -5})
        view->setZoom(zoom);
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(view->zoom(), 100);
    view->setZoom(1);
    view->setZoom(1000);
    EXPECT_EQ(changed.count(), 2);
    view->setZoom(200);
    // Subtracting the two 12-pixel margins leaves the paper, which doubles in width from zoom 100
    // to zoom 200.
    EXPECT_EQ(view->pageWidget(1)->sizeHint().width() - 24, 2 * (atHundred.width() - 24));
    EXPECT_FALSE(document().isModified() && window->undoCount() > 2);
}

TEST_F(PageViewTest, ClicksFollowTheSelectionRules)
{
    // A plain click replaces the selection, and Ctrl toggles a question in or out.
    press(middleOf(q(3)));
    EXPECT_EQ(selectedNumbers(), QList<int>{3});
    press(middleOf(q(5)), Qt::ControlModifier);
    EXPECT_EQ(selectedNumbers(), (QList<int>{3, 5}));
    press(middleOf(q(3)), Qt::ControlModifier);
    EXPECT_EQ(selectedNumbers(), QList<int>{5});

    // Shift: from the anchor to the question clicked, which becomes the anchor.
    press(middleOf(q(12)));
    // Question 12 is the anchor from the plain click. Shift on 5 selects 5 to 12 and makes 5 the
    // new anchor, the last entry.
    press(middleOf(q(5)), Qt::ShiftModifier);
    EXPECT_EQ(sorted(selectedNumbers()), range(5, 12));
    EXPECT_EQ(view->selectedQuestions().last(), q(5));
    // Shift on the anchor itself changes nothing.
    press(middleOf(q(5)), Qt::ShiftModifier);
    EXPECT_EQ(selectedNumbers().size(), 8);

    // Ctrl+Shift adds the range to what is selected.
    press(middleOf(q(20)));
    // The plain click on 20 is kept by the Ctrl click on 14, which becomes the anchor. Ctrl+Shift
    // on 17 then adds 14 to 17, and 20 stays.
    press(middleOf(q(14)), Qt::ControlModifier);
    press(middleOf(q(17)), Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(sorted(selectedNumbers()), range(14, 17) + QList<int>{20});
    EXPECT_EQ(view->selectedQuestions().last(), q(17));

    // Shift with nothing selected selects the question alone.
    press(emptyPartOf(1));
    // The click on the empty part cleared everything, so the next Shift click has no anchor.
    EXPECT_TRUE(selectedNumbers().isEmpty());
    press(middleOf(q(9)), Qt::ShiftModifier);
    EXPECT_EQ(selectedNumbers(), QList<int>{9});
}

TEST_F(PageViewTest, ShiftOnAnEmptyPartOfAPageSelectsThePage)
{
    QList<MQuestion*> onPage2;
    document().questionsOnPage(2, onPage2);
    ASSERT_FALSE(onPage2.isEmpty());

    // Shift on an empty part of page 2 replaces the selection with that page's questions. With
    // Ctrl it appends them after question 1.
    press(middleOf(q(1)));
    press(emptyPartOf(2), Qt::ShiftModifier);
    EXPECT_EQ(view->selectedQuestions(), onPage2);

    press(middleOf(q(1)));
    press(emptyPartOf(2), Qt::ShiftModifier | Qt::ControlModifier);
    EXPECT_EQ(view->selectedQuestions(), QList<MQuestion*>{q(1)} + onPage2);

    // On the heading or a directions block the selection is cleared.
    CRect heading;
    // Two probe points are tried so the test finds the heading wherever its layout puts it.
    // headingHit fills in its rectangle.
    ASSERT_TRUE(document().headingHit(1, CPoint(2000, -800), &heading) ||
                document().headingHit(1, CPoint(1500, -1000), &heading));
    // A point 100 units in from the heading's top-left corner, so the press lands inside the
    // heading.
    press(view->layoutToView(CPoint(heading.left + 100, heading.top - 100), 1), Qt::ShiftModifier);
    EXPECT_TRUE(view->selectedQuestions().isEmpty());

    press(middleOf(q(1)));
    // A point 50 units in from the left of the first set's directions block, halfway down it.
    const MPageRect& d = first->directionsPlacement();
    press(view->layoutToView(CPoint(d.x + 50, d.y - d.height / 2), d.page), Qt::ShiftModifier);
    EXPECT_TRUE(view->selectedQuestions().isEmpty());
}

// A right press on a question that is already selected keeps a multiple selection. On an
// unselected question it selects that question alone, and on an empty part it clears.
TEST_F(PageViewTest, RightPressKeepsAMultipleSelection)
{
    press(middleOf(q(2)));
    press(middleOf(q(4)), Qt::ControlModifier);
    press(middleOf(q(4)), Qt::NoModifier, Qt::RightButton);
    EXPECT_EQ(selectedNumbers(), (QList<int>{2, 4}));
    press(middleOf(q(6)), Qt::NoModifier, Qt::RightButton);
    EXPECT_EQ(selectedNumbers(), QList<int>{6});
    press(emptyPartOf(2), Qt::NoModifier, Qt::RightButton);
    EXPECT_TRUE(selectedNumbers().isEmpty());
}

TEST_F(PageViewTest, DraggingAQuestionMovesItWithinItsSet)
{
    MQuestion* seventh = q(7);
    MQuestion* third = q(3);
    const QPoint target = middleOf(third);
    // The press alone starts the drag. The release comes only after the move, so the view sees a
    // real drag.
    QTest::mousePress(view, Qt::LeftButton, Qt::NoModifier, middleOf(seventh));
    EXPECT_TRUE(view->isDragging());
    moveTo(target, Qt::LeftButton);
    MScreenPage* page = view->pageWidget(third->placement().page);
    EXPECT_FALSE(page->dragDropIndicatorRect().isNull());
    ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::DragMoveCursor);
    QTest::mouseRelease(view, Qt::LeftButton, Qt::NoModifier, target);

    EXPECT_FALSE(view->isDragging());
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_TRUE(page->dragDropIndicatorRect().isNull());
    // Dragging 7 onto 3 gives it number 3 at zero-based index 2, and the old 3 to 6 shift down by
    // one. So index 6 now holds the old question 6, numbered 7.
    EXPECT_EQ(seventh->number(), 3);
    EXPECT_EQ(third->number(), 4);
    EXPECT_EQ(first->questionAt(2), seventh);
    EXPECT_EQ(first->questionAt(6)->number(), 7);
    EXPECT_TRUE(document().isModified());
}

// A drop target in the second set shows the forbidden cursor and no drop indicator on any page.
// Releasing there changes no numbers and adds no undo step.
TEST_F(PageViewTest, DraggingOntoAnotherSetDoesNothing)
{
    MQuestion* seventh = q(7);
    const QPoint target = middleOf(q(13));
    const int undo = window->undoCount();
    QTest::mousePress(view, Qt::LeftButton, Qt::NoModifier, middleOf(seventh));
    moveTo(target, Qt::LeftButton);
    ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::ForbiddenCursor);
    for (int n = 1; n <= view->pageCount(); ++n)
        EXPECT_TRUE(view->pageWidget(n)->dragDropIndicatorRect().isNull());
    QTest::mouseRelease(view, Qt::LeftButton, Qt::NoModifier, target);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(seventh->number(), 7);
    EXPECT_EQ(first->questionAt(6), seventh);
    EXPECT_EQ(window->undoCount(), undo);
}

TEST_F(PageViewTest, HoverOutlinesWhatIsUnderThePointer)
{
    moveTo(middleOf(q(2)));
    MScreenPage* page = view->pageWidget(1);
    EXPECT_FALSE(page->outlineRect().isNull());
    moveTo(emptyPartOf(1));
    EXPECT_TRUE(page->outlineRect().isNull());
}

TEST_F(PageViewTest, TheSetListFollowsAndSelects)
{
    QListWidget* sets = window->form().currentGenerators;
    ASSERT_EQ(sets->count(), 2);
    // The set list's current row follows the set of the question clicked: 15 is in the second set
    // and 2 in the first.
    press(middleOf(q(15)));
    EXPECT_EQ(sets->currentRow(), 1);
    press(middleOf(q(2)));
    EXPECT_EQ(sets->currentRow(), 0);

    // A plain click only makes the row current; Shift selects the set's
    // questions, Ctrl+Shift adds them.
    const QPoint row1 = sets->visualItemRect(sets->item(1)).center();
    const QPoint row0 = sets->visualItemRect(sets->item(0)).center();
    // A plain click on row 1 leaves the earlier selection of question 2 untouched.
    QTest::mouseClick(sets->viewport(), Qt::LeftButton, Qt::NoModifier, row1);
    EXPECT_EQ(selectedNumbers(), QList<int>{2});
    QTest::mouseClick(sets->viewport(), Qt::LeftButton, Qt::ShiftModifier, row1);
    EXPECT_EQ(selectedNumbers(), range(13, 24));
    QTest::mouseClick(sets->viewport(), Qt::LeftButton, Qt::ShiftModifier | Qt::ControlModifier,
                      row0);
    EXPECT_EQ(selectedNumbers(), range(13, 24) + range(1, 12));
}

// Questions 3 and 14 are selected, then every set is removed. The view must report an empty
// selection rather than entries for questions no longer in the document.
TEST_F(PageViewTest, SelectionDropsQuestionsThatLeftTheDocument)
{
    press(middleOf(q(3)));
    press(middleOf(q(14)), Qt::ControlModifier);
    document().moveSet(1, 0);
    document().removeAllSets();
    document().setModified(true);
    EXPECT_TRUE(view->selectedQuestions().isEmpty());
}

TEST(PunchHoles, PatternsFollowThePaper)
{
    struct Case
    {
        int paper;
        double widthMm;
        double heightMm;
        int holes;
    };
    // Paper code, size in millimetres and the expected number of holes. The last two cases get no
    // holes.
    const Case cases[] = {
        {0, 210, 297, 4}, {8, 297, 420, 2},     {2, 215.9, 279.4, 3},
        {9, 148, 210, 2}, {3, 215.9, 355.6, 0}, {30, 100, 100, 0},
    };
    for (const Case& c : cases) {
        // Millimetres to layout units at 1440 per inch: 210 mm gives 210 * 1440 / 25.4 = 11905.5,
        // rounded to 11906.
        const CSize page(qRound(c.widthMm * 1440 / 25.4), qRound(c.heightMm * 1440 / 25.4));
        const PunchHolePattern portrait = punchHolePattern(c.paper, 0, page);
        ASSERT_EQ(portrait.centres.size(), c.holes) << c.paper;
        for (const CPoint& centre : portrait.centres) {
            // Along the left edge, inside the page.
            EXPECT_EQ(centre.x, portrait.centres.first().x);
            EXPECT_LT(centre.x, 1440);
            // Each hole lies wholly inside the page vertically, with its top below y 0 and its
            // bottom above y -cy.
            EXPECT_LT(centre.y - portrait.radius, 0) << c.paper;
            EXPECT_GT(centre.y + portrait.radius, -page.cy) << c.paper;
            EXPECT_GT(centre.y - portrait.radius, -page.cy) << c.paper;
        }
        // Landscape: the same holes along the top edge.
        const PunchHolePattern landscape = punchHolePattern(c.paper, 1, CSize(page.cy, page.cx));
        ASSERT_EQ(landscape.centres.size(), c.holes);
        for (int i = 0; i < c.holes; ++i) {
            EXPECT_EQ(landscape.centres[i].y, -portrait.centres[i].x);
            EXPECT_EQ(landscape.centres[i].x, -portrait.centres[i].y);
        }
    }
    // A5: the two holes 80 mm apart about the middle.
    const PunchHolePattern a5 = punchHolePattern(9, 0, CSize(8391, 11906));
    EXPECT_EQ(a5.centres[0].y - a5.centres[1].y, 2 * (4535 / 2));
    EXPECT_EQ(a5.centres[0].y + a5.centres[1].y, 2 * -(11906 / 2));
}

TEST_F(PageViewTest, PunchHolesAreDrawnWhenShown)
{
    // Setting the page size, then marking the document modified and processing events, lays the
    // document out again at that size before the preference is turned on.
    document().setPageSize(MDocument::kA4);
    document().setModified(true);
    processEvents();
    appContext().preferences().showPunchHoles = 1;
    view->redrawAllPages();
    MScreenPage* page = view->pageWidget(1);
    const PunchHolePattern holes =
        punchHolePattern(MDocument::kA4, 0, document().pageCursor().pageSize());
    ASSERT_EQ(holes.centres.size(), 4);
    const QImage image = page->pixmap().toImage();
    for (const CPoint& c : holes.centres) {
        const QPoint at = page->layoutToPixel(c);
        // With the preference on, each hole's centre pixel is drawn grey (180, 180, 180). After it
        // is turned off and the pages are redrawn, the same pixel is paper white.
        EXPECT_EQ(QColor(image.pixel(at)), QColor(180, 180, 180));
    }
    appContext().preferences().showPunchHoles = 0;
    view->redrawAllPages();
    const QImage plain = page->pixmap().toImage();
    EXPECT_EQ(QColor(plain.pixel(page->layoutToPixel(holes.centres.first()))), QColor(Qt::white));
}

TEST_F(PageViewTest, DoubleClicksEditTheHeadingOrTheDirectionsUnderThePointer)
{
    int headingRuns = 0;
    bool acceptHeading = true;
    // The dialog hooks count their runs and return the case's accept flag. The document counts as
    // modified only when the hook reports a change.
    window->setHeadingDialog([&](const MDocument& d, MHeading& heading) {
        ++headingRuns;
        EXPECT_EQ(&d, &document());
        heading.Subtitle = "Algebra 2";
        return acceptHeading;
    });
    QList<MGenerator*> directionsOf;
    bool directionsChanged = true;
    window->setDirectionsDialog([&](MDocument&, MGenerator* set) {
        directionsOf << set;
        return directionsChanged;
    });

    CRect heading;
    ASSERT_TRUE(document().headingHit(1, CPoint(2000, -800), &heading) ||
                document().headingHit(1, CPoint(1500, -1000), &heading));
    const QPoint onHeading = view->layoutToView(CPoint(heading.left + 100, heading.top - 100), 1);
    const MPageRect& d = second->directionsPlacement();
    const QPoint onDirections = view->layoutToView(CPoint(d.x + 50, d.y - d.height / 2), d.page);

    struct Case
    {
        const char* name;
        QPoint at;
        bool accept;
        int headingRuns;
        int directionsRuns;
        bool modified;
    };
    const Case cases[] = {
        {"heading, cancelled", onHeading, false, 1, 0, false},
        {"heading, accepted", onHeading, true, 1, 0, true},
        {"directions, unchanged", onDirections, false, 0, 1, false},
        {"directions, changed", onDirections, true, 0, 1, true},
        {"question", middleOf(q(3)), true, 0, 0, false},
        {"below the content", emptyPartOf(2), true, 0, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        headingRuns = 0;
        directionsOf.clear();
        // One flag drives both hooks' return values, since each case reaches at most one of them.
        acceptHeading = directionsChanged = c.accept;
        document().setModified(false);
        // Each case starts unmodified with zeroed counters. Double-clicks on a question or below
        // the content open neither dialog.
        QTest::mouseDClick(view, Qt::LeftButton, Qt::NoModifier, c.at);
        EXPECT_EQ(headingRuns, c.headingRuns);
        EXPECT_EQ(directionsOf.size(), c.directionsRuns);
        if (!directionsOf.isEmpty()) {
            EXPECT_EQ(directionsOf.at(0), second);
        }
        EXPECT_EQ(document().isModified(), c.modified);
    }
    // The subtitle written by the accepted heading case outlasts the later cases.
    EXPECT_EQ(document().heading().Subtitle, CString("Algebra 2"));
}

TEST_F(PageViewTest, DoubleClickedDirectionsChangeWithTheSetsSharingThem)
{
    // A third set right after the second, with its directions.
    MTestTopicGenerator* third = addSet(2, "Find the sum.", 80);
    // The third set uses the same directions text right after the second. Editing the second set's
    // directions through the real dialog then changes both, while the first set keeps its own.
    processEvents();
    const MPageRect& d = second->directionsPlacement();
    whenModal([](QWidget* modal) {
        auto* dialog = qobject_cast<MChangeDirectionsDlg*>(modal);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->form().plainTextEdit->toPlainText(), QStringLiteral("Find the sum."));
        dialog->form().plainTextEdit->setPlainText(QStringLiteral("Add."));
        dialog->form().buttonBox->button(QDialogButtonBox::Ok)->click();
    });
    document().setModified(false);
    QTest::mouseDClick(view, Qt::LeftButton, Qt::NoModifier,
                       view->layoutToView(CPoint(d.x + 50, d.y - d.height / 2), d.page));
    EXPECT_EQ(first->effectiveDirections(), CString("Evaluate."));
    EXPECT_EQ(second->effectiveDirections(), CString("Add."));
    EXPECT_EQ(third->effectiveDirections(), CString("Add."));
    // Nothing asked about the sets sharing them.
    EXPECT_TRUE(reporter.questionTitles.isEmpty());
    // Changing the shared directions raised no question, and the document is modified.
    EXPECT_TRUE(document().isModified());
}

namespace {

// The pages that hold a rendered pixmap.
QList<int> pagesWithPixmaps(const MScreenAssignment* view)
{
    QList<int> pages;
    for (int n = 1; n <= view->pageCount(); ++n) {
        if (view->pageWidget(n)->hasPixmap())
            pages << n;
    }
    return pages;
}

// Index 0 holds page 1's count. Tests compare these before and after a change.
QList<int> renderCounts(const MScreenAssignment* view)
{
    QList<int> counts;
    for (int n = 1; n <= view->pageCount(); ++n)
        counts << view->pageWidget(n)->renderCount();
    return counts;
}

} // namespace

TEST_F(PageViewTest, OnlyPagesNearTheViewportHoldPixmaps)
{
    // Eight more sets of twelve push the worksheet to at least eight pages, so most pages lie far
    // from the viewport.
    for (int i = 0; i < 8; ++i)
        addSet(12, i % 2 ? "Evaluate." : "Find the sum.", 100 + 20 * i);
    processEvents();
    const int pages = view->pageCount();
    ASSERT_GE(pages, 8);
    QScrollBar* bar = window->form().scrollArea->verticalScrollBar();
    // Scrolls until the page widget's top edge is at the top of the viewport.
    const auto scrollTo = [&](int page) {
        bar->setValue(view->pageWidget(page)->y());
        processEvents();
    };

    scrollTo(1);
    QList<int> held = pagesWithPixmaps(view);
    ASSERT_FALSE(held.isEmpty());
    EXPECT_EQ(held.first(), 1);
    // Near the top, page 1 and at most pages 2 to 4 hold pixmaps, and the last page does not.
    EXPECT_LE(held.last(), 4) << "a page or two beyond the screen at most";
    EXPECT_TRUE(view->pageWidget(pages)->pixmap().isNull());

    // Far down: the first pages give their pixmaps up, the page in view
    // and its neighbours have one.
    const int far = pages - 1;
    scrollTo(far);
    held = pagesWithPixmaps(view);
    EXPECT_TRUE(held.contains(far));
    EXPECT_TRUE(held.contains(far - 1) || held.contains(far + 1));
    // The first held page is at most three before far, and no more than six pages hold pixmaps at
    // once.
    EXPECT_GE(held.first(), far - 3);
    EXPECT_LE(held.size(), 6);

    // Back at the top, page 1 is drawn again.
    const int before = view->pageWidget(1)->renderCount();
    // Returning to the top renders page 1 exactly once more, because its pixmap was given up while
    // far down.
    scrollTo(1);
    ASSERT_TRUE(view->pageWidget(1)->hasPixmap());
    EXPECT_EQ(view->pageWidget(1)->renderCount(), before + 1);
    EXPECT_FALSE(view->pageWidget(far)->hasPixmap());
    // What is shown is the page, paper and all.
    const QImage image = view->pageWidget(1)->pixmap().toImage();
    // The rendered page is white paper in the middle and transparent at the corner.
    EXPECT_EQ(QColor(image.pixel(image.width() / 2, image.height() / 2)), QColor(Qt::white));
    EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0);
}

TEST_F(PageViewTest, AChangeRendersOnlyThePagesWhoseContentChanged)
{
    // Small enough that every page is on screen and holds a pixmap.
    view->setZoom(25);
    // At zoom 25 every page fits on screen, so each holds a pixmap and every render shows in
    // renderCount.
    processEvents();
    ASSERT_EQ(pagesWithPixmaps(view).size(), view->pageCount());
    ASSERT_EQ(q(1)->placement().page, 1);
    ASSERT_EQ(q(20)->placement().page, 2);

    struct Case
    {
        const char* name;
        std::function<void()> change;
        // Render counts added on pages 1 and 2 (the answer key's pages
        // follow every question and are drawn again after any change).
        int page1;
        // For each case the counts after the change and a processed modify notice are compared
        // with those before. Page 1 and page 2 must grow by the given amounts, and no page may
        // render more than once.
        int page2;
    };
    const Case cases[] = {
        {"nothing changed", [] {}, 0, 0},
        {"a question on page 2 scrambles its choices",
         [this] { q(20)->scrambleChoices(false); }, 0, 1},
        {"a question on page 2 turns free response",
         [this] { q(22)->setAnswerFormat(MQuestion::kFreeResponse); }, 0, 1},
        {"the heading",
         [this] {
             MHeading heading(document().heading());
             heading.Title = "Quiz 9";
             document().setHeading(heading);
         },
         1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QList<int> before = renderCounts(view);
        c.change();
        document().setModified(true);
        processEvents();
        const QList<int> after = renderCounts(view);
        ASSERT_EQ(after.size(), before.size());
        EXPECT_EQ(after[0] - before[0], c.page1);
        EXPECT_EQ(after[1] - before[1], c.page2);
        for (int n = 0; n < after.size(); ++n)
            EXPECT_LE(after[n] - before[n], 1) << "page " << n + 1 << " rendered twice";
    }

    // A refresh with nothing changed renders none of the question pages.
    const QList<int> before = renderCounts(view);
    // mid(0, 2) checks only pages 1 and 2, since the answer key's pages are redrawn after any
    // change.
    view->docChanged();
    processEvents();
    EXPECT_EQ(renderCounts(view).mid(0, 2), before.mid(0, 2));
}

TEST_F(MainWindowTest, AViewChangedBeforeTheWindowShowsIsShownWithIt)
{
    // The worksheet grows by pages while the window is not shown yet.
    addSet(6);
    // Sets are added while the window is hidden. Once shown, the view is visible and page 1
    // already holds a pixmap.
    addSet(40, "Find the sum.", 20);
    window->resize(1200, 900);
    window->show();
    processEvents();
    MScreenAssignment* view = window->pageView();
    EXPECT_TRUE(view->isVisible());
    ASSERT_GE(view->pageCount(), 1);
    EXPECT_TRUE(view->pageWidget(1)->hasPixmap()) << "painted, so rendered";
    window->hide();
}

} // namespace page_view_test
