#pragma once

#include "Common/expression/MExpression.h"
#include "Common/relations/MSolutionSet.h"
#include "document/MRecordTopic.h"
#include "generators/polynomials/MGraphRationalTRVOptions.h"

class MGeometryGraph;

// "Graphs of rational functions": one random rational function, of the form
// a / (x - h) + k or a quotient of linear factors with small integer zeros,
// to graph (on a blank grid the question gives, or free-hand) and some of
// its properties to state: discontinuities, holes, horizontal asymptote,
// intercepts, domain, the one-sided limits at its vertical asymptotes and
// its end-behaviour asymptote.
//
// The answer is a small graph with the asked properties beside it, or the
// properties alone. Wrong choices are the reciprocal function (and, without
// graphing, the reciprocals of numerator and denominator) and other random
// functions.
//
// Sources: the question, its choices and directions here; the properties
// and the graphs in RationalProperties.cpp; the random functions in
// RandomRationalFunctions.cpp.
class MGraphRationalTRVGenerator
    : public MRecordTopic<MGraphRationalTRVOptionsRecord, MGraphRationalTRVOptions>
{
    M_DECLARE_SERIAL(MGraphRationalTRVGenerator)

public:
    static constexpr int kKindCode = 5018;
    // Draws of one function, or of one value of its zeros, before the
    // question is drawn anew.
    static constexpr int kMaxDraws = 1000;
    // Wrong answers of the question before they come from general
    // functions even for the simple form.
    static constexpr int kSimpleWrongAnswers = 200;
    static constexpr int kQuestionGraph = 2160;
    static constexpr int kWorkGraph = 2880;
    static constexpr int kChoiceGraph = 1872;
    // 0x00BBGGRR.
    static constexpr int kCurveColour = 0xaa0000;
    static constexpr int kAsymptoteColour = 0xff0000;
    static constexpr int kOverlayColour = 0x0000ff;
    // The colour the overlay's recolouring spares.
    static constexpr int kSparedColour = 0xfffefe;

    MGraphRationalTRVGenerator();
    ~MGraphRationalTRVGenerator() override;

    void buildQuestion(bool variant) override;
    void updateDirections() override;
    // The answer of a fresh random function.
    MMathList makeWrongAnswer() override;

    // Takes the options a question is made with (normalised) and weighs
    // the asked properties; every question starts with it.
    void beginQuestion();

    // --- properties and graphs (RationalProperties.cpp) ---
    MMathList questionList();
    MMathList answerList(const MExpression& f);
    // The asked properties as one vertical list.
    MMathList propertiesList(const MExpression& f) const;
    void drawFunctionOnGraph(MGeometryGraph& graph, const MExpression& f, int size) const;
    static MGeometryGraph* newGraph(int size);

    // --- random functions (RandomRationalFunctions.cpp); false at a draw
    // bound ---
    bool makeRationalFunction(bool forceGeneral, MExpression& out);
    // Fills the three lists (cleared first); false at a draw bound.
    bool drawRoots(MSolutionSet& shared, MSolutionSet& asymptotes, MSolutionSet& numerator,
                   int nShared, int nAsymptotes, int nNumerator, double& midpoint,
                   int& hasMidpoint);
    static double drawRoot(MExpression& value);

    // The present question's function and the weight of its asked
    // properties.
    MExpression function;
    int answerWeight = 0;
    // The draws the last makeRationalFunction made.
    int lastDraws = 0;

private:
    MGraphRationalTRVOptionsRecord m_options;
    // Wrong answers made for the present question.
    int m_wrongAnswers = 0;
};
