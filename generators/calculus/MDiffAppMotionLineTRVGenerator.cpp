/*
 * Builds motion-along-a-line questions. It draws a position function s(t) from the enabled
 * quadratic, cubic or quartic family and differentiates it for the velocity, and the answer shows
 * either v(t) or v at a drawn time. buildQuestion drives it: it reads the options and sets
 * m_complexity and m_family, which drawPosition, makeAnswer, makeWrongAnswer and integerStandIn
 * later read, so it must run before them. buildQuestion then fills the question, optional graphs,
 * signature and answer. makeWrongAnswer draws fresh functions for distractors. The constructor and
 * updateDirections build their directions text with directionsFor.
 */
#include "generators/calculus/MDiffAppMotionLineTRVGenerator.h"

#include "Common/MMathObject.h"
#include "Common/containers/MVerticalList.h"
#include "Common/relations/MEquation.h"
#include "Common/relations/MSolutionSet.h"
#include "document/MExpQuestion.h"
#include "generators/common/functions/NumericTests.h"
#include "generators/common/functions/SignAnalysis.h"
#include "graphics/plane/MGeometryGraph.h"
#include "util/core/Random.h"

#include <cmath>
#include <memory>

namespace {

// Colours are 0x00BBGGRR.
constexpr int kBlueCurve = 0xAA0000;
constexpr int kBlueMarks = 0xFF0000;
constexpr int kRedCurve = 0x0505F0;
constexpr int kRedMarks = 0x0000FF;

// A single expression "t" is built on first use and shared by reference.
const MExpression& variableT()
{
    static const MExpression t("t");
    return t;
}

// Strips trailing periods and spaces, then adds ": ". For example, "Find v. " loses " " and then
// ".", giving "Find v: ".
CString promptFor(const CString& directions)
{
    QString text(directions);
    while (!text.isEmpty() && (text.endsWith(QLatin1Char('.')) || text.endsWith(QLatin1Char(' '))))
        text.chop(1);
    return CString(text + QStringLiteral(": "));
}

// |f(x)| truncated, from f with x put in and simplified; 0 when it has no
// value or is too large for the window to matter.
int truncatedSize(const MExpression& f, const MExpression& x)
{
    // For example, a value of -7.8 gives 7, and 3e9 is capped to 1000000 before truncation.
    MExpression value = f.substituted(x);
    value.simplifyWith(600);
    double v = 0;
    if (!value.evaluate(v) || !std::isfinite(v))
        return 0;
    return int(std::trunc(std::fmin(std::fabs(v), 1e6)));
}

void plot(MGeometryGraph& graph, const MExpression& f, int curve, int marks)
{
    graph.plotFunction(f, curve, marks, 1, 0, 0, 0, 0.01, nullptr);
}

} // namespace

M_IMPLEMENT_SERIAL(MDiffAppMotionLineTRVGenerator, CObject, 1)

MDiffAppMotionLineTRVGenerator::MDiffAppMotionLineTRVGenerator()
{
    kindCode = kKindCode;
    choiceMode = 0;
    setDefaultDirections(directionsFor(record));
    setDescription("Motion Along a Line");
}

MDiffAppMotionLineTRVGenerator::~MDiffAppMotionLineTRVGenerator() = default;

// Quartic gives t^3(t-a), cubic gives t(t-b)(t-a), and any other family gives (t-b)(t-a); negate
// flips the sign before simplifying.
MExpression MDiffAppMotionLineTRVGenerator::positionFunction(int family, int a, int b, bool negate)
{
    const MExpression& t = variableT();
    const MExpression ta = t - MExpression(a);
    const MExpression tb = t - MExpression(b);
    MExpression s;
    if (family == kQuartic)
        s = t * t * t * ta;
    else if (family == kCubic)
        s = t * tb * ta;
    else
        s = tb * ta;
    if (negate)
        s = -s;
    s.simplifyWith(603);
    return s;
}

MExpression MDiffAppMotionLineTRVGenerator::velocityOf(const MExpression& s)
{
    MExpression v = s;
    // The derivative is taken in 't'; if it fails, an empty expression is returned.
    if (!v.derivative('t', 0))
        return MExpression();
    v.simplifyWith(603);
    return v;
}

// m starts at 1 and is raised to |f(0)|. With no points, m is compared with |f(kLastTime)| and the
// result is 2m; otherwise m takes the largest |f(p)| over the points and the result is 4m. For
// example, |f(0)| = 5 and points giving 12 and 3 yield 48.
int MDiffAppMotionLineTRVGenerator::yRange(const MExpression& f, const MSolutionSet& points)
{
    int m = 1;
    const int atZero = truncatedSize(f, MExpression(0));
    if (atZero > 1)
        m = atZero;
    if (points.getCount() == 0) {
        const int atEnd = truncatedSize(f, MExpression(kLastTime));
        if (atEnd > m)
            m = atEnd;
        return 2 * m;
    }
    for (int i = 0; i < points.getCount(); ++i) {
        MExpression p;
        // A solution that getSolution cannot give is skipped.
        if (!points.getSolution(i, p))
            continue;
        const int size = truncatedSize(f, p);
        if (size > m)
            m = size;
    }
    return 4 * m;
}

bool MDiffAppMotionLineTRVGenerator::hasRationalCriticalTimes(int family, int a, int b)
{
    // The quadratic's and the quartic's zeros of v are rational whatever a
    // and b; the cubic's v = 3t^2 - 2(a + b)t + ab has the discriminant
    // 4(a^2 - ab + b^2), so its zeros are rational when that is a square.
    if (family != kCubic)
        return true;
    // d = a^2 - ab + b^2 is never negative. The rounded square root can be off for large d, so the
    // two loops move r to the exact integer root. For example, a=8, b=-8 gives d=192 and r=13, so
    // the function returns false; a=8, b=0 gives d=64, so it returns true.
    const long long d = 1LL * a * a - 1LL * a * b + 1LL * b * b;
    long long r = std::llround(std::sqrt(double(d)));
    while (r * r > d)
        --r;
    while ((r + 1) * (r + 1) <= d)
        ++r;
    return r * r == d;
}

bool MDiffAppMotionLineTRVGenerator::drawPosition(MExpression& s, MExpression& v) const
{
    // Each rejected draw uses up an attempt, and false after kDrawAttempts tries makes callers set
    // restart. A quartic never uses b.
    for (int attempt = 0; attempt < kDrawAttempts; ++attempt) {
        const int a = randomInt(8, 15);
        int b = 0;
        if (m_family != kQuartic)
            b = randomInt(-8, 15);
        const bool negate = randomChance(50);
        // Only position functions whose critical times are rational are
        // kept; the test on the numbers gives what solving v = 0 would.
        if (!hasRationalCriticalTimes(m_family, a, b))
            continue;
        s = positionFunction(m_family, a, b, negate);
        v = velocityOf(s);
        if (s.isWellFormed() && v.isWellFormed())
            return true;
    }
    return false;
}

void MDiffAppMotionLineTRVGenerator::makeAnswer(const MExpression& v, const MExpression& T,
                                                MMathList& out) const
{
    MMathList line;
    // Velocity at a time shows v(T) = the simplified value; otherwise the answer shows v(t) = v.
    // The line goes into a one-line vertical list that is appended to out, so out is not cleared
    // here.
    if (m_complexity == MDiffAppMotionLineTRVOptionsRecord::kVelocityAtTime) {
        MExpression w = v.substituted(T);
        w.simplifyWith(600);
        line.add(MMathObject(MEquation(makeEvaluation(MExpression("v"), T), w)));
    } else {
        line.add(MMathObject(MEquation(makeEvaluation(MExpression("v"), variableT()), v)));
    }
    MVerticalList lines;
    lines.addLine(line);
    out.add(MMathObject(lines));
}

void MDiffAppMotionLineTRVGenerator::buildGraphs(const MDiffAppMotionLineTRVOptionsRecord& o)
{
    // Nothing is built without a current question or with the graph option off.
    MExpQuestion* q = currentQuestion();
    if (!q || !o.provideGraph)
        return;
    // The critical times and the turning times of the velocity inside the
    // window set the heights of the two windows.
    MSolutionSet critical;
    MSolutionSet turning;
    // Turning times are where the derivative of v changes sign. Both sets are restricted to
    // 0..kLastTime, so only times inside the window size the heights.
    findCriticalPoints(m_position, m_velocity, critical, false);
    findSignChangePoints(m_position, velocityOf(m_velocity), turning, false);
    critical.restrictToInterval(0, false, kLastTime, false);
    turning.restrictToInterval(0, false, kLastTime, false);
    const int rs = yRange(m_position, critical);
    const int rv = yRange(m_velocity, turning);
    // Makes a blank axes window of 0..kLastTime by ±range, labelled t and yName.
    auto paper = [](int range, const char* yName) {
        auto graph = std::make_unique<MGeometryGraph>(0, kLastTime, -range, range, kGraphSize,
                                                      kGraphSize, CString());
        graph->setXVariable(CString("t"));
        graph->setYVariable(CString(yName));
        graph->buildAxesAndGrid(1, 1, 0, 1, 1, 1, 0);
        return graph;
    };
    // The work shape holds the papers the student sees, and the answer shape holds the curves
    // shown with it.
    auto work = std::make_unique<MGeometryGraph>();
    auto answer = std::make_unique<MGeometryGraph>();

    auto sGraph = paper(rs, "s(t)");
    // When the s graph is provided, the blue curve is drawn on the work paper itself; otherwise a
    // red s curve in the same window goes to the answer.
    if (o.graphOfFunction) {
        plot(*sGraph, m_position, kBlueCurve, kBlueMarks);
    } else {
        auto sCurve = std::make_unique<MGeometryGraph>(0, kLastTime, -rs, rs, kGraphSize,
                                                       kGraphSize, CString());
        plot(*sCurve, m_position, kRedCurve, kRedMarks);
        // release hands each element to the graph that receives it.
        answer->addElement(sCurve.release());
    }
    work->addElement(sGraph.release());

    auto vGraph = paper(rv, "v(t)");
    // The v paper and the v curve get the same shift, so the answer curve lies over its paper.
    vGraph->translate(kSecondGraphShift, 0);
    work->addElement(vGraph.release());
    auto vCurve =
        std::make_unique<MGeometryGraph>(0, kLastTime, -rv, rv, kGraphSize, kGraphSize, CString());
    plot(*vCurve, m_velocity, kRedCurve, kRedMarks);
    vCurve->translate(kSecondGraphShift, 0);
    answer->addElement(vCurve.release());

    q->setWorkShape(work.release());
    q->setAnswerShape(answer.release());
    q->setAlwaysShowWorkShape(true);
    q->setShowAnswerWithWorkShape(true);
}

void MDiffAppMotionLineTRVGenerator::buildQuestion(bool variant)
{
    Q_UNUSED(variant);
    // m_complexity and m_family must be set before drawPosition, which reads m_family. If the draw
    // fails, restart is set and nothing is built.
    const MDiffAppMotionLineTRVOptionsRecord o = activeOptions();
    m_complexity = o.complexity;
    m_family = randomEnabledIndex(o.quadratic, o.cubic, o.quartic);
    if (!drawPosition(m_position, m_velocity)) {
        restart = true;
        return;
    }
    // The time is drawn for every question but only shown, hashed and evaluated in the
    // velocity-at-time case.
    const int time = randomInt(2, 8);
    m_time = MExpression(time);

    const MExpression& t = variableT();
    MMathList line;
    line.add(MMathObject(MEquation(makeEvaluation(MExpression("s"), t), m_position)));
    if (m_complexity == MDiffAppMotionLineTRVOptionsRecord::kVelocityAtTime) {
        line.add(MMathObject(";  at "));
        line.add(MMathObject(t));
        line.add(MMathObject(" = "));
        line.add(MMathObject(m_time));
    }
    MVerticalList lines;
    lines.addLine(line);
    questionContent = MMathList(MMathObject(lines));

    buildGraphs(o);

    // The third slot is 0 unless a time is asked, so the time only distinguishes questions of that
    // kind.
    signature[0] = int(m_position.hash());
    signature[1] = valueFingerprint(m_position);
    signature[2] = m_complexity == MDiffAppMotionLineTRVOptionsRecord::kVelocityAtTime
                       ? int(m_time.hash())
                       : 0;

    // Cleared because makeAnswer appends.
    answerContent = MMathList();
    makeAnswer(m_velocity, m_time, answerContent);
    // This comes after makeAnswer because it measures the finished answer; multiple choice uses a
    // fixed space instead.
    setSpaceTrailing(activeMultipleChoice() ? kMultipleChoiceSpace
                                            : answerContent.measure().height() + kSpaceBelowAnswer);
}

MMathList MDiffAppMotionLineTRVGenerator::makeWrongAnswer()
{
    MExpression s;
    MExpression v;
    if (!drawPosition(s, v)) {
        restart = true;
        return MMathList();
    }
    // candidateCount counts this candidate too: the 81st to the 98th are
    // plain integers instead.
    const int attempt = candidateCount - 1;
    if (attempt >= kCandidatesBeforeIntegers &&
        attempt < kCandidatesBeforeIntegers + kIntegerCandidates)
        return integerStandIn(randomInt(-10, 10));
    MMathList candidate;
    makeAnswer(v, m_time, candidate);
    return candidate;
}

MMathList MDiffAppMotionLineTRVGenerator::integerStandIn(int value) const
{
    // The bare number that is the velocity asked for would be a second
    // right answer; it comes back as the answer itself, which the question
    // refuses like any repeat.
    double asked = 0;
    if (m_complexity == MDiffAppMotionLineTRVOptionsRecord::kVelocityAtTime) {
        MExpression w = m_velocity.substituted(m_time);
        w.simplifyWith(600);
        // An exact double comparison; outside the velocity-at-time case, any integer is returned
        // as a bare number.
        if (w.evaluate(asked) && asked == double(value))
            return answerContent;
    }
    return MMathList(MMathObject(MExpression(value)));
}

CString MDiffAppMotionLineTRVGenerator::directionsFor(const MDiffAppMotionLineTRVOptionsRecord& o)
{
    // The text varies by complexity and by the two graph options. For example, velocity function
    // with the graph provided adds "  The graph of [eval(s,t)] is provided." after the find
    // clause.
    CString text("A particle moves along a horizontal line.  Its position function is "
                 "[eval(s,t)] for [t>=0].  For each problem, find ");
    if (o.complexity == MDiffAppMotionLineTRVOptionsRecord::kVelocityAtTime) {
        text += "the ";
        text += "velocity";
        text += " at the given value for [t].";
    } else {
        text += "the velocity function [eval(v,t)]";
        text += ".";
    }
    if (o.provideGraph) {
        if (o.graphOfFunction)
            text += "  The graph of [eval(s,t)] is provided.  Use the blank graph to sketch "
                    "[eval(v,t)].";
        else
            text += "  You may use the blank graphs to sketch [eval(s,t)] and [eval(v,t)].";
    }
    return text;
}

void MDiffAppMotionLineTRVGenerator::updateDirections()
{
    // The directions are rebuilt from the current options, and the question's prompt is derived
    // from that same text through promptFor.
    const CString directions = directionsFor(activeOptions());
    setDefaultDirections(directions);
    setDescription("Motion Along a Line");
    if (MExpQuestion* q = currentQuestion())
        q->setPrompt(promptFor(directions));
}
