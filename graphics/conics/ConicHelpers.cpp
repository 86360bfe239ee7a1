#include "graphics/conics/ConicHelpers.h"

#include "Common/composite/MOrderedPair.h"
#include "graphics/conics/MConicSection.h"
#include "graphics/elements/MPointElement.h"
#include "graphics/plane/MGeometryGraph.h"

#include <cmath>
#include <utility>

namespace conics {

MExpression simplified(MExpression e, int mode)
{
    e.simplifyWith(mode);
    return e;
}

double valueOrZero(const MExpression& e)
{
    double v = 0.0;
    return e.evaluate(v) && std::isfinite(v) ? v : 0.0;
}

MExpression half(int n)
{
    return MExpression(n) / MExpression(2);
}

MExpression squaredShift(const char* variable, const MExpression& centreCoordinate)
{
    const MExpression v(variable);
    const MExpression shift = simplified(-centreCoordinate);
    if (shift.isEquivalent(MExpression(0)))
        return v ^ MExpression(2);
    return (v + shift) ^ MExpression(2);
}

MExpression overUnlessOne(const MExpression& part, const MExpression& divisor)
{
    if (divisor.isEquivalent(MExpression(1)))
        return part;
    return part / divisor;
}

MOrderedPair simplifiedPair(const MExpression& x, const MExpression& y)
{
    return MOrderedPair(simplified(x), simplified(y));
}

MPointElement* addDot(MGeometryGraph* graph, const MOrderedPair& at, int colour, int width)
{
    double x = 0.0;
    double y = 0.0;
    if (!graph || !pairValues(at, x, y))
        return nullptr;
    auto* dot = new MPointElement(x, y, CString(""));
    if (width > 0)
        dot->style().setWidth(width);
    dot->style().setColor(colour, 255);
    return static_cast<MPointElement*>(graph->addPointElement(dot));
}

} // namespace conics

#include "object/MLogFile.h"

namespace conics {

void drawUntil(const char* maker, const std::function<void()>& draw,
               const std::function<bool()>& accept)
{
    for (int attempt = 0; attempt < kMaxDraws; ++attempt) {
        draw();
        if (accept())
            return;
    }
    applicationLog().add(2, "%s: no draw met the limits in %d attempts; the last one is kept",
                         maker, kMaxDraws);
}

bool withinLimit(const MConicSection& conic, int maxCoefficient)
{
    return maxCoefficient <= 0 || conic.largestCoefficient() <= maxCoefficient;
}

} // namespace conics
