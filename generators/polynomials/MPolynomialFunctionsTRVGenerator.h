#pragma once

#include "Common/expression/MExpression.h"
#include "Common/relations/MSolutionSet.h"
#include "document/MPresetSubKind.h"
#include "document/MRecordTopic.h"
#include "generators/polynomials/MPolynomialFunctionsTRVOptions.h"

#include <vector>

// "Complex zeros and The Fundamental Theorem of Algebra": one polynomial
// built from factors the allowed factoring skills can undo, and any of its
// parts asked: the number of complex zeros, the possible numbers of real,
// imaginary, positive and negative zeros, the possible rational zeros, an
// interval holding the real zeros, the complete factorisation, the zeros.
class MPolynomialFunctionsTRVGenerator
    : public MRecordTopic<MPolynomialFunctionsTRVOptionsRecord, MPolynomialFunctionsTRVOptions>
{
    M_DECLARE_SERIAL(MPolynomialFunctionsTRVGenerator)

public:
    static constexpr int kKindCode = 5015;
    // Redraws of a factor, a polynomial or a wrong value before the question
    // starts again.
    static constexpr int kMaxDraws = 1000;

    MPolynomialFunctionsTRVGenerator();
    ~MPolynomialFunctionsTRVGenerator() override;

    void buildQuestion(bool variant) override;
    void updateDirections() override;
    MMathList makeWrongAnswer() override;

    // "n, n - 2, ..., or m" (one number when single is set): the possible
    // counts of a kind of zero.
    static CString formatPossibleCounts(int n, bool single);
    // The directions and the description for the options.
    static void directionsFor(const MPolynomialFunctionsTRVOptionsRecord& options,
                              CString& directions, CString& description);

    // The polynomials drawn for the last question, over all its builds
    // (the benchmark reads them).
    int lastPolynomialDraws() const { return m_polynomialDraws; }

protected:
    MQuestion* makeQuestion() override;

private:
    using Record = MPolynomialFunctionsTRVOptionsRecord;

    // --- drawing (the random polynomial and its zeros) ---
    bool drawDegree();
    bool drawPolynomial();
    MExpression build(int kind, int d);
    MExpression makeBasicQuadratic();
    MExpression makeNonRationalQuadratic(int level);
    MExpression makeGroupingProduct(int d);
    MExpression makeQuadraticFormProduct(int d, bool nonSquare);
    MExpression makeCubesBinomial(int d);
    MExpression makeCubesTimesSixth();
    MExpression makeCubesInQuadraticForm();
    MExpression makeRationalLinearFactors(int n);
    MExpression makeGivenFactor();
    std::vector<double> realZeroValues(const MExpression& p) const;
    bool suitsIntervalQuestion(const MExpression& p) const;

    // --- answers ---
    MMathList makePoseLine(const MExpression& p) const;
    bool solveZeros(const MExpression& p, bool rationalOnly, MSolutionSet& out) const;
    MExpression makeFactoredForm(const MExpression& p) const;
    MMathList buildAnswer(const MExpression& p);
    MMathList labelled(const CString& label, const MMathList& value) const;
    MMathList rationalLine(const MMathList& list) const;
    MMathList intervalLine(int lower, int upper) const;
    void rootBounds(const MExpression& p, int& lower, int& upper) const;
    MMathList makeWrongCandidate();
    MMathList fitting(MMathList wrong);
    MMathList makeWrongRationalCandidates(const MExpression& p, int width);
    bool makeWrongZeros(const MExpression& p, MSolutionSet& out);
    CString word() const;

    Record m_options;
    MExpression polynomial;
    MExpression expanded;
    MExpression variable;
    MExpression given;
    MSolutionSet zeros;
    int coreDegree = 0;
    int zeroRootCount = 0;
    int partCount = 0;
    int questionWidth = 0;
    int m_wrongTries = 0;
    int m_polynomialDraws = 0;
    bool m_failed = false;
};

M_DECLARE_PRESET_SUBKIND(MConjugateRootTheoremTRVGenerator, MPolynomialFunctionsTRVGenerator);
M_DECLARE_PRESET_SUBKIND(MDescartesRuleOfSignsTRVGenerator, MPolynomialFunctionsTRVGenerator);
M_DECLARE_PRESET_SUBKIND(MPolynomialEquationsTRVGenerator, MPolynomialFunctionsTRVGenerator);
M_DECLARE_PRESET_SUBKIND(MRationalRootTheoremTRVGenerator, MPolynomialFunctionsTRVGenerator);
M_DECLARE_PRESET_SUBKIND(MFundamentalTheoremAlgebraTRVGenerator, MPolynomialFunctionsTRVGenerator);
