// An ellipse and a circle drawn on an image against independent renderings:
// plain painter ellipses of the same centre, axes and pen.

#include "Common/MNotationSettings.h"
#include "graphics/conics/MConicCircle.h"
#include "graphics/conics/MEllipse.h"
#include "graphics/plane/MGeometryGraph.h"
#include "support/ink_comparison.h"

#include <gtest/gtest.h>

namespace conic_image_test {

namespace {

// -10..10 on 2880 units: 144 units per graph unit, the graph's origin at
// the image's centre.
constexpr double kUnit = 144;
const CPoint kOrigin(1440 + 60, -1440 - 60);

void expectSameAsPainterEllipse(const MConicSection& conic, double h, double k, double a, double b)
{
    MGeometryGraph graph(-10, 10, -10, 10, 2880, 2880, CString());
    ASSERT_NE(conic.drawOnGraph(&graph), nullptr);
    TwipsCanvas actual(400, 400, 2.0);
    graph.draw(actual.painter(), &kOrigin, false);

    TwipsCanvas expected(400, 400, 2.0);
    QPen pen(QColor(0, 0, 255), 20 * MNotationSettings::lineThickness(), Qt::SolidLine, Qt::FlatCap,
             Qt::MiterJoin);
    expected.painter()->setPen(pen);
    expected.painter()->setBrush(Qt::NoBrush);
    expected.painter()->drawEllipse(QPointF(kOrigin.x + kUnit * h, kOrigin.y + kUnit * k),
                                    kUnit * a, kUnit * b);
    expectSameInk(actual, expected, 0.02);
}

} // namespace

TEST(ConicImage, EllipseMatchesAPainterEllipse)
{
    const MEllipse ellipse(MOrderedPair(MExpression(1), MExpression(-2)), MExpression(5),
                           MExpression(3));
    expectSameAsPainterEllipse(ellipse, 1, -2, 5, 3);
}

TEST(ConicImage, CircleMatchesAPainterCircle)
{
    const MConicCircle circle(MOrderedPair(MExpression(-3), MExpression(4)), MExpression(16));
    expectSameAsPainterEllipse(circle, -3, 4, 4, 4);
}

} // namespace conic_image_test
