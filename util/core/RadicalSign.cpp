/*
 * Builds a radical sign as a filled ten-point polygon and paints it. radicalOutline derives the
 * points from the rule width, the x descent, the hook width and the content box, checking every
 * divisor and the final points. drawRadicalSign then shifts that outline to (x, y) and fills it,
 * while radicalSignPoints gives a separate five-point sketch scaled from h and w.
 */
#include "util/core/RadicalSign.h"

#include "util/core/FontMetrics.h"
#include "util/core/Saturating.h"

#include <QBrush>
#include <QPainter>
#include <QPointF>
#include <QPolygonF>

#include <cmath>

namespace {

const double kPi = 3.14159265358979323846;

double radians(double degrees)
{
    return degrees * kPi / 180.0;
}

QPointF unitVector(double degrees)
{
    return QPointF(std::cos(radians(degrees)), std::sin(radians(degrees)));
}

double length(const QPointF& v)
{
    return std::hypot(v.x(), v.y());
}

// The angle at `vertex` between the directions to p1 and p2, 0 to 180 degrees.
double angleAtVertex(const QPointF& p1, const QPointF& vertex, const QPointF& p2)
{
    const QPointF a = p1 - vertex;
    const QPointF b = p2 - vertex;
    const double cross = a.x() * b.y() - a.y() * b.x();
    const double dot = a.x() * b.x() + a.y() * b.y();
    // atan2 of the unsigned cross product and the dot product gives an angle from 0 to 180 without
    // acos's loss of precision near 0 and 180.
    return std::atan2(std::fabs(cross), dot) * 180.0 / kPi;
}

bool usable(double divisor)
{
    // Every divisor below goes through this check, so a zero or non-finite value makes the outline
    // fail instead of producing infinite points.
    return std::isfinite(divisor) && std::fabs(divisor) > 1e-12;
}

// The ten points of the outline, relative to the sign's origin; false when
// the sizes leave the outline without a shape.
bool radicalOutline(double t, double l, double c, double w, double H, QPolygonF& outline)
{
    const double thick = 1.5 * t;
    const QPointF P0(0.22 * c, 0.4 * H + l);
    const QPointF R3(0.62 * c, 0.75 * l);
    const QPointF T(c + t / 2, H);

    // v is the long stroke's angle above the horizontal at the foot R3; the 1000 only fixes a
    // rightward direction.
    const double v = angleAtVertex(T, R3, R3 + QPointF(1000, 0));
    const double tanV = std::tan(radians(v));
    const double cosComplement = std::cos(radians(90 - v));
    const double stroke = length(R3 - P0);
    // thick / stroke above 1 would make the asin below return NaN.
    if (!usable(tanV) || !usable(cosComplement) || !usable(stroke) || thick / stroke > 1)
        return false;
    // R4 and R7 lie on the bar's lower edge (H - t) and top (H), offset from T by the slope; R5
    // and R6 close the bar at c + w.
    const QPointF R4(c + t / 2 - t / tanV, H - t);
    const QPointF R5(c + w, H - t);
    const QPointF R6(c + w, H);
    const QPointF R7(c + t / 2 - t / cosComplement, H);

    // gamma is the short stroke's angle below the leftward horizontal at R3, less beta, whose sine
    // is thick / stroke.
    const double beta = std::asin(thick / stroke) * 180.0 / kPi;
    const double gamma = angleAtVertex(P0, R3, R3 - QPointF(1000, 0)) - beta;
    const double tanGamma = std::tan(radians(gamma));
    const double k = std::sin(radians(180 - v - gamma));
    if (!usable(tanGamma) || !usable(k))
        return false;

    const QPointF R0(-t / 2, P0.y() - (P0.x() + t / 2) / tanGamma);
    const QPointF R1 = R0 + t * unitVector(360 - gamma);
    const QPointF towardsP0 = P0 - R0;
    const double reach = length(towardsP0);
    if (!usable(reach))
        return false;
    const QPointF R2 = R1 + (reach - thick) * (towardsP0 / reach);
    const QPointF R8 = R3 + (thick / k) * unitVector(v) + (t / k) * unitVector(180 - gamma);

    outline = QPolygonF({P0, R0, R1, R2, R3, R4, R5, R6, R7, R8});
    // A final check catches NaN or infinity that passed the divisor tests, such as from huge
    // sizes.
    for (const QPointF& point : outline) {
        if (!std::isfinite(point.x()) || !std::isfinite(point.y()))
            return false;
    }
    return true;
}

} // namespace

std::array<CPoint, 5> radicalSignPoints(int h, int w)
{
    return {CPoint(0, scaledInt(h, 3, 10)), CPoint(scaledInt(w, 2, 10), scaledInt(h, 4, 10)),
            CPoint(scaledInt(w, 5, 8), 0), CPoint(w, h),
            CPoint(scaledInt(w, 15, 20), scaledInt(h, 8, 20))};
}

void drawRadicalSign(QPainter* painter, const QFont& font, int x, int y, int signWidth,
                     const MExtent& content)
{
    if (painter == nullptr || !painter->isActive())
        return;
    QPolygonF outline;
    if (!radicalOutline(mathLineWidth(font), xDescent(painter, font), signWidth, content.width(),
                        content.height(), outline))
        return;
    outline.translate(x, y);

    // The colour is read before NoPen replaces the pen; save and restore hand the pen and brush
    // back unchanged.
    const QColor colour = painter->pen().color();
    painter->save();
    painter->setPen(Qt::NoPen);
    painter->setBrush(QBrush(colour));
    painter->drawPolygon(outline);
    painter->restore();
}
