/*
 * Maps points, rectangles and sizes between a painter's window and viewport. Each call builds one
 * linear Axis per direction from the painter's current rectangles and rounds every result with
 * roundHalfAway. The logical-to-device calls map window to viewport, and the device-to-logical
 * calls map the other way. Sizes are mapped as rectangles anchored at the origin and then
 * measured.
 */
#include "util/core/DeviceMapping.h"

#include <QPainter>
#include <QRect>

#include <climits>
#include <cmath>

namespace {

// Half away from zero, clamped to the int range; not-a-number gives 0.
int roundHalfAway(long double value)
{
    if (std::isnan(value))
        return 0;
    // Shifting by a half and letting the cast truncate rounds away from zero: 2.5 gives 3 and -2.5
    // gives -3.
    const long double rounded = value >= 0 ? value + 0.5L : value - 0.5L;
    // Clamping comes before the cast, because converting a value outside the int range would be
    // undefined.
    if (rounded >= static_cast<long double>(INT_MAX) + 1.0L)
        return INT_MAX;
    if (rounded <= static_cast<long double>(INT_MIN) - 1.0L)
        return INT_MIN;
    return static_cast<int>(rounded);
}

// One axis of a mapping from `from` to `to`, each given by its inclusive ends.
struct Axis
{
    long double fromStart;
    long double fromLength;
    long double toStart;
    long double toLength;

    int map(int value) const
    {
        // An empty source range has no scale; keep the value where it lands.
        if (fromLength == 0)
            return roundHalfAway(toStart);
        // For the window 0..1439 onto the viewport 0..95, the value 720 maps to 96 × 720 / 1440 =
        // 48.
        return roundHalfAway(toStart + toLength * (value - fromStart) / fromLength);
    }
};

Axis axis(int fromStart, int fromEnd, int toStart, int toEnd)
{
    // Lengths count both ends, so a window from 0 to 1439 is 1440 long; long double keeps end -
    // start + 1 from overflowing.
    return Axis{static_cast<long double>(fromStart),
                static_cast<long double>(fromEnd) - fromStart + 1,
                static_cast<long double>(toStart), static_cast<long double>(toEnd) - toStart + 1};
}

struct Mapping
{
    Axis x;
    Axis y;
};

Mapping windowToViewport(const QPainter& painter)
{
    const QRect w = painter.window();
    const QRect v = painter.viewport();
    return Mapping{axis(w.left(), w.right(), v.left(), v.right()),
                   axis(w.top(), w.bottom(), v.top(), v.bottom())};
}

Mapping viewportToWindow(const QPainter& painter)
{
    const QRect w = painter.window();
    const QRect v = painter.viewport();
    return Mapping{axis(v.left(), v.right(), w.left(), w.right()),
                   axis(v.top(), v.bottom(), w.top(), w.bottom())};
}

void mapPoint(const Mapping& m, CPoint& point)
{
    point.x = m.x.map(point.x);
    point.y = m.y.map(point.y);
}

void mapRect(const Mapping& m, CRect& rect)
{
    rect.left = m.x.map(rect.left);
    rect.right = m.x.map(rect.right);
    rect.top = m.y.map(rect.top);
    rect.bottom = m.y.map(rect.bottom);
}

int absoluteDifference(int a, int b)
{
    // The difference is taken in 64 bits, since two ints can differ by more than INT_MAX.
    const long long difference = static_cast<long long>(a) - b;
    const long long magnitude = difference < 0 ? -difference : difference;
    return magnitude > INT_MAX ? INT_MAX : static_cast<int>(magnitude);
}

void mapSize(const Mapping& m, CSize& size)
{
    // The size becomes a rectangle from the origin, so the mapping's offset cancels out of the
    // difference between its edges.
    CRect rect(0, 0, size.cx, size.cy);
    mapRect(m, rect);
    size.cx = absoluteDifference(rect.right, rect.left);
    size.cy = absoluteDifference(rect.bottom, rect.top);
}

} // namespace

void logicalToDevicePoint(QPainter* painter, CPoint& point)
{
    if (painter != nullptr)
        mapPoint(windowToViewport(*painter), point);
}

void logicalToDeviceRect(QPainter* painter, CRect& rect)
{
    if (painter != nullptr)
        mapRect(windowToViewport(*painter), rect);
}

void logicalToDeviceSize(QPainter* painter, CSize& size)
{
    if (painter != nullptr)
        mapSize(windowToViewport(*painter), size);
}

void deviceToLogicalPoint(QPainter* painter, CPoint& point)
{
    if (painter != nullptr)
        mapPoint(viewportToWindow(*painter), point);
}

void deviceToLogicalRect(QPainter* painter, CRect& rect)
{
    if (painter != nullptr)
        mapRect(viewportToWindow(*painter), rect);
}

void deviceToLogicalSize(QPainter* painter, CSize& size)
{
    if (painter != nullptr)
        mapSize(viewportToWindow(*painter), size);
}

int deviceToLogicalLength(QPainter* painter, int n)
{
    CPoint point(n, n);
    deviceToLogicalPoint(painter, point);
    return point.x;
}

int inchesToTwips(double inches)
{
    return roundHalfAway(inches * 1440);
}

int millimetresToTwips(double millimetres)
{
    // An inch is 25.4 millimetres: 10 mm gives 14400 / 25.4 ≈ 566.9, which rounds to 567.
    return roundHalfAway(millimetres * 1440 / 25.4);
}
