/*
 * Builds one question of the form y = a f(b theta + c) + d, together with its wrong choices and
 * directions. buildQuestion runs beginQuestion first, picks an enabled function and lets
 * drawParameters fill coefA to coefD. It then builds the question and answer and records the
 * answer's curve in m_shownCurves. makeWrongAnswer offers two fixed variants of the answer, then
 * up to kMaxDistractorDraws random functions; each passes through offerChoice, which refuses a
 * curve or list already shown. The coefficients are shared scratch state: random draws overwrite
 * them, and makeWrongAnswer puts the question's values back afterwards.
 */
#include "generators/trig/MGraphTrigGeneratorTRV.h"

#include "Common/MMathObject.h"
#include "Common/containers/ChoiceValues.h"
#include "Common/expression/TrigValues.h"
#include "Common/relations/MEquation.h"
#include "document/MExpQuestion.h"
#include "generators/common/RandomValues.h"
#include "generators/trig/TrigExpressions.h"
#include "graphics/plane/MGeometryGraph.h"
#include "util/core/Random.h"
#include "util/core/Vocabulary.h"

#include <utility>

namespace {

// The kinds of change from the basic function.
enum Change
{
    // Values start at 1 because the kinds array in drawParameters is zero-filled, and its switch
    // skips 0 as "no change".
    Amplitude = 1,
    Period = 2,
    Phase = 3,
    Vertical = 4,
};

MExpression integerIn(int lo, int hi)
{
    return randomNumberExpression(lo, hi, kIntegerKind, true);
}

MExpression reciprocal(const MExpression& e)
{
    // The quotient is left as built; drawParameters simplifies each coefficient once its change is
    // complete.
    return MExpression(1) / e;
}

} // namespace

M_IMPLEMENT_SERIAL(MGraphTrigGeneratorTRV, CObject, 1)

MGraphTrigGeneratorTRV::MGraphTrigGeneratorTRV()
    : coefA(0), coefB(0), coefC(0), coefD(0), theta("theta")
{
    kindCode = kKindCode;
    // The directions and the description follow from the options: the
    // first question writes them.
}

MGraphTrigGeneratorTRV::~MGraphTrigGeneratorTRV() = default;

void MGraphTrigGeneratorTRV::beginQuestion()
{
    // What a file or the dialog holds passes the dialog's rules first.
    m_options = activeOptions();
    // 90 stands for degrees and 91 for radians: updateDirections picks the unit word from this,
    // and the phase draw picks the form of c.
    angleUnitCode = m_options.radianMode ? 91 : 90;
    // With every flag 0 or 1, min and max count as two values. For example, amplitude, period and
    // min/max give 1 + 1 + 2 = 4; updateDirections sizes the trailing space from this count.
    requestCount = m_options.askAmplitude + m_options.askPeriod + m_options.askPhaseShift +
                   m_options.askVerticalShift + m_options.askTransformations +
                   m_options.askAsymptotes + 2 * m_options.askMinMax;
}

void MGraphTrigGeneratorTRV::drawParameters(bool forDistractor, int function)
{
    // Starts from the basic function, so any kind that is not drawn leaves its coefficient
    // neutral.
    coefA = MExpression(1);
    coefB = MExpression(1);
    coefC = MExpression(0);
    coefD = MExpression(0);
    const bool graphMode = m_options.drawGraph != 0;
    int kinds[4] = {0, 0, 0, 0};
    int m = 0;
    // A wrong choice may use any of the four kinds, whatever the options allow; graph mode applies
    // only the first shuffled kind.
    if (forDistractor) {
        kinds[0] = Amplitude;
        kinds[1] = Period;
        kinds[2] = Phase;
        kinds[3] = Vertical;
        shuffleInts(kinds, 4);
        m = graphMode ? 1 : 4;
    } else {
        const std::pair<int, int> allowed[4] = {{m_options.changeAmplitude, Amplitude},
                                                {m_options.changePeriod, Period},
                                                {m_options.changePhase, Phase},
                                                {m_options.changeVertical, Vertical}};
        // Collects only the changes the options enable; m becomes their count, from 0 to 4.
        for (const auto& [on, kind] : allowed)
            if (on)
                kinds[m++] = kind;
    }
    // With no change allowed, the question is the basic function itself.
    if (m == 0)
        return;
    // Most often every allowed change is made.
    int k = 1;
    // k is how many of the m kinds get applied, drawn from the listed weights; when m is 1 it
    // stays 1.
    switch (m) {
    case 2:
        k = randomWeightedIndex(0, 20);
        break;
    case 3:
        k = randomWeightedIndex(0, 5, 15);
        break;
    case 4:
        k = randomWeightedIndex(0, 3, 5, 12);
        break;
    default:
        break;
    }
    shuffleInts(kinds, m);
    // Function codes follow the order sin, cos, tan, csc, sec, cot, so 3 and 4 are cosecant and
    // secant, and 0 and 1 are sine and cosine.
    const bool reciprocalFunction = function == 3 || function == 4;
    const bool sineOrCosine = function == 0 || function == 1;
    for (int i = 0; i < k; ++i) {
        switch (kinds[i]) {
        case Amplitude:
            if (graphMode) {
                // Small enough to show a period within the y range.
                if (randomChance(30))
                    coefA = reciprocal(MExpression(2));
                else
                    coefA = integerIn(2, reciprocalFunction ? 3 : 4);
            } else {
                // In text mode the amplitude is an integer from 2 to 10, sometimes inverted, for
                // example 7 becoming 1/7.
                coefA = integerIn(2, 10);
                if (randomChance(30))
                    coefA = reciprocal(coefA);
            }
            coefA.simplifyWith(600);
            break;
        case Period:
            if (graphMode && sineOrCosine) {
                coefB = integerIn(2, 4);
                if (randomChance(30))
                    coefB = reciprocal(coefB);
            } else if (graphMode) {
                // In graph mode, tangent and cotangent get b = 2 or 1/2 or 1/3.
                coefB = randomChance(35) ? MExpression(2) : reciprocal(integerIn(2, 3));
            } else {
                coefB = integerIn(2, 8);
                if (randomChance(30))
                    coefB = reciprocal(coefB);
            }
            // Only b is ever negated, and only when the options allow it; for example, 1/3 becomes
            // -1/3.
            if (m_options.allowNegativeFactor && randomChance(20))
                coefB = MExpression(-1) * coefB;
            coefB.simplifyWith(600);
            break;
        case Phase: {
            // An angle in degrees, sometimes moved by 180, so that 45 becomes 225.
            int degrees = randomWeightedValue(1, 1, 1, 1, 1, 1, 1, 30, 45, 60, 90, 120, 135, 150);
            if (randomChance(20))
                degrees += 180;
            // c is held in the question's unit: an integer in degrees, or converted by
            // degreesToRadianExpression for radians.
            coefC = angleUnitCode == 91 ? degreesToRadianExpression(double(degrees))
                                        : MExpression(degrees);
            if (randomChance(40))
                coefC = MExpression(-1) * coefC;
            coefC.simplifyWith(600);
            break;
        }
        case Vertical:
            // The vertical shift may come out as 0, which leaves d unchanged.
            coefD = graphMode ? integerIn(-2, 2) : integerIn(-5, 5);
            break;
        default:
            break;
        }
    }
}

MMathList MGraphTrigGeneratorTRV::buildQuestionText()
{
    MMathList text;
    text.add(MMathObject(
        MEquation(MExpression("y"), buildFunction(functionIndex, coefA, coefB, coefC, coefD))));
    // The blank graph only goes with graphing; a file that asks for it
    // without graphing was normalised to no blank graph.
    if (m_options.giveBlankGraph && m_options.drawGraph) {
        // The work and overlay windows are built from the same function and b, so they cover the
        // same range and the overlay lines up over the blank graph.
        std::unique_ptr<MGeometryGraph> work = makeGraphWindow(false, functionIndex, coefB);
        std::unique_ptr<MGeometryGraph> overlay = makeGraphWindow(false, functionIndex, coefB);
        // The overlay keeps only what plotting adds, in red: drawn over the
        // blank graph (the same window) it is the answer.
        const int own = overlay->elementCount();
        plotOnGraph(*overlay, functionIndex, coefA, coefB, coefC, coefD);
        overlay->setColor(255, nullptr, true);
        for (int i = 0; i < own; ++i)
            overlay->deleteElementAt(0);
        // If there is no current question, both graphs are freed when the unique_ptrs leave scope.
        if (MExpQuestion* q = currentQuestion()) {
            q->setWorkShape(work.release());
            q->setAnswerShape(overlay.release());
        }
    }
    return text;
}

void MGraphTrigGeneratorTRV::buildQuestion(bool)
{
    // This must run first, because drawParameters and the answer builders read m_options and
    // angleUnitCode.
    beginQuestion();
    // applyRules keeps at least one function flag on, so at least one index is enabled.
    functionIndex =
        randomEnabledIndex(m_options.useSin != 0, m_options.useCos != 0, m_options.useTan != 0,
                           m_options.useCsc != 0, m_options.useSec != 0, m_options.useCot != 0);
    drawParameters(false, functionIndex);
    theta = MExpression("theta");
    questionContent = buildQuestionText();
    answerContent = buildAnswer(functionIndex, coefA, coefB, coefC, coefD);
    // Identifies the question by its function and the hashes of a to d.
    signature[0] = functionIndex;
    signature[1] = qint32(coefA.hash());
    signature[2] = qint32(coefB.hash());
    signature[3] = qint32(coefC.hash());
    signature[4] = qint32(coefD.hash());
    signature[5] = 0;
    // Resets the per-question state: the shown curves start with the answer alone, no fixed choice
    // has been tried, and random choices start from the question's function.
    m_shownCurves.clear();
    m_shownCurves.push_back({functionIndex, {coefA, coefB, coefC, coefD}});
    m_fixedChoicesTried = 0;
    m_distractorFunction = functionIndex;
}

MMathList MGraphTrigGeneratorTRV::offerChoice(int function, const MExpression& a,
                                              const MExpression& b, const MExpression& c,
                                              const MExpression& d)
{
    const MExpression params[4] = {a, b, c, d};
    // Refuses any curve already shown, even when its expression differs.
    for (const ShownCurve& shown : m_shownCurves)
        if (drawsSameCurve(shown.function, shown.params, function, params))
            return MMathList();
    MMathList choice = buildAnswer(function, a, b, c, d);
    // The framework refuses a list equal to an earlier choice, as a list or
    // in value: such a function is not taken either, so that the curves
    // kept are exactly those of the choices.
    const MExpQuestion* q = currentQuestion();
    // taken counts the curves kept so far (the answer plus each accepted choice), and the loop
    // compares against that many of the question's choices.
    const int taken = int(m_shownCurves.size());
    // An empty or illegal list, or the lack of a question to compare with, refuses the choice.
    if (choice.getCount() == 0 || choice.hasIllegalItem() || !q)
        return MMathList();
    for (int i = 0; i < taken; ++i)
        if (q->choice(i) == choice || equalInValue(q->choice(i), choice))
            return MMathList();
    m_shownCurves.push_back({function, {a, b, c, d}});
    return choice;
}

MMathList MGraphTrigGeneratorTRV::makeWrongAnswer()
{
    // The two fixed wrong choices: a and b exchanged, then c and d negated.
    while (m_fixedChoicesTried < 2) {
        // The first call exchanges a and b; for example, a = 3 and b = 1/2 are offered as a = 1/2
        // and b = 3. The second negates c and d, so 30 becomes -30 and 2 becomes -2. When both c
        // and d are 0, that variant is the answer itself, and drawsSameCurve refuses it.
        const bool exchange = m_fixedChoicesTried++ == 0;
        const MExpression c = exchange ? coefC : simplifiedCopy(MExpression(-1) * coefC);
        const MExpression d = exchange ? coefD : simplifiedCopy(MExpression(-1) * coefD);
        MMathList choice = exchange ? offerChoice(functionIndex, coefB, coefA, c, d)
                                    : offerChoice(functionIndex, coefA, coefB, c, d);
        if (choice.getCount() > 0)
            return choice;
    }
    // Functions drawn anew: one change (graph mode) or up to four, and now
    // and then another function, which stays for the following choices.
    const MExpression keep[4] = {coefA, coefB, coefC, coefD};
    MMathList found;
    // Each draw resets a to d before drawing. The function may change after the draw, so the new
    // function is offered with parameters drawn for the previous one.
    for (int draw = 0; draw < kMaxDistractorDraws && found.getCount() == 0; ++draw) {
        drawParameters(true, m_distractorFunction);
        if (randomChance(20))
            m_distractorFunction = randomInt(0, 5);
        found = offerChoice(m_distractorFunction, coefA, coefB, coefC, coefD);
    }
    // The answer's parameters stay the question's: the directions and the
    // next wrong choices read them.
    coefA = keep[0];
    coefB = keep[1];
    coefC = keep[2];
    coefD = keep[3];
    // After kMaxDistractorDraws failures, restart is set.
    if (found.getCount() == 0)
        restart = true;
    return found;
}

void MGraphTrigGeneratorTRV::updateDirections()
{
    // Only code 90 reads as degrees; any other value reads as radians.
    const CString unit = angleUnitCode == 90 ? "degrees" : "radians";
    struct Request
    {
        int on;
        CString phrase;
        const char* word;
    };
    // This order fixes the order of the phrases in the prompt and directions.
    const Request requests[7] = {
        {m_options.askAmplitude, "the amplitude", "Amplitude"},
        {m_options.askPeriod, "the period in " + unit, "Period"},
        {m_options.askPhaseShift, "the phase shift in " + unit, "phase shift"},
        {m_options.askVerticalShift, "the vertical shift", "Vertical Shift"},
        {m_options.askMinMax, "the minimum and maximum values", "Min and Max"},
        {m_options.askAsymptotes, "two vertical asymptotes (if any)", "Vert. Asym."},
        {m_options.askTransformations,
         "the transformations required to obtain the graph starting with a basic trig function",
         "Transformations Required"},
    };
    CString phrases;
    CString words;
    // Joins the enabled requests with commas; for example, amplitude and period give "the
    // amplitude, the period in degrees" before insertConjunction.
    for (const Request& r : requests) {
        if (!r.on)
            continue;
        if (!phrases.IsEmpty()) {
            phrases += ", ";
            words += ", ";
        }
        phrases += r.phrase;
        words += r.word;
    }
    insertConjunction(phrases, "and");

    CString prompt, directions, description;
    // There are three cases: graphing alone, properties alone, or both. applyRules rules out
    // neither graph nor requests, so the last branch covers graph with requests.
    if (m_options.drawGraph && requestCount == 0) {
        prompt = "Graph using " + unit + ": ";
        directions = "Graph each function using " + unit + ".";
        description = "Graphing Trig Functions, " + unit;
    } else if (!m_options.drawGraph && requestCount > 0) {
        prompt = "Find " + phrases + ": ";
        directions = "Find " + phrases + ".";
        description = "Properties of Trig Graphs";
        // The word list is added to the description only when it is short.
        if (words.GetLength() < 30)
            description += ": " + words;
    } else {
        prompt = "Graph using " + unit + " then find " + phrases + ": ";
        directions = "Find " + phrases + ".  Then sketch the graph using " + unit + ".";
        description = words.GetLength() > 15 ? CString("Trig Graphs: Graphing + Finding Properties")
                                             : "Trig Graphs: Graphing + Finding " + words;
    }
    setDefaultDirections(directions);
    setDescription(description);

    // Room below the question: the property lines in text mode, a free-hand
    // graph without a blank one. A blank graph is drawn with the question.
    int space = 480;
    if (!m_options.drawGraph)
        space = requestCount * 700;
    else if (!m_options.giveBlankGraph)
        space = qMax(requestCount * 400, 2400);
    setSpaceTrailing(space);
    if (MExpQuestion* q = currentQuestion()) {
        q->setPrompt(prompt.constData());
        q->setSpaceTrailing(space);
    }
}

M_IMPLEMENT_PRESET_SUBKIND(MGraphTrigTranslationsGenerator, MGraphTrigGeneratorTRV)
{
    // This preset allows only the phase and vertical changes; optionsToDialog then shows the
    // record in the dialog.
    record.changeAmplitude = 0;
    record.changePeriod = 0;
    record.changePhase = 1;
    record.changeVertical = 1;
    optionsToDialog();
}

M_IMPLEMENT_PRESET_SUBKIND(MGraphTrigDilationsGenerator, MGraphTrigGeneratorTRV)
{
    // This preset allows only the amplitude and period changes.
    record.changeAmplitude = 1;
    record.changePeriod = 1;
    record.changePhase = 0;
    record.changeVertical = 0;
    optionsToDialog();
}
