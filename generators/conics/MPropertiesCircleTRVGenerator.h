#pragma once

#include "document/MRecordTopic.h"
#include "generators/conics/MPropertiesCircleTRVOptions.h"
#include "graphics/conics/MConicCircle.h"

#include <memory>

class MGeometryGraph;

// "Circles, graphing & properties": the equation of a random circle, in
// standard form, in general conic form or shuffled, and the student finds
// its center and radius, sketches it, or both. The answer is the block of
// found properties, or a small graph of the circle with the block beside
// it; with a blank graph for the student the answer key also gets a red
// overlay of the circle. Wrong choices are answers of perturbed circles, or
// plausible wrong radii when the bare radius is asked.
class MPropertiesCircleTRVGenerator
    : public MRecordTopic<MPropertiesCircleTRVOptionsRecord, MPropertiesCircleTRVOptions>
{
    M_DECLARE_SERIAL(MPropertiesCircleTRVGenerator)

public:
    static constexpr int kKindCode = 532;

    MPropertiesCircleTRVGenerator();
    ~MPropertiesCircleTRVGenerator() override;

    void buildQuestion(bool variant) override;
    void updateDirections() override;
    MMathList makeWrongAnswer() override;

    // The answer for the circle under the options: the block, or the small
    // graph with the block beside it.
    static MMathList answerFor(const MConicCircle& circle,
                               const MPropertiesCircleTRVOptionsRecord& options);
    // The labelled lines of the properties asked (a lone property without a
    // sketch is just the value).
    static MMathList answerBlock(const MConicCircle& circle,
                                 const MPropertiesCircleTRVOptionsRecord& options);

    // Test hooks: the circle and the form of the last question.
    const MConicCircle& conic() const { return m_conic; }
    int questionForm() const { return m_questionForm; }

private:
    // False when the circle to sketch draws nothing in the window.
    static bool drawAnswerGraph(MGeometryGraph* graph, const MConicCircle& circle,
                                const MPropertiesCircleTRVOptionsRecord& options, double size);
    MMathList questionText();
    void addValueChoices();
    bool bareRadius() const;

    MPropertiesCircleTRVOptionsRecord m_options;
    MConicCircle m_conic;
    int m_questionForm = 0;
    std::unique_ptr<MGeometryGraph> m_studentGraph;
    std::unique_ptr<MGeometryGraph> m_answerGraph;
};
