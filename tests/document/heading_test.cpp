/*
 * Checks the heading that tops a printed assignment. It covers the texts of its right-hand name
 * and date lines and the height drawIn reports for a title alone or for two label lines. It also
 * covers equality, the keyed record (its round trip, refusal of a newer version, and a record
 * holding only some keys) and how a document stores a heading given to it.
 */
#include "document_support.h"

#include "document/MHeading.h"
#include "object/MException.h"
#include "object/MSerializeHelper.h"
#include "support/object_archive.h"
#include "util/core/MathFonts.h"
#include "util/core/ScratchPainter.h"
#include "util/core/TextRun.h"

#include <QBuffer>
#include <gtest/gtest.h>

namespace heading_test {

namespace {

// One fixed page area, passed to every drawIn call below so their heights can be compared with
// measured text.
const CRect kPrintable(720, -720, 11520, -15120);

// Measures a text through drawTextRun with no painter, so the heading's reported heights can be
// checked against the heights of its own strings.
MExtent measureText(const QFont& font, const QString& text)
{
    CPoint probe;
    return drawTextRun(nullptr, font, text, probe, true);
}

} // namespace

TEST(Heading, TextsOfTheRightHandLines)
{
    MHeading h;
    h.IncludeName = true;
    h.IncludeVersion = true;
    h.Version = 3;
    // With an empty name label the name part is dropped entirely, and only the version part "ID:
    // 3" remains.
    EXPECT_EQ(h.nameText(), "ID: 3") << "an empty label shows no line";
    h.NameLabel = "Name";
    EXPECT_EQ(h.nameText(), "Name___________________________________  ID: 3");

    h.IncludeDate = h.IncludePeriod = h.IncludeAdditional = true;
    h.DateLabel = "Date";
    h.PeriodLabel = "Period";
    h.AdditionalLabel = "Score";
    // The date, period and additional parts are joined by two spaces; turning one off removes its
    // part and its separator.
    EXPECT_EQ(h.dateText(), "Date________________  Period____  Score______");
    h.IncludeDate = false;
    EXPECT_EQ(h.dateText(), "Period____  Score______");
}

TEST(Heading, ATitleAloneIsOneLargeLine)
{
    MHeading h;
    h.Title = "Quiz";
    ScratchPainter scratch;
    const MExtent e = h.drawIn(scratch.painter(), kPrintable, true);
    // A title alone is its own height plus a fixed 180; an empty heading reports just the 180.
    EXPECT_EQ(e.height(), measureText(pageTextFont(), "Quiz").height() + 180);
    EXPECT_EQ(e.descent(), 0);
    EXPECT_EQ(MHeading().drawIn(scratch.painter(), kPrintable, true).height(), 180);

    // The date line lies two of its heights below the name line.
    MHeading both;
    both.IncludeName = true;
    both.NameLabel = "Name";
    both.IncludeDate = true;
    both.DateLabel = "Date";
    const MExtent date = measureText(defaultMathFont(), both.dateText());
    const MExtent twoLines = both.drawIn(scratch.painter(), kPrintable, true);
    // For a name line and a date line the height is the date text's ascent, two of its heights,
    // its descent, and the same 180.
    EXPECT_EQ(twoLines.height(), date.ascent() + 2 * date.height() + date.descent() + 180);
}

TEST(Heading, EqualityAndRecord)
{
    MHeading a;
    a.Title = "T";
    a.Subtitle = "S";
    a.IncludeVersion = true;
    MHeading b(a);
    EXPECT_EQ(a, b);
    b.IncludeVersion = false;
    EXPECT_NE(a, b);

    const QByteArray bytes = storeObject(a);
    MHeading back;
    ASSERT_TRUE(tryLoadObject(bytes, back));
    EXPECT_EQ(back, a);
    EXPECT_EQ(storeObject(back), bytes);

    QByteArray future = bytes;
    // The record starts with its version 1; raising that first byte to 2 makes it a newer record,
    // which is refused.
    future[0] = 2;
    MHeading refused;
    EXPECT_THROW(loadObject(future, refused), MLoadingFutureVersionException);

    // A missing key leaves its field.
    QBuffer buffer;
    buffer.open(QIODevice::ReadWrite);
    {
        CArchive ar(&buffer, CArchive::store);
        ar << qint32(1);
        MSerializeHelper helper;
        helper.addString("Title", "Only the title");
        helper.store(ar);
        ar.Close();
    }
    // Starts from a copy of a, so any field absent from the record would keep a's value.
    MHeading partial(a);
    ASSERT_TRUE(tryLoadObject(buffer.data(), partial));
    EXPECT_EQ(partial.Title, "Only the title");
    EXPECT_EQ(partial.Subtitle, "S");
    EXPECT_TRUE(partial.IncludeVersion);
}

TEST(Heading, TheDocumentCopiesOnlyADifferentHeading)
{
    MDocument document;
    document.reset();
    MHeading h = document.heading();
    h.IncludeVersion = !h.IncludeVersion;
    document.setHeading(h);
    EXPECT_EQ(document.heading(), h);
    document.setHeadingVersion(5);
    EXPECT_EQ(document.heading().Version, 5);
}

} // namespace heading_test
