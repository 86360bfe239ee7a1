/*
 * Builds questions about one classic polar curve drawn by MPolarCurve::draw. Given its equation or
 * its graph, the student classifies it, states its symmetry, finds where r is zero and where |r|
 * is largest, writes the equation or sketches it. answerLines turns the curve's data into numbered
 * answer rows, listing each general solution's values within the interval through listInto.
 * curveGraph draws the curve, and buildQuestion picks kind and unit, arranges question and answer
 * content and spacing, and records a signature. updateDirections assembles the direction sentence
 * from the same options.
 */
#include "generators/polar/MPolarGraphingGenerator.h"

#include "Common/MMathObject.h"
#include "Common/containers/MMathList.h"
#include "Common/numbers/MRange.h"
#include "Common/numbers/MTerm.h"
#include "Common/numbers/MVariableFactor.h"
#include "Common/relations/MEquation.h"
#include "document/MExpQuestion.h"
#include "graphics/elements/MLabel.h"
#include "graphics/polar/MPolarGraph.h"
#include "util/core/Random.h"

namespace {

constexpr double kPi = 3.141592653589793;

MExpression degreesSymbol()
{
    return MExpression(MTerm(MSymbol::Degrees, 1, 1));
}

MExpression simplified(MExpression e, int mode)
{
    e.simplify(mode);
    return e;
}

MMathObject theta()
{
    return MMathObject(MPolarCurve::theta());
}

MExpression rVariable()
{
    return MExpression("r");
}

// The line value of a symmetry statement: π/2, or 90 followed by "°".
void addLineValue(MMathList& list, int line, bool radians)
{
    if (radians) {
        list.addToLine(line, MMathObject(MPolarCurve::pi() / MExpression(2)));
    } else {
        list.addToLine(line, MMathObject(MExpression(90)));
        list.addToLine(line, MMathObject("°"));
    }
}

// Lists the values of S(n), n = 0, 1, ..., while they lie below the bound.
// A value that cannot be evaluated ends the listing, and so does the cap:
// the bound is the only other way out, and a general solution that does
// not grow with n would never pass it. In degrees a value is written by
// `degreeForm`.
template <class DegreeForm>
void listInto(MSolutionSet& out, const MExpression& general, double bound, bool radians,
              DegreeForm degreeForm)
{
    // A general solution without n gives the same value for every n, so it is listed once.
    const bool constant = !general.containsVariable('n');
    for (int n = 0; n < MPolarGraphingGenerator::kMaxListed; ++n) {
        const MExpression at = simplified(general.substituted(MExpression(n)), 600);
        double v = 0;
        // !(bound > v) also stops on a value that is not a number. Values come in order of n, so
        // the first one at or past the bound ends the list.
        if (!at.evaluate(v) || !(bound > v))
            return;
        // Radians list the exact simplified value. Degrees go through degreeForm, which receives
        // both the exact form and its number.
        out.include(radians ? at : degreeForm(at, v), 1);
        if (constant)
            return;
    }
}

MExpression decimalDegrees(const MExpression&, double v)
{
    // Works from the number alone: for example, v ≈ 0.7854 gives 45 with a degree sign.
    return simplified(MExpression(v * 180 / kPi) * degreesSymbol(), 600);
}

MExpression exactDegrees(const MExpression& at, double)
{
    // Works from the exact form, scaled by 180/π, so the result stays exact: for example, 2π/3
    // gives 120 with a degree sign.
    return simplified(at * MExpression(180) / MPolarCurve::pi() * degreesSymbol(), 600);
}

} // namespace

M_IMPLEMENT_SERIAL(MPolarGraphingGenerator, CObject, 1)

MPolarGraphingGenerator::MPolarGraphingGenerator()
{
    kindCode = kKindCode;
    choiceMode = 1;
    setDescription("Analyzing Equations of Classic Polar Curves");
}

MPolarGraphingGenerator::~MPolarGraphingGenerator() = default;

double MPolarGraphingGenerator::listingBound(int thetaMax)
{
    // 3.14 rather than π keeps the top of the interval open. For 360 the bound is 6.28, just under
    // 2π ≈ 6.2832, so θ = 2π is not listed; for 180 it is 3.14, under π.
    return thetaMax * 3.14 / 180;
}

MSolutionSet MPolarGraphingGenerator::listedMaxima(const MSolutionSet& maxima, double bound,
                                                   bool radians)
{
    MSolutionSet out;
    out.clear();
    MExpression general;
    // Only the first general solution of the maxima is listed, in decimal degrees when degrees are
    // used.
    if (maxima.getSolution(0, general))
        listInto(out, general, bound, radians, decimalDegrees);
    return out;
}

MSolutionSet MPolarGraphingGenerator::listedZeros(const MSolutionSet& zeros, double bound,
                                                  bool radians)
{
    MSolutionSet out;
    out.clear();
    MExpression first;
    if (!zeros.getSolution(0, first))
        return out;
    // The first zero solution is listed in decimal degrees and a second one in exact degrees. When
    // there are two, the merged set is sorted so their values come in order.
    listInto(out, first, bound, radians, decimalDegrees);
    MExpression second;
    if (zeros.getSolution(1, second)) {
        listInto(out, second, bound, radians, exactDegrees);
        out.sort();
    }
    return out;
}

MMathList MPolarGraphingGenerator::intervalText(const MPolarCurve& curve, bool radians)
{
    MMathList list;
    // The spiral is drawn past 2π: its interval has no end.
    if (curve.kind == MPolarCurve::kSpiral) {
        list.add(theta());
        list.add(MMathObject(" ≥ "));
        list.add(MMathObject(radians ? "0" : "0°"));
        return list;
    }
    list.add(MMathObject(radians ? "0" : "0°"));
    list.add(MMathObject(" ≤ "));
    list.add(theta());
    list.add(MMathObject(" < "));
    // The interval is half when the bound is under 3.2, that is, thetaMax up to about 183. For
    // example, 180 gives 3.14 and the interval ends at π, while 360 gives 6.28 and it ends at 2π.
    const bool half = listingBound(curve.thetaMax) < 3.2;
    if (radians)
        list.add(MMathObject(half ? MPolarCurve::pi()
                                  : simplified(MExpression(2) * MPolarCurve::pi(), 600)));
    else
        list.add(MMathObject(half ? "180°" : "360°"));
    return list;
}

MEquation MPolarGraphingGenerator::curveEquation(const MPolarCurve& curve)
{
    const MExpression left =
        curve.kind == MPolarCurve::kLemniscate ? rVariable() ^ MExpression(2) : rVariable();
    return MEquation(left, curve.rightSide);
}

MMathList MPolarGraphingGenerator::answerLines(const MPolarCurve& curve,
                                               const MPolarGraphingOptionsRecord& o, bool radians,
                                               int& lines)
{
    MMathList list;
    // line counts rows: each section writes its pieces into one row, then moves on. Name, symmetry
    // about θ = π/2, and zeros with maxima use rows 0 to 3, so lines comes back as 4.
    int line = 0;
    if (o.identifyType) {
        list.addToLine(line, MMathObject(curve.name));
        line = 1;
    }
    if (o.identifyAxisOfSymmetry) {
        switch (curve.symmetry) {
        case MPolarCurve::kPolarAxis:
            list.addToLine(line++, MMathObject("Symmetric about the polar axis"));
            break;
        case MPolarCurve::kLine:
            list.addToLine(line, MMathObject("Symmetric about the line "));
            list.addToLine(line, theta());
            list.addToLine(line, MMathObject(" = "));
            addLineValue(list, line++, radians);
            break;
        // The all-three and not-symmetric statements take two rows each, with the line value on
        // the second.
        case MPolarCurve::kAllThree:
            list.addToLine(line++, MMathObject("Symmetric about the origin,"));
            list.addToLine(line, MMathObject("polar axis, and line "));
            list.addToLine(line, theta());
            list.addToLine(line, MMathObject(" = "));
            addLineValue(list, line++, radians);
            break;
        case MPolarCurve::kOrigin:
            list.addToLine(line++, MMathObject("Symmetric about the origin"));
            break;
        default:
            list.addToLine(line++, MMathObject("Not symmetric about the origin,"));
            list.addToLine(line, MMathObject("polar axis, or line "));
            list.addToLine(line, theta());
            list.addToLine(line, MMathObject(" = "));
            addLineValue(list, line++, radians);
            break;
        }
    }
    if (o.findZerosAndMaxRValues) {
        const double bound = listingBound(curve.thetaMax);
        const MEquation rIsZero(rVariable(), MExpression(0));
        // Zeros are listed within the curve's interval when the curve has any; otherwise the row
        // says there are none.
        if (curve.zeros.getCount() > 0) {
            list.addToLine(line, MMathObject(rIsZero));
            list.addToLine(line, MMathObject(" when "));
            list.addToLine(line, theta());
            list.addToLine(line, MMathObject(" = "));
            list.addToLine(line, MMathObject(listedZeros(curve.zeros, bound, radians)));
        } else {
            list.addToLine(line, MMathObject("No values of "));
            list.addToLine(line, theta());
            list.addToLine(line, MMathObject(" where "));
            list.addToLine(line, MMathObject(rIsZero));
        }
        ++line;
        const MExpression absR = makeAbs(rVariable());
        // The centered circle's |r| never changes, so it is stated for all θ instead of listing
        // maxima.
        if (curve.kind == MPolarCurve::kCenteredCircle) {
            list.addToLine(line, MMathObject(MEquation(absR, curve.maxAbsR)));
            list.addToLine(line, MMathObject(" for all "));
            list.addToLine(line, theta());
        } else if (curve.maxima.getCount() > 0) {
            list.addToLine(line, MMathObject(MEquation(absR, curve.maxAbsR)));
            list.addToLine(line, MMathObject(" when "));
            list.addToLine(line, theta());
            list.addToLine(line, MMathObject(" = "));
            list.addToLine(line, MMathObject(listedMaxima(curve.maxima, bound, radians)));
        } else {
            list.addToLine(line, MMathObject("No maximum "));
            list.addToLine(line, MMathObject(absR));
        }
        ++line;
    }
    if (o.findEquation) {
        list.addToLine(line, MMathObject(curveEquation(curve)));
        // The spiral's equation carries θ > 0, as in its question.
        if (curve.kind == MPolarCurve::kSpiral) {
            list.addToLine(line, MMathObject(", "));
            list.addToLine(line, theta());
            list.addToLine(line, MMathObject(" > "));
            list.addToLine(line, MMathObject("0"));
        }
        ++line;
    }
    // buildQuestion sizes the space below a given-graph question from this count.
    lines = line;
    return list;
}

MPolarGraph* MPolarGraphingGenerator::curveGraph(const MPolarCurve& curve, const char* name,
                                                 double size, bool radians, bool snapToRings,
                                                 bool grid)
{
    auto* graph = new MPolarGraph(name);
    graph->setSizeTwips(size);
    // A diameter of 2·halfExtent gives the grid a radius of halfExtent, the curve's largest grid
    // r.
    graph->setDiameterUnits(2 * curve.halfExtent);
    graph->setAngleUnit(radians ? MPolarGraph::kRadians : MPolarGraph::kDegrees);
    graph->setSnapToRings(snapToRings);
    // Without a grid, radii, circles and both label sets are hidden; buildQuestion uses this only
    // for the answer overlay.
    if (!grid) {
        graph->setShowRadii(false);
        graph->setShowRadiiLabels(false);
        graph->setShowCircles(false);
        graph->setShowMagnitudeLabels(false);
    }
    graph->buildGrid();
    // The curve is plotted from θ = 0 to thetaMax in degrees, the unit of curve.plotted.
    graph->plotExpression(curve.plotted, MRange(0, 1, curve.thetaMax, 1), false, kCurveColor);
    return graph;
}

void MPolarGraphingGenerator::buildQuestion(bool variant)
{
    const MPolarGraphingOptionsRecord o = activeOptions();
    if (!variant) {
        // Kind and unit are chosen only for the question, and the spiral always uses radians.
        m_curveKind = randomEnabledIndex(o.typeSimpleCircle, o.typeCircle, o.typeLimacon,
                                         o.typeRose, o.typeLemniscate, o.typeSpiral);
        if (m_curveKind == MPolarCurve::kSpiral || o.units == MPolarGraphingOptionsRecord::kRadians)
            m_radians = true;
        else if (o.units == MPolarGraphingOptionsRecord::kEitherUnits)
            m_radians = randomChance(50);
        else
            m_radians = false;
    } else if (randomChance(20)) {
        // A variant keeps the question's kind four times in five. Otherwise it takes a kind from 1
        // to 5, never the centered circle, and keeps the question's unit.
        m_curveKind = randomInt(1, 5);
    }
    const MPolarCurve curve = MPolarCurve::draw(m_curveKind);
    int lineCount = 0;
    MMathList lines = answerLines(curve, o, m_radians, lineCount);

    // Both contents are reset because each branch below may append rather than assign.
    questionContent = MMathList();
    answerContent = MMathList();
    // The graph is the question, preceded by the interval when zeros are asked, and the text rows
    // are the answer.
    if (o.given == MPolarGraphingOptionsRecord::kGivenGraph) {
        MPolarGraph* graph = curveGraph(curve, "Polar Graph Given", 2880, m_radians, true, true);
        if (o.findZerosAndMaxRValues) {
            questionContent = intervalText(curve, m_radians);
            questionContent.appendObjectLine(MMathObject(graph));
        } else {
            questionContent.add(MMathObject(graph));
        }
        answerContent = lines;
    } else {
        // The working grid and the answer overlay exist only when a blank graph is provided; the
        // question takes ownership of both.
        if (o.graphEquation && o.provideGraph) {
            auto* working = new MPolarGraph("Polar Graph Working");
            working->setSizeTwips(2880);
            working->setDiameterUnits(2 * curve.halfExtent);
            working->setAngleUnit(m_radians ? MPolarGraph::kRadians : MPolarGraph::kDegrees);
            working->buildGrid();
            currentQuestion()->setWorkShape(working);

            MPolarGraph* answer =
                curveGraph(curve, "Polar Graph Answer", 2880, m_radians, true, false);
            MMathList text = lines;
            text.setFontSize(-240);
            auto* label = new MLabel(text, MPoint(1840, 1440), MVector(0, 0), CString());
            label->setAnchor(0);
            answer->addElement(label);
            answer->setColor(kAnswerColor, nullptr, true);
            currentQuestion()->setAnswerShape(answer);
        }
        // Whenever graphing is on, the answer is a small graph labelled with the text rows;
        // otherwise it is the rows alone.
        if (o.graphEquation) {
            MPolarGraph* small =
                curveGraph(curve, "Polar Graph Small Answer", 1296, m_radians, false, true);
            MMathList text = lines;
            text.setFontSize(-140);
            auto* label = new MLabel(text, MPoint(978, 648), MVector(0, 0), CString());
            label->setAnchor(0);
            small->addElement(label);
            small->alignToTextLine(240);
            answerContent.add(MMathObject(small));
        } else {
            answerContent = lines;
        }
        questionContent.add(MMathObject(curveEquation(curve)));
        // The spiral always shows θ > 0 in the chosen unit. Other curves show their interval only
        // when zeros are asked, since the listed values depend on it.
        if (curve.kind == MPolarCurve::kSpiral) {
            questionContent.add(MMathObject(", "));
            questionContent.add(theta());
            questionContent.add(MMathObject(" > "));
            questionContent.add(MMathObject(m_radians ? "0" : "0°"));
        } else if (o.findZerosAndMaxRValues) {
            questionContent.add(MMathObject(", "));
            questionContent.append(intervalText(curve, m_radians));
        }
    }

    // The base 480 covers multiple choice and sketches with a blank graph. A given graph gets 480
    // per answer row plus one, so 4 rows give 2400. Text answers get 2200, and a sketch without a
    // blank grid gets 3000.
    int space = 480;
    if (!activeMultipleChoice()) {
        if (o.given == MPolarGraphingOptionsRecord::kGivenGraph)
            space = 480 * (lineCount + 1);
        else if (!o.graphEquation)
            space = 2200;
        else if (!o.provideGraph)
            space = 3000;
    }
    setSpaceTrailing(space);

    // Curves that agree in kind, sub-form, a and b get the same signature.
    signature[0] = curve.kind;
    signature[1] = curve.subForm;
    signature[2] = curve.a;
    signature[3] = curve.b;
    // Only the question's own curve and unit are stored; variants leave them unchanged.
    if (!variant) {
        m_askedCurve = curve;
        m_askedRadians = m_radians;
    }
}

void MPolarGraphingGenerator::updateDirections()
{
    const MPolarGraphingOptionsRecord o = activeOptions();
    CString text;
    if (o.given == MPolarGraphingOptionsRecord::kGivenGraph) {
        setDescription("Analyzing Graphs Classic Polar Curves");
        text = o.findZerosAndMaxRValues ? "Consider each polar graph over the given interval.  "
                                        : "Consider each polar graph.  ";
    } else {
        setDescription("Analyzing Equations of Classic Polar Curves");
        text = o.findZerosAndMaxRValues ? "Consider each polar equation over the given interval.  "
                                        : "Consider each polar equation.  ";
    }
    // Zeros and maxima count twice because they form two phrases below.
    const int count = int(o.identifyType) + int(o.identifyAxisOfSymmetry) +
                      2 * int(o.findZerosAndMaxRValues) + int(o.findEquation) +
                      int(o.graphEquation);
    struct Phrase
    {
        bool on;
        const char* capital;
        const char* lower;
    };
    const Phrase phrases[6] = {
        {o.identifyType, "Classify the curve", "Classify the curve"},
        {o.identifyAxisOfSymmetry,
         "Determine if the graph is symmetric with respect to the origin, polar axis, and line "
         "[THETA]=[PI]/[2]",
         "determine if the graph is symmetric with respect to the origin, polar axis, and line "
         "[THETA]=[PI]/[2]"},
        {o.findZerosAndMaxRValues, "Find the values of [THETA] where [r] is zero",
         "find the values of [THETA] where [r] is zero"},
        {o.findZerosAndMaxRValues,
         "Find the maximum [abs(r)] value and the values of [THETA] where this occurs",
         "find the maximum [abs(r)] value and the values of [THETA] where this occurs"},
        {o.findEquation, "Write the equation", "write the equation"},
        {o.graphEquation, "Sketch the graph", "sketch the graph"},
    };
    // i is the position among the phrases that are on; the first is capitalised, and so is a lone
    // phrase. A phrase followed by more gets "; ", and the one before the last also gets " and ".
    // For example, type and equation yield "Classify the curve;  and write the equation."
    int i = 1;
    for (int p = 0; p < 6; ++p) {
        if (!phrases[p].on)
            continue;
        text += (count == 1 || i == 1) ? phrases[p].capital : phrases[p].lower;
        // The sketch phrase is last, so nothing follows it and i is not advanced.
        if (p < 5) {
            if (count > i) {
                text += "; ";
                if (count == i + 1)
                    text += " and ";
            }
            ++i;
        }
    }
    text += ".";
    setDefaultDirections(text);
}
