// The polar circle r = 2, plotted on a grid, against an independent
// rendering: a plain painter circle of radius 2 x scale with the same pen.

#include "Common/MNotationSettings.h"
#include "Common/expression/MExpression.h"
#include "Common/numbers/MRange.h"
#include "graphics/polar/MPolarGraph.h"
#include "support/ink_comparison.h"

#include <gtest/gtest.h>

namespace polar_image_test {

TEST(PolarImage, CircleMatchesAPainterCircle)
{
    MPolarGraph graph("Polar");
    graph.setSizeTwips(2880);
    graph.setDiameterUnits(8);
    graph.buildGrid();
    // Only the curve is drawn: the grid's ink would hide the comparison.
    const MShape* curve =
        graph.plotExpression(MExpression("2"), MRange(1, 1, 360, 1), false, 0xFF0000);
    ASSERT_NE(curve, nullptr);
    const CPoint origin(1440 + 60, -1440 - 60);
    TwipsCanvas actual(400, 400, 2.0);
    curve->draw(actual.painter(), &origin, false);

    TwipsCanvas expected(400, 400, 2.0);
    QPen pen(QColor(0, 0, 255), 20 * MNotationSettings::lineThickness(), Qt::SolidLine, Qt::FlatCap,
             Qt::MiterJoin);
    expected.painter()->setPen(pen);
    expected.painter()->setBrush(Qt::NoBrush);
    const double radius = 2 * graph.scale();
    expected.painter()->drawEllipse(QPointF(origin.x, origin.y), radius, radius);
    expectSameInk(actual, expected, 0.02);
}

} // namespace polar_image_test
