/*
 * Measures the angle between the arms at the vertex and its bisector; any nonzero reflex selects
 * the outer of the two angles.
 */
#include "graphics/geometry/MThreePointAngle.h"

#include "graphics/geometry/AngleHelpers.h"

double MThreePointAngle::degrees() const
{
    const double x = angleAtVertex(arm1, vertex, arm2);
    return reflex != 0 ? 360.0 - x : x;
}

MVector MThreePointAngle::bisector() const
{
    return angleBisectorDirection(arm1, vertex, arm2, reflex != 0);
}
