// Pages: a set on the cursor (directions kept with the first question,
// compact blocks, answers), the document's pages, page numbers, length,
// respacing and hit tests.

#include "document_support.h"

#include "document/MPreferences.h"
#include "util/core/DeviceMapping.h"
#include "util/core/ScratchPainter.h"
#include "util/core/TwipsPainter.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <gtest/gtest.h>

#include <memory>

namespace pages_test {

namespace {

// A page of the document rendered at 96 dots per inch.
QImage renderPage(MDocument& document, int page)
{
    // Sizes are in twips, 1440 to the inch, so multiplying by 96 / 1440 gives pixels: a width of
    // 12240 becomes 816.
    const CSize size = document.pageSizeTwips();
    QImage image = ScratchPainter::newImage(size.cx * 96 / 1440, size.cy * 96 / 1440);
    image.fill(Qt::white);
    QPainter painter(&image);
    setupTwipsPainter(&painter, 0, 1.0);
    document.renderPage(&painter, page);
    painter.end();
    return image;
}

// Whether any pixel inside the rectangle (layout units, y up) is not white.
bool inkIn(const QImage& image, const CRect& r)
{
    // Layout y grows upward, so a pixel row is -y scaled. For CRect(0, 0, 3000, -3000) the scan
    // covers rows and columns 0 to 200, clamped to the image's last index.
    const int left = qMax(0, r.left * 96 / 1440);
    const int right = qMin(image.width() - 1, r.right * 96 / 1440);
    const int top = qMax(0, -r.top * 96 / 1440);
    const int bottom = qMin(image.height() - 1, -r.bottom * 96 / 1440);
    for (int y = top; y <= bottom; ++y) {
        for (int x = left; x <= right; ++x) {
            // Stops at the first non-white pixel. A rectangle wholly outside the image leaves an
            // empty range and gives false.
            if (image.pixel(x, y) != qRgb(255, 255, 255))
                return true;
        }
    }
    return false;
}

// Lays the document out and draws page 1 on a scratch painter: what the
// page view does before it hit-tests.
void drawFirstPage(MDocument& document)
{
    ScratchPainter scratch;
    document.drawPage(scratch.painter(), 1, false, true);
}

bool sameCursor(const MPageCursor& a, const MPageCursor& b)
{
    // Compares the four values a cursor exposes, which is all the tests can observe of its state.
    return a.currentPage() == b.currentPage() && a.rowTop() == b.rowTop() &&
           a.rowBottom() == b.rowBottom() && a.x() == b.x();
}

} // namespace

class PagesTest : public DocumentTest
{
protected:
    MDocument& document() { return appContext().document(); }
};

TEST_F(PagesTest, ASetPlacesItsDirectionsAndQuestions)
{
    MTestTopicGenerator empty;
    MPageCursor cursor = document().pageCursor();
    const MPageCursor before = cursor;
    // With nothing to place, print returns a zero size and leaves the cursor untouched.
    EXPECT_EQ(empty.print(nullptr, cursor, false, 0, nullptr, document()), CSize(0, 0));
    EXPECT_TRUE(sameCursor(cursor, before));

    std::unique_ptr<MTestTopicGenerator> plain(makeSet(2, ""));
    plain->print(nullptr, cursor, false, 0, nullptr, document());
    // Page 0 marks a block that was never placed.
    EXPECT_EQ(plain->directionsPlacement().page, 0) << "no directions";
    EXPECT_EQ(plain->questionAt(0)->placement().page, 1);

    // Directions that would end a page alone move to the next page with
    // their first question.
    MPageCursor low = document().pageCursor();
    // The filler spans the full width and leaves only 300 of the printable height on page 1, too
    // little for the directions and a question together.
    CSize filler(20000, document().printableSize().cy - 300);
    CPoint position;
    low.place(filler, position, MPageCursor::kFullWidth);
    std::unique_ptr<MTestTopicGenerator> set(makeSet(2, "Work these out."));
    set->print(nullptr, low, false, 0, nullptr, document());
    EXPECT_EQ(set->directionsPlacement().page, 2);
    EXPECT_EQ(set->questionAt(0)->placement().page, 2);
    // Because y grows upward, the question's smaller y puts it below its directions.
    EXPECT_LT(set->questionAt(0)->placement().y, set->directionsPlacement().y);
}

TEST_F(PagesTest, APageDrawsOnlyItsOwnItemsButPlacesThemAll)
{
    std::unique_ptr<MTestTopicGenerator> set(makeSet(3, "Add."));
    QImage image = ScratchPainter::newImage(200, 200);
    image.fill(Qt::white);
    QPainter painter(&image);
    setupTwipsPainter(&painter, 0, 1.0);
    MPageCursor measuring = document().pageCursor();
    MPageCursor drawing = document().pageCursor();
    // The fourth argument picks the page to draw: 9999 matches no page, and 2 draws page 2 only.
    // Both passes must still place every item the same way.
    const CSize measuredSize = set->print(&painter, measuring, false, 9999, nullptr, document());
    const CSize drawnSize = set->print(&painter, drawing, false, 2, nullptr, document());
    painter.end();
    EXPECT_EQ(measuredSize, drawnSize);
    EXPECT_TRUE(sameCursor(measuring, drawing));
    // CRect(0, 0, 3000, -3000) covers the whole 200-pixel image, where page-1 items would appear.
    EXPECT_FALSE(inkIn(image, CRect(0, 0, 3000, -3000))) << "page 1 was not asked for";
}

TEST_F(PagesTest, OddAnswersOnlyPlaceTheOddOnes)
{
    std::unique_ptr<MTestTopicGenerator> set(makeSet(4, "Add."));
    // With numbering from 1, the odd answers belong to questions 0 and 2.
    set->setStartNum(1);
    MPageCursor odd = document().pageCursor();
    set->printAnswers(nullptr, odd, 0, true);
    MPageCursor expected = document().pageCursor();
    for (int i : {0, 2}) {
        CPoint origin;
        CSize size = set->questionAt(i)->printAnswer(nullptr, &origin, true);
        CPoint position;
        // The expected cursor repeats the odd-only placement by hand: each odd answer's size,
        // placed auto-fit.
        expected.place(size, position, MPageCursor::kAutoFit);
    }
    EXPECT_TRUE(sameCursor(odd, expected));
}

TEST_F(PagesTest, TightLayoutPutsSingleQuestionSetsSideBySide)
{
    document().setTightLayout(1);
    document().appendSet(makeSet(1, "First directions."));
    document().appendSet(makeSet(1, "Second directions.", 10));
    drawFirstPage(document());
    const MPageRect& a = document().setAt(0)->directionsPlacement();
    const MPageRect& b = document().setAt(1)->directionsPlacement();
    EXPECT_EQ(a.page, 1);
    // Both single-question sets share one row, the first one on the left.
    EXPECT_EQ(a.y, b.y) << "one row";
    EXPECT_LT(a.x, b.x);
    const MPageRect& q = document().setAt(0)->questionAt(0)->placement();
    EXPECT_EQ(q.x, a.x);
    EXPECT_LT(q.y, a.y) << "the question under its directions";

    // A single-question set followed by one with the same directions prints
    // them full width, once.
    document().removeAllSets();
    document().appendSet(makeSet(1, "Same."));
    document().appendSet(makeSet(2, "Same.", 10));
    drawFirstPage(document());
    const MPageRect& full = document().setAt(0)->directionsPlacement();
    EXPECT_EQ(full.x, document().desiredMargins().left);
    // The second set's identical directions are not placed again, so their page stays 0.
    EXPECT_EQ(document().setAt(1)->directionsPlacement().page, 0) << "not repeated";
    EXPECT_EQ(document().setAt(1)->directionsRunCount(document()), 2);
    // The run counts match question totals: 2 for the second set's own questions, and 3 for the
    // first set's one question followed by those two.
    EXPECT_EQ(document().setAt(0)->directionsRunCount(document()), 3);
}

TEST_F(PagesTest, LengthPageCountsAndTheAnswerKey)
{
    document().appendSet(makeSet(4, "Add."));
    // measureLength gives the length in pages, and four questions take less than one.
    const double length = document().measureLength(false, false);
    EXPECT_GT(length, 0);
    EXPECT_LT(length, 1);
    EXPECT_EQ(document().pageCount(), 1);
    EXPECT_EQ(document().printPageCount(3, false), 0);
    EXPECT_EQ(document().printPageCount(2, true), 2);
    EXPECT_EQ(document().printPageCount(0, true), 2) << "questions and the answer key";
    EXPECT_EQ(document().printPageCount(0, false), 1);
    EXPECT_EQ(document().printPageCount(7, true), 0);

    // Many questions: more pages, and each question on one of them.
    document().appendSet(makeSet(60, "More.", 100));
    const double longer = document().measureLength(false, false);
    EXPECT_GT(longer, 1.5);
    QList<MQuestion*> onTwo;
    // questionsOnPage fills the list with the questions placed on that page.
    document().questionsOnPage(2, onTwo);
    EXPECT_FALSE(onTwo.isEmpty());
    for (MQuestion* q : onTwo)
        EXPECT_EQ(q->placement().page, 2);
}

TEST_F(PagesTest, PageNumbersOnlyForWorksheetsOfSeveralPages)
{
    appContext().preferences().pageNumbers = 1;
    document().appendSet(makeSet(2, "Add."));
    document().measureLength(false, false);
    const CRect printable = document().printableRect();
    // Around the page number's place at the bottom centre.
    const int middle = (printable.left + printable.right) / 2;
    // The area reaches 600 either side of the centre and 400 above and below the printable bottom.
    // Its top is the larger y because y grows upward.
    const CRect numberArea(middle - 600, printable.bottom + 400, middle + 600,
                           printable.bottom - 400);
    EXPECT_FALSE(inkIn(renderPage(document(), 2), numberArea)) << "a one-page worksheet";

    document().appendSet(makeSet(80, "More.", 100));
    document().measureLength(false, false);
    ASSERT_GT(document().pageCount(), 1);
    // The same area is inked once the worksheet runs to more than one page.
    EXPECT_TRUE(inkIn(renderPage(document(), 2), numberArea));
}

TEST_F(PagesTest, APageShowsOnlyWhatWasPlacedOnIt)
{
    document().appendSet(makeSet(40, "Add."));
    document().measureLength(false, false);
    QList<MQuestion*> one;
    QList<MQuestion*> two;
    document().questionsOnPage(1, one);
    document().questionsOnPage(2, two);
    ASSERT_FALSE(one.isEmpty());
    ASSERT_FALSE(two.isEmpty());
    const QImage page2 = renderPage(document(), 2);
    const MPageRect& last = one.last()->placement();
    bool overlaps = false;
    for (MQuestion* q : two)
        overlaps =
            overlaps || (q->placement().y - q->placement().height < last.y &&
                         q->placement().y > last.y - last.height && q->placement().x == last.x);
    if (!overlaps) {
        EXPECT_FALSE(inkIn(page2, last.toRect())) << "a page-1 question drawn on page 2";
    }
    EXPECT_TRUE(inkIn(page2, two.first()->placement().toRect()));
}

TEST_F(PagesTest, SetLengthSpreadsSpaceToTheTarget)
{
    document().appendSet(makeSet(12, "Add."));
    document().appendSet(makeSet(8, "Evaluate.", 50));
    document().setNumColumns(1);
    document().setAnswersRevealed(false);
    // setLength spreads trailing space so that measureLength lands at the target or just under it.
    document().setLength(2.0);
    const double two = document().measureLength(false, false);
    EXPECT_GT(two, 1.9);
    EXPECT_LE(two, 2.0);
    document().setLength(1.5);
    const double oneAndHalf = document().measureLength(false, false);
    EXPECT_NEAR(oneAndHalf, 1.5, 0.06);

    // Shorter than it can be: the shortest length.
    document().setLength(0.1);
    // A target below the shortest possible length leaves no common trailing space.
    EXPECT_EQ(document().commonTrailingSpace(), 0);

    const QList<int> spacing = document().spacingList();
    document().setAt(0)->setSpaceTrailing(999);
    // restoreSpacing puts back every value spacingList recorded, undoing the change on the line
    // above.
    document().restoreSpacing(spacing);
    EXPECT_EQ(document().spacingList(), spacing);
}

TEST_F(PagesTest, HitTests)
{
    document().appendSet(makeSet(3, "Add."));
    document().appendSet(makeSet(2, "Add.", 10));
    document().appendSet(makeSet(2, "Subtract.", 20));
    drawFirstPage(document());

    MQuestion* q = document().setAt(1)->questionAt(1);
    const MPageRect& p = q->placement();
    MQuestion* hit = nullptr;
    CRect rect;
    // The point is one twip inside the top-left corner: right of x and, with y up, below y. A hit
    // returns the question and its placement rectangle.
    EXPECT_TRUE(document().questionAt(p.page, CPoint(p.x + 1, p.y - 1), &rect, &hit));
    EXPECT_EQ(hit, q);
    EXPECT_EQ(rect, p.toRect());
    EXPECT_FALSE(document().questionAt(p.page + 1, CPoint(p.x + 1, p.y - 1), &rect, &hit));

    const MPageRect& d = document().setAt(2)->directionsPlacement();
    MGenerator* set = nullptr;
    // The exact top-left corner of the directions counts as a hit.
    EXPECT_TRUE(document().directionsAt(d.page, CPoint(d.x, d.y), &rect, &set));
    EXPECT_EQ(set, document().setAt(2));
    // The second set repeats the first one's directions, so it has none.
    EXPECT_EQ(document().setAt(1)->directionsPlacement().page, 0);

    const CRect printable = document().printableRect();
    // A point 10 below the printable top on page 1 falls in the heading, whose hit rectangle spans
    // the printable width.
    EXPECT_TRUE(document().headingHit(1, CPoint(printable.left, printable.top - 10), &rect));
    EXPECT_EQ(rect.left, printable.left);
    EXPECT_EQ(rect.right, printable.right);
    EXPECT_FALSE(document().headingHit(1, CPoint(printable.right, printable.top - 10), nullptr))
        << "the right edge is outside";
    EXPECT_FALSE(document().headingHit(2, CPoint(printable.left, printable.top - 10), nullptr));
}

TEST_F(PagesTest, PrintingGoesToPagedDevicesOnly)
{
    document().appendSet(makeSet(3, "Add."));
    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&pdf);
        QPainter painter(&writer);
        setupTwipsPainter(&painter, 0, 1.0);
        document().printPages(&painter, 1, 2, false, true);
    }
    const QByteArray bytes = pdf.data();
    // Counting "/Type /Page" followed by a newline, carriage return, '>' or space matches page
    // objects but not "/Type /Pages".
    EXPECT_EQ(bytes.count("/Type /Page\n") + bytes.count("/Type /Page\r") +
                  bytes.count("/Type /Page>") + bytes.count("/Type /Page "),
              2)
        << "questions and answer key";

    QImage image = ScratchPainter::newImage(100, 100);
    image.fill(Qt::white);
    QPainter painter(&image);
    setupTwipsPainter(&painter, 0, 1.0);
    // An image is not a paged device, so printPages leaves it blank.
    document().printPages(&painter, 1, 1, false, true);
    painter.end();
    EXPECT_FALSE(inkIn(image, CRect(0, 0, 1400, -1400)));
}

TEST_F(PagesTest, EveryLayoutPassPlacesTheDirections)
{
    // The page view hit-tests pages it has not drawn since the last change:
    // a measuring pass places every directions block, as it places the
    // questions.
    document().appendSet(makeSet(30, "Add."));
    document().appendSet(makeSet(4, "Subtract.", 40));
    // A measuring pass only: nothing is drawn before the hit test.
    document().measureLength(false, false);
    MGenerator* second = document().setAt(1);
    const MPageRect before = second->directionsPlacement();
    // Thirty questions in the first set push the second set's directions onto page 2 or later.
    ASSERT_GE(before.page, 2);
    MGenerator* set = nullptr;
    EXPECT_TRUE(document().directionsAt(before.page, CPoint(before.x, before.y), nullptr, &set));
    EXPECT_EQ(set, second);

    // Space after the first set moves the directions down; the next pass
    // follows them.
    document().setAt(0)->questionAt(0)->setSpaceTrailing(3000);
    document().measureLength(false, false);
    const MPageRect& after = second->directionsPlacement();
    EXPECT_TRUE(after.page != before.page || after.y != before.y);
    // The second set's first question follows its directions to the same page.
    EXPECT_EQ(second->questionAt(0)->placement().page, after.page);
    set = nullptr;
    EXPECT_TRUE(document().directionsAt(after.page, CPoint(after.x, after.y), nullptr, &set));
    EXPECT_EQ(set, second);
}

} // namespace pages_test
