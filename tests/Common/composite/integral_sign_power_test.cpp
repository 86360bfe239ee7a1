// An indefinite integral's slanted sign stands clear of its integrand: the
// sign's upper end, the part of its ink furthest right, lies left of the
// integrand's first ink.

#include "Common/composite/MIntegral.h"
#include "Common/expression/MExpression.h"
#include "util/core/FontMetrics.h"
#include "util/core/MathFonts.h"

#include "util/core/twips_canvas.h"

#include <QImage>
#include <gtest/gtest.h>

namespace integral_sign_power_test {

namespace {

// Rows and columns of the image that hold ink: [top, bottom] x [left, right];
// top > bottom when there is none.
struct PixelBox
{
    int top = 1 << 30, bottom = -1, left = 1 << 30, right = -1;
};

PixelBox pixelBox(const QImage& image, int aboveRow = -1, int beforeColumn = -1)
{
    PixelBox box;
    const int lastRow = aboveRow < 0 ? image.height() : std::min(aboveRow, image.height());
    const int lastColumn =
        beforeColumn < 0 ? image.width() : std::min(beforeColumn, image.width());
    for (int y = 0; y < lastRow; ++y)
        for (int x = 0; x < lastColumn; ++x)
            if (qAlpha(image.pixel(x, y)) > 0) {
                box.top = std::min(box.top, y);
                box.bottom = std::max(box.bottom, y);
                box.left = std::min(box.left, x);
                box.right = std::max(box.right, x);
            }
    return box;
}

} // namespace

TEST(IntegralDrawing, TheIntegrandStartsPastTheSignsInk)
{
    for (const char* integrand : {"6*x", "16*x^3", "2", "x"}) {
        SCOPED_TRACE(integrand);
        const MExpression body(integrand);
        MIntegral made;
        made.setParts(body, MExpression("x"));
        const MExpression integral(made);
        const CPoint origin(300, -700);

        TwipsCanvas whole(700, 300);
        CPoint at = origin;
        const MExtent extent = integral.draw(whole.painter(), at, false);

        // The integrand alone, where the integral puts it: before the space
        // and the differential that end the integral.
        TwipsCanvas alone(700, 300);
        MExpression differential = MExpression(MTerm('d', 1)) * MExpression("x");
        differential.simplifyWith(600);
        CPoint zero(0, 0);
        const int dxWidth = differential.draw(alone.painter(), zero, true).width();
        const int bodyWidth = body.draw(alone.painter(), zero, true).width();
        const int space = spaceWidth(alone.painter(), defaultMathFont());
        CPoint bodyAt(origin.x + extent.width() - dxWidth - space - bodyWidth, origin.y);
        body.draw(alone.painter(), bodyAt, false);

        const PixelBox bodyInk = pixelBox(alone.image());
        ASSERT_LE(bodyInk.top, bodyInk.bottom);
        // Above the integrand and left of its end only the sign has ink (the
        // differential's d may rise higher).
        const PixelBox signTop = pixelBox(whole.image(), bodyInk.top, bodyInk.right);
        ASSERT_LE(signTop.top, signTop.bottom);
        EXPECT_LT(signTop.right, bodyInk.left);
    }
}

} // namespace integral_sign_power_test
