#pragma once

#include "Common/composite/MMatrix.h"
#include "Common/expression/MExpression.h"
#include "Common/relations/MEquation.h"

#include <functional>

// A random system of two or three linear equations with small whole-number
// coefficients (some zeros and ones planted), whole-number constants, and
// either one solution (whole numbers or fractions) or a singular
// coefficient matrix. The system topics hold one and rebuild it for every
// question; nothing of it is stored with the document.
struct MLinearSystem
{
    // a11, a12, a13, a21, ..., a33 row by row; two equations use the first
    // four as a11, a12, a21, a22.
    int coefficients[9] = {0, 0, 0, 0, 0, 0, 0, 0, 0};
    MExpression solution[3] = {MExpression(0), MExpression(0), MExpression(0)};
    MExpression letters[3] = {MExpression(0), MExpression(0), MExpression(0)};
    int constants[3] = {0, 0, 0};
    bool noUniqueSolution = false;
    // randomNumberExpression's kind for the solution: 3 whole numbers, 505
    // fractions allowed.
    int numberKind = 3;
    MEquation equations[3];

    // The largest entry of a "Size of numbers" position (13 outside 0-9),
    // and the bound of constants and solution values it gives.
    static int largestEntry(int numberSize);
    static int sizeBound(int largest);

    // Coefficients 0, solution values the number 0.
    void clear();
    void drawSolution(int largest);
    // zerosAndOnes(zeroCount, oneCount) is drawn after the positions are
    // shuffled (three equations only).
    void drawCoefficients(int largest, bool three,
                          const std::function<void(int&, int&)>& zerosAndOnes);
    int determinant(bool three) const;
    // False when the drawn values cannot give whole-number constants.
    bool buildConstants(int largest, bool three);
    bool hasIdenticalRows(bool three) const;
    bool exceedsBound(int largest, bool three) const;
    void buildEquations(bool three);
    MMatrix augmentedMatrix(bool three) const;
    void signature(bool three, int out[4]) const;

    // Of the row-echelon form of a singular system's augmented matrix: true
    // when some row has only zero coefficients and a nonzero constant.
    static bool echelonIsInconsistent(const MMatrix& echelon);

    int at(int row, int column) const { return coefficients[row * 3 + column]; }
};

// The exact solution of a11 x + a12 y = c1, a21 x + a22 y = c2; false when
// the determinant is 0.
bool solveTwoByTwo(int a11, int a12, int a21, int a22, int c1, int c2, MExpression& x,
                   MExpression& y);
// The exact solution from the reduced row-echelon form of the augmented
// matrix; false when it has no unique solution.
bool solveThreeByThree(const int coefficients[9], int c1, int c2, int c3, MExpression& x,
                       MExpression& y, MExpression& z);
