// A question's layout: the arrangements of its choices, the cut of choices
// to the page, its size and cache, the free-response answer on the
// teacher's copy and the answer-key entry.

#include "document_support.h"

#include "Common/MMathObject.h"
#include "graphics/elements/MSimpleLineSegment.h"
#include "graphics/shapes/MTriangle.h"
#include "util/core/FontMetrics.h"
#include "util/core/MathFonts.h"
#include "util/core/ScratchPainter.h"
#include "util/core/TextRun.h"
#include "util/core/TwipsPainter.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

#include <memory>

namespace question_layout_test {

namespace {

int cellWidth(const char* text)
{
    CPoint probe;
    const int label =
        drawTextRun(nullptr, defaultMathFont(), QStringLiteral("A)  "), probe, true).width();
    return label + textList(text).measure().width();
}

// A text whose choice cell is at least `width` wide.
QByteArray textOfWidth(int width)
{
    QByteArray text = "W";
    while (cellWidth(text.constData()) < width)
        text += "W";
    return text;
}

// A multiple-choice question with n choices, each the text (made distinct
// by a digit).
std::unique_ptr<MExpQuestion> questionWithChoices(int n, const QByteArray& text)
{
    auto q = std::make_unique<MExpQuestion>();
    q->setQuestion(textList("Which?"));
    for (int i = 0; i < 5; ++i)
        q->addChoice(i, textList((text + QByteArray::number(i)).constData()), i == 0);
    q->setMaxChoices(5);
    q->setNumChoices(n);
    q->setAnswerFormat(MQuestion::kMultipleChoice);
    q->setSpaceTrailing(0);
    return q;
}

CSize measured(MQuestion& q, bool standalone = false)
{
    CPoint origin;
    q.invalidateLayout();
    return q.print(nullptr, &origin, true, true, standalone);
}

// The height of the choices block: the question's height less its line in
// free response and half a gap.
int choicesHeight(MExpQuestion& q, bool standalone = false)
{
    const int multiple = measured(q, standalone).cy;
    q.setAnswerFormat(MQuestion::kFreeResponse);
    const int free = measured(q, standalone).cy;
    q.setAnswerFormat(MQuestion::kMultipleChoice);
    return multiple - free - verticalGap(defaultMathFont()) / 2;
}

// The rectangle (pixels) of the red ink (answers) or the dark ink.
enum class Ink
{
    Red,
    Dark
};
QRect inkOf(const QImage& image, Ink ink)
{
    QRect box;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            const bool match = ink == Ink::Red ? c.red() > 150 && c.green() < 110 && c.blue() < 110
                                               : c.red() < 90 && c.green() < 90 && c.blue() < 90;
            if (match)
                box |= QRect(x, y, 1, 1);
        }
    }
    return box;
}

} // namespace

class QuestionLayoutTest : public DocumentTest
{
protected:
    void SetUp() override
    {
        DocumentTest::SetUp();
        appContext().document().setNumColumns(1);
        std::unique_ptr<MExpQuestion> probe = questionWithChoices(1 + 1, "1");
        m_row = choicesHeight(*probe);
    }
    // The height of one row of cells.
    int m_row = 0;
};

TEST_F(QuestionLayoutTest, ChoiceArrangementsByWidth)
{
    // One column: the choices have 10080 - 576 = 9504 units.
    struct Case
    {
        const char* name;
        int choices;
        int cellWidth;
        int rows;
    };
    const Case cases[] = {
        {"four short in one row", 4, 0, 1},
        {"four long as 2-2", 4, 3000, 2},
        {"four too long for 2-2, one per line", 4, 5000, 4},
        {"five fitting 3-2 (lower than 2-2-1)", 5, 2000, 2},
        {"five fitting only 2-2-1", 5, 3500, 3},
        {"five fitting no grid, one per line", 5, 5000, 5},
        {"three short in one row", 3, 0, 1},
    };
    for (const Case& c : cases) {
        auto q = questionWithChoices(c.choices, c.cellWidth ? textOfWidth(c.cellWidth) : "1");
        EXPECT_EQ(choicesHeight(*q), c.rows * m_row + (c.rows - 1) * 20) << c.name;
    }
    // Drawn on its own, the 2-2-1 grid is forced whatever the width.
    auto shortOnes = questionWithChoices(5, "1");
    EXPECT_EQ(choicesHeight(*shortOnes, true), 3 * m_row + 40);
    auto wide = questionWithChoices(5, textOfWidth(5000));
    EXPECT_EQ(choicesHeight(*wide, true), 3 * m_row + 40);
    EXPECT_GT(measured(*wide, true).cx, 10080) << "a grid drawn on its own widens the question";
    EXPECT_TRUE(shortOnes->choicesGridNarrowerThan(50000));
    EXPECT_FALSE(wide->choicesGridNarrowerThan(5000));
}

TEST_F(QuestionLayoutTest, WidthsHeightsAndTheCache)
{
    std::unique_ptr<MExpQuestion> q(makeTestQuestion(3));
    q->setAnswerFormat(MQuestion::kFreeResponse);
    q->setSpaceTrailing(0);
    const CSize tight = measured(*q);
    EXPECT_EQ(tight.cx, 10080) << "one column";
    q->setSpaceTrailing(480);
    EXPECT_EQ(measured(*q).cy, tight.cy + 480) << "the trailing space is part of the height";
    appContext().document().setNumColumns(2);
    EXPECT_EQ(measured(*q).cx, 4320) << "two columns";

    // Measured once, then from the cache; standalone drawing bypasses it.
    CPoint origin;
    const CSize first = q->print(nullptr, &origin, true, true, false);
    ASSERT_TRUE(q->layoutValid());
    q->placement().width = 1234;
    EXPECT_EQ(q->print(nullptr, &origin, true, true, false).cx, 1234);
    q->print(nullptr, &origin, true, true, true);
    EXPECT_EQ(q->placement().width, 1234);
    q->invalidateLayout();
    EXPECT_EQ(q->print(nullptr, &origin, true, true, false), first);
}

TEST_F(QuestionLayoutTest, MeasuredSizeIsTheDrawnSize)
{
    for (int format : {MQuestion::kMultipleChoice, MQuestion::kFreeResponse}) {
        for (bool shown : {false, true}) {
            std::unique_ptr<MExpQuestion> q(makeTestQuestion(8, 2, format));
            q->setAnswersShown(shown);
            q->setNumber(12);
            const CSize size = measured(*q);
            const CSize alone = measured(*q, true);
            QImage image = ScratchPainter::newImage(1200, 900);
            image.fill(Qt::white);
            QPainter painter(&image);
            setupTwipsPainter(&painter, 0, 1.0);
            q->invalidateLayout();
            CPoint at(100, -100);
            EXPECT_EQ(q->print(&painter, &at, false, true, false), size) << format << shown;
            EXPECT_EQ(q->print(&painter, &at, false, true, true), alone) << format << shown;
        }
    }
}

TEST_F(QuestionLayoutTest, TheFreeResponseAnswerGoesIntoTheTrailingSpaceOrBesideTheLine)
{
    auto render = [](int space, bool figure = false) {
        std::unique_ptr<MExpQuestion> q(makeTestQuestion(4, 0, MQuestion::kFreeResponse));
        q->setNumber(1);
        q->setAnswersShown(true);
        q->setSpaceTrailing(space);
        if (figure) {
            q->setWorkShape(new MTriangle(1500, 2000, 2500, MTriangle::ThreeSides, "tri"));
            q->setAlwaysShowWorkShape(true);
        }
        QImage image = ScratchPainter::newImage(600, 300);
        image.fill(Qt::white);
        QPainter painter(&image);
        setupTwipsPainter(&painter, 0, 1.0);
        CPoint at(0, 0);
        q->print(&painter, &at, false, true, false);
        painter.end();
        return image;
    };
    const QImage inside = render(2000);
    const QRect questionInk = inkOf(inside, Ink::Dark);
    const QRect answerInk = inkOf(inside, Ink::Red);
    ASSERT_FALSE(answerInk.isEmpty());
    EXPECT_GT(answerInk.top(), questionInk.bottom()) << "below the question line";

    const QImage beside = render(0);
    const QRect lineInk = inkOf(beside, Ink::Dark);
    const QRect besideInk = inkOf(beside, Ink::Red);
    ASSERT_FALSE(besideInk.isEmpty());
    EXPECT_GT(besideInk.left(), lineInk.right()) << "to the right of the question line";
    EXPECT_LT(besideInk.top(), lineInk.bottom());

    // With a figure below the line, the answer stays beside the line and
    // right of the figure: it never covers the figure's ink.
    const QImage withFigure = render(0, true);
    const QRect figureInk = inkOf(withFigure, Ink::Dark);
    const QRect figureAnswer = inkOf(withFigure, Ink::Red);
    ASSERT_FALSE(figureAnswer.isEmpty());
    EXPECT_GT(figureInk.bottom(), lineInk.bottom() + 20) << "the figure is drawn below the line";
    EXPECT_GT(figureAnswer.left(), figureInk.right());
    EXPECT_LT(figureAnswer.top(), lineInk.bottom());

    // Not on the student's copy, and not while measuring.
    std::unique_ptr<MExpQuestion> hidden(makeTestQuestion(4, 0, MQuestion::kFreeResponse));
    QImage plain = ScratchPainter::newImage(600, 300);
    plain.fill(Qt::white);
    QPainter painter(&plain);
    setupTwipsPainter(&painter, 0, 1.0);
    CPoint at(0, 0);
    hidden->print(&painter, &at, false, true, false);
    painter.end();
    EXPECT_TRUE(inkOf(plain, Ink::Red).isEmpty());
}

TEST_F(QuestionLayoutTest, FiguresAtTheEndsOfTheIntRangeLayOutWithoutOverflow)
{
    // A damaged file can place a figure's ink anywhere: the student's copy
    // shifts the work figure by the distance between the two figures' corners,
    // which no longer overflows (the sanitizers stop the test where it did).
    for (const double far : {-3e9, 3e9}) {
        std::unique_ptr<MExpQuestion> q(makeTestQuestion(4, 0, MQuestion::kFreeResponse));
        auto* work = new MShape("work");
        work->addElement(new MSimpleLineSegment(-far, far, 0, 0, "w"));
        q->setWorkShape(work);
        auto* answer = new MShape("answer");
        answer->addElement(new MSimpleLineSegment(far, -far, 10, 10, "a"));
        q->setAnswerShape(answer);
        q->setAlwaysShowWorkShape(true);
        QImage image = ScratchPainter::newImage(200, 200);
        QPainter painter(&image);
        setupTwipsPainter(&painter, 0, 1.0);
        CPoint at(0, 0);
        const CSize size = q->print(&painter, &at, false, true, false);
        EXPECT_GE(size.cy, 0) << far;
    }
}

TEST_F(QuestionLayoutTest, AnswerKeyEntries)
{
    std::unique_ptr<MExpQuestion> q(makeTestQuestion(4, 3));
    q->setNumber(7);
    CPoint origin;
    const CSize mc = q->printAnswer(nullptr, &origin, true);
    EXPECT_EQ(mc.cx, 2592) << "short entries are 2592 wide";
    q->setNumbered(false);
    EXPECT_EQ(q->printAnswer(nullptr, &origin, true).cx, 2592);
    q->setNumbered(true);
    q->setAnswerFormat(MQuestion::kFreeResponse);
    q->addChoice(3, textList(textOfWidth(4000).constData()), true);
    EXPECT_GT(q->printAnswer(nullptr, &origin, true).cx, 4000);
}

TEST_F(QuestionLayoutTest, FewerChoicesOnAShortPageKeepTwoAndTheAnswer)
{
    MDocument& document = appContext().document();
    // A printable height of a few lines.
    document.setDesiredMargins(CRect(720, 7000, 720, 7000));
    const int h = document.printableSize().cy;
    ASSERT_LT(h, 2000);
    for (int answer : {0, 4}) {
        std::unique_ptr<MExpQuestion> q(makeTestQuestion(3, answer));
        EXPECT_GE(q->maxChoices(), 2);
        EXPECT_LT(q->answerIndex(), q->maxChoices());
        if (answer == 4)
            EXPECT_EQ(q->maxChoices(), 5) << "the answer is never cut";
        else
            EXPECT_LT(q->maxChoices(), 5);
    }
    // A tall page keeps them all; a multiple-choice question's trailing space
    // shrinks to what the page leaves.
    document.setDesiredMargins(CRect(720, 720, 720, 720));
    std::unique_ptr<MExpQuestion> q(makeTestQuestion(3, 1));
    EXPECT_EQ(q->maxChoices(), 5);
    q->setSpaceTrailing(100000);
    q->addChoice(4, mathList("99"), false);
    EXPECT_LT(q->spaceTrailing(), document.printableSize().cy);
    EXPECT_GT(q->spaceTrailing(), 0);

    // Questions with a graph keep their choices.
    document.setDesiredMargins(CRect(720, 7000, 720, 7000));
}

TEST_F(QuestionLayoutTest, AQuestionCutToThePageStaysOnIt)
{
    // Choices too wide for a grid stack one per line. The page is just
    // taller than the question with four of them and no trailing space, so
    // the fifth is cut and the trailing space must shrink to what is left.
    struct Case
    {
        const char* name;
        int questionFontSize; // 0: the math font
    };
    const Case cases[] = {
        {"question in the math font", 0},
        {"question smaller than its number label", 120},
    };
    MDocument& document = appContext().document();
    const QByteArray wide = textOfWidth(5000);
    for (const Case& c : cases) {
        MMathList text = textList("Which?");
        if (c.questionFontSize)
            text.setFontSize(c.questionFontSize);

        document.setDesiredMargins(CRect(720, 720, 720, 720));
        std::unique_ptr<MExpQuestion> four = questionWithChoices(4, wide);
        four->setQuestion(text);
        four->setNumber(14);
        const int fourHigh = measured(*four).cy;
        const int h = fourHigh + 40;
        document.setDesiredMargins(CRect(720, 720, 720, 15840 - 720 - h));
        ASSERT_EQ(document.printableSize().cy, h) << c.name;

        auto q = std::make_unique<MExpQuestion>();
        q->setAnswerFormat(MQuestion::kMultipleChoice);
        q->setQuestion(text);
        q->setNumber(14);
        q->setSpaceTrailing(3000);
        for (int i = 0; i < 5; ++i)
            q->addChoice(i, textList((wide + QByteArray::number(i)).constData()), i == 0);
        EXPECT_EQ(q->maxChoices(), 4) << c.name;
        EXPECT_EQ(q->numChoices(), 4) << c.name;
        EXPECT_LE(measured(*q).cy, h) << c.name << ": the question runs off the page";
        EXPECT_GT(q->spaceTrailing(), 0) << c.name;

        // A set gives all its questions one spacing, over the room the cut
        // left: the blank space ends with the page.
        q->setSpaceTrailing(3000);
        EXPECT_EQ(measured(*q).cy, h) << c.name;
    }
    // A question taller than the page without its trailing space keeps its
    // height.
    std::unique_ptr<MExpQuestion> tall = questionWithChoices(5, wide);
    const int content = measured(*tall).cy;
    ASSERT_GT(content, document.printableSize().cy);
    tall->setSpaceTrailing(3000);
    EXPECT_EQ(measured(*tall).cy, content);
}

TEST_F(QuestionLayoutTest, TightBoundsCoverTheInkAndTheWholeHeight)
{
    std::unique_ptr<MExpQuestion> q(makeTestQuestion(6, 0));
    q->setNumber(3);
    const CRect r = q->tightBounds(100, false);
    EXPECT_GE(r.left, 0);
    EXPECT_GE(r.top, 0);
    EXPECT_GT(r.right, r.left);
    // The laid-out height (trailing space included) at 96 dots per inch.
    const int height = (measured(*q).cy * 96 + 720) / 1440;
    EXPECT_NEAR(r.bottom - r.top, height, 2);
    const CRect doubled = q->tightBounds(200, false);
    EXPECT_NEAR(doubled.right - doubled.left, 2 * (r.right - r.left), 4);
    EXPECT_EQ(q->tightBounds(0, false), CRect());
}

TEST_F(QuestionLayoutTest, APaperWithoutASizeLaysOutOnTheDefaultPage)
{
    appContext().document().setPageSize(MDocument::kCustom);
    std::unique_ptr<MExpQuestion> q(makeTestQuestion(6, 0));
    EXPECT_EQ(q->maxChoices(), 5) << "no choice is cut for a negative page";
}

} // namespace question_layout_test
