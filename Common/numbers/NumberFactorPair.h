#pragma once

class MNumber;

// Steps a pair of integer MNumbers whose product c = a * b stays fixed to the next pair, in this
// order of a: the positive divisors of |c| increasing, then their negatives, then the imaginary
// divisors i, 2i, ... and last their negatives; b becomes c / a each time. From (1, 6) a runs 2, 3,
// 6, -1, -2, -3, -6, i, 2i, 3i, 6i, -i, -2i, -3i, -6i, then false. False, with both unchanged, when
// either is not an integer, when c is 0 or not an exact integer, or after the last pair.
bool nextNumberFactorPair(MNumber& a, MNumber& b);
