#pragma once

// Two renderings of the same geometry compared pixel by pixel: the figure as
// the code draws it, and an independent drawing made with plain painter
// calls.

#include "util/core/twips_canvas.h"

#include <QImage>
#include <gtest/gtest.h>

#include <cstdlib>

// Pixels whose coverage differs by more than half, against the ink of both:
// at most the tolerance's share; the boxes of the ink agree to a pixel and a
// half.
inline void expectSameInk(TwipsCanvas& actual, TwipsCanvas& expected, double tolerance)
{
    const QImage& a = actual.image();
    const QImage& b = expected.image();
    int differing = 0;
    int inked = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const int alphaA = qAlpha(a.pixel(x, y));
            const int alphaB = qAlpha(b.pixel(x, y));
            inked += alphaA > 0 || alphaB > 0 ? 1 : 0;
            differing += std::abs(alphaA - alphaB) > 128 ? 1 : 0;
        }
    }
    ASSERT_GT(inked, 500);
    EXPECT_LE(differing, inked * tolerance) << differing << " of " << inked;
    const QRectF inkA = actual.inkBox();
    const QRectF inkB = expected.inkBox();
    const double pixel = 1.5 * actual.unitsPerPixel();
    EXPECT_NEAR(inkA.left(), inkB.left(), pixel);
    EXPECT_NEAR(inkA.right(), inkB.right(), pixel);
    EXPECT_NEAR(inkA.top(), inkB.top(), pixel);
    EXPECT_NEAR(inkA.bottom(), inkB.bottom(), pixel);
}
