#pragma once

class MShape;

// An angle in standard position drawn on coordinate axes, as the angle
// topics show it and ask for it: the initial and terminal sides as blue
// arrows 1000 layout units long from the origin, the turn between them as a
// red arc with an arrowhead (a spiral once the turn reaches a whole
// rotation, so that every turn shows), and the measure beside the arc.

struct MAngleFigureParts
{
    // The axes, -1000 to 1000 both ways on 2000 by 2000 layout units
    // ("Graph").
    bool graph = true;
    // The arc of the turn ("Angle Arc").
    bool arc = true;
    // The measure of the turn beside the arc ("Angle Label"), red, 8 points.
    bool label = false;
    // The measure in degrees with a degree sign, else as an exact multiple
    // of pi.
    bool degrees = true;
};

// A new figure (empty name) of the turn from start to end, in degrees; the
// caller owns it. The sides are "Initial Side Group" and "Terminal Side
// Group".
MShape* makeStandardPositionAngle(double startDegrees, double endDegrees,
                                  const MAngleFigureParts& parts);

// Adds to a figure of the angle from 0 to angleDegrees the green arc mark
// and measure of the angle between its terminal side and the nearest axis
// ("Extra Arc"), the information from which a student finds the measure.
// Which axis, when either serves, is drawn at random. Nothing for an angle on
// an axis. Returns the measure marked in degrees (0 when nothing is added).
double addAuxiliaryAngleMark(MShape& figure, double angleDegrees, bool degrees);
