// The angle sign of a notation figure is text (the angle character), and a
// figure in a line of text keeps the ink of its letters inside its extent.

#include "Common/containers/MFancyText.h"
#include "graphics/elements/MLabel.h"
#include "graphics/notation/NotationFigures.h"
#include "graphics/shapes/MShape.h"
#include "support/printable_ink_check.h"
#include "util/core/MathFonts.h"
#include "util/core/TextRun.h"

#include <gtest/gtest.h>

namespace sign_text_test {

namespace {

// The one text run of a label's list.
const MFancyText* runOf(const MGeometryElement* element)
{
    const auto* label = dynamic_cast<const MLabel*>(element);
    if (label == nullptr || label->text().getCount() != 1)
        return nullptr;
    return label->text().getAt(0)->fancyText();
}

} // namespace

TEST(AngleSign, IsTheAngleCharacterBeforeTheName)
{
    for (bool unicode : {false, true}) {
        SCOPED_TRACE(unicode);
        setUnicodeSymbolMode(unicode);
        const MMathList list = makeAngleNameList("ABC", false);
        setUnicodeSymbolMode(false);
        const MShape* figure = list.getShape();
        ASSERT_NE(figure, nullptr);
        ASSERT_EQ(figure->elementCount(), 2);
        const MFancyText* sign = runOf(figure->elementAt(0));
        ASSERT_NE(sign, nullptr);
        const QFont font = sign->toQFont();
        EXPECT_EQ(drawingText(font, sign->text().toQString()), QString(QChar(0x2220)));

        // The sign's ink begins at the origin; the name follows past it.
        const auto* signLabel = dynamic_cast<const MLabel*>(figure->elementAt(0));
        const auto* name = dynamic_cast<const MLabel*>(figure->elementAt(1));
        ASSERT_NE(name, nullptr);
        const CRect ink = signLabel->text().inkRect(1.0);
        EXPECT_NEAR(signLabel->anchor().x + ink.left, 0, 1);
        EXPECT_GE(name->anchor().x, signLabel->anchor().x + ink.right);
        EXPECT_GE(name->anchor().x, 155);
    }
}

// Italic capitals lean out of their advance: a figure whose text ends in one
// still holds the letter's ink, with no stroke beside it to give it room.
TEST(InlineFigures, LeaningLettersStayInsideTheExtent)
{
    expectDrawingMatchesExtent(MMathList(makeSegmentMeasureObject("MN")), "segment measure MN");
    expectDrawingMatchesExtent(makeCircleNameList("N"), "circle N");
    expectDrawingMatchesExtent(makeAngleNameList("XYN", false), "angle XYN");
    expectDrawingMatchesExtent(makeAngleNameList("XYK", true), "measure of angle XYK");
}

} // namespace sign_text_test
