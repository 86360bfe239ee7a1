#include "app/PunchHoles.h"

#include "util/core/DeviceMapping.h"

#include <QtGlobal>

namespace {

constexpr int kA4 = 0;
constexpr int kLetter = 2;
constexpr int kA3 = 8;
constexpr int kA5 = 9;

} // namespace

PunchHolePattern punchHolePattern(int pageSizeId, int orientation, const CSize& pageSize)
{
    PunchHolePattern pattern;
    // The long side: the page height in portrait, its width in landscape.
    const int longSide = orientation == 1 ? pageSize.cx : pageSize.cy;
    const int middle = -(longSide / 2);
    // Holes of the ISO papers lie 80 mm apart.
    const int spacing = millimetresToTwips(80);
    int edge = 0;
    QVector<int> offsets;
    switch (pageSizeId) {
    case kA4:
        edge = millimetresToTwips(12);
        pattern.radius = millimetresToTwips(3);
        offsets = {spacing + spacing / 2, spacing / 2, -(spacing / 2), -(spacing + spacing / 2)};
        break;
    case kA3:
    case kA5:
        // A5 is too short for the outer pair of the A4 pattern: it gets the
        // inner two, as A3 does.
        edge = millimetresToTwips(12);
        pattern.radius = millimetresToTwips(3);
        offsets = {spacing / 2, -(spacing / 2)};
        break;
    case kLetter:
        edge = inchesToTwips(0.5);
        pattern.radius = inchesToTwips(0.15625);
        offsets = {0, inchesToTwips(4.25), -inchesToTwips(4.25)};
        break;
    default:
        return pattern;
    }
    for (int offset : offsets) {
        const CPoint centre(edge, middle + offset);
        pattern.centres.append(orientation == 1 ? CPoint(-centre.y, -centre.x) : centre);
    }
    return pattern;
}
