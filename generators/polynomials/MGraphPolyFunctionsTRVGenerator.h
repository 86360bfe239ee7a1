#pragma once

#include "Common/expression/MExpression.h"
#include "Common/relations/MSolutionSet.h"
#include "document/MPresetSubKind.h"
#include "document/MRecordTopic.h"
#include "generators/polynomials/MGraphPolyFunctionsTRVOptions.h"

class MGeometryGraph;

// "Graphs, real zeros, and end behavior of polynomial functions": one random
// polynomial of degree 2 to 5 to sketch (on a blank grid the question gives,
// or free-hand), and some of its properties to state: the most turns its
// graph can make, its real zeros with their multiplicities, the x-intercepts
// where the graph crosses the axis and where it does not, and its end
// behaviour as two limits.
//
// The answer is a small graph with the asked statements beside it, or the
// statements alone. Wrong choices are the graphs or statements of other
// polynomials of the same degree, or statements of the question's own
// polynomial with a changed value.
//
// Sources: the question, its choices and directions here; the statements
// and the graphs in GraphPolyStatements.cpp; the random polynomials in
// GraphPolyPolynomials.cpp.
class MGraphPolyFunctionsTRVGenerator
    : public MRecordTopic<MGraphPolyFunctionsTRVOptionsRecord, MGraphPolyFunctionsTRVOptions>
{
    M_DECLARE_SERIAL(MGraphPolyFunctionsTRVGenerator)

public:
    static constexpr int kKindCode = 5011;
    // Draws of one polynomial (a factored one off the graph window or with
    // large coefficients, a wrong answer's equal to the last) before the
    // question is drawn anew.
    static constexpr int kMaxDraws = 1000;
    // Graph sizes in layout units.
    static constexpr int kQuestionGraph = 2160;
    static constexpr int kWorkGraph = 2880;
    static constexpr int kChoiceGraph = 1872;
    // 0x00BBGGRR.
    static constexpr int kCurveColour = 0xaa0000;
    static constexpr int kAsymptoteColour = 0xff0000;
    static constexpr int kOverlayColour = 0x0000ff;

    MGraphPolyFunctionsTRVGenerator();
    ~MGraphPolyFunctionsTRVGenerator() override;

    // --- the question (MRestartGenerator's steps) ---
    void buildQuestion(bool variant) override;
    void updateDirections() override;
    // A wrong answer of another polynomial of the degree, or a wrong variant
    // of the present one's statements; a bare number of turns when only the
    // turns are asked.
    MMathList makeWrongAnswer() override;

    // Takes the options a question is made with (normalised) and counts the
    // asked parts; every question starts with it.
    void beginQuestion();
    const MGraphPolyFunctionsTRVOptionsRecord& questionOptions() const { return m_options; }

    // --- statements and graphs (GraphPolyStatements.cpp) ---
    // "f(x) = polynomial", with the polynomial's graph below it when asked;
    // gives the blank work graph and its answer overlay to the current
    // question when they are asked.
    MMathList questionList();
    // A graph of f with its statements beside it, or the statements alone
    // (wrong: a changed value here and there).
    MMathList answerList(const MExpression& f, bool wrong);
    // The asked statements as one vertical list.
    MMathList propertiesList(const MExpression& f, bool wrong);
    // lim f(x) as x goes to -∞ (side < 0) or ∞ equals value.
    MMathList limitLine(int side, const MExpression& value) const;
    // The curve of f and, when statements are asked, their label beside a
    // graph of that size.
    void drawFunctionOnGraph(MGeometryGraph& graph, const MExpression& f, int size);
    // A -8 to 8 plane of that size.
    static MGeometryGraph* newGraph(int size);

    // --- random polynomials (GraphPolyPolynomials.cpp); false at a draw
    // bound ---
    bool randomPolynomial(MExpression& out);
    bool makePolynomial(int degree, bool negative, MExpression& out);
    // A product of linear factors with integer and half-integer zeros,
    // multiplicities 1 to 3 (unsimplified).
    static MExpression makeFactoredPolynomial(int degree, bool negative, const MExpression& x);
    // A fixed shape of the degree shifted by small amounts (simplified).
    static MExpression makeShapedPolynomial(int degree, bool negative, const MExpression& x);

    // The present polynomial: the question's, then that of the last wrong
    // answer drawn from another polynomial.
    MExpression polynomial;
    // The draws the last makePolynomial made (1 for a shaped polynomial).
    int lastDraws = 0;
    MSolutionSet zeroSet;
    int statementCount = 0;
    // The statements, and one more with graphing: above 1, every statement
    // carries its heading.
    int partCount = 0;

private:
    // The fixed wrong answers of the questions that ask only the turns or
    // only the end behaviour, then three wrong variants, as deferred
    // choices.
    void addSpecialChoices();

    MGraphPolyFunctionsTRVOptionsRecord m_options;
};

M_DECLARE_PRESET_SUBKIND(MPolynomialEndBehaviorTRVGenerator, MGraphPolyFunctionsTRVGenerator);
M_DECLARE_PRESET_SUBKIND(MPolynomialRealZerosTRVGenerator, MGraphPolyFunctionsTRVGenerator);
