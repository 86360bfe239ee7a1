// The arrow over a vector variable is the figures' own arrow: a vector
// variable in arrow notation paints above its glyph exactly what a
// line-segment figure with a pulled-back arrowhead paints; and a vector's
// arrow figure is built as a diagram shows it.

#include "Common/MNotationSettings.h"
#include "Common/composite/MExpVector.h"
#include "Common/composite/MVectorVar.h"
#include "Common/expression/MExpression.h"
#include "graphics/elements/MLabel.h"
#include "graphics/elements/MSimpleLineSegment.h"
#include "graphics/elements/MSimplePolygon.h"
#include "graphics/shapes/MLineSegment.h"
#include "util/core/FontMetrics.h"
#include "util/core/MathFonts.h"
#include "util/core/TextRun.h"
#include "util/core/twips_canvas.h"

#include <QFontMetrics>
#include <gtest/gtest.h>

#include <memory>

namespace vector_arrow_test {

namespace {

class ArrowStyle
{
public:
    ArrowStyle() { MNotationSettings::setVectorStyle(1); }
    ~ArrowStyle() { MNotationSettings::setVectorStyle(0); }
};

} // namespace

TEST(VectorArrow, VariableArrowIsTheFigureArrow)
{
    const ArrowStyle arrows;
    for (double thickness : {1.0, 2.5}) {
        MNotationSettings::setLineThickness(thickness);
        const MVectorVar v('v');
        const CPoint start(300, -500);

        TwipsCanvas variable(300, 200);
        variable.painter()->setPen(QColor(20, 90, 200));
        CPoint position = start;
        v.draw(variable.painter(), position, false);

        // Where the variable puts its arrow: one space above the glyph's top,
        // from its left bearing on, as long as the glyph plus 7/12 of a space.
        const QFont font = italicFont(defaultMathFont());
        TwipsCanvas figure(300, 200);
        figure.painter()->setPen(QColor(20, 90, 200));
        const int sp = spaceWidth(figure.painter(), font);
        const QRect r = QFontMetrics(font).boundingRect(QChar('v'));
        const int leading = italicLeadingSpace(sp, 'v');
        const int length = r.right() - r.left() + 1 + 7 * sp / 12;
        MLineSegment arrow(0, sp, length, sp, "");
        arrow.segment()->style().setLineStyle(0x100);
        arrow.addArrowAtPoint2(0.4, true);
        arrow.setColor(0xC85A14, nullptr, true);
        const CPoint origin(start.x + leading + r.left(), start.y + std::abs(r.top()));
        arrow.draw(figure.painter(), &origin, false);

        // Above the glyph the two images agree pixel for pixel.
        const int glyphTopRow = int((-(origin.y + 20)) / variable.unitsPerPixel());
        ASSERT_GT(glyphTopRow, 10);
        int inked = 0;
        for (int row = 0; row < glyphTopRow; ++row) {
            for (int col = 0; col < variable.image().width(); ++col) {
                const QRgb a = variable.image().pixel(col, row);
                ASSERT_EQ(a, figure.image().pixel(col, row)) << col << ", " << row;
                inked += qAlpha(a) > 0 ? 1 : 0;
            }
        }
        EXPECT_GT(inked, 50) << thickness;
    }
    MNotationSettings::setLineThickness(1.0);
}

TEST(VectorArrow, ArrowFigureOfAVector)
{
    const MExpVector2D v{MExpression(3), MExpression(4)};
    const std::unique_ptr<MShape> shape(v.makeShape(1, MPoint(0, 0), MPoint(0, 0), 1.5));
    const auto* figure = dynamic_cast<const MLineSegment*>(shape.get());
    ASSERT_NE(figure, nullptr);
    EXPECT_STREQ(figure->name().constData(), "Vector Group");
    EXPECT_EQ(figure->point1(), MPoint(0, 0));
    EXPECT_EQ(figure->point2(), MPoint(600, 800));
    EXPECT_DOUBLE_EQ(figure->length(), 1000);
    EXPECT_EQ(figure->segment()->style().width(), 15);
    ASSERT_EQ(figure->elementCount(), 2);
    const auto* head = static_cast<const MSimplePolygon*>(figure->elementAt(1));
    EXPECT_EQ(head->points()[0], MPoint(600, 800) + MVector(0.6, 0.8) * (1.75 * 15));
    const MGeometryElement* parts[] = {figure, figure->elementAt(0), figure->elementAt(1)};
    for (const MGeometryElement* e : parts) {
        EXPECT_EQ(e->style().colorBGR(), 0xFF0000);
        EXPECT_EQ(e->style().alpha(), 255);
    }
    // Between two points the arrow runs from one to the other.
    const std::unique_ptr<MShape> between(v.makeShape(1, MPoint(10, 20), MPoint(-90, 20), 1));
    EXPECT_EQ(static_cast<MLineSegment*>(between.get())->point2(), MPoint(-90, 20));
}

} // namespace vector_arrow_test
