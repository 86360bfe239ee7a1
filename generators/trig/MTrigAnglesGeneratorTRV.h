#pragma once

#include "document/MPresetSubKind.h"
#include "document/MRecordTopic.h"
#include "generators/trig/MTrigAnglesOptionsTRV.h"

// "Angles and angle measure": angles in standard position, in degrees or as
// exact multiples of pi. The quadrant of the terminal side, the measure of
// an angle drawn on axes, a sketch of an angle given in text, or the
// reference angle of one given either way.
class MTrigAnglesGeneratorTRV : public MRecordTopic<MTrigAnglesOptionsRecord, MTrigAnglesOptionsTRV>
{
    M_DECLARE_SERIAL(MTrigAnglesGeneratorTRV)

public:
    static constexpr int kKindCode = 550;
    // Draws of one angle, and of one wrong value, before the question is
    // made again.
    static constexpr int kMaxDraws = 10000;

    MTrigAnglesGeneratorTRV();
    ~MTrigAnglesGeneratorTRV() override;

    void buildQuestion(bool variant) override;
    void updateDirections() override;
    MMathList makeWrongAnswer() override;

    // The quadrant of the terminal side as "I" to "IV".
    static const char* quadrantName(double degrees);
    // An angle of the same size class that differs from a: a multiple of 90
    // degrees plus a's reference angle, in a's full turns and with a's sign.
    // a itself after kMaxDraws draws that all gave a (never, in practice).
    static double nearbyAngle(double a);

private:
    // The angle of the question in degrees; false at the draw bound.
    bool drawAngle(const MTrigAnglesOptionsRecord& options);
    // The answer for the value v: the angle's quadrant, measure, sketch or
    // reference angle.
    MMathList answerText(double v) const;
    // A wrong value of the angle, or NaN at the draw bound.
    double wrongValue() const;

    MTrigAnglesOptionsRecord m_options;
    // The question being made.
    double m_angle = 0;
    int m_lowest = -360;
    int m_highest = 360;
    // 1 when this question shows its measures in radians.
    int m_radians = 0;
};

M_DECLARE_PRESET_SUBKIND(MSketchAngleGenerator, MTrigAnglesGeneratorTRV);
M_DECLARE_PRESET_SUBKIND(MStateReferenceAngleGenerator, MTrigAnglesGeneratorTRV);
