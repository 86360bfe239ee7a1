#pragma once

#include "Common/composite/MPoint.h"

class MSimpleLineSegment;
class MVector;

// The point maps of the six element transforms, applied in place to n points.
// Every leaf applies them to its defining points.
void scalePoints(MPoint* points, int n, double factor);
void rotatePoints(MPoint* points, int n, const MPoint& center, double degrees);
void translatePoints(MPoint* points, int n, double dx, double dy);
void reflectPoints(MPoint* points, int n, const MSimpleLineSegment& mirror);
void projectPoints(MPoint* points, int n, double z, double degreesX, double degreesY);
void mapPoints(MPoint* points, int n, const MVector& e1, const MVector& e2);

// Both coordinates of every point are finite.
bool pointsFinite(const MPoint* points, int n);
