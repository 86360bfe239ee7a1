#pragma once

#include "Common/containers/MMathList.h"
#include "Common/expression/MExpression.h"
#include "document/MRecordTopic.h"
#include "generators/explog/MGraphLogsTRVOptions.h"

#include <memory>

class MGeometryGraph;

// "Graphing logarithmic functions": f(x) = log_b(m x - c) + k to graph, to
// state the domain and range of, or both. The answer is a graph, the two
// lines "Domain: " and "Range: ", or a graph with the lines beside it; with
// a blank graph the question carries the empty grid and a red overlay of the
// answer drawn to lie over it.
class MGraphLogsTRVGenerator : public MRecordTopic<MGraphLogsOptionsRecord, MGraphLogsTRVOptions>
{
    M_DECLARE_SERIAL(MGraphLogsTRVGenerator)

public:
    static constexpr int kKindCode = 587;
    // Device sizes of the blank graph and of a choice's graph.
    static constexpr int kWorkGraphSize = 2880;
    static constexpr int kChoiceGraphSize = 1872;
    // The curve dark blue, its asymptote blue; the overlay red (0x00BBGGRR).
    static constexpr int kCurveColour = 0xAA0000;
    static constexpr int kAsymptoteColour = 0xFF0000;
    static constexpr int kOverlayColour = 0x0000FF;
    // The domain-and-range label's gap to the right of the graph's edge.
    static constexpr int kLabelGap = 204;

    MGraphLogsTRVGenerator();
    ~MGraphLogsTRVGenerator() override;

    void buildQuestion(bool variant) override;
    void updateDirections() override;
    MMathList makeWrongAnswer() override;

    // log_b(m x - c) + k, the argument simplified, no constant when k is 0.
    static MExpression makeFunction(const MExpression& b, const MExpression& m,
                                    const MExpression& c, const MExpression& k);
    // "Domain: " x > c/m (x < c/m for m < 0) and "Range: " "All reals", or
    // the two exchanged when `swapped`, as one vertical list of two lines.
    static MMathList makeDomainRangeAnswer(const MExpression& m, const MExpression& c,
                                           bool swapped);
    // A (-8, 8) by (-8, 8) graph of the device size with grid, axes and
    // labels.
    static std::unique_ptr<MGeometryGraph> makeGraph(int size);
    // The curve with its asymptote and, with domain-and-range lines, the
    // label beside the graph.
    void drawOnGraph(MGeometryGraph& graph, const MExpression& b, const MExpression& m,
                     const MExpression& c, const MExpression& k, int size) const;
    // The answer for these values: a graph (1872 units) or the two lines.
    MMathList makeAnswer(const MExpression& b, const MExpression& m, const MExpression& c,
                         const MExpression& k, bool swapped) const;

    // The function of the question.
    MExpression m_base;
    MExpression m_coefficient;
    MExpression m_innerConstant;
    MExpression m_verticalShift;
    MExpression m_function;
    // 2 when the question asks for the domain and range, else 0.
    int m_nDomainRangeLines = 0;

private:
    void drawParameters();
    MMathList makeQuestionContent();
    // The special wrong choices, in the order they are offered.
    void addSpecialWrongChoices();

    MGraphLogsOptionsRecord m_options;
};
