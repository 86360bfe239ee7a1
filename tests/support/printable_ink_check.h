#pragma once

// The drawing contract of a printable, checked on a real painter: measuring
// paints nothing and leaves the position alone; painting returns the measured
// extent, moves the position by its width, and leaves its ink inside it.

#include "Common/MPrintable.h"

#include "util/core/twips_canvas.h"

#include <gtest/gtest.h>

#include <string>

// Antialiasing may tint one pixel beyond a glyph's outline.
constexpr double kInkTolerancePixels = 1.5;

// The canvas is 700 by 300 pixels unless asked larger (a graph hanging below
// the baseline needs more room). inkSlack, in layout units, lets ink that is
// known to reach past the extent (arrowheads at the very edge) do so by that
// much.
inline void expectDrawingMatchesExtent(const MPrintable& object, const std::string& label,
                                       int canvasWidth = 700, int canvasHeight = 300,
                                       double inkSlack = 0)
{
    SCOPED_TRACE(label);
    TwipsCanvas canvas(canvasWidth, canvasHeight);
    const CPoint origin(300, -700);
    CPoint position = origin;
    const MExtent measured = object.draw(canvas.painter(), position, true);
    EXPECT_EQ(position, origin) << "measuring moved the position";
    EXPECT_TRUE(canvas.blank()) << "measuring painted";

    const MExtent painted = object.draw(canvas.painter(), position, false);
    EXPECT_EQ(painted, measured);
    EXPECT_EQ(position.x - origin.x, measured.width()) << "advance differs from the width";
    EXPECT_EQ(position.y, origin.y);

    const QRectF ink = canvas.inkBox();
    ASSERT_FALSE(ink.isNull()) << "nothing was painted";
    const double tolerance = kInkTolerancePixels * canvas.unitsPerPixel() + inkSlack;
    EXPECT_GE(ink.left(), origin.x - tolerance);
    EXPECT_LE(ink.right(), origin.x + measured.width() + tolerance);
    EXPECT_GE(ink.top(), origin.y - measured.descent() - tolerance); // top() is the lowest y
    EXPECT_LE(ink.bottom(), origin.y + measured.ascent() + tolerance);
}
