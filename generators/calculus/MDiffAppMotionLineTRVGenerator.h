#pragma once

#include "Common/containers/MMathList.h"
#include "Common/expression/MExpression.h"
#include "document/MRecordTopic.h"
#include "generators/calculus/MDiffAppMotionLineTRVOptions.h"

class MSolutionSet;

// "Motion along a line": the position s(t) of a particle, a polynomial of
// degree 2, 3 or 4 with rational critical times, and the velocity asked for
// as a function or at a given time, with graph paper for s and v side by
// side when asked. Wrong choices are the velocities of other position
// functions of the same degree.
class MDiffAppMotionLineTRVGenerator
    : public MRecordTopic<MDiffAppMotionLineTRVOptionsRecord, MDiffAppMotionLineTRVOptions>
{
    M_DECLARE_SERIAL(MDiffAppMotionLineTRVGenerator)

public:
    static constexpr int kKindCode = 525;
    static constexpr int kMultipleChoiceSpace = 400;
    static constexpr int kSpaceBelowAnswer = 1000;
    static constexpr int kGraphSize = 2880;
    // The v graph stands this far right of the s graph.
    static constexpr int kSecondGraphShift = 3400;
    static constexpr int kLastTime = 16;
    // Draws of a position function before the question is started again.
    static constexpr int kDrawAttempts = 100;
    // Wrong-choice candidates before the first integer stand-in, and how
    // many integers are tried.
    static constexpr int kCandidatesBeforeIntegers = 80;
    static constexpr int kIntegerCandidates = 18;
    static constexpr int kQuadratic = 0;
    static constexpr int kCubic = 1;
    static constexpr int kQuartic = 2;

    MDiffAppMotionLineTRVGenerator();
    ~MDiffAppMotionLineTRVGenerator() override;

    void buildQuestion(bool variant) override;
    void updateDirections() override;
    MMathList makeWrongAnswer() override;

    static CString directionsFor(const MDiffAppMotionLineTRVOptionsRecord& options);

    // s of the family with the given numbers (b is not read for the
    // quartic), negated when asked, simplified.
    static MExpression positionFunction(int family, int a, int b, bool negate);
    // Whether the zeros of the velocity of that position function are all
    // rational (the cubic's only when a^2 - ab + b^2 is a square).
    static bool hasRationalCriticalTimes(int family, int a, int b);
    // The derivative in t, simplified.
    static MExpression velocityOf(const MExpression& s);
    // The half-height of a graph window of f over 0..16: the largest of 1,
    // |f(0)| and, without points, |f(16)| (doubled), else |f(p)| over the
    // points (times four); each truncated.
    static int yRange(const MExpression& f, const MSolutionSet& points);
    // Appends the answer line for the velocity v: v(T) = v at T when the
    // velocity at a time is asked, else v(t) = v, alone in a vertical list.
    void makeAnswer(const MExpression& v, const MExpression& T, MMathList& out) const;

    // A wrong choice of the 81st to the 98th attempt: the plain integer, or
    // the answer itself (refused as a repeat) when the integer is the
    // velocity asked for.
    MMathList integerStandIn(int value) const;

    // --- the current question, for the tests ---
    int family() const { return m_family; }
    const MExpression& position() const { return m_position; }
    const MExpression& velocity() const { return m_velocity; }
    const MExpression& givenTime() const { return m_time; }

private:
    // A position function of the family whose critical times are rational,
    // with its velocity; false when none was found within the bound.
    bool drawPosition(MExpression& s, MExpression& v) const;
    void buildGraphs(const MDiffAppMotionLineTRVOptionsRecord& o);

    int m_family = kQuadratic;
    int m_complexity = 0;
    MExpression m_position;
    MExpression m_velocity;
    MExpression m_time;
};
