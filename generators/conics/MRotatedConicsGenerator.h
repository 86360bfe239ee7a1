#pragma once

#include "document/MRecordTopic.h"
#include "generators/conics/MRotatedConicsOptions.h"

#include <memory>

class MConicSection;

// "Rotations of conic sections": a random parabola, ellipse or hyperbola at
// the origin with axes along the coordinate axes, and an angle of 30°, 45°
// or 60°. The student classifies the rotated conic, transforms its equation
// from the xy-plane to the uv-plane turned by the angle, finds the angle
// that eliminates the xy term and transforms, or transforms from the
// uv-plane back. Wrong choices are answers of related conics: an ellipse
// for a hyperbola and the reverse, a perturbed conic or a fresh one. The
// angle and the kind of question stay out of the signature: one conic is
// one question.
class MRotatedConicsGenerator
    : public MRecordTopic<MRotatedConicsOptionsRecord, MRotatedConicsOptions>
{
    M_DECLARE_SERIAL(MRotatedConicsGenerator)

public:
    static constexpr int kKindCode = 538;
    static constexpr int kSpace = 780;

    MRotatedConicsGenerator();
    ~MRotatedConicsGenerator() override;

    void buildQuestion(bool variant) override;
    void updateDirections() override;
    MMathList makeWrongAnswer() override;

    // The answer of the conic at the angle under the options.
    static MMathList answerFor(const MConicSection& conic, double angle,
                               const MRotatedConicsOptionsRecord& options);
    // A copy of the conic of its own kind.
    static std::unique_ptr<MConicSection> copyOf(const MConicSection& conic);
    // "θ = 45°".
    static MMathList angleItem(double angle);

    // Test hooks: the conic (unrotated) and the angle of the last question.
    const MConicSection* conic() const { return m_conic.get(); }
    double rotationAngle() const { return m_angle; }

private:
    std::unique_ptr<MConicSection> drawConic() const;
    MMathList questionText();

    MRotatedConicsOptionsRecord m_options;
    std::unique_ptr<MConicSection> m_conic;
    double m_angle = 45;
};
