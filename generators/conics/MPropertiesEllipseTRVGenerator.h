#pragma once

#include "document/MRecordTopic.h"
#include "generators/conics/MPropertiesEllipseTRVOptions.h"
#include "graphics/conics/MEllipse.h"

#include <memory>

class MGeometryGraph;

// "Ellipses, graphing & properties": the equation of a random ellipse with
// axes parallel to the coordinate axes, in standard form, in general conic
// form or shuffled; the student finds any of its center, vertices,
// co-vertices, foci, axis lengths, latus rectum and eccentricity, sketches
// it, or both. The answer is the block of found properties, or a small
// graph with the block beside it (and a red overlay for the student's blank
// graph). Wrong choices are answers of perturbed ellipses, or random
// lengths or eccentricities when one such value alone is asked.
class MPropertiesEllipseTRVGenerator
    : public MRecordTopic<MPropertiesEllipseTRVOptionsRecord, MPropertiesEllipseTRVOptions>
{
    M_DECLARE_SERIAL(MPropertiesEllipseTRVGenerator)

public:
    static constexpr int kKindCode = 534;

    MPropertiesEllipseTRVGenerator();
    ~MPropertiesEllipseTRVGenerator() override;

    void buildQuestion(bool variant) override;
    void updateDirections() override;
    MMathList makeWrongAnswer() override;

    // The answer for the ellipse under the options: the block, or the small
    // graph with the block beside it; empty when the ellipse draws nothing.
    static MMathList answerFor(const MEllipse& ellipse,
                               const MPropertiesEllipseTRVOptionsRecord& options);
    static MMathList answerBlock(const MEllipse& ellipse,
                                 const MPropertiesEllipseTRVOptionsRecord& options);
    // "n unit" for a length equivalent to 1, else "n units".
    static MMathList lengthLine(const MExpression& length);

    // Test hooks: the ellipse and the form of the last question.
    const MEllipse& conic() const { return m_conic; }
    int questionForm() const { return m_questionForm; }

private:
    // False when the conic to sketch draws nothing in the window.
    static bool drawAnswerGraph(MGeometryGraph* graph, const MEllipse& ellipse,
                                const MPropertiesEllipseTRVOptionsRecord& options, double size);
    MMathList questionText();
    // The one property asked without a sketch, when it is a value that has
    // random wrong values: 1 an axis length, 2 the eccentricity, else 0.
    int valueChoiceKind() const;
    MMathList randomLengthChoice();
    MMathList randomEccentricityChoice();

    MPropertiesEllipseTRVOptionsRecord m_options;
    MEllipse m_conic;
    int m_questionForm = 0;
    // The bound of the eccentricity's wrong numerators (squared), as it
    // drifts from one wrong choice to the next.
    double m_eccentricityScale = 20.0;
    MExpression m_eccentricityDenominator;
    std::unique_ptr<MGeometryGraph> m_studentGraph;
    std::unique_ptr<MGeometryGraph> m_answerGraph;
};
