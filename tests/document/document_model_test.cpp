// The document: a new document, change notification, paper geometry,
// numbering across sets and the queries of the main window.

#include "document_support.h"

#include "document/MMFCDocument.h"
#include "document/MPreferences.h"
#include "document/MReadOnlyGenerator.h"

#include <QPageSize>
#include <gtest/gtest.h>

namespace document_model_test {

class DocumentModelTest : public DocumentTest
{
};

TEST_F(DocumentModelTest, ANewDocument)
{
    // Every test here calls reset after construction; the defaults checked below are the ones
    // reset leaves.
    MDocument document;
    document.reset();
    EXPECT_TRUE(document.answersRevealed());
    EXPECT_EQ(document.startNum(), 1);
    EXPECT_EQ(document.numColumns(), 2);
    EXPECT_EQ(document.setCount(), 0);
    EXPECT_EQ(document.pageSize(), MDocument::kLetter);
    // CRect takes left, top, right and bottom.
    EXPECT_EQ(document.desiredMargins(), CRect(972, 576, 720, 432));
    // The heading comes from the preferences, which SetUp has just put back to their defaults.
    EXPECT_EQ(document.heading(), appContext().preferences().defaultHeading());
    EXPECT_FALSE(document.isModified());
}

TEST_F(DocumentModelTest, PaperChangesAreAnnouncedOnce)
{
    MDocument document;
    document.reset();
    // The flag is cleared first, so the connections see only what the orientation change causes.
    document.setModified(false);
    QStringList emitted;
    QObject::connect(&document, &MDocument::paperChanged, [&] { emitted << "paper"; });
    QObject::connect(&document, &MDocument::changed, [&] { emitted << "changed"; });
    // The setter records the paper change without emitting anything; setModified(true) announces
    // it.
    document.setOrientation(1);
    EXPECT_TRUE(emitted.isEmpty()) << "setters emit nothing";
    document.setModified(true);
    // The pending paper change is announced once, before the general change. The second
    // setModified(true) adds only another changed.
    EXPECT_EQ(emitted, QStringList({"paper", "changed"}));
    document.setModified(true);
    EXPECT_EQ(emitted, QStringList({"paper", "changed", "changed"}));
    EXPECT_TRUE(document.isModified());
}

TEST_F(DocumentModelTest, PaperGeometry)
{
    struct Case
    {
        const char* name;
        int paper;
        int orientation;
        CRect margins;
        CSize page;
        CSize printable;
        int questionTextWidth;
    };
    // Orientation 1 swaps the page's sides: Letter landscape is 15840 x 12240. The printable size
    // is the page less both margins, e.g. 12240 - 2120 - 2120 = 8000 in the narrow case. In the
    // first four cases the text width is half the printable width less 1152, e.g. 10800 / 2 - 1152
    // = 4248.
    const Case cases[] = {
        {"Letter landscape", MDocument::kLetter, 1, CRect(720, 720, 720, 720), CSize(15840, 12240),
         CSize(14400, 10800), 6048},
        {"Letter portrait", MDocument::kLetter, 0, CRect(720, 720, 720, 720), CSize(12240, 15840),
         CSize(10800, 14400), 4248},
        {"A4", MDocument::kA4, 0, CRect(0, 0, 0, 0), CSize(11906, 16838), CSize(11906, 16838),
         4801},
        {"Legal", MDocument::kLegal, 0, CRect(0, 0, 0, 0), CSize(12240, 20160), CSize(12240, 20160),
         4968},
        {"narrow printable", MDocument::kLetter, 0, CRect(2120, 0, 2120, 0), CSize(12240, 15840),
         CSize(8000, 15840), 3168},
    };
    for (const Case& c : cases) {
        MDocument document;
        document.reset();
        document.setPageSize(c.paper);
        document.setOrientation(c.orientation);
        document.setDesiredMargins(c.margins);
        EXPECT_EQ(document.pageSizeTwips(), c.page) << c.name;
        EXPECT_EQ(document.printableSize(), c.printable) << c.name;
        EXPECT_EQ(document.questionTextWidth(), c.questionTextWidth) << c.name;
    }
    MDocument custom;
    // This document is never reset: a custom paper reports no physical width (-1).
    custom.setPageSize(MDocument::kCustom);
    EXPECT_EQ(custom.physicalWidthMm(), -1);
    EXPECT_EQ(custom.pageCursor().pageSize(), CSize(11520, 15120)) << "the reset page";

    MDocument a5;
    // setPageSize also takes a QPageSize id; A5 measures 148 by 210 mm, checked here to within
    // half a millimetre.
    a5.setPageSize(QPageSize::A5);
    EXPECT_NEAR(a5.physicalWidthMm(), 148, 0.5);
    EXPECT_NEAR(a5.physicalHeightMm(), 210, 0.5);
}

TEST_F(DocumentModelTest, OlderDocumentsPickTheirPaper)
{
    struct Case
    {
        CSize physical;
        int paper;
    };
    // The physical size chooses the paper; a size that matches none, such as 10000 x 10000, falls
    // back to Letter.
    const Case cases[] = {{CSize(12240, 15840), MDocument::kLetter},
                          {CSize(11906, 16838), MDocument::kA4},
                          {CSize(12240, 20160), MDocument::kLegal},
                          {CSize(10000, 10000), MDocument::kLetter}};
    for (const Case& c : cases) {
        MMFCDocument old;
        old.physicalPageSize = c.physical;
        // The old orientation value 2 is expected to come through as 1.
        old.orientation = 2;
        old.startNum = 7;
        old.title = "Old title";
        old.includeVersion = 1;
        // adoptOldDocument moves the old sets across, leaving the old list empty.
        old.sets.AddTail(makeSet(2, "Old."));
        MDocument document;
        document.reset();
        document.adoptOldDocument(old);
        EXPECT_EQ(document.pageSize(), c.paper) << c.physical.cx << "x" << c.physical.cy;
        EXPECT_EQ(document.orientation(), 1);
        EXPECT_EQ(document.startNum(), 7);
        EXPECT_EQ(document.heading().Title, "Old title");
        EXPECT_TRUE(document.heading().IncludeVersion);
        EXPECT_EQ(document.setCount(), 1);
        EXPECT_TRUE(old.sets.IsEmpty());
    }
}

TEST_F(DocumentModelTest, NumberingRunsAcrossSets)
{
    MDocument document;
    document.reset();
    document.appendSet(makeSet(3, "A."));
    document.appendSet(makeSet(4, "B.", 10));
    // Numbering starts at 5 and runs on from the first set into the second: A gets 5 to 7 and B
    // gets 8 to 11, so number 9 is B's second question.
    document.setStartNum(5);
    document.renumber();
    QList<int> numbers;
    for (int s = 0; s < 2; ++s) {
        for (int i = 0; i < document.setAt(s)->questionCount(); ++i)
            numbers << document.setAt(s)->questionAt(i)->number();
    }
    EXPECT_EQ(numbers, QList<int>({5, 6, 7, 8, 9, 10, 11}));
    EXPECT_EQ(document.findQuestionByNumber(9), document.setAt(1)->questionAt(1));
    EXPECT_EQ(document.findSetContaining(document.setAt(1)->questionAt(1)), document.setAt(1));
    EXPECT_EQ(document.questionCount(), 7);
    EXPECT_EQ(document.nonEmptySetCount(), 2);
    // All questions share a trailing space of 480, so that value is reported; once one differs the
    // result is -1.
    EXPECT_EQ(document.commonTrailingSpace(), 480);
    document.setAt(0)->questionAt(0)->setSpaceTrailing(10);
    EXPECT_EQ(document.commonTrailingSpace(), -1);
}

TEST_F(DocumentModelTest, ColumnsAnswersAndSetQueries)
{
    MDocument document;
    document.reset();
    // With no sets the condition holds trivially.
    EXPECT_TRUE(document.allSetsCustomOrReadOnly()) << "no sets";
    document.appendSet(makeSet(2, "A."));
    // setNumColumns returns true only when the count changes and is accepted: 3 is refused, and 2
    // is already the count.
    EXPECT_FALSE(document.setNumColumns(3));
    EXPECT_FALSE(document.setNumColumns(2));
    CPoint origin;
    MQuestion* q = document.setAt(0)->questionAt(0);
    // Printing with no device lays the question out. Changing the column count must then
    // invalidate that layout.
    q->print(nullptr, &origin, true, true, false);
    ASSERT_TRUE(q->layoutValid());
    EXPECT_TRUE(document.setNumColumns(1));
    EXPECT_FALSE(q->layoutValid());

    // Hiding or revealing answers reaches each question in the sets.
    document.toggleAnswers();
    EXPECT_FALSE(document.answersRevealed());
    EXPECT_FALSE(q->answersShown());
    document.setAnswersRevealed(true);
    EXPECT_TRUE(q->answersShown());

    EXPECT_FALSE(document.hasReadOnlySets());
    EXPECT_FALSE(document.allSetsCustomOrReadOnly());
    document.appendSet(new MReadOnlyGenerator());
    EXPECT_TRUE(document.hasReadOnlySets());
    EXPECT_TRUE(document.allQuestionsHaveFormat(MQuestion::kMultipleChoice));
}

} // namespace document_model_test
