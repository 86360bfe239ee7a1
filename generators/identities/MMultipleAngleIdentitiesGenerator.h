#pragma once

#include "Common/containers/MMathList.h"
#include "Common/expression/MExpression.h"
#include "document/MPresetSubKind.h"
#include "document/MRecordTopic.h"
#include "generators/identities/MMultipleAngleIdentitiesOptions.h"

#include <vector>

#include <memory>

class MTrigIdentityEngine;

// The exact sine (function 0), cosine (1) or tangent (2) at an angle whose
// reference angle is 15, 22.5, 67.5 or 75 degrees, in the nested-radical
// form of the half-angle identities; the integer 0 for any other angle or
// function.
MExpression specialAngleExactValue(int function, double degrees);

// The function (0 to 5) of 2θ (half 0) or θ/2 (half 1), θ given by the
// signed legs and hypotenuse of its triangle and the start of its range in
// degrees (which fixes the quarter turn of θ/2).
MExpression multipleAngleValue(int function, int half, const MExpression& opposite,
                               const MExpression& adjacent, const MExpression& hypotenuse,
                               int rangeStartDegrees);

// "Multiple-Angle Identities": exact values at angles of the half-angle
// identities, double- and half-angle ratios from another ratio and the
// range of θ, and identities to verify with their proofs.
class MMultipleAngleIdentitiesGenerator
    : public MRecordTopic<MMultipleAngleOptionsRecord, MMultipleAngleIdentitiesOptions>
{
    M_DECLARE_SERIAL(MMultipleAngleIdentitiesGenerator)

public:
    static constexpr int kKindCode = 560;
    // Draws of one condition before the question is made again.
    static constexpr int kMaxDraws = 10000;
    // Derivations drawn for one proof question before it is made again.
    static constexpr int kMaxDerivations = 50;
    // Blanks after a proof question at most, so that the padding ends even
    // when a blank has no width.
    static constexpr int kMaxPadding = 400;

    MMultipleAngleIdentitiesGenerator();
    ~MMultipleAngleIdentitiesGenerator() override;

    // Ignored while the last question was a proof (which takes no choices).
    void setAnswerFormat(int format) override;
    // A proof takes no choices: a proof set is free response, in the
    // dialog as in the set, however its options were set or read.
    void dialogToOptions() override;
    void Serialize(CArchive& ar) override;
    void buildQuestion(bool variant) override;
    // Each free-response question keeps the room its own answer takes.
    int spaceTrailingFor(const MQuestion& question, int space) const override
    {
        return roomForOwnAnswer(question, space);
    }
    void updateDirections() override;
    MMathList makeWrongAnswer() override;

    static MMathList exactValueList(int function, double degrees);

    // --- the draw of the last question, for tests ---
    int angleUnit = MExpression::AngleDegrees;
    int functionIndex = 0;
    int halfAngle = 0;
    double angleDegrees = 15;
    MExpression angleExpression;
    MExpression xLeg;
    MExpression yLeg;
    MExpression hypotenuse;
    int givenFunctionIndex = 0;
    int rangeStart = 0;
    // The lines of the last proof and the engine's action before each (the
    // first line's is none).
    std::vector<MExpression> proofLines;
    std::vector<int> proofActions;

    // The special angle's expression in the unit (22.5 degrees in radians
    // is π/8).
    static MExpression angleExpressionOf(double degrees, int unit);

private:
    void drawSpecialAngle();
    void makeExactValueQuestion(bool variant);
    void makeGivenRatioQuestion(bool variant);
    void makeVerifyQuestion();

    MMultipleAngleOptionsRecord m_options;
    // Made by the first proof question, kept for the set's lifetime.
    MTrigIdentityEngine* m_engine = nullptr;
};

M_DECLARE_PRESET_SUBKIND(MDoubleAngleIdentitiesGenerator, MMultipleAngleIdentitiesGenerator);
M_DECLARE_PRESET_SUBKIND(MHalfAngleIdentitiesGenerator, MMultipleAngleIdentitiesGenerator);
M_DECLARE_PRESET_SUBKIND(MMultipleAngleIdentitiesTrigProofsGenerator,
                         MMultipleAngleIdentitiesGenerator);
