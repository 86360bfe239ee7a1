#pragma once

#include "Common/composite/MPoint.h"

class CPoint;
class MSimpleLineSegment;
class MVector;
class QPainterPath;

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

// A chain of cubic Bezier segments (point 0, then two controls and an end
// per segment): its box at the origin, each curve sampled in 100 steps and
// its bounds rounded; and its painter path moved to the origin.
void bezierChainBox(const MPoint* points, int segments, int ox, int oy, int& minX, int& maxX,
                    int& minY, int& maxY);
QPainterPath bezierChainPath(const MPoint* points, int segments, const CPoint* origin);
