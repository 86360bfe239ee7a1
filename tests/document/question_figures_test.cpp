// A question's figures: the work, answer and multiple-choice shapes, kept as
// plain shapes, stored and read, drawn in their modes, and answering the
// question's queries.

#include "document_support.h"

#include "Common/MMathObject.h"
#include "graphics/elements/MLabel.h"
#include "graphics/shapes/MLineSegment.h"
#include "graphics/shapes/MShape.h"
#include "graphics/shapes/MTriangle.h"
#include "object/CArchive.h"
#include "support/object_archive.h"
#include "util/core/ScratchPainter.h"
#include "util/core/TwipsPainter.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

#include <memory>
#include <typeinfo>

namespace question_figures_test {

namespace {

// Builds a shape whose only element is a label, so a test can check that a shape with nothing but
// labels does not count as a graphic.
MShape* labelShape(const char* text, double x, double y)
{
    auto* shape = new MShape(CString());
    shape->addElement(new MLabel(text, MPoint(x, y), 4 | 64, CString()));
    return shape;
}

// The layout is invalidated first so that print measures the question again instead of returning
// the size cached by an earlier call. With a null painter, print only measures and returns the
// size.
CSize measured(MExpQuestion& q)
{
    CPoint origin;
    q.invalidateLayout();
    return q.print(nullptr, &origin, true, true, false);
}

// Counts every pixel that is not pure white. The image is filled white before drawing, so the
// count grows with whatever the question draws.
int inkPixels(const QImage& image)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += image.pixel(x, y) != qRgb(255, 255, 255) ? 1 : 0;
    return count;
}

// Draws on a 500 by 400 white image through a twips painter at scale 1.0. The layout is
// invalidated before printing so that a setter changed between two calls takes effect.
QImage drawnQuestion(MExpQuestion& q)
{
    QImage image = ScratchPainter::newImage(500, 400);
    image.fill(Qt::white);
    QPainter painter(&image);
    setupTwipsPainter(&painter, 0, 1.0);
    q.invalidateLayout();
    CPoint at(0, 0);
    q.print(&painter, &at, false, true, false);
    painter.end();
    return image;
}

} // namespace

class QuestionFiguresTest : public DocumentTest
{
};

TEST_F(QuestionFiguresTest, DerivedFiguresAreKeptAsPlainShapesAndRoundTrip)
{
    std::unique_ptr<MExpQuestion> q(makeTestQuestion(3, 1, MQuestion::kFreeResponse));
    // The question is given a triangle, and the checks below show that it keeps a plain MShape
    // with the triangle's name and drawn elements rather than the triangle itself.
    q->setWorkShape(new MTriangle(1500, 2000, 2500, MTriangle::ThreeSides, "tri"));
    ASSERT_NE(q->workShape(), nullptr);
    const MShape& work = *q->workShape();
    EXPECT_EQ(typeid(work), typeid(MShape));
    EXPECT_EQ(q->workShape()->name(), "tri");
    EXPECT_TRUE(q->workShape()->hasDrawnElements());
    MLineSegment segment(0, 0, 1000, 0, "s");
    // The segment lives on the stack and is passed by reference. The returned pointer's dynamic
    // type is MShape, not MLineSegment, so the question holds a different object from the caller's
    // segment.
    MShape* answer = q->setAnswerShape(segment);
    EXPECT_EQ(typeid(*answer), typeid(MShape));
    q->setAlwaysShowWorkShape(true);
    q->setShowAnswerWithWorkShape(true);

    // Storing, loading and storing again must give the same bytes. This covers the two flags set
    // above as well as both figures.
    const QByteArray bytes = storeObject(*q);
    MExpQuestion back;
    ASSERT_TRUE(tryLoadObject(bytes, back));
    EXPECT_EQ(storeObject(back), bytes);
    ASSERT_NE(back.workShape(), nullptr);
    EXPECT_TRUE(back.alwaysShowWorkShape());
    EXPECT_TRUE(back.showAnswerWithWorkShape());
    EXPECT_TRUE(back.workShape()->isEqual(q->workShape()));
    EXPECT_TRUE(back.answerShape()->isEqual(q->answerShape()));

    // Copies carry the figures.
    MExpQuestion copy(back);
    // The copy constructor must carry both figures and both flags, since its bytes match the
    // original's.
    EXPECT_EQ(storeObject(copy), bytes);

    // Inside a document, through the file.
    MDocument document;
    document.reset();
    MTestTopicGenerator* set = makeSet(0, "Draw.");
    // The set takes ownership through release, so q is empty from here on; the expected bytes were
    // taken before this.
    set->addQuestion(q.release());
    document.appendSet(set);
    MDocument opened;
    opened.reset();
    ASSERT_TRUE(openBytes(opened, document.fileBytes()));
    // dynamic_cast gives null if the question read back is not an MExpQuestion, and the assertion
    // stops the test before it is dereferenced.
    const auto* read = dynamic_cast<const MExpQuestion*>(opened.setAt(0)->questionAt(0));
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(storeObject(*read), bytes);
}

TEST_F(QuestionFiguresTest, FiguresAnswerTheQuestionsQueries)
{
    std::unique_ptr<MExpQuestion> q(makeTestQuestion(3));
    EXPECT_FALSE(q->containsGraphic());
    q->setWorkShape(labelShape("x", 0, 0));
    EXPECT_FALSE(q->containsGraphic()) << "labels alone are not drawn elements";
    // Replacing the label-only work shape with a segment gives the question a drawn element.
    q->setWorkShape(new MLineSegment(0, 0, 500, 0, CString()));
    EXPECT_TRUE(q->containsGraphic());
    EXPECT_FALSE(q->isIllegal());
    EXPECT_FALSE(q->isEditableAsText()) << "a work shape cannot be edited as markup";
    std::unique_ptr<MExpQuestion> answered(makeTestQuestion(3));
    answered->setAnswerShape(new MLineSegment(0, 0, 500, 0, CString()));
    EXPECT_TRUE(answered->isEditableAsText()) << "the answer shape does not stop editing";

    // The label holds an illegal math object; placed in the answer shape, it alone is enough to
    // make the question illegal.
    auto* illegal = new MShape(CString());
    MMathObject broken(makeIllegal());
    illegal->addElement(new MLabel(broken, MPoint(0, 0), 4 | 64, CString()));
    q->setAnswerShape(illegal);
    EXPECT_TRUE(q->isIllegal());
}

TEST_F(QuestionFiguresTest, WhereEachFigureTakesRoom)
{
    std::unique_ptr<MExpQuestion> q(makeTestQuestion(3, 0, MQuestion::kFreeResponse));
    q->setSpaceTrailing(0);
    // With no trailing space, any difference in height below comes from the figures alone.
    const int bare = measured(*q).cy;
    q->setWorkShape(new MLineSegment(0, 0, 2000, -1000, CString()));
    const int withWork = measured(*q).cy;
    const int workHeight = q->workShape()->getSize().cy;
    // In free response the work figure adds its own height plus a gap of 140 units, within a
    // tolerance of 2.
    EXPECT_NEAR(withWork - bare, workHeight + 140, 2) << "below the line in free response";

    // Multiple choice: only with "always show" and no multiple-choice shape.
    q->setAnswerFormat(MQuestion::kMultipleChoice);
    // In multiple choice without "always show", the work figure adds nothing, so this height is
    // the baseline for the next check.
    const int choices = measured(*q).cy;
    q->setAlwaysShowWorkShape(true);
    EXPECT_NEAR(measured(*q).cy - choices, workHeight + 140, 2);

    // The answer shape reaching higher makes room for the combined figure.
    q->setAnswerFormat(MQuestion::kFreeResponse);
    q->setAnswerShape(new MLineSegment(0, 1000, 100, 1000, CString()));
    // The answer segment at y = 1000 reaches 1000 units above the work figure, so the growth over
    // the bare question becomes the work height plus 1000 plus 140, within a tolerance of 20.
    EXPECT_NEAR(measured(*q).cy - bare, workHeight + 1000 + 140, 20);
}

TEST_F(QuestionFiguresTest, TheAnswerShapeShowsOnlyOnTheTeachersCopy)
{
    std::unique_ptr<MExpQuestion> q(makeTestQuestion(3, 0, MQuestion::kFreeResponse));
    q->setNumber(1);
    q->setSpaceTrailing(0);
    q->setWorkShape(new MLineSegment(0, 0, 2000, 0, CString()));
    q->setAnswerShape(new MLineSegment(0, -600, 2000, -600, CString()));
    // The student's copy: the answers are not shown, so the answer shape below the work line is
    // not drawn.
    const int student = inkPixels(drawnQuestion(*q));
    q->setAnswersShown(true);
    const int teacher = inkPixels(drawnQuestion(*q));
    EXPECT_GT(teacher, student) << "the answer shape is drawn";

    // With both shapes the free-response answer is left out unless asked for.
    const int withoutText = teacher;
    // With both figures present, the free-response answer is drawn only when this flag is set, and
    // the extra ink shows that it was.
    q->setShowAnswerWithWorkShape(true);
    EXPECT_GT(inkPixels(drawnQuestion(*q)), withoutText);
}

} // namespace question_figures_test
