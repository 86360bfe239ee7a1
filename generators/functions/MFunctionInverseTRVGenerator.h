#pragma once

#include "Common/containers/MMathList.h"
#include "Common/expression/MExpression.h"
#include "document/MRecordTopic.h"
#include "generators/functions/MFunctionInverseTRVOptions.h"

class MGeometryGraph;
class MShape;

// "Inverses": a random linear, power-and-radical or rational function of
// one variable. The student states whether two functions are inverses,
// finds the inverse, or finds it and graphs both. Each function is built
// with its exact inverse (every step of the construction inverted), so no
// equation is ever solved.
class MFunctionInverseTRVGenerator
    : public MRecordTopic<MFunctionInverseTRVOptionsRecord, MFunctionInverseTRVOptions>
{
    M_DECLARE_SERIAL(MFunctionInverseTRVGenerator)

public:
    static constexpr int kKindCode = 591;
    static constexpr int kFreeResponseSpace = 1300;
    static constexpr int kMultipleChoiceSpace = 200;
    // Graph sizes in layout units.
    static constexpr int kAnswerGraph = 1872;
    static constexpr int kBlankGraph = 2880;

    MFunctionInverseTRVGenerator();
    ~MFunctionInverseTRVGenerator() override;

    void buildQuestion(bool variant) override;
    void updateDirections() override;
    MMathList makeWrongAnswer() override;

    // A random function of the family (0 linear, 1 powers and radicals, 2
    // rational) in the variable, and its inverse; either may come first.
    static void makeFunctionPair(int family, const MExpression& variable, MExpression& rule,
                                 MExpression& inverse);

    // The current question, read by the tests.
    int family() const { return m_family; }
    const MExpression& functionRule() const { return m_functionRule; }
    const MExpression& inverseRule() const { return m_inverseRule; }
    const MExpression& variable() const { return m_variable; }
    bool isInverse() const { return m_isInverse; }

private:
    MMathList questionList() const;
    MMathList answerList() const;
    // An equation name(variable) = rule.
    MExpression nameAt(const MExpression& name) const;
    // The inverse's equation as a label in the middle of the shape.
    void addInverseLabel(MShape& shape) const;
    // Both curves, the rule's and the inverse's, on the graph.
    void plotPair(MGeometryGraph& graph, int ruleColour, int inverseColour) const;

    int m_complexity = 1;
    int m_family = 0;
    MExpression m_functionRule;
    MExpression m_inverseRule;
    bool m_isInverse = false;
    char m_functionLetter = 'f';
    char m_otherLetter = 'g';
    MExpression m_inverseName;
    MExpression m_variable;
    // The question's pair, which a wrong choice of the graphing variety
    // must not draw again.
    MExpression m_shownRule;
    MExpression m_shownInverse;
};
