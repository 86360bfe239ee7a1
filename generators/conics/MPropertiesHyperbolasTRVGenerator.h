#pragma once

#include "document/MRecordTopic.h"
#include "generators/conics/MPropertiesHyperbolasTRVOptions.h"
#include "graphics/conics/MHyperbola.h"

#include <memory>

class MGeometryGraph;

// "Hyperbolas, graphing & properties": the equation of a random hyperbola
// with axes parallel to the coordinate axes, in standard form, in general
// conic form or shuffled; the student finds any of its vertices, foci,
// asymptotes, direction of opening, axis lengths, latus rectum and
// eccentricity, sketches it (with the central rectangle and asymptotes when
// asked), or both. Wrong choices are answers of perturbed hyperbolas (of a
// fresh hyperbola every twentieth attempt), the other direction, or random
// lengths when one axis length alone is asked.
class MPropertiesHyperbolasTRVGenerator
    : public MRecordTopic<MPropertiesHyperbolasTRVOptionsRecord, MPropertiesHyperbolasTRVOptions>
{
    M_DECLARE_SERIAL(MPropertiesHyperbolasTRVGenerator)

public:
    static constexpr int kKindCode = 536;
    static constexpr int kGrey = 0x969696;

    MPropertiesHyperbolasTRVGenerator();
    ~MPropertiesHyperbolasTRVGenerator() override;

    void buildQuestion(bool variant) override;
    void updateDirections() override;
    MMathList makeWrongAnswer() override;

    static MMathList answerFor(const MHyperbola& hyperbola,
                               const MPropertiesHyperbolasTRVOptionsRecord& options);
    static MMathList answerBlock(const MHyperbola& hyperbola,
                                 const MPropertiesHyperbolasTRVOptionsRecord& options);

    // Test hooks: the hyperbola and the form of the last question.
    const MHyperbola& conic() const { return m_conic; }
    int questionForm() const { return m_questionForm; }

private:
    // False when the hyperbola to sketch draws nothing in the window.
    static bool drawAnswerGraph(MGeometryGraph* graph, const MHyperbola& hyperbola,
                                const MPropertiesHyperbolasTRVOptionsRecord& options,
                                double size);
    MHyperbola drawConic() const;
    MMathList questionText();
    bool openingAlone() const;
    bool axisLengthAlone() const;

    MPropertiesHyperbolasTRVOptionsRecord m_options;
    MHyperbola m_conic;
    // What the wrong choices vary: the question's hyperbola, then a fresh one
    // every twentieth attempt.
    MHyperbola m_variedConic;
    int m_questionForm = 0;
    int m_wrongChoiceAttempts = 0;
    std::unique_ptr<MGeometryGraph> m_studentGraph;
    std::unique_ptr<MGeometryGraph> m_answerGraph;
};
