#pragma once

#include "Common/expression/MExpression.h"
#include "document/MPresetSubKind.h"
#include "document/MRecordTopic.h"
#include "generators/trig/MGraphTrigOptionsTRV.h"

#include <memory>
#include <vector>

class MGeometryGraph;
class MSolutionSet;

// "Graphing trig functions": y = a f(b theta + c) + d with f one of the six
// functions and a, b, c, d drawn as the options allow. The student graphs it
// (on a blank graph the question provides, or free-hand), states some of its
// properties (amplitude, period, phase shift, vertical shift, minimum and
// maximum, two vertical asymptotes) or describes the transformations from
// the basic function, in degrees or radians.
//
// The answer and every choice are small graphs of their functions, or in
// text mode the property lines. Wrong choices are functions of their own;
// one that draws the same curve as the answer or an earlier choice (tan of
// theta + 30 degrees and of theta + 210, sin of theta + 90 and cos theta) is
// refused by comparing the functions' values over the graph window, since
// two graphs of one curve can still differ as lists.
//
// Sources: the question, its wrong choices and directions here; the graph
// windows, the plotting and the property lines in MGraphTrigAnswers.cpp.
class MGraphTrigGeneratorTRV : public MRecordTopic<MGraphTrigOptionsRecord, MGraphTrigOptionsTRV>
{
    M_DECLARE_SERIAL(MGraphTrigGeneratorTRV)

public:
    static constexpr int kKindCode = 555;
    // Wrong functions drawn for one choice before the question is drawn
    // anew.
    static constexpr int kMaxDistractorDraws = 100;
    // Graph sizes in layout units: the question's blank graph and its
    // overlay, and the graphs of the answer and the choices.
    static constexpr int kLargeGraph = 2880;
    static constexpr int kSmallGraph = 1872;

    MGraphTrigGeneratorTRV();
    ~MGraphTrigGeneratorTRV() override;

    // --- the question (MRestartGenerator's steps) ---
    void buildQuestion(bool variant) override;
    void updateDirections() override;
    // The two fixed wrong choices first (a and b exchanged; c and d
    // negated), each skipped when it repeats a choice, then functions drawn
    // anew. Sets restart when no new curve is found.
    MMathList makeWrongAnswer() override;

    // Takes the options a question is made with (normalised), the angle
    // unit and the weighted count of the requested properties. Every
    // question starts with it; the answer builders below read what it set.
    void beginQuestion();

    // --- answers (MGraphTrigAnswers.cpp); each reads only its arguments,
    // the options and the angle unit and request count of beginQuestion ---
    // y's right side: a f(b theta + c) + d with the factor 1 and the term 0
    // left out; d stands first a quarter of the time.
    MExpression buildFunction(int function, const MExpression& a, const MExpression& b,
                              const MExpression& c, const MExpression& d) const;
    // A small graph of the function (graph mode) or the property lines.
    MMathList buildAnswer(int function, MExpression a, MExpression b, MExpression c,
                          MExpression d) const;
    // An empty plane sized for the function: one and a half periods from
    // -45 degrees, at least up to 360 (balanced: as wide on both sides).
    // Only the function and b matter.
    std::unique_ptr<MGeometryGraph> makeGraphWindow(bool small, int function,
                                                    const MExpression& b) const;
    // The window's ends in the graph's unit, before rounding outwards.
    void graphWindowEnds(int function, const MExpression& b, double& xMin, double& xMax) const;
    // The curve (graph mode) and, when properties are asked, their lines
    // beside the graph.
    void plotOnGraph(MGeometryGraph& graph, int function, const MExpression& a,
                     const MExpression& b, const MExpression& c, const MExpression& d) const;
    MMathList propertiesText(int function, MExpression a, MExpression b, MExpression c,
                             MExpression d) const;
    MMathList phaseShiftText(const MExpression& b, const MExpression& c) const;
    MMathList verticalShiftText(const MExpression& d) const;
    MSolutionSet verticalAsymptotes(int function, const MExpression& b, const MExpression& c) const;
    MMathList transformationsText(int function, MExpression a, MExpression b, MExpression c,
                                  MExpression d) const;

    // Whether the two functions take the same values over both graph
    // windows (as far as a graph shows them: values beyond the y range
    // count as off the graph).
    bool drawsSameCurve(int function1, const MExpression* params1, int function2,
                        const MExpression* params2) const;

    // A function of the answer or a wrong choice: its code and a, b, c, d.
    struct ShownCurve
    {
        int function;
        MExpression params[4];
    };
    // The answer's function and those of the wrong choices taken, in the
    // order they were taken (before the choices are scrambled).
    const std::vector<ShownCurve>& shownCurves() const { return m_shownCurves; }

    // The scratch state of the present question.
    int angleUnitCode = 90;
    int functionIndex = 0;
    MExpression coefA;
    MExpression coefB;
    MExpression coefC;
    MExpression coefD;
    MExpression theta;
    int requestCount = 0;

private:
    // a, b, c and d drawn anew for the function; a wrong choice applies one
    // kind in graph mode, any of the four otherwise, whatever the options.
    void drawParameters(bool forDistractor, int function);
    MMathList buildQuestionText();
    // Offers the function as the next wrong choice: its content when it is
    // a new curve and a new list, else an empty list.
    MMathList offerChoice(int function, const MExpression& a, const MExpression& b,
                          const MExpression& c, const MExpression& d);

    MGraphTrigOptionsRecord m_options;
    std::vector<ShownCurve> m_shownCurves;
    // The function of the random wrong choices: the question's until one
    // of them changes it, then the changed one for those that follow.
    int m_distractorFunction = 0;
    // The fixed wrong choices offered so far (0 to 2).
    int m_fixedChoicesTried = 0;
};

M_DECLARE_PRESET_SUBKIND(MGraphTrigTranslationsGenerator, MGraphTrigGeneratorTRV);
M_DECLARE_PRESET_SUBKIND(MGraphTrigDilationsGenerator, MGraphTrigGeneratorTRV);
