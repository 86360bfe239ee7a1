// A plotted curve drawn on an image against an independent rendering: a fine
// polyline through f computed here, in the same pen.

#include "Common/MNotationSettings.h"
#include "Common/expression/MExpression.h"
#include "Common/numbers/MRange.h"
#include "graphics/plane/MGeometryGraph.h"
#include "util/core/twips_canvas.h"

#include <QPainterPath>
#include <gtest/gtest.h>

#include <cmath>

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
    QPen pen(QColor(0, 0, 255), 20 * MNotationSettings::lineThickness(), Qt::SolidLine,
             Qt::FlatCap, Qt::MiterJoin);
    expected.painter()->strokePath(path, pen);

    const QImage& a = actual.image();
    const QImage& b = expected.image();
    int inked = 0, differing = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const int alphaA = qAlpha(a.pixel(x, y));
            const int alphaB = qAlpha(b.pixel(x, y));
            inked += alphaA > 0 || alphaB > 0 ? 1 : 0;
            differing += std::abs(alphaA - alphaB) > 128 ? 1 : 0;
        }
    }
    ASSERT_GT(inked, 300);
    EXPECT_LE(differing, inked / 50) << differing << " of " << inked;
    const QRectF inkA = actual.inkBox();
    const QRectF inkB = expected.inkBox();
    const double pixel = 1.5 * actual.unitsPerPixel();
    EXPECT_NEAR(inkA.left(), inkB.left(), pixel);
    EXPECT_NEAR(inkA.right(), inkB.right(), pixel);
    EXPECT_NEAR(inkA.top(), inkB.top(), pixel);
    EXPECT_NEAR(inkA.bottom(), inkB.bottom(), pixel);
}
