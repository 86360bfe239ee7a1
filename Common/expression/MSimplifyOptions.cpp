/*
 * Builds, copies and compares the record of simplification switches, field by field over all ten
 * fields the header declares.
 */
#include "Common/expression/MSimplifyOptions.h"

// Defaults leave the depth unlimited (-1) and exponent cancelling off, while roots for rational
// exponents, expansion of powers of sums, rationalising and absolute-value bars are on.
MSimplifyOptions::MSimplifyOptions()
    : exponentsToRoots(1), powerOverProduct(0), powerOverMonomial(0), expandPowersOfSums(1),
      exponentMode(0), depthBudget(-1), cancelByExponents(0), rationalizeDenominators(1),
      absForEvenRoots(1), quadraticFactorFlag(1)
{
}

// The copy includes depthBudget, so a record copied mid-simplification carries the remaining depth
// rather than the unlimited default.
MSimplifyOptions& MSimplifyOptions::operator=(const MSimplifyOptions& other)
{
    exponentsToRoots = other.exponentsToRoots;
    powerOverProduct = other.powerOverProduct;
    powerOverMonomial = other.powerOverMonomial;
    expandPowersOfSums = other.expandPowersOfSums;
    exponentMode = other.exponentMode;
    depthBudget = other.depthBudget;
    cancelByExponents = other.cancelByExponents;
    rationalizeDenominators = other.rationalizeDenominators;
    absForEvenRoots = other.absForEvenRoots;
    quadraticFactorFlag = other.quadraticFactorFlag;
    return *this;
}

bool MSimplifyOptions::operator==(const MSimplifyOptions& other) const
{
    // depthBudget takes part, so two records with equal switches but different remaining depth
    // compare unequal.
    return exponentsToRoots == other.exponentsToRoots &&
           powerOverProduct == other.powerOverProduct &&
           powerOverMonomial == other.powerOverMonomial &&
           expandPowersOfSums == other.expandPowersOfSums && exponentMode == other.exponentMode &&
           depthBudget == other.depthBudget && cancelByExponents == other.cancelByExponents &&
           rationalizeDenominators == other.rationalizeDenominators &&
           absForEvenRoots == other.absForEvenRoots &&
           quadraticFactorFlag == other.quadraticFactorFlag;
}
