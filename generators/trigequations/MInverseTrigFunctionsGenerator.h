#pragma once

#include "Common/containers/MMathList.h"
#include "Common/expression/MExpression.h"
#include "document/MPresetSubKind.h"
#include "document/MRecordTopic.h"
#include "generators/trigequations/MInverseTrigFunctionsOptions.h"

#include <vector>

class MGeometryGraph;

// "Inverse trig functions": evaluate an inverse function at a special
// value, graph a transformed inverse function, evaluate a composition of a
// trig function with an inverse one, graph such a composition, or write it
// as an algebraic expression in x. Graphs may carry their exact domain and
// range and come with a blank grid to draw on.
//
// Function codes 0 to 5 are sin, cos, tan, csc, sec, cot, and the same for
// the inverses. Sources: the evaluating and rewriting forms here, the two
// graph forms and their domain and range lists in InverseTrigGraphs.cpp.
class MInverseTrigFunctionsGenerator
    : public MRecordTopic<MInverseTrigFunctionsOptionsRecord, MInverseTrigFunctionsOptions>
{
    M_DECLARE_SERIAL(MInverseTrigFunctionsGenerator)

public:
    static constexpr int kKindCode = 563;
    // Redraws of a code pair before the question is made again.
    static constexpr int kMaxDraws = 200;
    // Graph sizes in layout units.
    static constexpr int kAnswerGraph = 1872;
    static constexpr int kBlankGraph = 2880;
    // The label font size (1/20 point) and the anchor of the domain and
    // range labels.
    static constexpr int kLabelFontSize = 200;
    static constexpr int kLabelAnchor = 9;

    MInverseTrigFunctionsGenerator();
    ~MInverseTrigFunctionsGenerator() override;

    void buildQuestion(bool variant) override;
    void updateDirections() override;

    // --- the question forms; each fills the lists and the signature ---
    void makeEvaluateQuestion(bool variant);
    void makeEvaluateCompositionQuestion(bool variant);
    void makeRewriteQuestion(bool variant);
    void makeGraphQuestion(bool variant);
    void makeCompositionGraphQuestion(bool variant);

    // --- domain and range lists (InverseTrigGraphs.cpp) ---
    // Of y = f⁻¹(code)(k x + s) + t.
    static MMathList simpleDomainList(int code, const MExpression& innerShift,
                                      const MExpression& coefficient);
    static MMathList simpleRangeList(int code, const MExpression& outerShift);
    // Of f(outer) of f⁻¹(inner) of x (inverse inside), or of f⁻¹(inner) of
    // f(outer) of x.
    static MMathList compositionDomainList(bool inverseInside, int outer, int inner);
    static MMathList compositionRangeList(bool inverseInside, int outer, int inner);

    // The algebraic form of f(outer) of f⁻¹(inner) of x read off the right
    // triangle of the inner inverse.
    static MExpression rewrittenComposition(int outer, int inner);
    // The wrong angles an evaluate question offers for the inverse, in
    // degrees, in the order offered.
    static std::vector<int> evaluateChoiceAngles(int code);
    // Whether two functions of x draw the same curve on the graph window
    // (values beyond the y range count as off the graph).
    static bool showsSameCurve(const MExpression& f, const MExpression& g);

    // The codes kept for a question's variants: the graph form keeps its
    // function in the first, the rewrite form its outer and inner codes.
    int storedCodes[2] = {0, 0};
    // The order of the current composition question.
    bool storedInverseInside = true;

private:
    // Draws outer 0-5 and inner 0-bound again while the pair is refused
    // (composing a function with its own inverse when avoided, and for a
    // rewrite the pairs whose triangle gives the wrong sign); false at the
    // draw bound.
    bool drawPair(int& outer, int& inner, bool forRewrite);
    bool drawOrder(bool variant);
    // The answer graph of y with the domain and range lists as labels
    // when given; the blank work graph and its overlay for a question.
    void finishGraph(const MExpression& y, int xUnit, int yUnit, bool variant,
                     const MMathList* domain, const MMathList* range);

    MInverseTrigFunctionsOptionsRecord m_options;
    // The functions of the graph question and its wrong choices so far.
    std::vector<MExpression> m_shownFunctions;
};

M_DECLARE_PRESET_SUBKIND(MGraphingInverseTrigFunctionsGenerator, MInverseTrigFunctionsGenerator);
M_DECLARE_PRESET_SUBKIND(MGraphingInverseTrigCompositionsGenerator,
                         MInverseTrigFunctionsGenerator);
