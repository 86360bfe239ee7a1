#pragma once

#include "Common/MMathObject.h"
#include "Common/containers/MMathList.h"
#include "object/CString.h"

class MShape;

// The school notation for the names of geometric objects, as small figures
// that stand in a line of math text: a bar over the letters (with arrowheads
// for a line or a ray), an arc over them, a small triangle, angle or circle
// sign before them, and the congruence sign. Each figure is a plain shape
// held by a figure item (kind 1208), alone or as the single item of a math
// list; the origin of every figure is the left end of the name on the text
// baseline (alignment 3). Every figure keeps the bracket markup it stands for
// ("[line AB]", "[congruent]") as its manual-edit text, so a question read
// from markup writes the same markup back.
//
// The builders keep no state and run on any thread.

// A bar over the name with arrowheads at both ends: "[line AB]".
MMathList makeLineNameList(const CString& name);
// A bar with an arrowhead at its right end: "[ray AB]".
MMathList makeRayNameList(const CString& name);
// A bar without arrowheads: "[segment AB]".
MMathList makeSegmentNameList(const CString& name);
// The name alone, the usual notation of a length: "[measure of segment AB]".
MMathObject makeSegmentMeasureObject(const CString& name);
// An arc over the name; a prefix ("m" the measure, "l" the length of the
// arc, without regard to case) stands before it: "[measure of arc AB]",
// "[length of arc AB]", otherwise "[arc AB]".
MMathList makeArcNameList(const CString& name, const CString& prefix);
// A small triangle, then the name: "[triangle ABC]".
MMathList makeTriangleNameList(const CString& name);
// The angle sign, then the name; with measure an "m" before the sign:
// "[measure of angle ABC]", else "[angle ABC]".
MMathList makeAngleNameList(const CString& name, bool measure);
// A small circle with its centre dot, then the name: "[circle O]".
MMathList makeCircleNameList(const CString& name);
// The congruence sign: "[congruent]".
MMathObject makeCongruentSignObject();

// The figures alone, each a new shape the caller owns (for a reader that adds
// them to a list of its own): the kinds of name, in the forms of the
// builders above.
enum class NotationKind
{
    Line,
    Ray,
    Segment,
    SegmentMeasure,
    Arc,
    MeasureOfArc,
    LengthOfArc,
    Triangle,
    Angle,
    MeasureOfAngle,
    Circle,
    Congruent, // the name is not used
};
MShape* makeNotationFigure(NotationKind kind, const CString& name);

// The list holding the bar figure over the italic name list, with arrowheads
// at its right and left ends as asked; it keeps no markup.
MMathList makeOverbarNameList(const MMathList& name, bool arrowAtRight, bool arrowAtLeft);
// Where the bar over a name of that width runs: from 6 (21 with an arrowhead
// at its left end) to width + 20, widened evenly on both sides to 100 units
// for a narrower name.
void overbarEnds(int nameWidth, bool arrowAtLeft, int& x0, int& x1);
