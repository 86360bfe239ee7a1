#pragma once

#include "Common/composite/MPoint.h"
#include "Common/composite/MVector.h"

// One angle of a figure: a point on each arm and the vertex, and which of the
// two angles between the arms is meant (reflex: the one of 180 degrees or
// more). A plain value; not archived.
class MThreePointAngle
{
public:
    MThreePointAngle() = default;
    MThreePointAngle(const MPoint& arm1, const MPoint& vertex, const MPoint& arm2, int reflex = 0)
        : arm1(arm1), vertex(vertex), arm2(arm2), reflex(reflex)
    {
    }

    // The angle at the vertex, 0 to 180, or 360 minus that when reflex.
    double degrees() const;
    // The unit vector from the vertex into the opening of the angle meant.
    MVector bisector() const;

    MPoint arm1;
    MPoint vertex;
    MPoint arm2;
    int reflex = 0;
};
