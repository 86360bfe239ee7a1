#pragma once

// Divides numerator and denominator in place by their greatest common
// divisor (util/core's gcd: 1 when either is 0, so a zero denominator stays
// 0) and returns that divisor.
int reduceIntFraction(int& numerator, int& denominator);
