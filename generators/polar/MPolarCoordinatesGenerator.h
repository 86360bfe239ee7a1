#pragma once

#include "Common/containers/MMathList.h"
#include "Common/expression/MExpression.h"
#include "document/MRecordTopic.h"
#include "generators/polar/MPolarCoordinatesOptions.h"

#include <memory>

class MPolarGraph;

// "Polar coordinates": a point (r, θ) to plot on a polar grid, to name by
// all its polar coordinates or to convert to rectangular coordinates; a
// rectangular point to convert to polar coordinates; or the distance
// between two polar points. Wrong choices are the answers of other points;
// one that names the question's own point is drawn again.
class MPolarCoordinatesGenerator
    : public MRecordTopic<MPolarCoordinatesOptionsRecord, MPolarCoordinatesOptions>
{
    M_DECLARE_SERIAL(MPolarCoordinatesGenerator)

public:
    static constexpr int kKindCode = 510;

    MPolarCoordinatesGenerator();
    ~MPolarCoordinatesGenerator() override;

    void buildQuestion(bool variant) override;
    void updateDirections() override;

    // A polar point as the question writes it: in radians the ordered pair
    // (r, θ) with θ an exact multiple of π, in degrees the pair with "°".
    static MMathList polarPointText(int r, double degrees, bool radians);
    // The exact distance between (r, θ) and (r2, θ2), θ2 − θ a special
    // angle (degrees), simplified.
    static MExpression exactDistance(int r, double theta, int r2, double theta2);
    // The direction of the point with r > 0, in [0, 360), and |r|: the
    // same pair for every name of one point.
    static std::pair<int, int> normalisedPoint(int r, double degrees);

    // Test hooks: the last question's draw (not a wrong choice's).
    int askedR() const { return m_asked.r; }
    double askedTheta() const { return m_asked.theta; }
    int askedR2() const { return m_asked.r2; }
    double askedTheta2() const { return m_asked.theta2; }
    bool drawnRadians() const { return m_radians; }

private:
    struct Draw
    {
        int r = 1;
        double theta = 0;
        int r2 = 1;
        double theta2 = 0;
    };
    bool drawPoints(const MPolarCoordinatesOptionsRecord& options, Draw& draw) const;
    MMathList answerFor(const MPolarCoordinatesOptionsRecord& options, const Draw& draw) const;
    void attachFigures(const MPolarCoordinatesOptionsRecord& options, const Draw& draw);
    std::unique_ptr<MPolarGraph> polarGrid(const char* name, double size) const;

    bool m_radians = false;
    Draw m_asked;
};
