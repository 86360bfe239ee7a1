#pragma once

#include "Common/containers/MMathList.h"
#include "document/MRecordTopic.h"
#include "generators/vectors/MPointsIn3DOptions.h"

#include <array>

// "Points in three dimensions": one point with integer coordinates from -4
// to 4, to describe in words from the origin, to name from its plot on
// three-dimensional axes, or to plot. Wrong choices are the same point with
// signs changed or coordinates exchanged.
class MPointsIn3DGenerator : public MRecordTopic<MPointsIn3DOptionsRecord, MPointsIn3DOptions>
{
    M_DECLARE_SERIAL(MPointsIn3DGenerator)

public:
    static constexpr int kKindCode = 505;
    // Two inches, 4 steps on each half axis: 360 units a step.
    static constexpr double kGraphSize = 2880;
    static constexpr int kGraphTicks = 4;

    MPointsIn3DGenerator();
    ~MPointsIn3DGenerator() override;

    void buildQuestion(bool variant) override;
    void updateDirections() override;
    MMathList makeWrongAnswer() override;

    // Whether the point is drawn: at most one coordinate 0, and its plot at
    // least one step to the side of the vertical axis.
    static bool isDrawable(int x, int y, int z);
    // "3 forward, 2 left, 1 down": the parts of the nonzero coordinates.
    static CString describe(int x, int y, int z);
    static MMathList answerFor(const MPointsIn3DOptionsRecord& options, int x, int y, int z);

private:
    std::array<int, 3> m_point = {1, 1, 1};
};
