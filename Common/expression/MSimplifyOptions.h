#pragma once

#include <QtGlobal>

// The switches that travel, by pointer, through one simplification of an
// expression and its passes. A null pointer everywhere means all defaults;
// the driver then builds a default record for the one call. Some modes write
// into the record they are given, so a caller that passes its own record sees
// those changes afterwards. The caller owns the record; the simplifier never
// keeps the pointer after the call.
class MSimplifyOptions
{
public:
    // 1, 0, 0, 1, 0, -1, 0, 1, 1, 1.
    MSimplifyOptions();
    MSimplifyOptions(const MSimplifyOptions& other) = default;
    MSimplifyOptions& operator=(const MSimplifyOptions& other);
    bool operator==(const MSimplifyOptions& other) const;
    bool operator!=(const MSimplifyOptions& other) const { return !(*this == other); }

    // 1: base^(p/q) becomes the q-th root of base^p; 0 keeps the exponent.
    qint32 exponentsToRoots;
    // 1: (a b)^e becomes a^e b^e.
    qint32 powerOverProduct;
    // 1: a power of a single non-constant term is distributed over its
    // coefficient, i and each variable.
    qint32 powerOverMonomial;
    // 0: a power of a sum is rewritten only when its exponent is 1.
    qint32 expandPowersOfSums;
    // The mode used on a summed exponent when like factors are gathered into
    // powers; 0 means the light tidy.
    qint32 exponentMode;
    // Remaining nesting depth of the per-node passes; -1 unlimited. At 0 the
    // node entered is made illegal.
    qint32 depthBudget;
    // 1: cancel quotients through exponents rather than whole factors, and
    // write rationalising factors with fractional exponents.
    qint32 cancelByExponents;
    // 1: radicals and imaginary parts are cleared from denominators.
    qint32 rationalizeDenominators;
    // 1: a power taken out of an even root with an odd exponent keeps
    // absolute-value bars.
    qint32 absForEvenRoots;
    // Handed on to the factoring of integer polynomials.
    qint32 quadraticFactorFlag;
};
