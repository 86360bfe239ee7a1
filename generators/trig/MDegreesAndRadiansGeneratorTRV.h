#pragma once

#include "Common/expression/MExpression.h"
#include "document/MPresetSubKind.h"
#include "document/MRecordTopic.h"
#include "generators/trig/MDegreesAndRadiansOptionsTRV.h"

// "Radians and degrees": a whole-degree measure to convert into radians (an
// exact multiple of pi), or a radian measure to convert into degrees.
class MDegreesAndRadiansGeneratorTRV
    : public MRecordTopic<MDegreesAndRadiansOptionsRecord, MDegreesAndRadiansOptionsTRV>
{
    M_DECLARE_SERIAL(MDegreesAndRadiansGeneratorTRV)

public:
    static constexpr int kKindCode = 551;

    MDegreesAndRadiansGeneratorTRV();
    ~MDegreesAndRadiansGeneratorTRV() override;

    void buildQuestion(bool variant) override;
    void updateDirections() override;
    MMathList makeWrongAnswer() override;

    // The measure in whole degrees of the options: a multiple of 5, 15 or
    // 20 up to 90, placed in a quadrant, possibly turned once or twice
    // more and negated.
    static int drawAngle(const MDegreesAndRadiansOptionsRecord& options);

private:
    // The question being made.
    int m_angle = 0;
    MExpression m_radianForm;
    // 0 degrees to radians, 1 radians to degrees.
    int m_conversion = 0;
};

M_DECLARE_PRESET_SUBKIND(MDegreesToRadiansGenerator, MDegreesAndRadiansGeneratorTRV);
M_DECLARE_PRESET_SUBKIND(MRadiansToDegreesGenerator, MDegreesAndRadiansGeneratorTRV);
