#pragma once

#include "Common/expression/MExpression.h"
#include "document/MPresetSubKind.h"
#include "document/MRecordTopic.h"
#include "generators/identities/MFundmentalIdentitiesOptions.h"

#include <memory>

#include "generators/identities/MTrigIdentityDerivation.h"

class MTrigIdentityEngine;

// "Fundamental Identities": a cofunction value from a given value of an
// angle expression, two trig values of theta from one value and a sign, or
// an identity to verify with its two-column proof (two rewrites, or three or
// four with a Pythagorean one).
class MFundmentalIdentitiesGenerator
    : public MRecordTopic<MFundmentalIdentitiesOptionsRecord, MFundmentalIdentitiesOptions>
{
    M_DECLARE_SERIAL(MFundmentalIdentitiesGenerator)

public:
    static constexpr int kKindCode = 562;
    // Draws of a function pair before the question is made again.
    static constexpr int kMaxDraws = 1000;
    // The most blanks that pad a proof question to its answer's width.
    static constexpr int kMaxPaddingBlanks = 400;

    MFundmentalIdentitiesGenerator();
    ~MFundmentalIdentitiesGenerator() override;

    void buildQuestion(bool variant) override;
    // Each free-response question keeps the room its own answer takes.
    int spaceTrailingFor(const MQuestion& question, int space) const override
    {
        return roomForOwnAnswer(question, space);
    }
    void updateDirections() override;
    // A set of proofs keeps its format: they have no wrong choices.
    void setAnswerFormat(int format) override;
    void Serialize(CArchive& ar) override;
    // A dialog that asks a proof kind for multiple choice is not followed:
    // the set stays free response, as a loaded one does.
    void dialogToOptions() override;

    // Trig function k of the argument with theta at angle (radians), to the
    // nearest hundredth.
    static double trigValueAt(int k, const MExpression& argument, double angle);
    // The engine of the proof kinds; null before the first proof.
    const MTrigIdentityEngine* engine() const { return m_engine.get(); }
    // The lines of the last proof made (without its texts), for tests.
    const MTrigIdentityDerivation& lastDerivation() const { return m_lastDerivation; }

private:
    void makeCofunctionOddEvenQuestion(bool variant);
    void makePythagoreanQuestion(bool variant);
    void makeVerifyQuestion();

    MFundmentalIdentitiesOptionsRecord m_options;
    std::unique_ptr<MTrigIdentityEngine> m_engine;
    MTrigIdentityDerivation m_lastDerivation;
    // The Pythagorean kind: the unsigned sides and the functions of the
    // question.
    MExpression m_opposite;
    MExpression m_adjacent;
    MExpression m_hypotenuse;
    int m_given = 0;
    int m_sign = 0;
    int m_firstAsked = 0;
    int m_secondAsked = 0;
};

M_DECLARE_PRESET_SUBKIND(MCofunctionOddEvenIdentitiesGenerator, MFundmentalIdentitiesGenerator);
M_DECLARE_PRESET_SUBKIND(MFundamentalIdentitiesProofsGenerator, MFundmentalIdentitiesGenerator);
