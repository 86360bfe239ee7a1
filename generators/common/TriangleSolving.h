#pragma once

class CString;
class MExpression;
class MPoint;

// Solving triangles from given parts (law of sines and of cosines), naming
// their vertices and sides, random given values, the trigonometric functions'
// undefined angles, and the meeting points of two circles. Angles are
// degrees. A rounding n of 0 keeps results as computed; otherwise a result is
// rounded to the nearest multiple of 1/n. Random choices draw from the
// calling thread's runtime generator.

// Two sides and the angle A opposite side a (b the other side): 1 with the
// angles C and B and the side c when exactly one triangle exists; 0 (outputs
// untouched) when none or two exist (the ambiguous case is refused).
int solveTriangleSSA(double angleA, double sideB, double sideA, double& angleC, double& angleB,
                     double& sideC, int rounding);
// Two angles and the side between them (b, opposite B).
void solveTriangleASA(double angleA, double sideB, double angleC, double& sideA, double& angleB,
                      double& sideC, int rounding);
// Two angles and the side opposite the first.
void solveTriangleAAS(double angleA, double angleB, double sideA, double& sideC, double& sideB,
                      double& angleC, int rounding);
// Two sides a and b and the angle gamma between them: the third side c and
// the angles alpha (opposite a) and beta (opposite b). The result is how far
// the ways of computing an angle (law of cosines, law of sines, the angle sum)
// disagree once rounded: 0 for exact values.
double solveTriangleSAS(double sideA, double angleGamma, double sideB, double& angleAlpha,
                        double& sideC, double& angleBeta, int rounding);
// Three sides: the angles opposite the second, the third and the first side,
// and the disagreement of the six ways of computing each angle.
double solveTriangleSSS(double sideA, double sideB, double sideC, double& angleBeta,
                        double& angleGamma, double& angleAlpha, int rounding);

// The measurements of a triangle with vertices 0, 1, 2: angle i at vertex i,
// in degrees; side i joins vertex i and vertex i + 1, so it lies across from
// vertex i + 2.
struct TriangleParts
{
    double angle[3] = {0, 0, 0};
    double side[3] = {0, 0, 0};
};

// The triangles that three stated measurements of `parts` (flags by vertex
// and by side, at least one side) fix, solved from those three alone and
// without rounding, into `out`: the count, 0, 1 or 2. Two triangles come of
// two sides and an acute angle across from the shorter; the first has the
// acute angle across from the other side, the second the obtuse one.
// Measurements that fix no triangle, three angles, or another number of
// stated measurements give 0.
int solveFromStatedParts(const TriangleParts& parts, const int angleStated[3],
                         const int sideStated[3], TriangleParts out[2]);

// A value shown to tenths reads as the exact value does: the exact value
// rounds to it, and lies clear of a halfway point, where two sound ways of
// computing it could round apart on the last bits of a double.
bool showsExactTenth(double shown, double exact);

// One of the vertex-name triples "ABC", "XYZ", "RST", "DEF", "PQR", "HPK" with
// its side names (the side opposite each vertex in the order of the edges),
// turned as rotateTriangleNames turns them. Buffers of four characters.
void randomTriangleNames(char sides[4], char vertices[4]);
// Both names turned left by one (a third of the time), right by one (a third),
// or kept, alike so that they stay paired.
void rotateTriangleNames(char sides[4], char vertices[4]);

// A value from lo to hi on a grid of 1/10^d: d decimals (1 to the maximum,
// at most 9) with the chance in percent, else whole numbers; every grid point
// equally likely, never 0 with excludeZero (unless lo and hi are both 0).
double randomScaledValue(int lo, int hi, bool excludeZero, int decimalsChance, int maxDecimals);

// The function (0 sin, 1 cos, 2 tan, 3 csc, 4 sec, 5 cot) has no value at the
// angle: tan and sec at 90 and 270 degrees, csc and cot at 0 and 180 (turns
// added), for a nearly whole number of degrees.
bool trigUndefinedAt(int function, double angle, bool inDegrees);
// The function's value at the angle the expression gives; false when the
// expression has no value or the function none there.
bool trigValueOfExpression(int function, double& out, const MExpression& angle, bool inDegrees);

// Where the circles about (x1, y1) and (x2, y2) meet: 0 (none, or the same
// circle twice), 1 (they touch: both points equal) or 2.
int circleIntersection(double x1, double y1, double r1, double x2, double y2, double r2,
                       MPoint& first, MPoint& second);
