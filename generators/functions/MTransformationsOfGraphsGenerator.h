#pragma once

#include "Common/containers/MMathList.h"
#include "Common/expression/MExpression.h"
#include "document/MPresetSubKind.h"
#include "document/MRecordTopic.h"
#include "generators/functions/MTransformationsOfGraphsOptions.h"

#include <memory>

class MGeometryGraph;
class MShape;

// "Transformations of graphs": a parent function f turned into
// g(x) = a f(b (x + h)) + k by translations, dilations and reflections. The
// question shows f and g as graphs or equations and asks for the
// transformations, for g in terms of f, for a sketch or for an equation.
// Wrong choices perturb the four parameters: a reflection moved to the
// other axis, a factor inverted, the factors or the shifts exchanged, a
// shift negated.
class MTransformationsOfGraphsGenerator
    : public MRecordTopic<MTransformationsOfGraphsOptionsRecord, MTransformationsOfGraphsOptions>
{
    M_DECLARE_SERIAL(MTransformationsOfGraphsGenerator)

public:
    static constexpr int kKindCode = 539;
    // Tries of one wrong answer before the question is made anew.
    static constexpr int kMaxWrongTries = 200;
    // Passes of the perturbation without a change before fresh parameters.
    static constexpr int kMaxPerturbPasses = 9;
    // Parents: x², x³, 1/x, the square root, |x|, the greatest integer.
    enum Parent
    {
        Squared,
        Cubed,
        Reciprocal,
        SquareRoot,
        AbsoluteValue,
        GreatestInteger,
    };

    MTransformationsOfGraphsGenerator();
    ~MTransformationsOfGraphsGenerator() override;

    void buildQuestion(bool variant) override;
    void updateDirections() override;
    MMathList makeWrongAnswer() override;

    static MExpression parentFunction(int parent);
    // How many distinct transformations the enabled kinds give the parent.
    static int availableTransformations(int parent, bool translations, bool dilations,
                                        bool reflections);

    // The parameters of the current question (or of the last wrong choice
    // made), read by the tests.
    int parentIndex() const { return m_parentIndex; }
    int transformationCount() const { return m_transformationCount; }
    const MExpression& transformed() const { return m_transformed; }
    void parameters(double& a, double& b, double& h, double& k) const
    {
        a = m_a;
        b = m_b;
        h = m_h;
        k = m_k;
    }
    // Sets the parameters and builds g (a test hook for the answer texts).
    void setParameters(int parent, const MExpression& a, const MExpression& b,
                       const MExpression& h, const MExpression& k);
    MMathList describeTransformations() const;

private:
    void chooseParent(const MTransformationsOfGraphsOptionsRecord& options);
    void chooseTransformationCount(const MTransformationsOfGraphsOptionsRecord& options);
    void drawParameters(const MTransformationsOfGraphsOptionsRecord& options);
    void perturbParameters(const MTransformationsOfGraphsOptionsRecord& options);
    void evaluateParameters();
    void buildTransformed();
    bool isIdentity() const;
    MMathList writeInTermsOfF() const;
    std::unique_ptr<MGeometryGraph> makeGraph(double inches) const;
    void plotParent(MGeometryGraph& graph, int colour) const;
    void plotTransformed(MGeometryGraph& graph, int colour, bool dashed) const;
    MMathList buildQuestionList(int complexity) const;
    MMathList buildAnswerList(int complexity) const;
    MExpression fEquationSide() const;

    bool m_questionTranslations = true;
    bool m_questionDilations = true;
    bool m_questionReflections = true;
    int m_complexity = 2;
    int m_parentIndex = 0;
    MExpression m_parent;
    int m_transformationCount = 1;
    MExpression m_verticalFactor;
    MExpression m_horizontalFactor;
    MExpression m_horizontalShift;
    MExpression m_verticalShift;
    double m_a = 1;
    double m_b = 1;
    double m_h = 0;
    double m_k = 0;
    MExpression m_transformed;
    int m_answerFingerprint = 0;
    MExpression m_answerTransformed;
};

M_DECLARE_PRESET_SUBKIND(MTransformationsOfGraphsTranslationsGenerator,
                         MTransformationsOfGraphsGenerator);
M_DECLARE_PRESET_SUBKIND(MTransformationsOfGraphsDilationsGenerator,
                         MTransformationsOfGraphsGenerator);
M_DECLARE_PRESET_SUBKIND(MTransformationsOfGraphsReflectionsGenerator,
                         MTransformationsOfGraphsGenerator);
