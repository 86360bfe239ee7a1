#pragma once

#include "Common/expression/MExpression.h"
#include "Common/relations/MSolutionSet.h"
#include "document/MRecordTopic.h"
#include "generators/explog/MLogEquationsSimpleTRVOptions.h"

// "Logarithmic equations, simple": log_b(F) = log_b(G) with linear or
// quadratic arguments, or m·log_b(p·x + q) + c = value, solved without the
// properties of logarithms. Some problems carry an extraneous root, a value
// that makes an argument non-positive.
class MLogEquationsSimpleTRVGenerator
    : public MRecordTopic<MLogEquationsSimpleTRVOptionsRecord, MLogEquationsSimpleTRVOptions>
{
    M_DECLARE_SERIAL(MLogEquationsSimpleTRVGenerator)

public:
    static constexpr int kKindCode = 596;
    // Redraws of one equation, number or pool before the question is made
    // again.
    static constexpr int kMaxDraws = 2000;

    MLogEquationsSimpleTRVGenerator();
    ~MLogEquationsSimpleTRVGenerator() override;

    void buildQuestion(bool variant) override;
    void updateDirections() override;
    MMathList makeWrongAnswer() override;

    // The values of the listed set make both arguments positive (an empty
    // listed set passes; other kinds fail).
    static bool argumentsPositive(const MSolutionSet& set, const MExpression& left,
                                  const MExpression& right, char symbol);
    // The quadratic problem of roots r1 and r2 for a shape (1 to 3) and a:
    // the two arguments F and G with F − G = (x − r1)(x − r2).
    static void quadraticArguments(int r1, int r2, int shape, int a, const MExpression& variable,
                                   MExpression& f, MExpression& g);

    // The question being made.
    MExpression leftSide, rightSide;
    MExpression variable;
    MExpression base;
    bool extraneous = false;
    int firstRoot = 0, secondRoot = 0;
    // The answer as shown.
    MSolutionSet answer;

private:
    MExpression drawNumber(int lo, int hi, bool nonZero, bool notOne);
    MExpression makeLinearArgument(bool rightSide);
    void buildLinear();
    void buildQuadratic();
    void buildMultiStep();
    void addSpecialChoices();
    MMathList solutionChoice(MSolutionSet set) const;
    char letter() const;

    MLogEquationsSimpleTRVOptionsRecord m_options;
    MSolutionSet m_solutions;
    MSolutionSet m_pool;
};
