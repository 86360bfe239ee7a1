// A plotted curve drawn on an image against an independent rendering: a fine
// polyline through f computed here, in the same pen.

#include "Common/MNotationSettings.h"
#include "Common/expression/MExpression.h"
#include "Common/numbers/MRange.h"
#include "graphics/plane/MGeometryGraph.h"
#include "support/ink_comparison.h"

#include <QPainterPath>
#include <gtest/gtest.h>

#include <cmath>

namespace plot_image_test {

TEST(PlotImage, CurveMatchesAFinePolylineThroughTheFunction)
{
    // -10..10 on 2880 units: 144 units per graph unit. The domain keeps both
    // ends far from the border, so the curve has no arrowheads.
    MGeometryGraph graph(-10, 10, -10, 10, 2880, 2880, CString());
    const MRange domain(-4, 1, 4, 1);
    MExpression f("3sin(x) + x/2");
    f.setDisplayCodeEverywhere(MExpression::AngleRadians);
    ASSERT_NE(graph.plotFunction(f, 0xFF0000, 0xFF0000, 1, 0, 0, 0, 0.01, &domain), nullptr);
    // 3.75 layout units per pixel; graph point (-4, 5.5) near the top left.
    const double ox = 4 * 144 + 60, oy = -5.5 * 144;
    TwipsCanvas actual(340, 440, 4.0);
    const CPoint origin(static_cast<int>(ox), static_cast<int>(oy));
    graph.draw(actual.painter(), &origin, false);

    TwipsCanvas expected(340, 440, 4.0);
    QPainterPath path;
    for (int i = 0; i <= 8000; ++i) {
        const double x = -4 + i * 0.001;
        const double y = 3 * std::sin(x) + x / 2;
        const QPointF p(origin.x + 144 * x, origin.y + 144 * y);
        if (i == 0)
            path.moveTo(p);
        else
            path.lineTo(p);
    }
    QPen pen(QColor(0, 0, 255), 20 * MNotationSettings::lineThickness(), Qt::SolidLine, Qt::FlatCap,
             Qt::MiterJoin);
    expected.painter()->strokePath(path, pen);

    expectSameInk(actual, expected, 0.02);
}

} // namespace plot_image_test
