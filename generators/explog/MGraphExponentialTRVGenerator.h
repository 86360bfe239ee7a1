#pragma once

#include "Common/containers/MMathList.h"
#include "Common/expression/MExpression.h"
#include "document/MRecordTopic.h"
#include "generators/explog/MGraphExponentialTRVOptions.h"

#include <vector>

class MGeometryGraph;

// "Graphing exponential functions": y = a * b^(x + h) + k with a whole,
// fractional or negative coefficient, a whole-number, unit-fraction, e or
// 1/e base and optional shifts, to sketch from its equation or to write
// from its graph, with its domain, range, intercepts, asymptote, end
// behaviour and monotonicity when asked.
class MGraphExponentialTRVGenerator
    : public MRecordTopic<MGraphExponentialOptionsRecord, MGraphExponentialTRVOptions>
{
    M_DECLARE_SERIAL(MGraphExponentialTRVGenerator)

public:
    static constexpr int kKindCode = 584;
    // Draws of a function meeting the x-axis off a whole number, or of a
    // wrong choice that is the answer's function or an earlier one's,
    // before the question is made again.
    static constexpr int kMaxDraws = 1000;
    // Graph sides in inches.
    static constexpr double kLargeGraphSize = 2.8;
    static constexpr double kSmallGraphSize = 1.3;
    // 0x00BBGGRR.
    static constexpr int kRed = 0x0000FF;
    static constexpr int kBlue = 0xFF0000;
    static constexpr int kDarkBlue = 0xAA0000;

    MGraphExponentialTRVGenerator();
    ~MGraphExponentialTRVGenerator() override;

    void buildQuestion(bool variant) override;
    void updateDirections() override;
    MMathList makeWrongAnswer() override;

    // The largest whole-number base for a coefficient a: the whole part of
    // sqrt(20 / |a|), so that the curve stays within the window's height.
    static int baseBound(const MExpression& a);
    // a * b^(x + h) + k, with the parameters simplified first and the parts
    // that are 1 or 0 left out.
    static MExpression buildFunction(MExpression a, MExpression b, MExpression h, MExpression k);
    // The window: 14 units wide centred on x = -h, 20 high from the
    // asymptote or the x-axis on the curve's side.
    static void graphWindow(const MExpression& a, const MExpression& h, const MExpression& k,
                            int& xMin, int& xMax, int& yMin, int& yMax);
    // The five description lines for the current parameters.
    void writeCharacteristics(MMathList& out, bool functionNotation) const;

    // The current function (the last candidate after wrong choices).
    MExpression coefficient;
    MExpression base;
    MExpression horizontalShift;
    MExpression verticalShift;

private:
    // New a, b, h, k and the first four signature ints; false at the bound.
    bool drawParameters(int signature[4], bool variant);
    void setGraphWindow(MGeometryGraph& graph) const;
    // The curve plotted in the colours on a graph of the size, with L beside
    // it (anchored from the grid's extent).
    void plotWithLabel(MGeometryGraph& graph, int curveColour, int asymptoteColour,
                       const MMathList& label, int fontSize, int dx, int textColour,
                       bool withGrid) const;
    // The graph choice of the current parameters.
    MMathList graphChoice(const MMathList& characteristics) const;
    // The question's equation: y = f, or "f(x) = " and f.
    MMathList equationList() const;

    MGraphExponentialOptionsRecord m_options;
    // Functions offered as choices in this question, to refuse one function
    // shown twice in two windows.
    std::vector<MExpression> m_offered;
    int m_wrongDraws = 0;
};
