/*
 * Holds one random linear system of two or three equations, with the routines that draw it, check
 * it and render it as equations, an augmented matrix or a signature. A two-equation system uses
 * positions 0, 1, 3 and 4 of the nine coefficients, the top-left two by two of a layout three
 * wide. The constants either come from the stored solution or are drawn first, after which the
 * solution is solved for exactly as fractions. Singular systems are judged by
 * echelonIsInconsistent.
 */
#include "generators/matrices/MLinearSystem.h"

#include "generators/common/RandomValues.h"
#include "util/core/NumericHelpers.h"
#include "util/core/Random.h"

#include <algorithm>
#include <cmath>

namespace {

// Builds n/d as an exact expression and simplifies it, so 6 and -4 become -3/2.
MExpression quotient(long long n, long long d)
{
    MExpression q = MExpression(int(n)) / MExpression(int(d));
    q.simplifyWith(600);
    return q;
}

} // namespace

int MLinearSystem::largestEntry(int numberSize)
{
    // Ten positions, 0 to 9, with 13 for any other; position 8 gives 14.
    static const int kLargest[10] = {3, 4, 5, 6, 7, 8, 10, 12, 14, 20};
    if (numberSize < 0 || numberSize > 9)
        return 13;
    return kLargest[numberSize];
}

int MLinearSystem::sizeBound(int largest)
{
    // The larger of five times the largest entry and a quarter of its square: 10 gives max(50, 25)
    // = 50, and 20 gives max(100, 100) = 100.
    return std::max(5 * largest, largest * largest / 4);
}

void MLinearSystem::clear()
{
    // Only the coefficients and the solution are reset here.
    std::fill(std::begin(coefficients), std::end(coefficients), 0);
    for (MExpression& value : solution)
        value = MExpression(0);
}

void MLinearSystem::drawSolution(int largest)
{
    // All three values are drawn even for two unknowns; their kind follows numberKind, so
    // numberKind must already be set.
    for (MExpression& value : solution)
        value = randomNumberExpression(-largest, largest, numberKind);
}

void MLinearSystem::drawCoefficients(int largest, bool three,
                                     const std::function<void(int&, int&)>& zerosAndOnes)
{
    if (!three) {
        // randomChance(90) decides, for each entry, what randomInt is asked regarding a nonzero
        // value.
        for (int i : {0, 1, 3, 4}) {
            const bool nonZero = randomChance(90);
            coefficients[i] = randomInt(-largest, largest, nonZero);
        }
        return;
    }
    // Each of the nine entries is drawn with the nonzero flag, and any 1 is redrawn, so the only
    // ones are those placed below.
    for (int& a : coefficients) {
        do {
            a = randomInt(-largest, largest, true);
        } while (a == 1);
    }
    // Shuffling the positions puts the zeros and ones on distinct random entries.
    int positions[9] = {0, 1, 2, 3, 4, 5, 6, 7, 8};
    shuffleInts(positions, 9);
    int zeroCount = 0;
    int oneCount = 0;
    zerosAndOnes(zeroCount, oneCount);
    // The counts are clamped to fit nine entries together: 4 zeros with 7 ones become 4 and 5.
    zeroCount = std::clamp(zeroCount, 0, 9);
    oneCount = std::clamp(oneCount, 0, 9 - zeroCount);
    for (int i = 0; i < zeroCount; ++i)
        coefficients[positions[i]] = 0;
    for (int i = zeroCount; i < zeroCount + oneCount; ++i)
        coefficients[positions[i]] = 1;
}

int MLinearSystem::determinant(bool three) const
{
    if (!three)
        return at(0, 0) * at(1, 1) - at(0, 1) * at(1, 0);
    return at(0, 0) * (at(1, 1) * at(2, 2) - at(1, 2) * at(2, 1)) -
           at(0, 1) * (at(1, 0) * at(2, 2) - at(1, 2) * at(2, 0)) +
           at(0, 2) * (at(1, 0) * at(2, 1) - at(1, 1) * at(2, 0));
}

bool MLinearSystem::buildConstants(int largest, bool three)
{
    const int n = three ? 3 : 2;
    // Otherwise the constants are drawn within ±3·largest (largest 6 gives -18 to 18) and the
    // solution is solved for, replacing the one drawn before.
    if (!noUniqueSolution && numberKind != 3) {
        for (int& c : constants)
            c = randomInt(-3 * largest, 3 * largest);
        if (three)
            solveThreeByThree(coefficients, constants[0], constants[1], constants[2], solution[0],
                              solution[1], solution[2]);
        else
            solveTwoByTwo(at(0, 0), at(0, 1), at(1, 0), at(1, 1), constants[0], constants[1],
                          solution[0], solution[1]);
        return true;
    }
    // randomChance(50) decides whether a singular system is consistent; consistent systems take
    // their constants from the stored solution, so every equation passes through it.
    const bool consistent = !noUniqueSolution || randomChance(50);
    if (consistent) {
        int made[3] = {0, 0, 0};
        for (int i = 0; i < n; ++i) {
            MExpression sum = MExpression(at(i, 0)) * solution[0];
            for (int j = 1; j < n; ++j)
                sum = sum + MExpression(at(i, j)) * solution[j];
            sum.simplifyWith(600);
            // A constant that is not a whole number fails the build; 3 times 1/2 gives 3/2, for
            // example.
            if (!sum.getInteger(made[i]))
                return false;
        }
        std::copy(std::begin(made), std::end(made), std::begin(constants));
        return true;
    }
    // Each equation through a point of its own: usually contradictory.
    for (int i = 0; i < n; ++i) {
        // Each row sums r·a over its own random point in long long before the result is stored as
        // an int.
        long long c = 0;
        for (int j = n - 1; j >= 0; --j) {
            const int r = randomInt(-largest, largest);
            c += static_cast<long long>(r) * at(i, j);
        }
        constants[i] = int(c);
    }
    // The unused third constant is zeroed for two equations.
    if (!three)
        constants[2] = 0;
    return true;
}

bool MLinearSystem::hasIdenticalRows(bool three) const
{
    if (!three)
        return at(0, 0) == at(1, 0) && at(0, 1) == at(1, 1);
    auto same = [this](int r, int s) {
        return at(r, 0) == at(s, 0) && at(r, 1) == at(s, 1) && at(r, 2) == at(s, 2);
    };
    return same(0, 1) || same(0, 2) || same(1, 2);
}

bool MLinearSystem::exceedsBound(int largest, bool three) const
{
    // Fails when a constant, or the largest number in a solution value, passes sizeBound; with
    // largest 10, a constant of 51 fails.
    const int bound = sizeBound(largest);
    const int n = three ? 3 : 2;
    for (int i = 0; i < n; ++i) {
        if (std::abs(constants[i]) > bound)
            return true;
        double value = 0;
        if (solution[i].largestNumber(value) && value > bound)
            return true;
    }
    return false;
}

void MLinearSystem::buildEquations(bool three)
{
    const int n = three ? 3 : 2;
    for (int i = 0; i < n; ++i) {
        // Each left side is the sum of coefficient times letter, simplified and then set equal to
        // that row's constant.
        MExpression left = MExpression(at(i, 0)) * letters[0];
        for (int j = 1; j < n; ++j)
            left = left + MExpression(at(i, j)) * letters[j];
        left.simplifyWith(600);
        equations[i] = MEquation(left, MExpression(constants[i]));
    }
}

MMatrix MLinearSystem::augmentedMatrix(bool three) const
{
    const int n = three ? 3 : 2;
    // MMatrix indexes from 1, so the coefficients fill columns 1 to n and the constants fill
    // column n+1.
    MMatrix m(n, n + 1);
    for (int i = 0; i < n; ++i) {
        for (int j = 0; j < n; ++j)
            *m.at(i + 1, j + 1) = MExpression(at(i, j));
        *m.at(i + 1, n + 1) = MExpression(constants[i]);
    }
    m.simplifyAll(600);
    m.printAsAugmentedMatrix = 1;
    return m;
}

void MLinearSystem::signature(bool three, int out[4]) const
{
    // For two equations 2x+3y and 2x−y, slots 0 and 1 are 2·1000+3 = 2003 and 2·1000−1 = 1999;
    // every singular system gets -999999 in slot 3.
    double v[3] = {0, 0, 0};
    for (int i = 0; i < 3; ++i)
        solution[i].evaluate(v[i]);
    if (three) {
        out[0] = at(0, 0) * 10000 + at(0, 1) * 100 + at(0, 2);
        out[1] = at(1, 0) * 10000 + at(1, 1) * 100 + at(1, 2);
        out[2] = at(2, 0) * 10000 + at(2, 1) * 100 + at(2, 2);
        out[3] = roundToInt(v[1] * 100) + roundToInt(v[0] * 10000) + roundToInt(v[2]);
    } else {
        out[0] = at(0, 0) * 1000 + at(0, 1);
        out[1] = at(1, 0) * 1000 + at(1, 1);
        out[2] = 0;
        out[3] = roundToInt(v[0] * 1000) + roundToInt(v[1]);
    }
    if (noUniqueSolution)
        out[3] = -999999;
}

bool MLinearSystem::echelonIsInconsistent(const MMatrix& echelon)
{
    const MExpression zero(0);
    // The last column holds the constants; a row such as 0 0 | 5 is a contradiction.
    const int last = echelon.columns();
    for (int r = 1; r <= echelon.rows(); ++r) {
        bool zeroCoefficients = true;
        for (int c = 1; c < last && zeroCoefficients; ++c)
            zeroCoefficients = echelon.at(r, c)->isEquivalent(zero);
        if (zeroCoefficients && !echelon.at(r, last)->isEquivalent(zero))
            return true;
    }
    return false;
}

bool solveTwoByTwo(int a11, int a12, int a21, int a22, int c1, int c2, MExpression& x,
                   MExpression& y)
{
    // Computed in long long; a zero d returns false and leaves x and y unchanged. For 2x+y=5 and
    // x−y=1, d = −3, x = (−5−1)/−3 = 2, and y = (2−5)/−3 = 1.
    const long long d = static_cast<long long>(a11) * a22 - static_cast<long long>(a12) * a21;
    if (d == 0)
        return false;
    x = quotient(static_cast<long long>(c1) * a22 - static_cast<long long>(c2) * a12, d);
    y = quotient(static_cast<long long>(c2) * a11 - static_cast<long long>(c1) * a21, d);
    return true;
}

bool solveThreeByThree(const int coefficients[9], int c1, int c2, int c3, MExpression& x,
                       MExpression& y, MExpression& z)
{
    MMatrix m(3, 4);
    const int constants[3] = {c1, c2, c3};
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j)
            *m.at(i + 1, j + 1) = MExpression(coefficients[i * 3 + j]);
        *m.at(i + 1, 4) = MExpression(constants[i]);
    }
    // The 3x4 augmented matrix is reduced; a zero at (3,3) means no unique solution, and the
    // function returns false.
    const MMatrix reduced = m.reducedRowEchelonForm(601);
    if (reduced.at(3, 3)->isEquivalent(MExpression(0)))
        return false;
    // The constants column of the reduced form holds x, y and z.
    x = *reduced.at(1, 4);
    y = *reduced.at(2, 4);
    z = *reduced.at(3, 4);
    return true;
}
