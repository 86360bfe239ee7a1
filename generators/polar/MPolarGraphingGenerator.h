#pragma once

#include "document/MRecordTopic.h"
#include "generators/polar/MPolarCurve.h"
#include "generators/polar/MPolarGraphingOptions.h"

class MMathList;
class MPolarGraph;

// "Graphs of polar equations": one classic polar curve, given by its
// equation or by its graph; asked are its classification, its symmetry,
// where r is zero and where |r| is largest, its equation (from a graph) or
// a sketch (from an equation). Wrong choices are the answers of other
// curves of the same family, or now and then of another family.
class MPolarGraphingGenerator
    : public MRecordTopic<MPolarGraphingOptionsRecord, MPolarGraphingOptions>
{
    M_DECLARE_SERIAL(MPolarGraphingGenerator)

public:
    static constexpr int kKindCode = 511;
    // The listing of one general solution stops after this many values.
    static constexpr int kMaxListed = 64;
    static constexpr int kCurveColor = 0xaa0000;
    static constexpr int kAnswerColor = 0x0000ff;

    MPolarGraphingGenerator();
    ~MPolarGraphingGenerator() override;

    void buildQuestion(bool variant) override;
    void updateDirections() override;

    // The answer lines for the curve; `lines` receives the number of lines.
    static MMathList answerLines(const MPolarCurve& curve, const MPolarGraphingOptionsRecord& o,
                                 bool radians, int& lines);
    // The values of the general solutions inside [0, bound), in radians or
    // as degrees, sorted when there are two families.
    static MSolutionSet listedZeros(const MSolutionSet& zeros, double bound, bool radians);
    static MSolutionSet listedMaxima(const MSolutionSet& maxima, double bound, bool radians);
    // θmax × 3.14 / 180: an end of the interval at π or 2π is not listed.
    static double listingBound(int thetaMax);
    // "0 ≤ θ < π" (or 2π, 180°, 360°); for the spiral "θ ≥ 0".
    static MMathList intervalText(const MPolarCurve& curve, bool radians);
    // The equation r = J (r² = J for the lemniscate).
    static MEquation curveEquation(const MPolarCurve& curve);
    // A built grid of the curve's extent with the curve plotted.
    static MPolarGraph* curveGraph(const MPolarCurve& curve, const char* name, double size,
                                   bool radians, bool snapToRings, bool grid);

    // Test hooks: the curve and unit of the last question (not of its
    // wrong choices).
    const MPolarCurve& askedCurve() const { return m_askedCurve; }
    bool askedInRadians() const { return m_askedRadians; }
    int currentKind() const { return m_curveKind; }

private:
    bool m_radians = true;
    int m_curveKind = 0;
    MPolarCurve m_askedCurve;
    bool m_askedRadians = true;
};
