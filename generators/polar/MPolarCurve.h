#pragma once

#include "Common/expression/MExpression.h"
#include "Common/relations/MSolutionSet.h"
#include "object/CString.h"

// One classic polar curve drawn at random from its family, with everything
// a question about it needs: its equation r = J (r² = J for the
// lemniscate), what the polar plotter draws (θ in degrees), the interval of
// θ, the grid's largest r, its name, its symmetry, the largest |r| and the
// general solutions (radians, in the integer n) where r is zero and where
// |r| is largest.
struct MPolarCurve
{
    enum Kind : int
    {
        kCenteredCircle = 0,
        kOffsetCircle = 1,
        kLimacon = 2,
        kRose = 3,
        kLemniscate = 4,
        kSpiral = 5,
    };
    enum Symmetry : int
    {
        kPolarAxis = 0,
        kLine = 1,
        kAllThree = 2,
        kOrigin = 3,
        kNone = 4,
    };

    int kind = kCenteredCircle;
    int subForm = 0;
    int a = 0;
    // The limaçon's coefficient of the function, the rose's k; 0 otherwise.
    int b = 0;
    MExpression rightSide;
    MExpression plotted;
    // θ runs from 0 to thetaMax degrees.
    int thetaMax = 360;
    int halfExtent = 7;
    CString name;
    int symmetry = kNone;
    // An integer; unused for the spiral.
    MExpression maxAbsR;
    MSolutionSet zeros;
    MSolutionSet maxima;

    // A random curve of the kind (0 to 5; any other value is the centered
    // circle).
    static MPolarCurve draw(int kind);

    // θ and π as terms.
    static MExpression theta();
    static MExpression pi();
};
